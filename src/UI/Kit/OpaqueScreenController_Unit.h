#pragma once
// A translucent dark layer over a window (or another parent) that fades in and out, marking the
// area behind a panel as inactive; and the message with which screens that do not know each other
// ask for one to be shown or hidden. Main thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/MessageManager_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"

class QAbstractAnimation;
class QTimer;
class QWidget;
class TKitRettangolo;

enum class TOpaqueScreenMessageId { osmid_Show, osmid_Hide };

class TOpaqueScreenMessage : public TMessageBase {
public:
    TOpaqueScreenMessage(TOpaqueScreenMessageId a_msgId, const QString& a_tagString)
        : FMsgId(a_msgId), FTagString(a_tagString) {}
    TOpaqueScreenMessageId MsgId() const { return FMsgId; }
    const QString& TagString() const { return FTagString; }
    // Sent at once through the default message manager, no sender.
    static void Send(TOpaqueScreenMessageId a_msgId, const QString& a_tagString);

private:
    TOpaqueScreenMessageId FMsgId;
    QString FTagString;
};

enum class TClosableAnimationStateEnum { cas_Visible_Executing, cas_Visible, cas_NotVisible_Executing, cas_NotVisible };

class TOpaqueScreenController {
public:
    static constexpr uint32_t kColore = 0x44000000;

    // Null: the application's main window (its first QMainWindow, else the active window).
    explicit TOpaqueScreenController(QWidget* a_parent = nullptr);
    ~TOpaqueScreenController();
    TOpaqueScreenController(const TOpaqueScreenController&) = delete;
    TOpaqueScreenController& operator=(const TOpaqueScreenController&) = delete;

    // Fades in over 0.2 s, starting after the delay (ms) when it is above 0.
    void Show(int32_t a_delayMs);
    // Fades out from the opacity reached so far.
    void Hide();

    TClosableAnimationStateEnum AnimationState() const { return FAnimationState; }
    TKitRettangolo* Rect() const { return FRect.data(); }

private:
    void CreaRettangolo();
    void FermaAnimazione();
    void Anima(qreal a_a, int32_t a_delayMs);
    void TimerTick();

    QPointer<QWidget> FParent_Weak;
    QPointer<TKitRettangolo> FRect;
    std::unique_ptr<QTimer> FTimer;
    QPointer<QAbstractAnimation> FAnimazione;
    TClosableAnimationStateEnum FAnimationState = TClosableAnimationStateEnum::cas_NotVisible;
};
