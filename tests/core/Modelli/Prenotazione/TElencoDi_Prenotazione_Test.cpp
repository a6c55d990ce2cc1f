/*
 * Checks the list that owns bookings: lookup and removal by id, replacement of several bookings at
 * once, date range, sorting, selection by period, and cloning. Two lookup aids are covered as
 * well. The id index is filled by hand and is independent of Add, while the by-day index is built
 * by the list on request and tied to its version number, so a change to the list calls for a new
 * one. Most tests fill their list through Aggiungi and compare the resulting ids in order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TElencoDi_Prenotazione_Test_detail {
using namespace prenotazione_test;

using E = TPOTipo_Enum;
using O = TPrenotazioneList_OrderBy_Enum;

// Adds a booking and returns a plain pointer to it. The list owns the object, so the pointer holds
// only until the booking is deleted or the list is cleared.
TPrenotazione* Aggiungi(TElencoDi_Prenotazione& a_list, const char16_t* a_id, TDateTime a_da, TDateTime a_a,
                        E a_stato = E::POTipo_Prenotazione, const char16_t* a_nome = u"") {
    auto b = Prenotazione(a_da, a_a);
    b->Id = S(a_id);
    b->OspiteNome = S(a_nome);
    b->ImpostaStato_Force(a_stato);
    TPrenotazione* raw = b.get();
    a_list.Add(std::move(b));
    return raw;
}

QStringList Ids(const QList<TPrenotazione*>& a_bookings) {
    QStringList out;
    for (const TPrenotazione* b : a_bookings) out.append(b->Id);
    return out;
}

class ElencoPrenotazioni : public PrenotazioneTest {};

// Ids may repeat in the list. Find and Delete stop at the first match, so after one Delete the
// second "{X}" is found; ViewModelId tells the two apart. Ids are compared with case, and a null
// booking is not added.
TEST_F(ElencoPrenotazioni, FindAndDeleteTakeTheFirstBookingOfAnId) {
    TElencoDi_Prenotazione list;
    TPrenotazione* first = Aggiungi(list, u"{X}", D(7, 1), D(7, 2));
    TPrenotazione* second = Aggiungi(list, u"{X}", D(7, 3), D(7, 4));
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find(u"{X}"_s), first);
    EXPECT_EQ(list.Find(u"{x}"_s), nullptr);
    EXPECT_EQ(list.FindViewModelId(second->ViewModelId()), second);
    EXPECT_TRUE(list.Delete(u"{X}"_s));
    EXPECT_EQ(list.Find(u"{X}"_s), second);
    EXPECT_FALSE(list.Delete(u"{Y}"_s));
}

// Taken out at their places, the others keep their order and the copies go last, as the walk
// over the list leaves it; a place that does not hold its booking, or one given twice, is walked.
TEST_F(ElencoPrenotazioni, TakenOutAtTheirPlacesAsTheWalkTakesThemOut) {
    struct TCase {
        const char* Why;
        std::vector<int> Tolte;  // by their index in the list
        std::vector<int> Posti;  // the places given beside them (-1: none)
    };
    // "A wrong place" gives 5 for the booking at 6, so the place cannot be trusted and the booking
    // has to be searched for. "The same twice" must take the booking out once, since only one
    // object exists to hand back.
    const TCase cases[] = {
        {"one in the middle", {3}, {3}},
        {"the first and the last", {0, 7}, {0, 7}},
        {"neighbours, given out of order", {5, 4, 1}, {5, 4, 1}},
        {"a wrong place", {2, 6}, {2, 5}},
        {"no place", {6}, {-1}},
        {"the same twice", {4, 4}, {4, 4}},
        {"none", {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // Two lists with equal ids but separate objects: one is changed by places, the other by
        // walking, and the walk's result serves as the expected one.
        TElencoDi_Prenotazione posti, camminata;
        for (TElencoDi_Prenotazione* l : {&posti, &camminata})
            for (const char16_t* id : {u"{A}", u"{B}", u"{C}", u"{D}", u"{E}", u"{F}", u"{G}", u"{H}"})
                Aggiungi(*l, id, D(7, 1), D(7, 2));
        std::vector<std::pair<size_t, const TPrenotazione*>> dati;
        std::vector<const TPrenotazione*> perCammino;
        for (size_t k = 0; k < c.Tolte.size(); ++k) {
            // A place of -1 becomes the largest size_t, which lies beyond the end of the list.
            dati.emplace_back(c.Posti[k] < 0 ? size_t(-1) : size_t(c.Posti[k]), posti.List()[size_t(c.Tolte[k])].get());
            perCammino.push_back(camminata.List()[size_t(c.Tolte[k])].get());
        }
        std::vector<std::unique_ptr<TPrenotazione>> copie1, copie2;
        for (auto* v : {&copie1, &copie2}) {
            auto n = Prenotazione(D(7, 3), D(7, 4));
            n->Id = u"{N}"_s;
            v->push_back(std::move(n));
            // A null among the copies must be skipped, so only {N} is appended.
            v->push_back(nullptr);
        }
        // The version has to change in the "none" case too, because a copy is still appended.
        const uint64_t prima = posti.Versione();
        const auto tolte1 = posti.TogliAiPostiEAccoda(dati, copie1);
        const auto tolte2 = camminata.TogliEAccoda(perCammino, copie2);
        EXPECT_NE(posti.Versione(), prima);
        QStringList a, b, ta, tb;
        for (const auto& x : posti.List()) a << x->Id;
        for (const auto& x : camminata.List()) b << x->Id;
        for (const auto& x : tolte1) ta << x->Id;
        for (const auto& x : tolte2) tb << x->Id;
        EXPECT_EQ(a, b);
        EXPECT_EQ(ta, tb);
        EXPECT_EQ(a.last(), u"{N}"_s);
        // Eight bookings plus one copy, less those taken out: with two removed, 9 - 2 leaves 7.
        EXPECT_EQ(a.size(), 9 - tb.size());
    }
}

TEST_F(ElencoPrenotazioni, DateRangeOfTheList) {
    TElencoDi_Prenotazione list;
    // Starting at 1 shows that an empty list writes 0 to both, besides returning false.
    TDateTime min = 1, max = 1;
    EXPECT_FALSE(list.GetMinMaxDate(min, max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 0);
    Aggiungi(list, u"{A}", D(7, 3), D(7, 5));
    // The minimum comes from this booking and the maximum from the other, so the two bounds are
    // sought independently.
    Aggiungi(list, u"{B}", D(7, 1), DT(7, 2, 18, 0));
    EXPECT_TRUE(list.GetMinMaxDate(min, max));
    EXPECT_EQ(min, D(7, 1));
    EXPECT_EQ(max, D(7, 5));
}

// By arrival, {late} goes last for its 5 July. Among those of 1 July the bookings precede the
// occupation {occ}, and the two-day stays precede the longer {bk}. {short} and {same} tie on
// everything and keep their insertion order. By name, Alberti and Bianchi come before the three
// Verdi.
TEST_F(ElencoPrenotazioni, OrdersAreStableAndByArrivalStateDaysAndName) {
    TElencoDi_Prenotazione list;
    Aggiungi(list, u"{late}", D(7, 5), D(7, 9), E::POTipo_Prenotazione, u"Bianchi");
    Aggiungi(list, u"{occ}", D(7, 1), D(7, 9), E::POTipo_Occupazione, u"Alberti");
    Aggiungi(list, u"{bk}", D(7, 1), D(7, 9), E::POTipo_Prenotazione, u"Verdi");
    Aggiungi(list, u"{short}", D(7, 1), D(7, 2), E::POTipo_Prenotazione, u"Verdi");
    Aggiungi(list, u"{same}", D(7, 1), D(7, 2), E::POTipo_Prenotazione, u"Verdi");
    EXPECT_EQ(Ids(list.ToArray(O::PrenotazioneList_OrderBy_NON_SPECIFICATO)),
              (QStringList{u"{late}"_s, u"{occ}"_s, u"{bk}"_s, u"{short}"_s, u"{same}"_s}));
    EXPECT_EQ(Ids(list.ToArray(O::PrenotazioneList_OrderBy_DataDiArrivo)),
              (QStringList{u"{short}"_s, u"{same}"_s, u"{bk}"_s, u"{occ}"_s, u"{late}"_s}));
    EXPECT_EQ(Ids(list.ToArray(O::PrenotazioneList_OrderBy_NomeCliente)),
              (QStringList{u"{occ}"_s, u"{late}"_s, u"{short}"_s, u"{same}"_s, u"{bk}"_s}));
}

// For 10 to 12 July, {overlap} counts because its last day touches the first of the period.
// Cancelled and ended bookings, one without spots and one that ended on 9 July are left out.
TEST_F(ElencoPrenotazioni, BookingsOfAPeriod) {
    TElencoDi_Prenotazione list;
    Aggiungi(list, u"{overlap}", D(7, 8), D(7, 10));
    Aggiungi(list, u"{cancelled}", D(7, 10), D(7, 12), E::POTipo_Prenotazione_Annullata);
    Aggiungi(list, u"{ended}", D(7, 10), D(7, 12), E::POTipo_Occupazione_Terminata);
    TPrenotazione* checkedIn = Aggiungi(list, u"{checkin}", D(7, 1), D(7, 20), E::POTipo_Occupazione);
    // For an occupation the actual arrival counts, not just the planned stay: both run from 1 to
    // 20 July, but the guest who came on the 11th is in the period and the one who came on the
    // 13th is not.
    checkedIn->ArrivatoDataOra = DT(7, 11, 9, 0);
    TPrenotazione* lateCheckIn = Aggiungi(list, u"{checkin-after}", D(7, 1), D(7, 20), E::POTipo_Occupazione);
    lateCheckIn->ArrivatoDataOra = DT(7, 13, 9, 0);
    TPrenotazione* noSpot = Aggiungi(list, u"{nospot}", D(7, 10), D(7, 12));
    noSpot->PosizioniSullaSpiaggia()->Clear();
    Aggiungi(list, u"{before}", D(7, 1), D(7, 9));
    EXPECT_EQ(Ids(TElencoDi_Prenotazione::Estrai_Aprile2016(&list, O::PrenotazioneList_OrderBy_NON_SPECIFICATO,
                                                            D(7, 10), D(7, 12))),
              (QStringList{u"{overlap}"_s, u"{checkin}"_s}));
    // With one bound the day must fall in the stay.
    EXPECT_EQ(
        Ids(TElencoDi_Prenotazione::Estrai_Aprile2016(&list, O::PrenotazioneList_OrderBy_NON_SPECIFICATO, D(7, 9), 0)),
        (QStringList{u"{overlap}"_s, u"{before}"_s}));
    // Without bounds nothing is selected, rather than the whole list, and a null list gives an
    // empty result.
    EXPECT_EQ(
        TElencoDi_Prenotazione::Estrai_Aprile2016(&list, O::PrenotazioneList_OrderBy_NON_SPECIFICATO, 0, 0).size(), 0);
    EXPECT_TRUE(TElencoDi_Prenotazione::Estrai_Aprile2016(nullptr, O::PrenotazioneList_OrderBy_NON_SPECIFICATO, 0, 0)
                    .isEmpty());
}

TEST_F(ElencoPrenotazioni, IndexRefusesADuplicateUntilCleared) {
    TElencoDi_Prenotazione list;
    TPrenotazione* a = Aggiungi(list, u"{A}", D(7, 1), D(7, 2));
    TPrenotazione* found = nullptr;
    // Adding a booking to the list does not enter it in the index, so the lookup fails until
    // Dict_BookingId_Booking_Add is called.
    EXPECT_FALSE(list.Dict_BookingId_Booking_Get(u"{A}"_s, found));
    list.Dict_BookingId_Booking_Init();
    list.Dict_BookingId_Booking_Add(u"{A}"_s, a);
    EXPECT_TRUE(list.Dict_BookingId_Booking_Get(u"{A}"_s, found));
    EXPECT_EQ(found, a);
    EXPECT_THROW(list.Dict_BookingId_Booking_Add(u"{A}"_s, a), Exception);
    list.Dict_BookingId_Booking_Clear();
    EXPECT_FALSE(list.Dict_BookingId_Booking_Get(u"{A}"_s, found));
    // After a clear the same id is accepted again, with no new Init needed.
    list.Dict_BookingId_Booking_Add(u"{A}"_s, a);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ElencoPrenotazioni, CopyGivesNewBookingsWithEqualContents) {
    TElencoDi_Prenotazione list;
    Aggiungi(list, u"{A}", D(7, 1), D(7, 2));
    Aggiungi(list, u"{B}", D(7, 3), D(7, 4));
    Aggiungi(list, u"{C}", D(7, 5), D(7, 6));
    // The modification time and the debug text belong to this one list: the clone starts with 0
    // and an empty text.
    list.SetModTimeMax(42);
    list.AddDebugSb(u"read "_s);
    list.AddDebugSb(u"3"_s);
    EXPECT_EQ(list.GetDebugSb(), u"read 3"_s);
    const auto copy = list.DeepClone();
    ASSERT_EQ(copy->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // A fresh ViewModelId proves a new object, while IsEqualTo still holds, so that id is not
        // part of equality.
        EXPECT_NE(copy->List()[size_t(i)]->ViewModelId(), list.List()[size_t(i)]->ViewModelId());
        EXPECT_TRUE(copy->List()[size_t(i)]->IsEqualTo(list.List()[size_t(i)].get()));
    }
    EXPECT_EQ(copy->ModTimeMax(), 0);
    EXPECT_TRUE(copy->GetDebugSb().isEmpty());
    // Copying from null empties the list.
    copy->DeepCopyFrom(nullptr);
    EXPECT_EQ(copy->Count(), 0);
}

}  // namespace

namespace TElencoDi_Prenotazione_Test_detail {

// Turns the span into a vector, because std::span has no equality operator for EXPECT_EQ to use.
std::vector<uint32_t> Posti(std::span<const uint32_t> a_posti) { return {a_posti.begin(), a_posti.end()}; }

// The index answers with places in the list, counted from 0, under the whole day of arrival or
// departure. For 10 July, {A} and {C} arrive (places 0 and 2) and {B}, {C} and {E} leave (1, 2 and
// 4).
TEST_F(ElencoPrenotazioni, ByDayIndexGivesEachDaysPlacesInListOrder) {
    // A season's days, and one far enough off that the days are sorted rather than counted.
    for (const TDateTime lontano : {D(7, 20), D(7, 20) + 5e7}) {
        SCOPED_TRACE(lontano);
        TElencoDi_Prenotazione list;
        Aggiungi(list, u"{A}", DT(7, 10, 14, 0), D(7, 12));
        Aggiungi(list, u"{B}", D(7, 8), DT(7, 10, 18, 0));
        Aggiungi(list, u"{C}", D(7, 10), D(7, 10));
        Aggiungi(list, u"{D}", D(7, 11), lontano);
        Aggiungi(list, u"{E}", D(7, 9), D(7, 10));
        const auto ix = list.PerGiorno();
        EXPECT_EQ(ix->Versione(), list.Versione());
        // Asked at 9:00 while {A} arrives at 14:00: the time of day is dropped on both sides.
        EXPECT_EQ(Posti(ix->PrimoGiorno(DT(7, 10, 9, 0))), (std::vector<uint32_t>{0, 2}));
        EXPECT_EQ(Posti(ix->UltimoGiorno(D(7, 10))), (std::vector<uint32_t>{1, 2, 4}));
        EXPECT_EQ(Posti(ix->PrimoGiorno(D(7, 11))), std::vector<uint32_t>{3});
        EXPECT_EQ(Posti(ix->UltimoGiorno(lontano)), std::vector<uint32_t>{3});
        // Days before the first arrival or with no departure, and even NaN, give an empty span and
        // not an error.
        EXPECT_TRUE(ix->PrimoGiorno(D(7, 7)).empty());
        EXPECT_TRUE(ix->UltimoGiorno(D(7, 13)).empty());
        EXPECT_TRUE(ix->PrimoGiorno(std::numeric_limits<TDateTime>::quiet_NaN()).empty());
        // Kept while the list holds, made again once it changed.
        EXPECT_EQ(list.PerGiorno(), ix);
        // Marking the list as changed is enough to make the index stale, even though no booking
        // was touched.
        list.SegnaModificata();
        EXPECT_NE(list.PerGiorno(), ix);
        EXPECT_EQ(list.PerGiorno()->Versione(), list.Versione());
    }
    // An empty list still yields a usable index.
    TElencoDi_Prenotazione vuota;
    EXPECT_TRUE(vuota.PerGiorno()->PrimoGiorno(D(7, 10)).empty());
}

}  // namespace TElencoDi_Prenotazione_Test_detail
