#pragma once
// The check of the values typed for one column of a price grid: one number of days, or a range
// from a minimum to a maximum, which must keep the columns in increasing order. What is wrong is
// told by a message and by the edits that should glow.

#include <QString>
#include <cstdint>

class TListino_GrigliaPrezzi;

struct TPriceList_ColumnEdit_Controllo {
    bool OK = false;
    QString Messaggio;
    bool DueValori = false;
    int32_t ValoreA = 0;
    int32_t ValoreB = 0;  // 0 with one value
    // The edits whose entry is not usable.
    bool ErroreA = false;
    bool ErroreB = false;
    bool ErroreUnico = false;
};

struct TPriceList_ColumnEdit_Logic {
    TPriceList_ColumnEdit_Logic() = delete;

    // Trimmed; empty is valid (a_vuoto, value 0); otherwise a whole number.
    [[nodiscard]] static bool ParseValore(const QString& a_text, bool& a_vuoto, int32_t& a_valore);
    // The values typed for the column a_colonna of the grid.
    static TPriceList_ColumnEdit_Controllo Controlla(const TListino_GrigliaPrezzi* a_griglia, int32_t a_colonna,
                                                     bool a_dueValori, const QString& a_testoA, const QString& a_testoB,
                                                     const QString& a_testoUnico);
    // Stores the checked values into the column with no header text of its own, so that its
    // title comes from the values again. False (nothing changed) for a check that is not OK.
    [[nodiscard]] static bool Registra(TListino_GrigliaPrezzi* a_griglia, int32_t a_colonna,
                                       const TPriceList_ColumnEdit_Controllo& a_controllo);
    // "Non è possibile salvare. Controllare i valori digitati." and, on the next line, the
    // check's message when there is one.
    static QString MessaggioNonSalvabile(const TPriceList_ColumnEdit_Controllo& a_controllo);
};
