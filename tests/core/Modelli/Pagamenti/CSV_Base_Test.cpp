// The CSV text builder: the header row comes only with a first value, and the text is read as
// often as wanted while it grows.
#include <gtest/gtest.h>

#include "Pagamenti/CSV_Base_Unit.h"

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

}  // namespace CSV_Base_Test_detail
