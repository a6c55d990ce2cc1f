#pragma once
// "Listino prezzi": the full-window price-list editor. It loads every package, resource, season
// and price grid on a pool task, lets the operator pick a package or resource and a season in the
// left bar, shows that grid, and writes the grid on show back into its price list whenever the
// selection changes or the editor closes - only when it differs from the copy taken when it was
// shown, and with every price typed into it so far, however far its cell editor lags behind. Package, resource and season cards open over it; the seasons of an earlier year can be
// copied into the season year.
//
// Repository work never runs on the main thread and runs one piece at a time, in the order asked
// (a queue of pool tasks); while a save-and-show or a copy runs, the busy counter keeps the lists
// and the grid disabled. A failed save keeps the operator's changes in the data and the editor
// usable. Main thread only.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class QLabel;
class QPushButton;
class QToolButton;
class TFrame_Pacchetti_AddEdit;
class TFrame_PriceList_Grid_Days;
class TFrame_PriceList_LeftBar_List_Packets;
class TFrame_PriceList_LeftBar_List_Seasons;
class TFrame_PriceList_PacketNotSelected;
class TFrame_Risorse_AddEdit;
class TFrame_Stagione_AddEdit;
class TFrame_WizardAggiungiPacchetto;
class TOpaqueScreenController;
class TPacchetto;
class TRisorsa;
class TStagione;
class TStagioni;
struct TPriceListVMData;

class TFrame_PriceList_Main : public QWidget,
                              public IViewAnimation,
                              public IViewClose,
                              public IViewOnClose,
                              public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    enum class TFocusedSection { fsNone, fsPackets, fsSeasons, fsGrid };
    enum class TActionId : int32_t {
        aid_ShowView_Packet_Add = 0,
        aid_ShowView_Packet_Edit = 1,
        aid_ShowView_Resource_AddEdit = 2,
        aid_ShowView_Season_AddEdit = 3,
        aid_ShowView_Grid = 4,
        aid_Close = 5,
    };

    static constexpr int kLeftColumnWidth = 325;
    static constexpr int kOverlayDelayMs = 1010;
    static constexpr uint32_t kFocusColor = 0xFF1E90FF;

    explicit TFrame_PriceList_Main(QWidget* AOwner = nullptr);
    ~TFrame_PriceList_Main() override;

    void SetOnClose(TAddEditViewCloseProc AOnCloseProc) override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override;
    void CloseView() override;
    void PrimaDiChiamareFree() override;
    // Empties the lists and the data, then reloads everything on a task.
    void Prepare();

    // Commands (public: tests drive them as the buttons do).
    void sbtnToolbarTop_CloseClick();
    void sbtnToolbarTop_PopupMenuClick();
    void sbtnToolbar_PassoPrezzo_InstructionsClick();
    void sbtnMenuADiscesa_NascondiPacchettiClick();
    void sbtnMenuADiscesa_NascondiIstruzioniClick();
    void sbtnMenuADiscesa_CloseMenuClick();
    // "Esporta listino" and "Preventivo" of the menu: the editor closes as "Chiudi" closes it (the
    // grid on show saved first) and its host then opens that main command, on the prices saved.
    void sbtnMenuADiscesa_ComandoClick(int32_t a_comando);
    // The main command to open once the editor has closed; 0 for none.
    int32_t ComandoDopoLaChiusura() const { return FComandoDopoLaChiusura; }
    void SetSelectedPacket(int32_t AVMId);
    void SetSelectedSeason(int32_t AVMId);
    void CopySeasons_Confirm(int32_t AFromYear, int32_t AToYear);

    // State for tests and screenshots.
    TPriceListVMData* Data() const { return FDatiDalRepository.get(); }
    int32_t SelectedPacketOrResource_VMId() const { return FSelectedPacketOrResource_VMId; }
    int32_t SelectedSeason_VMId() const { return FSelectedSeason_VMId; }
    const QString& SelectedGridId() const { return FSelectedGridId; }
    // The grid on show in the data, or null.
    TPriceList_Grid_ViewModel* GridOnShow() const;
    const TPriceList_Grid_ViewModel* CleanCopy() const { return FPriceListGridVM_Copy_NotModified.get(); }
    int32_t BusyCount() const { return FUIState_Count; }
    // No repository task is running or waiting, and no data load is pending.
    bool Idle() const;
    bool Loaded() const { return FLoaded; }
    TFrame_PriceList_LeftBar_List_Packets* ViewPackets() const { return FView_Packets; }
    TFrame_PriceList_LeftBar_List_Seasons* ViewSeasons() const { return FView_Seasons; }
    TFrame_PriceList_Grid_Days* ViewGrid() const { return FView_Grid; }
    TFrame_PriceList_PacketNotSelected* ViewNotSelected() const { return FView_NotSelected; }
    bool PlaceholderShown() const;
    bool GridShown() const;
    QWidget* MenuADiscesa() const { return crMenuADiscesa.data(); }
    QPushButton* MenuButton_NascondiPacchetti() const { return sbtnMenuADiscesa_NascondiPacchetti; }
    QPushButton* MenuButton_NascondiIstruzioni() const { return sbtnMenuADiscesa_NascondiIstruzioni; }
    QPushButton* MenuButton_EsportaListino() const { return sbtnMenuADiscesa_EsportaListino; }
    QPushButton* MenuButton_Preventivo() const { return sbtnMenuADiscesa_Preventivo; }
    QPushButton* MenuButton_Chiudi() const { return sbtnMenuADiscesa_CloseMenu; }
    QPushButton* PulsanteMenu() const { return sbtnToolbarTop_PopupMenu; }
    bool SectionPacketsVisible() const { return FSectionPackets_IsVisible; }
    bool SectionInstructionsVisible() const { return FSectionInstructions_IsVisible; }
    TFocusedSection FocusedSection() const { return FFocusedSection; }
    QString SelectedPacketText() const;
    QString SelectedSeasonText() const;
    QWidget* FullScreenContainer() const { return rFullScreenContainer; }
    TFrame_Pacchetti_AddEdit* ViewPacketEdit() const { return FView_PacketEdit; }
    TFrame_Risorse_AddEdit* ViewResourceAddEdit() const { return FView_ResourceAddEdit; }
    TFrame_Stagione_AddEdit* ViewSeasonAddEdit() const { return FView_SeasonAddEdit; }
    TFrame_WizardAggiungiPacchetto* ViewPacketAdd() const;
    TOpaqueScreenController* OpaqueScreen() const { return FOpaqueScreenController.get(); }
    // Counts the grid writes asked of the repository (tests: "saved" / "not saved").
    int32_t GridSaveCount() const { return FGridSaveCount; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    struct TSaveJob;

    // The queue: one repository task at a time, each finished on the main thread.
    // a_onStart runs on the main thread when the task's turn comes, before its worker: what the
    // worker writes is taken then, after every earlier task has finished.
    void Enqueue(std::function<void()> a_onStart, std::function<void()> a_worker, std::function<void()> a_onMain,
                 bool a_overlayAfterDelay);
    void StartNextTask();

    void BeginBusy();
    void EndBusy();
    void RefreshEnabled();
    void SelectionChanged();
    void ShowPlaceholder();
    void FocusSection(TFocusedSection a_section);
    void Repository_Load_TaskStart();
    void Repository_SaveCurrentGrid(TActionId a_action);
    void Repository_SaveCurrentGrid_Success(TActionId a_action);
    // Main thread: a copy of the grid on show to write, null when nothing needs writing;
    // a_error is set when the grid is missing from the data.
    std::shared_ptr<TPriceList_Grid_ViewModel> GridToSave(QString& a_error) const;
    static bool SaveGrid(const TPriceList_Grid_ViewModel* a_grid, QString& a_error);
    void ViewGrid_Show();
    void ViewGrid_Create();
    void ForceSaveGridAndTemplates();
    void ShowError(const QString& a_text);
    void ReloadAfterRefusedDelete(const QString& a_message);

    void OnPacketsAdd(int32_t ARowVMId, TPriceList_GridVM_ModelKind AModelKind, const QString& AModelId);
    void OnPacketsDeleted(int32_t ARowVMId, TPriceList_GridVM_ModelKind AModelKind, const QString& AModelId);
    void OnSeasonAdd(const QString& ASeasonId);
    void OnSeasonDeleted(int32_t ARowVMId, const QString& ASeasonId);

    // a_laidOutFirst: the container is shown before the view's entry is prepared, for a view that
    // fills its lists there and needs its real size for it (the wizard).
    void ShowSubView(QWidget* a_view, TObject* a_model, bool a_justCreated, bool a_laidOutFirst = false);
    void HideSubView(QWidget* a_view);
    void ShowView_Season();
    void ShowView_Packet(bool a_add);
    void ShowView_Resource();
    void ShowView_PacketAdd();
    void SubViewClosed_PacketAdd(bool a_stored, const QString& a_packetId);
    void SubViewClosed_Season(bool a_saved);
    void SubViewClosed_Packet(bool a_saved);
    void SubViewClosed_Resource(bool a_saved);
    enum class TLeftBarList { Packets, Seasons };
    // The close of the card a_view of the model a_model: hidden, and when saved a_save and the
    // list read again (SaveCardAndReloadList), the row of the model's a_id selected.
    template <class TModel>
    void SubViewClosed_Card(QWidget* a_view, bool a_saved, std::unique_ptr<TModel>& a_model, TLeftBarList a_list,
                            TPriceList_GridVM_ModelKind a_kind, bool (*a_save)(TModel*),
                            const QString& (TModel::*a_id)() const);
    // A card's close with "saved": a_save (on the queue; empty when the card stored its model
    // itself) and the reading of that list again, then the list shows the row of a_savedId (of
    // a_kind among the packages) selected and a_release frees the card's model. "Errore" when
    // the save fails, or the reading where there is no save of ours.
    void SaveCardAndReloadList(TLeftBarList a_list, TPriceList_GridVM_ModelKind a_kind, std::function<bool()> a_save,
                               std::function<QString()> a_savedId, std::function<void()> a_release);

    void ShowMenu();
    void HideMenu();
    void ToggleSectionPackets();
    void ApplySectionPackets();
    void DoOnClose_Timer();
    void ShowOverlay(bool a_show);

    int32_t FUIState_Count = 0;
    TAddEditViewCloseProc FOnCloseProc;
    bool FOnCloseTimerExecuting = false;
    uint32_t FSaveOrientations = 0;
    std::unique_ptr<TPriceListVMData> FDatiDalRepository;
    int32_t FSelectedPacketOrResource_VMId = 0;
    int32_t FSelectedSeason_VMId = 0;
    QString FSelectedGridId;
    std::unique_ptr<TPriceList_Grid_ViewModel> FPriceListGridVM_Copy_NotModified;
    bool FPopupMenu_ButtonClick_Executing = false;
    bool FSectionPackets_IsVisible = true;
    bool FSectionInstructions_IsVisible = true;
    std::unique_ptr<TOpaqueScreenController> FOpaqueScreenController;
    TFrame_PriceList_LeftBar_List_Packets* FView_Packets = nullptr;
    TFrame_PriceList_LeftBar_List_Seasons* FView_Seasons = nullptr;
    TFrame_PriceList_PacketNotSelected* FView_NotSelected = nullptr;
    TFrame_PriceList_Grid_Days* FView_Grid = nullptr;
    TFrame_Stagione_AddEdit* FView_SeasonAddEdit = nullptr;
    QString FView_SeasonAddEdit_SeasonId;
    std::unique_ptr<TStagione> FView_SeasonAddEdit_Model;
    std::unique_ptr<TStagioni> FView_SeasonAddEdit_Seasons;
    TFrame_Pacchetti_AddEdit* FView_PacketEdit = nullptr;
    QString FView_PacketEdit_PacketId;
    std::unique_ptr<TPacchetto> FView_PacketEdit_Model;
    bool FView_PacketEdit_IsNew = false;
    // The add-package wizard stores the new package itself; it is created at its first use.
    QPointer<TFrame_WizardAggiungiPacchetto> FView_PacketAdd;
    TFrame_Risorse_AddEdit* FView_ResourceAddEdit = nullptr;
    QString FView_ResourceAddEdit_ResourceId;
    std::unique_ptr<TRisorsa> FView_ResourceAddEdit_Model;
    TFocusedSection FFocusedSection = TFocusedSection::fsNone;
    bool FLoaded = false;
    int32_t FGridSaveCount = 0;
    int32_t FLoadToken = 0;

    struct TTask {
        std::function<void()> OnStart;
        std::function<void()> Worker;
        std::function<void()> OnMain;
        bool OverlayAfterDelay = false;
    };
    std::deque<TTask> FTasks;
    bool FTaskRunning = false;
    int32_t FTaskSerial = 0;
    bool FOverlayShownForTask = false;
    std::shared_ptr<bool> FAlive;

    QWidget* rTopBar = nullptr;
    QPushButton* sbtnToolbarTop_Close = nullptr;
    QPushButton* sbtnToolbar_PassoPrezzo_Instructions = nullptr;
    QPushButton* sbtnToolbarTop_PopupMenu = nullptr;
    QWidget* rBack_Packets = nullptr;
    QWidget* lyContainer_Packets = nullptr;
    QWidget* rBack_Seasons = nullptr;
    QWidget* lyContainer_Seasons = nullptr;
    QWidget* rBackGrid = nullptr;
    QWidget* lyContainer_Grid = nullptr;
    QWidget* lyContainer_Preview = nullptr;
    QWidget* FInstr[3] = {nullptr, nullptr, nullptr};
    QLabel* txtGrid_SelectedPacket = nullptr;
    QLabel* txtGrid_SelectedSeason = nullptr;
    QWidget* lyContainer_Grid_Contents = nullptr;
    QWidget* rFullScreenContainer = nullptr;
    QPointer<QWidget> crMenuADiscesa;
    QPushButton* sbtnMenuADiscesa_NascondiPacchetti = nullptr;
    QPushButton* sbtnMenuADiscesa_NascondiIstruzioni = nullptr;
    QPushButton* sbtnMenuADiscesa_NascondiPacchettiEStagioni = nullptr;
    QPushButton* sbtnMenuADiscesa_EsportaListino = nullptr;
    QPushButton* sbtnMenuADiscesa_Preventivo = nullptr;
    QPushButton* sbtnMenuADiscesa_CloseMenu = nullptr;
    int32_t FComandoDopoLaChiusura = 0;
    int64_t FOpaqueSubscription = 0;
};
