#pragma once
// The makers' addresses the program shows or opens: web site, support e-mail, online guide,
// update-check page, and the help view's privacy, support-request and social pages (an empty social
// page hides its row), with the developer's name. They are settings (the settings file sets them at start); the defaults are
// neutral placeholders. Readable and writable from any thread.

#include <QString>

struct TIndirizziProduttore {
    static QString SitoWeb();
    static void SetSitoWeb(const QString& a_valore);

    static QString EMailAssistenza();
    static void SetEMailAssistenza(const QString& a_valore);

    static QString GuidaInLinea();
    static void SetGuidaInLinea(const QString& a_valore);

    static QString ControlloAggiornamenti();
    static void SetControlloAggiornamenti(const QString& a_valore);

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

    // Back to the defaults (used by tests and by a settings reload).
    static void RipristinaPredefiniti();

    static QString SitoWeb_Predefinito();
    static QString EMailAssistenza_Predefinito();
    static QString GuidaInLinea_Predefinito();
    static QString ControlloAggiornamenti_Predefinito();
};
