/*
 * Makes the rows of a grid of bookings with their totals, turns them into cell texts, a totals
 * report and CSV, and runs commands on a selected booking. Aggiorna takes the shared list;
 * AvviaBuild copies list, filter and order into a TBuild, CreaRighe works on a pool task, and
 * BuildTerminata installs the rows on the main thread. One build runs at a time and further
 * requests queue in FInAttesa. Writes and uncached reads also run on tasks and post back through
 * FRitorno; after a successful write the shared list is changed once it is free, then the grid
 * reloads.
 */
#include "App/Pagamenti/RiepilogoTotaliPerCliente_Grid_Controller_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QThreadPool>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerCliente_Grid_Controller_Unit_detail {

using Col = TRiepilogoTotaliPerCliente_Colonna;
using SB = TRiepilogoTotaliPerCliente_SortBy_Enum;

// Day 0 stands for no date and gives an empty text rather than the calendar's day zero.
QString GiornoBreve(TDateTime a_day) { return DateTimeCore::DateOf(a_day) == 0 ? QString() : DateToStr(a_day); }

// Both tests are needed before the call: the flag alone does not show that the object is there,
// and either one missing gives "Non disponibili".
QString Posti(const TRiepilogoTotaliPerCliente_Item* a_item) {
    return a_item->Dates_Slots_Resources_Available() && a_item->Dates_Slots_Resources()
               ? a_item->Dates_Slots_Resources()->ToShortSlotCodes()
               : u"Non disponibili"_s;
}

// The value is quoted and its own quotes are doubled, so commas, quotes and line breaks stay
// inside the field: a "b", c is written as "a ""b"", c". The comma goes before the field, so the
// first of a row must pass a_first or the row would begin with an empty column.
void CampoCSV(QString& a_out, const QString& a_value, bool a_first) {
    if (!a_first) a_out += u',';
    a_out += u'"';
    QString v = a_value;
    a_out += v.replace(u"\""_s, u"\"\""_s);
    a_out += u'"';
}

QString Errore(const QString& a_text) { return u"Errore:\n"_s + a_text; }

// Without a dialog service the text is dropped and the caller goes on.
void Mostra(const QString& a_text) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

}  // namespace RiepilogoTotaliPerCliente_Grid_Controller_Unit_detail

namespace RTPC_Grid_D = RiepilogoTotaliPerCliente_Grid_Controller_Unit_detail;

// ---- texts

QString TRiepilogoTotaliPerCliente_Testi::MoneyText(Currency a_value) {
    // Zero gives an empty text, so cells, CSV fields and the lines of the totals report show a
    // blank where there is no amount.
    return a_value.IsZero() ? QString() : Format(u"%m"_s, {a_value});
}

TCalcolaTotaliResult TRiepilogoTotaliPerCliente_Testi::CalcolaTotali(const QList<TRiepilogoTotaliPerCliente_Item*>& a_items,
                                                                   bool a_valid) {
    TCalcolaTotaliResult r;
    if (!a_valid || a_items.isEmpty()) return r;
    for (const TRiepilogoTotaliPerCliente_Item* i : a_items) {
        if (!i) continue;
        // Cancelled rows are summed apart and skip the rest, so Count equals Chiuso_count plus
        // Aperto_count. Two settled rows, one open and one cancelled give Count 3 and
        // Annullati_Count 1.
        if (i->PO_TemporalState == TPrenotazioneStatoTemporale_Enum::pstAnnullato) {
            ++r.Annullati_Count;
            r.Annullati_totale_acquistato += i->TotaleAcquistato;
            r.Annullati_totale_pagato += i->TotalePagato;
            r.Annullati_totale_residuo += i->TotaleResiduo;
            continue;
        }
        ++r.Count;
        // The residue of a settled row enters no total. TestoTotali explains the gap between
        // bought and paid in words instead.
        if (i->Chiuso) {
            ++r.Chiuso_count;
            r.Chiuso_totale_acquistato += i->TotaleAcquistato;
            r.Chiuso_totale_pagato += i->TotalePagato;
        } else {
            ++r.Aperto_count;
            r.Aperto_totale_acquistato += i->TotaleAcquistato;
            r.Aperto_totale_pagato += i->TotalePagato;
            r.Aperto_totale_residuo += i->TotaleResiduo;
        }
    }
    r.Valido = true;
    return r;
}

QString TRiepilogoTotaliPerCliente_Testi::TestoTotali(const TCalcolaTotaliResult& r) {
    const auto m = [](Currency a_v) { return MoneyText(a_v); };
    QString t;
    t += u"RIEPILOGO\n\n"_s;
    t += Format(u"OPERAZIONI CHIUSE (N. complessivo %d)\n"_s, {r.Chiuso_count});
    t += u"  Totale acquisti: "_s + m(r.Chiuso_totale_acquistato) + u'\n';
    t += u"  Totale pagato: "_s + m(r.Chiuso_totale_pagato) + u'\n';
    // Settled rows worth 100 with 90 paid print this note; equal sums leave it out.
    if (r.Chiuso_totale_acquistato != r.Chiuso_totale_pagato)
        t += u"\n  La differenza è dovuta ad esempio ad abbuoni.\n\n"_s;
    t += u'\n';
    t += Format(u"OPERAZIONI APERTE (N. complessivo: %d)\n"_s, {r.Aperto_count});
    t += u"  Totale acquisti: "_s + m(r.Aperto_totale_acquistato) + u'\n';
    t += u"  Totale pagato: "_s + m(r.Aperto_totale_pagato) + u'\n';
    t += u"  Totale residuo: "_s + m(r.Aperto_totale_residuo) + u'\n';
    t += u"\n\n"_s;
    t += Format(u"SOMMANO (N. %d chiuse + N. %d aperte, pari a N. %d operazioni)\n"_s,
                {r.Chiuso_count, r.Aperto_count, r.Count});
    t += u"  NOMINALE ACQUISTI: "_s + m(r.Aperto_totale_acquistato + r.Chiuso_totale_acquistato) + u'\n';
    t += u"  TOTALE PAGATO: "_s + m(r.Aperto_totale_pagato + r.Chiuso_totale_pagato) + u'\n';
    t += u"  TOTALE RESIDUO: "_s + m(r.Aperto_totale_residuo) + u'\n';
    t += u'\n';
    // What was paid on settled and open rows plus what the open ones still owe: 90 paid on settled
    // rows, 40 paid and 60 owed on open ones give 190. Cancelled rows are not in it.
    t += u"  STIMA INCASSI: "_s + m(r.Aperto_totale_pagato + r.Chiuso_totale_pagato + r.Aperto_totale_residuo) + u'\n';
    if (r.Annullati_Count > 0) {
        t += u"\n\n"_s;
        t += Format(u"OPERAZIONI ANNULLATE (N. complessivo: %d)\n"_s, {r.Annullati_Count});
        t += u"  Totale acquisti: "_s + m(r.Annullati_totale_acquistato) + u'\n';
        t += u"  Totale pagato: "_s + m(r.Annullati_totale_pagato) + u'\n';
        t += u"  Totale residuo: "_s + m(r.Annullati_totale_residuo) + u'\n';
    }
    return t;
}

// The tags in the order of display. A tag is a column's fixed key in Intestazione,
// OrdinePerColonna and TestoCella, so columns can be moved here without touching those.
QList<int32_t> TRiepilogoTotaliPerCliente_Testi::ColonneInOrdine() { return {1, 7, 8, 9, 11, 12, 13, 10, 14, 2, 3, 4, 5, 6}; }

QString TRiepilogoTotaliPerCliente_Testi::Intestazione(int32_t a_tag) {
    switch (a_tag) {
        case 1: return u"Stato"_s;
        case 2: return u"Data da"_s;
        case 3: return u"Data a"_s;
        case 4: return u"GG"_s;
        case 5: return u"GG residui"_s;
        case 6: return u"Posto"_s;
        case 7: return u"Ospite"_s;
        case 8: return u"Tel."_s;
        case 9: return u"Email"_s;
        case 10: return u"Chiuso"_s;
        case 11: return u"Tot. Acquisti"_s;
        case 12: return u"Tot. pagato"_s;
        case 13: return u"Tot. residuo"_s;
        case 14: return u"Codice"_s;
        default: return QString();
    }
}

TRiepilogoTotaliPerCliente_SortBy_Enum TRiepilogoTotaliPerCliente_Testi::OrdinePerColonna(int32_t a_tag) {
    using RTPC_Grid_D::SB;
    // Tags 1 to 5 are cast straight to the enum, so its values 1 to 5 must keep matching these
    // columns. The others are mapped by name; 8 and 9, telephone and email, have no sort key and
    // fall to the default.
    if (a_tag >= 1 && a_tag <= 5) return SB(a_tag);
    switch (a_tag) {
        case 6: return SB::rtpc_sb_CodicePosto;
        case 7: return SB::rtpc_sb_OspiteNome;
        case 10: return SB::rtpc_sb_Chiuso;
        case 11: return SB::rtpc_sb_TotaleAcquisti;
        case 12: return SB::rtpc_sb_TotalePagamenti;
        case 13: return SB::rtpc_sb_TotaleResiduo;
        case 14: return SB::rtpc_sb_BookingCode;
        default: return SB::rtpc_sb_NonOrdinare;
    }
}

QString TRiepilogoTotaliPerCliente_Testi::IntestazioneConOrdine(int32_t a_tag, TRiepilogoTotaliPerCliente_SortBy_Enum a_orderBy,
                                                               bool a_az) {
    QString h = Intestazione(a_tag);
    const auto key = OrdinePerColonna(a_tag);
    // The first test keeps the arrow off columns without a sort key, which would otherwise match
    // when a_orderBy is itself rtpc_sb_NonOrdinare.
    if (key != TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare && key == a_orderBy)
        h += a_az ? u" \u25BC"_s : u" \u25B2"_s;
    return h;
}

QString TRiepilogoTotaliPerCliente_Testi::TestoCella(const TRiepilogoTotaliPerCliente_Item* a_item, int32_t a_tag) {
    if (!a_item) return QString();
    const TRiepilogoTotaliPerCliente_Item& i = *a_item;
    switch (a_tag) {
        case 1: return TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(i.PO_TemporalState);
        case 2: return RTPC_Grid_D::GiornoBreve(i.PO_DateStart);
        case 3: return RTPC_Grid_D::GiornoBreve(i.PO_DateEnd);
        case 4: return QString::number(i.PO_GG);
        // A negative count of remaining days gives an empty cell here, while the CSV writes a dash
        // for it.
        case 5: return i.PO_GG_Remaining < 0 ? QString() : QString::number(i.PO_GG_Remaining);
        case 6: return RTPC_Grid_D::Posti(a_item);
        case 7: return i.Customer_Name;
        case 8: return i.Customer_Tel;
        case 9: return i.Customer_Email;
        case 10: return i.Chiuso ? u"Si"_s : u"No"_s;
        case 11: return MoneyText(i.TotaleAcquistato);
        case 12: return MoneyText(i.TotalePagato);
        case 13: return MoneyText(i.TotaleResiduo);
        case 14: return i.BookingCode;
        default: return QString();
    }
}

QString TRiepilogoTotaliPerCliente_Testi::CreaTestoCSV(const TRiepilogoTotaliPerCliente_List* a_list) {
    using RTPC_Grid_D::CampoCSV;
    if (!a_list) return QString();
    QString out;
    bool first = true;
    // Headings and the CampoCSV calls of the loop below match by position, 14 of each. A column
    // added or moved in one place must change in the other, or the values slide under wrong
    // headings.
    for (const char16_t* h : {u"Numero progressivo", u"Stato temporale", u"Data iniziale", u"Data finale",
                              u"Numero di giorni rimanenti", u"Codice prenotazione", u"Posti riservati", u"Nome ospite",
                              u"Telefono", u"Email", u"Chiuso", u"TotaleAcquistato", u"TotalePagato", u"TotaleResiduo"}) {
        CampoCSV(out, QString::fromUtf16(h), first);
        first = false;
    }
    out += u'\n';
    int n = 0;
    // The rows go out by start date, whatever order the grid shows.
    for (const TRiepilogoTotaliPerCliente_Item* i :
         a_list->ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart, true)) {
        if (!i) continue;
        // The number advances only for rows written, so a null entry leaves no gap in the
        // numbering.
        CampoCSV(out, QString::number(++n), true);
        CampoCSV(out, TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(i->PO_TemporalState), false);
        CampoCSV(out, RTPC_Grid_D::GiornoBreve(i->PO_DateStart), false);
        CampoCSV(out, RTPC_Grid_D::GiornoBreve(i->PO_DateEnd), false);
        CampoCSV(out, i->PO_GG_Remaining < 0 ? u"-"_s : QString::number(i->PO_GG_Remaining), false);
        CampoCSV(out, i->BookingCode, false);
        CampoCSV(out, RTPC_Grid_D::Posti(i), false);
        CampoCSV(out, i->Customer_Name, false);
        CampoCSV(out, i->Customer_Tel, false);
        CampoCSV(out, i->Customer_Email, false);
        CampoCSV(out, i->Chiuso ? u"Si"_s : u"No"_s, false);
        CampoCSV(out, MoneyText(i->TotaleAcquistato), false);
        CampoCSV(out, MoneyText(i->TotalePagato), false);
        CampoCSV(out, MoneyText(i->TotaleResiduo), false);
        out += u'\n';
    }
    return out;
}

QString TRiepilogoTotaliPerCliente_Testi::DomandaElimina(const TPrenotazione* a_po) {
    return Format(u"Si desidera eliminare la prenotazione %s \"%s\" ?"_s, {a_po ? a_po->Codice : QString(),
                                                                          a_po ? a_po->OspiteNome : QString()}) +
           u"\n\nL'operazione non può essere annullata."_s;
}

// ---- controller

struct TRiepilogoTotaliPerCliente_Grid_Controller::TBuild {
    // Asks the build for the filtered bookings and the two maxima too. A plain change of order
    // leaves it false and the trackbars alone.
    bool Reload = false;
    QString ReselectId;
    // Called on the main thread at the end of the build, also when it failed.
    std::function<void()> Done;
    // A share of the list keeps its bookings alive for the task even if Aggiorna replaces FList
    // meanwhile.
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> List;
    std::shared_ptr<const QHash<QString, int32_t>> Visible;
    // A copy made at the start, so changes to FFilter on the main thread do not reach a running
    // task.
    TRiepilogoTotaliPerCliente_Filter Filter;
    TRiepilogoTotaliPerCliente_Filter FilterEmpty;
    TRiepilogoTotaliPerCliente_SortBy_Enum OrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart;
    bool AZ = true;
    // Made by the task.
    std::unique_ptr<TRiepilogoTotaliPerCliente_List> Riepilogo;
    // Pointers into Riepilogo: the two must be handed over together.
    QList<TRiepilogoTotaliPerCliente_Item*> Items;
    // Pointers to bookings of List, filled for a reload only.
    QList<TPrenotazione*> Filtered;
    Currency MaxResiduo;
    int32_t MaxGG = 0;
    QString Errore;
};

TRiepilogoTotaliPerCliente_Grid_Controller::TRiepilogoTotaliPerCliente_Grid_Controller(TRepositoryFactory a_repository)
    : FRepository(std::move(a_repository)),
      FRitorno(std::make_unique<TRitornoAlMainThread>()),
      FPerCliente_Riepilogo(std::make_shared<TRiepilogoTotaliPerCliente_List>()),
      FArrayController(std::make_unique<TPO_Array_Controller>()) {}

TRiepilogoTotaliPerCliente_Grid_Controller::~TRiepilogoTotaliPerCliente_Grid_Controller() = default;

// An empty factory falls back to the application's services. The tasks make the same choice on
// their own copy of FRepository instead of calling this member from another thread.
std::shared_ptr<IBookingRepositoryController> TRiepilogoTotaliPerCliente_Grid_Controller::Repository() const {
    return FRepository ? FRepository() : AppServices().CreateBookingRepositoryController();
}

// Takes a new list and reloads. The date limits have to be settled before
// Internal_UpdateFromFilters, which copies them into both filters.
void TRiepilogoTotaliPerCliente_Grid_Controller::Aggiorna(std::shared_ptr<TElencoDi_Prenotazione_Condiviso> a_list,
                                                          std::shared_ptr<const QHash<QString, int32_t>> a_visibleBookingsID) {
    SvuotaItems();
    FList = std::move(a_list);
    FVisibleBookingsID = std::move(a_visibleBookingsID);
    FBookings_DateMin = 0;
    FBookings_DateMax = 0;
    if (FList && FList->Elenco()) (void)FList->Elenco()->GetMinMaxDate(FBookings_DateMin, FBookings_DateMax);
    const TDateTime january = DateTimeCore::EncodeDate(DateTimeCore::YearOf(TClock::Today()), 1, 1);
    // The observed start is never earlier than 1 January of the current year: a first booking of
    // last May gives 1 January, one of this June stays in June. The test also covers a missing
    // list, whose dates stay 0.
    if (FBookings_DateMin <= 0 || FBookings_DateMin < january) FBookings_DateMin = january;
    Internal_UpdateFromFilters(QString());
}

void TRiepilogoTotaliPerCliente_Grid_Controller::Clear() {
    SvuotaItems();
    FLastBookingId.clear();
    if (OnPulisciPrenotazione) OnPulisciPrenotazione(0);
}

// The flag falls with the array, so CalcolaTotali passes "not valid" until a build installs new
// rows, and an empty grid still loading is not taken for a result.
void TRiepilogoTotaliPerCliente_Grid_Controller::SvuotaItems() {
    FItemArray.clear();
    FItemArray_IsValid = false;
    if (OnRigheSvuotate) OnRigheSvuotate();
}

void TRiepilogoTotaliPerCliente_Grid_Controller::ResetFiltro() {
    FFilter.Clear();
    FFilter.SetObservedDateStart(FBookings_DateMin);
    FFilter.SetObservedDateEnd(FBookings_DateMax);
    FFilter.SetObservedDayForSlots(TClock::Today());
}

// Writes field by field without clearing, so whatever has no control keeps its value.
// Internal_UpdateFromFilters therefore calls ResetFiltro first.
void TRiepilogoTotaliPerCliente_Grid_Controller::FiltroDaUI(const TRiepilogoTotaliPerCliente_FiltroUI& a_ui) {
    FFilter.SetObservedDateStart(FBookings_DateMin);
    FFilter.SetObservedDateEnd(FBookings_DateMax);
    FFilter.SetObservedDayForSlots(TClock::Today());
    FFilter.SetText(a_ui.Testo.trimmed());
    FFilter.ImportoDaPagare = a_ui.ImportoDaPagare;
    // Decimals are cut off, not rounded: 7.9 becomes 7.
    FFilter.NumeroDiGGResidui = int32_t(a_ui.GGResidui.Trunc());
    FFilter.TemporalState_InProgress_Visible = a_ui.InCorso;
    FFilter.TemporalState_Future_Visible = a_ui.Futuro;
    FFilter.TemporalState_Over_Visible = a_ui.Terminato;
    FFilter.TemporalState_Canceled_Visible = a_ui.Annullato;
    FFilter.PagamentoChiuso = a_ui.SoloChiusi ? TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoChiuso
                                              : TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_NessunFiltro;
}

// The reverse of FiltroDaUI, so a filter changed in code, as by PulisciFiltro, can be put back
// into the controls.
TRiepilogoTotaliPerCliente_FiltroUI TRiepilogoTotaliPerCliente_Grid_Controller::FiltroInUI() const {
    TRiepilogoTotaliPerCliente_FiltroUI ui;
    ui.Testo = FFilter.Text();
    ui.ImportoDaPagare = FFilter.ImportoDaPagare;
    ui.GGResidui = Currency(FFilter.NumeroDiGGResidui);
    ui.InCorso = FFilter.TemporalState_InProgress_Visible;
    ui.Futuro = FFilter.TemporalState_Future_Visible;
    ui.Terminato = FFilter.TemporalState_Over_Visible;
    ui.Annullato = FFilter.TemporalState_Canceled_Visible;
    ui.SoloChiusi = FFilter.PagamentoChiuso == TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoChiuso;
    return ui;
}

// Changes the filter only. The rows on show stay as they are until a build is requested.
void TRiepilogoTotaliPerCliente_Grid_Controller::PulisciFiltro(const QString& a_testoRicerca) {
    ResetFiltro();
    FFilter.SetText(a_testoRicerca.trimmed());
}

// False leaves the order untouched, for a column without a sort key. It starts no build; the
// caller asks for one.
bool TRiepilogoTotaliPerCliente_Grid_Controller::ImpostaOrdinePerColonna(int32_t a_tag) {
    const auto key = TRiepilogoTotaliPerCliente_Testi::OrdinePerColonna(a_tag);
    if (key == TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare) return false;
    // Must come before FOrderBy is replaced, as it compares with the old key. A new column starts
    // ascending and the same one flips: after the start date ascending, the start date again gives
    // descending, then another column ascending.
    FOrderDirectionAZ = key != FOrderBy ? true : !FOrderDirectionAZ;
    FOrderBy = key;
    return true;
}

void TRiepilogoTotaliPerCliente_Grid_Controller::Internal_UpdateFromFilters(const QString& a_reselectId) {
    SvuotaItems();
    FLastBookingId.clear();
    if (OnPulisciPrenotazione) OnPulisciPrenotazione(0);
    ResetFiltro();
    // Without a view to ask, FiltroInUI returns what ResetFiltro has just set, so the build runs
    // on the cleared filter.
    FiltroDaUI(LeggiFiltroUI ? LeggiFiltroUI() : FiltroInUI());
    // Observes the same days as FFilter but has none of the user's choices. CreaRighe takes the
    // trackbar maxima from it, so their range does not shrink to the rows left by the filter.
    FFilter_Empty.Clear();
    FFilter_Empty.SetObservedDateStart(FBookings_DateMin);
    FFilter_Empty.SetObservedDateEnd(FBookings_DateMax);
    // A reload goes back to start date ascending; an order chosen by column does not survive it.
    FOrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart;
    FOrderDirectionAZ = true;
    AvviaBuild(true, a_reselectId, {});
}

void TRiepilogoTotaliPerCliente_Grid_Controller::Internal_AggiornaGriglia(const QString& a_reselectId,
                                                                         std::function<void()> a_done) {
    AvviaBuild(false, a_reselectId, std::move(a_done));
}

void TRiepilogoTotaliPerCliente_Grid_Controller::AvviaBuild(bool a_reload, const QString& a_reselectId,
                                                            std::function<void()> a_done) {
    // Two builds at once could finish in either order and leave the older rows on show, so a
    // second request waits in the queue.
    if (FBuildInCorso) {
        // Taken with the filter and order as they are when its turn comes.
        FInAttesa.append([this, a_reload, a_reselectId, done = std::move(a_done)]() mutable {
            AvviaBuild(a_reload, a_reselectId, std::move(done));
        });
        return;
    }
    auto b = std::make_shared<TBuild>();
    b->Reload = a_reload;
    b->ReselectId = a_reselectId;
    b->Done = std::move(a_done);
    b->List = FList;
    b->Visible = FVisibleBookingsID;
    b->Filter = FFilter;
    b->FilterEmpty = FFilter_Empty;
    b->OrderBy = FOrderBy;
    b->AZ = FOrderDirectionAZ;
    FBuildInCorso = true;
    if (OnAttesa) OnAttesa(true);
    // From here to LetturaTerminata, changes passed to QuandoLibero wait, so the task walks
    // bookings that nobody edits through that route.
    if (b->List) b->List->LetturaAvviata();
    // The task writes to b alone, and the main thread does not touch b again until the posted
    // callback, so the two need no lock. An exception becomes text in b->Errore, as it must not
    // leave the pool task.
    QThreadPool::globalInstance()->start([this, b, ritorno = FRitorno->Handle()] {
        try {
            TRiepilogoTotaliPerCliente_Righe r =
                CreaRighe(b->List ? b->List->Array() : QList<TPrenotazione*>(), b->Visible.get(), b->Filter, b->FilterEmpty,
                          b->Reload, b->OrderBy, b->AZ);
            b->Riepilogo = std::move(r.Riepilogo);
            b->Items = std::move(r.Items);
            b->Filtered = std::move(r.Filtered);
            b->MaxResiduo = r.MaxResiduo;
            b->MaxGG = r.MaxGG;
        } catch (const std::exception& e) {
            b->Errore = QString::fromUtf8(e.what());
        }
        ritorno.Posta(u"RiepilogoTotaliPerCliente.Build"_s, [this, b] { BuildTerminata(b); });
    });
}

// Static and fed by arguments, so it can run off the main thread. With no bookings it still
// returns an empty Riepilogo, never a null one, and no rows.
TRiepilogoTotaliPerCliente_Righe TRiepilogoTotaliPerCliente_Grid_Controller::CreaRighe(
    const QList<TPrenotazione*>& a_bookings, const QHash<QString, int32_t>* a_visibleBookingsID,
    const TRiepilogoTotaliPerCliente_Filter& a_filter, const TRiepilogoTotaliPerCliente_Filter& a_filterEmpty, bool a_reload,
    TRiepilogoTotaliPerCliente_SortBy_Enum a_orderBy, bool a_az) {
    TRiepilogoTotaliPerCliente_Righe r;
    r.Riepilogo = std::make_unique<TRiepilogoTotaliPerCliente_List>();
    if (!a_bookings.isEmpty()) {
        r.Riepilogo->CreaRiepilogoPrenotazione(a_bookings, a_visibleBookingsID, &a_filter, a_reload ? &r.Filtered : nullptr);
        if (a_reload) {
            // A line's remaining days, residue and settlement do not depend on the days observed.
            if (a_filter.LasciaPassareOgniPrenotazione() && a_filterEmpty.LasciaPassareOgniPrenotazione()) {
                // If neither filter hides a booking, the rows just made are those the empty filter
                // would give, so their maxima serve and a second pass is spared.
                r.MaxResiduo = r.Riepilogo->Max_daPagare();
                r.MaxGG = r.Riepilogo->Max_gg();
            } else {
                // A second summary under the empty filter supplies the maxima. With residues of 50
                // and 300 and only the 50 shown, MaxResiduo is still 300, so the trackbar can
                // reach the hidden row.
                TRiepilogoTotaliPerCliente_List maxima;
                maxima.CreaRiepilogoPrenotazione(a_bookings, a_visibleBookingsID, &a_filterEmpty, nullptr);
                r.MaxResiduo = maxima.Max_daPagare();
                r.MaxGG = maxima.Max_gg();
            }
        }
    }
    r.Items = r.Riepilogo->ToSortedArray(a_orderBy, a_az);
    return r;
}

void TRiepilogoTotaliPerCliente_Grid_Controller::BuildTerminata(const std::shared_ptr<TBuild>& b) {
    // Lowered first, as the loop at the end runs the queue only while no build is under way.
    FBuildInCorso = false;
    // A failed build installs nothing: after a reload the grid stays empty, since SvuotaItems ran
    // before it, while after a change of order the previous rows remain.
    if (!b->Errore.isEmpty()) {
        RTPC_Grid_D::Mostra(RTPC_Grid_D::Errore(b->Errore));
    } else {
        // Replacing the summary can free the items FItemArray still points to. The next line must
        // follow at once, with no callback between them.
        FPerCliente_Riepilogo = std::move(b->Riepilogo);
        FItemArray = b->Items;
        FItemArray_IsValid = true;
        if (b->Reload) {
            FArrayController->ClearArray();
            FArrayController->SetArray(b->Filtered);
            if (OnTrackbars) OnTrackbars(b->MaxResiduo, b->MaxGG);
        }
        if (OnRighe) OnRighe(b->ReselectId);
    }
    if (OnAttesa) OnAttesa(false);
    if (b->Done) b->Done();
    // Changes to the shared list that waited for this reading, then the requests that waited.
    if (b->List) b->List->LetturaTerminata();
    // A queued request that starts a build raises FBuildInCorso and stops the loop; the rest wait
    // for that build's own BuildTerminata. Entries that start none, such as the one Booking_Delete
    // adds, let it go on. Each is taken off the queue before it is called, so it can append
    // others.
    while (!FBuildInCorso && !FInAttesa.isEmpty()) {
        auto next = FInAttesa.takeFirst();
        if (next) next();
    }
}

TCalcolaTotaliResult TRiepilogoTotaliPerCliente_Grid_Controller::CalcolaTotali() const {
    return TRiepilogoTotaliPerCliente_Testi::CalcolaTotali(FItemArray, FItemArray_IsValid);
}

bool TRiepilogoTotaliPerCliente_Grid_Controller::EsportaCSV(const QString& a_path, QString& a_errore) const {
    return TPayments_FileWriter::Scrivi(a_path, TPayments_FileWriter::Utf16LeConBom(CreaTestoCSV()), a_errore);
}

void TRiepilogoTotaliPerCliente_Grid_Controller::SelezioneCambiata(const QString& a_bookingId) {
    // Selecting the booking already on show does nothing. An empty id is let through, so the view
    // can be cleared again.
    if (a_bookingId == FLastBookingId && !a_bookingId.isEmpty()) return;
    // A new number outdates reads still under way: select A (1), then B (2), and the late answer
    // for A carries 1 and is dropped. Without it a slow read could overwrite the newer selection.
    const int token = ++FSelezioneToken;
    if (a_bookingId.isEmpty()) {
        FLastBookingId.clear();
        if (OnPulisciPrenotazione) OnPulisciPrenotazione(1);
        return;
    }
    if (std::unique_ptr<TPrenotazione> copy = GetBookingCacheInRAM().GetCopy_by_IdString(a_bookingId)) {
        // Taken before the copy is moved into the callback, which leaves copy null.
        FLastBookingId = copy->Id;
        if (OnMostraPrenotazione) OnMostraPrenotazione(std::move(copy));
        return;
    }
    // The repository may be the LAN server: read on a task.
    QThreadPool::globalInstance()->start([this, ritorno = FRitorno->Handle(), repository = FRepository, a_bookingId, token] {
        std::shared_ptr<TPrenotazione> found;
        try {
            auto ctrl = repository ? repository() : AppServices().CreateBookingRepositoryController();
            QString error;
            std::unique_ptr<TPrenotazione> copy = ctrl ? ctrl->LeggiPODalRepository_Copia_Retry(a_bookingId, error) : nullptr;
            if (copy) {
                // The cache becomes owner of what it is given, so it gets a clone and the original
                // goes on to the view.
                GetBookingCacheInRAM().AddBooking_TakeOwnership(copy->DeepClone());
                found = std::move(copy);
            }
        } catch (const std::exception& e) {
            TUIExceptionGuard::Registra(u"RiepilogoTotaliPerCliente.LeggiPrenotazione"_s, QString::fromUtf8(e.what()));
        }
        ritorno.Posta(u"RiepilogoTotaliPerCliente.LeggiPrenotazione"_s, [this, found, token] {
            if (token != FSelezioneToken) return;  // another row was selected meanwhile
            // A booking that is missing and a read that threw both end here. With FLastBookingId
            // empty, selecting the same row again tries once more.
            if (!found) {
                FLastBookingId.clear();
                if (OnPulisciPrenotazione) OnPulisciPrenotazione(1);
                return;
            }
            FLastBookingId = found->Id;
            if (OnMostraPrenotazione) OnMostraPrenotazione(found->DeepClone());
        });
    });
}

void TRiepilogoTotaliPerCliente_Grid_Controller::EseguiComandoPrenotazione(TBookingCmdID a_cmd, const QString& a_bookingId,
                                                                          int32_t a_selectedRow) {
    if (a_bookingId.isEmpty()) return;
    using C = TBookingCmdID;
    switch (a_cmd) {
        case C::bcmdid_NotSpecified: return;
        case C::bcmdid_Delete: Booking_Delete_Confirm(a_bookingId, a_selectedRow); return;
        case C::bcmdid_Payed_SetTrue:
        case C::bcmdid_Payed_SetFalse:
        case C::bcmdid_Payed_Toggle:
        case C::bcmdid_SetState_CheckOut:
        case C::bcmdid_SetState_Canceled: break;
        // Commands without a case are refused on the caller's thread, before FComandoInCorso is
        // raised, so they cannot block later ones.
        default: throw Exception(Format(u"Not implemented. CmdId: %d."_s, {int32_t(a_cmd)}));
    }
    // One write at a time, shared with Booking_Delete. A request made meanwhile is dropped, not
    // queued.
    if (FComandoInCorso) return;
    FComandoInCorso = true;
    QThreadPool::globalInstance()->start([this, ritorno = FRitorno->Handle(), repository = FRepository, a_cmd, a_bookingId] {
        std::shared_ptr<ISaveBookingResult> result;
        QString errore;
        try {
            auto ctrl = repository ? repository() : AppServices().CreateBookingRepositoryController();
            switch (a_cmd) {
                case C::bcmdid_Payed_SetTrue: result = ctrl->Repository_SetPagato(a_bookingId, true, QString()); break;
                case C::bcmdid_Payed_SetFalse: result = ctrl->Repository_SetPagato(a_bookingId, false, QString()); break;
                case C::bcmdid_Payed_Toggle: result = ctrl->Repository_ToggleIsSettled(a_bookingId, QString()); break;
                case C::bcmdid_SetState_CheckOut:
                    result = ctrl->Repository_ChangeState(a_bookingId, TPOTipo_Enum::POTipo_Occupazione_Terminata, false, false);
                    break;
                case C::bcmdid_SetState_Canceled:
                    result = ctrl->Repository_ChangeState(a_bookingId, TPOTipo_Enum::POTipo_Prenotazione_Annullata, false, false);
                    break;
                default: break;
            }
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        ritorno.Posta(u"RiepilogoTotaliPerCliente.Comando"_s, [this, result, errore] {
            // Lowered whatever the outcome, since the task turned an exception into text. Left
            // raised, it would shut out further commands and deletions.
            FComandoInCorso = false;
            if (!errore.isEmpty() || !result) {
                RTPC_Grid_D::Mostra(RTPC_Grid_D::Errore(errore));
                return;
            }
            DopoSalvataggio(result);
        });
    });
}

void TRiepilogoTotaliPerCliente_Grid_Controller::DopoSalvataggio(const std::shared_ptr<ISaveBookingResult>& a_result) {
    if (!a_result->GetSuccess() || !a_result->GetSavedBookingRef()) {
        RTPC_Grid_D::Mostra(RTPC_Grid_D::Errore(a_result->GetErrorMessage()));
        return;
    }
    // The callback below may run much later, so it holds its own clone instead of relying on the
    // result object.
    std::shared_ptr<TPrenotazione> saved = a_result->GetSavedBookingRef()->DeepClone();
    const QString id = saved->Id;
    FLastBookingId = id;
    if (OnMostraPrenotazione) OnMostraPrenotazione(saved->DeepClone());
    // The booking cache heard of the write from the store itself.
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> list = FList;
    if (!list) return;
    // A build may be reading the list, so the change waits for its end.
    list->QuandoLibero([this, alive = std::weak_ptr<int>(FAlive), list, saved, id] {
        // By now the controller may be gone or Aggiorna may have set another list. alive is tested
        // first, as the next test already reads a member through this.
        if (alive.expired() || list != FList || !list->Elenco()) return;
        // An existing booking is overwritten in place, so pointers to it in the arrays stay valid;
        // one not yet in the list is added.
        if (TPrenotazione* old = list->Elenco()->Find(id)) old->DeepCopyFrom(saved.get());
        else list->Elenco()->Add(saved->DeepClone());
        list->Elenco()->SegnaModificata();
        // A full reload, since the saved values can change the filtered bookings and the maxima,
        // not just one row. The id travels to OnRighe.
        Internal_UpdateFromFilters(id);
    });
}

// The question names the booking as the list holds it, so an id not in the list is not deleted
// from here. Without a dialog service nobody can confirm, and nothing is deleted.
void TRiepilogoTotaliPerCliente_Grid_Controller::Booking_Delete_Confirm(const QString& a_bookingId, int32_t a_selectedRow) {
    if (a_bookingId.isEmpty() || !FList || !FList->Elenco()) return;
    const TPrenotazione* po = FList->Elenco()->Find(a_bookingId);
    if (!po) return;
    auto dialog = TDialogService::Get();
    if (!dialog || !dialog->ChiediSiNo(TRiepilogoTotaliPerCliente_Testi::DomandaElimina(po))) return;
    Booking_Delete(a_bookingId, a_selectedRow);
}

void TRiepilogoTotaliPerCliente_Grid_Controller::Booking_Delete(const QString& a_bookingId, int32_t a_selectedRow) {
    if (FComandoInCorso) return;
    FComandoInCorso = true;
    QThreadPool::globalInstance()->start([this, ritorno = FRitorno->Handle(), repository = FRepository, a_bookingId, a_selectedRow] {
        bool ok = false;
        QString errore;
        try {
            auto ctrl = repository ? repository() : AppServices().CreateBookingRepositoryController();
            // A missing controller counts as a failure, as ok stays false. The shared list is left
            // alone until the repository has confirmed the deletion.
            ok = ctrl && ctrl->Repository_Delete(a_bookingId, errore);
        } catch (const std::exception& e) {
            ok = false;
            errore = QString::fromUtf8(e.what());
        }
        ritorno.Posta(u"RiepilogoTotaliPerCliente.Elimina"_s, [this, ok, errore, a_bookingId, a_selectedRow] {
            FComandoInCorso = false;
            if (!ok) {
                RTPC_Grid_D::Mostra(RTPC_Grid_D::Errore(errore));
                return;
            }
            FLastBookingId.clear();
            // The details are cleared at once, without waiting for the list to be free, because
            // the booking is already gone from the repository.
            if (OnPulisciPrenotazione) OnPulisciPrenotazione(1);
            std::shared_ptr<TElencoDi_Prenotazione_Condiviso> list = FList;
            if (!list) return;
            list->QuandoLibero([this, alive = std::weak_ptr<int>(FAlive), list, a_bookingId, a_selectedRow] {
                if (alive.expired() || list != FList || !list->Elenco()) return;
                // Its pointer leaves every array before the booking is freed.
                FArrayController->ClearArray();
                SvuotaItems();
                (void)list->Elenco()->Delete(a_bookingId);
                list->Elenco()->SegnaModificata();
                // Must come before the append below: the build it starts is the one whose
                // BuildTerminata empties the queue. With no build running, the entry would lie
                // there until some later one.
                Internal_UpdateFromFilters(QString());
                // Once that reload's rows are on show.
                FInAttesa.append([this, a_selectedRow] {
                    // The row number dates from before the deletion, so it may now lie past the
                    // last row.
                    if (OnDopoEliminazione) OnDopoEliminazione(a_selectedRow);
                });
            });
        });
    });
}
