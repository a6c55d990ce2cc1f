/*
 * Keeps the callout on the map in step with the selection and remembers the last touched spot. A
 * refresh picks the current spot, builds the selection's state from the shared reading under its
 * locks, captures what the quick no-show may do, and hands it all to the viewer. The touch and its
 * spot's id are set and cleared together, so a touch does not outlive its spot.
 */
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"

#include <QRectF>
#include <QStringList>
#include <mutex>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"

using namespace Qt::StringLiterals;

TStatoSpiaggia_Selezione::TStatoSpiaggia_Selezione(IStatoSpiaggia_Selezione_Finestra& a_finestra) : FFinestra(a_finestra) {}

TStatoSpiaggia_Selezione::~TStatoSpiaggia_Selezione() = default;

// The flag falls even when there is no viewer to hide anything in.
void TStatoSpiaggia_Selezione::CalloutCellaSelezionata_Nascondi() {
    FCalloutCellaSelezionata_Aperto = false;
    if (TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController()) ivc->Nascondi_Ping_Callout_Mappa(false, true, true);
}

void TStatoSpiaggia_Selezione::CalloutCellaSelezionata_ChiudiSeAperto() {
    if (FCalloutCellaSelezionata_Aperto) CalloutCellaSelezionata_Nascondi();
}

void TStatoSpiaggia_Selezione::CalloutCellaSelezionata_Aggiorna() {
    TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController();
    if (!ivc || !FFinestra.Selezione_Disponibile()) return;
    const QStringList sel = FFinestra.CelleSelezionate();
    // The last touched spot wins only while it is still selected: with A and B selected, a touch
    // on A gives A, but a touch on C gives the selection's own last spot.
    const QString corrente = sel.contains(FLastClickedSpotID) ? FLastClickedSpotID : FFinestra.CelleSelezionate_Ultima();
    const TSpiaggia* spiaggia = FFinestra.Spiaggia();
    const TTopologia* topologiaModello = FFinestra.Selezione_Topologia();
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    // The order matters: the beach is tested before it is searched, and the search fills cella,
    // which is tested after it.
    if (sel.isEmpty() || corrente.isEmpty() || !spiaggia || !spiaggia->TrovaCella_perId(corrente, settore, cella) || !cella ||
        FFinestra.OsservatoDa() <= 0) {
        // With no spot to show, the earlier capture is dropped too, so the quick no-show cannot
        // act on a selection that is gone.
        FSetNoShowCapturedData.reset();
        ivc->Nascondi_Ping_Callout_Mappa(false, true, true);
        ivc->PulisciFlagUltimaCella();
        return;
    }
    // The state of the selection over the observed period, made from the shared reading under
    // its use guard; the callout keeps only copies and values of it.
    const std::unique_ptr<TPeriodoDiOsservazione> periodo =
        TBeachView_Lettura::Periodo(FFinestra.OsservatoDa(), FFinestra.OsservatoA(), FFinestra.OsservatoPorzione());
    auto stato = std::make_shared<TStatoPO_PiuCelle_UnGiorno>();
    {
        // The use guard comes first, then the reading's lock, then the bookings' lock; they are
        // released in reverse at the end of the block. Code that takes the same two locks the
        // other way round could deadlock with this.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] Callout"_s);
        std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
        TBeachView_ReadResult* res = uso.Result();
        if (!res || !res->FLetturaOK || !res->StatoPerSelezione()) {
            ivc->Nascondi_Ping_Callout_Mappa(false, true, true);
            return;
        }
        std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
        stato->Crea_PerBarraGiorniLiberiSuCella(periodo.get(), sel, res->StatoPerSelezione(), topologiaModello,
                                                const_cast<TSpiaggia*>(spiaggia));
    }
    // The state covers the whole selection, so it must be told which spot is current before the
    // capture reads it; the topology below covers that one spot alone.
    stato->SetCellaCorrenteId(corrente);
    FSetNoShowCapturedData = TSetNoShowCapturedDataFactory().CaptureData(periodo.get(), stato.get());
    auto topologia = std::make_shared<TInformazioniTopologia_PiuCelle>();
    topologia->Aggiorna(topologiaModello, QStringList{corrente});
    // The period is lent as a bare pointer and dies when this method returns, while the state and
    // the topology are shared.
    ivc->MostraCalloutCellaSelezionata(FFinestra.Cella_RettangoloNelContenuto(*cella), topologia, stato, periodo.get(),
                                       FSetNoShowCapturedData);
    FCalloutCellaSelezionata_Aperto = true;
}

// The empty id is refused explicitly, since it would otherwise equal the cleared one.
bool TStatoSpiaggia_Selezione::UltimaCellaToccata_E(const QString& a_cellaId) const {
    return !a_cellaId.isEmpty() && FLastClickedSpotTouchData.RisultatoValido && FLastClickedSpotID == a_cellaId;
}

void TStatoSpiaggia_Selezione::UltimaCellaToccata_Imposta(const QString& a_cellaId, const TouchXY_to_CanvasXY_Result& a_tocco) {
    FLastClickedSpotID = a_cellaId;
    FLastClickedSpotTouchData = a_tocco;
}

void TStatoSpiaggia_Selezione::UltimaCellaToccata_ImpostaSenzaTocco(const QString& a_cellaId) {
    // Clearing first keeps the touch of the former spot from being paired with the new one.
    UltimaCellaToccata_Pulisci();
    FLastClickedSpotID = a_cellaId;
}

void TStatoSpiaggia_Selezione::UltimaCellaToccata_Pulisci() {
    FLastClickedSpotID.clear();
    FLastClickedSpotTouchData.Clear();
}
