#pragma once
// The beach window's map drawn by the process-wide renderer on its own thread: while the window
// waits (the frames after the operator's doing) or while it goes on (the frame after a peer's
// merge, which the window takes once it is ready). A frame reads what it draws of the state on
// show under the window's locks, into the renderer's copy and in proportion to what changed, lets
// them go and draws from what it read: neither a merge's step nor the window waits for a drawing.
// While a merge is being put in by steps, frames draw what they read before it. Each frame draws
// on the bitmap the frame before left: the one drawn in the background and not taken yet becomes
// the window's first.

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"

class TBeachView_ReadResult;
class TDisegnaInfo;
class TSpiaggia;
class TSpotDisplacement_Draw_List;
class TTopologia;

// What a frame gives the window beside its bitmap.
struct TBeachView_Fotogramma {
    TBeachView_Fotogramma();
    ~TBeachView_Fotogramma();
    TBeachView_Fotogramma(TBeachView_Fotogramma&&) noexcept;
    TBeachView_Fotogramma& operator=(TBeachView_Fotogramma&&) noexcept;
    bool Disegnato = false;
    std::unique_ptr<TSpotDisplacement_Draw_List> Frecce;
    std::unique_ptr<TSpiaggia_QuickStat_Class> Conti;
    TRisorseOccupateCount_Stat Risorse;
    double Ms = 0;  // the drawing's own time
    // The state it shows: the number the occupancy had when read (its Generazione; 0: unknown).
    uint64_t Generazione = 0;
};

class TBeachView_DisegnoDellaMappa {
public:
    TBeachView_DisegnoDellaMappa();
    // Waits for the frames it gave the renderer's thread (a frame waiting for a lock gives up).
    ~TBeachView_DisegnoDellaMappa();
    TBeachView_DisegnoDellaMappa(const TBeachView_DisegnoDellaMappa&) = delete;
    TBeachView_DisegnoDellaMappa& operator=(const TBeachView_DisegnoDellaMappa&) = delete;

    // A frame of a_res (null: no result) made on the renderer's thread while the caller waits, on
    // *a_bitmap (the frame drawn in the background and not taken yet becomes *a_bitmap first).
    // Once the renderer's thread is free for it, a_res is read under its bookings lock, taken here
    // (on the caller's thread: the caller holds the shared use), then the frame is drawn from what
    // was read with that lock let go; a caller that holds it itself has the frame drawn under it.
    // The layout being edited and prints are drawn from a_res itself, the lock held throughout.
    // a_colori: the options' cell colours.
    bool Disegna(TDisegnaInfo* a_info, TBeachView_ReadResult* a_res, const TSpiaggia* a_spiaggia, QImage* a_bitmap,
                 int32_t a_colori, TBeachView_Fotogramma& a_esito);

    // The frame after a peer's merge, made on the renderer's thread while the window goes on:
    // the shared state's current result, read under the window's reading lock (when given) and
    // the result's bookings lock, then drawn with neither held, on a copy of the last frame drawn
    // here not yet followed by one the window waited for, else of a_bitmap (the window's bitmap
    // as its last frame left it). The beach is a_spiaggiaId of a_topologia, held until the next
    // frame. The frame gives up, drawing nothing, when someone waits for the renderer's thread
    // while it waits for those locks (the waiter may hold them). a_fatto then runs on the
    // renderer's thread, drawn or given up.
    void DisegnaDopoUnaFusione(std::unique_ptr<TDisegnaInfo> a_info, std::shared_ptr<const TTopologia> a_topologia,
                               const QString& a_spiaggiaId, const QImage& a_bitmap, int32_t a_colori,
                               std::shared_ptr<std::recursive_mutex> a_finestra, std::function<void()> a_fatto);

    enum class TPreso : uint8_t {
        Niente,     // nothing new since the last call or the last frame the window waited for
        Fotogramma, // a_bitmap and a_esito are the last frame drawn after a merge
        Rinuncia,   // a frame after a merge gave up, or was drawn on a bitmap the window no longer
                    // has: the window draws one itself
    };
    // What the frames after a merge left since the last call; a_bitmap is the window's bitmap as
    // it is, and becomes the frame.
    TPreso Prendi(QImage& a_bitmap, TBeachView_Fotogramma& a_esito);
    // Waits for the frames given to the renderer's thread so far.
    void Attendi();
    // Frames after a merge drawn, and given up.
    int DisegnatiDopoUnaFusione() const;
    int Rinunce() const;

private:
    struct TStato;
    std::shared_ptr<TStato> FStato;
};
