/*
 * Selects imported bookings and turns them into rows of text for a list. GetVisibleBookings takes
 * the bookings sorted by customer name and drops those that fail the filter, using DaysOfStay for
 * the length test; CreateRowsViewModels then makes the rows from that result through RowText, in
 * the same order. Nothing is kept between calls.
 */
#include "CacheDeiDatiSulServer/ImportedBooking_ListView_Model_Unit.h"

#include <QDate>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

// Counts calendar days, both ends included; floor removes the time of day. From 10 July 18:00 to
// 11 July 09:00 is 2 days, though only 15 hours pass. An end before the start gives 0 or less,
// which the two-day filter drops.
int32_t TBookingsFilterHelper::DaysOfStay(const TPrenotazione* a_po) {
    if (!a_po) return 0;
    const double da = std::floor(a_po->DataOraDa());
    const double a = std::floor(a_po->DataOraA());
    if (da == a) return 1;
    return int32_t(a - da) + 1;
}

QList<const TPrenotazione*> TBookingsFilterHelper::GetVisibleBookings(const TBookingsFilter& a_filter,
                                                                      const TElencoDi_Prenotazione* a_bookings) {
    QList<const TPrenotazione*> r;
    if (!a_bookings) return r;
    for (const TPrenotazione* po : a_bookings->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente)) {
        if (!po) continue;
        // The arrival alone decides the year: a stay from 30 December 2023 to 2 January 2024
        // belongs to 2023.
        if (a_filter.FSeasonYear > 0 && DateTimeCore::ToQDate(po->DataOraDa()).year() != a_filter.FSeasonYear) continue;
        if (a_filter.FGuestNameMustExists && po->OspiteNome.isEmpty()) continue;
        if (a_filter.FTwoOrMoreDays && DaysOfStay(po) <= 1) continue;
        r.append(po);
    }
    return r;
}

QString TListViewBookingRowViewModelFactory::RowText(const TPrenotazione* a_po) {
    if (!a_po) return QString();
    QString t = (a_po->OspiteNome.isEmpty() ? u"(nome ospite non specificato)"_s : a_po->OspiteNome) + u", "_s;
    const int32_t adulti = a_po->TotaleAdulti, minori = a_po->TotaleMinori, bambini = a_po->TotaleBambini;
    if (adulti <= 0 && minori <= 0 && bambini <= 0) return t + u"(numero di ospiti non specificato)"_s;
    if (adulti > 0) t += adulti == 1 ? u"1 adulto"_s : Format(u"%d adulti"_s, {adulti});
    if (adulti > 0 && (minori > 0 || bambini > 0)) t += u" + "_s;
    if (minori > 0)
        t += minori == 1 ? u"1 minore"_s : Format(u"%d minore"_s, {minori});
    else if (bambini > 0)
        t += bambini == 1 ? u"1 bambino"_s : Format(u"%d bambini"_s, {bambini});
    return t;
}

std::vector<TListViewBookingRowViewModel> TListViewBookingRowViewModelFactory::CreateRowsViewModels(
    const QList<const TPrenotazione*>& a_bookings) {
    std::vector<TListViewBookingRowViewModel> r;
    r.reserve(size_t(a_bookings.size()));
    for (const TPrenotazione* po : a_bookings) {
        // Null entries yield no row, so a row's index may differ from the booking's index; match
        // them by FBookingID.
        if (!po) continue;
        const QString t = RowText(po);
        r.push_back({po->Id, t, t});
    }
    return r;
}
