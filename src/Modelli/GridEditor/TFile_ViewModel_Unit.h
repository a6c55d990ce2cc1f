#pragma once
// The editable rows (file) of one beach's logical sectors: one view model per row, the owning
// list with the arithmetic of the minus and plus steppers, and the factory that builds the rows
// from a beach's TSettoreLogico_List and writes them back.
//
// Shape the operations keep: each row starts one after the previous row's end, a row that is
// not the last has ValoreDa <= ValoreA, the last row is open-ended (ValoreA 0), and the row at
// index i starts at i + 1 or later, so that every row above it keeps at least one row number.

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

class QObject;
class TFile_ViewModel;

// One row of the list.
class TFila_ViewModel {
public:
    // Takes the next process-wide id (the first of the run is 1, never reused). With an item,
    // a copy of its id, text, range, mode and spots.
    explicit TFila_ViewModel(TFile_ViewModel* a_parentList, const TSettoreLogico_Item* a_item = nullptr);
    ~TFila_ViewModel();
    TFila_ViewModel(const TFila_ViewModel&) = delete;
    TFila_ViewModel& operator=(const TFila_ViewModel&) = delete;

    // A new open-ended row from a_valoreDa.
    static std::unique_ptr<TFila_ViewModel> CreateLast(TFile_ViewModel* a_parentList, int32_t a_valoreDa);

    // The row's minus and plus buttons on screen (not owned; a button gone is skipped). Any
    // object with a writable "visible" property will do, so that no widget type is needed here.
    void AssociaPulsanti(QObject* a_btnToSub, QObject* a_btnToAdd);
    void ImpostaVisibilitaPulsanti_To(bool a_visibile);
    QObject* Btn_to_sub() const { return FBtn_to_sub.data(); }
    QObject* Btn_to_add() const { return FBtn_to_add.data(); }

    // A row not found in its list is neither.
    bool IsFirstRow() const;
    bool IsLastRow() const;
    TFila_ViewModel* GetPrevRow() const;
    TFila_ViewModel* GetSuccRow() const;
    TFile_ViewModel* ParentList() const { return FParentList_Weak; }

    // "Fila 11 +" on the last row, "File 3 - 5" for a wider range, else "Fila 4".
    QString GetTitle() const;
    // Text, range, mode and a copy of the spots; the ids, the owner and the buttons stay.
    void CopyValuesFrom(const TFila_ViewModel* a_source);

    void ValoreDa_Imposta(int32_t a_valore);
    void ValoreA_Imposta(int32_t a_valore);
    // True when the list changed.
    [[nodiscard]] bool ValoreDa_Sottrai();
    [[nodiscard]] bool ValoreDa_Aggiungi();
    [[nodiscard]] bool ValoreA_Sottrai();
    [[nodiscard]] bool ValoreA_Aggiungi();
    [[nodiscard]] bool ContieneFila(int32_t a_fila) const;

    const int32_t FViewModelId;
    // The item the row came from; empty for a row added in the editor until it is written back.
    QString FModelId;
    QString FDisplayText;
    int32_t FValoreDa = 0;
    // 0 on the open-ended last row.
    int32_t FValoreA = 0;
    TSettoreLogico_Item_CelleModo_Enum FCelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_NonSpecificato;
    TElencoDiIdStringa FCelleId;

    // The id the last row view model took (for tests of the counter).
    static int32_t UltimoViewModelId();

private:
    int IndexInList() const;

    TFile_ViewModel* FParentList_Weak;
    QPointer<QObject> FBtn_to_sub;
    QPointer<QObject> FBtn_to_add;
};

// The owning list of the rows, in display order.
class TFile_ViewModel {
public:
    TFile_ViewModel();
    ~TFile_ViewModel();
    TFile_ViewModel(const TFile_ViewModel&) = delete;
    TFile_ViewModel& operator=(const TFile_ViewModel&) = delete;

    int Count() const { return int(FList.size()); }
    // Null outside 0 .. Count - 1.
    TFila_ViewModel* Row(int a_index) const;
    // -1 for a row that is not here.
    int IndexOf(const TFila_ViewModel* a_row) const;
    QList<TFila_ViewModel*> ToArray() const;
    void Clear();

    // Nothing for null; the new row, or null.
    TFila_ViewModel* AddRowFromModel(const TSettoreLogico_Item* a_item);
    // The last row grows to two row numbers and a new open-ended row follows it (from 1 on an
    // empty list).
    TFila_ViewModel* AddRow_Last();
    TFila_ViewModel* GetRowViewModel(int32_t a_viewModelId) const;
    TFila_ViewModel* GetRowViewModel_Prev_Succ(int32_t a_viewModelId, bool a_prev) const;
    TFila_ViewModel* GetRowViewModel_Prev(int32_t a_viewModelId) const;
    TFila_ViewModel* GetRowViewModel_Succ(int32_t a_viewModelId) const;
    // The row goes with its values; its row numbers join the row above (the row below when it
    // was the first), and the new last row is open-ended. The other rows keep their values and
    // spots. An unknown id does nothing.
    void EliminaRiga(int32_t a_viewModelId);

private:
    std::vector<std::unique_ptr<TFila_ViewModel>> FList;
};

struct TFile_ViewModel_Factory {
    TFile_ViewModel_Factory() = delete;
    // The rows of the list by ascending first row number; empty for null.
    static std::unique_ptr<TFile_ViewModel> CreateVM(const TSettoreLogico_List* a_list);
    // Replaces the items of the list with items built from the rows, in list order. A row
    // added in the editor keeps the fresh id its new item is made with, and takes it as its
    // own model id, so that writing the rows again keeps the same ids. False, with nothing
    // changed, when either is null.
    [[nodiscard]] static bool ViewModel_to_Model(TFile_ViewModel* a_vm, TSettoreLogico_List* a_list);
};
