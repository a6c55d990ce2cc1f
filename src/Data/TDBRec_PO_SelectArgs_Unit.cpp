/*
 * Turns the filter fields into the WHERE text of a PO selection and into values for its named
 * parameters. The text and the binding test the fields separately, so both must run on an
 * unchanged object, and a new filter needs its line in IsEmpty, GetWhereConditions and AddParams
 * alike.
 */
#include "Data/TDBRec_PO_SelectArgs_Unit.h"

#include <cmath>

#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// A time alone does not set a date: 0.75 counts as not set, 45000.25 as set.
bool HasDay(TDateTime a_value) { return std::trunc(a_value) != 0; }

// LIKE patterns are built from user text: "%", "_" and the escape itself are taken literally.
QString EscapeLike(const QString& a_text) {
    QString out;
    out.reserve(a_text.size());
    // One pass, so an added backslash is not escaped again: a_b% becomes a\_b\%.
    for (QChar c : a_text) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}
}  // namespace

bool TDBRec_PO_SelectArgs::IsEmpty() const {
    return !HasDay(FDataOraDa) && !HasDay(FDataOraA) && FCodice.isEmpty() && FOspiteNome.isEmpty() && FStato == 0 &&
           FClienteId.isNull() && FContoId.isNull() && !FPagatoUsa;
}

QString TDBRec_PO_SelectArgs::GetWhereConditions() const {
    if (IsEmpty()) return {};
    QStringList parts;
    const bool da = HasDay(FDataOraDa);
    const bool a = HasDay(FDataOraA);
    // Periods overlap when each begins no later than the other ends, touching ends included: a
    // filter from 10 to 12 finds a booking from 8 to 10, not one from 13 to 15. A single date
    // instead bounds the booking's own start or end.
    if (da && a)
        parts << u"((:DataOraA >= DataOraDa) AND (:DataOraDa <= DataOraA))"_s;
    else if (da)
        parts << u"(DataOraDa >= :DataOraDa)"_s;
    else if (a)
        parts << u"(DataOraA <= :DataOraA)"_s;
    if (!FCodice.isEmpty()) parts << u"(Codice LIKE :Codice ESCAPE '\\')"_s;
    if (FStato > 0) parts << u"(Stato = :Stato)"_s;
    // The outer brackets keep the OR together once the parts are joined with AND.
    if (!FOspiteNome.isEmpty())
        parts << u"((OspiteNome LIKE :OspiteNome ESCAPE '\\') OR (Codice LIKE :Codice ESCAPE '\\'))"_s;
    if (!FClienteId.isNull()) parts << u"(ClienteId = :ClienteId)"_s;
    if (!FContoId.isNull()) parts << u"(ContoId = :ContoId)"_s;
    // FPagato alone cannot say "not set", since false is itself a value to look for.
    if (FPagatoUsa) parts << u"(Pagato = :Pagato)"_s;
    return u" "_s + parts.join(u" AND "_s);
}

QString TDBRec_PO_SelectArgs::GetSQLSelectWhere() const {
    QString sql = u"SELECT * FROM PO"_s;
    if (!IsEmpty()) sql += u" WHERE "_s + GetWhereConditions();
    return sql;
}

bool TDBRec_PO_SelectArgs::AddParams(TSQLiteQuery& a_query) const {
    if (IsEmpty()) return false;
    bool bound = false;
    const bool da = HasDay(FDataOraDa);
    const bool a = HasDay(FDataOraA);
    if (da) {
        a_query.ParamByName(u"DataOraDa"_s).SetAsDateTime(FDataOraDa);
        bound = true;
    }
    if (a) {
        a_query.ParamByName(u"DataOraA"_s).SetAsDateTime(FDataOraA);
        bound = true;
    }
    if (!FCodice.isEmpty()) {
        // The wildcard is added after escaping and so stays one: A_1 is bound as A\_1%.
        a_query.ParamByName(u"Codice"_s).SetAsWideString(EscapeLike(FCodice) + u'%');
        bound = true;
    }
    if (FStato > 0) {
        a_query.ParamByName(u"Stato"_s).SetAsInteger(FStato);
        bound = true;
    }
    if (!FOspiteNome.isEmpty()) {
        const QString pattern = u'%' + EscapeLike(FOspiteNome) + u'%';
        a_query.ParamByName(u"OspiteNome"_s).SetAsWideString(pattern);
        a_query.ParamByName(u"Codice"_s).SetAsWideString(pattern);
        bound = true;
    }
    if (!FClienteId.isNull()) {
        a_query.ParamByName(u"ClienteId"_s).SetAsGuid(FClienteId);
        bound = true;
    }
    if (!FContoId.isNull()) {
        a_query.ParamByName(u"ContoId"_s).SetAsGuid(FContoId);
        bound = true;
    }
    if (FPagatoUsa) {
        a_query.ParamByName(u"Pagato"_s).SetAsBoolean(FPagato);
        bound = true;
    }
    return bound;
}
