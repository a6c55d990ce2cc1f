#pragma once
// The step-by-step procedure that connects this device to "Calvexa Server": the server's address,
// the authorisation code the server shows (or a connection-parameters file exported by the
// server), the authorisation exchange, the role the server granted, and the saving of the
// connection data into "dbLoc.json". The exchange itself is the device-authorisation protocol's;
// the wizard only drives it and shows its outcome.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "RESTClient/TClientDeviceAuth_RESTProtocol_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TDbLocationCfg;
class TFrame_DbLocation_Indirizzo_Modifica;
class TFrame_DbLocation_Ruolo_Modifica;
class TPuntoViewController;

class TFrame_DbLocation_Wiz final : public QWidget,
                                    public IViewAnimation,
                                    public IViewOnClose,
                                    public IViewAndroidHWKey,
                                    public IViewUniqueId,
                                    public IPrimaDiChiamareFree {
public:
    explicit TFrame_DbLocation_Wiz(QWidget* a_owner = nullptr);
    ~TFrame_DbLocation_Wiz() override;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    // The close callback gets (0, saved).
    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnCloseProc = std::move(a_onCloseProc); }
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }
    QString GetUniqueViewId() override { return FViewUID; }
    void PrimaDiChiamareFree() override;

    // Where the authorisation exchange sends and stores (the program's own when empty).
    static void SetAuthEnvironment(const TClientDeviceAuth_RESTProtocol::TEnvironment& a_env);
    // The file chooser of "Carica file.." (a file dialog unless a test gives another).
    std::function<QString()> FChooseFile;
    std::function<void(const QString&)> FOnEmitLogProc;

    uint8_t PassoVisualizzato() const { return FPassoVisualizzato; }
    int CurrentTabIndex() const;
    const TDbLocationCfg* Model() const { return FModel.get(); }
    bool AuthCodeCheckExecuting() const { return FAuthCode_Check_Executing; }
    QString TitleText() const;
    QString RoleInfoText() const;
    TFrame_DbLocation_Indirizzo_Modifica* AddressView() const { return FView_Passo_Indirizzo; }
    TFrame_DbLocation_Ruolo_Modifica* RoleView() const { return FView_Passo_Ruolo; }

    // The commands, as the buttons run them.
    void sbtnPassoInizio_AvantiClick();
    void sbtnLoadFromFileClick();
    void sbtnAnnullaClick();
    void sbtnPassoNome_AvantiClick();
    void sbtn_AuthCode_OKClick();
    void sbtnPassoRuolo_AvantiClick();
    void sbtnPassoFine_AvantiClick();
    void IndietroClick();

    QLineEdit* edtAuthCode = nullptr;
    QPushButton* sbtnToolbar_Annulla = nullptr;
    QPushButton* sbtn_AuthCode_OK = nullptr;
    QPushButton* sbtn_AuthCode_Back = nullptr;
    QWidget* rWait = nullptr;

private:
    void Log(const QString& a_text);
    void AggiornaTitolo();
    void VaiAPassoSuccessivo(std::function<void()> a_then = nullptr);
    void VaiAPassoPrecedente();
    void MostraPasso(uint8_t a_step);
    void ControllaCodice();
    void AuthRequestTask_Start(const QString& a_code);
    void AuthRequestTask_End(bool a_success, const QString& a_error);
    void SetAuthControlsEnabled(bool a_enabled);
    void Chiudi_Timer(bool a_saved);

    QString FViewUID;
    TAddEditViewCloseProc FOnCloseProc;
    bool FChiusuraInCorso = false;
    bool FVaiAPassoPrecedente_InCorso = false;
    bool FVaiAPassoSuccessivo_InCorso = false;
    uint8_t FPassoVisualizzato = 0;
    std::unique_ptr<TDbLocationCfg> FModel;
    TFrame_DbLocation_Ruolo_Modifica* FView_Passo_Ruolo = nullptr;
    TFrame_DbLocation_Indirizzo_Modifica* FView_Passo_Indirizzo = nullptr;
    std::unique_ptr<TPuntoViewController> FPuntiController;
    bool FAuthCode_Check_Executing = false;

    QLabel* lblTitolo = nullptr;
    QWidget* lyPunti = nullptr;
    QStackedWidget* tc = nullptr;
    QLabel* txtInfo = nullptr;
};
