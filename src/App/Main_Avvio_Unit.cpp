/*
 * Brings a season up at program start and tells by signals when project data, database and access
 * are ready. Avvia repairs interrupted file swaps, decides through VerificaCartelle what may be
 * created, then loads the project and opens the database as two pool tasks. Both post their
 * results back to this object's thread, where plain flags are kept and
 * ProvaAConcludereIlPrimoAvvio and ProvaAccesso test whether enough has come in. A mark file in
 * the season folder carries an unfinished first start over to the next run.
 */
#include "App/Main_Avvio_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "CacheDeiDatiSulServer/Patch_PercorsoApp_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// The text is written by the load in a pool thread and may be read from another, hence a lock of
// its own.
struct TMain_Avvio::TErrore {
    mutable QMutex Lock;
    QString Testo;
};

TMain_Avvio::TMain_Avvio(QObject* a_parent)
    : QObject(a_parent), FErrore(std::make_unique<TErrore>()), FVerifica(std::make_unique<TMain_Avvio_Verifica>()) {}

namespace Main_Avvio_Unit_detail {

bool EsisteFile(const QString& a_path) { return QFileInfo(a_path).isFile(); }

// The project's own files of this season (the demo and default data are made from them).
QStringList FileDati() {
    return {TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false),
            TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false),
            TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false),
            TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false),
            TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false),
            TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false),
            TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false)};
}

// What a first start writes and must find whole before it counts as finished: the topology and
// the files of the "Dati" folder that a load makes (the complete price list is never made by one).
QStringList FileDelPrimoAvvioCompleto() {
    QStringList file{TCalvexaPathHelper::GetFilePathAndName_Topologia()};
    for (const QString& f : FileDati())
        if (f != TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false)) file << f;
    return file;
}

// The question is noted before it is asked, so the list holds it even when there is no dialog
// service. Without a service the answer is No, and nothing is created in place of the missing
// files.
bool Chiedi(const QString& a_domanda, QStringList& a_domande) {
    a_domande << a_domanda;
    const auto dialogo = TDialogService::Get();
    return dialogo && dialogo->ChiediSiNo(a_domanda);
}

}  // namespace Main_Avvio_Unit_detail

// Looks at what is on disk and fills in the permissions that Avvia hands to the load and the
// database start. It may write or remove the first start's mark and open dialogs, so it must run
// before either task. Both ways out copy the result to FVerifica, for
// ProvaAConcludereIlPrimoAvvio.
TMain_Avvio_Verifica TMain_Avvio::VerificaCartelle() {
    using namespace Main_Avvio_Unit_detail;
    TMain_Avvio_Verifica v;

    // The season folder is made if it can be; then it and the data folders that are there must
    // take new files.
    const QString stagione = TCalvexaPathHelper::GetFolder_Documents_Calvexa();
    (void)TDOSHelper::CreateDirectory_ifNotExists(stagione);
    // The season folder must be there; the other three may be missing, as on a first start, and
    // are then passed over. The loop ends at the first folder that takes no files, so the user
    // gets one message.
    for (const QString& cartella : {stagione, TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati(),
                                    TCalvexaPathHelper::GetFolder_Documents_Calvexa_Topologia(),
                                    TCalvexaPathHelper::GetFolder_Documents_Calvexa_Db()}) {
        const bool cartellaPresente = QFileInfo(cartella).isDir();
        if (cartella != stagione && !cartellaPresente) continue;
        const QString motivo = cartellaPresente ? Cartella_MotivoNonScrivibile(cartella)
                                                : u"la cartella non c'è e non può essere creata"_s;
        if (motivo.isEmpty()) continue;
        v.CartellaNonScrivibile =
            Format(u"La cartella dei dati \"%s\" non può essere scritta: %s. Il programma non può salvare né le "
                   u"prenotazioni né le modifiche al progetto: controllare i permessi della cartella o lo spazio su "
                   u"disco, poi riavviare il programma."_s,
                   {cartella, motivo});
        break;
    }

    const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
    const QString cartellaDb = QFileInfo(db).absolutePath();
    const QString topologia = TCalvexaPathHelper::GetFilePathAndName_Topologia();
    const QString cartellaDati = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati();
    const bool dbPresente = EsisteFile(db);
    // A file that cannot be read as a bookings database may well hold bookings.
    const int64_t prenotazioni = dbPresente && QFileInfo(db).size() > 0 ? TQBX_DbLocalController::ContaPrenotazioni(db) : 0;
    // Any count other than 0 is taken as data, a negative one too, while removing the mark below
    // asks for more than 0. A missing or zero-length database counts as 0 without being opened.
    const bool dbConDati = prenotazioni != 0;
    bool datiPresenti = false;
    for (const QString& f : FileDati()) datiPresenti = datiPresenti || EsisteFile(f);
    const bool topologiaPresente = EsisteFile(topologia);

    // A first start's mark: it did not finish. Bookings stored since prove that it did, its mark
    // left behind only.
    const QString segno = FileDelPrimoAvvio();
    bool primoAvvioInCorso = EsisteFile(segno);
    if (primoAvvioInCorso && prenotazioni > 0) {
        ScriviStartupLog(Format(u"[STARTUP] Il segno del primo avvio \"%s\" è rimasto in una stagione con prenotazioni: "
                                u"rimosso."_s,
                                {segno}));
        (void)QFile::remove(segno);
        primoAvvioInCorso = false;
    }

    // A swap of the project's files left half done (told by the recovery) gets no project file
    // written over it: a missing one there is one the swap still holds.
    const bool sostituzioneAMeta = TProgetto_CacheLocale_Scrivi::SostituzioneRimastaAMeta();
    // With the mark, a season without bookings is still a first start even if some files were
    // already written; without it, neither a data file nor the topology may exist. Example: no
    // mark, 0 bookings, topology there but no data files gives false, so the data files are asked
    // about below; with the mark it gives true and they may be made unasked.
    v.PrimoAvvio = !sostituzioneAMeta && !dbConDati && (primoAvvioInCorso || (!datiPresenti && !topologiaPresente));
    v.PrimoAvvioDaConcludere = v.PrimoAvvio && primoAvvioInCorso;
    // Only a new first start writes the mark; a resumed one has it already. If it cannot be
    // written the start goes on, and the log tells it.
    if (v.PrimoAvvio && v.CartellaNonScrivibile.isEmpty() && !primoAvvioInCorso) {
        // Before any file of the first start: however the start ends, the next one knows.
        QString motivo;
        if (!TQBX_JsonRWBase::WriteFile_Atomically(
                segno,
                u"Il primo avvio di questa stagione non è terminato: il prossimo avvio lo porta a termine.\n"_s.toUtf8(),
                motivo))
            ScriviStartupLog(Format(u"[STARTUP] ERR! Il segno del primo avvio \"%s\" non può essere scritto: %s."_s,
                                    {segno, motivo}));
    }
    // No questions on this way out: the three permissions follow the folder check together, all
    // true on a writable first start, all false when a folder refuses files.
    if (v.PrimoAvvio || !v.CartellaNonScrivibile.isEmpty()) {
        // A folder that cannot be written gets nothing created in it anyway; it is told once.
        v.PuoCreareTopologia = v.PuoCreareDati = v.PuoCreareDatabase = v.CartellaNonScrivibile.isEmpty();
        *FVerifica = v;
        return v;
    }

    const QString quali = dbConDati ? u"il database delle prenotazioni \""_s + db + u"\""_s
                                    : u"i file del progetto in \""_s + stagione + u"\""_s;
    // While a swap is half done these files are neither created nor asked about; the question on
    // the database below does not depend on it.
    if (sostituzioneAMeta) v.PuoCreareTopologia = v.PuoCreareDati = false;
    if (!topologiaPresente && !sostituzioneAMeta)
        v.PuoCreareTopologia = Chiedi(
            Format(u"Il file della topologia \"%s\" non c'è, ma il progetto ha già dei dati (%s). Scrivere al suo "
                   u"posto la topologia dimostrativa? Rispondere No per ripristinare prima il file da una copia di "
                   u"sicurezza."_s,
                   {topologia, quali}),
            v.Domande);
    if (!datiPresenti && !sostituzioneAMeta) {
        const QString dove = QFileInfo(cartellaDati).isDir()
                                 ? Format(u"La cartella dei dati \"%s\" non contiene i file del progetto"_s, {cartellaDati})
                                 : Format(u"La cartella dei dati \"%s\" non c'è"_s, {cartellaDati});
        v.PuoCreareDati = Chiedi(
            dove + Format(u", ma il progetto ha già dei dati (%s). Creare al loro posto l'azienda, gli utenti, le "
                          u"stagioni, le convenzioni, le risorse e i pacchetti dimostrativi? Rispondere No per "
                          u"ripristinare prima la cartella da una copia di sicurezza."_s,
                          {quali}),
            v.Domande);
    }
    // Asked apart from the project files, so the user can accept a new database and refuse the
    // rest, or the other way round.
    if (!dbPresente) {
        const QString dove =
            QFileInfo(cartellaDb).isDir()
                ? Format(u"Il database delle prenotazioni \"%s\" non c'è"_s, {db})
                : Format(u"La cartella del database \"%s\" non c'è (e con essa il database \"%s\")"_s, {cartellaDb, db});
        v.PuoCreareDatabase = Chiedi(
            dove + Format(u", ma il progetto ha già dei dati (%s). Creare un nuovo database delle prenotazioni, "
                          u"vuoto? Rispondere No per ripristinare prima il database da una copia di sicurezza."_s,
                          {quali}),
            v.Domande);
    }
    *FVerifica = v;
    return v;
}

QString TMain_Avvio::FileDelPrimoAvvio() {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa(), u"primoavvio.incompleto"_s);
}

QString TMain_Avvio::MessaggioSenzaDatabase(const QString& a_errore) {
    const QString cartella = QFileInfo(TQBX_DbLocalController::RisolviPercorsoENomeDb()).absolutePath();
    return u"[Caricamento dati iniziale] Errore: "_s + a_errore + u"\n\n"_s +
           Format(u"Il programma non può funzionare senza il database delle prenotazioni e si chiude. Cartella del "
                  u"database: \"%s\". Rimediare al problema, o rimettere nella cartella il database da una copia di "
                  u"sicurezza, poi riavviare il programma."_s,
                  {cartella});
}

// A pool task of this object may still be about to hand its result back.
TMain_Avvio::~TMain_Avvio() { QThreadPool::globalInstance()->waitForDone(); }

// Has to run before Avvia: until then FStartupLog is null and ScriviStartupLog drops its lines.
// Ownership is shared because the database task keeps its own reference while it runs.
void TMain_Avvio::CreaStartupLog() {
    TLogFileControllerParamsBuilder b;
    b.SetLogFolderPath(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs());
    b.SetCodeLength(5);
    b.SetFileNamePrefix(u"startup_log"_s);
    b.SetDateTimeForLogFileNameIsUTC(false);
    b.SetLogFilesMaxCount(5);
    FStartupLog = std::make_shared<TLogFileController>(b.Build());
}

void TMain_Avvio::ScriviStartupLog(const QString& a_line) {
    if (FStartupLog) FStartupLog->WriteLine(a_line);
}

int32_t TMain_Avvio::ImpostaLingua() {
    int32_t id = -1;
    // A failed read may have left something in id; set back to -1, it sends DeterminaLinguaId to
    // the platform's language. The id is returned whether or not CambiaLingua could switch to it.
    if (!TCfgRepository::ReadLinguaId(id)) id = -1;
    id = TMain_AvvioUtilita::DeterminaLinguaId(id, TMain_AvvioUtilita::PlatformLocale_GetCurrentLangID());
    (void)TTraduci::CambiaLingua(id);
    return id;
}

void TMain_Avvio::ScriviRigheStartup() {
    ScriviStartupLog(Format(u"[STARTUP] AppSeasonYear: %d;"_s, {TCalvexaPathHelper::GetAppSeasonYear()}));
    ScriviStartupLog(Format(u"[STARTUP] GetAppData_Roaming_CX: \"%s\";"_s, {TCalvexaPathHelper::GetAppData_Roaming_CX()}));
    ScriviStartupLog(
        Format(u"[STARTUP] GetFolder_Documents_Calvexa: \"%s\";"_s, {TCalvexaPathHelper::GetFolder_Documents_Calvexa()}));
    ScriviStartupLog(Format(u"[STARTUP] GetFolderName_Documents_Calvexa: \"%s\";"_s,
                            {TCalvexaPathHelper::GetFolderName_Documents_Calvexa()}));
    ScriviStartupLog(Format(u"[STARTUP] Local DB: \"%s\";"_s, {TQBX_DbLocalController::RisolviPercorsoENomeDb()}));
}

QString TMain_Avvio::LoadErrorMessage() const {
    // The copy is made under the lock, so the caller's text does not change when a later load
    // writes a new one.
    QMutexLocker l(&FErrore->Lock);
    return FErrore->Testo;
}

// Runs in a pool thread when started by Avvia, so it lets no exception out. Result and text are
// separate answers: true with a text that is not empty means the project loaded but there is
// something to tell, such as files that could not be read.
bool TMain_Avvio::LoadProjectFromLocalCache() {
    FDatiCalvexa_CaricamentoInCorso.store(true);
    bool ok = false;
    QString errore;
    try {
        ok = TCalvexa::Instance().CaricaDati(FStartupLog);
        // Files that cannot be read are told also when the topology loaded.
        errore = TCalvexa::Instance().CaricaDati_Messaggi().join(u'\n');
        if (!ok && errore.isEmpty()) errore = u"Impossibile caricare il progetto."_s;
    } catch (const std::exception& e) {
        errore = ExceptionMessageText(e);
    } catch (...) {
        errore = ErrorMessageText();
    }
    // A failed load does not clear this flag. It and the error text are in place before the
    // in-progress flag drops, so whoever sees that flag go down finds both.
    if (ok) FDatiCalvexaCaricati.store(true);
    {
        QMutexLocker l(&FErrore->Lock);
        FErrore->Testo = errore;
    }
    FDatiCalvexa_CaricamentoInCorso.store(false);
    return ok;
}

// A silent pass. What it recovers is not handed to SegnaComeDetto, as nobody has been told yet,
// and a failure does not stop the start: Avvia runs the recovery again.
void TMain_Avvio::RecuperaPrimaDiScrivere() {
    try {
        (void)TProgetto_CacheLocale_Scrivi::RecuperaSostituzioniInterrotte();
    } catch (...) {
        // Told, with the reason, when the start asks again with its dialogs in place.
    }
}

QStringList TMain_Avvio::RecuperaSostituzioniInterrotte() {
    QStringList detti;
    for (const TProgetto_CacheLocale_Recupero& r : TProgetto_CacheLocale_Scrivi::RecuperaSostituzioniInterrotte()) {
        // Logged, shown and only then marked as told: a run that ends before the message leaves it
        // unmarked. Without a dialog service the log line alone counts as telling.
        ScriviStartupLog(u"[STARTUP] "_s + r.Messaggio);
        if (const auto dialogo = TDialogService::Get()) dialogo->MostraMessaggio(r.Messaggio);
        detti << r.Messaggio;
        TProgetto_CacheLocale_Scrivi::SegnaComeDetto(r);
    }
    return detti;
}

// The steps before the first pool task run in turn on the caller's thread, since they may open
// dialogs and decide what the tasks may create. The call does not wait for the tasks; their
// outcome comes by signals.
void TMain_Avvio::Avvia(uint32_t a_ritardoDbMs, uint32_t a_ritardoAccessoMs) {
    (void)RecuperaSostituzioniInterrotte();
    // After the recovery: it rewrites project files that a half-done swap may be moving.
    Patch_PercorsoApp_Execute();
    const TMain_Avvio_Verifica verifica = VerificaCartelle();
    // A folder that cannot be written is told but does not stop the start: the load goes on with
    // its creation permissions false.
    if (!verifica.CartellaNonScrivibile.isEmpty()) {
        ScriviStartupLog(u"[STARTUP] ERR! "_s + verifica.CartellaNonScrivibile);
        if (const auto dialogo = TDialogService::Get()) dialogo->MostraMessaggio(verifica.CartellaNonScrivibile);
    }
    if (verifica.PrimoAvvioDaConcludere)
        ScriviStartupLog(u"[STARTUP] Il primo avvio della stagione non era terminato: è portato a termine ora."_s);
    TCalvexa::Instance().ImpostaCreazioneFileMancanti(verifica.PuoCreareTopologia, verifica.PuoCreareDati, verifica.PrimoAvvio);
    const bool puoCreareDatabase = verifica.PuoCreareDatabase;
    QThreadPool::globalInstance()->start([this]() {
        const bool ok = LoadProjectFromLocalCache();
        const QString err = LoadErrorMessage();
        // The queued call moves the result to this object's thread, so the flags set there need no
        // lock.
        QMetaObject::invokeMethod(
            this,
            [this, ok, err]() {
                FCaricamentoFinito = true;
                FCaricamentoRiuscito = ok;
                // CaricamentoTerminato goes out before ProvaAccesso, so listeners hear of the load
                // before AccessoPronto. A failed load opens the access too: only its end counts.
                ProvaAConcludereIlPrimoAvvio();
                Q_EMIT CaricamentoTerminato(ok, err);
                ProvaAccesso();
            },
            Qt::QueuedConnection);
    });
    // The timer only starts the pool task, which opens the database. The log pointer is copied
    // first, so that the task holds the log itself instead of reading the member from another
    // thread.
    TTimerOneShot::Start(a_ritardoDbMs, this, [this, puoCreareDatabase]() {
        auto log = FStartupLog;
        QThreadPool::globalInstance()->start([this, log, puoCreareDatabase]() {
            bool ok = true;
            QString err;
            try {
                TQBX_DbLocalController::AppStart(log.get(), puoCreareDatabase);
            } catch (const std::exception& e) {
                ok = false;
                err = ExceptionMessageText(e);
            } catch (...) {
                ok = false;
                err = ErrorMessageText();
            }
            QMetaObject::invokeMethod(
                this,
                [this, ok, err]() {
                    FDatabaseAvviato = ok;
                    FDatabaseFinito = true;
                    ProvaAConcludereIlPrimoAvvio();
                    Q_EMIT DatabaseTerminato(ok, err);
                },
                Qt::QueuedConnection);
        });
    });
    // A least wait, not an added one: with 2000 ms, a load ending at 1200 gives access at 2000,
    // one ending at 3500 gives it at 3500.
    TTimerOneShot::Start(a_ritardoAccessoMs, this, [this]() {
        FRitardoAccessoScaduto = true;
        ProvaAccesso();
    });
}

void TMain_Avvio::ProvaAConcludereIlPrimoAvvio() {
    using namespace Main_Avvio_Unit_detail;
    // Called after each of the two tasks: the one that ends first finds the other's flag false and
    // returns, the second goes through.
    if (!FVerifica->PrimoAvvio || FPrimoAvvioConcluso || !FCaricamentoFinito || !FDatabaseFinito) return;
    // Whatever was not made is made by the next start, as a first start.
    if (!FCaricamentoRiuscito || !FDatabaseAvviato) return;
    // Success of both tasks is not taken as proof: the files are looked for on disk. With one
    // missing the mark stays, and the next start resumes as a first start unless there are
    // bookings by then.
    QStringList mancanti;
    for (const QString& f : FileDelPrimoAvvioCompleto())
        if (!EsisteFile(f)) mancanti << f;
    if (!mancanti.isEmpty()) {
        ScriviStartupLog(Format(u"[STARTUP] Il primo avvio non è terminato: mancano \"%s\"."_s, {mancanti.join(u"\", \""_s)}));
        return;
    }
    const QString segno = FileDelPrimoAvvio();
    // A mark already gone is fine. If it cannot be removed, the first start stays unconcluded and
    // the load keeps its first-start permissions.
    if (QFileInfo::exists(segno) && !QFile::remove(segno)) {
        ScriviStartupLog(Format(u"[STARTUP] ERR! Il segno del primo avvio \"%s\" non può essere rimosso."_s, {segno}));
        return;
    }
    FPrimoAvvioConcluso = true;
    // Later loads of this run are no first start: a file missing then is asked about.
    TCalvexa::Instance().ImpostaCreazioneFileMancanti(true, true, false);
    ScriviStartupLog(u"[STARTUP] Primo avvio terminato."_s);
}

void TMain_Avvio::ProvaAccesso() {
    // Waits for the load and the delay, whichever comes last, but not for the database. The flag
    // is set before the signal, so a slot that leads back here does not emit it twice.
    if (FAccessoEmesso || !FCaricamentoFinito || !FRitardoAccessoScaduto) return;
    FAccessoEmesso = true;
    Q_EMIT AccessoPronto();
}

void TMain_Avvio::AttendiTaskEChiudiDatabase() {
    // A pool task may still be inside AppStart, so the whole global pool is waited for, blocking
    // the caller, before the database is closed.
    QThreadPool::globalInstance()->waitForDone();
    TQBX_DbLocalController::AppTerminate();
}
