/*
 * Decides what a booking request over the free days becomes, in one pass of Decidi. The free
 * stretches of the selection are listed, cut to a window that starts on the first observed day,
 * and then tested by number of spots and number of stretches. Every early return hands back a
 * default result, whose type is Nessuno. The list of stretches leaves the function only with a
 * choice, and then the result owns it.
 */
#include "Modelli/Spiaggia/BeachView_AggiungiPO_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

// Defined here and not in the header, which only forward-declares TElencoDi_DateEGGConsecutivi:
// destroying or moving the unique_ptr member needs the complete type.
TAggiungiPO_SuGiorniLiberi_Esito::TAggiungiPO_SuGiorniLiberi_Esito() = default;
TAggiungiPO_SuGiorniLiberi_Esito::~TAggiungiPO_SuGiorniLiberi_Esito() = default;
TAggiungiPO_SuGiorniLiberi_Esito::TAggiungiPO_SuGiorniLiberi_Esito(TAggiungiPO_SuGiorniLiberi_Esito&&) noexcept = default;
TAggiungiPO_SuGiorniLiberi_Esito& TAggiungiPO_SuGiorniLiberi_Esito::operator=(TAggiungiPO_SuGiorniLiberi_Esito&&) noexcept =
    default;

namespace {

QString DataBreve(TDateTime a_d) { return FormatDateTime(u"dd/mm/yyyy"_s, a_d); }

TAggiungiPO_SuGiorniLiberi_Esito Prenota(const QString& a_cella, int32_t a_giorni, TDateTime a_data) {
    TAggiungiPO_SuGiorniLiberi_Esito e;
    e.Tipo = TAggiungiPO_SuGiorniLiberi_Esito::TTipo::Prenota;
    e.CellaId = a_cella;
    e.NumeroDiGG = a_giorni;
    e.Data = a_data;
    return e;
}

// Takes over the list, so the caller's pointer is empty afterwards.
TAggiungiPO_SuGiorniLiberi_Esito Scegli(const QString& a_testo, std::unique_ptr<TElencoDi_DateEGGConsecutivi> a_offerti) {
    TAggiungiPO_SuGiorniLiberi_Esito e;
    e.Tipo = TAggiungiPO_SuGiorniLiberi_Esito::TTipo::Scegli;
    e.Testo = a_testo;
    e.Offerti = std::move(a_offerti);
    return e;
}

}  // namespace

TAggiungiPO_SuGiorniLiberi_Esito TAggiungiPO_SuGiorniLiberi::Decidi(const TStatoPO_PiuCelle_UnGiorno& a_stato,
                                                                    int a_numeroCelle,
                                                                    const TPeriodoDiOsservazione_Risolvi_Result& a_osservato,
                                                                    TDateTime a_oggi, const QString& a_cellaId) {
    if (a_numeroCelle <= 0 || !a_osservato.Valido) return {};
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> tutti = a_stato.GeneraElencoDi_DateEGGConsecutivi(false);
    if (!tutti || tutti->Count() == 0) return {};
    const TDateTime inizio = DateOf(a_osservato.DataOraDa);
    const TDateTime fineOsservata = DateOf(a_osservato.DataOraA);
    // Kept apart from fineOsservata, because fino may be moved further on below while the test for
    // several spots still needs the real observed end.
    TDateTime fino = fineOsservata;
    // One day observed: the free stretches reach as far as the state of the selection was read.
    if (inizio == fino && a_stato.Periodo()) {
        const TPeriodoDiOsservazione_Risolvi_Result rs = a_stato.Periodo()->Risolvi();
        if (rs.Valido) fino = DateOf(rs.DataOraA);
    }
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> offerti = tutti->ToList_APartireDa_FinoA(inizio, fino);
    if (!offerti || offerti->Count() == 0) return {};
    // Several spots are booked only if one free period covers the whole observed span; otherwise
    // the user gets a text naming the day or the period, along with the stretches.
    if (a_numeroCelle >= 2) {
        if (!offerti->Select_PeriodoLibero(inizio, fineOsservata).isEmpty())
            return Prenota(QString(), a_osservato.NumeroDiGG_Intero, inizio);
        const QString testo =
            inizio == fineOsservata
                ? Format(u"Il giorno %s non è libero per tutti i posti selezionati."_s, {DataBreve(inizio)})
                : Format(u"Il periodo %s - %s non è libero per tutti i posti selezionati."_s,
                         {DataBreve(inizio), DataBreve(fineOsservata)});
        return Scegli(testo, std::move(offerti));
    }
    // One spot with several stretches: with 3 days observed and 5 free from the first one, those 3
    // days are booked; with only 2 free, the code falls through to the choice.
    if (offerti->Count() > 1 && a_osservato.NumeroDiGG_Intero <= a_stato.GetNumeroDiGGLiberi_APartireDaIncluso(inizio))
        return Prenota(QString(), a_osservato.NumeroDiGG_Intero, inizio);
    // A single stretch leaves nothing to choose, so its own first day and length are used instead
    // of the observed ones.
    if (offerti->Count() == 1) {
        const TDataEGGConsecutivi_Item* run = offerti->ToArray().front();
        TDateTime da = DateOf(run->DataOraIniziale());
        int32_t giorni = run->NumeroDiGiorni();
        // A stretch that began before today, observed today: what is left of it from today.
        const TDateTime oggi = DateOf(a_oggi);
        if (a_osservato.NumeroDiGG_Intero == 1 && inizio == oggi && da < oggi) {
            // A stretch of 10 days that began 3 days ago gives passati 3, so the booking starts
            // today with 7 days. The test on giorni keeps the length at 1 or more.
            const int32_t passati = DaysBetween(da, oggi);
            if (passati < giorni) {
                da = oggi;
                giorni -= passati;
            }
        }
        return Prenota(a_cellaId, giorni, da);
    }
    return Scegli(QString(), std::move(offerti));
}
