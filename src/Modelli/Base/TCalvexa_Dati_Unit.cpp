#include "Modelli/Base/TCalvexa_Dati_Unit.h"

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"

#include <atomic>

namespace TCalvexa_Dati_Unit_detail {

// The snapshot this thread holds (TCalvexa_TieniDati) and how many holds share it.
thread_local std::shared_ptr<const TCalvexa_Dati> t_datiTenuti;
thread_local int t_tenute = 0;

class TNessunProgetto final : public IDatiDelProgetto {
public:
    std::shared_ptr<const TCalvexa_Dati> Dati() const override {
        // One shared empty snapshot, so callers can dereference the result without a null check.
        static const auto vuoti = std::make_shared<const TCalvexa_Dati>();
        return vuoti;
    }
    uint64_t GenerazioneTopologia() const override { return 0; }
    TTopologia* Topologia() const override { return nullptr; }
    TElencoDi_Pacchetto* Pacchetti() const override { return nullptr; }
    TRisorse* Risorse() const override { return nullptr; }
    TConvenzioni* Convenzioni() const override { return nullptr; }
    TStagioni* Stagioni() const override { return nullptr; }
    TEsitoTopologiaDefault TopologiaDefault(std::shared_ptr<const TTopologia>& a_topologia) const override {
        // Clears whatever the caller passed in, so an old topology is not mistaken for a result.
        a_topologia.reset();
        return TEsitoTopologiaDefault::NessunFile;
    }
    int32_t Cache_SpotId_to_PriceListRow(const QString&) const override { return 0; }
    QList<int32_t> GetFile_SoloPerPOS(const QStringList&) const override { return {}; }
};

const TNessunProgetto g_nessunProgetto;
std::atomic<const IDatiDelProgetto*> g_fonte{nullptr};

}  // namespace TCalvexa_Dati_Unit_detail

const IDatiDelProgetto& DatiDelProgetto() {
    // Pairs with the release store in ImpostaDatiDelProgetto: a thread that sees the pointer also
    // sees the source as it was built before being installed.
    const IDatiDelProgetto* fonte = TCalvexa_Dati_Unit_detail::g_fonte.load(std::memory_order_acquire);
    return fonte ? *fonte : TCalvexa_Dati_Unit_detail::g_nessunProgetto;
}

void ImpostaDatiDelProgetto(const IDatiDelProgetto* a_fonte) { TCalvexa_Dati_Unit_detail::g_fonte.store(a_fonte, std::memory_order_release); }

// The thread test is made once and kept in FTiene, so the destructor lowers the count exactly when
// the constructor raised it. As the count is per thread, a hold must be destroyed on the thread
// that made it.
TCalvexa_TieniDati::TCalvexa_TieniDati() : FTiene(!IsMainThreadOrNoApplication()) {
    if (!FTiene) return;
    if (TCalvexa_Dati_Unit_detail::t_tenute++ == 0) TCalvexa_Dati_Unit_detail::t_datiTenuti = DatiDelProgetto().Dati();
}

TCalvexa_TieniDati::TCalvexa_TieniDati(std::shared_ptr<const TCalvexa_Dati> a_dati) : FTiene(!IsMainThreadOrNoApplication()) {
    if (!FTiene) return;
    // A null a_dati falls back to the published snapshot.
    if (TCalvexa_Dati_Unit_detail::t_tenute++ == 0)
        TCalvexa_Dati_Unit_detail::t_datiTenuti = a_dati ? std::move(a_dati) : DatiDelProgetto().Dati();
}

TCalvexa_TieniDati::~TCalvexa_TieniDati() {
    if (FTiene && --TCalvexa_Dati_Unit_detail::t_tenute == 0) TCalvexa_Dati_Unit_detail::t_datiTenuti.reset();
}

// The plain pointer is valid only while a hold on this thread lasts.
const TCalvexa_Dati* TCalvexa_TieniDati::DelThread() { return TCalvexa_Dati_Unit_detail::t_datiTenuti.get(); }

std::shared_ptr<const TCalvexa_Dati> TCalvexa_TieniDati::Dati() {
    if (TCalvexa_Dati_Unit_detail::t_datiTenuti) return TCalvexa_Dati_Unit_detail::t_datiTenuti;
    return DatiDelProgetto().Dati();
}
