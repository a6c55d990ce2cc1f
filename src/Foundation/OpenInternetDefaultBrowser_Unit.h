#pragma once
// Opening an address (a web page, a "mailto:" or "skype:" link) or a local folder or file with the
// system's default program. The address is handed over as one URL built with QUrl, never through a
// command interpreter; only the kinds of address named here are opened.

#include <QString>

struct TDefaultBrowser {
    TDefaultBrowser() = delete;

    // http, https, mailto and skype addresses; false for any other scheme, an invalid address,
    // or when the system refused. Never raises.
    static bool Open(const QString& a_address);
    // A local folder or file (absolute path); false for an empty path or when the system refused.
    static bool Explore(const QString& a_path);
    // Does nothing.
    static void OpenEmail() {}
};
