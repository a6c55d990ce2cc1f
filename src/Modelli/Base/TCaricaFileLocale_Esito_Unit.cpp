/*
 * Sorts the result of one file reading into read, missing or unreadable, and picks the message
 * that goes with it.
 */
#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

TCaricaFileLocale_Esito TCaricaFileLocale_Esito::DellaLettura(const QString& a_filePathAndName, const QString& a_nome,
                                                              bool a_esistevaPrima, bool a_letto,
                                                              const QStringList& a_messaggi, const QString& a_errore) {
    TCaricaFileLocale_Esito esito;
    esito.FilePathAndName = a_filePathAndName;
    const QString messaggi = a_messaggi.join(QLatin1Char('\n'));
    // Success is tested first, so a file that was absent beforehand but still gave a result counts
    // as read. Only a failed reading looks at a_esistevaPrima, which must be taken before the
    // reading starts.
    if (a_letto) {
        esito.Stato = TCaricaFileLocale_Stato::cfl_Letto;
        esito.Messaggio = messaggi;
    } else if (!a_esistevaPrima) {
        esito.Stato = TCaricaFileLocale_Stato::cfl_FileMancante;
        esito.Messaggio = messaggi;
    } else {
        esito.Stato = TCaricaFileLocale_Stato::cfl_FileNonLeggibile;
        // The reader's messages are used only when a_errore is empty; otherwise they are left out
        // of the text.
        esito.Messaggio = a_errore.isEmpty() ? messaggi
                                             : Format(u"Impossibile leggere il file \"%s\" \"%s\". %s"_s,
                                                      {a_nome, a_filePathAndName, a_errore});
    }
    return esito;
}
