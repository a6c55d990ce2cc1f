#include "Data/TRepository_PO_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <QThread>
#include <sqlite3.h>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Foundation/SQL_Utils_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TErrorHookSlot_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

TErrorHookSlot& TRepository_PO_Hooks() {
    static TErrorHookSlot slot;
    return slot;
}

void TRepository_PO_Report(const QString& a_text) { TRepository_PO_Hooks().Report(a_text); }

void TRepository_PO_ReportError(const QString& a_operation, const std::exception& a_error) {
    TRepository_PO_Report(Format(u"%s %s ERR! %s."_s, {u"[PO]"_s, a_operation, ExceptionMessageText(a_error)}));
}

// a_do's result; when it raises, the error is reported for a_operation and a_failed is returned.
template <class T, class F>
T Guarded(const QString& a_operation, T a_failed, F&& a_do) {
    try {
        return a_do();
    } catch (const std::exception& e) {
        TRepository_PO_ReportError(a_operation, e);
        return a_failed;
    }
}

bool TRepository_PO_HasDay(TDateTime a_value) { return std::trunc(a_value) != 0; }

const QString kInsertSQL =
    u"INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, CreataDa, DataOraUltimaModifica, NumeroDiModifiche, "
    "ModificatoDa, ClientRowState, Codice, Stato, DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, ContractType, "
    "TotGG, DOIn, DOOut, PacchettoId, ClienteId, OspiteNome, OspiteTipo, TotAdulti, TotMinori, TotBambini, "
    "OspiteFlag, ContoId, ListinoId, TotDaPagare, TotPagato, TotResiduo, Pagato,Dati, DatiUlteriori) VALUES (:POId, "
    ":DataOraCreazione, :CreataSorgente, :CreataDa, :DataOraUltimaModifica, :NumeroDiModifiche, :ModificatoDa, "
    ":ClientRowState, :Codice, :Stato, :DataOraU, :DataOraDaM, :DataOraAP, :DataOraDa, :DataOraA, :ContractType, "
    ":TotGG, :DOIn, :DOOut, :PacchettoId, :ClienteId, :OspiteNome, :OspiteTipo, :TotAdulti, :TotMinori, "
    ":TotBambini, :OspiteFlag, :ContoId, :ListinoId, :TotDaPagare, :TotPagato, :TotResiduo, :Pagato,:Dati, "
    ":DatiUlteriori)"_s;

// The count read is part of the key, so a row changed meanwhile by another writer is left alone.
const QString kUpdateSQL =
    u"UPDATE PO SET   DataOraUltimaModifica = :DataOraUltimaModifica,  NumeroDiModifiche = :NumeroDiModifiche,  "
    "ModificatoDa = :ModificatoDa,  ClientRowState = :ClientRowState,  Codice = :Codice,  Stato = :Stato,  "
    "DataOraU = :DataOraU,  DataOraDaM = :DataOraDaM,  DataOraAP = :DataOraAP,  DataOraDa = :DataOraDa,  "
    "DataOraA = :DataOraA,  ContractType = :ContractType,  TotGG = :TotGG,  DOIn = :DOIn,  DOOut = :DOOut,  "
    "PacchettoId = :PacchettoId,  ClienteId = :ClienteId,  OspiteNome = :OspiteNome,  OspiteTipo = :OspiteTipo,  "
    "TotAdulti = :TotAdulti,  TotMinori = :TotMinori,  TotBambini = :TotBambini,  OspiteFlag = :OspiteFlag,  "
    "ContoId = :ContoId,  ListinoId = :ListinoId,  TotDaPagare = :TotDaPagare,  TotPagato = :TotPagato,  "
    "TotResiduo = :TotResiduo,  Pagato = :Pagato,  Dati = :Dati,  DatiUlteriori = :DatiUlteriori WHERE  "
    "POId = :POId_OLD AND NumeroDiModifiche = :NumeroDiModifiche_OLD "_s;

void BindCommon(TSQLiteQuery& q, const TDBRec_PO& r) {
    TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"DataOraUltimaModifica"_s, r.DataOraUltimaModifica);
    q.ParamByName(u"NumeroDiModifiche"_s).SetAsInteger(r.NumeroDiModifiche);
    TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"ModificatoDa"_s, r.ModificatoDa);
    q.ParamByName(u"ClientRowState"_s).SetAsInteger(r.ClientRowState);
    q.ParamByName(u"Codice"_s).SetAsWideString(r.Codice);
    q.ParamByName(u"Stato"_s).SetAsInteger(r.Stato);
    q.ParamByName(u"DataOraU"_s).SetAsBoolean(r.UsaDataOraA);
    q.ParamByName(u"DataOraDaM"_s).SetAsBoolean(r.DataOraDa_IncludeMattina);
    q.ParamByName(u"DataOraAP"_s).SetAsBoolean(r.DataOraA_IncludePomeriggio);
    q.ParamByName(u"DataOraDa"_s).SetAsDateTime(r.DataOraDa);
    q.ParamByName(u"DataOraA"_s).SetAsDateTime(r.DataOraA);
    q.ParamByName(u"ContractType"_s).SetAsInteger(r.ContractType);
    q.ParamByName(u"TotGG"_s).SetAsInteger(r.TotGG);
    TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"DOIn"_s, r.DOIn);
    TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"DOOut"_s, r.DOOut);
    TQBX_SQLHelper::SetParamValueOrNull_Guid(q, u"PacchettoId"_s, r.PacchettoId);
    TQBX_SQLHelper::SetParamValueOrNull_Guid(q, u"ClienteId"_s, r.ClienteId);
    TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"OspiteNome"_s, r.OspiteNome);
    q.ParamByName(u"OspiteTipo"_s).SetAsInteger(r.OspiteTipo);
    q.ParamByName(u"TotAdulti"_s).SetAsInteger(r.TotAdulti);
    q.ParamByName(u"TotMinori"_s).SetAsInteger(r.TotMinori);
    q.ParamByName(u"TotBambini"_s).SetAsInteger(r.TotBambini);
    q.ParamByName(u"OspiteFlag"_s).SetAsInteger(r.OspiteFlag);
    TQBX_SQLHelper::SetParamValueOrNull_Guid(q, u"ContoId"_s, r.ContoId);
    TQBX_SQLHelper::SetParamValueOrNull_Guid(q, u"ListinoId"_s, r.ListinoId);
    q.ParamByName(u"TotDaPagare"_s).SetAsCurrency(r.TotDaPagare);
    q.ParamByName(u"TotPagato"_s).SetAsCurrency(r.TotPagato);
    q.ParamByName(u"TotResiduo"_s).SetAsCurrency(r.TotResiduo);
    q.ParamByName(u"Pagato"_s).SetAsBoolean(r.Pagato);
    q.ParamByName(u"Dati"_s).SetAsWideMemo(r.Dati);
    q.ParamByName(u"DatiUlteriori"_s).SetAsWideMemo(r.DatiUlteriori);
}

// Column positions of a "SELECT * FROM PO" query, found once per query.
struct TColumns {
    int POId, DataOraCreazione, CreataSorgente, CreataDa, DataOraUltimaModifica, NumeroDiModifiche, ModificatoDa,
        ClientRowState, Codice, Stato, DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, ContractType, TotGG, DOIn,
        DOOut, PacchettoId, ClienteId, OspiteNome, OspiteTipo, TotAdulti, TotMinori, TotBambini, OspiteFlag, ContoId,
        ListinoId, TotDaPagare, TotPagato, TotResiduo, Pagato, Dati, DatiUlteriori;

    explicit TColumns(const TSQLiteQuery& q) {
        auto f = [&](const char16_t* a_name) { return q.FieldIndex(QString::fromUtf16(a_name)); };
        POId = f(u"POId");
        DataOraCreazione = f(u"DataOraCreazione");
        CreataSorgente = f(u"CreataSorgente");
        CreataDa = f(u"CreataDa");
        DataOraUltimaModifica = f(u"DataOraUltimaModifica");
        NumeroDiModifiche = f(u"NumeroDiModifiche");
        ModificatoDa = f(u"ModificatoDa");
        ClientRowState = f(u"ClientRowState");
        Codice = f(u"Codice");
        Stato = f(u"Stato");
        DataOraU = f(u"DataOraU");
        DataOraDaM = f(u"DataOraDaM");
        DataOraAP = f(u"DataOraAP");
        DataOraDa = f(u"DataOraDa");
        DataOraA = f(u"DataOraA");
        ContractType = f(u"ContractType");
        TotGG = f(u"TotGG");
        DOIn = f(u"DOIn");
        DOOut = f(u"DOOut");
        PacchettoId = f(u"PacchettoId");
        ClienteId = f(u"ClienteId");
        OspiteNome = f(u"OspiteNome");
        OspiteTipo = f(u"OspiteTipo");
        TotAdulti = f(u"TotAdulti");
        TotMinori = f(u"TotMinori");
        TotBambini = f(u"TotBambini");
        OspiteFlag = f(u"OspiteFlag");
        ContoId = f(u"ContoId");
        ListinoId = f(u"ListinoId");
        TotDaPagare = f(u"TotDaPagare");
        TotPagato = f(u"TotPagato");
        TotResiduo = f(u"TotResiduo");
        Pagato = f(u"Pagato");
        Dati = f(u"Dati");
        DatiUlteriori = f(u"DatiUlteriori");
    }
};

// The fields of a row, each from its column. A NULL (or a column the database does not have)
// leaves the zero value. TSorgente answers Set(col) (there and not NULL) and the readings.
template <typename TSorgente>
void ReadRowFrom(const TSorgente& q, const TColumns& c, TDBRec_PO& r, bool a_dati) {
    auto set = [&](int a_col) { return q.Set(a_col); };
    if (set(c.POId)) r.POId = q.AsGuid(c.POId);
    if (set(c.DataOraCreazione)) r.DataOraCreazione = q.AsDateTime(c.DataOraCreazione);
    if (set(c.CreataSorgente)) r.CreataSorgente = q.AsInteger(c.CreataSorgente);
    if (set(c.CreataDa)) r.CreataDa = q.AsString(c.CreataDa);
    if (set(c.DataOraUltimaModifica)) r.DataOraUltimaModifica = q.AsDateTime(c.DataOraUltimaModifica);
    if (set(c.NumeroDiModifiche)) r.NumeroDiModifiche = q.AsInteger(c.NumeroDiModifiche);
    if (set(c.ModificatoDa)) r.ModificatoDa = q.AsString(c.ModificatoDa);
    if (set(c.ClientRowState)) r.ClientRowState = q.AsInteger(c.ClientRowState);
    if (set(c.Codice)) r.Codice = q.AsString(c.Codice);
    if (set(c.Stato)) r.Stato = q.AsInteger(c.Stato);
    if (set(c.DataOraU)) r.UsaDataOraA = q.AsBoolean(c.DataOraU);
    if (set(c.DataOraDaM)) r.DataOraDa_IncludeMattina = q.AsBoolean(c.DataOraDaM);
    if (set(c.DataOraAP)) r.DataOraA_IncludePomeriggio = q.AsBoolean(c.DataOraAP);
    if (set(c.DataOraDa)) r.DataOraDa = q.AsDateTime(c.DataOraDa);
    if (set(c.DataOraA)) r.DataOraA = q.AsDateTime(c.DataOraA);
    if (set(c.ContractType)) r.ContractType = q.AsInteger(c.ContractType);
    if (set(c.TotGG)) r.TotGG = q.AsInteger(c.TotGG);
    if (set(c.DOIn)) r.DOIn = q.AsDateTime(c.DOIn);
    if (set(c.DOOut)) r.DOOut = q.AsDateTime(c.DOOut);
    if (set(c.PacchettoId)) r.PacchettoId = q.AsGuid(c.PacchettoId);
    if (set(c.ClienteId)) r.ClienteId = q.AsGuid(c.ClienteId);
    if (set(c.OspiteNome)) r.OspiteNome = q.AsString(c.OspiteNome);
    if (set(c.OspiteTipo)) r.OspiteTipo = q.AsInteger(c.OspiteTipo);
    if (set(c.TotAdulti)) r.TotAdulti = q.AsInteger(c.TotAdulti);
    if (set(c.TotMinori)) r.TotMinori = q.AsInteger(c.TotMinori);
    if (set(c.TotBambini)) r.TotBambini = q.AsInteger(c.TotBambini);
    if (set(c.OspiteFlag)) r.OspiteFlag = q.AsInteger(c.OspiteFlag);
    if (set(c.ContoId)) r.ContoId = q.AsGuid(c.ContoId);
    if (set(c.ListinoId)) r.ListinoId = q.AsGuid(c.ListinoId);
    if (set(c.TotDaPagare)) r.TotDaPagare = q.AsCurrency(c.TotDaPagare);
    if (set(c.TotPagato)) r.TotPagato = q.AsCurrency(c.TotPagato);
    if (set(c.TotResiduo)) r.TotResiduo = q.AsCurrency(c.TotResiduo);
    if (set(c.Pagato)) r.Pagato = q.AsBoolean(c.Pagato);
    if (a_dati && set(c.Dati)) r.Dati = q.AsString(c.Dati);
    if (set(c.DatiUlteriori)) r.DatiUlteriori = q.AsString(c.DatiUlteriori);
}

// The row where the query stands.
struct TSorgente_Query {
    const TSQLiteQuery& Q;
    bool Set(int a_col) const { return a_col >= 0 && !Q.Fields(a_col).IsNull(); }
    QUuid AsGuid(int a_col) const { return Q.Fields(a_col).AsGuid(); }
    TDateTime AsDateTime(int a_col) const { return Q.Fields(a_col).AsDateTime(); }
    int32_t AsInteger(int a_col) const { return Q.Fields(a_col).AsInteger(); }
    QString AsString(int a_col) const { return Q.Fields(a_col).AsString(); }
    bool AsBoolean(int a_col) const { return Q.Fields(a_col).AsBoolean(); }
    Currency AsCurrency(int a_col) const { return Q.Fields(a_col).AsCurrency(); }
};

void ReadRow(const TSQLiteQuery& q, const TColumns& c, TDBRec_PO& r, bool a_dati = true) {
    ReadRowFrom(TSorgente_Query{q}, c, r, a_dati);
}

// A statement's parameters bound one after the other from the first, each value as a query's
// parameter of its kind binds it; each named, and a name out of its place raises. The names are
// checked at the statement's first run (Verificati then marks it).
struct TParametriInOrdine {
    TSQLiteStatement& S;
    int N = 0;
    const bool Verifica = !S.ParamNamesChecked();
    int Prossimo(const char* a_nome) {
        ++N;
        if (!Verifica) return N;
        const char* n = sqlite3_bind_parameter_name(S.Handle(), N);
        if (!n || qstricmp(n + 1, a_nome) != 0)
            throw Exception(u"Parameter %1 of the statement is not \"%2\"."_s.arg(N).arg(QLatin1StringView(a_nome)));
        return N;
    }
    // Every parameter named as bound: the statement's next runs need not check them again.
    void Verificati() {
        if (N != S.ParamCount()) throw Exception(u"PO insert: %1 parameters bound of %2."_s.arg(N).arg(S.ParamCount()));
        S.SetParamNamesChecked();
    }
    void Intero(const char* a_n, int64_t a_v) { S.BindInt64(Prossimo(a_n), a_v); }
    void Booleano(const char* a_n, bool a_v) { S.BindInt64(Prossimo(a_n), a_v ? 1 : 0); }
    void Testo(const char* a_n, const QString& a_v) { S.BindText(Prossimo(a_n), a_v); }
    void TestoONull(const char* a_n, const QString& a_v) {
        const int i = Prossimo(a_n);
        a_v.isEmpty() ? S.BindNull(i) : S.BindText(i, a_v);
    }
    void DataOra(const char* a_n, TDateTime a_v) { S.BindText(Prossimo(a_n), SQLiteValues::DateTimeToText(a_v)); }
    void DataOraONull(const char* a_n, TDateTime a_v) {
        const int i = Prossimo(a_n);
        std::trunc(a_v) == 0 ? S.BindNull(i) : S.BindText(i, SQLiteValues::DateTimeToText(a_v));
    }
    void Guid(const char* a_n, const QUuid& a_v) { S.BindBlob(Prossimo(a_n), a_v.toRfc4122()); }
    void GuidONull(const char* a_n, const QUuid& a_v) {
        const int i = Prossimo(a_n);
        a_v.isNull() ? S.BindNull(i) : S.BindBlob(i, a_v.toRfc4122());
    }
    void Valuta(const char* a_n, Currency a_v) { S.BindDouble(Prossimo(a_n), a_v.ToDouble()); }
};

// The insert kept prepared on the connection (a save or an import's row would otherwise parse
// and prepare it each time), its values bound as the update's BindCommon binds them by name.
bool ExecInsert(TSQLiteConnection& a_conn, const TDBRec_PO& r) {
    TSQLiteStatement& st = a_conn.StatementKept(kInsertSQL);
    struct TReset {
        TSQLiteStatement& S;
        ~TReset() {
            S.Reset();
            S.ClearBindings();
        }
    } reset{st};
    TParametriInOrdine p{st};
    p.Guid("POId", r.POId);
    p.DataOra("DataOraCreazione", r.DataOraCreazione);
    p.Intero("CreataSorgente", r.CreataSorgente);
    p.TestoONull("CreataDa", r.CreataDa);
    p.DataOraONull("DataOraUltimaModifica", r.DataOraUltimaModifica);
    p.Intero("NumeroDiModifiche", r.NumeroDiModifiche);
    p.TestoONull("ModificatoDa", r.ModificatoDa);
    p.Intero("ClientRowState", r.ClientRowState);
    p.Testo("Codice", r.Codice);
    p.Intero("Stato", r.Stato);
    p.Booleano("DataOraU", r.UsaDataOraA);
    p.Booleano("DataOraDaM", r.DataOraDa_IncludeMattina);
    p.Booleano("DataOraAP", r.DataOraA_IncludePomeriggio);
    p.DataOra("DataOraDa", r.DataOraDa);
    p.DataOra("DataOraA", r.DataOraA);
    p.Intero("ContractType", r.ContractType);
    p.Intero("TotGG", r.TotGG);
    p.DataOraONull("DOIn", r.DOIn);
    p.DataOraONull("DOOut", r.DOOut);
    p.GuidONull("PacchettoId", r.PacchettoId);
    p.GuidONull("ClienteId", r.ClienteId);
    p.TestoONull("OspiteNome", r.OspiteNome);
    p.Intero("OspiteTipo", r.OspiteTipo);
    p.Intero("TotAdulti", r.TotAdulti);
    p.Intero("TotMinori", r.TotMinori);
    p.Intero("TotBambini", r.TotBambini);
    p.Intero("OspiteFlag", r.OspiteFlag);
    p.GuidONull("ContoId", r.ContoId);
    p.GuidONull("ListinoId", r.ListinoId);
    p.Valuta("TotDaPagare", r.TotDaPagare);
    p.Valuta("TotPagato", r.TotPagato);
    p.Valuta("TotResiduo", r.TotResiduo);
    p.Booleano("Pagato", r.Pagato);
    p.Testo("Dati", r.Dati);
    p.Testo("DatiUlteriori", r.DatiUlteriori);
    p.Verificati();
    return st.Execute() > 0;
}

bool IsManyRowRead(TSQLiteQuery& a_query) { return a_query.FindParam(u"POId"_s) == nullptr; }

std::unique_ptr<TDBRec_PO> SelectOne(TSQLiteConnection& a_conn, const QString& a_sql, const QString& a_param,
                                     const std::function<void(TSQLiteParam&)>& a_bind, const QString& a_operation) {
    try {
        TSQLiteQuery q(a_conn);
        q.SetTrimStringsToDeclaredLength(true);
        q.SetSQL(a_sql);
        a_bind(q.ParamByName(a_param));
        q.Open();
        if (q.Eof()) return nullptr;
        TColumns cols(q);
        auto rec = std::make_unique<TDBRec_PO>();
        ReadRow(q, cols, *rec);
        return rec;
    } catch (const std::exception& e) {
        TRepository_PO_ReportError(a_operation, e);
        return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- record

bool TDBRec_PO::IsEqual(const TDBRec_PO& o) const {
    auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    return POId == o.POId && DataOraCreazione == o.DataOraCreazione && CreataSorgente == o.CreataSorgente &&
           CreataDa == o.CreataDa && DataOraUltimaModifica == o.DataOraUltimaModifica &&
           NumeroDiModifiche == o.NumeroDiModifiche && ModificatoDa == o.ModificatoDa && same(Codice, o.Codice) &&
           Stato == o.Stato && UsaDataOraA == o.UsaDataOraA && DataOraDa_IncludeMattina == o.DataOraDa_IncludeMattina &&
           DataOraA_IncludePomeriggio == o.DataOraA_IncludePomeriggio && DataOraDa == o.DataOraDa &&
           DataOraA == o.DataOraA && DOIn == o.DOIn && DOOut == o.DOOut && ClienteId == o.ClienteId &&
           same(OspiteNome, o.OspiteNome) && same(OspiteTel, o.OspiteTel) && OspiteTipo == o.OspiteTipo &&
           TotAdulti == o.TotAdulti && TotMinori == o.TotMinori && TotBambini == o.TotBambini &&
           OspiteFlag == o.OspiteFlag && PacchettoId == o.PacchettoId && ContoId == o.ContoId &&
           ListinoId == o.ListinoId && TotDaPagare == o.TotDaPagare && TotPagato == o.TotPagato &&
           TotResiduo == o.TotResiduo && Pagato == o.Pagato && same(Dati, o.Dati) &&
           ClientRowState == o.ClientRowState && ContractType == o.ContractType && TotGG == o.TotGG &&
           same(DatiUlteriori, o.DatiUlteriori);
}

QString TDBRec_PO::Validate() const {
    QString out;
    auto missing = [&](bool a_cond, const char16_t* a_name) {
        if (a_cond) out += QString::fromUtf16(a_name) + u'\n';
    };
    missing(POId.isNull(), u"POId");
    missing(!TRepository_PO_HasDay(DataOraCreazione), u"DataOraCreazione");
    missing(Codice.isEmpty(), u"Codice");
    missing(Stato <= 0, u"Stato");
    missing(!TRepository_PO_HasDay(DataOraDa), u"DataOraDa");
    missing(!TRepository_PO_HasDay(DataOraA), u"DataOraA");
    missing(OspiteTipo < 0, u"OspiteTipo");
    missing(Dati.isEmpty(), u"Dati");
    return out;
}

// ---------------------------------------------------------------- repository

void TRepository_PO::SetErrorHook(TErrorHook a_hook) {
    TRepository_PO_Hooks().Set(std::move(a_hook));
}

bool TRepository_PO::TableExists(TSQLiteConnection& a_conn) {
    return TQBX_SQLHelper::TableExists(a_conn, u"PO"_s);
}

bool TRepository_PO::CreateTable(TSQLiteConnection& a_conn, bool a_transazione) {
    return Guarded(u"CreateTable()"_s, false,
                   [&] { return TQBX_DbSchema::CreateTable(a_conn, TQBX_DbTabella::PO, a_transazione); });
}

bool TRepository_PO::AlterTable(TSQLiteConnection& a_conn) {
    return Guarded(u"AlterTable()"_s, false, [&] { return a_conn.ExecSQL(u"BEGIN;COMMIT;"_s) == 0; });
}

bool TRepository_PO::DropTable(TSQLiteConnection& a_conn, bool a_transazione) {
    return Guarded(u"DropTable()"_s, false,
                   [&] { return TQBX_DbSchema::DropTable(a_conn, TQBX_DbTabella::PO, a_transazione); });
}

int32_t TRepository_PO::Count(TSQLiteConnection& a_conn) {
    TQBX_DbSchema::RegistraIdentificatori();
    return TQBX_SQLHelper::SelectCount(a_conn, u"PO"_s);
}

int TRepository_PO::Count(const TDBRec_PO_List* a_list) { return a_list ? int(a_list->size()) : 0; }

std::unique_ptr<TPO_CountStato> TRepository_PO::SelectCount_Stato(TSQLiteConnection& a_conn) {
    auto result = std::make_unique<TPO_CountStato>();
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"SELECT COUNT(Stato) AS Numero, Stato FROM PO GROUP BY Stato"_s);
        q.Open();
        for (; !q.Eof(); q.Next())
            result->SetNumero(q.FieldByName(u"Stato"_s).AsInteger(), q.FieldByName(u"Numero"_s).AsInteger());
    } catch (const std::exception& e) {
        TRepository_PO_ReportError(u"SelectCount_Stato()"_s, e);
    }
    return result;
}

bool TRepository_PO::Exists(TSQLiteConnection& a_conn, const QUuid& a_poId) {
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"SELECT EXISTS(SELECT 1 FROM PO WHERE POId = :POId LIMIT 1)"_s);
        q.ParamByName(u"POId"_s).SetAsGuid(a_poId);
        q.Open();
        return !q.Eof() && q.Fields(0).AsInteger() == 1;
    } catch (const std::exception& e) {
        TRepository_PO_Report(Format(u"%s %s ERR! %s, pk: %s."_s,
                      {u"[PO]"_s, u"Exists()"_s, ExceptionMessageText(e), TQBX_GUIDHelper::GUIDToString(a_poId)}));
        return false;
    }
}

std::unique_ptr<TDBRec_PO> TRepository_PO::Select(TSQLiteConnection& a_conn, const QUuid& a_poId) {
    if (a_poId.isNull()) return nullptr;
    return SelectOne(
        a_conn, u"SELECT * FROM PO WHERE POId = :POId"_s, u"POId"_s, [&](TSQLiteParam& p) { p.SetAsGuid(a_poId); },
        u"Select()"_s);
}

std::unique_ptr<TDBRec_PO> TRepository_PO::Select_Codice(TSQLiteConnection& a_conn, const QString& a_codice) {
    if (a_codice.isEmpty()) return nullptr;
    return SelectOne(
        a_conn, u"SELECT * FROM PO WHERE Codice = :Codice"_s, u"Codice"_s,
        [&](TSQLiteParam& p) { p.SetAsWideString(a_codice); }, u"Select_Codice()"_s);
}

std::unique_ptr<TDBRec_PO_List> TRepository_PO::SelectAll(TSQLiteConnection& a_conn,
                                                          std::unique_ptr<TDBRec_PO_SelectArgs> a_args) {
    try {
        TSQLiteQuery q(a_conn);
        q.SetTrimStringsToDeclaredLength(true);
        PrepareQuery_SelectAll(q, a_args.get());
        q.Open();
        return Read(q);
    } catch (const std::exception& e) {
        TRepository_PO_ReportError(u"Select()"_s, e);
        return nullptr;
    }
}

QString TRepository_PO::SQLSelectAll(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs* a_args) {
    if (!a_args || a_args->IsEmpty()) return u"SELECT * FROM PO"_s;
    QString sql = a_args->GetSQLSelectWhere();
    const bool periodo = std::trunc(a_args->FDataOraDa) != 0 && std::trunc(a_args->FDataOraA) != 0;
    if (!periodo) return sql;
    bool indice = false;
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'po_a_da_idx' AND tbl_name = 'PO'"_s);
        q.Open();
        indice = !q.Eof();
    } catch (const std::exception&) {
        indice = false;
    }
    static const QString kFrom = u"SELECT * FROM PO WHERE "_s;
    if (indice && sql.startsWith(kFrom)) {
        sql = u"SELECT * FROM PO INDEXED BY po_a_da_idx WHERE "_s + sql.mid(kFrom.size());
        // The start is checked on every index entry past the end bound. The bound is a date
        // text that never reads as a number, so the column's numeric affinity changes no answer,
        // but it would try to read the bound as a number at every entry: left out.
        sql.replace(u"(:DataOraA >= DataOraDa)"_s, u"(:DataOraA >= +DataOraDa)"_s);
    }
    return sql;
}

int64_t TRepository_PO::MemoriaMappataPer(const TDBRec_PO_SelectArgs* a_args) {
    constexpr double kGiorniMappati = 7;
    constexpr int64_t kMappa = int64_t(256) << 20;
    if (!a_args || std::trunc(a_args->FDataOraDa) == 0 || std::trunc(a_args->FDataOraA) == 0) return 0;
    const double giorni = std::trunc(a_args->FDataOraA) - std::trunc(a_args->FDataOraDa) + 1;
    return giorni >= 1 && giorni <= kGiorniMappati ? kMappa : 0;
}

void TRepository_PO::ImpostaMemoriaMappata(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs* a_args) {
    try {
        a_conn.ExecSQL(u"PRAGMA mmap_size = "_s + QString::number(MemoriaMappataPer(a_args)));
    } catch (const std::exception&) {
        // the reading goes on as the connection is
    }
}

bool TRepository_PO::PrepareQuery_SelectAll(TSQLiteQuery& a_query, const TDBRec_PO_SelectArgs* a_args) {
    ImpostaMemoriaMappata(a_query.Connection(), a_args);
    a_query.SetSQL(SQLSelectAll(a_query.Connection(), a_args));
    if (a_args && !a_args->IsEmpty()) (void)a_args->AddParams(a_query);
    return true;
}

std::unique_ptr<TDBRec_PO_List> TRepository_PO::Read(TSQLiteQuery& a_query) {
    try {
        auto list = std::make_unique<TDBRec_PO_List>();
        if (IsManyRowRead(a_query)) list->reserve(10000);
        if (a_query.Eof()) return list;
        TColumns cols(a_query);
        for (; !a_query.Eof(); a_query.Next()) {
            auto rec = std::make_unique<TDBRec_PO>();
            ReadRow(a_query, cols, *rec);
            list->push_back(std::move(rec));
        }
        return list;
    } catch (const std::exception&) {
        return nullptr;
    }
}

namespace TRepository_PO_detail {

// Rows of a long read go in batches from the statement to the threads that make the bookings:
// the statement steps on the reading thread while the documents are read beside it.
namespace {
// The columns a long read copies from each row, with what their declarations tell the readings.
struct TColonneCopiate {
    TColonneCopiate(const TSQLiteQuery& a_query, const TColumns& a_cols) : Cols(a_cols) {
        const int all[] = {a_cols.POId, a_cols.DataOraCreazione, a_cols.CreataSorgente, a_cols.CreataDa,
                           a_cols.DataOraUltimaModifica, a_cols.NumeroDiModifiche, a_cols.ModificatoDa,
                           a_cols.ClientRowState, a_cols.Codice, a_cols.Stato, a_cols.DataOraU, a_cols.DataOraDaM,
                           a_cols.DataOraAP, a_cols.DataOraDa, a_cols.DataOraA, a_cols.ContractType, a_cols.TotGG,
                           a_cols.DOIn, a_cols.DOOut, a_cols.PacchettoId, a_cols.ClienteId, a_cols.OspiteNome,
                           a_cols.OspiteTipo, a_cols.TotAdulti, a_cols.TotMinori, a_cols.TotBambini,
                           a_cols.OspiteFlag, a_cols.ContoId, a_cols.ListinoId, a_cols.TotDaPagare, a_cols.TotPagato,
                           a_cols.TotResiduo, a_cols.Pagato, a_cols.DatiUlteriori};
        int massimo = -1;
        for (int c : all) massimo = std::max(massimo, c);
        Posto.assign(size_t(massimo + 1), -1);
        for (int c : all) {
            if (c < 0 || Posto[size_t(c)] >= 0) continue;
            Posto[size_t(c)] = int(Colonne.size());
            Colonne.push_back(c);
            Info.push_back(a_query.Fields(c).Colonna());
        }
    }
    TColumns Cols;
    std::vector<int> Colonne;         // the query's columns, in the order copied
    std::vector<TSQLiteColonna> Info;  // beside each
    std::vector<int> Posto;           // query column -> place in Colonne; -1 not copied
};
}  // namespace

// Rows of a long read go in batches from the statement to the threads that make the bookings:
// the statement steps on the reading thread, which only copies each row's values; their
// readings and the documents are made beside it.
struct TLotto {
    size_t Numero = 0;
    size_t Righe = 0;
    std::vector<TSQLiteValore> Valori;  // Colonne per row; a text's or blob's Int: its place in Testi
    std::vector<char> Testi;  // the rows' texts and documents, one after the other
    std::vector<std::pair<size_t, int>> Dati;  // offset in Testi and length; -1: no document
    std::vector<std::unique_ptr<TPrenotazione>> Prenotazioni;
    bool Ok = true;
    bool Liberato = false;
    std::atomic<bool> Fatto{false};  // converted: the rows can go
};

constexpr size_t kRighePerLotto = 128;
// Past the first batch a short read goes in batches half as long: what it waits for once every
// row is read is the conversion of its last batch.
constexpr size_t kRigheDiUnaLetturaBreve = 1024;
// The last batch is shared out in pieces of at least this many rows.
constexpr size_t kRigheDelPezzo = 24;

namespace {
// One copied row, read as the query would have read it there.
struct TSorgente_Copia {
    const TColonneCopiate& C;
    const TSQLiteValore* V;
    const TSQLiteValore& Di(int a_col) const { return V[size_t(C.Posto[size_t(a_col)])]; }
    const TSQLiteColonna& InfoDi(int a_col) const { return C.Info[size_t(C.Posto[size_t(a_col)])]; }
    bool Set(int a_col) const {
        return a_col >= 0 && size_t(a_col) < C.Posto.size() && C.Posto[size_t(a_col)] >= 0 &&
               Di(a_col).Kind != TSQLiteValueKind::Null;
    }
    QUuid AsGuid(int a_col) const { return TSQLiteValore_Lettura::AsGuid(Di(a_col), InfoDi(a_col)); }
    TDateTime AsDateTime(int a_col) const { return TSQLiteValore_Lettura::AsDateTime(Di(a_col), InfoDi(a_col)); }
    int32_t AsInteger(int a_col) const { return TSQLiteValore_Lettura::AsInteger(Di(a_col), InfoDi(a_col)); }
    QString AsString(int a_col) const { return TSQLiteValore_Lettura::AsString(Di(a_col), InfoDi(a_col)); }
    bool AsBoolean(int a_col) const { return TSQLiteValore_Lettura::AsBoolean(Di(a_col), InfoDi(a_col)); }
    Currency AsCurrency(int a_col) const { return TSQLiteValore_Lettura::AsCurrency(Di(a_col), InfoDi(a_col)); }
};
}  // namespace

// The values of the row where the query stands, appended to the batch.
void Copia(const TSQLiteQuery& a_query, const TColonneCopiate& a_c, TLotto& a_lotto) {
    const size_t n = a_c.Colonne.size();
    const size_t at = a_lotto.Valori.size();
    a_lotto.Valori.resize(at + n);
    TSQLiteValore* v = a_lotto.Valori.data() + at;
    a_query.Valori(a_c.Colonne.data(), n, v);
    for (size_t i = 0; i < n; ++i) {
        if (v[i].Kind != TSQLiteValueKind::Text && v[i].Kind != TSQLiteValueKind::Blob) continue;
        if (!v[i].Bytes) {
            v[i].Int = -1;
            continue;
        }
        v[i].Int = int64_t(a_lotto.Testi.size());
        a_lotto.Testi.insert(a_lotto.Testi.end(), v[i].Bytes, v[i].Bytes + v[i].Size);
        v[i].Bytes = nullptr;
    }
}

void Converti(TLotto& a_lotto, const TColonneCopiate& a_c, TCalvexa_Prenotazione_JsonReader_Scorta& a_scorta,
              IRepository_PO_LottoLetto* a_osservatore) {
    try {
        a_lotto.Prenotazioni.reserve(a_lotto.Righe);
        const size_t n = a_c.Colonne.size();
        std::vector<TSQLiteValore> riga(n);
        static const char kVuoto[1] = {0};
        const char* base = a_lotto.Testi.empty() ? kVuoto : a_lotto.Testi.data();
        for (size_t i = 0; i < a_lotto.Righe; ++i) {
            for (size_t k = 0; k < n; ++k) {
                riga[k] = a_lotto.Valori[i * n + k];
                if (riga[k].Kind == TSQLiteValueKind::Text || riga[k].Kind == TSQLiteValueKind::Blob)
                    riga[k].Bytes = riga[k].Int >= 0 ? base + riga[k].Int : nullptr;
            }
            TDBRec_PO rec;
            ReadRowFrom(TSorgente_Copia{a_c, riga.data()}, a_c.Cols, rec, false);
            const auto [at, len] = a_lotto.Dati[i];
            const QByteArray dati =
                len >= 0 ? QByteArray::fromRawData(a_lotto.Testi.data() + at, len) : QByteArray();
            a_lotto.Prenotazioni.push_back(
                TPrenotazione_RepEmbedded_Conversione::Record_to_Model_Tolerant(rec, dati, &a_scorta));
        }
    } catch (...) {
        a_lotto.Ok = false;
    }
    if (a_osservatore && a_lotto.Ok) {
        try {
            a_osservatore->LottoLetto(a_lotto.Numero, a_lotto.Prenotazioni);
        } catch (...) {
            // the observer's own failure: the reading goes on (it is not told of this batch)
        }
    }
    a_lotto.Fatto.store(true, std::memory_order_release);
}

// The rows of a batch from a_da on, moved to a batch of their own numbered a_numero (a row's
// texts follow those of the rows before it).
std::unique_ptr<TLotto> Dividi(TLotto& a_lotto, size_t a_da, size_t a_colonne, size_t a_numero) {
    auto out = std::make_unique<TLotto>();
    out->Numero = a_numero;
    out->Righe = a_lotto.Righe - a_da;
    const auto testo = [](const TSQLiteValore& a_v) {
        return (a_v.Kind == TSQLiteValueKind::Text || a_v.Kind == TSQLiteValueKind::Blob) && a_v.Int >= 0;
    };
    size_t base = a_lotto.Testi.size();
    for (size_t i = a_da * a_colonne; i < a_lotto.Valori.size(); ++i)
        if (testo(a_lotto.Valori[i])) base = std::min(base, size_t(a_lotto.Valori[i].Int));
    for (size_t r = a_da; r < a_lotto.Dati.size(); ++r)
        if (a_lotto.Dati[r].second >= 0) base = std::min(base, a_lotto.Dati[r].first);
    out->Valori.assign(a_lotto.Valori.begin() + ptrdiff_t(a_da * a_colonne), a_lotto.Valori.end());
    for (TSQLiteValore& v : out->Valori)
        if (testo(v)) v.Int -= int64_t(base);
    out->Dati.assign(a_lotto.Dati.begin() + ptrdiff_t(a_da), a_lotto.Dati.end());
    for (auto& d : out->Dati)
        if (d.second >= 0) d.first -= base;
    out->Testi.assign(a_lotto.Testi.begin() + ptrdiff_t(base), a_lotto.Testi.end());
    a_lotto.Valori.resize(a_da * a_colonne);
    a_lotto.Dati.resize(a_da);
    a_lotto.Testi.resize(base);
    a_lotto.Righe = a_da;
    return out;
}

// The rows of a converted batch freed by the thread that read them (a free from another
// thread would take the reading thread's heap lock at every row).
void Libera(TLotto& a_lotto) {
    std::vector<TSQLiteValore>().swap(a_lotto.Valori);
    std::vector<char>().swap(a_lotto.Testi);
    std::vector<std::pair<size_t, int>>().swap(a_lotto.Dati);
    a_lotto.Liberato = true;
}

// The batches waiting for a thread; the reading thread takes one itself when too many wait.
class TCoda {
public:
    explicit TCoda(size_t a_max) : FMax(a_max) {}
    // False when the queue is full (the caller converts the batch itself).
    bool Metti(TLotto* a_lotto) {
        std::lock_guard lock(FLock);
        if (FAttesa.size() >= FMax) return false;
        FAttesa.push_back(a_lotto);
        FCambio.notify_one();
        return true;
    }
    // The next batch; null once the queue is closed and empty.
    TLotto* Prendi(bool a_aspetta) {
        std::unique_lock lock(FLock);
        if (a_aspetta) FCambio.wait(lock, [&] { return !FAttesa.empty() || FChiusa; });
        if (FAttesa.empty()) return nullptr;
        TLotto* l = FAttesa.front();
        FAttesa.pop_front();
        return l;
    }
    void Chiudi() {
        std::lock_guard lock(FLock);
        FChiusa = true;
        FCambio.notify_all();
    }

private:
    std::mutex FLock;
    std::condition_variable FCambio;
    std::deque<TLotto*> FAttesa;
    size_t FMax;
    bool FChiusa = false;
};

}  // namespace TRepository_PO_detail

namespace {
thread_local IRepository_PO_LottoLetto* TRepository_PO_Osservatore = nullptr;
}  // namespace

TRepository_PO_OsservaLotti::TRepository_PO_OsservaLotti(IRepository_PO_LottoLetto* a_osservatore)
    : FPrima(TRepository_PO_Osservatore) {
    TRepository_PO_Osservatore = a_osservatore;
}

TRepository_PO_OsservaLotti::~TRepository_PO_OsservaLotti() { TRepository_PO_Osservatore = FPrima; }

IRepository_PO_LottoLetto* TRepository_PO_OsservaLotti::Corrente() { return TRepository_PO_Osservatore; }

namespace TRepository_PO_detail {
namespace {

// The rows of one open query, batch after batch.
void Riempi(TSQLiteQuery& a_query, const TColonneCopiate& a_colonne, TLotto& a_lotto, size_t a_righe) {
    const int dati = a_colonne.Cols.Dati;
    for (; !a_query.Eof() && a_lotto.Righe < a_righe; a_query.Next()) {
        Copia(a_query, a_colonne, a_lotto);
        ++a_lotto.Righe;
        if (dati >= 0 && !a_query.Fields(dati).IsNull()) {
            const QByteArray testo = a_query.Fields(dati).AsUtf8Text_NoCopy();
            a_lotto.Dati.emplace_back(a_lotto.Testi.size(), int(testo.size()));
            a_lotto.Testi.insert(a_lotto.Testi.end(), testo.constData(), testo.constData() + testo.size());
        } else {
            a_lotto.Dati.emplace_back(0, -1);
        }
    }
}

// Where a reading's batches come from, in the order of its rows.
class IFonteLotti {
public:
    virtual ~IFonteLotti() = default;
    // True when no row is left (a source fed by other threads waits until it knows).
    virtual bool Fine() = 0;
    // The next rows, at most a_righe (null at the end); a_testi: the bytes of text expected.
    virtual std::unique_ptr<TLotto> Prossimo(size_t a_righe, size_t a_testi) = 0;
    // The columns copied, the same for every batch; null when no row was read.
    virtual const TColonneCopiate* Colonne() = 0;
    // A reader failed: the rows after its last batch are missing.
    virtual bool Guasta() { return false; }
    // The threads that convert beside the one that takes the batches.
    virtual int Convertitori() const { return 3; }
    // A reading of a few days (read in parts) is let go again within seconds: its bookings need
    // no blocks of their own.
    virtual bool TieneBlocchi() const { return true; }
};

// The rows of one open query.
class TFonteQuery final : public IFonteLotti {
public:
    explicit TFonteQuery(TSQLiteQuery& a_query) : FQuery(a_query), FCols(a_query), FColonne(a_query, FCols) {}
    bool Fine() override { return FQuery.Eof(); }
    std::unique_ptr<TLotto> Prossimo(size_t a_righe, size_t a_testi) override {
        if (FQuery.Eof()) return nullptr;
        auto lotto = std::make_unique<TLotto>();
        lotto->Valori.reserve(a_righe * FColonne.Colonne.size());
        lotto->Dati.reserve(a_righe);
        lotto->Testi.reserve(a_testi + a_testi / 8);
        Riempi(FQuery, FColonne, *lotto, a_righe);
        return lotto;
    }
    const TColonneCopiate* Colonne() override { return &FColonne; }

private:
    TSQLiteQuery& FQuery;
    TColumns FCols;
    TColonneCopiate FColonne;
};

// Every row of a_fonte as a booking, appended to the list in the order of the rows.
bool Internal_Read_ToModel(IFonteLotti& a_fonte, TElencoDi_Prenotazione* a_bookings) {
    IRepository_PO_LottoLetto* const osservatore = TRepository_PO_OsservaLotti::Corrente();
    try {
        if (a_fonte.Fine()) return !a_fonte.Guasta();
        // The first batch is read here; a read that fits in it needs no other thread.
        std::vector<std::unique_ptr<TLotto>> lotti;
        size_t daLiberare = 0;  // the first batch whose rows may still be held
        size_t testiUltimoLotto = 0, righeUltimoLotto = 0, righeLette = 0;
        const auto leggiLotto = [&]() -> TLotto* {
            // The rows converted meanwhile go before more are read.
            for (size_t i = daLiberare; i < lotti.size(); ++i) {
                if (!lotti[i]->Fatto.load(std::memory_order_acquire) || lotti[i]->Liberato) continue;
                Libera(*lotti[i]);
            }
            while (daLiberare < lotti.size() && lotti[daLiberare]->Liberato) ++daLiberare;
            const size_t righe =
                lotti.empty() || righeLette >= kRigheDiUnaLetturaBreve ? kRighePerLotto : kRighePerLotto / 2;
            // About as many bytes a row as the batch before: the texts are not moved again as they grow.
            const size_t testi = righeUltimoLotto ? testiUltimoLotto * righe / righeUltimoLotto : 0;
            std::unique_ptr<TLotto> lotto = a_fonte.Prossimo(righe, testi);
            if (!lotto) return nullptr;
            lotto->Numero = lotti.size();
            testiUltimoLotto = lotto->Testi.size();
            righeUltimoLotto = lotto->Righe;
            righeLette += lotto->Righe;
            lotti.push_back(std::move(lotto));
            return lotti.back().get();
        };
        // One set of repeated texts for all the threads: a spot is named by one text in the whole reading.
        TCalvexa_Prenotazione_JsonReader_ScortaComune comune(osservatore ? osservatore->CelleDeiTesti() : nullptr);
        TCalvexa_Prenotazione_JsonReader_Scorta scorta(&comune);
        bool fermo = false;
        try {
            TLotto* primo = leggiLotto();
            const TColonneCopiate* colonneLette = a_fonte.Colonne();
            if (!primo || !colonneLette) throw Exception(u"No columns."_s);
            const TColonneCopiate& colonne = *colonneLette;
            const int helpers = a_fonte.Fine() ? 0 : std::min(a_fonte.Convertitori(), QThread::idealThreadCount() - 1);
            // A long reading of more than one batch keeps its bookings in blocks of their own, apart
            // from the rows and documents freed meanwhile (the first batch is made here too).
            const bool conBlocchi = helpers > 0 && a_fonte.TieneBlocchi();
            std::optional<TBlocchiDellaLettura_SuQuestoThread> blocchi;
            if (conBlocchi) blocchi.emplace();
            TCoda coda(size_t(std::max(helpers, 1)) * 2);
            std::vector<std::thread> threads;
            try {
                for (int i = 0; i < helpers; ++i)
                    threads.emplace_back([&coda, &colonne, &comune, osservatore, conBlocchi] {
                        try {
                            std::optional<TBlocchiDellaLettura_SuQuestoThread> blocchi;
                            if (conBlocchi) blocchi.emplace();
                            TCalvexa_Prenotazione_JsonReader_Scorta propria(&comune);
                            while (TLotto* l = coda.Prendi(true)) Converti(*l, colonne, propria, osservatore);
                        } catch (...) {
                            // what this thread did not take is converted by the reading thread
                        }
                    });
            } catch (...) {
                // fewer threads (or none): the reading thread converts the rest
            }
            // The last batch goes in pieces, one for each thread that may take one: once every row
            // is read, the read waits for that batch alone.
            std::deque<TLotto*> pezzi;
            const auto prossimo = [&]() -> TLotto* {
                if (!pezzi.empty()) {
                    TLotto* l = pezzi.front();
                    pezzi.pop_front();
                    return l;
                }
                if (a_fonte.Fine()) return nullptr;
                TLotto* l = leggiLotto();
                if (!l) return nullptr;
                const size_t quanti = std::min(threads.size() + 1, l->Righe / kRigheDelPezzo);
                if (!a_fonte.Fine() || quanti < 2) return l;
                const size_t righe = l->Righe;
                TLotto* resto = l;
                for (size_t k = 1; k < quanti; ++k) {
                    const size_t da = righe * k / quanti - righe * (k - 1) / quanti;
                    lotti.push_back(Dividi(*resto, da, colonne.Colonne.size(), lotti.size()));
                    resto = lotti.back().get();
                    pezzi.push_back(resto);
                }
                return l;
            };
            try {
                for (TLotto* l = primo; l; l = prossimo())
                    if (threads.empty() || !coda.Metti(l)) Converti(*l, colonne, scorta, osservatore);
            } catch (...) {
                fermo = true;
            }
            // What still waits is converted here too; then every thread is joined.
            while (TLotto* l = coda.Prendi(false)) Converti(*l, colonne, scorta, osservatore);
            coda.Chiudi();
            for (std::thread& t : threads) t.join();
        } catch (...) {
            fermo = true;
        }
        for (auto& lotto : lotti) Libera(*lotto);
        // The bookings in the order of their rows; what was read before a failure stays.
        bool ok = !fermo && !a_fonte.Guasta();
        for (auto& lotto : lotti) {
            for (auto& b : lotto->Prenotazioni) a_bookings->Add(std::move(b));
            ok = ok && lotto->Ok;
        }
        return ok;
    } catch (const std::exception&) {
        return false;
    }
}

// The rows of several statements, each read on a thread of its own, in the order of the
// statements: the parts of one reading split by the stay's end.
class TFonteParti final : public IFonteLotti {
public:
    struct TParte {
        QString Sql;
        TDateTime Da = 0;  // the least end of its stays
        TDateTime A = 0;   // below this end; 0: no bound
    };
    // a_avanti: parts a reader may begin past the one whose batches are being taken (the rows of
    // the others wait copied meanwhile); a_tieneBlocchi: the bookings kept in blocks of their own.
    TFonteParti(std::vector<TParte> a_parti, const TDBRec_PO_SelectArgs& a_args, size_t a_avanti, bool a_tieneBlocchi)
        : FParti(std::move(a_parti)),
          FArgs(a_args),
          FAvanti(std::max<size_t>(1, a_avanti)),
          FTieneBlocchi(a_tieneBlocchi),
          FStato(FParti.size()) {}
    ~TFonteParti() override { Ferma(); }

    // Each connection reads the parts it takes, one after the other, on its own thread.
    void Avvia(const std::vector<TSQLiteConnection*>& a_connessioni) {
        for (TSQLiteConnection* conn : a_connessioni) FLettori.emplace_back([this, conn] { Leggi(*conn); });
    }
    // Every reader stopped and joined (the rows not taken are dropped).
    void Ferma() {
        {
            std::lock_guard lock(FLock);
            FFermo = true;
            FCambio.notify_all();
        }
        for (std::thread& t : FLettori)
            if (t.joinable()) t.join();
    }

    bool Fine() override {
        std::unique_lock lock(FLock);
        for (;;) {
            if (FGuasta) return true;
            const size_t prima = FCorrente;
            while (FCorrente < FStato.size() && FStato[FCorrente].Lotti.empty() && FStato[FCorrente].Letta) ++FCorrente;
            if (FCorrente != prima) FCambio.notify_all();  // readers waiting to begin a part
            if (FCorrente >= FStato.size()) return true;
            if (!FStato[FCorrente].Lotti.empty()) return false;
            FCambio.wait(lock);
        }
    }
    std::unique_ptr<TLotto> Prossimo(size_t, size_t) override {
        if (Fine()) return nullptr;
        std::lock_guard lock(FLock);
        std::unique_ptr<TLotto> lotto = std::move(FStato[FCorrente].Lotti.front());
        FStato[FCorrente].Lotti.pop_front();
        return lotto;
    }
    const TColonneCopiate* Colonne() override {
        std::lock_guard lock(FLock);
        return FColonne.get();
    }
    bool Guasta() override {
        std::lock_guard lock(FLock);
        return FGuasta;
    }
    // The thread that takes the batches reads none itself: the conversion is what it waits for.
    int Convertitori() const override { return 10; }
    bool TieneBlocchi() const override { return FTieneBlocchi; }

private:
    struct TStato {
        std::deque<std::unique_ptr<TLotto>> Lotti;
        bool Letta = false;
    };

    void Leggi(TSQLiteConnection& a_conn) {
        try {
            for (;;) {
                const size_t k = FProssima.fetch_add(1);
                if (k >= FParti.size()) return;
                {
                    // The part whose batches are being taken is always begun: each part below k
                    // was taken by a reader before this one.
                    std::unique_lock lock(FLock);
                    FCambio.wait(lock, [&] { return FFermo || FGuasta || k < FCorrente + FAvanti; });
                    if (FFermo || FGuasta) return;
                }
                LeggiParte(a_conn, k);
                std::lock_guard lock(FLock);
                FStato[k].Letta = true;
                FCambio.notify_all();
            }
        } catch (...) {
            std::lock_guard lock(FLock);
            FGuasta = true;
            FCambio.notify_all();
        }
    }
    void LeggiParte(TSQLiteConnection& a_conn, size_t a_k) {
        const TParte& parte = FParti[a_k];
        TSQLiteQuery q(a_conn);
        q.SetTrimStringsToDeclaredLength(true);
        q.SetSQL(parte.Sql);
        (void)FArgs.AddParams(q);
        q.ParamByName(u"Parte_Da"_s).SetAsDateTime(parte.Da);
        if (parte.A != 0) q.ParamByName(u"Parte_A"_s).SetAsDateTime(parte.A);
        q.Open();
        if (q.Eof()) return;
        const TColumns cols(q);
        auto colonne = std::make_unique<TColonneCopiate>(q, cols);
        while (!q.Eof()) {
            auto lotto = std::make_unique<TLotto>();
            lotto->Valori.reserve(kRighePerLotto * colonne->Colonne.size());
            lotto->Dati.reserve(kRighePerLotto);
            Riempi(q, *colonne, *lotto, kRighePerLotto);
            std::lock_guard lock(FLock);
            if (FFermo) return;
            // Every part has the same columns: the first to read a row names them for all.
            if (!FColonne) FColonne = std::move(colonne);
            FStato[a_k].Lotti.push_back(std::move(lotto));
            FCambio.notify_all();
            if (!colonne) colonne = std::make_unique<TColonneCopiate>(*FColonne);
        }
    }

    const std::vector<TParte> FParti;
    const TDBRec_PO_SelectArgs& FArgs;
    const size_t FAvanti;
    const bool FTieneBlocchi;
    std::mutex FLock;
    std::condition_variable FCambio;
    std::vector<TStato> FStato;
    std::unique_ptr<TColonneCopiate> FColonne;
    size_t FCorrente = 0;
    bool FGuasta = false;
    bool FFermo = false;
    std::atomic<size_t> FProssima{0};
    std::vector<std::thread> FLettori;
};

}  // namespace
}  // namespace TRepository_PO_detail

bool TRepository_PO::Read_ToModel(TSQLiteQuery& a_query, TElencoDi_Prenotazione* a_bookings) {
    using namespace TRepository_PO_detail;
    if (!a_bookings) return false;
    try {
        if (a_query.Eof()) return true;
        TFonteQuery fonte(a_query);
        return Internal_Read_ToModel(fonte, a_bookings);
    } catch (const std::exception&) {
        return false;
    }
}

namespace {
// The ends of the parts of a few days' reading past the period's last day, in days after it: the
// stays of a day end on it or in the days after, fewer each day.
constexpr int kFiniDelleParti[] = {1, 2, 3, 4, 6, 8, 11, 15, 22, 36};
// A longer period's stays that end within it are split into about this many parts of whole days:
// several for each reader, so that the readers keep busy while the parts are taken in order.
constexpr int kPartiNelPeriodo = 24;
// Readers of the parts: half the processor threads, from three to six. More readers than three
// bring a day to the desk sooner on a large machine, and keep their pace when other programs
// hold every processor (each reader is a thread of its own the system shares the time with).
constexpr int kLettoriMinimi = 3;
constexpr int kLettoriMassimi = 6;
// Connections left in the pool for the others while a reading holds its readers.
constexpr int kConnessioniLasciate = 4;
// A table of fewer rows gives a few hundred for a day: sooner read as one statement than parted.
std::atomic<int64_t> g_righePerLeParti{40000};
}  // namespace

void TRepository_PO::ImpostaRighePerLeParti(int64_t a_righe) { g_righePerLeParti.store(a_righe); }

bool TRepository_PO::Read_ToModel_InParti(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs* a_args,
                                          TElencoDi_Prenotazione* a_bookings, bool& a_ok) {
    using namespace TRepository_PO_detail;
    a_ok = false;
    if (!a_bookings || !a_args || std::trunc(a_args->FDataOraDa) == 0 || std::trunc(a_args->FDataOraA) == 0) return false;
    if (std::trunc(a_args->FDataOraA) < std::trunc(a_args->FDataOraDa)) return false;
    if (TInParti_Thread() < 4) return false;
    // A few days (the day on show, read every few seconds) are let go again soon; a longer
    // period is most of the table, read through its index one row at a time wherever it lies:
    // split, those reads go side by side.
    const bool lunga = MemoriaMappataPer(a_args) == 0;
    // The statement of the whole reading, walking the (end, start) index: each part walks its
    // own range of ends, so the parts one after the other give its rows in its order.
    static const QString kTesta = u"SELECT * FROM PO INDEXED BY po_a_da_idx WHERE "_s;
    static const QString kInizio = u"(:DataOraDa <= DataOraA)"_s;
    const QString sql = SQLSelectAll(a_conn, a_args);
    if (!sql.startsWith(kTesta) || sql.count(kInizio) != 1) return false;
    // A longer period holds many more of the table's rows: split from a smaller table.
    if (const int64_t minime = lunga ? g_righePerLeParti.load() / 8 : g_righePerLeParti.load(); minime > 0) {
        try {
            TSQLiteQuery q(a_conn);
            q.SetSQL(u"SELECT max(rowid) FROM PO"_s);  // the rows ever stored: one step down the table
            q.Open();
            if (q.Eof() || q.Fields(0).IsNull() || q.Fields(0).AsLargeInt() < minime) return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    std::vector<TFonteParti::TParte> parti;
    const TDateTime ultimo = std::trunc(a_args->FDataOraA);
    TDateTime da = a_args->FDataOraDa;
    const QString sqlDellaParte = QString(sql).replace(
        kInizio, u"(:Parte_Da <= DataOraA) AND (DataOraA < :Parte_A) AND (:DataOraDa <= +DataOraA)"_s);
    const auto parte = [&](TDateTime a_a) {
        parti.push_back({sqlDellaParte, da, a_a});
        da = a_a;
    };
    if (lunga) {
        // The ends within the period, in parts of whole days.
        const TDateTime primo = std::trunc(a_args->FDataOraDa);
        const int giorni = int(ultimo - primo) + 1;
        const int perParte = std::max(1, (giorni + kPartiNelPeriodo - 1) / kPartiNelPeriodo);
        for (TDateTime a = primo + perParte; a <= ultimo; a += perParte) parte(a);
        // Up to its last day's end; the few stays that end past it go to the last part, below.
        parte(ultimo + 1);
    } else {
        for (int fine : kFiniDelleParti) parte(ultimo + fine);
    }
    parti.push_back({QString(sql).replace(kInizio, u"(:Parte_Da <= DataOraA) AND (:DataOraDa <= +DataOraA)"_s), da, 0});

    // The readers, from the pool, only as many as it has to spare.
    const TQBX_PooledConnectionsStats stats = GetDbConnectionManager().GetPooledConnectionsStats();
    const int lettoriDelleParti = std::min(std::clamp(TInParti_Thread() / 2, kLettoriMinimi, kLettoriMassimi),
                                           stats.MaximumItems - stats.InUse - kConnessioniLasciate);
    if (lettoriDelleParti < kLettoriMinimi) return false;
    std::vector<TQBX_PooledConnection> lettori;
    std::vector<TSQLiteConnection*> connessioni;
    const auto chiudi = [&] {
        for (TQBX_PooledConnection& c : lettori) {
            if (!c) continue;
            try {
                if (c->InTransaction()) c->ExecSQL(u"ROLLBACK"_s);
            } catch (...) {
            }
            // A longer period's reader goes back to the pool without the pages it read: they lie
            // all over the file, of no use to the day read next, and six readers' pages are
            // megabytes the process would hold. A day's keep theirs for the next day's reading.
            if (lunga && c->Handle()) (void)sqlite3_db_release_memory(c->Handle());
        }
        lettori.clear();
    };
    try {
        for (int i = 0; i < lettoriDelleParti; ++i) {
            lettori.push_back(GetDbConnectionManager().CreatePooledConnection(true));
            if (!lettori.back()) {
                chiudi();
                return false;
            }
            // Each reader reads its pages with plain reads, not through a map of the file: a map
            // kept by the pool would hold every page the reading touched, and one made anew at each
            // reading costs a page fault for each page (the system mapping the pages around it
            // too), more than the reads (20,000 spots: 31 against 22 ms). A reader some other
            // reading left mapped is unmapped here.
            ImpostaMemoriaMappata(*lettori.back(), nullptr);
            connessioni.push_back(lettori.back().operator->());
        }
        // One state of the database for every reader: each starts its read while this connection
        // holds the write lock, so no change can come in between; the lock goes at once.
        a_conn.ExecSQL(u"BEGIN IMMEDIATE"_s);
        try {
            for (TSQLiteConnection* c : connessioni) {
                c->ExecSQL(u"BEGIN"_s);
                TSQLiteQuery q(*c);
                q.SetSQL(u"SELECT count(*) FROM sqlite_master"_s);
                q.Open();
            }
        } catch (...) {
            a_conn.ExecSQL(u"ROLLBACK"_s);
            throw;
        }
        a_conn.ExecSQL(u"ROLLBACK"_s);
    } catch (const std::exception&) {
        chiudi();
        return false;  // read as one statement
    }
    {
        // A longer period: its readers a part or so ahead of the parts being taken each, so that
        // the rows waiting copied stay a few parts' worth; its bookings kept in blocks of their
        // own, as a long reading's are.
        const size_t avanti = lunga ? size_t(lettoriDelleParti) + 1 : parti.size();
        TFonteParti fonte(std::move(parti), *a_args, avanti, lunga);
        fonte.Avvia(connessioni);
        a_ok = Internal_Read_ToModel(fonte, a_bookings);
        fonte.Ferma();
    }
    for (TSQLiteConnection* c : connessioni) {
        try {
            c->ExecSQL(u"COMMIT"_s);
        } catch (...) {
        }
    }
    chiudi();
    return true;
}

bool TRepository_PO::Insert(TSQLiteConnection& a_conn, TDBRec_PO& a_rec) {
    if (a_rec.POId.isNull()) a_rec.POId = TQBX_GUIDHelper::NewGUID();
    if (a_rec.DataOraCreazione == 0) a_rec.DataOraCreazione = TClock::Now();
    a_rec.DataOraUltimaModifica = 0;
    a_rec.NumeroDiModifiche = 0;
    a_rec.ModificatoDa.clear();
    a_rec.ClientRowState = 1;
    const QString missing = a_rec.Validate();
    if (!missing.isEmpty()) throw Exception(u"Prenotazione Insert "_s + missing);
    try {
        return ExecInsert(a_conn, a_rec);
    } catch (const ESQLiteError& e) {
        TRepository_PO_Report(Format(u"%s %s ERR! %s."_s, {u"[PO]"_s, u"Insert()"_s, e.Message()}) +
               Format(u" Kind: %d, %s"_s, {e.ExtendedErrorCode(), e.Message()}));
        return false;
    }
}

bool TRepository_PO::Insert_Plain(TSQLiteConnection& a_conn, const TDBRec_PO& a_rec) {
    return Guarded(u"Insert()"_s, false, [&] { return ExecInsert(a_conn, a_rec); });
}

bool TRepository_PO::Update(TSQLiteConnection& a_conn, TDBRec_PO& a_rec, TDateTime a_modTimeUTC) {
    const QUuid key = a_rec.POId;
    const int32_t countRead = a_rec.NumeroDiModifiche;
    const TDateTime oldTime = a_rec.DataOraUltimaModifica;
    a_rec.DataOraUltimaModifica = a_modTimeUTC != 0 ? a_modTimeUTC : TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    a_rec.NumeroDiModifiche = countRead + 1;
    bool ok = false;
    try {
        TSQLiteQuery q(a_conn);
        q.SetSQL(kUpdateSQL);
        BindCommon(q, a_rec);
        q.ParamByName(u"POId_OLD"_s).SetAsGuid(key);
        q.ParamByName(u"NumeroDiModifiche_OLD"_s).SetAsInteger(countRead);
        ok = q.ExecSQL() > 0;
    } catch (const std::exception& e) {
        TRepository_PO_ReportError(u"Update()"_s, e);
    }
    if (!ok) {
        a_rec.DataOraUltimaModifica = oldTime;
        a_rec.NumeroDiModifiche = countRead;
    }
    return ok;
}

bool TRepository_PO::Delete(TSQLiteConnection& a_conn, const QUuid& a_poId) {
    return Guarded(u"Delete()"_s, false, [&] {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"DELETE FROM PO WHERE POId = :POId"_s);
        q.ParamByName(u"POId"_s).SetAsGuid(a_poId);
        return q.ExecSQL() > 0;
    });
}

int32_t TRepository_PO::DeleteAll(TSQLiteConnection& a_conn) {
    return Guarded(u"DeleteAll()"_s, int32_t(0), [&] {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"DELETE FROM PO "_s);
        return int32_t(q.ExecSQL());
    });
}
