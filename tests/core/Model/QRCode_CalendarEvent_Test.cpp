// The booking pass as a calendar event: the text line for line, reading it back, and passes
// that are damaged, foreign or out of bounds read as no pass without raising.
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Model/QRCode_CalendarEvent_Calvexa_Data_Unit.h"
#include "Model/QRCode_CalendarEvent_Data_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Draw_Helper_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace QRCode_CalendarEvent_Test_detail {
namespace {

using P = TQRCode_CalendarEvent_Parser;

// Builds a pass. Without a_count the number of spots is the number of labels; a larger value
// describes a booking with more spots than the labels listed.
TQRCode_CalendarEvent_Calvexa_Data Pass(const QString& a_code, TDateTime a_from, TDateTime a_to, const QStringList& a_spots,
                                        int a_count = -1) {
    TQRCode_CalendarEvent_Calvexa_Data d;
    d.FCodice = a_code;
    d.FDataOraDa = a_from;
    d.FDataOraA = a_to;
    d.SetNumeriDiPosti(a_count < 0 ? int(a_spots.size()) : a_count);
    for (const QString& s : a_spots) d.Posti_Add(s);
    return d;
}

// The pass text holds a backslash followed by n where a line ends; this turns each into a real
// line feed, which the reader requires.
QString Lines(const QString& a_pass) { return TQRCode_Draw_Helper::ConAcapo(a_pass); }

TEST(BookingPass, TheB17ExampleLineForLine) {
    // The expected UTC times hold for Rome: in July 09:00 local time is 07:00 UTC. In another zone
    // the text below would differ, so the test stops here.
    ASSERT_EQ(qgetenv("TZ"), QByteArray("Europe/Rome"));
    const auto d = Pass(u"B-17"_s, EncodeDateTime(2024, 7, 1, 9, 0, 0, 0), EncodeDateTime(2024, 7, 3, 19, 0, 0, 0),
                        {u"A3.12"_s, u"A3.13"_s});
    EXPECT_EQ(d.ToQRCodeString(),
              u"BEGIN:VEVENT\\nSUMMARY:Calvexa B-17\\nDTSTART:20240701T070000Z\\nDTEND:20240703T170000Z\\n"
              "LOCATION:2 posti: A3.12,A3.13.\\nEND:VEVENT\\n"_s);
    TQRCode_CalendarEvent_Calvexa_Data back;
    ASSERT_TRUE(back.FromQRCodeString(Lines(d.ToQRCodeString())));
    EXPECT_TRUE(back.UgualeA(&d));
    EXPECT_EQ(back.FCodice, u"B-17"_s);
    EXPECT_EQ(back.Posti_ToArray(), (QStringList{u"A3.12"_s, u"A3.13"_s}));
    // Without the line feeds it is not a pass.
    EXPECT_FALSE(back.FromQRCodeString(d.ToQRCodeString()));
}

TEST(BookingPass, LocationsAndCodes) {
    // The 45 seconds are there to be lost: the start reads back as 09:00:00.
    const TDateTime from = EncodeDateTime(2024, 7, 1, 9, 0, 45, 0), to = EncodeDateTime(2024, 7, 2, 9, 0, 0, 0);
    // One spot uses the singular "posto". Three labels end in "..." even when there are no further
    // spots. With 5 spots and 3 labels the count survives and the two unnamed spots read back as
    // empty labels.
    const struct {
        const char* Name;
        QStringList Spots;
        int Count;
        QString Location;
        QStringList ReadBack;
    } cases[] = {
        {"one spot", {u"B1.1"_s}, 1, u"1 posto: B1.1."_s, {u"B1.1"_s}},
        {"three spots", {u"A1.1"_s, u"A1.2"_s, u"A1.3"_s}, 3, u"3 posti: A1.1,A1.2,A1.3..."_s,
         {u"A1.1"_s, u"A1.2"_s, u"A1.3"_s}},
        {"five spots, three labels", {u"A1.1"_s, u"A1.2"_s, u"A1.3"_s}, 5, u"5 posti: A1.1,A1.2,A1.3..."_s,
         {u"A1.1"_s, u"A1.2"_s, u"A1.3"_s, QString(), QString()}},
    };
    for (const auto& c : cases) {
        const auto d = Pass(u"X9"_s, from, to, c.Spots, c.Count);
        const QString text = d.ToQRCodeString();
        EXPECT_TRUE(text.contains(u"\\nLOCATION:"_s + c.Location + u"\\n"_s)) << c.Name << text.toStdString();
        TQRCode_CalendarEvent_Calvexa_Data back;
        ASSERT_TRUE(back.FromQRCodeString(Lines(text))) << c.Name;
        EXPECT_EQ(back.NumeriDiPosti(), c.Count) << c.Name;
        EXPECT_EQ(back.Posti_ToArray(), c.ReadBack) << c.Name;
        // Seconds are lost.
        EXPECT_EQ(back.FDataOraDa, EncodeDateTime(2024, 7, 1, 9, 0, 0, 0)) << c.Name;
    }
    // Two more title forms are accepted, and the code is what follows the prefix. These texts also
    // have no LOCATION and no line feed after END:VEVENT, and still read as passes.
    for (const QString& title : {u"CX 123"_s, u"Calvexa reservation 123"_s}) {
        TQRCode_CalendarEvent_Calvexa_Data back;
        ASSERT_TRUE(back.FromQRCodeString(u"BEGIN:VEVENT\nSUMMARY:"_s + title +
                                          u"\nDTSTART:20240701T070000Z\nDTEND:20240701T080000Z\nEND:VEVENT"_s));
        EXPECT_EQ(back.FCodice, u"123"_s);
    }
}

TEST(BookingPass, WholeDaysAndDateTexts) {
    // Dates without a time make an all-day event.
    auto e = P::FromQRCodeString(
        u"BEGIN:VEVENT\nSUMMARY:x\nDTSTART;VALUE=DATE:20240701\nDTEND;VALUE=DATE:20240703\nEND:VEVENT"_s);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->AllDayEvent);
    EXPECT_TRUE(e->IsUTC);
    EXPECT_EQ(e->StartDate, EncodeDate(2024, 7, 1));
    // The last day is included in full, so the end is its last millisecond. Both sides are
    // converted to milliseconds because a date is a floating-point number.
    EXPECT_EQ(ToMSecs(e->EndDate), ToMSecs(EncodeDateTime(2024, 7, 3, 23, 59, 59, 999)));
    // Starts at 1 to show that a failed reading sets the value to 0.
    TDateTime v = 1;
    EXPECT_FALSE(P::Text_to_Date(u"20240231"_s, true, v));
    EXPECT_EQ(v, 0);
    // Seconds other than 00 are refused, and so is a space in place of the T.
    EXPECT_FALSE(P::Text_to_DateTimeUTC(u"20240701T070030Z"_s, v));
    EXPECT_FALSE(P::Text_to_DateTimeUTC(u"20240701 070000Z"_s, v));
    // Position 13 is the space, so the text that is read is 20240701T070000Z.
    EXPECT_TRUE(P::Text_to_DateTimeUTC(u"20240701T0700 00Z"_s.remove(13, 1), v));
    EXPECT_EQ(P::Date_to_Text(0), QString());
    // Seconds are cut and not rounded: 08:07:59 becomes 080700.
    EXPECT_EQ(P::DateTimeUTC_to_Text(EncodeDateTime(2024, 12, 5, 8, 7, 59, 0)), u"20241205T080700Z"_s);
    TQRCode_CalendarEvent_Data untitled;
    // Writing an event without a title raises, unlike reading a bad text, which just reports
    // failure.
    EXPECT_THROW(P::ToQRCodeString(&untitled), Exception);
}

TEST(BookingPass, ForeignDamagedAndOversizedTextsAreNoPass) {
    // The valid pass from which most cases are made, each with one thing changed, so a refusal
    // points at that change.
    const QString good = u"BEGIN:VEVENT\nSUMMARY:Calvexa B-17\nDTSTART:20240701T070000Z\nDTEND:20240703T170000Z\n"
                         "LOCATION:2 posti: A3.12,A3.13.\nEND:VEVENT\n"_s;
    // The truncated case keeps 60 characters: the first three lines take 59 with their line feeds,
    // so just the D of DTEND is left. The last two cases test the limit on the number of spots.
    const struct {
        const char* Name;
        QString Text;
    } cases[] = {
        {"empty", QString()},
        {"a web address", u"https://example.com/?q=1"_s},
        {"carriage return after BEGIN", QString(good).replace(u"BEGIN:VEVENT\n"_s, u"BEGIN:VEVENT\r\n"_s)},
        {"truncated", good.left(60)},
        {"no summary", QString(good).replace(u"SUMMARY:"_s, u"TITLE:"_s)},
        {"bad start", QString(good).replace(u"20240701T070000Z"_s, u"20241301T070000Z"_s)},
        {"only a start", QString(good).replace(u"DTEND:20240703T170000Z\n"_s, QString())},
        {"more labels than spots", QString(good).replace(u"2 posti"_s, u"1 posto"_s)},
        {"a billion spots", QString(good).replace(u"2 posti"_s, u"1000000000 posti"_s)},
        {"count above the bound", QString(good).replace(u"2 posti"_s, u"10001 posti"_s)},
    };
    for (const auto& c : cases) {
        TQRCode_CalendarEvent_Calvexa_Data d;
        // Old contents are put in first, to show that a failed reading empties the object and does
        // not leave an earlier booking in it.
        d.FCodice = u"old"_s;
        // Starts as true, so that a call that raises cannot pass for one that returned false.
        bool ok = true;
        EXPECT_NO_THROW(ok = d.FromQRCodeString(c.Text)) << c.Name;
        EXPECT_FALSE(ok) << c.Name;
        EXPECT_TRUE(d.FCodice.isEmpty()) << c.Name;
        EXPECT_EQ(d.NumeriDiPosti(), 0) << c.Name;
    }
    TQRCode_CalendarEvent_Calvexa_Data d;
    // 10000 spots are still accepted, so the limit itself is included; two labels for that many
    // spots are no obstacle.
    EXPECT_TRUE(d.FromQRCodeString(QString(good).replace(u"2 posti"_s, u"10000 posti"_s)));
    EXPECT_EQ(d.NumeriDiPosti(), 10000);
}

TEST(BookingPass, ALocalTimeSkippedByTheClockChangeIsTheFirstInstantAfter) {
    // Rome, 31 March 2024: 02:00 to 03:00 does not exist; 03:00 summer time is 01:00 UTC.
    const auto d = Pass(u"S1"_s, EncodeDateTime(2024, 3, 31, 2, 30, 0, 0), EncodeDateTime(2024, 3, 31, 12, 0, 0, 0),
                        {u"A1.1"_s});
    QString text;
    ASSERT_NO_THROW(text = d.ToQRCodeString());
    EXPECT_TRUE(text.contains(u"DTSTART:20240331T010000Z"_s)) << text.toStdString();
    // By noon summer time applies, two hours ahead of UTC, so 12:00 becomes 10:00.
    EXPECT_TRUE(text.contains(u"DTEND:20240331T100000Z"_s));
    // The repeated hour of October takes standard time: 02:30 is 01:30 UTC.
    EXPECT_EQ(P::DateTimeUTC_to_Text(P::LocalToUTC_ForPass(EncodeDateTime(2024, 10, 27, 2, 30, 0, 0))),
              u"20241027T013000Z"_s);
}

TEST(BookingPass, APictureOfAPassDecodesToTheSamePass) {
    const auto d = Pass(u"B-17"_s, EncodeDateTime(2024, 7, 1, 9, 0, 0, 0), EncodeDateTime(2024, 7, 3, 19, 0, 0, 0),
                        {u"A3.12"_s, u"A3.13"_s});
    // The picture is made from the text with real line feeds, because what the decoder returns
    // goes straight to the reader.
    auto desc = TQRCode_Description::CreateDescription(Lines(d.ToQRCodeString()));
    TQRCode_Encoder_Controller_ZXing controller;
    controller.DrawQRCode(desc.get(), nullptr);
    const QStringList texts = TQRCode_Decoder::Decode(controller.GetBitmap());
    // One picture must give exactly one text, which is then compared with the pass that was drawn.
    ASSERT_EQ(texts.size(), 1);
    TQRCode_CalendarEvent_Calvexa_Data back;
    ASSERT_TRUE(back.FromQRCodeString(texts.first()));
    EXPECT_TRUE(back.UgualeA(&d));
}

}  // namespace
}  // namespace QRCode_CalendarEvent_Test_detail
