#pragma once
// One line per day and beach with its bookings, adults, minors and children, sorted by a header
// click on a pool task (only the newest sort lands) and saved as a CSV file of the lines shown
// (whole or not at all; a failure names its reason). Main thread only.

#include <cstdint>

#include "UI/ArriviPartenze/Frame_Grid_Date_Base_Unit.h"
#include "Modelli/Elenchi/Grid_Date_BookingsCounts_GuestsCount_Unit.h"

namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit {
// The same four states as the spot-resources grid, this unit's own type.
enum class TView_Grid_Date_Spot_Resources_State : uint8_t {
    vgdsrs_NonAggiornato = 0,
    vgdsrs_AggiornamentoInCorso = 1,
    vgdsrs_Aggiornato = 2,
    vgdsrs_Aggiornato_NoData = 3,
};
class TLinesTableModel;
using TRows = TFrame_Grid_Date_Rows<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs, TGrid_Date_BookingsCounts_GuestsCount_Array,
                                    TGrid_Date_BookingsCounts_GuestsCount_OrderBy,
                                    TGrid_Date_BookingsCounts_GuestsCount_OrderBy::gdbcgc_ob_None,
                                    TGrid_Date_BookingsCounts_GuestsCount_OrderBy::gdbcgc_ob_ObservedDate>;
}  // namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit

class TFrame_Grid_Date_BookingsCount_GuestsCount : public Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TRows {
public:
    using TState = Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TView_Grid_Date_Spot_Resources_State;

    explicit TFrame_Grid_Date_BookingsCount_GuestsCount(QWidget* AOwner = nullptr);
    ~TFrame_Grid_Date_BookingsCount_GuestsCount() override;

    // Also lets go of the lines shown.
    void SetViewState_NotPrepared(const QString& AText);

    void Refresh() override;
    void SaveToFile();

    TState ViewState() const { return TState(uint8_t(GridViewState())); }

    QPushButton* sbtnSaveToFile = nullptr;

protected:
    Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TRows::TOrderBy ColumnOrder(int AColumn) const override;
    void SetModelRows(TGrid_Date_BookingsCounts_GuestsCount_Array ALines) override;

private:
    Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TLinesTableModel* FModel = nullptr;
};
