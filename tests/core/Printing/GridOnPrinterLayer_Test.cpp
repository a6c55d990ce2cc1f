// The furnishings grid printed through the printer layer: the configured printer chosen by its
// name, the print dialog when configured or when no printer is active, the highest resolution,
// A4 in the configured orientation with the model's title, and nothing opened when the grid
// cannot be cut or the dialog is cancelled. The layer writes PDF files read back with pdftotext.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "PdfTestSupport.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace GridOnPrinterLayer_Test_detail {

// Answers as told and records what the printer was when it was shown.
class TDialogoFinto final : public IPrintDialog {
public:
    // The value Execute returns: true confirms the dialog, false cancels it.
    bool Risposta = true;
    // While this is empty, Execute leaves the printer's selection as it found it.
    QString Scegli;  // a printer the user picks in the dialog
    // Counts the calls of Execute over the object's whole life, so a test that prints several
    // times has to zero it itself.
    int Volte = 0;
    TPrinterOrientation OrientamentoMostrato = TPrinterOrientation::poPortrait;
    // Takes the printer by reference, so a choice made here stays in the caller's printer when
    // Execute returns, whatever the answer is.
    bool Execute(TPrinter& APrinter) override {
        ++Volte;
        // Copied before the printer is switched below, so it holds what the caller had set by the
        // time the dialog opened.
        OrientamentoMostrato = APrinter.Orientation;
        if (!Scegli.isEmpty()) {
            // The result and the message are dropped. A name that selects nothing shows up only
            // later, as a wrong device or a missing job.
            QString e;
            (void)TPrinterHelper::SetActivePrinter_ByDeviceName(&APrinter, Scegli, e);
        }
        return Risposta;
    }
};

// Describes one printer for the layer. The resolutions stay in the order given, which lets a test
// put the highest anywhere in the list.
TPrinterLayer_Printer Stampante(const QString& a_nome, bool a_predefinita, QList<TPrinterResolution> a_dpi) {
    TPrinterLayer_Printer p;
    p.Name = a_nome;
    p.IsDefault = a_predefinita;
    p.Resolutions = std::move(a_dpi);
    return p;
}

// Gives each test its own folder, PDF layer, scripted dialog and model of two rows by three
// columns. The layer and the dialog are installed through static calls and the language is
// switched the same way, so SetUp and TearDown must stay paired.
class GridOnPrinterLayer : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can put back the language that was in force before the test.
        FLingua = TTraduci::LinguaId();
        (void)TTraduci::CambiaLingua(kLinguaId_Italiano);
        // Only Ufficio is a default printer. Magazzino Laser lists 600 dpi between 150 and 300, so
        // neither the first nor the last entry would pass for the highest.
        FLayer = std::make_shared<TPrinterLayer_Pdf>(
            FDir.path(), QList<TPrinterLayer_Printer>{Stampante(u"Ufficio"_s, true, {{300, 300}}),
                                                      Stampante(u"Magazzino Laser"_s, false, {{150, 150}, {600, 600}, {300, 300}})});
        FDialogo = std::make_shared<TDialogoFinto>();
        // The fixture keeps its own pointer to the same layer, through which the tests read the
        // jobs.
        TPrinterLayer::Install(FLayer);
        TPrinterLayer::InstallDialog(FDialogo);
        // Rows 0..1, columns 0..2: A1 free, A2 occupied by Rossi, the rest free.
        FModel = std::make_unique<TGrigliaArredi_Model_List>(u"Lido Blu | 10/07/2026"_s, 46213, u"{B}"_s, u"Lido Blu"_s, 2, 3);
        // Adds all six slots as free. The label number is r * 3 + c + 1, so row 1, column 2 gives
        // A6, the label the first test looks for in the PDF.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) FModel->AddFreeSlot(r, c, u"A%1"_s.arg(r * 3 + c + 1));
    }
    void TearDown() override {
        (void)TTraduci::CambiaLingua(FLingua);
        // Replaces what SetUp installed, so a later test in the same process does not meet this
        // fixture's layer and dialog.
        TPrinterLayer::Install(nullptr);
        TPrinterLayer::InstallDialog(nullptr);
    }
    // The base of the tests' configurations: the defaults with the dialog off. A dialog that still
    // appears was then either asked for by the test or forced by the lack of a printer.
    static TGrigliaArredi_Stampa_Cfg Cfg() {
        TGrigliaArredi_Stampa_Cfg c = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
        c.FShowPrintDialog = false;
        return c;
    }
    int FLingua = 0;
    // Removed from disk with the fixture, so the PDFs must be read within the test. It is declared
    // before FLayer and so destroyed after it.
    QTemporaryDir FDir;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
    std::shared_ptr<TDialogoFinto> FDialogo;
    // Owned here. Print gets only the raw pointer, and the same model serves several prints in one
    // test.
    std::unique_ptr<TGrigliaArredi_Model_List> FModel;
};

TEST_F(GridOnPrinterLayer, TheConfiguredPrinterByNameAtItsHighestResolutionInTheConfiguredOrientation) {
    TGrigliaArredi_Stampa_Cfg cfg = Cfg();
    cfg.FPrinterDeviceName = u"magazzino laser"_s;  // the name matches ignoring case
    cfg.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait;
    TPrinter printer(FLayer);
    // Starts with text in it, so the check for an empty message below proves that a successful
    // print clears it.
    QString errore = u"x"_s;
    ASSERT_TRUE(TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, FModel.get(), errore))
        << errore.toStdString();
    EXPECT_TRUE(errore.isEmpty());
    EXPECT_EQ(FDialogo->Volte, 0);
    const auto jobs = FLayer->Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Request.DeviceName, u"Magazzino Laser"_s);
    // The printer offers 150, 600 and 300 dpi in that order, so this is the maximum and not just
    // the first or last entry.
    EXPECT_EQ(jobs[0].Request.Resolution, (TPrinterResolution{600, 600}));
    EXPECT_EQ(jobs[0].Request.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(jobs[0].Request.PaperSize, TPrinterPageSize::pps_A4);
    EXPECT_EQ(jobs[0].Request.Copies, 1);
    EXPECT_EQ(jobs[0].Request.Title, u"Lido Blu | 10/07/2026"_s);
    EXPECT_TRUE(jobs[0].Finished);
    // The title is cleared once the job is sent.
    EXPECT_TRUE(printer.Title.isEmpty());
    // The checks on the job above run without the tool. Only those on the PDF's text depend on it.
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    const QString testo = pdf_test::TPdfPrinter::Text(jobs[0].FilePath);
    // Two rows of three cells fit on one sheet, hence page 1 of 1. A6 is the last label, so
    // finding it shows that the grid was drawn to its end.
    EXPECT_TRUE(testo.contains(u"Pagina 1 di 1"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Lido Blu | 10/07/2026"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"A6"_s)) << testo.toStdString();
}

// Runs Print once per row of the table on the same layer and dialog, and compares the outcome, the
// number of dialogs and the device of the new job.
TEST_F(GridOnPrinterLayer, DialogAndPrinterChoiceTable) {
    struct TCase {
        const char* Name;
        const char16_t* Printer;  // configured name
        bool ShowDialog;
        bool Answer;              // the dialog's answer
        const char16_t* Picked;   // what the user picks in it
        bool Printed;
        int DialogShown;
        // Left empty for the cancelled case, where there is no job to compare it with.
        const char16_t* Device;   // the job's printer
    } cases[] = {
        {"no name: the default printer", u"", false, true, u"", true, 0, u"Ufficio"},
        {"configured dialog shown", u"Ufficio", true, true, u"", true, 1, u"Ufficio"},
        {"the dialog's choice prints", u"Ufficio", true, true, u"Magazzino Laser", true, 1, u"Magazzino Laser"},
        {"dialog cancelled", u"Ufficio", true, false, u"", false, 1, u""},
        {"unknown name falls back to the active printer", u"Altrove", false, true, u"", true, 0, u"Ufficio"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FDialogo->Volte = 0;
        FDialogo->Risposta = c.Answer;
        FDialogo->Scegli = QString::fromUtf16(c.Picked);
        // The layer keeps the jobs of earlier cases, so only the difference counts. Three jobs
        // exist before the cancelled case, and there must still be three after it.
        const qsizetype prima = FLayer->Jobs().size();
        TGrigliaArredi_Stampa_Cfg cfg = Cfg();
        cfg.FPrinterDeviceName = QString::fromUtf16(c.Printer);
        cfg.FShowPrintDialog = c.ShowDialog;
        // A new printer for each case, so the device picked in an earlier dialog is not carried
        // over.
        TPrinter printer(FLayer);
        // An unknown name leaves whatever printer is active: here the default one.
        if (QString::fromUtf16(c.Printer) == u"Altrove"_s) {
            QString e;
            // Without this the fresh printer might have nothing active, and the case would test
            // the missing printer instead of the fallback.
            ASSERT_TRUE(TPrinterHelper::SelectDefaultPrinter(&printer, e));
        }
        QString errore;
        EXPECT_EQ(TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, FModel.get(), errore),
                  c.Printed)
            << errore.toStdString();
        EXPECT_EQ(FDialogo->Volte, c.DialogShown);
        const auto jobs = FLayer->Jobs();
        ASSERT_EQ(jobs.size(), prima + (c.Printed ? 1 : 0));
        // The newest job is the last in the list. When nothing is printed, the caller must still
        // get a message, even for a plain cancel.
        if (c.Printed) EXPECT_EQ(jobs.last().Request.DeviceName, QString::fromUtf16(c.Device));
        else EXPECT_FALSE(errore.isEmpty());
    }
}

// Prints twice with the dialog switched off in the configuration. It opens all the same, first
// without a choice and then with one.
TEST_F(GridOnPrinterLayer, NoActivePrinterShowsTheDialogInTheConfiguredOrientation) {
    // No default printer and no name: only the dialog can give one.
    FLayer->SetPrinters({Stampante(u"Ufficio"_s, false, {{300, 300}})});
    TGrigliaArredi_Stampa_Cfg cfg = Cfg();
    cfg.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape;
    {
        // The inner block ends this printer's life before the second one is made on the same
        // layer.
        TPrinter printer(FLayer);
        QString errore;
        // The dialog is confirmed here, since Risposta is still true, but no printer was picked. A
        // confirmation alone is not enough to print.
        EXPECT_FALSE(TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, FModel.get(), errore));
        EXPECT_EQ(FDialogo->Volte, 1);
        // The orientation has to be set before the dialog opens, so that the user sees the
        // configured one.
        EXPECT_EQ(FDialogo->OrientamentoMostrato, TPrinterOrientation::poLandscape);
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_TRUE(FLayer->Jobs().isEmpty());
    }
    FDialogo->Scegli = u"Ufficio"_s;
    TPrinter printer(FLayer);
    QString errore;
    EXPECT_TRUE(TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, FModel.get(), errore))
        << errore.toStdString();
    ASSERT_EQ(FLayer->Jobs().size(), 1);
    // Picking a printer in the dialog must not lose the landscape orientation set before it.
    EXPECT_EQ(FLayer->Jobs()[0].Request.Orientation, TPrinterOrientation::poLandscape);
}

TEST_F(GridOnPrinterLayer, AGridThatCannotBeCutOpensNoJob) {
    TGrigliaArredi_Stampa_Cfg cfg = Cfg();
    cfg.FCellWidth_Cm = 30;  // wider than the 24.7 cm of a landscape sheet inside the margins
    TPrinter printer(FLayer);
    QString errore;
    EXPECT_FALSE(TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, FModel.get(), errore));
    // Matches Italian wording, which is why SetUp switches the language.
    EXPECT_TRUE(errore.contains(u"non entra"_s)) << errore.toStdString();
    EXPECT_TRUE(FLayer->Jobs().isEmpty());
    // A refused print must leave no title behind on the printer, just as a finished one does.
    EXPECT_TRUE(printer.Title.isEmpty());
}

TEST_F(GridOnPrinterLayer, FixedSheetsPrintOnePagePerSheetWithTheirHeaders) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    TGrigliaArredi_Stampa_Cfg cfg = Cfg();
    // One row by three columns of sheets makes three pages, although the small grid would fit on
    // one.
    cfg.FUseFixedPages = true;
    cfg.FFixedPages_Rows = 1;
    cfg.FFixedPages_Columns = 3;
    TPrinter printer(FLayer);
    QString errore;
    ASSERT_TRUE(TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_SoloPostiLiberi, cfg, FModel.get(), errore))
        << errore.toStdString();
    ASSERT_EQ(FLayer->Jobs().size(), 1);
    const QString testo = pdf_test::TPdfPrinter::Text(FLayer->Jobs()[0].FilePath);
    // pdftotext ends each page with a form feed, so three of them mean three pages.
    EXPECT_EQ(testo.count(u'\f'), 3) << testo.toStdString();
    // With a single row of sheets only x moves, from 1 to 3, while y stays 1 of 1.
    for (int x = 1; x <= 3; ++x) EXPECT_TRUE(testo.contains(u"Pagina x: %1 di 3, y: 1 di 1"_s.arg(x))) << testo.toStdString();
}

}  // namespace GridOnPrinterLayer_Test_detail
