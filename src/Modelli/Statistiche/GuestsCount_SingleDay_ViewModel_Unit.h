#pragma once
// The guests count of one day, without widgets: the view parameters taken from the day's
// bookings sum, the pie's slices as plain values, what the frame shows (title, counters, the
// notice with the estimate for bookings without guest numbers, the sums, the pie), and the host
// that moves the day with the single-date tool bar within the statistics period.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"

class TBookings_Equipments_Spots_SumPerDayList;
class TDate_BookingsSum;

class IGuestsCount_SingleDay_ViewParams {
public:
    virtual ~IGuestsCount_SingleDay_ViewParams();
    virtual TDateTime GetDate() const = 0;
    virtual int32_t GetBookingsCount() const = 0;
    virtual int32_t GetBookingsCount_WithGuests() const = 0;
    virtual int32_t GetBookingsCount_NoGuests() const = 0;
    virtual int32_t GetAdultsCount() const = 0;
    virtual int32_t GetMinorsCount() const = 0;
    virtual int32_t GetChildrenCount() const = 0;
};

class TGuestsCount_SingleDay_ViewParams final : public IGuestsCount_SingleDay_ViewParams {
public:
    TGuestsCount_SingleDay_ViewParams(TDateTime ADate, int32_t ABookingsCount, int32_t ABookingsCount_WithGuests,
                                      int32_t ABookingsCount_NoGuests, int32_t AAdultsCount, int32_t AMinorsCount,
                                      int32_t AChildrenCount);
    // From a day's bookings sum (null: null).
    static std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> Create(const TDate_BookingsSum* ASum);

    TDateTime GetDate() const override { return FDate; }
    int32_t GetBookingsCount() const override { return FBookingsCount; }
    int32_t GetBookingsCount_WithGuests() const override { return FBookingsCount_WithGuests; }
    int32_t GetBookingsCount_NoGuests() const override { return FBookingsCount_NoGuests; }
    int32_t GetAdultsCount() const override { return FAdultsCount; }
    int32_t GetMinorsCount() const override { return FMinorsCount; }
    int32_t GetChildrenCount() const override { return FChildrenCount; }

private:
    TDateTime FDate;
    int32_t FBookingsCount;
    int32_t FBookingsCount_WithGuests;
    int32_t FBookingsCount_NoGuests;
    int32_t FAdultsCount;
    int32_t FMinorsCount;
    int32_t FChildrenCount;
};

// One slice of a pie.
struct TPieSeriesDataItem {
    int32_t Count = 0;
    QString LegendDisplayText;
    uint32_t Color = 0;  // #AARRGGBB
    bool operator==(const TPieSeriesDataItem&) const = default;
};

class IPieSeriesDataItems {
public:
    virtual ~IPieSeriesDataItems();
    // Appends a slice; its index.
    virtual int Add(int32_t ACount, const QString& ALegendDisplayText, uint32_t AColor) = 0;
    // The slices in the order added.
    virtual QList<TPieSeriesDataItem> ToArray() const = 0;
};

class TPieSeriesDataItems final : public IPieSeriesDataItems {
public:
    int Add(int32_t ACount, const QString& ALegendDisplayText, uint32_t AColor) override;
    QList<TPieSeriesDataItem> ToArray() const override;

private:
    std::vector<std::unique_ptr<TPieSeriesDataItem>> FItems;
};

// What the guests frame shows; the frame copies it into its controls.
class TGuestsCount_SingleDay_ViewModel {
public:
    static constexpr uint32_t kColorAdults = 0xFFDBF9FFu;
    static constexpr uint32_t kColorMinors = 0xFFFFDBFBu;
    static constexpr uint32_t kColorChildren = 0xFFF6FFDBu;

    // Starts cleared.
    TGuestsCount_SingleDay_ViewModel();

    // Shows a day (null or a day of 0: cleared, as ClearViewGuestsCount). A day with bookings
    // without guest numbers switches the estimate on again.
    void PrepareViewGuestsCount(std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> AParams);
    void ClearViewGuestsCount();
    // The operator flipped the estimate switch: the sums follow.
    void SetEstimateSwitchOn(bool AOn);

    std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> Params() const { return FGuestsCountParams; }
    QString TitleText() const { return FTitle; }
    QString AdultsText() const { return FAdults; }
    QString MinorsText() const { return FMinors; }
    QString ChildrenText() const { return FChildren; }
    QString NoticeDescriptionText() const { return FNoticeDescription; }
    // The switch and its question share the visibility.
    bool EstimateSwitchVisible() const { return FSwitchVisible; }
    bool EstimateSwitchEnabled() const { return FSwitchEnabled; }
    bool EstimateSwitchOn() const { return FSwitchOn; }
    QString SumAdultsText() const { return FSumAdults; }
    QString SumMinorsText() const { return FSumMinors; }
    QString SumNotSpecifiedText() const { return FSumNotSpecified; }
    QString SumTotalText() const { return FSumTotal; }
    // The pie's slices (null: the series emptied).
    std::shared_ptr<const IPieSeriesDataItems> PieItems() const { return FPieItems; }

    // The slices of a day: adults, minors, children, each percentage of the whole rounded half to
    // even (negative counts as 0).
    static std::shared_ptr<const IPieSeriesDataItems> CreatePieItems(int32_t AAdults, int32_t AMinors,
                                                                     int32_t AChildren);
    // Round(100 * part / whole), halves to the even neighbour, exact; 0 when either is 0.
    static int32_t PercentHalfEven(int32_t APart, int32_t AWhole);

private:
    void RefreshSums();

    std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> FGuestsCountParams;
    QString FTitle;
    QString FAdults;
    QString FMinors;
    QString FChildren;
    QString FNoticeDescription;
    bool FSwitchVisible = false;
    bool FSwitchEnabled = false;
    bool FSwitchOn = false;
    QString FSumAdults;
    QString FSumMinors;
    QString FSumNotSpecified;
    QString FSumTotal;
    std::shared_ptr<const IPieSeriesDataItems> FPieItems;
};

// The view frame's logic: the tool bar and the guests view for the day it shows, from the
// statistics object (kept alive here; null shows the state without data). Main thread only.
class TStat_GuestsCount_SingleDay_Host {
public:
    TStat_GuestsCount_SingleDay_Host();

    void Prepare(const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                 TDateTime ADay);

    TStat_ToolbarTop_SelectSingleDate_Model& Toolbar() { return FToolbar; }
    const TStat_ToolbarTop_SelectSingleDate_Model& Toolbar() const { return FToolbar; }
    TGuestsCount_SingleDay_ViewModel& View() { return FView; }
    const TGuestsCount_SingleDay_ViewModel& View() const { return FView; }
    TDateTime CurrentDate() const { return FCurrentDate; }
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }
    QString BeachId() const { return FBeachId; }

private:
    void Update();

    TStat_ToolbarTop_SelectSingleDate_Model FToolbar;
    TGuestsCount_SingleDay_ViewModel FView;
    QString FBeachId;
    TDateTime FCurrentDate = 0;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> FStat;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
};
