/*
 * Builds the messages that ask the beach window for something and passes them to a message
 * manager. The side-menu senders differ only in the numeric id and the one payload field they
 * fill, and they deliver before returning. A booking request takes the same route through the
 * default manager, or waits on a one-shot timer first. The replacement reading travels
 * differently: its message can own the data, which the first listener to take it carries away.
 */
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

namespace {
TMessageManager& Manager(TMessageManager* a_manager) { return a_manager ? *a_manager : TMessageManager::DefaultManager(); }
}  // namespace

void TStatoSpiaggia_MessageFactory::SendMessage_MenuId(int32_t a_code, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m(a_code);
    Manager(a_manager).SendMessage(nullptr, m);
}

void TStatoSpiaggia_MessageFactory::MenuLaterale_SendFloat(float a_value, TMessageManager* a_manager) {
    SendMessage_SpiaggiaBitmapScaleChanged(a_value, a_manager);
}

void TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaBitmapScaleChanged(float a_bitmapScale, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m(StatoSpiaggia_MenuId::kBitmapScale);
    // Only the field that belongs to the id is set and the others keep their defaults, so a
    // listener must check MenuItemId before reading: a colour message with theme 3 has id 7,
    // FColor 3 and FBitmapScale 0.
    m.FBitmapScale = a_bitmapScale;
    Manager(a_manager).SendMessage(nullptr, m);
}

void TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaColorChanged(int32_t a_coloreEnum, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m(StatoSpiaggia_MenuId::kColore);
    m.FColor = a_coloreEnum;
    Manager(a_manager).SendMessage(nullptr, m);
}

void TStatoSpiaggia_MessageFactory::SendMessage_FontSizeChanged(Currency AFontSizePerc, TMessageManager* a_manager) {
    // This id has no constant in StatoSpiaggia_MenuId, so a change here must be matched by hand
    // wherever 71 is compared.
    TStatoSpiaggia_MenuLaterale_Message m(71);
    m.FFontSizePerc = AFontSizePerc;
    Manager(a_manager).SendMessage(nullptr, m);
}

void TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaSelezionata(const QString& a_spiaggiaId, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m(8);
    m.FSpiaggiaIdSelezionata = a_spiaggiaId;
    Manager(a_manager).SendMessage(nullptr, m);
}

void TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(bool a_usaTimer,
                                                                   TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione,
                                                                   const QString& a_poId, const QString& a_cellaId,
                                                                   TDateTime a_data, int32_t a_maxGG,
                                                                   TSingoloGiorno_Porzione_Enum a_porzione) {
    // The message copies the strings, so the caller's references need not outlive this call even
    // when sending is delayed.
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m(a_azione, a_poId, a_cellaId, a_data, a_maxGG, a_porzione);
    if (!a_usaTimer) {
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
        return;
    }
    // The lambda captures the message by value because the local one is gone when the timer fires;
    // the listener gets the values as they were at the call.
    TTimerOneShot::Start(
        kRitardoMs, [m] { TMessageManager::DefaultManager().SendMessage(nullptr, m); },
        QStringLiteral("RichiestaDiPrenotazione"));
}

TLetturaStatoSpiaggia_Sostituisci_Message::TLetturaStatoSpiaggia_Sostituisci_Message(
    std::shared_ptr<TBeachView_ReadResult> a_risultato)
    : TLetturaStatoSpiaggia_Sostituisci_Message(TQBX_GUIDHelper::NewGUID_AsString(), std::move(a_risultato), true) {}

TLetturaStatoSpiaggia_Sostituisci_Message::~TLetturaStatoSpiaggia_Sostituisci_Message() = default;

// The flag and the pointer are mutable, which lets a listener holding a const message still take
// the reading.
std::shared_ptr<TBeachView_ReadResult> TLetturaStatoSpiaggia_Sostituisci_Message::TakeData() const {
    if (!FDeallocaRisultato) return FRisultato;
    // Once cleared, later calls take the branch above and return the pointer emptied by the move,
    // so a second taker gets null.
    FDeallocaRisultato = false;
    // Without the move the message would keep a share of the reading after handing it over.
    return std::move(FRisultato);
}
