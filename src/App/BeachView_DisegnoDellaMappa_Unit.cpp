#include "App/BeachView_DisegnoDellaMappa_Unit.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TFiloDiLavoro_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

TBeachView_Fotogramma::TBeachView_Fotogramma() = default;
TBeachView_Fotogramma::~TBeachView_Fotogramma() = default;
TBeachView_Fotogramma::TBeachView_Fotogramma(TBeachView_Fotogramma&&) noexcept = default;
TBeachView_Fotogramma& TBeachView_Fotogramma::operator=(TBeachView_Fotogramma&&) noexcept = default;

struct TBeachView_DisegnoDellaMappa::TStato {
    std::mutex Lock;
    // The last frame drawn after a merge, while no frame the window waited for followed it (null:
    // none).
    QImage Bitmap;
    // Not taken by the window yet.
    bool Pronto = false;
    bool Rinunciato = false;
    TBeachView_Fotogramma Esito;
    // The bitmaps that hold a frame of this run of frames after a merge: the window's that the
    // first one copied, and each one drawn. The window's bitmap is one of them unless it made
    // itself another since.
    std::vector<qint64> Serie;
    // What the last frame after a merge drew from, kept until the next frame: the renderer
    // remembers their addresses.
    std::shared_ptr<TDisegnaInfo> Info;
    std::shared_ptr<const TTopologia> Topologia;
    int Disegnati = 0, Rinunce = 0;
    // A bitmap of an earlier frame, and the rows where it may differ from the last frame drawn
    // here (the bitmap of key Ultima): once nobody else holds it, the next frame after a merge
    // brings those rows over and draws on it, rather than on a copy of the whole bitmap (tens of
    // megabytes at a large beach, most of a frame's time).
    QImage Riserva;
    std::vector<std::pair<int, int>> Sporche;
    bool TutteSporche = true;
    qint64 Ultima = 0;

    // What the frames read, on the renderer's thread: the number of the result read last (0: none;
    // a merge's thread reads it too) and the chairs and deck chairs booked in the copy drawn.
    std::atomic<uint64_t> LettoDi{0};
    TRisorseOccupateCount_Stat RisorseLette;
    // The window's reading lock of the last frame after a merge: what reads on with a merge takes
    // it as that frame does.
    std::weak_ptr<std::recursive_mutex> Finestra;
    // A reading that keeps up with a merge is queued; who hears the merges' steps.
    std::atomic<bool> AvantiInCoda{false};
    int Ascolto = 0;
    // The state on show read for a frame, with the sources' locks held. While a peer's merge is
    // being put in by steps, a copy of that result read here for that beach and those arrows stays
    // as drawn (frames show the state before the merge, whole) and nothing is read.
    void Leggi(TDisegnaInfo* a_info, TBeachView_ReadResult* a_res, const TSpiaggia* a_spiaggia);
    bool Tieni(const TBeachView_ReadResult* a_res, const TSpiaggia* a_spiaggia, bool a_frecce) const;
    void Letta(const TRisorseOccupateCount_Stat& a_risorse, bool a_tieni, const TBeachView_ReadResult* a_res);
    // After a merge's step, on the renderer's thread: what it changed read on into the copy, so
    // that the frame after the merge has only its last step left to read.
    void LeggiAncora(TFiloDiLavoro& a_filo);

    bool Valido() const { return !Bitmap.isNull(); }
    bool DellaSerie(const QImage& a_bitmap) const {
        return !a_bitmap.isNull() && std::find(Serie.begin(), Serie.end(), a_bitmap.cacheKey() >> 32) != Serie.end();
    }
    void Chiudi() {
        Bitmap = QImage();
        Pronto = false;
        Esito = TBeachView_Fotogramma();
        Serie.clear();
    }
    // A frame drawn on a_bitmap, which was the last frame when a_proseguiva; a_righe: the rows it
    // changed (null: any).
    void DopoUnFotogramma(const QImage& a_bitmap, bool a_proseguiva, const std::vector<std::pair<int, int>>* a_righe) {
        if (!a_proseguiva || !a_righe) {
            TutteSporche = true;
            Sporche.clear();
        } else if (!TutteSporche) {
            Sporche.insert(Sporche.end(), a_righe->begin(), a_righe->end());
            // Many small runs cost more to follow than the rows they spare.
            if (Sporche.size() > 4096) {
                TutteSporche = true;
                Sporche.clear();
            }
        }
        Ultima = a_bitmap.cacheKey();
    }
    // The spare bitmap, when it can take the next frame over a_base: nobody else holds it, and it
    // is of a_base's size and format but not a_base itself.
    bool RiservaPer(const QImage& a_base) const {
        return !Riserva.isNull() && Riserva.isDetached() && Riserva.size() == a_base.size() &&
               Riserva.format() == a_base.format() && Riserva.constBits() != a_base.constBits();
    }
    // The spare bitmap is behind a_ultimo, the last frame, and can be brought up to it.
    bool DaAllineare(const QImage& a_ultimo) const {
        return RiservaPer(a_ultimo) && a_ultimo.cacheKey() == Ultima && (TutteSporche || !Sporche.empty());
    }
    // Brings the spare bitmap up to a_ultimo, the last frame, on the renderer's thread once the
    // frame is given back: the next frame after a merge then draws on it at once instead of first
    // copying the rows changed since (the whole bitmap after a whole frame, most of its wait).
    void AllineaLaRiserva(const QImage& a_ultimo) {
        QImage riserva;
        std::vector<std::pair<int, int>> righe;
        {
            std::lock_guard lock(Lock);
            if (!DaAllineare(a_ultimo)) return;
            riserva = std::move(Riserva);
            Riserva = QImage();
            if (TutteSporche) righe.assign(1, {0, a_ultimo.height()});
            else righe = Sporche;
        }
        // The spare bitmap is drawn on or taken on this thread alone; a_ultimo is this job's share
        // of the frame (a change by the window detaches the window's own first).
        if (!TDisegnaSpiaggia::CopiaRighe(a_ultimo, riserva, righe)) return;
        std::lock_guard lock(Lock);
        if (!Riserva.isNull() || a_ultimo.cacheKey() != Ultima) return;
        Riserva = std::move(riserva);
        TutteSporche = false;
        Sporche.clear();
    }
};

namespace BeachView_DisegnoDellaMappa_Unit_detail {

constexpr size_t kSerieTenute = 8;

// The window's reading lock (when there is one) and the bookings lock, in the order a merge and
// the window's own frames take them. False, holding neither, once someone waits for a_filo: the
// waiter may hold one of them.
bool PrendiIBlocchi(std::recursive_mutex* a_finestra, std::recursive_mutex& a_bookings, const TFiloDiLavoro& a_filo,
                    std::unique_lock<std::recursive_mutex>& a_lf, std::unique_lock<std::recursive_mutex>& a_lb,
                    std::chrono::microseconds a_pausaMassima = std::chrono::microseconds(5000)) {
    auto pausa = std::min(std::chrono::microseconds(100), a_pausaMassima);
    for (;;) {
        if (a_finestra) a_lf = std::unique_lock<std::recursive_mutex>(*a_finestra, std::try_to_lock);
        if (!a_finestra || a_lf.owns_lock()) {
            a_lb = std::unique_lock<std::recursive_mutex>(a_bookings, std::try_to_lock);
            if (a_lb.owns_lock()) return true;
        }
        if (a_lf.owns_lock()) a_lf.unlock();
        if (a_filo.QualcunoAttende()) return false;
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, a_pausaMassima);
    }
}

// A drawing the frame makes with the sources' locks held throughout, reading them as it draws:
// the layout being edited (its spots change under the drawing) and prints.
bool SottoIBlocchi(const TDisegnaInfo* a_info) {
    return a_info->FInModalitaEditazione || a_info->FMostraGrigliaEditazione || a_info->FStaiDisegnandoPerStampare;
}

// The chairs and deck chairs booked in the period drawn.
void Lettura_Risorse(TBeachView_ReadResult* a_res, const TPeriodoDiOsservazione* a_periodo,
                     TRisorseOccupateCount_Stat& a_risorse) {
    a_risorse = TRisorseOccupateCount_Stat();
    if (auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(a_res); rl && rl->Lettura() && a_periodo)
        a_risorse.IsValid = rl->Lettura()->GetRisorseOccupateNelPeriodo(a_periodo, a_risorse.SedieOccupateCount,
                                                                        a_risorse.SdraioOccupateCount);
}

// What a frame reads of the state on show, on the renderer's thread with the sources' locks held:
// what the drawing will draw, into the renderer's own copy, and the chairs and deck chairs booked.
void Lettura(TDisegnaInfo* a_info, TBeachView_ReadResult* a_res, const TSpiaggia* a_spiaggia,
             TRisorseOccupateCount_Stat& a_risorse) {
    TDisegnaSpiaggia* drawer = GetBeachDrawer();
    const TPeriodoDiOsservazione* periodo = a_res ? a_res->PeriodoDisegno() : nullptr;
    drawer->LeggiPerIlDisegno(a_info, periodo, a_res ? a_res->StatoCelle() : nullptr,
                              a_res ? a_res->Bookings() : nullptr, a_spiaggia, a_res ? a_res->GiorniLiberi() : nullptr,
                              a_res ? a_res->Numero() : 0);
    Lettura_Risorse(a_res, periodo, a_risorse);
}

// One frame by the process-wide renderer, on its thread: of the copy read last, with no lock held
// (a_risorseLette: the chairs and deck chairs read with it), or, without them, of a_res's sources
// with their locks held. a_righe gets the rows it changed on the bitmap (false: any row).
bool Fotogramma(TDisegnaInfo* a_info, TBeachView_ReadResult* a_res, const TRisorseOccupateCount_Stat* a_risorseLette,
                const TSpiaggia* a_spiaggia, QImage* a_bitmap, int32_t a_colori, TBeachView_Fotogramma& a_esito,
                std::vector<std::pair<int, int>>& a_righe) {
    TDisegnaSpiaggia* drawer = GetBeachDrawer();
    const TPeriodoDiOsservazione* periodo = a_risorseLette ? drawer->PeriodoLetto()
                                            : a_res        ? a_res->PeriodoDisegno()
                                                           : nullptr;
    TBeachView_Options_Cfg_Item* cfg = a_info->FCfg.get();
    const bool barra = cfg && cfg->FCella_MostraBarraGiorniLiberi;
    // A one-day drawing has no free days to show under the spots.
    if (cfg && periodo) {
        const TPeriodoDiOsservazione_Risolvi_Result r = periodo->Risolvi();
        if (r.Valido && DateTimeCore::DateOf(r.DataOraDa) == DateTimeCore::DateOf(r.DataOraA)) cfg->FCella_MostraBarraGiorniLiberi = false;
    }
    drawer->SetQualiColori(a_colori);
    QElapsedTimer t;
    t.start();
    a_esito.Disegnato = a_risorseLette ? drawer->DisegnaIlLetto(a_info, a_spiaggia, a_bitmap)
                                       : drawer->DisegnaSpiaggia(a_info, periodo, a_res ? a_res->StatoCelle() : nullptr,
                                                                 a_res ? a_res->Bookings() : nullptr, a_spiaggia,
                                                                 a_bitmap, a_res ? a_res->GiorniLiberi() : nullptr);
    a_esito.Ms = double(t.nsecsElapsed()) / 1e6;
    const bool righeNote = a_esito.Disegnato && drawer->RigheDelUltimoDisegno(a_righe);
    if (cfg) cfg->FCella_MostraBarraGiorniLiberi = barra;
    if (a_risorseLette)
        a_esito.Risorse = *a_risorseLette;
    else
        Lettura_Risorse(a_res, periodo, a_esito.Risorse);
    a_esito.Generazione = a_risorseLette                 ? drawer->GenerazioneLetta()
                          : a_res && a_res->StatoCelle() ? a_res->StatoCelle()->Generazione()
                                                         : 0;
    a_esito.Frecce = drawer->SpotDisplacement_DrawList_GetTakeOwnership();
    a_esito.Conti = drawer->QuickStats().DeepClone();
    return righeNote;
}

}  // namespace BeachView_DisegnoDellaMappa_Unit_detail
using namespace BeachView_DisegnoDellaMappa_Unit_detail;

void TBeachView_DisegnoDellaMappa::TStato::Leggi(TDisegnaInfo* a_info, TBeachView_ReadResult* a_res,
                                                 const TSpiaggia* a_spiaggia) {
    // The copy drawn stays as it is: nothing to read for the frame (the merge's steps are read on
    // as they come, LeggiAncora).
    if (Tieni(a_res, a_spiaggia, a_info && a_info->FDraw_SpotDisplacements)) return;
    LettoDi = 0;
    TRisorseOccupateCount_Stat risorse;
    Lettura(a_info, a_res, a_spiaggia, risorse);
    Letta(risorse, false, a_res);
}

bool TBeachView_DisegnoDellaMappa::TStato::Tieni(const TBeachView_ReadResult* a_res, const TSpiaggia* a_spiaggia,
                                                 bool a_frecce) const {
    const uint64_t letto = LettoDi;
    if (!a_res || !a_res->FusioneInCorso() || letto == 0 || letto != a_res->Numero()) return false;
    const TDisegnaSpiaggia* drawer = GetBeachDrawer();
    return drawer->LettoDi() == letto && drawer->LettoPer(a_spiaggia, a_frecce);
}

void TBeachView_DisegnoDellaMappa::TStato::Letta(const TRisorseOccupateCount_Stat& a_risorse, bool a_tieni,
                                                 const TBeachView_ReadResult* a_res) {
    // Read beside a copy drawn that stays: its own counts stay with it until the next reading.
    if (!a_tieni) RisorseLette = a_risorse;
    LettoDi = a_res ? a_res->Numero() : 0;
}

void TBeachView_DisegnoDellaMappa::TStato::LeggiAncora(TFiloDiLavoro& a_filo) {
    const uint64_t letto = LettoDi;
    if (letto == 0) return;
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] Read during a merge"_s);
    TBeachView_ReadResult* res = uso.Result();
    TDisegnaSpiaggia* drawer = GetBeachDrawer();
    if (!res || !res->FLetturaOK || res->Numero() != letto || drawer->LettoDi() != letto) return;
    // Between two of the merge's steps: waited for in short turns, given up for anyone waiting for
    // this thread (who may hold the locks).
    const std::shared_ptr<std::recursive_mutex> finestra = Finestra.lock();
    std::unique_lock<std::recursive_mutex> lf, lb;
    if (!PrendiIBlocchi(finestra.get(), res->BookingsLock(), a_filo, lf, lb, std::chrono::microseconds(100))) return;
    const bool tieni = res->FusioneInCorso();
    if (!drawer->LeggiAncora(res->PeriodoDisegno(), res->StatoCelle(), res->Bookings(), res->GiorniLiberi(), letto,
                             tieni))
        return;
    TRisorseOccupateCount_Stat risorse;
    Lettura_Risorse(res, res->PeriodoDisegno(), risorse);
    Letta(risorse, tieni, res);
}

TBeachView_DisegnoDellaMappa::TBeachView_DisegnoDellaMappa() : FStato(std::make_shared<TStato>()) {
    // A merge of the result these frames read, step by step: each step read as it is in.
    const std::weak_ptr<TStato> stato = FStato;
    FStato->Ascolto = TBeachView_ReadResult::AscoltaIPassi([stato](const TBeachView_ReadResult& a_res) {
        const std::shared_ptr<TStato> s = stato.lock();
        if (!s || s->LettoDi.load() != a_res.Numero() || s->AvantiInCoda.exchange(true)) return;
        TFiloDiLavoro& filo = GetBeachDrawerThread();
        filo.Accoda([s, &filo] {
            s->AvantiInCoda = false;
            try {
                s->LeggiAncora(filo);
            } catch (...) {
                // Read at the frame after the merge instead.
            }
        });
    });
}

TBeachView_DisegnoDellaMappa::~TBeachView_DisegnoDellaMappa() {
    TBeachView_ReadResult::NonAscoltareIPassi(FStato->Ascolto);
    Attendi();
}

bool TBeachView_DisegnoDellaMappa::Disegna(TDisegnaInfo* a_info, TBeachView_ReadResult* a_res, const TSpiaggia* a_spiaggia,
                                           QImage* a_bitmap, int32_t a_colori, TBeachView_Fotogramma& a_esito) {
    a_esito = TBeachView_Fotogramma();
    if (!a_info || !a_spiaggia || !a_bitmap) return false;
    TStato& s = *FStato;
    const bool sottoIBlocchi = SottoIBlocchi(a_info);
    const bool frecce = a_info->FDraw_SpotDisplacements;
    TRisorseOccupateCount_Stat risorse;
    TFiloDiLavoro& filo = GetBeachDrawerThread();
    std::unique_lock<std::recursive_mutex> lb;
    if (!sottoIBlocchi) {
        // The bookings lock only while the frame reads, once the renderer's thread is free for it.
        filo.Attendi();
        if (a_res) lb = std::unique_lock<std::recursive_mutex>(a_res->BookingsLock());
        filo.Esegui([&] {
            s.Leggi(a_info, a_res, a_spiaggia);
            risorse = s.RisorseLette;
        });
        if (lb.owns_lock()) lb.unlock();
    } else if (a_res) {
        lb = std::unique_lock<std::recursive_mutex>(a_res->BookingsLock());
    }
    filo.Esegui([&] {
        bool proseguiva = false;
        {
            std::lock_guard lock(s.Lock);
            // The frame drawn in the background is the last one the renderer drew: this one goes on
            // from it, on the window's bitmap, unless the window made itself another bitmap since.
            if (s.Valido() && s.DellaSerie(*a_bitmap) && s.Bitmap.size() == a_bitmap->size()) *a_bitmap = s.Bitmap;
            s.Chiudi();
            s.Rinunciato = false;
            proseguiva = a_bitmap->cacheKey() == s.Ultima;
            // Drawn on in place: never the spare one as well.
            if (s.Riserva.constBits() == a_bitmap->constBits()) s.Riserva = QImage();
        }
        // Another caller's reading came in between (the copy is of another beach): nothing drawn.
        if (!sottoIBlocchi && !GetBeachDrawer()->LettoPer(a_spiaggia, frecce)) return;
        std::vector<std::pair<int, int>> righe;
        const bool righeNote = Fotogramma(a_info, a_res, sottoIBlocchi ? nullptr : &risorse, a_spiaggia, a_bitmap,
                                          a_colori, a_esito, righe);
        bool daAllineare = false;
        {
            std::lock_guard lock(s.Lock);
            s.DopoUnFotogramma(*a_bitmap, proseguiva, righeNote ? &righe : nullptr);
            daAllineare = s.DaAllineare(*a_bitmap);
        }
        // After the window has its frame. The job's share of the bitmap ends with the job: the
        // window's next frame, queued after it, draws in place again.
        if (daAllineare)
            GetBeachDrawerThread().Accoda([stato = FStato, ultimo = *a_bitmap]() mutable {
                const QImage bitmap = std::move(ultimo);
                stato->AllineaLaRiserva(bitmap);
            });
    });
    return a_esito.Disegnato;
}

void TBeachView_DisegnoDellaMappa::DisegnaDopoUnaFusione(std::unique_ptr<TDisegnaInfo> a_info,
                                                         std::shared_ptr<const TTopologia> a_topologia,
                                                         const QString& a_spiaggiaId, const QImage& a_bitmap, int32_t a_colori,
                                                         std::shared_ptr<std::recursive_mutex> a_finestra,
                                                         std::function<void()> a_fatto) {
    std::shared_ptr<TStato> stato = FStato;
    std::shared_ptr<TDisegnaInfo> info(std::move(a_info));
    TFiloDiLavoro& filo = GetBeachDrawerThread();
    filo.Accoda([stato, info, topologia = std::move(a_topologia), id = a_spiaggiaId, finestraBitmap = a_bitmap, a_colori,
                 finestra = std::move(a_finestra), fatto = std::move(a_fatto), &filo]() mutable {
        bool disegnato = false;
        try {
            const TSpiaggia* spiaggia = topologia && topologia->Spiagge() ? topologia->Spiagge()->Find(id) : nullptr;
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] DrawBeach after a merge"_s);
            TBeachView_ReadResult* res = uso.Result();
            if (info && spiaggia && res && res->FLetturaOK) {
                const bool sottoIBlocchi = SottoIBlocchi(info.get());
                // The state read under the window's locks, taken in the order a merge and the
                // window's own frames take them; held for the drawing only where it reads the
                // sources as it draws.
                std::unique_lock<std::recursive_mutex> lf, lb;
                if (finestra) stato->Finestra = finestra;
                bool letto = false;
                if (PrendiIBlocchi(finestra.get(), res->BookingsLock(), filo, lf, lb)) {
                    if (!sottoIBlocchi) {
                        stato->Leggi(info.get(), res, spiaggia);
                        lb.unlock();
                        if (lf.owns_lock()) lf.unlock();
                    }
                    letto = true;
                }
                if (letto) {
                    const TRisorseOccupateCount_Stat risorse = stato->RisorseLette;
                    QImage base, bitmap;
                    std::vector<std::pair<int, int>> daPortare;
                    bool tutte = true;
                    {
                        std::lock_guard lock(stato->Lock);
                        if (!stato->Valido()) stato->Serie.assign(1, finestraBitmap.cacheKey() >> 32);
                        base = stato->Valido() ? stato->Bitmap : finestraBitmap;
                        // The spare bitmap differs from the last frame in the rows it lists only.
                        if (stato->RiservaPer(base)) {
                            bitmap = std::move(stato->Riserva);
                            stato->Riserva = QImage();
                            tutte = stato->TutteSporche || base.cacheKey() != stato->Ultima;
                            daPortare = stato->Sporche;
                        }
                    }
                    finestraBitmap = QImage();
                    if (bitmap.isNull()) {
                        bitmap = QImage(base.size(), base.format());
                        tutte = true;
                    }
                    if (tutte) daPortare.assign(1, {0, base.height()});
                    if (bitmap.isNull() || !TDisegnaSpiaggia::CopiaRighe(base, bitmap, daPortare)) bitmap = base.copy();
                    bitmap.setDevicePixelRatio(base.devicePixelRatio());
                    bitmap.setDotsPerMeterX(base.dotsPerMeterX());
                    bitmap.setDotsPerMeterY(base.dotsPerMeterY());
                    (void)GetBeachDrawer()->ProseguiSu(base, bitmap);
                    TBeachView_Fotogramma esito;
                    std::vector<std::pair<int, int>> righe;
                    const bool righeNote = Fotogramma(info.get(), res, sottoIBlocchi ? nullptr : &risorse, spiaggia,
                                                      &bitmap, a_colori, esito, righe);
                    if (lb.owns_lock()) lb.unlock();
                    if (lf.owns_lock()) lf.unlock();
                    disegnato = esito.Disegnato;
                    std::lock_guard lock(stato->Lock);
                    if (disegnato) {
                        // The bitmap drawn on becomes the spare one once the window lets it go: it
                        // differs from this frame in the rows drawn now.
                        stato->Riserva = std::move(base);
                        stato->TutteSporche = false;
                        stato->Sporche.clear();
                        stato->DopoUnFotogramma(bitmap, true, righeNote ? &righe : nullptr);
                        // It holds every change before it, those of the frames that gave up too.
                        stato->Rinunciato = false;
                        stato->Bitmap = bitmap;
                        stato->Serie.push_back(bitmap.cacheKey() >> 32);
                        // The window takes each frame as it comes: it is never many behind.
                        if (stato->Serie.size() > kSerieTenute) stato->Serie.erase(stato->Serie.begin());
                        stato->Pronto = true;
                        stato->Esito = std::move(esito);
                        stato->Info = info;
                        stato->Topologia = topologia;
                        ++stato->Disegnati;
                    } else {
                        // Whatever it drew is on no bitmap the window has.
                        stato->Chiudi();
                    }
                }
            }
        } catch (...) {
            disegnato = false;
        }
        if (!disegnato) {
            std::lock_guard lock(stato->Lock);
            stato->Rinunciato = true;
            ++stato->Rinunce;
        }
        if (fatto) fatto();
    });
}

TBeachView_DisegnoDellaMappa::TPreso TBeachView_DisegnoDellaMappa::Prendi(QImage& a_bitmap, TBeachView_Fotogramma& a_esito) {
    TStato& s = *FStato;
    std::lock_guard lock(s.Lock);
    if (s.Pronto && s.DellaSerie(a_bitmap) && s.Bitmap.size() == a_bitmap.size()) {
        // A frame that gave up after this one leaves Rinunciato for its own call.
        s.Pronto = false;
        a_bitmap = s.Bitmap;
        a_esito = std::move(s.Esito);
        s.Esito = TBeachView_Fotogramma();
        return TPreso::Fotogramma;
    }
    if (s.Pronto) {
        // The window made itself another bitmap since: the frame is on none it shows.
        s.Chiudi();
        s.Rinunciato = false;
        return TPreso::Rinuncia;
    }
    if (!s.Rinunciato) return TPreso::Niente;
    s.Rinunciato = false;
    return TPreso::Rinuncia;
}

void TBeachView_DisegnoDellaMappa::Attendi() { GetBeachDrawerThread().Attendi(); }

int TBeachView_DisegnoDellaMappa::DisegnatiDopoUnaFusione() const {
    std::lock_guard lock(FStato->Lock);
    return FStato->Disegnati;
}

int TBeachView_DisegnoDellaMappa::Rinunce() const {
    std::lock_guard lock(FStato->Lock);
    return FStato->Rinunce;
}
