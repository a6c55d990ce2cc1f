#pragma once
// The page shown when the data are kept on the LAN server: whether this device holds an
// authorisation (then the status card), the role and server address of the data-location
// configuration, and two commands: "Dati di connessione" (the connect wizard) and "Modifica
// indirizzo" (the server-address editor). Its hosts hear of it through callbacks.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPushButton;
class QToolButton;
class TDbLocationCfg;
class TFrame_ClientDeviceAuth_Status;
class TFrame_Client_SelectDbLocation_Fragment_LAN_Address;
class TFrame_DbLocation_Wiz;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TValidazioneEditazione;

class TFrame_DbLocationParameters_ServerLAN final : public QWidget, public IViewAndroidHWKey, public IPrimaDiChiamareFree {
public:
    explicit TFrame_DbLocationParameters_ServerLAN(QWidget* a_owner = nullptr);
    ~TFrame_DbLocationParameters_ServerLAN() override;

    void ModelToView(TDbLocationCfg* a_model);
    [[nodiscard]] bool ViewToModel(TDbLocationCfg* a_cfg, TValidazioneEditazione* a_list);
    void ImpostaFocus() {}
    void ClearView() {}
    bool AndroidHKKey(TAndroidHWKey_Enum a_key) override;
    void PrimaDiChiamareFree() override;

    void ViewDigitaIndirizzoDelServer_Mostra();
    void ViewWiz_Mostra();

    std::function<void()> FOnConnectionTestStart;
    std::function<void(bool)> FOnConnectionTestEnd;
    // 0 close without saving, 1 close and save, 2 delete the connection information.
    std::function<void(uint8_t a_cmd)> FOnCmd;
    std::function<void(const QString&)> FOnEmitLogProc;

    QString StatusText() const;
    uint32_t StatusColour() const { return FStatusColour; }
    bool AuthSectionShown() const;
    TFrame_ClientDeviceAuth_Status* AuthStatusView() const { return FView_ClientDeviceAuthStatus; }
    TFrame_Client_SelectDbLocation_Fragment_LAN_Address* AddressEditor() const { return FView_DigitaIndirizzo; }
    TFrame_DbLocation_Wiz* Wizard() const { return FView_Wiz; }
    bool AddressEditorOpen() const { return FView_DigitaIndirizzoDelServer_IsOpen; }
    bool WizardOpen() const { return FView_Wiz_IsOpen; }

    QToolButton* rCmd_Wiz = nullptr;
    QToolButton* rCmd_Indirizzo = nullptr;

private:
    void AggiornaView();
    void EmitLog(const QString& a_text);
    void DoOnCmd_Timer(uint8_t a_cmd);
    void EditorChiuso(bool a_ok);
    [[nodiscard]] bool ApplicaIndirizzo(QString& a_error);
    void ViewDigitaIndirizzoDelServer_Nascondi();
    void WizChiuso(bool a_saved);
    QWidget* Host();

    TDbLocationCfg* FModel_Weak = nullptr;
    bool FOnCmd_InCorso = false;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FViewAttesa;
    TFrame_Client_SelectDbLocation_Fragment_LAN_Address* FView_DigitaIndirizzo = nullptr;
    bool FView_DigitaIndirizzoDelServer_IsOpen = false;
    bool FView_Wiz_IsOpen = false;
    TFrame_DbLocation_Wiz* FView_Wiz = nullptr;
    bool FIndirizzo_ImpostataDallUtente = false;
    bool FButtonTimer_Running = false;
    TFrame_ClientDeviceAuth_Status* FView_ClientDeviceAuthStatus = nullptr;
    uint32_t FStatusColour = 0;
    QString FAddressBeforeEdit;
    int32_t FPortBeforeEdit = 0;

    QWidget* ly_vsb_noAuth = nullptr;
    QWidget* ly_vsb_authExists = nullptr;
    QLabel* txtToccaPerTrovareIlServer = nullptr;
    QPushButton* imgSimbolo = nullptr;
};
