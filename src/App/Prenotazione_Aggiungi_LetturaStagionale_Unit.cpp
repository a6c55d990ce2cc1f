/*
 * Reads the bookings of all the seasons in the background, then sends the result out to replace
 * the beach data and records whether seasonal bookings are possible. Avvia subscribes to the
 * end-of-reading message, draws a token and starts the reading; Terminata brings the message to
 * the main thread, and Internal_Terminata accepts it only if the token matches. An empty token
 * means that no reading is awaited.
 */
#include "App/Prenotazione_Aggiungi_LetturaStagionale_Unit.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/LetturaDb_Stagioni_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

// FContesto is the target of the calls queued to the main thread, and a QObject belongs to the
// thread that creates it, so this object must be built on the main thread.
TPrenotazione_Aggiungi_LetturaStagionale::TPrenotazione_Aggiungi_LetturaStagionale(
    TPrenotazione_Aggiungi_LetturaStagionale_Host a_host, TAvvia a_avvia)
    : FHost(std::move(a_host)), FAvvia(std::move(a_avvia)), FContesto(std::make_unique<QObject>()) {}

// The subscribed handler captures this, so it must not outlive the object.
TPrenotazione_Aggiungi_LetturaStagionale::~TPrenotazione_Aggiungi_LetturaStagionale() { Disiscrivi(); }

void TPrenotazione_Aggiungi_LetturaStagionale::Disiscrivi() {
    // A negative id means not subscribed, which makes repeated calls harmless.
    if (FThread_MessaggeSubscriberId >= 0)
        TMessageManager::DefaultManager().Unsubscribe<TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message>(
            FThread_MessaggeSubscriberId);
    FThread_MessaggeSubscriberId = -1;
}

void TPrenotazione_Aggiungi_LetturaStagionale::Reset() {
    Disiscrivi();
    // A reading under way is not stopped; with the token empty, its result is ignored when it
    // arrives.
    FRepositoryReadToken.clear();
    FIsTuttaLaStagione = false;
    FLetturaDb_Consente_Stagionale = false;
}

void TPrenotazione_Aggiungi_LetturaStagionale::Avvia(bool a_periodoOriginaleImpostato,
                                                     std::shared_ptr<const TTopologia> a_topologia) {
    CheckMainThread();
    if (!a_periodoOriginaleImpostato) return;
    if (FHost.MostraAttesa) FHost.MostraAttesa(u"Lettura in corso.."_s);
    const auto fallita = [this] {
        FRepositoryReadToken.clear();
        Disiscrivi();
        if (FHost.NascondiAttesa) FHost.NascondiAttesa();
    };
    // Subscribed before the start, because the reading may end before the start call returns. An
    // existing subscription is reused, so a second Avvia does not handle each message twice.
    if (FThread_MessaggeSubscriberId < 0)
        FThread_MessaggeSubscriberId =
            TMessageManager::DefaultManager().SubscribeToMessage<TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message>(
                [this](const void*, const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& m) { Terminata(m); });
    // The reader thread is created on first use and kept, and only when no starter function was
    // supplied.
    if (!FAvvia && !FThread) FThread = std::make_unique<TThreadLetturaStatoSpiaggia>();
    std::unique_ptr<TPeriodoDiOsservazione_PiuGiorni> stagione = CreaPeriodoDiOsservazione_TutteLeStagioni();
    if (!stagione) {
        // Undone before raising, or the wait notice would stay on screen.
        fallita();
        throw Exception(ErrorMessageText());
    }
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo(stagione->DataDa(), stagione->DataA());
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> filtro = args->Build();
    // Each start has its own token, set before the reading begins, so a late message from an
    // earlier reading no longer matches.
    FRepositoryReadToken = TQBX_GUIDHelper::NewGUID_AsString();
    bool avviata = false;
    try {
        // The period is cloned because the local one is freed when this method returns.
        avviata = FAvvia ? FAvvia(FRepositoryReadToken, filtro, stagione->DeepClone(), std::move(a_topologia))
                         : FThread->AvviaLetturaDelloStatoSpiaggaNelPeriodo(FRepositoryReadToken, filtro,
                                                                            stagione->DeepClone(), std::move(a_topologia));
    } catch (const std::exception&) {
        avviata = false;
    }
    if (!avviata) fallita();
}

void TPrenotazione_Aggiungi_LetturaStagionale::Terminata(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& a_msg) {
    QCoreApplication* app = QCoreApplication::instance();
    // On the main thread the call must be direct: a blocking queued call to the same thread would
    // wait for itself forever.
    if (!app || QThread::currentThread() == app->thread()) {
        Internal_Terminata(a_msg);
        return;
    }
    // The delivering thread waits, so the message stays valid meanwhile.
    QMetaObject::invokeMethod(
        FContesto.get(), [this, &a_msg] { Internal_Terminata(a_msg); }, Qt::BlockingQueuedConnection);
}

void TPrenotazione_Aggiungi_LetturaStagionale::Internal_Terminata(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& a_msg) {
    try {
        // Tested before the result is taken, since taking it would remove it from a message meant
        // for another reader.
        if (FRepositoryReadToken.isEmpty() || a_msg.GetToken() != FRepositoryReadToken) return;
        FRepositoryReadToken.clear();
        std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> res =
            a_msg.GetDataResultTakeOwnership(u"[AddBooking].DataReady"_s);
        Disiscrivi();
        if (FHost.NascondiAttesa) FHost.NascondiAttesa();
        // Cleared before the result is examined, so a failed reading leaves both flags false.
        FIsTuttaLaStagione = false;
        FLetturaDb_Consente_Stagionale = false;
        if (!res) {
            if (FHost.MostraMessaggio) FHost.MostraMessaggio(u"Lettura fallita."_s);
            return;
        }
        if (!res->LetturaOK()) {
            if (FHost.MostraMessaggio) FHost.MostraMessaggio(u"Lettura fallita. "_s + res->MessaggioDiErrore());
            return;
        }
        // Counted before the result is moved into the message below; afterwards res is empty.
        // Without a topology the count is 0.
        const int32_t celle = res->GetTopologia() ? res->GetTopologia()->NumeroTotaleDiCelle(QStringList()) : 0;
        {
            // The message owns the reading: a window that does not take it frees it with the message.
            TLetturaStatoSpiaggia_Sostituisci_Message m(std::make_shared<TBeachView_ReadResult_Lettura>(std::move(res), celle));
            TMessageManager::DefaultManager().SendMessage(nullptr, m);
        }
        FIsTuttaLaStagione = true;
        {
            // Read after the message has been sent, so that data replaced by its receivers is what
            // gets checked. The block releases the shared state before the operator's message
            // appears; if no valid state is obtained, the seasonal flag stays false.
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Add SostituisciDati"_s);
            if (uso.Valido()) FLetturaDb_Consente_Stagionale = LetturaDb_CopreTutteLeStagioni(uso.Valido());
        }
        if (FHost.MostraMessaggio) FHost.MostraMessaggio(u"E' ora possibile impostare stagionali."_s);
    } catch (const std::exception& e) {
        // A handler never lets an exception reach the sender of the message.
        if (FHost.NascondiAttesa) FHost.NascondiAttesa();
        if (FHost.MostraMessaggio) FHost.MostraMessaggio(ExceptionMessageText(e));
    }
}
