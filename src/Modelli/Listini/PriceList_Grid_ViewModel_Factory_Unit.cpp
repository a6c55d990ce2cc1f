/*
 * Builds new price grids with default contents. CreateDefaultGrid sets the identity and units,
 * then fills the rows from a template or from the default ranges, and the columns according to the
 * season. The three filling methods clear the list they receive before adding to it, so they
 * replace its content and can be called again, and they number positions from 1 without gaps.
 */
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"

#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

void TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid_Rows(TPriceList_Grid_RowViewModel_List* ARowsVM) {
    if (!ARowsVM) return;
    ARowsVM->Clear();
    // An end of 0 makes the last range open.
    const int32_t ranges[4][2] = {{1, 2}, {3, 5}, {6, 9}, {10, 0}};
    for (int i = 0; i < 4; ++i) {
        auto r = std::make_unique<TPriceList_Grid_RowViewModel>();
        r->RowIndexBase1 = i + 1;
        r->ValueStart = ranges[i][0];
        r->ValueEnd = ranges[i][1];
        ARowsVM->Add(std::move(r));
    }
}

void TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid_Columns_Days(TPriceList_Grid_ColumnViewModel_List* AColumnsVM) {
    if (!AColumnsVM) return;
    AColumnsVM->Clear();
    for (int32_t i = 1; i <= 31; ++i) {
        auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        c->ColumnIndexB1 = i;
        c->ValueStart = i;
        AColumnsVM->Add(std::move(c));
    }
}

void TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid_Columns_AllSeasonsAndIncreases(
    TPriceList_Grid_ColumnViewModel_List* AColumnsVM) {
    if (!AColumnsVM) return;
    AColumnsVM->Clear();
    // These columns carry a code in ValueStart instead of a number of days, and a fixed text that
    // the column header shows as it is.
    const struct {
        const char16_t* text;
        int32_t code;
    } cols[5] = {{u"Stagionale", 2301},
                 {u"Magg. prefestivo", 2803},
                 {u"Magg. festivo", 2804},
                 {u"Magg. sabato", 2805},
                 {u"Magg. domenica", 2806}};
    for (int i = 0; i < 5; ++i) {
        auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        c->ColumnIndexB1 = i + 1;
        c->DisplayText = QString::fromUtf16(cols[i].text);
        c->ValueStart = cols[i].code;
        AColumnsVM->Add(std::move(c));
    }
}

std::unique_ptr<TPriceList_Grid_ViewModel> TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(
    TPriceList_GridVM_ModelKind AModelKind, const QString& AModelId, const QString& ASeasonId,
    const TPriceList_Grid_RowGroup_Prototype* ARowsGroupModel, bool) {
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->GridId = TQBX_GUIDHelper::NewGUID_AsString();
    g->ModelKind = AModelKind;
    g->ModelId = AModelId;
    g->SeasonId = ASeasonId;
    // Decides both the column unit and the set of columns below, which have to agree with each
    // other.
    const bool seasonal = ASeasonId == PriceList_SeasonId_AllSeasons;
    g->RowUoM = TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila;
    g->ColumnUoM = seasonal ? TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale
                            : TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni;
    g->CellUoM = TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA;
    // A template without rows counts as no template, so the default ranges fill in. Copied rows
    // keep the view model numbers of the template's rows.
    if (ARowsGroupModel && ARowsGroupModel->Rows()->Count() > 0)
        g->Rows()->DeepCopy(ARowsGroupModel->Rows());
    else
        CreateDefaultGrid_Rows(g->Rows());
    if (seasonal)
        CreateDefaultGrid_Columns_AllSeasonsAndIncreases(g->Columns());
    else
        CreateDefaultGrid_Columns_Days(g->Columns());
    return g;
}
