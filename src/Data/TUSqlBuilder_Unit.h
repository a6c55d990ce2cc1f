#pragma once
// Small text pieces of the database layer's statements: WHERE conditions joined and put into a
// statement template, user text made literal inside a LIKE pattern, and the removal of a key
// from a list of integer keys.

#include <QList>
#include <QString>
#include <cstdint>

struct TUSqlBuilder {
    TUSqlBuilder() = delete;

    // "A <operator> B" when neither is blank (empty or white space only), the one that is not
    // blank otherwise, else the empty text.
    static QString AddWhere(const QString& a_a, const QString& a_b, const QString& a_operator);
    static QString AddWhere(const QString& a_a, const QString& a_b);  // AddWhere_AND
    static QString AddWhere_AND(const QString& a_a, const QString& a_b);
    static QString AddWhere_OR(const QString& a_a, const QString& a_b);
    // The template with every "_WHERE_" removed for a blank condition, else replaced by
    // " WHERE <condition> ".
    static QString ReplaceWhere(const QString& a_sqlTemplate, const QString& a_where);

    // The clause that goes after a LIKE whose pattern was made with the functions below.
    static QString LikeEscapeClause();  // " ESCAPE '\'"
    // The user's text with "\", "%" and "_" escaped, so that each stands for itself.
    static QString EscapeLike(const QString& a_text);
    // Patterns for "contains" and "begins with" the user's text.
    static QString LikePattern_Contains(const QString& a_text);
    static QString LikePattern_StartsWith(const QString& a_text);
};

// Another unit of the program has a class of the same name (the master data's new record
// ids): this one, the database's list of integer keys, lives in its unit's namespace.
namespace TUSqlBuilder_Unit {

struct TPrimaryKeyHelper {
    TPrimaryKeyHelper() = delete;
    // The elements that differ from the key, in their order.
    static QList<int32_t> RimuoviChiavePrimaria(const QList<int32_t>& a_chiavi, int32_t a_chiave);
    // The array unchanged.
    static QList<int32_t> RimuoviChiavePrimariaNullaODuplicata(const QList<int32_t>& a_chiavi);
};

}  // namespace TUSqlBuilder_Unit
