/*
 * Builds text fragments for SQL statements and filters lists of integer keys. The AND and OR
 * variants go through the three-argument AddWhere, whose result can fill a template through
 * ReplaceWhere. Both LIKE patterns rely on EscapeLike, and LikeEscapeClause tells the database the
 * same escape character. Nothing is kept between calls.
 */
#include "Data/TUSqlBuilder_Unit.h"

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
bool TUSqlBuilder_IsBlank(const QString& a_text) { return a_text.trimmed().isEmpty(); }
}  // namespace

QString TUSqlBuilder::AddWhere(const QString& a_a, const QString& a_b, const QString& a_operator) {
    const bool hasA = !TUSqlBuilder_IsBlank(a_a);
    const bool hasB = !TUSqlBuilder_IsBlank(a_b);
    // No brackets are added, so a side that mixes AND with OR must bring its own. Blanks double up
    // harmlessly around " AND ".
    if (hasA && hasB) return Format(u"%s %s %s"_s, {a_a, a_operator, a_b});
    if (hasA) return a_a;
    if (hasB) return a_b;
    return QString();
}

QString TUSqlBuilder::AddWhere(const QString& a_a, const QString& a_b) { return AddWhere_AND(a_a, a_b); }

QString TUSqlBuilder::AddWhere_AND(const QString& a_a, const QString& a_b) { return AddWhere(a_a, a_b, u" AND "_s); }

QString TUSqlBuilder::AddWhere_OR(const QString& a_a, const QString& a_b) { return AddWhere(a_a, a_b, u" OR "_s); }

QString TUSqlBuilder::ReplaceWhere(const QString& a_sqlTemplate, const QString& a_where) {
    QString sql = a_sqlTemplate;
    if (TUSqlBuilder_IsBlank(a_where)) return sql.remove(u"_WHERE_"_s);
    return sql.replace(u"_WHERE_"_s, Format(u" WHERE %s "_s, {a_where}));
}

QString TUSqlBuilder::LikeEscapeClause() { return u" ESCAPE '\\'"_s; }

QString TUSqlBuilder::EscapeLike(const QString& a_text) {
    QString out;
    out.reserve(a_text.size() + 4);
    for (QChar c : a_text) {
        // The backslash needs escaping too: otherwise a typed \% would become \\%, a literal
        // backslash followed by a live wildcard.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString TUSqlBuilder::LikePattern_Contains(const QString& a_text) {
    // The outer wildcards are added after escaping, so they stay active: 5% becomes %5\%%.
    return QLatin1Char('%') + EscapeLike(a_text) + QLatin1Char('%');
}

QString TUSqlBuilder::LikePattern_StartsWith(const QString& a_text) { return EscapeLike(a_text) + QLatin1Char('%'); }

namespace TUSqlBuilder_Unit {

QList<int32_t> TPrimaryKeyHelper::RimuoviChiavePrimaria(const QList<int32_t>& a_chiavi, int32_t a_chiave) {
    QList<int32_t> out;
    out.reserve(a_chiavi.size());
    for (int32_t k : a_chiavi)
        if (k != a_chiave) out << k;
    return out;
}

QList<int32_t> TPrimaryKeyHelper::RimuoviChiavePrimariaNullaODuplicata(const QList<int32_t>& a_chiavi) {
    return a_chiavi;
}

}  // namespace TUSqlBuilder_Unit
