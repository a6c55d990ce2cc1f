#pragma once
// The display rows of one purchase as its lists show them (texts, price, dates, picture,
// colour), and the one display order of a purchase's rows: each spot followed by its package,
// then what else belongs to it, then the rows of no spot.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"

class TPOS_Acquisto;

class TAcquisti_RowViewModel {
public:
    int32_t FViewModelId = 0;
    bool FIsDeleted = false;
    QString FText;
    QString FDetail;
    QString FPrezzo;
    int32_t FQta = 0;
    QString FQta_X_TempoAcquistato_Text;
    QString FDataDaA;
    QString FImageName;
    uint32_t FColore = 0;
    TModelType FModelType = TModelTypes::NonSpecificato;
    QString FModelId;
    int32_t FNumeroProgressivoDiInserimento = 0;
    bool FSOLO_IN_MEMORIA_PostoEsistenteDaEditare = false;
};

class TAcquisti_RowsViewModel {
public:
    TAcquisti_RowsViewModel();
    ~TAcquisti_RowsViewModel();
    TAcquisti_RowsViewModel(const TAcquisti_RowsViewModel&) = delete;
    TAcquisti_RowsViewModel& operator=(const TAcquisti_RowsViewModel&) = delete;

    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    // Null is ignored; the same row twice raises "Error Message".
    void Add(std::unique_ptr<TAcquisti_RowViewModel> a_row);
    QList<TAcquisti_RowViewModel*> ToArray() const;
    TAcquisti_RowViewModel* Trova(int32_t a_viewModelId) const;
    // Marks the row deleted (it stays in the list); false when there is none.
    [[nodiscard]] bool Delete(int32_t a_viewModelId);

private:
    std::vector<std::unique_ptr<TAcquisti_RowViewModel>> FItems;
};

struct TPOS_DocEdit_RowViewModel_Factory {
    TPOS_DocEdit_RowViewModel_Factory() = delete;

    // The rows in display order (deleted ones included); the rows stay the purchase's.
    static QList<TAcquisti_RowModel*> CreateSorted(const QList<TAcquisti_RowModel*>& a_rows);
    // The view model emptied, then one display row per row of the purchase in display order.
    static void UpdateList(const TPOS_Acquisto* a_acquisti, TAcquisti_RowsViewModel* a_rowsViewModel);
    static std::unique_ptr<TAcquisti_RowViewModel> CreateRow(const TPOS_Acquisto* a_acquisti,
                                                             const TAcquisti_RowModel* a_rowModel);
    static void Update(const TPOS_Acquisto* a_acquisti, const TAcquisti_RowModel* a_rowModel,
                       TAcquisti_RowViewModel* a_rowViewModel);
};
