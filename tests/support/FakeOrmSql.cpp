/*
 * Answers a SELECT over rows held in memory and renders the result as JSON bytes with status 200
 * or 400. The text is split into tokens, parsed into a statement, and then the rows are filtered,
 * counted or projected, cut to the limit and rendered. Whatever falls outside the small grammar
 * throws one internal error type, which the run function turns into the 400 answer. A cell has two
 * readings, one for comparing and counting and one for output, so a new cell kind has to be added
 * to both. The caller's table form decides the shape and spelling of the output, never which rows
 * match.
 */
#include "FakeOrmSql.h"

#include <QMap>
#include <algorithm>
#include <QStringList>
#include <memory>
#include <optional>

#include "Foundation/Currency_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace calvexa_test {

namespace FakeOrmSql_detail {

// A bound or literal value of a statement.
struct TValue {
    // Null is the default kind, and the token for an unbound "?" relies on it. Number and Text
    // mean something only under the kind of the same name.
    enum class Kind { Null, Number, Text } ValueKind = Kind::Null;
    double Number = 0;
    QString Text;
};

// A default token is the End mark. Value is filled only for the kind Value, Text only for Ident
// and Op.
struct TToken {
    enum class Kind { Ident, Value, Op, Comma, LParen, RParen, Star, End } TokenKind = Kind::End;
    QString Text;  // identifier or operator
    TValue Value;
};

// Carries no detail, because every failure ends in the same 400 answer.
class TSqlError {};

std::optional<TValue> NumberOf(const QString& a_text) {
    bool ok = false;
    const double d = a_text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    TValue v;
    v.ValueKind = TValue::Kind::Number;
    v.Number = d;
    return v;
}

// Reads a quoted literal starting at a_i (the quote); inner quotes are doubled.
QString Quoted(const QString& a_sql, qsizetype& a_i) {
    const QChar quote = a_sql[a_i++];
    QString out;
    while (a_i < a_sql.size()) {
        const QChar c = a_sql[a_i++];
        if (c != quote) {
            out += c;
            continue;
        }
        // A quote directly followed by the same quote is one quote character of the text, so
        // 'it''s' reads as it's. The other quote sign needs no doubling.
        if (a_i < a_sql.size() && a_sql[a_i] == quote) {
            out += quote;
            ++a_i;
            continue;
        }
        return out;
    }
    // The text ended before the closing quote. On a normal return a_i stands just past that quote.
    throw TSqlError();
}

// Turns the statement into tokens, closed by an End token. The order of the branches matters: ":("
// is looked for first, and digits are tested before identifiers, so a name cannot begin with a
// digit.
QList<TToken> Tokenize(const QString& a_sql) {
    QList<TToken> tokens;
    qsizetype i = 0;
    const auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    while (i < a_sql.size()) {
        const QChar c = a_sql[i];
        TToken t;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u':' && i + 1 < a_sql.size() && a_sql[i + 1] == u'(') {
            // An inline parameter: quoted text, a number, a date text or null, then "):".
            i += 2;
            while (i < a_sql.size() && a_sql[i].isSpace()) ++i;
            t.TokenKind = TToken::Kind::Value;
            if (i < a_sql.size() && (a_sql[i] == u'"' || a_sql[i] == u'\'')) {
                t.Value.ValueKind = TValue::Kind::Text;
                t.Value.Text = Quoted(a_sql, i);
                while (i < a_sql.size() && a_sql[i].isSpace()) ++i;
                // The quoted text has to be followed by "):", spaces allowed before it. Since the
                // quotes are read first, a "):" inside the text does not end the parameter.
                if (a_sql.mid(i, 2) != u"):"_s) throw TSqlError();
                i += 2;
            } else {
                // Without quotes the parameter runs to the next "):", so :( 12 ): gives the number
                // 12 after trimming.
                const qsizetype end = a_sql.indexOf(u"):"_s, i);
                if (end < 0) throw TSqlError();
                const QString inner = a_sql.mid(i, end - i).trimmed();
                i = end + 2;
                if (inner.compare(u"null"_s, Qt::CaseInsensitive) == 0) {
                    t.Value.ValueKind = TValue::Kind::Null;
                } else if (inner.startsWith(QChar(0xFFF1))) {
                    t.Value.ValueKind = TValue::Kind::Text;
                    t.Value.Text = inner.mid(1);
                } else if (const std::optional<TValue> n = NumberOf(inner)) {
                    t.Value = *n;
                } else {
                    throw TSqlError();
                }
            }
        } else if (c == u'"' || c == u'\'') {
            // Double quotes give a text value just as single quotes do, so a quoted column name is
            // not accepted where the parser wants an identifier.
            t.TokenKind = TToken::Kind::Value;
            t.Value.ValueKind = TValue::Kind::Text;
            t.Value.Text = Quoted(a_sql, i);
        } else if (c.isDigit() || (c == u'-' && i + 1 < a_sql.size() && a_sql[i + 1].isDigit())) {
            const qsizetype start = i++;
            while (i < a_sql.size() && (a_sql[i].isDigit() || a_sql[i] == u'.')) ++i;
            t.TokenKind = TToken::Kind::Value;
            t.Value = *NumberOf(a_sql.mid(start, i - start));
        } else if (isIdent(c)) {
            const qsizetype start = i;
            while (i < a_sql.size() && isIdent(a_sql[i])) ++i;
            t.TokenKind = TToken::Kind::Ident;
            t.Text = a_sql.mid(start, i - start);
        } else if (c == u'?') {
            // A parameter nobody bound: NULL.
            ++i;
            t.TokenKind = TToken::Kind::Value;
        } else if (c == u',') {
            ++i;
            t.TokenKind = TToken::Kind::Comma;
        } else if (c == u'(') {
            ++i;
            t.TokenKind = TToken::Kind::LParen;
        } else if (c == u')') {
            ++i;
            t.TokenKind = TToken::Kind::RParen;
        } else if (c == u'*') {
            ++i;
            t.TokenKind = TToken::Kind::Star;
        } else {
            // The two-character operators come first because the first match wins. With "<" ahead
            // of "<=", the text "<=5" would split into "<", "=" and 5, and the parser would refuse
            // it.
            static const QStringList kOps = {u"<="_s, u">="_s, u"<>"_s, u"!="_s, u"=="_s, u"="_s, u"<"_s, u">"_s};
            for (const QString& op : kOps)
                if (a_sql.mid(i, op.size()) == op) {
                    t.TokenKind = TToken::Kind::Op;
                    t.Text = op;
                    break;
                }
            if (t.TokenKind != TToken::Kind::Op) throw TSqlError();
            i += t.Text.size();
        }
        tokens << t;
    }
    // The End token lets the parser look at the current token without a bounds check, as no step
    // of the parser moves past it.
    tokens << TToken();
    return tokens;
}

// One entry of the select list: a star, a count or a plain column. AsWritten names the output
// column of an aggregate when there is no alias.
struct TItem {
    bool Star = false;
    bool Count = false;
    QString Column;  // "" for count(*)
    QString Alias;
    QString AsWritten;
};

// The column always stands on the left and a value on the right; two columns cannot be compared.
struct TCondition {
    QString Column;
    QString Op;
    TValue Value;
};

// The conditions in Where are all joined by AND. A negative Limit means no limit.
struct TStatement {
    QList<TItem> Items;
    QString Table;
    QList<TCondition> Where;
    QString GroupBy;
    int Limit = -1;
};

// Reads the tokens from left to right, with one token of look-ahead. Keywords are plain
// identifiers compared without regard to case, so they are recognised only where the grammar
// expects them.
class TParser {
public:
    explicit TParser(QList<TToken> a_tokens) : FTokens(std::move(a_tokens)) {}

    // The clauses are accepted in this order only: where, group by, limit. OR, parentheses around
    // conditions and ORDER BY are not part of the grammar.
    TStatement Parse() {
        TStatement st;
        Keyword(u"select"_s);
        do {
            st.Items << Item();
        } while (Accept(TToken::Kind::Comma));
        Keyword(u"from"_s);
        st.Table = Ident();
        if (IsKeyword(u"where"_s)) {
            ++FPos;
            do {
                TCondition c;
                c.Column = Ident();
                if (Peek().TokenKind != TToken::Kind::Op) throw TSqlError();
                c.Op = FTokens[FPos++].Text;
                if (Peek().TokenKind != TToken::Kind::Value) throw TSqlError();
                c.Value = FTokens[FPos++].Value;
                st.Where << c;
            } while (IsKeyword(u"and"_s) && ++FPos);
        }
        if (IsKeyword(u"group"_s)) {
            ++FPos;
            Keyword(u"by"_s);
            st.GroupBy = Ident();
        }
        if (IsKeyword(u"limit"_s)) {
            ++FPos;
            // A text or an unbound "?" is refused here, as only a number can be a limit.
            if (Peek().TokenKind != TToken::Kind::Value || Peek().Value.ValueKind != TValue::Kind::Number)
                throw TSqlError();
            st.Limit = int(FTokens[FPos++].Value.Number);
        }
        // Tokens left over mean an unsupported clause. Without this check "... order by x" would
        // be answered as if the clause were not there.
        if (Peek().TokenKind != TToken::Kind::End) throw TSqlError();
        return st;
    }

private:
    // The reference points into FTokens, which does not change after construction.
    const TToken& Peek() const { return FTokens[FPos]; }
    bool IsKeyword(const QString& a_word) const {
        return Peek().TokenKind == TToken::Kind::Ident && Peek().Text.compare(a_word, Qt::CaseInsensitive) == 0;
    }
    void Keyword(const QString& a_word) {
        if (!IsKeyword(a_word)) throw TSqlError();
        ++FPos;
    }
    // Moves on only when the kind matches, so a caller can try one form and then another from the
    // same place.
    bool Accept(TToken::Kind a_kind) {
        if (Peek().TokenKind != a_kind) return false;
        ++FPos;
        return true;
    }
    QString Ident() {
        if (Peek().TokenKind != TToken::Kind::Ident) throw TSqlError();
        return FTokens[FPos++].Text;
    }
    TItem Item() {
        TItem item;
        if (Accept(TToken::Kind::Star)) {
            item.Star = true;
            return item;
        }
        const QString name = Ident();
        // The word counts as the function only when a parenthesis follows. Otherwise it is read as
        // an ordinary column of that name.
        if (name.compare(u"count"_s, Qt::CaseInsensitive) == 0 && Accept(TToken::Kind::LParen)) {
            item.Count = true;
            if (!Accept(TToken::Kind::Star)) item.Column = Ident();
            if (!Accept(TToken::Kind::RParen)) throw TSqlError();
            // Rebuilt from the tokens, so the spelling of the name stays but spaces go: "COUNT( *
            // )" gives "COUNT(*)".
            item.AsWritten = name + u"("_s + (item.Column.isEmpty() ? u"*"_s : item.Column) + u")"_s;
        } else {
            item.Column = name;
            item.AsWritten = name;
        }
        if (IsKeyword(u"as"_s)) {
            ++FPos;
            item.Alias = Ident();
        }
        return item;
    }

    QList<TToken> FTokens;
    int FPos = 0;
};

// Both spellings mean the row id, in any case, which lets a statement use either one whatever the
// column list calls it.
bool IsIdName(const QString& a_name) {
    return a_name.compare(u"ID"_s, Qt::CaseInsensitive) == 0 || a_name.compare(u"RowID"_s, Qt::CaseInsensitive) == 0;
}

// The cell of a column (id under either name); throws for an unknown column.
int ColumnIndex(const FakeOrmRow& a_columns, const QString& a_name) {
    for (int i = 0; i < a_columns.size(); ++i) {
        if (a_columns[i].Name.compare(a_name, Qt::CaseInsensitive) == 0) return i;
        if (IsIdName(a_columns[i].Name) && IsIdName(a_name)) return i;
    }
    throw TSqlError();
}

// The value used by WHERE and by count(column). It does not depend on the table form, so a form
// that writes numbers as text leaves the matching unchanged.
TValue CellValue(const FakeOrmCell& a_cell) {
    TValue v;
    switch (a_cell.CellKind) {
        case FakeOrmCell::Kind::Integer:
            v.ValueKind = TValue::Kind::Number;
            // As a double, a whole number is exact up to 2 to the power of 53.
            v.Number = double(a_cell.Value.toLongLong());
            break;
        case FakeOrmCell::Kind::Boolean:
            v.ValueKind = TValue::Kind::Number;
            // Booleans compare as 1 and 0, so a statement tests them with "= 1" even when the form
            // writes true and false.
            v.Number = a_cell.Value.toBool() ? 1 : 0;
            break;
        case FakeOrmCell::Kind::Currency:
            v.ValueKind = TValue::Kind::Number;
            // The cell holds ten-thousandths: a stored 125000 compares as 12.5.
            v.Number = double(a_cell.Value.toLongLong()) / 10000.0;
            break;
        case FakeOrmCell::Kind::Text:
        case FakeOrmCell::Kind::DateTimeText:
        case FakeOrmCell::Kind::Variant:
            // A cell without a value stays NULL, while an empty text is a value and is counted.
            if (a_cell.Value.isValid()) {
                v.ValueKind = TValue::Kind::Text;
                v.Text = a_cell.Value.toString();
            }
            break;
        // A blob reads as NULL whatever it holds, so no condition matches it and count(column)
        // skips it.
        case FakeOrmCell::Kind::Blob:
            break;
    }
    return v;
}

// NULL on either side makes every operator false, "<>" included, as in SQL. Texts compare by
// character code and case-sensitively. A number and a text are never equal: 5 < '3' holds, because
// the number sorts first.
bool Compare(const TValue& a_left, const QString& a_op, const TValue& a_right) {
    if (a_left.ValueKind == TValue::Kind::Null || a_right.ValueKind == TValue::Kind::Null) return false;
    int order = 0;
    if (a_left.ValueKind == TValue::Kind::Number && a_right.ValueKind == TValue::Kind::Number)
        order = a_left.Number < a_right.Number ? -1 : (a_left.Number > a_right.Number ? 1 : 0);
    else if (a_left.ValueKind == TValue::Kind::Text && a_right.ValueKind == TValue::Kind::Text)
        order = a_left.Text.compare(a_right.Text);
    else
        order = a_left.ValueKind == TValue::Kind::Number ? -1 : 1;  // SQLite: numbers sort before texts
    if (a_op == u"="_s || a_op == u"=="_s) return order == 0;
    if (a_op == u"<>"_s || a_op == u"!="_s) return order != 0;
    if (a_op == u"<"_s) return order < 0;
    if (a_op == u"<="_s) return order <= 0;
    if (a_op == u">"_s) return order > 0;
    // Only ">=" is left here; an operator added to the tokenizer needs its own line above.
    return order >= 0;
}

// The value written to the reply. The form's switches touch single kinds: NumbersAsText changes
// integers but leaves currency and 0/1 booleans as numbers.
std::unique_ptr<TJSONValue> CellJSON(const FakeOrmCell& a_cell, const FakeTableForm& a_form) {
    switch (a_cell.CellKind) {
        case FakeOrmCell::Kind::Integer:
            if (a_form.NumbersAsText) return std::make_unique<TJSONString>(QString::number(a_cell.Value.toLongLong()));
            return std::make_unique<TJSONNumber>(qlonglong(a_cell.Value.toLongLong()));
        case FakeOrmCell::Kind::Boolean:
            if (a_form.BooleansAsTrueFalse) return TJSONObject::MakeBoolean(a_cell.Value.toBool());
            return std::make_unique<TJSONNumber>(a_cell.Value.toBool() ? 1 : 0);
        case FakeOrmCell::Kind::Currency:
            return std::make_unique<TJSONNumber>(Currency::FromRaw(a_cell.Value.toLongLong()));
        case FakeOrmCell::Kind::Text:
        case FakeOrmCell::Kind::DateTimeText:
            return std::make_unique<TJSONString>(a_cell.Value.toString());
        case FakeOrmCell::Kind::Variant: {
            if (!a_cell.Value.isValid()) return std::make_unique<TJSONNull>();
            // Text that does not parse as JSON falls through and is sent as a string.
            if (a_form.VariantsAsJSON)
                if (std::unique_ptr<TJSONValue> parsed = TJSONValue::ParseJSONValue(a_cell.Value.toString()))
                    return parsed;
            return std::make_unique<TJSONString>(a_cell.Value.toString());
        }
        case FakeOrmCell::Kind::Blob: {
            const QByteArray bytes = a_cell.Value.toByteArray();
            if (bytes.isEmpty()) return std::make_unique<TJSONNull>();
            // The bytes go out as Base64 behind the mark U+FFF0; an empty blob is null instead,
            // without the mark.
            return std::make_unique<TJSONString>(QString(QChar(0xFFF0)) + QString::fromLatin1(bytes.toBase64()));
        }
    }
    return std::make_unique<TJSONNull>();
}

// The form alone decides how the id is spelled, whichever of its two names the statement used.
QString OutputName(const QString& a_name, const FakeTableForm& a_form) {
    if (IsIdName(a_name)) return a_form.IdAsRowID ? u"RowID"_s : u"ID"_s;
    return a_name;
}

// Names and cells are matched by position, so each row needs a cell for every name, in the same
// order.
QByteArray Render(const QStringList& a_names, const QList<FakeOrmRow>& a_rows, const FakeTableForm& a_form) {
    // An expanded array without rows would lose the column names, so an empty result takes the
    // other form: columns ID and Name give fieldCount 2, both names in values, and rowCount 0.
    if (a_form.Expanded && !a_rows.isEmpty()) {
        TJSONArray array;
        for (const FakeOrmRow& row : a_rows) {
            auto jo = std::make_unique<TJSONObject>();
            for (int i = 0; i < a_names.size(); ++i) jo->AddPair(a_names[i], CellJSON(row[i], a_form));
            array.Add(std::move(jo));
        }
        return array.ToJSONBytes();
    }
    // One flat list: the names first, then the cells row by row. Two columns and three rows give 8
    // values, while rowCount stays 3.
    auto values = std::make_unique<TJSONArray>();
    for (const QString& n : a_names) values->Add(n);
    for (const FakeOrmRow& row : a_rows)
        for (const FakeOrmCell& cell : row) values->Add(CellJSON(cell, a_form));
    TJSONObject table;
    table.AddPair(u"fieldCount"_s, qlonglong(a_names.size()));
    if (a_form.RowCountFirst) table.AddPair(u"rowCount"_s, qlonglong(a_rows.size()));
    table.AddPair(u"values"_s, std::move(values));
    if (!a_form.RowCountFirst) table.AddPair(u"rowCount"_s, qlonglong(a_rows.size()));
    return table.ToJSONBytes();
}

FakeOrmCell CountCell(const QString& a_name, qlonglong a_count) {
    FakeOrmCell c;
    c.Name = a_name;
    c.CellKind = FakeOrmCell::Kind::Integer;
    c.Value = a_count;
    return c;
}

}  // namespace FakeOrmSql_detail

// The cells of each row must stand in the order of a_columns, because a position found there is
// used to index the rows.
FakeOrmAnswer FakeOrm_RunSelect(const QString& a_sql, const QString& a_table, const FakeOrmRow& a_columns,
                                const QList<FakeOrmRow>& a_rows, const FakeTableForm& a_form) {
    namespace d = FakeOrmSql_detail;
    try {
        const d::TStatement st = d::TParser(d::Tokenize(a_sql)).Parse();
        if (st.Table.compare(a_table, Qt::CaseInsensitive) != 0) throw d::TSqlError();
        QList<FakeOrmRow> matching;
        for (const FakeOrmRow& row : a_rows) {
            bool keep = true;
            for (const d::TCondition& c : st.Where)
                keep = keep && d::Compare(d::CellValue(row[d::ColumnIndex(a_columns, c.Column)]), c.Op, c.Value);
            if (keep) matching << row;
        }
        QStringList names;
        QList<FakeOrmRow> out;
        // A single count in the select list turns the whole statement into an aggregate.
        const bool aggregate = std::any_of(st.Items.begin(), st.Items.end(), [](const d::TItem& i) { return i.Count; });
        if (aggregate) {
            // Groups of rows by the grouping column's value text (one group without GROUP BY).
            QMap<QString, QList<FakeOrmRow>> groups;
            // The map hands out its groups sorted by the value's text, so a group "10" comes
            // before "9".
            const int groupIndex = st.GroupBy.isEmpty() ? -1 : d::ColumnIndex(a_columns, st.GroupBy);
            // Inserted even when nothing matched, so count(*) over no rows answers one row with 0.
            // With GROUP BY, no rows give no groups and an empty result.
            if (groupIndex < 0) groups.insert(QString(), matching);
            for (const FakeOrmRow& row : groupIndex < 0 ? QList<FakeOrmRow>() : matching)
                groups[row[groupIndex].Value.toString()] << row;
            for (const d::TItem& item : st.Items) {
                // A plain column needs a GROUP BY, and a star cannot stand beside a count.
                if (item.Star || (!item.Count && groupIndex < 0)) throw d::TSqlError();
                // An aggregate keeps the name as the statement wrote it; the form's id spelling is
                // not applied here.
                names << (item.Alias.isEmpty() ? item.AsWritten : item.Alias);
            }
            for (const QList<FakeOrmRow>& group : groups) {
                FakeOrmRow result;
                for (const d::TItem& item : st.Items) {
                    const QString name = item.Alias.isEmpty() ? item.AsWritten : item.Alias;
                    if (item.Count) {
                        // -1 stands for count(*), which counts every row; a named column counts
                        // only its non-NULL cells.
                        const int counted = item.Column.isEmpty() ? -1 : d::ColumnIndex(a_columns, item.Column);
                        qlonglong n = 0;
                        for (const FakeOrmRow& row : group)
                            if (counted < 0 || d::CellValue(row[counted]).ValueKind != d::TValue::Kind::Null) ++n;
                        result << d::CountCell(name, n);
                    } else {
                        // A plain column takes its value from the group's first row. For the
                        // grouping column all rows of the group agree on its text.
                        FakeOrmCell cell = group.value(0).value(d::ColumnIndex(a_columns, item.Column));
                        cell.Name = name;
                        result << cell;
                    }
                }
                out << result;
            }
        } else {
            QList<int> indexes;
            for (const d::TItem& item : st.Items) {
                if (item.Star) {
                    for (int i = 0; i < a_columns.size(); ++i) {
                        indexes << i;
                        names << d::OutputName(a_columns[i].Name, a_form);
                    }
                    continue;
                }
                if (item.Count) throw d::TSqlError();
                const int i = d::ColumnIndex(a_columns, item.Column);
                indexes << i;
                // Without an alias the column list's own spelling is used, not the statement's, so
                // "select NAME" over a column Name answers "Name".
                names << (item.Alias.isEmpty() ? d::OutputName(a_columns[i].Name, a_form) : item.Alias);
            }
            for (const FakeOrmRow& row : matching) {
                FakeOrmRow result;
                for (int i : indexes) result << row[i];
                out << result;
            }
        }
        // The limit cuts result rows, after grouping, so it never lowers a count. A limit of 0
        // leaves no rows and thus gives the non-expanded header.
        if (st.Limit >= 0 && out.size() > st.Limit) out = out.mid(0, st.Limit);
        return {200, d::Render(names, out, a_form)};
    } catch (const d::TSqlError&) {
        // A statement the engine cannot run gives the framework an empty answer: 400.
        return {400, FakeOrm_ErrorBody(400, u"Bad Request"_s)};
    }
}

// One record as a single JSON object. Blobs are left out altogether, unlike in a table reply,
// where a selected blob column is written.
QByteArray FakeOrm_RowObject(const FakeOrmRow& a_row, const FakeTableForm& a_form) {
    TJSONObject jo;
    for (const FakeOrmCell& cell : a_row)
        if (cell.CellKind != FakeOrmCell::Kind::Blob)
            jo.AddPair(FakeOrmSql_detail::OutputName(cell.Name, a_form), FakeOrmSql_detail::CellJSON(cell, a_form));
    return jo.ToJSONBytes();
}

// The frame is put together by hand to keep its line breaks; only the text goes through the JSON
// writer, which quotes and escapes it.
QByteArray FakeOrm_ErrorBody(int a_status, const QString& a_text) {
    return "{\r\n\"errorCode\":" + QByteArray::number(a_status) + ",\r\n\"errorText\":" +
           TJSONString(a_text).ToJSONBytes() + "\r\n}";
}

QString FakeOrm_UrlDecode(const QByteArray& a_value) {
    QByteArray v = a_value;
    // Plus signs become spaces before the percent codes are decoded. The other way round, an
    // encoded plus would be lost: "a%2Bb+c" has to give "a+b c".
    v.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(v));
}

}  // namespace calvexa_test
