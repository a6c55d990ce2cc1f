/*
 * Lends SQLite connections to pieces of work from a bounded pool, beside one connection the
 * manager keeps for itself. CreateInstance stores the definition and, when that asks for pooling,
 * builds the pool; CreatePooledConnection then takes a handle from it, and the handle's destructor
 * brings the connection back. The globals, the manager and the pool have a lock apiece, and the
 * manager copies the pool pointer under its own lock before calling the pool, so a long wait there
 * does not block the manager. After DestroyInstance a new CreateInstance can start over with
 * another definition.
 */
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kDefaultPoolMaximumItems = 16;
constexpr int kDefaultPoolAcquireTimeoutMs = 10000;
constexpr int kDefaultDestroyWaitTimeoutMs = 10000;

std::mutex TQBX_DbConnectionManager_g_lock;  // guards the definition, the once flag and the singleton pointer
std::shared_ptr<IDbLocalConnectionDefinition> g_connDefinition;
bool g_createInstanceDone = false;
std::unique_ptr<TQBX_DbConnectionManager> g_manager;

// Separate from the singleton's lock, so reporting an error does not depend on who holds that one.
std::mutex g_hookLock;
TQBX_DbConnectionManager::TErrorHook g_errorHook;
// Atomic because it is set and read without a lock.
std::atomic<int> g_destroyWaitMs{kDefaultDestroyWaitTimeoutMs};

// Returns a shared copy, so the definition stays alive for the caller even if DestroyInstance
// drops the global one meanwhile.
std::shared_ptr<IDbLocalConnectionDefinition> Definition() {
    std::lock_guard<std::mutex> lock(TQBX_DbConnectionManager_g_lock);
    return g_connDefinition;
}

// The hook is copied under its lock and called after the lock is released, so a hook may itself
// call SetErrorHook without a deadlock. What it throws is swallowed, since the caller still has
// its own failure to return.
void ReportError(const QString& a_text) noexcept {
    TQBX_DbConnectionManager::TErrorHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookLock);
        hook = g_errorHook;
    }
    if (!hook) return;
    try {
        hook(a_text);
    } catch (...) {
    }
}

// The last usable line wins. Names are compared trimmed and without regard to case, and a value
// that is not a whole number above zero is passed over: with a default of 16,
// "POOL_MaximumItems=0" gives 16 and "pool_maximumitems = 4" gives 4.
int IntParam(const QStringList& a_params, const QString& a_name, int a_default) {
    int value = a_default;
    for (const QString& line : a_params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.left(eq).trimmed().compare(a_name, Qt::CaseInsensitive) != 0) continue;
        bool ok = false;
        const int v = line.mid(eq + 1).trimmed().toInt(&ok);
        if (ok && v > 0) value = v;
    }
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pool "sqlite_pooled". Handles keep it alive, so a handle given back after the manager let
// the pool go closes its connection instead of touching freed memory.
class TQBX_DbConnectionPool : public std::enable_shared_from_this<TQBX_DbConnectionPool> {
public:
    // Opens nothing; connections are made one at a time in Acquire, when no idle one is there.
    TQBX_DbConnectionPool(QString a_driverName, QStringList a_params)
        : FDriverName(std::move(a_driverName)),
          FParams(std::move(a_params)),
          FMaximumItems(IntParam(FParams, u"POOL_MaximumItems"_s, kDefaultPoolMaximumItems)),
          FAcquireTimeoutMs(IntParam(FParams, u"POOL_AcquireTimeout"_s, kDefaultPoolAcquireTimeoutMs)) {}

    // Builds a temporary connection object just to read the name out of the parameters, without
    // calling Open on it.
    QString DatabaseName() const { return TSQLiteConnection(FParams).DatabaseName(); }

    // Reserves a slot under the lock, then builds and opens the connection outside it, so a slow
    // open does not hold up other threads. An idle connection is preferred, the last returned
    // first; otherwise a new one is made while fewer than FMaximumItems are out. With a maximum of
    // 2 and both out, a third caller waits until one comes back or the deadline passes. On failure
    // the handle is empty and a_error holds the text.
    TQBX_PooledConnection Acquire(bool a_open, QString& a_error) {
        if (FDriverName.compare(u"SQLite"_s, Qt::CaseInsensitive) != 0) {
            a_error = u"Driver \"%1\" is not supported."_s.arg(FDriverName);
            return {};
        }
        const std::thread::id self = std::this_thread::get_id();
        std::unique_ptr<TSQLiteConnection> connection;
        uint64_t generation = 0;
        {
            std::unique_lock<std::mutex> lock(FLock);
            // Fixed once before the loop, so wake-ups that find nothing free do not lengthen the
            // total wait.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FAcquireTimeoutMs);
            for (;;) {
                if (FClosed) {
                    a_error = u"The pooled connections are closed."_s;
                    return {};
                }
                if (!FIdle.empty()) {
                    connection = std::move(FIdle.back());
                    FIdle.pop_back();
                    break;
                }
                // Counting only the connections handed out is enough here, because FIdle is known
                // to be empty at this point.
                if (FInUse < FMaximumItems) break;
                // A timeout alone is not final: if a slot came free or the pool closed just as the
                // time ran out, the loop goes round again and settles it at the top.
                if (FChanged.wait_until(lock, deadline) == std::cv_status::timeout && !FClosed && FIdle.empty() &&
                    FInUse >= FMaximumItems) {
                    a_error = u"All %1 pooled connections are in use."_s.arg(FMaximumItems);
                    return {};
                }
            }
            // The slot is counted before its connection exists, so threads that open at the same
            // moment cannot pass the limit together.
            ++FInUse;
            FPeakInUse = std::max(FPeakInUse, FInUse);
            ++FInUseByThread[self];
            // Read under the same lock that took the slot, so a later CloseAll is certain to make
            // this connection stale.
            generation = FGeneration;
        }
        TQBX_PooledConnection handle;
        // With the pool set first, the handle answers for the slot: should building the connection
        // throw, its destructor still reaches GiveBack and FInUse goes down again.
        handle.FPool = shared_from_this();
        handle.FOwner = self;
        handle.FGeneration = generation;
        handle.FConnection = connection ? std::move(connection) : std::make_unique<TSQLiteConnection>(FParams);
        if (a_open && !handle.FConnection->Connected()) {
            try {
                handle.FConnection->Open();
            } catch (const std::exception& e) {
                a_error = ExceptionMessageText(e);
                // Frees the slot at once and wakes waiting threads; GiveBack keeps only connected
                // connections, so one that failed to open is dropped.
                handle.Release();
                return {};
            }
        }
        return handle;
    }

    // Puts the connection back in FIdle or lets it close. It is kept only while connected, free of
    // an open transaction, of the current generation, and with the pool open and not full. The
    // handle may come without a connection, and its slot is then freed all the same.
    void GiveBack(TQBX_PooledConnection& a_handle) noexcept {
        std::unique_ptr<TSQLiteConnection> connection = std::move(a_handle.FConnection);
        bool keep = connection && connection->Connected();
        // A transaction left open (an exception between BEGIN and COMMIT) ends here, never
        // reaching the next task.
        if (keep && connection->InTransaction()) {
            try {
                connection->ExecSQL(u"ROLLBACK"_s);
            } catch (...) {
                // The transaction may still be open after a failed rollback, so the connection is
                // closed instead of pooled.
                keep = false;
            }
        }
        {
            std::lock_guard<std::mutex> lock(FLock);
            --FInUse;
            // Counted against the thread that took the connection, which need not be the one
            // giving it back; Shutdown reads these counts to know what its own caller holds.
            auto it = FInUseByThread.find(a_handle.FOwner);
            if (it != FInUseByThread.end() && --it->second <= 0) FInUseByThread.erase(it);
            // FInUse is already lowered, so the returning connection is not counted twice: with a
            // maximum of 16, 15 others out and none idle, 0 + 15 is below 16 and it is kept.
            if (keep && !FClosed && a_handle.FGeneration == FGeneration && int(FIdle.size()) + FInUse < FMaximumItems) {
                FIdle.push_back(std::move(connection));
            }
            // Acquire and Shutdown wait on the same condition, so all are woken; a single wake-up
            // could reach one that cannot use it. Dropped connections count too, as their slot is
            // free.
            FChanged.notify_all();
        }
        connection.reset();  // closed outside the lock
    }

    // Closes the idle connections without waiting for those at work. The pool stays usable: a
    // later Acquire opens fresh connections under the new generation, while one taken at
    // generation 1 no longer matches 2 when it returns.
    void CloseAll() noexcept {
        std::vector<std::unique_ptr<TSQLiteConnection>> idle;
        int inUse = 0;
        {
            std::lock_guard<std::mutex> lock(FLock);
            ++FGeneration;  // connections now out are closed when they come back
            idle.swap(FIdle);
            inUse = FInUse;
        }
        if (inUse > 0) {
            // Connections still at work keep the database open, so the write-ahead log would not be
            // folded into the main file at the last close: fold it now, so that a copy of the main
            // file alone holds every committed change.
            try {
                if (!idle.empty()) {
                    idle.front()->ExecSQL(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
                } else {
                    // This connection is outside the pool's counts, so it can exist beyond
                    // FMaximumItems and does not wait for a slot.
                    TSQLiteConnection temp(FParams + QStringList{u"OpenMode=ReadWrite"_s});
                    temp.Open();
                    temp.ExecSQL(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
                }
            } catch (...) {
            }
        }
        // Left until after the checkpoint, which may run on the first of these, and done outside
        // the lock.
        idle.clear();
    }

    // Stops handing out, waits for the connections of other threads, closes the idle ones.
    void Shutdown(int a_waitMs) noexcept {
        std::vector<std::unique_ptr<TSQLiteConnection>> idle;
        {
            std::unique_lock<std::mutex> lock(FLock);
            // Set before the wait, so threads blocked in Acquire wake and fail instead of taking
            // connections as they return, and returned connections are closed, not put in FIdle.
            FClosed = true;
            FChanged.notify_all();
            const std::thread::id self = std::this_thread::get_id();
            // The caller's own connections are allowed to remain: with 3 out and 1 of them held by
            // this thread, the wait ends once FInUse is down to 1, or when the time is up.
            FChanged.wait_for(lock, std::chrono::milliseconds(std::max(0, a_waitMs)), [&] {
                const auto it = FInUseByThread.find(self);
                return FInUse <= (it == FInUseByThread.end() ? 0 : it->second);
            });
            idle.swap(FIdle);
        }
        idle.clear();
    }

    TQBX_PooledConnectionsStats Stats() const {
        std::lock_guard<std::mutex> lock(FLock);
        TQBX_PooledConnectionsStats s;
        s.InUse = FInUse;
        s.Idle = int(FIdle.size());
        s.PeakInUse = FPeakInUse;
        s.MaximumItems = FMaximumItems;
        return s;
    }

private:
    const QString FDriverName;
    // Must stay declared before the two limits below, which are read from it while the constructor
    // initialises members in declaration order.
    const QStringList FParams;
    const int FMaximumItems;
    const int FAcquireTimeoutMs;

    mutable std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<std::unique_ptr<TSQLiteConnection>> FIdle;
    // Entries are removed when they reach zero, so threads that have ended leave nothing behind.
    std::map<std::thread::id, int> FInUseByThread;
    // Slots taken, including those whose connection is still being opened.
    int FInUse = 0;
    int FPeakInUse = 0;
    uint64_t FGeneration = 1;
    bool FClosed = false;
};

// ---------------------------------------------------------------------------------------------
TQBX_PooledConnection::TQBX_PooledConnection(TQBX_PooledConnection&& a_other) noexcept
    : FPool(std::move(a_other.FPool)),
      FConnection(std::move(a_other.FConnection)),
      FOwner(a_other.FOwner),
      FGeneration(a_other.FGeneration) {}

// Gives back the connection held so far before taking over the other one; without the self check,
// a handle assigned to itself would lose its connection.
TQBX_PooledConnection& TQBX_PooledConnection::operator=(TQBX_PooledConnection&& a_other) noexcept {
    if (this != &a_other) {
        Release();
        FPool = std::move(a_other.FPool);
        FConnection = std::move(a_other.FConnection);
        FOwner = a_other.FOwner;
        FGeneration = a_other.FGeneration;
    }
    return *this;
}

TQBX_PooledConnection::~TQBX_PooledConnection() { Release(); }

// Moving FPool to a local first makes a second Release harmless, and keeps the pool alive through
// GiveBack even when this handle held the last reference to it.
void TQBX_PooledConnection::Release() noexcept {
    if (FPool) {
        std::shared_ptr<TQBX_DbConnectionPool> pool = std::move(FPool);
        pool->GiveBack(*this);
    }
    FConnection.reset();
}

// ---------------------------------------------------------------------------------------------
struct TQBX_DbConnectionManager::TPrivate {
    // Held while the manager's own connection opens, but not while the definition is asked or a
    // pooled connection is awaited.
    mutable std::mutex Lock;
    std::shared_ptr<TQBX_DbConnectionPool> FDManager;  // the pool "sqlite_pooled"; null until activated
    std::unique_ptr<TSQLiteConnection> FDConnection;   // the manager's own connection
    bool FActivatePooledConnection = false;
};

TQBX_DbConnectionManager::TQBX_DbConnectionManager() : d(std::make_unique<TPrivate>()) {}

TQBX_DbConnectionManager::~TQBX_DbConnectionManager() {
    // Only at the end of the process: nothing is waited for any more.
    std::shared_ptr<TQBX_DbConnectionPool> pool = std::move(d->FDManager);
    d->FDConnection.reset();
    if (pool) pool->Shutdown(0);
}

// While a definition is in place, a further call returns without looking at its argument, even a
// null one. The definition and the flag are stored before pooling starts, because
// ActivatePooledConnection reads the definition back through the global, and the lock is released
// first because that path takes it again.
void TQBX_DbConnectionManager::CreateInstance(std::shared_ptr<IDbLocalConnectionDefinition> a_connDefinition) {
    {
        std::lock_guard<std::mutex> lock(TQBX_DbConnectionManager_g_lock);
        if (g_createInstanceDone) return;
        if (!a_connDefinition)
            throw Exception(Format(u"[%s] %s ERR! Parametro NULL."_s, {u"DBCM"_s, u"CreateInstance()"_s}));
        g_connDefinition = a_connDefinition;
        g_createInstanceDone = true;
    }
    try {
        if (a_connDefinition->GetActivatePooledConnection()) GetDbConnectionManager().ActivatePooledConnection();
    } catch (...) {
        // A definition that cannot give its parameters leaves nothing half made: a later call may retry.
        std::lock_guard<std::mutex> lock(TQBX_DbConnectionManager_g_lock);
        g_connDefinition.reset();
        g_createInstanceDone = false;
        throw;
    }
}

// The manager is shut down without the global lock, since the wait can be long and work still
// running may need GetDbConnectionManager, which takes that lock. The definition is cleared only
// afterwards.
void TQBX_DbConnectionManager::DestroyInstance() {
    TQBX_DbConnectionManager* manager = nullptr;
    {
        std::lock_guard<std::mutex> lock(TQBX_DbConnectionManager_g_lock);
        manager = g_manager.get();
    }
    if (manager) manager->Shutdown();
    std::lock_guard<std::mutex> lock(TQBX_DbConnectionManager_g_lock);
    g_connDefinition.reset();
    g_createInstanceDone = false;
}

TQBX_DbConnectionManager& TQBX_DbConnectionManager::GetDbConnectionManager() {
    std::lock_guard<std::mutex> lock(TQBX_DbConnectionManager_g_lock);
    // Uses new directly because the constructor is private and std::make_unique could not reach
    // it.
    if (!g_manager) g_manager.reset(new TQBX_DbConnectionManager());
    return *g_manager;
}

TQBX_DbConnectionManager& GetDbConnectionManager() { return TQBX_DbConnectionManager::GetDbConnectionManager(); }

void TQBX_DbConnectionManager::SetErrorHook(TErrorHook a_hook) {
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_errorHook = std::move(a_hook);
}

// A negative time becomes zero, which means no waiting.
void TQBX_DbConnectionManager::SetDestroyWaitTimeoutMs(int a_ms) { g_destroyWaitMs = std::max(0, a_ms); }

// Without a definition this does nothing, and an existing pool is kept with its old parameters.
void TQBX_DbConnectionManager::ActivatePooledConnection() {
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        if (d->FDManager) {
            d->FActivatePooledConnection = true;
            return;
        }
    }
    const std::shared_ptr<IDbLocalConnectionDefinition> def = Definition();
    if (!def) return;
    // The definition's code runs outside the lock.
    QString driverName = def->GetDriverName();
    QStringList params =
        def->CreateConnectionDefinitionParametes(TDbConnectionLockingModeEnum::DbConnectionLockingMode_Pooled);
    std::lock_guard<std::mutex> lock(d->Lock);
    d->FActivatePooledConnection = true;
    // Tested again because another thread may have made the pool while the definition was being
    // asked; the first pool stays and these parameters are dropped.
    if (!d->FDManager) d->FDManager = std::make_shared<TQBX_DbConnectionPool>(std::move(driverName), std::move(params));
}

// Detaches both connections' owners under the lock and closes them after it, so calls arriving
// during the wait find pooling off instead of blocking. Pointers obtained from GetConnection are
// no longer valid after this.
void TQBX_DbConnectionManager::Shutdown() {
    std::shared_ptr<TQBX_DbConnectionPool> pool;
    std::unique_ptr<TSQLiteConnection> own;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        pool = std::move(d->FDManager);
        own = std::move(d->FDConnection);
        d->FActivatePooledConnection = false;
    }
    own.reset();
    if (pool) pool->Shutdown(g_destroyWaitMs.load());
}

// Looks at the state, asks the definition unlocked if needed, then locks again to create and open.
// The object behind the returned pointer is destroyed by Shutdown and by a failed open, so callers
// should not keep the pointer across either.
TSQLiteConnection* TQBX_DbConnectionManager::GetConnection(bool AOpen) {
    bool exists = false;
    bool pooled = false;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        exists = d->FDConnection != nullptr;
        pooled = d->FActivatePooledConnection;
    }
    QStringList params;
    if (!exists) {
        // The definition's code runs outside the lock.
        const std::shared_ptr<IDbLocalConnectionDefinition> def = Definition();
        if (def)
            params = def->CreateConnectionDefinitionParametes(
                pooled ? TDbConnectionLockingModeEnum::DbConnectionLockingMode_Shared
                       : TDbConnectionLockingModeEnum::DbConnectionLockingMode_Exclusive);
    }
    QString error;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        // Another thread may have created the connection since the first look; the parameters just
        // fetched then go unused.
        if (!d->FDConnection) d->FDConnection = std::make_unique<TSQLiteConnection>(std::move(params));
        if (!AOpen || d->FDConnection->Connected()) return d->FDConnection.get();
        try {
            d->FDConnection->Open();
            return d->FDConnection.get();
        } catch (const std::exception& e) {
            error = Format(u"[Connect] ERROR! Database: \"%s\". "_s, {d->FDConnection->DatabaseName()}) +
                    ExceptionMessageText(e);
            // Dropped so that the next call asks the definition again and starts with fresh
            // parameters.
            d->FDConnection.reset();
        }
    }
    // Called after the lock is released, so the hook may call back into the manager.
    ReportError(error);
    return nullptr;
}

// Closes without destroying, so pointers from GetConnection stay valid and the connection can be
// opened again.
void TQBX_DbConnectionManager::CloseConnection() {
    std::lock_guard<std::mutex> lock(d->Lock);
    if (d->FDConnection) d->FDConnection->Close();
}

// The copied pointer keeps the pool alive if Shutdown detaches it during the wait in Acquire. A
// full or closed pool is reported to the hook and gives an empty handle, so callers must test the
// handle as well as expect the exception.
TQBX_PooledConnection TQBX_DbConnectionManager::CreatePooledConnection(bool AOpen) {
    std::shared_ptr<TQBX_DbConnectionPool> pool;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        if (!d->FActivatePooledConnection || !d->FDManager)
            throw Exception(
                Format(u"[Connect] %s ERR! ConnectionManager non attivato."_s, {u"CreatePooledConnection()"_s}));
        pool = d->FDManager;
    }
    QString error;
    TQBX_PooledConnection handle = pool->Acquire(AOpen, error);
    if (!handle) ReportError(Format(u"[Connect] ERROR! Database: \"%s\". "_s, {pool->DatabaseName()}) + error);
    return handle;
}

void TQBX_DbConnectionManager::CloseAllPooledConnections() {
    std::shared_ptr<TQBX_DbConnectionPool> pool;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        pool = d->FDManager;
    }
    if (pool) pool->CloseAll();
}

QString TQBX_DbConnectionManager::GetDbPathAndName() {
    const std::shared_ptr<IDbLocalConnectionDefinition> def = Definition();
    const QString name = def ? def->GetDbPathAndName() : QString();
    if (name.isEmpty())
        throw Exception(Format(u"[Connect] %s ERR! DatabaseFileName is null."_s, {u"GetDbPathAndName()"_s}));
    return name;
}

// Only the manager's own connection needs its state remembered, as pooled ones are opened on
// demand. Pooled connections at work are not waited for and may still be open on return.
TTempCloseConnectionsRec TQBX_DbConnectionManager::TemporarilyCloseAllConnections() {
    TTempCloseConnectionsRec rec;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        rec.WasConnected = d->FDConnection && d->FDConnection->Connected();
    }
    CloseConnection();
    CloseAllPooledConnections();
    return rec;
}

// The result of reopening is ignored: a connection still closed is opened by the next
// GetConnection(true), which also reports the error.
void TQBX_DbConnectionManager::TemporarilyCloseAllConnectionsEnd(const TTempCloseConnectionsRec& a_rec) {
    if (a_rec.WasConnected) {
        std::lock_guard<std::mutex> lock(d->Lock);
        if (d->FDConnection) (void)d->FDConnection->TryOpen();
    }
    const std::shared_ptr<IDbLocalConnectionDefinition> def = Definition();
    if (def && def->GetActivatePooledConnection()) ActivatePooledConnection();
}

bool TQBX_DbConnectionManager::IsPooledConnectionActive() const {
    std::lock_guard<std::mutex> lock(d->Lock);
    return d->FActivatePooledConnection && d->FDManager;
}

TQBX_PooledConnectionsStats TQBX_DbConnectionManager::GetPooledConnectionsStats() const {
    std::shared_ptr<TQBX_DbConnectionPool> pool;
    {
        std::lock_guard<std::mutex> lock(d->Lock);
        pool = d->FDManager;
    }
    return pool ? pool->Stats() : TQBX_PooledConnectionsStats{};
}

// ---------------------------------------------------------------------------------------------
bool TExecuteQueryHelper::ExecuteQuery(void* a_userData, const TExecuteQuery_PrepareFunc& a_prepareProc,
                                       const TExecuteQuery_ReadFunc& a_readProc) {
    // The pooled connection stays out until a_readProc has returned, so a step that runs another
    // query through this helper takes a second slot.
    try {
        TQBX_PooledConnection connection = GetDbConnectionManager().CreatePooledConnection(true);
        if (!connection || !a_prepareProc) return false;
        // The query goes before the connection it runs on.
        TSQLiteQuery query(*connection);
        query.SetTrimStringsToDeclaredLength(true);
        if (!a_prepareProc(query, a_userData)) return false;
        query.Open();
        return a_readProc ? a_readProc(query, a_userData) : true;
    } catch (...) {
        return false;
    }
}
