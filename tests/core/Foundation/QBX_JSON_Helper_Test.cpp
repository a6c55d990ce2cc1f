/*
 * These tests pin down how JSON members are written to an object and read back from one, how texts
 * and files become model lists, and what a failure leaves behind. Small stand-alone subclasses
 * give the writer, reader, model and list bases something concrete to run on, and the reader's
 * hook records its arguments so that a test can see what reached it. Many writer cases go round in
 * full: a value is added to a TJSONObject, turned to text, parsed again and read by the matching
 * static reader. File cases work inside a QTemporaryDir and compare raw bytes, because byte order
 * marks and escapes would be lost in a decoded comparison. Failures come in three forms that the
 * tests keep apart: a neutral value, an EConvertError, or a message stored in the reader or writer
 * object.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "../../support/ReadOnlyFolder.h"

using namespace Qt::StringLiterals;

namespace QBX_JSON_Helper_Test_detail {

// Adds nothing to the base, so what the tests see is base behaviour. Its name matters all the
// same: it appears in the ClassName() result and in the prefix of stored error messages, so
// renaming it breaks those expectations.
class TTestWriter : public TQBX_JsonWriterBase {};

// The smallest model that can stand in a list: an id fixed at construction, which the tests use to
// tell which models were kept and in what order.
class TTestModel : public TModel_Base {
public:
    explicit TTestModel(QString a_id) : FId(std::move(a_id)) {}
    // Gives no copy, so a list operation that needs one cannot be tested with this model as it
    // stands.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base*, const TModel_Base*) const override {
        return nullptr;
    }
    QString GetModelId() const override { return FId; }

private:
    QString FId;
};

// A model made by the list itself has an empty id; the tests that need a known id build the model
// themselves and hand it to Add().
class TTestList : public TModelList_Base {
public:
    std::unique_ptr<TModel_Base> CreateModel() const override { return std::make_unique<TTestModel>(QString()); }
};

// A reader whose hook records what it was given and reads "ids" into a TTestList.
class TTestReader : public TQBX_Json_ReaderBase {
public:
    std::unique_ptr<TObject> JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) override {
        // The arguments are recorded before the possible throw, so a test can still see that the
        // hook ran, and with what, after the caller has swallowed the exception.
        ++FHookCalls;
        FHookGotNull = a_jv == nullptr;
        FUserData = a_userData;
        if (FThrowInHook) throw Exception(u"hook failed"_s);
        // A null value is how the hook learns that the text was not valid JSON, so it must be
        // tested before AsObject() is used.
        if (!a_jv || !a_jv->IsObject()) return nullptr;
        auto list = std::make_unique<TTestList>();
        // The flag true keeps duplicates, so the list gets one model for each text that
        // ReadStringList returns. Add() takes over the model through the unique_ptr, and its
        // result is dropped on purpose.
        for (const QString& id : ReadStringList(a_jv->AsObject(), u"ids"_s, true))
            (void)list->Add(std::make_unique<TTestModel>(id));
        return list;
    }
    // The count grows over the reader's whole life, while FHookGotNull and FUserData hold just the
    // latest call. A test that uses one reader for several texts must check them between the
    // calls.
    int FHookCalls = 0;
    bool FHookGotNull = false;
    TObject* FUserData = nullptr;
    bool FThrowInHook = false;
};

std::unique_ptr<TJSONObject> ParseObject(const QString& a_text) { return TJSONObject::ParseJSONObject(a_text); }

// The marker text for a file that cannot be opened keeps a missing file from passing as an empty
// one: both would otherwise give an empty byte array.
QByteArray FileBytes(const QString& a_path) {
    QFile f(a_path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return f.readAll();
}

// Returns void because the fatal gtest assertions need it. A failed one leaves this helper and
// marks the test as failed, but the calling test goes on with its next statement.
void PutFile(const QString& a_path, const QByteArray& a_bytes) {
    QFile f(a_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(a_bytes), a_bytes.size());
}

// Fills a_bytes with the byte order mark followed by the UTF-16 code units, and returns the text
// unchanged. For "é" (U+00E9) little endian gives FF FE E9 00 and big endian FE FF 00 E9. A
// character beyond U+FFFF is already two QChars, so 😀 becomes D83D then DE00 with no special
// handling. Earlier content of a_bytes is replaced.
QString Utf16WithBom(const QString& a_text, bool a_littleEndian, QByteArray& a_bytes) {
    a_bytes = a_littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : a_text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        if (a_littleEndian) {
            // The bytes are appended one char at a time, so the zero high byte of an ASCII
            // character is kept; appending a C string would stop at it.
            a_bytes += lo;
            a_bytes += hi;
        } else {
            a_bytes += hi;
            a_bytes += lo;
        }
    }
    return a_text;
}


// ---------------------------------------------------------------------------------------------
// Writer: saving options

TEST(JsonWriterBase, AFreshWriterWritesEmptyStringZeroIntegerAndZeroDateTime) {
    // A new writer has its options on, which means that empty and zero values are written. The
    // zero date becomes an empty string, the same answer DateTimeToText(0) gives, and not a date
    // in 1899.
    TTestWriter w;
    TJSONObject jo;
    w.AddString(&jo, u"s"_s, QString());
    w.AddInteger(&jo, u"i"_s, 0);
    w.AddDateTime(&jo, u"d"_s, 0);
    EXPECT_EQ(jo.ToJSON(), uR"({"s":"","i":0,"d":""})"_s);
}

TEST(JsonWriterBase, WithTheSavingOptionsOnEmptyStringZeroIntegerAndZeroDateTimeAreLeftOut) {
    TTestWriter w;
    // Turns the four "write even if empty" flags off together; the getters below confirm it before
    // their effect on the output is tested.
    w.ImpostaTutteLeOpzioniDiRisparmio();
    EXPECT_FALSE(w.ScriviStringaAncheSeVuota());
    EXPECT_FALSE(w.ScriviBoolAncheSeFalse());
    EXPECT_FALSE(w.ScriviIntegerAncheSeZero());
    EXPECT_FALSE(w.ScriviDateTimeAncheSeZero());
    TJSONObject jo;
    // Both spellings of the string and integer calls obey the options, so neither can be used to
    // force an empty value in.
    w.AddString(&jo, u"s"_s, QString());
    w.AddStringValue(&jo, u"s2"_s, QString());
    w.AddInteger(&jo, u"i"_s, 0);
    w.AddIntegerValue(&jo, u"i2"_s, 0);
    w.AddDateTime(&jo, u"d"_s, 0);
    EXPECT_EQ(jo.Count(), 0);
    // what is not empty is still written; a text of blanks is not empty; AddInt64 never leaves out
    w.AddString(&jo, u"blank"_s, u"  "_s);
    w.AddInteger(&jo, u"i"_s, -1);
    w.AddInt64(&jo, u"z"_s, 0);
    EXPECT_EQ(jo.ToJSON(), uR"({"blank":"  ","i":-1,"z":0})"_s);
}

TEST(JsonWriterBase, SavedOptionsAreRestoredAfterANestedObject) {
    TTestWriter w;
    w.ImpostaTutteLeOpzioniDiRisparmio();
    // The save must come before the setters: it captures the state with everything off, which is
    // what the restore has to bring back once the nested object is finished.
    w.SalvaOpzioniDiRisparmio();
    w.SetScriviStringaAncheSeVuota(true);
    w.SetScriviIntegerAncheSeZero(true);
    TJSONObject nested;
    w.AddString(&nested, u"s"_s, QString());
    w.AddInteger(&nested, u"i"_s, 0);
    EXPECT_EQ(nested.Count(), 2);
    w.RipristinaOpzioniDiRisparmio();
    EXPECT_FALSE(w.ScriviStringaAncheSeVuota());
    EXPECT_FALSE(w.ScriviIntegerAncheSeZero());
    // one saved copy, no stack: a second save overwrites the first
    w.SetScriviDateTimeAncheSeZero(true);
    // This save happens with the date flag on, while the earlier one was taken with it off. The
    // true found after the restore can therefore come only from the second copy.
    w.SalvaOpzioniDiRisparmio();
    w.ImpostaTutteLeOpzioniDiRisparmio();
    w.RipristinaOpzioniDiRisparmio();
    EXPECT_TRUE(w.ScriviDateTimeAncheSeZero());
}

TEST(JsonWriterBase, AddBooleanWritesOneForTrueAndNothingForFalse) {
    // With every option on, false is still left out, so the boolean option does not bring it back.
    // A reader has to take a missing member as false.
    TTestWriter w;  // fresh: every option on
    TJSONObject jo;
    w.AddBoolean(&jo, u"no"_s, false);
    w.AddBoolean(&jo, u"yes"_s, true);
    // True is written as the number 1, not as the literal true. JSONObject_GetBoolean accepts both
    // forms.
    EXPECT_EQ(jo.ToJSON(), uR"({"yes":1})"_s);
    EXPECT_TRUE(jo.GetValue(u"yes"_s)->IsNumber());
}

TEST(JsonWriterBase, AddStringIfNotEmptyIgnoresTheOptions) {
    // On this fresh writer AddString would write an empty member; AddStringIfNotEmpty leaves it
    // out even so.
    TTestWriter w;
    TJSONObject jo;
    w.AddStringIfNotEmpty(&jo, u"a"_s, QString());
    w.AddStringIfNotEmpty(&jo, u"b"_s, u"x"_s);
    EXPECT_EQ(jo.ToJSON(), uR"({"b":"x"})"_s);
}

TEST(JsonWriterBase, MembersFollowTheOrderOfTheCallsAndDuplicatesAreKept) {
    TTestWriter w;
    TJSONObject jo;
    w.AddString(&jo, u"z"_s, u"1"_s);
    w.AddInteger(&jo, u"a"_s, 2);
    // A second "z" is appended, it does not replace the first. Since ReadString answers with the
    // first member of a name, a reader of this text would get "1" and never see "3".
    w.AddString(&jo, u"z"_s, u"3"_s);
    EXPECT_EQ(jo.ToJSON(), uR"({"z":"1","a":2,"z":"3"})"_s);
}

TEST(JsonWriterBase, WritersIgnoreANullObject) {
    // There is no object to inspect afterwards, so the test passes by reaching its end without an
    // exception or a crash.
    TTestWriter w;
    w.AddString(nullptr, u"a"_s, u"x"_s);
    w.AddInteger(nullptr, u"a"_s, 1);
    w.AddCurrency(nullptr, u"a"_s, Currency(1));
    w.AddBoolean(nullptr, u"a"_s, true);
    w.AddStringArray(nullptr, u"a"_s, {u"x"_s});
    SUCCEED();
}

// ---------------------------------------------------------------------------------------------
// Writer: number forms

TEST(JsonWriterBase, AddCurrencyAlwaysWritesADecimalPoint) {
    // A raw Currency counts ten-thousandths: 12345678 is 1234.5678 and 1 is 0.0001. Trailing zeros
    // are dropped down to one decimal, so 125000 gives 12.5 and 120000 gives 12.0. The last two
    // rows are the ends of int64; the lowest has no positive counterpart in that type, so a
    // formatter that simply negates it would overflow.
    struct {
        Currency value;
        const char16_t* text;
    } const cases[] = {
        {Currency(12), u"12.0"},
        {Currency(0), u"0.0"},
        {Currency::FromRaw(12345678), u"1234.5678"},
        {Currency::FromRaw(125000), u"12.5"},
        {Currency::FromRaw(199900), u"19.99"},
        {Currency::FromRaw(1), u"0.0001"},
        {Currency::FromRaw(-1), u"-0.0001"},
        {Currency(-7), u"-7.0"},
        {Currency::FromRaw(std::numeric_limits<int64_t>::max()), u"922337203685477.5807"},
        {Currency::FromRaw(std::numeric_limits<int64_t>::min()), u"-922337203685477.5808"},
    };
    TTestWriter w;
    w.ImpostaTutteLeOpzioniDiRisparmio();  // money is never left out
    for (const auto& c : cases) {
        // A fresh object for each row keeps the expected text to a single member, since a repeated
        // name would be kept beside the first.
        TJSONObject jo;
        w.AddCurrency(&jo, u"m"_s, c.value);
        EXPECT_EQ(jo.ToJSON(), uR"({"m":)"_s + QString::fromUtf16(c.text) + u"}"_s);
        EXPECT_TRUE(jo.GetValue(u"m"_s)->IsNumber());
        // and it reads back exactly
        std::unique_ptr<TJSONObject> back = ParseObject(jo.ToJSON());
        ASSERT_TRUE(back);
        // The comparison is on the exact fixed-point value. The two extreme rows have more digits
        // than a double can hold, so they would fail if either direction went through one.
        EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrency(back.get(), u"m"_s), c.value);
    }
}

TEST(JsonWriterBase, AddDoubleWritesTheShortestExactTextWithAPointWhateverTheLocale) {
    // The test proves something only while the default locale uses a decimal comma: with a point
    // there, a writer that followed the locale would pass too.
    ASSERT_EQ(QLocale().decimalPoint(), u","_s);  // the test main's Italian locale
    // Whole numbers get ".0", while exponent forms such as 1E+20 stay without a point. Small
    // values turn to an exponent somewhere between the last two magnitudes shown: -2.5e-5 is
    // written in full and 1e-7 is not. A third needs 16 digits to read back as the same double.
    struct {
        double value;
        const char16_t* text;
    } const cases[] = {
        {12.0, u"12.0"},         {12.5, u"12.5"},           {0.1, u"0.1"},
        {0.0, u"0.0"},           {-0.0, u"-0.0"},           {1e20, u"1E+20"},
        {1e-7, u"1E-7"},         {1234.5678, u"1234.5678"}, {1.0 / 3.0, u"0.3333333333333333"},
        {-2.5e-5, u"-0.000025"},
    };
    TTestWriter w;
    for (const auto& c : cases) {
        TJSONObject jo;
        w.AddDouble(&jo, u"d"_s, c.value);
        // Fatal, because the next line dereferences the member and would fail on a null pointer if
        // the writer had left it out.
        ASSERT_EQ(jo.Count(), 1);
        EXPECT_EQ(jo.GetValue(u"d"_s)->Value(), QString::fromUtf16(c.text));
        std::unique_ptr<TJSONObject> back = ParseObject(jo.ToJSON());
        ASSERT_TRUE(back);
        // For the row with -0.0 this says nothing about the sign, since -0.0 equals 0.0; the text
        // comparison above is what covers it.
        EXPECT_EQ(TQBX_Json_ReaderBase::ReadDouble(back.get(), u"d"_s), c.value);
    }
}

TEST(JsonWriterBase, AddDoubleLeavesOutValuesJSONCannotHold) {
    TTestWriter w;
    TJSONObject jo;
    // JSON has no number form for NaN or infinity. The member is dropped, and ReadDouble later
    // answers 0.0 for it, as for any missing name.
    w.AddDouble(&jo, u"nan"_s, std::nan(""));
    w.AddDouble(&jo, u"inf"_s, std::numeric_limits<double>::infinity());
    EXPECT_EQ(jo.Count(), 0);
}

TEST(JsonWriterBase, AddSingleWritesTheWidenedDouble) {
    TTestWriter w;
    TJSONObject jo;
    w.AddSingle(&jo, u"f"_s, 0.1f);
    w.AddSingle(&jo, u"g"_s, 2.0f);
    // 0.1f is not 0.1: widened to double it is 0.10000000149011612, and those are the digits
    // written. Narrowing them again gives exactly the same float, which is what the read below
    // checks. 2.0f is exact and stays short.
    EXPECT_EQ(jo.ToJSON(), uR"({"f":0.10000000149011612,"g":2.0})"_s);
    std::unique_ptr<TJSONObject> back = ParseObject(jo.ToJSON());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadSingle(back.get(), u"f"_s), 0.1f);
}

TEST(JsonWriterBase, AddIntegerAndInt64WriteDecimalNumbers) {
    TTestWriter w;
    TJSONObject jo;
    w.AddInteger(&jo, u"i"_s, std::numeric_limits<int32_t>::min());
    // The largest int64 is far above 2^53, so a trip through double would turn the final 807 into
    // 808, which no longer fits. Equality after reading shows that the digits are handled as an
    // integer.
    w.AddInt64(&jo, u"l"_s, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(jo.ToJSON(), uR"({"i":-2147483648,"l":9223372036854775807})"_s);
    std::unique_ptr<TJSONObject> back = ParseObject(jo.ToJSON());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(back.get(), u"l"_s), std::numeric_limits<int64_t>::max());
}

// ---------------------------------------------------------------------------------------------
// Writer: dates, unsigned, arrays

TEST(JsonWriterBase, AddDateTimeWritesISO8601WithMillisecondsAndReadsBackTheSameValue) {
    const TDateTime dt = DateTimeCore::EncodeDateTime(2024, 3, 1, 10, 20, 30, 40);
    TTestWriter w;
    TJSONObject jo;
    w.AddDateTime(&jo, u"d"_s, dt);
    // The time of day is written unchanged with a Z behind it, so the writer takes the value as
    // already being in UTC and does not convert it. The milliseconds are padded to three digits,
    // 40 as 040.
    EXPECT_EQ(jo.ToJSON(), uR"({"d":"2024-03-01T10:20:30.040Z"})"_s);
    std::unique_ptr<TJSONObject> back = ParseObject(jo.ToJSON());
    ASSERT_TRUE(back);
    // The flag true asks for the value in UTC, which makes this the counterpart of the writer. The
    // comparison in whole milliseconds comes first because TDateTime is a floating-point day
    // count; the double comparison after it allows for tiny rounding.
    const TDateTime read = TQBX_Json_ReaderBase::ReadDateTime(back.get(), u"d"_s, true);
    EXPECT_EQ(DateTimeCore::ToMSecs(read), DateTimeCore::ToMSecs(dt));
    EXPECT_DOUBLE_EQ(read, dt);
    // without the UTC flag the value comes back in local time (Rome: UTC+1 in March)
    const TDateTime local = TQBX_Json_ReaderBase::ReadDateTime(back.get(), u"d"_s, false);
    // 10:20:30.040 UTC is 11:20:30.040 in Rome on 1 March, before summer time begins. The result
    // depends on the time zone the tests run in.
    EXPECT_EQ(DateTimeCore::ToMSecs(local), DateTimeCore::ToMSecs(dt + DateTimeCore::kOneHour));
}

TEST(JsonWriterBase, DateTimeToTextIsEmptyForZero) {
    EXPECT_EQ(TQBX_JsonWriterBase::DateTimeToText(0), QString());
    // A date without a time is still written with its full time part, so the text has one fixed
    // shape.
    EXPECT_EQ(TQBX_JsonWriterBase::DateTimeToText(DateTimeCore::EncodeDate(1999, 12, 31)),
              u"1999-12-31T00:00:00.000Z"_s);
}

TEST(JsonWriterBase, AddUnsignedAsTextWritesTheBitPatternAsUnsignedAndReadUInt64ReadsItBack) {
    TTestWriter w;
    TJSONObject jo;
    // The int32 value -1 has all 32 bits set, and read as unsigned that is 4294967295. It is
    // written as a JSON string, and ReadUInt64 accepts strings for that reason. Zero is written
    // too, as "0".
    w.AddUnsignedAsText(&jo, u"u"_s, uint32_t(int32_t(-1)));
    w.AddUnsignedAsText(&jo, u"z"_s, 0);
    EXPECT_EQ(jo.ToJSON(), uR"({"u":"4294967295","z":"0"})"_s);
    EXPECT_EQ(TQBX_JsonWriterBase::UnsignedToText(uint32_t(-1)), u"4294967295"_s);
    std::unique_ptr<TJSONObject> back = ParseObject(jo.ToJSON());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadUInt64(back.get(), u"u"_s), 4294967295ULL);
}

TEST(JsonWriterBase, AddStringArrayWritesOnlyNonEmptyItemsAndNoMemberWhenNoneRemains) {
    TTestWriter w;
    TJSONObject jo;
    w.AddStringArray(&jo, u"a"_s, {u"a"_s, QString(), u"b"_s});
    // Once the empty items are gone nothing is left, and then the member itself is missing, not an
    // empty array. A reader cannot tell this from a list that was never written.
    w.AddStringArray(&jo, u"none"_s, {QString(), QString()});
    w.AddStringArray(&jo, u"empty"_s, {});
    EXPECT_EQ(jo.ToJSON(), uR"({"a":["a","b"]})"_s);
}

TEST(JsonWriterBase, AddStringArrayExKeepsEmptyItemsOnlyWhenAsked) {
    TTestWriter w;
    TJSONObject jo;
    // The last argument decides about empty items. Dropping them can also drop the member, as
    // "none" shows, and an empty name or a null object leaves nothing behind.
    w.AddStringArrayEx(&jo, u"keep"_s, {u"a"_s, QString(), u"b"_s}, true);
    w.AddStringArrayEx(&jo, u"drop"_s, {u"a"_s, QString(), u"b"_s}, false);
    w.AddStringArrayEx(&jo, u"none"_s, {QString()}, false);
    w.AddStringArrayEx(&jo, QString(), {u"a"_s}, true);
    w.AddStringArrayEx(nullptr, u"x"_s, {u"a"_s}, true);
    EXPECT_EQ(jo.ToJSON(), uR"({"keep":["a","","b"],"drop":["a","b"]})"_s);
}

TEST(JsonWriterBase, ListToJsonArrayWritesEveryModelInOrderSkippingNullObjects) {
    TTestWriter w;
    // A null list gives a null array, while an empty list at the end of this test gives an array
    // with no elements, so a caller can tell the two apart.
    EXPECT_EQ(w.ListToJsonArray(nullptr, {}), nullptr);
    TTestList list;
    for (const QString& id : {u"{B}"_s, u"skip"_s, u"{A}"_s}) ASSERT_TRUE(list.Add(std::make_unique<TTestModel>(id)));
    std::unique_ptr<TJSONArray> ja =
        w.ListToJsonArray(&list, [&](const TModelList_Base* a_list, const TModel_Base* a_model) {
            EXPECT_EQ(a_list, &list);
            // A null object from the callback leaves the model out with no gap: the array gets two
            // elements from three models, not a null in the middle.
            if (a_model->GetModelId() == u"skip"_s) return std::unique_ptr<TJSONObject>();
            auto jo = std::make_unique<TJSONObject>();
            jo->AddPair(u"id"_s, a_model->GetModelId());
            return jo;
        });
    ASSERT_TRUE(ja);
    EXPECT_EQ(ja->ToJSON(), uR"([{"id":"{B}"},{"id":"{A}"}])"_s);
    TTestList empty;
    std::unique_ptr<TJSONArray> none = w.ListToJsonArray(&empty, [](auto, auto) { return nullptr; });
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Writer: files

TEST(JsonWriterBase, WriteToFileAsUTF8CreatesFoldersAndWritesCompactASCIIWithoutByteOrderMark) {
    QTemporaryDir dir;
    // None of the folders a, b and c exists yet; the writer has to make them before it can open
    // the file.
    const QString path = dir.filePath(u"a/b/c/out.json"_s);
    TJSONObject jo;
    jo.AddPair(u"città"_s, u"Caffè € 😀"_s).AddPair(u"n"_s, Currency::FromRaw(10));
    TTestWriter w;
    ASSERT_TRUE(w.WriteToFileAsUTF8(path, &jo));
    EXPECT_EQ(FileBytes(path), QByteArray(R"({"citt\u00E0":"Caff\u00E8 \u20AC \uD83D\uDE00","n":0.001})"));
    EXPECT_EQ(w.ErrorsCount(), 0);
}

TEST(JsonWriterBase, WriteToFileAsUTF8ReplacesTheFileInOneStep) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.json"_s);
    PutFile(path, QByteArray(R"({"old":"content"})"));
    // A reader that still has the old file open sees it whole: the new text went to a new
    // file that took the old one's place, instead of overwriting it in place.
    QFile old(path);
    // This handle must be opened before the write and read after it; opened later it would show
    // the new file and prove nothing about the replacement.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    TJSONObject jo;
    jo.AddPair(u"new"_s, 1);
    TTestWriter w;
    ASSERT_TRUE(w.WriteToFileAsUTF8(path, &jo));
    EXPECT_EQ(old.readAll(), QByteArray(R"({"old":"content"})"));
    EXPECT_EQ(FileBytes(path), QByteArray(R"({"new":1})"));
    // The folder holds the target alone, so no temporary file stays behind. Hidden files are
    // listed as well, since a leftover could carry a hidden name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.json"_s});
}

TEST(JsonWriterBase, WriteToFileAsUTF8FailsQuietlyForAMissingPathOrValue) {
    TTestWriter w;
    TJSONObject jo;
    EXPECT_FALSE(w.WriteToFileAsUTF8(QString(), &jo));
    QTemporaryDir dir;
    EXPECT_FALSE(w.WriteToFileAsUTF8(dir.filePath(u"x.json"_s), nullptr));
    // A missing path or value leaves no message, unlike a write that fails. The returned false is
    // the one sign a caller gets.
    EXPECT_EQ(w.ErrorsCount(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"x.json"_s)));
}

TEST(JsonWriterBase, WriteToFileAsUTF8ReportsAFailedWriteAsAMessageAndLeavesTheTargetAlone) {
    QTemporaryDir dir;
    // Two obstacles are set up: a folder with the target's own name, and a plain file where the
    // path needs a folder. The first blocks putting the file in place, the second blocks creating
    // its parent.
    const QString folderInTheWay = dir.filePath(u"taken"_s);
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    const QString blockedByFile = dir.filePath(u"file"_s);
    PutFile(blockedByFile, "x");
    TJSONObject jo;
    TTestWriter w;
    EXPECT_FALSE(w.WriteToFileAsUTF8(folderInTheWay, &jo));
    EXPECT_FALSE(w.WriteToFileAsUTF8(blockedByFile + u"/sub/out.json"_s, &jo));
    // Fatal, so that the loop below is known to look at two messages; over an empty list it would
    // pass without checking anything.
    ASSERT_EQ(w.ErrorsCount(), 2);
    for (const QString& m : w.Messages()) {
        EXPECT_TRUE(m.startsWith(u"[TTestWriter].WriteToFileAsUTF8() ERR! "_s)) << m.toStdString();
        EXPECT_TRUE(m.endsWith(u"."_s));
    }
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
    EXPECT_EQ(FileBytes(blockedByFile), QByteArray("x"));
    // Each message ends with a line feed in ErrorsText(), the last one included, so two results
    // can be joined without adding a separator.
    EXPECT_EQ(w.ErrorsText(), w.Messages().join(u'\n') + u"\n"_s);
}

TEST(JsonRWBase, StringToFileWritesUTF8WithoutByteOrderMarkIntoAnExistingFolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.json"_s);
    ASSERT_TRUE(TQBX_JsonRWBase::String_to_File(u"{\"k\":\"è\"}"_s, path));
    // The letter è is stored as its two UTF-8 bytes, C3 A8. This call writes the text as given,
    // whereas WriteToFileAsUTF8 serialises a value and escapes it to ASCII.
    EXPECT_EQ(FileBytes(path), QByteArray("{\"k\":\"\xC3\xA8\"}"));
    EXPECT_FALSE(TQBX_JsonRWBase::String_to_File(u"{}"_s, QString()));
    // The parent folder is not created here, again unlike WriteToFileAsUTF8; the caller has to
    // make sure that it exists.
    EXPECT_FALSE(TQBX_JsonRWBase::String_to_File(u"{}"_s, dir.filePath(u"missing/t.json"_s)));
}

// ---------------------------------------------------------------------------------------------
// Readers

TEST(JsonReaderBase, ReadStringGivesEmptyForNullMissingAndTheTextNull) {
    // The member "s" appears twice on purpose, to show that the first one answers. "num" ends in a
    // zero to show that a number keeps its source text: it reads as "12.50", not "12.5".
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"n":null,"sn":"null","s":"x","num":12.50,"t":true,"f":false,"o":{"a":1},"a":[1],"s":"second"})"_s);
    ASSERT_TRUE(jo);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"n"_s), QString());
    // The string "null" is treated like a real null, so a text that is truly the word null cannot
    // be read through ReadString.
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"sn"_s), QString());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"missing"_s), QString());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(nullptr, u"s"_s), QString());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"s"_s), u"x"_s);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"num"_s), u"12.50"_s);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"t"_s), u"true"_s);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"f"_s), u"false"_s);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"o"_s), QString());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadString(jo.get(), u"S"_s), QString());  // names are case-sensitive
    // ReadValueAsText separates a null from a missing member, "null" against an empty text, but it
    // too gives the same answer for the literal and for the string "null".
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadValueAsText(jo.get(), u"n"_s), u"null"_s);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadValueAsText(jo.get(), u"sn"_s), u"null"_s);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadValueAsText(jo.get(), u"missing"_s), QString());
}

TEST(JsonReaderBase, ReadDateTimeReadsOnlyStrings) {
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"num":5,"empty":"","null":"null","jnull":null,"bad":"2024-13-45","ok":"2024-03-01T10:20:30Z"})"_s);
    ASSERT_TRUE(jo);
    // A number, an empty text, either kind of null and a missing member all give the zero date
    // quietly. A non-empty text that is not a date, here month 13, raises.
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"num"_s, true), 0);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"empty"_s, true), 0);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"null"_s, true), 0);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"jnull"_s, true), 0);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"missing"_s, true), 0);
    EXPECT_THROW((void)TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"bad"_s, true), EConvertError);
    EXPECT_EQ(DateTimeCore::ToMSecs(TQBX_Json_ReaderBase::ReadDateTime(jo.get(), u"ok"_s, true)),
              DateTimeCore::ToMSecs(DateTimeCore::EncodeDateTime(2024, 3, 1, 10, 20, 30, 0)));
}

TEST(JsonReaderBase, ReadInt64TakesWholeNumbersAndIntegerStringsAndRaisesForTheRest) {
    // The range is tested on both sides: "big" is exactly -2^63 and fits, "huge" is 2^63 and is
    // one too many. 12.0 is accepted because it is whole, and blanks around a string are ignored.
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"n":12,"n0":12.0,"neg":"-5","sp":" 7 ","big":-9223372036854775808,"frac":12.5,"txt":"abc",
            "sfrac":"1.5","t":true,"z":null,"o":{},"empty":"","huge":9223372036854775808})"_s);
    ASSERT_TRUE(jo);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(jo.get(), u"n"_s), 12);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(jo.get(), u"n0"_s), 12);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(jo.get(), u"neg"_s), -5);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(jo.get(), u"sp"_s), 7);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(jo.get(), u"big"_s), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadInt64(jo.get(), u"missing"_s), 0);
    // An explicit null and an empty string raise here although a missing member gives 0, so a
    // writer with no value has to leave the member out.
    for (const QString& name : {u"frac"_s, u"txt"_s, u"sfrac"_s, u"t"_s, u"z"_s, u"o"_s, u"empty"_s, u"huge"_s}) {
        EXPECT_THROW((void)TQBX_Json_ReaderBase::ReadInt64(jo.get(), name), EConvertError) << name.toStdString();
    }
}

TEST(JsonReaderBase, ReadDoubleTakesNumbersAndStringsWrittenWithAPoint) {
    // A string number follows the JSON notation with a point, exponent included: "1e3" is 1000.
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"n":1.5,"s":"2.25","e":"1e3","comma":"1,5","txt":"x","inf":"inf","nan":"nan","t":true,"z":null,"a":[]})"_s);
    ASSERT_TRUE(jo);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDouble(jo.get(), u"n"_s), 1.5);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDouble(jo.get(), u"s"_s), 2.25);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDouble(jo.get(), u"e"_s), 1000.0);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadDouble(jo.get(), u"missing"_s), 0.0);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadSingle(jo.get(), u"s"_s), 2.25f);
    // "1,5" is refused although the tests run with an Italian locale, where the comma is the
    // decimal sign. "inf" and "nan" are refused as well, which matches AddDouble never writing
    // them.
    for (const QString& name : {u"comma"_s, u"txt"_s, u"inf"_s, u"nan"_s, u"t"_s, u"z"_s, u"a"_s}) {
        EXPECT_THROW((void)TQBX_Json_ReaderBase::ReadDouble(jo.get(), name), EConvertError) << name.toStdString();
    }
}

TEST(JsonReaderBase, ReadUInt64TakesUnsignedIntegersAndGivesZeroForBlank) {
    // "max" is 2^64 - 1 and "over" is 2^64, the first value that no longer fits. A minus sign is
    // refused in a string and in a number alike, it does not wrap round to a large value.
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"max":"18446744073709551615","num":42,"empty":"","blank":"  ","neg":"-1","over":"18446744073709551616",
            "txt":"12a","z":null,"nneg":-3})"_s);
    ASSERT_TRUE(jo);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadUInt64(jo.get(), u"max"_s), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadUInt64(jo.get(), u"num"_s), 42u);
    // An empty or blank string counts as zero in this reader, whereas ReadInt64 raises for an
    // empty one. Code that changes from one to the other changes this behaviour too.
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadUInt64(jo.get(), u"empty"_s), 0u);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadUInt64(jo.get(), u"blank"_s), 0u);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadUInt64(jo.get(), u"missing"_s), 0u);
    for (const QString& name : {u"neg"_s, u"over"_s, u"txt"_s, u"z"_s, u"nneg"_s}) {
        EXPECT_THROW((void)TQBX_Json_ReaderBase::ReadUInt64(jo.get(), name), EConvertError) << name.toStdString();
    }
}

TEST(JsonReaderBase, MoneyIsReadExactlyFromTheNumberText) {
    // The raw value is the number times 10000, and an exact half goes to the even neighbour:
    // 0.00005 is 0.5 and becomes 0, while 0.00015 is 1.5 and becomes 2, with the same result on
    // the negative side. The last row is the largest int64, which a double could not carry to its
    // final digit.
    struct {
        const char16_t* text;
        int64_t raw;
    } const cases[] = {
        {u"0.1", 1000},
        {u"19.99", 199900},
        {u"12.0", 120000},
        {u"12", 120000},
        {u"0.0001", 1},
        {u"0.00005", 0},
        {u"0.00015", 2},
        {u"-0.00015", -2},
        {u"1234.5678", 12345678},
        {u"99999999999.9999", 999999999999999},
        {u"1e2", 1000000},
        {u"-0", 0},
        {u"922337203685477.5807", std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        std::unique_ptr<TJSONObject> jo = ParseObject(u"{\"m\":"_s + text + u"}"_s);
        ASSERT_TRUE(jo) << text.toStdString();
        EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrency(jo.get(), u"m"_s).Raw(), c.raw) << text.toStdString();
        // For JSON numbers the strict reader gives the same result as the tolerant one, rounding
        // included; they differ on strings.
        EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrencyStrict(jo.get(), u"m"_s).Raw(), c.raw) << text.toStdString();
    }
}

TEST(JsonReaderBase, ReadCurrencyTakesAStringOnlyInItsTolerantForm) {
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"s":"19.99","sp":" 0.1 ","comma":"19,99","txt":"x","empty":"","z":null,"t":true,"huge":1e30})"_s);
    ASSERT_TRUE(jo);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrency(jo.get(), u"s"_s), Currency::FromRaw(199900));
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrency(jo.get(), u"sp"_s), Currency::FromRaw(1000));
    // The strict form raises even for a string that holds a perfectly good amount, because it
    // looks at the kind of the member and not just at its text. For a missing member both forms
    // give zero.
    EXPECT_THROW((void)TQBX_Json_ReaderBase::ReadCurrencyStrict(jo.get(), u"s"_s), EConvertError);
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrency(jo.get(), u"missing"_s), Currency());
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadCurrencyStrict(jo.get(), u"missing"_s), Currency());
    // "huge" is a valid JSON number that goes beyond the range of Currency, and it raises instead
    // of being cut to the largest amount. An empty string raises as well, it is not read as zero.
    for (const QString& name : {u"comma"_s, u"txt"_s, u"empty"_s, u"z"_s, u"t"_s, u"huge"_s}) {
        EXPECT_THROW((void)TQBX_Json_ReaderBase::ReadCurrency(jo.get(), name), EConvertError) << name.toStdString();
    }
}

TEST(JsonReaderBase, GetObjectAndGetArrayGiveNullForMissingOrOtherKinds) {
    std::unique_ptr<TJSONObject> jo = ParseObject(uR"({"o":{"k":1},"a":[1],"s":"x"})"_s);
    ASSERT_TRUE(jo);
    EXPECT_NE(TQBX_Json_ReaderBase::GetObject(jo.get(), u"o"_s), nullptr);
    EXPECT_NE(TQBX_Json_ReaderBase::GetArray(jo.get(), u"a"_s), nullptr);
    // A member of another kind looks the same as a missing one here: null, with no exception.
    // JSONObject_GetObject is the stricter variant, which raises for this case.
    EXPECT_EQ(TQBX_Json_ReaderBase::GetObject(jo.get(), u"a"_s), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::GetArray(jo.get(), u"o"_s), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::GetObject(jo.get(), u"s"_s), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::GetObject(jo.get(), u"missing"_s), nullptr);
    // The null pointers are cast because a bare nullptr has no object type by which a const or a
    // non-const form could be chosen.
    EXPECT_EQ(TQBX_Json_ReaderBase::GetObject(static_cast<const TJSONObject*>(nullptr), u"o"_s), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::GetArray(static_cast<TJSONObject*>(nullptr), u"a"_s), nullptr);
}

TEST(JsonReaderBase, ReadStringListDropsDuplicatesWithoutRegardToCase) {
    std::unique_ptr<TJSONObject> jo = ParseObject(uR"({"l":["a","A","b","",null,"a",3,""],"s":"x","e":[]})"_s);
    ASSERT_TRUE(jo);
    // Of the eight elements, "A" and the later "a" match the first "a", the last empty text
    // matches the earlier one, and 3 is taken as the text "3". The first spelling met is the one
    // that stays, so the result is a, b, empty, 3.
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadStringList(jo.get(), u"l"_s, false),
              (QStringList{u"a"_s, u"b"_s, QString(), u"3"_s}));
    // With duplicates allowed seven texts come from eight elements: the null adds nothing, while
    // empty strings are kept.
    EXPECT_EQ(TQBX_Json_ReaderBase::ReadStringList(jo.get(), u"l"_s, true),
              (QStringList{u"a"_s, u"A"_s, u"b"_s, QString(), u"a"_s, u"3"_s, QString()}));
    EXPECT_TRUE(TQBX_Json_ReaderBase::ReadStringList(jo.get(), u"missing"_s, false).isEmpty());
}

TEST(JsonReaderBase, ReadStringArrayIntoListAppendsAndAnswersWhetherTheArrayWasThere) {
    std::unique_ptr<TJSONObject> jo = ParseObject(uR"({"l":["x","Y"],"s":"x","e":[]})"_s);
    ASSERT_TRUE(jo);
    // The list starts with "y" to show that the duplicate check covers what was there before the
    // call: "Y" from the array is refused by it, and "x" is appended after it.
    QStringList list{u"y"_s};
    EXPECT_TRUE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(jo.get(), u"l"_s, false, list));
    EXPECT_EQ(list, (QStringList{u"y"_s, u"x"_s}));
    QStringList sensitive{u"y"_s};
    EXPECT_TRUE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(jo.get(), u"l"_s, false, sensitive, Qt::CaseSensitive));
    EXPECT_EQ(sensitive, (QStringList{u"y"_s, u"x"_s, u"Y"_s}));
    // One list serves four failing calls, so the single comparison after them shows that none of
    // them cleared it or added to it.
    QStringList untouched{u"keep"_s};
    EXPECT_FALSE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(jo.get(), u"missing"_s, true, untouched));
    EXPECT_FALSE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(jo.get(), u"s"_s, true, untouched));
    EXPECT_FALSE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(jo.get(), QString(), true, untouched));
    EXPECT_FALSE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(nullptr, u"l"_s, true, untouched));
    EXPECT_EQ(untouched, QStringList{u"keep"_s});
    // An empty array is still an array, so the answer is true; the result tells whether the member
    // was there, not whether anything was added.
    EXPECT_TRUE(TQBX_Json_ReaderBase::ReadStringArrayIntoList(jo.get(), u"e"_s, true, untouched));
}

TEST(JsonReaderBase, ReadJsonObjectArrayWithANullArrayEmptiesTheListAndAnswersTrue) {
    TTestReader r;
    TTestList list;
    ASSERT_TRUE(list.Add(std::make_unique<TTestModel>(u"{OLD}"_s)));
    // A null array counts as an array with no elements: the old model goes and the call succeeds
    // without a message. The empty callback is enough because there is nothing to convert.
    EXPECT_TRUE(r.ReadJsonObjectArray(nullptr, &list, {}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(r.ErrorsCount(), 0);
}

TEST(JsonReaderBase, ReadJsonObjectArrayAddsTheModelOfEveryObjectInOrder) {
    // The input mixes objects with a null, a string and an array. Those three never reach the
    // callback and are not counted as errors.
    std::unique_ptr<TJSONValue> jv =
        TJSONValue::ParseJSONValue(uR"([{"id":"{B}"},null,{"id":"skip"},"not an object",[1],{"id":"{A}"}])"_s);
    ASSERT_TRUE(jv);
    TTestReader r;
    TTestList list;
    ASSERT_TRUE(list.Add(std::make_unique<TTestModel>(u"{OLD}"_s)));
    const bool ok = r.ReadJsonObjectArray(jv->AsArray(), &list, [](TModelList_Base*, const TJSONObject* a_jo) {
        const QString id = TQBX_Json_ReaderBase::ReadString(a_jo, u"id"_s);
        // A null model makes the reader pass over the object and go on, which is different from
        // throwing: that stops the reading, as the next test shows.
        if (id == u"skip"_s) return std::unique_ptr<TModel_Base>();
        return std::unique_ptr<TModel_Base>(std::make_unique<TTestModel>(id));
    });
    EXPECT_TRUE(ok);
    QStringList ids;
    for (TModel_Base* m : list.Select(nullptr)) ids << m->GetModelId();
    // {OLD} is gone, so the list was emptied before it was filled: the call replaces the content
    // and does not append to it.
    EXPECT_EQ(ids, (QStringList{u"{B}"_s, u"{A}"_s}));
}

TEST(JsonReaderBase, ReadJsonObjectArrayReportsAFailureAndKeepsWhatWasRead) {
    std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(uR"([{"id":"{A}"},{"id":"bad"},{"id":"{C}"}])"_s);
    ASSERT_TRUE(jv);
    TTestReader r;
    TTestList list;
    const bool ok = r.ReadJsonObjectArray(jv->AsArray(), &list, [](TModelList_Base*, const TJSONObject* a_jo) {
        const QString id = TQBX_Json_ReaderBase::ReadString(a_jo, u"id"_s);
        // Thrown at the second of three objects. {A} is already in the list and stays, {C} is
        // never reached, and so the count below is 1. A caller that gets false must expect a
        // partly filled list.
        if (id == u"bad"_s) throw EConvertError(u"'bad' is not a valid id"_s);
        return std::unique_ptr<TModel_Base>(std::make_unique<TTestModel>(id));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(list.Count(), 1);
    ASSERT_EQ(r.ErrorsCount(), 1);
    // The message is built from the reader's own class name, the method, the exception's text and
    // a closing full stop; the exception text here carries no full stop of its own.
    EXPECT_EQ(r.Messages().first(), u"[TTestReader].ReadJsonObjectArray() ERR! 'bad' is not a valid id."_s);
}

TEST(JsonRWBase, ClassNameIsTheDescendantsOwnName) {
    TTestReader r;
    TTestWriter w;
    TQBX_Json_ReaderHelper h;
    // The names come without the enclosing namespace. None of the test classes overrides
    // ClassName(), so a new descendant gets its name without extra code.
    EXPECT_EQ(r.ClassName(), u"TTestReader"_s);
    EXPECT_EQ(w.ClassName(), u"TTestWriter"_s);
    EXPECT_EQ(h.ClassName(), u"TQBX_Json_ReaderHelper"_s);
}

// ---------------------------------------------------------------------------------------------
// Empty texts and access helpers

TEST(JsonHelpers, IsEmptyJSONText) {
    // Blanks around the text are ignored and the rest must then be nothing, {}, null or {null}
    // exactly. Case counts, so NULL is not empty; neither is "{ }", whose blank lies inside the
    // braces, nor an empty array.
    struct {
        QString text;
        bool empty;
    } const cases[] = {
        {QString(), true},       {u"   "_s, true},    {u"  {}  "_s, true},  {u"\n{}\t"_s, true}, {u"null"_s, true},
        {u"{null}"_s, true},     {u" null "_s, true}, {u"[]"_s, false},     {u"NULL"_s, false},  {u"{ }"_s, false},
        {u"{\"a\":1}"_s, false}, {u"Null"_s, false},  {u"{NULL}"_s, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsEmptyJSONText(c.text), c.empty) << c.text.toStdString();
}

TEST(JsonHelpers, AddHelpersWriteOnlyWhatIsSet) {
    TJSONObject jo;
    JSONObject_AddStringIfNotEmpty(&jo, u"s0"_s, QString());
    JSONObject_AddStringIfNotEmpty(&jo, u"s"_s, u"x"_s);
    JSONObject_AddIntegerIfNotZero(&jo, u"i0"_s, 0);
    JSONObject_AddIntegerIfNotZero(&jo, u"i"_s, -4);
    // The flag is written as the JSON literal true, whereas the writer's AddBoolean writes 1. A
    // false flag leaves no member in both.
    JSONObject_AddTrueFlag(&jo, u"f0"_s, false);
    JSONObject_AddTrueFlag(&jo, u"f"_s, true);
    JSONObject_AddTrueFlag(nullptr, u"f"_s, true);
    EXPECT_EQ(jo.ToJSON(), uR"({"s":"x","i":-4,"f":true})"_s);
}

TEST(JsonHelpers, GetHelpersReadByKind) {
    // "big" is 2^32, one more than an unsigned 32-bit integer can hold, and "n10" is the number
    // one written with a decimal.
    std::unique_ptr<TJSONObject> jo = ParseObject(
        uR"({"s":"txt","n":7,"n1":1,"n10":1.0,"n2":2,"frac":1.5,"t":true,"f":false,"z":null,"o":{},"big":4294967296})"_s);
    ASSERT_TRUE(jo);
    EXPECT_TRUE(JSONObject_IsNumber(jo.get(), u"n"_s));
    EXPECT_FALSE(JSONObject_IsNumber(jo.get(), u"s"_s));
    EXPECT_FALSE(JSONObject_IsNumber(jo.get(), QString()));
    EXPECT_FALSE(JSONObject_IsNumber(nullptr, u"n"_s));
    EXPECT_EQ(JSONObject_GetString(jo.get(), u"s"_s), u"txt"_s);
    EXPECT_EQ(JSONObject_GetString(jo.get(), u"n"_s), u"7"_s);
    // A boolean gives an empty text here, whereas ReadString turns the same member into "true".
    EXPECT_EQ(JSONObject_GetString(jo.get(), u"t"_s), QString());
    EXPECT_EQ(JSONObject_GetString(jo.get(), u"z"_s), QString());
    EXPECT_EQ(JSONObject_GetString(nullptr, u"s"_s), QString());
    EXPECT_EQ(JSONObject_GetInteger(jo.get(), u"n"_s), 7);
    // These helpers answer 0 where ReadInt64 would raise: for a text, a fraction or a number
    // outside the 32-bit range. A caller therefore cannot tell a bad value from a real zero.
    EXPECT_EQ(JSONObject_GetInteger(jo.get(), u"s"_s), 0);
    EXPECT_EQ(JSONObject_GetInteger(jo.get(), u"frac"_s), 0);
    EXPECT_EQ(JSONObject_GetInteger(jo.get(), u"big"_s), 0);
    EXPECT_EQ(JSONObject_GetInteger(jo.get(), u"missing"_s), 0);
    EXPECT_TRUE(JSONObject_GetBoolean(jo.get(), u"t"_s));
    // Besides the literal true, the number 1 counts as true, also when written 1.0. Other numbers
    // do not: 2 is false, so this is no test for non-zero.
    EXPECT_TRUE(JSONObject_GetBoolean(jo.get(), u"n1"_s));
    EXPECT_TRUE(JSONObject_GetBoolean(jo.get(), u"n10"_s));
    EXPECT_FALSE(JSONObject_GetBoolean(jo.get(), u"n2"_s));
    EXPECT_FALSE(JSONObject_GetBoolean(jo.get(), u"f"_s));
    EXPECT_FALSE(JSONObject_GetBoolean(jo.get(), u"s"_s));
    EXPECT_FALSE(JSONObject_GetBoolean(jo.get(), u"z"_s));
    EXPECT_FALSE(JSONObject_GetBoolean(jo.get(), u"missing"_s));
    EXPECT_FALSE(JSONObject_GetBoolean(nullptr, u"t"_s));
}

TEST(JsonHelpers, GetObjectRaisesForAnEmptyNameOrAMemberOfAnotherKind) {
    std::unique_ptr<TJSONObject> jo = ParseObject(uR"({"o":{"k":1},"a":[]})"_s);
    ASSERT_TRUE(jo);
    EXPECT_NE(JSONObject_GetObject(jo.get(), u"o"_s), nullptr);
    EXPECT_EQ(JSONObject_GetObject(jo.get(), u"missing"_s), nullptr);
    EXPECT_EQ(JSONObject_GetObject(nullptr, u"o"_s), nullptr);
    // A try block is used instead of EXPECT_THROW because the message has to be compared too.
    // ADD_FAILURE catches the case in which nothing is thrown and the catch block would be skipped
    // in silence.
    try {
        (void)JSONObject_GetObject(jo.get(), QString());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"GetObject() Argument is null: \"Name\"."_s);
    }
    try {
        (void)JSONObject_GetObject(jo.get(), u"a"_s);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // The word "Name" in the message is fixed text, not the member asked for; what varies is
        // the class name of the value found.
        EXPECT_EQ(e.Message(), u"GetObject() \"Name\" is \"TJSONArray\"."_s);
    }
}

// ---------------------------------------------------------------------------------------------
// Texts and files to results

TEST(JsonRWBase, StringToModelListCallsTheHookWithNullForInvalidJSON) {
    TTestReader r;
    TTestList userData;
    // The text breaks off inside the array. The hook is still called once, with null for the value
    // and with the caller's user data, so a descendant can react to a bad text in its own way.
    EXPECT_EQ(r.String_to_ModelList(u"{\"ids\":["_s, &userData), nullptr);
    EXPECT_EQ(r.FHookCalls, 1);
    EXPECT_TRUE(r.FHookGotNull);
    EXPECT_EQ(r.FUserData, &userData);
    // OwnedCast turns the owning TObject pointer into an owning TTestList pointer, so the list is
    // still freed once, by this variable.
    std::unique_ptr<TTestList> list = OwnedCast<TTestList>(r.String_to_ModelList(uR"({"ids":["a","b"]})"_s, nullptr));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_FALSE(r.FHookGotNull);
}

TEST(JsonRWBase, BytesToModelListParsesUTF8AndNeverRaises) {
    TTestReader r;
    std::unique_ptr<TTestList> list =
        OwnedCast<TTestList>(r.Bytes_to_ModelList(QByteArray("\xEF\xBB\xBF{\"ids\":[\"\xC3\xA9\"]}"), nullptr));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetFirst()->GetModelId(), u"é"_s);
    // C3 opens a two-byte sequence that the closing quote cuts short. The whole text is refused,
    // so the hook gets null and not a text with a replacement character.
    EXPECT_EQ(r.Bytes_to_ModelList(QByteArray("{\"ids\":[\"\xC3\"]}"), nullptr), nullptr);
    EXPECT_TRUE(r.FHookGotNull);
    // From here the hook throws, and both entry points turn the exception into a null result. Null
    // may therefore mean a bad text, a refusal by the hook or an exception.
    r.FThrowInHook = true;
    EXPECT_EQ(r.Bytes_to_ModelList(QByteArray("{}"), nullptr), nullptr);
    EXPECT_EQ(r.String_to_ModelList(u"{}"_s, nullptr), nullptr);
}

TEST(JsonRWBase, TheBaseHookAnswersNull) {
    // This class keeps the base hook, so valid JSON gives null too: a descendant has to override
    // the hook to get a list at all.
    TQBX_Json_ReaderHelper h;
    EXPECT_EQ(h.String_to_ModelList(u"{}"_s, nullptr), nullptr);
}

TEST(JsonRWBase, FileToModelListOfAMissingFileLeavesOneMessageNamingTheFileAndItsLength) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"manca.json"_s);
    TTestReader r;
    r.SetNomeOggetto(u"Risorse"_s);
    EXPECT_EQ(r.File_to_ModelList(path, nullptr), nullptr);
    // Unlike a bad text, a missing file never gets as far as the hook; the stored message is what
    // reports it.
    EXPECT_EQ(r.FHookCalls, 0);
    ASSERT_EQ(r.ErrorsCount(), 1);
    // The name set with SetNomeOggetto shows up in the message. The length is QString::size(),
    // which counts UTF-16 units, so a path with characters beyond U+FFFF counts them twice.
    EXPECT_EQ(r.Messages().first(), u"[ReadFile_AsString] [File \"Risorse\"] Il file non è stato trovato in \""_s +
                                        path + u"\" ("_s + QString::number(path.size()) + u" caratteri)."_s);
}

TEST(JsonRWBase, FileToModelListReadsAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ok.json"_s);
    PutFile(path, QByteArray("\xEF\xBB\xBF{\"ids\":[\"x\"]}"));
    TTestReader r;
    std::unique_ptr<TTestList> list = OwnedCast<TTestList>(r.File_to_ModelList(path, nullptr));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetFirst()->GetModelId(), u"x"_s);
    EXPECT_EQ(r.ErrorsCount(), 0);
}

TEST(JsonRWBase, ReadFileAsStringReportsAnEmptyPath) {
    TTestReader r;
    // Filled beforehand to show that a failure empties the output; otherwise a caller that ignored
    // the result could go on with the text of an earlier file.
    QString text = u"stale"_s;
    EXPECT_FALSE(r.ReadFile_AsString(u"Utenti"_s, u"  "_s, text));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(r.ErrorsCount(), 1);
    EXPECT_EQ(r.Messages().first(),
              u"[ReadFile_AsString] [File \"Utenti\"] Il parametro \"Percorso e nome del file\" è vuoto."_s);
}

TEST(JsonRWBase, ReadFileAsStringTreatsAFolderAsNotFound) {
    QTemporaryDir dir;
    TTestReader r;
    QString text;
    // The folder exists, yet the message says that the file was not found: the check is for a
    // file, not just for something at that path.
    EXPECT_FALSE(r.ReadFile_AsString(u"X"_s, dir.path(), text));
    ASSERT_EQ(r.ErrorsCount(), 1);
    EXPECT_TRUE(r.Messages().first().contains(u"Il file non è stato trovato"_s));
}

TEST(JsonRWBase, ReadFileAsStringRefusesInvalidUTF8AsAReadError) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"latin1.json"_s);
    // E8 is è in Latin-1, but in UTF-8 it announces a three-byte character, and a quote follows
    // it. The reader reports an error and does not guess another encoding.
    PutFile(path, QByteArray("{\"k\":\"caff\xE8\"}"));
    TTestReader r;
    QString text;
    EXPECT_FALSE(r.ReadFile_AsString(u"X"_s, path, text));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(r.ErrorsCount(), 1);
    EXPECT_EQ(r.Messages().first(),
              u"[ReadFile_AsString] [File \"X\"] Errore di lettura \"Invalid UTF-8 text\". Nome: \""_s + path +
                  u"\" ("_s + QString::number(path.size()) + u" caratteri)."_s);
}

TEST(JsonRWBase, ReadFileAsStringHonoursEveryByteOrderMark) {
    QTemporaryDir dir;
    const QString text = u"{\"k\":\"é€😀\"}"_s;
    QByteArray le;
    QByteArray be;
    Utf16WithBom(text, true, le);
    Utf16WithBom(text, false, be);
    // The same text in four encodings: UTF-8 without and with its mark, then UTF-16 in both byte
    // orders. It contains characters of two, three and four UTF-8 bytes, the last of which is a
    // surrogate pair in UTF-16.
    const QByteArray forms[] = {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(), le, be};
    int n = 0;
    for (const QByteArray& bytes : forms) {
        const QString path = dir.filePath(QString::number(n++) + u".json"_s);
        PutFile(path, bytes);
        TTestReader r;
        QString read;
        EXPECT_TRUE(r.ReadFile_AsString(u"X"_s, path, read));
        EXPECT_EQ(read, text);
        // The byte-based parser is checked on the same file because it is a separate way in; it
        // must recognise the marks as well, UTF-16 included.
        std::unique_ptr<TJSONValue> parsed = TQBX_Json_ReaderBase::FileReadAllBytes_ParseJSONValue(path);
        ASSERT_TRUE(parsed) << n;
        EXPECT_EQ(parsed->AsObject()->GetValue(u"k"_s)->Value(), u"é€😀"_s);
    }
}

TEST(JsonReaderBase, FileReadAllBytesParseJSONValueGivesNullForEveryFailure) {
    QTemporaryDir dir;
    const QString bad = dir.filePath(u"bad.json"_s);
    PutFile(bad, QByteArray("{\"a\":"));
    // An empty path, a missing file, a folder and broken JSON all give a plain null. The function
    // is static and has no reader object to leave a message in, so the cause is not available to
    // the caller.
    EXPECT_EQ(TQBX_Json_ReaderBase::FileReadAllBytes_ParseJSONValue(QString()), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::FileReadAllBytes_ParseJSONValue(dir.filePath(u"missing.json"_s)), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::FileReadAllBytes_ParseJSONValue(dir.path()), nullptr);
    EXPECT_EQ(TQBX_Json_ReaderBase::FileReadAllBytes_ParseJSONValue(bad), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The JSON file reader-writer service

TEST(JSONFileReaderWriter, SaveWritesAByteOrderMarkAndLoadReadsTheTextBackWithoutIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cfg/sub/tv.json"_s);
    // Held through the interface, as a user of the service would hold it, so the calls below go
    // through its virtual methods.
    std::shared_ptr<IJSONFileReaderWriter> rw = std::make_shared<TIJSONFileReaderWriter>();
    const QString text = u"{\"titolo\":\"Caffè\"}"_s;
    ASSERT_TRUE(rw->SaveJSONToFile(text, path));
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The mark takes three bytes and the rest is the text as plain UTF-8, without escapes. Loading
    // has to remove the mark, or the text read back would begin with U+FEFF and differ from the
    // one saved.
    EXPECT_EQ(bytes.mid(3), text.toUtf8());
    EXPECT_EQ(rw->LoadJSONFromFile(path), text);
    // a second save replaces the file
    ASSERT_TRUE(rw->SaveJSONToFile(u"{}"_s, path));
    EXPECT_EQ(rw->LoadJSONFromFile(path), u"{}"_s);
}

TEST(JSONFileReaderWriter, LoadGivesEmptyTextForEveryFailureAndSaveAnswersFalse) {
    QTemporaryDir dir;
    TIJSONFileReaderWriter rw;
    // Failure and an empty file give the same empty text, so a caller that must tell them apart
    // has to look at the file itself.
    EXPECT_EQ(rw.LoadJSONFromFile(QString()), QString());
    EXPECT_EQ(rw.LoadJSONFromFile(dir.filePath(u"missing.json"_s)), QString());
    EXPECT_EQ(rw.LoadJSONFromFile(dir.path()), QString());
    EXPECT_FALSE(rw.SaveJSONToFile(u"{}"_s, QString()));
    EXPECT_FALSE(rw.SaveJSONToFile(u"{}"_s, dir.path()));
    // a file written without a mark is read as well
    const QString plain = dir.filePath(u"plain.json"_s);
    ASSERT_TRUE(TQBX_JsonRWBase::String_to_File(u"[1]"_s, plain));
    EXPECT_EQ(rw.LoadJSONFromFile(plain), u"[1]"_s);
}

TEST(JsonRWBase, WriteFileAtomicallyWithAReasonWritesTheBytesOrLeavesTheEarlierFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"export.csv"_s);
    // Starts with old text to show that a success clears the reason; otherwise a caller could
    // report an error that belongs to an earlier call.
    QString reason = u"stale"_s;
    ASSERT_TRUE(TQBX_JsonRWBase::WriteFile_Atomically(path, QByteArray("first"), reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(FileBytes(path), QByteArray("first"));

    // A folder that cannot take the new file: false with the system's reason, the old file whole.
    bool written = false;
    {
        // The inner block destroys this object before the checks below run, and "written" is
        // declared outside so that the result outlives it.
        const test_support::TReadOnlyFolder closed(dir.path());
        // Some accounts can write to a folder whatever its permissions say. The failure cannot be
        // produced there, and the skip leaves the test at this point, so the checks further down
        // do not run either.
        if (closed.Writable()) GTEST_SKIP() << "this machine cannot close a folder to its user";
        written = TQBX_JsonRWBase::WriteFile_Atomically(path, QByteArray("second"), reason);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(reason.isEmpty());
    // "Unknown error" is Qt's default text for a device on which no error was set; finding it
    // would mean that the reason was taken from the wrong object or at the wrong moment.
    EXPECT_NE(reason, u"Unknown error"_s);
    EXPECT_EQ(FileBytes(path), QByteArray("first"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"export.csv"_s});

    // Missing parent folders are not created by this call: it fails, so preparing the folder is up
    // to the caller.
    EXPECT_FALSE(TQBX_JsonRWBase::WriteFile_Atomically(dir.filePath(u"no/such/folder/x.csv"_s), QByteArray("x"), reason));
    EXPECT_FALSE(reason.isEmpty());
}

}  // namespace QBX_JSON_Helper_Test_detail
