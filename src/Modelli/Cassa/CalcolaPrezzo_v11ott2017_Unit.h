#pragma once
// Prices of single articles for the booking card: one rentable resource for a number of days
// through the point of sale's row builder, an existing purchase row priced again, and the
// project's object a purchase row stands for.

#include <QString>

#include "Foundation/Currency_Unit.h"

class TAcquisti_RowModel;
class TCellaNelSettore;
class TModel_Base;
class TPacchetto;
class TRisorsa;
struct TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione;

// What a purchase row was made from: at most one member is set.
struct TCalcolaPrezzo_ModelloSorgente {
    TRisorsa* Risorsa = nullptr;
    TPacchetto* Pacchetto = nullptr;
    TCellaNelSettore* Cella = nullptr;
    bool Esiste() const { return Risorsa || Pacchetto || Cella; }
    // The resource or package as the row builder takes it (null for a spot).
    TModel_Base* Modello() const;
};

struct TCalcolaPrezzo_v11ott2017 {
    TCalcolaPrezzo_v11ott2017() = delete;
    // Type 1: the project's resource, 2: its package, 6: the beach spot; nothing for any other
    // type, an unknown id or no row.
    static TCalcolaPrezzo_ModelloSorgente GetSourceModel(const TAcquisti_RowModel* a_row);
    // The price of a_risorsa for a_info; false without a resource or when no row was made.
    [[nodiscard]] static bool DeterminaPrezzoRisorsa(const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info,
                                                     TRisorsa* a_risorsa, Currency& a_prezzo, QString& a_errore);
    // The row priced again for its own quantity and days; false when it cannot be.
    [[nodiscard]] static bool AggiornaPrezzoRisorsa(TAcquisti_RowModel* a_row,
                                                    const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info);
};
