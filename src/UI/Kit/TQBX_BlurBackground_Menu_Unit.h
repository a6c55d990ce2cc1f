#pragma once
// A menu panel that slides up from the bottom of a window over a dimmed, lightly blurred snapshot
// of the window, and slides away when the operator taps outside it.
//
// Layers (children of the window, owned by the menu): the snapshot, a black dimming layer
// (0 -> 0.3 in 0.2 s) and the white panel holding the caller's content. They are made at the first
// show, reused while the menu is up, and freed when it has gone. Main thread only.

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <QWidget>

class QObject;
class QWidget;
class TKitImmagine;
class TKitRettangolo;

class TQBX_BlurBackground_Menu {
public:
    using TProc = std::function<void()>;
    // Asked before a tap outside the content closes the menu; a_chiudi starts true.
    using TOnConfermaChiusura = std::function<void(TQBX_BlurBackground_Menu* a_menu, bool& a_chiudi)>;

    TQBX_BlurBackground_Menu();
    ~TQBX_BlurBackground_Menu();
    TQBX_BlurBackground_Menu(const TQBX_BlurBackground_Menu&) = delete;
    TQBX_BlurBackground_Menu& operator=(const TQBX_BlurBackground_Menu&) = delete;

    // Finds the window of a_parentForm (itself included) and shows the menu there; raises
    // Exception "[TQBX_BlurBackground_Menu] ParentForm!" when there is none.
    void MostraMenu_TrovaForm(QObject* a_parentForm, QWidget* a_viewportControl, QWidget* a_menuContent,
                              bool a_menuContent_dealloca, TProc a_onNascondi);
    // Shows the menu over the window a_parentForm (a_viewportControl is not used). a_onNascondi
    // is called once the snapshot covers the window. With a_menuContent_dealloca the menu frees
    // the content when it goes; otherwise the content is handed back unparented and hidden.
    void MostraMenu(QWidget* a_parentForm, QWidget* a_viewportControl, QWidget* a_menuContent,
                    bool a_menuContent_dealloca, TProc a_onNascondi);
    // Fades and slides the menu away in 0.3 s; 302 ms later calls a_onUscitaTerminata and takes the
    // layers down. Nothing (no call either) when the menu is not shown.
    void NascondiMenu(TProc a_onUscitaTerminata);
    // Clears the confirmation callback, frees the content when owned and the layers.
    void PrimaDiChiamareFree();

    const TOnConfermaChiusura& OnConfermaChiusura() const { return FOnConfermaChiusura; }
    void SetOnConfermaChiusura(TOnConfermaChiusura a_value) { FOnConfermaChiusura = std::move(a_value); }

    // The layers while they exist (null otherwise), for the screens' tests.
    TKitImmagine* SnapshotLayer() const;
    TKitRettangolo* DimmingLayer() const;
    TKitRettangolo* Panel() const;
    QWidget* Content() const { return FUserView.data(); }
    bool IsInChiusura() const { return FInChiusura; }

private:
    void TapFuori();
    void Smonta();

    QPointer<TKitImmagine> FImage;
    QPointer<TKitRettangolo> FRectangle;
    QPointer<TKitRettangolo> FRectangle_Back;
    int FViewportWidth = 0;
    int FViewportHeight = 0;
    QPointer<QWidget> FUserView;
    bool FUserView_Dealloca = false;
    TOnConfermaChiusura FOnConfermaChiusura;
    bool FInChiusura = false;
    int FGenerazione = 0;
    std::unique_ptr<QObject> FContesto;  // pending timers die with the menu
};

// A light box blur of the image (radius in device pixels), in place.
void KitBoxBlur(class QImage& a_image, int a_raggio);
