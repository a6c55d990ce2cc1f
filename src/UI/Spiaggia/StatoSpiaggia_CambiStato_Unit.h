#pragma once
// The beach window's quick state changes from the map: check-in and check-out of the direct
// booking command, the quick no-show of the selection and the spot moves marked done from the
// move list. It hands them to the quick-change controller, made on first use, with the
// window's dialogs, right check, reading lock, refresh and command queue.

#include <QString>
#include <functional>
#include <memory>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class IBookingRepositoryController;
class ICapturedStatus;
class ISetNoShowCapturedData;
class TBeachView_QuickStateChange;
enum class TBeachView_SharedState_MsgID : uint8_t;

class TStatoSpiaggia_CambiStato {
public:
    struct TDipendenze {
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;
        std::function<bool()> PuoModificarePrenotazioni;
        std::function<bool(const QString&)> ChiediConferma;
        std::function<void(const QString&)> Log;
    };
    TStatoSpiaggia_CambiStato(IStatoSpiaggia_CambiStato_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_CambiStato();

    // The controller of the quick changes, made on first use.
    TBeachView_QuickStateChange* Controller();
    // Check-in and check-out of the direct booking command, which holds its state until they end.
    void DaComando(int32_t a_stato, const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId);
    // From any thread; the change runs on the main thread.
    void CheckIn(const QString& a_bookingId);
    // The quick no-show (or the departure in its place) of the booking captured with the selection.
    void NoShow_Conferma(const ISetNoShowCapturedData* a_dati);
    // Asks the operator and stores the move as done.
    void SpotDisplacement_SetDone_Conferma(const QString& a_bookingId, int32_t a_number);

private:
    IStatoSpiaggia_CambiStato_Finestra& FFinestra;
    TDipendenze FDip;
    std::shared_ptr<TBeachView_QuickStateChange> FCambiStato;
};
