#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

TCalvexa_Convenzioni_JsonWriter::TCalvexa_Convenzioni_JsonWriter() = default;
TCalvexa_Convenzioni_JsonWriter::~TCalvexa_Convenzioni_JsonWriter() = default;

std::unique_ptr<TJSONObject> TCalvexa_Convenzioni_JsonWriter::ToJSONObject(const TConvenzione* a_model) const {
    if (!a_model) return nullptr;
    auto jo = std::make_unique<TJSONObject>();
    TJSONObject* o = jo.get();
    AddString(o, u"ConvenzioneId"_s, a_model->ConvenzioneId());
    AddString(o, u"ConvenzioneNome"_s, a_model->Nome());
    AddString(o, u"ConvenzioneCodice"_s, a_model->Codice());
    AddString(o, u"ConvenzioneDescrizione"_s, a_model->Descrizione());
    AddCurrency(o, u"convenzionePerc"_s, a_model->Perc());
    AddString(o, u"ConvenzioneTelefono"_s, a_model->Telefono());
    AddString(o, u"ConvenzioneEMail"_s, a_model->EMail());
    AddUnsignedAsText(o, u"ConvenzioneColore"_s, a_model->Colore());
    AddString(o, u"ConvenzioneDataDa"_s, DateTimeToText(a_model->DataDa()));
    AddString(o, u"ConvenzioneDataA"_s, DateTimeToText(a_model->DataA()));
    AddString(o, u"ConvenzioneImageName"_s, TQBX_PathHelper::ToRelativePath(a_model->ImageName()));
    if (a_model->BitmapEsiste()) {
        const QByteArray bytes = a_model->GetBackgroundBitmapAsBytes();
        if (!bytes.isEmpty())
            AddString(o, u"ConvenzioneImageBmp"_s, TBitmapBase64Serializer::BytesToBase64String(bytes));
    }
    AddInteger(o, u"ConvenzioneStato"_s, a_model->Stato());
    AddString(o, u"ConvenzionePartitaIVA"_s, a_model->PartitaIVA());
    AddString(o, u"ConvenzioneCodiceFiscale"_s, a_model->CodiceFiscale());
    AddString(o, u"ConvenzioneNote"_s, a_model->Note());
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Convenzioni_JsonWriter::ToJSONArray(const TConvenzioni* a_Convenzioni) const {
    auto ja = std::make_unique<TJSONArray>();
    if (!a_Convenzioni) return ja;
    for (const TConvenzione* item :
         a_Convenzioni->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO))
        if (item) ja->Add(ToJSONObject(item));
    return ja;
}

QString TCalvexa_Convenzioni_JsonWriter::Scrivi(const TConvenzioni* a_Convenzioni) {
    const TCalvexa_Convenzioni_JsonWriter writer;
    return writer.ToJSONArray(a_Convenzioni)->ToJSON();
}

bool TCalvexa_Convenzioni_JsonWriter::SalvaInFile(const TConvenzioni* a_Convenzioni, const QString& a_fileName) {
    if (a_fileName.isEmpty()) throw Exception(u"[TCalvexa_Convenzioni_JsonWriter].SalvaInFile: nome del file vuoto."_s);
    TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(a_fileName);
    const TCalvexa_Convenzioni_JsonWriter writer;
    WriteFile_Atomically(a_fileName, writer.ToJSONArray(a_Convenzioni)->ToJSONBytes(), true);
    return true;
}

bool TCalvexa_Convenzioni_JsonWriter::Salva(const TConvenzioni* a_Convenzioni) {
    return SalvaInFile(a_Convenzioni, TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(true));
}
