/*
 * Keeps the one installed service behind a mutex. The slot starts with a silent default, so Get
 * has an object to hand out before any Install.
 */
#include "Foundation/DialogService_Unit.h"

#include <mutex>

namespace {
class TNoDialogService final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString&) override {}
};

std::mutex g_lock;
std::shared_ptr<IDialogService>& Slot() {
    static std::shared_ptr<IDialogService> s = std::make_shared<TNoDialogService>();
    return s;
}
}  // namespace

std::shared_ptr<IDialogService> TDialogService::Get() {
    std::lock_guard<std::mutex> g(g_lock);
    return Slot();
}

void TDialogService::Install(std::shared_ptr<IDialogService> a_service) {
    std::lock_guard<std::mutex> g(g_lock);
    // Null brings the silent default back; callers still holding the old service keep it alive.
    Slot() = a_service ? std::move(a_service) : std::make_shared<TNoDialogService>();
}
