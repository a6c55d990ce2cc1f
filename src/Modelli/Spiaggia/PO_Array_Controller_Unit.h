#pragma once
// The bookings of a customer list as a plain array (not owned: their list owns them), sorted in
// place by the list's key, found by id or view-model number, and counted against the minima of
// the filter track bars. Entries may be null: finds, counts and the summary skip them.

#include <QList>
#include <QString>
#include <cstdint>

#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "Foundation/Currency_Unit.h"

class TPrenotazione;

class TPO_Array_Controller {
public:
    TPO_Array_Controller() = default;
    ~TPO_Array_Controller() { PrimaDiChiamareFree(); }
    TPO_Array_Controller(const TPO_Array_Controller&) = delete;
    TPO_Array_Controller& operator=(const TPO_Array_Controller&) = delete;

    void PrimaDiChiamareFree() { FPO_Array.clear(); }

    const QList<TPrenotazione*>& PO_Array() const { return FPO_Array; }
    bool PO_Array_Impostato() const { return FPO_Array_Impostato; }
    bool UltimoOrdinamento_Valido() const { return FPO_Array_UltimoOrdinamento_Valido; }
    TClientiElenco_OrderBy_Enum UltimoOrdinamento() const { return FPO_Array_UltimoOrdinamento; }

    // Takes the array in place of the current one; the record of the last sort stays, so an
    // owner that wants the new array sorted by the same key calls ClearArray first.
    void SetArray(const QList<TPrenotazione*>& a_po_array);
    void ClearArray();

    TPrenotazione* Find_ViewModelId(int32_t a_viewModelId) const;
    TPrenotazione* Find_Id(const QString& a_id) const;  // exact, case included

    // Nothing when already sorted by that key; ce_ob_NonSpecificato sorts by name. Every key is
    // ascending; a key above 4 is recorded and leaves the array as it is. The array holds no
    // null entry when sorted.
    void OrderBy(TClientiElenco_OrderBy_Enum a_orderBy);

    int GetNumeroDiPO_ValoreAcquisti_UgualeOMaggioreDi(Currency a_valore) const;
    // Only bookings not marked paid.
    int GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(Currency a_valore) const;
    int GetNumeroDiPO_GG_UgualeOMaggioreDi(int32_t a_valore) const;

private:
    QList<TPrenotazione*> FPO_Array;
    bool FPO_Array_Impostato = false;
    bool FPO_Array_UltimoOrdinamento_Valido = false;
    TClientiElenco_OrderBy_Enum FPO_Array_UltimoOrdinamento = TClientiElenco_OrderBy_Enum::ce_ob_NonSpecificato;
    bool FPO_Array_UltimoOrdinamento_ASC = false;
};

struct TPO_Array_Helper {
    TPO_Array_Helper() = delete;
    // The first booking with that id; null for an empty id or none. Null entries are skipped
    // (defined with the beach view's list helpers).
    static TPrenotazione* FindPO(const QList<TPrenotazione*>& a_po_array, const QString& a_po_id);
    // Counts and maxima over the present entries; a cleared summary for null.
    static TClientiElenco_Filtro_Input CreaDatiPerFiltroElencoClienti(const TPO_Array_Controller* a_po_array);
};
