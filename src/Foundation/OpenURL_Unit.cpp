#include "OpenURL_Unit.h"

#include <QDesktopServices>
#include <QUrl>
#include <exception>

using namespace Qt::StringLiterals;

bool OpenHttpURLInDefaultBrowser(const QString& a_url) {
    try {
        const QString trimmed = a_url.trimmed();
        if (trimmed.isEmpty()) return false;
        const QUrl url(trimmed, QUrl::TolerantMode);
        if (!url.isValid() || url.host().isEmpty()) return false;
        const QString scheme = url.scheme();
        if (scheme != u"http"_s && scheme != u"https"_s) return false;
        return QDesktopServices::openUrl(url);
    } catch (const std::exception&) {
        return false;
    }
}
