#pragma once
// The demo receipt: a made-up booking with one purchase, printed with a layout under test,
// unnumbered and marked as a demo, so that the operator sees the layout without touching the
// numbering or any stored booking.

#include <QString>
#include <memory>

#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"

class TPrenotazione;

class TStampaRicevuta_StampaDemo_Helper {
public:
    TStampaRicevuta_StampaDemo_Helper();
    ~TStampaRicevuta_StampaDemo_Helper();
    TStampaRicevuta_StampaDemo_Helper(const TStampaRicevuta_StampaDemo_Helper&) = delete;
    TStampaRicevuta_StampaDemo_Helper& operator=(const TStampaRicevuta_StampaDemo_Helper&) = delete;

    // Raises "Error Message" without a layout; otherwise the print's own result and message.
    [[nodiscard]] bool PrintDemo(const TCfgPrint_PageLayout* a_layout, QString& a_message);
    // The demo booking with its purchase (number 1); the spot is the project's first cell.
    static std::unique_ptr<TPrenotazione> CreaPrenotazioneDemo();
    const TPrenotazione* UltimaPrenotazione() const { return FBooking.get(); }

private:
    std::unique_ptr<TPrenotazione> FBooking;
    std::shared_ptr<IPrintReceiptOptionsAndLayouts> FCfg;
};
