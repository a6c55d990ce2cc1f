#pragma once
// The direct commands on one booking (call, e-mail, delete...) in a small view centred over the
// map; a change it saves goes into the state on show.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class IBookingRepositoryController;
class QUrl;
class TFrame_StatoSpiaggia_BookingDirectCmd;
enum class TBeachView_SharedState_MsgID : uint8_t;

class TStatoSpiaggia_VistaComandoDiretto_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;
        std::function<bool()> PuoModificarePrenotazioni;
        std::function<bool(const QUrl&)> ApriLink;
        // The semi-transparent cover under it.
        std::function<void()> Copertura_Mostra;
        std::function<void()> Copertura_Nascondi;
        // The booking (changed or deleted) into the state on show for the period on show now.
        std::function<void(const QString& a_bookingId, bool a_eliminata)> Sostituisci;
    };
    explicit TStatoSpiaggia_VistaComandoDiretto_Controller(TFinestra a_finestra);

    // The queued command's opening; a_stato is held until the view closes.
    void Apri(int32_t a_stato, const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId);
    TFrame_StatoSpiaggia_BookingDirectCmd* Vista() const { return FVista; }
    void PrimaDiChiamareFree();

private:
    void Chiudi();

    TFinestra FF;
    int32_t FCmdInterlockedState = 0;
    TFrame_StatoSpiaggia_BookingDirectCmd* FVista = nullptr;  // a child of the window
};
