#pragma once
// Calling a customer's telephone number. The number is handed to the system as a "facetime:"
// address built with QUrl; a number holding anything but the characters of a telephone number is
// refused, so customer data cannot turn the call into another kind of address. This platform has
// no phone dialer service: the dialer operations answer that no call can be made.

#include <QString>

struct TPhoneCarriereInfo {
    bool Valido = false;
    QString CarrierName;
    QString IsoCountryCode;
    QString MobileCountryCode;
    QString MobileNetwork;
};

struct TPhoneHelper {
    TPhoneHelper() = delete;

    // The number without spaces; empty when it holds a character outside digits and "+-().*#/".
    static QString NumeroPulito(const QString& a_number);
    // False for an empty or refused number; otherwise opens "facetime:<number>" and answers whether
    // the system took it. The name is not used.
    static bool Call_Or_ShowMessage(const QString& a_name, const QString& a_number);
    static TPhoneCarriereInfo GetCarrierInfo();
    // Whether the platform offers a phone dialer service (asked once per run).
    static bool CanCall();
    static bool Call(const QString& a_number);
    // Asks (texts 2560 or 2559, Yes/No, No the default); on Yes calls, and shows text 1062 when
    // the call fails.
    static void ChiediConferma(const QString& a_name, const QString& a_number);
};
