#pragma once
// The writer of the project's agreements file "convenzioni.json": every member is written,
// also when empty or zero (the writer base's default options), except the picture bytes.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TConvenzioni;
class TConvenzione;

class TCalvexa_Convenzioni_JsonWriter : public TQBX_JsonWriterBase {
public:
    TCalvexa_Convenzioni_JsonWriter();
    ~TCalvexa_Convenzioni_JsonWriter() override;

    std::unique_ptr<TJSONArray> ToJSONArray(const TConvenzioni* a_Convenzioni) const;
    std::unique_ptr<TJSONObject> ToJSONObject(const TConvenzione* a_model) const;

    // The JSON text of the list (an empty array for a null list).
    static QString Scrivi(const TConvenzioni* a_Convenzioni);
    // Creates the folders, replaces the file atomically and answers True; file-system errors
    // raise Exception.
    static bool SalvaInFile(const TConvenzioni* a_Convenzioni, const QString& a_fileName);
    // SalvaInFile to the project's "convenzioni.json". The list's modified flag is not changed.
    static bool Salva(const TConvenzioni* a_Convenzioni);
};
