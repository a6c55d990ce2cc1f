#pragma once
// The local cache of the server's project: the ordinary local project files, read as the
// sixteen section texts of a server record and written back from them.
//
// Writing never touches the live files section by section: every section is first written into
// a staging folder of the season's "ServerCache" folder (mirroring the live layout), and only
// when every section was written are the staged files swapped in. Before the first live file
// changes, a journal in the staging folder names each live file, its staged copy and where its
// earlier copy goes, with the bytes' digests; it is removed only after the last step. A swap
// whose step fails puts back what it replaced; one that a stop of the program left half done is
// finished or undone, whole, by the next start (RecuperaSostituzioniInterrotte).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Model/TProgettoModel_Unit.h"

class ILogFileController;
class TBloccoSuFile;
class TAziendeSoggetto;
class TConvenzioni;
class TElencoDi_Pacchetto;
class TListino_Completo;
class TRisorse;
class TStagioni;
class TThreadStringBuilder;
class TTopologia;

// Ordinals are reported to the views; never reorder.
enum class TImportaProgetto_PassoEnum : int32_t {
    ipp_LetturaProgettoDalServer = 0,
    ipp_DeallocaDatiInMemoria,
    ipp_CaricaDatiInMemoria,
    ipp_Importa_Azienda,
    ipp_Importa_Stagioni,
    ipp_Importa_Convenzioni,
    ipp_Importa_Risorse,
    ipp_Importa_Pacchetti,
    ipp_Importa_Topologia,
    ipp_Importa_Listino,
    ipp_Importa_Cfg,
    ipp_Importa_Utenti,
    ipp_Importa_Collaboratori,
    ipp_Importa_NumeriUtili,
    ipp_Importa_Articoli,
    ipp_Importa_Menu,
    ipp_Importa_Altro1,
    ipp_Importa_Altro2,
    ipp_Importa_Altro3,
    ipp_Importa_DatiJSONTerminato,
    ipp_Errore_LetturaProgettoDalServer,
    ipp_Errore_ImportaDatiJSON,
    ipp_Errore_ScritturaFileDiControllo,
    ipp_Errore,
    ipp_Importa_TERMINATO,
};

struct TProjectLocalCacheImportStepDisplayTextHelper {
    // Texts 1866 to 1890; 1891 for another value.
    static QString ToDisplayText(TImportaProgetto_PassoEnum a_value);
};

struct TImportaProgetto_ProgressParams {
    TImportaProgetto_PassoEnum Passo = TImportaProgetto_PassoEnum::ipp_LetturaProgettoDalServer;
    QString ErrorText;
    void Clear() { ErrorText.clear(); }
};
// Called on the thread of the import.
using TImportaProgetto_OnProgressProc = std::function<void(const TImportaProgetto_ProgressParams&)>;

// Whether a text that came from the server may be used as (part of) a file name: not empty, no
// path separators, no "..", no drive or control characters.
[[nodiscard]] bool IsSafeFileNamePart(const QString& a_text);

// The section texts from the local files ("" when a file is missing or cannot be read).
class TProgetto_CacheLocale_Leggi {
public:
    // The full name of a section's local file; "" for the sections without one.
    static QString SectionFilePathAndName(TProgettoDati_IdentificatoreEnum a_id);
    QString Leggi(TProgettoDati_IdentificatoreEnum a_id) const;
    // The same, a leading byte-order mark kept as U+FEFF: the text of a backup, written back
    // as the same bytes.
    QString LeggiComeNelFile(TProgettoDati_IdentificatoreEnum a_id) const;
    QString LeggiAzienda() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Azienda); }
    QString LeggiTopologia() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Topologia); }
    QString LeggiStagioni() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Stagioni); }
    QString LeggiRisorse() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Risorse); }
    QString LeggiPacchetti() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Pacchetti); }
    QString LeggiConvenzioni() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Convenzioni); }
    QString LeggiUtenti() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Utenti); }
    QString LeggiListino() const { return Leggi(TProgettoDati_IdentificatoreEnum::pd_i_Listino); }

    // From models already in memory: their pictures are loaded (from the files they name) and
    // travel inside the text. "" for a missing model or any failure.
    QString LeggiAzienda(TAziendeSoggetto* a_model) const;
    QString LeggiTopologia(TTopologia* a_model) const;
    QString LeggiStagioni(TStagioni* a_model) const;
    QString LeggiRisorse(TRisorse* a_model) const;
    QString LeggiPacchetti(TElencoDi_Pacchetto* a_model) const;
    QString LeggiConvenzioni(TConvenzioni* a_model) const;
    QString LeggiListino(const TListino_Completo* a_model) const;

    // The spare sections carry nothing yet.
    QString LeggiCfg() const { return {}; }
    QString LeggiCollaboratori() const { return {}; }
    QString LeggiNumeriUtili() const { return {}; }
    QString LeggiArticoli() const { return {}; }
    QString LeggiMenu() const { return {}; }
    QString LeggiAltro1() const { return {}; }
    QString LeggiAltro2() const { return {}; }
    QString LeggiAltro3() const { return {}; }
};

// What the writing of the project's files was, for the operator's messages. Stored in the
// journal: never reorder.
enum class TProgetto_CacheLocale_Operazione : int32_t { op_ImportazioneDalServer = 0, op_Ripristino = 1 };

// What a start did with a swap that a stop of the program had left half done.
struct TProgetto_CacheLocale_Recupero {
    enum class TEsito { Completata, Annullata, NonRiuscita };
    TEsito Esito = TEsito::NonRiuscita;
    QString Messaggio;  // for the operator: what was found and what the project's files are now
    // A swap finished or undone leaves this note in its folder until the operator has been told
    // (SegnaComeDetto): a start stopped before telling is told by the next. "" for none.
    QString FileAvviso;
};

// One restore or import of the project's files at a time in a season, whether a second one is
// started by another program or by this one: its turn is a lock of the season's "ServerCache"
// folder, held from before its first write until its files are whole again (and, where the
// operation reloads the project, until it has). The refusal names what is running and where.
class TProgetto_CacheLocale_Turno {
public:
    ~TProgetto_CacheLocale_Turno();  // the turn goes, with the note of what held it
    TProgetto_CacheLocale_Turno(const TProgetto_CacheLocale_Turno&) = delete;
    TProgetto_CacheLocale_Turno& operator=(const TProgetto_CacheLocale_Turno&) = delete;

    // a_cosa: what this program is about to run, as a refused one is told it ("il ripristino
    // ..."). Null, with a_errorText, when another restore or import holds the turn or the turn
    // cannot be taken; nothing is then written. Never raises.
    [[nodiscard]] static std::unique_ptr<TProgetto_CacheLocale_Turno> Prendi(const QString& a_cosa, QString& a_errorText);
    // What a restore or an import from the server is called in a refusal.
    static QString Descrizione(TProgetto_CacheLocale_Operazione a_operazione, const QString& a_origine);
    static QString FileDelTurno();

private:
    explicit TProgetto_CacheLocale_Turno(std::unique_ptr<TBloccoSuFile> a_blocco);
    std::unique_ptr<TBloccoSuFile> FBlocco;
};

// Writes section texts into a staging folder and swaps them in whole.
class TProgetto_CacheLocale_Scrivi {
public:
    TProgetto_CacheLocale_Scrivi();
    ~TProgetto_CacheLocale_Scrivi();  // a staging folder not swapped in is removed

    // Stages one section; false (with a_errorText) when its text cannot be used. An empty price
    // list stages the removal of "settori.json"; the spare sections and the users write nothing.
    [[nodiscard]] bool StageSection(TProgettoDati_IdentificatoreEnum a_id, const QString& a_text, QString& a_errorText);
    // Puts every staged file in place, under a journal; on a failure the files already
    // replaced are put back.
    [[nodiscard]] bool SwapIn(QString& a_errorText);
    // Drops what was staged; a staging folder whose journal still stands (a swap whose files
    // could not all be put back) is kept for the next start.
    void Discard();
    int StagedCount() const { return int(FStaged.size()); }
    // Whether SwapIn changed any live file: after a success, or after a failure whose files could
    // not all be put back.
    bool LiveFilesChanged() const { return FLiveFilesChanged; }
    // Off by default: the users' text is staged too (a restore of this device's own backup).
    void SetIncludeUsers(bool a_value) { FIncludeUsers = a_value; }
    // Off by default: each text is written as its UTF-8 bytes, a leading U+FEFF as the
    // byte-order mark it was, and the pictures inside stay inside (a restore of this device's
    // own backup, whose texts are the files as they were).
    void SetWriteAsBackedUp(bool a_value) { FWriteAsBackedUp = a_value; }
    // What the journal tells a start that finds the swap half done (a_origine: the archive).
    void SetOperazione(TProgetto_CacheLocale_Operazione a_operazione, const QString& a_origine = QString()) {
        FOperazione = a_operazione;
        FOrigine = a_origine;
    }
    // The turn its operation holds for it (kept alive by the caller until the writer is done).
    // Without one the writer takes its own before its first staged file and lets it go when the
    // swap ends or is dropped; a refusal then fails that staging with the refusal's text.
    void UsaTurno(const TProgetto_CacheLocale_Turno* a_turno) { FTurnoDato = a_turno; }
    // Takes the writer's own turn now, when it has none: false with the refusal's text.
    [[nodiscard]] bool PrendiTurno(QString& a_errorText);
    // How a staged file takes its live name (a rename); a test puts one that fails in its place.
    static std::function<bool(const QString& a_staged, const QString& a_live)>& PutInPlace();
    // Called at each point a stop of the program may meet a swap: every file staged, the
    // journal written, each rename, each earlier copy dropped, the journal removed (a test
    // stops the process there).
    static std::function<void()>& AfterSwapStep();

    // At start, before anything writes in the season folder: every swap of the season's
    // "ServerCache" folder left half done by a stop of the program is finished (every staged file
    // whole there) or undone (every earlier copy whole there), and told; one that can be neither
    // is left as it is and told, with the folder of the copies. A copy that only the other
    // direction needs does not stop a direction. A staging folder without a journal changed no
    // live file and is removed, unless it holds earlier copies: then its journal was lost, the
    // project's files may be mixed, and that is told with the folder, which is left for a person.
    // A swap another running program holds is left alone and told. The note of a swap finished
    // or undone by an earlier start that stopped before telling it is answered again.
    static std::vector<TProgetto_CacheLocale_Recupero> RecuperaSostituzioniInterrotte();
    // Once a_recupero has been told: its note goes (nothing when it has none).
    static void SegnaComeDetto(const TProgetto_CacheLocale_Recupero& a_recupero);
    // Whether a swap is still half done (a journal that could not be followed, or earlier copies
    // without one): the project's files must then not be written.
    static bool SostituzioneRimastaAMeta();

private:
    struct TStaged {
        QString LivePath;
        QString StagedPath;  // "" to delete the live file
        QByteArray Sha256;   // hex digest of the staged bytes
    };
    bool EnsureStagingFolder(QString& a_errorText);
    // Stages the bytes of one live file; false for a path outside the season folder.
    bool StageFile(const QString& a_livePath, const QByteArray& a_bytes);

    QString FStagingFolder;
    std::vector<TStaged> FStaged;
    bool FIncludeUsers = false;
    bool FWriteAsBackedUp = false;
    bool FLiveFilesChanged = false;
    bool FKeepStagingFolder = false;
    TProgetto_CacheLocale_Operazione FOperazione = TProgetto_CacheLocale_Operazione::op_ImportazioneDalServer;
    QString FOrigine;
    std::unique_ptr<TBloccoSuFile> FBlocco;
    const TProgetto_CacheLocale_Turno* FTurnoDato = nullptr;
    std::unique_ptr<TProgetto_CacheLocale_Turno> FTurnoProprio;
};

class TProjectLocalCacheWriteControllerBase {
public:
    explicit TProjectLocalCacheWriteControllerBase(std::shared_ptr<ILogFileController> a_logger);
    virtual ~TProjectLocalCacheWriteControllerBase();

    int ErrorsCount() const { return FErrorsCount; }
    const QString& ExceptionMessage() const { return FExceptionMessage; }
    void SetOnStepProc(TImportaProgetto_OnProgressProc a_proc) { FOnStepProc = std::move(a_proc); }
    // Runs once every section is staged, right before the staged files go live.
    void SetBeforeSwapProc(std::function<void()> a_proc) { FBeforeSwapProc = std::move(a_proc); }
    // The turn of the import that runs this writer (TProgetto_CacheLocale_Scrivi::UsaTurno).
    void UsaTurno(const TProgetto_CacheLocale_Turno* a_turno) { FProjectLocalCacheWriter->UsaTurno(a_turno); }

protected:
    virtual void DoWriteSections() = 0;
    // Stages every section, then swaps them in when none failed. True only without errors.
    bool RunImport();
    void ReportStep(TImportaProgetto_PassoEnum a_step);
    void WriteStep(TImportaProgetto_PassoEnum a_step, TProgettoDati_IdentificatoreEnum a_section, const QString& a_name,
                   const QString& a_errorName, QString& a_text);
    // Every section's step, in the import's order (the users' text is dropped, never written);
    // each text is cleared once staged.
    void WriteSections(TProgetto_SectionTexts& a_texts);
    void Log(const QString& a_text) const;
    virtual QString ClassName() const = 0;

    TImportaProgetto_OnProgressProc FOnStepProc;
    std::function<void()> FBeforeSwapProc;
    std::unique_ptr<TProgetto_CacheLocale_Scrivi> FProjectLocalCacheWriter;
    int32_t FErrorsCount = 0;
    QString FExceptionMessage;
    std::shared_ptr<ILogFileController> FLogger;
};

class TProjectLocalCacheWriteController_mORMotDbRecord final : public TProjectLocalCacheWriteControllerBase {
public:
    using TProjectLocalCacheWriteControllerBase::TProjectLocalCacheWriteControllerBase;
    // Raises "Argument is null: Source." without a record. The record's texts are cleared as
    // they are written.
    [[nodiscard]] bool Execute(TSQLRecordDefinizioneProgetto* a_source);

protected:
    void DoWriteSections() override;
    QString ClassName() const override { return QStringLiteral("TProjectLocalCacheWriteController_mORMotDbRecord"); }

private:
    TSQLRecordDefinizioneProgetto* FRecord = nullptr;
};

// The cache info ("sc_info.json") in step with the server.
struct TCacheLocale_RecordProgetto_Helper {
    TCacheLocale_RecordProgetto_Helper() = delete;

    [[nodiscard]] static bool Save_SCInfo_LocalFile_AggiornaConteggi(std::shared_ptr<ILogFileController> a_logger,
                                                                     const TSQLRecordDefinizioneProgetto* a_record);
    [[nodiscard]] static bool Save_SCInfo_LocalFile_DaClientAServer(std::shared_ptr<ILogFileController> a_logger,
                                                                    TThreadStringBuilder* a_log,
                                                                    const TSQLRecordDefinizioneProgetto* a_record);
    static void CopyFromRec(TServerCache_Info& a_info, const TSQLRecordDefinizioneProgetto& a_record);
    static void Rec_in_SCInfo(const TSQLRecordDefinizioneProgetto& a_record, TServerCache_Info& a_info);
    static std::unique_ptr<TServerCache_Info> Rec_to_SCInfo(const TSQLRecordDefinizioneProgetto& a_record);
    static TLatoPiuRecente_Enum ComparaModTime(int64_t a_stamp, const TSQLRecordDefinizioneProgetto* a_record);
    static bool ComparaCampi(TThreadStringBuilder* a_log, const TServerCache_Info* a_info,
                             const TSQLRecordDefinizioneProgetto* a_record);
    [[nodiscard]] static bool Compara_DatiNellaCacheLocale_con_DatiSulServer(TThreadStringBuilder* a_log,
                                                                            const TServerCache_Info* a_info, bool& a_uguale);
    static TLatoPiuRecente_Enum DeterminaLatoPiuRecente(TThreadStringBuilder* a_log, const TServerCache_Info* a_info,
                                                        const TSQLRecordDefinizioneProgetto* a_record);
    static TLatoPiuRecente_Enum DeterminaLatoPiuRecente(TThreadStringBuilder* a_log);
    // Whether the answer could be determined; a_uguale: the local copy may be used.
    [[nodiscard]] static bool PuoiUsareDatiNellaCacheLocale(TThreadStringBuilder* a_log, bool a_leggiServer,
                                                           bool& a_uguale, int64_t& a_progettoId);
};
