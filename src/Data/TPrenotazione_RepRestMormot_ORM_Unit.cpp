/*
 * Reads the server's bookings table and turns its rows into booking objects. TORM takes the HTTP
 * client and the table name from the current client controller at each call, builds the SQL and
 * passes it to RunSelect, which holds the server lock, checks the HTTP status and parses the
 * table; SelectOne does the same steps itself for a GET by id. Connection and reply failures come
 * back as null, false or an empty result, with the reason going to an optional error string.
 * TPrenotazione_RepRestMormot_Conversione then builds a booking from each row, from its JSON
 * document first and from its own columns after that.
 */
#include "Data/TPrenotazione_RepRestMormot_ORM_Unit.h"

#include <QStringList>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Data/TDbRecordToDebugTextHelper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"
#include "RESTClient/mORMotClient_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrenotazione_RepRestMormot_ORM_Unit_detail {

// The record class as the model knows it. Table names are derived from it, so the queries never
// spell one out.
const QString kBookingClass = u"TSQLRecordBooking"_s;

// Where a failure happened, for its text: the table and the server.
QString Where(const QString& a_table, const TSQLRestClientHTTP* a_client) {
    // Without a connection the table name is empty; it is then derived from the class name, so
    // that the message still names a table.
    QString where = Format(u"Lettura della tabella %s sul server"_s,
                           {a_table.isEmpty() ? TSQLModel::SQLTableNameOfClassName(kBookingClass) : a_table});
    if (a_client && !a_client->Server().isEmpty())
        where += Format(u" %s:%d"_s, {a_client->Server(), a_client->Port()});
    return where + u": "_s;
}

// Replaces the text rather than adding to it; a null target means that the caller does not want
// the reason.
void SetError(QString* a_errorText, const QString& a_text) {
    if (a_errorText) *a_errorText = a_text;
}

// The failure text of a reply that is not 2xx; a refusal of the server's access rights is told
// as such, never as a server that cannot be reached.
QString StatusFailure(const THttpReply& a_reply) {
    if (TSQLWire::IsAccessRefused(a_reply.Status))
        return u"il server ha rifiutato la richiesta (diritti di accesso o autenticazione). "_s +
               TSQLWire::StatusText(a_reply);
    return u"il server ha risposto con un errore. "_s + TSQLWire::StatusText(a_reply);
}

// "select RowID,<every field> from <table>", as the framework's clients read all the fields.
QString SelectAllFields(const TSQLRestClientHTTP& a_client, const QString& a_table) {
    // With fields Codice and Stato the result is "select RowID,Codice,Stato from" and the table.
    // If the model does not know the class, RowID is the only column asked for.
    QStringList columns{u"RowID"_s};
    const TSQLModel* model = a_client.Model();
    const int index = model ? model->GetTableIndex(kBookingClass) : -1;
    if (index >= 0)
        for (const TSQLFieldInfo& f : model->Tables()[index].Fields) columns << f.Name;
    return u"select "_s + columns.join(QLatin1Char(',')) + u" from "_s + a_table;
}

// One SELECT under the server lock: the rows of either table form, or null with the reason.
std::unique_ptr<TSQLTableJSON> RunSelect(TSQLRestClientHTTP& a_client, const QString& a_table, const QString& a_lockLabel,
                                         const QString& a_sql, QString* a_errorText) {
    const QString where = Where(a_table, &a_client);
    // The guard lives until the function returns, so the request and the parsing of its reply both
    // run under the lock.
    const TServerLockGuard lock(a_lockLabel);
    if (!lock.IsLocked()) {
        SetError(a_errorText, where + u"accesso al server non ottenuto. "_s + lock.ErrorMessage());
        return nullptr;
    }
    try {
        const THttpReply reply = a_client.ExecuteList(a_sql);
        // A status outside 200 to 299 is still an answer, so it gets its own text instead of the
        // unreachable-server one, and its body is not parsed as a table.
        if (reply.Status < 200 || reply.Status > 299) {
            SetError(a_errorText, where + StatusFailure(reply));
            return nullptr;
        }
        std::unique_ptr<TSQLTableJSON> rows = TSQLTableJSON::FromJSON(reply.Body);
        if (!rows) SetError(a_errorText, where + u"la risposta del server non è una tabella."_s);
        return rows;
    } catch (const std::exception& e) {
        // Whatever is thrown while sending or parsing ends as a reason and null, so callers of
        // RunSelect need no handler of their own.
        SetError(a_errorText, where + u"server non raggiungibile o senza risposta. "_s + QString::fromUtf8(e.what()));
        return nullptr;
    } catch (...) {
        SetError(a_errorText, where + u"server non raggiungibile o senza risposta."_s);
        return nullptr;
    }
}

}  // namespace TPrenotazione_RepRestMormot_ORM_Unit_detail

// Null when there is no controller or it has no connection. The shared pointer keeps the client
// alive for the caller's request even if the controller goes away meanwhile.
std::shared_ptr<TSQLRestClientHTTP> TORM::GetORMClient() {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    return controller ? controller->iGetmORMotConnectionObj() : nullptr;
}

// An empty name stands for no connection or no model, and the callers test for it before they
// build SQL.
QString TORM::GetSqlTableName(const QString& a_recordClassName) {
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    return client && client->Model() ? client->Model()->GetTableName(a_recordClassName) : QString();
}

QString TORM::GetSqlTableName_PO() { return GetSqlTableName(TPrenotazione_RepRestMormot_ORM_Unit_detail::kBookingClass); }

// Runs ready-made SQL as given, with nothing bound or escaped, so the caller must pass complete
// text. The label only goes into the name of the lock.
std::unique_ptr<TSQLTableJSON> TORM::Execute(const QString& a_label, const QString& a_sql, QString* a_errorText) {
    namespace d = TPrenotazione_RepRestMormot_ORM_Unit_detail;
    if (a_errorText) a_errorText->clear();
    // Blank SQL gives null with an empty error text, as no request was attempted.
    if (a_sql.trimmed().isEmpty()) return nullptr;
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    if (!client) {
        d::SetError(a_errorText, d::Where(GetSqlTableName_PO(), nullptr) + u"nessuna connessione al server."_s);
        return nullptr;
    }
    return d::RunSelect(*client, GetSqlTableName_PO(), u"TORM.Execute."_s + a_label, a_sql, a_errorText);
}

// The result, not the number, tells success: a_count is 0 both for an empty table and after a
// failure.
bool TORM::Count(int32_t& a_count, QString* a_errorText) {
    a_count = 0;
    if (a_errorText) a_errorText->clear();
    const QString table = GetSqlTableName_PO();
    if (table.isEmpty()) {
        TPrenotazione_RepRestMormot_ORM_Unit_detail::SetError(
            a_errorText, TPrenotazione_RepRestMormot_ORM_Unit_detail::Where(table, nullptr) + u"nessuna connessione al server."_s);
        return false;
    }
    const std::unique_ptr<TSQLTableJSON> rows =
        Execute(u"Count()"_s, Format(u"SELECT COUNT(*) AS count_total FROM %s"_s, {table}), a_errorText);
    if (!rows) return false;
    // COUNT(*) without GROUP BY yields one row even for an empty table, so a reply without rows is
    // a failure and not a count of zero.
    if (rows->RowCount() == 0) {
        TPrenotazione_RepRestMormot_ORM_Unit_detail::SetError(
            a_errorText, TPrenotazione_RepRestMormot_ORM_Unit_detail::Where(table, nullptr) +
                             u"il conteggio non ha righe nella risposta del server."_s);
        return false;
    }
    // The field name must match the alias given in the SELECT.
    a_count = int32_t(rows->FieldAsInt64(0, u"count_total"_s));
    return true;
}

// Never returns null: after a failure the caller gets the object with no count set and must look
// at the error text.
std::unique_ptr<TPO_CountStato> TORM::Count_Stato(QString* a_errorText) {
    if (a_errorText) a_errorText->clear();
    auto counts = std::make_unique<TPO_CountStato>();
    const QString table = GetSqlTableName_PO();
    if (table.isEmpty()) {
        TPrenotazione_RepRestMormot_ORM_Unit_detail::SetError(
            a_errorText, TPrenotazione_RepRestMormot_ORM_Unit_detail::Where(table, nullptr) + u"nessuna connessione al server."_s);
        return counts;
    }
    // COUNT(Stato) skips NULL values in SQL, so a group of rows whose Stato is NULL has a Numero
    // of 0.
    const std::unique_ptr<TSQLTableJSON> rows = Execute(
        u"Count_PO_State()"_s, Format(u"SELECT COUNT(Stato) AS Numero, Stato FROM %s GROUP BY Stato"_s, {table}),
        a_errorText);
    if (!rows) return counts;
    // One row per state found: a row with Stato 2 and Numero 5 becomes SetNumero(2, 5). States
    // without bookings have no row and are not set here.
    for (int i = 0; i < rows->RowCount(); ++i)
        counts->SetNumero(int32_t(rows->FieldAsInt64(i, u"Stato"_s)), int32_t(rows->FieldAsInt64(i, u"Numero"_s)));
    return counts;
}

// Reads by address instead of SQL: id 42 becomes a GET of the table name followed by "/42". Null
// covers both a missing record and a failed request.
std::unique_ptr<TSQLRecordBooking> TORM::SelectOne(int64_t a_id, QString* a_errorText) {
    namespace d = TPrenotazione_RepRestMormot_ORM_Unit_detail;
    if (a_errorText) a_errorText->clear();
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    const QString table = GetSqlTableName_PO();
    if (!client || table.isEmpty()) {
        d::SetError(a_errorText, d::Where(table, nullptr) + u"nessuna connessione al server."_s);
        return nullptr;
    }
    // Taken only after the client and the table name are known, so a call without a connection
    // does not wait for the lock.
    const TServerLockGuard lock(u"TORM.SelectOne"_s);
    if (!lock.IsLocked()) {
        d::SetError(a_errorText, d::Where(table, client.get()) + u"accesso al server non ottenuto. "_s + lock.ErrorMessage());
        return nullptr;
    }
    try {
        const THttpReply reply = client->CallURI("GET", table + u"/"_s + QString::number(a_id), QByteArray());
        // Must come before the general status test, which would report a missing record as a
        // server error.
        if (reply.Status == 404) {
            d::SetError(a_errorText, d::Where(table, client.get()) + Format(u"nessun record con id %d."_s, {a_id}));
            return nullptr;
        }
        if (reply.Status < 200 || reply.Status > 299) {
            d::SetError(a_errorText, d::Where(table, client.get()) + d::StatusFailure(reply));
            return nullptr;
        }
        // A 2xx reply can still carry something other than a JSON object; that gives null with a
        // reason instead of an empty record.
        const std::unique_ptr<TJSONObject> row = TJSONObject::ParseJSONObject(reply.Body);
        if (!row) {
            d::SetError(a_errorText, d::Where(table, client.get()) + u"la risposta del server non è un record."_s);
            return nullptr;
        }
        return TSQLRecordBooking::FromJSONObject(*row);
    } catch (const std::exception& e) {
        d::SetError(a_errorText, d::Where(table, client.get()) + u"server non raggiungibile o senza risposta. "_s + QString::fromUtf8(e.what()));
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TSQLTableJSON> TORM::SelectMany(const TDBRec_PO_SelectArgs* a_args, QString* a_errorText) {
    namespace d = TPrenotazione_RepRestMormot_ORM_Unit_detail;
    if (a_errorText) a_errorText->clear();
    // Left empty, it selects the whole table: that happens with null arguments or with neither end
    // of the period set. For a period from day 10 to day 12, a booking from 8 to 11 is selected,
    // while one starting on day 13 is not.
    QString condition;
    // An end counts as set when its whole-day part is above 0, so 0 or a bare time such as 0.75
    // counts as not set.
    if (a_args && (std::floor(a_args->FDataOraDa) > 0 || std::floor(a_args->FDataOraA) > 0)) {
        // Half a period raises instead of widening the selection to the whole table. This comes
        // before the connection test, so it is raised without a server too.
        if (!(std::floor(a_args->FDataOraDa) > 0 && std::floor(a_args->FDataOraA) > 0)) throw Exception(u"SelectMany"_s);
        // Overlap: the record starts by the end of the span and ends from its start on. Only the
        // period's two packed date-times are bound, first the end, then the start.
        condition = TSQLWire::FormatBind(u" where DateTimeStart<=? and DateTimeEnd>=?"_s,
                                         {TSQLWire::InlineInt64(TTimeLogHelper::FromDateTime(a_args->FDataOraA)),
                                          TSQLWire::InlineInt64(TTimeLogHelper::FromDateTime(a_args->FDataOraDa))});
    }
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    const QString table = GetSqlTableName_PO();
    if (!client || table.isEmpty()) {
        d::SetError(a_errorText, d::Where(table, nullptr) + u"nessuna connessione al server."_s);
        return nullptr;
    }
    return d::RunSelect(*client, table, u"TORM.SelectMany"_s, d::SelectAllFields(*client, table) + condition,
                        a_errorText);
}

// Unlike SelectMany it has no period: the stored modification time alone decides, whatever the
// dates of the booking.
std::unique_ptr<TSQLTableJSON> TORM::GetPOModificate(int64_t a_modTime, QString* a_errorText) {
    namespace d = TPrenotazione_RepRestMormot_ORM_Unit_detail;
    if (a_errorText) a_errorText->clear();
    const std::shared_ptr<TSQLRestClientHTTP> client = GetORMClient();
    const QString table = GetSqlTableName_PO();
    if (!client || table.isEmpty()) {
        d::SetError(a_errorText, d::Where(table, nullptr) + u"nessuna connessione al server."_s);
        return nullptr;
    }
    // The comparison is strict: with a_modTime 500 a record at 500 is left out and one at 501 is
    // returned. A caller that passes the highest time it has seen does not get that same record
    // again.
    const QString sql = d::SelectAllFields(*client, table) +
                        TSQLWire::FormatBind(u" where ModTime > ?"_s, {TSQLWire::InlineInt64(a_modTime)});
    return d::RunSelect(*client, table, u"TORM.GetPOModificate"_s, sql, a_errorText);
}

// Goes through the controller's own method, not through SQL, and makes no distinction between a
// missing controller and a failed call.
int32_t TORM::DeleteAll() {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    if (!controller) return -1;
    return controller->MormotClient_EseguiMetodo_Booking_DeleteAll() ? 0 : -1;
}

// The heading is written before the read, so a text with the heading alone means that no record
// came back; the reason is not included.
QString TORM::SelectOne_ReadAsText_Debug(int64_t a_id) {
    QString text = Format(u"Lettura record #%d (REST Server).."_s, {a_id}) + u"\n"_s;
    if (const std::unique_ptr<TSQLRecordBooking> record = SelectOne(a_id))
        text += ToDebugText(record.get()) + u"\n---\n"_s;
    return text;
}

// Each field goes through the call that fits its stored type, so a field that changes type or is
// added needs its line changed or added here.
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
    // This one goes through AddDateTime, whereas CreateTime, ModTime, the period and the check-in
    // and check-out times go through AddTimeLog.
    h.AddDateTime(u"PagatoDT"_s, a_record->PagatoDT);
    h.AddString(u"PagatoDescrizione"_s, a_record->PagatoDescrizione);
    h.AddString_Variant(u"DataJson"_s, a_record->DataJson);
    h.AddString_Variant(u"Data2Json"_s, a_record->Data2Json);
    return h.ToString();
}

// ---- conversion

std::unique_ptr<TPrenotazione> TPrenotazione_RepRestMormot_Conversione::CreatePO(const TSQLRecordBooking& a_record) {
    auto booking = std::make_unique<TPrenotazione>();
    // An invalid variant becomes an empty text and is handled like an absent document.
    const QString document = a_record.DataJson.isValid() ? a_record.DataJson.toString() : QString();
    // The text "null" counts as no document too, so it never reaches the reader.
    if (!document.trimmed().isEmpty() && document.trimmed() != u"null"_s) {
        // A document that does not read whole gives the booking with what it could read and its
        // damage mark; one that is no JSON at all keeps the record's own columns.
        TCalvexa_Prenotazione_JsonReader reader;
        // After a failed read an empty Codice is taken to mean that nothing useful was read. If
        // the reader did get a Codice, the columns must not overwrite what came from the document.
        if (!reader.FromString(document, booking.get()) && booking->Codice.isEmpty()) {
            booking->Codice = a_record.Codice;
            booking->OspiteNome = a_record.OspiteNome;
        }
    }
    // Set after the document has been read, so that the row's own id and time win over any values
    // found in it.
    booking->Id = QString::number(a_record.ID);
    // A record with ModTime 0 takes its creation time: ModTime 0 and CreateTime 700 give 700.
    booking->RecModTimeUTC = a_record.ModTime != 0 ? a_record.ModTime : a_record.CreateTime;
    return booking;
}

std::unique_ptr<TElencoDi_Prenotazione> TPrenotazione_RepRestMormot_Conversione::Table_to_Models(
    const TSQLTableJSON* a_records, int a_capacity) {
    (void)a_capacity;  // the list grows as needed
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    // Null records give an empty list, not null, so a caller that must tell a failed read from an
    // empty one has to test the table first.
    if (!a_records) return list;
    // Highest RecModTimeUTC of the list: times 500, 700 and 600 give 700, and a table without rows
    // leaves 0.
    int64_t modTimeMax = 0;
    for (int i = 0; i < a_records->RowCount(); ++i) {
        const std::unique_ptr<TSQLRecordBooking> record = TSQLRecordBooking::FromJSONObject(*a_records->Row(i));
        std::unique_ptr<TPrenotazione> booking = CreatePO(*record);
        // Has to be read before the booking is moved into the list, which leaves the pointer null.
        modTimeMax = std::max(modTimeMax, booking->RecModTimeUTC);
        list->Add(std::move(booking));
    }
    list->SetModTimeMax(modTimeMax);
    return list;
}
