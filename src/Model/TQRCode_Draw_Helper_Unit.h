#pragma once
// The pass text of a booking: its code, its stay and the labels of its first three spots.

#include <QString>

class TPrenotazione;

struct TQRCode_Draw_Helper {
    TQRCode_Draw_Helper() = delete;
    // "" for no booking.
    static QString CreateContentData(const TPrenotazione* a_po);
    // The text as it is encoded: every backslash-n separator turned into a line feed.
    static QString ConAcapo(const QString& a_text);
};
