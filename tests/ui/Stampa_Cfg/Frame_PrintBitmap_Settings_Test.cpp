// The beach print settings over a window, with a scripted printer list: the search listing only
// the matching printers 700 ms after the last key, "CUPS-PDF" turning "Salva come PDF" off and
// storing the flag false, the sliders' texts, the margins page and "Annulla" freeing the picture.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "PrintScreens_TestSupport.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PrintBitmap_Settings_Test_detail {

using print_screens_test::Grab;
using print_screens_test::Stampante;

// The four scripted printers serve the search test: two have "hp" in their name, once in capitals
// at the start and once in small letters in the middle. The form, the controller and the picture
// to print are set up and cleared around each test, since the last two are shared by the whole
// process.
class BeachPrintScreen : public print_screens_test::TPrintScreenTest {
protected:
    BeachPrintScreen()
        : TPrintScreenTest({Stampante(u"HP LaserJet"_s, true), Stampante(u"CUPS-PDF"_s), Stampante(u"Epson"_s), Stampante(u"office-hp2"_s)}) {}
    void SetUp() override {
        TPrintScreenTest::SetUp();
        FForm.resize(900, 700);
        FForm.show();
        auto& c = TPrintBitmap_ViewSettingsController::Instance();
        c.ShowOnForm(&FForm, QString(), false);
        // The view may not exist yet when ShowOnForm returns, so the pointer is checked before its
        // visibility. The tests use V() without checking it and rely on this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.View() && c.View()->isVisible(); }, calvexa_test::kHangMs));
    }
    void TearDown() override {
        // The screen is hidden and its picture freed before the base class takes down what it set
        // up, the reverse of the order in SetUp.
        TPrintBitmap_ViewSettingsController::Instance().Hide();
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        TPrintScreenTest::TearDown();
    }
    // The view is asked for at each call and not stored, so a test that shows the screen again
    // gets the current one.
    TFrame_PrintBitmap_Settings* V() { return TPrintBitmap_ViewSettingsController::Instance().View(); }
    // The page changes some time after the click, so the helper waits for it before the test
    // touches the new page's controls.
    void Pagina(QPushButton* a_row, TPageId a_page) {
        a_row->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return V()->PageId() == a_page; }, calvexa_test::kHangMs));
    }
    QWidget FForm;
};

TEST_F(BeachPrintScreen, SearchAfter700msAndCupsPdfTurnsPdfCopyOff) {
    TFrame_PrintBitmap_Settings* v = V();
    EXPECT_EQ(v->txtTitle->text(), u"Stampa la spiaggia come immagine"_s);
    EXPECT_EQ(v->txtSettings_TotalPages->text(), u"1 foglio"_s);
    Grab(&FForm, u"beach_print_main"_s);
    v->sbtnPrintSettings_Pages_Four->click();
    EXPECT_EQ(v->txtSettings_TotalPages->text(), u"4 fogli"_s);

    Pagina(v->rMain_Row_DestinationPrinter, TPageId::pid_SelectPrinter);
    EXPECT_EQ(v->StampantiElencate().size(), 4);
    QTest::keyClicks(v->edtPrintersSearch, u"hp"_s);
    // 300 ms is well within the 700 ms pause, so the list must still hold all four printers.
    QTest::qWait(300);
    EXPECT_EQ(v->StampantiElencate().size(), 4);  // not yet
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->StampantiElencate().size() == 2; }, calvexa_test::kHangMs));
    // The search ignores case and looks anywhere in the name, so "hp" finds both "HP LaserJet" and
    // "office-hp2".
    EXPECT_EQ(v->StampantiElencate(), (QStringList{u"HP LaserJet"_s, u"office-hp2"_s}));
    Grab(&FForm, u"beach_print_printers"_s);

    // An ordinary printer is chosen first to show the check box enabled. That it is disabled later
    // is then due to "CUPS-PDF".
    v->SelezionaStampante(u"office-hp2"_s);
    EXPECT_TRUE(v->cbSettings_SaveAsPDF_and_Print->isEnabled());
    // An empty filter fills the list with all printers again. "CUPS-PDF" was filtered out by "hp"
    // and must be back before it can be selected.
    v->RiempiStampanti(QString());
    v->SelezionaStampante(u"CUPS-PDF"_s);
    EXPECT_FALSE(v->cbSettings_SaveAsPDF_and_Print->isEnabled());
    EXPECT_FALSE(v->cbSettings_SaveAsPDF_and_Print->isChecked());
    EXPECT_TRUE(v->txtPrintersList_SelectedPrinter->text().startsWith(u"CUPS-PDF\nQualità di stampa corrente: 300 x 300 DPI."_s));
    // The handler is called directly below, which a disabled button would not prevent, so the
    // button's state is checked on its own.
    ASSERT_TRUE(v->btnSelectDestination_OK->isEnabled());
    v->btnSelectDestination_OKClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->PageId() == TPageId::pid_Main; }, calvexa_test::kHangMs));
    EXPECT_EQ(v->txtSettings_DeviceName->text(), u"CUPS-PDF"_s);
    // The choice is read back from the store and not from the screen. It is already there after
    // the OK on the printers page, before any print.
    const auto salvata = TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault();
    ASSERT_TRUE(salvata);
    EXPECT_EQ(salvata->DeviceName, u"CUPS-PDF"_s);
    EXPECT_FALSE(salvata->SaveAsPDFFile_And_PrintToDeviceName);
    // Both page counts are checked in one number: four sheets are 2 across and 2 down, so 2 * 10 +
    // 2 = 22.
    EXPECT_EQ(salvata->PagesH * 10 + salvata->PagesV, 22);
}

TEST_F(BeachPrintScreen, OptionSlidersAndMargins) {
    TFrame_PrintBitmap_Settings* v = V();
    Pagina(v->rMain_Row_AdvancedOptions, TPageId::pid_AdvancedOptions);
    // The slider's position is not a percentage: 1000 reads as 400% more, and 250 as 50% less.
    v->SetSliderFontSize(1000);
    EXPECT_EQ(v->txtFontSizePerc_Value->text(), u"Aumenta la dimensione caratteri di 400%"_s);
    // Here the slider itself is moved, so the text must follow its change of value and not only
    // the SetSlider call.
    v->tbFontSizePerc->setValue(250);
    EXPECT_EQ(v->txtFontSizePerc_Value->text(), u"Riduce la dimensione caratteri di 50%"_s);
    v->SetSliderBitmapSize(800);
    EXPECT_EQ(v->txtBitmapSize_Value->text(), u"Aumenta risoluzione 8k"_s);
    // The text shows tens, so 0.26 appears as 30%.
    v->SetSliderOpacity(0.26);
    EXPECT_EQ(v->txtSettings_BackgroundOpacity_Value->text(), u"Stampato con opacità 30%"_s);
    Grab(&FForm, u"beach_print_options"_s);
    v->btnOptionOKClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->PageId() == TPageId::pid_Main; }, calvexa_test::kHangMs));
    // The OK has put the sliders into the edit copy: position 800 became 8, as in "8k", and
    // position 250 became the factor 0.5.
    EXPECT_EQ(v->EditCopy()->MaxBitmapSize, 8);
    EXPECT_EQ(v->EditCopy()->MultiplyToFontSize, Currency::FromDouble(0.5));

    Pagina(v->rMain_Row_Margins, TPageId::pid_Margins);
    // The entry is looked up by its text, so the test doesn't depend on its position in the list.
    v->cbOptions_PageMargins->setCurrentIndex(v->cbOptions_PageMargins->findText(u"Personalizzati"_s));
    v->edtMarginTop->setEnabled(true);
    v->edtMarginTop->setText(u"12"_s);
    Grab(&FForm, u"beach_print_margins"_s);
    v->btnMarginsSaveClick();
    // 12 is refused with one message and the margins page stays open. 10 is accepted below, so the
    // limit lies between the two.
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi[0].contains(u"\"12\" cm eccede i vincoli."_s));
    EXPECT_EQ(v->PageId(), TPageId::pid_Margins);
    v->edtMarginTop->setText(u"10"_s);
    v->btnMarginsSaveClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->PageId() == TPageId::pid_Main; }, calvexa_test::kHangMs));
    EXPECT_EQ(v->EditCopy()->MarginTop, Currency(10));
    EXPECT_EQ(v->txtMain_Row_Margins->text(), u"Margini: Personalizzati"_s);
}

TEST_F(BeachPrintScreen, CancelFreesThePicture) {
    auto img = std::make_unique<QImage>(10, 10, QImage::Format_ARGB32);
    // The picture is handed over to a holder shared by the whole process, so it outlives this test
    // unless someone frees it. Cancel must do so by the time the screen is hidden.
    TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::move(img));
    V()->btnSettings_Cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TPrintBitmap_ViewSettingsController::Instance().IsVisible(); },
                                calvexa_test::kHangMs));
    EXPECT_FALSE(TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa());
}

// "Stampa" pressed twice prints the picture once and closes once.
TEST_F(BeachPrintScreen, StampaPressedTwicePrintsOnce) {
    auto& c = TPrintBitmap_ViewSettingsController::Instance();
    // The screen is already open from SetUp and is shown again, this time with a file path in the
    // test's folder.
    c.ShowOnForm(&FForm, FPdf.filePath(u"spiaggia.png"_s), false);
    auto img = std::make_unique<QImage>(400, 300, QImage::Format_ARGB32_Premultiplied);
    img->fill(QColor(0xFF1E90FF));
    TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::move(img));
    V()->btnSettings_Print->click();
    // The second press follows at once, with no event loop in between, so the first press must
    // already have blocked it.
    V()->btnSettings_Print->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.IsVisible(); }, calvexa_test::kHangMs));
    // The extra 200 ms let a second job or message show up after the screen has closed.
    QTest::qWait(200);
    EXPECT_EQ(FLayer->Jobs().size(), 1) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    // Shown again, the screen answers its buttons again.
    c.ShowOnForm(&FForm, QString(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.IsVisible(); }, calvexa_test::kHangMs));
    // Cancel must close the screen, which shows that the block set by the earlier print ended when
    // it was shown again.
    V()->btnSettings_Cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.IsVisible(); }, calvexa_test::kHangMs));
}

// The PDF file's save dialog closed by the operator.
class TSalvaPdfAnnullato final : public ISaveFileDialog {
public:
    // Returning false is the answer of a cancelled dialog. The count lets the test tell a dialog
    // that was asked and cancelled from one that was never opened.
    bool Execute(TSaveFileDialogSettings&, QString&) override {
        ++Volte;
        return false;
    }
    int Volte = 0;
};

// On a machine whose only printer is the PDF file: a print whose file dialog is cancelled says
// nothing, as every other print, and writes nothing.
class BeachPrintToPdfFile : public print_screens_test::TPrintScreenTest {
protected:
    // With this single printer every print has to go through the file dialog.
    BeachPrintToPdfFile() : TPrintScreenTest({TPrinterLayer::PdfFilePrinter(true)}) {}
    void SetUp() override {
        TPrintScreenTest::SetUp();
        // The test keeps FSalva as well, so it can read the count after the print.
        TPrinterLayer::InstallPdfFileDialog(FSalva);
        FForm.resize(900, 700);
        FForm.show();
    }
    void TearDown() override {
        TPrintBitmap_ViewSettingsController::Instance().Hide();
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        // The file dialog is installed for the whole process, so it is taken out once the screen
        // is hidden and before the base class cleans up.
        TPrinterLayer::InstallPdfFileDialog(nullptr);
        TPrintScreenTest::TearDown();
    }
    std::shared_ptr<TSalvaPdfAnnullato> FSalva = std::make_shared<TSalvaPdfAnnullato>();
    QWidget FForm;
};

TEST_F(BeachPrintToPdfFile, ACancelledFileDialogSaysNothingAndPrintsNothing) {
    auto& c = TPrintBitmap_ViewSettingsController::Instance();
    // Unlike in BeachPrintScreen, SetUp only shows the form. The screen is opened here, because it
    // needs the file path.
    c.ShowOnForm(&FForm, FPdf.filePath(u"spiaggia.png"_s), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.View() && c.View()->isVisible(); }, calvexa_test::kHangMs));
    auto img = std::make_unique<QImage>(400, 300, QImage::Format_ARGB32_Premultiplied);
    img->fill(QColor(0xFF1E90FF));
    TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::move(img));
    QTest::mouseClick(c.View()->btnSettings_Print, Qt::LeftButton);
    // The screen closes after a cancelled file dialog too, just as after a finished print.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.IsVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FSalva->Volte, 1);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FLayer->Jobs().isEmpty());
    // The folder stays empty: not even the "spiaggia.png" passed to ShowOnForm has been written.
    EXPECT_EQ(QDir(FPdf.path()).entryList(QDir::Files), QStringList());
}

}  // namespace Frame_PrintBitmap_Settings_Test_detail
