/*
 * Exercises four helpers that turn a booking into rental data: the current/future/past split of
 * its spots, the sort order of spots, the days a piece of equipment is rented, and the count of
 * spots by kind. A test builds a booking with the fixture builders, adjusts spots, resources or
 * state by hand, calls a helper and checks the result. The outcomes rest on the clock fixed at 10
 * July 2024 and on the small topology that the fixture installs, so a change to either shifts the
 * expected values here.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Occupazione/Dict_SpotEntityKind_Count_Factory_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/IBookingEquipmentRentedDates_Unit.h"
#include "Modelli/Prenotazione/IBookingSpotsSortHelper_Unit.h"
#include "Modelli/Occupazione/IRentedSpotsFactory_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace RentedSpots_Test_detail {

using DateTimeCore::EncodeTime;
// D gives midnight, so this is the last millisecond of the same day. A spot ending at Fine(7, 10)
// still ends on 10 July, and day counts taken from it include the 10th.
TDateTime Fine(int a_m, int a_d) { return D(a_m, a_d) + EncodeTime(23, 59, 59, 999); }

QStringList Celle(const QList<TPosizioneSullaSpiaggia*>& a_posti) {
    QStringList out;
    for (const TPosizioneSullaSpiaggia* p : a_posti) out << p->CellaId;
    return out;
}

class RentedSpots : public PrenotazioneTest {};

// Today is 10 July.
TEST_F(RentedSpots, GroupsByTodayAndState) {
    struct Caso {
        const char* nome;
        TDateTime da, a;
        TPosizioneNellaPO_StatoEnum stato;
        int gruppo;  // 0 current, 1 future, 2 past, -1 none
    } casi[] = {
        {"ends today", D(7, 5), Fine(7, 10), TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato, 0},
        {"ended yesterday", D(7, 5), Fine(7, 9), TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato, 2},
        {"starts tomorrow", D(7, 11), Fine(7, 12), TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato, 1},
        {"marked concluded", D(7, 5), Fine(7, 20), TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa, 2},
        {"deleted", D(7, 5), Fine(7, 20), TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata, -1},
    };
    // The state outranks the dates. The concluded spot runs from 5 to 20 July and so contains
    // today, yet it counts as past, and the deleted one with the same days appears in no group.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The explicit empty list overrides the default of one "{A1}" spot. Without it the booking
        // would hold a second spot and the counts below would be off by one.
        auto po = Prenotazione(D(7, 1), D(7, 31), {});
        auto p = Posto(u"{A1}", c.da, c.a);
        p->Stato = c.stato;
        po->PosizioniSullaSpiaggia()->Add(std::move(p));
        const auto split = TRentedSpotsFactory().Prepare(po.get());
        // The order must follow the codes of gruppo: index 0 current, 1 future, 2 past. A gruppo
        // of -1 equals no index, so the loop then expects zero in the three groups.
        const int conteggi[3] = {split->GetCurrentSpotsCount(), split->GetFutureSpotsCount(), split->GetPastSpotsCount()};
        for (int g = 0; g < 3; ++g) EXPECT_EQ(conteggi[g], g == c.gruppo ? 1 : 0) << g;
    }
}

TEST_F(RentedSpots, HoldsCopiesThatOutliveTheBooking) {
    auto po = Prenotazione(D(7, 10), D(7, 12), {u"{A1}"});
    const auto split = TRentedSpotsFactory().Prepare(po.get());
    ASSERT_EQ(split->GetCurrentSpotsCount(), 1);
    // Different addresses show that the split holds its own objects. This has to be compared
    // before the reset below, which destroys the booking's spots.
    EXPECT_NE(split->GetCurrentSpots().first(), po->PosizioniSullaSpiaggia()->List().front().get());
    po.reset();
    EXPECT_EQ(split->GetCurrentSpots().first()->CellaId, u"{A1}"_s);
    // A null booking still gives a split object, with empty groups, so callers can read the counts
    // without a null check.
    const auto vuoto = TRentedSpotsFactory().Prepare(nullptr);
    EXPECT_EQ(vuoto->GetCurrentSpotsCount() + vuoto->GetFutureSpotsCount() + vuoto->GetPastSpotsCount(), 0);
}

// A1 and A2 lie in price-list row 2, A3 in row 3 (topology of the fixture).
TEST_F(RentedSpots, SortKeysFallBackToTheTopologyAndSkipUnknownOnes) {
    struct Caso {
        const char* nome;
        // two spots: cell, own price-list row, own row, own column, first day
        const char16_t* cellaA;
        int filaA, rigaA, colA, daA;
        const char16_t* cellaB;
        int filaB, rigaB, colB, daB;
        // True when spot a must come before spot b.
        bool aPrima;
    } casi[] = {
        {"first day decides", u"{A3}", 0, 0, 0, 11, u"{A1}", 0, 0, 0, 12, true},
        {"own row 1 before row 2", u"{A1}", 2, 0, 0, 11, u"{A3}", 1, 0, 0, 11, false},
        {"row of the cell when own is 0", u"{A3}", 0, 0, 0, 11, u"{A1}", 0, 0, 0, 11, false},
        {"unknown row skipped, then row", u"{X9}", 0, 5, 0, 11, u"{X8}", 1, 4, 0, 11, false},
        {"unknown row and row skipped, column", u"{X9}", 0, 0, 2, 11, u"{X8}", 3, 7, 3, 11, true},
    };
    // The keys are tried in order: first day, price-list row, own row, own column. A price-list
    // row of 0 is looked up by cell, so {A3} gives 3 and {A1} gives 2, and {A1} comes first. {X9}
    // is not in the topology, so its row stays unknown and that key is skipped even though the
    // other spot has one. In the last case the own rows 0 and 7 are skipped too, and column 2
    // beats 3.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto a = Posto(c.cellaA, D(7, c.daA), D(7, 20));
        a->FilaPerListino = c.filaA;
        a->Riga = c.rigaA;
        a->Colonna = c.colA;
        auto b = Posto(c.cellaB, D(7, c.daB), D(7, 20));
        b->FilaPerListino = c.filaB;
        b->Riga = c.rigaB;
        b->Colonna = c.colB;
        // Sorted from both starting orders, so that a helper leaving the list untouched cannot
        // pass: one of the two inputs is always the wrong way round.
        QList<TPosizioneSullaSpiaggia*> l{b.get(), a.get()};
        TBookingSpotsSortHelper().SortBookingSpots(l);
        EXPECT_EQ(l.first() == a.get(), c.aPrima);
        l = {a.get(), b.get()};
        TBookingSpotsSortHelper().SortBookingSpots(l);
        EXPECT_EQ(l.first() == a.get(), c.aPrima);
    }
}

// Booking 1 to 20 July; spot from 5 to 15 July unless said.
struct CasoData {
    const char* nome;
    int spotDa, spotA;   // 0: the spot has no own day
    int risDa, risA;     // the resource's own days (0: none)
    // Day in July; the test adds 11:00 to it, so the removal falls in the middle of a day.
    int rimossa;         // removal day, 0: not removed
    const char* lungo;
    const char* corto;
};

// The resource's own days win over those of the spot, and a removal can only shorten them. Own
// days 6 to 12 July with removal on the 8th give 6 to 8, which is 3 days with both ends counted.
// Own days 6 to 9 with removal on the 12th stay 6 to 9, 4 days.
TEST_F(RentedSpots, EquipmentDatesAndTheirTexts) {
    const CasoData casi[] = {
        {"no own days, spot of the whole booking", 1, 20, 0, 0, 0, "Date vincolate alla prenotazione",
         "Date vincolate alla prenotazione"},
        {"no own days, spot of part of the stay", 5, 15, 0, 0, 0, "Date vincolate al posto", "Date vincolate al posto"},
        {"one day of its own", 5, 15, 1, 1, 0, "01/07/24  (1 giorno)", "01/07/24  (1 g)"},
        {"five days of its own", 5, 15, 1, 5, 0, "01/07/24 - 05/07/24  (5 giorni)", "01/07/24-05/07/24  (5 gg)"},
        {"removed before its end", 5, 15, 6, 12, 8, "06/07/24 - 08/07/24  (3 giorni)", "06/07/24-08/07/24  (3 gg)"},
        {"removed after its end keeps it", 5, 15, 6, 9, 12, "06/07/24 - 09/07/24  (4 giorni)", "06/07/24-09/07/24  (4 gg)"},
    };
    for (const CasoData& c : casi) {
        SCOPED_TRACE(c.nome);
        auto po = Prenotazione(D(7, 1), D(7, 20), {});
        auto spot = Posto(u"{A1}", c.spotDa ? D(7, c.spotDa) : 0, c.spotA ? Fine(7, c.spotA) : 0);
        TPrenotazione_Risorsa r;
        r.ImpostaDataDa_DataA(c.risDa ? D(7, c.risDa) : 0, c.risA ? Fine(7, c.risA) : 0);
        if (c.rimossa) r.RimossaDT = D(7, c.rimossa) + EncodeTime(11, 0, 0, 0);
        const auto dates = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), spot.get(), &r);
        // The flag selects the short form, which drops the spaces around the dash and writes "g"
        // or "gg" for the days. The two texts without dates are the same in both forms.
        EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), false), QString::fromUtf8(c.lungo));
        EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), true), QString::fromUtf8(c.corto));
    }
}

TEST_F(RentedSpots, EquipmentWithoutSpotOrWithHalfItsDays) {
    auto po = Prenotazione(D(7, 1), D(7, 20), {});
    TPrenotazione_Risorsa r;
    auto dates = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), nullptr, &r);
    // With neither a spot nor days of its own there is nothing to take dates from. The text still
    // says the dates follow the spot.
    EXPECT_TRUE(dates->IsRentedEquipmentDatesNull());
    EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), false), u"Date vincolate al posto"_s);
    // With one side missing, the text puts a question mark there and gives no number of days.
    r.ImpostaDataDa_DataA(D(7, 3), 0);
    dates = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), nullptr, &r);
    EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), false), u"03/07/24 - ?"_s);
    EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), true), u"03/07/24-?"_s);
    r.ImpostaDataDa_DataA(0, Fine(7, 4));
    dates = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), nullptr, &r);
    EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), false), u"? - 04/07/24"_s);
    EXPECT_EQ(EquipmentRentedDates_ToText(dates.get(), true), u"?-04/07/24"_s);
    EXPECT_EQ(EquipmentRentedDates_ToText(nullptr, false), QString());
    // a removed one without any end ends on its removal day
    TPrenotazione_Risorsa senzaFine;
    senzaFine.RimossaDT = D(7, 7) + EncodeTime(9, 0, 0, 0);
    dates = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), nullptr, &senzaFine);
    // The removal was at 09:00, but the end date comes back as midnight of that day.
    EXPECT_EQ(dates->GetRentedEquipmentEndDate(), D(7, 7));
}

// An end can be pulled back by the deletion day or by the day the occupation ended, but not to
// before the spot's start. The getters return whole days, so the end set with Fine(7, 15) reads as
// D(7, 15).
TEST_F(RentedSpots, DeletedSpotAndEndedOccupationCutTheDays) {
    auto po = Prenotazione(D(7, 1), D(7, 20), {});
    auto spot = Posto(u"{A1}", D(7, 5), Fine(7, 15));
    spot->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 0);
    spot->DeletedDate = D(7, 9) + EncodeTime(10, 0, 0, 0);
    auto d = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), spot.get(), nullptr);
    EXPECT_EQ(d->GetRentedSpotEndDate(), D(7, 9));
    spot->DeletedDate = D(7, 2);  // before its start: the end stays
    d = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), spot.get(), nullptr);
    EXPECT_EQ(d->GetRentedSpotEndDate(), D(7, 15));

    // The forced state makes the conclusion date count. It caps both ends at 8 July: the booking's
    // from the 20th and the spot's from the 15th, while the deletion date of 2 July is still
    // ignored.
    po->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione_Terminata);
    po->ConclusoDataOra = D(7, 8) + EncodeTime(18, 0, 0, 0);
    d = TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), spot.get(), nullptr);
    EXPECT_EQ(d->GetBookingEndDate(), D(7, 8));
    EXPECT_EQ(d->GetRentedSpotEndDate(), D(7, 8));
}

TEST_F(RentedSpots, UnknownBookingStateRaises) {
    auto po = Prenotazione(D(7, 1), D(7, 20), {});
    // Forces a number that the date helper does not handle. The number must appear in the message,
    // and if nothing were thrown messaggio would stay empty and the comparison would fail.
    po->ImpostaStato_Force(TPOTipo_Enum(6));
    QString messaggio;
    try {
        (void)TBookingEquipmentRentedDatesHelper().GetEquipmentRentedDates(po.get(), nullptr, nullptr);
    } catch (const Exception& e) {
        messaggio = e.Message();
    }
    EXPECT_EQ(messaggio, u"BookingState 6 not implemented."_s);
}

TEST_F(RentedSpots, KindCounts) {
    EXPECT_EQ(TDict_SpotEntityKind_Count_Factory::GetEntitiesKindText({}, true), QString());
    // {A1} is listed twice on purpose, and {X9} is a cell that the fixture's topology does not
    // have.
    auto po = Prenotazione(D(7, 1), D(7, 20), {u"{A1}", u"{A3}", u"{A1}", u"{X9}"});
    const auto conta = TDict_SpotEntityKind_Count_Factory::Create_fromPSSList(po->PosizioniSullaSpiaggia(), true);
    // The single unspecified entry corresponds to {X9}; the other cells are found in the topology.
    EXPECT_EQ(conta->GetCount(TIconeArea_Insieme_TipoEnum::iait_NonSpecificato), 1);
    EXPECT_EQ(TDict_SpotEntityKind_Count_Factory::GetEntitiesKindText_fromPSSList(po->PosizioniSullaSpiaggia(), false),
              conta->GetDisplayText());
    // Needed beside the comparison above, which two empty texts would also satisfy.
    EXPECT_FALSE(conta->GetDisplayText().isEmpty());
}

}  // namespace RentedSpots_Test_detail
