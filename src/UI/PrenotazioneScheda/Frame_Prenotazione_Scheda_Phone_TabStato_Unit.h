#pragma once
// The "Ospite" tab of the booking card: who booked, the state, the overall dates, the colour mark
// and the grid of the spots, with the commands that change the state (confirm or put on hold,
// arrival, departure, cancel, delete) and the call to the guest. It changes the card's working
// copy in memory and tells the card; only a deletion goes to the repository, through the card,
// and the card hears of a booking deleted only when it really was. Every tap acts on a one-shot
// timer; every question answers No by default.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Pagamenti/SchedaPrenotazione_Comando_Unit.h"

class QLabel;
class QPushButton;
class QScrollArea;
class TFrame_Booking_ColorId;
class TFrame_Grid_Resources_RowSpots_ColumnOneDay;
class TFrame_Prenotazione_Scheda_DateGrandi;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;
class TPrenotazione;

class TFrame_Prenotazione_Scheda_Phone_TabStato : public QWidget {
public:
    // Deletes the booking of that id; a_fatto(deleted, message) later on the main thread.
    using TElimina = std::function<void(const QString& a_id, std::function<void(bool a_eliminata, const QString& a_messaggio)> a_fatto)>;

    explicit TFrame_Prenotazione_Scheda_Phone_TabStato(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_Scheda_Phone_TabStato() override;

    void Aggiorna(TPrenotazione* a_po);
    void ClearView();
    void ChiudiTuttiIPopup();
    void Traduci();

    // The guards on the booking now on show.
    bool PuoiArrivo() const;
    bool PuoiPartenza() const;
    bool PuoiAnnullare() const;
    bool PuoiTelefonare() const;

    // The taps (the buttons' clicks come here).
    void ConfermaPrenotazione_AvviaDaUI();
    void CheckIn_AvviaDaUI();
    void CheckOut_AvviaDaUI();
    void PopupDelete_AvviaDaUI();
    void PopupDelete_Chiudi_AvviaDaUI();
    void AnnullaPrenotazione_AvviaDaUI();
    void Elimina_Conferma();
    void Telefono_AvviaDaUI();
    void ColoreScelto(int32_t a_colorId);

    std::function<void()> FOnPOStatoModificato;
    TSchedaPrenotazione_ComandoProc FOnCmd;
    std::function<void(bool a_mostra)> FOnOpaqueScreen;
    TElimina FElimina;
    // The call to the guest (default: the phone helper).
    std::function<void(const QString& a_numero)> FTelefona;

    TPrenotazione* PO() const { return FPO; }
    bool PopupDeleteVisibile() const;
    bool InCorso_Conferma() const { return FConfermaPrenotazione_InCorso; }

    QScrollArea* vsb = nullptr;
    QWidget* lyContenitoreSezioni = nullptr;
    QLabel* txtTitolo = nullptr;
    TKitRettangoloArrotondato* rOspite = nullptr;
    TKitRettangoloArrotondato* rOspite_SezioneSuperiore = nullptr;
    QLabel* txtNome = nullptr;
    QLabel* txtNomeRiga2 = nullptr;
    QWidget* lyOspite_SezioneInferiore = nullptr;
    QLabel* txtEtichettaPagamento = nullptr;
    QLabel* txtOspite_Pagamento = nullptr;
    QLabel* txtEtichettaSpazi = nullptr;
    QLabel* txtOspite_Spazi = nullptr;
    QLabel* txtSuggerimentoOspite = nullptr;
    QWidget* lyContenitoreComandi = nullptr;
    QPushButton* sbtnConfermaPrenotazione = nullptr;
    QLabel* txtAlternaStatoConfermaDaConfermare = nullptr;
    QPushButton* sbtnComandoAnnullaPrenotazione = nullptr;
    QPushButton* sbtnTelefona = nullptr;
    QPushButton* sbtnEMail = nullptr;
    QLabel* txtToccaPerModificare = nullptr;
    QWidget* lySezionePulsanti = nullptr;
    QWidget* lySezionePulsanti_Centro = nullptr;
    QPushButton* sbtnComandoCheckIn = nullptr;
    QPushButton* sbtnComandoCheckOut = nullptr;
    QWidget* lySezioneElencoCelle = nullptr;
    QWidget* crPopupDelete = nullptr;
    QPushButton* sbtnPopup_Annulla = nullptr;
    QPushButton* sbtnPopup_Delete = nullptr;
    QPushButton* sbtnPopupAdd_Cancel = nullptr;
    TFrame_Prenotazione_Scheda_DateGrandi* DateOrizzontali() const { return FDateOrizzontali; }
    TFrame_Booking_ColorId* ViewColorId() const { return FView_ColorId; }
    TFrame_Grid_Resources_RowSpots_ColumnOneDay* GridResourcesPerSpot() const { return FView_GridResourcesPerSpot; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void MostraPO();
    void DisponiComandi();
    void ApriPopupDelete();
    void ChiudiPopupDelete();
    void ConfermaPrenotazione_Esegui_ChiediConferma();
    void CheckIn_Esegui_ChiediConferma();
    void CheckOut_Esegui_ChiediConferma();
    void AnnullaPrenotazione_Esegui_ChiediConferma();
    void Elimina_SenzaConferma_AvviaTask(const QString& a_id);
    void Modificato();
    void Opaco(bool a_mostra);
    bool Chiedi(const QString& a_testo);
    void Mostra(const QString& a_testo);

    TPrenotazione* FPO = nullptr;
    bool FCheckIn_InCorso = false;
    bool FCheckOut_InCorso = false;
    bool FAnnullaPrenotazione_InCorso = false;
    bool FAnnullaPrenotazione_Popup_Timer = false;
    bool FConfermaPrenotazione_InCorso = false;
    TFrame_Prenotazione_Scheda_DateGrandi* FDateOrizzontali = nullptr;
    TFrame_Booking_ColorId* FView_ColorId = nullptr;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Ospite_SezioneSuperiore;
    TFrame_Grid_Resources_RowSpots_ColumnOneDay* FView_GridResourcesPerSpot = nullptr;
};
