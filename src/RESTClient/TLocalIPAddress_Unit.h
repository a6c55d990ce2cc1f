#pragma once
// The device's own address on the LAN and whether another address lies on the same network.

#include <QString>

// The device's IPv4 address, computed once and kept: with several, the first that begins
// "192.168.0.", else the first that begins "192.168.1.", else the first; "" without one.
QString GetLocalIPAddress_LAN();
// Replaces the kept address (an empty text computes it again on the next call); for tests.
void SetLocalIPAddress_LAN_Override(const QString& a_address);

// Whether a comparison could be made, and in a_sameNetwork whether the address is on the
// device's network: "127.0.0.1" and "localhost" (any case) always are; otherwise both must be
// four dot-separated parts and the first three must match.
[[nodiscard]] bool IsAddressInLocalSubnet(const QString& a_address, bool& a_sameNetwork);
