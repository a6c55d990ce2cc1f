/*
 * Builds the beach status messages and hands them to a message manager, either at once or after a
 * one-shot delay. The two factory methods accept a manager and fall back to the default one on
 * null, while the booking request goes to the default manager in both cases. The message that
 * carries a read result also decides here who holds that result after it is taken.
 */
#include "Modelli/StatoSpiaggia_Messaggi_Unit.h"

#include "BeachView_SharedState_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"
#include "TTimerOneShot_Unit.h"

void TStatoSpiaggia_MessageFactory::SendMessage_MenuId(int32_t a_code, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m;
    m.FMenuItemId = a_code;
    (a_manager ? *a_manager : TMessageManager::DefaultManager()).SendMessage(nullptr, m);
}

void TStatoSpiaggia_MessageFactory::MenuLaterale_SendFloat(float a_value, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m;
    // The id tells listeners that FBitmapScale carries the value; a message from
    // SendMessage_MenuId leaves that field at its default.
    m.FMenuItemId = StatoSpiaggia_MenuId::kBitmapScale;
    m.FBitmapScale = a_value;
    (a_manager ? *a_manager : TMessageManager::DefaultManager()).SendMessage(nullptr, m);
}

void TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(bool a_usaTimer,
                                                                   TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione,
                                                                   const QString& a_poId, const QString& a_cellaId,
                                                                   TDateTime a_data, int32_t a_maxGG,
                                                                   TSingoloGiorno_Porzione_Enum a_porzione) {
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m(a_azione, a_poId, a_cellaId, a_data, a_maxGG, a_porzione);
    if (!a_usaTimer) {
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
        return;
    }
    // The lambda captures the message by value because this method returns, and its local m ends,
    // before the timer fires.
    TTimerOneShot::Start(
        kRitardoMs, [m] { TMessageManager::DefaultManager().SendMessage(nullptr, m); },
        QStringLiteral("RichiestaDiPrenotazione"));
}

// Delegates with a fresh GUID and true as the last argument, the setting under which TakeData
// gives the result away.
TLetturaStatoSpiaggia_Sostituisci_Message::TLetturaStatoSpiaggia_Sostituisci_Message(
    std::shared_ptr<TBeachView_ReadResult> a_risultato)
    : TLetturaStatoSpiaggia_Sostituisci_Message(TQBX_GUIDHelper::NewGUID_AsString(), std::move(a_risultato), true) {}

TLetturaStatoSpiaggia_Sostituisci_Message::~TLetturaStatoSpiaggia_Sostituisci_Message() = default;

std::shared_ptr<TBeachView_ReadResult> TLetturaStatoSpiaggia_Sostituisci_Message::TakeData() const {
    // Without the flag the message keeps its reference, so repeated calls return the same shared
    // result.
    if (!FDeallocaRisultato) return FRisultato;
    FDeallocaRisultato = false;
    // Moving empties the member: the first call gets the result, and a later one finds the flag
    // cleared and returns null.
    return std::move(FRisultato);
}
