#pragma once
// The beach window's map as the views it hosts reach it, and as the window's own parts redraw
// it: which view is open, the beach on show, the drawing into the window's bitmap, the zoom and
// the overview, the selection's summaries and texts. It works over the window's state (the
// bitmap, the drawing's data, the viewer), which the window owns and its tests read.

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

struct TBeachView_Fotogramma;

// The map's content: the beach bitmap at the window's zoom.
class TStatoSpiaggia_MappaWidget : public QWidget {
public:
    explicit TStatoSpiaggia_MappaWidget(QWidget* a_parent) : QWidget(a_parent) {}
    const QImage* FBitmap = nullptr;
    float FZoom = 1;
    std::function<bool(bool, bool)> FOnWheel;  // forward, shift: true when handled

    // Its size follows the bitmap at the zoom.
    void Aggiorna();

protected:
    void paintEvent(QPaintEvent*) override;
    // Presses, drags, taps and double taps go through the viewer's controller.
    void wheelEvent(QWheelEvent* e) override;
};

class TStatoSpiaggia_Mappa_Adattatore final : public IStatoSpiaggia_Mappa_Finestra,
                                              public IStatoSpiaggia_Mappa_Disegno,
                                              public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    TStatoSpiaggia_VistaAperta_Enum VistaAperta() const override;
    void VistaAperta_Imposta(TStatoSpiaggia_VistaAperta_Enum a_vista) override;
    QString SpiaggiaId() const override;
    QString SpiaggiaId_Disegnata() const override;
    const TSpiaggia* Spiaggia() const override;
    bool CaricaTopologia(const QString& a_spiaggiaId, bool a_ridisegna) override;
    void CloseView() override;
    TDisegnaInfo* DisegnoInfo() const override;
    QScrollArea* MappaViewer() const override;
    float Zoom() const override;
    bool Mappa_HaBitmap() const override;
    void Mappa_LiberaBitmap() override;
    // The map's content at that zoom (the bitmap may be empty).
    void Mappa_ImpostaZoom(float a_zoom) override;
    void Spiaggia_Ridisegna() override;
    void DrawOptions_Ricarica() override;
    bool Draw_SpotDisplacements() const override;
    void Draw_SpotDisplacements_Imposta(bool a_disegna) override;
    bool UI_Disabilitata() const override;
    TSpiaggia_ImageViewerController* ImageViewerController() const override;
    void CelleSelezionate_Aggiorna() override;
    void TestoSelezione_Aggiorna() override;
    void CelleSelezionate_Deseleziona(bool a_refresh) override;
    QString CelleSelezionate_Ultima() const override;
    void ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) override;

    // The selection changed: its summaries, the map and the bar's texts follow.
    void SelezioneCambiata_Mostra();
    // After a peer's merge: the map drawn by the renderer's thread while the window goes on, and
    // shown once ready (drawn as any frame where its last frame's bitmap cannot be gone on from).
    void Spiaggia_Ridisegna_DopoUnaFusione() override;
    // A zoom set, limited as the steps are (a_limita) or only from above, as a fit is.
    void ImpostaZoom_Esegui(bool a_bestFit, float a_zoom, bool a_limita);
    void ViewportMover_Aggiorna(bool a_invalidate) override;
    // The beach leaves the map: no selection, no beach, the bottom bar and the title follow.
    void Topologia_Scarica(bool a_ridisegna);

private:
    void DrawOptions_SalvaZoom();
    // A frame's bitmap is on the window: its arrows, counts and the map's size follow.
    void Fotogramma_Mostra(TBeachView_Fotogramma& a_esito, double a_ms);
    void Fotogramma_DopoUnaFusione_Pronto(double a_ms);
};
