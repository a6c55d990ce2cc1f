/*
 * Holds the rows of the customer list, filters and sorts them for display, and copies their data
 * from and to the bookings. The converter fills a row from a booking; the list owns the rows and
 * hands out plain pointers, valid until the row is deleted or the list destroyed. The row's own
 * tests (in progress, future, past, no-show) read the clock at each call, so their answers can
 * change at midnight without the row being touched. ToArray uses those tests as filters, then
 * sorts small keys reckoned once per row instead of asking the rows again at each comparison.
 */
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QLocale>
#include <atomic>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QuickSort_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerRowVM_Unit_detail {
// One counter for all rows of the process, so an id is not repeated between two lists. It is
// atomic, so rows may be created on several threads.
std::atomic<int32_t> GViewModelCounter{0};

TDateTime Today() { return TClock::Today(); }
// Drops the time of day, so that two moments of the same day compare equal.
TDateTime Day(TDateTime a_value) { return DateTimeCore::DateOf(a_value); }
// Compares instead of subtracting: a difference of 0.5 days turned into an int would be 0 and pass
// for a tie.
int Cmp(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
int CmpInt(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// What the comparers read of a row, reckoned once per sort.
struct TSortKey {
    TCustomerRowVM* Row = nullptr;
    bool InCorso = false;
    // Rank, GiorniResidui and InCorsoText are filled only for the orders that read them and
    // otherwise keep their defaults.
    int Rank = 0;
    int32_t GiorniResidui = 0;
    QString InCorsoText;
    TDateTime DayStart = 0;
    TDateTime DayEnd = 0;
};
}  // namespace CustomerRowVM_Unit_detail

using namespace CustomerRowVM_Unit_detail;

TCustomerRowVM::TCustomerRowVM() : FViewModelId(++GViewModelCounter) {}

// Text must already be in lower case, because only the row's side is lowered here: "rossi" finds
// "Mario Rossi", while "Rossi" would find nothing. An empty text matches every row.
bool TCustomerRowVM::ContainsSearchText(const QString& Text) const {
    return ColumnValue_Name.toLower().contains(Text) || BookingCode.toLower().contains(Text) ||
           ColumnValue_Tel.toLower().contains(Text) || ColumnValue_Email.toLower().contains(Text) ||
           ColumnValue_Dates.toLower().contains(Text);
}

// Cancelled and ended bookings: whatever their dates, they are never in progress, future or
// no-show, and they count as past.
bool TCustomerRowVM::IsExcludedState() const {
    return BookingState == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
           BookingState == TPOTipo_Enum::POTipo_Occupazione_Terminata;
}

// The state is tested before the dates, so a cancelled booking whose days include today reads "No:
// Annullata" and not "Si". The texts also serve as a sort key in ToArray, so changing their
// wording can change that order.
QString TCustomerRowVM::GetDisplayText_InCorso_IgnoraNoShow() const {
    if (BookingState == TPOTipo_Enum::POTipo_Prenotazione_Annullata) return u"No: Annullata"_s;
    if (BookingState == TPOTipo_Enum::POTipo_Occupazione_Terminata) return u"No: Terminata"_s;
    const TDateTime today = Today();
    if (today >= Day(BookingDateStart) && today <= Day(BookingDateEnd))
        return IsPrenotazioneDaConfermare() ? u"Si: Da confermare"_s : u"Si"_s;
    if (today < Day(BookingDateStart)) return u"No: Futuro"_s;
    if (today > Day(BookingDateEnd)) return u"No: Passato"_s;
    return QString();
}

bool TCustomerRowVM::IsInCorso_IgnoraNoShow() const {
    if (IsExcludedState()) return false;
    const TDateTime today = Today();
    return today >= BookingDateStart && today <= BookingDateEnd;
}

bool TCustomerRowVM::IsInCorso_ConsideraNoShow() const { return IsInCorso_IgnoraNoShow() && !FIsNoShow_Today; }

// The flag alone is not enough: a booking cancelled or ended after the flag was set is no longer
// reported as a no-show.
bool TCustomerRowVM::IsNoShow() const { return !IsExcludedState() && FIsNoShow_Today; }

bool TCustomerRowVM::IsArrivo() const { return Day(BookingDateStart) == Today(); }

bool TCustomerRowVM::IsPartenza() const { return Day(BookingDateEnd) == Today(); }

// Today counts as a day, so a booking that ends today has 1 left, and one that ends on the 12th
// has 3 on the 10th. For a future booking the days before its start are included: on the 1st, a
// stay from the 5th to the 7th gives 7. Past, cancelled and ended bookings give 0.
int32_t TCustomerRowVM::GetGiorniResidui() const {
    if (!IsInCorso_IgnoraNoShow() && !IsTemporalState_Futuro()) return 0;
    return DateTimeCore::DaysBetween(Today(), BookingDateEnd) + 1;
}

bool TCustomerRowVM::IsTemporalState_Futuro() const { return !IsExcludedState() && BookingDateStart > Today(); }

// An excluded booking is past even when its dates lie ahead, which places it with the past ones in
// the filter and in the ranking of ToArray.
bool TCustomerRowVM::IsTemporalState_Passato() const { return IsExcludedState() || BookingDateEnd < Today(); }

// Looks at the state alone; a booking awaiting confirmation may at the same time be in progress,
// future or past.
bool TCustomerRowVM::IsPrenotazioneDaConfermare() const {
    return BookingState == TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
}

// ---- list

TCustomerRowVM_List::TCustomerRowVM_List() = default;
TCustomerRowVM_List::~TCustomerRowVM_List() = default;

void TCustomerRowVM_List::Add(std::unique_ptr<TCustomerRowVM> a_row) {
    if (a_row) FList.push_back(std::move(a_row));
}

// Null when no row has the id, for example after Delete.
TCustomerRowVM* TCustomerRowVM_List::Find(int32_t ViewModelId) const {
    for (const auto& r : FList)
        if (r->FViewModelId == ViewModelId) return r.get();
    return nullptr;
}

// Destroys the row, so pointers to it taken earlier from Find, Rows or ToArray must be dropped.
// False when the id is not in the list.
bool TCustomerRowVM_List::Delete(int32_t ViewModelId) {
    for (auto it = FList.begin(); it != FList.end(); ++it)
        if ((*it)->FViewModelId == ViewModelId) {
            FList.erase(it);
            return true;
        }
    return false;
}

// The rows in the order added, unfiltered and still owned by the list.
QList<TCustomerRowVM*> TCustomerRowVM_List::Rows() const {
    QList<TCustomerRowVM*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& r : FList) out.append(r.get());
    return out;
}

QList<TCustomerRowVM*> TCustomerRowVM_List::ToArray(const QString& SearchText, int32_t MinDays, int32_t DepartureDays,
                                                    Currency AmountDue, int32_t TypeOfContractId,
                                                    TCustomerListFilter_BookingTemporalState TemporalState,
                                                    TCustomerListFilter_TuttiSullaSpiaggiaNoShow TopFilter,
                                                    TCustomer_Flag GuestFlag, TCustomerRowVM_List_OrderBy OrderBy,
                                                    bool Ascending) const {
    TCustomerRowVM_ToArray_Args a;
    a.SearchText = SearchText;
    a.MinDays = MinDays;
    a.DepartureDays = DepartureDays;
    a.AmountDue = AmountDue;
    a.TypeOfContractId = TypeOfContractId;
    a.TemporalState = TemporalState;
    a.TopFilter = TopFilter;
    a.GuestFlag = GuestFlag;
    a.OrderBy = OrderBy;
    a.Ascending = Ascending;
    return ToArray(a);
}

// Works in three steps: rows that fail a filter are skipped, the survivors get a sort key, and the
// indices of the keys are sorted. A row must pass all the filters that are set. The result is a
// new list of pointers; the order of FList itself does not change.
QList<TCustomerRowVM*> TCustomerRowVM_List::ToArray(const TCustomerRowVM_ToArray_Args& a) const {
    using TS = TCustomerListFilter_BookingTemporalState;
    using TF = TCustomerListFilter_TuttiSullaSpiaggiaNoShow;
    using CF = TCustomer_Flag;
    // Lowered once here, as ContainsSearchText requires. A search of blanks only becomes empty and
    // filters nothing.
    const QString search = a.SearchText.trimmed().toLower();
    // True when no filter is set, which lets the loop skip the tests for each row. A new filter
    // must be added here too, or it would be ignored whenever it is the only one set.
    const bool neutral = search.isEmpty() && a.MinDays == 0 && a.DepartureDays == 0 && a.TypeOfContractId == 0 &&
                         a.AmountDue == Currency() && a.TemporalState == TS::clf_bts_None &&
                         (a.TopFilter == TF::clf_tsp_None || a.TopFilter == TF::clf_tsp_Tutti) &&
                         a.GuestFlag == CF::cf_NotSpecified;
    const TDateTime today = Today();

    std::vector<TSortKey> keys;
    keys.reserve(FList.size());
    for (const auto& up : FList) {
        TCustomerRowVM* r = up.get();
        if (!neutral) {
            if (a.TypeOfContractId > 0 && r->TypeOfContractId != a.TypeOfContractId) continue;
            if (!search.isEmpty() && !r->ContainsSearchText(search)) continue;
            if (a.AmountDue > Currency() && !r->Pagato && a.AmountDue > r->ResiduoDaPagare) continue;
            if (a.MinDays > 0 && r->BookingDays < a.MinDays) continue;
            // Keeps bookings whose days include today and that end within the given number of
            // days, today being the first. With 3 on the 10th, an end on the 12th gives 2 + 1 = 3
            // and stays, while one on the 13th gives 4 and is dropped.
            if (a.DepartureDays > 0) {
                const TDateTime end = Day(r->BookingDateEnd);
                if (!(today >= Day(r->BookingDateStart) && today <= end)) continue;
                if (DateTimeCore::DaysBetween(today, end) + 1 > a.DepartureDays) continue;
            }
            bool ok = true;
            switch (a.TemporalState) {
                // No-shows are kept here, whereas the top filter of the same name leaves them out.
                case TS::clf_bts_SullaSpiaggia: ok = r->IsInCorso_IgnoraNoShow(); break;
                case TS::clf_bts_DaConfermare: ok = r->IsPrenotazioneDaConfermare(); break;
                case TS::clf_bts_Futuro: ok = r->IsTemporalState_Futuro(); break;
                case TS::clf_bts_Passato: ok = r->IsTemporalState_Passato(); break;
                default: break;
            }
            if (!ok) continue;
            switch (a.GuestFlag) {
                case CF::cf_Pin: ok = r->CustomerFlag_Pin_IsOn; break;
                case CF::cf_Bookmark: ok = r->CustomerFlag_Bookmark_IsOn; break;
                case CF::cf_Flag: ok = r->CustomerFlag_Flag_IsOn; break;
                case CF::cf_Star: ok = r->CustomerFlag_Star_IsOn; break;
                default: break;
            }
            if (!ok) continue;
            // This filter is combined with the temporal state above and does not replace it. Tutti
            // and None fall to the default and keep the row.
            switch (a.TopFilter) {
                case TF::clf_tsp_SullaSpiaggia: ok = r->IsInCorso_ConsideraNoShow(); break;
                case TF::clf_tsp_NoShow: ok = r->IsNoShow(); break;
                case TF::clf_tsp_Arrivi: ok = r->IsArrivo(); break;
                case TF::clf_tsp_Partenze: ok = r->IsPartenza(); break;
                default: break;
            }
            if (!ok) continue;
        }
        TSortKey k;
        k.Row = r;
        k.InCorso = r->IsInCorso_IgnoraNoShow();
        // The keys hold whole days, so the hour of arrival or departure does not affect the order.
        k.DayStart = Day(r->BookingDateStart);
        k.DayEnd = Day(r->BookingDateEnd);
        keys.push_back(std::move(k));
    }

    using OB = TCustomerRowVM_List_OrderBy;
    for (TSortKey& k : keys) {
        if (a.OrderBy == OB::crvmlob_TemporalState) {
            const TCustomerRowVM* r = k.Row;
            // The first match wins, so a booking both in progress and awaiting confirmation ranks
            // 2, not 1. Ascending, the order is awaiting confirmation, in progress, future, past.
            // An unconfirmed booking that is not in progress ranks 1 even if its dates are future
            // or past.
            k.Rank = k.InCorso                        ? 2
                     : r->IsPrenotazioneDaConfermare() ? 1
                     : r->IsTemporalState_Futuro()     ? 3
                     : r->IsTemporalState_Passato()    ? 4
                                                       : 0;
        }
        if (a.OrderBy == OB::crvmlob_InCorso_DisplayText || a.OrderBy == OB::crvmlob_GiorniResidui)
            k.GiorniResidui = k.Row->GetGiorniResidui();
        if (a.OrderBy == OB::crvmlob_InCorso_DisplayText) k.InCorsoText = k.Row->GetDisplayText_InCorso_IgnoraNoShow();
    }

    // One collator for the whole sort: the user's locale, letter case counts.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // The booking code is the last tie-break of both chains below, so rows with equal dates still
    // come out in a definite order as long as their codes differ.
    auto code = [&](const TSortKey& x, const TSortKey& y) { return collator.compare(x.Row->BookingCode, y.Row->BookingCode); };
    auto days = [](const TSortKey& x, const TSortKey& y) { return CmpInt(x.Row->BookingDays, y.Row->BookingDays); };
    auto start = [](const TSortKey& x, const TSortKey& y) { return Cmp(x.DayStart, y.DayStart); };
    auto end = [](const TSortKey& x, const TSortKey& y) { return Cmp(x.DayEnd, y.DayEnd); };
    auto startEndCode = [&](const TSortKey& x, const TSortKey& y) {
        int c = start(x, y);
        if (c == 0) c = end(x, y);
        return c != 0 ? c : code(x, y);
    };
    // As the chain above, but with the length of stay ahead of the end date.
    auto startDaysEndCode = [&](const TSortKey& x, const TSortKey& y) {
        int c = start(x, y);
        if (c == 0) c = days(x, y);
        if (c == 0) c = end(x, y);
        return c != 0 ? c : code(x, y);
    };
    // Multiplying by the direction reverses the tie-breaks along with the main key, so a
    // descending list by name also shows the later start first among equal names.
    const int dir = a.Ascending ? 1 : -1;
    // Receives positions in keys, not rows. The result is negative when the first one goes before
    // the second.
    auto compare = [&](int ix, int iy) -> int {
        const TSortKey& x = keys[size_t(ix)];
        const TSortKey& y = keys[size_t(iy)];
        int c = 0;
        switch (a.OrderBy) {
            case OB::crvmlob_TemporalState:
                c = CmpInt(x.Rank, y.Rank);
                return dir * (c != 0 ? c : startEndCode(x, y));
            case OB::crvmlob_Name:
                c = collator.compare(x.Row->ColumnValue_Name, y.Row->ColumnValue_Name);
                return dir * (c != 0 ? c : startEndCode(x, y));
            case OB::crvmlob_DateStart: return dir * startDaysEndCode(x, y);
            case OB::crvmlob_Days:
                c = days(x, y);
                return dir * (c != 0 ? c : startEndCode(x, y));
            case OB::crvmlob_InCorso_DisplayText:
                // Here the direction applies to the grouping as well: rows in progress lead when
                // ascending and close the list when descending.
                if (x.InCorso != y.InCorso) return dir * (x.InCorso ? -1 : 1);
                // Among rows in progress the one with fewest days left comes first when ascending.
                // The others skip this and go by their text, which puts the reasons together:
                // cancelled, future, past, ended.
                if (x.InCorso) c = CmpInt(x.GiorniResidui, y.GiorniResidui);
                if (c == 0) c = collator.compare(x.InCorsoText, y.InCorsoText);
                return dir * (c != 0 ? c : startDaysEndCode(x, y));
            case OB::crvmlob_GiorniResidui:
                // Rows in progress come first in both directions.
                if (x.InCorso != y.InCorso) return x.InCorso ? -1 : 1;
                // Rows in progress with the same days left compare equal, with no further
                // tie-break. Those not in progress are ordered by date instead, since their days
                // left would be 0 for all the past ones.
                if (x.InCorso) return dir * CmpInt(x.GiorniResidui, y.GiorniResidui);
                return dir * startDaysEndCode(x, y);
        }
        // An order not handled above makes all rows equal.
        return 0;
    };
    QList<int> order;
    order.reserve(qsizetype(keys.size()));
    for (int i = 0; i < int(keys.size()); ++i) order.append(i);
    // Only the indices move; keys must stay unchanged while the comparer refers to it.
    QuickSortUnstable(order, compare);

    QList<TCustomerRowVM*> out;
    out.reserve(order.size());
    for (int i : order) out.append(keys[size_t(i)].Row);
    return out;
}

// ---- converter

void TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(const TPrenotazione* Booking, TCustomerRowVM* Row,
                                                                TDateTime ObservedDate) {
    // With either one missing nothing is done, and the row keeps what it had.
    if (!Booking || !Row) return;
    Row->CustomerId = Booking->OspiteId();
    Row->BookingId = Booking->Id;
    Row->BookingState = Booking->Stato();
    Row->BookingCode = Booking->Codice;
    Row->BookingDateStart = Booking->DataOraDa();
    Row->BookingDateEnd = Booking->DataOraA();
    // Both end days count, whatever the hours: from the 10th to the 12th is 2 + 1 = 3, and a stay
    // within one day is 1.
    Row->BookingDays = DateTimeCore::DaysBetween(Day(Row->BookingDateStart), Day(Row->BookingDateEnd)) + 1;
    // The booking may have no customer attached; the address is then empty and the four flags are
    // off.
    const TCliente_NellaPrenotazione* c = Booking->ClienteNellaPO();
    Row->DomiciliatoPresso = c ? c->DomiciliatoPresso : QString();
    Row->Pagato = Booking->Pagato;
    Row->ResiduoDaPagare = Booking->TotaleResiduo;
    Row->ColumnValue_Name = Booking->OspiteNome;
    if (Row->BookingDays == 1)
        Row->ColumnValue_Dates = Format(u"%s (1 giorno)"_s, {DateToStr(Row->BookingDateStart)});
    else
        Row->ColumnValue_Dates = Format(u"%s - %s (%d giorni)"_s, {DateToStr(Row->BookingDateStart),
                                                                   DateToStr(Row->BookingDateEnd), Row->BookingDays});
    Row->ColumnValue_Tel = Booking->OspiteTelefono();
    Row->ColumnValue_Email = Booking->OspiteEmail();
    Row->CustomerFlag_Pin_IsOn = c && c->CustomerFlag_Pin;
    Row->CustomerFlag_Bookmark_IsOn = c && c->FlagSegnalato;
    Row->CustomerFlag_Flag_IsOn = c && c->CustomerFlag_Flag;
    Row->CustomerFlag_Star_IsOn = c && c->CustomerFlag_Star;
    // Reset first, because the loop can only set it and a row filled a second time would keep the
    // old value. It holds for ObservedDate, while the row's own date tests use the clock's today.
    Row->FIsNoShow_Today = false;
    if (const TElencoDi_PosizioneSullaSpiaggia* spots = Booking->PosizioniSullaSpiaggia())
        for (const QString& id : spots->To_CellaId_Array(false, true))
            if (Booking->NoShow_Exists_CellaId_Date(id, ObservedDate)) {
                // One spot marked as a no-show on that date is enough for the whole booking, so
                // the search stops there.
                Row->FIsNoShow_Today = true;
                break;
            }
}

// Writes back the paid mark, the flags, the address and the guest's name and contacts. Dates,
// state, code and the amount due are not copied, so changes made to them in the row do not reach
// the booking.
void TBooking_CustomerRowVM_Converter::CustomerRowVM_in_Booking(const TCustomerRowVM* Row, TPrenotazione* Booking) {
    if (!Row || !Booking) return;
    Booking->Pagato = Row->Pagato;
    if (TCliente_NellaPrenotazione* c = Booking->ClienteNellaPO()) {
        c->CustomerFlag_Pin = Row->CustomerFlag_Pin_IsOn;
        c->FlagSegnalato = Row->CustomerFlag_Bookmark_IsOn;
        c->CustomerFlag_Flag = Row->CustomerFlag_Flag_IsOn;
        c->CustomerFlag_Star = Row->CustomerFlag_Star_IsOn;
        c->DomiciliatoPresso = Row->DomiciliatoPresso;
        c->NomeVisualizzato = Row->ColumnValue_Name;
        c->Telefono = Row->ColumnValue_Tel;
        c->Email = Row->ColumnValue_Email;
        // Taken from the customer, so it must come after the four flags have been copied there.
        Booking->OspiteFlag = int32_t(c->Flags_to_Mask());
    }
    // The name and contacts are kept on the booking as well as on its customer. They are set
    // outside the block so that a booking without a customer gets them too.
    Booking->OspiteNome = Row->ColumnValue_Name;
    Booking->SetOspiteTelefono(Row->ColumnValue_Tel);
    Booking->SetOspiteEmail(Row->ColumnValue_Email);
}
