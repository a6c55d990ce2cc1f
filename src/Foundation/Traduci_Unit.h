#pragma once
// The user-interface texts by numeric id, and the program's current language id.
// The table has one Italian text per id (1 to 2911) and does not change with the language;
// the language id only lets a few callers choose variants of their own (guide, update check).

#include <QString>

// The language ids of the interface: 1 Italian, 2 English; -1 until one is chosen.
constexpr int kLinguaId_Italiano = 1;
constexpr int kLinguaId_English = 2;
constexpr int kLinguaId_NonScelta = -1;

struct TTraduci {
    TTraduci() = delete;

    // The text of the id, as stored: no formatting, no trimming. An id outside 1 to 2911 answers
    // the empty text. Texts 1132, 1143 and 2862 end in the makers' addresses (TIndirizziProduttore).
    static QString Id(int a_id);
    // Id() with every literal backslash-r-backslash-n, then every literal backslash-n, turned into
    // a single line feed.
    static QString Id_ConCRLF(int a_id);

    // Sets the current language id (1 Italian, 2 English; not range-checked). Always true.
    static bool CambiaLingua(int a_linguaId);
    // -1 until the main window sets the language.
    static int LinguaId();

    // "Italiano" for 1, "English" for 2, the empty text otherwise.
    static QString LinguaId_ToDisplayText(int a_linguaId);
};
