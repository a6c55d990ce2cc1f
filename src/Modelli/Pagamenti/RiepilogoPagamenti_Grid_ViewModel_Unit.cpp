/*
 * Flattens the payments summary into one list of rows and answers the grid's questions about it by
 * row and column number. Prepare builds everything at once: a heading for each month, its days, a
 * separator, the totals and sometimes a net row. FRowKind records which derived type a row has,
 * and CellText casts by it, so kind and type must always be set together. The row numbers follow
 * the order of creation.
 */
#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"

using namespace Qt::StringLiterals;
using GridVmRowKind = TRiepilogoPagamenti_Grid_ViewModel_RowKind_Enum;
using GridVmGruppo = TRiepilogoPagamenti_Gruppo_PerGiorni_Enum;

namespace RiepilogoPagamenti_Grid_ViewModel_Unit_detail {
// A zero amount leaves the cell blank.
QString GridVm_Amount(Currency a_value) { return a_value == Currency() ? QString() : Format(u"%m"_s, {a_value}); }
}  // namespace RiepilogoPagamenti_Grid_ViewModel_Unit_detail

using namespace RiepilogoPagamenti_Grid_ViewModel_Unit_detail;

TRiepilogoPagamenti_Grid_ViewModel::TRiepilogoPagamenti_Grid_ViewModel() = default;
TRiepilogoPagamenti_Grid_ViewModel::~TRiepilogoPagamenti_Grid_ViewModel() = default;

// Each call starts over and destroys the old rows, so pointers obtained from FindRow_ByRowIndexAbs
// before it must not be used after it.
void TRiepilogoPagamenti_Grid_ViewModel::Prepare(const QList<TRiepilogoPagamenti_Item*>& a_items) {
    FColHeader_Date = u"Data"_s;
    FColHeader_OperationsCount = u"Num. op."_s;
    FColHeader_SumPos = u"Totale"_s;
    FColHeader_SumNeg = u"Storni"_s;
    for (uint8_t g = 0; g <= 6; ++g) FColHeader_Group[g] = TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::ToDisplayText(GridVmGruppo(g));
    FTotali = u"TOTALI"_s;
    FTotali_Netto = u"NETTO"_s;
    FItems.clear();
    int32_t index = 0;
    FRowCount = 0;
    // The column titles are already set at this point, so an empty summary still has its headers,
    // with no rows and no totals.
    if (a_items.isEmpty()) return;
    // Captures index by reference: headings, days and totals draw from one counter, which keeps
    // FRowIndex_Abs equal to the position in FItems.
    auto header = [&](const QString& a_text, bool a_line) {
        auto r = std::make_unique<TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Intestazione>();
        r->FRowKind = GridVmRowKind::rpgvmrk_Mese_Intestazione;
        r->FRowIndex_Abs = index++;
        r->FDisplayText = a_text;
        r->FDrawLine = a_line;
        FItems.push_back(std::move(r));
    };
    TRaggruppaPer_Mese months;
    for (const TRiepilogoPagamenti_Item* i : a_items) {
        if (!i) continue;
        QString text;
        // One grouping object serves the whole loop and reports when a day needs a new heading,
        // whose text it supplies. The heading has to be added before the day's row to get the
        // lower number.
        if (months.CreaGruppo(i->Date, text)) header(text, false);
        auto r = std::make_unique<TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Data>();
        r->FRowKind = GridVmRowKind::rpgvmrk_Giorno_Dati;
        r->FRowIndex_Abs = index++;
        r->FDate = i->Date;
        r->FOperationsCount = i->OperationCount;
        r->FSumPos = i->Pos;
        r->FSumNeg = i->Neg;
        for (uint8_t g = 0; g <= 6; ++g) r->FGroups[g] = i->FGruppiPerGGPermanenza.GetSumPagamenti(GridVmGruppo(g));
        FItems.push_back(std::move(r));
    }
    // A heading without text but with the line flag serves as the separator before the totals.
    header(QString(), true);
    TRiepilogoPagamenti_Item_SOMMA somma;
    // The sums are taken from the items themselves, not from the rows built above.
    somma.CreaDa(a_items);
    auto total = std::make_unique<TRiepilogoPagamenti_Grid_ViewModel_Row_Total_Sum>();
    total->FRowKind = GridVmRowKind::rpgvmrk_TotalSum;
    total->FRowIndex_Abs = index++;
    total->FOperationsCount = somma.FOperationCount_Sum;
    total->FSumPos = somma.FPos;
    total->FSumNeg = somma.FNeg;
    for (uint8_t g = 0; g <= 6; ++g) total->FGroups[g] = somma.FGruppi.GetSumPagamenti(GridVmGruppo(g));
    FItems.push_back(std::move(total));
    // If either side is zero, a net row would only repeat an amount of the totals row.
    if (somma.FPos != Currency() && somma.FNeg != Currency()) {
        auto net = std::make_unique<TRiepilogoPagamenti_Grid_ViewModel_Row_Total_Sum_Net>();
        net->FRowKind = GridVmRowKind::rpgvmrk_TotalSum_Net;
        net->FRowIndex_Abs = index++;
        // Works for refunds stored with either sign: receipts of 100 with refunds of -30 give 100
        // + (-30) = 70, and with refunds of 30 they give 100 - 30 = 70.
        net->FSumPos = somma.FNeg < Currency() ? somma.FPos + somma.FNeg : somma.FPos - somma.FNeg;
        // Zero makes the refunds cell of the net row blank, as they are already contained in the
        // net amount.
        net->FSumNeg = Currency();
        FItems.push_back(std::move(net));
    }
    // Includes headings and separator, not just the days.
    FRowCount = index;
}

TRiepilogoPagamenti_Grid_ViewModel_RowBase* TRiepilogoPagamenti_Grid_ViewModel::FindRow_ByRowIndexAbs(int32_t a_index) const {
    // Rows are made in index order: the row is usually at its own index.
    if (a_index >= 0 && size_t(a_index) < FItems.size() && FItems[size_t(a_index)]->FRowIndex_Abs == a_index)
        return FItems[size_t(a_index)].get();
    // Also reached for a negative or too large index, which matches no row and ends in null.
    for (const auto& r : FItems)
        if (r->FRowIndex_Abs == a_index) return r.get();
    return nullptr;
}

QStringList TRiepilogoPagamenti_Grid_ViewModel::ColumnHeaders() const {
    // This order is the column numbering CellText relies on: four fixed columns, then the groups
    // from column 4 on.
    QStringList h{FColHeader_Date, FColHeader_OperationsCount, FColHeader_SumPos, FColHeader_SumNeg};
    for (const QString& g : FColHeader_Group) h << g;
    return h;
}

QString TRiepilogoPagamenti_Grid_ViewModel::CellText(int32_t a_row, int32_t a_col) const {
    const TRiepilogoPagamenti_Grid_ViewModel_RowBase* r = FindRow_ByRowIndexAbs(a_row);
    // The column check must come before the group lookup below, which uses the number as an array
    // index.
    if (!r || a_col < 0 || a_col >= kColumnCount) return QString();
    switch (r->FRowKind) {
        case GridVmRowKind::rpgvmrk_Mese_Intestazione:
            return a_col == 0 ? static_cast<const TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Intestazione*>(r)->FDisplayText
                              : QString();
        case GridVmRowKind::rpgvmrk_Giorno_Dati:
        case GridVmRowKind::rpgvmrk_TotalSum: {
            // Day and totals rows share this base, so one cast serves their count and amounts.
            // Only the date needs the day's own type.
            const auto* s = static_cast<const TRiepilogoPagamenti_Grid_ViewModel_Row_Somme*>(r);
            if (a_col == 0)
                return r->FRowKind == GridVmRowKind::rpgvmrk_TotalSum
                           ? FTotali
                           : DateToStr(static_cast<const TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Data*>(r)->FDate);
            // The count is printed even when it is 0, unlike the amounts.
            if (a_col == 1) return Format(u"%d"_s, {s->FOperationsCount});
            if (a_col == 2) return GridVm_Amount(s->FSumPos);
            if (a_col == 3) return GridVm_Amount(s->FSumNeg);
            // Column 4 is group 0 and column 10 is group 6.
            return GridVm_Amount(s->FGroups[size_t(a_col - 4)]);
        }
        case GridVmRowKind::rpgvmrk_TotalSum_Net: {
            const auto* n = static_cast<const TRiepilogoPagamenti_Grid_ViewModel_Row_Total_Sum_Net*>(r);
            if (a_col == 0) return FTotali_Netto;
            if (a_col == 2) return GridVm_Amount(n->FSumPos);
            if (a_col == 3) return GridVm_Amount(n->FSumNeg);
            // The net row has no operation count and no split by group.
            return QString();
        }
        case GridVmRowKind::rpgvmrk_Mese_Somma: break;
    }
    return QString();
}
