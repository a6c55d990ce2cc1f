#pragma once
// Reads the project's resources file "risorse.json" (an object with the array "risorse", or the
// bare array) and the same document handed over as text.

#include <QString>
#include <memory>

#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"
#include "Modelli/Catalogo/Catalogo_JsonReader_Base_Unit.h"

class TRisorse;
class TRisorsa;
class TJSONObject;
class TJSONValue;

class TCalvexa_Risorse_JsonReader : public TCatalogo_JsonReader_Base {
public:
    TCalvexa_Risorse_JsonReader();
    ~TCalvexa_Risorse_JsonReader() override;

    // The list of the file, or null: a missing file and a file that cannot be read add their
    // message ("Il file "Risorse" "%s" non esiste.", "Impossibile leggere il file "Risorse"
    // "%s". %s") to the messages; damaged content (not JSON, another root, an element that is
    // not an object, a "qta" or "colore" that is no number) gives null too. Never raises.
    std::unique_ptr<TRisorse> CreaDaFile(const QString& a_fileName);
    // The list of a JSON text, or null. Never raises. UltimoErrore tells why a read gave null.
    std::unique_ptr<TRisorse> CreaDaStringa(const QString& a_text);

    // CreaDaFile on a new reader; a_esito (optional) tells missing from unreadable.
    static std::unique_ptr<TRisorse> CaricaFileLocale(const QString& a_fileName,
                                                      TCaricaFileLocale_Esito* a_esito = nullptr);
    // The project's "risorse.json" (no folder is created); a list read has Modificato False.
    static std::unique_ptr<TRisorse> CaricaFileLocale(TCaricaFileLocale_Esito* a_esito = nullptr);
    static std::unique_ptr<TRisorse> Leggi(const QString& a_text);

    std::unique_ptr<TObject> JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) override;

private:
    std::unique_ptr<TRisorsa> LeggiRisorsa(const TJSONObject* a_jo);
};
