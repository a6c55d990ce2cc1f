// Booking events: the events of a booking, the bookings made back from events, the text form
// written and read field by field (quoted separators, field counts, headers, sections that
// follow), in several time zones, and the queries of an events list.
#include <gtest/gtest.h>

#include <QIODevice>
#include <QLocale>
#include <QTextStream>
#include <functional>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "../../../support/TimeZone_TestSupport.h"

using namespace Qt::StringLiterals;

namespace TBookingEvents_Test_detail {

namespace {

using TBookingEvents_Test_F = TBookingEvents_Factory;
using TEvent = TBookingEvent_Booking_Slot_Dates;
using TTipo = TBookingEvent_Booking_Slot_Dates_IntervalTypeEnum;

// Midnight of a day in 2024. The tests compare whole days with it, while an end that may carry a
// time is first cut with DateOf.
TDateTime Day(int m, int d) { return DateTimeCore::EncodeDateTime(2024, m, d, 0, 0, 0, 0); }

using calvexa_test::ErrorOf;

using TZone = calvexa_test::TTimeZoneGuard;

// Builds a spot of a booking. Passing 0 for both dates leaves the spot without days of its own,
// and its event then takes the booking's days.
std::unique_ptr<TPosizioneSullaSpiaggia> Spot(const QString& a_cella, TDateTime a_da, TDateTime a_a, int a_adulti = 0) {
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cella;
    p->DataDa = a_da;
    p->DataA = a_a;
    p->NumeroDiAdulti = a_adulti;
    return p;
}

// Builds a resource row whose only link to a spot is the cell id, as neither dates nor a spot
// number are set.
std::unique_ptr<TPrenotazione_Risorsa> Row(const QString& a_risorsa, const QString& a_cella) {
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->RisorsaId = a_risorsa;
    r->CellaId = a_cella;
    r->QtaTotale = 3;  // rows are counted, not quantities
    return r;
}

// A booking of 1 to 5 July on two spots (and a deleted one), with two chair rows and a deck
// chair on the first spot, and a no-show day on the second spot named by its number.
std::unique_ptr<TPrenotazione> TBookingEvents_Test_Booking() {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B1}"_s;
    b->Codice = u"24.000007.M"_s;
    // The name holds the field separator, so it survives the text form only if it is quoted when
    // written.
    b->OspiteNome = u"Rossi; Mario"_s;
    b->SetOspiteTelefono(u"333"_s);
    b->ContractType = TBookingContractKind::bck_Stagionale;
    b->PacchettoId = u"{PK}"_s;
    b->ImpostaPermanenza(Day(7, 1), true, Day(7, 5), true);
    b->OspiteFlag = 5;
    b->ColorId = 3;
    // 12.50 lies exactly between two whole units, which makes the rounding rule visible: the event
    // carries 12, not 13.
    b->TotaleResiduo = Currency::FromUnitsAndTenThousandths(12, 5000);
    b->TotaleAdulti = 3;
    b->TotaleMinori = 1;
    b->ClienteNellaPO()->Targhe = u"AB123CD"_s;
    b->PosizioniSullaSpiaggia()->Add(Spot(u"{A1}"_s, Day(7, 1), Day(7, 3), 2));
    // No days of its own: its event has to run from 1 to 5 July like the booking.
    b->PosizioniSullaSpiaggia()->Add(Spot(u"{A2}"_s, 0, 0, 1));
    auto deleted = Spot(u"{A3}"_s, Day(7, 1), Day(7, 5));
    // A deleted spot gives no event, so {A3} must not show up in any result built from this
    // booking.
    deleted->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    b->PosizioniSullaSpiaggia()->Add(std::move(deleted));
    b->Risorse()->Add_JSONReader(Row(BookingEvent_ChairResourceId(), u"{A1}"_s));
    b->Risorse()->Add_JSONReader(Row(BookingEvent_ChairResourceId(), u"{A1}"_s));
    b->Risorse()->Add_JSONReader(Row(BookingEvent_DeckChairResourceId(), u"{A1}"_s));
    b->Risorse()->Add_JSONReader(Row(BookingEvent_ChairResourceId(), u"{A2}"_s));
    // back() is the row added just above, so this must directly follow that Add. With a removal
    // date, the only chair row of {A2} no longer counts.
    b->Risorse()->ReadOnlyList().back()->RimossaDT = Day(6, 30);
    // The list must exist before the two items below are added to it.
    b->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    // The item names its spot by number, counted from 1, so 2 leads to {A2}, and the event carries
    // that cell id.
    ns->PSS_ID = 2;
    // Only the first day is given. The event then lasts to the end of the stay, here from 4 to 5
    // July.
    ns->DataDa = Day(7, 4);
    b->NowShowList()->Add(std::move(ns));
    auto orphan = std::make_unique<TPrenotazione_NoShow_Item>();
    orphan->PSS_ID = 9;  // no such spot: no event
    b->NowShowList()->Add(std::move(orphan));
    return b;
}

// An event whose every field holds something, texts with the separator, quotes and a line break.
std::unique_ptr<TEvent> Awkward() {
    auto e = std::make_unique<TEvent>();
    e->BookingId = u"{B2}"_s;
    e->SlotId = BookingEvent_MainSlotId();
    // Separator and quotes in one text: the writer has to enclose the field and double the inner
    // quotes, and the reader has to undo both.
    e->BookingCode = u"A;\"B\""_s;
    e->GuestName = u"Bianchi; \"Gigi\""_s;
    e->GuestTel = u";"_s;
    e->GuestEmail = u"\""_s;
    // The line break lies inside a quoted field, so a reader that took each text line for a whole
    // event would cut this one in two.
    e->GuestRichieste = u"riga 1\nriga 2;"_s;
    e->GuestTargaEAltriNomi = u"é;ü"_s;
    e->ContractKind = TBookingContractKind::bck_Giornaliero;
    e->PacchettoId = u"{PK}"_s;
    e->Tipo = TTipo::sit_Libero_NoShow;
    e->SetDateStart_AsDateTimeLocal(Day(7, 1));
    e->SetDateEnd_AsDateTimeLocal(Day(7, 9));
    e->BookingState = TPOTipo_Enum::POTipo_Occupazione;
    // Negative flags, and the negative payment below, must come back unchanged, unlike negative
    // counts of people, which are left out when writing.
    e->Flags = -2;
    e->ColorId = 9;
    e->Payment = -4;
    e->Adults = 2;
    e->Children = 1;
    e->Chairs = 4;
    e->DeckChairs = 5;
    return e;
}

// Holds the clock at 1 June 2024, a month before the July stays. The kind of the main event
// depends on the current time, since a stay that is over gives a removed booking.
class BookingEvents : public calvexa_test::TFixedClockTest {
protected:
    BookingEvents() : TFixedClockTest(DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 0)) {}
};

}  // namespace

// -------------------------------------------------------------------------------------------------
// Booking to events and back

TEST_F(BookingEvents, ABookingGivesItsMainEventThenItsSpotsThenItsNoShowDays) {
    auto b = TBookingEvents_Test_Booking();
    auto events = TBookingEvents_Test_F::FromModel(b.get());
    // One main event, two spots and one no-show. The deleted spot and the no-show item pointing to
    // spot 9 add nothing.
    ASSERT_EQ(events->Count(), 4);
    // The references taken here point into the list, so events has to outlive them.
    const TEvent& main = *events->List()[0];
    EXPECT_EQ(main.SlotId, BookingEvent_MainSlotId());
    EXPECT_EQ(main.BookingId, u"{B1}"_s);
    EXPECT_EQ(main.BookingCode, u"24.000007.M"_s);
    EXPECT_EQ(main.GuestName, u"Rossi; Mario"_s);
    EXPECT_EQ(main.GuestTargaEAltriNomi, u"AB123CD"_s);
    EXPECT_EQ(main.ContractKind, TBookingContractKind::bck_Stagionale);
    EXPECT_EQ(main.PacchettoId, u"{PK}"_s);
    EXPECT_EQ(main.Tipo, TTipo::sit_Occupato);
    EXPECT_EQ(main.GetDateStart_AsDateTimeLocal(), Day(7, 1));
    EXPECT_EQ(main.GetDateEnd_AsDateTimeLocal(), Day(7, 5));
    EXPECT_EQ(main.BookingState, TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_EQ(main.Flags, 5);
    EXPECT_EQ(main.ColorId, 3);
    EXPECT_EQ(main.Payment, 12);  // 12.50 to even
    EXPECT_EQ(main.Adults, 3);
    EXPECT_EQ(main.Children, 1);

    const TEvent& a1 = *events->List()[1];
    EXPECT_EQ(a1.SlotId, u"{A1}"_s);
    // The spot leaves two days before the booking ends, and its event keeps the spot's own last
    // day.
    EXPECT_EQ(a1.GetDateEnd_AsDateTimeLocal(), Day(7, 3));
    EXPECT_EQ(a1.Adults, 2);
    // Two chair rows with a quantity of 3 each give 2, not 6.
    EXPECT_EQ(a1.Chairs, 2);
    EXPECT_EQ(a1.DeckChairs, 1);
    const TEvent& a2 = *events->List()[2];
    EXPECT_EQ(a2.SlotId, u"{A2}"_s);
    EXPECT_EQ(a2.GetDateStart_AsDateTimeLocal(), Day(7, 1));  // the booking's days stand in
    EXPECT_EQ(a2.GetDateEnd_AsDateTimeLocal(), Day(7, 5));
    EXPECT_EQ(a2.Chairs, 0);  // its chair row is deleted
    const TEvent& free = *events->List()[3];
    EXPECT_EQ(free.Tipo, TTipo::sit_Libero_NoShow);
    // The no-show event carries the same slot id as the event of {A2}, so the two differ in Tipo
    // and in their days. Readers have to look at Tipo to tell a free day from a busy one.
    EXPECT_EQ(free.SlotId, u"{A2}"_s);
    EXPECT_EQ(free.GetDateStart_AsDateTimeLocal(), Day(7, 4));
    EXPECT_EQ(free.GetDateEnd_AsDateTimeLocal(), Day(7, 5));
}

TEST_F(BookingEvents, AnEndedBookingGivesOnlyADeletedMainEventAndOneWithoutSpotsNothing) {
    for (const TPOTipo_Enum s : {TPOTipo_Enum::POTipo_Prenotazione_Annullata, TPOTipo_Enum::POTipo_Occupazione_Terminata}) {
        auto b = TBookingEvents_Test_Booking();
        // The booking is put into an ended state while its dates still lie ahead, so the result
        // follows from the state alone.
        b->ImpostaStato_Force(s);
        auto events = TBookingEvents_Test_F::FromModel(b.get());
        ASSERT_EQ(events->Count(), 1);
        EXPECT_EQ(events->List()[0]->Tipo, TTipo::sit_Libero_PrenotazioneRimossa);
        // Both endings give the same Tipo, while BookingState still tells a cancelled booking from
        // a finished one.
        EXPECT_EQ(events->List()[0]->BookingState, s);
    }
    // Here the booking's state is left as it was and only the clock moves past 5 July, which is
    // enough to turn the main event into a removed one.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 8, 1, 10, 0, 0, 0));  // long past its end
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(TBookingEvents_Test_Booking().get())->List()[0]->Tipo, TTipo::sit_Libero_PrenotazioneRimossa);
    // Back to June, so that the empty results below come from the missing spots or booking and not
    // from a stay that is over.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 0));

    // Valid days alone are not enough: with no spot there is not even a main event.
    TPrenotazione empty;
    empty.ImpostaPermanenza(Day(7, 1), true, Day(7, 5), true);
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(&empty)->Count(), 0);
    // A null booking gives an empty list here, so callers can ask for its count without a null
    // check.
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(nullptr)->Count(), 0);
}

TEST_F(BookingEvents, TheRequestsBecomeOneLineOfSixtyCharactersAndThePaymentWholeUnits) {
    auto b = TBookingEvents_Test_Booking();
    b->ClienteNellaPO()->Richieste = QString(30, u'a') + u"\n"_s + QString(44, u'b');
    // The break becomes one space and the result is cut at 60 characters: 30 letters a, the space
    // and 29 letters b, with the last 15 dropped.
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(b.get())->List()[0]->GuestRichieste, QString(30, u'a') + u" "_s + QString(29, u'b'));

    b->TotaleResiduo = Currency::FromUnitsAndTenThousandths(0, 4000);
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(b.get())->List()[0]->Payment, 0);
    b->TotaleResiduo = Currency::FromUnitsAndTenThousandths(13, 5000);
    // 13.50 goes up to 14 while 12.50 went down to 12: a half goes to the even neighbour.
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(b.get())->List()[0]->Payment, 14);
    b->Pagato = true;
    // Once the booking is marked paid nothing is due, although TotaleResiduo still holds 13.50.
    EXPECT_EQ(TBookingEvents_Test_F::FromModel(b.get())->List()[0]->Payment, 0);
}

TEST_F(BookingEvents, EventsReadBackIntoBookingsOfWholeDays) {
    // The zones lie on both sides of UTC, so a day shifted by the conversion to and from stored
    // time would show up in at least one of them.
    for (const char* zone : {"Europe/Rome", "America/New_York", "Pacific/Auckland"}) {
        // The zone has to be in force before the events are made, since their local days are
        // converted while building them and again while reading.
        TZone guard(zone);
        auto events = TBookingEvents_Test_F::FromModel(TBookingEvents_Test_Booking().get());
        int64_t lastId = -1;
        auto list = TBookingEvents_Test_F::String_to_BookingList(TBookingEvents_Test_F::Events_to_String(events.get()), lastId);
        ASSERT_EQ(list->Count(), 1) << zone;
        const TPrenotazione& b = *list->List()[0];
        EXPECT_EQ(b.Id, u"{B1}"_s);
        EXPECT_EQ(b.Codice, u"24.000007.M"_s);
        EXPECT_EQ(b.OspiteNome, u"Rossi; Mario"_s);
        EXPECT_EQ(b.DataOraDa(), Day(7, 1)) << zone;
        EXPECT_TRUE(b.DataOraDa_IncludeMattina());
        // The end of the stay covers the afternoon as well, so only its date is compared with
        // midnight of the 5th.
        EXPECT_EQ(DateTimeCore::DateOf(b.DataOraA()), Day(7, 5)) << zone;
        EXPECT_TRUE(b.DataOraA_IncludePomeriggio());
        EXPECT_EQ(b.TotGG, 5);
        EXPECT_EQ(b.Stato(), TPOTipo_Enum::POTipo_Prenotazione);
        // The text carries whole units, so the 12.50 of the source comes back as 12. A round trip
        // does not keep the cents.
        EXPECT_EQ(b.TotaleResiduo, Currency::FromInt64(12));
        EXPECT_FALSE(b.Pagato);
        EXPECT_EQ(b.ClienteNellaPO()->Targhe, u"AB123CD"_s);
        EXPECT_EQ(b.ContractType, TBookingContractKind::bck_Stagionale);
        const auto spots = b.PosizioniSullaSpiaggia()->ToArray();
        // The deleted spot was never written as an event, so it cannot come back.
        ASSERT_EQ(spots.size(), 2);
        EXPECT_EQ(spots[0]->CellaId, u"{A1}"_s);
        EXPECT_EQ(spots[0]->DataA, Day(7, 3)) << zone;
        EXPECT_EQ(spots[0]->NumeroDiAdulti, 2);
        // The no-show list is absent until something creates it, so it is checked before its count
        // is read.
        ASSERT_TRUE(b.NowShowList());
        EXPECT_EQ(b.NowShowList()->Count(), 1);
    }

    // One day only: the stay is that whole day; no payment due reads as paid.
    TBookingEvents_List one;
    auto e = std::make_unique<TEvent>();
    e->BookingId = u"{B9}"_s;
    e->SlotId = BookingEvent_MainSlotId();
    e->SetDateStart_AsDateTimeLocal(Day(7, 2));
    e->SetDateEnd_AsDateTimeLocal(Day(7, 2));
    one.Add(std::move(e));
    TElencoDi_Prenotazione dest;
    TBookingEvents_Test_F::FromEvents(&one, &dest);
    // The event has been moved into the list, and FromEvents adds the booking it builds to the
    // caller's own list.
    ASSERT_EQ(dest.Count(), 1);
    EXPECT_EQ(dest.List()[0]->TotGG, 1);
    // The payment was never set on this event, and nothing due is read as paid.
    EXPECT_TRUE(dest.List()[0]->Pagato);
    EXPECT_EQ(DateTimeCore::DateOf(dest.List()[0]->DataOraA()), Day(7, 2));
}

TEST_F(BookingEvents, EachEventGoesToItsOwnBookingWithItsOwnDaysWhateverCameBefore) {
    TZone guard("Europe/Rome");
    // Builds a live booking's event. The guest name is passed only for the main events, which
    // shows whether it ends up on the right booking.
    const auto evento = [](const QString& a_booking, const QString& a_slot, TDateTime a_da, TDateTime a_a,
                           const QString& a_ospite = QString()) {
        auto e = std::make_unique<TEvent>();
        e->BookingId = a_booking;
        e->SlotId = a_slot;
        e->GuestName = a_ospite;
        e->SetDateStart_AsDateTimeLocal(a_da);
        e->SetDateEnd_AsDateTimeLocal(a_a);
        e->BookingState = TPOTipo_Enum::POTipo_Prenotazione;
        return e;
    };
    // A's events before and after B's; beside each other, days that share only their first or
    // only their last day.
    TBookingEvents_List list;
    list.Add(evento(u"{A}"_s, BookingEvent_MainSlotId(), Day(7, 1), Day(7, 9), u"Anna"_s));
    // This event starts on the same day as the main event before it and the {S2} event after it,
    // but each of the three ends on a different day. Days kept from a neighbouring event would
    // therefore give a wrong end.
    list.Add(evento(u"{A}"_s, u"{S1}"_s, Day(7, 1), Day(7, 3)));
    list.Add(evento(u"{A}"_s, u"{S2}"_s, Day(7, 1), Day(7, 5)));
    list.Add(evento(u"{B}"_s, BookingEvent_MainSlotId(), Day(7, 2), Day(7, 5), u"Bruno"_s));
    // Here the last day, 5 July, is shared with the event before it and only the first day
    // differs, so days reused because the ends agree would give the 2nd instead of the 4th.
    list.Add(evento(u"{B}"_s, u"{S3}"_s, Day(7, 4), Day(7, 5)));
    // Comes after B's events, so the reader has to go back to the booking of A and not add the
    // spot to the last booking it built, nor start a second A.
    list.Add(evento(u"{A}"_s, u"{S4}"_s, Day(7, 6), Day(7, 9)));
    // Read back from their text, as the server's answer is.
    int64_t lastId = 0;
    const auto back = TBookingEvents_Test_F::String_to_BookingList(TBookingEvents_Test_F::Events_to_String(&list), lastId);
    ASSERT_EQ(back->Count(), 2);
    // Bookings come out in the order in which their ids first appear, so A is first even though
    // its last event follows B's.
    const TPrenotazione& a = *back->List()[0];
    const TPrenotazione& b = *back->List()[1];
    EXPECT_EQ(a.Id, u"{A}"_s);
    EXPECT_EQ(a.OspiteNome, u"Anna"_s);
    // First and last day both count: 1 to 9 July is 9 days, and 2 to 5 July for B is 4.
    EXPECT_EQ(a.TotGG, 9);
    EXPECT_EQ(b.Id, u"{B}"_s);
    EXPECT_EQ(b.OspiteNome, u"Bruno"_s);
    EXPECT_EQ(b.TotGG, 4);
    // One expected spot with its first and last day.
    struct TAtteso {
        QString Cella;
        TDateTime Da, A;
    };
    // Copies the spots of a booking into plain values, in list order, so they can be compared one
    // by one with the expected ones.
    const auto posti = [](const TPrenotazione& p) {
        std::vector<TAtteso> v;
        for (const TPosizioneSullaSpiaggia* s : p.PosizioniSullaSpiaggia()->ToArray()) v.push_back({s->CellaId, s->DataDa, s->DataA});
        return v;
    };
    const std::vector<TAtteso> attesiA{{u"{S1}"_s, Day(7, 1), Day(7, 3)}, {u"{S2}"_s, Day(7, 1), Day(7, 5)}, {u"{S4}"_s, Day(7, 6), Day(7, 9)}};
    const std::vector<TAtteso> attesiB{{u"{S3}"_s, Day(7, 4), Day(7, 5)}};
    for (const auto& [p, attesi] : {std::pair{&a, attesiA}, std::pair{&b, attesiB}}) {
        const auto visti = posti(*p);
        // Checked with an assertion because the loop below indexes visti by the length of attesi.
        ASSERT_EQ(visti.size(), attesi.size()) << p->Id.toStdString();
        for (size_t k = 0; k < attesi.size(); ++k) {
            EXPECT_EQ(visti[k].Cella, attesi[k].Cella);
            EXPECT_EQ(visti[k].Da, attesi[k].Da) << visti[k].Cella.toStdString();
            EXPECT_EQ(visti[k].A, attesi[k].A) << visti[k].Cella.toStdString();
        }
    }
}

// -------------------------------------------------------------------------------------------------
// Text form

TEST_F(BookingEvents, TheTextHasAHeaderAndOneLineOfTwentyOneFieldsPerEvent) {
    TBookingEvents_List list;
    list.LastModifiedBookingEventsId = 57;
    auto bare = std::make_unique<TEvent>();
    bare->BookingId = u"{B}"_s;
    bare->SlotId = u"{S}"_s;
    // The stored values are set directly, without going through local time, so the expected text
    // is the same in any time zone.
    bare->DateStart = 100;
    bare->DateEnd = 200;
    bare->BookingState = TPOTipo_Enum::POTipo_Occupazione;
    bare->Adults = -1;  // negative counts are not written
    list.Add(std::move(bare));
    // The header takes lastId from the list and the count from its items. In the line, the booking
    // code is quoted even when empty, 100 and 200 are the stored dates and 2 is the state. The
    // last seven fields, flags to deck chairs, stay empty, which makes 21 with the 14 before them.
    EXPECT_EQ(TBookingEvents_Test_F::Events_to_String(&list), u"<bookingEvents lastId=\"57\" count=\"1\">\n"
                                          u"{B};{S};\"\";;;;;;0;;0;100;200;2;;;;;;;\n"_s);
    // A null list still gives a header line, but without lastId and count.
    EXPECT_EQ(TBookingEvents_Test_F::Events_to_String(nullptr), u"<bookingEvents >\n"_s);
    EXPECT_TRUE(TBookingEvents_Test_F::IsBookingEventsResults(TBookingEvents_Test_F::Events_to_String(&list)));
    // The check wants the exact letter case and the mark at the very start, so a leading space is
    // enough to fail it. ReadHeader is more lenient about the case of attribute names.
    EXPECT_FALSE(TBookingEvents_Test_F::IsBookingEventsResults(u"<BookingEvents"_s));
    EXPECT_FALSE(TBookingEvents_Test_F::IsBookingEventsResults(u" <bookingEvents"_s));

    auto awkward = Awkward();
    // A Windows line break is written as a plain line feed, so this text would not read back
    // exactly as it was set.
    awkward->GuestRichieste = u"a\r\nb"_s;
    TBookingEvents_List two;
    two.Add(std::move(awkward));
    EXPECT_TRUE(TBookingEvents_Test_F::Events_to_String(&two).contains(u";\"a\nb\";"_s));
    // Each quote inside a field is doubled and the field enclosed: a single quote character
    // becomes four, and a lone separator is written between two quotes.
    EXPECT_TRUE(TBookingEvents_Test_F::Events_to_String(&two).contains(u"\"A;\"\"B\"\"\";\"Bianchi; \"\"Gigi\"\"\";\";\";\"\"\"\";"_s));
}

TEST_F(BookingEvents, WrittenEventsReadBackFieldByFieldEvenWithSeparatorsAndQuotesInTheirTexts) {
    for (const char* zone : {"Europe/Rome", "America/New_York", "Asia/Kolkata", "UTC"}) {
        TZone guard(zone);
        TBookingEvents_List list;
        list.LastModifiedBookingEventsId = 9001;
        list.Add(Awkward());
        const auto booking = TBookingEvents_Test_Booking();
        const auto own = TBookingEvents_Test_F::FromModel(booking.get());
        // The list takes ownership of what it is given, while own keeps its events, so copies are
        // added.
        for (const auto& e : own->List()) list.Add(e->DeepClone());
        // An event with nearly everything left at its defaults, dates included, has to survive the
        // trip as well.
        auto empty = std::make_unique<TEvent>();
        empty->BookingCode = u""_s;
        list.Add(std::move(empty));

        const QString text = TBookingEvents_Test_F::Events_to_String(&list);
        int64_t lastId = 0;
        auto back = TBookingEvents_Test_F::String_to_Events(text, lastId);
        // The number from the header is returned through the parameter.
        EXPECT_EQ(lastId, 9001) << zone;
        EXPECT_EQ(back->LastModifiedBookingEventsId, 0);  // handed out, not set
        ASSERT_EQ(back->Count(), list.Count()) << zone;
        for (int i = 0; i < list.Count(); ++i) EXPECT_TRUE(back->List()[i]->IsEqualTo(list.List()[i].get())) << zone << i;
        EXPECT_EQ(back->List()[0]->GuestRichieste, u"riga 1\nriga 2;"_s);
        EXPECT_EQ(back->List()[0]->GetDateEnd_AsDateTimeLocal(), Day(7, 9)) << zone;
        const QString again = TBookingEvents_Test_F::Events_to_String(back.get());
        // The headers differ, as the list read back has 0 where the first had 9001. The comparison
        // therefore starts at the first line break and covers the event lines only.
        EXPECT_EQ(again.mid(again.indexOf(u'\n')), text.mid(text.indexOf(u'\n')));
    }
}

TEST_F(BookingEvents, LinesThatCannotBeReadFailTheReadingWithAReason) {
    const QString header = u"<bookingEvents lastId=\"1\" count=\"1\">\n"_s;
    const QString ok = u"{B};{S};\"C\";;;;;;0;;0;100;200;2;;;;;;"_s;  // 20 fields: no deck chairs
    int64_t lastId = 0;
    auto twenty = TBookingEvents_Test_F::String_to_Events(header + ok + u"\n"_s, lastId);
    ASSERT_EQ(twenty->Count(), 1);
    // A missing 21st field is accepted and read as no deck chairs.
    EXPECT_EQ(twenty->List()[0]->DeckChairs, 0);
    EXPECT_EQ(twenty->List()[0]->BookingCode, u"C"_s);

    // A line that must be refused and the message expected for it.
    struct TCase {
        QString Line;
        QString Reason;  // the start of the error text
    };
    // The first two cases have too few and too many fields, the next two break the quoting, and
    // the others hold a value that cannot be converted. An empty date is an error, although the
    // empty counts at the end of a line are accepted. 999 is a number but no booking state.
    const TCase cases[] = {
        {u"{B};{S};\"C\";;;;;;0;;0;100;200"_s, u"[BookingEvents] Expected 20 or 21 fields, actual: 13."_s},
        {ok + u";;"_s, u"[BookingEvents] Expected 20 or 21 fields, actual: 22."_s},
        {u"{B};{S};\"C;;;;;;0;;0;100;200;2;;;;;;"_s, u"[BookingEvents] Unterminated quoted field."_s},
        {u"{B};{S};\"C\"x;;;;;;0;;0;100;200;2;;;;;;"_s, u"[BookingEvents] Unexpected text after a quoted field."_s},
        {u"{B};{S};\"C\";;;;;;0;;0;;200;2;;;;;;"_s, u"'' is not a valid integer value"_s},
        {u"{B};{S};\"C\";;;;;;x;;0;100;200;2;;;;;;"_s, u"'x' is not a valid integer value"_s},
        {u"{B};{S};\"C\";;;;;;0;;0;100;200;2;1.5;;;;;"_s, u"'1.5' is not a valid integer value"_s},
        {u"{B};{S};\"C\";;;;;;0;;0;100;200;999;;;;;;"_s, u"'999' is not a valid ordinal"_s},
    };
    for (const TCase& c : cases) {
        // ErrorOf gives the text of the error raised by the call, so a line read without complaint
        // would not match the reason.
        const QString error = ErrorOf([&] { (void)TBookingEvents_Test_F::String_to_Events(header + c.Line + u"\n"_s, lastId); });
        EXPECT_EQ(error, c.Reason) << c.Line;
        // Read into bookings, after a line that reads.
        const QString text = u"<bookingEvents lastId=\"1\" count=\"2\">\n"_s + ok + u"\n"_s + c.Line + u"\n"_s;
        // The good first line does not save the reading: the bad second line makes the whole call
        // fail with the same reason as before.
        EXPECT_EQ(ErrorOf([&] { (void)TBookingEvents_Test_F::String_to_BookingList(text, lastId); }), c.Reason) << c.Line;
    }
}

TEST_F(BookingEvents, TheHeaderSaysHowManyEventsBelongToTheSection) {
    int64_t lastId = -1;
    // The count decides, not the text: with count 0 the line after the header is left alone,
    // though it could be read, and lastId is still handed out.
    auto none = TBookingEvents_Test_F::String_to_Events(u"<bookingEvents lastId=\"57\" count=\"0\">\n{B};{S};\"\";;;;;;0;;0;1;2;1;;;;;;\n"_s,
                                    lastId);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(lastId, 57);

    // Read like every other section header: names without regard to case, in any order.
    int32_t count = 0;
    EXPECT_TRUE(TBookingEvents_Test_F::ReadHeader(u"<bookingEvents COUNT=\"3\" LastId=\"9001\">"_s, count, lastId));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(lastId, 9001);

    // A header of another section is refused, not treated as an event line or as an empty list.
    EXPECT_EQ(ErrorOf([&] { (void)TBookingEvents_Test_F::String_to_Events(u"<bookingTexts count=\"1\">\n"_s, lastId); }),
              u"[BookingEvents] Expected element name \"bookingEvents\", actual: \"bookingTexts\"."_s);

    const QString line = u"{B};{S};\"\";;;;;;0;;0;1;2;1;;;;;;"_s;
    // Three event lines under a count of 2, followed by another section, to see exactly where the
    // reader stops.
    QString text = u"<bookingEvents lastId=\"x\" count=\"2\">\n"_s + line + u"\n"_s + line + u"\n"_s +
                   u"{B3};{S};\"\";;;;;;0;;0;1;2;1;;;;;;\n<next/>\n"_s;
    // The stream works on the string itself, so text has to stay alive and unchanged while sr is
    // in use.
    QTextStream sr(&text, QIODevice::ReadOnly);
    // The caller reads the first line and passes it on, so the reader can tell a header from an
    // event line without moving the stream back.
    const QString first = sr.readLine();
    auto two = TBookingEvents_Test_F::StringReader_to_Events(sr, first, lastId);
    EXPECT_EQ(two->Count(), 2);
    // A lastId that is not a number becomes 0 without failing the reading, unlike a bad number in
    // an event line. The 57 or 9001 from before must not remain.
    EXPECT_EQ(lastId, 0);  // not a number
    EXPECT_EQ(sr.readLine(), u"{B3};{S};\"\";;;;;;0;;0;1;2;1;;;;;;"_s);  // left for the caller
    EXPECT_EQ(sr.readLine(), u"<next/>"_s);

    // Without a header: up to the first empty line.
    auto bare = TBookingEvents_Test_F::String_to_Events(line + u"\n"_s + line + u"\n\n"_s + line + u"\n"_s, lastId);
    // The third line lies after the empty one and is not read.
    EXPECT_EQ(bare->Count(), 2);
    EXPECT_EQ(TBookingEvents_Test_F::String_to_Events(QString(), lastId)->Count(), 0);
}

// -------------------------------------------------------------------------------------------------
// Queries of a list

TEST_F(BookingEvents, AListAnswersWhichDaysOfASpotAreBusyOrFree) {
    TBookingEvents_List list;
    const auto booking = TBookingEvents_Test_Booking();
    const auto own = TBookingEvents_Test_F::FromModel(booking.get());
    for (const auto& e : own->List()) list.Add(e->DeepClone());
    auto other = std::make_unique<TEvent>();
    other->BookingId = u"{B2}"_s;
    // The same spot as {A1} in lower case, to check that slot ids are compared without regard to
    // case.
    other->SlotId = u"{a1}"_s;
    other->SetDateStart_AsDateTimeLocal(Day(7, 6));
    other->SetDateEnd_AsDateTimeLocal(Day(7, 6));
    list.Add(std::move(other));

    // The spot's event runs from 1 to 5 July, so it is found for the 4th even though a no-show
    // covers that day. CreateDictDates below does take the no-show into account.
    EXPECT_EQ(list.Find_SlotId_Date_Busy(QString(), u"{A2}"_s, Day(7, 4))->BookingId, u"{B1}"_s);
    // The first argument names a booking to leave out, so a booking does not find itself in the
    // way. An empty one leaves out nobody.
    EXPECT_EQ(list.Find_SlotId_Date_Busy(u"{B1}"_s, u"{A2}"_s, Day(7, 4)), nullptr);
    // {A1} is taken until 3 July and then again on the 6th, so the 4th is free.
    EXPECT_EQ(list.Find_SlotId_Date_Busy(QString(), u"{A1}"_s, Day(7, 4)), nullptr);

    auto days = list.CreateDictDates(QString(), u"{A2}"_s);
    // One entry for each day from 1 to 5 July. The spot's event marks all five busy, then the
    // no-show turns the 4th and 5th to free.
    EXPECT_EQ(days->size(), 5);
    EXPECT_TRUE(days->value(Day(7, 3)));
    EXPECT_FALSE(days->value(Day(7, 4)));  // the no-show day overrides
    EXPECT_FALSE(days->value(Day(7, 5)));
    // Without booking {B1} no event is left for {A2}. Days nobody has booked are missing from the
    // result, not listed as free.
    EXPECT_EQ(list.CreateDictDates(u"{B1}"_s, u"{A2}"_s)->size(), 0);

    // {a1} does not appear as a third spot. The flag decides whether the slot id of the main
    // events is listed too.
    EXPECT_EQ(list.SelectDistinctSpotId(false), (QStringList{u"{A1}"_s, u"{A2}"_s}));
    EXPECT_EQ(list.SelectDistinctSpotId(true), (QStringList{BookingEvent_MainSlotId(), u"{A1}"_s, u"{A2}"_s}));
    EXPECT_EQ(list.SelectDistinctBookingId(), (QStringList{u"{B1}"_s, u"{B2}"_s}));
    const auto sorted = list.GetSortedArray();
    EXPECT_EQ(sorted.front()->SlotId, BookingEvent_MainSlotId());
    EXPECT_EQ(sorted.back()->SlotId, u"{a1}"_s);

    QString sb;
    list.Debug_WriteItems(sb);
    // Each line starts with its position and the total, here five: the booking's four events and
    // the one added for {B2}.
    EXPECT_TRUE(sb.startsWith(u"LineNumber; SlotId; Start; End; State; BookingId; BookingState\n1/5;"_s));
    EXPECT_TRUE(sb.contains(u"{A2}; 04/07/2024; 05/07/2024; Free; {B1}; "_s)) << sb;
    EXPECT_TRUE(sb.endsWith(u"\n\n"_s));

    list.Delete_SpotId(u"{A2}"_s);
    // Both events of {A2} go, the stay and the no-show, leaving three of five.
    EXPECT_EQ(list.Count(), 3);
    list.Delete_BookingId(u"{B1}"_s);
    // The main event and the one of {A1} go with their booking, and only the event of {B2}
    // remains.
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace TBookingEvents_Test_detail
