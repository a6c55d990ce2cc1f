// A value copied out of its row reads as the row's field reads it: the same answer, or the same
// conversion error naming the field, for every kind a column can hold.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace SQLiteValoreCopiato_Test_detail {

// An answer or the error's text, for comparing the two readings.
template <typename T>
QString Esito(const std::function<T()>& a_read, const std::function<QString(const T&)>& a_text) {
    // The EConvertError handler comes before the general one, and the prefixes keep the outcomes
    // apart: a conversion error and another Exception with the same text give different strings.
    // Exceptions of other types pass through to the test.
    try {
        return u"ok:"_s + a_text(a_read());
    } catch (const EConvertError& e) {
        return u"convert error:"_s + e.Message();
    } catch (const Exception& e) {
        return u"error:"_s + e.Message();
    }
}

// 25 stored values are read from 3 columns, once without and once with the cut, by 7 readings
// each: 1050 comparisons. None of them states the right answer, so the test proves that field and
// copy agree, whatever the field answers.
TEST(SQLiteValoreCopiato, EveryReadingOfACopiedValueMatchesTheFieldsReading) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSQLiteConnection conn(QStringList{u"DriverID=SQLite"_s, u"Database="_s + dir.filePath(u"v.sdb"_s)});
    conn.Open();
    // The declared types matter to SQLite: NVARCHAR2 contains CHAR and so has text affinity, which
    // turns 2.5 into the text '2.5' in Nome, while Valore has no type and keeps the number. One
    // literal thus tests two kinds of storage.
    conn.ExecSQL(u"CREATE TABLE V (N INTEGER, Nome NVARCHAR2(4), Id GUID, Valore)"_s);
    // One row per case; the last column holds the case's value as the row stores it.
    const QStringList values = {
        u"NULL"_s,
        u"0"_s,
        u"1"_s,
        u"-7"_s,
        u"9000000000"_s,
        u"2.5"_s,
        u"45500.75"_s,
        u"1e300"_s,
        u"''"_s,
        u"'  42 '"_s,
        u"'12.3400'"_s,
        u"'true'"_s,
        u"'FALSE'"_s,
        u"'0'"_s,
        u"'yes'"_s,
        u"'2024-05-15 10:30:00'"_s,
        u"'2024-05-15T10:30:00.250'"_s,
        u"'2024-02-30'"_s,
        u"'{6F9619FF-8B86-D011-B42D-00C04FC964FF}'"_s,
        u"'6f9619ff-8b86-d011-b42d-00c04fc964ff'"_s,
        u"'{00000000-0000-0000-0000-000000000000}'"_s,
        u"'città €'"_s,
        u"x'6F9619FF8B86D011B42D00C04FC964FF'"_s,
        u"x'0102'"_s,
        u"x''"_s,
    };
    int n = 0;
    // The first arg fills %1 with the row number; the second call fills %2 and %3 in one pass,
    // with %2 used for both Nome and Valore. Id receives the value when it is a blob literal and
    // NULL otherwise: x'0102' gives (24, x'0102', x'0102', x'0102'), while 'yes' gives (15, 'yes',
    // NULL, 'yes').
    for (const QString& v : values)
        conn.ExecSQL(u"INSERT INTO V VALUES (%1, %2, %3, %2)"_s.arg(++n).arg(v, v.startsWith(u"x'"_s) ? v : u"NULL"_s));
    for (const bool trim : {false, true}) {
        TSQLiteQuery q(conn);
        q.SetTrimStringsToDeclaredLength(trim);
        q.SetSQL(u"SELECT N, Nome, Id, Valore FROM V ORDER BY N"_s);
        q.Open();
        int rows = 0;
        for (; !q.Eof(); q.Next(), ++rows) {
            for (int col = 1; col <= 3; ++col) {
                const TSQLiteField f = q.Fields(col);
                // The copy: the bytes moved to a buffer of their own, the row's left behind.
                TSQLiteValore v = f.Valore();
                // This constructor makes a deep copy of Size bytes. The buffer has to outlive the
                // readings below, since v merely points into it. An empty text or blob that had a
                // pointer still has one, because constData never returns null, so empty and absent
                // stay distinguishable.
                const QByteArray bytes = v.Bytes ? QByteArray(v.Bytes, v.Size) : QByteArray();
                if (v.Bytes) v.Bytes = bytes.constData();
                const TSQLiteColonna c = f.Colonna();
                const QString where = u"row %1 column %2 trim %3"_s.arg(q.Fields(0).AsInteger()).arg(col).arg(trim);
                EXPECT_EQ(f.IsNull(), v.Kind == TSQLiteValueKind::Null) << qPrintable(where);
                // Qt treats a null and an empty QString as equal, so null gets a text of its own;
                // otherwise the copy could answer one for the other unnoticed.
                const auto s = [](const QString& a) { return a.isNull() ? u"<null>"_s : a; };
                EXPECT_EQ(Esito<QString>([&] { return f.AsString(); }, s),
                          Esito<QString>([&] { return TSQLiteValore_Lettura::AsString(v, c); }, s))
                    << qPrintable(where);
                const auto i64 = [](const int64_t& a) { return QString::number(a); };
                EXPECT_EQ(Esito<int64_t>([&] { return f.AsLargeInt(); }, i64),
                          Esito<int64_t>([&] { return TSQLiteValore_Lettura::AsLargeInt(v, c); }, i64))
                    << qPrintable(where);
                // 9000000000 does not fit in 32 bits, so that row checks that field and copy deal
                // with the overflow alike.
                const auto i32 = [](const int32_t& a) { return QString::number(a); };
                EXPECT_EQ(Esito<int32_t>([&] { return f.AsInteger(); }, i32),
                          Esito<int32_t>([&] { return TSQLiteValore_Lettura::AsInteger(v, c); }, i32))
                    << qPrintable(where);
                const auto cur = [](const Currency& a) { return QString::number(a.Raw()); };
                EXPECT_EQ(Esito<Currency>([&] { return f.AsCurrency(); }, cur),
                          Esito<Currency>([&] { return TSQLiteValore_Lettura::AsCurrency(v, c); }, cur))
                    << qPrintable(where);
                const auto b = [](const bool& a) { return a ? u"true"_s : u"false"_s; };
                EXPECT_EQ(Esito<bool>([&] { return f.AsBoolean(); }, b),
                          Esito<bool>([&] { return TSQLiteValore_Lettura::AsBoolean(v, c); }, b))
                    << qPrintable(where);
                // 17 significant digits tell any two different doubles apart, so dates that differ
                // in the last bit do not pass as equal.
                const auto d = [](const TDateTime& a) { return QString::number(a, 'g', 17); };
                EXPECT_EQ(Esito<TDateTime>([&] { return f.AsDateTime(); }, d),
                          Esito<TDateTime>([&] { return TSQLiteValore_Lettura::AsDateTime(v, c); }, d))
                    << qPrintable(where);
                const auto g = [](const QUuid& a) { return a.toString(); };
                EXPECT_EQ(Esito<QUuid>([&] { return f.AsGuid(); }, g),
                          Esito<QUuid>([&] { return TSQLiteValore_Lettura::AsGuid(v, c); }, g))
                    << qPrintable(where);
            }
        }
        // The comparisons sit inside the row loop, so without this count a query that gave no rows
        // would pass.
        EXPECT_EQ(rows, values.size());
    }
}

// The column's facts as a reading applies them: the cut length only when the query cuts texts.
TEST(SQLiteValoreCopiato, TheColumnTellsItsNameItsCutAndWhetherItHoldsIds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSQLiteConnection conn(QStringList{u"DriverID=SQLite"_s, u"Database="_s + dir.filePath(u"c.sdb"_s)});
    conn.Open();
    conn.ExecSQL(u"CREATE TABLE C (Nome NVARCHAR2(4), Id GUID)"_s);
    // SQLite does not enforce the declared length, so all seven letters are stored under
    // NVARCHAR2(4) and the cut is left to the reading.
    conn.ExecSQL(u"INSERT INTO C VALUES ('abcdefg', x'6F9619FF8B86D011B42D00C04FC964FF')"_s);
    for (const bool trim : {false, true}) {
        TSQLiteQuery q(conn);
        q.SetTrimStringsToDeclaredLength(trim);
        q.SetSQL(u"SELECT Nome, Id FROM C"_s);
        q.Open();
        const TSQLiteColonna nome = q.Fields(0).Colonna();
        EXPECT_EQ(nome.Nome, u"Nome"_s);
        EXPECT_EQ(nome.LunghezzaDiTaglio, trim ? 4 : 0);
        EXPECT_FALSE(nome.Guid);
        EXPECT_TRUE(q.Fields(1).Colonna().Guid);
        EXPECT_EQ(TSQLiteValore_Lettura::AsString(q.Fields(0).Valore(), nome), trim ? u"abcd"_s : u"abcdefg"_s);
        EXPECT_EQ(TSQLiteValore_Lettura::AsString(q.Fields(1).Valore(), q.Fields(1).Colonna()),
                  u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"_s);
        // Several columns in one go; a column below 0 is a Null.
        const int cols[] = {1, -1, 0};
        TSQLiteValore out[3];
        // Results follow the order of cols, not that of the table: out[0] is Id and out[2] is
        // Nome.
        q.Valori(cols, 3, out);
        EXPECT_EQ(out[0].Kind, TSQLiteValueKind::Blob);
        EXPECT_EQ(out[0].Size, 16);
        EXPECT_EQ(out[1].Kind, TSQLiteValueKind::Null);
        EXPECT_EQ(out[2].Kind, TSQLiteValueKind::Text);
        // The value keeps its seven bytes even when trim is true; the cut to four happens in
        // AsString, which takes the length from the column.
        EXPECT_EQ(QByteArray(out[2].Bytes, out[2].Size), QByteArray("abcdefg"));
    }
}

}  // namespace SQLiteValoreCopiato_Test_detail
