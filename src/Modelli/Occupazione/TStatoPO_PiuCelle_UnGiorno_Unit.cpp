/*
 * Builds and queries the joint state of a group of spots over one observation period, with one
 * spot state in FList per spot whose state could be made. A build empties the list, sets the
 * period, appends the states in the order of the ids given and ends by setting FIndiceCelle, which
 * maps a spot id to its place in FList. The build can also be fed in batches through TCreaInLotti,
 * and a few spots can be made again in place by Internal_Sostituisci. The queries combine the
 * answers of the single spots: a day counts as occupied as soon as one spot is occupied. Whatever
 * moves the places in FList has to set the index again, because GetCellaId goes by it alone.
 */
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Foundation/Format_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TCellaId_SpiaggiaId_List_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TStatoPO_PiuCelle_UnGiorno_detail {
// Fewer spots than this to a thread cost more to hand over than they take.
constexpr qsizetype kCellePerParte = 1024;
// A spot made again takes about its period's days: a merge's spots go to threads from this many
// days of spots a thread (a season's few dozen spots take milliseconds).
constexpr size_t kGiorniDiCellaPerParte = 2048;
// The threshold can be changed while other threads read it, hence the atomic. As a static inside a
// function it is initialised at its first use, whatever the order in which other statics are set
// up.
std::atomic<size_t>& GiorniPerParte() {
    static std::atomic<size_t> giorni{kGiorniDiCellaPerParte};
    return giorni;
}
}  // namespace TStatoPO_PiuCelle_UnGiorno_detail

// Zero is not a usable share of work, so it puts the default back: after a call with 0 the getter
// returns 2048 again.
void TStatoPO_PiuCelle_UnGiorno::GiorniDiCellaPerParte(size_t a_giorni) {
    TStatoPO_PiuCelle_UnGiorno_detail::GiorniPerParte().store(
        a_giorni > 0 ? a_giorni : TStatoPO_PiuCelle_UnGiorno_detail::kGiorniDiCellaPerParte);
}
size_t TStatoPO_PiuCelle_UnGiorno::GiorniDiCellaPerParte() {
    return TStatoPO_PiuCelle_UnGiorno_detail::GiorniPerParte().load();
}

namespace {
// The day number of a date and time: the fraction, which holds the time of day, is cut off, so
// 45000.25 and 45000.9 both give 45000. Whole numbers let the day loops below count and compare
// exactly.
int64_t TStatoPO_PiuCelle_UnGiorno_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
}  // namespace

TStatoPO_PiuCelle_UnGiorno::TStatoPO_PiuCelle_UnGiorno() = default;
TStatoPO_PiuCelle_UnGiorno::~TStatoPO_PiuCelle_UnGiorno() = default;

// The index goes together with the list, as its places would otherwise point into an empty vector.
// The period and the current spot id stay as they were.
void TStatoPO_PiuCelle_UnGiorno::Clear() {
    FList.clear();
    FIndiceCelle.reset();
}

// Makes a new map and swaps it in instead of changing the old one, which clones may share. For an
// id present twice the first place wins, as in the walk over the list in GetCellaId: the ids A, B,
// A give A at 0 and B at 1.
void TStatoPO_PiuCelle_UnGiorno::Internal_IndicizzaCelle() {
    auto indice = std::make_shared<QHash<QString, int32_t>>();
    indice->reserve(qsizetype(FList.size()));
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i] && !indice->contains(FList[i]->CellaId())) indice->insert(FList[i]->CellaId(), int32_t(i));
    FIndiceCelle = std::move(indice);
}

std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TStatoPO_PiuCelle_UnGiorno::DeepClone() const {
    auto out = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    out->DeepCopy(this);
    return out;
}

// Each spot state is cloned, so the two objects can change their bookings independently
// afterwards. A null source just leaves the list empty, with the period and the current spot id
// untouched.
void TStatoPO_PiuCelle_UnGiorno::DeepCopy(const TStatoPO_PiuCelle_UnGiorno* a_source) {
    Clear();
    if (!a_source || a_source == this) return;
    FPeriodoDiOsservazione = a_source->FPeriodoDiOsservazione ? a_source->FPeriodoDiOsservazione->DeepClone() : nullptr;
    FCellaCorrenteId = a_source->FCellaCorrenteId;
    for (const auto& s : a_source->FList) FList.push_back(s->DeepClone());
    // The same spots in the same places: the index is shared (it is never changed in place).
    FIndiceCelle = a_source->FIndiceCelle;
}

// The common start of the builds: no spots, no index, room for the expected number. The period is
// not touched here, each build sets its own. A negative count is taken as 0, since the cast to
// size_t would turn it into an enormous reservation.
void TStatoPO_PiuCelle_UnGiorno::Internal_Prepara(qsizetype a_count) {
    FList.clear();
    FIndiceCelle.reset();
    FList.reserve(size_t(std::max<qsizetype>(0, a_count)));
}

// Asks the beach state for each spot in turn. Empty ids and spots without a state are left out, so
// a place in FList need not be the place in the array: for the ids A, empty, C the spot C stands
// at place 1. This is why the index is made from the finished list and not from the array.
void TStatoPO_PiuCelle_UnGiorno::Crea(const QStringList& a_cellaId_array,
                                      const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, const TTopologia*,
                                      TSpiaggia* a_spiaggia) {
    Internal_Prepara(a_cellaId_array.size());
    const TPeriodoDiOsservazione* p = a_statoSpiaggia ? a_statoSpiaggia->GetPeriodoLetturaDb() : nullptr;
    FPeriodoDiOsservazione = p ? p->DeepClone() : nullptr;
    if (!a_statoSpiaggia) return;
    for (const QString& id : a_cellaId_array) {
        if (id.isEmpty()) continue;
        if (auto s = a_statoSpiaggia->OttieniInformazioniSuCella(id, a_spiaggia, QString())) FList.push_back(std::move(s));
    }
    Internal_IndicizzaCelle();
}

void TStatoPO_PiuCelle_UnGiorno::Crea_DaPiuSpiagge(const TCellaId_SpiaggiaId_List* a_cellaId_spiaggiaId_list,
                                                   const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                                                   const TTopologia* a_topologia) {
    Internal_Prepara(a_cellaId_spiaggiaId_list ? a_cellaId_spiaggiaId_list->Count() : 0);
    const TPeriodoDiOsservazione* p = a_statoSpiaggia ? a_statoSpiaggia->GetPeriodoLetturaDb() : nullptr;
    FPeriodoDiOsservazione = p ? p->DeepClone() : nullptr;
    if (!a_statoSpiaggia || !a_cellaId_spiaggiaId_list) return;
    const TCalvexa_TieniDati tieni;  // the project's topology stays alive while it is used here
    // A topology given by the caller comes before the project's. With neither, or with one that
    // has no beaches, the spots are still asked for, with a null beach.
    const TTopologia* topologia = a_topologia ? a_topologia : Prenotazione_DatiDelProgetto::Topologia();
    for (const auto& pair : a_cellaId_spiaggiaId_list->ToArray()) {
        if (pair.CellaId.isEmpty()) continue;
        TSpiaggia* spiaggia = topologia && topologia->Spiagge() ? topologia->Spiagge()->Find(pair.SpiaggiaId) : nullptr;
        if (auto s = a_statoSpiaggia->OttieniInformazioniSuCella(pair.CellaId, spiaggia, QString()))
            FList.push_back(std::move(s));
    }
    Internal_IndicizzaCelle();
}

void TStatoPO_PiuCelle_UnGiorno::Crea_PerBarraGiorniLiberiSuCella(
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, const QStringList& a_cellaId_array,
    const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, const TTopologia*, TSpiaggia* a_spiaggia,
    const QHash<QString, std::vector<TPrenotazione*>>* a_candidatiPerCella,
    const std::shared_ptr<const TTopologia_IndiceCelle>& a_indiceCelle) {
    // The bookings of each spot, found once: asking the whole list for every spot of a large
    // beach costs spots times bookings.
    QHash<QString, std::vector<TPrenotazione*>> own;
    // The table is made here only when the caller brought none, and only for a build over a
    // period: without a period the candidates are not used, since the beach state itself is asked
    // for each spot.
    if (a_periodoDiOsservazione_disegno && a_statoSpiaggia && !a_candidatiPerCella) {
        // Only the asked spots: a tap on one spot does not index the whole season.
        const QSet<QString> soloCelle(a_cellaId_array.begin(), a_cellaId_array.end());
        own = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_statoSpiaggia->GetPOList(), &soloCelle);
    }
    const QHash<QString, std::vector<TPrenotazione*>>& perSpot = a_candidatiPerCella ? *a_candidatiPerCella : own;
    // The lookup below returns a reference, so the empty answer has to outlive the call; a local
    // vector made inside the lambda would be gone by the time it is read.
    static const std::vector<TPrenotazione*> kNone;
    Internal_CreaPerBarra(
        a_periodoDiOsservazione_disegno, a_cellaId_array, a_statoSpiaggia, a_spiaggia,
        [&](qsizetype, const QString& a_id) -> const std::vector<TPrenotazione*>& {
            // This may run on several threads at once, which works only because the lookup leaves
            // the table unchanged. An operator[] that inserts missing spots could not stand here.
            const auto it = perSpot.constFind(a_id);
            return it != perSpot.constEnd() ? it.value() : kNone;
        },
        a_indiceCelle);
}

void TStatoPO_PiuCelle_UnGiorno::Crea_PerBarraGiorniLiberiSuCella(
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, const QStringList& a_cellaId_array,
    const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, const TTopologia*, TSpiaggia* a_spiaggia,
    const TPrenotazioniPerCella& a_perCella, const std::shared_ptr<const TTopologia_IndiceCelle>& a_indiceCelle) {
    // Bookings may be taken by place only if the table was made from this very index and the array
    // is the index's own list. The same data pointer and the same size prove the latter without
    // comparing a single text; an equal but separate copy of the ids simply takes the slower
    // lookup by id.
    const bool perPosto = a_indiceCelle && a_perCella.Indice() == a_indiceCelle &&
                          a_cellaId_array.constData() == a_indiceCelle->Ids().constData() &&
                          a_cellaId_array.size() == a_indiceCelle->Ids().size();
    Internal_CreaPerBarra(
        a_periodoDiOsservazione_disegno, a_cellaId_array, a_statoSpiaggia, a_spiaggia,
        [&](qsizetype a_i, const QString& a_id) -> const std::vector<TPrenotazione*>& {
            return perPosto ? a_perCella.DiPosto(int32_t(a_i)) : a_perCella.Di(a_id);
        },
        a_indiceCelle);
}

void TStatoPO_PiuCelle_UnGiorno::Internal_CreaPerBarra(const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                                                       const QStringList& a_cellaId_array,
                                                       const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                                                       TSpiaggia* a_spiaggia, const TCandidatiDi& a_candidatiDi,
                                                       const std::shared_ptr<const TTopologia_IndiceCelle>& a_indiceCelle) {
    Internal_Prepara(a_cellaId_array.size());
    if (a_periodoDiOsservazione_disegno) FPeriodoDiOsservazione = a_periodoDiOsservazione_disegno->DeepClone();
    if (!a_statoSpiaggia) return;
    // One copy of the period for every spot's state.
    const std::shared_ptr<const TPeriodoDiOsservazione> periodo =
        FPeriodoDiOsservazione ? std::shared_ptr<const TPeriodoDiOsservazione>(FPeriodoDiOsservazione->DeepClone()) : nullptr;
    // The state of the spot at place i of the array, or null if there is none to add. Over a
    // period it comes from the spot's candidate bookings; without one the beach state is asked.
    const auto statoDi = [&](qsizetype i) -> std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> {
        const QString& id = a_cellaId_array[i];
        if (id.isEmpty()) return nullptr;
        if (!FPeriodoDiOsservazione) return a_statoSpiaggia->OttieniInformazioniSuCella(id, a_spiaggia, QString());
        return TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(periodo, id, a_candidatiDi(i, id), a_spiaggia,
                                                                 QString(), QString());
    };
    // Over a period each spot's state is made from its own bookings alone (read, never changed):
    // the spots of a large beach are shared out between threads, each part kept in spot order.
    const qsizetype n = a_cellaId_array.size();
    // Without a period there is one part only, because the states then come from a_statoSpiaggia,
    // which is not called from several threads here.
    const size_t parti =
        FPeriodoDiOsservazione ? TInParti_Quante(size_t(n), size_t(TStatoPO_PiuCelle_UnGiorno_detail::kCellePerParte)) : 1;
    std::vector<std::vector<std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>>> risultati(parti);
    TInParti_Esegui(parti, [&](size_t a_parte) {
        // The end of one part is computed by the same formula as the start of the next, so the
        // ranges leave no gap and do not overlap even when the division has a remainder: 2500
        // spots in 3 parts start at 0, 833 and 1666. Each part writes to its own vector, so no
        // lock is needed.
        const qsizetype da = n * qsizetype(a_parte) / qsizetype(parti), a = n * qsizetype(a_parte + 1) / qsizetype(parti);
        auto& out = risultati[a_parte];
        out.reserve(size_t(a - da));
        for (qsizetype i = da; i < a; ++i)
            if (auto s = statoDi(i)) out.push_back(std::move(s));
    });
    // Joining the parts in their order restores the order of the array. The topology's own map can
    // then serve as the index only if no spot was left out, since one missing state would shift
    // all the places after it. The pointer made for it points at the map but keeps the whole
    // topology index alive.
    for (auto& parte : risultati)
        for (auto& s : parte) FList.push_back(std::move(s));
    // One state per id of the topology's list, in its order: its places are this list's.
    if (a_indiceCelle && a_cellaId_array.constData() == a_indiceCelle->Ids().constData() &&
        a_cellaId_array.size() == a_indiceCelle->Ids().size() && FList.size() == size_t(a_cellaId_array.size()))
        FIndiceCelle = std::shared_ptr<const QHash<QString, int32_t>>(a_indiceCelle, &a_indiceCelle->Posizioni());
    else
        Internal_IndicizzaCelle();
}

// ---- the free-days bar made batch by batch while the list is read

struct TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::TDati {
    // Set only once the constructor has accepted its input; until then Celle() answers 0.
    std::shared_ptr<const TTopologia_IndiceCelle> Indice;
    std::unique_ptr<TPeriodoDiOsservazione> Periodo;           // the state's own copy
    std::shared_ptr<const TPeriodoDiOsservazione> Condiviso;   // the spot states' one
    // First and last day of the period, worked out once by the constructor and handed over with
    // every booking.
    int64_t Primo = 0, Ultimo = 0;
    // The spots are dealt out in turn: place p belongs to part p % parts and stands there at entry
    // p / parts. With 10 places and 3 parts, part 1 holds the places 1, 4 and 7 at its entries 0,
    // 1 and 2. A part is written only by the thread that feeds it, so different parts need no lock
    // between them.
    struct TParte {
        // Set once the lists and the empty states have been laid out, so that this happens a
        // single time, whichever of ContaParte and FinisciParte comes first.
        bool Pronta = false;
        bool Finita = false;
        // Set when a state could not be made or an exception was caught. It is never taken back,
        // and Completa then refuses the whole count.
        bool Guasta = false;
        // By place / parts: the bookings of the spot in list order, and its state.
        std::vector<TPrenotazioniPerCella::TCandidati> Liste;
        std::vector<std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>> Stati;
        std::vector<uint32_t> ConCandidati;  // the places / parts given a booking, in that order
    };
    std::vector<TParte> Parti;
    // Bookings on spots that are not in the index, kept by the text of the spot id. Only
    // ContaAltre fills this map, and it has a failure flag of its own, so that work shares no
    // written data with the parts.
    QHash<QString, TPrenotazioniPerCella::TCandidati> Altre;
    bool AltreGuaste = false;

    size_t Celle() const { return Indice ? size_t(Indice->Count()) : 0; }
    // The part's empty spot states, made by the first thread that feeds it.
    void Prepara(uint32_t a_k) {
        TParte& p = Parti[a_k];
        if (p.Pronta) return;
        // Set before the work and not after it: if something below throws, the half-made part is
        // not laid out a second time, and the caller's catch marks it as failed.
        p.Pronta = true;
        static const std::vector<TPrenotazione*> kNessuna;
        const size_t n = Celle(), parti = Parti.size();
        // The number of places that fall to this part, rounded up: 10 places in 3 parts give 4, 3
        // and 3. The comparison comes first because n - a_k is unsigned and would wrap around for
        // a part beyond the last place.
        p.Liste.resize(n > a_k ? (n - a_k + parti - 1) / parti : 0);
        p.Stati.reserve(p.Liste.size());
        for (size_t i = a_k; i < n; i += parti) {
            p.Stati.push_back(TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(
                Condiviso, Indice->Ids()[qsizetype(i)], kNessuna, nullptr, QString(), QString()));
            // A null state keeps its entry so that the places stay aligned, but the mark stops
            // ContaParte and FinisciParte from reaching through it.
            if (!p.Stati.back()) p.Guasta = true;
        }
    }
};

TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::TCreaInLotti(const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                                                       std::shared_ptr<const TTopologia_IndiceCelle> a_indiceCelle,
                                                       uint32_t a_parti)
    : FDati(std::make_unique<TDati>()) {
    TDati& d = *FDati;
    // Input that cannot be used leaves Parti empty, and so does a period without days below. Every
    // later call then has nothing to work on and Completa answers false. Parti is sized last, so a
    // part exists only when the period, its days and the index are all there.
    if (!a_periodoDiOsservazione_disegno || !a_indiceCelle || a_parti == 0) return;
    d.Periodo = a_periodoDiOsservazione_disegno->DeepClone();
    if (!TStatoPO_UnaCella_PiuGiorni::GiorniDelPeriodo(d.Periodo.get(), d.Primo, d.Ultimo)) return;
    d.Condiviso = std::shared_ptr<const TPeriodoDiOsservazione>(d.Periodo->DeepClone());
    d.Indice = std::move(a_indiceCelle);
    d.Parti.resize(a_parti);
}

TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::~TCreaInLotti() = default;

uint32_t TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::Parti() const { return uint32_t(FDati->Parti.size()); }

// Each part is given the whole batch and picks out its own spots. The lists keep the order in
// which the batches arrive, so they must be handed over in list order. Once a part has failed or
// been finished, further batches are ignored.
void TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::ContaParte(uint32_t a_k,
                                                          std::span<const TPrenotazioniPerCella::TVoce> a_voci) {
    TDati& d = *FDati;
    if (a_k >= d.Parti.size() || d.Parti[a_k].Guasta || d.Parti[a_k].Finita) return;
    TDati::TParte& parte = d.Parti[a_k];
    try {
        d.Prepara(a_k);
        if (parte.Guasta) return;
        const size_t n = d.Celle(), parti = d.Parti.size();
        size_t primaDelPO = 0;  // the first of the voci of the booking of voce j
        for (size_t j = 0; j < a_voci.size(); ++j) {
            const TPrenotazioniPerCella::TVoce& v = a_voci[j];
            // Remembers where the run of the current booking begins. For the entries A, A, B, all
            // on place 5, the second A finds the first and is skipped, while B moves the start to
            // 2 and is added. The look back stays inside this batch, so all positions of a booking
            // have to come in the same one.
            if (j > 0 && a_voci[j - 1].PO != v.PO) primaDelPO = j;
            // The sign is tested before the cast, which would turn a negative place into a huge
            // one. Places outside the index are taken by ContaAltre, the others by the part they
            // belong to.
            if (v.Posto < 0 || size_t(v.Posto) >= n || size_t(v.Posto) % parti != a_k) continue;
            // Each booking once per spot, however many of its positions lie there (a booking's
            // positions are told one after the other).
            bool giaMessa = false;
            for (size_t w = primaDelPO; w < j && !giaMessa; ++w) giaMessa = a_voci[w].Posto == v.Posto;
            if (giaMessa) continue;
            const size_t i = size_t(v.Posto) / parti;
            TPrenotazioniPerCella::TCandidati& lista = parte.Liste[i];
            if (lista.empty()) parte.ConCandidati.push_back(uint32_t(i));
            lista.push_back(v.PO);
            // The list and the state are fed with the same booking in the same step, so that the
            // table and the occupancy taken at the end tell the same bookings.
            parte.Stati[i]->RegistraCandidato(v.PO, d.Primo, d.Ultimo, QString(), QString());
        }
    } catch (...) {
        // The exception ends here, and the caller learns of it only through Completa.
        parte.Guasta = true;
    }
}

// Takes exactly the entries that every ContaParte passes over. Comparing with the last booking of
// the spot is enough to add each one once, because the positions of a booking follow one another:
// A on X, A on Y, A on X leaves a single A under X. An entry without a valid place needs a
// non-null Id, as its text is the key.
void TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::ContaAltre(std::span<const TPrenotazioniPerCella::TVoce> a_voci) {
    TDati& d = *FDati;
    if (d.AltreGuaste || d.Parti.empty()) return;
    try {
        const size_t n = d.Celle();
        for (const TPrenotazioniPerCella::TVoce& v : a_voci) {
            if (v.Posto >= 0 && size_t(v.Posto) < n) continue;
            TPrenotazioniPerCella::TCandidati& altre = d.Altre[*v.Id];
            if (altre.empty() || altre.back() != v.PO) altre.push_back(v.PO);
        }
    } catch (...) {
        d.AltreGuaste = true;
    }
}

// Closes a part after its last batch. The layout is made here too, so that a part that was never
// fed still has the empty states of its spots.
void TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::FinisciParte(uint32_t a_k) {
    TDati& d = *FDati;
    if (a_k >= d.Parti.size() || d.Parti[a_k].Finita) return;
    TDati::TParte& parte = d.Parti[a_k];
    try {
        d.Prepara(a_k);
        // A state given no booking has nothing to finish.
        if (!parte.Guasta)
            for (const uint32_t i : parte.ConCandidati) parte.Stati[i]->FinisciCandidati();
        std::vector<uint32_t>().swap(parte.ConCandidati);
    } catch (...) {
        parte.Guasta = true;
    }
    // Set even after a failure: the part takes no more batches either way, and Completa tests both
    // flags.
    parte.Finita = true;
}

// To be asked once all the parts and ContaAltre are done, before anything is taken out. A single
// failed or unfinished part is enough for false, since its spots would lack bookings.
bool TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::Completa() const {
    const TDati& d = *FDati;
    if (d.Parti.empty() || d.AltreGuaste) return false;
    for (const auto& p : d.Parti)
        if (!p.Finita || p.Guasta) return false;
    return true;
}

// Puts the dealt-out lists back in the order of the index: with 3 parts, place 4 comes from part
// 1, entry 1. The lists are moved out, so the table can be taken only once. The index itself
// stays, because PrendiStato needs it too.
TPrenotazioniPerCella TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::PrendiTabella() {
    TDati& d = *FDati;
    const size_t n = d.Celle(), parti = d.Parti.size();
    std::vector<TPrenotazioniPerCella::TCandidati> perPosto(n);
    for (size_t i = 0; i < n && parti > 0; ++i) {
        auto& liste = d.Parti[i % parti].Liste;
        if (i / parti < liste.size()) perPosto[i] = std::move(liste[i / parti]);
    }
    return TPrenotazioniPerCella::Crea_DaPosti(d.Indice, std::move(perPosto), std::move(d.Altre));
}

// Moves the period and the spot states out, so this too works only once. It does not touch the
// lists of PrendiTabella, and the two can be called in either order.
std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TStatoPO_PiuCelle_UnGiorno::TCreaInLotti::PrendiStato() {
    TDati& d = *FDati;
    const size_t n = d.Celle(), parti = d.Parti.size();
    auto out = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    out->Internal_Prepara(qsizetype(n));
    out->FPeriodoDiOsservazione = std::move(d.Periodo);
    for (size_t i = 0; i < n && parti > 0; ++i) {
        auto& stati = d.Parti[i % parti].Stati;
        if (i / parti < stati.size() && stati[i / parti]) out->FList.push_back(std::move(stati[i / parti]));
    }
    // One state per id of the index, in its order: its places are this list's.
    if (out->FList.size() == n)
        out->FIndiceCelle = std::shared_ptr<const QHash<QString, int32_t>>(d.Indice, &d.Indice->Posizioni());
    else
        out->Internal_IndicizzaCelle();
    return out;
}

void TStatoPO_PiuCelle_UnGiorno::SostituisciCelle_PerBarraGiorniLiberi(
    const QStringList& a_cellaId_array, const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, TSpiaggia* a_spiaggia,
    const QHash<QString, std::vector<TPrenotazione*>>* a_candidatiPerCella) {
    Internal_Sostituisci(a_cellaId_array, a_statoSpiaggia, a_spiaggia, a_candidatiPerCella, nullptr);
}

void TStatoPO_PiuCelle_UnGiorno::SostituisciCelle_PerBarraGiorniLiberi(const QStringList& a_cellaId_array,
                                                                      const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                                                                      TSpiaggia* a_spiaggia,
                                                                      const TPrenotazioniPerCella& a_perCella) {
    Internal_Sostituisci(a_cellaId_array, a_statoSpiaggia, a_spiaggia, nullptr, &a_perCella);
}

// The only variant that hands over a_sostituite, and so the only one that may change a state where
// it stands instead of making it again.
void TStatoPO_PiuCelle_UnGiorno::SostituisciCelle_PerBarraGiorniLiberi(
    const QStringList& a_cellaId_array, const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, TSpiaggia* a_spiaggia,
    const TPrenotazioniPerCella& a_perCella, const QHash<QString, TSostituite>& a_sostituite) {
    Internal_Sostituisci(a_cellaId_array, a_statoSpiaggia, a_spiaggia, nullptr, &a_perCella, &a_sostituite);
}

// Works in four steps: find the places of the spots, change in place the states that allow it,
// make the others again, then put them into the list. Spots not already in the list are skipped,
// never added.
void TStatoPO_PiuCelle_UnGiorno::Internal_Sostituisci(
    const QStringList& a_cellaId_array, const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, TSpiaggia* a_spiaggia,
    const QHash<QString, std::vector<TPrenotazione*>>* a_candidatiPerCella, const TPrenotazioniPerCella* a_perCella,
    const QHash<QString, TSostituite>* a_sostituite) {
    if (!a_statoSpiaggia || FList.empty()) return;
    // The places of the spots to make again, each once.
    QHash<QString, size_t> places;
    for (const QString& id : a_cellaId_array) {
        if (id.isEmpty() || places.contains(id)) continue;
        // An index that is there is complete, so an id missing from it is passed over without
        // walking the list. The walk below serves only when there is no index.
        if (FIndiceCelle && !FIndiceCelle->isEmpty()) {
            const auto it = FIndiceCelle->constFind(id);
            if (it != FIndiceCelle->constEnd()) places.insert(id, size_t(it.value()));
            continue;
        }
        for (size_t i = 0; i < FList.size(); ++i)
            if (FList[i] && FList[i]->CellaId() == id) {
                places.insert(id, i);
                break;
            }
    }
    if (places.isEmpty()) return;
    // The candidates of each spot in list order, each booking once, as the whole build finds them.
    QHash<QString, std::vector<TPrenotazione*>> own;
    if (FPeriodoDiOsservazione && !a_candidatiPerCella && !a_perCella) {
        const QSet<QString> celle(places.keyBegin(), places.keyEnd());
        own = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_statoSpiaggia->GetPOList(), &celle);
    }
    const QHash<QString, std::vector<TPrenotazione*>>& perSpot = a_candidatiPerCella ? *a_candidatiPerCella : own;
    static const std::vector<TPrenotazione*> kNone;
    const std::shared_ptr<const TPeriodoDiOsservazione> periodo =
        FPeriodoDiOsservazione ? std::shared_ptr<const TPeriodoDiOsservazione>(FPeriodoDiOsservazione->DeepClone()) : nullptr;
    struct TDaRifare {
        QString Id;
        size_t Posto;
        std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> Stato;
        bool InPosto = false;  // its state changed where it stands
    };
    std::vector<TDaRifare> daRifare;
    daRifare.reserve(size_t(places.size()));
    for (auto it = places.constBegin(); it != places.constEnd(); ++it)
        daRifare.push_back({it.key(), it.value(), nullptr});
    // A merge's few bookings out of a state over this period and its copies in, where it stands,
    // rather than the state made again from all the spot's bookings: a short walk over the spot's
    // days each, done here.
    std::vector<TDaRifare*> daFare;
    // Holds pointers into daRifare, which therefore must not grow from here on.
    daFare.reserve(daRifare.size());
    for (TDaRifare& d : daRifare) {
        if (FPeriodoDiOsservazione && a_sostituite) {
            const auto s = a_sostituite->constFind(d.Id);
            TStatoPO_UnaCella_PiuGiorni* attuale = FList[d.Posto].get();
            // The tests stand in this order because the last one changes the state: it is reached
            // only when the state is of this spot and over the same period. If it answers false,
            // the spot is made again below like the others.
            d.InPosto = s != a_sostituite->constEnd() && attuale && attuale->CellaId() == d.Id && attuale->Periodo() &&
                        attuale->Periodo()->UgualeA(FPeriodoDiOsservazione.get()) &&
                        attuale->SostituisciCandidati(s->Vecchie, s->Nuove);
        }
        if (!d.InPosto) daFare.push_back(&d);
    }
    const auto rifai = [&](TDaRifare& a_d) {
        if (FPeriodoDiOsservazione) {
            const auto c = perSpot.constFind(a_d.Id);
            a_d.Stato = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(periodo, a_d.Id,
                                                                           a_perCella ? a_perCella->Di(a_d.Id)
                                                                           : c != perSpot.constEnd() ? c.value()
                                                                                                     : kNone,
                                                                           nullptr, QString(), QString());
        } else {
            a_d.Stato = a_statoSpiaggia->OttieniInformazioniSuCella(a_d.Id, a_spiaggia, QString());
        }
    };
    // Over a period each spot's state is made from its own bookings alone (read, never changed),
    // as the whole build makes them: many spots of a long period are shared out between threads,
    // but for a merge's (a_sostituite), made under the window's locks on the merging thread alone.
    const size_t giorni = FPeriodoDiOsservazione ? size_t(std::max(1, FPeriodoDiOsservazione->TotaleGiorni())) : 1;
    const size_t parti = FPeriodoDiOsservazione && !a_sostituite
                             ? TInParti_Quante(daFare.size() * giorni, GiorniDiCellaPerParte())
                             : 1;
    // Each thread writes only the Stato of its own entries. FList is changed after all of them are
    // done, on the calling thread.
    TInParti_Esegui(parti, [&](size_t a_parte) {
        const size_t n = daFare.size();
        for (size_t i = n * a_parte / parti; i < n * (a_parte + 1) / parti; ++i) rifai(*daFare[i]);
    });
    std::vector<size_t> gone;
    for (TDaRifare& d : daRifare) {
        if (d.InPosto) continue;
        if (d.Stato)
            FList[d.Posto] = std::move(d.Stato);
        else
            gone.push_back(d.Posto);
    }
    // A spot whose state can no longer be made leaves the list, as the whole build leaves it out.
    std::sort(gone.begin(), gone.end(), std::greater<size_t>());
    // The places run from the highest to the lowest, so an erasure does not shift those still to
    // come: with 2 and 5, the spot at 5 goes first and 2 is still right. The index is made again
    // only in this case, because a replaced state keeps both its id and its place.
    for (size_t i : gone) FList.erase(FList.begin() + std::ptrdiff_t(i));
    if (!gone.empty()) Internal_IndicizzaCelle();
}

void TStatoPO_PiuCelle_UnGiorno::Crea_SenzaDate(TDateTime a_dataDa, TDateTime a_dataA,
                                                const QStringList& a_cellaId_array,
                                                const QList<TPrenotazione*>& a_po_array,
                                                const TStatoOccupazioneCelle_Abstract* a_statoOccupazioneCelle,
                                                TSpiaggia* a_spiaggia) {
    Internal_Prepara(a_cellaId_array.size());
    // Only the day decides: two times on the same day give a period of that single whole day, two
    // different days a period over several days.
    if (TStatoPO_PiuCelle_UnGiorno_Giorno(a_dataDa) != TStatoPO_PiuCelle_UnGiorno_Giorno(a_dataA))
        FPeriodoDiOsservazione = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_dataDa, true, a_dataA, true);
    else
        FPeriodoDiOsservazione =
            std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(a_dataDa, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    if (!a_statoOccupazioneCelle) return;
    for (const QString& id : a_cellaId_array) {
        if (id.isEmpty()) continue;
        if (auto s = a_statoOccupazioneCelle->OttieniInformazioniSuCella_DaArray(id, a_po_array, a_spiaggia))
            FList.push_back(std::move(s));
    }
    Internal_IndicizzaCelle();
}

// For the whole group to be bookable every spot has to be, here and in the two methods below. With
// no spots the answer is true.
bool TStatoPO_PiuCelle_UnGiorno::GetPuoiPrenotareMattina() const {
    return std::all_of(FList.begin(), FList.end(), [](const auto& s) { return s->GetPuoiPrenotareMattina(); });
}
bool TStatoPO_PiuCelle_UnGiorno::GetPuoiPrenotarePomeriggio() const {
    return std::all_of(FList.begin(), FList.end(), [](const auto& s) { return s->GetPuoiPrenotarePomeriggio(); });
}
bool TStatoPO_PiuCelle_UnGiorno::GetPuoiPrenotareTuttoIlGiorno() const {
    return std::all_of(FList.begin(), FList.end(), [](const auto& s) { return s->GetPuoiPrenotareTuttoIlGiorno(); });
}

// Each booking once, in the order met, even when it holds several spots. Ids that differ only in
// upper and lower case count as the same one and the first spelling is kept, whereas GetPOId tells
// them apart.
QStringList TStatoPO_PiuCelle_UnGiorno::GetPOIds() const {
    QStringList out;
    for (const auto& s : FList)
        for (const auto& item : s->Items())
            if (!out.contains(item->FPOId, Qt::CaseInsensitive)) out.append(item->FPOId);
    return out;
}

QStringList TStatoPO_PiuCelle_UnGiorno::GetCelleIds() const {
    QStringList out;
    for (const auto& s : FList)
        if (!s->CellaId().isEmpty() && !out.contains(s->CellaId())) out.append(s->CellaId());
    return out;
}

QString TStatoPO_PiuCelle_UnGiorno::GetCellaId_First() const {
    const QStringList ids = GetCelleIds();
    return ids.isEmpty() ? QString() : ids.first();
}

QString TStatoPO_PiuCelle_UnGiorno::Debug_GetCelleIds() const {
    const QStringList ids = GetCelleIds();
    QString out = Format(u"Totale celle: %d"_s, {int32_t(ids.size())}) + QLatin1Char('\n');
    for (qsizetype i = 0; i < ids.size(); ++i)
        out += Format(u"Cella #%d, %s"_s, {int32_t(i + 1), ids[i]}) + QLatin1Char('\n');
    return out;
}

TStatoPO_UnaCella_PiuGiorni* TStatoPO_PiuCelle_UnGiorno::GetFirst() const {
    return FList.empty() ? nullptr : FList.front().get();
}
TStatoPO_UnaCella_PiuGiorni* TStatoPO_PiuCelle_UnGiorno::GetLast() const {
    return FList.empty() ? nullptr : FList.back().get();
}

// The pointer still belongs to this list and lasts until the spot is replaced or removed. The
// index is searched with no check against the list, so its places must match FList at every
// moment.
TStatoPO_UnaCella_PiuGiorni* TStatoPO_PiuCelle_UnGiorno::GetCellaId(const QString& a_cellaId) const {
    if (FIndiceCelle && !FIndiceCelle->isEmpty()) {
        const auto it = FIndiceCelle->constFind(a_cellaId);
        return it == FIndiceCelle->constEnd() ? nullptr : FList[size_t(it.value())].get();
    }
    for (const auto& s : FList)
        if (s->CellaId() == a_cellaId) return s.get();
    return nullptr;
}

QList<TStatoPO_UnaCella_PiuGiorni*> TStatoPO_PiuCelle_UnGiorno::ToArray() const {
    QList<TStatoPO_UnaCella_PiuGiorni*> out;
    for (const auto& s : FList) out.append(s.get());
    return out;
}

// The first spot speaks for the whole group; the others are not looked at. The answer is 0 when
// there is no spot or the first has no model.
int32_t TStatoPO_PiuCelle_UnGiorno::DeterminaTipoCella() const {
    const TStatoPO_UnaCella_PiuGiorni* first = GetFirst();
    const TCellaNelSettore* cella = first ? first->GetCellaModel() : nullptr;
    return cella ? int32_t(cella->TipoCella) : 0;
}

QStringList TStatoPO_PiuCelle_UnGiorno::GetPOId(TSingoloGiorno_Porzione_Enum a_quando) const {
    QStringList out;
    const bool soloMattina = a_quando == TSingoloGiorno_Porzione_Enum::SoloMattina;
    const bool soloPomeriggio = a_quando == TSingoloGiorno_Porzione_Enum::SoloPomeriggio;
    for (const auto& s : FList)
        for (const auto& item : s->Items()) {
            const bool m = item->FMattina, p = item->FPomeriggio;
            // A booking that holds both halves of the day matches whatever is asked. One that
            // holds a single half matches only the question about that half, so a morning-only
            // booking is not listed for the afternoon or for the whole day.
            const bool match = (m && p) || (soloMattina && m && !p) || (soloPomeriggio && p && !m);
            if (match && !out.contains(item->FPOId)) out.append(item->FPOId);
        }
    return out;
}

bool TStatoPO_PiuCelle_UnGiorno::IsGiornoOccupato(TDateTime a_data) const {
    return std::any_of(FList.begin(), FList.end(), [&](const auto& s) { return s->IsGiornoOccupato(a_data); });
}

// Goes through the spots until one names a booking and returns that id. The number is the sum of
// the counts up to and including that spot, so it does not cover the spots after it.
int32_t TStatoPO_PiuCelle_UnGiorno::IsGiornoOccupato_DaChi(TDateTime a_date, QString& a_poId) const {
    a_poId.clear();
    int32_t n = 0;
    for (const auto& s : FList) {
        QString id;
        n += s->IsGiornoOccupato_DaChi(a_date, id);
        if (!id.isEmpty()) {
            a_poId = id;
            break;
        }
    }
    return n;
}

// First and last day of the period, both included. Without a period, or with one that does not
// resolve, it answers false with both days at 0, and the callers return their empty result.
bool TStatoPO_PiuCelle_UnGiorno::Internal_Giorni(int64_t& a_primo, int64_t& a_ultimo) const {
    a_primo = a_ultimo = 0;
    if (!FPeriodoDiOsservazione) return false;
    const auto r = FPeriodoDiOsservazione->Risolvi();
    if (!r.Valido) return false;
    a_primo = TStatoPO_PiuCelle_UnGiorno_Giorno(r.DataOraDa);
    a_ultimo = TStatoPO_PiuCelle_UnGiorno_Giorno(r.DataOraA);
    return true;
}

// Counts days of the group, not of the spots: over three days, with one spot taken on the first
// and another on the second, it gives 1 free and 2 occupied. The two numbers add up to the days of
// the period.
void TStatoPO_PiuCelle_UnGiorno::GetNumeroDiGGLiberi(int32_t& a_liberi, int32_t& a_occupati) const {
    a_liberi = a_occupati = 0;
    int64_t s = 0, e = 0;
    if (!Internal_Giorni(s, e)) return;
    for (int64_t d = s; d <= e; ++d) {
        if (IsGiornoOccupato(TDateTime(d)))
            ++a_occupati;
        else
            ++a_liberi;
    }
}

void TStatoPO_PiuCelle_UnGiorno::GetNumeroDiGGLiberi_PerLaCella(const QString& a_cella_id, int32_t& a_liberi,
                                                               int32_t& a_occupati) const {
    a_liberi = a_occupati = 0;
    if (const TStatoPO_UnaCella_PiuGiorni* s = GetCellaId(a_cella_id)) s->GetNumeroDiGGLiberi(a_liberi, a_occupati);
}

// The answer 0 means that no day is free for all the spots up to the end of the period.
TDateTime TStatoPO_PiuCelle_UnGiorno::GetPrimoGiornoLibero_APartireDa_Incluso(TDateTime a_data) const {
    int64_t s = 0, e = 0;
    if (!Internal_Giorni(s, e)) return 0;
    for (int64_t d = TStatoPO_PiuCelle_UnGiorno_Giorno(a_data); d <= e; ++d)
        if (!IsGiornoOccupato(TDateTime(d))) return TDateTime(d);
    return 0;
}

// The days free in a row for the whole group are those of the spot that is taken first: runs of 5,
// 3 and 8 days give 3. The empty list has to be turned away beforehand, or the starting maximum
// would come out as the result.
int32_t TStatoPO_PiuCelle_UnGiorno::Internal_LiberiDa(int64_t a_da) const {
    int64_t s = 0, e = 0;
    if (!Internal_Giorni(s, e) || FList.empty() || a_da > e) return 0;
    int32_t minimo = std::numeric_limits<int32_t>::max();
    for (const auto& st : FList)
        minimo = std::min(minimo, st->GetNumeroDiGGLiberi_Consecutivi(TDateTime(a_da), TDateTime(e)));
    return minimo;
}

int32_t TStatoPO_PiuCelle_UnGiorno::GetNumeroDiGGLiberi_Consecutivi_DopoLaFineDellaPO(TDateTime a_po_dataA) const {
    const int64_t d = TStatoPO_PiuCelle_UnGiorno_Giorno(a_po_dataA);
    int64_t s = 0, e = 0;
    if (d == 0 || !Internal_Giorni(s, e) || d < s || d > e) return 0;
    // Counting starts on the day after the departure. If the departure falls on the last day of
    // the period, that day lies beyond the end and Internal_LiberiDa answers 0.
    return Internal_LiberiDa(d + 1);
}

int32_t TStatoPO_PiuCelle_UnGiorno::GetNumeroDiGGLiberi_APartireDaIncluso(TDateTime a_date) const {
    const int64_t d = TStatoPO_PiuCelle_UnGiorno_Giorno(a_date);
    int64_t s = 0, e = 0;
    if (d == 0 || !Internal_Giorni(s, e) || d < s || d > e) return 0;
    return Internal_LiberiDa(d);
}

// Joins neighbouring days of the same kind into runs. Two free days, two occupied and one free
// give a free run of 2, an occupied run of 2 if asked for, and a free run of 1, each with its
// first day.
std::unique_ptr<TElencoDi_DateEGGConsecutivi> TStatoPO_PiuCelle_UnGiorno::GeneraElencoDi_DateEGGConsecutivi(
    bool a_includiOccupati) const {
    auto out = std::make_unique<TElencoDi_DateEGGConsecutivi>();
    int64_t s = 0, e = 0;
    if (!Internal_Giorni(s, e)) return out;
    int64_t inizio = s;
    bool occupato = false;
    auto chiudi = [&](int64_t a_fine) {
        const int32_t n = int32_t(a_fine - inizio + 1);
        if (!occupato)
            out->Add_Libero(n, TDateTime(inizio));
        else if (a_includiOccupati)
            out->Add_Occupato(n, TDateTime(inizio));
    };
    for (int64_t d = s; d <= e; ++d) {
        const bool b = IsGiornoOccupato(TDateTime(d));
        if (d == s) {
            occupato = b;
        } else if (b != occupato) {
            // The run is closed before inizio and occupato change, because chiudi reads both to
            // know where the run began and of which kind it was.
            chiudi(d - 1);
            inizio = d;
            occupato = b;
        }
    }
    // The loop closes a run only when the next one begins, so the last is still open here. A
    // period whose end comes before its start has none.
    if (e >= s) chiudi(e);
    return out;
}

void TStatoPO_PiuCelle_UnGiorno::RimuoviPOId(const QString& a_po_id) {
    for (const auto& s : FList) s->RimuoviPOId(a_po_id);
}

// Removing spots shifts the places of those that remain, so the index is made again. If no spot
// has this id, the list ends up empty.
void TStatoPO_PiuCelle_UnGiorno::ConservaSoloCellaId(const QString& ACellaId) {
    FList.erase(std::remove_if(FList.begin(), FList.end(), [&](const auto& s) { return s->CellaId() != ACellaId; }),
                FList.end());
    Internal_IndicizzaCelle();
}

// Adds one line to ASB for each difference found and goes on to the next test, so one call reports
// them all. Two missing periods count as equal, a missing one against a present one as a
// difference.
bool TStatoPO_PiuCelle_UnGiorno::Compare(const TStatoPO_PiuCelle_UnGiorno* AOther, QString& ASB) const {
    if (!AOther) {
        ASB += u"BookingState Other = nil.\n"_s;
        return false;
    }
    bool ok = true;
    const TPeriodoDiOsservazione* a = FPeriodoDiOsservazione.get();
    const TPeriodoDiOsservazione* b = AOther->FPeriodoDiOsservazione.get();
    if ((a && b && !a->UgualeA(b)) || bool(a) != bool(b)) {
        ASB += u"BookingState Periodo di osservazione.\n"_s;
        ok = false;
    }
    if (FCellaCorrenteId != AOther->FCellaCorrenteId) {
        ASB += u"BookingState FCellaCorrenteId.\n"_s;
        ok = false;
    }
    return ok;  // both lists always exist: the spot states are not compared
}
