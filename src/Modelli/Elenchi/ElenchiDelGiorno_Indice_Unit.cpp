#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"

#include <QCollator>
#include <QHash>
#include <QHashFunctions>
#include <QLocale>
#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Prenotazione/PrenotazioniDelPeriodo_Scelta_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

namespace ElenchiDelGiorno_Indice_Unit_detail {

// The bookings a part walks when the season is walked in parts, and the names a part gives
// their collation keys.
constexpr size_t kIndice_PrenotazioniPerParte = 4096;
constexpr size_t kIndice_NomiPerParte = 1024;
constexpr size_t kIndice_PartiMassime = 8;
// A season worth walking in parts is walked in many short ones, taken by whichever thread is free:
// a reading gives its bookings in date order, so a day's bookings lie together in a few of them,
// and eight long parts left one thread choosing nearly all of them while the others waited.
constexpr size_t kIndice_PrenotazioniPerPasso = 1536;
constexpr size_t kIndice_PassiMassimi = 64;
// The names kept beyond one index: past these, the next index starts afresh.
constexpr qsizetype kIndice_NomiTenuti = 32768;

// Runs a_parte(k) for every part: on the shared pool, whose threads are already there, and
// the caller making every part no pool thread has taken.
void Indice_Esegui(size_t a_parti, const std::function<void(size_t)>& a_parte) {
    TElenchiDelGiorno_Parti parti;
    parti.Quante = parti.N = std::max<size_t>(1, a_parti);
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t, size_t) { a_parte(a_k); });
}

// A name's place in the collation order of the guests' names: names with equal keys share one.
struct TNome {
    explicit TNome(const QCollatorSortKey& a_chiave) : Chiave(a_chiave) {}
    QCollatorSortKey Chiave;
    uint32_t Rango = 0;  // from 1 on, in the order of the keys
};

// The guests' names already given a collation key, in the order of their keys, kept from one
// index to the next: a day's index compares places instead of keys and makes keys only for
// names it has not seen (a key takes a microsecond or two, most of the index's time when
// made for every booking each time). Dropped when the locale changes (the keys' collator).
// Only read and changed while an index being made holds Lock.
struct TOrdineDeiNomi {
    std::mutex Lock;
    std::optional<QLocale> Locale;
    std::deque<TNome> Nomi;          // where every name of PerTesto and InOrdine lives
    std::vector<TNome*> InOrdine;    // by key, no two keys equal
    QHash<QString, TNome*> PerTesto;

    void Svuota() {
        PerTesto.clear();
        InOrdine.clear();
        Nomi.clear();
    }
    // Gives the texts (none in PerTesto) their keys' places among the names kept.
    void Aggiungi(const std::vector<QString>& a_testi);
};

TOrdineDeiNomi& OrdineDeiNomi() {
    static TOrdineDeiNomi ordine;
    return ordine;
}

void TOrdineDeiNomi::Aggiungi(const std::vector<QString>& a_testi) {
    const size_t m = a_testi.size();
    if (m == 0) return;
    // The keys made in parts (a collator each: one collator is not safe from several threads),
    // each part's sorted, then the parts merged.
    std::vector<std::optional<QCollatorSortKey>> chiavi(m);
    std::vector<uint32_t> ordine(m);
    const auto prima = [&chiavi](uint32_t x, uint32_t y) { return chiavi[x]->compare(*chiavi[y]) < 0; };
    const size_t parti = TInParti_Quante(m, kIndice_NomiPerParte, kIndice_PartiMassime);
    const auto da = [&](size_t a_k) { return m * a_k / parti; };
    Indice_Esegui(parti, [&](size_t a_k) {
        const QCollator collator = TElencoDi_Prenotazione::CollatorNomi();
        for (size_t i = da(a_k), fine = da(a_k + 1); i < fine; ++i) {
            chiavi[i].emplace(collator.sortKey(a_testi[i]));
            ordine[i] = uint32_t(i);
        }
        std::sort(ordine.begin() + ptrdiff_t(da(a_k)), ordine.begin() + ptrdiff_t(da(a_k + 1)), prima);
    });
    for (size_t passo = 1; passo < parti; passo *= 2)
        for (size_t k = 0; k + passo < parti; k += 2 * passo)
            std::inplace_merge(ordine.begin() + ptrdiff_t(da(k)), ordine.begin() + ptrdiff_t(da(k + passo)),
                               ordine.begin() + ptrdiff_t(da(std::min(parti, k + 2 * passo))), prima);
    // Each new text's place: the kept name of an equal key, else a new one, put in key order.
    std::vector<TNome*> nome(m, nullptr);
    const auto minore = [](const TNome* x, const QCollatorSortKey& y) { return x->Chiave.compare(y) < 0; };
    if (m * 16 < InOrdine.size()) {
        // A few new names among many kept: each put in its place.
        for (const uint32_t i : ordine) {
            const QCollatorSortKey& k = *chiavi[i];
            auto it = std::lower_bound(InOrdine.begin(), InOrdine.end(), k, minore);
            if (it == InOrdine.end() || (*it)->Chiave.compare(k) != 0)
                it = InOrdine.insert(it, &Nomi.emplace_back(k));
            nome[i] = *it;
        }
    } else {
        // Merged with the kept ones in one pass.
        std::vector<TNome*> unite;
        unite.reserve(InOrdine.size() + m);
        size_t j = 0;
        for (const uint32_t i : ordine) {
            const QCollatorSortKey& k = *chiavi[i];
            while (j < InOrdine.size() && InOrdine[j]->Chiave.compare(k) < 0) unite.push_back(InOrdine[j++]);
            if (j < InOrdine.size() && InOrdine[j]->Chiave.compare(k) == 0) {
                nome[i] = InOrdine[j];
            } else if (!unite.empty() && unite.back()->Chiave.compare(k) == 0) {
                nome[i] = unite.back();  // an equal key among the new ones
            } else {
                unite.push_back(&Nomi.emplace_back(k));
                nome[i] = unite.back();
            }
        }
        while (j < InOrdine.size()) unite.push_back(InOrdine[j++]);
        InOrdine = std::move(unite);
    }
    for (size_t r = 0; r < InOrdine.size(); ++r) InOrdine[r]->Rango = uint32_t(r + 1);
    PerTesto.reserve(PerTesto.size() + qsizetype(m));
    // A text of its own: a booking's name may share its block with other bookings' texts,
    // which a kept copy would keep alive after their season is gone.
    for (size_t i = 0; i < m; ++i) PerTesto.insert(QString(a_testi[i].constData(), a_testi[i].size()), nome[i]);
}

// A spot id's hash for the groups' tables, only ever compared with another of this function:
// every spot of a beach is asked by two lists, and the general string hash took several times
// as long over an id's forty characters. Eight bytes at a time, then mixed so that both the low
// bits (the slot) and the top bits (the table) vary.
size_t HashDelPosto(const QString& a_id) {
    const auto mescola = [](uint64_t a_x) {
        a_x ^= a_x >> 30;
        a_x *= 0xBF58476D1CE4E5B9ull;
        a_x ^= a_x >> 27;
        a_x *= 0x94D049BB133111EBull;
        return a_x ^ (a_x >> 31);
    };
    const char16_t* c = reinterpret_cast<const char16_t*>(a_id.constData());
    size_t n = size_t(a_id.size());
    uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(n);
    for (; n >= 4; n -= 4, c += 4) {
        uint64_t w;
        std::memcpy(&w, c, sizeof w);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    uint64_t w = 0;
    for (size_t i = 0; i < n; ++i) w |= uint64_t(c[i]) << (16 * i);
    return size_t(mescola(h ^ w));
}

// A chosen booking as the name order and the grouping read it, taken in one visit.
struct TScelta {
    const TPrenotazione* Po;
    const TNome* Nome;  // null: no name, or (until it is kept) a name not seen before
    TDateTime Da;
    TDateTime A;
    TPOTipo_Enum Stato;
    uint32_t Parte;    // the part whose spots hold its booked spots, from PrimoPosto on
    uint32_t PrimoPosto;
    uint32_t Posti;
};
// An active booked spot of a chosen booking, with its id's hash.
struct TPostoScelto {
    const QString* CellaId;
    size_t Hash;
};


}  // namespace ElenchiDelGiorno_Indice_Unit_detail

using namespace ElenchiDelGiorno_Indice_Unit_detail;

TElenchiDelGiorno_Indice::TElenchiDelGiorno_Indice(TDateTime a_dataDa, TDateTime a_dataA,
                                                   const TElencoDi_Prenotazione* a_po_list)
    : FDataDa(a_dataDa), FDataA(a_dataA), FLista(a_po_list), FVersione(a_po_list ? a_po_list->Versione() : 0) {
    Costruisci();
}

int32_t TElenchiDelGiorno_Indice::TGruppi::Trova(const QString& a_cellaId, size_t a_hash) const {
    if (Slot.empty()) return -1;
    const size_t maschera = Slot.size() - 1;
    for (size_t i = a_hash & maschera;; i = (i + 1) & maschera) {
        const TSlot& s = Slot[i];
        if (s.Gruppo < 0) return -1;
        if (s.Hash == a_hash && s.Lunghezza == a_cellaId.size() &&
            (s.Dati == reinterpret_cast<const char16_t*>(a_cellaId.constData()) ||
             QStringView(s.Dati, s.Lunghezza) == QStringView(a_cellaId)))
            return s.Gruppo;
    }
}

void TElenchiDelGiorno_Indice::TGruppi::Raddoppia() {
    std::vector<TSlot> vecchi = std::exchange(Slot, std::vector<TSlot>(std::max<size_t>(64, Slot.size() * 2)));
    const size_t maschera = Slot.size() - 1;
    for (const TSlot& s : vecchi) {
        if (s.Gruppo < 0) continue;
        size_t i = s.Hash & maschera;
        while (Slot[i].Gruppo >= 0) i = (i + 1) & maschera;
        Slot[i] = s;
    }
}

void TElenchiDelGiorno_Indice::Costruisci() {
    if (!FLista) return;
    const auto& lista = FLista->List();
    const TPrenotazioniDelPeriodo_Scelta scelta(FDataDa, FDataA);
    TOrdineDeiNomi& nomi = OrdineDeiNomi();
    std::unique_lock<std::mutex> lock(nomi.Lock);
    if (!nomi.Locale || *nomi.Locale != QLocale()) {
        nomi.Svuota();
        nomi.Locale = QLocale();
    } else if (nomi.PerTesto.size() > kIndice_NomiTenuti) {
        nomi.Svuota();
    }
    // One walk of the season in parts side by side, each booking visited once: chosen, its
    // name's place found and its active booked spots hashed while it is at hand.
    const size_t parti =
        TInParti_Quante(lista.size(), kIndice_PrenotazioniPerParte, kIndice_PartiMassime) > 1
            ? std::min(kIndice_PassiMassimi, (lista.size() + kIndice_PrenotazioniPerPasso - 1) / kIndice_PrenotazioniPerPasso)
            : 1;
    std::vector<std::vector<TScelta>> scelte(parti);
    std::vector<std::vector<TPostoScelto>> posti(parti);
    std::vector<std::vector<uint32_t>> daTrovare(parti);  // places in the part's chosen ones
    Indice_Esegui(parti, [&](size_t a_k) {
        std::vector<TScelta>& mie = scelte[a_k];
        std::vector<TPostoScelto>& miei = posti[a_k];
        for (size_t i = lista.size() * a_k / parti, fine = lista.size() * (a_k + 1) / parti; i < fine; ++i) {
            const TPrenotazione* po = lista[i].get();
            if (!po || !scelta.Prende(*po)) continue;
            const TNome* nome = nullptr;
            if (!po->OspiteNome.isEmpty()) {
                const auto it = nomi.PerTesto.constFind(po->OspiteNome);
                if (it != nomi.PerTesto.constEnd())
                    nome = it.value();
                else
                    daTrovare[a_k].push_back(uint32_t(mie.size()));
            }
            const uint32_t primo = uint32_t(miei.size());
            for (const auto& p : po->PosizioniSullaSpiaggia()->List())
                // An active booked spot only, as the booking's own test of holding a spot.
                if (p && p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato)
                    miei.push_back({&p->CellaId, HashDelPosto(p->CellaId)});
            mie.push_back({po, nome, po->DataOraDa(), po->DataOraA(), po->Stato(), uint32_t(a_k), primo,
                           uint32_t(miei.size()) - primo});
        }
    });
    // The names not yet kept: their keys made and put in their places, once each.
    {
        // A name on several new bookings gets its key for each: equal keys share one place.
        std::vector<QString> nuovi;
        for (size_t k = 0; k < parti; ++k)
            for (const uint32_t j : daTrovare[k]) nuovi.push_back(scelte[k][j].Po->OspiteNome);
        nomi.Aggiungi(nuovi);
        for (size_t k = 0; k < parti; ++k)
            for (const uint32_t j : daTrovare[k]) scelte[k][j].Nome = nomi.PerTesto.value(scelte[k][j].Po->OspiteNome);
    }
    // The chosen ones in the list's order; sorted by name in ranges side by side, then the ranges
    // merged, as places and list positions (a tie of places reads the bookings' dates).
    std::vector<TScelta> voci;
    for (const auto& mie : scelte) voci.insert(voci.end(), mie.begin(), mie.end());
    const size_t n = voci.size();
    struct TOrdine {
        uint32_t Rango;
        uint32_t Voce;  // in voci: the list's order
    };
    std::vector<TOrdine> ordine(n);
    {
        const auto prima = [&voci](const TOrdine& x, const TOrdine& y) {
            if (x.Rango != y.Rango) return x.Rango < y.Rango;
            const TScelta& a = voci[x.Voce];
            const TScelta& b = voci[y.Voce];
            if (const int c = DateTimeCore::CompareDateTime(a.Da, b.Da)) return c < 0;
            if (const int c = DateTimeCore::CompareDateTime(a.A, b.A)) return c < 0;
            if (a.Stato != b.Stato) return a.Stato < b.Stato;
            return x.Voce < y.Voce;
        };
        const size_t intervalli = TInParti_Quante(n, kIndice_NomiPerParte);
        const auto da = [&](size_t a_k) { return n * a_k / intervalli; };
        Indice_Esegui(intervalli, [&](size_t a_k) {
            // The places as they are now that every name is kept (new names moved those after them).
            for (size_t i = da(a_k), fine = da(a_k + 1); i < fine; ++i)
                ordine[i] = {voci[i].Nome ? voci[i].Nome->Rango : 0, uint32_t(i)};
            std::sort(ordine.begin() + ptrdiff_t(da(a_k)), ordine.begin() + ptrdiff_t(da(a_k + 1)), prima);
        });
        for (size_t passo = 1; passo < intervalli; passo *= 2)
            for (size_t k = 0; k + passo < intervalli; k += 2 * passo)
                std::inplace_merge(ordine.begin() + ptrdiff_t(da(k)), ordine.begin() + ptrdiff_t(da(k + passo)),
                                   ordine.begin() + ptrdiff_t(da(std::min(intervalli, k + 2 * passo))), prima);
    }
    lock.unlock();
    FPerNome.reserve(qsizetype(n));
    for (const TOrdine& o : ordine) FPerNome.append(const_cast<TPrenotazione*>(voci[o.Voce].Po));
    // Grouped by spot in the name order, each table of groups made by a part of its own walking
    // every chosen booking's spots and taking those of its hashes.
    FBitTabelle = 0;
    while ((size_t(2) << FBitTabelle) <= TInParti_Quante(n, kIndice_NomiPerParte, kIndice_PartiMassime)) ++FBitTabelle;
    FTabelle.assign(size_t(1) << FBitTabelle, TGruppi{});
    Indice_Esegui(FTabelle.size(), [&](size_t a_t) {
        TGruppi& t = FTabelle[a_t];
        const size_t attese = n / FTabelle.size() + 1;  // about one spot per booking
        // At most half the slots used, so probes stay short.
        size_t slot = 64;
        while (slot < attese * 2) slot *= 2;
        t.Slot.assign(slot, TSlot{});
        struct TVoce {
            int32_t Gruppo;
            const TPrenotazione* Po;
        };
        std::vector<TVoce> gruppi;
        gruppi.reserve(attese * 5 / 4);
        std::vector<uint32_t> quante;
        quante.reserve(attese);
        std::vector<const TPrenotazione*> ultima;  // the last booking put in each group
        ultima.reserve(attese);
        for (const TOrdine& o : ordine) {
            const TScelta& v = voci[o.Voce];
            const TPostoScelto* p = posti[v.Parte].data() + v.PrimoPosto;
            for (const TPostoScelto* fine = p + v.Posti; p != fine; ++p) {
                const size_t h = p->Hash;
                if (Tabella(h) != a_t) continue;
                int32_t g = t.Trova(*p->CellaId, h);
                if (g < 0) {
                    if ((quante.size() + 1) * 2 > t.Slot.size()) t.Raddoppia();
                    g = int32_t(quante.size());
                    quante.push_back(0);
                    ultima.push_back(nullptr);
                    const size_t maschera = t.Slot.size() - 1;
                    size_t i = h & maschera;
                    while (t.Slot[i].Gruppo >= 0) i = (i + 1) & maschera;
                    t.Slot[i] = TSlot{h, reinterpret_cast<const char16_t*>(p->CellaId->constData()), int32_t(p->CellaId->size()), g};
                }
                // A second booked spot on the same spot finds its booking last in the group.
                if (ultima[size_t(g)] == v.Po) continue;
                ultima[size_t(g)] = v.Po;
                ++quante[size_t(g)];
                gruppi.push_back({g, v.Po});
            }
        }
        t.Inizio.assign(quante.size() + 1, 0);
        for (size_t g = 0; g < quante.size(); ++g) t.Inizio[g + 1] = t.Inizio[g] + quante[g];
        t.Prenotazioni.resize(gruppi.size());
        std::vector<uint32_t> prossima(t.Inizio.begin(), t.Inizio.end() - 1);
        for (const TVoce& v : gruppi) t.Prenotazioni[prossima[size_t(v.Gruppo)]++] = v.Po;
    });
}

std::span<const TPrenotazione* const> TElenchiDelGiorno_Indice::DelPosto(const QString& a_cellaId) const {
    const size_t h = HashDelPosto(a_cellaId);
    const TGruppi& t = FTabelle[Tabella(h)];
    const int32_t g = t.Trova(a_cellaId, h);
    if (g < 0) return {};
    return std::span<const TPrenotazione* const>(t.Prenotazioni.data() + t.Inizio[size_t(g)],
                                                 t.Inizio[size_t(g) + 1] - t.Inizio[size_t(g)]);
}
TElenchiDelGiorno_Indice::~TElenchiDelGiorno_Indice() = default;

std::shared_ptr<const TElenchiDelGiorno_Indice> TElenchiDelGiorno_Indice::Condiviso(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list) {
    if (!a_po_list) return std::make_shared<const TElenchiDelGiorno_Indice>(a_dataDa, a_dataA, nullptr);
    // One index kept: the lists of a day are made one after the other. No two lists, nor two
    // states of one list, share a version, so a kept index is never taken for another list.
    static std::mutex mutex;
    static std::shared_ptr<const TElenchiDelGiorno_Indice> ultimo;
    const uint64_t versione = a_po_list->Versione();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (ultimo && ultimo->FLista == a_po_list && ultimo->FVersione == versione && ultimo->FDataDa == a_dataDa &&
            ultimo->FDataA == a_dataA)
            return ultimo;
    }
    auto nuovo = std::make_shared<const TElenchiDelGiorno_Indice>(a_dataDa, a_dataA, a_po_list);
    std::shared_ptr<const TElenchiDelGiorno_Indice> vecchio;  // freed after the lock, not under it
    {
        const std::lock_guard<std::mutex> lock(mutex);
        vecchio = std::exchange(ultimo, nuovo);
    }
    return nuovo;
}
