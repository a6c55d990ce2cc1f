#pragma once
// Reads texts of the LAN server through its service methods: the page "spiaggia.html"
// (GetPOs) and the server's information texts (GetServerInfo, GetDbInfo). Every failure, from
// a device that is not connected to a server that answers with an error, becomes the error
// text: nothing raises out of the three readers. Any thread may call them; each call holds the
// server lock for its whole length.

#include <QString>
#include <memory>

class ICalvexaServerMethods;

class TSpiaggia_Html_Reader {
public:
    // The proxy of the server's service on the current server connection. Raises when the device
    // has no server connection, when the server cannot be asked or offers another contract.
    // The caller holds the server lock while it uses the proxy.
    static std::unique_ptr<ICalvexaServerMethods> GetIRESTProxy();

    // The server's text, or "ERR: " followed by the reason.
    static QString GetServerInfo();
    static QString GetDbInfo();
    // GetPOs("spiaggia.html"): true with the server's text, or false with the reason.
    [[nodiscard]] static bool GetSpiaggiaHtml(QString& a_page, QString& a_errorText);
};
