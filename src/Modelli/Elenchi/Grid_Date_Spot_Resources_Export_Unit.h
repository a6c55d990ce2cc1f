#pragma once
// The CSV of the rows shown by the grid of spots and their equipment day by day: one line per
// data row, in grid order, written whole or not at all.

#include <QByteArray>
#include <QString>
#include <memory>

#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Modelli/Pagamenti/CSV_Base_Unit.h"

namespace Grid_Date_Spot_Resources_Export_Unit {

class TSpotsResources_CSV_Builder final : public TCSV_Base {
public:
    // Raises "Error Message" for a row kind beyond total or a day kind beyond the five.
    void Prepare(const TGrid_Date_Spot_Resources_RowArray& ARows);

protected:
    void WriteHeaderRow() override;

private:
    TGrid_Date_Spot_Resources_RowArray FSortedArray;
    TBeachNameCache FBeachNameCache;
};

}  // namespace Grid_Date_Spot_Resources_Export_Unit

struct TGrid_Date_Spot_Resources_Export {
    TGrid_Date_Spot_Resources_Export() = delete;
    // "Allestimenti"
    static QString SuggestedBaseName() { return QStringLiteral("Allestimenti"); }
    // UTF-8 with its mark, then the CSV text; the mark alone without data rows.
    static QByteArray Bytes(const TGrid_Date_Spot_Resources_RowArray& ARows);
    // Whole or not at all (written beside the file and renamed over it); false with the file
    // system's reason. AOwner keeps the rows alive for the call (any thread).
    [[nodiscard]] static bool SaveToFile(std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> AOwner,
                                         const TGrid_Date_Spot_Resources_RowArray& ARows, const QString& APath,
                                         QString& AErrorText);
};
