/*
 * Turns connection modes and states into display texts, builds and sends the two kinds of status
 * message, and answers whether a status record counts as connected. The New_ functions fix the
 * combination of mode, state and texts for each case, and the Send_ functions build on them and
 * pass the result to the default message manager. Messages live only for the duration of the send,
 * so a listener that needs the data later must copy it.
 */
#include "RESTClient/TDbConnectionStatus_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TDb_Enum_Helper::ToDisplayText(TDb_Enum a_value) {
    switch (a_value) {
        case TDb_Enum::db_Unknown:
            return TTraduci::Id(2732);
        case TDb_Enum::db_Embedded_FireDAC:
            return TTraduci::Id(2733);
        case TDb_Enum::db_REST_mORMot:
            return TTraduci::Id(2734);
        case TDb_Enum::db_Cloud:
            return TTraduci::Id(2735);
    }
    // Reached only by a number outside the enumerators, such as one cast from an integer: 7 gives
    // "Db value: 7". With no default case in the switch, a compiler can warn when a new enumerator
    // has no text.
    return Format(u"Db value: %d"_s, {int(a_value)});
}

QString TDb_Server_Connection_Status_Helper::ToDisplayText(TDb_Server_Connection_Status a_value) {
    switch (a_value) {
        case TDb_Server_Connection_Status::db_scs_Idle:
            return TTraduci::Id(2736);
        case TDb_Server_Connection_Status::db_scs_Connecting:
            return TTraduci::Id(2737);
        case TDb_Server_Connection_Status::db_scs_Connected:
            return TTraduci::Id(2738);
        case TDb_Server_Connection_Status::db_scs_NotConnected:
            return TTraduci::Id(2739);
    }
    return Format(u"ConnectionStatus value: %d"_s, {int(a_value)});
}

// The QString members are the message's own copies, so the caller's strings may change afterwards.
// Both message classes inherit this constructor, which is what lets make_unique pass the four
// values straight through.
TConnectionStatusMessageBase::TConnectionStatusMessageBase(TDb_Enum a_dbMode,
                                                           TDb_Server_Connection_Status a_serverStatus,
                                                           const QString& a_serverAddressAndPort,
                                                           const QString& a_serverNameAndVersion)
    : FDBMode(a_dbMode),
      FServerStatus(a_serverStatus),
      FServerAddressAndPort(a_serverAddressAndPort),
      FServerNameAndVersion(a_serverNameAndVersion) {}

std::unique_ptr<TViewConnectionStatusUpdateMessage> TViewConnectionStatusUpdateMessage::New_UpdateUI_SelectDbLocation() {
    return std::make_unique<TViewConnectionStatusUpdateMessage>(
        TDb_Enum::db_Unknown, TDb_Server_Connection_Status::db_scs_Idle, QString(), QString());
}

std::unique_ptr<TViewConnectionStatusUpdateMessage> TViewConnectionStatusUpdateMessage::New_UpdateUI_Embedded() {
    return std::make_unique<TViewConnectionStatusUpdateMessage>(
        TDb_Enum::db_Embedded_FireDAC, TDb_Server_Connection_Status::db_scs_Idle, QString(), QString());
}

// The mode is fixed to db_REST_mORMot, so this function cannot announce db_Cloud; only the state
// and the two texts vary.
std::unique_ptr<TViewConnectionStatusUpdateMessage> TViewConnectionStatusUpdateMessage::New_UpdateUI_Server(
    TDb_Server_Connection_Status a_status, const QString& a_serverAddressAndPort,
    const QString& a_serverNameAndVersion) {
    return std::make_unique<TViewConnectionStatusUpdateMessage>(TDb_Enum::db_REST_mORMot, a_status,
                                                                a_serverAddressAndPort, a_serverNameAndVersion);
}

void TViewConnectionStatusUpdateMessage::Send_UpdateUI_SelectDbLocation() {
    // The temporary unique_ptr lives to the end of the full expression, so the message outlasts
    // SendMessage and is freed right after it. The other two Send_ functions rely on the same
    // lifetime.
    TMessageManager::DefaultManager().SendMessage(nullptr, *New_UpdateUI_SelectDbLocation());
}

void TViewConnectionStatusUpdateMessage::Send_UpdateUI_Embedded() {
    TMessageManager::DefaultManager().SendMessage(nullptr, *New_UpdateUI_Embedded());
}

void TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(TDb_Server_Connection_Status a_status,
                                                              const QString& a_serverAddressAndPort,
                                                              const QString& a_serverNameAndVersion) {
    TMessageManager::DefaultManager().SendMessage(
        nullptr, *New_UpdateUI_Server(a_status, a_serverAddressAndPort, a_serverNameAndVersion));
}

// Unlike Send_UpdateUI_Server, it takes the mode from the caller, so any TDb_Enum value can be
// announced, db_Cloud included.
void TConnectionStatusChangedMessage::SendMessage(TDb_Enum a_dbMode, TDb_Server_Connection_Status a_serverStatus,
                                                  const QString& a_serverAddressAndPort,
                                                  const QString& a_serverNameAndVersion) {
    const TConnectionStatusChangedMessage message(a_dbMode, a_serverStatus, a_serverAddressAndPort,
                                                  a_serverNameAndVersion);
    TMessageManager::DefaultManager().SendMessage(nullptr, message);
}

// Assigning a fresh object restores the member initialisers of the class, so a field added there
// with an initialiser is reset without a change here.
void TDbConnectionStatus::Clear() { *this = TDbConnectionStatus(); }

void TDbConnectionStatus::DeepCopyFrom(const TDbConnectionStatus* a_source) {
    Clear();
    // A null source is accepted and leaves the cleared record: date 0, db_Unknown, idle, empty
    // texts.
    if (a_source) *this = *a_source;
}

// The mode decides first. Embedded with state idle, the pair New_UpdateUI_Embedded sends, is
// connected, while db_Unknown is not, even with db_scs_Connected.
bool TDbConnectionStatus::GetIsConnected() const {
    if (FDBMode == TDb_Enum::db_Embedded_FireDAC) return true;
    if (FDBMode == TDb_Enum::db_REST_mORMot || FDBMode == TDb_Enum::db_Cloud)
        return FServerStatus == TDb_Server_Connection_Status::db_scs_Connected;
    return false;
}
