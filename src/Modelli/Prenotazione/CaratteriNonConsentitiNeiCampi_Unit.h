#pragma once
// The two characters that customer and booking texts may not hold: the semicolon and the double
// quote (the exports and the server link use them as separators and delimiters).

#include <QString>

class TPrenotazione;

struct TCharsNotUsedHelper {
    TCharsNotUsedHelper() = delete;

    // True when the text holds ";" or a double quote.
    [[nodiscard]] static bool ContieneCharsNotConsentiti(const QString& a_text);
    // The text without any ";" and without any double quote, everything else kept in order.
    static QString Normalize(const QString& a_text);
    // Normalizes the booking's code and guest texts and its customer's names and contacts;
    // nothing for null.
    static void NormalizeBooking(TPrenotazione* a_booking);
};
