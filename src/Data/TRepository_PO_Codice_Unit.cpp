#include "Data/TRepository_PO_Codice_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/SQL_Utils_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TErrorHookSlot_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"

using namespace Qt::StringLiterals;

namespace {

TErrorHookSlot& TRepository_PO_Codice_Hooks() {
    static TErrorHookSlot slot;
    return slot;
}

void Trace(const QString& a_text) { TRepository_PO_Codice_Hooks().Report(a_text); }

void ReportError(const QString& a_operation, const QString& a_message) {
    Trace(Format(u"[%s].%s ERR! %s."_s, {u"PO_Codice"_s, a_operation, a_message}));
}

// Every row of the query; raises on a database error.
TDBRec_PO_Codice_List ReadRows(TSQLiteQuery& a_query) {
    a_query.Open();
    TDBRec_PO_Codice_List rows;
    const int fId = a_query.FieldIndex(u"Id"_s);
    const int fDT = a_query.FieldIndex(u"UltimaModificaDT"_s);
    const int fCnt = a_query.FieldIndex(u"UltimaModificaCnt"_s);
    const int fDevice = a_query.FieldIndex(u"DeviceId"_s);
    const int fText = a_query.FieldIndex(u"DeviceText"_s);
    const int fFormato = a_query.FieldIndex(u"CodiceFormato"_s);
    const int fData = a_query.FieldIndex(u"CodiceDeviceData"_s);
    const int fCount = a_query.FieldIndex(u"CodicePOCount"_s);
    const int fUltimoDT = a_query.FieldIndex(u"UltimoCodiceDT"_s);
    const int fUltimo = a_query.FieldIndex(u"UltimoCodice"_s);
    for (; !a_query.Eof(); a_query.Next()) {
        auto rec = std::make_unique<TDBRec_PO_Codice>();
        // A NULL column leaves the field at its zero value.
        auto isSet = [&](int a_field) { return a_field >= 0 && !a_query.Fields(a_field).IsNull(); };
        if (fId >= 0) rec->Id = a_query.Fields(fId).AsLargeInt();
        if (isSet(fDT)) rec->UltimaModificaDT = a_query.Fields(fDT).AsDateTime();
        if (isSet(fCnt)) rec->UltimaModificaCnt = a_query.Fields(fCnt).AsInteger();
        if (isSet(fDevice)) rec->DeviceId = a_query.Fields(fDevice).AsString();
        if (isSet(fText)) rec->DeviceText = a_query.Fields(fText).AsString();
        if (isSet(fFormato)) rec->CodiceFormato = a_query.Fields(fFormato).AsInteger();
        if (isSet(fData)) rec->CodiceDeviceData = a_query.Fields(fData).AsString();
        if (isSet(fCount)) rec->CodicePOCount = a_query.Fields(fCount).AsInteger();
        if (isSet(fUltimoDT)) rec->UltimoCodiceDT = a_query.Fields(fUltimoDT).AsDateTime();
        if (isSet(fUltimo)) rec->UltimoCodice = a_query.Fields(fUltimo).AsString();
        rows.push_back(std::move(rec));
    }
    return rows;
}

void BindFields(TSQLiteQuery& a_query, const TDBRec_PO_Codice& a_rec) {
    a_query.ParamByName(u"UltimaModificaDT"_s).SetAsDateTime(a_rec.UltimaModificaDT);
    a_query.ParamByName(u"UltimaModificaCnt"_s).SetAsInteger(a_rec.UltimaModificaCnt);
    a_query.ParamByName(u"DeviceId"_s).SetAsWideString(a_rec.DeviceId);
    TQBX_SQLHelper::SetParamValueOrNull_WideString(a_query, u"DeviceText"_s, a_rec.DeviceText);
    a_query.ParamByName(u"CodiceFormato"_s).SetAsInteger(a_rec.CodiceFormato);
    a_query.ParamByName(u"CodiceDeviceData"_s).SetAsWideString(a_rec.CodiceDeviceData);
    a_query.ParamByName(u"CodicePOCount"_s).SetAsInteger(a_rec.CodicePOCount);
    TQBX_SQLHelper::SetParamValueOrNull_DateTime(a_query, u"UltimoCodiceDT"_s, a_rec.UltimoCodiceDT);
    TQBX_SQLHelper::SetParamValueOrNull_WideString(a_query, u"UltimoCodice"_s, a_rec.UltimoCodice);
}

std::unique_ptr<TDBRec_PO_Codice> DefaultRow() {
    auto rec = std::make_unique<TDBRec_PO_Codice>();
    rec->DeviceId = u"DeviceLocale"_s;
    rec->DeviceText = u"Device locale"_s;
    rec->CodiceFormato = 1;
    rec->CodiceDeviceData = u"M"_s;
    rec->CodicePOCount = 1;
    return rec;
}

}  // namespace

bool TDBRec_PO_Codice::IsEqual(const TDBRec_PO_Codice& a_other) const {
    return Id == a_other.Id && UltimaModificaDT == a_other.UltimaModificaDT &&
           UltimaModificaCnt == a_other.UltimaModificaCnt && DeviceId == a_other.DeviceId &&
           DeviceText == a_other.DeviceText && CodiceFormato == a_other.CodiceFormato &&
           CodiceDeviceData == a_other.CodiceDeviceData && CodicePOCount == a_other.CodicePOCount &&
           UltimoCodiceDT == a_other.UltimoCodiceDT && UltimoCodice == a_other.UltimoCodice;
}

QString TDBRec_PO_Codice::Validate() const {
    QString text;
    if (DeviceId.isEmpty()) text += u"DeviceId\n"_s;
    if (CodiceDeviceData.isEmpty()) text += u"CodiceDeviceData\n"_s;
    return text;
}

QString TCalvexa_PO_Codice_Generatore::Genera(int32_t a_formato, const QString& a_deviceData, int32_t& a_lastCount) {
    Q_UNUSED(a_formato);
    const int32_t n = (a_lastCount > 0 ? a_lastCount : 0) + 1;
    a_lastCount = n;
    QString prefix;
    const TPassword_Controller* pc = TPassword_Controller::Instance();
    if (pc && pc->UltimoAccesso_Valido()) prefix = pc->UltimoAccesso_CodicePO().trimmed();
    return prefix + QString::number(n).rightJustified(6, QLatin1Char('0')) + a_deviceData;
}

void TRepository_PO_Codice::SetErrorHook(TErrorHook a_hook) {
    TRepository_PO_Codice_Hooks().Set(std::move(a_hook));
}

bool TRepository_PO_Codice::TableExists(TSQLiteConnection& a_connection) {
    return TQBX_DbSchema::TableExists(a_connection, TQBX_DbTabella::PO_COD);
}

bool TRepository_PO_Codice::CreateTable(TSQLiteConnection& a_connection, bool a_useTransaction) {
    try {
        return TQBX_DbSchema::CreateTable(a_connection, TQBX_DbTabella::PO_COD, a_useTransaction);
    } catch (const std::exception& e) {
        ReportError(u"CreateTable()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_PO_Codice::DropTable(TSQLiteConnection& a_connection, bool a_useTransaction) {
    try {
        if (!TableExists(a_connection)) return true;
        return TQBX_DbSchema::DropTable(a_connection, TQBX_DbTabella::PO_COD, a_useTransaction);
    } catch (const std::exception& e) {
        ReportError(u"DropTable()"_s, ExceptionMessageText(e));
        return false;
    }
}

int32_t TRepository_PO_Codice::Count(TSQLiteConnection& a_connection) {
    TQBX_DbSchema::RegistraIdentificatori();
    return TQBX_SQLHelper::SelectCount(a_connection, TQBX_DbSchema::NomeTabella(TQBX_DbTabella::PO_COD));
}

int TRepository_PO_Codice::Count(const TDBRec_PO_Codice_List* a_list) { return a_list ? int(a_list->size()) : 0; }

bool TRepository_PO_Codice::Exists(TSQLiteConnection& a_connection, int64_t a_id) {
    TSQLiteQuery query(a_connection);
    query.SetSQL(u"SELECT EXISTS(SELECT 1 FROM PO_COD WHERE Id = :PO_COD_Id LIMIT 1)"_s);
    query.ParamByName(u"PO_COD_Id"_s).SetAsLargeInt(a_id);
    query.Open();
    return !query.Eof() && query.Fields(0).AsLargeInt() == 1;
}

std::unique_ptr<TDBRec_PO_Codice_List> TRepository_PO_Codice::SelectAll(TSQLiteConnection& a_connection,
                                                                        const QString& a_deviceId) {
    try {
        TSQLiteQuery query(a_connection);
        query.SetSQL(u"SELECT * FROM PO_COD WHERE DeviceId = :DeviceId"_s);
        query.ParamByName(u"DeviceId"_s).SetAsWideString(a_deviceId);
        return std::make_unique<TDBRec_PO_Codice_List>(ReadRows(query));
    } catch (const std::exception& e) {
        ReportError(u"SelectAll()"_s, ExceptionMessageText(e));
        return nullptr;
    }
}

std::unique_ptr<TDBRec_PO_Codice> TRepository_PO_Codice::Select(TSQLiteConnection& a_connection, int64_t a_id) {
    try {
        TSQLiteQuery query(a_connection);
        if (a_id > 0) {
            query.SetSQL(u"SELECT * FROM PO_COD WHERE Id = :PO_COD_Id"_s);
            query.ParamByName(u"PO_COD_Id"_s).SetAsLargeInt(a_id);
        } else {
            query.SetSQL(u"SELECT * FROM PO_COD "_s);
        }
        TDBRec_PO_Codice_List rows = ReadRows(query);
        if (rows.empty()) return nullptr;
        return std::move(rows.front());
    } catch (const std::exception& e) {
        ReportError(u"Select()"_s, ExceptionMessageText(e));
        return nullptr;
    }
}

bool TRepository_PO_Codice::Insert(TSQLiteConnection& a_connection, TDBRec_PO_Codice& a_rec) {
    a_rec.UltimaModificaDT = TClock::Now();
    a_rec.UltimaModificaCnt = 0;
    const QString invalid = a_rec.Validate();
    if (!invalid.isEmpty()) {
        Trace(Format(u"[%s].%s ERR! Validate. %s"_s, {u"PO_Codice"_s, u"Insert()"_s, invalid}));
        throw Exception(invalid);
    }
    try {
        TSQLiteQuery query(a_connection);
        query.SetSQL(
            u"INSERT INTO PO_COD (  UltimaModificaDT,  UltimaModificaCnt,  DeviceId,  DeviceText,  CodiceFormato,  "
            u"CodiceDeviceData,  CodicePOCount,  UltimoCodiceDT,  UltimoCodice) VALUES (  :UltimaModificaDT,  "
            u":UltimaModificaCnt,  :DeviceId,  :DeviceText,  :CodiceFormato,  :CodiceDeviceData,  :CodicePOCount,  "
            u":UltimoCodiceDT,  :UltimoCodice)"_s);
        BindFields(query, a_rec);
        if (query.ExecSQL() != 1) return false;
        a_rec.Id = a_connection.LastInsertRowId();
        return true;
    } catch (const std::exception& e) {
        ReportError(u"Insert()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_PO_Codice::Update(TSQLiteConnection& a_connection, TDBRec_PO_Codice& a_rec) {
    try {
        a_rec.UltimaModificaDT = TClock::Now();
        a_rec.UltimaModificaCnt = a_rec.UltimaModificaCnt + 1;
        TSQLiteQuery query(a_connection);
        query.SetSQL(
            u"UPDATE PO_COD SET   UltimaModificaDT = :UltimaModificaDT,  UltimaModificaCnt = :UltimaModificaCnt,  "
            u"DeviceId = :DeviceId,  DeviceText = :DeviceText,  CodiceFormato = :CodiceFormato,  CodiceDeviceData = "
            u":CodiceDeviceData,  CodicePOCount = :CodicePOCount,  UltimoCodiceDT = :UltimoCodiceDT,  UltimoCodice = "
            u":UltimoCodice WHERE  Id = :PO_COD_Id "_s);
        BindFields(query, a_rec);
        query.ParamByName(u"PO_COD_Id"_s).SetAsLargeInt(a_rec.Id);
        return query.ExecSQL() == 1;
    } catch (const std::exception& e) {
        ReportError(u"Update()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_PO_Codice::Delete(TSQLiteConnection& a_connection, int64_t a_id) {
    try {
        TSQLiteQuery query(a_connection);
        query.SetSQL(u"DELETE FROM PO_COD WHERE Id = :PO_COD_Id"_s);
        query.ParamByName(u"PO_COD_Id"_s).SetAsLargeInt(a_id);
        return query.ExecSQL() == 1;
    } catch (const std::exception& e) {
        ReportError(u"Delete()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_PO_Codice::DeleteAll(TSQLiteConnection& a_connection) {
    try {
        TSQLiteQuery query(a_connection);
        query.SetSQL(u"DELETE FROM PO_COD "_s);
        (void)query.ExecSQL();
    } catch (const std::exception& e) {
        ReportError(u"DeleteAll()"_s, ExceptionMessageText(e));
    }
    return true;
}

QString TRepository_PO_Codice::CreaNuovoCodice(TSQLiteConnection& a_connection,
                                               TBookingCode_EmbeddedRepository_CreateCodeOperation AOperation,
                                               int32_t ASetOperation_NewValue, int32_t& ANumber, QString& ADeviceCode) {
    using Op = TBookingCode_EmbeddedRepository_CreateCodeOperation;
    ANumber = 0;
    ADeviceCode.clear();
    // Read and advance under one write lock: no other connection can hand out the same number.
    TSQLiteTransaction transaction(a_connection);
    if (!TableExists(a_connection) && !CreateTable(a_connection, true)) throw Exception(u"CreateTable"_s);
    std::unique_ptr<TDBRec_PO_Codice> rec;
    if (Count(a_connection) <= 0) {
        rec = DefaultRow();
        if (!Insert(a_connection, *rec)) throw Exception(u"Insert"_s);
    } else {
        rec = Select(a_connection, -1);
        if (!rec) throw Exception(u"Select"_s);
    }
    int32_t counter = rec->CodicePOCount;
    const QString code = TCalvexa_PO_Codice_Generatore::Genera(rec->CodiceFormato, rec->CodiceDeviceData, counter);
    ANumber = rec->CodicePOCount;
    ADeviceCode = rec->CodiceDeviceData;
    if (AOperation == Op::bcercco_Next) {
        rec->CodicePOCount = counter;
        rec->UltimoCodiceDT = TClock::Now();
        rec->UltimoCodice = code;
        if (!Update(a_connection, *rec)) throw Exception(u"Update"_s);
    } else if (AOperation == Op::bcercco_Set) {
        rec->CodicePOCount = ASetOperation_NewValue;
        if (!Update(a_connection, *rec)) throw Exception(u"Update"_s);
    }
    transaction.Commit();
    return code;
}

QString TRepository_PO_Codice::CreaNuovoCodice(TBookingCode_EmbeddedRepository_CreateCodeOperation AOperation,
                                               int32_t ASetOperation_NewValue, int32_t& ANumber, QString& ADeviceCode,
                                               QString* AErrorMessage) {
    if (AErrorMessage) AErrorMessage->clear();
    try {
        TQBX_PooledConnection conn = GetDbConnectionManager().CreatePooledConnection(true);
        if (!conn) throw Exception(u"The embedded database cannot be opened"_s);
        return CreaNuovoCodice(*conn, AOperation, ASetOperation_NewValue, ANumber, ADeviceCode);
    } catch (const std::exception& e) {
        if (AErrorMessage) *AErrorMessage = ExceptionMessageText(e);
        return QString();
    } catch (...) {
        if (AErrorMessage) *AErrorMessage = u"Unknown error"_s;
        return QString();
    }
}
