/*
 * Reads the bookings of another season's SQLite database from a private copy and turns them into a
 * list of models. CreatePrevDBConnection comes first and only prepares the connection; connecting
 * or selecting then copies the file and opens the copy if it is not open yet. Errors while
 * copying, opening or reading come back as a text with a false or null result, whereas an empty
 * path or a missing connection raises. The helper converts either an open query or a list of
 * records, and both ways raise on a damaged booking.
 */
#include "CacheDeiDatiSulServer/IPrevEmbeddedDBReader_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/TInParti_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TElencoDi_Prenotazione> TBookingsReaderFromEmbeddedDBHelper::SelectBookingsQueryToBookingsModel(
    TSQLiteQuery& ADBQuery, int32_t& ARecordToModelErrorsCount) {
    // Stays 0 on this path: a row that cannot be read raises and is not counted.
    ARecordToModelErrorsCount = 0;
    // The rows stepped on this thread while their documents are read on others beside it, as
    // the repository reads a season; a row the database cannot give fails the whole reading.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    if (!TRepository_PO::Read_ToModel(ADBQuery, list.get())) {
        // Fetched before any other call on the connection, because SQLite keeps only the message
        // of the latest one.
        const char* reason = sqlite3_errmsg(ADBQuery.Connection().Handle());
        throw Exception(Format(u"Impossibile leggere le prenotazioni del database: %s"_s,
                               {reason ? QString::fromUtf8(reason) : QString()}));
    }
    // A document that cannot be read whole ends the reading: rows are never partly returned.
    for (const auto& b : list->List())
        if (b && b->IsDanneggiata()) throw Exception(u"Repository_Prenotazione_Model.Record_to_Model pjr.FromString()"_s);
    return list;
}

// A null list gives an empty result. Null records are skipped without being counted, while a
// record that converts to null is counted: for records A, null, B where B gives no model, the list
// holds A and the count is 1.
std::unique_ptr<TElencoDi_Prenotazione> TBookingsReaderFromEmbeddedDBHelper::BookingsRecordsToBookingsModels(
    const std::vector<std::unique_ptr<TDBRec_PO>>* ABookingRecordsList, int32_t& ARecordToModelErrorsCount) {
    ARecordToModelErrorsCount = 0;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    if (!ABookingRecordsList) return list;
    // Each document read on threads side by side (a season holds tens of thousands), then the
    // bookings taken in the order of their rows.
    const std::vector<std::unique_ptr<TDBRec_PO>>& records = *ABookingRecordsList;
    // Sized in advance so that each task writes to its own slots and the vector never grows while
    // they run.
    std::vector<std::unique_ptr<TPrenotazione>> made(records.size());
    const size_t parts = TInParti_Quante(records.size(), 256);
    TInParti_Esegui(parts, [&](size_t a_part) {
        // Each part takes every parts-th record: with 3 parts, part 1 handles 1, 4, 7 and so on.
        // No index belongs to two parts, so no lock is needed.
        for (size_t i = a_part; i < records.size(); i += parts)
            if (records[i]) made[i] = TPrenotazione_RepEmbedded_Conversione::Record_to_Model(*records[i]);
    });
    // Runs after the parallel step, on the calling thread alone, which keeps the row order and
    // lets the error count be a plain integer.
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i]) continue;
        std::unique_ptr<TPrenotazione> b = std::move(made[i]);
        if (!b) {
            ++ARecordToModelErrorsCount;
            continue;
        }
        // A document that cannot be read whole ends the reading: rows are never partly returned.
        if (b->IsDanneggiata()) throw Exception(u"Repository_Prenotazione_Model.Record_to_Model pjr.FromString()"_s);
        list->Add(std::move(b));
    }
    return list;
}

TPrevEmbeddedDBReader::TPrevEmbeddedDBReader()
    : FBookingsReaderFromEmbeddedDBHelper(std::make_unique<TBookingsReaderFromEmbeddedDBHelper>()) {}

TPrevEmbeddedDBReader::~TPrevEmbeddedDBReader() {
    // The connection is closed before the members are destroyed, because FCopyFolder deletes its
    // folder on destruction and an open database file can block that on Windows.
    if (FPrevDBConnection) FPrevDBConnection->Close();
    FPrevDBConnection.reset();
}

// Gives the path of the source file, not that of the private copy which is really open.
QString TPrevEmbeddedDBReader::ConnectionFile() const { return FPrevDBConnection ? FSourceFile : QString(); }

void TPrevEmbeddedDBReader::OpenPrivateCopy() {
    if (!QFileInfo(FSourceFile).isFile()) throw Exception(Format(u"Il file \"%s\" non esiste."_s, {FSourceFile}));
    // Replacing the folder object removes an earlier copy. Opening again after a disconnect
    // therefore copies the source anew and sees its content at that moment.
    FCopyFolder = std::make_unique<QTemporaryDir>();
    if (!FCopyFolder->isValid()) throw Exception(FCopyFolder->errorString());
    const QString copy = FCopyFolder->filePath(u"prev.sdb"_s);
    // The write-ahead log holds what was committed but not yet moved into the file.
    for (const QString& suffix : {QString(), u"-wal"_s}) {
        // The log keeps the copy's name plus "-wal" (prev.sdb and prev.sdb-wal), since SQLite
        // finds it by that name. A source without a log file is normal and is skipped.
        const QString from = FSourceFile + suffix;
        if (!QFileInfo(from).isFile()) continue;
        QFile in(from);
        if (!in.copy(copy + suffix)) throw Exception(Format(u"Impossibile leggere il file \"%s\": %s"_s, {from, in.errorString()}));
    }
    // The connection was built with the source path; it must be pointed at the copy before Open,
    // or SQLite would work in the other season's folder.
    FPrevDBConnection->SetParams({u"DriverID=SQLite"_s, u"Database="_s + copy, u"OpenMode=ReadOnly"_s});
    FPrevDBConnection->Open();
}

bool TPrevEmbeddedDBReader::CreatePrevDBConnection(const QString& APrevDBFilePathAndName, QString& AErrorText) {
    // Raised before any state changes, so an earlier connection stays usable.
    if (APrevDBFilePathAndName.isEmpty()) throw Exception(u"Argument is null: PrevDBFilePathAndName."_s);
    AErrorText.clear();
    // The old connection is closed and released before its copy's folder is removed.
    if (FPrevDBConnection) FPrevDBConnection->Close();
    FPrevDBConnection.reset();
    FCopyFolder.reset();
    FSourceFile = APrevDBFilePathAndName;
    try {
        // Read-only and never created: nothing is written in the other season's folder.
        FPrevDBConnection = std::make_unique<TSQLiteConnection>(
            QStringList{u"DriverID=SQLite"_s, u"Database="_s + APrevDBFilePathAndName, u"OpenMode=ReadOnly"_s});
        // Success does not mean that the file exists: that is checked when the copy is made.
        return true;
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        FPrevDBConnection.reset();
        return false;
    }
}

void TPrevEmbeddedDBReader::CheckConnection() const {
    if (!FPrevDBConnection) throw Exception(u"PrevDBConnections is null!"_s);
}

bool TPrevEmbeddedDBReader::ConnectToPrevDBConnection(QString& AErrorText) {
    CheckConnection();
    AErrorText.clear();
    try {
        // An open connection is kept with its present copy; nothing is copied again.
        if (!FPrevDBConnection->Connected()) OpenPrivateCopy();
        return true;
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

std::unique_ptr<TElencoDi_Prenotazione> TPrevEmbeddedDBReader::SelectAllBookingsFromPrevDB(int32_t& ARecordToModelErrorsCount,
                                                                                          QString& AErrorText) {
    CheckConnection();
    ARecordToModelErrorsCount = 0;
    AErrorText.clear();
    try {
        // Opens on demand, so a call to ConnectToPrevDBConnection beforehand is optional.
        if (!FPrevDBConnection->Connected()) OpenPrivateCopy();
        TSQLiteQuery q(*FPrevDBConnection);
        q.SetSQL(u"SELECT * FROM PO"_s);
        q.Open();
        std::unique_ptr<TElencoDi_Prenotazione> list;
        try {
            list = FBookingsReaderFromEmbeddedDBHelper->SelectBookingsQueryToBookingsModel(q, ARecordToModelErrorsCount);
        } catch (...) {
            // The query is closed before the exception goes on to the outer handler, which turns
            // it into AErrorText and a null result.
            q.Close();
            throw;
        }
        q.Close();
        return list;
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}

// Only closes: the connection object, the source path and the copy's folder remain, so a later
// select can open again. Having no connection counts as success here, unlike in the connect and
// select calls.
bool TPrevEmbeddedDBReader::DisconnectFromPrevDBConnection(QString& AErrorText) {
    AErrorText.clear();
    try {
        if (FPrevDBConnection && FPrevDBConnection->Connected()) FPrevDBConnection->Close();
        return true;
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}
