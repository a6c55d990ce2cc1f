/*
 * Keeps the beach map as one bitmap in the window's state, shows it scaled inside a scroll area,
 * and applies zoom and selection changes to it. Spiaggia_Ridisegna draws at once on the main
 * thread; after a merge of bookings the drawing data is copied, handed to the map drawer, and the
 * result is picked up by a call queued to the main thread. Both ways end in Fotogramma_Mostra,
 * which publishes the frame's data and may fit the zoom. The bitmap is reused while beach and
 * quality stay the same. Zooming rescales the widget without drawing the bitmap again.
 */
#include "UI/Spiaggia/StatoSpiaggia_Mappa_Adattatore_Unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "App/BeachView_DisegnoDellaMappa_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/ViewportMover_Unit.h"

using namespace Qt::StringLiterals;
// ---------------------------------------------------------------------------------------------
// The map's content

void TStatoSpiaggia_MappaWidget::Aggiorna() {
    // Rounded up so that a fraction of a pixel still gets its row or column: a bitmap 1001 wide at
    // zoom 0.5 gives 500.5, hence 501. Without a bitmap the widget shrinks to 1 x 1, which leaves
    // the scroll area nothing to scroll.
    const QSize s = FBitmap && !FBitmap->isNull() ? QSize(int(std::ceil(FBitmap->width() * FZoom)),
                                                          int(std::ceil(FBitmap->height() * FZoom)))
                                                  : QSize(1, 1);
    resize(s);
    // Needed besides the resize: a new frame at the same zoom has the same size, and a resize to
    // the present size repaints nothing.
    update();
}

void TStatoSpiaggia_MappaWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!FBitmap || FBitmap->isNull()) return;
    // Smoothing applies when the picture is reduced; at zoom 1 or above the pixels stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, FZoom < 1);
    // The target is the whole widget, not bitmap size times zoom, so the rounding made in Aggiorna
    // stretches the picture by less than a pixel instead of leaving an unpainted edge.
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(width(), height())), *FBitmap);
}

void TStatoSpiaggia_MappaWidget::wheelEvent(QWheelEvent* e) {
    // The handler learns whether the wheel turned up and whether Shift is held. When it is absent
    // or returns false, the base class ignores the event, and the scroll area can then scroll as
    // usual.
    if (FOnWheel && FOnWheel(e->angleDelta().y() > 0, e->modifiers() & Qt::ShiftModifier)) e->accept();
    else QWidget::wheelEvent(e);
}

// ---------------------------------------------------------------------------------------------
// The beach and the open view

TStatoSpiaggia_VistaAperta_Enum TStatoSpiaggia_Mappa_Adattatore::VistaAperta() const { return FStato.FViewApertaEnum; }

void TStatoSpiaggia_Mappa_Adattatore::VistaAperta_Imposta(TStatoSpiaggia_VistaAperta_Enum a_vista) {
    FStato.FViewApertaEnum = a_vista;
}

QString TStatoSpiaggia_Mappa_Adattatore::SpiaggiaId() const { return FStato.FSpiaggiaId; }

QString TStatoSpiaggia_Mappa_Adattatore::SpiaggiaId_Disegnata() const {
    // The bitmap can still show the previous beach after FSpiaggiaId has changed and before the
    // next redraw, so the id it was prepared for comes first; the current id stands in when no
    // such id is recorded.
    return FStato.FBitmapPreparataPerSpiaggiaId.isEmpty() ? FStato.FSpiaggiaId : FStato.FBitmapPreparataPerSpiaggiaId;
}

const TSpiaggia* TStatoSpiaggia_Mappa_Adattatore::Spiaggia() const { return FStato.Spiaggia(); }

bool TStatoSpiaggia_Mappa_Adattatore::CaricaTopologia(const QString& a_spiaggiaId, bool a_ridisegna) {
    return FStato.FComandi->CaricaTopologia(a_spiaggiaId, a_ridisegna);
}

void TStatoSpiaggia_Mappa_Adattatore::CloseView() { FStato.FComandi->CloseView(); }

void TStatoSpiaggia_Mappa_Adattatore::Topologia_Scarica(bool a_ridisegna) {
    // Goes first, while the beach id and the topology pointer are still set. The false asks for no
    // refresh here, since redrawing is decided at the end by a_ridisegna.
    FStato.FComandi->CelleSelezionate_Deseleziona(false);
    // With this id cleared, loading the same beach again still makes Spiaggia_Ridisegna prepare
    // the bitmap anew. The pixels themselves stay in memory; Mappa_LiberaBitmap is what drops
    // them.
    FStato.FBitmapPreparataPerSpiaggiaId.clear();
    FStato.FCaricaTopologiaQuando_FormActivate = false;
    FStato.FTopologyModel_Weak = nullptr;
    FStato.FSpiaggiaId.clear();
    FStato.FBarraInferiore->AggiornaModello();
    if (FStato.FViste->Creata()) FStato.FViste->Titolo_Aggiorna();
    // Without a_ridisegna the old picture and the selection text remain on screen until the caller
    // refreshes them.
    if (a_ridisegna) {
        Spiaggia_Ridisegna();
        TestoSelezione_Aggiorna();
    }
}

TDisegnaInfo* TStatoSpiaggia_Mappa_Adattatore::DisegnoInfo() const { return FStato.FDisegnoInfo.get(); }

QScrollArea* TStatoSpiaggia_Mappa_Adattatore::MappaViewer() const { return FStato.ImageViewer1; }

float TStatoSpiaggia_Mappa_Adattatore::Zoom() const { return FStato.FZoom; }

bool TStatoSpiaggia_Mappa_Adattatore::Mappa_HaBitmap() const { return !FStato.FBitmap.isNull(); }

void TStatoSpiaggia_Mappa_Adattatore::Mappa_LiberaBitmap() {
    FStato.FBitmapPreparataPerSpiaggiaId.clear();
    FStato.FBitmap = QImage();
    // The zoom does not change; setting it again makes the widget recompute its size now that the
    // bitmap is gone.
    Mappa_ImpostaZoom(FStato.FZoom);
}

// Changes the scale in the state and in the widget, which must agree, and nothing else: the zoom
// mode, the stored options and the scroll position are the business of ImpostaZoom_Esegui.
void TStatoSpiaggia_Mappa_Adattatore::Mappa_ImpostaZoom(float a_zoom) {
    FStato.FZoom = a_zoom;
    FStato.FMappa->FZoom = a_zoom;
    FStato.FMappa->Aggiorna();
}

bool TStatoSpiaggia_Mappa_Adattatore::Draw_SpotDisplacements() const { return FStato.FDraw_SpotDisplacements; }

void TStatoSpiaggia_Mappa_Adattatore::Draw_SpotDisplacements_Imposta(bool a_disegna) {
    FStato.FDraw_SpotDisplacements = a_disegna;
}

// A count, not a flag, so nested disabling works: after two requests and one release it is 1 and
// the window is still disabled. ImpostaZoom_Esegui does nothing in that state.
bool TStatoSpiaggia_Mappa_Adattatore::UI_Disabilitata() const { return FStato.FUIDisableCount != 0; }

TSpiaggia_ImageViewerController* TStatoSpiaggia_Mappa_Adattatore::ImageViewerController() const {
    return FStato.FImageViewerController;
}

// ---------------------------------------------------------------------------------------------
// Drawing options

void TStatoSpiaggia_Mappa_Adattatore::DrawOptions_Ricarica() {
    if (!FStato.FSpiaggiaId.isEmpty())
        TBeachView_SharedState::Instance()->DrawOptions_CopyIn(FStato.FSpiaggiaId, FStato.FDisegnoInfo->FCfg.get());
}

void TStatoSpiaggia_Mappa_Adattatore::DrawOptions_SalvaZoom() {
    if (FStato.FSpiaggiaId.isEmpty()) return;
    // Mode and scale are written over a fresh copy of the stored options, so the other options
    // keep their stored values rather than taking this window's. When nothing is stored for the
    // beach, the zoom lives on in the window's own configuration alone.
    auto copia = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(FStato.FSpiaggiaId);
    if (!copia) return;
    copia->FZoomMode = FStato.FDisegnoInfo->FCfg->FZoomMode;
    copia->FBitmapScale = FStato.FDisegnoInfo->FCfg->FBitmapScale;
    TBeachView_SharedState::Instance()->DrawOptions_Save(copia.get(), false);
    // Brings the window's configuration back in line with what is now stored.
    DrawOptions_Ricarica();
}

// ---------------------------------------------------------------------------------------------
// Drawing

namespace StatoSpiaggia_Mappa_Adattatore_Unit_detail {

// The spot move the shared state has selected, into the drawing's data.
void SpostamentoSelezionato(TBeachView_SharedState* a_ss, TDisegnaInfo* a_info) {
    QString bid;
    int32_t dn = 0;
    if (a_ss->SpotDisplacement_GetSelected(bid, dn)) {
        a_info->FSpotDisplacement_Selected_BookingId = bid;
        a_info->FSpotDisplacement_Selected_DispNum = dn;
    } else {
        // The drawing data outlives the frame, so without this reset a move that is no longer
        // selected would go on being drawn as selected.
        a_info->FSpotDisplacement_Selected_BookingId.clear();
        a_info->FSpotDisplacement_Selected_DispNum = 0;
    }
}

// The drawing's data as every frame of the window's map draws it; what it cleared the bitmap with
// before, for the caller to put back.
bool PerIlFotogramma(TBeachView_SharedState* a_ss, TDisegnaInfo* a_info, bool a_frecce) {
    // The caller must put this value back once the frame, or the copy made for it, has taken the
    // settings. The other two settings below are left as they are set.
    const bool pulisci = a_info->FPulisciBitmap;
    // The renderer clears what its background leaves (each band its own rows).
    a_info->FPulisciBitmap = true;
    // The window's bitmap is painted by the renderer alone: after a save only the bands of the
    // changed spots are drawn again.
    a_info->FBitmapSoloDelRenderer = true;
    // Either source is enough: with the window's own switch off and the side bar of the moves
    // visible, the arrows are still drawn.
    a_info->FDraw_SpotDisplacements = a_frecce || a_ss->FSideBar_SpotDisplacement_IsVisible;
    return pulisci;
}

}  // namespace StatoSpiaggia_Mappa_Adattatore_Unit_detail
using namespace StatoSpiaggia_Mappa_Adattatore_Unit_detail;

void TStatoSpiaggia_Mappa_Adattatore::Spiaggia_Ridisegna() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("Spiaggia_Ridisegna");
    TStatoSpiaggia_Stato& f = FStato;
    TDisegnaInfo* info = f.FDisegnoInfo.get();
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    // The reading result used below comes from this object, which therefore has to live until the
    // drawing has ended.
    TBeachView_SharedState_Uso uso(ss, u"[BeachView] DrawBeach"_s);
    TBeachView_ReadResult* res = uso.Result();
    // Done ahead of the early returns, so a redraw that produces no frame leaves empty figures
    // under the current beach's id, not the figures of an earlier frame.
    f.FDisegno_QuickStat->Clear();
    f.FDisegno_QuickStat->BeachId = f.FSpiaggiaId;
    SpostamentoSelezionato(ss, info);
    const TSpiaggia* spiaggia = Spiaggia();
    if (!spiaggia) {
        // Fotogramma_Mostra shows the viewer again with the next frame.
        f.ImageViewer1->hide();
        return;
    }
    // A null result passes: before any reading the beach is drawn without one. What stops here is
    // a reading that exists and failed.
    if (res && !res->FLetturaOK) return;  // the previous picture stays
    ++f.FDisegnaCount;
    // Bookings changed from another thread (a save or a peer's merge) wait until this frame has
    // read them (under their lock, which the frame takes), not while it draws.
    const bool alta = info->FCfg->FAltaQualita;
    // Prepared again when there is no bitmap, when it belongs to another beach, or when the
    // quality changed. Otherwise the previous pixels are kept, which is what lets the renderer
    // repaint just the changed bands.
    if (f.FBitmap.isNull() || f.FBitmapPreparataPerSpiaggiaId != f.FSpiaggiaId || f.FLast_DrawBitmap_AltaQualita != alta) {
        TDisegnaSpiaggia::PreparaBitmap(info, spiaggia, &f.FBitmap);
        f.FBitmapPreparataPerSpiaggiaId = f.FSpiaggiaId;
        f.FLast_DrawBitmap_AltaQualita = alta;
    }
    if (f.FBitmap.isNull()) return;
    const bool pulisci = PerIlFotogramma(ss, info, f.FDraw_SpotDisplacements);
    QElapsedTimer t;
    // Started after the bitmap's preparation, so the logged time covers the drawing alone.
    t.start();
    TBeachView_Fotogramma esito;
    (void)f.FDisegnoMappa->Disegna(info, res, spiaggia, &f.FBitmap, info->FCfg->FColori, esito);
    // Put back before the frame is shown, because showing it may run the zoom and other window
    // code that should find the original setting.
    info->FPulisciBitmap = pulisci;
    Fotogramma_Mostra(esito, double(t.elapsed()));
}

// Common end of both ways of drawing. The caller must already have stored the bitmap, raised
// FDisegnaCount and cleared the figures; a_esito is used up, since its arrows are moved out.
void TStatoSpiaggia_Mappa_Adattatore::Fotogramma_Mostra(TBeachView_Fotogramma& a_esito, double a_ms) {
    TStatoSpiaggia_Stato& f = FStato;
    TBeachView_SharedState::Instance()->SpotDisplacement_DrawInfo_Set(std::move(a_esito.Frecce));
    // When the frame brings no figures, those the caller cleared stay empty.
    if (a_esito.Conti) f.FDisegno_QuickStat->DeepCopy(a_esito.Conti.get());
    Log(QStringLiteral("[BeachView] DrawBeach #%1 in %2 ms.").arg(f.FDisegnaCount).arg(qRound(a_ms)));
    f.FMappa->FZoom = f.FZoom;
    f.FMappa->Aggiorna();
    f.ImageViewer1->show();
    // The first frame is fitted, as is one that follows a request in FZoomDaAdattare. The request
    // is cleared even if absolute mode then prevents the fit, so it cannot strike a later frame by
    // surprise.
    const bool adatta = f.FDisegnaCount == 1 || f.FZoomDaAdattare;
    f.FZoomDaAdattare = false;
    if (adatta && f.FDisegnoInfo->FCfg->FZoomMode != TZoomMode_Enum::zm_Abs) f.FComandi->ImpostaZoom(true, 0);
    f.FRiquadro->Disegno_Aggiorna(f.FDisegno_QuickStat.get(), a_esito.Risorse);
}

void TStatoSpiaggia_Mappa_Adattatore::Spiaggia_Ridisegna_DopoUnaFusione() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("Spiaggia_Ridisegna_DopoUnaFusione");
    TStatoSpiaggia_Stato& f = FStato;
    TDisegnaInfo* info = f.FDisegnoInfo.get();
    const TSpiaggia* spiaggia = Spiaggia();
    // In the background only over the bitmap the window's last frame left for this beach: else
    // (the first frame, another beach, quality or size, the layout being edited) as any frame.
    const bool sulSuo = spiaggia && !f.FBitmap.isNull() && f.FBitmapPreparataPerSpiaggiaId == f.FSpiaggiaId &&
                        f.FLast_DrawBitmap_AltaQualita == info->FCfg->FAltaQualita && !info->FInModalitaEditazione &&
                        !info->FDisegnaTesto_GGLiberi_SuCella_Dict && !info->FDisegnaTesto_GGOccupati_SuCella_Dict && f.FTopologia;
    if (!sulSuo) {
        Spiaggia_Ridisegna();
        return;
    }
    {
        // A trial to learn the size a new preparation would give. QImage shares its pixels until
        // one holder writes, so the window's picture is untouched, and the inner scope drops this
        // extra holder before the bitmap is handed to the drawer.
        QImage prova = f.FBitmap;
        TDisegnaSpiaggia::PreparaBitmap(info, spiaggia, &prova);
        if (prova.size() != f.FBitmap.size()) {
            Spiaggia_Ridisegna();
            return;
        }
    }
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    SpostamentoSelezionato(ss, info);
    const bool pulisci = PerIlFotogramma(ss, info, f.FDraw_SpotDisplacements);
    // The copy must be taken between the two settings: it carries the frame's values into the
    // background while the window's own data gets its clearing flag back at once.
    std::unique_ptr<TDisegnaInfo> copia = info->CopiaPerDisegno();
    info->FPulisciBitmap = pulisci;
    // The callback holds a bare this and may arrive after the window has closed. The weak pointer
    // is tested first, and the call goes on just if the flag still exists and is true.
    const std::weak_ptr<bool> vivo = f.FVivo;
    auto avvio = std::make_shared<QElapsedTimer>();
    avvio->start();
    // The drawer gets its own copy of the drawing data and the reading's lock, a shared mutex that
    // stays alive even if the window goes away meanwhile.
    f.FDisegnoMappa->DisegnaDopoUnaFusione(std::move(copia), f.FTopologia, f.FSpiaggiaId, f.FBitmap, info->FCfg->FColori,
                                           f.FLettura->Lock(), [this, vivo, avvio] {
                                               // While the program shuts down the application
                                               // object may be gone, and then there is no event
                                               // loop to queue the result to.
                                               if (!QCoreApplication::instance()) return;
                                               QMetaObject::invokeMethod(
                                                   qApp,
                                                   [this, vivo, avvio] {
                                                       // Tested inside the queued call, on the main thread,
                                                       // right before this is used; testing it when the
                                                       // drawing ends would leave time for the window to
                                                       // close before the call runs.
                                                       const auto v = vivo.lock();
                                                       // Measured from the request, so this time includes
                                                       // any wait for the renderer and in the event queue,
                                                       // unlike the time logged by a direct redraw.
                                                       if (v && *v) Fotogramma_DopoUnaFusione_Pronto(double(avvio->elapsed()));
                                                   },
                                                   Qt::QueuedConnection);
                                           });
}

void TStatoSpiaggia_Mappa_Adattatore::Fotogramma_DopoUnaFusione_Pronto(double a_ms) {
    TStatoSpiaggia_Stato& f = FStato;
    TBeachView_Fotogramma esito;
    QImage bitmap = f.FBitmap;
    // Niente leaves the screen as it is, Rinuncia falls back to a direct redraw, and Fotogramma
    // alone goes on to replace the window's bitmap.
    switch (f.FDisegnoMappa->Prendi(bitmap, esito)) {
        case TBeachView_DisegnoDellaMappa::TPreso::Niente:
            return;
        case TBeachView_DisegnoDellaMappa::TPreso::Rinuncia:
            // Given up while someone waited for the renderer, or drawn on a bitmap gone since.
            Spiaggia_Ridisegna();
            return;
        case TBeachView_DisegnoDellaMappa::TPreso::Fotogramma:
            break;
    }
    // The frame's holders are then the window and the background frames' keeper alone.
    f.FBitmap = std::move(bitmap);
    // Counted once the frame is in hand, not when it was requested: the fallback above counts its
    // own frame, which would otherwise be counted twice.
    ++f.FDisegnaCount;
    f.FDisegno_QuickStat->Clear();
    f.FDisegno_QuickStat->BeachId = f.FSpiaggiaId;
    Fotogramma_Mostra(esito, a_ms);
}

// ---------------------------------------------------------------------------------------------
// Zoom and overview

void TStatoSpiaggia_Mappa_Adattatore::ImpostaZoom_Esegui(bool a_bestFit, float a_zoom, bool a_limita) {
    TStatoSpiaggia_Stato& f = FStato;
    // A fit of one side needs a positive factor; written as a negation, the test also rejects NaN.
    // A best fit computes its own factor, and a limited zoom is brought into range by Limita, so
    // neither is checked here.
    if (f.FUIDisableCount != 0 || f.FBitmap.isNull() || (!a_bestFit && !a_limita && !(a_zoom > 0))) return;
    // The viewport the zoom moves is the window's doing: no overview bar over the top rows for it.
    struct TDalProgramma {
        TSpiaggia_ImageViewerController* C;
        explicit TDalProgramma(TSpiaggia_ImageViewerController* a_c) : C(a_c) {
            if (C) C->SetViewportDalProgramma(true);
        }
        // Being a destructor, this resets the mark however the method is left. The guard lives to
        // the end of the method, so it also covers the later scrolling to the selected spot.
        ~TDalProgramma() {
            if (C) C->SetViewportDalProgramma(false);
        }
    } dalProgramma(f.FImageViewerController);
    QScrollArea* viewer = f.ImageViewer1;
    TDisegnaInfo* info = f.FDisegnoInfo.get();
    const float vw = viewer->viewport()->width(), vh = viewer->viewport()->height();
    bool selezioneInVista = false;
    {
        QPointF c;
        const QString ultima = info->FCelleSelezionate->GetUltimaCellaId();
        // Measured before the zoom changes, while the cell's centre and the scroll bars refer to
        // the same scale. A selected spot that was already out of view is not scrolled to
        // afterwards.
        if (!ultima.isEmpty() && f.CentroCella(ultima, c))
            selezioneInVista = QRectF(viewer->horizontalScrollBar()->value(), viewer->verticalScrollBar()->value(), vw, vh).contains(c);
    }
    if (a_bestFit) {
        // Fitting may go below the smallest step of the buttons: the whole beach must show.
        f.FZoom = float(TBeachView_Zoom::Adatta(vw, vh, f.FBitmap.width(), f.FBitmap.height()));
        info->FCfg->FZoomMode = TZoomMode_Enum::zm_BestFit;
        f.FMappa->FZoom = f.FZoom;
        f.FMappa->Aggiorna();
    } else {
        // The fits of one side may go below the lower limit; the steps and the bar may not.
        const float s = a_limita ? float(TBeachView_Zoom::Limita(a_zoom)) : float(std::min(double(a_zoom), TBeachView_Zoom::kMax));
        // The old zoom and the scroll position are read before the widget resizes, because a
        // resize changes the bars' ranges and can move their values.
        const float o = f.FZoom;
        const QPointF vp(viewer->horizontalScrollBar()->value(), viewer->verticalScrollBar()->value());
        f.FZoom = s;
        info->FCfg->FZoomMode = TZoomMode_Enum::zm_Abs;
        f.FMappa->FZoom = f.FZoom;
        f.FMappa->Aggiorna();
        const QPointF nvp = TBeachView_Zoom::ViewportAfterZoom(vp, o, s, vw, vh);
        // Set after the widget has its new size, since a bar cuts values to its range. With a 500
        // pixel viewport and a 1000 pixel map, the limit is 500 at zoom 1 and 1500 at zoom 2, so a
        // target of 800 would have been cut to 500 beforehand.
        viewer->horizontalScrollBar()->setValue(int(std::lround(nvp.x())));
        viewer->verticalScrollBar()->setValue(int(std::lround(nvp.y())));
    }
    // The spot the operator selected stays in view, as it was before the zoom.
    const QString ultima = info->FCelleSelezionate->GetUltimaCellaId();
    if (selezioneInVista && !ultima.isEmpty()) {
        QPointF c;
        // The centre is computed again at the new zoom, and the view scrolls as little as needed
        // to show it with a margin of 40 pixels.
        if (f.CentroCella(ultima, c)) viewer->ensureVisible(int(c.x()), int(c.y()), 40, 40);
    }
    // Must precede DrawOptions_SalvaZoom, which takes both the mode and this scale from the
    // window's configuration.
    info->FCfg->FBitmapScale = Currency::FromRaw(TBeachView_Zoom::ToStored(f.FZoom));
    DrawOptions_SalvaZoom();
    f.FBarraInferiore->AggiornaModello();
    // Sent after the save has run, so that a receiver reading the shared options does not meet the
    // previous scale.
    TBeachView_SharedStateChangedMessage::Send(TBeachView_SharedState_MsgID::bvssmid_BeachView_ImageViewer_ZoomChanged);
    ViewportMover_Aggiorna(false);
    // The ping lies in the map's content and the callout points into it: both take its new size.
    if (f.FSelezione->CalloutCellaSelezionata_Aperto() && f.FImageViewerController) {
        f.FImageViewerController->InvalidaPosizionePing();
        f.FSelezione->CalloutCellaSelezionata_Aggiorna();
    }
}

void TStatoSpiaggia_Mappa_Adattatore::ViewportMover_Aggiorna(bool a_invalidate) {
    // Requests that come before the overview exists are ignored.
    if (!FStato.FWorld) return;
    FStato.FWorld->Mostra(FStato.ImageViewer1, a_invalidate);
    FStato.FWorld->ViewportChanged(FStato.ImageViewer1);
}

// ---------------------------------------------------------------------------------------------
// Selection

void TStatoSpiaggia_Mappa_Adattatore::CelleSelezionate_Aggiorna() {
    TStatoSpiaggia_Stato& f = FStato;
    f.FRiquadro->Riepiloghi_Aggiorna();
    // The selection count drives the callout and the booking button: with two cells both are on
    // and the callout describes the last one, with none both go off. The map is not redrawn here;
    // SelezioneCambiata_Mostra does that.
    f.FSelezione->CalloutCellaSelezionata_ImpostaAperto(f.FDisegnoInfo->FCelleSelezionate->Count() > 0);
    if (f.FSelezione->CalloutCellaSelezionata_Aperto()) f.FViste->Callout_MostraPerCella(f.FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
    f.FRiquadro->PulsantePrenota_Abilita(f.FDisegnoInfo->FCelleSelezionate->Count() > 0);
    f.FRiquadro->Pagina();
    TestoSelezione_Aggiorna();
    f.FSelezione->CalloutCellaSelezionata_Aggiorna();
}

void TStatoSpiaggia_Mappa_Adattatore::TestoSelezione_Aggiorna() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("MAIN THREAD! TForm_StatoSpiaggia.TestoSelezione_Aggiorna()");
    // Missing drawing data counts as an empty selection, so the bar can be refreshed without it.
    const int n = FStato.FDisegnoInfo ? FStato.FDisegnoInfo->FCelleSelezionate->Count() : 0;
    // In the bar's fixed box: the window keeps its width whatever the count.
    FStato.FPeriodo->BarraSuperiore()->NumeroDiCelleSelezionate_Imposta(n, true);
    FStato.FPeriodo->BarraSuperiore()->AggiornaStatoToolbar(FStato.ModalitaDiSelezioneCelle(), n);
    FStato.FPeriodo->BarraSuperiore_StatoInfo_Aggiorna();
}

// Panels and callout are brought up to date first, then the map is drawn with the new selection.
// It must run on the main thread, which the methods it calls require.
void TStatoSpiaggia_Mappa_Adattatore::SelezioneCambiata_Mostra() {
    CelleSelezionate_Aggiorna();
    Spiaggia_Ridisegna();
    TestoSelezione_Aggiorna();
}

void TStatoSpiaggia_Mappa_Adattatore::CelleSelezionate_Deseleziona(bool a_refresh) {
    FStato.FComandi->CelleSelezionate_Deseleziona(a_refresh);
}

QString TStatoSpiaggia_Mappa_Adattatore::CelleSelezionate_Ultima() const { return FStato.CelleSelezionate_Ultima(); }

void TStatoSpiaggia_Mappa_Adattatore::ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) {
    FStato.FComandi->ModalitaDiSelezioneCelle_Imposta(a_modalita, a_seguiBarra);
}
