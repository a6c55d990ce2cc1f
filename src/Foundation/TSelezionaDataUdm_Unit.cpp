#include "Foundation/TSelezionaDataUdm_Unit.h"

#include "Foundation/Traduci_Unit.h"

QString TSelezionaDataUdm_Helper::ToDisplayText(TSelezionaDataUdm_Enum a_enumValue) {
    switch (a_enumValue) {
        case TSelezionaDataUdm_Enum::SelezionaDataUdm_NON_SPECIFICATO:
            return TTraduci::Id(47);
        case TSelezionaDataUdm_Enum::SelezionaDataUdm_Mattina:
            return TTraduci::Id(48);
        case TSelezionaDataUdm_Enum::SelezionaDataUdm_Pomeriggio:
            return TTraduci::Id(49);
        case TSelezionaDataUdm_Enum::SelezionaDataUdm_GiornoIntero:
            return TTraduci::Id(50);
        case TSelezionaDataUdm_Enum::SelezionaDataUdm_PiuGiorni:
            return TTraduci::Id(51);
    }
    return QString();
}
