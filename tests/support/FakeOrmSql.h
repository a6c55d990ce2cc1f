#pragma once
// The object-relational side of the fake LAN server, written from the server framework's wire
// protocol (/work/shared/protocol/orm-rest-wire.md, sections 1 and 3), never from the client:
// the SELECT texts its clients send in "<root>?sql=" with their inline parameters ":(value):",
// run over the rows of one table, and the two table forms of its replies.
//
// Understood: "select <columns|*|RowID,...> from <table> [where <column> <op> <value> [and ...]]
// [limit n]", "select count(*) [as <alias>] from <table>", and
// "select count(<column>) as <alias>, <column> from <table> group by <column>". Keywords in any
// case; values are inline parameters (quoted text with doubled quotes, numbers, null), plain
// literals, or a bare "?", which the framework binds as NULL (so it matches nothing). Anything
// else, an unknown column included, fails as the framework fails a statement: 400.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace calvexa_test {

// How the fake's tables are answered; each switch is a form a real server may send.
struct FakeTableForm {
    // Rows as an array of objects (the HTTP default); else {"fieldCount","values","rowCount"}.
    // An empty result is the non-expanded header in both forms, as the framework answers it.
    bool Expanded = true;
    // Non-expanded: "rowCount" right after "fieldCount" (else after "values").
    bool RowCountFirst = false;
    // The id column named "RowID" (the framework's in-memory storage) rather than "ID" (SQLite).
    bool IdAsRowID = false;
    // Booleans as true/false (in-memory storage) rather than 0/1 (SQLite).
    bool BooleansAsTrueFalse = false;
    // Integers as JSON strings ("42").
    bool NumbersAsText = false;
    // Variant columns holding JSON (the booking document) as an object rather than as its text.
    bool VariantsAsJSON = false;
};

struct FakeOrmCell {
    enum class Kind { Integer, Text, Boolean, Currency, Variant, DateTimeText, Blob };
    QString Name;
    Kind CellKind = Kind::Integer;
    // Integer: qlonglong; Text, DateTimeText: QString; Boolean: bool; Currency: ten-thousandths
    // (qlonglong); Variant: the JSON text or an invalid QVariant for null; Blob: QByteArray.
    QVariant Value;
};
using FakeOrmRow = QList<FakeOrmCell>;

struct FakeOrmAnswer {
    int Status = 200;
    QByteArray Body;
};

// A SELECT over the rows of a_table (every row has the same cells, the id cell "ID" first).
FakeOrmAnswer FakeOrm_RunSelect(const QString& a_sql, const QString& a_table, const FakeOrmRow& a_columns,
                                const QList<FakeOrmRow>& a_rows, const FakeTableForm& a_form);
// One row as "GET <root>/<Table>/<id>" answers it: an object of its non-blob cells.
QByteArray FakeOrm_RowObject(const FakeOrmRow& a_row, const FakeTableForm& a_form);
// {"errorCode":status,"errorText":text}, with the line breaks the framework writes.
QByteArray FakeOrm_ErrorBody(int a_status, const QString& a_text);
// A query value decoded as the framework decodes it ("+" is a space, then %XX).
QString FakeOrm_UrlDecode(const QByteArray& a_value);

}  // namespace calvexa_test
