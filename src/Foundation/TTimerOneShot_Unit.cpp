#include "Foundation/TTimerOneShot_Unit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

// One reusable timer slot: free (not running, no closure, timer stopped) or pending.
class TTimerOneShotItem : public QObject {
public:
    TTimerOneShotItem();
    ~TTimerOneShotItem() override;

    void Start(uint32_t a_intervalMSec, const QObject* a_context, TTimerOneShot::TProc a_proc,
               const QString& a_displayText);
    TTimerOneShot::TItemInfo Info() const { return {FID, FRunning, FDisplayText}; }
    bool Running() const { return FRunning; }
    bool InTick() const { return FInTick; }
    // The pool goes away while this item runs its closure: it frees itself when the closure returns.
    void LiberaDopoIlTick() { FLiberaDopoIlTick = true; }

private:
    void OnTimer();
    void ContestoDistrutto();
    void Libera();

    int32_t FID;
    QTimer FTimer;
    bool FRunning = false;
    bool FInTick = false;
    bool FLiberaDopoIlTick = false;
    bool FHaContesto = false;
    QString FDisplayText;
    TTimerOneShot::TProc FProc;
    QPointer<const QObject> FContesto;
    QMetaObject::Connection FConnContesto;
};

namespace {
std::atomic<int32_t> g_itemCounter{0};

std::mutex g_poolLock;
std::unique_ptr<TTimerOneShot> g_pool;
bool g_postRoutineAdded = false;

bool IsMainThreadNow() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Qt runs each post routine once, from the application object's destructor.
void DestroyPoolAtAppEnd() {
    {
        std::lock_guard<std::mutex> g(g_poolLock);
        g_postRoutineAdded = false;
    }
    TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma();
}

const QString TTimerOneShot_kOrigine = u"TTimerOneShot"_s;
}  // namespace

// --- item ---

TTimerOneShotItem::TTimerOneShotItem() : FID(++g_itemCounter) {
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);  // never early
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { OnTimer(); });
}

TTimerOneShotItem::~TTimerOneShotItem() {
    FTimer.stop();
    QObject::disconnect(FConnContesto);
    // The closure is released without running.
}

void TTimerOneShotItem::Start(uint32_t a_intervalMSec, const QObject* a_context, TTimerOneShot::TProc a_proc,
                              const QString& a_displayText) {
    if (a_intervalMSec == 0) throw Exception(u"Argument is null: IntervalMSec."_s);
    FTimer.stop();
    FRunning = true;
    FDisplayText = a_displayText;
    FProc = std::move(a_proc);
    FHaContesto = a_context != nullptr;
    FContesto = a_context;
    if (a_context)
        FConnContesto = QObject::connect(a_context, &QObject::destroyed, this, [this] { ContestoDistrutto(); });
    FTimer.setInterval(int(std::min<uint32_t>(a_intervalMSec, uint32_t(INT32_MAX))));
    FTimer.start();
}

void TTimerOneShotItem::Libera() {
    FDisplayText.clear();
    FContesto.clear();
    FHaContesto = false;
    FRunning = false;
}

void TTimerOneShotItem::ContestoDistrutto() {
    // The owner of the pending call is gone: drop the call, the timer is free again.
    if (FInTick) return;
    FTimer.stop();
    QObject::disconnect(FConnContesto);
    TTimerOneShot::TProc dropped = std::move(FProc);
    FProc = nullptr;
    Libera();
}

void TTimerOneShotItem::OnTimer() {
    FTimer.stop();
    QObject::disconnect(FConnContesto);
    TTimerOneShot::TProc proc = std::move(FProc);
    FProc = nullptr;
    const bool contestoVivo = !FHaContesto || !FContesto.isNull();
    FInTick = true;
    if (proc && contestoVivo) {
        const QString origine = FDisplayText.isEmpty() ? TTimerOneShot_kOrigine : TTimerOneShot_kOrigine + u" "_s + FDisplayText;
        (void)TUIExceptionGuard::Esegui(origine, proc);
    }
    FInTick = false;
    Libera();
    proc = nullptr;  // the closure's captures are released here
    if (FLiberaDopoIlTick) deleteLater();
}

// --- pool ---

struct TTimerOneShot::TData {
    std::recursive_mutex FCriticalSection;
    std::vector<std::unique_ptr<TTimerOneShotItem>> FList;
};

TTimerOneShot::TTimerOneShot() : FData(std::make_unique<TData>()) {}

TTimerOneShot::~TTimerOneShot() {
    std::lock_guard<std::recursive_mutex> g(FData->FCriticalSection);
    for (auto& item : FData->FList) {
        if (item && item->InTick()) {
            // Freed by itself once the closure that is running now returns.
            item->LiberaDopoIlTick();
            (void)item.release();
        }
    }
    FData->FList.clear();
}

void TTimerOneShot::StartNelPool(uint32_t a_intervalMSec, const QObject* a_context, TProc a_proc,
                                 const QString& a_displayText) {
    std::lock_guard<std::recursive_mutex> g(FData->FCriticalSection);
    TTimerOneShotItem* item = nullptr;
    for (auto& candidate : FData->FList) {
        if (!candidate->Running()) {
            item = candidate.get();
            break;
        }
    }
    if (!item) {
        FData->FList.push_back(std::make_unique<TTimerOneShotItem>());
        item = FData->FList.back().get();
    }
    item->Start(a_intervalMSec, a_context, std::move(a_proc), a_displayText);
}

void TTimerOneShot::Start(uint32_t a_intervalMSec, TProc a_proc, const QString& a_displayText) {
    Start(a_intervalMSec, nullptr, std::move(a_proc), a_displayText);
}

void TTimerOneShot::Start(uint32_t a_intervalMSec, const QObject* a_context, TProc a_proc,
                          const QString& a_displayText) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!IsMainThreadNow()) {
        if (a_intervalMSec == 0) throw Exception(u"Argument is null: IntervalMSec."_s);
        if (!app) {
            TUIExceptionGuard::Registra(TTimerOneShot_kOrigine, u"no application object: the call is dropped."_s);
            return;
        }
        // Timers tick on the main thread: the main thread starts this one.
        QPointer<const QObject> ctx(a_context);
        const bool haContesto = a_context != nullptr;
        QMetaObject::invokeMethod(
            app,
            [a_intervalMSec, ctx, haContesto, proc = std::move(a_proc), a_displayText]() mutable {
                if (haContesto && ctx.isNull()) return;
                (void)TUIExceptionGuard::Esegui(TTimerOneShot_kOrigine, [&] {
                    Start(a_intervalMSec, haContesto ? ctx.data() : nullptr, std::move(proc), a_displayText);
                });
            },
            Qt::QueuedConnection);
        return;
    }
    TTimerOneShot* pool = nullptr;
    {
        std::lock_guard<std::mutex> g(g_poolLock);
        if (!g_pool) {
            g_pool.reset(new TTimerOneShot());
            if (!g_postRoutineAdded) {
                qAddPostRoutine(DestroyPoolAtAppEnd);
                g_postRoutineAdded = true;
            }
        }
        pool = g_pool.get();
    }
    pool->StartNelPool(a_intervalMSec, a_context, std::move(a_proc), a_displayText);
}

void TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma() {
    std::unique_ptr<TTimerOneShot> pool;
    {
        std::lock_guard<std::mutex> g(g_poolLock);
        pool = std::move(g_pool);
    }
    pool.reset();
}

QList<TTimerOneShot::TItemInfo> TTimerOneShot::ElencoItem() {
    QList<TItemInfo> out;
    std::lock_guard<std::mutex> g(g_poolLock);
    if (!g_pool) return out;
    std::lock_guard<std::recursive_mutex> g2(g_pool->FData->FCriticalSection);
    for (const auto& item : g_pool->FData->FList) out.append(item->Info());
    return out;
}
