#pragma once
// The welcome screen that says the application can work with a server and asks for a first
// decision: this device only (outcome 2), or a server, whose parameters are typed on a page of
// their own and saved (outcome 3); 0 when the operator gives up.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

class QPushButton;
class QStackedWidget;
class TDbLocationCfg;
class TFrame_DbLocationParameters_ServerLAN;

class TFrame_Client_DbLocation_FirstInfo final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_Client_DbLocation_FirstInfo(QWidget* a_owner = nullptr);
    ~TFrame_Client_DbLocation_FirstInfo() override;

    void Traduci();
    void sbtnCloseEmbeddedClick() { Chiudi(2); }
    void sbtnCloseServerClick() { VaiAPagina_DaUI(1); }
    void sbtnMoreInfoClick() { VaiAPagina_DaUI(2); }
    void sbtnParametriLAN_IndietroClick() { VaiAPagina_DaUI(0); }
    void sbtnParametriLAN_AnnullaClick();
    // Checks the parameters, saves them and closes with 3.
    void SalvaParametri();
    void PrimaDiChiamareFree() override;

    std::function<void(uint8_t a_outcome)> FOnViewClose;

    int CurrentPage() const;
    TFrame_DbLocationParameters_ServerLAN* LanPage() const { return FView_ConnectionParameters_LAN; }
    TDbLocationCfg* Model() const { return FDbLocationCfg.get(); }

protected:
    // Each showing closes once: a frame shown again (its controller keeps it while one closing
    // runs) takes its close again.
    void showEvent(QShowEvent* a_event) override;

private:
    void VaiAPagina_DaUI(int a_page);
    void ViewDbLocationLAN_Create();
    void Chiudi(uint8_t a_outcome);

    bool FVaiAPagina_InCorso = false;
    bool FChiusuraInCorso = false;
    TFrame_DbLocationParameters_ServerLAN* FView_ConnectionParameters_LAN = nullptr;
    std::unique_ptr<TDbLocationCfg> FDbLocationCfg;
    QStackedWidget* tc = nullptr;
    QWidget* rParametriLAN = nullptr;
    QPushButton* sbtnParametriLAN_Indietro = nullptr;
    QPushButton* sbtnParametriLAN_Annulla = nullptr;
};

class TModalViewController_DbLocation_FirstInfo final : public TQBX_nov2015_ModalViewController {
public:
    static TModalViewController_DbLocation_FirstInfo& Instance();
    TModalViewController_DbLocation_FirstInfo() = default;
    ~TModalViewController_DbLocation_FirstInfo() override;
    void ViewPOS_Apri(QWidget* a_parentForm);
    void PrimaDiChiamareFree();
    TFrame_Client_DbLocation_FirstInfo* View() const { return FView_POS; }

    std::function<void(uint8_t a_outcome)> FOnViewPOSClosed;

protected:
    void ChiusuraViewTerminata() override;

private:
    bool FDistruggiView = true;
    TFrame_Client_DbLocation_FirstInfo* FView_POS = nullptr;
};
