#pragma once
// The status line of the main view: where bookings live and, on the LAN server, whether the
// device is connected. It draws what the connection controller announces and turns taps into
// actions for the main view; it never calls the controller itself.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"

class QLabel;
class QPushButton;

enum class TColoreALato : int32_t {
    cal_NoInfo = 0,
    cal_DeviScegliereArchivio = 1,
    cal_Embedded = 2,
    cal_Server_Connecting = 3,
    cal_Server_Connected = 4,
    cal_Server_NotConnected = 5,
};

class TFrame_Client_ConnectionStatus final : public QWidget, public IPrimaDiChiamareFree {
public:
    using TViewConnectionStatusActionProc = std::function<void(TViewConnectionStatusActionEnum)>;

    explicit TFrame_Client_ConnectionStatus(QWidget* a_owner = nullptr);
    ~TFrame_Client_ConnectionStatus() override;

    void UpdateUI_SelectDbLocation();
    void UpdateUI_Embedded();
    void UpdateUI(TDb_Server_Connection_Status a_status, const QString& a_addressAndPort, const QString& a_nameAndVersion);
    void PrimaDiChiamareFree() override;

    void rStateRightClick();
    void rStateLeftClick();
    void sbtnServerConnectionStatusClick();

    TViewConnectionStatusActionProc FOnAction;
    std::function<void(const QString&)> FOnEmitLog;

    TColoreALato Look() const { return FLook; }
    QString StateText() const;
    uint32_t TextColour() const { return FTextColour; }
    bool RetryShown() const;
    TDb_Server_Connection_Status ShownStatus() const { return FDb_Server_ConnectionStatus; }
    // The information text of the left part.
    static QString InfoText();

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void UpdateUI_Apply(TColoreALato a_look, const QString& a_text, bool a_showCommands);
    void Log(const QString& a_text);
    void RepaintRight();

    int32_t FViewConnectionStatusUpdateMessage_SubscriberId = -1;
    TDb_Server_Connection_Status FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Idle;
    QString FDb_Server_AddressAndPort;
    QString FDb_Server_NameAndVersion;
    TViewConnectionStatusActionEnum FAction = TViewConnectionStatusActionEnum::vcsa_OpenViewSelectDbLocation;
    TColoreALato FLook = TColoreALato::cal_NoInfo;
    uint32_t FTextColour = 0xFF000000;
    bool FHover = false;
    bool FPressed = false;

    QWidget* rStateLeft = nullptr;
    QLabel* img_state = nullptr;
    QWidget* rStateRight = nullptr;
    QLabel* txtState = nullptr;
    QPushButton* sbtnServerConnectionStatus = nullptr;
};
