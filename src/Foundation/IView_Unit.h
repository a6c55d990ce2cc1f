#pragma once
// The optional view interfaces through which hosts and screens meet, and the close-request
// message TViewMessage.
//
// How a screen is made in Qt here (every screen of the program follows this):
// - A frame TFrame_<Name> is a QWidget subclass built in code (no .ui files). Its objectName is
//   its component name (traces name it). The host creates it with a Qt parent (the owner) or
//   holds it in a std::unique_ptr; it is freed with TQBX_ViewHelper::FreeAndNilView, or by
//   PrimaDiChiamareFree followed by the host's own delete - never from inside one of the frame's
//   own event handlers (defer with TTimerOneShot first).
// - The view interfaces below are abstract classes that the frame derives from beside QWidget
//   (class TFrame_X : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree). Hosts
//   never know the frame's class: TQBX_ViewHelper (Kit/TQBX_ViewHelper_Unit.h) finds an interface
//   with dynamic_cast and calls it only when the frame has it. A widget that has at least one of
//   them is what the kit calls a frame (a view).
// - Lifecycle methods keep their names; PrimaDiChiamareFree runs exactly once before the frame is
//   freed: callbacks cleared, message subscriptions removed, what it created freed, detached from
//   its parent.
// - Alignment of the original (Contents, Bottom) is TKitControlHelper::ImpostaAllineamento;
//   opacity of a control is TKitControlHelper::ImpostaOpacita (a QGraphicsOpacityEffect).
// - Animations are QPropertyAnimation on "pos" or on the opacity, owned by the animated widget
//   (QAbstractAnimation::DeleteWhenStopped), so none outlives its widget.
// - Deferred work: TTimerOneShot::Start(ms, this, ...) with the frame (or a controller's QObject
//   token) as context, so nothing runs after its owner is gone. Button actions go through
//   ButtonClick (Kit/ButtonClick_Widgets_Unit.h). Every slot body that can raise runs inside
//   TUIExceptionGuard::Esegui: no exception leaves a slot.
// - Interface work only on the main thread: public entry points that others may call begin with
//   CheckMainThread().
// - Styles are style sheets and colours of one place, TKitStyle (Kit/KitStyle_Unit.h); texts come
//   from TTraduci::Id; sizes are the original's logical units (Qt's device-independent pixels).
// - A "dimmed snapshot" is QWidget::grab of the window, drawn lightly blurred under a black layer.
// - Widget tests run offscreen (tests/ui/...), drive the frame through its public operations and
//   synthetic events, and save a QWidget::grab() PNG for a look only when CALVEXA_UI_PNG_DIR names
//   a folder (kit_test::SalvaPng in tests/ui/Kit/KitUiTestSupport.h).

#include <QString>
#include <cstdint>
#include <functional>

#include "Foundation/MessageManager_Unit.h"

class TObject;

enum class TViewMessageKind_Enum { vmkClose };

// Where a screen is in its entry and exit animations (screens that track it keep one).
enum class TViewAnimationState_Enum {
    ViewAnimationState_NON_SPECIFICATO,
    ViewAnimationState_AnimazioneDiIngresso_InCorso,
    ViewAnimationState_AnimazioneDiIngresso_Terminata,
    ViewAnimationState_AnimazioneDiUscita_InCorso,
    ViewAnimationState_AnimazioneDiUscita_Terminata
};

enum class TAndroidHWKey_Enum { ahwkey_Back };

struct TPreparaPerAnimazioneDiIngresso_Args {
    int32_t FFromViewId = 0;  // 0: nothing to say

    static TPreparaPerAnimazioneDiIngresso_Args Empty() { return {}; }
    void Clear() { FFromViewId = 0; }
    bool operator==(const TPreparaPerAnimazioneDiIngresso_Args&) const = default;
};

// The close callback a host gives a screen: (0, true when closed after saving).
using TAddEditViewCloseProc = std::function<void(int32_t a_zero, bool a_salvato)>;
// The outcome of a close.
using TChiudiBoolProc = std::function<void(bool a_risultato)>;

class IPrimaDiChiamareFree {
public:
    virtual ~IPrimaDiChiamareFree() = default;
    virtual void PrimaDiChiamareFree() = 0;
};

class IViewAnimation {
public:
    virtual ~IViewAnimation() = default;
    virtual void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) = 0;
    virtual void AnimazioneDiAperturaTerminata() = 0;
    virtual void PreparaPerAnimazioneDiUscita() = 0;
    virtual void AnimazioneDiUscitaTerminata() = 0;
};

class IViewUniqueId {
public:
    virtual ~IViewUniqueId() = default;
    // The same text at every call: a new GUID's text made once per screen.
    virtual QString GetUniqueViewId() = 0;
};

class IViewClose {
public:
    virtual ~IViewClose() = default;
    virtual void CloseView() = 0;
};

class IViewOnClose {
public:
    virtual ~IViewOnClose() = default;
    virtual void SetOnClose(TAddEditViewCloseProc a_onCloseProc) = 0;
};

class IViewAndroidHWKey {
public:
    virtual ~IViewAndroidHWKey() = default;
    // True when the host may go on with its own handling of the key.
    virtual bool AndroidHKKey(TAndroidHWKey_Enum a_key) = 0;
};

class IViewToModel {
public:
    virtual ~IViewToModel() = default;
    // The model to show (not owned).
    virtual void ImpostaModello(TObject* a_modello) = 0;
    [[nodiscard]] virtual bool PuoiSalvareViewNelModello() = 0;
    [[nodiscard]] virtual bool SalvaViewNelModello() = 0;
};

// A screen asks its host to close it. Sent synchronously through the default message manager;
// a listener acts only for kind vmkClose and a UniqueViewId equal (exact text) to a screen it hosts.
class TViewMessage : public TMessageBase {
public:
    TViewMessage() = default;

    const QString& UniqueViewId() const { return FUniqueViewId; }
    void SetUniqueViewId(const QString& a_value) { FUniqueViewId = a_value; }
    TViewMessageKind_Enum Kind() const { return FKind; }
    void SetKind(TViewMessageKind_Enum a_value) { FKind = a_value; }
    bool ModalResult() const { return FModalResult; }
    void SetModalResult(bool a_value) { FModalResult = a_value; }
    // Spare payload slots, not owned; SendClose leaves both empty.
    TObject* WeakObj() const { return FWeakObj; }
    void SetWeakObj(TObject* a_value) { FWeakObj = a_value; }
    TObject* StrongObj() const { return FStrongObj; }
    void SetStrongObj(TObject* a_value) { FStrongObj = a_value; }

    // Sends a close message for the screen at once; the listeners have run when it returns.
    static void SendClose(const QString& a_uniqueViewId, bool a_modalResult);

private:
    QString FUniqueViewId;
    TViewMessageKind_Enum FKind = TViewMessageKind_Enum::vmkClose;
    bool FModalResult = false;
    TObject* FWeakObj = nullptr;
    TObject* FStrongObj = nullptr;
};
