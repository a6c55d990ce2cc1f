#include "TPostiDellaLettura_Unit.h"

#include "TElencoDi_Prenotazione_Unit.h"
#include "TTopologia_IndiceCelle_Unit.h"

TPostiDellaLettura::TPostiDellaLettura(std::shared_ptr<const TTopologia_IndiceCelle> a_indice)
    : FIndice(std::move(a_indice)) {}

TPostiDellaLettura::~TPostiDellaLettura() = default;

void TPostiDellaLettura::LottoLetto(size_t a_lotto, const std::vector<std::unique_ptr<TPrenotazione>>& a_prenotazioni) {
    // Made outside the lock: batches come from several threads at once.
    auto lotto = std::make_unique<TLotto>();
    lotto->Prenotazioni.reserve(a_prenotazioni.size());
    for (const auto& po : a_prenotazioni) lotto->Prenotazioni.push_back(po.get());
    TPrenotazioniPerCella::Voci(a_prenotazioni, FIndice.get(), lotto->Voci);
    lotto->Detto = true;
    std::lock_guard lock(FLock);
    if (FLotti.size() <= a_lotto) FLotti.resize(a_lotto + 1);
    FLotti[a_lotto] = std::move(lotto);
}

std::optional<TPrenotazioniPerCella> TPostiDellaLettura::Tabella(const TElencoDi_Prenotazione* a_lista) const {
    if (!a_lista) return std::nullopt;
    std::lock_guard lock(FLock);
    // The list's own pointers against those told, in order: no booking is read for it.
    const auto& lista = a_lista->List();
    size_t i = 0;
    std::vector<const std::vector<TPrenotazioniPerCella::TVoce>*> parti;
    parti.reserve(FLotti.size());
    for (const auto& lotto : FLotti) {
        if (!lotto || !lotto->Detto) return std::nullopt;
        for (const TPrenotazione* po : lotto->Prenotazioni)
            if (i >= lista.size() || lista[i++].get() != po) return std::nullopt;
        parti.push_back(&lotto->Voci);
    }
    if (i != lista.size()) return std::nullopt;
    return TPrenotazioniPerCella::Crea_DaVoci(parti, FIndice);
}
