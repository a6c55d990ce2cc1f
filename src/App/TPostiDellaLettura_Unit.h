#pragma once
// The places of the spots of a reading's bookings, found batch by batch on the threads that make
// the bookings while the read goes on (each booking fresh in that thread's cache), so that the
// reading's bookings-per-spot table is put together afterwards without walking the bookings again.
//
// When asked before the read, the occupancies and the free days of the reading are counted beside
// it too, batch after batch in list order: each count is fed by whichever thread that made a
// batch finds it free (no thread of its own), and what is left when the read ends is counted then,
// the parts at once. The reading's build takes them instead of walking its list again.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TStatoOccupazioneCelle_Abstract;
class TTopologia;
class TTopologia_IndiceCelle;

class TPostiDellaLettura final : public IRepository_PO_LottoLetto {
public:
    // a_topologia, when given: the published topology the index was made of (a whole new one is
    // published for any change of its spots).
    explicit TPostiDellaLettura(std::shared_ptr<const TTopologia_IndiceCelle> a_indice,
                                const TTopologia* a_topologia = nullptr);
    ~TPostiDellaLettura() override;

    // Before the read: the occupancy of a_periodoLetto and of a_periodoDisegno over a_celle spots,
    // and the free days over a_periodoDisegno of the index's spots, counted as the batches come
    // (either period may be null; a period whose occupancy cannot be counted so is left out).
    // a_giorniLiberi false: the occupancies alone.
    void ContaAncheOccupazioniEGiorniLiberi(const TPeriodoDiOsservazione* a_periodoLetto,
                                            const TPeriodoDiOsservazione* a_periodoDisegno, int32_t a_celle,
                                            bool a_giorniLiberi = true);

    void LottoLetto(size_t a_lotto, const std::vector<std::unique_ptr<TPrenotazione>>& a_prenotazioni) override;
    std::shared_ptr<const TTopologia_IndiceCelle> CelleDeiTesti() const override { return FIndice; }

    const std::shared_ptr<const TTopologia_IndiceCelle>& Indice() const { return FIndice; }
    const TTopologia* Topologia() const { return FTopologia; }
    // The table of a_lista, when the batches told hold exactly its bookings in its order;
    // nothing otherwise (a batch not told, a list changed since).
    std::optional<TPrenotazioniPerCella> Tabella(const TElencoDi_Prenotazione* a_lista) const;

    // Once the read is over, with no batch still being told: true when the batches told hold
    // exactly a_lista's bookings in its order, the counts then finished; otherwise the counts are
    // dropped (none of a_lista's bookings is read).
    bool Concludi(const TElencoDi_Prenotazione* a_lista);
    // The counts of a concluded reading, each taken once, for the very period (same kind and
    // days) and number of spots they were counted for; null otherwise.
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> PrendiOccupazioneDelGiorno(const TPeriodoDiOsservazione* a_periodo,
                                                                                int32_t a_celle);
    std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni::TContaInLotti> PrendiContaInLotti(
        const TPeriodoDiOsservazione* a_periodo, int32_t a_celle);
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno::TCreaInLotti> PrendiGiorniLiberi(
        const TPeriodoDiOsservazione* a_periodo, const std::shared_ptr<const TTopologia_IndiceCelle>& a_indice);

private:
    struct TLotto {
        bool Detto = false;
        std::vector<const TPrenotazione*> Prenotazioni;
        std::vector<TPrenotazioniPerCella::TVoce> Voci;
        // The counts fed this batch so far; once every one of them was, its positions are let go
        // when the table comes with the free days (they are a season's largest part in wait).
        std::atomic<uint32_t> Nutriti{0};
        std::atomic<bool> VociLasciate{false};
    };
    struct TConteggi;
    // The counts asked for; null when there is nothing to count.
    std::unique_ptr<TConteggi> Internal_Conteggi(const TPeriodoDiOsservazione* a_periodoLetto,
                                                 const TPeriodoDiOsservazione* a_periodoDisegno, int32_t a_celle,
                                                 bool a_giorniLiberi) const;
    // The batches told hold exactly a_lista's bookings in its order (under FLock).
    bool Internal_Stessa(const TElencoDi_Prenotazione* a_lista) const;
    // The told batch a_lotto, or null.
    TLotto* Internal_Detto(size_t a_lotto) const;
    // Each count free on this thread fed the batches told since its last one.
    void Internal_Avanza();
    // Consumer a_c fed a_lotto (under its own lock).
    void Internal_Nutri(size_t a_c, TLotto& a_lotto);

    std::shared_ptr<const TTopologia_IndiceCelle> FIndice;
    const TTopologia* FTopologia;
    mutable std::mutex FLock;
    std::vector<std::unique_ptr<TLotto>> FLotti;  // by batch number
    std::unique_ptr<TConteggi> FConteggi;
};
