/*
 * Lists the ready-made discount percentages and computes a discount from whichever of its three
 * figures is known, filling in the other two. The calculations share Base for the fields taken
 * from the request, then work inside a try, so an arithmetic exception becomes a result instead of
 * reaching the caller. The Leggi functions turn typed text into the figure those calculations
 * take.
 */
#include "Modelli/Cassa/POS_ScontoPredefinito_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <atomic>

#include "Foundation/POS_Calcoli_Helper_Unit.h"

namespace POS_ScontoPredefinito_Unit_detail {
// Atomic, so discounts created on different threads still get distinct ids.
std::atomic<int32_t> g_ultimoViewModelId{0};

// RisultatoOK and the three discount figures keep their defaults until the caller sets them.
TApplicaSconto_Risultato Base(const TApplicaSconto_Parametri& a_params, TApplicaScontoModo_Enum a_modo) {
    TApplicaSconto_Risultato r;
    r.Testo = a_params.Testo;
    r.ImportoDaScontare = a_params.Importo;
    r.ScontoApplicatoModo = a_modo;
    return r;
}
}  // namespace POS_ScontoPredefinito_Unit_detail

using namespace POS_ScontoPredefinito_Unit_detail;

TScontoPredefinito::TScontoPredefinito(Currency a_perc) : FViewModelId(++g_ultimoViewModelId), FPerc(a_perc) {}

QString TScontoPredefinito::GetDisplayTextShort() const { return POS_Calcoli_Helper::Percentuale_ToDisplayText(FPerc); }

// Takes ownership. A null is dropped, so the loops over the list need no null test.
void TScontoPredefinito_List::Add(std::unique_ptr<TScontoPredefinito> a_sconto) {
    if (a_sconto) FList.push_back(std::move(a_sconto));
}

// The pointers are borrowed and last as long as the list that owns the objects.
QList<TScontoPredefinito*> TScontoPredefinito_List::ToArray() const {
    QList<TScontoPredefinito*> out;
    for (const auto& s : FList) out.append(s.get());
    return out;
}

TScontoPredefinito* TScontoPredefinito_List::Trova(int32_t a_viewModelId) const {
    for (const auto& s : FList)
        if (s->ViewModelId() == a_viewModelId) return s.get();
    return nullptr;
}

std::unique_ptr<TScontoPredefinito_List> TScontoPredefinito_Repository::ReadAll() {
    auto list = std::make_unique<TScontoPredefinito_List>();
    for (int p : {3, 5, 10, 15}) list->Add(std::make_unique<TScontoPredefinito>(Currency(p)));
    return list;
}

// 10 % of 25.00 gives 2.50 off and 22.50 left. RisultatoOK is set last; after an exception the
// fields already filled keep their values, so it must be read before them.
TApplicaSconto_Risultato TApplicaSconto_Calcolo::DaPercentuale(const TApplicaSconto_Parametri& a_params,
                                                               TApplicaScontoModo_Enum a_modo, Currency a_perc) {
    TApplicaSconto_Risultato r = Base(a_params, a_modo);
    try {
        r.PercentualeDelloSconto = a_perc;
        r.ValoreDelloSconto = a_params.Importo * a_perc / Currency(100);
        r.ImportoScontato = a_params.Importo - r.ValoreDelloSconto;
        r.RisultatoOK = true;
    } catch (const Exception&) {
        r.RisultatoOK = false;
    }
    return r;
}

// 5 off 40 leaves 35 and gives 5 x 100 / 40 = 12.5 %.
TApplicaSconto_Risultato TApplicaSconto_Calcolo::DaValore(const TApplicaSconto_Parametri& a_params,
                                                          TApplicaScontoModo_Enum a_modo, Currency a_valore) {
    TApplicaSconto_Risultato r = Base(a_params, a_modo);
    try {
        r.ValoreDelloSconto = a_valore;
        r.ImportoScontato = a_params.Importo - a_valore;
        // Multiplying first keeps the decimals: 1 off 3 gives 33.3333, while dividing first would
        // give 0.3333 and then 33.33.
        r.PercentualeDelloSconto = a_valore * Currency(100) / a_params.Importo;
        r.RisultatoOK = true;
    } catch (const Exception&) {
        r.RisultatoOK = false;
    }
    return r;
}

// A price of 30 on an amount of 40 gives 10 off and 25 %.
TApplicaSconto_Risultato TApplicaSconto_Calcolo::DaPrezzoScontato(const TApplicaSconto_Parametri& a_params,
                                                                  TApplicaScontoModo_Enum a_modo, Currency a_prezzo) {
    TApplicaSconto_Risultato r = Base(a_params, a_modo);
    try {
        r.ImportoScontato = a_prezzo;
        r.ValoreDelloSconto = a_params.Importo - a_prezzo;
        r.PercentualeDelloSconto = (a_params.Importo - a_prezzo) * Currency(100) / a_params.Importo;
        r.RisultatoOK = true;
    } catch (const Exception&) {
        r.RisultatoOK = false;
    }
    return r;
}

TApplicaSconto_Risultato TApplicaSconto_Calcolo::Rimuovi(const TApplicaSconto_Parametri& a_params) {
    TApplicaSconto_Risultato r = Base(a_params, TApplicaScontoModo_Enum::smPredefinito);
    r.RisultatoOK = true;
    r.ImportoScontato = a_params.Importo;
    return r;
}

bool TApplicaSconto_Calcolo::LeggiPercentuale(const QString& a_text, Currency& a_perc) {
    return POS_Calcoli_Helper::TryTextToPercentuale(a_text, a_perc);
}

// Both limits are accepted: with a maximum of 50, 0 and 50 pass and 50.01 is refused. A refused
// amount is also zeroed, so the caller is not left holding it.
bool TApplicaSconto_Calcolo::LeggiImporto(const QString& a_text, Currency a_importoMax, Currency& a_valore) {
    if (!POS_Calcoli_Helper::TryTextToCurrency(a_text, a_valore)) return false;
    if (a_valore < Currency(0) || a_valore > a_importoMax) {
        a_valore = Currency();
        return false;
    }
    return true;
}
