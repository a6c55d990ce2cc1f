/*
 * Carries one booking receipt between the code that fills it, its JSON form and the code that
 * prints it. The model holds its elements by value, so they exist from construction on, and print
 * tests or flags rather than null pointers tell what reaches the paper. Elements can be emptied in
 * place and filled again from JSON, and the model offers the same for the whole receipt. Columns
 * and items sit in lists that own their entries and hand out plain pointers, so the lists and the
 * model refuse ordinary copying and go through DeepCopy or DeepClone.
 */
#pragma once
// The booking receipt as a model: its named elements in print order (images, vertical spaces,
// title, identification blocks, column definitions, separator lines, items, totals, greeting),
// their print tests, the JSON form "TicketModel" and the text helpers that lay out fixed-width
// columns and amounts.

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"

class TJSONObject;

enum class TPOSPrinter_TicketModelKind : uint8_t { pptmk_NotSpecified, pptmk_Booking_AddBooking_LongForm };
enum class TTicketColumnKind : uint8_t {
    tck_NotSpecified,
    tck_Custom,
    tck_ItemDescription,
    tck_ItemDays,
    tck_ItemQuantity,
    tck_ItemUnitPrice,
    tck_ItemTotalPrice,
    tck_ItemVATCode,
};
enum class TTicketTextAlignment : uint8_t { tta_Left, tta_Center, tta_Right };
// Three states, so that a style left unset (sebv_Null, the default in TTicketColumn) stays
// distinct from one switched off on purpose.
enum class TPOSTicketModel_StyleElement_BoolValue : uint8_t { sebv_Null, sebv_False, sebv_True };
// thlk_None must stay the value for "no line": TTicketHLine::NeedPrint tests nothing else.
enum class TTicketHLineKind : uint8_t { thlk_None, thlk_UnderlineSpaces, thlk_RepeatChar, thlk_BlackLine };
enum class TTicketVSpace_UdM : uint8_t { tvsuom_mm };
// As numbers these run from 0 to 3. TPrinterControlCodesBuilder::AppendImage takes the alignment
// as a number and writes no align attribute for 0, so ia_NotSpecified has to remain the zero
// value.
enum class TOPOS_ImageAlign : uint8_t { ia_NotSpecified, ia_Left, ia_Center, ia_Right };
using TPOSPrinterImage_WidthMode = uint8_t;  // 0..6 and 99

// The JSON half of the contract on its own. TTicketTotals_Item derives from it directly, because a
// totals row is a part of an element and not an element itself.
class IPOSPrinter_Ticket_Model_Serializable {
public:
    virtual ~IPOSPrinter_Ticket_Model_Serializable() = default;
    virtual void SerializeTo(TJSONObject* AJO) const = 0;
    // Clears, then reads; raises only for an integer key that is not a 32-bit integer.
    virtual void DeserializeFrom(const TJSONObject* AJO) = 0;
};

// Adds emptying in place. For the two list elements Clear also destroys the owned entries, so
// pointers taken earlier from ToArray are invalid afterwards.
class TPOSPrinter_Ticket_Model_ElementBase : public IPOSPrinter_Ticket_Model_Serializable {
public:
    virtual void Clear() = 0;
};

// Ten fixed rows. The methods count rows from 1 while the public array counts from 0, so row 1 is
// Rows[0].
class TTicketTitle final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { Rows.fill(QString()); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    bool NeedPrint() const;
    // Empty rows above a filled one are kept and trailing empty rows are dropped: with text in row
    // 3 alone, rows 1 to 3 need printing and row 4 does not.
    bool NeedPrintRow(int a_rowNumberB1) const;  // that row or a later one has text; 1..10, else raises
    QString GetRowText(int a_rowNumberB1) const;
    void SetRowText(int a_rowNumberB1, const QString& a_text);
    std::array<QString, 10> Rows;
};

class TTicketThankYou final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { Rows.fill(QString()); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    bool NeedPrint() const;
    bool NeedPrintRow(int a_rowNumberB1) const;  // 1..3, else raises
    QString GetRowText(int a_rowNumberB1) const;
    void SetRowText(int a_rowNumberB1, const QString& a_text);
    std::array<QString, 3> Rows;
};

class TTicketHLine final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    // Assigning a fresh object makes the member initialisers the one definition of "empty", so a
    // field added with an initialiser is cleared without touching this method. The other classes
    // that clear this way follow the same rule.
    void Clear() override { *this = TTicketHLine(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // The kind alone decides: a line with Text or HeightDots set but kind thlk_None is not
    // printed.
    bool NeedPrint() const { return Kind != TTicketHLineKind::thlk_None; }
    TTicketHLineKind Kind = TTicketHLineKind::thlk_None;
    int32_t HeightDots = 0;
    QString Text;
};

// Describes one column of the item table: which cell it shows, how wide it is and how header and
// values are aligned and styled. The fields are plain values, so the class can be copied, and
// DeepClone relies on that.
class TTicketColumn final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TTicketColumn(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // The copy constructor is enough for an independent clone, since no field is a pointer. A
    // pointer field added later would be shared between the copies.
    std::unique_ptr<TTicketColumn> DeepClone() const { return std::make_unique<TTicketColumn>(*this); }
    // The header cut to its width (a_maxChars, or WidthChars when negative) and aligned in it.
    QString FmtHeader(int a_maxChars) const;
    // The text aligned in WidthChars, never cut.
    QString FmtValue(const QString& a_text) const;

    QString ColumnId;
    TTicketColumnKind ColumnKind = TTicketColumnKind::tck_NotSpecified;
    // Off by default, so a new column stays out of ToArray_Sorted_Visible until the caller
    // switches it on.
    bool Visible = false;
    int32_t OrdinalPosition = 0;
    // Headers are cut to this width but values are not: with width 6 the value "1.234,50" still
    // takes its 8 characters and pushes the rest of the line to the right. Choose the width for
    // the longest expected value.
    int32_t WidthChars = 0;
    int32_t MarginLeftChars = 0;
    int32_t MarginRightChars = 0;
    QString Formula;
    TTicketTextAlignment HeaderAlignment = TTicketTextAlignment::tta_Left;
    QString HeaderText;
    TPOSTicketModel_StyleElement_BoolValue HeaderBold = TPOSTicketModel_StyleElement_BoolValue::sebv_Null;
    TPOSTicketModel_StyleElement_BoolValue HeaderUnderline = TPOSTicketModel_StyleElement_BoolValue::sebv_Null;
    TTicketTextAlignment ValueAlignment = TTicketTextAlignment::tta_Left;
    TPOSTicketModel_StyleElement_BoolValue ValueBold = TPOSTicketModel_StyleElement_BoolValue::sebv_Null;
    TPOSTicketModel_StyleElement_BoolValue ValueUnderline = TPOSTicketModel_StyleElement_BoolValue::sebv_Null;
};

// Owns its columns; the order in the vector is the order in which the visible ones are returned.
class TTicketColumnList final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    TTicketColumnList() = default;
    TTicketColumnList(const TTicketColumnList&) = delete;
    TTicketColumnList& operator=(const TTicketColumnList&) = delete;
    void Clear() override { FColumns.clear(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    void DeepCopy(const TTicketColumnList& a_source);
    // Takes ownership: the caller moves its pointer in and is left with an empty one.
    void Add(std::unique_ptr<TTicketColumn> a_column);
    // Counts hidden columns too, so it can be larger than the number of columns that
    // ToArray_Sorted_Visible returns.
    int Count() const { return int(FColumns.size()); }
    // The list keeps ownership, so callers must not delete these pointers. They survive a later
    // Add, because the vector moves its smart pointers and not the columns, but they end with
    // Clear, DeserializeFrom or the list itself.
    QList<TTicketColumn*> ToArray() const;
    // The visible columns in list order (OrdinalPosition does not reorder them).
    QList<TTicketColumn*> ToArray_Sorted_Visible() const;

private:
    std::vector<std::unique_ptr<TTicketColumn>> FColumns;
};

// Header texts with no JSON methods, so a model that goes through JSON does not carry them along;
// whoever loads one has to supply them separately.
struct TTicketItemsHeader {
    void Clear() { *this = TTicketItemsHeader(); }
    QString Text, Quantity, UnitPrice, TotalPrice, VATSymbol;
};

// One line of the item table as raw values. GetTextForColumn turns them into cell text by column
// kind, so the same item serves whatever set of columns is configured.
class TTicketItem final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TTicketItem(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    std::unique_ptr<TTicketItem> DeepClone() const { return std::make_unique<TTicketItem>(*this); }
    // The cell text of a column kind; empty for a hidden cell; Custom and NotSpecified raise.
    QString GetTextForColumn(TTicketColumnKind a_kind) const;

    QString ItemText;
    int32_t Days = 0;
    int32_t Quantity = 0;
    Currency UnitPrice;
    // A stored value: assigning Quantity or UnitPrice does not change it, so the caller keeps the
    // three in step.
    Currency TotalPrice;
    QString VATSymbol;
    // True hides the cell (it prints empty).
    bool DaysVisible = false;
    bool QuantityVisible = false;
    bool UnitPriceVisible = false;
    bool TotalPriceVisible = false;
    bool ItemText_IsBold = false;
};

// Owns the receipt items under the same pointer rules as TTicketColumnList: Add takes ownership,
// and pointers from ToArray last until the items are cleared or read anew.
class TPrintTicket_Model_Section_Items final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    TPrintTicket_Model_Section_Items() = default;
    TPrintTicket_Model_Section_Items(const TPrintTicket_Model_Section_Items&) = delete;
    TPrintTicket_Model_Section_Items& operator=(const TPrintTicket_Model_Section_Items&) = delete;
    void Clear() override { FItems.clear(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    void DeepCopy(const TPrintTicket_Model_Section_Items& a_source);
    void Add(std::unique_ptr<TTicketItem> a_item);
    int Count() const { return int(FItems.size()); }
    QList<TTicketItem*> ToArray() const;

private:
    std::vector<std::unique_ptr<TTicketItem>> FItems;
};

class TTicketTotals_Item final : public IPOSPrinter_Ticket_Model_Serializable {
public:
    void Clear() { *this = TTicketTotals_Item(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // Off in a lone row, but the TTicketTotals constructor switches it on for its rows.
    bool Print = false;
    QString DisplayText;
    Currency Value;
};

// A new object and a cleared one differ here: after construction Total.Print is true, after Clear
// it is false. Code that reuses a model through Clear has to set Print again on the rows it wants
// on the paper.
class TTicketTotals final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    TTicketTotals();  // the six rows printed
    void Clear() override;  // the six rows cleared, so not printed
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    TTicketTotals_Item TaxExcluded, Tax, Total, Payment, ResiduoDaPagare, Change;
};

class TTicket_TicketIdentification final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TTicket_TicketIdentification(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    bool NeedPrint() const;
    QString TerminalCode_UserName, DateAndTime, OrderNum, TransactionCode;
};

class TTicket_GuestIdentification final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TTicket_GuestIdentification(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // One filled part is enough: no name and 2 adults prints, while no name and zero counts does
    // not.
    bool NeedPrint() const { return !GuestName.isEmpty() || GuestAdults > 0 || GuestChildren > 0; }
    QString GuestName;
    int32_t GuestAdults = 0;
    int32_t GuestChildren = 0;
};

class TTicket_BookingIdentification final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TTicket_BookingIdentification(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // A single filled field makes the block print, so the printing code can still meet empty ones
    // among the three.
    bool NeedPrint() const { return !BookingCode.isEmpty() || !BookingStartDateTime.isEmpty() || !BookingEndDateTime.isEmpty(); }
    QString BookingCode, BookingStartDateTime, BookingEndDateTime;
};

class TPrintTicket_Model_Image final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TPrintTicket_Model_Image(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // Only the name counts; alignment or width without a name prints nothing. AppendImage applies
    // the same test to the name it is given.
    bool NeedPrint() const { return !ImageId_or_ImageName.isEmpty(); }
    QString ImageId_or_ImageName;
    TOPOS_ImageAlign Alignment = TOPOS_ImageAlign::ia_NotSpecified;
    // A plain number and not an enum, so the compiler does not stop values outside the listed
    // ones. With 0, AppendImage leaves out the width attributes and WidthValue has no effect.
    TPOSPrinterImage_WidthMode WidthMode = 0;
    int32_t WidthValue = 0;
};

class TTicketVSpace final : public TPOSPrinter_Ticket_Model_ElementBase {
public:
    void Clear() override { *this = TTicketVSpace(); }
    void SerializeTo(TJSONObject* AJO) const override;
    void DeserializeFrom(const TJSONObject* AJO) override;
    // An exact comparison with zero: 0.5 needs printing, and so does a negative value.
    bool NeedPrint() const { return Value != 0; }
    // Sets number and unit together, so that a value in millimetres cannot end up beside another
    // unit.
    void SetValueAsMM(double a_value) {
        Value = a_value;
        UoM = TTicketVSpace_UdM::tvsuom_mm;
    }
    double Value = 0;
    TTicketVSpace_UdM UoM = TTicketVSpace_UdM::tvsuom_mm;
};

// The whole receipt. Its elements are members and not pointers, so code can reach any of them
// without a null test. Copying is deleted because the two lists inside own their entries.
class TPrintTicket_Model {
public:
    TPrintTicket_Model() = default;
    TPrintTicket_Model(const TPrintTicket_Model&) = delete;
    TPrintTicket_Model& operator=(const TPrintTicket_Model&) = delete;

    // Description emptied and every element cleared; version and kind kept.
    void Clear();
    std::unique_ptr<TPrintTicket_Model> DeepClone() const;
    void DeepCopy(const TPrintTicket_Model* ASource);
    // Adds "ticket" to AJO.
    void SerializeTo(TJSONObject* AJO) const;
    // AJO is the object that holds "ticket". Raises for an integer key that is not a 32-bit integer.
    void DeserializeFrom(const TJSONObject* AJO);

    int32_t TicketModelVersion = 1;
    // A new model starts as the long form, not as the enum's zero value, and Clear does not reset
    // a kind set later.
    TPOSPrinter_TicketModelKind TicketModelKind = TPOSPrinter_TicketModelKind::pptmk_Booking_AddBooking_LongForm;
    QString Description;
    TPrintTicket_Model_Image Image_BeforeTitle;
    TTicketVSpace VSpace_BeforeTitle;
    TTicketTitle Title;
    TTicketVSpace VSpace_AfterTitle;
    TPrintTicket_Model_Image Image_AfterTitle;
    TTicket_TicketIdentification TicketIdentification;
    TTicketVSpace VSpace_AfterTicketIdentification;
    TTicket_GuestIdentification GuestIdentification;
    TTicketVSpace VSpace_AfterGuestIdentification;
    TTicket_BookingIdentification BookingIdentification;
    TTicketVSpace VSpace_AfterBookingIdentification;
    TTicketColumnList Columns;
    TTicketHLine HLine_BeforeItemsHeader;
    TTicketItemsHeader ItemsHeader;  // not in the JSON form
    TTicketHLine HLine_BeforeItems;
    TPrintTicket_Model_Section_Items Items;
    TTicketVSpace VSpace_AfterEachItem;
    TTicketHLine HLine_BeforeSubtotals;
    TTicketTotals Totals;
    TTicketVSpace VSpace_AfterTotals;
    TTicketThankYou ThankYou;
    TTicketVSpace VSpace_AfterThankYou;
};

// Text helpers; widths count UTF-16 code units.
struct TPrintTicket_FormattingHelper {
    // A group of static functions, so no object of it is made. An example of centring: "abc" in a
    // field of 6 leaves 3 spaces, of which 2 go left and 1 goes right.
    TPrintTicket_FormattingHelper() = delete;
    // Padded to the width, never cut; centre puts an odd fill space on the left.
    static QString AlignTextInField(const QString& a_text, TTicketTextAlignment a_align, int a_fieldWidthChars);
    // The amount in the current locale's currency form without a symbol ("1.234,50").
    static QString Item_FmtValue(Currency a_value);
    // The prefix is fixed text while the number follows the current locale, so 1234.5 may read
    // "EUR 1.234,50" or "EUR 1,234.50".
    static QString Totals_FmtValue(Currency a_value);  // "EUR " + Item_FmtValue
    static QString MakeSpaces(int a_count);
    static QString MakeChars(QChar a_char, int a_count);
    static QString RepeatPattern(const QString& a_pattern, int a_lineChars);
    static QString MakePrintString(int a_lineChars, const QString& a_text, const QString& a_price);
};
