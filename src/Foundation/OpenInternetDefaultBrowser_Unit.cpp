/*
 * Hands an address to the desktop's default program once its scheme has been accepted. The text
 * form of Open only trims and parses, then continues in the QUrl form, which leaves http and https
 * to OpenHttpURLInDefaultBrowser and opens mailto and skype itself. OpenMailto goes the same way
 * with a URL from MailtoUrl; an invalid one ends as false.
 */
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <exception>

#include "Foundation/OpenURL_Unit.h"

using namespace Qt::StringLiterals;

bool TDefaultBrowser::Open(const QString& a_address) {
    const QString testo = a_address.trimmed();
    if (testo.isEmpty()) return false;
    return Open(QUrl(testo, QUrl::TolerantMode));
}

bool TDefaultBrowser::Open(const QUrl& a_url) {
    try {
        if (!a_url.isValid()) return false;
        const QString scheme = a_url.scheme().toLower();
        if (scheme == u"http"_s || scheme == u"https"_s) return OpenHttpURLInDefaultBrowser(a_url);
        if (scheme != u"mailto"_s && scheme != u"skype"_s) return false;
        // Without "//" the target is the path, so a bare "mailto:" stops here.
        if (a_url.path().isEmpty()) return false;
        return QDesktopServices::openUrl(a_url);
    } catch (const std::exception&) {
        return false;
    }
}

QUrl TDefaultBrowser::MailtoUrl(const QString& a_email) {
    const QString indirizzo = a_email.trimmed();
    if (indirizzo.isEmpty() || !indirizzo.contains(u'@')) return QUrl();
    QUrl url;
    url.setScheme(u"mailto"_s);
    // DecodedMode takes a "%" literally too: "a%41@b" does not become "aA@b".
    url.setPath(indirizzo, QUrl::DecodedMode);
    return url.isValid() ? url : QUrl();
}

bool TDefaultBrowser::OpenMailto(const QString& a_email) { return Open(MailtoUrl(a_email)); }

bool TDefaultBrowser::Explore(const QString& a_path) {
    try {
        if (a_path.trimmed().isEmpty()) return false;
        const QFileInfo info(a_path);
        // A relative path would depend on the process's current folder.
        if (!info.isAbsolute()) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath())));
    } catch (const std::exception&) {
        return false;
    }
}
