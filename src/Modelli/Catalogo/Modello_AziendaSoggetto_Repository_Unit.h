#pragma once
// The company file "azienda.json" of the season's "Dati" folder.

#include <QString>
#include <memory>

class TAziendeSoggetto;

struct TModello_AziendaSoggetto_Repository {
    TModello_AziendaSoggetto_Repository() = delete;

    // The path of "azienda.json"; missing folders are created.
    static QString GetLocalFilePathAndName();
    // A new object owned by the caller, or null (no file, not JSON, no "aziende").
    static std::unique_ptr<TAziendeSoggetto> ReadAll();
    // Writes the file; false for a null model. A failed write raises Exception.
    static bool WriteAll(const TAziendeSoggetto* a_model);

    // The start-up load: the companies of the file; the default company data, written at
    // once, when there is no file or it holds no company. A file that exists but cannot be
    // read is never overwritten: the defaults stand in for it in memory only,
    // a_fileNonLeggibile is set and a_messaggio says why. A failed write is noted in
    // a_messaggio. Never null, never raises.
    static std::unique_ptr<TAziendeSoggetto> CaricaPerAvvio(bool* a_fileNonLeggibile = nullptr,
                                                            QString* a_messaggio = nullptr);
};
