/*
 * Parses the seasons text into a new TStagioni, going from the whole text to the array, then
 * object by object. CreaDaStringa is the one barrier for exceptions: ReadArray and ReadItem let
 * conversion errors rise to it, so one bad value drops the whole list and no half-read list gets
 * out.
 */
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonReader_Unit.h"

#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Stored as written (UTC, no zone conversion), kept as its whole day.
TDateTime TCalvexa_Stagioni_JsonReader_ReadDay(const TJSONObject* a_jo, const QString& a_name) {
    // The truncation drops any time of day, so season bounds compare as whole days.
    return std::trunc(TQBX_Json_ReaderBase::ReadDateTime(a_jo, a_name, true));
}

}  // namespace

TCalvexa_Stagioni_JsonReader::TCalvexa_Stagioni_JsonReader() = default;
TCalvexa_Stagioni_JsonReader::~TCalvexa_Stagioni_JsonReader() = default;

std::unique_ptr<TStagioni> TCalvexa_Stagioni_JsonReader::CreaDaStringa(const QString& AJSON) {
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AJSON);
        if (!jv) return nullptr;
        return ReadArray(jv->AsArray());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TStagioni> TCalvexa_Stagioni_JsonReader::Leggi(const QString& AJSON) {
    TCalvexa_Stagioni_JsonReader reader;
    return reader.CreaDaStringa(AJSON);
}

std::unique_ptr<TStagioni> TCalvexa_Stagioni_JsonReader::ReadArray(const TJSONArray* a_ja) {
    if (!a_ja) return nullptr;
    auto list = std::make_unique<TStagioni>();
    for (const TJSONValue* el : *a_ja) {
        const TJSONObject* jo = el ? el->AsObject() : nullptr;
        if (!jo) continue;
        auto season = std::make_unique<TStagione>();
        ReadItem(jo, season.get());
        (void)list->Add(std::move(season));
    }
    // Cleared after the last Add, so that filling the list does not leave it looking edited by the
    // user.
    list->SetModificato(false);
    return list;
}

void TCalvexa_Stagioni_JsonReader::ReadItem(const TJSONObject* a_jo, TStagione* a_model) {
    a_model->SetStagioneId(ReadString(a_jo, u"stagioneId"_s));
    a_model->SetNome(ReadString(a_jo, u"stagioneNome"_s));
    a_model->SetCodice(ReadString(a_jo, u"stagioneCodice"_s));
    a_model->SetDescrizione(ReadString(a_jo, u"stagioneDescrizione"_s));
    // The value is read as 64 bits and only the low 32 are kept: 0x1FF0000FF becomes 0xFF0000FF.
    a_model->SetColore(uint32_t(ReadUInt64(a_jo, u"stagioneColore"_s) & 0xFFFFFFFFu));
    a_model->SetDataDa(TCalvexa_Stagioni_JsonReader_ReadDay(a_jo, u"stagioneDataDa"_s));
    a_model->SetDataA(TCalvexa_Stagioni_JsonReader_ReadDay(a_jo, u"stagioneDataA"_s));
    // The writer stores this path through ToRelativePath; here it is resolved again for use in
    // memory.
    a_model->SetImageName(TQBX_PathHelper::RisolviPercorso(ReadString(a_jo, u"stagioneImageName"_s)));
    const QString base64 = ReadString(a_jo, u"stagioneImageBmp"_s);
    if (!base64.isEmpty()) {
        const QByteArray bytes = TBitmapBase64Serializer::Base64StringToBytes(base64);
        // A text that decodes to no bytes leaves the season without a picture, and the rest of it
        // is still read.
        if (!bytes.isEmpty()) a_model->SetBackgroundBitmapAsBytes(bytes);
    }
}
