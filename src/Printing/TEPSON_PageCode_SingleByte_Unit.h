#pragma once
// 8-bit printer code tables (ESC t n) with the optional international character set (ESC R n)
// that replaces 14 positions of the lower half: the byte-to-character map a text is encoded
// through, the stored tables, the display texts of the table numbers, the tables a printer
// model supports and the printable tables of the demonstration prints.

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// One position of a stored table: the character the map uses and the published page's one.
struct TCodePageRec {
    uint8_t CodePageIndex = 0;
    char16_t UnicodeSymbol = 0;
    uint16_t CodePoint = 0;
};

class TEPSON_PageCode_SingleByte {
public:
    TEPSON_PageCode_SingleByte(int32_t a_escTn, int32_t a_icsRn);

    int32_t ESC_t_n() const { return FESC_t_n; }
    int32_t ICS_R_n() const { return FICS_R_n; }

    // The character at that byte; 0 when the map has none.
    char16_t GetSymbol(uint8_t a_index) const { return FSymbols[a_index]; }
    // The lowest byte whose character is a_char; 0 when none holds it. Allocates nothing.
    uint8_t GetIndex(char16_t a_char) const;
    void SetSymbol(uint8_t a_index, char16_t a_char);

private:
    friend struct TEPSON_PageCode_SingleByte_Factory;
    void RebuildReverse();

    int32_t FESC_t_n = 0;
    int32_t FICS_R_n = -1;
    std::array<char16_t, 256> FSymbols{};
    // (character, lowest byte) sorted by character.
    std::vector<std::pair<char16_t, uint8_t>> FReverse;
};

struct TEPSON_PageCode_SingleByte_Factory {
    TEPSON_PageCode_SingleByte_Factory() = delete;
    // The ASCII half, the stored upper half of max(t, 0) when there is one, then the
    // international set r when it is 0 to 13.
    static std::unique_ptr<TEPSON_PageCode_SingleByte> CreateCodePage_SingleByte(int32_t a_escTn, int32_t a_icsRn);
};

struct TEPSON_CodePageTables {
    TEPSON_CodePageTables() = delete;
    // The ESC t numbers with a stored upper half, ascending.
    static QList<int32_t> StoredTableNumbers();
    // The 128 positions 0x80..0xFF of a stored table; null for a number without one.
    static const std::array<TCodePageRec, 128>* UpperHalf(int32_t a_escTn);
    // The 14 characters of international set 0..13 in the order of IcsPositions(); empty otherwise.
    static QString IcsCharacters(int32_t a_icsRn);
    static const std::array<uint8_t, 14>& IcsPositions();
    static bool IsICSVariantCharacter(uint8_t a_code);
};

struct TPOSPrinter_CodePage_ESCPOSn_DisplayText {
    int32_t ESCPOSn = 0;
    QString DisplayText;
};

class TPOSPrinter_CodePage_ESCPOSn_DisplayText_List {
public:
    void Add(TPOSPrinter_CodePage_ESCPOSn_DisplayText a_item) { FItems.append(std::move(a_item)); }
    int Count() const { return int(FItems.size()); }
    const TPOSPrinter_CodePage_ESCPOSn_DisplayText& Item(int a_index) const { return FItems[a_index]; }
    // The first item with that number, or null.
    const TPOSPrinter_CodePage_ESCPOSn_DisplayText* Find_by_ESCPOSn(int32_t a_escposN) const;

private:
    QList<TPOSPrinter_CodePage_ESCPOSn_DisplayText> FItems;
};

struct TPOSPrinter_CodePage_ESCPOSn_DisplayText_Factory {
    TPOSPrinter_CodePage_ESCPOSn_DisplayText_Factory() = delete;
    // The display rows, in table order, whose number has a stored table.
    static std::unique_ptr<TPOSPrinter_CodePage_ESCPOSn_DisplayText_List> CreateList_forPrinter(int32_t a_printerId);
};

// The display text of an ESC t number; empty when it has none.
QString CharacterCodeTable_DisplayText(int32_t a_escTn);

struct TPOSPrinter_CodePage_Helper {
    TPOSPrinter_CodePage_Helper() = delete;
    static QList<int32_t> Get_ESCPOSnArray_forPrinterId(int32_t a_printerId);
    static bool Check_ESCPOSn_ExistsIn_ESCPOSnArray(int32_t a_n, const QList<int32_t>& a_array);
    static bool Is_ESCPOSn_Available_forPrinterId(int32_t a_n, int32_t a_printerId);
    static int32_t GetDefaultESCPOSn_forCurrentLocale() { return 19; }
    static QString GetDefault_ePOSPrintLanguage_forCurrentLocale();
};

// The ESC t numbers one printer model supports.
class TPrinter_CodePageSupport {
public:
    TPrinter_CodePageSupport() = default;
    // "1-3, 7" style text (hyphen or en dash); raises "Error Message" for a malformed range or a
    // number outside 0..255, EConvertError for a piece that is not a number.
    static std::unique_ptr<TPrinter_CodePageSupport> CreateFromString(const QString& a_range);
    // The model's set; empty for a model without an entry.
    static std::unique_ptr<TPrinter_CodePageSupport> CreateForPrinter(int32_t a_printerId);
    // Raises "Error Message" outside 0..255; a number already present is ignored.
    void Add(int32_t a_codePage);
    bool IsSupported(int32_t a_codePage) const;
    QList<int32_t> ToList() const { return FList; }

private:
    QList<int32_t> FList;
};

// The 17 lines (a header and 16 rows) of a printable code table, each a_width bytes (48 for 0 or less).
struct TSingleByteCharacterCodePageTableGenerator {
    TSingleByteCharacterCodePageTableGenerator() = delete;
    static QList<QByteArray> CreateTable_8Columns_forCommonPage(int32_t a_width);  // 0x00..0x7F
    static QList<QByteArray> CreateTable_8Columns_forCodePage(int32_t a_width);    // 0x80..0xFF
};
