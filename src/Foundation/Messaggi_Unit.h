#pragma once
// The delayed close request of a screen, and sending a message now or after a delay.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/MessageManager_Unit.h"

class TQBX_ViewClose_Message : public TMessageBase {
public:
    TQBX_ViewClose_Message(const QString& a_viewId, bool a_risultato) : FViewId(a_viewId), FRisultato(a_risultato) {}
    // The unique id of the screen, or empty (the booking card ignores it).
    const QString& ViewId() const { return FViewId; }
    bool Risultato() const { return FRisultato; }

private:
    QString FViewId;
    bool FRisultato;
};

// Nothing for a null message. Delay 0 (or negative): sent at once through the default manager.
// Otherwise a one-shot timer sends it on the main thread after the delay; the message belongs to
// the pending call until then and is freed after delivery. The sender is only compared by
// listeners: it must not be dereferenced after the delay.
void InviaMessaggioConRitardo(int32_t a_delayMs, const void* a_sender, std::unique_ptr<TMessageBase> a_message);

// A TQBX_ViewClose_Message sent 40 ms later, no sender.
void SendViewCloseMessage(const QString& a_viewId, bool a_risultato);
// The same with an empty id.
void SendViewCloseMessageForId(bool a_risultato);
