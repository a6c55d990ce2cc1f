/*
 * Opens web addresses through the desktop service, with or without a Yes/No question first. The
 * text form trims and parses, and the QUrl form holds the checks on scheme and host. The asking
 * form ends in the same text form, so a Yes does not bypass them.
 */
#include "Foundation/OpenURL_Unit.h"

#include <QDesktopServices>
#include <QUrl>
#include <exception>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

bool OpenHttpURLInDefaultBrowser(const QString& a_url) {
    const QString trimmed = a_url.trimmed();
    if (trimmed.isEmpty()) return false;
    return OpenHttpURLInDefaultBrowser(QUrl(trimmed, QUrl::TolerantMode));
}

bool OpenHttpURLInDefaultBrowser(const QUrl& a_url) {
    try {
        // A URL can be valid and still have no host, so the host is tested separately.
        if (!a_url.isValid() || a_url.host().isEmpty()) return false;
        const QString scheme = a_url.scheme();
        if (scheme != u"http"_s && scheme != u"https"_s) return false;
        return QDesktopServices::openUrl(a_url);
    } catch (const std::exception&) {
        return false;
    }
}

QString OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum a_kind, const QString& a_url) {
    switch (a_kind) {
        case TUrlQualeEnum::urlq_Twitter:
            return TTraduci::Id(1625) + QLatin1Char('\n') + a_url;
        case TUrlQualeEnum::urlq_Facebook:
            return TTraduci::Id(1626) + QLatin1Char('\n') + a_url;
        case TUrlQualeEnum::urlq_OnlineManual:
            return u"Aprire la guida in linea ?"_s;
        case TUrlQualeEnum::urlq_Generico:
            break;
    }
    // Reached by urlq_Generico and by a value outside the enum.
    return TTraduci::Id(1627) + QLatin1Char('\n') + a_url;
}

bool OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum a_kind, const QString& a_url) {
    try {
        if (a_url.trimmed().isEmpty()) return false;
        const auto dialog = TDialogService::Get();
        // With no dialog service installed nobody can answer, which counts as a No.
        if (!dialog || !dialog->ChiediSiNo(OpenHttpURLInDefaultBrowser_TestoDomanda(a_kind, a_url))) return false;
        return OpenHttpURLInDefaultBrowser(a_url);
    } catch (const std::exception&) {
        return false;
    }
}
