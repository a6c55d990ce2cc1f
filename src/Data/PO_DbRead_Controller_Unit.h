#pragma once
// Reads a selection of bookings on a pool task, keeps the result, and reports the start and the
// end of the reading, the end on the main thread. One reading at a time: a request made while a
// reading runs is refused, not queued.
//
// Freeing or clearing the controller never frees work in flight: the task holds what it writes
// in shared ownership with a cancel flag, and its completion is queued to the main thread with
// the controller's own context object, so it is dropped once the controller is gone or cleared.
// Nothing on the main thread ever waits for the task.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class IRepository_Prenotazioni_Select_Args;
class QObject;
class TRepository_Prenotazioni_Select_Result;

enum class TPO_DbRead_Controller_StateEnum : uint8_t {
    dbrcs_NonAvviato = 0,
    dbrcs_InCorso = 1,
    dbrcs_TerminatoOK = 2,
    dbrcs_TerminatoERR = 3,
};

class TPO_DbRead_Controller {
public:
    using TProc = std::function<void()>;
    // What reads the bookings; by default the booking repository of the data location in use.
    using TReader = std::function<std::unique_ptr<TRepository_Prenotazioni_Select_Result>(
        const std::shared_ptr<IRepository_Prenotazioni_Select_Args>&)>;

    // Main thread only (its completions come back there).
    explicit TPO_DbRead_Controller(TReader a_reader = {});
    ~TPO_DbRead_Controller();
    TPO_DbRead_Controller(const TPO_DbRead_Controller&) = delete;
    TPO_DbRead_Controller& operator=(const TPO_DbRead_Controller&) = delete;

    // False, changing nothing, while a reading is under way. Otherwise frees the previous
    // result, calls OnLetturaAvviata here, starts the task and answers true. At the end, on the
    // main thread and before the state changes: OnLetturaTerminata, then a_endProc (skipped
    // when the first raises; both swallowed). A failed reading ends in dbrcs_TerminatoERR
    // without a result.
    [[nodiscard]] bool ReadASync(std::shared_ptr<IRepository_Prenotazioni_Select_Args> a_filtro, TProc a_endProc);
    bool GetIsLetturaInCorso() const;
    bool GetIsTerminato() const;
    // Frees the result and returns to dbrcs_NonAvviato; a reading in flight is abandoned and its
    // completion dropped.
    void ClearData();
    // Clears the callbacks, frees the result and abandons a reading in flight.
    void PrimaDiChiamareFree();

    TPO_DbRead_Controller_StateEnum State() const { return FState.load(); }
    // Read it after the completion callback or when GetIsTerminato answers true.
    TRepository_Prenotazioni_Select_Result* SelectResult() const { return FSelectResult.get(); }

    TProc OnLetturaAvviata;
    // On the worker after a successful reading: it may not touch the interface.
    TProc OnLetturaTerminata_NelThread;
    TProc OnLetturaTerminata;

    struct TTask;

private:
    void Completa(const std::shared_ptr<TTask>& a_task);
    void AbbandonaTask();

    TReader FReader;
    mutable std::mutex FLock;
    std::atomic<TPO_DbRead_Controller_StateEnum> FState{TPO_DbRead_Controller_StateEnum::dbrcs_NonAvviato};
    std::unique_ptr<TRepository_Prenotazioni_Select_Result> FSelectResult;
    std::shared_ptr<TTask> FTask;
    std::unique_ptr<QObject> FContext;
    std::shared_ptr<int> FAlive;
    bool FInCompletion = false;
};
