/*
 * Numbers the elements on the used part of the grid by walking its cells in a chosen direction.
 * Numerazione_Imposta lists the rows and columns that hold something and prepares a walk over that
 * compacted block. It turns each position of the walk back into a grid index and writes a number
 * and a code into the view model found there. The walk must be prepared first, then moved once
 * before each result is read. Moving changes the position and reading a result advances the count,
 * so cells that are passed over use up no count.
 */
#include "Modelli/GridEditor/Numerazione_Marzo2016_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Modelli/GridEditor/GridEditor_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace {
using D = TOrdinamentoElementiInGriglia;

// Directions 2 to 12 have a walk. With any other value the walk is over at the first move and
// GetSuccessivo gives a result that is not valid.
bool DirezioneValida(int32_t a_d) { return a_d >= 2 && a_d <= 12; }
}  // namespace

// -------------------------------------------------------------------------------------------------
// TOrdinamento_Marzo2016

void TOrdinamento_Marzo2016::Prepara(TOrdinamentoElementiInGriglia a_direzione, int32_t a_rows, int32_t a_cols,
                                     int32_t a_start) {
    FDirezione = a_direzione;
    FMaxRows = a_rows;
    FMaxCols = a_cols;
    // Kept one below the start because the results add the count plus 1: a start of 5 stores 4,
    // and the first result is 4 + 0 + 1 = 5.
    FStartNum = a_start - 1;
    FCount = 0;
    // -1 means not placed yet; the first move puts the walk on its starting corner instead of
    // stepping.
    FCurrentRow = -1;
    FCurrentCol = -1;
    FAZSeqArray.clear();
    FZASeqArray.clear();
    const int32_t cols = a_cols > 0 ? a_cols : 0;
    // Prefixes are needed by the two lettered directions alone; for the others both lists stay
    // empty.
    if (a_direzione == D::ColonneAZ_Righe19)
        FAZSeqArray = TOrdinamentoElementiInGrigliaHelper::GeneraElencoDiPrefissoAlfanumericoAZ(cols, false, true);
    else if (a_direzione == D::ColonneZA_Righe19)
        FZASeqArray = TOrdinamentoElementiInGrigliaHelper::GeneraElencoDiPrefissoAlfanumericoAZ(cols, false, false);
}

// The first call places the walk on a corner. Later calls step one cell along a line and wrap to
// the next line at its end. The last cell is still answered with false; the call after it answers
// true and leaves the position where it was.
bool TOrdinamento_Marzo2016::VaiAColonnaSuccessiva() {
    const int32_t d = int32_t(FDirezione);
    // Must come before the corners are worked out: with no rows or columns, R - 1 or C - 1 would
    // give -1, the mark for not placed.
    if (!DirezioneValida(d) || FMaxRows <= 0 || FMaxCols <= 0) {
        FTerminato = true;
        return FTerminato;
    }
    // Nothing clears this flag, not even Prepara, so a finished object stays finished and a new
    // pass needs a new object.
    if (FTerminato) return true;
    const int32_t R = FMaxRows, C = FMaxCols;
    int32_t& r = FCurrentRow;
    int32_t& c = FCurrentCol;
    const bool first = (r == -1 || c == -1);
    // Starting corners.
    int32_t r0 = 0, c0 = 0;
    // Directions 2 to 8 run along the rows and 9 to 12 along the columns. So 5 and 9 share a
    // corner, but 5 goes next to row 0, column 1 and 9 to row 1, column 0.
    switch (d) {
        case 2: case 4: case 5: case 9: r0 = 0; c0 = 0; break;
        case 3: case 6: case 10: r0 = 0; c0 = C - 1; break;
        case 7: case 11: r0 = R - 1; c0 = 0; break;
        case 8: case 12: r0 = R - 1; c0 = C - 1; break;
        default: break;
    }
    if (first) {
        if (r == -1) r = r0;
        if (c == -1) c = c0;
        return FTerminato;
    }
    switch (d) {
        case 2: case 4: case 5:
            if (c < C - 1) ++c;
            else if (r == R - 1) FTerminato = true;
            else { c = 0; ++r; }
            break;
        // Right to left, top row first. With 2 rows and 3 columns the (row, column) order is
        // (0,2), (0,1), (0,0), (1,2), (1,1), (1,0), then the walk is over.
        case 3: case 6:
            if (c > 0) --c;
            else if (r == R - 1) FTerminato = true;
            else { c = C - 1; ++r; }
            break;
        case 7:
            if (c < C - 1) ++c;
            else if (r > 0) { c = 0; --r; }
            else FTerminato = true;
            break;
        case 8:
            if (c > 0) --c;
            else if (r > 0) { c = C - 1; --r; }
            else FTerminato = true;
            break;
        case 9:
            if (r < R - 1) ++r;
            else if (c == C - 1) FTerminato = true;
            else { r = 0; ++c; }
            break;
        case 10:
            if (r < R - 1) ++r;
            else if (c > 0) { r = 0; --c; }
            else FTerminato = true;
            break;
        case 11:
            if (r > 0) --r;
            else if (c == C - 1) FTerminato = true;
            else { r = R - 1; ++c; }
            break;
        // Bottom to top, last column first. A 2 by 2 block gives (1,1), (0,1), (1,0), (0,0).
        case 12:
            if (r > 0) --r;
            else if (c > 0) { r = R - 1; --c; }
            else FTerminato = true;
            break;
        default: break;
    }
    return FTerminato;
}

// Describes the current position without moving it; calling twice on one cell would advance the
// count twice. In directions 2 and 5 SequenzaNumeroBase1 follows that count. In 3 and 6 to 12 it
// comes from the position, so passed-over cells leave gaps in it.
TGetNextResult TOrdinamento_Marzo2016::GetSuccessivo() {
    TGetNextResult res;
    const int32_t d = int32_t(FDirezione);
    if (!DirezioneValida(d)) return res;
    const int32_t S = FStartNum, n = FCount, R = FMaxRows, C = FMaxCols;
    const int32_t r = FCurrentRow, c = FCurrentCol;
    res.Valido = true;
    res.RowIndexBase0 = r;
    res.ColumnIndexBase0 = c;
    res.NumeroProgressivoBase1 = S + n + 1;
    ++FCount;
    switch (d) {
        // The code is the column's prefix and the row number, and the start shifts the row part:
        // with a start of 10, row 2 gives 9 + 2 + 1 = 12.
        case 2:
            res.SequenzaNumeroBase1 = S + n + 1;
            res.SequenzaCodice = FAZSeqArray.value(c) + QString::number(S + r + 1);
            break;
        case 3:
            res.SequenzaNumeroBase1 = S + r * C + (C - c);
            res.SequenzaCodice = FZASeqArray.value(c) + QString::number(S + r + 1);
            break;
        // The code is the row number followed by the column number, and the start shifts the
        // column part alone: with a start of 11, row 1, column 2 gives "2" and "13", so "213".
        // There is no sequence number here, hence -1.
        case 4:
            res.SequenzaNumeroBase1 = -1;
            res.SequenzaCodice = QString::number(r + 1) + QString::number(S + c + 1);
            break;
        // From here on SequenzaCodice stays empty, which makes Numerazione_Imposta build the code
        // from its own counter.
        case 5: res.SequenzaNumeroBase1 = S + n + 1; break;
        case 6: res.SequenzaNumeroBase1 = S + r * C + (C - c); break;
        // Full rows below the cell, then the cells up to it. With 3 rows, 4 columns and a start of
        // 1, row 1, column 2 gives 1 * 4 + 2 + 1 = 7.
        case 7: res.SequenzaNumeroBase1 = S + (R - 1 - r) * C + c + 1; break;
        case 8: res.SequenzaNumeroBase1 = S + (R - 1 - r) * C + (C - c); break;
        case 9: res.SequenzaNumeroBase1 = S + c * R + r + 1; break;
        case 10: res.SequenzaNumeroBase1 = S + (C - 1 - c) * R + r + 1; break;
        case 11: res.SequenzaNumeroBase1 = S + c * R + (R - r); break;
        // Full columns to the right, then the cells from the bottom up. With 3 rows, 4 columns and
        // a start of 1, row 0, column 2 gives 1 * 3 + 3 = 6.
        case 12: res.SequenzaNumeroBase1 = S + (C - 1 - c) * R + (R - r); break;
        default: break;
    }
    return res;
}

// -------------------------------------------------------------------------------------------------
// TStringGridHelper

bool TStringGridHelper::CellExists(const TGridEditor_Griglia& a_grid, int32_t a_col, int32_t a_row) {
    return a_grid.CellExists(a_col, a_row);
}

bool TStringGridHelper::IsColumnEmpty(const TGridEditor_Griglia& a_grid, int32_t a_col) {
    return a_grid.IsColumnEmpty(a_col);
}

bool TStringGridHelper::IsRowEmpty(const TGridEditor_Griglia& a_grid, int32_t a_row) { return a_grid.IsRowEmpty(a_row); }

// -------------------------------------------------------------------------------------------------
// TGridEditor_LayoutHelper

TPerimetroUtilizzato TGridEditor_LayoutHelper::DeterminaRigheEColonneUtilizzate(const TGridEditor_Griglia& a_grid) {
    // The counts leave out empty lines between the first and the last: with rows 1 and 4 used, the
    // first is 1, the last 4 and the count 2.
    TPerimetroUtilizzato p;
    for (int32_t r = 0; r < a_grid.RowCount(); ++r) {
        if (a_grid.IsRowEmpty(r)) continue;
        if (p.PrimaRiga < 0) p.PrimaRiga = r;
        p.UltimaRiga = r;
        ++p.NumeroDiRighe;
    }
    for (int32_t c = 0; c < a_grid.ColCount(); ++c) {
        if (a_grid.IsColumnEmpty(c)) continue;
        if (p.PrimaColonna < 0) p.PrimaColonna = c;
        p.UltimaColonna = c;
        ++p.NumeroDiColonne;
    }
    return p;
}

QList<int32_t> TGridEditor_LayoutHelper::ColonneNonVuote(const TGridEditor_Griglia& a_grid) {
    QList<int32_t> out;
    for (int32_t c = 0; c < a_grid.ColCount(); ++c)
        if (!a_grid.IsColumnEmpty(c)) out.append(c);
    return out;
}

QList<int32_t> TGridEditor_LayoutHelper::RigheNonVuote(const TGridEditor_Griglia& a_grid) {
    QList<int32_t> out;
    for (int32_t r = 0; r < a_grid.RowCount(); ++r)
        if (!a_grid.IsRowEmpty(r)) out.append(r);
    return out;
}

// Builds the whole list again on each call, so a loop over many columns does better to take
// ColonneNonVuote once.
int32_t TGridEditor_LayoutHelper::Grid_GetIndex_ColonnaNonVuota(const TGridEditor_Griglia& a_grid, int32_t a_k) {
    const QList<int32_t> cols = ColonneNonVuote(a_grid);
    if (a_k < 0 || a_k >= cols.size()) throw Exception(u"Error Message"_s);
    return cols.at(a_k);
}

int32_t TGridEditor_LayoutHelper::Grid_GetIndex_RigaNonVuota(const TGridEditor_Griglia& a_grid, int32_t a_k) {
    const QList<int32_t> rows = RigheNonVuote(a_grid);
    if (a_k < 0 || a_k >= rows.size()) throw Exception(u"Error Message"_s);
    return rows.at(a_k);
}

// -------------------------------------------------------------------------------------------------
// TGridEditor_NumerazioneHelper

int32_t TGridEditor_NumerazioneHelper::Numerazione_Imposta(const TGridEditor_Griglia& a_grid,
                                                           TOrdinamentoElementiInGriglia a_direzione,
                                                           const QString& a_prefisso,
                                                           const QList<TIconeArea_Insieme_Enum>& a_filtroInsiemi,
                                                           int32_t a_numeroIniziale, TGridController& a_gridController) {
    // Anything below 2, zero and negatives included, starts at 1.
    const int32_t start = a_numeroIniziale >= 2 ? a_numeroIniziale : 1;
    // The used rows and columns once; the walk runs over them only, so empty ones are skipped.
    const QList<int32_t> cols = TGridEditor_LayoutHelper::ColonneNonVuote(a_grid);
    const QList<int32_t> rows = TGridEditor_LayoutHelper::RigheNonVuote(a_grid);
    if (cols.isEmpty() || rows.isEmpty()) return 0;

    TOrdinamento_Marzo2016 walk;
    walk.Prepara(a_direzione, int32_t(rows.size()), int32_t(cols.size()), start);
    // Rises before use and only for numbered elements, so it keeps step with the walk's own count.
    int32_t counter = start - 1;
    int32_t numerati = 0;
    while (!walk.VaiAColonnaSuccessiva()) {
        const int32_t k_c = walk.CurrentCol();
        const int32_t k_r = walk.CurrentRow();
        if (k_c < 0 || k_c >= cols.size() || k_r < 0 || k_r >= rows.size()) throw Exception(u"Error Message"_s);
        // From block to grid: with columns 1 and 4 used, block column 1 is grid column 4.
        const int32_t gc = cols.at(k_c);
        const int32_t gr = rows.at(k_r);
        if (!a_grid.CellExists(gc, gr)) throw Exception(u"Error Message"_s);
        const QString text = a_grid.Cell(gc, gr);
        // A used row and a used column can still cross at an empty cell.
        if (text.isEmpty()) continue;
        TCellVM* vm = a_gridController.Find_ByCellText(text);
        if (!vm) continue;
        // Walkways keep their numbers above 90000, apart from the spots' sequence.
        if (TIconeAreaHelper::Insieme_IsPasserella(vm->FIconaInsieme)) continue;
        // Elements outside the filter keep the number and code they had.
        if (!a_filtroInsiemi.isEmpty() && !a_filtroInsiemi.contains(vm->FIconaInsieme)) continue;
        // Asked for only after every skip above, since each call uses up one count.
        const TGetNextResult res = walk.GetSuccessivo();
        if (!res.Valido) throw Exception(u"Error Message"_s);
        ++counter;
        ++numerati;
        // The number is the running counter in every direction; only the code may follow the
        // position. In direction 4, on a full block 3 columns wide with a start of 1, row 1,
        // column 2 gets number 6 and the code "23" after the prefix.
        vm->FNumero = counter;
        vm->FDisplayText = res.SequenzaCodice.isEmpty() ? a_prefisso + QString::number(counter)
                                                        : a_prefisso + res.SequenzaCodice;
    }
    return numerati;
}
