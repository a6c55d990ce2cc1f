/*
 * Builds and queries the occupancy of one spot over one period, as a list of items that each tie a
 * booking to a day and tell which halves it holds. The builders all resolve the period to a first
 * and last day, clip each booking to it, let the occupancy rule judge day by day and append what
 * it accepts. Beside the list run an index of booking ids and a count of items per day, which
 * every added or removed item must update too, since most questions are answered from them without
 * reading the list. The day window has to be set before the first item. Bookings themselves are
 * not kept, only their ids, so questions that need one fetch a copy from the cache in RAM or from
 * a provider shared by the whole program under a lock.
 */
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

#include <QMutex>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Topologia/TCellaId_Ordinali_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace {

// The whole part of a date is its day number and the fraction its time, so 45000.75 gives 45000.
// Days are compared as integers from here on, free of rounding.
int64_t TStatoPO_UnaCella_PiuGiorni_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// Guards Provider(): the setter and CopiaPrenotazione both take it before they touch the function.
// Being a local static, it is made on first use, whatever the order in which other statics start.
QMutex& ProviderLock() {
    static QMutex lock;
    return lock;
}
// The reference is to be used only while ProviderLock() is held.
TStatoPO_UnaCella_PiuGiorni::TBookingCopyProvider& Provider() {
    static TStatoPO_UnaCella_PiuGiorni::TBookingCopyProvider provider;
    return provider;
}

using TCandidati = std::vector<TPrenotazione*>;

// Records every booking-day of one candidate on the spot. a_primo..a_ultimo are the days
// observed; for one day the two are equal.
void RegistraUno(TStatoPO_UnaCella_PiuGiorni& a_stato, const QString& a_cellaId, const TPrenotazione* po,
                 int64_t a_primo, int64_t a_ultimo, const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId) {
    if (!po) return;
    // An empty id switches the filter off; without that test a booking with an empty id would be
    // dropped.
    if (!AIgnoreBookingId.isEmpty() && po->Id == AIgnoreBookingId) return;
    // Only the days the stay and the period share can be held: a stay outside them is not read further.
    const int64_t da = std::max(a_primo, TStatoPO_UnaCella_PiuGiorni_Giorno(po->DataOraDa()));
    const int64_t a = std::min(a_ultimo, TStatoPO_UnaCella_PiuGiorni_Giorno(po->DataOraA()));
    // With a period of days 100 to 106 and a stay from 104.6 to 109.4, the shared days are 104 to
    // 106. A stay that ends before the period or starts after it gives an upper day below the
    // lower one.
    if (a < da) return;
    // Asked once per booking, ahead of the day loop, so the rule is not run day by day for a
    // booking that has nothing to do with the spot.
    if (!po->QuestaPrenotazioneRiguardaLaCella(a_cellaId)) return;
    // True for every booking when no id is given; otherwise false for just the booking with that
    // id, which the rule then judges without its no-shows flag.
    const bool noShow = a_noShow_ignore_poId.isEmpty() || po->Id != a_noShow_ignore_poId;
    for (int64_t d = da; d <= a; ++d) {
        // Set anew for each day, so that the halves of one day cannot leak into the next.
        bool m = false, p = false;
        if (TOccupazioneCella_Regola::CellaOccupataNelGiorno(po, a_cellaId, TDateTime(d), noShow, m, p))
            a_stato.Internal_AggiungiItem(po, m, p, TDateTime(d));
    }
}

// Items come out grouped by booking, in candidate order. Every answer that speaks of the first
// booking, or lists ids in order, rests on that order.
void Registra(TStatoPO_UnaCella_PiuGiorni& a_stato, const QString& a_cellaId, const TCandidati& a_candidati,
              int64_t a_primo, int64_t a_ultimo, const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId) {
    for (const TPrenotazione* po : a_candidati)
        RegistraUno(a_stato, a_cellaId, po, a_primo, a_ultimo, a_noShow_ignore_poId, AIgnoreBookingId);
}

// The pointers are borrowed: they hold only as long as the list does. A null list gives no
// candidates, which later reads as a free spot.
TCandidati DaLista(const TElencoDi_Prenotazione* a_po_list) {
    TCandidati out;
    if (!a_po_list) return out;
    out.reserve(a_po_list->List().size());
    for (const auto& po : a_po_list->List()) out.push_back(po.get());
    return out;
}

}  // namespace

void TStatoPO_UnaCella_PiuGiorni::SetBeachViewBookingCopyProvider(TBookingCopyProvider AProvider) {
    QMutexLocker lock(&ProviderLock());
    Provider() = std::move(AProvider);
}

// The period is cloned only when one is passed. CreaStato_DaCandidati passes none and sets a
// shared one afterwards, which spares a clone per spot.
TStatoPO_UnaCella_PiuGiorni::TStatoPO_UnaCella_PiuGiorni(const QString& a_cellaId, TSpiaggia* a_topologiaSpiaggia,
                                                         const TPeriodoDiOsservazione* a_periodoToolbar)
    : FCellaId(a_cellaId), FSpiaggiaModel_Weak(a_topologiaSpiaggia) {
    if (a_periodoToolbar) FPeriodoNellaToolbar = a_periodoToolbar->DeepClone();
}

TStatoPO_UnaCella_PiuGiorni::~TStatoPO_UnaCella_PiuGiorni() = default;

std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoPO_UnaCella_PiuGiorni::CreaStato(
    const TPeriodoDiOsservazione* a_periodoDiOsservazione, const QString& a_cellaId,
    const TElencoDi_Prenotazione* a_po_list, TSpiaggia* a_topologiaSpiaggia, const QString& a_noShow_ignore_poId,
    const QString& AIgnoreBookingId) {
    // Null comes back only for a period that is null or gives no days; a null booking list still
    // makes a state, with every day free.
    return CreaStato_DaCandidati(a_periodoDiOsservazione, a_cellaId, DaLista(a_po_list), a_topologiaSpiaggia,
                                 a_noShow_ignore_poId, AIgnoreBookingId);
}

std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoPO_UnaCella_PiuGiorni::CreaStato_DaArray(
    const TPeriodoDiOsservazione* a_periodoDiOsservazione, const QString& a_cellaId,
    const QList<TPrenotazione*>& a_po_array, TSpiaggia* a_topologiaSpiaggia, const QString& AIgnoreBookingId) {
    // Just these two kinds of period are accepted here. A null period fails both casts and so ends
    // here too.
    if (!dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_periodoDiOsservazione) &&
        !dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_periodoDiOsservazione))
        return nullptr;
    return CreaStato_DaCandidati(a_periodoDiOsservazione, a_cellaId, TCandidati(a_po_array.begin(), a_po_array.end()),
                                 a_topologiaSpiaggia, QString(), AIgnoreBookingId);
}

std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(
    const TPeriodoDiOsservazione* a_periodoDiOsservazione, const QString& a_cellaId, const TCandidati& a_candidati,
    TSpiaggia* a_topologiaSpiaggia, const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId) {
    if (!a_periodoDiOsservazione) return nullptr;
    // The one clone is owned by the state, so the caller may change or destroy its own period
    // afterwards. To make many states over one period, the overload that takes a shared pointer
    // avoids a clone for each.
    return CreaStato_DaCandidati(std::shared_ptr<const TPeriodoDiOsservazione>(a_periodoDiOsservazione->DeepClone()),
                                 a_cellaId, a_candidati, a_topologiaSpiaggia, a_noShow_ignore_poId, AIgnoreBookingId);
}

std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(
    const std::shared_ptr<const TPeriodoDiOsservazione>& a_periodo, const QString& a_cellaId,
    const TCandidati& a_candidati, TSpiaggia* a_topologiaSpiaggia, const QString& a_noShow_ignore_poId,
    const QString& AIgnoreBookingId) {
    const TPeriodoDiOsservazione* a_periodoDiOsservazione = a_periodo.get();
    int64_t primo = 0, ultimo = 0;
    if (!GiorniDelPeriodo(a_periodoDiOsservazione, primo, ultimo)) return nullptr;
    auto stato = std::make_unique<TStatoPO_UnaCella_PiuGiorni>(a_cellaId, a_topologiaSpiaggia);
    stato->FPeriodoNellaToolbar = a_periodo;
    // This must come before the first item: Internal_Finestra does nothing once the list holds
    // any.
    stato->Internal_Finestra(primo, ultimo);
    // At most one item per candidate and day shared with the period.
    size_t massimo = 0;
    // For a period of days 10 to 16, stays of 8 to 11 and 15 to 20 share two days each, so room
    // for 4 items is enough.
    for (const TPrenotazione* po : a_candidati) {
        if (!po) continue;
        const int64_t da = std::max(primo, TStatoPO_UnaCella_PiuGiorni_Giorno(po->DataOraDa()));
        const int64_t a = std::min(ultimo, TStatoPO_UnaCella_PiuGiorni_Giorno(po->DataOraA()));
        if (a >= da) massimo += size_t(a - da + 1);
    }
    // An upper bound, since the rule may refuse days or whole bookings; FinisciCandidati gives
    // back what stays unused.
    stato->FList.reserve(massimo);
    Registra(*stato, a_cellaId, a_candidati, primo, ultimo, a_noShow_ignore_poId, AIgnoreBookingId);
    stato->FinisciCandidati();
    return stato;
}

// Gives the first and last day, both included, of a period. On false both are 0, and the builders
// then make no state at all.
bool TStatoPO_UnaCella_PiuGiorni::GiorniDelPeriodo(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                   int64_t& a_primo, int64_t& a_ultimo) {
    a_primo = a_ultimo = 0;
    if (!a_periodoDiOsservazione) return false;
    switch (a_periodoDiOsservazione->Kind()) {
        case TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_PeriodoDaA: {
            const auto r = a_periodoDiOsservazione->Risolvi();
            if (!r.Valido) return false;
            a_primo = TStatoPO_UnaCella_PiuGiorni_Giorno(r.DataOraDa);
            a_ultimo = TStatoPO_UnaCella_PiuGiorni_Giorno(r.DataOraA);
            return true;
        }
        case TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione: {
            // The period's own halves do not matter: the state tells both.
            TDateTime d = 0;
            bool m = false, p = false;
            (void)a_periodoDiOsservazione->RisolviSingoloGiorno(d, m, p);
            // First and last are the same day, so the loops over days run exactly once.
            a_primo = a_ultimo = TStatoPO_UnaCella_PiuGiorni_Giorno(d);
            return true;
        }
        default:
            return false;
    }
}

// Feeds one booking at a time, for a state filled step by step. It reserves no room and sets no
// window, and the items follow the order of the calls; FinisciCandidati is meant for after the
// last one.
void TStatoPO_UnaCella_PiuGiorni::RegistraCandidato(const TPrenotazione* a_po, int64_t a_primo, int64_t a_ultimo,
                                                    const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId) {
    RegistraUno(*this, FCellaId, a_po, a_primo, a_ultimo, a_noShow_ignore_poId, AIgnoreBookingId);
}

void TStatoPO_UnaCella_PiuGiorni::FinisciCandidati() {
    // Shrinking copies the elements, so it is done only when more than a quarter would be spare:
    // 100 items in room for 125 stay as they are, in room for 126 they are moved to a tighter
    // block.
    if (FList.capacity() > FList.size() + FList.size() / 4) FList.shrink_to_fit();
    if (FIds.capacity() > FIds.size() + FIds.size() / 4) FIds.shrink_to_fit();
    if (FPerHash.capacity() > FPerHash.size() + FPerHash.size() / 4) FPerHash.shrink_to_fit();
}

// Takes the old bookings out by id and appends the new ones, as a build would with the copies last
// in the list. The new ones are registered with no id to ignore, so this fits a state that was
// built without such ids. On false, when the period gives no days, nothing has been changed.
bool TStatoPO_UnaCella_PiuGiorni::SostituisciCandidati(const std::vector<const TPrenotazione*>& a_vecchie,
                                                       const std::vector<const TPrenotazione*>& a_nuove) {
    int64_t primo = 0, ultimo = 0;
    if (!GiorniDelPeriodo(FPeriodoNellaToolbar.get(), primo, ultimo)) return false;
    // The places of the old bookings' ids: a spot holds a few of a merge's bookings.
    std::vector<uint32_t> posti;
    for (const TPrenotazione* po : a_vecchie) {
        if (!po) continue;
        const uint32_t k = Internal_PostoDi(po->Id, Internal_IdHash(po->Id));
        // An id known but left without items has nothing to take out, and an id given twice must
        // be listed once, since the positions in this vector also index the flags below.
        if (k != kNessunId && FIds[k].Voci > 0 && std::find(posti.begin(), posti.end(), k) == posti.end())
            posti.push_back(k);
    }
    if (!posti.empty()) {
        // The others keep their order; each old booking's first day told how it was counted.
        std::vector<char> visti(posti.size(), 0);
        size_t resto = 0;
        // Compacts in one pass: kept items move down to the next free place and the tail is cut at
        // the end. From A B A C with A taken out, B goes to 0, C to 1 and the list is cut at 2.
        for (size_t i = 0; i < FList.size(); ++i) {
            const TVoce voce = FList[i];
            const auto it = std::find(posti.begin(), posti.end(), voce.Po);
            if (it == posti.end()) {
                if (resto != i) FList[resto] = voce;
                ++resto;
                continue;
            }
            const size_t j = size_t(it - posti.begin());
            // Internal_AggiungiItem counted the booking by the halves of its first item, so the
            // same item, the first met in list order, must be the one that takes the count back,
            // and only once.
            if (!visti[j]) {
                visti[j] = 1;
                Internal_ContaPO(voce.Mattina, voce.Pomeriggio, -1);
            }
            // The id keeps its place with a count that falls to 0. Removing the entry would shift
            // the places that other items refer to.
            --FIds[voce.Po].Voci;
            Internal_IndiceAggiungi(voce, -1);
        }
        FList.erase(FList.begin() + std::ptrdiff_t(resto), FList.end());
    }
    // Only after the old items are gone: a copy with the same id finds its old place with no items
    // left and is counted as a booking again. With the old items still in, it would pass for one
    // already counted.
    for (const TPrenotazione* po : a_nuove) RegistraUno(*this, FCellaId, po, primo, ultimo, QString(), QString());
    FinisciCandidati();
    return true;
}

// Groups the bookings by spot in list order, for all spots or just the given ones, so that
// building many states does not read the whole list for each. The values are borrowed pointers
// into the list. A spot without bookings has no entry.
QHash<QString, std::vector<TPrenotazione*>> TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(
    const TElencoDi_Prenotazione* a_po_list, const QSet<QString>* a_soloCelle) {
    QHash<QString, TCandidati> perCella;
    if (!a_po_list) return perCella;
    // About one spot per booking: made once at its size instead of grown step by step.
    perCella.reserve(a_soloCelle ? a_soloCelle->size() : qsizetype(a_po_list->List().size()));
    const size_t prenotazioni = a_po_list->List().size();
    // A short list straight into the hash.
    if (prenotazioni < 8192) {
        for (const auto& po : a_po_list->List()) {
            if (!po) continue;
            // Each booking once per spot, however many of its positions lie there.
            for (const auto& p : po->PosizioniSullaSpiaggia()->List()) {
                if (!p || (a_soloCelle && !a_soloCelle->contains(p->CellaId))) continue;
                TCandidati& v = perCella[p->CellaId];
                // Looking at the last entry is enough, because all the positions of one booking
                // are read before the next booking starts.
                if (v.empty() || v.back() != po.get()) v.push_back(po.get());
            }
        }
        return perCella;
    }
    // A long one gathered by spot ordinal first: the hash then takes each spot once, in the
    // order first met.
    TCellaId_Ordinali ordinali(a_soloCelle ? size_t(a_soloCelle->size()) * 2 : prenotazioni / 8);
    std::vector<TCandidati> perOrdinale;
    std::vector<int8_t> ammessa;  // per ordinal, with a_soloCelle: 1 when asked for
    for (const auto& po : a_po_list->List()) {
        if (!po) continue;
        // Each booking once per spot, however many of its positions lie there.
        for (const auto& p : po->PosizioniSullaSpiaggia()->List()) {
            if (!p) continue;
            const int32_t k = ordinali.Ordinale(p->CellaId);
            // Ordinals are taken to run on from 0, so one equal to the size so far means a spot
            // not met before. Both vectors grow together and stay indexed by the same ordinal.
            if (size_t(k) == perOrdinale.size()) {
                perOrdinale.emplace_back();
                // The set is asked once per spot; later positions on the same spot read the stored
                // answer and hash nothing in the set.
                if (a_soloCelle) ammessa.push_back(a_soloCelle->contains(p->CellaId) ? 1 : 0);
            }
            if (a_soloCelle && !ammessa[size_t(k)]) continue;
            TCandidati& v = perOrdinale[size_t(k)];
            if (v.empty() || v.back() != po.get()) v.push_back(po.get());
        }
    }
    // Spots that were not asked for have an empty vector and are left out, as on the short path.
    for (size_t k = 0; k < perOrdinale.size(); ++k)
        if (!perOrdinale[k].empty()) perCella.insert(ordinali.Id(int32_t(k)), std::move(perOrdinale[k]));
    return perCella;
}

// The period is shared, being constant, while items and indexes are copied whole, so the places
// stored in the items fit the copied id table. The kept free-day totals and the looked-up cell are
// not copied.
std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoPO_UnaCella_PiuGiorni::DeepClone() const {
    auto out = std::make_unique<TStatoPO_UnaCella_PiuGiorni>(FCellaId, FSpiaggiaModel_Weak);
    out->FPeriodoNellaToolbar = FPeriodoNellaToolbar;
    out->FList = FList;
    out->FIds = FIds;
    out->FPerHash = FPerHash;
    out->FNumeroDiPO = FNumeroDiPO;
    out->FSoloMattinaCount = FSoloMattinaCount;
    out->FSoloPomeriggioCount = FSoloPomeriggioCount;
    out->FTuttoIlGiornoCount = FTuttoIlGiornoCount;
    out->FGiornoBase = FGiornoBase;
    out->FGiorniFinestra = FGiorniFinestra;
    out->FDayCountFinestra = FDayCountFinestra;
    out->FDayCount = FDayCount;
    out->FItemsMattina = FItemsMattina;
    out->FItemsPomeriggio = FItemsPomeriggio;
    return out;
}

void TStatoPO_UnaCella_PiuGiorni::Internal_Finestra(int64_t a_primo, int64_t a_ultimo) {
    // A period of a few years at most: a longer one keeps every day in the map.
    constexpr int64_t kGiorniMassimi = 4000;
    // The window is fixed once, on an empty state, because moving its base later would assign the
    // counts to other days. Days 45000 to 45006 give base 45000 and 7 slots; a span of 4000 days
    // is still accepted, 4001 is not.
    if (!FList.empty() || !FDayCount.isEmpty() || FGiorniFinestra != 0 || a_ultimo < a_primo || a_ultimo - a_primo >= kGiorniMassimi) return;
    FGiornoBase = a_primo;
    FGiorniFinestra = a_ultimo - a_primo + 1;
}

// Every change of the list passes its item through here, with +1 or -1, to keep the counts per day
// and per half true to it.
void TStatoPO_UnaCella_PiuGiorni::Internal_IndiceAggiungi(const TVoce& a_voce, int a_delta) {
    // The kept totals no longer hold once a day's count may change, so the next question counts
    // again.
    FGiorniLiberi.store(kSenzaGiorni, std::memory_order_relaxed);
    const int64_t d = a_voce.Giorno;
    const int32_t n = Internal_ItemsNelGiorno(d) + a_delta;
    const int64_t i = d - FGiornoBase;
    if (i >= 0 && i < FGiorniFinestra) {
        // Made with the first item that falls in the window, so a spot with no bookings carries no
        // array.
        if (FDayCountFinestra.empty()) FDayCountFinestra.assign(size_t(FGiorniFinestra), 0);
        FDayCountFinestra[size_t(i)] = n > 0 ? n : 0;
    }
    else if (n > 0)
        FDayCount.insert(d, n);
    else
        FDayCount.remove(d);
    // These count items, not bookings, over all days; the answers on booking a half test them for
    // 0.
    if (a_voce.Mattina) FItemsMattina += a_delta;
    if (a_voce.Pomeriggio) FItemsPomeriggio += a_delta;
}

// The pairs of hash and place are kept sorted. With (7,0), (7,3), (9,1) and hash 7, the search
// starts at (7,0) and compares the ids at places 0 and 3, since different ids may share a hash.
uint32_t TStatoPO_UnaCella_PiuGiorni::Internal_PostoDi(const QString& a_poId, uint32_t a_hash) const {
    for (auto it = std::lower_bound(FPerHash.begin(), FPerHash.end(), std::pair<uint32_t, uint32_t>(a_hash, 0));
         it != FPerHash.end() && it->first == a_hash; ++it)
        if (FIds[it->second].Id == a_poId) return it->second;
    return kNessunId;
}

// A new id gets the next place and starts with 0 items; the caller raises that count when it adds
// one.
uint32_t TStatoPO_UnaCella_PiuGiorni::Internal_PostoOAggiungi(const QString& a_poId, uint32_t a_hash) {
    const uint32_t k = Internal_PostoDi(a_poId, a_hash);
    if (k != kNessunId) return k;
    const auto posto = uint32_t(FIds.size());
    FIds.push_back({a_poId, a_hash, 0});
    const std::pair<uint32_t, uint32_t> voce(a_hash, posto);
    // Inserting at the sorted position keeps the binary search in Internal_PostoDi valid.
    FPerHash.insert(std::upper_bound(FPerHash.begin(), FPerHash.end(), voce), voce);
    return posto;
}

// Puts in a ready-made item as it is: the occupancy rule is not asked and the booking counters are
// left alone, unlike in Internal_AggiungiItem.
void TStatoPO_UnaCella_PiuGiorni::Internal_MettiItem(const TItem& a_item) {
    // The reference stays good to the end, as the calls below may grow the id table but not this
    // list.
    TVoce& voce = FList.emplace_back();
    voce.Giorno = int32_t(TStatoPO_UnaCella_PiuGiorni_Giorno(a_item.FData));
    voce.Mattina = a_item.FMattina;
    voce.Pomeriggio = a_item.FPomeriggio;
    voce.Po = Internal_PostoOAggiungi(a_item.FPOId, Internal_IdHash(a_item.FPOId));
    ++FIds[voce.Po].Voci;
    Internal_IndiceAggiungi(voce, +1);
}

void TStatoPO_UnaCella_PiuGiorni::Internal_AggiungiItem(const TPrenotazione* a_po, bool a_mattina, bool a_pomeriggio,
                                                        TDateTime a_data) {
    // A booking whose state does not occupy leaves no trace, neither an item nor an id.
    if (!TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    // A booking's days arrive one after the other: its last item is the likeliest to tell; else
    // it is found by its id's hash.
    uint32_t posto = kNessunId;
    if (!FList.empty() && Internal_IdDi(FList.back()) == a_po->Id) posto = FList.back().Po;
    else posto = Internal_PostoOAggiungi(a_po->Id, Internal_IdHash(a_po->Id));
    // Read before the count goes up below; afterwards every booking would look as if it had been
    // there already.
    const bool existed = FIds[posto].Voci > 0;
    TVoce& voce = FList.emplace_back();
    voce.Giorno = int32_t(TStatoPO_UnaCella_PiuGiorni_Giorno(a_data));
    voce.Po = posto;
    voce.Mattina = a_mattina;
    voce.Pomeriggio = a_pomeriggio;
    ++FIds[posto].Voci;
    Internal_IndiceAggiungi(voce, +1);
    if (existed) return;
    // A booking is counted once, under the halves of its first item. One that starts with an
    // afternoon and then holds two whole days counts as a single afternoon-only booking.
    Internal_ContaPO(a_mattina, a_pomeriggio, +1);
}

// Adds or takes back one booking, by the sign of the delta. With neither half set, only the total
// moves.
void TStatoPO_UnaCella_PiuGiorni::Internal_ContaPO(bool a_mattina, bool a_pomeriggio, int32_t a_delta) {
    FNumeroDiPO += a_delta;
    if (a_mattina && a_pomeriggio)
        FTuttoIlGiornoCount += a_delta;
    else if (a_mattina)
        FSoloMattinaCount += a_delta;
    else if (a_pomeriggio)
        FSoloPomeriggioCount += a_delta;
}

bool TStatoPO_UnaCella_PiuGiorni::GetTopologia(TSettore*& a_topologiaSettore,
                                               TCellaNelSettore*& a_topologiaCella) const {
    a_topologiaSettore = nullptr;
    a_topologiaCella = nullptr;
    // A state without a spot id is not a failure: the answer is true with both pointers null, so a
    // caller must test them before use.
    if (FCellaId.isEmpty()) return true;
    if (!FSpiaggiaModel_Weak) return false;
    return FSpiaggiaModel_Weak->TrovaCella_perId(FCellaId, a_topologiaSettore, a_topologiaCella);
}

TCellaNelSettore* TStatoPO_UnaCella_PiuGiorni::GetCellaModel() const {
    // The search is made once, and the flag remembers it even when nothing was found; otherwise an
    // unknown spot would be searched for at every call.
    if (FCellaModel_Weak || FCellaModel_Cercata || FCellaId.isEmpty()) return FCellaModel_Weak;
    FCellaModel_Cercata = true;
    if (FSpiaggiaModel_Weak) {
        FCellaModel_Weak = FSpiaggiaModel_Weak->TrovaCella_perId(FCellaId);
    } else if (const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia()) {
        TSpiaggia* s = nullptr;
        TSettore* st = nullptr;
        TCellaNelSettore* c = nullptr;
        if (topologia->TrovaCella(FCellaId, s, st, c)) FCellaModel_Weak = c;
    }
    return FCellaModel_Weak;
}

// The answer covers the whole period: one morning held on any day makes it false.
bool TStatoPO_UnaCella_PiuGiorni::GetPuoiPrenotareMattina() const { return FItemsMattina == 0; }
bool TStatoPO_UnaCella_PiuGiorni::GetPuoiPrenotarePomeriggio() const { return FItemsPomeriggio == 0; }
// Any item refuses it, so a lone morning booking leaves the afternoon bookable but not the whole
// day.
bool TStatoPO_UnaCella_PiuGiorni::GetPuoiPrenotareTuttoIlGiorno() const { return FList.empty(); }

// The cache in RAM is asked first and the provider only when it has no copy. The result is null
// when neither has one or no provider is set, and the caller owns it.
std::unique_ptr<TPrenotazione> TStatoPO_UnaCella_PiuGiorni::CopiaPrenotazione(const QString& a_poId) {
    if (auto copy = GetBookingCacheInRAM().GetCopy_by_IdString(a_poId)) return copy;
    TBookingCopyProvider provider;
    {
        // The lock covers just the copying of the function. Calling it outside keeps a slow
        // provider from blocking others, and lets it call the setter without a deadlock.
        QMutexLocker lock(&ProviderLock());
        provider = Provider();
    }
    return provider ? provider(a_poId) : nullptr;
}

std::unique_ptr<TElencoDi_Prenotazione> TStatoPO_UnaCella_PiuGiorni::Internal_GetConSchema(bool a_mattina,
                                                                                           bool a_pomeriggio) const {
    auto out = std::make_unique<TElencoDi_Prenotazione>();
    std::vector<char> seen(FIds.size(), 0);
    for (const TVoce& voce : FList) {
        // Every day is matched, not just the first, so a booking with an afternoon on one day and
        // a whole day on the next appears in both of those lists. The counters, in contrast, go by
        // the first item alone.
        if (voce.Mattina != a_mattina || voce.Pomeriggio != a_pomeriggio || seen[voce.Po]) continue;
        // Marked before the copy is fetched, so a booking without one is tried once and left out.
        seen[voce.Po] = 1;
        if (auto copy = CopiaPrenotazione(Internal_IdDi(voce))) out->Add(std::move(copy));
    }
    return out;
}

std::unique_ptr<TElencoDi_Prenotazione> TStatoPO_UnaCella_PiuGiorni::GetSoloMattina() const {
    return Internal_GetConSchema(true, false);
}
std::unique_ptr<TElencoDi_Prenotazione> TStatoPO_UnaCella_PiuGiorni::GetSoloPomeriggio() const {
    return Internal_GetConSchema(false, true);
}
std::unique_ptr<TElencoDi_Prenotazione> TStatoPO_UnaCella_PiuGiorni::GetTuttoIlGiorno() const {
    return Internal_GetConSchema(true, true);
}

void TStatoPO_UnaCella_PiuGiorni::Add_POId(QStringList& a_dest) const {
    // Adds to what the caller's list already holds, so one list can gather the ids of several
    // spots without repeats.
    for (const TVoce& voce : FList)
        if (!a_dest.contains(Internal_IdDi(voce))) a_dest.append(Internal_IdDi(voce));
}

void TStatoPO_UnaCella_PiuGiorni::Add_CellaId(QStringList& a_dest) const {
    if (!FCellaId.isEmpty() && !a_dest.contains(FCellaId)) a_dest.append(FCellaId);
}

void TStatoPO_UnaCella_PiuGiorni::RimuoviPOId(const QString& a_poId) {
    const uint32_t posto = Internal_PostoDi(a_poId, Internal_IdHash(a_poId));
    if (posto == kNessunId || FIds[posto].Voci == 0) return;
    // Going from the end, an erase moves only items already looked at, so none is skipped.
    for (size_t i = FList.size(); i-- > 0;) {
        if (FList[i].Po != posto) continue;
        Internal_IndiceAggiungi(FList[i], -1);
        FList.erase(FList.begin() + std::ptrdiff_t(i));
    }
    // The id keeps its place, as others are stored by number; 0 items is what marks it as absent.
    FIds[posto].Voci = 0;
}

// Cutting the hash to 32 bits may make two ids collide, which the lookup settles by comparing ids.
// Storing and searching must both use this function.
uint32_t TStatoPO_UnaCella_PiuGiorni::Internal_IdHash(const QString& a_id) { return uint32_t(qHash(a_id)); }

bool TStatoPO_UnaCella_PiuGiorni::POId_Exists(const QString& a_poId) const {
    const uint32_t posto = Internal_PostoDi(a_poId, Internal_IdHash(a_poId));
    return posto != kNessunId && FIds[posto].Voci > 0;
}

// Counts free days from the earlier date up to the first busy one; the two dates may come in
// either order. Over 10 to 14 with 12 busy the result is 2. The period is not consulted: a day
// without items is free.
int32_t TStatoPO_UnaCella_PiuGiorni::GetNumeroDiGGLiberi_Consecutivi(TDateTime a_dataDa, TDateTime a_dataA) const {
    int64_t da = TStatoPO_UnaCella_PiuGiorni_Giorno(a_dataDa), a = TStatoPO_UnaCella_PiuGiorni_Giorno(a_dataA);
    if (da > a) std::swap(da, a);
    int32_t n = 0;
    for (int64_t d = da; d <= a; ++d) {
        if (Internal_GiornoConItems(d)) break;
        ++n;
    }
    return n;
}

int32_t TStatoPO_UnaCella_PiuGiorni::GetNumeroDiGGOccupati_Consecutivi(TDateTime a_dataDa, TDateTime a_dataA) const {
    int64_t da = TStatoPO_UnaCella_PiuGiorni_Giorno(a_dataDa), a = TStatoPO_UnaCella_PiuGiorni_Giorno(a_dataA);
    if (da > a) std::swap(da, a);
    int32_t n = 0;
    for (int64_t d = da; d <= a; ++d) {
        if (!Internal_GiornoConItems(d)) return n;
        ++n;
    }
    // No free day was met, so the run may go on past the range; -1 tells this apart from a count.
    // Over 10 to 12, with 10 and 11 busy, the result is 2; with all three busy it is -1.
    return -1;
}

TDateTime TStatoPO_UnaCella_PiuGiorni::DeterminaIlPrimoGiornoLiberoAPartireDa(TDateTime ADate) const {
    if (!FPeriodoNellaToolbar) throw Exception(ErrorMessageText());
    const auto r = FPeriodoNellaToolbar->Risolvi();
    if (!r.Valido) return ADate;
    // Looks no further than the last day of the period, that day included.
    for (int64_t d = TStatoPO_UnaCella_PiuGiorni_Giorno(ADate); double(d) <= r.DataOraA; ++d)
        if (!Internal_GiornoConItems(d)) return TDateTime(d);
    // Zero stands for no free day left in the period, so a caller has to test for it before using
    // the date.
    return 0;
}

int32_t TStatoPO_UnaCella_PiuGiorni::DeterminaNumeroDiGiorniLiberiConsecutiviPrecedenti(
    TDateTime ADate_NotIncluded) const {
    if (!FPeriodoNellaToolbar) return 0;
    const auto r = FPeriodoNellaToolbar->Risolvi();
    if (!r.Valido) return 0;
    const int64_t prima = TStatoPO_UnaCella_PiuGiorni_Giorno(ADate_NotIncluded) - 1;
    const int64_t inizio = TStatoPO_UnaCella_PiuGiorni_Giorno(r.DataOraDa);
    int32_t n = 0;
    if (prima >= inizio) {
        for (int64_t d = prima; d >= inizio; --d) {
            if (Internal_GiornoConItems(d)) break;
            ++n;
        }
    } else {
        for (int64_t d = inizio; d >= prima; --d) {
            if (Internal_GiornoConItems(d)) break;
            ++n;
        }
    }
    return n;
}

bool TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato(TDateTime a_date) const { return Internal_GiornoConItems(TStatoPO_UnaCella_PiuGiorni_Giorno(a_date)); }

bool TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato_IgnoreBookingId(TDateTime a_date,
                                                                   const QString& AIgnoreBookingId) const {
    const int64_t d = TStatoPO_UnaCella_PiuGiorni_Giorno(a_date);
    // The count per day settles a free day without going through the list.
    if (!Internal_GiornoConItems(d)) return false;
    // A day held by the ignored booking alone comes out as free, which is what that booking itself
    // needs to know.
    for (const TVoce& voce : FList)
        if (voce.Giorno == d && Internal_IdDi(voce) != AIgnoreBookingId) return true;
    return false;
}

template <typename TCheck>
int32_t TStatoPO_UnaCella_PiuGiorni::Internal_DaChi(TDateTime a_date, QString& a_poId, TCheck a_check) const {
    // Returns how many items of the day pass the check and gives the id of the first in list
    // order. With one booking in the morning and another in the afternoon the result is 2 and the
    // first one's id; with none it is 0 and an empty id.
    a_poId.clear();
    const int64_t d = TStatoPO_UnaCella_PiuGiorni_Giorno(a_date);
    // Leaving here on a free day also spares the checks, some of which fetch a copy of the
    // booking.
    if (!Internal_GiornoConItems(d)) return 0;
    int32_t n = 0;
    for (const TVoce& voce : FList) {
        if (voce.Giorno != d || !a_check(Internal_IdDi(voce), d)) continue;
        if (n == 0) a_poId = Internal_IdDi(voce);
        ++n;
    }
    return n;
}

int32_t TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato_DaChi(TDateTime a_date, QString& a_poId) const {
    return Internal_DaChi(a_date, a_poId, [](const QString&, int64_t) { return true; });
}

int32_t TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato_DaChi_IgnoraNoShow(TDateTime a_date, QString& a_poId) const {
    return Internal_DaChi(a_date, a_poId, [this](const QString& a_id, int64_t a_d) {
        const auto po = CopiaPrenotazione(a_id);
        // With no copy to judge by, the recorded item stands and the day stays held. The variant
        // with a spot filter decides the other way.
        if (!po) return true;
        bool m = false, p = false;
        return TOccupazioneCella_Regola::CellaOccupataNelGiorno(po.get(), FCellaId, TDateTime(a_d), true, m, p);
    });
}

int32_t TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato_DaChi_UsaFiltroCellaId(TDateTime a_date,
                                                                             const QString& a_cellaId,
                                                                             QString& a_poId) const {
    // The items read are still those of this state; the given spot only enters the second
    // judgement of each booking.
    const QString cella = a_cellaId.isEmpty() ? FCellaId : a_cellaId;
    return Internal_DaChi(a_date, a_poId, [&cella](const QString& a_id, int64_t a_d) {
        const auto po = CopiaPrenotazione(a_id);
        if (!po) return false;
        bool m = false, p = false;
        return TOccupazioneCella_Regola::CellaOccupataNelGiorno(po.get(), cella, TDateTime(a_d), true, m, p);
    });
}

void TStatoPO_UnaCella_PiuGiorni::GetNumeroDiGGLiberi(int32_t& a_liberi, int32_t& a_occupati) const {
    a_liberi = 0;
    a_occupati = 0;
    if (!FPeriodoNellaToolbar) return;
    // Both totals are kept in one atomic number, so a reader never sees one of them old and the
    // other new. Threads that count at the same time store the same value.
    const uint64_t tenuto = FGiorniLiberi.load(std::memory_order_relaxed);
    if (tenuto != kSenzaGiorni) {
        // The free days sit in the upper 32 bits and the busy ones in the lower.
        a_liberi = int32_t(uint32_t(tenuto >> 32));
        a_occupati = int32_t(uint32_t(tenuto));
        return;
    }
    const auto r = FPeriodoNellaToolbar->Risolvi();
    // Both totals are 0 here and are not kept.
    if (!r.Valido) return;
    for (int64_t d = TStatoPO_UnaCella_PiuGiorni_Giorno(r.DataOraDa); d <= TStatoPO_UnaCella_PiuGiorni_Giorno(r.DataOraA); ++d) {
        if (Internal_GiornoConItems(d))
            ++a_occupati;
        else
            ++a_liberi;
    }
    // 5 free and 2 busy days are stored as 5 times 2 to the 32nd, plus 2. Going through the
    // unsigned type keeps a sign from spreading into the upper half.
    FGiorniLiberi.store((uint64_t(uint32_t(a_liberi)) << 32) | uint32_t(a_occupati), std::memory_order_relaxed);
}

void TStatoPO_UnaCella_PiuGiorni::GetMaxEndDate(TDateTime& a_maxEndDate) const {
    a_maxEndDate = 0;
    // The list is in booking order, not day order, so the last item need not have the latest day
    // and all are read. Without items the result is 0.
    for (const TVoce& voce : FList)
        if (voce.Giorno != 0 && TDateTime(voce.Giorno) > a_maxEndDate) a_maxEndDate = TDateTime(voce.Giorno);
}

// A no-show list method that reads a spot's state: defined here, beside the state, since the
// booking model sits below occupancy.
void TPrenotazione_NoShow_List::SumDays(const QString& ABookingId, const QString& ASpotId,
                                        const TStatoPO_UnaCella_PiuGiorni* ASpotState, int32_t& ADays_Total,
                                        int32_t& ADays_Busy) const {
    ADays_Total = 0;
    ADays_Busy = 0;
    if (!FItems) return;
    for (const auto& item : *FItems) {
        // An empty spot id takes the no-shows of every spot.
        if (!item || (!ASpotId.isEmpty() && item->CellaId != ASpotId)) continue;
        ++ADays_Total;
        // A day counts as busy only when a booking other than the given one holds it. Without a
        // state or a booking id, just the total is counted.
        if (ASpotState && !ABookingId.isEmpty() &&
            ASpotState->IsGiornoOccupato_IgnoreBookingId(item->DataDa, ABookingId))
            ++ADays_Busy;
    }
}
