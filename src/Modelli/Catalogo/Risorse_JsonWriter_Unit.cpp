#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"

#include <exception>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TListino_JSON_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

TCalvexa_Risorse_JsonWriter::TCalvexa_Risorse_JsonWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TCalvexa_Risorse_JsonWriter::~TCalvexa_Risorse_JsonWriter() = default;

std::unique_ptr<TJSONObject> TCalvexa_Risorse_JsonWriter::CreaOggettoRisorsa(const TRisorsa* a_risorsa) const {
    auto jo = std::make_unique<TJSONObject>();
    AddStringValue(jo.get(), u"risorsaId"_s, a_risorsa->RisorsaId());
    AddStringValue(jo.get(), u"nome"_s, a_risorsa->Nome());
    AddStringValue(jo.get(), u"nomePlurale"_s, a_risorsa->NomePlurale());
    AddStringValue(jo.get(), u"codice"_s, a_risorsa->Codice());
    AddStringValue(jo.get(), u"descrizione"_s, a_risorsa->Descrizione());
    AddStringValue(jo.get(), u"categoria"_s, a_risorsa->Categoria());
    AddUnsignedAsText(jo.get(), u"colore"_s, a_risorsa->Colore());
    AddIntegerValue(jo.get(), u"qta"_s, a_risorsa->Quantita());
    AddStringValue(jo.get(), u"imageName"_s,
                   a_risorsa->ImageName().isEmpty() ? a_risorsa->ImageNameNonAmmesso()
                                                    : TQBX_PathHelper::ToRelativePath(a_risorsa->ImageName()));
    AddStringIfNotEmpty(jo.get(), u"imageBmp"_s,
                        TBitmapBase64Serializer::BytesToBase64String(a_risorsa->GetBackgroundBitmapAsBytes()));
    auto priceList = std::make_unique<TJSONObject>();
    if (TListino_JSONWriter::GetInstance()->WriteListino(priceList.get(), a_risorsa->PrezzoNuovo()))
        jo->AddPair(u"priceList"_s, std::move(priceList));
    AddStringValue(jo.get(), u"listShortName"_s, a_risorsa->NomeMoltoCortoPerElenco());
    return jo;
}

std::unique_ptr<TJSONObject> TCalvexa_Risorse_JsonWriter::CreaDocumento(const TRisorse* a_risorse) const {
    auto ja = std::make_unique<TJSONArray>();
    if (a_risorse)
        for (const TRisorsa* r : a_risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO))
            if (r) ja->Add(CreaOggettoRisorsa(r));
    auto doc = std::make_unique<TJSONObject>();
    doc->AddPair(u"risorse"_s, std::move(ja));
    return doc;
}

QString TCalvexa_Risorse_JsonWriter::Scrivi(const TRisorse* a_risorse) {
    TCalvexa_Risorse_JsonWriter writer;
    return writer.CreaDocumento(a_risorse)->ToJSON();
}

bool TCalvexa_Risorse_JsonWriter::SalvaFileLocale(const TRisorse* a_risorse, const QString& a_fileName) {
    TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(a_fileName);
    if (!String_to_File(Scrivi(a_risorse), a_fileName))
        throw Exception(Format(u"Impossibile scrivere il file \"Risorse\" \"%s\"."_s, {a_fileName}));
    return true;
}

bool TCalvexa_Risorse_JsonWriter::SalvaFileLocale(TRisorse* a_risorse) {
    if (!a_risorse) return false;
    try {
        if (!SalvaFileLocale(a_risorse, TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(true))) return false;
        a_risorse->SetModificato(false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
