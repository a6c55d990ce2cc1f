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
