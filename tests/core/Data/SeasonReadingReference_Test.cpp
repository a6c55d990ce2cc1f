// A season stored in the embedded database and read back answers what a plain computation over
// the bookings as they were stored answers: for every spot, day and half day whether it is free,
// booked, occupied or held by a booking waiting for confirmation (the occupancy of the season,
// of a drawn day and of each single day of the season), the arrivals and departures of every
// spot, and the free-days state of every spot (busy days, who holds them and in which halves,
// free and busy day counts, consecutive free days).
#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "Data/AggiornaDatabase_Unit.h"
#include "BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace SeasonReadingReference_Test_detail {

// Writes a few hundred pseudo-random bookings to a test database, keeps the same objects in
// memory, and compares what the program reads back with tables computed from those objects. SetUp
// fills the database. Each test reads a period, puts the in-memory bookings into the order of the
// reading, and lets Reference walk them day by day into per-spot tables. Order matters because the
// first holder of a day and the list of halves are compared position by position. The seed is
// fixed and SetUp runs again for each test, so both tests see the same bookings.
constexpr int kSpots = 48;
constexpr int kDays = 36;
constexpr int kBookings = 420;
const TDateTime kFirst = DateTimeCore::EncodeDate(2024, 6, 10);
// Both ends belong to the season: 10 June plus 35 days is 15 July. The value is computed from
// kFirst at start-up, so it has to stay below it.
const TDateTime kLast = kFirst + kDays - 1;

// Pads the number to twelve decimal digits, so Spot(7) ends in 000000000007. Bookings, topology
// and lookups all build their ids here, and the comparisons match spots by this text alone.
QString Spot(int a_n) { return u"{00000000-0000-4000-8000-%1}"_s.arg(a_n, 12, 10, QLatin1Char('0')); }

// Stays of 1 to 9 days, some starting before or ending after the season, some wholly outside;
// a share of half days and of stays that begin in the afternoon or end in the morning; one to
// three spots, some moved halfway, a few no-show days; every state.
std::unique_ptr<TPrenotazione> Generated(std::mt19937& a_rng, int a_i) {
    // Both bounds are included. Every call advances the shared generator, so adding, removing or
    // reordering a draw changes the rest of this booking and all bookings after it. The standard
    // leaves the distribution's algorithm open, so another standard library may give other
    // bookings for the same seed.
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{10000000-0000-4000-8000-%1}"_s.arg(a_i, 12, 10, QLatin1Char('0'));
    b->Codice = u"R%1"_s.arg(a_i, 5, 10, QLatin1Char('0'));
    const bool half = uni(0, 9) == 0;
    const int days = half ? 1 : uni(1, 9);
    // Offsets run from -12 to 39 while the season covers 0 to 35. A start at -12 with nine days
    // ends at -4, wholly before; a start at -3 with five days ends at 1 and overlaps; starts from
    // 36 on lie wholly after. The end day is included, hence the minus one.
    const TDateTime da = kFirst + uni(-12, kDays + 3), a = da + days - 1;
    // A one-day stay that is not a half day gets both flags true. If they were drawn as for longer
    // stays, both could come out false and leave a day with neither morning nor afternoon. Longer
    // stays lose the first morning or the last afternoon one time in six each.
    if (half)
        b->ImpostaPermanenza(da, uni(0, 1) ? TSingoloGiorno_Porzione_Enum::SoloMattina
                                           : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    else if (days == 1)
        b->ImpostaPermanenza(da, true, a, true);
    else
        b->ImpostaPermanenza(da, uni(0, 5) != 0, a, uni(0, 5) != 0);
    // Out of twenty values, one cancels, one terminates, two wait for confirmation, five occupy
    // and eleven are plain bookings. The first two kinds are stored like the others, so the
    // reading must return them while the occupancy must leave them out.
    const int state = uni(0, 19);
    b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state == 1 ? TPOTipo_Enum::POTipo_Occupazione_Terminata
                          : state < 4  ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                          : state < 9  ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    // One guest in four gets accented letters and angle quotes, so the name comparison after the
    // reading also covers text outside ASCII.
    b->OspiteNome = uni(0, 3) ? u"Cliente %1"_s.arg(a_i) : u"Niccolò %1 «è»"_s.arg(a_i);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = uni(1, 4);
    b->TotaleMinori = uni(0, 2);
    b->Pagato = uni(0, 1) == 0;
    const int spots = uni(1, 3);
    // The upper bound keeps a run of neighbouring spots inside the beach: with three spots the
    // first is at most 45, giving 45, 46 and 47.
    const int first = uni(0, kSpots - spots);
    auto add = [&](int a_spot, TDateTime a_from, TDateTime a_to) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = Spot(a_spot);
        p->SpiaggiaId = u"{BEACH}"_s;
        p->DataDa = a_from;
        p->DataA = a_to;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    if (days >= 4 && spots == 1 && uni(0, 4) == 0) {
        // The last day on the first spot. For five days, 5 / 2 - 1 is 1, so the guest has two days
        // there and three on the next spot, with no gap and no shared day.
        const TDateTime mid = da + days / 2 - 1;
        add(first, da, mid);
        // The second spot is drawn from the whole beach and may be the first one again. The
        // booking then has two adjoining positions on one spot, which still count as one booking
        // there.
        add(uni(0, kSpots - 1), mid + 1, a);
    } else {
        for (int p = 0; p < spots; ++p) add(first + p, da, a);
    }
    if (days >= 2 && uni(0, 7) == 0) {
        // The list has to exist before an item is added to it. Bookings that skip this branch may
        // have none, which is why Reference tests the pointers before walking it.
        b->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->Id = 1;
        ns->CellaId = Spot(first);
        // Absence starts on the second day at the earliest, so the first spot is held at least on
        // the arrival day. The end is at most da + days - 1, the last day of the stay. For a guest
        // who has moved, days after the move normally change nothing, as the item names the first
        // spot.
        ns->DataDa = da + 1;
        ns->DataA = da + uni(1, days - 1);
        b->NowShowList()->Add(std::move(ns));
    }
    return b;
}

std::shared_ptr<const TTopologia> Topology() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{BEACH}"_s;
    beach->Nome = u"Lido"_s;
    // Runs on across the sectors and is not reset, so the ids cover Spot(0) to Spot(47) without
    // repeats. Code and number are one higher than the id: Spot(0) carries code 1.
    int n = 0;
    for (int s = 0; s < 3; ++s) {
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{SEC-%1}"_s.arg(s);
        sector->SettoreCodice = u"S%1"_s.arg(s);
        // kSpots has to stay a multiple of three. 48 gives 16 spots per sector; with 50 the
        // division would drop two spots that bookings could still name.
        for (int i = 0; i < kSpots / 3; ++i, ++n) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = Spot(n);
            c->Codice = QString::number(n + 1);
            c->Numero = n + 1;
            c->Visibile = true;
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    auto topology = std::make_shared<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

// ---- the reference: every booking walked day by day, nothing shared with the code under test

enum THold : uint8_t { kBooked = 1, kOccupied = 2, kWaiting = 4 };

// One booking on one spot for one day, with the halves it holds. Two guests can share a day, one
// leaving in the morning and the other arriving in the afternoon, and this keeps apart who has
// which half.
struct THolder {
    QString Id;
    bool Morning = false;
    bool Afternoon = false;
};

// The expected answers, indexed by spot number and by day offset from the start of the walked
// period. Hold merges the bookings of a day into bits, while Holders keeps them one by one. The
// sets count a booking once per spot, however many days or positions it has there.
struct TReference {
    // [spot][day][half]: the kinds of booking holding it.
    std::vector<std::vector<std::array<uint8_t, 2>>> Hold;
    // [spot][day]: the bookings holding the spot that day, in list order.
    std::vector<std::vector<std::vector<THolder>>> Holders;
    // [spot]: bookings that hold the spot on some day of the season, arriving / leaving in it.
    std::vector<std::set<QString>> Arriving, Leaving;
};

// Drops the time of day, so a stay that ends at some hour and a position dated at midnight compare
// as the same day.
int64_t DayOf(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// Cancelled and terminated bookings leave the spot free. The other states hold it, including those
// waiting for confirmation.
bool Holds(const TPrenotazione& a_b) {
    return a_b.Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata &&
           a_b.Stato() != TPOTipo_Enum::POTipo_Occupazione_Terminata;
}

// The days [a_from, a_to] of the stored bookings, in the order given.
TReference Reference(const std::vector<const TPrenotazione*>& a_bookings, int64_t a_from, int64_t a_to) {
    // Both ends are included. The tests index the result with offsets below kDays, so they must
    // pass the whole season even when they look at one day.
    const int days = int(a_to - a_from + 1);
    TReference r;
    r.Hold.assign(kSpots, std::vector<std::array<uint8_t, 2>>(size_t(days), {0, 0}));
    r.Holders.assign(kSpots, std::vector<std::vector<THolder>>(size_t(days)));
    r.Arriving.assign(kSpots, {});
    r.Leaving.assign(kSpots, {});
    for (const TPrenotazione* b : a_bookings) {
        if (!Holds(*b)) continue;
        const int64_t first = DayOf(b->DataOraDa()), last = DayOf(b->DataOraA());
        for (int s = 0; s < kSpots; ++s) {
            bool somewhere = false;
            // The stay is clipped to the period, so the day index is never negative. A stay over
            // offsets -3 to 1 visits 0 and 1, and one wholly outside visits nothing.
            for (int64_t d = std::max(first, a_from); d <= std::min(last, a_to); ++d) {
                // One position without a no-show is enough. Because this is a flag and not a
                // count, a booking with several positions on the same spot and day adds a single
                // holder.
                bool covered = false;
                for (const auto& p : b->PosizioniSullaSpiaggia()->List()) {
                    // The position's own dates decide, not those of the stay, so a guest who moves
                    // holds each spot for the days spent there.
                    if (p->CellaId != Spot(s) || d < DayOf(p->DataDa) || d > DayOf(p->DataA)) continue;
                    bool noShow = false;
                    if (b->NowShowList() && b->NowShowList()->LIST())
                        for (const auto& ns : *b->NowShowList()->LIST())
                            if (ns->CellaId == Spot(s) && d >= DayOf(ns->DataDa) && d <= DayOf(ns->DataA)) noShow = true;
                    if (!noShow) covered = true;
                }
                if (!covered) continue;
                somewhere = true;
                // Only the real first day can lack the morning and only the real last day the
                // afternoon. Both are compared unclipped, so a stay begun before the season holds
                // the whole of the season's first day even if it arrived in an afternoon.
                const bool m = d == first ? b->DataOraDa_IncludeMattina() : true;
                const bool p = d == last ? b->DataOraA_IncludePomeriggio() : true;
                const uint8_t kind = b->Stato() == TPOTipo_Enum::POTipo_Prenotazione   ? kBooked
                                     : b->Stato() == TPOTipo_Enum::POTipo_Occupazione ? kOccupied
                                                                                       : kWaiting;
                auto& cell = r.Hold[size_t(s)][size_t(d - a_from)];
                if (m) cell[0] |= kind;
                if (p) cell[1] |= kind;
                // Appended in the order of the given bookings. The free-days checks expect the
                // first holder and the sequence of halves in that same order.
                r.Holders[size_t(s)][size_t(d - a_from)].push_back({b->Id, m, p});
            }
            if (!somewhere) continue;
            // The date is that of the stay, not of the position. A guest who moves halfway
            // therefore counts as arriving on both spots and leaving from both, provided each spot
            // is held on some day of the period and the date falls inside it.
            if (first >= a_from && first <= a_to) r.Arriving[size_t(s)].insert(b->Id);
            if (last >= a_from && last <= a_to) r.Leaving[size_t(s)].insert(b->Id);
        }
    }
    return r;
}

// The kinds an occupancy's spot shows over its period, morning and afternoon.
std::array<uint8_t, 2> Shown(const TCellaStatoPO_Item* a_item) {
    std::array<uint8_t, 2> out{0, 0};
    // No item means that nobody holds the spot, which compares equal to an expectation of two
    // zeros.
    if (!a_item) return out;
    if (a_item->Prenotata_Mattina) out[0] |= kBooked;
    if (a_item->Occupata_Mattina) out[0] |= kOccupied;
    if (a_item->Prenotata_Pomeriggio) out[1] |= kBooked;
    if (a_item->Occupata_Pomeriggio) out[1] |= kOccupied;
    return out;
}

// Removes the waiting bit, which Shown has no flag for. A half held by a booked and a waiting
// guest is 1 | 4 = 5, and 5 & 3 leaves 1. A spot held only by waiting bookings gives zeros here,
// and the season test checks separately that its item exists.
std::array<uint8_t, 2> Expected(const std::array<uint8_t, 2>& a_hold) {
    return {uint8_t(a_hold[0] & (kBooked | kOccupied)), uint8_t(a_hold[1] & (kBooked | kOccupied))};
}

class SeasonReadingReference : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AggiornaDatabase());  // as the program does at start
        std::mt19937 rng(2028);
        auto conn = db_test::Open(FDb.DbFile());
        // One transaction covers all the inserts. A failed assertion in the loop leaves SetUp
        // before COMMIT, and GoogleTest then does not run the test body.
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kBookings; ++i) {
            std::unique_ptr<TPrenotazione> b = Generated(rng, i);
            // The record is made from the booking, and the booking itself is kept as the
            // yardstick. A field lost in conversion to or from the record therefore shows up as a
            // difference if it is compared.
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            ASSERT_TRUE(TRepository_PO::Insert(*conn, *rec));
            Stored.push_back(std::move(b));
        }
        conn->ExecSQL(u"COMMIT"_s);
    }

    // Reads one period and draws another, which may be a single day of it. The caller owns a_drawn
    // and must keep it alive during the call; the tests keep it as long as the result.
    std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Read(TDateTime a_from, TDateTime a_to,
                                                                    const TPeriodoDiOsservazione* a_drawn) {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(a_from, a_to);
        return TThreadLetturaStatoSpiaggia::EseguiLettura(args->Build(), a_drawn, Beach);
    }

    // The stored bookings in the order the reading lists them.
    std::vector<const TPrenotazione*> InReadOrder(const TElencoDi_Prenotazione& a_read) const {
        QHash<QString, const TPrenotazione*> byId;
        for (const auto& b : Stored) byId.insert(b->Id, b.get());
        std::vector<const TPrenotazione*> out;
        // An id that was never stored yields a null pointer, which the season test asserts against
        // before use. The pointers belong to Stored.
        for (const auto& b : a_read.List()) out.push_back(byId.value(b->Id));
        return out;
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<const TTopologia> Beach = Topology();
    std::vector<std::unique_ptr<TPrenotazione>> Stored;
};

TEST_F(SeasonReadingReference, TheSeasonReadAnswersThePlainWalkOverTheStoredBookings) {
    const TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    const auto r = Read(kFirst, kLast, &season);
    ASSERT_TRUE(r->LetturaOK()) << r->MessaggioDiErrore().toStdString();
    ASSERT_TRUE(r->POList());

    // The bookings read: those whose stay meets the season, each stored one as it was stored.
    std::set<QString> expectedIds, readIds;
    // Two periods meet when each starts no later than the other ends. A stay over offsets -3 to 1
    // is expected, one starting at 36 is not. The state plays no part, so cancelled and terminated
    // bookings are expected too.
    for (const auto& b : Stored)
        if (DayOf(b->DataOraDa()) <= DayOf(kLast) && DayOf(b->DataOraA()) >= DayOf(kFirst)) expectedIds.insert(b->Id);
    for (const auto& b : r->POList()->List()) readIds.insert(b->Id);
    EXPECT_EQ(readIds, expectedIds);
    const std::vector<const TPrenotazione*> order = InReadOrder(*r->POList());
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_NE(order[i], nullptr);
        const TPrenotazione& read = *r->POList()->List()[i];
        EXPECT_EQ(read.OspiteNome, order[i]->OspiteNome);
        EXPECT_EQ(read.Stato(), order[i]->Stato());
        EXPECT_EQ(read.DataOraDa(), order[i]->DataOraDa());
        EXPECT_EQ(read.DataOraA(), order[i]->DataOraA());
        EXPECT_EQ(read.PosizioniSullaSpiaggia()->Count(true), order[i]->PosizioniSullaSpiaggia()->Count(true));
    }

    const TReference ref = Reference(order, DayOf(kFirst), DayOf(kLast));
    QString faults;
    // Collects differences as text, since a broken reading could fail thousands of checks. Once
    // about 4000 characters are reached further messages are dropped, but the text is no longer
    // empty, so the final check still fails.
    auto fault = [&](const QString& a_text) {
        if (faults.size() < 4000) faults += a_text + u'\n';
    };

    // The occupancy of the season: what each spot shows over it, its arrivals and departures.
    const TStatoOccupazioneCelle_Abstract* occ = r->StatoOccupazioneCelle();
    ASSERT_TRUE(occ);
    for (int s = 0; s < kSpots; ++s) {
        std::array<uint8_t, 2> any{0, 0};
        // True as soon as any booking has the spot on any day, waiting ones included. An item must
        // exist in exactly those cases, even when its booked and occupied flags are all off.
        bool held = false;
        for (int d = 0; d < kDays; ++d) {
            any[0] |= ref.Hold[size_t(s)][size_t(d)][0];
            any[1] |= ref.Hold[size_t(s)][size_t(d)][1];
            held = held || !ref.Holders[size_t(s)][size_t(d)].empty();
        }
        const TCellaStatoPO_Item* item = occ->GetStatoCella(Spot(s));
        if ((item != nullptr) != held) fault(u"season spot %1: item %2, held %3"_s.arg(s).arg(item != nullptr).arg(held));
        if (Shown(item) != Expected(any)) fault(u"season spot %1: shown %2/%3"_s.arg(s).arg(Shown(item)[0]).arg(Shown(item)[1]));
        TInfoCella info;
        (void)occ->GetInfoCella(Spot(s), info);
        if (info.a_numArrivi != int(ref.Arriving[size_t(s)].size()) ||
            info.a_numPartenze != int(ref.Leaving[size_t(s)].size()))
            fault(u"season spot %1: arrivals %2/%3 departures %4/%5"_s.arg(s)
                      .arg(info.a_numArrivi).arg(ref.Arriving[size_t(s)].size())
                      .arg(info.a_numPartenze).arg(ref.Leaving[size_t(s)].size()));
    }

    // Every single day of the season, counted as a one-day reading counts it.
    for (int d = 0; d < kDays; ++d) {
        const TPeriodoDiOsservazione_SingoloGiorno day(kFirst + d, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        // Built straight from the season's list, so this object has to pick out the bookings of
        // its day by itself. The list stays owned by the result.
        const TStatoOccupazioneCelle_GiornoOPorzione one(&day, r->POList(), kSpots, QString());
        for (int s = 0; s < kSpots; ++s) {
            const auto& hold = ref.Hold[size_t(s)][size_t(d)];
            const TCellaStatoPO_Item* item = one.GetStatoCella(Spot(s));
            // The comparison uses the masked value, while the message prints the raw bits. An
            // expected 4 in the text is a waiting booking, not by itself the difference.
            if ((item != nullptr) != !ref.Holders[size_t(s)][size_t(d)].empty() || Shown(item) != Expected(hold))
                fault(u"day %1 spot %2: shown %3/%4, expected %5/%6"_s.arg(d).arg(s).arg(Shown(item)[0])
                          .arg(Shown(item)[1]).arg(hold[0]).arg(hold[1]));
        }
    }

    // The free-days state of every spot over the period drawn.
    const TStatoPO_PiuCelle_UnGiorno* free = r->StatoPO_GiorniLiberiPerCiascunaCella();
    ASSERT_TRUE(free);
    // Free spots need a state as well, so the count is that of the topology and not of the spots
    // with bookings.
    EXPECT_EQ(free->Count(), kSpots);
    for (int s = 0; s < kSpots; ++s) {
        const TStatoPO_UnaCella_PiuGiorni* st = free->GetCellaId(Spot(s));
        if (!st) {
            fault(u"free days spot %1: no state"_s.arg(s));
            continue;
        }
        int busy = 0;
        bool morning = false, afternoon = false;
        for (int d = 0; d < kDays; ++d) {
            const auto& holders = ref.Holders[size_t(s)][size_t(d)];
            // A day counts as busy once, whether one guest holds a half of it or two guests share
            // it.
            busy += holders.empty() ? 0 : 1;
            QString who;
            const int32_t n = st->IsGiornoOccupato_DaChi(kFirst + d, who);
            if (st->IsGiornoOccupato(kFirst + d) == holders.empty() || n != int32_t(holders.size()) ||
                (n > 0 && who != holders.front().Id))
                fault(u"free days spot %1 day %2: %3 holders, expected %4"_s.arg(s).arg(d).arg(n).arg(holders.size()));
            // The halves each booking holds that day.
            std::vector<std::tuple<QString, bool, bool>> got, want;
            // The items of all days lie in one list, so they are filtered by date. Comparing
            // vectors also checks that the bookings of a day come in the order of the reading.
            for (const auto* item : st->Items())
                if (DayOf(item->FData) == DayOf(kFirst + d)) got.emplace_back(item->FPOId, item->FMattina, item->FPomeriggio);
            for (const THolder& h : holders) {
                want.emplace_back(h.Id, h.Morning, h.Afternoon);
                morning = morning || h.Morning;
                afternoon = afternoon || h.Afternoon;
            }
            if (got != want) fault(u"free days spot %1 day %2: halves differ"_s.arg(s).arg(d));
        }
        // Counts are never negative, so values left untouched by the call cannot pass for a right
        // answer.
        int32_t liberi = -1, occupati = -1;
        st->GetNumeroDiGGLiberi(liberi, occupati);
        if (liberi != kDays - busy || occupati != busy)
            fault(u"free days spot %1: %2 free %3 busy, expected %4 %5"_s.arg(s).arg(liberi).arg(occupati)
                      .arg(kDays - busy).arg(busy));
        free->GetNumeroDiGGLiberi_PerLaCella(Spot(s), liberi, occupati);
        if (liberi != kDays - busy || occupati != busy) fault(u"free days spot %1: counts by id differ"_s.arg(s));
        // Each answer must be the opposite of the flag beside it, hence the equality signs in a
        // check for faults. A spot whose one booking is an afternoon half day can still be booked
        // for mornings, but not for afternoons or whole days.
        if (st->GetPuoiPrenotareMattina() == morning || st->GetPuoiPrenotarePomeriggio() == afternoon ||
            st->GetPuoiPrenotareTuttoIlGiorno() == (busy > 0))
            fault(u"free days spot %1: can-book answers differ"_s.arg(s));
        // Consecutive free days from a few days on, to the season's end.
        for (int from : {0, 7, kDays / 2, kDays - 1}) {
            // Counts up to the first held day or the end of the season: from offset 18 with the
            // next guest on 21 the run is 3. From the last day it is 0 or 1. The bound is tested
            // first, as the index would otherwise pass the end.
            int run = 0;
            while (from + run < kDays && ref.Holders[size_t(s)][size_t(from + run)].empty()) ++run;
            if (st->GetNumeroDiGGLiberi_Consecutivi(kFirst + from, kLast) != run)
                fault(u"free days spot %1 from day %2: consecutive free days differ"_s.arg(s).arg(from));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

// A reading of the season drawn on one day: the occupancy of that day matches the plain walk,
// morning and afternoon, and the free-days state covers that day alone.
TEST_F(SeasonReadingReference, TheDrawnDayOfASeasonReadAnswersThePlainWalk) {
    // The first day, one inside and the last one, so both edges of the season are drawn.
    for (int d : {0, 11, kDays - 1}) {
        SCOPED_TRACE(d);
        const TPeriodoDiOsservazione_SingoloGiorno day(kFirst + d, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        const auto r = Read(kFirst, kLast, &day);
        ASSERT_TRUE(r->LetturaOK()) << r->MessaggioDiErrore().toStdString();
        // The walk covers the whole season although one day is drawn, so d stays a valid index
        // into its tables.
        const TReference ref = Reference(InReadOrder(*r->POList()), DayOf(kFirst), DayOf(kLast));
        const TStatoOccupazioneCelle_Abstract* drawn = r->StatoOccupazioneCelle_Disegno();
        ASSERT_TRUE(drawn);
        const TStatoPO_PiuCelle_UnGiorno* free = r->StatoPO_GiorniLiberiPerCiascunaCella();
        ASSERT_TRUE(free);
        for (int s = 0; s < kSpots; ++s) {
            SCOPED_TRACE(s);
            const auto& hold = ref.Hold[size_t(s)][size_t(d)];
            EXPECT_EQ(Shown(drawn->GetStatoCella(Spot(s))), Expected(hold));
            const TStatoPO_UnaCella_PiuGiorni* st = free->GetCellaId(Spot(s));
            ASSERT_TRUE(st);
            int32_t liberi = -1, occupati = -1;
            st->GetNumeroDiGGLiberi(liberi, occupati);
            const bool busy = !ref.Holders[size_t(s)][size_t(d)].empty();
            // The period drawn is one day long, so the two counts add up to 1. A waiting booking
            // or a half day makes that day busy.
            EXPECT_EQ(occupati, busy ? 1 : 0);
            EXPECT_EQ(liberi, busy ? 0 : 1);
        }
    }
}

}  // namespace SeasonReadingReference_Test_detail
