// The bookings of each spot kept by place against the walk of the whole list by id, on a list
// with spots outside the topology, an id differing in letter case only, two positions of one
// booking on one spot, spot ids held by shared and by separate texts; and the same after
// bookings leave and come.
#include <gtest/gtest.h>

#include <QHash>
#include <memory>
#include <random>
#include <utility>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TPrenotazioniPerCella_Test_detail {

constexpr int kSpots = 30;

QString Spot(int a_n) { return u"{S%1}"_s.arg(a_n); }

struct TBeach {
    TBeach() {
        QStringList ids;
        for (int i = 0; i < kSpots; ++i) ids << Spot(i);
        topologia_test::SpiaggiaDiUnSettore(Topology, u"{BEACH}"_s, ids);
    }
    TTopologia Topology;
};

std::unique_ptr<TPrenotazione> Booking(std::mt19937& a_rng, int a_i, const QStringList& a_shared) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{P%1}"_s.arg(a_i);
    const int positions = uni(1, 3);
    for (int k = 0; k < positions; ++k) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        const int kind = uni(0, 9);
        if (kind == 0)
            p->CellaId = u"{OUT%1}"_s.arg(uni(0, 3));  // not a spot of the topology
        else if (kind == 1)
            p->CellaId = u"{s%1}"_s.arg(uni(0, kSpots - 1));  // another letter case: another spot
        else if (kind < 5)
            p->CellaId = Spot(uni(0, kSpots - 1));  // a text of its own
        else
            p->CellaId = a_shared[uni(0, kSpots - 1)];  // the reading's shared text
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        // Now and then a second position on the same spot.
        if (uni(0, 5) == 0) {
            auto again = std::make_unique<TPosizioneSullaSpiaggia>();
            again->CellaId = b->PosizioniSullaSpiaggia()->List().back()->CellaId;
            b->PosizioniSullaSpiaggia()->Add(std::move(again));
        }
    }
    return b;
}

QStringList SharedTexts() {
    QStringList out;
    for (int i = 0; i < kSpots; ++i) out.append(Spot(i));
    return out;
}

// Every id the walk gives answers the walk's bookings in its order, by id and (inside the
// index) by place; every other id of the topology answers none.
void ExpectAsTheWalk(const TPrenotazioniPerCella& a_table, const TElencoDi_Prenotazione& a_list,
                     const TTopologia_IndiceCelle& a_index) {
    const auto walk = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(&a_list);
    for (auto it = walk.constBegin(); it != walk.constEnd(); ++it) {
        EXPECT_EQ(a_table.Di(it.key()), it.value()) << it.key().toStdString();
        const int32_t place = a_index.Posizione(it.key());
        if (place >= 0) EXPECT_EQ(a_table.DiPosto(place), it.value()) << it.key().toStdString();
    }
    for (int i = 0; i < a_index.Count(); ++i)
        if (!walk.contains(a_index.Ids()[i])) EXPECT_TRUE(a_table.DiPosto(i).empty()) << i;
    for (const QString& id : {u"{OUT0}"_s, u"{s1}"_s, u"{NONE}"_s})
        if (!walk.contains(id)) EXPECT_TRUE(a_table.Di(id).empty()) << id.toStdString();
}

TEST(TPrenotazioniPerCella, EachSpotHoldsTheBookingsTheWalkOfTheListFinds) {
    TBeach beach;
    const auto index = TTopologia_IndiceCelle::Crea(&beach.Topology);
    const QStringList shared = SharedTexts();
    // A short list is walked on one thread, a long one in parts on several.
    const std::pair<unsigned, int> cases[] = {{1u, 400}, {7u, 7000}, {42u, 3001}};
    for (const auto& [seed, count] : cases) {
        std::mt19937 rng(seed);
        TElencoDi_Prenotazione list;
        for (int i = 0; i < count; ++i) list.Add(Booking(rng, i, shared));
        const TPrenotazioniPerCella table = TPrenotazioniPerCella::Crea(&list, index);
        EXPECT_EQ(table.Indice(), index);
        ExpectAsTheWalk(table, list, *index);
        // With no index every spot is kept by id, with the same answers.
        const TPrenotazioniPerCella byId = TPrenotazioniPerCella::Crea(&list, nullptr);
        EXPECT_TRUE(byId.Uguale(table));
        for (int i = 0; i < kSpots; ++i) EXPECT_EQ(byId.Di(Spot(i)), table.Di(Spot(i)));
    }
}

TEST(TPrenotazioniPerCella, AfterBookingsLeaveAndComeBackLastItAnswersAsANewWalk) {
    TBeach beach;
    const auto index = TTopologia_IndiceCelle::Crea(&beach.Topology);
    const QStringList shared = SharedTexts();
    std::mt19937 rng(3);
    TElencoDi_Prenotazione list;
    for (int i = 0; i < 200; ++i) list.Add(Booking(rng, i, shared));
    TPrenotazioniPerCella table = TPrenotazioniPerCella::Crea(&list, index);
    for (int step = 0; step < 60; ++step) {
        const int which = std::uniform_int_distribution<int>(0, 260)(rng);
        const QString id = u"{P%1}"_s.arg(which);
        table.Togli(list.Find(id));
        (void)list.Delete(id);
        if (step % 3 != 0) {
            // Replaced: the copy goes last in the list, and last in its spots' lists.
            auto copy = Booking(rng, which, shared);
            TPrenotazione* added = copy.get();
            list.Add(std::move(copy));
            QStringList spots;
            table.Metti(added, &spots);
            EXPECT_FALSE(spots.isEmpty());
            EXPECT_EQ(spots.removeDuplicates(), 0);
        }
    }
    ExpectAsTheWalk(table, list, *index);
    EXPECT_TRUE(table.Uguale(TPrenotazioniPerCella::Crea(&list, index)));
    EXPECT_FALSE(table.IsEmpty());
    table.Clear();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Di(Spot(0)).empty());
}

TEST(TPrenotazioniPerCella, NoListGivesNoBookingsForAnySpot) {
    TBeach beach;
    const auto index = TTopologia_IndiceCelle::Crea(&beach.Topology);
    const TPrenotazioniPerCella table = TPrenotazioniPerCella::Crea(nullptr, index);
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.DiPosto(0).empty());
    EXPECT_TRUE(table.DiPosto(-1).empty());
    EXPECT_TRUE(table.DiPosto(kSpots).empty());
    EXPECT_TRUE(table.Di(Spot(3)).empty());
}

}  // namespace TPrenotazioniPerCella_Test_detail
