/*
 * Turns a booking's purchase into a receipt model and renders that model as markup text or as raw
 * ESC/POS bytes. One factory method fills the model from the template, the booking and the
 * purchase rows; ToText and ToESCPOSBytes then walk it from title to paper cut. Both first set the
 * characters per line, from which all widths follow, and share the helpers for description width,
 * word wrap, dates, guest counts and totals. Vertical spacing differs: the markup follows the
 * model's spaces and images, the bytes use fixed line feeds and the configured logo. A layout
 * change therefore usually touches both renderers.
 */
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"

#include <algorithm>
#include <functional>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Printing/Ricevuta_PostiAttuali_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterControlCodes_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TPOSPrinter_TicketModelFactory_Calvexa_Unit_detail {

using F = TPrintTicket_FormattingHelper;
using E = TPrinterControlCodes_Enum;

// The lines after a spot row's bought days when the booking holds that spot now elsewhere or on
// other days: for each booked spot "Ora:", its name when it is another spot, its days, each on a
// line of its own; "Ora:" and "rimosso dalla prenotazione" when none holds it any more; nothing
// when it is as bought or nothing is known of it.
QString PostoOra(const TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto, const TAcquisti_RowModel* a_riga,
                 const std::function<QString(TDateTime, TDateTime)>& a_giorni) {
    bool noto = false;
    const QList<const TPosizioneSullaSpiaggia*> posti =
        TRicevuta_PostiAttuali::DellaRiga(a_po, a_acquisto, a_riga, noto);
    // Must come before the empty-list test: an empty list means a removed spot only when noto is
    // true, otherwise nothing is known and nothing may be printed.
    if (!noto || TRicevuta_PostiAttuali::ComeAcquistata(a_po, a_acquisto, a_riga, posti)) return QString();
    if (posti.isEmpty()) return u"\nOra:\nrimosso dalla prenotazione"_s;
    // The cell the row was bought for: ModelId when set, else CellaId. It is compared below with
    // the cell of each booked spot.
    const QString acquistato = a_riga->ModelId.isEmpty() ? a_riga->CellaId : a_riga->ModelId;
    // The wizard's and the payments' receipts are made on pool tasks: the project's snapshot.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    // The shared pointer above stays in scope for the whole loop, because the topology inside it
    // is passed on as a raw pointer.
    QString t;
    for (const TPosizioneSullaSpiaggia* p : posti) {
        t += u"\nOra:\n"_s;
        // The name is printed only for a different cell. When just the days changed, "Ora:" is
        // followed directly by the new days.
        if (p->CellaId != acquistato) {
            const QString nome = TPrenotazione_Aggiungi_Righe::NomeCella(dati->Topologia.get(), p->CellaId, false);
            t += (nome.isEmpty() ? u"POSTO NON TROVATO!"_s : nome) + u'\n';
        }
        TDateTime da = 0, a = 0;
        TRicevuta_PostiAttuali::Giorni(a_po, p, da, a);
        t += a_giorni(da, a);
    }
    return t;
}

// ---- the layout both renderings share

struct TCell {
    const TTicketColumn* Column;
    QString Text;  // the cell text (the description: its first line, padded)
    bool Description;
};

// The description width: the line less every other column's formatted text and all margins.
int DescriptionWidth(int a_w, const QList<TTicketColumn*>& a_cols, const std::function<QString(const TTicketColumn*)>& a_text) {
    // Measures the formatted cells rather than the nominal widths, so a value wider than its
    // column shrinks the description instead of lengthening the line. With the default columns
    // filling 3, 3 and 8 characters and four right margins of 1, 18 are used and 48 leaves 30. The
    // result can be zero or negative: the header code raises below 0, and GetLine raises at 0 or
    // less.
    int used = 0;
    for (const TTicketColumn* c : a_cols) {
        used += c->MarginLeftChars + c->MarginRightChars;
        if (c->ColumnKind != TTicketColumnKind::tck_ItemDescription) used += int(a_text(c).size());
    }
    return a_w - used;
}

QString Margin(int a_n) { return F::MakeSpaces(a_n); }

// Two adults and three children give "Adulti: 2, Minori: 3". A count of zero is left out together
// with the comma, and with both at zero the text is empty.
QString CountsText(const TTicket_GuestIdentification& g) {
    QString s;
    if (g.GuestAdults > 0) s += Format(u"Adulti: %d"_s, {g.GuestAdults});
    if (g.GuestAdults > 0 && g.GuestChildren > 0) s += u", "_s;
    if (g.GuestChildren > 0) s += Format(u"Minori: %d"_s, {g.GuestChildren});
    return s;
}

// Compares the texts, not dates: a start equal to the end collapses to one date labelled "Data: ".
// A start without an end is treated the same way, while an end without a start leaves both outputs
// empty.
void DatesText(const TTicket_BookingIdentification& b, QString& a_dates, QString& a_label) {
    a_dates.clear();
    a_label.clear();
    const QString& s = b.BookingStartDateTime;
    const QString& e = b.BookingEndDateTime;
    if (!s.isEmpty() && !e.isEmpty() && s != e) {
        a_dates = s + u" - "_s + e;
        a_label = u"Date: "_s;
    } else if (!s.isEmpty()) {
        a_dates = s;
        a_label = u"Data: "_s;
    }
}

QString TotalsCaption(const TTicketTotals_Item& a_row, const char16_t* a_default) {
    return a_row.DisplayText.isEmpty() ? QString::fromUtf16(a_default) : a_row.DisplayText;
}

QString TotalsLine(int a_w, const TTicketTotals_Item& a_row, const char16_t* a_default) {
    // Totals are printed double wide, so a line holds only half the characters. For 48 that is 24:
    // a caption of 11, two blanks and a value of 10 make 23. Below 28 characters per line no room
    // is left for the caption.
    const int l = a_w / 2 - 13;
    return F::AlignTextInField(TotalsCaption(a_row, a_default), TTicketTextAlignment::tta_Right, l) + u"  "_s +
           F::AlignTextInField(F::Totals_FmtValue(a_row.Value), TTicketTextAlignment::tta_Right, 10);
}

// Row points into the model's totals, so these entries must not outlive the model.
struct TTotalsRow {
    const TTicketTotals_Item* Row;
    const char16_t* Default;
    bool Bold;
};

QList<TTotalsRow> PrintedTotals(const TTicketTotals& t) {
    QList<TTotalsRow> out;
    // The array order is the printing order, and only the grand total is bold. TaxExcluded and Tax
    // are not listed, so their Print flags have no effect on either rendering.
    const TTotalsRow all[] = {{&t.Total, u"TOTALE:", true},
                              {&t.Payment, u"PAGATO:", false},
                              {&t.ResiduoDaPagare, u"DA PAGARE:", false},
                              {&t.Change, u"RESTO:", false}};
    for (const TTotalsRow& r : all)
        if (r.Row->Print) out.append(r);
    return out;
}

// ---- markup

class TMarkupWriter {
public:
    explicit TMarkupWriter(int a_w) : W(a_w) {}
    // Characters per line at standard size; double-wide text has half as many.
    int W;
    TPrinterControlCodesBuilder B;

    void NewLine() { B.Append_NewLine(); }
    // "<normal>", the tags, the data text, a line end.
    void Line(std::initializer_list<E> a_tags, const QString& a_text) {
        // Each line starts from the normal style, so bold, size or alignment of the line before
        // cannot carry over.
        B.Append(E::pcce_RestoreNormal);
        for (E t : a_tags) B.Append(t);
        B.AppendData(a_text);
        NewLine();
    }
    void Pair(const QString& a_left, const QString& a_right) {
        // Right-aligns the second text in what the first leaves free: with 48 characters and a
        // left text of 7, the field is 41 wide.
        Line({}, a_left + F::AlignTextInField(a_right, TTicketTextAlignment::tta_Right, W - int(a_left.size())));
    }
    void VSpace(const TTicketVSpace& v) {
        if (!v.NeedPrint()) return;
        const double mm = v.Value;
        // Rounds down to the nearest available feed: 2.9 gives the 2 mm tag and 0.7 the
        // half-millimetre one. From 5 upwards the 5 mm tag is used, so 8 feeds no more than 5.
        B.Append(mm < 1 ? E::pcce_Feed_05mm : mm < 2 ? E::pcce_Feed_1mm : mm < 3 ? E::pcce_Feed_2mm
                 : mm < 4 ? E::pcce_Feed_3mm : mm < 5 ? E::pcce_Feed_4mm : E::pcce_Feed_5mm);
        NewLine();
    }
    void Image(const TPrintTicket_Model_Image& i) {
        if (!i.NeedPrint()) return;
        B.Append(E::pcce_RestoreNormal);
        // Alignment and width mode are passed as the numbers of their enums, so renumbering those
        // enums changes what is passed here.
        B.AppendImage(TPOSPrinter_ElementNameHelper::DataText(i.ImageId_or_ImageName), int32_t(i.Alignment), int32_t(i.WidthMode),
                      i.WidthValue);
        NewLine();
    }
    void HLine(const TTicketHLine& h) {
        if (!h.NeedPrint()) return;
        B.Append(E::pcce_RestoreNormal);
        switch (h.Kind) {
            case TTicketHLineKind::thlk_UnderlineSpaces:
                // Blanks are invisible unless styled: underlining makes them a thin rule, reverse
                // video a solid bar. The style is not switched off here; it ends with the normal
                // tag that starts the next text.
                B.Append(E::pcce_Underline);
                B.Append(F::MakeSpaces(W));
                break;
            case TTicketHLineKind::thlk_RepeatChar:
                B.AppendData(F::RepeatPattern(h.Text.isEmpty() ? u"-"_s : h.Text, W));
                break;
            case TTicketHLineKind::thlk_BlackLine:
                B.Append(E::pcce_ReverseVideo);
                B.Append(F::MakeSpaces(W));
                break;
            default: break;
        }
        NewLine();
    }
};

// ---- ESC/POS

class TBytesWriter {
public:
    explicit TBytesWriter(int a_w)
        : W(a_w), Map(TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(19, -1)) {}
    int W;
    TESCPOS_BytesBuilder B;
    // Encodes text for code table 19. ToESCPOSBytes must select the same table on the printer, or
    // characters outside ASCII come out as different ones.
    std::unique_ptr<TEPSON_PageCode_SingleByte> Map;

    void LF() { B.AddText(Map.get(), u"\n"_s); }
    void Text(const QString& a_text) { B.AddText(Map.get(), a_text); }
    // Font A, alignment, size, then bold: ESC ! clears emphasis, so bold is set after the size.
    void Style(TTextHAlign a_align, bool a_bold, TTextSizeMode a_size) {
        B.SelectFontA();
        B.Align(a_align);
        B.SetTextDouble_asSize(a_size);
        if (a_bold)
            B.BoldOn();
        else
            B.BoldOff();
    }
    void Line(TTextHAlign a_align, bool a_bold, TTextSizeMode a_size, const QString& a_text) {
        Style(a_align, a_bold, a_size);
        Text(a_text);
        LF();
    }
    void Plain(const QString& a_text) { Line(TTextHAlign::tha_Left, false, TTextSizeMode::tsm_Standard, a_text); }
    void Pair(const QString& a_left, const QString& a_right) {
        // The right text has priority: it is printed whole and the left one gets the remaining
        // room, 29 characters for a right text of 19 on a 48-character line. When the right text
        // fills the line, the left one is left out.
        const int room = W - int(a_right.size());
        Plain((room > 0 ? TESCPOS_StringUtils::Field_LeftAligh_NoWrap(a_left, room) : QString()) + a_right);
    }
    void HLine(const TTicketHLine& h) {
        // Underlined blanks become a row of dashes here. A kind without a case of its own prints
        // nothing, not even a line feed.
        switch (h.Kind) {
            case TTicketHLineKind::thlk_UnderlineSpaces: Plain(F::MakeChars(u'-', W)); break;
            case TTicketHLineKind::thlk_RepeatChar: Plain(F::RepeatPattern(h.Text.isEmpty() ? u"-"_s : h.Text, W)); break;
            case TTicketHLineKind::thlk_BlackLine: Plain(F::MakeSpaces(W)); break;
            default: break;
        }
    }
};

}  // namespace TPOSPrinter_TicketModelFactory_Calvexa_Unit_detail

using namespace TPOSPrinter_TicketModelFactory_Calvexa_Unit_detail;

// ---- word wrap

QString TTextWordWrapHelper::GetLine(int a_width) {
    // Takes the next line off FText, so callers repeat the call until the text is used up. A width
    // of 0 would remove nothing and keep such a loop running for ever, hence the exception.
    if (a_width <= 0) ESCPOS_RaiseErrorMessage();
    qsizetype p = FText.indexOf(u"\r\n"_s);
    // Length of the separator, 2 for CR LF and 1 for LF, so that it is removed along with its
    // line.
    int s = 2;
    if (p < 0) {
        p = FText.indexOf(u'\n');
        s = 1;
    }
    // No line break left and the rest fits: it is handed out whole, which ends the callers' loops.
    if (p < 0 && a_width >= FText.size()) {
        QString line = FText;
        FText.clear();
        return line;
    }
    // A line exactly as long as the width still fits, so the test is strict.
    if (p < 0 || a_width < p) {
        // A line too long breaks at its last blank that fits, preferably not one before a number,
        // so "Posto 10" or "Fila 1" stay whole; only a word longer than the whole width is cut.
        qsizetype b = -1;
        // Starts one past the last column that fits, because a blank there is dropped: at width 10
        // "Ombrellone grande" gives "Ombrellone" and leaves "grande". Stopping before index 0
        // avoids returning an empty line for a leading blank. The search cannot cross a line
        // break, which lies beyond the width here.
        for (qsizetype i = std::min<qsizetype>(a_width, FText.size() - 1); i > 0; --i) {
            if (FText.at(i) != u' ') continue;
            // Remembers the rightmost blank as a fallback for when every blank stands before a
            // digit. At width 11, "Posto Fila 1" first notes the blank at 10, then prefers the one
            // at 5, giving "Posto" and "Fila 1".
            if (b < 0) b = i;
            if (i + 1 < FText.size() && !FText.at(i + 1).isDigit()) {
                b = i;
                break;
            }
        }
        if (b > 0) {
            const QString line = FText.left(b);
            // Removes the blank too, so the next line does not start with it.
            FText.remove(0, b + 1);
            return line;
        }
        // No usable blank: the word is cut at the width and no character is lost, since the rest
        // starts the next line.
        const QString line = FText.left(a_width);
        FText.remove(0, a_width);
        return line;
    }
    // Two line breaks in a row give an empty line here, which prints as a blank one.
    const QString line = FText.left(p);
    FText.remove(0, p + s);
    return line;
}

// ---- building a booking receipt

void TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaTicketDefaultColumns(TTicketColumnList* a_columns) {
    if (!a_columns) return;
    // Existing columns are discarded, so calling this again does not double them.
    a_columns->Clear();
    struct Def {
        const char16_t* Header;
        TTicketColumnKind Kind;
        int Width;
        TTicketTextAlignment Align;
    };
    // The description has width 0 because the renderers give it whatever the other columns leave
    // free.
    const Def defs[] = {{u"Descrizione", TTicketColumnKind::tck_ItemDescription, 0, TTicketTextAlignment::tta_Left},
                        {u"gg", TTicketColumnKind::tck_ItemDays, 3, TTicketTextAlignment::tta_Right},
                        {u"qta", TTicketColumnKind::tck_ItemQuantity, 3, TTicketTextAlignment::tta_Right},
                        {u"totale", TTicketColumnKind::tck_ItemTotalPrice, 8, TTicketTextAlignment::tta_Right}};
    int pos = 1;
    for (const Def& d : defs) {
        auto c = std::make_unique<TTicketColumn>();
        c->ColumnId = TQBX_GUIDHelper::NewGUID_AsString();
        c->ColumnKind = d.Kind;
        c->Visible = true;
        c->OrdinalPosition = pos++;
        c->WidthChars = d.Width;
        c->MarginLeftChars = 0;
        // The single blank after each column keeps neighbouring values apart, and counts in
        // DescriptionWidth.
        c->MarginRightChars = 1;
        c->HeaderText = QString::fromUtf16(d.Header);
        c->HeaderAlignment = d.Align;
        c->ValueAlignment = d.Align;
        c->HeaderBold = TPOSTicketModel_StyleElement_BoolValue::sebv_True;
        c->ValueBold = TPOSTicketModel_StyleElement_BoolValue::sebv_False;
        a_columns->Add(std::move(c));
    }
}

// Works without a booking, purchase or template: the parts that depend on a missing one are simply
// not filled in. The template supplies only the title and thank-you texts; layout and figures are
// set here.
std::unique_ptr<TPrintTicket_Model> TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaEntryTicket(const QString& a_receiptNumber,
                                                                                                   const TPrintTicket_Model* a_template,
                                                                                                   const TPrenotazione* a_booking,
                                                                                                   int32_t a_purchaseNumber) {
    auto m = std::make_unique<TPrintTicket_Model>();
    CreateCalvexaTicketDefaultColumns(&m->Columns);
    const TPOS_Acquisto* purchase = nullptr;
    TAcquisti_RowModelList_CalcolaTotaliResult totals;
    bool totalsValid = false;
    if (a_booking && a_booking->POS_Acquisti()) {
        // A purchase number of 0 or less selects the latest purchase, the one with the highest
        // progressive number. A number that is not found leaves purchase null, and the receipt
        // then has no items or totals.
        const int32_t n = a_purchaseNumber <= 0 ? a_booking->POS_Acquisti()->GetMaxNumeroProgressivo() : a_purchaseNumber;
        purchase = a_booking->POS_Acquisti()->Find_ByNumeroProgressivo(n);
        if (purchase) {
            totals = purchase->CalcolaTotali();
            // Keeps a failed calculation off the receipt: the totals are filled in further down
            // only when this is true.
            totalsValid = totals.RisultatoOK;
        }
    }
    // Seven title rows are copied, although the renderers go up to row 10; the others keep what
    // the new model holds.
    if (a_template)
        for (int r = 1; r <= 7; ++r) m->Title.SetRowText(r, a_template->Title.GetRowText(r));
    m->VSpace_AfterTitle.SetValueAsMM(1);
    m->Image_AfterTitle.Clear();
    m->TicketIdentification.TerminalCode_UserName = a_receiptNumber;
    // The moment the receipt is made, not that of the purchase, so a reprint carries a new time.
    m->TicketIdentification.DateAndTime = FormatDateTime(u"ddddd tt"_s, TClock::Now());
    m->VSpace_AfterTicketIdentification.SetValueAsMM(3);
    if (a_booking) {
        m->GuestIdentification.GuestName = a_booking->OspiteNome;
        m->GuestIdentification.GuestAdults = a_booking->TotaleAdulti;
        m->GuestIdentification.GuestChildren = a_booking->TotaleMinori;
        m->BookingIdentification.BookingCode = a_booking->Codice;
        // Zero stands for no date; the text then stays empty and DatesText leaves that end out.
        if (a_booking->DataOraDa() != 0) m->BookingIdentification.BookingStartDateTime = DateToStr(a_booking->DataOraDa());
        if (a_booking->DataOraA() != 0) m->BookingIdentification.BookingEndDateTime = DateToStr(a_booking->DataOraA());
    }
    m->VSpace_AfterGuestIdentification.SetValueAsMM(3);
    m->VSpace_AfterBookingIdentification.SetValueAsMM(3);
    m->HLine_BeforeItemsHeader.Kind = TTicketHLineKind::thlk_None;
    m->HLine_BeforeItems.Kind = TTicketHLineKind::thlk_RepeatChar;
    m->HLine_BeforeItems.Text = u"-"_s;
    m->HLine_BeforeSubtotals.Kind = TTicketHLineKind::thlk_RepeatChar;
    m->HLine_BeforeSubtotals.Text = u"-"_s;

    if (purchase) {
        const auto day = [](TDateTime a_d) { return FormatDateTime(u"dd/mmm/yyyy"_s, a_d); };
        // Formats one day or a range: equal first and last days give a single date, otherwise "da
        // ... a ...". PostoOra receives the same function, so bought and current days look alike.
        const auto giorni = [&](TDateTime a_first, TDateTime a_last) {
            return DateTimeCore::SameDate(a_first, a_last) ? Format(u"%s "_s, {day(a_first)})
                                                           : Format(u"da %s a %s"_s, {day(a_first), day(a_last)});
        };
        for (const TAcquisti_RowModel* row : purchase->ToArray()) {
            if (!row || row->IsDeleted) continue;
            const bool isPackage = row->ModelType == TModelTypes::Pacchetto;
            // A package row without a ModelId gets no line on the receipt.
            if (isPackage && row->ModelId.isEmpty()) continue;
            TDateTime first = 0, last = 0;
            int32_t days = 0;
            (void)row->GetDate(purchase, first, last, days);
            // Packages are printed without days; other rows show theirs unless the next test hides
            // them.
            bool showDates = !isPackage;
            if (row->ModelType == TModelTypes::Risorsa) {
                // A resource repeats its days only when they differ from those of its spot. If
                // both run from 1 to 15 August the dates are omitted; a resource taken from 3 to 5
                // August shows its own. A missing, deleted or undated spot, or a parent that is no
                // spot, also leaves the dates visible.
                const TAcquisti_RowModel* spot = purchase->Trova_NumProgr(row->Parent_NumeroProgressivoDiInserimento);
                TDateTime sf = 0, sl = 0;
                int32_t sd = 0;
                if (spot && spot->ModelType == TModelTypes::Posto && !spot->IsDeleted &&
                    spot->GetDate(purchase, sf, sl, sd) && DateTimeCore::SameDate(sf, first) &&
                    DateTimeCore::SameDate(sl, last))
                    showDates = false;
            }
            // Line breaks in this text are kept by GetLine, so the days added below start on a
            // line of their own.
            QString text = (isPackage ? u"Pacchetto: "_s : QString()) + row->Nome;
            if (showDates) text += u'\n' + giorni(first, last);
            // The row is the purchase as bought; the booking card may have moved its spot since.
            if (row->ModelType == TModelTypes::Posto) text += PostoOra(a_booking, purchase, row, giorni);
            auto item = std::make_unique<TTicketItem>();
            item->ItemText = text;
            item->Days = days;
            item->Quantity = row->Qta;
            item->UnitPrice = row->PrezzoUnitario;
            item->TotalPrice = row->PrezzoTotale;
            item->ItemText_IsBold = row->ModelType == TModelTypes::Posto;
            // Only packages show days, quantity and prices; the other rows are there for their
            // text, though their figures are still stored in the item.
            item->DaysVisible = item->QuantityVisible = item->UnitPriceVisible = item->TotalPriceVisible = isPackage;
            m->Items.Add(std::move(item));
        }
    }
    if (totalsValid) {
        // No tax is split off: the net amount equals the total, the tax is zero, and neither is
        // printed.
        m->Totals.TaxExcluded.Value = m->Totals.Total.Value = totals.Grandtotal;
        m->Totals.Tax.Value = Currency();
        m->Totals.Payment.Value = totals.Versato;
        m->Totals.ResiduoDaPagare.Value = totals.Bilancio;
        m->Totals.TaxExcluded.Print = m->Totals.Tax.Print = m->Totals.Change.Print = false;
        m->Totals.Total.Print = m->Totals.Payment.Print = true;
        // The amount due appears only while something is owed: a balance of 20 is printed, 0 or -5
        // is not.
        m->Totals.ResiduoDaPagare.Print = totals.Bilancio > Currency();
        m->VSpace_AfterTotals.SetValueAsMM(3);
    }
    if (a_template)
        for (int r = 1; r <= 3; ++r) m->ThankYou.SetRowText(r, a_template->ThankYou.GetRowText(r));
    m->VSpace_AfterThankYou.SetValueAsMM(5);
    return m;
}

// Renders the given booking, not sample data, as markup; the printer configuration is read again
// on each call.
QString TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaDemoTicket(const QString& a_receiptNumber, const TPrintTicket_Model* a_template,
                                                                       const TPrenotazione* a_booking, int32_t a_purchaseNumber) {
    const auto model = CreateCalvexaEntryTicket(a_receiptNumber, a_template, a_booking, a_purchaseNumber);
    QString err;
    // The error text is not passed on. Without a configuration the rendering uses 48 characters
    // per line.
    const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    TPOSPrinter_TicketModelFactory_Calvexa f;
    return f.ToText(model.get(), cfg.get());
}

QByteArray TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaTicket_AsESCPOSBytes(const QString& a_receiptNumber,
                                                                                    const TPrintTicket_Model* a_template,
                                                                                    const TPrenotazione* a_booking,
                                                                                    int32_t a_purchaseNumber) {
    const auto model = CreateCalvexaEntryTicket(a_receiptNumber, a_template, a_booking, a_purchaseNumber);
    QString err;
    // Without a configuration the bytes are still produced, with 48 characters per line and no
    // logo.
    const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    TPOSPrinter_TicketModelFactory_Calvexa f;
    return f.ToESCPOSBytes(model.get(), cfg.get());
}

// Builds a model from fixed texts and figures, so a layout can be tried without a booking.
std::unique_ptr<TPrintTicket_Model> TPOSPrinter_TicketModelFactory_Calvexa::CreateDemoTicketModel() {
    auto m = std::make_unique<TPrintTicket_Model>();
    CreateCalvexaTicketDefaultColumns(&m->Columns);
    const char16_t* rows[] = {u"** DEMO ** Nome del lido", u"Motto", u"Indirizzo", u"Numeri Tel e cell",
                              u"Indirizzo email", u"Indirizzo Web", u"Orari di ingresso"};
    // The array counts from 0, title rows from 1.
    for (int r = 0; r < 7; ++r) m->Title.SetRowText(r + 1, QString::fromUtf16(rows[r]));
    m->VSpace_AfterTitle.SetValueAsMM(1);
    m->Image_AfterTitle.Clear();
    m->TicketIdentification.TerminalCode_UserName = u"123.456"_s;
    m->TicketIdentification.DateAndTime = FormatDateTime(u"ddddd tt"_s, TClock::Now());
    m->VSpace_AfterTicketIdentification.SetValueAsMM(3);
    m->GuestIdentification.GuestName = u"Nome ospite"_s;
    m->GuestIdentification.GuestAdults = 2;
    m->GuestIdentification.GuestChildren = 3;
    m->VSpace_AfterGuestIdentification.SetValueAsMM(3);
    m->BookingIdentification.BookingCode = u"I.123456.2019"_s;
    m->BookingIdentification.BookingStartDateTime = DateToStr(DateTimeCore::EncodeDate(2018, 8, 1));
    m->BookingIdentification.BookingEndDateTime = DateToStr(DateTimeCore::EncodeDate(2018, 8, 15));
    m->VSpace_AfterBookingIdentification.SetValueAsMM(3);
    m->HLine_BeforeItemsHeader.Kind = TTicketHLineKind::thlk_None;
    m->HLine_BeforeItems.Kind = TTicketHLineKind::thlk_RepeatChar;
    m->HLine_BeforeItems.Text = u"-"_s;
    m->HLine_BeforeSubtotals.Kind = TTicketHLineKind::thlk_RepeatChar;
    m->HLine_BeforeSubtotals.Text = u"-"_s;
    struct Item {
        const char16_t* Text;
        int Days, Qty, Unit, Total;
        bool Bold;
    };
    // The second item has a line break and a long package text, which exercises wrapping; the
    // third fills a two-digit quantity.
    const Item items[] = {{u"Posto Ombrellone 1", 15, 1, 500, 500, true},
                          {u"Posto Ombrellone 2\nPacchetto: Ombrellone + 2 sdraio + 1 sedia + 4 asciugamano", 12, 2, 600, 600, true},
                          {u"Sedia", 10, 99, 0, 123, false}};
    for (const Item& i : items) {
        auto t = std::make_unique<TTicketItem>();
        t->ItemText = QString::fromUtf16(i.Text);
        t->Days = i.Days;
        t->Quantity = i.Qty;
        t->UnitPrice = Currency(i.Unit);
        t->TotalPrice = Currency(i.Total);
        t->ItemText_IsBold = i.Bold;
        m->Items.Add(std::move(t));
    }
    // Fixed sample amounts, not the sum of the items above.
    m->Totals.TaxExcluded.Value = Currency(500);
    m->Totals.TaxExcluded.Print = false;
    m->Totals.Tax.Value = Currency();
    m->Totals.Tax.Print = false;
    m->Totals.Total.Value = Currency(500);
    m->Totals.Total.Print = true;
    m->Totals.Payment.Value = Currency();
    m->Totals.Payment.Print = true;
    m->Totals.ResiduoDaPagare.Value = Currency(500);
    m->Totals.ResiduoDaPagare.Print = true;
    m->Totals.Change.Print = false;
    m->VSpace_AfterTotals.SetValueAsMM(3);
    m->ThankYou.SetRowText(1, u"Buona giornata"_s);
    m->VSpace_AfterThankYou.SetValueAsMM(5);
    return m;
}

QString TPOSPrinter_TicketModelFactory_Calvexa::Model_to_Protocol(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg) {
    if (!a_model) return QString();
    TPOSPrinter_TicketModelFactory_Calvexa f;
    return f.ToText(a_model, a_cfg);
}

QString TPOSPrinter_TicketModelFactory_Calvexa::CreateDemoTicket(const TPrinterServer_ServerSide_Cfg* a_cfg) {
    const auto m = CreateDemoTicketModel();
    return Model_to_Protocol(m.get(), a_cfg);
}

void TPOSPrinter_TicketModelFactory_Calvexa::ImpostaCharsPerLine(const TPrinterServer_ServerSide_Cfg* a_cfg) {
    // Falls back to 48 for a missing configuration and for a count of zero or less. Both renderers
    // call this before reading the field, which would otherwise hold the value of an earlier
    // rendering.
    FCfg_PrinterColumnCount = a_cfg && a_cfg->PrinterColumnCount > 0 ? a_cfg->PrinterColumnCount : 48;
}

// ---- markup rendering

QString TPOSPrinter_TicketModelFactory_Calvexa::ToText(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg) {
    if (!a_model) return QString();
    ImpostaCharsPerLine(a_cfg);
    const int W = FCfg_PrinterColumnCount;
    const TPrintTicket_Model& m = *a_model;
    TMarkupWriter w(W);
    // Only saves reallocations; longer receipts still grow the buffer.
    w.B.Reserve(4096);

    w.B.Append(E::pcce_InitPrinter);
    w.B.Append(E::pcce_RestoreNormal);
    w.NewLine();
    w.Image(m.Image_BeforeTitle);
    w.VSpace(m.VSpace_BeforeTitle);
    if (m.Title.NeedPrint()) {
        for (int r = 1; r <= 10; ++r) {
            if (!m.Title.NeedPrintRow(r)) continue;
            w.B.Append(E::pcce_RestoreNormal);
            const QString text = m.Title.GetRowText(r);
            // An empty row that is marked for printing still yields a line end, so it keeps its
            // place as a blank line.
            if (!text.isEmpty()) {
                w.B.Append(E::pcce_CenterAlignment);
                if (r == 1) {
                    w.B.Append(E::pcce_DoubleHigh);  // the size before the bold: ESC ! ends emphasis
                    w.B.Append(E::pcce_Bold);
                }
                w.B.AppendData(text);
            }
            w.NewLine();
        }
    }
    w.VSpace(m.VSpace_AfterTitle);
    w.Image(m.Image_AfterTitle);
    const TTicket_TicketIdentification& ti = m.TicketIdentification;
    if (ti.NeedPrint()) {
        // One filled side is enough to print the pair; the other stays blank.
        if (!ti.TerminalCode_UserName.isEmpty() || !ti.DateAndTime.isEmpty()) w.Pair(ti.TerminalCode_UserName, ti.DateAndTime);
        if (!ti.OrderNum.isEmpty() || !ti.TransactionCode.isEmpty()) w.Pair(ti.OrderNum, ti.TransactionCode);
    }
    w.VSpace(m.VSpace_AfterTicketIdentification);
    const TTicket_GuestIdentification& g = m.GuestIdentification;
    if (g.NeedPrint()) {
        const QString counts = CountsText(g);
        w.Line({E::pcce_CenterAlignment}, u"* OSPITE *"_s);
        // The extra 1 guarantees a blank between the two texts. With 48 characters and counts of
        // 20, a name of 27 shares the line, while one of 28 puts the counts on a second line.
        if (W < g.GuestName.size() + counts.size() + 1) {
            w.Line({}, g.GuestName);
            w.Line({}, counts);
        } else {
            w.Pair(g.GuestName, counts);
        }
    }
    w.VSpace(m.VSpace_AfterGuestIdentification);
    const TTicket_BookingIdentification& b = m.BookingIdentification;
    if (b.NeedPrint()) {
        QString dates, label;
        DatesText(b, dates, label);
        // The same fit test chooses the heading as well. Only the stacked form prints the "Codice:
        // " and date labels, since the shared line has no room reserved for them.
        if (W < b.BookingCode.size() + dates.size() + 1) {
            w.Line({E::pcce_CenterAlignment}, u"* PRENOTAZIONE * "_s);
            if (!b.BookingCode.isEmpty()) w.Line({}, u"Codice: "_s + b.BookingCode);
            if (!dates.isEmpty()) w.Line({}, label + dates);
        } else {
            w.Line({E::pcce_CenterAlignment}, u"* PERMANENZA *"_s);
            w.Pair(b.BookingCode, dates);
        }
        // Inside the block, so a receipt without booking data does not get this space.
        w.VSpace(m.VSpace_AfterBookingIdentification);
    }
    w.HLine(m.HLine_BeforeItemsHeader);

    // One sorted list serves the header and the items, which keeps their cells in the same order.
    const QList<TTicketColumn*> cols = m.Columns.ToArray_Sorted_Visible();
    {
        // Every column but the description is measured with its own width, requested by -1; the
        // description header then gets the remainder.
        const int d = DescriptionWidth(W, cols, [](const TTicketColumn* c) { return c->FmtHeader(-1); });
        // The other columns alone exceed the line: with 18 characters used, a 16-character line
        // gives -2.
        if (d < 0) ESCPOS_RaiseErrorMessage();
        w.B.Append(E::pcce_RestoreNormal);
        w.B.Append(E::pcce_Bold);
        for (const TTicketColumn* c : cols) {
            const bool desc = c->ColumnKind == TTicketColumnKind::tck_ItemDescription;
            w.B.Append(Margin(c->MarginLeftChars));
            w.B.AppendData(desc ? c->FmtHeader(d) : c->FmtHeader(-1));
            w.B.Append(Margin(c->MarginRightChars));
        }
        w.NewLine();
    }
    w.HLine(m.HLine_BeforeItems);
    for (const TTicketItem* item : m.Items.ToArray()) {
        if (!item) continue;
        // Worked out again for each item, because its values may be wider or narrower than the
        // header texts.
        const int d = DescriptionWidth(W, cols, [item](const TTicketColumn* c) { return c->FmtValue(item->GetTextForColumn(c->ColumnKind)); });
        TTextWordWrapHelper wrap(item->GetTextForColumn(TTicketColumnKind::tck_ItemDescription));
        // Remembered for the margins of the wrapped lines. It stays null when no description
        // column is visible, and the text is then printed below the values without margins.
        const TTicketColumn* descCol = nullptr;
        w.B.Append(E::pcce_RestoreNormal);
        for (const TTicketColumn* c : cols) {
            const bool desc = c->ColumnKind == TTicketColumnKind::tck_ItemDescription;
            w.B.Append(Margin(c->MarginLeftChars));
            // Set for each cell, so the bold of the description does not spread to the figures
            // after it.
            w.B.Append(desc && item->ItemText_IsBold ? E::pcce_Bold : E::pcce_RestoreNormal);
            if (desc) {
                descCol = c;
                // Padded to the full width, otherwise a short description would pull the following
                // columns to the left.
                w.B.AppendData(F::AlignTextInField(wrap.GetLine(d), TTicketTextAlignment::tta_Left, d));
            } else {
                w.B.AppendData(c->FmtValue(item->GetTextForColumn(c->ColumnKind)));
            }
            w.B.Append(Margin(c->MarginRightChars));
        }
        w.NewLine();
        // Prints what did not fit beside the values. The same width keeps the text inside its
        // column, and no padding is needed because nothing follows on these lines.
        while (!wrap.IsEmpty()) {
            w.B.Append(E::pcce_RestoreNormal);
            if (item->ItemText_IsBold) w.B.Append(E::pcce_Bold);
            w.B.Append(Margin(descCol ? descCol->MarginLeftChars : 0));
            w.B.AppendData(wrap.GetLine(d));
            w.B.Append(Margin(descCol ? descCol->MarginRightChars : 0));
            w.NewLine();
        }
        w.VSpace(m.VSpace_AfterEachItem);
    }
    w.HLine(m.HLine_BeforeSubtotals);
    for (const TTotalsRow& r : PrintedTotals(m.Totals)) {
        w.B.Append(E::pcce_RestoreNormal);
        w.B.Append(E::pcce_RightAlignment);
        // TotalsLine counts on this double width when it halves the line; changing the size here
        // means changing that calculation too.
        w.B.Append(E::pcce_DoubleWide_DoubleHigh);  // the size before the bold
        if (r.Bold) w.B.Append(E::pcce_Bold);
        w.B.AppendData(TotalsLine(W, *r.Row, r.Default));
        w.NewLine();
    }
    w.VSpace(m.VSpace_AfterTotals);
    if (m.ThankYou.NeedPrint()) {
        for (int r = 1; r <= 3; ++r) {
            if (!m.ThankYou.NeedPrintRow(r)) continue;
            w.B.Append(E::pcce_RestoreNormal);
            const QString text = m.ThankYou.GetRowText(r);
            if (!text.isEmpty()) {
                w.B.Append(E::pcce_CenterAlignment);
                if (r == 1) w.B.Append(E::pcce_Bold);
                w.B.AppendData(text);
            }
            w.NewLine();
        }
    }
    w.VSpace(m.VSpace_AfterThankYou);
    w.B.Append(E::pcce_RestoreNormal);
    w.B.Append(E::pcce_CenterAlignment);
    w.B.Append(u"Stampato da Calvexa"_s);
    w.NewLine();
    // Comes last, since anything appended after the cut would land on the next receipt.
    w.B.Append(E::FeedLinesToPaperCut_FullPaperCut);
    return w.B.ToString();
}

// ---- ESC/POS rendering

QByteArray TPOSPrinter_TicketModelFactory_Calvexa::ToESCPOSBytes(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg) {
    if (!a_model) return QByteArray();
    ImpostaCharsPerLine(a_cfg);
    const int W = FCfg_PrinterColumnCount;
    const TPrintTicket_Model& m = *a_model;
    TBytesWriter w(W);
    w.B.Reserve(4096);
    using A = TTextHAlign;
    using S = TTextSizeMode;

    // Initialising resets the printer's modes, so it must precede the settings below. They are
    // then sent explicitly, and the receipt does not depend on what was printed before.
    w.B.InitializePrinter();
    // Must be the table TBytesWriter encodes for.
    w.B.SelectCharacterCodeTable(19);
    w.B.SelectFontA();
    w.B.AlignLeft();
    w.B.BoldOff();
    w.B.NegativeOff();
    w.B.SetTextSize_Standard();
    w.LF();
    // The logo is stored in the printer and addressed by two keys; both must be above zero,
    // otherwise none is requested.
    if (a_cfg && a_cfg->TopLogoKey1 > 0 && a_cfg->TopLogoKey2 > 0) {
        // No return to left alignment is needed, because every later text line sets its own.
        w.B.AlignCenter();
        w.B.AddBytes(TESCPOSHelper_NVLogo::GetBytes_PrintNVGraphics(a_cfg->TopLogoKey1, a_cfg->TopLogoKey2, 1, 1));
    }
    w.LF();
    if (m.Title.NeedPrint()) {
        for (int r = 1; r <= 10; ++r) {
            // Rows without text are skipped entirely and leave no blank line behind.
            if (!m.Title.NeedPrintRow(r) || m.Title.GetRowText(r).isEmpty()) continue;
            if (r == 1) {
                w.Line(A::tha_Center, true, S::tsm_DoubleHeight, m.Title.GetRowText(r));
                w.LF();
            } else {
                w.Line(A::tha_Center, false, S::tsm_Standard, m.Title.GetRowText(r));
            }
        }
        w.LF();
    }
    const TTicket_TicketIdentification& ti = m.TicketIdentification;
    if (ti.NeedPrint()) {
        if (!ti.TerminalCode_UserName.isEmpty() || !ti.DateAndTime.isEmpty()) w.Pair(ti.TerminalCode_UserName, ti.DateAndTime);
        if (!ti.OrderNum.isEmpty() || !ti.TransactionCode.isEmpty()) w.Pair(ti.OrderNum, ti.TransactionCode);
        // Fixed feeds take the place of the model's vertical space after this block.
        w.LF();
        w.LF();
        w.LF();
    }
    const TTicket_GuestIdentification& g = m.GuestIdentification;
    if (g.NeedPrint()) {
        const QString counts = CountsText(g);
        w.Line(A::tha_Center, false, S::tsm_Standard, u"* OSPITE *"_s);
        if (W < g.GuestName.size() + counts.size() + 1) {
            w.Plain(g.GuestName);
            w.Plain(counts);
        } else {
            w.Pair(g.GuestName, counts);
        }
        w.LF();
    }
    const QList<TTicketColumn*> cols = m.Columns.ToArray_Sorted_Visible();
    const TTicket_BookingIdentification& b = m.BookingIdentification;
    if (b.NeedPrint()) {
        QString dates, label;
        DatesText(b, dates, label);
        if (W < b.BookingCode.size() + dates.size() + 1) {
            w.Line(A::tha_Center, false, S::tsm_Standard, u"* PRENOTAZIONE *"_s);
            if (!b.BookingCode.isEmpty()) w.Plain(u"Codice: "_s + b.BookingCode);
            if (!dates.isEmpty()) w.Plain(label + dates);
        } else {
            w.Line(A::tha_Center, false, S::tsm_Standard, u"* PERMANENZA *"_s);
            w.Pair(b.BookingCode, dates);
        }
        w.LF();
        w.LF();
        w.HLine(m.HLine_BeforeItemsHeader);
        const int d = DescriptionWidth(W, cols, [](const TTicketColumn* c) { return c->FmtHeader(-1); });
        if (d < 0) ESCPOS_RaiseErrorMessage();
        // The cells are joined into one string and printed as a single standard line, so the
        // header is not bold here.
        QString header;
        for (const TTicketColumn* c : cols)
            header += Margin(c->MarginLeftChars) + (c->ColumnKind == TTicketColumnKind::tck_ItemDescription ? c->FmtHeader(d) : c->FmtHeader(-1)) +
                      Margin(c->MarginRightChars);
        w.Plain(header);
    }
    w.HLine(m.HLine_BeforeItems);
    for (const TTicketItem* item : m.Items.ToArray()) {
        if (!item) continue;
        const int d = DescriptionWidth(W, cols, [item](const TTicketColumn* c) { return c->FmtValue(item->GetTextForColumn(c->ColumnKind)); });
        TTextWordWrapHelper wrap(item->GetTextForColumn(TTicketColumnKind::tck_ItemDescription));
        const TTicketColumn* descCol = nullptr;
        // Set once for the whole row; within it only bold is switched.
        w.Style(A::tha_Left, false, S::tsm_Standard);
        // The description cell of a bold item, its margins included, between bold on and off.
        for (const TTicketColumn* c : cols) {
            const bool description = c->ColumnKind == TTicketColumnKind::tck_ItemDescription;
            if (description && item->ItemText_IsBold) w.B.BoldOn();
            w.Text(Margin(c->MarginLeftChars));
            if (description) {
                descCol = c;
                // The first piece is padded to the full width so that the figures line up below
                // their headers.
                w.Text(F::AlignTextInField(wrap.GetLine(d), TTicketTextAlignment::tta_Left, d));
            } else {
                w.Text(c->FmtValue(item->GetTextForColumn(c->ColumnKind)));
            }
            w.Text(Margin(c->MarginRightChars));
            if (description && item->ItemText_IsBold) w.B.BoldOff();
        }
        w.LF();
        while (!wrap.IsEmpty()) {
            // Every wrapped line sets its style anew and then its own bold, so it does not rely on
            // the line above.
            w.Style(A::tha_Left, false, S::tsm_Standard);
            if (item->ItemText_IsBold) w.B.BoldOn();
            w.Text(Margin(descCol ? descCol->MarginLeftChars : 0));
            w.Text(wrap.GetLine(d));
            w.Text(Margin(descCol ? descCol->MarginRightChars : 0));
            if (item->ItemText_IsBold) w.B.BoldOff();
            w.LF();
        }
    }
    w.HLine(m.HLine_BeforeSubtotals);
    // Right-aligned and double wide, as TotalsLine expects; the bold flag comes from
    // PrintedTotals.
    for (const TTotalsRow& r : PrintedTotals(m.Totals)) w.Line(A::tha_Right, r.Bold, S::tsm_DoubleWH, TotalsLine(W, *r.Row, r.Default));
    w.LF();
    if (m.ThankYou.NeedPrint()) {
        for (int r = 1; r <= 3; ++r) {
            if (!m.ThankYou.NeedPrintRow(r) || m.ThankYou.GetRowText(r).isEmpty()) continue;
            if (r == 1)
                w.Line(A::tha_Center, true, S::tsm_DoubleHeight, m.ThankYou.GetRowText(r));
            else
                w.Line(A::tha_Center, false, S::tsm_Standard, m.ThankYou.GetRowText(r));
        }
        w.LF();
    }
    w.Line(A::tha_Center, false, S::tsm_Standard, u"Stampato da Calvexa"_s);
    // The cut ends the receipt and must stay after the last text line.
    w.B.PartialCut_Feed(1);
    return w.B.ToBytes();
}
