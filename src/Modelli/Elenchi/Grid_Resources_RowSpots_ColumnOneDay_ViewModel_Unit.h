#pragma once
// The one-day grid of a booking's spots, as texts ready to show: for a chosen day one row per
// spot in use with its package, its resources of that day, the kind of day (arrival, departure,
// day n of m) and the spot's dates; and the same rows as a CSV file.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"



class TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem {
public:
    TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem();

    // "dd/mm", and "-dd/mm" of the last day when it differs.
    QString GetDates_ShortText() const;

    int32_t FViewModelId = 0;  // from a counter of the run, from 1
    QString SpotId;
    QString Spot_BeachId;
    int32_t SpotIconIndex = -1;
    QString SpotDisplayText;
    QString PacchettoId;
    QString PacchettoDisplayText;
    QString Today_ResourcesText;
    QString Today_ResourcesDiffText;
    int32_t Today_ResourcesDiffCount = 0;
    QString Today_DateKind;
    TRiepilogoDifferenze_BookingInfoItem Today_BookingInfo;
    TDateTime Spot_DateStart_NoShow = 0;
    TDateTime Spot_DateEnd_NoShow = 0;
};

class TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList {
public:
    struct TColumnHeaders {
        QString Posto, Pacchetto, Today_Resources, Today_ResourcesDiff, Today_DayKind, Date;
    };

    // All rows for an empty id, else those of that beach.
    int GetRowsCount(const QString& a_beachId) const;
    // Takes the row; null is ignored.
    void Add(std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem> a_item);
    const std::vector<std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem>>& Items() const { return FItems; }

    TDateTime FObservedDate = 0;
    TColumnHeaders FColumnHeaders;

private:
    std::vector<std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem>> FItems;
};

struct TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory {
    TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory() = delete;
    // The rows of the spots in the order given (empty ids and ids the summary lacks left out).
    static std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList> CreateVM(const TSummary_All& a_summary,
                                                                                         const QStringList& a_spotIds);
};

struct TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV_Options {
    QString Filter_BeachId;  // empty: every beach
};

class TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV {
public:
    // "Stato dd mmm yyyy.csv" of the observed day.
    static QString SuggestFileName(const TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList& a_vm);
    void CreateCSV(const TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList* a_vm,
                   const TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV_Options& a_options);
    // UTF-16 little-endian with its byte-order mark, written beside the file and renamed over it,
    // so a failed write leaves the old file whole; raises with the system's reason.
    void SaveToFile(const QString& a_path) const;
    const QString& CSV() const { return FCSV; }

private:
    QString FCSV;
};
