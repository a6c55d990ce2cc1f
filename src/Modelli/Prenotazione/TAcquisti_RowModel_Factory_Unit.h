#pragma once
// Purchase rows for a resource or a package, priced from the price list it carries: the price of
// the stay, plus the surcharges of pre-holidays, holidays, Saturdays and Sundays read from the
// list's seasonal grid; a row bought for the whole season is priced from the seasonal grid alone.
// Every pricing writes its explanation for the operator into the row's Prezzo_DeterminaErrore.
// No price is not an error: the row keeps PrezzoDeterminato false and the reason.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TAcquisti_RowModel;
class TListino_GrigliaPrezzi;
class TListino_List;
class TPacchetto;
class TRisorsa;

struct TAcquisti_RowModel_Factory {
    TAcquisti_RowModel_Factory() = delete;

    // A new row for the resource, priced; null for no resource.
    static std::unique_ptr<TAcquisti_RowModel> FromRisorsa(TRisorsa* a_model_risorsa, bool AIsStagionale,
                                                           TDateTime a_dataIniziale, TDateTime a_dateMin,
                                                           TDateTime a_dateMax, int32_t a_numeroDiGiorni,
                                                           int32_t a_numeroDiGiorniMax, int32_t a_qta, int32_t a_fila);
    // A new row for the package, priced; null for no package.
    static std::unique_ptr<TAcquisti_RowModel> FromPacchetto(TPacchetto* a_model_pacchetto, TDateTime a_dataIniziale,
                                                             TDateTime a_dateMin, TDateTime a_dateMax,
                                                             int32_t a_numeroDiGiorni, int32_t a_numeroDiGiorniMax,
                                                             int32_t a_qta, int32_t a_fila);
    // Prices (again) an existing row; true when a price was determined. A manual price is
    // overwritten. "Error Message" for no price list or no row.
    static bool ImpostaPrezzoDaListinoNuovo(TListino_List* a_tabellaPrezzi, TDateTime a_dataIniziale,
                                            int32_t a_numeroDiGiorni, int32_t a_fila, TAcquisti_RowModel* a_destModel);
};

// The surcharges of the days of a stay (holidays and pre-holidays of the current year first, then
// Saturdays and Sundays), with one line per surcharged day and a count line; true when a day is
// surcharged.
bool CalcolaMaggiorazioni(TListino_GrigliaPrezzi* a_griglia, TDateTime a_dataIniziale, int32_t a_numeroDiGiorni,
                          int32_t a_fila, Currency& a_valore, QString& a_testo);
// The surcharge of a column code on the price-list row; false when the grid has no such column or price.
bool Maggiorazione_LeggiValore(int32_t a_codice, TListino_GrigliaPrezzi* a_griglia, int32_t a_fila, Currency& a_valore);
