#pragma once
// What the arrivals bookings grid shows and exports, without its widgets: the texts of a line's
// cells (money as "n.a." for an operator without the right), the sort key of each column, the
// detail rows of a booking's spots on the observed day, the CSV of the lines shown (with or
// without one row per spot, never amounts) and the beach names by id.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Pagamenti/CSV_Base_Unit.h"

class TBooking_Slot_Resources;

// The columns of the bookings grid, left to right.
enum class TArriviEPartenze_Grid_Column : int32_t {
    scolTemporaleState = 0,
    scGuestName,
    scDateStart,
    scDateEnd,
    scGG,
    scDayKind,
    scBookingSpots,
    scResources,
    scRemainingdays,
    scGuestTel,
    scGuestEMail,
    scChiuso,
    scTotPurchases,
    scTotalPaid,
    scAmountDue,
};
constexpr int kArriviEPartenze_Grid_ColumnCount = 15;

struct TArriviEPartenze_Grid_Texts {
    TArriviEPartenze_Grid_Texts() = delete;
    static QString Header(TArriviEPartenze_Grid_Column a_column);
    // None for the columns that do not sort.
    static std::optional<TRiepilogoTotaliPerCliente_SortBy_Enum> SortKey(TArriviEPartenze_Grid_Column a_column);
    // The line's text in that column.
    static QString Cell(const TRiepilogoTotaliPerCliente_Item& a_line, TArriviEPartenze_Grid_Column a_column,
                        bool a_puoVedereImporti);
    // The header of the observed-day column: "dddd d mmmm yyyy", or two short dates for a span.
    static QString DayKindHeader(TDateTime a_start, TDateTime a_end);
    // Bold when the observed day is a first day of the booking or of one of its spots.
    static bool IsFirstDay(const TRiepilogoTotaliPerCliente_Item& a_line);
};

// One row of the detail grid: a spot of the booking on one day.
struct TArriviEPartenze_DetailRow {
    TDateTime Date = 0;
    QString DateText, SlotText, PriceListRow, SlotDateKind, Resources;
    int32_t SlotKind = 0;
    bool Arrival = false, Departure = false;
};

struct TArriviEPartenze_Detail {
    TArriviEPartenze_Detail() = delete;
    // Empty for a line that is not a booking or has no day-by-day spots.
    static std::vector<TArriviEPartenze_DetailRow> Rows(const TRiepilogoTotaliPerCliente_Item* a_line);
};

namespace ArriviEPartenze_Grid_Unit {

class TSpotsResources_CSV_Builder final : public TCSV_Base {
public:
    TSpotsResources_CSV_Builder() = default;
    void Prepare(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_lines, bool a_includeSpots);

protected:
    void WriteHeaderRow() override;

private:
    void AddSpot(TDateTime a_date, const TBooking_Slot_Resources& a_slot);
    QList<const TRiepilogoTotaliPerCliente_Item*> FSortedArray;
    bool FIncludeSpots = false;
};

}  // namespace ArriviEPartenze_Grid_Unit

struct TArriviEPartenze_Grid_Export {
    TArriviEPartenze_Grid_Export() = delete;
    // The bytes of the export: UTF-8 with its mark, then the CSV text.
    static QByteArray Bytes(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_lines, bool a_includeSpots);
    // Whole or not at all: written beside the file and renamed over it. False with the file
    // system's reason. a_owner keeps the lines alive for the call (any thread).
    [[nodiscard]] static bool SaveToFile(std::shared_ptr<const TRiepilogoTotaliPerCliente_List> a_owner,
                                         const QList<const TRiepilogoTotaliPerCliente_Item*>& a_lines,
                                         bool a_includeSpots, const QString& a_path, QString& AErrorText);
};

// Beach names by id, looked up once in the loaded topology (main thread).
class TBeachNameCache {
public:
    void Clear() { FDict_BeachId_BeachName.clear(); }
    QString GetBeachName(const QString& ABeachId);

private:
    QHash<QString, QString> FDict_BeachId_BeachName;
};
