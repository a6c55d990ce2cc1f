/*
 * Resolves picked spot ids to their beaches through the topology and packs topology information,
 * booking state and outcome into one result object. Two or more beaches take one route, built from
 * the id and beach pairs; otherwise exactly one beach must remain, and it is looked up in the
 * topology. Both routes fill the topology information before they test the reading, so a refused
 * result can still describe the spots. The reading stays locked from its first check until the
 * result is built.
 */
#include "App/Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Topologia/TCellaId_SpiaggiaId_List_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

// Replacing null with an empty object lets callers use CelleInfo() and CelleStatoPO() without a
// null test until ownership is taken.
TCalvexa_Prenotazione_CelleSelezionate_Stato::TCalvexa_Prenotazione_CelleSelezionate_Stato(
    bool a_valido, const QString& a_errorText, const QStringList& a_celleId,
    std::unique_ptr<TInformazioniTopologia_PiuCelle> a_celleInfo, std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_celleStatoPO)
    : FValido(a_valido), FErrorText(a_errorText), FCelleId(a_celleId),
      FCelleInfo(a_celleInfo ? std::move(a_celleInfo) : std::make_unique<TInformazioniTopologia_PiuCelle>()),
      FCelleStatoPO(a_celleStatoPO ? std::move(a_celleStatoPO) : std::make_unique<TStatoPO_PiuCelle_UnGiorno>()) {}

// Defined here because the header only forward-declares the two held types, and unique_ptr needs
// them complete to delete them.
TCalvexa_Prenotazione_CelleSelezionate_Stato::~TCalvexa_Prenotazione_CelleSelezionate_Stato() = default;

// After this call CelleInfo() gives null too, since the object has left the member.
std::unique_ptr<TInformazioniTopologia_PiuCelle> TCalvexa_Prenotazione_CelleSelezionate_Stato::GetCelleInfo_TakeOwnership() {
    return std::move(FCelleInfo);
}

std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TCalvexa_Prenotazione_CelleSelezionate_Stato::GetCelleStatoPO_TakeOwnership() {
    return std::move(FCelleStatoPO);
}

namespace Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_detail {

// The reading's lock for a scope (re-entrant for the holder).
class TBloccoLettura {
public:
    // Accepts null and then does nothing, so the scope can be opened before the reading is tested.
    explicit TBloccoLettura(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_l) : F(a_l) {
        if (F) F->Lock();
    }
    ~TBloccoLettura() {
        if (F) F->UnLock();
    }
    // A copy would call UnLock a second time for a single Lock.
    TBloccoLettura(const TBloccoLettura&) = delete;
    TBloccoLettura& operator=(const TBloccoLettura&) = delete;

private:
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* F;
};

}  // namespace Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_detail

std::unique_ptr<TCalvexa_Prenotazione_CelleSelezionate_Stato> CelleSelezionate_CreaStatoPrenotazione(
    const std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>& a_statoSpiaggia, const QStringList& a_celleId,
    std::shared_ptr<const TTopologia> a_topologia) {
    using Stato = TCalvexa_Prenotazione_CelleSelezionate_Stato;
    const QString nonGenerabile = u"Non è possibile generare lo stato prenotazione."_s;
    std::shared_ptr<const TCalvexa_Dati> dati;
    if (!a_topologia) {
        dati = TCalvexa_TieniDati::Dati();
        a_topologia = dati ? dati->Topologia : nullptr;
    }
    // a_topologia is a by-value parameter, so it keeps the topology alive for this bare pointer
    // until the function returns.
    const TTopologia* topo = a_topologia.get();
    auto info = std::make_unique<TInformazioniTopologia_PiuCelle>();
    auto statoPO = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    try {
        Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_detail::TBloccoLettura blocco(a_statoSpiaggia.get());
        const bool letturaOK = a_statoSpiaggia && a_statoSpiaggia->LetturaOK();
        const std::unique_ptr<TCellaId_SpiaggiaId_List> coppie =
            topo ? TCellaId_SpiaggiaId_List_Factory::FromCellaIdArray(topo, a_celleId) : nullptr;
        // The ids reported on this route are those the pairs give back, not a_celleId.
        if (coppie && coppie->SpiaggiaId_Count() >= 2) {
            const QStringList trovate = coppie->ToSpotIDsArray();
            info->Aggiorna(topo, trovate);
            if (!letturaOK) return std::make_unique<Stato>(false, nonGenerabile, trovate, std::move(info), nullptr);
            statoPO->Crea_DaPiuSpiagge(coppie.get(), a_statoSpiaggia.get(), topo);
            return std::make_unique<Stato>(true, QString(), trovate, std::move(info), std::move(statoPO));
        }
        if (topo) info->Aggiorna(topo, a_celleId);
        QStringList spiagge;
        // Gathers distinct, non-empty beach ids: spots on A, A and one without a beach give a
        // single entry, which passes the test below.
        if (coppie)
            for (const TCellaId_SpiaggiaId_ListItem& it : coppie->ToArray())
                if (!it.SpiaggiaId.isEmpty() && !spiagge.contains(it.SpiaggiaId)) spiagge << it.SpiaggiaId;
        // Zero also lands here, for instance without a topology or when no spot resolves to a
        // beach.
        if (spiagge.size() != 1)
            return std::make_unique<Stato>(false, Format(u"Solo una spiaggia consentita. Numero di spiagge: %d."_s,
                                                         {int32_t(spiagge.size())}),
                                           a_celleId, std::move(info), nullptr);
        // topo cannot be null here: a beach id was found, and the pairs are built only with a
        // topology.
        TSpiaggia* spiaggia = topo->Spiagge() ? topo->Spiagge()->Find(spiagge.front()) : nullptr;
        if (!spiaggia)
            return std::make_unique<Stato>(false, Format(u"Spiaggia non trovata. Id %s."_s, {spiagge.front()}), a_celleId,
                                           std::move(info), nullptr);
        // Tested last, so a wrong selection is reported ahead of an unusable reading.
        if (!letturaOK) return std::make_unique<Stato>(false, nonGenerabile, a_celleId, std::move(info), nullptr);
        statoPO->Crea(a_celleId, a_statoSpiaggia.get(), topo, spiaggia);
        return std::make_unique<Stato>(true, QString(), a_celleId, std::move(info), std::move(statoPO));
    } catch (const std::exception& e) {
        // Not a case of the rules: still reported, never raised.
        return std::make_unique<Stato>(false, nonGenerabile + u" "_s + QString::fromUtf8(e.what()), a_celleId, nullptr,
                                       nullptr);
    }
}
