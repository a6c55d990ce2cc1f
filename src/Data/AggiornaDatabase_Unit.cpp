#include "Data/AggiornaDatabase_Unit.h"

#include <QStringList>
#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"
#include "Data/TRepository_Versione_Unit.h"

using namespace Qt::StringLiterals;

namespace {

void Line(QString* a_log, const QString& a_line) {
    if (a_log) *a_log += a_line + QLatin1Char('\n');
}

struct TPassoVersione1 {
    const char16_t* Etichetta;
    const char16_t* Colonna;
    const char16_t* Alter;
    const char16_t* Update;
};

// The empty text of the last step is written '' (standard SQL) rather than "", which SQLite
// reads as a text only as long as no column has that name.
constexpr TPassoVersione1 kPassiVersione1[] = {
    {u"[DbUpgrade] 1) Aggiungo la colonna \"TotBambini\"..", u"TotBambini",
     u"ALTER TABLE PO ADD COLUMN TotBambini INTEGER", u"UPDATE PO SET TotBambini = 0 WHERE TotBambini IS NULL"},
    {u"[DbUpgrade] 2) Aggiungo la colonna \"OspiteFlag\"..", u"OspiteFlag",
     u"ALTER TABLE PO ADD COLUMN OspiteFlag INTEGER", u"UPDATE PO SET OspiteFlag = 0 WHERE OspiteFlag IS NULL"},
    {u"[DbUpgrade] 3) Aggiungo la colonna \"ClientRowState\"..", u"ClientRowState",
     u"ALTER TABLE PO ADD COLUMN ClientRowState INTEGER",
     u"UPDATE PO SET ClientRowState = 0 WHERE ClientRowState IS NULL"},
    {u"[DbUpgrade] 4) Aggiungo la colonna \"ContractType\"..", u"ContractType",
     u"ALTER TABLE PO ADD COLUMN ContractType INTEGER", u"UPDATE PO SET ContractType = 0 WHERE ContractType IS NULL"},
    {u"[DbUpgrade] 5) Aggiungo la colonna \"TotGG\"..", u"TotGG", u"ALTER TABLE PO ADD COLUMN TotGG INTEGER",
     u"UPDATE PO SET TotGG = 0 WHERE TotGG IS NULL"},
    {u"[DbUpgrade] 6) Aggiungo la colonna \"DatiUlteriori\"..", u"DatiUlteriori",
     u"ALTER TABLE PO ADD COLUMN DatiUlteriori WTEXT", u"UPDATE PO SET DatiUlteriori = '' WHERE DatiUlteriori IS NULL"},
};

// Indexes added to databases of any version, each made once: the readings of a day and of a
// season select by both ends of a stay. Additive: an older program opens the file as before.
constexpr const char16_t* kIndiciAggiunti[] = {
    u"CREATE INDEX IF NOT EXISTS po_a_da_idx ON PO (DataOraA, DataOraDa)",
    u"CREATE INDEX IF NOT EXISTS po_da_a_idx ON PO (DataOraDa, DataOraA)",
};

// Quiet when the indexes are there or made; a line and false when one cannot be made.
bool AggiornaDatabase_AggiungiIndici(TSQLiteConnection& a_conn, QString* a_log) {
    try {
        if (!TQBX_DbSchema::TableExists(a_conn, TQBX_DbTabella::PO)) return true;
        for (const char16_t* sql : kIndiciAggiunti) a_conn.ExecSQL(QString::fromUtf16(sql));
        return true;
    } catch (const std::exception& e) {
        Line(a_log, u"[DbUpgrade] ERR! "_s + ExceptionMessageText(e));
        return false;
    }
}

}  // namespace

bool AggiornaDatabase() { return AggiornaDatabase(nullptr); }

bool AggiornaDatabase(QString* a_log) {
    QString local;
    QString* log = a_log ? a_log : &local;
    try {
        TQBX_PooledConnection conn = GetDbConnectionManager().CreatePooledConnection(true);
        if (!conn) {
            Line(log, u"[DbUpgrade] ERR! Connection == NULL."_s);
            return false;
        }
        const int32_t versione = TRepository_Versione::GetDbVersion(*conn);
        return AggiornaDatabaseDallaVersione(*conn, versione, log);
    } catch (const std::exception& e) {
        Line(log, u"[DbUpgrade] ERR! "_s + ExceptionMessageText(e));
        return false;
    }
}

bool AggiornaDatabaseDallaVersione(TSQLiteConnection& a_conn, int32_t a_versioneCorrente, QString* a_log) {
    Line(a_log, Format(u"[DbUpgrade] Avvio. Versione Db corrente: %d."_s, {a_versioneCorrente}));
    int errori = 0;
    if (a_versioneCorrente < 0) {
        // The Version table can be neither read nor created: nothing below could be trusted.
        Line(a_log, Format(u"[DbUpgrade] ERR! GetDbVersion %d."_s, {a_versioneCorrente}));
        ++errori;
    } else if (a_versioneCorrente == 0) {
        if (!AggiornaAllaVersione1(a_conn, a_log)) ++errori;
        if (errori == 0 && !ScriviVersioneDb(a_conn, 1, a_log)) ++errori;
    }
    if (errori == 0 && !AggiornaDatabase_AggiungiIndici(a_conn, a_log)) ++errori;
    Line(a_log, Format(u"[DbUpgrade] Fine. Errori: %d."_s, {errori}));
    return errori == 0;
}

bool AggiornaAllaVersione1(TSQLiteConnection& a_conn, QString* a_log) {
    Line(a_log, u"[DbUpgrade] *** Aggiornamento del database alla versione 1 ***"_s);
    int errori = 0;
    QStringList colonne;
    try {
        colonne = TQBX_DbSchema::ColonneNelDb(a_conn, TQBX_DbTabella::PO);
    } catch (const std::exception& e) {
        Line(a_log, u"[DbUpgrade] ERR! "_s + ExceptionMessageText(e));  // each step below says what it meets
    }
    // A failed statement is tried once more; what succeeded stays, and the later steps still run.
    const auto esegui = [&](const QString& a_sql) {
        if (EseguiSqlDiAggiornamento(a_conn, a_sql, a_log)) return true;
        return EseguiSqlDiAggiornamento(a_conn, a_sql, a_log);
    };
    for (const TPassoVersione1& passo : kPassiVersione1) {
        Line(a_log, QString::fromUtf16(passo.Etichetta));
        if (colonne.contains(QString::fromUtf16(passo.Colonna), Qt::CaseInsensitive))
            Line(a_log, u"[DbUpgrade] Column already esists."_s);
        else if (!esegui(QString::fromUtf16(passo.Alter)))
            ++errori;
        if (!esegui(QString::fromUtf16(passo.Update))) ++errori;
    }
    Line(a_log, Format(u"[DbUpgrade] Errors: %d."_s, {errori}));
    Line(a_log, u"[DbUpgrade] *** Aggiornamento del database alla versione 1 terminato ***"_s);
    return errori == 0;
}

bool EseguiSqlDiAggiornamento(TSQLiteConnection& a_conn, const QString& a_sql, QString* a_log) {
    if (a_sql.isEmpty()) return true;
    Line(a_log, Format(u"[DbUpgrade] ExecSQL \"%s\".."_s, {a_sql}));
    try {
        a_conn.ExecSQL(a_sql);  // an UPDATE that fills rows is the work done, not an error
        Line(a_log, u"[DbUpgrade] OK."_s);
        return true;
    } catch (const std::exception& e) {
        const QString messaggio = ExceptionMessageText(e);
        if (messaggio.contains(u"duplicate column name"_s)) {
            Line(a_log, u"[DbUpgrade] Column already esists."_s);
            return true;
        }
        Line(a_log, u"[DbUpgrade] ERR! "_s + messaggio);
        return false;
    }
}

bool ScriviVersioneDb(TSQLiteConnection& a_conn, int32_t a_versione, QString* a_log) {
    Line(a_log, Format(u"[DbUpgrade] WriteDbVersion %d.."_s, {a_versione}));
    // The count and the write of the one row go together.
    bool ok = false;
    try {
        TSQLiteTransaction transaction(a_conn);
        ok = TRepository_Versione::WriteDbVersion(a_conn, a_versione);
        if (ok) transaction.Commit();
    } catch (const std::exception&) {
        ok = false;
    }
    Line(a_log,
         Format(ok ? u"[DbUpgrade] OK. WriteDbVersion %d."_s : u"[DbUpgrade] ERR! WriteDbVersion %d."_s, {a_versione}));
    return ok;
}

QString AggiornaDatabase_TestoErrore(const QString& a_log) {
    QStringList lines;
    for (const QString& line : a_log.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(u"[DbUpgrade] ERR!"_s) || line.startsWith(u"[DbUpgrade] Fine."_s)) lines << line;
    return lines.join(QLatin1Char('\n'));
}

QStringList AggiornaDatabase_ColonneMancanti(TSQLiteConnection& a_conn) {
    QStringList colonne;
    try {
        colonne = TQBX_DbSchema::ColonneNelDb(a_conn, TQBX_DbTabella::PO);
    } catch (const std::exception&) {
        colonne.clear();
    }
    QStringList mancanti;
    for (const TPassoVersione1& passo : kPassiVersione1)
        if (!colonne.contains(QString::fromUtf16(passo.Colonna), Qt::CaseInsensitive))
            mancanti << QString::fromUtf16(passo.Colonna);
    return mancanti;
}
