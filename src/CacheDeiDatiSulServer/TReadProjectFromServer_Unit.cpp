/*
 * Moves a whole project between the server and the local cache files, in both directions, and
 * answers questions about what the server holds. A download takes the turn, reads the record,
 * unloads the project in memory, lets the writer stage and swap the files, updates the cache info
 * and loads the project again. An upload goes through Insert or Update, which both fill the record
 * from the local files and then read the stored row back to write the control file. The checks on
 * the server's contents sit on top and reach Insert only after a successful read found no project.
 * Both directions reload the shared TCalvexa::Instance().
 */
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONReader_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TORM_Progetto_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

using P = TImportaProgetto_PassoEnum;
using Sec = TProgettoDati_IdentificatoreEnum;

namespace {
// Yields the name stamped into CreatoDa and ModificatoDa. A null configuration or any exception
// gives an empty name, so an unreadable configuration does not stop an upload.
QString LanUserName() {
    try {
        const std::unique_ptr<TDbLocationCfg> cfg = TDbLocationCfg_Factory::CreateFromLocalFile_or_Default();
        return cfg ? cfg->FLAN_UserName : QString();
    } catch (...) {
        return {};
    }
}

// Accepts a null log, so the callers below can pass theirs on unchecked.
void TReadProjectFromServer_Append(TThreadStringBuilder* a_log, const QString& a_text) {
    if (a_log) a_log->AppendLine(a_text);
}
}  // namespace

// --- reading the project into the cache ---

TReadProjectFromServer_WriteLocalCache_Controller::TReadProjectFromServer_WriteLocalCache_Controller(
    std::shared_ptr<ILogFileController> a_logger)
    : FLogger(std::move(a_logger)), FSB(std::make_unique<TThreadStringBuilder>()) {}

TReadProjectFromServer_WriteLocalCache_Controller::~TReadProjectFromServer_WriteLocalCache_Controller() { FOnStepProc = nullptr; }

// Holds the text gathered since the last Execute began, because each run clears the builder first.
QString TReadProjectFromServer_WriteLocalCache_Controller::QueriesLog() const { return FSB->ToString(); }

void TReadProjectFromServer_WriteLocalCache_Controller::Log(const QString& a_text) const {
    if (FLogger) FLogger->WriteLine(u"[LocalCache] "_s + a_text);
}

// Tells the listener about a step, if there is one. Whatever the listener throws is swallowed
// here: a failing view must not break off an import between unloading the project and loading it
// again.
void TReadProjectFromServer_WriteLocalCache_Controller::Report(P a_step, const QString& a_errorText) {
    if (!FOnStepProc) return;
    TImportaProgetto_ProgressParams p;
    p.Passo = a_step;
    p.ErrorText = a_errorText;
    try {
        FOnStepProc(p);
    } catch (...) {
    }
}

// Runs the import on the calling thread and returns true only when the files, the control file and
// the reload went through without a recorded error. A refused turn or an unread record returns
// early, with the project in memory untouched. After the unloading, failures only set the result
// to false and the run goes on, so that the reload is still reached.
bool TReadProjectFromServer_WriteLocalCache_Controller::Execute(int64_t a_progettoId, TImportaProgetto_OnProgressProc a_onStep) {
    FSB->Clear();
    FErrorsCount = 0;
    FOnStepProc = std::move(a_onStep);
    // Held from before the project in memory is let go until it is loaded again: another restore
    // or import never writes under it.
    QString rifiuto;
    // Declared before the record and the writer, so it is destroyed after them: the turn is let go
    // only when the function returns, on every path.
    const std::unique_ptr<TProgetto_CacheLocale_Turno> turno = TProgetto_CacheLocale_Turno::Prendi(
        TProgetto_CacheLocale_Turno::Descrizione(TProgetto_CacheLocale_Operazione::op_ImportazioneDalServer, QString()), rifiuto);
    if (!turno) {
        ++FErrorsCount;
        Log(u"[Calvexa].Importazione: "_s + rifiuto);
        Report(P::ipp_Errore, rifiuto);
        // Each exit drops the callback, so whatever it captured is not kept alive by this
        // controller after the run.
        FOnStepProc = nullptr;
        return false;
    }
    Report(P::ipp_LetturaProgettoDalServer);
    // Read before anything is unloaded or written: when the server does not answer, memory and
    // files stay as they were.
    std::unique_ptr<TSQLRecordDefinizioneProgetto> record = TORM_Progetto::Select(FSB.get(), a_progettoId, false);
    if (!record) {
        Log(Format(u"Errore: Lettura del progetto dal server non riuscita. ProgettoID: %d."_s, {a_progettoId}));
        Report(P::ipp_Errore_LetturaProgettoDalServer);
        FOnStepProc = nullptr;
        return false;
    }

    Report(P::ipp_DeallocaDatiInMemoria);
    Log(u"[Calvexa].Importazione: Dealloca dati.."_s);
    // From here on no project is loaded until CaricaDati further down, so no return may be added
    // between the two.
    TCalvexa::Instance().DeallocaDati();
    Log(u"[Calvexa].Importazione: Dealloca dati eseguito."_s);

    bool result = true;
    try {
        Log(u"[Calvexa].Importazione: Registrazione del progetto locale.."_s);
        TProjectLocalCacheWriteController_mORMotDbRecord writer(FLogger);
        // Lends the writer the turn already held. Without this it would try to take its own, which
        // is refused while this one stands.
        writer.UsaTurno(turno.get());
        // Passed as a copy, not moved: Report still needs the callback for the steps after the
        // writing.
        writer.SetOnStepProc(FOnStepProc);
        // The cache info is marked invalid only once every section is staged, right before the
        // files are swapped: a failed download leaves the previous cache usable.
        writer.SetBeforeSwapProc([this]() {
            Log(u"[Calvexa].Importazione: Invalidazione della cache locale.."_s);
            // A failed invalidation is logged and the swap goes ahead, since this callback has no
            // way to stop it.
            if (TServerCache_Info_LocalFileHelper(FLogger).InvalidateCache())
                Log(u"[Calvexa].Importazione: Invalidazione della cache locale eseguita."_s);
            else
                Log(u"[Calvexa].Importazione: ERRORE: Invalidazione della cache locale fallita."_s);
        });
        // Execute clears the record's section texts as it writes them, so afterwards the record
        // serves only for its other fields.
        if (!writer.Execute(record.get())) {
            ++FErrorsCount;
            Log(u"[Calvexa].Importazione: ERRORE! La registrazione del progetto nella cache locale è fallita."_s);
            Report(P::ipp_Errore, u"La registrazione del progetto nella cache locale è fallita."_s +
                                      (writer.ExceptionMessage().isEmpty() ? QString() : u" "_s + writer.ExceptionMessage()));
            result = false;
        } else {
            Log(u"[Calvexa].Importazione: Registrazione del progetto locale eseguita."_s);
            Log(u"Aggiornamento file di controllo della cache locale.."_s);
            // Comes after the swap because the cache info was marked invalid just before it. If
            // this save fails, the new files are in place but the run counts as failed.
            if (TCacheLocale_RecordProgetto_Helper::Save_SCInfo_LocalFile_AggiornaConteggi(FLogger, record.get())) {
                Log(u"Aggiornamento del file di controllo della cache locale riuscito."_s);
            } else {
                ++FErrorsCount;
                Log(u"ERRORE La registrazione del file di controllo della cache locale è fallita."_s);
                Report(P::ipp_Errore_ScritturaFileDiControllo,
                       u"La registrazione del file di controllo della cache locale è fallita."_s);
                result = false;
            }
        }
    } catch (const std::exception& e) {
        // Reached when the writer or the saving of the control file throws. The exception stops
        // here so that the reload below still runs.
        ++FErrorsCount;
        Report(P::ipp_Errore, QString::fromUtf8(e.what()));
        result = false;
    }

    // The project is loaded again whatever the outcome: the previous files when the download failed.
    Log(u"[Calvexa].Importazione: Inizio Caricamento dati.."_s);
    // This step is reported after a failed writing too, so a listener must not take ipp_Errore for
    // the last step of a run.
    Report(P::ipp_CaricaDatiInMemoria);
    Log(u"[Calvexa].Importazione: Avvio Caricamento dati.."_s);
    try {
        if (TCalvexa::Instance().CaricaDati(FLogger))
            Log(u"[Calvexa].Importazione: Caricamento dati terminato correttamente."_s);
        else
            Log(u"[Calvexa].Importazione: Errore Caricamento dati."_s);
    } catch (const std::exception& e) {
        ++FErrorsCount;
        Log(Format(u"[Calvexa].Importazione: EXP! Caricamento dati: %s."_s, {QString::fromUtf8(e.what())}));
        Report(P::ipp_Errore, QString::fromUtf8(e.what()));
        result = false;
    }
    Log(u"[Calvexa].Importazione: Fine tf caricamento dati."_s);
    Log(Format(u"[Calvexa].Importazione: Terminato. Risultato: %s."_s, {result ? u"True"_s : u"False"_s}));
    // Sent on success only. After a failure the listener has the earlier error step and the
    // returned false to go by.
    if (result) Report(P::ipp_Importa_TERMINATO);
    FOnStepProc = nullptr;
    return result;
}

// --- sending the project ---

bool TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(std::shared_ptr<ILogFileController> a_logger,
                                                                           int64_t a_progettoId,
                                                                           TImportaProgetto_OnProgressProc a_onStep) {
    // The controller lives only for this call, so its query log and error count are gone on
    // return; the caller gets the outcome from the result and from a_onStep.
    TReadProjectFromServer_WriteLocalCache_Controller controller(std::move(a_logger));
    return controller.Execute(a_progettoId, std::move(a_onStep));
}

// Replaces every section text of the record with the local project's and leaves its other fields
// alone, so the caller sets the identity and the stamps. The shared project is loaded from the
// files on entry and again on exit.
void TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(TSQLRecordDefinizioneProgetto& a_record) {
    TCalvexa& root = TCalvexa::Instance();
    (void)root.CaricaDati();
    // Reloads from a destructor so that it also happens when a reader or a writer below throws.
    struct TReload {
        ~TReload() { (void)TCalvexa::Instance().CaricaDati(); }
    } reload;
    const TProgetto_CacheLocale_Leggi reader;
    // Update passes a record that arrives with the server's texts. Clearing all of them first
    // means that a section not filled below goes out empty instead of keeping its old server text.
    for (int i = 0; i < kProgettoDati_SectionCount; ++i) a_record.JSON.Texts[i].clear();
    // Each section from a private copy of its model read from the file just loaded, so that its
    // pictures travel inside the text (the models the screens show are not touched from here);
    // the file's own text when it does not read.
    auto section = [&](Sec a_section, auto a_read, auto a_write) {
        // The raw text is kept beside the model as the fallback. If the reader gives no model, or
        // the model's writer answers "", the record gets the file's text unchanged; a missing file
        // gives "" here.
        const QString raw = reader.Leggi(a_section);
        auto model = a_read(raw);
        const QString text = model ? a_write(model.get()) : QString();
        a_record.JSON[a_section] = text.isEmpty() ? raw : text;
    };
    section(Sec::pd_i_Azienda, [](const QString& t) { return TModelloAziendaSoggetto_JsonReader::ReadFromString(t); },
            [&](TAziendeSoggetto* m) { return reader.LeggiAzienda(m); });
    section(Sec::pd_i_Topologia, [](const QString& t) { return TCalvexa_Topologia_JsonReader::LeggiTopologia(t); },
            [&](TTopologia* m) { return reader.LeggiTopologia(m); });
    section(Sec::pd_i_Risorse, [](const QString& t) { return TCalvexa_Risorse_JsonReader::Leggi(t); },
            [&](TRisorse* m) { return reader.LeggiRisorse(m); });
    section(Sec::pd_i_Stagioni, [](const QString& t) { return TCalvexa_Stagioni_JsonReader::Leggi(t); },
            [&](TStagioni* m) { return reader.LeggiStagioni(m); });
    section(Sec::pd_i_Pacchetti,
            [](const QString& t) {
                // The reader's message is dropped, as a null model already leads to the raw text.
                QString error;
                return TCalvexa_Pacchetti_JsonReader::CreaDaStringa(t, error);
            },
            [&](TElencoDi_Pacchetto* m) { return reader.LeggiPacchetti(m); });
    section(Sec::pd_i_Convenzioni, [](const QString& t) { return TCalvexa_Convenzioni_JsonReader::Leggi(t); },
            [&](TConvenzioni* m) { return reader.LeggiConvenzioni(m); });
    // These two go out exactly as their files read, with no model in between, so nothing is added
    // to their text.
    for (Sec s : {Sec::pd_i_Listino, Sec::pd_i_Utenti}) a_record.JSON[s] = reader.Leggi(s);
}

// Creates a new project on the server from the local files. With a_salvaFileDiControllo, true also
// means that the control file was written; false can therefore come after the row was already
// inserted. Standard exceptions end up in a_log and return false.
bool TProgetto_CacheLocale_ORM_Helper::Insert(std::shared_ptr<ILogFileController> a_logger, TThreadStringBuilder* a_log,
                                              bool a_salvaFileDiControllo, int64_t& a_progettoId) {
    a_progettoId = 0;
    try {
        TSQLRecordDefinizioneProgetto record;
        record.UID = TQBX_GUIDHelper::NewGUID_AsString();
        record.CreatoDa = LanUserName();
        record.CreatoDTUTC = TClock::NowUTC();
        record.Nome = TTraduci::Id(1116);
        RiempiRecordDaProgettoLocale(record);
        if (!TORM_Progetto::Insert(&record)) return false;
        if (!a_salvaFileDiControllo) return true;
        // The ID is read from the record only after the insert has succeeded, and stays set if a
        // later step fails.
        a_progettoId = record.ID;
        // The control file is built from the row as the server now returns it, not from the record
        // in memory that was sent.
        const std::unique_ptr<TSQLRecordDefinizioneProgetto> light = TORM_Progetto::Select_SenzaCLOB(a_log, record.ID);
        if (!light) return false;
        return TCacheLocale_RecordProgetto_Helper::Save_SCInfo_LocalFile_DaClientAServer(a_logger, a_log, light.get());
    } catch (const std::exception& e) {
        TReadProjectFromServer_Append(a_log, QString::fromUtf8(e.what()));
        return false;
    }
}

// Overwrites an existing project on the server with the local one. As with Insert, false does not
// prove that the server is unchanged: the row may be updated and only the control file have
// failed.
bool TProgetto_CacheLocale_ORM_Helper::Update(std::shared_ptr<ILogFileController> a_logger, int64_t a_progettoId,
                                              bool a_eseguiBackup, bool a_salvaFileDiControllo, TThreadStringBuilder* a_log) {
    TReadProjectFromServer_Append(a_log, TTraduci::Id(1892));
    // Zero and negative IDs are turned away before the server is asked.
    if (a_progettoId <= 0) {
        TReadProjectFromServer_Append(a_log, TTraduci::Id(1893));
        return false;
    }
    // Starting from the stored record keeps the fields not set below, such as UID, CreatoDa and
    // Nome, as the server has them.
    std::unique_ptr<TSQLRecordDefinizioneProgetto> record = TORM_Progetto::Select(a_log, a_progettoId, true);
    if (!record) {
        TReadProjectFromServer_Append(a_log, TTraduci::Id(1894));
        return false;
    }
    bool result = false;
    try {
        record->ModificatoUID = TQBX_GUIDHelper::NewGUID_AsString();
        record->ModificatoDa = LanUserName();
        record->ModificatoDTUTC = TClock::NowUTC();
        record->Stato = 0;
        // Runs inside the try because it reads files and models; if it throws,
        // TORM_Progetto::Update is not reached and the stored project keeps its contents.
        RiempiRecordDaProgettoLocale(*record);
        result = TORM_Progetto::Update(a_log, a_eseguiBackup, record.get());
        if (result && a_salvaFileDiControllo) {
            std::unique_ptr<TSQLRecordDefinizioneProgetto> light = TORM_Progetto::Select_SenzaCLOB(a_log, a_progettoId);
            // The row has already been updated here, so one failed read is logged and tried a
            // second time before the control file is given up.
            if (!light) {
                TReadProjectFromServer_Append(a_log, TTraduci::Id(1895));
                light = TORM_Progetto::Select_SenzaCLOB(a_log, a_progettoId);
            }
            if (!light) {
                TReadProjectFromServer_Append(a_log, QString());
                TReadProjectFromServer_Append(a_log, u"!!!"_s);
                TReadProjectFromServer_Append(a_log, TTraduci::Id(1896));
                TReadProjectFromServer_Append(a_log, TTraduci::Id(1897));
                TReadProjectFromServer_Append(a_log, QString());
                result = false;
            } else if (!TCacheLocale_RecordProgetto_Helper::Save_SCInfo_LocalFile_DaClientAServer(a_logger, a_log, light.get())) {
                TReadProjectFromServer_Append(a_log, TTraduci::Id(1896));
                TReadProjectFromServer_Append(a_log, TTraduci::Id(1898));
                result = false;
            }
        }
    } catch (const std::exception& e) {
        TReadProjectFromServer_Append(a_log, QString::fromUtf8(e.what()));
        result = false;
    }
    // Every path past the first two checks ends with this line: text 1899 for true, 1900 for
    // false.
    TReadProjectFromServer_Append(a_log, TTraduci::Id(result ? 1899 : 1900));
    return result;
}

// --- server contents ---

std::unique_ptr<TProgettoModel_List> TServerCacheController::LeggiDalServer_ProgettiDisponibiliSulServer(TThreadStringBuilder* a_log) {
    return TORM_Progetto::Select_ProgettiDisponibiliSulServer(a_log);
}

// The return value says whether the server could be read, and a_vuoto has a meaning only when it
// is true. Empty means no listed project at all: a list with one unusable project is not empty,
// although the usable count below would be 0.
bool TServerCacheController::LeggiDalServer_DeterminaSeIlServerEVuoto(TThreadStringBuilder* a_log, bool& a_vuoto) {
    a_vuoto = false;
    try {
        // Without a client the server was not read at all: that is unknown, not empty.
        if (!TORM_Progetto::GetORMClient()) {
            TReadProjectFromServer_Append(a_log, u"Errore: La lettura del server non è riuscita. Non è possibile determinare se il server è vuoto."_s);
            return false;
        }
        const std::unique_ptr<TProgettoModel_List> list = LeggiDalServer_ProgettiDisponibiliSulServer(a_log);
        if (!list) {
            TReadProjectFromServer_Append(a_log, u"Errore: La lettura del server non è riuscita. Non è possibile determinare se il server è vuoto."_s);
            return false;
        }
        a_vuoto = list->empty();
        TReadProjectFromServer_Append(a_log, Format(u"Numero di progetti disponibili nel server: %d."_s, {int(list->size())}));
        return true;
    } catch (...) {
        // The flag may already be true when the logging after it throws, so it is put back: a
        // failed call must not leave "empty" behind.
        a_vuoto = false;
        return false;
    }
}

// Counts the usable projects and gives an ID only when there is exactly one, so the caller need
// not choose. With three listed and only the one with ID 12 usable, the answer is 1 and 12; with
// two usable it is 2 and 0. False means the server was not read.
bool TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(TThreadStringBuilder* a_log, int& a_numero,
                                                                        int64_t& a_progettoId) {
    a_numero = 0;
    a_progettoId = 0;
    if (!TORM_Progetto::GetORMClient()) return false;
    const std::unique_ptr<TProgettoModel_List> list = LeggiDalServer_ProgettiDisponibiliSulServer(a_log);
    if (!list) return false;
    a_numero = DeterminaNumeroDiProgettiUtilizzabili(list.get());
    if (a_numero == 1) {
        a_progettoId = DeterminaIdDelPrimoProgettoUtilizzabile(list.get());
        // A single usable project without a positive ID cannot be loaded, so it is answered as
        // none: 0 and 0, still with true.
        if (a_progettoId <= 0) {
            a_numero = 0;
            a_progettoId = 0;
        }
    }
    return true;
}

// Null entries are skipped and a null list counts as 0, so 0 alone does not tell an unread list
// from one without usable projects.
int TServerCacheController::DeterminaNumeroDiProgettiUtilizzabili(const TProgettoModel_List* a_list) {
    if (!a_list) return 0;
    int n = 0;
    for (const auto& m : *a_list)
        if (m && m->DeterminaSeProgettoUtilizzabile()) ++n;
    return n;
}

// Takes the first match in list order, by the same test as the count above; 0 stands for none.
int64_t TServerCacheController::DeterminaIdDelPrimoProgettoUtilizzabile(const TProgettoModel_List* a_list) {
    if (!a_list) return 0;
    for (const auto& m : *a_list)
        if (m && m->DeterminaSeProgettoUtilizzabile()) return m->FId;
    return 0;
}

// Uploads the current project only to a server known to be empty. a_errorText is filled only when
// emptiness could not be determined; a server that already holds projects, like a failed Insert,
// returns false with the text empty.
bool TServerCacheController::ScriviSulServer_ProgettoCorrente_SeIlServerEVuoto(std::shared_ptr<ILogFileController> a_logger,
                                                                               TThreadStringBuilder* a_log,
                                                                               int64_t& a_progettoId, QString& a_errorText) {
    a_progettoId = 0;
    a_errorText.clear();
    bool vuoto = false;
    if (!LeggiDalServer_DeterminaSeIlServerEVuoto(a_log, vuoto)) {
        a_errorText = TTraduci::Id(2157);
        return false;
    }
    // Not an error: existing projects are left alone and nothing is sent.
    if (!vuoto) return false;
    // Asks for the control file as well, so on success a_progettoId holds the new project's ID.
    return TProgetto_CacheLocale_ORM_Helper::Insert(std::move(a_logger), a_log, true, a_progettoId);
}
