#pragma once
// What became of reading one project file: read, missing, or there but not readable (an I/O
// error or damaged content). A file that is there but cannot be read must never be replaced by
// defaults: the caller logs Messaggio, may show it, and leaves the file as it is.

#include <QString>
#include <QStringList>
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
    // A file read but not whole (a part of it that does not read was left out): the operator's
    // text naming the file, what was left out and its ".bak", kept already. Empty otherwise.
    QString Danno;

    bool Letto() const { return Stato == TCaricaFileLocale_Stato::cfl_Letto; }
    bool FileMancante() const { return Stato == TCaricaFileLocale_Stato::cfl_FileMancante; }
    bool FileNonLeggibile() const { return Stato == TCaricaFileLocale_Stato::cfl_FileNonLeggibile; }

    // What became of a reader's reading of the file a_nome ("Risorse", "Listino"...): read when
    // it gave a result (Messaggio: the reader's messages, what it left out); missing when the
    // file was not there before the reading (the reader's messages); otherwise not readable,
    // with "Impossibile leggere il file "<a_nome>" "<path>". <a_errore>", or the reader's
    // messages when the content gave no error of its own (the file could not be read).
    static TCaricaFileLocale_Esito DellaLettura(const QString& a_filePathAndName, const QString& a_nome,
                                                bool a_esistevaPrima, bool a_letto, const QStringList& a_messaggi,
                                                const QString& a_errore);
};
