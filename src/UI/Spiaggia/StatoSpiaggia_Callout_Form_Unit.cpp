/*
 * Keeps the callout of the selected spot in step with the selection and the observed period. The
 * update picks the current spot, builds the state of the whole selection under the reading's
 * locks, captures the data for a quick no-show, and then gives the viewer's controller the spot's
 * rectangle at the present zoom. When there is no spot or no usable reading the callout is hidden
 * instead.
 */
#include "UI/Spiaggia/StatoSpiaggia_Callout_Form_Unit.h"

#include <QScrollArea>
#include <mutex>

#include "Disegno/BeachView_SharedState_Unit.h"
#include "Disegno/DisegnaInfo_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Prezzi/TInformazioniTopologia_Unit.h"
#include "Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

void TForm_StatoSpiaggia::CalloutCellaSelezionata_Nascondi() {
    FCalloutCellaSelezionata_Aperto = false;
    if (FImageViewerController) FImageViewerController->Nascondi_Ping_Callout_Mappa(false, true, true);
}

void TForm_StatoSpiaggia::CalloutCellaSelezionata_Aggiorna() {
    if (!FImageViewerController || !FDisegnoInfo) return;
    const QStringList sel = CelleSelezionate();
    // The last clicked spot is used only while it is still selected. With A1 and A2 selected and
    // B7 clicked last, the current spot comes from GetUltimaCellaId.
    const QString corrente =
        sel.contains(FLastClickedSpotID) ? FLastClickedSpotID : FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId();
    const TSpiaggia* spiaggia = Spiaggia();
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    // The order of the tests matters: spiaggia is checked before it is searched, and cella is
    // filled by that search before it is checked. The captured no-show data is dropped here as
    // well, since it belonged to a selection that no longer applies.
    if (sel.isEmpty() || corrente.isEmpty() || !spiaggia || !spiaggia->TrovaCella_perId(corrente, settore, cella) || !cella ||
        FOsservatoDa <= 0) {
        FSetNoShowCapturedData.reset();
        FImageViewerController->Nascondi_Ping_Callout_Mappa(false, true, true);
        FImageViewerController->PulisciFlagUltimaCella();
        return;
    }
    // The state of the selection over the observed period, made from the shared reading under
    // its use guard; the callout keeps only copies and values of it.
    const std::unique_ptr<TPeriodoDiOsservazione> periodo =
        TBeachView_Lettura::Periodo(FOsservatoDa, FOsservatoA, FOsservatoPorzione);
    auto stato = std::make_shared<TStatoPO_PiuCelle_UnGiorno>();
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] Callout"_s);
        // The reading lock is taken before the bookings lock below. Code that needs both must keep
        // this order, or two threads could each wait for the other.
        std::lock_guard<std::recursive_mutex> lk(*FLetturaStatoSpiaggia_Lock);
        TBeachView_ReadResult* res = uso.Result();
        if (!res || !res->FLetturaOK || !res->StatoPerSelezione()) {
            FImageViewerController->Nascondi_Ping_Callout_Mappa(false, true, true);
            return;
        }
        std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
        stato->Crea_PerBarraGiorniLiberiSuCella(periodo.get(), sel, res->StatoPerSelezione(), FTopologyModel_Weak,
                                                const_cast<TSpiaggia*>(spiaggia));
    }
    // The state covers all the selected spots, while the topology below is made for the current
    // spot alone.
    stato->SetCellaCorrenteId(corrente);
    FSetNoShowCapturedData = TSetNoShowCapturedDataFactory().CaptureData(periodo.get(), stato.get());
    auto topologia = std::make_shared<TInformazioniTopologia_PiuCelle>();
    topologia->Aggiorna(FTopologyModel_Weak, QStringList{corrente});
    // The spot's rectangle in the map's content (bitmap pixels at the zoom).
    const auto* conv = FDisegnoInfo->FConvertitoreMetriPixels.get();
    // Both corners are converted from metres and then multiplied by the zoom: a corner at pixel
    // (100, 40) with a zoom of 1.5 lands at (150, 60). The second corner is position plus size, so
    // the zoom scales the spot's size too.
    const QPointF tl = conv->Metri_to_Pixel(QPointF(cella->Layout_PosX, cella->Layout_PosY)) * FZoom;
    const QPointF br =
        conv->Metri_to_Pixel(QPointF(cella->Layout_PosX + cella->Layout_Larghezza, cella->Layout_PosY + cella->Layout_Altezza)) * FZoom;
    FImageViewerController->MostraCalloutCellaSelezionata(QRectF(tl, br), topologia, stato, periodo.get(), FSetNoShowCapturedData);
    FCalloutCellaSelezionata_Aperto = true;
}
