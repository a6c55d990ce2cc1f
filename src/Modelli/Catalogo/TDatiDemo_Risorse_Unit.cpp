#include "Modelli/Catalogo/TDatiDemo_Risorse_Unit.h"

#include <exception>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TRisorse> TDatiDemo_Risorse::CreaRisorseDEMO() {
    try {
        const QString file =
            TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Bundle_DatiIniziali(), u"risorse.json"_s);
        if (std::unique_ptr<TRisorse> list = TCalvexa_Risorse_JsonReader::CaricaFileLocale(file)) return list;
    } catch (const std::exception&) {
        // No initial data: the default table below.
    }
    auto list = std::make_unique<TRisorse>();
    for (const QString& id : TRisorseNote_Helper::Ids()) {
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(id);
        r->SetNome(TRisorseNote_Helper::ToDisplayText(id));
        r->SetQuantita(0);
        r->SetImageName(TRisorseNote_Helper::ToPathAndImageName(id));
        (void)list->Add(std::move(r));
    }
    return list;
}
