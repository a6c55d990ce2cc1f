#pragma once
// The reader of the seasons file "stagioni.json" (a JSON array, one object per season).

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TStagioni;
class TStagione;
class TJSONArray;

class TCalvexa_Stagioni_JsonReader : public TQBX_Json_ReaderBase {
public:
    TCalvexa_Stagioni_JsonReader();
    ~TCalvexa_Stagioni_JsonReader() override;

    // The list (not marked modified), or null for an empty or unparsable text, a root that is
    // not an array, or a value that does not convert (a colour that is not an unsigned
    // integer, a date that is not ISO 8601). Elements that are not objects are skipped; no id
    // is made for a season without one. Never raises.
    std::unique_ptr<TStagioni> CreaDaStringa(const QString& AJSON);
    static std::unique_ptr<TStagioni> Leggi(const QString& AJSON);

private:
    static std::unique_ptr<TStagioni> ReadArray(const TJSONArray* a_ja);
    static void ReadItem(const TJSONObject* a_jo, TStagione* a_model);
};
