// Every printout of the program printed to PDF, with the system's language not Italian, and read
// back with poppler's tools: each word whole, inside the page and apart from every other word, no
// cell border running through a word, no word smaller than a person reads, the beach caption
// apart from the picture, the amounts as the screens show them and only Italian page texts.
// CALVEXA_TEST_LOOK_DIR keeps every PDF for a look.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "AcquistiTestSupport.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "App/Pagamenti/RiepilogoTotaliPerCliente_Grid_Controller_Unit.h"
#include "App/Pagamenti/StampaElenchiPagamenti_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "PdfTestSupport.h"
#include "Printing/Arrivi_Stampa_Elenco_Unit.h"
#include "Printing/CelleLibereOccupate_PrintList_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/DrawFourPageBitmap_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Printing/PrintList_DifferenzeRisorse_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintoutsOnPaper_Test_detail {

using namespace ElenchiDelGiorno_Fixture;
using pdf_test::TPage;
using pdf_test::TWord;

// A centimetre is 28.35 points, which makes the half centimetre below 14.17 points: on an A4 sheet
// about 595 points wide, a word has to lie between 14.17 and 581.
constexpr double kPt = 72 / 2.54;        // points in a centimetre
constexpr double kEdgePt = 0.5 * kPt;    // what a printer cannot reach from the paper's edge
// Controlla takes 0.15 off this limit, so a word measured at 7.9 points still passes and one at
// 7.8 fails.
constexpr double kReadablePt = 8;
// One point is 2.78 pixels at this resolution and one pixel is 0.36 points. BorderThrough and
// PictureBox both convert with this constant, so the pages have to be drawn with it too.
constexpr int kDpi = 200;                // the pictures the borders are looked for in
// Spiaggia() fills the whole picture with this colour and PictureBox looks for it on the drawn
// page, so nothing else on a beach sheet may come close to it.
constexpr QRgb kPictureColour = 0xFF1E90FF;

// The height of a word's box per point of its font: the font's ascent and descent.
double BoxPerPoint(const QStringList& a_fonts) {
    // The largest ratio among the fonts wins, which makes the sizes worked out from it the
    // smallest possible: a box 9.6 points high over a ratio of 1.2 counts as 8 points.
    double r = 0;
    for (const QString& f : a_fonts) {
        // Any name that does not start with DejaVuSans is measured as Liberation Sans, so a
        // further font in a PDF is judged by those metrics.
        QFont font(f.startsWith(u"DejaVuSans"_s) ? u"DejaVu Sans"_s : u"Liberation Sans"_s);
        font.setPixelSize(1000);
        const QFontMetricsF fm(font);
        r = std::max(r, (fm.ascent() + fm.descent()) / 1000);
    }
    // With no font names the ratio stays 0, and Controlla divides by it.
    return r > 0 ? r : 1.2;
}

// Where the words a_phrase is made of stand one after the other on one line, each the next word
// of that line after the one before; empty when they do not.
QList<TWord> Phrase(const TPage& a_page, const QString& a_phrase) {
    // Runs of blanks leave no empty parts, so a phrase written with single spaces also matches
    // words set further apart. An empty phrase has no parts and is not found.
    const QStringList parts = a_phrase.split(u' ', Qt::SkipEmptyParts);
    const QList<TWord>& w = a_page.Words;
    // Along the line: x on a line across, y on an upright one; the line: the other.
    const auto along = [](const TWord& a) { return a.Upright ? a.Box.top() : a.Box.left(); };
    const auto line = [](const TWord& a) { return a.Upright ? a.Box.left() : a.Box.top(); };
    for (const TWord& first : w) {
        if (parts.isEmpty() || first.Text != parts[0]) continue;
        QList<TWord> found{first};
        // The nearest word after the last one is picked first, whatever it says, and only then
        // compared. A foreign word between two parts therefore breaks the match instead of being
        // stepped over.
        for (int k = 1; k < parts.size(); ++k) {
            const TWord* next = nullptr;
            // Two words share a line when they run the same way and lie less than a point apart
            // across it. The strict comparison along the line leaves out the last word itself.
            for (const TWord& x : w)
                if (x.Upright == first.Upright && std::abs(line(x) - line(first)) < 1 && along(x) > along(found.last()) &&
                    (!next || along(x) < along(*next)))
                    next = &x;
            // A mismatch ends only this attempt; the outer loop goes on to the next word equal to
            // the first part, which may occur several times on a page.
            if (!next || next->Text != parts[k]) break;
            found.append(*next);
        }
        if (found.size() == parts.size()) return found;
    }
    return {};
}

bool Ink(const QImage& a_img, int x, int y) {
    // Positions beyond the picture count as blank, so BorderThrough may probe a few pixels past a
    // word at the paper's edge.
    if (x < 0 || y < 0 || x >= a_img.width() || y >= a_img.height()) return false;
    // Four bytes are read for each pixel, so the image has to be in a 32-bit format.
    const QRgb c = reinterpret_cast<const QRgb*>(a_img.constScanLine(y))[x];
    // The darkest channel decides, so coloured lines are ink as well: pure yellow has blue at 0,
    // while a pale grey of 240 passes for paper.
    return std::min({qRed(c), qGreen(c), qBlue(c)}) < 235;
}

bool InAWord(const TPage& a_page, double a_xPt, double a_yPt) {
    // Half a point is added around each box, so a spot just off the letters still belongs to the
    // word.
    for (const TWord& w : a_page.Words)
        if (w.Box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(a_xPt, a_yPt)) return true;
    return false;
}

// A thin upright line of a cell's frame running through the word: ink from above its box to
// below it at one column, blank beside it above and below.
QString BorderThrough(const TPage& a_page, const TWord& a_word, const QImage& a_img) {
    const double px = kDpi / 72.0;
    // Reaching 3 pixels past the box at both ends keeps a letter's own stem from passing for a
    // line. A box from 100 to 110 points is probed from row 274 to row 309.
    const int top = int(std::floor(a_word.Box.top() * px)) - 3, bottom = int(std::ceil(a_word.Box.bottom() * px)) + 3;
    // Letters of a word directly above or below could supply the ink at the ends of the probe, so
    // in that case the word is left without a verdict.
    if (InAWord(a_page, a_word.Box.center().x(), top / px) || InAWord(a_page, a_word.Box.center().x(), bottom / px)) return QString();
    // Two pixels are left out at either side, so a frame that only touches the edge of the box is
    // not reported.
    for (int x = int(a_word.Box.left() * px) + 2; x <= int(a_word.Box.right() * px) - 2; ++x) {
        bool line = true;
        for (int y = top; y <= bottom && line; ++y) line = Ink(a_img, x, y);
        if (!line) continue;
        // Ink 3 pixels to the left or right at either end points to a filled area or a line
        // across, not to a thin upright one.
        if (Ink(a_img, x - 3, top) || Ink(a_img, x + 3, top) || Ink(a_img, x - 3, bottom) || Ink(a_img, x + 3, bottom)) continue;
        return Format(u"a border through \"%s\" at %.1f pt"_s, {a_word.Text, x / px});
    }
    return QString();
}

// The picture's box on a page, in points; empty when the page shows none of it.
QRectF PictureBox(const QImage& a_img) {
    // The limits start inside out, so the first matching pixel sets all four of them; r still at
    // -1 after the loops means that none matched.
    int l = a_img.width(), t = a_img.height(), r = -1, b = -1;
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x) {
            const QRgb c = reinterpret_cast<const QRgb*>(a_img.constScanLine(y))[x];
            // The differences of the three channels are added up and a sum of 24 is still
            // accepted, so slight shifts of colour in the drawing do not shrink the box.
            if (std::abs(qRed(c) - qRed(kPictureColour)) + std::abs(qGreen(c) - qGreen(kPictureColour)) +
                    std::abs(qBlue(c) - qBlue(kPictureColour)) > 24)
                continue;
            l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    if (r < 0) return QRectF();
    const double pt = 72.0 / kDpi;
    // r and b are the numbers of the last pixels, and the 1 added reaches their far edge: pixels 0
    // to 199 make 200 * 0.36 = 72 points.
    return QRectF(QPointF(l * pt, t * pt), QPointF((r + 1) * pt, (b + 1) * pt));
}

// One printout: how to print it and what its PDF has to show. The table in the test fills the
// fields by position, so a new one belongs at the end with a default, or the existing rows would
// change their meaning.
struct TCaso {
    QString Nome;
    // Returns whether the print succeeded and leaves the message in its argument when it did not.
    // The test relies on exactly one job for each call.
    std::function<bool(QString&)> Stampa;
    QStringList Frasi;      // on some page, whole and on one line
    bool Bordi = true;      // its cells are framed
    bool Spiaggia = false;  // a picture with a caption on every sheet
    // At 0 the number of sheets is not checked.
    int Fogli = 0;          // the sheets it prints, when known
    QStringList Assenti = {};  // words it must not print
};

// Sends the prints to a PDF layer in a temporary directory, and holds the sample data and the
// checks the cases share. The installed layer, the language and the beach picture outlive a single
// test, so TearDown undoes each of them.
class PrintoutsOnPaper : public ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // Whatever formats through the default locale then gives the same text on every machine.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The language the start-up takes on a system that is not Italian.
        FLingua = TTraduci::LinguaId();
        (void)TTraduci::CambiaLingua(TMain_AvvioUtilita::DeterminaLinguaId(-1, u"en_US"_s));
        FLayer = std::make_shared<TPrinterLayer_Pdf>(FDir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
        TPrinterLayer::Install(FLayer);
        // Plain pointers to bookings that FList owns, valid only while it keeps them.
        for (const auto& b : FList.List()) FTutte << b.get();
        TPrenotazione* anna = FList.List()[0].get();
        // This booking is paid in full, 1234 of 1234, while the next one leaves 560 - 100 = 460,
        // the 460,00 € looked for in the payments summary.
        anna->TotaleDaPagare = Currency(1234);
        anna->TotalePagato = Currency(1234);
        TPrenotazione* luca = FList.List()[1].get();
        luca->TotaleDaPagare = Currency(560);
        luca->TotalePagato = Currency(100);
        luca->TotaleResiduo = Currency(460);
    }
    void TearDown() override {
        // The layer is taken out before the fixture's members go, so a later test cannot print
        // into a directory that has been removed.
        TPrinterLayer::Install(nullptr);
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        (void)TTraduci::CambiaLingua(FLingua);
        ElenchiTest::TearDown();
    }
    QString Ultimo() const { return FLayer->Jobs().isEmpty() ? QString() : FLayer->Jobs().last().FilePath; }

    // Every check on the PDF of one printout; the failures, one a line.
    QStringList Controlla(const TCaso& c, const QString& a_pdf) {
        // Failures are collected instead of stopping at the first, so one run shows everything
        // wrong with a printout.
        QStringList errori;
        const QList<TPage> pages = pdf_test::Pages(a_pdf);
        // Without pages there is nothing for the other checks to read, so this failure is returned
        // alone.
        if (pages.isEmpty()) return {u"no page"_s};
        if (c.Fogli > 0 && pages.size() != c.Fogli) errori << Format(u"%d sheets instead of %d"_s, {int(pages.size()), c.Fogli});
        const double perPoint = BoxPerPoint(pdf_test::Fonts(a_pdf));
        QTemporaryDir png;
        // Only the border and picture checks need drawn pages; a case with neither saves the
        // rendering.
        const QList<QImage> pictures = c.Bordi || c.Spiaggia ? pdf_test::Render(a_pdf, kDpi, png.path(), c.Spiaggia) : QList<QImage>();
        if ((c.Bordi || c.Spiaggia) && pictures.size() != pages.size()) errori << u"the pages could not be drawn"_s;
        for (const QString& f : c.Frasi) {
            bool found = false;
            // One page has to hold the whole phrase: parts divided between two sheets do not
            // count.
            for (const TPage& p : pages) found = found || !Phrase(p, f).isEmpty();
            if (!found) errori << u"missing, or not whole on one line: \""_s + f + u'"';
        }
        for (int n = 0; n < pages.size(); ++n) {
            const TPage& p = pages[n];
            const QString sul = Format(u" on page %d"_s, {n + 1});
            const QRectF inside = QRectF(QPointF(0, 0), p.Size).adjusted(kEdgePt, kEdgePt, -kEdgePt, -kEdgePt);
            for (int i = 0; i < p.Words.size(); ++i) {
                const TWord& w = p.Words[i];
                if (!inside.contains(w.Box)) errori << u"outside the printable area: \""_s + w.Text + u'"' + sul;
                const double size = w.FontBoxHeight() / perPoint;
                if (size < kReadablePt - 0.15) errori << Format(u"\"%s\" at %.1f points%s"_s, {w.Text, size, sul});
                // Whole words are compared, capitals included, so Italian words that merely
                // contain these letters are not reported.
                for (const QString& english : {u"Page"_s, u"of"_s, u"Printed"_s, u"Generated"_s})
                    if (w.Text == english) errori << u"English: \""_s + w.Text + u'"' + sul;
                if (c.Assenti.contains(w.Text)) errori << u"printed: \""_s + w.Text + u'"' + sul;
                // Starting after i looks at each pair once and does not compare a word with
                // itself.
                for (int k = i + 1; k < p.Words.size(); ++k) {
                    // The overlap has to exceed half a point in both directions, so neighbours
                    // whose boxes merely touch are accepted.
                    const QRectF both = w.Box.intersected(p.Words[k].Box);
                    if (both.width() > 0.5 && both.height() > 0.5)
                        errori << u"\""_s + w.Text + u"\" over \""_s + p.Words[k].Text + u'"' + sul;
                }
                // The comparison with the number of pictures guards the index when fewer came back
                // than there are pages, a shortage already reported above.
                if (c.Bordi && n < pictures.size())
                    if (const QString b = BorderThrough(p, w, pictures[n]); !b.isEmpty()) errori << b + sul;
            }
            if (c.Spiaggia && n < pictures.size()) {
                const QRectF picture = PictureBox(pictures[n]);
                if (picture.isEmpty()) errori << u"no picture"_s + sul;
                // The search covers this page alone, because each sheet of a divided picture needs
                // its own caption.
                if (Phrase(p, u"Calvexa | Generato in data"_s).isEmpty()) errori << u"no caption"_s + sul;
                // An empty picture box intersects nothing, so a sheet without its picture adds no
                // further failure for each word here.
                for (const TWord& w : p.Words)
                    if (w.Box.intersects(picture)) errori << u"\""_s + w.Text + u"\" over the picture"_s + sul;
            }
        }
        return errori;
    }

    // The guests of the day in the arrivals list, and their totals.
    void Situazione(TSituazioneArriviEPartenze& s, TRiepilogoTotaliPerCliente_List& t) {
        // The list and the totals are built from the same bookings and the same day, 10 July,
        // because the arrivals printout takes both together.
        s.Prepara(D(7, 10), 0, QString(), true, true, false, FTutte);
        TRiepilogoTotaliPerCliente_Filter f;
        f.SetObservedDateStart(D(7, 10));
        f.SetObservedDateEnd(0);
        f.SetObservedDayForSlots(D(7, 10));
        t.CreaRiepilogoPrenotazione(FTutte, nullptr, &f, nullptr);
    }
    void Azienda() {
        auto model = std::make_unique<TAziendeSoggetto>();
        std::unique_ptr<TModel_Base> m = model->Aziende()->CreateModel();
        // az points into the object m owns, so its values are filled in before m is moved into the
        // list.
        auto* az = static_cast<TAzienda*>(m.get());
        az->IdentificazionePubblica()->SetNomeBreve(u"Bagno Calvexa"_s);
        az->IdentificazionePubblica()->SetMotto(u"Il mare a due passi"_s);
        (void)az->Recapiti()->SetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono, u"0541 123456"_s);
        (void)az->Recapiti()->SetValue_PerTipo(TRecapitoTipo_Enum::rtEMail, u"info@bagno.it"_s);
        (void)model->Aziende()->Add(std::move(m));
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper. The
        // motto written here is what the booking summary case looks for.
        ASSERT_TRUE(TModello_AziendaSoggetto_Repository::WriteAll(model.get()));
    }
    TPrenotazione* ConAcquisto() {
        // The first booking is changed in place and stays owned by FList. Each call adds another
        // purchase and another payment, so the test calls this once and shares the result.
        TPrenotazione* b = FList.List()[0].get();
        b->DataOraDiCreazione = DT(7, 1, 8, 0);
        auto a = std::make_unique<TPOS_Acquisto>();
        a->NumeroProgressivo = 1;
        a->DataDiCreazione = DT(7, 9, 10, 0);
        // The second row, with its long name and five-figure amount, is the one that strains the
        // widths of the columns.
        for (const auto& [nome, prezzo] : {std::pair{u"Lettino"_s, 30}, std::pair{u"Ombrellone in prima fila con due lettini"_s, 12345}}) {
            auto r = std::make_unique<TAcquisti_RowModel>();
            r->ModelType = TModelTypes::Risorsa;
            r->Nome = nome;
            r->Qta = 2;
            // The total of the row is given directly: with a quantity of 2 the receipts are still
            // expected to show 12345 and not 24690.
            r->PrioritaPrezzoTotale = true;
            r->PrezzoTotale = Currency(prezzo);
            a->Add(std::move(r));
        }
        b->POS_Acquisti()->Add(std::move(a));
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        p->PosizioneOrdinale = 1;
        p->Importo = Currency(500);
        p->DataOraOperazione = DT(7, 9, 11, 0);
        b->GetPagamentiList()->Add(std::move(p));
        return b;
    }
    static bool Ricevuta(TStampaRicevutaComeEnum a_come, const TPrenotazione* a_po, QString& e) {
        TStampaRicevutaCome_Cfg cfg;
        cfg.SetPrintAs(a_come);
        auto l = TCfgPrint_PageLayout_Factory::CreateDefault(a_come);
        // Nobody is there to answer a dialog. The flag is set before the move below, which leaves
        // l empty.
        l->FShowPrintDialog = false;
        cfg.AddLayout(std::move(l));
        return TStampaRicevuta::Instance().Stampa(&cfg, a_po, -1, false, true, e);
    }
    bool Spiaggia(int a_w, int a_h, int a_pagesH, int a_pagesV, TPrintBitmap_Option_TopLeftPosition a_posto, QString& e) {
        auto img = std::make_unique<QImage>(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
        img->fill(QColor::fromRgba(kPictureColour));
        // The picture is handed over here and freed in TearDown.
        TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::move(img));
        TPrintBitmap_Settings s;
        // The defaults come first, or they would overwrite the page counts and the position chosen
        // by the case.
        s.SetDefaults();
        s.PagesH = a_pagesH;
        s.PagesV = a_pagesV;
        s.TopLeftPosition = a_posto;
        return StampaSpiaggiaComeImmagine(FDir.filePath(u"spiaggia.png"_s), &s, e);
    }
    bool Griglia(TGrigliaArredi_Stampa_PrinterOrientationEnum a_orientation, QString& e) {
        // Six rows of 30 columns are too wide for one sheet: the cases expect 3 sheets across in
        // landscape and 5 in portrait, one sheet high in both.
        TGrigliaArredi_Model_List g(u"Lido Griglia  |  mercoledì 10 luglio 2024"_s, D(7, 10), u"{L}"_s, u"Lido"_s, 6, 30);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 30; ++c) {
                // The codes run on from row to row: row 0, column 0 is A1 and row 5, column 29 is
                // 5 * 30 + 29 + 1, A180.
                const QString codice = Format(u"A%d"_s, {r * 30 + c + 1});
                // Ten slots of each row are taken, shifted by one column from row to row, which
                // makes 60 taken and 120 free. Both kinds of cell thus stand side by side and one
                // above the other.
                if ((r + c) % 3) g.AddFreeSlot(r, c, codice);
                else g.AddOccupaidSlot(r, c, codice, u"1 Ombrellone, 2 Lettini"_s, u"Rossi Anna"_s, u"14/07/2024"_s);
            }
        TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
        cfg.FShowPrintDialog = false;
        cfg.FOrientation = a_orientation;
        TPrinter printer(FLayer);
        return TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, &g, e);
    }

    // The language in force before SetUp, put back by TearDown.
    int FLingua = 0;
    QList<TPrenotazione*> FTutte;
    // Declared before FLayer and so destroyed after it: the PDFs stay on disk until the fixture
    // has let go of the layer.
    QTemporaryDir FDir;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
};

TEST_F(PrintoutsOnPaper, EveryPrintoutKeepsItsWordsWholeInsideItsCellsAndThePageReadableAndInItalian) {
    if (!pdf_test::HaveTools()) GTEST_SKIP() << "pdftotext, pdftoppm or pdffonts missing (Debian poppler-utils)";
    TSituazioneArriviEPartenze situazione;
    TRiepilogoTotaliPerCliente_List totali;
    Situazione(situazione, totali);
    // The rows are plain pointers, so totali has to stay alive until the payments summary is
    // printed.
    QList<const TRiepilogoTotaliPerCliente_Item*> righe;
    for (const TRiepilogoTotaliPerCliente_Item* i : totali.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true))
        righe << i;

    TGrid_Resources_Differences_ViewModelList differenze;
    for (int i = 1; i <= 12; ++i) {
        auto r = std::make_unique<TGrid_Resources_Differences_ViewModelItem>();
        r->SpotDisplayText = Format(u"V%d @1 Ombrellone"_s, {i});
        // The remainders 1, 2 and 0 repeat over the twelve rows, so each of the three states is
        // printed four times.
        r->Today_Changed_Booking = TGrid_Resources_Differences_BoolUnknown(i % 3);
        // Row 5 has a text far longer than the others. It may be wrapped, but the case wants "1
        // Cassaforte" unbroken on one line.
        r->Today_ResourcesText = i == 5 ? u"2 Ombrelloni, 4 Lettini, 2 Sdraio, 1 Regista, 1 Tavolino, 1 Cassaforte"_s
                                        : u"1 Ombrellone, 2 Lettini, 1 Sdraio"_s;
        r->Today_ResourcesDiffText = i % 2 ? u"+1 Sdraio, -1 Lettino"_s : QString();
        differenze.FItems.push_back(std::move(r));
    }

    // The vector has its full size from the start, because pointers to its elements are kept and
    // growing it would leave them dangling.
    std::vector<TTabellaCelleLibereOccupate_Model_Item> posti(12);
    QList<const TTabellaCelleLibereOccupate_Model_Item*> postiRighe;
    for (int i = 0; i < 12; ++i) {
        posti[i].CellaCodice = Format(u"A%d"_s, {i + 1});
        // The row comes from a whole division by 5: i = 0 gives "Fila 1, Posto 1" and i = 9 gives
        // 9 / 5 + 1 = 2, hence "Fila 2, Posto 10", both looked for below.
        posti[i].CellaRigaColonna = Format(u"Fila %d, Posto %d"_s, {i / 5 + 1, i + 1});
        posti[i].CellaTipo = 11;
        // Odd entries are free and even ones taken; the number of bookings and the guest's name
        // follow the same rule, so a row does not contradict itself.
        posti[i].IsFree = i % 2;
        posti[i].OccupataDa_NumeroDiPO = i % 2 ? 0 : 1;
        posti[i].OccupataDa_Ospite = i % 2 ? QString() : u"Bianchi Anna Maria"_s;
        postiRighe << &posti[i];
    }

    std::vector<TContoMovimento> movimenti(6);
    QList<const TContoMovimento*> movimentiRighe;
    for (int i = 0; i < 6; ++i) {
        movimenti[i].BookingCode = Format(u"B-00%d"_s, {i + 1});
        movimenti[i].BookingGuestName = u"Bianchi Anna Maria"_s;
        movimenti[i].OperationDateTime = DT(7, 10, 9, 30);
        // Purchases and payments alternate, and each movement sets only the amount that fits its
        // kind.
        movimenti[i].Causale = i % 2 ? u"Pagamento"_s : u"Acquisto"_s;
        if (i % 2) movimenti[i].ValorePagamenti = Currency(120);
        else movimenti[i].ValoreAcquisti = Currency(1234);
        movimentiRighe << &movimenti[i];
    }
    const QString soldi = TRiepilogoTotaliPerCliente_Testi::MoneyText(Currency(1234));  // as the screen shows it
    Azienda();
    const TPrenotazione* acquisto = ConAcquisto();
    using P = TPrintBitmap_Option_TopLeftPosition;

    // The values after the phrases are Bordi, Spiaggia and Fogli; a row that omits them is checked
    // for borders and not for its number of sheets. The functions capture the data above by
    // reference, so those variables have to outlive the loop below.
    const TCaso casi[] = {
        {u"arrivals list"_s,
         [&](QString& e) {
             TArrivi_Stampa_Elenco_Fmx p;
             return p.Print_UseCfg(u"Arrivi"_s, u"Arrivi e partenze"_s, &situazione, &totali, TVista_Enum::vq_NoFilter,
                                   TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName, true, &e);
         },
         {u"Stato"_s, u"Tipo giorno"_s, u"Giorno 2 di 6"_s, u"pren"_s, u"Rossi & <Figli> \"B&B\""_s, u"Pagina 1 di 1"_s}},
        {u"day situation"_s, [&](QString& e) { return TPrintList_DifferenzeRisorse().Print(u" Allestimenti  |  10/07/2024 "_s, &differenze, &e); },
         {u"Cambia"_s, u"V12 @1 Ombrellone"_s, u"1 Ombrellone, 2 Lettini, 1 Sdraio"_s, u"1 Cassaforte"_s}},
        {u"spots table"_s, [&](QString& e) { return TCelleLibereOccupate_PrintList().Print(u"Posti liberi"_s, postiRighe, &e); },
         {u"Fila 1, Posto 1"_s, u"Fila 2, Posto 10"_s, u"Ombrellone"_s, u"Bianchi Anna Maria"_s}},
        {u"payments summary"_s,
         [&](QString& e) { return TRiepilogoTotaliPerCliente_Stampa_Elenco_Fmx::Print(righe, u"Calvexa - Riepilogo totali per cliente"_s, e); },
         {u"Calvexa - Riepilogo totali per cliente"_s, u"Ombre 1 @1,"_s, u"Residuo"_s, soldi, u"460,00 €"_s, u"Pagina 1 di 1 | Stampato il"_s,
          u"0"_s},  // a zero amount prints 0
         true},
        {u"payments list"_s, [&](QString& e) { return TPrintList_Payments_Fmx::Print_UseCfg(movimentiRighe, e); },
         {u"Elenco pagamenti"_s, u"Bianchi Anna Maria"_s, soldi, u"Pagina 1 di 1 | Stampato il"_s, u"0"_s}, false},
        {u"booking summary"_s,
         [&](QString& e) { return TPrenotazione_HtmlRiepilogo::StampaSullaStampante(TPrenotazione_HtmlRiepilogo::Html(acquisto), e); },
         {u"Il mare a due passi"_s, u"Sorgente"_s, u"Quantità"_s, u"Pacchetto"_s, u"Data iniziale"_s, u"Prezzo unitario"_s, u"09/07/2024"_s}}, 
        {u"booking receipt on A4"_s, [&](QString& e) { return Ricevuta(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait, acquisto, e); },
         {u"Q.tà Attrezzature/Servizi Prezzo €"_s, Format(u"%m"_s, {Currency(12345)}), u"Da pagare"_s}},
        {u"two receipts on one A4 sheet"_s,
         [&](QString& e) { return Ricevuta(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape, acquisto, e); },
         {u"Q.tà Attrezzature/Servizi Prezzo €"_s, Format(u"%m"_s, {Currency(12345)})}},
        {u"payment receipt on A4"_s,
         [&](QString& e) {
             // Payment receipts go through a class of their own, so this case builds its
             // configuration here instead of calling Ricevuta().
             TStampaRicevutaCome_Cfg cfg;
             cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
             cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait));
             return TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(
                 &cfg, acquisto, 1, int32_t(TPrintPaymentReceipt_Mode::pprm_PrintNoNum_Totals), true, e);
         },
         {u"Descrizione del pagamento"_s}},
        {u"furnishings grid"_s, [&](QString& e) { return Griglia(TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape, e); },
         {u"Pagina x: 1 di 3, y: 1 di 1"_s, u"Lido Griglia | mercoledì 10 luglio 2024"_s, u"Rossi Anna"_s, u"14/07/2024"_s}},
        {u"furnishings grid, portrait"_s, [&](QString& e) { return Griglia(TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait, e); },
         {u"Pagina x: 1 di 5, y: 1 di 1"_s, u"Lido Griglia | mercoledì 10 luglio 2024"_s}},
        {u"beach picture on one sheet"_s, [&](QString& e) { return Spiaggia(1400, 1000, 1, 1, P::pbotlp_Zero, e); }, {u"Pagina 1 |"_s}, false, true, 1},
        {u"tall beach picture on one sheet"_s, [&](QString& e) { return Spiaggia(800, 1400, 1, 1, P::pbotlp_Zero, e); }, {}, false, true, 1},
        {u"beach picture on two sheets"_s,
         [&](QString& e) { return Spiaggia(1400, 1000, 2, 1, P::pbotlp_EvitaSpaziBianchiTraPagineContigue, e); },
         {u"Pagina 2 di 2"_s}, false, true, 2},
        {u"tall beach picture on two sheets"_s,
         [&](QString& e) { return Spiaggia(700, 1400, 1, 2, P::pbotlp_EvitaSpaziBianchiTraPagineContigue, e); }, {}, false, true, 2},
        {u"beach picture on four sheets"_s,
         [&](QString& e) { return Spiaggia(1400, 1000, 2, 2, P::pbotlp_EvitaSpaziBianchiTraPagineContigue, e); },
         {u"Pagina 4 di 4"_s}, false, true, 4},
        {u"tall beach picture on four sheets"_s,
         [&](QString& e) { return Spiaggia(700, 1400, 2, 2, P::pbotlp_EvitaSpaziBianchiTraPagineContigue, e); }, {}, false, true, 4},
        {u"beach picture on four sheets at their corners"_s, [&](QString& e) { return Spiaggia(1000, 1400, 2, 2, P::pbotlp_Zero, e); }, {},
         false, true, 4},
    };
    const QString look = qEnvironmentVariable("CALVEXA_TEST_LOOK_DIR");
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome.toStdString());
        // Counting the jobs proves that this case produced a PDF of its own; otherwise Ultimo()
        // could hand the previous printout to the checks.
        const int prima = int(FLayer->Jobs().size());
        QString errore;
        // A print that fails ends the test here, whereas faults found in a finished PDF are only
        // recorded and the next cases still run.
        ASSERT_TRUE(c.Stampa(errore)) << errore.toStdString();
        ASSERT_EQ(int(FLayer->Jobs().size()), prima + 1);
        if (!look.isEmpty()) {
            // QFile::copy does not replace an existing file, so the one left by an earlier run is
            // removed first.
            QFile::remove(look + u'/' + c.Nome + u".pdf"_s);
            QFile::copy(Ultimo(), look + u'/' + c.Nome + u".pdf"_s);
        }
        const QStringList errori = Controlla(c, Ultimo());
        EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    }
}

}  // namespace PrintoutsOnPaper_Test_detail
