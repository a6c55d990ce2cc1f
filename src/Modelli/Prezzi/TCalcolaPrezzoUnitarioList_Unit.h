#pragma once
// The contributions of the season shares of a stay (days and total price of each) and the
// average price per day of the whole stay.

#include <QString>
#include <cstdint>
#include <vector>

#include "Foundation/Currency_Unit.h"

class TCalcolaPrezzoUnitarioItem {
public:
    QString ModelId;  // what was priced (a season's id)
    int32_t Giorni = 0;
    Currency PrezzoTotale;
};

class TCalcolaPrezzoUnitarioList {
public:
    TCalcolaPrezzoUnitarioList();
    ~TCalcolaPrezzoUnitarioList();

    // Appends a contribution; items with the same id stay separate.
    void Add(const QString& a_modelId, int32_t a_gg, Currency a_prezzoTotale);
    // The sum of the prices over the sum of the days, at four decimals half to even; 0 when
    // either sum is 0.
    Currency CalcolaPrezzoUnitario() const;

    const std::vector<TCalcolaPrezzoUnitarioItem>& Items() const { return FList; }

private:
    std::vector<TCalcolaPrezzoUnitarioItem> FList;
};
