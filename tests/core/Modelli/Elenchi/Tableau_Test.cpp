// The bookings tableau of a beach: rows for the spots that take bookings, days taken by group,
// the page's runs, months and repeated heads, and the links its cells lead to.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../TopologiaTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Tableau_Test_detail {
namespace {

using topologia_test::Cella;
using topologia_test::Settore;

// The group number of a day on which the spot is free; bookings are numbered from 1.
constexpr int32_t kFree = TCellaData::kGruppoLibero;

TDateTime July(int a_day) { return EncodeDate(2024, 7, a_day); }

// Spots in one sector, left to right on physical row a_row (with a code, so labels are "code @row").
std::unique_ptr<TSpiaggia> Beach(const QList<std::pair<QString, TIconeArea_Insieme_Enum>>& a_spots, int a_version = 2,
                                 const QList<int>& a_rows = {}) {
    // The editor version matters to the page, which uses it to decide where the table head is
    // repeated.
    auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
    beach->VersioneEditor = a_version;
    auto sector = Settore(u"{SEC}"_s, u"A"_s);
    int col = 1;
    for (const auto& [id, kind] : a_spots) {
        // A list shorter than the spots falls back to physical row 1, so an empty one puts them
        // all in the same row. Columns keep growing even when the physical row changes.
        auto c = Cella(id, a_rows.value(col - 1, 1), col);
        c->Codice = id;
        // This price-list row, not the physical one, is the number in the labels: spot S reads "S
        // @3" wherever it stands.
        c->FilaPerListino = 3;
        c->TipoCella = kind;
        ++col;
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    return beach;
}

// One position of a booking. Dates left at 0 mean that the position follows the dates of the whole
// booking.
struct Spot {
    QString CellaId;
    TDateTime From = 0, To = 0;
    bool Deleted = false;
};

// Builds a booking with one position per Spot, all on the beach that Beach() makes. The positions
// may cover fewer days than the booking, or be marked as deleted.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TDateTime a_from, TDateTime a_to, const QList<Spot>& a_spots,
                                       TPOTipo_Enum a_state = TPOTipo_Enum::POTipo_Prenotazione,
                                       const QString& a_guest = u"Rossi"_s) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->Codice = u"C-"_s + a_id;
    b->OspiteNome = a_guest;
    b->ImpostaPermanenza(a_from, true, a_to, true);
    b->ImpostaStato_Force(a_state);
    for (const Spot& s : a_spots) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = s.CellaId;
        p->SpiaggiaId = u"{BEACH}"_s;
        p->DataDa = s.From;
        p->DataA = s.To;
        if (s.Deleted) p->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
    return b;
}

// Generates the model for a period with both ends included: 1 to 10 July gives 9 + 1 = 10 days.
// The period has to be set before Genera runs.
std::unique_ptr<TTableau_GeneraJSON> Build(const TSpiaggia& a_beach, const TElencoDi_Prenotazione& a_list, TDateTime a_from,
                                           TDateTime a_to) {
    auto t = std::make_unique<TTableau_GeneraJSON>();
    t->ImpostaPeriodoDiOsservazione(a_from, a_to, int32_t(a_to - a_from) + 1);
    t->Genera(&a_list, &a_beach);
    return t;
}

// Lists the group of a spot for each day of the observed period. A spot without a row gives an
// empty list, because the null row ends the loop at once, so a missing row differs from a row of
// free days.
QList<int32_t> Groups(const TTableau_GeneraJSON& a_t, const QString& a_spot) {
    QList<int32_t> r;
    const TCella* row = a_t.Cella(a_spot);
    for (TDateTime d = a_t.FOsservazione_DataMin; row && d <= a_t.FOsservazione_DataMax; d += 1)
        r << row->GetItemByDate(d)->PO_Gruppo;
    return r;
}

TEST(TableauModel, RowsOnlyForSpotsThatTakeBookings) {
    // Of the kinds used here only 11 takes bookings. The other spots stand between and after U1
    // and U2, so the test also shows that skipping them keeps the order.
    const auto beach = Beach({{u"U1"_s, 11}, {u"W"_s, 651}, {u"U2"_s, 11}, {u"G"_s, 603}, {u"P"_s, 761}, {u"P2"_s, 772}});
    TElencoDi_Prenotazione none;
    const auto t = Build(*beach, none, July(1), July(10));
    EXPECT_EQ(t->FCellaId_Ordinate, (QStringList{u"U1"_s, u"U2"_s}));
    EXPECT_EQ(t->Cella(u"U1"_s)->FCellaCodice, u"U1 @3"_s);
    EXPECT_EQ(t->FSpiaggia_Id, u"{BEACH}"_s);
    EXPECT_EQ(Groups(*t, u"U2"_s), QList<int32_t>(10, kFree));
}

TEST(TableauModel, DaysTakenByGroupSkippingCancelledAndEnded) {
    const auto beach = Beach({{u"S"_s, 11}, {u"T"_s, 11}, {u"V"_s, 11}});
    TElencoDi_Prenotazione list;
    // The cancelled booking is first in the list, yet b1 gets group 1 and b2 group 2: skipped
    // bookings use up no number. Both skipped ones hold T, whose only taken days come from b2.
    list.Add(Booking(u"cancelled"_s, July(1), July(9), {{u"T"_s}}, TPOTipo_Enum::POTipo_Prenotazione_Annullata));
    // The booking lasts from 1 to 9 July, but its position only from 2 to 4. The dates of the
    // position win, so S is taken for three days.
    list.Add(Booking(u"b1"_s, July(1), July(9), {{u"S"_s, July(2), July(4)}}));
    list.Add(Booking(u"ended"_s, July(1), July(9), {{u"T"_s}}, TPOTipo_Enum::POTipo_Occupazione_Terminata));
    auto withNoShow = Booking(u"b2"_s, July(6), July(8), {{u"T"_s}, {u"V"_s, 0, 0, true}});
    withNoShow->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->Id = 1;
    ns->CellaId = u"T"_s;
    ns->DataDa = July(7);
    ns->DataA = July(7);
    withNoShow->NowShowList()->Add(std::move(ns));
    list.Add(std::move(withNoShow));
    const auto t = Build(*beach, list, July(1), July(10));
    const int f = kFree;
    EXPECT_EQ(Groups(*t, u"S"_s), (QList<int32_t>{f, 1, 1, 1, f, f, f, f, f, f}));
    // The position without dates takes the booking's; the no-show day stays free.
    EXPECT_EQ(Groups(*t, u"T"_s), (QList<int32_t>{f, f, f, f, f, 2, f, 2, f, f}));
    EXPECT_EQ(Groups(*t, u"V"_s), QList<int32_t>(10, f));  // deleted position
    // The time of day is ignored in the lookup: 3 July plus 0.6 finds the entry of 3 July.
    const TCellaData* e = t->Cella(u"S"_s)->GetItemByDate(July(3) + 0.6);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Occupata);
    EXPECT_EQ(e->OccupataDa_POId, u"b1"_s);
    EXPECT_EQ(e->OccupataDa_BookingCode, u"C-b1"_s);
    EXPECT_EQ(e->OccupataDa_Cliente, u"Rossi"_s);
    // A free day inside the period gives an empty booking id.
    EXPECT_EQ(t->Cella(u"S"_s)->GetPOId(July(5)), QString());
}

TEST(TableauModel, TwoSpotsWithTheSameIdRaise) {
    const auto beach = Beach({{u"S"_s, 11}, {u"S"_s, 11}});
    TElencoDi_Prenotazione none;
    // Built step by step instead of through Build(), so that the expected exception can only come
    // from Genera.
    TTableau_GeneraJSON t;
    t.ImpostaPeriodoDiOsservazione(July(1), July(2), 2);
    EXPECT_ANY_THROW(t.Genera(&none, beach.get()));
}

// The run cells of a row, as (class, colspan).
QList<std::pair<QString, int>> Runs(const QString& a_page, int a_row) {
    // The closing quote belongs to the search text: without it, row 1 would also match tdc10 and
    // later rows.
    const qsizetype start = a_page.indexOf(u"<tr><td id=\"tdc%1\""_s.arg(a_row));
    const qsizetype end = a_page.indexOf(u"</tr>"_s, start);
    const QString row = a_page.mid(start, end - start);
    QList<std::pair<QString, int>> r;
    // The head cell of the row starts with an id, not a class, and so does not match. The [^>]*
    // can cross the tooltip because the page encodes > there. The pattern contains a parenthesis
    // followed by a quote, which would end a plain raw string, hence the custom delimiter.
    static const QRegularExpression cell(uR"re(<td class="(\w+)"[^>]*colspan="(\d+)")re"_s);
    for (auto it = cell.globalMatch(row); it.hasNext();) {
        const auto m = it.next();
        r.append({m.captured(1), m.captured(2).toInt()});
    }
    return r;
}

TEST(TableauPage, RunsOfABookingInAPeriod) {
    const auto beach = Beach({{u"S"_s, 11}});
    TElencoDi_Prenotazione list;
    // The guest's name carries markup on purpose: it must appear encoded in the tooltip and in the
    // cell, and never raw.
    list.Add(Booking(u"{B1}"_s, July(3), July(5), {{u"S"_s}}, TPOTipo_Enum::POTipo_Prenotazione, u"Anna <b>&"_s));
    const auto t = Build(*beach, list, July(1), July(10));
    TBeachTableauCfg cfg;
    QHash<QString, int32_t> rows;
    const QString page = TTableau_Pagina::Scrivi(t.get(), cfg, rows);
    EXPECT_TRUE(page.startsWith(u"<!DOCTYPE html><html><head><title>Tabellone</title><meta charset=\"UTF-8\"><style type=\"text/css\">"_s));
    EXPECT_TRUE(page.endsWith(u"</table></body></html>"_s));
    EXPECT_EQ(rows.value(u"S"_s), 1);
    // In a period of 10 days a stay from 3 to 5 July leaves 2 free days before it and 5 after, and
    // the spans add up to 10.
    EXPECT_EQ(Runs(page, 1), (QList<std::pair<QString, int>>{{u"libero"_s, 2}, {u"occupato"_s, 3}, {u"libero"_s, 5}}));
    const int first = int(July(1));
    // A free run passes on the spot, its first day as a whole day number and its length, which is
    // what a new booking there needs.
    EXPECT_TRUE(page.contains(u"onclick=\"Libero('S','%1','2')\" title=\"LIBERO\nposto: S @3\n"_s.arg(first)));
    EXPECT_TRUE(page.contains(u"onclick=\"Occupato('{B1}')\" title=\"PRENOTAZIONE Anna &lt;b&gt;&amp; \nposto: S @3"_s));
    EXPECT_TRUE(page.contains(u"3 gg&nbsp;Anna &lt;b&gt;&amp;</a>"_s));
    EXPECT_FALSE(page.contains(u"<b>&"_s));
    // The anchors a plain HTML view follows, and the row's own anchor.
    EXPECT_TRUE(page.contains(u"<a href=\"show_booking?id=%7BB1%7D\">"_s));
    // The address is written inside an attribute, so its & becomes &amp;; the braces of a booking
    // id are percent-encoded instead.
    EXPECT_TRUE(page.contains(u"<a href=\"add_booking?spot_id=S&amp;date=%1&amp;days=2\">2 gg</a>"_s.arg(first)));
    EXPECT_TRUE(page.contains(u"<a name=\"tdc1\"></a>"_s));
    EXPECT_TRUE(page.contains(u"<div style=\"width:90px;max-width:90px\">"_s));
    // The column widths in the page's style sheet.
    EXPECT_TRUE(page.contains(u".headerFirstCellDay {overflow: hidden; white-space: nowrap; width: 180px; min-width: 180px;}"_s));
    EXPECT_TRUE(page.contains(u".headerDay_Domenica {overflow: hidden; white-space: nowrap; background: #FEEE85; width: 30px;"
                              u" min-width: 30px; max-width: 30px;}"_s));
    EXPECT_TRUE(page.contains(u".dataRowHeader {color: #222222; overflow: hidden; white-space: nowrap; width: 180px; min-width: 180px;}"_s));
}

TEST(TableauPage, BackToBackBookingsAlternate) {
    const auto beach = Beach({{u"S"_s, 11}});
    TElencoDi_Prenotazione list;
    list.Add(Booking(u"b1"_s, July(1), July(2), {{u"S"_s}}));
    list.Add(Booking(u"b2"_s, July(3), July(3), {{u"S"_s}}));
    list.Add(Booking(u"b3"_s, July(4), July(5), {{u"S"_s}}, TPOTipo_Enum::POTipo_Prenotazione_InAttesa));
    const auto t = Build(*beach, list, July(1), July(6));
    TBeachTableauCfg cfg;
    QHash<QString, int32_t> rows;
    const QString page = TTableau_Pagina::Scrivi(t.get(), cfg, rows);
    // Neighbouring bookings get different classes so that their border stays visible. The first
    // run here is occupatoAlt, while a booking that follows a free run, as in the test above, is
    // occupato. A waiting booking has a class of its own.
    EXPECT_EQ(Runs(page, 1), (QList<std::pair<QString, int>>{
                                 {u"occupatoAlt"_s, 2}, {u"occupato"_s, 1}, {u"occupato_attesa"_s, 2}, {u"libero"_s, 1}}));
    // One day shows only its length.
    EXPECT_TRUE(page.contains(u">1 g</a>"_s));
}

TEST(TableauPage, MonthCells) {
    const auto beach = Beach({{u"S"_s, 11}});
    TElencoDi_Prenotazione none;
    // Each expected text is the number of days of the month inside the period, then its name. The
    // year appears only for a month of a later year than the start: from 20 December to 10 January
    // gives 12 and 10 days, and only January is followed by 2025.
    const struct {
        const char* Name;
        TDateTime From, To;
        QStringList Months;
    } cases[] = {
        {"within July", July(1), July(15), {u"15 luglio"_s}},
        {"July to August", July(20), EncodeDate(2024, 8, 10), {u"12 luglio"_s, u"10 agosto"_s}},
        {"across a year end", EncodeDate(2024, 12, 20), EncodeDate(2025, 1, 10), {u"12 dicembre"_s, u"10 gennaio 2025"_s}},
        {"three months", EncodeDate(2024, 6, 29), EncodeDate(2024, 8, 2), {u"2 giugno"_s, u"31 luglio"_s, u"2 agosto"_s}},
    };
    for (const auto& c : cases) {
        const auto t = Build(*beach, none, c.From, c.To);
        TBeachTableauCfg cfg;
        QHash<QString, int32_t> rows;
        const QString page = TTableau_Pagina::Scrivi(t.get(), cfg, rows);
        static const QRegularExpression month(uR"re(<th colspan="(\d+)"><div class="month">([^<]*)</div></th>)re"_s);
        QStringList found;
        for (auto it = month.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            found << m.captured(1) + u" "_s + m.captured(2);
        }
        EXPECT_EQ(found, c.Months) << c.Name;
        // The search text stops before the end of the class name, so it also counts the Saturday
        // and Sunday variants. With a single spot there is one head, hence one cell per day.
        EXPECT_EQ(page.count(u"<th><div class=\"headerDay"_s), int(c.To - c.From) + 1) << c.Name;
    }
}

TEST(TableauPage, HeadRepeatsByEditorVersion) {
    QList<std::pair<QString, TIconeArea_Insieme_Enum>> spots;
    QList<int> physicalRows;
    for (int i = 1; i <= 21; ++i) {
        spots.append({u"S%1"_s.arg(i, 2, 10, QChar(u'0')), 11});
        // Seven spots to each physical row: 1 to 7, 8 to 14 and 15 to 21.
        physicalRows.append(i <= 7 ? 1 : (i <= 14 ? 2 : 3));
    }
    TElencoDi_Prenotazione none;
    // Writes the page for an editor version and returns the numbers of the rows that come directly
    // after a table head. Row 1 is left out, because the head above it is the page's first and not
    // a repeat.
    const auto headsBefore = [&](int a_version) {
        const auto beach = Beach(spots, a_version, physicalRows);
        const auto t = Build(*beach, none, July(1), July(3));
        TBeachTableauCfg cfg;
        QHash<QString, int32_t> rows;
        const QString page = TTableau_Pagina::Scrivi(t.get(), cfg, rows);
        QList<int> r;
        for (int n = 1; n <= 21; ++n) {
            const qsizetype at = page.indexOf(u"<tr><td id=\"tdc%1\""_s.arg(n));
            if (page.mid(0, at).endsWith(u"</thead>"_s) && n > 1) r << n;
        }
        return r;
    };
    // Version 1 repeats the head before rows 10 and 20, whatever the physical rows. Version 2
    // repeats it where a new physical row begins, at 8 and 15.
    EXPECT_EQ(headsBefore(1), (QList<int>{10, 20}));
    EXPECT_EQ(headsBefore(2), (QList<int>{8, 15}));
}

// A build for a view that draws the model itself skips the page, and writes the very same page
// when it is asked for it.
TEST(TableauBuild, WithoutThePageItWritesTheSamePageWhenAsked) {
    const auto beach = Beach({{u"S1"_s, 11}, {u"S2"_s, 11}, {u"S3"_s, 11}}, 2, {1, 1, 2});
    TElencoDi_Prenotazione list;
    list.Add(Booking(u"{B1}"_s, July(3), July(5), {{u"S2"_s}}, TPOTipo_Enum::POTipo_Prenotazione, u"Anna"_s));
    list.Add(Booking(u"{B2}"_s, July(1), July(9), {{u"S3"_s}}, TPOTipo_Enum::POTipo_Prenotazione_InAttesa, u"Bruno"_s));
    const auto withPage = TTableau_Costruzione::DaDati(&list, beach.get(), July(1), July(10));
    // The last argument switches off writing the page. Model, title and row numbers must still be
    // filled in, since a view that draws by itself needs them.
    const auto without = TTableau_Costruzione::DaDati(&list, beach.get(), July(1), July(10), false);
    ASSERT_TRUE(withPage->Error.isEmpty());
    ASSERT_TRUE(without->Error.isEmpty());
    ASSERT_TRUE(without->Model);
    EXPECT_TRUE(without->Page.isEmpty());
    EXPECT_EQ(without->Title, withPage->Title);
    EXPECT_EQ(without->RowNumbers, withPage->RowNumbers);
    EXPECT_EQ(without->RowNumbers.value(u"S3"_s), 3);
    EXPECT_FALSE(withPage->Page.isEmpty());
    // Pagina() writes the missing page on demand from the kept model; when the page is already
    // there, it gives that same text.
    EXPECT_EQ(without->Pagina(), withPage->Page);
    EXPECT_EQ(withPage->Pagina(), withPage->Page);
}

// The pieces a view draws the page from are the page's own: the runs' classes, texts, tooltips
// and addresses, as the page writes them (HTML-encoded there).
TEST(TableauPage, ThePiecesAreThePagesOwn) {
    const auto beach = Beach({{u"S"_s, 11}});
    TElencoDi_Prenotazione list;
    list.Add(Booking(u"{B1}"_s, July(3), July(5), {{u"S"_s}}, TPOTipo_Enum::POTipo_Prenotazione, u"Anna <b>&"_s));
    list.Add(Booking(u"{B2}"_s, July(6), July(6), {{u"S"_s}}, TPOTipo_Enum::POTipo_Prenotazione_InAttesa, u"Bruno"_s));
    const auto t = Build(*beach, list, July(1), July(10));
    TBeachTableauCfg cfg;
    QHash<QString, int32_t> numbers;
    const QString page = TTableau_Pagina::Scrivi(t.get(), cfg, numbers);
    const std::vector<TTableau_RigaPagina> rows = TTableau_Pagina::Righe(t.get(), cfg);
    ASSERT_EQ(rows.size(), size_t(1));
    // The runs follow one another without gaps over the whole period, free ones included: 2 + 3 +
    // 1 + 4 = 10 days.
    const std::vector<TTableau_Corsa> runs = TTableau_Pagina::Corse(t.get(), rows[0].Riga);
    // Da and A are the first and last day of a run, both included. The texts are plain: the name
    // keeps its markup, the space before it is a no-break one and the address has a bare &.
    // Encoding is left to whoever writes HTML.
    const struct {
        int64_t Da, A;
        QString Classe, Testo, Indirizzo;
    } cases[] = {
        {int64_t(July(1)), int64_t(July(2)), u"libero"_s, u"2 gg"_s, u"add_booking?spot_id=S&date=%1&days=2"_s.arg(int(July(1)))},
        {int64_t(July(3)), int64_t(July(5)), u"occupato"_s, u"3 gg\u00a0Anna <b>&"_s, u"show_booking?id=%7BB1%7D"_s},
        {int64_t(July(6)), int64_t(July(6)), u"occupato_attesa"_s, u"1 g"_s, u"show_booking?id=%7BB2%7D"_s},
        {int64_t(July(7)), int64_t(July(10)), u"libero"_s, u"4 gg"_s, u"add_booking?spot_id=S&date=%1&days=4"_s.arg(int(July(7)))},
    };
    // Stops the test when the numbers differ, because the loop below uses the index of a run on
    // cases as well.
    ASSERT_EQ(runs.size(), std::size(cases));
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].Da, cases[i].Da);
        EXPECT_EQ(runs[i].A, cases[i].A);
        EXPECT_EQ(TTableau_Pagina::Classe(runs[i]), cases[i].Classe);
        EXPECT_EQ(TTableau_Pagina::Testo(runs[i]), cases[i].Testo);
        EXPECT_EQ(TTableau_Pagina::Indirizzo(rows[0].Riga, runs[i]), cases[i].Indirizzo);
        // Rebuilds the piece of the cell exactly as the page writes it, including the two spaces
        // before colspan; a change of spacing in the page breaks this check.
        const QString cell = u"title=\""_s + TTableau_Pagina::HtmlEncode(TTableau_Pagina::Suggerimento(rows[0].Riga, runs[i])) +
                             u"\"  colspan=\""_s + QString::number(runs[i].Giorni()) + u"\""_s;
        EXPECT_TRUE(page.contains(cell)) << qPrintable(cell);
        EXPECT_TRUE(page.contains(u"<a href=\""_s + TTableau_Pagina::HtmlEncode(cases[i].Indirizzo) + u"\">"_s));
    }
    const std::vector<TTableau_MeseTesta> months = TTableau_Pagina::Mesi(t.get());
    ASSERT_EQ(months.size(), size_t(1));
    EXPECT_EQ(months[0].Etichetta, u"luglio"_s);
    EXPECT_EQ(months[0].Giorni, 10);
    // 6, 7 and 8 July 2024 are a Saturday, a Sunday and a Monday; a working day gets the plain
    // class.
    EXPECT_EQ(TTableau_Pagina::ClasseGiorno(int64_t(July(6))), u"headerDay_Sabato"_s);
    EXPECT_EQ(TTableau_Pagina::ClasseGiorno(int64_t(July(7))), u"headerDay_Domenica"_s);
    EXPECT_EQ(TTableau_Pagina::ClasseGiorno(int64_t(July(8))), u"headerDay"_s);
}

TEST(TableauLinks, ReadByPosition) {
    TTableau_AddBooking_Data add;
    TTableau_ShowBooking_Data show;
    // Carries the last accepted link from call to call, so the order of the calls below matters.
    QString last;
    EXPECT_EQ(TTableau_Link::Interpreta(u"https://example.com/"_s, last, add, show), TTableau_LinkEsito::NonNostro);
    EXPECT_EQ(TTableau_Link::Interpreta(u"file:///add_booking?spot_id=%7BS1%7D&date=45474&days=3"_s, last, add, show),
              TTableau_LinkEsito::Aggiungi);
    EXPECT_TRUE(add.IsValid);
    EXPECT_EQ(add.SpotId, u"{S1}"_s);
    EXPECT_EQ(add.DateStart, TDateTime(45474));
    EXPECT_EQ(add.Days, 3);
    // The link is remembered in one normal form, whichever prefix it came with. That is why the
    // same link without a prefix, in the next call, counts as repeated.
    EXPECT_EQ(last, u"calvexa://add_booking?spot_id=%7BS1%7D&date=45474&days=3"_s);
    EXPECT_EQ(TTableau_Link::Interpreta(u"add_booking?spot_id=%7BS1%7D&date=45474&days=3"_s, last, add, show),
              TTableau_LinkEsito::Ripetuto);
    // Another link is not a repeat, so it is read again and its percent-encoded braces are
    // decoded.
    EXPECT_EQ(TTableau_Link::Interpreta(u"show_booking?id=%7BB1%7D"_s, last, add, show), TTableau_LinkEsito::Mostra);
    EXPECT_EQ(show.POId, u"{B1}"_s);
    // Names are not checked, only positions.
    TTableau_AddBooking_Data other;
    // Each value starts after a fixed number of characters: 8 for "spot_id=", 5 for "date=" and 5
    // for "days=". So "xxxxxxxxS" gives S, "yyyyy7" gives 7 and "zzzzz2" gives 2. The slash after
    // the command is accepted as well.
    EXPECT_EQ(TTableau_Link::Interpreta(u"calvexa://add_booking/?xxxxxxxxS&yyyyy7&zzzzz2"_s, last, other, show),
              TTableau_LinkEsito::Aggiungi);
    EXPECT_EQ(other.SpotId, u"S"_s);
    // A new object, so that IsValid cannot be left over from a link read earlier.
    TTableau_AddBooking_Data bad;
    EXPECT_EQ(TTableau_Link::Interpreta(u"calvexa://add_booking?spot_id=S&date=x&days=2"_s, last, bad, show),
              TTableau_LinkEsito::Ignorato);
    EXPECT_FALSE(bad.IsValid);
    // A known command without its parameter is ignored; it is not reported as a foreign link.
    EXPECT_EQ(TTableau_Link::Interpreta(u"calvexa://show_booking"_s, last, bad, show), TTableau_LinkEsito::Ignorato);
    // The script looks for the same "tdc" id that the page gives its rows, so the two have to
    // change together. It does nothing when the row is not there.
    EXPECT_EQ(TTableau_Pagina::ScrollScript(4),
              u"var elem = document.getElementById(\"tdc4\");if(elem) {  elem.scrollIntoView(true);}"_s);
}

}  // namespace
}  // namespace Tableau_Test_detail
