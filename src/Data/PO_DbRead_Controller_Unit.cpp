/*
 * Runs one reader call at a time on the global thread pool and brings its outcome back to the
 * controller's thread. ReadASync marks the state, makes a fresh shared task and starts it; the
 * worker fills the task and queues Completa, which takes the result, runs the callbacks and only
 * then sets the final state. ClearData and PrimaDiChiamareFree detach the current task through
 * AbbandonaTask, and its late outcome is discarded. The task's own mutex guards the handover
 * between the threads, while FLock guards the state.
 */
#include "Data/PO_DbRead_Controller_Unit.h"

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>

#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TServizioLog_Unit.h"

using namespace Qt::StringLiterals;
using S = TPO_DbRead_Controller_StateEnum;

// What a reading shares with its pool task. The task writes the result here, never into the
// controller; the controller takes it on the main thread.
struct TPO_DbRead_Controller::TTask {
    std::mutex M;
    bool Cancelled = false;        // under M
    QObject* Context = nullptr;    // under M; null once the controller let go
    // Repeats Cancelled as an atomic, so the worker can test it before its callback without taking
    // M.
    std::atomic<bool> CancelFlag{false};
    std::unique_ptr<TRepository_Prenotazioni_Select_Result> Result;  // under M
    bool Ok = false;                                                 // under M
    TProc EndProc;
};

namespace PO_DbRead_Controller_Unit_detail {
void LogSwallowed(const char* a_where, const std::exception* a_e) {
    TServizioLog::Writeln(u"[PO_DbRead_Controller] %1: exception swallowed. %2"_s.arg(
        QString::fromLatin1(a_where), a_e ? QString::fromUtf8(a_e->what()) : u"(unknown)"_s));
}
}  // namespace PO_DbRead_Controller_Unit_detail

using namespace PO_DbRead_Controller_Unit_detail;

// FAlive only marks lifetime: Completa holds a weak pointer to it and sees it expire when a
// callback destroys the controller.
TPO_DbRead_Controller::TPO_DbRead_Controller(TReader a_reader)
    : FReader(std::move(a_reader)), FContext(std::make_unique<QObject>()), FAlive(std::make_shared<int>(0)) {
    if (!FReader) FReader = [](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_filtro) {
        return TRepository_Prenotazioni::LeggiPrenotazioni(a_filtro);
    };
}

TPO_DbRead_Controller::~TPO_DbRead_Controller() {
    PrimaDiChiamareFree();
    FAlive.reset();
    // Drops any completion already queued; when freed from inside its own completion, the
    // context object goes later, once that event is over.
    QCoreApplication::removePostedEvents(FContext.get());
    if (FInCompletion)
        FContext.release()->deleteLater();
    else
        FContext.reset();
}

// Context is cleared under the task's mutex, so there are two cases. Either the worker has already
// queued its completion, which Completa rejects because FTask no longer matches, or it finds
// Cancelled set and queues nothing.
void TPO_DbRead_Controller::AbbandonaTask() {
    if (!FTask) return;
    {
        std::lock_guard g(FTask->M);
        FTask->Cancelled = true;
        FTask->Context = nullptr;
    }
    FTask->CancelFlag = true;
    FTask.reset();
}

bool TPO_DbRead_Controller::ReadASync(std::shared_ptr<IRepository_Prenotazioni_Select_Args> a_filtro, TProc a_endProc) {
    {
        // Test and set share one lock, so two requests cannot both find the controller idle.
        std::lock_guard g(FLock);
        if (FState.load() == S::dbrcs_InCorso) return false;
        FState = S::dbrcs_InCorso;
    }
    FSelectResult.reset();
    AbbandonaTask();
    auto task = std::make_shared<TTask>();
    task->Context = FContext.get();
    task->EndProc = std::move(a_endProc);
    FTask = task;

    // Runs before the worker starts. If it calls ClearData, this task is already cancelled: the
    // reader still runs, but nothing is delivered.
    if (OnLetturaAvviata) {
        try {
            OnLetturaAvviata();
        } catch (const std::exception& e) {
            LogSwallowed("OnLetturaAvviata", &e);
        } catch (...) {
            LogSwallowed("OnLetturaAvviata", nullptr);
        }
    }

    TPO_DbRead_Controller* owner = this;
    // The reader and the worker callback are copied into the task, so replacing the controller's
    // members later does not affect a running reading. The filter is shared, not copied.
    QThreadPool::globalInstance()->start([task, owner, reader = FReader, filtro = std::move(a_filtro),
                                          nelThread = OnLetturaTerminata_NelThread]() {
        std::unique_ptr<TRepository_Prenotazioni_Select_Result> result;
        bool ok = false;
        try {
            result = reader(filtro);
            // Set before nelThread runs, so an exception from that callback is logged but the
            // reading still counts as successful.
            ok = true;
            if (nelThread && !task->CancelFlag) nelThread();
        } catch (const std::exception& e) {
            LogSwallowed("reading", &e);
        } catch (...) {
            LogSwallowed("reading", nullptr);
        }
        std::lock_guard g(task->M);
        task->Result = std::move(result);
        task->Ok = ok;
        if (task->Cancelled || !task->Context) return;
        // Posted under the task's lock: the controller cannot free the context meanwhile.
        QMetaObject::invokeMethod(task->Context, [task, owner]() { owner->Completa(task); }, Qt::QueuedConnection);
    });
    return true;
}

void TPO_DbRead_Controller::Completa(const std::shared_ptr<TTask>& a_task) {
    if (a_task != FTask) return;
    std::unique_ptr<TRepository_Prenotazioni_Select_Result> result;
    bool ok = false;
    {
        std::lock_guard g(a_task->M);
        if (a_task->Cancelled) return;
        result = std::move(a_task->Result);
        ok = a_task->Ok;
    }
    // Stored before the callbacks so that they can use SelectResult. It is null after a failed
    // reading, and also when the reader returned null without throwing, which still ends in
    // dbrcs_TerminatoOK.
    FSelectResult = std::move(result);

    const std::weak_ptr<int> alive = FAlive;
    FInCompletion = true;
    try {
        // The state is still dbrcs_InCorso here, so a callback that calls ReadASync directly is
        // refused.
        if (OnLetturaTerminata) OnLetturaTerminata();
        if (alive.expired()) return;
        if (a_task->EndProc) a_task->EndProc();
    } catch (const std::exception& e) {
        LogSwallowed("completion", &e);
    } catch (...) {
        LogSwallowed("completion", nullptr);
    }
    // A callback may have freed the controller, cleared it or started nothing else.
    if (alive.expired()) return;
    FInCompletion = false;
    // A callback that called ClearData has already set the state. Leaving here keeps that value,
    // or the dbrcs_InCorso of a reading started after it.
    if (a_task != FTask) return;
    FTask.reset();
    std::lock_guard g(FLock);
    FState = ok ? S::dbrcs_TerminatoOK : S::dbrcs_TerminatoERR;
}

bool TPO_DbRead_Controller::GetIsLetturaInCorso() const {
    std::lock_guard g(FLock);
    return FState.load() == S::dbrcs_InCorso;
}

bool TPO_DbRead_Controller::GetIsTerminato() const {
    std::lock_guard g(FLock);
    const S s = FState.load();
    return s == S::dbrcs_TerminatoOK || s == S::dbrcs_TerminatoERR;
}

void TPO_DbRead_Controller::ClearData() {
    AbbandonaTask();
    std::lock_guard g(FLock);
    if (FSelectResult && FSelectResult->POList()) FSelectResult->POList()->Clear();
    FSelectResult.reset();
    FState = S::dbrcs_NonAvviato;
}

// Leaves FState as it is, so this prepares for destruction; ClearData is the call that resets the
// controller for reuse.
void TPO_DbRead_Controller::PrimaDiChiamareFree() {
    OnLetturaAvviata = nullptr;
    OnLetturaTerminata_NelThread = nullptr;
    OnLetturaTerminata = nullptr;
    AbbandonaTask();
    FSelectResult.reset();
}
