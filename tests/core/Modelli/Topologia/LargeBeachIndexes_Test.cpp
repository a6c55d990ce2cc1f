// The indexes and caches that keep the desk fast at large beaches answer what the plain walks
// over every booking answer, on a generated season: the state of every spot day by day and half
// by half, free and busy day counts, after a series of saves, moves, deletions and replacements;
// the map drawn from cached booking information as a new renderer draws it; the price of a stay
// asked without its text as with it.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <random>
#include <thread>

#include "../BeachStateReadingTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include <QPainter>
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace LargeBeachIndexes_Test_detail {

using DateTimeCore::EncodeDate;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

namespace {

constexpr int kSpots = 40;
constexpr int kDays = 30;
const TDateTime kFirst = EncodeDate(2024, 7, 1);
const TDateTime kLast = kFirst + kDays - 1;

// Ids count from 1: index 0 is {A1} and index 39 is {A40}. Disagreements expects the reading to
// hold the spots in this order.
QString Spot(int a_n) { return u"{A%1}"_s.arg(a_n + 1); }

// A stay of 1 to 6 days on 1 to 2 spots, a tenth of them half days, some moved halfway, a few
// with a no-show day; cancelled, waiting, occupied and booked ones.
std::unique_ptr<TPrenotazione> GeneratedBooking(std::mt19937& a_rng, int a_i) {
    // Each call takes from the generator, so adding, removing or moving one changes this booking
    // and those made after it.
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    // The id follows from a_i alone. Generating again with the same number draws new dates, spots
    // and state under the same id, which is how the later save and replacement steps hit an
    // existing booking.
    b->Id = u"{B%1}"_s.arg(a_i);
    b->Codice = u"B%1"_s.arg(a_i);
    const bool half = uni(0, 9) == 0;
    const int days = half ? 1 : uni(1, 6);
    // Starts run from 29 June, two days before the period, to 30 July, so some stays cross its
    // edges: six days from 30 July end on 4 August.
    const TDateTime da = kFirst + uni(-2, kDays - 1), a = da + days - 1;
    if (half)
        b->ImpostaPermanenza(da, uni(0, 1) ? TSingoloGiorno_Porzione_Enum::SoloMattina : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    else
        b->ImpostaPermanenza(da, uni(0, 7) != 0, a, uni(0, 7) != 0);
    // Of the twenty values, 0 gives a cancelled booking, 1 a waiting one, 2 to 7 an occupied one
    // and 8 to 19 a plain booking: 5, 5, 30 and 60 percent.
    const int state = uni(0, 19);
    b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state == 1 ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                          : state < 8  ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Cliente %1"_s.arg(a_i);
    // Stops at 38, not 39, so that the neighbour first + 1 added below is still one of the 40
    // spots.
    const int first = uni(0, kSpots - 2);
    auto add = [&](int a_spot, TDateTime a_from, TDateTime a_to) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = Spot(a_spot);
        p->SpiaggiaId = u"{S1}"_s;
        p->DataDa = a_from;
        p->DataA = a_to;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    // A moved stay spends two days on the first spot and the rest on another, without gap or
    // overlap: four days from 10 July give 10 to 11 July and 12 to 13 July. The second spot is
    // drawn freely and may turn out to be the first one again.
    if (days >= 3 && uni(0, 5) == 0) {
        add(first, da, da + 1);
        add(uni(0, kSpots - 1), da + 2, a);
    } else {
        add(first, da, a);
        if (uni(0, 3) == 0) add(first + 1, da, a);
    }
    // The no-show is the second day on the first spot. A moved stay holds that spot on this day
    // too, since its first part covers da and da + 1.
    if (days >= 2 && uni(0, 9) == 0) {
        b->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->Id = 1;
        ns->CellaId = Spot(first);
        ns->DataDa = da + 1;
        ns->DataA = da + 1;
        b->NowShowList()->Add(std::move(ns));
    }
    return b;
}

// The fixed seed repeats the same season with the same standard library; another library's
// distributions may draw other numbers, so no test should rely on a particular booking. Nothing
// keeps bookings apart: several may hold one spot on the same day.
std::unique_ptr<TElencoDi_Prenotazione> GeneratedSeason(int a_bookings) {
    std::mt19937 rng(2024);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < a_bookings; ++i) list->Add(GeneratedBooking(rng, i));
    return list;
}

// The list moves into the reading, so a caller that still needs its own passes a clone. The beach
// goes in before the occupancy is generated, and the free and busy days come last.
std::unique_ptr<TResult> Reading(std::unique_ptr<TElencoDi_Prenotazione> a_list) {
    TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    auto r = std::make_unique<TResult>(true, QString(), &season, std::move(a_list), nullptr);
    r->SetTopologia(beach_reading_test::Beach(kSpots));
    r->GeneraStatoOccupazione(&season, kSpots);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&season);
    return r;
}

// Who holds a spot in each half of a day, found by asking every booking of the list: booked
// (a booking or one waiting) and occupied (guests arrived).
struct THalves {
    // Four separate flags because bookings may overlap: a morning can be booked by one and
    // occupied by another at the same time.
    bool BookedMorning = false, BookedAfternoon = false, OccupiedMorning = false, OccupiedAfternoon = false;
    bool operator==(const THalves&) const = default;
};
THalves Holders(const TElencoDi_Prenotazione& a_list, const QString& a_spot, TDateTime a_day) {
    THalves h;
    for (const auto& b : a_list.List()) {
        bool m = false, p = false;
        if (!TOccupazioneCella_Regola::StatoCheOccupa(b.get()) ||
            !TOccupazioneCella_Regola::CellaOccupataNelGiorno(b.get(), a_spot, a_day, true, m, p))
            continue;
        // The conditional picks which flag is written, not a value: an arrived booking goes to the
        // occupied pair, the others to the booked pair. With |= a later booking cannot clear a
        // half that an earlier one set.
        const bool occupied = b->Stato() == TPOTipo_Enum::POTipo_Occupazione;
        (occupied ? h.OccupiedMorning : h.BookedMorning) |= m;
        (occupied ? h.OccupiedAfternoon : h.BookedAfternoon) |= p;
    }
    return h;
}

// The same from the spot's state: its items of that day with their bookings' states.
THalves FromState(const TStatoPO_UnaCella_PiuGiorni& a_state, const TElencoDi_Prenotazione& a_list, TDateTime a_day) {
    THalves h;
    for (const auto& item : a_state.Items()) {
        if (item->FData != a_day) continue;
        // An item is tied to its booking by id. An id no longer in the list counts as booked, so
        // an item left behind by a deletion shows up as a difference from Holders, unless another
        // booking covers the same half.
        const TPrenotazione* b = a_list.Find(item->FPOId);
        const bool occupied = b && b->Stato() == TPOTipo_Enum::POTipo_Occupazione;
        (occupied ? h.OccupiedMorning : h.BookedMorning) |= item->FMattina;
        (occupied ? h.OccupiedAfternoon : h.BookedAfternoon) |= item->FPomeriggio;
    }
    return h;
}

// Every spot of the reading against its state made by walking the whole list, and against the
// bookings themselves; empty when all agree.
QString Disagreements(const TResult& a_reading) {
    QString out;
    const TElencoDi_Prenotazione& list = *a_reading.POList();
    const TStatoPO_PiuCelle_UnGiorno* all = a_reading.StatoPO_GiorniLiberiPerCiascunaCella();
    if (all->Count() != kSpots) out += u"spots %1\n"_s.arg(all->Count());
    const QList<TStatoPO_UnaCella_PiuGiorni*> inOrder = all->ToArray();
    for (int n = 0; n < kSpots; ++n) {
        const QString id = Spot(n);
        const TStatoPO_UnaCella_PiuGiorni* got = all->GetCellaId(id);
        // The search by id and the order in the array have to lead to the same object, hence the
        // pointers are compared. The continue keeps a missing spot from being dereferenced below.
        if (!got || n >= inOrder.size() || got != inOrder[n]) {
            out += id + u": not found in its place\n"_s;
            continue;
        }
        const auto walked = TStatoPO_UnaCella_PiuGiorni::CreaStato(all->Periodo(), id, &list, nullptr, QString(), QString());
        if (got->Items().size() != walked->Items().size()) out += id + u": items\n"_s;
        // Runs to the shorter of the two, since differing sizes are already noted above. Items are
        // compared by position, so their order has to agree as well.
        for (size_t k = 0; k < std::min(got->Items().size(), walked->Items().size()); ++k) {
            const auto x = *got->Items()[k], y = *walked->Items()[k];
            if (x.FData != y.FData || x.FMattina != y.FMattina || x.FPomeriggio != y.FPomeriggio || x.FPOId != y.FPOId)
                out += id + u": item %1\n"_s.arg(k);
        }
        // The free days are found in three ways: from the state of all spots together, from the
        // walked state, and by counting the days that IsGiornoOccupato calls free. All three have
        // to agree.
        int32_t free = 0, busy = 0, freeWalked = 0, busyWalked = 0, freeCounted = 0;
        all->GetNumeroDiGGLiberi_PerLaCella(id, free, busy);
        walked->GetNumeroDiGGLiberi(freeWalked, busyWalked);
        for (TDateTime d = kFirst; d <= kLast; d += 1) {
            const THalves h = Holders(list, id, d);
            if (!(FromState(*got, list, d) == h)) out += id + u": day %1\n"_s.arg(int(d - kFirst) + 1);
            // One half taken is enough to make the day busy: a spot booked for the morning alone
            // is not free.
            if (got->IsGiornoOccupato(d) != (h.BookedMorning || h.BookedAfternoon || h.OccupiedMorning || h.OccupiedAfternoon))
                out += id + u": busy on day %1\n"_s.arg(int(d - kFirst) + 1);
            if (!got->IsGiornoOccupato(d)) ++freeCounted;
        }
        if (free != freeWalked || busy != busyWalked || free != freeCounted || free + busy != kDays)
            out += id + u": free days %1/%2/%3\n"_s.arg(free).arg(freeWalked).arg(freeCounted);
    }
    // Starts at -1 so that an answer which leaves the numbers untouched is not taken for the
    // expected zeros.
    int32_t free = -1, busy = -1;
    all->GetNumeroDiGGLiberi_PerLaCella(u"{NOWHERE}"_s, free, busy);
    if (all->GetCellaId(u"{NOWHERE}"_s) || free != 0 || busy != 0) out += u"unknown spot answered\n"_s;
    return out;
}

TEST(LargeBeachIndexes, EverySpotOfAGeneratedSeasonAnswersAsTheWalkOverEveryBooking) {
    auto reading = Reading(GeneratedSeason(400));
    EXPECT_EQ(Disagreements(*reading), QString());
}

TEST(LargeBeachIndexes, AfterSavesMovesDeletionsAndReplacementsTheSpotsStillAnswerAsTheWalk) {
    auto reading = Reading(GeneratedSeason(400));
    TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    std::mt19937 rng(99);
    // Six steps in a row hold one new booking, one deletion, one replacement and three saves, so
    // the sixty make 10, 10, 10 and 30. The number drawn may belong to a booking deleted earlier;
    // a save then brings that id back.
    for (int i = 0; i < 60; ++i) {
        const int which = int(rng() % 400);
        switch (i % 6) {
            case 0:  // a new booking
                (void)reading->AggiungiPO_e_AggiornaStatoOccupazione(GeneratedBooking(rng, 1000 + i));
                break;
            case 1:  // deleted; the occupancy made again, as the beach view does after a deletion
                reading->EliminaPO(u"{B%1}"_s.arg(which));
                reading->GeneraStatoOccupazione(&season, kSpots);
                break;
            case 2:  // replaced by a copy read again, at the list's end; the occupancy made again
                (void)reading->Replace_TakeOwnership(GeneratedBooking(rng, which), true);
                reading->GeneraStatoOccupazione(&season, kSpots);
                break;
            default:  // changed in place: other days, other spots, another state
                (void)reading->AggiungiPO_e_AggiornaStatoOccupazione(GeneratedBooking(rng, which));
                break;
        }
    }
    // The last full generation is at step 56 (56 % 6 = 2), so the saves of steps 57 to 59 are
    // checked as they updated the state themselves.
    EXPECT_EQ(Disagreements(*reading), QString());
    // A reading made afresh from the same bookings holds the same states.
    auto fresh = Reading(reading->POList()->DeepClone());
    EXPECT_EQ(Disagreements(*fresh), QString());
    EXPECT_EQ(fresh->StatoPO_GiorniLiberiPerCiascunaCella()->Count(),
              reading->StatoPO_GiorniLiberiPerCiascunaCella()->Count());
}

// ---- the price of a stay

TEST(LargeBeachIndexes, APriceAskedWithoutItsTextIsThePriceWithIt) {
    auto seasons = std::make_shared<TStagioni>();
    const auto add = [&](const QString& a_id, const QString& a_name, TDateTime a_from, TDateTime a_to) {
        auto s = std::make_unique<TStagione>();
        s->SetStagioneId(a_id);
        s->SetNome(a_name);
        s->SetDataDa(a_from);
        s->SetDataA(a_to);
        (void)seasons->Add(std::move(s));
    };
    add(u"{B}"_s, u"Bassa"_s, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30));
    add(u"{L}"_s, u"Luglio"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 31));
    add(u"{A}"_s, u"Agosto"_s, EncodeDate(2024, 8, 1), EncodeDate(2024, 8, 31));  // no item: an error
    // The accessor outlives this function unless it is cleared, which the last line does. The
    // checks in between are EXPECT, which do not leave the function; an ASSERT could skip that
    // clearing.
    TStagioniApplicazione::SetAccessor([seasons] { return std::shared_ptr<const TStagioni>(seasons); });
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{G}"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    // The size is set before headings and cells. Column c stands for a stay of c + 1 days and row
    // r for row number r + 1, so the grid covers 1 to 7 days and rows 1 to 5.
    g.ImpostaNumeroDiColonneRighe(7, 5);
    for (int32_t c = 0; c < 7; ++c) g.ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
    for (int32_t r = 0; r < 5; ++r) {
        g.ImpostaRiga(r, QString(), r + 1, r + 1, QString());
        // Cells where (r + c) % 4 is 3 stay empty, 8 of the 35, so missing prices can be met too.
        // The raw amounts are uneven: r = 1 and c = 1 give 200000 + 10000 - 3333 = 206667.
        for (int32_t c = 0; c < 7; ++c)
            if ((r + c) % 4 != 3) (void)g.ScriviCella(r, c, true, Currency::FromRaw(200000 + 10000 * r - 3333 * c));
    }
    TListino_List list;
    list.SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    for (const QString& s : {u"{B}"_s, u"{L}"_s}) (void)list.AddOrUpdate(QString(), s, true, true, &g, true, true, &g);

    std::mt19937 rng(5);
    int valid = 0, invalid = 0;
    for (int i = 0; i < 300; ++i) {
        // Starts may fall from 25 May, before the first season, to 12 August, in the season
        // without prices. Stays of up to 12 days also go past the grid's seven columns.
        const TDateTime start = EncodeDate(2024, 5, 25) + int(rng() % 80);
        const int32_t days = int32_t(rng() % 12) + 1, row = int32_t(rng() % 7);  // rows 0 and 6 do not exist
        using E = TListino_Calcola_Spiegazione_Enum;
        // Called without the last argument, the price comes with its text, as the comparison with
        // c below confirms. Price, unit, days and error text of b must still equal those of a.
        const auto a = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(&list, start, days, row);
        const auto b = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(&list, start, days, row, E::SoloPrezzo);
        const auto c = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(&list, start, days, row, E::ConSpiegazione);
        const std::string at = QString(u"stay %1: %2 days, row %3"_s).arg(i).arg(days).arg(row).toStdString();
        EXPECT_EQ(a.RisultatoValido, b.RisultatoValido) << at;
        EXPECT_EQ(a.Prezzo, b.Prezzo) << at;
        EXPECT_EQ(a.PrezzoUnitario, b.PrezzoUnitario) << at;
        EXPECT_EQ(int(a.PrezzoUdM), int(b.PrezzoUdM)) << at;
        EXPECT_EQ(a.TotaleGiorni, b.TotaleGiorni) << at;
        EXPECT_EQ(a.ErrorText, b.ErrorText) << at;
        EXPECT_TRUE(b.Descrizione.isEmpty()) << at;
        EXPECT_EQ(a.Descrizione, c.Descrizione) << at;
        EXPECT_EQ(a.Prezzo, c.Prezzo) << at;
        if (a.RisultatoValido) {
            ++valid;
            EXPECT_TRUE(a.Descrizione.contains(u"al giorno"_s)) << at;
        } else {
            ++invalid;
            EXPECT_FALSE(a.ErrorText.isEmpty()) << at;
        }
    }
    // Lower bounds, not exact counts: they make sure that priced and refused stays both occur
    // often enough for the comparisons to mean something.
    EXPECT_GT(valid, 50);
    EXPECT_GT(invalid, 20);
    TStagioniApplicazione::SetAccessor(nullptr);
}

// ---- the map caches of bookings

class LargeBeachMapCaches : public disegno_test::TDisegnoTest {
protected:
    void SetUp() override {
        TDisegnoTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here.
        if (HasFatalFailure()) return;
        prenotazione_test::SvuotaProgetto();
        std::vector<std::unique_ptr<TCellaNelSettore>> cells;
        // Two rows of three spots: n % 3 gives the column and the integer division n / 3 the row.
        // Spot index 4 lands at 2 + 4 * 1 = 6 across and 2 + 5 * 1 = 7 down.
        for (int n = 0; n < 6; ++n) cells.push_back(disegno_test::Posto(Spot(n), 2 + 4 * float(n % 3), 2 + 5 * float(n / 3), 2, 2, 12));
        auto topology = std::make_unique<TTopologia>();
        ASSERT_TRUE(topology->Spiagge()->Add(disegno_test::Spiaggia(14, 12, 11, std::move(cells))));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topology));
        // The topology has been handed over to the model, so this pointer is borrowed from there
        // and not owned by the fixture.
        FBeach = TCalvexa::Instance().Topologia()->Spiagge()->Find(u"{SP}"_s);
        ASSERT_TRUE(FBeach);
        TCache::Instance().Clear();
        FInfo = disegno_test::Info();
        // The guest's name is the text on busy spots, so a changed booking shows in the pixels.
        // The loop below marks all six spots busy whatever the list holds, which keeps the spot
        // states the same from one drawing to the next.
        FInfo->FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Occupato_GuestName;
        for (int n = 0; n < 6; ++n) {
            TInfoCella busy;
            busy.a_statoPO = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero;
            FState.SetInfoCella(Spot(n), busy);
        }
    }
    void TearDown() override {
        TCache::Instance().Clear();
        prenotazione_test::SvuotaProgetto();
        TDisegnoTest::TearDown();
    }
    QImage Fresh(const TPeriodoDiOsservazione* a_day, const TElencoDi_Prenotazione* a_list) {
        TDisegnaSpiaggia renderer;
        return disegno_test::Disegna(renderer, FInfo.get(), FBeach, &FState, a_day, a_list);
    }

    TSpiaggia* FBeach = nullptr;
    std::unique_ptr<TDisegnaInfo> FInfo;
    TDisegnaSpiaggia_StatoCelle_Mappa FState;
};

TEST_F(LargeBeachMapCaches, ARendererThatDrewBeforeDrawsWhatANewOneDraws) {
    TElencoDi_Prenotazione list;
    for (int n = 0; n < 5; ++n) {
        auto b = prenotazione_test::Prenotazione(prenotazione_test::D(7, 9), prenotazione_test::D(7, 11), {});
        b->Id = u"{M%1}"_s.arg(n);
        b->OspiteNome = u"Ospite%1"_s.arg(n);
        b->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"", prenotazione_test::D(7, 9), prenotazione_test::D(7, 11)));
        b->PosizioniSullaSpiaggia()->List().back()->CellaId = Spot(n);
        list.Add(std::move(b));
    }
    const TPeriodoDiOsservazione_SingoloGiorno day(prenotazione_test::D(7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const TPeriodoDiOsservazione_SingoloGiorno morning(prenotazione_test::D(7, 10), TSingoloGiorno_Porzione_Enum::SoloMattina);
    TDisegnaSpiaggia cached;
    const QImage first = disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &day, &list);
    EXPECT_EQ(first, Fresh(&day, &list));
    EXPECT_EQ(disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &day, &list), first);

    // A booking changed in place, a booking added, another half day, another list: each drawn
    // by the renderer that drew before as a new renderer draws it.
    list.List()[1]->OspiteNome = u"Cambiato"_s;
    // The name was changed through the booking itself, not through the list, so the list has to be
    // told. The Add further down needs no such call.
    list.SegnaModificata();
    const QImage renamed = disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &day, &list);
    EXPECT_EQ(renamed, Fresh(&day, &list));
    EXPECT_NE(renamed, first);

    auto extra = prenotazione_test::Prenotazione(prenotazione_test::D(7, 10), prenotazione_test::D(7, 10), {});
    extra->Id = u"{M9}"_s;
    extra->OspiteNome = u"Nuovo"_s;
    extra->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"", prenotazione_test::D(7, 10), prenotazione_test::D(7, 10)));
    extra->PosizioniSullaSpiaggia()->List().back()->CellaId = Spot(5);
    list.Add(std::move(extra));
    const QImage added = disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &day, &list);
    EXPECT_EQ(added, Fresh(&day, &list));
    EXPECT_NE(added, renamed);

    EXPECT_EQ(disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &morning, &list), Fresh(&morning, &list));
    // The clone holds the same bookings but is another list. Both the switch to it and the way
    // back to the first list must leave the picture right.
    const auto copy = list.DeepClone();
    EXPECT_EQ(disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &day, copy.get()), Fresh(&day, copy.get()));
    EXPECT_EQ(disegno_test::Disegna(cached, FInfo.get(), FBeach, &FState, &day, &list), added);
}

TEST_F(LargeBeachMapCaches, ASpotTextPaintedOnceGivesThePixelsOfItsTwoDrawings) {
    TTextLayoutCache texts;
    texts.Crea(FBeach, FInfo.get());
    auto canvas = [] {
        QImage img(160, 80, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0x20, 0x60, 0x20));
        return img;
    };
    for (const QString& text : {u"12"_s, u"A17"_s, u"Ospite Lungo"_s}) {
        for (const double shadowDy : {0.0, 1.0}) {
            QImage direct = canvas(), painted = canvas();
            const QRectF at(20, 10, 90, 40), shadow = at.translated(0, shadowDy);
            {
                QPainter p(&direct);
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::TextAntialiasing);
                texts.DrawText_Cella_Numero_VTop(&p, shadow, text, 0xFF445544, false);
                texts.DrawText_Cella_Numero_VTop(&p, at, text, 0xFFFFFFFF, false);
            }
            for (int frame = 0; frame < 2; ++frame) {  // made, then taken from the cache
                QImage img = canvas();
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::TextAntialiasing);
                texts.DrawText_Cella_Numero_VTop_ConOmbra(&p, shadow, at, text, 0xFF445544, 0xFFFFFFFF, false);
                p.end();
                painted = img;
                int worst = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        worst = std::max(worst, disegno_test::Distanza(disegno_test::Pixel(direct, x, y),
                                                                       disegno_test::Pixel(img, x, y)));
                // The worst pixel counts, not an average. A small difference is allowed because
                // blending one finished picture can round edge pixels differently from blending
                // shadow and text in turn.
                EXPECT_LE(worst, 6) << text.toStdString() << " shadow " << shadowDy << " frame " << frame;
            }
            EXPECT_NE(painted, canvas()) << text.toStdString();
        }
    }
}

TEST_F(LargeBeachMapCaches, TheBandsOfOneDrawingPaintEachSpotTextOnceAndBlitTheSamePixels) {
    // The caches get it as a bare pointer, so it has to outlive them; here it is declared before
    // the first of them.
    const auto condivisi = TTextLayoutCache::NuoviDipintiCondivisi();
    const QRectF at(20, 10, 90, 40), shadow = at.translated(0, 1);
    auto draw = [&](TTextLayoutCache& a_texts, const QString& a_text, bool a_antialias) {
        QImage img(160, 80, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0x20, 0x60, 0x20));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, a_antialias);
        p.setRenderHint(QPainter::TextAntialiasing, a_antialias);
        a_texts.DrawText_Cella_Numero_VTop_ConOmbra(&p, shadow, at, a_text, 0xFF445544, 0xFFFFFFFF, false);
        return img;
    };
    TTextLayoutCache first;
    first.Crea(FBeach, FInfo.get());
    first.Condividi(condivisi.get());
    const QImage painted = draw(first, u"Ospite Lungo"_s, true);
    // DipintiFatti counts the texts this cache has painted itself. One taken from the shared store
    // is not counted, as the zero of the second cache shows.
    EXPECT_EQ(first.DipintiFatti(), 1);

    // Another band's cache, on a thread of its own as the bands are.
    QImage shared, other, alone;
    // Filled by the thread and read after join, which makes its writes visible here. The -1 cannot
    // be mistaken for a count.
    int paintedShared = -1, paintedOther = -1, paintedHints = -1, paintedAlone = -1;
    std::thread band([&] {
        TTextLayoutCache second;
        second.Crea(FBeach, FInfo.get());
        second.Condividi(condivisi.get());
        shared = draw(second, u"Ospite Lungo"_s, true);
        paintedShared = second.DipintiFatti();
        other = draw(second, u"Altro"_s, true);
        // The count keeps growing, so the earlier value is taken off to get the paintings of this
        // text alone.
        paintedOther = second.DipintiFatti() - paintedShared;
        TTextLayoutCache third;
        third.Crea(FBeach, FInfo.get());
        third.Condividi(condivisi.get());
        (void)draw(third, u"Ospite Lungo"_s, false);
        paintedHints = third.DipintiFatti();
        // This cache is not given the shared store, so it has to paint for itself, and its pixels
        // must equal the shared ones.
        TTextLayoutCache apart;
        apart.Crea(FBeach, FInfo.get());
        alone = draw(apart, u"Ospite Lungo"_s, true);
        paintedAlone = apart.DipintiFatti();
    });
    band.join();
    EXPECT_EQ(paintedShared, 0);
    EXPECT_EQ(shared, painted);
    EXPECT_EQ(paintedAlone, 1);
    EXPECT_EQ(alone, painted);
    // Another text, and the same text painted with other render hints, are pictures of their own.
    EXPECT_EQ(paintedOther, 1);
    EXPECT_NE(other, painted);
    EXPECT_EQ(paintedHints, 1);
    EXPECT_EQ(first.DipintiFatti(), 1);
}

}  // namespace

}  // namespace LargeBeachIndexes_Test_detail
