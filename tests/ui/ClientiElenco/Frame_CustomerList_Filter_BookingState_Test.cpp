/*
 * Checks the booking-state filter at two levels: the static helper that turns a state and an
 * on/off flag into a picture and a colour, and the live frame with its four buttons. The fixture
 * shows a real frame, collects what FOnChanged reports and drives the frame with mouse clicks. A
 * click takes effect some time after the mouse event, so selection, pictures and reports are read
 * only once ClickPending() has gone false or a fixed wait has passed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "UI/ClientiElenco/Common_Images_3_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_Filter_BookingState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_CustomerList_Filter_BookingState_Test_detail {

using S = TCustomerListFilter_BookingTemporalState;
using H = TCustomerListFilterBookingTemporalState_BitmapHelper;

class BookingStateFilter : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        FFrame = std::make_unique<TFrame_CustomerList_Filter_BookingState>();
        FFrame->FOnChanged = [this](S a_s, bool a_on) { FChanges.append({a_s, a_on}); };
        FFrame->show();
    }
    void Click(int a_index) {
        QTest::mouseClick(FFrame->Buttons[size_t(a_index)], Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return !FFrame->ClickPending(); }, calvexa_test::kHangMs);
        // Runs the event loop a little longer, so the pictures and reports that follow the handled
        // click are in place.
        QTest::qWait(10);
    }
    // QImage equality also compares the pixel format, so the label's pixmap is brought to one
    // fixed format before it is compared with the helper's image.
    QImage Shown(int a_i) const { return FFrame->Images[size_t(a_i)]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    std::unique_ptr<TFrame_CustomerList_Filter_BookingState> FFrame;
    QList<std::pair<S, bool>> FChanges;
};

TEST(BookingStatePictures, PicturesAndColoursOfEachState) {
    calvexa_test::EnsureApp();
    const struct {
        S s;
        const char* on;
        const char* off;
    } cases[] = {{S::clf_bts_SullaSpiaggia, "img_beach_32px_18FFFF", "img_beach_32px_757575"},
                 {S::clf_bts_DaConfermare, "img_calendar_question_32px_18FFFF", "img_calendar_question_32px_757575"},
                 {S::clf_bts_Futuro, "img_calendar_32px_18FFFF", "img_calendar_32px_757575"},
                 {S::clf_bts_Passato, "img_calendar_remove_32px_18FFFF", "img_calendar_remove_32px_757575"}};
    for (const auto& c : cases) {
        // Both sides are pointers: the helper has to hand out the very image held by the shared
        // picture store, not an equal copy.
        EXPECT_EQ(H::GetBitmap48px(c.s, true), TCommon_Images_3::Instance().Image(QString::fromLatin1(c.on)));
        EXPECT_EQ(H::GetBitmap48px(c.s, false), TCommon_Images_3::Instance().Image(QString::fromLatin1(c.off)));
        EXPECT_EQ(H::GetColor(c.s, true), 0xFF18FFFFu);
        EXPECT_EQ(H::GetColor(c.s, false), 0xFF757575u);
    }
    // None is a legal state without a look of its own, giving null and 0, while a value outside
    // the enum such as 9 raises.
    EXPECT_EQ(H::GetBitmap48px(S::clf_bts_None, true), nullptr);
    EXPECT_EQ(H::GetColor(S::clf_bts_None, true), 0u);
    try {
        (void)H::GetColor(S(9), true);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    EXPECT_THROW((void)H::GetBitmap48px(S(9), false), Exception);
}

TEST_F(BookingStateFilter, HintsAndTags) {
    const char16_t* hints[] = {u"Prenotazione in corso", u"Prenotazione da confermare", u"Futuro", u"Passato"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FFrame->Buttons[size_t(i)]->toolTip(), QString::fromUtf16(hints[i]));
        EXPECT_EQ(FFrame->Buttons[size_t(i)]->property("Tag").toInt(), i + 1);
    }
    EXPECT_EQ(FFrame->size(), QSize(369, 74));
}

TEST_F(BookingStateFilter, SelectionMovesAndASecondClickClearsIt) {
    Click(0);
    Click(2);
    EXPECT_EQ(FFrame->FSelectedValue, S::clf_bts_Futuro);
    ASSERT_EQ(FChanges.size(), 2);
    EXPECT_EQ(FChanges[0], std::make_pair(S::clf_bts_SullaSpiaggia, true));
    EXPECT_EQ(FChanges[1], std::make_pair(S::clf_bts_Futuro, true));  // no report of "in progress" going off
    EXPECT_EQ(Shown(2), *H::GetBitmap48px(S::clf_bts_Futuro, true));
    EXPECT_EQ(Shown(0), *H::GetBitmap48px(S::clf_bts_SullaSpiaggia, false));
    FChanges.clear();
    Click(3);
    Click(3);
    EXPECT_EQ(FFrame->FSelectedValue, S::clf_bts_None);
    ASSERT_EQ(FChanges.size(), 2);
    // The first click reported (Passato, true) at index 0; the second, on the same button, reports
    // it going off.
    EXPECT_EQ(FChanges[1], std::make_pair(S::clf_bts_Passato, false));
    EXPECT_EQ(Shown(3), *H::GetBitmap48px(S::clf_bts_Passato, false));
}

TEST_F(BookingStateFilter, ClearReportsNothingAndDropsAWaitingClick) {
    Click(1);
    FChanges.clear();
    FFrame->Clear();
    EXPECT_EQ(FFrame->FSelectedValue, S::clf_bts_None);
    QTest::mouseClick(FFrame->Buttons[0], Qt::LeftButton);
    FFrame->Clear();  // the click waiting is dropped
    // Gives a click that survived Clear() time to fire, so the empty list below proves it was
    // dropped.
    QTest::qWait(120);
    EXPECT_TRUE(FChanges.isEmpty());
    EXPECT_EQ(FFrame->FSelectedValue, S::clf_bts_None);
    FFrame->SetIsEnabled(false);
    QTest::mouseClick(FFrame->Buttons[0], Qt::LeftButton);
    QTest::qWait(120);
    EXPECT_TRUE(FChanges.isEmpty());
}

}  // namespace Frame_CustomerList_Filter_BookingState_Test_detail
