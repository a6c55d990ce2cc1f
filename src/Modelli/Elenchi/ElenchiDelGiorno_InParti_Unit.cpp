#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"

#include <atomic>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"

namespace ElenchiDelGiorno_InParti_Unit_detail {

constexpr size_t kElenchi_PartiPredefinite = 8;
std::atomic<size_t> g_elenchiPartiMassime{0};
std::atomic<size_t> g_elenchiPerParte{0};

// Off the main thread a part reads the snapshot it holds. It must be the caller's own view:
// on the main thread the lists in use (the published ones, unless a change is not yet
// published), on another thread the published snapshot (a caller holding an older one is not
// split).
bool LePartiLeggonoComeIlChiamante() {
    if (IsMainThreadOrNoApplication()) {
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        return dati && dati->Topologia.get() == Prenotazione_DatiDelProgetto::Topologia() &&
               dati->Pacchetti.get() == Prenotazione_DatiDelProgetto::Pacchetti() &&
               dati->Risorse.get() == Prenotazione_DatiDelProgetto::Risorse() &&
               dati->Convenzioni.get() == Prenotazione_DatiDelProgetto::Convenzioni();
    }
    return TCalvexa_TieniDati::DelThread() == nullptr;
}

}  // namespace ElenchiDelGiorno_InParti_Unit_detail

using namespace ElenchiDelGiorno_InParti_Unit_detail;

TElenchiDelGiorno_Parti ElenchiDelGiorno_Parti(size_t a_n, size_t a_perParte) {
    TElenchiDelGiorno_Parti p;
    p.N = a_n;
    const size_t massime = g_elenchiPartiMassime.load(), perParte = g_elenchiPerParte.load();
    p.Quante = TInParti_Quante(a_n, perParte == 0 ? a_perParte : perParte,
                               massime == 0 ? kElenchi_PartiPredefinite : massime);
    if (p.Quante > 1 && !LePartiLeggonoComeIlChiamante()) p.Quante = 1;
    return p;
}

void ElenchiDelGiorno_Esegui(const TElenchiDelGiorno_Parti& a_parti,
                             const std::function<void(size_t, size_t, size_t)>& a_parte) {
    if (a_parti.Quante <= 1) {
        a_parte(0, 0, a_parti.N);
        return;
    }
    TInParti_Esegui(a_parti.Quante, [&](size_t a_k) {
        // Held for the whole part: every question of the part reads one snapshot.
        const TCalvexa_TieniDati tieni;
        a_parte(a_k, a_parti.Da(a_k), a_parti.A(a_k));
    });
}

void ElenchiDelGiorno_ImpostaParti(size_t a_massimo, size_t a_perParte) {
    g_elenchiPartiMassime.store(a_massimo);
    g_elenchiPerParte.store(a_perParte);
}
