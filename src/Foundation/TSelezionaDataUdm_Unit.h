#pragma once
// The unit of a date choice: morning, afternoon, whole day, two or more days.

#include <QString>

enum class TSelezionaDataUdm_Enum {
    SelezionaDataUdm_NON_SPECIFICATO,
    SelezionaDataUdm_Mattina,
    SelezionaDataUdm_Pomeriggio,
    SelezionaDataUdm_GiornoIntero,
    SelezionaDataUdm_PiuGiorni
};

struct TSelezionaDataUdm_Helper {
    TSelezionaDataUdm_Helper() = delete;
    // Texts 47 to 51; the empty text for any other value.
    static QString ToDisplayText(TSelezionaDataUdm_Enum a_enumValue);
};
