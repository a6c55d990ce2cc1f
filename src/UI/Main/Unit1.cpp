/*
 * Builds the program's main window and runs it from construction to teardown. The constructor lays
 * out the bars and the content area and gives the command dispatcher, the hosted views and the
 * side menu closures over the window's state. The first activation then has an earlier season's
 * folders copied and starts the load and the database through FAvvio, whose signals lead on to the
 * access step. Commands from the big buttons and from the menu arrive as messages and meet in
 * Internal_EseguiComandoDaMenu. FViewApertaEnum records which view covers the window, and the main
 * view's bars are hidden and shown around it. Teardown runs once, in FormDestroy, where the order
 * of the steps matters.
 */
#include "UI/Main/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

#include "App/TVShow/EmbeddedHttpServer_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/Frame_CacheLocale_Controller_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Main_MenuLaterale_Unit.h"
#include "UI/Main/Main_TitoloStagione_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "App/Main_Avvio_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/OpenURL_Unit.h"
#include "CacheDeiDatiSulServer/PrevVersionCopy_Unit.h"
#include "CacheDeiDatiSulServer/PrevVersionStartupHint_Unit.h"
#include "UI/Kit/TControlMover_iOS_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Foundation/TStopWatch_LogHelper_Unit.h"
#include "Modelli/Base/TFormResizedMessage_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "App/TMain_ClientConnection_Server_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QPushButton* PulsanteBarra(QWidget* a_parent, const QString& a_testo, uint32_t a_colore) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    // The only place marker is %1, filled with the CSS form of a_colore; a caller that sets
    // another style sheet later replaces this one whole, hover rule included.
    b->setStyleSheet(u"QPushButton { border: none; color: %1; font-size: 14px; padding: 4px 10px; }"
                     u"QPushButton:hover { background: rgba(0,0,0,20); }"_s.arg(TKitStyle::ColoreCss(a_colore)));
    return b;
}
// "Calvexa - Stagione <year>": the caption's start (the project's season) and the about box (the
// build's).
QString TestoStagione(int32_t a_anno) {
    // For 2025 the marker %YEAR% in the translated text becomes 2025; a translation without the
    // marker comes back as it is.
    QString t = TTraduci::Id(2361);
    t.replace(u"%YEAR%"_s, QString::number(a_anno));
    return t;
}
// A makers' page without an address has nothing to open: its button goes.
void AggiornaPulsantiSocial(QPushButton* a_x, QPushButton* a_facebook) {
    // Run at construction and again from Traduci, so a button follows the address in force at that
    // moment.
    a_x->setVisible(!TIndirizziProduttore::PaginaX().isEmpty());
    a_facebook->setVisible(!TIndirizziProduttore::PaginaFacebook().isEmpty());
}
// The operator button's picture: a head and shoulders in grey (half opacity, as the tool bar's icons).
QIcon IconaUtente() {
    // Drawn at 56 pixels and shown at 28 by the caller, so the picture is scaled down and not up.
    QPixmap pm(56, 56);
    // A new pixmap holds undefined pixels: without this fill the icon could show rubbish around
    // the figure.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QRectF(18, 6, 20, 20));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is half a turn. The circle spans y
    // 30 to 70 and only its upper half is drawn, from 30 to 50, which gives the shoulders under
    // the head.
    p.drawChord(QRectF(8, 30, 40, 40), 0, 180 * 16);
    return QIcon(pm);
}

// The side menu button's picture: the image library's blue menu sign at half opacity, as the
// tool bar's icons, or three lines drawn when the library has none.
QIcon IconaMenuLaterale() {
    QImage img;
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.5);
    // Both tests are needed for the library's picture to be used: a successful call that leaves an
    // empty image also falls back to the drawn lines.
    if (TKitImageLibrary::LoadImage(int32_t(TImmagineId::iid_MenuLaterale_blue), img) && !img.isNull()) {
        p.drawImage(QRectF(4, 4, 48, 48), img);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1E, 0x90, 0xFF));
        // Each line is 5 pixels high and starts 12 below the one before, which leaves gaps of 7:
        // 14 to 19, 26 to 31, 38 to 43.
        for (int y : {14, 26, 38}) p.drawRoundedRect(QRectF(10, y, 36, 5), 2, 2);
    }
    return QIcon(pm);
}

}  // namespace

// The three objects made here come before FormCreate, which calls FAvvio straight away and builds
// closures over the connection and its state.
TForm1::TForm1(std::unique_ptr<IMain_ClientConnection> a_connessione, QWidget* a_parent)
    : QMainWindow(a_parent), FConnessione(std::move(a_connessione)) {
    // A caller may hand in its own connection; null gets the server one, so the methods that
    // follow can use FConnessione without a test.
    if (!FConnessione) FConnessione = std::make_unique<TMain_ClientConnection_Server>();
    FConnessioneStato = std::make_unique<TMain_ConnessioneStato>(FConnessione.get());
    FAvvio = std::make_unique<TMain_Avvio>();
    FormCreate();
}

// Covers a window deleted without having been closed; when closeEvent has already torn it down,
// FormDestroy returns at once.
TForm1::~TForm1() { FormDestroy(); }

// Works out the opening rectangle from the saved one and the screen's usable area. For example,
// 1000x700 saved at (3000, 100) with a 1920x1080 screen at the origin: the right edge 3999 is past
// 1919, the window moves left to x = 920, and y stays 100.
QRect TForm1::GeometriaIniziale(const QRect& a_salvata, const QRect& a_schermo) {
    // Without a valid screen there is nothing to fit into: the saved rectangle is taken unchecked,
    // or a fixed size when there is none.
    if (!a_schermo.isValid()) return a_salvata.isValid() ? a_salvata : QRect(0, 0, 1024, 700);
    constexpr int kMinimo = 320;
    // A side under 320 counts as nothing saved. The null rectangle passed when no geometry exists
    // has sides of 0 and so falls through to the default below.
    if (a_salvata.width() >= kMinimo && a_salvata.height() >= kMinimo) {
        // The size is cut to the screen's before any move. As the window then fits, pulling back
        // the right or bottom edge can't push the left or top one out.
        QRect r(a_salvata.topLeft(), a_salvata.size().boundedTo(a_schermo.size()));
        // A window left on a screen that is no longer there comes back onto this one.
        if (r.right() > a_schermo.right()) r.moveRight(a_schermo.right());
        if (r.bottom() > a_schermo.bottom()) r.moveBottom(a_schermo.bottom());
        if (r.left() < a_schermo.left()) r.moveLeft(a_schermo.left());
        if (r.top() < a_schermo.top()) r.moveTop(a_schermo.top());
        return r;
    }
    // Nine tenths of the screen, centred: on 1920x1080 this is 1728x972, with about 96 pixels free
    // at each side and 54 above and below.
    QRect r(QPoint(0, 0), a_schermo.size() * 0.9);
    r.moveCenter(a_schermo.center());
    return r;
}

// Sets the normal size and only remembers whether to maximise; FormActivate applies that later,
// when the window is first activated.
void TForm1::Finestra_ApplicaGeometriaSalvata() {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool massimizzata = false, esiste = false;
    // A failed read counts as no saved geometry, whatever the call left in the other values.
    if (!TCfgRepository::Read_MainWindow(x, y, w, h, massimizzata, esiste)) esiste = false;
    // With nothing saved the window opens maximised; otherwise it opens as it was left.
    FFinestra_Massimizzata = !esiste || massimizzata;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // The available geometry leaves out task bars and docks. With no primary screen the area stays
    // null, which GeometriaIniziale accepts.
    const QRect area = schermo ? schermo->availableGeometry() : QRect();
    setGeometry(GeometriaIniziale(esiste ? QRect(x, y, w, h) : QRect(), area));
}

void TForm1::Finestra_SalvaGeometria() {
    // While maximised or full screen, geometry() is the enlarged size. The normal one is saved,
    // with the maximised state as a separate flag, so that restoring the window later gives back
    // its former size.
    const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    // With an invalid rectangle nothing is written, and the values saved before stay in place.
    if (!g.isValid()) return;
    (void)TCfgRepository::Write_MainWindow(g.x(), g.y(), g.width(), g.height(), isMaximized());
}

// Creates the widgets and the closures that tie them to the other objects. It runs inside the
// constructor, before the window is shown, so loading the project and starting the database are
// left to FormActivate.
void TForm1::FormCreate() {
    setObjectName(u"Form1"_s);
    // Tab, Enter and Esc through every page and pop-up, while the window lives.
    TKitTastiera::Installa(this);
    auto* central = new QWidget(this);
    central->setObjectName(u"Form1_Client"_s);
    setCentralWidget(central);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    ToolBar1 = new QWidget(central);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setFixedHeight(46);
    // Has the plain widget paint its style sheet background. The rule is tied to the object name,
    // so the name must stay in step with it and the children don't take on the border.
    ToolBar1->setAttribute(Qt::WA_StyledBackground, true);
    ToolBar1->setStyleSheet(u"#ToolBar1 { background: #F7F7F7; border-bottom: 1px solid #E0E0E0; }"_s);
    auto* tl = new QHBoxLayout(ToolBar1);
    tl->setContentsMargins(4, 0, 8, 0);
    lyBtnMenuLaterale = new QWidget(ToolBar1);
    lyBtnMenuLaterale->setFixedWidth(65);
    auto* ml = new QHBoxLayout(lyBtnMenuLaterale);
    ml->setContentsMargins(0, 0, 0, 0);
    sbtnMenuLaterale = PulsanteBarra(lyBtnMenuLaterale, QString(), 0xFF505050);
    sbtnMenuLaterale->setObjectName(u"sbtnMenuLaterale"_s);
    sbtnMenuLaterale->setFixedSize(44, 46);
    sbtnMenuLaterale->setIcon(IconaMenuLaterale());
    sbtnMenuLaterale->setIconSize(QSize(28, 28));
    ml->addWidget(sbtnMenuLaterale);
    ml->addStretch(1);
    sbtnControllaAggiornamenti = PulsanteBarra(ToolBar1, u"Aggiornamenti"_s, 0xFF1E90FF);
    sbtnControllaAggiornamenti->setFixedWidth(129);
    lblTitolo = new QLabel(u"Calvexa"_s, ToolBar1);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(u"font-weight: bold; font-size: 16px;"_s);
    sbtnUtente = PulsanteBarra(ToolBar1, QString(), 0xFF505050);
    sbtnUtente->setFixedSize(44, 46);
    sbtnUtente->setIcon(IconaUtente());
    sbtnUtente->setIconSize(QSize(28, 28));
    tl->addWidget(lyBtnMenuLaterale);
    tl->addWidget(sbtnControllaAggiornamenti);
    // Left of the title stand 4 + 65 + 129 = 198 pixels, the layout's own gaps aside. The spacer
    // that follows is 146 wide and, with the button's 44 and the margin's 8, makes 198 on the
    // right as well. A change to one of these widths has to go into that sum.
    tl->addWidget(lblTitolo, 1);
    // The title stays in the middle of the bar.
    tl->addSpacing(65 + 129 - 44 - 4);
    tl->addWidget(sbtnUtente);
    lay->addWidget(ToolBar1);

    lyContenutoProprio = new QWidget(central);
    auto* cl = new QVBoxLayout(lyContenutoProprio);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    rContenutoProprio_Back = new QWidget(lyContenutoProprio);
    rContenutoProprio_Back->setObjectName(u"rContenutoProprio_Back"_s);
    rContenutoProprio_Back->setAttribute(Qt::WA_StyledBackground, true);
    rContenutoProprio_Back->setStyleSheet(
        u"#rContenutoProprio_Back { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FEFDF1, stop:1 #F1F9F1); }"_s);
    // Stays empty for now: iFormActivate_Step_AfterCopyPrevFolder adds the big buttons' frame to
    // this layout.
    auto* bl = new QVBoxLayout(rContenutoProprio_Back);
    bl->setContentsMargins(0, 0, 0, 0);
    cl->addWidget(rContenutoProprio_Back, 1);
    lay->addWidget(lyContenutoProprio, 1);

    // The bottom bar belongs to the main view's content: it goes with it when a view covers the window.
    rInferiore = new TKitRettangolo(lyContenutoProprio, 0xFFC8D4DE);
    rInferiore->setFixedHeight(50);
    auto* il = new QHBoxLayout(rInferiore);
    il->setContentsMargins(12, 2, 4, 2);
    sbtnInviaEMailSupporto = PulsanteBarra(rInferiore, u"Aiuto"_s, 0xFFDAA520);
    lyButtonServerSync = new QWidget(rInferiore);
    // The holder, not the button, is what gets shown and hidden, so frame and margins go with it.
    lyButtonServerSync->setFixedSize(124, 46);
    auto* sl = new QHBoxLayout(lyButtonServerSync);
    sl->setContentsMargins(0, 4, 0, 4);
    sbtnSincronizza = PulsanteBarra(lyButtonServerSync, u"Sincronizza"_s, 0xFF000000);
    sbtnSincronizza->setStyleSheet(u"QPushButton { background: #F3EBCC; border: 1px solid yellow; border-radius: 4px; }"_s);
    sl->addWidget(sbtnSincronizza);
    sbtnOnlineManual = PulsanteBarra(rInferiore, QString(), 0xFF1E90FF);
    sbtnTwitter = PulsanteBarra(rInferiore, QString(), 0xFF1E90FF);
    sbtnTwitter->setObjectName(u"sbtnTwitter"_s);
    sbtnFacebook = PulsanteBarra(rInferiore, QString(), 0xFF1E90FF);
    sbtnFacebook->setObjectName(u"sbtnFacebook"_s);
    sbtnOnlineManual->setIcon(QIcon(u":/UI/Immagini/Main/img_help_circle_48px_1E90FF.svg"_s));
    sbtnTwitter->setIcon(QIcon(u":/UI/Immagini/Main/img_social_x_48px_1E90FF.svg"_s));
    sbtnFacebook->setIcon(QIcon(u":/UI/Immagini/Main/img_social_facebook_48px_1E90FF.svg"_s));
    for (auto* b : {sbtnOnlineManual, sbtnTwitter, sbtnFacebook}) {
        b->setFixedSize(48, 46);
        b->setIconSize(QSize(28, 28));
    }
    il->addWidget(sbtnInviaEMailSupporto);
    il->addStretch(1);
    il->addWidget(lyButtonServerSync);
    il->addStretch(1);
    il->addWidget(sbtnOnlineManual);
    il->addWidget(sbtnTwitter);
    il->addWidget(sbtnFacebook);
    cl->addWidget(rInferiore);
    AggiornaPulsantiSocial(sbtnTwitter, sbtnFacebook);

    FControlMover = std::make_unique<TControlMover_iOS>();
    FControlMover->AssociaForm(this);
    AggiornaTitoloFinestra();
    // The caption follows the project's seasons: loaded, reloaded, edited.
    new TMain_TitoloStagione(this, [this] {
        // The season's notice can still arrive once teardown has begun; the title is then left
        // alone.
        if (!FDistrutto) AggiornaTitoloFinestra();
    });
    StatoSpiaggia_Log_Imposta(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs());
    FSWLogCreate = std::make_unique<TStopWatch_LogHelper>();
    FAvvio->CreaStartupLog();
    TMain_Avvio::ImpostaLingua();
    (void)TMain_AvvioUtilita::ExtractBundleZip(nullptr);
    // The synchronisation button shows only when the device holds the newer project.
    lyButtonServerSync->setVisible(false);
    // Off until the help view is registered.
    sbtnInviaEMailSupporto->setEnabled(false);
    AppMenu_Crea();
    // A desktop window, not a phone's: the last size, or most of the screen (once the menu bar is
    // in, so the size set is the size kept).
    Finestra_ApplicaGeometriaSalvata();

    connect(sbtnUtente, &QPushButton::clicked, this, [this]() {
        // The 20 ms let the click finish first: ViewPassword_Mostra hides the tool bar and
        // disables this very button.
        TTimerOneShot::Start(20, this, [this]() { ViewPassword_Mostra(); });
    });
    connect(sbtnControllaAggiornamenti, &QPushButton::clicked, this, []() { TCalvexaPathHelper::ApriControlloAggiornamenti(); });
    connect(sbtnOnlineManual, &QPushButton::clicked, this, []() {
        (void)OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_OnlineManual, TCalvexaPathHelper::GetURL_GuidaInLinea());
    });
    // The makers' social pages are settings (shown only with an address).
    connect(sbtnTwitter, &QPushButton::clicked, this, []() {
        (void)OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Twitter, TIndirizziProduttore::PaginaX());
    });
    connect(sbtnFacebook, &QPushButton::clicked, this, []() {
        (void)OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Facebook, TIndirizziProduttore::PaginaFacebook());
    });
    connect(sbtnSincronizza, &QPushButton::clicked, this, [this]() { sbtnSincronizzaClick(); });
    connect(sbtnInviaEMailSupporto, &QPushButton::clicked, this, [this]() {
        if (!FAiuto_Apri) return;
        TTimerOneShot::Start(20, this, [this]() {
            // Tested a second time because ImpostaAiuto may have taken the function away during
            // the 20 ms.
            TUIExceptionGuard::Esegui(u"MAIN.Aiuto"_s, [this] { if (FAiuto_Apri) FAiuto_Apri(); });
        });
    });

    // The dispatcher reaches the window through these closures alone. They read the fields at the
    // moment of the call, so a change of view, connection or access needs no further notice to it.
    TMainComandi_Ambiente amb;
    amb.Log = [this](const QString& a_t) {
        // The log list lives in the big buttons' frame, which is made after the first activation
        // and released in FormDestroy; lines sent outside that span are dropped.
        if (FView_PulsantiGrandi_Phone) FView_PulsantiGrandi_Phone->InternalLogListView(a_t);
    };
    amb.MostraMessaggio = [this](const QString& a_t) { MostraMessaggio(a_t); };
    amb.DatiCaricati = [this]() { return FAvvio->DatiCalvexaCaricati(); };
    amb.MenuLateraleChiusuraInCorso = [this]() { return FMenuLaterale_ChiusuraInCorso; };
    amb.ViewAperta = [this]() { return FViewApertaEnum; };
    // Writes the field alone, whereas TForm1::ImpostaViewAperta also suspends the connection.
    amb.ImpostaViewAperta = [this](TViewAperta_Enum a_v) { FViewApertaEnum = a_v; };
    amb.MainView_Mostra = [this]() { MainView_Mostra(); };
    amb.MainView_Nascondi = [this]() { MainView_Nascondi(); };
    amb.IsConnessoAlDb = [this]() { return FConnessioneStato->IsConnessoAlDb(); };
    amb.IsServerMode = [this]() { return FConnessioneStato->IsServerMode(); };
    amb.IsOnServer = [this]() { return FConnessione->IsOnServer(); };
    amb.DeterminaLatoPiuRecente = [this](QString* a_t) { return FConnessione->DeterminaLatoPiuRecente(a_t); };
    amb.AccessoValido = []() { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); };
    amb.IsAdmin = []() { return TPassword_Controller::Instance()->IsConnessoAmministratore(); };
    amb.Ruolo = []() { return TPassword_Controller::Instance()->UltimoAccesso_Role(); };
    // Made before the side menu, whose Disponibile closure asks it which commands can be used.
    FDispatcher = std::make_unique<TMainComandi_Dispatcher>(std::move(amb));

    // Hosted views share FViewApertaEnum and the same show and hide steps as the window's own
    // views, so closeEvent and the dispatcher see one single state.
    TMain_VisteOspitate_Ambiente va;
    va.SetViewAperta = [this](TViewAperta_Enum a_v) { FViewApertaEnum = a_v; };
    va.MainView_Mostra = [this]() { MainView_Mostra(); };
    va.MainView_Nascondi = [this]() { MainView_Nascondi(); };
    FVisteOspitate = new TMain_VisteOspitate(this, std::move(va));

    TMain_MenuLaterale_Ambiente ma;
    ma.Disponibile = [this](int32_t a_id) { return FDispatcher->AzioneDisponibile(a_id); };
    FMenuLaterale = new TMain_MenuLaterale(this, ToolBar1, std::move(ma));
    connect(sbtnMenuLaterale, &QPushButton::clicked, this, [this]() {
        TUIExceptionGuard::Esegui(u"MAIN.MenuLaterale"_s, [this]() { FMenuLaterale->Inverti(); });
    });
}


// Joins up to three parts: the season, the version in brackets, the operator. With version 3.1 and
// operator Mario, the season text is followed by text 1154 and 3.1 in brackets, then by " -
// Mario". A part with no value leaves no trace, so the method can run before anyone has logged in
// and is called again after each access.
void TForm1::AggiornaTitoloFinestra() {
    QString t = TestoStagione(TMain_TitoloStagione::AnnoDelProgetto());
    const QString ver = TMain_AvvioUtilita::GetMainBundleInfoString();
    if (!ver.isEmpty()) t += u" ("_s + TTraduci::Id(1154) + u' ' + ver + u')';
    auto* pc = TPassword_Controller::Instance();
    if (pc->UltimoAccesso_Valido() && !pc->UltimoAccesso_UserName().isEmpty()) t += u" - "_s + pc->UltimoAccesso_UserName();
    setWindowTitle(t);
}

void TForm1::Traduci() {
    lblTitolo->setText(TTraduci::Id(691));
    AggiornaTitoloFinestra();
    // At the first call, from FormActivate, this frame isn't there yet; the step that creates it
    // calls its Traduci itself.
    if (FView_PulsantiGrandi_Phone) FView_PulsantiGrandi_Phone->Traduci();
    sbtnInviaEMailSupporto->setText(TTraduci::Id(2353));
    sbtnSincronizza->setText(TTraduci::Id(2354));
    sbtnControllaAggiornamenti->setText(TTraduci::Id(2608));
    sbtnMenuLaterale->setToolTip(u"Mostra o nascondi il menu laterale."_s);
    sbtnUtente->setToolTip(u"Seleziona l'utente."_s);
    sbtnFacebook->setToolTip(u"Vai alla pagina Facebook dedicata a Calvexa."_s);
    sbtnTwitter->setToolTip(u"Vai alla pagina Twitter dedicata a Calvexa."_s);
    AggiornaPulsantiSocial(sbtnTwitter, sbtnFacebook);
    sbtnOnlineManual->setToolTip(u"Consulta il manuale illustrato sul sito Calvexa."_s);
    sbtnSincronizza->setToolTip(u"Sovrascrivi la topologia e il listino."_s);
    sbtnInviaEMailSupporto->setToolTip(u"Supporto, Manuale, Aggiornamenti."_s);
}

void TForm1::showEvent(QShowEvent* a_event) {
    QMainWindow::showEvent(a_event);
    // A window can be shown without ever becoming the active one. This timer makes sure the
    // start-up runs then too; if changeEvent gets there first, PrimaAttivazione ignores the later
    // call.
    if (!FFormActivate_InizializzazioneEseguita)
        TTimerOneShot::Start(1, this, [this]() { PrimaAttivazione(); });
}

void TForm1::changeEvent(QEvent* a_event) {
    QMainWindow::changeEvent(a_event);
    // The same event type is sent when the window loses activation, hence the second test.
    if (a_event->type() == QEvent::ActivationChange && isActiveWindow()) PrimaAttivazione();
}

void TForm1::PrimaAttivazione() {
    if (FFormActivate_InizializzazioneEseguita) return;
    // Raised before the work starts: maximising the window or showing a message inside
    // FormActivate can send new activation events, which would otherwise run the start-up again.
    FFormActivate_InizializzazioneEseguita = true;
    TUIExceptionGuard::Esegui(u"Form1.Activate"_s, [this]() { FormActivate(); });
}

void TForm1::FormActivate() {
    // Any non-empty value of the variable keeps the window at its normal size. The flag is added
    // to the current state, so the other state bits survive.
    if (qEnvironmentVariableIsEmpty("CALVEXA_NO_MAXIMIZE") && FFinestra_Massimizzata)
        setWindowState(windowState() | Qt::WindowMaximized);
    Traduci();
    FAvvio->ScriviRigheStartup();
    // An earlier season's folders are copied (off the main thread) before the database starts;
    // the rest of the start-up follows in every case.
    TMain_Avvio* avvio = FAvvio.get();
    // The log closure holds only FAvvio's object, not the window, because the copy runs off the
    // main thread. The second closure carries the start-up on.
    TPrevVersionCopy::CopyPrevFolderASync(
        this, [avvio](const QString& a_t) { avvio->ScriviStartupLog(a_t); },
        [this]() { TUIExceptionGuard::Esegui(u"Form1.Activate"_s, [this]() { iFormActivate_Step_AfterCopyPrevFolder(); }); });
}

// Subscribes to the button messages, builds the big buttons' frame and connects FAvvio's signals,
// and only then starts it. Connecting after Avvia could miss a signal that comes early.
void TForm1::iFormActivate_Step_AfterCopyPrevFolder() {
    auto& mm = TMessageManager::DefaultManager();
    // The one-time rewrite of the pictures' paths runs in the start's own order, after the
    // recovery of a half-done swap (TMain_Avvio::Avvia).
    FMainView_PulsanteGrandeController_MessageSubscriberId =
        mm.SubscribeToMessage<TMainView_PulsanteGrandeController_Message>(
            [this](const void*, const TMainView_PulsanteGrandeController_Message& a_m) {
                // The message goes to every subscriber of its type. One addressed to another view
                // is logged and left alone, or the command would be run here as well.
                if (a_m.DestinatarioMessaggio() != u"MainView"_s) {
                    if (FView_PulsantiGrandi_Phone)
                        FView_PulsantiGrandi_Phone->InternalLogListView(
                            Format(u"[MAIN] ButtonMessage EXIT Dest \"%s\"."_s, {a_m.DestinatarioMessaggio()}));
                    return;
                }
                if (FView_PulsantiGrandi_Phone)
                    FView_PulsantiGrandi_Phone->InternalLogListView(Format(u"[MAIN] ButtonMessage ID %d. "_s, {a_m.PulsanteId()}));
                Internal_EseguiComandoDaMenu(a_m.PulsanteId());
            });
    FView_PulsantiGrandi_Phone = new TFrame_MainView_Phone_PulsantiGrandi(
        rContenutoProprio_Back, [this](int32_t a_id) { return FDispatcher->AzioneDisponibile(a_id); });
    FView_PulsantiGrandi_Phone->Traduci();
    rContenutoProprio_Back->layout()->addWidget(FView_PulsantiGrandi_Phone);
    // A negative id means not subscribed; FormDestroy puts -1 back after unsubscribing.
    if (FViewMessageSubscriberId < 0)
        FViewMessageSubscriberId = mm.SubscribeToMessage<TViewMessage>([](const void*, const TViewMessage&) {
            // No view of this build closes through a view message yet.
        });
    TFormResizedMessage::Send(TFormId::fid_Main);

    // The load and the database start go off the main thread; the access step waits for the load.
    // A data folder that cannot be written has been told once; what follows from it is logged.
    connect(FAvvio.get(), &TMain_Avvio::CaricamentoTerminato, this, [this](bool, const QString& a_messaggi) {
        if (!a_messaggi.isEmpty() && FAvvio->Verifica().CartellaNonScrivibile.isEmpty()) MostraMessaggio(a_messaggi);
    });
    connect(FAvvio.get(), &TMain_Avvio::DatabaseTerminato, this, [this](bool a_ok, const QString& a_err) {
        if (!a_ok) {
            // The program never goes on without its bookings database: told, with its folder, then closed.
            const QString testo = TMain_Avvio::MessaggioSenzaDatabase(a_err);
            FAvvio->ScriviStartupLog(testo);
            MostraMessaggio(testo);
            // Queued, so that this slot returns before the closing starts; closing runs
            // FormDestroy, which takes apart what the slot works with.
            QMetaObject::invokeMethod(this, [this]() { ChiudiSuRichiestaDelSistema(); }, Qt::QueuedConnection);
            return;
        }
        // Until the database has started there is no animation object, and Internal_ShowFrame and
        // Internal_HideFrame take their direct path.
        if (!FAnimazioneViewController) FAnimazioneViewController = std::make_unique<TQBX_AnimazioneView>(this);
        // Side menu commands get a listener only once the database is up. The test keeps a
        // repeated signal from subscribing twice, which would run each command twice.
        if (FMenuLaterale_MessageSubscriberId < 0)
            FMenuLaterale_MessageSubscriberId = TMessageManager::DefaultManager().SubscribeToMessage<TMessageFromMainMenu>(
                [this](const void*, const TMessageFromMainMenu& a_m) { Internal_EseguiComandoDaMenu(a_m.MenuItemId()); });
    });
    connect(FAvvio.get(), &TMain_Avvio::AccessoPronto, this, [this]() {
        if (FView_PulsantiGrandi_Phone) FView_PulsantiGrandi_Phone->CaricaImmagini();
        MainView_Access();
    });
    // Comes after the three connections above, so that none of the results can go unheard.
    FAvvio->Avvia();
    if (!TCalvexaPathHelper::CreaCartelleSeNecessario()) FAvvio->ScriviStartupLog(u"[STARTUP] ERR! Cartelle dati."_s);

    // FConnessioneStato decides when the cache check and the web server are wanted; the window
    // owns both and does the work through these closures.
    FConnessioneStato->OnAvviaServerCache = [this]() { ServerCache_Avvia_DopoControlloAuth(); };
    FConnessioneStato->OnWebServer_AggiornaDaCfg = [this]() { EmbeddedWebServer_AggiornaDaCfg(); };
    FConnessioneStato->OnWebServer_Ferma = [this]() { EmbeddedWebServer_Ferma(); };
    FConnectionStatus_Listener = std::make_unique<TMain_ConnectionStatus_Listener>();
    FConnectionStatus_Listener->FOnConnectionStatusChanged = [this](TDb_Enum a_mode) { ConnectionStatus_Cambiato(int32_t(a_mode)); };
    FConnessione->SetOnLogText([this](const QString& a_t) {
        if (FView_PulsantiGrandi_Phone) FView_PulsantiGrandi_Phone->InternalLogListView(a_t);
    });
    // With 8 logical cores this allows 80 pool threads at a time. FormDestroy waits for every task
    // in this same pool.
    QThreadPool::globalInstance()->setMaxThreadCount(10 * QThread::idealThreadCount());
}

// Logs in the remembered operator if it can, and then starts the first synchronisation at once.
// Otherwise the password view opens, and it is ViewPassword_RichiestaDiChiusuraInterna that starts
// it. The notice on earlier versions follows in both cases.
void TForm1::MainView_Access() {
    QString msg;
    if (TCalvexa::ImpostaOperatoreRicordato(&msg)) {
        FAccessoEseguito = true;
        AggiornaTitoloFinestra();
        Progetto_SyncIniziale_Avvia();
    } else {
        // An empty text means there is no reason to tell the user, so the password view opens
        // without a message.
        if (!msg.isEmpty()) MostraMessaggio(msg);
        ViewPassword_Mostra();
    }
    MainView_AvvisoVersionePrecedente();
}

void TForm1::MainView_AvvisoVersionePrecedente() {
    TUIExceptionGuard::Esegui(u"MainView.Access"_s, [this]() {
        const int32_t prev = TPrevVersionStartupHint::DetectPreviousVersions([this](const QString& a_t) {
            FAvvio->ScriviStartupLog(a_t);
        });
        if (TPrevVersionStartupHint::DaMostrare(prev)) MostraMessaggio(TPrevVersionStartupHint::Testo());
    });
}

void TForm1::Progetto_SyncIniziale_Avvia() { (void)FConnessioneStato->Progetto_SyncIniziale_Avvia(); }

void TForm1::ConnectionStatus_Cambiato(int32_t a_mode) {
    const auto mode = TDb_Enum(a_mode);
    // The state is updated first, since the button's visibility at the end is computed from it.
    // When the listener is already gone, the connection counts as down.
    FConnessioneStato->ConnectionStatus_Cambiato(mode, FConnectionStatus_Listener && FConnectionStatus_Listener->GetIsConnected());
    if (FView_PulsantiGrandi_Phone && FConnectionStatus_Listener)
        FView_PulsantiGrandi_Phone->MostraStatoConnessione(FConnectionStatus_Listener->Ultimo());
    PulsanteSincronizza_Aggiorna();
}

void TForm1::PulsanteSincronizza_Aggiorna() { lyButtonServerSync->setVisible(FConnessioneStato->PulsanteSincronizzaVisibile()); }

// Asks whether the holder itself was hidden, not whether it can be seen: isVisible() would also
// say no whenever MainView_Nascondi has hidden the area around it.
bool TForm1::PulsanteSincronizzaVisibile() const { return !lyButtonServerSync->isHidden(); }

void TForm1::Internal_EseguiComandoDaMenu(int32_t a_id) {
    TUIExceptionGuard::Esegui(u"MAIN.ExecuteCmd"_s, [this, a_id]() { (void)FDispatcher->Esegui(a_id); });
}

void TForm1::ImpostaViewAperta(TViewAperta_Enum a_view) {
    FViewApertaEnum = a_view;
    FConnessione->SetSospendi(true);
}

// No stack of views is kept: whatever was open, the result is vaNessuna, and a_view serves only
// for the log line.
void TForm1::PopCurrentViewId(TViewAperta_Enum a_view) {
    if (FView_PulsantiGrandi_Phone)
        FView_PulsantiGrandi_Phone->InternalLogListView(Format(u"[Main]PopCurrentViewId %d -> None."_s, {int32_t(a_view)}));
    FViewApertaEnum = TViewAperta_Enum::vaNessuna;
}

void TForm1::MainView_Mostra() {
    lyContenutoProprio->setVisible(true);
    ToolBar1->setVisible(true);
    sbtnControllaAggiornamenti->setEnabled(true);
    sbtnUtente->setEnabled(true);
    if (FView_PulsantiGrandi_Phone) FView_PulsantiGrandi_Phone->Ridisegna();
}

void TForm1::MainView_Nascondi() {
    // The menu is built on the tool bar, so it closes before the bar disappears. The test is
    // needed because closures that lead here exist before the menu does.
    if (FMenuLaterale) FMenuLaterale->Nascondi();
    ToolBar1->setVisible(false);
    sbtnControllaAggiornamenti->setEnabled(false);
    sbtnUtente->setEnabled(false);
    lyContenutoProprio->setVisible(false);
}

// The frame is created at the first call and kept afterwards, hidden between uses. A new one is
// shown 60 ms later, an existing one at once.
void TForm1::ViewPassword_Mostra() {
    ImpostaViewAperta(TViewAperta_Enum::vaAccessoUtente_UtenteCorrente);
    MainView_Nascondi();
    const bool primaVolta = !FView_PasswordAccedi;
    if (primaVolta) {
        FView_PasswordAccedi = new TFrame_Password_Accedi(this);
        FView_PasswordAccedi->hide();
        FView_PasswordAccedi->FOnClose = [this](const QString&) {
            AggiornaTitoloFinestra();
            // The frame makes this call itself, so it is hidden 50 ms later, when its own code has
            // returned.
            TTimerOneShot::Start(50, this, [this]() { ViewPassword_RichiestaDiChiusuraInterna(); });
        };
    }
    auto mostra = [this]() {
        // FormDestroy may have deleted the frame while the 60 ms were running.
        if (!FView_PasswordAccedi) return;
        TKitControlHelper::ImpostaAllineamento(FView_PasswordAccedi, TKitAllineamento::Contents);
        FView_PasswordAccedi->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        FView_PasswordAccedi->raise();
        FView_PasswordAccedi->show();
        // No animation is played here, so the frame is told straight after show() that the opening
        // has ended.
        FView_PasswordAccedi->AnimazioneDiAperturaTerminata();
    };
    if (primaVolta)
        TTimerOneShot::Start(60, this, mostra);
    else
        mostra();
}

void TForm1::ViewPassword_RichiestaDiChiusuraInterna() {
    FViewApertaEnum = TViewAperta_Enum::vaNessuna;
    MainView_Mostra();
    if (FView_PasswordAccedi) {
        FView_PasswordAccedi->PreparaPerAnimazioneDiUscita();
        FView_PasswordAccedi->hide();
        FView_PasswordAccedi->lower();
        FView_PasswordAccedi->AnimazioneDiUscitaTerminata();
    }
    // Read from the controller because the view may also be closed without a valid access. The
    // first synchronisation is started either way.
    FAccessoEseguito = TPassword_Controller::Instance()->UltimoAccesso_Valido();
    Progetto_SyncIniziale_Avvia();
}

// Puts a frame over the whole window, sliding up when animation is asked for and available,
// otherwise at once. The direct path calls a_done before returning, the animated one from the
// animation's callback. With a null frame nothing changes and a_done isn't called.
void TForm1::Internal_ShowFrame(TViewAperta_Enum a_view, QWidget* a_frame, bool a_anima, std::function<void()> a_done) {
    CheckMainThread();
    if (!a_frame) return;
    // Recorded before the animation, so that anyone asking during the slide already finds the new
    // view.
    ImpostaViewAperta(a_view);
    if (a_anima && FAnimazioneViewController) {
        a_frame->setParent(this);
        FAnimazioneViewController->MostraPagina(
            u">"_s, nullptr, a_frame, TPreparaPerAnimazioneDiIngresso_Args::Empty(), TAnimazioneDirezioneEnum::adDaBassoAAlto,
            [this, frame = QPointer<QWidget>(a_frame), done = std::move(a_done)](bool, const QString&, const QString&) {
                // The frame may be deleted while it slides. Only its alignment is then skipped;
                // the main view is still hidden and a_done still runs.
                if (frame) TKitControlHelper::ImpostaAllineamento(frame, TKitAllineamento::Contents);
                MainView_Nascondi();
                if (done) done();
            });
        return;
    }
    a_frame->setParent(this);
    TKitControlHelper::ImpostaAllineamento(a_frame, TKitAllineamento::Contents);
    TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(a_frame);
    a_frame->show();
    a_frame->raise();
    TQBX_ViewHelper::AnimazioneDiIngressoTerminata(a_frame);
    // Hidden only after the frame covers the area, so an empty window isn't seen in between.
    MainView_Nascondi();
    if (a_done) a_done();
}

void TForm1::Internal_HideFrame(TViewAperta_Enum a_view, QWidget* a_frame, bool a_anima, std::function<void()> a_done) {
    CheckMainThread();
    // Shown again before the frame leaves, so that there is something under it as it goes.
    MainView_Mostra();
    // A null frame skips the visual part but still clears the open view and calls a_done, unlike
    // in Internal_ShowFrame.
    if (a_anima && FAnimazioneViewController && a_frame) {
        FAnimazioneViewController->MostraPagina(
            u"---"_s, a_frame, nullptr, TPreparaPerAnimazioneDiIngresso_Args::Empty(), TAnimazioneDirezioneEnum::adDaAltoABasso,
            [this, a_view, done = std::move(a_done)](bool, const QString&, const QString&) {
                PopCurrentViewId(a_view);
                if (done) done();
            });
        return;
    }
    if (a_frame) {
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(a_frame);
        a_frame->hide();
        a_frame->lower();
        TKitControlHelper::ImpostaAllineamento(a_frame, TKitAllineamento::None);
        // With no parent the window no longer deletes the frame: from here on it belongs to the
        // code that passed it in.
        a_frame->setParent(nullptr);
        TQBX_ViewHelper::AnimazioneDiUscitaTerminata(a_frame);
    }
    PopCurrentViewId(a_view);
    if (a_done) a_done();
}

void TForm1::RegistraComando(int32_t a_id, std::function<void()> a_azione) {
    if (a_id == kCmd_ArriviEPartenze && a_azione)
        a_azione = [this, azione = std::move(a_azione)]() mutable { MenuLaterale_AttesaPoi(std::move(azione)); };
    FDispatcher->RegistraAzione(a_id, std::move(a_azione));
    // A newly registered action can change what AzioneDisponibile answers, so the tab on show is
    // filled again. Before the first activation there is no list to refresh, and the frame will
    // ask when it is made.
    if (FView_PulsantiGrandi_Phone) FView_PulsantiGrandi_Phone->RiempiLista(FView_PulsantiGrandi_Phone->Tabs()->currentIndex());
}

void TForm1::MenuLaterale_AttesaPoi(std::function<void()> a_azione) {
    FMenuLaterale_ChiusuraInCorso = true;
    TTimerOneShot::Start(FAttesaArriviEPartenzeMs, this, [this, azione = std::move(a_azione)] {
        // The flag stays up during the wait and while the action runs. The guard lowers it when
        // the closure ends, by an exception too; left up, it would keep telling the dispatcher
        // that the menu is closing.
        const auto fine = qScopeGuard([this] { FMenuLaterale_ChiusuraInCorso = false; });
        TUIExceptionGuard::Esegui(u"MAIN.ExecuteCmd"_s, azione);
    });
}

void TForm1::DbLocation_Ridetermina() {
    if (FConnessione) FConnessione->DbLocation_DetermineDatabaseBasedOnCfg();
}

// An empty function is allowed and switches the help button off again.
void TForm1::ImpostaAiuto(std::function<void()> a_apri) {
    FAiuto_Apri = std::move(a_apri);
    sbtnInviaEMailSupporto->setEnabled(static_cast<bool>(FAiuto_Apri));
}

// Loads the project on a pool thread and brings the result back to the main thread, where messages
// may be shown and a_dopo may run. The plain avvio pointer holds because FormDestroy waits for the
// pool before the window, which owns FAvvio, goes away.
void TForm1::RicaricaProgetto(std::function<void()> a_dopo) {
    PulsanteSincronizza_Aggiorna();
    QPointer<TForm1> self(this);
    auto* avvio = FAvvio.get();
    QThreadPool::globalInstance()->start([avvio, self, dopo = std::move(a_dopo)]() {
        (void)avvio->LoadProjectFromLocalCache();
        const QString err = avvio->LoadErrorMessage();
        QMetaObject::invokeMethod(
            avvio,
            [self, err, dopo]() {
                // The window may have been destroyed between the posting of this call and its
                // delivery.
                if (!self) return;
                if (!err.isEmpty()) self->MostraMessaggio(err);
                // Runs after a failed load too, once the error has been told: a_dopo can't take
                // its being called as a sign of success.
                if (dopo) TUIExceptionGuard::Esegui(u"MAIN.RicaricaProgetto"_s, dopo);
            },
            Qt::QueuedConnection);
    });
}

void TForm1::sbtnSincronizzaClick() {
    // Drops further clicks from the first one until the delayed work has run; without it a double
    // click would start the check twice.
    if (FMain_PulsanteSincronizza_ClickInCorso) return;
    FMain_PulsanteSincronizza_ClickInCorso = true;
    TTimerOneShot::Start(120, this, [this]() {
        TUIExceptionGuard::Esegui(u"MAIN.Sincronizza"_s, [this]() {
            sbtnSincronizza->clearFocus();
            // Hidden for the length of the check; ServerCache_Terminato works out again whether it
            // should come back.
            lyButtonServerSync->setVisible(false);
            ServerCache_Avvia_DopoControlloAuth();
        });
        FMain_PulsanteSincronizza_ClickInCorso = false;
    });
}

// Lays the cache view over the window and starts a check in it. ServerCache_Terminato throws the
// view away, so the next check gets a new one; a call made while one is still open reuses it.
void TForm1::ServerCache_Avvia_DopoControlloAuth() {
    ++FControlliCacheAvviati;
    if (!FView_CacheLocaleDelProgetto_Controller) {
        FView_CacheLocaleDelProgetto_Controller = new TFrame_CacheLocale_Controller(nullptr);
        FView_CacheLocaleDelProgetto_Controller->hide();
        // The outcome passed in is ignored: the view is removed in the same way whatever the check
        // found.
        FView_CacheLocaleDelProgetto_Controller->FOnChiudi = [this](bool) { ServerCache_Terminato(); };
    }
    auto* v = FView_CacheLocaleDelProgetto_Controller;
    FViewApertaEnum = TViewAperta_Enum::va_View_CacheLocaleDelProgetto_Controller;
    // Over the whole window; the main view stays under it.
    v->setParent(this);
    TKitControlHelper::ImpostaAllineamento(v, TKitAllineamento::Contents);
    v->raise();
    v->show();
    TKitControlHelper::ImpostaOpacita(v, 1);
    std::shared_ptr<ILogFileController> logger;
    try {
        logger = GetGlobalService()->GetProjectLocalCacheLogger();
    } catch (...) {
        logger = nullptr;  // the check runs without its file log
    }
    // Started last, when the view is in place and FOnChiudi is set, so that even a check ending at
    // once finds its way to ServerCache_Terminato.
    v->AvviaControlloCacheLocale(logger, TProgetto_CacheLocale_StateMachine_Funzione_Enum::pclsm_f_Controlla);
}

void TForm1::ServerCache_Terminato() {
    // Called from the view's own timer: it goes once that call has returned.
    if (auto* v = FView_CacheLocaleDelProgetto_Controller) {
        // Cleared before anything else: a check started before the deferred deletion then makes
        // its own view and doesn't pick up the one about to go.
        FView_CacheLocaleDelProgetto_Controller = nullptr;
        v->clearFocus();
        v->hide();
        TKitControlHelper::ImpostaOpacita(v, 0);
        v->lower();
        v->PrimaDiChiamareFree();
        v->deleteLater();
    }
    FViewApertaEnum = TViewAperta_Enum::vaNessuna;
    PulsanteSincronizza_Aggiorna();
}

void TForm1::MostraMessaggio(const QString& a_text) {
    // Without a dialog service the text is silently dropped, so no caller can rely on the user
    // having seen it.
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

void TForm1::AppMenu_Crea() {
    QMenu* m = menuBar()->addMenu(u"Calvexa"_s);
    m->setObjectName(u"mi_appMenu"_s);
    QAction* about = m->addAction(u"Informazioni su Calvexa"_s);
    about->setObjectName(u"mi_appMenu_aboutAppName"_s);
    connect(about, &QAction::triggered, this, [this]() { MostraMessaggio(TestoStagione(TCalvexaPathHelper::GetAppSeasonYear())); });
    QAction* quit = m->addAction(u"Chiudi Calvexa"_s);
    quit->setObjectName(u"mi_appMenu_quitAppName"_s);
    quit->setShortcut(QKeySequence::Quit);
    // Goes through close(), so closeEvent can still ask for confirmation or refuse.
    connect(quit, &QAction::triggered, this, [this]() { close(); });
}

QMenuBar* TForm1::AppMenu() const { return menuBar(); }

void TForm1::CloseView() {
    // Set first, so closeEvent asks nothing. AppCanCloseNow can still refuse, and the permission
    // then stays for the next attempt.
    FPuoiChiudereFinestra = true;
    close();
}

// Closes without asking, in rounds. With two dialogs one over the other, the first is dismissed
// now, the second after 50 ms, and the window is tried after 100. A refused close is tried again
// every 250 ms.
void TForm1::ChiudiSuRichiestaDelSistema() {
    TUIExceptionGuard::Esegui(u"MAIN.RichiestaDelSistema"_s, [this]() {
        if (FDistrutto) return;
        // The dialog's own loop returns first; the window closes from the loop below it.
        if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) {
            // A dialog is rejected so that the code waiting on it gets the cancel answer; another
            // kind of modal window is just closed.
            if (auto* dialogo = qobject_cast<QDialog*>(modale))
                dialogo->reject();
            else
                modale->close();
            TTimerOneShot::Start(50, this, [this]() { ChiudiSuRichiestaDelSistema(); });
            return;
        }
        FPuoiChiudereFinestra = true;
        if (close()) return;
        // Work that forbids closing is under way: asked again once it may be over.
        TTimerOneShot::Start(250, this, [this]() { ChiudiSuRichiestaDelSistema(); });
    });
}

void TForm1::ChiudiLaFinestra_ChiediConferma() {
    // When the connection answers false, no question is asked and the window stays open, since the
    // permission isn't given.
    if (!FConnessione->AndroidBack()) return;
    const QString testo = Format(TTraduci::Id(873), {TTraduci::Id(691)});
    auto d = TDialogService::Get();
    // Only a yes gives the permission: a no, or the lack of a dialog service, leaves the window
    // open.
    if (d && d->ChiediSiNo(testo)) FPuoiChiudereFinestra = true;
}

void TForm1::closeEvent(QCloseEvent* a_event) {
    // Comes before everything else, so work that forbids closing also holds back CloseView and the
    // system's request, which skip only the question.
    if (!AppCanCloseNow()) {
        a_event->ignore();
        return;
    }
    if (FViewApertaEnum == TViewAperta_Enum::va_SelectDbLocation) FConnessione->SelectDbLocation_RichiestaDiChiusuraDallEsterno();
    if (!FPuoiChiudereFinestra) ChiudiLaFinestra_ChiediConferma();
    // Tested again because the question above may just have given the permission.
    if (!FPuoiChiudereFinestra) {
        a_event->ignore();
        return;
    }
    a_event->accept();
    // Saved while the window still has its state. The terminating flag goes up before FormDestroy,
    // so code run during teardown can already see it.
    Finestra_SalvaGeometria();
    SetApplicationTerminating(true);
    FormDestroy();
}

void TForm1::resizeEvent(QResizeEvent* a_event) {
    QMainWindow::resizeEvent(a_event);
    // The beach status window follows the main one, but only once the start-up has run.
    if (FFormActivate_InizializzazioneEseguita && !FDistrutto) TFormResizedMessage::Send(TFormId::fid_Main);
}

// Starts or stops the TV page's server according to the configuration and the database mode. Each
// failure, thrown or not, stops the server and ends at the message on the port. With a_chiesto the
// message is shown directly, otherwise through MostraUnaVolta.
void TForm1::EmbeddedWebServer_AggiornaDaCfg(bool a_chiesto) {
    TEmbeddedHttpServer_Params params = FEmbeddedHttpServer_Params ? *FEmbeddedHttpServer_Params : TEmbeddedHttpServer_Params();
    try {
        QString avviso;
        const bool attivo = FConnessioneStato && TEmbeddedHttpServer_Avvio::DaAttivare(
                                                     FConnessioneStato->FDbConnectionMode == TDb_Enum::db_Embedded_FireDAC, avviso);
        // Independent of the answer: a notice may come with either a yes or a no.
        if (!avviso.isEmpty()) TDialogService_AnyThread::MostraUnaVolta(u"tidoraCfg"_s, avviso);
        if (!attivo) {
            EmbeddedWebServer_Ferma();
            return;
        }
        // An existing server is kept, so parameters set with EmbeddedWebServer_ImpostaParametri
        // count only when a new one is made.
        if (!FEmbeddedHttpServer) FEmbeddedHttpServer = std::make_unique<TEmbeddedHttpServer_Indy>(params);
        FEmbeddedHttpServer->SetActive(true);
        // A start can fail without throwing, so the server is asked whether it is really active
        // before the method leaves content.
        if (FEmbeddedHttpServer->GetActive()) return;
        EmbeddedWebServer_Ferma();
    } catch (...) {
        EmbeddedWebServer_Ferma();
    }
    // The show is on and nothing listens: the TVs at the entrance would wait for nothing.
    const QString testo = Format(u"La pagina della spiaggia per la TV non può essere avviata: la porta %d di questo "
                                 u"dispositivo non è disponibile (forse è usata da un altro programma)."_s,
                                 {int32_t(params.Port)});
    if (a_chiesto)
        MostraMessaggio(testo);
    else
        TDialogService_AnyThread::MostraUnaVolta(u"tidoraCfg"_s, testo);
}

void TForm1::EmbeddedWebServer_ImpostaParametri(const TEmbeddedHttpServer_Params& a_params) {
    FEmbeddedHttpServer_Params = std::make_unique<TEmbeddedHttpServer_Params>(a_params);
}

uint16_t TForm1::EmbeddedWebServer_Porta() const {
    // 0 stands for no server listening, also when the object exists but is inactive.
    return FEmbeddedHttpServer && FEmbeddedHttpServer->GetActive() ? FEmbeddedHttpServer->ServerPort() : 0;
}

void TForm1::EmbeddedWebServer_Ferma() {
    if (!FEmbeddedHttpServer) return;
    FEmbeddedHttpServer->SetActive(false);
    FEmbeddedHttpServer.reset();
}

void TForm1::FormDestroy() {
    if (FDistrutto) return;
    // Raised at once: closeEvent and the destructor both lead here, and delayed calls test it
    // before touching the window.
    FDistrutto = true;
    // A running cache check stops waiting for this thread once its view is gone.
    if (FView_CacheLocaleDelProgetto_Controller) {
        // Must stay ahead of waitForDone below. A check waiting for this thread, while this thread
        // waits for the pool, would never end.
        FView_CacheLocaleDelProgetto_Controller->PrimaDiChiamareFree();
        delete FView_CacheLocaleDelProgetto_Controller;
        FView_CacheLocaleDelProgetto_Controller = nullptr;
    }
    // A pool task may be delivering a message to the listeners released below.
    QThreadPool::globalInstance()->waitForDone();
    // The beach readings' log was given this window's season folder: gone with the window, it
    // writes nowhere rather than into a folder that may be gone too.
    StatoSpiaggia_Log_Imposta(QString());
    if (FView_PasswordAccedi) {
        FView_PasswordAccedi->PrimaDiChiamareFree();
        delete FView_PasswordAccedi;
        FView_PasswordAccedi = nullptr;
    }
    EmbeddedWebServer_Ferma();
    FConnectionStatus_Listener.reset();
    TAppTetheringClientController::StaticDispose();
    auto& mm = TMessageManager::DefaultManager();
    // The subscriptions end before the big buttons' frame is deleted, as the button messages'
    // closure writes to that frame's log.
    mm.Unsubscribe<TViewMessage>(FViewMessageSubscriberId);
    FViewMessageSubscriberId = -1;
    mm.Unsubscribe<TMainView_PulsanteGrandeController_Message>(FMainView_PulsanteGrandeController_MessageSubscriberId);
    FMainView_PulsanteGrandeController_MessageSubscriberId = -1;
    if (FView_PulsantiGrandi_Phone) {
        auto* v = FView_PulsantiGrandi_Phone;
        // Cleared before the deletion, so a log line sent while the frame is going finds null and
        // is dropped.
        FView_PulsantiGrandi_Phone = nullptr;
        v->PrimaDiChiamareFree();
        delete v;
    }
    // Subscribed only after a successful database start, so the id may still be negative here.
    mm.Unsubscribe<TMessageFromMainMenu>(FMenuLaterale_MessageSubscriberId);
    FMenuLaterale_MessageSubscriberId = -1;
    if (FAnimazioneViewController) {
        FAnimazioneViewController->PrimaDiChiamareFree();
        FAnimazioneViewController.reset();
    }
    // Pool tasks (the load, the database start, the data-location reading) end before the
    // database is closed.
    TMain_Avvio::AttendiTaskEChiudiDatabase();
    if (FControlMover) FControlMover->PrimaDiChiamareFree();
    TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma();
}
