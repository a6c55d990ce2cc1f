#pragma once
// How the add-booking wizard is filled from a create-booking command, and the check before the
// copy view opens. Pure rules: the window resolves the observed period and the spots' state and
// hands the answer to the wizard.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

struct TPeriodoDiOsservazione_Risolvi_Result;
class TStatoPO_PiuCelle_UnGiorno;

// Which of the wizard's three fillings: A one spot of the topology on a day (or part of it),
// B the selected spots on a day (or part of it), C the selected spots from a first to a last day.
enum class TAggiungiPO_ImpostaDati_Forma : uint8_t { Forma_A = 0, Forma_B, Forma_C };

struct TAggiungiPO_ImpostaDati {
    TAggiungiPO_ImpostaDati_Forma Forma = TAggiungiPO_ImpostaDati_Forma::Forma_B;
    QString CellaId;  // form A
    // Forms A and B
    TDateTime Data = 0;
    TSingoloGiorno_Porzione_Enum Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    bool ConsentiTuttoIlGiorno = false;
    // Form C
    TDateTime DataDa = 0;
    bool DataDaIncludeMattina = true;
    TDateTime DataA = 0;
    bool DataAIncludePomeriggio = true;

    bool operator==(const TAggiungiPO_ImpostaDati&) const = default;
};

struct TAggiungiPO_ImpostaDati_Regola {
    TAggiungiPO_ImpostaDati_Regola() = delete;
    // a_numeroDiGG, a_cellaId, a_data, a_porzione: as the command carries them; a_osservato: the
    // observed period of the top bar, resolved (a one-day period counts one day);
    // a_puoiPrenotareTuttoIlGiorno: the selected spots can take the whole day.
    static TAggiungiPO_ImpostaDati Decidi(int32_t a_numeroDiGG, const QString& a_cellaId, TDateTime a_data,
                                          TSingoloGiorno_Porzione_Enum a_porzione,
                                          const TPeriodoDiOsservazione_Risolvi_Result& a_osservato,
                                          bool a_puoiPrenotareTuttoIlGiorno);
};

// Codes of the copy check: 1 no state of the selected spots, 2 not exactly one spot selected,
// 3 the spot has no free day.
struct TCopia_Controllo {
    TCopia_Controllo() = delete;
    [[nodiscard]] static bool PuoiEseguire(const TStatoPO_PiuCelle_UnGiorno* a_stato, int32_t& a_codice);
    // "Non è possibile eseguire la funziona copia (%d)."
    static QString Messaggio(int32_t a_codice);
};
