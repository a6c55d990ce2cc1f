#pragma once
// The price of a package or a resource for a stay, from its price list: the stay is split over
// the seasons it touches, each share is priced on the season item's grid that the list selects
// (a price per day on the rows-by-days grid, blocks of days on the dates grid), and the shares are
// added. Half days are priced on the dates grid. Every result carries the explanation for the
// operator, line by line.
//
// Stateless: every operation borrows its arguments and answers a result record. Failures are
// answers (RisultatoValido false with the reason); a dates grid whose columns are not column codes,
// or that has no columns, raises (a broken grid), and so does an amount out of the currency range.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TListino_GrigliaPrezzi;
class TListino_Item;
class TListino_List;
class TPeriodoDiOsservazione;

// Unit of a price. Ordinals are stored: never reorder.
enum class TPrezzoUdM_Enum : int32_t {
    pudm_NonSpecificato = 0,
    pudm_Pezzo = 1,
    pudm_Ora = 2,
    pudm_MezzaGiornata = 3,
    pudm_Giorno = 4,
};

// A known entity of the dates grid: the Valore of one of its columns.
using TDataSpeciale = int32_t;

// Whether a price of a stay comes with the operator's explanation (Descrizione). Building the
// text costs many times the price itself: totals ask for the price alone, the explanation view
// for the text.
enum class TListino_Calcola_Spiegazione_Enum : uint8_t { ConSpiegazione, SoloPrezzo };

struct TListino_Calcola_DeterminaPrezzo_Risultato {
    bool RisultatoValido = false;
    QString ErrorText;
    TPrezzoUdM_Enum PrezzoUdM = TPrezzoUdM_Enum::pudm_NonSpecificato;
    Currency PrezzoUnitario;   // per day, or the price of the half day
    int32_t TotaleGiorni = 0;  // the stay's days; the days the blocks cover; 0 for a half day
    bool Mattina = false;      // a half day: the morning was priced
    bool Pomeriggio = false;   // a half day: the afternoon was priced
    Currency Prezzo;           // the total
    QString Descrizione;       // lines separated by "\n"

    void Clear() { *this = TListino_Calcola_DeterminaPrezzo_Risultato(); }
};

// The known entities of one row of a dates grid: which exist (a cell with a value of 0 or more)
// and at which price (the price of the whole block).
struct TListino_Calcola_DeterminaEntitaNote_Risultato {
    bool RisultatoValido = false;
    QString ErrorText;
    bool Esiste_Mattina = false;
    bool Esiste_Pomeriggio = false;
    Currency Prezzo_Mattina;
    Currency Prezzo_Pomeriggio;
    bool Esiste_30gg = false;
    bool Esiste_21gg = false;
    bool Esiste_15gg = false;
    bool Esiste_14gg = false;
    bool Esiste_7gg = false;
    bool Esiste_1gg = false;
    Currency Prezzo_30gg;
    Currency Prezzo_21gg;
    Currency Prezzo_15gg;
    Currency Prezzo_14gg;
    Currency Prezzo_7gg;
    Currency Prezzo_1gg;

    void Clear() { *this = TListino_Calcola_DeterminaEntitaNote_Risultato(); }
    // A day block exists with a price above 0 (morning and afternoon do not count).
    bool EsisteAlmenoUnGiorno() const;
};

// A number of days split into blocks, the largest first.
struct TListino_Calcola_DistribuisciGiorniTraEntitaNote_Risultato {
    bool RisultatoValido = false;
    QString ErrorText;
    int32_t TotaleGG = 0;  // the days asked for
    int32_t Qta_30gg = 0;
    int32_t Qta_21gg = 0;
    int32_t Qta_15gg = 0;
    int32_t Qta_14gg = 0;
    int32_t Qta_7gg = 0;
    int32_t Qta_1gg = 0;

    void Clear() { *this = TListino_Calcola_DistribuisciGiorniTraEntitaNote_Risultato(); }
    // The days the blocks cover.
    int32_t GiorniCoperti() const;
};

struct TListino_Calcoli_GrigliaPrezziPerEntita {
    TListino_Calcoli_GrigliaPrezziPerEntita() = delete;

    // ---- a stay

    // a_gg whole days from the day of a_dataIniziale for the price-list row a_fila. A stay that
    // crosses seasons is priced season by season, each on its own item; an error in one season
    // gives no price for the whole stay.
    // SoloPrezzo: the same result without Descrizione (an invalid result keeps its ErrorText).
    static TListino_Calcola_DeterminaPrezzo_Risultato DeterminaPrezzo(
        const TListino_List* a_listino, TDateTime a_dataIniziale, int32_t a_gg, int32_t a_fila,
        TListino_Calcola_Spiegazione_Enum a_spiegazione = TListino_Calcola_Spiegazione_Enum::ConSpiegazione);
    // The morning (a_mattina) or the afternoon of a_data, on the dates grid of its season.
    static TListino_Calcola_DeterminaPrezzo_Risultato DeterminaPrezzo_MezzaGiornata(const TListino_List* a_listino,
                                                                                    TDateTime a_data, bool a_mattina,
                                                                                    int32_t a_fila);
    // An observation period: a single half day, or whole days. A period that does not resolve,
    // or that holds no day, gives an invalid result without text.
    static TListino_Calcola_DeterminaPrezzo_Risultato DeterminaPrezzo_DaPeriodo(const TListino_List* a_listino,
                                                                                const TPeriodoDiOsservazione* a_periodo,
                                                                                int32_t a_fila);

    // ---- the known-entity blocks of the dates grid

    // Whether the entity exists in that row (a cell holding 0 or more), with its price. Raises
    // for a grid whose columns are not column codes ("Errore: L'unità di misura della colonna..."),
    // and "Error Message" for a grid without rows or columns or a row outside it.
    [[nodiscard]] static bool DeterminaEsistenzaEPrezzoEntitaNota(const TListino_GrigliaPrezzi* a_grigliaPrezzi,
                                                                  int32_t a_rowIndexBase0, TDataSpeciale a_entita,
                                                                  Currency& a_prezzo);
    // The eight entities of a row; raises as above.
    static TListino_Calcola_DeterminaEntitaNote_Risultato DeterminaEsistenzaEPrezzoEntitaNote(
        const TListino_GrigliaPrezzi* a_grigliaPrezzi, int32_t a_rowIndexBase0);
    // The grid row of a price-list row number; false with the reason for a grid whose rows are
    // not price-list rows or that has no row for it.
    [[nodiscard]] static bool FilaNumero_to_RowIndexBase0(const TListino_GrigliaPrezzi* a_grigliaPrezzi, int32_t a_fila,
                                                          int32_t& a_rowIndexBase0, QString& a_errorText);
    static TListino_Calcola_DeterminaEntitaNote_Risultato LeggiEntitaNote_EsistenzaEPrezzo(
        const TListino_GrigliaPrezzi* a_grigliaPrezzi, int32_t a_fila);
    // Greedy from the largest block present. Days that no block covers (no 1-day block) make the
    // split invalid, with the reason: they would be left unpriced.
    static TListino_Calcola_DistribuisciGiorniTraEntitaNote_Risultato DistribuisciGiorniTraEntitaNote(
        const TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote, int32_t a_gg);
    // The price of a_gg days in blocks, with one line per kind of block and the totals.
    static TListino_Calcola_DeterminaPrezzo_Risultato DeterminaPrezzoEntitaNote(
        const TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote, int32_t a_gg);
    // The blocks price of a row of a dates grid.
    static TListino_Calcola_DeterminaPrezzo_Risultato DeterminaPrezzo(const TListino_GrigliaPrezzi* a_grigliaPrezzi,
                                                                      int32_t a_gg, int32_t a_fila);
    // The item's dates grid is enabled and has a row for a_fila: its entities.
    [[nodiscard]] static bool Internal_PuoiUsareGrigliaSpeciale(
        const TListino_Item* a_listinoItem, int32_t a_fila,
        TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote, QString& a_errorText);
    // The same, and the row has a day block with a price above 0.
    [[nodiscard]] static bool PuoiUsareGrigliaSpeciale_PerUnoOPiuGiorni(const TListino_Item* a_listinoItem,
                                                                        int32_t a_fila, QString& a_errorText);
};

// An amount without the fraction of a cent (towards zero): 12.3456 gives 12.34, -1.2345 -1.23.
Currency TroncaAlCentesimo(Currency a_value);
// A season's total on the rows-by-days grid, to half units: n x p + 0.05, then the whole part
// when its fraction is below 0.40, the next unit above 0.70, else the whole part + 0.50.
Currency TotaleStagione_ArrotondatoAlMezzo(Currency a_prezzoGiornaliero, int32_t a_giorni);
