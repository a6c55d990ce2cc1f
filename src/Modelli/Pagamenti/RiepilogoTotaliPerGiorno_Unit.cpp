/*
 * Groups the starts, ends and payments of bookings into one item per calendar day. The bookings
 * are first turned into notes (TRiepilogoTotaliPerPeriodo_Note, alone or inside a
 * TRiepilogoTotaliPerPeriodo_Lettura), and Somma then works from those notes. Somma appends to
 * FList without emptying it, so the builders call Clear before it. FList owns the items: the
 * pointers given out by Find_ByViewModelId and ToSortedArray are dead after the next Clear or
 * rebuild.
 */
#include "Modelli/Pagamenti/RiepilogoTotaliPerGiorno_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>
#include <atomic>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Visibili_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerGiorno_Unit_detail {
// Shared by the items of every list in the process, and atomic so that items made at the same time
// on two threads get different ids. The months have a counter of their own, so a day and a month
// can carry the same id.
std::atomic<int32_t> g_viewModelId{0};
// The date part as DateOf gives it, without a call per payment.
int64_t Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
}  // namespace RiepilogoTotaliPerGiorno_Unit_detail

TRiepilogoTotaliPerGiorno_Item::TRiepilogoTotaliPerGiorno_Item(TDateTime a_date)
    : TRiepilogoTotaliPerGiorno_Item(a_date, TClock::Now()) {}

// fetch_add returns the value before the addition, so the + 1 makes the first id 1. DateOf drops
// the time of day, which the comparisons with whole days below and the sort by FDate in Somma rely
// on.
TRiepilogoTotaliPerGiorno_Item::TRiepilogoTotaliPerGiorno_Item(TDateTime a_date, TDateTime a_now)
    : FViewModelId(RiepilogoTotaliPerGiorno_Unit_detail::g_viewModelId.fetch_add(1) + 1), FDate(DateTimeCore::DateOf(a_date)) {
    const TDateTime now = a_now;
    const QString date = DateToStr(FDate);
    // With now at 45483.75 (10/07/2024, 18:00) tomorrow is 45484, today 45483 and yesterday 45482,
    // so a day made from 45484.2 reads "Domani ".
    if (FDate == DateTimeCore::DateOf(now + 1)) FDateAsText = u"Domani "_s + date;
    else if (FDate == DateTimeCore::DateOf(now)) FDateAsText = u"Oggi "_s + date;
    else if (FDate == DateTimeCore::DateOf(now - 1)) FDateAsText = u"Ieri "_s + date;
    else FDateAsText = date;
}

// Adds the booking's share to this one day. IsContata is not asked here, so a cancelled booking
// that is passed in is counted: the choice is the caller's. Somma fills the same counters from
// notes, so a rule changed here has to change there too.
void TRiepilogoTotaliPerGiorno_Item::AddPO(const TPrenotazione* a_po) {
    using RiepilogoTotaliPerGiorno_Unit_detail::Giorno;
    if (!a_po) return;
    const int64_t day = Giorno(FDate);
    const bool daily = IsGiornaliero(a_po);
    if (Giorno(a_po->GetDataIniziale_InFunzioneDiStato()) == day) ++NumeroDiPO_IniziateNelMese;
    const TDateTime end = a_po->GetDataFinale_InFunzioneDiStato();
    // An end of 0 means no end day; without the test it would count on day 0, 1899-12-30.
    if (end != 0 && Giorno(end) == day) ++NumeroDiPO_TerminateNelMese;
    const TPrenotazione_Pagamento_Elenco* payments = a_po->PagamentiList_SeEsiste();
    if (!payments || !payments->LIST()) return;
    for (const auto& p : *payments->LIST())
        if (p && Giorno(p->DataOraOperazione) == day) AddPagamento(p->Importo, daily);
}

TRiepilogoTotaliPerGiorno_List::TRiepilogoTotaliPerGiorno_List() = default;
TRiepilogoTotaliPerGiorno_List::~TRiepilogoTotaliPerGiorno_List() = default;

void TRiepilogoTotaliPerGiorno_List::Clear() { FList.clear(); }

void TRiepilogoTotaliPerGiorno_List::CreaRiepilogoPrenotazione(const TRiepilogoTotaliPerGiorno_Parametri& a_par,
                                                               const QList<TPrenotazione*>& a_list) {
    // Cleared before the test, so that an empty list of bookings gives an empty summary and not
    // the previous one.
    Clear();
    if (a_list.isEmpty()) return;
    Somma(a_par, TRiepilogoTotaliPerPeriodo_Note::Da(a_list));
}

void TRiepilogoTotaliPerGiorno_List::Somma(const TRiepilogoTotaliPerGiorno_Parametri& a_par,
                                           const TRiepilogoTotaliPerPeriodo_Note& a_note) {
    using RiepilogoTotaliPerGiorno_Unit_detail::Giorno;
    const int64_t from = Giorno(a_par.DataIniziale), to = Giorno(a_par.DateMax);
    // A booking adds to a day only through its first day, its last day and its payments' days:
    // those days are visited, not every day of the range against every booking.
    // The days found by their number: a table over the range where it is of a season's size (a
    // look-up per payment in a tree cost most of the summary), a tree for a range of decades.
    constexpr int64_t kGiorniInTabella = 20 * 366;
    // A range from 45292 to 45322 gets 31 places, and day 45300 sits at index 8. A reversed range
    // gets no table, and item then turns down every day.
    const bool inTabella = to >= from && to - from < kGiorniInTabella;
    std::vector<TRiepilogoTotaliPerGiorno_Item*> tabella(inTabella ? size_t(to - from + 1) : 0, nullptr);
    QMap<int64_t, TRiepilogoTotaliPerGiorno_Item*> days;
    // Owns the items while the table or the tree only points at them. The items stay where they
    // are on the heap, so those pointers survive the growth of this vector.
    std::vector<std::unique_ptr<TRiepilogoTotaliPerGiorno_Item>> made;
    // One reading of the clock for every day's text: each reading looks up the time zone again.
    const TDateTime now = TClock::Now();
    // Gives the item of a day, making it at the first touch, or null outside the range. Callers
    // test for null, which is how starts, ends and payments outside the range are left out.
    const auto item = [&](int64_t a_day) -> TRiepilogoTotaliPerGiorno_Item* {
        if (a_day < from || a_day > to) return nullptr;
        TRiepilogoTotaliPerGiorno_Item** posto = nullptr;
        if (inTabella) {
            posto = &tabella[size_t(a_day - from)];
            if (*posto) return *posto;
        } else if (auto it = days.find(a_day); it != days.end()) {
            return it.value();
        }
        made.push_back(std::make_unique<TRiepilogoTotaliPerGiorno_Item>(TDateTime(a_day), now));
        if (posto) *posto = made.back().get();
        else days.insert(a_day, made.back().get());
        return made.back().get();
    };
    for (const TRiepilogoTotaliPerPeriodo_Note::TPrenotazione_Nota& po : a_note.Prenotazioni) {
        if (auto* i = item(Giorno(po.Inizio))) ++i->NumeroDiPO_IniziateNelMese;
        if (po.Fine != 0)
            if (auto* i = item(Giorno(po.Fine))) ++i->NumeroDiPO_TerminateNelMese;
        // The payments of all bookings lie in one array, and this booking's are a run of it
        // starting at PrimoPagamento. With no payments p equals fine at once.
        const auto* p = a_note.Pagamenti.data() + po.PrimoPagamento;
        for (const auto* fine = p + po.NumeroPagamenti; p != fine; ++p)
            if (auto* i = item(Giorno(p->Quando))) i->AddPagamento(p->Importo, po.Giornaliero);
    }
    // The items were made in the order the bookings touched them, while FList is kept by day. A
    // day has one item only, so the sort meets no ties.
    std::vector<std::unique_ptr<TRiepilogoTotaliPerGiorno_Item>> byDay(made.size());
    std::move(made.begin(), made.end(), byDay.begin());
    std::sort(byDay.begin(), byDay.end(), [](const auto& a, const auto& b) { return a->FDate < b->FDate; });
    for (auto& i : byDay)
        if (!i->IsEmpty()) FList.push_back(std::move(i));
}

void TRiepilogoTotaliPerGiorno_List::CreaRiepilogo(const QList<TPrenotazione*>& a_list,
                                                   const QHash<QString, int32_t>* a_visibleBookingsID,
                                                   const TPeriodoPagamenti& a_periodo) {
    CreaRiepilogo(TRiepilogoTotaliPerPeriodo_Lettura::Leggi(a_list, a_visibleBookingsID, a_periodo));
}

void TRiepilogoTotaliPerGiorno_List::CreaRiepilogo(const TRiepilogoTotaliPerPeriodo_Lettura& a_lettura) {
    Clear();
    TRiepilogoTotaliPerGiorno_Parametri par;
    // A bounded period sets the days by itself. Either way the notes hold every counted booking,
    // visible or not: the visible ids have a say only in the range used further down.
    if (a_lettura.Periodo.Delimitato()) {
        par.DataIniziale = a_lettura.Periodo.DataDa;
        par.DateMax = a_lettura.Periodo.DataA;
        // No counted booking leaves every day empty.
        if (!a_lettura.Note.Prenotazioni.empty()) Somma(par, a_lettura.Note);
        return;
    }
    // 0 marks an end of the range that no visible booking has set; the list then stays empty.
    if (a_lettura.GiorniDa == 0 || a_lettura.GiorniA == 0) return;
    par.DataIniziale = a_lettura.GiorniDa;
    par.DateMax = a_lettura.GiorniA;
    Somma(par, a_lettura.Note);
}

// A rebuild makes new items with new ids, so an id kept from before it gives null.
TRiepilogoTotaliPerGiorno_Item* TRiepilogoTotaliPerGiorno_List::Find_ByViewModelId(int32_t a_id) const {
    for (const auto& i : FList)
        if (i->FViewModelId == a_id) return i.get();
    return nullptr;
}

QList<TRiepilogoTotaliPerGiorno_Item*> TRiepilogoTotaliPerGiorno_List::ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum,
                                                                                     bool a_directionAZ, bool a_keepAll) const {
    QList<TRiepilogoTotaliPerGiorno_Item*> out;
    // A day with starts or ends alone is left out unless a_keepAll. A payment of 0 counts in
    // PaymentsCount_Pos, so it keeps its day.
    for (const auto& i : FList)
        if (a_keepAll || i->PaymentsCount_Pos != 0 || i->PaymentsCount_Neg != 0) out.append(i.get());
    std::stable_sort(out.begin(), out.end(), [a_directionAZ](const auto* a, const auto* b) {
        return a_directionAZ ? a->FDate < b->FDate : a->FDate > b->FDate;
    });
    return out;
}
