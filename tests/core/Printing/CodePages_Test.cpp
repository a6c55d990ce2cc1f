/*
 * Checks the stored code-page tables against the C library's pages, the character maps built from
 * them, the lists of pages a printer supports, and the figures kept for printer models. A table
 * entry holds a published code point and the character used for the map; the two are compared
 * separately, because some positions differ on purpose. PublishedChar gives the outside reference
 * for the large comparison, while the other tests pin single values. In the maps 0 stands for
 * "none" in both directions, from byte to character and back.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <QMap>
#include <set>

#include "Foundation/Exception_Unit.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace CodePages_Test_detail {

// The character of one byte in a published page, through the C library; 0 when it has none.
char32_t PublishedChar(const char* a_iconvName, uint8_t a_byte) {
    // "UTF-32LE" names the byte order, so iconv writes no byte-order mark and one character is
    // exactly four bytes. An unknown page name makes iconv_open return -1.
    iconv_t cd = iconv_open("UTF-32LE", a_iconvName);
    if (cd == iconv_t(-1)) return 0;
    char in[1] = {char(a_byte)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
    iconv_close(cd);
    // The buffer has room for eight bytes, so four left over means exactly one character was
    // written; an undefined byte makes iconv fail. Both cases end as 0.
    if (r == size_t(-1) || outLeft != 4) return 0;
    // Putting the bytes together by hand keeps the result independent of the machine's byte order.
    // Byte 0xD5 of IBM858 comes out as AC 20 00 00, which gives 0x20AC, the euro. The top byte is
    // widened to unsigned before the shift so that it cannot run into a sign bit.
    return char32_t(uint8_t(out[0]) | uint8_t(out[1]) << 8 | uint8_t(out[2]) << 16 | uint32_t(uint8_t(out[3])) << 24);
}

// Every stored upper half against the published page, where the C library knows that page:
// only the positions the stored tables leave out of the map and the listed replacements differ.
TEST(CodePages, StoredTablesAreThePublishedPagesApartFromTheirListedDepartures) {
    // The C library's copies of the common pages must be there, or nothing would be compared.
    ASSERT_EQ(PublishedChar("IBM437", 0x82), U'é');
    ASSERT_EQ(PublishedChar("IBM858", 0xD5), U'€');
    struct Page {
        int32_t N;
        const char* Iconv;
        std::set<int> Departures;  // positions whose map character is not the published one
        std::set<int> Published;   // positions whose stored published character is written as listed
    };
    std::set<int> pc869 = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x87, 0x93, 0x94, 0xF0, 0xFF};
    std::set<int> iso2 = {0xA0, 0xAD};
    for (int b = 0x80; b <= 0x9F; ++b) iso2.insert(b);
    std::set<int> iso15 = {0xAD};
    // With 0xAD this makes the same 34 positions as iso2: 0x80 to 0xA0 and 0xAD.
    for (int b = 0x80; b <= 0xA0; ++b) iso15.insert(b);
    // The C library's IBM851 swaps Mu and Nu at B7/B8, has the plain acute and the ogonek at EF
    // and F7 where the printer's page has the Greek tonos and dialytika tonos, and a soft hyphen
    // and a no-break space at F0 and FF; the stored table is the printer's page.
    const std::set<int> pc851 = {0x91, 0xB7, 0xB8, 0xEF, 0xF0, 0xF7, 0xFF};
    const Page pages[] = {
        {0, "IBM437", {0xFF}, {}},
        {2, "IBM850", {0xF0, 0xFF}, {}},
        {3, "IBM860", {0xFF}, {}},
        {4, "IBM863", {0xFF}, {}},
        {5, "IBM865", {0xFF}, {}},
        {11, "IBM851", pc851, pc851},
        {16, "CP1252", {0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xAD}, {}},
        {18, "IBM852", {0xF0, 0xFF}, {}},
        {19, "IBM858", {0xF2}, {0xFF}},  // the published column holds a space at FF
        {38, "IBM869", pc869, {}},
        {39, "ISO-8859-2", iso2, {}},
        {40, "ISO-8859-15", iso15, {}},
    };
    for (const Page& p : pages) {
        const auto* table = TEPSON_CodePageTables::UpperHalf(p.N);
        ASSERT_NE(table, nullptr) << p.N;
        // Byte 0x41 is "A" in each listed page, so it serves as a probe. A page that fails it is
        // passed over without a failure, which is why two pages are asserted before the loop.
        if (PublishedChar(p.Iconv, 0x41) != U'A') continue;  // the C library lacks the page
        for (const TCodePageRec& r : *table) {
            const char32_t published = PublishedChar(p.Iconv, r.CodePageIndex);
            // The stored code point is compared even where the map character departs. On page 19
            // byte 0xF2 must still hold the published 0x2017, although its map character is "=".
            if (published != 0 && !p.Published.count(r.CodePageIndex))
                EXPECT_EQ(char32_t(r.CodePoint), published) << "ESC t " << p.N << " byte " << int(r.CodePageIndex);
            if (p.Departures.count(r.CodePageIndex)) continue;
            // A byte the published page leaves undefined gives 0 here, so unless it is listed as a
            // departure its map character must be 0 too.
            EXPECT_EQ(char32_t(r.UnicodeSymbol), published) << "ESC t " << p.N << " byte " << int(r.CodePageIndex);
        }
    }
}

TEST(CodePages, ThePrintersGreekPageWhereTheCLibraryDiffers) {
    const auto* t = TEPSON_CodePageTables::UpperHalf(11);
    // The table begins at byte 0x80: byte 0xB7 is entry 0x37.
    const auto symbol = [&](int a_byte) { return (*t)[size_t(a_byte - 0x80)].UnicodeSymbol; };
    // These two are the Greek capitals Mu and Nu. They look like the Latin M and N, but typing the
    // Latin letters would make the checks fail.
    EXPECT_EQ(symbol(0xB7), u'Μ');
    EXPECT_EQ(symbol(0xB8), u'Ν');
    EXPECT_EQ(symbol(0xEF), u'΄');
    EXPECT_EQ(symbol(0xF7), u'΅');
    const auto m11 = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(11, -1);
    for (int b : {0x91, 0xF0, 0xFF}) EXPECT_EQ(m11->GetSymbol(uint8_t(b)), 0) << b;
}

TEST(CodePages, TheDeparturesOfTheStoredTables) {
    const auto symbol = [](int32_t a_n, int a_byte) { return (*TEPSON_CodePageTables::UpperHalf(a_n))[size_t(a_byte - 0x80)].UnicodeSymbol; };
    EXPECT_EQ(symbol(38, 0x87), u'€');
    EXPECT_EQ(symbol(39, 0x80), u'░');
    EXPECT_EQ(symbol(39, 0x9F), u'®');
    EXPECT_EQ(symbol(40, 0xAD), u'S');
    EXPECT_EQ(symbol(19, 0xF2), u'=');
    EXPECT_EQ((*TEPSON_CodePageTables::UpperHalf(19))[0xF2 - 0x80].CodePoint, 0x2017);
    EXPECT_EQ(symbol(19, 0xFF), char16_t(0x00A0));  // PC858 keeps its no-break space
    // Entry 0x7F is byte 0xFF. Its published column holds a plain space while its map character,
    // checked just above, is the no-break space.
    EXPECT_EQ((*TEPSON_CodePageTables::UpperHalf(19))[0x7F].CodePoint, 0x20);
    // A page number without a stored table gives null, so a caller has to check before reading
    // entries.
    EXPECT_EQ(TEPSON_CodePageTables::UpperHalf(7), nullptr);
}

TEST(CodePages, MapsOfCodeTablesAndInternationalSets) {
    using F = TEPSON_PageCode_SingleByte_Factory;
    const auto m19 = F::CreateCodePage_SingleByte(19, -1);
    EXPECT_EQ(m19->GetIndex(u'€'), 0xD5);
    EXPECT_EQ(m19->GetIndex(u'é'), 0x82);
    EXPECT_EQ(m19->GetIndex(u'Ω'), 0);
    EXPECT_EQ(m19->GetSymbol(0xF2), 0);  // "=" stays at 0x3D only
    EXPECT_EQ(m19->GetIndex(u'='), 0x3D);
    const auto m16 = F::CreateCodePage_SingleByte(16, -1);
    EXPECT_EQ(m16->GetIndex(u'€'), 0x80);
    EXPECT_EQ(m16->GetSymbol(0x81), 0);
    EXPECT_EQ(m16->GetSymbol(0xA0), 0);
    // The second argument chooses an international set, which replaces characters in the lower
    // half. Set 6 puts "é" at 0x5D, and page 0 also has it at 0x82: the lookup answers with the
    // lower byte. "[" loses its place at 0x5B and has no byte left.
    const auto m0i6 = F::CreateCodePage_SingleByte(0, 6);
    EXPECT_EQ(m0i6->GetSymbol(0x5B), u'°');
    EXPECT_EQ(m0i6->GetSymbol(0x60), u'ù');
    EXPECT_EQ(m0i6->GetIndex(u'ù'), 0x60);
    EXPECT_EQ(m0i6->GetIndex(u'é'), 0x5D);
    EXPECT_EQ(m0i6->GetIndex(u'['), 0);
    // Page 7 has no stored table but still gets a map: its upper half is empty and its lower half
    // works as usual. A negative page number gives the same map as page 0, compared over the full
    // 256 bytes.
    const auto m7 = F::CreateCodePage_SingleByte(7, -1);
    const auto mNeg = F::CreateCodePage_SingleByte(-5, -1);
    const auto m0 = F::CreateCodePage_SingleByte(0, -1);
    for (int b = 0; b < 256; ++b) {
        if (b >= 0x80) EXPECT_EQ(m7->GetSymbol(uint8_t(b)), 0) << b;
        EXPECT_EQ(mNeg->GetSymbol(uint8_t(b)), m0->GetSymbol(uint8_t(b))) << b;
    }
    for (const auto* m : {m19.get(), m16.get(), m0i6.get(), m7.get()}) {
        // Byte 0x7F prints as a blank too, yet looking up the blank must still give 0x20. Control
        // bytes such as 0x10 have no character.
        EXPECT_EQ(m->GetSymbol(0x7F), u' ');
        EXPECT_EQ(m->GetSymbol(0x10), 0);
        EXPECT_EQ(m->GetIndex(u' '), 0x20);
    }
    // Written as a number because the Greek beta is easily taken for the German sharp s, U+00DF.
    EXPECT_EQ(TEPSON_CodePageTables::IcsCharacters(2).at(13), QChar(0x03B2));
    EXPECT_EQ(TEPSON_CodePageTables::IcsCharacters(13).at(6), u'W');
    EXPECT_EQ(TEPSON_CodePageTables::IcsCharacters(14), QString());
    for (int s = 0; s <= 13; ++s) EXPECT_EQ(TEPSON_CodePageTables::IcsCharacters(s).size(), 14) << s;
}

TEST(CodePages, PrintableTables) {
    const QList<QByteArray> lower = TSingleByteCharacterCodePageTableGenerator::CreateTable_8Columns_forCommonPage(0);
    // One heading line and one line for each of the 16 low digits; the columns are the high
    // digits.
    ASSERT_EQ(lower.size(), 17);
    EXPECT_EQ(lower[0], QByteArray("   0 1 2 3 4 5 6 7").leftJustified(48, ' '));
    EXPECT_EQ(lower[4], QByteArray("3  . ._# 3 C S c s").leftJustified(48, ' '));
    const QList<QByteArray> upper = TSingleByteCharacterCodePageTableGenerator::CreateTable_8Columns_forCodePage(20);
    ASSERT_EQ(upper.size(), 17);
    EXPECT_EQ(upper[0], QByteArray("   8 9 A B C D E F  "));
    // The cells hold the raw bytes. A column's byte stands at 3 + 2 * column, so the eighth column
    // of the last line is at 17 and holds 0xFF.
    EXPECT_EQ(uint8_t(upper[1][3]), 0x80);
    EXPECT_EQ(uint8_t(upper[16][17]), 0xFF);
}

TEST(CodePages, SupportSetsAndDisplayTexts) {
    // Blanks and empty entries are skipped and a range includes both ends. A range that runs
    // backwards adds nothing and raises nothing, unlike a malformed entry or a number above 255.
    const auto s = TPrinter_CodePageSupport::CreateFromString(u" 1-3 , 7,,"_s);
    EXPECT_EQ(s->ToList(), (QList<int32_t>{1, 2, 3, 7}));
    EXPECT_TRUE(TPrinter_CodePageSupport::CreateFromString(u"5-2"_s)->ToList().isEmpty());
    EXPECT_THROW(TPrinter_CodePageSupport::CreateFromString(u"1-2-3"_s), Exception);
    EXPECT_THROW(TPrinter_CodePageSupport::CreateFromString(u"300"_s), Exception);
    EXPECT_THROW(TPrinter_CodePageSupport::CreateFromString(u"x"_s), EConvertError);
    EXPECT_THROW((void)s->IsSupported(256), Exception);
    const auto m26 = TPrinter_CodePageSupport::CreateForPrinter(26);
    EXPECT_EQ(TPrinter_CodePageSupport::CreateForPrinter(27)->ToList(), m26->ToList());
    EXPECT_EQ(m26->ToList().size(), 6 + 11 + 1 + 24 + 1);
    EXPECT_TRUE(m26->IsSupported(255));
    EXPECT_FALSE(m26->IsSupported(22));
    EXPECT_TRUE(TPrinter_CodePageSupport::CreateForPrinter(1)->ToList().isEmpty());

    const auto list = TPOSPrinter_CodePage_ESCPOSn_DisplayText_Factory::CreateList_forPrinter(24);
    ASSERT_EQ(list->Count(), 13);
    EXPECT_EQ(list->Item(0).DisplayText, u"PC437: USA, Standard Europe"_s);
    EXPECT_EQ(list->Item(12).DisplayText, u"ISO8859-15: Latin9"_s);
    ASSERT_NE(list->Find_by_ESCPOSn(19), nullptr);
    EXPECT_EQ(list->Find_by_ESCPOSn(19)->DisplayText, u"PC858: Euro"_s);
    // Page 1 is not in this model's list, so the search gives null; an unknown page's display text
    // is empty instead.
    EXPECT_EQ(list->Find_by_ESCPOSn(1), nullptr);
    EXPECT_EQ(CharacterCodeTable_DisplayText(99), QString());
    EXPECT_EQ(CharacterCodeTable_DisplayText(53), u"KZ1048: Kazakhstan"_s);
    EXPECT_EQ(TPOSPrinter_CodePage_Helper::GetDefaultESCPOSn_forCurrentLocale(), 19);
}

// ---- printer models

TEST(PrinterModels, CharactersPerLineByModelAndMode) {
    using M = TTextSizeMode;
    struct Case {
        const char* Name;
        int32_t PrinterId;
        int32_t CplA;
        M Mode;
        int32_t FontA, FontB;
    };
    // Font B is four thirds of font A, rounded down, and double width halves font A first: 35
    // becomes 17, and 17 gives 22, not the 23 that half of 46 would be. Double height leaves the
    // count alone. A model whose width gives no count yields 0 in both fonts.
    const Case cases[] = {
        {"TM-T20 80mm standard", 24, 0, M::tsm_Standard, 48, 64},
        {"TM-T20 80mm double", 24, 0, M::tsm_DoubleWH, 24, 32},
        {"58mm standard", 9992, 0, M::tsm_Standard, 35, 46},
        {"58mm double width", 9992, 0, M::tsm_DoubleWidht, 17, 22},
        {"receipt without width", 16, 0, M::tsm_Standard, 0, 0},
        {"76mm", 32, 0, M::tsm_Standard, 0, 0},
        {"set 42, double height", 0, 42, M::tsm_DoubleHeight, 42, 56},
        {"set 42, double width", 0, 42, M::tsm_DoubleWidht, 21, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPrinterPhys p;
        p.PrinterId = c.PrinterId;
        p.CharactersPerLine_fontA = c.CplA;
        EXPECT_EQ(p.GetCharactersPerLine_fontA(c.Mode), c.FontA);
        EXPECT_EQ(p.GetCharactersPerLine_fontB(c.Mode), c.FontB);
    }
    TPrinterPhys p;
    p.CharactersPerLine_fontA = 42;
    EXPECT_THROW(p.GetCharactersPerLine_fontA(M(5)), Exception);
    EXPECT_EQ(GetPrinterModelPaperWidth_mm(22), 80);
    EXPECT_EQ(GetPrinterModelPaperWidth_mm(0), 0);
    EXPECT_EQ(GetPrinterModelPaperWidth_mm(100), 0);
    EXPECT_EQ(PrinterModelTable().size(), 44);
}

TEST(PrinterModels, TheFactoryListAndCopies) {
    EXPECT_EQ(TPrinterPhysFactory::EntryCount(), 30);
    const TPrinterPhys* t88 = TPrinterPhysFactory::GetPrinterPhys(3);
    ASSERT_NE(t88, nullptr);
    EXPECT_EQ(t88->GetPrinterId_List_Array(), (QList<int32_t>{8001, 1, 3, 5}));
    EXPECT_EQ(t88->Width_dots, 512);
    EXPECT_EQ(t88->CharactersPerLine_fontA, 48);  // completed as a wide model
    // Asking again gives the same object, so the entry is shared between callers; the changes
    // below are made on a clone.
    EXPECT_EQ(TPrinterPhysFactory::GetPrinterPhys(3), t88);
    EXPECT_EQ(TPrinterPhysFactory::GetPrinterPhys(28), nullptr);
    EXPECT_EQ(TPrinterPhysFactory::GetPrinterPhys(15)->CharactersPerLine_fontA, 35);  // 58mm
    const auto generic = TPrinterPhysFactory::CreateFromPaperWidth(TPrinterPhys_PaperWidthMM::pppwmm_58mm);
    EXPECT_EQ(generic->PrinterId, 9992);
    EXPECT_EQ(generic->CharactersPerLine_fontA_doubleWidth, 17);
    EXPECT_EQ(TPrinterPhys_PaperWidth_Helper::ToDisplayText(TPrinterPhys_PaperWidthMM::pppwmm_80mm), u"80mm"_s);

    auto copy = t88->DeepClone();
    // Id 3 is already in the list, so adding it again leaves the count at 4.
    copy->AddPrinterId(3);
    EXPECT_EQ(copy->GetPrinterId_Count(), 4);
    copy->PrinterId = 5;
    // Clear empties the id list and the measures but keeps PrinterId.
    copy->Clear();
    EXPECT_EQ(copy->GetPrinterId_Count(), 0);
    EXPECT_EQ(copy->PrinterId, 5);
    EXPECT_EQ(copy->Width_dots, 0);
}

}  // namespace CodePages_Test_detail
