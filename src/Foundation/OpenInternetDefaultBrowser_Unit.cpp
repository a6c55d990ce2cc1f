#include "OpenInternetDefaultBrowser_Unit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <exception>

using namespace Qt::StringLiterals;

bool TDefaultBrowser::Open(const QString& a_address) {
    try {
        const QString testo = a_address.trimmed();
        if (testo.isEmpty()) return false;
        const QUrl url(testo, QUrl::TolerantMode);
        if (!url.isValid()) return false;
        const QString scheme = url.scheme().toLower();
        if (scheme == u"http"_s || scheme == u"https"_s) {
            if (url.host().isEmpty()) return false;
        } else if (scheme == u"mailto"_s || scheme == u"skype"_s) {
            if (url.path().isEmpty()) return false;
        } else {
            return false;
        }
        return QDesktopServices::openUrl(url);
    } catch (const std::exception&) {
        return false;
    }
}

bool TDefaultBrowser::Explore(const QString& a_path) {
    try {
        if (a_path.trimmed().isEmpty()) return false;
        const QFileInfo info(a_path);
        if (!info.isAbsolute()) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath())));
    } catch (const std::exception&) {
        return false;
    }
}
