/*
 * Runs the guided connection of this device to the server: address, authorisation code, granted
 * role, end. The steps share one configuration, FModel, loaded when the wizard opens: the address
 * step writes the address, a successful answer to the code adds role and server id, and then it is
 * saved to disk, and once more at the end. A file can fill in address and code instead of typing.
 * Page changes, the check of the code and closing run on short timers, each guarded by a flag that
 * refuses a second start.
 */
#include "UI/ServerLink/Frame_DbLocation_Wiz_Unit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <iterator>
#include <mutex>

#include "Foundation/DateTimeCore_Unit.h"
#include "Model/DispositiviAutorizzati_ConnettiConFile/TAutorizzazioneDispositivo_FileJSON_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_RuoloIndirizzo_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TPuntoViewController_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Guards the environment shared by all wizards. AuthEnv copies it under the lock and returns the
// copy, so the lock is not held while a request runs.
std::mutex g_envMutex;
TClientDeviceAuth_RESTProtocol::TEnvironment g_env;

TClientDeviceAuth_RESTProtocol::TEnvironment AuthEnv() {
    std::lock_guard g(g_envMutex);
    return g_env;
}

std::shared_ptr<IClientDeviceAuth_ClientSideRepository> AuthRepository() {
    if (auto env = AuthEnv(); env.Repository) return env.Repository;
    return serverlink_ui::DeviceAuthRepository();
}

// The steps in the order they are shown: a step's tab is its place here, the next and the previous
// steps its neighbours (-1: none).
constexpr uint8_t kOrdinePassi[] = {0, 3, 1, 2, 4};
// A new step needs its number in the list, a title in TitleOf and a page added to tc at the same
// place.
constexpr int kNumeroPassi = int(std::size(kOrdinePassi));

// Step number and tab differ for the middle steps: step 3, the address, is tab 1, step 1, the
// code, is tab 2, and step 2, the role, is tab 3.
int TabOf(uint8_t a_step) {
    for (int i = 0; i < kNumeroPassi; ++i)
        if (kOrdinePassi[i] == a_step) return i;
    return -1;
}
// Goes by place, not by number: after step 3 comes 1. Step 4 is at tab 4, and 4 + 1 is not below
// 5, so it gives -1.
int NextOf(uint8_t a_step) {
    const int tab = TabOf(a_step);
    return tab >= 0 && tab + 1 < kNumeroPassi ? kOrdinePassi[tab + 1] : -1;
}
int PrevOf(uint8_t a_step) {
    const int tab = TabOf(a_step);
    return tab > 0 ? kOrdinePassi[tab - 1] : -1;
}
QString TitleOf(uint8_t a_step) {
    switch (a_step) {
        case 0: return TTraduci::Id(2483);
        case 3: return TTraduci::Id(2486);
        case 1: return u"Codice"_s;
        case 2: return TTraduci::Id(2484);
        case 4: return TTraduci::Id(2488);
        default: return QString();
    }
}

// The configuration of a device the server has authorised: on the LAN server, with the role and
// the server's id it granted (a version and an id of its own when it had none).
void ImpostaServerAutorizzato(TDbLocationCfg& a_cfg, uint8_t a_ruolo, const QString& a_serverId) {
    // Existing values are kept: version 0 becomes 1, version 3 stays 3. The address is not
    // touched; it has to come from the address step or the file.
    if (a_cfg.FVersion < 1) a_cfg.FVersion = 1;
    if (a_cfg.FUID.isEmpty()) a_cfg.FUID = TQBX_GUIDHelper::NewGUID_AsString();
    a_cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    a_cfg.FDBRole = TDbRole_Enum(a_ruolo);
    a_cfg.FLAN_ServerId = a_serverId;
}

QWidget* GreenPage(QWidget* a_parent, const QString& a_name) {
    auto* p = new QWidget(a_parent);
    p->setObjectName(a_name);
    p->setAttribute(Qt::WA_StyledBackground, true);
    p->setStyleSheet(u"#%1{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #2FFF45,stop:1 #01A355);}"_s.arg(a_name));
    return p;
}

// The bar comes with an empty horizontal layout. Callers cast bar->layout() back to QHBoxLayout
// with static_cast to add stretches, so the layout type cannot change here alone.
QWidget* BottomBar(QWidget* a_parent) {
    auto* bar = new QWidget(a_parent);
    bar->setObjectName(u"BarraInferiore"_s);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"#BarraInferiore{background:#F8F8F8; border-top:1px solid #C9C9C9;}"_s);
    new QHBoxLayout(bar);
    return bar;
}
}  // namespace

void TFrame_DbLocation_Wiz::SetAuthEnvironment(const TClientDeviceAuth_RESTProtocol::TEnvironment& a_env) {
    std::lock_guard g(g_envMutex);
    g_env = a_env;
}

// Builds the pages once; PreparaPerAnimazioneDiIngresso resets them for a run. Until that call
// FModel is a new configuration, not the one saved on this device.
TFrame_DbLocation_Wiz::TFrame_DbLocation_Wiz(QWidget* a_owner)
    : QWidget(a_owner), FViewUID(TQBX_GUIDHelper::NewGUID_AsString()), FModel(std::make_unique<TDbLocationCfg>()) {
    setObjectName(u"TFrame_DbLocation_Wiz"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(u"rPassoConferma_Titolo"_s);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"#rPassoConferma_Titolo{background:#128AFF;}"_s);
    bar->setFixedHeight(48);
    auto* lbar = new QHBoxLayout(bar);
    sbtnToolbar_Annulla = serverlink_ui::NewButton(TTraduci::Id(2482), 0xFFFFD993, bar);
    sbtnToolbar_Annulla->setFlat(true);
    lblTitolo = serverlink_ui::NewLabel(QString(), 15, 0xFFFFFFFF, bar, true);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lyPunti = new QWidget(bar);
    lyPunti->setFixedSize(90, 30);
    lbar->addWidget(sbtnToolbar_Annulla);
    lbar->addWidget(lblTitolo, 1);
    lbar->addWidget(lyPunti);
    lay->addWidget(bar);

    tc = new QStackedWidget(this);
    lay->addWidget(tc, 1);

    // Start.
    auto* pStart = GreenPage(tc, u"tiPasso_Inizio"_s);
    {
        auto* l = new QVBoxLayout(pStart);
        const QString info = u"Connetti questo dispositivo a Calvexa Server.\nIl programma Calvexa Server deve essere in funzione ora.\n"
                             u"Il programma Calvexa Server può essere scaricato dal sito\n"_s +
                             TIndirizziProduttore::SitoWeb() +
                             u"\n\nPremi il pulsante [Avanti] per digitare il codice di autorizzazione e l'indirizzo del Server.\n"
                             u"Premi il pulsante [Carica file..] per utilizzare il file di autorizzazione alla connessione al Server."_s;
        l->addWidget(serverlink_ui::NewLabel(info, 14, 0xFF424705, pStart), 1, Qt::AlignTop);
        auto* b = BottomBar(pStart);
        auto* annulla = serverlink_ui::NewButton(TTraduci::Id(2489), 0xFFC47F00, b);
        auto* avvia = serverlink_ui::NewButton(u"Avvia"_s, 0xFF4D9800, b, true);
        auto* file = serverlink_ui::NewButton(u"Carica file.."_s, 0xFF4D9800, b);
        b->layout()->addWidget(annulla);
        static_cast<QHBoxLayout*>(b->layout())->addStretch();
        b->layout()->addWidget(avvia);
        static_cast<QHBoxLayout*>(b->layout())->addStretch();
        b->layout()->addWidget(file);
        l->addWidget(b);
        connect(annulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
        connect(avvia, &QPushButton::clicked, this, [this] { sbtnPassoInizio_AvantiClick(); });
        connect(file, &QPushButton::clicked, this, [this] { sbtnLoadFromFileClick(); });
    }
    // Back does the same on each page, next is given by the caller. The optional pointers hand the
    // buttons out; the code page takes them so that SetAuthControlsEnabled can lock them.
    auto addNav = [this](QWidget* a_page, QVBoxLayout* a_l, const QString& a_back, const QString& a_next, bool a_boldNext,
                         uint32_t a_nextColour, std::function<void()> a_onNext, QPushButton** a_backOut = nullptr,
                         QPushButton** a_nextOut = nullptr) {
        auto* b = BottomBar(a_page);
        auto* back = serverlink_ui::NewButton(a_back, 0xFF4D9800, b);
        auto* next = serverlink_ui::NewButton(a_next, a_nextColour, b, a_boldNext);
        b->layout()->addWidget(back);
        static_cast<QHBoxLayout*>(b->layout())->addStretch();
        b->layout()->addWidget(next);
        a_l->addWidget(b);
        connect(back, &QPushButton::clicked, this, [this] { IndietroClick(); });
        connect(next, &QPushButton::clicked, this, std::move(a_onNext));
        if (a_backOut) *a_backOut = back;
        if (a_nextOut) *a_nextOut = next;
    };
    // Address.
    auto* pAddress = new QWidget(tc);
    {
        auto* l = new QVBoxLayout(pAddress);
        l->setContentsMargins(0, 0, 0, 0);
        FView_Passo_Indirizzo = new TFrame_DbLocation_Indirizzo_Modifica(pAddress);
        l->addWidget(FView_Passo_Indirizzo, 1);
        addNav(pAddress, l, TTraduci::Id(2495), TTraduci::Id(2496), true, 0xFF4D9800, [this] { sbtnPassoNome_AvantiClick(); });
    }
    // Authorisation code.
    auto* pCode = GreenPage(tc, u"tiAuthCode"_s);
    {
        auto* l = new QVBoxLayout(pCode);
        l->addWidget(serverlink_ui::NewLabel(
            u"Digita il codice di autorizzazione che appare in Calvexa Server.\n\n"
            u"Il codice di autorizzazione è un numero di almeno 8 cifre, ad esempio:\n12345678"_s,
            14, 0xFF777F0B, pCode));
        edtAuthCode = new QLineEdit(pCode);
        edtAuthCode->setMaxLength(24);
        edtAuthCode->setPlaceholderText(u"Digita qui"_s);
        edtAuthCode->setAlignment(Qt::AlignCenter);
        edtAuthCode->setFixedWidth(260);
        l->addWidget(edtAuthCode, 0, Qt::AlignHCenter);
        l->addStretch();
        addNav(pCode, l, u"Indietro"_s, u"Avanti"_s, true, 0xFF4D9800, [this] { sbtn_AuthCode_OKClick(); }, &sbtn_AuthCode_Back,
               &sbtn_AuthCode_OK);
    }
    // Role.
    auto* pRole = new QWidget(tc);
    {
        auto* l = new QVBoxLayout(pRole);
        l->setContentsMargins(0, 0, 0, 0);
        auto* band = new QWidget(pRole);
        band->setAttribute(Qt::WA_StyledBackground, true);
        band->setStyleSheet(u"background:white;"_s);
        auto* lb = new QVBoxLayout(band);
        txtInfo = serverlink_ui::NewLabel(QString(), 13, 0xFF333333, band);
        lb->addWidget(txtInfo);
        l->addWidget(band);
        FView_Passo_Ruolo = new TFrame_DbLocation_Ruolo_Modifica(pRole);
        l->addWidget(FView_Passo_Ruolo, 1);
        addNav(pRole, l, TTraduci::Id(2493), TTraduci::Id(2494), true, 0xFF4D9800, [this] { sbtnPassoRuolo_AvantiClick(); });
    }
    // End.
    auto* pEnd = GreenPage(tc, u"tiPasso_Fine"_s);
    {
        auto* l = new QVBoxLayout(pEnd);
        auto* t = serverlink_ui::NewLabel(TTraduci::Id(2499), 16, 0xFF444906, pEnd);
        t->setAlignment(Qt::AlignCenter);
        l->addWidget(t, 1);
        addNav(pEnd, l, TTraduci::Id(2497), TTraduci::Id(2498), true, 0xFF0337C2, [this] { sbtnPassoFine_AvantiClick(); });
    }
    // The pages go in by place, in the order of kOrdinePassi (0, 3, 1, 2, 4). MostraPasso finds
    // the page through TabOf alone, so a different order here would show the wrong page under a
    // title.
    for (QWidget* p : {pStart, pAddress, pCode, pRole, pEnd}) tc->addWidget(p);

    FPuntiController = std::make_unique<TPuntoViewController>();
    FPuntiController->ImpostaColori(0xFFFFD993, 0xFFDAA520, 0xFFDAA520, 0xFFC0C0C0);
    FPuntiController->SetPosizioneY_Perc0100NelParent(0.4f);
    // Four dots for five pages: the start page is tab 0 and has none, and tabs 1 to 4 match dots 1
    // to 4 in AggiornaTitolo.
    FPuntiController->GeneraPunti(lyPunti, 4);
    FPuntiController->AggiornaPosizione();

    // The waiting box over the pages.
    rWait = new QWidget(this);
    rWait->setObjectName(u"rWait"_s);
    rWait->setAttribute(Qt::WA_StyledBackground, true);
    rWait->setStyleSheet(u"#rWait{background:#9ACD32; border-radius:4px;}"_s);
    rWait->setFixedSize(200, 110);
    auto* lw = new QVBoxLayout(rWait);
    auto* ind = new TKitIndicatoreAttivita(rWait);
    ind->setFixedSize(40, 40);
    lw->addWidget(ind, 0, Qt::AlignHCenter);
    auto* wt = serverlink_ui::NewLabel(u"Attendere.."_s, 16, 0xFFFFFF00, rWait);
    wt->setAlignment(Qt::AlignCenter);
    lw->addWidget(wt);
    rWait->hide();

    connect(sbtnToolbar_Annulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
    FChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, u"Carica parametri di connessione"_s, QString(),
                                            u"Parametri di connessione a Calvexa Server (*cxcauth);;Tutti i files (*.*)"_s);
    };
    AggiornaTitolo();
}

TFrame_DbLocation_Wiz::~TFrame_DbLocation_Wiz() {
    FOnCloseProc = nullptr;
    if (FPuntiController) FPuntiController->PrimaDiChiamareFree();
}

void TFrame_DbLocation_Wiz::Log(const QString& a_text) {
    if (FOnEmitLogProc) FOnEmitLogProc(a_text);
}

int TFrame_DbLocation_Wiz::CurrentTabIndex() const { return tc->currentIndex(); }
QString TFrame_DbLocation_Wiz::TitleText() const { return lblTitolo->text(); }
QString TFrame_DbLocation_Wiz::RoleInfoText() const { return txtInfo->text(); }

// The dots follow the current page and the title follows FPassoVisualizzato, so both must be set
// before the call. Step 1 has the title Codice and is tab 2, so the second dot is selected.
void TFrame_DbLocation_Wiz::AggiornaTitolo() {
    const int tab = tc->currentIndex();
    sbtnToolbar_Annulla->setVisible(tab > 0);
    lblTitolo->setText(TitleOf(FPassoVisualizzato));
    lyPunti->setVisible(tab > 0);
    if (tab > 0) FPuntiController->SetSelectedIndexBase1(tab);
}

void TFrame_DbLocation_Wiz::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) {
    FPassoVisualizzato = 0;
    FChiusuraInCorso = FVaiAPassoPrecedente_InCorso = FVaiAPassoSuccessivo_InCorso = false;
    FAuthCode_Check_Executing = false;
    tc->setCurrentIndex(0);
    AggiornaTitolo();
    lyPunti->hide();
    // A fresh object, so that nothing from an abandoned run remains in it. Pointers to the old one
    // end here; sbtnPassoInizio_AvantiClick gives the address page the new one.
    FModel = std::make_unique<TDbLocationCfg>();
    (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FModel.get());
    edtAuthCode->clear();
    FView_Passo_Ruolo->PreparaPerAnimazioneDiIngresso(a_args);
}

void TFrame_DbLocation_Wiz::AnimazioneDiAperturaTerminata() { FView_Passo_Ruolo->AnimazioneDiAperturaTerminata(); }

// Expects a step listed in kOrdinePassi; the callers take it from NextOf or PrevOf and have
// already refused -1. AggiornaTitolo comes after the first two lines because it reads both the
// step and the page.
void TFrame_DbLocation_Wiz::MostraPasso(uint8_t a_step) {
    FPassoVisualizzato = a_step;
    tc->setCurrentIndex(TabOf(a_step));
    AggiornaTitolo();
    tc->update();
}

// Shows the next step after 80 ms and then calls a_then. a_then runs only if the page did change;
// it is dropped when a change is already under way or there is no next step.
void TFrame_DbLocation_Wiz::VaiAPassoSuccessivo(std::function<void()> a_then) {
    if (FVaiAPassoSuccessivo_InCorso) {
        serverlink_ui::Mostra(u"Errore: Non è possibile passare al passo successivo: Già in corso!"_s);
        return;
    }
    FVaiAPassoSuccessivo_InCorso = true;
    TTimerOneShot::Start(80, this, [this, then = std::move(a_then)] {
        // Lowered before the checks, so that each way out below leaves the wizard able to move
        // again. The step is read now, not at the click.
        FVaiAPassoSuccessivo_InCorso = false;
        const int next = NextOf(FPassoVisualizzato);
        if (next < 0) {
            serverlink_ui::Mostra(Format(
                u"Errore: Non è possibile passare al passo successivo: Passo visualizzato: %d; Passo successivo sconosciuto!"_s,
                {int(FPassoVisualizzato)}));
            return;
        }
        if (TabOf(uint8_t(next)) < 0) {
            serverlink_ui::Mostra(Format(
                u"Errore: Non è possibile passare al passo successivo: Passo visualizzato: %d; Tab successivo sconosciuto!"_s,
                {int(FPassoVisualizzato)}));
            return;
        }
        MostraPasso(uint8_t(next));
        if (then) then();
    });
}

// A second click during the wait is dropped without a message, and at the first step nothing
// happens. What was typed stays in the pages, as only the visible one changes.
void TFrame_DbLocation_Wiz::VaiAPassoPrecedente() {
    if (FVaiAPassoPrecedente_InCorso) return;
    FVaiAPassoPrecedente_InCorso = true;
    TTimerOneShot::Start(80, this, [this] {
        FVaiAPassoPrecedente_InCorso = false;
        const int prev = PrevOf(FPassoVisualizzato);
        if (prev >= 0) MostraPasso(uint8_t(prev));
    });
}

void TFrame_DbLocation_Wiz::IndietroClick() { VaiAPassoPrecedente(); }

void TFrame_DbLocation_Wiz::sbtnPassoInizio_AvantiClick() {
    // The address page keeps a bare pointer, and FModel may be a new object since the last time,
    // so it is bound at each start. This comes before the animation calls, which only hide and
    // show its controls.
    FView_Passo_Indirizzo->ImpostaModello(FModel.get());
    FView_Passo_Indirizzo->PreparaPerAnimazioneDiIngresso({});
    VaiAPassoSuccessivo([this] { FView_Passo_Indirizzo->AnimazioneDiAperturaTerminata(); });
}

void TFrame_DbLocation_Wiz::sbtnAnnullaClick() { Chiudi_Timer(false); }

// The address must reach FModel before the step changes, because the code step builds its request
// from the model, not from the field. With an unusable address the message has already been shown
// and the step stays.
void TFrame_DbLocation_Wiz::sbtnPassoNome_AvantiClick() {
    if (!FView_Passo_Indirizzo->SalvaViewNelModello()) return;
    FView_Passo_Indirizzo->PreparaPerAnimazioneDiUscita();
    VaiAPassoSuccessivo([this] { FView_Passo_Indirizzo->AnimazioneDiUscitaTerminata(); });
}

// From here FAuthCode_Check_Executing stays true through ControllaCodice, the request and its end.
// Each way out of those methods has to lower it, or the next click would be refused.
void TFrame_DbLocation_Wiz::sbtn_AuthCode_OKClick() {
    if (FAuthCode_Check_Executing) {
        serverlink_ui::Mostra(
            u"La procedura \"Controlla codice di autorizzazione\" non può essere avviata perché è già in corso."_s);
        return;
    }
    FAuthCode_Check_Executing = true;
    TTimerOneShot::Start(80, this, [this] { ControllaCodice(); });
}

void TFrame_DbLocation_Wiz::ControllaCodice() {
    edtAuthCode->clearFocus();
    const QString code = edtAuthCode->text();
    QString refusal;
    // The first matching test gives the message, so a space at either end is reported before the
    // length: 12345678 followed by a space fails for the space, 1234567 for its 7 characters.
    if (code.isEmpty())
        refusal = u"Il codice di autorizzazione è obbligatorio."_s;
    else if (code != code.trimmed())
        refusal = u"Il codice di autorizzazione non può iniziare o terminare con uno spazio."_s;
    else if (code.size() < 8)
        refusal = u"Il codice di autorizzazione non sembra corretto."_s;
    if (!refusal.isEmpty()) {
        serverlink_ui::Mostra(refusal);
        FAuthCode_Check_Executing = false;
        return;
    }
    // The step may have changed during the 80 ms of the timer, so it is checked again. The flag
    // goes down before the throw because no later line runs.
    if (FPassoVisualizzato != 1) {
        FAuthCode_Check_Executing = false;
        throw Exception(u"Passo previsto: AuthCode."_s);
    }
    AuthRequestTask_Start(code);
}

void TFrame_DbLocation_Wiz::SetAuthControlsEnabled(bool a_enabled) {
    sbtnToolbar_Annulla->setEnabled(a_enabled);
    edtAuthCode->setEnabled(a_enabled);
    sbtn_AuthCode_Back->setEnabled(a_enabled);
    sbtn_AuthCode_OK->setEnabled(a_enabled);
}

void TFrame_DbLocation_Wiz::AuthRequestTask_Start(const QString& a_code) {
    if (FModel->FLAN_Address.isEmpty()) {
        FAuthCode_Check_Executing = false;
        serverlink_ui::Mostra(u"Indirizzo non specificato."_s);
        return;
    }
    SetAuthControlsEnabled(false);
    // The box is in no layout, so it is centred by hand for the current size: in a wizard 400
    // wide, (400 - 200) / 2 puts it at 100.
    rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    rWait->show();
    rWait->raise();
    Log(u"[ViewDBWiz] AuthRequest start.."_s);
    TClientDeviceAuth_RESTProtocol::EseguiAsync(
        this, ServerAddress_HostAndPort(FModel.get()), a_code,
        [this](bool a_ok, const QString& a_error) {
            TUIExceptionGuard::Esegui(u"[ViewDBWiz] AuthRequestTask_End"_s, [&] { AuthRequestTask_End(a_ok, a_error); });
        },
        AuthEnv());
}

// Unlocks the page, reads the authorisation, copies it into FModel, saves, and moves on to the
// role step. The authorisation does not come with the callback: it is read from the repository,
// and its signature is checked before its fields are used.
void TFrame_DbLocation_Wiz::AuthRequestTask_End(bool a_success, const QString& a_error) {
    SetAuthControlsEnabled(true);
    rWait->hide();
    if (!a_success) {
        // Every failure, a server that did not answer too, with the reason under it (for that
        // one: the failed connection and the address tried).
        serverlink_ui::Mostra(u"La richiesta di accesso a Calvexa è stata rifiutata.\nChiudere e ripetere la procedura.\n\n"_s +
                              a_error);
        FAuthCode_Check_Executing = false;
        return;
    }
    auto repo = AuthRepository();
    bool exists = false;
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> auth = repo ? repo->LoadFromFile(exists) : nullptr;
    if (!auth) {
        serverlink_ui::Mostra(u"Errore: File di controllo assente."_s);
        FAuthCode_Check_Executing = false;
        return;
    }
    if (!auth->IsSignatureValid()) {
        serverlink_ui::Mostra(u"Errore: File di controllo corrotto."_s);
        FAuthCode_Check_Executing = false;
        return;
    }
    txtInfo->setText(u"Questo dispositivo: "_s + auth->FDeviceName + u"\n"_s + u"Codice prenotazioni: "_s +
                     auth->FDeviceBookingCode + u"\n"_s + u"Ruolo: "_s +
                     DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum(auth->FDeviceRole), false));
    const QString conferma = Format(u"Questo dispositivo (%s) è stato autorizzato ad accedere a Calvexa Server."_s, {auth->FDeviceName});
    ImpostaServerAutorizzato(*FModel, auth->FDeviceRole, auth->FServerId);
    if (FModel->FLAN_Address.isEmpty()) serverlink_ui::Mostra(u"Errore: Manca indirizzo di rete."_s);
    QString saveError;
    // The server has already authorised the device here. If the save fails the wizard stays on the
    // code step, and the message asks to repeat or to remove the authorisation by hand.
    if (!TDbLocationCfg_Factory::Save(FModel.get(), saveError)) {
        const QString err = u"Errore File \"DbLocationCfg\": Salvataggio fallito.\n"_s + saveError;
        FAuthCode_Check_Executing = false;
        serverlink_ui::Mostra(
            u"Si è verificato un errore!\nQuesto dispositivo è stato autorizzato sul Server, ma non è possibile salvare "
            u"l'autorizzazione localmente.\nRipetere o eliminare manualmente l'autorizzazione di questo dispositivo sul Server."
            u"\n\nMessaggio per il servizio assistenza:\n"_s +
            err);
        return;
    }
    serverlink_ui::Mostra(conferma);
    edtAuthCode->clear();
    edtAuthCode->clearFocus();
    FAuthCode_Check_Executing = false;
    TTimerOneShot::Start(100, this, [this] {
        // The role page is set before the step change, so it already shows the granted role when
        // it appears. This also replaces the page chosen from a loaded file, whose role may
        // differ.
        FView_Passo_Ruolo->TabRoleInfo_ShowTab(int(FModel->FDBRole));
        VaiAPassoSuccessivo();
    });
}

void TFrame_DbLocation_Wiz::sbtnPassoRuolo_AvantiClick() {
    FView_Passo_Ruolo->PreparaPerAnimazioneDiUscita();
    VaiAPassoSuccessivo([this] { FView_Passo_Ruolo->AnimazioneDiUscitaTerminata(); });
}

// Saves again what AuthRequestTask_End saved, and closes only on success; on failure the wizard
// stays open and the button can be pressed again.
void TFrame_DbLocation_Wiz::sbtnPassoFine_AvantiClick() {
    QString error;
    if (TDbLocationCfg_Factory::Save(FModel.get(), error)) {
        Chiudi_Timer(true);
        return;
    }
    serverlink_ui::Mostra(TTraduci::Id(2500) + u"\n\n"_s + error);
}

// The file is checked before FModel is touched, so a refused one leaves the configuration as it
// was. An accepted one does not end the wizard: it fills address and code, and the user still goes
// through the steps.
void TFrame_DbLocation_Wiz::sbtnLoadFromFileClick() {
    const QString path = FChooseFile ? FChooseFile() : QString();
    if (path.isEmpty()) return;
    TConnectionAuthorizationFileHelper helper;
    bool found = false;
    QString error;
    auto file = helper.LoadFromFile(path, found, error);
    if (!found || !file) {
        serverlink_ui::Mostra(u"File non trovato. "_s + error);
        return;
    }
    if (!file->IsSignatureValid()) {
        serverlink_ui::Mostra(u"File non valido."_s);
        return;
    }
    // The date counts only in a file that says it expires. The comparison is with UTC and strict,
    // so at the exact instant of expiry the file is accepted.
    if (file->FAuthExpires && TClock::NowUTC() > file->FAuthExpirationDate) {
        serverlink_ui::Mostra(u"Autorizzazione scaduta."_s);
        return;
    }
    ImpostaServerAutorizzato(*FModel, file->FDeviceRole, file->FServerId);
    // The former address is dropped first, otherwise a file with no server addresses would leave
    // the old server's address next to the new server's id. Of several addresses the first is
    // taken.
    FModel->FLAN_Address.clear();
    FModel->FLAN_Port = 0;
    if (!file->FServerIPs.isEmpty()) (void)ServerAddress_IntoCfg(file->FServerIPs.first(), FModel.get());
    FModel->FLAN_UseHttps = false;
    edtAuthCode->setText(file->FAuthCode);
    FView_Passo_Ruolo->TabRoleInfo_ShowTab(int(file->FDeviceRole));
    sbtnPassoInizio_AvantiClick();
}

// Closes after 100 ms; further requests in that time are dropped. a_saved reaches both the close
// message and FOnCloseProc: false from the cancel buttons, true after the final save.
void TFrame_DbLocation_Wiz::Chiudi_Timer(bool a_saved) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    TTimerOneShot::Start(100, this, [this, a_saved] {
        TViewMessage::SendClose(FViewUID, a_saved);
        // The copy keeps the function alive while it runs, even if the handler clears
        // FOnCloseProc, as PrimaDiChiamareFree does.
        auto proc = FOnCloseProc;
        if (proc) proc(0, a_saved);
        FChiusuraInCorso = false;
    });
}

// FOnCloseProc goes first, so a close still waiting on its timer no longer reaches the host
// through it.
void TFrame_DbLocation_Wiz::PrimaDiChiamareFree() {
    Log(u"[ViewDBWiz] BeforeDestroy.."_s);
    FOnCloseProc = nullptr;
    Log(u"[ViewDBWiz] BeforeDestroy ViewStepAddress.."_s);
    if (FView_Passo_Indirizzo) {
        // The page takes itself out of its parent in this call, so Qt would no longer delete it
        // and the explicit delete must follow. With the pointer cleared, a second call skips it.
        FView_Passo_Indirizzo->PrimaDiChiamareFree();
        delete FView_Passo_Indirizzo;
        FView_Passo_Indirizzo = nullptr;
    }
    Log(u"[ViewDBWiz] BeforeDestroy ViewStepRole.."_s);
    if (FView_Passo_Ruolo) {
        FView_Passo_Ruolo->PrimaDiChiamareFree();
        delete FView_Passo_Ruolo;
        FView_Passo_Ruolo = nullptr;
    }
    Log(u"[ViewDBWiz] BeforeDestroy ViewDots.."_s);
    FPuntiController->PrimaDiChiamareFree();
    Log(u"[ViewDBWiz] BeforeDestroy Model.."_s);
    Log(u"[ViewDBWiz] BeforeDestroy Parent.."_s);
    setParent(nullptr);
    Log(u"[ViewDBWiz] BeforeDestroy End."_s);
}
