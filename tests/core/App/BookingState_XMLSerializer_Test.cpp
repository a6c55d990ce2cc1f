/*
 * Checks that the text form of a beach reading survives writing and reading, and that text laid
 * out as a server sends it is read or refused as expected. The first half works on strings alone:
 * one reading is built in memory and sent through the serializer and back, while a fixed small
 * text serves as the base that the other tests edit by string replacement. The second half saves a
 * real booking through the repository controller and puts its id into that same text, so that the
 * bookings named by the text can be fetched and placed into the result. The last test gets the
 * text as the reply of a fake server call. Because the edits match literal pieces of the base
 * text, a change to its layout has to be carried into the replacements too.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "../Data/BookingDbTestSupport.h"
#include "../Modelli/BeachStateReadingTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/BookingState_XMLSerializer_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Occupazione/TCellaId_BookingList_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingState_XMLSerializer_Test_detail {
using booking_db_test::Booking;
using DateTimeCore::EncodeDate;
using S = TBookingState_XMLSerializer;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

// Day of July 2024. As day numbers, day 1 is 45474, day 2 is 45475 and day 7 is 45480, the values
// written out literally in the server text below.
TDateTime BookingState_XMLSerializer_Test_J(int a_day) { return EncodeDate(2024, 7, a_day); }

// Runs the call and turns its outcome into a text that can be compared. An Exception gives its own
// Message, another std::exception its what() read as UTF-8. A call that throws nothing gives a
// marker text, so a test expecting a certain message also fails when no error comes.
QString MessageOf(const std::function<void()>& a_call) {
    try {
        a_call();
    } catch (const std::exception& e) {
        const auto* ex = dynamic_cast<const Exception*>(&e);
        return ex ? ex->Message() : QString::fromUtf8(e.what());
    }
    return u"<no exception>"_s;
}

// A reading of a week drawn on one day, with ids holding the characters that must be escaped.
std::unique_ptr<TResult> Reading() {
    TPeriodoDiOsservazione_PiuGiorni week(BookingState_XMLSerializer_Test_J(1), true, BookingState_XMLSerializer_Test_J(7), true);
    TPeriodoDiOsservazione_SingoloGiorno day(BookingState_XMLSerializer_Test_J(3), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    auto b1 = Booking(u"B1"_s, BookingState_XMLSerializer_Test_J(2), BookingState_XMLSerializer_Test_J(5), u"{A1}"_s);
    // The id holds the field separator and both line break characters, so written unescaped it
    // would split its row into more fields and more lines.
    b1->Id = u"{B1;\r\nsecond line}"_s;
    list->Add(std::move(b1));
    // Here the spot id, not only the booking id, needs escaping. The round trip looks this spot up
    // again by the exact same text.
    auto b2 = Booking(u"B2"_s, BookingState_XMLSerializer_Test_J(3), BookingState_XMLSerializer_Test_J(3), u"{Z;\n9}"_s);
    // An id that already looks like an escape sequence. It has to come back as these literal
    // characters and not as a line break.
    b2->Id = u"{&newline}{B2}"_s;
    list->Add(std::move(b2));
    // Days 6 and 7 on a second spot lie outside the drawn day 3 but inside the week, so the two
    // occupancy states of the reading are not built from the same days.
    auto b3 = Booking(u"B3"_s, BookingState_XMLSerializer_Test_J(6), BookingState_XMLSerializer_Test_J(7), u"{A2}"_s);
    b3->Id = u"{B3}"_s;
    list->Add(std::move(b3));
    auto r = std::make_unique<TResult>(true, QString(), &week, std::move(list), nullptr);
    r->SetTopologia(beach_reading_test::Beach(3));
    r->GeneraStatoOccupazione(&day, 3);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&week);
    // Larger than a 32-bit integer can hold, so the round trip also shows that the time is written
    // and parsed at 64-bit width.
    r->ModTimeMax = 1234567890123;
    // The token travels as a quoted attribute of the opening line, which is why it holds a double
    // quote as well as a line break and a separator.
    r->Token_ClientRequestRest = u"tok\nen \"quoted\";x"_s;
    return r;
}

// Compares two occupancy states spot by spot, for the given spots alone. A spot missing on both
// sides counts as equal, so a caller that needs a spot to be there must check that itself. The
// ASSERT macros leave just this helper: the calling test records the failure and goes on.
void ExpectSameItems(const TStatoOccupazioneCelle_Abstract* a, const TStatoOccupazioneCelle_Abstract* b,
                     const QStringList& a_spots) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GiornoOPorzione(), b->GiornoOPorzione());
    EXPECT_TRUE(a->GetPeriodoDiOsservazione()->UgualeA(b->GetPeriodoDiOsservazione()));
    for (const QString& spot : a_spots) {
        const TCellaStatoPO_Item* x = a->GetStatoCella(spot);
        const TCellaStatoPO_Item* y = b->GetStatoCella(spot);
        ASSERT_EQ(bool(x), bool(y)) << spot.toStdString();
        if (!x) continue;
        // The text does not carry the booking counted last nor the spot moves.
        TCellaStatoPO_Item sent = *x;
        // Cleared on the copy, not on the item of the original state, which keeps its values for
        // whatever the test does next.
        sent.Booking = nullptr;
        sent.SpostamentiCount = 0;
        QString diff;
        EXPECT_TRUE(sent.Compare(y, diff)) << spot.toStdString() << diff.toStdString();
    }
}

TEST(BookingStateText, ARoundTripKeepsOccupancyFreeDaysAndTextsWithLineBreaks) {
    auto original = Reading();
    const QString text = S::SerializeBookingData(*original);
    // No raw line break inside a line: every line is one of the format's own.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) EXPECT_FALSE(line.contains(u'\r'));

    auto back = S::DeserializeBookingData(text);
    EXPECT_TRUE(back->LetturaOK());
    EXPECT_TRUE(back->DeserializzatoDaCalcoloSulServer);
    EXPECT_EQ(back->Token_ClientRequestRest, original->Token_ClientRequestRest);
    EXPECT_EQ(back->ModTimeMax, 1234567890123);
    // The bookings themselves do not travel in the text. The list exists after reading but is
    // empty, and the occupancy comes from the states alone.
    EXPECT_EQ(back->POList()->Count(), 0);
    EXPECT_TRUE(back->PeriodoDiOsservazione()->UgualeA(original->PeriodoDiOsservazione()));
    EXPECT_TRUE(back->PeriodoDiOsservazioneDisegno()->UgualeA(original->PeriodoDiOsservazioneDisegno()));
    const QStringList spots = {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{Z;\n9}"_s};
    // Needed because the comparison below would accept this spot being absent from both results.
    EXPECT_TRUE(back->StatoOccupazioneCelle()->GetStatoCella(u"{Z;\n9}"_s));
    ExpectSameItems(original->StatoOccupazioneCelle(), back->StatoOccupazioneCelle(), spots);
    ExpectSameItems(original->StatoOccupazioneCelle_Disegno(), back->StatoOccupazioneCelle_Disegno(), spots);

    const TStatoPO_PiuCelle_UnGiorno* a = original->StatoPO_GiorniLiberiPerCiascunaCella();
    const TStatoPO_PiuCelle_UnGiorno* b = back->StatoPO_GiorniLiberiPerCiascunaCella();
    ASSERT_EQ(b->Count(), a->Count());
    const TStatoPO_UnaCella_PiuGiorni* s1 = b->GetCellaId(u"{A1}"_s);
    ASSERT_TRUE(s1);
    // Must stay an ASSERT: the next line takes front(), which is undefined on an empty list.
    ASSERT_FALSE(s1->Items().empty());
    EXPECT_EQ(s1->Items().front()->FPOId, u"{B1;\r\nsecond line}"_s);
    // The booking on {A1} runs from day 2 to day 5 with both ends counted, so day 3 is busy and
    // day 6 is free.
    EXPECT_TRUE(s1->IsGiornoOccupato(BookingState_XMLSerializer_Test_J(3)));
    EXPECT_FALSE(s1->IsGiornoOccupato(BookingState_XMLSerializer_Test_J(6)));
    int32_t freeA = 0, busyA = 0, freeB = 0, busyB = 0;
    a->GetNumeroDiGGLiberi_PerLaCella(u"{A1}"_s, freeA, busyA);
    b->GetNumeroDiGGLiberi_PerLaCella(u"{A1}"_s, freeB, busyB);
    EXPECT_EQ(freeB, freeA);
    EXPECT_EQ(busyB, busyA);
    // Pins the number itself, since equal counts on both sides could also both be zero. Days 2, 3,
    // 4 and 5 make 4.
    EXPECT_EQ(busyB, 4);

    // Written again, the text is the same: nothing was lost or changed on the way.
    EXPECT_EQ(S::SerializeBookingData(*back), text);
}

TEST(BookingStateText, EscapedFieldsComeBackExactly) {
    // The samples cover the empty text, braces without a special meaning, the separator, the three
    // kinds of line break, and texts that resemble whole or cut-off escape sequences. For each one
    // the escaped form must hold no separator or line break, and unescaping must give back the
    // same text.
    for (const QString& t : {u""_s, u"plain {GUID-1}"_s, u"a;b"_s, u"line\r\nbreak\rand\nmore"_s, u"{&newline}"_s,
                             u"{&brace}{&"_s, u"{{&cr}"_s}) {
        const QString e = S::EscapeField(t);
        EXPECT_FALSE(e.contains(u';') || e.contains(u'\r') || e.contains(u'\n')) << e.toStdString();
        EXPECT_EQ(S::UnescapeField(e), t) << e.toStdString();
    }
    // An ordinary id in braces is written unchanged: a brace alone does not trigger escaping.
    EXPECT_EQ(S::EscapeField(u"{5F1C-AB}"_s), u"{5F1C-AB}"_s);
}

// A small text as the server writes it: one spot, one booking, a several-days state.
QString ServerText(const QString& a_lineEnd = u"\n"_s) {
    const QStringList lines = {
        u"<bookingData type=\"bookingData\" id=\"AAAAAAAAAAAA\" valid=\"true\" lastWriteTime=\"77\" requestToken=\"tok\" stateExists=\"1\">"_s,
        u"<section type=\"Lookup SpotId-Int\" id=\"LLLLLLLLLLLL\">"_s,
        u"1"_s,
        u"{A1};1"_s,
        u"</section id=\"LLLLLLLLLLLL\">"_s,
        u"<section type=\"cell_date_booking\" id=\"CCCCCCCCCCCC\">"_s,
        u"1"_s,
        u"{A1};45475;{B1}"_s,
        u"</section id=\"CCCCCCCCCCCC\">"_s,
        u"<state type=\"BookingState\" id=\"SSSSSSSSSSSS\" stateType=\"2\" periodStart=\"45474\" periodEnd=\"45480\">"_s,
        u"1"_s,
        u"1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0"_s,
        u"</state id=\"SSSSSSSSSSSS\">"_s,
        u"<spots type=\"BookingState_ManySpotsByDates\" id=\"MMMMMMMMMMMM\" selectedSpotId=\"{A1}\">"_s,
        u"1"_s,
        u"<spot type=\"x\" id=\"PPPPPPPPPPPP\" spotId=\"{A1}\" bookingCount=\"1\" bca=\"1\" periodStart=\"45474\" periodEnd=\"45480\">"_s,
        u"1"_s,
        u"45475;1;1;{B1}"_s,
        u"</spot id=\"PPPPPPPPPPPP\">"_s,
        u"</spots id=\"MMMMMMMMMMMM\">"_s,
        u"</bookingData id=\"AAAAAAAAAAAA\">"_s,
    };
    // join puts the line end only between lines, so it is added once more to close the last one.
    return lines.join(a_lineEnd) + a_lineEnd;
}

TEST(BookingStateText, TheServersTextIsReadWithAnyLineEnd) {
    for (const QString& eol : {u"\n"_s, u"\r\n"_s, u"\r"_s}) {
        auto r = S::DeserializeBookingData(ServerText(eol));
        ASSERT_TRUE(r->StatoOccupazioneCelle());
        // The text carries a single state, so the second one stays null instead of being an empty
        // state.
        EXPECT_FALSE(r->StatoOccupazioneCelle_Disegno());
        const TCellaStatoPO_Item* item = r->StatoOccupazioneCelle()->GetStatoCella(u"{A1}"_s);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->NumeroDiPrenotazioniNelPeriodo, 1);
        EXPECT_TRUE(item->Occupata_Mattina);
        EXPECT_EQ(item->NumeroDiAdulti, 2);
        EXPECT_EQ(item->PO_MaxGG_GG, 3);
        // This index comes from the cell_date_booking section, while the free-day data checked
        // next comes from the spots section. Both name {B1}, but they are read independently.
        EXPECT_EQ(r->ServerSide_Dict_SpotId_Date_BookingId()->GetBookingIdsForSpotId(u"{A1}"_s), QStringList{u"{B1}"_s});
        const TStatoPO_UnaCella_PiuGiorni* s = r->StatoPO_GiorniLiberiPerCiascunaCella()->GetCellaId(u"{A1}"_s);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->TuttoIlGiornoCount(), 1);
        EXPECT_TRUE(s->IsGiornoOccupato(TDateTime(45475)));
        EXPECT_EQ(r->StatoPO_GiorniLiberiPerCiascunaCella()->CellaCorrenteId(), u"{A1}"_s);
        // The lastWriteTime of the opening line also reaches the booking list, although the list
        // holds no bookings.
        EXPECT_EQ(r->POList()->ModTimeMax(), 77);
    }
}

TEST(BookingStateText, WithoutStateFlagsOnlyTheLookupAndSpotsSectionsAreRead) {
    QString text = ServerText();
    // The value "true" does not count as set for stateExists, which wants "1". The header now
    // carries valid twice, first "true" and then "1", and the reading is still expected to be OK.
    text.replace(u" stateExists=\"1\""_s, u" stateExists=\"true\" valid=\"1\""_s);
    const qsizetype from = text.indexOf(u"<section type=\"cell_date_booking\""_s);
    const qsizetype to = text.indexOf(u"<spots "_s);
    // Cuts the booking index and the state together, as they stand next to each other between the
    // lookup and the spots. With the flag unset the reader does not expect either of them.
    text.remove(from, to - from);
    // The row count has to drop to 0 along with the removal of the spot below, or the reader would
    // look for a spot that is no longer there.
    text.replace(u"\"MMMMMMMMMMMM\" selectedSpotId=\"{A1}\">\n1\n"_s, u"\"MMMMMMMMMMMM\" selectedSpotId=\"{A1}\">\n0\n"_s);
    // The space after "<spot" keeps this search from stopping at the "<spots" header.
    const qsizetype inner = text.indexOf(u"<spot type"_s);
    text.remove(inner, text.indexOf(u"</spots"_s) - inner);
    auto r = S::DeserializeBookingData(text);
    EXPECT_FALSE(r->StatoOccupazioneCelle());
    EXPECT_FALSE(r->ServerSide_Dict_SpotId_Date_BookingId());
    EXPECT_EQ(r->StatoPO_GiorniLiberiPerCiascunaCella()->Count(), 0);
    // "valid" is true only for the text "true".
    EXPECT_TRUE(r->LetturaOK());
}

// One way to damage the server text: each occurrence of From is replaced by To, and reading the
// result must fail with Message.
struct TBadText {
    const char* Name;
    QString From, To;
    QString Message;  // empty: any failure
};

TEST(BookingStateText, BrokenTextsFailWholeWithTheirMessages) {
    // Each case changes the text in one respect, and where a row is added its count is raised too,
    // so the count is not what fails. For the footer id of 13 the replacement hits header and
    // footer alike: the ids agree, and the length alone makes the reading fail. In the one-day
    // case the header still has a periodEnd, so the period is read as several days and clashes
    // with stateType 1.
    const TBadText cases[] = {
        {"18 fields", u"1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0"_s, u"1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0"_s,
         u"ReadItem() Fields count: 18 (19)."_s},
        {"20 fields", u"1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0"_s, u"1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0;0"_s,
         u"ReadItem() Fields count: 20 (19)."_s},
        {"unknown spot number", u"\n1;1;0;0;1"_s, u"\n7;1;0;0;1"_s, u"Restore state failed. Id: 7, Keys.Count: 1"_s},
        {"state type 3", u"stateType=\"2\""_s, u"stateType=\"3\""_s, u"[DeserializeBookingState] ClassType: 3."_s},
        {"one-day state over a span", u"stateType=\"2\""_s, u"stateType=\"1\""_s,
         u"[DeserializeBookingState] Period.ClassName: \"TPeriodoDiOsservazione_PiuGiorni\"."_s},
        {"footer id of 11", u"</spot id=\"PPPPPPPPPPPP\">"_s, u"</spot id=\"PPPPPPPPPPP\">"_s, u"Error Message"_s},
        {"footer id of 13 on both", u"\"PPPPPPPPPPPP\""_s, u"\"PPPPPPPPPPPPP\""_s, u"Error Message"_s},
        {"state footer differs", u"</state id=\"SSSSSSSSSSSS\">"_s, u"</state id=\"SSSSSSSSSSSX\">"_s,
         u"[DeserializeBookingState] SectionID: \"SSSSSSSSSSSS\", FooterID: \"SSSSSSSSSSSX\"."_s},
        {"closing id differs", u"</bookingData id=\"AAAAAAAAAAAA\">"_s, u"</bookingData id=\"AAAAAAAAAAAB\">"_s,
         u"Error Message"_s},
        {"wrong opening type", u"type=\"bookingData\""_s, u"type=\"bookingDatx\""_s, u"\"bookingDatx\" \"bookingData\""_s},
        {"wrong lookup type", u"Lookup SpotId-Int"_s, u"Lookup"_s, u"\"Lookup\" \"Lookup SpotId-Int\""_s},
        {"wrong state type", u"type=\"BookingState\" id"_s, u"type=\"State\" id"_s,
         u"[DeserializeBookingState].ReadHeder() SectionName: \"State\", ExpectedSectionName: \"BookingState\"."_s},
        {"wrong spots type", u"BookingState_ManySpotsByDates"_s, u"ManySpots"_s,
         u"**ManySpots** **BookingState_ManySpotsByDates**"_s},
        {"spot date row of 3 fields", u"45475;1;1;{B1}"_s, u"45475;1;1"_s, u"Error Message"_s},
        {"count not a number", u">\n1\n{A1};1"_s, u">\nx\n{A1};1"_s, u"'x' is not a valid integer value"_s},
        {"period without end", u" periodEnd=\"45480\">\n1\n1;"_s, u">\n1\n1;"_s, u"Error Message"_s},
        {"lastWriteTime not a number", u"lastWriteTime=\"77\""_s, u"lastWriteTime=\"7x\""_s,
         u"'7x' is not a valid integer value"_s},
        {"lookup row of one field", u"{A1};1\n"_s, u"{A1}\n"_s, u"[Lookup SpotId-Int] Fields count: 1 (2)."_s},
        {"same spot twice", u">\n1\n1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0\n"_s,
         u">\n2\n1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0\n1;1;0;0;1;1;0;0;1;0;2;0;0;1;0;0;3;0;0\n"_s, QString()},
        {"number twice in the lookup", u"1\n{A1};1\n"_s, u"2\n{A1};1\n{A2};1\n"_s, QString()},
        {"text cut short", u"</bookingData id=\"AAAAAAAAAAAA\">\n"_s, QString(), u"Error Message"_s},
    };
    for (const TBadText& c : cases) {
        QString text = ServerText();
        // Guards the table itself. If From no longer occurred, the text would stay intact and the
        // case would test nothing.
        ASSERT_TRUE(text.contains(c.From)) << c.Name;
        text.replace(c.From, c.To);
        const QString message = MessageOf([&] { (void)S::DeserializeBookingData(text); });
        if (c.Message.isEmpty())
            EXPECT_NE(message, u"<no exception>"_s) << c.Name;
        else
            EXPECT_EQ(message, c.Message) << c.Name;
    }
}

TEST(BookingStateText, FlagsAreSetOnlyByOne) {
    for (const auto& [flag, set] : {std::pair{u"1"_s, true}, {u"true"_s, false}, {u"0"_s, false}, {u""_s, false}}) {
        QString text = ServerText();
        // Replaces the fifth field, the morning flag. An empty flag leaves its separators in
        // place, so the row still has 19 fields and passes the field count.
        text.replace(u"1;1;0;0;1;1;0;0;1"_s, u"1;1;0;0;"_s + flag + u";1;0;0;1"_s);
        auto r = S::DeserializeBookingData(text);
        EXPECT_EQ(r->StatoOccupazioneCelle()->GetStatoCella(u"{A1}"_s)->Occupata_Mattina, set) << flag.toStdString();
    }
}

TEST(BookingStateText, AOneDayStateIsReadIntoTheDayOccupancy) {
    QString text = ServerText();
    // A one-day period has a periodMode in place of periodEnd. Mode 0 is read as the morning only,
    // and both the stateType and the period attributes must change together for the text to be
    // accepted.
    text.replace(u"stateType=\"2\" periodStart=\"45474\" periodEnd=\"45480\""_s,
                 u"stateType=\"1\" periodStart=\"45475\" periodMode=\"0\""_s);
    auto r = S::DeserializeBookingData(text);
    auto* day = dynamic_cast<const TStatoOccupazioneCelle_GiornoOPorzione*>(r->StatoOccupazioneCelle());
    ASSERT_TRUE(day);
    auto* period = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(day->GetPeriodoDiOsservazione());
    ASSERT_TRUE(period);
    EXPECT_EQ(period->Porzione(), TSingoloGiorno_Porzione_Enum::SoloMattina);
    EXPECT_EQ(day->Count(), 1);
    EXPECT_EQ(day->GetStatoCella(u"{A1}"_s)->NumeroDiAdulti, 2);
}

}  // namespace

#include "../Data/DataLocationTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"

namespace BookingState_XMLSerializer_Test_detail {
using data_location_test::TDataLocationFixture;
using data_location_test::TLocation;

// Stores a booking on {A1} for days 45475 to 45476 and prepares a server text whose index names
// it, so that a lookup by id finds a real record.
class ServerComputedReadingTest : public TDataLocationFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the controller is obtained from the services of the
        // fixture.
        TDataLocationFixture::SetUp();
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(Booking(u"B1"_s, TDateTime(45475), TDateTime(45476), u"{A1}"_s));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess());
        StoredId = res->GetSavedBookingRef()->Id;
        // Only the index row receives the stored id; the spots section keeps naming {B1}. The id
        // is escaped as the format requires for a field.
        Text = ServerText().replace(u"{A1};45475;{B1}"_s, u"{A1};45475;"_s + S::EscapeField(StoredId));
    }
    QString StoredId;
    QString Text;
};

// Asking about a spot reads nothing (it may be asked on the main thread under the locks): the
// result names the spots still to read and their bookings, the copies are read outside and put
// in, and the spot then shows them and counts as read.
TEST_P(ServerComputedReadingTest, TheBookingsOfASpotAreNamedReadOutsideAndPutIn) {
    auto r = S::DeserializeBookingData(Text);
    EXPECT_EQ(r->POList()->Count(), 0);
    auto state = r->OttieniInformazioniSuCella(u"{A1}"_s, nullptr, QString());
    ASSERT_TRUE(state);
    EXPECT_EQ(r->POList()->Count(), 0);

    // A spot without bookings has nothing to read; each spot and id once.
    const auto da = r->PrenotazioniDaCaricare({u"{A1}"_s, u"{A2}"_s, u"{A1}"_s});
    // {A2} is dropped because the index has no booking for it, and the second {A1} is merged with
    // the first.
    EXPECT_EQ(da.Celle, QStringList{u"{A1}"_s});
    EXPECT_EQ(da.PrenotazioniId, QStringList{StoredId});
    EXPECT_FALSE(r->CellaCaricata(u"{A1}"_s));

    auto ctrl = AppServices().CreateBookingRepositoryController();
    std::vector<std::unique_ptr<TPrenotazione>> copie;
    QString error;
    copie.push_back(ctrl->LeggiPODalRepository_Copia(StoredId, error));
    ASSERT_TRUE(copie.back()) << error.toStdString();
    // Taken just before the copies go in, to show that putting them in changes the generation
    // number.
    const uint64_t before = r->Generazione();
    EXPECT_EQ(r->MettiPrenotazioniCaricate(da.Celle, std::move(copie)), 1);
    EXPECT_NE(r->Generazione(), before);
    ASSERT_EQ(r->POList()->Count(), 1);
    EXPECT_EQ(r->POList()->List().front()->Id, StoredId);
    EXPECT_EQ(r->POList()->List().front()->Codice, u"B1"_s);
    EXPECT_TRUE(r->CellaCaricata(u"{A1}"_s));
    EXPECT_TRUE(r->PrenotazioniDaCaricare({u"{A1}"_s}).Celle.isEmpty());

    // Put in again: the copy is replaced, not added twice; a copy saved later than the one read
    // stays.
    std::vector<std::unique_ptr<TPrenotazione>> again;
    again.push_back(ctrl->LeggiPODalRepository_Copia(StoredId, error));
    ASSERT_TRUE(again.back());
    again.back()->Codice = u"OLD"_s;
    again.back()->RecModTimeUTC = 100;
    r->POList()->List().front()->RecModTimeUTC = 200;
    // The stored record is marked 200 and the incoming one 100, so the incoming copy is ignored
    // and the count of bookings put in is 0. Below, 300 against 200 replaces it and gives 1.
    EXPECT_EQ(r->MettiPrenotazioniCaricate({u"{A1}"_s}, std::move(again)), 0);
    again.push_back(ctrl->LeggiPODalRepository_Copia(StoredId, error));
    again.back()->Codice = u"NEW"_s;
    again.back()->RecModTimeUTC = 300;
    EXPECT_EQ(r->MettiPrenotazioniCaricate({u"{A1}"_s}, std::move(again)), 1);
    ASSERT_EQ(r->POList()->Count(), 1);
    EXPECT_EQ(r->POList()->List().front()->Codice, u"NEW"_s);

    // A result read from the bookings themselves has nothing to read.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    TLetturaStatoSpiaggiaNelPeriodo_Risultato plain(true, QString(), nullptr, std::move(list), nullptr);
    EXPECT_TRUE(plain.PrenotazioniDaCaricare({u"{A1}"_s}).Celle.isEmpty());

    // Without the index there is nothing to read the bookings by.
    QString noIndex = ServerText();
    // Swaps the flag that announces index and state for one that announces a state without the
    // index, then removes the index section to match.
    noIndex.replace(u" stateExists=\"1\""_s, u" observationStateExists=\"1\""_s);
    noIndex.remove(noIndex.indexOf(u"<section type=\"cell_date_booking\""_s),
                   noIndex.indexOf(u"<state "_s) - noIndex.indexOf(u"<section type=\"cell_date_booking\""_s));
    auto bare = S::DeserializeBookingData(noIndex);
    EXPECT_TRUE(bare->OttieniInformazioniSuCella(u"{A1}"_s, nullptr, QString()));
    // Spot information is still available, but asking which bookings to read throws instead of
    // returning an empty answer, which would look the same as having nothing left to read.
    EXPECT_EQ(MessageOf([&] { (void)bare->PrenotazioniDaCaricare({u"{A1}"_s}); }), u"Error Message"_s);
}

INSTANTIATE_TEST_SUITE_P(BothLocations, ServerComputedReadingTest,
                         ::testing::Values(TLocation::Embedded, TLocation::Server), data_location_test::LocationName);

// A suite of its own so that it can have its own parameter list: the test needs the fake server
// and would make no sense with the embedded location, which the parent suite also runs with.
class ServerComputedRequestTest : public ServerComputedReadingTest {};

TEST_P(ServerComputedRequestTest, TheGetBookingRequestIsSentAndItsReplyRead) {
    QString asked;
    QString reply = Text;
    // The handler holds asked and reply by reference. Changing reply later therefore changes the
    // next answer, and the handler must not be called once this test body has ended.
    Server.SetHandler(u"getBooking"_s, [&](const calvexa_test::FakeLanCall& c) {
        asked = c.RequestText();
        return calvexa_test::FakeReply::Text(reply);
    });
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo(TDateTime(45474), TDateTime(45480));
    args->Build();
    TPeriodoDiOsservazione_PiuGiorni drawn(TDateTime(45474), true, TDateTime(45480), true);
    auto r = TThreadLetturaStatoSpiaggia::LetturaServer_CalcoliSulServer(u"{TOKEN-1}"_s, args, &drawn);
    EXPECT_TRUE(asked.startsWith(u"{\"getBooking\":{\"token\":\"{TOKEN-1}\""_s)) << asked.toStdString();
    EXPECT_TRUE(asked.contains(u"\"observationPeriod\""_s));
    ASSERT_TRUE(r->LetturaOK());
    EXPECT_TRUE(r->DeserializzatoDaCalcoloSulServer);
    // The token in the result comes from the reply's requestToken, not from the {TOKEN-1} that was
    // sent; the two differ here and the reading is accepted.
    EXPECT_EQ(r->Token_ClientRequestRest, u"tok"_s);
    ASSERT_TRUE(r->StatoOccupazioneCelle());

    // An empty reply gives a result marked as not OK with an empty error message, and no exception
    // reaches the caller.
    reply.clear();
    auto failed = TThreadLetturaStatoSpiaggia::LetturaServer_CalcoliSulServer(u"{TOKEN-2}"_s, args, &drawn);
    EXPECT_FALSE(failed->LetturaOK());
    EXPECT_TRUE(failed->MessaggioDiErrore().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Server, ServerComputedRequestTest, ::testing::Values(TLocation::Server),
                         data_location_test::LocationName);
}  // namespace
