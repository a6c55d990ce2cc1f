/*
 * Checks the helper through which a screen is asked or told things it may not support: the back
 * key, a unique id, the steps of an animation, the call before it is freed. TFrame_Registra
 * answers them and writes each call to a shared log, while a plain QWidget and a null pointer
 * stand for screens that do not answer.
 */
#include <gtest/gtest.h>

#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_ViewHelper_Test_detail {
using kit_test::TFrame_Registra;

TEST(ViewHelper, BackKeyIsTrueWithoutAnAnswerOfTheScreen) {
    EXPECT_TRUE(TQBX_ViewHelper::SendAndroidBack(nullptr));
    QWidget plain;
    EXPECT_TRUE(TQBX_ViewHelper::SendAndroidBack(&plain));
    auto log = std::make_shared<QStringList>();
    TFrame_Registra frame(u"f"_s, log);
    // Only an answer from the screen itself can turn the result to false.
    frame.RispostaBack = false;
    EXPECT_FALSE(TQBX_ViewHelper::SendAndroidBack(&frame));
}

TEST(ViewHelper, UniqueIdIsEmptyWithoutTheInterfaceAndStableWithIt) {
    QWidget plain;
    EXPECT_TRUE(TQBX_ViewHelper::GetUniqueViewId(&plain).isEmpty());
    EXPECT_TRUE(TQBX_ViewHelper::GetUniqueViewId(nullptr).isEmpty());
    TFrame_Registra frame(u"f"_s, std::make_shared<QStringList>());
    const QString id = TQBX_ViewHelper::GetUniqueViewId(&frame);
    // A GUID in text form has 36 characters, and its two braces make 38.
    EXPECT_EQ(id.size(), 38);
    EXPECT_EQ(TQBX_ViewHelper::GetUniqueViewId(&frame), id);
}

TEST(ViewHelper, AnimationNotificationsReachOnlyScreensThatHaveThem) {
    auto log = std::make_shared<QStringList>();
    TFrame_Registra frame(u"f"_s, log);
    QWidget plain;
    // The casts give the three pointers one type, which the braced list needs.
    for (QObject* v : {static_cast<QObject*>(&frame), static_cast<QObject*>(&plain), static_cast<QObject*>(nullptr)}) {
        TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(v, TPreparaPerAnimazioneDiIngresso_Args{7});
        TQBX_ViewHelper::AnimazioneDiIngressoTerminata(v);
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(v);
        TQBX_ViewHelper::AnimazioneDiUscitaTerminata(v);
        TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(v);
    }
    // Fifteen calls leave five entries, all from the frame. The 7 comes from the argument of the
    // first call; the last call passes none and logs no number.
    EXPECT_EQ(*log, (QStringList{u"f:PrepIn7"_s, u"f:InEnd"_s, u"f:PrepOut"_s, u"f:OutEnd"_s, u"f:PrepIn"_s}));
    EXPECT_TRUE(TQBX_ViewHelper::IsView(&frame));
    EXPECT_FALSE(TQBX_ViewHelper::IsView(&plain));
}

TEST(ViewHelper, FreeAndNilViewDetachesThenCallsBeforeFreeOnceAndFrees) {
    QWidget host;
    auto log = std::make_shared<QStringList>();
    auto* frame = new TFrame_Registra(u"f"_s, log, &host);
    QPointer<QWidget> watch(frame);
    // The helper sets the caller's pointer to null, so a separate variable is passed and only the
    // QPointer is used to see the deletion. The log is shared and can still be read once the frame
    // is gone.
    TFrame_Registra* variable = frame;
    TQBX_ViewHelper::FreeAndNilView(variable);
    EXPECT_EQ(variable, nullptr);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(*log, QStringList{u"f:Free"_s});  // called once, after leaving the parent
    EXPECT_TRUE(host.children().isEmpty());

    QWidget* none = nullptr;
    TQBX_ViewHelper::FreeAndNilView(none);
    EXPECT_EQ(none, nullptr);

    auto* plain = new QWidget(&host);
    QPointer<QWidget> watchPlain(plain);
    TQBX_ViewHelper::FreeAndNilView(plain);
    EXPECT_TRUE(watchPlain.isNull());
}

TEST(ViewHelper, CopyBoundsPutsOneWindowExactlyOnAnother) {
    QWidget a, b;
    a.setGeometry(40, 50, 320, 240);
    Form_CopyBounds(&a, &b);
    EXPECT_EQ(b.geometry(), a.geometry());
    // A null on either side must be harmless.
    Form_CopyBounds(nullptr, &b);
    Form_CopyBounds(&a, nullptr);
}

}  // namespace
