/*
 * Turns a list of receipt layouts into one signed JSON text and reads such a text back. Each
 * layout is first written as a JSON document of its own, encoded as Base64 and signed; the store
 * then holds a list of envelopes, which carry the encoded text next to a plain copy of its main
 * values, and a list of signatures tied to the envelopes by uid. Reading goes the other way:
 * signature, decoding, section by section rebuild, then a comparison with the envelope. Writer and
 * reader share member names and enum numbers, so a change to one side needs the same change on the
 * other. Both sign and verify with a key given to their constructor or else with the
 * installation's key from "cfg.ini".
 */
#include "Printing/TPOSTicket_Layout_JSON_Unit.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <mutex>

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"
#include "Foundation/IniFile_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"

using namespace Qt::StringLiterals;

namespace TPOSTicket_Layout_JSON_Unit_detail {

using R = TQBX_Json_ReaderBase;
using S = TESCPOS_Ticket_SectionId;

// Where "cfg.ini" keeps the installation's signing key.
const QString kSigningKeySection = u"ReceiptLayouts"_s;
// Renaming this entry or its section makes the next lookup miss the stored key. A new key is then
// generated, and every store signed with the former one fails its signature check.
const QString kSigningKeyIdent = u"SigningKey"_s;

// A usable key is exactly 64 hexadecimal digits, the text form of 32 bytes, in either letter case.
// InstallationSigningKey replaces whatever does not pass, an absent entry included. The expression
// is static so that it is compiled once.
bool IsSigningKey(const QString& a_key) {
    static const QRegularExpression re(u"^[0-9A-Fa-f]{64}$"_s);
    return re.match(a_key).hasMatch();
}

// --- writing ---

class TElementWriter {
public:
    // Borrows the writer for its Add functions and keeps only a reference, so the writer has to
    // outlive this object; Write_TicketLayout makes one on the stack for the length of a single
    // call.
    explicit TElementWriter(const TQBX_JsonWriterBase& a_w) : W(a_w) {}

    // Builds the style object that Line and Column nest in their own objects. The names here have
    // to match ReadStyle letter for letter.
    std::unique_ptr<TJSONObject> Style(const TESCPOS_Ticket_Part_Text_OneLine& a_s) const {
        auto jo = std::make_unique<TJSONObject>();
        W.AddBoolean(jo.get(), u"ignoreMargins"_s, a_s.IgnoreSectionMargins);
        W.AddBoolean(jo.get(), u"bold"_s, a_s.Bold);
        W.AddBoolean(jo.get(), u"italic"_s, a_s.Italic);
        W.AddBoolean(jo.get(), u"underline"_s, a_s.Underline);
        // The member name "severse" is part of the stored format and ReadStyle looks for the same
        // spelling. Changing it on one side would lose the reverse setting, and changing it on
        // both would lose it for layouts already stored.
        W.AddBoolean(jo.get(), u"severse"_s, a_s.Reverse);
        // Enums are stored by number, here and in the members below, so reordering their values
        // changes what existing documents mean.
        W.AddInteger(jo.get(), u"align"_s, int32_t(a_s.Align));
        W.AddInteger(jo.get(), u"size"_s, int32_t(a_s.Size));
        W.AddInteger(jo.get(), u"currencyMode"_s, int32_t(a_s.CurrencySymbolMode));
        W.AddString(jo.get(), u"currencySymbol"_s, a_s.CurrencySymbol);
        W.AddInteger(jo.get(), u"qtyMode"_s, int32_t(a_s.Qty_XSymbolMode));
        W.AddString(jo.get(), u"qtySymbol"_s, a_s.Qty_XSymbol);
        return jo;
    }
    // Adds one line as a nested object under a_name. A line that is not printed is written all the
    // same, with its text, width and style, so switching it off does not lose what was set up for
    // it.
    void Line(TJSONObject* a_dest, const QString& a_name, const TESCPOS_Ticket_Line_FreeText& a_l) const {
        auto jo = std::make_unique<TJSONObject>();
        W.AddBoolean(jo.get(), u"print"_s, a_l.Print);
        W.AddString(jo.get(), u"text"_s, a_l.Text);
        W.AddInteger(jo.get(), u"width"_s, a_l.CharWidth);
        jo->AddPair(u"style"_s, Style(a_l.Style));
        a_dest->AddPair(a_name, std::move(jo));
    }
    // A column carries two texts and two styles. The plain names "text" and "style" stand for the
    // value cell, and the ones that start with "header" for the heading; ReadColumn depends on
    // this pairing.
    void Column(TJSONObject* a_dest, const QString& a_name, const TESCPOS_ColumnDefinition& a_c) const {
        auto jo = std::make_unique<TJSONObject>();
        W.AddBoolean(jo.get(), u"visible"_s, a_c.Visible);
        W.AddInteger(jo.get(), u"width"_s, a_c.CharWidth);
        W.AddString(jo.get(), u"headerText"_s, a_c.HeaderText);
        jo->AddPair(u"headerStyle"_s, Style(a_c.HeaderStyle));
        W.AddString(jo.get(), u"text"_s, a_c.ValueTextFmt);
        jo->AddPair(u"style"_s, Style(a_c.ValueStyle));
        a_dest->AddPair(a_name, std::move(jo));
    }
    // Writes the margins straight into the definition's object, not into a nested one, which is
    // why ReadMargins takes that same object.
    void Margins(TJSONObject* a_jo, int32_t a_left, int32_t a_right) const {
        W.AddInteger(a_jo, u"marginLeftWidth"_s, a_left);
        W.AddInteger(a_jo, u"marginRightWidth"_s, a_right);
    }

    // Returns the definition's object and sets a_member to the name it is to be stored under, so
    // the caller can use a_member only after the call. The casts in the cases trust SectionId to
    // name the section's real class: a section whose SectionId was changed after construction
    // would be read as the wrong type.
    std::unique_ptr<TJSONObject> Definition(const TESCPOS_Ticket_Section* a_section, QString& a_member) const {
        auto jo = std::make_unique<TJSONObject>();
        switch (a_section->SectionId) {
            case S::epts_NV_Logo_Top: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_NVLogoTop*>(a_section)->Definition;
                a_member = u"nv_logo_top"_s;
                W.AddBoolean(jo.get(), u"print"_s, d.Print);
                W.AddString(jo.get(), u"name"_s, d.Name);
                W.AddInteger(jo.get(), u"horiz_align"_s, int32_t(d.Align));
                W.AddInteger(jo.get(), u"kc1"_s, d.KC1);
                W.AddInteger(jo.get(), u"kc2"_s, d.KC2);
                W.AddInteger(jo.get(), u"scale_x"_s, d.ScaleX);
                W.AddInteger(jo.get(), u"scale_y"_s, d.ScaleY);
                break;
            }
            // Title, salutation and thanks share one class and one member name; only the "kind"
            // number that the caller writes beside the definition tells them apart on reading.
            case S::epts_Title:
            case S::epts_Saluti:
            case S::epts_Ringraziamenti: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_Title*>(a_section)->Definition;
                a_member = u"texts"_s;
                W.AddInteger(jo.get(), u"rowsUsed"_s, d.RowsUsed);
                // Rows count from 1, giving "row1", "row2" and so on up to kRows. All of them are
                // written whatever RowsUsed says, so texts in rows beyond the used ones survive a
                // round trip.
                for (int i = 1; i <= TESCPOS_Ticket_Layout_FreeTexts::kRows; ++i)
                    Line(jo.get(), u"row"_s + QString::number(i), *d.GetRow(i));
                break;
            }
            case S::epts_TicketIdentification: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_TicketIdentification*>(a_section)->Definition;
                a_member = u"ticketIdentification"_s;
                Margins(jo.get(), d.Margin_Left_CharWidth, d.Margin_Right_CharWidth);
                Line(jo.get(), u"hline_top"_s, d.HLine_Top);
                Line(jo.get(), u"row1_left"_s, d.Row1_Left);
                Line(jo.get(), u"row1_right"_s, d.Row1_Right);
                Line(jo.get(), u"row2_left"_s, d.Row2_Left);
                Line(jo.get(), u"row2_right"_s, d.Row2_Right);
                Line(jo.get(), u"row3_left"_s, d.Row3_Left);
                Line(jo.get(), u"row3_right"_s, d.Row3_Right);
                Line(jo.get(), u"hline_bottom"_s, d.HLine_Bottom);
                break;
            }
            case S::epts_Items_List: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_Items*>(a_section)->Definition;
                a_member = u"items"_s;
                Margins(jo.get(), d.Margin_Left_CharWidth, d.Margin_Right_CharWidth);
                // The display mode goes out as its number under the short name "mode", and is read
                // back through Enum.
                W.AddInteger(jo.get(), u"mode"_s, int32_t(d.UnitPrice_DisplayMode));
                Line(jo.get(), u"hline_beforeHeaders"_s, d.HLine_BeforeHeader);
                Line(jo.get(), u"hline_afterHeaders"_s, d.HLine_AfterHeader);
                Column(jo.get(), u"columnQuantity"_s, d.Column_Quantity);
                Column(jo.get(), u"columnDescription"_s, d.Column_Description);
                Column(jo.get(), u"columnUnitPrice"_s, d.Column_UnitPrice);
                Column(jo.get(), u"columnTotalPrice"_s, d.Column_TotalPrice);
                Column(jo.get(), u"columnVATGroupCode"_s, d.Column_VATGroupCode);
                break;
            }
            case S::epts_Items_SubTotal: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_SubTotal*>(a_section)->Definition;
                a_member = u"subTotal"_s;
                Margins(jo.get(), d.Margin_Left_CharWidth, d.Margin_Right_CharWidth);
                Line(jo.get(), u"subtotal_hline_top"_s, d.SubTotal_Line);
                Column(jo.get(), u"subtotal_description"_s, d.SubTotal_TitleColumn);
                Column(jo.get(), u"subtotal_value"_s, d.SubTotal_ValueColumn);
                Column(jo.get(), u"discount_description"_s, d.Discount_TitleColumn);
                Column(jo.get(), u"discount_value"_s, d.Discount_ValueColumn);
                Line(jo.get(), u"total_hline_top"_s, d.Total_HLineTop);
                // The columns for the grand total have the general names Column_Description and
                // Column_TotalPrice in the definition. The "total_" prefix keeps them apart from
                // the subtotal and discount pairs, which are in the same object.
                Column(jo.get(), u"total_description"_s, d.Column_Description);
                Column(jo.get(), u"total_value"_s, d.Column_TotalPrice);
                Line(jo.get(), u"total_hline_bottom"_s, d.Total_HLineBottom);
                break;
            }
            case S::epts_Items_Count: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_ItemsCount*>(a_section)->Definition;
                a_member = u"itemsCount"_s;
                Margins(jo.get(), d.Margin_Left_CharWidth, d.Margin_Right_CharWidth);
                Line(jo.get(), u"hline_top"_s, d.HLineTop);
                Column(jo.get(), u"itemsCount_singular"_s, d.Column_ItemsCount_Singular);
                Column(jo.get(), u"itemsCount_plural"_s, d.Column_ItemsCount_Plural);
                Line(jo.get(), u"hline_bottom"_s, d.HLineBottom);
                break;
            }
            case S::epts_VAT_TableH: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_VATTableH*>(a_section)->Definition;
                a_member = u"vatTableH"_s;
                Margins(jo.get(), d.Margin_Left_CharWidth, d.Margin_Right_CharWidth);
                // The table is split into four nested objects because the parts reuse the same
                // short names: "columnName" occurs in headers, items and totals, and
                // "hline_before" in title, headers and totals. In one flat object they would
                // collide.
                auto title = std::make_unique<TJSONObject>();
                Line(title.get(), u"hline_before"_s, d.HLine_TitleTop);
                Line(title.get(), u"row1"_s, d.Title);
                jo->AddPair(u"title"_s, std::move(title));
                auto headers = std::make_unique<TJSONObject>();
                // The rule at the top of the table is stored with the headers and the one at its
                // bottom with the totals, so HLine_Top becomes the headers' "hline_before" and
                // HLine_Bottom the totals' "hline_after".
                Line(headers.get(), u"hline_before"_s, d.HLine_Top);
                Line(headers.get(), u"columnName"_s, d.RowHeaders_Name);
                Line(headers.get(), u"columnTaxable"_s, d.RowHeaders_Imponibile);
                Line(headers.get(), u"columnTax"_s, d.RowHeaders_Imposta);
                Line(headers.get(), u"columnTaxablePlusTax"_s, d.RowHeaders_Totale);
                Line(headers.get(), u"hline_after"_s, d.HLine_AfterHeadersRow);
                jo->AddPair(u"headers"_s, std::move(headers));
                auto items = std::make_unique<TJSONObject>();
                Line(items.get(), u"columnName"_s, d.RowRows_Name);
                Line(items.get(), u"columnTaxable"_s, d.RowRows_Imponibile);
                Line(items.get(), u"columnTax"_s, d.RowRows_Imposta);
                Line(items.get(), u"columnTaxablePlusTax"_s, d.RowRows_Totale);
                jo->AddPair(u"items"_s, std::move(items));
                auto totals = std::make_unique<TJSONObject>();
                Line(totals.get(), u"hline_before"_s, d.HLine_BeforeTotalsRow);
                Line(totals.get(), u"columnName"_s, d.RowTotals_Header);
                Line(totals.get(), u"columnTaxable"_s, d.RowTotals_Imponibile);
                Line(totals.get(), u"columnTax"_s, d.RowTotals_Imposta);
                Line(totals.get(), u"columnTaxablePlusTax"_s, d.RowTotals_Totale);
                Line(totals.get(), u"hline_after"_s, d.HLine_Bottom);
                jo->AddPair(u"totals"_s, std::move(totals));
                break;
            }
            case S::epts_Pagamenti: {
                const auto& d = static_cast<const TESCPOS_Ticket_Section_Payments*>(a_section)->Definition;
                a_member = u"payments"_s;
                Margins(jo.get(), d.Margin_Left_CharWidth, d.Margin_Right_CharWidth);
                Column(jo.get(), u"payment_description"_s, d.Column_Description);
                Column(jo.get(), u"payment_value"_s, d.Column_Value);
                Column(jo.get(), u"change_description"_s, d.Column_Change_Description);
                Column(jo.get(), u"change_value"_s, d.Column_Change_Value);
                break;
            }
            case S::epts_Preconto: {
                // This definition is made up of lines alone, so no margins and no columns are
                // written, and the reader expects none.
                const auto& d = static_cast<const TESCPOS_Ticket_Section_Preconto*>(a_section)->Definition;
                a_member = u"proforma"_s;
                Line(jo.get(), u"title"_s, d.Titolo);
                Line(jo.get(), u"excerpt"_s, d.Estratto);
                Line(jo.get(), u"noPaymentReceived"_s, d.NessunPagamentoRicevuto);
                Line(jo.get(), u"payments"_s, d.ElencoDeiPagamenti);
                Line(jo.get(), u"payments_hline_after"_s, d.HLine_AfterPaymentsHeadersRow);
                Line(jo.get(), u"payments_hline_bottom"_s, d.LineaOrizzontaleFineElencoPagamenti);
                Line(jo.get(), u"totalDue"_s, d.DaPagare);
                Line(jo.get(), u"totalPaid"_s, d.Pagato);
                Line(jo.get(), u"splitTitle"_s, d.AiutoAllaDivisione);
                Line(jo.get(), u"collectTheReceiptAtTheCheckout_row1"_s, d.RitirareLoScontrinoAllaCassa_Row1);
                Line(jo.get(), u"collectTheReceiptAtTheCheckout_row2"_s, d.RitirareLoScontrinoAllaCassa_Row2);
                break;
            }
            // Section kinds without a case cannot be stored. A section of kind
            // epts_Operatore_DataOra, number 3, ends here with "SectionId: 3" in the message, and
            // the exception stops the writing of the whole list, not just of this layout. A new
            // kind needs a case here and one in ReadSection.
            default:
                throw Exception(Format(u"[POSTicket_Layout_JSONWriter] SectionId: %d"_s, {int(a_section->SectionId)}));
        }
        return jo;
    }

private:
    const TQBX_JsonWriterBase& W;
};

// --- reading ---

int32_t Int(const TJSONObject* a_jo, const QString& a_name) { return int32_t(R::ReadInt64(a_jo, a_name)); }
// Reverses the writer's int32_t casts: a purpose stored as 4 comes back as postp_Preconto. New
// values therefore belong at the end of an enum, or the numbers in stored layouts take on another
// meaning.
template <class E>
E Enum(const TJSONObject* a_jo, const QString& a_name) {
    return static_cast<E>(uint8_t(R::ReadInt64(a_jo, a_name)));
}
bool Flag(const TJSONObject* a_jo, const QString& a_name) { return JSONObject_GetBoolean(a_jo, a_name); }

// Without a style object the defaults of a_s stay. Once the object exists, each field is assigned,
// so a member absent from it replaces the default with whatever the read function returns for a
// missing name.
void ReadStyle(const TJSONObject* a_jo, TESCPOS_Ticket_Part_Text_OneLine& a_s) {
    if (!a_jo) return;
    a_s.IgnoreSectionMargins = Flag(a_jo, u"ignoreMargins"_s);
    a_s.Bold = Flag(a_jo, u"bold"_s);
    a_s.Italic = Flag(a_jo, u"italic"_s);
    a_s.Underline = Flag(a_jo, u"underline"_s);
    a_s.Reverse = Flag(a_jo, u"severse"_s);
    a_s.Align = Enum<TTextHAlign>(a_jo, u"align"_s);
    a_s.Size = Enum<TTextSizeMode>(a_jo, u"size"_s);
    a_s.CurrencySymbolMode = Enum<TCurrencySymbolMode>(a_jo, u"currencyMode"_s);
    a_s.CurrencySymbol = R::ReadString(a_jo, u"currencySymbol"_s);
    a_s.Qty_XSymbolMode = Enum<TItems_QuantityColumn_XSymbolMode>(a_jo, u"qtyMode"_s);
    a_s.Qty_XSymbol = R::ReadString(a_jo, u"qtySymbol"_s);
}
// Mirrors TElementWriter::Line. A line missing from the document leaves a_l as its definition's
// constructor set it, which lets a document written before a line was introduced still be read.
void ReadLine(const TJSONObject* a_parent, const QString& a_name, TESCPOS_Ticket_Line_FreeText& a_l) {
    const TJSONObject* jo = R::GetObject(a_parent, a_name);
    if (!jo) return;
    a_l.Print = Flag(jo, u"print"_s);
    a_l.Text = R::ReadString(jo, u"text"_s);
    a_l.CharWidth = Int(jo, u"width"_s);
    ReadStyle(R::GetObject(jo, u"style"_s), a_l.Style);
}
// Mirrors TElementWriter::Column, including the rule that "text" and "style" belong to the value
// and not to the heading. An absent column keeps its defaults, visibility included.
void ReadColumn(const TJSONObject* a_parent, const QString& a_name, TESCPOS_ColumnDefinition& a_c) {
    const TJSONObject* jo = R::GetObject(a_parent, a_name);
    if (!jo) return;
    a_c.Visible = Flag(jo, u"visible"_s);
    a_c.CharWidth = Int(jo, u"width"_s);
    a_c.HeaderText = R::ReadString(jo, u"headerText"_s);
    ReadStyle(R::GetObject(jo, u"headerStyle"_s), a_c.HeaderStyle);
    a_c.ValueTextFmt = R::ReadString(jo, u"text"_s);
    ReadStyle(R::GetObject(jo, u"style"_s), a_c.ValueStyle);
}
// A template because the definitions are separate types that merely have the same two margin
// fields; a definition without them does not compile here.
template <class D>
void ReadMargins(const TJSONObject* a_jo, D& a_d) {
    a_d.Margin_Left_CharWidth = Int(a_jo, u"marginLeftWidth"_s);
    a_d.Margin_Right_CharWidth = Int(a_jo, u"marginRightWidth"_s);
}

// Rebuilds one section: "kind" selects the class, the matching member fills its definition, and
// the fields common to all kinds are set at the end. If the definition's member is missing, the
// section is still returned, with a default definition. An unknown kind raises, and the exception
// abandons the whole layout being read, since Read_TicketLayout does not catch it.
std::unique_ptr<TESCPOS_Ticket_Section> ReadSection(const TJSONObject* a_jo) {
    const int64_t kind = R::ReadInt64(a_jo, u"kind"_s);
    std::unique_ptr<TESCPOS_Ticket_Section> out;
    // One builder for the two places that reject a kind, the range check and the default case, so
    // both report the same message.
    const auto unknown = [kind] { return Exception(Format(u"[POSTicket_Layout_JSONReader] SectionId: %d"_s, {int(kind)})); };
    // The range is checked before the number is narrowed to uint8_t. Without it a kind of 260
    // would wrap to 4 and be taken for epts_TicketIdentification.
    if (kind < 0 || kind > 255) throw unknown();
    switch (static_cast<S>(uint8_t(kind))) {
        case S::epts_NV_Logo_Top: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_NVLogoTop>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"nv_logo_top"_s)) {
                auto& v = s->Definition;
                v.Print = Flag(d, u"print"_s);
                v.Name = R::ReadString(d, u"name"_s);
                v.Align = Enum<TTextHAlign>(d, u"horiz_align"_s);
                v.KC1 = Int(d, u"kc1"_s);
                v.KC2 = Int(d, u"kc2"_s);
                v.ScaleX = Int(d, u"scale_x"_s);
                v.ScaleY = Int(d, u"scale_y"_s);
            }
            out = std::move(s);
            break;
        }
        case S::epts_Title:
        case S::epts_Saluti:
        case S::epts_Ringraziamenti: {
            // The kind has to be passed on, because the constructor's default is epts_Title and a
            // salutation or thanks section would otherwise come back as a title.
            auto s = std::make_unique<TESCPOS_Ticket_Section_Title>(static_cast<S>(uint8_t(kind)));
            if (const TJSONObject* d = R::GetObject(a_jo, u"texts"_s)) {
                s->Definition.RowsUsed = Int(d, u"rowsUsed"_s);
                // Reads the same 1-based rows as the writer, up to kRows and not up to RowsUsed,
                // so unused rows get their stored texts back too.
                for (int i = 1; i <= TESCPOS_Ticket_Layout_FreeTexts::kRows; ++i)
                    ReadLine(d, u"row"_s + QString::number(i), *s->Definition.GetRow(i));
            }
            out = std::move(s);
            break;
        }
        case S::epts_TicketIdentification: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_TicketIdentification>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"ticketIdentification"_s)) {
                auto& v = s->Definition;
                ReadMargins(d, v);
                ReadLine(d, u"hline_top"_s, v.HLine_Top);
                ReadLine(d, u"row1_left"_s, v.Row1_Left);
                ReadLine(d, u"row1_right"_s, v.Row1_Right);
                ReadLine(d, u"row2_left"_s, v.Row2_Left);
                ReadLine(d, u"row2_right"_s, v.Row2_Right);
                ReadLine(d, u"row3_left"_s, v.Row3_Left);
                ReadLine(d, u"row3_right"_s, v.Row3_Right);
                ReadLine(d, u"hline_bottom"_s, v.HLine_Bottom);
            }
            out = std::move(s);
            break;
        }
        case S::epts_Items_List: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_Items>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"items"_s)) {
                auto& v = s->Definition;
                ReadMargins(d, v);
                v.UnitPrice_DisplayMode = Enum<TUnitPriceDisplayMode>(d, u"mode"_s);
                ReadLine(d, u"hline_beforeHeaders"_s, v.HLine_BeforeHeader);
                ReadLine(d, u"hline_afterHeaders"_s, v.HLine_AfterHeader);
                ReadColumn(d, u"columnQuantity"_s, v.Column_Quantity);
                ReadColumn(d, u"columnDescription"_s, v.Column_Description);
                ReadColumn(d, u"columnUnitPrice"_s, v.Column_UnitPrice);
                ReadColumn(d, u"columnTotalPrice"_s, v.Column_TotalPrice);
                ReadColumn(d, u"columnVATGroupCode"_s, v.Column_VATGroupCode);
            }
            out = std::move(s);
            break;
        }
        case S::epts_Items_SubTotal: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_SubTotal>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"subTotal"_s)) {
                auto& v = s->Definition;
                ReadMargins(d, v);
                ReadLine(d, u"subtotal_hline_top"_s, v.SubTotal_Line);
                ReadColumn(d, u"subtotal_description"_s, v.SubTotal_TitleColumn);
                ReadColumn(d, u"subtotal_value"_s, v.SubTotal_ValueColumn);
                ReadColumn(d, u"discount_description"_s, v.Discount_TitleColumn);
                ReadColumn(d, u"discount_value"_s, v.Discount_ValueColumn);
                ReadLine(d, u"total_hline_top"_s, v.Total_HLineTop);
                ReadColumn(d, u"total_description"_s, v.Column_Description);
                ReadColumn(d, u"total_value"_s, v.Column_TotalPrice);
                ReadLine(d, u"total_hline_bottom"_s, v.Total_HLineBottom);
            }
            out = std::move(s);
            break;
        }
        case S::epts_Items_Count: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_ItemsCount>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"itemsCount"_s)) {
                auto& v = s->Definition;
                ReadMargins(d, v);
                ReadLine(d, u"hline_top"_s, v.HLineTop);
                ReadColumn(d, u"itemsCount_singular"_s, v.Column_ItemsCount_Singular);
                ReadColumn(d, u"itemsCount_plural"_s, v.Column_ItemsCount_Plural);
                ReadLine(d, u"hline_bottom"_s, v.HLineBottom);
            }
            out = std::move(s);
            break;
        }
        case S::epts_VAT_TableH: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_VATTableH>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"vatTableH"_s)) {
                auto& v = s->Definition;
                ReadMargins(d, v);
                // Each group is fetched once and then serves as the parent of its lines. A missing
                // group arrives in ReadLine as a null parent and goes straight on to GetObject.
                const TJSONObject* title = R::GetObject(d, u"title"_s);
                ReadLine(title, u"hline_before"_s, v.HLine_TitleTop);
                ReadLine(title, u"row1"_s, v.Title);
                const TJSONObject* headers = R::GetObject(d, u"headers"_s);
                ReadLine(headers, u"hline_before"_s, v.HLine_Top);
                ReadLine(headers, u"columnName"_s, v.RowHeaders_Name);
                ReadLine(headers, u"columnTaxable"_s, v.RowHeaders_Imponibile);
                ReadLine(headers, u"columnTax"_s, v.RowHeaders_Imposta);
                ReadLine(headers, u"columnTaxablePlusTax"_s, v.RowHeaders_Totale);
                ReadLine(headers, u"hline_after"_s, v.HLine_AfterHeadersRow);
                const TJSONObject* items = R::GetObject(d, u"items"_s);
                ReadLine(items, u"columnName"_s, v.RowRows_Name);
                ReadLine(items, u"columnTaxable"_s, v.RowRows_Imponibile);
                ReadLine(items, u"columnTax"_s, v.RowRows_Imposta);
                ReadLine(items, u"columnTaxablePlusTax"_s, v.RowRows_Totale);
                const TJSONObject* totals = R::GetObject(d, u"totals"_s);
                ReadLine(totals, u"hline_before"_s, v.HLine_BeforeTotalsRow);
                ReadLine(totals, u"columnName"_s, v.RowTotals_Header);
                ReadLine(totals, u"columnTaxable"_s, v.RowTotals_Imponibile);
                ReadLine(totals, u"columnTax"_s, v.RowTotals_Imposta);
                ReadLine(totals, u"columnTaxablePlusTax"_s, v.RowTotals_Totale);
                ReadLine(totals, u"hline_after"_s, v.HLine_Bottom);
            }
            out = std::move(s);
            break;
        }
        case S::epts_Pagamenti: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_Payments>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"payments"_s)) {
                auto& v = s->Definition;
                ReadMargins(d, v);
                ReadColumn(d, u"payment_description"_s, v.Column_Description);
                ReadColumn(d, u"payment_value"_s, v.Column_Value);
                ReadColumn(d, u"change_description"_s, v.Column_Change_Description);
                ReadColumn(d, u"change_value"_s, v.Column_Change_Value);
            }
            out = std::move(s);
            break;
        }
        case S::epts_Preconto: {
            auto s = std::make_unique<TESCPOS_Ticket_Section_Preconto>();
            if (const TJSONObject* d = R::GetObject(a_jo, u"proforma"_s)) {
                auto& v = s->Definition;
                ReadLine(d, u"title"_s, v.Titolo);
                ReadLine(d, u"excerpt"_s, v.Estratto);
                ReadLine(d, u"noPaymentReceived"_s, v.NessunPagamentoRicevuto);
                ReadLine(d, u"payments"_s, v.ElencoDeiPagamenti);
                ReadLine(d, u"payments_hline_after"_s, v.HLine_AfterPaymentsHeadersRow);
                ReadLine(d, u"payments_hline_bottom"_s, v.LineaOrizzontaleFineElencoPagamenti);
                ReadLine(d, u"totalDue"_s, v.DaPagare);
                ReadLine(d, u"totalPaid"_s, v.Pagato);
                ReadLine(d, u"splitTitle"_s, v.AiutoAllaDivisione);
                ReadLine(d, u"collectTheReceiptAtTheCheckout_row1"_s, v.RitirareLoScontrinoAllaCassa_Row1);
                ReadLine(d, u"collectTheReceiptAtTheCheckout_row2"_s, v.RitirareLoScontrinoAllaCassa_Row2);
            }
            out = std::move(s);
            break;
        }
        default: throw unknown();
    }
    // Position and visibility are set here, before the section is returned, because
    // Read_TicketLayout hands it to the layout's Add at once and Add looks at the position to
    // decide whether to assign one.
    out->OrdinalPosition = Int(a_jo, u"position"_s);
    out->Visible = Flag(a_jo, u"visible"_s);
    return out;
}

}  // namespace TPOSTicket_Layout_JSON_Unit_detail

using namespace TPOSTicket_Layout_JSON_Unit_detail;

// --- crypt helper ---

void TPOSTicketLayout_CryptHelper::TicketLayout_Encode_Base64(const QString& a_ticketLayout_asJSON, TCryptEncodeType& a_encodeType,
                                                              QString& a_ticketLayout_Encoded_Base64) {
    // Base64 without encryption is the one form produced here. The type is returned to the caller
    // so that the envelope can record it and a reader can reject a form it does not know.
    a_encodeType = TCryptEncodeType::None_Base64;
    a_ticketLayout_Encoded_Base64 = TBase64EncodingProvider().EncodeBytesToMultiLineString(a_ticketLayout_asJSON.toUtf8());
}

// Undoes TicketLayout_Encode_Base64 and raises for any other encode type. It does not check the
// signature; Read_TicketLayouts does that before it calls this.
void TPOSTicketLayout_CryptHelper::TicketLayout_Base64_Decode(const QString& a_ticketLayout_Encoded_Base64,
                                                              TCryptEncodeType a_encodeType, QString& a_ticketLayout_asJSON) {
    if (a_encodeType != TCryptEncodeType::None_Base64) throw Exception(u"Error Message"_s);
    a_ticketLayout_asJSON = QString::fromUtf8(TBase64EncodingProvider().DecodeStringToBytes(a_ticketLayout_Encoded_Base64));
}

// Picks 64 random characters and returns the SHA-256 of that text, so the salt is 64 lower-case
// hexadecimal digits and can be stored in JSON as it is.
QString TPOSTicketLayout_CryptHelper::GetSalt() {
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QByteArray text;
    // The array's size counts the terminating zero, hence the minus one: 63 bytes leave 62
    // characters to choose from. Without it a zero byte could be drawn into the text.
    for (int i = 0; i < 64; ++i) text.append(kAlphabet[TRandomBytesProvider_LockBox3::RandomBelow(sizeof(kAlphabet) - 1)]);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// Computes HMAC-SHA256 over the salt followed directly by the encoded layout. The key enters as
// the characters of its text and is not decoded from hexadecimal, so the same digits in another
// letter case give another result. The 32 result bytes become 44 Base64 characters.
void TPOSTicketLayout_CryptHelper::GetHMAC_asBase64(const QString& a_data_Encoded_Base64, const QString& a_key,
                                                    const QString& a_salt_Plain, QString& a_hmac_Base64) {
    // The message comes first and the key second in this Qt function; as both are byte arrays,
    // swapping them would compile and change every signature.
    const QByteArray mac = QMessageAuthenticationCode::hash(a_salt_Plain.toUtf8() + a_data_Encoded_Base64.toUtf8(), a_key.toUtf8(),
                                                            QCryptographicHash::Sha256);
    a_hmac_Base64 = QString::fromLatin1(mac.toBase64());
}

// Draws a new salt on each call, so signing the same text twice gives two different salts and
// hashes. Two stores with equal layouts therefore differ as text and cannot be compared that way
// to detect a change.
void TPOSTicketLayout_CryptHelper::Sign(const QString& a_key, const QString& a_ticketLayout_Encoded_Base64, int32_t& a_keyVersion,
                                        QString& a_salt_Plain, QString& a_hmac_Base64) {
    a_keyVersion = kKeyVersion;
    a_salt_Plain = GetSalt();
    GetHMAC_asBase64(a_ticketLayout_Encoded_Base64, a_key, a_salt_Plain, a_hmac_Base64);
}

// Recomputes the HMAC from the stored salt and compares the Base64 texts, not the decoded bytes.
// The encoded layout has to be exactly the text that was signed: decoding it and encoding it again
// with other line breaks would make the check fail.
bool TPOSTicketLayout_CryptHelper::CheckSignature(const QString& a_key, const QString& a_ticketLayout_Encoded_Base64,
                                                  int32_t /*a_keyVersion*/, const QString& a_salt_Plain,
                                                  const QString& a_hmac_Base64) {
    QString expected;
    GetHMAC_asBase64(a_ticketLayout_Encoded_Base64, a_key, a_salt_Plain, expected);
    return TBytesHelper::Compare(expected.toLatin1(), a_hmac_Base64.toUtf8());
}

// This overload and the matching check look the installation's key up on each call, which means
// taking the lock and reading the file. The writer and the reader keep the key in a field and use
// the overloads that take it.
void TPOSTicketLayout_CryptHelper::Sign(const QString& a_ticketLayout_Encoded_Base64, int32_t& a_keyVersion, QString& a_salt_Plain,
                                        QString& a_hmac_Base64) {
    Sign(InstallationSigningKey(), a_ticketLayout_Encoded_Base64, a_keyVersion, a_salt_Plain, a_hmac_Base64);
}

bool TPOSTicketLayout_CryptHelper::CheckSignature(const QString& a_ticketLayout_Encoded_Base64, int32_t a_keyVersion,
                                                  const QString& a_salt_Plain, const QString& a_hmac_Base64) {
    return CheckSignature(InstallationSigningKey(), a_ticketLayout_Encoded_Base64, a_keyVersion, a_salt_Plain, a_hmac_Base64);
}

// Returns the key in "cfg.ini", or creates, stores and returns a new one when the entry is missing
// or is not a valid key. A caller gets a new key only after it was written; if the writing raises,
// no signature can be made with a key that would be lost. The lock works within this process only.
QString TPOSTicketLayout_CryptHelper::InstallationSigningKey() {
    // Read and written in one go, so that two first uses cannot each keep a key of their own.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    const QString fileName = TCfgRepository::GetFilePathAndName();
    // The folder has to exist before the key can be written on a first start, when there may be no
    // configuration file yet.
    TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(fileName);
    TIniFile ini(fileName);  // raises when the file exists but cannot be read
    QString key = ini.ReadString(kSigningKeySection, kSigningKeyIdent, QString());
    if (IsSigningKey(key)) return key;
    // 32 random bytes give the 64 digits that IsSigningKey asks for. Lower case fixes one
    // spelling, which matters because the text itself is the HMAC key.
    key = TBytesHelper::BytesToHexString(TRandomBytesProvider_LockBox3::RandomBytes(32)).toLower();
    ini.WriteString(kSigningKeySection, kSigningKeyIdent, key);  // raises when the file cannot be replaced
    return key;
}

// --- writer ---

TPOSTicket_Layout_JSONWriter::TPOSTicket_Layout_JSONWriter() = default;
// An empty key counts as none given: SigningKey then falls back to the installation's key.
TPOSTicket_Layout_JSONWriter::TPOSTicket_Layout_JSONWriter(const QString& a_signingKey) : FSigningKey(a_signingKey) {}
TPOSTicket_Layout_JSONWriter::~TPOSTicket_Layout_JSONWriter() = default;

// Looks the key up on first use and keeps it for the life of this writer, so all layouts it writes
// are signed alike and a later change in the file is not noticed.
QString TPOSTicket_Layout_JSONWriter::SigningKey() {
    if (FSigningKey.isEmpty()) FSigningKey = TPOSTicketLayout_CryptHelper::InstallationSigningKey();
    return FSigningKey;
}

// Returns an empty string both for a null list and after a failure; only the failure leaves a
// message, so a caller has to look at the messages to tell the two apart. One layout that cannot
// be written makes the whole result empty, never a shortened list.
QString TPOSTicket_Layout_JSONWriter::TicketLayouts_to_String(const TPOSReceiptLayouts* a_source) {
    if (!a_source) return QString();
    try {
        TJSONObject root;
        Write_TicketLayouts(a_source, &root);
        return root.ToJSON();
    } catch (const std::exception& e) {
        AddMessage(QString::fromUtf8(e.what()));
        return QString();
    }
}

// Adds the store object to a_dest. The key is fetched before the loop, even for an empty list, so
// a first call may create it and an unreadable configuration stops the work before anything is
// written.
void TPOSTicket_Layout_JSONWriter::Write_TicketLayouts(const TPOSReceiptLayouts* a_source, TJSONObject* a_dest) {
    if (!a_source || !a_dest) return;
    const QString key = SigningKey();
    auto layouts = std::make_unique<TJSONArray>();
    auto signatures = std::make_unique<TJSONArray>();
    for (const TPOSReceiptLayout* layout : a_source->ToArray()) {
        if (!layout) continue;
        // Each layout gets a root of its own, because it is turned into text, encoded and signed
        // separately. That lets the reader drop one unreadable layout and keep the others.
        TJSONObject doc;
        Write_TicketLayout(layout, &doc);
        TCryptEncodeType encoder = TCryptEncodeType::None_Base64;
        QString raw;
        TPOSTicketLayout_CryptHelper::TicketLayout_Encode_Base64(doc.ToJSON(), encoder, raw);

        auto envelope = std::make_unique<TJSONObject>();
        // These values repeat what is inside the encoded text and are not covered by the
        // signature. The reader compares several of them with the decoded layout, so they must be
        // taken from the same layout object that was just written.
        AddString(envelope.get(), u"receiptLayout_uid"_s, layout->TicketLayoutUID);
        AddString(envelope.get(), u"receiptLayout_name"_s, layout->TicketLayoutName);
        AddInteger(envelope.get(), u"receiptLayout_purpose"_s, int32_t(layout->Purpose));
        AddDateTime(envelope.get(), u"receiptLayout_lastwrite"_s, layout->LastWriteDT_UTC);
        AddInteger(envelope.get(), u"receiptLayout_paperWidth"_s, int32_t(layout->PaperWidthMM));
        AddBoolean(envelope.get(), u"receiptLayout_deleted"_s, layout->IsDeleted);
        AddInteger(envelope.get(), u"receiptLayout_encoder"_s, int32_t(encoder));
        AddString(envelope.get(), u"receiptLayout_raw"_s, raw);
        layouts->Add(std::move(envelope));

        int32_t version = 0;
        QString salt, hash;
        // The signature covers the encoded text exactly as it went into "receiptLayout_raw".
        TPOSTicketLayout_CryptHelper::Sign(key, raw, version, salt, hash);
        auto signature = std::make_unique<TJSONObject>();
        // The uid is the link back to the envelope. The reader searches by it and does not rely on
        // both lists having the same order.
        AddString(signature.get(), u"receiptLayout_uid"_s, layout->TicketLayoutUID);
        AddInteger(signature.get(), u"version"_s, version);
        AddString(signature.get(), u"salt"_s, salt);
        AddString(signature.get(), u"hash"_s, hash);
        signatures->Add(std::move(signature));
    }
    // The store is attached to a_dest only now that all layouts are done, so an exception in the
    // loop leaves a_dest as it was.
    auto store = std::make_unique<TJSONObject>();
    store->AddPair(u"layoutList"_s, std::move(layouts));
    store->AddPair(u"layoutSignatureList"_s, std::move(signatures));
    a_dest->AddPair(u"receipt_layout_store"_s, std::move(store));
}

// Writes one layout under "receiptLayout" in a_dest, the inner document that gets encoded and
// signed. Nothing is attached until all sections are written, and a section kind that has no
// definition writer raises out of here.
void TPOSTicket_Layout_JSONWriter::Write_TicketLayout(const TPOSReceiptLayout* a_source, TJSONObject* a_dest) const {
    if (!a_source || !a_dest) return;
    const TElementWriter w(*this);
    auto jo = std::make_unique<TJSONObject>();
    AddString(jo.get(), u"uid"_s, a_source->TicketLayoutUID);
    AddString(jo.get(), u"name"_s, a_source->TicketLayoutName);
    AddInteger(jo.get(), u"purpose"_s, int32_t(a_source->Purpose));
    AddDateTime(jo.get(), u"lastwrite"_s, a_source->LastWriteDT_UTC);
    AddString(jo.get(), u"lastWriteUserId"_s, a_source->LastWriteUserId);
    AddInteger(jo.get(), u"writeCount"_s, a_source->WriteCount);
    AddInteger(jo.get(), u"paperWidth"_s, int32_t(a_source->PaperWidthMM));
    AddBoolean(jo.get(), u"deleted"_s, a_source->IsDeleted);
    AddBoolean(jo.get(), u"vatGroupCodeVisible"_s, a_source->IsVATGroupCodeVisible);
    auto sections = std::make_unique<TJSONArray>();
    // Sections go out in the order in which they were added, with the printing position as a
    // separate value. Reading them back therefore restores both the list order and the positions.
    for (const TESCPOS_Ticket_Section* section : a_source->ReadOnlyList()) {
        auto so = std::make_unique<TJSONObject>();
        AddInteger(so.get(), u"kind"_s, int32_t(section->SectionId));
        AddInteger(so.get(), u"position"_s, section->OrdinalPosition);
        AddBoolean(so.get(), u"visible"_s, section->Visible);
        QString member;
        // The definition is built in a statement of its own because the call also sets member.
        // Inside the AddPair call the order in which the arguments are evaluated would not be
        // fixed, and the name could be taken while still empty.
        auto definition = w.Definition(section, member);
        so->AddPair(member, std::move(definition));
        sections->Add(std::move(so));
    }
    jo->AddPair(u"sections"_s, std::move(sections));
    a_dest->AddPair(u"receiptLayout"_s, std::move(jo));
}

// --- reader ---

TPOSReceiptLayouts_JSONReader::TPOSReceiptLayouts_JSONReader() = default;
// As in the writer, an empty key means the installation's key, looked up at the first signature to
// check.
TPOSReceiptLayouts_JSONReader::TPOSReceiptLayouts_JSONReader(const QString& a_signingKey) : FSigningKey(a_signingKey) {}
TPOSReceiptLayouts_JSONReader::~TPOSReceiptLayouts_JSONReader() = default;

// The key is fetched only when a signature is really checked, so a text without a store, or with
// an empty list, neither reads the configuration nor creates a key in it.
bool TPOSReceiptLayouts_JSONReader::CheckSignature(const QString& a_raw, int32_t a_version, const QString& a_salt,
                                                   const QString& a_hash) {
    if (FSigningKey.isEmpty()) FSigningKey = TPOSTicketLayout_CryptHelper::InstallationSigningKey();
    return TPOSTicketLayout_CryptHelper::CheckSignature(FSigningKey, a_raw, a_version, a_salt, a_hash);
}

// Returns null for empty text, invalid JSON, a missing store and any exception, a failed signature
// among them, without saying which. A store without a layout list, or with an empty one, gives an
// empty list instead, so callers should not treat null as "no layouts".
std::unique_ptr<TPOSReceiptLayouts> TPOSReceiptLayouts_JSONReader::String_to_TicketLayouts(const QString& a_ticketLayouts_asJSON) {
    if (a_ticketLayouts_asJSON.isEmpty()) return nullptr;
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_ticketLayouts_asJSON);
        const TJSONObject* jo = jv ? jv->AsObject() : nullptr;
        return jo ? Read_TicketLayouts(jo) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Accepts or rejects the store as a whole where signatures and envelopes are concerned: a missing
// or wrong signature raises even if other layouts were already read. Only a layout whose inner
// document cannot be read is skipped by itself.
std::unique_ptr<TPOSReceiptLayouts> TPOSReceiptLayouts_JSONReader::Read_TicketLayouts(const TJSONObject* a_source) {
    const TJSONObject* store = GetObject(a_source, u"receipt_layout_store"_s);
    if (!store) return nullptr;
    auto out = std::make_unique<TPOSReceiptLayouts>();
    const TJSONArray* layouts = GetArray(store, u"layoutList"_s);
    if (!layouts) return out;
    const TJSONArray* signatures = GetArray(store, u"layoutSignatureList"_s);
    // Signatures are required as soon as there is a layout list, even an empty one.
    if (!signatures) throw Exception(u"The receipt layout store has no signatures."_s);
    for (const TJSONValue* item : *layouts) {
        const TJSONObject* envelope = item ? item->AsObject() : nullptr;
        if (!envelope) continue;
        const int64_t encoder = ReadInt64(envelope, u"receiptLayout_encoder"_s);
        const QString raw = ReadString(envelope, u"receiptLayout_raw"_s);
        const QString uid = ReadString(envelope, u"receiptLayout_uid"_s);

        bool found = false, valid = false;
        // Finds the signature by uid. The search runs to the end of the list, so for a repeated
        // uid the last entry decides.
        for (const TJSONValue* sv : *signatures) {
            const TJSONObject* signature = sv ? sv->AsObject() : nullptr;
            if (!signature || ReadString(signature, u"receiptLayout_uid"_s) != uid) continue;
            found = true;
            valid = CheckSignature(raw, int32_t(ReadInt64(signature, u"version"_s)), ReadString(signature, u"salt"_s),
                                   ReadString(signature, u"hash"_s));
        }
        // This comes before decoding, so the Base64 and JSON parsers below work only on text that
        // matches its signature.
        if (!found || !valid) throw Exception(u"A receipt layout's signature does not match."_s);
        if (encoder != int64_t(TCryptEncodeType::None_Base64)) throw Exception(u"Error Message"_s);

        std::unique_ptr<TPOSReceiptLayout> layout;
        // Failures in decoding, parsing or section reading end here, for instance a section kind
        // this reader does not know. The signature and envelope exceptions are raised outside this
        // block on purpose of effect: they must reach the caller and not be reduced to a skipped
        // layout.
        try {
            QString text;
            TPOSTicketLayout_CryptHelper::TicketLayout_Base64_Decode(raw, TCryptEncodeType::None_Base64, text);
            const std::unique_ptr<TJSONValue> doc = TJSONValue::ParseJSONValue(text);
            if (const TJSONObject* docObject = doc ? doc->AsObject() : nullptr) layout = Read_TicketLayout(docObject);
        } catch (const std::exception&) {
            layout.reset();
        }
        if (!layout) continue;  // an unreadable inner document drops this layout only

        // Ties the unsigned envelope to the signed document. If the document says "Bar" and the
        // envelope's name was changed to "Cafe", the store is rejected. Both dates are parsed from
        // text in the same way, so comparing them for exact equality works.
        const bool agrees = layout->TicketLayoutUID == uid &&
                            layout->TicketLayoutName == ReadString(envelope, u"receiptLayout_name"_s) &&
                            int64_t(layout->Purpose) == ReadInt64(envelope, u"receiptLayout_purpose"_s) &&
                            layout->LastWriteDT_UTC == ReadDateTime(envelope, u"receiptLayout_lastwrite"_s, true) &&
                            layout->IsDeleted == JSONObject_GetBoolean(envelope, u"receiptLayout_deleted"_s);
        if (!agrees) throw Exception(u"A receipt layout does not agree with its envelope."_s);
        out->Add(std::move(layout));
    }
    return out;
}

// Builds a layout from the inner document, or returns null when "receiptLayout" is missing, which
// the caller treats like an unreadable document. Values are taken as stored: the uid is not
// replaced and neither the write count nor the time stamp is touched, so reading does not count as
// an edit.
std::unique_ptr<TPOSReceiptLayout> TPOSReceiptLayouts_JSONReader::Read_TicketLayout(const TJSONObject* a_source) const {
    const TJSONObject* jo = GetObject(a_source, u"receiptLayout"_s);
    if (!jo) return nullptr;
    auto layout = std::make_unique<TPOSReceiptLayout>();
    layout->TicketLayoutUID = ReadString(jo, u"uid"_s);
    layout->TicketLayoutName = ReadString(jo, u"name"_s);
    layout->Purpose = Enum<TPOS_Ticket_Purpose>(jo, u"purpose"_s);
    layout->LastWriteDT_UTC = ReadDateTime(jo, u"lastwrite"_s, true);
    layout->LastWriteUserId = ReadString(jo, u"lastWriteUserId"_s);
    layout->WriteCount = Int(jo, u"writeCount"_s);
    layout->PaperWidthMM = Enum<TPrinterPhys_PaperWidthMM>(jo, u"paperWidth"_s);
    layout->IsDeleted = Flag(jo, u"deleted"_s);
    layout->IsVATGroupCodeVisible = Flag(jo, u"vatGroupCodeVisible"_s);
    // A document without a section list still gives a layout, just with no sections added here.
    if (const TJSONArray* sections = GetArray(jo, u"sections"_s)) {
        for (const TJSONValue* sv : *sections) {
            const TJSONObject* so = sv ? sv->AsObject() : nullptr;
            // Add takes ownership of the section. Stored positions of 1 and above are meant to
            // stay as they are, while one below 1 is placed after the highest position so far, so
            // the order of the array matters for those.
            if (so) layout->Add(ReadSection(so));
        }
    }
    return layout;
}
