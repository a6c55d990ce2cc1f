/*
 * Carries a reading of one day from the request to the rows shown, and a bulk action from the
 * click to the refreshed rows. LetturaStatoSpiaggia_Read_Start hands the selection to a reader,
 * whose callback passes the answer to RisultatoRicevuto after a short timer; a second timer ends a
 * reading that gets no answer. FLetturaSerial ties those timers to their own reading, and
 * FLetturaStatoSpiaggia_InCorso lets the first outcome close it. Actions go through Esegui to a
 * pool task and come back in AzioneTerminata, with FAzioneInCorso barring a second one meanwhile.
 * Deferred callbacks hold a QPointer and test it, because the controller may be destroyed while
 * they wait.
 */
#include "App/Pagamenti/EndOfDay_Controller_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThreadPool>

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/LettoreStatoSpiaggia_DiProgramma_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

IEndOfDay_View::~IEndOfDay_View() = default;

TEndOfDay_Controller::TEndOfDay_Controller(IEndOfDay_View* AView) : TEndOfDay_Controller(AView, TDipendenze{}) {}

// A factory left empty in ADip gets the program's default here, so later code calls both without
// testing them. A caller can replace one and leave the other empty.
TEndOfDay_Controller::TEndOfDay_Controller(IEndOfDay_View* AView, TDipendenze ADip) : FView(AView), FDip(std::move(ADip)) {
    if (!FDip.CreaLettore) FDip.CreaLettore = [](const QString& a_owner) { return CreaLettoreStatoSpiaggia_DiProgramma(a_owner); };
    if (!FDip.CreaRepository) FDip.CreaRepository = [] { return AppServices().CreateBookingRepositoryController(); };
}

TEndOfDay_Controller::~TEndOfDay_Controller() { PrimaDiChiamareFree(); }

// Runs once: the destructor calls it again after an explicit call, and FFreed makes that second
// call return. FFreed and the null FView are set first, so a callback that arrives during the
// teardown finds nothing to work on. The reader is released before the stored result.
void TEndOfDay_Controller::PrimaDiChiamareFree() {
    if (FFreed) return;
    FFreed = true;
    FView = nullptr;
    FGridVM.reset();
    FLetturaStatoSpiaggia_Inizializzato = false;
    if (FLettore) FLettore->PrimaDiChiamareFree();
    FLettore.reset();
    std::lock_guard lock(FLetturaStatoSpiaggia_Lock);
    if (FLetturaStatoSpiaggia_Risultato) FLetturaStatoSpiaggia_Risultato->PrimaDiChiamareFree();
    FLetturaStatoSpiaggia_Risultato.reset();
}

std::shared_ptr<IRepository_Prenotazioni_Select_Args> TEndOfDay_Controller::BuildSelectArgs(TDateTime ADay, const QString& AText) {
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, ADay);
    args->SetGeneraStatoOccupazione(false);
    args->SetClienteNome(AText);
    args->SetTestoGenerico(AText);
    args->SetCaricaAncheTotaliPagamenti(true);
    return args->Build();
}

void TEndOfDay_Controller::Controller_Init() {
    // The reader is kept from one reading to the next. The time limit clears this flag along with
    // the reader, so the next request builds a new one and installs the callback again.
    if (FLetturaStatoSpiaggia_Inizializzato) return;
    FLettore = FDip.CreaLettore(u"TFrame_EndOfDay"_s);
    QPointer<TEndOfDay_Controller> self(this);
    FLettore->SetOnDataReceivedProc([self](std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_res) {
        if (!self || self->FFreed) return;
        // Only the reading under way is answered; one that ran out of time is over.
        if (!self->FLetturaStatoSpiaggia_InCorso) {
            if (a_res) a_res->PrimaDiChiamareFree();
            return;
        }
        const uint64_t serial = self->FLetturaSerial;
        // This answer travels with the timer instead of being read back from
        // FLetturaStatoSpiaggia_Risultato: a failed answer is not stored there, so the field may
        // still hold the good result of an earlier reading.
        std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> diQuesta = a_res;
        if (a_res && a_res->LetturaOK()) {
            std::lock_guard lock(self->FLetturaStatoSpiaggia_Lock);
            if (self->FLetturaStatoSpiaggia_Risultato) self->FLetturaStatoSpiaggia_Risultato->PrimaDiChiamareFree();
            self->FLetturaStatoSpiaggia_Risultato = a_res;
        }
        // During these 30 ms the reading still counts as under way, so the time limit can strike
        // first. It then raises the serial, and the answer carried here is refused by
        // RisultatoRicevuto.
        TTimerOneShot::Start(30, self, [self, serial, diQuesta] {
            if (self) self->RisultatoRicevuto(serial, diQuesta);
        });
    });
    FLetturaStatoSpiaggia_Inizializzato = true;
}

void TEndOfDay_Controller::LetturaStatoSpiaggia_Read_Start(TDateTime ADay, const QString& AText) {
    CheckMainThread();
    if (FFreed) return;
    // The time of day is dropped before the comparisons, so any hour of today is accepted and does
    // not count as after today.
    TDateTime day = DateOf(ADay);
    if (day == 0) day = TClock::Today();
    if (day > TClock::Today()) {
        MostraMessaggio(TestoGiornoDopoOggi(day));
        return;
    }
    Controller_Init();
    // This test comes before the day and the text are stored: a refused request must not change
    // them, since RisultatoRicevuto builds the rows of the running reading with them.
    if (FLetturaStatoSpiaggia_InCorso) return;
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> args = BuildSelectArgs(day, AText);
    FGrid_ObservedDate_Temp = day;
    FGrid_SearchFilterText = AText;
    FLetturaStatoSpiaggia_InCorso = true;
    const uint64_t serial = ++FLetturaSerial;
    if (FView) {
        FView->EndOfDay_GridClear();
        FView->EndOfDay_SetControlsEnabled(false);
        FView->EndOfDay_Wait(true);
    }
    QString errore;
    bool avviata = false;
    try {
        avviata = FLettore->Avvia(u"Fine giornata"_s, std::move(args), nullptr, nullptr, errore);
    } catch (const std::exception& e) {
        errore = ExceptionMessageText(e);
    }
    // A false return and an exception end up here alike. The controls were disabled above and no
    // timer has been started yet, so this branch has to give the view back itself.
    if (!avviata) {
        FLetturaStatoSpiaggia_InCorso = false;
        if (FView) {
            FView->EndOfDay_Wait(false);
            FView->EndOfDay_GridClear();
            FView->EndOfDay_SetControlsEnabled(true);
        }
        MostraMessaggio(TestoErroreLettura(errore));
        return;
    }
    // A reading that never answers gives the view back as a failed one.
    QPointer<TEndOfDay_Controller> self(this);
    // The lower bound of 1 also protects the unsigned conversion: a limit of -1 would otherwise
    // become 4294967295 ms, while here it becomes 1 ms.
    TTimerOneShot::Start(uint32_t(std::max(1, FDip.TimeoutLetturaMs)), this, [self, serial] {
        if (!self || !self->FLetturaStatoSpiaggia_InCorso || self->FLetturaSerial != serial) return;
        // The reader is dropped with its reading: a late answer reaches nobody.
        if (self->FLettore) self->FLettore->PrimaDiChiamareFree();
        self->FLettore.reset();
        self->FLetturaStatoSpiaggia_Inizializzato = false;
        // Raising the serial cuts off an answer still waiting in its 30 ms timer. If reading 7
        // runs out of time the serial becomes 8: the call below passes 8 and is accepted, and the
        // waiting answer with 7 is dropped.
        ++self->FLetturaSerial;
        self->RisultatoRicevuto(self->FLetturaSerial, nullptr);
    });
}

void TEndOfDay_Controller::RisultatoRicevuto(uint64_t ASerial,
                                             std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> ARisultato) {
    // The first outcome that passes this test clears the flag, so a second one for the same
    // reading stops here.
    if (FFreed || ASerial != FLetturaSerial || !FLetturaStatoSpiaggia_InCorso) return;
    FLetturaStatoSpiaggia_InCorso = false;
    if (FView) FView->EndOfDay_Wait(false);
    // The lock is released before each call that reaches the view. The mutex is not recursive and
    // PrimaDiChiamareFree takes it too, so a view that freed the controller from inside such a
    // call would block on it.
    std::unique_lock lock(FLetturaStatoSpiaggia_Lock);
    if (!ARisultato) {
        lock.unlock();
        RisultatoRicevuto_Err(u"Nessun risultato ricevuto."_s);
        return;
    }
    if (!ARisultato->LetturaOK()) {
        // The text is copied out before the result is told to release its contents.
        const QString text = ARisultato->MessaggioDiErrore();
        ARisultato->PrimaDiChiamareFree();
        lock.unlock();
        RisultatoRicevuto_Err(text);
        return;
    }
    FGridVM.reset();
    TEndOfDay_Grid_RowsViewModel_Factory factory;
    FGridVM = factory.CreateFromBookingList(ARisultato->POList(), FGrid_ObservedDate_Temp);
    lock.unlock();
    // The day becomes the observed one when its rows exist. After a failed reading
    // FGrid_ObservedDate keeps the day of the last good one, while FGrid_ObservedDate_Temp holds
    // the day that was asked for.
    FGrid_ObservedDate = FGrid_ObservedDate_Temp;
    if (FView) {
        FView->EndOfDay_GridUpdate(!FGrid_SearchFilterText.isEmpty(), FGridVM.get(), FGrid_ObservedDate);
        FView->EndOfDay_SetControlsEnabled(true);
    }
}

void TEndOfDay_Controller::RisultatoRicevuto_Err(const QString& AText) {
    // Never the rows of an earlier reading.
    FGridVM.reset();
    if (FView) {
        FView->EndOfDay_GridClear();
        FView->EndOfDay_SetControlsEnabled(true);
    }
    MostraMessaggio(TestoErroreLettura(AText));
}

void TEndOfDay_Controller::BookingActionMessage_ExecuteASync_and_Dispose(std::unique_ptr<TBookingActionMessage> AMsg) {
    CheckMainThread();
    if (!AMsg || FFreed) return;
    if (AMsg->GetBookingIDsCount() == 0 || FAzioneInCorso) return;
    if (!AMsg->GetNeedDeleteBooking()) {
        Esegui(std::move(AMsg));
        return;
    }
    // The question comes after the click that asked; nothing runs meanwhile.
    FAzioneInCorso = true;
    if (FView) FView->EndOfDay_SetControlsEnabled(false);
    QPointer<TEndOfDay_Controller> self(this);
    // The message has a single owner and cannot be copied, while the queued callable may need to
    // be. The shared holder lets copies of the lambda refer to the one message.
    auto holder = std::make_shared<std::unique_ptr<TBookingActionMessage>>(std::move(AMsg));
    QMetaObject::invokeMethod(
        this,
        [self, holder] {
            if (!self || self->FFreed || !*holder) return;
            const bool si = TDialogService::Get()->ChiediSiNo(DomandaEliminazione((*holder)->GetBookingIDsCount()));
            // The controller is tested again because it may have been freed while the question was
            // open.
            if (!self || self->FFreed) return;
            // The flag is cleared for both answers. On a yes, Esegui sets it again at once, in the
            // same event.
            self->FAzioneInCorso = false;
            if (!si) {
                if (self->FView) self->FView->EndOfDay_SetControlsEnabled(true);
                return;
            }
            self->Esegui(std::move(*holder));
        },
        Qt::QueuedConnection);
}

void TEndOfDay_Controller::Esegui(std::unique_ptr<TBookingActionMessage> AMsg) {
    FAzioneInCorso = true;
    if (FView) FView->EndOfDay_SetControlsEnabled(false);
    QPointer<TEndOfDay_Controller> self(this);
    auto holder = std::make_shared<std::unique_ptr<TBookingActionMessage>>(std::move(AMsg));
    // The factory is copied so that the pool task does not read FDip, which is gone if the
    // controller is destroyed while the task runs.
    TRepositoryFactory crea = FDip.CreaRepository;
    QThreadPool::globalInstance()->start([self, holder, crea] {
        TBookingActionMessage* msg = holder->get();
        try {
            std::shared_ptr<IBookingRepositoryController> ctrl = crea();
            if (!ctrl) throw Exception(u"Argument is null: BookingRepositoryController."_s);
            (void)ctrl->ExecuteBookingActionMessage(msg);
        } catch (const std::exception& e) {
            // Whatever the repository did not reach is a failure of its own.
            const QString text = ExceptionMessageText(e);
            qWarning().noquote() << u"[TFrame_EndOfDay] ERR! "_s << text;
            const QStringList done = msg->GetDeletedBookingsIDs();
            QStringList updated;
            for (TPrenotazione* b : msg->Result_GetInsertedOrUpdatedBookings()) updated << b->Id;
            // Ids with no outcome yet receive the exception's text, and outcomes already recorded
            // are kept. With ids A, B and C, where A was deleted and B already has an error, only
            // C is marked here.
            for (const QString& id : msg->GetBookingIDs())
                if (!done.contains(id) && !updated.contains(id) && !msg->GetErrorBookingsIDs().contains(id))
                    msg->BookingID_Error(id, text);
        }
        // The message is freed only after the main thread has used it (the holder goes last).
        QMetaObject::invokeMethod(
            qApp,
            [self, holder] {
                // With the controller gone the outcome is not shown, but the message is still
                // freed here, on the main thread.
                if (self) self->AzioneTerminata(holder->get());
                holder->reset();
            },
            Qt::QueuedConnection);
    });
}

// AMsg is freed as soon as this returns, so ids and texts are copied and no pointer into it is
// kept. The rows are brought up to date first and the view is told afterwards, row by row.
void TEndOfDay_Controller::AzioneTerminata(TBookingActionMessage* AMsg) {
    FAzioneInCorso = false;
    if (FFreed || !AMsg) return;
    QStringList changed;
    if (FGridVM) {
        TEndOfDay_Grid_RowsViewModel_Factory factory;
        if (AMsg->Result_GetInsertedOrUpdatedBookingsCount() > 0)
            for (TPrenotazione* b : AMsg->Result_GetInsertedOrUpdatedBookings()) {
                if (!b) continue;
                // A changed booking without a row in the current grid is skipped: this step adds
                // no rows.
                if (TEndOfDay_Grid_RowViewModel* row = FGridVM->Find_byBookingId(b->Id)) {
                    factory.UpdateRowVM_fromBooking(*b, *row, FGrid_ObservedDate);
                    changed << b->Id;
                }
            }
        if (AMsg->GetDeletedBookingsCount() > 0)
            for (const QString& id : AMsg->GetDeletedBookingsIDs())
                if (TEndOfDay_Grid_RowViewModel* row = FGridVM->Find_byBookingId(id)) {
                    // The row stays in the list, marked as deleted, so TestoFallimenti and the
                    // view can still find it by id.
                    row->IsDeleted = true;
                    changed << id;
                }
    }
    if (FView) {
        for (const QString& id : changed) FView->EndOfDay_GridUpdateRow(id);
        FView->EndOfDay_SetControlsEnabled(true);
    }
    const QString failures = TestoFallimenti(*AMsg, FGridVM.get());
    if (!failures.isEmpty()) MostraMessaggio(failures);
}

void TEndOfDay_Controller::MostraMessaggio(const QString& AText) {
    // Queuing lets the caller finish before the dialog opens. With this object as the context, a
    // message still queued when the controller is destroyed is discarded.
    QMetaObject::invokeMethod(
        this, [AText] { TDialogService::Get()->MostraMessaggio(AText); }, Qt::QueuedConnection);
}

QString TEndOfDay_Controller::TestoErroreLettura(const QString& AText) {
    return u"Si è verificato un errore. La lettura dei dati non è riuscita.\n\nInformazioni per il supporto tecnico:"_s + AText;
}

QString TEndOfDay_Controller::DomandaEliminazione(int32_t ACount) {
    if (ACount == 1)
        return u"Verrà eliminata 1 prenotazione insieme ai suoi pagamenti.\nI dati eliminati non si possono recuperare.\n\nContinuare?"_s;
    return Format(u"Verranno eliminate %d prenotazioni insieme ai loro pagamenti.\nI dati eliminati non si possono recuperare.\n\nContinuare?"_s,
                  {ACount});
}

QString TEndOfDay_Controller::TestoGiornoDopoOggi(TDateTime ADay) {
    return Format(u"Non è possibile eseguire la fine giornata di %s: è un giorno dopo oggi.\n"
                  u"Scegliere oggi o un giorno passato."_s,
                  {FormatDateTime(u"dddd d mmmm yyyy"_s, DateOf(ADay))});
}

// ARows may be null, as after a failed reading, and the ids then stand in for the codes. A
// repository text made of blanks alone counts as missing and gets the fixed explanation.
QString TEndOfDay_Controller::TestoFallimenti(const TBookingActionMessage& AMsg, const TEndOfDay_Grid_RowsViewModel* ARows) {
    const QStringList ids = AMsg.GetErrorBookingsIDs();
    if (ids.isEmpty()) return QString();
    QString out = ids.size() == 1 ? u"Non è stato possibile modificare 1 prenotazione:"_s
                                  : Format(u"Non è stato possibile modificare %d prenotazioni:"_s, {int(ids.size())});
    for (const QString& id : ids) {
        const TEndOfDay_Grid_RowViewModel* row = ARows ? ARows->Find_byBookingId(id) : nullptr;
        const QString code = row && !row->BookingCode.isEmpty() ? row->BookingCode : id;
        QString text = AMsg.GetErrorText(id).trimmed();
        if (text.isEmpty()) text = u"nessuna spiegazione dall'archivio delle prenotazioni."_s;
        out += u"\n- "_s + code + u": "_s + text;
    }
    return out;
}
