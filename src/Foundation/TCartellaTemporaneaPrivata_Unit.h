#pragma once
// The program's own temporary folder: made on first use with a unique name only this user can
// enter, removed with everything in it when the program ends. Page files, pictures and mail
// attachments go there, never under fixed names in the shared temporary folder, where another
// user of the machine could plant a link under the same name. Any thread.

#include <QString>

struct TCartellaTemporaneaPrivata {
    TCartellaTemporaneaPrivata() = delete;
    // The folder's path; empty when it could not be made (Errore() tells why).
    static QString Percorso();
    // The folder joined with a plain file name; empty when there is no folder.
    static QString FilePath(const QString& a_nomeFile);
    static QString Errore();
};
