#pragma once
// Opening a web address with the system's default program, optionally after asking the
// operator (the question names the kind of page).

#include <QString>

class QUrl;

enum class TUrlQualeEnum { urlq_Generico, urlq_Twitter, urlq_Facebook, urlq_OnlineManual };

// Hands an http or https address to the system's default browser as one address (never
// through a command interpreter). False for any other kind of address, for an address that
// is not valid, or when the system refused; never raises.
[[nodiscard]] bool OpenHttpURLInDefaultBrowser(const QString& a_url);
// The same for an address already built.
[[nodiscard]] bool OpenHttpURLInDefaultBrowser(const QUrl& a_url);

// The question asked before opening an address of that kind (texts 1625, 1626, 1627 with a
// line break and the address; the online guide has a fixed text without the address).
QString OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum a_kind, const QString& a_url);

// Nothing for an empty address; otherwise asks Yes/No (No the default) through the installed
// dialog service and opens the address on Yes. Answers whether the address was opened.
bool OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum a_kind, const QString& a_url);
