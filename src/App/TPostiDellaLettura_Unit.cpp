#include "App/TPostiDellaLettura_Unit.h"

#include <QThread>
#include <algorithm>
#include <span>
#include <typeinfo>

#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"

// A period as counted: its kind, and the span and halves it resolved to then (a period of today
// or of the week resolves to other days tomorrow).
struct TPostiDellaLettura_Periodo {
    std::unique_ptr<TPeriodoDiOsservazione> Periodo;
    TPeriodoDiOsservazione_Risolvi_Result Risolto;

    // False for a period that cannot be resolved.
    bool Imposta(const TPeriodoDiOsservazione* a_periodo) {
        try {
            Periodo = a_periodo->DeepClone();
            Risolto = Periodo->Risolvi();
            return Risolto.Valido;
        } catch (...) {
            Periodo.reset();
            return false;
        }
    }
    // A period of the same kind that resolves now to what this one resolved to: what was counted
    // over this one is its count.
    bool Stesso(const TPeriodoDiOsservazione* a_periodo) const {
        if (!Periodo || !a_periodo) return false;
        const TPeriodoDiOsservazione& mio = *Periodo;
        if (typeid(mio) != typeid(*a_periodo)) return false;
        TPeriodoDiOsservazione_Risolvi_Result r;
        try {
            r = a_periodo->Risolvi();
        } catch (...) {
            return false;
        }
        const TPeriodoDiOsservazione_Risolvi_Result& q = Risolto;
        return r.Valido && q.Valido && r.DataOraDa == q.DataOraDa && r.DataOraA == q.DataOraA &&
               r.Porzione == q.Porzione && r.DataDaIncludeMattina == q.DataDaIncludeMattina &&
               r.DataAIncludePomeriggio == q.DataAIncludePomeriggio && r.NumeroDiGG_Intero == q.NumeroDiGG_Intero;
    }
};

// The counts asked for, and who feeds them: one consumer per part of the spots (the parts of
// every count in parts, and of the free days) and one for what goes booking after booking.
struct TPostiDellaLettura::TConteggi {
    struct TOccupazione {
        TPostiDellaLettura_Periodo Periodo;
        // Counted booking by booking (one day), or in parts (several days).
        std::unique_ptr<TStatoOccupazioneCelle_GiornoOPorzione> Giorno;
        std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni::TContaInLotti> InLotti;
        bool Guasta = false;
    };
    struct TConsumatore {
        std::mutex Lock;
        size_t Prossimo = 0;  // the next batch it is to be fed
    };
    int32_t Celle = 0;
    uint32_t Parti = 0;
    std::vector<TOccupazione> Occupazioni;
    TPostiDellaLettura_Periodo PeriodoGiorniLiberi;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno::TCreaInLotti> GiorniLiberi;
    // Parti part consumers, then the one booking after booking.
    std::vector<std::unique_ptr<TConsumatore>> Consumatori;
    bool Conclusi = false;

    // Consumer a_c fed one batch.
    void Nutri(size_t a_c, const TLotto& a_lotto) {
        const std::span<const TPrenotazione* const> prenotazioni(a_lotto.Prenotazioni);
        const std::span<const TPrenotazioniPerCella::TVoce> voci(a_lotto.Voci);
        if (a_c < Parti) {
            const auto k = uint32_t(a_c);
            for (TOccupazione& o : Occupazioni)
                if (o.InLotti) o.InLotti->ContaParte(k, prenotazioni, voci);
            if (GiorniLiberi) GiorniLiberi->ContaParte(k, voci);
            return;
        }
        for (TOccupazione& o : Occupazioni) {
            if (o.InLotti) o.InLotti->ContaGenerale(prenotazioni);
            if (!o.Giorno || o.Guasta) continue;
            try {
                for (const TPrenotazione* po : prenotazioni) o.Giorno->ContaPrenotazione(po);
            } catch (...) {
                o.Guasta = true;
            }
        }
        if (GiorniLiberi) GiorniLiberi->ContaAltre(voci);
    }
    // Consumer a_c after the last batch.
    void Finisci(size_t a_c) {
        if (a_c < Parti) {
            if (GiorniLiberi) GiorniLiberi->FinisciParte(uint32_t(a_c));
            return;
        }
        for (TOccupazione& o : Occupazioni) {
            if (!o.Giorno || o.Guasta) continue;
            try {
                o.Giorno->ConcludiConta();
            } catch (...) {
                o.Guasta = true;
            }
        }
    }
};

TPostiDellaLettura::TPostiDellaLettura(std::shared_ptr<const TTopologia_IndiceCelle> a_indice,
                                       const TTopologia* a_topologia)
    : FIndice(std::move(a_indice)), FTopologia(a_topologia) {}

TPostiDellaLettura::~TPostiDellaLettura() = default;

void TPostiDellaLettura::ContaAncheOccupazioniEGiorniLiberi(const TPeriodoDiOsservazione* a_periodoLetto,
                                                            const TPeriodoDiOsservazione* a_periodoDisegno,
                                                            int32_t a_celle, bool a_giorniLiberi) {
    std::lock_guard lock(FLock);
    if (!FLotti.empty()) return;  // the read has begun: its counts are made afterwards
    try {
        FConteggi = Internal_Conteggi(a_periodoLetto, a_periodoDisegno, a_celle, a_giorniLiberi);
    } catch (...) {
        FConteggi.reset();  // nothing counted beside the read: the build counts as always
    }
}

std::unique_ptr<TPostiDellaLettura::TConteggi> TPostiDellaLettura::Internal_Conteggi(
    const TPeriodoDiOsservazione* a_periodoLetto, const TPeriodoDiOsservazione* a_periodoDisegno, int32_t a_celle,
    bool a_giorniLiberi) const {
    auto c = std::make_unique<TConteggi>();
    c->Celle = a_celle;
    c->Parti = uint32_t(std::clamp(QThread::idealThreadCount(), 2, 4));
    // The drawn occupancy is made only beside that of several days read.
    const TPeriodoDiOsservazione* disegno = a_periodoLetto && a_periodoLetto->TotaleGiorni() > 1 ? a_periodoDisegno : nullptr;
    for (const TPeriodoDiOsservazione* periodo : {a_periodoLetto, disegno}) {
        if (!periodo) continue;
        TConteggi::TOccupazione o;
        if (!o.Periodo.Imposta(periodo)) continue;
        if (const auto* giorno = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(o.Periodo.Periodo.get())) {
            o.Giorno = std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(giorno, nullptr, a_celle, QString());
        } else if (dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(o.Periodo.Periodo.get())) {
            o.InLotti = std::make_unique<TStatoOccupazioneCelle_PiuGiorni::TContaInLotti>(
                o.Periodo.Periodo.get(), a_celle, c->Parti, FIndice ? FIndice->Count() : 0);
            if (o.InLotti->Parti() == 0) o.InLotti.reset();
        }
        if (o.Giorno || o.InLotti) c->Occupazioni.push_back(std::move(o));
    }
    if (a_giorniLiberi && a_periodoDisegno && FIndice && c->PeriodoGiorniLiberi.Imposta(a_periodoDisegno)) {
        c->GiorniLiberi =
            std::make_unique<TStatoPO_PiuCelle_UnGiorno::TCreaInLotti>(c->PeriodoGiorniLiberi.Periodo.get(), FIndice, c->Parti);
        if (c->GiorniLiberi->Parti() == 0) c->GiorniLiberi.reset();
    }
    if (c->Occupazioni.empty() && !c->GiorniLiberi) return nullptr;
    for (uint32_t k = 0; k <= c->Parti; ++k) c->Consumatori.push_back(std::make_unique<TConteggi::TConsumatore>());
    return c;
}

void TPostiDellaLettura::LottoLetto(size_t a_lotto, const std::vector<std::unique_ptr<TPrenotazione>>& a_prenotazioni) {
    // Made outside the lock: batches come from several threads at once.
    auto lotto = std::make_unique<TLotto>();
    lotto->Prenotazioni.reserve(a_prenotazioni.size());
    for (const auto& po : a_prenotazioni) lotto->Prenotazioni.push_back(po.get());
    TPrenotazioniPerCella::Voci(a_prenotazioni, FIndice.get(), lotto->Voci);
    lotto->Detto = true;
    {
        std::lock_guard lock(FLock);
        if (FLotti.size() <= a_lotto) FLotti.resize(a_lotto + 1);
        FLotti[a_lotto] = std::move(lotto);
    }
    // The thread that steps the rows (the one whose reads tell this observer) leaves the counts
    // to the others: each batch it makes itself holds up the read already.
    if (TRepository_PO_OsservaLotti::Corrente() != this) Internal_Avanza();
}

TPostiDellaLettura::TLotto* TPostiDellaLettura::Internal_Detto(size_t a_lotto) const {
    std::lock_guard lock(FLock);
    return a_lotto < FLotti.size() && FLotti[a_lotto] && FLotti[a_lotto]->Detto ? FLotti[a_lotto].get() : nullptr;
}

void TPostiDellaLettura::Internal_Avanza() {
    TConteggi* c = FConteggi.get();
    if (!c || c->Conclusi) return;
    for (size_t i = 0; i < c->Consumatori.size(); ++i) {
        TConteggi::TConsumatore& consumatore = *c->Consumatori[i];
        // A consumer busy on another thread is left to it; one freed meanwhile with a batch
        // waiting is taken again.
        for (;;) {
            std::unique_lock lock(consumatore.Lock, std::try_to_lock);
            if (!lock.owns_lock()) break;
            while (TLotto* l = Internal_Detto(consumatore.Prossimo)) {
                Internal_Nutri(i, *l);
                ++consumatore.Prossimo;
            }
            lock.unlock();
            if (!Internal_Detto(consumatore.Prossimo)) break;
        }
    }
}

void TPostiDellaLettura::Internal_Nutri(size_t a_c, TLotto& a_lotto) {
    TConteggi& c = *FConteggi;
    c.Nutri(a_c, a_lotto);
    // The last count to take the batch lets its positions go: nobody reads them again, and the
    // table is taken from the free days (without them, Tabella answers nothing and the build
    // walks the list).
    if (c.GiorniLiberi && a_lotto.Nutriti.fetch_add(1, std::memory_order_acq_rel) + 1 == c.Consumatori.size()) {
        a_lotto.VociLasciate.store(true, std::memory_order_release);
        std::vector<TPrenotazioniPerCella::TVoce>().swap(a_lotto.Voci);
    }
}

bool TPostiDellaLettura::Internal_Stessa(const TElencoDi_Prenotazione* a_lista) const {
    if (!a_lista) return false;
    // The list's own pointers against those told, in order: no booking is read for it.
    const auto& lista = a_lista->List();
    size_t i = 0;
    for (const auto& lotto : FLotti) {
        if (!lotto || !lotto->Detto) return false;
        for (const TPrenotazione* po : lotto->Prenotazioni)
            if (i >= lista.size() || lista[i++].get() != po) return false;
    }
    return i == lista.size();
}

std::optional<TPrenotazioniPerCella> TPostiDellaLettura::Tabella(const TElencoDi_Prenotazione* a_lista) const {
    std::lock_guard lock(FLock);
    if (!Internal_Stessa(a_lista)) return std::nullopt;
    std::vector<const std::vector<TPrenotazioniPerCella::TVoce>*> parti;
    parti.reserve(FLotti.size());
    for (const auto& lotto : FLotti) {
        if (lotto->VociLasciate.load(std::memory_order_acquire)) return std::nullopt;
        parti.push_back(&lotto->Voci);
    }
    return TPrenotazioniPerCella::Crea_DaVoci(parti, FIndice);
}

bool TPostiDellaLettura::Concludi(const TElencoDi_Prenotazione* a_lista) {
    if (!FConteggi) return false;
    bool stessa = false;
    {
        std::lock_guard lock(FLock);
        stessa = Internal_Stessa(a_lista);
    }
    if (!stessa) {
        // Counted over bookings the list may no longer hold: never to be read.
        FConteggi.reset();
        return false;
    }
    TConteggi& c = *FConteggi;
    if (c.Conclusi) return true;
    const size_t lotti = FLotti.size();
    const auto finisci = [&](size_t a_c) {
        TConteggi::TConsumatore& consumatore = *c.Consumatori[a_c];
        std::lock_guard lock(consumatore.Lock);
        for (; consumatore.Prossimo < lotti; ++consumatore.Prossimo) Internal_Nutri(a_c, *FLotti[consumatore.Prossimo]);
        c.Finisci(a_c);
    };
    // What the threads of the read left: every consumer at once, each fed the rest in order;
    // a few thousand bookings in all are sooner counted here than threads are started.
    constexpr size_t kPrenotazioniQui = 2048;
    size_t restanti = 0;
    for (const auto& consumatore : c.Consumatori)
        for (size_t n = consumatore->Prossimo; n < lotti; ++n) restanti += FLotti[n]->Prenotazioni.size();
    if (restanti <= kPrenotazioniQui)
        for (size_t k = 0; k < c.Consumatori.size(); ++k) finisci(k);
    else
        TInParti_Esegui(c.Consumatori.size(), finisci);
    c.Conclusi = true;
    return true;
}

std::unique_ptr<TStatoOccupazioneCelle_Abstract> TPostiDellaLettura::PrendiOccupazioneDelGiorno(
    const TPeriodoDiOsservazione* a_periodo, int32_t a_celle) {
    std::lock_guard lock(FLock);
    if (!FConteggi || !FConteggi->Conclusi || FConteggi->Celle != a_celle) return nullptr;
    for (TConteggi::TOccupazione& o : FConteggi->Occupazioni)
        if (o.Giorno && !o.Guasta && o.Periodo.Stesso(a_periodo)) return std::move(o.Giorno);
    return nullptr;
}

std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni::TContaInLotti> TPostiDellaLettura::PrendiContaInLotti(
    const TPeriodoDiOsservazione* a_periodo, int32_t a_celle) {
    std::lock_guard lock(FLock);
    if (!FConteggi || !FConteggi->Conclusi || FConteggi->Celle != a_celle) return nullptr;
    for (TConteggi::TOccupazione& o : FConteggi->Occupazioni)
        if (o.InLotti && o.Periodo.Stesso(a_periodo)) return std::move(o.InLotti);
    return nullptr;
}

std::unique_ptr<TStatoPO_PiuCelle_UnGiorno::TCreaInLotti> TPostiDellaLettura::PrendiGiorniLiberi(
    const TPeriodoDiOsservazione* a_periodo, const std::shared_ptr<const TTopologia_IndiceCelle>& a_indice) {
    std::lock_guard lock(FLock);
    if (!FConteggi || !FConteggi->Conclusi || !FConteggi->GiorniLiberi || !a_indice || a_indice != FIndice ||
        !FConteggi->GiorniLiberi->Completa() ||
        !FConteggi->PeriodoGiorniLiberi.Stesso(a_periodo))
        return nullptr;
    return std::move(FConteggi->GiorniLiberi);
}
