/*
 * Checks a strip of month buttons on its own, without a grid around it. Presses travel from the
 * first month, last month and today buttons through OnGotoDateProc into a list that the test
 * compares, while captions are compared with Italian month names. The default QLocale is shared by
 * the whole process, so the fixture switches it before each strip is built and puts the old one
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QPushButton>

#include "UI/ArriviPartenze/Frame_GotoMonthName_HorizontalButtons_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_GotoMonthName_HorizontalButtons_Test_detail {

class MonthButtons : public testing::Test {
protected:
    void SetUp() override {
        // A default-constructed QLocale copies the current default, so it has to be taken before
        // the next line replaces it.
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(FLocale); }
    QLocale FLocale;
};

TEST_F(MonthButtons, PressesHandTheirTarget) {
    TFrame_GotoMonthName_HorizontalButtons strip;
    QList<std::pair<TGotoDateKind, int>> got;
    strip.sbtnGotoDay_Today->click();  // unassigned: nothing happens
    strip.OnGotoDateProc = [&](std::shared_ptr<const IGotoDateParams> p) {
        got.append({p->GetDateKind(), p->GetMonthNumber()});
    };
    strip.sbtnGotoMonth.front()->click();
    strip.sbtnGotoMonth.back()->click();
    strip.sbtnGotoDay_Today->click();
    // Three entries for four presses: the one made before the callback was assigned is not
    // replayed later. The today request carries month number 0.
    EXPECT_EQ(got, (QList<std::pair<TGotoDateKind, int>>{{TGotoDateKind::gdk_MonthNumber, 4},
                                                         {TGotoDateKind::gdk_MonthNumber, 10},
                                                         {TGotoDateKind::gdk_Today, 0}}));
}

TEST_F(MonthButtons, CaptionsFollowTheLocaleAndNamesStayUnique) {
    TFrame_GotoMonthName_HorizontalButtons first;
    TFrame_GotoMonthName_HorizontalButtons second;
    QStringList captions;
    for (QPushButton* b : first.sbtnGotoMonth) captions << b->text();
    EXPECT_EQ(captions, (QStringList{u"aprile"_s, u"maggio"_s, u"giugno"_s, u"luglio"_s, u"agosto"_s, u"settembre"_s,
                                     u"ottobre"_s}));
    EXPECT_EQ(first.sbtnGotoDay_Today->text(), u"Vai a oggi"_s);
    EXPECT_EQ(second.ViewId(), first.ViewId() + 1);
    EXPECT_EQ(second.objectName(), u"Frame_GotoMonthName_HorizontalButtons%1"_s.arg(second.ViewId()));
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        first.resize(820, 64);
        EXPECT_TRUE(first.grab().save(QString::fromUtf8(dir) + u"/month_buttons.png"_s));
    }
}

}  // namespace Frame_GotoMonthName_HorizontalButtons_Test_detail
