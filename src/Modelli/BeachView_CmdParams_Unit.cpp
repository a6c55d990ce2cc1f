#include "Modelli/BeachView_CmdParams_Unit.h"

#include <utility>

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModel::Prepare_Date(
    TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione) {
    auto m = std::make_shared<TSelezionaDataDaCalendarioModel>();
    m->FDataDa = m->FDataA = DateTimeCore::DateOf(a_date);
    m->FPorzione = a_porzione;
    return m;
}

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModel::Prepare_Period(TDateTime a_dataDa,
                                                                                                  TDateTime a_dataA) {
    auto m = std::make_shared<TSelezionaDataDaCalendarioModel>();
    m->FDataDa = DateTimeCore::DateOf(a_dataDa);
    m->FDataA = DateTimeCore::DateOf(a_dataA);
    if (m->FDataA < m->FDataDa) std::swap(m->FDataDa, m->FDataA);
    m->FPorzione = m->FDataDa == m->FDataA ? TSingoloGiorno_Porzione_Enum::TuttoIlGiorno
                                           : TSingoloGiorno_Porzione_Enum::Settimanale;
    return m;
}

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModel::Prepare_Stagionale(
    TDateTime a_dataDa, TDateTime a_dataA) {
    auto m = std::make_shared<TSelezionaDataDaCalendarioModel>();
    m->FDataDa = DateTimeCore::DateOf(a_dataDa);
    m->FDataA = DateTimeCore::DateOf(a_dataA);
    if (m->FDataA < m->FDataDa) std::swap(m->FDataDa, m->FDataA);
    m->FPorzione = TSingoloGiorno_Porzione_Enum::Stagionale;
    m->FTuttaLaStagione = true;
    return m;
}
