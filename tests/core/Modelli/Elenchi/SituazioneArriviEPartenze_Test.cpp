/*
 * Checks how Prepara sorts bookings into arrivals, departures, presences and stays to be confirmed
 * for an observed day or range of days, and which states, counts and resources follow. A parameter
 * table runs one booking per case and compares its state and the lists holding it; the later tests
 * combine bookings to cover no-shows, beaches, half days, resources, views, sorting and errors.
 * Prepara comes first in each test of a situation, because lists, views and sorting read what its
 * last run left. The tests own the bookings and hand over raw pointers, so the bookings stay alive
 * while the situation is queried.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace SituazioneArriviEPartenze_Test_detail {
using namespace prenotazione_test;

using S_ = TBookingsArrivalState;
using P = TPOTipo_Enum;

// a_m true starts the stay in the morning and a_p true ends it in the afternoon. On a single day,
// true and true is the whole day, true and false the morning only, false and true the afternoon
// only. The id doubles as the guest's name, and each cell in a_celle becomes a spot held for the
// whole stay.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, P a_stato, TDateTime a_da, bool a_m, TDateTime a_a, bool a_p,
                                       std::initializer_list<const char16_t*> a_celle = {u"{A1}"}) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->OspiteNome = a_id;
    b->ImpostaPermanenza(a_da, a_m, a_a, a_p);
    for (const char16_t* c : a_celle) b->PosizioniSullaSpiaggia()->Add(Posto(c, a_da, a_a));
    b->ImpostaStato_Force(a_stato);
    return b;
}

void AddNoShow(TPrenotazione* a_po, const char16_t* a_cella, TDateTime a_day) {
    // The no-show list is created on demand, so this has to come before NowShowList() is used.
    a_po->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = S(a_cella);
    // The same first and last day make an absence of exactly one day.
    ns->DataDa = ns->DataA = a_day;
    a_po->NowShowList()->Add(std::move(ns));
}

// The lists of the situation holding the booking, by short names in a fixed order.
QString ListsOf(const TSituazioneArriviEPartenze& s, const TPrenotazione* a_po) {
    // Bookings are matched by address, not by id. The order of this table decides the order of the
    // names in the result, so the expected strings of the cases depend on it: a one-day stay gives
    // "ArriviM,PartenzeP", and a booking in no list gives an empty string.
    const std::pair<const char*, const TSituazioneArriviEPartenze::TLista*> lists[] = {
        {"ConfirmM", &s.FList_ArrivalsConfirm_Morning}, {"ConfirmP", &s.FList_ArrivalsConfirm_Afternoon},
        {"ArriviM", &s.FList_Arrivi_Mattina},           {"ArriviP", &s.FList_Arrivi_Pomeriggio},
        {"GiaArrM", &s.FList_GiaArrivati_Mattina},      {"GiaArrP", &s.FList_GiaArrivati_Pomeriggio},
        {"PartenzeM", &s.FList_Partenze_Mattina},       {"PartenzeP", &s.FList_Partenze_Pomeriggio},
        {"Occupazioni", &s.FList_Occupazioni}};
    QStringList out;
    for (const auto& [name, list] : lists)
        for (const TPrenotazione* p : *list)
            if (p == a_po) out << QString::fromLatin1(name);
    return out.join(u',');
}

// One row of the rule table: a booking's state and stay, the observed days, the two options, and
// the outcome. The flag m belongs to the start da, and p to the end a, with the meaning they have
// in Booking.
struct ClassCase {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    P stato;
    TDateTime da;
    bool m;
    TDateTime a;
    bool p;
    TDateTime obsFirst;
    TDateTime obsLast;
    // Without this option a stay to be confirmed is left out altogether, even if it starts on the
    // observed day.
    bool confirm;
    // Lets a booked guest who never checked in count as present or leaving: a stay from 8 to 12
    // July observed on the 10th is a presence with it and nothing without it.
    bool departures;
    S_ expected;
    // Names joined by commas in the order of ListsOf, or empty when no list holds the booking.
    const char* lists;
};

const TDateTime d8 = D(7, 8), d9 = D(7, 9), d10 = D(7, 10), d11 = D(7, 11), d12 = D(7, 12), d14 = D(7, 14);

class Situazione_Classificazione : public PrenotazioneTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(Situazione_Classificazione, RuleTable) {
    const ClassCase& c = GetParam();
    auto po = Booking(u"{X}"_s, c.stato, c.da, c.m, c.a, c.p);
    TSituazioneArriviEPartenze s;
    s.Prepara(c.obsFirst, c.obsLast, QString(), c.confirm, c.departures, false, {po.get()});
    // State and lists are compared separately because a one-day stay has a single state but stands
    // in two lists, one for its arrival and one for its departure.
    EXPECT_EQ(s.GetArrivalState(u"{X}"_s), c.expected);
    EXPECT_EQ(ListsOf(s, po.get()), QString::fromLatin1(c.lists));
}

// The start of a stay is compared with the first observed day and its end with the last one. With
// 10 to 12 July observed, a checked-in stay from the 9th to the 12th is a departure, while one
// ending on the 10th is a presence, since its end is not the 12th. A booked stay starting on the
// 11th matches neither end, and appears as a presence only with the departures option. Half days
// choose between the morning and afternoon lists: the start decides for arrivals, the end for
// departures.
INSTANTIATE_TEST_SUITE_P(
    Table, Situazione_Classificazione,
    testing::Values(
        // A1: to be confirmed, starting on the first observed day
        ClassCase{"A1_OneDay", P::POTipo_Prenotazione_InAttesa, d10, true, d10, true, d10, d10, true, false,
                  S_::bas_Arrival_NeedConfirm_and_Departure_SameDay, "ConfirmM,PartenzeP"},
        ClassCase{"A1_Span_Afternoon", P::POTipo_Prenotazione_InAttesa, d10, false, d12, true, d10, d10, true, false,
                  S_::bas_Arrival_NeedConfirm, "ConfirmP"},
        ClassCase{"A1_WithoutTheOption", P::POTipo_Prenotazione_InAttesa, d10, true, d10, true, d10, d10, false, true,
                  S_::bas_NotSpecified, ""},
        ClassCase{"A1_BegunBefore", P::POTipo_Prenotazione_InAttesa, d8, true, d12, true, d10, d10, true, true,
                  S_::bas_NotSpecified, ""},
        // A2: booked, starting on the first observed day
        ClassCase{"A2_Span", P::POTipo_Prenotazione, d10, true, d12, true, d10, d10, true, false, S_::bas_Arrival,
                  "ArriviM"},
        ClassCase{"A2_OneDay_MorningToAfternoon", P::POTipo_Prenotazione, d10, true, d10, true, d10, d10, false, false,
                  S_::bas_Arrival_and_Departure_SameDay, "ArriviM,PartenzeP"},
        ClassCase{"A2_OneDay_MorningOnly", P::POTipo_Prenotazione, d10, true, d10, false, d10, d10, false, false,
                  S_::bas_Arrival_and_Departure_SameDay, "ArriviM,PartenzeM"},
        ClassCase{"A2_OneDay_AfternoonOnly", P::POTipo_Prenotazione, d10, false, d10, true, d10, d10, false, false,
                  S_::bas_Arrival_and_Departure_SameDay, "ArriviP,PartenzeP"},
        // B1 and B2: running through, or ending on the last observed day
        ClassCase{"B1_Occupation", P::POTipo_Occupazione, d8, true, d12, true, d10, d10, false, false,
                  S_::bas_Presence, "Occupazioni"},
        ClassCase{"B1_BookedNeverArrived_Option", P::POTipo_Prenotazione, d8, true, d12, true, d10, d10, false, true,
                  S_::bas_Presence, "Occupazioni"},
        ClassCase{"None_BookedNeverArrived", P::POTipo_Prenotazione, d8, true, d12, true, d10, d10, true, false,
                  S_::bas_NotSpecified, ""},
        ClassCase{"B2_Afternoon", P::POTipo_Occupazione, d9, true, d10, true, d10, d10, false, false,
                  S_::bas_Departure, "PartenzeP"},
        ClassCase{"B2_Morning", P::POTipo_Occupazione, d9, true, d10, false, d10, d10, false, false,
                  S_::bas_Departure, "PartenzeM"},
        ClassCase{"B2_BookedNeverArrived_Option", P::POTipo_Prenotazione, d8, true, d10, true, d10, d10, false, true,
                  S_::bas_Departure, "PartenzeP"},
        // B3: checked in, the stay began on the first observed day
        ClassCase{"B3_Span", P::POTipo_Occupazione, d10, true, d12, true, d10, d10, false, false, S_::bas_Arrived,
                  "GiaArrM"},
        ClassCase{"B3_OneDay_Afternoon", P::POTipo_Occupazione, d10, false, d10, true, d10, d10, false, false,
                  S_::bas_Arrived_and_Departure_SameDay, "GiaArrP,PartenzeP"},
        // States that never appear
        ClassCase{"Cancelled", P::POTipo_Prenotazione_Annullata, d10, true, d12, true, d10, d10, true, true,
                  S_::bas_NotSpecified, ""},
        ClassCase{"Concluded", P::POTipo_Occupazione_Terminata, d8, true, d12, true, d10, d10, true, true,
                  S_::bas_NotSpecified, ""},
        ClassCase{"NotSpecified", P::POTipo_NON_SPECIFICATO, d10, true, d12, true, d10, d10, true, true,
                  S_::bas_NotSpecified, ""},
        ClassCase{"NotBusyOnTheDay", P::POTipo_Occupazione, d11, true, d12, true, d10, d10, true, true,
                  S_::bas_NotSpecified, ""},
        // Several observed days: compared with the first and the last one only
        ClassCase{"Days_ArrivalOnTheSecondDay", P::POTipo_Prenotazione, d11, true, d14, true, d10, d12, true, false,
                  S_::bas_NotSpecified, ""},
        ClassCase{"Days_ArrivalOnTheSecondDay_Option", P::POTipo_Prenotazione, d11, true, d14, true, d10, d12, true,
                  true, S_::bas_Presence, "Occupazioni"},
        ClassCase{"Days_LeavingOnTheLastDay", P::POTipo_Occupazione, d9, true, d12, true, d10, d12, false, false,
                  S_::bas_Departure, "PartenzeP"},
        ClassCase{"Days_LeavingOnTheFirstDay", P::POTipo_Occupazione, d9, true, d10, true, d10, d12, false, false,
                  S_::bas_Presence, "Occupazioni"},
        ClassCase{"Days_ArrivingOnTheFirstDay", P::POTipo_Prenotazione, d10, true, d11, true, d10, d12, false, false,
                  S_::bas_Arrival, "ArriviM"}),
    [](const testing::TestParamInfo<ClassCase>& a_info) { return std::string(a_info.param.name); });

class Situazione : public PrenotazioneTest {};

TEST_F(Situazione, OneDayStayCountsArrivalAndSameDayDeparture) {
    auto po = Booking(u"{X}"_s, P::POTipo_Prenotazione, d10, true, d10, true);
    TSituazioneArriviEPartenze s;
    // A last day of 0 means that only the first day is observed, hence FDays is 1.
    s.Prepara(d10, 0, QString(), true, true, true, {po.get()});
    EXPECT_EQ(s.FDays, 1);
    EXPECT_EQ(s.FCount_Arrivi, 1);
    EXPECT_EQ(s.FCount_ArriviMattina, 1);
    EXPECT_EQ(s.FCount_PartenzePomeriggio_StessoGiornoDiArrivo, 1);
    EXPECT_EQ(s.FCount_Partenze_StessoGiornoDiArrivo, 1);
    // Same-day departures have their own counters. The booking is in the afternoon departures, yet
    // the plain departures stay at 0, so the two numbers have to be added to get everyone who
    // leaves.
    EXPECT_EQ(s.FCount_Partenze, 0);
    EXPECT_EQ(s.FCount_PO_Intero, 1);
}

TEST_F(Situazione, OneDayStayToBeConfirmedCountsInBothFamiliesWithoutResources) {
    auto po = Booking(u"{X}"_s, P::POTipo_Prenotazione_InAttesa, d10, true, d10, true);
    // The package gives the booking something that could be counted; without it, the empty
    // resources checked below would prove nothing.
    po->PacchettoId = u"{PK}"_s;
    TSituazioneArriviEPartenze s;
    s.Prepara(d10, d10, QString(), true, false, true, {po.get()});
    EXPECT_EQ(s.FList_Partenze_Pomeriggio.size(), 1);
    // A stay to be confirmed raises both the general same-day counter and the one kept for stays
    // to be confirmed, so adding the two families would count it twice.
    EXPECT_EQ(s.FCount_PartenzePomeriggio_StessoGiornoDiArrivo, 1);
    EXPECT_EQ(s.FCount_DaConfermare_PartenzePomeriggio_StessoGiornoDiArrivo, 1);
    EXPECT_EQ(s.FCount_DaConfermare_Partenze_StessoGiornoDiArrivo, 1);
    EXPECT_EQ(s.FCount_Arrivi_Confirm, 1);
    EXPECT_TRUE(s.FResources_Presence->PacketCounts().isEmpty());

    // A second run on the same object replaces the first one's results. With the option off the
    // booking is dropped before the period counts too, so FCount_PO_Intero falls to 0.
    s.Prepara(d10, d10, QString(), false, false, true, {po.get()});
    EXPECT_EQ(s.FCount_PO_Intero, 0);
    EXPECT_EQ(s.FCount_Arrivi_Confirm, 0);
    EXPECT_TRUE(s.FList_Partenze_Pomeriggio.isEmpty());
}

TEST_F(Situazione, NoShowDaysAreNotBusy) {
    // The only spot absent on the observed day: skipped.
    auto absent = Booking(u"{N}"_s, P::POTipo_Occupazione, d9, true, d12, true);
    // The stay covers 10 July, but its only spot is unused on that day, so the booking counts as
    // not there at all.
    AddNoShow(absent.get(), u"{A1}", d10);
    // Absent on its first day: the stay begins, for the situation, the day after.
    auto late = Booking(u"{L}"_s, P::POTipo_Occupazione, d9, true, d12, true);
    // The stay runs from 9 to 12 July with the 9th missed, so its effective start is the 10th.
    // That is the observed day, which makes the state arrived instead of presence.
    AddNoShow(late.get(), u"{A1}", d9);
    TSituazioneArriviEPartenze s;
    s.Prepara(d10, d10, QString(), true, false, true, {absent.get(), late.get()});
    EXPECT_EQ(s.GetArrivalState(u"{N}"_s), S_::bas_NotSpecified);
    // The one booking counted is {L}; {N} is skipped before the period counts.
    EXPECT_EQ(s.FCount_PO_Intero, 1);
    EXPECT_EQ(s.GetArrivalState(u"{L}"_s), S_::bas_Arrived);
}

TEST_F(Situazione, BeachFilterAcceptsABookingWithASpotThereAndListsBothBeaches) {
    auto two = Booking(u"{T}"_s, P::POTipo_Occupazione, d10, true, d12, true, {u"{A1}", u"{A2}"});
    // Spots are numbered from 1, so this moves only the second spot to {S2} and leaves the first
    // on {S1}.
    two->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(2)->SpiaggiaId = u"{S2}"_s;
    auto other = Booking(u"{O}"_s, P::POTipo_Occupazione, d10, true, d12, true, {u"{A3}"});
    other->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->SpiaggiaId = u"{S3}"_s;
    // A spot without its beach id takes it from the topology.
    auto noBeach = Booking(u"{B}"_s, P::POTipo_Occupazione, d10, true, d12, true, {u"{A3}"});
    noBeach->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->SpiaggiaId.clear();

    TSituazioneArriviEPartenze s;
    // The null entry shows that missing bookings in the input are skipped.
    s.Prepara(d10, d10, u"{S2}"_s, true, false, true, {two.get(), other.get(), nullptr});
    EXPECT_EQ(s.GetArrivalState(u"{T}"_s), S_::bas_Arrived);
    EXPECT_EQ(s.GetArrivalState(u"{O}"_s), S_::bas_NotSpecified);
    // The filter picks bookings, not spots: {T} gets in through its spot on {S2} and brings {S1}
    // along, while {O}, which is only on {S3}, adds nothing.
    EXPECT_EQ(s.FSpiagge, (QStringList{u"{S1}"_s, u"{S2}"_s}));

    s.Prepara(d10, d10, QString(), true, false, true, {other.get(), noBeach.get(), two.get()});
    // Beaches are listed once each, in the order the bookings bring them: {S3} from {O}, {S1} from
    // {B}, then {S2} from {T}, whose {S1} is already there.
    EXPECT_EQ(s.FSpiagge, (QStringList{u"{S3}"_s, u"{S1}"_s, u"{S2}"_s}));
}

TEST_F(Situazione, HalvesOfThePeriodAreCounted) {
    // Booked from 8 to 12 July and never checked in: with the departures option off it gets no
    // state, but it still counts as a whole-day booking.
    auto whole = Booking(u"{W}"_s, P::POTipo_Prenotazione, d8, true, d12, true);
    auto morning = Booking(u"{M}"_s, P::POTipo_Prenotazione, d10, true, d10, false);
    auto afternoon = Booking(u"{A}"_s, P::POTipo_Prenotazione, d10, false, d10, true);
    TSituazioneArriviEPartenze s;
    s.Prepara(d10, d10, QString(), true, false, true, {whole.get(), morning.get(), afternoon.get()});
    EXPECT_EQ(s.FCount_PO_Intero, 1);  // also the one classified as nothing
    EXPECT_EQ(s.FCount_PO_SoloMattina, 1);
    EXPECT_EQ(s.FCount_PO_SoloPomeriggio, 1);
    // The first line gives whole days, then mornings only and afternoons only. The two one-day
    // stays are the 2 arrivals, and their departures are missing from the third line because
    // same-day departures are counted apart.
    EXPECT_EQ(s.ToDebugString(), u"CountPO: 1 (1 + 1).\nArrivi: 2 (1 + 1).\nPartenze: 0 (0 + 0).\nOccupazioni: 0.\n"
                                 u"Id: \"{M}\"."_s);
}

TEST_F(Situazione, ResourcesOfArrivalsAndPresences) {
    auto arr = Booking(u"{AR}"_s, P::POTipo_Prenotazione, d10, true, d12, true);
    arr->PacchettoId = u"{PK}"_s;
    auto pm = Booking(u"{PM}"_s, P::POTipo_Prenotazione, d10, false, d12, true, {u"{A2}"});
    auto pres = Booking(u"{PR}"_s, P::POTipo_Occupazione, d8, true, d12, true, {u"{A3}"});
    pres->PacchettoId = u"{PK}"_s;
    TSituazioneArriviEPartenze s;
    // {AR} and {PR} carry the package and {PM} has none, which is why the afternoon resources
    // below stay empty.
    s.Prepara(d10, d10, QString(), true, false, true, {arr.get(), pm.get(), pres.get()});
    // A fatal check, so that a wrong size ends the test before element 0 is read.
    ASSERT_EQ(s.FRisorseMattina->PacketCounts().size(), 1);
    EXPECT_EQ(s.FRisorseMattina->PacketCounts()[0].second, 1);
    EXPECT_TRUE(s.FRisorsePomeriggio->PacketCounts().isEmpty());
    ASSERT_EQ(s.FResources_Presence->PacketCounts().size(), 1);
    // Presence resources also take in the arrivals of the day: one package from {PR}, already
    // there, and one from {AR}, still expected.
    EXPECT_EQ(s.FResources_Presence->PacketCounts()[0].second, 2);
}

TEST_F(Situazione, ViewsListEachBookingOnceAndCountEachList) {
    auto conf1g = Booking(u"{C}"_s, P::POTipo_Prenotazione_InAttesa, d10, true, d10, true);
    auto arr = Booking(u"{A}"_s, P::POTipo_Prenotazione, d10, true, d12, true);
    auto arrived = Booking(u"{G}"_s, P::POTipo_Occupazione, d10, true, d12, true);
    auto pres = Booking(u"{P}"_s, P::POTipo_Occupazione, d8, true, d12, true);
    auto dep = Booking(u"{D}"_s, P::POTipo_Occupazione, d8, true, d10, true);
    TSituazioneArriviEPartenze s;
    s.Prepara(d10, d10, QString(), true, false, true,
              {conf1g.get(), arr.get(), arrived.get(), pres.get(), dep.get()});

    // Asks for the bookings unsorted, so the ids come out in the order in which the view goes
    // through its lists.
    const auto ids = [&](TVista_Enum a_filter) {
        QStringList out;
        for (const TPrenotazione* p : s.GetBookings_forView(a_filter, TBookingsArrivalState_OrderBy::basob_None))
            out << p->Id;
        return out;
    };
    // Presences, leaving, arrived, expected: the one-day stay to be confirmed, among the
    // departures, is no presence (the presences' counts leave it out too).
    EXPECT_EQ(ids(TVista_Enum::vq_Presences_All), (QStringList{u"{P}"_s, u"{D}"_s, u"{G}"_s, u"{A}"_s}));
    EXPECT_EQ(ids(TVista_Enum::vq_Departures), (QStringList{u"{C}"_s, u"{D}"_s}));
    // GetCount_forView adds up list sizes, while GetBookings_forView returns each booking once, so
    // the two need not agree.
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_Presences_All), 7);  // expected and arrived twice
    // {C} is both to be confirmed and leaving on the same day. It is listed once, at its first
    // place, but counted twice below: five bookings, six entries.
    EXPECT_EQ(ids(TVista_Enum::vq_NoFilter), (QStringList{u"{C}"_s, u"{P}"_s, u"{D}"_s, u"{G}"_s, u"{A}"_s}));
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_NoFilter), 6);
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_Arrivals_NeedConfirm), 1);
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_Arrivals_All), 2);
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_Departures), 2);
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_Presences_Existing), 3);
    // Two more than the existing presences, because {G} is counted twice; {A} adds another two in
    // the full view.
    EXPECT_EQ(s.GetCount_forView(TVista_Enum::vq_Presences_IncludeArrived), 5);
    // More entries than the nine lists there are: one of occupations, two of departures, and the
    // four of expected and arrived guests twice each, 1 + 2 + 8 = 11.
    EXPECT_EQ(s.GetLists_forView(TVista_Enum::vq_Presences_All).size(), 11);
    // An empty id is answered with the unspecified state, not with an exception.
    EXPECT_EQ(s.GetArrivalState(QString()), S_::bas_NotSpecified);

    // A view number outside the enum is refused, and the message ends with that number. FAIL() is
    // reached only if nothing is thrown.
    try {
        (void)s.GetCount_forView(static_cast<TVista_Enum>(9));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TSituazioneArriviEPartenze].GetLists_forView Filter: 9"_s);
    }
}

TEST_F(Situazione, SortingByStateThenNameAndByNameThenState) {
    auto a = Booking(u"{1}"_s, P::POTipo_Occupazione, d8, true, d12, true);  // presence
    // Lower case on purpose: by plain character codes "Rossi" would come before "bianchi", so the
    // expected order shows that case is ignored.
    a->OspiteNome = u"bianchi"_s;
    auto b = Booking(u"{2}"_s, P::POTipo_Prenotazione, d10, true, d12, true);  // arrival
    b->OspiteNome = u"Rossi"_s;
    auto c = Booking(u"{3}"_s, P::POTipo_Prenotazione_InAttesa, d10, true, d12, true);  // to be confirmed
    c->OspiteNome = u"Verdi"_s;
    auto d = Booking(u"{4}"_s, P::POTipo_Occupazione, d8, true, d12, true);  // presence, no name
    d->OspiteNome.clear();
    TSituazioneArriviEPartenze s;
    s.Prepara(d10, d10, QString(), true, false, true, {a.get(), b.get(), c.get(), d.get()});
    const auto order = [&](TBookingsArrivalState_OrderBy a_by) {
        // SortBookings reorders the list it is given, so each call starts from a fresh one in the
        // same order.
        TSituazioneArriviEPartenze::TLista l{a.get(), b.get(), c.get(), d.get()};
        s.SortBookings(l, a_by);
        QStringList out;
        for (const TPrenotazione* p : l) out << p->Id;
        return out.join(u' ');
    };
    // States run from to be confirmed through arrival to presence. The two presences are then
    // ordered by name, and the empty name of {4} comes before "bianchi".
    EXPECT_EQ(order(TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName), u"{3} {2} {4} {1}"_s);
    EXPECT_EQ(order(TBookingsArrivalState_OrderBy::basob_GuestName), u"{4} {1} {2} {3}"_s);
    EXPECT_EQ(order(TBookingsArrivalState_OrderBy::basob_None), u"{1} {2} {3} {4}"_s);
    TSituazioneArriviEPartenze::TLista l;
    // The list is empty, so the unknown order is refused even when there is nothing to sort.
    EXPECT_THROW(s.SortBookings(l, static_cast<TBookingsArrivalState_OrderBy>(3)), Exception);
}

TEST_F(Situazione, DatesTextAndErrors) {
    // The default locale applies to the whole process. It is set before the texts are built
    // because they are expected in the Italian day/month/year form.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TSituazioneArriviEPartenze s;
    s.Prepara(D(7, 1, 2025), D(7, 3, 2025), QString(), true, true, true, {});
    // Both ends count: 1, 2 and 3 July are three days.
    EXPECT_EQ(s.FDays, 3);
    EXPECT_EQ(s.GetDatesText(), u"01/07/2025 - 03/07/2025"_s);
    // With a last day of 0 the text is a single date, without the dash.
    s.Prepara(D(7, 1, 2025), 0, QString(), true, true, true, {});
    EXPECT_EQ(s.GetDatesText(), u"01/07/2025"_s);
    try {
        // A missing first day is an error even when the last day is given, unlike the opposite
        // case above.
        s.Prepara(0, D(7, 3, 2025), QString(), true, true, true, {});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST(SituazioneHelpers, TextsAndOrderOfTheStates) {
    EXPECT_EQ(TBookingsArrivalStateHelper::ToDisplayText_Singular(S_::bas_Arrival), u"Previsto"_s);
    EXPECT_EQ(TBookingsArrivalStateHelper::ToDisplayText_Plural(S_::bas_Arrived_and_Departure_SameDay),
              u"Arrivati (1g)"_s);
    EXPECT_EQ(TBookingsArrivalStateHelper::ToDisplayText_Plural(S_::bas_Presence), u"Presenze"_s);
    // -1 means that the first state comes before the second, the same order in which the sort by
    // state puts to be confirmed ahead of presence.
    EXPECT_EQ(TBookingsArrivalStateHelper::Compare(S_::bas_Arrival_NeedConfirm, S_::bas_Presence), -1);
    EXPECT_EQ(TBookingsArrivalStateHelper::Compare(S_::bas_Presence, S_::bas_Presence), 0);
    // A value that is not a state throws, so a state added to the enum needs its own place in the
    // order.
    EXPECT_THROW((void)TBookingsArrivalStateHelper::ToOrderByValue(static_cast<S_>(9)), Exception);
    EXPECT_EQ(TVista_EnumHelper::ToDisplayText(TVista_Enum::vq_Arrivals_All), u"Attesi e arrivati"_s);
    EXPECT_THROW((void)TVista_EnumHelper::ToDisplayText(static_cast<TVista_Enum>(9)), Exception);
}

}  // namespace SituazioneArriviEPartenze_Test_detail
