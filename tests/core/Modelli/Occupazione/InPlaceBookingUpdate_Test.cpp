// One booking saved or deleted, put into the reading on show in place (its spots alone), gives
// what the booking replaced and everything recomputed gives: the state and counts of every spot
// in the read and the drawn occupancy, the free days, the spot index; for a season, a week, a
// day and half days drawn. And a deletion or replacement leaves nothing in the occupancy that
// points at the freed booking, also when a save is counted in right after without a recompute.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "../BeachStateReadingTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

using namespace Qt::StringLiterals;

namespace InPlaceBookingUpdate_Test_detail {

using DateTimeCore::EncodeDate;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

constexpr int kSpots = 30;
constexpr int kDays = 20;
const TDateTime kFirst = EncodeDate(2024, 7, 1);
const TDateTime kLast = kFirst + kDays - 1;

QString Spot(int a_n) { return u"{A%1}"_s.arg(a_n + 1); }

// Stays of 1 to 5 days on 1 or 2 spots, some half days, some moved, a few no-shows, every state.
std::unique_ptr<TPrenotazione> Generated(std::mt19937& a_rng, int a_i) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B%1}"_s.arg(a_i);
    b->Codice = u"B%1"_s.arg(a_i);
    const bool half = uni(0, 7) == 0;
    const int days = half ? 1 : uni(1, 5);
    const TDateTime da = kFirst + uni(-2, kDays - 1), a = da + days - 1;
    if (half)
        b->ImpostaPermanenza(da, uni(0, 1) ? TSingoloGiorno_Porzione_Enum::SoloMattina : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    else
        b->ImpostaPermanenza(da, uni(0, 5) != 0, a, uni(0, 5) != 0);
    const int state = uni(0, 19);
    b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state == 1 ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                          : state < 8  ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = uni(1, 4);
    b->Pagato = uni(0, 1) == 0;
    b->OspiteFlag = uni(0, 9) == 0 ? 1 : 0;
    const int first = uni(0, kSpots - 2);
    auto add = [&](int a_spot, TDateTime a_from, TDateTime a_to) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = Spot(a_spot);
        p->SpiaggiaId = u"{S1}"_s;
        p->DataDa = a_from;
        p->DataA = a_to;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    if (days >= 3 && uni(0, 4) == 0) {
        add(first, da, da + 1);
        add(uni(0, kSpots - 1), da + 2, a);
    } else {
        add(first, da, a);
        if (uni(0, 3) == 0) add(first + 1, da, a);
    }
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

std::unique_ptr<TElencoDi_Prenotazione> Season(int a_bookings) {
    std::mt19937 rng(31);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < a_bookings; ++i) list->Add(Generated(rng, i));
    return list;
}

// Read for the whole season, drawn for a_drawn, as the reading and the beach view make it.
std::unique_ptr<TResult> Reading(std::unique_ptr<TElencoDi_Prenotazione> a_list, const TPeriodoDiOsservazione& a_drawn) {
    TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    auto r = std::make_unique<TResult>(true, QString(), &season, std::move(a_list), nullptr);
    r->SetTopologia(beach_reading_test::Beach(kSpots));
    r->GeneraStatoOccupazione(&a_drawn, kSpots);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_drawn);
    return r;
}

// What the beach view did before: the booking replaced (or deleted) and everything made again.
void Recomputed(TResult& a_r, std::unique_ptr<TPrenotazione> a_new, const QString& a_id, const TPeriodoDiOsservazione& a_drawn) {
    if (a_new) (void)a_r.Replace_TakeOwnership(std::move(a_new), false);
    else (void)a_r.POList()->Delete(a_id);
    a_r.GeneraStatoOccupazione(&a_drawn, kSpots);
    a_r.GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_drawn);
}

QString OccupancyDifferences(const char* a_name, const TStatoOccupazioneCelle_Abstract* a,
                             const TStatoOccupazioneCelle_Abstract* b) {
    if (!a || !b) return bool(a) == bool(b) ? QString() : QString::fromLatin1(a_name) + u": one missing\n"_s;
    QString out;
    for (int n = -1; n <= kSpots; ++n) {  // and two spots outside the beach
        const QString id = Spot(n);
        const TCellaStatoPO_Item* x = a->GetStatoCella(id);
        const TCellaStatoPO_Item* y = b->GetStatoCella(id);
        if (!x || !y) {
            if (bool(x) != bool(y)) out += QString::fromLatin1(a_name) + u" "_s + id + u": item in one only\n"_s;
            continue;
        }
        QString lines;
        if (!x->Compare(y, lines)) out += QString::fromLatin1(a_name) + u" "_s + id + u":\n"_s + lines;
    }
    return out;
}

QString Differences(const TResult& a_inPlace, const TResult& a_recomputed) {
    QString out;
    if (a_inPlace.POList()->Count() != a_recomputed.POList()->Count()) out += u"booking count\n"_s;
    for (int i = 0; i < std::min(a_inPlace.POList()->Count(), a_recomputed.POList()->Count()); ++i)
        if (a_inPlace.POList()->List()[size_t(i)]->Id != a_recomputed.POList()->List()[size_t(i)]->Id)
            out += u"booking order at %1\n"_s.arg(i);
    out += OccupancyDifferences("read", a_inPlace.StatoOccupazioneCelle(), a_recomputed.StatoOccupazioneCelle());
    out += OccupancyDifferences("drawn", a_inPlace.StatoOccupazioneCelle_Disegno(),
                                a_recomputed.StatoOccupazioneCelle_Disegno());
    QString lines;
    if (!a_inPlace.StatoPO_GiorniLiberiPerCiascunaCella()->Compare(a_recomputed.StatoPO_GiorniLiberiPerCiascunaCella(), lines))
        out += u"free days:\n"_s + lines;
    for (int n = 0; n < kSpots; ++n) {
        int32_t f1 = 0, b1 = 0, f2 = 0, b2 = 0;
        a_inPlace.StatoPO_GiorniLiberiPerCiascunaCella()->GetNumeroDiGGLiberi_PerLaCella(Spot(n), f1, b1);
        a_recomputed.StatoPO_GiorniLiberiPerCiascunaCella()->GetNumeroDiGGLiberi_PerLaCella(Spot(n), f2, b2);
        if (f1 != f2 || b1 != b2) out += Spot(n) + u": free days %1/%2 %3/%4\n"_s.arg(f1).arg(b1).arg(f2).arg(b2);
    }
    return out;
}

struct TDrawnCase {
    const char* Name;
    std::shared_ptr<TPeriodoDiOsservazione> (*Make)();
};

class InPlaceBookingUpdateTest : public ::testing::TestWithParam<TDrawnCase> {};

TEST_P(InPlaceBookingUpdateTest, SavesMovesAndDeletionsInPlaceGiveWhatARecomputeGives) {
    const std::shared_ptr<TPeriodoDiOsservazione> drawn = GetParam().Make();
    auto inPlace = Reading(Season(240), *drawn);
    auto recomputed = Reading(Season(240), *drawn);
    ASSERT_EQ(Differences(*inPlace, *recomputed), QString());
    std::mt19937 rng(5);
    for (int step = 0; step < 40; ++step) {
        const int which = int(rng() % 240);
        const QString id = u"{B%1}"_s.arg(which);
        SCOPED_TRACE(step);
        if (step % 7 == 3) {  // deleted (sometimes one deleted before: nothing to take out)
            ASSERT_TRUE(inPlace->AggiornaPO_InPosto(nullptr, id, drawn.get()));
            Recomputed(*recomputed, nullptr, id, *drawn);
        } else {  // changed (other days, spots, state), or new
            const int n = step % 5 == 0 ? 500 + step : which;
            auto changed = Generated(rng, n);
            auto copy = changed->DeepClone();
            ASSERT_TRUE(inPlace->AggiornaPO_InPosto(std::move(changed), QString(), step % 2 ? drawn.get() : nullptr));
            Recomputed(*recomputed, std::move(copy), QString(), *drawn);
        }
        ASSERT_EQ(Differences(*inPlace, *recomputed), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawn, InPlaceBookingUpdateTest,
    ::testing::Values(
        TDrawnCase{"Season", [] { return std::shared_ptr<TPeriodoDiOsservazione>(std::make_shared<TPeriodoDiOsservazione_PiuGiorni>(kFirst, true, kLast, true)); }},
        TDrawnCase{"WeekFromAnAfternoon", [] { return std::shared_ptr<TPeriodoDiOsservazione>(std::make_shared<TPeriodoDiOsservazione_PiuGiorni>(kFirst + 5, false, kFirst + 11, true)); }},
        TDrawnCase{"Day", [] { return std::shared_ptr<TPeriodoDiOsservazione>(std::make_shared<TPeriodoDiOsservazione_SingoloGiorno>(kFirst + 8, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno)); }},
        TDrawnCase{"Morning", [] { return std::shared_ptr<TPeriodoDiOsservazione>(std::make_shared<TPeriodoDiOsservazione_SingoloGiorno>(kFirst + 8, TSingoloGiorno_Porzione_Enum::SoloMattina)); }},
        TDrawnCase{"Afternoon", [] { return std::shared_ptr<TPeriodoDiOsservazione>(std::make_shared<TPeriodoDiOsservazione_SingoloGiorno>(kFirst + 3, TSingoloGiorno_Porzione_Enum::SoloPomeriggio)); }}),
    [](const ::testing::TestParamInfo<TDrawnCase>& a_info) { return std::string(a_info.param.Name); });

// The day's bookings read again and put back in one step give what putting them back one by one
// gives, and what a fresh count of the resulting list gives: order, occupancy, free days. Among
// the copies: changed bookings, new ones, one id twice and a null.
TEST_P(InPlaceBookingUpdateTest, ManyCopiesReplacedAtOnceGiveWhatOneByOneGives) {
    const std::shared_ptr<TPeriodoDiOsservazione> drawn = GetParam().Make();
    auto batch = Reading(Season(240), *drawn);
    auto oneByOne = Reading(Season(240), *drawn);
    std::mt19937 rng(11);
    std::vector<std::unique_ptr<TPrenotazione>> copies, same;
    for (int i = 0; i < 150; ++i) {
        const int n = i % 10 == 9 ? 600 + i : int(rng() % 240);
        copies.push_back(Generated(rng, n));
    }
    copies.push_back(Generated(rng, 600 + 9));  // a new one given twice
    copies.push_back(nullptr);
    for (const auto& c : copies) same.push_back(c ? c->DeepClone() : nullptr);
    int32_t oneByOnePut = 0;
    for (auto& c : same)
        if (c && oneByOne->Replace_TakeOwnership(std::move(c), false)) ++oneByOnePut;
    EXPECT_EQ(batch->Replace_TakeOwnership_Molte(std::move(copies)), oneByOnePut);
    batch->EseguiCalcoliDopoCheElencoPOModificato();
    oneByOne->EseguiCalcoliDopoCheElencoPOModificato();
    EXPECT_EQ(Differences(*batch, *oneByOne), QString());
    auto fresh = Reading(batch->POList()->DeepClone(), *drawn);
    fresh->EseguiCalcoliDopoCheElencoPOModificato();  // free days made as the re-read makes them
    EXPECT_EQ(Differences(*batch, *fresh), QString());
    // A card save after it still updates in place.
    auto saved = Generated(rng, 7);
    auto savedCopy = saved->DeepClone();
    ASSERT_TRUE(batch->AggiornaPO_InPosto(std::move(saved), QString(), nullptr));
    Recomputed(*oneByOne, std::move(savedCopy), QString(), *drawn);
    EXPECT_EQ(Differences(*batch, *oneByOne), QString());
}

// The same copies counted beside the reading and put in at once give what the batch gives, and
// later saves in place still agree. A reading changed between the two steps, or one whose
// occupancy is not a count of its list, takes the long way with the same outcome.
TEST_P(InPlaceBookingUpdateTest, CopiesCountedBesideThenPutInGiveWhatTheBatchGives) {
    const std::shared_ptr<TPeriodoDiOsservazione> drawn = GetParam().Make();
    enum TCaso { Quiet, SavedMeanwhile, MergedBefore };
    for (const TCaso caso : {Quiet, SavedMeanwhile, MergedBefore}) {
        SCOPED_TRACE(int(caso));
        auto beside = Reading(Season(240), *drawn);
        auto batch = Reading(Season(240), *drawn);
        std::mt19937 rng(23);
        if (caso == MergedBefore) {
            auto merged = Generated(rng, 17);
            auto mergedCopy = merged->DeepClone();
            (void)beside->AggiungiPO_e_AggiornaStatoOccupazione(std::move(merged));
            (void)batch->AggiungiPO_e_AggiornaStatoOccupazione(std::move(mergedCopy));
            // Free days as a re-read makes them: the long way then makes those of its spots alone.
            beside->EseguiCalcoliDopoCheElencoPOModificato();
            batch->EseguiCalcoliDopoCheElencoPOModificato();
        }
        std::vector<std::unique_ptr<TPrenotazione>> copies, same;
        for (int i = 0; i < 120; ++i) copies.push_back(Generated(rng, i % 10 == 9 ? 600 + i : int(rng() % 240)));
        copies.push_back(Generated(rng, 600 + 9));  // a new one given twice
        copies.push_back(nullptr);
        for (const auto& c : copies) same.push_back(c ? c->DeepClone() : nullptr);
        auto prepared = beside->PreparaSostituzione_Molte(std::move(copies), kSpots);
        ASSERT_NE(prepared, nullptr);
        EXPECT_EQ(prepared->Pronta, caso != MergedBefore);
        if (caso == SavedMeanwhile) {
            auto saved = Generated(rng, 3);
            auto savedCopy = saved->DeepClone();
            ASSERT_TRUE(beside->AggiornaPO_InPosto(std::move(saved), QString(), nullptr));
            ASSERT_TRUE(batch->AggiornaPO_InPosto(std::move(savedCopy), QString(), nullptr));
        }
        const int32_t put = batch->Replace_TakeOwnership_Molte(std::move(same));
        batch->EseguiCalcoliDopoCheElencoPOModificato();
        EXPECT_EQ(beside->SostituisciPreparate(*prepared), put);
        EXPECT_EQ(Differences(*beside, *batch), QString());
        prepared.reset();  // what was replaced freed: nothing may point at it
        for (int step = 0; step < 6; ++step) {
            auto saved = Generated(rng, int(rng() % 240));
            auto savedCopy = saved->DeepClone();
            const bool a = beside->AggiornaPO_InPosto(std::move(saved), QString(), nullptr);
            const bool b = batch->AggiornaPO_InPosto(std::move(savedCopy), QString(), nullptr);
            EXPECT_EQ(a, b);
            if (!a) break;
            ASSERT_EQ(Differences(*beside, *batch), QString());
        }
    }
}

// The list alone, with an id there twice: as Delete then Add of each copy in turn.
TEST(InPlaceBookingUpdateEdges, ListReplacementInOnePassEndsAsDeleteThenAddInTurn) {
    const QStringList ids = {u"a"_s, u"b"_s, u"c"_s, u"b"_s, u"d"_s, u"e"_s};
    const QStringList copies = {u"b"_s, u"x"_s, u"d"_s, u"b"_s, u"b"_s, u"a"_s, u"x"_s};
    auto make = [](const QString& a_id, int a_tag) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = a_id;
        b->Codice = u"%1%2"_s.arg(a_id).arg(a_tag);
        return b;
    };
    TElencoDi_Prenotazione batch, inTurn;
    for (const QString& id : ids) {
        batch.Add(make(id, 0));
        inTurn.Add(make(id, 0));
    }
    std::vector<std::unique_ptr<TPrenotazione>> put;
    int tag = 0;
    for (const QString& id : copies) {
        ++tag;
        put.push_back(make(id, tag));
        (void)inTurn.Delete(id);
        inTurn.Add(make(id, tag));
    }
    QStringList replaced;
    const uint64_t before = batch.Versione();
    EXPECT_EQ(batch.Sostituisci_TakeOwnership(std::move(put),
                                              [&](TPrenotazione* a_old, TPrenotazione* a_new) {
                                                  replaced << (a_old ? a_old->Codice : u"-"_s) + u">"_s + a_new->Codice;
                                              }),
              int32_t(copies.size()));
    EXPECT_NE(batch.Versione(), before);
    EXPECT_EQ(replaced, (QStringList{u"b0>b1"_s, u"->x2"_s, u"d0>d3"_s, u"b0>b4"_s, u"b1>b5"_s, u"a0>a6"_s, u"x2>x7"_s}));
    QStringList a, b;
    for (const auto& p : batch.List()) a << p->Codice;
    for (const auto& p : inTurn.List()) b << p->Codice;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, (QStringList{u"c0"_s, u"e0"_s, u"d3"_s, u"b4"_s, u"b5"_s, u"a6"_s, u"x7"_s}));
}

TEST(InPlaceBookingUpdateEdges, AnotherPeriodOrAFailedReadingIsLeftToARecompute) {
    TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    TPeriodoDiOsservazione_PiuGiorni week(kFirst, true, kFirst + 6, true);
    TPeriodoDiOsservazione_SingoloGiorno firstDay(kFirst, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TPeriodoDiOsservazione_PiuGiorni firstDayAsSpan(kFirst, true, kFirst, true);
    auto r = Reading(Season(50), season);
    std::mt19937 rng(1);
    EXPECT_FALSE(r->AggiornaPO_InPosto(Generated(rng, 3), QString(), &week));
    auto day = Reading(Season(50), firstDay);
    EXPECT_FALSE(day->AggiornaPO_InPosto(Generated(rng, 3), QString(), &firstDayAsSpan));  // the other kind of period
    EXPECT_EQ(r->POList()->Count(), 50);
    // Counted as an incremental reading counts: no longer what a count of the list gives.
    (void)r->AggiungiPO_e_AggiornaStatoOccupazione(Generated(rng, 4));
    EXPECT_FALSE(r->AggiornaPO_InPosto(Generated(rng, 5), QString(), nullptr));
    r->GeneraStatoOccupazione(&season, kSpots);
    EXPECT_TRUE(r->AggiornaPO_InPosto(Generated(rng, 5), QString(), nullptr));
    auto failed = TResult::CreaFallita(u"no"_s);
    EXPECT_FALSE(failed->AggiornaPO_InPosto(Generated(rng, 6), QString(), nullptr));
}

// A booking deleted or replaced without the occupancy made again, then another booking on its
// spot counted in: the spot is counted again from its bookings, and the freed one is not among
// them (under the address sanitizer a stale pointer fails here).
TEST(InPlaceBookingUpdateEdges, ASaveAfterADeletionOrReplacementWithoutRecomputeCountsOnlyLiveBookings) {
    TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    auto stay = [](const QString& a_id, int a_from, int a_to, int a_spot) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = a_id;
        b->Codice = a_id;
        b->ImpostaPermanenza(kFirst + a_from, true, kFirst + a_to, true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        b->TotaleAdulti = 2;
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = Spot(a_spot);
        p->SpiaggiaId = u"{S1}"_s;
        p->DataDa = kFirst + a_from;
        p->DataA = kFirst + a_to;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        return b;
    };
    list->Add(stay(u"{X1}"_s, 0, 3, 0));
    list->Add(stay(u"{X2}"_s, 5, 8, 0));
    list->Add(stay(u"{X3}"_s, 10, 12, 0));
    auto r = Reading(std::move(list), season);
    r->EliminaPO(u"{X1}"_s);
    (void)r->Replace_TakeOwnership(stay(u"{X2}"_s, 6, 9, 0), false);
    ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(stay(u"{X4}"_s, 14, 15, 0)));
    const TCellaStatoPO_Item* item = r->StatoOccupazioneCelle()->GetStatoCella(Spot(0));
    ASSERT_NE(item, nullptr);
    // Counted per booking-day: X2 as replaced (4 days), X3 (3), X4 (2); X1 and the old X2 gone.
    EXPECT_EQ(item->NumeroDiPrenotazioniNelPeriodo, 9);
    EXPECT_EQ(item->NumeroDiAdulti, 18);
    ASSERT_NE(item->Booking, nullptr);
    EXPECT_EQ(item->Booking->Id, u"{X4}"_s);
    // And as a count of the same list from the start.
    auto fresh = Reading(r->POList()->DeepClone(), season);
    QString lines;
    EXPECT_TRUE(item->Compare(fresh->StatoOccupazioneCelle()->GetStatoCella(Spot(0)), lines)) << lines.toStdString();
}

// The bookings of a day read again and put in (as the day's lists do before they open) after a
// save was counted in as an update: each copy takes its booking's place in both occupancies, so
// no spot of the map turns free while the list still holds its booking; one by one, as a batch
// and through the preparation beside the reading alike.
TEST(InPlaceBookingUpdateEdges, CopiesPutInAfterAnUpdateCountKeepEverySpotBooked) {
    const auto stay = [](const QString& a_id, int a_from, int a_to, int a_spot) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = a_id;
        b->Codice = a_id;
        b->ImpostaPermanenza(kFirst + a_from, true, kFirst + a_to, true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        b->TotaleAdulti = 2;
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = Spot(a_spot);
        p->SpiaggiaId = u"{S1}"_s;
        p->DataDa = kFirst + a_from;
        p->DataA = kFirst + a_to;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        return b;
    };
    enum TModo { UnoAllaVolta, TuttiInsieme, Preparate };
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kFirst + 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const TPeriodoDiOsservazione_PiuGiorni settimana(kFirst, true, kFirst + 6, true);
    for (const TPeriodoDiOsservazione* disegno : {static_cast<const TPeriodoDiOsservazione*>(&giorno),
                                                  static_cast<const TPeriodoDiOsservazione*>(&settimana)}) {
        for (const TModo modo : {UnoAllaVolta, TuttiInsieme, Preparate}) {
            SCOPED_TRACE(int(modo));
            auto list = std::make_unique<TElencoDi_Prenotazione>();
            list->Add(stay(u"{X1}"_s, 0, 3, 0));
            list->Add(stay(u"{X2}"_s, 1, 2, 1));
            list->Add(stay(u"{X3}"_s, 1, 6, 2));
            auto r = Reading(std::move(list), *disegno);
            // The wizard's save, counted in as an update.
            ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(stay(u"{X4}"_s, 0, 2, 3)));
            std::vector<std::unique_ptr<TPrenotazione>> copie;
            for (const auto& b : r->POList()->List()) copie.push_back(b->DeepClone());
            switch (modo) {
                case UnoAllaVolta:
                    for (auto& c : copie) ASSERT_TRUE(r->Replace_TakeOwnership(std::move(c), false));
                    break;
                case TuttiInsieme: EXPECT_EQ(r->Replace_TakeOwnership_Molte(std::move(copie)), 4); break;
                case Preparate: {
                    auto preparata = r->PreparaSostituzione_Molte(std::move(copie), kSpots);
                    ASSERT_NE(preparata, nullptr);
                    EXPECT_EQ(r->SostituisciPreparate(*preparata), 4);
                    break;
                }
            }
            for (int n = 0; n < 4; ++n) {
                for (const TStatoOccupazioneCelle_Abstract* occ : {r->StatoOccupazioneCelle(), r->StatoOccupazioneCelle_Disegno()}) {
                    if (!occ) continue;
                    const TCellaStatoPO_Item* item = occ->GetStatoCella(Spot(n));
                    ASSERT_NE(item, nullptr) << Spot(n).toStdString();
                    EXPECT_GT(item->NumeroDiPrenotazioniNelPeriodo, 0) << Spot(n).toStdString();
                    EXPECT_NE(item->Booking, nullptr) << Spot(n).toStdString();
                }
            }
            // As a count of the same list from the start.
            auto fresh = Reading(r->POList()->DeepClone(), *disegno);
            EXPECT_EQ(OccupancyDifferences("read", r->StatoOccupazioneCelle(), fresh->StatoOccupazioneCelle()), QString());
            EXPECT_EQ(OccupancyDifferences("drawn", r->StatoOccupazioneCelle_Disegno(), fresh->StatoOccupazioneCelle_Disegno()),
                      QString());
        }
    }
}

}  // namespace InPlaceBookingUpdate_Test_detail
