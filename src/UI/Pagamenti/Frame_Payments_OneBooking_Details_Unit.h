#pragma once
// The panel under the totals per customer that shows the selected booking: a header naming it
// and three sub-views chosen by buttons, its payments grid with the export and print bar, the
// guest's contact data and the command buttons. The panel only reads a copy of the booking; the
// commands go to its owner.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Data/BookingRepositoryController_Unit.h"
#include "Printing/StampaDocumentiHelper_Unit.h"

class QLabel;
class QPushButton;
class TContoMovimentoList;
class TFrame_Booking_Commands_Horizontal;
class TFrame_Booking_Details_Horizontal;
class TFrame_Payments_Grid;
class TFrame_Payments_Grid_Toolbar_ShortExternalUse;
class TFrame_PriceList_PacketNotSelected;
class TPrenotazione;

enum class TSubViewId : int32_t {
    sbid_None = 0,
    sbid_Payments = 1,
    sbid_BookingDetails = 2,
    sbid_BookingCommands = 3,
};

class TFrame_Payments_OneBooking_Details : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Payments_OneBooking_Details(QWidget* a_owner = nullptr);
    ~TFrame_Payments_OneBooking_Details() override;

    // Without a booking: Clear(1).
    void Prepare(const TPrenotazione* a_booking);
    // Placeholder kinds 0 (no data), 1 (no booking selected), 2 (the filter leaves nothing).
    void Clear(int32_t a_kind);
    void SetHeaderImage(int32_t a_imageId);
    void SetHeaderTitle(const QString& a_title);
    // A sub-view button: 80 ms later the marks move and the sub-view shows (an unknown id raises).
    void BtnSubViewClick(TSubViewId a_id);

    std::function<void(TBookingCmdID)> FOnCmdProc;
    // Where a row's receipt reads its booking (tests); the application services by default.
    TStampaDocumentiHelper::TRepositoryFactory FRepository;

    TSubViewId SubViewId() const { return FSubViewId; }
    const TPrenotazione* Booking() const { return FBooking_Copy.get(); }
    TFrame_Payments_Grid* ViewPayments() const { return FView_Payments; }
    TFrame_Booking_Details_Horizontal* ViewBookingDetails() const { return FView_BookingDetails; }
    TFrame_Booking_Commands_Horizontal* ViewBookingCommands() const { return FView_BookingCommands; }
    TFrame_Payments_Grid_Toolbar_ShortExternalUse* ViewPaymentsToolbar() const { return FView_PaymentsToolbar; }
    TFrame_PriceList_PacketNotSelected* ViewEmpty() const { return FView_Empty; }
    QLabel* txt_header_title = nullptr;
    QLabel* img_header = nullptr;
    QPushButton* sbtn_view_payments = nullptr;
    QPushButton* sbtn_view_booking = nullptr;
    QPushButton* sbtn_view_commands = nullptr;
    QWidget* lyViewPaymentsContainer = nullptr;
    QWidget* lyBookingDetailsContainer = nullptr;
    QWidget* lyCommandsContainer = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void UpdateHeaderText();
    void View_Payments_Create();
    void View_Payments_Update();
    void SubViewButtons_Mark(TSubViewId a_id);
    void SubView_Show(TSubViewId a_id);
    QWidget* Container(TSubViewId a_id) const;

    TFrame_Payments_Grid_Toolbar_ShortExternalUse* FView_PaymentsToolbar = nullptr;
    TFrame_Payments_Grid* FView_Payments = nullptr;
    bool FViewPaymentsNeedsUpdate = false;
    std::shared_ptr<TContoMovimentoList> FViewPaymentsVMList;
    TFrame_Booking_Commands_Horizontal* FView_BookingCommands = nullptr;
    TFrame_Booking_Details_Horizontal* FView_BookingDetails = nullptr;
    std::unique_ptr<TPrenotazione> FBooking_Copy;
    TSubViewId FSubViewId = TSubViewId::sbid_None;
    bool FSubViewAnimationRunning = false;
    QString FHeaderTitle;
    TFrame_PriceList_PacketNotSelected* FView_Empty = nullptr;
    QWidget* FLines[3] = {nullptr, nullptr, nullptr};
    QWidget* FBody = nullptr;
};
