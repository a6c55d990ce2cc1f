#pragma once
// Writes the project's packages file "pacchetti.json": {"pacchetti": [...]}, every package in
// list order (disabled and deleted ones too), compact ASCII, UTF-8 without byte-order mark;
// empty texts, zero integers and zero dates are left out.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TElencoDi_Pacchetto;
class TPacchetto;
class TPacchetto_Risorsa;
class TValiditaTemporale;
class TJSONObject;

class TCalvexa_Pacchetti_JsonWriter : public TQBX_JsonWriterBase {
public:
    // All saving options on.
    TCalvexa_Pacchetti_JsonWriter();
    ~TCalvexa_Pacchetti_JsonWriter() override;

    // The document text ("{"pacchetti":[]}" for null).
    static QString Scrivi(const TElencoDi_Pacchetto* a_pacchetti);
    // Creates the folders, replaces the file atomically and answers True; raises Exception when
    // a folder or the file cannot be written.
    [[nodiscard]] static bool SalvaFileLocale(const TElencoDi_Pacchetto* a_pacchetti, const QString& a_fileName);
    // The project's "pacchetti.json"; False for a null list and for any failure (never raises).
    // Modificato is not changed.
    [[nodiscard]] static bool SalvaFileLocale(const TElencoDi_Pacchetto* a_pacchetti);

    std::unique_ptr<TJSONObject> CreaDocumento(const TElencoDi_Pacchetto* a_pacchetti) const;
    std::unique_ptr<TJSONObject> CreaOggettoPacchetto(const TPacchetto* a_pacchetto) const;
    std::unique_ptr<TJSONObject> CreaOggettoRisorsa(const TPacchetto_Risorsa* a_risorsa) const;
    std::unique_ptr<TJSONObject> CreaOggettoValidita(const TValiditaTemporale* a_window) const;
};
