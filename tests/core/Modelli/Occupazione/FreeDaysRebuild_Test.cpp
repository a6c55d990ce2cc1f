/*
 * Checks that updating the free-days state after one booking changes gives the same state as
 * building it again from scratch. Two equal readings are made and the same change is applied to
 * both; one keeps its partial update, while the other is then rebuilt whole, and the two states
 * are compared item by item. Each change runs with a state made for a period and with one made
 * without. A last test covers a booking on a spot the topology doesn't have.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <functional>

#include "../../Data/BookingDbTestSupport.h"
#include "../BeachStateReadingTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace FreeDaysRebuild_Test_detail {
using booking_db_test::Booking;
using DateTimeCore::EncodeDate;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

TDateTime FreeDaysRebuild_Test_J(int a_day) { return EncodeDate(2024, 7, a_day); }

// The changes below find their booking by this Id: a booking that comes in with an Id already in
// the list takes the place of the old one, so the Id must match the one given in Bookings.
std::unique_ptr<TPrenotazione> WithId(std::unique_ptr<TPrenotazione> a_booking, const QString& a_id) {
    a_booking->Id = a_id;
    return a_booking;
}

// {B1} and {B4} share spot {A1} and overlap on 5 and 6 July, so taking one away must leave the
// days of the other. {A4}, {A5} and {A6} start free and serve as targets for the changes. Each
// call builds new bookings, so that two readings share none.
std::unique_ptr<TElencoDi_Prenotazione> Bookings() {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(WithId(Booking(u"B1"_s, FreeDaysRebuild_Test_J(2), FreeDaysRebuild_Test_J(6), u"{A1}"_s), u"{B1}"_s));
    list->Add(WithId(Booking(u"B2"_s, FreeDaysRebuild_Test_J(3), FreeDaysRebuild_Test_J(3), u"{A2}"_s), u"{B2}"_s));
    list->Add(WithId(Booking(u"B3"_s, FreeDaysRebuild_Test_J(8), FreeDaysRebuild_Test_J(12), u"{A3}"_s), u"{B3}"_s));
    list->Add(WithId(Booking(u"B4"_s, FreeDaysRebuild_Test_J(5), FreeDaysRebuild_Test_J(9), u"{A1}"_s), u"{B4}"_s));
    return list;
}

// A reading of 1 to 20 July over six spots; its free-days state made for the period drawn, or
// without one (as after a list change).
std::unique_ptr<TResult> Reading(bool a_drawn) {
    TPeriodoDiOsservazione_PiuGiorni period(FreeDaysRebuild_Test_J(1), true, FreeDaysRebuild_Test_J(20), true);
    auto r = std::make_unique<TResult>(true, QString(), &period, Bookings(), nullptr);
    // The topology comes first, then the occupation, and the free days last, since each step
    // builds on the one before.
    r->SetTopologia(beach_reading_test::Beach(6));
    r->GeneraStatoOccupazione(&period, 6);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(a_drawn ? &period : nullptr);
    return r;
}

// Every spot state, item by item; empty when the two are the same.
QString Differences(const TStatoPO_PiuCelle_UnGiorno& a, const TStatoPO_PiuCelle_UnGiorno& b) {
    // Unequal counts end the comparison here, because the loop below uses one index for both
    // arrays.
    if (a.Count() != b.Count()) return u"count %1 %2"_s.arg(a.Count()).arg(b.Count());
    QString out;
    const auto la = a.ToArray(), lb = b.ToArray();
    for (qsizetype i = 0; i < la.size(); ++i) {
        const TStatoPO_UnaCella_PiuGiorni& x = *la[i];
        const TStatoPO_UnaCella_PiuGiorni& y = *lb[i];
        const QString at = u"#%1 %2: "_s.arg(i).arg(x.CellaId());
        if (x.CellaId() != y.CellaId()) out += at + u"spot "_s + y.CellaId() + u"\n"_s;
        // Two missing periods count as equal, one missing period as a difference; the contents are
        // compared just when both are there.
        if (bool(x.Periodo()) != bool(y.Periodo()) || (x.Periodo() && !x.Periodo()->UgualeA(y.Periodo())))
            out += at + u"period\n"_s;
        if (x.NumeroDiPO() != y.NumeroDiPO() || x.SoloMattinaCount() != y.SoloMattinaCount() ||
            x.SoloPomeriggioCount() != y.SoloPomeriggioCount() || x.TuttoIlGiornoCount() != y.TuttoIlGiornoCount())
            out += at + u"counts\n"_s;
        // The items are compared by index, so lists of different length are reported and skipped
        // before the inner loop could read past the shorter one.
        if (x.Items().size() != y.Items().size()) {
            out += at + u"items %1 %2\n"_s.arg(x.Items().size()).arg(y.Items().size());
            continue;
        }
        for (size_t k = 0; k < x.Items().size(); ++k) {
            // Position counts as well: the same items in another order are reported as
            // differences, so the partial update has to keep the order of a whole rebuild.
            const auto p = *x.Items()[k];
            const auto q = *y.Items()[k];
            if (p.FData != q.FData || p.FMattina != q.FMattina || p.FPomeriggio != q.FPomeriggio || p.FPOId != q.FPOId)
                out += at + u"item %1\n"_s.arg(k);
        }
    }
    return out;
}

// Apply runs twice in a test, once on each reading, so it must build its bookings anew each time
// and keep nothing between calls. Name goes into the failure messages and the test's name.
struct TChange {
    const char* Name;
    std::function<void(TResult&)> Apply;
};

// The parameter pairs a change with a flag that tells whether the state was made for a period. Six
// changes and two flags make 12 tests.
class FreeDaysRebuildTest : public ::testing::TestWithParam<std::tuple<TChange, bool>> {};

TEST_P(FreeDaysRebuildTest, RebuildingTheTouchedSpotsEqualsAWholeRebuild) {
    const auto& [change, drawn] = GetParam();
    auto partial = Reading(drawn);
    auto whole = Reading(drawn);
    // A deep copy, because the change alters the state of the reading itself. It serves twice: its
    // period is used again for the whole rebuild, and it shows at the end that the state did
    // change.
    const auto before = partial->StatoPO_GiorniLiberiPerCiascunaCella()->DeepClone();

    change.Apply(*partial);
    change.Apply(*whole);
    // The whole rebuild, with the period the state was made for.
    whole->GeneraGiorniLiberiEOccupatiPerCiascunaCella(drawn ? before->Periodo() : nullptr);

    // Read after the change, so that the pointer is the one to the current state.
    const TStatoPO_PiuCelle_UnGiorno* got = partial->StatoPO_GiorniLiberiPerCiascunaCella();
    EXPECT_EQ(Differences(*got, *whole->StatoPO_GiorniLiberiPerCiascunaCella()), QString()) << change.Name;
    // One entry for each of the six spots, free ones included.
    EXPECT_EQ(got->Count(), 6);
    // If the change had no effect, both sides would be equal for nothing, so a test that changes
    // nothing must fail.
    EXPECT_FALSE(Differences(*before, *got).isEmpty()) << change.Name << ": the change must show";
    // The partial update must neither lose the period of the state nor give it one it didn't have.
    EXPECT_EQ(bool(got->Periodo()), drawn);
}

// The changes touch spots in different ways. A move affects the spot left and the new ones: {B1}
// leaves {A1}, where {B4} stays, for {A4} and {A5}. "days changed" stretches {B2} from 3 July to 1
// to 9 July on the same spot, and the last one takes {B4} from {A1} to {A2}, which already has
// {B2}.
const TChange kChanges[] = {
    {"moved to other spots",
     [](TResult& r) {
         auto b = WithId(Booking(u"B1"_s, FreeDaysRebuild_Test_J(2), FreeDaysRebuild_Test_J(6), u"{A4}"_s), u"{B1}"_s);
         // Booking gives just one spot, so the second is added by hand with the same days.
         auto p = std::make_unique<TPosizioneSullaSpiaggia>();
         p->CellaId = u"{A5}"_s;
         p->SpiaggiaId = u"{S1}"_s;
         p->DataDa = FreeDaysRebuild_Test_J(2);
         p->DataA = FreeDaysRebuild_Test_J(6);
         b->PosizioniSullaSpiaggia()->Add(std::move(p));
         (void)r.AggiungiPO_e_AggiornaStatoOccupazione(std::move(b));
     }},
    {"days changed",
     [](TResult& r) { (void)r.AggiungiPO_e_AggiornaStatoOccupazione(WithId(Booking(u"B2"_s, FreeDaysRebuild_Test_J(1), FreeDaysRebuild_Test_J(9), u"{A2}"_s), u"{B2}"_s)); }},
    {"cancelled",
     [](TResult& r) {
         auto b = WithId(Booking(u"B3"_s, FreeDaysRebuild_Test_J(8), FreeDaysRebuild_Test_J(12), u"{A3}"_s), u"{B3}"_s);
         // The days and the spot are those of the old booking; just the cancellation differs, and
         // that alone must free the days.
         b->AnnullaPrenotazione();
         (void)r.AggiungiPO_e_AggiornaStatoOccupazione(std::move(b));
     }},
    {"deleted", [](TResult& r) { r.EliminaPO(u"{B4}"_s); }},
    {"added on a free spot",
     [](TResult& r) { (void)r.AggiungiPO_e_AggiornaStatoOccupazione(WithId(Booking(u"B5"_s, FreeDaysRebuild_Test_J(4), FreeDaysRebuild_Test_J(7), u"{A6}"_s), u"{B5}"_s)); }},
    {"replaced on another spot",
     [](TResult& r) { (void)r.Replace_TakeOwnership(WithId(Booking(u"B4"_s, FreeDaysRebuild_Test_J(5), FreeDaysRebuild_Test_J(9), u"{A2}"_s), u"{B4}"_s), true); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, FreeDaysRebuildTest,
                         ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Bool()),
                         [](const auto& a_info) {
                             // Test names can't hold spaces, so "days changed" with a period
                             // becomes "days_changed_Drawn". The suffix also keeps the two runs of
                             // a change apart, as names must be unique.
                             QString name = QString::fromLatin1(std::get<0>(a_info.param).Name);
                             name.replace(u' ', u'_');
                             return (name + (std::get<1>(a_info.param) ? u"_Drawn"_s : u"_NoPeriod"_s)).toStdString();
                         });

// {ZZ} isn't one of the six spots. The update must not create an entry for it, and the six
// existing ones stay as they were.
TEST(FreeDaysRebuildTest_Edges, ABookingOnASpotOutsideTheTopologyLeavesTheStateAlone) {
    auto r = Reading(true);
    const auto before = r->StatoPO_GiorniLiberiPerCiascunaCella()->DeepClone();
    (void)r->AggiungiPO_e_AggiornaStatoOccupazione(WithId(Booking(u"B9"_s, FreeDaysRebuild_Test_J(4), FreeDaysRebuild_Test_J(7), u"{ZZ}"_s), u"{B9}"_s));
    EXPECT_EQ(Differences(*before, *r->StatoPO_GiorniLiberiPerCiascunaCella()), QString());
    EXPECT_FALSE(r->StatoPO_GiorniLiberiPerCiascunaCella()->GetCellaId(u"{ZZ}"_s));
}

}  // namespace
