#pragma once
// Picture paths read from project files. A stored path ("[BUNDLE]\Immagini\...",
// "[Documents]\Calvexa2024\Dati\...") comes from a file that may have been edited or sent from
// elsewhere: it is kept only when it resolves inside the season folder or the bundle, so that a
// project file can never make the program read pictures from anywhere else.

#include <QString>

struct TPercorsoImmagineDiProgetto {
    TPercorsoImmagineDiProgetto() = delete;

    // The real path of a stored picture path (macros resolved, "\" as "/"): empty for an empty
    // text; empty too, with the reason in a_motivo, when the path resolves to nothing or lies
    // outside the season folder and the bundle (a ".." that climbs out included).
    static QString RisolviPercorsoLetto(const QString& a_percorsoSalvato, QString* a_motivo = nullptr);
    // The path, made clean, is the season folder, the bundle (unpacked or in the resources) or
    // lies inside one of them.
    [[nodiscard]] static bool IsPercorsoAmmesso(const QString& a_percorso);
};
