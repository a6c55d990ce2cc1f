#pragma once
// What a request to book over the free days of the selected spots becomes: one booking request,
// a choice among the free stretches, or nothing.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_DateEGGConsecutivi;
class TStatoPO_PiuCelle_UnGiorno;
struct TPeriodoDiOsservazione_Risolvi_Result;

struct TAggiungiPO_SuGiorniLiberi_Esito {
    enum class TTipo { Nessuno, Prenota, Scegli };
    TTipo Tipo = TTipo::Nessuno;
    // Prenota: the spot (empty: the whole selection), the first day and the days.
    QString CellaId;
    TDateTime Data = 0;
    int32_t NumeroDiGG = 0;
    // Scegli: the header (may be empty) and the stretches offered.
    QString Testo;
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> Offerti;

    TAggiungiPO_SuGiorniLiberi_Esito();
    ~TAggiungiPO_SuGiorniLiberi_Esito();
    TAggiungiPO_SuGiorniLiberi_Esito(TAggiungiPO_SuGiorniLiberi_Esito&&) noexcept;
    TAggiungiPO_SuGiorniLiberi_Esito& operator=(TAggiungiPO_SuGiorniLiberi_Esito&&) noexcept;
};

struct TAggiungiPO_SuGiorniLiberi {
    TAggiungiPO_SuGiorniLiberi() = delete;
    // a_stato: the state of the a_numeroCelle selected spots; a_osservato: the observed period,
    // resolved; a_cellaId: the spot the request came from. Several spots are booked together
    // only over the whole observed period; one spot takes the observed days, its single free
    // stretch (from today when it began earlier and today is observed), or a choice.
    static TAggiungiPO_SuGiorniLiberi_Esito Decidi(const TStatoPO_PiuCelle_UnGiorno& a_stato, int a_numeroCelle,
                                                  const TPeriodoDiOsservazione_Risolvi_Result& a_osservato,
                                                  TDateTime a_oggi, const QString& a_cellaId);
};
