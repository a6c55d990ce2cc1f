// An occupancy built from a long list (who was counted where is then put in order on a thread of
// its own, part by part when counted in parts) answers as a build from the list does after bookings are taken out and counted again,
// with distinct booking ids and with an id that repeats, over several days and over one day.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace OccupazioneLunga_Test_detail {
using namespace prenotazione_test;

constexpr int kSpots = 60;
// Enough bookings of two or three spots each for the counts to be put in order apart.
constexpr int kBookings = 3000;

QString Spot(int a_n) { return u"{S%1}"_s.arg(a_n, 3, 10, QLatin1Char('0')); }

// Stays of 1 to 6 days in July, on one to three spots next to each other; every fifth one
// holds the 10th, the day the one-day occupancy looks at.
std::unique_ptr<TPrenotazione> Generated(std::mt19937& a_rng, const QString& a_id) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    const int days = uni(1, 6);
    const TDateTime da = uni(0, 4) == 0 ? D(7, 10) - uni(0, days - 1) : D(7, 1) + uni(0, 24);
    const TDateTime a = da + days - 1;
    b->ImpostaPermanenza(da, uni(0, 3) != 0, a, uni(0, 3) != 0);
    b->ImpostaStato_Force(uni(0, 3) == 0 ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = uni(1, 4);
    b->Pagato = uni(0, 1) == 0;
    const int spots = uni(2, 3);
    const int first = uni(0, kSpots - spots);
    for (int p = 0; p < spots; ++p) {
        auto pss = Posto(u"", da, a);
        pss->CellaId = Spot(first + p);
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
    return b;
}

std::unique_ptr<TElencoDi_Prenotazione> Generate(bool a_oneIdTwice) {
    std::mt19937 rng(20240710);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < kBookings; ++i) {
        const QString id = a_oneIdTwice && i == kBookings / 2 ? u"B00007"_s : u"B%1"_s.arg(i, 5, 10, QLatin1Char('0'));
        list->Add(Generated(rng, id));
    }
    return list;
}

// The list's bookings in that order.
std::unique_ptr<TElencoDi_Prenotazione> InOrder(const TElencoDi_Prenotazione& a_list, const std::vector<size_t>& a_order) {
    auto out = std::make_unique<TElencoDi_Prenotazione>();
    for (size_t i : a_order) out->Add(a_list.List()[i]->DeepClone());
    return out;
}

void ExpectSameSpots(const TStatoOccupazioneCelle_Abstract& a_got, const TStatoOccupazioneCelle_Abstract& a_want) {
    for (int s = 0; s < kSpots; ++s) {
        SCOPED_TRACE(Spot(s).toStdString());
        TInfoCella got, want;
        (void)a_got.GetInfoCella(Spot(s), got);
        (void)a_want.GetInfoCella(Spot(s), want);
        EXPECT_EQ(got.a_statoPO, want.a_statoPO);
        EXPECT_EQ(got.a_pagato, want.a_pagato);
        EXPECT_EQ(got.a_numAdulti, want.a_numAdulti);
        EXPECT_EQ(got.a_numArrivi, want.a_numArrivi);
        EXPECT_EQ(got.l_numArrivi_SenzaIngresso, want.l_numArrivi_SenzaIngresso);
        EXPECT_EQ(got.a_numPartenze, want.a_numPartenze);
        EXPECT_EQ(got.ACountBooking, want.ACountBooking);
        EXPECT_EQ(got.a_maxGG, want.a_maxGG);
        const TCellaStatoPO_Item* gi = a_got.GetStatoCella(Spot(s));
        const TCellaStatoPO_Item* wi = a_want.GetStatoCella(Spot(s));
        ASSERT_EQ(gi == nullptr, wi == nullptr);
        if (gi) EXPECT_EQ(gi->NumeroDiOccupazioniNelPeriodo, wi->NumeroDiOccupazioniNelPeriodo);
        if (gi && gi->Booking && wi->Booking) EXPECT_EQ(gi->Booking->Id, wi->Booking->Id);
    }
}

// The threshold of the count in parts, put back at the end.
struct SogliaInParti {
    explicit SogliaInParti(size_t a_value) : Old(TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti()) {
        TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(a_value);
    }
    ~SogliaInParti() { TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(Old); }
    size_t Old;
};

// The notes from which a build makes who is counted where beside its counts, put back at the end.
struct SogliaCellePerId {
    explicit SogliaCellePerId(size_t a_value) : Old(TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId()) {
        TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId(a_value);
    }
    ~SogliaCellePerId() { TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId(Old); }
    size_t Old;
};

// A repeated id; the list counted in parts (its spots' counts then applied part by part at once,
// who is counted where made beside them).
struct TCaso {
    bool OneIdTwice;
    bool InParts;
};

class OccupazioneLunga : public PrenotazioneTest, public testing::WithParamInterface<TCaso> {
protected:
    void TearDown() override {
        GetBookingCacheInRAM().Clear();
        PrenotazioneTest::TearDown();
    }
};

TEST_P(OccupazioneLunga, TakingOutAndCountingAgainAnswersTheBuildWithTheBookingLast) {
    const SogliaInParti soglia(GetParam().InParts ? 0 : TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti());
    const SogliaCellePerId perId(GetParam().InParts ? 0 : TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId());
    const auto list = Generate(GetParam().OneIdTwice);
    const TPeriodoDiOsservazione_PiuGiorni luglio(D(7, 1), true, D(7, 31), true);
    const TPeriodoDiOsservazione_SingoloGiorno dieci(D(7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TStatoOccupazioneCelle_PiuGiorni piu(&luglio, list.get(), kSpots, QString());
    TStatoOccupazioneCelle_GiornoOPorzione giorno(&dieci, list.get(), kSpots, QString());
    {
        const TStatoOccupazioneCelle_PiuGiorni again(&luglio, list.get(), kSpots, QString());
        QString text;
        EXPECT_TRUE(piu.Compare(&again, text)) << text.toStdString();
    }
    // The order a build would count them in: each one counted again goes last.
    std::vector<size_t> order;
    for (size_t i = 0; i < list->List().size(); ++i) order.push_back(i);
    // Not the repeated id: taking it out takes out both bookings that have it.
    for (const size_t index : {size_t(3), size_t(kBookings / 2 + 1), size_t(kBookings - 1), size_t(100)}) {
        SCOPED_TRACE(index);
        order.erase(std::find(order.begin(), order.end(), index));
        order.push_back(index);
        const TPrenotazione* po = list->List()[index].get();
        piu.TogliPrenotazione(po->Id);
        piu.ContaPrenotazione(po);
        giorno.TogliPrenotazione(po->Id);
        giorno.ContaPrenotazione(po);
        const auto last = InOrder(*list, order);
        const TStatoOccupazioneCelle_PiuGiorni wantPiu(&luglio, last.get(), kSpots, QString());
        const TStatoOccupazioneCelle_GiornoOPorzione wantGiorno(&dieci, last.get(), kSpots, QString());
        ExpectSameSpots(piu, wantPiu);
        ExpectSameSpots(giorno, wantGiorno);
        QString text;
        EXPECT_TRUE(piu.Compare(&wantPiu, text)) << text.toStdString();
    }
    // Counted once more without being taken out: as a list that holds it twice (its arrivals and
    // departures counted once per spot).
    piu.ContaPrenotazione(list->List()[5].get());
    order.push_back(5);
    const auto twice = InOrder(*list, order);
    const TStatoOccupazioneCelle_PiuGiorni wantTwice(&luglio, twice.get(), kSpots, QString());
    ExpectSameSpots(piu, wantTwice);
    QString text;
    EXPECT_TRUE(piu.Compare(&wantTwice, text)) << text.toStdString();
    // A booking on one of its spots taken out and counted again: that spot counted again from a
    // list that holds it twice, its arrivals and departures still once.
    const auto& cinque = list->List()[5]->PosizioniSullaSpiaggia()->List();
    size_t vicina = 0;
    for (size_t i = 6; i < list->List().size() && !vicina; ++i)
        for (const auto& p : list->List()[i]->PosizioniSullaSpiaggia()->List())
            if (std::any_of(cinque.begin(), cinque.end(), [&](const auto& q) { return q->CellaId == p->CellaId; }) &&
                list->List()[i]->Id != u"B00007"_s)
                vicina = i;
    ASSERT_NE(vicina, size_t(0));
    order.erase(std::find(order.begin(), order.end(), vicina));
    order.push_back(vicina);
    piu.TogliPrenotazione(list->List()[vicina]->Id);
    piu.ContaPrenotazione(list->List()[vicina].get());
    const auto afterTwice = InOrder(*list, order);
    const TStatoOccupazioneCelle_PiuGiorni wantAfterTwice(&luglio, afterTwice.get(), kSpots, QString());
    ExpectSameSpots(piu, wantAfterTwice);
    text.clear();
    EXPECT_TRUE(piu.Compare(&wantAfterTwice, text)) << text.toStdString();
}

// One stay on one spot; a_mattina / a_pomeriggio: whether its first day holds the morning and
// its last the afternoon.
std::unique_ptr<TPrenotazione> Sola(const QString& a_id, const QString& a_spot, TDateTime a_da, bool a_mattina,
                                    TDateTime a_a, bool a_pomeriggio, TPOTipo_Enum a_stato) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
    b->ImpostaStato_Force(a_stato);
    b->TotaleAdulti = 3;
    auto pss = Posto(u"", a_da, a_a);
    pss->CellaId = a_spot;
    b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    return b;
}

// A booking taken out as it was counted (its own share out of its spots' counts where they tell
// it, the others not counted again) answers as taking out its id does, and, with its copy counted
// last, as the build of a list that holds the copy last.
TEST_P(OccupazioneLunga, TakingOutABookingAsCountedAnswersAsTakingOutItsId) {
    const SogliaInParti soglia(GetParam().InParts ? 0 : TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti());
    const SogliaCellePerId perId(GetParam().InParts ? 0 : TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId());
    auto list = Generate(GetParam().OneIdTwice);
    // The only stay of its length on its spot; the only occupation on a spot, a morning, counted
    // there last after a booking.
    list->Add(Sola(u"LUNGA"_s, Spot(0), D(7, 2), true, D(7, 27), true, TPOTipo_Enum::POTipo_Occupazione));
    list->Add(Sola(u"ACCANTO"_s, u"{X1}"_s, D(7, 11), true, D(7, 14), true, TPOTipo_Enum::POTipo_Prenotazione));
    list->Add(Sola(u"MATTINA"_s, u"{X1}"_s, D(7, 12), true, D(7, 12), false, TPOTipo_Enum::POTipo_Occupazione));
    const TPeriodoDiOsservazione_PiuGiorni luglio(D(7, 1), true, D(7, 31), true);
    TStatoOccupazioneCelle_PiuGiorni byId(&luglio, list.get(), kSpots, QString());
    TStatoOccupazioneCelle_PiuGiorni asCounted(&luglio, list.get(), kSpots, QString());
    std::vector<const TPrenotazione*> order;
    for (const auto& b : list->List()) order.push_back(b.get());
    std::vector<std::unique_ptr<TPrenotazione>> copies;
    const auto find = [&](const QString& a_id) {
        for (const TPrenotazione* b : order)
            if (b->Id == a_id) return b;
        return static_cast<const TPrenotazione*>(nullptr);
    };
    const auto same = [&](const char* a_what, bool a_likeTheBuild) {
        SCOPED_TRACE(a_what);
        ExpectSameSpots(asCounted, byId);
        QString text;
        EXPECT_TRUE(asCounted.Compare(&byId, text)) << text.toStdString();
        if (!a_likeTheBuild) return;
        auto last = std::make_unique<TElencoDi_Prenotazione>();
        for (const TPrenotazione* b : order) last->Add(b->DeepClone());
        const TStatoOccupazioneCelle_PiuGiorni want(&luglio, last.get(), kSpots, QString());
        ExpectSameSpots(asCounted, want);
        text.clear();
        EXPECT_TRUE(asCounted.Compare(&want, text)) << text.toStdString();
    };
    // a_old replaced by its copy changed by a_change, counted as the build counts or as an update.
    const auto replace = [&](const TPrenotazione* a_old, const std::function<void(TPrenotazione&)>& a_change,
                             bool a_update) {
        ASSERT_NE(a_old, nullptr);
        auto copy = a_old->DeepClone();
        a_change(*copy);
        byId.TogliPrenotazione(a_old->Id);
        asCounted.TogliPrenotazioneContata(a_old);
        for (TStatoOccupazioneCelle_PiuGiorni* occ : {&byId, &asCounted})
            if (a_update)
                occ->AggiornaStatoPO_UnGiornoOPorzione(copy.get());
            else
                occ->ContaPrenotazione(copy.get());
        order.erase(std::find(order.begin(), order.end(), a_old));
        order.push_back(copy.get());
        copies.push_back(std::move(copy));
    };
    const auto unchanged = [](TPrenotazione&) {};
    const auto later = [](TPrenotazione& b) {
        b.ImpostaPermanenza(b.DataOraDa() + 1, true, b.DataOraA() + 1, true);
        for (const auto& p : b.PosizioniSullaSpiaggia()->List()) {
            p->DataDa = p->DataDa + 1;
            p->DataA = p->DataA + 1;
        }
    };
    const auto occupied = [](TPrenotazione& b) { b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione); };
    const auto elsewhere = [](TPrenotazione& b) { b.PosizioniSullaSpiaggia()->List()[0]->CellaId = Spot(1); };
    replace(
        find(u"LUNGA"_s),
        [](TPrenotazione& b) {
            b.ImpostaPermanenza(D(7, 2), true, D(7, 3), true);
            b.PosizioniSullaSpiaggia()->List()[0]->DataA = D(7, 3);
        },
        false);
    same("the only longest stay shortened", !GetParam().OneIdTwice);
    replace(find(u"MATTINA"_s), elsewhere, false);
    same("the only morning occupation moved", !GetParam().OneIdTwice);
    EXPECT_FALSE(asCounted.GetStatoCella(u"{X1}"_s)->Occupata_Mattina);
    ASSERT_TRUE(asCounted.GetStatoCella(u"{X1}"_s)->Booking);
    EXPECT_EQ(asCounted.GetStatoCella(u"{X1}"_s)->Booking->Id, u"ACCANTO"_s);
    replace(find(u"ACCANTO"_s), unchanged, false);
    same("a spot's last booking counted again", !GetParam().OneIdTwice);
    for (const size_t index : {size_t(3), size_t(100), size_t(kBookings / 2 + 1), size_t(kBookings - 1), size_t(7)}) {
        SCOPED_TRACE(index);
        const TPrenotazione* old = find(u"B%1"_s.arg(index, 5, 10, QLatin1Char('0')));
        replace(old, index % 2 ? later : occupied, false);
        same("a booking of the list", !GetParam().OneIdTwice);
    }
    // Counted as an update, then taken out as counted.
    replace(find(u"B00200"_s), later, true);
    same("counted as an update", false);
    replace(find(u"B00200"_s), occupied, false);
    same("an update taken out", false);
    // Counted twice on its spots: both counts go.
    const TPrenotazione* twice = find(u"B00300"_s);
    byId.ContaPrenotazione(twice);
    asCounted.ContaPrenotazione(twice);
    same("counted twice", false);
    replace(twice, unchanged, false);
    same("counted twice, taken out", false);
}

INSTANTIATE_TEST_SUITE_P(Ids, OccupazioneLunga,
                         testing::Values(TCaso{false, false}, TCaso{true, false}, TCaso{false, true}),
                         [](const testing::TestParamInfo<TCaso>& a_info) {
                             return std::string(a_info.param.OneIdTwice ? "OneIdTwice" : "Distinct") +
                                    (a_info.param.InParts ? "InParts" : "");
                         });

}  // namespace OccupazioneLunga_Test_detail
