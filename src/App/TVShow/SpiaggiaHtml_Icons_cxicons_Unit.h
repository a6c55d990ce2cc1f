#pragma once
// The PNG names under "cxicons" of each spot icon set, free and occupied, as the TV page and
// the embedded web server name them. Built once (at first use, under a lock) and read-only after.

#include <QString>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

struct TBundle_cxicons_FileName {
    TBundle_cxicons_FileName() = delete;
    // Builds the tables now; the server calls it before it listens.
    static void Inizializza();
    // The free or occupied name; empty for a set without one.
    static QString Icon_to_FileName(TIconeArea_Insieme_Enum a_insieme, bool a_libero);
    // The set of a name compared ignoring case, free names first; 0 and a_libero false when unknown.
    static TIconeArea_Insieme_Enum FileName_to_Enum(const QString& a_name, bool& a_libero);
};
