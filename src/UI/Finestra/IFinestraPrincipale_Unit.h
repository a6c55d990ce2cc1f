#pragma once
// What a feature may ask of the main window: register its commands, show and hide its views in
// the window's pages or through the hosted-view placer, and the few window services the views
// call back (reload the project, run another command, the TV page's server). The concrete window
// lives above every feature; the features know only this. Main thread only.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "App/Main_Comandi_Unit.h"

class TMain_VisteOspitate;

class IFinestraPrincipale {
public:
    virtual ~IFinestraPrincipale() = default;

    // The window itself: the parent of the views the features make and of their registrations.
    virtual QWidget* Finestra() = 0;

    // A command whose view exists: its tile is enabled from the next fill of its list.
    virtual void RegistraComando(int32_t a_id, std::function<void()> a_azione) = 0;
    // Page hosting: shown over the window (sliding up from the bottom with a_anima), the main view
    // hidden; hidden again, the main view shown. a_done runs at the end (may be empty).
    virtual void Internal_ShowFrame(TViewAperta_Enum a_view, QWidget* a_frame, bool a_anima,
                                    std::function<void()> a_done) = 0;
    virtual void Internal_HideFrame(TViewAperta_Enum a_view, QWidget* a_frame, bool a_anima,
                                    std::function<void()> a_done) = 0;
    // Sheets, centred views and kept pages.
    virtual TMain_VisteOspitate* VisteOspitate() const = 0;
    virtual void MainView_Mostra() = 0;
    virtual void MainView_Nascondi() = 0;
    // Reloads the project after an editor closed, off the main thread; a_dopo runs on the main
    // thread once the project is read again (may be empty).
    virtual void RicaricaProgetto(std::function<void()> a_dopo = {}) = 0;
    // Runs a main-menu command as its tile does.
    virtual void Internal_EseguiComandoDaMenu(int32_t a_id) = 0;
    // After the TV-show settings close: the TV page's server follows the stored settings.
    virtual void EmbeddedWebServer_Rivaluta() = 0;
};

// A reference to the main window that empties when the window is destroyed, as a QPointer does:
// test it before use.
class TFinestraPrincipale_Rif {
public:
    TFinestraPrincipale_Rif() = default;
    TFinestraPrincipale_Rif(IFinestraPrincipale* a_finestra)  // NOLINT: as a QPointer takes its object
        : FWidget(a_finestra ? a_finestra->Finestra() : nullptr), FFinestra(a_finestra) {}

    explicit operator bool() const { return !FWidget.isNull(); }
    bool operator!() const { return FWidget.isNull(); }
    IFinestraPrincipale* operator->() const { return FWidget ? FFinestra : nullptr; }
    IFinestraPrincipale* get() const { return FWidget ? FFinestra : nullptr; }
    // The window as a widget (null once it is gone).
    QWidget* Finestra() const { return FWidget.data(); }

private:
    QPointer<QWidget> FWidget;
    IFinestraPrincipale* FFinestra = nullptr;
};
