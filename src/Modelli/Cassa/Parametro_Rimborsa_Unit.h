#pragma once
// The refund estimate when the operator removes a rented resource or a booked spot: how many
// days and how much money to give back. A running stay refunds today and the days still to
// come, one not begun or already over all its days. The removed days are priced as a new rental
// of that many days at today's list prices; a spot's own amount is its purchase row's price
// for the days removed over the days bought, to two decimals. A piece of equipment is priced by
// one rule whether it is removed alone or leaves with its spot. Whoever gets a parameter owns it.

#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa;
class TPrenotazione_Risorsa_Elenco;

// One resource that leaves with a removed spot.
struct TRisorsaEliminata_GGEliminati {
    int32_t Risorsa_NumeroProgressivo = 0;  // its PosizioneOrdinale in the booking
    int32_t GG_Eliminati = 0;
    Currency Prezzo;
};

// The refund of one removed resource.
class TParametro_per_RisorsaEliminata_Rimborsa {
public:
    // Keeps a deep copy of the resource (none for null).
    TParametro_per_RisorsaEliminata_Rimborsa(const TPrenotazione_Risorsa* a_risorsa, int32_t a_giorni, Currency a_prezzo);
    ~TParametro_per_RisorsaEliminata_Rimborsa();

    std::unique_ptr<TPrenotazione_Risorsa> FRNP;
    int32_t FNumeroDiGGEliminati = 0;
    Currency FPrezzo;
};

// The refund of one removed booked spot and of the resources that leave with it.
class TParametro_per_PostoEliminato_Rimborsa {
public:
    TParametro_per_PostoEliminato_Rimborsa();
    ~TParametro_per_PostoEliminato_Rimborsa();

    // The days of the first entry of that resource; -1 when it has none.
    int32_t GetGGEliminatiPerRisorsa(int32_t a_ordinale) const;
    // The amount of that entry; 0 when it has none.
    Currency GetPrezzoPerRisorsa(int32_t a_ordinale) const;
    // Appends an entry; an earlier one of the same resource stays the one found.
    void ImpostaGGEliminatiPerRisorsa(int32_t a_ordinale, int32_t a_giorni, Currency a_prezzo);

    std::unique_ptr<TPosizioneSullaSpiaggia> FSpot;
    std::unique_ptr<TPrenotazione_Risorsa_Elenco> FResources;
    int32_t FNumeroDiGGEliminati = 0;
    std::vector<TRisorsaEliminata_GGEliminati> FRisorseInfo;  // in the order of FResources
    Currency FPrezzoPosto;
    Currency FPrezzoTotale;
};

struct TParametro_per_RisorsaEliminata_Rimborsa_Factory {
    TParametro_per_RisorsaEliminata_Rimborsa_Factory() = delete;
    // Always a parameter, also for 0 days.
    static std::unique_ptr<TParametro_per_RisorsaEliminata_Rimborsa> CreateParams(const TPrenotazione* a_po,
                                                                                 const TPrenotazione_Risorsa* a_risorsa);
};

struct TParametro_per_PostoEliminato_Rimborsa_Factory {
    TParametro_per_PostoEliminato_Rimborsa_Factory() = delete;
    // Null without a booking or for a number not above 0; an empty parameter for a number the
    // booking does not hold.
    static std::unique_ptr<TParametro_per_PostoEliminato_Rimborsa> CreateParams(const TPrenotazione* a_po,
                                                                               int32_t a_numeroProgressivo);
};

struct TRimborso_Calcoli {
    TRimborso_Calcoli() = delete;
    // Days from today (when today lies in the stay) or from the first day, to the last; both
    // ends count. 0 when either day is not set.
    static int32_t DeterminaGGDaRimborsare(TDateTime a_da, TDateTime a_a);
    // The resource's days as it resolves them (its own, its spot's, the booking's).
    static int32_t DeterminaGGDaRimborsare_Risorsa(const TPrenotazione* a_po, const TPrenotazione_Risorsa* a_risorsa);
    // That many days priced as a new rental from the resource's first day (its own, else its
    // spot's, else the booking's), on its spot's price-list row, for all its pieces (its
    // quantity, 1 when not above 0); false when the resource is not in the project or no price
    // row was made. a_posto: the spot it leaves with (a spot's removal); null: its own booked
    // spot. The one rule of both removals.
    [[nodiscard]] static bool DeterminaPrezzoDaRimborsare_Risorsa(const TPrenotazione* a_po,
                                                                  const TPrenotazione_Risorsa* a_risorsa,
                                                                  int32_t a_giorni, Currency& a_prezzo,
                                                                  const TPosizioneSullaSpiaggia* a_posto = nullptr);
    // The price-list row of a spot: its own, its cell's, else 1.
    static int32_t FilaDelPosto(const TPosizioneSullaSpiaggia* a_pss);
    // a_prezzo x a_rimossi / a_comprati at four decimals, then to two decimals halves away from 0.
    static Currency QuotaPerGiorni(Currency a_prezzo, int32_t a_rimossi, int32_t a_comprati);
};
