/*
 * Moves a receipt model to and from a JSON tree, copies it deeply, and pads and formats the text
 * of its lines. Each element writes itself through the Put helpers, which leave out empty values,
 * and reads itself through the Get helpers after a Clear, so that a missing member keeps what
 * Clear left. The model walks its elements through ForEachNamed, one table of keys shared by
 * clearing, writing and reading. A bad integer raises out of the whole reading, so a model whose
 * reading failed may be only partly filled.
 */
#include "Printing/TPrintTicket_Model_Unit.h"

#include <QLocale>
#include <algorithm>
#include <QRegularExpression>

#include "Foundation/Exception_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrintTicket_Model_Unit_detail {


// ---- writing ("when set": a non-empty string, a non-zero number)

void PutString(TJSONObject* a_jo, const QString& a_name, const QString& a_value) {
    if (!a_value.isEmpty()) a_jo->AddPair(a_name, a_value);
}
// Leaving out 0 survives a round trip only while Clear puts 0 in the same field, because the
// reader finds no member and changes nothing. The same holds for the empty values of the other Put
// helpers.
void PutInt(TJSONObject* a_jo, const QString& a_name, int32_t a_value) {
    if (a_value != 0) a_jo->AddPair(a_name, a_value);
}
// Written as a string with a point as decimal separator, whatever the locale; GetAmount parses
// with the same separator.
void PutAmount(TJSONObject* a_jo, const QString& a_name, Currency a_value) {
    if (a_value != Currency()) a_jo->AddPair(a_name, a_value.ToString(u'.'));
}
// A set flag is the number 1, not a JSON true. GetFlag reads this form, GetBoolLiteral the other;
// the two are not interchangeable.
void PutFlag(TJSONObject* a_jo, const QString& a_name, bool a_value) {
    if (a_value) a_jo->AddPair(a_name, 1);
}

// ---- reading (a member of another JSON kind is skipped)

const TJSONValue* Member(const TJSONObject* a_jo, const QString& a_name) { return a_jo ? a_jo->GetValue(a_name) : nullptr; }

// A number is taken as its text, so an order number given as 42 instead of "42" still arrives.
void GetString(const TJSONObject* a_jo, const QString& a_name, QString& a_out) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (v && (v->IsString() || v->IsNumber())) a_out = v->Value();
}

// A JSON number written as a plain integer within 32 bits; a fraction, an exponent or a value
// out of range raises, which aborts the whole reading.
bool GetInt(const TJSONObject* a_jo, const QString& a_name, int32_t& a_out) {
    // False means absent or not a number, and a_out is then untouched. A number that is present
    // but unusable raises instead.
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v || !v->IsNumber()) return false;
    static const QRegularExpression kInteger(u"^-?[0-9]+$"_s);
    const QString text = v->Value();
    bool ok = kInteger.match(text).hasMatch();
    // The 64-bit step catches both kinds of overflow: 3000000000 converts and then fails the
    // 32-bit range, while a number of 30 digits already fails the conversion and clears ok.
    const qlonglong n = ok ? text.toLongLong(&ok) : 0;
    if (!ok || n < INT32_MIN || n > INT32_MAX) throw EConvertError(u"'%1' is not a valid integer value"_s.arg(text));
    a_out = int32_t(n);
    return true;
}

// As GetInt, within what the layout can use: a width or a margin beyond a receipt line (at
// most 160 characters) would pad every line with it.
bool GetIntIn(const TJSONObject* a_jo, const QString& a_name, int32_t a_min, int32_t a_max, int32_t& a_out) {
    // Read into a local first, so that a_out never holds a value out of range, even when the
    // exception is caught further up.
    int32_t n = 0;
    if (!GetInt(a_jo, a_name, n)) return false;
    if (n < a_min || n > a_max)
        throw EConvertError(TJSONNumeriNeiLimiti::FuoriDaiLimiti(a_name, QString::number(n), QString::number(a_min), QString::number(a_max)));
    a_out = n;
    return true;
}
constexpr int32_t kTicketModel_MaxChars = 160;
constexpr int32_t kTicketModel_MaxColumns = 64;

// The ordinal is not compared with the enumerators, and the cast keeps the low byte: 257 reads as
// 1 and -1 as 255. Code that switches on such a value needs a branch for unknown ones.
template <typename E>
void GetEnum(const TJSONObject* a_jo, const QString& a_name, E& a_out) {
    int32_t n = 0;
    if (GetInt(a_jo, a_name, n)) a_out = E(uint8_t(n));  // the ordinal as read, in one byte
}

void GetFlag(const TJSONObject* a_jo, const QString& a_name, bool& a_out) {
    const TJSONValue* v = Member(a_jo, a_name);
    // Compares the number's text, so only a plain 1 sets the flag; 0, 2 and 1.0 clear it. A member
    // that is not a number leaves it alone.
    if (v && v->IsNumber()) a_out = v->Value() == u"1"_s;
}

void GetBoolLiteral(const TJSONObject* a_jo, const QString& a_name, bool& a_out) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (v && v->IsBoolean()) a_out = v->IsTrue();
}

void GetAmount(const TJSONObject* a_jo, const QString& a_name, Currency& a_out) {
    const TJSONValue* v = Member(a_jo, a_name);
    if (!v || !(v->IsString() || v->IsNumber())) return;
    Currency c;
    // Text that does not parse becomes a zero amount and does not raise, unlike a bad integer in
    // GetInt.
    a_out = Currency::TryParse(v->Value(), c, u'.') ? c : Currency();
}

// Null goes in and comes out without harm, so calls can be nested to walk down a path, as the
// model's DeserializeFrom does.
const TJSONObject* GetObj(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    return v && v->IsObject() ? v->AsObject() : nullptr;
}

const TJSONArray* GetArr(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = Member(a_jo, a_name);
    return v && v->IsArray() ? v->AsArray() : nullptr;
}

// Gives the element an object of its own, which the caller then moves into its parent. An element
// that writes nothing yields an empty object, not null.
std::unique_ptr<TJSONObject> Written(const IPOSPrinter_Ticket_Model_Serializable& a_e) {
    auto jo = std::make_unique<TJSONObject>();
    a_e.SerializeTo(jo.get());
    return jo;
}

}  // namespace TPrintTicket_Model_Unit_detail

using namespace TPrintTicket_Model_Unit_detail;

// ---- title and greeting

void TTicketTitle::SerializeTo(TJSONObject* AJO) const {
    // The key carries the row's position, so gaps survive: with only the first and third rows
    // filled, "row1" and "row3" are written and the third row is read back into its own place.
    for (int i = 0; i < 10; ++i) PutString(AJO, u"row%1"_s.arg(i + 1), Rows[size_t(i)]);
}
void TTicketTitle::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    for (int i = 0; i < 10; ++i) GetString(AJO, u"row%1"_s.arg(i + 1), Rows[size_t(i)]);
}
bool TTicketTitle::NeedPrint() const {
    for (const QString& r : Rows)
        if (!r.isEmpty()) return true;
    return false;
}
bool TTicketTitle::NeedPrintRow(int a_rowNumberB1) const {
    // Row numbers count from 1. The range check has to come before the index is formed, since 0
    // would turn into a huge size_t.
    if (a_rowNumberB1 < 1 || a_rowNumberB1 > 10) ESCPOS_RaiseErrorMessage();
    // Looks from this row to the end, so a blank row between filled ones still counts as needed.
    // With rows 1 and 3 filled, row 2 answers true and row 4 false.
    for (int i = a_rowNumberB1 - 1; i < 10; ++i)
        if (!Rows[size_t(i)].isEmpty()) return true;
    return false;
}
QString TTicketTitle::GetRowText(int a_rowNumberB1) const {
    if (a_rowNumberB1 < 1 || a_rowNumberB1 > 10) ESCPOS_RaiseErrorMessage();
    return Rows[size_t(a_rowNumberB1 - 1)];
}
void TTicketTitle::SetRowText(int a_rowNumberB1, const QString& a_text) {
    if (a_rowNumberB1 < 1 || a_rowNumberB1 > 10) ESCPOS_RaiseErrorMessage();
    Rows[size_t(a_rowNumberB1 - 1)] = a_text;
}

// Same scheme as the title, with three rows. The 3 is repeated in the loops and range checks below
// and must change together with the size of Rows.
void TTicketThankYou::SerializeTo(TJSONObject* AJO) const {
    for (int i = 0; i < 3; ++i) PutString(AJO, u"row%1"_s.arg(i + 1), Rows[size_t(i)]);
}
void TTicketThankYou::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    for (int i = 0; i < 3; ++i) GetString(AJO, u"row%1"_s.arg(i + 1), Rows[size_t(i)]);
}
bool TTicketThankYou::NeedPrint() const {
    for (const QString& r : Rows)
        if (!r.isEmpty()) return true;
    return false;
}
bool TTicketThankYou::NeedPrintRow(int a_rowNumberB1) const {
    if (a_rowNumberB1 < 1 || a_rowNumberB1 > 3) ESCPOS_RaiseErrorMessage();
    // A blank row answers true while a later row has text, which keeps the spacing inside the
    // greeting.
    for (int i = a_rowNumberB1 - 1; i < 3; ++i)
        if (!Rows[size_t(i)].isEmpty()) return true;
    return false;
}
QString TTicketThankYou::GetRowText(int a_rowNumberB1) const {
    if (a_rowNumberB1 < 1 || a_rowNumberB1 > 3) ESCPOS_RaiseErrorMessage();
    return Rows[size_t(a_rowNumberB1 - 1)];
}
void TTicketThankYou::SetRowText(int a_rowNumberB1, const QString& a_text) {
    if (a_rowNumberB1 < 1 || a_rowNumberB1 > 3) ESCPOS_RaiseErrorMessage();
    Rows[size_t(a_rowNumberB1 - 1)] = a_text;
}

// ---- lines, columns, items

void TTicketHLine::SerializeTo(TJSONObject* AJO) const {
    // Ordinal 0 is left out like any other zero, so a line of that kind shows no "lineKind"
    // member.
    PutInt(AJO, u"lineKind"_s, int32_t(Kind));
    PutInt(AJO, u"lineHeightDots"_s, HeightDots);
    PutString(AJO, u"text"_s, Text);
}
void TTicketHLine::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetEnum(AJO, u"lineKind"_s, Kind);
    (void)GetIntIn(AJO, u"lineHeightDots"_s, 0, 255, HeightDots);
    GetString(AJO, u"text"_s, Text);
}

void TTicketColumn::SerializeTo(TJSONObject* AJO) const {
    // Members added directly appear even when 0, false or empty, so reading them back does not
    // depend on what Clear leaves. Those that go through Put helpers are dropped when empty.
    AJO->AddPair(u"columnId"_s, ColumnId);
    AJO->AddPair(u"columnKind"_s, int32_t(ColumnKind));
    AJO->AddPair(u"visible"_s, Visible);
    AJO->AddPair(u"ordinalPosition"_s, OrdinalPosition);
    PutInt(AJO, u"widthChars"_s, WidthChars);
    PutInt(AJO, u"marginLeftChars"_s, MarginLeftChars);
    PutInt(AJO, u"marginRightChars"_s, MarginRightChars);
    PutString(AJO, u"formula"_s, Formula);
    auto header = std::make_unique<TJSONObject>();
    PutString(header.get(), u"text"_s, HeaderText);
    header->AddPair(u"alignment"_s, int32_t(HeaderAlignment));
    PutInt(header.get(), u"bold"_s, int32_t(HeaderBold));
    PutInt(header.get(), u"underline"_s, int32_t(HeaderUnderline));
    // The header object is complete before the move; afterwards the local pointer is null and can
    // take no more members.
    AJO->AddPair(u"header"_s, std::move(header));
    auto content = std::make_unique<TJSONObject>();
    content->AddPair(u"alignment"_s, int32_t(ValueAlignment));
    PutInt(content.get(), u"bold"_s, int32_t(ValueBold));
    PutInt(content.get(), u"underline"_s, int32_t(ValueUnderline));
    AJO->AddPair(u"content"_s, std::move(content));
}
void TTicketColumn::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetString(AJO, u"columnId"_s, ColumnId);
    GetEnum(AJO, u"columnKind"_s, ColumnKind);
    GetBoolLiteral(AJO, u"visible"_s, Visible);
    // The position may be any 32-bit integer, while the widths and margins below must lie between
    // 0 and kTicketModel_MaxChars or the reading raises.
    GetInt(AJO, u"ordinalPosition"_s, OrdinalPosition);
    (void)GetIntIn(AJO, u"widthChars"_s, 0, kTicketModel_MaxChars, WidthChars);
    (void)GetIntIn(AJO, u"marginLeftChars"_s, 0, kTicketModel_MaxChars, MarginLeftChars);
    (void)GetIntIn(AJO, u"marginRightChars"_s, 0, kTicketModel_MaxChars, MarginRightChars);
    GetString(AJO, u"formula"_s, Formula);
    // A missing "header" or "content" object is no error; its fields stay as Clear left them.
    if (const TJSONObject* h = GetObj(AJO, u"header"_s)) {
        GetString(h, u"text"_s, HeaderText);
        GetEnum(h, u"alignment"_s, HeaderAlignment);
        GetEnum(h, u"bold"_s, HeaderBold);
        GetEnum(h, u"underline"_s, HeaderUnderline);
    }
    if (const TJSONObject* c = GetObj(AJO, u"content"_s)) {
        GetEnum(c, u"alignment"_s, ValueAlignment);
        GetEnum(c, u"bold"_s, ValueBold);
        GetEnum(c, u"underline"_s, ValueUnderline);
    }
}
QString TTicketColumn::FmtHeader(int a_maxChars) const {
    // A negative a_maxChars asks for the column's own width; 0 is taken literally and gives an
    // empty text.
    const int w = a_maxChars < 0 ? WidthChars : a_maxChars;
    if (w <= 0) return QString();
    // Cut first, then padded, so the result has exactly w characters: "Descrizione" at width 5
    // becomes "Descr".
    return TPrintTicket_FormattingHelper::AlignTextInField(HeaderText.left(w), HeaderAlignment, w);
}
// Pads but does not cut, unlike FmtHeader. At width 8, a right-aligned "12,50" gets three leading
// spaces, while a text of 10 characters comes back whole and wider than the column.
QString TTicketColumn::FmtValue(const QString& a_text) const {
    return TPrintTicket_FormattingHelper::AlignTextInField(a_text, ValueAlignment, WidthChars);
}

void TTicketColumnList::SerializeTo(TJSONObject* AJO) const {
    // An empty list writes no "columns" member at all, which DeserializeFrom reads back as an
    // empty list.
    if (FColumns.empty()) return;
    auto arr = std::make_unique<TJSONArray>();
    for (const auto& c : FColumns) arr->Add(Written(*c));
    AJO->AddPair(u"columns"_s, std::move(arr));
}
void TTicketColumnList::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    const TJSONArray* arr = GetArr(AJO, u"columns"_s);
    if (!arr) return;
    // Checked before any column is built. The count covers every array entry, including those the
    // loop skips because they are not objects.
    if (arr->Count() > kTicketModel_MaxColumns)
        throw EConvertError(u"\"columns\": %1 colonne, al massimo %2."_s.arg(arr->Count()).arg(kTicketModel_MaxColumns));
    for (const TJSONValue* v : *arr) {
        if (!v || !v->IsObject()) continue;
        auto c = std::make_unique<TTicketColumn>();
        c->DeserializeFrom(v->AsObject());
        FColumns.push_back(std::move(c));
    }
}
void TTicketColumnList::DeepCopy(const TTicketColumnList& a_source) {
    // Without this test, Clear would empty the source before it was copied.
    if (&a_source == this) return;
    Clear();
    // The list owns its columns through unique_ptr, so each one is cloned; the two lists share
    // nothing afterwards.
    for (const auto& c : a_source.FColumns) FColumns.push_back(c->DeepClone());
}
void TTicketColumnList::Add(std::unique_ptr<TTicketColumn> a_column) {
    if (a_column) FColumns.push_back(std::move(a_column));
}
// The pointers are borrowed: they stay valid only while the list keeps its columns, and a Clear or
// a new reading ends them. Changes made through them reach the list's own columns.
QList<TTicketColumn*> TTicketColumnList::ToArray() const {
    QList<TTicketColumn*> out;
    for (const auto& c : FColumns) out.append(c.get());
    return out;
}
QList<TTicketColumn*> TTicketColumnList::ToArray_Sorted_Visible() const {
    QList<TTicketColumn*> out;
    for (const auto& c : FColumns)
        if (c->Visible) out.append(c.get());
    return out;
}

void TTicketItem::SerializeTo(TJSONObject* AJO) const {
    PutString(AJO, u"itemText"_s, ItemText);
    PutInt(AJO, u"days"_s, Days);
    PutInt(AJO, u"quantity"_s, Quantity);
    PutAmount(AJO, u"unitPriceValue"_s, UnitPrice);
    PutAmount(AJO, u"totalPriceValue"_s, TotalPrice);
    PutString(AJO, u"vatSymbol"_s, VATSymbol);
    // The key tells the sense of the flag: when the field is true, GetTextForColumn leaves the
    // cell empty. An unset flag is not written, so a plain item carries none of these members.
    PutFlag(AJO, u"daysHide"_s, DaysVisible);
    PutFlag(AJO, u"quantityHide"_s, QuantityVisible);
    PutFlag(AJO, u"unitPriceHide"_s, UnitPriceVisible);
    PutFlag(AJO, u"totalPriceHide"_s, TotalPriceVisible);
    PutFlag(AJO, u"itemTextBold"_s, ItemText_IsBold);
}
void TTicketItem::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetString(AJO, u"itemText"_s, ItemText);
    // Days and quantity raise on a fraction such as 1.5, while the two prices below fall back to
    // zero when their text cannot be parsed.
    GetInt(AJO, u"days"_s, Days);
    GetInt(AJO, u"quantity"_s, Quantity);
    GetAmount(AJO, u"unitPriceValue"_s, UnitPrice);
    GetAmount(AJO, u"totalPriceValue"_s, TotalPrice);
    GetString(AJO, u"vatSymbol"_s, VATSymbol);
    GetFlag(AJO, u"daysHide"_s, DaysVisible);
    GetFlag(AJO, u"quantityHide"_s, QuantityVisible);
    GetFlag(AJO, u"unitPriceHide"_s, UnitPriceVisible);
    GetFlag(AJO, u"totalPriceHide"_s, TotalPriceVisible);
    GetFlag(AJO, u"itemTextBold"_s, ItemText_IsBold);
}
// A true flag blanks its cell: Days 3 with DaysVisible false gives "3", with true an empty text.
// Description and VAT code have no such flag.
QString TTicketItem::GetTextForColumn(TTicketColumnKind a_kind) const {
    using F = TPrintTicket_FormattingHelper;
    switch (a_kind) {
        case TTicketColumnKind::tck_ItemDescription: return ItemText;
        case TTicketColumnKind::tck_ItemDays: return DaysVisible ? QString() : QString::number(Days);
        case TTicketColumnKind::tck_ItemQuantity: return QuantityVisible ? QString() : QString::number(Quantity);
        case TTicketColumnKind::tck_ItemUnitPrice: return UnitPriceVisible ? QString() : F::Item_FmtValue(UnitPrice);
        case TTicketColumnKind::tck_ItemTotalPrice: return TotalPriceVisible ? QString() : F::Item_FmtValue(TotalPrice);
        case TTicketColumnKind::tck_ItemVATCode: return VATSymbol;
        // A column kind is read from JSON without a check, so an unknown one first shows up here,
        // when a cell is asked for.
        default: ESCPOS_RaiseErrorMessage();
    }
}

void TPrintTicket_Model_Section_Items::SerializeTo(TJSONObject* AJO) const {
    if (FItems.empty()) return;
    auto arr = std::make_unique<TJSONArray>();
    // Items are written in list order and read back in array order, so the sequence on the receipt
    // survives.
    for (const auto& i : FItems) arr->Add(Written(*i));
    AJO->AddPair(u"items"_s, std::move(arr));
}
void TPrintTicket_Model_Section_Items::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    const TJSONArray* arr = GetArr(AJO, u"items"_s);
    if (!arr) return;
    for (const TJSONValue* v : *arr) {
        // An entry that is not an object is dropped silently; the rest of the array is still read.
        if (!v || !v->IsObject()) continue;
        auto i = std::make_unique<TTicketItem>();
        i->DeserializeFrom(v->AsObject());
        FItems.push_back(std::move(i));
    }
}
void TPrintTicket_Model_Section_Items::DeepCopy(const TPrintTicket_Model_Section_Items& a_source) {
    // Clear would destroy the items about to be copied if source and target were the same section.
    if (&a_source == this) return;
    Clear();
    for (const auto& i : a_source.FItems) FItems.push_back(i->DeepClone());
}
void TPrintTicket_Model_Section_Items::Add(std::unique_ptr<TTicketItem> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}
// Borrowed pointers, valid only as long as the section keeps these items.
QList<TTicketItem*> TPrintTicket_Model_Section_Items::ToArray() const {
    QList<TTicketItem*> out;
    for (const auto& i : FItems) out.append(i.get());
    return out;
}

// ---- totals

void TTicketTotals_Item::SerializeTo(TJSONObject* AJO) const {
    // A row that is not printed writes an empty object, so its text and value do not survive a
    // round trip.
    if (!Print) return;
    AJO->AddPair(u"visible"_s, true);
    PutString(AJO, u"displayText"_s, DisplayText);
    PutAmount(AJO, u"value"_s, Value);
}
void TTicketTotals_Item::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetBoolLiteral(AJO, u"visible"_s, Print);
    GetString(AJO, u"displayText"_s, DisplayText);
    GetAmount(AJO, u"value"_s, Value);
}

// A new object has its six rows switched on. Clear does not repeat this; it leaves Print to each
// row's own Clear.
TTicketTotals::TTicketTotals() {
    // The list holds pointers so that the loop changes the members themselves and not copies.
    for (TTicketTotals_Item* r : {&TaxExcluded, &Tax, &Total, &Payment, &ResiduoDaPagare, &Change}) r->Print = true;
}
void TTicketTotals::Clear() {
    for (TTicketTotals_Item* r : {&TaxExcluded, &Tax, &Total, &Payment, &ResiduoDaPagare, &Change}) r->Clear();
}
void TTicketTotals::SerializeTo(TJSONObject* AJO) const {
    // Each row gets its key even when it is not printed; the object under it is then empty.
    AJO->AddPair(u"totalBeforeTax"_s, Written(TaxExcluded));
    AJO->AddPair(u"totalTax"_s, Written(Tax));
    AJO->AddPair(u"total"_s, Written(Total));
    AJO->AddPair(u"payment"_s, Written(Payment));
    AJO->AddPair(u"remainsToBePaid"_s, Written(ResiduoDaPagare));
    AJO->AddPair(u"change"_s, Written(Change));
}
void TTicketTotals::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    // The keys must match those in SerializeTo letter for letter. A row without its object stays
    // as Clear left it.
    const std::pair<const char16_t*, TTicketTotals_Item*> rows[] = {
        {u"totalBeforeTax", &TaxExcluded}, {u"totalTax", &Tax}, {u"total", &Total},
        {u"payment", &Payment}, {u"remainsToBePaid", &ResiduoDaPagare}, {u"change", &Change}};
    for (const auto& [name, row] : rows)
        if (const TJSONObject* o = GetObj(AJO, QString::fromUtf16(name))) row->DeserializeFrom(o);
}

// ---- identification, image, space

bool TTicket_TicketIdentification::NeedPrint() const {
    return !TerminalCode_UserName.isEmpty() || !DateAndTime.isEmpty() || !OrderNum.isEmpty() || !TransactionCode.isEmpty();
}
void TTicket_TicketIdentification::SerializeTo(TJSONObject* AJO) const {
    PutString(AJO, u"userName"_s, TerminalCode_UserName);
    PutString(AJO, u"localDateAndTime"_s, DateAndTime);
    PutString(AJO, u"orderNumber"_s, OrderNum);
    PutString(AJO, u"transactionCode"_s, TransactionCode);
}
void TTicket_TicketIdentification::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetString(AJO, u"userName"_s, TerminalCode_UserName);
    GetString(AJO, u"localDateAndTime"_s, DateAndTime);
    GetString(AJO, u"orderNumber"_s, OrderNum);
    GetString(AJO, u"transactionCode"_s, TransactionCode);
}

void TTicket_GuestIdentification::SerializeTo(TJSONObject* AJO) const {
    PutString(AJO, u"guestName"_s, GuestName);
    // A count of 0 is not written, so zero children and an unknown number look the same in the
    // JSON.
    PutInt(AJO, u"numAdults"_s, GuestAdults);
    PutInt(AJO, u"numChildren"_s, GuestChildren);
}
void TTicket_GuestIdentification::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetString(AJO, u"guestName"_s, GuestName);
    GetInt(AJO, u"numAdults"_s, GuestAdults);
    GetInt(AJO, u"numChildren"_s, GuestChildren);
}

void TTicket_BookingIdentification::SerializeTo(TJSONObject* AJO) const {
    PutString(AJO, u"bookingCode"_s, BookingCode);
    // The dates travel as finished text and are not parsed here, so any wording comes back
    // unchanged.
    PutString(AJO, u"bookingDateStart"_s, BookingStartDateTime);
    PutString(AJO, u"bookingDateEnd"_s, BookingEndDateTime);
}
void TTicket_BookingIdentification::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetString(AJO, u"bookingCode"_s, BookingCode);
    GetString(AJO, u"bookingDateStart"_s, BookingStartDateTime);
    GetString(AJO, u"bookingDateEnd"_s, BookingEndDateTime);
}

void TPrintTicket_Model_Image::SerializeTo(TJSONObject* AJO) const {
    // An image writes its four members even when no name is set, unlike the elements that leave
    // out empty values.
    AJO->AddPair(u"imageName"_s, ImageId_or_ImageName);
    AJO->AddPair(u"align"_s, int32_t(Alignment));
    AJO->AddPair(u"widthMode"_s, int32_t(WidthMode));
    AJO->AddPair(u"widthValue"_s, WidthValue);
}
void TPrintTicket_Model_Image::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    GetString(AJO, u"imageName"_s, ImageId_or_ImageName);
    GetEnum(AJO, u"align"_s, Alignment);
    // WidthMode is a plain byte, so the number passes through an int32_t, which GetInt needs. The
    // cast keeps the low byte: 256 becomes 0.
    int32_t mode = 0;
    if (GetInt(AJO, u"widthMode"_s, mode)) WidthMode = uint8_t(mode);
    // A picture wider than any receipt printer's head (a few hundred dots) would be scaled into
    // a raster of that size.
    (void)GetIntIn(AJO, u"widthValue"_s, 0, 2048, WidthValue);
}

void TTicketVSpace::SerializeTo(TJSONObject* AJO) const {
    // No space means an empty object: the unit is dropped along with the value.
    if (Value == 0) return;
    AJO->AddPair(u"value"_s, Value);
    AJO->AddPair(u"uom"_s, int32_t(UoM));
}
void TTicketVSpace::DeserializeFrom(const TJSONObject* AJO) {
    Clear();
    if (!AJO) return;
    const TJSONValue* v = Member(AJO, u"value"_s);
    if (v && v->IsNumber()) {
        // A double allows fractions such as 1.5, which GetInt would refuse. The local keeps Value
        // unchanged when the conversion fails.
        double d = 0;
        if (v->AsNumber()->TryAsDouble(d)) Value = d;
    }
    GetEnum(AJO, u"uom"_s, UoM);
}

// ---- model

namespace TPrintTicket_Model_Unit_detail {

// Hands each element to fn as its base class together with its JSON key. An element added here is
// cleared, written and read without further code, but DeepCopy has its own list and needs a line
// too. ItemsHeader has no entry, so the JSON does not carry it; Clear and DeepCopy name it
// themselves.
template <typename Fn>
void ForEachNamed(TPrintTicket_Model& m, Fn&& fn) {
    fn(u"image_beforeTitle", m.Image_BeforeTitle);
    fn(u"vspace_beforeTitle", m.VSpace_BeforeTitle);
    fn(u"title", m.Title);
    fn(u"vspace_afterTitle", m.VSpace_AfterTitle);
    fn(u"image_afterTitle", m.Image_AfterTitle);
    fn(u"ticketIdentification", m.TicketIdentification);
    fn(u"vspace_afterTicketIdentification", m.VSpace_AfterTicketIdentification);
    fn(u"guestIdentification", m.GuestIdentification);
    fn(u"vspace_afterGuestIdentification", m.VSpace_AfterGuestIdentification);
    fn(u"bookingIdentification", m.BookingIdentification);
    fn(u"vspace_afterBookingIdentification", m.VSpace_AfterBookingIdentification);
    fn(u"columnsDefinition", m.Columns);
    fn(u"hline_beforeItemsHeaders", m.HLine_BeforeItemsHeader);
    fn(u"hline_beforeItems", m.HLine_BeforeItems);
    fn(u"itemsData", m.Items);
    fn(u"vspace_afterEachItemData", m.VSpace_AfterEachItem);
    fn(u"hline_beforeSubTotals", m.HLine_BeforeSubtotals);
    fn(u"totals", m.Totals);
    fn(u"vspace_afterTotals", m.VSpace_AfterTotals);
    fn(u"finalGreeting", m.ThankYou);
    fn(u"vspace_afterFinalGreeting", m.VSpace_AfterThankYou);
}

}  // namespace TPrintTicket_Model_Unit_detail

// TicketModelVersion and TicketModelKind are not reset, so reading JSON without them keeps the
// model's earlier values.
void TPrintTicket_Model::Clear() {
    Description.clear();
    ItemsHeader.Clear();
    ForEachNamed(*this, [](const char16_t*, TPOSPrinter_Ticket_Model_ElementBase& e) { e.Clear(); });
}

std::unique_ptr<TPrintTicket_Model> TPrintTicket_Model::DeepClone() const {
    auto m = std::make_unique<TPrintTicket_Model>();
    m->DeepCopy(this);
    return m;
}

void TPrintTicket_Model::DeepCopy(const TPrintTicket_Model* ASource) {
    // A null source changes nothing; it does not clear the target.
    if (!ASource || ASource == this) return;
    TicketModelVersion = ASource->TicketModelVersion;
    TicketModelKind = ASource->TicketModelKind;
    Description = ASource->Description;
    Image_BeforeTitle = ASource->Image_BeforeTitle;
    VSpace_BeforeTitle = ASource->VSpace_BeforeTitle;
    Title = ASource->Title;
    VSpace_AfterTitle = ASource->VSpace_AfterTitle;
    Image_AfterTitle = ASource->Image_AfterTitle;
    TicketIdentification = ASource->TicketIdentification;
    VSpace_AfterTicketIdentification = ASource->VSpace_AfterTicketIdentification;
    GuestIdentification = ASource->GuestIdentification;
    VSpace_AfterGuestIdentification = ASource->VSpace_AfterGuestIdentification;
    BookingIdentification = ASource->BookingIdentification;
    VSpace_AfterBookingIdentification = ASource->VSpace_AfterBookingIdentification;
    // Columns and Items own their elements through unique_ptr, so they are copied with DeepCopy,
    // while the other members are assigned.
    Columns.DeepCopy(ASource->Columns);
    HLine_BeforeItemsHeader = ASource->HLine_BeforeItemsHeader;
    ItemsHeader = ASource->ItemsHeader;
    HLine_BeforeItems = ASource->HLine_BeforeItems;
    Items.DeepCopy(ASource->Items);
    VSpace_AfterEachItem = ASource->VSpace_AfterEachItem;
    HLine_BeforeSubtotals = ASource->HLine_BeforeSubtotals;
    Totals = ASource->Totals;
    VSpace_AfterTotals = ASource->VSpace_AfterTotals;
    ThankYou = ASource->ThankYou;
    VSpace_AfterThankYou = ASource->VSpace_AfterThankYou;
}

void TPrintTicket_Model::SerializeTo(TJSONObject* AJO) const {
    if (!AJO) return;
    // The tree is ticket, then layout, then namedElements, then one object per key. It is built
    // from the inside out, because each level is moved into its parent once complete.
    auto ticket = std::make_unique<TJSONObject>();
    ticket->AddPair(u"model"_s, u"TicketModel"_s);
    ticket->AddPair(u"version"_s, TicketModelVersion);
    ticket->AddPair(u"kind"_s, int32_t(TicketModelKind));
    PutString(ticket.get(), u"description"_s, Description);
    auto named = std::make_unique<TJSONObject>();
    // ForEachNamed takes a non-const model because Clear and reading change it. The cast is sound
    // only as long as this lambda does no more than read.
    ForEachNamed(const_cast<TPrintTicket_Model&>(*this), [&](const char16_t* a_key, TPOSPrinter_Ticket_Model_ElementBase& e) {
        named->AddPair(QString::fromUtf16(a_key), Written(e));
    });
    auto layout = std::make_unique<TJSONObject>();
    layout->AddPair(u"namedElements"_s, std::move(named));
    ticket->AddPair(u"layout"_s, std::move(layout));
    AJO->AddPair(u"ticket"_s, std::move(ticket));
}

void TPrintTicket_Model::DeserializeFrom(const TJSONObject* AJO) {
    // Runs before the input is examined, so null or a JSON without "ticket" leaves a cleared model
    // and raises nothing.
    Clear();
    const TJSONObject* ticket = GetObj(AJO, u"ticket"_s);
    if (!ticket) return;
    GetInt(ticket, u"version"_s, TicketModelVersion);
    GetEnum(ticket, u"kind"_s, TicketModelKind);
    const TJSONValue* d = Member(ticket, u"description"_s);
    // Only a real string is accepted here, while GetString would also take a number.
    if (d && d->IsString()) Description = d->Value();
    // If "layout" is missing, the inner call gives null and the outer one passes it on.
    const TJSONObject* named = GetObj(GetObj(ticket, u"layout"_s), u"namedElements"_s);
    if (!named) return;
    ForEachNamed(*this, [&](const char16_t* a_key, TPOSPrinter_Ticket_Model_ElementBase& e) {
        // An element whose key is absent stays cleared, and a key that is not in the table is
        // ignored.
        if (const TJSONObject* o = GetObj(named, QString::fromUtf16(a_key))) e.DeserializeFrom(o);
    });
}

// ---- text helpers

QString TPrintTicket_FormattingHelper::AlignTextInField(const QString& a_text, TTicketTextAlignment a_align, int a_fieldWidthChars) {
    // Never negative: a text longer than the field gets no padding and is returned uncut.
    const int fill = std::max(0, a_fieldWidthChars - int(a_text.size()));
    switch (a_align) {
        case TTicketTextAlignment::tta_Left: return a_text + MakeSpaces(fill);
        case TTicketTextAlignment::tta_Right: return MakeSpaces(fill) + a_text;
        // An odd fill puts the extra space on the left: "abc" in 6 characters has fill 3, so two
        // spaces before and one after.
        case TTicketTextAlignment::tta_Center: return MakeSpaces(fill - fill / 2) + a_text + MakeSpaces(fill / 2);
    }
    // Reached when the alignment is none of the three, which a number read by GetEnum can be.
    ESCPOS_RaiseErrorMessage();
}

QString TPrintTicket_FormattingHelper::Item_FmtValue(Currency a_value) {
    // The locale's currency pattern with an empty symbol: the number alone, with its sign. (An
    // empty symbol argument would stand for the locale's own symbol, so a private character
    // holds the place of the symbol and is taken out.)
    const QChar placeholder(char16_t(0xE000));
    // Rounded to two decimals and laid out by the process's default locale. With an Italian one,
    // 1234.5 gives "1.234,50", a space and the placeholder.
    QString text = QLocale().toCurrencyString(a_value.RoundTo(2).ToDouble(), QString(placeholder), 2);
    text.remove(placeholder);
    // Trimmed after the placeholder is gone, since the space between number and symbol reaches the
    // edge only then.
    return text.trimmed();
}

// The prefix is fixed and does not follow the locale; only the number after it does.
QString TPrintTicket_FormattingHelper::Totals_FmtValue(Currency a_value) { return u"EUR "_s + Item_FmtValue(a_value); }

// Zero and negative counts give an empty text, so callers can pass a computed gap without testing
// it.
QString TPrintTicket_FormattingHelper::MakeSpaces(int a_count) { return a_count <= 0 ? QString() : QString(a_count, u' '); }

QString TPrintTicket_FormattingHelper::MakeChars(QChar a_char, int a_count) {
    return a_count <= 0 ? QString() : QString(a_count, a_char);
}

QString TPrintTicket_FormattingHelper::RepeatPattern(const QString& a_pattern, int a_lineChars) {
    // An empty pattern must stop here, because the loop below would add nothing and never end.
    if (a_pattern.isEmpty() || a_lineChars <= 0) return QString();
    QString out;
    out.reserve(a_lineChars + a_pattern.size());
    while (out.size() < a_lineChars) out += a_pattern;
    // Whole patterns are added until the line is full, then the excess is cut: "-=" over 5
    // characters grows to "-=-=-=" and ends as "-=-=-".
    out.truncate(a_lineChars);
    return out;
}

QString TPrintTicket_FormattingHelper::MakePrintString(int a_lineChars, const QString& a_text, const QString& a_price) {
    // On a line of 20, "Totale" and "EUR 12,50" take 6 and 9, which leaves 5 spaces and puts the
    // price at the right edge. When both fill the line or more, the gap is 0 or negative: they are
    // joined without a space, and the result may exceed a_lineChars.
    const int gap = a_lineChars - int(a_text.size()) - int(a_price.size());
    return a_text + MakeSpaces(gap) + a_price;
}
