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
    // database, as on any first start. Also a first start that an earlier start left unfinished
    // (its mark still there, no booking stored): what it made is kept, the rest is made.
    bool PrimoAvvio = false;
    // That second case: a first start finished by this start.
    bool PrimoAvvioDaConcludere = false;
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
    // files) and is no first start, the database, its "Db" folder, "topologia.json" or the "Dati"
    // folder that are missing: for each the operator is asked, with No as default, whether it may
    // be created. The answers go to the load and the database start of Avvia. On a first start
    // its mark (FileDelPrimoAvvio) is written before anything else is; Avvia removes it once the
    // project's files and the database are all made, so a start ended before then (a kill, a
    // crash, a power cut, the system's request to end) leaves a first start that the next start
    // finishes as one, without a question. A season without the mark is judged by what it holds,
    // as before the mark existed.
    TMain_Avvio_Verifica VerificaCartelle();
    // "primoavvio.incompleto" in the season folder.
    static QString FileDelPrimoAvvio();
    // What the operator is told when the bookings database cannot be had: a_errore, the
    // database's folder, and that the program closes (it never goes on without its database).
    static QString MessaggioSenzaDatabase(const QString& a_errore);
    // This run's first start was finished: every file of it and the database made, its mark gone.
    bool PrimoAvvioConcluso() const { return FPrimoAvvioConcluso; }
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
    // Once the load and the database start of a first start have both ended well and every file
    // of it is there: its mark goes.
    void ProvaAConcludereIlPrimoAvvio();

    std::shared_ptr<ILogFileController> FStartupLog;
    std::atomic<bool> FDatiCalvexaCaricati{false};
    std::atomic<bool> FDatiCalvexa_CaricamentoInCorso{false};
    bool FDatabaseAvviato = false;
    bool FDatabaseFinito = false;
    bool FCaricamentoFinito = false;
    bool FCaricamentoRiuscito = false;
    bool FPrimoAvvioConcluso = false;
    bool FRitardoAccessoScaduto = false;
    bool FAccessoEmesso = false;
    struct TErrore;
    std::unique_ptr<TErrore> FErrore;
    std::unique_ptr<TMain_Avvio_Verifica> FVerifica;
};
