#pragma once
// One beach drawn into a bitmap inside a pan-and-zoom viewer with a bar of zoom buttons: a drag
// pans, a release within 5 points of its press is a tap that selects or deselects the spot under
// it and tells the owner how many spots are selected. With occupancy data set, every spot shows
// its free days (or, when busy, the days until it is free). Main thread only; nothing here pumps
// events: the viewer settles through ordinary layout calls.

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"

class QScrollArea;
class QToolButton;
class TCellaNelSettore;
class TDisegnaInfo;
class TDisegnaSpiaggia;
class TEditor_ControllerState;
class TMappaCentraleController;
class TSpiaggia;
class TTopologia;

namespace Frame_Layout_Disegno_Unit {
class TContenuto;
}

class TFrame_Layout_Disegno : public QWidget {
public:
    using TOnInsiemeDiCelleSelezionateModificato = std::function<void(int32_t a_numeroCelleSelezionate)>;
    using TDict = QHash<QString, int32_t>;

    explicit TFrame_Layout_Disegno(QWidget* AOwner = nullptr);
    ~TFrame_Layout_Disegno() override;

    void ImpostaDati(TDisegnaInfo* a_disegnoInfo);
    void SetEditorControllerState(TEditor_ControllerState* a_state);
    // The frame keeps the dictionaries for as long as they are set.
    void ImpostaDatiDiOccupazione(const QString& a_spiaggiaId, std::shared_ptr<const TDict> a_dict_cellaId_ggLiberi,
                                  std::shared_ptr<const TDict> a_dict_cellaId_ggOccupati);
    void PulisciDatiDiOccupazione();
    void Disegna();
    void ZoomFit();
    void ZoomIn();
    void ZoomOut();
    void DeallocaEPulisciImmagine();
    void Image_Clear_Push();
    void Image_Restore_Pop();
    void PrimaDiChiamareFree();

    TOnInsiemeDiCelleSelezionateModificato FOnInsiemeDiCelleSelezionateModificato;
    bool FPuoiSelezionareCelle = true;

    // For the owner and tests.
    double Zoom() const { return FZoom; }
    QPointF ViewportPosition() const;
    void SetViewportPosition(QPointF a_p);
    void SetZoomPerTest(double a_zoom);
    const QImage& Bitmap() const { return FBitmap; }
    int32_t DisegnaCount() const { return FDisegnaCount; }
    bool UltimoComandoZoom_Fit() const { return FUltimoComandoZoom_Fit; }
    bool BarraComandiInferiore_Visibile() const { return FBarraComandiInferiore_Visibile; }
    const QString& CellaId_UltimaCellaCliccata() const { return FCellaId_UltimaCellaCliccata; }
    bool DatiOccupazioneImpostati() const { return FDatiOccupazioneImpostati; }
    // The centre of a spot of the beach on show, in the viewer's viewport; false when not found.
    bool CentroCellaNelViewer(const QString& a_cellaId, QPointF& a_viewerPoint) const;
    // The point of the beach bitmap at the centre of the view.
    QPointF CentroDellaVistaNellaBitmap() const;
    QWidget* Viewport() const;
    // The overview map, made on the first press; null before.
    TMappaCentraleController* MappaCentrale() const { return FMappaCentrale.get(); }

    QScrollArea* ImageViewer = nullptr;
    QWidget* lyBarraComandiInferiore = nullptr;
    QToolButton* sbtnZoomMeno = nullptr;
    QToolButton* sbtnZoomPiu = nullptr;
    QToolButton* sbtnZoomBestFit = nullptr;
    // The zoom buttons' pictures, dodger blue; null when the bundle has none.
    QImage imgZoomMeno;
    QImage imgZoomPiu;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    const TTopologia* Topologia() const;
    QString SpiaggiaIdInUso() const;
    const TSpiaggia* SpiaggiaInUso() const;
    void Internal_Disegna();
    void ApplicaZoom(double a_zoom);
    void Zoom_Step(bool a_piu);
    TImageViewer_Stato StatoViewer() const;
    void Premuto(QPointF a_pos);
    void Mosso(QPointF a_pos);
    void Rilasciato(QPointF a_pos);
    void SelezionaSuTap(const TouchXY_to_CanvasXY_Result& a_tocco);
    void MostraBarra(bool a_si);

    bool FDisposed = false;
    bool FBarraComandiInferiore_Visibile = false;
    int32_t FDisegnaCount = 0;
    float FDeviceScreenScale = 1;
    TDisegnaInfo* FDisegnoInfo = nullptr;
    TEditor_ControllerState* FControllerState = nullptr;
    QString FBitmapPreparataPerSpiaggiaId;
    int32_t FBitmapPreparataPerSpiaggiaLarghezza = 0;
    int32_t FBitmapPreparataPerSpiaggiaAltezza = 0;
    QString FCellaId_UltimaCellaCliccata;
    QPointF FCellaId_UltimaCellaCliccata_Pos;
    const TCellaNelSettore* FCellaSelezionata = nullptr;
    TouchXY_to_CanvasXY_Result FCellaId_UltimaCellaCliccata_XY;
    bool FMouseDown = false;
    QPointF FMouseDown_Position;
    QPointF FMouseDown_Viewport;
    bool FTrascina = false;
    bool FUltimoComandoZoom_Fit = false;
    bool FDatiOccupazioneImpostati = false;
    QString FSpiaggiaId;
    std::shared_ptr<const TDict> FDict_CellaId_GGLiberi;
    std::shared_ptr<const TDict> FDict_CellaId_GGOccupati;
    double FZoom = 1;
    QImage FBitmap;
    std::unique_ptr<TDisegnaSpiaggia> FDrawer;
    std::unique_ptr<TMappaCentraleController> FMappaCentrale;
    Frame_Layout_Disegno_Unit::TContenuto* FContenuto = nullptr;
};
