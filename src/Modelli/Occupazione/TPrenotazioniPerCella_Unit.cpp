/*
 * Groups the bookings of a list by the spots they name, so that the candidates of one spot are
 * found without walking the list. Voci turns positions into entries of booking, place and id, on
 * several threads when the list is long; Crea_DaVoci then gathers the entries in list order. Spots
 * known to the index live in FPerPosto at their index place, other ids in FAltre, and each look-up
 * tries them in that order. The table holds plain pointers, so the bookings must outlive it or be
 * taken out with Togli first.
 */
#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"

namespace {

// Below twice this many bookings the places are found on the calling thread alone.
constexpr size_t kPrenotazioniPerParte = 1500;

// One shared empty list lets the look-ups return a reference for an unknown spot too.
const TPrenotazioniPerCella::TCandidati& Nessuna() {
    static const TPrenotazioniPerCella::TCandidati none;
    return none;
}

// The place of each spot id met, found by the id's text buffer: the bookings of one reading
// name a spot by one shared text, so the text itself is hashed once per spot, not once per
// position. Two ids with the same buffer and length are the same text.
class TPostiPerTesto {
public:
    TPostiPerTesto(const TTopologia_IndiceCelle* a_indice, size_t a_attese) : FIndice(a_indice) {
        // The size is a power of two so that the mask can replace a division: 100 expected ids
        // give 200, rounded up to 256 slots and mask 255.
        const size_t n = std::bit_ceil(std::max<size_t>(64, a_attese * 2));
        FVoci.assign(n, TVoce{});
        FMaschera = n - 1;
    }
    // -1: not in the index.
    int32_t Posto(const QString& a_id) {
        const QChar* dati = a_id.constData();
        const qsizetype n = a_id.size();
        // The address is hashed, not the characters, so the texts must stay alive and unchanged
        // while the table is in use. Equal texts in different buffers take a slot each but get the
        // same place from the index.
        size_t h = (size_t(reinterpret_cast<uintptr_t>(dati)) * 0x9E3779B97F4A7C15ull) >> 17;
        for (;; ++h) {
            TVoce& v = FVoci[h & FMaschera];
            if (!v.Usata) {
                // At most half the slots are filled, which keeps a free one to end the probing.
                // With 64 slots the 33rd new text doubles the table to 128; the search then starts
                // again, as the mask has changed.
                if (FUsate * 2 >= FVoci.size()) return Cresci(), Posto(a_id);
                // A text unknown to the index is stored with -1 as well, so its repeats skip the
                // index look-up.
                v = TVoce{dati, n, FIndice ? FIndice->Posizione(a_id) : -1, true};
                ++FUsate;
                return v.Posto;
            }
            if (v.Dati == dati && v.N == n) return v.Posto;
        }
    }

private:
    struct TVoce {
        const QChar* Dati = nullptr;
        qsizetype N = 0;
        int32_t Posto = -1;
        bool Usata = false;
    };
    void Cresci() {
        std::vector<TVoce> vecchie;
        vecchie.swap(FVoci);
        FVoci.assign(vecchie.size() * 2, TVoce{});
        FMaschera = FVoci.size() - 1;
        for (const TVoce& v : vecchie) {
            if (!v.Usata) continue;
            // This must stay the same formula as in Posto, or moved entries would not be found
            // again. The old entries are distinct, so the first free slot will do.
            size_t h = (size_t(reinterpret_cast<uintptr_t>(v.Dati)) * 0x9E3779B97F4A7C15ull) >> 17;
            while (FVoci[h & FMaschera].Usata) ++h;
            FVoci[h & FMaschera] = v;
        }
    }

    const TTopologia_IndiceCelle* FIndice;
    std::vector<TVoce> FVoci;
    size_t FMaschera = 0;
    size_t FUsate = 0;
};

}  // namespace

TPrenotazioniPerCella::TPrenotazioniPerCella() = default;
TPrenotazioniPerCella::~TPrenotazioniPerCella() = default;
TPrenotazioniPerCella::TPrenotazioniPerCella(TPrenotazioniPerCella&&) noexcept = default;
TPrenotazioniPerCella& TPrenotazioniPerCella::operator=(TPrenotazioniPerCella&&) noexcept = default;

void TPrenotazioniPerCella::Voci(std::span<const std::unique_ptr<TPrenotazione>> a_prenotazioni,
                                 const TTopologia_IndiceCelle* a_indice, std::vector<TVoce>& a_out) {
    const size_t posti = a_indice ? size_t(a_indice->Count()) : 0;
    // The ids read as the index's own texts are placed by their storage; the table of the others
    // is made at the first of them.
    std::optional<TPostiPerTesto> trova;
    a_out.reserve(a_out.size() + a_prenotazioni.size() * 2);
    for (const auto& po : a_prenotazioni) {
        if (!po) continue;
        for (const auto& p : po->PosizioniSullaSpiaggia()->List()) {
            if (!p) continue;
            int32_t posto = a_indice ? a_indice->PosizioneDelTesto(p->CellaId) : -1;
            if (posto < 0) {
                // The table belongs to this one call, so the threads of Crea share none and need
                // no lock. 2000 bookings over 300 places ask for 316 ids, which makes 1024 slots.
                if (!trova) trova.emplace(a_indice, std::min(a_prenotazioni.size(), posti) + 16);
                posto = trova->Posto(p->CellaId);
            }
            // The entry points at the id inside the position, so the positions must not change
            // before Crea_DaVoci has read it.
            a_out.push_back(TVoce{po.get(), posto, &p->CellaId});
        }
    }
}

TPrenotazioniPerCella TPrenotazioniPerCella::Crea(const TElencoDi_Prenotazione* a_lista,
                                                  std::shared_ptr<const TTopologia_IndiceCelle> a_indice) {
    if (!a_lista) return Crea_DaVoci({}, std::move(a_indice));
    const auto& lista = a_lista->List();
    // First the place of every position, each part of the list on a thread of its own (the
    // bookings were just made on other threads: reading their positions is most of the work).
    const size_t n = lista.size();
    const size_t parti = TInParti_Quante(n, kPrenotazioniPerParte);
    std::vector<std::vector<TVoce>> voci(parti);
    TInParti_Esegui(parti, [&](size_t a_parte) {
        // The bounds leave no gap or overlap: 10 bookings in 3 parts give 0 to 3, 3 to 6 and 6 to
        // 10, the end excluded.
        const size_t da = n * a_parte / parti, a = n * (a_parte + 1) / parti;
        Voci(std::span(lista).subspan(da, a - da), a_indice.get(), voci[a_parte]);
    });
    std::vector<const std::vector<TVoce>*> tutte;
    // Parts are joined by number, not by which thread ends first, so the list order survives.
    for (const auto& v : voci) tutte.push_back(&v);
    return Crea_DaVoci(tutte, std::move(a_indice));
}

TPrenotazioniPerCella TPrenotazioniPerCella::Crea_DaVoci(const std::vector<const std::vector<TVoce>*>& a_parti,
                                                         std::shared_ptr<const TTopologia_IndiceCelle> a_indice) {
    TPrenotazioniPerCella out;
    out.FIndice = std::move(a_indice);
    const size_t posti = out.FIndice ? size_t(out.FIndice->Count()) : 0;
    out.FPerPosto.resize(posti);
    // In list order, how many bookings each place gets, so that each spot's list is made once
    // at its size; then the lists.
    std::vector<uint32_t> quante(posti, 0);
    // The entries of one booking follow each other, so remembering the last booking of each place
    // is enough to count it once: positions on places 5, 7 and 5 add one to place 5 and one to
    // place 7.
    std::vector<const TPrenotazione*> ultima(posti, nullptr);
    for (const auto* parte : a_parti)
        for (const TVoce& v : *parte) {
            if (v.Posto < 0 || size_t(v.Posto) >= posti) {
                // Ids without a place are finished in this first pass and are neither counted nor
                // met again below.
                TCandidati& altre = out.FAltre[*v.Id];
                if (altre.empty() || altre.back() != v.PO) altre.push_back(v.PO);
                continue;
            }
            if (ultima[size_t(v.Posto)] == v.PO) continue;
            ultima[size_t(v.Posto)] = v.PO;
            ++quante[size_t(v.Posto)];
        }
    for (size_t i = 0; i < posti; ++i)
        if (quante[i]) out.FPerPosto[i].reserve(quante[i]);
    for (const auto* parte : a_parti)
        for (const TVoce& v : *parte) {
            if (v.Posto < 0 || size_t(v.Posto) >= posti) continue;
            TCandidati& c = out.FPerPosto[size_t(v.Posto)];
            // The same single-entry test as in the count, so each list ends at exactly the size
            // reserved.
            if (c.empty() || c.back() != v.PO) c.push_back(v.PO);
        }
    return out;
}

TPrenotazioniPerCella TPrenotazioniPerCella::Crea_DaPosti(std::shared_ptr<const TTopologia_IndiceCelle> a_indice,
                                                           std::vector<TCandidati> a_perPosto,
                                                           QHash<QString, TCandidati> a_altre) {
    TPrenotazioniPerCella out;
    out.FIndice = std::move(a_indice);
    out.FPerPosto = std::move(a_perPosto);
    // The lists given must follow the order of the index. Resizing makes their number match it:
    // missing ones become empty, surplus ones are dropped, and without an index none remain.
    out.FPerPosto.resize(out.FIndice ? size_t(out.FIndice->Count()) : 0);
    out.FAltre = std::move(a_altre);
    return out;
}

const TPrenotazioniPerCella::TCandidati& TPrenotazioniPerCella::DiPosto(int32_t a_posto) const {
    return a_posto >= 0 && size_t(a_posto) < FPerPosto.size() ? FPerPosto[size_t(a_posto)] : Nessuna();
}

const TPrenotazioniPerCella::TCandidati& TPrenotazioniPerCella::Di(const QString& a_cellaId) const {
    // An id with a place is looked for there alone, even if its list is empty; FAltre is for ids
    // the index does not know.
    const int32_t posto = FIndice ? FIndice->Posizione(a_cellaId) : -1;
    if (posto >= 0) return DiPosto(posto);
    const auto it = FAltre.constFind(a_cellaId);
    return it == FAltre.constEnd() ? Nessuna() : it.value();
}

bool TPrenotazioniPerCella::IsEmpty() const {
    return FAltre.isEmpty() && std::all_of(FPerPosto.begin(), FPerPosto.end(), [](const TCandidati& v) { return v.empty(); });
}

void TPrenotazioniPerCella::Clear() {
    // Without an index Ottieni sends any id to FAltre, so the table can still be filled after
    // this.
    FIndice.reset();
    FPerPosto.clear();
    FAltre.clear();
}

// Unlike Ottieni this makes no entry, and returns null for an id held nowhere. The pointer may
// dangle once FAltre changes.
TPrenotazioniPerCella::TCandidati* TPrenotazioniPerCella::Trova(const QString& a_cellaId) {
    const int32_t posto = FIndice ? FIndice->Posizione(a_cellaId) : -1;
    if (posto >= 0 && size_t(posto) < FPerPosto.size()) return &FPerPosto[size_t(posto)];
    const auto it = FAltre.find(a_cellaId);
    return it == FAltre.end() ? nullptr : &it.value();
}

TPrenotazioniPerCella::TCandidati& TPrenotazioniPerCella::Ottieni(const QString& a_cellaId) {
    const int32_t posto = FIndice ? FIndice->Posizione(a_cellaId) : -1;
    if (posto >= 0 && size_t(posto) < FPerPosto.size()) return FPerPosto[size_t(posto)];
    return FAltre[a_cellaId];
}

// Finds the lists through the positions the booking has now, so it must run before they are
// changed; a spot already dropped from the booking would keep its pointer.
void TPrenotazioniPerCella::Togli(const TPrenotazione* a_po) {
    if (!a_po) return;
    for (const auto& p : a_po->PosizioniSullaSpiaggia()->List()) {
        if (!p) continue;
        TCandidati* v = Trova(p->CellaId);
        if (!v) continue;
        v->erase(std::remove(v->begin(), v->end(), a_po), v->end());
        // An emptied key leaves FAltre, since IsEmpty judges that hash by its keys. For a spot
        // with a place nothing is removed and its empty list stays. v may be dangling after this.
        if (v->empty()) FAltre.remove(p->CellaId);
    }
}

void TPrenotazioniPerCella::Metti(TPrenotazione* a_po, QStringList* a_celle) {
    if (!a_po) return;
    QStringList celle;
    for (const auto& p : a_po->PosizioniSullaSpiaggia()->List()) {
        // A booking with two positions on one spot is handled once, and a_celle gets that id once.
        if (!p || celle.contains(p->CellaId)) continue;
        celle.append(p->CellaId);
        TCandidati& v = Ottieni(p->CellaId);
        // A new booking goes to the end of the list, whatever its place in the booking list;
        // DaRiordinare gives access to the list for putting it in order.
        if (std::find(v.begin(), v.end(), a_po) == v.end()) v.push_back(a_po);
    }
    if (a_celle) *a_celle = std::move(celle);
}

TPrenotazioniPerCella::TCandidati* TPrenotazioniPerCella::DaRiordinare(const QString& a_cellaId) {
    return Trova(a_cellaId);
}

bool TPrenotazioniPerCella::Uguale(const TPrenotazioniPerCella& a_altra) const {
    // By id, whatever index each was made with.
    QHash<QString, const TCandidati*> mie, altre;
    const auto raccogli = [](const TPrenotazioniPerCella& a_t, QHash<QString, const TCandidati*>& a_out) {
        for (size_t i = 0; i < a_t.FPerPosto.size(); ++i)
            if (!a_t.FPerPosto[i].empty()) a_out.insert(a_t.FIndice->Ids()[qsizetype(i)], &a_t.FPerPosto[i]);
        for (auto it = a_t.FAltre.constBegin(); it != a_t.FAltre.constEnd(); ++it)
            if (!it.value().empty()) a_out.insert(it.key(), &it.value());
    };
    raccogli(*this, mie);
    raccogli(a_altra, altre);
    if (mie.size() != altre.size()) return false;
    for (auto it = mie.constBegin(); it != mie.constEnd(); ++it) {
        const auto o = altre.constFind(it.key());
        // The lists are compared as pointers in order: the same bookings in another order, or
        // equal copies of them, count as different.
        if (o == altre.constEnd() || *o.value() != *it.value()) return false;
    }
    return true;
}
