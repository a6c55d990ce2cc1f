#pragma once
// The full-window view that checks the local copy of the server's project: it runs the check,
// shows its progress and errors (with Riprova and Annulla), asks the operator to confirm a proposed
// copy, carries the confirmed copy out off the main thread (a safety copy and the import of the
// server's project, or the replacement of the server's project) and shows the synchronisation log.
// The opener sets FOnChiudi, called once with the outcome, and then frees the view.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"

class ILogFileController;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class TFrame_CacheLocale_ImportaProgettoDalServer_Progress;

class TFrame_CacheLocale_Controller : public QWidget {
    Q_OBJECT
public:
    enum class TPaginaQualeEnum { pqVerifica, pqConfermaSovrascriviClient, pqConfermaSovrascriviServer, pqLog };
    enum class TViewApertaEnum { va_Nessuna, va_ImportaProgetto };

    explicit TFrame_CacheLocale_Controller(QWidget* a_parent = nullptr);
    ~TFrame_CacheLocale_Controller() override;

    // Starts (or restarts) a run; main thread only.
    void AvviaControlloCacheLocale(std::shared_ptr<ILogFileController> a_logger,
                                   TProgetto_CacheLocale_StateMachine_Funzione_Enum a_funzione);
    void PrimaDiChiamareFree();

    std::function<void(bool a_success)> FOnChiudi;

    // For tests and the opener.
    TPaginaQualeEnum PaginaCorrente() const { return FTabCorrente; }
    QString Titolo() const;
    QString Passo() const;
    bool ComandiVisibili() const;
    bool CopiaInCorso() const { return FCopiaInCorso; }
    QPushButton* PulsanteRiprova() const { return sbtnRiprova; }
    QPushButton* PulsanteAnnulla() const { return sbtnAnnulla; }
    QPushButton* PulsanteProcediClient() const { return sbtnConfermaSovrascriviClient_Procedi; }
    QPushButton* PulsanteProcediServer() const { return sbtnConfermaSovrascritturaServer_Procedi; }
    QPushButton* PulsanteAnnullaClient() const { return sbtnConfermaSovrascriviClient_Annulla; }
    QCheckBox* SpostaPrenotazioni() const { return chk_FromClient_ToServer_MoveBookings; }
    QString TestoLog() const;
    bool IndicatoreVisibile() const;
    TViewApertaEnum ViewAperta() const { return FViewAperta; }
    TFrame_CacheLocale_ImportaProgettoDalServer_Progress* ViewImporta() const { return FView_ImportaProgetto; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void AggiornaUI(TAggiornaUI_Enum a_state);
    void Terminato(TProgetto_CacheLocale_StateMachine_ResultEnum a_result, int64_t a_id);
    void CambiaPagina(TPaginaQualeEnum a_pagina);
    void DoOnChiudi_Timer(bool a_log, bool a_success);
    void ConfermaAnnulla(const QString& a_testo);
    void AvviaSovrascritturaClient();
    void AvviaSovrascritturaServer(bool a_spostaPrenotazioni);
    void Internal_AvviaImportaProgetto_Runnable(int64_t a_progettoId, const QString& a_backFile);
    void ViewImporta_Mostra();
    void ViewImporta_Chiudi();
    void ImportazioneTerminata(bool a_success);
    void MostraErrore(const QString& a_testo);
    void Indicatore(bool a_attivo);
    void Appendi(const QString& a_riga);
    void ImpostaTitolo(const QString& a_testo, uint32_t a_colore);
    void ImpostaPasso(const QString& a_testo, uint32_t a_colore);

    bool FChiusuraInCorso = false;
    bool FPulsante_ConfermaSovrascritturaDelServer_InCorso = false;
    bool FCopiaInCorso = false;
    int64_t FCasoPrimario_ProgettoId = 0;
    TPaginaQualeEnum FTabCorrente = TPaginaQualeEnum::pqVerifica;
    TPaginaQualeEnum FTabLog_RitornaAPagina = TPaginaQualeEnum::pqVerifica;
    bool FTabLog_RipristinaAniIndicator = false;
    TProgetto_CacheLocale_StateMachine_Funzione_Enum FFunzione = TProgetto_CacheLocale_StateMachine_Funzione_Enum::pclsm_f_Controlla;
    std::unique_ptr<TProgetto_CacheLocale_StateMachine> FStateMachine;
    std::shared_ptr<ILogFileController> FLogger;
    TViewApertaEnum FViewAperta = TViewApertaEnum::va_Nessuna;
    TFrame_CacheLocale_ImportaProgettoDalServer_Progress* FView_ImportaProgetto = nullptr;  // owned, made on first use

    QStackedWidget* tc;
    QLabel* lblTitolo;
    QLabel* txtPasso;
    QProgressBar* AniIndicator1;
    QWidget* rComandi;
    QPushButton* sbtnRiprova;
    QPushButton* sbtnAnnulla;
    QPushButton* SpeedButton1;
    QPushButton* sbtnConfermaSovrascriviClient_Annulla;
    QPushButton* sbtnConfermaSovrascriviClient_Procedi;
    QPushButton* sbtnConfermaSovrascriviClient_MostraLog;
    QPushButton* sbtnConfermaSovrascritturaServer_Annulla;
    QPushButton* sbtnConfermaSovrascritturaServer_Procedi;
    QPushButton* sbtnConfermaSovrascritturaServer_MostraLog;
    // The pictures of the two confirmation pages: the title's, this device's and the server's.
    QLabel* imgConfermaSovrascriviClient_Titolo;
    QLabel* imgConfermaSovrascriviClient_QuestoDispositivo;
    QLabel* imgConfermaSovrascriviClient_Server;
    QLabel* imgConfermaSovrascriviServer_Titolo;
    QLabel* imgConfermaSovrascriviServer_QuestoDispositivo;
    QLabel* imgConfermaSovrascriviServer_Server;
    QCheckBox* chk_FromClient_ToServer_MoveBookings;
    QPushButton* SpeedButton2;
    QPlainTextEdit* memoLog;
    QPushButton* sbtnTabLog_ToolbarBack;
};
