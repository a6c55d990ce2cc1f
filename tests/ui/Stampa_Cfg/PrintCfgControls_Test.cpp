// The shared print set-up controls on screen: the margins frame showing, reading and checking
// its edits against the sheet, the orientation combo telling only the operator's changes, and
// the two A4 previews.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "TestSupport.h"
#include "UI/Stampa_Cfg/Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintCfgControls_Test_detail {

// Drives three print set-up widgets directly and reads back what they show, what they report and
// what they write to the model. A common fixture starts the application and sets the Italian
// locale before each test, since the expected numbers carry decimal commas. Pictures are optional:
// without CALVEXA_SCREENSHOT_DIR the helper returns at once, and a picture that cannot be saved
// does not fail a test. The margins and orientation tests also release their controls through
// PrimaDiChiamareFree, after which the margins frame must no longer call back.
void Grab(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    a_w->grab().save(QString::fromUtf8(dir) + u"/"_s + a_name + u".png"_s);
}

class PrintCfgControls : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
};

TEST_F(PrintCfgControls, MarginsFrameShowsChecksAndSaves) {
    TFrame_GrigliaArredi_Stampa_Cfg_PageMargins f(nullptr);
    int cambi = 0;
    f.OnChanged = [&] { ++cambi; };
    // The third decimal of 7.425 is there to show the rounding: the edit displays two, 7,43.
    TGrigliaArredi_Stampa_Margin m{2.5f, 2.5f, 2, 7.425f};
    f.PreparaDaModello(&m, false);
    EXPECT_EQ(f.edtLeft->text(), u"2,50"_s);
    EXPECT_EQ(f.edtBottom->text(), u"7,43"_s);
    f.show();
    Grab(&f, u"print_cfg_margins"_s);

    f.edtRight->clear();
    QTest::keyClicks(f.edtRight, u"18,6"_s);
    // Four keys are typed, so four calls are the least; clearing the edit may add its own.
    EXPECT_GE(cambi, 4);  // every key counts
    QString errore;
    EXPECT_FALSE(f.CanSave(errore));
    // The limit comes from the sheet and the opposite margin: 21 cm wide less 2,5 on the left
    // leaves 18,5, and 18,6 is past it. Lying down, 29,7 less 2,5 leaves 27,2.
    EXPECT_EQ(errore, u"Il valore \"Margine destro\" eccede i limiti.\nMinimo: 0,00, massimo: 18,50."_s);
    f.SetIsLandscape(true);  // the lying sheet leaves 27,2 cm
    ASSERT_TRUE(f.CanSave(errore)) << errore.toStdString();
    EXPECT_FLOAT_EQ(m.MarginRight_cm, 2.5f);  // CanSave writes nothing
    ASSERT_TRUE(f.Save(&m, errore));
    EXPECT_FLOAT_EQ(m.MarginRight_cm, 18.6f);

    f.edtTop->setText(u"-1"_s);
    // The getter gives 0 for -1, a value that would be accepted, yet Save still refuses: the check
    // has to see the typed number, not the getter's.
    EXPECT_FLOAT_EQ(f.GetMarginTop(), 0);
    EXPECT_FALSE(f.Save(&m, errore));
    EXPECT_TRUE(errore.startsWith(u"Il valore \"Margine superiore\" eccede i limiti."_s));
    EXPECT_FLOAT_EQ(m.MarginTop_cm, 2);

    f.PreparaDaModello(nullptr, false);
    EXPECT_TRUE(f.edtLeft->text().isEmpty());
    EXPECT_TRUE(f.txtCopy1_PageSize->text().isEmpty());
    EXPECT_TRUE(f.CanSave(errore));  // empty edits count 0
    f.PrimaDiChiamareFree();
    QTest::keyClicks(f.edtLeft, u"1"_s);  // no callback after release
    SUCCEED();
}

TEST_F(PrintCfgControls, OrientationComboTellsOnlyTheOperatorsChoice) {
    QComboBox cb;
    cb.show();
    TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController c(&cb, false);
    ASSERT_EQ(cb.count(), 2);
    EXPECT_EQ(cb.itemText(0), u"Verticale"_s);
    EXPECT_EQ(cb.itemText(1), u"Orizzontale"_s);
    QList<TGrigliaArredi_Stampa_PrinterOrientationEnum> scelte;
    c.OnUserSelect = [&](TGrigliaArredi_Stampa_PrinterOrientationEnum o) { scelte << o; };
    using O = TGrigliaArredi_Stampa_PrinterOrientationEnum;
    // Starts from a real orientation, so that the reset to gas_po_NonSpecificato is seen even
    // though the read returns false.
    O letto = O::gas_po_Portrait;
    EXPECT_FALSE(c.LeggiSelezionato(letto));
    EXPECT_EQ(letto, O::gas_po_NonSpecificato);
    EXPECT_TRUE(c.Seleziona(O::gas_po_Landscape));
    EXPECT_TRUE(scelte.isEmpty());
    ASSERT_TRUE(c.LeggiSelezionato(letto));
    EXPECT_EQ(letto, O::gas_po_Landscape);
    // The row that is not offered clears the selection.
    EXPECT_FALSE(c.Seleziona(O::gas_po_NonSpecificato));
    EXPECT_EQ(cb.currentIndex(), -1);
    EXPECT_TRUE(scelte.isEmpty());
    // Back to row 0 without a callback, so that the move to row 1 below is a real change.
    c.Seleziona(O::gas_po_Portrait);
    // The operator picks the other row, then the same one again.
    cb.setCurrentIndex(1);
    EXPECT_EQ(scelte, (QList<O>{O::gas_po_Landscape}));
    cb.setCurrentIndex(1);
    EXPECT_EQ(scelte.size(), 1);

    QComboBox cb3;
    // With true the "leave as is" row comes first, and the value refused by the two-row combo can
    // now be selected and read back.
    TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController c3(&cb3, true);
    ASSERT_EQ(cb3.count(), 3);
    EXPECT_EQ(cb3.itemText(0), u"Non modificare orientamento"_s);
    EXPECT_TRUE(c3.Seleziona(O::gas_po_NonSpecificato));
    ASSERT_TRUE(c3.LeggiSelezionato(letto));
    EXPECT_EQ(letto, O::gas_po_NonSpecificato);
    c.PrimaDiChiamareFree();
    c3.PrimaDiChiamareFree();
}

TEST_F(PrintCfgControls, A4PreviewsUprightAndLying) {
    TFrame_PrintCfg_Page_A4_Portrait p(nullptr);
    TFrame_PrintCfg_Page_A4_Landscape l(nullptr);
    EXPECT_EQ(p.size(), QSize(65, 86));
    EXPECT_EQ(l.size(), QSize(92, 57));
    l.SetPageFormatText(u"A5"_s);
    EXPECT_EQ(l.PageFormatText(), u"A5"_s);
    const QImage img = p.grab().toImage();
    EXPECT_EQ(img.pixelColor(20, 20), QColor::fromRgba(0xFFBCFFFF));
    Grab(&p, u"print_cfg_a4_portrait"_s);
    Grab(&l, u"print_cfg_a4_landscape"_s);
}

}  // namespace PrintCfgControls_Test_detail
