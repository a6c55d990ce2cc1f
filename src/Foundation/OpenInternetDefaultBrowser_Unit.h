#pragma once
// Opening an address (a web page, a "mailto:" or "skype:" link) or a local folder or file with the
// system's default program. The address is handed over as one URL built with QUrl, never through a
// command interpreter; only the kinds of address named here are opened.

#include <QString>

class QUrl;

struct TDefaultBrowser {
    TDefaultBrowser() = delete;

    // http, https, mailto and skype addresses; false for any other scheme, an invalid address,
    // or when the system refused. Never raises.
    static bool Open(const QString& a_address);
    static bool Open(const QUrl& a_url);
    // A "mailto:" address for a customer's e-mail built as a URL: whatever the text holds ("?",
    // "&", spaces) stays part of the address and cannot add headers or a body. Invalid for an
    // empty text or one without "@".
    static QUrl MailtoUrl(const QString& a_email);
    static bool OpenMailto(const QString& a_email);
    // A local folder or file (absolute path); false for an empty path or when the system refused.
    static bool Explore(const QString& a_path);
    // Does nothing.
    static void OpenEmail() {}
};
