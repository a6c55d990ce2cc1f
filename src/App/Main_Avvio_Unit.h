#pragma once
// The start-up sequence of the main window without widgets: the start-up log, the language, the
// "[STARTUP]" lines, the initial load of the project on a pool thread, the embedded database
// started off the main thread, and the moment the operator access may begin: when the load has
// finished and the short settling delay after the first activation has passed (never before the
// load, so the users' file is never read while it is being written). Closing waits for the pool's
// tasks before the database is closed. Signals are emitted on the main thread.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

class ILogFileController;

class TMain_Avvio : public QObject {
    Q_OBJECT
public:
    explicit TMain_Avvio(QObject* a_parent = nullptr);
    ~TMain_Avvio() override;

    // The start-up log ("startup_log" in the log folder, local time in the name, five files).
    void CreaStartupLog();
    std::shared_ptr<ILogFileController> StartupLog() const { return FStartupLog; }
    void ScriviStartupLog(const QString& a_line);
    // The interface language from "cfg.ini", else from the platform; answers the id set.
    static int32_t ImpostaLingua();
    // The five "[STARTUP]" lines.
    void ScriviRigheStartup();

    // Starts the project load on a pool thread and, after a_ritardoDbMs, the database start on
    // another; then, a_ritardoAccessoMs after this call and once the load is over, AccessoPronto.
    void Avvia(uint32_t a_ritardoDbMs = 300, uint32_t a_ritardoAccessoMs = 360);
    // The load on the calling thread; true on success (the reason kept otherwise).
    bool LoadProjectFromLocalCache();

    bool DatiCalvexaCaricati() const { return FDatiCalvexaCaricati.load(); }
    bool CaricamentoInCorso() const { return FDatiCalvexa_CaricamentoInCorso.load(); }
    bool DatabaseAvviato() const { return FDatabaseAvviato; }
    QString LoadErrorMessage() const;
    bool AccessoEmesso() const { return FAccessoEmesso; }

    // Waits for every task of the pool, then closes the embedded database (main thread).
    static void AttendiTaskEChiudiDatabase();

Q_SIGNALS:
    void CaricamentoTerminato(bool a_ok, const QString& a_errore);
    void DatabaseTerminato(bool a_ok, const QString& a_errore);
    void AccessoPronto();

private:
    void ProvaAccesso();

    std::shared_ptr<ILogFileController> FStartupLog;
    std::atomic<bool> FDatiCalvexaCaricati{false};
    std::atomic<bool> FDatiCalvexa_CaricamentoInCorso{false};
    bool FDatabaseAvviato = false;
    bool FCaricamentoFinito = false;
    bool FRitardoAccessoScaduto = false;
    bool FAccessoEmesso = false;
    struct TErrore;
    std::unique_ptr<TErrore> FErrore;
};
