/*
 * Runs the price-list editor page: packages and resources, seasons, and the price grid for the
 * chosen pair. Clicks in the lists arrive through callbacks and change two selected row ids; once
 * both are above zero the grid on show is written if it changed, and then the grid of the new pair
 * is opened. Reading and writing go through a queue that runs one task at a time: a start step on
 * the main thread, a worker on the thread pool, a finishing step back on the main thread. Cards,
 * deletes and season copies use it too.
 */
#include "UI/Listino/Frame_PriceList_Main_Unit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>
#include <exception>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Packets_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Risorse_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_WizardAggiungiPacchetto_Unit.h"
#include "App/PriceList_Adapters_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "App/SeasonAndPriceList_CopyStore_Adapters_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"
#include "UI/Stagioni/Frame_Stagioni_AddEdit_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TQBX_ScreenOrientationsController_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_Main_Unit_detail {

using K = TPriceList_GridVM_ModelKind;

// The main commands the menu opens once the editor has closed.
constexpr int32_t kCmd_EsportaListino = 43;
constexpr int32_t kCmd_Preventivo = 44;

// Gives the text to show for a caught exception. An Exception carries its message as a QString, so
// it is taken from there unchanged; for another std::exception, what() is a char string and is
// read in the local 8-bit encoding.
QString ExMessage(const std::exception& a_e) {
    if (auto* e = dynamic_cast<const Exception*>(&a_e)) return e->Message();
    return QString::fromLocal8Bit(a_e.what());
}

// Called on the worker thread after a write that succeeded. The result is dropped on purpose, so a
// cache that could not be invalidated does not turn a stored write into an error.
void InvalidateProjectCache() {
    TServerCache_Info_LocalFileHelper cache(GetGlobalService()->GetProjectLocalCacheLogger());
    (void)cache.InvalidateCache();
}

// Builds the tinted box that holds one column's instruction. The colours come from the page's
// style sheet, which picks the widgets by the object names set here, so a name changed in one
// place must change in the other. The box is a child of a_parent and is deleted with it.
QWidget* InstructionBox(QWidget* a_parent, const QString& a_text) {
    auto* outer = new QWidget(a_parent);
    outer->setObjectName(u"instrOuter"_s);
    outer->setAttribute(Qt::WA_StyledBackground, true);
    outer->setMinimumHeight(79);
    auto* ol = new QVBoxLayout(outer);
    ol->setContentsMargins(8, 20, 8, 8);
    auto* inner = new QWidget(outer);
    inner->setObjectName(u"instrInner"_s);
    inner->setAttribute(Qt::WA_StyledBackground, true);
    auto* il = new QHBoxLayout(inner);
    il->setContentsMargins(8, 4, 8, 4);
    auto* icon = new QLabel(u"ℹ"_s, inner);
    icon->setObjectName(u"instrIcon"_s);
    auto* text = new QLabel(a_text, inner);
    text->setObjectName(u"instrText"_s);
    text->setWordWrap(true);
    il->addWidget(icon, 0, Qt::AlignTop);
    il->addWidget(text, 1);
    ol->addWidget(inner);
    return outer;
}

const QString kGridInstructions =
    u"3) Tocca una cella nella griglia per modificarne il valore. Puoi usare i tasti freccia e il tasto Invio.\n"
    "Tocca l'intestazione di riga per modificare le file. Le file dovrebbero essere uguali per tutti i pacchetti."_s;

}  // namespace Frame_PriceList_Main_Unit_detail

namespace PLM_D = Frame_PriceList_Main_Unit_detail;
using PLM_K = TPriceList_GridVM_ModelKind;

// What a save-and-action request carries between the main thread and its task.
struct TFrame_PriceList_Main::TSaveJob {
    // A job is shared by the steps of one queued task. They run one after the other, so the worker
    // and the main thread use the fields in turn and no lock is needed.
    TActionId Action = TActionId::aid_ShowView_Grid;
    std::shared_ptr<TPriceList_Grid_ViewModel> Grid;  // null: nothing to write
    // Set just before the write is tried, so FGridSaveCount also counts a write that fails.
    bool Written = false;
    // Empty means no failure so far. The start step may fill it as well as the worker, so the
    // worker tests it before writing the grid.
    QString Error;
    // The ids are copied when the request is made, so the worker does not read the frame's own
    // fields. An empty ResourceId or SeasonId asks for a new card, while an empty PacketId is an
    // error, because new packages go through the wizard.
    QString PacketId;
    QString ResourceId;
    QString SeasonId;
    QString BeachId;  // a new package belongs to the beach chosen in the list
    // The worker fills the models that the next card needs, and the main thread then moves them
    // into the frame's fields. Those that do not belong to Action stay null and leave the frame's
    // fields as they are.
    std::unique_ptr<TPacchetto> Packet;
    std::unique_ptr<TRisorsa> Resource;
    std::unique_ptr<TStagioni> Seasons;
    std::unique_ptr<TStagione> Season;
};

// Builds the page and loads nothing; the data come with AnimazioneDiAperturaTerminata. The lists
// must exist before FocusSection and RefreshEnabled run at the end, because both use widgets
// without a null test. FAlive is held by the running tasks too, so it can outlive the frame and
// tell them that the frame is gone.
TFrame_PriceList_Main::TFrame_PriceList_Main(QWidget* AOwner) : QWidget(AOwner), FAlive(std::make_shared<bool>(true)) {
    // Gives each instance its own object name, for example Frame_PriceList_Main1 and then
    // Frame_PriceList_Main2. The style sheet picks the page by its class, so the number does not
    // affect it.
    static int s_counter = 0;
    setObjectName(u"Frame_PriceList_Main"_s + QString::number(++s_counter));
    setAttribute(Qt::WA_StyledBackground, true);
    resize(1280, 760);
    setStyleSheet(u"TFrame_PriceList_Main{background:white;}"
                  "QWidget#rTopBar{background:white;border-bottom:1px solid #D0D0D0;}"
                  "QLabel#title{color:#2F722F;font-size:16pt;}"
                  "QPushButton#topBtn{border:none;background:transparent;color:#1E4E79;font-size:13pt;padding:6px;}"
                  "QWidget#instrOuter{background:#F1F9F1;}"
                  "QWidget#instrInner{background:#E0FFAD;border-left:2px solid #A0F516;}"
                  "QLabel#instrText,QLabel#instrIcon{color:#588C04;font-size:14px;}"
                  "QWidget#band{background:#CFDBE6;}"
                  "QLabel#bandText{color:#203040;font-size:13px;}"
                  ""_s);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    rTopBar = new QWidget(this);
    rTopBar->setObjectName(u"rTopBar"_s);
    rTopBar->setAttribute(Qt::WA_StyledBackground, true);
    rTopBar->setFixedHeight(50);
    auto* tl = new QHBoxLayout(rTopBar);
    tl->setContentsMargins(4, 0, 4, 0);
    sbtnToolbarTop_Close = new QPushButton(u"Chiudi"_s, rTopBar);
    sbtnToolbarTop_Close->setObjectName(u"topBtn"_s);
    sbtnToolbarTop_Close->setFixedWidth(93);
    auto* title = new QLabel(u"Listino prezzi"_s, rTopBar);
    title->setObjectName(u"title"_s);
    title->setAlignment(Qt::AlignCenter);
    sbtnToolbar_PassoPrezzo_Instructions = new QPushButton(u"ℹ"_s, rTopBar);
    sbtnToolbar_PassoPrezzo_Instructions->setObjectName(u"topBtn"_s);
    sbtnToolbar_PassoPrezzo_Instructions->setFixedWidth(59);
    sbtnToolbarTop_PopupMenu = new QPushButton(rTopBar);
    sbtnToolbarTop_PopupMenu->setIcon(QIcon(u":/UI/Immagini/Listino/img_menu_24px_1E4E79.svg"_s));
    sbtnToolbarTop_PopupMenu->setIconSize(QSize(24, 24));
    sbtnToolbarTop_PopupMenu->setObjectName(u"topBtn"_s);
    sbtnToolbarTop_PopupMenu->setFixedWidth(80);
    tl->addWidget(sbtnToolbarTop_Close);
    tl->addWidget(title, 1);
    tl->addWidget(sbtnToolbar_PassoPrezzo_Instructions);
    tl->addWidget(sbtnToolbarTop_PopupMenu);
    root->addWidget(rTopBar);

    auto* columns = new QWidget(this);
    auto* cl = new QHBoxLayout(columns);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    // Builds one column: the back, its instruction box stored in FInstr at a_index, and the
    // container for the contents, which takes the remaining height. The back's object name is more
    // than a label, since FocusSection uses it as the selector of the border style.
    auto column = [&](QWidget*& a_back, QWidget*& a_container, const QString& a_name, const QString& a_instr, int a_index) {
        a_back = new QWidget(columns);
        a_back->setObjectName(a_name);
        a_back->setAttribute(Qt::WA_StyledBackground, true);
        auto* bl = new QVBoxLayout(a_back);
        // Leaves two pixels free around the contents, the width of the border FocusSection draws,
        // so the children do not cover it.
        bl->setContentsMargins(2, 2, 2, 2);
        bl->setSpacing(0);
        FInstr[a_index] = PLM_D::InstructionBox(a_back, a_instr);
        bl->addWidget(FInstr[a_index]);
        a_container = new QWidget(a_back);
        bl->addWidget(a_container, 1);
    };
    column(rBack_Packets, lyContainer_Packets, u"rBack_Packets"_s, u"1) Seleziona il pacchetto o la risorsa"_s, 0);
    column(rBack_Seasons, lyContainer_Seasons, u"rBack_Seasons"_s, u"2) Seleziona la stagione"_s, 1);
    column(rBackGrid, lyContainer_Grid, u"rBackGrid"_s, PLM_D::kGridInstructions, 2);
    rBack_Packets->setFixedWidth(kLeftColumnWidth);
    rBack_Seasons->setFixedWidth(kLeftColumnWidth);
    cl->addWidget(rBack_Packets);
    cl->addWidget(rBack_Seasons);
    cl->addWidget(rBackGrid, 1);
    lyContainer_Preview = new QWidget(columns);
    lyContainer_Preview->setFixedWidth(174);
    lyContainer_Preview->hide();
    cl->addWidget(lyContainer_Preview);
    root->addWidget(columns, 1);

    auto* gl = new QVBoxLayout(lyContainer_Grid);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(0);
    auto* band = new QWidget(lyContainer_Grid);
    band->setObjectName(u"band"_s);
    band->setAttribute(Qt::WA_StyledBackground, true);
    band->setFixedHeight(50);
    auto* bandl = new QVBoxLayout(band);
    bandl->setContentsMargins(10, 4, 10, 4);
    bandl->setSpacing(0);
    txtGrid_SelectedPacket = new QLabel(band);
    txtGrid_SelectedPacket->setObjectName(u"bandText"_s);
    txtGrid_SelectedSeason = new QLabel(band);
    txtGrid_SelectedSeason->setObjectName(u"bandText"_s);
    bandl->addWidget(txtGrid_SelectedPacket);
    bandl->addWidget(txtGrid_SelectedSeason);
    gl->addWidget(band);
    // Holds both the placeholder and the grid. They share one layout, and a hidden widget takes no
    // room in it, so hiding one gives the whole area to the other.
    lyContainer_Grid_Contents = new QWidget(lyContainer_Grid);
    gl->addWidget(lyContainer_Grid_Contents, 1);
    auto* gcl = new QVBoxLayout(lyContainer_Grid_Contents);
    gcl->setContentsMargins(0, 0, 0, 0);

    // The two lists.
    auto* pl = new QVBoxLayout(lyContainer_Packets);
    pl->setContentsMargins(0, 0, 0, 0);
    FView_Packets = new TFrame_PriceList_LeftBar_List_Packets(lyContainer_Packets);
    pl->addWidget(FView_Packets);
    auto* sl = new QVBoxLayout(lyContainer_Seasons);
    sl->setContentsMargins(0, 0, 0, 0);
    FView_Seasons = new TFrame_PriceList_LeftBar_List_Seasons(lyContainer_Seasons);
    sl->addWidget(FView_Seasons);
    // The lists only report what the operator did; the work is done in the methods called here.
    // The callbacks capture the frame itself, as the lists are its descendants and do not outlive
    // it.
    FView_Packets->FOnSelectRowProc = [this](int32_t a_id) { SetSelectedPacket(a_id); };
    FView_Packets->FOnFocusChangedProc = [this](bool a_focused) {
        if (a_focused) FocusSection(TFocusedSection::fsPackets);
    };
    FView_Packets->FOnAddPacketProc = [this](int32_t a_row, PLM_K a_kind, const QString& a_id) { OnPacketsAdd(a_row, a_kind, a_id); };
    FView_Packets->FOnDeletedProc = [this](int32_t a_row, PLM_K a_kind, const QString& a_id) { OnPacketsDeleted(a_row, a_kind, a_id); };
    FView_Seasons->FOnSeasonClickProc = [this](int32_t a_id) { SetSelectedSeason(a_id); };
    FView_Seasons->FOnFocusChangedProc = [this](bool a_focused) {
        if (a_focused) FocusSection(TFocusedSection::fsSeasons);
    };
    FView_Seasons->FOnAddSeasonProc = [this](const QString& a_id) { OnSeasonAdd(a_id); };
    FView_Seasons->FOnDeletedProc = [this](int32_t a_row, const QString& a_id) { OnSeasonDeleted(a_row, a_id); };
    FView_Seasons->FOnCopySeasons = [this](int32_t a_from, int32_t a_to) { CopySeasons_Confirm(a_from, a_to); };

    // Covers the page while a card or the wizard is open. It is in no layout, so its geometry is
    // set by hand in ShowSubView and again in resizeEvent.
    rFullScreenContainer = new QWidget(this);
    rFullScreenContainer->setObjectName(u"rFullScreenContainer"_s);
    rFullScreenContainer->setAttribute(Qt::WA_StyledBackground, true);
    rFullScreenContainer->setStyleSheet(u"#rFullScreenContainer{background:white;}"_s);
    rFullScreenContainer->hide();
    rFullScreenContainer->lower();

    // The drop-down menu.
    crMenuADiscesa = new QWidget(this);
    crMenuADiscesa->setObjectName(u"crMenuADiscesa"_s);
    crMenuADiscesa->setAttribute(Qt::WA_StyledBackground, true);
    // Its own style: the menu is shown on the parent form, outside this frame.
    crMenuADiscesa->setStyleSheet(
        u"QWidget#crMenuADiscesa{background:qlineargradient(x1:0,y1:1,x2:0,y2:0,stop:0 #DDDDDD,stop:1 white);"
        "border:1px solid silver;border-radius:4px;}"
        "QPushButton#menuBtn{border:none;background:transparent;text-align:left;padding-left:12px;font-size:13px;"
        "min-height:44px;color:#1E4E79;}"
        "QPushButton#menuBtn:hover{background:#E8F0FA;}"_s);
    auto* ml = new QVBoxLayout(crMenuADiscesa);
    ml->setContentsMargins(4, 14, 4, 4);
    ml->setSpacing(0);
    auto menuButton = [&](const QString& a_text) {
        auto* b = new QPushButton(a_text, crMenuADiscesa);
        b->setObjectName(u"menuBtn"_s);
        ml->addWidget(b);
        return b;
    };
    sbtnMenuADiscesa_NascondiPacchetti = menuButton(u"Nascondi pacchetti"_s);
    sbtnMenuADiscesa_NascondiIstruzioni = menuButton(u"Nascondi istruzioni"_s);
    sbtnMenuADiscesa_NascondiPacchettiEStagioni = menuButton(u"Nascondi pacchetti e stagioni"_s);
    sbtnMenuADiscesa_NascondiPacchettiEStagioni->hide();
    sbtnMenuADiscesa_EsportaListino = menuButton(u"Esporta listino"_s);
    sbtnMenuADiscesa_Preventivo = menuButton(u"Preventivo"_s);
    sbtnMenuADiscesa_CloseMenu = menuButton(u"Chiudi questo menu"_s);
    TKitTastiera::SegnaChiusura(sbtnMenuADiscesa_CloseMenu);  // Esc closes the menu, not the page
    ml->addStretch(1);
    HideMenu();

    connect(sbtnToolbarTop_Close, &QPushButton::clicked, this, [this] { sbtnToolbarTop_CloseClick(); });
    connect(sbtnToolbarTop_PopupMenu, &QPushButton::clicked, this, [this] { sbtnToolbarTop_PopupMenuClick(); });
    connect(sbtnToolbar_PassoPrezzo_Instructions, &QPushButton::clicked, this,
            [this] { sbtnToolbar_PassoPrezzo_InstructionsClick(); });
    connect(sbtnMenuADiscesa_NascondiPacchetti, &QPushButton::clicked, this, [this] { sbtnMenuADiscesa_NascondiPacchettiClick(); });
    connect(sbtnMenuADiscesa_NascondiIstruzioni, &QPushButton::clicked, this,
            [this] { sbtnMenuADiscesa_NascondiIstruzioniClick(); });
    connect(sbtnMenuADiscesa_CloseMenu, &QPushButton::clicked, this, [this] { sbtnMenuADiscesa_CloseMenuClick(); });
    connect(sbtnMenuADiscesa_EsportaListino, &QPushButton::clicked, this,
            [this] { sbtnMenuADiscesa_ComandoClick(PLM_D::kCmd_EsportaListino); });
    connect(sbtnMenuADiscesa_Preventivo, &QPushButton::clicked, this, [this] { sbtnMenuADiscesa_ComandoClick(PLM_D::kCmd_Preventivo); });

    // The message can be sent from elsewhere, so the handler holds a guarded pointer. A Show
    // message raises the overlay, any other id of this message lowers it. The subscription number
    // is kept for PrimaDiChiamareFree.
    QPointer<TFrame_PriceList_Main> self(this);
    FOpaqueSubscription = TMessageManager::DefaultManager().SubscribeToMessage<TOpaqueScreenMessage>(
        [self](const void*, const TOpaqueScreenMessage& a_msg) {
            if (!self) return;
            self->ShowOverlay(a_msg.MsgId() == TOpaqueScreenMessageId::osmid_Show);
        });
    FocusSection(TFocusedSection::fsNone);
    RefreshEnabled();
}

// Marks the frame as gone before the cleanup, so a finishing step still waiting in the event loop
// returns without touching it. PrimaDiChiamareFree may already have run; a second call finds the
// subscription at 0 and the models released.
TFrame_PriceList_Main::~TFrame_PriceList_Main() {
    *FAlive = false;
    PrimaDiChiamareFree();
}

void TFrame_PriceList_Main::SetOnClose(TAddEditViewCloseProc AOnCloseProc) { FOnCloseProc = std::move(AOnCloseProc); }

// Sets the busy count back to 0 before the page comes into view, so a count left from an earlier
// opening cannot keep the lists disabled. The overlay controller is tied to the window the page
// sits in now, and DoOnClose_Timer drops it at each close.
void TFrame_PriceList_Main::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FUIState_Count = 0;
    RefreshEnabled();
    if (!FOpaqueScreenController) FOpaqueScreenController = std::make_unique<TOpaqueScreenController>(window());
}

// Allows a new close, starts the loading and asks for landscape. The orientations are read and
// stored before the new one is set, because AnimazioneDiUscitaTerminata puts the stored ones back.
void TFrame_PriceList_Main::AnimazioneDiAperturaTerminata() {
    FOnCloseTimerExecuting = false;
    Prepare();
    auto& orientations = TQBX_ScreenOrientationsController::Instance();
    FSaveOrientations = uint32_t(orientations.ReadLast().toInt());
    orientations.Imposta(TScreenOrientations(TScreenOrientationFlag::soLandscape));
}

// A stored value of 0 has no flag set and so names no orientation to return to; in that case
// Imposta_All is called instead.
void TFrame_PriceList_Main::AnimazioneDiUscitaTerminata() {
    auto& orientations = TQBX_ScreenOrientationsController::Instance();
    const auto saved = TScreenOrientations::fromInt(int(FSaveOrientations));
    if (saved)
        orientations.Imposta(saved);
    else
        orientations.Imposta_All();
}

// Closes without writing the grid, unlike the close button, which goes through
// Repository_SaveCurrentGrid first. The command is set to 0 so that this close leaves none behind.
void TFrame_PriceList_Main::CloseView() {
    FComandoDopoLaChiusura = 0;
    DoOnClose_Timer();
}

// Cuts the frame's ties to the outside before it is destroyed. The menu may still sit on the
// window after ShowMenu, so it is made a child again and Qt deletes it with the frame. With
// FOnCloseProc empty, a close timer that is still pending calls nobody.
void TFrame_PriceList_Main::PrimaDiChiamareFree() {
    if (crMenuADiscesa && crMenuADiscesa->parentWidget() != this) crMenuADiscesa->setParent(this);
    FOnCloseProc = nullptr;
    if (FView_PacketAdd) FView_PacketAdd->FOnCloseProc = nullptr;
    if (FOpaqueSubscription) {
        TMessageManager::DefaultManager().Unsubscribe<TOpaqueScreenMessage>(int32_t(FOpaqueSubscription));
        FOpaqueSubscription = 0;
    }
    FView_SeasonAddEdit_Model.reset();
    FView_SeasonAddEdit_Seasons.reset();
}

// --- queue of repository tasks ---

void TFrame_PriceList_Main::Enqueue(std::function<void()> a_onStart, std::function<void()> a_worker,
                                    std::function<void()> a_onMain, bool a_overlayAfterDelay) {
    // The first and the third function run on the main thread, the second on a pool thread, and an
    // empty one is skipped. Tasks do not overlap and keep their order, so a reload queued after a
    // write reads what that write left.
    FTasks.push_back(TTask{std::move(a_onStart), std::move(a_worker), std::move(a_onMain), a_overlayAfterDelay});
    StartNextTask();
}

// Takes the oldest task and runs it. FTaskRunning is set before OnStart, so a task queued from
// inside OnStart waits its turn. OnStart runs when the task's turn comes, not when it was queued,
// so it sees the state the earlier tasks have left.
void TFrame_PriceList_Main::StartNextTask() {
    if (FTaskRunning || FTasks.empty()) return;
    TTask task = std::move(FTasks.front());
    FTasks.pop_front();
    FTaskRunning = true;
    // The number ties the overlay timer to its own task. If task 7 ends quickly and task 8 is
    // running when the timer of task 7 fires, 7 differs from 8 and that timer shows nothing.
    const int32_t serial = ++FTaskSerial;
    if (task.OnStart) TUIExceptionGuard::Esegui(u"PriceList_Main.TaskStart"_s, task.OnStart);
    if (task.OverlayAfterDelay) {
        // Only work that lasts about a second shows the waiting overlay.
        TTimerOneShot::Start(kOverlayDelayMs, this, [this, serial] {
            if (FTaskRunning && FTaskSerial == serial) {
                FOverlayShownForTask = true;
                ShowOverlay(true);
            }
        });
    }
    QPointer<TFrame_PriceList_Main> self(this);
    std::shared_ptr<bool> alive = FAlive;
    // The worker must not touch the widgets, as it runs on a pool thread. An exception is recorded
    // and goes no further, and the finishing step still runs; it therefore has to judge by the
    // shared results, which start out as false or null.
    QThreadPool::globalInstance()->start([self, alive, worker = std::move(task.Worker), onMain = std::move(task.OnMain)] {
        try {
            if (worker) worker();
        } catch (const std::exception& e) {
            TUIExceptionGuard::Registra(u"PriceList_Main.Task"_s, PLM_D::ExMessage(e));
        } catch (...) {
            TUIExceptionGuard::Registra(u"PriceList_Main.Task"_s, u"?"_s);
        }
        // The step is posted to qApp, so it is delivered even when the frame is gone, and the
        // first test then ends it. FTaskRunning goes back to false before onMain, so a task queued
        // in onMain can start straight away; the StartNextTask at the end then finds it running
        // and does nothing.
        QMetaObject::invokeMethod(
            qApp,
            [self, alive, onMain] {
                if (!self || !*alive) return;
                self->FTaskRunning = false;
                // The overlay goes away before onMain, so a message or a card opened there is not
                // covered by it.
                if (self->FOverlayShownForTask) {
                    self->FOverlayShownForTask = false;
                    self->ShowOverlay(false);
                }
                if (onMain) TUIExceptionGuard::Esegui(u"PriceList_Main.TaskDone"_s, onMain);
                // onMain could lead to the frame being destroyed, so the pointer is tested again.
                if (self) self->StartNextTask();
            },
            Qt::QueuedConnection);
    });
}

// Steps left to a timer are not counted, such as the 10 ms before ViewGrid_Show, so the page can
// be idle a moment before the grid appears.
bool TFrame_PriceList_Main::Idle() const { return !FTaskRunning && FTasks.empty(); }

// --- busy state, enabled state, focus ---

void TFrame_PriceList_Main::BeginBusy() {
    // Calls nest: with two requests open the count goes to 2, and the page is enabled again only
    // when the last one ends. Each BeginBusy needs one EndBusy in the finishing step, on failure
    // too, or the lists and the grid stay disabled.
    ++FUIState_Count;
    if (FUIState_Count == 1) RefreshEnabled();
}

void TFrame_PriceList_Main::EndBusy() {
    // The count does not go below 0. PreparaPerAnimazioneDiIngresso may have reset it while a
    // request was still open, and that request's EndBusy then finds nothing to subtract.
    if (FUIState_Count > 0) --FUIState_Count;
    if (FUIState_Count == 0) RefreshEnabled();
}

// The seasons list needs a chosen package or resource besides a free page, which fixes the order
// of the steps: first the package, then the season. The grid may not exist yet.
void TFrame_PriceList_Main::RefreshEnabled() {
    const bool free = FUIState_Count == 0;
    FView_Packets->setEnabled(free);
    FView_Seasons->setEnabled(free && FSelectedPacketOrResource_VMId > 0);
    if (FView_Grid) FView_Grid->setEnabled(free);
}

// Marks the column the operator is working in. The selector is the column's object name, so the
// border applies to the column and not to the widgets inside it. The other columns get a white
// border of the same width instead of none, so nothing shifts when the mark moves.
void TFrame_PriceList_Main::FocusSection(TFocusedSection a_section) {
    FFocusedSection = a_section;
    auto paint = [](QWidget* a_w, bool a_on) {
        a_w->setStyleSheet(u"#%1{border:2px solid %2;}"_s.arg(a_w->objectName(),
                                                               TKitStyle::ColoreCss(a_on ? kFocusColor : TKitStyle::kBianco)));
    };
    paint(rBack_Packets, a_section == TFocusedSection::fsPackets);
    paint(rBack_Seasons, a_section == TFocusedSection::fsSeasons);
    paint(rBackGrid, a_section == TFocusedSection::fsGrid);
}

// The controller is created on demand, since DoOnClose_Timer drops it. Hiding without one does
// nothing.
void TFrame_PriceList_Main::ShowOverlay(bool a_show) {
    if (a_show) {
        if (!FOpaqueScreenController) FOpaqueScreenController = std::make_unique<TOpaqueScreenController>(window());
        FOpaqueScreenController->Show(0);
    } else if (FOpaqueScreenController) {
        FOpaqueScreenController->Hide();
    }
}

void TFrame_PriceList_Main::ShowError(const QString& a_text) { TDialogService::Get()->MostraMessaggio(a_text); }

// --- selection ---

void TFrame_PriceList_Main::SetSelectedPacket(int32_t AVMId) {
    // A click on the row already chosen changes nothing, so the grid is neither written nor shown
    // again. SaveCardAndReloadList sets the id to 0 beforehand to get past this test.
    if (AVMId == FSelectedPacketOrResource_VMId) return;
    try {
        FSelectedPacketOrResource_VMId = AVMId;
        SelectionChanged();
    } catch (const std::exception& e) {
        ShowError(u"[SetSelectedPacket] Errore: "_s + PLM_D::ExMessage(e));
    }
}

void TFrame_PriceList_Main::SetSelectedSeason(int32_t AVMId) {
    if (AVMId == FSelectedSeason_VMId) return;
    try {
        FSelectedSeason_VMId = AVMId;
        SelectionChanged();
    } catch (const std::exception& e) {
        ShowError(u"[SetSelectedSeason] Errore: "_s + PLM_D::ExMessage(e));
    }
}

// Decides what the right side shows after a choice. With both a package and a season, the save
// comes first and ViewGrid_Show follows from it; with one of them missing, the placeholder
// appears. FSelectedGridId still names the previous grid here, which is how the save finds it.
void TFrame_PriceList_Main::SelectionChanged() {
    // The step number goes into the error message and tells how far the method had come.
    int step = 1;
    try {
        RefreshEnabled();
        step = 2;
        if (FSelectedPacketOrResource_VMId > 0 && FSelectedSeason_VMId > 0) {
            Repository_SaveCurrentGrid(TActionId::aid_ShowView_Grid);
            return;
        }
        step = 3;
        ShowPlaceholder();
    } catch (const std::exception& e) {
        ShowError(u"[SelectionChanged] Errore: %1 %2"_s.arg(step).arg(PLM_D::ExMessage(e)));
    }
}

// Covers the grid area with a hint about what is still to be chosen. The grid is only hidden:
// FSelectedGridId stays, so changed prices in it are still written by the next save. The delete
// handlers clear the id themselves, because there the grid must not be written any more.
void TFrame_PriceList_Main::ShowPlaceholder() {
    if (!FView_NotSelected) {
        FView_NotSelected = new TFrame_PriceList_PacketNotSelected(lyContainer_Grid_Contents);
        lyContainer_Grid_Contents->layout()->addWidget(FView_NotSelected);
    }
    if (FView_Grid) {
        FView_Grid->hide();
        FView_Grid->lower();
    }
    FView_NotSelected->SetIconId(int32_t(TImmagineId::iid_Grig_purple));
    // A missing package is named before a missing season: package 3 with season 0 gives the season
    // title. If both are chosen the title stays as it was, which happens for a moment in the
    // delete handlers, until their SetSelected call comes back here.
    if (FSelectedPacketOrResource_VMId <= 0)
        FView_NotSelected->SetTitle(u"SELEZIONARE UN PACCHETTO\no UNA RISORSA"_s);
    else if (FSelectedSeason_VMId <= 0)
        FView_NotSelected->SetTitle(u"SELEZIONARE UNA STAGIONE"_s);
    FView_NotSelected->SetSubTitle(
        u"In questo spazio verrà visualizzato il listino prezzi per il pacchetto e la stagione selezionati."_s);
    FView_NotSelected->raise();
    FView_NotSelected->show();
}

// isHidden looks at the widget's own state; isVisible would also be false while the page itself is
// not on screen.
bool TFrame_PriceList_Main::PlaceholderShown() const { return FView_NotSelected && !FView_NotSelected->isHidden(); }
bool TFrame_PriceList_Main::GridShown() const { return FView_Grid && !FView_Grid->isHidden(); }
QString TFrame_PriceList_Main::SelectedPacketText() const { return txtGrid_SelectedPacket->text(); }
QString TFrame_PriceList_Main::SelectedSeasonText() const { return txtGrid_SelectedSeason->text(); }

// Looks the grid up by its id at each call instead of keeping a pointer, which a reload of the
// data would leave dangling. Null stands both for no open grid and for an id not found; GridToSave
// tells the two apart.
TPriceList_Grid_ViewModel* TFrame_PriceList_Main::GridOnShow() const {
    if (FSelectedGridId.isEmpty() || !FDatiDalRepository || !FDatiDalRepository->Grids) return nullptr;
    return FDatiDalRepository->Grids->Find_byGridId(FSelectedGridId);
}

// --- loading ---

void TFrame_PriceList_Main::Prepare() {
    // Brings the page back to its opening state and loads again. Nothing is written here, so a
    // caller that may hold changed prices saves them first, as the season copy and
    // ReloadAfterRefusedDelete do. The value -1 counts as no choice just like 0, since the tests
    // ask for an id above 0.
    if (FSelectedPacketOrResource_VMId > 0 || FSelectedSeason_VMId > 0) {
        FSelectedPacketOrResource_VMId = -1;
        FSelectedSeason_VMId = -1;
        SelectionChanged();
    }
    // The views work on pointers into the loaded data, so they are emptied before
    // FDatiDalRepository is freed.
    if (FView_Grid) FView_Grid->Clear();
    FView_Packets->Clear();
    FView_Seasons->Clear();
    FDatiDalRepository.reset();
    FSelectedGridId.clear();
    FPriceListGridVM_Copy_NotModified.reset();
    FocusSection(TFocusedSection::fsNone);
    ShowPlaceholder();
    Repository_Load_TaskStart();
}

void TFrame_PriceList_Main::Repository_Load_TaskStart() {
    FLoaded = false;
    // Each load takes a new number and only the latest result is used. If a second load is
    // requested while the first still waits, the first comes back with 1 against 2 and returns,
    // leaving the overlay for the second to remove.
    const int32_t token = ++FLoadToken;
    // A std::function must be copyable and a unique_ptr is not, so the result travels inside a
    // shared_ptr. The worker fills it and the finishing step moves it out.
    auto result = std::make_shared<std::unique_ptr<TPriceListVMData>>();
    // Loading covers the page at once, so the task is queued with the delayed overlay turned off.
    ShowOverlay(true);
    Enqueue({}, [result] { *result = TPriceList_Adapters::Data_Select(); },
            [this, result, token] {
                if (token != FLoadToken) return;
                FDatiDalRepository = std::move(*result);
                // If one of the two lists is missing, both stay empty rather than one being shown
                // without the other. FLoaded is set even then: it means that the load is over, not
                // that it succeeded.
                if (FDatiDalRepository && FDatiDalRepository->PacketsVM && FDatiDalRepository->SeasonVM) {
                    FView_Packets->Prepare(FDatiDalRepository->PacketsVM.get(), 0);
                    FView_Seasons->Prepare(FDatiDalRepository->SeasonVM.get(), 0);
                } else {
                    FView_Packets->Clear();
                    FView_Seasons->Clear();
                }
                ShowOverlay(false);
                FocusSection(TFocusedSection::fsPackets);
                FLoaded = true;
            },
            false);
}

// --- saving ---

std::shared_ptr<TPriceList_Grid_ViewModel> TFrame_PriceList_Main::GridToSave(QString& a_error) const {
    // Gives a copy of the open grid if it has to be written. Null with an empty a_error means
    // there is nothing to write, because no grid is open or it equals the clean copy; null with a
    // text means the open grid is not in the data. Without a clean copy the grid counts as
    // changed. It runs in the start step, on the main thread, since it reads data the operator can
    // edit.
    a_error.clear();
    if (FSelectedGridId.isEmpty()) return nullptr;
    TPriceList_Grid_ViewModel* grid = GridOnShow();
    if (!grid) {
        a_error = u"Errore: Griglia prezzi non trovata."_s;
        return nullptr;
    }
    if (FPriceListGridVM_Copy_NotModified && FPriceListGridVM_Copy_NotModified->IsEqualTo(grid)) return nullptr;
    // The task writes a copy: the grid in the data stays the operator's alone.
    return std::shared_ptr<TPriceList_Grid_ViewModel>(grid->DeepClone());
}

// Writes a grid under the model and season it names itself, not under the current selection, which
// may already be another one. It runs on the worker and uses no field of the frame. The cache is
// invalidated only after a successful write.
bool TFrame_PriceList_Main::SaveGrid(const TPriceList_Grid_ViewModel* a_grid, QString& a_error) {
    QString err;
    if (!TPriceList_Adapters::SalvaGridNelRepository(a_grid, a_grid->ModelKind, a_grid->ModelId, a_grid->SeasonId, err)) {
        a_error = u"Errore: Impossibile salvare.\n"_s + err;
        return false;
    }
    PLM_D::InvalidateProjectCache();
    return true;
}

void TFrame_PriceList_Main::Repository_SaveCurrentGrid(TActionId a_action) {
    // Every price typed so far is in the grid on show before it is written or another is shown:
    // an editor's answer still on its way would land in no season.
    if (FView_Grid) FView_Grid->PortaATermine();
    // The ids are taken now, while the grid is taken when the task starts, after the earlier tasks
    // have finished. The id of a package, resource or season to open must therefore be set before
    // this call, as OnPacketsAdd and OnSeasonAdd do.
    BeginBusy();
    auto job = std::make_shared<TSaveJob>();
    job->Action = a_action;
    job->PacketId = FView_PacketEdit_PacketId;
    job->ResourceId = FView_ResourceAddEdit_ResourceId;
    job->SeasonId = FView_SeasonAddEdit_SeasonId;
    job->BeachId = FView_Packets->SelectedBeachId();
    // Keeps the id of the grid open when the task started; the finishing step compares it with the
    // grid open by then.
    auto gridId = std::make_shared<QString>();
    Enqueue(
        [this, job, gridId] {
            *gridId = FSelectedGridId;
            job->Grid = GridToSave(job->Error);
        },
        [job] {
            int step = 1;
            try {
                // An error from GridToSave or a failed write ends the job early and the action
                // does not follow, so the close button leaves the page open when the prices could
                // not be stored.
                if (!job->Error.isEmpty()) return;
                if (job->Grid) {
                    job->Written = true;
                    if (!SaveGrid(job->Grid.get(), job->Error)) return;
                }
                step = 2;
                switch (job->Action) {
                    case TActionId::aid_ShowView_Packet_Edit:
                        if (job->PacketId.isEmpty()) {
                            job->Error = u"Parametro \"PacketId\" assente!"_s;
                            return;
                        }
                        job->Packet = TPriceList_Adapters::Packet_SelectOne(job->PacketId);
                        if (!job->Packet) job->Error = u"Errore di caricamento del modello \"Pacchetto\"."_s;
                        break;
                    case TActionId::aid_ShowView_Resource_AddEdit:
                        if (!job->ResourceId.isEmpty()) {
                            job->Resource = TPriceList_Adapters::Resource_SelectOne(job->ResourceId);
                            if (!job->Resource) job->Error = u"Errore di caricamento del modello \"Risorsa\"."_s;
                        } else {
                            // An empty id asks for a new resource. It gets its id before the card
                            // opens, and after the save the same id finds its row in the reloaded
                            // list.
                            job->Resource = std::make_unique<TRisorsa>();
                            job->Resource->SetRisorsaId(TQBX_GUIDHelper::NewGUID_AsString());
                        }
                        break;
                    case TActionId::aid_ShowView_Season_AddEdit:
                        // The seasons are read even to edit one: the wanted season is looked up in
                        // them, and a new one is prepared from them.
                        job->Seasons = TPriceList_Adapters::Seasons_Select();
                        if (!job->Seasons) {
                            job->Error = u"Errore di caricamento dei modelli \"Stagione\"."_s;
                            return;
                        }
                        if (!job->SeasonId.isEmpty()) {
                            TStagione* s = job->Seasons->Find(job->SeasonId);
                            if (!s) {
                                job->Error = u"Errore di caricamento del modello \"Stagione\"."_s;
                                return;
                            }
                            // The card edits a copy, so a cancelled edit does not change the
                            // season in the list just read.
                            job->Season = s->DeepClone();
                        } else {
                            job->Season = std::make_unique<TStagione>();
                            job->Season->PreparaPerAggiungi(job->Seasons.get());
                        }
                        break;
                    // Showing the grid, opening the package wizard and closing need no model, so
                    // for them the job ends with the write.
                    default:
                        break;
                }
            } catch (const std::exception& e) {
                job->Error = u"[SaveCurrent] Errore: %1 %2"_s.arg(step).arg(PLM_D::ExMessage(e));
            }
        },
        [this, job, gridId] {
            if (job->Written) ++FGridSaveCount;
            // Comes before the error test, so the lists and the grid are usable again after a
            // failure as well.
            EndBusy();
            // The clean copy is renewed only for the grid still open. If grid A was written and B
            // is open by now, A must not become B's reference, or B would look changed. After a
            // failed write the old copy stays, so the next request tries again.
            if (job->Grid && job->Error.isEmpty() && *gridId == FSelectedGridId) {
                // What was written is now the clean state: an unchanged grid is not written again.
                FPriceListGridVM_Copy_NotModified = job->Grid->DeepClone();
            }
            if (!job->Error.isEmpty()) {
                ShowError(job->Error);
                return;
            }
            // The frame's fields own the models while a card shows them, so they are filled before
            // the card opens. A field is replaced only when this job loaded something for it.
            if (job->Packet) FView_PacketEdit_Model = std::move(job->Packet);
            if (job->Resource) FView_ResourceAddEdit_Model = std::move(job->Resource);
            if (job->Seasons) FView_SeasonAddEdit_Seasons = std::move(job->Seasons);
            if (job->Season) FView_SeasonAddEdit_Model = std::move(job->Season);
            Repository_SaveCurrentGrid_Success(job->Action);
        },
        true);
}

void TFrame_PriceList_Main::Repository_SaveCurrentGrid_Success(TActionId a_action) {
    switch (a_action) {
        case TActionId::aid_ShowView_Packet_Add:
            ShowView_PacketAdd();
            break;
        case TActionId::aid_ShowView_Packet_Edit:
            ShowView_Packet(false);
            break;
        case TActionId::aid_ShowView_Resource_AddEdit:
            ShowView_Resource();
            break;
        case TActionId::aid_ShowView_Season_AddEdit:
            ShowView_Season();
            break;
        case TActionId::aid_ShowView_Grid:
            // ViewGrid_Show reads the selection when the timer fires, not the one of the request,
            // so after two quick choices the later one is shown.
            TTimerOneShot::Start(10, this, [this] { ViewGrid_Show(); });
            break;
        case TActionId::aid_Close:
            DoOnClose_Timer();
            break;
    }
}

// --- the grid ---

void TFrame_PriceList_Main::ViewGrid_Show() {
    // Finds or creates the grid of the chosen pair and shows it. It returns without a message if
    // the data or one of the two rows is missing or has no model id, since the selection may have
    // changed after the timer was started.
    int step = 1;
    try {
        if (!FDatiDalRepository || !FDatiDalRepository->PacketsVM || !FDatiDalRepository->SeasonVM || !FDatiDalRepository->Grids)
            return;
        auto* pk = FDatiDalRepository->PacketsVM->Find(FSelectedPacketOrResource_VMId);
        auto* se = FDatiDalRepository->SeasonVM->Find(FSelectedSeason_VMId);
        if (!pk || !se || pk->ModelId.isEmpty() || se->ModelId.isEmpty()) return;
        const PLM_K kind = pk->ModelKind;
        step = 2;
        TPriceList_Grid_ViewModel_List* grids = FDatiDalRepository->Grids.get();
        TPriceList_Grid_RowGroup_Prototype_List* templates = grids->RowsGroupsTemplates();
        TPriceList_Grid_ViewModel* grid = grids->Find_byModelIdAndSeasonId(kind, pk->ModelId, se->ModelId);
        step = 3;
        // A grid without a single cell takes the rows stored under PriceList_Template_LastRows_Id,
        // if they differ from its own. As soon as it has a cell its rows are left alone.
        if (grid && grid->Cells()->Count() == 0 && templates) {
            if (auto* last = templates->Find_byId(PriceList_Template_LastRows_Id))
                if (!last->IsEqualToRows(grid->Rows())) grid->Rows()->DeepCopy(last->Rows());
        }
        step = 4;
        if (!grid) {
            // The template for this kind of model comes first, then the last rows. If there is
            // neither, tmpl stays null and is passed to the factory as such.
            TPriceList_Grid_RowGroup_Prototype* tmpl = nullptr;
            if (templates) {
                tmpl = templates->Select_forModelKind(kind);
                if (!tmpl) tmpl = templates->Find_byId(PriceList_Template_LastRows_Id);
            }
            auto created = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(kind, pk->ModelId, se->ModelId, tmpl, false);
            // The list receives a copy, so the grid to work with is looked up again by id. This
            // relies on DeepClone keeping GridId.
            grids->Add(created->DeepClone());
            grid = grids->Find_byGridId(created->GridId);
            if (!grid) throw Exception(u"Error Message"_s);
        }
        step = 5;
        FSelectedGridId = grid->GridId;
        // The clean copy is taken after the grid was created or its rows were replaced. Looking at
        // a new grid without typing a price therefore leaves it equal to the copy, and GridToSave
        // writes nothing.
        FPriceListGridVM_Copy_NotModified = grid->DeepClone();
        step = 6;
        txtGrid_SelectedPacket->setText(pk->Text);
        txtGrid_SelectedSeason->setText(se->Text);
        step = 7;
        ViewGrid_Create();
        // ViewGrid_Create shows its own error, so here it is enough to stop.
        if (!FView_Grid) return;
        if (FView_NotSelected) {
            FView_NotSelected->hide();
            FView_NotSelected->lower();
        }
        FView_Grid->raise();
        FView_Grid->show();
        FView_Grid->Prepare(FDatiDalRepository.get(), FSelectedGridId);
        FocusSection(TFocusedSection::fsGrid);
        if (FView_Grid->sg()) FView_Grid->sg()->setFocus();
    } catch (const std::exception& e) {
        ShowError(u"[ViewGrid_Show] Errore: %1 %2"_s.arg(step).arg(PLM_D::ExMessage(e)));
    }
}

// Creates the grid view on first use and keeps it for later selections. The field is set near the
// end, so if an earlier step throws it stays null and the next selection tries again.
void TFrame_PriceList_Main::ViewGrid_Create() {
    if (FView_Grid) return;
    int step = 1;
    try {
        auto* grid = new TFrame_PriceList_Grid_Days(lyContainer_Grid_Contents);
        step = 2;
        grid->InitAfterSetParent();
        lyContainer_Grid_Contents->layout()->addWidget(grid);
        step = 3;
        grid->FOnFocusChangedProc = [this](bool a_focused) {
            if (a_focused) FocusSection(TFocusedSection::fsGrid);
        };
        grid->FOnForceSaveGridAndTemplates = [this] { ForceSaveGridAndTemplates(); };
        step = 4;
        grid->SetParentForNonFullScreenModalForms(TGetParentFormHelper::GetParentForm(this));
        FView_Grid = grid;
        // The view did not exist at the earlier calls, so it takes on the current busy state now.
        RefreshEnabled();
    } catch (const std::exception& e) {
        ShowError(u"[View_Grid] EXP! %1 %2"_s.arg(step).arg(PLM_D::ExMessage(e)));
    }
}

// Writes the grid and the row templates even if no price has changed: without the clean copy,
// GridToSave treats the open grid as changed. There is no busy state here, so the operator can go
// on typing; what is typed after the copy was taken differs from what was written and is saved
// later.
void TFrame_PriceList_Main::ForceSaveGridAndTemplates() {
    FPriceListGridVM_Copy_NotModified.reset();
    auto job = std::make_shared<TSaveJob>();
    auto templates = std::make_shared<std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List>>();
    auto templatesOk = std::make_shared<bool>(false);
    auto gridId = std::make_shared<QString>();
    Enqueue(
        [this, job, templates, gridId] {
            *gridId = FSelectedGridId;
            job->Grid = GridToSave(job->Error);
            if (FDatiDalRepository && FDatiDalRepository->Grids && FDatiDalRepository->Grids->RowsGroupsTemplates())
                *templates = FDatiDalRepository->Grids->RowsGroupsTemplates()->DeepClone();
        },
        [job, templates, templatesOk] {
            try {
                if (job->Error.isEmpty() && job->Grid) {
                    job->Written = true;
                    (void)SaveGrid(job->Grid.get(), job->Error);
                }
                *templatesOk = *templates && TPriceList_Adapters::FileESettori_SaveV2018(templates->get());
                // SaveGrid invalidates the cache for its own write. This call covers the
                // templates, which are written even when there was no grid to store or its write
                // returned false.
                if (*templatesOk) PLM_D::InvalidateProjectCache();
            } catch (const std::exception& e) {
                job->Error = u"[SaveCurrent] Errore: 1 "_s + PLM_D::ExMessage(e);
            }
        },
        [this, job, templatesOk, gridId] {
            if (job->Written) ++FGridSaveCount;
            if (job->Grid && job->Error.isEmpty() && *gridId == FSelectedGridId)
                FPriceListGridVM_Copy_NotModified = job->Grid->DeepClone();
            // A failed write of the grid is shown, not only the templates'.
            if (!job->Error.isEmpty()) ShowError(job->Error);
            if (!*templatesOk) ShowError(u"Errore."_s);
        },
        true);
}

// --- deleting ---

void TFrame_PriceList_Main::OnPacketsDeleted(int32_t ARowVMId, PLM_K AModelKind, const QString& AModelId) {
    // If the deleted row was the chosen one, the grid id is cleared before the delete is queued. A
    // save still waiting in the queue then finds nothing to write and does not store prices for a
    // package about to go.
    if (ARowVMId == FSelectedPacketOrResource_VMId) {
        ShowPlaceholder();
        FSelectedGridId.clear();
        FPriceListGridVM_Copy_NotModified.reset();
        if (FView_Grid) FView_Grid->Clear();
        SetSelectedPacket(0);
    }
    // Only packages and resources are deleted in the repository; for other kinds the work ends
    // with the selection.
    if (AModelKind != PLM_K::plmk_Packet && AModelKind != PLM_K::plmk_Resource) return;
    auto ok = std::make_shared<bool>(false);
    Enqueue(
        {},
        [ok, AModelKind, AModelId] {
            *ok = AModelKind == PLM_K::plmk_Packet ? TPriceList_Adapters::Packet_Delete(AModelId)
                                               : TPriceList_Adapters::Resource_Delete(AModelId);
        },
        [this, ok, AModelKind] {
            // The list has already dropped the row, so a success needs no reload.
            if (*ok) return;
            ReloadAfterRefusedDelete(AModelKind == PLM_K::plmk_Packet
                                         ? u"[Packet_Delete] Errore: Impossibile eliminare il pacchetto."_s
                                         : u"[Resource_Delete] Errore: Impossibile eliminare la risorsa."_s);
        },
        true);
}

void TFrame_PriceList_Main::OnSeasonDeleted(int32_t ARowVMId, const QString& ASeasonId) {
    // As with a package, the grid of the deleted season must not be written again, so its id goes
    // before the delete is queued.
    if (ARowVMId == FSelectedSeason_VMId) {
        ShowPlaceholder();
        FSelectedGridId.clear();
        FPriceListGridVM_Copy_NotModified.reset();
        if (FView_Grid) FView_Grid->Clear();
        SetSelectedSeason(0);
    }
    auto ok = std::make_shared<bool>(false);
    Enqueue({}, [ok, ASeasonId] { *ok = TPriceList_Adapters::Season_Delete(ASeasonId); },
            [this, ok] {
                if (!*ok) ReloadAfterRefusedDelete(u"[Season_Delete] Errore: Impossibile eliminare la stagione."_s);
            },
            true);
}

void TFrame_PriceList_Main::ReloadAfterRefusedDelete(const QString& a_message) {
    ShowError(a_message);
    // The lists had already dropped the row: they are read again, after the grid on show has
    // been written if it changed, so that the reload loses none of the operator's prices.
    auto job = std::make_shared<TSaveJob>();
    BeginBusy();
    Enqueue(
        [this, job] { job->Grid = GridToSave(job->Error); },
        [job] {
            if (job->Error.isEmpty() && job->Grid) {
                job->Written = true;
                (void)SaveGrid(job->Grid.get(), job->Error);
            }
        },
        [this, job] {
            if (job->Written) ++FGridSaveCount;
            EndBusy();
            // After a failed write there is no reload, because Prepare would throw away the prices
            // that are not yet stored.
            if (!job->Error.isEmpty()) {
                ShowError(job->Error);
                return;
            }
            Prepare();
        },
        true);
}

// --- sub-views ---

void TFrame_PriceList_Main::OnPacketsAdd(int32_t ARowVMId, PLM_K AModelKind, const QString& AModelId) {
    // A row id above 0 asks to edit, 0 or less to add. New packages go to the wizard and existing
    // ones to the card, while a resource uses one card for both and an empty id marks the new one.
    if (AModelKind == PLM_K::plmk_Packet) {
        if (ARowVMId > 0) {
            FView_PacketEdit_PacketId = AModelId;
            FView_PacketEdit_IsNew = false;
            Repository_SaveCurrentGrid(TActionId::aid_ShowView_Packet_Edit);
        } else {
            FView_PacketEdit_PacketId.clear();
            FView_PacketEdit_IsNew = true;
            Repository_SaveCurrentGrid(TActionId::aid_ShowView_Packet_Add);
        }
    } else if (AModelKind == PLM_K::plmk_Resource) {
        FView_ResourceAddEdit_ResourceId = ARowVMId > 0 ? AModelId : QString();
        Repository_SaveCurrentGrid(TActionId::aid_ShowView_Resource_AddEdit);
    }
}

void TFrame_PriceList_Main::OnSeasonAdd(const QString& ASeasonId) {
    // An empty id asks for a new season. The field is set first because the save request copies it
    // at once.
    FView_SeasonAddEdit_SeasonId = ASeasonId;
    Repository_SaveCurrentGrid(TActionId::aid_ShowView_Season_AddEdit);
}

// Opens a card or the wizard over the whole page. The container is sized before the view that
// fills it, and the model is set before the entrance steps, so the view has its data when it comes
// into sight. The model stays owned by the frame; null is passed for a view that gets none.
void TFrame_PriceList_Main::ShowSubView(QWidget* a_view, TObject* a_model, bool a_justCreated, bool a_laidOutFirst) {
    QPointer<QWidget> view(a_view);
    auto show = [this, view, a_model, a_laidOutFirst] {
        if (!view) return;
        rFullScreenContainer->raise();
        rFullScreenContainer->setGeometry(rect());
        view->raise();
        TKitControlHelper::ImpostaAllineamento(view, TKitAllineamento::Contents);
        view->setGeometry(rFullScreenContainer->rect());
        view->show();
        if (auto* m = dynamic_cast<IViewToModel*>(view.data()); m && a_model) m->ImpostaModello(a_model);
        // With a_laidOutFirst the container is already visible while the entrance is prepared. The
        // show() after that then changes nothing.
        if (a_laidOutFirst) rFullScreenContainer->show();
        TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(view);
        rFullScreenContainer->show();
        TQBX_ViewHelper::AnimazioneDiIngressoTerminata(view);
    };
    // A view just created is shown 100 ms later, once the event loop has had a turn; an existing
    // one at once. The QPointer covers the case that the view is destroyed in between.
    if (a_justCreated)
        TTimerOneShot::Start(100, this, show);
    else
        show();
}

// Closes the view but keeps it for the next use. The container also moves out of the page, to
// (-1280, -760) on a page of 1280 by 760, and ShowSubView brings it back with setGeometry.
void TFrame_PriceList_Main::HideSubView(QWidget* a_view) {
    TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(a_view);
    rFullScreenContainer->hide();
    rFullScreenContainer->lower();
    rFullScreenContainer->move(-width(), -height());
    TQBX_ViewHelper::AnimazioneDiUscitaTerminata(a_view);
    a_view->hide();
    TKitControlHelper::ImpostaAllineamento(a_view, TKitAllineamento::None);
    a_view->lower();
}

// The card is created on first use and then kept, so its close callback is set once. Its model was
// put in place by the save request that came before.
void TFrame_PriceList_Main::ShowView_Season() {
    bool created = false;
    if (!FView_SeasonAddEdit) {
        FView_SeasonAddEdit = new TFrame_Stagione_AddEdit(rFullScreenContainer);
        FView_SeasonAddEdit->hide();
        FView_SeasonAddEdit->FOnCloseProc = [this](bool a_saved) {
            // Out of the view's own close handler first.
            TTimerOneShot::Start(20, this, [this, a_saved] { SubViewClosed_Season(a_saved); });
        };
        created = true;
    }
    ShowSubView(FView_SeasonAddEdit, FView_SeasonAddEdit_Model.get(), created);
}

void TFrame_PriceList_Main::ShowView_Packet(bool a_add) {
    FView_PacketEdit_IsNew = a_add;
    bool created = false;
    if (!FView_PacketEdit) {
        FView_PacketEdit = new TFrame_Pacchetti_AddEdit(rFullScreenContainer, false);
        FView_PacketEdit->hide();
        FView_PacketEdit->FOnCloseProc = [this](bool a_saved) {
            TTimerOneShot::Start(20, this, [this, a_saved] { SubViewClosed_Packet(a_saved); });
        };
        created = true;
    }
    ShowSubView(FView_PacketEdit, FView_PacketEdit_Model.get(), created);
}

void TFrame_PriceList_Main::ShowView_Resource() {
    bool created = false;
    if (!FView_ResourceAddEdit) {
        FView_ResourceAddEdit = new TFrame_Risorse_AddEdit(rFullScreenContainer);
        FView_ResourceAddEdit->hide();
        FView_ResourceAddEdit->FOnCloseProc = [this](bool a_saved) {
            TTimerOneShot::Start(20, this, [this, a_saved] { SubViewClosed_Resource(a_saved); });
        };
        created = true;
    }
    ShowSubView(FView_ResourceAddEdit, FView_ResourceAddEdit_Model.get(), created);
}

// Null until the wizard has been opened, and again after it has been destroyed, since the field is
// a guarded pointer.
TFrame_WizardAggiungiPacchetto* TFrame_PriceList_Main::ViewPacketAdd() const { return FView_PacketAdd.data(); }

void TFrame_PriceList_Main::ShowView_PacketAdd() {
    bool created = false;
    if (!FView_PacketAdd) {
        FView_PacketAdd = new TFrame_WizardAggiungiPacchetto(rFullScreenContainer);
        FView_PacketAdd->hide();
        FView_PacketAdd->FOnCloseProc = [this](bool a_stored, const QString& a_packetId) {
            TTimerOneShot::Start(20, this, [this, a_stored, a_packetId] { SubViewClosed_PacketAdd(a_stored, a_packetId); });
        };
        created = true;
    }
    // No model is handed over: the wizard stores the package itself and reports its id on closing.
    ShowSubView(FView_PacketAdd, nullptr, created, true);
}

void TFrame_PriceList_Main::SubViewClosed_PacketAdd(bool a_stored, const QString& a_packetId) {
    if (FView_PacketAdd) HideSubView(FView_PacketAdd);
    if (!a_stored || a_packetId.isEmpty()) return;
    // The wizard has stored the package: only the list is read again.
    SaveCardAndReloadList(TLeftBarList::Packets, PLM_K::plmk_Packet, {}, [a_packetId] { return a_packetId; }, {});
}

void TFrame_PriceList_Main::SubViewClosed_Season(bool a_saved) {
    // The kind is not used for seasons, whose rows are found by id alone.
    SubViewClosed_Card(FView_SeasonAddEdit, a_saved, FView_SeasonAddEdit_Model, TLeftBarList::Seasons,
                       PLM_K::plmk_NotSpecified, &TPriceList_Adapters::Season_Save, &TStagione::StagioneId);
}

void TFrame_PriceList_Main::SubViewClosed_Packet(bool a_saved) {
    SubViewClosed_Card(FView_PacketEdit, a_saved, FView_PacketEdit_Model, TLeftBarList::Packets, PLM_K::plmk_Packet,
                       &TPriceList_Adapters::Packet_Save, &TPacchetto::PacchettoId);
}

void TFrame_PriceList_Main::SubViewClosed_Resource(bool a_saved) {
    SubViewClosed_Card(FView_ResourceAddEdit, a_saved, FView_ResourceAddEdit_Model, TLeftBarList::Packets,
                       PLM_K::plmk_Resource, &TPriceList_Adapters::Resource_Save, &TRisorsa::RisorsaId);
}

// Common end of the three cards. On cancel the view is only hidden, and the model stays until the
// next card replaces it. a_model must be a field of the frame: the lambdas keep a reference to it
// and use it after this method has returned, when a local variable would be gone.
template <class TModel>
void TFrame_PriceList_Main::SubViewClosed_Card(QWidget* a_view, bool a_saved, std::unique_ptr<TModel>& a_model,
                                               TLeftBarList a_list, TPriceList_GridVM_ModelKind a_kind,
                                               bool (*a_save)(TModel*), const QString& (TModel::*a_id)() const) {
    if (a_view) HideSubView(a_view);
    if (!a_saved || !a_model) return;
    // The worker gets the bare pointer, so the model may not be released or replaced until the
    // save is over. The busy state keeps the lists from opening another card meanwhile.
    TModel* model = a_model.get();
    SaveCardAndReloadList(
        a_list, a_kind, [model, a_save] { return a_save(model); },
        [&a_model, a_id] { return a_model ? (a_model.get()->*a_id)() : QString(); }, [&a_model] { a_model.reset(); });
}

void TFrame_PriceList_Main::SaveCardAndReloadList(TLeftBarList a_list, TPriceList_GridVM_ModelKind a_kind,
                                                  std::function<bool()> a_save, std::function<QString()> a_savedId,
                                                  std::function<void()> a_release) {
    // Stores the card if a_save is given, then reads only the matching list again and selects the
    // row of a_savedId. The grids and the other list stay as loaded, so the choice in the other
    // list is kept, which a full Prepare would drop.
    BeginBusy();
    const bool seasons = a_list == TLeftBarList::Seasons;
    auto ok = std::make_shared<bool>(false);
    auto reloaded = std::make_shared<TPriceListVMData>();
    Enqueue(
        {},
        [ok, reloaded, seasons, a_save] {
            // If the store fails, ok stays false and nothing is read, so the list on show remains
            // as it was.
            if (a_save && !a_save()) return;
            const bool read = seasons ? TPriceList_Adapters::Seasons_Reload(reloaded.get())
                                      : TPriceList_Adapters::Packets_Reload(reloaded.get());
            // A card that stored its model itself has only the reading to fail.
            *ok = a_save ? true : read;
        },
        [this, ok, reloaded, seasons, a_kind, a_save, a_savedId, a_release] {
            EndBusy();
            const bool readBack =
                FDatiDalRepository && (seasons ? reloaded->SeasonVM != nullptr : reloaded->PacketsVM != nullptr);
            if (!*ok || (!a_save && !readBack)) {
                ShowError(u"Errore"_s);
                return;
            }
            if (!FDatiDalRepository) return;
            // The id is read before a_release runs, because releasing deletes the model it comes
            // from.
            const QString id = a_savedId();
            int32_t row = 0;
            if (seasons) {
                // The list on show holds a pointer to the old view model, so it is cleared before
                // the assignment below frees that model.
                FView_Seasons->Clear();
                FDatiDalRepository->SeasonVM = std::move(reloaded->SeasonVM);
                if (!FDatiDalRepository->SeasonVM) return;
                // A negative result becomes 0, which counts as no row.
                row = qMax(0, FDatiDalRepository->SeasonVM->ModelId_to_RowVMId(id));
            } else {
                FView_Packets->Clear();
                FDatiDalRepository->PacketsVM = std::move(reloaded->PacketsVM);
                if (!FDatiDalRepository->PacketsVM) return;
                row = qMax(0, FDatiDalRepository->PacketsVM->ModelId_to_RowVMId(a_kind, id));
            }
            if (a_release) a_release();
            // The row ids of the old list are gone.
            if (seasons) {
                // Set to 0 so that the selection below is not taken for a repeated click. If row 4
                // was chosen and the saved season is again row 4, SetSelectedSeason would
                // otherwise return at once and the band above the grid would keep the old name.
                FSelectedSeason_VMId = 0;
                FView_Seasons->Prepare(FDatiDalRepository->SeasonVM.get(), row);
                SetSelectedSeason(row);
            } else {
                FSelectedPacketOrResource_VMId = 0;
                FView_Packets->Prepare(FDatiDalRepository->PacketsVM.get(), row);
                SetSelectedPacket(row);
            }
        },
        true);
}

// --- copy of seasons ---

void TFrame_PriceList_Main::CopySeasons_Confirm(int32_t AFromYear, int32_t AToYear) {
    // The years go in as target, source, target: a copy from 2024 to 2025 asks to create the
    // seasons of 2025 from those of 2024, provided 2025 has none.
    const QString question = Format(
        u"Si desidera creare le stagioni %d come copia delle stagioni %d ?\nL'operazione può essere eseguita solo se "
        "non esiste già alcuna stagione %d."_s,
        {AToYear, AFromYear, AToYear});
    if (!TDialogService::Get()->ChiediSiNo(question)) return;
    // In the busy state, after the grid on show has been written if it changed: nothing else
    // writes the packages and resources files meanwhile.
    BeginBusy();
    auto job = std::make_shared<TSaveJob>();
    auto copyOk = std::make_shared<bool>(false);
    auto copyError = std::make_shared<QString>();
    Enqueue(
        [this, job] { job->Grid = GridToSave(job->Error); },
        [job, copyOk, copyError, AFromYear, AToYear] {
            try {
                if (!job->Error.isEmpty()) return;
                // The open grid is written before the copier reads, so the copy starts from the
                // prices on show.
                if (job->Grid) {
                    job->Written = true;
                    if (!SaveGrid(job->Grid.get(), job->Error)) return;
                }
                auto copier = TSeasonAndPriceList_CopyStore_Adapters::CreateCopier();
                *copyOk = copier->CopySeasons_Read(AFromYear, AToYear, *copyError);
            } catch (const std::exception& e) {
                *copyOk = false;
                *copyError = PLM_D::ExMessage(e);
            }
        },
        [this, job, copyOk, copyError] {
            if (job->Written) ++FGridSaveCount;
            EndBusy();
            if (!job->Error.isEmpty()) {
                // The copy did not run: the operator's prices stay on show.
                ShowError(job->Error);
                return;
            }
            // ShowError is a plain message to the operator, so it announces the success as well.
            if (*copyOk)
                ShowError(u"Copia delle stagioni eseguita."_s);
            else
                ShowError(u"Si è verificato un errore durante la copia delle stagioni.\n\n"_s + *copyError);
            // Everything as at opening: a grid shown for a new season is the copied one.
            Prepare();
        },
        true);
}

// --- drop-down menu ---

void TFrame_PriceList_Main::sbtnToolbarTop_PopupMenuClick() {
    // One flag serves the menu button and the commands in the menu. While the 80 ms timer of one
    // is pending, clicks on any of them are ignored, so two of these actions cannot run from one
    // quick double click.
    if (FPopupMenu_ButtonClick_Executing) return;
    FPopupMenu_ButtonClick_Executing = true;
    TTimerOneShot::Start(80, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Main.Menu"_s, [&] {
            sbtnToolbarTop_PopupMenu->clearFocus();
            ShowMenu();
        });
        FPopupMenu_ButtonClick_Executing = false;
    });
}

void TFrame_PriceList_Main::ShowMenu() {
    // The overlay comes first and the menu is raised after it, so the menu is not left under the
    // cover.
    ShowOverlay(true);
    sbtnMenuADiscesa_NascondiPacchetti->setText(FSectionPackets_IsVisible ? u"Nascondi pacchetti"_s : u"Mostra pacchetti"_s);
    sbtnMenuADiscesa_NascondiIstruzioni->setText(FSectionInstructions_IsVisible ? u"Nascondi istruzioni"_s
                                                                                 : u"Mostra istruzioni"_s);
    QWidget* form = window();
    // On the window the menu is not clipped by the page's edges. setParent leaves a widget hidden,
    // so show() has to follow.
    if (crMenuADiscesa->parentWidget() != form) crMenuADiscesa->setParent(form);
    // On a page 1280 wide the menu runs from 985 to 1210, 70 pixels short of the right edge and
    // just under the bar of height 50. mapTo turns the point into the window's coordinates.
    const QPoint at = mapTo(form, QPoint(width() - 295, 50));
    crMenuADiscesa->setGeometry(at.x(), at.y(), 225, 278);
    TKitControlHelper::ImpostaOpacita(crMenuADiscesa, 1);
    crMenuADiscesa->raise();
    crMenuADiscesa->show();
    crMenuADiscesa->update();
}

// Leaves the hidden menu as a single pixel outside its parent's area. The overlay is not touched
// here, so the click handlers lower it themselves.
void TFrame_PriceList_Main::HideMenu() {
    crMenuADiscesa->hide();
    crMenuADiscesa->lower();
    crMenuADiscesa->setGeometry(-2, -2, 1, 1);
}

void TFrame_PriceList_Main::sbtnMenuADiscesa_NascondiPacchettiClick() {
    if (FPopupMenu_ButtonClick_Executing) return;
    FPopupMenu_ButtonClick_Executing = true;
    TTimerOneShot::Start(80, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Main.MenuPackets"_s, [&] {
            HideMenu();
            ShowOverlay(false);
            ToggleSectionPackets();
        });
        FPopupMenu_ButtonClick_Executing = false;
    });
}

void TFrame_PriceList_Main::ToggleSectionPackets() {
    // Hiding needs both a package and a season, as the hidden list offers no way to choose a
    // package; showing it again has no condition. When something is missing, the message names it
    // and the flag stays as it was.
    if (FSectionPackets_IsVisible) {
        const bool packet = FSelectedPacketOrResource_VMId > 0;
        const bool season = FSelectedSeason_VMId > 0;
        if (!packet && !season) {
            ShowError(u"Prima di nascondere l'elenco Pacchetti, selezionare un pacchetto e una stagione."_s);
            return;
        }
        if (!packet) {
            ShowError(u"Prima di nascondere l'elenco Pacchetti, selezionare un pacchetto."_s);
            return;
        }
        if (!season) {
            ShowError(u"Prima di nascondere l'elenco Stagioni, selezionare una stagione."_s);
            return;
        }
    }
    FSectionPackets_IsVisible = !FSectionPackets_IsVisible;
    ApplySectionPackets();
}

void TFrame_PriceList_Main::ApplySectionPackets() {
    // The column is shrunk to one pixel and its contents hidden; the selection stays, so the grid
    // on show is not affected. The instruction box of this column is visible only when both the
    // instructions and the package list are.
    if (FSectionPackets_IsVisible) {
        rBack_Packets->setFixedWidth(kLeftColumnWidth);
        lyContainer_Packets->show();
        FInstr[0]->setVisible(FSectionInstructions_IsVisible);
    } else {
        rBack_Packets->setFixedWidth(1);
        lyContainer_Packets->hide();
        FInstr[0]->hide();
    }
}

void TFrame_PriceList_Main::sbtnMenuADiscesa_NascondiIstruzioniClick() {
    if (FPopupMenu_ButtonClick_Executing) return;
    FPopupMenu_ButtonClick_Executing = true;
    TTimerOneShot::Start(80, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Main.MenuInstructions"_s, [&] {
            HideMenu();
            ShowOverlay(false);
            FSectionInstructions_IsVisible = !FSectionInstructions_IsVisible;
            // With the instructions on and the package list hidden, box 0 stays hidden while 1 and
            // 2 appear.
            for (int i = 0; i < 3; ++i) FInstr[i]->setVisible(FSectionInstructions_IsVisible && (i > 0 || FSectionPackets_IsVisible));
        });
        FPopupMenu_ButtonClick_Executing = false;
    });
}

void TFrame_PriceList_Main::sbtnMenuADiscesa_CloseMenuClick() {
    if (FPopupMenu_ButtonClick_Executing) return;
    FPopupMenu_ButtonClick_Executing = true;
    TTimerOneShot::Start(80, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Main.MenuClose"_s, [&] {
            HideMenu();
            ShowOverlay(false);
        });
        FPopupMenu_ButtonClick_Executing = false;
    });
}

void TFrame_PriceList_Main::sbtnMenuADiscesa_ComandoClick(int32_t a_comando) {
    if (FPopupMenu_ButtonClick_Executing) return;
    FPopupMenu_ButtonClick_Executing = true;
    TTimerOneShot::Start(80, this, [this, a_comando] {
        TUIExceptionGuard::Esegui(u"PriceList_Main.MenuCommand"_s, [&] {
            HideMenu();
            ShowOverlay(false);
            // The export and the quote read the saved prices: the grid on show is saved as at "Chiudi".
            FComandoDopoLaChiusura = a_comando;
            // The command is only stored at this point. If the save fails, the page stays open and
            // the error is shown.
            Repository_SaveCurrentGrid(TActionId::aid_Close);
        });
        FPopupMenu_ButtonClick_Executing = false;
    });
}

void TFrame_PriceList_Main::sbtnToolbar_PassoPrezzo_InstructionsClick() {
    TTimerOneShot::Start(80, this, [this] {
        ShowError(u"1) Seleziona un pacchetto o una risorsa nel primo elenco.\n"
                  "2) Seleziona una stagione nel secondo elenco.\n"
                  "3) Tocca una cella nella griglia a destra, e digita il prezzo giornaliero.\n"
                  "\n"
                  "Ad esempio:\n"
                  "Il prezzo per 10 giorni di permanenza in \"Alta stagione\" è pari a € 18,00 al giorno.\n"
                  "Quindi nella cella \"10gg\" scrivi 18, oppure scrivi 180 (ovvero il prezzo totale) e premi il pulsante "
                  "\"/10\" posto accanto al prezzo.\n"
                  "\n"
                  "Leggi il manuale di istruzione illustrato per una spiegazione dettagliata di tutte le funzioni.\n"_s);
    });
}

// --- closing ---

void TFrame_PriceList_Main::sbtnToolbarTop_CloseClick() {
    // A command left by a menu choice whose save failed must not follow this plain close.
    FComandoDopoLaChiusura = 0;
    Repository_SaveCurrentGrid(TActionId::aid_Close);
}

void TFrame_PriceList_Main::DoOnClose_Timer() {
    // Ends the page once per opening: the flag is cleared by AnimazioneDiAperturaTerminata, so a
    // second request before then does nothing.
    if (FOnCloseTimerExecuting) return;
    FOnCloseTimerExecuting = true;
    FOpaqueScreenController.reset();
    HideMenu();
    // The menu returns to the frame so that it does not stay behind on the window. setParent moves
    // it to the corner (0, 0) of its new parent, so HideMenu is called again to put it outside.
    if (crMenuADiscesa->parentWidget() != this) {
        crMenuADiscesa->setParent(this);
        HideMenu();
    }
    TTimerOneShot::Start(60, this, [this] {
        // The callback is copied before the call, because it may destroy the frame or replace
        // FOnCloseProc while it runs. If PrimaDiChiamareFree has emptied it in the meantime,
        // nothing is called.
        auto proc = FOnCloseProc;
        if (proc) proc(0, false);
    });
}

void TFrame_PriceList_Main::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // The container is in no layout, so an open card follows the page's size here. While the
    // container is hidden nothing is done, since ShowSubView sets the sizes when it opens a view.
    if (rFullScreenContainer->isVisible()) {
        rFullScreenContainer->setGeometry(rect());
        for (QWidget* v : {static_cast<QWidget*>(FView_PacketEdit), static_cast<QWidget*>(FView_ResourceAddEdit),
                           static_cast<QWidget*>(FView_SeasonAddEdit)})
            if (v && v->isVisible()) v->setGeometry(rFullScreenContainer->rect());
    }
}
