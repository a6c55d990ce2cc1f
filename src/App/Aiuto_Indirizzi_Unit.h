#pragma once
// The help view's values of this build, beside the makers' addresses of TIndirizziProduttore
// (web site, update page): the privacy page, the support-request page, the makers' social pages
// and the developer's name. The defaults name no real site or person; an empty social page hides
// its row. Main thread only.

#include <QString>

struct TAiuto_Indirizzi {
    TAiuto_Indirizzi() = delete;

    static QString PaginaPrivacy();
    static void SetPaginaPrivacy(const QString& a_valore);
    static QString PaginaRichiestaSupporto();
    static void SetPaginaRichiestaSupporto(const QString& a_valore);
    static QString PaginaX();
    static void SetPaginaX(const QString& a_valore);
    static QString PaginaFacebook();
    static void SetPaginaFacebook(const QString& a_valore);
    static QString NomeSviluppatore();
    static void SetNomeSviluppatore(const QString& a_valore);

    // Back to the defaults (tests).
    static void RipristinaPredefiniti();
};
