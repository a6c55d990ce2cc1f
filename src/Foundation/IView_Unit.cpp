/*
 * Fills a close message on the stack and sends it synchronously with a null sender.
 */
#include "Foundation/IView_Unit.h"

void TViewMessage::SendClose(const QString& a_uniqueViewId, bool a_modalResult) {
    TViewMessage msg;
    msg.SetUniqueViewId(a_uniqueViewId);
    msg.SetKind(TViewMessageKind_Enum::vmkClose);
    msg.SetModalResult(a_modalResult);
    TMessageManager::DefaultManager().SendMessage(nullptr, msg);
}
