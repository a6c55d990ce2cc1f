#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <thread>

#include "../Foundation/PathsTestFolder.h"
#include "AcquistiTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Printing/Stampa_Ricevuta/Stampa_RisolviTesto_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ReceiptPage_Test_detail {

using DateTimeCore::EncodeDateTime;

// The origin is the top left corner of the page and Y grows downwards, so Y1 is the lower edge of
// a word and Y1 - Y0 its height.
struct TWord {
    QString Text;
    double X0, Y0, X1, Y1;  // points
};

// Both tools are required even where a test uses only one of them. Tests that read a page skip
// themselves when this is false, while the resolver tests run regardless.
bool HaveTools() {
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() && !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty();
}

QString PdfText(const QString& a_pdf) {
    // The "-" sends the text to standard output, and -layout keeps the words of a line together as
    // they stand on the page, so a phrase like "Da pagare" can be searched as one string. If the
    // tool fails, the result is an empty text and the checks on it fail.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, a_pdf, u"-"_s});
    p.waitForFinished(calvexa_test::kHangMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every word with its box, page after page (a new page resets nothing: boxes are per page).
QList<QList<TWord>> PdfWords(const QString& a_pdf) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, a_pdf, u"-"_s});
    p.waitForFinished(calvexa_test::kHangMs);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<QList<TWord>> pages;
    static const QRegularExpression page(u"<page "_s);
    // The text is the fifth group, after the four coordinates in the order xMin, yMin, xMax, yMax.
    // Entities in it are not decoded, so searches should use plain words.
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    // The part before the first "<page " is the document's head and is dropped, which makes the
    // index in the result the page index.
    for (const QString& chunk : html.split(page).mid(1)) {
        QList<TWord> words;
        auto it = word.globalMatch(chunk);
        while (it.hasNext()) {
            const auto m = it.next();
            words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).toDouble()});
        }
        pages.append(words);
    }
    return pages;
}

// Compares whole words, so looking for Articolo1 does not also find Articolo10. The hits keep the
// order in which the tool listed them.
QList<TWord> Find(const QList<TWord>& a_words, const QString& a_text) {
    QList<TWord> r;
    for (const TWord& w : a_words)
        if (w.Text == a_text) r.append(w);
    return r;
}

// A PDF point is 1/72 inch and an inch is 2.54 cm: the middle of a landscape A4 sheet, 14.85 cm,
// lies at about 420.9 points.
double CmToPt(double a_cm) { return a_cm / 2.54 * 72; }

// Answers the printer dialog without a window. Ok is the user's answer and can be changed during a
// test; Volte counts the calls, refused ones included, and is atomic so that printing from several
// threads can count too.
class TDialogoFinto final : public IPrintDialog {
public:
    explicit TDialogoFinto(bool a_ok) : Ok(a_ok) {}
    bool Execute(TPrinter&) override {
        ++Volte;
        return Ok;
    }
    bool Ok;
    std::atomic<int> Volte{0};
};

// The row states its total itself through PrioritaPrezzoTotale, so the amount expected on the
// receipt is exactly a_totale. Passing another type gives rows that print differently, such as a
// package.
std::unique_ptr<TAcquisti_RowModel> RigaPrezzata(const QString& a_nome, int a_totale, TModelType a_tipo = TModelTypes::Risorsa) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->Nome = a_nome;
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = Currency(a_totale);
    return r;
}

// Booking a_code with one purchase of a_rows rows of 10 each, paid 5.
std::unique_ptr<TPrenotazione> Booking(const QString& a_code, int a_rows = 2) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = a_code;
    b->DataOraDiCreazione = EncodeDateTime(2026, 7, 1, 8, 0, 0, 0);
    b->OspiteNome = u"Rossi "_s + a_code;
    b->ClienteNellaPO()->IndirizzoR1 = u"Via del Mare 1"_s;
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = 1;
    a->DataDiCreazione = EncodeDateTime(2026, 7, 1, 10, 0, 0, 0);
    for (int i = 1; i <= a_rows; ++i) a->Add(RigaPrezzata(Format(u"Articolo%d"_s, {i}), 10));
    a->PagamentoInfo()->Pay_CashExact(Currency(5));
    b->POS_Acquisti()->Add(std::move(a));
    // The totals are set by hand and not computed from the rows, so they must follow a_rows: two
    // rows give 20 to pay, 5 paid and 15 remaining, the 15 that PaymentLines expects. Rows a test
    // adds later do not change them.
    b->TotaleDaPagare = Currency(10 * a_rows);
    b->TotalePagato = Currency(5);
    b->TotaleResiduo = Currency(10 * a_rows - 5);
    return b;
}

// The configuration's mode and its only layout are given the same value, because tests fetch the
// layout again with FindLayout under that mode. The dialog is off unless asked for.
std::unique_ptr<TStampaRicevutaCome_Cfg> Cfg(TStampaRicevutaComeEnum a_mode, bool a_dialog = false) {
    auto c = std::make_unique<TStampaRicevutaCome_Cfg>();
    c->SetPrintAs(a_mode);
    auto l = TCfgPrint_PageLayout_Factory::CreateDefault(a_mode);
    l->FShowPrintDialog = a_dialog;
    c->AddLayout(std::move(l));
    return c;
}

// The printer layer, the dialog and the fixed time are global, so TearDown resets all three even
// for tests that never touched the clock. FDir is declared before FLayer and is therefore
// destroyed after it, which keeps the folder in place as long as the fixture's layer may still use
// it.
class ReceiptPage : public ::testing::Test {
protected:
    void SetUp() override {
        FLayer = std::make_shared<TPrinterLayer_Pdf>(FDir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
        TPrinterLayer::Install(FLayer);
        TPrinterLayer::InstallDialog(FDialog);
    }
    void TearDown() override {
        TPrinterLayer::Install(nullptr);
        TPrinterLayer::InstallDialog(nullptr);
        TClock::SetFixedNow(0);
    }
    TTempDocumentsFolder FDocs;
    QTemporaryDir FDir;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
    std::shared_ptr<TDialogoFinto> FDialog = std::make_shared<TDialogoFinto>(true);
};

// ---- resolvers

TEST_F(ReceiptPage, FirstLineNumberedUnnumberedAndOnHold) {
    // The fixed time is what the numbered receipt shows as its date, while the unnumbered heading
    // shows the booking's own creation time converted to local time.
    TClock::SetFixedNow(EncodeDateTime(2026, 7, 2, 9, 15, 0, 0));
    auto b = Booking(u"AB12"_s);
    const auto cfg = Cfg(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    TRicevuta_ModelloDiStampa a4;
    a4.FPage.Size = TPrinterPageSizeEnum::pps_A4;
    TStampa_RisolviTesto r;
    // The third argument is the receipt number. Empty gives the heading that names the booking;
    // "15" gives "Ricevuta n. 15 del" with the current time.
    r.Prepara(b.get(), -1, QString(), cfg.get());
    const QString creato = UTCToLocalDateTimeText(b->DataOraDiCreazione);
    EXPECT_EQ(r.GetTextValue(&a4, u"%DOCUMENT_NUMBER_DATE%"_s, 0),
              TTraduci::Id(2822) + u"AB12"_s + TTraduci::Id(2824) + creato + u"."_s);
    // The expected headings are put together from the same text ids the resolver uses, so this
    // line makes sure that the first id really yields a text.
    EXPECT_EQ(TTraduci::Id(2822), u"Prenotazione "_s);
    // Prepara is not called again after the state changes: the resolver reads the booking at the
    // time of each question, so the booking has to stay alive as long as the resolver is used.
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    EXPECT_EQ(r.GetTextValue(&a4, u"%DOCUMENT_NUMBER_DATE%"_s, 0),
              TTraduci::Id(2822) + TTraduci::Id(2823) + u"AB12"_s + TTraduci::Id(2824) + creato + u"."_s);
    r.Prepara(b.get(), -1, u"15"_s, cfg.get());
    EXPECT_EQ(r.GetTextValue(&a4, u"%DOCUMENT_NUMBER_DATE%"_s, 0), u"Ricevuta n. 15 del "_s + DateTimeToStr(TClock::Now()));
    // The word before "n. 15" comes from the layout and may be empty; the heading must then start
    // with "n." and no leading space.
    cfg->FindLayout(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait)->FIntestazioneDelDocumento.clear();
    r.Prepara(b.get(), -1, u"15"_s, cfg.get());
    EXPECT_TRUE(r.GetTextValue(&a4, u"%DOCUMENT_NUMBER_DATE%"_s, 0).startsWith(u"n. 15 del "_s));
    b->OspiteNome.clear();
    EXPECT_EQ(r.GetTextValue(&a4, u"%CUSTOMER%"_s, 0), u"Nome non specificato.\nVia del Mare 1\n"_s);
    EXPECT_EQ(r.GetTextValue(&a4, u"testo libero"_s, 0), u"testo libero"_s);
    // The column titles are one line of fixed length, and the length depends on the page size: 148
    // characters on A4, 109 on A5 and 79 on A6.
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEMS_COLUMNS_NAME%"_s, 0).size(), 148);
    a4.FPage.Size = TPrinterPageSizeEnum::pps_A5;
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEMS_COLUMNS_NAME%"_s, 0).size(), 109);
    a4.FPage.Size = TPrinterPageSizeEnum::pps_A6;
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEMS_COLUMNS_NAME%"_s, 0).size(), 79);
}

TEST_F(ReceiptPage, RowsPricesAndA6Amounts) {
    // Starts with a purchase without rows and adds three kinds: a priced one, a package, and one
    // with no price at all.
    auto b = Booking(u"R1"_s, 0);
    TPOS_Acquisto* a = b->POS_Acquisti()->Find_ByNumeroProgressivo(1);
    a->Add(RigaPrezzata(u"Ombrellone"_s, 120));
    a->Add(RigaPrezzata(u"Famiglia"_s, 0, TModelTypes::Pacchetto));
    auto senzaPrezzo = std::make_unique<TAcquisti_RowModel>();
    senzaPrezzo->ModelType = TModelTypes::Risorsa;
    senzaPrezzo->Nome = u"Sdraio"_s;
    a->Add(std::move(senzaPrezzo));
    // The convention of 10 percent is what makes the combined A6 line start with "Conv -" further
    // down.
    a->ConvenzioneId = u"{C}"_s;
    a->ConvenzionePerc = Currency(10);
    TRicevuta_ModelloDiStampa a6;
    a6.FPage.Size = TPrinterPageSizeEnum::pps_A6;
    TRicevuta_ModelloDiStampa a4;
    a4.FPage.Size = TPrinterPageSizeEnum::pps_A4;
    TStampa_RisolviTesto r;
    // The resolver also works without a configuration. Row numbers in the questions below start at
    // 1, and 0 is used for placeholders that belong to no row.
    r.Prepara(b.get(), 0, QString(), nullptr);
    ASSERT_EQ(r.Get_POS_RowsCount(), 3);
    EXPECT_TRUE(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 1).endsWith(u"  Ombrellone"_s));
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM_PRICE%"_s, 1), Format(u"%m"_s, {Currency(120)}));
    EXPECT_TRUE(r.GetTextValue(&a4, u"%POS_ITEM_PRICE%"_s, 1).contains(QLocale().currencySymbol()));
    (void)r.GetTextValue(&a6, u"%POS_ITEM%"_s, 1);
    // On A6 the amount stands without the currency symbol, whereas A4 shows it in full currency
    // format. Each price in this test is asked after the item of the same row, and that order
    // should be kept when rows are added.
    EXPECT_EQ(r.GetTextValue(&a6, u"%POS_ITEM_PRICE%"_s, 1), u"120,00"_s);
    // A package is indented by four spaces and has no price of its own, even though the row was
    // built with a total of 0.
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 2), u"    Famiglia"_s);
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM_PRICE%"_s, 2), QString());
    (void)r.GetTextValue(&a4, u"%POS_ITEM%"_s, 3);
    // For a row without a price three answers are accepted: nothing, "Errore!" or a zero amount.
    // The point is that the resolver returns a text and does not throw.
    const QString errore = r.GetTextValue(&a4, u"%POS_ITEM_PRICE%"_s, 3);
    EXPECT_TRUE(errore.isEmpty() || errore == u"Errore!"_s || errore == Format(u"%m"_s, {Currency(0)})) << qPrintable(errore);
    // One past the last row gives an empty text, not an error.
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 4), QString());
    // The combined A6 lines keep the symbol.
    const QString totale = r.GetTextValue(&a6, u"%A6_SCONTO_E_TOTALE%"_s, 0);
    EXPECT_TRUE(totale.startsWith(u"Conv -"_s)) << qPrintable(totale);
    EXPECT_TRUE(totale.contains(u"   Totale: "_s));
    EXPECT_TRUE(totale.contains(QLocale().currencySymbol()));
    EXPECT_TRUE(r.GetTextValue(&a6, u"%A6_VERSATO_E_RESIDUO%"_s, 0).startsWith(u"Versato: "_s));
    // Without a purchase: no rows and empty values.
    TPrenotazione vuota;
    r.Prepara(&vuota, -1, QString(), nullptr);
    EXPECT_EQ(r.Get_POS_RowsCount(), 0);
    EXPECT_EQ(r.GetTextValue(&a4, u"%TOTALE_DOPO_LO_SCONTO_VALORE%"_s, 0), QString());
    // The label stays even when there is no amount to show next to it.
    EXPECT_EQ(r.GetTextValue(&a4, u"%TOTALE_DOPO_LO_SCONTO%"_s, 0), u"Totale"_s);
}

TEST_F(ReceiptPage, PaymentLines) {
    TClock::SetFixedNow(EncodeDateTime(2026, 7, 3, 12, 0, 0, 0));
    auto b = Booking(u"P1"_s);
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->PosizioneOrdinale = 1;
    p->Importo = Currency(50);
    p->DataOraOperazione = EncodeDateTime(2026, 7, 3, 11, 0, 0, 0);
    // Blank lines, also those made of spaces only, are dropped and at most two of the rest are
    // kept, each indented by two spaces. That is why "terza" is missing from the expected line.
    p->Descrizione = u"prima\n\n  \nseconda\nterza"_s;
    p->Sorgente_POSAcquisto_NumeroProgressivo = 1;
    b->GetPagamentiList()->Add(std::move(p));
    TRicevuta_ModelloDiStampa a4;
    a4.FPage.Size = TPrinterPageSizeEnum::pps_A4;
    TStampa_RicevutaDiPagamento_RisolviTesto r;
    r.Prepara_perRicevutaDiPagamento(b.get(), 1, QString(), nullptr);
    // The payment becomes four rows: title with the amount, date, description, and the purchase it
    // belongs to. Only the first one has a price.
    ASSERT_EQ(r.Get_POS_RowsCount(), 4);
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 1), u"Ricevuto pagamento num. 1"_s);
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM_PRICE%"_s, 1), Format(u"%m"_s, {Currency(50)}));
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 2), u"  in data "_s + DateTimeToStr(EncodeDateTime(2026, 7, 3, 11, 0, 0, 0)));
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM_PRICE%"_s, 2), QString());
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 3), u"  prima\n  seconda"_s);
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 4), u"  per acquisto num. 1"_s);
    // Changed after Prepara on purpose: the new description is used at once, and the 200
    // characters come out as a row of 160.
    b->GetPagamentiList()->FindBy_PosizioneOrdinale(1)->Descrizione = QString(200, u'x');
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 3).size(), 160);
    EXPECT_EQ(r.GetTextValue(&a4, u"%TOTALE_DOPO_LO_SCONTO%"_s, 0), u"Totale acquisti al "_s + DateToStr(TClock::Today()));
    // This is the booking's remaining total, 20 - 5 = 15, and the payment of 50 added above does
    // not alter it. Once Pagato is set, the amount gives way to a word.
    EXPECT_EQ(r.GetTextValue(&a4, u"%TOTALE_RIMANE_DA_PAGARE_VALORE%"_s, 0), Format(u"%m"_s, {Currency(15)}));
    b->Pagato = true;
    EXPECT_EQ(r.GetTextValue(&a4, u"%TOTALE_RIMANE_DA_PAGARE_VALORE%"_s, 0), u"Pagato."_s);
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEMS_COLUMNS_NAME%"_s, 0), u"Descrizione del pagamento"_s);
    EXPECT_EQ(r.GetTextValue(&a4, u"%A6_SCONTO_E_TOTALE%"_s, 0), QString());
    // A payment the booking does not have: no lines.
    r.Prepara_perRicevutaDiPagamento(b.get(), 9, QString(), nullptr);
    EXPECT_EQ(r.Get_POS_RowsCount(), 0);
    EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 1), QString());
}

// ---- printed

TEST_F(ReceiptPage, ModeOneAsksTwoCopiesOrOneInDemo) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    auto b = Booking(u"AB12"_s);
    // The order matters for the checks below: the first job is the real receipt and the second the
    // demo. A real one asks the printer for two copies of the page, a demo for one.
    for (bool demo : {false, true}) {
        const auto cfg = Cfg(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
        QString msg;
        ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(cfg.get(), b.get(), -1, false, demo, msg)) << qPrintable(msg);
        EXPECT_TRUE(msg.isEmpty()) << qPrintable(msg);
    }
    const auto jobs = FLayer->Jobs();
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].Request.Copies, 2);
    EXPECT_EQ(jobs[1].Request.Copies, 1);
    EXPECT_EQ(jobs[0].Request.PaperSize, TPrinterPageSize::pps_A4);
    EXPECT_EQ(jobs[0].Request.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_TRUE(jobs[0].Finished);
    const QString text = PdfText(jobs[0].FilePath);
    EXPECT_TRUE(text.contains(u"Prenotazione AB12 del"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Articolo2"_s));
    EXPECT_TRUE(text.contains(u"Da pagare"_s));
    // Cfg leaves the dialog off, so neither print may have opened it.
    EXPECT_EQ(FDialog->Volte.load(), 0);
}

TEST_F(ReceiptPage, ModeTwoPutsBothA5CopiesOnOneLandscapeSheet) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    auto b = Booking(u"CD34"_s);
    const auto cfg = Cfg(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape, true);
    QString msg;
    ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(cfg.get(), b.get(), -1, false, false, msg)) << qPrintable(msg);
    // The layout asks for the dialog, which must appear once for the sheet and not once for each
    // copy on it.
    EXPECT_EQ(FDialog->Volte.load(), 1);
    const auto jobs = FLayer->Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Request.Orientation, TPrinterOrientation::poLandscape);
    // Both copies are drawn side by side on the same page, so the printer is asked for a single
    // one; asking for two would give four receipts.
    EXPECT_EQ(jobs[0].Request.Copies, 1);
    const auto pages = PdfWords(jobs[0].FilePath);
    ASSERT_EQ(pages.size(), 1);
    // "Via" comes from the customer's address and stands once in each receipt, so its two boxes
    // show where the two copies lie.
    const auto codes = Find(pages[0], u"Via"_s);
    ASSERT_EQ(codes.size(), 2);
    const double divider = CmToPt(14.85);
    EXPECT_LT(codes[0].X1, divider);
    // The right-hand box is found by its larger X0. It must begin past the divider, and together
    // with the check above this proves that the copies do not overlap.
    EXPECT_GE(std::max(codes[0].X0, codes[1].X0), divider);
    // The second copy's margins: its left edge 1 cm right of the divider.
    EXPECT_NEAR(std::max(codes[0].X0, codes[1].X0), divider + CmToPt(1.0), CmToPt(0.5));
}

TEST_F(ReceiptPage, ModeThreeTurnsThePageWhenTheSheetDoesNotFit) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    auto b = Booking(u"EF56"_s);
    // The same booking is printed with automatic turning and with a fixed landscape orientation,
    // so the first job should be rotated and the second not.
    for (auto o : {TCfgPrint_PrinterOrientationEnum::cp_po_Automatico_RuotaASinistra, TCfgPrint_PrinterOrientationEnum::cp_po_Landscape}) {
        auto cfg = Cfg(TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape);
        cfg->FindLayout(TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape)->FPrinterOrientation = o;
        QString msg;
        ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(cfg.get(), b.get(), -1, false, false, msg)) << qPrintable(msg);
    }
    const auto jobs = FLayer->Jobs();
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].Request.PaperSize, TPrinterPageSize::pps_A5);
    // Turned: the words run up the page (taller than wide); not turned: across.
    const auto turned = Find(PdfWords(jobs[0].FilePath).value(0), u"EF56"_s);
    // value(0) gives an empty list when the PDF has no page, so the failure shows in the asserts
    // below and not as an access out of range.
    const auto flat = Find(PdfWords(jobs[1].FilePath).value(0), u"EF56"_s);
    ASSERT_FALSE(turned.isEmpty());
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_GT(turned[0].Y1 - turned[0].Y0, turned[0].X1 - turned[0].X0);
    EXPECT_LT(flat[0].Y1 - flat[0].Y0, flat[0].X1 - flat[0].X0);
}

TEST_F(ReceiptPage, ThePurchaseRowsThatDoNotFitAreToldAndTheTotalsStayAtTheBottom) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    // Forty rows are far more than an A5 copy can hold.
    auto b = Booking(u"GH78"_s, 40);
    const auto cfg = Cfg(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape);
    // Without the picture band the whole height between the margins is free for the text bands,
    // which the calculation below relies on.
    cfg->FindLayout(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape)->FImageBand.BandHeight_cm = 0;
    QString msg;
    ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(cfg.get(), b.get(), -1, false, false, msg)) << qPrintable(msg);
    // A5: 21 - 5 cm of margins = 16 cm; four header bands 0.8 + 2.0 + 0.8 + 0.8 and five totals of
    // 0.8 leave 7.6 cm: 9 rows of 0.8 cm, 31 left out.
    EXPECT_EQ(msg, u"Attenzione: 31 righe dell'acquisto non sono state stampate per mancanza di spazio nella pagina."_s);
    const auto pages = PdfWords(FLayer->Jobs().value(0).FilePath);
    // The rows left out do not open a second page; they are reported only through the message.
    ASSERT_EQ(pages.size(), 1);
    // Each printed row is found twice, once in each copy, and the first row that did not fit must
    // appear in neither.
    EXPECT_EQ(Find(pages[0], u"Articolo9"_s).size(), 2);
    EXPECT_TRUE(Find(pages[0], u"Articolo10"_s).isEmpty());
    const auto last = Find(pages[0], u"pagare"_s);
    ASSERT_EQ(last.size(), 2);
    // The bottom margin is 2.5 cm, so the last total should end near 18.5 cm from the top. The
    // tolerance of one band height allows for the space between the text and the edge of its band.
    const double bottom = CmToPt(21.0 - 2.5);
    EXPECT_NEAR(last[0].Y1, bottom, CmToPt(0.8));
}

TEST_F(ReceiptPage, TheDefaultLayoutNoticeComesWithATrueResultAndAMissingPrinterSaysSo) {
    auto b = Booking(u"IJ90"_s);
    // The configuration names a mode but has no layout for it, so printing falls back to a preset
    // and the message tells the user so. A message together with a true result is therefore a
    // notice and not a failure.
    TStampaRicevutaCome_Cfg cfg;
    cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    FDialog->Ok = true;
    QString msg;
    ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(&cfg, b.get(), -1, false, true, msg));
    EXPECT_TRUE(msg.startsWith(u"La ricevuta è stata stampata utilizzando delle impostazioni predefinite.\nPer impostare"_s));
    EXPECT_EQ(FDialog->Volte.load(), 1);  // the preset shows the dialog
    // The same variables go through one failure after another, so each call must replace the
    // message left by the one before.
    FDialog->Ok = false;
    EXPECT_FALSE(TStampaRicevuta::Instance().Stampa(&cfg, b.get(), -1, false, true, msg));
    EXPECT_EQ(msg, u"Non è possibile stampare la ricevuta perché è stata annullata la finestra di configurazione della stampante."_s);
    cfg.SetPrintAs(TStampaRicevutaComeEnum::src_NonStampare);
    EXPECT_FALSE(TStampaRicevuta::Instance().Stampa(&cfg, b.get(), -1, false, true, msg));
    // A mode that prints nothing returns false without a text, although msg still held the one
    // about the cancelled dialog. A caller has to accept an empty message as a possible answer.
    EXPECT_TRUE(msg.isEmpty());
    FLayer->SetPrinters({});
    cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    FDialog->Ok = true;
    EXPECT_FALSE(TStampaRicevuta::Instance().Stampa(&cfg, b.get(), -1, false, true, msg));
    EXPECT_EQ(msg, u"Non è possibile stampare la ricevuta perché non è stata trovata una stampante."_s);
    // Having no layer at all and having a layer without printers are told apart by their messages.
    TPrinterLayer::Install(nullptr);
    EXPECT_FALSE(TStampaRicevuta::Instance().Stampa(&cfg, b.get(), -1, false, true, msg));
    EXPECT_EQ(msg, u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s);
}

TEST_F(ReceiptPage, PaymentReceiptModes) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    auto b = Booking(u"KL12"_s);
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->PosizioneOrdinale = 1;
    p->Importo = Currency(5);
    p->DataOraOperazione = EncodeDateTime(2026, 7, 3, 11, 0, 0, 0);
    b->GetPagamentiList()->Add(std::move(p));
    b->Pagato = true;
    const auto cfg = Cfg(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    QString msg;
    // A mode number without an implementation is refused before printing: the job count of 2
    // further down includes only the two calls that succeed.
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(cfg.get(), b.get(), 1, 7, false, msg));
    EXPECT_EQ(msg, u"Stampa della ricevuta di pagamento: Modalità di stampa non implementata: 7"_s);
    ASSERT_TRUE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(
        cfg.get(), b.get(), 1, int32_t(TPrintPaymentReceipt_Mode::pprm_PrintNoNum_Totals), false, msg))
        << qPrintable(msg);
    ASSERT_TRUE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(
        cfg.get(), b.get(), 1, int32_t(TPrintPaymentReceipt_Mode::pprm_PrintNoNum), false, msg))
        << qPrintable(msg);
    const auto jobs = FLayer->Jobs();
    ASSERT_EQ(jobs.size(), 2);
    // Both PDFs come from the same booking and payment, so the missing "Rimane da pagare" is due
    // to the mode alone.
    const QString withTotals = PdfText(jobs[0].FilePath), without = PdfText(jobs[1].FilePath);
    EXPECT_TRUE(withTotals.contains(u"Ricevuto pagamento num. 1"_s));
    EXPECT_TRUE(withTotals.contains(u"Pagato."_s));
    EXPECT_TRUE(withTotals.contains(u"Prenotazione KL12 del"_s));
    EXPECT_FALSE(without.contains(u"Rimane da pagare"_s));
    cfg->SetPrintAs(TStampaRicevutaComeEnum::src_NonStampare);
    // The print format is missing here, and the message must speak of the payment receipt rather
    // than of the ordinary one.
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(cfg.get(), b.get(), 1, 2, false, msg));
    EXPECT_TRUE(msg.startsWith(u"Non è possibile stampare la ricevuta di pagamento perché non è impostato il formato di stampa."_s));
    // A page that cannot be begun is a failure, never a notice of success.
    cfg->SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    // The reported reason is a single space, which says nothing to the user. The result must still
    // be false and the message must not be empty.
    FLayer->SetOpenFailure(u" "_s);
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(cfg.get(), b.get(), 1, 2, false, msg));
    EXPECT_FALSE(msg.isEmpty());
}

TEST_F(ReceiptPage, TwoThreadsPrintingAtOnceGiveWholeUnmixedReceipts) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    constexpr int kRuns = 6;
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    // Each thread prints a booking of its own with a distinct code, while the receipt object and
    // the printer layer are shared. Text that leaks from one job into the other therefore shows up
    // as a foreign code.
    for (int i = 0; i < 2; ++i) bookings.push_back(Booking(i == 0 ? u"AAAA"_s : u"BBBB"_s, 6));
    std::atomic<int> failures{0};
    // Failures are counted here and checked after the joins, so the threads themselves make no
    // test assertions.
    auto work = [&](int a_which) {
        for (int n = 0; n < kRuns; ++n) {
            const auto cfg = Cfg(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape);
            QString msg;
            if (!TStampaRicevuta::Instance().Stampa(cfg.get(), bookings[size_t(a_which)].get(), -1, false, false, msg)) ++failures;
        }
    };
    std::thread t1(work, 0), t2(work, 1);
    t1.join();
    t2.join();
    EXPECT_EQ(failures.load(), 0);
    const auto jobs = FLayer->Jobs();
    ASSERT_EQ(jobs.size(), 2 * kRuns);
    for (const auto& j : jobs) {
        const QString t = PdfText(j.FilePath);
        const bool a = t.contains(u"AAAA"_s), bb = t.contains(u"BBBB"_s);
        // Exactly one of the two codes may be in a PDF: both would mean mixed receipts, none an
        // incomplete one.
        EXPECT_NE(a, bb) << qPrintable(j.FilePath);
        // Articolo6 is the last of the six rows and "Da pagare" stands among the totals, so
        // finding each twice shows that both copies were printed down to their end.
        EXPECT_EQ(t.count(u"Articolo6"_s), 2);
        EXPECT_EQ(t.count(u"Da pagare"_s), 2);
    }
}

TEST_F(ReceiptPage, RenderedReceiptPage) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    auto b = Booking(u"ZX99"_s, 5);
    const auto cfg = Cfg(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape);
    QString msg;
    ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(cfg.get(), b.get(), -1, false, false, msg)) << qPrintable(msg);
    // The print itself is always checked. The picture for viewing is made only when the variable
    // names a folder, and the test ends successfully without it.
    const QString out = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
    if (out.isEmpty()) return;
    QProcess p;
    p.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, FLayer->Jobs().value(0).FilePath, out + u"/ricevuta_a5"_s});
    EXPECT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
}

}  // namespace ReceiptPage_Test_detail

namespace ReceiptPage_Test_detail {

TEST_F(ReceiptPage, TheHeaderImageStaysInsideTheBandsPaddings) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing (Debian poppler-utils)";
    // Pure red appears nowhere else on the receipt, so the red pixels of the rendered page mark
    // the picture's place.
    QImage red(100, 50, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString png = FDir.filePath(u"logo.png"_s);
    ASSERT_TRUE(red.save(png));
    auto b = Booking(u"IM01"_s);
    auto cfg = Cfg(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    // A reference into the layout owned by cfg, so the changes below take effect in the
    // configuration that is printed.
    TCfgPrint_ImageBand& ib = cfg->FindLayout(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait)->FImageBand;
    ib.ImagePathAndFileName = png;
    ib.BandHeight_cm = 5;
    ib.MarginLeft_cm = ib.MarginRight_cm = ib.MarginTop_cm = ib.MarginBottom_cm = 1;
    QString msg;
    ASSERT_TRUE(TStampaRicevuta::Instance().Stampa(cfg.get(), b.get(), -1, false, true, msg)) << qPrintable(msg);
    QProcess p;
    const QString out = FDir.filePath(u"page"_s);
    // At 72 dots per inch one pixel is one PDF point, which lets the pixel positions be compared
    // with CmToPt directly.
    p.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"72"_s, u"-singlefile"_s, FLayer->Jobs().value(0).FilePath, out});
    ASSERT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    const QImage page(out + u".png"_s);
    ASSERT_FALSE(page.isNull());
    // The box starts inside out. If no red pixel is found, x1 and y1 stay at -1 and the checks at
    // the end fail.
    int x0 = page.width(), y0 = page.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The thresholds leave out the paler pixels where the picture's edge blends into the
            // white page.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    // Margins 1.5 cm left and right, 2.5 cm top; paddings 1 cm on every side of a 5 cm band.
    EXPECT_NEAR(x0, CmToPt(2.5), 2);
    EXPECT_NEAR(x1, CmToPt(18.5), 2);
    EXPECT_NEAR(y0, CmToPt(3.5), 2);
    EXPECT_NEAR(y1, CmToPt(6.5), 2);
}

}  // namespace ReceiptPage_Test_detail
