#pragma once
// Two bars of the one-booking panel: the four big command buttons (paid or not paid, departed,
// cancelled, delete), which only forward the command, and the guest's contact data.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Data/BookingRepositoryController_Unit.h"

class QLabel;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;
class TPrenotazione;

class TFrame_Booking_Commands_Horizontal : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Booking_Commands_Horizontal(QWidget* a_owner = nullptr);
    ~TFrame_Booking_Commands_Horizontal() override;
    // Without a booking: Clear.
    void Prepare(const TPrenotazione* a_booking);
    void Clear();
    std::function<void(TBookingCmdID)> FOnCmdProc;

    // The buttons in order: paid, departed, cancelled, delete.
    TKitRettangoloArrotondato* Pulsante(int a_i) const { return FRect[size_t(a_i)]; }
    TMainView_PulsanteGrandeController* Controller(int a_i) const { return FCtrl[size_t(a_i)].get(); }
    QLabel* txtBtnPaid = nullptr;
    const TPrenotazione* Booking() const { return FBooking_Copy.get(); }

private:
    void Abilita(int a_i, bool a_enabled);
    std::array<TKitRettangoloArrotondato*, 4> FRect{};
    std::array<std::unique_ptr<TMainView_PulsanteGrandeController>, 4> FCtrl;
    std::unique_ptr<TPrenotazione> FBooking_Copy;
};

class TFrame_Booking_Details_Horizontal : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Booking_Details_Horizontal(QWidget* a_owner = nullptr);
    void Prepare(const TPrenotazione* a_booking);
    void Clear();
    QLabel* txtGuest = nullptr;
    QLabel* txtTel = nullptr;
    QLabel* txtEmail = nullptr;
    QLabel* txtAddress = nullptr;
};
