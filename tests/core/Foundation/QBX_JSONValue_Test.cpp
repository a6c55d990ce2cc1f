/*
 * Fixes the behaviour of the TJSONValue family: what the parser accepts, how numbers and strings
 * are kept and converted, how objects and arrays are built, and the exact text that ToJSON writes.
 * Parsing takes either a QString or UTF-8 bytes, and ParseBoth runs the two and compares them.
 * Invalid text gives a null pointer, not an exception, while a failed As conversion of a number
 * throws EConvertError. Containers own their values through unique_ptr, so the raw pointers they
 * return are valid only while the container holds the value.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace QBX_JSONValue_Test_detail {

// Parses through both entry points and checks they agree.
std::unique_ptr<TJSONValue> ParseBoth(const QString& a_text) {
    // The results are compared by nullness first and by text only when both exist, so the helper
    // also works for refused input. The caller gets the tree parsed from the QString.
    std::unique_ptr<TJSONValue> fromText = TJSONValue::ParseJSONValue(a_text);
    std::unique_ptr<TJSONValue> fromBytes = TJSONValue::ParseJSONValue(a_text.toUtf8());
    EXPECT_EQ(fromText == nullptr, fromBytes == nullptr) << a_text.toStdString();
    if (fromText && fromBytes) {
        EXPECT_EQ(fromText->ToJSON(), fromBytes->ToJSON());
    }
    return fromText;
}


TEST(JSONValue, ParseKeepsMemberOrderAndDuplicatesAndWritesThemBackUnchanged) {
    // Covers what a parser could lose: members out of alphabetical order, "a" twice and the
    // trailing zero of -0.50. The positions are z 0, a 1, m 2, a 3 and o 4, so the second "a" can
    // be reached only by index.
    const QString text = uR"({"z":1,"a":"first","m":[true,false,null],"a":"second","o":{"k":-0.50}})"_s;
    std::unique_ptr<TJSONValue> jv = ParseBoth(text);
    ASSERT_TRUE(jv);
    const TJSONObject* jo = jv->AsObject();
    ASSERT_TRUE(jo);
    ASSERT_EQ(jo->Count(), 5);
    EXPECT_EQ(jo->Pairs(0).Name(), u"z"_s);
    EXPECT_EQ(jo->Pairs(1).Name(), u"a"_s);
    EXPECT_EQ(jo->Pairs(3).Name(), u"a"_s);
    EXPECT_EQ(jo->Pairs(3).JsonValue()->Value(), u"second"_s);
    EXPECT_EQ(jo->GetValue(u"a"_s)->Value(), u"first"_s);  // the first of a name
    EXPECT_EQ(jo->ToJSON(), text);
    // and once more through the text we wrote
    std::unique_ptr<TJSONValue> again = ParseBoth(jo->ToJSON());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJSON(), text);
}

TEST(JSONValue, GetValueIsExactAndCaseSensitive) {
    std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(uR"({"Name":1," name":2})"_s);
    ASSERT_TRUE(jv && jv->IsObject());
    const TJSONObject* jo = jv->AsObject();
    EXPECT_EQ(jo->GetValue(u"name"_s), nullptr);
    EXPECT_EQ(jo->GetValue(u"NAME"_s), nullptr);
    ASSERT_NE(jo->GetValue(u"Name"_s), nullptr);
    // The blank in front belongs to the name, so " name" is another member than "name", which does
    // not exist.
    EXPECT_EQ(jo->GetValue(u" name"_s)->Value(), u"2"_s);
    EXPECT_EQ(jo->IndexOf(u"missing"_s), -1);
}

TEST(JSONValue, KindQueriesAndTextValues) {
    // Member "s" holds the string "null" and "z" a real null. Value() returns the same text for
    // both, so only the kind queries can tell them apart.
    std::unique_ptr<TJSONValue> jv =
        TJSONValue::ParseJSONValue(uR"({"s":"null","n":12.50,"t":true,"f":false,"z":null,"o":{},"a":[]})"_s);
    ASSERT_TRUE(jv);
    const TJSONObject* jo = jv->AsObject();
    ASSERT_TRUE(jo);
    EXPECT_TRUE(jo->GetValue(u"s"_s)->IsString());
    EXPECT_TRUE(jo->GetValue(u"n"_s)->IsNumber());
    EXPECT_TRUE(jo->GetValue(u"t"_s)->IsTrue());
    EXPECT_TRUE(jo->GetValue(u"t"_s)->IsBoolean());
    EXPECT_TRUE(jo->GetValue(u"f"_s)->IsFalse());
    EXPECT_TRUE(jo->GetValue(u"z"_s)->IsNull());
    EXPECT_TRUE(jo->GetValue(u"o"_s)->IsObject());
    EXPECT_TRUE(jo->GetValue(u"a"_s)->IsArray());
    EXPECT_EQ(jo->GetValue(u"s"_s)->Value(), u"null"_s);
    EXPECT_EQ(jo->GetValue(u"n"_s)->Value(), u"12.50"_s);
    EXPECT_EQ(jo->GetValue(u"t"_s)->Value(), u"true"_s);
    EXPECT_EQ(jo->GetValue(u"f"_s)->Value(), u"false"_s);
    EXPECT_EQ(jo->GetValue(u"z"_s)->Value(), u"null"_s);
    // An object has no text of its own, so Value() is empty rather than its JSON.
    EXPECT_EQ(jo->GetValue(u"o"_s)->Value(), QString());
    EXPECT_EQ(jo->GetValue(u"a"_s)->ClassName(), u"TJSONArray"_s);
    // the wrong kind gives null, never a reinterpretation
    EXPECT_EQ(jo->GetValue(u"a"_s)->AsObject(), nullptr);
    EXPECT_EQ(jo->GetValue(u"s"_s)->AsNumber(), nullptr);
    EXPECT_EQ(jo->GetObject(u"a"_s), nullptr);
    EXPECT_NE(jo->GetArray(u"a"_s), nullptr);
    // GetArray gives null for a missing member as well as for one of another kind.
    EXPECT_EQ(jo->GetArray(u"missing"_s), nullptr);
}

TEST(JSONValue, ScalarsAndWhiteSpaceAtTheRootAreValid) {
    for (const QString& text : {u"true"_s, u" null "_s, u"\t12\r\n"_s, u"\"x\""_s, u"[]"_s, u" {} "_s}) {
        EXPECT_TRUE(ParseBoth(text)) << text.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Numbers

TEST(JSONValue, NumberTextIsKeptExactlyAsParsed) {
    // The original spelling survives even where a numeric type would lose it: "12.0" keeps its
    // zero, "-0" its sign, "1.5E+10" its exponent, and the last entry has more digits than int64
    // or double can hold.
    const QString texts[] = {u"12"_s,
                             u"12.0"_s,
                             u"1234.5678"_s,
                             u"0.0001"_s,
                             u"-0"_s,
                             u"-0.0"_s,
                             u"9223372036854775807"_s,
                             u"-9223372036854775808"_s,
                             u"1e-3"_s,
                             u"1.5E+10"_s,
                             u"19.99"_s,
                             u"0.1"_s,
                             u"12.50"_s,
                             u"1E308"_s,
                             u"123456789012345678901234567890"_s};
    for (const QString& t : texts) {
        std::unique_ptr<TJSONValue> jv = ParseBoth(u"["_s + t + u"]"_s);
        ASSERT_TRUE(jv) << t.toStdString();
        const TJSONNumber* n = jv->AsArray()->Items(0)->AsNumber();
        ASSERT_TRUE(n) << t.toStdString();
        EXPECT_EQ(n->Text(), t);
        EXPECT_EQ(jv->ToJSON(), u"["_s + t + u"]"_s);
    }
}

// One number text with its expected result for each of three conversions. Where an Ok flag is
// false, the value next to it is only a filler and is not compared. currencyRaw is in
// ten-thousandths.
struct NumberCase {
    const char16_t* text;
    bool intOk;
    int64_t intValue;
    bool currencyOk;
    int64_t currencyRaw;
    bool doubleOk;
    double doubleValue;
};

class JSONNumberConversion : public testing::TestWithParam<NumberCase> {};

TEST_P(JSONNumberConversion, ConvertsExactlyFromItsText) {
    const NumberCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // FromText checks only the form of the number, so even "1e400", which converts to nothing,
    // gives an object here.
    std::unique_ptr<TJSONNumber> n = TJSONNumber::FromText(text);
    ASSERT_TRUE(n) << text.toStdString();
    int64_t i = -1;
    EXPECT_EQ(n->TryAsInt64(i), c.intOk) << text.toStdString();
    if (c.intOk) {
        EXPECT_EQ(i, c.intValue);
    }
    Currency cur;
    EXPECT_EQ(n->TryAsCurrency(cur), c.currencyOk) << text.toStdString();
    if (c.currencyOk) {
        EXPECT_EQ(cur.Raw(), c.currencyRaw) << text.toStdString();
    }
    double d = -1;
    EXPECT_EQ(n->TryAsDouble(d), c.doubleOk) << text.toStdString();
    if (c.doubleOk) {
        // This comparison treats -0.0 and 0.0 as equal, so it says nothing about the sign of zero.
        EXPECT_EQ(d, c.doubleValue) << text.toStdString();
    }
    // The throwing form must refuse exactly what the Try form refuses.
    if (!c.intOk) {
        EXPECT_THROW((void)n->AsInt64(), EConvertError);
    }
    if (!c.currencyOk) {
        EXPECT_THROW((void)n->AsCurrency(), EConvertError);
    }
    if (!c.doubleOk) {
        EXPECT_THROW((void)n->AsDouble(), EConvertError);
    }
}

// The numeric value decides, not the spelling: "12.0", "1e2" and "120e-1" are integers. Currency
// shifts by four decimals, so the largest int64 does not fit, while 922337203685477.5807 is
// exactly its upper limit. Ties go to the even neighbour: 0.00015 is 1.5 steps and gives 2,
// 0.00025 is 2.5 steps and also gives 2, and -2.00035 gives -20004. Too large and too small
// differ: "1e400" fails everywhere, but "1e-400" becomes zero as Currency and as double.
INSTANTIATE_TEST_SUITE_P(
    Cases, JSONNumberConversion,
    testing::Values(
        NumberCase{u"12", true, 12, true, 120000, true, 12.0}, NumberCase{u"12.0", true, 12, true, 120000, true, 12.0},
        NumberCase{u"12.5", false, 0, true, 125000, true, 12.5},
        NumberCase{u"1234.5678", false, 0, true, 12345678, true, 1234.5678},
        NumberCase{u"0.0001", false, 0, true, 1, true, 0.0001}, NumberCase{u"0.1", false, 0, true, 1000, true, 0.1},
        NumberCase{u"19.99", false, 0, true, 199900, true, 19.99},
        // beyond four decimals: half to even
        NumberCase{u"0.00005", false, 0, true, 0, true, 0.00005},
        NumberCase{u"0.00015", false, 0, true, 2, true, 0.00015},
        NumberCase{u"0.00025", false, 0, true, 2, true, 0.00025},
        NumberCase{u"-2.00035", false, 0, true, -20004, true, -2.00035},
        NumberCase{u"-0", true, 0, true, 0, true, -0.0},
        NumberCase{u"9223372036854775807", true, std::numeric_limits<int64_t>::max(), false, 0, true,
                   9223372036854775807.0},
        NumberCase{u"-9223372036854775808", true, std::numeric_limits<int64_t>::min(), false, 0, true,
                   -9223372036854775808.0},
        NumberCase{u"9223372036854775808", false, 0, false, 0, true, 9223372036854775808.0},
        NumberCase{u"922337203685477.5807", false, 0, true, std::numeric_limits<int64_t>::max(), true,
                   922337203685477.5807},
        NumberCase{u"1e2", true, 100, true, 1000000, true, 100.0},
        NumberCase{u"1.5E+1", true, 15, true, 150000, true, 15.0},
        NumberCase{u"120e-1", true, 12, true, 120000, true, 12.0}, NumberCase{u"1e-3", false, 0, true, 10, true, 0.001},
        NumberCase{u"1e400", false, 0, false, 0, false, 0}, NumberCase{u"1e-400", false, 0, true, 0, true, 0.0}));

TEST(JSONValue, NumberFromTextAcceptsOnlyJSONNumbers) {
    for (const QString& ok : {u"0"_s, u"-1"_s, u"1.5"_s, u"1e5"_s, u"1E-5"_s, u"-0.0e+0"_s}) {
        EXPECT_TRUE(TJSONNumber::FromText(ok)) << ok.toStdString();
    }
    // Blanks around the number are refused here, although ParseJSONValue accepts them around a
    // root value.
    for (const QString& bad : {QString(), u" 1"_s, u"1 "_s, u"01"_s, u"+1"_s, u"1."_s, u".5"_s, u"1e"_s, u"1e+"_s,
                               u"1,5"_s, u"NaN"_s, u"Infinity"_s, u"-"_s, u"0x10"_s}) {
        EXPECT_FALSE(TJSONNumber::FromText(bad)) << bad.toStdString();
    }
}

TEST(JSONValue, NumbersMadeFromValuesWriteTheirShortestExactText) {
    EXPECT_EQ(TJSONNumber(12).Text(), u"12"_s);
    // Written as a subtraction because 9223372036854775808 does not fit a signed literal before
    // the minus is applied.
    EXPECT_EQ(TJSONNumber(int64_t(-9223372036854775807LL - 1)).Text(), u"-9223372036854775808"_s);
    // The largest uint64 lies above the int64 range and must not turn negative on the way to text.
    EXPECT_EQ(TJSONNumber(uint64_t(18446744073709551615ULL)).Text(), u"18446744073709551615"_s);
    EXPECT_EQ(TJSONNumber(Currency(12)).Text(), u"12"_s);
    EXPECT_EQ(TJSONNumber(Currency::FromRaw(-1)).Text(), u"-0.0001"_s);
    // The text has just enough digits to give the same double back, so 0.1 stays "0.1". Moderate
    // sizes are written out, as with 0.00001 and 1e16, while 1e-7 and 1e17 use an exponent. The
    // exponent has a capital E, and a plus sign when it is positive.
    struct {
        double value;
        const char16_t* text;
    } const cases[] = {{12.0, u"12"},
                       {12.5, u"12.5"},
                       {0.1, u"0.1"},
                       {0.0001, u"0.0001"},
                       {0.00001, u"0.00001"},
                       {1e-7, u"1E-7"},
                       {1e16, u"10000000000000000"},
                       {1e17, u"1E+17"},
                       {1e20, u"1E+20"},
                       {1.0 / 3.0, u"0.3333333333333333"},
                       {123456789012345680.0, u"1.2345678901234568E+17"},
                       {-0.0, u"-0"},
                       {-1234.5678, u"-1234.5678"},
                       {5e-324, u"5E-324"},
                       {1.7976931348623157e308, u"1.7976931348623157E+308"}};
    for (const auto& c : cases) {
        const TJSONNumber n(c.value);
        EXPECT_EQ(n.Text(), QString::fromUtf16(c.text));
        double back = 0;
        ASSERT_TRUE(n.TryAsDouble(back)) << n.Text().toStdString();
        EXPECT_EQ(back, c.value);
        // -0.0 equals 0.0 in a comparison, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
        EXPECT_TRUE(TJSONValue::ParseJSONValue(n.ToJSON())) << n.Text().toStdString();
    }
    // JSON has no way to write NaN or infinity, so the constructor throws instead of making a
    // number that could not be parsed again.
    EXPECT_THROW((void)TJSONNumber(std::nan("")), EConvertError);
    EXPECT_THROW((void)TJSONNumber(std::numeric_limits<double>::infinity()), EConvertError);
}

// ---------------------------------------------------------------------------------------------
// Strings

TEST(JSONValue, StringsAreWrittenAsPureASCIIWithEveryOtherCharacterEscaped) {
    struct {
        QString value;
        QString json;
    } const cases[] = {
        {u"plain"_s, uR"("plain")"_s},
        {u"a\"b"_s, uR"("a\"b")"_s},
        {u"back\\slash"_s, uR"("back\\slash")"_s},
        {u"slash/"_s, uR"("slash/")"_s},
        {u"line\nfeed\ttab\rcr"_s, uR"("line\u000Afeed\u0009tab\u000Dcr")"_s},
        {QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F), uR"("\u0001\u001F)"_s + QChar(0x7F) + u"\""_s},
        {u"é"_s, uR"("\u00E9")"_s},
        {u"€"_s, uR"("\u20AC")"_s},
        {u"😀"_s, uR"("\uD83D\uDE00")"_s},
        {u"Caffè € 😀!"_s, uR"("Caff\u00E8 \u20AC \uD83D\uDE00!")"_s},
        {QString(), uR"("")"_s},
    };
    for (const auto& c : cases) {
        const QString json = TJSONString(c.value).ToJSON();
        EXPECT_EQ(json, c.json);
        for (QChar ch : json) EXPECT_LT(ch.unicode(), 0x80);
        // Reading the text back must restore the original value, which shows that the escaping
        // loses nothing for well-formed strings.
        std::unique_ptr<TJSONValue> back = ParseBoth(json);
        ASSERT_TRUE(back) << json.toStdString();
        EXPECT_EQ(back->Value(), c.value);
    }
}

TEST(JSONValue, AnUnpairedSurrogateIsWrittenAsTheReplacementCharacterSoTheTextStaysReadable) {
    // The "b" keeps the two halves apart, so neither can form a pair and each is replaced on its
    // own.
    const QString broken = u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00);
    const QString json = TJSONString(broken).ToJSON();
    EXPECT_EQ(json, uR"("a\uFFFDb\uFFFD")"_s);
    std::unique_ptr<TJSONValue> back = TJSONValue::ParseJSONValue(json);
    ASSERT_TRUE(back);
    // The replacement is permanent: the text parses, but the original broken string does not come
    // back.
    EXPECT_EQ(back->Value(), u"a\uFFFDb\uFFFD"_s);
}

TEST(JSONValue, ParsingDecodesEveryEscapeForm) {
    // The reader takes more than the writer produces: the short escapes, the escaped slash, hex
    // digits in either case, and characters beyond ASCII that are not escaped at all.
    std::unique_ptr<TJSONValue> jv =
        ParseBoth(uR"(["\"\\\/\b\f\n\r\t", "\u00e9\u00E9", "\ud83d\ude00", "raw é € 😀"])"_s);
    ASSERT_TRUE(jv);
    const TJSONArray* ja = jv->AsArray();
    ASSERT_EQ(ja->Count(), 4);
    EXPECT_EQ(ja->Items(0)->Value(), u"\"\\/\b\f\n\r\t"_s);
    EXPECT_EQ(ja->Items(1)->Value(), u"éé"_s);
    EXPECT_EQ(ja->Items(2)->Value(), u"😀"_s);
    EXPECT_EQ(ja->Items(3)->Value(), u"raw é € 😀"_s);
}

TEST(JSONValue, MemberNamesAreEscapedAndReadBackLikeStrings) {
    TJSONObject jo;
    // The name holds both a quote and an accented letter, so it needs the two kinds of escape. The
    // lookup afterwards uses the plain name, not the escaped one.
    jo.AddPair(u"città \"x\""_s, u"v"_s);
    EXPECT_EQ(jo.ToJSON(), uR"({"citt\u00E0 \"x\"":"v"})"_s);
    std::unique_ptr<TJSONValue> back = ParseBoth(jo.ToJSON());
    ASSERT_TRUE(back && back->IsObject());
    EXPECT_NE(back->AsObject()->GetValue(u"città \"x\""_s), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Invalid texts

TEST(JSONValue, InvalidTextsGiveNull) {
    const QString texts[] = {
        QString(),
        u"   "_s,
        u"{"_s,
        uR"({"a":1)"_s,
        uR"({"a":1,})"_s,
        u"[1,2,]"_s,
        u"[1 2]"_s,
        u"{} x"_s,
        u"{}{}"_s,
        u"[] ,"_s,
        uR"({"a" 1})"_s,
        u"{a:1}"_s,
        u"{'a':1}"_s,
        uR"("\x")"_s,
        uR"("\u12")"_s,
        uR"("\uD800")"_s,
        uR"("\uDC00")"_s,
        uR"("\uD800\u0041")"_s,
        uR"("\uDE00\uD83D")"_s,
        uR"("abc)"_s,
        u"\"tab\there\""_s,
        u"\"line\nfeed\""_s,
        u"nul"_s,
        u"True"_s,
        u"NULL"_s,
        u"01"_s,
        u"1."_s,
        u".5"_s,
        u"+1"_s,
        u"-"_s,
        u"NaN"_s,
        u"Infinity"_s,
        u"[-Infinity]"_s,
        u"[1E400]"_s,  // beyond the double range: refused by the parser
        u"/* comment */ {}"_s,
        u"{} // comment"_s,
        u"[1]\u00A0"_s,
        u"{}"_s + QChar(0) + u"x"_s,
        QChar(0) + u"{}"_s,
        u"\uFEFF\uFEFF{}"_s,
    };
    // Each text goes through both entry points, since they must refuse the same input.
    for (const QString& t : texts) {
        EXPECT_FALSE(TJSONValue::ParseJSONValue(t)) << "text: " << t.toStdString();
        EXPECT_FALSE(TJSONValue::ParseJSONValue(t.toUtf8())) << "bytes: " << t.toStdString();
    }
}

TEST(JSONValue, InvalidUTF8AndUnpairedSurrogatesGiveNull) {
    // Malformed UTF-8 makes the whole text invalid; no byte is replaced or skipped. This holds for
    // member names as well as values, and for a byte order mark cut off after two bytes.
    const QByteArray bytes[] = {
        QByteArray("\"\xC3\x28\""),          // bad continuation
        QByteArray("\"\xC0\x80\""),          // overlong zero
        QByteArray("\"\xC1\xBF\""),          // overlong
        QByteArray("\"\xED\xA0\x80\""),      // an encoded surrogate
        QByteArray("\"\xE2\x82\""),          // truncated sequence
        QByteArray("\"\xF4\x90\x80\x80\""),  // beyond U+10FFFF
        QByteArray("\"\xFF\""),
        QByteArray("{\"\xE9\":1}"),  // Latin-1 in a name
        QByteArray("\xEF\xBB"),
    };
    for (const QByteArray& b : bytes) EXPECT_FALSE(TJSONValue::ParseJSONValue(b)) << b.toHex().toStdString();

    // These go only through the QString entry point, because toUtf8 would not carry an unpaired
    // surrogate over unchanged. The cases place one in a string, in a member name and outside any
    // string. In the last one both halves are present but in the wrong order.
    const QString texts[] = {
        u"\""_s + QChar(0xD800) + u"\""_s,
        u"\""_s + QChar(0xDC00) + u"x\""_s,
        u"{\""_s + QChar(0xD83D) + u"\":1}"_s,
        u"[\"a\","_s + QChar(0xDE00) + QChar(0xD83D) + u"]"_s,
    };
    for (const QString& t : texts) EXPECT_FALSE(TJSONValue::ParseJSONValue(t)) << t.size();
}

TEST(JSONValue, VeryDeepNestingGivesNullWithoutExhaustingTheStack) {
    // Far beyond the nesting limit, so the parser has to give up by counting levels and not by
    // running out of stack. openArrays is never closed, while the other two are well formed and
    // fail only because of their depth.
    const int depth = 100000;
    const QString openArrays = QString(depth, QLatin1Char('['));
    const QString closedArrays = openArrays + QString(depth, QLatin1Char(']'));
    QString objects;
    for (int i = 0; i < depth; ++i) objects += uR"({"a":)"_s;
    objects += u"1"_s + QString(depth, QLatin1Char('}'));
    for (const QString& t : {openArrays, closedArrays, objects}) {
        EXPECT_FALSE(TJSONValue::ParseJSONValue(t));
        EXPECT_FALSE(TJSONValue::ParseJSONValue(t.toUtf8()));
    }
}

TEST(JSONValue, NestingUpToTheLimitParses) {
    // The outermost array counts as the first level: exactly kMaxNestingDepth brackets parse, and
    // one more pair around them gives null.
    const int depth = TJSONValue::kMaxNestingDepth;
    const QString ok = QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
    std::unique_ptr<TJSONValue> jv = ParseBoth(ok);
    ASSERT_TRUE(jv);
    // Writing has to cope with the same depth as parsing.
    EXPECT_EQ(jv->ToJSON(), ok);
    const QString tooDeep = u"["_s + ok + u"]"_s;
    EXPECT_FALSE(TJSONValue::ParseJSONValue(tooDeep));
}

TEST(JSONValue, ALeadingByteOrderMarkIsSkipped) {
    std::unique_ptr<TJSONValue> fromText = TJSONValue::ParseJSONValue(u"\uFEFF{\"a\":1}"_s);
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->ToJSON(), uR"({"a":1})"_s);
    // The first three bytes are the mark in UTF-8. It is dropped and does not appear in the parsed
    // value.
    std::unique_ptr<TJSONValue> fromBytes = TJSONValue::ParseJSONValue(QByteArray("\xEF\xBB\xBF[\"\xC3\xA9\"]"));
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->AsArray()->Items(0)->Value(), u"é"_s);
    // a mark anywhere else is not white space
    EXPECT_FALSE(TJSONValue::ParseJSONValue(u"{}\uFEFF"_s));
    EXPECT_FALSE(TJSONValue::ParseJSONValue(QByteArray(" \xEF\xBB\xBF{}")));
}

// ---------------------------------------------------------------------------------------------
// Building

TEST(JSONValue, AddPairOverloadsMakeTheExpectedKinds) {
    TJSONObject jo;
    // Each call returns the object, so the calls can be chained. The result shows that a bool is
    // not taken for a number, that an empty unique_ptr becomes null instead of being stored as
    // such, and that a second "s" is added at the end without replacing the first.
    jo.AddPair(u"s"_s, u"text"_s)
        .AddPair(u"t"_s, true)
        .AddPair(u"f"_s, false)
        .AddPair(u"i"_s, 3)
        .AddPair(u"u"_s, 7u)
        .AddPair(u"big"_s, int64_t(9007199254740993LL))
        .AddPair(u"d"_s, 0.5)
        .AddPair(u"c"_s, Currency::FromRaw(199900))
        .AddPair(u"o"_s, std::make_unique<TJSONObject>())
        .AddPair(u"n"_s, std::unique_ptr<TJSONValue>())
        .AddPair(u"s"_s, u"again"_s);
    EXPECT_EQ(
        jo.ToJSON(),
        uR"({"s":"text","t":true,"f":false,"i":3,"u":7,"big":9007199254740993,"d":0.5,"c":19.99,"o":{},"n":null,"s":"again"})"_s);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the exact result proves that
    // the integer was not converted to one on the way.
    EXPECT_EQ(jo.GetValue(u"big"_s)->AsNumber()->AsInt64(), 9007199254740993LL);
}

TEST(JSONValue, RemovePairTakesOutTheFirstOfANameOnly) {
    TJSONObject jo;
    auto child = std::make_unique<TJSONArray>();
    // The address is noted before the move empties child. It stays usable because the array then
    // belongs to jo and, after the removal, to removed.
    TJSONArray* childPtr = child.get();
    jo.AddPair(u"a"_s, std::move(child)).AddPair(u"b"_s, 2).AddPair(u"a"_s, 3);
    // Ownership passes to the caller, and the later members move up: b is now at 0 and the second
    // "a" at 1.
    std::unique_ptr<TJSONValue> removed = jo.RemovePair(u"a"_s);
    EXPECT_EQ(removed.get(), childPtr);  // the very value, not a copy
    EXPECT_EQ(jo.ToJSON(), uR"({"b":2,"a":3})"_s);
    EXPECT_EQ(jo.RemovePair(u"zzz"_s), nullptr);
    // An index out of range gives null and leaves the object as it was, like an unknown name.
    EXPECT_EQ(jo.RemovePairAt(5), nullptr);
    // The removed value lives in a temporary until the end of the statement, long enough to read
    // its text.
    EXPECT_EQ(jo.RemovePairAt(0)->Value(), u"2"_s);
    EXPECT_EQ(jo.Count(), 1);
    jo.Clear();
    EXPECT_EQ(jo.ToJSON(), u"{}"_s);
}

TEST(JSONValue, ArraysAddIterateAndRemove) {
    TJSONArray ja;
    // Add can be chained like AddPair and follows the same rules: an empty pointer becomes null,
    // and Currency(3) is written as 3 without decimals.
    ja.Add(u"x"_s).Add(1).Add(true).Add(2.5).Add(Currency(3)).Add(std::unique_ptr<TJSONValue>());
    EXPECT_EQ(ja.ToJSON(), uR"(["x",1,true,2.5,3,null])"_s);
    QStringList seen;
    // as_const selects the const iteration, which gives plain pointers to values that the array
    // still owns.
    for (const TJSONValue* v : std::as_const(ja)) seen << v->Value();
    EXPECT_EQ(seen, (QStringList{u"x"_s, u"1"_s, u"true"_s, u"2.5"_s, u"3"_s, u"null"_s}));
    EXPECT_EQ(ja.Remove(0)->Value(), u"x"_s);
    EXPECT_EQ(ja.Remove(99), nullptr);
    // Six elements less the one removed; the attempt at index 99 took nothing.
    EXPECT_EQ(ja.Count(), 5);
}

TEST(JSONValue, CloneIsDeepAndIndependent) {
    std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(uR"({"a":[1,{"b":"c"}],"a":2})"_s);
    ASSERT_TRUE(jv);
    std::unique_ptr<TJSONValue> copy = jv->Clone();
    EXPECT_EQ(copy->ToJSON(), jv->ToJSON());
    // Changes an object two levels below the root, where a shallow copy would still share it with
    // the original. GetArray finds the first "a", the array, although the second one is a number.
    copy->AsObject()->GetArray(u"a"_s)->Items(1)->AsObject()->AddPair(u"new"_s, 1);
    EXPECT_EQ(jv->ToJSON(), uR"({"a":[1,{"b":"c"}],"a":2})"_s);
    EXPECT_EQ(copy->ToJSON(), uR"({"a":[1,{"b":"c","new":1}],"a":2})"_s);
}

TEST(JSONValue, ParseJSONObjectKeepsOnlyObjects) {
    EXPECT_TRUE(TJSONObject::ParseJSONObject(uR"({"a":1})"_s));
    EXPECT_TRUE(TJSONObject::ParseJSONObject(QByteArray("\xEF\xBB\xBF{}")));
    // "[1]" and "null" are valid JSON but not objects, and they give the same null as the broken
    // text below, so the caller cannot tell the two cases apart.
    EXPECT_FALSE(TJSONObject::ParseJSONObject(u"[1]"_s));
    EXPECT_FALSE(TJSONObject::ParseJSONObject(u"null"_s));
    EXPECT_FALSE(TJSONObject::ParseJSONObject(QByteArray("{")));
}

TEST(JSONValue, ToJSONBytesIsTheSameASCIIText) {
    TJSONObject jo;
    // The letter is escaped in the text already, so the bytes are plain ASCII and hold no UTF-8
    // sequence.
    jo.AddPair(u"k"_s, u"è"_s);
    EXPECT_EQ(jo.ToJSONBytes(), QByteArray(R"({"k":"\u00E8"})"));
}

}  // namespace QBX_JSONValue_Test_detail
