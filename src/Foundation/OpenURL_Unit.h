#pragma once
// Opening a web address with the system's default program.

#include <QString>

// Hands an http or https address to the system's default browser as one address (never
// through a command interpreter). False for any other kind of address, for an address that
// is not valid, or when the system refused; never raises.
[[nodiscard]] bool OpenHttpURLInDefaultBrowser(const QString& a_url);
