/*
 * Tests the messages by which views are asked to close, and the small argument record for the
 * entry animation. A listener subscribes to the shared message manager, a send function is called,
 * and the test looks at what arrived. The direct message is delivered inside the call, while the
 * other close message comes later through the event loop unless its delay is zero.
 */
#include <gtest/gtest.h>

#include "Foundation/IView_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "UIKitTestWait.h"

using namespace Qt::StringLiterals;

namespace IView_Test_detail {
using uikit_test::AttendiFinche;

// Sets a field first, so that Clear has something to undo.
TEST(ViewAnimationArgs, EmptyAndClearGiveZero) {
    TPreparaPerAnimazioneDiIngresso_Args a;
    a.FFromViewId = 12;
    a.Clear();
    EXPECT_EQ(a, TPreparaPerAnimazioneDiIngresso_Args::Empty());
    EXPECT_EQ(TPreparaPerAnimazioneDiIngresso_Args::Empty().FFromViewId, 0);
}

// Subscribes for the test's life.
template <class M>
class TAscolto {
public:
    explicit TAscolto(std::function<void(const void*, const M&)> a_fn) {
        // The id returned here is the key for leaving again. The manager is shared by the whole
        // process, so a listener left behind would call a lambda whose captured locals are gone.
        // In the tests the listener is declared after those locals and is therefore destroyed
        // before them.
        FId = TMessageManager::DefaultManager().SubscribeToMessage<M>(std::move(a_fn));
    }
    ~TAscolto() { TMessageManager::DefaultManager().Unsubscribe<M>(FId); }

private:
    int32_t FId;
};

TEST(ViewMessages, SendCloseDeliversDuringTheCall) {
    int received = 0;
    QString id;
    bool result = false;
    TAscolto<TViewMessage> l([&](const void* a_sender, const TViewMessage& m) {
        ++received;
        id = m.UniqueViewId();
        result = m.ModalResult();
        EXPECT_EQ(m.Kind(), TViewMessageKind_Enum::vmkClose);
        EXPECT_EQ(m.WeakObj(), nullptr);
        EXPECT_EQ(m.StrongObj(), nullptr);
        EXPECT_EQ(a_sender, nullptr);
    });
    TViewMessage::SendClose(u"{ABC}"_s, true);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(id, u"{ABC}"_s);
    EXPECT_TRUE(result);
}

TEST(ViewMessages, ViewCloseMessageArrivesFortyMillisecondsLaterNotDuringTheCall) {
    // The delayed delivery needs an application object and its event loop, which the wait below
    // keeps running.
    calvexa_test::EnsureApp();
    QStringList ids;
    QList<bool> results;
    TAscolto<TQBX_ViewClose_Message> l([&](const void*, const TQBX_ViewClose_Message& m) {
        ids.append(m.ViewId());
        results.append(m.Risultato());
    });
    SendViewCloseMessage(u"{V1}"_s, true);
    SendViewCloseMessageForId(false);
    // Nothing may arrive until the event loop runs; a delivery during the calls would already have
    // filled the list.
    EXPECT_TRUE(ids.isEmpty());
    ASSERT_TRUE(AttendiFinche([&] { return ids.size() == 2; }));
    // Both messages have the same delay and must keep the order of sending. The call that takes no
    // id delivers an empty one.
    EXPECT_EQ(ids, (QStringList{u"{V1}"_s, QString()}));
    EXPECT_EQ(results, (QList<bool>{true, false}));
}

TEST(ViewMessages, DelayZeroSendsAtOnceWithTheSenderAndNullSendsNothing) {
    int received = 0;
    const void* sender = nullptr;
    int token = 0;
    TAscolto<TQBX_ViewClose_Message> l([&](const void* a_sender, const TQBX_ViewClose_Message&) {
        ++received;
        sender = a_sender;
    });
    // token serves just for its address, which the listener must get back as the sender. No
    // application is set up in this test, because a delay of zero delivers directly.
    InviaMessaggioConRitardo(0, &token, std::make_unique<TQBX_ViewClose_Message>(u"x"_s, true));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(sender, &token);
    InviaMessaggioConRitardo(0, &token, nullptr);
    InviaMessaggioConRitardo(10, &token, nullptr);
    EXPECT_EQ(received, 1);
}

}  // namespace
