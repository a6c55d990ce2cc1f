/*
 * Builds the paths of an earlier season's installation, and reads and updates the record of which
 * import steps have already run. The two path classes derive their paths from
 * TCalvexaPathHelper::GetAppPath for the year. The status helper keeps no loaded state: questions
 * go through Carica, which reads the file again, and changes go through Aggiorna, which loads,
 * alters and saves the whole record. A missing file and an unreadable one can both leave no
 * record, so the text in a_danno tells them apart and has to be looked at before a null record is
 * taken as "nothing imported".
 */
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"

#include <QDir>
#include <QFileInfo>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;


TImportPrevEmbeddedVersionDBPathsAndFileNames::TImportPrevEmbeddedVersionDBPathsAndFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    // Zero and negative years stop the construction here, so the path methods can use
    // FPrevSeasonYear without testing it again.
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeason."_s);
}

QString TImportPrevEmbeddedVersionDBPathsAndFileNames::GetPrevAppBasePath() const {
    return TCalvexaPathHelper::GetAppPath(FPrevSeasonYear);
}

QString TImportPrevEmbeddedVersionDBPathsAndFileNames::GetPrevDBFilePathAndName() const {
    const QString base = GetPrevAppBasePath();
    // An empty base must stay empty: QDir reads an empty path as the current directory, and the
    // result would then point to a Db folder under wherever the program was started.
    return base.isEmpty() ? QString() : QDir(base).filePath(u"Db/cx2.sdb"_s);
}

bool TImportPrevEmbeddedVersionDBPathsAndFileNames::GetPrevDBFileExists() const {
    const QString f = GetPrevDBFilePathAndName();
    // isFile is false for a folder of that name, so only a real file counts as an earlier
    // database.
    return !f.isEmpty() && QFileInfo(f).isFile();
}

TImportPrevEmbeddedVersionProjectPathsAndFileNames::TImportPrevEmbeddedVersionProjectPathsAndFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFolderPath_Calvexa() const {
    return TCalvexaPathHelper::GetAppPath(FPrevSeasonYear);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFolderPath_Topologia() const {
    return QDir(GetFolderPath_Calvexa()).filePath(u"Topologia"_s);
}
// The project folder is the subfolder "Dati". The project's JSON files are looked up here, except
// topologia.json, which lies in "Topologia".
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFolderPath_Progetto() const {
    return QDir(GetFolderPath_Calvexa()).filePath(u"Dati"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_TopologiaJSON() const {
    return QDir(GetFolderPath_Topologia()).filePath(u"topologia.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_UtentiEPasswordJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"utenti.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_AziendeSoggettoJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"azienda.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_StagioniJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"stagioni.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_SettoriLogiciJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"settori.json"_s);
}
// The path grows in three steps: for 2018, GetAppPath gives the folder of that year,
// GetFolderPath_Progetto adds "Dati", and this adds "listino.json".
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_ListinoCompletoJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"listino.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_PacchettiJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"pacchetti.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_RisorseJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"risorse.json"_s);
}
QString TImportPrevEmbeddedVersionProjectPathsAndFileNames::GetFilePathAndName_ConvenzioniJSON() const {
    return QDir(GetFolderPath_Progetto()).filePath(u"convenzioni.json"_s);
}

TImportPrevVersionStatusHelper::TImportPrevVersionStatusHelper(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear), FStatusFile(std::make_unique<TImportPrevVersionStatusFile>(a_prevSeasonYear)) {}

QString TImportPrevVersionStatusHelper::GetFilePathAndName() const { return FStatusFile->GetFilePathAndName(); }

// Drops the reason for a failed load, so a caller of this overload sees a missing file and an
// unreadable one alike. Use the other overload where that difference decides something.
std::unique_ptr<TImportaDaV2019_Cfg> TImportPrevVersionStatusHelper::Carica() const {
    QString danno;
    return Carica(danno);
}

std::unique_ptr<TImportaDaV2019_Cfg> TImportPrevVersionStatusHelper::Carica(QString& a_danno) const {
    bool exists = false;
    // The exists flag is not passed on: a null result with an empty a_danno already means that
    // there was nothing to read.
    return FStatusFile->LoadFromFile(exists, a_danno);
}

// Loads the file only for the reason it yields; the record itself is thrown away.
QString TImportPrevVersionStatusHelper::DannoDelloStato() const {
    QString danno;
    (void)Carica(danno);
    return danno;
}

bool TImportPrevVersionStatusHelper::MessaggioImportaDaVPrecedenteVisualizzato() const {
    const auto s = Carica();
    return s && s->FMessaggioImportaDaVPrecedenteVisualizzato;
}

// The single path by which this class changes the status file. The record is saved whole, so it is
// loaded first and a_change touches only its own fields; that keeps the steps recorded earlier.
// The result is false for a refused damaged file, a failed save or an exception, including one
// thrown by a_change, which runs before the save.
bool TImportPrevVersionStatusHelper::Aggiorna(const std::function<void(TImportaDaV2019_Cfg&)>& a_change,
                                              bool a_sostituisciIlleggibile) const {
    try {
        QString danno;
        std::unique_ptr<TImportaDaV2019_Cfg> s = Carica(danno);
        // With a_sostituisciIlleggibile false, a damaged file ends the call before anything is
        // written. With true the code goes on, and if no record was loaded it starts from a new
        // one, so the other steps then read as not done.
        if (!danno.isEmpty() && !a_sostituisciIlleggibile) return false;
        if (!s) {
            s = std::make_unique<TImportaDaV2019_Cfg>();
            s->PreparaNuovo();
        }
        a_change(*s);
        return FStatusFile->SaveToFile(s.get());
    } catch (const std::exception&) {
        return false;
    }
}

bool TImportPrevVersionStatusHelper::SetMessaggioImportaDaVPrecedenteVisualizzato() const {
    // A new record of the hint alone would read as "nothing imported".
    return Aggiorna([](TImportaDaV2019_Cfg& s) { s.FMessaggioImportaDaVPrecedenteVisualizzato = true; }, false);
}

// Looks at two flags and at no database path. With the project recorded but not the data, the
// answer is still dsdir_DeviImportare; FDatiImportati_PrenotazioniV2019 plays no part.
TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult TImportPrevVersionStatusHelper::DeterminaSeDeviImportare() const {
    using R = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult;
    try {
        QString danno;
        const auto s = Carica(danno);
        // This test comes before the flags because an unreadable file may also give a null record,
        // which the next line would turn into "to be imported".
        if (!danno.isEmpty()) return R::dsdir_Errore;
        return s && s->FProgettoImportati && s->FDatiImportati ? R::dsdir_ImportazioneGiaEseguita : R::dsdir_DeviImportare;
    } catch (const std::exception&) {
        return R::dsdir_Errore;
    }
}

namespace ImportPrevVersionStatus_Unit_detail {
// The shared rule for one group of data; the two member pointers choose the flag and the path
// recorded with it. If the flag is set for "/a/cx2.sdb", asking with "/a/cx2.sdb" or with "" gives
// dsdir_ImportazioneGiaEseguita, and asking with "/b/cx2.sdb" gives dsdir_DeviImportare. The
// comparison is by exact text, so pass the path spelled as it was recorded.
TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult Determina(const TImportaDaV2019_Cfg* a_s, bool TImportaDaV2019_Cfg::*a_flag,
                                                             QString TImportaDaV2019_Cfg::*a_file, const QString& a_path) {
    using R = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult;
    if (!a_s || !(a_s->*a_flag)) return R::dsdir_DeviImportare;
    if (a_path.isEmpty()) return R::dsdir_ImportazioneGiaEseguita;
    return a_path == a_s->*a_file ? R::dsdir_ImportazioneGiaEseguita : R::dsdir_DeviImportare;
}
}  // namespace ImportPrevVersionStatus_Unit_detail

TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult TImportPrevVersionStatusHelper::DeterminaSeDeviImportare_Progetto(
    const QString& APrevDBFilePathAndName) const {
    try {
        QString danno;
        const auto s = Carica(danno);
        if (!danno.isEmpty()) return TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
        // The flag and the path must belong to the same group, since Determina cannot notice a
        // mixed pair.
        return ImportPrevVersionStatus_Unit_detail::Determina(s.get(), &TImportaDaV2019_Cfg::FProgettoImportati,
                                                              &TImportaDaV2019_Cfg::FProgettoImportati_DbFilePathAndName,
                                                              APrevDBFilePathAndName);
    } catch (const std::exception&) {
        return TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
    }
}

TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult TImportPrevVersionStatusHelper::DeterminaSeDeviImportare_Dati(
    const QString& APrevDBFilePathAndName) const {
    try {
        QString danno;
        const auto s = Carica(danno);
        if (!danno.isEmpty()) return TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
        return ImportPrevVersionStatus_Unit_detail::Determina(s.get(), &TImportaDaV2019_Cfg::FDatiImportati,
                                                              &TImportaDaV2019_Cfg::FDatiImportati_DbFilePathAndName,
                                                              APrevDBFilePathAndName);
    } catch (const std::exception&) {
        return TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
    }
}

TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult TImportPrevVersionStatusHelper::DeterminaSeDeviImportare_Dati_2019(
    const QString& APrevDBFilePathAndName) const {
    try {
        QString danno;
        const auto s = Carica(danno);
        if (!danno.isEmpty()) return TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
        // The 2019 bookings have a flag and a path of their own, so this answer can differ from
        // that of DeterminaSeDeviImportare_Dati for the same database.
        return ImportPrevVersionStatus_Unit_detail::Determina(s.get(), &TImportaDaV2019_Cfg::FDatiImportati_PrenotazioniV2019,
                                                              &TImportaDaV2019_Cfg::FDatiImportati_PrenotazioniV2019_DbFilePathAndName,
                                                              APrevDBFilePathAndName);
    } catch (const std::exception&) {
        return TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
    }
}

bool TImportPrevVersionStatusHelper::Write_ImportazioneEseguita_Progetto(const QString& a_db) const {
    // Passes true, unlike the start-up hint: an import that has really run is worth recording even
    // when the old record cannot be read.
    return Aggiorna([&](TImportaDaV2019_Cfg& s) { s.Imposta_ProgettoImportato(a_db); }, true);
}

bool TImportPrevVersionStatusHelper::Write_ImportazioneEseguita_Dati(const QString& a_db) const {
    return Aggiorna([&](TImportaDaV2019_Cfg& s) { s.Imposta_DatiImportato(a_db); }, true);
}

bool TImportPrevVersionStatusHelper::Write_ImportazioneEseguita_Dati_Prenotazioni2019(const QString& a_db) const {
    return Aggiorna([&](TImportaDaV2019_Cfg& s) { s.Imposta_Dati_Prenotazioni2019_Importato(a_db); }, true);
}

// Empty when there is no readable record as well as when no path was recorded. The flag is not
// consulted, so this alone does not prove that the import ran.
QString TImportPrevVersionStatusHelper::Read_DbFilePathAndName_forProject() const {
    const auto s = Carica();
    return s ? s->FProgettoImportati_DbFilePathAndName : QString();
}

QString TImportPrevVersionStatusHelper::Read_DbFilePathAndName_forData() const {
    const auto s = Carica();
    return s ? s->FDatiImportati_DbFilePathAndName : QString();
}

// Step names are compared exactly, and an unknown one gives false. So does a file that is missing
// or does not read, so false does not prove that a step was never done; DannoDelloStato tells
// whether the file is damaged.
bool TImportPrevVersionStatusHelper::ImportazioneEseguita(const QString& a_step) const {
    const auto s = Carica();
    if (!s) return false;
    if (a_step == u"project"_s) return s->FProgettoImportati;
    // The names need care: "dataRead" stands for FDatiImportati, while "data" stands for the
    // separate flag of the 2019 bookings.
    if (a_step == u"dataRead"_s) return s->FDatiImportati;
    if (a_step == u"data"_s) return s->FDatiImportati_PrenotazioniV2019;
    if (a_step == u"importPrevDataStartupMessageDisplayed"_s) return s->FMessaggioImportaDaVPrecedenteVisualizzato;
    return false;
}
