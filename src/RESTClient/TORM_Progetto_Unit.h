#pragma once
// The queries of the server's project table, through the connection controller's REST client.
// Each takes the server lock, does its work and releases the lock in every case; none raises:
// a failure is null, an empty list or false, with its lines in the optional log. Any thread.
//
// Table access (docs/server-protocol.md): rows by one SELECT sent as GET <root>?sql=<statement>,
// its values written inline (":(n):"); GET <root>/DefinizioneProgetto/<id> (one full record, read
// as a one-row table); POST <root>/DefinizioneProgetto (insert: the new id is the trailing digits
// of the answer's Location header, else an "ID" member of its body); PUT .../<id> (update, the
// whole row); DELETE .../<id>. Update and delete may ask the server for a backup first.

#include <QString>
#include <cstdint>
#include <memory>

#include "Model/TProgettoModel_Unit.h"

class TThreadStringBuilder;
class TSQLRestClientHTTP;

struct TORM_Progetto {
    TORM_Progetto() = delete;

    // The connection controller's REST client; null before it made one.
    static std::shared_ptr<TSQLRestClientHTTP> GetORMClient();
    static bool DeterminaSeRecordValido(const TSQLRecordDefinizioneProgetto* a_record);
    static void PrintControllerInfo(TThreadStringBuilder* a_log, const QString& a_operation);

    // Null when the server could not be asked (lock or request failed); an empty list without a
    // client or when the server holds no project. Deleted records are left out.
    static std::unique_ptr<TProgettoModel_List> Select_ProgettiDisponibiliSulServer(TThreadStringBuilder* a_log);
    static std::unique_ptr<TSQLRecordDefinizioneProgetto> Select(TThreadStringBuilder* a_log, int64_t a_id, bool a_forUpdate);
    static std::unique_ptr<TSQLRecordDefinizioneProgetto> Select_SenzaCLOB(TThreadStringBuilder* a_log, int64_t a_id);
    // On success the record takes the new id.
    [[nodiscard]] static bool Insert(TSQLRecordDefinizioneProgetto* a_record);
    [[nodiscard]] static bool Update(TThreadStringBuilder* a_log, bool a_eseguiBackup, const TSQLRecordDefinizioneProgetto* a_record);
    [[nodiscard]] static bool Delete(bool a_eseguiBackup, int64_t a_id);
    static void Progetto_DeterminaDataDiUltimaModifica_DelProgettoSulServer(
        TProgetto_DeterminaDataDiUltimaModifica_Risultato& a_result, int64_t a_id);
};
