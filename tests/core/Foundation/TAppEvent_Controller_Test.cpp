/*
 * Checks the list of application event handlers: its limit of ten, the calling order, the growing
 * ids, and the hook into the application, which is reported as installed while a handler is
 * registered and the application is graphical. The list is shared by the whole process, so the
 * tests remove what they add and count on finding it empty. Real Qt events are also sent, to see
 * that they reach a handler as application events.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QUrl>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/TAppEvent_Controller_Unit.h"


namespace TAppEvent_Controller_Test_detail {

namespace {

// qobject_cast gives null for a plain QCoreApplication and for no application at all, so both
// count as not graphical.
bool AppGrafica() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

TEST(AppEventController, TenRegistrationsTheEleventhRefusedAndLaterOnesCalledFirst) {
    QList<int> chiamati;
    QList<int32_t> ids;
    for (int i = 0; i < 10; ++i)
        ids << TAppEvent_Controller::AddHandler([&chiamati, i](TApplicationEvent, QObject*) {
            chiamati << i;
            return false;
        });
    for (int32_t id : ids) EXPECT_GT(id, 0);
    bool undicesimo = false;
    int32_t extra = TAppEvent_Controller::AddHandler([&](TApplicationEvent, QObject*) {
        undicesimo = true;
        return true;
    });
    EXPECT_EQ(extra, -1);
    EXPECT_EQ(TAppEvent_Controller::NumeroRegistrazioni(), 10);
    // A handler's false does not end the round: all ten run, the newest first, and Dispatch still
    // answers true.
    EXPECT_TRUE(TAppEvent_Controller::Dispatch(TApplicationEvent::BecameActive));
    EXPECT_FALSE(undicesimo);
    EXPECT_EQ(chiamati, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // A removed entry is free again; ids keep growing.
    int32_t tolto = ids.at(3);
    // The id is taken by reference and set to -1, so the caller is not left holding the old one.
    TAppEvent_Controller::RemoveHandler(tolto);
    EXPECT_EQ(tolto, -1);
    int32_t zero = 0;
    TAppEvent_Controller::RemoveHandler(zero);  // ignored
    EXPECT_EQ(zero, 0);
    const int32_t nuovo = TAppEvent_Controller::AddHandler([](TApplicationEvent, QObject*) { return true; });
    EXPECT_GT(nuovo, ids.last());
    // The new id takes the freed place so that the loop below removes it too.
    ids[3] = nuovo;
    EXPECT_EQ(TAppEvent_Controller::Installato(), AppGrafica());
    for (int32_t& id : ids) TAppEvent_Controller::RemoveHandler(id);
    EXPECT_EQ(TAppEvent_Controller::NumeroRegistrazioni(), 0);
    EXPECT_FALSE(TAppEvent_Controller::Installato());
}

TEST(AppEventController, TheHandlerIsClearedWithTheLastAndInstalledAgainWithANewLargerId) {
    int32_t a = TAppEvent_Controller::AddHandler([](TApplicationEvent, QObject*) { return true; });
    const int32_t primo = a;
    TAppEvent_Controller::RemoveHandler(a);
    EXPECT_FALSE(TAppEvent_Controller::Installato());
    QList<TApplicationEvent> ricevuti;
    int32_t b = TAppEvent_Controller::AddHandler([&](TApplicationEvent e, QObject*) {
        ricevuti << e;
        return true;
    });
    EXPECT_GT(b, primo);
    EXPECT_EQ(TAppEvent_Controller::Installato(), AppGrafica());
    if (AppGrafica()) {
        // Qt's own events reach the handler: a file-open request and the end of the program.
        QFileOpenEvent fo(QUrl(QStringLiteral("calvexa://show_booking?id=1")));
        QCoreApplication::sendEvent(QCoreApplication::instance(), &fo);
        EXPECT_EQ(TAppEvent_Controller::UltimoUrl(), QStringLiteral("calvexa://show_booking?id=1"));
        // The signal is invoked directly, so the handler has run on return and the program does
        // not actually quit.
        ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        SetApplicationTerminating(false);  // the program goes on for the other tests
        EXPECT_EQ(ricevuti, (QList<TApplicationEvent>{TApplicationEvent::OpenURL, TApplicationEvent::WillTerminate}));
    }
    TAppEvent_Controller::RemoveHandler(b);
}

}  // namespace TAppEvent_Controller_Test_detail
