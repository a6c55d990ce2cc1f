/*
 * Lets the operator choose between keeping the data on this device and using a LAN server, and
 * saves the choice. The frame loads the stored configuration into its own model when the entry
 * animation is prepared, swaps the page under the two option buttons, and validates and saves
 * before a confirmed close. FUIDisableCount is the shared lock: animations, page changes,
 * connection tests and dialogs raise it, and closing is refused until it is back to zero. A modal
 * controller creates the frame, shows it, and passes the result on once the exit animation has
 * ended. The last function plugs that controller into the client connection controller.
 */
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Unit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UI/Kit/KitBarraGrigia_Unit.h"
#include "UI/ServerLink/Frame_DbLocationParameters_ServerLAN_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Client_SelectDbLocation_Fragment_Embedded::TFrame_Client_SelectDbLocation_Fragment_Embedded(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"TFrame_Client_SelectDbLocation_Fragment_Embedded"_s);
    // Needed for a QWidget subclass to paint the gradient; the selector in the style sheet depends
    // on the object name set just above.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        u"#TFrame_Client_SelectDbLocation_Fragment_Embedded{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #0090B6,"
        u"stop:1 #1D00AA); border-top-left-radius:12px; border-top-right-radius:12px;}"_s);
    auto* l = new QVBoxLayout(this);
    QString title = u"Conserva i dati su questo %DEVICE_TYPE%"_s;
    // The device name is filled in at run time, and the label is kept in a member because
    // TitleText reads the finished title back from it.
    title.replace(u"%DEVICE_TYPE%"_s, FDeviceType_AsText, Qt::CaseInsensitive);
    lblTitle = serverlink_ui::NewLabel(title, 16, 0xFFFFD700, this, true);
    lblTitle->setAlignment(Qt::AlignCenter);
    l->addWidget(lblTitle);
    l->addWidget(serverlink_ui::NewLabel(
        u"I \"dati\" sono le prenotazioni, le schede clienti, ecc...\nQuando Calvexa viene utilizzato in modalità locale (senza "
        u"utilizzare il Server di rete), i dati vengono conservati esclusivamente su questo dispositivo.\nI dati non sono "
        u"accessibili da altri dispositivi."_s,
        14, 0xFFDAA520, this));
    auto* img = new QLabel(this);
    img->setPixmap(serverlink_ui::Icona(u"device"_s, 0xFFFFFFFF, 72));
    img->setAlignment(Qt::AlignCenter);
    l->addWidget(img);
    l->addStretch();
}

QString TFrame_Client_SelectDbLocation_Fragment_Embedded::TitleText() const { return lblTitle->text(); }

TFrame_Client_SelectDbLocation::TFrame_Client_SelectDbLocation(QWidget* a_owner)
    : QWidget(a_owner), FModel(std::make_unique<TDbLocationCfg>()), FValidazioneEditazione(std::make_unique<TValidazioneEditazione>()) {
    setObjectName(u"TFrame_Client_SelectDbLocation"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TFrame_Client_SelectDbLocation{background:white;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    const TKitBarraGrigia barra = KitBarraGrigia_Crea(this);
    QWidget* tb = barra.Barra;
    QHBoxLayout* ltb = barra.Riga;
    sbtnToolbarBack = serverlink_ui::NewButton(TTraduci::Id(1147), 0xFF3B4B58, tb);
    sbtnToolbarSave = serverlink_ui::NewButton(TTraduci::Id(1146), 0xFF01971B, tb, true);
    auto* lblTitle = serverlink_ui::NewLabel(TTraduci::Id(1145), 15, 0xFF333333, tb, true);
    lblTitle->setAlignment(Qt::AlignCenter);
    ltb->addWidget(sbtnToolbarBack);
    ltb->addWidget(lblTitle, 1);
    ltb->addWidget(sbtnToolbarSave);
    lay->addWidget(tb);
    auto* txtIstruzioni = serverlink_ui::NewLabel(
        u"Per utilizzare l'opzione Server è necessario scaricare il programma \"Calvexa Server\" e installarlo su un PC."_s, 12,
        0xFF445544, this);
    txtIstruzioni->setAlignment(Qt::AlignCenter);
    txtIstruzioni->setContentsMargins(8, 4, 8, 0);
    lay->addWidget(txtIstruzioni);

    lyPulsantiOpzioniCentro = new QWidget(this);
    // The width is exactly two buttons of 250 with no spacing or margins, so they look like one
    // segmented switch; another button or a wider one needs a new total here.
    lyPulsantiOpzioniCentro->setFixedSize(500, 50);
    auto* lo = new QHBoxLayout(lyPulsantiOpzioniCentro);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->setSpacing(0);
    const QString seg = u"QPushButton{color:#333333; background:white; border:1px solid #1E90FF; padding:2px;}"
                        u"QPushButton:checked{color:white; background:#1E90FF;}"_s;
    sbtnAddressEmbedded = new QPushButton(u"Conserva le prenotazioni\nin questo dispositivo"_s, lyPulsantiOpzioniCentro);
    sbtnAddressLAN = new QPushButton(u"Conserva le prenotazioni\nnel Server di rete"_s, lyPulsantiOpzioniCentro);
    for (auto* b : {sbtnAddressEmbedded, sbtnAddressLAN}) {
        b->setCheckable(true);
        b->setFixedSize(250, 50);
        b->setStyleSheet(seg);
        lo->addWidget(b);
    }
    FGroup = new QButtonGroup(this);
    FGroup->setExclusive(true);
    // The ids are the location values themselves: SelectedLocation returns them, ControllaESalva
    // casts them to TDbLocation_Enum and ViewContenuto_Mostra switches on them. Renumbering them
    // would change what is saved.
    FGroup->addButton(sbtnAddressEmbedded, 1);
    FGroup->addButton(sbtnAddressLAN, 2);
    lay->addWidget(lyPulsantiOpzioniCentro, 0, Qt::AlignHCenter);

    lyContenuto = new QWidget(this);
    auto* lc = new QVBoxLayout(lyContenuto);
    lc->setContentsMargins(8, 8, 8, 0);
    lay->addWidget(lyContenuto, 1);

    // idClicked comes from a click and not from setChecked, so selecting the stored option while
    // loading does not start a page change.
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int a_id) {
        if (FUIDisableCount == 0) UtenteHaPremutoPulsanteOpzione(a_id);
    });
    connect(sbtnToolbarBack, &QPushButton::clicked, this, [this] { sbtnToolbarBackClick(); });
    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
}

TFrame_Client_SelectDbLocation::~TFrame_Client_SelectDbLocation() {
    Log(u"[SelDBView] Destroy.."_s);
    // The LAN page may be detached from lyContenuto at this moment, and then no parent would
    // delete it. The embedded page is hidden but keeps its parent, so it goes with the widget
    // tree.
    if (FView_ConnectionParameters_LAN) {
        FView_ConnectionParameters_LAN->PrimaDiChiamareFree();
        delete FView_ConnectionParameters_LAN;
    }
}

void TFrame_Client_SelectDbLocation::Log(const QString& a_text) {
    if (FOnEmitLog) FOnEmitLog(a_text);
}

// QButtonGroup reports -1 when no button is checked; callers get 0 instead, which ControllaESalva
// treats as no choice made.
int TFrame_Client_SelectDbLocation::SelectedLocation() const { return FGroup->checkedId() < 0 ? 0 : FGroup->checkedId(); }

QWidget* TFrame_Client_SelectDbLocation::ContentPage() const {
    // isHidden looks at the page's own state, not at its ancestors, so the current page is still
    // found while lyContenuto is hidden during a page change.
    if (FView_Embedded && FView_Embedded->parentWidget() == lyContenuto && !FView_Embedded->isHidden()) return FView_Embedded;
    if (FView_ConnectionParameters_LAN && FView_ConnectionParameters_LAN->parentWidget() == lyContenuto &&
        !FView_ConnectionParameters_LAN->isHidden())
        return FView_ConnectionParameters_LAN;
    return nullptr;
}

void TFrame_Client_SelectDbLocation::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    Log(u"[SelDBView] PrepareAniIN.."_s);
    // A completed close leaves the lock and the closing flag raised, so a frame shown again has to
    // start from clean values.
    FUIDisableCount = 0;
    FChiusuraInCorso = false;
    FSelectDbLocationFromUI_Executing = false;
    // Holds the lock through the entry animation; AnimazioneDiAperturaTerminata releases it, and
    // clicks or close requests before that have no effect.
    ++FUIDisableCount;
    FModel->Clear();
    (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FModel.get());
    FDbLocation = uint8_t(FModel->FDbLocation);
    // A configuration without a location falls back to the first option, this device.
    if (FDbLocation == 0) FDbLocation = 1;
    // A stored location that has no button gives a null pointer here, and the checked button stays
    // as it was.
    if (auto* b = FGroup->button(FDbLocation)) b->setChecked(true);
    if (FView_ConnectionParameters_LAN) FView_ConnectionParameters_LAN->ModelToView(FModel.get());
    lyPulsantiOpzioniCentro->hide();
    lyContenuto->hide();
}

void TFrame_Client_SelectDbLocation::AnimazioneDiAperturaTerminata() {
    Log(u"[SelDBView] AniINEnd.."_s);
    if (FUIDisableCount > 0) --FUIDisableCount;
    lyPulsantiOpzioniCentro->show();
    lyContenuto->show();
    // The page is built only now, after the animation, from the location read in
    // PreparaPerAnimazioneDiIngresso.
    ViewContenuto_Mostra(FDbLocation);
}

// Puts the page for a location into lyContenuto. Pages are created at first use and then kept, so
// going back and forth between the options reuses the same widgets.
void TFrame_Client_SelectDbLocation::ViewContenuto_Mostra(int a_location) {
    auto detach = [](QWidget* w) {
        if (!w) return;
        w->hide();
        // Without a parent the page belongs to nobody in the widget tree; the destructor and
        // PrimaDiChiamareFree delete it by its pointer.
        w->setParent(nullptr);
    };
    auto attach = [this](QWidget* w) {
        w->setParent(lyContenuto);
        lyContenuto->layout()->addWidget(w);
        w->show();
        w->raise();
    };
    switch (a_location) {
        case 1:
            detach(FView_ConnectionParameters_LAN);
            if (!FView_Embedded) FView_Embedded = new TFrame_Client_SelectDbLocation_Fragment_Embedded(lyContenuto);
            attach(FView_Embedded);
            break;
        case 2:
            if (FView_Embedded) FView_Embedded->hide();
            ViewLAN_Crea();
            // The page is filled from the model at each showing, so it starts from the model's
            // values and not from what the widgets held before.
            FView_ConnectionParameters_LAN->ModelToView(FModel.get());
            attach(FView_ConnectionParameters_LAN);
            break;
        case 3:
            detach(FView_ConnectionParameters_LAN);
            if (FView_Embedded) FView_Embedded->hide();
            break;
        default: break;
    }
}

void TFrame_Client_SelectDbLocation::SetCommandsEnabled(bool a_enabled) {
    for (auto* b : {sbtnToolbarBack, sbtnToolbarSave, sbtnAddressEmbedded, sbtnAddressLAN}) b->setEnabled(a_enabled);
}

void TFrame_Client_SelectDbLocation::ViewLAN_Crea() {
    // The callbacks below are set once, at creation, and capture this frame, which deletes the
    // page before it goes away itself.
    if (FView_ConnectionParameters_LAN) return;
    FView_ConnectionParameters_LAN = new TFrame_DbLocationParameters_ServerLAN(lyContenuto);
    FView_ConnectionParameters_LAN->FOnConnectionTestStart = [this] {
        Log(u"[SelDBView] ViewLAN connection test start.."_s);
        // The count is for code paths that check it, the disabled buttons are for the operator;
        // the end callback undoes both.
        ++FUIDisableCount;
        SetCommandsEnabled(false);
    };
    FView_ConnectionParameters_LAN->FOnConnectionTestEnd = [this](bool) {
        Log(u"[SelDBView] ViewLAN connection test end."_s);
        SetCommandsEnabled(true);
        if (FUIDisableCount > 0) --FUIDisableCount;
    };
    // The page does not close anything itself: it sends 0 to leave without saving, 1 to save and
    // leave, 2 to delete the stored file, and the frame decides.
    FView_ConnectionParameters_LAN->FOnCmd = [this](uint8_t a_cmd) {
        switch (a_cmd) {
            case 0:
                Log(u"[SelDBView] ViewLAN cmd=close no save.."_s);
                Internal_AvviaChiusura(false);
                break;
            case 1:
                Log(u"[SelDBView] ViewLAN cmd=close save.."_s);
                Internal_AvviaChiusura(true);
                break;
            case 2:
                Log(u"[SelDBView] ViewLAN cmd=delete ctrl file.."_s);
                EliminaFileDiControllo_ChiediConferma();
                break;
            default: break;
        }
    };
    FView_ConnectionParameters_LAN->FOnEmitLogProc = [this](const QString& a_text) { Log(a_text); };
}

void TFrame_Client_SelectDbLocation::UtenteHaPremutoPulsanteOpzione(int a_location) {
    if (FUIDisableCount != 0) return;
    // Held across both timers below, about 520 ms in all (320 + 200), so no close or second page
    // change can start halfway. The inner timer releases it.
    ++FUIDisableCount;
    FSelectDbLocationFromUI_Executing = true;
    lyContenuto->hide();
    TTimerOneShot::Start(320, this, [this, a_location] {
        FDbLocation = uint8_t(a_location);
        // The checked button is read again when the timer fires, so the page shown matches the
        // button that is lit; a_location serves only when none is checked.
        ViewContenuto_Mostra(SelectedLocation() ? SelectedLocation() : a_location);
        lyContenuto->show();
        TTimerOneShot::Start(200, this, [this] {
            FSelectDbLocationFromUI_Executing = false;
            if (FDbLocation == 2 && FView_ConnectionParameters_LAN) FView_ConnectionParameters_LAN->ImpostaFocus();
            if (FUIDisableCount > 0) --FUIDisableCount;
        });
    });
}

// The LAN page sees the key first and the frame closes only if that page returns true; with
// another option selected the key closes at once. The result is false in both cases, and closing
// never saves.
bool TFrame_Client_SelectDbLocation::AndroidHKKey(TAndroidHWKey_Enum a_key) {
    if (SelectedLocation() == 2 && FView_ConnectionParameters_LAN) {
        if (FView_ConnectionParameters_LAN->AndroidHKKey(a_key)) Internal_AvviaChiusura(false);
    } else {
        Internal_AvviaChiusura(false);
    }
    return false;
}

void TFrame_Client_SelectDbLocation::sbtnToolbarBackClick() {
    Log(u"[SelDBView] CancelButtonClick.."_s);
    Internal_AvviaChiusura(false);
}

void TFrame_Client_SelectDbLocation::sbtnToolbarSaveClick() { Internal_AvviaChiusura(true); }

void TFrame_Client_SelectDbLocation::RichiestaDiChiusuraDallEsterno() { Internal_AvviaChiusura(false); }

// Validates the selected option and writes the model to disk; true means that it was stored. On
// any failure the operator gets a message and the screen stays open, because
// Internal_AvviaChiusura stops there.
bool TFrame_Client_SelectDbLocation::ControllaESalva() {
    FValidazioneEditazione->Clear();
    FModel->FDbLocation = TDbLocation_Enum(SelectedLocation());
    bool valid = false;
    switch (SelectedLocation()) {
        case 0: FValidazioneEditazione->Add(TTraduci::Id(1359), 0); break;
        case 1: valid = true; break;
        case 2:
            // ViewToModel copies the typed values into the model and puts its complaints into the
            // validation list, which is shown below. A page not yet created counts as invalid.
            valid = FView_ConnectionParameters_LAN &&
                    FView_ConnectionParameters_LAN->ViewToModel(FModel.get(), FValidazioneEditazione.get());
            break;
        case 3: valid = FModel->CloudAddress_IsValid(); break;
        default: break;
    }
    if (valid) {
        QString error;
        if (TDbLocationCfg_Factory::Save(FModel.get(), error)) return true;
        // The operator learns it: the screen stays open.
        serverlink_ui::Mostra(TTraduci::Id(2037) + u"\n\n"_s + error);
        Log(u"[SelDBView] Save error: "_s + error);
        return false;
    }
    // Specific complaints are preferred; the general message covers an option that failed without
    // adding any.
    if (FValidazioneEditazione->Count() > 0)
        serverlink_ui::Mostra(FValidazioneEditazione->GetShowMessageText());
    else
        serverlink_ui::Mostra(TTraduci::Id(1153));
    return false;
}

// The one way out of the frame, used by the toolbar, the LAN page, the hardware key and requests
// from outside. It refuses while the lock is held or a close is already running, so FOnViewClose
// is reached once per showing.
void TFrame_Client_SelectDbLocation::Internal_AvviaChiusura(bool a_save) {
    if (FUIDisableCount != 0) {
        Log(u"[SelDBView] ERROR Close UIEnabled."_s);
        return;
    }
    if (FChiusuraInCorso) {
        Log(u"[SelDBView] ERROR Close AlreadyClosing."_s);
        return;
    }
    FChiusuraInCorso = true;
    Log(u"[SelDBView] Close start.."_s);
    ++FUIDisableCount;
    // Taking the focus away ends any editing in progress before ControllaESalva reads the fields.
    if (QWidget* f = focusWidget()) f->clearFocus();
    if (a_save && !ControllaESalva()) {
        Log(u"[SelDBView] ERROR Close SaveCfg."_s);
        // A failed save undoes the flag and the lock, so the operator can correct the data and try
        // again. On success both stay raised until the next entry animation is prepared.
        FChiusuraInCorso = false;
        --FUIDisableCount;
        return;
    }
    auto& ccc = GetClientConnectionController();
    // The running client controller receives the model directly, so it need not read the file
    // again; this applies to a LAN location only.
    if (FModel->FDbLocation == TDbLocation_Enum::dbl_LAN && ccc.FmORMotClientController) {
        Log(u"[SelDBView] Set Cdf in controller.."_s);
        ccc.FmORMotClientController->SetDbLocationCfg(FModel.get());
    }
    const int delay = 20;
    Log(u"[SelDBView] close timer in %1 ms, result: %2.."_s.arg(delay).arg(a_save ? u"True"_s : u"False"_s));
    // The callback runs from a timer, after the click handler that asked for the close has
    // returned. It is looked up when the timer fires, so PrimaDiChiamareFree can still cancel it.
    TTimerOneShot::Start(delay, this, [this, a_save] {
        Log(u"[SelDBView] close timer.."_s);
        if (FOnViewClose) {
            Log(u"[SelDBView] close timer event exists.."_s);
            FOnViewClose(a_save);
        }
    });
}

void TFrame_Client_SelectDbLocation::EliminaFileDiControllo_ChiediConferma() {
    // The lock refuses other closes while the question is open. It must be released before
    // Internal_AvviaChiusura, which would otherwise reject this close as well.
    ++FUIDisableCount;
    const bool yes = serverlink_ui::Chiedi(TTraduci::Id(1360));
    --FUIDisableCount;
    if (!yes) return;
    if (TDbLocationCfg_Factory::Delete())
        Internal_AvviaChiusura(false);
    else
        serverlink_ui::Mostra(TTraduci::Id(1361));
}

// Prepares the frame for deletion by its owner. It can run before the destructor or twice in a
// row, because each page pointer is reset after its delete.
void TFrame_Client_SelectDbLocation::PrimaDiChiamareFree() {
    Log(u"[SelDBView] BeforeDestroy.."_s);
    // Goes first, so that a close timer still pending finds no callback.
    FOnViewClose = nullptr;
    Log(u"[SelDBView] BeforeDestroy ve.."_s);
    if (FView_Embedded) {
        FView_Embedded->PrimaDiChiamareFree();
        delete FView_Embedded;
        FView_Embedded = nullptr;
    }
    Log(u"[SelDBView] BeforeDestroy vlan.."_s);
    if (FView_ConnectionParameters_LAN) {
        FView_ConnectionParameters_LAN->PrimaDiChiamareFree();
        delete FView_ConnectionParameters_LAN;
        FView_ConnectionParameters_LAN = nullptr;
    }
    Log(u"[SelDBView] BeforeDestroy parent.."_s);
    // Once out of the parent, the frame is not deleted a second time by it; the caller must delete
    // it.
    setParent(nullptr);
    Log(u"[SelDBView] BeforeDestroy end."_s);
}

TModalViewController_SelectDbLocation::TModalViewController_SelectDbLocation() { ScriviLog(u"[SelectDBC] Create.."_s); }

TModalViewController_SelectDbLocation::~TModalViewController_SelectDbLocation() {
    ScriviLog(u"[SelectDBC] Destroy.."_s);
    PrimaDiChiamareFree();
}

void TModalViewController_SelectDbLocation::ScriviLog(const QString& a_text) {
    if (FOnLogProc) FOnLogProc(a_text);
}

void TModalViewController_SelectDbLocation::ViewPOS_Apri(QWidget* a_parentForm) {
    ScriviLog(u"[SelectDBC] Open.."_s);
    FModalResult_FromView = false;
    // The parent form may be destroyed during the 100 ms wait; QPointer then turns to null instead
    // of dangling.
    QPointer<QWidget> parent(a_parentForm);
    TTimerOneShot::Start(100, Contesto(), [this, parent] {
        ScriviLog(u"[SelectDBC] Open timer init.."_s);
        InternalInitView(parent.data());
        // InternalInitView logs an exception and leaves FView null, in which case there is nothing
        // to show.
        if (!FView) return;
        ScriviLog(u"[SelectDBC] Open timer show.."_s);
        ShowModalInParent(FView, parent.data());
        ScriviLog(u"[SelectDBC] Open timer end."_s);
    });
}

void TModalViewController_SelectDbLocation::InternalInitView(QWidget* a_parent) {
    ScriviLog(a_parent ? u"[SelectDBC] ViewInit (parent: \"%1\").."_s.arg(a_parent->objectName())
                       : u"[SelectDBC] ViewInit (parent is null!).."_s);
    // A view that still exists is kept with its callbacks, and ViewPOS_Apri then shows that same
    // one.
    if (FView) {
        ScriviLog(u"[SelectDBC] ViewInit EXIT View <> nil."_s);
        return;
    }
    try {
        FView = new TFrame_Client_SelectDbLocation(a_parent);
        FView->FOnViewClose = [this](bool a_saved) {
            ScriviLog(u"[SelectDBC] View.OnViewClose proc.."_s);
            // The result is stored before the exit animation starts, because ChiusuraViewTerminata
            // reports it only after the animation, when the view may already be gone.
            FModalResult_FromView = a_saved;
            (void)AvviaChiusuraViewConAnimazione();
        };
        FView->FOnEmitLog = [this](const QString& a_text) { ScriviLog(a_text); };
        ScriviLog(u"[SelectDBC] ViewInit End."_s);
    } catch (const std::exception& e) {
        ScriviLog(u"[SelectDBC] ViewInit "_s + QString::fromUtf8(e.what()));
    }
}

void TModalViewController_SelectDbLocation::ChiusuraViewTerminata() {
    ScriviLog(u"[SelectDBC] AniOut end.."_s);
    // The view is released before the outcome is reported, so a callback that opens the screen
    // again starts with a new one.
    if (FDistruggiView) {
        ScriviLog(u"[SelectDBC] AniOut end. Dispose view.."_s);
        ViewPOS_Dealloca();
        ScriviLog(u"[SelectDBC] AniOut end. Dispose view end."_s);
    } else {
        ScriviLog(u"[SelectDBC] AniOut end. Dispose view = false.."_s);
    }
    ScriviLog(u"[SelectDBC] AniOut end. OnViewClose check.."_s);
    if (FOnViewClose) {
        ScriviLog(u"[SelectDBC] AniOut end. OnViewClose.."_s);
        // The call goes through a copy: the callback may open the screen again, which replaces
        // FOnViewClose while it would still be executing.
        auto proc = FOnViewClose;
        proc(FModalResult_FromView);
    } else {
        ScriviLog(u"[SelectDBC] AniOut end. OnViewClose = nil"_s);
    }
    ScriviLog(u"[SelectDBC] AniOut end."_s);
}

void TModalViewController_SelectDbLocation::ViewPOS_Dealloca() {
    ScriviLog(u"[SelectDBC] DisposeView.."_s);
    TFrame_Client_SelectDbLocation* view = FView;
    // Cleared before the deletion, so that a request arriving in the meantime sees no view and a
    // new opening can create one.
    FView = nullptr;
    if (view) {
        ScriviLog(u"[SelectDBC] BeforeDispose.."_s);
        view->PrimaDiChiamareFree();
        ScriviLog(u"[SelectDBC] Dispose.."_s);
        // Deferred to the event loop, because calls of the frame may still be on the stack when
        // the animation ends.
        view->deleteLater();
    }
    ScriviLog(u"[SelectDBC] DisposeView end."_s);
}

// Goes through the frame's normal close without saving, so it is refused while the frame is busy
// and does nothing when no view is open.
void TModalViewController_SelectDbLocation::RichiestaDiChiusuraDallEsterno() {
    ScriviLog(u"[SelectDBC] CloseRequest."_s);
    if (FView) FView->RichiestaDiChiusuraDallEsterno();
}

// Final teardown, also called by the destructor. The view is deleted at once and without
// animation, and nobody is told, since FOnViewClose is cleared first.
void TModalViewController_SelectDbLocation::PrimaDiChiamareFree() {
    FOnViewClose = nullptr;
    try {
        if (FView) {
            FView->PrimaDiChiamareFree();
            delete FView;
            FView = nullptr;
        }
    } catch (const std::exception& e) {
        ScriviLog(u"[SelectDBC] View Dispose Err "_s + QString::fromUtf8(e.what()));
    }
}

void SelectDbLocation_InstallInConnectionController(std::function<QWidget*()> a_parent) {
    // Both callbacks below hold this pointer, so the modal controller lives as long as the
    // connection controller keeps either of them.
    auto controller = std::make_shared<TModalViewController_SelectDbLocation>();
    auto& ccc = GetClientConnectionController();
    // The log callback is looked up at each line, so one installed or replaced later is honoured.
    controller->FOnLogProc = [](const QString& a_text) {
        if (GetClientConnectionController().FOnLogText) GetClientConnectionController().FOnLogText(a_text);
    };
    ccc.SetOpenSelectDbLocationView([controller, a_parent](std::function<void(bool)> a_onClose) {
        // Each opening brings its own callback, which replaces the one from the opening before.
        controller->FOnViewClose = std::move(a_onClose);
        QWidget* parent = a_parent ? a_parent() : nullptr;
        // Without a parent from the caller, the active window hosts the view; this can be null as
        // well when no window of the application is active.
        if (!parent) parent = QApplication::activeWindow();
        controller->ViewPOS_Apri(parent);
    });
    ccc.SetCloseSelectDbLocationView([controller] { controller->RichiestaDiChiusuraDallEsterno(); });
}
