#pragma once
// An earlier season's installation beside this season's folder: "Calvexa2023/Db/cx2.sdb" made
// from the program's own schema, with the bookings a test puts into it.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <memory>
#include <vector>

#include "../Data/BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Unit.h"

namespace prev_installation_test {

class TPrevInstallation {
public:
    explicit TPrevInstallation(const QString& a_documents, int a_year = 2023)
        : FDb(QDir(a_documents).filePath(QStringLiteral("Calvexa%1/Db/cx2.sdb").arg(a_year))) {
        QDir().mkpath(QFileInfo(FDb).absolutePath());
        TQBX_DbLocalController::CreaDatabaseDaSchema(FDb);
    }
    const QString& DbFile() const { return FDb; }
    // Stores the booking as the earlier program did; an empty id gets a new one.
    void Add(TPrenotazione& a_booking) const {
        if (a_booking.Id.isEmpty()) a_booking.Id = TQBX_GUIDHelper::NewGUID_AsString();
        TSQLiteConnection c({QStringLiteral("Database=") + FDb});
        c.Open();
        std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(a_booking);
        rec->DataOraCreazione = a_booking.DataOraDiCreazione;
        if (!TRepository_PO::Insert_Plain(c, *rec)) throw std::runtime_error("insert failed");
        c.Close();
    }
    // Stores every booking under one commit.
    void AddAll(const std::vector<std::unique_ptr<TPrenotazione>>& a_bookings) const {
        TSQLiteConnection c({QStringLiteral("Database=") + FDb});
        c.Open();
        TSQLiteTransaction t(c);
        for (const auto& b : a_bookings) {
            if (b->Id.isEmpty()) b->Id = TQBX_GUIDHelper::NewGUID_AsString();
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            rec->DataOraCreazione = b->DataOraDiCreazione;
            if (!TRepository_PO::Insert_Plain(c, *rec)) throw std::runtime_error("insert failed");
        }
        t.Commit();
        c.Close();
    }
    // The rows' document text of one booking replaced (a damaged row).
    void DamageDocument(const QString& a_id) const {
        TSQLiteConnection c({QStringLiteral("Database=") + FDb});
        c.Open();
        c.ExecSQL(QStringLiteral("UPDATE PO SET Dati = 'not a document' WHERE 1 = 1"));
        c.Close();
        (void)a_id;
    }
    // The last page of the bookings' table made unreadable (its kind byte no page has), so that
    // a reading of the table stops at its last rows with the database's own error. The table
    // must span more than one page (its first page then lists the others, the last one last).
    void DamageLastTablePage() const {
        int root = 0;
        {
            TSQLiteConnection c({QStringLiteral("Database=") + FDb});
            c.Open();
            TSQLiteQuery q(c);
            q.SetSQL(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'PO'"));
            q.Open();
            root = q.Fields(0).AsInteger();
            q.Close();
            c.Close();  // the last connection: the log is folded into the file
        }
        QFile f(FDb);
        if (!f.open(QIODevice::ReadWrite)) throw std::runtime_error("cannot open the earlier database");
        QByteArray file = f.readAll();
        const auto byteAt = [&](qint64 a_at) { return quint32(quint8(file.at(a_at))); };
        const quint32 pageSize = (byteAt(16) << 8) | byteAt(17);
        const qint64 page = qint64(root - 1) * (pageSize == 1 ? 65536 : pageSize);
        // An interior page of a table: kind 5, its right-most child at bytes 8-11.
        if (root < 2 || byteAt(page) != 5) throw std::runtime_error("the bookings' table fits one page");
        const quint32 last = (byteAt(page + 8) << 24) | (byteAt(page + 9) << 16) | (byteAt(page + 10) << 8) | byteAt(page + 11);
        f.seek(qint64(last - 1) * (pageSize == 1 ? 65536 : pageSize));
        f.write(QByteArray(1, char(0x7F)));
        f.close();
    }
    QByteArray Hash() const {
        QFile f(FDb);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
    // The folder's file names (no journal or other file may appear).
    QStringList Files() const { return QDir(QFileInfo(FDb).absolutePath()).entryList(QDir::Files | QDir::Hidden); }

private:
    QString FDb;
};

}  // namespace prev_installation_test
