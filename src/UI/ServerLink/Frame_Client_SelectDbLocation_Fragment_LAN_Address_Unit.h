#pragma once
// The small panel in which the LAN server's address is typed, optionally tested and saved into
// a data-location configuration; it proposes the device's own subnet and warns when the typed
// address lies on another network. With the functions that find the device's own addresses.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TDbLocationCfg;
class TFrame_DbConnectionTest_mORMotREST;

// Every non-empty IPv4 and IPv6 address of the device, in the network stack's order.
QStringList GetLocalIPAddresses_TextArray();
// GetLocalIPAddress_LAN, kept for the rest of the run once it is known.
QString GetLocalIPAddress_Cached();
// "192.168.1." for a kept address 192.168.1.20; "" when the kept address is not four parts.
QString GetLocalSubnetPrefix();

class TFrame_Client_SelectDbLocation_Fragment_LAN_Address final : public QWidget,
                                                                  public IViewAnimation,
                                                                  public IPrimaDiChiamareFree {
public:
    explicit TFrame_Client_SelectDbLocation_Fragment_LAN_Address(QWidget* a_owner = nullptr);
    ~TFrame_Client_SelectDbLocation_Fragment_LAN_Address() override;

    void ImpostaDati(TDbLocationCfg* a_cfg);
    // Binds the configuration again and keeps the text typed (after a confirmed address that
    // its host could not apply).
    void RiprendiDati(TDbLocationCfg* a_cfg) { FCfg_Weak = a_cfg; }

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    void sbtnOKClick();
    void sbtnAnnullaClick();
    void sbtnLAN_TestConnectionClick();
    void cebServerAddressClick();

    std::function<void(bool a_ok)> OnChiudi;
    std::function<void()> OnConnectionTestStart;
    std::function<void(bool a_success)> OnConnectionTestEnd;

    QLineEdit* edtLAN_ServerAddress = nullptr;
    QLabel* lblAttenzioneSubnet = nullptr;
    QPushButton* sbtnLAN_TestConnection = nullptr;
    QPushButton* sbtnAnnulla = nullptr;
    QPushButton* sbtnOK = nullptr;
    TFrame_DbConnectionTest_mORMotREST* ConnectionTestView() const { return FView_ConnectionTest_LAN; }
    bool PuoiChiudure() const { return FPuoiChiudure; }

private:
    void AggiornaAvvisoSubnet();
    void SetUIEnabled(bool a_enabled);
    void Chiudi(bool a_ok);

    bool FPuoiChiudure = true;
    bool FChiusuraInCorso = false;
    bool FIsUIEnabled = true;
    TFrame_DbConnectionTest_mORMotREST* FView_ConnectionTest_LAN = nullptr;
    TDbLocationCfg* FCfg_Weak = nullptr;
    bool FTestConnectionButton_Timer_Running = false;
    bool FExitButton_Timer_Running = false;
    QWidget* rParametri = nullptr;
    QWidget* lyBarraComandiInferiore_Centro = nullptr;
};
