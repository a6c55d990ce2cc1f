#pragma once
// The writer of the seasons file "stagioni.json": a JSON array with one object per season, in
// list order, every member written also when empty (the writer base's default options); the
// picture bytes only when the season holds a picture.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TStagioni;
class TStagione;

class TCalvexa_Stagioni_JsonWriter : public TQBX_JsonWriterBase {
public:
    TCalvexa_Stagioni_JsonWriter();
    ~TCalvexa_Stagioni_JsonWriter() override;

    // An empty array for a null list.
    std::unique_ptr<TJSONArray> ToJSONArray(const TStagioni* ASeasons) const;
    // Null for a null season.
    std::unique_ptr<TJSONObject> ToJSONObject(const TStagione* ASeason) const;

    // The compact ASCII JSON text of the list; "" for a null list.
    static QString Scrivi(const TStagioni* ASeasons);
};
