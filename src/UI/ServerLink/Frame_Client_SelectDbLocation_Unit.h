/*
 * Lets the operator switch between a page for this device and a LAN page, and reports through
 * callbacks whether the choice was saved. TFrame_Client_SelectDbLocation holds the configuration
 * model, the chosen location and both pages. TModalViewController_SelectDbLocation holds a pointer
 * to that frame and has an FOnViewClose of the same signature, so the saved flag has the same form
 * at both levels. Before a frame is deleted, PrimaDiChiamareFree has to be called on it; the
 * fragment's version shows why, as it cuts the link to the parent.
 */
#pragma once
// "Posizione dei dati": the operator chooses whether bookings are kept on this device or on the
// LAN server and saves the choice into "dbLoc.json"; with the page for this device and the modal
// controller through which the client connection controller opens the screen.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class TDbLocationCfg;
class TFrame_DbLocationParameters_ServerLAN;
class TValidazioneEditazione;

class TFrame_Client_SelectDbLocation_Fragment_Embedded final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_Client_SelectDbLocation_Fragment_Embedded(QWidget* a_owner = nullptr);
    // Empty on purpose of the interface: the page holds a label and a device text, with no
    // operator input to reset.
    void ClearView() {}
    // Once detached, the page is no longer deleted together with its former parent, so whoever
    // calls this must delete it.
    void PrimaDiChiamareFree() override { setParent(nullptr); }
    QString TitleText() const;

private:
    QString FDeviceType_AsText = QStringLiteral("computer");
    QLabel* lblTitle = nullptr;
};

class TFrame_Client_SelectDbLocation final : public QWidget,
                                             public IViewAnimation,
                                             public IViewAndroidHWKey,
                                             public IPrimaDiChiamareFree {
public:
    explicit TFrame_Client_SelectDbLocation(QWidget* a_owner = nullptr);
    // Defined in the .cpp because the unique_ptr members point to types that are only forward
    // declared here; an inline destructor would not compile.
    ~TFrame_Client_SelectDbLocation() override;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    // The two exit steps write a log line and change no state, so closing does not depend on work
    // done here.
    void PreparaPerAnimazioneDiUscita() override { Log(QStringLiteral("[SelDBView] PrepareAniOut..")); }
    void AnimazioneDiUscitaTerminata() override { Log(QStringLiteral("[SelDBView] AniOutEnd..")); }
    bool AndroidHKKey(TAndroidHWKey_Enum a_key) override;
    void PrimaDiChiamareFree() override;

    void sbtnToolbarBackClick();
    void sbtnToolbarSaveClick();
    void RichiestaDiChiusuraDallEsterno();
    // The operator picks an option (1 this device, 2 LAN server).
    void UtenteHaPremutoPulsanteOpzione(int a_location);

    // a_saved tells the receiver whether the close came with a save (true) or without one (false).
    std::function<void(bool a_saved)> FOnViewClose;
    std::function<void(const QString&)> FOnEmitLog;

    int SelectedLocation() const;
    int UIDisableCount() const { return FUIDisableCount; }
    // Model and ModelForTest lend the same object, which FModel owns; the pointer must not be
    // deleted or kept beyond the frame's life.
    const TDbLocationCfg* Model() const { return FModel.get(); }
    TDbLocationCfg* ModelForTest() { return FModel.get(); }
    TFrame_DbLocationParameters_ServerLAN* LanPage() const { return FView_ConnectionParameters_LAN; }
    TFrame_Client_SelectDbLocation_Fragment_Embedded* EmbeddedPage() const { return FView_Embedded; }
    QWidget* ContentPage() const;

    QPushButton* sbtnToolbarSave = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    QPushButton* sbtnAddressEmbedded = nullptr;
    QPushButton* sbtnAddressLAN = nullptr;

private:
    void Log(const QString& a_text);
    void ViewContenuto_Mostra(int a_location);
    void ViewLAN_Crea();
    void SetCommandsEnabled(bool a_enabled);
    void Internal_AvviaChiusura(bool a_save);
    // Marked nodiscard so that a caller cannot overlook a failed check or save and go on as if the
    // choice were stored.
    [[nodiscard]] bool ControllaESalva();
    void EliminaFileDiControllo_ChiediConferma();

    int FUIDisableCount = 0;
    bool FChiusuraInCorso = false;
    // Uses the numbers of UtenteHaPremutoPulsanteOpzione, so the initial 1 means this device.
    uint8_t FDbLocation = 1;
    bool FSelectDbLocationFromUI_Executing = false;
    std::unique_ptr<TDbLocationCfg> FModel;
    // Both page pointers start as null and do not own through a smart pointer; users of
    // EmbeddedPage and LanPage must allow for null.
    TFrame_Client_SelectDbLocation_Fragment_Embedded* FView_Embedded = nullptr;
    TFrame_DbLocationParameters_ServerLAN* FView_ConnectionParameters_LAN = nullptr;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    QButtonGroup* FGroup = nullptr;
    QWidget* lyPulsantiOpzioniCentro = nullptr;
    QWidget* lyContenuto = nullptr;
};

class TModalViewController_SelectDbLocation final : public TQBX_nov2015_ModalViewController {
public:
    TModalViewController_SelectDbLocation();
    ~TModalViewController_SelectDbLocation() override;

    void ViewPOS_Apri(QWidget* a_parentForm);
    void RichiestaDiChiusuraDallEsterno();
    void PrimaDiChiamareFree();
    TFrame_Client_SelectDbLocation* View() const { return FView; }

    std::function<void(bool a_saved)> FOnViewClose;
    std::function<void(const QString&)> FOnLogProc;

protected:
    void ChiusuraViewTerminata() override;
    void ScriviLog(const QString& a_text) override;

private:
    void InternalInitView(QWidget* a_parent);
    void ViewPOS_Dealloca();

    bool FDistruggiView = true;
    // A plain pointer that starts as null, so View() has nothing to return until a frame has been
    // assigned.
    TFrame_Client_SelectDbLocation* FView = nullptr;
    // Starts as false, so a close that sets nothing counts as not saved.
    bool FModalResult_FromView = false;
};

// Installs the screen as the client connection controller's select-location view, shown over
// the window a_parent gives (the application's active window when it gives none).
void SelectDbLocation_InstallInConnectionController(std::function<QWidget*()> a_parent);
