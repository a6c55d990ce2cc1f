#pragma once
// The add-booking wizard's reading of the whole season, which seasonal rows need: started on the
// beach-state reading thread under a fresh token, its finished message matched to that token on
// the main thread (a reply with another token changes nothing; a second reading started before
// the first ends replaces the token), and on success the reading handed to the beach window with
// the replace message and seasonal rows allowed. The screen is told through the host's calls.

#include <QString>
#include <functional>
#include <memory>

class IRepository_Prenotazioni_Select_Args;
class QObject;
class TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message;
class TPeriodoDiOsservazione;
class TThreadLetturaStatoSpiaggia;
class TTopologia;

struct TPrenotazione_Aggiungi_LetturaStagionale_Host {
    std::function<void(const QString&)> MostraAttesa;
    std::function<void()> NascondiAttesa;
    std::function<void(const QString&)> MostraMessaggio;
};

class TPrenotazione_Aggiungi_LetturaStagionale {
public:
    // Starts a reading with its token; false when it cannot start. The default is the reading
    // thread of the beach state.
    using TAvvia = std::function<bool(const QString& a_token, std::shared_ptr<const IRepository_Prenotazioni_Select_Args>,
                                      std::unique_ptr<TPeriodoDiOsservazione>, std::shared_ptr<const TTopologia>)>;

    explicit TPrenotazione_Aggiungi_LetturaStagionale(TPrenotazione_Aggiungi_LetturaStagionale_Host a_host,
                                                      TAvvia a_avvia = {});
    ~TPrenotazione_Aggiungi_LetturaStagionale();
    TPrenotazione_Aggiungi_LetturaStagionale(const TPrenotazione_Aggiungi_LetturaStagionale&) = delete;
    TPrenotazione_Aggiungi_LetturaStagionale& operator=(const TPrenotazione_Aggiungi_LetturaStagionale&) = delete;

    // Main thread. Only with a_periodoOriginaleImpostato (the wizard came from a beach view with an
    // observed period). "Error Message" without seasons, after the wait box was hidden again.
    void Avvia(bool a_periodoOriginaleImpostato, std::shared_ptr<const TTopologia> a_topologia);
    // The message's handler; on another thread it waits for the main thread.
    void Terminata(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& a_msg);
    // The wizard's set-up and close: the subscription goes, a late reply is dropped.
    void Reset();

    bool IsTuttaLaStagione() const { return FIsTuttaLaStagione; }
    bool LetturaDb_Consente_Stagionale() const { return FLetturaDb_Consente_Stagionale; }
    void ImpostaLetturaDb_Consente_Stagionale(bool a_v) { FLetturaDb_Consente_Stagionale = a_v; }
    const QString& Token() const { return FRepositoryReadToken; }
    bool Iscritto() const { return FThread_MessaggeSubscriberId >= 0; }

private:
    void Internal_Terminata(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& a_msg);
    void Disiscrivi();

    TPrenotazione_Aggiungi_LetturaStagionale_Host FHost;
    TAvvia FAvvia;
    std::unique_ptr<TThreadLetturaStatoSpiaggia> FThread;
    std::unique_ptr<QObject> FContesto;  // on the main thread, for the hand-over from another one
    int32_t FThread_MessaggeSubscriberId = -1;
    QString FRepositoryReadToken;
    bool FIsTuttaLaStagione = false;
    bool FLetturaDb_Consente_Stagionale = false;
};
