#pragma once
// The banner that fades in across the top of the beach view, stays 2 seconds and fades out.
// Process-wide; the beach status window sets itself as the banner's parent. A new show restarts
// from hidden: the follow-up steps of an earlier show or hide are cancelled, never run late.

#include <QPointer>
#include <functional>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QTimer;

class TFrame_BeachView_NotificationItem : public QWidget {
public:
    explicit TFrame_BeachView_NotificationItem(QWidget* AParent);
    QLabel* txtDescription = nullptr;

protected:
    void paintEvent(QPaintEvent* a_event) override;
};

struct TBeachView_Controller_NotificationData {
    QString Description;
    void Clear() { Description.clear(); }
};

enum class TNotificationViewState : int32_t {
    nvs_Hidden = 0,
    nvs_Visible_AnimationRunning = 1,
    nvs_Visible = 2,
    nvs_Hidden_AnimationRunning = 3,
};

class TBeachView_Controller_Notification {
public:
    static TBeachView_Controller_Notification& GetInstance();

    // Frees the banner, then remembers the new parent (null: none). With a parent, new spot
    // highlights show their banner here.
    void SetParent(QWidget* AControl);
    // "Error Message" without a parent.
    void ShowNotification(const TBeachView_Controller_NotificationData& AData);

    TNotificationViewState ViewState() const { return FViewState; }
    TFrame_BeachView_NotificationItem* View() const { return FView.data(); }

private:
    TBeachView_Controller_Notification() = default;
    void View_CreaSeNecessario();
    void View_ImpostaPosizione();
    void View_Dealloca();
    void View_Show();
    void View_Hide();
    void Anima(double a_to);
    void Seguito(std::function<void()> a_step);
    void Timers_CreaSeNecessario();

    QPointer<QWidget> FParent_Weak;
    QPointer<TFrame_BeachView_NotificationItem> FView;
    QPointer<QGraphicsOpacityEffect> FEffect;
    QPointer<QPropertyAnimation> FAnimation;
    TNotificationViewState FViewState = TNotificationViewState::nvs_Hidden;
    QPointer<QTimer> FTimer;     // 2000 ms on show
    QPointer<QTimer> FSeguito;   // the 220 ms follow-up of a fade
    std::function<void()> FSeguitoStep;
};
