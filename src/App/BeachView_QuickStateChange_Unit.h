#pragma once
// Quick state changes of one booking from the beach map: check-in, check-out, the quick no-show
// (or the departure that stands in for it) and a spot move marked done. One table tells for each
// change its confirmation, its parameters, its repository operation, whether the booking leaves
// the data on show, how a failure reads and whether it ends the map's direct booking command.
//
// The repository call runs on a pool task holding no lock, so the main thread (its timer tick,
// its selection) never waits on the server; only the replacement of the booking in the state on
// show takes the shared use and then the window's reading lock, the order of the incremental
// re-read, so the two never wait on each other. The end (messages, refresh, the command given
// back) runs on the main thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <variant>

#include "App/BeachView_FastSetParams_Unit.h"

class IBookingRepositoryController;
class ISaveBookingResult;
class ISetNoShowCapturedData;
class TPrenotazione;

enum class TQuickStateChange_Kind : uint8_t {
    CheckIn = 0,
    CheckOut,
    NoShow_CheckOut,  // a one-day or last-day booking: the no-show becomes a departure
    NoShow,
    DisplacementDone,
};

enum class TQuickStateChange_Confirmation : uint8_t {
    None = 0,
    CheckOutText,      // "Impostare la prenotazione come "partito" ?" with the booking's details
    NoShowCheckText,   // the no-show check's own explanation
    DisplacementText,  // "Impostare lo spostamento come eseguito ?"
};

using TQuickStateChange_Params = std::variant<TFastSetBookingCheckInParams, TFastSetBookingCheckOutParams,
                                              TFastSetBookingNoShowParams, TFastSetBookingSpotDisplacementDoneParams>;

struct TQuickStateChange_Row {
    TQuickStateChange_Kind Kind;
    TQuickStateChange_Confirmation Confirmation;
    size_t ParamsIndex;  // the alternative of TQuickStateChange_Params the change is built with
    std::shared_ptr<ISaveBookingResult> (*Operation)(IBookingRepositoryController& a_ctrl, const TQuickStateChange_Params& a_p);
    const char16_t* Reason;  // label of the replacement's shared use, and of the log lines
    bool ReplaceAsRemoved;   // the booking leaves the data on show
    bool ErrorPrefixed;      // a failure shows "Errore.\n" and the reason, else the reason alone
    bool ReleasesCommand3;
};

struct TQuickStateChange_Table {
    TQuickStateChange_Table() = delete;
    static const TQuickStateChange_Row& Row(TQuickStateChange_Kind a_kind);
};

class TBeachView_QuickStateChange {
public:
    struct TDipendenze {
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;  // on the task
        std::function<bool()> PuoModificarePrenotazioni;
        std::function<bool(const QString& a_testo)> ChiediConferma;  // Yes/No, No preselected
        std::function<void(const QString& a_testo)> MostraMessaggio;
        std::function<std::shared_ptr<const ICapturedStatus>()> CapturedStatus_Crea;
        std::shared_ptr<std::recursive_mutex> Lock;  // the window's reading lock
        // Main thread, after the replacement: the map and the panels follow; a_nuovaLettura when
        // the state on show could not take the booking and must be read again.
        std::function<void(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura)> DopoSostituzione;
        // Main thread: gives the direct booking command's state back to the queue (zeroed).
        std::function<void(int32_t& a_stato)> ChiudiStatoComando;
        std::function<void()> ChiudiPopup;  // a check-in closes the big state pop-up first
        std::function<void(const QString&)> Log;
    };

    explicit TBeachView_QuickStateChange(TDipendenze a_dip);
    ~TBeachView_QuickStateChange();
    TBeachView_QuickStateChange(const TBeachView_QuickStateChange&) = delete;
    TBeachView_QuickStateChange& operator=(const TBeachView_QuickStateChange&) = delete;
    // A change still on its task ends without touching anything of the window.
    void PrimaDiChiamareFree();

    // Main thread. a_statoComando: the direct booking command's state, held until the change ends
    // (0 when the request came from a panel, not from the command).
    void CheckIn(const QString& a_bookingId, int32_t a_statoComando = 0);
    void CheckOut_Conferma(const QString& a_bookingId, int32_t a_statoComando);
    void NoShow_Conferma(const ISetNoShowCapturedData* a_dati);
    void SpotDisplacement_SetDone_Conferma(const QString& a_bookingId, int32_t a_numero);

    // The check-out question for the booking as the shared state holds it (null: none there).
    static QString CheckOut_TestoConferma(const TPrenotazione* a_booking);
    // On any thread: the booking re-read into the state on show for the captured period, under
    // the shared use and then the window's reading lock; true when it could not be done there.
    static bool Sostituisci(const std::shared_ptr<std::recursive_mutex>& a_lock, const ICapturedStatus* a_stato,
                            const QString& a_bookingId, bool a_eliminata, const QString& a_reason);

    // Gives the held command state back (after a failure of the caller's own).
    void RilasciaComando();

    // For tests: changes whose task has not ended yet; the held command state.
    int32_t InCorso() const { return FInCorso; }
    int32_t StatoComando() const { return FStatoComando; }

private:
    // The task (the right already checked); the end on the main thread.
    // a_statoComando: the command state this very request holds (0: none), so that a change
    // asked from a panel never gives back the command of another.
    void Avvia(TQuickStateChange_Kind a_kind, TQuickStateChange_Params a_params, int32_t a_statoComando);
    void Fine(TQuickStateChange_Kind a_kind, const TQuickStateChange_Params& a_params, bool a_ok, const QString& a_errore,
              int32_t a_statoComando);
    void Rilascia(int32_t a_statoComando);
    bool Autorizzato();
    void Messaggio(const QString& a_testo);
    void Log(const QString& a_riga);

    TDipendenze FDip;
    int32_t FStatoComando = 0;
    int32_t FInCorso = 0;
    std::shared_ptr<bool> FVivo;
};
