#include "Modelli/Catalogo/TDatiDemo_Convenzioni_Unit.h"

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TConvenzioni> TDatiDemo_Convenzioni::CreaConvenzioniDEMO() {
    auto list = std::make_unique<TConvenzioni>();
    RiempiConvenzioniDEMO(list.get());
    return list;
}

void TDatiDemo_Convenzioni::RiempiConvenzioniDEMO(TConvenzioni* a_list) {
    if (!a_list) return;
    for (const QString& nome : {u"Albergo 1"_s, u"Azienda 2"_s, u"Associazione 1"_s}) {
        auto item = std::make_unique<TConvenzione>();
        item->SetConvenzioneId(TQBX_GUIDHelper::NewGUID_AsString());
        item->SetNome(nome);
        (void)a_list->Add(std::move(item));
    }
}
