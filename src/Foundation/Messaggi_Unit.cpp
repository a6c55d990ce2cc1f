/*
 * Sends a message at once or hands it to a one-shot timer; the close requests take the second way
 * with a fixed delay.
 */
#include "Foundation/Messaggi_Unit.h"

#include "Foundation/TTimerOneShot_Unit.h"

void InviaMessaggioConRitardo(int32_t a_delayMs, const void* a_sender, std::unique_ptr<TMessageBase> a_message) {
    if (!a_message) return;
    if (a_delayMs <= 0) {
        TMessageManager::DefaultManager().SendMessage(a_sender, *a_message);
        return;
    }
    // A captured shared_ptr keeps the closure copyable, which a captured unique_ptr would not.
    std::shared_ptr<TMessageBase> pending(std::move(a_message));
    TTimerOneShot::Start(uint32_t(a_delayMs),
                         [a_sender, pending] { TMessageManager::DefaultManager().SendMessage(a_sender, *pending); });
}

void SendViewCloseMessage(const QString& a_viewId, bool a_risultato) {
    InviaMessaggioConRitardo(40, nullptr, std::make_unique<TQBX_ViewClose_Message>(a_viewId, a_risultato));
}

void SendViewCloseMessageForId(bool a_risultato) { SendViewCloseMessage(QString(), a_risultato); }
