#pragma once
// The error hook a repository reports its failures to: set from any thread, read under the
// lock and called outside it (a hook may set another one).

#include <QString>
#include <functional>
#include <mutex>

class TErrorHookSlot {
public:
    using THook = std::function<void(const QString&)>;

    void Set(THook a_hook) {
        std::lock_guard<std::mutex> lock(FLock);
        FHook = std::move(a_hook);
    }

    void Report(const QString& a_text) const {
        THook hook;
        {
            std::lock_guard<std::mutex> lock(FLock);
            hook = FHook;
        }
        if (hook) hook(a_text);
    }

private:
    mutable std::mutex FLock;
    THook FHook;
};
