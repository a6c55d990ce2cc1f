#pragma once
// The rentals tab of the booking card: the list of the booking's spots and equipment, the button
// that adds a resource or a spot, and the actions of the list carried out on the booking being
// edited (questions, deletions) and reported to the card as commands. Main thread.

#include <QWidget>
#include <memory>

#include "Modelli/Pagamenti/SchedaPrenotazione_Comando_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_Affitti_Comandi_Unit.h"

class QLabel;
class QPushButton;
class TAggiungiGG_Day_List;
class TFrame_CX_SchedaPrenotazione_Affitti_Elenco;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;

class TFrame_Prenotazione_Scheda_Phone_TabAffitti : public QWidget {
public:
    explicit TFrame_Prenotazione_Scheda_Phone_TabAffitti(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_Scheda_Phone_TabAffitti() override;

    // The booking being edited (not owned) and a copy of the day list (none for null).
    void ImpostaDati(TPrenotazione* a_po, const TStatoPO_PiuCelle_UnGiorno* a_stato, const TAggiungiGG_Day_List* a_dayList);
    void PreparaPerAnimazioneDiIngresso() {}
    void AnimazioneDiAperturaTerminata();
    void ChiudiTuttiIPopup();
    void PremutoPulsanteChiudiNellaFormParent();

    TSchedaPrenotazione_ComandoObjProc FOnCmd;

    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* Elenco() const { return FView_Affitti_Elenco; }
    TSchedaPrenotazione_Affitti_Comandi& Comandi() { return FComandi; }
    QPushButton* sbtnAcquisti_Aggiungi = nullptr;
    QLabel* lblStagioneValore = nullptr;
    QLabel* lblConvenzioneValore = nullptr;
    QLabel* lblPacchettoValore = nullptr;

private:
    TPrenotazione* FPO_Weak = nullptr;
    std::unique_ptr<TAggiungiGG_Day_List> FDayList;
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* FView_Affitti_Elenco = nullptr;
    TSchedaPrenotazione_Affitti_Comandi FComandi;
    bool FOmbrellone_Add_InCorso = false;
};
