// Printing to a PDF file on the system's printer layer, as on a machine without printers: the
// beach picture's printer list offers "Stampa su file (PDF)", which asks for the file in the save
// dialog and writes the picture there; a file in a folder that cannot be written is told with
// its path and reason; the booking summary's "Stampa" opens the print dialog, whose "print to
// file" gets the pages in the file typed there. Every file is read back with pdftotext.
// CALVEXA_SCREENSHOT_DIR keeps pictures of the screens and dialogs.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../../core/Printing/PdfTestSupport.h"
#include "../../support/ReadOnlyFolder.h"
#include "../../support/StradaBanco_TestSupport.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "PrintDialogs_TestSupport.h"
#include "PrintScreens_TestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "UI/Stampa_Ricevuta/TPrinterLayer_Qt_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintToPdf_Screens_Test_detail {

using print_screens_test::Grab;
using strada_banco_test::Finche;
using strada_banco_test::Premi;

// Presses the screens' own print buttons and follows each print to its PDF file or its error
// message. The fixture installs the scripted dialog service and the Qt printer layer, and a helper
// brings the beach picture's screen to the point where the PDF entry is chosen. Each test arms its
// dialog answer before the press, because the answering timer must already be running when the
// dialog's event loop takes over, and holds it in a local until the outcome has arrived. Outcomes
// are waited for, then checked in the file's text or in the messages kept.
class PrintToPdfScreens : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        TPrinterLayer_Qt::Installa();
    }
    void TearDown() override {
        // The controller and the beach bitmap are reached through static access and outlive the
        // fixture, so they are cleared here, while FForm, which hosts the view, still exists. The
        // layer and the dialog service are then taken out for the next test.
        TPrintBitmap_ViewSettingsController::Instance().Hide();
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        TPrinterLayer_Qt::Disinstalla();
        TDialogService::Install(nullptr);
    }
    // The beach picture's screen before a print, with "Stampa su file (PDF)" chosen in its
    // printer list by clicks.
    TFrame_PrintBitmap_Settings* SchermoSpiaggiaSuPdf() {
        FForm.resize(900, 700);
        FForm.show();
        auto& c = TPrintBitmap_ViewSettingsController::Instance();
        c.ShowOnForm(&FForm, FOut.filePath(u"spiaggia.png"_s), false);
        auto img = std::make_unique<QImage>(400, 300, QImage::Format_ARGB32_Premultiplied);
        img->fill(QColor(0xFF1E90FF));
        // Ownership of the picture passes on here; TearDown has it released.
        TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::move(img));
        // The view may not exist yet when ShowOnForm returns, so the condition asks for it again
        // at each try and checks for null first.
        EXPECT_TRUE(Finche([&] { return c.View() && c.View()->isVisible(); }));
        TFrame_PrintBitmap_Settings* v = c.View();
        // A failed step returns null instead of asserting: gtest's ASSERT macros cannot be used in
        // a function that returns a value. The callers assert on the pointer and stop there.
        if (!v || !Premi(v->rMain_Row_DestinationPrinter)) return nullptr;
        EXPECT_TRUE(Finche([&] { return v->PageId() == TPageId::pid_SelectPrinter; }));
        // Exactly one entry is wanted: a missing one and a doubled one both fail, with the listed
        // printers in the message.
        const QList<QListWidgetItem*> pdf = v->lvPrinters->findItems(TPrinterLayer::PdfFileDeviceName(), Qt::MatchExactly);
        EXPECT_EQ(pdf.size(), 1) << v->StampantiElencate().join(u'|').toStdString();
        if (pdf.size() != 1) return nullptr;
        // The click below lands at the row's viewport coordinates, which fall outside the visible
        // area unless the row is scrolled in first.
        v->lvPrinters->scrollToItem(pdf[0]);
        strada_banco_test::Clic(v->lvPrinters->viewport(), v->lvPrinters->visualItemRect(pdf[0]).center());
        EXPECT_EQ(v->txtPrintersList_SelectedPrinter->text(),
                  TPrinterLayer::PdfFileDeviceName() + u"\nIl nome del file PDF viene chiesto a ogni stampa."_s);
        // The card makes room for the lines of the information, above the buttons.
        const QLabel* info = v->txtPrintersList_SelectedPrinter;
        const QWidget* bottoni = v->btnSelectDestination_OK->parentWidget();
        // The text wraps, so the height it needs depends on the label's width; the wait gives the
        // layout time to settle on both.
        EXPECT_TRUE(Finche([&] {
            return info->height() >= info->heightForWidth(info->width()) && info->geometry().bottom() < bottoni->geometry().top();
        })) << "the information's last line lies under the buttons";
        Grab(&FForm, u"pdf_beach_printers"_s);
        if (!Premi(v->btnSelectDestination_OK)) return nullptr;
        EXPECT_TRUE(Finche([&] { return v->PageId() == TPageId::pid_Main; }));
        EXPECT_EQ(v->txtSettings_DeviceName->text(), TPrinterLayer::PdfFileDeviceName());
        return v;
    }

    QWidget FForm;
    TTempDocumentsFolder FDocs;
    // Removed together with the fixture, so a PDF found in it was written by the running test.
    QTemporaryDir FOut;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

TEST_F(PrintToPdfScreens, TheBeachPictureGoesToThePdfFileChosenInTheSaveDialog) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    TFrame_PrintBitmap_Settings* v = SchermoSpiaggiaSuPdf();
    ASSERT_NE(v, nullptr);
    const QString path = FOut.filePath(u"spiaggia"_s);  // the dialog adds ".pdf"
    const auto risposta = print_dialogs_test::SalvaPdfIn(path);
    ASSERT_TRUE(Premi(v->btnSettings_Print));
    // Both conditions count: the screen has closed by itself and the file is there under the
    // completed name, "spiaggia.pdf" for the typed "spiaggia".
    ASSERT_TRUE(Finche([&] { return !TPrintBitmap_ViewSettingsController::Instance().IsVisible() && QFile::exists(path + u".pdf"_s); }))
        << FDialogo->Messaggi.join(u'|').toStdString();
    // Shows that the file's name went through the save dialog, not around it.
    EXPECT_TRUE(risposta->Seen);
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty()) risposta->Shot.save(QString::fromUtf8(dir) + u"/pdf_save_dialog.png"_s);
    const QString testo = pdf_test::TPdfPrinter::Text(path + u".pdf"_s);
    // The picture is one plain colour and holds no text, so what pdftotext finds comes from what
    // the print adds to the page.
    EXPECT_TRUE(testo.contains(u"Pagina 1 | Calvexa"_s)) << testo.toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

TEST_F(PrintToPdfScreens, AFileInAFolderThatCannotBeWrittenIsToldWithItsPathAndReason) {
    test_support::TReadOnlyFolder chiusa(FOut.filePath(u"chiusa"_s));
    // Some accounts can write in a folder whatever its permissions; the refusal cannot be provoked
    // there.
    if (chiusa.Writable()) GTEST_SKIP() << "this machine cannot close a folder";
    TFrame_PrintBitmap_Settings* v = SchermoSpiaggiaSuPdf();
    ASSERT_NE(v, nullptr);
    // The extension is given in full here, so the path in the message can be compared letter for
    // letter.
    const QString path = chiusa.Path() + u"/spiaggia.pdf"_s;
    const auto risposta = print_dialogs_test::SalvaPdfIn(path);
    ASSERT_TRUE(Premi(v->btnSettings_Print));
    ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    const QString m = FDialogo->Messaggi.first();
    EXPECT_TRUE(m.startsWith(u"Non è possibile scrivere il file \""_s + path + u"\": la cartella \""_s + chiusa.Path() + u"\": "_s))
        << m.toStdString();
    // Compared only up to the bracket; the detail inside it is left open.
    EXPECT_TRUE(m.contains(u"non è possibile crearvi file ("_s)) << m.toStdString();
    // The refused print must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PrintToPdfScreens, TheBookingSummaryGoesToTheFileTypedInThePrintDialog) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    // The view receives a bare pointer to the booking; declared before the view, the booking is
    // destroyed after it.
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"HT12"_s;
    b->OspiteNome = u"Verdi Riepilogo"_s;
    TFrame_HtmlBrowser_Stampa view(nullptr);
    view.resize(700, 600);
    view.Prepara(b.get());
    view.show();
    QAbstractButton* stampa = strada_banco_test::Pulsante(&view, u"Stampa"_s);
    ASSERT_NE(stampa, nullptr);
    const QString path = FOut.filePath(u"riepilogo.pdf"_s);
    // The answer can take more than one tick of its 50 ms timer: one moves the printer list to its
    // last entry and gives up, a later one finds the file field enabled, fills it and clicks.
    const auto risposta = print_dialogs_test::StampaSuFileIn(path);
    ASSERT_TRUE(Premi(stampa));
    // Seen keeps the wait from ending early: before the dialog comes up, "no print running" could
    // already be true.
    ASSERT_TRUE(Finche([&] { return risposta->Seen && !view.StampaInCorso(); }));
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty()) risposta->Shot.save(QString::fromUtf8(dir) + u"/pdf_print_dialog.png"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    const QString testo = pdf_test::TPdfPrinter::Text(path);
    EXPECT_TRUE(testo.contains(u"HT12"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Verdi Riepilogo"_s)) << testo.toStdString();
}

}  // namespace PrintToPdf_Screens_Test_detail
