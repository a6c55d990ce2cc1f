#pragma once
// The main window TForm1: tool bar, content area with the phone main view, bottom bar; its
// start-up (log, language, bundle, the initial load and the database off the main thread, the
// connection listener, the operator access once the load is over), the dispatch of the main-menu
// commands, the login view it hosts, the application menu and the confirmed close, which waits
// for the pool's tasks before the database is closed.

#include <QMainWindow>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"

class TEmbeddedHttpServer_Indy;
class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;
class IMain_ClientConnection;
class TFrame_MainView_Phone_PulsantiGrandi;
class TFrame_Password_Accedi;
class TFrame_CacheLocale_Controller;
class TMain_Avvio;
class TMain_ConnectionStatus_Listener;
class TMain_ConnessioneStato;
class TKitRettangolo;
class TMain_VisteOspitate;
class TControlMover_iOS;
class TMain_MenuLaterale;
struct TEmbeddedHttpServer_Params;

class TForm1 : public QMainWindow, public IFinestraPrincipale, public IViewAnimation, public IViewClose {
    Q_OBJECT
public:
    // a_connessione: the client connection controller (null: the local stand-in).
    explicit TForm1(std::unique_ptr<IMain_ClientConnection> a_connessione = nullptr, QWidget* a_parent = nullptr);
    ~TForm1() override;

    void AggiornaTitoloFinestra();
    void Traduci();
    void ViewPassword_Mostra();
    QWidget* Finestra() override { return this; }
    void Internal_EseguiComandoDaMenu(int32_t a_id) override;
    void MainView_Mostra() override;
    void MainView_Nascondi() override;
    void ChiudiLaFinestra_ChiediConferma();
    void Progetto_SyncIniziale_Avvia();

    // Page hosting for the views of the commands: shown over the window (sliding up from the
    // bottom with a_anima), the main view hidden; hidden again, the main view shown and the view
    // on show reset. a_done runs at the end (may be empty).
    void Internal_ShowFrame(TViewAperta_Enum a_view, QWidget* a_frame, bool a_anima, std::function<void()> a_done) override;
    void Internal_HideFrame(TViewAperta_Enum a_view, QWidget* a_frame, bool a_anima, std::function<void()> a_done) override;
    // A command whose view exists: its tile is enabled from the next fill of its list.
    void RegistraComando(int32_t a_id, std::function<void()> a_azione) override;
    // The data location worked out again from the stored settings (after the network page).
    void DbLocation_Ridetermina();
    // What the bottom bar's help button opens; the button is enabled while one is set.
    void ImpostaAiuto(std::function<void()> a_apri);
    QPushButton* PulsanteAiuto() const { return sbtnInviaEMailSupporto; }
    // After the TV-show settings close: the embedded web server follows the stored settings; a TV
    // page that should serve and cannot is told.
    void EmbeddedWebServer_Rivaluta() override { EmbeddedWebServer_AggiornaDaCfg(true); }
    // Where the TV page listens from its next start (tests give port 0 and a beacon of their own).
    void EmbeddedWebServer_ImpostaParametri(const TEmbeddedHttpServer_Params& a_params);
    // The port the TV page listens on; 0 when it does not.
    uint16_t EmbeddedWebServer_Porta() const;
    // Reloads the project after an editor closed, off the main thread; a failure is shown. a_dopo
    // runs on the main thread once the project is read again (may be empty).
    void RicaricaProgetto(std::function<void()> a_dopo = {}) override;
    // The "Sincronizza" button: one check at a time, 120 ms after the press.
    void sbtnSincronizzaClick();
    int32_t ControlliCacheAvviati() const { return FControlliCacheAvviati; }
    // The project-cache check on show (null when none).
    TFrame_CacheLocale_Controller* ViewCacheLocale() const { return FView_CacheLocaleDelProgetto_Controller; }
    // Sheets, centred views and kept pages of the commands' views.
    TMain_VisteOspitate* VisteOspitate() const override { return FVisteOspitate; }
    // The side menu and the tool bar's button that opens and closes it.
    TMain_MenuLaterale* MenuLaterale() const { return FMenuLaterale; }
    QPushButton* PulsanteMenuLaterale() const { return sbtnMenuLaterale; }
    TControlMover_iOS* ControlMover() const { return FControlMover.get(); }

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override { MainView_Mostra(); }
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override { MainView_Nascondi(); }
    void CloseView() override;
    // The system asked the program to end (a signal): a dialog open on top ends first, as its Esc
    // would, then the window closes as its own close does, without asking.
    void ChiudiSuRichiestaDelSistema();

    // State for tests and for the views it hosts.
    TViewAperta_Enum ViewAperta() const { return FViewApertaEnum; }
    // A command's wait runs: the window refuses every other command meanwhile.
    bool MenuLaterale_ChiusuraInCorso() const { return FMenuLaterale_ChiusuraInCorso; }
    // A test lengthens the wait, so a second press surely lands inside it on a busy machine.
    void ImpostaAttesaArriviEPartenze(uint32_t a_ms) { FAttesaArriviEPartenzeMs = a_ms; }
    bool InizializzazioneEseguita() const { return FFormActivate_InizializzazioneEseguita; }
    TMain_Avvio* Avvio() const { return FAvvio.get(); }
    TMain_ConnessioneStato* Connessione() const { return FConnessioneStato.get(); }
    TMainComandi_Dispatcher* Dispatcher() const { return FDispatcher.get(); }
    TFrame_MainView_Phone_PulsantiGrandi* MainView() const { return FView_PulsantiGrandi_Phone; }
    TFrame_Password_Accedi* ViewPassword() const { return FView_PasswordAccedi; }
    bool AccessoEseguito() const { return FAccessoEseguito; }
    QMenuBar* AppMenu() const;
    bool PulsanteSincronizzaVisibile() const;
    // Runs the first activation now (the window does it on its first show).
    void PrimaAttivazione();

    // Where the window opens: the size it had when last closed (kept inside the screen), or nine
    // tenths of the screen, centred, when none is stored or it cannot be shown.
    static QRect GeometriaIniziale(const QRect& a_salvata, const QRect& a_schermo);

protected:
    void showEvent(QShowEvent* a_event) override;
    void changeEvent(QEvent* a_event) override;
    void closeEvent(QCloseEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void FormCreate();
    void FormActivate();
    void iFormActivate_Step_AfterCopyPrevFolder();
    void MainView_Access();
    // The one-time hint that an earlier season's data can be imported.
    void MainView_AvvisoVersionePrecedente();
    void ImpostaViewAperta(TViewAperta_Enum a_view);
    void PopCurrentViewId(TViewAperta_Enum a_view);
    void ViewPassword_RichiestaDiChiusuraInterna();
    void ConnectionStatus_Cambiato(int32_t a_mode);
    void PulsanteSincronizza_Aggiorna();
    void AppMenu_Crea();
    void FormDestroy();
    void MostraMessaggio(const QString& a_text);
    void ServerCache_Avvia_DopoControlloAuth();
    void ServerCache_Terminato();
    // The TV display's embedded web server: on only while the data live on this device and the
    // stored TV-show settings are enabled.
    // a_chiesto: the operator has just saved the settings, so a page that cannot start is told.
    void EmbeddedWebServer_AggiornaDaCfg(bool a_chiesto = false);
    void EmbeddedWebServer_Ferma();
    std::unique_ptr<TEmbeddedHttpServer_Indy> FEmbeddedHttpServer;
    std::unique_ptr<TEmbeddedHttpServer_Params> FEmbeddedHttpServer_Params;
    std::function<void()> FAiuto_Apri;

    bool FFormActivate_InizializzazioneEseguita = false;
    bool FPuoiChiudereFinestra = false;
    // True while a command's wait runs (MenuLaterale_AttesaPoi): every other command is refused.
    bool FMenuLaterale_ChiusuraInCorso = false;
    void MenuLaterale_AttesaPoi(std::function<void()> a_azione);
    uint32_t FAttesaArriviEPartenzeMs = kArriviEPartenze_AttesaMs;
    bool FAccessoEseguito = false;
    bool FDistrutto = false;
    // The window was last closed maximised, or no size was stored (then it opens maximised).
    bool FFinestra_Massimizzata = true;
    void Finestra_ApplicaGeometriaSalvata();
    void Finestra_SalvaGeometria();
    TViewAperta_Enum FViewApertaEnum = TViewAperta_Enum::vaNessuna;
    int32_t FMenuLaterale_MessageSubscriberId = -1;
    int32_t FMainView_PulsanteGrandeController_MessageSubscriberId = -1;
    int32_t FViewMessageSubscriberId = -1;

    std::unique_ptr<IMain_ClientConnection> FConnessione;
    std::unique_ptr<TMain_ConnessioneStato> FConnessioneStato;
    std::unique_ptr<TMain_ConnectionStatus_Listener> FConnectionStatus_Listener;
    std::unique_ptr<TMain_Avvio> FAvvio;
    std::unique_ptr<TMainComandi_Dispatcher> FDispatcher;

    QWidget* ToolBar1;
    QWidget* lyBtnMenuLaterale;
    QPushButton* sbtnMenuLaterale;
    TMain_MenuLaterale* FMenuLaterale = nullptr;  // a child of the window
    QLabel* lblTitolo;
    QPushButton* sbtnControllaAggiornamenti;
    QPushButton* sbtnUtente;
    QWidget* lyContenutoProprio;
    QWidget* rContenutoProprio_Back;
    TKitRettangolo* rInferiore;
    QPushButton* sbtnInviaEMailSupporto;
    QWidget* lyButtonServerSync;
    QPushButton* sbtnSincronizza;
    QPushButton* sbtnOnlineManual;
    QPushButton* sbtnTwitter;
    QPushButton* sbtnFacebook;
    TFrame_MainView_Phone_PulsantiGrandi* FView_PulsantiGrandi_Phone = nullptr;
    TFrame_Password_Accedi* FView_PasswordAccedi = nullptr;
    TFrame_CacheLocale_Controller* FView_CacheLocaleDelProgetto_Controller = nullptr;
    TMain_VisteOspitate* FVisteOspitate = nullptr;  // a child of the window
    bool FMain_PulsanteSincronizza_ClickInCorso = false;
    int32_t FControlliCacheAvviati = 0;
    std::unique_ptr<class TQBX_AnimazioneView> FAnimazioneViewController;
    std::unique_ptr<TControlMover_iOS> FControlMover;
    // Time since the window was made.
    std::unique_ptr<class TStopWatch_LogHelper> FSWLogCreate;
};
