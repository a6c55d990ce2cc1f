#pragma once
// Bookings for this season that an earlier season's installation on this device already holds,
// copied into the current embedded database: each is checked, given a new code when it had none,
// marked with an import event and inserted. A booking that would hold a spot already held here on
// one of its days is not imported. The insertions are committed a batch at a time; a batch whose
// commit fails counts each of its bookings as not inserted. The report ends with a CSV table of
// every earlier booking.

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Pagamenti/CSV_Base_Unit.h"

class IBookingCode_Repository;
class IImportFromPrevVersionLogController;
class IPrevEmbeddedDBReader;
class TBooking_RepositoryEmbedded;
class TImportPrevBookingsReport;
class TImportPrevEmbeddedVersionDBPathsAndFileNames;
class TImportPrevEmbeddedVersionLocalJSONFileNames;
class TPrenotazione;
class TElencoDi_Prenotazione;

class TCSVTableForAllPrevBookings final : public TCSV_Base {
public:
    void AddDataRow(const TPrenotazione* ABooking, const QString& ABookingCodeOriginal, const QString& ABookingCodeNew,
                    bool ACanImport, const QString& ACannotImportReason, bool AInsertedInCurrentDB,
                    const QString& ANotInsertedInCurrentDBErrorMessage);

protected:
    void WriteHeaderRow() override;
};

// What a run counted, for the operator's message: a run that imported nothing is no success.
struct TImportSameSeasonBookings_Esito {
    bool Completa = false;  // the run reached its results (an early failure has only its report)
    int32_t Lette = 0;
    int32_t NonImportabili = 0;
    int32_t Importate = 0;
    int32_t NonImportate = 0;  // importable, but their insertion failed
    // How many were imported and how many were not (empty for a run that did not complete).
    QString Messaggio() const;
};

class IImportPrevEmbeddedSameSeasonBookingsInLocalDBController {
public:
    virtual ~IImportPrevEmbeddedSameSeasonBookingsInLocalDBController() = default;
    virtual int32_t GetPrevSeasonYear() const = 0;
    virtual int32_t GetCurrentSeasonYear() const = 0;
    virtual const TImportPrevEmbeddedVersionDBPathsAndFileNames& GetPrevEmbeddedDBPathHelper() const = 0;
    [[nodiscard]] virtual bool ImportSameSeasonBookingsInCurrentEmbeddedDB() = 0;
    virtual QString GetProcedureDescription() const = 0;
    virtual TImportSameSeasonBookings_Esito GetEsito() const = 0;
};

class TImportPrevEmbeddedSameSeasonBookingsInLocalDBController final
    : public IImportPrevEmbeddedSameSeasonBookingsInLocalDBController {
public:
    using TBookingCodeRepositorySource = std::function<std::shared_ptr<IBookingCode_Repository>()>;

    // Raises "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevEmbeddedSameSeasonBookingsInLocalDBController(int32_t APrevSeasonYear);
    ~TImportPrevEmbeddedSameSeasonBookingsInLocalDBController() override;
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    int32_t GetCurrentSeasonYear() const override { return FCurrentSeasonYear; }
    const TImportPrevEmbeddedVersionDBPathsAndFileNames& GetPrevEmbeddedDBPathHelper() const override {
        return *FPrevEmbeddedDBPathHelper;
    }
    // False for an early failure and also when any insertion failed, so the step is not recorded
    // as done and can be run again.
    [[nodiscard]] bool ImportSameSeasonBookingsInCurrentEmbeddedDB() override;
    QString GetProcedureDescription() const override;
    TImportSameSeasonBookings_Esito GetEsito() const override { return FEsito; }

    // Where new codes come from; the current data location's booking-code repository by default.
    void SetBookingCodeRepositorySource(TBookingCodeRepositorySource a_source) { FBookingCodeSource = std::move(a_source); }
    // The current season year to check against (this build's by default).
    void SetCurrentSeasonYear(int32_t a_year) { FCurrentSeasonYear = a_year; }

    // The spots the current database holds, day by day, read once per run and kept up to date
    // with every insertion of the run.
    struct TSpotsHeld;

private:
    void LoadSpotsHeld(const TElencoDi_Prenotazione& a_earlier);
    void Fail(int a_id, const QString& a_reason);
    QString CheckBooking(const TPrenotazione& a_booking);
    QString SpotHeldMessage(const TPrenotazione& a_booking);
    QString NewFallbackCode();
    void ImportBookings(const TElencoDi_Prenotazione& a_list);
    struct TDaInserire;
    void InsertBatch(std::vector<TDaInserire>& a_batch, const TElencoDi_Prenotazione& a_list);

    int32_t FPrevSeasonYear;
    int32_t FCurrentSeasonYear;
    std::unique_ptr<IPrevEmbeddedDBReader> FBookingsReaderFromPrevEmbeddedDBHelper;
    std::unique_ptr<TImportPrevBookingsReport> FProcedureDescription;
    std::unique_ptr<TImportPrevEmbeddedVersionDBPathsAndFileNames> FPrevEmbeddedDBPathHelper;
    std::unique_ptr<TImportPrevEmbeddedVersionLocalJSONFileNames> FImportPrevEmbeddedDataLocalFiles;
    std::unique_ptr<IImportFromPrevVersionLogController> FFileLogController;
    std::unique_ptr<TBooking_RepositoryEmbedded> FCurrentEmbeddedRepository;
    std::shared_ptr<IBookingCode_Repository> FCurrentBookingCodeEmbeddedRepository;
    TBookingCodeRepositorySource FBookingCodeSource;
    // What the run found for each id of the earlier bookings (FOfId), and the id of each booking
    // of the list read by its place (FIdAt, -1 for none): bookings of one id share one state.
    struct TOfId;
    std::vector<TOfId> FOfId;
    std::vector<int> FIdAt;
    int32_t FSerialNumberForNewBookingCode = 0;
    QSet<QString> FCodesOfTheRun;  // the codes of the copies of this run, inserted or about to be
    std::unique_ptr<TSpotsHeld> FSpotsHeld;
    TImportSameSeasonBookings_Esito FEsito;
};
