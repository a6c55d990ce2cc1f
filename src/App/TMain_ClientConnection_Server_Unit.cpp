#include "App/TMain_ClientConnection_Server_Unit.h"

#include "RESTClient/TClientConnectionController_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"

TMain_ClientConnection_Server::TMain_ClientConnection_Server() {
    GetClientConnectionController().FLastKnownDbConnectionMode_IsValid = false;
}

TMain_ClientConnection_Server::~TMain_ClientConnection_Server() {
    if (FOwnsLogSink) GetClientConnectionController().FOnLogText = nullptr;
}

TDb_Enum TMain_ClientConnection_Server::ConfiguredDb() { return GetClientConnectionController().FDb; }

bool TMain_ClientConnection_Server::ServerIsConnected() { return GetClientConnectionController().FDb_Server_IsConnected; }

QString TMain_ClientConnection_Server::ServerNameAndVersion() { return GetClientConnectionController().FDb_Server_NameAndVersion; }

bool TMain_ClientConnection_Server::IsOnServer() { return ClientConnection_IsOnServer(); }

int32_t TMain_ClientConnection_Server::DeterminaLatoPiuRecente(QString* a_tecnico) {
    TThreadStringBuilder log;
    const TLatoPiuRecente_Enum side = TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(&log);
    if (a_tecnico) *a_tecnico = log.ToString();
    return int32_t(side);
}

void TMain_ClientConnection_Server::DbLocation_DetermineDatabaseBasedOnCfg() {
    GetClientConnectionController().DbLocation_DetermineDatabaseBasedOnCfg();
}

bool TMain_ClientConnection_Server::AndroidBack() { return GetClientConnectionController().AndroidBack(); }

void TMain_ClientConnection_Server::SelectDbLocation_RichiestaDiChiusuraDallEsterno() {
    GetClientConnectionController().SelectDbLocation_RichiestaDiChiusuraDallEsterno();
}

void TMain_ClientConnection_Server::SetSospendi(bool a_value) { GetClientConnectionController().FSospendi = a_value; }

void TMain_ClientConnection_Server::SetOnLogText(std::function<void(const QString&)> a_sink) {
    FOwnsLogSink = bool(a_sink);
    GetClientConnectionController().FOnLogText = std::move(a_sink);
}
