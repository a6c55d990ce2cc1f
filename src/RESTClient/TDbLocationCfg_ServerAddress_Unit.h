#pragma once
// The LAN server's address as the operator types it and as the data-location configuration and
// the authorisation exchange hold it.

#include <QString>
#include <cstdint>

class TDbLocationCfg;

// A typed server address read as an http URL ("host" or "host:port", an optional "http://"
// in front): true with the host and the port (0 when none) when it forms a URL with a host and
// nothing else.
[[nodiscard]] bool ServerAddress_Parse(const QString& a_typed, QString& a_host, int32_t& a_port);
// The address as the operator sees it: the host, and ":port" when a port is stored.
QString ServerAddress_ForEdit(const TDbLocationCfg* a_cfg);
// Writes a typed address into a configuration: host and port when it reads as a URL, else the
// typed text (without line breaks, trimmed) so that nothing typed is lost. Answers whether it is
// usable (LANAddress_IsValid and a URL with a host).
[[nodiscard]] bool ServerAddress_IntoCfg(const QString& a_typed, TDbLocationCfg* a_cfg);
// The configuration a connection test of a typed address runs on: version 1, an id of its own, on
// the LAN server as a secondary device, with the address as ServerAddress_IntoCfg writes it. Answers
// as ServerAddress_IntoCfg.
[[nodiscard]] bool ServerAddress_ProvaCfg(const QString& a_typed, TDbLocationCfg& a_cfg);
// "host:port", or the host alone without a port: the form the authorisation exchange takes.
QString ServerAddress_HostAndPort(const TDbLocationCfg* a_cfg);
// Without every "http://" and "https://", and without what follows the first ":".
QString ServerAddress_HostOnly(const QString& a_address);
