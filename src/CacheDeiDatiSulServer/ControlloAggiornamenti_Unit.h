#pragma once
// Asking the makers' update endpoint whether a newer version of the program exists, and the
// text of its answer for a message box. The endpoint's address is the update page's setting
// (TIndirizziProduttore::ControlloAggiornamenti); the request carries "p", "v" and "l".

#include <QString>
#include <cstdint>
#include <memory>

class TJSONObject;

// This build's version number, which the endpoint's answer is compared with.
constexpr int32_t kControlloAggiornamenti_VersioneApp = 903;
constexpr int32_t kControlloAggiornamenti_Prodotto = 4;

class TControlloAggiornamenti_RisultatoDalWeb {
public:
    int32_t Versione = 0;
    QString MessaggioIT;
    QString MessaggioEN;

    bool MessaggioEsiste() const;
    // The message of the current language, else the other one.
    QString GetMessaggio() const;
    // The status line (none from version 1 to 902) and the message, each ending in a line feed.
    QString GetTestoPerShowMessage() const;
};

class TVerificaAggiornamenti_Connessione {
public:
    // The time limit of a request, in milliseconds.
    static constexpr int kTimeoutMs = 10000;

    TVerificaAggiornamenti_Connessione();
    ~TVerificaAggiornamenti_Connessione();

    // The request's address: the endpoint followed by "?p=4&v=903&l=<language id>".
    static QString GetURL();
    // True when the endpoint answered with status 200; a_text gets the body whatever the status.
    // Blocks the caller up to the time limit (the request runs on a thread of its own, nothing
    // is pumped on the caller's thread): call it from a pool task. Never raises.
    [[nodiscard]] bool ReadFromWeb(QString& a_text);
    void SetTimeoutMs(int a_ms) { FTimeoutMs = a_ms; }

private:
    int FTimeoutMs = kTimeoutMs;
};

class TControlloAggiornamenti_JSONReader {
public:
    // Null for a text that is not a JSON object or whose "version" is not an integer.
    static std::unique_ptr<TControlloAggiornamenti_RisultatoDalWeb> String_to_Obj(const QString& a_text);
    static std::unique_ptr<TControlloAggiornamenti_RisultatoDalWeb> Read_Utenti_CreateModel(const TJSONObject* a_jo);
    static void Read_Utente_InModel(const TJSONObject* a_jo, TControlloAggiornamenti_RisultatoDalWeb* a_model);
};
