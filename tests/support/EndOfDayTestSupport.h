// Fakes for the end of day: a beach-state reader that answers when the test says, a dialog
// service that records, and a booking controller that changes copies of the bookings it holds
// and refuses one id.
#pragma once

#include <QElapsedTimer>
#include "Foundation/DateTimeCore_Unit.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "BookingRepositoryControllerStub.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/SituazioneArriviEPartenze_Factory_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

namespace end_of_day_test {

// The state shared by a test and the fake readers it hands out. The test sets Refuse before a
// reading or calls Answer after it, and reads in Calls what was asked. Readers hold the probe
// through a shared_ptr, so the record survives the reader that wrote it.
struct TReaderProbe {
    struct TCall {
        QString Caller;
        TDateTime Day = 0;
        QString Nome, Testo;
        bool Totali = false, Occupazione = true;
        qint64 AtMs = 0;  // on the probe's clock
    };
    // The clock starts with the probe, so the difference between two calls' AtMs is the time that
    // passed between the two readings.
    TReaderProbe() { Clock.start(); }
    QElapsedTimer Clock;
    QList<TCall> Calls;
    // While this is set Avvia fails before recording anything, so a refused attempt does not show
    // in Calls.
    bool Refuse = false;
    QString RefuseText = QStringLiteral("occupato da un'altra vista");
    // There is one slot for all readers of the probe: the last one to set its callback is the one
    // Answer reaches.
    std::function<void(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>)> Proc;
    // Counts the readers ever created and does not go down when one is destroyed.
    int Readers = 0;
    // Answers the reading under way as a reader's thread does (the call is made on the main thread).
    void Answer(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_res) {
        // With no callback set, or after PrimaDiChiamareFree has cleared it, the answer is dropped
        // silently, so a late answer does not reach an owner that has let its reader go.
        if (Proc) Proc(std::move(a_res));
    }
};

class TFakeReader final : public ISituazione_LettoreStatoSpiaggia {
public:
    explicit TFakeReader(std::shared_ptr<TReaderProbe> a_probe) : P(std::move(a_probe)) { ++P->Readers; }
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) override { P->Proc = std::move(AProc); }
    // Starting a reading only records it: true means accepted, and no result arrives until the
    // test calls Answer on the probe. The period, the topology and the filter are not kept; the
    // values of interest are copied out of the filter.
    bool Avvia(const QString& ACaller, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
               std::unique_ptr<TPeriodoDiOsservazione>, std::shared_ptr<const TTopologia>, QString& AErrorMessage) override {
        if (P->Refuse) {
            AErrorMessage = P->RefuseText;
            return false;
        }
        TReaderProbe::TCall c;
        c.AtMs = P->Clock.elapsed();
        c.Caller = ACaller;
        // Only the day on which the period starts is kept, without its time, so a test can compare
        // it with a plain date. Day stays 0 when there is no filter or the filter has no period.
        if (a_filtro && a_filtro->GetPeriodo()) c.Day = DateTimeCore::DateOf(a_filtro->GetPeriodo()->Risolvi().DataOraDa);
        if (a_filtro) {
            c.Nome = a_filtro->GetClienteNome();
            c.Testo = a_filtro->GetTestoGenerico();
            c.Totali = a_filtro->GetCaricaAncheTotaliPagamenti();
            c.Occupazione = a_filtro->GetGeneraStatoOccupazione();
        }
        P->Calls.append(c);
        return true;
    }
    void PrimaDiChiamareFree() override { P->Proc = nullptr; }

private:
    std::shared_ptr<TReaderProbe> P;
};

// A successful result that takes ownership of the list; the error text is empty and the other two
// parts are null.
inline std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Riuscita(std::unique_ptr<TElencoDi_Prenotazione> a_list) {
    return std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), nullptr, std::move(a_list), nullptr);
}
inline std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Fallita(const QString& a_text) {
    return std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(a_text));
}

// Answer is false by default, so a test that expects an action to go on after a question must set
// it to true first.
class TRecordingDialog final : public IDialogService {
public:
    bool ChiediSiNo(const QString& a_testo) override {
        Questions << a_testo;
        return Answer;
    }
    void MostraMessaggio(const QString& a_testo) override { Messages << a_testo; }
    QStringList Questions, Messages;
    bool Answer = false;
};

// Installs the recording dialog for the test's life.
class TDialogScope {
public:
    TDialogScope() : Dialog(std::make_shared<TRecordingDialog>()) { TDialogService::Install(Dialog); }
    // The end installs null, not the service that was there before, so two scopes must not be
    // nested: the inner one's end would leave the outer test without its dialog.
    ~TDialogScope() { TDialogService::Install(nullptr); }
    std::shared_ptr<TRecordingDialog> Dialog;
};

// Changes copies of its bookings as the repository does; FailId is refused with FailText.
class TFakeBookingController final : public TBookingRepositoryController_Stub {
public:
    // The return value tells only that the message was worked through; the outcome of each booking
    // is in the message. With ids A, B and C, all held, and FailId B, a state change adds copies
    // of A and C, records an error for B, returns true and raises Calls by 1.
    bool ExecuteBookingActionMessage(TBookingActionMessage* AMsg) override {
        ++Calls;
        if (!AMsg || AMsg->GetBookingIDsCount() == 0) return false;
        for (const QString& id : AMsg->GetBookingIDs()) {
            const TPrenotazione* b = Bookings ? Bookings->Find(id) : nullptr;
            // An id that is not in Bookings is refused with the same text as FailId, and so is
            // every id when Bookings was not set. The loop goes on, so one refusal does not stop
            // the others.
            if (!b || id == FailId) {
                AMsg->BookingID_Error(id, FailText);
                continue;
            }
            // Deletion comes before any change and skips it. The booking is only reported as
            // deleted and stays in Bookings.
            if (AMsg->GetNeedDeleteBooking()) {
                AMsg->BookingID_Deleted(id);
                continue;
            }
            // The changes go to a clone, so Bookings keeps its original values and a second
            // message starts from them again. State and settled flag can both change in the same
            // copy.
            auto copy = b->DeepClone();
            if (AMsg->GetNeedChangeBookingState()) copy->ImpostaStato_Force(AMsg->GetNewBookingState());
            if (AMsg->GetNeedChangeIsSettledValue()) copy->Pagato = AMsg->GetNewIsSettledValue();
            AMsg->Result_AddInsertedOrUpdatedBooking(std::move(copy));
        }
        return true;
    }
    std::shared_ptr<TElencoDi_Prenotazione> Bookings;
    QString FailId;
    QString FailText = QStringLiteral("La scheda è stata modificata da un altro dispositivo.");
    // Raised before the message is checked, so null and empty messages count too. It is atomic so
    // that a test can read it while the controller runs on another thread.
    std::atomic<int> Calls{0};
};

}  // namespace end_of_day_test
