#pragma once
// Four icon buttons that pick at most one booking state for the guests lists (in progress, to be
// confirmed, future, past); a second click on the chosen one clears it. Built like the guest-flags
// editor: a click is handled 60 ms later and a second click while one waits is ignored.

#include <atomic>
#include <cstdint>
#include <functional>

#include "UI/ClientiElenco/Frame_QuattroPulsanti_Sfumati_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

class QImage;

struct TCustomerListFilterBookingTemporalState_BitmapHelper {
    TCustomerListFilterBookingTemporalState_BitmapHelper() = delete;
    // Null for clf_bts_None; raises Exception "Error Message" for a value out of range.
    static const QImage* GetBitmap48px(TCustomerListFilter_BookingTemporalState AState, bool AIsOn);
    // 0 for clf_bts_None; FF18FFFF when on, FF757575 when off; raises as above.
    static uint32_t GetColor(TCustomerListFilter_BookingTemporalState AState, bool AIsOn);
};

using TCustomerList_Filter_BookingState_OnChangeProc =
    std::function<void(TCustomerListFilter_BookingTemporalState AState, bool AIsOn)>;

class TFrame_CustomerList_Filter_BookingState : public TFrame_QuattroPulsanti_Sfumati {
    Q_OBJECT
public:
    explicit TFrame_CustomerList_Filter_BookingState(QWidget* AOwner = nullptr);
    ~TFrame_CustomerList_Filter_BookingState() override;

    // Nothing chosen, nothing reported, a waiting click dropped.
    void Clear();
    void SetIsEnabled(bool AValue);

    TCustomerList_Filter_BookingState_OnChangeProc FOnChanged;
    TCustomerListFilter_BookingTemporalState FSelectedValue = TCustomerListFilter_BookingTemporalState::clf_bts_None;

protected:
    // The button's tag: 1 ... 4, the booking state.
    void ButtonReleased(int AIndex) override;
    void Handle(int ATag) override;

private:
    void RefreshImages();

    static std::atomic<int> FCreationCounter;
};
