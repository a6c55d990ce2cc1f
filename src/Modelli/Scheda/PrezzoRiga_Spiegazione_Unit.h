#pragma once
// How the price of one purchase row was obtained, for the operator: a manual price and its
// priority, or the automatic price recomputed on a copy from the package's or the resource's
// price list, with its parameters. Never raises for missing data; changes neither the purchase
// nor the row. Main thread (reads the project's packages and resources).

#include <QString>

#include "Foundation/Currency_Unit.h"

class TAcquisti_RowModel;
class TPOS_Acquisto;

void PrezzoRiga_Spiegazione(QString& AText, const TPOS_Acquisto* APurchase, const TAcquisti_RowModel* ARow,
                            bool& ADetermined, Currency& APrice);
