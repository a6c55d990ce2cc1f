/*
 * Turns bookings into flat notes and sums these by month; the notes and the sums per item also
 * serve the summary by day. TRiepilogoTotaliPerPeriodo_Lettura::Leggi walks the bookings once,
 * noting the counted ones and finding the first and last day of the visible ones. CreaRiepilogo
 * picks the range from that reading, and Somma makes the months of the range, spreads the notes
 * over them and keeps those not empty. Somma reads notes and not bookings, so a change to a
 * booking shows only after a new walk.
 */
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include <QHash>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Visibili_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerMese_Unit_detail {
// Atomic, so that items made on different threads never share an id; the days count with a
// separate counter.
std::atomic<int32_t> g_viewModelId{0};

// The date part as DateOf gives it, without a call per booking and payment.
inline TDateTime DataDi(TDateTime a_value) { return std::trunc(a_value); }

// The first (last) day from the booking's days and its payments' days, as the grids widen their range.
void Allarga(TDateTime a_value, TDateTime& a_first, TDateTime& a_last) {
    // In both ends 0 means not set yet. From 0 and 0, a value of 45483.75 sets both to 45483;
    // 45480.2 then moves only the first, to 45480. A value of 0 never replaces an end that is
    // already set.
    const TDateTime d = DataDi(a_value);
    if ((d != 0 && d < a_first) || a_first == 0) a_first = d;
    if ((d != 0 && d > a_last) || a_last == 0) a_last = d;
}
}  // namespace RiepilogoTotaliPerMese_Unit_detail

// Zero is written as a plain "0", without the money format that the other amounts get.
QString RiepilogoTotaliPerPeriodo_AmountText(Currency a_value) {
    return a_value.IsZero() ? u"0"_s : Format(u"%m"_s, {a_value});
}

bool TRiepilogoTotaliPerPeriodo_Somme::IsEmpty() const {
    // The counts are tested beside the sums because a payment of 0 leaves every sum at zero and
    // yet raises PaymentsCount_Pos: a month or day with such a payment is not empty.
    return NumeroDiPO_IniziateNelMese == 0 && NumeroDiPO_TerminateNelMese == 0 && PaymentsCount_Pos == 0 &&
           PaymentsCount_Neg == 0 && PaymentsSum.IsZero() && PaymentsSum_Pos.IsZero() && PaymentsSum_Neg.IsZero() &&
           PaymentsSum_Giornalieri.IsZero() && PaymentsSum_Contratti.IsZero();
}

namespace RiepilogoTotaliPerMese_Unit_detail {
// Currency's own checked sums, with its own error on overflow, without a call per payment.
inline void Piu(Currency& a_sum, Currency a_value) {
    int64_t r = 0;
    // The builtin reports an overflow instead of wrapping round, and only then is the sum handed
    // to Currency's own operator. a_sum is still untouched at that point, so the operator starts
    // from the right value.
    if (__builtin_add_overflow(a_sum.Raw(), a_value.Raw(), &r)) a_sum += a_value;
    else a_sum = Currency::FromRaw(r);
}
inline void Meno(Currency& a_sum, Currency a_value) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a_sum.Raw(), a_value.Raw(), &r)) a_sum -= a_value;
    else a_sum = Currency::FromRaw(r);
}
}  // namespace RiepilogoTotaliPerMese_Unit_detail

// Every payment of both summaries, by month and by day, comes through here. Receipts of 100 and a
// refund of -30 give PaymentsSum 130, PaymentsSum_Pos 100 and PaymentsSum_Neg -30. PaymentsSum and
// the split between daily and contract payments work on sizes without sign, so PaymentsSum equals
// PaymentsSum_Giornalieri plus PaymentsSum_Contratti.
void TRiepilogoTotaliPerPeriodo_Somme::AddPagamento(Currency a_importo, bool a_giornaliero) {
    using namespace RiepilogoTotaliPerMese_Unit_detail;
    // An amount of 0 falls on the side of the receipts.
    if (a_importo >= Currency()) {
        ++PaymentsCount_Pos;
        Piu(PaymentsSum, a_importo);
        Piu(PaymentsSum_Pos, a_importo);
    } else {
        ++PaymentsCount_Neg;
        // Subtracting a negative amount raises the sum by its size.
        Meno(PaymentsSum, a_importo);
        Piu(PaymentsSum_Neg, a_importo);
    }
    // The size without its sign. The lowest value has no positive counterpart in 64 bits, so it is
    // left to Currency's Abs and not negated here.
    const Currency size = a_importo.Raw() >= 0 || a_importo == Currency::MinValue() ? a_importo.Abs()
                                                                                    : Currency::FromRaw(-a_importo.Raw());
    Piu(a_giornaliero ? PaymentsSum_Giornalieri : PaymentsSum_Contratti, size);
}

// Appends one booking and its payments, or nothing when IsContata refuses it, null included. Leggi
// relies on this: after the call, the last note belongs to the booking exactly when IsContata is
// true for it.
void TRiepilogoTotaliPerPeriodo_Note::Aggiungi(const TPrenotazione* a_po) {
    if (!TRiepilogoTotaliPerPeriodo_Somme::IsContata(a_po)) return;
    TPrenotazione_Nota nota;
    nota.Inizio = a_po->GetDataIniziale_InFunzioneDiStato();
    nota.Fine = a_po->GetDataFinale_InFunzioneDiStato();
    nota.Giornaliero = TRiepilogoTotaliPerPeriodo_Somme::IsGiornaliero(a_po);
    // Taken before the payments are added, so it is the index of the first of them. With 5
    // payments already noted and a list of three entries, one of them null, the note gets first 5
    // and number 2.
    nota.PrimoPagamento = uint32_t(Pagamenti.size());
    if (const TPrenotazione_Pagamento_Elenco* payments = a_po->PagamentiList_SeEsiste(); payments && payments->LIST())
        for (const auto& p : *payments->LIST())
            if (p) Pagamenti.push_back({p->DataOraOperazione, p->Importo});
    // Counted from the growth of the array and not from the list's size, since null entries are
    // skipped.
    nota.NumeroPagamenti = uint32_t(Pagamenti.size()) - nota.PrimoPagamento;
    Prenotazioni.push_back(nota);
}

TRiepilogoTotaliPerPeriodo_Note TRiepilogoTotaliPerPeriodo_Note::Da(const QList<TPrenotazione*>& a_list) {
    TRiepilogoTotaliPerPeriodo_Note out;
    out.Riserva(a_list.size());
    for (const TPrenotazione* po : a_list) out.Aggiungi(po);
    return out;
}

// Reads the booking without a null test, so callers check first. An empty OspiteNome is enough to
// make it daily, whatever the number of days.
bool TRiepilogoTotaliPerPeriodo_Somme::IsGiornaliero(const TPrenotazione* a_po) {
    return a_po->OspiteNome.isEmpty() || a_po->DeterminaNumeroDiGiorniPrenotati_InFunzioneDiStato() == 1;
}

// The one rule for which bookings enter the notes: cancelled and waiting ones stay out. The AddPO
// methods do not apply it.
bool TRiepilogoTotaliPerPeriodo_Somme::IsContata(const TPrenotazione* a_po) {
    return a_po && a_po->Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata &&
           a_po->Stato() != TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
}

TRiepilogoTotaliPerMese_Item::TRiepilogoTotaliPerMese_Item(TDateTime a_date)
    : FViewModelId(RiepilogoTotaliPerMese_Unit_detail::g_viewModelId.fetch_add(1) + 1),
      FDate(a_date),
      FYear(DateTimeCore::YearOf(a_date)),
      FMonth(DateTimeCore::MonthOf(a_date)),
      FMonthDisplayText(FormatDateTime(u"mmmm yyyy"_s, a_date)) {}

// Adds one booking to this month alone, whether or not IsContata would accept it. Somma gets the
// same result for all its months in one pass, so the two must keep to the same rules.
void TRiepilogoTotaliPerMese_Item::AddPO(const TPrenotazione* a_po) {
    if (!a_po) return;
    const bool daily = IsGiornaliero(a_po);
    // The month as a range of day numbers, so that a payment is not decoded into a calendar date;
    // days before 1899-12-30 are still decoded.
    TDateTime primo = 0;
    const bool conPrimo = DateTimeCore::TryEncodeDate(FYear, FMonth, 1, primo);
    // The last day is included: for July 2024 the range runs from 45474 to 45474 + 31 - 1 = 45504.
    // A payment on the 31st at 18:00 is 45504.75 and is truncated to 45504 before the comparison,
    // which keeps it in the month.
    const TDateTime ultimo = conPrimo ? primo + DateTimeCore::DaysInMonth(FYear, FMonth) - 1 : 0;
    const auto inMonth = [this, conPrimo, primo, ultimo](TDateTime a_day) {
        if (conPrimo && a_day >= 0) {
            const TDateTime d = std::trunc(a_day);
            return d >= primo && d <= ultimo;
        }
        // Also the way taken when the first of the month cannot be encoded as a date.
        return DateTimeCore::YearOf(a_day) == FYear && DateTimeCore::MonthOf(a_day) == FMonth;
    };
    const TDateTime start = a_po->GetDataIniziale_InFunzioneDiStato();
    const TDateTime end = a_po->GetDataFinale_InFunzioneDiStato();
    if (inMonth(start)) ++NumeroDiPO_IniziateNelMese;
    // An end of 0 means there is none, and must not count as December 1899.
    if (end != 0 && inMonth(end)) ++NumeroDiPO_TerminateNelMese;
    const TPrenotazione_Pagamento_Elenco* payments = a_po->PagamentiList_SeEsiste();
    if (!payments || !payments->LIST()) return;
    for (const auto& p : *payments->LIST())
        if (p && inMonth(p->DataOraOperazione)) AddPagamento(p->Importo, daily);
}

TRiepilogoTotaliPerMese_List::TRiepilogoTotaliPerMese_List() = default;
TRiepilogoTotaliPerMese_List::~TRiepilogoTotaliPerMese_List() = default;

// The number of months Somma will make, estimated from the length of the range and an average
// month of 30.4375 days, not counted on the calendar. January to March 2024 is just under 91 days:
// 91 / 30.4375 is 2.99, cut to 2, plus 1 gives 3. With abs the result is at least 1 even when the
// two dates are reversed.
int32_t TRiepilogoTotaliPerMese_List::NumeroDiMesi(TDateTime a_first, TDateTime a_last) {
    const TDateTime from = DateTimeCore::EncodeDate(DateTimeCore::YearOf(a_first), DateTimeCore::MonthOf(a_first), 1);
    const int y = DateTimeCore::YearOf(a_last), m = DateTimeCore::MonthOf(a_last);
    // The last millisecond of the last day of the month.
    const TDateTime to = DateTimeCore::EncodeDateTime(y, m, DateTimeCore::DaysInMonth(y, m), 23, 59, 59, 999);
    return int32_t(std::trunc(std::abs(to - from) / 30.4375)) + 1;
}

void TRiepilogoTotaliPerMese_List::CreaRiepilogoPrenotazione(const TRiepilogoTotaliPerMese_Parametri& a_par,
                                                             const QList<TPrenotazione*>& a_list) {
    Clear();
    if (a_list.isEmpty()) return;
    Somma(a_par, TRiepilogoTotaliPerPeriodo_Note::Da(a_list));
}

// Adds to FList without clearing it, so callers clear first. DataIniziale may be any day of the
// first month: the months are made from the 1st on.
void TRiepilogoTotaliPerMese_List::Somma(const TRiepilogoTotaliPerMese_Parametri& a_par,
                                         const TRiepilogoTotaliPerPeriodo_Note& a_note) {
    const TDateTime d = DateTimeCore::DateOf(a_par.DataIniziale);
    TDateTime month = DateTimeCore::EncodeDate(DateTimeCore::YearOf(d), DateTimeCore::MonthOf(d), 1);
    // Owns the months; perChiave and perGiorno only point at them. Each item has its own place on
    // the heap, so growing this vector does not disturb those pointers.
    std::vector<std::unique_ptr<TRiepilogoTotaliPerMese_Item>> mesi;
    QHash<int64_t, TRiepilogoTotaliPerMese_Item*> perChiave;
    // A month as one number; a day's month as AddPO judges it (the whole day, and days before
    // 1899-12-30 by their own calendar date).
    const auto chiave = [](int a_anno, int a_mese) { return int64_t(a_anno) * 12 + (a_mese - 1); };
    // The months follow each other from the first, so a day from 1899-12-30 on finds its month in a
    // table of the days they cover, without decoding it into a calendar date (most of the summary's
    // time, once per payment); earlier days, and ranges of more than decades, by their date.
    constexpr int64_t kGiorniInTabella = 20 * 366;
    const int64_t primoGiorno = int64_t(month);
    std::vector<TRiepilogoTotaliPerMese_Item*> perGiorno;
    // Both ends at 0 mean no limit inside the months. CreaRiepilogo sets Giorni for a bounded
    // period, so that with a period from 10 to 20 July a payment of 5 July is left out although
    // its month is there.
    const bool tuttiIGiorni = a_par.Giorni.DataDa == 0 && a_par.Giorni.DataA == 0;
    // Gives the month item of a day, or null when the day is outside the months made or outside
    // Giorni; callers skip null.
    const auto meseDi = [&](TDateTime a_day) -> TRiepilogoTotaliPerMese_Item* {
        if (!tuttiIGiorni && !a_par.Giorni.Contiene(a_day)) return nullptr;
        const TDateTime x = a_day >= 0 ? std::trunc(a_day) : a_day;
        if (!perGiorno.empty() && a_day >= 0) {
            // With June 2024 as first month primoGiorno is 45444, so 10 July, 45483, has index 39:
            // past the 30 places of June and so in those of July.
            const int64_t i = int64_t(x) - primoGiorno;
            return i >= 0 && i < int64_t(perGiorno.size()) ? perGiorno[size_t(i)] : nullptr;
        }
        return perChiave.value(chiave(DateTimeCore::YearOf(x), DateTimeCore::MonthOf(x)), nullptr);
    };
    for (int32_t n = 0; n < a_par.NumeroDiMesi; ++n) {
        mesi.push_back(std::make_unique<TRiepilogoTotaliPerMese_Item>(month));
        perChiave.insert(chiave(mesi.back()->FYear, mesi.back()->FMonth), mesi.back().get());
        // After the loop month is the first day after the last month made; the size of the table
        // is worked out from it.
        month = DateTimeCore::IncMonth(month, 1);
    }
    // The index is a day number less primoGiorno, and only days from 0 on are looked up in this
    // way, so a range that starts earlier uses perChiave alone.
    if (primoGiorno >= 0 && !mesi.empty() && int64_t(month) - primoGiorno <= kGiorniInTabella) {
        perGiorno.reserve(size_t(int64_t(month) - primoGiorno));
        for (const auto& m : mesi) {
            const TDateTime inizio = DateTimeCore::EncodeDate(m->FYear, m->FMonth, 1);
            const int giorni = DateTimeCore::DaysInMonth(m->FYear, m->FMonth);
            // Each month begins where the one before ended.
            if (int64_t(inizio) - primoGiorno != int64_t(perGiorno.size())) {
                // An empty table sends every day through perChiave, which is complete by now: the
                // result is the same, only slower.
                perGiorno.clear();
                break;
            }
            perGiorno.insert(perGiorno.end(), size_t(giorni), m.get());
        }
    }
    // One pass over the bookings: each adds to the months of its first and last day and of its
    // payments, as AddPO would for each month in turn.
    for (const TRiepilogoTotaliPerPeriodo_Note::TPrenotazione_Nota& po : a_note.Prenotazioni) {
        if (TRiepilogoTotaliPerMese_Item* m = meseDi(po.Inizio)) ++m->NumeroDiPO_IniziateNelMese;
        if (po.Fine != 0)
            if (TRiepilogoTotaliPerMese_Item* m = meseDi(po.Fine)) ++m->NumeroDiPO_TerminateNelMese;
        // This booking's run in the array shared by all payments; with none of them p equals fine
        // and nothing is added.
        const auto* p = a_note.Pagamenti.data() + po.PrimoPagamento;
        for (const auto* fine = p + po.NumeroPagamenti; p != fine; ++p)
            if (TRiepilogoTotaliPerMese_Item* m = meseDi(p->Quando)) m->AddPagamento(p->Importo, po.Giornaliero);
    }
    // Moved in calendar order, which ToSortedArray counts on instead of sorting. Months left empty
    // are destroyed with the vector.
    for (auto& m : mesi)
        if (!m->IsEmpty()) FList.push_back(std::move(m));
}

// For a bounded period only the notes are taken, since CreaRiepilogo then uses the period's own
// days. Otherwise the visible bookings set two ranges, one for the months and one for the days,
// while the notes still cover every counted booking. A hidden booking is therefore summed where it
// falls inside the range, but never widens it.
TRiepilogoTotaliPerPeriodo_Lettura TRiepilogoTotaliPerPeriodo_Lettura::Leggi(const QList<TPrenotazione*>& a_list,
                                                                            const QHash<QString, int32_t>* a_visibleBookingsID,
                                                                            const TPeriodoPagamenti& a_periodo) {
    using namespace RiepilogoTotaliPerMese_Unit_detail;
    TRiepilogoTotaliPerPeriodo_Lettura out;
    out.Periodo = a_periodo;
    if (a_periodo.Delimitato()) {
        out.Note = TRiepilogoTotaliPerPeriodo_Note::Da(a_list);
        return out;
    }
    const TRiepilogoPagamenti_Visibili visibili(a_visibleBookingsID);
    // One walk: the notes of the counted bookings, and the two ranges of the visible ones.
    TRiepilogoTotaliPerPeriodo_Note& note = out.Note;
    note.Riserva(a_list.size());
    for (const TPrenotazione* po : a_list) {
        if (!po) continue;
        note.Aggiungi(po);
        if (!visibili.Contiene(po->Id)) continue;
        // A visible cancelled booking widens the months but not the days. A waiting one widens
        // both, though neither is in the notes.
        const bool perGiorni = po->Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata;
        const TDateTime s = DataDi(po->GetDataIniziale_InFunzioneDiStato());
        const TDateTime e = DataDi(po->GetDataFinale_InFunzioneDiStato());
        // The start moves only the first day and the end only the last, while a payment can move
        // both. 0 means not set, so a booking without an end leaves a last day already found as it
        // is.
        if ((s != 0 && s < out.MesiDa) || out.MesiDa == 0) out.MesiDa = s;
        if ((e != 0 && e > out.MesiA) || out.MesiA == 0) out.MesiA = e;
        if (perGiorni) {
            if ((s != 0 && s < out.GiorniDa) || out.GiorniDa == 0) out.GiorniDa = s;
            if ((e != 0 && e > out.GiorniA) || out.GiorniA == 0) out.GiorniA = e;
        }
        const auto allarga = [&](TDateTime a_quando) {
            Allarga(a_quando, out.MesiDa, out.MesiA);
            if (perGiorni) Allarga(a_quando, out.GiorniDa, out.GiorniA);
        };
        // Aggiungi ran for this booking a few lines above and IsContata accepted it, so the last
        // note is its own. Noting must stay ahead of this.
        if (TRiepilogoTotaliPerPeriodo_Somme::IsContata(po)) {
            // Its payments were just noted.
            const TRiepilogoTotaliPerPeriodo_Note::TPrenotazione_Nota& n = note.Prenotazioni.back();
            for (uint32_t k = 0; k < n.NumeroPagamenti; ++k) allarga(note.Pagamenti[n.PrimoPagamento + k].Quando);
        } else if (const TPrenotazione_Pagamento_Elenco* payments = po->PagamentiList_SeEsiste(); payments && payments->LIST()) {
            // Cancelled and waiting bookings have no note, so their payments are read from the
            // booking itself.
            for (const auto& p : *payments->LIST())
                if (p) allarga(p->DataOraOperazione);
        }
    }
    return out;
}

void TRiepilogoTotaliPerMese_List::CreaRiepilogo(const QList<TPrenotazione*>& a_list,
                                                 const QHash<QString, int32_t>* a_visibleBookingsID,
                                                 const TPeriodoPagamenti& a_periodo) {
    CreaRiepilogo(TRiepilogoTotaliPerPeriodo_Lettura::Leggi(a_list, a_visibleBookingsID, a_periodo));
}

void TRiepilogoTotaliPerMese_List::CreaRiepilogo(const TRiepilogoTotaliPerPeriodo_Lettura& a_lettura) {
    Clear();
    TRiepilogoTotaliPerMese_Parametri par;
    if (a_lettura.Periodo.Delimitato()) {
        par.DataIniziale = a_lettura.Periodo.DataDa;
        // The months are made whole, from the 1st of the first one; par.Giorni then limits the
        // sums to the days of the period.
        par.NumeroDiMesi = NumeroDiMesi(a_lettura.Periodo.DataDa, a_lettura.Periodo.DataA);
        par.Giorni = a_lettura.Periodo;
        // No counted booking leaves every month empty.
        if (!a_lettura.Note.Prenotazioni.empty()) Somma(par, a_lettura.Note);
        return;
    }
    // Without a first or a last day there is no range to divide, and the list stays empty.
    if (a_lettura.MesiDa == 0 || a_lettura.MesiA == 0) return;
    par.DataIniziale = a_lettura.MesiDa;
    par.NumeroDiMesi = NumeroDiMesi(a_lettura.MesiDa, a_lettura.MesiA);
    Somma(par, a_lettura.Note);
}

// The list keeps the ownership of the item. Rebuilt months get new ids, so an id from before a
// rebuild is not found.
TRiepilogoTotaliPerMese_Item* TRiepilogoTotaliPerMese_List::Find_ByViewModelId(int32_t a_id) const {
    for (const auto& i : FList)
        if (i->FViewModelId == a_id) return i.get();
    return nullptr;
}

QList<TRiepilogoTotaliPerMese_Item*> TRiepilogoTotaliPerMese_List::ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum,
                                                                                 bool a_directionAZ) const {
    QList<TRiepilogoTotaliPerMese_Item*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& i : FList) out.append(i.get());  // built oldest first
    // Somma filled FList in calendar order, so turning it round is enough for newest first.
    if (!a_directionAZ) std::reverse(out.begin(), out.end());
    return out;
}
