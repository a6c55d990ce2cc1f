#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/TestiGiornoNDiM_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <memory>
#include <iterator>
#include <utility>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Visibili_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerCliente_Unit_detail {
std::atomic<int32_t> g_viewModelId{0};

// The date part as DateOf gives it, without a call: a line asks for a dozen.
int64_t Day(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
int32_t DaysBetween(TDateTime a_a, TDateTime a_b) { return int32_t(std::llabs(Day(a_a) - Day(a_b))); }
QString ShortDate(TDateTime a_value) { return FormatDateTime(u"ddddd"_s, a_value); }
int Sign(int64_t a_value) { return a_value < 0 ? -1 : (a_value > 0 ? 1 : 0); }
// Whole units of the difference, truncated toward zero: less than one unit apart is equal.
int CompareMoney(Currency a, Currency b) { return Sign((a.Raw() - b.Raw()) / Currency::kScale); }

// A season's lines are made in parts of a few thousand bookings, side by side, and the collation
// keys of its distinct names in parts of some hundreds.
constexpr size_t kPrenotazioniPerParte = 2000;
// Up to eight parts: a line waits mostly on its booking's memory and on the allocator, and eight parts
// made a season's 20,000 lines about a fifth sooner than four.
constexpr size_t kPartiDiPrenotazioni = 8;
constexpr size_t kTestiPerParte = 500;

// The bookings already listed, each once: a table of plain slots, where a hash set of 20,000
// pointers cost more than a tenth of the list.
class TInsiemeDiPuntatori {
public:
    explicit TInsiemeDiPuntatori(size_t a_quanti) {
        if (a_quanti == 0) return;
        FBit = 4;
        while ((size_t(1) << FBit) < a_quanti * 2) ++FBit;
        FSlot.assign(size_t(1) << FBit, nullptr);
    }
    // False when it was there already.
    bool Inserisci(const void* a_p) {
        const size_t maschera = FSlot.size() - 1;
        size_t i = size_t((uint64_t(reinterpret_cast<uintptr_t>(a_p)) * 0x9E3779B97F4A7C15ull) >> (64 - FBit));
        for (;; i = (i + 1) & maschera) {
            if (FSlot[i] == a_p) return false;
            if (!FSlot[i]) {
                FSlot[i] = a_p;
                return true;
            }
        }
    }

private:
    int FBit = 0;
    std::vector<const void*> FSlot;
};
}  // namespace RiepilogoTotaliPerCliente_Unit_detail

namespace RTPC_detail = RiepilogoTotaliPerCliente_Unit_detail;

// ---- filter

void TRiepilogoTotaliPerCliente_Filter::Clear() {
    SetText(QString());
    TemporalState_InProgress_Visible = true;
    TemporalState_Future_Visible = true;
    TemporalState_Over_Visible = true;
    TemporalState_Canceled_Visible = true;
    NumeroDiGGResidui = 0;
    ImportoDaPagare = Currency();
    PagamentoChiuso = TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_NessunFiltro;
    SetObservedDate(0);
    FObservedDateStart = 0;
    FObservedDateEnd = 0;
    FObservedDayForSlots = 0;
}

void TRiepilogoTotaliPerCliente_Filter::SetText(const QString& a_value) {
    FText = a_value;
    FText_toLower = a_value.toLower();
    FText_exists = !a_value.isEmpty();
}

void TRiepilogoTotaliPerCliente_Filter::SetObservedDate(TDateTime a_value) {
    FObservedDate = a_value;
    FObservedDate_trunc = DateTimeCore::DateOf(a_value);
    FObservedDate_exists = FObservedDate_trunc > 0;
}

bool TRiepilogoTotaliPerCliente_Filter::LasciaPassareOgniPrenotazione() const {
    return !FText_exists && TemporalState_InProgress_Visible && TemporalState_Future_Visible &&
           TemporalState_Over_Visible && TemporalState_Canceled_Visible && NumeroDiGGResidui < 1 &&
           ImportoDaPagare <= Currency() &&
           PagamentoChiuso == TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_NessunFiltro && !FObservedDate_exists;
}

bool TRiepilogoTotaliPerCliente_Filter::IsPOVisible(const TPrenotazione* a_po) const {
    return IsPOVisible(a_po, TClock::Now());
}

bool TRiepilogoTotaliPerCliente_Filter::IsPOVisible(const TPrenotazione* a_po, TDateTime a_now) const {
    if (!a_po) return false;
    if (FText_exists) {
        const TCliente_NellaPrenotazione* c = a_po->ClienteNellaPO();
        if (!a_po->Codice.toLower().contains(FText_toLower) && !a_po->OspiteNome.toLower().contains(FText_toLower) &&
            !(c && c->Targhe.toLower().contains(FText_toLower)))
            return false;
    }
    using T = TPrenotazioneStatoTemporale_Enum;
    const bool noRemaining = NumeroDiGGResidui < 1;
    bool spotExists = false;
    switch (a_po->DeterminaStatoTemporale2(a_now, QString(), spotExists)) {
        case T::pstFuturo:
            if (!(TemporalState_Future_Visible && noRemaining)) return false;
            break;
        case T::pstInCorso:
        case T::pstInCorso_SenzaCheckIn:
            if (!TemporalState_InProgress_Visible) return false;
            break;
        case T::pstScaduto_SenzaCheckIn:
            if (!noRemaining) return false;
            break;
        case T::pstTerminato:
        case T::pstTerminato_SenzaCheckOut:
            if (!(TemporalState_Over_Visible && noRemaining)) return false;
            break;
        case T::pstAnnullato:
            if (!(TemporalState_Canceled_Visible && noRemaining)) return false;
            break;
    }
    if (!noRemaining && RTPC_detail::DaysBetween(DateTimeCore::DateOf(a_now), a_po->GetDataFinale_InFunzioneDiStato()) < NumeroDiGGResidui)
        return false;
    if (ImportoDaPagare > Currency() && (a_po->Pagato || a_po->TotaleResiduo < ImportoDaPagare)) return false;
    if (PagamentoChiuso == TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoChiuso && !a_po->Pagato)
        return false;
    if (PagamentoChiuso == TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoAperto && a_po->Pagato)
        return false;
    if (FObservedDate_exists) {
        bool m = false, p = false;
        if (!a_po->DeterminaStatoSingoloGiorno(FObservedDate_trunc, true, m, p)) return false;
    }
    return true;
}

// ---- item

TRiepilogoTotaliPerCliente_Item::TRiepilogoTotaliPerCliente_Item(TRiepilogoTotaliPerCliente_ItemKind AKind)
    : FViewModelId(RTPC_detail::g_viewModelId.fetch_add(1) + 1),
      FKind(AKind),
      FIsBooking(AKind == TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking),
      FIsGroupHeader(AKind == TRiepilogoTotaliPerCliente_ItemKind::rtpcik_GroupHeader) {}

TRiepilogoTotaliPerCliente_Item::TRiepilogoTotaliPerCliente_Item(TRiepilogoTotaliPerCliente_ItemKind AKind, TSenzaId)
    : FViewModelId(0),
      FKind(AKind),
      FIsBooking(AKind == TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking),
      FIsGroupHeader(AKind == TRiepilogoTotaliPerCliente_ItemKind::rtpcik_GroupHeader) {}

TRiepilogoTotaliPerCliente_Item::~TRiepilogoTotaliPerCliente_Item() = default;

QString TRiepilogoTotaliPerCliente_Item::GGToText(int32_t a_days) {
    if (a_days <= 0) return {};
    if (a_days == 1) return TTraduci::Id(1650);
    // The text is fixed for the run and a season's list asks for the same few hundred numbers:
    // formatting once per number, not once per line.
    constexpr int32_t kCached = 1024;
    if (a_days >= kCached) return Format(TTraduci::Id(1651), {a_days});
    thread_local std::vector<QString> cache;
    if (cache.size() <= size_t(a_days)) cache.resize(size_t(a_days) + 1);
    QString& text = cache[size_t(a_days)];
    if (text.isNull()) text = Format(TTraduci::Id(1651), {a_days});
    return text;
}

void TRiepilogoTotaliPerCliente_Item::PrepareBooking(const TPrenotazione* a_po, TDateTime AObservedDateStart,
                                                     TDateTime AObservedDateEnd) {
    PrepareBooking(a_po, AObservedDateStart, AObservedDateEnd, TClock::Now());
}

void TRiepilogoTotaliPerCliente_Item::PrepareBooking(const TPrenotazione* a_po, TDateTime AObservedDateStart,
                                                     TDateTime AObservedDateEnd, TDateTime a_today) {
    if (!a_po) return;
    using T = TPrenotazioneStatoTemporale_Enum;
    const TDateTime start = DateTimeCore::DateOf(AObservedDateStart);
    const TDateTime end = DateTimeCore::DateOf(AObservedDateEnd);
    const bool singleDay = end == 0 || end == start;
    const TDateTime today = DateTimeCore::DateOf(a_today);
    const TDateTime first = std::trunc(a_po->GetFirstBusyDay());  // DateOf
    const TDateTime last = std::trunc(a_po->GetLastBusyDay());
    PO_GG = RTPC_detail::DaysBetween(first, last) + 1;
    PO_DateStart = first;
    PO_DateEnd = last;

    PO_Id = a_po->Id;
    BookingCode = a_po->Codice;
    BookingState = a_po->Stato();
    bool spotExists = false;
    PO_TemporalState = a_po->DeterminaStatoTemporale_HaveDate(today, first, last, QString(), spotExists);
    TemporalState_DisplayText = TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(PO_TemporalState);
    if (PO_TemporalState == T::pstTerminato_SenzaCheckOut && singleDay && start == last)
        TemporalState_DisplayText = u"Partenza"_s;

    PO_GG_asText = GGToText(PO_GG);
    switch (PO_TemporalState) {
        case T::pstFuturo:
            PO_GG_Remaining = PO_GG;
            PO_GG_Remaining_asText = GGToText(PO_GG_Remaining);
            break;
        case T::pstInCorso:
        case T::pstInCorso_SenzaCheckIn:
            PO_GG_Remaining = RTPC_detail::DaysBetween(today, last);
            PO_GG_Remaining_asText = GGToText(PO_GG_Remaining);
            break;
        case T::pstScaduto_SenzaCheckIn:
            PO_GG_Remaining = -1;
            PO_GG_Remaining_asText = u"Scaduto"_s;
            break;
        case T::pstTerminato:
        case T::pstTerminato_SenzaCheckOut:
            PO_GG_Remaining = -1;
            PO_GG_Remaining_asText = u"Terminato"_s;
            break;
        case T::pstAnnullato:
            PO_GG_Remaining = -1;
            PO_GG_Remaining_asText = u"Annullato"_s;
            break;
    }

    FObservedDay_DayKind = TBooking_Slot_DayKind::bsdk_NotSpecified;
    FObservedDay_Slots_ContainsFirstDay = false;
    Day_index_of_total.clear();
    Day_index_of_total_Short.clear();
    Day_Kind_DisplayText.clear();
    if (singleDay) {
        if (first <= start && start <= last) {
            const int32_t n = RTPC_detail::DaysBetween(first, start) + 1;
            const TTestiGiornoNDiM& testi = TestiGiornoNDiM(n, PO_GG);
            Day_index_of_total_Short = testi.Breve;
            Day_index_of_total = testi.Intero;
            if (start == first) FObservedDay_DayKind = last == first ? TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay
                                                                     : TBooking_Slot_DayKind::bsdk_FirstDay;
            else if (start == last) FObservedDay_DayKind = TBooking_Slot_DayKind::bsdk_LastDay;
            else FObservedDay_DayKind = TBooking_Slot_DayKind::bsdk_Presence;
        }
        const bool arrival = start == first && first != last;
        const bool both = start == first && start == last;
        const bool departure = start != first && start == last;
        // Formatted only where a text shows them: formatting a date costs more than the rest of the line.
        const auto firstText = [first] { return RTPC_detail::ShortDate(first); };
        const auto lastText = [last] { return RTPC_detail::ShortDate(last); };
        switch (a_po->Stato()) {
            case TPOTipo_Enum::POTipo_Prenotazione:
                Day_Kind_DisplayText = arrival ? u"Arrivo"_s
                                       : both  ? u"Arrivo e Partenza"_s
                                       : departure ? u"Partenza prevista"_s
                                                   : u"Presenza prevista"_s;
                break;
            case TPOTipo_Enum::POTipo_Occupazione:
                Day_Kind_DisplayText = arrival ? (start == today ? Format(u"Arrivato oggi %s"_s, {firstText()})
                                                                 : Format(u"Arrivato il %s"_s, {firstText()}))
                                       : both      ? u"Arrivo e Partenza"_s
                                       : departure ? u"Partenza"_s
                                                   : u"Presenza"_s;
                break;
            case TPOTipo_Enum::POTipo_Prenotazione_InAttesa:
                Day_Kind_DisplayText = arrival ? Format(u"[DACONF] Previsto il %s"_s, {firstText()})
                                       : both  ? u"[DACONF] Arrivo previsto e partenza"_s
                                       : departure ? Format(u"[DACONF] Partenza prevista il %s"_s, {lastText()})
                                                   : u"[DACONF] Presenza prevista"_s;
                break;
            case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
            case TPOTipo_Enum::POTipo_Occupazione_Terminata:
                break;
            default:
                throw Exception(u"Error Message"_s);
        }
    }

    FDates_Slots_Resources.reset();
    FDates_Slots_Resources_Available = false;
    if (singleDay) {
        FDates_Slots_Resources = TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
            a_po, first, last, start, end, true, QString(), QString(), a_today);
        FDates_Slots_Resources_Available = FDates_Slots_Resources != nullptr;
        if (FDates_Slots_Resources)
            FObservedDay_Slots_ContainsFirstDay = FDates_Slots_Resources->ObservedDay_Slots_ContainsFirstDay();
    }

    FMinValidPriceListRow = 0;
    FMinValidPriceListRow_SpotCode.clear();
    const QList<TPosizioneSullaSpiaggia*> slots = TPrenotazione_PostiDelPeriodo(*a_po, QString(), start, end, true, a_today);
    PostiNum = int32_t(slots.size());
    for (const TPosizioneSullaSpiaggia* slot : slots) {
        const int32_t r = PosizioneSullaSpiaggia_GetFila(slot);
        if (r > 0 && (FMinValidPriceListRow == 0 || FMinValidPriceListRow > r)) {
            FMinValidPriceListRow = r;
            FMinValidPriceListRow_SpotCode = SpotId_ToNumberText(slot->CellaId);
        }
    }

    Customer_Id = a_po->OspiteId();
    Customer_Name = a_po->OspiteNome.isEmpty() ? TTraduci::Id(1649) : a_po->OspiteNome;
    Customer_Tel = a_po->OspiteTelefono();
    Customer_Email = a_po->OspiteEmail();
    Customer_Guests = a_po->NumeroDiOspitiToString();
    RichiesteNecessita.clear();
    // Read without making the booking's customer record: a summary of the season would give every
    // booking one it does not have.
    if (const TCliente_NellaPrenotazione* c = a_po->ClienteNellaPO_SeCreato(); c && !c->Richieste.isEmpty())
        RichiesteNecessita = u"Richieste: "_s + c->Richieste;

    Chiuso = a_po->Pagato;
    TotaleAcquistato = a_po->TotaleDaPagare;
    TotalePagato = a_po->TotalePagato;
    TotaleResiduo = a_po->TotaleResiduo;
}

// ---- list

TRiepilogoTotaliPerCliente_List::TRiepilogoTotaliPerCliente_List() = default;
TRiepilogoTotaliPerCliente_List::~TRiepilogoTotaliPerCliente_List() = default;

void TRiepilogoTotaliPerCliente_List::Clear() { FList.clear(); }

void TRiepilogoTotaliPerCliente_List::CreaRiepilogoPrenotazione(const QList<TPrenotazione*>& a_po_list,
                                                                const QHash<QString, int32_t>* AVisibleBookingsID,
                                                                const TRiepilogoTotaliPerCliente_Filter* a_filter,
                                                                QList<TPrenotazione*>* a_po_list_out) {
    Clear();
    if (!a_filter) throw Exception(u"CreaRiepilogoPrenotazione Filter == null"_s);
    TDateTime start = DateTimeCore::DateOf(a_filter->ObservedDateStart());
    TDateTime end = DateTimeCore::DateOf(a_filter->ObservedDateEnd());
    if (start == 0) start = DateTimeCore::DateOf(a_filter->ObservedDate());
    if (start == 0) start = TClock::Today();
    if (end == 0) end = start;
    if (a_filter->ObservedDayForSlots() > 0) start = end = DateTimeCore::DateOf(a_filter->ObservedDayForSlots());
    FObservedDateStart = start;
    FObservedDateEnd = end;
    FMax_gg = 0;
    FMax_daPagare = Currency();
    if (a_po_list_out) a_po_list_out->clear();
    // One reading of the clock for the whole list: each reading looks up the time zone again.
    const TDateTime now = TClock::Now();
    const TRiepilogoPagamenti_Visibili visibili(AVisibleBookingsID);
    // The ids rise in the list's order: each booking's line takes the one of its place in the list.
    const int32_t primoId = RTPC_detail::g_viewModelId.fetch_add(int32_t(a_po_list.size())) + 1;
    // A part of the list: its lines in order, each beside its booking, and the error that stopped it.
    struct TParte {
        std::vector<std::unique_ptr<TRiepilogoTotaliPerCliente_Item>> Righe;
        std::vector<TPrenotazione*> Prenotazioni;
        std::exception_ptr Errore;
    };
    // Every part reads the project's lists (spots, packages) the caller reads: the snapshot it
    // holds or the one published now, held by each part. On the main thread that is so only while
    // no change is waiting to be published; else the lines are made here alone.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    size_t parti =
        TInParti_Quante(size_t(a_po_list.size()), RTPC_detail::kPrenotazioniPerParte, RTPC_detail::kPartiDiPrenotazioni);
    if (parti > 1 && IsMainThreadOrNoApplication() && !ElenchiDelGiorno_LePartiLeggonoComeIlChiamante()) parti = 1;
    std::vector<TParte> parte(parti);
    // Each line reads only its own booking (what a booking makes on first use is safe to ask for
    // from several threads) and the caller's filter, clock and visible ids, which nothing changes
    // meanwhile; what each thread keeps of its own (the day texts) is per thread.
    TInParti_Esegui(parti, [&](size_t a_k) {
        TParte& p = parte[a_k];
        const qsizetype da = a_po_list.size() * qsizetype(a_k) / qsizetype(parti);
        const qsizetype a = a_po_list.size() * qsizetype(a_k + 1) / qsizetype(parti);
        // The project's lists read by the lines stay the caller's for the whole part.
        const TCalvexa_TieniDati tieni(dati);
        try {
            p.Righe.reserve(size_t(a - da));
            for (qsizetype n = da; n < a; ++n) {
                TPrenotazione* po = a_po_list[n];
                if (!po) continue;
                if (!visibili.Contiene(po->Id)) continue;
                if (!a_filter->IsPOVisible(po, now)) continue;
                auto item = std::unique_ptr<TRiepilogoTotaliPerCliente_Item>(new TRiepilogoTotaliPerCliente_Item(
                    TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking, TRiepilogoTotaliPerCliente_Item::TSenzaId{}));
                item->FViewModelId = primoId + int32_t(n);
                item->PrepareBooking(po, start, end, now);
                p.Righe.push_back(std::move(item));
                p.Prenotazioni.push_back(po);
            }
        } catch (...) {
            p.Errore = std::current_exception();
        }
    });
    // The lines in the list's order, up to the first error, which goes on.
    size_t righe = 0;
    for (const TParte& p : parte) righe += p.Righe.size();
    FList.reserve(righe);
    RTPC_detail::TInsiemeDiPuntatori passate(a_po_list_out ? righe : 0);
    std::exception_ptr errore;
    for (TParte& p : parte) {
        for (size_t n = 0; n < p.Righe.size(); ++n) {
            FList.push_back(std::move(p.Righe[n]));
            if (a_po_list_out && passate.Inserisci(p.Prenotazioni[n])) a_po_list_out->append(p.Prenotazioni[n]);
        }
        if (p.Errore) {
            errore = p.Errore;
            break;
        }
    }
    if (errore) std::rethrow_exception(errore);
    for (const auto& item : FList) {
        if (item->PO_GG_Remaining > FMax_gg) FMax_gg = item->PO_GG_Remaining;
        if (!item->Chiuso && item->TotaleResiduo > FMax_daPagare) FMax_daPagare = item->TotaleResiduo;
    }
}

TRiepilogoTotaliPerCliente_Item* TRiepilogoTotaliPerCliente_List::Find_ByBookingId(const QString& ABookingId) const {
    for (const auto& item : FList)
        if (item->PO_Id == ABookingId) return item.get();
    return nullptr;
}

TRiepilogoTotaliPerCliente_Item* TRiepilogoTotaliPerCliente_List::Find_ByViewModelId(int32_t a_viewModelId) const {
    for (const auto& item : FList)
        if (item->ViewModelId() == a_viewModelId) return item.get();
    return nullptr;
}

QList<TRiepilogoTotaliPerCliente_Item*> TRiepilogoTotaliPerCliente_List::ToSortedArray(
    TRiepilogoTotaliPerCliente_SortBy_Enum a_orderBy, bool a_directionAZ) const {
    QList<TRiepilogoTotaliPerCliente_Item*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& item : FList) out.append(item.get());
    const auto key = static_cast<int32_t>(a_orderBy);
    if (key < 1 || key > 13) return out;

    using I = TRiepilogoTotaliPerCliente_Item;
    using SB = TRiepilogoTotaliPerCliente_SortBy_Enum;
    // Each text's place in the collation order, found once per distinct text: the sort then compares
    // numbers, where a collator comparison per pair costs more than all the rest of the sort.
    enum TextField { tfName, tfCode, tfSpot, tfKind, tfCount };
    const auto fieldText = [](const I* a_item, int a_field) -> QString {
        switch (a_field) {
            case tfName: return a_item->Customer_Name;
            case tfCode: return a_item->BookingCode;
            case tfSpot: return a_item->MinValidPriceListRow_SpotCode();
            default: return a_item->Day_Kind_DisplayText;
        }
    };
    bool used[tfCount] = {};
    switch (a_orderBy) {
        case SB::rtpc_sb_DayKind: used[tfKind] = true; break;
        case SB::rtpc_sb_CodicePosto: used[tfSpot] = used[tfName] = true; break;
        case SB::rtpc_sb_OspiteNome:
        case SB::rtpc_sb_BookingCode: used[tfName] = used[tfCode] = true; break;
        case SB::rtpc_sb_NonOrdinare: break;
        default: used[tfName] = true; break;
    }
    struct TRow {
        I* Item;
        std::array<int32_t, tfCount> Rank;
        int64_t Primo;  // the first key as a number, where it is one: equal exactly when that key ties
        int64_t Secondo;  // the same for the second key
    };
    std::vector<TRow> rows;
    rows.reserve(size_t(out.size()));
    for (I* item : out) rows.push_back({item, {}, 0, 0});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    for (int field = 0; field < tfCount; ++field) {
        if (!used[field]) continue;
        // Each line notes its text's index among the distinct texts: one look-up per line.
        QHash<QString, int32_t> distinct;
        distinct.reserve(qsizetype(rows.size()));
        std::vector<QString> texts;
        for (TRow& row : rows) {
            QString text = fieldText(row.Item, field);
            auto it = distinct.find(text);
            if (it == distinct.end()) {
                it = distinct.insert(text, int32_t(texts.size()));
                texts.push_back(std::move(text));
            }
            row.Rank[size_t(field)] = it.value();
        }
        // The keys of a season's few thousand names are made in parts side by side, a collator each
        // (a collator is not to be shared between threads); a key does not depend on who made it.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(texts.size());
        const size_t parti = TInParti_Quante(texts.size(), RTPC_detail::kTestiPerParte);
        if (parti <= 1) {
            for (const QString& text : texts) keys.push_back(collator.sortKey(text));
        } else {
            std::vector<std::vector<QCollatorSortKey>> inParte(parti);
            TInParti_Esegui(parti, [&](size_t a_k) {
                QCollator proprio;
                proprio.setCaseSensitivity(Qt::CaseSensitive);
                const size_t da = texts.size() * a_k / parti, a = texts.size() * (a_k + 1) / parti;
                inParte[a_k].reserve(a - da);
                for (size_t n = da; n < a; ++n) inParte[a_k].push_back(proprio.sortKey(texts[n]));
            });
            for (auto& k : inParte) keys.insert(keys.end(), std::make_move_iterator(k.begin()), std::make_move_iterator(k.end()));
        }
        // The texts' indexes sorted, not the keys: moving a key costs more than comparing two.
        std::vector<int32_t> order(texts.size());
        for (size_t n = 0; n < order.size(); ++n) order[n] = int32_t(n);
        std::sort(order.begin(), order.end(),
                  [&keys](int32_t a, int32_t b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        std::vector<int32_t> rankOf(texts.size());
        int32_t rank = 0;
        for (size_t n = 0; n < order.size(); ++n) {
            if (n > 0 && keys[size_t(order[n - 1])].compare(keys[size_t(order[n])]) != 0) ++rank;
            rankOf[size_t(order[n])] = rank;
        }
        for (TRow& row : rows) row.Rank[size_t(field)] = rankOf[size_t(row.Rank[size_t(field)])];
    }
    // The first key read once per line rather than from both lines at every step of the sort (a
    // line's fields are far apart in memory). Money keys are compared in whole units of their
    // difference, which is no order of single values: they stay in the chain below.
    // The second key too where it is a number or a text's rank, so that most steps of the sort
    // compare two lines without reading them.
    bool conPrimo = true, conSecondo = true;
    for (TRow& row : rows) {
        const I* it = row.Item;
        switch (a_orderBy) {
            case SB::rtpc_sb_TemporalState: row.Primo = int64_t(it->PO_TemporalState); row.Secondo = row.Rank[tfName]; break;
            case SB::rtpc_sb_DateStart: row.Primo = RTPC_detail::Day(it->PO_DateStart); row.Secondo = row.Rank[tfName]; break;
            case SB::rtpc_sb_DateEnd: row.Primo = RTPC_detail::Day(it->PO_DateEnd); row.Secondo = row.Rank[tfName]; break;
            case SB::rtpc_sb_GG: row.Primo = it->PO_GG; row.Secondo = it->PO_GG_Remaining; break;
            case SB::rtpc_sb_GGResidui: row.Primo = it->PO_GG_Remaining; row.Secondo = row.Rank[tfName]; break;
            case SB::rtpc_sb_DayKind: row.Primo = row.Rank[tfKind]; conSecondo = false; break;
            case SB::rtpc_sb_CodicePosto: row.Primo = row.Rank[tfSpot]; row.Secondo = row.Rank[tfName]; break;
            case SB::rtpc_sb_OspiteNome: row.Primo = row.Rank[tfName]; row.Secondo = row.Rank[tfCode]; break;
            case SB::rtpc_sb_Chiuso: row.Primo = it->Chiuso ? 0 : 1; conSecondo = false; break;
            case SB::rtpc_sb_BookingCode: row.Primo = row.Rank[tfCode]; row.Secondo = row.Rank[tfName]; break;
            default: conPrimo = conSecondo = false; break;
        }
    }
    const auto num = [](int64_t a, int64_t b) { return RTPC_detail::Sign(a - b); };
    const auto day = [](TDateTime a, TDateTime b) { return RTPC_detail::Sign(RTPC_detail::Day(a) - RTPC_detail::Day(b)); };
    const auto money = RTPC_detail::CompareMoney;
    const auto compare = [&](const TRow& ra, const TRow& rb) -> int {
        if (conPrimo && ra.Primo != rb.Primo) {
            const int c = ra.Primo < rb.Primo ? -1 : 1;
            return a_directionAZ ? c : -c;
        }
        if (conSecondo && ra.Secondo != rb.Secondo) {
            const int c = ra.Secondo < rb.Secondo ? -1 : 1;
            return a_directionAZ ? c : -c;
        }
        const I* a = ra.Item;
        const I* b = rb.Item;
        const auto textRank = [&ra, &rb](int a_field) {
            return RTPC_detail::Sign(int64_t(ra.Rank[size_t(a_field)]) - int64_t(rb.Rank[size_t(a_field)]));
        };
        int c = 0;
        // The next key is compared only on a tie.
        const auto then = [&c](auto&& a_next) {
            if (c == 0) c = a_next();
        };
        switch (a_orderBy) {
            case SB::rtpc_sb_TemporalState:
                c = num(int64_t(a->PO_TemporalState), int64_t(b->PO_TemporalState));
                then([&] { return textRank(tfName); });
                then([&] { return money(a->TotaleAcquistato, b->TotaleAcquistato); });
                break;
            case SB::rtpc_sb_DateStart:
                c = day(a->PO_DateStart, b->PO_DateStart);
                then([&] { return textRank(tfName); });
                then([&] { return money(a->TotaleAcquistato, b->TotaleAcquistato); });
                break;
            case SB::rtpc_sb_DateEnd:
                c = day(a->PO_DateEnd, b->PO_DateEnd);
                then([&] { return textRank(tfName); });
                then([&] { return money(a->TotaleAcquistato, b->TotaleAcquistato); });
                break;
            case SB::rtpc_sb_GG:
                c = num(a->PO_GG, b->PO_GG);
                then([&] { return num(a->PO_GG_Remaining, b->PO_GG_Remaining); });
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_GGResidui:
                c = num(a->PO_GG_Remaining, b->PO_GG_Remaining);
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_DayKind:
                c = textRank(tfKind);
                break;
            case SB::rtpc_sb_CodicePosto:
                c = textRank(tfSpot);
                then([&] { return textRank(tfName); });
                then([&] { return money(a->TotaleAcquistato, b->TotaleAcquistato); });
                break;
            case SB::rtpc_sb_OspiteNome:
                c = textRank(tfName);
                then([&] { return textRank(tfCode); });
                break;
            case SB::rtpc_sb_Chiuso:
                c = a->Chiuso == b->Chiuso ? 0 : (a->Chiuso ? -1 : 1);
                then([&] { return money(a->TotaleAcquistato, b->TotaleAcquistato); });
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_TotaleAcquisti:
                c = money(a->TotaleAcquistato, b->TotaleAcquistato);
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_TotalePagamenti:
                c = money(a->TotalePagato, b->TotalePagato);
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_TotaleResiduo:
                c = money(a->TotaleResiduo, b->TotaleResiduo);
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_BookingCode:
                c = textRank(tfCode);
                then([&] { return textRank(tfName); });
                break;
            case SB::rtpc_sb_NonOrdinare:
                break;
        }
        return a_directionAZ ? c : -c;
    };
    // Stable, so that lines equal on the whole chain keep the order they were built in.
    std::stable_sort(rows.begin(), rows.end(), [&](const TRow& a, const TRow& b) { return compare(a, b) < 0; });
    for (size_t n = 0; n < rows.size(); ++n) out[qsizetype(n)] = rows[n].Item;
    return out;
}
