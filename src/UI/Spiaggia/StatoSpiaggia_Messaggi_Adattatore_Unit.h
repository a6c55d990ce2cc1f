#pragma once
// What the program's messages ask of the beach window: the booking requests of the panels of the
// selection, the side menu's entries and a state read after a save that replaces the one on
// show. It holds the window's subscriptions and carries the requests out over its state.

#include <cstdint>

class TStatoSpiaggia_Stato;
class TLetturaStatoSpiaggia_Sostituisci_Message;
class TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione;

class TStatoSpiaggia_Messaggi_Adattatore final {
public:
    explicit TStatoSpiaggia_Messaggi_Adattatore(TStatoSpiaggia_Stato& a_stato) : FStato(a_stato) {}

    // With the command queue's and the hosted views' own, in that order.
    void Abbonamenti_Crea();
    void Abbonamenti_Rimuovi();

private:
    // A state read after a save replaces the one on show, and the map follows at once.
    void MessageListener_LetturaStatoSpiaggia_Sostituisci(const TLetturaStatoSpiaggia_Sostituisci_Message& a_msg);
    void MessageListener_StatoPO_GiornoOPorzione_RichiedeAzione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg);
    // The side menu's entries the hosted views leave to the window (zoom, bottom bar, redraw).
    void MenuLaterale(int32_t a_code, float a_value);

    TStatoSpiaggia_Stato& FStato;
    int32_t FMessageSubscriberId_RichiestaDiPrenotazione_GiornoOPorzione = -1;
    int32_t FMenuLaterale_MessageSubscriberId = -1;
    int32_t FSostituisci_MessageSubscriptionId = -1;
};
