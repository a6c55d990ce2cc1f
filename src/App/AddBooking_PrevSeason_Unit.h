#pragma once
// The previous season's files as the add-booking customer list sees them (the embedded or the
// server variant, by where data live) and the texts that report an import from an earlier
// version.

#include <QString>
#include <cstdint>
#include <memory>

class IImportPrevVersionLocalJSONFileNames;

struct TPrevSeason_FileNames {
    int32_t Year = 0;
    QString Folder;
    QString DatiJSON;       // the bookings
    QString TopologiaJSON;

    // The embedded variant for the previous season, or the most recent season downloaded from
    // the server; null when no earlier season is known.
    static std::unique_ptr<TPrevSeason_FileNames> Create(bool a_serverMode);
    // The same season as the names of all its files; null when no earlier season is known.
    static std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> CreateProvider(bool a_serverMode);
    static TPrevSeason_FileNames Embedded(int32_t a_year);
    static TPrevSeason_FileNames Server(int32_t a_year);
};

// The outcome of an import from the LAN server.
struct TPrevSeason_ServerImportResult {
    bool RequestOk = false;
    bool DataExists = false;
    int32_t Year = 0;
    QString RequestMessage;
    bool ReadOk = false;
    QString ReadMessage;
};

// The outcome of an import from the earlier embedded version.
struct TPrevSeason_EmbeddedImportResult {
    bool ImportOk = false;
    int32_t Year = 0;
    QString Description;
};

struct TAddBooking_PrevSeason_Texts {
    TAddBooking_PrevSeason_Texts() = delete;
    static QString Disponibili();      // "I dati della versione precedente sono disponibili su questo dispositivo."
    static QString DaImportare();      // "I dati della versione precedente devono essere importati. Riprovare."
    // The diagnostic lines for technical support; a_files may be null (no earlier season known).
    static QString DiagnosticaServer(const TPrevSeason_ServerImportResult& a_r, const TPrevSeason_FileNames* a_files);
    static QString DiagnosticaEmbedded(const TPrevSeason_EmbeddedImportResult& a_r, const TPrevSeason_FileNames* a_files);
    static QString RigheFile(const TPrevSeason_FileNames* a_files);
};
