/*
 * Moves a project between its local files, a record in memory and a zip archive. A backup reads
 * the files into a record and saves that to an archive; a restore loads an archive into a record
 * and writes it over the files. Writing has two phases, staging each part that has text and then
 * swapping them in, under a turn that keeps restores and imports from overlapping. The turn is
 * taken once, by the outermost caller, and handed down. Standard exceptions are turned into an
 * error text and a failed result.
 */
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Progetto_Dati_ZipHelper_Client_Unit_detail {
using Part = TProgettoDati_IdentificatoreEnum;

// The saver gets a validator built on the same loader class that FromZip uses, so an archive is
// checked by the code that will later read it.
std::unique_ptr<IProjectSaveToZIPFileController> NewSaver() {
    auto loader = std::make_shared<TProjectLoadFromZIPFileController>();
    return std::make_unique<TProjectSaveToZIPFileController>(std::make_shared<TProjectZipFileValidator>(loader));
}

// WriteAll, the journal naming the archive restored (empty for a record of another source),
// under a_turno (null: its own, taken here).
bool WriteAll(const TProgetto_Dati* a_pd, const QString& a_archivio, QString& a_errorText,
              const std::function<bool(QString&)>& a_beforeFirstWrite, bool& a_filesUnchanged,
              const TProgetto_CacheLocale_Turno* a_turno = nullptr);
}  // namespace Progetto_Dati_ZipHelper_Client_Unit_detail

namespace PDZ_D = Progetto_Dati_ZipHelper_Client_Unit_detail;

bool TProgetto_Dati_ZipHelper_Client::ToZip(const TProgetto_Dati* a_progetto, const QString& a_zipFilePathAndName, QString& a_errorText) {
    a_errorText.clear();
    try {
        return PDZ_D::NewSaver()->SaveToZipFile(a_progetto, a_zipFilePathAndName, a_errorText);
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return false;
    }
}

std::unique_ptr<TProgetto_Dati> TProgetto_Dati_ZipHelper_Client::FromZip(const QString& a_zipFilePathAndName, QString& a_errorText) {
    a_errorText.clear();
    try {
        return TProjectLoadFromZIPFileController().LoadFromZipFile(a_zipFilePathAndName, a_errorText);
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}

// Returns null with a_errorText set if a read throws, so a caller never gets a half-filled record.
// A new project part needs a line here and an entry in kOrder in WriteAll: without the first the
// record holds it empty and the restore skips it, without the second it is never written back.
std::unique_ptr<TProgetto_Dati> TProgetto_Dati_ZipHelper_Client::ReadAll(QString& a_errorText) {
    a_errorText.clear();
    try {
        auto pd = std::make_unique<TProgetto_Dati>();
        TDateTime local = 0, utc = 0;
        // Both times come from one call. The local one goes into the readable name, the UTC one
        // into the creation date.
        TClock::NowLocalAndUTC(local, utc);
        pd->Nome = Format(TTraduci::Id(2156), {DateTimeToStr(local)});
        pd->CreatoDTUTC = NormalizeDateTime(utc);
        // Each text as its file holds it, byte-order mark included, so that a restore writes
        // the same bytes back.
        const TProgetto_CacheLocale_Leggi r;
        using P = PDZ_D::Part;
        pd->TopologiaJSON = r.LeggiComeNelFile(P::pd_i_Topologia);
        pd->StagioniJSON = r.LeggiComeNelFile(P::pd_i_Stagioni);
        pd->RisorseJSON = r.LeggiComeNelFile(P::pd_i_Risorse);
        pd->ListinoJSON = r.LeggiComeNelFile(P::pd_i_Listino);
        pd->PacchettiJSON = r.LeggiComeNelFile(P::pd_i_Pacchetti);
        pd->ConvenzioniJSON = r.LeggiComeNelFile(P::pd_i_Convenzioni);
        pd->AziendaJSON = r.LeggiComeNelFile(P::pd_i_Azienda);
        pd->UtentiJSON = r.LeggiComeNelFile(P::pd_i_Utenti);
        pd->CfgJSON = r.LeggiCfg();
        pd->CollaboratoriJSON = r.LeggiCollaboratori();
        pd->NumeriUtiliJSON = r.LeggiNumeriUtili();
        pd->ArticoliJSON = r.LeggiArticoli();
        pd->MenuJSON = r.LeggiMenu();
        pd->Altro1JSON = r.LeggiAltro1();
        pd->Altro2JSON = r.LeggiAltro2();
        pd->Altro3JSON = r.LeggiAltro3();
        return pd;
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}

bool TProgetto_Dati_ZipHelper_Client::WriteAll(const TProgetto_Dati* a_pd) {
    QString error;
    return WriteAll(a_pd, error);
}

bool TProgetto_Dati_ZipHelper_Client::WriteAll(const TProgetto_Dati* a_pd, QString& a_errorText) {
    bool unchanged = true;
    return WriteAll(a_pd, a_errorText, {}, unchanged);
}

bool TProgetto_Dati_ZipHelper_Client::WriteAll(const TProgetto_Dati* a_pd, QString& a_errorText,
                                               const std::function<bool(QString&)>& a_beforeFirstWrite, bool& a_filesUnchanged) {
    return PDZ_D::WriteAll(a_pd, QString(), a_errorText, a_beforeFirstWrite, a_filesUnchanged);
}

// Shared by the public WriteAll overloads and RestoreFromBackup. A turn passed in must stay alive
// until this returns, because the writer works under it. a_filesUnchanged starts true and is only
// revised once the swap was tried or something threw.
bool PDZ_D::WriteAll(const TProgetto_Dati* a_pd, const QString& a_archivio, QString& a_errorText,
                     const std::function<bool(QString&)>& a_beforeFirstWrite, bool& a_filesUnchanged,
                     const TProgetto_CacheLocale_Turno* a_turno) {
    a_errorText.clear();
    a_filesUnchanged = true;
    if (!a_pd) return false;
    // Outlives the writer below, which works under it.
    std::unique_ptr<TProgetto_CacheLocale_Turno> turnoProprio;
    // A caller that already holds the turn must pass it: a second request would find it taken and
    // the write would be refused.
    if (!a_turno) {
        turnoProprio = TProgetto_CacheLocale_Turno::Prendi(
            TProgetto_CacheLocale_Turno::Descrizione(TProgetto_CacheLocale_Operazione::op_Ripristino, a_archivio), a_errorText);
        if (!turnoProprio) return false;
        a_turno = turnoProprio.get();
    }
    using P = PDZ_D::Part;
    static const P kOrder[] = {P::pd_i_Topologia, P::pd_i_Risorse,  P::pd_i_Stagioni,      P::pd_i_Pacchetti,
                               P::pd_i_Convenzioni, P::pd_i_Azienda, P::pd_i_Utenti,       P::pd_i_Listino,
                               P::pd_i_Cfg,       P::pd_i_Collaboratori, P::pd_i_NumeriUtili, P::pd_i_Articoli,
                               P::pd_i_Menu,      P::pd_i_Altro1,   P::pd_i_Altro2,        P::pd_i_Altro3};
    // Declared outside the try block so that the catch below can still ask it whether live files
    // changed.
    TProgetto_CacheLocale_Scrivi writer;
    writer.UsaTurno(a_turno);
    try {
        // Every part is staged first; the local files change only when all of them were.
        writer.SetIncludeUsers(true);     // the archive is this device's own
        writer.SetWriteAsBackedUp(true);  // its texts are the files as they were
        writer.SetOperazione(TProgetto_CacheLocale_Operazione::op_Ripristino, a_archivio);
        // Errors are collected instead of stopping at the first, so two bad parts give two lines,
        // each starting with its part's name.
        QStringList errors;
        for (P part : kOrder) {
            const QString text = a_pd->GetJSON(part);
            // A part the backup holds empty (its local file was missing) leaves its file as it
            // is: a restore never loses what the backup did not hold.
            if (text.trimmed().isEmpty()) continue;
            QString error;
            if (!writer.StageSection(part, text, error))
                errors << Format(u"%s: %s"_s, {TProgetto_Dati::PartName(part), error});
        }
        // One failed part cancels the whole write: the staged texts are dropped and the local
        // files stay as they were.
        if (!errors.isEmpty()) {
            writer.Discard();
            a_errorText = errors.join(u'\n');
            return false;
        }
        // The last point where the write can be stopped without touching a project file.
        // TProgetto_Backup_Operazioni::Ripristina invalidates the cache's control file here, so an
        // archive that fails its checks never costs a valid cache.
        if (a_beforeFirstWrite && !a_beforeFirstWrite(a_errorText)) {
            writer.Discard();
            return false;
        }
        const bool ok = writer.SwapIn(a_errorText);
        // Asked after a failed swap as well. False with a_filesUnchanged true means the files are
        // as before; false with a_filesUnchanged false means that at least one differs, and the
        // caller must not assume the old project is intact.
        a_filesUnchanged = !writer.LiveFilesChanged();
        return ok;
    } catch (const std::exception& e) {
        a_filesUnchanged = !writer.LiveFilesChanged();
        a_errorText = QString::fromUtf8(e.what());
        return false;
    }
}

// Check the result, not the text: true can come with a_errorText filled, when the backup was
// written but old ones could not be pruned. After false, a_filePathAndName may already hold the
// intended name.
bool TProgetto_Dati_ZipHelper_Client::CreateBackup(QString& a_filePathAndName, QString& a_errorText) {
    a_filePathAndName.clear();
    a_errorText.clear();
    // Used only in the exception text, to tell where it happened: if building the file name
    // throws, the message says "Step 2".
    int step = 1;
    try {
        const std::unique_ptr<TProgetto_Dati> pd = ReadAll(a_errorText);
        if (!pd) return false;
        step = 2;
        a_filePathAndName = TProgetto_BackupName_Utils::GetCommonDBBACKPathAndName(QString());
        step = 3;
        if (!ToZip(pd.get(), a_filePathAndName, a_errorText)) return false;
        step = 4;
        QString pruneError;
        // Pruning comes after the new archive is written, so a backup that fails does not cost an
        // older one.
        if (!TProgetto_BackupName_Utils::EliminaTutti_TranneUltimi(pruneError)) a_errorText = pruneError;
        return true;
    } catch (const std::exception& e) {
        a_errorText = Format(u"[CreateBackup] Step %d. "_s, {step}) + u"\n"_s + QString::fromUtf8(e.what());
        return false;
    }
}

bool TProgetto_Dati_ZipHelper_Client::RestoreFromBackup(const QString& a_zipFilePathAndName, QString& a_errorText) {
    bool unchanged = true;
    return RestoreFromBackup(a_zipFilePathAndName, a_errorText, {}, unchanged);
}

// The turn is taken before the archive is read and kept until the files are written, then passed
// on so that WriteAll does not ask for another. If the turn is refused or the archive does not
// load, nothing is staged and a_filesUnchanged stays true.
bool TProgetto_Dati_ZipHelper_Client::RestoreFromBackup(const QString& a_zipFilePathAndName, QString& a_errorText,
                                                        const std::function<bool(QString&)>& a_beforeFirstWrite,
                                                        bool& a_filesUnchanged, const TProgetto_CacheLocale_Turno* a_turno) {
    a_errorText.clear();
    a_filesUnchanged = true;
    try {
        std::unique_ptr<TProgetto_CacheLocale_Turno> turnoProprio;
        if (!a_turno) {
            turnoProprio = TProgetto_CacheLocale_Turno::Prendi(
                TProgetto_CacheLocale_Turno::Descrizione(TProgetto_CacheLocale_Operazione::op_Ripristino, a_zipFilePathAndName),
                a_errorText);
            if (!turnoProprio) return false;
            a_turno = turnoProprio.get();
        }
        // The whole archive is read and checked before anything is written.
        const std::unique_ptr<TProgetto_Dati> pd = TProjectLoadFromZIPFileController::LoadWholeArchive(a_zipFilePathAndName, a_errorText);
        if (!pd) return false;
        return PDZ_D::WriteAll(pd.get(), a_zipFilePathAndName, a_errorText, a_beforeFirstWrite, a_filesUnchanged, a_turno);
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return false;
    }
}
