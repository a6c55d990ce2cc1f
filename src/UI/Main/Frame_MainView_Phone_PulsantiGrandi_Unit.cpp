/*
 * Lays out the phone home page: a connection status bar, one large picture button and four tabs of
 * command tiles. RiempiLista turns a page's command numbers into tiles, for the first page at
 * construction and later when a tab is chosen or the shown list changes width. A tile's click
 * comes back as a view model id, is translated to the command number held as text, and after short
 * timers is sent as a main menu message. One permission predicate decides both how a tile looks
 * and whether its click goes through. Tiles are reused between fills, so binding an item must
 * reset what the previous one left.
 */
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "UI/ServerLink/Frame_Client_ConnectionStatus_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The counters run across all instances and are never reset, which keeps the object names of lists
// and tiles distinct.
int g_contatoreListe = 0;
int g_contatoreTile = 0;
// The reuse request and the creation of a tile must use the same size, so both read these
// constants.
constexpr int kTileW = 134;
constexpr int kTileH = 104;
}  // namespace

// --- tile ---

TFrame_WrapList_Progetto_Item::TFrame_WrapList_Progetto_Item(QWidget* a_owner)
    : QWidget(a_owner), FTimerCtx(std::make_unique<QObject>()) {
    setObjectName(u"Frame_WrapList_Progetto_Item"_s + QString::number(++g_contatoreTile));
    // The tile takes no mouse events itself; they pass to the widget beneath, and the press state
    // comes in through MessageFromScrollBox.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    resize(kTileW, kTileH);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    rTitleBack = new TKitRettangoloArrotondato(this);
    rTitleBack->setFixedHeight(6);
    rTitleBack->SetRadius(3);
    rTitleBack->SetFillColor(FTitleBackFillColor);
    lay->addWidget(rTitleBack);
    rBack = new TKitRettangoloArrotondato(this);
    rBack->SetRadius(4);
    rBack->SetAngoli(TKitRettangoloArrotondato::TAngoli::SoloInferiori);
    rBack->SetFillColor(0xFFFFFFFF);
    lay->addWidget(rBack, 1);
    auto* inner = new QVBoxLayout(rBack);
    inner->setContentsMargins(8, 4, 8, 2);
    imgItem = new TKitImmagine(rBack);
    inner->addWidget(imgItem, 1);
    txtRow1 = new QLabel(rBack);
    txtRow1->setAlignment(Qt::AlignCenter);
    txtRow1->setWordWrap(true);
    txtRow1->setMinimumHeight(36);
    inner->addWidget(txtRow1);
    imgItem->hide();
    AggiornaAspetto();
}

TFrame_WrapList_Progetto_Item::~TFrame_WrapList_Progetto_Item() { PrimaDiChiamareFree(); }

// Replacing the object destroys the context a pending colour timer was started with, so its
// callback does not reach a released tile.
void TFrame_WrapList_Progetto_Item::PrimaDiChiamareFree() { FTimerCtx = std::make_unique<QObject>(); }

void TFrame_WrapList_Progetto_Item::SetViewModelObj(TObject* a_vm) {
    auto* vm = dynamic_cast<TCalvexa_Risorsa_WrapList_Item_ViewModel*>(a_vm);
    // The cast gives null both for a null argument and for a wrong type. Null is accepted and
    // empties the tile; a wrong type throws.
    if (a_vm && !vm) throw Exception(ErrorMessageText());
    SetViewModel(vm);
}

void TFrame_WrapList_Progetto_Item::SetViewModel(TCalvexa_Risorsa_WrapList_Item_ViewModel* a_vm) {
    // A reused tile may still be pressed, waiting for its colour timer or showing a picture. All
    // three are dropped before the new item is bound.
    FLastMsgFromSB = TListItemMessageEnum::lim_None;
    FTimerCtx = std::make_unique<QObject>();
    imgItem->Clear();
    if (a_vm) {
        FViewModelId = a_vm->ViewModelId();
        txtRow1->setText(a_vm->DisplayText());
        // A colour of 0 means none was given and selects the light blue default; 0xFFFFFFFF, as
        // RiempiLista passes, is kept and gives a white strip.
        FTitleBackFillColor = a_vm->ColoreBarraSuperiore() == 0 ? 0xFF5BE6FC : a_vm->ColoreBarraSuperiore();
        bool mostra = false;
        // A path takes precedence over the image id: the id is used only when the path is empty,
        // and a path to a missing file shows no picture rather than falling back. An exception
        // while loading costs the tile its picture, not its caption.
        try {
            QImage img;
            if (a_vm->ImagePathAndName().isEmpty() && a_vm->ImmagineIID() != 0) {
                mostra = TKitImageLibrary::LoadImage(a_vm->ImmagineIID(), img);
            } else if (!a_vm->ImagePathAndName().isEmpty() && QFileInfo::exists(a_vm->ImagePathAndName())) {
                mostra = img.load(a_vm->ImagePathAndName());
            }
            if (mostra) imgItem->SetPixmap(QPixmap::fromImage(img));
        } catch (...) {
            mostra = false;
        }
        imgItem->setVisible(mostra);
    } else {
        FViewModelId = 0;
        txtRow1->clear();
        imgItem->hide();
    }
    AggiornaAspetto();
}

void TFrame_WrapList_Progetto_Item::SetAbilitato(bool a_value) {
    FAbilitato = a_value;
    // Tab stops only at a tile that can be pressed.
    setFocusPolicy(a_value ? Qt::StrongFocus : Qt::NoFocus);
    AggiornaAspetto();
}

QString TFrame_WrapList_Progetto_Item::Caption() const { return txtRow1->text(); }
// Reads the colour now painted, so a disabled tile at rest answers 0xFFDCDCDC and not its own
// strip colour.
uint32_t TFrame_WrapList_Progetto_Item::StripColor() const {
    return TKitRettangoloArrotondato::ColoreDi(rTitleBack->Fill());
}
// isHidden reports only the picture's own hidden flag. isVisible would also be false while the
// tile's tab is not on show.
bool TFrame_WrapList_Progetto_Item::ImmagineVisibile() const { return !imgItem->isHidden(); }

void TFrame_WrapList_Progetto_Item::AggiornaAspetto() {
    // A pending reset is cancelled first, so it cannot undo a newer press. With a click at 0 ms
    // and a new press at 60 ms, the timer due at 100 ms is dropped and the pressed colours stay.
    FTimerCtx = std::make_unique<QObject>();
    const uint32_t testo = FAbilitato ? 0xFF005BB3 : 0xFFA0A0A0;
    txtRow1->setStyleSheet(u"color: %1;"_s.arg(TKitStyle::ColoreCss(testo)));
    switch (FLastMsgFromSB) {
        case TListItemMessageEnum::lim_MouseDown:
            if (FAbilitato) {
                rTitleBack->SetFillColor(0xFF1E90FF);
                rBack->SetFillColor(0xFFADD8E6);
                break;
            }
            // A disabled tile does not react to a press: it falls through to the resting colours,
            // in their grey variant.
            [[fallthrough]];
        case TListItemMessageEnum::lim_None:
        case TListItemMessageEnum::lim_CancelMouseDown:
            rTitleBack->SetFillColor(FAbilitato ? FTitleBackFillColor : 0xFFDCDCDC);
            rBack->SetFillColor(FAbilitato ? 0xFFFFFFFF : 0xFFF4F4F4);
            break;
        // No colour is set here, so those of the mouse press remain until the timer runs. The last
        // message stays lim_Click, and a call to SetAbilitato in this state restarts the wait.
        case TListItemMessageEnum::lim_Click:
            // The pressed colours stay 100 ms after the click.
            TTimerOneShot::Start(100, FTimerCtx.get(), [this]() { TimerMouseDownTimer(); });
            break;
    }
}

void TFrame_WrapList_Progetto_Item::MessageFromScrollBox(TListItemMessageEnum a_msg) {
    FLastMsgFromSB = a_msg;
    AggiornaAspetto();
}

void TFrame_WrapList_Progetto_Item::TimerMouseDownTimer() {
    rTitleBack->SetFillColor(FAbilitato ? FTitleBackFillColor : 0xFFDCDCDC);
    rBack->SetFillColor(FAbilitato ? 0xFFFFFFFF : 0xFFF4F4F4);
}

// --- wrap list ---

TFrame_WrapList_Progetto::TFrame_WrapList_Progetto(QWidget* a_owner)
    : QWidget(a_owner), FWrapList_Risorse_VMList(std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel_List>()) {
    setObjectName(u"Frame_WrapList_Progetto"_s + QString::number(++g_contatoreListe));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    rTitle = new TKitRettangolo(this, 0xFF222222);
    rTitle->setFixedHeight(33);
    txtTitolo = new QLabel(rTitle);
    txtTitolo->setStyleSheet(u"color: white; font-size: 15px;"_s);
    auto* tl = new QVBoxLayout(rTitle);
    tl->addWidget(txtTitolo);
    lay->addWidget(rTitle);
    FView_WrapList = new TFrame_Restaurant_VList(this);
    lay->addWidget(FView_WrapList, 1);
    // The view reports a click by view model id; ItemClick finds the model id that the owner
    // understands.
    FView_WrapList->OnItemClick = [this](int32_t a_vmId) { ItemClick(a_vmId); };
    rTitle->hide();
}

TFrame_WrapList_Progetto::~TFrame_WrapList_Progetto() { PrimaDiChiamareFree(); }

// The view is deleted before the view models, because it was given raw pointers to them. The null
// pointer left behind is what the other methods test, and it makes a second call harmless.
void TFrame_WrapList_Progetto::PrimaDiChiamareFree() {
    FOnItemClickProc = nullptr;
    if (FView_WrapList) {
        FView_WrapList->OnItemClick = nullptr;
        FView_WrapList->PrimaDiChiamareFree();
        delete FView_WrapList;
        FView_WrapList = nullptr;
    }
    FWrapList_Risorse_VMList->Clear();
}

void TFrame_WrapList_Progetto::Clear() {
    FWrapList_Risorse_VMList->Clear();
    // Tiles are hidden, not deleted, so a later fill can use them again.
    if (FView_WrapList) FView_WrapList->HideAllItems();
}

// Opens a fill: items are added after this call and EndAdd closes it. The previous view models are
// destroyed here, so pointers to them must not be kept across a refill.
void TFrame_WrapList_Progetto::BeginAdd() {
    if (!FView_WrapList) return;
    FView_WrapList->BeginAdd();
    FWrapList_Risorse_VMList->Clear();
}

void TFrame_WrapList_Progetto::AddGroup() {
    if (FView_WrapList) FView_WrapList->NuovoGruppo();
}

void TFrame_WrapList_Progetto::Add(const QString& a_modelId, const QString& a_caption, int32_t a_imageId,
                                   uint32_t a_colour) {
    auto vm = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
    vm->SetModelId(a_modelId);
    vm->SetDisplayText(a_caption);
    vm->SetColoreBarraSuperiore(a_colour);
    // An empty path lets the image id choose the picture. With an id of 0 as well, the tile shows
    // only its caption.
    vm->SetImagePathAndName(QString());
    vm->SetImmagineIID(a_imageId);
    AddItemViewModel_TakeOwnership(std::move(vm));
}

void TFrame_WrapList_Progetto::AddItemViewModel_TakeOwnership(std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel> a_vm) {
    if (!a_vm || !FView_WrapList) return;
    // Ownership passes to the list, and the returned pointer serves from here on because a_vm has
    // been moved from.
    TCalvexa_Risorsa_WrapList_Item_ViewModel* vm = FWrapList_Risorse_VMList->Add(std::move(a_vm));
    // Without a predicate all items are enabled.
    const bool abilitato = !FAbilitatoProc || FAbilitatoProc(vm->ModelId());
    // A new tile is built only when the view has none of this size to reuse, which keeps repeated
    // fills from piling up widgets.
    if (!FView_WrapList->SetAvailableItem(kTileW, kTileH, vm)) {
        auto* tile = new TFrame_WrapList_Progetto_Item(FView_WrapList);
        tile->resize(kTileW, kTileH);
        tile->SetViewModel(vm);
        FView_WrapList->Add2(tile, vm->ViewModelId());
    }
    // Looking the tile up again covers both the reused and the new one. The state must be set in
    // both cases, since a reused tile still has that of its former item.
    if (auto* tile = qobject_cast<TFrame_WrapList_Progetto_Item*>(FView_WrapList->ItemView(vm->ViewModelId())))
        tile->SetAbilitato(abilitato);
}

void TFrame_WrapList_Progetto::EndAdd() {
    if (FView_WrapList) FView_WrapList->EndAdd();
}

void TFrame_WrapList_Progetto::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Resizes arriving within 40 ms are merged into one refill at the last width: 300, 340 and 380
    // in quick succession give a single call at 380. A change of height alone starts the timer but
    // makes no call.
    if (FRiempiInAttesa || !FOnLarghezzaCambiata) return;
    FRiempiInAttesa = true;
    TTimerOneShot::Start(40, this, [this]() {
        // Lowered before the callback, so that a resize caused by the refill itself can be
        // scheduled too.
        FRiempiInAttesa = false;
        if (FOnLarghezzaCambiata && FView_WrapList && width() != FLarghezzaRiempita) {
            FLarghezzaRiempita = width();
            FOnLarghezzaCambiata();
        }
    });
}

void TFrame_WrapList_Progetto::SetTitleVisible(bool a_value) { rTitle->setVisible(a_value); }
void TFrame_WrapList_Progetto::SetTitleText(const QString& a_text) { txtTitolo->setText(a_text); }

// Returns tiles in the order of the view models and leaves out items for which the view has no
// tile. Whether a tile is on screen is not tested.
QList<TFrame_WrapList_Progetto_Item*> TFrame_WrapList_Progetto::TileVisibili() const {
    QList<TFrame_WrapList_Progetto_Item*> out;
    if (!FView_WrapList) return out;
    for (const auto* vm : FWrapList_Risorse_VMList->ToArray())
        if (auto* t = qobject_cast<TFrame_WrapList_Progetto_Item*>(FView_WrapList->ItemView(vm->ViewModelId())))
            out.append(t);
    return out;
}

void TFrame_WrapList_Progetto::ItemClick(int32_t a_viewModelId) {
    const auto* vm = FWrapList_Risorse_VMList->Find_byViewModelId(a_viewModelId);
    if (!vm) return;
    // The permission is asked again at the click, because it may have changed since the tile was
    // filled.
    if (FAbilitatoProc && !FAbilitatoProc(vm->ModelId())) return;
    DoOnItemClickProc_Timer(vm->ModelId());
}

void TFrame_WrapList_Progetto::DoOnItemClickProc_Timer(const QString& a_id) {
    // Further clicks are dropped from the first one until its handler has returned, so a double
    // click sends one command.
    if (FDoOnItemClickProc_TimerExecuting) return;
    FDoOnItemClickProc_TimerExecuting = true;
    // The id is captured by value: a refill during the 40 ms would destroy the view model it came
    // from.
    TTimerOneShot::Start(40, this, [this, a_id]() {
        TUIExceptionGuard::Esegui(u"WrapList_Progetto.Click"_s, [&]() {
            if (FOnItemClickProc) FOnItemClickProc(a_id);
        });
        FDoOnItemClickProc_TimerExecuting = false;
    });
}

// --- main view ---

TFrame_MainView_Phone_PulsantiGrandi::TFrame_MainView_Phone_PulsantiGrandi(QWidget* a_owner,
                                                                           std::function<bool(int32_t)> a_abilitato)
    : QWidget(a_owner), FAbilitato(std::move(a_abilitato)) {
    setObjectName(u"Frame_MainView_Phone_PulsantiGrandi"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    auto* layout1 = new QWidget(this);
    layout1->setFixedHeight(50);
    auto* l1 = new QHBoxLayout(layout1);
    l1->setContentsMargins(8, 4, 8, 5);
    FView_RESTServerConnectionStatus = new TFrame_Client_ConnectionStatus(layout1);
    // The design's 289 pixels do not hold the longest state text in this font: it grows to 520.
    FView_RESTServerConnectionStatus->setFixedHeight(41);
    FView_RESTServerConnectionStatus->setMinimumWidth(289);
    FView_RESTServerConnectionStatus->setMaximumWidth(520);
    FView_RESTServerConnectionStatus->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only an administrator acts on the connection from here.
    FView_RESTServerConnectionStatus->FOnAction = [](TViewConnectionStatusActionEnum a_action) {
        if (TPassword_Controller::Instance()->IsConnessoAmministratore_MostraMessaggio())
            GetClientConnectionController().ClickEventInViewConnectionStatus(a_action);
    };
    FView_RESTServerConnectionStatus->FOnEmitLog = [this](const QString& a_t) { InternalLogListView(a_t); };
    l1->addStretch(0);
    l1->addWidget(FView_RESTServerConnectionStatus, 1);
    l1->addStretch(0);
    lay->addWidget(layout1);

    auto* layout2 = new QWidget(this);
    layout2->setFixedHeight(159);
    auto* l2 = new QHBoxLayout(layout2);
    rectanglePG_Spiaggia = new TKitRettangoloArrotondato(layout2);
    rectanglePG_Spiaggia->setFixedSize(285, 132);
    rectanglePG_Spiaggia->setCursor(Qt::PointingHandCursor);
    rectanglePG_Spiaggia->SetStrokeColor(0xFF0072E2);
    rectanglePG_Spiaggia->SetStrokeThickness(2);
    rectanglePG_Spiaggia->SetRadius(2);
    rectanglePG_Spiaggia->SetFillColor(0xFFFFFFFF);
    auto* lb = new QVBoxLayout(rectanglePG_Spiaggia);
    lb->setContentsMargins(2, 2, 2, 2);
    imgSpiaggia = new TKitImmagine(rectanglePG_Spiaggia);
    // Picture and caption let the mouse through, so hovering and clicking reach the rectangle the
    // button controller was given.
    imgSpiaggia->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    lb->addWidget(imgSpiaggia, 1);
    lbl1 = new QLabel(rectanglePG_Spiaggia);
    lbl1->setFixedHeight(33);
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    lb->addWidget(lbl1);
    l2->addWidget(rectanglePG_Spiaggia, 0, Qt::AlignCenter);
    lay->addWidget(layout2);

    FControllerPulsante_Spiaggia =
        std::make_unique<TMainView_PulsanteGrandeController>(rectanglePG_Spiaggia, 2, u"MainView"_s);
    FControllerPulsante_Spiaggia->SetPuoiVibrare(false);
    FControllerPulsante_Spiaggia->SetPerimeterColor_MouseHover(0xFF1E90FF);
    FControllerPulsante_Spiaggia->SetBackgroundColor_MouseHover(0xFFC0C0C0);
    FControllerPulsante_Spiaggia->DebugProc = [this](const QString& a_t) { InternalLogListView(a_t); };
    // The permission for command 2 is read once, at construction. Tiles differ: theirs is asked at
    // each fill and each click.
    const bool spiaggiaAbilitata = !FAbilitato || FAbilitato(2);
    FControllerPulsante_Spiaggia->SetEnabled(spiaggiaAbilitata);
    if (!spiaggiaAbilitata) {
        rectanglePG_Spiaggia->SetStrokeColor(0xFFC0C0C0);
        rectanglePG_Spiaggia->setCursor(Qt::ArrowCursor);
    }
    lbl1->setStyleSheet(u"color: %1; font-size: 18px;"_s.arg(TKitStyle::ColoreCss(spiaggiaAbilitata ? 0xFF00BFFF : 0xFFA0A0A0)));

    auto* lySezioneTabs = new QWidget(this);
    auto* tabsLay = new QHBoxLayout(lySezioneTabs);
    tabsLay->setContentsMargins(0, 12, 0, 0);
    tc = new QTabWidget(lySezioneTabs);
    tc->setMaximumWidth(600);
    tc->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Titles, colours and list pointers are parallel arrays indexed by tab, and their order must
    // match Lista and ComandiDellaPagina. Index 1, for example, is the second title,
    // FView_WrapList_Progetto and the commands that start with 23.
    const QStringList titoli = {u"Principale"_s, TTraduci::Id(2683), u"Impostazioni"_s, u"Altro"_s};
    const uint32_t fill[] = {0xFFE5FEF5, 0xFFF1FFFA, 0xFFF1F6FE, 0xFFF1F6FE};
    TFrame_WrapList_Progetto** liste[] = {&FView_WrapList_Main, &FView_WrapList_Progetto, &FView_WrapList_Impostazioni,
                                          &FView_WrapList_Varie};
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(tc);
        auto* pl = new QVBoxLayout(page);
        pl->setContentsMargins(12, 12, 12, 12);
        auto* r = new TKitRettangoloArrotondato(page);
        r->SetRadius(4);
        r->SetStrokeColor(0xFF024A70);
        r->SetFillColor(fill[i]);
        auto* rl = new QVBoxLayout(r);
        rl->setContentsMargins(6, 6, 6, 6);
        auto* lista = new TFrame_WrapList_Progetto(r);
        // A list laid out before its final width is filled again at the new width.
        lista->FOnLarghezzaCambiata = [this, i]() {
            // Only the page on show is refilled; the others are filled when their tab is chosen.
            if (tc->currentIndex() == i) RiempiLista(i);
        };
        lista->FOnItemClickProc = [this](const QString& a_id) { InviaMessaggio_Timer(a_id); };
        lista->FAbilitatoProc = [this](const QString& a_id) {
            bool ok = false;
            const int32_t id = a_id.toInt(&ok);
            // An id that is not a number counts as disabled, even when no permission predicate was
            // given.
            return ok && (!FAbilitato || FAbilitato(id));
        };
        rl->addWidget(lista);
        pl->addWidget(r);
        *liste[i] = lista;
        tc->addTab(page, titoli[i]);
    }
    tabsLay->addStretch(0);
    tabsLay->addWidget(tc, 1);
    tabsLay->addStretch(0);
    lay->addWidget(lySezioneTabs, 1);
    tc->setCurrentIndex(0);
    // The first page is filled directly, because the tab signal is connected only afterwards and
    // the index changes made so far have reached no handler.
    RiempiLista(0);
    connect(tc, &QTabWidget::currentChanged, this, [this](int a_i) { tcChange(a_i); });

    txtVersione = new QLabel(this);
    txtVersione->clear();
    txtVersione->hide();
    lay->addWidget(txtVersione);
}

TFrame_MainView_Phone_PulsantiGrandi::~TFrame_MainView_Phone_PulsantiGrandi() { PrimaDiChiamareFree(); }

// The flag lets the owner call this before the destructor does. The lists remain as child widgets
// without their inner view, so a late RiempiLista finds nothing to fill and does no harm.
void TFrame_MainView_Phone_PulsantiGrandi::PrimaDiChiamareFree() {
    if (FPrimaDiChiamareFreeEseguito) return;
    FPrimaDiChiamareFreeEseguito = true;
    DeallocaImmagini();
    if (FControllerPulsante_Spiaggia) {
        FControllerPulsante_Spiaggia->PrimaDiChiamareFree();
        FControllerPulsante_Spiaggia.reset();
    }
    for (auto* l : {FView_WrapList_Progetto, FView_WrapList_Impostazioni, FView_WrapList_Varie, FView_WrapList_Main})
        if (l) l->PrimaDiChiamareFree();
    if (FView_RESTServerConnectionStatus) FView_RESTServerConnectionStatus->PrimaDiChiamareFree();
}

// The constructor leaves the caption of the large button empty; it gets its text here. Tab titles
// are not touched.
void TFrame_MainView_Phone_PulsantiGrandi::Traduci() { lbl1->setText(TTraduci::Id(261)); }

namespace {
// Sea, sand and two umbrellas.
QPixmap DisegnoSpiaggia() {
    QPixmap pm(270, 90);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient mare(0, 0, 0, 50);
    mare.setColorAt(0, QColor(0x87, 0xCE, 0xEB));
    mare.setColorAt(1, QColor(0x1E, 0x90, 0xFF));
    p.setBrush(mare);
    p.drawRoundedRect(QRectF(0, 0, 270, 54), 6, 6);
    p.setBrush(QColor(0xF4, 0xE1, 0xA6));
    // The sand starts at 48 while the sea reaches 54: the 6 pixel overlap covers the sea's rounded
    // lower corners, which have a radius of 6.
    p.drawRect(QRectF(0, 48, 270, 42));
    for (const auto& [x, c] : {std::pair{80.0, QColor(0xF6, 0x3D, 0x0C)}, std::pair{180.0, QColor(0x00, 0xBF, 0x00)}}) {
        p.setPen(QPen(QColor(0x60, 0x50, 0x40), 3));
        p.drawLine(QPointF(x, 40), QPointF(x, 84));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse. For x = 80 the canopy spans 46 to 114 and its flat edge lies at y = 42, just
        // over the pole's top at 40.
        p.drawChord(QRectF(x - 34, 24, 68, 36), 0, 180 * 16);
    }
    return pm;
}
}  // namespace

void TFrame_MainView_Phone_PulsantiGrandi::CaricaImmagini() {
    if (FImmaginiCaricate) return;
    QImage img;
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum(1));
    // The load comes last in the condition, so a file that exists but cannot be decoded also leads
    // to the drawn picture.
    if (!file.isEmpty() && QFileInfo::exists(file) && img.load(file))
        imgSpiaggia->SetPixmap(QPixmap::fromImage(img));
    else
        imgSpiaggia->SetPixmap(DisegnoSpiaggia());  // a bundle without the picture still shows a beach
    // Set for the drawn picture too, so the file is not looked for again until DeallocaImmagini
    // clears the flag.
    FImmaginiCaricate = true;
}

void TFrame_MainView_Phone_PulsantiGrandi::DeallocaImmagini() {
    FImmaginiCaricate = false;
    if (imgSpiaggia) imgSpiaggia->Clear();
}

void TFrame_MainView_Phone_PulsantiGrandi::Ridisegna() {
    for (auto* l : {FView_WrapList_Main, FView_WrapList_Impostazioni, FView_WrapList_Progetto, FView_WrapList_Varie})
        if (l) l->update();
    tc->update();
}

void TFrame_MainView_Phone_PulsantiGrandi::InternalLogListView(const QString&) {}

void TFrame_MainView_Phone_PulsantiGrandi::MostraStatoConnessione(const TDbConnectionStatus& a_stato) {
    switch (a_stato.FDBMode) {
        case TDb_Enum::db_Embedded_FireDAC:
            FView_RESTServerConnectionStatus->UpdateUI_Embedded();
            break;
        case TDb_Enum::db_REST_mORMot:
            FView_RESTServerConnectionStatus->UpdateUI(a_stato.FServerStatus, a_stato.FServerAddressAndPort,
                                                       a_stato.FServerNameAndVersion);
            break;
        // Modes other than embedded and REST show the prompt to choose where the database is.
        default:
            FView_RESTServerConnectionStatus->UpdateUI_SelectDbLocation();
            break;
    }
}

QString TFrame_MainView_Phone_PulsantiGrandi::TestoStatoConnessione() const { return FView_RESTServerConnectionStatus->StateText(); }

TFrame_WrapList_Progetto* TFrame_MainView_Phone_PulsantiGrandi::Lista(int a_pagina) const {
    switch (a_pagina) {
        case 0: return FView_WrapList_Main;
        case 1: return FView_WrapList_Progetto;
        case 2: return FView_WrapList_Impostazioni;
        case 3: return FView_WrapList_Varie;
        // An index outside 0 to 3 gives null, which RiempiLista takes as nothing to do. QTabWidget
        // reports -1 when it has no current page.
        default: return nullptr;
    }
}

// The numbers are the command ids sent on a click, listed in the order the tiles are added. An id
// also needs a menu entry or a fixed caption in RiempiLista to appear.
QList<int32_t> TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(int a_pagina) {
    switch (a_pagina) {
        case 0: return {7, 11, 12, 63, 13, 15};
        case 1: return {23, 32, 24, 22, 76, 75};
        case 2: return {21, 212, 25};
        case 3: return {14, 53, 54, 54444, 62, 52, 61, 65};
        default: return {};
    }
}

void TFrame_MainView_Phone_PulsantiGrandi::RiempiLista(int a_pagina) {
    TFrame_WrapList_Progetto* lista = Lista(a_pagina);
    if (!lista) return;
    lista->BeginAdd();
    for (int32_t id : ComandiDellaPagina(a_pagina)) {
        // 54444 and 65 carry their own captions and bypass the side menu lookup.
        if (id == 54444) {
            lista->Add(u"54444"_s, u"Config Stampante ESC/POS"_s, 0, 0xFFFFFFFF);
            continue;
        }
        if (id == 65) {
            lista->Add(u"65"_s, u"Importa dati precedenti"_s, 0, 0xFFFFFFFF);
            continue;
        }
        const auto voce = TMenuLaterale_Comandi::TrovaVoce(id);
        // A command without a side menu entry is left out silently, so a page may show fewer tiles
        // than it has ids.
        if (!voce) continue;
        lista->Add(QString::number(id), voce->Testo, 0, 0xFFFFFFFF);
    }
    lista->EndAdd();
}

void TFrame_MainView_Phone_PulsantiGrandi::InviaMessaggio_Timer(const QString& a_id) {
    bool ok = false;
    const int32_t id = a_id.toInt(&ok);
    if (!ok) return;
    // Only the number is captured, so sending does not read the frame's members. The list has
    // already waited 40 ms, so the message leaves about 80 ms after the click.
    TTimerOneShot::Start(40, this, [id]() { TMessageFromMainMenu::Invia(id); });
}

void TFrame_MainView_Phone_PulsantiGrandi::tcChange(int a_index) {
    // Choosing a tab fills it anew, which also brings the enabled state of its tiles up to date.
    // The index is kept by value: going from tab 1 to tab 3 within 40 ms fills both.
    TTimerOneShot::Start(40, this, [this, a_index]() { RiempiLista(a_index); });
}
