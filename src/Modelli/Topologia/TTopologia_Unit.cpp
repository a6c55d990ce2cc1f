/*
 * Keeps the beaches in an owned, ordered list and answers look-ups on them by walking beaches,
 * sectors and spots; the topology passes list-wide questions on to that list. Spot ids asked
 * through TrovaCella are the exception: they go first to a shared hash index of positions, then to
 * the walk, and a walk that finds the spot builds the index anew. A position is believed only
 * after the lists confirm it, so changing the lists needs no call to reset the index. Pointers
 * handed out stay owned by the list and end with their beach.
 */
#include "Modelli/Topologia/TTopologia_Unit.h"

#include <QCollator>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "Foundation/Format_Unit.h"
#include "Foundation/Generazioni_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using OrderBy = TElencoDiSpiagge_OrderBy_Enum;

// -------------------------------------------------------------------------------------------------
// TElencoDi_Spiaggia

TElencoDi_Spiaggia::TElencoDi_Spiaggia() = default;
// Defined here because the header only forward-declares TSpiaggia, and freeing the unique_ptr
// elements needs the full type.
TElencoDi_Spiaggia::~TElencoDi_Spiaggia() = default;

void TElencoDi_Spiaggia::Clear() { FList.clear(); }

// The beaches are pushed straight into the new list, without the checks of Add, as they come from
// a list that Add has already kept within the limit. The start-up beach is carried as an id, not
// as a pointer, so nothing in the clone refers back to this list.
std::unique_ptr<TElencoDi_Spiaggia> TElencoDi_Spiaggia::DeepClone() const {
    auto clone = std::make_unique<TElencoDi_Spiaggia>();
    clone->SpiaggiaId_DaSelezionareAllAvvio = SpiaggiaId_DaSelezionareAllAvvio;
    clone->FList.reserve(FList.size());
    for (const auto& spiaggia : FList) clone->FList.push_back(spiaggia->DeepClone());
    return clone;
}

// The argument is moved from only after both checks pass, which is what lets the caller keep a
// refused beach. Ids are not compared: with two beaches of the same id, Find answers the one added
// first.
bool TElencoDi_Spiaggia::Add(std::unique_ptr<TSpiaggia>&& a_spiaggia) {
    if (!a_spiaggia || !PuoiAggiungere()) return false;
    FList.push_back(std::move(a_spiaggia));
    return true;
}

// Removes the first beach with that id and frees it, so pointers to it or to its sectors and spots
// must no longer be used. An unknown id changes nothing. SpiaggiaId_DaSelezionareAllAvvio is left
// as it is, even when it named the deleted beach.
void TElencoDi_Spiaggia::Delete(const QString& a_spiaggiaId) {
    for (auto it = FList.begin(); it != FList.end(); ++it) {
        if ((*it)->Id == a_spiaggiaId) {
            FList.erase(it);
            // Leaves at once: the erase has made the iterator invalid, so the loop must not
            // advance it.
            return;
        }
    }
}

// A plain walk is enough for a list this short. An empty id is not refused here, so callers that
// give it a meaning of their own, as GetName does, test it first.
TSpiaggia* TElencoDi_Spiaggia::Find(const QString& a_id) const {
    for (const auto& spiaggia : FList)
        if (spiaggia->Id == a_id) return spiaggia.get();
    return nullptr;
}

QString TElencoDi_Spiaggia::GetName(const QString& ABeachId) const {
    if (ABeachId.isEmpty()) return QString();
    const TSpiaggia* spiaggia = Find(ABeachId);
    return spiaggia ? spiaggia->Nome : QString();
}

// The result holds borrowed pointers and the stored list keeps its own order. Without an order
// asked for, the list order is given back before any sorting work.
QList<TSpiaggia*> TElencoDi_Spiaggia::ToArray(TElencoDiSpiagge_OrderBy_Enum a_orderBy) const {
    QList<TSpiaggia*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& spiaggia : FList) out.append(spiaggia.get());
    if (a_orderBy == OrderBy::eds_ob_NonOrdinare) return out;

    // Counted once for each beach before the sort, because the comparison runs many times for the
    // same beach.
    QHash<const TSpiaggia*, int32_t> visibili;
    if (a_orderBy == OrderBy::eds_ob_NumeroDiCelleVisibiliNellaSpiaggia)
        for (const TSpiaggia* s : out) visibili.insert(s, s->NumeroTotaleDiCelleVisibili());

    // Texts are compared by locale rules and with letter case counting, whereas Sort_BeachIdArray
    // ignores case. Names such as "Lido" and "lido" are therefore told apart here by name, but
    // there they go on to the next key.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto cmpText = [&](const QString& a, const QString& b) { return collator.compare(a, b); };
    // The id closes every order, so that beaches equal on every key still sort consistently.
    std::stable_sort(out.begin(), out.end(), [&](const TSpiaggia* a, const TSpiaggia* b) {
        int c = 0;
        // Each order tries its own key first and goes on to the next only on a tie. By position,
        // two beaches both at 3 named "Nord" and "Sud" come out with "Nord" first.
        switch (a_orderBy) {
            case OrderBy::eds_ob_NomeSpiaggia:
                if ((c = cmpText(a->Nome, b->Nome)) != 0) return c < 0;
                if ((c = cmpText(a->Codice, b->Codice)) != 0) return c < 0;
                if (a->PosizioneOrdinale != b->PosizioneOrdinale) return a->PosizioneOrdinale < b->PosizioneOrdinale;
                break;
            case OrderBy::eds_ob_CodiceSpiaggia:
                if ((c = cmpText(a->Codice, b->Codice)) != 0) return c < 0;
                if ((c = cmpText(a->Nome, b->Nome)) != 0) return c < 0;
                break;
            case OrderBy::eds_ob_NumeroDiCelleVisibiliNellaSpiaggia: {
                // Ascending: a beach with 12 visible spots comes before one with 30.
                const int32_t va = visibili.value(a), vb = visibili.value(b);
                if (va != vb) return va < vb;
                if ((c = cmpText(a->Nome, b->Nome)) != 0) return c < 0;
                if ((c = cmpText(a->Codice, b->Codice)) != 0) return c < 0;
                break;
            }
            case OrderBy::eds_ob_PosizioneOrdinale:
                if (a->PosizioneOrdinale != b->PosizioneOrdinale) return a->PosizioneOrdinale < b->PosizioneOrdinale;
                if ((c = cmpText(a->Nome, b->Nome)) != 0) return c < 0;
                if ((c = cmpText(a->Codice, b->Codice)) != 0) return c < 0;
                break;
            case OrderBy::eds_ob_NonOrdinare:
                // Not reached, since this order has returned before the sort; answering false
                // would mean that all beaches are equal.
                return false;
        }
        return a->Id < b->Id;
    });
    return out;
}

// Sorts the caller's array in place. Repeated ids are kept and end up next to each other, as they
// compare equal on every key.
void TElencoDi_Spiaggia::Sort_BeachIdArray(QStringList& ABeachIdArray, TElencoDiSpiagge_OrderBy_Enum AOrderBy) const {
    if (AOrderBy == OrderBy::eds_ob_NonOrdinare || ABeachIdArray.isEmpty()) return;
    // Beaches, and visible counts where needed, are looked up before the sort, so that the
    // comparison does not walk the list each time.
    QHash<QString, const TSpiaggia*> trovate;
    QHash<QString, int32_t> visibili;
    for (const QString& id : ABeachIdArray) {
        if (trovate.contains(id)) continue;
        const TSpiaggia* s = Find(id);
        // A null is stored for an unknown id too: the contains test then skips its repeats, and
        // the comparison can tell it from a known one.
        trovate.insert(id, s);
        if (s && AOrderBy == OrderBy::eds_ob_NumeroDiCelleVisibiliNellaSpiaggia)
            visibili.insert(id, s->NumeroTotaleDiCelleVisibili());
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(ABeachIdArray.begin(), ABeachIdArray.end(), [&](const QString& ida, const QString& idb) {
        const TSpiaggia* a = trovate.value(ida);
        const TSpiaggia* b = trovate.value(idb);
        // Unknown ids have no beach to compare, so they form a last group ordered by id. With only
        // "b2" known, "x9", "b2", "x1" becomes "b2", "x1", "x9".
        if (!a || !b) {
            if (a || b) return a != nullptr;  // unknown ids after the known ones
            return ida < idb;
        }
        int c = 0;
        // Only the key asked for is compared here. On a tie the switch is left for the common
        // chain of name, code, position and id below; where that chain repeats the key just
        // compared, it ties again and does no harm.
        switch (AOrderBy) {
            case OrderBy::eds_ob_NomeSpiaggia:
                if ((c = collator.compare(a->Nome, b->Nome)) != 0) return c < 0;
                break;
            case OrderBy::eds_ob_CodiceSpiaggia:
                if ((c = collator.compare(a->Codice, b->Codice)) != 0) return c < 0;
                break;
            case OrderBy::eds_ob_NumeroDiCelleVisibiliNellaSpiaggia: {
                const int32_t va = visibili.value(ida), vb = visibili.value(idb);
                if (va != vb) return va < vb;
                break;
            }
            case OrderBy::eds_ob_PosizioneOrdinale:
                if (a->PosizioneOrdinale != b->PosizioneOrdinale) return a->PosizioneOrdinale < b->PosizioneOrdinale;
                break;
            case OrderBy::eds_ob_NonOrdinare:
                break;
        }
        if ((c = collator.compare(a->Nome, b->Nome)) != 0) return c < 0;
        if ((c = collator.compare(a->Codice, b->Codice)) != 0) return c < 0;
        if (a->PosizioneOrdinale != b->PosizioneOrdinale) return a->PosizioneOrdinale < b->PosizioneOrdinale;
        // Reached with equal ids or with beaches equal on all keys; comparing the ids keeps the
        // order well defined in both cases.
        return ida < idb;
    });
}

// A start-up id that no longer matches a beach is not an error: the search falls through to the
// first beach.
TSpiaggia* TElencoDi_Spiaggia::DeterminaSpiaggiaDaSelezionareAllAvvio() const {
    if (!SpiaggiaId_DaSelezionareAllAvvio.isEmpty())
        if (TSpiaggia* s = Find(SpiaggiaId_DaSelezionareAllAvvio)) return s;
    return FList.empty() ? nullptr : FList.front().get();
}

// The ignored id lets a beach being edited keep its own code without clashing with itself. Both
// sides are lowered, so "a1" clashes with "A1"; spaces are not trimmed, so "A1 " does not.
bool TElencoDi_Spiaggia::DeterminaSeCodiceGiaUtilizzato(const QString& a_codice,
                                                        const QString& a_ignoraSpiaggiaId) const {
    const QString codice = a_codice.toLower();
    for (const auto& spiaggia : FList) {
        if (spiaggia->Id == a_ignoraSpiaggiaId) continue;
        if (spiaggia->Codice.toLower() == codice) return true;
    }
    return false;
}

// The same rule as for codes, applied to the name.
bool TElencoDi_Spiaggia::DeterminaSeNomeGiaUtilizzato(const QString& a_nome, const QString& a_ignoraSpiaggiaId) const {
    const QString nome = a_nome.toLower();
    for (const auto& spiaggia : FList) {
        if (spiaggia->Id == a_ignoraSpiaggiaId) continue;
        if (spiaggia->Nome.toLower() == nome) return true;
    }
    return false;
}

// Both outputs are cleared first, so a false answer may still leave one of them filled: the code
// and the name are searched for separately. A true answer does not tell whether the list has room
// for another beach; that is for PuoiAggiungere.
bool TElencoDi_Spiaggia::SuggerisciNomePerNuovaSpiaggia(QString& a_codice, QString& a_nome) const {
    a_codice.clear();
    a_nome.clear();
    const int n = Count();
    if (n == 0) {
        a_codice = u"A"_s;
        a_nome = TTraduci::Id(2518);
        return true;
    }
    // The search starts at the letter after as many as there are beaches, not at A. With three
    // beaches coded A, B and D it starts at D, finds it taken and gives E; the unused C is not
    // offered.
    for (int lettera = n; lettera < 26; ++lettera) {
        const QString codice(QChar(u'A' + lettera));
        if (!DeterminaSeCodiceGiaUtilizzato(codice, QString())) {
            a_codice = codice;
            break;
        }
    }
    // Numbers start at the count as well: with three beaches the first name tried is the one with
    // 3, and the last is the one with 25.
    for (int numero = n; numero <= 25; ++numero) {
        const QString nome = Format(TTraduci::Id(2519), {numero});
        if (!DeterminaSeNomeGiaUtilizzato(nome, QString())) {
            a_nome = nome;
            break;
        }
    }
    return !a_codice.isEmpty() && !a_nome.isEmpty();
}

// The counterpart of GetCount_NumeroDiSpiaggia_v2_enabled: a beach with VersioneEditor 1 makes
// this true and is left out of that count, one with 2 does the reverse.
bool TElencoDi_Spiaggia::EsisteAlmenoUnaSpiaggiaCreataConEditorV1() const {
    for (const auto& spiaggia : FList)
        if (spiaggia->VersioneEditor < 2) return true;
    return false;
}

int TElencoDi_Spiaggia::GetCount_NumeroDiSpiaggia_v2_enabled(QString& a_prima_spiaggiaId) const {
    a_prima_spiaggiaId.clear();
    int count = 0;
    for (const auto& spiaggia : FList) {
        if (spiaggia->VersioneEditor <= 1) continue;
        // Taken while the count is still zero, so the id is that of the first matching beach in
        // list order.
        if (count == 0) a_prima_spiaggiaId = spiaggia->Id;
        ++count;
    }
    return count;
}

// Spots are added in stored order of beach, sector and spot. An unknown filter id gives an empty
// list, not null.
std::unique_ptr<TElencoDiIdStringa> TElencoDi_Spiaggia::ToCellaIdArray(const QString& a_filtroSpiaggiaId_orNull) const {
    auto ids = std::make_unique<TElencoDiIdStringa>();
    for (const auto& spiaggia : FList) {
        if (!a_filtroSpiaggiaId_orNull.isEmpty() && spiaggia->Id != a_filtroSpiaggiaId_orNull) continue;
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList())
            for (const auto& cella : settore->Celle()->List()) ids->Add(cella->CellaId);
    }
    return ids;
}

// Null means that no beach was found, so callers must test the pointer before using the list.
std::unique_ptr<TElencoDiIdStringa> TElencoDi_Spiaggia::GetCelleNelleFileLogiche(
    const QString& a_spiaggiaId, int32_t a_filaDa, int32_t a_filaA, bool a_includiSoloPostiSpiaggia) const {
    if (a_spiaggiaId.isEmpty()) return nullptr;
    const TSpiaggia* spiaggia = Find(a_spiaggiaId);
    return spiaggia ? spiaggia->GetCelleNelleFileLogiche(a_filaDa, a_filaA, a_includiSoloPostiSpiaggia) : nullptr;
}

// The outer loop goes over the beaches, which gives beach order and adds each beach at most once.
// With beaches A and B, and spots given as two of B and then one of A, the answer is A, B. The
// result is never null, even for a null or empty input.
std::unique_ptr<TElencoDiIdStringa> TElencoDi_Spiaggia::SpotIDs_ToUniqueBeachIDs(
    const TElencoDiIdStringa* ASpotIDs) const {
    auto beachIds = std::make_unique<TElencoDiIdStringa>();
    if (!ASpotIDs || ASpotIDs->Count() == 0) return beachIds;
    const QStringList spotIds = ASpotIDs->ToArray();
    for (const auto& spiaggia : FList) {
        for (const QString& spotId : spotIds) {
            if (spiaggia->TrovaCella_perId(spotId)) {
                beachIds->Add(spiaggia->Id);
                // One spot is enough to list the beach; going on would add its id again.
                break;
            }
        }
    }
    return beachIds;
}

// -------------------------------------------------------------------------------------------------
// TTopologia

// The place of a spot as positions in the three lists: a stale place is told by checking the
// lists themselves, never by following a pointer that may have been freed. Open addressing, each
// slot with its id's hash: a probe compares the id's text only where the hashes match (the lists
// of a large beach ask it for every booked spot, from several threads at once). A filling is never
// changed once published: a reader keeps the one it last took, on its own thread, while the
// filling's number stays, so a look-up writes nothing shared (a shared lock's count, written by
// every look-up of eight threads, was a tenth of a list's time).
struct TTopologia::TPostiPerId {
    // Zero-based positions: the beach in the list, the sector in that beach, the spot in that
    // sector.
    struct TPosto {
        int Spiaggia;
        int Settore;
        int Cella;
    };
    struct TSlot {
        // Kept so that growing the table can place the id again without hashing its text.
        size_t Hash = 0;
        QString Id;  // null: a free slot (a spot without id is never indexed)
        TPosto Posto{};
    };
    // A hash table whose length is a power of two and of which at least half stays free. Entries
    // are never removed one by one, so a probe may stop at the first free slot.
    struct TIndice {
        std::vector<TSlot> Slot;
        size_t Usati = 0;

        static constexpr size_t kNessuno = size_t(-1);
        // The id's slot, or kNessuno.
        size_t Dove(const QString& a_id, size_t a_hash) const {
            // Without this test the mask of an empty table would wrap to the largest size_t and
            // the probe would read outside the vector.
            if (Slot.empty()) return kNessuno;
            // As the length is a power of two, the mask takes the place of a remainder: with 256
            // slots a hash of 515 starts at slot 3.
            const size_t maschera = Slot.size() - 1;
            // Has no end condition of its own: it stops at the id or at a free slot, and Metti
            // makes sure that free slots remain.
            for (size_t i = a_hash & maschera;; i = (i + 1) & maschera) {
                const TSlot& s = Slot[i];
                if (s.Id.isNull()) return kNessuno;
                if (s.Hash == a_hash && s.Id == a_id) return i;
            }
        }
        const TSlot* Trova(const QString& a_id, size_t a_hash) const {
            const size_t i = Dove(a_id, a_hash);
            return i == kNessuno ? nullptr : &Slot[i];
        }
        explicit TIndice(size_t a_ids) {
            // The smallest doubling of 64 with at least two slots for each id: 100 ids need 200,
            // so 256 slots are made.
            size_t n = 64;
            while (n < a_ids * 2) n *= 2;
            Slot.assign(n, TSlot{});
        }
        // Sets the id's place; the first place given for an id stays unless a_sostituisci.
        void Metti(const QString& a_id, const TPosto& a_posto, bool a_sostituisci) {
            // An empty id must not be stored: a null one would look like a free slot.
            if (a_id.isEmpty()) return;
            const size_t h = HashDi(a_id);
            if (const size_t i = Dove(a_id, h); i != kNessuno) {
                if (a_sostituisci) Slot[i].Posto = a_posto;
                return;
            }
            // Grows before the table would pass half full. With 64 slots, the 33rd id gives 66 and
            // doubles the table to 128.
            if ((Usati + 1) * 2 > Slot.size()) {
                std::vector<TSlot> vecchi = std::exchange(Slot, std::vector<TSlot>(std::max<size_t>(64, Slot.size() * 2)));
                const size_t maschera = Slot.size() - 1;
                for (TSlot& v : vecchi) {
                    if (v.Id.isNull()) continue;
                    // A longer table has another mask, so each entry must be placed afresh;
                    // copying it to its old slot would put it where a probe may not find it. The
                    // ids are known to be distinct, so only a free slot is looked for.
                    size_t i = v.Hash & maschera;
                    while (!Slot[i].Id.isNull()) i = (i + 1) & maschera;
                    Slot[i] = std::move(v);
                }
            }
            const size_t maschera = Slot.size() - 1;
            size_t i = h & maschera;
            while (!Slot[i].Id.isNull()) i = (i + 1) & maschera;
            Slot[i] = TSlot{h, a_id, a_posto};
            ++Usati;
        }
    };
    // The filling a thread last took, and its number. A number is given once in the process, so
    // a new topology at a freed one's address is never taken for it.
    struct TLetto {
        // Only compared with the asking object and never followed, as that topology may have been
        // freed since.
        const TPostiPerId* Di = nullptr;
        uint64_t Numero = 0;
        std::shared_ptr<const TIndice> Indice;
    };

    // The seed is fixed because the same id must hash alike when it is stored and when it is asked
    // for, on any thread.
    static size_t HashDi(const QString& a_id) { return qHash(a_id, size_t(0)); }
    // Taken to fill the index again, and by a thread to take the newest filling.
    std::mutex Lock;
    // Replaced as a whole, never edited in place: other threads may be reading the filling it
    // pointed to.
    std::shared_ptr<const TIndice> Indice;  // under Lock
    std::atomic<uint64_t> Numero{0};        // Indice's; 0: none yet

    // This thread's filling, the newest one (null when none yet).
    const TIndice* Letto() {
        // A thread remembers one filling for all topologies. Going back and forth between two of
        // them takes the lock at each change, and a pointer got from one may end when the other is
        // asked. The filling held here keeps only ids and positions, so it may outlive its
        // topology.
        thread_local TLetto t;
        const uint64_t n = Numero.load(std::memory_order_acquire);
        if (n == 0) return nullptr;
        if (t.Di != this || t.Numero != n) {
            const std::lock_guard l(Lock);
            t.Di = this;
            // Read again under the lock, so that number and filling belong together even if a
            // newer one was published after the first read.
            t.Numero = Numero.load(std::memory_order_relaxed);
            t.Indice = Indice;
        }
        return t.Indice.get();
    }
};

TTopologia::TTopologia()
    : FSpiagge(std::make_unique<TElencoDi_Spiaggia>()), FPostiPerId(std::make_unique<TPostiPerId>()) {}
// Defined here because TPostiPerId is complete only in this source file.
TTopologia::~TTopologia() = default;

// The index is left alone: its places no longer pass the check in TrovaCella, and it is replaced
// when a later walk finds a spot.
void TTopologia::Clear() {
    if (FSpiagge) FSpiagge->Clear();
}

TSpiaggia* TTopologia::GetSpiaggiaDaSelezionareAllAvvio() const {
    return FSpiagge ? FSpiagge->DeterminaSpiaggiaDaSelezionareAllAvvio() : nullptr;
}

QString TTopologia::GetSpiaggiaIdDaSelezionareAllAvvio() const {
    const TSpiaggia* s = GetSpiaggiaDaSelezionareAllAvvio();
    return s ? s->Id : QString();
}

// The start-up beach is recognised by address in the second pass, so it is not listed twice. The
// result is empty when there is no list or no beach.
QList<TSpiaggia*> TTopologia::SpiaggeConAvvioPrima() const {
    QList<TSpiaggia*> out;
    if (!FSpiagge) return out;
    TSpiaggia* avvio = GetSpiaggiaDaSelezionareAllAvvio();
    if (avvio) out.append(avvio);
    for (const auto& spiaggia : FSpiagge->List())
        if (spiaggia.get() != avvio) out.append(spiaggia.get());
    return out;
}

// The caller must have checked that the beach list exists. The three positions are written only on
// a match.
bool TTopologia::TrovaCella_Scorri(const QString& a_cellaId, int& a_b, int& a_s, int& a_c) const {
    const auto& spiagge = FSpiagge->List();
    for (size_t b = 0; b < spiagge.size(); ++b) {
        const auto& settori = spiagge[b]->Settori()->ReadOnlyList();
        for (size_t s = 0; s < settori.size(); ++s) {
            const auto& celle = settori[s]->Celle()->List();
            for (size_t c = 0; c < celle.size(); ++c)
                if (celle[c]->CellaId == a_cellaId) {
                    a_b = int(b);
                    a_s = int(s);
                    a_c = int(c);
                    return true;
                }
        }
    }
    return false;
}

// Tries this thread's filling without a lock, then the shared one under the lock, then the walk.
// On false all three outputs are null. The method is const but may replace the index, which is why
// that has its own lock.
bool TTopologia::TrovaCella(const QString& a_cellaId, TSpiaggia*& a_spiaggia, TSettore*& a_settore,
                            TCellaNelSettore*& a_cella) const {
    a_spiaggia = nullptr;
    a_settore = nullptr;
    a_cella = nullptr;
    if (!FSpiagge || a_cellaId.isEmpty()) return false;
    const auto& spiagge = FSpiagge->List();
    // The place if it still holds that spot.
    auto valido = [&spiagge, &a_cellaId](const TPostiPerId::TPosto& p) -> TCellaNelSettore* {
        // The checks go from beach to sector to spot because each list can be reached only through
        // a valid place in the one before. A place in beach 1 fails at once when a single beach is
        // left. The final id comparison catches spots that were moved or replaced within the
        // bounds.
        if (p.Spiaggia >= int(spiagge.size())) return nullptr;
        const auto& settori = spiagge[size_t(p.Spiaggia)]->Settori()->ReadOnlyList();
        if (p.Settore >= int(settori.size())) return nullptr;
        const auto& celle = settori[size_t(p.Settore)]->Celle()->List();
        if (p.Cella >= int(celle.size()) || celle[size_t(p.Cella)]->CellaId != a_cellaId) return nullptr;
        return celle[size_t(p.Cella)].get();
    };
    // Indexes the lists without checks, so it must be given only a place that has just been
    // confirmed.
    auto rispondi = [&](const TPostiPerId::TPosto& p, TCellaNelSettore* c) {
        a_spiaggia = spiagge[size_t(p.Spiaggia)].get();
        a_settore = a_spiaggia->Settori()->ReadOnlyList()[size_t(p.Settore)].get();
        a_cella = c;
        return true;
    };
    TPostiPerId& posti = *FPostiPerId;
    const size_t hash = TPostiPerId::HashDi(a_cellaId);
    if (const TPostiPerId::TIndice* indice = posti.Letto())
        if (const TPostiPerId::TSlot* it = indice->Trova(a_cellaId, hash))
            if (TCellaNelSettore* c = valido(it->Posto)) return rispondi(it->Posto, c);
    // Held through the walk and the filling: threads that miss together wait here, and those after
    // the first find the new index instead of building it again.
    const std::lock_guard scrittura(posti.Lock);
    // Another thread may have filled the index again meanwhile.
    if (posti.Indice)
        if (const TPostiPerId::TSlot* it = posti.Indice->Trova(a_cellaId, hash))
            if (TCellaNelSettore* c = valido(it->Posto)) return rispondi(it->Posto, c);
    // Unknown or moved: the walk answers, and a hit means the index is missing or stale.
    TPostiPerId::TPosto p{};
    // An id that is not listed leaves the index as it was, so each ask for it takes the lock and
    // walks every spot.
    if (!TrovaCella_Scorri(a_cellaId, p.Spiaggia, p.Settore, p.Cella)) return false;
    size_t quante = 0;
    for (const auto& spiaggia : spiagge)
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) quante += size_t(settore->Celle()->Count());
    // A new table is made instead of correcting the old one, which other threads may be probing
    // without a lock.
    auto indice = std::make_shared<TPostiPerId::TIndice>(quante);
    for (size_t b = 0; b < spiagge.size(); ++b) {
        const auto& settori = spiagge[b]->Settori()->ReadOnlyList();
        for (size_t s = 0; s < settori.size(); ++s) {
            const auto& celle = settori[s]->Celle()->List();
            for (size_t c = 0; c < celle.size(); ++c)
                indice->Metti(celle[c]->CellaId, TPostiPerId::TPosto{int(b), int(s), int(c)}, false);
        }
    }
    // The first match of the walk, also where an id is repeated.
    indice->Metti(a_cellaId, p, true);
    posti.Indice = std::move(indice);
    // The new number is what makes other threads drop the filling they hold. A thread that sees it
    // takes the lock to fetch the table, so it gets the one set just above.
    posti.Numero.store(Generazione_Nuova(), std::memory_order_release);
    return rispondi(p, valido(p));
}

TCellaNelSettore* TTopologia::TrovaCella_SoloCella(const QString& a_cellaId) const {
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    return TrovaCella(a_cellaId, spiaggia, settore, cella) ? cella : nullptr;
}

bool TTopologia::IsCella(const QString& a_cellaId) const { return TrovaCella_SoloCella(a_cellaId) != nullptr; }

QString TTopologia::CellaId_to_SpiaggiaId(const QString& a_cellaId) const {
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    return TrovaCella(a_cellaId, spiaggia, settore, cella) ? spiaggia->Id : QString();
}

// View model ids are not in the index, so every call walks the beaches until one of them reports a
// match.
bool TTopologia::TrovaCella_per_CellaViewModelId(int32_t a_spot_viewModelId, TSpiaggia*& a_spiaggia,
                                                 TSettore*& a_settore, TCellaNelSettore*& a_cella) const {
    a_spiaggia = nullptr;
    a_settore = nullptr;
    a_cella = nullptr;
    if (!FSpiagge) return false;
    for (const auto& spiaggia : FSpiagge->List()) {
        if (spiaggia->Settori()->TrovaCella_per_CellaViewModelId(a_spot_viewModelId, a_settore, a_cella)) {
            a_spiaggia = spiaggia.get();
            return true;
        }
    }
    return false;
}

bool TTopologia::TrovaSettore(const QString& a_settoreId, TSpiaggia*& a_spiaggia, TSettore*& a_settore) const {
    a_spiaggia = nullptr;
    a_settore = nullptr;
    if (!FSpiagge || a_settoreId.isEmpty()) return false;
    for (const auto& spiaggia : FSpiagge->List()) {
        if (TSettore* settore = spiaggia->Settori()->Find(a_settoreId)) {
            a_spiaggia = spiaggia.get();
            a_settore = settore;
            return true;
        }
    }
    return false;
}

// Differs from TrovaSettore when a sector id is in more than one beach: that one answers the first
// beach in list order, this one prefers the start-up beach.
QString TTopologia::SettoreId_to_SpiaggiaId(const QString& a_settoreId) const {
    if (a_settoreId.isEmpty()) return QString();
    for (const TSpiaggia* spiaggia : SpiaggeConAvvioPrima())
        if (spiaggia->Settori()->Find(a_settoreId)) return spiaggia->Id;
    return QString();
}

// Needs no test for a missing beach list, because SpiaggeConAvvioPrima then gives nothing to walk.
TSettore* TTopologia::TrovaSettore_perSettoreCodice(const QString& a_settoreCodice) const {
    for (const TSpiaggia* spiaggia : SpiaggeConAvvioPrima())
        if (TSettore* settore = spiaggia->TrovaSettore_perSettoreCodice(a_settoreCodice)) return settore;
    return nullptr;
}

// The contains test keeps the first spot of a repeated id, as an insert alone would overwrite it.
// The sector is not consulted: a spot with 0 in a sector with 5 is listed as 0, while GetTipoCella
// gives 5.
QHash<QString, TIconeArea_Insieme_Enum> TTopologia::CreateDict_CellaId_TipoCella() const {
    QHash<QString, TIconeArea_Insieme_Enum> dict;
    if (!FSpiagge) return dict;
    for (const auto& spiaggia : FSpiagge->List())
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList())
            for (const auto& cella : settore->Celle()->List())
                if (!dict.contains(cella->CellaId)) dict.insert(cella->CellaId, cella->TipoCella);
    return dict;
}

TIconeArea_Insieme_Enum TTopologia::GetTipoCella(const QString& a_cellaId) const {
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    if (!TrovaCella(a_cellaId, spiaggia, settore, cella)) return 0;
    // With 0 or 1 on the spot the sector decides, and its value is given as it stands, even if it
    // is 0 or 1 too. A spot with 4 keeps 4 whatever its sector has.
    if (cella->TipoCella == 0 || cella->TipoCella == 1) return settore->TipoCella;
    return cella->TipoCella;
}

// Tests the resolved value, so a spot with 0 in a sector with 3 counts as a bitmap. An unknown
// spot resolves to 0 and gives false.
bool TTopologia::Is_TipoCella_Bitmap(const QString& a_cellaId) const { return GetTipoCella(a_cellaId) > 2; }

// The two numbers are tested together, so a spot matching on both is added once. Asking for 5 can
// give several spots: one whose Numero is 5 and, in other sectors, those whose NumeroNelSettore is
// 5.
QStringList TTopologia::TrovaCelle_CercaPerNumero_RelativoEAssoluto(const QString& a_settoreCodiceONome,
                                                                    int32_t a_numero) const {
    QStringList ids;
    // Zero and negative numbers find nothing, even where a spot holds such a number.
    if (a_numero <= 0 || !FSpiagge) return ids;
    const QString filtro = a_settoreCodiceONome.toLower();
    for (const auto& spiaggia : FSpiagge->List()) {
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
            if (!filtro.isEmpty() && settore->SettoreCodice.toLower() != filtro &&
                settore->SettoreNome.toLower() != filtro)
                continue;
            for (const auto& cella : settore->Celle()->List())
                if (cella->Numero == a_numero || cella->NumeroNelSettore == a_numero) ids.append(cella->CellaId);
        }
    }
    return ids;
}

// Codes and names share one list, so a text that is both a code and a name appears once.
// Comparison is exact, so "a" and "A" both stay, and the final sort puts capitals before small
// letters.
QStringList TTopologia::EstraiCodiciDeiSettori(const QString& a_spiaggiaId, bool a_includiCodiceSettore,
                                               bool a_includiNomeSettore) const {
    QStringList out;
    if (!FSpiagge) return out;
    for (const auto& spiaggia : FSpiagge->List()) {
        if (!a_spiaggiaId.isEmpty() && spiaggia->Id != a_spiaggiaId) continue;
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
            if (a_includiCodiceSettore && !out.contains(settore->SettoreCodice)) out.append(settore->SettoreCodice);
            if (a_includiNomeSettore && !out.contains(settore->SettoreNome)) out.append(settore->SettoreNome);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The result follows the stored order of the spots, not the order of a_righe: rows 3 and 1 do not
// bring the spots of row 3 first. Entries of zero or less match nothing, and an empty code takes
// in every sector.
QList<TCellaNelSettore*> TTopologia::EstraiCelle_CheSiTrovanoNelleRighe(const QString& a_settoreCodice,
                                                                        const QList<int32_t>& a_righe) const {
    QList<TCellaNelSettore*> out;
    if (!FSpiagge) return out;
    const QString codice = a_settoreCodice.toLower();
    for (const auto& spiaggia : FSpiagge->List()) {
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
            if (!codice.isEmpty() && settore->SettoreCodice.toLower() != codice) continue;
            for (const auto& cella : settore->Celle()->List())
                for (int32_t riga : a_righe)
                    if (riga > 0 && riga == cella->RigaFisica) out.append(cella.get());
        }
    }
    return out;
}

// Both totals are set to zero before anything else, so they are valid even when there is no beach
// list.
void TTopologia::ContaCella(int32_t& a_totale, int32_t& a_totaleVisibili) const {
    a_totale = 0;
    a_totaleVisibili = 0;
    if (!FSpiagge) return;
    for (const auto& spiaggia : FSpiagge->List()) {
        const TContaCelle_Risultato r = spiaggia->ContaCelle();
        a_totale += r.TotaleCelle;
        a_totaleVisibili += r.TotaleCelle_Visibili;
    }
}

// The walk goes over beaches, not over the given ids, so an id listed twice is counted once and an
// unknown one adds nothing.
int32_t TTopologia::NumeroTotaleDiCelle(const QStringList& a_spiaggiaId_array) const {
    int32_t totale = 0;
    if (!FSpiagge) return 0;
    for (const auto& spiaggia : FSpiagge->List()) {
        if (!a_spiaggiaId_array.isEmpty() && !a_spiaggiaId_array.contains(spiaggia->Id)) continue;
        totale += spiaggia->ContaCelle().TotaleCelle;
    }
    return totale;
}

// Without a beach list the answer is an empty list, whereas GetCelleNelleFileLogiche answers null.
std::unique_ptr<TElencoDiIdStringa> TTopologia::ToCellaIdArray(const QString& a_filtroSpiaggiaId_orNull) const {
    if (!FSpiagge) return std::make_unique<TElencoDiIdStringa>();
    return FSpiagge->ToCellaIdArray(a_filtroSpiaggiaId_orNull);
}

std::unique_ptr<TElencoDiIdStringa> TTopologia::GetCelleNelleFileLogiche(const QString& a_spiaggiaId, int32_t a_filaDa,
                                                                         int32_t a_filaA,
                                                                         bool a_includiSoloPostiSpiaggia) const {
    if (!FSpiagge) return nullptr;
    return FSpiagge->GetCelleNelleFileLogiche(a_spiaggiaId, a_filaDa, a_filaA, a_includiSoloPostiSpiaggia);
}

bool TTopologia::EsisteAlmenoUnaSpiaggiaCreataConEditorV1() const {
    return FSpiagge && FSpiagge->EsisteAlmenoUnaSpiaggiaCreataConEditorV1();
}

void TTopologia::CaricaBitmap() {
    if (!FSpiagge) return;
    for (const auto& spiaggia : FSpiagge->List()) spiaggia->CaricaBitmap();
}

bool TTopologia::DeallocaBitmapNonNecessarie() {
    bool any = false;
    if (!FSpiagge) return false;
    // Does not stop at the first true, so that the call is made on every beach.
    for (const auto& spiaggia : FSpiagge->List())
        if (spiaggia->DeallocaBitmapNonNecessarie()) any = true;
    return any;
}

// Moving leaves FSpiagge null, which is why the other methods test it: after this the finders
// answer as if nothing were there.
std::unique_ptr<TElencoDi_Spiaggia> TTopologia::TakeOwnership() { return std::move(FSpiagge); }
