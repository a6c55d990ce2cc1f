#pragma once
// Slides a frame up over the whole window that holds a control, and later slides it down and
// frees it, telling the frame each stage when it implements I_QBX_ModalFrameAnimation. Each slide
// keeps its own frame and its own procedures: a frame shown while another one is being hidden is
// not touched by the end of that hide. Main thread only.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QPropertyAnimation;

enum class TModalFrameAnimation_State_Enum { mfas_ShowStart, mfas_ShowEnd, mfas_HideStart, mfas_HideEnd, mfas_BeforeFree };

class I_QBX_ModalFrameAnimation {
public:
    virtual ~I_QBX_ModalFrameAnimation() = default;
    virtual void ModalFrameAnimation(TModalFrameAnimation_State_Enum a_state) = 0;
};

// The one object of the process that keeps the frames being slid with their procedures and
// receives the end of each slide. A frame freed during its slide is dropped from it at once, and
// its animation goes with it, so nothing touches it afterwards.
class TAnimationDestroyer final : public QObject {
    Q_OBJECT
public:
    // Null before CreateAnimationDestroyer and after Uninitialize.
    static TAnimationDestroyer* Instance();

    void TracciaMostra(QWidget* a_view, std::function<void()> a_shown, std::function<void()> a_hidden);
    void TracciaNascondi(QWidget* a_view);
    bool Traccia(const QWidget* a_view) const { return FVoci.contains(a_view); }
    bool InCorso(const QWidget* a_view) const;

    // The ends of the animations.
    void AnimazioneMostra_Finita(const QPointer<QWidget>& a_view, QPropertyAnimation* a_anim);
    void AnimazioneNascondi_Finita(const QPointer<QWidget>& a_view, QPropertyAnimation* a_anim);

    ~TAnimationDestroyer() override;

private:
    friend struct TQBXAnimator;
    TAnimationDestroyer() = default;
    // The procedures kept for one frame between its show and its hide.
    struct TVoce {
        std::function<void()> Shown;
        std::function<void()> Hidden;
        QMetaObject::Connection Distrutta;
    };
    TVoce& Voce(QWidget* a_view);
    QHash<const QWidget*, TVoce> FVoci;
};

struct TQBXAnimator {
    TQBXAnimator() = delete;
    static constexpr int kDurataMs = 500;
    static constexpr int kRitardoNascondiMs = 100;

    // Raises "[TQBXAnimator].ShowView() view == null." / "... parentForm == null.".
    static void ShowView(QWidget* a_control, QWidget* a_view, std::function<void()> a_shown, std::function<void()> a_hidden);
    // Raises "[TQBXAnimator].HideAndFree() Height!" for a missing view.
    static void HideAndFree(QWidget* a_view);
    static void SendSignal(QWidget* a_view, TModalFrameAnimation_State_Enum a_state);
    // The window at the root of a control (the control itself when it is one); null without.
    static QWidget* TrovaForm(QWidget* a_control);
    // Made on first use by ShowView and HideAndFree.
    static void CreateAnimationDestroyer();
    // Frees the destroyer: slides still running end where they are, and no procedure runs.
    static void Uninitialize();
};
