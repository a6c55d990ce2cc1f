/*
 * Fills a seasons list from a fixed table of months and days, placing every row in the one year
 * that TCurrentSeasonHelper gives. CreaStagioniDEMO wraps RiempiStagioniDEMO for callers that need
 * a new list.
 */
#include "Modelli/Prezzi/TDatiDemo_Stagioni_Unit.h"

#include <cstdint>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

namespace {

struct TDemoSeasonRow {
    int textId;
    int fromMonth;
    int fromDay;
    int toMonth;
    int toDay;
    uint32_t colore;
};

// Both dates of a row belong to the season. Each row starts the day after the one before ends (30
// June, then 1 July), so a stay across two of them meets no gap.
constexpr TDemoSeasonRow kDemoSeasons[] = {
    {635, 5, 1, 6, 30, 0xFF90EE90u},  // "Bassa stagione", light green
    {636, 7, 1, 7, 31, 0xFFFFA500u},  // "Media stagione", orange
    {637, 8, 1, 8, 31, 0xFFFF0000u},  // "Alta stagione", red
    {638, 9, 1, 9, 15, 0xFF0000FFu},  // "Bassa stagione (settembre)", blue
};

}  // namespace

std::unique_ptr<TStagioni> TDatiDemo_Stagioni::CreaStagioniDEMO() {
    auto list = std::make_unique<TStagioni>();
    RiempiStagioniDEMO(list.get());
    // Must follow the filling, so that the demo seasons do not count as user changes.
    list->SetModificato(false);
    return list;
}

void TDatiDemo_Stagioni::RiempiStagioniDEMO(TStagioni* a_list) {
    if (!a_list) return;
    const int year = TCurrentSeasonHelper::GetCurrentOrNextSeason();
    for (const TDemoSeasonRow& row : kDemoSeasons) {
        auto season = std::make_unique<TStagione>();
        season->SetStagioneId(TQBX_GUIDHelper::NewGUID_AsString());
        season->SetNome(TTraduci::Id(row.textId));
        season->SetDataDa(DateTimeCore::EncodeDate(year, row.fromMonth, row.fromDay));
        season->SetDataA(DateTimeCore::EncodeDate(year, row.toMonth, row.toDay));
        season->SetColore(row.colore);
        (void)a_list->Add(std::move(season));
    }
}
