/*
 * Turns a command id into a checked call. A table row says whether the id needs the database and
 * which view its rights are judged by, and the dispatcher passes the id through its gates before
 * it looks for a registered action. Each gate asks the window through the callbacks in FAmb at the
 * moment of the call, so a change of operator or connection counts from the next command. The
 * first gate that refuses ends the run with its own result code, and later gates are not asked.
 */
#include "App/Main_Comandi_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using V = TViewAperta_Enum;

// Builds one row. The side menu's text wins as caption, and a_captionPropria is used only when
// TrovaVoce finds no entry for the id.
TMainComando Riga(int32_t a_id, bool a_db, V a_view, bool a_nessunaAzione = false,
                  const QString& a_captionPropria = QString()) {
    TMainComando c;
    c.Id = a_id;
    const auto voce = TMenuLaterale_Comandi::TrovaVoce(a_id);
    c.Caption = voce ? voce->Testo : a_captionPropria;
    c.RichiedeDb = a_db;
    c.View = a_view;
    c.NessunaAzione = a_nessunaAzione;
    return c;
}

// Ids must stay unique, because Trova stops at the first match and a second row with the same id
// would never be reached. A row with vaNessuna is open to administrators only, since
// UtentePuoAprireView lists that view for no other role.
QList<TMainComando> CreaElenco() {
    return {
        Riga(2, true, V::vaStatoSpiaggia),
        Riga(3, true, V::vaNessuna, true),
        Riga(4, true, V::vaControllaScheda),
        Riga(5, true, V::vaCerca),
        Riga(6, true, V::vaStatistiche, true),
        Riga(7, true, V::vaArriviEPartenze),
        Riga(11, true, V::vaRiepilogoConvenzioni),
        Riga(12, true, V::vaElencoClienti),
        Riga(13, true, V::vaGeneraQRCodePostoSpiaggia),
        Riga(14, true, V::vaNumerazioneFiscaleList),
        Riga(15, true, V::vaEndOfDay),
        Riga(21, false, V::vaAziendaSoggetto),
        Riga(22, false, V::vaPacchetti),
        Riga(23, false, V::vaStagioni),
        Riga(24, false, V::vaRisorse),
        Riga(25, false, V::vaConvenzioni),
        Riga(32, false, V::vaLayoutEditor_Grid_Aprile2016),
        Riga(41, false, V::vaSettoriLogiciEFile),
        Riga(43, false, V::vaEsportaListino),
        Riga(44, false, V::vaListinoPreventivo, true),
        Riga(52, false, V::vaCfgImpostazioni),
        Riga(53, false, V::vaNessuna),
        Riga(54, false, V::vaNessuna),
        Riga(55, true, V::vaCfgPacchettiVeloci),
        Riga(61, true, V::vaEsporta),
        Riga(62, false, V::vaStampaGrid_Cfg),
        Riga(63, true, V::vaRiepilogoPagamenti),
        Riga(64, true, V::vaCourses),
        Riga(65, true, V::vaImportaDatiPrecedenti, false, u"Importa dati precedenti"_s),
        Riga(66, false, V::va_Servizi_Tidora_Cfg),
        Riga(67, false, V::va_Servizi_Quorlin_Cfg, true),
        Riga(75, true, V::vaBookingCodeDefinition),
        Riga(76, false, V::vaPriceListV2018),
        Riga(77, false, V::vaCfgStampaSpiaggiaComeBitmap, true),
        Riga(212, false, V::vaUtenti),
        Riga(991, false, V::vaNessuna),
        Riga(54444, false, V::vaNessuna, false, u"Config Stampante ESC/POS"_s),
        Riga(653320, true, V::vaImportFromMacOS, true),
        Riga(653321, true, V::vaImportFromZIPAndCXP, true),
    };
}

}  // namespace

// Built once, on the first call, so the captions keep the text they had then. The reference stays
// valid until the program ends.
const QList<TMainComando>& TMainComandi::Elenco() {
    static const QList<TMainComando> elenco = CreaElenco();
    return elenco;
}

TMainComando TMainComandi::Trova(int32_t a_id) {
    for (const auto& c : Elenco())
        if (c.Id == a_id) return c;
    // Strict fallback for an id without a row: 999, say, comes back with an empty caption, the
    // database required and vaNessuna as view. Esiste tells such a row from a real one.
    TMainComando c;
    c.Id = a_id;
    c.RichiedeDb = true;
    c.View = V::vaNessuna;
    c.NessunaAzione = true;
    return c;
}

bool TMainComandi::Esiste(int32_t a_id) {
    for (const auto& c : Elenco())
        if (c.Id == a_id) return true;
    return false;
}

bool UtentePuoAprireView(bool a_accessoValido, bool a_isAdmin, TUtenteRoleEnum a_ruolo, TViewAperta_Enum a_view) {
    if (!a_accessoValido) return false;
    if (TUtente::IsAmministratore(a_isAdmin, a_ruolo)) return true;
    // Both limited roles share one list. A view added to the enum is refused to them by the
    // default branch until it is named here.
    if (a_ruolo == TUtenteRoleEnum::ur_LimiteA || a_ruolo == TUtenteRoleEnum::ur_LimiteB) {
        switch (a_view) {
            case V::vaStatoSpiaggia:
            case V::vaCerca:
            case V::vaControllaScheda:
            case V::vaListinoPreventivo:
            case V::vaArriviEPartenze:
            case V::vaAccessoUtente_UtenteCorrente:
            case V::vaGeneraQRCodePostoSpiaggia:
            case V::vaNumerazioneFiscaleList:
                return true;
            default:
                return false;
        }
    }
    return false;
}

QString TMainComandi_Testi::UtenteSenzaAutorizzazioni() {
    // The empty strings become blank lines between the paragraphs once joined.
    return QStringList{TTraduci::Id(1624), QString(),
                       u"Tocca il pulsante in alto nella schermata principale per selezionare un utente."_s, QString(),
                       u"Se questo dispositivo è usato in rete, chiedere all'amministratore per abilitare un nuovo utente."_s}
        .join(u'\n');
}

// The technical text is used only for side 0. Side 1 means nothing to report and falls to the
// empty string, as does a number not handled here.
QString TMainComandi_Testi::LatoPiuRecente(int32_t a_lato, const QString& a_testoTecnico) {
    switch (a_lato) {
        case 0: {
            QString t = TTraduci::Id(2743);
            if (!a_testoTecnico.isEmpty()) t += u"\n\nMessaggio per il supporto tecnico:\n"_s + a_testoTecnico;
            return t;
        }
        case 2:
            return TTraduci::Id(2744) + u"\n\n"_s + TTraduci::Id(2745);
        case 3:
            return TTraduci::Id(2744) + u"\n\n"_s + TTraduci::Id(2746);
        default:
            return QString();
    }
}

QString TMainComandi_Testi::NonConnessoAlServer() {
    return TTraduci::Id(2740) + u"\n\n"_s + TTraduci::Id(2741) + u'\n' + TTraduci::Id(2742);
}

TMainComandi_Dispatcher::TMainComandi_Dispatcher(TMainComandi_Ambiente a_ambiente) : FAmb(std::move(a_ambiente)) {}

// An empty action removes the entry, so an id found in FAzioni can be called without a further
// check.
void TMainComandi_Dispatcher::RegistraAzione(int32_t a_id, TAzione a_azione) {
    if (a_azione)
        FAzioni.insert(a_id, std::move(a_azione));
    else
        FAzioni.remove(a_id);
}

bool TMainComandi_Dispatcher::AzioneDisponibile(int32_t a_id) const { return FAzioni.contains(a_id); }

void TMainComandi_Dispatcher::Log(const QString& a_line) const {
    if (FAmb.Log) FAmb.Log(a_line);
}

void TMainComandi_Dispatcher::Messaggio(const QString& a_text) const {
    if (FAmb.MostraMessaggio) FAmb.MostraMessaggio(a_text);
}

bool TMainComandi_Dispatcher::UtentePuoAprireView(TViewAperta_Enum a_view) const {
    const bool valido = FAmb.AccessoValido && FAmb.AccessoValido();
    const bool admin = FAmb.IsAdmin && FAmb.IsAdmin();
    const TUtenteRoleEnum ruolo = FAmb.Ruolo ? FAmb.Ruolo() : TUtenteRoleEnum::ur_NonSpecificato;
    // The leading :: picks the free function; without it the member of the same name would hide it
    // and the call would not compile.
    return ::UtentePuoAprireView(valido, admin, ruolo, a_view);
}

// Without server mode a connection is enough. In server mode the link must also be on the server
// and both sides equal: side 1 passes, 0, 2 and 3 are refused with a message, and 4 would raise
// the exception.
bool TMainComandi_Dispatcher::PuoiEseguireComando_Db() {
    const bool connesso = FAmb.IsConnessoAlDb && FAmb.IsConnessoAlDb();
    const bool server = FAmb.IsServerMode && FAmb.IsServerMode();
    if (!server) {
        if (!connesso) {
            Messaggio(TTraduci::Id(1103));
            return false;
        }
        return true;
    }
    const bool onServer = FAmb.IsOnServer && FAmb.IsOnServer();
    if (connesso && onServer) {
        QString tecnico;
        // Asked only once connected and on the server. With no callback the side counts as unknown
        // (0), which refuses the command.
        const int32_t lato = FAmb.DeterminaLatoPiuRecente ? FAmb.DeterminaLatoPiuRecente(&tecnico) : 0;
        if (lato == 1) return true;
        if (lato == 0 || lato == 2 || lato == 3) {
            Messaggio(TMainComandi_Testi::LatoPiuRecente(lato, tecnico));
            return false;
        }
        throw Exception(Format(u"Not implemented. MostRecentProjectSide: %d.\n"_s, {lato}) + tecnico);
    }
    Messaggio(TMainComandi_Testi::NonConnessoAlServer());
    return false;
}

TEsitoComando_Enum TMainComandi_Dispatcher::Esegui(int32_t a_id) {
    Log(Format(u"[MAIN] ExecuteCmd ID %d. "_s, {a_id}));
    // The two data-location ids are handled ahead of the gates, so that view can open and close
    // even when no project is loaded. They have no row, so further down they would need a working
    // database and an administrator.
    if (a_id == kCmd_SelectDbLocation_Aperta) {
        if (FAmb.MainView_Nascondi) FAmb.MainView_Nascondi();
        Log(u"[MAIN] ExecuteCmd EXIT OpenSelectDBLocation."_s);
        if (FAmb.ImpostaViewAperta) FAmb.ImpostaViewAperta(V::va_SelectDbLocation);
        return TEsitoComando_Enum::ec_SelectDbLocation;
    }
    if (a_id == kCmd_SelectDbLocation_Chiusa) {
        if (FAmb.MainView_Mostra) FAmb.MainView_Mostra();
        Log(u"[MAIN] ExecuteCmd EXIT CloseSelectDBLocation."_s);
        if (FAmb.ImpostaViewAperta) FAmb.ImpostaViewAperta(V::vaNessuna);
        return TEsitoComando_Enum::ec_SelectDbLocation;
    }
    if (!(FAmb.DatiCaricati && FAmb.DatiCaricati())) {
        Log(u"[MAIN] ExecuteCmd EXIT ProjectNotLoaded."_s);
        return TEsitoComando_Enum::ec_ProgettoNonCaricato;
    }
    if (FAmb.MenuLateraleChiusuraInCorso && FAmb.MenuLateraleChiusuraInCorso()) {
        const int32_t v = FAmb.ViewAperta ? int32_t(FAmb.ViewAperta()) : 0;
        Log(Format(u"[MAIN] ExecuteCmd EXIT SideMenu %s, View %d."_s, {u"True"_s, v}));
        return TEsitoComando_Enum::ec_MenuLateraleInChiusura;
    }
    const TMainComando cmd = TMainComandi::Trova(a_id);
    // The database gate has already shown its message when it fails, so only a log line is added.
    // Rows with RichiedeDb false skip it entirely.
    if (cmd.RichiedeDb && !PuoiEseguireComando_Db()) {
        Log(u"[MAIN] ExecuteCmd EXIT NotConnectedDB."_s);
        return TEsitoComando_Enum::ec_DbNonConnesso;
    }
    if (!UtentePuoAprireView(cmd.View)) {
        Log(u"[MAIN] ExecuteCmd EXIT USER."_s);
        Messaggio(TMainComandi_Testi::UtenteSenzaAutorizzazioni());
        return TEsitoComando_Enum::ec_UtenteNonAutorizzato;
    }
    const auto it = FAzioni.constFind(a_id);
    // Reached only after the rights check: for id 3 with no action registered, an administrator
    // gets ec_NessunaAzione, while a limited role has already been refused. The row's
    // NessunaAzione flag plays no part in this choice.
    if (it == FAzioni.constEnd()) return TEsitoComando_Enum::ec_NessunaAzione;
    const TAzione azione = it.value();  // the action may replace the table
    azione();
    return TEsitoComando_Enum::ec_Eseguito;
}
