/*
 * Hands a command to the queue and logs the attempt, treating a null command, a null controller
 * and a refusal by the queue alike as false.
 */
#include "App/BeachView_CmdQueueItems_Unit.h"

#include "Foundation/Format_Unit.h"

bool BeachView_CmdQueue_EnqueueCmd(TCmdQueueController* a_controller, std::unique_ptr<TCmdQueueItemBase> a_cmd,
                                   const std::function<void(const QString&)>& a_log) {
    auto log = [&](const QString& s) {
        if (a_log) a_log(s);
    };
    if (!a_cmd) {
        log(QStringLiteral("[BeachView] EnqueueCmd ERROR CMD is null!"));
        return false;
    }
    // Copied before the call below, which may take the command out of a_cmd; the log line after it
    // uses this copy.
    const int32_t id = a_cmd->FCmdId;
    const int count = a_controller ? a_controller->Count() : 0;
    log(QStringLiteral("[BeachView] EnqueueCmd id %1, count: %2..").arg(id).arg(count));
    if (!a_controller || !a_controller->Enqueue_ifNotExists(a_cmd)) {
        log(QStringLiteral("[BeachView] ERROR EnqueueCmd id %1, count: %2.").arg(id).arg(count));
        return false;  // a_cmd is freed here
    }
    return true;
}
