/*
 * Turns a create-booking command into the values of the wizard, and checks whether a copy can
 * start. Decidi looks at the command's number of days first and falls back on the observed period
 * only when that number is zero or less. Both rules work on their arguments alone and keep no
 * state.
 */
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

TAggiungiPO_ImpostaDati TAggiungiPO_ImpostaDati_Regola::Decidi(int32_t a_numeroDiGG, const QString& a_cellaId,
                                                               TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione,
                                                               const TPeriodoDiOsservazione_Risolvi_Result& R,
                                                               bool a_puoiPrenotareTuttoIlGiorno) {
    TAggiungiPO_ImpostaDati d;
    const bool unGiorno = R.Valido && R.NumeroDiGG_Intero == 1;
    // One explicit day sets the selected spots for the whole day: the command's portion and spot
    // id are not used here.
    if (a_numeroDiGG == 1) {
        d.Forma = TAggiungiPO_ImpostaDati_Forma::Forma_B;
        d.Data = a_data;
        d.Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
        d.ConsentiTuttoIlGiorno = true;
        return d;
    }
    if (a_numeroDiGG > 1) {
        // The first day counts, hence the minus one: 5 days from the 10th end on the 14th. If the
        // observed period is the 10th to the 12th, its 3 days are fewer than 5 and the end becomes
        // the 12th.
        TDateTime ultimo = unGiorno ? TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(a_data) : a_data + (a_numeroDiGG - 1);
        // A stay asked from the first observed day ends with the observed period.
        if (!unGiorno && R.Valido && DateOf(a_data) == DateOf(R.DataOraDa) && R.NumeroDiGG_Intero < a_numeroDiGG &&
            R.NumeroDiGG_Intero > 0)
            ultimo = a_data + (R.NumeroDiGG_Intero - 1);
        d.Forma = TAggiungiPO_ImpostaDati_Forma::Forma_C;
        d.DataDa = a_data;
        d.DataDaIncludeMattina = true;
        d.DataA = ultimo;
        d.DataAIncludePomeriggio = true;
        return d;
    }
    // The command carries no days: the single observed day decides, with the portion asked for. A
    // spot id selects form A, an empty one form B.
    if (unGiorno) {
        d.Data = a_data;
        d.Porzione = a_porzione;
        d.ConsentiTuttoIlGiorno = a_puoiPrenotareTuttoIlGiorno;
        if (!a_cellaId.isEmpty()) {
            d.Forma = TAggiungiPO_ImpostaDati_Forma::Forma_A;
            d.CellaId = a_cellaId;
        } else {
            d.Forma = TAggiungiPO_ImpostaDati_Forma::Forma_B;
        }
        return d;
    }
    d.Forma = TAggiungiPO_ImpostaDati_Forma::Forma_C;
    d.DataDa = R.DataOraDa;
    d.DataDaIncludeMattina = R.DataDaIncludeMattina;
    d.DataA = R.DataOraA;
    d.DataAIncludePomeriggio = R.DataAIncludePomeriggio;
    return d;
}

// The tests run in this order because the later ones dereference a_stato. a_codice is set on every
// path, to 0 on success, and can be passed to Messaggio as it is.
bool TCopia_Controllo::PuoiEseguire(const TStatoPO_PiuCelle_UnGiorno* a_stato, int32_t& a_codice) {
    a_codice = 0;
    if (!a_stato) {
        a_codice = 1;
        return false;
    }
    if (a_stato->GetNumeroDiCelle() != 1) {
        a_codice = 2;
        return false;
    }
    int32_t liberi = 0, occupati = 0;
    a_stato->GetNumeroDiGGLiberi(liberi, occupati);
    if (liberi <= 0) {
        a_codice = 3;
        return false;
    }
    return true;
}

QString TCopia_Controllo::Messaggio(int32_t a_codice) {
    return Format(u"Non è possibile eseguire la funziona copia (%d)."_s, {a_codice});
}
