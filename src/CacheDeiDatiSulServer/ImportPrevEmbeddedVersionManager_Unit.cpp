/*
 * Brings an earlier season's bookings from its embedded database into a local JSON file, and gives
 * out the controllers and completion records of the related import steps. The manager passes its
 * season year to a new controller; the JSON one reads the database, sorts the bookings by start
 * year, saves the accepted ones and then copies four project files beside them. The first failed
 * read, save or copy ends that run with false, and the report keeps what was written up to there.
 * No run here records its own completion, so the caller must call the matching WriteStatus method
 * after a result of true.
 */
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDate>
#include <QLocale>
#include <QSaveFile>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "CacheDeiDatiSulServer/IPrevEmbeddedDBReader_Unit.h"
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevBookingsReport_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedProjectController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedVersionManager_Unit_detail {

// Copies a project file of the earlier season beside its bookings; a missing one is skipped.
bool CopiaFileProgetto(const QString& a_sorgente, const QString& a_destinazione, QString& a_errore) {
    // An absent source counts as success and returns before the removal below, so a destination
    // file that already exists stays as it is.
    if (!QFileInfo::exists(a_sorgente)) return true;
    // QFile::copy does not overwrite, so a second run would fail on the first run's file without
    // this removal. Its result is not checked, because a file that could not be removed makes the
    // copy fail and report the error.
    QFile::remove(a_destinazione);
    QFile f(a_sorgente);
    if (f.copy(a_destinazione)) return true;
    // The reason is read from the object that made the copy, so it belongs to this attempt; the
    // caller adds it to the report with the destination path.
    a_errore = Format(u"Copia non riuscita di \"%s\": %s"_s, {a_sorgente, f.errorString()});
    return false;
}

}  // namespace ImportPrevEmbeddedVersionManager_Unit_detail

namespace ImportPrevEmbeddedVersionManager_D = ImportPrevEmbeddedVersionManager_Unit_detail;

TImportPrevEmbeddedVersionLocalJSONFileNames::TImportPrevEmbeddedVersionLocalJSONFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFolderPathAndName() const {
    return TCalvexaPathHelper::GetFolder_Documents_Calvexa_DatiDaVersionePrev(FPrevSeasonYear);
}
// The year takes the place of %d and the name is joined to the folder: "prenotazioni_%d.json" with
// 2019 ends in "prenotazioni_2019.json". The folder is asked for on each call and not kept.
QString TImportPrevEmbeddedVersionLocalJSONFileNames::File(const QString& a_pattern) const {
    return QDir(GetFolderPathAndName()).filePath(Format(a_pattern, {FPrevSeasonYear}));
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_DatiJSON() const {
    return File(u"prenotazioni_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_TopologiaJSON() const {
    return File(u"topologia_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_PacchettiJSON() const {
    return File(u"pacchetti_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_RisorseJSON() const {
    return File(u"risorse_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_ConvenzioniJSON() const {
    return File(u"convenzioni_%d.json"_s);
}

// FNomi is built first and raises for a year below 1, so nothing else is created for a bad year.
// The report holds a bare pointer to the log controller, which must outlive it: the log member is
// declared before the report, and members are destroyed in reverse order.
TImportaDati_Da_2019_A_2020::TImportaDati_Da_2019_A_2020(int32_t a_prevSeasonYear)
    : FNomi(a_prevSeasonYear), FCurrentSeasonYear(TCalvexaPathHelper::GetAppSeasonYear()) {
    FFileLogController = std::make_unique<TImportFromPrevVersionLogController>();
    FProcedureDescription = std::make_unique<TImportPrevBookingsReport>(FFileLogController.get());
    FPrevEmbeddedDBPathHelper = std::make_unique<TImportPrevEmbeddedVersionDBPathsAndFileNames>(a_prevSeasonYear);
    FBookingsReaderFromPrevEmbeddedDBHelper = std::make_unique<TPrevEmbeddedDBReader>();
}

// Runs while the reader member is still alive, and disconnects whether or not a run took place. It
// is defined here because the header only forward-declares the types held by the unique_ptr
// members.
TImportaDati_Da_2019_A_2020::~TImportaDati_Da_2019_A_2020() {
    QString ignored;
    (void)FBookingsReaderFromPrevEmbeddedDBHelper->DisconnectFromPrevDBConnection(ignored);
}

QString TImportaDati_Da_2019_A_2020::GetProcedureDescription() const { return FProcedureDescription->Text(); }

bool TImportaDati_Da_2019_A_2020::ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile() {
    using R = TImportPrevBookingsReport;
    // The report object lives as long as the controller, so a repeated run would otherwise append
    // to the text of the one before.
    FProcedureDescription->Clear();
    const int32_t anno = FNomi.GetPrevSeasonYear();
    const QString db = FPrevEmbeddedDBPathHelper->GetPrevDBFilePathAndName();
    FProcedureDescription->Section(u"Procedura di importazione delle prenotazioni da una versione precedente.\n"_s +
                                   Format(u"Data e ora locale: %s."_s, {R::LocalDateTimeText()}) + u"\n"_s +
                                   u"Sorgente dell'importazione:\n"_s +
                                   Format(u"  Applicazione: Calvexa Stagione %d (Embedded Databatase);"_s, {anno}) + u"\n"_s +
                                   R::LineD(db));
    // The guard below keeps a pointer to this flag, not its value: the flag is still false when
    // the guard is made, and the read sets it later. Every return after that point then closes an
    // opened connection. The guard is declared before the list read, so the list is released first
    // and the connection closed after it.
    bool connected = false;
    struct TDisconnect {
        IPrevEmbeddedDBReader* Reader;
        bool* Connected;
        ~TDisconnect() {
            QString ignored;
            if (*Connected) (void)Reader->DisconnectFromPrevDBConnection(ignored);
        }
    } disconnect{FBookingsReaderFromPrevEmbeddedDBHelper.get(), &connected};
    const std::unique_ptr<TElencoDi_Prenotazione> read =
        FProcedureDescription->ReadEarlierBookings(*FBookingsReaderFromPrevEmbeddedDBHelper, db, connected);
    if (!read) return false;

    // The importable ones: a stay that begins in the earlier season year or later.
    TElencoDi_Prenotazione importable;
    QString entriesOk, entriesKo;
    int evaluated = 0, ko = 0;
    const QLocale loc;
    auto shortDate = [&](TDateTime a_value) {
        int y, m, d;
        DateTimeCore::DecodeDate(a_value, y, m, d);
        return loc.toString(QDate(y, m, d), QLocale::ShortFormat);
    };
    for (const auto& b : read->List()) {
        // Null entries are passed over before the count, so the evaluated number covers real
        // bookings only and equals the importable plus the excluded ones.
        if (!b) continue;
        ++evaluated;
        int y, m, d;
        DateTimeCore::DecodeDate(b->DataOraDa(), y, m, d);
        const QString entry = Format(u"Prenotazione id: %s, codice: \"%s\", data iniziale: %s, data finale: %s;"_s,
                                     {b->Id, b->Codice, shortDate(b->DataOraDa()), shortDate(b->DataOraA())});
        // Only the year of the start date decides. With 2019 as the earlier season, a stay from 30
        // December 2018 to 2 January 2019 is excluded, while one that starts on 1 January 2019 or
        // during 2020 is kept.
        if (y < anno) {
            ++ko;
            entriesKo += Format(u"Prenotazione id: %s, codice: \"%s\", data iniziale: %s, data finale: %s; causa esclusione: \"%s\";"_s,
                                {b->Id, b->Codice, shortDate(b->DataOraDa()), shortDate(b->DataOraA()),
                                 Format(u"Anno prenotazione (%d) non supportato. Questa procedura importa le prenotazioni a partire dall'anno %d."_s,
                                        {y, anno})});
        } else {
            entriesOk += entry;
            // A clone goes into the second list, so both lists can release their bookings
            // independently at the end of the run.
            importable.Add(b->DeepClone());
        }
    }
    QString sel = u"Risultato determinazione delle prenotazioni importabili:\n"_s;
    sel += Format(u"  Prenotazioni valutate: %d;"_s, {evaluated}) + u"\n"_s;
    sel += Format(u"  importabili: %d"_s, {importable.Count()}) + u"\n"_s;
    sel += Format(u"  non importabili: %d"_s, {ko}) + u"\n"_s;
    // The three counts are always reported, the two listings only when they have entries. Having
    // no importable booking is not a failure: the empty list is still saved and the run goes on.
    if (importable.Count() > 0) sel += u"\nElenco delle prenotazioni importabili:\n\n"_s + entriesOk + u"\n\n"_s;
    if (ko > 0) sel += u"\nElenco delle prenotazioni non importabili:\n\n"_s + entriesKo + u"\n\n"_s;
    FProcedureDescription->Section(u"La determinazione delle prenotazioni importabili dal database precedente è riuscita.\n"_s +
                                   Format(u"  Numero di prenotazioni importabili dal database precedente: %d."_s, {importable.Count()}) +
                                   u"\n\n"_s + sel + u"\n"_s);

    const QString local = FNomi.GetFilePathAndName_DatiJSON();
    // The bookings are saved before any project file is touched, so a failure here leaves the
    // project copies of an earlier run unchanged.
    if (!TCalvexa_Prenotazione_JsonWriter::SalvaFileLocale(&importable, local)) {
        FProcedureDescription->Section(
            u"Errore: Il salvataggio delle prenotazioni importabili dal database precedente in un file locale non è riuscito.\n"_s +
            Format(u"  File locale: \"%s\"."_s, {local}) + u"\n"_s + R::BlockF());
        return false;
    }
    // The earlier project's files go beside the bookings, for the list of imported bookings.
    const TImportPrevEmbeddedVersionProjectPathsAndFileNames prev(anno);
    // Each row pairs a file of the earlier project with the local file of the same kind; a further
    // kind needs a row here and a name in both helper classes.
    const struct {
        QString sorgente, destinazione;
    } progetto[] = {
        {prev.GetFilePathAndName_TopologiaJSON(), FNomi.GetFilePathAndName_TopologiaJSON()},
        {prev.GetFilePathAndName_PacchettiJSON(), FNomi.GetFilePathAndName_PacchettiJSON()},
        {prev.GetFilePathAndName_RisorseJSON(), FNomi.GetFilePathAndName_RisorseJSON()},
        {prev.GetFilePathAndName_ConvenzioniJSON(), FNomi.GetFilePathAndName_ConvenzioniJSON()},
    };
    // Stops at the first copy that fails. The bookings file and the copies already made stay on
    // disk, and a new run replaces them.
    for (const auto& p : progetto) {
        QString err;
        if (!ImportPrevEmbeddedVersionManager_D::CopiaFileProgetto(p.sorgente, p.destinazione, err)) {
            // The section names the destination file, while the error block carries the source
            // path and the system's reason.
            FProcedureDescription->Section(
                u"Errore: Il salvataggio delle prenotazioni importabili dal database precedente in un file locale non è riuscito.\n"_s +
                Format(u"  File locale: \"%s\"."_s, {p.destinazione}) + u"\n"_s + R::BlockE(err) + R::BlockF());
            return false;
        }
    }
    // Reached only when the bookings are saved and no project copy has failed, so the report
    // cannot announce success before an error.
    FProcedureDescription->Section(
        u"Il salvataggio delle prenotazioni importabili dal database precedente in un file locale è riuscito.\n"_s +
        Format(u"  File locale: \"%s\"."_s, {local}) + u"\n"_s);
    FProcedureDescription->Section(
        u"La procedura di importazione è terminata.\nLe prenotazioni precedenti sono disponibili in un file locale.\n"_s);
    return true;
}

// The year is checked before the status helper is created, so the helper and the controllers made
// later receive a year of at least 1.
TImportPrevEmbeddedVersionManager::TImportPrevEmbeddedVersionManager(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear), FCurrentSeasonYear(TCalvexaPathHelper::GetAppSeasonYear()) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
    FStatus = std::make_unique<TImportPrevVersionStatusHelper>(a_prevSeasonYear);
}

// Defined here, where the status helper's type is complete, as its unique_ptr needs to destroy it.
TImportPrevEmbeddedVersionManager::~TImportPrevEmbeddedVersionManager() = default;

// The caller becomes the sole owner. This controller creates a log writer of its own and does not
// use the one returned by GetLogController.
std::unique_ptr<TImportaDati_Da_2019_A_2020>
TImportPrevEmbeddedVersionManager::CreateImportPrevEmbeddedBookingsInLocalJSONFilesController() const {
    return std::make_unique<TImportaDati_Da_2019_A_2020>(FPrevSeasonYear);
}

std::shared_ptr<IImportPrevEmbeddedProjectController>
TImportPrevEmbeddedVersionManager::CreateImportPrevEmbeddedProjectController() const {
    return std::make_shared<TImportPrevEmbeddedProjectController>(FPrevSeasonYear);
}

// Only the earlier year is passed on; the controller keeps its default current season and code
// source unless the caller sets others before the run.
std::shared_ptr<IImportPrevEmbeddedSameSeasonBookingsInLocalDBController>
TImportPrevEmbeddedVersionManager::CreateImportPrevEmbeddedSameSeasonBookingsInLocalDBController() const {
    return std::make_shared<TImportPrevEmbeddedSameSeasonBookingsInLocalDBController>(FPrevSeasonYear);
}

// The member is mutable so that this const getter can fill it on first use; shared ownership lets
// a caller keep the writer after the manager is gone.
std::shared_ptr<IImportFromPrevVersionLogController> TImportPrevEmbeddedVersionManager::GetLogController() const {
    if (!FLogController) FLogController = std::make_shared<TImportFromPrevVersionLogController>();
    return FLogController;
}

// Built from the season year on each call, so the three status records below name the same
// database file.
QString TImportPrevEmbeddedVersionManager::PrevDBFilePathAndName() const {
    return TImportPrevEmbeddedVersionDBPathsAndFileNames(FPrevSeasonYear).GetPrevDBFilePathAndName();
}

void TImportPrevEmbeddedVersionManager::WriteStatus_PrevEmbeddedProjectImported() const {
    (void)FStatus->Write_ImportazioneEseguita_Progetto(PrevDBFilePathAndName());
}

// Records the JSON file step only; the insertion of bookings into the current database has its own
// record below.
void TImportPrevEmbeddedVersionManager::WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles() const {
    (void)FStatus->Write_ImportazioneEseguita_Dati(PrevDBFilePathAndName());
}

// The year in the status method's name is fixed, while the path passed to it follows the manager's
// season year.
void TImportPrevEmbeddedVersionManager::WriteStatus_ImportSameSeasonBookingsInCurrentEmbeddedDB() const {
    (void)FStatus->Write_ImportazioneEseguita_Dati_Prenotazioni2019(PrevDBFilePathAndName());
}
