/*
 * Turns contract modes and entry dates into Italian display texts. Entry dates are compared by day
 * with the clock, so the same value reads as today, yesterday or a date depending on when it is
 * asked for.
 */
#include "Data/TContrattoModoHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// "Oggi", "Ieri" or the short date.
QString GiornoText(TDateTime a_value) {
    // Both sides are whole days, so the time of day has no effect: with today 45001, a value of
    // 45000.99 gives "Ieri" although it is only minutes before midnight. A future day falls
    // through to the date.
    const TDateTime day = DateTimeCore::DateOf(a_value);
    const TDateTime today = TClock::Today();
    if (day == today) return u"Oggi"_s;
    if (day == today - 1) return u"Ieri"_s;
    return DateToStr(a_value);
}

// A value with only a time, such as 0.5, has day part 0 and counts as no date.
bool HasDate(TDateTime a_value) { return DateTimeCore::DateOf(a_value) > 0; }

}  // namespace

QString TContrattoModo_Enum_Helper::ToDisplayText(TContrattoModo_Enum a_contrattoModo) {
    switch (a_contrattoModo) {
        case TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO:
            return u"Non specificato"_s;
        case TContrattoModo_Enum::ContrattoModo_Da_A:
            return u"Intervallo di date"_s;
        case TContrattoModo_Enum::ContrattoModo_A_Scalare:
            return u"A scalare"_s;
        case TContrattoModo_Enum::ContrattoModo_Da_A_e_A_Scalare:
            return u"A scalare in un periodo di tempo"_s;
        case TContrattoModo_Enum::ContrattoModo_Nessun_Controllo:
            return u"Nessun controllo di accesso"_s;
        case TContrattoModo_Enum::ContrattoModo_DaImpostareInSedeDiCheckIn:
            return u"Da concordare in sede di Check-In"_s;
        case TContrattoModo_Enum::ContrattoModo_IngressoVietato:
            return u"Ingresso vietato (Carta di identificazione disabilitata)"_s;
    }
    // Reached only by a number cast to the enumeration without a matching case. The switch has no
    // default, so a compiler can warn when a new mode is left out.
    throw Exception(Format(u"[%s] ToDisplayText() contrattoModo %d non trovato!"_s,
                           {u"TContrattoModo_Enum_Helper"_s, int(a_contrattoModo)}));
}

QString TContrattoModo_Enum_Helper::FmtDataPrimoEUltimoIngresso(TDateTime a_dataPrimo, TDateTime a_dataUltimo) {
    const QString primo =
        HasDate(a_dataPrimo) ? u"Primo ingresso: "_s + GiornoText(a_dataPrimo) : u"Primo ingresso non avvenuto"_s;
    // A missing last entry leaves just the first part. A missing first entry does not hide the
    // last one: both texts are then joined, the first saying that it has not taken place.
    if (!HasDate(a_dataUltimo)) return primo;
    return Format(u"%s, %s"_s, {primo, u"Ultimo ingresso: "_s + GiornoText(a_dataUltimo)});
}
