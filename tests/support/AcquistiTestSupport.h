#pragma once
// Purchases for bookings under test.

#include <QString>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

namespace acquisti_test {

// Purchase number a_num, made at a_quando: one "Ombrellone A1" at a total of a_totale, of which
// a_pagato is paid in cash.
inline std::unique_ptr<TPOS_Acquisto> AcquistoOmbrellone(int32_t a_num, TDateTime a_quando, int a_totale, int a_pagato = 0) {
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = a_num;
    a->DataDiCreazione = a_quando;
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Risorsa;
    r->Nome = QStringLiteral("Ombrellone A1");
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = Currency(a_totale);
    a->Add(std::move(r));
    if (a_pagato) a->PagamentoInfo()->Pay_CashExact(Currency(a_pagato));
    return a;
}

}  // namespace acquisti_test
