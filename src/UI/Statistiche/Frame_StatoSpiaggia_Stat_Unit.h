#pragma once
// The statistics window of the beach view: opened from the beach status window's drop-down
// menu, it computes the statistics of the period the beach view has read on a worker (the
// waiting overlay over it meanwhile) and shows them in tabs: the guests count with its pie, the
// inventory calendar over many days, the equipment count of one day and the free and busy spots;
// its spaces and payments pages are filled too, with their tabs hidden. A popup chooses the
// beach. What it computes and which result lands is the core controller's; this frame shows it.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QChart;
class QChartView;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TFrame_EquipmentBusyCount_ManyDays_Grid;
class TFrame_SelezionaSpiaggia_ListBox;
class TFrame_Stat_AvailableAndBusySpots;
class TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar;
class TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRisorsa;
class TStatoSpiaggia_Stat_Controller;
struct TStatoSpiaggia_Stat_Richiesta;
struct TStatoSpiaggia_Stat_Risultato;
struct TStatoSpiaggia_Stat_SettoreRiga;
struct TCalvexa_Dati;

// One sector: its name, "occupied/free" over a pie of free and occupied spots.
class TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item(QWidget* AOwner);
    // Null empties the row.
    void ModelToView(const TStatoSpiaggia_Stat_SettoreRiga* ARiga);
    void ClearView() { ModelToView(nullptr); }
    QLabel* txtTitolo = nullptr;
    QLabel* txtValore = nullptr;
    QChart* Chart1 = nullptr;
};

class TFrame_StatoSpiaggia_Stat : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Stat(QWidget* AOwner = nullptr);
    ~TFrame_StatoSpiaggia_Stat() override;

    // Sets the window up for a beach (empty: the start-up beach) and starts a full update.
    // Main thread only.
    void Prepare(const QString& ABeachId);
    // The host's close: during a full update it waits for the update's end.
    void PremutoPulsanteChiudiNellaFormParent();
    void PrimaDiChiamareFree();
    QString GetUniqueViewId() const { return FUniqueViewId; }
    void Traduci();
    std::function<void()> OnCloseProc;

    // The chosen beach (as the popup's list reports it).
    void SelezionaSpiaggia(const QString& ABeachId);
    // The back button's action: closes at once.
    void btnIndietroClick();

    TStatoSpiaggia_Stat_Controller& Controller() { return *FCtrl; }
    bool OverlayVisible() const;
    // Results that arrived (landed or dropped), for the tests.
    int ResultsArrived() const { return FResultsArrived; }
    // How the failure message is shown (default: the dialog service).
    std::function<void(const QString&)> MostraMessaggio;

    QWidget* ToolBar1 = nullptr;
    QLabel* lblTitolo = nullptr;
    QPushButton* btnIndietro = nullptr;
    QToolButton* sbtnSpiaggia = nullptr;
    QToolButton* sbtnInviaEMail = nullptr;
    QWidget* lySectionToolbarTop = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem_GuestsCount = nullptr;
    QWidget* TabItem_InventoryCalendar = nullptr;
    QWidget* TabItem_EquipmentsCount = nullptr;
    QWidget* TabItem_EquipmentsAtSpot = nullptr;
    QWidget* tiSpazi = nullptr;
    QWidget* tiPagamenti = nullptr;
    QLabel* txtSpaziTotale_Titolo = nullptr;
    QChart* ChartSpazi_Celle = nullptr;
    QLabel* txtSpaziTotaleLiberi = nullptr;
    QLabel* txtSpaziTotaleLiberiValore = nullptr;
    QLabel* txtSpaziTotaleOccupati = nullptr;
    QLabel* txtSpaziTotaleOccupatiValore = nullptr;
    QLabel* txtOccupazionePerSettore = nullptr;
    QWidget* FlowLayoutSpazi_SettoriOccupati = nullptr;
    QLabel* txtPagamentiTotale_Titolo = nullptr;
    QChart* ChartPagamentiTotale = nullptr;
    QLabel* txtPagamentiTotalePagato = nullptr;
    QLabel* txtPagamentiTotalePagato_Valore = nullptr;
    QLabel* txtPagamentiTotaleNonPagato = nullptr;
    QLabel* txtPagamentiTotaleNonPagato_Valore = nullptr;
    QFrame* PopupSelezionaSpiaggia = nullptr;
    TFrame_SelezionaSpiaggia_ListBox* FView_SelezionaSpiaggia_ListBox = nullptr;

    TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar* FView_EquipmentBusyCount_SingleDay_Grid = nullptr;
    TFrame_EquipmentBusyCount_ManyDays_Grid* FView_EquipmentBusyCount_ManyDays_Grid = nullptr;
    TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar* FFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar = nullptr;
    TFrame_Stat_AvailableAndBusySpots* FFrame_Stat_AvailableAndBusySpots = nullptr;
    QList<TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item*> SectorRows() const { return FOccupazioneSettore_ViewList; }

private:
    void Avvia(const TStatoSpiaggia_Stat_Richiesta& ARichiesta);
    void Arrivato(std::unique_ptr<TStatoSpiaggia_Stat_Risultato> ARisultato);
    void AggiornaOverlay();
    void AggiornaViste();
    void Chiudi();
    void ApriPopup();
    void ElencoSpiagge_Aggiorna();

    std::unique_ptr<TStatoSpiaggia_Stat_Controller> FCtrl;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FAttesa;
    bool FOverlay = false;
    QString FUniqueViewId;
    QList<TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item*> FOccupazioneSettore_ViewList;
    QGridLayout* FSettoriGrid = nullptr;
    std::shared_ptr<const TCalvexa_Dati> FDatiRisorse;  // keeps the resources below alive
    QList<TRisorsa*> FEquipmentsSortedByName;
    bool FEquipmentsSortedByNameValid = false;
    int FResultsArrived = 0;
};
