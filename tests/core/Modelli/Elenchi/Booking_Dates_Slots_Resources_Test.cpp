#include <gtest/gtest.h>

#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Booking_Dates_Slots_Resources_Test_detail {
using namespace prenotazione_test;

using K = TBooking_Slot_DayKind;

void AddRisorsa(TPrenotazione* a_po, const char16_t* a_risorsaId, int32_t a_qta, int32_t a_spotNum) {
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->RisorsaId = S(a_risorsaId);
    r->QtaTotale = a_qta;
    r->PostoNellaPrenotazione_NumeroProgressivo = a_spotNum;
    r->CellaId = a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_spotNum)->CellaId;
    a_po->Risorse()->Add_JSONReader(std::move(r));
}

std::unique_ptr<TBooking_Dates_Slots_Resources> Build(const TPrenotazione* a_po, TDateTime a_from, TDateTime a_to,
                                                      const QString& a_resource = {}, const QString& a_spot = {}) {
    return TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(a_po, a_po->GetFirstBusyDay(), a_po->GetLastBusyDay(),
                                                                     a_from, a_to, true, a_resource, a_spot);
}

class DaySlots : public PrenotazioneTest {};

struct KindCase {
    const char* name;
    TDateTime from, to, observed;
    K kind;
    const char* text;
};

class DaySlots_Kind : public PrenotazioneTest, public testing::WithParamInterface<KindCase> {};

TEST_P(DaySlots_Kind, WhereTheObservedDayFallsInTheStay) {
    const KindCase& c = GetParam();
    auto po = Prenotazione(c.from, c.to);
    auto r = Build(po.get(), c.observed, c.observed);
    ASSERT_EQ(r->TotalsCount(), 1);
    const TBooking_Slot_Resources& s = *r->ReadOnlyList().front()->ReadOnlyList().front();
    EXPECT_EQ(s.ObservedDayKind, c.kind);
    EXPECT_EQ(s.SlotDateDisplayText, QString::fromUtf8(c.text));
    EXPECT_EQ(r->ObservedDay_Slots_ContainsFirstDay(), c.kind == K::bsdk_FirstDay || c.kind == K::bsdk_FirstDay_and_LastDay);
}

INSTANTIATE_TEST_SUITE_P(Table, DaySlots_Kind,
                         testing::Values(KindCase{"First", D(7, 10), D(7, 14), D(7, 10), K::bsdk_FirstDay, "Giorno 1 di 5"},
                                         KindCase{"Last", D(7, 10), D(7, 14), D(7, 14), K::bsdk_LastDay, "Giorno 5 di 5"},
                                         KindCase{"Middle", D(7, 10), D(7, 14), D(7, 12), K::bsdk_Presence, "Giorno 3 di 5"},
                                         KindCase{"OneDay", D(7, 10), D(7, 10), D(7, 10), K::bsdk_FirstDay_and_LastDay,
                                                  "Giorno 1 di 1"}),
                         [](const testing::TestParamInfo<KindCase>& a_info) { return std::string(a_info.param.name); });

TEST_F(DaySlots, TheFieldsOfASlot) {
    auto po = Prenotazione(D(7, 10), D(7, 14), {u"{A1}"});
    po->Codice = u"B-7"_s;
    po->OspiteNome = u"Rossi"_s;
    po->SetOspiteTelefono(u"333"_s);
    po->SetOspiteEmail(u"r@x.it"_s);
    po->PacchettoId = u"{PK}"_s;
    po->ClienteNellaPO()->Richieste = u"Vicino al mare"_s;
    AddRisorsa(po.get(), u"{SDR}", 2, 1);
    auto r = Build(po.get(), D(7, 11), D(7, 11));
    const TBooking_Slot_Resources& s = *r->FindDate(D(7, 11) + 0.5)->ReadOnlyList().front();
    EXPECT_EQ(s.SlotId, u"{A1}"_s);
    EXPECT_EQ(s.BeachId, u"{S1}"_s);
    EXPECT_EQ(s.BookingSlotNum, 1);
    EXPECT_EQ(s.SlotDisplayText, u"Ombrellone A1 @2"_s);
    EXPECT_EQ(s.SlotShortDisplayText, u"Ombre A1 @2"_s);
    EXPECT_EQ(s.SlotCodeOrNumber, u"A1"_s);
    EXPECT_EQ(s.SpotPriceListRow, 2);
    EXPECT_EQ(s.SlotKind, 11);
    EXPECT_EQ(s.SlotPacketId, u"{PK}"_s);
    EXPECT_EQ(s.SlotPacketName, u"Standard"_s);
    EXPECT_EQ(s.BookingCode, u"B-7"_s);
    EXPECT_EQ(s.BookingGuestRequests, u"Vicino al mare"_s);
    EXPECT_EQ(s.SlotDateDays, 5);
    EXPECT_EQ(s.SlotDateShortDisplayText, u"2 di 5"_s);
    EXPECT_EQ(s.SlotDays_NOfM_N, 2);
    EXPECT_EQ(s.SlotDays_NOfM_M, 5);
    EXPECT_EQ(s.ResourcesDisplayText, u"[Standard] + 2 Sdraio."_s);
    EXPECT_EQ(s.ResourceIds(), (QStringList{u"{SDR}"_s, u"{OMB}"_s, u"{LET}"_s}));
    QString text;
    EXPECT_TRUE(r->ToResources(text));
    EXPECT_EQ(text, u"[Standard] + 2 Sdraio."_s);
}

// A booking without customer details is shown without requests, and keeps none made for it; the
// day texts of two stays of the same length and day are the same.
TEST_F(DaySlots, ABookingWithoutCustomerDetailsKeepsNone) {
    auto po = Prenotazione(D(7, 10), D(7, 14), {u"{A1}"});
    auto altra = Prenotazione(D(7, 10), D(7, 14), {u"{A2}"});
    const auto r = Build(po.get(), D(7, 12), D(7, 12));
    const auto r2 = Build(altra.get(), D(7, 12), D(7, 12));
    const TBooking_Slot_Resources& s = *r->FindDate(D(7, 12))->ReadOnlyList().front();
    EXPECT_TRUE(s.BookingGuestRequests.isEmpty());
    EXPECT_EQ(po->ClienteNellaPO_SeCreato(), nullptr);
    EXPECT_EQ(s.SlotDateDisplayText, u"Giorno 3 di 5"_s);
    EXPECT_EQ(s.SlotDateShortDisplayText, u"3 di 5"_s);
    const TBooking_Slot_Resources& s2 = *r2->FindDate(D(7, 12))->ReadOnlyList().front();
    EXPECT_EQ(s2.SlotDateDisplayText, u"Giorno 3 di 5"_s);
    EXPECT_EQ(s2.SlotDateShortDisplayText, u"3 di 5"_s);
}

TEST_F(DaySlots, NoDayGivesAnEmptyObject) {
    auto po = Prenotazione(D(7, 10), D(7, 12));
    for (const auto& [from, to] : {std::pair{D(7, 20), D(7, 21)}, std::pair{D(7, 10), TDateTime(0)}}) {
        const auto r = Build(po.get(), from, to);
        EXPECT_TRUE(r->ReadOnlyList().empty());
        EXPECT_EQ(r->TotalsCount(), 0);
        EXPECT_EQ(r->DateMin(), 0);
        EXPECT_TRUE(r->ToShortSlotCodes().isEmpty());
        QString text = u"x"_s;
        EXPECT_TRUE(r->ToResources(text));
        EXPECT_TRUE(text.isEmpty());
    }
}

TEST_F(DaySlots, SeveralDaysListEachSpotOnceAndRefuseTheResourcesText) {
    auto po = Prenotazione(D(7, 10), D(7, 14), {u"{A1}", u"{A2}"});
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(2)->FilaPerListino = 3;  // booked on its own row
    auto r = Build(po.get(), D(7, 10), D(7, 12));
    EXPECT_EQ(r->ReadOnlyList().size(), 3u);
    EXPECT_EQ(r->TotalsCount(), 6);
    const TBooking_Slot_Resources& s = *r->ReadOnlyList().front()->ReadOnlyList().front();
    EXPECT_EQ(s.ObservedDayKind, K::bsdk_NotSpecified);
    EXPECT_TRUE(s.SlotDateDisplayText.isEmpty());
    EXPECT_EQ(s.SlotDays_NOfM_N, 0);
    EXPECT_EQ(r->ToShortSlotCodes(), u"Ombre A1 @2, 15 @3"_s);
    QString text;
    EXPECT_FALSE(r->ToResources(text));
    EXPECT_EQ(text, u"Le risorse per più giorni (3 giorni) non possono essere visualizzate qui."_s);

    auto one = Build(po.get(), D(7, 10), D(7, 10));
    EXPECT_FALSE(one->ToResources(text));
    EXPECT_EQ(text, u"Le risorse per più posti (2 posti) non possono essere visualizzate qui."_s);
}

TEST_F(DaySlots, SpotAndResourceFilters) {
    auto po = Prenotazione(D(7, 10), D(7, 14), {u"{A1}", u"{A3}"});
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(2)->DataDa = D(7, 12);
    AddRisorsa(po.get(), u"{SDR}", 1, 2);
    // The filtered spot on the 12th brings the other spot of that day too; the 10th has only A1.
    auto bySpot = Build(po.get(), D(7, 10), D(7, 12), QString(), u"{A3}"_s);
    ASSERT_EQ(bySpot->ReadOnlyList().size(), 1u);
    EXPECT_EQ(bySpot->ReadOnlyList().front()->Date(), D(7, 12));
    EXPECT_EQ(bySpot->ReadOnlyList().front()->ReadOnlyList().size(), 2u);
    // A spot without the resource is dropped.
    auto byResource = Build(po.get(), D(7, 12), D(7, 12), u"{SDR}"_s);
    ASSERT_EQ(byResource->TotalsCount(), 1);
    EXPECT_EQ(byResource->ReadOnlyList().front()->ReadOnlyList().front()->SlotId, u"{A3}"_s);
}

TEST_F(DaySlots, ASpotWithoutDatesTakesTheBusyDaysAndNoShowDaysAreLeftOut) {
    auto po = Prenotazione(D(7, 10), D(7, 14), {u"{A1}"});
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->DataDa = 0;
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->DataA = 0;
    auto r = Build(po.get(), D(7, 12), D(7, 12));
    ASSERT_EQ(r->TotalsCount(), 1);
    const TBooking_Slot_Resources& s = *r->ReadOnlyList().front()->ReadOnlyList().front();
    EXPECT_EQ(s.SlotDateStart, D(7, 10));
    EXPECT_EQ(s.SlotDateEnd, D(7, 14));

    auto absent = Prenotazione(D(7, 10), D(7, 14), {u"{A1}"});
    absent->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A1}"_s;
    ns->DataDa = ns->DataA = D(7, 12);
    absent->NowShowList()->Add(std::move(ns));
    EXPECT_EQ(Build(absent.get(), D(7, 11), D(7, 13))->TotalsCount(), 2);
}

// A booking cancelled at 09:00 of the observed day holds its spot that day only before 09:00: the
// clock given by the caller decides, and the form without it reads the program's clock.
TEST_F(DaySlots, ACancelledBookingLeavesItsSpotAfterItsClosingTimeAsOfTheGivenClock) {
    auto po = Prenotazione(D(7, 10), D(7, 14), {u"{A1}"});
    po->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    po->ConclusoDataOra = DT(7, 12, 9, 0);
    const auto at = [&](TDateTime a_now) {
        return TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
                   po.get(), po->GetFirstBusyDay(), po->GetLastBusyDay(), D(7, 12), D(7, 12), true, {}, {}, a_now)
            ->TotalsCount();
    };
    EXPECT_EQ(at(DT(7, 12, 8, 0)), 1);
    EXPECT_EQ(at(DT(7, 12, 10, 0)), 0);
    for (const TDateTime now : {DT(7, 12, 8, 0), DT(7, 12, 10, 0)}) {
        TClock::SetFixedNow(now);
        EXPECT_EQ(Build(po.get(), D(7, 12), D(7, 12))->TotalsCount(), at(now));
    }
    TClock::SetFixedNow(kNow);
}

}  // namespace Booking_Dates_Slots_Resources_Test_detail
