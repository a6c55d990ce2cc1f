#pragma once
// The older path macros "$(DOC)", "$(BUNDLE)" and "%BUNDLE%" inside a path, and separators.

#include <QString>

class TQBX_DosUtils {
public:
    TQBX_DosUtils() = delete;

    // The path with "/" at its end; an empty path gives "/".
    static QString AssicuraSlashFinale(const QString& a_path);
    // Turns "\" into "/", puts the documents or bundle folder in place of the older macros and
    // tidies doubled separators. A macro whose folder is not known gives the empty path, so
    // nothing is written through it.
    static QString RisolviMacro(const QString& a_pathAndName);
};
