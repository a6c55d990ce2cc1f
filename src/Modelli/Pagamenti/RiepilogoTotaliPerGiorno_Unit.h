#pragma once
// The money of the bookings a payments summary covers, day by day: as the months, with the day
// in place of the month, and only the days that received a payment or a refund on show. The
// words "Oggi", "Ieri" and "Domani" are fixed when an item is made, from the clock.

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"

enum class TRiepilogoTotaliPerGiorno_OrderBy_Enum : int32_t { rtpm_ob_AnnoMese = 0 };

class TRiepilogoTotaliPerGiorno_Item : public TRiepilogoTotaliPerPeriodo_Somme {
public:
    // The day is the date part of the value.
    explicit TRiepilogoTotaliPerGiorno_Item(TDateTime a_date);
    // The same with now (local time) given by the caller: a list reads the clock once for all its days.
    TRiepilogoTotaliPerGiorno_Item(TDateTime a_date, TDateTime a_now);
    void AddPO(const TPrenotazione* a_po);
    void AddDataFinale() { ++NumeroDiPO_TerminateNelMese; }

    int32_t FViewModelId = 0;  // process-wide, from 1
    TDateTime FDate = 0;
    QString FDateAsText;  // "Oggi 10/07/2024", "Ieri ...", "Domani ..." or the date
};

struct TRiepilogoTotaliPerGiorno_Parametri {
    TDateTime DataIniziale = 0;
    TDateTime DateMax = 0;
};

class TRiepilogoTotaliPerGiorno_List {
public:
    TRiepilogoTotaliPerGiorno_List();
    ~TRiepilogoTotaliPerGiorno_List();
    TRiepilogoTotaliPerGiorno_List(const TRiepilogoTotaliPerGiorno_List&) = delete;
    TRiepilogoTotaliPerGiorno_List& operator=(const TRiepilogoTotaliPerGiorno_List&) = delete;

    void Clear();
    int Count() const { return int(FList.size()); }
    // The days from DataIniziale to DateMax (both included) that some counted booking touches,
    // in day order, keeping the not empty.
    void CreaRiepilogoPrenotazione(const TRiepilogoTotaliPerGiorno_Parametri& a_par, const QList<TPrenotazione*>& a_list);
    // The summary's days; without them, the range of the visible bookings that are not
    // cancelled, then the days of that range.
    void CreaRiepilogo(const QList<TPrenotazione*>& a_list, const QHash<QString, int32_t>* a_visibleBookingsID,
                       const TPeriodoPagamenti& a_periodo = {});
    // The same from a walk already made (shared with the months of the same refresh).
    void CreaRiepilogo(const TRiepilogoTotaliPerPeriodo_Lettura& a_lettura);
    TRiepilogoTotaliPerGiorno_Item* Find_ByViewModelId(int32_t a_id) const;
    // By day (oldest first unless a_directionAZ is false); only the days with a payment or a
    // refund unless a_keepAll.
    QList<TRiepilogoTotaliPerGiorno_Item*> ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum a_orderBy,
                                                         bool a_directionAZ, bool a_keepAll) const;

private:
    void Somma(const TRiepilogoTotaliPerGiorno_Parametri& a_par, const TRiepilogoTotaliPerPeriodo_Note& a_note);

    std::vector<std::unique_ptr<TRiepilogoTotaliPerGiorno_Item>> FList;
};
