#pragma once
// Reads the project's packages file "pacchetti.json" (an object with the array "pacchetti", or
// the bare array) and the same document handed over as text.

#include <QString>
#include <QStringList>
#include <memory>

#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"
#include "Modelli/Catalogo/Catalogo_JsonReader_Base_Unit.h"

class TElencoDi_Pacchetto;
class TPacchetto;
class TPacchetto_Risorsa;
class TValiditaTemporale;
class TJSONObject;
class TJSONValue;

class TCalvexa_Pacchetti_JsonReader : public TCatalogo_JsonReader_Base {
public:
    TCalvexa_Pacchetti_JsonReader();
    ~TCalvexa_Pacchetti_JsonReader() override;

    // The list of the file, or null. A missing file and a file that cannot be read add their
    // message ("Il file "Pacchetti" "%s" non esiste.", "Impossibile leggere il file "Pacchetti"
    // "%s". %s"); damaged content gives null with its reason in UltimoErrore. A package whose
    // price list does not read is read with that price list cleared, and named in
    // ListiniNonLetti: the other packages still read. Never raises.
    // UltimoErrore tells why the last read gave null, beyond the file messages (empty after a
    // good read).
    std::unique_ptr<TElencoDi_Pacchetto> CreaDaFile(const QString& AFilePathAndName);
    // The price lists the last file read cleared, one sentence each ("il listino del pacchetto
    // "Giornaliero" non si legge (...) ed è stato svuotato").
    const QStringList& ListiniNonLetti() const { return FListiniNonLetti; }

    // The list of a document text, or null. a_errorText: empty on success and for a text that is
    // not JSON; the reason when the document has a wrong structure, a price list that does not
    // read among them (a text handed over is taken whole or not at all).
    static std::unique_ptr<TElencoDi_Pacchetto> CreaDaStringa(const QString& a_text, QString& a_errorText);
    // CreaDaFile on a new reader; a_esito (optional) tells missing from unreadable. A file read
    // with price lists cleared is kept as ".bak" at once, and a_esito->Danno tells it.
    static std::unique_ptr<TElencoDi_Pacchetto> CaricaFileLocale(const QString& AFilePathAndName,
                                                                 TCaricaFileLocale_Esito* a_esito = nullptr);
    // Empty when the file there is missing, reads whole, or its copy is kept now; otherwise why
    // that copy could not be kept. What a save asks before it writes over the project's file.
    static QString ConservaSeNonSiLeggeTutto(const QString& AFilePathAndName);
    // The project's file; a list read has Modificato False. Never raises.
    static std::unique_ptr<TElencoDi_Pacchetto> CaricaFileLocale(TCaricaFileLocale_Esito* a_esito = nullptr);
    // The project's list, or the demo packages (not saved here) when it gives none.
    static std::unique_ptr<TElencoDi_Pacchetto> CaricaFileLocale_or_Defaults();

    std::unique_ptr<TObject> JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) override;

private:
    std::unique_ptr<TPacchetto> LeggiPacchetto(const TJSONObject* a_jo);
    std::unique_ptr<TPacchetto_Risorsa> LeggiRisorsa(const TJSONObject* a_jo) const;
    void LeggiValidita(const TJSONObject* a_jo, TValiditaTemporale* a_window) const;
    bool FLeggiOltreIListini = false;  // a file's reading: a price list that does not read is cleared
    QStringList FListiniNonLetti;
};
