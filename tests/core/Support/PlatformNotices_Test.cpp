#include <gtest/gtest.h>

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <functional>

#include "PlatformNotices_TestSupport.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace PlatformNotices_Test_detail {

QStringList& Ricevuti() {
    static QStringList r;
    return r;
}

void Raccogli(QtMsgType a_type, const QMessageLogContext&, const QString& a_message) {
    Ricevuti() << QString::number(int(a_type)) + u' ' + a_message;
}

// What reaches the handler under a filter, for messages sent through Qt's own logging.
QStringList Passati(const std::function<void()>& a_invia) {
    Ricevuti().clear();
    const QtMessageHandler prima = qInstallMessageHandler(Raccogli);
    {
        const calvexa_test::TPlatformNoticeFilter filtro;
        a_invia();
    }
    // The filter gave the collector back on its end: this one is collected too.
    qWarning("This plugin does not support raise()");
    qInstallMessageHandler(prima);
    return Ricevuti();
}

TEST(PlatformNotices, TheOffscreenPlatformsNoticesAreDroppedAndEveryOtherMessagePasses) {
    const QStringList passati = Passati([] {
        qWarning("This plugin does not support propagateSizeHints()");
        qWarning("This plugin does not support raise()");
        qWarning("This plugin does not support grabbing the keyboard");
        qWarning("This plugin does not support QCursor::setPos(); emulating movement within the application.");
        // Anything else passes: the program's own warnings, the same words at another level or
        // with more text, and a notice of the platform that tells of a real failure.
        qWarning("QPainter::begin: A paint device can only be painted by one painter at a time.");
        qDebug("This plugin does not support raise()");
        qCritical("This plugin does not support raise()");
        qWarning("This plugin does not support raise() of the second window");
        qWarning("This plugin does not support QPlatformServices::openUrl() for 'https://example.org'.");
    });
    const QString w = QString::number(int(QtWarningMsg)) + u' ';
    EXPECT_EQ(passati,
              (QStringList{
                  w + u"QPainter::begin: A paint device can only be painted by one painter at a time."_s,
                  QString::number(int(QtDebugMsg)) + u" This plugin does not support raise()"_s,
                  QString::number(int(QtCriticalMsg)) + u" This plugin does not support raise()"_s,
                  w + u"This plugin does not support raise() of the second window"_s,
                  w + u"This plugin does not support QPlatformServices::openUrl() for 'https://example.org'."_s,
                  w + u"This plugin does not support raise()"_s,
              }));
}

}  // namespace PlatformNotices_Test_detail
