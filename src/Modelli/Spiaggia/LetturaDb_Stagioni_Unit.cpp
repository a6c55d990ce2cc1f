/*
 * Compares a period with the span of the seasons, in whole days. Both public checks reduce their
 * input to a first and last day and pass it to one shared comparison; the period builder uses the
 * same season span, so the period it makes and the checks rest on the same days. Without usable
 * seasons the checks answer false and the builder gives null.
 */
#include "Modelli/Spiaggia/LetturaDb_Stagioni_Unit.h"

#include <utility>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

namespace LetturaDb_Stagioni_Unit_detail {
namespace {

// The first and last day over all season groups; false when there are none.
bool Stagioni_MinMax(const TStagioni* a_stagioni, TDateTime& a_da, TDateTime& a_a) {
    a_da = 0;
    a_a = 0;
    // Keeps the loaded seasons alive until the function returns, since a_stagioni is then only a
    // raw pointer into them.
    std::shared_ptr<const TStagioni> caricate;
    if (!a_stagioni) {
        caricate = TStagioniApplicazione::Get();
        a_stagioni = caricate.get();
    }
    if (!a_stagioni) return false;
    if (!a_stagioni->FindMinMax_InTuttiIGruppi(false, a_da, a_a)) return false;
    a_da = DateTimeCore::DateOf(a_da);
    a_a = DateTimeCore::DateOf(a_a);
    if (a_da <= 0 || a_a <= 0) return false;
    if (a_da > a_a) std::swap(a_da, a_a);
    return true;
}

bool Giorni_CopronoTutteLeStagioni(TDateTime a_da, TDateTime a_a, const TStagioni* a_stagioni) {
    a_da = DateTimeCore::DateOf(a_da);
    a_a = DateTimeCore::DateOf(a_a);
    if (a_da <= 0 || a_a <= 0) return false;
    TDateTime sDa = 0, sA = 0;
    if (!Stagioni_MinMax(a_stagioni, sDa, sA)) return false;
    // Both ends are inclusive: for seasons from 1 May to 30 September, a reading from 1 May to 30
    // September covers them and one from 2 May does not.
    return a_da <= sDa && a_a >= sA;
}

}  // namespace
}  // namespace LetturaDb_Stagioni_Unit_detail

using namespace LetturaDb_Stagioni_Unit_detail;

bool Periodo_CopreTutteLeStagioni(const TPeriodoDiOsservazione* a_periodo, const TStagioni* a_stagioni) {
    if (!a_periodo) return false;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_periodo->Risolvi();
    if (!r.Valido) return false;
    return Giorni_CopronoTutteLeStagioni(r.DataOraDa, r.DataOraA, a_stagioni);
}

bool LetturaDb_CopreTutteLeStagioni(const TBeachView_ReadResult* a_lettura, const TStagioni* a_stagioni) {
    if (!a_lettura) return false;
    TDateTime da = 0, a = 0;
    if (!a_lettura->GetPeriodoLetturaDb(da, a)) return false;
    return Giorni_CopronoTutteLeStagioni(da, a, a_stagioni);
}

std::unique_ptr<TPeriodoDiOsservazione_PiuGiorni> CreaPeriodoDiOsservazione_TutteLeStagioni(const TStagioni* a_stagioni) {
    TDateTime da = 0, a = 0;
    if (!Stagioni_MinMax(a_stagioni, da, a)) return nullptr;
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(da, true, a, true);
}
