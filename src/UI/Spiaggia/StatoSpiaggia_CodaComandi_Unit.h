#pragma once
// The beach window's side of the command queue: it enqueues the window's commands, gives their
// held states back, and listens to the queue. The incremental reading of the bookings changed
// on the LAN server runs on the queue thread itself, on copies only; every other command goes
// to the window on the main thread once the window is known to live.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class IDiffReadParams;
class TCmdQueueController;
class TCmdQueueItemBase;
class TCmdQueueItemMessage;

class TStatoSpiaggia_CodaComandi {
public:
    struct TDipendenze {
        TCmdQueueController* CmdQueue = nullptr;
        std::function<void(const QString&)> Log;
        // The changed bookings since the markers of the state on show, as the server answers.
        std::function<QString(const IDiffReadParams&)> LeggiEventiModificati;
    };
    TStatoSpiaggia_CodaComandi(IStatoSpiaggia_CodaComandi_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_CodaComandi();

    // Listening starts and ends with the window's subscriptions.
    void Abbonamento_Crea();
    void Abbonamento_Rimuovi();
    bool CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd);
    void CmdQueue_CloseCmdState(int32_t& a_state);

private:
    // What the queue thread may use: copies, never the window itself.
    struct TContestoCoda {
        IStatoSpiaggia_CodaComandi_Finestra* Finestra = nullptr;  // only on the main thread, once Vivo says it lives
        std::function<void(const QString&)> Log;
        TCmdQueueController* Queue = nullptr;
        std::weak_ptr<bool> Vivo;
        std::shared_ptr<std::recursive_mutex> Lock;
        std::function<QString(const IDiffReadParams&)> LeggiEventiModificati;
    };
    static void CmdQueue_MessageListener(const TContestoCoda& a_ctx, const TCmdQueueItemMessage& a_msg);
    // The incremental reading, on the queue thread: asks for the changed bookings and merges
    // them into the state on show; true when the map must be drawn again.
    static bool ReadDiff_ReadAndUpdate(const TContestoCoda& a_ctx, const IDiffReadParams& a_params);

    IStatoSpiaggia_CodaComandi_Finestra& FFinestra;
    TDipendenze FDip;
    int32_t FCmdQueue_MessageSubscriptionId = -1;
};
