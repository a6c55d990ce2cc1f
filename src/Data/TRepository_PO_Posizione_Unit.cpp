/*
 * Maps rows of the table PO_POSS to records and back, one statement for each call, on a connection
 * the caller passes in. Rows come in through ReadAll, shared by both selects; values go out
 * through BindValues, shared by Insert and Update, so a new column has to be added to both as well
 * as to the two SQL texts. Nothing is kept between calls except one error hook slot. Caught
 * database errors are turned into a text for that hook and a false or null result, so a caller
 * learns the reason only through the hook.
 */
#include "Data/TRepository_PO_Posizione_Unit.h"

#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/SQL_Utils_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TErrorHookSlot_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The slot is built at first use, so a hook can be set even while other static objects are still
// being initialised. There is one for the whole process, whatever the connection.
TErrorHookSlot& TRepository_PO_Posizione_Hooks() {
    static TErrorHookSlot slot;
    return slot;
}

void TRepository_PO_Posizione_Report(const QString& a_text) { TRepository_PO_Posizione_Hooks().Report(a_text); }

// A failed delete, for example, gives "[PO_POSS] Delete() ERR! <message>.".
void ReportError(const QString& a_operation, const std::exception& a_error) {
    TRepository_PO_Posizione_Report(Format(u"%s %s ERR! %s."_s, {u"[PO_POSS]"_s, a_operation, ExceptionMessageText(a_error)}));
}

// Binds everything but PO_POSS_Id, which each caller binds itself: Insert stores it, Update only
// searches by it. The names here must match the placeholders of both statements.
void BindValues(TSQLiteQuery& q, const TDBRec_PO_Posizione& r) {
    q.ParamByName(u"ParentPOId"_s).SetAsGuid(r.ParentPOId);
    q.ParamByName(u"AreaId"_s).SetAsGuid(r.AreaId);
    q.ParamByName(u"CellaId"_s).SetAsGuid(r.CellaId);
    TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"SCod"_s, r.SCod);
    TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"Riga"_s, r.Riga);
    TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"Colonna"_s, r.Colonna);
    TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"NumR"_s, r.NumR);
    TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"NumA"_s, r.NumA);
    TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"DtIn"_s, r.DtIn);
    TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"DtOut"_s, r.DtOut);
    TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"Ospite"_s, r.Ospite);
    TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"NumAdulti"_s, r.NumAdulti);
    TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"NumMinori"_s, r.NumMinori);
}

// Expects a query already opened and reads from its current row to the end. No rows gives an empty
// list, never null; exceptions pass to the caller, which reports them under its own operation
// name.
std::unique_ptr<TDBRec_PO_Posizione_List> ReadAll(TSQLiteQuery& q) {
    auto list = std::make_unique<TDBRec_PO_Posizione_List>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_unique<TDBRec_PO_Posizione>();
        // Columns are found by name, so the order in which SELECT * returns them does not matter.
        auto f = [&](const char16_t* a_name) { return q.FieldByName(QString::fromUtf16(a_name)); };
        r->PO_POSS_Id = f(u"PO_POSS_Id").AsGuid();
        r->ParentPOId = f(u"ParentPOId").AsGuid();
        r->AreaId = f(u"AreaId").AsGuid();
        r->CellaId = f(u"CellaId").AsGuid();
        // NULL reads as the zero value.
        r->SCod = f(u"SCod").AsString();
        r->Riga = f(u"Riga").AsInteger();
        r->Colonna = f(u"Colonna").AsInteger();
        r->NumR = f(u"NumR").AsInteger();
        r->NumA = f(u"NumA").AsInteger();
        r->DtIn = f(u"DtIn").AsDateTime();
        r->DtOut = f(u"DtOut").AsDateTime();
        r->Ospite = f(u"Ospite").AsString();
        r->NumAdulti = f(u"NumAdulti").AsInteger();
        r->NumMinori = f(u"NumMinori").AsInteger();
        list->push_back(std::move(r));
    }
    return list;
}

}  // namespace

// Dates are compared exactly, with no tolerance. A null and an empty QString count as equal in
// SCod and Ospite.
bool TDBRec_PO_Posizione::IsEqual(const TDBRec_PO_Posizione& o) const {
    return PO_POSS_Id == o.PO_POSS_Id && ParentPOId == o.ParentPOId && AreaId == o.AreaId && CellaId == o.CellaId &&
           SCod.compare(o.SCod, Qt::CaseInsensitive) == 0 && Riga == o.Riga && Colonna == o.Colonna &&
           NumR == o.NumR && NumA == o.NumA && DtIn == o.DtIn && DtOut == o.DtOut &&
           Ospite.compare(o.Ospite, Qt::CaseInsensitive) == 0 && NumAdulti == o.NumAdulti &&
           NumMinori == o.NumMinori;
}

// Each failed check adds its name and a line break: a record complete but for Riga = 0 and NumA =
// -1 gives "Riga\nNumA\n". The dates, Ospite, NumAdulti and NumMinori are optional and not looked
// at.
QString TDBRec_PO_Posizione::Validate() const {
    QString out;
    auto missing = [&](bool a_cond, const char16_t* a_name) {
        if (a_cond) out += QString::fromUtf16(a_name) + u'\n';
    };
    missing(PO_POSS_Id.isNull(), u"Primary key");
    missing(ParentPOId.isNull(), u"Foreign key");
    missing(AreaId.isNull(), u"Area");
    missing(CellaId.isNull(), u"Cella");
    missing(SCod.isEmpty(), u"Codice");
    // Zero is the default of these four numbers, so one never set is listed as missing; the lowest
    // accepted value is 1.
    missing(Riga <= 0, u"Riga");
    missing(Colonna <= 0, u"Colonna");
    missing(NumR <= 0, u"NumR");
    missing(NumA <= 0, u"NumA");
    return out;
}

void TRepository_PO_Posizione::SetErrorHook(TErrorHook a_hook) {
    TRepository_PO_Posizione_Hooks().Set(std::move(a_hook));
}

bool TRepository_PO_Posizione::TableExists(TSQLiteConnection& a_conn) {
    return TQBX_SQLHelper::TableExists(a_conn, u"PO_POSS"_s);
}

bool TRepository_PO_Posizione::CreateTable(TSQLiteConnection& a_conn, bool a_transazione) {
    try {
        return TQBX_DbSchema::CreateTable(a_conn, TQBX_DbTabella::PO_POSS, a_transazione);
    } catch (const std::exception& e) {
        ReportError(u"CreateTable()"_s, e);
        return false;
    }
}

bool TRepository_PO_Posizione::DropTable(TSQLiteConnection& a_conn, bool a_transazione) {
    try {
        // Inside the try, so that an error from the check itself is reported like one from the
        // drop.
        if (!TableExists(a_conn)) return true;
        return TQBX_DbSchema::DropTable(a_conn, TQBX_DbTabella::PO_POSS, a_transazione);
    } catch (const std::exception& e) {
        ReportError(u"DropTable()"_s, e);
        return false;
    }
}

int32_t TRepository_PO_Posizione::Count(TSQLiteConnection& a_conn) {
    TQBX_DbSchema::RegistraIdentificatori();
    return TQBX_SQLHelper::SelectCount(a_conn, u"PO_POSS"_s);
}

// A null list counts as 0, so the result of a failed SelectAll can be passed straight in, but it
// then looks the same as a booking without spots.
int TRepository_PO_Posizione::Count(const TDBRec_PO_Posizione_List* a_list) { return a_list ? int(a_list->size()) : 0; }

bool TRepository_PO_Posizione::Exists(TSQLiteConnection& a_conn, const QUuid& a_id) {
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"SELECT EXISTS(SELECT 1 FROM PO_POSS WHERE PO_POSS_Id = :PO_POSS_Id LIMIT 1)"_s);
        q.ParamByName(u"PO_POSS_Id"_s).SetAsGuid(a_id);
        q.Open();
        // SELECT EXISTS yields a single row holding 0 or 1, so the value decides, not the presence
        // of a row.
        return !q.Eof() && q.Fields(0).AsInteger() == 1;
    } catch (const std::exception& e) {
        // Built apart from ReportError because this text also carries the key searched for. The
        // false that follows means "unknown" as much as "not there".
        TRepository_PO_Posizione_Report(Format(u"%s %s ERR! %s, pk: %s."_s,
                      {u"[PO_POSS]"_s, u"Exists()"_s, ExceptionMessageText(e), TQBX_GUIDHelper::GUIDToString(a_id)}));
        return false;
    }
}

std::unique_ptr<TDBRec_PO_Posizione_List> TRepository_PO_Posizione::SelectAll(TSQLiteConnection& a_conn,
                                                                              const QUuid& a_parentPOId) {
    try {
        TSQLiteQuery q(a_conn);
        q.SetTrimStringsToDeclaredLength(true);
        // No ORDER BY: callers must not rely on the order of the spots.
        q.SetSQL(u"SELECT * FROM PO_POSS WHERE ParentPOId = :ParentPOId"_s);
        q.ParamByName(u"ParentPOId"_s).SetAsGuid(a_parentPOId);
        q.Open();
        return ReadAll(q);
    } catch (const std::exception& e) {
        ReportError(u"Select()"_s, e);
        return nullptr;
    }
}

std::unique_ptr<TDBRec_PO_Posizione> TRepository_PO_Posizione::Select(TSQLiteConnection& a_conn, const QUuid& a_id) {
    // An empty id is answered without a query and without a report.
    if (a_id.isNull()) return nullptr;
    try {
        TSQLiteQuery q(a_conn);
        q.SetTrimStringsToDeclaredLength(true);
        q.SetSQL(u"SELECT * FROM PO_POSS WHERE PO_POSS_Id = :PO_POSS_Id"_s);
        q.ParamByName(u"PO_POSS_Id"_s).SetAsGuid(a_id);
        q.Open();
        auto list = ReadAll(q);
        if (list->empty()) return nullptr;
        // Ownership moves out of the list, which is then destroyed with only an empty pointer in
        // that place.
        return std::move(list->front());
    } catch (const std::exception& e) {
        ReportError(u"Select()"_s, e);
        return nullptr;
    }
}

// The record is not const because a generated id is written back to it; it stays there even when
// the insert fails.
bool TRepository_PO_Posizione::Insert(TSQLiteConnection& a_conn, TDBRec_PO_Posizione& a_rec) {
    if (a_rec.PO_POSS_Id.isNull()) a_rec.PO_POSS_Id = TQBX_GUIDHelper::NewGUID();
    // Comes after the id is filled in, so that a new record is not refused for its primary key.
    const QString missing = a_rec.Validate();
    // Thrown outside the try: an incomplete record reaches the caller as an exception and is not
    // sent to the hook.
    if (!missing.isEmpty()) throw Exception(missing);
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(
            u"INSERT INTO PO_POSS (PO_POSS_Id, ParentPOId,AreaId, CellaId,SCod, Riga, Colonna,NumR, NumA,DtIn, "
            "DtOut,Ospite, NumAdulti, NumMinori) VALUES (:PO_POSS_Id, :ParentPOId,:AreaId, :CellaId,:SCod, :Riga, "
            ":Colonna,:NumR, :NumA,:DtIn, :DtOut,:Ospite, :NumAdulti, :NumMinori)"_s);
        q.ParamByName(u"PO_POSS_Id"_s).SetAsGuid(a_rec.PO_POSS_Id);
        BindValues(q, a_rec);
        return q.ExecSQL() > 0;
    } catch (const ESQLiteError& e) {
        // Only database errors end here; any other exception goes on to the caller, unlike in
        // Update and Delete.
        ReportError(u"Insert()"_s, e);
        return false;
    }
}

// Does not call Validate; a caller wanting that check runs it first. False without a report means
// that no row has this id.
bool TRepository_PO_Posizione::Update(TSQLiteConnection& a_conn, const TDBRec_PO_Posizione& a_rec) {
    try {
        TSQLiteQuery q(a_conn);
        // ParentPOId is among the values set, so a spot can move to another booking, while its own
        // id stays fixed. The id is the whole condition: the last writer wins.
        q.SetSQL(
            u"UPDATE PO_POSS SET   ParentPOId = :ParentPOId,  AreaId = :AreaId,  CellaId = :CellaId,  SCod = :SCod,  "
            "Riga = :Riga,  Colonna = :Colonna,  NumR = :NumR,  NumA = :NumA,  DtIn = :DtIn,  DtOut = :DtOut,  "
            "Ospite = :Ospite,  NumAdulti = :NumAdulti,  NumMinori = :NumMinori WHERE  PO_POSS_Id = :PO_POSS_Id "_s);
        q.ParamByName(u"PO_POSS_Id"_s).SetAsGuid(a_rec.PO_POSS_Id);
        BindValues(q, a_rec);
        return q.ExecSQL() > 0;
    } catch (const std::exception& e) {
        ReportError(u"Update()"_s, e);
        return false;
    }
}

bool TRepository_PO_Posizione::Delete(TSQLiteConnection& a_conn, const QUuid& a_id) {
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"DELETE FROM PO_POSS WHERE PO_POSS_Id = :PO_POSS_Id"_s);
        q.ParamByName(u"PO_POSS_Id"_s).SetAsGuid(a_id);
        // Deleting an id that is not in the table gives false, with nothing reported.
        return q.ExecSQL() > 0;
    } catch (const std::exception& e) {
        ReportError(u"Delete()"_s, e);
        return false;
    }
}
