#pragma once
// The building blocks of receipt layout definitions: the vocabulary of printable elements
// (TESCPOS_Ticket_Part) with their labels, the text style of one element, a free text line,
// a table column with the width calculation of a row of columns, and the logo kept in the
// printer's memory. Widths count characters of font A at standard size; 0 means automatic.
//
// Elements hold their sub-objects by value: DeepCopy writes into them in place, so a pointer to
// a sub-object stays valid across a copy.

#include <QFlags>
#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_BytesBuilder_Unit.h"

class TPrinterPhys;

enum class TCurrencySymbolMode : uint8_t { csm_NotUsed, csm_CurrencySymbol, csm_EUR, csm_UserText };
enum class TItems_QuantityColumn_XSymbolMode : uint8_t {
    iqcxm_NotUsed,
    iqcxm_X_ToUpper,
    iqcxm_x_ToLower,
    iqcxm_Space_X_ToUpper,
    iqcxm_Space_x_ToLower,
    iqcxm_UserDefinedSymbol,
};
enum class TUnitPriceDisplayMode : uint8_t {
    updm_NotSpecified,
    updm_OneLine_UnitPriceVisible,
    updm_OneLine_UnitPriceNotVisible,
    updm_TwoLines_UnitPriceVisible,
    updm_TwoLines_UnitPriceNotVisible,
};
enum class TPOS_Ticket_VATTableH_ColumnId : uint8_t {
    ptvthcid_NotSpecified,
    ptvthcid_GroupCode,
    ptvthcid_GroupName,
    ptvthcid_Imponibile,
    ptvthcid_Imposta,
    ptvthcid_Totale,
};

enum class TESCPOS_Ticket_Part : uint8_t {
    eptp_NotSpecified,
    eptp_ItemsRow_HLine_BeforeHeader,
    eptp_ItemsRow_HLine_AfterHeader,
    eptp_ItemsRow_Header_Qty,
    eptp_ItemsRow_Header_Description,
    eptp_ItemsRow_Header_UnitPrice,
    eptp_ItemsRow_Header_TotalPrice,
    eptp_ItemsRow_Header_VATGroup,
    eptp_ItemsRow_Qty,
    eptp_ItemsRow_Description,
    eptp_ItemsRow_UnitPrice,
    eptp_ItemsRow_TotalPrice,
    eptp_ItemsRow_VATGroup,
    eptp_Items_SubTotal_LineTop,
    eptp_Items_SubTotal_Description,
    eptp_Items_SubTotal_Value,
    eptp_GeneralDiscount_Description,
    eptp_GeneralDiscount_Value,
    eptp_GeneralTotal_HLineTop,
    eptp_GeneralTotal_Description,
    eptp_GeneralTotal_Value,
    eptp_GeneralTotal_HLineBottom,
    eptp_TicketIdentification_HLineTop,
    eptp_TicketIdentification_Row1Left,
    eptp_TicketIdentification_Row1Right,
    eptp_TicketIdentification_Row2Left,
    eptp_TicketIdentification_Row2Right,
    eptp_TicketIdentification_HLineBottom,
    eptp_ItemsCount_LineTop,
    eptp_ItemsCount_Singular,
    eptp_ItemsCount_Plural,
    eptp_ItemsCount_LineBottom,
    eptp_PaymentsList_Header,
    eptp_PaymentsList_Description,
    eptp_PaymentsList_Value,
    eptp_PaymentsList_Change_Description,
    eptp_PaymentsList_Change_Value,
    eptp_Preconto_Titolo,
    eptp_Preconto_Estratto,
    eptp_Preconto_NessunPagamentoRicevuto,
    eptp_Preconto_ElencoDeiPagamenti,
    eptp_Preconto_Payments_Header_HLineBottom,
    eptp_Preconto_LineaOrizzontaleFineElencoPagamenti,
    eptp_Preconto_DaPagare,
    eptp_Preconto_Pagato,
    eptp_Preconto_AiutoAllaDivisione,
    eptp_Preconto_RitirareLoScontrinoAllaCassa_Row1,
    eptp_Preconto_RitirareLoScontrinoAllaCassa_Row2,
    eptp_VATTableH_HLine_TitleTop,
    eptp_VATTableH_Title,
    eptp_VATTableH_HLine_Top,
    eptp_VATTableH_HeaderGroupName,
    eptp_VATTableH_HeaderImponibile,
    eptp_VATTableH_HeaderValore,
    eptp_VATTableH_HeaderLordo,
    eptp_VATTableH_HLine_HeaderBottom,
    eptp_VATTableH_RowsGroup,
    eptp_VATTableH_RowsNetto,
    eptp_VATTableH_RowsValore,
    eptp_VATTableH_RowsLordo,
    eptp_VATTableH_Totals_HLineTop,
    eptp_VATTableH_Totals_Title,
    eptp_VATTableH_TotalsNetto,
    eptp_VATTableH_TotalsValore,
    eptp_VATTableH_TotalsLordo,
    eptp_VATTableH_HLine_Bottom,
};
constexpr int kESCPOS_Ticket_Part_Last = 65;

// The labels a layout editor shows for an element; each raises "Error Message" above 65,
// except IsItemsRowHeader.
struct TESCPOS_Ticket_Part_Helper {
    TESCPOS_Ticket_Part_Helper() = delete;
    static QString ToTitle(TESCPOS_Ticket_Part a_part);
    static QString ToDisplayText(TESCPOS_Ticket_Part a_part);
    // Title, a line feed and the element's label; only one of them when they are equal or one is empty.
    static QString GetMultiline_Title_and_PartName(TESCPOS_Ticket_Part a_part);
    static bool IsHLine(TESCPOS_Ticket_Part a_part);
    static bool IsNumber(TESCPOS_Ticket_Part a_part);
    static bool IsItemsRowHeader(TESCPOS_Ticket_Part a_part);
};

struct TCurrencySymbolMode_Helper {
    TCurrencySymbolMode_Helper() = delete;
    // Empty, the locale's currency symbol, "EUR" or the given text; "Error Message" otherwise.
    static QString ToSymbol(TCurrencySymbolMode a_value, const QString& a_text);
};

struct TItems_QuantityColumn_XSymbolMode_Helper {
    TItems_QuantityColumn_XSymbolMode_Helper() = delete;
    // "X", "x", " X", " x" or the given symbol; empty for iqcxm_NotUsed and unknown values.
    static QString ResolveAsString(TItems_QuantityColumn_XSymbolMode a_mode, const QString& a_symbol);
};

enum class TESCPOS_FontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
Q_DECLARE_FLAGS(TESCPOS_FontStyles, TESCPOS_FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TESCPOS_FontStyles)

// The text style of one printed element.
class TESCPOS_Ticket_Part_Text_OneLine {
public:
    void Clear() { *this = TESCPOS_Ticket_Part_Text_OneLine(); }
    std::unique_ptr<TESCPOS_Ticket_Part_Text_OneLine> DeepClone() const;
    void DeepCopy(const TESCPOS_Ticket_Part_Text_OneLine* a_source);

    bool IsAlignedCenterOrRight() const { return Align == TTextHAlign::tha_Center || Align == TTextHAlign::tha_Right; }
    bool IsSize_DoubleH_or_X4() const {
        return Size == TTextSizeMode::tsm_DoubleHeight || Size == TTextSizeMode::tsm_DoubleWH;
    }
    Qt::Alignment ToFMXTextAlign() const { return TTextHAlign_Helper::ToFMXTextAlign(Align); }
    // Bold, italic and underline; reverse printing and size have no place in a font style.
    TESCPOS_FontStyles ToFMXFontStyles() const;

    bool IgnoreSectionMargins = false;
    TTextHAlign Align = TTextHAlign::tha_NotSet;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Reverse = false;
    TTextSizeMode Size = TTextSizeMode::tsm_NotSet;
    TCurrencySymbolMode CurrencySymbolMode = TCurrencySymbolMode::csm_NotUsed;
    QString CurrencySymbol;
    TItems_QuantityColumn_XSymbolMode Qty_XSymbolMode = TItems_QuantityColumn_XSymbolMode::iqcxm_NotUsed;
    QString Qty_XSymbol;
};

// One free text line; also a separator line (its text is the separator character) and a cell
// of the VAT table.
class TESCPOS_Ticket_Line_FreeText {
public:
    void Clear() { *this = TESCPOS_Ticket_Line_FreeText(); }
    std::unique_ptr<TESCPOS_Ticket_Line_FreeText> DeepClone() const;
    void DeepCopy(const TESCPOS_Ticket_Line_FreeText* a_source);

    bool NeedPrint() const { return Print && !Text.isEmpty(); }
    void SetText_Left(const QString& a_text) { SetText(a_text, TTextHAlign::tha_Left); }
    void SetText_Center(const QString& a_text) { SetText(a_text, TTextHAlign::tha_Center); }
    void SetText_Right(const QString& a_text) { SetText(a_text, TTextHAlign::tha_Right); }
    // The width for an element that prints a number, the text for any other.
    QString GetDisplayText_forEditor(TESCPOS_Ticket_Part a_part) const;

    TESCPOS_Ticket_Part_Text_OneLine Style;
    QString Text;
    bool Print = false;
    int32_t CharWidth = 0;

private:
    void SetText(const QString& a_text, TTextHAlign a_align);
};

// One column of a receipt table.
class TESCPOS_ColumnDefinition {
public:
    void Clear() { *this = TESCPOS_ColumnDefinition(); }
    std::unique_ptr<TESCPOS_ColumnDefinition> DeepClone() const;
    void DeepCopyFrom(const TESCPOS_ColumnDefinition* a_source);

    bool Visible = false;
    int32_t CharWidth = 0;
    QString HeaderText;
    TESCPOS_Ticket_Part_Text_OneLine HeaderStyle;
    QString ValueTextFmt;
    TESCPOS_Ticket_Part_Text_OneLine ValueStyle;
};

struct TESCPOS_Column_WidthInfo_Result {
    int32_t Margin_Left_CharWidth = 0;
    int32_t Margin_Right_CharWidth = 0;
    int32_t PrinterLineWidth_inChars = 0;
    int32_t ColumnsCount = 0;
    int32_t ColumnsCount_ZeroWidth = 0;
    int32_t WidthInChar = 0;
    int32_t ZeroWidthColumn_SuggestedWidth = 0;
};

struct TESCPOS_ColumnDefinition_Helper {
    TESCPOS_ColumnDefinition_Helper() = delete;
    // Counts the visible columns (null ones skipped) and the characters they take with margins
    // and one-character gaps; one automatic column is offered what is left of the line at its
    // own size (header or value style), never below 0. "Error Message" for a missing printer or
    // one that gives no characters per line for that size.
    static std::unique_ptr<TESCPOS_Column_WidthInfo_Result> GetWidthInfo(bool a_isHeader,
                                                                         const QList<const TESCPOS_ColumnDefinition*>& a_columns,
                                                                         int32_t a_marginLeft_CharWidth,
                                                                         int32_t a_marginRight_CharWidth,
                                                                         const TPrinterPhys* a_printerPhys);
};

// A logo held in the printer's non-volatile memory, printed by the NV graphics command.
class TPOSReceiptLayout_LVLogo {
public:
    void Clear() { *this = TPOSReceiptLayout_LVLogo(); }
    std::unique_ptr<TPOSReceiptLayout_LVLogo> DeepClone() const;
    void DeepCopy(const TPOSReceiptLayout_LVLogo* a_source);

    bool Print = false;
    QString Name;
    TTextHAlign Align = TTextHAlign::tha_NotSet;
    int32_t KC1 = 0;
    int32_t KC2 = 0;
    int32_t ScaleX = 0;
    int32_t ScaleY = 0;
};
