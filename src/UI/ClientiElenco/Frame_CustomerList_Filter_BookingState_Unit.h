#pragma once
// Four icon buttons that pick at most one booking state for the guests lists (in progress, to be
// confirmed, future, past); a second click on the chosen one clears it. Built like the guest-flags
// editor: a click is handled 60 ms later and a second click while one waits is ignored.

#include <QWidget>
#include <array>
#include <atomic>
#include <functional>

#include "Elenchi/CustomerRowVM_Unit.h"

class QImage;
class QLabel;
class QTimer;
class QVariantAnimation;

struct TCustomerListFilterBookingTemporalState_BitmapHelper {
    TCustomerListFilterBookingTemporalState_BitmapHelper() = delete;
    // Null for clf_bts_None; raises Exception "Error Message" for a value out of range.
    static const QImage* GetBitmap48px(TCustomerListFilter_BookingTemporalState AState, bool AIsOn);
    // 0 for clf_bts_None; FF18FFFF when on, FF757575 when off; raises as above.
    static uint32_t GetColor(TCustomerListFilter_BookingTemporalState AState, bool AIsOn);
};

using TCustomerList_Filter_BookingState_OnChangeProc =
    std::function<void(TCustomerListFilter_BookingTemporalState AState, bool AIsOn)>;

class TFrame_CustomerList_Filter_BookingState : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_CustomerList_Filter_BookingState(QWidget* AOwner = nullptr);
    ~TFrame_CustomerList_Filter_BookingState() override;

    // Nothing chosen, nothing reported, a waiting click dropped.
    void Clear();
    void SetIsEnabled(bool AValue);

    TCustomerList_Filter_BookingState_OnChangeProc FOnChanged;
    TCustomerListFilter_BookingTemporalState FSelectedValue = TCustomerListFilter_BookingTemporalState::clf_bts_None;

    QWidget* Layout3 = nullptr;
    std::array<QWidget*, 4> Buttons{};
    std::array<QWidget*, 4> Backgrounds{};
    std::array<QLabel*, 4> Images{};
    std::array<QTimer*, 4> Timers{};
    QWidget* rCustomerFlag_Feedback = nullptr;
    bool ClickPending() const { return FOnBtnClickTimerExecuting; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BtnClick(int ATag);
    void Handle(int ATag);
    void RefreshImages();
    void FadeBackground(int AIndex, double ATo);

    bool FOnBtnClickTimerExecuting = false;
    int FClickGeneration = 0;
    std::array<QVariantAnimation*, 4> FBackgroundAnimations{};
    static std::atomic<int> FCreationCounter;
};
