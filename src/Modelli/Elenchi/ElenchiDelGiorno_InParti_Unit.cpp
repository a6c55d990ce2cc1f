#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"

#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"

namespace ElenchiDelGiorno_InParti_Unit_detail {

constexpr size_t kElenchi_PartiPredefinite = 8;
std::atomic<size_t> g_elenchiPartiMassime{0};
std::atomic<size_t> g_elenchiPerParte{0};
// Set while a list made side by side runs on this thread: the caller that handed it out already
// found the threads reading what it reads, so the list splits as it would on the caller.
thread_local int t_affiancato = 0;

// Off the main thread a part reads the snapshot it holds. It must be the caller's own view:
// on the main thread the lists in use (the published ones, unless a change is not yet
// published), on another thread the published snapshot (a caller holding an older one is not
// split).
bool LePartiLeggonoComeIlChiamante() {
    if (t_affiancato > 0) return true;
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

bool ElenchiDelGiorno_LePartiLeggonoComeIlChiamante() { return LePartiLeggonoComeIlChiamante(); }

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
    // The parts go to the shared pool, whose threads keep their text caches from one list to the
    // next; the caller makes the first part and then every part no thread has taken yet, so a busy
    // pool only makes the list slower. A task that starts after its part was taken touches
    // nothing but this shared state.
    struct TStato {
        explicit TStato(size_t a_parti) : Prese(a_parti), Errori(a_parti) {}
        std::vector<std::atomic<bool>> Prese;
        std::vector<std::exception_ptr> Errori;
        std::mutex Lock;
        std::condition_variable Fine;
        size_t Fatte = 0;
    };
    const auto stato = std::make_shared<TStato>(a_parti.Quante);
    const TElenchiDelGiorno_Parti parti = a_parti;
    const std::function<void(size_t, size_t, size_t)>* parte = &a_parte;
    const auto esegui = [stato, parti, parte](size_t a_k) {
        if (stato->Prese[a_k].exchange(true)) return;
        try {
            // Held for the whole part: every question of the part reads one snapshot.
            const TCalvexa_TieniDati tieni;
            (*parte)(a_k, parti.Da(a_k), parti.A(a_k));
        } catch (...) {
            stato->Errori[a_k] = std::current_exception();
        }
        const std::lock_guard lock(stato->Lock);
        ++stato->Fatte;
        stato->Fine.notify_all();
    };
    for (size_t k = 1; k < parti.Quante; ++k) {
        try {
            QThreadPool::globalInstance()->start([esegui, k] { esegui(k); });
        } catch (...) {
            // not queued: made here below
        }
    }
    for (size_t k = 0; k < parti.Quante; ++k) esegui(k);
    {
        std::unique_lock lock(stato->Lock);
        stato->Fine.wait(lock, [&] { return stato->Fatte == parti.Quante; });
    }
    for (const std::exception_ptr& e : stato->Errori)
        if (e) std::rethrow_exception(e);
}

void ElenchiDelGiorno_Affiancati(const std::vector<std::function<void()>>& a_elenchi) {
    TElenchiDelGiorno_Parti parti;
    parti.N = a_elenchi.size();
    parti.Quante = parti.N;
    if (parti.Quante > 1 && (g_elenchiPartiMassime.load() == 1 || TInParti_Thread() < 2 ||
                             !LePartiLeggonoComeIlChiamante()))
        parti.Quante = 1;
    ElenchiDelGiorno_Esegui(parti, [&](size_t, size_t a_da, size_t a_a) {
        struct TAffiancato {
            TAffiancato() { ++t_affiancato; }
            ~TAffiancato() { --t_affiancato; }
        } affiancato;
        for (size_t i = a_da; i < a_a; ++i)
            if (a_elenchi[i]) a_elenchi[i]();
    });
}

void ElenchiDelGiorno_ImpostaParti(size_t a_massimo, size_t a_perParte) {
    g_elenchiPartiMassime.store(a_massimo);
    g_elenchiPerParte.store(a_perParte);
}
