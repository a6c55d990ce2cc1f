#pragma once
// What the list of imported earlier-season bookings shows: the bookings a filter lets through
// (a season year, stays of two days or more, a guest name), in guest-name order, and one row
// per booking with its id and its text ("Rossi Mario, 2 adulti + 3 bambini").

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TElencoDi_Prenotazione;
class TPrenotazione;

struct TBookingsFilter {
    int32_t FSeasonYear = 0;  // 0: every season
    bool FTwoOrMoreDays = false;
    bool FGuestNameMustExists = false;
};

struct TBookingsFilterHelper {
    TBookingsFilterHelper() = delete;
    // The bookings of the list (which keeps them) that pass, in guest-name order.
    static QList<const TPrenotazione*> GetVisibleBookings(const TBookingsFilter& a_filter, const TElencoDi_Prenotazione* a_bookings);
    // 1 when both ends fall on one calendar day, else the whole days between them plus 1.
    static int32_t DaysOfStay(const TPrenotazione* a_po);
};

struct TListViewBookingRowViewModel {
    QString FBookingID;
    QString FFirstLine;
    QString FSecondLine;
};

struct TListViewBookingRowViewModelFactory {
    TListViewBookingRowViewModelFactory() = delete;
    static std::vector<TListViewBookingRowViewModel> CreateRowsViewModels(const QList<const TPrenotazione*>& a_bookings);
    static QString RowText(const TPrenotazione* a_po);
};
