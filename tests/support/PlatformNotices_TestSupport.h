#pragma once
// The offscreen platform's notices of the window operations it leaves out (raising a window,
// grabbing the keyboard, size hints...): every widget test prints them by the hundred and they
// say nothing about the program. The test main installs a filter that drops exactly those and
// hands every other message to the handler that was in place before it.

#include <QString>
#include <QtGlobal>

namespace calvexa_test {

// True for a warning the offscreen platform prints for a window operation it does not support.
bool IsOffscreenPlatformNotice(QtMsgType a_type, const QString& a_message);

// Installed for its lifetime: drops the notices above and passes every other message to the
// handler in place when it was made; the destructor puts that handler back. Filters nest, the
// inner one made and destroyed inside the outer one's life.
class TPlatformNoticeFilter {
public:
    TPlatformNoticeFilter();
    ~TPlatformNoticeFilter();
    TPlatformNoticeFilter(const TPlatformNoticeFilter&) = delete;
    TPlatformNoticeFilter& operator=(const TPlatformNoticeFilter&) = delete;

private:
    QtMessageHandler FReplaced = nullptr;   // the handler in place before this filter
    QtMessageHandler FOuterNext = nullptr;  // where an outer filter sent messages on
};

}  // namespace calvexa_test
