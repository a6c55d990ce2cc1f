/*
 * Builds the menus and menu titles for a price grid, its rows and its columns, and holds the
 * stepping rules of the editor for a row's range of values. Each menu is a new list of items, with
 * the enabled state worked out from the grid at that moment, so it must be built again after the
 * grid changes. Nothing here carries out a command; an item only names it by its id. The range
 * editor works on its own copy of the start and end: Prepare must come first, and the plus and
 * minus methods then change that copy, not the row.
 */
#include "Modelli/Listini/PriceList_Grid_RowEditHelper_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/TPriceList_Grid_CopyPasteHelper_Unit.h"

using namespace Qt::StringLiterals;
using Cmd = TView_PriceList_Grid_RowHeaderEdit_CmdId;

namespace {
// The headings under which the menu items are grouped; items of one group stand next to each other
// in the lists below.
const QString kModifica = u"Modifica"_s;
const QString kEditazione = u"Editazione"_s;
const QString kStruttura = u"Struttura"_s;

TPriceList_Grid_MenuItem Item(const QString& a_section, const QString& a_text, Cmd a_cmd, bool a_enabled,
                              bool a_visible = true) {
    // The item takes visible before enabled, the reverse of this function's parameters. Both are
    // bool, so a swap would compile and go unnoticed.
    return {a_section, a_text, a_cmd, a_visible, a_enabled};
}
}  // namespace

// For these grids the menus disable adding, inserting, deleting and editing the values of columns.
// A null grid counts as not special.
bool TPriceList_Grid_RowEditHelper::IsSpecialGrid(const TPriceList_Grid_ViewModel* a_vm) {
    return a_vm && (a_vm->ColumnUoM == TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale ||
                    a_vm->SeasonId == PriceList_SeasonId_AllSeasons);
}

// The reason a paste is refused comes back in error and is dropped, since the menu shows only
// whether it is possible. "Duplica contenuto" is listed here but hidden and disabled, as whole
// grids do not offer it.
QList<TPriceList_Grid_MenuItem> TPriceList_Grid_RowEditHelper::GridMenu(const TPriceList_Grid_ViewModel* a_vm) {
    QString error;
    const bool canPaste = TPriceList_Grid_CopyPasteHelper::GetInstance()->Grid_CanPaste(a_vm, error);
    const bool special = IsSpecialGrid(a_vm);
    return {
        Item(kModifica, u"Modifica i prezzi"_s, Cmd::plgrcmd_Grid_AlterPrices_ShowEditor, true),
        Item(kModifica, u"Modifica i gruppi di file"_s, Cmd::plgrcmd_Grid_ChangeRowGroup_ShowEditor, true),
        Item(kModifica, u"Duplica contenuto"_s, Cmd::plgrcmd_Grid_CopyFrom_ShowEditor, false, false),
        Item(kEditazione, u"Copia griglia"_s, Cmd::plgrcmd_Grid_Edit_Copy, true),
        Item(kEditazione, u"Incolla griglia"_s, Cmd::plgrcmd_Grid_Edit_Paste, canPaste),
        Item(kEditazione, u"Taglia griglia"_s, Cmd::plgrcmd_Grid_Edit_Cut, true),
        Item(kEditazione, u"Pulisci griglia"_s, Cmd::plgrcmd_Grid_Edit_ContentClear, true),
        Item(kStruttura, u"Aggiungi colonna"_s, Cmd::plgrcmd_Grid_Column_AddLast, !special),
        Item(kStruttura, u"Aggiungi gruppo di file"_s, Cmd::plgrcmd_Grid_Row_AddLast, true),
        Item(kStruttura, u"Esporta"_s, Cmd::plgrcmd_Grid_Export, true),
    };
}

QList<TPriceList_Grid_MenuItem> TPriceList_Grid_RowEditHelper::RowMenu(const TPriceList_Grid_ViewModel* a_vm,
                                                                       int32_t a_rowIndexB1) {
    QString error;
    const bool canPaste = TPriceList_Grid_CopyPasteHelper::GetInstance()->CanPaste_Row(a_vm, a_rowIndexB1, error);
    // A null grid counts as having no rows: adding stays enabled and deleting is off.
    const int n = a_vm ? a_vm->Rows()->Count() : 0;
    // Duplicating copies from the previous row, so row 1 cannot offer it. Deleting needs n > 1, so
    // the last remaining row cannot be deleted from this menu: with n = 1 both add commands are on
    // and "Elimina rigo" is off.
    return {
        Item(kModifica, u"Modifica i prezzi"_s, Cmd::plgrcmd_ShowView_AlterPricesInSameRow, true),
        Item(kModifica, u"Modifica le file nel rigo"_s, Cmd::plgrcmd_ChangesValues_ShowEditor, true),
        Item(kModifica, u"Duplica contenuto"_s, Cmd::plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice, a_rowIndexB1 > 1),
        Item(kEditazione, u"Copia rigo"_s, Cmd::plgrcmd_Row_ContentCopy, true),
        Item(kEditazione, u"Incolla rigo"_s, Cmd::plgrcmd_Row_ContentPaste, canPaste),
        Item(kEditazione, u"Taglia rigo"_s, Cmd::plgrcmd_Row_ContentCut, true),
        Item(kEditazione, u"Pulisci rigo"_s, Cmd::plgrcmd_Row_ContentClear, true),
        Item(kStruttura, u"Aggiungi rigo qui"_s, Cmd::plgrcmd_AddRow_Before, n < kMaxRows),
        Item(kStruttura, u"Aggiungi rigo alla fine"_s, Cmd::plgrcmd_AddRow_Last, n < kMaxRows),
        Item(kStruttura, u"Elimina rigo"_s, Cmd::plgrcmd_DeleteRow, n > 1),
    };
}

// Follows the rules of RowMenu with columns in place of rows, and adds the test for special grids,
// whose prices can still be altered, copied and cleared.
QList<TPriceList_Grid_MenuItem> TPriceList_Grid_RowEditHelper::ColumnMenu(const TPriceList_Grid_ViewModel* a_vm,
                                                                          int32_t a_columnIndexB1) {
    QString error;
    const bool canPaste =
        TPriceList_Grid_CopyPasteHelper::GetInstance()->Column_CanPaste(a_vm, a_columnIndexB1, error);
    const int m = a_vm ? a_vm->Columns()->Count() : 0;
    const bool special = IsSpecialGrid(a_vm);
    return {
        Item(kModifica, u"Modifica i prezzi"_s, Cmd::plgrcmd_Column_ShowView_AlterPricesInSameColumn, true),
        Item(kModifica, u"Modifica i valori della colonna"_s, Cmd::plgrcmd_Column_ChangesValues_ShowEditor, !special),
        Item(kModifica, u"Duplica contenuto"_s, Cmd::plgrcmd_Column_ShowView_DuplicatePreviousColumn_AlterPrice,
             a_columnIndexB1 > 1),
        Item(kEditazione, u"Copia colonna"_s, Cmd::plgrcmd_Column_ContentCopy, true),
        Item(kEditazione, u"Incolla colonna"_s, Cmd::plgrcmd_Column_ContentPaste, canPaste),
        Item(kEditazione, u"Taglia colonna"_s, Cmd::plgrcmd_Column_ContentCut, true),
        Item(kEditazione, u"Pulisci colonna"_s, Cmd::plgrcmd_Column_ContentClear, true),
        Item(kStruttura, u"Aggiungi colonna qui"_s, Cmd::plgrcmd_Column_Insert, m < kMaxColumns && !special),
        Item(kStruttura, u"Aggiungi colonna alla fine"_s, Cmd::plgrcmd_Column_AddLast, m < kMaxColumns && !special),
        Item(kStruttura, u"Elimina colonna"_s, Cmd::plgrcmd_Column_Delete, m > 1 && !special),
    };
}

QString TPriceList_Grid_RowEditHelper::GridMenuTitle() { return u"Griglia prezzi"_s; }

QString TPriceList_Grid_RowEditHelper::RowMenuTitle(const TPriceList_Grid_ViewModel* a_vm, int32_t a_rowIndexB1) {
    QString s = Format(u"Rigo selezionato: %d"_s, {a_rowIndexB1});
    // The second line appears only when the row exists. The last row is recognised by the highest
    // index, not by the count, and is passed on so that its header can be worded differently.
    if (const TPriceList_Grid_RowViewModel* r = a_vm ? a_vm->Rows()->Find(a_rowIndexB1) : nullptr)
        s += u"\n"_s + r->GetRowHeaderDisplayText(a_vm->RowUoM, a_rowIndexB1 == a_vm->Rows()->GetMaxIndexB1()) +
             u"\n"_s;
    return s;
}

// Built like RowMenuTitle, from the column's header text and the grid's column unit.
QString TPriceList_Grid_RowEditHelper::ColumnMenuTitle(const TPriceList_Grid_ViewModel* a_vm, int32_t a_columnIndexB1) {
    QString s = Format(u"Colonna selezionata: %d"_s, {a_columnIndexB1});
    if (const TPriceList_Grid_ColumnViewModel* c = a_vm ? a_vm->Columns()->Find(a_columnIndexB1) : nullptr)
        s += u"\n"_s +
             c->GetColumnHeaderDisplayText(a_vm->ColumnUoM, a_columnIndexB1 == a_vm->Columns()->GetMaxIndexB1()) +
             u"\n"_s;
    return s;
}

// ---- range editor

void TPriceList_Grid_RowRange_Editor::Prepare(const TPriceList_Grid_ViewModel* a_vm, int32_t a_rowIndexB1) {
    // Reloads every field from the row, so the same editor can serve one row after another. A row
    // that is not found gives the range 1 to 1 and is not treated as the last.
    FRowIndexB1 = a_rowIndexB1;
    const TPriceList_Grid_RowViewModel* r = a_vm ? a_vm->Rows()->Find(a_rowIndexB1) : nullptr;
    FIsLastRow = r && a_rowIndexB1 == a_vm->Rows()->GetMaxIndexB1();
    FValueStart = r ? r->ValueStart : 1;
    FValueEnd = r ? r->ValueEnd : 1;
    // Row 3 cannot start below 3, which leaves at least one value for each row above it.
    FValueStart_Min = a_rowIndexB1;
}

// Returns false when nothing changed. The end needs no care, because lowering the start cannot
// pass it.
bool TPriceList_Grid_RowRange_Editor::StartMinus() {
    if (FValueStart <= FValueStart_Min || FValueStart == 1) return false;
    --FValueStart;
    return true;
}

bool TPriceList_Grid_RowRange_Editor::StartPlus() {
    ++FValueStart;
    // The end is pushed along when the start passes it: 4 to 4 becomes 5 to 5. An end of 0, the
    // open range, is left alone.
    if (FValueEnd > 0 && FValueEnd < FValueStart) FValueEnd = FValueStart;
    return true;
}

// Lowering the end below the start pulls the start down with it. With a minimum of 3, the range 4
// to 4 becomes 3 to 3, and the next call returns false.
bool TPriceList_Grid_RowRange_Editor::EndMinus() {
    if (!EndButtonsEnabled() || FValueEnd == 1) return false;
    const int32_t e = FValueEnd - 1;
    if (e < FValueStart) {
        // Tested before either field is assigned, so a refused step leaves the range as it was.
        if (e < FValueStart_Min) return false;
        FValueStart = e;
    }
    FValueEnd = e;
    return true;
}

// Only the end moves: raising it cannot put a closed range out of order.
bool TPriceList_Grid_RowRange_Editor::EndPlus() {
    if (!EndButtonsEnabled()) return false;
    ++FValueEnd;
    return true;
}

QString TPriceList_Grid_RowRange_Editor::EndText() const {
    // Only the last row can be open-ended; any other row shows its number, even 0.
    if (FIsLastRow && FValueEnd <= 0) return u"Tutte le altre"_s;
    return QString::number(FValueEnd);
}
