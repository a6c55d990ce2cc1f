#include "TPrenotazione_RepRestMormot_ORM_Unit.h"

#include <cmath>

#include "Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "IPrenotazione_Repository_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TClientSide_RESTRequestService_Unit.h"
#include "TDBRec_PO_SelectArgs_Unit.h"
#include "TDbRecordToDebugTextHelper_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TRepository_Client_Queue_Unit.h"
#include "TSQLRestClientHTTP_Unit.h"
#include "TmORMot_ClientController_Unit.h"
#include "mORMotClient_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kBookingClass = u"TSQLRecordBooking"_s;

// A GET under the root answered 200 with a JSON array of rows; null otherwise.
std::unique_ptr<TSQLTableJSON> Rows(TSQLRestClientHTTP& a_client, const QString& a_uri) {
    const THttpReply reply = a_client.CallURI("GET", a_uri, QByteArray());
    if (reply.Status != 200) return nullptr;
    return TSQLTableJSON::FromJSON(reply.Body);
}

QString SelectURI(const QString& a_table, const QString& a_where, const QList<int64_t>& a_params) {
    QString uri = a_table + u"?select=*"_s;
    if (a_where.isEmpty()) return uri;
    TJSONArray params;
    for (int64_t p : a_params) params.Add(p);
    return uri + u"&where="_s + a_where + u"&params="_s + params.ToJSON();
}
}  // namespace

std::shared_ptr<TSQLRestClientHTTP> TORM::GetORMClient() {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    return controller ? controller->iGetmORMotConnectionObj() : nullptr;
}

QString TORM::GetSqlTableName(const QString& a_recordClassName) {
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    return client && client->Model() ? client->Model()->GetTableName(a_recordClassName) : QString();
}

QString TORM::GetSqlTableName_PO() { return GetSqlTableName(kBookingClass); }

std::unique_ptr<TSQLTableJSON> TORM::Execute(const QString& a_label, const QString& a_sql) {
    if (a_sql.trimmed().isEmpty()) return nullptr;
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    if (!client) return nullptr;
    const TServerLockGuard lock(u"TORM.Execute."_s + a_label);
    if (!lock.IsLocked()) return nullptr;
    try {
        const THttpReply reply = client->CallURI("POST", QString(), a_sql.toUtf8(), "text/plain; charset=UTF-8");
        if (reply.Status != 200) return nullptr;
        return TSQLTableJSON::FromJSON(reply.Body);
    } catch (...) {
        return nullptr;
    }
}

bool TORM::Count(int32_t& a_count) {
    a_count = 0;
    const QString table = GetSqlTableName_PO();
    if (table.isEmpty()) return false;
    const std::unique_ptr<TSQLTableJSON> rows =
        Execute(u"Count()"_s, Format(u"SELECT COUNT(*) AS count_total FROM %s"_s, {table}));
    if (!rows || rows->RowCount() == 0) return false;
    a_count = int32_t(rows->FieldAsInt64(0, u"count_total"_s));
    return true;
}

std::unique_ptr<TPO_CountStato> TORM::Count_Stato() {
    auto counts = std::make_unique<TPO_CountStato>();
    const QString table = GetSqlTableName_PO();
    if (table.isEmpty()) return counts;
    const std::unique_ptr<TSQLTableJSON> rows = Execute(
        u"Count_PO_State()"_s, Format(u"SELECT COUNT(Stato) AS Numero, Stato FROM %s GROUP BY Stato"_s, {table}));
    if (!rows) return counts;
    for (int i = 0; i < rows->RowCount(); ++i)
        counts->SetNumero(int32_t(rows->FieldAsInt64(i, u"Stato"_s)), int32_t(rows->FieldAsInt64(i, u"Numero"_s)));
    return counts;
}

std::unique_ptr<TSQLRecordBooking> TORM::SelectOne(int64_t a_id) {
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    const QString table = GetSqlTableName_PO();
    if (!client || table.isEmpty()) return nullptr;
    const TServerLockGuard lock(u"TORM.SelectOne"_s);
    if (!lock.IsLocked()) return nullptr;
    try {
        const THttpReply reply = client->CallURI("GET", table + u"/"_s + QString::number(a_id), QByteArray());
        if (reply.Status != 200) return nullptr;
        const std::unique_ptr<TJSONObject> row = TJSONObject::ParseJSONObject(reply.Body);
        return row ? TSQLRecordBooking::FromJSONObject(*row) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TSQLTableJSON> TORM::SelectMany(const TDBRec_PO_SelectArgs* a_args) {
    QString where;
    QList<int64_t> params;
    if (a_args && (std::floor(a_args->FDataOraDa) > 0 || std::floor(a_args->FDataOraA) > 0)) {
        if (!(std::floor(a_args->FDataOraDa) > 0 && std::floor(a_args->FDataOraA) > 0)) throw Exception(u"SelectMany"_s);
        // Overlap: the record starts by the end of the span and ends from its start on.
        where = u"DateTimeStart<=? AND DateTimeEnd>=?"_s;
        params << TTimeLogHelper::FromDateTime(a_args->FDataOraA) << TTimeLogHelper::FromDateTime(a_args->FDataOraDa);
    }
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    const QString table = GetSqlTableName_PO();
    if (!client || table.isEmpty()) return nullptr;
    const TServerLockGuard lock(u"TORM.SelectMany"_s);
    if (!lock.IsLocked()) return nullptr;
    try {
        return Rows(*client, SelectURI(table, where, params));
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TSQLTableJSON> TORM::GetPOModificate(int64_t a_modTime) {
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    const QString table = GetSqlTableName_PO();
    if (!client || table.isEmpty()) return nullptr;
    const TServerLockGuard lock(u"TORM.GetPOModificate"_s);
    if (!lock.IsLocked()) return nullptr;
    try {
        return Rows(*client, SelectURI(table, u"ModTime>?"_s, {a_modTime}));
    } catch (...) {
        return nullptr;
    }
}

int32_t TORM::DeleteAll() {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    if (!controller) return -1;
    return controller->MormotClient_EseguiMetodo_Booking_DeleteAll() ? 0 : -1;
}

QString TORM::SelectOne_ReadAsText_Debug(int64_t a_id) {
    QString text = Format(u"Lettura record #%d (REST Server).."_s, {a_id}) + u"\n"_s;
    if (const std::unique_ptr<TSQLRecordBooking> record = SelectOne(a_id))
        text += ToDebugText(record.get()) + u"\n---\n"_s;
    return text;
}

QString TORM::ToDebugText(const TSQLRecordBooking* a_record) {
    if (!a_record) return u"RECORD=NIL"_s;
    TMormotRecordToDebugTextHelper h;
    h.AddTimeLog(u"CreateTime"_s, a_record->CreateTime);
    h.AddTimeLog(u"ModTime"_s, a_record->ModTime);
    h.AddString_Variant(u"DeletedTime"_s, a_record->DeletedTime);
    h.AddString(u"UID"_s, a_record->UID);
    h.AddString(u"Codice"_s, a_record->Codice);
    h.AddInteger(u"Stato"_s, a_record->Stato);
    h.AddString(u"RecGruppoUID"_s, a_record->RecGruppoUID);
    h.AddInteger(u"RecGruppoNum"_s, a_record->RecGruppoNum);
    h.AddInteger(u"OspiteTipo"_s, int32_t(a_record->OspiteTipo));
    h.AddString(u"OspiteNome"_s, a_record->OspiteNome);
    h.AddString(u"OspiteTel"_s, a_record->OspiteTel);
    h.AddString(u"OspiteEMail"_s, a_record->OspiteEMail);
    h.AddString(u"OspiteIndirizzo"_s, a_record->OspiteIndirizzo);
    h.AddInteger(u"NumAdulti"_s, a_record->NumAdulti);
    h.AddInteger(u"NumMinori"_s, a_record->NumMinori);
    h.AddInteger(u"NumBambini"_s, a_record->NumBambini);
    h.AddInteger(u"TotaleGG"_s, a_record->TotaleGG);
    h.AddInteger(u"TotaleNotti"_s, a_record->TotaleNotti);
    h.AddInteger(u"TotalePosti"_s, a_record->TotalePosti);
    h.AddTimeLog(u"DateTimeStart"_s, a_record->DateTimeStart);
    h.AddTimeLog(u"DateTimeEnd"_s, a_record->DateTimeEnd);
    h.AddString_Variant(u"Description"_s, a_record->Description);
    h.AddBoolean(u"CheckIn"_s, a_record->CheckIn);
    h.AddTimeLog(u"CheckInDT"_s, a_record->CheckInDT);
    h.AddBoolean(u"CheckOut"_s, a_record->CheckOut);
    h.AddTimeLog(u"CheckOutDT"_s, a_record->CheckOutDT);
    h.AddString(u"ModalitaDiPagamentoDescrizione"_s, a_record->ModalitaDiPagamentoDescrizione);
    h.AddCurrency(u"TotaleAcquisti"_s, a_record->TotaleAcquisti);
    h.AddCurrency(u"TotalePagato"_s, a_record->TotalePagato);
    h.AddCurrency(u"TotaleDaPagare"_s, a_record->TotaleDaPagare);
    h.AddBoolean(u"Pagato"_s, a_record->Pagato);
    h.AddDateTime(u"PagatoDT"_s, a_record->PagatoDT);
    h.AddString(u"PagatoDescrizione"_s, a_record->PagatoDescrizione);
    h.AddString_Variant(u"DataJson"_s, a_record->DataJson);
    h.AddString_Variant(u"Data2Json"_s, a_record->Data2Json);
    return h.ToString();
}

// ---- conversion

std::unique_ptr<TPrenotazione> TPrenotazione_RepRestMormot_Conversione::CreatePO(const TSQLRecordBooking& a_record) {
    auto booking = std::make_unique<TPrenotazione>();
    const QString document = a_record.DataJson.isValid() ? a_record.DataJson.toString() : QString();
    if (!document.trimmed().isEmpty() && document.trimmed() != u"null"_s) {
        // A document that does not read whole gives the booking with what it could read and its
        // damage mark; one that is no JSON at all keeps the record's own columns.
        TCalvexa_Prenotazione_JsonReader reader;
        if (!reader.FromString(document, booking.get()) && booking->Codice.isEmpty()) {
            booking->Codice = a_record.Codice;
            booking->OspiteNome = a_record.OspiteNome;
        }
    }
    booking->Id = QString::number(a_record.ID);
    booking->RecModTimeUTC = a_record.ModTime != 0 ? a_record.ModTime : a_record.CreateTime;
    return booking;
}

std::unique_ptr<TElencoDi_Prenotazione> TPrenotazione_RepRestMormot_Conversione::Table_to_Models(
    const TSQLTableJSON* a_records, int a_capacity) {
    (void)a_capacity;  // the list grows as needed
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    if (!a_records) return list;
    int64_t modTimeMax = 0;
    for (int i = 0; i < a_records->RowCount(); ++i) {
        const std::unique_ptr<TSQLRecordBooking> record = TSQLRecordBooking::FromJSONObject(*a_records->Row(i));
        std::unique_ptr<TPrenotazione> booking = CreatePO(*record);
        modTimeMax = std::max(modTimeMax, booking->RecModTimeUTC);
        list->Add(std::move(booking));
    }
    list->SetModTimeMax(modTimeMax);
    return list;
}
