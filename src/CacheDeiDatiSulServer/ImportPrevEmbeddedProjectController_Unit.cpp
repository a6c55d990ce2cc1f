/*
 * Copies the selected parts of an earlier season's project over the current season's files and
 * keeps a written account of the run. ImportPrevEmbeddedProject takes the turn that excludes other
 * runs, walks a table of nine steps, and hands each selected one to Step, which validates the
 * paths, prepares a temporary file and renames it over the destination. Outcomes go into a
 * TImportStepsCounter, whose totals decide success. Entry feeds the report and the log together. A
 * failed step neither stops the later ones nor undoes those already done.
 */
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedProjectController_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <functional>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/ServicesDiscovery_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Base/ServiceIID_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedProjectController_Unit_detail {

const QString kCaricare = u"Impossibile caricare il modello dal file della versione precedente."_s;
const QString kSalvare = u"Impossibile salvare il modello come file della versione corrente."_s;
const QString kEliminare = u"Impossibile eliminare il file della versione corrente."_s;

// A file that does not exist and a test that fails both count as not existing.
bool Exists(const QString& a_path) {
    try {
        return !a_path.isEmpty() && QFileInfo(a_path).isFile();
    } catch (...) {
        return false;
    }
}

// Puts the finished temporary file over the destination in one rename.
bool ReplaceWith(const QString& a_temp, const QString& a_dest, QString& a_error) {
    std::error_code ec;
    // A rename cannot cross file systems, which is why Step creates the temporary file in the
    // destination's own directory. With the error_code overload a refused rename comes back in ec
    // and is reported as a failed step.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(a_temp).toStdString()),
                            std::filesystem::path(QFile::encodeName(a_dest).toStdString()), ec);
    if (!ec) return true;
    a_error = QString::fromStdString(ec.message());
    return false;
}

// The seasons path comes from the repository service itself, not from TCalvexaPathHelper like the
// other destinations, so the import writes the very file that the repository names.
QString SeasonsFile() {
    auto repo = TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
        ServiceIID::ISeasonsRepository_LocalJSONFile);
    return repo->GetFilePathAndName();
}

}  // namespace ImportPrevEmbeddedProjectController_Unit_detail

namespace IPEP_D = ImportPrevEmbeddedProjectController_Unit_detail;

// A flag for a new part has to be added both here and in SetEvery; otherwise an object with only
// that part selected would count as empty, or ClearAll would leave it on.
bool TImportPrevEmbeddedProjectParameters::IsEmpty() const {
    return !(FImportTopology || FImportUsers || FImportAccountAndVenueInfo || FImportSeasons || FImportSettoriLogici ||
             FImportPriceList || FImportPackets || FImportEquipments || FImportAgreementsAndDiscounts);
}

void TImportPrevEmbeddedProjectParameters::SetEvery(bool v) {
    FImportTopology = FImportUsers = FImportAccountAndVenueInfo = FImportSeasons = FImportSettoriLogici = FImportPriceList =
        FImportPackets = FImportEquipments = FImportAgreementsAndDiscounts = v;
}

std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> TImportPrevEmbeddedProjectParamsFactory::CreateWritable() {
    return std::make_shared<TImportPrevEmbeddedProjectParameters>();
}

// Keeps the total equal to successes plus errors: the calls true, true, false leave 3, 2 and 1.
void TImportStepsCounter::IncImportStepSuccess(bool AImportStepSuccess) {
    ++FImportStepsCount;
    if (AImportStepSuccess)
        ++FImportStepsSuccessCount;
    else
        ++FImportStepsErrorCount;
}

std::shared_ptr<IImportStepsCounterResult> TImportStepsCounter::GetImportStepsCounterResult() const {
    return std::make_shared<TImportStepsCounterResult>(FImportStepsCount, FImportStepsSuccessCount, FImportStepsErrorCount);
}

TImportPrevEmbeddedProjectController::TImportPrevEmbeddedProjectController(int32_t APrevSeasonYear) : FPrevSeasonYear(APrevSeasonYear) {
    if (APrevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
    FImportFromPrevVersionLogController = std::make_unique<TImportFromPrevVersionLogController>();
    FPrevEmbeddedProjectPathHelper = std::make_unique<TImportPrevEmbeddedVersionProjectPathsAndFileNames>(APrevSeasonYear);
}

TImportPrevEmbeddedProjectController::~TImportPrevEmbeddedProjectController() = default;

std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> TImportPrevEmbeddedProjectController::CreateWritableParams() const {
    return TImportPrevEmbeddedProjectParamsFactory::CreateWritable();
}

// The report gets one more line break than the log: for "x\n" it grows by "x\n\n", which leaves a
// blank line between entries, while the log receives "x\n" as one entry.
void TImportPrevEmbeddedProjectController::Entry(const QString& a_text) {
    FProcedureDescription += a_text + u"\n"_s;
    FImportFromPrevVersionLogController->WriteLine(a_text);
}

// Title, path and optional message are joined first, so that the log holds them as one entry.
void TImportPrevEmbeddedProjectController::FileEntry(const QString& a_title, const QString& a_file, const QString& a_message) {
    QString t = a_title + u"\n"_s + Format(u"  Percorso e nome del file: \"%s\"."_s, {a_file}) + u"\n"_s;
    if (!a_message.isEmpty()) t += Format(u"  Messaggio di errore: %s"_s, {a_message}) + u"\n"_s;
    Entry(t);
}

// Both paths are written before they are checked, so that a refused step still shows what it was
// given. The source is tested first: when both names are empty, only the source is reported.
// Nothing is changed on disk here.
bool TImportPrevEmbeddedProjectController::Preparation(const QString& S, const QString& D) {
    Entry(Format(u"  File sorgente: \"%s\";"_s, {S}) + u"\n"_s + Format(u"  File destinazione: \"%s\"."_s, {D}) + u"\n"_s);
    if (S.isEmpty()) {
        Entry(u"Il nome del file della versione precedente non è stato specificato.\n"_s);
        return false;
    }
    if (!IPEP_D::Exists(S)) {
        FileEntry(u"Il file della versione precedente non esiste o non è stato trovato."_s, S, QString());
        return false;
    }
    if (D.isEmpty()) {
        Entry(u"Il nome del file della versione corrente non è stato specificato.\n"_s);
        return false;
    }
    // The current file is not deleted here: it is replaced only once the step has succeeded.
    return true;
}

// Returns whether the step counts as completed. The new content is built completely in a temporary
// file, and the destination is touched only by the final rename, so every earlier return leaves it
// as it was. Each failure writes its own entry before returning false.
bool TImportPrevEmbeddedProjectController::Step(int a_number, const QString& a_name, const QString& S, const QString& D) {
    Entry(Format(u"Avviata importazione di: \"%s\"."_s, {a_name}) + u"\n\n"_s);
    // Steps 1 and 2 (Topologia and Utenti) must have their source, and Preparation reports its
    // absence as an error. From step 3 on a missing file is a completed step that leaves just the
    // opening entry in the report.
    if (a_number >= 3 && !IPEP_D::Exists(S)) return true;  // the current file stays as it is
    if (!Preparation(S, D)) return false;

    // Must come before temp.open(), which needs the directory to exist. The result is not tested
    // here: if the directory could not be made, the opening fails and is reported.
    if (a_number == 1) QDir().mkpath(QFileInfo(D).absolutePath());
    // The template ends in XXXXXX, which Qt replaces with unique characters on opening.
    // Auto-removal stays on until the rename, so any early return also deletes a half-written
    // file.
    QTemporaryFile temp(D + u".import-XXXXXX"_s);
    if (a_number == 1) {
        std::unique_ptr<TTopologia> topo;
        try {
            // The topology is read into the model and written again, not copied: a file that the
            // reader rejects never reaches the destination, and what is stored is the current
            // writer's output.
            topo = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(S);
            if (!topo) throw Exception(u"Topologia non valida."_s);
        } catch (const std::exception& e) {
            FileEntry(IPEP_D::kCaricare, S, QString::fromUtf8(e.what()));
            return false;
        }
        try {
            if (!temp.open()) throw Exception(temp.errorString());
            // Opening served to create the file and fix its unique name; the writer then works on
            // that name.
            temp.close();
            if (!TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(topo.get(), temp.fileName())) {
                FileEntry(IPEP_D::kSalvare, D, QString());
                return false;
            }
        } catch (const std::exception& e) {
            FileEntry(IPEP_D::kSalvare, D, QString::fromUtf8(e.what()));
            return false;
        }
    } else {
        // The other parts are copied byte for byte, without parsing their content.
        QFile in(S);
        if (!in.open(QIODevice::ReadOnly)) {
            FileEntry(IPEP_D::kSalvare, D, in.errorString());
            return false;
        }
        const QByteArray bytes = in.readAll();
        // write() may only fill a buffer, so flush() belongs to the test: a full disk then shows
        // up here, before the current file is replaced.
        if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
            FileEntry(IPEP_D::kSalvare, D, temp.errorString());
            return false;
        }
        temp.close();
    }
    QString error;
    if (!IPEP_D::ReplaceWith(temp.fileName(), D, error)) {
        FileEntry(IPEP_D::kEliminare, D, error);
        return false;
    }
    // The temporary name has become D. Without this the destructor would still try to delete the
    // old name.
    temp.setAutoRemove(false);
    Entry(u"Il file è stato importato.\n"_s);
    return true;
}

// Runs the selected steps in table order and always returns a result object for a refused or
// completed run; the report inside it is a copy of FProcedureDescription, which starts empty at
// each call.
std::shared_ptr<IImportPrevEmbeddedProjectResult> TImportPrevEmbeddedProjectController::ImportPrevEmbeddedProject(
    const IImportPrevEmbeddedProjectParams* p) {
    FProcedureDescription.clear();
    TImportStepsCounter counter;
    // One restore or import of the project's files at a time: a second one writes nothing.
    QString rifiuto;
    // The turn object is a local that lives until the method returns, so it spans all the steps
    // and the closing entry. Null means that the turn was refused, with the reason in rifiuto.
    const std::unique_ptr<TProgetto_CacheLocale_Turno> turno = TProgetto_CacheLocale_Turno::Prendi(
        Format(u"l'importazione del progetto della stagione %d"_s, {FPrevSeasonYear}), rifiuto);
    if (!turno) {
        Entry(u"ERRORE: la Procedura di importazione del progetto (embedded) dalla versione precedente non è stata avviata. "_s +
              rifiuto + u"\n"_s);
        // A refusal counts as one error although no step ran, so the error count alone already
        // shows it.
        return std::make_shared<TImportPrevEmbeddedProjectResult>(false, FPrevSeasonYear, 1, FProcedureDescription);
    }
    Entry(u"Avviata la Procedura di importazione del progetto (embedded) dalla versione precedente.\n"_s);
    const TImportPrevEmbeddedVersionProjectPathsAndFileNames& src = *FPrevEmbeddedProjectPathHelper;
    struct TStepDef {
        QString Name;
        bool Run;
        QString Source;
        // A function, not a string, so that the destination is looked up inside the loop's try
        // block: a lookup that throws fails that step alone, and a step not selected never looks
        // it up.
        std::function<QString()> Dest;
    };
    // The position of a row is its step number, and Step attaches rules to it: row 1 is rewritten
    // through the model, rows 1 and 2 require a source file. Moving or inserting rows changes
    // those rules. The sources are computed here, outside the loop's try block.
    const TStepDef steps[] = {
        {u"Topologia"_s, !p || p->GetImportTopology(), src.GetFilePathAndName_TopologiaJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Topologia(); }},
        {u"Utenti"_s, !p || p->GetImportUsers(), src.GetFilePathAndName_UtentiEPasswordJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false); }},
        {u"Azienda"_s, !p || p->GetImportAccountAndVenueInfo(), src.GetFilePathAndName_AziendeSoggettoJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false); }},
        {u"Stagioni"_s, !p || p->GetImportSeasons(), src.GetFilePathAndName_StagioniJSON(), [] { return IPEP_D::SeasonsFile(); }},
        {u"Settori"_s, !p || p->GetImportSettoriLogici(), src.GetFilePathAndName_SettoriLogiciJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(false); }},
        {u"Listino"_s, !p || p->GetImportPriceList(), src.GetFilePathAndName_ListinoCompletoJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false); }},
        {u"Pacchetti"_s, !p || p->GetImportPackets(), src.GetFilePathAndName_PacchettiJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false); }},
        {u"Attrezzature"_s, !p || p->GetImportEquipments(), src.GetFilePathAndName_RisorseJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false); }},
        {u"Convenzioni e sconti"_s, !p || p->GetImportAgreementsAndDiscounts(), src.GetFilePathAndName_ConvenzioniJSON(),
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false); }},
    };
    int number = 0;
    for (const TStepDef& s : steps) {
        // Incremented before the skip, so the number remains the position in the table: with only
        // "Listino" selected, Step receives 6, not 1.
        ++number;
        if (!s.Run) continue;
        bool ok = false;
        try {
            ok = Step(number, s.Name, s.Source, s.Dest());
        } catch (const std::exception& e) {
            // Reached by what Step did not catch itself or by a failed destination lookup. No path
            // may be known at this point, so the entry carries an empty one.
            FileEntry(IPEP_D::kSalvare, QString(), QString::fromUtf8(e.what()));
            ok = false;
        }
        counter.IncImportStepSuccess(ok);
    }
    const auto r = counter.GetImportStepsCounterResult();
    // At least one step must have run: with nothing selected the counts are 0, 0, 0 and the run is
    // not a success. With nine steps and eight completed, 8 differs from 9 and the closing text
    // reports the error.
    const bool success = r->GetImportStepsCount() > 0 && r->GetImportStepsSuccessCount() == r->GetImportStepsCount() &&
                         r->GetImportStepsErrorCount() == 0;
    QString closing = u"\n\nLa Procedura di importazione del progetto (embedded) dalla versione precedente è terminata.\n\n"
                      u"Risultati della procedura di importazione del progetto:\n"_s;
    closing += Format(u"  Passi in totale: %d;"_s, {r->GetImportStepsCount()}) + u"\n"_s;
    closing += Format(u"  di cui, completati: %d;"_s, {r->GetImportStepsSuccessCount()}) + u"\n"_s;
    closing += Format(u"  di cui, non completati a causa di errori: %d."_s, {r->GetImportStepsErrorCount()}) + u"\n\n"_s;
    closing += success ? u"La Procedura di importazione del progetto (embedded) dalla versione precedente è terminata con successo."_s
                       : u"ERRORE: la Procedura di importazione del progetto (embedded) dalla versione precedente è stata interrotta a causa di errori."_s;
    Entry(closing + u"\n"_s);
    return std::make_shared<TImportPrevEmbeddedProjectResult>(success, FPrevSeasonYear, r->GetImportStepsErrorCount(),
                                                              FProcedureDescription);
}
