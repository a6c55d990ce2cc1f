/*
 * Handles what lies over the beach map and where the map is scrolled. Opening a full-screen view
 * saves zoom and scroll position, hides the callout and frees the bitmap; closing it redraws the
 * map and puts them back. Callouts are placed from the last tap on their spot or, without one,
 * from the viewer's present zoom. Centring on a spot runs through one reused animation that drives
 * both scroll bars, and everything of the window is reached through the functions in FF.
 */
#include "UI/Spiaggia/StatoSpiaggia_SopraLaMappa_Unit.h"

#include <QRectF>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWidget>
#include <cmath>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Spiaggia/BeachView_MappaGeometria_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// What the viewer shows now: its zoom, no image offset, canvas scale 1 (the taps' own conversion).
TouchXY_to_CanvasXY_Result ToccoOrigine(float a_zoom) {
    TouchXY_to_CanvasXY_Result t;
    t.RisultatoValido = true;
    t.Zoom = a_zoom;
    t.BitmapCanvasScale = 1;
    return t;
}
}  // namespace

TStatoSpiaggia_SopraLaMappa::TStatoSpiaggia_SopraLaMappa(TFinestra a_finestra) : FF(std::move(a_finestra)) {
    // The window owns the animation as its QObject parent. The handler below captures this object,
    // so the object must live as long as the animation can tick; Viewport_Ferma ends a run.
    FViewportAnim = new QVariantAnimation(FF.Finestra);
    FViewportAnim->setDuration(400);
    FViewportAnim->setEasingCurve(QEasingCurve::InOutSine);
    QObject::connect(FViewportAnim, &QVariantAnimation::valueChanged, FF.Finestra, [this](const QVariant& a_v) {
        const QPointF p = a_v.toPointF();
        // Positions are rounded, not cut: 10.6 becomes 11. The scroll bars clamp what lies outside
        // their range.
        FF.MappaViewer()->horizontalScrollBar()->setValue(int(std::lround(p.x())));
        FF.MappaViewer()->verticalScrollBar()->setValue(int(std::lround(p.y())));
    });
}

// Must be paired with SchermoIntero_Dopo, which enables the viewer again and uses the zoom and
// position saved here.
void TStatoSpiaggia_SopraLaMappa::SchermoIntero_Prima() {
    FF.Log(u"[BeachView] BeforeFullScren .."_s);
    // Nothing of the map stays over the view or acts under it; the callout comes back at the close.
    FCalloutDaRipristinare = FCalloutDaRipristinare || FF.CalloutCellaSelezionata_Aperto();
    // The open flag is read before this call because hiding closes the callout. A true kept from
    // an earlier opening survives a second one that finds the callout already closed.
    NascondiPingCalloutMappa();
    TSpiaggia_ImageViewerController* ivc = FF.ImageViewerController();
    if (ivc) ivc->NascondiElementi_PerSubView();
    QScrollArea* viewer = FF.MappaViewer();
    FSaveVP = QPoint(viewer->horizontalScrollBar()->value(), viewer->verticalScrollBar()->value());
    FSaveBitmapScale = FF.Zoom();
    viewer->setEnabled(false);
    if (ivc) ivc->SetEnabled(false);
    // The map's bitmap is freed while it is hidden; closing the view draws it again.
    FF.Mappa_LiberaBitmap();
}

void TStatoSpiaggia_SopraLaMappa::SchermoIntero_Dopo() {
    FF.VistaAperta_Imposta(TStatoSpiaggia_VistaAperta_Enum::va_Nessuna);
    // A failing step is logged and the remaining ones are skipped; the open view has already been
    // reset by then.
    try {
        QScrollArea* viewer = FF.MappaViewer();
        viewer->setEnabled(true);
        if (TSpiaggia_ImageViewerController* ivc = FF.ImageViewerController()) ivc->SetEnabled(true);
        FF.Spiaggia_Ridisegna();
        // Zoom goes before the scroll position, because the bars' range depends on the size of the
        // content: a saved 900 set while the range still ends at 500 would stay at 500.
        FF.Mappa_ImpostaZoom(FSaveBitmapScale);
        viewer->horizontalScrollBar()->setValue(FSaveVP.x());
        viewer->verticalScrollBar()->setValue(FSaveVP.y());
        // The viewer may move it while it lays itself out.
        const QPoint vp = FSaveVP;
        // The position is captured by value, so another opening within these 50 ms that overwrites
        // FSaveVP does not change what is restored here.
        TTimerOneShot::Start(50, FF.Finestra, [this, vp] {
            FF.MappaViewer()->horizontalScrollBar()->setValue(vp.x());
            FF.MappaViewer()->verticalScrollBar()->setValue(vp.y());
        });
        // The old tap is dropped so that the callout below is placed from the restored view.
        FF.UltimaCellaToccata_Pulisci();
        if (TSpiaggia_ImageViewerController* ivc = FF.ImageViewerController()) ivc->InvalidaPosizionePing();
        // Reading the flag also resets it, so one hidden callout comes back once.
        if (std::exchange(FCalloutDaRipristinare, false)) FF.CalloutCellaSelezionata_Aggiorna();
        Callout_MostraPerCella(FF.CelleSelezionate_Ultima());
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] AfterFullScreen ERROR "_s + ExceptionMessageText(e));
    }
}

// The old tap and ping position are discarded before the callouts are asked for again; otherwise
// they would be placed from a view that may have moved since.
void TStatoSpiaggia_SopraLaMappa::Callout_Riposiziona(bool a_nascondiMappa) {
    FF.UltimaCellaToccata_Pulisci();
    if (TSpiaggia_ImageViewerController* ivc = FF.ImageViewerController()) {
        ivc->Nascondi_Ping_Callout_Mappa(a_nascondiMappa, true, true);
        ivc->InvalidaPosizionePing();
    }
    FF.CalloutCellaSelezionata_Aggiorna();
    Callout_MostraPerCella(FF.CelleSelezionate_Ultima());
}

void TStatoSpiaggia_SopraLaMappa::NascondiPingCalloutMappa() {
    // The selection's callout and its ping, kept to come back; then the overview bar.
    FF.CalloutCellaSelezionata_Nascondi();
    if (TSpiaggia_ImageViewerController* ivc = FF.ImageViewerController()) ivc->Nascondi_Ping_Callout_Mappa(true, true, true);
}

// On false a_r is left untouched, so callers must test the result before using it.
bool TStatoSpiaggia_SopraLaMappa::Cella_RettangoloCallout(const QString& a_cellaId, QRectF& a_r) const {
    const TSpiaggia* s = FF.Spiaggia();
    const TCellaNelSettore* c = s ? s->TrovaCella_perId(a_cellaId) : nullptr;
    TDisegnaInfo* di = FF.DisegnoInfo();
    if (!c || !di) return false;
    // The tap just made on this spot, else the viewer as it is now.
    TouchXY_to_CanvasXY_Result t;
    if (!FF.UltimaCellaToccata_Tocco(a_cellaId, t)) t = ToccoOrigine(FF.Zoom());
    a_r = TBeachView_MappaGeometria::Cella_RettangoloCallout(*di->FConvertitoreMetriPixels, t, *c,
                                                             float(FF.Finestra->devicePixelRatioF()));
    return true;
}

// Unlike the callout's rectangle, this one ignores any tap and starts from the viewer's present
// zoom, since it serves to centre the map.
bool TStatoSpiaggia_SopraLaMappa::Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const {
    const TSpiaggia* s = FF.Spiaggia();
    const TCellaNelSettore* c = s ? s->TrovaCella_perId(a_cellaId) : nullptr;
    TDisegnaInfo* di = FF.DisegnoInfo();
    if (!c || !di) return false;
    a_r = TBeachView_MappaGeometria::Cella_RettangoloCentratura(*di->FConvertitoreMetriPixels, ToccoOrigine(FF.Zoom()), *c);
    return true;
}

void TStatoSpiaggia_SopraLaMappa::Callout_MostraPerCella(const QString& a_cellaId) {
    if (a_cellaId.isEmpty() || !FF.MostraCalloutCella) return;
    QRectF r;
    if (!Cella_RettangoloCallout(a_cellaId, r)) return;
    // An empty state of the selection means there is nothing to tell about the spot, so no callout
    // is shown.
    if (FF.CelleSelezionate_StatoPO()->GetNumeroDiCelle() == 0) return;
    // Into the viewer's own coordinates.
    QScrollArea* viewer = FF.MappaViewer();
    // A rectangle starting at x 1200 with the map scrolled by 1000 lands at x 200 of the viewer.
    r.translate(-viewer->horizontalScrollBar()->value(), -viewer->verticalScrollBar()->value());
    FF.MostraCalloutCella(r, a_cellaId);
}

// Several selected spots leave the map where it is, and so does a single empty id.
void TStatoSpiaggia_SopraLaMappa::Viewport_CentraSuCellaSeUnica(const QStringList& a_ids) {
    if (a_ids.size() != 1) return;
    for (const QString& id : a_ids)
        if (!id.isEmpty()) {
            (void)Viewport_CentraSuCella(id);
            return;
        }
}

// True means that the scroll has been started, not that the map has arrived; false means that the
// spot or the drawing was not found.
bool TStatoSpiaggia_SopraLaMappa::Viewport_CentraSuCella(const QString& a_cellaId) {
    QRectF r;
    if (!Cella_Rettangolo(a_cellaId, r)) return false;
    QScrollArea* viewer = FF.MappaViewer();
    Viewport_Anima(TBeachView_MappaGeometria::Viewport_PerCentrare(r, float(viewer->viewport()->width()),
                                                                    float(viewer->viewport()->height())));
    return true;
}

void TStatoSpiaggia_SopraLaMappa::Viewport_Anima(QPointF a_target) {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("Viewport_Anima");
    // A run still under way is stopped first, so the new one starts from the position the map has
    // reached and the two do not compete for the scroll bars.
    FViewportAnim->stop();
    const float s = float(FF.Finestra->devicePixelRatioF());
    const QPointF t(TBeachView_MappaGeometria::Allinea(float(a_target.x()), s), TBeachView_MappaGeometria::Allinea(float(a_target.y()), s));
    QScrollArea* viewer = FF.MappaViewer();
    FViewportAnim->setStartValue(QPointF(viewer->horizontalScrollBar()->value(), viewer->verticalScrollBar()->value()));
    FViewportAnim->setEndValue(t);
    FViewportAnim->start();
}

bool TStatoSpiaggia_SopraLaMappa::Viewport_Animazione_InCorso() const { return FViewportAnim->state() == QAbstractAnimation::Running; }

// The length of a whole run, not the time left of the present one.
int32_t TStatoSpiaggia_SopraLaMappa::Viewport_Animazione_DurataMs() const { return FViewportAnim->duration(); }

// The map stays where the animation had brought it; it does not jump to the target.
void TStatoSpiaggia_SopraLaMappa::Viewport_Ferma() {
    if (FViewportAnim) FViewportAnim->stop();
}
