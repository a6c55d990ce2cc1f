/*
 * Adds up days and prices before dividing, so longer shares weigh more: 2 days for 100 and 3 days
 * for 200 give 300 / 5 = 60.
 */
#include "Modelli/Prezzi/TCalcolaPrezzoUnitarioList_Unit.h"

TCalcolaPrezzoUnitarioList::TCalcolaPrezzoUnitarioList() = default;
TCalcolaPrezzoUnitarioList::~TCalcolaPrezzoUnitarioList() = default;

void TCalcolaPrezzoUnitarioList::Add(const QString& a_modelId, int32_t a_gg, Currency a_prezzoTotale) {
    FList.push_back({a_modelId, a_gg, a_prezzoTotale});
}

Currency TCalcolaPrezzoUnitarioList::CalcolaPrezzoUnitario() const {
    int64_t giorni = 0;
    Currency prezzo;
    for (const TCalcolaPrezzoUnitarioItem& item : FList) {
        giorni += item.Giorni;
        prezzo += item.PrezzoTotale;
    }
    // An empty list stops here, before the division by zero days.
    if (giorni == 0 || prezzo.IsZero()) return Currency();
    return prezzo / Currency(giorni);
}
