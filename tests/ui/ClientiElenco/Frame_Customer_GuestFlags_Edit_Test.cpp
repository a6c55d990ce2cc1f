/*
 * Drives the four-flag editor frame with simulated mouse clicks and checks the pictures and
 * colours it draws with. The first two tests need no frame: they look only at the picture store
 * and at the helper that maps a flag and its state to a colour and a bitmap. The others use a
 * fixture that records each change the frame reports. A click is handled later, from the event
 * loop, so a test clicks, lets the handling run, and only then reads the flags or the recorded
 * changes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTransform>
#include <QVBoxLayout>

#include "UI/ClientiElenco/Common_Images_3_Unit.h"
#include "UI/ClientiElenco/Frame_Customer_GuestFlags_Edit_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_Customer_GuestFlags_Edit_Test_detail {

using F = TCustomer_Flag;

// Gives every test a new frame that is visible but not yet prepared, so its buttons are still
// disabled. Changes are appended in the order they are reported, which lets a test check both
// their number and their sequence.
class GuestFlagsEdit : public testing::Test {
protected:
    void SetUp() override {
        // The application object has to exist before the first widget is built; Qt aborts
        // otherwise.
        calvexa_test::EnsureApp();
        FFrame = std::make_unique<TFrame_Customer_GuestFlags_Edit>();
        FFrame->FOnChanged = [this](F a_flag, bool a_on) { FChanges.append({a_flag, a_on}); };
        FFrame->show();
    }
    // Indexes run from 0 to 3: pin, bookmark, flag, star. The click is only queued by this call,
    // so reading the flags straight afterwards would still show the old state.
    void Click(int a_index) { QTest::mouseClick(FFrame->Buttons[size_t(a_index)], Qt::LeftButton); }
    // Lets the delayed handling run.
    void Settle() {
        (void)QTest::qWaitFor([&] { return !FFrame->ClickPending(); }, calvexa_test::kHangMs);
        // Keeps the event loop turning a little after the click is no longer pending, so that
        // events queued by the handling are also delivered.
        QTest::qWait(20);
    }
    // Packs the four output values of Save into an array, so one comparison covers all the flags
    // and a failure prints them together.
    std::array<bool, 4> Flags() const {
        std::array<bool, 4> f{};
        FFrame->Save(f[0], f[1], f[2], f[3]);
        return f;
    }
    // QImage comparison treats different pixel formats as different images, and a trip through
    // QPixmap may change the format. Both sides are therefore brought to this one before
    // comparing.
    static QImage Shown(const QLabel* a_label) { return a_label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    std::unique_ptr<TFrame_Customer_GuestFlags_Edit> FFrame;
    QList<std::pair<F, bool>> FChanges;
};

TEST(GuestFlagsPictures, SixteenPicturesInTheirSizesAndColours) {
    calvexa_test::EnsureApp();
    const QStringList names = TCommon_Images_3::Instance().Names();
    EXPECT_EQ(names.size(), 16);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage* img = TCommon_Images_3::Instance().Image(name);
        // Fatal on purpose: the pointer is dereferenced just below.
        ASSERT_NE(img, nullptr);
        const int size = name.contains(u"_48px_"_s) ? 48 : 32;
        EXPECT_EQ(img->size(), QSize(size, size));
        // Some pixel is the colour the name gives, fully opaque.
        const QRgb colour = 0xFF000000u | name.right(6).toUInt(nullptr, 16);
        bool found = false;
        for (int y = 0; y < size && !found; ++y)
            for (int x = 0; x < size && !found; ++x) found = img->pixel(x, y) == colour;
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(TCommon_Images_3::Instance().Image(u"img_none"_s), nullptr);
}

TEST(GuestFlagsPictures, ColoursAndBitmapsOfEachFlag) {
    calvexa_test::EnsureApp();
    // The pin uses the same shape for on and off and changes only its colour, while the other
    // three switch to an outline picture when off.
    const struct {
        F flag;
        uint32_t on;
        const char* onName;
        const char* offName;
    } cases[] = {{F::cf_Pin, 0xFFF29571u, "img_pin_48px_F29571", "img_pin_48px_c0c0c0"},
                 {F::cf_Bookmark, 0xFFC62828u, "img_bookmark_48px_C62828", "img_bookmark_outline_48px_C0C0C0"},
                 {F::cf_Flag, 0xFF1976D2u, "img_flag_variant_48px_1976D2", "img_flag_variant_outline_48px_C0C0C0"},
                 {F::cf_Star, 0xFF4DD0E1u, "img_star_48px_4DD0E1", "img_star_outline_48px_C0C0C0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TCustomer_Flag_Helper::GetColor(c.flag, true), c.on);
        EXPECT_EQ(TCustomer_Flag_Helper::GetColor(c.flag, false), 0xFFC0C0C0u);
        // Compares pointers, not pixels: the helper has to hand out the very image held by the
        // store, not a copy of it.
        EXPECT_EQ(TCustomer_Flag_Helper::GetBitmap48px(c.flag, true), TCommon_Images_3::Instance().Image(QString::fromLatin1(c.onName)));
        EXPECT_EQ(TCustomer_Flag_Helper::GetBitmap48px(c.flag, false), TCommon_Images_3::Instance().Image(QString::fromLatin1(c.offName)));
    }
    EXPECT_EQ(TCustomer_Flag_Helper::GetColor(F::cf_NotSpecified, true), 0u);
    EXPECT_EQ(TCustomer_Flag_Helper::GetBitmap48px(F::cf_NotSpecified, true), nullptr);
    // 9 matches none of the flags in the table above and must give no picture rather than some
    // default one.
    EXPECT_EQ(TCustomer_Flag_Helper::GetBitmap48px(F(9), false), nullptr);
}

TEST_F(GuestFlagsEdit, EmptyAndDisabledUntilPrepared) {
    EXPECT_TRUE(FFrame->objectName().startsWith(u"TFrame_Customer_GuestFlags_Edit"_s));
    // Two frames alive together must not share an object name, although both begin with the class
    // name.
    TFrame_Customer_GuestFlags_Edit second;
    EXPECT_NE(second.objectName(), FFrame->objectName());
    // Tooltips count from 1, so the button at index 2 speaks of number 3.
    EXPECT_EQ(FFrame->Buttons[2]->toolTip(), u"Tocca per impostare la segnalazione 3"_s);
    EXPECT_FALSE(FFrame->IsModified());
    EXPECT_FALSE(FFrame->Buttons[0]->isEnabled());
    Click(0);
    Settle();
    EXPECT_TRUE(FChanges.isEmpty());
    // The values passed here become the reference for IsModified, so a flag that starts on does
    // not count as a change.
    FFrame->Prepare(false, true, false, false);
    EXPECT_TRUE(FFrame->Buttons[0]->isEnabled());
    EXPECT_EQ(Flags(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_FALSE(FFrame->IsModified());
}

TEST_F(GuestFlagsEdit, EditModeTogglesEachFlagOnItsOwn) {
    FFrame->Prepare(false, false, false, false);
    Click(0);
    Settle();
    EXPECT_TRUE(FFrame->IsModified());
    Click(3);
    Settle();
    EXPECT_EQ(Flags(), (std::array<bool, 4>{true, false, false, true}));
    ASSERT_EQ(FChanges.size(), 2);
    EXPECT_EQ(FChanges[0], std::make_pair(F::cf_Pin, true));
    EXPECT_EQ(FChanges[1], std::make_pair(F::cf_Star, true));
    // Clicking both flags back restores the prepared values, and the frame is then unmodified
    // again: the state is compared with the starting one, not remembered as "something was
    // clicked".
    Click(0);
    Settle();
    Click(3);
    Settle();
    EXPECT_FALSE(FFrame->IsModified());
    EXPECT_EQ(FChanges.last(), std::make_pair(F::cf_Star, false));
    FFrame->Clear();
    EXPECT_FALSE(FFrame->IsModified());
}

TEST_F(GuestFlagsEdit, TwoQuickClicksAreHandledOnce) {
    FFrame->Prepare(false, false, false, false);
    // No Settle between the clicks, so the second and third arrive while the first is pending.
    // Were the second handled, the bookmark would be off again; were the third, the flag at index
    // 2 would be on.
    Click(1);
    Click(1);
    Click(2);
    Settle();
    EXPECT_EQ(Flags(), (std::array<bool, 4>{false, true, false, false}));
    ASSERT_EQ(FChanges.size(), 1);
    EXPECT_EQ(FChanges[0], std::make_pair(F::cf_Bookmark, true));
}

TEST_F(GuestFlagsEdit, AClickWaitingWhenClearedIsDropped) {
    FFrame->Prepare(false, false, false, false);
    Click(2);
    FFrame->Clear();
    Settle();
    // Leaves time for a late timer to fire, so that a click merely delayed, not dropped, would be
    // noticed.
    QTest::qWait(100);
    EXPECT_TRUE(FChanges.isEmpty());
    EXPECT_EQ(Flags(), (std::array<bool, 4>{}));
}

// Choosing the star switches the pin off, and clicking the star again leaves no flag at all, so an
// empty choice stays reachable. Only the last reported change is checked after each step.
TEST_F(GuestFlagsEdit, FilterModeKeepsAtMostOneFlag) {
    FFrame->Clear();
    FFrame->ImpostaModalitaFiltro();
    FFrame->Prepare(false, false, false, false);
    Click(0);
    Settle();
    Click(3);
    Settle();
    EXPECT_EQ(Flags(), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(FChanges.last(), std::make_pair(F::cf_Star, true));
    Click(3);
    Settle();
    EXPECT_EQ(Flags(), (std::array<bool, 4>{}));
    EXPECT_EQ(FChanges.last(), std::make_pair(F::cf_Star, false));
    EXPECT_EQ(FFrame->Images[0]->pixmap().size(), QSize(32, 32));
}

TEST_F(GuestFlagsEdit, ThePinLiesDownWhenOff) {
    FFrame->Prepare(false, false, false, false);
    // A quarter turn of a square picture moves whole pixels without blending, so the result can be
    // compared exactly.
    const QImage off = TCustomer_Flag_Helper::GetBitmap48px(F::cf_Pin, false)->transformed(QTransform().rotate(90));
    EXPECT_EQ(Shown(FFrame->Images[0]), off.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    FFrame->Prepare(true, false, false, false);
    EXPECT_EQ(Shown(FFrame->Images[0]),
              TCustomer_Flag_Helper::GetBitmap48px(F::cf_Pin, true)->convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Other flags stand as they are.
    EXPECT_EQ(Shown(FFrame->Images[3]),
              TCustomer_Flag_Helper::GetBitmap48px(F::cf_Star, false)->convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(GuestFlagsEdit, TheRippleWidensToTheRowAndFades) {
    QWidget* feedback = FFrame->rCustomerFlag_Feedback;
    EXPECT_EQ(TClickFeedbackHelper::Opacity(feedback), 0.0);
    EXPECT_TRUE(feedback->testAttribute(Qt::WA_TransparentForMouseEvents));
    // It starts over the clicked button, as high as the row.
    TClickFeedbackHelper::Feedback_Run(FFrame->Buttons[2], feedback, 0.4);
    EXPECT_EQ(feedback->geometry(), QRect(FFrame->Buttons[2]->x(), 0, 50, FFrame->Layout3->height()));
    EXPECT_DOUBLE_EQ(TClickFeedbackHelper::Opacity(feedback), 0.4);
    const QRect row(0, 0, FFrame->Layout3->width(), FFrame->Layout3->height());
    // Both conditions are needed: the row width alone does not show that the fade has ended. The
    // opacity has just been checked to be 0.4, so the wait cannot succeed before the animation
    // moves.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return feedback->geometry() == row && TClickFeedbackHelper::Opacity(feedback) == 0.0; },
                        calvexa_test::kHangMs));
    // From a point: one pixel wide, fully opaque at first.
    TClickFeedbackHelper::Feedback_Run(feedback, 120);
    EXPECT_EQ(feedback->geometry(), QRect(120, 0, 1, FFrame->Layout3->height()));
    EXPECT_DOUBLE_EQ(TClickFeedbackHelper::Opacity(feedback), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TClickFeedbackHelper::Opacity(feedback) == 0.0; }, calvexa_test::kHangMs));
    // A click plays it in the flag's new colour.
    FFrame->Prepare(false, false, false, false);
    Click(2);
    Settle();
    // 1976D2 is the "on" colour of the flag at index 2. Letter case is ignored because it makes no
    // difference in a style sheet.
    EXPECT_TRUE(feedback->styleSheet().contains(u"#1976d2"_s, Qt::CaseInsensitive));
    // No expectation follows these two calls: with a null widget they only have to return without
    // crashing.
    TClickFeedbackHelper::Feedback_Init(nullptr);
    TClickFeedbackHelper::Feedback_Run(nullptr, feedback, 1);
}

TEST_F(GuestFlagsEdit, ScreenGrabsOfBothModes) {
    QWidget host;
    host.setStyleSheet(u"background-color: white;"_s);
    auto* v = new QVBoxLayout(&host);
    // The host owns both frames through the parent argument and deletes them when it goes out of
    // scope, so nothing is deleted by hand.
    auto* edit = new TFrame_Customer_GuestFlags_Edit(&host);
    edit->Prepare(true, false, true, false);
    auto* filter = new TFrame_Customer_GuestFlags_Edit(&host);
    filter->Clear();
    filter->ImpostaModalitaFiltro();
    filter->Prepare(false, false, false, true);
    v->addWidget(edit);
    v->addWidget(filter);
    host.show();
    QApplication::processEvents();
    // The picture is written only when the variable names a folder; the size check below runs in
    // either case.
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty())
        host.grab().save(QDir(QString::fromUtf8(dir)).filePath(u"guest_flags_edit.png"_s));
    EXPECT_EQ(edit->size(), QSize(369, 76));
}

}  // namespace Frame_Customer_GuestFlags_Edit_Test_detail
