#pragma once
// The panel of a direct command on one booking from the map: the guest's name, mobile, e-mail,
// lodging and the booking's state, a call and an e-mail to the guest, and a menu that cancels or
// deletes the booking. The booking is loaded, cancelled and deleted on pool tasks under a wait
// animation; the panel always reports the outcome and then asks its owner to close it.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class IBookingRepositoryController;
class QLabel;
class QLineEdit;
class QToolButton;
class QUrl;
class TPrenotazione;
class TWaitCenterAnimationController;
enum class TBeachView_SharedState_MsgID : uint8_t;

class TFrame_StatoSpiaggia_BookingDirectCmd : public QWidget {
public:
    struct TDipendenze {
        // Default: the application's booking repository controller.
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;
        // Default: the logged-in operator's right to change bookings.
        std::function<bool()> PuoModificarePrenotazioni;
        std::function<void(const QString&)> MostraMessaggio;  // default: the dialog service
        std::function<bool(const QUrl&)> ApriLink;            // default: the system's program
    };

    explicit TFrame_StatoSpiaggia_BookingDirectCmd(QWidget* a_parent, TDipendenze a_dip = {});
    ~TFrame_StatoSpiaggia_BookingDirectCmd() override;

    // Empties the panel and loads the booking; for the delete command the menu opens once loaded.
    void Prepare(const QString& a_bookingId, TBeachView_SharedState_MsgID a_bookingCmdId);

    std::function<void()> FOnCloseProc;
    // The booking was changed: true after a deletion, false after a cancellation.
    std::function<void(bool a_eliminata)> FOnSaveProc;

    // The controls' actions (also for tests).
    void btnDetailCancelClick();
    void sbtnDetail_SkypeClick();
    void sbtnDetail_emailClick();
    void Menu_Mostra();
    void Menu_Nascondi();
    bool Menu_Visibile() const;
    void sbtnPopup_AnnullaClick();
    void sbtnPopup_DeleteClick();
    void sbtnPopupAdd_CancelClick();

    const TPrenotazione* Booking() const { return FBooking.get(); }
    bool Caricamento_InCorso() const { return FCaricamento_InCorso; }
    bool Azione_InCorso() const { return FAnnullaPrenotazione_InCorso; }
    TWaitCenterAnimationController* Attesa() const { return FWaitAniController.get(); }
    QToolButton* PulsanteAnnulla() const { return sbtnPopup_Annulla; }
    QToolButton* PulsanteElimina() const { return sbtnPopup_Delete; }
    QString TestoStato() const;
    QString TestoNome() const;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void AbilitaControlli(bool a_on);
    void MostraBooking();
    void Attesa_Mostra(const QString& a_testo);
    void Attesa_Nascondi();
    void Chiudi_Accoda();
    // The cancellation (a_elimina false) or the deletion, after the right check, on a pool task.
    void Azione_Esegui(bool a_elimina);
    void Messaggio(const QString& a_testo);

    TDipendenze FDip;
    QString FBookingId;
    TBeachView_SharedState_MsgID FBookingCmdId;
    std::unique_ptr<TWaitCenterAnimationController> FWaitAniController;
    std::unique_ptr<TPrenotazione> FBooking;
    bool FAnnullaPrenotazione_InCorso = false;
    bool FCaricamento_InCorso = false;
    int32_t FCaricamento = 0;  // only the newest loading is shown
    std::shared_ptr<bool> FVivo;

    QLineEdit* edtCustomerName;
    QToolButton* sbtnMenu;
    QToolButton* btnDetailCancel;
    QLabel* txtTelValue;
    QLabel* txtEmailValue;
    QLabel* txtDomiciliatoPressoValue;
    QLabel* txtDetailBookingState;
    QToolButton* sbtnDetail_Skype;
    QToolButton* sbtnDetail_email;
    QWidget* rOpaqueScreen;
    QWidget* PopupAdd;
    QToolButton* sbtnPopup_Annulla;
    QToolButton* sbtnPopup_Delete;
    QToolButton* sbtnPopupAdd_Cancel;
};
