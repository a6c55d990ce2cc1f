#pragma once
// The overall view of the observed day that the beach status window lays over its map: the
// one-day grid of departures and arrivals and the all-spots grid with its guest card, both fed by
// the two summaries of the day built on a pool task from the reading the beach view holds. Only
// the newest day's summaries land; a close asks first about a modified guest card.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/TQBX_ScreenOrientationsController_Unit.h"

class IStatoSpiaggia_VistaLaterale;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TScreenOrientationChangedHelper;
class TBeachView_SharedState;
class TFrame_Spot_Resources_All_Grid;
class TFrame_Spot_Resources_Grid;
class TPeriodoDiOsservazione;
class TSummary_All;
class TSummary_DeparturesArrivals;

class TFrame_StatoSpiaggia_VisioneComplessiva : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_VisioneComplessiva(QWidget* a_owner = nullptr);
    ~TFrame_StatoSpiaggia_VisioneComplessiva() override;

    // The first day of the period (today without one, or when it does not resolve) and the beach.
    void Aggiorna(const TPeriodoDiOsservazione* a_periodo, const QString& a_beachId);
    void AggiornaGiorno(TDateTime a_observedDate, const QString& a_beachId);
    void Clear();
    void PrimaDiChiamareFree();

    // Called 100 ms after the view closed.
    std::function<void()> FOnClose;
    // The reading the summaries are built from (the beach view's shared state by default).
    TBeachView_SharedState* FSharedState = nullptr;

    bool IsCreateViewModelsTaskRunning() const { return FIsCreateViewModelsTaskRunning; }
    bool IsClosing() const { return FClosing; }
    TDateTime ObservedDate() const { return FObservedDate; }
    TFrame_Spot_Resources_Grid* Grid() const { return FGrid; }
    TFrame_Spot_Resources_All_Grid* GridAll() const { return FGridSummaryResourcesAll; }

    QLabel* lblTitolo = nullptr;
    QPushButton* sbtnClose = nullptr;
    QTabWidget* tc = nullptr;
    QWidget* tiSummary = nullptr;
    QWidget* tiSummayResources = nullptr;
    QWidget* TabItem2 = nullptr;
    QScrollArea* vsbSezioneImg = nullptr;
    QWidget* lySezioneImg = nullptr;
    QLabel* Image1 = nullptr;

    void sbtnCloseClick();
    void ShowTab(QWidget* a_tab);
    // The image section as tall as its picture at the image's width (run on orientation changes).
    void ImageSection_UpdateHeight();
    // What the screen's orientation-change report runs (public for the tests).
    TScreenOrientationChangedHelper* OrientationChangedHelper() const { return FOrientationChangedHelper.get(); }

private:
    void RiepilogoDifferenze_Task_Start();
    void UpdateViews();
    void tcChange();
    void DayChange(TDateTime a_date);
    void DoOnClose_Internal();
    void GridAll_Init();

    void Orientations_Restore();

    bool FClosing = false;
    std::unique_ptr<TScreenOrientationChangedHelper> FOrientationChangedHelper;
    // The orientations allowed before the view opened; held from an opening to its close.
    TScreenOrientations FSaveOrientations;
    bool FSaveOrientations_Held = false;
    QString FObservedBeachId;
    TDateTime FObservedDate = 0;
    bool FIsCreateViewModelsTaskRunning = false;
    uint64_t FRun = 0;
    std::shared_ptr<const TSummary_DeparturesArrivals> FRiepilogoDifferenze;
    std::shared_ptr<const TSummary_All> FSummaryResources;
    TFrame_Spot_Resources_Grid* FGrid = nullptr;
    TFrame_Spot_Resources_All_Grid* FGridSummaryResourcesAll = nullptr;
    bool FGridSummaryResourcesAll_NeedsUpdateView = false;
};

// The overall view as a side view of the beach status window (made once, kept).
std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaComplessiva_Crea(QWidget* a_finestra);
// Opens the overall view of a day (0: today) and beach over a_parent, freed when it closes.
TFrame_StatoSpiaggia_VisioneComplessiva* ApriVistaGeneraleGiorno(QWidget* a_parent, TDateTime a_observedDate,
                                                                 const QString& a_beachId);
