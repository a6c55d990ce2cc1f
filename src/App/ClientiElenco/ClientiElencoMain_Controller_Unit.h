#pragma once
// What the customer lists' main view does, without its widgets: one background reading of all
// the bookings at a time, the payments summary by day built from them (cancelled bookings
// included) with its days in order for the chart, and the bookings handed to the customer grid.
//
// The bookings read are taken out of the reading's result and kept here until the next reading
// has ended, so the grid never refers to bookings a new reading has freed. A failed reading
// shows its error over an empty grid and chart. Main thread only.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

#include "Data/PO_DbRead_Controller_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class IRepository_Prenotazioni_Select_Args;
class TElencoDi_Prenotazione;
class TRiepilogoPagamenti;
class TRiepilogoPagamenti_Item;

class TClientiElencoMain_Controller {
public:
    explicit TClientiElencoMain_Controller(TPO_DbRead_Controller::TReader a_reader = {});
    ~TClientiElencoMain_Controller();
    TClientiElencoMain_Controller(const TClientiElencoMain_Controller&) = delete;
    TClientiElencoMain_Controller& operator=(const TClientiElencoMain_Controller&) = delete;

    // A reading began (true) or ended (false): the waiting veil.
    std::function<void(bool a_inCorso)> OnAttesa;
    // The bookings for the grid (null: none); valid until the next call.
    std::function<void(const TElencoDi_Prenotazione* a_list)> OnPrenotazioni;
    // A failed reading, with its text.
    std::function<void(const QString& a_messaggio)> OnErrore;

    // Nothing while a reading is handled (false); a reading the read controller refuses ends
    // the wait at once (false).
    [[nodiscard]] bool AvviaLettura();
    bool RicercaInCorso() const { return FRicercaInCorso; }
    bool LetturaInCorso() const;
    // False with "Attendere." while a reading runs.
    [[nodiscard]] bool PuoiChiudere(QString& a_messaggio) const;
    // The data go before the view closes: the summary, the bookings and the reading's result.
    void Chiudi();
    void PrimaDiChiamareFree();

    // All bookings, without the occupancy state.
    static std::shared_ptr<IRepository_Prenotazioni_Select_Args> BuildSelectArgs();
    static QString TestoLetturaNonRiuscita();

    const TElencoDi_Prenotazione* Prenotazioni() const { return FPrenotazioni.get(); }
    const TRiepilogoPagamenti* RiepilogoPagamenti() const { return FRiepilogoPagamenti.get(); }
    const QList<TRiepilogoPagamenti_Item*>& RP_SortedArray() const { return FRP_SortedArray; }
    // One bar per day: the day and its total of positive payments.
    QList<QPair<TDateTime, double>> SerieGrafico() const;
    TPO_DbRead_Controller* ReadController() const { return FPO_DbRead_Controller.get(); }

private:
    void LetturaTerminata();
    void FineRicerca();

    std::unique_ptr<TPO_DbRead_Controller> FPO_DbRead_Controller;
    std::unique_ptr<TRiepilogoPagamenti> FRiepilogoPagamenti;
    QList<TRiepilogoPagamenti_Item*> FRP_SortedArray;
    std::unique_ptr<TElencoDi_Prenotazione> FPrenotazioni;
    bool FRicercaInCorso = false;
};
