#pragma once
// What the pop-up of one purchase row of the add-booking wizard does, without its screen: the
// row's period shown on the month calendar, a new period carried from a spot to every row
// attached to it and re-priced from the price lists, the seasonal shortcut and its notes, the
// quantity, a typed daily or total price, and a resource's dates linked back to its spot.
//
// A change of period is made on a copy of the purchase and put in only when every row was
// re-dated and re-priced: a failure (a missing resource) raises with the purchase as it was.
// Main thread; the purchase and the row are the wizard's (not owned).

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Cassa/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"

class TAcquisti_RowModel;
class TPOS_Acquisto;
class TStagioni;
class TStatoPO_PiuCelle_UnGiorno;

// The seasonal button and its note.
struct TRigaPopup_Stagionale {
    bool Abilitato = false;
    QString Caption;  // "Date: Stagionale" or "Imposta stagionale"
    QString Nota;
    bool MostraCaricaDati = false;
};

class TPOS_Documento_Row_Popup {
public:
    TPOS_Documento_Row_Popup();
    ~TPOS_Documento_Row_Popup();
    TPOS_Documento_Row_Popup(const TPOS_Documento_Row_Popup&) = delete;
    TPOS_Documento_Row_Popup& operator=(const TPOS_Documento_Row_Popup&) = delete;

    // Keeps the references and flags; "Error Message" for a row counted in hours.
    void Prepara(TPOS_Acquisto* a_acquisto, TAcquisti_RowModel* a_row,
                 const TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo& a_params, bool a_isTuttaLaStagione,
                 bool a_letturaDbConsenteStagionale);
    // The observed period and the spots' state; "Error Message" for a start without a date or
    // no days. Works out the period shown and whether the row's spot is free for the season.
    void Calendario_ImpostaDati(const TStatoPO_PiuCelle_UnGiorno* a_cellState, int32_t a_days, TDateTime a_start);
    void PrimaDiChiamareFree();

    TRigaPopup_Stagionale Stagionale() const;
    // A chosen period (from the calendar or the seasonal button). False, nothing changed, unless
    // days = to - from + 1 with a date and days > 0. Raises with the purchase as it was.
    [[nodiscard]] bool ApplicaPeriodo(int32_t a_days, TDateTime a_from, TDateTime a_to);
    // The seasonal button: true when the row became seasonal (and its period was applied).
    [[nodiscard]] bool ImpostaStagionale();
    // The keyboard's value as a manual total (a_totale) or daily price.
    void ImpostaPrezzo(Currency a_valore, bool a_totale);
    [[nodiscard]] bool DiminuisciQta();
    [[nodiscard]] bool AumentaQta();
    // A resource row with dates typed by the user and a cell.
    bool RisorsaDate_Visibile() const;
    // Re-dates the resource from its spot and re-prices it; false without the spot row.
    // "Error Message" for a missing resource.
    [[nodiscard]] bool AssociaDateDelPosto();

    // "%s %s" with the row's code and name; "Quantità %d".
    QString Descrizione() const;
    QString QuantitaTesto() const;
    // The row's cell: the model id of a spot row, the cell id otherwise.
    QString CellaDellaRiga() const;

    TAcquisti_RowModel* Row() const { return FRowModel_Weak; }
    TPOS_Acquisto* Acquisto() const { return FAcquisto_Weak; }
    TDateTime Row_DateStart() const { return FRow_TempoAcquistato_DateStart; }
    TDateTime Row_DateEnd() const { return FRow_TempoAcquistato_DateEnd; }
    TDateTime PO_DataDa() const { return FPO_DataDa; }
    int32_t PO_NumGiorni() const { return FPO_NumGiorni; }
    TDateTime Osservazione_DataStart() const { return FOsservazione_DataStart; }
    int32_t Osservazione_NumGiorni() const { return FOsservazione_NumGiorni; }
    bool LaCellaELiberaPerInteroPeriodoStagionale() const { return FLaCellaELiberaPerInteroPeriodoStagionale; }
    bool LetturaDbConsenteStagionale() const { return FLetturaDb_Consente_Stagionale; }
    bool IsTuttaLaStagione() const { return FIsTuttaLaStagione; }
    const TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo& Parametri() const { return FPrepare_Info; }

    // The seasons' first and last day of the current year; false when unknown.
    static bool Stagione(TDateTime& a_da, TDateTime& a_a);

private:
    void Row_AggiornaDate();
    // The period on a_row of a_doc (both copies); raises.
    static void Internal_ApplicaPeriodo(TPOS_Acquisto* a_doc, TAcquisti_RowModel* a_row, int32_t a_days, TDateTime a_from);
    // Each row of the wizard's purchase takes the fields of its copy.
    void Internal_Sostituisci(const TPOS_Acquisto& a_copia, const TAcquisti_RowModel& a_rowCopia);

    TPOS_Acquisto* FAcquisto_Weak = nullptr;
    TAcquisti_RowModel* FRowModel_Weak = nullptr;
    bool FIsTuttaLaStagione = false;
    bool FLetturaDb_Consente_Stagionale = false;
    TDateTime FOsservazione_DataStart = 0;
    int32_t FOsservazione_NumGiorni = 0;
    TDateTime FOsservazione_DataEnd = 0;
    TDateTime FPO_DataDa = 0;
    int32_t FPO_NumGiorni = 0;
    int32_t FPO_NumGiorni_Salva = 0;
    TDateTime FRow_TempoAcquistato_DateStart = 0;
    TDateTime FRow_TempoAcquistato_DateEnd = 0;
    TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo FPrepare_Info;
    bool FLaCellaELiberaPerInteroPeriodoStagionale = false;
};
