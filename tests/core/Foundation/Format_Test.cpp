#include "Exception_Unit.h"
#include "Format_Unit.h"

#include <gtest/gtest.h>

TEST(Format, FillsPlaceholdersInTheItalianLocale) {
    EXPECT_EQ(Format(u"%d gg e ½"_qs, {3}), u"3 gg e ½"_qs);
    EXPECT_EQ(Format(u"%.4d-%.2d"_qs, {2024, 3}), u"2024-03"_qs);
    EXPECT_EQ(Format(u"%f"_qs, {Currency::FromRaw(125000)}), u"12,50"_qs);
    EXPECT_EQ(Format(u"%s|%-4s|%4s"_qs, {u"a"_qs, u"b"_qs, u"c"_qs}), u"a|b   |   c"_qs);
    EXPECT_EQ(Format(u"%u"_qs, {-1}), u"4294967295"_qs);
    EXPECT_EQ(Format(u"100%%"_qs, {}), u"100%"_qs);
    EXPECT_THROW(Format(u"%d"_qs, {u"x"_qs}), EConvertError);
    EXPECT_THROW(Format(u"%d %d"_qs, {1}), EConvertError);
}

TEST(Format, MoneyUsesTheLocaleForm) {
    const QString m = Format(u"%m"_qs, {Currency::FromRaw(12345000)});
    EXPECT_TRUE(m.startsWith(u"1.234,50"_qs)) << m.toStdString();
    EXPECT_TRUE(m.contains(QChar(0x20AC))) << m.toStdString();
}
