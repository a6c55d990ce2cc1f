/*
 * Builds the JSON tree of the seasons and turns it into text, with the member names that
 * TCalvexa_Stagioni_JsonReader looks up; a name changed on one side alone would lose that value at
 * the next read. Scrivi goes through ToJSONArray, which calls ToJSONObject for each season.
 */
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonWriter_Unit.h"

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

TCalvexa_Stagioni_JsonWriter::TCalvexa_Stagioni_JsonWriter() = default;
TCalvexa_Stagioni_JsonWriter::~TCalvexa_Stagioni_JsonWriter() = default;

std::unique_ptr<TJSONObject> TCalvexa_Stagioni_JsonWriter::ToJSONObject(const TStagione* ASeason) const {
    if (!ASeason) return nullptr;
    auto jo = std::make_unique<TJSONObject>();
    TJSONObject* o = jo.get();
    AddString(o, u"stagioneId"_s, ASeason->StagioneId());
    AddString(o, u"stagioneNome"_s, ASeason->Nome());
    AddString(o, u"stagioneCodice"_s, ASeason->Codice());
    AddString(o, u"stagioneDescrizione"_s, ASeason->Descrizione());
    // The colour goes out unsigned, matching ReadUInt64 in the reader: an opaque colour such as
    // 0xFFFF0000 has its top bit set and would be negative as a signed 32-bit number.
    AddUnsignedAsText(o, u"stagioneColore"_s, ASeason->Colore());
    AddString(o, u"stagioneDataDa"_s, DateTimeToText(ASeason->DataDa()));
    AddString(o, u"stagioneDataA"_s, DateTimeToText(ASeason->DataA()));
    AddString(o, u"stagioneImageName"_s, TQBX_PathHelper::ToRelativePath(ASeason->ImageName()));
    if (ASeason->BitmapEsiste()) {
        const QByteArray bytes = ASeason->GetBackgroundBitmapAsBytes();
        if (!bytes.isEmpty()) AddString(o, u"stagioneImageBmp"_s, TBitmapBase64Serializer::BytesToBase64String(bytes));
    }
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Stagioni_JsonWriter::ToJSONArray(const TStagioni* ASeasons) const {
    auto ja = std::make_unique<TJSONArray>();
    if (!ASeasons) return ja;
    for (const TStagione* season : ASeasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO))
        if (season) ja->Add(ToJSONObject(season));
    return ja;
}

QString TCalvexa_Stagioni_JsonWriter::Scrivi(const TStagioni* ASeasons) {
    // Null gives an empty text, which the reader refuses, while a list without seasons gives an
    // empty array, which reads back as an empty list.
    if (!ASeasons) return QString();
    const TCalvexa_Stagioni_JsonWriter writer;
    return writer.ToJSONArray(ASeasons)->ToJSON();
}
