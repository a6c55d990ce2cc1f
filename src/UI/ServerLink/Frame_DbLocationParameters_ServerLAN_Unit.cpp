/*
 * Shows the LAN server settings of a borrowed configuration and lets the operator change them
 * through an address editor or a wizard. ModelToView stores the model and AggiornaView redraws
 * from it and from the stored device grant. Both sub-views are created on first use as children of
 * the window, reused afterwards, and report back through EditorChiuso and WizChiuso. Open flags
 * and one-shot timers keep repeated taps from starting the same step twice. PrimaDiChiamareFree
 * must run while the owner is still valid, as it drops the owner's callbacks and deletes the
 * sub-views.
 */
#include "UI/ServerLink/Frame_DbLocationParameters_ServerLAN_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/ServerLink/Frame_ClientDeviceAuth_Status_Unit.h"
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Fragment_LAN_Address_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_Wiz_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TClientDeviceAuth_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QToolButton* BigButton(const QString& a_icon, const QString& a_caption, QWidget* a_parent) {
    auto* b = new QToolButton(a_parent);
    b->setText(a_caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(serverlink_ui::Icona(a_icon, 0xFFFFFFFF, 56));
    b->setIconSize(QSize(56, 56));
    b->setFixedSize(170, 110);
    b->setStyleSheet(
        u"QToolButton{background:rgba(0,0,0,40); color:white; font-size:11pt; border:1px solid white; border-radius:4px;}"
        u"QToolButton:pressed{background:#008000; border-color:#90EE90;}"_s);
    return b;
}
}  // namespace

TFrame_DbLocationParameters_ServerLAN::TFrame_DbLocationParameters_ServerLAN(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_DbLocationParameters_ServerLAN"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* rSfondo = new QWidget(this);
    rSfondo->setObjectName(u"rSfondo"_s);
    rSfondo->setAttribute(Qt::WA_StyledBackground, true);
    // The object-name selector limits the gradient to this widget; a bare rule would pass it on to
    // the children as well.
    rSfondo->setStyleSheet(
        u"#rSfondo{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #2FFF45,stop:1 #01A355); border-top-left-radius:12px; "
        u"border-top-right-radius:12px;}"_s);
    outer->addWidget(rSfondo);
    auto* lay = new QVBoxLayout(rSfondo);
    auto* vsb = new QScrollArea(rSfondo);
    vsb->setWidgetResizable(true);
    vsb->setFrameShape(QFrame::NoFrame);
    vsb->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vsb->viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget below gives it to the scroll area, which then
    // owns it.
    auto* content = new QWidget();
    content->setStyleSheet(u"background:transparent;"_s);
    auto* lc = new QVBoxLayout(content);
    auto* lblTitle = serverlink_ui::NewLabel(u"Conserva i dati sul Server di rete"_s, 16, 0xFF0E8901, content, true);
    lblTitle->setAlignment(Qt::AlignCenter);
    lc->addWidget(lblTitle);

    // This section and ly_vsb_authExists share one place: AggiornaView shows one and hides the
    // other, depending on the stored grant.
    ly_vsb_noAuth = new QWidget(content);
    auto* ln = new QVBoxLayout(ly_vsb_noAuth);
    imgSimbolo = new QPushButton(ly_vsb_noAuth);
    imgSimbolo->setIcon(serverlink_ui::Icona(u"server"_s, 0xFFFFFFFF, 72));
    imgSimbolo->setIconSize(QSize(72, 72));
    imgSimbolo->setFixedSize(96, 96);
    imgSimbolo->setStyleSheet(u"QPushButton{background:rgba(255,255,255,90); color:white; border-radius:48px;}"_s);
    ln->addWidget(imgSimbolo, 0, Qt::AlignHCenter);
    txtToccaPerTrovareIlServer = serverlink_ui::NewLabel(u"Tocca per trovare il server"_s, 14, 0xFFF9FDC6, ly_vsb_noAuth);
    txtToccaPerTrovareIlServer->setAlignment(Qt::AlignCenter);
    ln->addWidget(txtToccaPerTrovareIlServer);
    ln->addWidget(serverlink_ui::NewLabel(
        u"I dati vengono conservati sul computer sul quale viene installato il programma \"Calvexa Server\".\n\n"
        u"Il programma \"Calvexa Server\" consente di usare più PC, Tablet e Telefoni contemporaneamente.\n"
        u"Il programma \"Calvexa Server\" deve essere tenuto acceso per connettere i PC, Tablet e Telefoni."_s,
        13, 0xFF4E5308, ly_vsb_noAuth));
    lc->addWidget(ly_vsb_noAuth);
    ly_vsb_authExists = new QWidget(content);
    // The layout attaches itself to the widget passed to it, so no variable is kept; AggiornaView
    // reaches it through layout().
    new QVBoxLayout(ly_vsb_authExists);
    ly_vsb_authExists->layout()->setContentsMargins(0, 0, 0, 0);
    ly_vsb_authExists->hide();
    lc->addWidget(ly_vsb_authExists);
    lc->addStretch();
    vsb->setWidget(content);
    lay->addWidget(vsb, 1);

    auto* lyComandi = new QWidget(rSfondo);
    lyComandi->setObjectName(u"lyComandi"_s);
    lyComandi->setAttribute(Qt::WA_StyledBackground, true);
    lyComandi->setStyleSheet(u"#lyComandi{background:rgba(0,0,0,25); border-top:1px solid rgba(255,255,255,120);}"_s);
    auto* lcmd = new QHBoxLayout(lyComandi);
    rCmd_Indirizzo = BigButton(u"edit"_s, TTraduci::Id(2338), lyComandi);
    rCmd_Wiz = BigButton(u"link"_s, TTraduci::Id(2337), lyComandi);
    lcmd->addStretch();
    lcmd->addWidget(rCmd_Indirizzo);
    lcmd->addWidget(rCmd_Wiz);
    lcmd->addStretch();
    lay->addWidget(lyComandi);

    // Runs a button's action 80 ms after the tap. The flag is shared by the three buttons: with a
    // tap on one at 0 ms and on another at 50 ms, the first action runs at 80 ms and the second
    // tap is dropped.
    auto deferred = [this](std::function<void()> a_action) {
        if (FButtonTimer_Running) return;
        FButtonTimer_Running = true;
        TTimerOneShot::Start(80, this, [this, a_action] {
            // Released before the action, so the buttons are usable again even if the action opens
            // a view and returns late.
            FButtonTimer_Running = false;
            a_action();
        });
    };
    connect(rCmd_Wiz, &QToolButton::clicked, this, [this, deferred] { deferred([this] { ViewWiz_Mostra(); }); });
    connect(rCmd_Indirizzo, &QToolButton::clicked, this,
            [this, deferred] { deferred([this] { ViewDigitaIndirizzoDelServer_Mostra(); }); });
    // The large symbol is a second way into the address editor, equal to rCmd_Indirizzo.
    connect(imgSimbolo, &QPushButton::clicked, this, [this, deferred] { deferred([this] { ViewDigitaIndirizzoDelServer_Mostra(); }); });
}

TFrame_DbLocationParameters_ServerLAN::~TFrame_DbLocationParameters_ServerLAN() {
    // The editor and the wizard are children of the window, not of this frame, so Qt does not
    // delete them along with it. After PrimaDiChiamareFree both pointers are null and nothing is
    // left to do here.
    if (FView_DigitaIndirizzo) {
        FView_DigitaIndirizzo->PrimaDiChiamareFree();
        delete FView_DigitaIndirizzo;
    }
    if (FView_Wiz) {
        FView_Wiz->PrimaDiChiamareFree();
        delete FView_Wiz;
    }
}

void TFrame_DbLocationParameters_ServerLAN::EmitLog(const QString& a_text) {
    if (FOnEmitLogProc) FOnEmitLogProc(a_text);
}

// Gives the sub-views the whole window as parent, so that they can cover more than this frame's
// area.
QWidget* TFrame_DbLocationParameters_ServerLAN::Host() { return window() ? window() : this; }

QString TFrame_DbLocationParameters_ServerLAN::StatusText() const {
    // isHidden looks at the label's own hide state, so the text is returned even when the section
    // around it, or the whole frame, is not on screen.
    return txtToccaPerTrovareIlServer->isHidden() ? QString() : txtToccaPerTrovareIlServer->text();
}

bool TFrame_DbLocationParameters_ServerLAN::AuthSectionShown() const { return !ly_vsb_authExists->isHidden(); }

void TFrame_DbLocationParameters_ServerLAN::ModelToView(TDbLocationCfg* a_model) {
    serverlink_ui::RequireMainThread();
    // Borrowed: the caller keeps ownership and must keep the model alive while this frame can use
    // it, including from the sub-views' callbacks.
    FModel_Weak = a_model;
    FButtonTimer_Running = false;
    if (FViewAttesa) FViewAttesa->NascondiAttesa();
    // A null model is stored but the view is not redrawn, so the earlier texts stay visible.
    if (a_model) AggiornaView();
}

// Rebuilds the page from the grant file and the model; it can be repeated at will, since the
// status frame is created once and then only prepared again.
void TFrame_DbLocationParameters_ServerLAN::AggiornaView() {
    serverlink_ui::RequireMainThread();
    auto repo = serverlink_ui::DeviceAuthRepository();
    bool exists = false;
    auto auth = repo ? repo->LoadFromFile(exists) : nullptr;
    // A grant file that exists but yields no object still counts as a grant, so the status section
    // appears instead of the invitation to find a server.
    if (auth || exists) {
        if (!FView_ClientDeviceAuthStatus) {
            FView_ClientDeviceAuthStatus = new TFrame_ClientDeviceAuth_Status(ly_vsb_authExists);
            ly_vsb_authExists->layout()->addWidget(FView_ClientDeviceAuthStatus);
        }
        FView_ClientDeviceAuthStatus->Prepare();
        ly_vsb_noAuth->hide();
        ly_vsb_authExists->show();
    } else {
        ly_vsb_authExists->hide();
        ly_vsb_noAuth->show();
    }
    QString text;
    uint32_t colour = 0xFFF9FDC6;
    if (FModel_Weak) {
        const bool role = FModel_Weak->DbRole_IsValid();
        const bool address = FModel_Weak->LANAddress_IsValid();
        // Three outcomes: role and address valid give the full summary, one of them valid gives a
        // hint in white chosen by which one it is, and neither leaves the text empty, which hides
        // the label and sets FStatusColour to 0.
        if (role && address) {
            text = Format(u"Ruolo di questo dispositivo: %s"_s, {DbLocationCfg_DeviceRoleDisplayText(FModel_Weak->FDBRole, false)}) +
                   u"\n"_s + Format(u"Indirizzo del programma Calvexa Server: %s"_s, {ServerAddress_ForEdit(FModel_Weak)}) +
                   u"\n\n"_s + TTraduci::Id(2347);
        } else if (role || address) {
            text = (address ? TTraduci::Id(2348) : TTraduci::Id(2349)) + u"\n"_s + TTraduci::Id(2351);
            colour = 0xFFFFFFFF;
        }
    }
    FStatusColour = text.isEmpty() ? 0 : colour;
    txtToccaPerTrovareIlServer->setText(text);
    txtToccaPerTrovareIlServer->setStyleSheet(u"color:%1; font-size:14pt; background:transparent;"_s.arg(TKitStyle::ColoreCss(colour)));
    txtToccaPerTrovareIlServer->setVisible(!text.isEmpty());
}

// Checks a_cfg and copies nothing from the controls. The messages go to a_list when there is one;
// without it the verdict is the same.
bool TFrame_DbLocationParameters_ServerLAN::ViewToModel(TDbLocationCfg* a_cfg, TValidazioneEditazione* a_list) {
    if (!a_cfg) return false;
    // A blank address ends the check with a single message, so the operator is not also told that
    // the address is invalid or the role missing.
    if (a_cfg->FLAN_Address.trimmed().isEmpty()) {
        if (a_list) a_list->Add(TTraduci::Id(1357), 0);
        return false;
    }
    // These two checks do not stop at the first error: a filled but invalid address with an
    // invalid role adds two messages.
    int errors = 0;
    if (!a_cfg->LANAddress_IsValid()) {
        ++errors;
        if (a_list) a_list->Add(TTraduci::Id(1358), 0);
    }
    if (!a_cfg->DbRole_IsValid()) {
        ++errors;
        if (a_list) a_list->Add(TTraduci::Id(1731), 0);
    }
    return errors == 0;
}

// Gives true only when neither sub-view is open. An open address editor is closed as if cancelled,
// without applying the address, while an open wizard is left as it is. The key itself is not
// examined.
bool TFrame_DbLocationParameters_ServerLAN::AndroidHKKey(TAndroidHWKey_Enum) {
    if (FView_Wiz_IsOpen) return false;
    if (FView_DigitaIndirizzoDelServer_IsOpen) {
        ViewDigitaIndirizzoDelServer_Nascondi();
        return false;
    }
    return true;
}

void TFrame_DbLocationParameters_ServerLAN::ViewDigitaIndirizzoDelServer_Mostra() {
    serverlink_ui::RequireMainThread();
    if (FView_DigitaIndirizzoDelServer_IsOpen) return;
    // Set first and cleared last, at the end of the closing timer, so the editor cannot be opened
    // twice or during its closing.
    FView_DigitaIndirizzoDelServer_IsOpen = true;
    imgSimbolo->setEnabled(false);
    txtToccaPerTrovareIlServer->setEnabled(false);
    // Paired with FOnConnectionTestEnd(false) in ViewDigitaIndirizzoDelServer_Nascondi, so the
    // owner gets a matching end for the start.
    if (FOnConnectionTestStart) FOnConnectionTestStart();
    if (!FViewAttesa) {
        FViewAttesa = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        FViewAttesa->SetColor(0xAA001100);
    }
    // Shown before the editor is raised; in the opposite order the veil could cover the editor.
    FViewAttesa->MostraAttesa(Host(), false, true, false);
    if (!FView_DigitaIndirizzo) {
        FView_DigitaIndirizzo = new TFrame_Client_SelectDbLocation_Fragment_LAN_Address(Host());
        FView_DigitaIndirizzo->OnChiudi = [this](bool a_ok) { EditorChiuso(a_ok); };
    }
    if (FModel_Weak) {
        // Taken once at opening, so after several failed confirmations EditorChiuso still goes
        // back to the address in force before the editing.
        FAddressBeforeEdit = FModel_Weak->FLAN_Address;
        FPortBeforeEdit = FModel_Weak->FLAN_Port;
    }
    // Repeated at each opening because this frame may have moved to another window. Changing the
    // parent hides a widget, which is why show() comes later.
    FView_DigitaIndirizzo->setParent(Host());
    FView_DigitaIndirizzo->ImpostaDati(FModel_Weak);
    FView_DigitaIndirizzo->PreparaPerAnimazioneDiIngresso({});
    FView_DigitaIndirizzo->adjustSize();
    const QSize sz = FView_DigitaIndirizzo->sizeHint();
    // The height is kept between 420 and 540: a hint of 300 gives 420, one of 600 gives 540.
    FView_DigitaIndirizzo->resize(380, qMin(540, qMax(sz.height(), 420)));
    FView_DigitaIndirizzo->move((Host()->width() - FView_DigitaIndirizzo->width()) / 2,
                                qMax(0, (Host()->height() - FView_DigitaIndirizzo->height()) / 2));
    FView_DigitaIndirizzo->show();
    FView_DigitaIndirizzo->raise();
    TTimerOneShot::Start(200, FView_DigitaIndirizzo, [this] {
        if (FView_DigitaIndirizzo) FView_DigitaIndirizzo->AnimazioneDiAperturaTerminata();
    });
}

bool TFrame_DbLocationParameters_ServerLAN::ApplicaIndirizzo(QString& a_error) {
    // The stored grant carries the server's address: it follows the new one.
    auto repo = serverlink_ui::DeviceAuthRepository();
    return ClientDeviceAuth_ApplicaIndirizzoServer(FModel_Weak, repo.get(), a_error);
}

// Called by the editor on closing. A cancel goes straight to hiding; a confirmation must first be
// applied, and the editor is hidden only if that succeeds.
void TFrame_DbLocationParameters_ServerLAN::EditorChiuso(bool a_ok) {
    serverlink_ui::RequireMainThread();
    if (a_ok) {
        QString error;
        if (!ApplicaIndirizzo(error)) {
            // Nothing is lost: the model gets its former address back and the editor stays open
            // with what the operator typed.
            if (FModel_Weak) {
                FModel_Weak->FLAN_Address = FAddressBeforeEdit;
                FModel_Weak->FLAN_Port = FPortBeforeEdit;
            }
            serverlink_ui::Mostra(u"Errore: Non è possibile modificare l'indirizzo.\n\nMessaggio di errore:\n"_s + error);
            if (FView_DigitaIndirizzo) FView_DigitaIndirizzo->RiprendiDati(FModel_Weak);
            return;
        }
        // Set only after the address has been applied, so neither a cancel nor an error marks it
        // as entered by the operator.
        FIndirizzo_ImpostataDallUtente = true;
        AggiornaView();
    }
    ViewDigitaIndirizzoDelServer_Nascondi();
}

// Hides the editor at once and finishes the rest 200 ms later. The editor object is kept for the
// next opening; without one there is nothing to do.
void TFrame_DbLocationParameters_ServerLAN::ViewDigitaIndirizzoDelServer_Nascondi() {
    if (!FView_DigitaIndirizzo) return;
    FView_DigitaIndirizzo->PreparaPerAnimazioneDiUscita();
    if (FViewAttesa) FViewAttesa->NascondiAttesa();
    FView_DigitaIndirizzo->hide();
    TTimerOneShot::Start(200, this, [this] {
        if (FView_DigitaIndirizzo) FView_DigitaIndirizzo->AnimazioneDiUscitaTerminata();
        imgSimbolo->setEnabled(true);
        txtToccaPerTrovareIlServer->setEnabled(true);
        // Called while the open flag is still set, so an attempt to reopen the editor from within
        // this callback is ignored.
        if (FOnConnectionTestEnd) FOnConnectionTestEnd(false);
        FView_DigitaIndirizzoDelServer_IsOpen = false;
    });
}

void TFrame_DbLocationParameters_ServerLAN::ViewWiz_Mostra() {
    serverlink_ui::RequireMainThread();
    if (FView_Wiz_IsOpen) return;
    FView_Wiz_IsOpen = true;
    if (!FView_Wiz) {
        FView_Wiz = new TFrame_DbLocation_Wiz(Host());
        // The first argument is not needed here; a_saved alone decides what WizChiuso does.
        FView_Wiz->SetOnClose([this](int32_t, bool a_saved) { WizChiuso(a_saved); });
        FView_Wiz->FOnEmitLogProc = [this](const QString& a_text) { EmitLog(a_text); };
    }
    FView_Wiz->setParent(Host());
    // The wizard takes the window's full area as it is at opening.
    FView_Wiz->setGeometry(Host()->rect());
    FView_Wiz->show();
    FView_Wiz->raise();
    FView_Wiz->PreparaPerAnimazioneDiIngresso({});
    FView_Wiz->AnimazioneDiAperturaTerminata();
}

// Runs inside the wizard's own callback, so the wizard is hidden and kept for reuse; deleting it
// here would destroy the object whose call is still in progress.
void TFrame_DbLocationParameters_ServerLAN::WizChiuso(bool a_saved) {
    serverlink_ui::RequireMainThread();
    FView_Wiz_IsOpen = false;
    FView_Wiz->PreparaPerAnimazioneDiUscita();
    FView_Wiz->hide();
    FView_Wiz->lower();
    FView_Wiz->AnimazioneDiUscitaTerminata();
    if (a_saved) {
        // After a save the file is read into the same model object, so the owner's pointer stays
        // valid and sees the new values before FOnCmd is called.
        if (FModel_Weak) (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FModel_Weak);
        AggiornaView();
        DoOnCmd_Timer(1);
    } else {
        AggiornaView();
    }
}

// Passes a command to the owner 200 ms later, once the present call chain has returned. A command
// that comes during the wait is logged and dropped, not queued.
void TFrame_DbLocationParameters_ServerLAN::DoOnCmd_Timer(uint8_t a_cmd) {
    serverlink_ui::RequireMainThread();
    if (FOnCmd_InCorso) {
        EmitLog(Format(u"[ViewDBLAN] DoOnCmd_Timer %d EXIT already running."_s, {int(a_cmd)}));
        return;
    }
    FOnCmd_InCorso = true;
    EmitLog(Format(u"[ViewDBLAN] DoOnCmd_Timer %d.."_s, {int(a_cmd)}));
    TTimerOneShot::Start(200, this, [this, a_cmd] {
        // Cleared before the call, so the owner's handler may lead to another command.
        FOnCmd_InCorso = false;
        // Looked up when the timer fires, so a handler removed in the meantime is not called.
        if (FOnCmd) FOnCmd(a_cmd);
    });
}

void TFrame_DbLocationParameters_ServerLAN::PrimaDiChiamareFree() {
    EmitLog(u"[ViewCfgVLAN]BDestroy Events.."_s);
    // The owner's callbacks go first, so that nothing done while the sub-views are taken down can
    // reach the owner. FOnEmitLogProc stays, since the remaining steps still log through it.
    FOnConnectionTestStart = nullptr;
    FOnConnectionTestEnd = nullptr;
    FOnCmd = nullptr;
    EmitLog(u"[ViewCfgVLAN]BDestroy IPAddress.."_s);
    if (FView_DigitaIndirizzo) {
        FView_DigitaIndirizzo->PrimaDiChiamareFree();
        delete FView_DigitaIndirizzo;
        // Set to null because the destructor and the delayed steps test this pointer before using
        // it.
        FView_DigitaIndirizzo = nullptr;
    }
    EmitLog(u"[ViewCfgVLAN]BDestroy WaitView.."_s);
    FViewAttesa.reset();
    EmitLog(u"[ViewCfgVLAN]BDestroy WizView.."_s);
    if (FView_Wiz) {
        FView_Wiz->PrimaDiChiamareFree();
        delete FView_Wiz;
        FView_Wiz = nullptr;
    }
    EmitLog(u"[ViewCfgVLAN]BDestroy Parent.."_s);
    // Leaves the frame without a parent, so the caller has to delete it.
    setParent(nullptr);
    EmitLog(u"[ViewCfgVLAN]BDestroy end."_s);
}
