// The sessions of a course offscreen: grouped "In corso", "Annullate", "Terminate" in that order,
// a tap on a session asking for it once, "Aggiungi" asking for a new one, and a rebuild
// scrolling to the session asked for.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "CorsiTestSupport.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Frame_CourseSessions_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CourseSessions_ListView_Test_detail {

using namespace corsi_test;

class SessionsList : public CorsiTest {
protected:
    void SetUp() override {
        CorsiTest::SetUp();
        Yoga = Course(u"{YOGA}"_s, u"Yoga"_s, TCourseStateEnum::cs_VisibileAlPubblico, DayUTC(7, 1), DayUTC(7, 31));
        // One past, one cancelled, one to come, added out of order.
        Yoga->Sessions()->Add(Session(u"{NEXT}"_s, u"{YOGA}"_s, u"Terza"_s, AtUTC(7, 12, 10, 0), AtUTC(7, 12, 11, 0)));
        auto cancelled = Session(u"{CANC}"_s, u"{YOGA}"_s, u"Seconda"_s, AtUTC(7, 11, 10, 0), AtUTC(7, 11, 11, 0));
        cancelled->CanceledDateTimeUTC = AtUTC(7, 9, 18, 30);
        Yoga->Sessions()->Add(std::move(cancelled));
        auto past = Session(u"{PAST}"_s, u"{YOGA}"_s, u"Prima"_s, AtUTC(7, 5, 10, 0), AtUTC(7, 5, 11, 0));
        past->SessionDescription = u"In spiaggia"_s;
        Yoga->Sessions()->Add(std::move(past));
        View = std::make_unique<TFrame_CourseSessions_ListView>();
        View->FOnSessionClick = [this](const QString& a_key) { Asked << a_key; };
        ASSERT_NO_FATAL_FAILURE(Mostra(View.get(), 600, 420));
        View->SetModel(Yoga.get());
        View->Animation_In_Start();
        View->Animation_In_End();
    }
    void TearDown() override {
        View.reset();
        CorsiTest::TearDown();
    }

    std::unique_ptr<TCorso> Yoga;
    std::unique_ptr<TFrame_CourseSessions_ListView> View;
    QStringList Asked;
};

TEST_F(SessionsList, GroupsInTheirOrderAndATapAsksForTheSessionOnce) {
    ASSERT_EQ(View->lv->topLevelItemCount(), 3);
    const QStringList groups{u"In corso"_s, u"Annullate"_s, u"Terminate"_s};
    const QStringList keys{u"{NEXT}"_s, u"{CANC}"_s, u"{PAST}"_s};
    for (int g = 0; g < 3; ++g) {
        QTreeWidgetItem* top = View->lv->topLevelItem(g);
        EXPECT_EQ(top->text(0), groups[g]);
        ASSERT_EQ(top->childCount(), 1);
        EXPECT_EQ(top->child(0), View->Row(keys[g]));
    }
    EXPECT_EQ(View->Row(u"{NEXT}"_s)->text(0), u"Terza\n12/07/2024 10:00:00 - 12/07/2024 11:00:00"_s);
    EXPECT_EQ(View->Row(u"{CANC}"_s)->text(1), u"Annullata il 09/07/2024 18:30:00"_s);
    EXPECT_EQ(View->Row(u"{PAST}"_s)->text(1), u"In spiaggia"_s);
    Foto(View.get(), u"course_sessions_list"_s);

    // A header asks for nothing; two taps on a session ask once.
    ClicRiga(View->lv, View->lv->topLevelItem(0));
    ClicRiga(View->lv, View->Row(u"{PAST}"_s));
    ClicRiga(View->lv, View->Row(u"{PAST}"_s));
    ASSERT_TRUE(Finche([&] { return !Asked.isEmpty(); }));
    QTest::qWait(250);  // a second request would be due by now
    EXPECT_EQ(Asked, QStringList{u"{PAST}"_s});

    Clic(View->sbtnToolbarBottom_Add);
    ASSERT_TRUE(Finche([&] { return Asked.size() == 2; }));
    EXPECT_EQ(Asked.last(), kAddSession);
}

TEST_F(SessionsList, ARebuildScrollsToTheSessionAskedFor) {
    for (int d = 13; d <= 30; ++d)
        Yoga->Sessions()->Add(Session(u"{D%1}"_s.arg(d), u"{YOGA}"_s, u"Lezione %1"_s.arg(d), AtUTC(7, d, 10, 0),
                                      AtUTC(7, d, 11, 0)));
    View->RefreshList_and_Select(u"{D30}"_s);
    ASSERT_GE(View->LV_Index_Select(), 0);
    QTreeWidgetItem* row = View->Row(u"{D30}"_s);
    EXPECT_EQ(View->lv->currentItem(), row);
    EXPECT_TRUE(View->lv->viewport()->rect().intersects(View->lv->visualItemRect(row)));
    View->RefreshList_and_Select(QString());
    EXPECT_EQ(View->LV_Index_Select(), -1);
}

}  // namespace Frame_CourseSessions_ListView_Test_detail
