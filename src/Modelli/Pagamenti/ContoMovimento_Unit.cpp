/*
 * Copies a booking's payments into rows that no longer need the booking, and picks and orders
 * those rows. FilterPeriod_Kind_to_Dates turns a named period into a pair of bounds in the form
 * CheckFilter expects, with 0 for an open end. ToFilteredArray tests the rows with CheckFilter,
 * then passes the survivors to SortArray. Sorting moves only the pointers in the returned array,
 * so FList keeps the order in which rows were added.
 */
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

bool TContoMovimento::CheckFilter(const TContoMovimentoFilter& a_filter) const {
    if (!a_filter.FilterPeriod_Exists) return true;
    const bool afterStart =
        a_filter.FilterPeriod_DateStartLocal <= 0 || a_filter.FilterPeriod_DateStartLocal <= OperationDateTime;
    // The time of day counts: an end of 45000 (midnight) admits a row at 45000.0 but rejects one
    // at 45000.5, so a whole last day needs an end late in that day.
    const bool beforeEnd = a_filter.FilterPeriod_DateEndLocal <= 0 || OperationDateTime <= a_filter.FilterPeriod_DateEndLocal;
    return afterStart && beforeEnd;
}

TContoMovimentoList::TContoMovimentoList() = default;
TContoMovimentoList::~TContoMovimentoList() = default;

int TContoMovimentoList::Add(std::unique_ptr<TContoMovimento> a_movimento) {
    if (!a_movimento) return -1;
    FList.push_back(std::move(a_movimento));
    return int(FList.size()) - 1;
}

QList<TContoMovimento*> TContoMovimentoList::ToArray(TContoMovimentoOrderBy a_order) const {
    QList<TContoMovimento*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& m : FList) out.append(m.get());
    SortArray(out, a_order);
    return out;
}

QList<TContoMovimento*> TContoMovimentoList::ToFilteredArray(const TContoMovimentoFilter& a_filter) const {
    QList<TContoMovimento*> out;
    for (const auto& m : FList)
        if (m->CheckFilter(a_filter)) out.append(m.get());
    SortArray(out, TContoMovimentoOrderBy::plob_Date);
    return out;
}

void TContoMovimentoList::SortArray(QList<TContoMovimento*>& a_array, TContoMovimentoOrderBy a_order) {
    if (a_order != TContoMovimentoOrderBy::plob_Date) return;
    // The test is strictly above 0 because std::sort needs equal rows to compare as not less. The
    // sort is not stable, so rows with equal times may come out in any order.
    std::sort(a_array.begin(), a_array.end(), [](const TContoMovimento* a, const TContoMovimento* b) {
        return DateTimeCore::CompareDateTime(a->OperationDateTime, b->OperationDateTime) > 0;
    });
}

bool TFilterPeriodKind_Helper::FilterPeriod_Kind_to_Dates(TFilterPeriodKindEnum a_kind, TDateTime& a_start,
                                                          TDateTime& a_end) {
    a_start = 0;
    a_end = 0;
    // The clock is read once and the day derived from it, so both agree even when the call runs
    // across midnight.
    const TDateTime now = TClock::Now();
    const TDateTime today = DateTimeCore::DateOf(now);
    switch (a_kind) {
        case TFilterPeriodKindEnum::fpk_LastHour:
            // Counted in whole milliseconds (3,600,000), so just after midnight the start falls on
            // the previous day.
            a_start = DateTimeCore::FromMSecs(DateTimeCore::ToMSecs(now) - 60 * 60 * 1000);
            return true;
        case TFilterPeriodKindEnum::fpk_Today:
            a_start = today;
            return true;
        case TFilterPeriodKindEnum::fpk_ThisWeek:
            // Day 1 of the week starts today; day 3 goes back two days.
            a_start = DateTimeCore::IncDay(today, -(DateTimeCore::DayOfTheWeek(today) - 1));
            return true;
        case TFilterPeriodKindEnum::fpk_ThisMonth:
            a_start = DateTimeCore::EncodeDate(DateTimeCore::YearOf(today), DateTimeCore::MonthOf(today), 1);
            return true;
        case TFilterPeriodKindEnum::fpk_NotPresent:
        case TFilterPeriodKindEnum::fpk_LastWeek:
        case TFilterPeriodKindEnum::fpk_LastMonth:
            return false;
    }
    throw Exception(u"Error Message"_s);
}

std::unique_ptr<TContoMovimentoList> TPayments_Factory_Booking::FromBooking(const TPrenotazione* a_booking) {
    auto list = std::make_unique<TContoMovimentoList>();
    const TPrenotazione_Pagamento_Elenco* payments = a_booking ? a_booking->PagamentiList_SeEsiste() : nullptr;
    // A missing booking or payment list gives an empty list, so callers can use the result without
    // a null test.
    if (!payments || !payments->LIST()) return list;
    for (const auto& p : *payments->LIST()) {
        if (!p) continue;
        auto m = std::make_unique<TContoMovimento>();
        m->RowKind = TOperationKindEnum::ok_Pagamento;
        m->DateTimeRegistrazione = p->DataOraRegistrazione;
        m->OperationDateTime = p->DataOraOperazione;
        m->BookingId = a_booking->Id;
        m->CustomerName = a_booking->OspiteNome;
        m->BookingGuestName = a_booking->OspiteNome;
        m->Causale = p->Descrizione;
        // The sign is kept, so a negative payment stays negative here. ValoreAcquisti keeps its
        // default of zero.
        m->ValorePagamenti = p->Importo;
        m->BookingPaymentId = p->Id;
        m->BookingPaymentNum = p->PosizioneOrdinale;
        m->BookingPaymentInvoiceNum = p->Sorgente_POSAcquisto_NumeroProgressivo;
        m->BookingCode = a_booking->Codice;
        m->BookingGuestTel = a_booking->OspiteTelefono();
        m->BookingGuestEMail = a_booking->OspiteEmail();
        list->Add(std::move(m));
    }
    return list;
}
