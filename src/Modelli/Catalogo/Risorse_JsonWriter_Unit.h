#pragma once
// Writes the project's resources file "risorse.json": {"risorse": [...]}, compact ASCII, UTF-8
// without byte-order mark; empty texts and zero numbers are left out.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TRisorse;
class TRisorsa;
class TJSONObject;

class TCalvexa_Risorse_JsonWriter : public TQBX_JsonWriterBase {
public:
    // All saving options on.
    TCalvexa_Risorse_JsonWriter();
    ~TCalvexa_Risorse_JsonWriter() override;

    // The document text of the list ("{"risorse":[]}" for null).
    static QString Scrivi(const TRisorse* a_risorse);
    // Creates the folders, replaces the file atomically and answers True; raises Exception when
    // a folder or the file cannot be written.
    [[nodiscard]] static bool SalvaFileLocale(const TRisorse* a_risorse, const QString& a_fileName);
    // The project's "risorse.json"; on success the list's Modificato becomes False. False for a
    // null list and for any failure (never raises).
    [[nodiscard]] static bool SalvaFileLocale(TRisorse* a_risorse);

    std::unique_ptr<TJSONObject> CreaDocumento(const TRisorse* a_risorse) const;
    std::unique_ptr<TJSONObject> CreaOggettoRisorsa(const TRisorsa* a_risorsa) const;
};
