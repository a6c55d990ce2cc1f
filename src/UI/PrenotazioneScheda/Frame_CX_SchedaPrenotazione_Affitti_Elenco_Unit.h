#pragma once
// The list of the booking card's rentals tab: every spot of a deep copy of the booking, grouped
// in progress, future and concluded, with its package and equipment, then the equipment bound to
// no listed spot. A row's "AZIONI" opens the spot popup (change dates, move, delete) or the
// equipment callout (change dates, delete). The list changes nothing: each action goes out as a
// command with the spot's progressive number or the equipment's ordinal position. Main thread.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Cmd_Unit.h"
#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Righe_Unit.h"

class QLabel;
class QListWidget;
class QPushButton;
class TAggiungiGG_Day_List;
class TPrenotazione;

// The popup of one spot: "Modifica date", "Sposta", "Elimina posto".
class TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup : public QWidget {
public:
    explicit TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup(QWidget* a_owner = nullptr);
    // "Elimina posto" only while the booking keeps another live spot.
    void Prepare(const TPrenotazione* a_po, int32_t a_pssNumeroProgressivo);
    void EseguiCmd(TCX_Affitti_Cmd_Enum a_cmd);

    TCX_Affitti_Popup_PSS_CmdProc FOnCmdProc;
    QLabel* lblTitolo = nullptr;
    QPushButton* rPopup_Btn_ModificaDate = nullptr;
    QPushButton* rPopup_Btn_Sposta = nullptr;
    QPushButton* rPopup_Btn_Elimina = nullptr;

private:
    int32_t FPSS_NumeroProgressivo = 0;
    bool FOnCmdProc_Timer_Running = false;
};

class TFrame_CX_SchedaPrenotazione_Affitti_Elenco : public QWidget {
public:
    explicit TFrame_CX_SchedaPrenotazione_Affitti_Elenco(QWidget* a_owner = nullptr);
    ~TFrame_CX_SchedaPrenotazione_Affitti_Elenco() override;

    // A deep copy of the booking (none for null) and the tab's day list (not owned).
    void Prepare(const TPrenotazione* a_po, const TAggiungiGG_Day_List* a_dayList);
    // The rows again from the copy of the last Prepare.
    void UpdateFromPO();
    void Clear();
    void ChiudiTuttiIPopup();

    TCX_Affitti_Elenco_CmdProc FOnCmdProc;

    // What is shown (tests).
    const std::vector<TCX_Affitti_Elenco_Riga>& Righe() const { return FRighe; }
    QListWidget* lv = nullptr;
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup* PopupPosto() const { return FView_PSS_PopupContent; }
    QWidget* crPopup_Row_PSS = nullptr;
    QWidget* crPopupRisorsa = nullptr;
    QPushButton* sbtnModificaDate = nullptr;
    QPushButton* sbtnResourceRow_Delete = nullptr;
    // The action button of the row with that view-model id (as a tap on it would).
    void PremiAzioni(int32_t a_viewModelId);

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Ricostruisci();
    void ApriPopupPosto(int32_t a_num);
    void ApriPopupRisorsa(int32_t a_posOrd);
    void Posiziona(QWidget* a_popup);

    std::unique_ptr<TPrenotazione> FBookingCopy;
    const TAggiungiGG_Day_List* FDayList_Weak = nullptr;
    std::vector<TCX_Affitti_Elenco_Riga> FRighe;
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup* FView_PSS_PopupContent = nullptr;
    QWidget* lyPopupOpaque = nullptr;
    int32_t FPrenotazioneRisorsa_PosOrd_Popup = 0;
    bool FView_PSS_Popup_Show_Executing = false;
    bool FRisorsa_Cmd_InCorso = false;
    bool FPrepared = false;
};
