/*
 * Pins how GUIDs turn into text and back, and how loosely two of them compare. The tests share one
 * fixed GUID, held as text in kBraced and as a value from Known(), and use fresh random ids where
 * a fixed sample would prove too little. Conversion from text is strict and throws on a wrong
 * form, while Compare and IsGUIDEmpty ignore braces, dashes and zeros. A text that StringToGUID
 * rejects can therefore still be compared or found empty.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_GUIDHelper_Test_detail {
const QString kBraced = u"{12345678-9ABC-DEF0-1234-56789ABCDEF0}"_s;
const QString kEmptyBraced = u"{00000000-0000-0000-0000-000000000000}"_s;
QUuid Known() { return QUuid::fromString(kBraced); }

TEST(TQBX_GUIDHelper, NewIdsAreBracedUpperCaseAndDistinct) {
    const QRegularExpression form(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString id = TQBX_GUIDHelper::NewGUID_AsString();
        // 32 digits, 4 dashes and 2 braces make 38 characters.
        EXPECT_EQ(id.size(), 38);
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    // A repeated id would collapse in the set and leave fewer than 100 entries.
    EXPECT_EQ(seen.size(), 100);
    EXPECT_FALSE(TQBX_GUIDHelper::IsGUIDEmpty(TQBX_GUIDHelper::NewGUID()));
}

TEST(TQBX_GUIDHelper, TextFormIsEmptyForTheEmptyGUID) {
    // The null GUID becomes an empty text, not the braced zeros, and StringToGUID takes both forms
    // back to null.
    EXPECT_EQ(TQBX_GUIDHelper::GUIDToString(QUuid()), QString());
    EXPECT_EQ(TQBX_GUIDHelper::GUIDToString(Known()), kBraced);
}

// The text form is QUuid's braced text in upper case, for every digit in every place.
TEST(TQBX_GUIDHelper, TextFormIsTheBracedUpperCaseTextOfQUuid) {
    // These samples cover leading zeros, all bits set, lower-case input and a lone top bit. The
    // null GUID must stay out of the list, because QUuid writes it as braced zeros while
    // GUIDToString returns an empty text.
    std::vector<QUuid> ids = {QUuid::fromString(u"{00000000-0000-0000-0000-000000000001}"_s),
                              QUuid::fromString(u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"_s),
                              QUuid::fromString(u"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"_s),
                              QUuid::fromString(u"{80000000-0000-0000-0000-000000000000}"_s), Known()};
    for (int i = 0; i < 200; ++i) ids.push_back(QUuid::createUuid());
    for (const QUuid& id : ids) EXPECT_EQ(TQBX_GUIDHelper::GUIDToString(id), id.toString(QUuid::WithBraces).toUpper());
}

TEST(TQBX_GUIDHelper, TextsConvertBackToTheGUID) {
    EXPECT_TRUE(TQBX_GUIDHelper::StringToGUID(QString()).isNull());
    EXPECT_EQ(TQBX_GUIDHelper::StringToGUID(kBraced), Known());
    EXPECT_EQ(TQBX_GUIDHelper::StringToGUID(kBraced.toLower()), Known());
    EXPECT_TRUE(TQBX_GUIDHelper::StringToGUID(kEmptyBraced).isNull());
    const QString id = TQBX_GUIDHelper::NewGUID_AsString();
    EXPECT_EQ(TQBX_GUIDHelper::GUIDToString(TQBX_GUIDHelper::StringToGUID(id)), id);
}

TEST(TQBX_GUIDHelper, MalformedTextsRaiseAConversionError) {
    const QString bad[] = {
        u"12345678-9ABC-DEF0-1234-56789ABCDEF0"_s,     // no braces
        u"{12345678-9ABC-DEF0-1234-56789ABCDEF}"_s,    // one digit short
        u"{12345678-9ABC-DEF0-1234-56789ABCDEF00}"_s,  // one digit long
        u"{1234567G-9ABC-DEF0-1234-56789ABCDEF0}"_s,   // not hexadecimal
        u"{12345678_9ABC-DEF0-1234-56789ABCDEF0}"_s,   // wrong separator
        u"(12345678-9ABC-DEF0-1234-56789ABCDEF0)"_s,  u" "_s, u"not a guid"_s,
    };
    // A single blank must throw although an empty text converts to the null GUID, so the input may
    // not be trimmed first.
    for (const QString& t : bad) EXPECT_THROW((void)TQBX_GUIDHelper::StringToGUID(t), EConvertError) << t.toStdString();
}

TEST(TQBX_GUIDHelper, ControlCharactersAreRemoved) {
    // Braces and dashes go, but zeros and letter case stay, so a full GUID keeps its 32 digits.
    EXPECT_EQ(TQBX_GUIDHelper::RemoveControlChars(kBraced), u"123456789ABCDEF0123456789ABCDEF0"_s);
    EXPECT_EQ(TQBX_GUIDHelper::RemoveControlChars(u"a{b-c}d"_s), u"abcd"_s);
    EXPECT_EQ(TQBX_GUIDHelper::RemoveControlChars(Known()), u"123456789ABCDEF0123456789ABCDEF0"_s);
    // The null GUID still yields 32 characters here, so this overload cannot simply strip the
    // result of GUIDToString, which would be empty.
    EXPECT_EQ(TQBX_GUIDHelper::RemoveControlChars(QUuid()).size(), 32);
}

TEST(TQBX_GUIDHelper, CompareIgnoresCaseBracesDashesAndZeros) {
    struct TCase {
        QString A, B;
        bool Equal;
    };
    // Equality is decided on what remains: "{1020}" leaves "12", and kEmptyBraced leaves nothing,
    // just like an empty text. In the row ending in F1 the final 1 remains while the final 0 of
    // kBraced drops out, so the two differ.
    const TCase cases[] = {
        {kBraced, u"123456789abcdef0123456789abcdef0"_s, true},
        {kBraced, kBraced.toLower(), true},
        {kBraced, u"12345678-9abc-def0-1234-56789abcdef0"_s, true},
        {QString(), kEmptyBraced, true},
        {QString(), u"00000000000000000000000000000000"_s, true},
        {QString(), QString(), true},
        {u"{1020}"_s, u"12"_s, true},  // zeros never count
        {kBraced, u"{12345678-9ABC-DEF0-1234-56789ABCDEF1}"_s, false},
        {kBraced, QString(), false},
        {u"abc"_s, u"abd"_s, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TQBX_GUIDHelper::Compare(c.A, c.B), c.Equal) << c.A.toStdString() << " / " << c.B.toStdString();
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(TQBX_GUIDHelper::Compare(c.B, c.A), c.Equal) << c.B.toStdString() << " / " << c.A.toStdString();
    }
}

TEST(TQBX_GUIDHelper, CompareATextWithAGUID) {
    EXPECT_TRUE(TQBX_GUIDHelper::Compare(u"123456789abcdef0123456789abcdef0"_s, Known()));
    // The null GUID matches the empty text as well as the braced zeros.
    EXPECT_TRUE(TQBX_GUIDHelper::Compare(QString(), QUuid()));
    EXPECT_TRUE(TQBX_GUIDHelper::Compare(kEmptyBraced, QUuid()));
    EXPECT_FALSE(TQBX_GUIDHelper::Compare(QString(), Known()));
}

TEST(TQBX_GUIDHelper, EmptyGUIDsInEveryForm) {
    EXPECT_TRUE(TQBX_GUIDHelper::IsGUIDEmpty(QUuid()));
    EXPECT_FALSE(TQBX_GUIDHelper::IsGUIDEmpty(Known()));
    EXPECT_TRUE(TQBX_GUIDHelper::IsGUIDEmpty(QString()));
    EXPECT_TRUE(TQBX_GUIDHelper::IsGUIDEmpty(kEmptyBraced));
    // No digit other than zero is needed for "empty", and the short forms do not throw as they
    // would in StringToGUID. "{0000-1}" leaves a 1 and so is not empty.
    EXPECT_TRUE(TQBX_GUIDHelper::IsGUIDEmpty(u"{}"_s));
    EXPECT_TRUE(TQBX_GUIDHelper::IsGUIDEmpty(u"0"_s));
    EXPECT_FALSE(TQBX_GUIDHelper::IsGUIDEmpty(u"{0000-1}"_s));
    EXPECT_FALSE(TQBX_GUIDHelper::IsGUIDEmpty(kBraced));
}

}  // namespace TQBX_GUIDHelper_Test_detail
