/*
 * Holds one clone of a source grid, with the kind of operation and the row or column it concerns,
 * and pastes from that clone. The copy methods check their input and store through Take; the cut
 * methods run the matching copy, change the kind and then empty the source. Each paste first runs
 * its own check, which compares the stored kind, the sizes where they matter and the units of
 * measure. The pastes are const and leave the clipboard as it was.
 */
#include "Modelli/Listini/TPriceList_Grid_CopyPasteHelper_Unit.h"

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

using namespace Qt::StringLiterals;
using K = TPriceList_CopyPasteOpKind;

TPriceList_Grid_CopyPasteHelper::TPriceList_Grid_CopyPasteHelper() = default;
// Defined where the view model's type is complete, as the unique_ptr member needs it to delete the
// clone.
TPriceList_Grid_CopyPasteHelper::~TPriceList_Grid_CopyPasteHelper() = default;

TPriceList_Grid_CopyPasteHelper* TPriceList_Grid_CopyPasteHelper::GetInstance() {
    // Built on the first call and kept until the program ends, so callers must not delete the
    // pointer they get.
    static TPriceList_Grid_CopyPasteHelper s_instance;
    return &s_instance;
}

void TPriceList_Grid_CopyPasteHelper::Clear() {
    FOpKind = K::plcpok_None;
    FSourceVM.reset();
    FSourceRowIndexB1 = 0;
    FSourceColumnIndexB1 = 0;
}

// The source must not be null; the callers check that. An index of 0 marks the one that does not
// apply: a row copy stores column 0, and a grid copy stores 0 for both.
void TPriceList_Grid_CopyPasteHelper::Take(K a_kind, const TPriceList_Grid_ViewModel* a_source, int32_t a_row,
                                           int32_t a_column) {
    // The clone is made before the other fields change, so if cloning throws they still describe
    // the content held until then.
    FSourceVM = a_source->DeepClone();
    FOpKind = a_kind;
    FSourceRowIndexB1 = a_row;
    FSourceColumnIndexB1 = a_column;
}

// A refused copy returns before Take, so what was copied earlier can still be pasted.
bool TPriceList_Grid_CopyPasteHelper::Copy_Row(const TPriceList_Grid_ViewModel* ASourceVM, int32_t ARowIndexB1,
                                               QString& AErrorText) {
    AErrorText.clear();
    if (!ASourceVM) {
        AErrorText = u"Modello sorgente assente."_s;
        return false;
    }
    if (ARowIndexB1 <= 0) {
        AErrorText = u"Non è stata specificato il rigo sorgente."_s;
        return false;
    }
    Take(K::plcpok_Row_Copy, ASourceVM, ARowIndexB1, 0);
    return true;
}

bool TPriceList_Grid_CopyPasteHelper::Cut_Row(TPriceList_Grid_ViewModel* ASourceVM, int32_t ARowIndexB1,
                                              QString& AErrorText) {
    if (!Copy_Row(ASourceVM, ARowIndexB1, AErrorText)) return false;
    FOpKind = K::plcpok_Row_Cut;
    // The row is emptied only after the clone is stored. In the opposite order the clipboard would
    // hold an empty row and the prices would be lost.
    ASourceVM->Cells()->ClearRowContent(ARowIndexB1);
    return true;
}

bool TPriceList_Grid_CopyPasteHelper::Column_Copy(const TPriceList_Grid_ViewModel* ASourceVM, int32_t AColumnIndexB1,
                                                  QString& AErrorText) {
    AErrorText.clear();
    if (!ASourceVM) {
        AErrorText = u"Modello sorgente assente."_s;
        return false;
    }
    if (AColumnIndexB1 <= 0) {
        AErrorText = u"Non è stata specificata la colonna sorgente."_s;
        return false;
    }
    Take(K::plcpok_Column_Copy, ASourceVM, 0, AColumnIndexB1);
    return true;
}

bool TPriceList_Grid_CopyPasteHelper::Column_Cut(TPriceList_Grid_ViewModel* ASourceVM, int32_t AColumnIndexB1,
                                                 QString& AErrorText) {
    if (!Column_Copy(ASourceVM, AColumnIndexB1, AErrorText)) return false;
    FOpKind = K::plcpok_Column_Cut;
    // Empties the caller's grid only; the stored clone is a separate object and keeps the column's
    // prices for the paste.
    ASourceVM->Cells()->ClearColumnContent(AColumnIndexB1);
    return true;
}

bool TPriceList_Grid_CopyPasteHelper::Grid_Copy(const TPriceList_Grid_ViewModel* ASourceVM, QString& AErrorText) {
    AErrorText.clear();
    if (!ASourceVM) {
        AErrorText = u"Modello sorgente assente."_s;
        return false;
    }
    // Frees the previous clone before the new one is made. It stands after the null check, so a
    // refused copy does not empty the clipboard.
    Clear();
    Take(K::plcpok_Grid_Copy, ASourceVM, 0, 0);
    return true;
}

bool TPriceList_Grid_CopyPasteHelper::Grid_Cut(TPriceList_Grid_ViewModel* ASourceVM, QString& AErrorText) {
    if (!Grid_Copy(ASourceVM, AErrorText)) return false;
    FOpKind = K::plcpok_Grid_Cut;
    // Only the cells go: the source keeps its rows, columns and units, so the cut grid can be
    // pasted back onto it.
    ASourceVM->Cells()->Clear();
    return true;
}

// Needs both a held clone and a destination, so the callers test these first. It writes
// a_errorText only on a mismatch and relies on them to have cleared it.
bool TPriceList_Grid_CopyPasteHelper::UnitsMatch(const TPriceList_Grid_ViewModel* a_dest, QString& a_errorText) const {
    if (FSourceVM->RowUoM != a_dest->RowUoM) {
        a_errorText = u"Non è possibile incollare una griglia le cui righe hanno unità di misura diversa."_s;
        return false;
    }
    if (FSourceVM->ColumnUoM != a_dest->ColumnUoM) {
        a_errorText = u"Non è possibile incollare una griglia le cui colonne hanno unità di misura diversa."_s;
        return false;
    }
    return true;
}

// The column counts must agree, while the row counts may differ: a row from a grid of 4 rows and 6
// columns fits any of the 9 rows of a 9 by 6 grid, and row 10 is refused.
bool TPriceList_Grid_CopyPasteHelper::CanPaste_Row(const TPriceList_Grid_ViewModel* ADestVM, int32_t ADestRowIndexB1,
                                                   QString& AErrorText) const {
    AErrorText.clear();
    // A held column or whole grid does not count as a row, even though its clone contains rows.
    if ((FOpKind != K::plcpok_Row_Copy && FOpKind != K::plcpok_Row_Cut) || !FSourceVM) {
        AErrorText = u"Prima di incollare, è necessario copiare un rigo."_s;
        return false;
    }
    if (!ADestVM || ADestRowIndexB1 < 1) {
        AErrorText = u"Non è stata specificato il rigo di destinazione."_s;
        return false;
    }
    if (FSourceVM->Columns()->Count() != ADestVM->Columns()->Count()) {
        AErrorText = u"Il numero di colonne è diverso."_s;
        return false;
    }
    if (ADestVM->Rows()->Count() < ADestRowIndexB1) {
        AErrorText = u"La destinazione non contiene il rigo."_s;
        return false;
    }
    return UnitsMatch(ADestVM, AErrorText);
}

bool TPriceList_Grid_CopyPasteHelper::Paste_Row(TPriceList_Grid_ViewModel* ADestVM, int32_t ADestRowIndexB1,
                                                QString& AErrorText) const {
    if (!CanPaste_Row(ADestVM, ADestRowIndexB1, AErrorText)) return false;
    const int m = FSourceVM->Columns()->Count();
    // Goes through the positions from 1 to the column count, which the check has found equal in
    // both grids.
    for (int32_t i = 1; i <= m; ++i) {
        const TPriceList_Grid_CellViewModel* src = FSourceVM->Cells()->Find(FSourceRowIndexB1, i);
        if (!src) {
            // An absent source cell removes the destination's one, so no old price is left among
            // the pasted ones.
            ADestVM->Cells()->DeleteCell(ADestRowIndexB1, i);
            continue;
        }
        TPriceList_Grid_CellViewModel* dest = ADestVM->Cells()->Find(ADestRowIndexB1, i);
        if (!dest) dest = ADestVM->Cells()->AddEmpty(ADestRowIndexB1, i);
        dest->DeepCopy(src);
        // The cell must carry its own position, whatever DeepCopy brought along: pasting row 2
        // onto row 5 turns the source cell (2, 3) into (5, 3).
        dest->RowIndexBase1 = ADestRowIndexB1;
        dest->ColumnIndexBase1 = i;
    }
    return true;
}

bool TPriceList_Grid_CopyPasteHelper::Column_CanPaste(const TPriceList_Grid_ViewModel* ADestVM,
                                                      int32_t ADestColumnIndexB1, QString& AErrorText) const {
    AErrorText.clear();
    if ((FOpKind != K::plcpok_Column_Copy && FOpKind != K::plcpok_Column_Cut) || !FSourceVM) {
        AErrorText = u"Prima di incollare, è necessario copiare una colonna."_s;
        return false;
    }
    if (!ADestVM || ADestColumnIndexB1 < 1) {
        AErrorText = u"Non è stata specificata la colonna di destinazione."_s;
        return false;
    }
    // The reverse of the row rule: here the row counts must agree, and the column counts may
    // differ as long as the destination column exists.
    if (FSourceVM->Rows()->Count() != ADestVM->Rows()->Count()) {
        AErrorText = u"Il numero di righe è diverso."_s;
        return false;
    }
    if (ADestVM->Columns()->Count() < ADestColumnIndexB1) {
        AErrorText = u"La destinazione non contiene la colonna."_s;
        return false;
    }
    return UnitsMatch(ADestVM, AErrorText);
}

bool TPriceList_Grid_CopyPasteHelper::Column_Paste(TPriceList_Grid_ViewModel* ADestVM, int32_t ADestColumnIndexB1,
                                                   QString& AErrorText) const {
    if (!Column_CanPaste(ADestVM, ADestColumnIndexB1, AErrorText)) return false;
    const int n = FSourceVM->Rows()->Count();
    // The source column stays fixed while the row runs, so with source column 2 and destination
    // column 4 the cell (1, 2) goes to (1, 4), then (2, 2) to (2, 4).
    for (int32_t i = 1; i <= n; ++i) {
        const TPriceList_Grid_CellViewModel* src = FSourceVM->Cells()->Find(i, FSourceColumnIndexB1);
        if (!src) {
            ADestVM->Cells()->DeleteCell(i, ADestColumnIndexB1);
            continue;
        }
        TPriceList_Grid_CellViewModel* dest = ADestVM->Cells()->Find(i, ADestColumnIndexB1);
        if (!dest) dest = ADestVM->Cells()->AddEmpty(i, ADestColumnIndexB1);
        // Unlike Paste_Row, no position is assigned after the copy, so the cell stays in its place
        // only as long as CopyData leaves its indexes alone.
        dest->CopyData(src);
    }
    return true;
}

// No sizes are compared, because a grid paste replaces the rows and columns as well; only the
// units must agree.
bool TPriceList_Grid_CopyPasteHelper::Grid_CanPaste(const TPriceList_Grid_ViewModel* ADestVM, QString& AErrorText) const {
    AErrorText.clear();
    if ((FOpKind != K::plcpok_Grid_Copy && FOpKind != K::plcpok_Grid_Cut) || !FSourceVM) {
        AErrorText = u"Prima di incollare, è necessario copiare una griglia prezzi."_s;
        return false;
    }
    if (!ADestVM) {
        AErrorText = u"Non è stata specificato la griglia prezzi di destinazione."_s;
        return false;
    }
    return UnitsMatch(ADestVM, AErrorText);
}

bool TPriceList_Grid_CopyPasteHelper::Grid_Paste(TPriceList_Grid_ViewModel* ADestVM, QString& AErrorText) const {
    if (!Grid_CanPaste(ADestVM, AErrorText)) return false;
    // DeepCopy overwrites the whole destination, so its identity is put aside first and restored
    // afterwards. Without this the destination would take on the source's id and model, and two
    // grids could answer to the same id.
    const QString gridId = ADestVM->GridId;
    const QString displayText = ADestVM->DisplayText;
    const TPriceList_GridVM_ModelKind modelKind = ADestVM->ModelKind;
    const QString modelId = ADestVM->ModelId;
    const QString seasonId = ADestVM->SeasonId;
    ADestVM->DeepCopy(FSourceVM.get());
    ADestVM->GridId = gridId;
    ADestVM->DisplayText = displayText;
    ADestVM->ModelKind = modelKind;
    ADestVM->ModelId = modelId;
    ADestVM->SeasonId = seasonId;
    return true;
}
