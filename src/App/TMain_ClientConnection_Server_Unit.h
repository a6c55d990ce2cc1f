#pragma once
// The main window's seam (IMain_ClientConnection) over the process-wide client connection
// controller, so that the main window follows the real server link.

#include "App/Main_ConnessioneStato_Unit.h"

class TMain_ClientConnection_Server final : public IMain_ClientConnection {
public:
    // A new window's listener has heard nothing yet: the controller's next decision announces
    // the data location even when it has not changed since an earlier window.
    TMain_ClientConnection_Server();
    // Takes its log sink back from the controller, which outlives the window.
    ~TMain_ClientConnection_Server() override;
    TDb_Enum ConfiguredDb() override;
    bool ServerIsConnected() override;
    QString ServerNameAndVersion() override;
    bool IsOnServer() override;
    // The more recent side of the local project copy and the server's (asks the server).
    int32_t DeterminaLatoPiuRecente(QString* a_tecnico) override;
    void DbLocation_DetermineDatabaseBasedOnCfg() override;
    bool AndroidBack() override;
    void SelectDbLocation_RichiestaDiChiusuraDallEsterno() override;
    void SetSospendi(bool a_value) override;
    void SetOnLogText(std::function<void(const QString&)> a_sink) override;

private:
    bool FOwnsLogSink = false;
};
