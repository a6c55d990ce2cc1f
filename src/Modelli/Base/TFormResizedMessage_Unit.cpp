/*
 * Wraps the form id in a temporary message for the default manager.
 */
#include "Modelli/Base/TFormResizedMessage_Unit.h"

void TFormResizedMessage::Send(TFormId AFormId) {
    TMessageManager::DefaultManager().SendMessage(nullptr, TFormResizedMessage(AFormId));
}
