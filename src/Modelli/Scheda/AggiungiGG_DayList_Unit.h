#pragma once
// How far a booked spot could be lengthened: for every day of an observed period the spots of a
// selection that are free and those that are occupied, and the count of consecutive free days
// just before the first day and just after the last day of a stay. -1 means the count cannot be
// told (the neighbouring day is outside the list, the days have a hole, the spot is deleted).

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"

class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;

class TAggiungiGG_Day {
public:
    explicit TAggiungiGG_Day(TDateTime a_date);
    std::unique_ptr<TAggiungiGG_Day> DeepClone() const;

    void AddFreeSpot(const QString& a_spotId) { FSpotId_List.Add(a_spotId); }
    int GetFreeSpotIdCount() const { return FSpotId_List.Count(); }
    QStringList GetFreeSpotIdArray() const { return FSpotId_List.ToArray(); }
    bool ExistsFreeSpot(const QString& a_spotId) const { return FSpotId_List.Exists(a_spotId); }
    void AddOccupaidSpot(const QString& a_spotId) { FSpotId_Occupaid_List.Add(a_spotId); }
    bool ExistsOccupaidSpot(const QString& a_spotId) const { return FSpotId_Occupaid_List.Exists(a_spotId); }

    int32_t ViewModelId() const { return FViewModelid; }
    TDateTime Date() const { return FDate; }

private:
    struct TCloneTag {};
    TAggiungiGG_Day(TCloneTag, const TAggiungiGG_Day& a_src);
    static std::atomic<int32_t> FCounter;

    int32_t FViewModelid = 0;
    TDateTime FDate = 0;
    TElencoDiIdStringa FSpotId_List;
    TElencoDiIdStringa FSpotId_Occupaid_List;
};

class TAggiungiGG_Day_List {
public:
    TAggiungiGG_Day_List(const QString& a_spotId_selected, TDateTime a_dateStart, TDateTime a_dateEnd);
    ~TAggiungiGG_Day_List();
    TAggiungiGG_Day_List(const TAggiungiGG_Day_List&) = delete;
    TAggiungiGG_Day_List& operator=(const TAggiungiGG_Day_List&) = delete;

    std::unique_ptr<TAggiungiGG_Day_List> DeepClone() const;
    void Clear();

    void AddFree(TDateTime a_date, const QString& a_spotId);
    void AddOccupaid(TDateTime a_date, const QString& a_spotId);
    TAggiungiGG_Day* GetItem(TDateTime a_date) const;
    // By date, earliest first (the list keeps the days).
    QList<TAggiungiGG_Day*> ToArray() const;
    int Count() const { return int(FList.size()); }

    int32_t FreeGGCount_Before(TDateTime a_date, const QString& a_spotId) const;
    int32_t FreeGGCount_After(TDateTime a_date, const QString& a_spotId) const;
    void FreeGGCount_PSS(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss, int32_t& a_dd_before,
                         int32_t& a_dd_after) const;
    QString FreeGGCount_PSS_ToString(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                     bool AUseShortText) const;
    void FreeGGCount_Spot(const QString& a_spotId, TDateTime a_dateStart, TDateTime a_dateEnd, int32_t& a_dd_before,
                          int32_t& a_dd_after) const;
    // "" when both are 0 or less; else "-b .. +a", a side of 0 or less shown as "0".
    static QString GG_ToDisplayText(int32_t a_dd_before, int32_t a_dd_after);

    QString SpotId_Selected() const { return FSpotId_Selected; }
    TDateTime DateStart() const { return FDateStart; }
    TDateTime DateEnd() const { return FDateEnd; }

private:
    TAggiungiGG_Day* Internal_GetOrAdd(TDateTime a_date);
    int32_t Internal_Conta(TDateTime a_date, int a_dir, const QString& a_spotId) const;

    QString FSpotId_Selected;
    TDateTime FDateStart = 0;
    TDateTime FDateEnd = 0;
    std::vector<std::unique_ptr<TAggiungiGG_Day>> FList;
};

struct TAggiungiGG_DayList_Factory {
    TAggiungiGG_DayList_Factory() = delete;
    // Null for no state or a period that does not resolve; every day of the period has an entry.
    static std::unique_ptr<TAggiungiGG_Day_List> CreateList(const TStatoPO_PiuCelle_UnGiorno* a_state);
};
