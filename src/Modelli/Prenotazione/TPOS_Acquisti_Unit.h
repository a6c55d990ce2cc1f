#pragma once
// The purchases of a booking: each is one sales document with its rows, a discount on the
// whole, the agreement whose percentage is taken off and how it was paid, numbered within the
// booking; and the totals of a purchase (due, discounts, money paid in, balance).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"

class TConvenzione;
class TPOS_Acquisto_Pagamento_Info;

// The totals of one purchase.
struct TAcquisti_RowModelList_CalcolaTotaliResult {
    bool RisultatoOK = false;
    int32_t NumeroDiRigheConErrore = 0;
    Currency UndiscountedTotal;  // rows after their own discounts
    bool Convenzione_Usa = false;
    QString Convenzione_Id;
    QString Convenzione_Nome;
    Currency Convenzione_Perc;
    Currency Convenzione_Valore;
    Currency ScontiNelleRighe;
    Currency ScontoAllaFine;
    Currency Discount;  // = ScontoAllaFine
    Currency SubTotale;
    Currency Imposte;
    Currency Grandtotal;  // amount due
    Currency Versato;     // money paid in
    Currency Bilancio;    // still due: Grandtotal - Versato

    void Pulisci() { *this = TAcquisti_RowModelList_CalcolaTotaliResult(); }
};

class TPOS_Acquisto {
public:
    TPOS_Acquisto();
    ~TPOS_Acquisto();
    TPOS_Acquisto(const TPOS_Acquisto&) = delete;
    TPOS_Acquisto& operator=(const TPOS_Acquisto&) = delete;

    TPOS_Acquisto_Pagamento_Info* PagamentoInfo() const { return FPagamentoInfo.get(); }

    // Rows, discount, payment and agreement emptied; date and number kept.
    void Clear();
    // Clear for null; otherwise a copy of every row (same view-model ids) and field.
    void DeepCopyFrom(const TPOS_Acquisto* a_source);
    std::unique_ptr<TPOS_Acquisto> DeepClone() const;
    bool IsEmpty() const;

    // Takes the row: numbered GetMax_NumProgr + 1 when its number is 0.
    void Add(std::unique_ptr<TAcquisti_RowModel> a_rowVm);
    // Every row, deleted ones too, in list order.
    QList<TAcquisti_RowModel*> ToArray() const;
    int RowCount() const { return int(FItems.size()); }
    int Count_NotDeleted() const;
    TAcquisti_RowModel* Trova(int32_t a_viewModelId) const;
    TAcquisti_RowModel* Trova_NumProgr(int32_t a_numProgr) const;
    int32_t GetMax_NumProgr() const;
    // Marks the row deleted.
    [[nodiscard]] bool Delete(int32_t a_viewModelId);
    // Removes and frees the row.
    [[nodiscard]] bool DisposeRow(int32_t a_viewModelId);
    void ImpostaTuttiComeEliminati();
    // The number of package rows and the first one's package id.
    void GetPacchetto(QString& a_pacchettoId, int32_t& a_numeroDiPacchetti) const;
    TAcquisti_RowModel* FindCell_byCellId(const QString& a_cellId) const;
    QList<TAcquisti_RowModel*> SelectCells(TModelType a_modelType) const;
    int Count_Cells_NotDeleted() const;
    TAcquisti_RowModel* Find_Pacchetto_perPosto(int32_t a_posto_numProgr) const;
    QList<int32_t> Select_SottoCelleDiCellaId_comeVMId(int32_t a_parent_numProgr, bool a_includiAncheCellaId) const;
    // Earliest and latest day of the rows of kinds 1, 2 and 6 with dates of their own.
    static bool GetDate_MinMax_CellsRisorsePacchetti(const TPOS_Acquisto* a_acquisti, TDateTime& a_dataMin,
                                                     TDateTime& a_dataMax);
    bool GetDate_MinMax_CellsRisorsePacchetti(TDateTime& a_dataMin, TDateTime& a_dataMax) const;

    // Raises what a row's calculation raises.
    TAcquisti_RowModelList_CalcolaTotaliResult CalcolaTotali() const;
    // The rows' texts joined by ", " (stops after passing 120 characters), then ".".
    QString CreaDescrizionePerPagamento() const;
    // 0 on credit; otherwise the money the payment brings in.
    Currency GetVersato() const;

    TConvenzione* Convenzione_Risolvi() const;
    // Copies id, name and percentage of the project's agreement; an unknown id leaves none.
    void Convenzione_Set(const QString& a_convenzioneId);
    void Convenzione_Clear();
    void RimuoviPacchettiConModelIdNull();
    void RimuoviRighe_InMemoriaDaModificare();

    TDateTime DataDiCreazione = 0;  // local; set when added to the list
    int32_t NumeroProgressivo = 0;
    TSconto_Descrizione_Rec ScontoDescrizione;
    QString ConvenzioneId;
    QString ConvenzioneNome;
    Currency ConvenzionePerc;  // 10 means 10 %

private:
    std::vector<std::unique_ptr<TAcquisti_RowModel>> FItems;
    std::unique_ptr<TPOS_Acquisto_Pagamento_Info> FPagamentoInfo;
};

// Ordinals are stored: never reorder.
enum class TPOS_Acquisti_OrderBy_Enum : uint8_t {
    paob_NotSpecified = 0,
    paob_OrdinalPosition = 1,
};

struct TPOS_Acquisti_GetDisplayTextResult {
    int32_t NumeroDiAcquisti = 0;
    TDateTime UltimoAcquistoData = 0;
};

class TPOS_Acquisti {
public:
    TPOS_Acquisti();
    ~TPOS_Acquisti();
    TPOS_Acquisti(const TPOS_Acquisti&) = delete;
    TPOS_Acquisti& operator=(const TPOS_Acquisti&) = delete;

    void Clear();
    int Count() const { return int(FHistory.size()); }
    // Clones of the source's purchases, numbers and dates kept.
    void DeepCopyFrom(const TPOS_Acquisti* a_source);
    std::unique_ptr<TPOS_Acquisti> DeepClone() const;
    // Takes the purchase: dated now when not dated, numbered next when below 1. The very object
    // already in the list is not added twice. The purchase as held, or null.
    TPOS_Acquisto* Add(std::unique_ptr<TPOS_Acquisto> a_item);
    int32_t GetMaxNumeroProgressivo() const;
    int32_t GetProssimoNumeroProgressivo() const { return GetMaxNumeroProgressivo() + 1; }
    TPOS_Acquisto* Find_ByNumeroProgressivo(int32_t a_numeroProgressivo) const;
    // The purchase with the greatest number.
    TPOS_Acquisto* GetLast() const;
    bool GetUltimoAcquistoInfo(TDateTime& a_data, Currency& a_importo) const;
    // List order, or by number (stable).
    QList<TPOS_Acquisto*> ToArray(TPOS_Acquisti_OrderBy_Enum AOrderBy) const;
    TPOS_Acquisti_GetDisplayTextResult GetDisplayText() const;

private:
    std::vector<std::unique_ptr<TPOS_Acquisto>> FHistory;
};
