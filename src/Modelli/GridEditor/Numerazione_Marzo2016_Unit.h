#pragma once
// Numbering of the grid editor's spots: an incremental walk over a block of rows and columns
// in one of the ordering directions, the used part of the grid (rows and columns holding at
// least one element) and the numbering itself, which gives each visited element a number and
// a code.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Modelli/Topologia/OrdinamentoCelle_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TGridEditor_Griglia;
class TGridController;

struct TGetNextResult {
    bool Valido = false;
    int32_t RowIndexBase0 = 0;
    int32_t ColumnIndexBase0 = 0;
    int32_t NumeroProgressivoBase1 = 0;
    int32_t SequenzaNumeroBase1 = 0;
    QString SequenzaCodice;
};

// One object per pass.
class TOrdinamento_Marzo2016 {
public:
    void Prepara(TOrdinamentoElementiInGriglia a_direzione, int32_t a_rows, int32_t a_cols, int32_t a_start);
    // Moves to the next position; true once the walk is over.
    bool VaiAColonnaSuccessiva();
    TGetNextResult GetSuccessivo();

    int32_t CurrentRow() const { return FCurrentRow; }
    int32_t CurrentCol() const { return FCurrentCol; }

private:
    TOrdinamentoElementiInGriglia FDirezione = TOrdinamentoElementiInGriglia::NonSpecificato;
    int32_t FMaxRows = 0;
    int32_t FMaxCols = 0;
    int32_t FStartNum = 0;
    int32_t FCount = 0;
    int32_t FCurrentRow = -1;
    int32_t FCurrentCol = -1;
    QStringList FAZSeqArray;
    QStringList FZASeqArray;
    bool FTerminato = false;
};

// The used part of a grid; first and last -1 and counts 0 when nothing is used.
struct TPerimetroUtilizzato {
    int32_t PrimaColonna = -1;
    int32_t UltimaColonna = -1;
    int32_t NumeroDiColonne = 0;
    int32_t PrimaRiga = -1;
    int32_t UltimaRiga = -1;
    int32_t NumeroDiRighe = 0;
};

struct TStringGridHelper {
    TStringGridHelper() = delete;
    static bool CellExists(const TGridEditor_Griglia& a_grid, int32_t a_col, int32_t a_row);
    static bool IsColumnEmpty(const TGridEditor_Griglia& a_grid, int32_t a_col);
    static bool IsRowEmpty(const TGridEditor_Griglia& a_grid, int32_t a_row);
};

struct TGridEditor_LayoutHelper {
    TGridEditor_LayoutHelper() = delete;
    static TPerimetroUtilizzato DeterminaRigheEColonneUtilizzate(const TGridEditor_Griglia& a_grid);
    // The grid index of the k-th used column / row (k from 0); "Error Message" when the grid
    // has fewer.
    static int32_t Grid_GetIndex_ColonnaNonVuota(const TGridEditor_Griglia& a_grid, int32_t a_k);
    static int32_t Grid_GetIndex_RigaNonVuota(const TGridEditor_Griglia& a_grid, int32_t a_k);
    // All used column / row indexes, left to right / top to bottom.
    static QList<int32_t> ColonneNonVuote(const TGridEditor_Griglia& a_grid);
    static QList<int32_t> RigheNonVuote(const TGridEditor_Griglia& a_grid);
};

struct TGridEditor_NumerazioneHelper {
    TGridEditor_NumerazioneHelper() = delete;
    // Numbers the elements of the grid over its used rows and columns; an empty icon-set list
    // numbers every element. Answers how many elements were numbered (0 for an empty grid or
    // the directions without a walk).
    static int32_t Numerazione_Imposta(const TGridEditor_Griglia& a_grid, TOrdinamentoElementiInGriglia a_direzione,
                                       const QString& a_prefisso, const QList<TIconeArea_Insieme_Enum>& a_filtroInsiemi,
                                       int32_t a_numeroIniziale, TGridController& a_gridController);
};
