#pragma once
// The date-change panels of the booking card: the present days of a resource or a spot, the new
// days with their steppers and a month calendar inside the bounds, refusals with their messages,
// and on "Salva" the change written into the card's working copy (the card stores it). The rules
// are TModificaDate_Pannello's; the frame shows and forwards. Main thread.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Scheda/PrenotazioneScheda_ModificaDate_Unit.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class TAggiungiGG_Day_List;
class TFrame_SelezionaData_Corto;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa;

class TFrame_PrenotazioneScheda_ModificaDate : public QWidget {
public:
    ~TFrame_PrenotazioneScheda_ModificaDate() override;

    const TModificaDate_Pannello& Pannello() const { return FPannello; }

    // The controls (tests press them as a user would).
    QPushButton* sbtnToolbarCancel = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QPushButton* sbtnDataDa_Meno = nullptr;
    QPushButton* sbtnDataDa_Piu = nullptr;
    QPushButton* sbtnDataA_Meno = nullptr;
    QPushButton* sbtnDataA_Piu = nullptr;
    QLabel* txtDatePrecedenti = nullptr;
    QLabel* lblNuoveDateIstruzioni = nullptr;
    QLabel* lblDataDa_Info = nullptr;
    QLabel* lblDataA_Info = nullptr;
    QLabel* txtNumeroDiGG_Nuovo = nullptr;
    TFrame_SelezionaData_Corto* FViewDataDa_Nuova = nullptr;
    TFrame_SelezionaData_Corto* FViewDataA_Nuova = nullptr;
    QWidget* rSelectDateFromCalendarBack = nullptr;
    QLabel* txtSelectDateFromCalendar_Title = nullptr;
    QLabel* txtSelectDateFromCalendar_Info = nullptr;
    QCalendarWidget* Calendar_SelectDate = nullptr;
    QPushButton* sbtnSelectDateFromCalendar_OK = nullptr;
    QPushButton* sbtnSelectDateFromCalendar_Cancel = nullptr;

    // A tap on a new day (the calendar opens, or the refusal shows).
    void TapDataDa();
    void TapDataA();
    bool CalendarioVisibile() const;

protected:
    explicit TFrame_PrenotazioneScheda_ModificaDate(QWidget* a_owner, bool a_perPosto);
    // Opening: the frame from the panel state.
    void DopoApertura();
    virtual void Chiuso(bool a_salva) = 0;
    void resizeEvent(QResizeEvent* a_event) override;

    TModificaDate_Pannello FPannello;

private:
    void Aggiorna();
    void MostraCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind);
    void NascondiCalendario();
    void DoOnClose(bool a_salva);

    TFrame_SelezionaData_Corto* FViewDataDa_Precedente = nullptr;
    TFrame_SelezionaData_Corto* FViewDataA_Precedente = nullptr;
    QWidget* FColonna = nullptr;
    TCfg_SelectDateFromCalendar_DateKind FKind = TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateStart;
    bool FOnClose_Timer_Running = false;
    bool FCalendario_Timer_Running = false;
};

class TFrame_PrenotazioneScheda_ModificaDateRisorsa : public TFrame_PrenotazioneScheda_ModificaDate {
public:
    explicit TFrame_PrenotazioneScheda_ModificaDateRisorsa(QWidget* a_owner = nullptr);
    void Imposta(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa);
    // True when the operator chose "Salva".
    std::function<void(bool a_salvato)> FOnClose;

protected:
    void Chiuso(bool a_salva) override;
};

class TFrame_PrenotazioneScheda_ModificaDateOmbrellone : public TFrame_PrenotazioneScheda_ModificaDate {
public:
    explicit TFrame_PrenotazioneScheda_ModificaDateOmbrellone(QWidget* a_owner = nullptr);
    void SetModel(TPrenotazione* a_po, TPosizioneSullaSpiaggia* a_pss, const TAggiungiGG_Day_List* a_dayList);
    std::function<void(const TModificaDateOmbrellone_Risultato& a_esito)> FOnClose;

protected:
    void Chiuso(bool a_salva) override;
};
