#pragma once
// Writes a topology as "topologia.json": compact ASCII JSON, members in a fixed order, every
// list wrapped as {"count", "items"}, empty strings, zero integers and false flags left out
// where the file allows it.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TTopologia;
class TSpiaggia;
class TSettore;
class TCellaNelSettore;

class TCalvexa_Topologia_JsonWriter : public TQBX_JsonWriterBase {
public:
    // Every saving option on.
    TCalvexa_Topologia_JsonWriter();
    ~TCalvexa_Topologia_JsonWriter() override;

    // The document, owned by the caller; null for a null topology.
    std::unique_ptr<TJSONObject> Topologia_to_JSON(const TTopologia* a_topologia) const;
    // The document as text; empty for a null topology.
    static QString ScriviTopologia(const TTopologia* a_topologia);
    // Replaces the file (its folder made when missing) and answers true; false for a null
    // topology. Raises Exception when the file cannot be written.
    [[nodiscard]] static bool SalvaTopologiaInFile(const TTopologia* a_topologia, const QString& a_fileName);

private:
    std::unique_ptr<TJSONObject> Spiaggia_to_JSON(const TSpiaggia* a_spiaggia) const;
    std::unique_ptr<TJSONObject> Settore_to_JSON(const TSettore* a_settore) const;
    std::unique_ptr<TJSONObject> Cella_to_JSON(const TCellaNelSettore* a_cella) const;
};
