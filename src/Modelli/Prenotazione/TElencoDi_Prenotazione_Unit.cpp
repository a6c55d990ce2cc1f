/*
 * Owns a list of bookings and answers questions about it: by id, by day, by period and in sorted
 * order. Each change of the list takes a new FVersione from one process-wide counter, and
 * PerGiorno uses that number to tell whether its kept day index still fits. Replacing works in two
 * steps, PianoSostituzione choosing the places and ApplicaPiano moving the objects, while
 * TogliEAccoda removes and appends directly. These removals hand the old bookings back as owners,
 * so the caller decides when they are destroyed. Arrays given out hold plain pointers that last
 * only as long as the bookings.
 */
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Foundation/TogliAiPosti_Unit.h"
#include "Modelli/Prenotazione/PrenotazioniDelPeriodo_Scelta_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// One counter for every list: a number given to one list or state is not given to another, and the
// atomic increment keeps that true when lists are changed on several threads.
std::atomic<uint64_t> g_ElencoDi_Prenotazione_Versioni{0};
uint64_t ElencoDi_Prenotazione_NuovaVersione() { return ++g_ElencoDi_Prenotazione_Versioni; }

int64_t TElencoDi_Prenotazione_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

int Segno(int a_value) { return a_value < 0 ? -1 : (a_value > 0 ? 1 : 0); }

// A season's bookings are chosen, and a day's names given their collation keys, in parts of
// about these many side by side.
constexpr size_t kElenco_PrenotazioniPerParte = 8192;
constexpr size_t kElenco_NomiPerParte = 1024;

}  // namespace

// The index by day kept for the version it was made for; a newer version makes a new one.
struct TElencoDi_Prenotazione::TPerGiorno_Tenuto {
    std::mutex Lock;
    std::shared_ptr<const TElencoDi_Prenotazione_PerGiorno> Ultimo;
};

TElencoDi_Prenotazione::TElencoDi_Prenotazione()
    : FVersione(ElencoDi_Prenotazione_NuovaVersione()), FPerGiorno(std::make_unique<TPerGiorno_Tenuto>()) {}
TElencoDi_Prenotazione::~TElencoDi_Prenotazione() = default;

// Gives the day index for the present version, making it only when the kept one has another
// number. The result is shared, so a caller may go on using it after a newer one takes its place;
// its positions refer to the list as it was at its Versione().
std::shared_ptr<const TElencoDi_Prenotazione_PerGiorno> TElencoDi_Prenotazione::PerGiorno() const {
    TPerGiorno_Tenuto& tenuto = *FPerGiorno;
    {
        const std::lock_guard lock(tenuto.Lock);
        if (tenuto.Ultimo && tenuto.Ultimo->Versione() == FVersione) return tenuto.Ultimo;
    }
    // Made outside the lock: two readers of a new version may both make one, each a right one.
    auto nuovo = std::make_shared<const TElencoDi_Prenotazione_PerGiorno>(*this);
    std::shared_ptr<const TElencoDi_Prenotazione_PerGiorno> vecchio;  // freed after the lock
    {
        const std::lock_guard lock(tenuto.Lock);
        vecchio = std::exchange(tenuto.Ultimo, nuovo);
    }
    return nuovo;
}

namespace {
// Marks a place with no day. No real day can equal it, because only days below 1e9 in size are
// turned into int32_t.
constexpr int32_t kNessunGiorno = std::numeric_limits<int32_t>::min();

}  // namespace

// Gathers the arrival and departure days of all places, null bookings included as NaN, so a place
// in the index is the booking's index in List(). Then either Conta or Riempi fills both tables,
// with the same layout and order.
TElencoDi_Prenotazione_PerGiorno::TElencoDi_Prenotazione_PerGiorno(const TElencoDi_Prenotazione& a_lista)
    : FVersione(a_lista.Versione()) {
    const auto& lista = a_lista.List();
    const size_t n = lista.size();
    // The bookings lie apart in memory: their days are first only gathered, in a loop small enough
    // for many reads to be under way at once.
    constexpr TDateTime nessuno = std::numeric_limits<TDateTime>::quiet_NaN();
    std::vector<TDateTime> giorni(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const TPrenotazione* b = lista[i].get();
        giorni[2 * i] = b ? b->DataOraDa() : nessuno;
        giorni[2 * i + 1] = b ? b->DataOraA() : nessuno;
    }
    // A season's days are whole numbers a few hundred apart: kept as such and placed by counting.
    std::vector<int32_t> primo(n), ultimo(n);
    bool lontani = false;
    const auto giorno = [&lontani](TDateTime a_t) {
        const TDateTime d = std::trunc(a_t);  // the day, as DateOf gives it
        const bool intero = std::abs(d) < 1e9;  // false for NaN, which falls on no day
        // An infinite or very large day cannot be held as int32_t, so one such value sends the
        // whole list to the sorting branch. NaN does not: it is simply left out.
        lontani |= !intero && !std::isnan(d);
        return intero ? int32_t(d) : kNessunGiorno;
    };
    for (size_t i = 0; i < n; ++i) {
        primo[i] = giorno(giorni[2 * i]);
        ultimo[i] = giorno(giorni[2 * i + 1]);
    }
    int32_t min = std::numeric_limits<int32_t>::max(), max = std::numeric_limits<int32_t>::min();
    for (const std::vector<int32_t>* v : {&primo, &ultimo})
        for (const int32_t g : *v)
            if (g != kNessunGiorno) {
                min = std::min(min, g);
                max = std::max(max, g);
            }
    // Counting needs one slot for each day between min and max, so it is used only while that span
    // stays in proportion: 100 bookings allow a difference of up to 4496 days. min > max means no
    // place has a day, which Conta handles.
    if (!lontani && (min > max || int64_t(max) - int64_t(min) <= int64_t(4 * n + 4096))) {
        FPrimo.Conta(primo, min, max);
        FUltimo.Conta(ultimo, min, max);
        return;
    }
    // Days far apart: sorted instead.
    std::vector<TDateTime> primi(n), ultimi(n);
    for (size_t i = 0; i < n; ++i) {
        primi[i] = DateTimeCore::DateOf(giorni[2 * i]);
        ultimi[i] = DateTimeCore::DateOf(giorni[2 * i + 1]);
    }
    FPrimo.Riempi(primi);
    FUltimo.Riempi(ultimi);
}

// A counting sort. Places on days 5, 3, 5 count to 0, 1, 0, 2 and sum to 0, 1, 1, 3: day 3 starts
// at 0, day 4 is empty and day 5 starts at 1. Posti becomes 1, 0, 2, Giorni 3, 5 and Inizio 0, 1,
// 3. Inizio has one entry more than Giorni, its last being the end of Posti, even when there are
// no days.
void TElencoDi_Prenotazione_PerGiorno::TGiorni::Conta(const std::vector<int32_t>& a_giornoDelPosto, int32_t a_min,
                                                      int32_t a_max) {
    if (a_min > a_max) {
        Inizio.push_back(0);
        return;
    }
    const size_t giorni = size_t(int64_t(a_max) - int64_t(a_min)) + 1;
    std::vector<uint32_t> inizio(giorni + 1, 0);
    for (const int32_t g : a_giornoDelPosto)
        if (g != kNessunGiorno) ++inizio[size_t(int64_t(g) - a_min) + 1];
    for (size_t k = 0; k < giorni; ++k) inizio[k + 1] += inizio[k];
    Posti.resize(inizio[giorni]);
    // A separate write position for each day, because inizio is still needed below. Walking the
    // places upwards keeps each day's bookings in list order.
    std::vector<uint32_t> prossimo(inizio.begin(), inizio.end() - 1);
    for (size_t i = 0, n = a_giornoDelPosto.size(); i < n; ++i)
        if (a_giornoDelPosto[i] != kNessunGiorno) Posti[prossimo[size_t(int64_t(a_giornoDelPosto[i]) - a_min)]++] = uint32_t(i);
    // Days without a booking are dropped here; Giorni stays strictly ascending, as the search in
    // Del needs.
    for (size_t k = 0; k < giorni; ++k)
        if (inizio[k + 1] > inizio[k]) {
            Giorni.push_back(TDateTime(int64_t(a_min) + int64_t(k)));
            Inizio.push_back(inizio[k]);
        }
    Inizio.push_back(inizio[giorni]);
}

void TElencoDi_Prenotazione_PerGiorno::TGiorni::Riempi(const std::vector<TDateTime>& a_giornoDelPosto) {
    std::vector<std::pair<TDateTime, uint32_t>> voci;
    voci.reserve(a_giornoDelPosto.size());
    // NaN has to go before the sort: it is unequal to every value yet neither smaller nor larger,
    // which would break the ordering the sort depends on.
    for (size_t i = 0, n = a_giornoDelPosto.size(); i < n; ++i)
        if (!std::isnan(a_giornoDelPosto[i])) voci.emplace_back(a_giornoDelPosto[i], uint32_t(i));
    std::sort(voci.begin(), voci.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    Posti.resize(voci.size());
    for (size_t j = 0; j < voci.size(); ++j) {
        if (j == 0 || voci[j].first != voci[j - 1].first) {
            Giorni.push_back(voci[j].first);
            Inizio.push_back(uint32_t(j));
        }
        Posti[j] = voci[j].second;
    }
    Inizio.push_back(uint32_t(voci.size()));
}

// Finds the day by binary search and returns its places as a view into Posti, valid only while the
// index lives. A time of day in a_giorno is dropped; NaN and a day without bookings give an empty
// span.
std::span<const uint32_t> TElencoDi_Prenotazione_PerGiorno::TGiorni::Del(TDateTime a_giorno) const {
    const TDateTime giorno = DateTimeCore::DateOf(a_giorno);
    if (std::isnan(giorno)) return {};
    const auto it = std::lower_bound(Giorni.begin(), Giorni.end(), giorno);
    if (it == Giorni.end() || *it != giorno) return {};
    const size_t g = size_t(it - Giorni.begin());
    return std::span<const uint32_t>(Posti.data() + Inizio[g], Inizio[g + 1] - Inizio[g]);
}

std::unique_ptr<TElencoDi_Prenotazione> TElencoDi_Prenotazione::DeepClone() const {
    auto copy = std::make_unique<TElencoDi_Prenotazione>();
    copy->DeepCopyFrom(this);
    return copy;
}

void TElencoDi_Prenotazione::DeepCopyFrom(const TElencoDi_Prenotazione* a_sorgente) {
    if (a_sorgente == this) return;
    Clear();
    if (!a_sorgente) return;
    for (const auto& b : a_sorgente->FList)
        if (b) FList.push_back(b->DeepClone());
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
}

// For a change made inside a booking, which the list cannot see: without it PerGiorno would go on
// answering with the old days.
void TElencoDi_Prenotazione::SegnaModificata() { FVersione = ElencoDi_Prenotazione_NuovaVersione(); }

void TElencoDi_Prenotazione::Clear() {
    FList.clear();
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
}

void TElencoDi_Prenotazione::Add(std::unique_ptr<TPrenotazione> a_prenotazione) {
    if (!a_prenotazione) return;
    FList.push_back(std::move(a_prenotazione));
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
}

// Removes the first booking with that id and destroys it; further ones with the same id stay.
bool TElencoDi_Prenotazione::Delete(const QString& a_poId) {
    const TPrenotazione* target = Find(a_poId);
    if (!target) return false;
    FList.erase(std::find_if(FList.begin(), FList.end(), [target](const auto& b) { return b.get() == target; }));
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
    return true;
}

// Works out, without changing the list, how the copies take the places of bookings with their ids.
// Sources are numbered 0 to n - 1 for the list and n + k for copy k. List A, B, A with three
// copies of id A gives Sostituita 0, 2, 3 and Fonti 1, 4, 5: the third copy finds both old ones
// used and replaces the first copy. -1 in Sostituita means that nothing is replaced.
TElencoDi_Prenotazione_Piano TElencoDi_Prenotazione::PianoSostituzione(
    const std::vector<std::unique_ptr<TPrenotazione>>& a_copie) const {
    TElencoDi_Prenotazione_Piano piano;
    const int64_t n = int64_t(FList.size());
    piano.Conteggio = n;
    piano.Sostituita.assign(a_copie.size(), -1);
    // The places of the copies' ids alone, in list order (an id may be there more than once).
    struct TPosti {
        std::vector<int64_t> Posti;
        size_t Primo = 0;  // the places before it were replaced already
    };
    QHash<QString, TPosti> posti;
    posti.reserve(qsizetype(a_copie.size()));
    for (const auto& c : a_copie)
        if (c) posti.insert(c->Id, TPosti());
    if (!posti.isEmpty())
        for (int64_t i = 0; i < n; ++i)
            if (FList[size_t(i)]) {
                auto it = posti.find(FList[size_t(i)]->Id);
                if (it != posti.end()) it->Posti.push_back(i);
            }
    std::vector<bool> tolte(size_t(n) + a_copie.size(), false);
    for (size_t k = 0; k < a_copie.size(); ++k) {
        if (!a_copie[k]) continue;
        TPosti& p = posti[a_copie[k]->Id];
        if (p.Primo < p.Posti.size()) {
            const int64_t i = p.Posti[p.Primo++];
            tolte[size_t(i)] = true;
            piano.Sostituita[k] = i;
        }
        p.Posti.push_back(n + int64_t(k));
    }
    piano.Fonti.reserve(tolte.size());
    // Null copies are skipped, while a null slot of the list itself is carried over.
    for (size_t j = 0; j < tolte.size(); ++j)
        if (!tolte[j] && (j < size_t(n) || a_copie[j - size_t(n)])) piano.Fonti.push_back(int64_t(j));
    return piano;
}

// Carries the plan out by moving the pointers; the bookings themselves stay at their addresses.
// What Fonti does not name is returned: first the replaced list entries, then the copies replaced
// by later copies. a_copie keeps its size but is left with null entries.
std::vector<std::unique_ptr<TPrenotazione>> TElencoDi_Prenotazione::ApplicaPiano(
    const TElencoDi_Prenotazione_Piano& a_piano, std::vector<std::unique_ptr<TPrenotazione>>& a_copie) {
    const int64_t n = int64_t(FList.size());
    // Checked before the first move, so a refused plan leaves both sides whole. Only the counts
    // are compared, so the list and the copies must be the very ones the plan was made from.
    if (a_piano.Conteggio != n || a_piano.Sostituita.size() != a_copie.size())
        throw Exception(u"TElencoDi_Prenotazione::ApplicaPiano: a plan made for another list."_s);
    std::vector<std::unique_ptr<TPrenotazione>> nuova;
    nuova.reserve(a_piano.Fonti.size());
    for (const int64_t f : a_piano.Fonti) nuova.push_back(f < n ? std::move(FList[size_t(f)]) : std::move(a_copie[size_t(f - n)]));
    std::vector<std::unique_ptr<TPrenotazione>> tolte;
    for (auto& b : FList)
        if (b) tolte.push_back(std::move(b));
    for (auto& c : a_copie)
        if (c) tolte.push_back(std::move(c));
    FList.swap(nuova);
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
    return tolte;
}

// Removes the given bookings by address, then appends the copies that are not null. The removed
// ones come back in list order; an address that is not in the list is ignored.
std::vector<std::unique_ptr<TPrenotazione>> TElencoDi_Prenotazione::TogliEAccoda(
    std::vector<const TPrenotazione*> a_tolte, std::vector<std::unique_ptr<TPrenotazione>>& a_copie) {
    std::vector<std::unique_ptr<TPrenotazione>> tolte;
    // Sorted for std::unique and for the binary search. std::less gives a full order even between
    // unrelated pointers, which a plain < does not promise.
    std::sort(a_tolte.begin(), a_tolte.end(), std::less<const TPrenotazione*>());
    a_tolte.erase(std::unique(a_tolte.begin(), a_tolte.end()), a_tolte.end());
    a_tolte.erase(std::remove(a_tolte.begin(), a_tolte.end(), nullptr), a_tolte.end());
    if (!a_tolte.empty()) {
        tolte.reserve(a_tolte.size());
        const auto esce = [&](const TPrenotazione* a_b) {
            if (a_tolte.size() <= 8) return std::find(a_tolte.begin(), a_tolte.end(), a_b) != a_tolte.end();
            return std::binary_search(a_tolte.begin(), a_tolte.end(), a_b, std::less<const TPrenotazione*>());
        };
        // j is where the next kept booking goes. Removing place 1 of 0 to 3 moves 2 to 1 and 3 to
        // 2, and the resize to 3 cuts off the emptied last slot.
        size_t j = 0;
        for (size_t i = 0; i < FList.size(); ++i) {
            if (esce(FList[i].get())) tolte.push_back(std::move(FList[i]));
            else if (i != j) FList[j++] = std::move(FList[i]);
            else ++j;
        }
        FList.resize(j);
    }
    for (auto& c : a_copie)
        if (c) FList.push_back(std::move(c));
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
    return tolte;
}

std::vector<std::unique_ptr<TPrenotazione>> TElencoDi_Prenotazione::TogliAiPostiEAccoda(
    std::vector<std::pair<size_t, const TPrenotazione*>> a_tolte, std::vector<std::unique_ptr<TPrenotazione>>& a_copie) {
    std::sort(a_tolte.begin(), a_tolte.end());
    a_tolte.erase(std::unique(a_tolte.begin(), a_tolte.end()), a_tolte.end());
    // Every place must still hold the booking named with it. If a single one does not, the places
    // are given up and all bookings are looked for by address instead.
    for (size_t k = 0; k < a_tolte.size(); ++k)
        if (a_tolte[k].first >= FList.size() || !a_tolte[k].second || FList[a_tolte[k].first].get() != a_tolte[k].second) {
            std::vector<const TPrenotazione*> tolte;
            for (const auto& t : a_tolte) tolte.push_back(t.second);
            return TogliEAccoda(std::move(tolte), a_copie);
        }
    // These places ascend without repeats: a_tolte is sorted, and one place named with two
    // bookings would have failed the check above.
    std::vector<size_t> posti;
    posti.reserve(a_tolte.size());
    for (const auto& t : a_tolte) posti.push_back(t.first);
    std::vector<std::unique_ptr<TPrenotazione>> tolte;
    tolte.reserve(a_tolte.size());
    TogliAiPosti(FList, posti, [&](std::unique_ptr<TPrenotazione>& a_p) { tolte.push_back(std::move(a_p)); });
    for (auto& c : a_copie)
        if (c) FList.push_back(std::move(c));
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
    return tolte;
}

// Replaces or appends each copy and reports the pairs to a_ogni once the list is in its new state;
// a_vecchia is null when nothing had that id. Two copies of a new id give the pairs (null, first)
// and (first, second), the list gains one booking and the answer is 2, since each copy that is not
// null counts.
int32_t TElencoDi_Prenotazione::Sostituisci_TakeOwnership(
    std::vector<std::unique_ptr<TPrenotazione>> a_copie,
    const std::function<void(TPrenotazione* a_vecchia, TPrenotazione* a_nuova)>& a_ogni) {
    int32_t messe = 0;
    for (const auto& c : a_copie)
        if (c) ++messe;
    // Nothing to do means no new version, so a kept day index stays good.
    if (messe == 0) return 0;
    const TElencoDi_Prenotazione_Piano piano = PianoSostituzione(a_copie);
    // The pairs in copy order, taken while every booking is still where the plan finds it.
    const int64_t n = int64_t(FList.size());
    std::vector<std::pair<TPrenotazione*, TPrenotazione*>> coppie;
    coppie.reserve(size_t(messe));
    for (size_t k = 0; k < a_copie.size(); ++k) {
        if (!a_copie[k]) continue;
        const int64_t s = piano.Sostituita[k];
        TPrenotazione* vecchia = s < 0 ? nullptr : s < n ? FList[size_t(s)].get() : a_copie[size_t(s - n)].get();
        coppie.emplace_back(vecchia, a_copie[k].get());
    }
    // The replaced bookings live on until every pair is told, for a_ogni and its indexes.
    const std::vector<std::unique_ptr<TPrenotazione>> vecchie = ApplicaPiano(piano, a_copie);
    if (a_ogni)
        for (const auto& [vecchia, nuova] : coppie) a_ogni(vecchia, nuova);
    return messe;
}

TPrenotazione* TElencoDi_Prenotazione::Find(const QString& a_poId) const {
    for (const auto& b : FList)
        if (b && b->Id == a_poId) return b.get();
    return nullptr;
}

TPrenotazione* TElencoDi_Prenotazione::FindViewModelId(int32_t a_vmId) const {
    for (const auto& b : FList)
        if (b && b->ViewModelId() == a_vmId) return b.get();
    return nullptr;
}

// First arrival day and last departure day. found, not the value 0, marks the start, so days
// before day 0 count too; with no booking both stay 0 and the answer is false.
bool TElencoDi_Prenotazione::GetMinMaxDate(TDateTime& ADateMin, TDateTime& ADateMax) const {
    ADateMin = 0;
    ADateMax = 0;
    bool found = false;
    for (const auto& b : FList) {
        if (!b) continue;
        const TDateTime da = TDateTime(TElencoDi_Prenotazione_Giorno(b->DataOraDa()));
        const TDateTime a = TDateTime(TElencoDi_Prenotazione_Giorno(b->DataOraA()));
        if (!found || da < ADateMin) ADateMin = da;
        if (!found || a > ADateMax) ADateMax = a;
        found = true;
    }
    return found;
}

QList<TPrenotazione*> TElencoDi_Prenotazione::ToArray(TPrenotazioneList_OrderBy_Enum a_orderBy) const {
    QList<TPrenotazione*> out;
    for (const auto& b : FList)
        if (b) out.append(b.get());
    Ordina(out, a_orderBy);
    return out;
}

void TElencoDi_Prenotazione::Ordina(QList<TPrenotazione*>& a_po_array, TPrenotazioneList_OrderBy_Enum a_orderBy) {
    if (a_orderBy == TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo) {
        Sort_Data(a_po_array);
    } else if (a_orderBy == TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente) {
        Sort_Nome(a_po_array);
    }
}

void TElencoDi_Prenotazione::Sort_Nome(QList<TPrenotazione*>& a_po_array) {
    // By the guest's name in the collation order, then arrival, departure and state, then the
    // list's order. Each name's collation key is made once: the sort then compares bytes, where
    // the collator would compare two texts afresh at every step (most of a day's lists' time).
    // A season's keys are made, and its ranges sorted, in parts side by side (a collator each:
    // one collator is not safe from several threads), the sorted ranges then merged.
    const size_t n = size_t(a_po_array.size());
    if (n < 2) return;
    struct TVoce {
        const QCollatorSortKey* Chiave;  // null for an empty name: it comes first
        TDateTime Da;
        TDateTime A;
        TPOTipo_Enum Stato;
        int32_t Indice;
    };
    // The entries of voci point into chiavi, so that vector must not be resized until the sort is
    // over.
    std::vector<std::optional<QCollatorSortKey>> chiavi(n);
    std::vector<TVoce> voci(n);
    const size_t parti = TInParti_Quante(n, kElenco_NomiPerParte);
    const auto da = [&](size_t a_k) { return n * a_k / parti; };
    // Indice settles every tie, so two different entries never compare equal. That makes std::sort
    // behave as a stable sort, and the result does not depend on the number of parts.
    const auto prima = [](const TVoce& x, const TVoce& y) {
        if (!x.Chiave || !y.Chiave) {
            if (x.Chiave || y.Chiave) return !x.Chiave;
        } else if (const int c = x.Chiave->compare(*y.Chiave)) {
            return c < 0;
        }
        if (const int c = DateTimeCore::CompareDateTime(x.Da, y.Da)) return c < 0;
        if (const int c = DateTimeCore::CompareDateTime(x.A, y.A)) return c < 0;
        if (x.Stato != y.Stato) return x.Stato < y.Stato;
        return x.Indice < y.Indice;
    };
    TInParti_Esegui(parti, [&](size_t a_k) {
        // Each part writes only its own stretch of chiavi and voci, so the parts need no lock.
        const QCollator collator = CollatorNomi();
        for (size_t i = da(a_k), fine = da(a_k + 1); i < fine; ++i) {
            const TPrenotazione* b = a_po_array.at(qsizetype(i));  // read only: never detached here
            if (!b->OspiteNome.isEmpty()) chiavi[i].emplace(collator.sortKey(b->OspiteNome));
            voci[i] = {chiavi[i] ? &*chiavi[i] : nullptr, b->DataOraDa(), b->DataOraA(), b->Stato(), int32_t(i)};
        }
        std::sort(voci.begin() + ptrdiff_t(da(a_k)), voci.begin() + ptrdiff_t(da(a_k + 1)), prima);
    });
    // Neighbouring runs are merged in rounds of doubling width. With 5 parts: 0 with 1 and 2 with
    // 3, then those two, then part 4; the min keeps the last run inside the array.
    for (size_t passo = 1; passo < parti; passo *= 2)
        for (size_t k = 0; k + passo < parti; k += 2 * passo)
            std::inplace_merge(voci.begin() + ptrdiff_t(da(k)), voci.begin() + ptrdiff_t(da(k + passo)),
                               voci.begin() + ptrdiff_t(da(std::min(parti, k + 2 * passo))), prima);
    QList<TPrenotazione*> ordinate;
    ordinate.reserve(qsizetype(n));
    for (const TVoce& v : voci) ordinate.append(a_po_array[v.Indice]);
    a_po_array = std::move(ordinate);
}

// The one source of the name order: Sort_Nome and Sort_Data both take their collator here, for the
// default locale with upper and lower case told apart.
QCollator TElencoDi_Prenotazione::CollatorNomi() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// Compares the names directly, which spares making keys for a short array. The criteria are those
// of Sort_Nome, and the stable sort leaves full ties in the order given, as Indice does there.
void TElencoDi_Prenotazione::Sort_Nome_Pochi(QList<const TPrenotazione*>& a_po_array, const QCollator& a_collator) {
    if (a_po_array.size() < 2) return;
    std::stable_sort(a_po_array.begin(), a_po_array.end(), [&a_collator](const TPrenotazione* x, const TPrenotazione* y) {
        if (int c = Segno(a_collator.compare(x->OspiteNome, y->OspiteNome))) return c < 0;
        if (int c = DateTimeCore::CompareDateTime(x->DataOraDa(), y->DataOraDa())) return c < 0;
        if (int c = DateTimeCore::CompareDateTime(x->DataOraA(), y->DataOraA())) return c < 0;
        return x->Stato() < y->Stato();
    });
}

void TElencoDi_Prenotazione::Sort_Data(QList<TPrenotazione*>& a_po_array) {
    const QCollator collator = CollatorNomi();
    // The same order as comparing the bookings themselves, with the arrival, state and booked
    // days of each booking found once instead of at every comparison (the days are counted over
    // all its positions).
    struct TVoce {
        TPrenotazione* Po;
        TDateTime Da;
        TPOTipo_Enum Stato;
        int32_t Giorni;
    };
    std::vector<TVoce> voci;
    voci.reserve(size_t(a_po_array.size()));
    for (TPrenotazione* b : a_po_array) voci.push_back({b, b->DataOraDa(), b->Stato(), b->DeterminaNumeroDiGiorniPrenotati()});
    // Arrival first, then state, then fewer booked days, and the name last, so the text comparison
    // runs only for bookings equal in all the rest. Full ties keep the order they came in.
    std::stable_sort(voci.begin(), voci.end(), [&collator](const TVoce& a, const TVoce& b) {
        if (int c = DateTimeCore::CompareDateTime(a.Da, b.Da)) return c < 0;
        if (a.Stato != b.Stato) return a.Stato < b.Stato;
        if (a.Giorni != b.Giorni) return a.Giorni < b.Giorni;
        return Segno(collator.compare(a.Po->OspiteNome, b.Po->OspiteNome)) < 0;
    });
    for (qsizetype i = 0; i < a_po_array.size(); ++i) a_po_array[i] = voci[size_t(i)].Po;
}

QList<TPrenotazione*> TElencoDi_Prenotazione::Estrai_Aprile2016(const TElencoDi_Prenotazione* a_po_list,
                                                                TPrenotazioneList_OrderBy_Enum a_orderBy,
                                                                TDateTime a_dataDa, TDateTime a_dataA) {
    QList<TPrenotazione*> out;
    if (!a_po_list) return out;
    const TPrenotazioniDelPeriodo_Scelta scelta(a_dataDa, a_dataA);
    // Filtered in list order and only then sorted: a stable sort of the chosen ones keeps the
    // order they have in the sorted whole list, at the cost of the period's bookings alone.
    // A season is filtered in parts side by side, each keeping its chosen ones in list order.
    const auto& lista = a_po_list->FList;
    const size_t parti = TInParti_Quante(lista.size(), kElenco_PrenotazioniPerParte);
    std::vector<QList<TPrenotazione*>> scelte(parti);
    // Every part asks the same scelta, so Prende must be fit for calls from several threads at
    // once.
    TInParti_Esegui(parti, [&](size_t a_k) {
        QList<TPrenotazione*>& mie = scelte[a_k];
        for (size_t i = lista.size() * a_k / parti, fine = lista.size() * (a_k + 1) / parti; i < fine; ++i) {
            TPrenotazione* b = lista[i].get();
            if (b && scelta.Prende(*b)) mie.append(b);
        }
    });
    // Joining the parts by rising number restores the list order that ties in Ordina fall back on.
    out = std::move(scelte[0]);
    for (size_t k = 1; k < parti; ++k) out.append(scelte[k]);
    Ordina(out, a_orderBy);
    return out;
}

// The Dict_ methods keep an id map beside the list. It holds plain pointers that own nothing, and
// adding a booking to the list does not enter it here.
void TElencoDi_Prenotazione::Dict_BookingId_Booking_Init() {
    if (!FDict_BookingId_Booking) FDict_BookingId_Booking = std::make_unique<QHash<QString, TPrenotazione*>>();
}

void TElencoDi_Prenotazione::Dict_BookingId_Booking_Clear() {
    if (FDict_BookingId_Booking) FDict_BookingId_Booking->clear();
}

bool TElencoDi_Prenotazione::Dict_BookingId_Booking_Get(const QString& ABookingId, TPrenotazione*& ABooking) const {
    ABooking = nullptr;
    if (!FDict_BookingId_Booking) return false;
    const auto it = FDict_BookingId_Booking->constFind(ABookingId);
    if (it == FDict_BookingId_Booking->constEnd()) return false;
    ABooking = it.value();
    return true;
}

void TElencoDi_Prenotazione::Dict_BookingId_Booking_Add(const QString& ABookingId, TPrenotazione* ABooking) {
    Dict_BookingId_Booking_Init();
    // Checked first because QHash::insert would silently replace the pointer stored under that id.
    if (FDict_BookingId_Booking->contains(ABookingId)) throw Exception(u"Duplicates not allowed"_s);
    FDict_BookingId_Booking->insert(ABookingId, ABooking);
}

// Hands all bookings to the caller and leaves an empty list. The id map is emptied too, since the
// caller may destroy the bookings its pointers lead to.
std::vector<std::unique_ptr<TPrenotazione>> TElencoDi_Prenotazione::TakeAll() {
    std::vector<std::unique_ptr<TPrenotazione>> result;
    result.swap(FList);
    FVersione = ElencoDi_Prenotazione_NuovaVersione();
    Dict_BookingId_Booking_Clear();
    return result;
}
