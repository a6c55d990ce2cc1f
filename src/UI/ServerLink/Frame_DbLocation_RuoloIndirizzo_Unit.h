#pragma once
// Small building blocks of the screens that connect this device to the LAN server: the page that
// explains the device's role (granted by the server, not chosen here), the server-address editor
// with its network warning and connection test, and a combo box of the device roles.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TDbLocationCfg;
class TFrame_DbConnectionTest_mORMotREST;
class TValidazioneEditazione;

class TFrame_DbLocation_Ruolo_Modifica final : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
public:
    explicit TFrame_DbLocation_Ruolo_Modifica(QWidget* a_owner = nullptr);
    // 0 the "not specified" page, 1 primary, 2 and 3 secondary; any other value keeps the page.
    void TabRoleInfo_ShowTab(int a_role);
    int CurrentTabIndex() const;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override {}
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override { setParent(nullptr); }

    QComboBox* cbDbRole = nullptr;

private:
    QWidget* rSelezionaRuolo = nullptr;
    QStackedWidget* tcRoleInfo = nullptr;
};

class TFrame_DbLocation_Indirizzo_Modifica final : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
public:
    explicit TFrame_DbLocation_Indirizzo_Modifica(QWidget* a_owner = nullptr);
    ~TFrame_DbLocation_Indirizzo_Modifica() override;

    void ImpostaModello(TDbLocationCfg* a_cfg);
    // Writes the typed address into the model; true when it is usable.
    [[nodiscard]] bool PuoiSalvareViewNelModello();
    // The same, with a message when it is not.
    [[nodiscard]] bool SalvaViewNelModello();
    void TestConnection();

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override { FPuoiChiudure = false; }
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    std::function<void()> FOnConnectionTestStart;
    std::function<void(bool a_success)> FOnConnectionTestEnd;

    QLineEdit* edtLAN_ServerAddress = nullptr;
    QLabel* lblAttenzioneSubnet = nullptr;
    QPushButton* sbtnLAN_TestConnection = nullptr;
    TFrame_DbConnectionTest_mORMotREST* ConnectionTestView() const { return FView_ConnectionTest_LAN; }
    bool PuoiChiudure() const { return FPuoiChiudure; }

private:
    void AggiornaAvviso();
    void SetUIEnabled(bool a_enabled);

    bool FPuoiChiudure = true;
    bool FIsUIEnabled = true;
    TFrame_DbConnectionTest_mORMotREST* FView_ConnectionTest_LAN = nullptr;
    TDbLocationCfg* FCfg_Weak = nullptr;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    QWidget* rParametri = nullptr;
};

class ComboBoxController_DbRole {
public:
    ComboBoxController_DbRole(QComboBox* a_comboBox, bool a_includiNonSpecificato);
    ~ComboBoxController_DbRole();
    [[nodiscard]] bool LeggiSelezionato(uint8_t& a_role) const;
    // Selects without calling FOnUserSelect; clears the selection when no row has the role.
    bool Seleziona(uint8_t a_role);
    void Deseleziona();
    void PrimaDiChiamareFree();

    std::function<void(uint8_t a_role)> FOnUserSelect;

private:
    QComboBox* FComboBox = nullptr;
    bool FMetodoSelezionaInCorso = false;
    uint8_t FPosizioneSelezionata = 0;
    QMetaObject::Connection FConnection;
};
