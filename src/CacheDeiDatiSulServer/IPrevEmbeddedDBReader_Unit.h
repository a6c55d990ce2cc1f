#pragma once
// The bookings of an earlier season's embedded database ("cx2.sdb" of that installation), read on
// a connection of its own outside the pool. The file is never created nor written: it is read
// read-only from a private copy, so the import writes no journal and creates no file in another
// season's folder.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QTemporaryDir;
class TDBRec_PO;
class TElencoDi_Prenotazione;
class TSQLiteConnection;
class TSQLiteQuery;

class IBookingsReaderFromEmbeddedDBHelper {
public:
    virtual ~IBookingsReaderFromEmbeddedDBHelper() = default;
    // The rows of an open query; raises when a row's document cannot be read.
    virtual std::unique_ptr<TElencoDi_Prenotazione> SelectBookingsQueryToBookingsModel(TSQLiteQuery& ADBQuery,
                                                                                     int32_t& ARecordToModelErrorsCount) = 0;
    virtual std::unique_ptr<TElencoDi_Prenotazione> BookingsRecordsToBookingsModels(
        const std::vector<std::unique_ptr<TDBRec_PO>>* ABookingRecordsList, int32_t& ARecordToModelErrorsCount) = 0;
};

class TBookingsReaderFromEmbeddedDBHelper final : public IBookingsReaderFromEmbeddedDBHelper {
public:
    std::unique_ptr<TElencoDi_Prenotazione> SelectBookingsQueryToBookingsModel(TSQLiteQuery& ADBQuery,
                                                                             int32_t& ARecordToModelErrorsCount) override;
    std::unique_ptr<TElencoDi_Prenotazione> BookingsRecordsToBookingsModels(
        const std::vector<std::unique_ptr<TDBRec_PO>>* ABookingRecordsList, int32_t& ARecordToModelErrorsCount) override;
};

class IPrevEmbeddedDBReader {
public:
    virtual ~IPrevEmbeddedDBReader() = default;
    // Raises "Argument is null: PrevDBFilePathAndName." for an empty path.
    [[nodiscard]] virtual bool CreatePrevDBConnection(const QString& APrevDBFilePathAndName, QString& AErrorText) = 0;
    // Both raise "PrevDBConnections is null!" without a connection.
    [[nodiscard]] virtual bool ConnectToPrevDBConnection(QString& AErrorText) = 0;
    virtual std::unique_ptr<TElencoDi_Prenotazione> SelectAllBookingsFromPrevDB(int32_t& ARecordToModelErrorsCount,
                                                                              QString& AErrorText) = 0;
    [[nodiscard]] virtual bool DisconnectFromPrevDBConnection(QString& AErrorText) = 0;
};

class TPrevEmbeddedDBReader final : public IPrevEmbeddedDBReader {
public:
    TPrevEmbeddedDBReader();
    ~TPrevEmbeddedDBReader() override;
    [[nodiscard]] bool CreatePrevDBConnection(const QString& APrevDBFilePathAndName, QString& AErrorText) override;
    [[nodiscard]] bool ConnectToPrevDBConnection(QString& AErrorText) override;
    std::unique_ptr<TElencoDi_Prenotazione> SelectAllBookingsFromPrevDB(int32_t& ARecordToModelErrorsCount,
                                                                      QString& AErrorText) override;
    [[nodiscard]] bool DisconnectFromPrevDBConnection(QString& AErrorText) override;
    bool HasConnection() const { return FPrevDBConnection != nullptr; }
    QString ConnectionFile() const;

private:
    void CheckConnection() const;
    // Opens a private copy of the file: SQLite opens a database in WAL mode read-only by making
    // its "-shm" and "-wal" files beside it, which must not appear in another season's folder.
    void OpenPrivateCopy();
    QString FSourceFile;
    std::unique_ptr<QTemporaryDir> FCopyFolder;
    std::unique_ptr<TSQLiteConnection> FPrevDBConnection;
    std::unique_ptr<IBookingsReaderFromEmbeddedDBHelper> FBookingsReaderFromEmbeddedDBHelper;
};
