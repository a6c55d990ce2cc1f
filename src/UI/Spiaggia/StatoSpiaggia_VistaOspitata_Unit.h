#pragma once
// What the controllers of the views hosted over the beach map share: the few window calls every
// one of them makes (its widget as parent and context of queued work, its log and messages,
// which view is open, the command queue's hand-back) and the count of a handler that starts
// while another of the window's handlers runs. Each controller adds the calls of its own view.

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class IStatoSpiaggia_Vista;
class QWidget;

// How deep the window's handlers are nested, and how often one started inside another.
struct TStatoSpiaggia_Rientri {
    int32_t Profondita = 0;
    int32_t Rientri = 0;
};

// Counts a handler that starts while another of the window's handlers runs.
class TStatoSpiaggia_Rientro {
public:
    explicit TStatoSpiaggia_Rientro(TStatoSpiaggia_Rientri* a_r) : FR(a_r) {
        if (FR && FR->Profondita++ > 0) ++FR->Rientri;
    }
    ~TStatoSpiaggia_Rientro() {
        if (FR) --FR->Profondita;
    }
    TStatoSpiaggia_Rientro(const TStatoSpiaggia_Rientro&) = delete;
    TStatoSpiaggia_Rientro& operator=(const TStatoSpiaggia_Rientro&) = delete;

private:
    TStatoSpiaggia_Rientri* FR;
};

struct TStatoSpiaggia_VistaOspitata_Finestra {
    QWidget* Finestra = nullptr;
    std::function<void(const QString&)> Log;
    std::function<void(const QString&)> Messaggio;
    // Gives a command's held state back to the queue.
    std::function<void(int32_t&)> ChiudiComando;
    std::function<TStatoSpiaggia_VistaAperta_Enum()> VistaAperta;
    std::function<void(TStatoSpiaggia_VistaAperta_Enum)> VistaAperta_Imposta;
    TStatoSpiaggia_Rientri* Rientri = nullptr;
};

namespace StatoSpiaggia_VistaOspitata {
// Over the whole window, on top.
void Mostra(QWidget* a_finestra, QWidget* a_w);
void Nascondi(QWidget* a_w);
// Centred over the window, at most a_altezza high.
void Centra(QWidget* a_finestra, QWidget* a_w, int a_altezza);
// The views on show follow the window's new size: over the whole window, or centred again.
void Adatta(QWidget* a_finestra);
QString TestoErrore(const std::exception& e);
// The view's widget leaves the window, its close procedure forgotten (its owner frees it).
void Libera(IStatoSpiaggia_Vista* a_v);
// Raises "Not UI Thread. <where>" off the main thread.
void RichiedeMainThread(const char* a_where);
}  // namespace StatoSpiaggia_VistaOspitata
