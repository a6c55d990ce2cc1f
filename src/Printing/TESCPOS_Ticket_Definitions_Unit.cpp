/*
 * Holds the working side of the receipt layout's sections: clearing, copying, and finding the line
 * or column that belongs to a part. Parts are looked up by number, in blocks: 1 to 12 for the
 * items table, 13 to 21 for the sub-total, 22 to 27 for the receipt identification, 37 to 47 for
 * the pre-bill and 48 to 65 for the VAT table. A number a lookup does not know raises. The
 * pointers handed out lead into the section object itself, so they last only as long as it does.
 * Free texts are addressed by row number instead and can be shifted into free rows.
 */
#include "Printing/TESCPOS_Ticket_Definitions_Unit.h"

#include <algorithm>
#include <utility>

namespace TESCPOS_Ticket_Definitions_Unit_detail {

// The switches below work on these numbers, not on the enum's names: giving a part another value
// means changing them too.
int PartNumber(TESCPOS_Ticket_Part a_part) { return int(a_part); }

// Needs a type that can be made empty and then assigned. A new member needs no line here as long
// as the type's assignment copies it.
template <class T>
std::unique_ptr<T> CloneOf(const T* a_source) {
    auto out = std::make_unique<T>();
    *out = *a_source;
    return out;
}

}  // namespace TESCPOS_Ticket_Definitions_Unit_detail

using namespace TESCPOS_Ticket_Definitions_Unit_detail;

// --- items table ---

void TESCPOS_Ticket_Items_ColumnDefinition::Clear() {
    // Clears the lines and the columns; UnitPrice_DisplayMode is not touched and keeps its value.
    HLine_BeforeHeader.Clear();
    HLine_AfterHeader.Clear();
    Column_Quantity.Clear();
    Column_Description.Clear();
    Column_UnitPrice.Clear();
    Column_TotalPrice.Clear();
    Column_VATGroupCode.Clear();
}

std::unique_ptr<TESCPOS_Ticket_Items_ColumnDefinition> TESCPOS_Ticket_Items_ColumnDefinition::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_Ticket_Items_ColumnDefinition::DeepCopyFrom(const TESCPOS_Ticket_Items_ColumnDefinition* a_source) {
    // A null source leaves this object as it is; it does not clear it.
    if (a_source && a_source != this) *this = *a_source;
}

// Header parts (3 to 7) and value parts (8 to 12) of one column lie five apart and share one
// definition: 5 and 10 both give Column_UnitPrice.
const TESCPOS_ColumnDefinition* TESCPOS_Ticket_Items_ColumnDefinition::ColumnOf(int a_part) const {
    switch (a_part) {
        case 3:
        case 8: return &Column_Quantity;
        case 4:
        case 9: return &Column_Description;
        case 5:
        case 10: return &Column_UnitPrice;
        case 6:
        case 11: return &Column_TotalPrice;
        case 7:
        case 12: return &Column_VATGroupCode;
        default: ESCPOS_RaiseErrorMessage();
    }
}

TESCPOS_ColumnDefinition* TESCPOS_Ticket_Items_ColumnDefinition::GetColumn(TESCPOS_Ticket_Part a_part) {
    // The object is not const here, so removing const gives the caller nothing it did not have,
    // and the table of numbers stays in ColumnOf alone.
    return const_cast<TESCPOS_ColumnDefinition*>(ColumnOf(PartNumber(a_part)));
}

// Only the two horizontal lines are found here; the columns of the same table come from GetColumn.
TESCPOS_Ticket_Line_FreeText* TESCPOS_Ticket_Items_ColumnDefinition::GetHLine(TESCPOS_Ticket_Part a_part) {
    switch (PartNumber(a_part)) {
        case 1: return &HLine_BeforeHeader;
        case 2: return &HLine_AfterHeader;
        default: ESCPOS_RaiseErrorMessage();
    }
}

QList<TESCPOS_ColumnDefinition*> TESCPOS_Ticket_Items_ColumnDefinition::GetOtherColumns(TESCPOS_Ticket_Part a_part) {
    const int n = PartNumber(a_part);
    // The horizontal lines fill a line alone and have no neighbours. Any other number without a
    // column raises in ColumnOf.
    if (n == 1 || n == 2) return {};
    const TESCPOS_ColumnDefinition* own = ColumnOf(n);
    QList<TESCPOS_ColumnDefinition*> out;
    // All other columns are listed, whatever the display mode and whether visible or not. SumChars
    // is the one that goes by the mode.
    for (TESCPOS_ColumnDefinition* c :
         {&Column_Quantity, &Column_Description, &Column_UnitPrice, &Column_TotalPrice, &Column_VATGroupCode})
        if (c != own) out.append(c);
    return out;
}

int32_t TESCPOS_Ticket_Items_ColumnDefinition::GetLine1OrLine2(TESCPOS_Ticket_Part a_part) const {
    const int n = PartNumber(a_part);
    if (n < 3 || n > 12) ESCPOS_RaiseErrorMessage();
    const int mode = int(UnitPrice_DisplayMode);
    if (mode > 4) ESCPOS_RaiseErrorMessage();
    if (n <= 7 || mode <= 2) return 1;
    return (n == 8 || n == 10) ? 1 : 2;
}

// Adds up the widths of the columns that share a line with the given one, leaving that one out. In
// mode 3, part 9 stands with the total and, if visible, the VAT group: widths of 10 and 3 give 13
// and a count of 2.
int32_t TESCPOS_Ticket_Items_ColumnDefinition::SumChars(TESCPOS_Ticket_Part a_ignoreColumn, bool a_isVATGroupVisible,
                                                        int32_t& a_columnsCount) const {
    const int n = PartNumber(a_ignoreColumn);
    const int32_t line = GetLine1OrLine2(a_ignoreColumn);  // raises outside 3..12 and for a bad mode
    const int mode = int(UnitPrice_DisplayMode);
    const bool header = n <= 7;
    const TESCPOS_ColumnDefinition* q = &Column_Quantity;
    const TESCPOS_ColumnDefinition* d = &Column_Description;
    const TESCPOS_ColumnDefinition* u = &Column_UnitPrice;
    const TESCPOS_ColumnDefinition* t = &Column_TotalPrice;
    QList<const TESCPOS_ColumnDefinition*> onLine;
    switch (mode) {
        case 0:
        case 1: onLine = {q, d, u, t}; break;
        // Mode 2 has no column for the unit price.
        case 2: onLine = {q, d, t}; break;
        // In mode 3 the header and the two value lines hold different columns: the quantity is on
        // the first value line but not in the header.
        case 3:
            if (header)
                onLine = {d, u, t};
            else
                onLine = line == 1 ? QList<const TESCPOS_ColumnDefinition*>{q, u} : QList<const TESCPOS_ColumnDefinition*>{d, t};
            break;
        // Stands for mode 4, since GetLine1OrLine2 has already raised for higher numbers. The
        // quantity has the first value line to itself.
        default:
            if (header)
                onLine = {d, t};
            else
                onLine = line == 1 ? QList<const TESCPOS_ColumnDefinition*>{q} : QList<const TESCPOS_ColumnDefinition*>{d, t};
            break;
    }
    // The VAT group stands in the header and in the value row that holds the total.
    if (a_isVATGroupVisible && onLine.contains(t)) onLine.append(&Column_VATGroupCode);
    // A column the mode does not show can still be asked about. Nothing is left out then: part 10
    // in mode 2 gives quantity, description and total, a count of 3.
    const TESCPOS_ColumnDefinition* own = ColumnOf(n);
    int32_t sum = 0;
    // Set only after the checks, so the caller's variable keeps its old value when the call
    // raises.
    a_columnsCount = 0;
    for (const TESCPOS_ColumnDefinition* c : onLine) {
        if (c == own) continue;
        // A column of width 0 adds nothing to the sum but still counts.
        sum += c->CharWidth;
        ++a_columnsCount;
    }
    return sum;
}

// --- sub-total ---

void TESCPOS_Ticket_Items_SubTotal_Definition::Clear() { *this = TESCPOS_Ticket_Items_SubTotal_Definition(); }

std::unique_ptr<TESCPOS_Ticket_Items_SubTotal_Definition> TESCPOS_Ticket_Items_SubTotal_Definition::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_Ticket_Items_SubTotal_Definition::DeepCopyFrom(const TESCPOS_Ticket_Items_SubTotal_Definition* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// Of the parts 13 to 21, three are whole lines (13, 18 and 21) and six are columns. This lookup
// and GetPart_Column each raise for the numbers of the other.
TESCPOS_Ticket_Line_FreeText* TESCPOS_Ticket_Items_SubTotal_Definition::GetPart_Field(TESCPOS_Ticket_Part a_part) {
    switch (PartNumber(a_part)) {
        case 13: return &SubTotal_Line;
        case 18: return &Total_HLineTop;
        case 21: return &Total_HLineBottom;
        default: ESCPOS_RaiseErrorMessage();
    }
}

TESCPOS_ColumnDefinition* TESCPOS_Ticket_Items_SubTotal_Definition::GetPart_Column(TESCPOS_Ticket_Part a_part) {
    switch (PartNumber(a_part)) {
        case 14: return &SubTotal_TitleColumn;
        case 15: return &SubTotal_ValueColumn;
        case 16: return &Discount_TitleColumn;
        case 17: return &Discount_ValueColumn;
        case 19: return &Column_Description;
        case 20: return &Column_TotalPrice;
        default: ESCPOS_RaiseErrorMessage();
    }
}

// The columns come in pairs of title and value, so each has exactly one neighbour. The line parts
// 13, 18 and 21 raise here, whereas the lookups of the same name in other sections return an empty
// list for their lines.
QList<TESCPOS_ColumnDefinition*> TESCPOS_Ticket_Items_SubTotal_Definition::GetOtherColumns(TESCPOS_Ticket_Part a_part) {
    switch (PartNumber(a_part)) {
        case 14: return {&SubTotal_ValueColumn};
        case 15: return {&SubTotal_TitleColumn};
        case 16: return {&Discount_ValueColumn};
        case 17: return {&Discount_TitleColumn};
        case 19: return {&Column_TotalPrice};
        case 20: return {&Column_Description};
        default: ESCPOS_RaiseErrorMessage();
    }
}

// --- number of items ---

void TESCPOS_Ticket_ItemsCount_Definition::Clear() {
    HLineTop.Clear();
    HLineBottom.Clear();
    Column_ItemsCount_Singular.Clear();
    Column_ItemsCount_Plural.Clear();
}

std::unique_ptr<TESCPOS_Ticket_ItemsCount_Definition> TESCPOS_Ticket_ItemsCount_Definition::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_Ticket_ItemsCount_Definition::DeepCopyFrom(const TESCPOS_Ticket_ItemsCount_Definition* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// An empty result means the column is hidden: a visible one without a text of its own falls back
// to the built-in word.
QString TESCPOS_Ticket_ItemsCount_Definition::GetItemsCountText_Singular() const {
    if (!Column_ItemsCount_Singular.Visible) return QString();
    return Column_ItemsCount_Singular.ValueTextFmt.isEmpty() ? QStringLiteral("Articolo")
                                                             : Column_ItemsCount_Singular.ValueTextFmt;
}

// Goes by its own visible flag, so the singular and the plural text can be hidden separately.
QString TESCPOS_Ticket_ItemsCount_Definition::GetItemsCountText_Plural() const {
    if (!Column_ItemsCount_Plural.Visible) return QString();
    return Column_ItemsCount_Plural.ValueTextFmt.isEmpty() ? QStringLiteral("Articoli")
                                                           : Column_ItemsCount_Plural.ValueTextFmt;
}

// --- horizontal VAT table ---

std::array<TESCPOS_Ticket_Line_FreeText*, 18> TESCPOS_VATTable_Horizontal_Definition::Lines() {
    // The order is fixed by the part numbers: the index is the number less 48, so Title (49)
    // stands at 1 and HLine_Bottom (65) at 17. A line put in or moved without the matching numbers
    // would shift the parts after it.
    return {&HLine_TitleTop,       &Title,                 &HLine_Top,           &RowHeaders_Name,
            &RowHeaders_Imponibile, &RowHeaders_Imposta,    &RowHeaders_Totale,   &HLine_AfterHeadersRow,
            &RowRows_Name,         &RowRows_Imponibile,    &RowRows_Imposta,     &RowRows_Totale,
            &HLine_BeforeTotalsRow, &RowTotals_Header,      &RowTotals_Imponibile, &RowTotals_Imposta,
            &RowTotals_Totale,     &HLine_Bottom};
}

void TESCPOS_VATTable_Horizontal_Definition::Clear() {
    // Goes through the same list as the lookups, so a line added there is cleared too.
    for (TESCPOS_Ticket_Line_FreeText* l : Lines()) l->Clear();
}

std::unique_ptr<TESCPOS_VATTable_Horizontal_Definition> TESCPOS_VATTable_Horizontal_Definition::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_VATTable_Horizontal_Definition::DeepCopyFrom(const TESCPOS_VATTable_Horizontal_Definition* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

TESCPOS_Ticket_Line_FreeText* TESCPOS_VATTable_Horizontal_Definition::GetPart(TESCPOS_Ticket_Part a_part) {
    const int n = PartNumber(a_part);
    // Must come before the subtraction: a number below 48 would turn into a huge index, and the
    // array does not check it. Part 58 gives index 10, RowRows_Imposta.
    if (n < 48 || n > 65) ESCPOS_RaiseErrorMessage();
    return Lines()[size_t(n - 48)];
}

QList<TESCPOS_Ticket_Line_FreeText*> TESCPOS_VATTable_Horizontal_Definition::GetOtherColumns(TESCPOS_Ticket_Part a_part) {
    const int n = PartNumber(a_part);
    if (n < 48 || n > 65) ESCPOS_RaiseErrorMessage();
    int first = 0;
    // Headers, VAT rows and totals each have four cells, starting at 51, 56 and 61. The numbers in
    // between are the title and the horizontal lines, which have no neighbours.
    if (n >= 51 && n <= 54)
        first = 51;
    else if (n >= 56 && n <= 59)
        first = 56;
    else if (n >= 61 && n <= 64)
        first = 61;
    else
        return {};
    const auto lines = Lines();
    QList<TESCPOS_Ticket_Line_FreeText*> out;
    // Leaves out the part that was asked about: 57 gives the lines of 56, 58 and 59.
    for (int p = first; p < first + 4; ++p)
        if (p != n) out.append(lines[size_t(p - 48)]);
    return out;
}

// --- payments ---

void TESCPOS_Ticket_Payments_ColumnsDefinition::Clear() {
    Column_Description.Clear();
    Column_Value.Clear();
    Column_Change_Description.Clear();
    Column_Change_Value.Clear();
}

std::unique_ptr<TESCPOS_Ticket_Payments_ColumnsDefinition> TESCPOS_Ticket_Payments_ColumnsDefinition::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_Ticket_Payments_ColumnsDefinition::DeepCopyFrom(const TESCPOS_Ticket_Payments_ColumnsDefinition* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// --- free texts ---

void TESCPOS_Ticket_Layout_FreeTexts::Clear() {
    // Clears all rows, also those beyond RowsUsed; RowsUsed itself stays as it is.
    for (int32_t r = 1; r <= kRows; ++r) GetRow(r)->Clear();
}

std::unique_ptr<TESCPOS_Ticket_Layout_FreeTexts> TESCPOS_Ticket_Layout_FreeTexts::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_Ticket_Layout_FreeTexts::DeepCopy(const TESCPOS_Ticket_Layout_FreeTexts* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// Rows count from 1, so both 0 and 11 raise.
const TESCPOS_Ticket_Line_FreeText* TESCPOS_Ticket_Layout_FreeTexts::GetRow(int32_t a_rowNumber) const {
    switch (a_rowNumber) {
        case 1: return &Row1;
        case 2: return &Row2;
        case 3: return &Row3;
        case 4: return &Row4;
        case 5: return &Row5;
        case 6: return &Row6;
        case 7: return &Row7;
        case 8: return &Row8;
        case 9: return &Row9;
        case 10: return &Row10;
        default: ESCPOS_RaiseErrorMessage();
    }
}

TESCPOS_Ticket_Line_FreeText* TESCPOS_Ticket_Layout_FreeTexts::GetRow(int32_t a_rowNumber) {
    // Without as_const the call would choose this same non-const overload and never end.
    return const_cast<TESCPOS_Ticket_Line_FreeText*>(std::as_const(*this).GetRow(a_rowNumber));
}

// A RowsUsed of 0 or less stands for all rows: 0 gives 10, 4 gives 4, and 15 gives 10.
int32_t TESCPOS_Ticket_Layout_FreeTexts::RowsInUse() const {
    // More than ten rows cannot be in use.
    return RowsUsed > 0 ? std::min(RowsUsed, kRows) : kRows;
}

void TESCPOS_Ticket_Layout_FreeTexts::SetRow(int32_t a_rowNumber, const TESCPOS_Ticket_Line_FreeText* a_data) {
    // A row outside those in use is ignored without an error, unlike in GetRow, which raises. With
    // null data the row is emptied.
    if (a_rowNumber < 1 || a_rowNumber > RowsInUse()) return;
    if (a_data)
        GetRow(a_rowNumber)->DeepCopy(a_data);
    else
        GetRow(a_rowNumber)->Clear();
}

// The free row may be anywhere above, not just next to this one. Row 1 has nothing above it and
// cannot move.
bool TESCPOS_Ticket_Layout_FreeTexts::CanMoveUp(int32_t a_rowNumber) const {
    if (a_rowNumber < 2 || a_rowNumber > RowsInUse()) return false;
    for (int32_t r = 1; r < a_rowNumber; ++r)
        if (IsFree(r)) return true;
    return false;
}

// Looks only as far as the last row in use, which itself cannot move down.
bool TESCPOS_Ticket_Layout_FreeTexts::CanMoveDown(int32_t a_rowNumber) const {
    const int32_t used = RowsInUse();
    if (a_rowNumber < 1 || a_rowNumber > used - 1) return false;
    for (int32_t r = a_rowNumber + 1; r <= used; ++r)
        if (IsFree(r)) return true;
    return false;
}

// Removes the nearest free row above and pulls up everything after it, not just the given row.
// With four rows in use holding A, free, B and C, moving up row 4 gives A, B, C and a free row.
bool TESCPOS_Ticket_Layout_FreeTexts::MoveUp(int32_t a_rowNumber) {
    if (!CanMoveUp(a_rowNumber)) return false;
    const int32_t used = RowsInUse();
    // The search needs no lower bound, because CanMoveUp has already found a free row above.
    int32_t free = a_rowNumber - 1;
    while (!IsFree(free)) --free;
    // Runs upwards in number, so each row is read before it is overwritten. The last row in use is
    // then left twice and must be cleared.
    for (int32_t r = free; r < used; ++r) GetRow(r)->DeepCopy(GetRow(r + 1));
    GetRow(used)->Clear();
    return true;
}

// Uses up the last free row and pushes down the rows from the given one to just before it. With A,
// B, free and C, moving down row 1 gives a blank row, A, B and C.
bool TESCPOS_Ticket_Layout_FreeTexts::MoveDown(int32_t a_rowNumber) {
    if (!CanMoveDown(a_rowNumber)) return false;
    // Starts from the bottom, so the free row found lies below the given one, as CanMoveDown made
    // sure there is one.
    int32_t free = RowsInUse();
    while (!IsFree(free)) --free;
    // Runs from the bottom up; the other way round, the first row would be copied into all that
    // follow.
    for (int32_t r = free; r > a_rowNumber; --r) GetRow(r)->DeepCopy(GetRow(r - 1));
    TESCPOS_Ticket_Line_FreeText* row = GetRow(a_rowNumber);
    row->Clear();
    // Lets IsRowVisible keep the emptied row as a blank line whenever a later row needs printing;
    // without it the gap would close again.
    row->Print = true;
    return true;
}

// A row marked for printing but with nothing of its own to print counts as a blank line only while
// a later row in use needs printing. Between two texts it is visible, after the last text it is
// not.
bool TESCPOS_Ticket_Layout_FreeTexts::IsRowVisible(int32_t a_rowNumber) const {
    const int32_t used = RowsInUse();
    if (a_rowNumber < 1 || a_rowNumber > used) return false;
    const TESCPOS_Ticket_Line_FreeText* row = GetRow(a_rowNumber);
    if (row->NeedPrint()) return true;
    if (!row->Print) return false;
    for (int32_t r = a_rowNumber + 1; r <= used; ++r)
        if (GetRow(r)->NeedPrint()) return true;
    return false;
}

bool TESCPOS_Ticket_Layout_FreeTexts::NeedPrint() const {
    for (int32_t r = 1; r <= kRows; ++r)
        if (GetRow(r)->NeedPrint()) return true;
    return false;
}

// --- pre-bill ---

void TESCPOS_Ticket_Layout_Preconto::Clear() { *this = TESCPOS_Ticket_Layout_Preconto(); }

std::unique_ptr<TESCPOS_Ticket_Layout_Preconto> TESCPOS_Ticket_Layout_Preconto::DeepClone() const { return CloneOf(this); }

void TESCPOS_Ticket_Layout_Preconto::DeepCopy(const TESCPOS_Ticket_Layout_Preconto* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// The pointer leads to the line inside this object. Clear and DeepCopy assign over the same
// object, so the pointer stays valid afterwards but shows the new contents.
TESCPOS_Ticket_Line_FreeText* TESCPOS_Ticket_Layout_Preconto::GetField(TESCPOS_Ticket_Part a_field) {
    switch (PartNumber(a_field)) {
        case 37: return &Titolo;
        case 38: return &Estratto;
        case 39: return &NessunPagamentoRicevuto;
        case 40: return &ElencoDeiPagamenti;
        case 41: return &HLine_AfterPaymentsHeadersRow;
        case 42: return &LineaOrizzontaleFineElencoPagamenti;
        case 43: return &DaPagare;
        case 44: return &Pagato;
        case 45: return &AiutoAllaDivisione;
        case 46: return &RitirareLoScontrinoAllaCassa_Row1;
        case 47: return &RitirareLoScontrinoAllaCassa_Row2;
        default: ESCPOS_RaiseErrorMessage();
    }
}

// --- receipt identification ---

void TESCPOS_TicketLayout_TicketIdentification::Clear() { *this = TESCPOS_TicketLayout_TicketIdentification(); }

std::unique_ptr<TESCPOS_TicketLayout_TicketIdentification> TESCPOS_TicketLayout_TicketIdentification::DeepClone() const {
    return CloneOf(this);
}

void TESCPOS_TicketLayout_TicketIdentification::DeepCopyFrom(const TESCPOS_TicketLayout_TicketIdentification* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// Numbers 23 to 26 are the left and right halves of two rows, 22 and 27 the horizontal lines
// around them.
TESCPOS_Ticket_Line_FreeText* TESCPOS_TicketLayout_TicketIdentification::GetField(TESCPOS_Ticket_Part a_field) {
    switch (PartNumber(a_field)) {
        case 22: return &HLine_Top;
        case 23: return &Row1_Left;
        case 24: return &Row1_Right;
        case 25: return &Row2_Left;
        case 26: return &Row2_Right;
        case 27: return &HLine_Bottom;
        default: ESCPOS_RaiseErrorMessage();
    }
}

// The neighbour is the other half of the same row: 25, the left of row 2, gives Row2_Right. The
// horizontal lines have none and give an empty list, while numbers outside 22 to 27 raise.
QList<TESCPOS_Ticket_Line_FreeText*> TESCPOS_TicketLayout_TicketIdentification::GetOtherColumns(TESCPOS_Ticket_Part a_field) {
    switch (PartNumber(a_field)) {
        case 22:
        case 27: return {};
        case 23: return {&Row1_Right};
        case 24: return {&Row1_Left};
        case 25: return {&Row2_Right};
        case 26: return {&Row2_Left};
        default: ESCPOS_RaiseErrorMessage();
    }
}
