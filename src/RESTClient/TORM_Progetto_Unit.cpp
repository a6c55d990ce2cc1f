#include "RESTClient/TORM_Progetto_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "RESTClient/mORMotClient_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kList = u"[Lettura progetti sul server] "_s;

void Line(TThreadStringBuilder* a_log, const QString& a_text) {
    if (a_log) a_log->AppendLine(a_text);
}

bool IsOK(const THttpReply& a_reply) { return a_reply.Status >= 200 && a_reply.Status < 300; }

// The rows of a SELECT in either of the server's table forms; null when it could not be read.
std::unique_ptr<TSQLTableJSON> Progetto_SelectRows(TSQLRestClientHTTP& a_client, const QString& a_sql) {
    const THttpReply reply = a_client.ExecuteList(a_sql);
    if (!IsOK(reply)) return nullptr;
    return TSQLTableJSON::FromJSON(reply.Body);
}

QString Progetto_SelectLight() {
    return u"select "_s + TSQLRecordDefinizioneProgetto::ColumnsWithoutJSON() + u" from "_s +
           TSQLRecordDefinizioneProgetto::TableName();
}

std::unique_ptr<TSQLRecordDefinizioneProgetto> LightRecord(TSQLRestClientHTTP& a_client, int64_t a_id) {
    // The id travels inline: the server binds ":(n):" as a parameter and a bare "?" as NULL.
    const std::unique_ptr<TSQLTableJSON> rows = Progetto_SelectRows(
        a_client, TSQLWire::FormatBind(Progetto_SelectLight() + u" where ID=? limit 1"_s, {TSQLWire::InlineInt64(a_id)}));
    if (!rows || rows->RowCount() == 0) return nullptr;
    return TSQLRecordDefinizioneProgetto::FromJSONRow(rows->Row(0));
}

// The id of an added row: the trailing digits of "Location: DefinizioneProgetto/<id>", else an
// "ID" member of the body; 0 when neither tells it.
int64_t Progetto_AddedId(const THttpReply& a_reply) {
    qsizetype end = a_reply.Location.size(), begin = end;
    while (begin > 0 && a_reply.Location.at(begin - 1) >= '0' && a_reply.Location.at(begin - 1) <= '9') --begin;
    if (begin < end) return a_reply.Location.mid(begin, end - begin).toLongLong();
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_reply.Body);
    const TJSONObject* jo = jv ? jv->AsObject() : nullptr;
    try {
        return jo ? TQBX_Json_ReaderBase::ReadInt64(jo, u"ID"_s) : 0;
    } catch (...) {
        return 0;
    }
}

// The server's client, or a line saying there is none.
std::shared_ptr<TSQLRestClientHTTP> ClientOppureRiga(TThreadStringBuilder* a_log, int a_idTesto) {
    std::shared_ptr<TSQLRestClientHTTP> client = TORM_Progetto::GetORMClient();
    if (!client) Line(a_log, TTraduci::Id(a_idTesto));
    return client;
}

// A failed reading of one project in the log: what failed, the details, the reason.
void RigheErroreLettura(TThreadStringBuilder* a_log, const QString& a_dettagli, const std::exception& a_e) {
    Line(a_log, QString());
    Line(a_log, u"!!!"_s);
    Line(a_log, TTraduci::Id(1836));
    Line(a_log, a_dettagli);
    Line(a_log, u"  "_s + QString::fromUtf8(a_e.what()));
    Line(a_log, QString());
}
}  // namespace

std::shared_ptr<TSQLRestClientHTTP> TORM_Progetto::GetORMClient() {
    const std::shared_ptr<TmORMot_ClientController> controller = GetClientConnectionController().FmORMotClientController;
    return controller ? controller->iGetmORMotConnectionObj() : nullptr;
}

bool TORM_Progetto::DeterminaSeRecordValido(const TSQLRecordDefinizioneProgetto* a_record) {
    return a_record && a_record->ID > 0 && a_record->CreateTime != 0;
}

void TORM_Progetto::PrintControllerInfo(TThreadStringBuilder* a_log, const QString& a_operation) {
    if (!a_log) return;
    a_log->AppendLine(Format(TTraduci::Id(1827), {a_operation}));
    const TClientConnectionController& c = GetClientConnectionController();
    a_log->AppendLine(Format(TTraduci::Id(1829), {TDb_Enum_Helper::ToDisplayText(c.FDb)}));
    a_log->AppendLine(Format(TTraduci::Id(1830), {TDb_Server_Connection_Status_Helper::ToDisplayText(c.FDb_Server_ConnectionStatus)}));
    if (c.FDb_Server_StatusDT > 0) a_log->AppendLine(Format(TTraduci::Id(1831), {DateTimeToStr(c.FDb_Server_StatusDT)}));
    a_log->AppendLine(Format(TTraduci::Id(1832), {c.FDb_Server_IsConnected ? u"True"_s : u"False"_s}));
    a_log->AppendLine(Format(TTraduci::Id(1833), {c.FDb_Server_NameAndVersion}));
    if (const std::shared_ptr<TmORMot_ClientController> client = c.FmORMotClientController) {
        try {
            a_log->AppendLine(Format(TTraduci::Id(1834), {client->DbLocationCfg_GetServerAddress()}));
        } catch (...) {
        }
        a_log->AppendLine(QString());
    }
}

std::unique_ptr<TProgettoModel_List> TORM_Progetto::Select_ProgettiDisponibiliSulServer(TThreadStringBuilder* a_log) {
    const TServerLockGuard lock(u"ORM_Progetto.Select_ProgettiDisponibiliSulServer"_s);
    if (!lock.IsLocked()) {
        Line(a_log, kList + u"Errore: Repository_Client_Queue_Lock."_s);
        Line(a_log, u"Informazioni per il supporto tecnico:"_s);
        Line(a_log, lock.ErrorMessage());
        return nullptr;
    }
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
        if (!client) {
            Line(a_log, kList + u"Errore: ORM_Client == null."_s);
            return std::make_unique<TProgettoModel_List>();
        }
        const std::unique_ptr<TSQLTableJSON> rows = Progetto_SelectRows(*client, Progetto_SelectLight());
        if (!rows) {
            // Unknown is not empty: the caller must not take a failed read for a server without projects.
            Line(a_log, kList + u"Errore: ORM SELECT failed."_s);
            return nullptr;
        }
        Line(a_log, kList + u"ORM SELECT success."_s);
        auto list = std::make_unique<TProgettoModel_List>();
        for (int i = 0; i < rows->RowCount(); ++i) {
            const std::unique_ptr<TSQLRecordDefinizioneProgetto> r = TSQLRecordDefinizioneProgetto::FromJSONRow(rows->Row(i));
            if (r && r->RecordState == 1) {
                Line(a_log, kList + u"ORM Record ignorato perché eliminato."_s);
                continue;
            }
            std::unique_ptr<TProgettoModel> m = TProgettoSulServer_ORM_Model_Converter::ORMRecord_to_Model(r.get(), false);
            if (!m) {
                Line(a_log, kList + u"Errore: ORM Record to Model failed."_s);
                continue;
            }
            list->push_back(std::move(m));
        }
        return list;
    } catch (const std::exception& e) {
        Line(a_log, kList + u"Errore: ORM SELECT failed."_s);
        Line(a_log, u"  "_s + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

std::unique_ptr<TSQLRecordDefinizioneProgetto> TORM_Progetto::Select(TThreadStringBuilder* a_log, int64_t a_id,
                                                                     bool a_forUpdate) {
    const TServerLockGuard lock(u"ORM_Progetto.Select"_s);
    if (!lock.IsLocked()) {
        Line(a_log, u"Errore: Lock."_s);
        return nullptr;
    }
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = ClientOppureRiga(a_log, 1835);
        if (!client) return nullptr;
        PrintControllerInfo(a_log, u"SELECT"_s);
        const THttpReply reply =
            client->CallURI("GET", TSQLRecordDefinizioneProgetto::TableName() + u"/"_s + QString::number(a_id), QByteArray());
        if (!IsOK(reply)) return nullptr;
        // Read as a one-row table, so that an id sent as "RowID" (the in-memory storage) is the "ID".
        const std::unique_ptr<TSQLTableJSON> rows = TSQLTableJSON::FromJSON("[" + reply.Body + "]");
        std::unique_ptr<TSQLRecordDefinizioneProgetto> r =
            TSQLRecordDefinizioneProgetto::FromJSONRow(rows ? rows->Row(0) : nullptr);
        return DeterminaSeRecordValido(r.get()) ? std::move(r) : nullptr;
    } catch (const std::exception& e) {
        RigheErroreLettura(a_log, Format(u"  Id: %d, Lock: %s"_s, {a_id, a_forUpdate ? u"True"_s : u"False"_s}), e);
        return nullptr;
    }
}

std::unique_ptr<TSQLRecordDefinizioneProgetto> TORM_Progetto::Select_SenzaCLOB(TThreadStringBuilder* a_log, int64_t a_id) {
    const TServerLockGuard lock(u"ORM_Progetto.Select (Without JSON)"_s);
    if (!lock.IsLocked()) {
        Line(a_log, Format(u"[ORM.Project].Select %d ERR! %s."_s, {a_id, TRepository_Client_Queue::GetCurrent_OneLine()}));
        return nullptr;
    }
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = ClientOppureRiga(a_log, 1835);
        if (!client) return nullptr;
        PrintControllerInfo(a_log, u"SELECT (Without JSON))"_s);
        Line(a_log, Format(TTraduci::Id(1837), {a_id}));
        std::unique_ptr<TSQLRecordDefinizioneProgetto> r = LightRecord(*client, a_id);
        if (!DeterminaSeRecordValido(r.get())) {
            Line(a_log, u"ERR! Invalid record."_s);
            return nullptr;
        }
        return r;
    } catch (const std::exception& e) {
        RigheErroreLettura(a_log, Format(u"  Id: %d"_s, {a_id}), e);
        return nullptr;
    }
}

bool TORM_Progetto::Insert(TSQLRecordDefinizioneProgetto* a_record) {
    if (!a_record) return false;
    const TServerLockGuard lock(u"ORM_Progetto.Insert"_s);
    if (!lock.IsLocked()) return false;
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
        if (!client) return false;
        TSQLRecordDefinizioneProgetto copy = *a_record;
        copy.ID = 0;
        const THttpReply reply = client->CallURI("POST", TSQLRecordDefinizioneProgetto::TableName(),
                                                 copy.ToJSONRow(true).toUtf8(), "application/json; charset=UTF-8");
        if (!IsOK(reply)) return false;
        const int64_t id = Progetto_AddedId(reply);
        if (id <= 0) return false;
        a_record->ID = id;
        return true;
    } catch (...) {
        return false;
    }
}

bool TORM_Progetto::Update(TThreadStringBuilder* a_log, bool a_eseguiBackup, const TSQLRecordDefinizioneProgetto* a_record) {
    if (!a_record) return false;
    const TServerLockGuard lock(u"ORM_Progetto.Update"_s);
    if (!lock.IsLocked()) {
        Line(a_log, u"Errore: Lock."_s);
        return false;
    }
    int step = 0;
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = ClientOppureRiga(a_log, 1838);
        if (!client) return false;
        step = 3;
        PrintControllerInfo(a_log, u"UPDATE"_s);
        step = 4;
        if (a_eseguiBackup && a_record->ID > 0) {
            if (const auto controller = GetClientConnectionController().FmORMotClientController)
                (void)controller->MormotClient_EseguiMetodo_CreaBackup(a_record->ID);
        }
        step = 5;
        const THttpReply reply =
            client->CallURI("PUT", TSQLRecordDefinizioneProgetto::TableName() + u"/"_s + QString::number(a_record->ID),
                            a_record->ToJSONRow(true).toUtf8(), "application/json; charset=UTF-8");
        return IsOK(reply);
    } catch (const std::exception& e) {
        Line(a_log, QString());
        Line(a_log, u"!!!"_s);
        Line(a_log, TTraduci::Id(1839));
        Line(a_log, Format(u"  Step: %d."_s, {step}));
        Line(a_log, Format(u"  Id: %d, Create backup: %s."_s, {a_record->ID, a_eseguiBackup ? u"True"_s : u"False"_s}));
        Line(a_log, u"  "_s + QString::fromUtf8(e.what()));
        Line(a_log, QString());
        return false;
    }
}

bool TORM_Progetto::Delete(bool a_eseguiBackup, int64_t a_id) {
    const TServerLockGuard lock(u"ORM_Progetto.Delete"_s);
    if (!lock.IsLocked()) return false;
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
        if (!client) return false;
        if (a_eseguiBackup && a_id > 0)
            if (const auto controller = GetClientConnectionController().FmORMotClientController)
                (void)controller->MormotClient_EseguiMetodo_CreaBackup(a_id);
        const THttpReply reply =
            client->CallURI("DELETE", TSQLRecordDefinizioneProgetto::TableName() + u"/"_s + QString::number(a_id), QByteArray());
        return IsOK(reply);
    } catch (...) {
        return false;
    }
}

void TORM_Progetto::Progetto_DeterminaDataDiUltimaModifica_DelProgettoSulServer(
    TProgetto_DeterminaDataDiUltimaModifica_Risultato& a_result, int64_t a_id) {
    a_result.Clear();
    const std::unique_ptr<TSQLRecordDefinizioneProgetto> r = Select_SenzaCLOB(nullptr, a_id);
    if (!r) return;
    a_result.Valido = true;
    a_result.ProgettoId = r->ID;
    a_result.UID = r->UID;
    a_result.ProgettoCodice = r->Codice;
    a_result.ProgettoNome = r->Nome;
    a_result.ProgettoDescrizione = r->Descrizione;
    a_result.RecordCreateTime_UTC = TTimeLogHelper::ToDateTime(r->CreateTime);
    a_result.RecordModifiedTime_UTC = TTimeLogHelper::ToDateTime(r->ModTime);
    a_result.ProjectCreateTime_UTC = r->CreatoDTUTC;
    a_result.ProjectModifiedTime_UTC = r->ModificatoDTUTC;
    a_result.ProjectModified_UID = r->ModificatoUID;
}
