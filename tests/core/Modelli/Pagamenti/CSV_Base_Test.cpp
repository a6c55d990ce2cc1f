// The CSV text builder: the header row comes only with a first value, and the text is read as
// often as wanted while it grows.
#include <gtest/gtest.h>

#include "Modelli/Pagamenti/CSV_Base_Unit.h"

using namespace Qt::StringLiterals;

namespace CSV_Base_Test_detail {

struct TTitled final : TCSV_Base {
    int HeaderCalls = 0;
    void WriteHeaderRow() override {
        ++HeaderCalls;
        AddField(u"Titolo"_s);
        EndRow();
    }
    void Row(const QString& a_value) {
        ++FDataRowCount;
        AddField(a_value);
        EndRow();
    }
};

TEST(CSVBuilder, TheHeaderComesOnceWithTheFirstValueAndTheTextCanBeReadWhileItGrows) {
    TTitled none;
    EXPECT_EQ(none.ToString(), QString());
    none.EndRow();
    none.EndRow();
    EXPECT_EQ(none.ToString(), u"\r\n\r\n"_s);
    EXPECT_EQ(none.HeaderCalls, 0);

    TTitled b;
    b.Row(u"uno"_s);
    const QString first = b.ToString();
    EXPECT_EQ(first, u"\"Titolo\"\r\n\"uno\"\r\n"_s);
    EXPECT_EQ(b.ToString(), first);
    b.AddField(u"due"_s);
    EXPECT_EQ(b.ToString(), first + u"\"due\""_s);  // no row end until EndRow
    EXPECT_EQ(b.HeaderCalls, 1);
    EXPECT_EQ(b.DataRowCount(), 1);
}

// Each value as a plain reference writes it: in quotes, inner quotes doubled, ";" between values;
// over many rows, so the text grows through many reallocations.
TEST(CSVBuilder, FieldsEqualAPlainQuotingOverManyRows) {
    const QString valori[] = {QString(), u"\""_s, u"\"\""_s, u"a\"b"_s, u"\"inizio"_s, u"fine\""_s,
                              u"con;punto e virgola"_s, u"riga\r\nnuova"_s, u"Niccolò €"_s, QString(300, u'x')};
    TTitled b;
    QString atteso = u"\"Titolo\"\r\n"_s;
    for (int r = 0; r < 2000; ++r) {
        for (int k = 0; k < 3; ++k) {
            const QString& v = valori[(r + k) % std::size(valori)];
            b.AddField(v);
            QString q = v;
            atteso += (k > 0 ? u";"_s : QString()) + u'"' + q.replace(u"\""_s, u"\"\""_s) + u'"';
        }
        b.EndRow();
        atteso += u"\r\n"_s;
    }
    EXPECT_EQ(b.ToString(), atteso);
}

}  // namespace CSV_Base_Test_detail
