/*
 * Checks that a connection object made for a window works on the one connection controller of the
 * process, and that every new object announces the database location once, even when it is the
 * same as before.
 */
#include <gtest/gtest.h>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/MessageManager_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "App/TMain_ClientConnection_Server_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

TEST(MainClientConnectionServer, FollowsTheProcessWideController) {
    calvexa_test::EnsureApp();
    TTempDocumentsFolder docs{false};
    TMain_ClientConnection_Server connection;
    QStringList lines;
    connection.SetOnLogText([&](const QString& a_line) { lines.append(a_line); });
    connection.DbLocation_DetermineDatabaseBasedOnCfg();
    EXPECT_EQ(connection.ConfiguredDb(), TDb_Enum::db_Embedded_FireDAC);
    EXPECT_FALSE(connection.IsOnServer());
    EXPECT_TRUE(connection.AndroidBack());
    EXPECT_FALSE(lines.isEmpty());
    QString technical;
    EXPECT_EQ(connection.DeterminaLatoPiuRecente(&technical), 0);  // no cache info on this device
    EXPECT_FALSE(technical.isEmpty());
    connection.SetSospendi(true);
    // Read from the shared controller and not from the connection, which shows that the setting
    // was passed on.
    EXPECT_TRUE(GetClientConnectionController().FSospendi);
    connection.SetSospendi(false);
    // The callback writes to lines, which is destroyed before connection, so it is detached first.
    connection.SetOnLogText(nullptr);
}

TEST(MainClientConnectionServer, ANewWindowHearsTheLocationOnceEvenWhenItHasNotChanged) {
    calvexa_test::EnsureApp();
    TTempDocumentsFolder docs{false};
    int heard = 0;
    const int sub = TMessageManager::DefaultManager().SubscribeToMessage<TConnectionStatusChangedMessage>(
        [&](const void*, const TConnectionStatusChangedMessage&) { ++heard; });
    {
        // The inner block ends this object before the second one is made, as when a window is
        // closed and another opened.
        TMain_ClientConnection_Server first;
        first.DbLocation_DetermineDatabaseBasedOnCfg();
    }
    EXPECT_EQ(heard, 1);
    {
        TMain_ClientConnection_Server second;
        second.DbLocation_DetermineDatabaseBasedOnCfg();
        second.DbLocation_DetermineDatabaseBasedOnCfg();  // nothing new: not announced again
    }
    EXPECT_EQ(heard, 2);
    // The manager outlives the test, while the callback refers to the local counter.
    TMessageManager::DefaultManager().Unsubscribe<TConnectionStatusChangedMessage>(sub);
}
