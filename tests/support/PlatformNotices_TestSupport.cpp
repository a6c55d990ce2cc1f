#include "PlatformNotices_TestSupport.h"

#include <QMessageLogContext>
#include <QStringList>
#include <atomic>

namespace calvexa_test {

namespace {

// Where the filter sends what it lets through; a plain function, so a message from another
// thread never reaches a filter object that is being destroyed.
std::atomic<QtMessageHandler> g_next{nullptr};

void FilteredHandler(QtMsgType a_type, const QMessageLogContext& a_context, const QString& a_message) {
    if (IsOffscreenPlatformNotice(a_type, a_message)) return;
    if (const QtMessageHandler next = g_next.load()) next(a_type, a_context, a_message);
}

}  // namespace

bool IsOffscreenPlatformNotice(QtMsgType a_type, const QString& a_message) {
    // The platform window's and cursor's defaults, which the offscreen plugin does not replace.
    static const QStringList kNotices{
        QStringLiteral("This plugin does not support propagateSizeHints()"),
        QStringLiteral("This plugin does not support raise()"),
        QStringLiteral("This plugin does not support lower()"),
        QStringLiteral("This plugin does not support setParent!"),
        QStringLiteral("This plugin does not support setting window opacity"),
        QStringLiteral("This plugin does not support setting window masks"),
        QStringLiteral("This plugin does not support grabbing the keyboard"),
        QStringLiteral("This plugin does not support grabbing the mouse"),
        QStringLiteral("This plugin does not support QCursor::setPos(); emulating movement within the application."),
    };
    return a_type == QtWarningMsg && kNotices.contains(a_message);
}

TPlatformNoticeFilter::TPlatformNoticeFilter() : FOuterNext(g_next.load()) {
    FReplaced = qInstallMessageHandler(FilteredHandler);
    // Qt answers its own default handler when none was installed.
    g_next = FReplaced == FilteredHandler ? FOuterNext : FReplaced;
}

TPlatformNoticeFilter::~TPlatformNoticeFilter() {
    qInstallMessageHandler(FReplaced);
    g_next = FOuterNext;
}

}  // namespace calvexa_test
