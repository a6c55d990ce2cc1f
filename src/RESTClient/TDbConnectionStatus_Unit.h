#pragma once
// The connection status vocabulary of the server link: where the data are served from, the state
// of the server connection, the messages by which the client connection controller tells the
// program that the status changed, the status record, and the host part of a server address.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/MessageManager_Unit.h"

// Ordinals are part of the program's messages; never reorder.
enum class TDb_Enum : int32_t { db_Unknown = 0, db_Embedded_FireDAC = 1, db_REST_mORMot = 2, db_Cloud = 3 };

enum class TDb_Server_Connection_Status : int32_t {
    db_scs_Idle = 0,
    db_scs_Connecting = 1,
    db_scs_Connected = 2,
    db_scs_NotConnected = 3,
};

// The actions of the connection status view.
enum class TViewConnectionStatusActionEnum : int32_t {
    vcsa_Click_Idle = 0,
    vcsa_Click_Connecting = 1,
    vcsa_Click_Connected = 2,
    vcsa_Click_NotConnected = 3,
    vcsa_TryConnect = 4,
    vcsa_OpenViewSelectDbLocation = 5,
    vcsa_OpenViewEmbedded = 6,
};

struct TDb_Enum_Helper {
    // Texts 2732 to 2735; "Db value: %d" for another value.
    static QString ToDisplayText(TDb_Enum a_value);
};

struct TDb_Server_Connection_Status_Helper {
    // Texts 2736 to 2739; "ConnectionStatus value: %d" for another value.
    static QString ToDisplayText(TDb_Server_Connection_Status a_value);
};

// The four fields both status messages carry.
class TConnectionStatusMessageBase : public TMessageBase {
public:
    TConnectionStatusMessageBase(TDb_Enum a_dbMode, TDb_Server_Connection_Status a_serverStatus,
                                 const QString& a_serverAddressAndPort, const QString& a_serverNameAndVersion);

    TDb_Enum FDBMode;
    TDb_Server_Connection_Status FServerStatus;
    QString FServerAddressAndPort;
    QString FServerNameAndVersion;
};

// Asks the connection status view to show a state.
class TViewConnectionStatusUpdateMessage final : public TConnectionStatusMessageBase {
public:
    using TConnectionStatusMessageBase::TConnectionStatusMessageBase;

    // Mode db_Unknown, state idle, empty texts.
    static std::unique_ptr<TViewConnectionStatusUpdateMessage> New_UpdateUI_SelectDbLocation();
    // Mode db_Embedded_FireDAC, state idle, empty texts.
    static std::unique_ptr<TViewConnectionStatusUpdateMessage> New_UpdateUI_Embedded();
    // Mode db_REST_mORMot with the state and texts given.
    static std::unique_ptr<TViewConnectionStatusUpdateMessage> New_UpdateUI_Server(
        TDb_Server_Connection_Status a_status, const QString& a_serverAddressAndPort,
        const QString& a_serverNameAndVersion);

    // The same messages, sent at once through the default message manager with no sender.
    static void Send_UpdateUI_SelectDbLocation();
    static void Send_UpdateUI_Embedded();
    static void Send_UpdateUI_Server(TDb_Server_Connection_Status a_status, const QString& a_serverAddressAndPort,
                                     const QString& a_serverNameAndVersion);
};

// Tells listeners that the connection status changed.
class TConnectionStatusChangedMessage final : public TConnectionStatusMessageBase {
public:
    using TConnectionStatusMessageBase::TConnectionStatusMessageBase;

    static void SendMessage(TDb_Enum a_dbMode, TDb_Server_Connection_Status a_serverStatus,
                            const QString& a_serverAddressAndPort, const QString& a_serverNameAndVersion);
};

class TDbConnectionStatus {
public:
    void Clear();
    // Clears, then copies every field of a non-null source.
    void DeepCopyFrom(const TDbConnectionStatus* a_source);
    // True on this device's database; on a server only when connected.
    bool GetIsConnected() const;

    TDateTime FDateUTC = 0;
    TDb_Enum FDBMode = TDb_Enum::db_Unknown;
    TDb_Server_Connection_Status FServerStatus = TDb_Server_Connection_Status::db_scs_Idle;
    QString FServerAddressAndPort;
    QString FServerNameAndVersion;
};
