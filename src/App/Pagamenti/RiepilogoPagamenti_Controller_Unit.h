#pragma once
// What the payments summary of a period does, without its widgets: the period of two dates, the
// read of the bookings on the read controller's task, the bookings whose first or last day lies
// in the period (the pages by stay), and the view models computed on a pool task from every
// booking read, each payment on its own day when that day lies in the period (the payments list,
// the day summary with its sorted items and the grid view model): money taken on a day outside
// its booking's stay, such as a deposit in December for July, is counted on the day it was
// taken. So the read is of every booking, whatever its stay: another period, or another choice
// about cancelled bookings, is computed again from the bookings in memory; the refresh button,
// or a read that failed, reads again.
//
// One search at a time (a read and its computation): while it runs, further requests do
// nothing and the view may not close. The computation reads the bookings in shared ownership
// and hands its result back on the main thread through the controller's own context, so a
// controller freed meanwhile drops it. A failed computation ends the search with its reason.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/DateTimeCore_Unit.h"
#include "Data/PO_DbRead_Controller_Unit.h"

class IRepository_Prenotazioni_Select_Args;
class TElencoDi_Prenotazione;
class TElencoDi_Prenotazione_Condiviso;
class TElencoPagamenti;
class TPrenotazione;
class TRiepilogoPagamenti;
class TRiepilogoPagamenti_Grid_ViewModel;
class TRiepilogoPagamenti_Item;
class TRitornoAlMainThread;

class IBookingFilters {
public:
    virtual ~IBookingFilters() = default;
    virtual TDateTime GetDateStart() const = 0;
    virtual TDateTime GetDateEnd() const = 0;
    virtual bool GetIncludiPrenotazioniAnnullate() const = 0;
};

// The filter of one computation; never changed after it is made.
class TBookingFilters final : public IBookingFilters {
public:
    TBookingFilters(bool a_includiAnnullate, TDateTime a_start, TDateTime a_end)
        : FDateStart(DateTimeCore::DateOf(a_start)), FDateEnd(DateTimeCore::DateOf(a_end)), FIncludiPrenotazioniAnnullate(a_includiAnnullate) {}
    TDateTime GetDateStart() const override { return FDateStart; }
    TDateTime GetDateEnd() const override { return FDateEnd; }
    bool GetIncludiPrenotazioniAnnullate() const override { return FIncludiPrenotazioniAnnullate; }

private:
    TDateTime FDateStart;
    TDateTime FDateEnd;
    bool FIncludiPrenotazioniAnnullate;
};

class IPaymentsViewModels {
public:
    virtual ~IPaymentsViewModels() = default;
    // May be null (no bookings were read).
    virtual const TElencoPagamenti* GetPaymentList() const = 0;
    virtual const TRiepilogoPagamenti* GetRiepilogoPagamenti() const = 0;
    virtual QList<TRiepilogoPagamenti_Item*> GetRP_SortedArray() const = 0;
    // Hands the grid's view model over once; null afterwards.
    virtual std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> GetGridVmTakeOwnsership() = 0;
};

class TPaymentsViewModels final : public IPaymentsViewModels {
public:
    TPaymentsViewModels(std::unique_ptr<TElencoPagamenti> a_paymentList, std::unique_ptr<TRiepilogoPagamenti> a_riepilogo,
                        QList<TRiepilogoPagamenti_Item*> a_sorted, std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> a_gridVm);
    ~TPaymentsViewModels() override;
    const TElencoPagamenti* GetPaymentList() const override { return FPaymentList.get(); }
    const TRiepilogoPagamenti* GetRiepilogoPagamenti() const override { return FRiepilogoPagamenti.get(); }
    QList<TRiepilogoPagamenti_Item*> GetRP_SortedArray() const override { return FRP_SortedArray; }
    std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> GetGridVmTakeOwnsership() override;

private:
    std::unique_ptr<TElencoPagamenti> FPaymentList;
    std::unique_ptr<TRiepilogoPagamenti> FRiepilogoPagamenti;
    QList<TRiepilogoPagamenti_Item*> FRP_SortedArray;
    std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> FGridVm;
};

// The result of one computation.
struct TRiepilogoPagamenti_Calcolo {
    std::shared_ptr<TPaymentsViewModels> ViewModels;
    QList<TPrenotazione*> FilteredBookings;  // list order; owned by the list computed from
    std::shared_ptr<QHash<QString, int32_t>> VisibleBookingsID;  // value always 0
};

class TRiepilogoPagamenti_Controller {
public:
    // What computes the view models on the pool task; by default CreateViewModels.
    using TCalcolo = std::function<TRiepilogoPagamenti_Calcolo(const TElencoDi_Prenotazione*, const IBookingFilters*)>;

    explicit TRiepilogoPagamenti_Controller(TPO_DbRead_Controller::TReader a_reader = {}, TCalcolo a_calcolo = {});
    ~TRiepilogoPagamenti_Controller();
    TRiepilogoPagamenti_Controller(const TRiepilogoPagamenti_Controller&) = delete;
    TRiepilogoPagamenti_Controller& operator=(const TRiepilogoPagamenti_Controller&) = delete;

    // ---- what the view shows, on the main thread
    std::function<void(bool a_inCorso)> OnRicerca;  // a search began or ended
    std::function<void()> OnViewModels;             // new view models: refresh the pages
    // The view's controls, read at each request: the two dates and the "Annullato" box.
    std::function<void(TDateTime& a_start, TDateTime& a_end, bool& a_includiAnnullate)> LeggiFiltroUI;

    // The refresh button: nothing while a search runs (false).
    bool ReadFromRepository();
    // "Aggiorna" and the "Annullato" box: nothing while a search runs; a new read when nothing
    // was read or the last read failed, else a computation in memory.
    void ApplyFilters();
    // False with "Attendere." while a read or a computation runs.
    [[nodiscard]] bool PuoiChiudere(QString& a_messaggio) const;
    // The data go before the view closes.
    void Chiudi();
    void PrimaDiChiamareFree();

    // ---- the steps
    // The whole days of the two dates, swapped when the start lies after the end.
    static void GetFilterDates(TDateTime a_date1, TDateTime a_date2, TDateTime& a_start, TDateTime& a_end);
    // Every booking, without a period; no occupancy.
    static std::shared_ptr<IRepository_Prenotazioni_Select_Args> BuildSelectArgs();
    // The bookings whose first or last day lies in the filter's period (every booking without
    // one), and the view models of the payments of every booking of the list made on a day of
    // that period.
    static TRiepilogoPagamenti_Calcolo CreateViewModels(const TElencoDi_Prenotazione* a_list, const IBookingFilters* a_filter);

    // ---- state
    bool RicercaInCorso() const { return FRicercaInCorso; }
    bool LetturaInCorso() const;
    int NumeroLetture() const { return FNumeroLetture; }
    int NumeroCalcoli() const { return FNumeroCalcoli; }
    const std::shared_ptr<TElencoDi_Prenotazione_Condiviso>& BookingList() const { return FBookingList; }
    const std::shared_ptr<QHash<QString, int32_t>>& VisibleBookingsID() const { return FVisibleBookingsID; }
    const std::shared_ptr<TPaymentsViewModels>& PaymentsViewModels() const { return FPaymentsViewModels; }
    const std::shared_ptr<const IBookingFilters>& ViewModelsFilter() const { return FViewModelsFilter; }
    // The bars of the statistics page: each day's payments without the refunds.
    QList<QPair<TDateTime, double>> SerieStatistica() const;
    TPO_DbRead_Controller* ReadController() const { return FPO_DbRead_Controller.get(); }

private:
    void SearchBegin();
    void SearchEnd();
    std::shared_ptr<const IBookingFilters> CreateBookingFilters() const;
    void LetturaTerminata();
    void InternalCreateViewModelsFromBookingsAndUpdateUIAsync();

    TCalcolo FCalcolo;
    std::unique_ptr<TRitornoAlMainThread> FRitorno;
    std::unique_ptr<TPO_DbRead_Controller> FPO_DbRead_Controller;
    bool FRicercaInCorso = false;
    bool FLetturaRiuscita = false;  // the last read gave a list
    int FNumeroLetture = 0;
    int FNumeroCalcoli = 0;
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> FBookingList;
    std::shared_ptr<const IBookingFilters> FViewModelsFilter;
    std::shared_ptr<QHash<QString, int32_t>> FVisibleBookingsID;
    std::shared_ptr<TPaymentsViewModels> FPaymentsViewModels;
};

struct TRiepilogoPagamenti_ListView_Testi {
    TRiepilogoPagamenti_ListView_Testi() = delete;
    // The date, "Pagamenti: %d", the receipts and the refunds in "%m", with blanks between.
    static QString ItemText(const TRiepilogoPagamenti_Item* a_item);
    // The groups with a sum, ", " between: "1 g: 100,00 €, Da 2 gg a 3 gg: ...".
    static QString GroupsText(const TRiepilogoPagamenti_Item* a_item);
};
