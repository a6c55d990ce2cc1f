#pragma once
// The full view in which the operator picks the spot of a booking on the map of one beach: every
// spot shows its consecutive free days from the chosen start date (for a busy spot, the days
// until it is free); a tap opens the selected-spot panel, where the start and the number of days
// are set inside the spot's free run; "Salva" hands the owner one record, Cancel the cleared one,
// once per ImpostaDati. It serves a new booking and the move of a booked spot.
//
// The two computations (the free days of a beach, the state of a tapped spot) run on pool tasks
// over the reading the frame holds (a shared_ptr, under the reading's own lock); a task that ends
// after the frame closed or was prepared again touches nothing.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "App/SelezionaPostoSpiaggia_Regole_Unit.h"
#include "Modelli/Spiaggia/SelezionaUnPostoNellaSpiaggia_Funzione_Unit.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QToolButton;
class ISelectedSpotParams;
class TDisegnaInfo;
class TEditor_ControllerState;
class TFrame_Layout_Disegno;
class TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet;
class TFrame_SelezionaSpiaggia_ListBox;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPrenotazione;
class TTopologia;

using TView_POS_SelezionaPostoSpiaggia_CloseProc = std::function<void(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec&)>;

class TFrame_POS_SelezionaPostoSpiaggia_v05feb2017 : public QWidget {
public:
    explicit TFrame_POS_SelezionaPostoSpiaggia_v05feb2017(QWidget* AOwner = nullptr);
    ~TFrame_POS_SelezionaPostoSpiaggia_v05feb2017() override;

    void SetOnCloseProc(TView_POS_SelezionaPostoSpiaggia_CloseProc AProc) { FOnCloseProc = std::move(AProc); }
    // The topology the map shows (a snapshot of the loaded project by default).
    void SetTopologia(std::shared_ptr<const TTopologia> a_topologia) { FTopologiaFornita = std::move(a_topologia); }
    void ImpostaDati(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum a_funzione, int32_t AMoveTo_PSSNum,
                     TDateTime a_dataDa, const QString& a_spiaggiaId,
                     std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_letturaStatoSpiaggia_Risultato,
                     const QString& a_noShow_ignorePOId, TDateTime a_dataIniziale, const QString& ABookingId_Temporary,
                     std::shared_ptr<const TPrenotazione> a_prenotazioneInCostruzione = nullptr);
    // The booking being built that the map counts beside the reading (the wizard's private view).
    const TPrenotazione* PrenotazioneInCostruzione() const { return FPrenotazioneInCostruzione.get(); }
    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita();
    void AnimazioneDiUscitaTerminata() {}
    void PrimaDiChiamareFree();

    // For the owner and tests.
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    TDateTime StartDate() const { return FStartDate; }
    TDateTime MinDate_InIngresso() const { return FMinDate_InIngresso; }
    bool ComputazioneInCorso() const { return FAggiornaDisegnoTaskExecuting; }
    bool AttesaVisibile() const;
    bool FoglioVisibile() const;
    bool CoperturaVisibile() const;
    const QHash<QString, int32_t>* GGLiberi() const { return FDict_CellaId_GGLiberi.get(); }
    const QHash<QString, int32_t>* GGOccupati() const { return FDict_CellaId_GGOccupati.get(); }
    TFrame_Layout_Disegno* Mappa() const { return FViewSpiaggia; }
    TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet* Pannello() const { return FView_PostoSelezionato_Tablet; }
    TFrame_SelezionaSpiaggia_ListBox* ElencoSpiagge() const { return FView_SelezionaSpiaggia_ListBox; }
    const ISelectedSpotParams* SelectedSpotParams() const { return FSelectedSpotParams.get(); }
    bool PopupSpiaggiaAperto() const;
    bool PopupDataAperto() const;
    // The date popup's choice, as OK with that date (0: Annulla).
    void Popup_SelezionaData_Chiudi(TDateTime a_data);
    int32_t PostoCheSiSposta() const;
    void CalcolaDict_AggiornaDisegno(const QString& a_spiaggiaId, TDateTime a_data);

    QLabel* lblToolbarTitle = nullptr;
    QPushButton* sbtnToolbarTop_Cancel = nullptr;
    QPushButton* sbtnPopupSelectBeach = nullptr;
    QPushButton* sbtnPopupSelectStartDate = nullptr;
    QLabel* txtBtnSelectStartDate = nullptr;
    QLabel* txtInfo = nullptr;
    QWidget* lySpiaggia = nullptr;
    QWidget* rSpiaggiaNonVisibile = nullptr;
    QWidget* PopupSelezionaSpiaggia = nullptr;
    QWidget* Popup_SelezionaData = nullptr;
    QLabel* txtPopup_SelezionaData_Title = nullptr;
    QCalendarWidget* Calendar1 = nullptr;
    QPushButton* sbtnPopup_SelezionaData_Annulla = nullptr;
    QPushButton* sbtnPopup_SelezionaData_OK = nullptr;
    QWidget* rOpaqueScreen = nullptr;
    QWidget* rWait = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    std::shared_ptr<const TTopologia> TopologiaInUso() const;
    int32_t NumeroDiSpiagge() const;
    QString SpiaggiaDaSelezionareAllAvvio() const;
    void Apertura();
    void Mappa_Setup();
    void MostraTestoData();
    void Copertura(bool a_si);
    void View_Spiaggia_Mostra(const QString& a_spiaggiaId, std::shared_ptr<const QHash<QString, int32_t>> a_liberi,
                              std::shared_ptr<const QHash<QString, int32_t>> a_occupati, TDateTime a_startDate);
    void CalcolaDict_Fine(uint64_t a_uso, const TSelezionaPosto_GiorniLiberi& a_esito, const QString& a_spiaggiaId,
                          TDateTime a_startDate);
    void Fallimento(const QString& a_motivo);
    void UtenteHaModificatoInsiemeDiCelleSelezionateNelDisegno(int32_t a_count);
    void View_PostoSelezionato_Show(const QString& ASpotId);
    void View_PostoSelezionato_Show_TaskEnd(std::shared_ptr<const ISelectedSpotParams> a_params);
    void View_PostoSelezionato_CreateView();
    void PostoSelezionato_Chiuso(bool a_saved, int32_t a_days, TDateTime a_startDate);
    void DoOnCloseProc_Timer(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_rec);
    void sbtnPopupSelectBeachClick();
    void SelezionaSpiaggia_CreateView();
    void SelezionaSpiaggia_Riempi();
    void PopupSelezionaSpiaggia_Chiudi();
    void sbtnPopupSelectStartDateClick();
    void OpaqueScreen_Mostra();
    void OpaqueScreen_Nascondi();
    void Wait_Mostra();
    void Wait_Nascondi();
    void Deferred(int a_ms, std::function<void()> a_fn);
    void Libera();
    void Mostra(QWidget* a_w, bool a_si);

    TView_POS_SelezionaPostoSpiaggia_CloseProc FOnCloseProc;
    bool FOnCloseProc_Timer_Executing = false;
    bool FPopup_Calendar_TimerExecuting = false;
    TFrame_SelezionaSpiaggia_ListBox* FView_SelezionaSpiaggia_ListBox = nullptr;
    bool FPopup_SelezionaSpiaggia_Open_Executing = false;
    bool FPopup_SelezionaSpiaggia_Close_Executing = false;
    std::unique_ptr<TEditor_ControllerState> FEditorCS;
    std::unique_ptr<TDisegnaInfo> FDisegnoInfo;
    TFrame_Layout_Disegno* FViewSpiaggia = nullptr;
    TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet* FView_PostoSelezionato_Tablet = nullptr;
    std::shared_ptr<const ISelectedSpotParams> FSelectedSpotParams;
    TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum FFunzione =
        TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SelezionaIlPostoDaAggiungere;
    int32_t FMoveTo_PSSNum = 0;
    TSelezionaPosto_MoveSource FMoveTo;
    QString FSpiaggiaId_Ingresso;
    TDateTime FMinDate_InIngresso = 0;
    std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> FLetturaStatoSpiaggia_Risultato;
    QString FNoShow_IgnorePOId;
    QString FBookingId_Temporary;
    std::shared_ptr<const TPrenotazione> FPrenotazioneInCostruzione;
    bool FAggiornaDisegnoTaskExecuting = false;
    QString FSpiaggiaId;
    TDateTime FStartDate = 0;
    std::shared_ptr<const QHash<QString, int32_t>> FDict_CellaId_GGLiberi;
    std::shared_ptr<const QHash<QString, int32_t>> FDict_CellaId_GGOccupati;
    std::shared_ptr<const TTopologia> FTopologiaFornita;
    // Each use (ImpostaDati) and each close moves it on: a task's result for an older one is dropped.
    uint64_t FUso = 1;
    uint64_t FPostoTask = 0;
    bool FDisposed = false;
};
