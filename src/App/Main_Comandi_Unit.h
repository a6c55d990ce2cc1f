#pragma once
// The main window's commands without widgets: the views it can have on show, the table of command
// ids (caption, whether a usable data location is needed, the view the rights are checked for),
// the operator rights per view, and the dispatcher that runs the gates in their order before a
// command's action. The screens register an action for each command whose view exists; a command
// without one passes the gates and does nothing, and its tile is shown disabled.

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>

enum class TUtenteRoleEnum : uint8_t;

// The view now on show in the main window. Numbers appear in log lines: never renumber.
enum class TViewAperta_Enum : int32_t {
    vaNessuna = 0,
    vaStatoSpiaggia = 1,
    vaCerca = 2,
    vaStatistiche = 3,
    vaControllaScheda = 4,
    vaAziendaSoggetto = 5,
    vaUtenti = 6,
    vaSettoriLogiciEFile = 7,
    vaListinoPreventivo = 8,
    vaPacchetti = 9,
    vaStagioni = 10,
    vaRisorse = 11,
    vaConvenzioni = 12,
    vaLayoutEditor_Grid_Aprile2016 = 13,
    vaRiepilogoConvenzioni = 14,
    vaElencoClienti = 15,
    vaArriviEPartenze = 16,
    vaAccessoUtente_UtenteCorrente = 17,
    vaCfgImpostazioni = 18,
    vaEsportaListino = 19,
    vaAiuto = 20,
    vaEsporta = 21,
    vaStampaGrid_Cfg = 22,
    vaRiepilogoPagamenti = 23,
    vaCfgPacchettiVeloci = 24,
    vaImportaDatiPrecedenti = 25,
    vaImportFromMacOS = 26,
    vaImportFromZIPAndCXP = 27,
    va_Servizi_Tidora_Cfg = 28,
    va_Servizi_Quorlin_Cfg = 29,
    va_SelectDbLocation = 30,
    va_View_CacheLocaleDelProgetto_Controller = 31,
    vaGeneraQRCodePostoSpiaggia = 32,
    vaNumerazioneFiscaleList = 33,
    vaCourses = 34,
    vaBookingCodeDefinition = 35,
    vaPriceListV2018 = 36,
    vaEndOfDay = 37,
    vaCfgStampaSpiaggiaComeBitmap = 39,
};

// Ids the connection controller sends when it opens and closes its data-location view.
constexpr int32_t kCmd_SelectDbLocation_Aperta = 54002;
constexpr int32_t kCmd_SelectDbLocation_Chiusa = 54003;
constexpr int32_t kCmd_Spiaggia = 2;
constexpr int32_t kCmd_ArriviEPartenze = 7;
// "Arrivi e Partenze" runs after this wait, during which every other command is refused.
constexpr int32_t kArriviEPartenze_AttesaMs = 200;

// One row of the dispatcher's table.
struct TMainComando {
    int32_t Id = 0;
    QString Caption;        // from the command table; the tile's own caption where it has no row
    bool RichiedeDb = true;  // needs a usable data location
    TViewAperta_Enum View = TViewAperta_Enum::vaNessuna;  // rights are checked for it
    bool NessunaAzione = false;  // the command does nothing by design
};

struct TMainComandi {
    TMainComandi() = delete;
    // Every command the dispatcher knows, in table order (not 54002 and 54003).
    static const QList<TMainComando>& Elenco();
    // The row of the id; an id without a row needs a data location and administrator rights.
    static TMainComando Trova(int32_t a_id);
    static bool Esiste(int32_t a_id);
};

// Whether an operator may open a view: nobody logged in may open nothing; administrators
// (by flag or role) everything; roles A and B the views of the daily work; the rest nothing.
bool UtentePuoAprireView(bool a_accessoValido, bool a_isAdmin, TUtenteRoleEnum a_ruolo, TViewAperta_Enum a_view);

// The texts of the data-location gate and of the rights gate.
struct TMainComandi_Testi {
    TMainComandi_Testi() = delete;
    static QString UtenteSenzaAutorizzazioni();
    static QString LatoPiuRecente(int32_t a_lato, const QString& a_testoTecnico);
    static QString NonConnessoAlServer();
};

// How a command ended.
enum class TEsitoComando_Enum {
    ec_Eseguito,              // its action ran
    ec_NessunaAzione,         // passed the gates; no action (by design, or its view is not built)
    ec_SelectDbLocation,      // 54002 / 54003
    ec_ProgettoNonCaricato,
    ec_MenuLateraleInChiusura,
    ec_DbNonConnesso,
    ec_UtenteNonAutorizzato,
};

// Everything the gates ask of the window; each function may be left empty (then: false / nothing).
struct TMainComandi_Ambiente {
    std::function<void(const QString&)> Log;              // the main view's log sink
    std::function<void(const QString&)> MostraMessaggio;  // a message box
    std::function<bool()> DatiCaricati;                    // FDatiCalvexaCaricati
    std::function<bool()> MenuLateraleChiusuraInCorso;
    std::function<TViewAperta_Enum()> ViewAperta;
    std::function<void(TViewAperta_Enum)> ImpostaViewAperta;
    std::function<void()> MainView_Mostra;
    std::function<void()> MainView_Nascondi;
    // Data location: is it usable, is it the LAN server, is the link on the server.
    std::function<bool()> IsConnessoAlDb;
    std::function<bool()> IsServerMode;
    std::function<bool()> IsOnServer;
    // 0 unknown, 1 same, 2 device newer, 3 server newer; the technical text may be filled.
    std::function<int32_t(QString*)> DeterminaLatoPiuRecente;
    // The logged-in operator.
    std::function<bool()> AccessoValido;
    std::function<bool()> IsAdmin;
    std::function<TUtenteRoleEnum()> Ruolo;
};

class TMainComandi_Dispatcher {
public:
    using TAzione = std::function<void()>;

    explicit TMainComandi_Dispatcher(TMainComandi_Ambiente a_ambiente);

    // The action of a command whose view exists; replaces an earlier one.
    void RegistraAzione(int32_t a_id, TAzione a_azione);
    // Whether the command has an action (its tile is enabled).
    bool AzioneDisponibile(int32_t a_id) const;

    // Runs the gates in order, then the action. Raises only what the action or the most-recent-
    // side check raises ("Not implemented. MostRecentProjectSide: %d.\n...").
    TEsitoComando_Enum Esegui(int32_t a_id);

    // The data-location gate alone: false after showing its message.
    bool PuoiEseguireComando_Db();
    bool UtentePuoAprireView(TViewAperta_Enum a_view) const;

private:
    void Log(const QString& a_line) const;
    void Messaggio(const QString& a_text) const;

    TMainComandi_Ambiente FAmb;
    QMap<int32_t, TAzione> FAzioni;
};
