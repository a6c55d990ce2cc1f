#pragma once
// What became of reading one project file: read, missing, or there but not readable (an I/O
// error or damaged content). A file that is there but cannot be read must never be replaced by
// defaults: the caller logs Messaggio, may show it, and leaves the file as it is.

#include <QString>
#include <cstdint>

enum class TCaricaFileLocale_Stato : uint8_t {
    cfl_Letto = 0,
    cfl_FileMancante = 1,
    cfl_FileNonLeggibile = 2,
};

struct TCaricaFileLocale_Esito {
    TCaricaFileLocale_Stato Stato = TCaricaFileLocale_Stato::cfl_FileMancante;
    QString FilePathAndName;
    // Why the file gave nothing (empty when read), in the words of the reader's messages.
    QString Messaggio;

    bool Letto() const { return Stato == TCaricaFileLocale_Stato::cfl_Letto; }
    bool FileMancante() const { return Stato == TCaricaFileLocale_Stato::cfl_FileMancante; }
    bool FileNonLeggibile() const { return Stato == TCaricaFileLocale_Stato::cfl_FileNonLeggibile; }
};
