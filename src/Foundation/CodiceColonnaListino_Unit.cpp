/*
 * Turns a price-grid column code into its header, taking the words from TTraduci by number. Plain
 * day counts are formatted directly; the listed special codes go through a switch, where some
 * borrow the day text of NumeroGiorni_ToDisplayText.
 */
#include "Foundation/CodiceColonnaListino_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kTesto_Giorno = 2525;  // "g"
constexpr int kTesto_Giorni = 2526;  // "gg"
constexpr int kTesto_NonSpecificato = 1425;
}  // namespace

QString CodiceColonnaListino_ToDisplayText(int a_codice) {
    // One day is apart because it needs the singular word.
    if (a_codice == 1) return Format(u"1%s"_s, {TTraduci::Id(kTesto_Giorno)});
    if (a_codice >= 2 && a_codice <= 1000) return Format(u"%d%s"_s, {a_codice, TTraduci::Id(kTesto_Giorni)});
    switch (a_codice) {
        case 2101:
            return TTraduci::Id(1426);  // "Mattina"
        case 2102:
            return TTraduci::Id(1427);  // "Pomeriggio"
        case 2103:
            return TTraduci::Id(1428);  // "Mezza giornata"
        // The last two digits of these codes are the days. Code 2207 reads "7 gg" with a blank,
        // while code 7 reads "7gg".
        case 2201:
            return NumeroGiorni_ToDisplayText(1);
        case 2207:
            return NumeroGiorni_ToDisplayText(7);
        case 2214:
            return NumeroGiorni_ToDisplayText(14);
        case 2215:
            return NumeroGiorni_ToDisplayText(15);
        case 2221:
            return NumeroGiorni_ToDisplayText(21);
        case 2230:
            return NumeroGiorni_ToDisplayText(30);
        case 2301:
            return TTraduci::Id(1435);  // "Stagionale"
        case 2801:
            return TTraduci::Id(1430);  // "Festivi"
        case 2802:
            return TTraduci::Id(1431);  // "Feriali"
        case 2803:
            return TTraduci::Id(1433);  // "Magg. Pref."
        case 2804:
            return TTraduci::Id(1434);  // "Magg. Fest."
        case 2805:
            return TTraduci::Id(2904);  // "Magg. Sabato"
        case 2806:
            return TTraduci::Id(2905);  // "Magg. Domenica"
        // Reached by zero, negative codes and unlisted ones such as 2208.
        default:
            return TTraduci::Id(kTesto_NonSpecificato);
    }
}

QString CodiceColonnaListino_GetTitolo(int a_codice) { return CodiceColonnaListino_ToDisplayText(a_codice); }

// Tests the threshold alone: 2208 counts as special although it has no text of its own.
bool CodiceColonnaListino_IsSpeciale(int a_codice) { return a_codice > 1000; }

// Zero and negative counts take the plural: 0 gives "0 gg".
QString NumeroGiorni_ToDisplayText(int a_numeroGiorni) {
    if (a_numeroGiorni == 1) return Format(u"1 %s"_s, {TTraduci::Id(kTesto_Giorno)});
    return Format(u"%d %s"_s, {a_numeroGiorni, TTraduci::Id(kTesto_Giorni)});
}
