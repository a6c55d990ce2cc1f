#pragma once
// The beach window's common services as its roles reach them (its widget, log and messages, the
// wait panel, the command queue, the reading's lock, its life flag), answered over the window's
// own state. Each role's adapter derives from this one and adds the calls of its own interface,
// so the window hands each role a small object of its own instead of itself.

#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class TStatoSpiaggia_Stato;

class TStatoSpiaggia_Finestra_Adattatore : public virtual IStatoSpiaggia_Finestra {
public:
    explicit TStatoSpiaggia_Finestra_Adattatore(TStatoSpiaggia_Stato& a_stato) : FStato(a_stato) {}

    QWidget* Finestra() override;
    void Log(const QString& a_line) override;
    void Messaggio(const QString& a_testo) override;
    std::weak_ptr<bool> Vivo() const override;
    void Attesa_Mostra() override;
    void Attesa_Nascondi() override;
    bool CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd) override;
    void CmdQueue_CloseCmdState(int32_t& a_state) override;
    std::shared_ptr<std::recursive_mutex> LetturaLock() const override;

protected:
    TStatoSpiaggia_Stato& FStato;
};
