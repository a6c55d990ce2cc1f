/*
 * Turns the bookings of an observed period into a flat list of print rows and sends it to a
 * printer. Print chooses and sets up the printer, has the adapter fill its model, creates the
 * column layout and passes both to DrawList. The adapter then answers by row index and column id,
 * reading rows that the model owns. The column ids in CreateDescription and GetDataRowText must
 * agree, and the model has to be prepared before rows are read, since its row count starts at 0.
 */
#include "Printing/Arrivi_Stampa_Elenco_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Arrivi_Stampa_Elenco_Unit_detail {

// A stay that begins and ends on the same day has its own value, so both values must be tested.
bool ASE_PrimoGiorno(TBooking_Slot_DayKind k) {
    return k == TBooking_Slot_DayKind::bsdk_FirstDay || k == TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay;
}

// Thresholds are tested from the highest down: a residue of 1000 gives three stars, 999 and 500
// give two, 20 gives one. A closed item, one with nothing purchased or one with nothing left to
// pay gets no mark.
QString ASE_Segno(const TRiepilogoTotaliPerCliente_Item& t) {
    if (t.Chiuso || !(t.TotaleAcquistato > Currency()) || !(t.TotaleResiduo > Currency())) return {};
    if (t.TotaleResiduo >= Currency(1000)) return u"*** "_s;
    if (t.TotaleResiduo >= Currency(500)) return u"** "_s;
    return u"* "_s;
}

}  // namespace Arrivi_Stampa_Elenco_Unit_detail

using namespace Arrivi_Stampa_Elenco_Unit_detail;

void TArrivi_PrintList_Model::Prepare(const TSituazioneArriviEPartenze* a_situazione,
                                      const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo, TVista_Enum AFilter,
                                      TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti) {
    // Clearing first keeps the bookings of an earlier call from being used again when a_situazione
    // is null. The list holds plain pointers that the model does not delete.
    FBookings.clear();
    if (a_situazione) FBookings = a_situazione->GetBookings_forView(AFilter, AOrderBy);
    Prepare_fromBookings(a_situazione, APerCliente_Riepilogo, FBookings, AOrderBy, a_puoVedereImporti);
}

// Rows follow the order of ABookings: a heading if needed, the data row, one sub-row per slot and
// day, then the requests. A booking that is null or has no totals entry is left out entirely.
void TArrivi_PrintList_Model::Prepare_fromBookings(const TSituazioneArriviEPartenze* a_situazione,
                                                   const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo,
                                                   const QList<TPrenotazione*>& ABookings,
                                                   TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti) {
    bool intestazioni = false;
    // The order is checked before FItems is cleared, so an unsupported value throws with the
    // earlier rows still in place.
    switch (AOrderBy) {
    case TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName: intestazioni = true; break;
    case TBookingsArrivalState_OrderBy::basob_None:
    case TBookingsArrivalState_OrderBy::basob_GuestName: break;
    default: throw Exception(u"Error Message"_s);
    }
    FItems.clear();
    FRowsCount = 0;
    if (!a_situazione || !APerCliente_Riepilogo) return;
    bool primaIntestazione = true;
    TBookingsArrivalState ultimo = TBookingsArrivalState::bas_NotSpecified;
    for (const TPrenotazione* po : ABookings) {
        if (!po) continue;
        const TRiepilogoTotaliPerCliente_Item* t = APerCliente_Riepilogo->Find_ByBookingId(po->Id);
        if (!t) continue;
        const TBookingsArrivalState stato = a_situazione->GetArrivalState(po->Id);
        // A heading is written when the state differs from that of the last printed booking, so
        // the input must already be sorted by state: states A, A, B give two headings, but A, B, A
        // would give three. The flag is needed because a first booking in bas_NotSpecified equals
        // the starting value of ultimo and would otherwise get no heading.
        if (intestazioni && (primaIntestazione || stato != ultimo)) {
            auto h = std::make_unique<TArrivi_PrintList_Item>(TArrivi_PrintList_ItemKind_Enum::aplik_Row_Header);
            h->FText = TBookingsArrivalStateHelper::ToDisplayText_Plural(stato) +
                       (a_situazione->FDays <= 1 ? u" per il giorno "_s : u" per il periodo "_s) +
                       a_situazione->GetDatesText();
            FItems.push_back(std::move(h));
            primaIntestazione = false;
            ultimo = stato;
        }
        auto r = std::make_unique<TArrivi_PrintList_Item>(TArrivi_PrintList_ItemKind_Enum::aplik_Row_Data);
        // What is still due is told only to an operator who may see amounts.
        const QString segno = (a_puoVedereImporti && stato == TBookingsArrivalState::bas_Departure) ? ASE_Segno(*t) : QString();
        r->FOspiteNome = segno.isEmpty() ? t->Customer_Name : segno + u' ' + t->Customer_Name;
        // The e-mail address takes the telephone column when there is no number.
        r->FOspiteTel = t->Customer_Tel.isEmpty() ? t->Customer_Email : t->Customer_Tel;
        r->FGG = t->Day_index_of_total;
        r->FDayKind = t->Day_Kind_DisplayText;
        r->FStato = po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa ? u"conf"_s
                    : po->Stato() == TPOTipo_Enum::POTipo_Prenotazione   ? u"pren"_s
                                                                         : QString();
        r->FOspiteNome_UseBold = ASE_PrimoGiorno(t->ObservedDay_DayKind()) || t->ObservedDay_Slots_ContainsFirstDay();
        FItems.push_back(std::move(r));

        const TBooking_Dates_Slots_Resources* giorni = t->Dates_Slots_Resources();
        // A minimum date of zero or less counts as no dates, which also keeps the day loop from
        // starting at a meaningless day.
        if (t->Dates_Slots_Resources_Available() && giorni && giorni->DateMin() > 0) {
            // Times are dropped so that the loop compares whole days. From 100.6 to 102.25 it
            // visits 100, 101 and 102; with the times kept, the third step would be 102.6 and the
            // last day would be lost.
            const TDateTime primo = DateOf(giorni->DateMin());
            const TDateTime ultimoGiorno = giorni->DateMax() > 0 ? DateOf(giorni->DateMax()) : primo;
            for (TDateTime d = primo; d <= ultimoGiorno; d += 1) {
                const TBooking_Date_Slots_Resources* g = giorni->FindDate(d);
                if (!g) continue;
                for (const auto& s : g->ReadOnlyList()) {
                    // Fixed widths line up the parts of the text below the guest's name.
                    // leftJustified pads but does not cut, so a longer text moves the rest of its
                    // line to the right.
                    QString line(10, u' ');
                    // The day prefix appears only when the booking covers more than one day.
                    if (primo != ultimoGiorno) line += FormatDateTime(u"ddddd"_s, d) + u") "_s;
                    line += s->SlotDisplayText.leftJustified(30, u' ') + u' ';
                    const QString date = s->SlotDateDays == 1 ? FormatDateTime(u"d/m"_s, s->SlotDateStart)
                                                              : Format(u"%s - %s"_s, {FormatDateTime(u"d/m"_s, s->SlotDateStart),
                                                                                      FormatDateTime(u"d/m"_s, s->SlotDateEnd)});
                    line += date.leftJustified(12, u' ');
                    line += s->SlotDateShortDisplayText.leftJustified(20, u' ') + u' ' + s->ResourcesDisplayText;
                    auto sub = std::make_unique<TArrivi_PrintList_Item>(TArrivi_PrintList_ItemKind_Enum::aplik_Row_SubData);
                    sub->FText = line;
                    sub->FText_UseBold = ASE_PrimoGiorno(s->ObservedDayKind);
                    sub->FText_UseWordWrap = true;
                    FItems.push_back(std::move(sub));
                }
            }
        }
        // Line breaks become spaces so that the requests form one paragraph, left to word wrap.
        // The copy is needed because replace changes the string in place. Text made only of blanks
        // and breaks trims to nothing and adds no row.
        const QString richieste = QString(t->RichiesteNecessita).replace(u'\n', u' ').replace(u'\r', u' ').trimmed();
        if (!richieste.isEmpty()) {
            auto sub = std::make_unique<TArrivi_PrintList_Item>(TArrivi_PrintList_ItemKind_Enum::aplik_Row_SubData);
            sub->FText = QString(10, u' ') + richieste;
            sub->FText_UseWordWrap = true;
            FItems.push_back(std::move(sub));
        }
    }
    // Set last, so a build cut short by an exception reports no rows. GetRow relies on this count
    // never exceeding the size of FItems.
    FRowsCount = int32_t(FItems.size());
}

// The row still belongs to the model; the pointer is good only until the next Prepare clears the
// list.
const TArrivi_PrintList_Item* TArrivi_PrintList_Model::GetRow(int32_t a_rowIndexB0) const {
    if (a_rowIndexB0 < 0 || a_rowIndexB0 >= FRowsCount) return nullptr;
    return FItems[size_t(a_rowIndexB0)].get();
}

QString TArrivi_PrintList_DataAdapter::GetDataRowText(int32_t a_row, int32_t a_columnId) {
    const TArrivi_PrintList_Item* r = FModel ? FModel->GetRow(a_row) : nullptr;
    if (!r) return {};
    // Heading and sub-rows hold a single text, returned whatever the column id. Only data rows are
    // split into columns.
    if (r->FKind != TArrivi_PrintList_ItemKind_Enum::aplik_Row_Data) return r->FText;
    switch (a_columnId) {
    case 2: return r->FOspiteNome;
    case 3: return r->FOspiteTel;
    case 4: return r->FGG;
    case 5: return r->FDayKind;
    case 7: return r->FStato;
    default: return {};
    }
}

// The column is ignored, so bold applies to the whole data row and not just to the name. Word wrap
// is left as received for data rows.
void TArrivi_PrintList_DataAdapter::PrepareDataRowTextSettings(int32_t a_row, int32_t, TPrint_TextSettings& a_settings) {
    const TArrivi_PrintList_Item* r = FModel ? FModel->GetRow(a_row) : nullptr;
    if (!r) return;
    if (r->FKind == TArrivi_PrintList_ItemKind_Enum::aplik_Row_Data) {
        a_settings.FBold = r->FOspiteNome_UseBold;
    } else {
        a_settings.FBold = r->FText_UseBold;
        a_settings.FWordWrap = r->FText_UseWordWrap;
    }
}

TPrintList_RowType_Enum TArrivi_PrintList_DataAdapter::GetDataRowType(int32_t a_row) {
    const TArrivi_PrintList_Item* r = FModel ? FModel->GetRow(a_row) : nullptr;
    if (!r) return TPrintList_RowType_Enum::prt_NonSpecificato;
    switch (r->FKind) {
    case TArrivi_PrintList_ItemKind_Enum::aplik_Row_Header: return TPrintList_RowType_Enum::prt_IntestazioneDiGruppo;
    case TArrivi_PrintList_ItemKind_Enum::aplik_Row_Data: return TPrintList_RowType_Enum::prt_RigaDati;
    case TArrivi_PrintList_ItemKind_Enum::aplik_Row_SubData: return TPrintList_RowType_Enum::prt_RigaDati_Sub;
    }
    return TPrintList_RowType_Enum::prt_NonSpecificato;
}

// The column widths add up to 17.8 cm and the two margins to 3.2 cm, together 21 cm, the width of
// an A4 sheet in portrait. Widening one column therefore means narrowing another or a margin.
std::unique_ptr<TPrintListModel> TArrivi_PrintList_Description_Factory::CreateDescription() {
    using H = TPrint_TextAlign_H_Enum;
    auto m = std::make_unique<TPrintListModel>();
    m->Clear();
    PrintList_GiornoComune(m.get());
    // Set after the shared setup so that these margins are the ones that remain.
    m->FPage.FMargin.MarginLeft_cm = 1.6f;
    m->FPage.FMargin.MarginRight_cm = 1.6f;
    struct TCol {
        int32_t Id;
        const char16_t* Caption;
        float W;
        H Cell, Header;
    };
    // The first number is the id that GetDataRowText switches on, not the position: Stato has id 7
    // but stands at position 5. Column 1 has no width, and its data cells get empty text.
    for (const TCol& c : {TCol{1, u"", 0.0f, H::pta_h_Left, H::pta_h_Center}, TCol{2, u"Ospite", 5.8f, H::pta_h_Left, H::pta_h_Left},
                          TCol{3, u"Tel", 3.0f, H::pta_h_Left, H::pta_h_Left}, TCol{4, u"Giorno", 2.5f, H::pta_h_Left, H::pta_h_Left},
                          TCol{5, u"Tipo giorno", 5.5f, H::pta_h_Left, H::pta_h_Left},
                          TCol{7, u"Stato", 1.0f, H::pta_h_Center, H::pta_h_Center}}) {
        TPrint_ColumnDefinition* d = m->FColumns.Add();
        d->FColumnId_b1 = c.Id;
        d->FPosition_b0 = m->FColumns.Count() - 1;
        d->FWidth_cm = c.W;
        d->FTextSettings.FHAlign = c.Cell;
        d->FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
        d->FTextSettings.FPerimeterColor = 0xFFC0C0C0u;
        d->FTextSettings.FForegroundColor = 0xFF000000u;
        d->FHeader.FText = QString::fromUtf16(c.Caption);
        d->FHeader.FTextSettings.FBold = true;
        d->FHeader.FTextSettings.FHAlign = c.Header;
        d->FHeader.FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
    }
    return m;
}

bool TArrivi_Stampa_Elenco_Fmx::Print(const QString& APrinterTitle, const QString& ADocumentTitle,
                                      const TSituazioneArriviEPartenze* a_situazione,
                                      const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo, TVista_Enum AFilter,
                                      TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti, QString* AErrorText,
                                      TPrinter* a_printer) {
    auto fail = [&](const QString& t) {
        if (AErrorText) *AErrorText = t;
        return false;
    };
    if (AErrorText) AErrorText->clear();
    if (!a_situazione) return false;
    // Owns only a printer created here, which is released on every return; one passed in by the
    // caller is not deleted.
    std::unique_ptr<TPrinter> own;
    TPrinter* p = a_printer;
    if (!p) {
        own = TPrinter::Create();
        p = own.get();
    }
    if (!p) return fail(u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s);
    // An open job is cancelled before the settings change. With a printer passed in, that includes
    // a job the caller had started.
    if (p->Printing()) p->Abort();
    // The default is chosen only when no printer is active. Its result is ignored because the next
    // test on ActivePrinter decides.
    if (!p->ActivePrinter()) {
        QString ignored;
        (void)TPrinterHelper::SelectDefaultPrinter(p, ignored);
    }
    if (!p->ActivePrinter()) return fail(u"Non è possibile stampare perché non è stata trovata una stampante."_s);
    TPrinterHelper::SelectFirstDPIIndex(p);
    p->Copies = 1;
    p->Orientation = TPrinterOrientation::poPortrait;
    TPrinterHelper::SetPrinterOrientarion(p, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait);
    p->Title = APrinterTitle;
    bool ok = false;
    // Preparing the rows is inside the try as well, so the exception for an unsupported order
    // comes back as false with its text in AErrorText.
    try {
        TArrivi_PrintList_DataAdapter adapter;
        adapter.Prepare(a_situazione, APerCliente_Riepilogo, AFilter, AOrderBy, a_puoVedereImporti);
        const std::unique_ptr<TPrintListModel> model = TArrivi_PrintList_Description_Factory::CreateDescription();
        // An empty document title turns the page title off.
        model->FPageTitle_Print = !ADocumentTitle.isEmpty();
        model->FPageTitle_Text = ADocumentTitle;
        TPrintList_Fmx_Printer printer;
        ok = printer.DrawList(p, model.get(), &adapter, AErrorText);
    } catch (const std::exception& e) {
        ok = fail(QString::fromUtf8(e.what()));
    }
    // Reached after a success and after a caught exception alike, so a caller's printer does not
    // keep this title. Copies and orientation stay as set above.
    p->Title.clear();
    return ok;
}
