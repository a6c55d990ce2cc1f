/*
 * Turns the payments of a period into view models in two steps: a read of the bookings, then a
 * computation on a pool task whose result is posted back to the main thread. ReadFromRepository
 * runs both steps, while ApplyFilters repeats just the second on the list in memory if the last
 * read gave one. SearchBegin raises FRicercaInCorso and SearchEnd lowers it, either when a read
 * does not start or when the posted result arrives. The filter is taken when the request is made
 * and travels with the computation, so a later change of the controls needs a new request.
 */
#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"

#include <QThreadPool>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TPaymentsViewModels::TPaymentsViewModels(std::unique_ptr<TElencoPagamenti> a_paymentList,
                                         std::unique_ptr<TRiepilogoPagamenti> a_riepilogo,
                                         QList<TRiepilogoPagamenti_Item*> a_sorted,
                                         std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> a_gridVm)
    : FPaymentList(std::move(a_paymentList)),
      FRiepilogoPagamenti(std::move(a_riepilogo)),
      FRP_SortedArray(std::move(a_sorted)),
      FGridVm(std::move(a_gridVm)) {}

TPaymentsViewModels::~TPaymentsViewModels() {
    // The grid's view model refers to the items: it goes first.
    FGridVm.reset();
    // The array holds plain pointers to items of the summary, so it is emptied before the summary
    // goes.
    FRP_SortedArray.clear();
    FRiepilogoPagamenti.reset();
    FPaymentList.reset();
}

// The grid view model handed out still refers to items of FRiepilogoPagamenti. Whoever takes it
// must release it before this object goes, since the destructor can order only what it still
// holds.
std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> TPaymentsViewModels::GetGridVmTakeOwnsership() { return std::move(FGridVm); }

TRiepilogoPagamenti_Controller::TRiepilogoPagamenti_Controller(TPO_DbRead_Controller::TReader a_reader, TCalcolo a_calcolo)
    : FCalcolo(a_calcolo ? std::move(a_calcolo) : TCalcolo(&TRiepilogoPagamenti_Controller::CreateViewModels)),
      FRitorno(std::make_unique<TRitornoAlMainThread>()),
      FPO_DbRead_Controller(std::make_unique<TPO_DbRead_Controller>(std::move(a_reader))),
      FVisibleBookingsID(std::make_shared<QHash<QString, int32_t>>()) {
    // The end of a read leads straight into the computation. Without this link FRicercaInCorso
    // would stay raised after a read and later searches would be refused.
    FPO_DbRead_Controller->OnLetturaTerminata = [this] { LetturaTerminata(); };
}

TRiepilogoPagamenti_Controller::~TRiepilogoPagamenti_Controller() { PrimaDiChiamareFree(); }

// The callbacks into the view are cut first, so nothing released below can reach it through them.
// The destructor calls this again, so each step has to bear being repeated. A computation still
// running keeps its own share of the list.
void TRiepilogoPagamenti_Controller::PrimaDiChiamareFree() {
    OnRicerca = nullptr;
    OnViewModels = nullptr;
    LeggiFiltroUI = nullptr;
    if (FPO_DbRead_Controller) FPO_DbRead_Controller->PrimaDiChiamareFree();
    FPaymentsViewModels.reset();
    FBookingList.reset();
    if (FVisibleBookingsID) FVisibleBookingsID = std::make_shared<QHash<QString, int32_t>>();
}

bool TRiepilogoPagamenti_Controller::LetturaInCorso() const { return FPO_DbRead_Controller->GetIsLetturaInCorso(); }

// DateOf drops the time of day, so the two ends compare as whole days: 10 July 18:00 and 3 July
// 09:00 give 3 July as start and 10 July as end.
void TRiepilogoPagamenti_Controller::GetFilterDates(TDateTime a_date1, TDateTime a_date2, TDateTime& a_start,
                                                    TDateTime& a_end) {
    a_start = DateTimeCore::DateOf(a_date1);
    a_end = DateTimeCore::DateOf(a_date2);
    if (a_start > a_end) std::swap(a_start, a_end);
}

// ApplyFilters depends on the absent period: a list read for one period would lack bookings needed
// when the user picks another.
std::shared_ptr<IRepository_Prenotazioni_Select_Args> TRiepilogoPagamenti_Controller::BuildSelectArgs() {
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->SetGeneraStatoOccupazione(false);
    return args->Build();
}

// Without LeggiFiltroUI both dates stay 0, which CreateViewModels takes as no period. A new object
// is made at each call, so a running computation keeps the filter it began with.
std::shared_ptr<const IBookingFilters> TRiepilogoPagamenti_Controller::CreateBookingFilters() const {
    TDateTime d1 = 0, d2 = 0;
    bool includi = false;
    if (LeggiFiltroUI) LeggiFiltroUI(d1, d2, includi);
    TDateTime start = 0, end = 0;
    GetFilterDates(d1, d2, start, end);
    return std::make_shared<TBookingFilters>(includi, start, end);
}

void TRiepilogoPagamenti_Controller::SearchBegin() {
    FRicercaInCorso = true;
    if (OnRicerca) OnRicerca(true);
}

// The flag falls before the callback, so a search requested from inside OnRicerca(false) is
// accepted.
void TRiepilogoPagamenti_Controller::SearchEnd() {
    FRicercaInCorso = false;
    if (OnRicerca) OnRicerca(false);
}

bool TRiepilogoPagamenti_Controller::ReadFromRepository() {
    if (FRicercaInCorso) return false;
    SearchBegin();
    // The old results go before the read starts. If it is refused, no list remains and
    // FLetturaRiuscita is false, so the next ApplyFilters reads again instead of computing.
    FPaymentsViewModels.reset();
    FBookingList.reset();
    FLetturaRiuscita = false;
    FVisibleBookingsID = std::make_shared<QHash<QString, int32_t>>();
    FViewModelsFilter = CreateBookingFilters();
    // A read that did not start has to end the search here, or the raised flag would block later
    // requests. FNumeroLetture counts started reads, successful or not.
    if (!FPO_DbRead_Controller->ReadASync(BuildSelectArgs(), {})) {
        SearchEnd();
        return false;
    }
    ++FNumeroLetture;
    return true;
}

void TRiepilogoPagamenti_Controller::LetturaTerminata() {
    // A failed read leaves no list: the computation runs on no bookings.
    std::unique_ptr<TElencoDi_Prenotazione> list;
    if (TRepository_Prenotazioni_Select_Result* r = FPO_DbRead_Controller->SelectResult()) list = r->TakePOList();
    // Tested before the next line moves the list away. FBookingList is set after a failed read
    // too, wrapping null, so this flag is what tells the two cases apart.
    FLetturaRiuscita = list != nullptr;
    FBookingList = std::make_shared<TElencoDi_Prenotazione_Condiviso>(std::move(list));
    InternalCreateViewModelsFromBookingsAndUpdateUIAsync();
}

void TRiepilogoPagamenti_Controller::ApplyFilters() {
    if (FRicercaInCorso) return;
    if (!FBookingList || !FLetturaRiuscita) {
        ReadFromRepository();
        return;
    }
    const std::shared_ptr<const IBookingFilters> filter = CreateBookingFilters();
    SearchBegin();
    FPaymentsViewModels.reset();
    // A new hash replaces the old one instead of clearing it, so a holder of the previous hash,
    // such as a grid build on its task, keeps reading it unchanged.
    FVisibleBookingsID = std::make_shared<QHash<QString, int32_t>>();
    FViewModelsFilter = filter;
    InternalCreateViewModelsFromBookingsAndUpdateUIAsync();
}

// Static, so it reaches no member while the main thread uses the controller. A null filter means
// no period, with cancelled bookings included.
TRiepilogoPagamenti_Calcolo TRiepilogoPagamenti_Controller::CreateViewModels(const TElencoDi_Prenotazione* a_list,
                                                                             const IBookingFilters* a_filter) {
    TRiepilogoPagamenti_Calcolo out;
    out.VisibleBookingsID = std::make_shared<QHash<QString, int32_t>>();
    const TDateTime start = a_filter ? a_filter->GetDateStart() : 0;
    const TDateTime end = a_filter ? a_filter->GetDateEnd() : 0;
    const bool includi = a_filter ? a_filter->GetIncludiPrenotazioniAnnullate() : true;
    const QList<TPrenotazione*> all =
        a_list ? a_list->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO) : QList<TPrenotazione*>();
    if (start != 0 || end != 0) {
        for (TPrenotazione* po : all) {
            if (!po) continue;
            const TDateTime first = DateTimeCore::DateOf(po->DataOraDa());
            const TDateTime last = DateTimeCore::DateOf(po->DataOraA());
            // Both ends count. For the period 1 to 31 July, a stay from 28 June to 3 July enters
            // by its last day, and one from 30 July to 5 August by its first.
            if ((start <= first && first <= end) || (start <= last && last <= end)) {
                out.FilteredBookings.append(po);
                out.VisibleBookingsID->insert(po->Id, 0);
            }
        }
    } else {
        for (TPrenotazione* po : all) {
            if (!po) continue;
            out.FilteredBookings.append(po);
            out.VisibleBookingsID->insert(po->Id, 0);
        }
    }
    // The pages by day: every payment made in the period, whatever the stay of its booking.
    QList<const TPrenotazione*> tutte;
    tutte.reserve(all.size());
    for (const TPrenotazione* po : all)
        if (po) tutte.append(po);
    TPeriodoPagamenti periodo;
    periodo.DataDa = start;
    periodo.DataA = end;
    std::unique_ptr<TElencoPagamenti> payments;
    // Without a list the payments stay null, but the summary and the grid view model are still
    // made, on an empty array.
    if (a_list) {
        payments = std::make_unique<TElencoPagamenti>();
        // Cancelled bookings' payments too: the export chooses later.
        payments->CreaRiepilogoPrenotazione(tutte, true, periodo);
    }
    TRiepilogoPagamenti_Parametri par;
    par.Clear();
    // The summary follows the filter's choice, unlike the payments list above, so a change of the
    // "Annullato" box needs a new computation.
    par.IncludiPrenotazioniAnnullate = includi;
    par.Periodo = periodo;
    auto riepilogo = std::make_unique<TRiepilogoPagamenti>();
    riepilogo->CreaRiepilogoPrenotazione(tutte, par);
    QList<TRiepilogoPagamenti_Item*> sorted = riepilogo->ToSortedArray();
    auto gridVm = std::make_unique<TRiepilogoPagamenti_Grid_ViewModel>();
    gridVm->Prepare(sorted);
    // Moving the unique_ptr leaves the summary at its address, so the item pointers in sorted and
    // in the grid view model stay valid.
    out.ViewModels = std::make_shared<TPaymentsViewModels>(std::move(payments), std::move(riepilogo), std::move(sorted),
                                                           std::move(gridVm));
    return out;
}

void TRiepilogoPagamenti_Controller::InternalCreateViewModelsFromBookingsAndUpdateUIAsync() {
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> list = FBookingList;
    std::shared_ptr<const IBookingFilters> filter = FViewModelsFilter;
    // Paired with LetturaTerminata in the posted callback: changes to the shared list wait between
    // the two, so the task reads bookings that stay still.
    if (list) list->LetturaAvviata();
    ++FNumeroCalcoli;
    // The task works on copies of the shared pointers, the function and the return handle. It uses
    // this only inside the posted callback, which runs on the main thread.
    QThreadPool::globalInstance()->start([this, list, filter, calcolo = FCalcolo, ritorno = FRitorno->Handle()] {
        auto result = std::make_shared<TRiepilogoPagamenti_Calcolo>();
        QString errore;
        try {
            *result = calcolo(list ? list->Elenco() : nullptr, filter.get());
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        ritorno.Posta(u"RiepilogoPagamenti.Calcolo"_s, [this, list, result, errore] {
            if (errore.isEmpty()) {
                // Both requests reset the view models before coming here, so after a failure they
                // stay null and no old figures remain.
                FPaymentsViewModels = result->ViewModels;
                FVisibleBookingsID = result->VisibleBookingsID;
                if (OnViewModels) TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Aggiorna"_s, OnViewModels);
            }
            // The search ends after OnViewModels, so requests made during that refresh are
            // refused. The error message comes last, when the flag is down and the list released.
            SearchEnd();
            if (list) list->LetturaTerminata();
            if (!errore.isEmpty())
                if (auto d = TDialogService::Get())
                    d->MostraMessaggio(u"Il riepilogo dei pagamenti non è stato calcolato.\n"_s + errore);
        });
    });
}

bool TRiepilogoPagamenti_Controller::PuoiChiudere(QString& a_messaggio) const {
    a_messaggio.clear();
    if (FRicercaInCorso || FPO_DbRead_Controller->GetIsLetturaInCorso()) {
        a_messaggio = u"Attendere."_s;
        return false;
    }
    return true;
}

void TRiepilogoPagamenti_Controller::Chiudi() {
    FPO_DbRead_Controller->ClearData();
    FPaymentsViewModels.reset();
}

QList<QPair<TDateTime, double>> TRiepilogoPagamenti_Controller::SerieStatistica() const {
    QList<QPair<TDateTime, double>> out;
    if (!FPaymentsViewModels) return out;
    for (const TRiepilogoPagamenti_Item* i : FPaymentsViewModels->GetRP_SortedArray())
        if (i) out.append({i->Date, i->Pos.ToDouble()});
    return out;
}

QString TRiepilogoPagamenti_ListView_Testi::ItemText(const TRiepilogoPagamenti_Item* a_item) {
    if (!a_item) return QString();
    return DateToStr(a_item->Date) + u' ' + Format(u"Pagamenti: %d"_s, {a_item->OperationCount}) + u' ' +
           Format(u"%m"_s, {a_item->Pos}) + u' ' + Format(u"%m"_s, {a_item->Neg}) + u' ';
}

QString TRiepilogoPagamenti_ListView_Testi::GroupsText(const TRiepilogoPagamenti_Item* a_item) {
    if (!a_item) return QString();
    QStringList parts;
    // The loop casts 0 to 6 to the enum, so a group beyond 6 would not be shown until this bound
    // changes. Groups with a zero sum are left out, and the text is empty if none remains.
    for (int g = 0; g < 7; ++g) {
        const auto group = TRiepilogoPagamenti_Gruppo_PerGiorni_Enum(g);
        const Currency sum = a_item->FGruppiPerGGPermanenza.GetSumPagamenti(group);
        if (!sum.IsZero())
            parts << TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::ToDisplayText(group) + u": "_s + Format(u"%m"_s, {sum});
    }
    return parts.join(u", "_s);
}
