#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"

#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/HashDeiByte_Unit.h"
#include "Modelli/Topologia/TCellaId_Ordinali_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
int64_t TStatoOccupazioneCelle_PiuGiorni_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
QString Linea(const QString& a_text) { return a_text + QLatin1Char('\n'); }
QString BoolText(bool a_value) { return a_value ? u"True"_s : u"False"_s; }
std::atomic<size_t>& SogliaInParti() {
    static std::atomic<size_t> soglia{8192};
    return soglia;
}
}  // namespace

void TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(size_t a_posizioni) { SogliaInParti().store(a_posizioni); }
size_t TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti() { return SogliaInParti().load(); }

// A part counts its own spots only (those whose id falls in it), into items and notes of its
// own; each item is stamped with where the count of the whole list would have made it
// (booking, day, position), so that the parts put together give the items in the order of a
// count one booking after the other. The notes of one spot all come from one part, in order.
struct TStatoOccupazioneCelle_PiuGiorni::TParte {
    static constexpr uint8_t kNessunaParte = 0xFF;
    TParte(uint32_t a_indice, uint32_t a_parti, int64_t a_primoGiorno, size_t a_celle)
        : Testi(a_celle / a_parti + 16), PrimoGiorno(a_primoGiorno) {}
    TCellaId_Ordinali Testi;            // this part's spots (after those by place)
    // A count made batch by batch gives the listed spots by their place in an index: place p
    // (of this part) is ordinal p / parts, its id the text first met; Testi's come after them.
    int32_t PerPosto = 0;               // the ordinals by place
    std::vector<QString> IdsPerPosto;
    std::vector<uint8_t> Visti;         // per ordinal by place: its id was met
    std::vector<TPosizioneContata> Posizioni;  // the current booking's, kept from one to the next
    int64_t PrimoGiorno = 0;
    uint64_t Prenotazione = 0;          // the current booking's place in the list
    std::vector<int32_t> Ordinali;      // of the current booking's positions (-1: not this part's)
    std::vector<std::unique_ptr<TCellaStatoPO_Item>> PerOrdinale;
    std::vector<uint64_t> Chiavi;       // per ordinal: the stamp of its item
    // In parts of a fixed size, as the notes are kept: no copy to grow, no room to spare.
    // Each note's spot by its ordinal here.
    std::vector<std::vector<TNotaInElenco>> Note;
    std::exception_ptr Errore;

    // The booking counted on the spot of position a_posto.
    void Nota(uint32_t a_posto, const TPrenotazione* a_po) {
        if (Note.empty() || Note.back().size() == Note.back().capacity()) {
            Note.emplace_back();
            Note.back().reserve(kNotePerParte);
        }
        Note.back().push_back({a_po, a_po->Id, Ordinali[a_posto], uint32_t(qHash(a_po->Id))});
    }
    // The ids by ordinal, as the notes refer to them: taken once the count is over.
    std::shared_ptr<const std::vector<QString>> PrendiIdsPerOrdinale() {
        auto ids = std::make_shared<std::vector<QString>>(std::move(IdsPerPosto));  // PerPosto of them
        ids->reserve(ids->size() + size_t(Testi.Count()));
        for (int32_t k = 0; k < Testi.Count(); ++k) ids->push_back(Testi.Id(k));
        IdsPerPosto.clear();
        PerPosto = 0;
        return ids;
    }

    // The booking's positions in this part (a_parti: the part of each position, kNessunaParte
    // for none); false when none is.
    bool Prepara(const TPrenotazione* a_po, const uint8_t* a_parti, size_t a_quante, uint8_t a_indice) {
        bool qualcuna = false;
        for (size_t j = 0; j < a_quante && !qualcuna; ++j) qualcuna = a_parti[j] == a_indice;
        if (!qualcuna) return false;
        const auto& pos = a_po->PosizioniSullaSpiaggia()->List();
        Ordinali.resize(pos.size());
        for (size_t j = 0; j < pos.size(); ++j)
            Ordinali[j] = pos[j] && a_parti[j] == a_indice ? Testi.Ordinale(pos[j]->CellaId) : -1;
        return true;
    }
    bool Sua(size_t a_posto) const { return Ordinali[a_posto] >= 0; }
    // Booking, day and position in 32, 16 and 16 bits.
    uint64_t Chiave(TDateTime a_giorno, uint32_t a_posto) const {
        return Prenotazione << 32 | uint64_t(TStatoOccupazioneCelle_PiuGiorni_Giorno(a_giorno) - PrimoGiorno) << 16 |
               a_posto;
    }
    // The ordinal of a position's spot: by place (a_ordinePosto: place / parts) or by text.
    int32_t OrdinaleDi(const QString& a_cellaId, int32_t a_ordinePosto) {
        if (a_ordinePosto < 0 || a_ordinePosto >= PerPosto) return PerPosto + Testi.Ordinale(a_cellaId);
        if (!Visti[size_t(a_ordinePosto)]) {
            Visti[size_t(a_ordinePosto)] = 1;
            IdsPerPosto[size_t(a_ordinePosto)] = a_cellaId;
        }
        return a_ordinePosto;
    }
    const QString& IdDi(int32_t a_ordinale) const {
        return a_ordinale < PerPosto ? IdsPerPosto[size_t(a_ordinale)] : Testi.Id(a_ordinale - PerPosto);
    }
    TCellaStatoPO_Item* TrovaOCrea(uint32_t a_posto, TDateTime a_giorno) {
        const auto k = size_t(Ordinali[a_posto]);
        if (k >= PerOrdinale.size()) {
            PerOrdinale.resize(k + 1);
            Chiavi.resize(k + 1, 0);
        }
        std::unique_ptr<TCellaStatoPO_Item>& item = PerOrdinale[k];
        if (!item) {
            item = std::make_unique<TCellaStatoPO_Item>();
            item->CellaId = IdDi(int32_t(k));
            Chiavi[k] = Chiave(a_giorno, a_posto);
        }
        return item.get();
    }
};

bool TStatoOccupazioneCelle_PiuGiorni::Internal_ContaInParti(const TElencoDi_Prenotazione* a_po_list,
                                                             const std::vector<char>& a_contate,
                                                             const std::vector<uint32_t>& a_inizio, int32_t a_celle,
                                                             const std::function<bool()>& a_idsDiversi) {
    const auto& lista = a_po_list->List();
    const int64_t s = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_Start_DateOf);
    const int64_t e = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_End_DateOf);
    // The stamps hold a day of the period and a position in 16 bits each.
    if (e - s >= 0xFFFF || lista.size() >= (uint64_t(1) << 31)) return false;
    for (size_t i = 0; i < lista.size(); ++i)
        if (a_contate[i] && a_inizio[i + 1] - a_inizio[i] >= 0xFFFF) return false;
    const uint32_t parti = uint32_t(std::clamp(QThread::idealThreadCount(), 1, 4));
    if (parti < 2) return false;
    std::vector<std::unique_ptr<TParte>> part;
    for (uint32_t k = 0; k < parti; ++k)
        part.push_back(std::make_unique<TParte>(k, parti, s, size_t(std::max(a_celle, 1))));
    // Runs a_fn(k) for every part at once, part 0 on this thread.
    const auto inParallelo = [&](auto&& a_fn) {
        std::vector<std::thread> threads;
        std::vector<uint32_t> qui{0};
        for (uint32_t k = 1; k < parti; ++k) {
            try {
                threads.emplace_back(a_fn, k);
            } catch (const std::system_error&) {
                qui.push_back(k);  // no thread to be had: run here
            }
        }
        return std::make_pair(std::move(threads), std::move(qui));
    };
    // First the part of every position's spot, each booking's positions by one thread (a walk
    // that waits on memory): the parts then skip what is not theirs without touching it.
    std::vector<uint8_t> parteDi(a_inizio.back(), TParte::kNessunaParte);
    {
        const auto segna = [&](uint32_t a_k) {
            try {
                const size_t da = lista.size() * a_k / parti, a = lista.size() * (a_k + 1) / parti;
                for (size_t i = da; i < a; ++i) {
                    if (!a_contate[i]) continue;
                    const auto& pos = lista[i]->PosizioniSullaSpiaggia()->List();
                    for (size_t j = 0; j < pos.size(); ++j)
                        if (pos[j]) parteDi[a_inizio[i] + j] = uint8_t(TCellaId_Ordinali::ParteDi(pos[j]->CellaId, parti));
                }
            } catch (...) {
                part[a_k]->Errore = std::current_exception();
            }
        };
        auto [threads, qui] = inParallelo(segna);
        for (uint32_t k : qui) segna(k);
        for (std::thread& t : threads) t.join();
        for (const auto& p : part)
            if (p->Errore) std::rethrow_exception(p->Errore);
    }
    std::atomic<bool> ferma{false};
    const auto conta = [&](uint32_t a_k) {
        TParte& parte = *part[a_k];
        try {
            for (size_t i = 0; i < lista.size() && !ferma.load(std::memory_order_relaxed); ++i) {
                if (!a_contate[i] ||
                    !parte.Prepara(lista[i].get(), parteDi.data() + a_inizio[i], a_inizio[i + 1] - a_inizio[i], uint8_t(a_k)))
                    continue;
                parte.Prenotazione = i;
                Internal_Conta(lista[i].get(), false, QString(), &parte);
            }
        } catch (...) {
            parte.Errore = std::current_exception();
        }
    };
    auto [threads, qui] = inParallelo(conta);
    // Meanwhile: whether the parts may stand (a repeated booking id needs the count in order).
    bool diversi = false;
    try {
        diversi = a_idsDiversi();
    } catch (...) {
        ferma = true;
        for (std::thread& t : threads) t.join();
        throw;
    }
    if (!diversi) ferma = true;
    if (diversi)
        for (uint32_t k : qui) conta(k);
    for (std::thread& t : threads) t.join();
    if (!diversi) return false;
    for (const auto& p : part)
        if (p->Errore) std::rethrow_exception(p->Errore);
    Internal_UnisciParti(part);
    return true;
}

void TStatoOccupazioneCelle_PiuGiorni::Internal_UnisciParti(std::vector<std::unique_ptr<TParte>>& a_parti) {
    // The items in the order a count of the whole list makes them; the notes part after part.
    std::vector<std::pair<uint64_t, std::unique_ptr<TCellaStatoPO_Item>*>> fatti;
    for (const auto& p : a_parti)
        for (size_t k = 0; k < p->PerOrdinale.size(); ++k)
            if (p->PerOrdinale[k]) fatti.emplace_back(p->Chiavi[k], &p->PerOrdinale[k]);
    std::sort(fatti.begin(), fatti.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : fatti) AggiungiItem(std::move(*f.second));
    for (const auto& p : a_parti) {
        if (!p->Note.empty()) {
            const std::shared_ptr<const std::vector<QString>> ids = p->PrendiIdsPerOrdinale();
            // The last part of a part's notes without its spare room (a season holds one per part).
            p->Note.back().shrink_to_fit();
            for (auto& note : p->Note) Internal_AccodaNote(ids, std::move(note));
        }
        p->Testi = TCellaId_Ordinali();
    }
}

// ---- the count made batch by batch while the list is read

struct TStatoOccupazioneCelle_PiuGiorni::TContaInLotti::TDati {
    // The period's rules of counting (an occupancy of no booking), shared by the parts.
    std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni> Regole;
    int32_t Celle = 0;
    std::vector<std::unique_ptr<TParte>> Parti;
    std::vector<uint64_t> Prossima;  // per part: the list place of its next booking
    std::vector<char> Guasta;        // per part: it could not count a booking
    // The look at the whole list.
    std::vector<const TPrenotazione*> Lista;
    qsizetype Posizioni = 0;
    bool IdsDiversi = true;
    bool ListaGuasta = false;
    // The booking ids met: an open table of their hashes, each with the place in Lista of the
    // booking that has it (eight bytes a booking: the table lives beside the whole reading).
    struct TId {
        uint32_t Hash = 0;
        uint32_t Posto = 0;  // 1 + the place in Lista; 0: a free slot
    };
    std::vector<TId> Ids;
    size_t IdsUsati = 0;

    static uint32_t HashDi(QStringView a_id) {
        const uint64_t h = HashDeiByte(a_id.data(), size_t(a_id.size()) * sizeof(QChar));
        return uint32_t(h ^ (h >> 32));
    }
    // False when the id of Lista[a_posto] was met before.
    bool IdNuovo(size_t a_posto) {
        if (a_posto >= UINT32_MAX) throw std::out_of_range("ids");
        if ((IdsUsati + 1) * 2 > Ids.size()) {
            std::vector<TId> vecchi(std::max<size_t>(1024, Ids.size() * 2));
            vecchi.swap(Ids);
            for (const TId& v : vecchi)
                if (v.Posto) Metti(v);
        }
        const QStringView id(Lista[a_posto]->Id);
        const uint32_t h = HashDi(id);
        const size_t mask = Ids.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            TId& v = Ids[i];
            if (!v.Posto) {
                v = TId{h, uint32_t(a_posto + 1)};
                ++IdsUsati;
                return true;
            }
            if (v.Hash == h && QStringView(Lista[v.Posto - 1]->Id) == id) return false;
        }
    }
    void Metti(const TId& a_id) {
        const size_t mask = Ids.size() - 1;
        size_t i = a_id.Hash & mask;
        while (Ids[i].Posto) i = (i + 1) & mask;
        Ids[i] = a_id;
    }
};

TStatoOccupazioneCelle_PiuGiorni::TContaInLotti::TContaInLotti(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                               int32_t a_numeroTotaleDiCelle, uint32_t a_parti,
                                                               int32_t a_posti)
    : FDati(std::make_unique<TDati>()) {
    TDati& d = *FDati;
    d.Celle = a_numeroTotaleDiCelle;
    // A part's number is kept in a byte beside each position.
    if (a_parti < 2 || a_parti >= TParte::kNessunaParte || !a_periodoDiOsservazione) return;
    // Made with room for one spot: it only lends its rules.
    d.Regole = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(a_periodoDiOsservazione, nullptr, 1, QString());
    bool m = false, p = false;
    if (!d.Regole->Internal_Risolvi(m, p) || d.Regole->FPeriodiDiOsservazione_IsOneDay) {
        d.Regole.reset();
        return;
    }
    const int64_t s = TStatoOccupazioneCelle_PiuGiorni_Giorno(d.Regole->FPeriodiDiOsservazione_Start_DateOf);
    const int64_t e = TStatoOccupazioneCelle_PiuGiorni_Giorno(d.Regole->FPeriodiDiOsservazione_End_DateOf);
    // The stamps hold a day of the period in 16 bits.
    if (e - s >= 0xFFFF) {
        d.Regole.reset();
        return;
    }
    for (uint32_t k = 0; k < a_parti; ++k) {
        d.Parti.push_back(std::make_unique<TParte>(k, a_parti, s, size_t(std::max(a_numeroTotaleDiCelle, 1))));
        d.Parti.back()->PerPosto = std::max(a_posti, 0) / int32_t(a_parti) + 1;
        d.Parti.back()->IdsPerPosto.resize(size_t(d.Parti.back()->PerPosto));
        d.Parti.back()->Visti.assign(size_t(d.Parti.back()->PerPosto), 0);
    }
    d.Prossima.assign(a_parti, 0);
    d.Guasta.assign(a_parti, 0);
}

TStatoOccupazioneCelle_PiuGiorni::TContaInLotti::~TContaInLotti() = default;

uint32_t TStatoOccupazioneCelle_PiuGiorni::TContaInLotti::Parti() const { return uint32_t(FDati->Parti.size()); }

void TStatoOccupazioneCelle_PiuGiorni::TContaInLotti::ContaParte(uint32_t a_k,
                                                                 std::span<const TPrenotazione* const> a_prenotazioni,
                                                                 std::span<const TPrenotazioniPerCella::TVoce> a_voci) {
    TDati& d = *FDati;
    if (a_k >= d.Parti.size() || d.Guasta[a_k]) return;
    TParte& parte = *d.Parti[a_k];
    const auto parti = uint32_t(d.Parti.size());
    try {
        size_t v = 0;  // the first position of the booking in a_voci
        for (const TPrenotazione* po : a_prenotazioni) {
            const uint64_t i = d.Prossima[a_k]++;
            if (!po) continue;
            const auto& pos = po->PosizioniSullaSpiaggia()->List();
            const size_t prima = v;
            for (const auto& p : pos)
                if (p) ++v;
            if (v > a_voci.size()) throw std::out_of_range("voci");
            if (!TOccupazioneCella_Regola::StatoCheOccupa(po)) continue;
            // The positions in this part, as the count of the whole list finds them.
            parte.Ordinali.assign(pos.size(), -1);
            bool sua = false;
            for (size_t j = 0, w = prima; j < pos.size(); ++j) {
                if (!pos[j]) continue;
                const TPrenotazioniPerCella::TVoce& voce = a_voci[w++];
                if (voce.PO != po || voce.Id != &pos[j]->CellaId) throw std::invalid_argument("voci");
                const uint32_t diParte = voce.Posto >= 0 ? uint32_t(voce.Posto) % parti
                                                         : TCellaId_Ordinali::ParteDi(pos[j]->CellaId, parti);
                if (diParte != a_k) continue;
                parte.Ordinali[j] = parte.OrdinaleDi(pos[j]->CellaId, voce.Posto >= 0 ? voce.Posto / int32_t(parti) : -1);
                sua = true;
            }
            if (!sua) continue;
            // The stamps hold a booking's place in 32 bits and a position in 16.
            if (pos.size() >= 0xFFFF || i >= (uint64_t(1) << 31)) throw std::out_of_range("stamp");
            parte.Prenotazione = i;
            d.Regole->Internal_Conta(po, false, QString(), &parte);
        }
        if (v != a_voci.size()) throw std::invalid_argument("voci");
    } catch (...) {
        d.Guasta[a_k] = 1;
    }
}

void TStatoOccupazioneCelle_PiuGiorni::TContaInLotti::ContaGenerale(std::span<const TPrenotazione* const> a_prenotazioni) {
    TDati& d = *FDati;
    if (!d.Regole || d.ListaGuasta) return;
    try {
        for (const TPrenotazione* po : a_prenotazioni) {
            d.Lista.push_back(po);
            if (!po || !TOccupazioneCella_Regola::StatoCheOccupa(po)) continue;
            d.Posizioni += qsizetype(po->PosizioniSullaSpiaggia()->List().size());
            if (d.IdsDiversi && !d.IdNuovo(d.Lista.size() - 1)) d.IdsDiversi = false;
        }
    } catch (...) {
        d.ListaGuasta = true;
    }
}

bool TStatoOccupazioneCelle_PiuGiorni::Internal_DaContaInLotti(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                               const TElencoDi_Prenotazione* a_po_list,
                                                               int32_t a_numeroTotaleDiCelle,
                                                               const QString& AIgnore_BookingId, TContaInLotti* a_conta) {
    if (!a_conta || !a_po_list || !AIgnore_BookingId.isEmpty()) return false;
    TContaInLotti::TDati& d = *a_conta->FDati;
    if (!d.Regole || d.Parti.size() < 2 || d.ListaGuasta || !d.IdsDiversi || d.Celle != a_numeroTotaleDiCelle)
        return false;
    // Every part counted every booking of this very list.
    const auto& lista = a_po_list->List();
    if (d.Lista.size() != lista.size()) return false;
    for (size_t k = 0; k < d.Parti.size(); ++k)
        if (d.Guasta[k] || d.Prossima[k] != lista.size()) return false;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].get() != d.Lista[i]) return false;
    // The list the build would count in parts.
    if (size_t(d.Posizioni) < SogliaPerLaContaInParti() || d.Posizioni >= qsizetype(UINT32_MAX) ||
        lista.size() >= (uint64_t(1) << 31))
        return false;
    // Counted over the same days and halves.
    if (a_periodoDiOsservazione) FPeriodoDiOsservazione = a_periodoDiOsservazione->DeepClone();
    if (!Internal_Risolvi(FDaIncludeMattina, FAIncludePomeriggio)) return false;
    const TStatoOccupazioneCelle_PiuGiorni& r = *d.Regole;
    if (FPeriodiDiOsservazione_Start_DateOf != r.FPeriodiDiOsservazione_Start_DateOf ||
        FPeriodiDiOsservazione_End_DateOf != r.FPeriodiDiOsservazione_End_DateOf ||
        FPeriodiDiOsservazione_IsOneDay != r.FPeriodiDiOsservazione_IsOneDay ||
        FDaIncludeMattina != r.FDaIncludeMattina || FAIncludePomeriggio != r.FAIncludePomeriggio)
        return false;
    // What the build from the list does, its count in parts taken from the batches.
    const int32_t n = a_numeroTotaleDiCelle <= 0 ? 500 : a_numeroTotaleDiCelle;
    FList.reserve(size_t(n) + 40);
    FDict_Id_Item.reserve(n + 40);
    Internal_Riserva(n + 40, d.Posizioni);
    Internal_UnisciParti(d.Parti);
    // Distinct booking ids: every pair is counted once.
    FCoppieDallaConta = true;
    FCoppieTutteNuove = false;
    Internal_ApplicaNote_InDisparte();
    return true;
}

TStatoOccupazioneCelle_PiuGiorni::TStatoOccupazioneCelle_PiuGiorni(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                                   const TElencoDi_Prenotazione* a_po_list,
                                                                   int32_t a_numeroTotaleDiCelle,
                                                                   const QString& AIgnore_BookingId)
    : TStatoOccupazioneCelle_Abstract(false) {
    Internal_Costruisci(a_periodoDiOsservazione, a_po_list, a_numeroTotaleDiCelle, AIgnore_BookingId);
}

TStatoOccupazioneCelle_PiuGiorni::TStatoOccupazioneCelle_PiuGiorni(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                                   const TElencoDi_Prenotazione* a_po_list,
                                                                   int32_t a_numeroTotaleDiCelle,
                                                                   const QString& AIgnore_BookingId,
                                                                   std::unique_ptr<TContaInLotti> a_contaInLotti)
    : TStatoOccupazioneCelle_Abstract(false) {
    if (Internal_DaContaInLotti(a_periodoDiOsservazione, a_po_list, a_numeroTotaleDiCelle, AIgnore_BookingId,
                                a_contaInLotti.get()))
        return;
    Internal_Costruisci(a_periodoDiOsservazione, a_po_list, a_numeroTotaleDiCelle, AIgnore_BookingId);
}

void TStatoOccupazioneCelle_PiuGiorni::Internal_Costruisci(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                           const TElencoDi_Prenotazione* a_po_list,
                                                           int32_t a_numeroTotaleDiCelle,
                                                           const QString& AIgnore_BookingId) {
    FPeriodoDiOsservazione.reset();
    if (a_periodoDiOsservazione) FPeriodoDiOsservazione = a_periodoDiOsservazione->DeepClone();
    const int32_t n = a_numeroTotaleDiCelle <= 0 ? 500 : a_numeroTotaleDiCelle;
    FList.reserve(size_t(n) + 40);
    FDict_Id_Item.reserve(n + 40);
    if (!Internal_Risolvi(FDaIncludeMattina, FAIncludePomeriggio) || !a_po_list) return;
    const qsizetype prenotazioni = qsizetype(a_po_list->List().size());
    const auto contata = [&](const TPrenotazione* a_po) {
        return TOccupazioneCella_Regola::StatoCheOccupa(a_po) &&
               (AIgnore_BookingId.isEmpty() || a_po->Id != AIgnore_BookingId);
    };
    // A booking is noted at most once per position it holds.
    qsizetype posizioni = 0;
    std::vector<char> contate(a_po_list->List().size(), 0);
    // Where each booking's positions start in a list of all of them (a count in parts).
    std::vector<uint32_t> inizio(a_po_list->List().size() + 1, 0);
    for (size_t i = 0; i < a_po_list->List().size(); ++i) {
        inizio[i] = uint32_t(std::min<qsizetype>(posizioni, UINT32_MAX));
        const TPrenotazione* po = a_po_list->List()[i].get();
        if (!po || !TOccupazioneCella_Regola::StatoCheOccupa(po)) continue;
        posizioni += qsizetype(po->PosizioniSullaSpiaggia()->List().size());
        contate[i] = contata(po) ? 1 : 0;
    }
    inizio.back() = uint32_t(std::min<qsizetype>(posizioni, UINT32_MAX));
    Internal_Riserva(n + 40, posizioni);
    bool inParti = false;
    if (!FPeriodiDiOsservazione_IsOneDay) {
        const auto idsDiversi = [&] {
            QSet<QStringView> ids;
            ids.reserve(prenotazioni);
            for (const auto& po : a_po_list->List()) {
                if (!po || !contata(po.get())) continue;
                const qsizetype before = ids.size();
                ids.insert(QStringView(po->Id));
                if (ids.size() == before) return false;
            }
            return true;
        };
        // Bookings of distinct ids: each spot may be counted apart from the others (the ids are
        // checked while the parts count).
        std::optional<bool> diversi;
        if (size_t(posizioni) >= SogliaPerLaContaInParti() && posizioni < qsizetype(UINT32_MAX))
            inParti = Internal_ContaInParti(a_po_list, contate, inizio, n, [&] {
                diversi = idsDiversi();
                return *diversi;
            });
        if (!diversi) diversi = idsDiversi();
        FCoppieTutteNuove = *diversi;
        if (!*diversi) FDict_BookindIdAndSpotId_Exists.reserve(prenotazioni + prenotazioni / 2);
    }
    if (!inParti)
        for (size_t i = 0; i < contate.size(); ++i)
            if (contate[i]) Internal_Conta(a_po_list->List()[i].get(), false, QString());
    FCoppieDallaConta = FCoppieTutteNuove;
    FCoppieTutteNuove = false;
    Internal_ApplicaNote_InDisparte();
}

QSet<std::pair<QString, QString>> TStatoOccupazioneCelle_PiuGiorni::Internal_CoppieContate() const {
    if (!FCoppieDallaConta) return FDict_BookindIdAndSpotId_Exists;
    // Every pair counted is in the counts of its spot, and only those.
    QSet<std::pair<QString, QString>> out;
    Internal_PerOgniCellaContata([&](const QString& a_cella, const std::vector<TContata>& a_contate) {
        for (const TContata& c : a_contate) out.insert(std::pair<QString, QString>(c.Id, a_cella));
    });
    return out;
}

bool TStatoOccupazioneCelle_PiuGiorni::Internal_CoppiaNuova(const QString& a_poId, const QString& a_cellaId) {
    if (FCoppieTutteNuove) return true;
    if (Internal_InRiconta()) return Internal_RicontaCoppiaNuova();
    if (FCoppieDallaConta) {
        const std::vector<TContata>* contate = Internal_Contate(a_cellaId);
        if (!contate) return true;
        // Listed counts carry their id's hash: the texts compared only where it matches.
        const uint32_t hash = uint32_t(qHash(a_poId));
        return std::none_of(contate->begin(), contate->end(),
                            [&](const TContata& c) { return c.IdHash == hash && c.Id == a_poId; });
    }
    // One hash of the pair: inserted only when new.
    const qsizetype before = FDict_BookindIdAndSpotId_Exists.size();
    FDict_BookindIdAndSpotId_Exists.insert(std::pair<QString, QString>(a_poId, a_cellaId));
    return FDict_BookindIdAndSpotId_Exists.size() != before;
}

TStatoOccupazioneCelle_PiuGiorni::~TStatoOccupazioneCelle_PiuGiorni() = default;

bool TStatoOccupazioneCelle_PiuGiorni::Internal_Risolvi(bool& a_daIncludeMattina, bool& a_aIncludePomeriggio) {
    if (!FPeriodoDiOsservazione) return false;
    const auto r = FPeriodoDiOsservazione->Risolvi();
    if (!r.Valido) return false;
    FPeriodiDiOsservazione_Start_DateOf = TDateTime(TStatoOccupazioneCelle_PiuGiorni_Giorno(r.DataOraDa));
    FPeriodiDiOsservazione_End_DateOf = TDateTime(TStatoOccupazioneCelle_PiuGiorni_Giorno(r.DataOraA));
    FPeriodiDiOsservazione_IsOneDay = FPeriodiDiOsservazione_Start_DateOf == FPeriodiDiOsservazione_End_DateOf;
    a_daIncludeMattina = r.DataDaIncludeMattina;
    a_aIncludePomeriggio = r.DataAIncludePomeriggio;
    return true;
}

const TPeriodoDiOsservazione* TStatoOccupazioneCelle_PiuGiorni::GetPeriodoDiOsservazione() const {
    return FPeriodoDiOsservazione.get();
}

void TStatoOccupazioneCelle_PiuGiorni::SerializeListToCSV(QString&) const {}

const TCellaStatoPO_Item* TStatoOccupazioneCelle_PiuGiorni::GetStatoCella(const QString& a_cellaId) const {
    return FDict_Id_Item.value(a_cellaId, nullptr);
}

void TStatoOccupazioneCelle_PiuGiorni::AggiungiItem(std::unique_ptr<TCellaStatoPO_Item> AItem) {
    if (!AItem) return;
    FDict_Id_Item.insert(AItem->CellaId, AItem.get());
    FList.push_back(std::move(AItem));
}

TCellaStatoPO_Item* TStatoOccupazioneCelle_PiuGiorni::Internal_TrovaOCrea(const QString& a_cellaId) {
    if (FQuota) return FQuota;
    auto it = FDict_Id_Item.find(a_cellaId);
    if (it != FDict_Id_Item.end()) return *it;
    auto item = std::make_unique<TCellaStatoPO_Item>();
    item->CellaId = a_cellaId;
    TCellaStatoPO_Item* raw = item.get();
    AggiungiItem(std::move(item));
    return raw;
}

void TStatoOccupazioneCelle_PiuGiorni::Internal_Conta(const TPrenotazione* a_po, bool a_daAggiornamento,
                                                      const QString& a_filtroCella, TParte* a_parte) {
    // The positions that may be counted, each with the first one of its spot (a part keeps the
    // room from one booking to the next).
    std::vector<TPosizioneContata> proprie;
    std::vector<TPosizioneContata>& posizioni = a_parte ? a_parte->Posizioni : proprie;
    posizioni.clear();
    const auto& lista = a_po->PosizioniSullaSpiaggia()->List();
    posizioni.reserve(lista.size());
    for (size_t j = 0; j < lista.size(); ++j) {
        const auto& pss = lista[j];
        if (!pss || (!a_filtroCella.isEmpty() && pss->CellaId != a_filtroCella)) continue;
        if (a_parte && !a_parte->Sua(j)) continue;
        TPosizioneContata c;
        c.Pss = pss.get();
        c.Posto = uint32_t(j);
        c.Prima = posizioni.size();
        for (size_t j = 0; j < posizioni.size(); ++j)
            if (posizioni[j].Pss->CellaId == pss->CellaId) {
                c.Prima = j;
                break;
            }
        posizioni.push_back(c);
    }
    if (posizioni.empty()) return;
    const int64_t s = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_Start_DateOf);
    const int64_t e = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_End_DateOf);
    bool m = false, p = false;
    if (FPeriodiDiOsservazione_IsOneDay) {
        if (!TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(a_po, TDateTime(s), m, p)) return;
        if ((FDaIncludeMattina && m) || (FAIncludePomeriggio && p))
            Internal_Touch(a_po, TDateTime(s), m, p, a_daAggiornamento, posizioni, a_parte);
        return;
    }
    // Only the days the stay and the period share can be held.
    const int64_t da = std::max(s, TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraDa()));
    const int64_t a = std::min(e, TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraA()));
    for (int64_t d = da; d <= a; ++d) {
        if (!TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(a_po, TDateTime(d), m, p)) continue;
        if (a_daAggiornamento) {
            const bool gm = d == s ? FDaIncludeMattina : true;
            const bool gp = d == e ? FAIncludePomeriggio : true;
            if (!((gm && m) || (gp && p))) continue;
        }
        Internal_Touch(a_po, TDateTime(d), m, p, a_daAggiornamento, posizioni, a_parte);
    }
}

void TStatoOccupazioneCelle_PiuGiorni::Internal_Touch(const TPrenotazione* a_po, TDateTime a_giorno, bool a_mattina,
                                                      bool a_pomeriggio, bool a_daAggiornamento,
                                                      std::vector<TPosizioneContata>& a_posizioni, TParte* a_parte) {
    const int64_t s = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_Start_DateOf);
    const int64_t e = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_End_DateOf);
    for (TPosizioneContata& c : a_posizioni) {
        const TPosizioneSullaSpiaggia* pss = c.Pss;
        if (!TOccupazioneCella_Regola::PosizioneOccupaIlGiorno(a_po, pss, a_giorno, true)) continue;
        TPosizioneContata& prima = a_posizioni[c.Prima];
        if (!prima.Item) prima.Item = a_parte ? a_parte->TrovaOCrea(c.Posto, a_giorno) : Internal_TrovaOCrea(pss->CellaId);
        TCellaStatoPO_Item* item = prima.Item;
        Internal_TouchCella_Comune(item, a_po, a_mattina, a_pomeriggio, FPeriodiDiOsservazione_Start_DateOf,
                                   &prima.SommaGG);
        if (FPeriodiDiOsservazione_IsOneDay) {
            if (TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraDa()) == s) {
                ++item->NumeroDiArrivi;
                if (a_po->Stato() != TPOTipo_Enum::POTipo_Occupazione) ++item->NumeroDiArrivi_SenzaIngresso;
            }
            if (TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraA()) == s) ++item->NumeroDiPartenze;
        }
        // The rest once per booking and spot over the whole period.
        if (prima.Vista) continue;
        prima.Vista = true;
        if (FPeriodiDiOsservazione_IsOneDay) {
            if (!FQuota) Internal_RegistraContata(pss->CellaId, a_po, a_daAggiornamento);
            continue;
        }
        // Asked before the count is noted: the pair is new when no earlier count holds it.
        // (A count in parts is one of distinct booking ids: every pair is new; so is the spot's
        // only count of a booking whose share is told.)
        const bool nuova = a_parte || FQuota || Internal_CoppiaNuova(a_po->Id, pss->CellaId);
        if (a_parte)
            a_parte->Nota(c.Posto, a_po);
        else if (!FQuota)
            Internal_RegistraContata(pss->CellaId, a_po, a_daAggiornamento);
        if (nuova) {
            const int64_t da = TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraDa());
            const int64_t a = TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraA());
            if (da >= s && da <= e) ++item->NumeroDiArrivi;
            if (a >= s && a <= e) ++item->NumeroDiPartenze;
        }
    }
}

void TStatoOccupazioneCelle_PiuGiorni::TogliPrenotazione(const QString& a_poId) {
    Internal_TogliPrenotazione(a_poId, nullptr);
}

void TStatoOccupazioneCelle_PiuGiorni::TogliPrenotazioneContata(const TPrenotazione* a_po) {
    if (a_po) Internal_TogliPrenotazione(a_po->Id, a_po);
}

bool TStatoOccupazioneCelle_PiuGiorni::Internal_TogliQuota(TCellaStatoPO_Item* a_item, const TContata& a_tolta,
                                                           const std::vector<TContata>& a_altre) {
    // The others as they were counted: otherwise they are counted again, as TogliPrenotazione does.
    if (!Internal_ListataComE(a_tolta)) return false;
    for (const TContata& c : a_altre)
        if (!Internal_ListataComE(c)) return false;
    // The booking counted again on that spot alone, into an item of its own.
    TCellaStatoPO_Item quota;
    quota.CellaId = a_item->CellaId;
    FQuota = &quota;
    const auto fine = qScopeGuard([this] { FQuota = nullptr; });
    Internal_Conta(a_tolta.Po, a_tolta.DaAggiornamento, a_item->CellaId);
    TCellaStatoPO_Item& i = *a_item;
    // A flag stays while other counts set it; the longest stay while another count reached it.
    const auto tiene = [](bool a_flag, int32_t a_volte, int32_t a_tolte) {
        return a_volte >= a_tolte && (a_volte > 0) == a_flag;
    };
    if (!tiene(i.Occupata_Mattina, i.Volte_Occupata_Mattina, quota.Volte_Occupata_Mattina) ||
        !tiene(i.Occupata_Pomeriggio, i.Volte_Occupata_Pomeriggio, quota.Volte_Occupata_Pomeriggio) ||
        !tiene(i.Prenotata_Mattina, i.Volte_Prenotata_Mattina, quota.Volte_Prenotata_Mattina) ||
        !tiene(i.Prenotata_Pomeriggio, i.Volte_Prenotata_Pomeriggio, quota.Volte_Prenotata_Pomeriggio))
        return false;
    const bool piuLunga = quota.Volte_PO_MaxGG > 0 && quota.PO_MaxGG_GG >= i.PO_MaxGG_GG;
    if (piuLunga && (quota.PO_MaxGG_GG > i.PO_MaxGG_GG || i.Volte_PO_MaxGG <= quota.Volte_PO_MaxGG)) return false;
    // Every count that is a sum, and how many counts set each flag.
    static constexpr int32_t TCellaStatoPO_Item::*kSomme[] = {
        &TCellaStatoPO_Item::NumeroDiPrenotazioniNelPeriodo,
        &TCellaStatoPO_Item::NumeroDiOccupazioniNelPeriodo,
        &TCellaStatoPO_Item::NumeroDiPrenotazioniDaConfermareNelPeriodo,
        &TCellaStatoPO_Item::NumeroDiPO_Pagate,
        &TCellaStatoPO_Item::NumeroDiPO_NonPagate,
        &TCellaStatoPO_Item::NumeroDiAdulti,
        &TCellaStatoPO_Item::NumeroDiMinori,
        &TCellaStatoPO_Item::NumeroSegnalati,
        &TCellaStatoPO_Item::NumeroDiArrivi,
        &TCellaStatoPO_Item::NumeroDiArrivi_SenzaIngresso,
        &TCellaStatoPO_Item::NumeroDiPartenze,
        &TCellaStatoPO_Item::Sedie_Count_Occupate,
        &TCellaStatoPO_Item::Sdraio_Count_Occupate,
        &TCellaStatoPO_Item::SpostamentiCount,
        &TCellaStatoPO_Item::Volte_Occupata_Mattina,
        &TCellaStatoPO_Item::Volte_Occupata_Pomeriggio,
        &TCellaStatoPO_Item::Volte_Prenotata_Mattina,
        &TCellaStatoPO_Item::Volte_Prenotata_Pomeriggio,
    };
    for (const auto campo : kSomme) i.*campo -= quota.*campo;
    i.Occupata_Mattina = i.Volte_Occupata_Mattina > 0;
    i.Occupata_Pomeriggio = i.Volte_Occupata_Pomeriggio > 0;
    i.Prenotata_Mattina = i.Volte_Prenotata_Mattina > 0;
    i.Prenotata_Pomeriggio = i.Volte_Prenotata_Pomeriggio > 0;
    if (piuLunga) i.Volte_PO_MaxGG -= quota.Volte_PO_MaxGG;
    // The last booking counted: the last of the others, as they are listed in the order counted.
    if (i.Booking == a_tolta.Po) i.Booking = a_altre.back().Po;
    return true;
}

void TStatoOccupazioneCelle_PiuGiorni::Internal_TogliPrenotazione(const QString& a_poId,
                                                                  const TPrenotazione* a_contata) {
    Internal_InvalidaIndice();
    // The booking's earlier marks go: its share taken out where it is told, else its spots are
    // counted again from the others.
    for (const TContataTolta& tolta : Internal_TogliContata_Dettagli(a_poId)) {
        const QString& cella = tolta.Cella;
        const auto* contate = Internal_Contate(cella);
        if (!FCoppieDallaConta) FDict_BookindIdAndSpotId_Exists.remove({a_poId, cella});
        if (!contate || contate->empty()) {
            FDict_Id_Item.remove(cella);
            FList.erase(std::remove_if(FList.begin(), FList.end(),
                                       [&](const std::unique_ptr<TCellaStatoPO_Item>& i) { return i->CellaId == cella; }),
                        FList.end());
            continue;
        }
        // Mostly the others still hold the spot as they were counted: their counts are made
        // again, who is counted where left as it is.
        TCellaStatoPO_Item* item = FDict_Id_Item.value(cella, nullptr);
        if (item && a_contata && tolta.Quante == 1 && tolta.Contata.Po == a_contata &&
            Internal_TogliQuota(item, tolta.Contata, *contate))
            continue;
        if (item) {
            item->Azzera();
            if (Internal_RicontaCella(*contate, [&](const TContata& c) { Internal_Conta(c.Po, c.DaAggiornamento, cella); }))
                continue;
        }
        const std::vector<TContata> altre = *contate;
        if (!FCoppieDallaConta)
            for (const TContata& c : altre) FDict_BookindIdAndSpotId_Exists.remove({c.Id, cella});
        if (item) item->Azzera();
        Internal_SvuotaContateCella(cella);
        for (const TContata& c : altre) Internal_Conta(c.Po, c.DaAggiornamento, cella);
    }
}

void TStatoOccupazioneCelle_PiuGiorni::ContaPrenotazione(const TPrenotazione* a_po) {
    if (!a_po || !FPeriodoDiOsservazione || !TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    Internal_InvalidaIndice();
    Internal_Conta(a_po, false, QString());
}

void TStatoOccupazioneCelle_PiuGiorni::AggiornaStatoPO_UnGiornoOPorzione(const TPrenotazione* a_po) {
    if (!a_po) return;
    if (!Internal_Risolvi(FDaIncludeMattina, FAIncludePomeriggio)) return;
    TogliPrenotazione(a_po->Id);
    if (!TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    Internal_Conta(a_po, true, QString());
}

bool TStatoOccupazioneCelle_PiuGiorni::Internal_CompareList(const TStatoOccupazioneCelle_PiuGiorni* AOther,
                                                            QString& ASB) const {
    bool ok = true;
    if (FList.size() != AOther->FList.size()) {
        ASB += Linea(Format(u"List.Count %d %d"_s, {int32_t(FList.size()), int32_t(AOther->FList.size())}));
        ok = false;
    }
    for (const auto& item : FList) {
        const TCellaStatoPO_Item* other = nullptr;
        for (const auto& o : AOther->FList)
            if (o->CellaId == item->CellaId) {
                other = o.get();
                break;
            }
        if (!other) {
            ASB += Linea(Format(u"List.Item SpotId A: %s B: NULL."_s, {item->CellaId}));
            ok = false;
        } else if (!item->Compare(other, ASB)) {
            ok = false;
        }
    }
    return ok;
}

bool TStatoOccupazioneCelle_PiuGiorni::Compare(const TStatoOccupazioneCelle_Abstract* AOther, QString& ASB) const {
    const auto* other = dynamic_cast<const TStatoOccupazioneCelle_PiuGiorni*>(AOther);
    if (!other) return false;
    bool ok = true;
    const TPeriodoDiOsservazione* a = FPeriodoDiOsservazione.get();
    const TPeriodoDiOsservazione* b = other->FPeriodoDiOsservazione.get();
    if ((a && b && !a->UgualeA(b)) || (bool(a) != bool(b))) {
        ASB += Linea(u"PeriodoDiOsservazione"_s);
        ASB += Linea(u"  A: "_s + (a ? a->ToDisplayText_ShareSheet() : u"NULL"_s));
        ASB += Linea(u"  B: "_s + (b ? b->ToDisplayText_ShareSheet() : u"NULL"_s));
        ok = false;
    }
    QString lines;
    if (!Internal_CompareList(other, lines)) {
        ASB += lines;
        ASB += Linea(u"List"_s);
        ASB += Linea(u"  A: "_s + QString::number(FList.size()));
        ASB += Linea(u"  B: "_s + QString::number(other->FList.size()));
        ok = false;
    }
    if (FPeriodiDiOsservazione_Start_DateOf != other->FPeriodiDiOsservazione_Start_DateOf) {
        ASB += Linea(Format(u"PeriodiDiOsservazione_Start_DateOf %s %s"_s,
                            {DateToStr(FPeriodiDiOsservazione_Start_DateOf),
                             DateToStr(other->FPeriodiDiOsservazione_Start_DateOf)}));
        ok = false;
    }
    if (FPeriodiDiOsservazione_End_DateOf != other->FPeriodiDiOsservazione_End_DateOf) {
        ASB += Linea(Format(u"PeriodiDiOsservazione_End_DateOf %s %s"_s,
                            {DateToStr(FPeriodiDiOsservazione_End_DateOf),
                             DateToStr(other->FPeriodiDiOsservazione_End_DateOf)}));
        ok = false;
    }
    if (FPeriodiDiOsservazione_IsOneDay != other->FPeriodiDiOsservazione_IsOneDay) {
        ASB += Linea(Format(u"PeriodiDiOsservazione_IsOneDay %s %s"_s,
                            {BoolText(FPeriodiDiOsservazione_IsOneDay), BoolText(other->FPeriodiDiOsservazione_IsOneDay)}));
        ok = false;
    }
    const QSet<std::pair<QString, QString>> da = Internal_CoppieContate();
    const QSet<std::pair<QString, QString>> db = other->Internal_CoppieContate();
    if (da.size() != db.size()) {
        ASB += Linea(Format(u"Dict.Count %d %d"_s, {int32_t(da.size()), int32_t(db.size())}));
        ok = false;
    }
    for (const auto& key : da) {
        if (!db.contains(key)) {
            ASB += Linea(Format(u"Dict Key %s missing"_s, {key.first + key.second}));
            ok = false;
        }
    }
    return ok;
}
