#pragma once
// The makers' addresses the program shows or opens: web site, support e-mail, online guide and
// update-check page. They are settings (the settings file sets them at start); the defaults are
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

    // Back to the defaults (used by tests and by a settings reload).
    static void RipristinaPredefiniti();

    static QString SitoWeb_Predefinito();
    static QString EMailAssistenza_Predefinito();
    static QString GuidaInLinea_Predefinito();
    static QString ControlloAggiornamenti_Predefinito();
};
