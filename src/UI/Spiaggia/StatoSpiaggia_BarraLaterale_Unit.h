#pragma once
// The beach window's left bar (tab strip and side lists), its horizontal days calendar, the
// spot moves marked done from the move list, and the print of the furnishings grid.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QBoxLayout;
class TBeachView_LeftBar_Controller;
class TBeachView_SharedStateChangedMessage;
class TBookingTexts_List;
class TElencoDi_Prenotazione;
class TFrame_BarraLaterale_TabColorati;
class TFrame_CalendarioOrizzontalePosti;
class TPeriodoDiOsservazione;
class TPrenotazione;
enum class TCalendarMouseAction : uint8_t;

class TStatoSpiaggia_BarraLaterale {
public:
    struct TDipendenze {
        std::function<bool()> ModalitaServer;
        std::function<bool(const QString& a_beachId, const TElencoDi_Prenotazione* a_bookings, TDateTime a_day, QString& a_errore)>
            StampaGrigliaArredi;  // default: the system's default printer
        std::function<std::unique_ptr<TPrenotazione>(const QString& a_id, QString& a_errore)> LeggiPrenotazioneCopia;
        std::function<std::unique_ptr<TBookingTexts_List>()> LeggiTestiPrenotazioni;
    };
    TStatoSpiaggia_BarraLaterale(IStatoSpiaggia_BarraLaterale_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_BarraLaterale();

    // The tab strip and the side lists go left of the map in a_centro, the calendar over the map.
    void Crea(QBoxLayout* a_centro, QBoxLayout* a_colonnaMappa);
    void PrimaDiChiamareFree();
    void PrimaAttivazione();
    // The calendar follows the reading on show.
    void CalendarioOrizzontale_Aggiorna();
    void CalendarioOrizzontale_DateClick(TDateTime a_day, TCalendarMouseAction a_action);
    void SharedState(const TBeachView_SharedStateChangedMessage& a_msg);
    bool GrigliaArredi_EnqueueCmd();
    // The queued print command; 1: it holds its state until the print ends.
    int32_t GrigliaArredi_Stampa_FromCmd(int32_t a_stato);
    bool GrigliaArredi_StampaInCorso() const { return FPrintGrigliaArredi_CmdInterlockedState != 0; }

    TFrame_BarraLaterale_TabColorati* Tab() const { return FView_BarraLateraleSinistra_TabColorati; }
    TBeachView_LeftBar_Controller* Controller() const { return FLeftBarController; }
    QWidget* Pannello() const { return lyLeftBar_ViewsContainer; }
    TFrame_CalendarioOrizzontalePosti* CalendarioOrizzontale() const { return FViewHCalendar; }

private:
    IStatoSpiaggia_BarraLaterale_Finestra& FFinestra;
    TDipendenze FDip;
    QWidget* lyBarraLateraleSinistra_TabColorati = nullptr;
    QWidget* lyLeftBar_ViewsContainer = nullptr;
    QWidget* lyHorizontalCalendar = nullptr;
    TFrame_BarraLaterale_TabColorati* FView_BarraLateraleSinistra_TabColorati = nullptr;
    TBeachView_LeftBar_Controller* FLeftBarController = nullptr;
    TFrame_CalendarioOrizzontalePosti* FViewHCalendar = nullptr;
    int32_t FPrintGrigliaArredi_CmdInterlockedState = 0;
};
