#pragma once
// The eight definitions of receipt layout sections: how the items table, the sub-total block,
// the number of items, the horizontal VAT table, the payments, the free texts, the pre-bill
// block and the receipt identification look. Each element is addressed by its
// TESCPOS_Ticket_Part; a look-up outside the listed parts raises "Error Message".
//
// Clear empties every element in place. Only the sub-total and identification definitions
// also reset their margins; the items definition keeps its display mode, the free texts
// RowsUsed. Every copy operation copies everything.

#include <QList>
#include <array>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_Ticket_Part_Unit.h"

class TESCPOS_Ticket_Items_ColumnDefinition {
public:
    void Clear();
    std::unique_ptr<TESCPOS_Ticket_Items_ColumnDefinition> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_Ticket_Items_ColumnDefinition* a_source);

    // Parts 3..12 (header and value cells of quantity, description, unit price, total, VAT group).
    TESCPOS_ColumnDefinition* GetColumn(TESCPOS_Ticket_Part a_part);
    // Parts 1 and 2.
    TESCPOS_Ticket_Line_FreeText* GetHLine(TESCPOS_Ticket_Part a_part);
    // The four other columns (quantity, description, unit price, total, VAT group order) for 3..12;
    // none for 1 and 2.
    QList<TESCPOS_ColumnDefinition*> GetOtherColumns(TESCPOS_Ticket_Part a_part);
    // 1 or 2: the printed line of a part 3..12 in the current display mode (0 counts as 1).
    int32_t GetLine1OrLine2(TESCPOS_Ticket_Part a_part) const;
    // The widths of the columns on the part's own line, its own column left out; the VAT group
    // counts only when a_isVATGroupVisible. Visibility is not consulted.
    int32_t SumChars(TESCPOS_Ticket_Part a_ignoreColumn, bool a_isVATGroupVisible, int32_t& a_columnsCount) const;

    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    TESCPOS_Ticket_Line_FreeText HLine_BeforeHeader;
    TESCPOS_Ticket_Line_FreeText HLine_AfterHeader;
    TESCPOS_ColumnDefinition Column_Quantity;
    TESCPOS_ColumnDefinition Column_Description;
    TESCPOS_ColumnDefinition Column_UnitPrice;
    TESCPOS_ColumnDefinition Column_TotalPrice;
    TESCPOS_ColumnDefinition Column_VATGroupCode;
    TUnitPriceDisplayMode UnitPrice_DisplayMode = TUnitPriceDisplayMode::updm_NotSpecified;

private:
    const TESCPOS_ColumnDefinition* ColumnOf(int a_part) const;
};

class TESCPOS_Ticket_Items_SubTotal_Definition {
public:
    void Clear();
    std::unique_ptr<TESCPOS_Ticket_Items_SubTotal_Definition> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_Ticket_Items_SubTotal_Definition* a_source);

    // Parts 13, 18, 21.
    TESCPOS_Ticket_Line_FreeText* GetPart_Field(TESCPOS_Ticket_Part a_part);
    // Parts 14, 15, 16, 17, 19, 20; GetOtherColumns gives the other column of the same row.
    TESCPOS_ColumnDefinition* GetPart_Column(TESCPOS_Ticket_Part a_part);
    QList<TESCPOS_ColumnDefinition*> GetOtherColumns(TESCPOS_Ticket_Part a_part);

    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    TESCPOS_Ticket_Line_FreeText SubTotal_Line;
    TESCPOS_ColumnDefinition SubTotal_TitleColumn;
    TESCPOS_ColumnDefinition SubTotal_ValueColumn;
    TESCPOS_ColumnDefinition Discount_TitleColumn;
    TESCPOS_ColumnDefinition Discount_ValueColumn;
    TESCPOS_Ticket_Line_FreeText Total_HLineTop;
    TESCPOS_ColumnDefinition Column_Description;  // the total's caption
    TESCPOS_ColumnDefinition Column_TotalPrice;   // the total's value
    TESCPOS_Ticket_Line_FreeText Total_HLineBottom;
};

class TESCPOS_Ticket_ItemsCount_Definition {
public:
    void Clear();
    std::unique_ptr<TESCPOS_Ticket_ItemsCount_Definition> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_Ticket_ItemsCount_Definition* a_source);

    // Empty when the column is invisible; its value text, or "Articolo" / "Articoli".
    QString GetItemsCountText_Singular() const;
    QString GetItemsCountText_Plural() const;

    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    TESCPOS_Ticket_Line_FreeText HLineTop;
    TESCPOS_Ticket_Line_FreeText HLineBottom;
    TESCPOS_ColumnDefinition Column_ItemsCount_Singular;
    TESCPOS_ColumnDefinition Column_ItemsCount_Plural;
};

class TESCPOS_VATTable_Horizontal_Definition {
public:
    void Clear();
    std::unique_ptr<TESCPOS_VATTable_Horizontal_Definition> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_VATTable_Horizontal_Definition* a_source);

    // Parts 48..65 in field order.
    TESCPOS_Ticket_Line_FreeText* GetPart(TESCPOS_Ticket_Part a_part);
    // The other three cells of a header (51..54), value (56..59) or totals (61..64) row, in column
    // order; none for the other parts of 48..65.
    QList<TESCPOS_Ticket_Line_FreeText*> GetOtherColumns(TESCPOS_Ticket_Part a_part);

    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    TESCPOS_Ticket_Line_FreeText HLine_TitleTop;
    TESCPOS_Ticket_Line_FreeText Title;
    TESCPOS_Ticket_Line_FreeText HLine_Top;
    TESCPOS_Ticket_Line_FreeText RowHeaders_Name;
    TESCPOS_Ticket_Line_FreeText RowHeaders_Imponibile;
    TESCPOS_Ticket_Line_FreeText RowHeaders_Imposta;
    TESCPOS_Ticket_Line_FreeText RowHeaders_Totale;
    TESCPOS_Ticket_Line_FreeText HLine_AfterHeadersRow;
    TESCPOS_Ticket_Line_FreeText RowRows_Name;
    TESCPOS_Ticket_Line_FreeText RowRows_Imponibile;
    TESCPOS_Ticket_Line_FreeText RowRows_Imposta;
    TESCPOS_Ticket_Line_FreeText RowRows_Totale;
    TESCPOS_Ticket_Line_FreeText HLine_BeforeTotalsRow;
    TESCPOS_Ticket_Line_FreeText RowTotals_Header;
    TESCPOS_Ticket_Line_FreeText RowTotals_Imponibile;
    TESCPOS_Ticket_Line_FreeText RowTotals_Imposta;
    TESCPOS_Ticket_Line_FreeText RowTotals_Totale;
    TESCPOS_Ticket_Line_FreeText HLine_Bottom;

private:
    std::array<TESCPOS_Ticket_Line_FreeText*, 18> Lines();
};

class TESCPOS_Ticket_Payments_ColumnsDefinition {
public:
    void Clear();
    std::unique_ptr<TESCPOS_Ticket_Payments_ColumnsDefinition> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_Ticket_Payments_ColumnsDefinition* a_source);

    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    TESCPOS_ColumnDefinition Column_Description;
    TESCPOS_ColumnDefinition Column_Value;
    TESCPOS_ColumnDefinition Column_Change_Description;
    TESCPOS_ColumnDefinition Column_Change_Value;
};

// Ten free text rows; the rows in use are the first RowsUsed (all ten when RowsUsed is 0). A row
// is free when it does not need printing.
class TESCPOS_Ticket_Layout_FreeTexts {
public:
    static constexpr int32_t kRows = 10;

    void Clear();
    std::unique_ptr<TESCPOS_Ticket_Layout_FreeTexts> DeepClone() const;
    void DeepCopy(const TESCPOS_Ticket_Layout_FreeTexts* a_source);

    // Rows 1..10; any other number raises "Error Message".
    TESCPOS_Ticket_Line_FreeText* GetRow(int32_t a_rowNumber);
    const TESCPOS_Ticket_Line_FreeText* GetRow(int32_t a_rowNumber) const;
    // A row in use takes a copy of a_data, or is cleared for null; other numbers are ignored.
    void SetRow(int32_t a_rowNumber, const TESCPOS_Ticket_Line_FreeText* a_data);
    bool CanMoveUp(int32_t a_rowNumber) const;
    bool CanMoveDown(int32_t a_rowNumber) const;
    // Removes the nearest free row above; the rows below move up and the last row in use is cleared.
    [[nodiscard]] bool MoveUp(int32_t a_rowNumber);
    // Consumes the last free row below; the rows between move down and the row becomes an empty
    // printed line.
    [[nodiscard]] bool MoveDown(int32_t a_rowNumber);
    // A row that needs printing, or an empty printed row followed by a row in use that does.
    bool IsRowVisible(int32_t a_rowNumber) const;
    bool NeedPrint() const;
    int32_t RowsInUse() const;

    int32_t RowsUsed = kRows;
    TESCPOS_Ticket_Line_FreeText Row1, Row2, Row3, Row4, Row5, Row6, Row7, Row8, Row9, Row10;

private:
    bool IsFree(int32_t a_rowNumber) const { return !GetRow(a_rowNumber)->NeedPrint(); }
};

class TESCPOS_Ticket_Layout_Preconto {
public:
    void Clear();
    std::unique_ptr<TESCPOS_Ticket_Layout_Preconto> DeepClone() const;
    void DeepCopy(const TESCPOS_Ticket_Layout_Preconto* a_source);

    // Parts 37..47 in field order.
    TESCPOS_Ticket_Line_FreeText* GetField(TESCPOS_Ticket_Part a_field);

    TESCPOS_Ticket_Line_FreeText Titolo;
    TESCPOS_Ticket_Line_FreeText Estratto;
    TESCPOS_Ticket_Line_FreeText NessunPagamentoRicevuto;
    TESCPOS_Ticket_Line_FreeText ElencoDeiPagamenti;
    TESCPOS_Ticket_Line_FreeText HLine_AfterPaymentsHeadersRow;
    TESCPOS_Ticket_Line_FreeText LineaOrizzontaleFineElencoPagamenti;
    TESCPOS_Ticket_Line_FreeText DaPagare;
    TESCPOS_Ticket_Line_FreeText Pagato;
    TESCPOS_Ticket_Line_FreeText AiutoAllaDivisione;
    TESCPOS_Ticket_Line_FreeText RitirareLoScontrinoAllaCassa_Row1;
    TESCPOS_Ticket_Line_FreeText RitirareLoScontrinoAllaCassa_Row2;
};

class TESCPOS_TicketLayout_TicketIdentification {
public:
    void Clear();
    std::unique_ptr<TESCPOS_TicketLayout_TicketIdentification> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_TicketLayout_TicketIdentification* a_source);

    // Parts 22..27 (row 3 has no part).
    TESCPOS_Ticket_Line_FreeText* GetField(TESCPOS_Ticket_Part a_field);
    // The other half of row 1 (23, 24) or row 2 (25, 26); none for 22 and 27.
    QList<TESCPOS_Ticket_Line_FreeText*> GetOtherColumns(TESCPOS_Ticket_Part a_field);

    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    TESCPOS_Ticket_Line_FreeText HLine_Top;
    TESCPOS_Ticket_Line_FreeText Row1_Left;
    TESCPOS_Ticket_Line_FreeText Row1_Right;
    TESCPOS_Ticket_Line_FreeText Row2_Left;
    TESCPOS_Ticket_Line_FreeText Row2_Right;
    TESCPOS_Ticket_Line_FreeText Row3_Left;
    TESCPOS_Ticket_Line_FreeText Row3_Right;
    TESCPOS_Ticket_Line_FreeText HLine_Bottom;
};
