// Booking codes: the definition with its sections, edits and JSON; the generator with every
// kind of section, its random parts and its number sources; the register of random codes.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <ctime>
#include <functional>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Data/TRepository_PO_Codice_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace TBookingCode_Test_detail {

namespace {

using TBookingCode_Test_S = TBookingCode_Section;

using calvexa_test::ErrorOf;

// Builds one section ready to be added. A position of 0 asks the list to assign the next one when
// the item is added, and a length of 0 leaves the choice of length to the generator.
std::unique_ptr<TBookingCode_SectionItem> Item(int32_t a_position, TBookingCode_Test_S a_kind, int32_t a_length = 0,
                                               const QString& a_text = QString()) {
    auto i = std::make_unique<TBookingCode_SectionItem>();
    i->Position = a_position;
    i->Section = a_kind;
    i->Length = a_length;
    i->Text = a_text;
    return i;
}

// Adds the sections with position 0, so they are numbered in the order written and the list in a
// test reads like the finished code.
std::unique_ptr<TBookingCodeDefinition> Definition(std::initializer_list<std::tuple<TBookingCode_Test_S, int32_t, QString>> a_sections) {
    auto d = std::make_unique<TBookingCodeDefinition>();
    for (const auto& [kind, length, text] : a_sections) d->Sections()->Add(Item(0, kind, length, text));
    return d;
}

// Lists the kinds in the order the sections are held, so a test can compare a whole layout in one
// assertion.
QList<TBookingCode_Test_S> Kinds(const TBookingCodeDefinition& a_d) {
    QList<TBookingCode_Test_S> out;
    for (const TBookingCode_SectionItem* i : a_d.Sections()->ToArray()) out.append(i->Section);
    return out;
}

// Companion of Kinds for the numbering; it shows gaps, or their absence, after adding and
// deleting.
QList<int32_t> Positions(const TBookingCodeDefinition& a_d) {
    QList<int32_t> out;
    for (const TBookingCode_SectionItem* i : a_d.Sections()->ToArray()) out.append(i->Position);
    return out;
}

// A number source that counts its calls and answers every random code as taken, or not.
class TScriptedSource : public IBookingCodeRepository {
public:
    // Both reads return Next without advancing it, so a test knows the number beforehand and
    // repeated calls give the same one.
    int64_t SequentialNumber_ReadCurrent() override { return Next; }
    int64_t SequentialNumber_ReadNext() override { return Next; }
    bool CheckRandomCode(const QString& ACode) override {
        // Records the code before answering, so a test can see what was asked and how often.
        // Returning true means the code is already in use and the generator has to draw another.
        Checked.append(ACode);
        return AllTaken;
    }
    // Accepts the code and stores nothing.
    bool WriteCode(const QString&) override { return true; }
    // The number both reads return. Setting it to 0 stands for a source that has no number to
    // give.
    int64_t Next = 1;
    bool AllTaken = false;
    QStringList Checked;
};

// Pins the clock to 7 October 2026, 09:05:03, so year, month, date and time sections have fixed
// expected texts, and starts every test with a fresh serial counter.
class BookingCodeTest : public calvexa_test::TFixedClockTest {
protected:
    BookingCodeTest() : TFixedClockTest(DateTimeCore::EncodeDateTime(2026, 10, 7, 9, 5, 3, 0)) {}
    void SetUp() override {
        TFixedClockTest::SetUp();
        // The demo counter is static and outlives a single test. Without this reset the expected
        // 000001 would depend on which tests ran before.
        TBookingCodeRepositoryDemo::SerialNumber_Clear();
    }

    // Creates a new demo source for each call, yet numbers keep rising within a test because the
    // counter is static: two calls in a row give 000001 and 000002.
    QString Code(const TBookingCodeDefinition& a_d, const TCreateBookingCode_EnvironmentData& a_data = {}) {
        return TBookingCodeFactory::CreateCode(&a_d, a_data, std::make_shared<TBookingCodeRepositoryDemo>());
    }

    // A fixture object is built anew for each test, so this member is too. The register test
    // relies on that, as it expects no register file at the start.
    TTempDocumentsFolder FDocs;
};

}  // namespace

// -------------------------------------------------------------------------------------------------
// Definition

TEST_F(BookingCodeTest, EveryKindHasItsDisplayTextAndAnUnknownKindRaises) {
    // The position in this list is the numeric value of the kind, 0 to 12, so the order must
    // follow the enum.
    const QStringList texts{u"Non specificato"_s,
                            u"Testo libero"_s,
                            u"Anno"_s,
                            u"Mese"_s,
                            u"Data"_s,
                            u"Ora"_s,
                            u"Numero progressivo"_s,
                            u"Codice casuale numerico"_s,
                            u"Codice casuale alfabetico"_s,
                            u"Codice casuale alfanumerico"_s,
                            u"Identificazione del dispositivo"_s,
                            u"Identificazione dell'operatore"_s,
                            u"Identificazione della sorgente (web, ecc...)"_s};
    for (int k = 0; k < texts.size(); ++k) EXPECT_EQ(TBookingCode_SectionHelper::ToDisplayText(TBookingCode_Test_S(k)), texts[k]) << k;
    // 13 is the first value past the last kind, hence the smallest number that must raise.
    EXPECT_EQ(ErrorOf([] { (void)TBookingCode_SectionHelper::ToDisplayText(TBookingCode_Test_S(13)); }), u"Error Message"_s);
}

// Numbers and random parts differ from booking to booking; texts, dates and the device, operator
// or application codes can repeat. A definition made just of the latter cannot yield a valid code.
TEST_F(BookingCodeTest, OnlyAnEnumeratingSectionLetsADefinitionTellBookingsApart) {
    TBookingCodeDefinition d;
    EXPECT_FALSE(d.CanGenerateValidCode());
    for (const TBookingCode_Test_S k : {TBookingCode_Test_S::bcs_Text, TBookingCode_Test_S::bcs_Year, TBookingCode_Test_S::bcs_Month, TBookingCode_Test_S::bcs_Date, TBookingCode_Test_S::bcs_Time, TBookingCode_Test_S::bcs_DeviceCode,
                      TBookingCode_Test_S::bcs_OperatorCode, TBookingCode_Test_S::bcs_AppCode})
        d.Sections()->Add(Item(0, k));
    EXPECT_FALSE(d.CanGenerateValidCode());
    for (const TBookingCode_Test_S k : {TBookingCode_Test_S::bcs_SequentialNumber, TBookingCode_Test_S::bcs_RandomCode_Numerical, TBookingCode_Test_S::bcs_RandomCode_Alphabetical,
                      TBookingCode_Test_S::bcs_RandomCode_Alphanumeric}) {
        // A copy is taken for each kind. Added to d itself, the first numbered section would make
        // the following checks pass whatever their own kind did.
        auto e = d.DeepClone();
        e->Sections()->Add(Item(0, k));
        EXPECT_TRUE(e->CanGenerateValidCode()) << int(k);
    }
}

TEST_F(BookingCodeTest, SectionsTakeTheNextFreePositionAndATakenPositionIsRefused) {
    TBookingCode_SectionItems items;
    items.Add(Item(0, TBookingCode_Test_S::bcs_Text));
    items.Add(Item(0, TBookingCode_Test_S::bcs_Year));
    // Leaves a gap on purpose: the next section without a position becomes 6, one past the
    // highest, and does not fill 3 or 4.
    items.Add(Item(5, TBookingCode_Test_S::bcs_Month));
    items.Add(Item(0, TBookingCode_Test_S::bcs_Date));
    QList<int32_t> positions;
    for (const TBookingCode_SectionItem* i : items.ToArray()) positions.append(i->Position);
    EXPECT_EQ(positions, (QList<int32_t>{1, 2, 5, 6}));
    // The refused section must leave no trace, which is why the count is still 4 and position 5
    // still holds the month.
    EXPECT_EQ(ErrorOf([&] { items.Add(Item(5, TBookingCode_Test_S::bcs_Time)); }), u"Error Message"_s);
    EXPECT_EQ(items.Count(), 4);
    EXPECT_EQ(items.Find_byPosition(5)->Section, TBookingCode_Test_S::bcs_Month);
    // Position 0 is a request for a number and is not stored, so searching for it finds nothing.
    EXPECT_EQ(items.Find_byPosition(0), nullptr);
}

// Two definitions are created so that their ids can be compared: each call draws a new one, in
// braces and with upper-case hexadecimal digits.
TEST_F(BookingCodeTest, TheDefaultDefinitionIsYearPointNumberPointDevice) {
    auto a = TBookingCodeDefinitionFactory::CreateDefault();
    auto b = TBookingCodeDefinitionFactory::CreateDefault();
    EXPECT_NE(a->BookingCodeDefinitionId, b->BookingCodeDefinitionId);
    EXPECT_TRUE(a->BookingCodeDefinitionId.contains(QRegularExpression(u"^\\{[0-9A-F-]{36}\\}$"_s)));
    EXPECT_EQ(a->Name, u"BookingCode"_s);
    EXPECT_EQ(a->CreatedByOperatorId, u"{45929D6F-6690-4F24-8BBE-004855431DFF}"_s);
    EXPECT_EQ(a->CreatedDT_UTC, TClock::NowUTC());
    // Zero stands for a definition that has not been modified since it was created.
    EXPECT_EQ(a->ModifiedDT_UTC, 0);
    // There are six sections although the result shows five parts: the leading text is empty and
    // leaves room for a prefix. The year prints two digits, and 42 is padded to six places.
    EXPECT_EQ(Kinds(*a), (QList<TBookingCode_Test_S>{TBookingCode_Test_S::bcs_Text, TBookingCode_Test_S::bcs_Year, TBookingCode_Test_S::bcs_Text, TBookingCode_Test_S::bcs_SequentialNumber, TBookingCode_Test_S::bcs_Text,
                                   TBookingCode_Test_S::bcs_DeviceCode}));
    TCreateBookingCode_EnvironmentData data;
    data.DeviceCode = u"B"_s;
    auto source = std::make_shared<TScriptedSource>();
    source->Next = 42;
    EXPECT_EQ(TBookingCodeFactory::CreateCode(a.get(), data, source), u"26.000042.B"_s);
}

// A separator makes sense just when something follows it. If the code after it is empty the
// separator goes too, so the default definition gives 26.000001 without a trailing point.
TEST_F(BookingCodeTest, ASeparatorBeforeACodeTheDeviceDoesNotHaveDoesNotEndTheCode) {
    auto source = std::make_shared<TScriptedSource>();
    source->Next = 1;
    // The default definition on a device without a booking code of its own.
    auto d = TBookingCodeDefinitionFactory::CreateDefault();
    EXPECT_EQ(TBookingCodeFactory::CreateCode(d.get(), TCreateBookingCode_EnvironmentData(), source), u"26.000001"_s);
    struct TCaso {
        const char* What;
        QList<std::pair<TBookingCode_Test_S, QString>> Sezioni;
        QString Codice;
    };
    // In the first case both separators disappear, as nothing is printed after either of them. In
    // the second the text comes after the empty device code and is itself the end of the code, so
    // it stays. In the third no earlier part exists that the text could be separating, so it stays
    // as well.
    const TCaso casi[] = {
        {"two separators before two empty codes",
         {{TBookingCode_Test_S::bcs_SequentialNumber, {}}, {TBookingCode_Test_S::bcs_Text, u"-"_s},
          {TBookingCode_Test_S::bcs_DeviceCode, {}}, {TBookingCode_Test_S::bcs_Text, u"/"_s},
          {TBookingCode_Test_S::bcs_OperatorCode, {}}},
         u"000001"_s},
        {"a text that ends the code stays",
         {{TBookingCode_Test_S::bcs_SequentialNumber, {}}, {TBookingCode_Test_S::bcs_DeviceCode, {}},
          {TBookingCode_Test_S::bcs_Text, u"-MARE"_s}},
         u"000001-MARE"_s},
        {"a text with nothing before it stays",
         {{TBookingCode_Test_S::bcs_Text, u"BK-"_s}, {TBookingCode_Test_S::bcs_DeviceCode, {}}},
         u"BK-"_s},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.What);
        TBookingCodeDefinition def;
        for (const auto& [kind, text] : c.Sezioni) def.Sections()->Add(Item(0, kind, 0, text));
        source->Next = 1;
        EXPECT_EQ(TBookingCodeFactory::CreateCode(&def, TCreateBookingCode_EnvironmentData(), source), c.Codice);
    }
}

// Positions start at 1, and the value written to selected is the position to highlight afterwards,
// with 0 for none. Moves past either end, a null definition and an unknown position are refused
// with false.
TEST_F(BookingCodeTest, TheEditorMovesAndDeletesSectionsAndSaysWhatToSelect) {
    auto d = TBookingCodeDefinitionFactory::CreateDefault();
    // Starts at -1, so the 0 checked after the refused move proves that the call writes its output
    // even when it returns false.
    int32_t selected = -1;
    EXPECT_FALSE(TBookingCodeDefinition_EditHelper::MoveUp(d.get(), 1, selected));
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(TBookingCodeDefinition_EditHelper::MoveDown(d.get(), 6, selected));
    EXPECT_FALSE(TBookingCodeDefinition_EditHelper::MoveUp(nullptr, 3, selected));
    // The refused calls must not have touched the order; the year is still second, at index 1.
    EXPECT_EQ(Kinds(*d).at(1), TBookingCode_Test_S::bcs_Year);

    ASSERT_TRUE(TBookingCodeDefinition_EditHelper::MoveUp(d.get(), 3, selected));
    // The selection follows the moved section: the point goes from position 3 to 2, the year takes
    // 3, and moving down from 2 undoes the exchange.
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(d->Sections()->Find_byPosition(3)->Section, TBookingCode_Test_S::bcs_Year);
    EXPECT_EQ(d->Sections()->Find_byPosition(2)->Text, u"."_s);
    ASSERT_TRUE(TBookingCodeDefinition_EditHelper::MoveDown(d.get(), 2, selected));
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(d->Sections()->Find_byPosition(2)->Section, TBookingCode_Test_S::bcs_Year);

    ASSERT_TRUE(TBookingCodeDefinition_EditHelper::Delete(d.get(), 2, selected));
    // After a deletion the selection goes to the section before it, so removing position 2 selects
    // 1, and removing position 1 leaves 0.
    EXPECT_EQ(selected, 1);
    // The sections after the deleted one move up to close the gap, unlike adding, which tolerates
    // gaps.
    EXPECT_EQ(Positions(*d), (QList<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Kinds(*d), (QList<TBookingCode_Test_S>{TBookingCode_Test_S::bcs_Text, TBookingCode_Test_S::bcs_Text, TBookingCode_Test_S::bcs_SequentialNumber, TBookingCode_Test_S::bcs_Text, TBookingCode_Test_S::bcs_DeviceCode}));
    EXPECT_FALSE(TBookingCodeDefinition_EditHelper::Delete(d.get(), 9, selected));
    ASSERT_TRUE(TBookingCodeDefinition_EditHelper::Delete(d.get(), 1, selected));
    EXPECT_EQ(selected, 0);
}

// Empty texts, zero lengths and unset dates are left out of the JSON, so reading must turn a
// missing field back into the same empty value for the second writing to match.
TEST_F(BookingCodeTest, ADefinitionWritesOnlyWhatItHoldsAndReadsBackTheSame) {
    TBookingCodeDefinition d;
    d.BookingCodeDefinitionId = u"{D}"_s;
    // Nine milliseconds check that the fraction is padded to three digits, as .009.
    d.CreatedDT_UTC = DateTimeCore::EncodeDateTime(2026, 5, 4, 3, 2, 1, 9);
    d.CreatedByOperatorId = u"{OP}"_s;
    d.Sections()->Add(Item(0, TBookingCode_Test_S::bcs_Text, 0, u"Lido \"Sole\" à"_s));
    d.Sections()->Add(Item(0, TBookingCode_Test_S::bcs_SequentialNumber, 8));
    const QString text = TBookingCodeDefinition_JSONWriter::WriteToString_Static(&d);
    EXPECT_EQ(text, u"{\"bookingCodeDefinition\":{\"id\":\"{D}\",\"createdDateTime\":\"2026-05-04T03:02:01.009Z\","
                    u"\"createById\":\"{OP}\",\"sections\":[{\"position\":1,\"sectionKind\":1,"
                    u"\"text\":\"Lido \\\"Sole\\\" \\u00E0\"},{\"position\":2,\"sectionKind\":6,\"length\":8}]}}"_s);

    // The creation time is in UTC and must not shift with the local zone, so the same text is read
    // under one zone ahead of UTC and one behind it.
    for (const char* zone : {"Europe/Rome", "America/Los_Angeles"}) {
        const QByteArray old = qgetenv("TZ");
        qputenv("TZ", zone);
        // The C library goes on using the previous zone until tzset is called, so changing the
        // variable by itself would not be enough.
        tzset();
        auto back = TBookingCodeDefinition_JSONReader::CreateFromString_Static(text);
        // The zone is put back before the first assertion, because a failing ASSERT leaves the
        // test at once.
        qputenv("TZ", old);
        tzset();
        ASSERT_TRUE(back) << zone;
        EXPECT_EQ(TBookingCodeDefinition_JSONWriter::WriteToString_Static(back.get()), text) << zone;
        EXPECT_TRUE(back->Name.isEmpty());
        EXPECT_EQ(back->ModifiedDT_UTC, 0);
        EXPECT_EQ(back->Sections()->Find_byPosition(1)->Length, 0);
    }

    // The path goes through a subfolder x that the test itself does not create.
    const QString file = FDocs.Path() + u"/x/def.json"_s;
    ASSERT_TRUE(TBookingCodeDefinition_JSONWriter::WriteToFile_Static(&d, file));
    auto fromFile = TBookingCodeDefinition_JSONReader::CreateFromFile_Static(file);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(TBookingCodeDefinition_JSONWriter::WriteToString_Static(fromFile.get()), text);
    // An empty path is reported with false and a null definition gives an empty text; neither
    // raises.
    EXPECT_FALSE(TBookingCodeDefinition_JSONWriter::WriteToFile_Static(&d, QString()));
    EXPECT_TRUE(TBookingCodeDefinition_JSONWriter::WriteToString_Static(nullptr).isEmpty());
}

// Separates documents that are refused as a whole from those read with a part ignored. Two
// sections at the same position, a text where a number belongs and a fractional length give no
// definition, while a list entry that is not an object is skipped.
TEST_F(BookingCodeTest, DefinitionDocumentsThatCannotBeReadGiveNone) {
    struct TCase {
        QString Text;
        bool Read;
    };
    const TCase cases[] = {
        {QString(), false},
        {u"not json"_s, false},
        {u"[1]"_s, false},
        {u"{\"sections\":[{\"position\":2},{\"position\":2}]}"_s, false},
        {u"{\"sections\":[{\"position\":\"x\"}]}"_s, false},
        {u"{\"sections\":[{\"length\":1.5}]}"_s, false},
        {u"{\"createdDateTime\":\"ieri\"}"_s, true},  // an unreadable date is no date
        {u"{\"sections\":[3,{\"sectionKind\":6}]}"_s, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(bool(TBookingCodeDefinition_JSONReader::CreateFromString_Static(c.Text)), c.Read) << c.Text;
    EXPECT_FALSE(TBookingCodeDefinition_JSONReader::CreateFromFile_Static(FDocs.Path() + u"/missing.json"_s));

    // The outer bookingCodeDefinition object is optional: the fields are also found at the top
    // level.
    auto bare = TBookingCodeDefinition_JSONReader::CreateFromString_Static(u"{\"id\":\"x\"}"_s);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->BookingCodeDefinitionId, u"x"_s);
    EXPECT_EQ(bare->Sections()->Count(), 0);
    // Sections stored without a position are numbered in document order, as when they are added
    // with position 0.
    auto unplaced = TBookingCodeDefinition_JSONReader::CreateFromString_Static(
        u"{\"bookingCodeDefinition\":{\"sections\":[{\"sectionKind\":2},{\"sectionKind\":6}]}}"_s);
    ASSERT_TRUE(unplaced);
    EXPECT_EQ(Positions(*unplaced), (QList<int32_t>{1, 2}));
    EXPECT_EQ(Kinds(*unplaced), (QList<TBookingCode_Test_S>{TBookingCode_Test_S::bcs_Year, TBookingCode_Test_S::bcs_SequentialNumber}));
}

// -------------------------------------------------------------------------------------------------
// Generation

TEST_F(BookingCodeTest, EachKindOfSectionAddsItsText) {
    TCreateBookingCode_EnvironmentData data;
    data.DeviceCode = u"DV"_s;
    data.OperatorCode = u"OP"_s;
    data.AppCode = u"WEB"_s;
    const TDateTime now = TClock::Now();
    struct TCase {
        TBookingCode_Test_S Kind;
        int32_t Length;
        QString Text;
        QString Expected;
    };
    // For the year a length of 1 to 3 keeps the last digits, 2026 giving 6, 26 or 026, and other
    // lengths print it in full. For the month 1 and 2 give the number, 3 the short name and 0 the
    // full name. A sequential number takes a length of 8 but falls back to six digits for 0 and
    // 13. The device code ignores both its length and its text.
    const TCase cases[] = {
        {TBookingCode_Test_S::bcs_NotSpecified, 3, u"x"_s, QString()},
        {TBookingCode_Test_S::bcs_Text, 0, u"BK-"_s, u"BK-"_s},
        {TBookingCode_Test_S::bcs_Year, 0, {}, u"2026"_s},
        {TBookingCode_Test_S::bcs_Year, 1, {}, u"6"_s},
        {TBookingCode_Test_S::bcs_Year, 2, {}, u"26"_s},
        {TBookingCode_Test_S::bcs_Year, 3, {}, u"026"_s},
        {TBookingCode_Test_S::bcs_Year, 7, {}, u"2026"_s},
        {TBookingCode_Test_S::bcs_Month, 1, {}, u"10"_s},
        {TBookingCode_Test_S::bcs_Month, 2, {}, u"10"_s},
        {TBookingCode_Test_S::bcs_Month, 3, {}, u"ott"_s},
        {TBookingCode_Test_S::bcs_Month, 0, {}, u"ottobre"_s},
        {TBookingCode_Test_S::bcs_Date, 0, {}, DateToStr(now)},
        {TBookingCode_Test_S::bcs_Time, 0, {}, TimeToStr(now)},
        {TBookingCode_Test_S::bcs_SequentialNumber, 0, {}, u"000001"_s},
        {TBookingCode_Test_S::bcs_SequentialNumber, 8, {}, u"00000001"_s},
        {TBookingCode_Test_S::bcs_SequentialNumber, 13, {}, u"000001"_s},
        {TBookingCode_Test_S::bcs_DeviceCode, 4, u"x"_s, u"DV"_s},
        {TBookingCode_Test_S::bcs_OperatorCode, 0, {}, u"OP"_s},
        {TBookingCode_Test_S::bcs_AppCode, 0, {}, u"WEB"_s},
    };
    for (const TCase& c : cases) {
        // Every case must start from number 1, otherwise the second sequential case would expect
        // 00000001 and get 00000002.
        TBookingCodeRepositoryDemo::SerialNumber_Clear();
        auto d = Definition({{c.Kind, c.Length, c.Text}});
        EXPECT_EQ(Code(*d, data), c.Expected) << int(c.Kind) << " " << c.Length;
    }
    // The expected date and time come from the same functions, so two empty results would match.
    // These checks rule that out and make sure the two texts differ.
    EXPECT_FALSE(DateToStr(now).isEmpty());
    EXPECT_NE(DateToStr(now), TimeToStr(now));

    // March has no leading zero with length 1.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 3, 1, 0, 0, 0, 0));
    EXPECT_EQ(Code(*Definition({{TBookingCode_Test_S::bcs_Month, 1, {}}})), u"3"_s);
    // The difference between lengths 1 and 2 shows just in a month with a single digit; October
    // gives 10 for both.
    EXPECT_EQ(Code(*Definition({{TBookingCode_Test_S::bcs_Month, 2, {}}})), u"03"_s);
}

TEST_F(BookingCodeTest, SectionsAreJoinedInPositionOrderAndNumbersAreNeverCut) {
    auto d = Definition({{TBookingCode_Test_S::bcs_Text, 0, u"BK-"_s}, {TBookingCode_Test_S::bcs_Year, 4, {}}, {TBookingCode_Test_S::bcs_SequentialNumber, 3, {}}});
    // A length of 3 lies below the minimum of six, so the number is still printed as 000001. The
    // next call goes on to 000002 with the same definition.
    EXPECT_EQ(Code(*d), u"BK-2026000001"_s);
    EXPECT_EQ(Code(*d), u"BK-2026000002"_s);

    auto source = std::make_shared<TScriptedSource>();
    // Nine digits for a length of 8: the length pads short numbers but cuts none, since dropping a
    // digit could make two bookings share a code.
    source->Next = 123456789;
    auto long8 = Definition({{TBookingCode_Test_S::bcs_SequentialNumber, 8, {}}});
    EXPECT_EQ(TBookingCodeFactory::CreateCode(long8.get(), {}, source), u"123456789"_s);

    // Inserted out of order: the positions decide.
    TBookingCodeDefinition out;
    out.Sections()->Add(Item(3, TBookingCode_Test_S::bcs_Text, 0, u"c"_s));
    out.Sections()->Add(Item(1, TBookingCode_Test_S::bcs_Text, 0, u"a"_s));
    out.Sections()->Add(Item(2, TBookingCode_Test_S::bcs_Text, 0, u"b"_s));
    EXPECT_EQ(Code(out), u"abc"_s);
    // Without a definition there is nothing to join, and the result is an empty text instead of an
    // exception.
    EXPECT_TRUE(TBookingCodeFactory::CreateCode(nullptr, {}, source).isEmpty());
}

// Lengths from 6 to 12 are used as given, and anything outside falls back to 6: both 5 and 13 give
// six characters, while 9 and 12 stay.
TEST_F(BookingCodeTest, RandomSectionsUseTheirAlphabetAndEffectiveLength) {
    struct TCase {
        TBookingCode_Test_S Kind;
        QString Pattern;
    };
    const TCase cases[] = {{TBookingCode_Test_S::bcs_RandomCode_Numerical, u"^[0-9]+$"_s},
                           {TBookingCode_Test_S::bcs_RandomCode_Alphabetical, u"^[A-Z]+$"_s},
                           {TBookingCode_Test_S::bcs_RandomCode_Alphanumeric, u"^[0-9A-Z]+$"_s}};
    for (const TCase& c : cases) {
        const QRegularExpression re(c.Pattern);
        for (const auto& [length, expected] :
             std::initializer_list<std::pair<int32_t, int>>{{0, 6}, {5, 6}, {6, 6}, {9, 9}, {12, 12}, {13, 6}}) {
            // A new source for each length keeps Checked limited to the code drawn in this round.
            auto source = std::make_shared<TScriptedSource>();
            const QString code = TBookingCodeFactory::CreateCode(Definition({{c.Kind, length, {}}}).get(), {}, source);
            EXPECT_EQ(code.size(), expected) << int(c.Kind) << " " << length;
            EXPECT_TRUE(re.match(code).hasMatch()) << code;
            EXPECT_EQ(source->Checked, QStringList{code});  // each section is checked by itself
        }
    }
    // Draws are spread over the whole alphabet, not one repeated string.
    QSet<QChar> seen;
    QSet<QString> codes;
    for (int i = 0; i < 200; ++i) {
        // 200 draws of 8 give 1600 characters over 36 symbols, so a missing symbol is practically
        // impossible, and with 36 to the power of 8 possible strings so is a repeated one.
        const QString s = TBookingCodeFactory::GetRandomString_Alphanumeric(8);
        codes.insert(s);
        for (const QChar ch : s) seen.insert(ch);
    }
    EXPECT_EQ(codes.size(), 200);
    // Ten digits plus twenty-six capital letters.
    EXPECT_EQ(seen.size(), 36);
    // A length of zero or below gives an empty text and no error; the fallback to six belongs to
    // CreateCode, not to these functions.
    EXPECT_TRUE(TBookingCodeFactory::GetRandomString_Numerical(0).isEmpty());
    EXPECT_TRUE(TBookingCodeFactory::GetRandomString_Alphabetical(-3).isEmpty());
}

TEST_F(BookingCodeTest, GenerationFailsWithoutASourceOrANumberOrAFreeRandomCode) {
    auto taken = std::make_shared<TScriptedSource>();
    taken->AllTaken = true;
    EXPECT_EQ(ErrorOf([&] {
                  (void)TBookingCodeFactory::CreateCode(Definition({{TBookingCode_Test_S::bcs_RandomCode_Alphabetical, 6, {}}}).get(),
                                                        {}, taken);
              }),
              u"Error Message"_s);
    // The generator gives up after 20 draws and raises, so a source that answers every code as
    // taken cannot keep it looping.
    EXPECT_EQ(taken->Checked.size(), 20);

    auto none = std::make_shared<TScriptedSource>();
    // Zero does not count as a serial number, so the generator raises and does not print 000000.
    none->Next = 0;
    EXPECT_EQ(ErrorOf([&] {
                  (void)TBookingCodeFactory::CreateCode(Definition({{TBookingCode_Test_S::bcs_SequentialNumber, 6, {}}}).get(), {}, none);
              }),
              u"Error Message"_s);
    // With no source neither a serial number nor the check of a random code is possible, so both
    // kinds raise before a code is returned.
    for (const TBookingCode_Test_S k : {TBookingCode_Test_S::bcs_SequentialNumber, TBookingCode_Test_S::bcs_RandomCode_Numerical})
        EXPECT_EQ(ErrorOf([&] { (void)TBookingCodeFactory::CreateCode(Definition({{k, 6, {}}}).get(), {}, nullptr); }),
                  u"Error Message"_s);
    TBookingCodeDefinition odd;
    // The list accepts a kind outside the enum; the error comes when a code is generated from it.
    odd.Sections()->Add(Item(1, TBookingCode_Test_S(13)));
    EXPECT_EQ(ErrorOf([&] { (void)Code(odd); }), u"Error Message"_s);
    // Sections without a number need no source.
    EXPECT_EQ(TBookingCodeFactory::CreateCode(Definition({{TBookingCode_Test_S::bcs_Text, 0, u"T"_s}}).get(), {}, nullptr), u"T"_s);
}

// Asking about a code also reserves it: the first question answers false, meaning free, and writes
// the code to the register, so the same question then answers true.
TEST_F(BookingCodeTest, TheRegisterRemembersEveryRandomCodeHandedOut) {
    TBookingCodeRepositoryLocal local;
    const QString path = TBookingCodeRepositoryLocal::RegisterFilePathAndName();
    EXPECT_TRUE(path.endsWith(u"/bookingCodes.xml"_s));
    // Makes sure the file does not exist yet, so its presence after the next call shows that the
    // first check creates it.
    ASSERT_FALSE(QFile::exists(path));
    EXPECT_FALSE(local.CheckRandomCode(u"ABC123"_s));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(local.CheckRandomCode(u"ABC123"_s));
    // A quote inside a code must not end the entry early. It is stored doubled, and the second
    // question shows it is still found.
    EXPECT_FALSE(local.CheckRandomCode(u"A\"B"_s));
    EXPECT_TRUE(local.CheckRandomCode(u"A\"B"_s));
    EXPECT_FALSE(local.CheckRandomCode(u"ABC12"_s));  // a part of a code is not that code

    const QByteArray bytes = TTempDocumentsFolder::ReadFile(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<table type=\"bookingCode\" created=\""));
    // Entries follow one another in quotes with no separator. The quotes belong to the comparison,
    // which is why ABC12 was not found inside ABC123 and now has an entry of its own.
    EXPECT_TRUE(bytes.endsWith("\">\"ABC123\"\"A\"\"B\"\"ABC12\""));
    EXPECT_TRUE(local.WriteCode(u"x"_s));
}

// Called without a source, CreateCode picks the local one. That is allowed while the data are on
// this machine, and raises as soon as the saved configuration points to a server.
TEST_F(BookingCodeTest, TheLocalSourceIsRefusedWhenTheDataLiveOnTheServer) {
    auto d = Definition({{TBookingCode_Test_S::bcs_Text, 0, u"T"_s}});
    EXPECT_EQ(TBookingCodeFactory::CreateCode(d.get(), {}), u"T"_s);
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FLAN_Address = u"127.0.0.1"_s;
    cfg.FLAN_Port = 8190;
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error;
    // Confirms that the saved configuration is really in effect; otherwise the next check would
    // fail for an unrelated reason.
    ASSERT_TRUE(DbLocation_IsOnServer());
    // The definition is a plain text that needs no number, so the refusal comes from the choice of
    // source and not from a section.
    EXPECT_EQ(ErrorOf([&] { (void)TBookingCodeFactory::CreateCode(d.get(), {}); }), u"Error Message"_s);
}

// The device's id and code come from a reader function that can be replaced, so the test needs no
// real authorisation.
TEST_F(BookingCodeTest, TheEnvironmentComesFromTheDeviceAuthorisationAndTheLogin) {
    TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
        a_id = u"{DEV}"_s;
        a_code = u"B"_s;
        return true;
    });
    TCreateBookingCode_EnvironmentData data = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    EXPECT_EQ(data.DeviceId, u"{DEV}"_s);
    EXPECT_EQ(data.DeviceCode, u"B"_s);
    EXPECT_TRUE(data.AppCode.isEmpty());
    // An exception in the reader does not reach the caller. The environment is still created, with
    // the device fields empty.
    TBookingCode_ServerLink::SetDeviceAuthReader([](QString&, QString&) -> bool { throw Exception(u"broken"_s); });
    data = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    EXPECT_TRUE(data.DeviceId.isEmpty());
    // The reader is static, so it is removed here; otherwise later tests would see this device.
    // Without a reader the device code is empty.
    TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
    EXPECT_TRUE(TCreateBookingCode_EnvironmentDataFactory::CreateClient().DeviceCode.isEmpty());
}

// -------------------------------------------------------------------------------------------------
// Requests to the LAN server

TEST_F(BookingCodeTest, CommandNamesMatchExactly) {
    using R = TBookingCodeRequestId;
    // The comparison is case-sensitive and does not trim: a capital P or a trailing space already
    // makes the name unknown, and so does an empty one.
    const std::pair<const char16_t*, R> cases[] = {{u"createBookingCode", R::bcrid_Code_CreateNew},
                                                   {u"peekBookingCode", R::bcrid_Code_SerialNumberPeek},
                                                   {u"writeBookingCode", R::bcrid_Code_SerialNumberSet},
                                                   {u"readBookingCodeDefinition", R::bcrid_Definition_Read},
                                                   {u"writeBookingCodeDefinition", R::bcrid_Definition_Write},
                                                   {u"PeekBookingCode", R::bcrid_NotSpecified},
                                                   {u"peekBookingCode ", R::bcrid_NotSpecified},
                                                   {u"", R::bcrid_NotSpecified}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(TBookingCodeRequestIdHelper::CmdName_to_RequestId(QString::fromUtf16(name)), id)
            << QString::fromUtf16(name);
}

// Tokens are random, so the expected JSON either inserts the token of the request itself or
// compares just the part after it.
TEST_F(BookingCodeTest, EachRequestCarriesANewTokenItsCommandAndItsData) {
    TBookingCodeRESTLegacyRequestFactory codes;
    auto peek = codes.PeekBookingCodeSerialNumber();
    EXPECT_TRUE(peek->Token.contains(QRegularExpression(u"^\\{[0-9A-F-]{36}\\}$"_s)));
    EXPECT_EQ(codes.SerializeRequest(peek.get()), u"{\"request_bookingCode\":{\"token\":\""_s + peek->Token +
                                                      u"\",\"cmdName\":\"peekBookingCode\"}}"_s);
    EXPECT_NE(codes.PeekBookingCodeSerialNumber()->Token, peek->Token);

    auto write = codes.WriteBookingCodeSerialNumber(500);
    EXPECT_EQ(write->CmdName, u"writeBookingCode"_s);
    // The new serial number travels as text, in quotes, although it is passed in as a number.
    EXPECT_TRUE(codes.SerializeRequest(write.get()).endsWith(u"\"cmdName\":\"writeBookingCode\",\"newSerialNumber\":\"500\"}}"_s));

    TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
        a_id = u"{DEV}"_s;
        a_code = u"B"_s;
        return true;
    });
    auto create = codes.NewBookingCode();
    // The reader is removed before the request is serialised, and the device data still appear
    // below. They are therefore captured when the request is created.
    TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
    EXPECT_EQ(create->CmdName, u"createBookingCode"_s);
    EXPECT_TRUE(codes.SerializeRequest(create.get())
                    .endsWith(u"\"cmdName\":\"createBookingCode\",\"deviceId\":\"{DEV}\",\"deviceCode\":\"B\"}}"_s));

    TBookingCodeTemplateRESTLegacyRequestFactory templates;
    auto load = templates.LoadBookingCodeDefinition();
    EXPECT_EQ(load->CmdName, u"readBookingCodeDefinition"_s);
    auto def = TBookingCodeDefinitionFactory::CreateDefault();
    auto save = templates.SaveBookingCodeTemplate(def.get());
    EXPECT_EQ(save->CmdName, u"writeBookingCodeDefinition"_s);
    // The definition is sent as Base64, broken by CR LF into lines of 76 characters, of which the
    // last may be shorter.
    const QStringList lines = save->DataAsBase64.split(u"\r\n"_s);
    // With a single line the loop below would check nothing, so a definition long enough to wrap
    // is required.
    ASSERT_GT(lines.size(), 1);
    for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 76);
    // The line breaks are transport formatting; joined and decoded, the data must equal the JSON
    // the writer produces directly.
    const QByteArray decoded = QByteArray::fromBase64(lines.join(QString()).toLatin1());
    EXPECT_EQ(QString::fromUtf8(decoded), TBookingCodeDefinition_JSONWriter::WriteToString_Static(def.get()));
    EXPECT_TRUE(templates.SerializeRequest(save.get()).contains(u"\"data\":\""_s + lines[0] + u"\\u000D\\u000A"_s));

    TClientRestRequest_BookingCode_Request copy;
    copy.DeepCopy(save.get());
    EXPECT_TRUE(copy.UgualeA(save.get()));
    EXPECT_TRUE(save->DeepClone()->UgualeA(&copy));
    // One differing field is enough to make two requests unequal, and a null request equals none.
    copy.AppCode = u"x"_s;
    EXPECT_FALSE(copy.UgualeA(save.get()));
    EXPECT_FALSE(copy.UgualeA(nullptr));
    // Copying from null empties the target, which then equals a new request. Since empty fields
    // are not written, its JSON is an empty object.
    copy.DeepCopy(nullptr);
    EXPECT_TRUE(copy.UgualeA(std::make_unique<TClientRestRequest_BookingCode_Request>().get()));
    EXPECT_EQ(TClientRestRequest_BookingCode_Request_JSONWriter().WriteToText(&copy), u"{\"request_bookingCode\":{}}"_s);
}

// The logged-in operator's booking-code prefix reaches the environment data and, trimmed, the
// fixed-format code of the counter table.
TEST_F(BookingCodeTest, TheOperatorOfTheLastLoginSignsTheCodes) {
    // Lowers the number of hashing iterations so that setting and checking the password does not
    // slow the test. The setting is static, so the last line of the test calls it again with 0.
    TUtente_PasswordHash::ImpostaIterazioniPerTest(1000);
    TUtente_List users;
    auto mario = std::make_unique<TUtente>();
    mario->SetId(u"{M}"_s);
    mario->SetIsEnabled(true);
    mario->SetUserName(u"mario"_s);
    // The surrounding spaces are deliberate: they show which of the two code generators trims the
    // prefix.
    mario->SetBookingCode(u" MR "_s);
    mario->ImpostaPassword(u"Sole"_s);
    (void)users.Add(std::move(mario));
    QString error;
    // The user list must be stored before the login, because Accedi receives just the id and the
    // password.
    ASSERT_TRUE(TUtente_Repository::Write(&users, error)) << error;
    TPassword_Controller* pc = TPassword_Controller::Instance();
    ASSERT_TRUE(pc);
    ASSERT_TRUE(pc->Accedi(u"{M}"_s, u"Sole"_s, false));

    const TCreateBookingCode_EnvironmentData data = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    EXPECT_EQ(data.OperatorId, u"{M}"_s);
    EXPECT_EQ(data.OperatorCode, u" MR "_s);
    // The operator section prints the prefix as it was entered, spaces included.
    EXPECT_EQ(Code(*Definition({{TBookingCode_Test_S::bcs_OperatorCode, 0, {}}, {TBookingCode_Test_S::bcs_SequentialNumber, 0, {}}}), data), u" MR 000001"_s);
    int32_t count = 122;
    // The next number after 122 is padded to six digits and set between the trimmed prefix and the
    // suffix: MR, 000123, M.
    EXPECT_EQ(TCalvexa_PO_Codice_Generatore::Genera(1, u"M"_s, count), u"MR000123M"_s);

    // After the operator is detached the prefix is gone from both places: the code starts with the
    // number and the environment has no operator code.
    ASSERT_TRUE(pc->DeassociaUtente());
    count = 0;
    EXPECT_EQ(TCalvexa_PO_Codice_Generatore::Genera(1, u"M"_s, count), u"000001M"_s);
    EXPECT_TRUE(TCreateBookingCode_EnvironmentDataFactory::CreateClient().OperatorCode.isEmpty());
    TUtente_PasswordHash::ImpostaIterazioniPerTest(0);
}

}  // namespace TBookingCode_Test_detail
