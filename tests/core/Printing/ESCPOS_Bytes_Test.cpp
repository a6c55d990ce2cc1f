/*
 * Checks the ESC/POS layer in both directions: the bytes written for commands, text and raster
 * images, and the objects and texts obtained from status and identification replies. Several tests
 * run a table of named rows in a loop, with SCOPED_TRACE putting the row's name into a failure.
 * Written bytes are compared with hex typed by hand and, in the command, encoding and large-image
 * tests, also read by escpos_test::Decode, which knows the command grammar independently of the
 * builder. Builders are created fresh for each row, so no row depends on the bytes of another.
 * Replies go straight from a byte literal into the parser.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "ESCPOS_Decoder_TestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TESCPOS_Graphics_GS_8_L_Unit.h"
#include "Printing/TESCPOS_PrinterStatus_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ESCPOS_Bytes_Test_detail {

// Spaces are allowed in the literal so that long commands can be grouped by field, as in the
// raster test's header.
QByteArray H(const char* a_hex) { return QByteArray::fromHex(QByteArray(a_hex).replace(' ', "")); }

// Runs the callback on a builder of its own and returns what it wrote. An exception from the
// callback passes through to the caller.
QByteArray Built(const std::function<void(TESCPOS_BytesBuilder&)>& a_fn) {
    TESCPOS_BytesBuilder b;
    a_fn(b);
    return b.ToBytes();
}

using B = TESCPOS_BytesBuilder;
using Pin = TESCPOS_DLE_DC4_Pin;

// Every command the receipts write: its bytes, and how the printer's reference reads them.
TEST(EscPosCommands, EachCommandWritesItsBytesAndReadsBackAsThatCommand) {
    // One row: Make produces the bytes, Hex is their exact value, and Decoded is the decoder's
    // items joined with '|'. Both expectations must be updated together when a command changes.
    struct Case {
        const char* Name;
        std::function<QByteArray()> Make;
        const char* Hex;
        const char* Decoded;
    };
    // Wraps a builder callback as a Make function. The callback is captured by copy and runs only
    // when the loop calls Make, so a failure or exception happens under the trace of its own row.
    auto b = [](std::function<void(B&)> f) { return [f] { return Built(f); }; };
    // Several rows fix how arguments outside the usual range are written. Code table 256 + 16
    // keeps only its low byte, 0x10. A pulse of 600 and 1 goes out as FF 78: the first time is
    // capped at 255 and the second becomes 120, the same value that 0 gives. Logo scales 0 and 3
    // both become 1. DisableASB(0x0E) clears those bits from 0x0F and leaves 0x01. "real-time off"
    // has length 0B, 11 bytes: one fixed byte plus five pairs of function and switch.
    const Case cases[] = {
        {"ESC @", b([](B& x) { x.InitializePrinter(); }), "1B40", "ESC @"},
        {"ESC t 19", b([](B& x) { x.SelectCharacterCodeTable(19); }), "1B7413", "ESC t 19"},
        {"ESC t low byte", b([](B& x) { x.SelectCharacterCodeTable(256 + 16); }), "1B7410", "ESC t 16"},
        {"ESC R 6", b([](B& x) { x.ICS(6); }), "1B5206", "ESC R 6"},
        {"ESC R 0", b([](B& x) { x.ICS(0); }), "1B5200", "ESC R 0"},
        {"ESC R none", b([](B& x) { x.ICS(-1); }), "", ""},
        {"font A", b([](B& x) { x.SelectFontA(); }), "1B4D30", "ESC M 0"},
        {"font B", b([](B& x) { x.SelectFont(TPOSPrinter_NativeFont::ppnf_FontB); }), "1B4D31", "ESC M 1"},
        {"font not given", b([](B& x) { x.SelectFont(TPOSPrinter_NativeFont::ppnf_NotSpecified); }), "", ""},
        {"align right", b([](B& x) { x.Align(TTextHAlign::tha_Right); }), "1B6132", "ESC a 2"},
        {"align not set", b([](B& x) { x.Align(TTextHAlign::tha_NotSet); }), "", ""},
        {"bold on", b([](B& x) { x.BoldOn(); }), "1B4501", "ESC E 1"},
        {"bold off", b([](B& x) { x.BoldOff(); }), "1B4500", "ESC E 0"},
        {"negative", b([](B& x) { x.NegativeOn(); }), "1D4201", "GS B 1"},
        {"double height", b([](B& x) { x.SetTextDouble_asSize(TTextSizeMode::tsm_DoubleHeight); }), "1B2110", "ESC ! 0x10"},
        {"double width", b([](B& x) { x.SetTextDouble_asSize(TTextSizeMode::tsm_DoubleWidht); }), "1B2120", "ESC ! 0x20"},
        {"double both", b([](B& x) { x.SetTextSize_DoubleWH(); }), "1B2130", "ESC ! 0x30"},
        {"size not set", b([](B& x) { x.SetTextDouble_asSize(TTextSizeMode::tsm_NotSet); }), "", ""},
        {"pulse pin 2", b([](B& x) { x.Pulse_pin2(); }), "1B70305078", "ESC p 0 80 120"},
        {"pulse pin 5", b([](B& x) { x.Pulse_pin5(); }), "1B70315078", "ESC p 1 80 120"},
        {"pulse 5 ms", b([](B& x) { x.Pulse_pin(Pin::Pin2, 5); }), "1B70300505", "ESC p 0 5 5"},
        {"pulse 1000 ms", b([](B& x) { x.Pulse_pin(Pin::Pin5, 1000); }), "1B7031FAFA", "ESC p 1 250 250"},
        {"pulse 0 and 0", b([](B& x) { x.Pulse_pin(Pin::Pin2, 0, 0); }), "1B70305078", "ESC p 0 80 120"},
        {"pulse 600 and 1", b([](B& x) { x.Pulse_pin(Pin::Pin2, 600, 1); }), "1B7030FF78", "ESC p 0 255 120"},
        {"feed", b([](B& x) { x.FeedLines(3); }), "1B6403", "ESC d 3"},
        {"cut", b([](B& x) { x.PartialCut_Feed(1); }), "1D564201", "GS V 66 1"},
        {"paper sensor", [] { return TESCPOS_GS_r::Transmits_PaperSensorStatus(); }, "1D7201", "GS r 1"},
        {"drawer sensor", [] { return TESCPOS_GS_r::Transmits_DrawerKickOutConnectorStatusStatus(); }, "1D7202", "GS r 2"},
        {"ink", [] { return TESCPOS_GS_r::Request_TransmitsInkStatus(); }, "1D7204", "GS r 4"},
        {"GS I name", [] { return TESCPOS_GS_I::ReadPrinterInfo(TESCPOS_GS_I_n::gs_i_PrinterName); }, "1D4943", "GS I 67"},
        {"GS I column mode", [] { return TESCPOS_GS_I::ReadPrinterInfo(TESCPOS_GS_I_n::gs_i_ColumnEmulationMode); }, "1D4923", "GS I 35"},
        {"ASB all", [] { return TESCPOS_GS_ASB::EnableASB_All(); }, "1D610F", "GS a 0x0f"},
        {"ASB off but 1", [] { return TESCPOS_GS_ASB::DisableASB(0x0E); }, "1D6101", "GS a 0x01"},
        {"buzzer", [] { return TESPPOS_Sound::EmitSound(1, 3, 50); }, "1B284104003001030A", "ESC ( A fn 0x30 1 3 10"},
        {"buzzer 97", [] { return TESPPOS_Sound::EmitSound_Fx97(9, 0); }, "1B28410300610102", "ESC ( A fn 0x61 1 2"},
        {"stored logo", [] { return TESCPOSHelper_NVLogo::GetBytes_PrintNVGraphics(48, 48, 0, 3); }, "1D284C0600304530300101",
         "GS ( L fn 0x45 48 48 1 1"},
        {"stored logo bad key", [] { return TESCPOSHelper_NVLogo::GetBytes_PrintNVGraphics(31, 32, 1, 1); }, "", ""},
        {"real-time off",
         b([](B& x) { TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_DisableAll(&x); }),
         "1D28440B001401000200030007000800", "GS ( D 1=0 2=0 3=0 7=0 8=0"},
        {"real-time one on", b([](B& x) { TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_Enable(2, &x); }), "1D2844030014 0201",
         "GS ( D 2=1"},
        {"real-time out of range", b([](B& x) { TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_Enable(256, &x); }), "", ""},
        {"DLE EOT 4", [] { return TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit::TransmitPaperRollSensorStatus); }, "100404",
         "DLE EOT 4"},
        {"DLE ENQ restart", [] { return TDLE_EOT_CommandGenerator::DLE_ENQ(true); }, "100501", "DLE ENQ 1"},
        {"DLE ENQ clear", [] { return TDLE_EOT_CommandGenerator::DLE_ENQ(false); }, "100502", "DLE ENQ 2"},
        {"DLE DC4 pin 5", [] { return TDLE_EOT_CommandGenerator::DLE_DC4(Pin::Pin5); }, "1014010101", "DLE DC4 1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = c.Make();
        // Both sides go through hex text, so a mismatch prints as readable digits and the case of
        // the typed hex does not matter.
        EXPECT_EQ(bytes.toHex().toUpper(), H(c.Hex).toHex().toUpper());
        const escpos_test::TDecoded d = escpos_test::Decode(bytes);
        // The decoder checks length fields and parameter ranges by itself, which catches a
        // malformed command even if the typed hex contains the same error.
        EXPECT_TRUE(d.Ok) << d.Error;
        EXPECT_EQ(d.Joined(), QString::fromLatin1(c.Decoded));
    }
}

// The first pulse shows that ESC p's two header bytes are already in the buffer when the pin is
// rejected. Code that catches this exception therefore still holds a partial command in the
// builder. The second call, with another pin and both times given, throws with the buffer still
// empty.
TEST(EscPosCommands, InvalidValuesRaiseAndAPulseOnAnotherPinKeepsItsFirstTwoBytes) {
    B b;
    EXPECT_THROW(b.Pulse_pin(Pin::Pin3, 100), Exception);
    EXPECT_EQ(b.ToBytes(), H("1B70"));
    B c;
    EXPECT_THROW(c.Pulse_pin(Pin::Pin0, 100, 100), Exception);
    EXPECT_TRUE(c.ToBytes().isEmpty());
    EXPECT_THROW(TESCPOS_GS_I::ReadPrinterInfo(TESCPOS_GS_I_n(9)), Exception);
    EXPECT_THROW(c.SetTextDouble_asSize(TTextSizeMode(5)), Exception);
    EXPECT_THROW(TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit::necessario_type_info), Exception);
    EXPECT_THROW(TDLE_EOT_CommandGenerator::DLE_DC4(Pin::Pin1), Exception);
}

// Reading twice without a write in between gives the same bytes, so ToBytes does not drain the
// builder. The LF then lands after the earlier command instead of starting a new buffer.
TEST(EscPosCommands, ToBytesCopiesAndLaterWritesAppend) {
    B b;
    EXPECT_TRUE(b.ToBytes().isEmpty());
    b.InitializePrinter();
    EXPECT_EQ(b.ToBytes(), H("1B40"));
    EXPECT_EQ(b.ToBytes(), H("1B40"));
    b.AddLF();
    EXPECT_EQ(b.ToBytes(), H("1B400A"));
}

// Text never carries a command: control characters become spaces, a line feed stays a line feed.
TEST(EscPosText, EncodingsThroughTheCodePage) {
    // The rows below keep raw pointers taken with get(), so these three owners must stay alive
    // until the loop has finished.
    const auto t19 = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(19, -1);
    const auto t16 = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(16, -1);
    const auto t0i6 = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(0, 6);
    // A null Map is a valid input: ASCII then passes unchanged and other characters become '?',
    // 0x3F.
    struct Case {
        const char* Name;
        const TEPSON_PageCode_SingleByte* Map;
        QString Text;
        const char* Hex;
    };
    // The array holds a NUL, so the string is built from it with an explicit length of 5; a
    // terminator-based constructor would stop early.
    const QChar pulse[] = {QChar(0x10), QChar(0x14), QChar(0x01), QChar(0x00), QChar(0x01)};  // DLE DC4 1 0 1
    // With ICS 6 the national letters take over ASCII positions: é is sent as 5D and ù as 60. The
    // bracket '[' loses its own code there and is sent as 3F, like any character the map lacks in
    // these rows. In the control character row the literal is split after \x1B, because a directly
    // following 'd' would be read as another hex digit of the escape.
    const Case cases[] = {
        {"euro in table 19", t19.get(), u"€"_s, "D5"},
        {"e acute in table 19", t19.get(), u"é"_s, "82"},
        {"u grave in table 19", t19.get(), u"ù"_s, "97"},
        {"omega missing", t19.get(), u"Ω"_s, "3F"},
        {"euro in 1252", t16.get(), u"€"_s, "80"},
        {"u grave through ICS 6", t0i6.get(), u"ù"_s, "60"},
        {"e acute through ICS 6", t0i6.get(), u"é"_s, "5D"},
        {"bracket replaced by ICS 6", t0i6.get(), u"["_s, "3F"},
        {"no map, e acute", nullptr, u"é"_s, "3F"},
        {"no map, ASCII", nullptr, u"Ab1"_s, "416231"},
        {"line feed", t19.get(), u"a\nb"_s, "610A62"},
        {"ESC, CR, tab, NUL and DEL as spaces", t19.get(), QString::fromUtf16(u"\x1B" "d\x0D\x09\x7F") + QChar(0) + u"x"_s,
         "206420202020" "78"},
        {"a drawer pulse in a name", t19.get(), QString(pulse, 5) + u"Bo"_s, "2020202020426F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TESCPOS_Bytes_Builder b;
        b.AddText(c.Map, c.Text);
        EXPECT_EQ(b.ToBytes().toHex().toUpper(), H(c.Hex).toHex().toUpper());
        // A successful decode alone would not prove that the pulse was neutralised, since 10 14 01
        // 00 01 is itself a well-formed DLE DC4 command. The exact bytes compared above prove it;
        // this check adds that no stray control byte is left.
        EXPECT_TRUE(escpos_test::Decode(b.ToBytes()).Ok);
    }
}

TEST(EscPosText, FixedWidthFields) {
    using S = TESCPOS_StringUtils;
    // Three columns are spare here; the odd one goes to the right, giving one space before and two
    // after.
    EXPECT_EQ(S::Field_CenterAligh_NoWrap(u"ab"_s, 5), u" ab  "_s);
    // Text that is too long loses its end even when it is right aligned, so "abcdef" in four
    // columns keeps "abcd" and not "cdef".
    EXPECT_EQ(S::Field_RightAligh_NoWrap(u"abcdef"_s, 4), u"abcd"_s);
    EXPECT_EQ(S::Field_RightAligh_NoWrap(u"ab"_s, 4), u"  ab"_s);
    EXPECT_EQ(S::Field_LeftAligh_NoWrap(u"abcdef"_s, 4), u"abcd"_s);
    // Width 0 gives an empty field for left alignment, while the centring call with 0 and the
    // right-aligning call with -1 further down throw.
    EXPECT_EQ(S::Field_LeftAligh_NoWrap(u"ab"_s, 0), QString());
    // The pattern is repeated and cut at the exact length, so an odd length ends in the middle of
    // the pair. An empty pattern falls back to spaces.
    EXPECT_EQ(S::CreateString(u"-="_s, 5), u"-=-=-"_s);
    EXPECT_EQ(S::CreateString(QString(), 3), u"   "_s);
    EXPECT_EQ(S::CreateString(u"*"_s, 3), u"***"_s);
    EXPECT_EQ(S::AlignHorizontallyInField_NoWrap(u"x"_s, TTextHAlign::tha_NotSet, 3), u"x  "_s);
    EXPECT_THROW(S::Field_CenterAligh_NoWrap(u"x"_s, 0), Exception);
    EXPECT_THROW(S::Field_RightAligh_NoWrap(u"x"_s, -1), Exception);
    EXPECT_EQ(TTextHAlign_Helper::ToFMXTextAlign(TTextHAlign::tha_Right), Qt::Alignment(Qt::AlignTrailing));
}

// ---- replies

TEST(EscPosStatus, RealTimeStatusBytes) {
    // A real-time status byte needs bits 1 and 4 set and bits 0 and 7 clear. 0x12 is the bare
    // pattern and 0x16 adds a data bit. 0x13 has bit 0 set, 0x02 lacks bit 4 and 0x92 has bit 7
    // set.
    for (uint8_t v : {0x12, 0x16}) EXPECT_TRUE(TDLEEOTResponseParser::IsDLEEOTResponseByte(v)) << int(v);
    for (uint8_t v : {0x13, 0x02, 0x92}) EXPECT_FALSE(TDLEEOTResponseParser::IsDLEEOTResponseByte(v)) << int(v);
    EXPECT_EQ(TDLEEOTResponseParser::ParsePrinterStatus(0x13), nullptr);

    // 0x1A is the fixed pattern 0x12 plus bit 3, which means offline. Bit 2 is clear, which reads
    // as drawer pin 3 LOW.
    const auto p = TDLEEOTResponseParser::ParsePrinterStatus(0x1A);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetOffline());
    EXPECT_TRUE(p->GetDrawerKickOutConnectorPin3IsLOW());
    EXPECT_EQ(p->GetDisplayText(), u"DLE PrinterStatus: IsOnline: No, DrawerPin3: LOW."_s);

    // 0x7E is 0x12 plus 0x0C for paper near end and 0x60 for paper absent, so both flags are
    // raised at once.
    const auto roll = TDLEEOTResponseParser::ParseRollPaperSensorStatus(0x7E);
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->PaperNearEnd());
    EXPECT_TRUE(roll->PaperNotPresent());
    QString reason, tips;
    // This overload judges the paper status alone. With both flags set it refuses to print and
    // gives the near-end text, not the one for absent paper.
    EXPECT_FALSE(TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(roll.get(), reason, tips));
    EXPECT_EQ(reason, u"Carta quasi terminata."_s);
    EXPECT_EQ(tips, u"Sostituire il rotolo carta nella stampante."_s);
}

TEST(EscPosStatus, CanPrintFromTheFourReplies) {
    using P = TDLEEOTResponseParser;
    // The four integers stand for the replies to the four status requests. They are int rather
    // than uint8_t so that -1 can mark a reply that did not arrive.
    struct Case {
        const char* Name;
        int Printer, Offline, Error, Paper;  // -1: no reply
        bool Can;
        const char* Reason;
    };
    // Each value is 0x12 plus its data bits. Paper 0x1E adds 0x0C, near end, which still allows
    // printing; 0x72 adds 0x60, absent, which does not. In the offline reply 0x04 is the open
    // cover, 0x20 the paper end and 0x40 an error. That error takes its text from the error reply,
    // where 0x1A adds 0x08 for the autocutter; without that reply the generic text is used.
    const Case cases[] = {
        {"all clear", 0x12, 0x12, 0x12, 0x12, true, ""},
        {"near end only", 0x12, 0x12, 0x12, 0x1E, true, ""},
        {"paper absent", 0x12, 0x12, 0x12, 0x72, false, "Carta assente."},
        {"offline", 0x1A, 0x12, 0x12, 0x12, false, "La stampante è spenta o non pronta."},
        {"no printer reply", -1, 0x12, 0x12, 0x12, false, "Nessuna informazione."},
        {"waiting", 0x32, 0x12, 0x12, 0x12, false, "La stampante non è pronta."},
        {"cover open", 0x12, 0x16, 0x12, 0x12, false, "Lo sportello carta della stampante è aperto."},
        {"paper end", 0x12, 0x32, 0x12, 0x12, false, "La carta nella stampante è terminata."},
        {"error with its cause", 0x12, 0x52, 0x1A, 0x12, false, "Errore Autocutter."},
        {"error without its cause", 0x12, 0x52, -1, 0x12, false, "Errore generico."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A missing reply is passed on as a null status. The table's bytes all carry the right
        // fixed bits, so a null is expected only from a -1.
        const auto p = c.Printer < 0 ? nullptr : P::ParsePrinterStatus(uint8_t(c.Printer));
        const auto o = c.Offline < 0 ? nullptr : P::ParseOfflineCauseStatus(uint8_t(c.Offline));
        const auto e = c.Error < 0 ? nullptr : P::ParseErrorCauseStatus(uint8_t(c.Error));
        const auto r = c.Paper < 0 ? nullptr : P::ParseRollPaperSensorStatus(uint8_t(c.Paper));
        QString reason, tips;
        EXPECT_EQ(TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(p.get(), o.get(), e.get(), r.get(), reason, tips), c.Can);
        EXPECT_EQ(reason, QString::fromUtf8(c.Reason));
    }
}

// Bytes 2 to 4 of the automatic status back are checked on their fixed bits 4 and 7, so the
// autocutter error and both paper flags come through.
TEST(EscPosStatus, AutomaticStatusBack) {
    struct Case {
        const char* Name;
        const char* Hex;
        bool Parsed;
        bool Offline, Cutter, NearEnd, PaperEnd;
    };
    // In 18 08 0F 00 the first byte is the fixed 0x10 plus 0x08 for offline, and the second byte's
    // 0x08 is the autocutter error. The third byte's 0x0F holds 0x03 for near end and 0x0C for
    // paper end. The refused rows each break one rule: a fixed bit of the first, second or fourth
    // byte, or the length of four.
    const Case cases[] = {
        {"all clear", "10000000", true, false, false, false, false},
        {"offline, cutter error, paper near end and end", "18080F00", true, true, true, true, true},
        {"first byte without bit 4", "00000000", false, false, false, false, false},
        {"first byte with bit 0", "11000000", false, false, false, false, false},
        {"second byte with bit 7", "10800000", false, false, false, false, false},
        {"fourth byte with bit 4", "10000010", false, false, false, false, false},
        {"too short", "100000", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto s = TESCPOS_GS_ASB::ParseASB(H(c.Hex));
        // ParseASB reports a refusal with a null pointer. A wrong result ends the whole test here,
        // which also keeps the field checks below from dereferencing null.
        ASSERT_EQ(s != nullptr, c.Parsed);
        if (!s) continue;
        EXPECT_EQ(s->Offline, c.Offline);
        EXPECT_EQ(s->AutocutterErrorOccured, c.Cutter);
        EXPECT_EQ(s->PaperNearEnd, c.NearEnd);
        EXPECT_EQ(s->PaperEnd, c.PaperEnd);
    }
    // 0x0C is 4 + 8, so the text has one line for each of the two set bits; zero has its own
    // wording.
    EXPECT_EQ(ASBStatus_ToDebugText(0x0C), u"ASB Status for 0000000C:\n  00000004 ASB_DRAWER_KICK, ASB_BATTERY_OFFLINE\n  00000008 ASB_OFF_LINE\n"_s);
    EXPECT_EQ(ASBStatus_ToDebugText(0), u"ASB Status for 00000000:\n  Empty\n"_s);
}

TEST(EscPosStatus, IdentificationReplies) {
    using R = TESCPOS_GS_I_ResultParser;
    QString text;
    // The size is given explicitly so that the closing NUL is part of the reply: 0x5F, six letters
    // and the NUL make 8.
    EXPECT_TRUE(R::Parse_PrinterName(QByteArray("\x5FTM-T20\x00", 8), text));
    EXPECT_EQ(text, u"TM-T20"_s);
    // The leading 0x5F is required, even when the name and the closing NUL are present.
    EXPECT_FALSE(R::Parse_PrinterName(QByteArray("TM-T20\x00", 7), text));
    // A reply without the closing NUL is still accepted, and the name runs to the end of the data.
    EXPECT_TRUE(R::Parse_PrinterName(QByteArray("\x5FTM"), text));
    EXPECT_EQ(text, u"TM"_s);
    TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse mode{};
    EXPECT_TRUE(R::Parse_ColumnEmulationMode(QByteArray("=#1\x00", 4), mode));
    EXPECT_EQ(mode, TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse::cempr_42ColumnMode);
    // A refused reply overwrites the output with cempr_Error, so the earlier 42-column result does
    // not survive in the variable.
    EXPECT_FALSE(R::Parse_ColumnEmulationMode(QByteArray("=#2"), mode));
    EXPECT_EQ(mode, TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse::cempr_Error);
    bool wide = false, cutter = false;
    EXPECT_TRUE(R::Parse_TypeId(H("03"), wide, cutter));
    EXPECT_TRUE(wide && cutter);
    EXPECT_FALSE(R::Parse_TypeId(H("07"), wide, cutter));

    TESCPOS_GI_I_Result result;
    EXPECT_EQ(result.ToString_Multiline(), QString());
    EXPECT_TRUE(result.ResultReceived(TESCPOS_GS_I_n::gs_i_PrinterModelId, H("20")));
    EXPECT_EQ(result.ToString_Multiline(), u"Printer model ID: 32\n"_s);
    // This reply lacks the leading 0x5F, so it is refused, yet it still leaves a line marked
    // "Errore." in the collected text.
    EXPECT_FALSE(result.ResultReceived(TESCPOS_GS_I_n::gs_i_Manufactured, QByteArray("EPSON")));
    EXPECT_TRUE(result.ResultReceived(TESCPOS_GS_I_n::gs_i_PrinterName, QByteArray("\x5FTM-T88V\x00", 9)));
    EXPECT_EQ(result.ToString_Multiline(),
              u"Printer model ID: 32\nManufacturer: Errore.\nPrinter name: \"TM-T88V\" (7 caratteri)\n"_s);
    EXPECT_EQ(TESCPOS_GS_I_ResponseDisplayTextHelper::Response_to_DebugString(QByteArray()),
              u"[Debug] Non è stata ricevuta la risposta."_s);
    // The dump has four rows: index, decimal, hex and character, with 0x20 spelled SPC so that it
    // remains visible.
    EXPECT_EQ(TESCPOS_GS_I_ResponseDisplayTextHelper::Response_to_DebugString(QByteArray("\x5F A", 3)),
              u"[Debug] Risposta ricevuta.\n3 bytes.\n  0   1   2\n 95  32  65\n 5F  20  41\n  _ SPC   A\n"_s);
    EXPECT_EQ(TePOS_Const_DisplayText_Helper::PulseTime_to_DisplayText(u"pulse_300"_s), u"300ms"_s);
    // A pulse name that is not recognised comes back unchanged, while an unknown drawer yields a
    // fixed message.
    EXPECT_EQ(TePOS_Const_DisplayText_Helper::PulseTime_to_DisplayText(u"pulse_700"_s), u"pulse_700"_s);
    EXPECT_EQ(TePOS_Const_DisplayText_Helper::PulseDrawer_to_DisplayText(u"drawer_3"_s), u"Cassetto non supportato"_s);
}

// ---- raster images

TEST(EscPosRaster, PixelsBecomeBitsAndTheImageCommandsCarryTheirSizes) {
    // Ten black dots need two bytes: FF for the first eight, then C0, whose top two bits are the
    // last two dots. The leftmost dot is the highest bit and the unused low bits stay 0.
    QImage small(10, 1, QImage::Format_ARGB32);
    small.fill(0xFF000000);
    int32_t wb = 0, h = 0;
    QByteArray data;
    ASSERT_TRUE(TESCPOS_Graphics_GS_8_L::Bitmap_to_BytesInRasterFormat(&small, wb, h, data));
    EXPECT_EQ(wb, 2);
    EXPECT_EQ(data, H("FFC0"));

    // The two colours differ only in green and lie on either side of the cut-off, so a change in
    // the weights or the threshold shows up here.
    EXPECT_FALSE(TFmxMonochromeBitmapHelper::IsBlack(0xFF000000 | (200u << 16) | (120u << 8)));  // luminance 130
    EXPECT_TRUE(TFmxMonochromeBitmapHelper::IsBlack(0xFF000000 | (200u << 16) | (100u << 8)));   // luminance 119
    // These pixels have RGB 0, which is black by colour alone. The expected 00 shows that alpha is
    // considered and that transparent dots are not printed.
    QImage transparent(8, 1, QImage::Format_ARGB32);
    transparent.fill(0);
    ASSERT_TRUE(TESCPOS_Graphics_GS_8_L::Bitmap_to_BytesInRasterFormat(&transparent, wb, h, data));
    EXPECT_EQ(data, H("00"));

    QImage img(384, 100, QImage::Format_ARGB32);
    img.fill(0xFFFFFFFF);
    for (int y = 0; y < 100; ++y) img.setPixel(y, y, 0xFF000000);
    TESCPOS_BytesBuilder b;
    QString err;
    ASSERT_TRUE(TESCPOS_Graphics_GS_8_L::PrintBitmap(&img, &b, err)) << err;
    const QByteArray out = b.ToBytes();
    // The real-time commands are switched off first, because a printer may otherwise act on such a
    // sequence when it occurs inside image data. The length CA 12 00 00 is 4810: ten parameter
    // bytes plus 48 bytes per row times 100 rows. 8001 and 6400 are 384 and 100, low byte first.
    const QByteArray head = H("1D28440B001401000200030007000800" "1D284C0400303132 32" "1D384C CA120000 3070300101 31 8001 6400");
    EXPECT_EQ(out.left(head.size()).toHex(), head.toHex());
    // The 7 is the closing GS ( L command that prints the stored raster.
    EXPECT_EQ(out.size(), head.size() + 4800 + 7);
    EXPECT_TRUE(out.endsWith(H("1D284C02003032")));
    const escpos_test::TDecoded d = escpos_test::Decode(out);
    ASSERT_TRUE(d.Ok) << d.Error;
    EXPECT_EQ(d.Joined(), u"GS ( D 1=0 2=0 3=0 7=0 8=0|GS ( L fn 0x31 50 50|GS 8 L raster 384x100 data 4800|GS ( L fn 0x32"_s);
}

TEST(EscPosRaster, RefusedImagesWriteNothing) {
    struct Case {
        const char* Name;
        QImage Image;
        const char* Error;
    };
    // The size fields of the raster command have two bytes, so 65535 is the largest value they can
    // hold. The one-bit format keeps these oversized images small in memory.
    const Case cases[] = {
        {"empty", QImage(), "ERR! ToRaster()"},
        {"wider than 65535 dots", QImage(65536, 1, QImage::Format_Mono), "ERR! Raster_Width"},
        {"taller than 65535 dots", QImage(1, 65536, QImage::Format_Mono), "ERR! Raster_Height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TESCPOS_BytesBuilder b;
        QString err;
        EXPECT_FALSE(TESCPOS_Graphics_GS_8_L::PrintBitmap(&c.Image, &b, err));
        EXPECT_EQ(err, QString::fromLatin1(c.Error));
        // The buffer stays empty, so the refusal comes before even the command that switches
        // real-time processing off.
        EXPECT_TRUE(b.ToBytes().isEmpty());
    }
    // 65528 is the largest multiple of eight below 65536, so a row of whole bytes still has a
    // width that two bytes can express.
    QImage widest(65528, 1, QImage::Format_Mono);  // 8191 bytes: 65528 dots fit
    // QImage leaves the pixels of a new image uninitialised, so they are set before being read.
    widest.fill(1);
    TESCPOS_BytesBuilder b;
    QString err;
    EXPECT_TRUE(TESCPOS_Graphics_GS_8_L::PrintBitmap(&widest, &b, err)) << err;
}

}  // namespace ESCPOS_Bytes_Test_detail
