#pragma once
// The process-wide connection manager of the embedded database: the manager's own connection,
// the pool of connections "sqlite_pooled" that every piece of database work takes one from and
// gives back, and the query runner.
//
// The pool: a connection is handed out to one task at a time (TQBX_PooledConnection gives it back
// when it goes), idle connections stay open for the next task, and at most POOL_MaximumItems
// connections exist at once (default 16): a request beyond that waits up to POOL_AcquireTimeout ms
// (default 10000) for one to come back, then fails like a connection that cannot be opened.
// Both are read from the definition's parameters.
//
// DestroyInstance with pooled connections still out waits for them to come back (each piece of
// work is short), up to the time set by SetDestroyWaitTimeoutMs (default 10000 ms); connections
// held by the calling thread itself are not waited for (that would never end). Connections still
// out after that stay usable by their holders and are closed, not pooled, when they are given back.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "Foundation/SQLiteDb_Unit.h"

enum class TDbConnectionLockingModeEnum {
    DbConnectionLockingMode_Exclusive,
    DbConnectionLockingMode_Shared,
    DbConnectionLockingMode_Pooled
};

// How the connection manager opens the database (supplied by the embedded database part).
class IDbLocalConnectionDefinition {
public:
    virtual ~IDbLocalConnectionDefinition() = default;
    virtual QString GetDbPathAndName() = 0;
    virtual bool GetActivatePooledConnection() = 0;
    virtual QString GetDriverName() = 0;
    // "Name=Value" lines.
    virtual QStringList CreateConnectionDefinitionParametes(TDbConnectionLockingModeEnum a_lockingMode) = 0;
};

struct TTempCloseConnectionsRec {
    bool WasConnected = false;
};

class TQBX_DbConnectionPool;

// A connection taken from the pool; given back when the handle goes (or at Release).
class TQBX_PooledConnection {
public:
    TQBX_PooledConnection() = default;
    TQBX_PooledConnection(TQBX_PooledConnection&& a_other) noexcept;
    TQBX_PooledConnection& operator=(TQBX_PooledConnection&& a_other) noexcept;
    ~TQBX_PooledConnection();

    explicit operator bool() const { return FConnection != nullptr; }
    TSQLiteConnection* get() const { return FConnection.get(); }
    TSQLiteConnection* operator->() const { return FConnection.get(); }
    TSQLiteConnection& operator*() const { return *FConnection; }
    void Release() noexcept;

private:
    friend class TQBX_DbConnectionPool;
    std::shared_ptr<TQBX_DbConnectionPool> FPool;
    std::unique_ptr<TSQLiteConnection> FConnection;
    std::thread::id FOwner;
    uint64_t FGeneration = 0;
};

struct TQBX_PooledConnectionsStats {
    int InUse = 0;      // handed out now
    int Idle = 0;       // open and waiting in the pool
    int PeakInUse = 0;  // the most handed out at once since the pool was made
    int MaximumItems = 0;
};

class TQBX_DbConnectionManager {
public:
    static constexpr const char16_t* kPooledConnectionDefName = u"sqlite_pooled";

    using TErrorHook = std::function<void(const QString&)>;

    // Once per run until DestroyInstance; raises for a null definition.
    static void CreateInstance(std::shared_ptr<IDbLocalConnectionDefinition> a_connDefinition);
    static void DestroyInstance();
    // The singleton, created on first call with no connections and pooling off. The object stays
    // at the same place for the whole process: DestroyInstance returns it to that first state.
    static TQBX_DbConnectionManager& GetDbConnectionManager();

    // Texts of connections that cannot be opened go here (nothing by default).
    static void SetErrorHook(TErrorHook a_hook);
    static void SetDestroyWaitTimeoutMs(int a_ms);

    // The manager's own connection (owned by the manager); null when AOpen and it cannot be opened.
    TSQLiteConnection* GetConnection(bool AOpen);
    void CloseConnection();
    // A connection of the pool "sqlite_pooled" for the caller; an empty handle when AOpen and it
    // cannot be opened. Raises when pooled connections are not active.
    TQBX_PooledConnection CreatePooledConnection(bool AOpen);
    void CloseAllPooledConnections();
    QString GetDbPathAndName();
    TTempCloseConnectionsRec TemporarilyCloseAllConnections();
    void TemporarilyCloseAllConnectionsEnd(const TTempCloseConnectionsRec& a_rec);

    bool IsPooledConnectionActive() const;
    TQBX_PooledConnectionsStats GetPooledConnectionsStats() const;

    ~TQBX_DbConnectionManager();
    TQBX_DbConnectionManager(const TQBX_DbConnectionManager&) = delete;
    TQBX_DbConnectionManager& operator=(const TQBX_DbConnectionManager&) = delete;

private:
    TQBX_DbConnectionManager();
    void ActivatePooledConnection();
    void Shutdown();
    struct TPrivate;
    std::unique_ptr<TPrivate> d;
};

// The singleton (same as TQBX_DbConnectionManager::GetDbConnectionManager).
TQBX_DbConnectionManager& GetDbConnectionManager();

// Called with the query and the caller's user data; false stops the run.
using TExecuteQuery_PrepareFunc = std::function<bool(TSQLiteQuery& a_query, void* a_userData)>;
using TExecuteQuery_ReadFunc = std::function<bool(TSQLiteQuery& a_query, void* a_userData)>;

struct TExecuteQueryHelper {
    // Takes an opened pooled connection, lets the preparation set the statement, opens the query
    // and lets the reading step read it (true without one). Texts read are cut to their column's
    // declared length. Every exception answers false.
    [[nodiscard]] static bool ExecuteQuery(void* a_userData, const TExecuteQuery_PrepareFunc& a_prepareProc,
                                           const TExecuteQuery_ReadFunc& a_readProc);
};
