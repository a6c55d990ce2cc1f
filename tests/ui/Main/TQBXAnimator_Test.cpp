// The modal frame slide: where a frame ends, what it is told, and that a frame freed or a
// destroyer freed in the middle of a slide is never touched afterwards.
#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "../Kit/KitUiTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Main/TQBXAnimator_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBXAnimator_Test_detail {

using kit_test::AttendiFinche;

namespace {

class TFrameRegistra : public QWidget, public I_QBX_ModalFrameAnimation {
public:
    explicit TFrameRegistra(QStringList* a_log) : FLog(a_log) {}
    void ModalFrameAnimation(TModalFrameAnimation_State_Enum a_s) override { *FLog << QString::number(int(a_s)); }
    QStringList* FLog;
};

class Animatore : public ::testing::Test {
protected:
    void SetUp() override {
        TQBXAnimator::Uninitialize();  // whatever an earlier slide left
        FForm.resize(320, 480);
        FForm.show();
    }
    void TearDown() override { TQBXAnimator::Uninitialize(); }
    QWidget FForm;
};

}  // namespace

TEST_F(Animatore, AFrameSlidesUpToCoverTheWindowThenDownAndIsFreed) {
    QStringList log;
    QWidget figlio(&FForm);  // the control the frame is shown from
    EXPECT_EQ(TAnimationDestroyer::Instance(), nullptr);
    QPointer<TFrameRegistra> v = new TFrameRegistra(&log);
    int mostrata = 0, nascosta = 0;
    TQBXAnimator::ShowView(&figlio, v, [&] { ++mostrata; }, [&] { ++nascosta; });
    ASSERT_NE(TAnimationDestroyer::Instance(), nullptr);  // made on first use
    EXPECT_EQ(v->parentWidget(), &FForm);
    EXPECT_EQ(v->geometry(), QRect(0, 480, 320, 480));  // starts below the bottom edge
    EXPECT_TRUE(TAnimationDestroyer::Instance()->InCorso(v));
    ASSERT_TRUE(AttendiFinche([&] { return mostrata == 1; }));
    EXPECT_EQ(v->geometry(), QRect(0, 0, 320, 480));  // ends in place, over the whole window
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(log, (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(nascosta, 0);

    TQBXAnimator::HideAndFree(v);
    kit_test::Attendi(60);
    EXPECT_EQ(v->y(), 0);  // waits a tenth of a second before moving
    ASSERT_TRUE(AttendiFinche([&] { return !v; }));
    EXPECT_EQ(nascosta, 1);
    EXPECT_EQ(mostrata, 1);
    EXPECT_EQ(log, (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_FALSE(TAnimationDestroyer::Instance()->Traccia(v.data()));
}

TEST_F(Animatore, AFrameFreedDuringItsSlideIsNeverTouchedAfter) {
    for (const bool inUscita : {false, true}) {
        QStringList log;
        int procedure = 0;
        auto* v = new TFrameRegistra(&log);
        TQBXAnimator::ShowView(&FForm, v, [&] { ++procedure; }, [&] { ++procedure; });
        if (inUscita) {
            ASSERT_TRUE(AttendiFinche([&] { return procedure == 1; }));
            TQBXAnimator::HideAndFree(v);
            kit_test::Attendi(200);  // mid-slide
        } else {
            kit_test::Attendi(100);
        }
        const int prima = procedure;
        const QStringList logPrima = log;
        delete v;
        EXPECT_FALSE(TAnimationDestroyer::Instance()->Traccia(v));
        // The slide's end would have come by now: under ASan any touch of the freed frame fails here.
        kit_test::Attendi(TQBXAnimator::kDurataMs + 300);
        EXPECT_EQ(procedure, prima);
        EXPECT_EQ(log, logPrima);
    }
}

TEST_F(Animatore, UninitializeInTheMiddleOfASlideRunsNothingMore) {
    QStringList log;
    int procedure = 0;
    QPointer<TFrameRegistra> a = new TFrameRegistra(&log);
    TQBXAnimator::ShowView(&FForm, a, [&] { ++procedure; }, [&] { ++procedure; });
    ASSERT_TRUE(AttendiFinche([&] { return procedure == 1; }));
    TQBXAnimator::HideAndFree(a);  // still in its delay
    TQBXAnimator::Uninitialize();
    EXPECT_EQ(TAnimationDestroyer::Instance(), nullptr);
    kit_test::Attendi(TQBXAnimator::kDurataMs + 300);
    EXPECT_EQ(procedure, 1);
    ASSERT_TRUE(a);  // left where it was, still the window's child
    EXPECT_EQ(a->parentWidget(), &FForm);
    // The next slide makes a new destroyer.
    TQBXAnimator::HideAndFree(a);
    ASSERT_TRUE(AttendiFinche([&] { return !a; }));
}

TEST_F(Animatore, MissingViewsAndFormsAreRefusedWithTheirMessages) {
    struct Caso {
        std::function<void()> Fai;
        QString Testo;
    };
    QWidget solo;
    const Caso casi[] = {
        {[&] { TQBXAnimator::ShowView(&FForm, nullptr, {}, {}); }, u"[TQBXAnimator].ShowView() view == null."_s},
        {[&] { TQBXAnimator::ShowView(nullptr, &solo, {}, {}); }, u"[TQBXAnimator].ShowView() parentForm == null."_s},
        {[&] { TQBXAnimator::ShowView(&solo, &solo, {}, {}); }, u"[TQBXAnimator].ShowView() parentForm == null."_s},
        {[&] { TQBXAnimator::HideAndFree(nullptr); }, u"[TQBXAnimator].HideAndFree() Height!"_s},
    };
    for (const Caso& c : casi) {
        try {
            c.Fai();
            ADD_FAILURE() << c.Testo.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Testo);
        }
    }
}

}  // namespace TQBXAnimator_Test_detail

namespace TQBXAnimator_Test_detail {

TEST_F(Animatore, AShowDuringTheHideDelayKeepsTheFrameInPlace) {
    QStringList log;
    int mostrata = 0, nascosta = 0;
    QPointer<TFrameRegistra> v = new TFrameRegistra(&log);
    TQBXAnimator::ShowView(&FForm, v, [&] { ++mostrata; }, [&] { ++nascosta; });
    ASSERT_TRUE(AttendiFinche([&] { return mostrata == 1; }));
    TQBXAnimator::HideAndFree(v);
    TQBXAnimator::ShowView(&FForm, v, [&] { ++mostrata; }, [&] { ++nascosta; });  // within the delay
    ASSERT_TRUE(AttendiFinche([&] { return mostrata == 2; }));
    kit_test::Attendi(TQBXAnimator::kDurataMs + 300);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->geometry(), QRect(0, 0, 320, 480));
    EXPECT_EQ(nascosta, 0);
    // A procedure may start the next slide of its own frame.
    TQBXAnimator::HideAndFree(v);
    ASSERT_TRUE(AttendiFinche([&] { return !v; }));
    EXPECT_EQ(nascosta, 1);
    QPointer<TFrameRegistra> w = new TFrameRegistra(&log);
    TQBXAnimator::ShowView(&FForm, w, [&] { TQBXAnimator::HideAndFree(w); }, [&] { ++nascosta; });
    ASSERT_TRUE(AttendiFinche([&] { return !w; }));
    EXPECT_EQ(nascosta, 2);
}

}  // namespace TQBXAnimator_Test_detail
