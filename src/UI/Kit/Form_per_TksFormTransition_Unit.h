#pragma once
// The host window of the views that are shown in a window of their own, above the window that
// opens them (the settings, the package picker, the connect-to-server wizard, the export of a
// price list, the add-package wizard, the resource picker for a package): a modal dialog that takes
// the opening window's position and size, creates the contained view through a small factory, and
// closes only when that view sends TQBX_ViewClose_Message with its unique id.
//
// ShowForm opens the window modally and returns at once; the callbacks tell the caller when the
// window opened and closed (a nested event loop would let other screens run inside the call).
// Main thread only.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/IView_Unit.h"

class QWidget;
class TFormPerTksFormTransition;

// The contained view's factory and its window's parameters.
class TViewContenutaFactoryBase {
public:
    virtual ~TViewContenutaFactoryBase() = default;
    QString TitoloPerWindows;
    QString TitoloNellaToolbar;
    bool FormBackgroundColor_Usa = false;
    uint32_t FormBackgroundColor = 0xFFFFFFFF;
    // A new frame, child of the host window.
    virtual QWidget* CreaViewContenuta(QWidget* a_owner) = 0;
};

// One entry of the registry of host windows.
struct TFormInfo {
    TFormPerTksFormTransition* Form = nullptr;
    bool Usata = false;
};

class TFormPerTksFormTransition : public QDialog {
    Q_OBJECT
public:
    static void ShowForm(QWidget* a_fromForm, std::unique_ptr<TViewContenutaFactoryBase> a_params,
                         std::function<void()> a_onAfterOpenProc, TChiudiBoolProc a_onBeforeCloseProc,
                         TChiudiBoolProc a_onAfterCloseProc);
    // The registry as it is now (tests).
    static const std::vector<std::unique_ptr<TFormInfo>>& Registro();

    explicit TFormPerTksFormTransition(QWidget* a_parent = nullptr);
    ~TFormPerTksFormTransition() override;

    void Prepara();
    QWidget* View() const { return FView; }
    bool PuoiChiudureView() const { return FPuoiChiudureView; }
    bool ChiusuraFormInCorso() const { return FChiusuraFormInCorso; }
    bool UsaSfondo() const;

    std::function<void()> OnAfterOpenProc;
    TChiudiBoolProc OnBeforeCloseProc;
    TChiudiBoolProc OnAfterCloseProc;

    // The window refuses every close (its own button, Escape) until the view asked to close.
    void reject() override;
    void done(int a_result) override;

protected:
    void showEvent(QShowEvent* a_event) override;
    void closeEvent(QCloseEvent* a_event) override;
    void keyReleaseEvent(QKeyEvent* a_event) override;
    void paintEvent(QPaintEvent* a_event) override;

private:
    void ChiudiForm_Timer(int32_t a_delayMs, bool a_risultato);
    void SequenzaDiChiusura(bool a_risultato);
    void SegnaNonUsata(bool a_dimenticaForm);

    bool FPuoiChiudureView = false;
    bool FChiusuraFormInCorso = false;
    bool FChiusuraConsentita = false;
    int32_t FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId = -1;
    QWidget* FView = nullptr;
    std::unique_ptr<TViewContenutaFactoryBase> FParams;
    bool FAperturaSegnalata = false;
};

// A process-wide object with no operations of its own.
class TViewFactory {
public:
    static TViewFactory& Instance();

private:
    TViewFactory() = default;
};
