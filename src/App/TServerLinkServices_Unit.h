#pragma once
// What the server link hands the rest of the program at start: the store of this device's
// authorisation file behind the local configuration, and the reader of that file with which
// booking codes carry the device's id and code.

#include <QString>

struct TServerLinkServices {
    TServerLinkServices() = delete;

    // Installs the authorisation-file store and the booking codes' reader of it. Called once at
    // start; calling it again changes nothing.
    static void Install();

    // True with this device's id and booking-code part when its authorisation file exists, is
    // signed, holds a usable code and names a device; false (both texts empty) otherwise.
    [[nodiscard]] static bool ReadDeviceAuth(QString& a_deviceId, QString& a_deviceBookingCode);
};
