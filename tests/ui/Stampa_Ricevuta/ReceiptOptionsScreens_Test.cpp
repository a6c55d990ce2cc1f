// The receipt print options on screen, over a private season folder and a scripted printer
// list: the first opening writing the default file, the default-mode popup, a mode opened from
// its preset and saved, an unusable stored orientation, the demo receipt printed to PDF, the
// margins and picture frames, and the printer list.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "../../core/Printing/PdfTestSupport.h"
#include "../Stampa_Cfg/PrintScreens_TestSupport.h"
#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "UI/Stampa_Cfg/Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit.h"
#include "UI/Stampa_Cfg/Frame_Printer_SelectPrinter_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_StampaRicevuta_Detail_CfgPages_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_StampaRicevuta_Opzioni_Immagine_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Margini_DueCopie_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"

using namespace Qt::StringLiterals;

namespace ReceiptOptionsScreens_Test_detail {

using M = TStampaRicevutaComeEnum;

using print_screens_test::Grab;
using print_screens_test::Stampante;

// The tests reach the recorded dialogs through FDialogo and the recorded print jobs through
// FLayer, both inherited from TPrintScreenTest. Each test builds its own screen, so the settings
// file is all that carries over when one is closed and another opened.
class ReceiptOptionsScreens : public print_screens_test::TPrintScreenTest {
protected:
    // The order and number of the printers matter to the tests: the list must show two rows, "PDF"
    // at row 0 and "Ufficio" at row 1, which selectRow(1) relies on.
    ReceiptOptionsScreens() : TPrintScreenTest({Stampante(u"PDF"_s, true), Stampante(u"Ufficio"_s)}) {}
    // Reads the settings from disk on every call, so a check made through it proves what was
    // written and not what the screen holds in memory. The flag telling whether the file exists is
    // dropped.
    std::shared_ptr<IPrintReceiptOptionsAndLayouts> Salvata() {
        bool esiste = false;
        return TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(esiste);
    }
    // Opens the detail pages of a mode from the entry page and waits for them.
    void ApriModo(TFrame_Stampa_Ricevuta_Opzioni& f, M a_mode) {
        // The item number is the mode's enum value; -1 is kept for the default-mode row, which
        // opens the popup instead of the detail pages.
        f.lvItemClick(int(a_mode));
        // The pages open asynchronously, hence the polling. A failed ASSERT returns from this
        // helper only, so the calling test goes on to its next line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.DetailVisibile(); }, calvexa_test::kHangMs));
        QTest::qWait(60);  // the pending flag is cleared with the opening
    }
    // The entry page at 1000 x 700, shown and filled.
    static void Apri(TFrame_Stampa_Ricevuta_Opzioni& f) {
        f.resize(1000, 700);
        f.show();
        // Filling is synchronous: the tests read rows and messages straight after this call,
        // without waiting.
        f.Prepara();
    }
};

TEST_F(ReceiptOptionsScreens, FirstOpeningWritesModeOneAndListsTheModes) {
    // The file must be missing at the start, or its existence after Prepara would not show that
    // the opening wrote it.
    ASSERT_FALSE(TStampaRicevuta_Cfg_LocalFileHelper::FileExists());
    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    f.resize(900, 620);
    int chiusure = 0;
    f.SetOnClose([&](QWidget*, bool) { ++chiusure; });
    f.show();
    f.Prepara();
    EXPECT_TRUE(TStampaRicevuta_Cfg_LocalFileHelper::FileExists());
    // Row -1 describes the default mode and rows 1 to 3 the modes themselves. The default file
    // holds a layout for mode 1 only, so row 1 reads "Usato" while row 2 reads "Non usato" and row
    // 3 invites the user to set a layout.
    EXPECT_EQ(f.RigaTesto(-1), u"Stampa due copie A4"_s);
    EXPECT_EQ(f.RigaDettaglio(-1), u"Formato predefinito"_s);
    EXPECT_EQ(f.RigaTesto(1), u"Usato"_s);
    EXPECT_EQ(f.RigaDettaglio(1), u"(Usa la stampante default)"_s);
    EXPECT_EQ(f.RigaTesto(2), u"Non usato"_s);
    EXPECT_EQ(f.RigaDettaglio(3), u"Tocca per impostare il layout di stampa"_s);
    Grab(&f, u"receipt_options_entry"_s);

    // The popup: the tile already chosen saves nothing; another one is written at once.
    f.lvItemClick(-1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.PopupVisibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(f.PopupScelta(), u"Stampa due copie A4."_s);
    Grab(&f, u"receipt_options_popup"_s);
    const QString prima = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    // With the file gone, a tile that saves would bring it back. Comparing contents would not do,
    // because writing the same mode again could leave the same bytes.
    QFile::remove(prima);
    f.TileClick(M::src_UnaCopia_A4portrait);
    EXPECT_FALSE(QFile::exists(prima));
    // The save happens inside the click: the next line reads the file back without waiting,
    // although it had been deleted just before.
    f.TileClick(M::src_DueCopie_A5portrait_In_A4landscape);
    EXPECT_EQ(Salvata()->GetPrintAs(), M::src_DueCopie_A5portrait_In_A4landscape);
    EXPECT_EQ(f.RigaTesto(-1), u"Stampa due copie A5 (in foglio A4)"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.PopupVisibile(); }, calvexa_test::kHangMs));

    // Two presses in a row must close the screen once. The 300 ms afterwards leave time for a
    // second callback to arrive and be counted.
    f.sbtnToolbarCloseClick();
    f.sbtnToolbarCloseClick();
    QTest::qWait(300);
    EXPECT_EQ(chiusure, 1);
}

TEST_F(ReceiptOptionsScreens, ModeTwoOpensFromItsPresetAndIsAddedOnSave) {
    // The default file has no layout for mode 2, so the values checked below come from that mode's
    // preset.
    TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists();
    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    Apri(f);
    ApriModo(f, M::src_DueCopie_A5portrait_In_A4landscape);
    TFrame_StampaRicevuta_Detail_CfgPages* d = f.View_Detail();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtTitolo->text(), u"Stampa due copie A5 (in foglio A4)"_s);
    // The margin kind decides which margin frame the pages show: two copies per page here, so
    // View_PageMargins_TwoCopies must be there, while mode 1 uses the one-copy frame.
    EXPECT_EQ(d->ViewMarginKind(), TViewMarginKind::vmk_TwoCopiesPerPage);
    // isVisibleTo asks whether the widget itself is hidden within d, so the answer does not depend
    // on the windows above it being on screen.
    EXPECT_FALSE(d->sbtn_CheckParameters->isVisibleTo(d));
    EXPECT_FALSE(d->tc->isTabVisible(d->tiIntestazione));
    EXPECT_EQ(d->cbOrientamento->currentText(), u"Orizzontale"_s);
    EXPECT_EQ(d->txtPrinterDevice->text(), u"Usa la stampante Default"_s);
    auto* m = d->View_PageMargins_TwoCopies();
    ASSERT_NE(m, nullptr);
    // Lengths are in centimetres with a decimal comma and two decimals. The divider is the middle
    // of the sheet: A4 lying on its side is 29,7 cm wide, and 29,7 / 2 gives 14,85.
    EXPECT_EQ(m->edtLeft->text(), u"1,00"_s);
    EXPECT_EQ(m->edtRight->text(), u"1,00"_s);
    EXPECT_EQ(m->edtTop->text(), u"2,50"_s);
    EXPECT_EQ(m->edtBottom->text(), u"2,50"_s);
    EXPECT_EQ(m->edtDivisore->text(), u"14,85"_s);
    QTest::qWait(300);  // the opening selects "Stampante" again after 250 ms
    for (int t : {d->tiStampante, d->tiMargini, d->tiImmagine, d->tiCaratteri, d->tiTesti}) {
        // The short wait lets the event loop handle the tab change before the picture is taken;
        // the tab's index becomes part of the picture's name.
        d->tc->setCurrentIndex(t);
        QTest::qWait(20);
        Grab(d, u"receipt_detail_tab%1"_s.arg(t));
    }

    // "Annulla" leaves the file as it is.
    const QString file = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Raw bytes are compared rather than parsed settings, so even a rewrite that keeps the meaning
    // but changes the text would show. The file is closed in between, and reopening it reads from
    // the start again.
    const QByteArray prima = in.readAll();
    in.close();
    d->sbtnToolbarCancelClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.DetailVisibile(); }, calvexa_test::kHangMs));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), prima);
    in.close();
    EXPECT_EQ(f.RigaTesto(2), u"Non usato"_s);

    // "Salva" pressed twice closes once and adds the layout.
    ApriModo(f, M::src_DueCopie_A5portrait_In_A4landscape);
    // The pointers d and m date from the first opening, so the detail view and its margin frame
    // must outlive a close and be used again by the next opening. The text "1,5" is read with a
    // decimal comma and stored as 1.5.
    m->edtLeft->setText(u"1,5"_s);
    // The second press falls while the first is still closing the pages; it must add no second
    // layout and show no message.
    d->sbtnSalvaClick();
    d->sbtnSalvaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.DetailVisibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(f.RigaTesto(2), u"Usato"_s);
    const auto cfg = Salvata();
    ASSERT_TRUE(cfg);
    const TCfgPrint_PageLayout* l = cfg->FindLayout(M::src_DueCopie_A5portrait_In_A4landscape);
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->FMarginA.MarginLeft_cm, 1.5f);
    EXPECT_EQ(l->FPrinterOrientation, TCfgPrint_PrinterOrientationEnum::cp_po_Landscape);
    EXPECT_EQ(cfg->GetPrintAs(), M::src_UnaCopia_A4portrait);  // accepting a layout keeps the mode
    // The list has never been cleared in this test, so it covers the openings, the cancel and both
    // presses of "Salva".
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

TEST_F(ReceiptOptionsScreens, UnusableOrientationOpensUnselectedAndSaveAsksForOne) {
    // A file from elsewhere: an orientation the screen cannot show, a content size it does not offer.
    const QString file = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    // Mode 3 is the default here but has no layout; the only layout is mode 1, with orientation 4
    // and a content size of 45, neither usable, and a title size of 17 that must survive.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(
        file, R"({"printReceiptCfg":{"printAs":3,"layouts":[{"mode":1,"printer_orientation":4,)"
              R"("content_font_size":45,"header_font_size":17}]}})"));

    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    Apri(f);
    // The size is told, the file kept as ".bak".
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    // Opening reports the size alone. The orientation is not mentioned yet: it appears later as an
    // empty selection and as the question asked on "Salva".
    EXPECT_TRUE(FDialogo->Messaggi[0].contains(u"il valore 45 di \"content_font_size\" non è ammesso"_s))
        << FDialogo->Messaggi[0].toStdString();
    EXPECT_TRUE(QFile::exists(file + u".bak"_s));
    // Cleared so that the next count of one message speaks for "Salva" alone.
    FDialogo->Messaggi.clear();
    ApriModo(f, M::src_UnaCopia_A4portrait);
    TFrame_StampaRicevuta_Detail_CfgPages* d = f.View_Detail();
    // Index -1 is how a QComboBox says that nothing is selected. The screen does not put a default
    // in place of the unknown orientation, so the user has to choose.
    EXPECT_EQ(d->cbOrientamento->currentIndex(), -1);
    EXPECT_EQ(d->ViewMarginKind(), TViewMarginKind::vmk_OneCopyPerPage);
    EXPECT_EQ(d->txtContent_FontSize->text(), u"10"_s);  // 45 points open as 10
    // The refusal is immediate: the message is there on return and the pages stay open, so the
    // orientation can be chosen and the save repeated on the same view.
    d->sbtnSalvaClick();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], u"Selezionare l'orientamento del foglio."_s);
    EXPECT_TRUE(f.DetailVisibile());
    d->cbOrientamento->setCurrentIndex(0);  // "Verticale"
    d->sbtnSalvaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.DetailVisibile(); }, calvexa_test::kHangMs));
    const auto letta = Salvata();
    const TCfgPrint_PageLayout* s = letta->FindLayout(M::src_UnaCopia_A4portrait);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FPrinterOrientation, TCfgPrint_PrinterOrientationEnum::cp_po_Portrait);
    // The file now holds 10 in place of 45, the value the screen had opened with, while the title
    // size was written back as it was read.
    EXPECT_FLOAT_EQ(s->FContent_FontSize, 10);
    EXPECT_FLOAT_EQ(s->FHeader_FontSize, 17);  // the hidden title size passes through
}

TEST_F(ReceiptOptionsScreens, TestPrintSendsTheDemoReceiptToPdf) {
    TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists();
    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    Apri(f);
    ApriModo(f, M::src_UnaCopia_A4portrait);
    TFrame_StampaRicevuta_Detail_CfgPages* d = f.View_Detail();
    d->sbtnMargins_Toolbar_PrintClick();
    d->sbtnMargins_Toolbar_PrintClick();  // pressed twice: one print
    // A job appears in the list before it is finished, so both conditions are polled; on a timeout
    // the recorded messages explain the failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FLayer->Jobs().isEmpty() && FLayer->Jobs().last().Finished; },
                                calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    // Gives the second press time to produce a job of its own before the jobs are counted.
    QTest::qWait(150);
    EXPECT_EQ(FLayer->Jobs().size(), 1);
    const auto job = FLayer->Jobs().last();
    EXPECT_EQ(job.Request.Copies, 1);  // a demo prints one copy
    EXPECT_GT(QFileInfo(job.FilePath).size(), 0);
    // The text can be read back only where the PDF tool is installed. Without it the test rests on
    // the number of jobs, the copies and the size of the file.
    if (pdf_test::TPdfPrinter::HaveTool()) {
        // The made-up booking, as the receipt lays it out.
        const QString testo = pdf_test::TPdfPrinter::Text(job.FilePath);
        for (const QString& atteso : {u"Nome del cliente"_s, u"Posto DEMO"_s, u"Prodotto o servizio aggiuntivo #2"_s})
            EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    }
    // Other messages are allowed here; only one that begins with the print error fails the test.
    for (const QString& m : FDialogo->Messaggi) EXPECT_FALSE(m.startsWith(u"Errore di stampa"_s)) << m.toStdString();

    // Margins that do not fit: nothing printed, the reason shown.
    const auto prima = FLayer->Jobs().size();
    // 15 + 10 = 25 cm of side margins exceed the 21 cm width of an upright A4 sheet, so no width
    // is left to print in. The message names the right margin.
    d->View_PageMargins_OneCopy()->edtLeft->setText(u"15"_s);
    d->View_PageMargins_OneCopy()->edtRight->setText(u"10"_s);
    d->sbtnMargins_Toolbar_PrintClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"I parametri non consentono di stampare.\n\nIl valore \"Margine destro\""_s))
        << FDialogo->Messaggi.last().toStdString();
    EXPECT_EQ(FLayer->Jobs().size(), prima);
}

// Mode 3 alone offers "Controlla", which tells whether the printer can take the A6 copies.
TEST_F(ReceiptOptionsScreens, ModeThreeChecksThePrinterForA6) {
    TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists();
    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    Apri(f);
    ApriModo(f, M::src_DueCopie_A6portrait_In_A5landscape);
    TFrame_StampaRicevuta_Detail_CfgPages* d = f.View_Detail();
    EXPECT_EQ(d->txtTitolo->text(), u"Stampa due copie A6 (in foglio A5)"_s);
    ASSERT_TRUE(d->sbtn_CheckParameters->isVisibleTo(d));
    EXPECT_EQ(d->View_PageMargins_TwoCopies()->txtCopy1_PageSize->text(), u"A6"_s);
    // Outlasts the 250 ms after which the opening selects the first tab again, so the picture
    // shows the settled page.
    QTest::qWait(300);
    Grab(d, u"receipt_detail_mode3"_s);
    d->sbtn_CheckParametersClick();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    const QString& m = FDialogo->Messaggi[0];
    // Either verdict passes, as it depends on the printer's answer. What is fixed is that one
    // press gives exactly one message in one of the two wordings.
    EXPECT_TRUE(m == u"I parametri di stampa consentono di stampare in formato A6."_s ||
                m.startsWith(u"I parametri di stampa non consentono di stampare in formato A6.\n\n"_s))
        << m.toStdString();

    // The printer list over the pages: the chosen name is shown and kept for "Salva".
    d->sbtnPrinterDevice_SelectPrinterClick();
    // The list view may not exist until it is first opened, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->View_SelectPrinter() && d->View_SelectPrinter()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_Printer_SelectPrinter* p = d->View_SelectPrinter();
    ASSERT_EQ(p->sg->rowCount(), 2);
    p->sg->selectRow(1);
    Grab(d, u"receipt_detail_select_printer"_s);
    p->sbtnToolbarTop_SaveClick();
    EXPECT_FALSE(p->isVisible());
    // The chosen name is only on the page so far; the entry page shows it after "Salva", where row
    // 3 changes from the invitation to the printer's name.
    EXPECT_EQ(d->txtPrinterDevice->text(), u"Ufficio"_s);
    d->sbtnSalvaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.DetailVisibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(f.RigaDettaglio(3), u"Ufficio"_s);
    EXPECT_TRUE(f.RigaTesto(3).startsWith(u"Usato"_s));
}

// A write that fails says so, for the default mode chosen in the popup and for accepted pages.
TEST_F(ReceiptOptionsScreens, AFailedWriteIsReported) {
    TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists();
    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    Apri(f);
    const QString file = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    ASSERT_TRUE(QFile::remove(file));
    // A directory at the file's path makes opening it for writing fail whatever rights the user
    // has, which read-only permissions would not do for root. It is put there after Apri, because
    // the screen must first load a good file.
    ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file goes
    // The button opens the same popup as a click on row -1.
    f.lvButtonClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.PopupVisibile(); }, calvexa_test::kHangMs));
    f.TileClick(M::src_DueCopie_A6portrait_In_A5landscape);
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], u"Errore: Configurazione non salvata."_s);
    ApriModo(f, M::src_DueCopie_A5portrait_In_A4landscape);
    f.View_Detail()->sbtnSalvaClick();
    // The messages are not cleared in this test: the first came from the popup, so the failed save
    // of the pages has to bring the count to two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDialogo->Messaggi.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Messaggi[1], u"Errore: Configurazione non salvata."_s);
    EXPECT_EQ(f.RigaTesto(2), u"Usato"_s);  // kept in memory and shown
    ASSERT_TRUE(QDir(file).removeRecursively());
}

TEST_F(ReceiptOptionsScreens, PrinterListSelectsTheSavedNameOnly) {
    TFrame_Printer_SelectPrinter p(nullptr);
    p.resize(420, 400);
    p.show();
    bool ok = false;
    QString nome;
    int chiamate = 0;
    // The callback stays set across Prepare calls. It receives whether a choice was made and the
    // name; the counter tells a call that never came from one that repeated the earlier values.
    p.SetOnClose([&](bool a_ok, const QString& a_nome) {
        ++chiamate;
        ok = a_ok;
        nome = a_nome;
    });
    // Prepare fills the list and selects the row whose name equals the saved one, so saving right
    // away returns that name unchanged.
    p.Prepare(u"Ufficio"_s);
    ASSERT_EQ(p.sg->rowCount(), 2);
    EXPECT_EQ(p.sg->item(0, 0)->text(), u"PDF"_s);
    Grab(&p, u"receipt_select_printer"_s);
    p.sbtnToolbarTop_SaveClick();
    EXPECT_TRUE(ok);
    EXPECT_EQ(nome, u"Ufficio"_s);

    p.Prepare(u"ufficio"_s);  // case-sensitive: no row
    EXPECT_TRUE(p.sg->selectionModel()->selectedRows().isEmpty());
    // With no row selected "Salva" does nothing: the callback is not called and the count stays at
    // 1. Cancelling needs no selection and reports false.
    p.sbtnToolbarTop_SaveClick();
    EXPECT_EQ(chiamate, 1);
    p.sbtnToolbarTop_CancelClick();
    EXPECT_FALSE(ok);
    EXPECT_EQ(chiamate, 2);
    p.Clear();
    EXPECT_EQ(p.sg->rowCount(), 0);
    EXPECT_FALSE(p.sbtnToolbarTop_Save->isEnabled());
}

TEST_F(ReceiptOptionsScreens, TwoCopiesFrameAndPictureFrame) {
    TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie m(nullptr);
    int cambi = 0;
    m.FOnChanged = [&] { ++cambi; };
    // The mode sets the size shown for each copy and the width the divider is worked out from, so
    // it comes before any check.
    m.PreparaDaQuale(M::src_DueCopie_A6portrait_In_A5landscape);
    m.show();
    EXPECT_EQ(m.txtCopy1_Title->text(), u"Margini Copia 1"_s);
    EXPECT_EQ(m.txtCopy2_PageSize->text(), u"A6"_s);
    EXPECT_FALSE(m.edtCopy2_Top->isVisibleTo(&m));
    m.edtDivisore->clear();
    // The button refills the divider with half the sheet: A5 lying on its side is 21,0 cm wide,
    // which gives 10,50.
    m.SpeedButton1Click();
    EXPECT_EQ(m.edtDivisore->text(), u"10,50"_s);
    // One key is typed in each field. The counter runs since FOnChanged was set, so preparing the
    // frame, emptying the divider and pressing the button must add nothing to it.
    QTest::keyClicks(m.edtTop, u"1"_s);
    QTest::keyClicks(m.edtCopy2_Left, u"1"_s);
    EXPECT_EQ(cambi, 1);  // only copy 1 reports
    Grab(&m, u"receipt_two_copies_margins"_s);

    QTemporaryDir data;
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    // Qt's standard data folder follows XDG_DATA_HOME on Linux. Pointing it at the temporary
    // folder before the frame exists keeps the stored picture out of the user's own data.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TFrame_StampaRicevuta_Opzioni_Immagine im(nullptr);
    TCfgPrint_PageLayout l;
    l.FQuale = M::src_DueCopie_A5portrait_In_A4landscape;
    // This file is never created, so the frame opens on a path that leads nowhere and has to say
    // so instead of showing a picture.
    l.FImageBand.ImagePathAndFileName = data.filePath(u"manca.png"_s);
    im.PreparaDaModello(&l);
    im.resize(520, 420);
    im.show();
    EXPECT_EQ(im.txtErrore->text(), u"File non presente!"_s);
    EXPECT_EQ(im.edtAltezza->text(), u"0,00"_s);
    im.imgAnteprimaClick();  // height 0 becomes 5 even if the dialog is cancelled
    EXPECT_EQ(im.edtAltezza->text(), u"5,00"_s);
    // The dialog is open but the click has already returned, so it does not block; the test can
    // cancel it from here.
    ASSERT_NE(im.OpenDialog(), nullptr);
    im.OpenDialog()->reject();
    QImage img(200, 60, QImage::Format_ARGB32);
    img.fill(QColor(0xFF1E90FF));
    const QString sorgente = data.filePath(u"logo.png"_s);
    ASSERT_TRUE(img.save(sorgente));
    // Hands over the path as if it had been picked in the dialog. The frame then names its own
    // file, not logo.png: the picture is kept as a copy under a fixed name.
    im.FileScelto(sorgente);
    EXPECT_TRUE(im.ImmaginePresente());
    EXPECT_TRUE(im.NomeImmagine().endsWith(u"RicevutaFiscale_intestazione.png"_s));
    EXPECT_FALSE(im.txtErrore->isVisibleTo(&im));
    im.SetPageMargins(1, 1, 1, 1);
    Grab(&im, u"receipt_header_picture"_s);
    QString msg;
    // Save carries the frame's values into the layout: the copy's path and the height of 5 set by
    // the earlier click.
    ASSERT_TRUE(im.Save(&l, msg)) << msg.toStdString();
    EXPECT_EQ(l.FImageBand.ImagePathAndFileName, im.NomeImmagine());
    EXPECT_FLOAT_EQ(l.FImageBand.BandHeight_cm, 5);
    // Only the frame forgets the picture. The layout still holds the path from the last Save,
    // which is how the next check finds the file.
    im.sbtnImmagine_EliminaClick();
    EXPECT_TRUE(im.NomeImmagine().isEmpty());
    EXPECT_TRUE(QFile::exists(l.FImageBand.ImagePathAndFileName));  // the file stays on disk
    // An empty old value is treated as not set, so the variable is removed rather than left behind
    // empty.
    if (old.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", old);
}

}  // namespace ReceiptOptionsScreens_Test_detail
