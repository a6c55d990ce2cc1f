#pragma once
// The start-up sequence of the main window without widgets: the start-up log, the language, the
// "[STARTUP]" lines, the initial load of the project on a pool thread, the embedded database
// started off the main thread, and the moment the operator access may begin: when the load has
// finished and the short settling delay after the first activation has passed (never before the
// load, so the users' file is never read while it is being written). Closing waits for the pool's
// tasks before the database is closed. Signals are emitted on the main thread.

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>

class ILogFileController;

// What the start finds in the season folder before it writes anything, and what it may create.
struct TMain_Avvio_Verifica {
    // The season folder, or one of its data folders, cannot be written: one message says which
    // and why ("" when every folder can be written).
    QString CartellaNonScrivibile;
    // No database with bookings and no project file of this season: demo data and a new
    // database, as on any first start.
    bool PrimoAvvio = false;
    // What may be created where it is missing: the demo topology, the files of the "Dati"
    // folder, the bookings database. On a first start all; otherwise only with the operator's Yes.
    bool PuoCreareTopologia = true;
    bool PuoCreareDati = true;
    bool PuoCreareDatabase = true;
    // The questions asked (one per missing file or folder), in order.
    QStringList Domande;
};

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

    // Right after the season folder is taken, before anything else writes in it (the bundle, the
    // settings, the one-time rewrite of the pictures' paths): a restore or an import from the
    // server that a stop of the program left half done is finished or undone, whole. What is to
    // be told of it waits in its folder for RecuperaSostituzioniInterrotte.
    static void RecuperaPrimaDiScrivere();
    // Before anything reads the project (main thread): the same, and each recovery, of this start
    // or of an earlier one that stopped before telling it, is told once through the dialog service
    // and the start-up log. Answers what was told.
    QStringList RecuperaSostituzioniInterrotte();

    // Looks at the season folder before anything is written (main thread): a folder that cannot
    // be written, and, when the project has data already (a database with bookings, or project
    // files), the database, its "Db" folder, "topologia.json" or the "Dati" folder that are
    // missing: for each the operator is asked, with No as default, whether it may be created.
    // The answers go to the load and the database start of Avvia.
    TMain_Avvio_Verifica VerificaCartelle();
    const TMain_Avvio_Verifica& Verifica() const { return *FVerifica; }

    // RecuperaSostituzioniInterrotte, the one-time rewrite of the pictures' paths (never while a
    // swap stays half done), VerificaCartelle (its folder message shown through the
    // dialog service), then the project
    // load on a pool thread and, after a_ritardoDbMs, the database start on another; then,
    // a_ritardoAccessoMs after this call and once the load is over, AccessoPronto. The messages of
    // the load and of the database start are not shown again while the data folder cannot be
    // written (they follow from it; they go to the start-up log).
    void Avvia(uint32_t a_ritardoDbMs = 300, uint32_t a_ritardoAccessoMs = 360);
    // The load on the calling thread; true when the topology is in place. LoadErrorMessage then
    // holds every message of the load (files that cannot be read, each named with its reason),
    // also when the load succeeded.
    bool LoadProjectFromLocalCache();

    bool DatiCalvexaCaricati() const { return FDatiCalvexaCaricati.load(); }
    bool CaricamentoInCorso() const { return FDatiCalvexa_CaricamentoInCorso.load(); }
    bool DatabaseAvviato() const { return FDatabaseAvviato; }
    QString LoadErrorMessage() const;
    bool AccessoEmesso() const { return FAccessoEmesso; }

    // Waits for every task of the pool, then closes the embedded database (main thread).
    static void AttendiTaskEChiudiDatabase();

Q_SIGNALS:
    // a_messaggi: what the operator must be told of the load (empty when nothing), also on success.
    void CaricamentoTerminato(bool a_ok, const QString& a_messaggi);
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
    std::unique_ptr<TMain_Avvio_Verifica> FVerifica;
};
