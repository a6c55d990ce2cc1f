#pragma once
// Purchase rows: the lines of a purchase kept inside a booking (the booked spots themselves,
// rented resources and packages, quick payments, other articles), the time bought with a row,
// the row kinds, the VAT records, and the calculation that turns one row into its amounts.
//
// Money is the four-decimal Currency: products and quotients round half to even once, sums and
// differences are exact. Rows are used with their purchase by one thread at a time; ViewModelId
// comes from one process-wide atomic counter (rows are also made on worker threads).

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"  // TPrezzoUdM_Enum

class TPOS_Acquisto;

// The kind of a row (and of the model it stands for).
using TModelType = int32_t;

namespace TModelTypes {
constexpr TModelType NonSpecificato = 0;
constexpr TModelType Risorsa = 1;    // ModelId: a resource id
constexpr TModelType Pacchetto = 2;  // ModelId: a package id
constexpr TModelType Acquisto = 3;
constexpr TModelType Pagamento = 4;
constexpr TModelType PagamentoRapido = 5;  // a row of the quick-payment screen
constexpr TModelType Posto = 6;            // a booked spot; ModelId: the spot id
}  // namespace TModelTypes

struct TModelTypeHelper {
    TModelTypeHelper() = delete;
    // Texts 2773 to 2777, "Pagamento" for 5, "Posto" for 6, text 2778 for any other value.
    static QString ToDisplayText(TModelType a_modelType);
};

// Ordinals are stored: never reorder.
enum class TQtaTempo_UdM_Enum : uint8_t {
    qt_udm_NonSpecificato = 0,
    qt_udm_Ore = 1,
    qt_udm_Giorni = 2,
};

// What a unit price is for (TPrezzoUdM_Enum of the price calculation).
struct TPrezzoUdM_Helper {
    TPrezzoUdM_Helper() = delete;
    // Texts 2450 to 2453; "Error Message" for a value outside 0 to 4.
    static QString ToDisplayText(TPrezzoUdM_Enum a_value);
};

// The time bought with a row.
struct TQtaTempo {
    TQtaTempo_UdM_Enum UdM = TQtaTempo_UdM_Enum::qt_udm_NonSpecificato;
    int32_t Ore = 0;
    int32_t Giorni = 0;

    void Clear() { *this = TQtaTempo(); }
    void CopyFrom(const TQtaTempo& a_source) { *this = a_source; }
    // True unless the unit is specified and some hours or days are set.
    bool IsEmpty() const;
    void Imposta(TQtaTempo_UdM_Enum a_udm, int32_t a_gg, int32_t a_ore);
    void ImpostaGiorni(int32_t a_gg);
    // "%d ore" (text 2447), "%d gg" (text 2448), empty for no unit; "Error Message" for another unit.
    QString ToDisplayText_Short() const;
    Currency GetNumeroDiOreEquivalente() const;
    Currency GetNumeroDiGiorniEquivalente() const;
    // Started days for hours (1 for 1 to 24 hours, 2 for 25 to 48 ...).
    int32_t GetNumeroDiGiorni_AsInt() const;
    bool GetGGeHH(int32_t& a_gg, int32_t& a_hh) const;

    friend bool operator==(const TQtaTempo&, const TQtaTempo&) = default;
};

// Ordinals are stored: never reorder.
enum class TAliquotaIVA_Tipo_Enum : uint8_t {
    aiva_t_NonSpecificato = 0,
    aiva_t_Imponibile = 1,
    aiva_t_NonImponibile = 2,
    aiva_t_Esente = 3,
};

struct TAliquotaIVA_Risultato {
    Currency ImponibileIVA;
    Currency ValoreIVA;
    void Clear() { *this = TAliquotaIVA_Risultato(); }
};

struct TAliquotaIVA_Descrizione {
    QString AliquotaIVA_Id;
    QString AliquotaIVA_Descrizione;
    TAliquotaIVA_Tipo_Enum AliquotaIVA_Tipo = TAliquotaIVA_Tipo_Enum::aiva_t_NonSpecificato;
    Currency AliquotaIVA_Perc;  // 22 means 22 %

    void Clear() { *this = TAliquotaIVA_Descrizione(); }
    // Zeros unless taxable: then the base and base x percentage / 100.
    TAliquotaIVA_Risultato Calcola(Currency a_imponibileIVA) const;
};

// The amounts of one row.
struct TAcquisti_RowModel_CalcoloRisultato {
    bool RisultatoValido = false;
    QString MessaggioDiErrori;
    TAliquotaIVA_Descrizione AliquotaIVA_Descrizione;
    Currency PrezzoUnitarioSenzaIVA;
    Currency PrezzoUnitarioConIVA;
    Currency Quantita;
    Currency QtaTempo;  // the time factor
    Currency TotaleSenzaIVA_PrimaDelloSconto;
    TSconto_Risultato ScontoRisultato;
    Currency TotaleSconto;
    Currency TotaleSenzaIVA_MenoLoSconto;
    Currency TotaleImponibile;
    TAliquotaIVA_Risultato AliquotaIVA_Risultato;
    Currency TotaleIVA;
    Currency TotaleNonImponibile;
    Currency TotaleConIVA;

    void Clear() { *this = TAcquisti_RowModel_CalcoloRisultato(); }
};

class TAcquisti_RowModel {
public:
    // A new row with the next process-wide ViewModelId; every other field empty.
    TAcquisti_RowModel();
    // Copies carry the ViewModelId of their source (searches by it find the copy in the copied purchase).
    TAcquisti_RowModel(const TAcquisti_RowModel&) = default;
    TAcquisti_RowModel& operator=(const TAcquisti_RowModel&) = default;

    int32_t ViewModelId() const { return FViewModelId; }

    // Every field, ViewModelId included.
    void CopyFrom(const TAcquisti_RowModel* a_source);
    std::unique_ptr<TAcquisti_RowModel> DeepClone() const;

    // The days of the row: the season of the current year for a seasonal row; its own first day
    // and days; else those of the spot row of its CellaId in a_parentList. "Error Message" for a
    // spot row without dates, an empty CellaId or a missing spot row.
    bool GetDate(const TPOS_Acquisto* a_parentList, TDateTime& a_dateStart, TDateTime& a_dateEnd, int32_t& a_gg) const;
    // How many price units the bought time makes; raises for units it cannot combine.
    bool DeterminaFattoreMoltTempo(Currency& a_tempoFattore) const;
    // Quantity x unit price x time factor (snapped to a whole unit when less than 0.1 away), or
    // the stored total when it has priority, then the row's own discount.
    TAcquisti_RowModel_CalcoloRisultato CalcolaPrezzoTotaleDiRiga() const;
    // The total as text, or text 2449 "Errore!".
    QString CalcolaPrezzoTotaleDiRiga_AsDisplayText() const;
    // A total typed by the user: the unit price per day is derived from it.
    void ImpostaPrezzo_Manuale_Totale_vFeb2017(Currency a_prezzo_digitato);
    // A unit price per day typed by the user: the total is derived from it.
    void ImpostaPrezzo_Manuale_Unitario_vFeb2017(Currency a_prezzo_digitato);
    // "2 x 3 gg", or the quantity alone.
    QString ToDisplayText_Quantita_X_TempoAcquistato() const;
    [[nodiscard]] bool DiminuisciQta();
    [[nodiscard]] bool AumentaQta();
    void ImpostaEliminata() { IsDeleted = true; }
    // Bought for the whole season of the current year; false when already seasonal or no season.
    [[nodiscard]] bool ImpostaStagionale();

    QString ModelId;
    TModelType ModelType = TModelTypes::NonSpecificato;
    bool IsDeleted = false;
    QString Nome;
    QString Codice;
    QString Descrizione;
    QString Categoria;
    bool PrezzoManuale = false;
    bool PrezzoDeterminato = false;
    QString Prezzo_DeterminaErrore;  // the price explanation, or why there is no price
    bool PrioritaPrezzoTotale = false;
    Currency PrezzoUnitario;
    TPrezzoUdM_Enum PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_NonSpecificato;
    Currency PrezzoTotale;
    int32_t Qta = 0;
    bool PuoiModificareQta = false;
    bool IsStagionale = false;
    TDateTime DataDa = 0;
    TDateTime DataMin = 0;
    TDateTime DataMax = 0;
    TQtaTempo TempoAcquistato;
    bool PuoiModificareTempo = false;
    int32_t TempoMin = 0;
    int32_t TempoMax = 0;
    TSconto_Descrizione_Rec ScontoDescrizione;
    QString CellaId;
    int32_t NumeroProgressivoDiInserimento = 0;
    int32_t Parent_NumeroProgressivoDiInserimento = 0;
    bool DateDigitateDallUtente = false;
    int32_t PSS_NumeroProgressivo = 0;
    bool EsclusoDaConvenzione = false;
    bool SOLO_IN_MEMORIA_PostoEsistenteDaEditare = false;

private:
    int32_t FViewModelId;
};

// a x b / 100 rounded once, half to even (percentages of amounts).
Currency Acquisti_PercentualeDi(Currency a_amount, Currency a_perc);
