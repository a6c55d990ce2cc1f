/*
 * Guides the operator through checking the local project copy against the server and, after a
 * confirmation, overwriting one with the other. AvviaControlloCacheLocale creates a state machine
 * whose callbacks drive the pages: progress goes to AggiornaUI, the outcome to Terminato, which
 * either opens a confirmation page or closes. From there the copy to the device runs through an
 * import view laid over the frame, the copy to the server on a pool task. FCopiaInCorso marks a
 * running copy, and DoOnChiudi_Timer is the way to FOnChiudi. The log belongs to the state machine
 * and is replaced with it.
 */
#include "UI/CacheLocale/Frame_CacheLocale_Controller_Unit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/Calvexa_StiliCondivisi_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using F = TProgetto_CacheLocale_StateMachine_Funzione_Enum;
using R = TProgetto_CacheLocale_StateMachine_ResultEnum;
using U = TAggiornaUI_Enum;
using P = TFrame_CacheLocale_Controller::TPaginaQualeEnum;

namespace {
constexpr uint32_t kGoldenrod = 0xFFDAA520;
constexpr uint32_t kDodgerBlue = 0xFF1E90FF;
constexpr uint32_t kRosso = 0xFFFF0000;
constexpr uint32_t kArancio = 0xFFF63D0C;
constexpr uint32_t kVerde = 0xFF00BF00;

// The button's parent owns it; callers keep the pointer only to connect or resize it.
QPushButton* Pulsante(QWidget* a_parent, const QString& a_testo, uint32_t a_colore) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(u"QPushButton { color: %1; font-size: 15px; padding: 4px 16px; }"_s.arg(TKitStyle::ColoreCss(a_colore)));
    return b;
}
QLabel* Testo(QWidget* a_parent, const QString& a_testo, uint32_t a_colore, int a_size = 15, bool a_bold = false) {
    auto* l = new QLabel(a_testo, a_parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(u"color: %1; font-size: %2px; %3"_s.arg(TKitStyle::ColoreCss(a_colore)).arg(a_size).arg(a_bold ? u"font-weight: bold;"_s : QString()));
    return l;
}
}  // namespace

// Builds all four pages up front: check, overwrite the client, overwrite the server, log.
// CambiaPagina casts its enum value to the page index, so the addWidget calls on tc must stay in
// the order of TPaginaQualeEnum.
TFrame_CacheLocale_Controller::TFrame_CacheLocale_Controller(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"Frame_CacheLocale_Controller"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_CacheLocale_Controller { background: white; }"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    lay->addWidget(tc);

    // Verification page.
    auto* verifica = new QWidget(tc);
    auto* vl = new QVBoxLayout(verifica);
    vl->setContentsMargins(24, 24, 24, 0);
    auto* riga = new QHBoxLayout();
    lblTitolo = Testo(verifica, QString(), kGoldenrod, 20, true);
    SpeedButton1 = Pulsante(verifica, u"i"_s, kDodgerBlue);
    SpeedButton1->setFixedWidth(44);
    SpeedButton1->setToolTip(TTraduci::Id(1955));
    riga->addWidget(lblTitolo, 1);
    riga->addWidget(SpeedButton1);
    vl->addLayout(riga);
    txtPasso = Testo(verifica, QString(), kDodgerBlue);
    vl->addWidget(txtPasso);
    AniIndicator1 = new QProgressBar(verifica);
    // The 0 to 0 range shows a moving bar without a percentage; only its visibility is changed
    // later.
    AniIndicator1->setRange(0, 0);
    AniIndicator1->setTextVisible(false);
    AniIndicator1->setFixedHeight(6);
    vl->addWidget(AniIndicator1);
    vl->addStretch(1);
    rComandi = new QWidget(verifica);
    rComandi->setObjectName(u"rComandi"_s);
    rComandi->setAttribute(Qt::WA_StyledBackground, true);
    rComandi->setStyleSheet(u"#rComandi { background: #A9E1FA; }"_s);
    auto* cl = new QHBoxLayout(rComandi);
    sbtnRiprova = Pulsante(rComandi, u"Riprova"_s, kDodgerBlue);
    sbtnAnnulla = Pulsante(rComandi, TTraduci::Id(1939), kRosso);
    cl->addWidget(sbtnRiprova);
    cl->addStretch(1);
    cl->addWidget(sbtnAnnulla);
    vl->addWidget(rComandi);
    tc->addWidget(verifica);

    // The two confirmation pages, mirror images of each other.
    auto immagine = [](QWidget* a_parent, TImmagineId a_iid, int a_lato) {
        auto* img = new QLabel(a_parent);
        img->setFixedSize(a_lato, a_lato);
        img->setScaledContents(true);
        (void)TImmagineId_Helper_Widgets::LoadImage(a_iid, img);  // a missing picture leaves the place empty
        return img;
    };
    // Builds one confirmation page and hands its buttons and pictures back through the reference
    // parameters, so each call fills its own set of members. With a_client true the device is the
    // side to be overwritten, with false the server is.
    auto conferma = [this, immagine](bool a_client, QPushButton*& a_annulla, QPushButton*& a_procedi, QPushButton*& a_log,
                                     QLabel*& a_imgTitolo, QLabel*& a_imgDispositivo, QLabel*& a_imgServer) {
        auto* page = new QWidget(tc);
        auto* pl = new QVBoxLayout(page);
        pl->setContentsMargins(24, 24, 24, 24);
        auto* titolo = new QHBoxLayout();
        a_imgTitolo = immagine(page, TImmagineId::iid_packageDown, 40);
        titolo->addWidget(a_imgTitolo);
        titolo->addWidget(Testo(page, TTraduci::Id(a_client ? 1940 : 1947), kGoldenrod, 20, true), 1);
        pl->addLayout(titolo);
        auto* r = new QHBoxLayout();
        // Orange marks the side that will be overwritten and green the source; the arrow drawn
        // between the pictures points from green to orange.
        const uint32_t cDev = a_client ? kArancio : kVerde, cSrv = a_client ? kVerde : kArancio;
        // A picture over its caption, for this device and for the server, the arrow between them.
        auto colonna = [&](QLabel* a_img, QWidget* a_didascalia) {
            auto* c = new QVBoxLayout();
            c->addWidget(a_img, 0, Qt::AlignHCenter);
            c->addWidget(a_didascalia, 0, Qt::AlignHCenter);
            return c;
        };
        a_imgDispositivo = immagine(page, TImmagineId_Helper::GetImageIID_ThisDevice(), 96);
        auto* bagliore = new QGraphicsDropShadowEffect(a_imgDispositivo);
        // With no offset the shadow spreads evenly and becomes a glow in the device's colour.
        bagliore->setOffset(0, 0);
        bagliore->setBlurRadius(24);
        bagliore->setColor(TKitStyle::Colore(cDev));
        a_imgDispositivo->setGraphicsEffect(bagliore);
        a_imgServer = immagine(page, TImmagineId::iid_Cloud_Empty, 96);
        r->addStretch(1);
        r->addLayout(colonna(a_imgDispositivo, Testo(page, TTraduci::Id(a_client ? 1941 : 1948), cDev, 16, true)));
        r->addWidget(Testo(page, a_client ? u"<"_s : u">"_s, 0xFF000000, 22, true));
        r->addLayout(colonna(a_imgServer, Testo(page, TTraduci::Id(a_client ? 1942 : 1949), cSrv, 16, true)));
        r->addStretch(1);
        pl->addLayout(r);
        pl->addWidget(Testo(page,
                            a_client ? TTraduci::Id(1943) + u'\n' + TTraduci::Id(1944) : TTraduci::Id(1950) + u'\n' + TTraduci::Id(1951),
                            kArancio));
        // Only the page that overwrites the server offers to move the bookings. The check box and
        // its button are therefore set by the second call of conferma, and the connections further
        // down rely on that call having run.
        if (!a_client) {
            auto* cr = new QHBoxLayout();
            chk_FromClient_ToServer_MoveBookings = new QCheckBox(u"Copia anche le prenotazioni"_s, page);
            SpeedButton2 = Pulsante(page, u"LEGGERE"_s, kRosso);
            cr->addStretch(1);
            cr->addWidget(chk_FromClient_ToServer_MoveBookings);
            cr->addWidget(SpeedButton2);
            cr->addStretch(1);
            pl->addLayout(cr);
        }
        pl->addStretch(1);
        auto* b = new QHBoxLayout();
        a_annulla = Pulsante(page, TTraduci::Id(a_client ? 1945 : 1952), kVerde);
        a_procedi = Pulsante(page, TTraduci::Id(a_client ? 1946 : 1953), kArancio);
        a_log = Pulsante(page, u"i"_s, kDodgerBlue);
        a_log->setFixedWidth(44);
        b->addWidget(a_annulla);
        b->addStretch(1);
        b->addWidget(a_log);
        b->addWidget(a_procedi);
        pl->addLayout(b);
        tc->addWidget(page);
    };
    conferma(true, sbtnConfermaSovrascriviClient_Annulla, sbtnConfermaSovrascriviClient_Procedi,
             sbtnConfermaSovrascriviClient_MostraLog, imgConfermaSovrascriviClient_Titolo,
             imgConfermaSovrascriviClient_QuestoDispositivo, imgConfermaSovrascriviClient_Server);
    conferma(false, sbtnConfermaSovrascritturaServer_Annulla, sbtnConfermaSovrascritturaServer_Procedi,
             sbtnConfermaSovrascritturaServer_MostraLog, imgConfermaSovrascriviServer_Titolo,
             imgConfermaSovrascriviServer_QuestoDispositivo, imgConfermaSovrascriviServer_Server);

    // Log page.
    auto* logPage = new QWidget(tc);
    auto* ll = new QVBoxLayout(logPage);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    sbtnTabLog_ToolbarBack = Pulsante(logPage, TTraduci::Id(1954), kDodgerBlue);
    bar->addWidget(sbtnTabLog_ToolbarBack);
    bar->addWidget(Testo(logPage, TTraduci::Id(1955), 0xFF000000, 16, true), 1);
    // An empty space as wide as the back button balances it, so the title stays centred on the
    // page.
    bar->addSpacing(sbtnTabLog_ToolbarBack->sizeHint().width());
    ll->addLayout(bar);
    memoLog = new QPlainTextEdit(logPage);
    memoLog->setReadOnly(true);
    memoLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoLog->setStyleSheet(u"QPlainTextEdit { font-family: 'Courier New', monospace; font-size: 17px; color: #1E90FF; background: black; }"_s);
    ll->addWidget(memoLog, 1);
    tc->addWidget(logPage);

    // Runs a button's action inside the exception guard, under a name that tells where it came
    // from. Having the frame as context ends the connection with the frame.
    auto guarded = [this](QPushButton* a_b, const QString& a_nome, std::function<void()> a_fn) {
        connect(a_b, &QPushButton::clicked, this, [a_nome, fn = std::move(a_fn)]() { TUIExceptionGuard::Esegui(a_nome, fn); });
    };
    guarded(sbtnAnnulla, u"CacheLocale.Annulla"_s, [this]() { ConfermaAnnulla(TTraduci::Id(1982) + u'\n' + TTraduci::Id(1983)); });
    // The two confirmation pages add the second sentence only when the function is
    // pclsm_f_Controlla; the check page's own button uses both sentences in every case. FFunzione
    // is read at the press, so it is that of the latest check.
    auto annullaConferma = [this]() {
        QString t = TTraduci::Id(1982);
        if (FFunzione == F::pclsm_f_Controlla) t += u'\n' + TTraduci::Id(1983);
        ConfermaAnnulla(t);
    };
    guarded(sbtnConfermaSovrascriviClient_Annulla, u"CacheLocale.Annulla"_s, annullaConferma);
    guarded(sbtnConfermaSovrascritturaServer_Annulla, u"CacheLocale.Annulla"_s, annullaConferma);
    guarded(sbtnRiprova, u"CacheLocale.Riprova"_s, [this]() {
        // A copy still running keeps its machine; the press waits for its end.
        if (FCopiaInCorso) return;
        // A retry is a complete new start with the same logger and function: it gets a new state
        // machine and so an empty log.
        AvviaControlloCacheLocale(FLogger, FFunzione);
    });
    for (QPushButton* b : {SpeedButton1, sbtnConfermaSovrascriviClient_MostraLog, sbtnConfermaSovrascritturaServer_MostraLog})
        guarded(b, u"CacheLocale.Log"_s, [this]() { CambiaPagina(P::pqLog); });
    // Goes back to the page that was open before the log, and shows the busy bar again if it was
    // showing then, because opening the log hid it.
    guarded(sbtnTabLog_ToolbarBack, u"CacheLocale.Indietro"_s, [this]() {
        memoLog->clear();
        CambiaPagina(FTabLog_RitornaAPagina);
        if (FTabLog_RipristinaAniIndicator) {
            Indicatore(true);
            AniIndicator1->raise();
        }
    });
    // The flag is shared by both confirm buttons and drops further presses until the delayed start
    // has run. It is cleared after the guarded call, which also holds when that call throws, since
    // the guard takes the exception.
    guarded(sbtnConfermaSovrascriviClient_Procedi, u"CacheLocale.Procedi"_s, [this]() {
        if (FPulsante_ConfermaSovrascritturaDelServer_InCorso) return;
        FPulsante_ConfermaSovrascritturaDelServer_InCorso = true;
        TTimerOneShot::Start(120, this, [this]() {
            TUIExceptionGuard::Esegui(u"CacheLocale.SovrascriviClient"_s, [this]() {
                // The choice is logged before the copy starts, so the log shows the confirmation
                // ahead of the copy's own lines.
                Appendi(QString());
                Appendi(TTraduci::Id(1984));
                AvviaSovrascritturaClient();
            });
            FPulsante_ConfermaSovrascritturaDelServer_InCorso = false;
        });
    });
    guarded(sbtnConfermaSovrascritturaServer_Procedi, u"CacheLocale.Procedi"_s, [this]() {
        if (FPulsante_ConfermaSovrascritturaDelServer_InCorso) return;
        FPulsante_ConfermaSovrascritturaDelServer_InCorso = true;
        // The check box is read at the press; a change during the 120 ms delay does not affect
        // this copy.
        const bool sposta = chk_FromClient_ToServer_MoveBookings->isChecked();
        TTimerOneShot::Start(120, this, [this, sposta]() {
            TUIExceptionGuard::Esegui(u"CacheLocale.SovrascriviServer"_s, [this, sposta]() {
                Appendi(QString());
                Appendi(TTraduci::Id(1985));
                AvviaSovrascritturaServer(sposta);
            });
            FPulsante_ConfermaSovrascritturaDelServer_InCorso = false;
        });
    });
    guarded(SpeedButton2, u"CacheLocale.Leggere"_s, [this]() {
        TTimerOneShot::Start(120, this, []() {
            if (auto d = TDialogService::Get())
                d->MostraMessaggio(
                    u"Copia anche le prenotazioni\n\nSposta sul Server le prenotazioni che sono state aggiunte nel DATABASE LOCALE di "
                    u"questo dispositivo.\nLe prenotazioni spostate verranno eliminate dal database locale di questo dispositivo.\n\n"
                    u"IMPORTANTE:\nUtilizzare solo la prima volta che si connette questo Dispositivo al Server."_s);
        });
    });
}

// The child widgets still exist here, as QWidget's destructor frees them after this body, so the
// cleanup may still touch the busy bar.
TFrame_CacheLocale_Controller::~TFrame_CacheLocale_Controller() { PrimaDiChiamareFree(); }

// Can be called ahead of the destructor and again by it: each pointer is cleared once handled, so
// a second call finds nothing to free. FOnChiudi goes first, so a closing timer that is still
// pending calls nobody.
void TFrame_CacheLocale_Controller::PrimaDiChiamareFree() {
    FOnChiudi = nullptr;
    Indicatore(false);
    // The import view is removed before the state machine, because it was given a pointer to the
    // log that the machine owns.
    if (FView_ImportaProgetto) {
        FView_ImportaProgetto->PrimaDiChiamareFree();
        delete FView_ImportaProgetto;
        FView_ImportaProgetto = nullptr;
    }
    FViewAperta = TViewApertaEnum::va_Nessuna;
    if (FStateMachine) {
        FStateMachine->PrimaDiChiamareFree();
        FStateMachine.reset();
    }
}

QString TFrame_CacheLocale_Controller::Titolo() const { return lblTitolo->text(); }
QString TFrame_CacheLocale_Controller::Passo() const { return txtPasso->text(); }
// isHidden tells whether the bar itself was hidden. isVisible would also be false whenever the
// frame or a parent is not on screen.
bool TFrame_CacheLocale_Controller::ComandiVisibili() const { return !rComandi->isHidden(); }
bool TFrame_CacheLocale_Controller::IndicatoreVisibile() const { return !AniIndicator1->isHidden(); }
QString TFrame_CacheLocale_Controller::TestoLog() const { return FStateMachine ? FStateMachine->Log()->ToString() : QString(); }

// Without a state machine there is no log, and the line is dropped.
void TFrame_CacheLocale_Controller::Appendi(const QString& a_riga) {
    if (FStateMachine) FStateMachine->Log()->AppendLine(a_riga);
}

void TFrame_CacheLocale_Controller::ImpostaTitolo(const QString& a_testo, uint32_t a_colore) {
    lblTitolo->setText(a_testo);
    lblTitolo->setStyleSheet(u"color: %1; font-size: 20px; font-weight: bold;"_s.arg(TKitStyle::ColoreCss(a_colore)));
}

void TFrame_CacheLocale_Controller::ImpostaPasso(const QString& a_testo, uint32_t a_colore) {
    txtPasso->setText(a_testo);
    txtPasso->setStyleSheet(u"color: %1; font-size: 15px;"_s.arg(TKitStyle::ColoreCss(a_colore)));
}

void TFrame_CacheLocale_Controller::Indicatore(bool a_attivo) { AniIndicator1->setVisible(a_attivo); }

// Starts a check, or starts it over, and must run on the main thread. Everything left by an
// earlier run is reset here: state machine, closing flag, confirm flag, page, check box and texts.
void TFrame_CacheLocale_Controller::AvviaControlloCacheLocale(std::shared_ptr<ILogFileController> a_logger, F a_funzione) {
    CheckMainThread();
    FLogger = std::move(a_logger);
    // The import view outlives a single check and may still point to the old machine's log, so it
    // is detached before that machine is replaced.
    if (FView_ImportaProgetto) FView_ImportaProgetto->StaccaLog();
    if (FStateMachine) FStateMachine->PrimaDiChiamareFree();
    FStateMachine = std::make_unique<TProgetto_CacheLocale_StateMachine>(FLogger);
    QPointer<TFrame_CacheLocale_Controller> self(this);
    // The callbacks hold a QPointer instead of the bare frame, so a call that comes after the
    // frame is gone does nothing.
    FStateMachine->FOnProgress = [self](U a_s) {
        if (self) TUIExceptionGuard::Esegui(u"CacheLocale.Progress"_s, [&]() { self->AggiornaUI(a_s); });
    };
    FStateMachine->FOnTerminato = [self](R a_r, int64_t a_id) {
        if (self) TUIExceptionGuard::Esegui(u"CacheLocale.Terminato"_s, [&]() { self->Terminato(a_r, a_id); });
    };
    // DoOnChiudi_Timer lets one closing through per check; clearing the flag lets this new check
    // close in its turn.
    FChiusuraInCorso = false;
    FPulsante_ConfermaSovrascritturaDelServer_InCorso = false;
    FFunzione = a_funzione;
    CambiaPagina(P::pqVerifica);
    chk_FromClient_ToServer_MoveBookings->setChecked(false);
    rComandi->setVisible(false);
    ImpostaTitolo(TTraduci::Id(2016), kGoldenrod);
    ImpostaPasso(QString(), kDodgerBlue);
    // Without a server connection the machine is created but not started. The command bar is then
    // shown, so the operator can connect and retry, or cancel.
    if (ClientConnection_IsOnServer()) {
        Indicatore(true);
        FStateMachine->AvviaControlloCacheLocale(a_funzione);
    } else {
        Indicatore(false);
        ImpostaTitolo(u"Non connesso"_s, kGoldenrod);
        if (auto d = TDialogService::Get()) d->MostraMessaggio(TTraduci::Id(2017));
        rComandi->setVisible(true);
    }
}

// The common end of the errors that need the operator: red texts, no busy bar, and the retry and
// cancel buttons brought into view.
void TFrame_CacheLocale_Controller::MostraErrore(const QString& a_testo) {
    ImpostaTitolo(u"E' necessario intervenire"_s, kRosso);
    ImpostaPasso(a_testo, kRosso);
    Indicatore(false);
    rComandi->setVisible(true);
}

// Turns a progress state into title and step texts. The check page is brought to the front first,
// even from the log page, so the operator sees the change.
void TFrame_CacheLocale_Controller::AggiornaUI(U a_state) {
    CambiaPagina(P::pqVerifica);
    // Joins two translated texts on separate lines. Several errors pair the general text 2019 with
    // one of their own, such as 2019 and 1960 for more than one project.
    auto due = [](int a, int b) { return TTraduci::Id(a) + u'\n' + TTraduci::Id(b); };
    switch (a_state) {
        case U::aui_Err_DbLocationCfg_FileAssenteORotto:
        case U::aui_Err_DbLocationCfg_DiversoDaLAN:
        case U::aui_Err_DbLocationCfg_IndirizzoIPNonValido:
            MostraErrore(due(1956, 1957));
            break;
        case U::aui_Err_Ruolo:
            MostraErrore(TTraduci::Id(1966));
            break;
        case U::aui_Err_LetturaDelServer_NumeroDiProgetti:
            MostraErrore(due(1958, 1959));
            break;
        case U::aui_ScritturaDelProgettoSulServerInCorso:
            ImpostaTitolo(TTraduci::Id(1968), kDodgerBlue);
            ImpostaPasso(TTraduci::Id(1969), kDodgerBlue);
            break;
        case U::aui_ScritturaDelProgettoSulServerEseguita:
            ImpostaTitolo(TTraduci::Id(1970), kDodgerBlue);
            ImpostaPasso(TTraduci::Id(1971), kDodgerBlue);
            break;
        case U::aui_Err_ScritturaDelProgettoSulServer:
            ImpostaTitolo(TTraduci::Id(1972), kRosso);
            ImpostaPasso(TTraduci::Id(1973), kRosso);
            break;
        case U::aui_Err_Secondario_EsistePiuDiUnProgetto:
            MostraErrore(due(2019, 1960));
            break;
        case U::aui_Err_Secondario_ServerVuoto:
            MostraErrore(due(2019, 1961));
            break;
        case U::aui_Err_Secondario:
        case U::aui_Err_Primario:
            MostraErrore(TTraduci::Id(2019));
            break;
        case U::aui_Err_Primario_EsistePiuDiUnProgetto:
            MostraErrore(due(2019, 1962));
            break;
        case U::aui_Err_Primario_LetturaDelProgetto_SenzaCLOB:
            MostraErrore(due(2019, 1963));
            break;
        case U::aui_Err_Primario_UpdateDelProgettoSulServer:
            MostraErrore(due(2019, 1964));
            break;
        case U::aui_Err_BackupLocalePrimaDiSovrascrivereIlClient:
            MostraErrore(due(2019, 1965));
            break;
        case U::aui_Finito_Uguale:
            ImpostaTitolo(TTraduci::Id(1974), kDodgerBlue);
            ImpostaPasso(TTraduci::Id(1975), kDodgerBlue);
            break;
        case U::aui_Primario_SovrascritturaDelServerRiuscita:
            ImpostaTitolo(TTraduci::Id(1976), kDodgerBlue);
            ImpostaPasso(TTraduci::Id(1977), kDodgerBlue);
            // The bar goes off here because the copy to the server runs outside the state machine,
            // so Terminato does not follow to hide it.
            Indicatore(false);
            break;
        // States without a text of their own leave title and step as they are.
        default:
            break;
    }
}

// Receives the outcome of the check. The project id is stored before the page changes, because the
// confirm buttons use it later to know which project to copy.
void TFrame_CacheLocale_Controller::Terminato(R a_result, int64_t a_id) {
    Indicatore(false);
    FCasoPrimario_ProgettoId = a_id;
    switch (a_result) {
        case R::pclsm_Wait_Conferma_Copia_DAserver_Aclient:
            CambiaPagina(P::pqConfermaSovrascriviClient);
            break;
        case R::pclsm_Wait_Conferma_Copia_DAclient_Aserver:
            CambiaPagina(P::pqConfermaSovrascriviServer);
            break;
        case R::pclsm_OK:
            // The two final outcomes close the frame without writing the log from here: the first
            // argument is false, and the second tells success from failure.
            DoOnChiudi_Timer(false, true);
            break;
        case R::pclsm_Err:
            DoOnChiudi_Timer(false, false);
            break;
    }
}

// Opening the log also remembers where to return and whether the busy bar was showing, and loads
// the text as it is at that moment; lines added later do not appear until the log is opened again.
void TFrame_CacheLocale_Controller::CambiaPagina(P a_pagina) {
    if (a_pagina == P::pqLog) {
        // When the log is already open the saved page is kept. Otherwise the back button would
        // lead to the log itself, and the bar, hidden by then, would be remembered as off.
        if (FTabCorrente != P::pqLog) {
            FTabLog_RitornaAPagina = FTabCorrente;
            FTabLog_RipristinaAniIndicator = !AniIndicator1->isHidden();
        }
        Indicatore(false);
        memoLog->setPlainText(TestoLog());
    }
    FTabCorrente = a_pagina;
    tc->setCurrentIndex(int(a_pagina));
}

// Closes the frame once per check: later calls are ignored until AvviaControlloCacheLocale clears
// the flag. FOnChiudi is called from a 100 ms timer, so the code that asked for the closing has
// returned before the owner reacts.
void TFrame_CacheLocale_Controller::DoOnChiudi_Timer(bool a_log, bool a_success) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    Indicatore(false);
    if (a_log && FStateMachine) {
        TThreadStringBuilder* sb = FStateMachine->Log();
        sb->AppendLine(QString());
        // The result word goes into sentence 1981: text 1979 for success, 1980 for failure.
        sb->AppendLine(Format(TTraduci::Id(1981), {TTraduci::Id(a_success ? 1979 : 1980)}));
        sb->AppendLine(u"---"_s);
        sb->AppendLine(QString());
        sb->AppendLine(u"Seguono informazioni di servizio:"_s);
        sb->AppendLine(TRepository_Client_Queue::GetCurrent_OneLine());
        sb->AppendLine(TRepository_Client_Queue::Log_ToString());
        (void)TProgetto_LogFile_List::SalvaLog(sb->ToString());
        // The text has been handed to SalvaLog by now. From here on TestoLog gives only what is
        // added afterwards.
        sb->Clear();
    }
    TTimerOneShot::Start(100, this, [this, a_success]() {
        if (FOnChiudi) {
            // The copy keeps the function alive while it runs, even if the callee clears
            // FOnChiudi, as PrimaDiChiamareFree does.
            auto cb = FOnChiudi;
            cb(a_success);
        }
    });
}

// Asks before giving up. With no dialog service the answer counts as no, so nothing closes without
// a confirmation. A yes is written to the log, which is then saved, and the closing reports
// failure.
void TFrame_CacheLocale_Controller::ConfermaAnnulla(const QString& a_testo) {
    auto d = TDialogService::Get();
    if (!d || !d->ChiediSiNo(a_testo)) return;
    Appendi(QString());
    Appendi(TTraduci::Id(1978));
    Appendi(QString());
    DoOnChiudi_Timer(true, false);
}

// Overwrites the local project with the server's. Runs after the confirmation, with the id that
// Terminato stored.
void TFrame_CacheLocale_Controller::AvviaSovrascritturaClient() {
    CambiaPagina(P::pqVerifica);
    const int64_t id = FCasoPrimario_ProgettoId;
    if (id <= 0) {
        Appendi(TTraduci::Id(1986));
        return;
    }
    // The safety copy is a project archive of "ProjectBackup", so the backups view can restore it.
    QString copia, err;
    // The backup comes before anything is overwritten, and a failure stops here with the reason in
    // the log and the local project not yet touched. On success the path goes on to the import
    // view.
    if (!TProgetto_Dati_ZipHelper_Client::CreateBackup(copia, err)) {
        Appendi(TTraduci::Id(1987));
        Appendi(err);
        Appendi(TTraduci::Id(1988));
        AggiornaUI(U::aui_Err_BackupLocalePrimaDiSovrascrivereIlClient);
        return;
    }
    Internal_AvviaImportaProgetto_Runnable(id, copia);
}

// Marks the copy as running, which makes the retry button do nothing until ImportazioneTerminata
// clears the mark. The view has to be shown first, since that call creates it when needed.
void TFrame_CacheLocale_Controller::Internal_AvviaImportaProgetto_Runnable(int64_t a_progettoId, const QString& a_backFile) {
    Indicatore(false);
    FCopiaInCorso = true;
    ViewImporta_Mostra();
    // The log is lent, not given: it stays with the state machine, which is why a new check
    // detaches the view first.
    FView_ImportaProgetto->AvviaImportazione(FLogger, FStateMachine ? FStateMachine->Log() : nullptr, a_progettoId, a_backFile);
}

// The view is created at the first import and used again for later ones, so its end callback is
// connected once. It covers the whole frame and is raised above the pages.
void TFrame_CacheLocale_Controller::ViewImporta_Mostra() {
    FViewAperta = TViewApertaEnum::va_ImportaProgetto;
    if (!FView_ImportaProgetto) {
        FView_ImportaProgetto = new TFrame_CacheLocale_ImportaProgettoDalServer_Progress(this);
        FView_ImportaProgetto->FOnImportazioneTerminata = [this](bool a_success) {
            TUIExceptionGuard::Esegui(u"CacheLocale.Importa"_s, [&]() { ImportazioneTerminata(a_success); });
        };
    }
    FView_ImportaProgetto->setParent(this);
    FView_ImportaProgetto->setGeometry(rect());
    FView_ImportaProgetto->show();
    FView_ImportaProgetto->raise();
}

// The import view is in no layout, so it has to follow the frame's size by hand; this is done
// while it is hidden too.
void TFrame_CacheLocale_Controller::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (FView_ImportaProgetto) FView_ImportaProgetto->setGeometry(rect());
}

// Only hides the view. This runs from the view's own callback, where deleting it would destroy the
// object that is still executing; PrimaDiChiamareFree deletes it later.
void TFrame_CacheLocale_Controller::ViewImporta_Chiudi() {
    FViewAperta = TViewApertaEnum::va_Nessuna;
    if (FView_ImportaProgetto) FView_ImportaProgetto->hide();
}

// Ends the import, whichever way it went. The running mark is cleared before the commands come
// back, so a retry is accepted as soon as its button can be seen.
void TFrame_CacheLocale_Controller::ImportazioneTerminata(bool a_success) {
    ViewImporta_Chiudi();
    FCopiaInCorso = false;
    if (a_success) {
        ImpostaTitolo(TTraduci::Id(2014), 0xFF008000);
        ImpostaPasso(QString(), kDodgerBlue);
        // A successful import closes the frame, saves the log and reports success to the owner.
        DoOnChiudi_Timer(true, true);
        return;
    }
    // The operator gave the import up: the check can be run again or cancelled from here.
    CambiaPagina(P::pqVerifica);
    ImpostaTitolo(TTraduci::Id(1996), kRosso);
    ImpostaPasso(QString(), kRosso);
    rComandi->setVisible(true);
}

// Replaces the server's project with the local one, moving the bookings too if asked. The work
// runs on a pool task, and its result comes back to the main thread through the event queue.
void TFrame_CacheLocale_Controller::AvviaSovrascritturaServer(bool a_spostaPrenotazioni) {
    CambiaPagina(P::pqVerifica);
    AggiornaUI(U::aui_ScritturaDelProgettoSulServerInCorso);
    const int64_t id = FCasoPrimario_ProgettoId;
    // Ids start above zero here; without one there is no project to write to, so the error is
    // shown and no task starts.
    if (id <= 0) {
        Appendi(TTraduci::Id(1989));
        AggiornaUI(U::aui_Err_Primario_UpdateDelProgettoSulServer);
        return;
    }
    // Set before the task is queued, so that no retry can replace the state machine while the
    // server is being written.
    FCopiaInCorso = true;
    Indicatore(true);
    QPointer<TFrame_CacheLocale_Controller> self(this);
    auto logger = FLogger;
    // The server's project is replaced off the main thread; the interface stays live meanwhile.
    QThreadPool::globalInstance()->start([self, logger, id, a_spostaPrenotazioni]() {
        // The task writes to builders of its own because the state machine and its log can go away
        // while it runs. Shared ownership keeps both alive until the queued result has read them.
        auto own = std::make_shared<TThreadStringBuilder>();
        auto sposta = std::make_shared<TThreadStringBuilder>();
        bool ok = false;
        try {
            ok = TProgetto_CacheLocale_ORM_Helper::Update(logger, id, true, true, own.get());
            // Bookings are moved only after the project has been written; if the update fails they
            // stay on the device.
            if (ok && a_spostaPrenotazioni) TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(sposta.get());
        } catch (const std::exception& e) {
            // An exception must not leave a pool task, as that would end the program. It becomes a
            // failure, with its message as text for the log.
            ok = false;
            own->AppendLine(ExceptionMessageText(e));
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, ok, own, sposta]() {
                // Checked on the main thread, the one that destroys the frame, so the pointer
                // cannot become null between this test and its use.
                if (!self) return;
                TUIExceptionGuard::Esegui(u"CacheLocale.AggiornaServer"_s, [&]() {
                    // Cleared ahead of both outcomes: on failure MostraErrore brings the retry
                    // button back, and it would do nothing with the mark still set.
                    self->FCopiaInCorso = false;
                    if (!ok) {
                        if (self->FStateMachine) self->FStateMachine->Log()->Append(own->ToString());
                        self->AggiornaUI(U::aui_Err_Primario_UpdateDelProgettoSulServer);
                        return;
                    }
                    if (self->FStateMachine) {
                        self->FStateMachine->Log()->Append(TTraduci::Id(1990));
                        self->FStateMachine->Log()->Append(sposta->ToString());
                    }
                    self->AggiornaUI(U::aui_Primario_SovrascritturaDelServerRiuscita);
                    // Comes after the texts were added, because closing saves the log and then
                    // empties it.
                    self->DoOnChiudi_Timer(true, true);
                });
            },
            Qt::QueuedConnection);
    });
}
