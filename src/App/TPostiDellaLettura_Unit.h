#pragma once
// The places of the spots of a reading's bookings, found batch by batch on the threads that make
// the bookings while the read goes on (each booking fresh in that thread's cache), so that the
// reading's bookings-per-spot table is put together afterwards without walking the bookings again.

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "TPrenotazioniPerCella_Unit.h"
#include "TRepository_PO_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;
class TTopologia_IndiceCelle;

class TPostiDellaLettura final : public IRepository_PO_LottoLetto {
public:
    explicit TPostiDellaLettura(std::shared_ptr<const TTopologia_IndiceCelle> a_indice);
    ~TPostiDellaLettura() override;

    void LottoLetto(size_t a_lotto, const std::vector<std::unique_ptr<TPrenotazione>>& a_prenotazioni) override;

    const std::shared_ptr<const TTopologia_IndiceCelle>& Indice() const { return FIndice; }
    // The table of a_lista, when the batches told hold exactly its bookings in its order;
    // nothing otherwise (a batch not told, a list changed since).
    std::optional<TPrenotazioniPerCella> Tabella(const TElencoDi_Prenotazione* a_lista) const;

private:
    struct TLotto {
        bool Detto = false;
        std::vector<const TPrenotazione*> Prenotazioni;
        std::vector<TPrenotazioniPerCella::TVoce> Voci;
    };
    std::shared_ptr<const TTopologia_IndiceCelle> FIndice;
    mutable std::mutex FLock;
    std::vector<std::unique_ptr<TLotto>> FLotti;  // by batch number
};
