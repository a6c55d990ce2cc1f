/*
 * Holds one reading of the bookings and what is counted from it: occupancy of the read and drawn
 * periods, free days per spot, a per-spot booking table and an index of the list. Builds count
 * from the list or take over counts made while it was read; later replacements, additions and
 * deletions patch the parts spot by spot or fall back to a whole build. Flags tell whether the
 * occupancies still equal a count of the list, version stamps whether table and index still fit
 * it. Changes run in a TCambio, whose end journals the spots reached for CelleCambiateDa.
 */
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"

#include <QSet>
#include <algorithm>
#include <deque>
#include <exception>
#include <optional>
#include <thread>
#include <typeinfo>

#include "App/TPostiDellaLettura_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/RestituisciMemoria_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Foundation/TogliAiPosti_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Occupazione/TCellaId_BookingList_Unit.h"
#include "Modelli/Occupazione/TGiorniLiberiPerCella_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace {
const QString kClass = u"TLetturaStatoSpiaggiaNelPeriodo_Risultato"_s;

QString B(bool a_value) { return a_value ? u"True"_s : u"False"_s; }

// A booking id kept on the LAN server: a whole number above 0.
int64_t ServerId(const TPrenotazione* a_booking) {
    bool ok = false;
    // "42" gives 42, while an empty id, "abc", "0" and "-3" all give 0, which AddResourceEvents
    // takes as a booking to skip.
    const int64_t id = a_booking->Id.toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

// The spot ids of the beaches (all of them for an empty beach id), in the topology's order, each
// once (letter case ignored), found in one pass: the topology's own id list checks every id
// against all the earlier ones, too slow for a large beach.
QStringList SpotIdsOf(const TTopologia* a_topology, const QString& a_beachId) {
    QStringList ids;
    if (!a_topology || !a_topology->Spiagge()) return ids;
    // The first walk counts cells just to reserve room; spots without an id or repeated are
    // counted too, so the number may be higher than what is returned.
    qsizetype cells = 0;
    for (const auto& beach : a_topology->Spiagge()->List())
        if (a_beachId.isEmpty() || beach->Id == a_beachId)
            for (const auto& sector : beach->Settori()->ReadOnlyList()) cells += qsizetype(sector->Celle()->List().size());
    ids.reserve(cells);
    QSet<QString> seen;
    seen.reserve(cells);
    for (const auto& beach : a_topology->Spiagge()->List()) {
        if (!a_beachId.isEmpty() && beach->Id != a_beachId) continue;
        for (const auto& sector : beach->Settori()->ReadOnlyList())
            for (const auto& cell : sector->Celle()->List()) {
                if (cell->CellaId.isEmpty()) continue;
                // The lowered id serves the comparison alone: of "A1" and "a1" the first one met
                // is kept, spelled as the topology has it.
                const QString key = cell->CellaId.toLower();
                if (seen.contains(key)) continue;
                seen.insert(key);
                ids.append(cell->CellaId);
            }
    }
    return ids;
}

// The spots a booking names, each once; a saved booking changes the free days of these alone.
void AddSpotsOf(const TPrenotazione* a_booking, QStringList& a_spots) {
    // Null is accepted because callers pass the result of a search by id as it is, found or not.
    if (!a_booking) return;
    for (const auto& p : a_booking->PosizioniSullaSpiaggia()->List())
        if (p && !p->CellaId.isEmpty() && !a_spots.contains(p->CellaId)) a_spots.append(p->CellaId);
}

// Two periods that resolve to the same span and halves; null only matches null.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato_StessoPeriodo(const TPeriodoDiOsservazione* a,
                                                             const TPeriodoDiOsservazione* b) {
    if (!a || !b) return !a && !b;
    // The kind decides which occupancy is made (one day or several).
    if (typeid(*a) != typeid(*b)) return false;
    // Validity is compared like the other fields, so two invalid periods are the same when all the
    // rest of their resolved values match too.
    const TPeriodoDiOsservazione_Risolvi_Result ra = a->Risolvi();
    const TPeriodoDiOsservazione_Risolvi_Result rb = b->Risolvi();
    return ra.Valido == rb.Valido && ra.DataOraDa == rb.DataOraDa && ra.DataOraA == rb.DataOraA &&
           ra.Porzione == rb.Porzione && ra.DataDaIncludeMattina == rb.DataDaIncludeMattina &&
           ra.DataAIncludePomeriggio == rb.DataAIncludePomeriggio && ra.NumeroDiGG_Intero == rb.NumeroDiGG_Intero;
}

// The period must not be null: both casts would fail and typeid of a null polymorphic object
// throws std::bad_typeid.
QString TLetturaStatoSpiaggiaNelPeriodo_Risultato_ClassNameOf(const TPeriodoDiOsservazione* a_period) {
    if (dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_period)) return u"TPeriodoDiOsservazione_SingoloGiorno"_s;
    if (dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_period)) return u"TPeriodoDiOsservazione_PiuGiorni"_s;
    return QString::fromLatin1(typeid(*a_period).name());
}

// Picks the kind of count by the class of the period, not by its number of days. A period of
// neither kind gives null, or an exception when the caller asks for one; a booking whose id is
// a_ignore is meant to stay out of the count, an empty id being passed when none is.
std::unique_ptr<TStatoOccupazioneCelle_Abstract> OccupancyOf(const TPeriodoDiOsservazione* a_period,
                                                             const TElencoDi_Prenotazione* a_list, int32_t a_cells,
                                                             const QString& a_ignore, bool a_throwForUnknown) {
    if (auto* day = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_period))
        return std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(day, a_list, a_cells, a_ignore);
    if (dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_period))
        return std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(a_period, a_list, a_cells, a_ignore);
    if (a_throwForUnknown)
        throw Exception(Format(u"[%s].%s ERR! PeriodoDiOsservazione Disegno \"%s\"."_s,
                               {kClass, u"GeneraStatoOccupazione()"_s, TLetturaStatoSpiaggiaNelPeriodo_Risultato_ClassNameOf(a_period)}));
    return nullptr;
}
}  // namespace

namespace {
// A copy just put in the list in place of another, whose marks were taken out: always counted
// in both occupancies, or its spots would show free while the list holds it (the day's lists
// read a day's bookings again after a save counted in as an update). An occupancy that is a
// count of the list counts it as the build does; one already changed by an update takes it as
// updates count, and stays so.
void ContaSostituita(TStatoOccupazioneCelle_Abstract* a_letta, TStatoOccupazioneCelle_Abstract* a_disegno,
                     bool a_comeDallaLista, const TPrenotazione* a_po) {
    if (!a_po) return;
    for (TStatoOccupazioneCelle_Abstract* occ : {a_letta, a_disegno}) {
        // Either occupancy may be missing: a one-day reading has no drawn one, and
        // SostituisciInPosto_Molte hands them in one at a time with null for the other.
        if (!occ) continue;
        if (a_comeDallaLista) occ->ContaPrenotazione(a_po);
        else occ->AggiornaStatoPO_UnGiornoOPorzione(a_po);
    }
}
}  // namespace

// Marks the end of a change of what the reading answers, also when the change throws, with the
// spots it reached when it says which. A change made inside another of the same reading on the
// same thread is part of it: its spots join the outer one's, which alone ends with a new
// generation (a change that says nothing of its own is covered by the one around it; an
// outermost one that says nothing may have reached any spot).
struct TLetturaStatoSpiaggiaNelPeriodo_Risultato::TCambio {
    // What the change has said of its spots: nothing yet, just those in Dette, or all. It can move
    // from the first to the second and from either to the third, never back, so a later and
    // narrower word cannot hide a wide change.
    enum class TCosa : uint8_t { Taciuta, Alcune, Tutte };
    // Open changes of a thread form a chain through Fuori, with the innermost in t_Corrente. The
    // destructor restores the outer one, so these objects have to be locals that end in the
    // reverse order of their start.
    explicit TCambio(TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_lettura) : Lettura(a_lettura), Fuori(t_Corrente) {
        t_Corrente = this;
    }
    // Takes itself off the chain, then looks outward for a change of the same reading, stepping
    // over those of other readings. When one is found the spots are handed to it and no generation
    // passes; otherwise this was the outermost and the journal gets its entry. As it is a
    // destructor, this holds also when the change is left by a return or an exception.
    ~TCambio() {
        t_Corrente = Fuori;
        for (TCambio* c = Fuori; c; c = c->Fuori)
            if (c->Lettura == Lettura) {
                c->Unisci(*this);
                return;
            }
        Lettura->Internal_FineDelCambio(*this);
    }
    TCambio(const TCambio&) = delete;
    TCambio& operator=(const TCambio&) = delete;
    // It reached these spots (and those said before).
    void Celle(const QStringList& a_celle) {
        // Once all spots are reached, naming some adds nothing, and going on would turn the state
        // back to a partial one.
        if (Cosa == TCosa::Tutte) return;
        Cosa = TCosa::Alcune;
        for (const QString& c : a_celle)
            if (!c.isEmpty()) Dette.insert(c);
    }
    // An empty list still moves the state from silent to partial, so an outermost change with no
    // spots is journaled as reaching none instead of all. Spots said earlier stay. Methods call it
    // first so that their early returns count as changing nothing.
    void Nessuna() { Celle({}); }
    void Tutte() {
        Cosa = TCosa::Tutte;
        Dette.clear();
    }
    // A silent inner change leaves the outer one as it is. This is why a method that opens a
    // change without naming its spots relies on its caller, and counts as reaching all spots when
    // called alone.
    void Unisci(const TCambio& a_dentro) {
        if (a_dentro.Cosa == TCosa::Tutte)
            Tutte();
        else if (a_dentro.Cosa == TCosa::Alcune)
            Celle(QStringList(a_dentro.Dette.cbegin(), a_dentro.Dette.cend()));
    }
    TLetturaStatoSpiaggiaNelPeriodo_Risultato* Lettura;
    TCambio* Fuori;
    TCosa Cosa = TCosa::Taciuta;
    QSet<QString> Dette;
    // One chain per thread: a change opened on a helper thread does not see the one its starter
    // has open, and so ends with a generation of its own.
    static thread_local TCambio* t_Corrente;
};
thread_local TLetturaStatoSpiaggiaNelPeriodo_Risultato::TCambio*
    TLetturaStatoSpiaggiaNelPeriodo_Risultato::TCambio::t_Corrente = nullptr;

// The journal of the latest changes, each entry with the generation it started from, the one it
// led to and the spots in between. The mutex covers the entries, the running total of spots and
// the step to the new generation.
struct TLetturaStatoSpiaggiaNelPeriodo_Risultato::TDiario {
    struct TVoce {
        uint64_t Da = 0, A = 0;
        bool Tutte = false;
        QStringList Celle;
    };
    // Enough for the steps of a peer's merges and the saves between two frames.
    static constexpr size_t kVoci = 1024;
    // Limit on the spot names held by all entries together, so that a few wide changes push the
    // old ones out as many small ones do.
    static constexpr qsizetype kCelle = 200000;
    mutable std::mutex Lock;
    std::deque<TVoce> Voci;  // in order, each from where the one before ended
    // Sum of the Celle sizes over Voci, kept in step at each push and pop so that the limit is
    // checked without a walk.
    qsizetype Celle = 0;
};

// Writes the entry and moves the generation on under the same lock, so that CelleCambiateDa finds
// the two in agreement. The start is the generation in force now, which is where the previous
// entry ended, and this keeps the entries chained without gaps.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_FineDelCambio(const TCambio& a_cambio) {
    TDiario& d = *FDiario;
    std::lock_guard lock(d.Lock);
    TDiario::TVoce v;
    v.Da = FGenerazione.load(std::memory_order_relaxed);
    v.A = Generazione_Nuova();
    // A change that ended without a word is treated as one that reached all spots: the cautious
    // answer for a method that forgot to name them.
    v.Tutte = a_cambio.Cosa != TCambio::TCosa::Alcune;
    if (!v.Tutte) v.Celle = QStringList(a_cambio.Dette.cbegin(), a_cambio.Dette.cend());
    FGenerazione.store(v.A, std::memory_order_release);
    d.Celle += v.Celle.size();
    d.Voci.push_back(std::move(v));
    // The oldest entries go first until both limits hold. An entry larger than the spot limit by
    // itself is dropped at once too, and whoever asks from before it is then told that the spots
    // are not known.
    while (!d.Voci.empty() && (d.Voci.size() > TDiario::kVoci || d.Celle > TDiario::kCelle)) {
        d.Celle -= d.Voci.front().Celle.size();
        d.Voci.pop_front();
    }
}

// Answers which spots changed since generation a_da; false means they cannot be told and the
// caller must take all as changed, with a_celle empty. With entries 5 to 8, 8 to 9 and 9 to 12,
// asking from 8 joins the spots of the last two, asking from 12 gives true with no spots, and
// asking from 7 gives false because no entry starts there.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::CelleCambiateDa(uint64_t a_da, QStringList& a_celle) const {
    a_celle.clear();
    const TDiario& d = *FDiario;
    std::lock_guard lock(d.Lock);
    if (a_da == FGenerazione.load(std::memory_order_relaxed)) return true;
    // The generations grow along the changes.
    const auto it = std::lower_bound(d.Voci.begin(), d.Voci.end(), a_da,
                                     [](const TDiario::TVoce& v, uint64_t g) { return v.Da < g; });
    if (it == d.Voci.end() || it->Da != a_da) return false;
    QSet<QString> viste;
    for (auto v = it; v != d.Voci.end(); ++v) {
        // One entry that reached all spots spoils the whole answer, so what was gathered from the
        // earlier ones is thrown away.
        if (v->Tutte) {
            a_celle.clear();
            return false;
        }
        for (const QString& c : v->Celle)
            if (!viste.contains(c)) {
                viste.insert(c);
                a_celle.append(c);
            }
    }
    return true;
}

// Takes over the list and the resource grouping but clones the read period, which stays the
// caller's. A missing grouping is replaced by an empty one; a missing list stays null, which the
// methods below tell apart from an empty list.
TLetturaStatoSpiaggiaNelPeriodo_Risultato::TLetturaStatoSpiaggiaNelPeriodo_Risultato(
    bool a_letturaOK, const QString& a_messaggioDiErrore, const TPeriodoDiOsservazione* a_periodoLetturaDb,
    std::unique_ptr<TElencoDi_Prenotazione> a_po_list,
    std::unique_ptr<TBookingResourceEvent_GroupByDate> ABookingResourceEvent_GroupByDate)
    : FDiario(std::make_unique<TDiario>()),
      FLetturaOK(a_letturaOK),
      FMessaggioDiErrore(a_messaggioDiErrore),
      FPOList(std::move(a_po_list)),
      FStatoPO(std::make_unique<TStatoPO_PiuCelle_UnGiorno>()),
      FBookingResourceEvent_GroupByDate(ABookingResourceEvent_GroupByDate
                                            ? std::move(ABookingResourceEvent_GroupByDate)
                                            : std::make_unique<TBookingResourceEvent_GroupByDate>()) {
    if (a_periodoLetturaDb) FPeriodoLetturaDb = a_periodoLetturaDb->DeepClone();
    ModTimeMax = FPOList ? FPOList->ModTimeMax() : 0;
}

TLetturaStatoSpiaggiaNelPeriodo_Risultato::~TLetturaStatoSpiaggiaNelPeriodo_Risultato() {
    // Being a local it ends with the destructor's body, before the members are destroyed, so the
    // journal it writes to still exists.
    const TCambio cambio(this);
    // A large beach's reading holds hundreds of thousands of blocks: they are freed on the
    // freeing thread (in the order the members would go), so that whoever lets the reading go
    // (the main thread swapping in a new one) does not wait for them. Nothing else owns them.
    struct TParti {
        std::unique_ptr<TElencoDi_Prenotazione> Lista;
        std::unique_ptr<TStatoOccupazioneCelle_Abstract> Occupazione;
        std::unique_ptr<TStatoOccupazioneCelle_Abstract> Occupazione_Disegno;
        std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> StatoPO;
        std::unique_ptr<TCellaId_BookingList> PerServer;
        std::unique_ptr<TBookingResourceEvent_GroupByDate> Risorse;
        std::shared_ptr<const TTopologia> Topologia;
        QSet<QString> CelleCaricate;
        TPrenotazioniPerCella PerCella;
        std::unique_ptr<TPostiDellaLettura> PostiLetti;
    };
    // Each member is moved into the parcel and left empty, so the destruction of the members that
    // follows on this thread finds next to nothing to free.
    auto parti = std::make_unique<TParti>();
    parti->Lista = std::move(FPOList);
    parti->Occupazione = std::move(FStatoOccupazioneCelle);
    parti->Occupazione_Disegno = std::move(FStatoOccupazioneCelle_Disegno);
    parti->StatoPO = std::move(FStatoPO);
    parti->PerServer = std::move(FServerSide_Dict_SpotId_Date_BookingId);
    parti->Risorse = std::move(FBookingResourceEvent_GroupByDate);
    parti->Topologia = std::move(FTopologia);
    parti->CelleCaricate.swap(FCelleCaricate);
    parti->PerCella = std::move(FPerCella);
    parti->PostiLetti = std::move(FPostiLetti);
    // A season's blocks, freed in the arena of the freeing thread, go back to the system: else a
    // reading read again over it leaves the process holding both.
    constexpr int kPrenotazioniDiUnaLetturaLunga = 10000;
    // Read before the parcel is moved away below; a null list counts as a short reading.
    const bool lunga = parti->Lista && parti->Lista->Count() >= kPrenotazioniDiUnaLetturaLunga;
    // The shared pointer makes the lambda copyable, as a std::function needs, which a captured
    // unique pointer would not. The parcel is reset before memory is given back, since until then
    // its blocks are still in use.
    TLiberaInDisparte::Affida_Funzione([p = std::shared_ptr<TParti>(std::move(parti)), lunga]() mutable {
        p.reset();
        if (lunga) RestituisciMemoriaLiberata();
    });
}

// A failed reading has no list and no read period, so builds made on it give no occupancy and an
// empty set of free days.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(
    const QString& a_messaggioDiErrore) {
    return std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(false, a_messaggioDiErrore, nullptr, nullptr,
                                                                       nullptr);
}

// Lets go of the free days alone; list and occupancies stay until the destructor. All spots are
// named because the free days of each are gone.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::PrimaDiChiamareFree() {
    TCambio cambio(this);
    cambio.Tutte();
    FStatoPO.reset();
}

// The count is raised after the lock is taken and lowered before it is released, so it is written
// just by the holder. Each Lock needs its UnLock.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Lock() const {
    FLock.lock();
    ++FLock_Count;
}

void TLetturaStatoSpiaggiaNelPeriodo_Risultato::UnLock() const {
    --FLock_Count;
    FLock.unlock();
}

// Keeps what was found while the list was read, stamped with the version the list has now. Call it
// before anything changes the list: with another version the places are passed over and the counts
// are made from the list.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::ImpostaPostiDellaLettura(std::unique_ptr<TPostiDellaLettura> a_posti) {
    FPostiLetti = std::move(a_posti);
    FPostiLetti_Versione = FPostiLetti && FPOList ? FPOList->Versione() : 0;
}

// The reading's own topology wins; otherwise the program's current one is taken, which may be
// another object at the next call. Builds therefore fetch it once and keep the shared pointer
// while they work.
std::shared_ptr<const TTopologia> TLetturaStatoSpiaggiaNelPeriodo_Risultato::GetTopologia() const {
    if (FTopologia) return FTopologia;
    return TCalvexa::Instance().Dati()->Topologia;
}

// What the reading counted beside its batches, taken for one build (what it does not take goes
// with it).
struct TLetturaStatoSpiaggiaNelPeriodo_Risultato::TContiDellaLettura {
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> GiornoLetto;
    std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni::TContaInLotti> InLottiLetto;
    // At most one of the two drawn counts is filled: the batch one is asked for when no ready day
    // is available. Both stay null for a one-day reading, which has no drawn occupancy.
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> GiornoDisegno;
    std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni::TContaInLotti> InLottiDisegno;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno::TCreaInLotti> GiorniLiberi;
    std::shared_ptr<const TTopologia_IndiceCelle> Indice;  // the free days' spots
};

// Moves the ready counts out of the read places into a parcel for one build. Nothing here is an
// error: a part left null makes the build count that part from the list. The topology's index goes
// along so that the free days are made for the same spots.
TLetturaStatoSpiaggiaNelPeriodo_Risultato::TContiDellaLettura
TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_PrendiContiDellaLettura(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, int32_t a_numeroTotaleDiCelle) {
    TContiDellaLettura conti;
    // Only of the list as it was read.
    if (!FLetturaOK || !FPostiLetti || !FPOList || FPostiLetti_Versione != FPOList->Versione()) return conti;
    if (FPeriodoLetturaDb) {
        const int32_t days = FPeriodoLetturaDb->TotaleGiorni();
        if (days == 1) {
            conti.GiornoLetto = FPostiLetti->PrendiOccupazioneDelGiorno(FPeriodoLetturaDb.get(), a_numeroTotaleDiCelle);
        } else if (days > 1) {
            conti.InLottiLetto = FPostiLetti->PrendiContaInLotti(FPeriodoLetturaDb.get(), a_numeroTotaleDiCelle);
            if (a_periodoDiOsservazioneDisegno) {
                conti.GiornoDisegno =
                    FPostiLetti->PrendiOccupazioneDelGiorno(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle);
                if (!conti.GiornoDisegno)
                    conti.InLottiDisegno =
                        FPostiLetti->PrendiContaInLotti(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle);
            }
        }
    }
    if (a_periodoDiOsservazioneDisegno) {
        // The spots of the topology the free days are made for: those the read placed them in
        // when it is the very topology (a published one never changes its spots in place).
        const std::shared_ptr<const TTopologia> topologia = GetTopologia();
        conti.Indice = topologia && topologia.get() == FPostiLetti->Topologia() ? FPostiLetti->Indice()
                                                                                 : TTopologia_IndiceCelle::Di(topologia.get());
        conti.GiorniLiberi = FPostiLetti->PrendiGiorniLiberi(a_periodoDiOsservazioneDisegno, conti.Indice);
    }
    return conti;
}

// Counts from the list without looking at what was made during the read, so it gives the same
// answer after the list has changed.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::GeneraStatoOccupazione(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, int32_t a_numeroTotaleDiCelle) {
    Internal_GeneraStatoOccupazione(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle, nullptr);
}

// Rebuilds both occupancies for the read and the drawn period. The period passed must not be the
// reading's own drawn one, which is freed here before the argument is cloned. Without a read
// period, or with one of no days, both occupancies stay null and the drawn period is still kept.
// The parts taken from a_conti are used up.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_GeneraStatoOccupazione(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, int32_t a_numeroTotaleDiCelle,
    TContiDellaLettura* a_conti) {
    TCambio cambio(this);
    cambio.Tutte();
    FStatoOccupazioneCelle.reset();
    FStatoOccupazioneCelle_Disegno.reset();
    FPeriodoDiOsservazioneDisegno.reset();
    // Set before counting, as all the ways on from here start from the list: later replacements
    // may count a copy just as this build does.
    FOccupazione_ComeDallaLista = true;
    FOccupazione_DaAggiornamenti = false;
    if (a_periodoDiOsservazioneDisegno) FPeriodoDiOsservazioneDisegno = a_periodoDiOsservazioneDisegno->DeepClone();
    if (!FPeriodoLetturaDb) return;
    const int32_t days = FPeriodoLetturaDb->TotaleGiorni();
    if (days < 1) return;
    // One day needs one occupancy: the drawn one stays null, and OttieniInformazioniSuCella asks
    // the read one first in any case.
    if (days == 1) {
        FStatoOccupazioneCelle = a_conti && a_conti->GiornoLetto
                                     ? std::move(a_conti->GiornoLetto)
                                     : OccupancyOf(FPeriodoLetturaDb.get(), FPOList.get(), a_numeroTotaleDiCelle, QString(), false);
        return;
    }
    FStatoOccupazioneCelle = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(
        FPeriodoLetturaDb.get(), FPOList.get(), a_numeroTotaleDiCelle, QString(),
        a_conti ? std::move(a_conti->InLottiLetto) : nullptr);
    if (!FPeriodoDiOsservazioneDisegno) return;
    // In order of cost: the finished count of a day, the batches still to be put together, a full
    // count of the list. The full count throws for a period of unknown kind, where the one-day
    // branch above leaves a null occupancy.
    if (a_conti && a_conti->GiornoDisegno)
        FStatoOccupazioneCelle_Disegno = std::move(a_conti->GiornoDisegno);
    else if (a_conti && a_conti->InLottiDisegno)
        FStatoOccupazioneCelle_Disegno = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(
            FPeriodoDiOsservazioneDisegno.get(), FPOList.get(), a_numeroTotaleDiCelle, QString(),
            std::move(a_conti->InLottiDisegno));
    else
        FStatoOccupazioneCelle_Disegno =
            OccupancyOf(FPeriodoDiOsservazioneDisegno.get(), FPOList.get(), a_numeroTotaleDiCelle, QString(), true);
}

// Makes the occupancies and empties the free days, which would otherwise answer for the former
// ones. Emptied, they make AggiornaGiorniLiberi_PerCelle do a whole build the next time. The outer
// change joins both steps into one generation.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::GeneraSoloStatoOccupazione(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, int32_t a_numeroTotaleDiCelle) {
    const TCambio cambio(this);
    TContiDellaLettura conti = Internal_PrendiContiDellaLettura(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle);
    Internal_GeneraStatoOccupazione(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle, &conti);
    if (FStatoPO) FStatoPO->Clear();
}

// With a null period each spot's state is drawn from the occupancy, so the occupancies have to be
// up to date before this is called.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::GeneraGiorniLiberiEOccupatiPerCiascunaCella(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno) {
    Internal_GeneraGiorniLiberi(a_periodoDiOsservazioneDisegno, nullptr);
}

void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_GeneraGiorniLiberi(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, TContiDellaLettura* a_conti) {
    TCambio cambio(this);
    cambio.Tutte();
    if (!FStatoPO) FStatoPO = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    // A failed reading shows no free days at all, whatever a previous build had left.
    if (!FLetturaOK) {
        FStatoPO->Clear();
        return;
    }
    // Made while the list was read, over these spots and this period.
    if (a_conti && a_conti->GiorniLiberi && FPOList) {
        FPerCella = a_conti->GiorniLiberi->PrendiTabella();
        FPerCella_Versione = FPOList->Versione();
        FStatoPO = a_conti->GiorniLiberi->PrendiStato();
        return;
    }
    const std::shared_ptr<const TTopologia> topology = GetTopologia();
    // The spot ids of the topology, and their places, kept from one reading to the next.
    const std::shared_ptr<const TTopologia_IndiceCelle> indice = TTopologia_IndiceCelle::Di(topology.get());
    const QStringList ids = indice ? indice->Ids() : QStringList();
    // Built beside the one in use and swapped in whole.
    auto state = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    // The reading itself is passed as the source of the answers, which is why the old state stays
    // in FStatoPO until the new one is done. If the build throws, the old free days remain in
    // place. With no list the overload without a table is used.
    if (FPOList) {
        const TPrenotazioniPerCella& pc = Internal_PrenotazioniPerCella(&indice);
        state->Crea_PerBarraGiorniLiberiSuCella(a_periodoDiOsservazioneDisegno, ids, this, topology.get(), nullptr, pc,
                                                indice);
    } else {
        state->Crea_PerBarraGiorniLiberiSuCella(a_periodoDiOsservazioneDisegno, ids, this, topology.get(), nullptr,
                                                nullptr, indice);
    }
    FStatoPO = std::move(state);
}

// Gives the same result as making occupancies and free days one after the other, using the counts
// of the read where they exist and two threads where they do not.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::GeneraStatoOccupazioneEGiorniLiberi(
    const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, int32_t a_numeroTotaleDiCelle) {
    // With no drawn period the free days read the occupancy being built, so the two cannot run
    // side by side: occupancy first, then free days.
    if (!a_periodoDiOsservazioneDisegno) {
        GeneraStatoOccupazione(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle);
        GeneraGiorniLiberiEOccupatiPerCiascunaCella(a_periodoDiOsservazioneDisegno);
        return;
    }
    // The free days write their own members only (state, per-spot bookings) and read the
    // bookings as the occupancy does, never changing them.
    const TCambio cambio(this);
    // What the reading counted beside its batches, taken before the two halves start.
    TContiDellaLettura conti = Internal_PrendiContiDellaLettura(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle);
    // True when nothing is left to count. A one-day reading needs just its day; a longer one, say
    // of 120 days, needs both its batches and a drawn count in either form.
    const bool occupazioneContata =
        conti.GiornoLetto || (conti.InLottiLetto && (conti.GiornoDisegno || conti.InLottiDisegno));
    if (conti.GiorniLiberi && occupazioneContata) {
        // Both only put together: sooner done here than a thread is started.
        Internal_GeneraStatoOccupazione(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle, &conti);
        Internal_GeneraGiorniLiberi(a_periodoDiOsservazioneDisegno, &conti);
        // The places of the read are in the table now.
        if (Internal_PerCella_Aggiornato()) FPostiLetti.reset();
        return;
    }
    // An exception that leaves a thread's function ends the program, so it is carried over in this
    // pointer and thrown again after the join.
    std::exception_ptr erroreGiorni;
    std::thread giorni;
    try {
        // The lambda works on locals of this method by reference, so the thread has to be joined
        // before any way out. Its change is the outermost of the helper thread and journals a
        // generation of its own; the occupancy half names all spots for this thread.
        giorni = std::thread([&] {
            try {
                Internal_GeneraGiorniLiberi(a_periodoDiOsservazioneDisegno, &conti);
            } catch (...) {
                erroreGiorni = std::current_exception();
            }
        });
    } catch (...) {
        // no thread: one after the other
    }
    std::exception_ptr erroreOccupazione;
    // Caught rather than let through, because leaving with a running thread would destroy a
    // joinable std::thread, which ends the program.
    try {
        Internal_GeneraStatoOccupazione(a_periodoDiOsservazioneDisegno, a_numeroTotaleDiCelle, &conti);
    } catch (...) {
        erroreOccupazione = std::current_exception();
    }
    // Joined first, then the errors are read. When no thread could be started the free days are
    // made here, unless the occupancy has already failed.
    if (giorni.joinable())
        giorni.join();
    else if (!erroreOccupazione)
        Internal_GeneraGiorniLiberi(a_periodoDiOsservazioneDisegno, &conti);
    // With both halves failed the occupancy's error is the one reported and the other is lost.
    if (erroreOccupazione) std::rethrow_exception(erroreOccupazione);
    if (erroreGiorni) std::rethrow_exception(erroreGiorni);
}

// Refreshes the free days of the given spots, once list and occupancies have their new content.
// When there is no state to patch, or it was emptied, a whole build takes its place and its change
// names all spots.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::AggiornaGiorniLiberi_PerCelle(const QStringList& a_celle) {
    TCambio cambio(this);
    if (!FLetturaOK || !FStatoPO || FStatoPO->Count() == 0) {
        GeneraGiorniLiberiEOccupatiPerCiascunaCella(nullptr);
        return;
    }
    // Said after the branch above, where the whole build inside has already widened this change to
    // all spots.
    cambio.Celle(a_celle);
    if (FPOList)
        FStatoPO->SostituisciCelle_PerBarraGiorniLiberi(a_celle, this, nullptr, Internal_PrenotazioniPerCella());
    else
        FStatoPO->SostituisciCelle_PerBarraGiorniLiberi(a_celle, this, nullptr, nullptr);
}

// Returns the table of bookings by spot, made again when the list has moved on. The reference is
// to the member: it stays good until the next call that rebuilds or patches the table. Callers
// that pass an index need the table's places to be of that very index; the others look up by id
// and take any.
const TPrenotazioniPerCella& TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_PrenotazioniPerCella(
    const std::shared_ptr<const TTopologia_IndiceCelle>* a_indice) {
    if (!FPOList) {
        FPerCella.Clear();
        FPerCella_Versione = 0;
        return FPerCella;
    }
    // Kept while the list has not moved on; asked for one index, made again by it when made by
    // another (a place means nothing in another index; by id it answers the same either way).
    if (Internal_PerCella_Aggiornato() && (!a_indice || FPerCella.Indice() == *a_indice)) return FPerCella;
    const std::shared_ptr<const TTopologia_IndiceCelle> indice =
        a_indice ? *a_indice : TTopologia_IndiceCelle::Di(GetTopologia().get());
    // The places found while the list was read, when it is still that list and they are of
    // this index; used once.
    std::optional<TPrenotazioniPerCella> letta;
    if (FPostiLetti && FPostiLetti_Versione == FPOList->Versione() && FPostiLetti->Indice() == indice)
        letta = FPostiLetti->Tabella(FPOList.get());
    // Let go whether they were used or not: from here on the table answers, and keeping the places
    // would just hold their memory.
    FPostiLetti.reset();
    // Tabella may give no table even when version and index fit; the walk over the list then makes
    // it.
    FPerCella = letta ? std::move(*letta) : TPrenotazioniPerCella::Crea(FPOList.get(), indice);
    FPerCella_Versione = FPOList->Versione();
    return FPerCella;
}

// The list's index: its hashes and orders.
namespace TLetturaStatoSpiaggiaNelPeriodo_Risultato_IndiceLista {
// A fixed seed keeps an id's hash equal on every call, which the sorted index needs. Different ids
// can share a hash, so a hit has to be checked against the id itself.
size_t HashDellId(const QString& a_id) { return qHash(a_id, size_t(0)); }
// Bookings added to an index past this many since its last sort are sorted in.
constexpr size_t kCoda = 64;
constexpr auto PerHash = [](const auto& a, const auto& b) { return a.Hash < b.Hash; };
// std::less gives a total order over any pointers, which the plain operator does not promise for
// unrelated objects.
constexpr auto PerPuntatore = [](const auto& a, const auto& b) { return std::less<const TPrenotazione*>()(a.P, b.P); };

// The tail of a_v past a_ordinati sorted into the rest once it is long enough.
template <class T, class Less>
void OrdinaLaCoda(std::vector<T>& a_v, size_t& a_ordinati, Less a_less) {
    // Keeps additions cheap: with 1000 sorted entries the next 64 just lie on the tail, and the
    // 65th has the whole tail sorted and merged, making 1065 sorted. Both steps are stable, so
    // among equal entries the one that came first stays first.
    if (a_v.size() - a_ordinati <= kCoda) return;
    const auto meta = a_v.begin() + ptrdiff_t(a_ordinati);
    std::stable_sort(meta, a_v.end(), a_less);
    std::inplace_merge(a_v.begin(), meta, a_v.end(), a_less);
    a_ordinati = a_v.size();
}

// The largest size_t stands for "no place"; callers compare with it before using the number as an
// index.
constexpr size_t kNessuno = size_t(-1);

// The place of the entry a_e answers for: looked up in the sorted part by a_chiave, walked on the
// tail; kNessuno when none.
template <class T, class Less, class E>
size_t PostoDi(const std::vector<T>& a_v, size_t a_ordinati, const T& a_chiave, Less a_less, E a_e) {
    // The binary search covers the sorted part and stops at the first entry not below the key,
    // which may be a different one, hence the check with a_e. The tail, 64 entries at most, is
    // walked.
    const auto fine = a_v.begin() + ptrdiff_t(a_ordinati);
    const auto it = std::lower_bound(a_v.begin(), fine, a_chiave, a_less);
    if (it != fine && a_e(*it)) return size_t(it - a_v.begin());
    for (auto j = fine; j != a_v.end(); ++j)
        if (a_e(*j)) return size_t(j - a_v.begin());
    return kNessuno;
}

// The entries at a_posti out of a_v, the others in their order; the sorted part shrinks by those
// it held.
template <class T>
void TogliDalLIndice(std::vector<T>& a_v, size_t& a_ordinati, std::vector<size_t> a_posti) {
    // The places are sorted and made unique because the removal and the count below both depend on
    // it. With 100 sorted entries and the places 3, 50 and 120 going, two lie below 100, so 98
    // stay sorted; a place given twice would otherwise be subtracted twice.
    std::sort(a_posti.begin(), a_posti.end());
    a_posti.erase(std::unique(a_posti.begin(), a_posti.end()), a_posti.end());
    TogliAiPosti(a_v, a_posti, [](const T&) {});
    a_ordinati -= size_t(std::lower_bound(a_posti.begin(), a_posti.end(), a_ordinati) - a_posti.begin());
}
}  // namespace TLetturaStatoSpiaggiaNelPeriodo_Risultato_IndiceLista
using namespace TLetturaStatoSpiaggiaNelPeriodo_Risultato_IndiceLista;

size_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::PostoDiHash(size_t a_hash) const {
    // The null pointer in the key plays no part, as the order looks at hashes alone.
    return PostoDi(PerId, PerId_Ordinati, TPerId{a_hash, nullptr}, PerHash,
                   [a_hash](const TPerId& a_e) { return a_e.Hash == a_hash; });
}

size_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::PostoDiOrdine(const TPrenotazione* a_p) const {
    return PostoDi(Ordine, Ordine_Ordinati, TOrdine{a_p, 0}, PerPuntatore,
                   [a_p](const TOrdine& a_e) { return a_e.P == a_p; });
}

// Finds a booking's place in the list by halving, since order numbers ascend with the list even
// where removals left gaps. With numbers 0, 1, 4, 5 and 4 sought, the middle is 2, then 1, and the
// search ends on place 2. The pointer found there is compared at the end, so an index that no
// longer matches gives kNessuno and not a wrong place.
size_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::PostoNellaLista(
    const std::vector<std::unique_ptr<TPrenotazione>>& a_lista, const TPrenotazione* a_p) const {
    const int64_t cercato = OrdineDi(a_p);
    if (cercato < 0) return kNessuno;
    size_t da = 0, a = a_lista.size();
    while (da < a) {
        const size_t meta = da + (a - da) / 2;
        const int64_t ordine = OrdineDi(a_lista[meta].get());
        // An entry of the list that the index does not know breaks the ascending order the search
        // rests on, so it gives up.
        if (ordine < 0) return kNessuno;
        if (ordine < cercato) da = meta + 1;
        else a = meta;
    }
    return da < a_lista.size() && a_lista[da].get() == a_p ? da : kNessuno;
}

// Returns the booking indexed under the hash, which may have another id; callers compare the id.
TPrenotazione* TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::DiHash(size_t a_hash) const {
    const size_t i = PostoDiHash(a_hash);
    return i == kNessuno ? nullptr : PerId[i].P;
}

int64_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::OrdineDi(const TPrenotazione* a_p) const {
    const size_t i = PostoDiOrdine(a_p);
    return i == kNessuno ? -1 : Ordine[i].Ordine;
}

// The booking must already be the last of the list, as it gets the highest order number. When its
// hash is taken, the earlier booking keeps the entry and Doppi is raised, which stays so until the
// index is built again; the order entry is added in both cases.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::Aggiungi(TPrenotazione* a_p) {
    const size_t hash = HashDellId(a_p->Id);
    if (!DiHash(hash)) {
        PerId.push_back({hash, a_p});
        OrdinaLaCoda(PerId, PerId_Ordinati, PerHash);
    } else {
        Doppi = true;
    }
    Ordine.push_back({a_p, Prossimo++});
    OrdinaLaCoda(Ordine, Ordine_Ordinati, PerPuntatore);
}

// Removes bookings from both arrays. a_tolte must be sorted by address with std::less, as the walk
// searches it by halving, and the bookings must still be alive, as their ids are read. The list
// itself is not touched.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista::Togli(const std::vector<const TPrenotazione*>& a_tolte) {
    if (a_tolte.empty()) return;
    // A few are found where they are, by their id's hash and their address, so that a change of
    // one booking does not walk the season's index; many, or one not found so (its id changed
    // since it came in), by the walk below.
    if (a_tolte.size() <= kCoda) {
        std::vector<size_t> perId, ordine;
        perId.reserve(a_tolte.size());
        ordine.reserve(a_tolte.size());
        // All places are gathered before the first removal, so that they stay true; the first
        // booking not found under its own id and address stops the search and leaves the index
        // untouched for the walk below.
        for (const TPrenotazione* p : a_tolte) {
            const size_t i = p ? PostoDiHash(HashDellId(p->Id)) : kNessuno;
            const size_t o = p ? PostoDiOrdine(p) : kNessuno;
            if (i == kNessuno || PerId[i].P != p || o == kNessuno) break;
            perId.push_back(i);
            ordine.push_back(o);
        }
        // A shorter count means that the loop broke off.
        if (perId.size() == a_tolte.size()) {
            TogliDalLIndice(PerId, PerId_Ordinati, std::move(perId));
            TogliDalLIndice(Ordine, Ordine_Ordinati, std::move(ordine));
            return;
        }
    }
    const auto esce = [&](const TPrenotazione* a_p) {
        return std::binary_search(a_tolte.begin(), a_tolte.end(), a_p, std::less<const TPrenotazione*>());
    };
    // Each array keeps its order: its sorted part shrinks by what left it. Nothing is moved
    // before the first entry that goes.
    const auto compatta = [&](auto& a_v, size_t& a_ordinati) {
        size_t i = 0;
        while (i < a_v.size() && !esce(a_v[i].P)) ++i;
        // Everything before the first leaving entry stays, so counting resumes from there. With 10
        // entries of which 8 are sorted, and places 2 and 9 going, it starts at 2, adds places 3
        // to 7 and ends with 7 sorted entries out of 8.
        size_t j = i, ordinati = std::min(i, a_ordinati);
        for (; i < a_v.size(); ++i) {
            if (esce(a_v[i].P)) continue;
            if (i < a_ordinati) ++ordinati;
            a_v[j++] = a_v[i];
        }
        a_v.resize(j);
        a_ordinati = ordinati;
    };
    compatta(PerId, PerId_Ordinati);
    compatta(Ordine, Ordine_Ordinati);
}

// Returns the index of the current list, built again unless its version matches. Version 0 stands
// for "not made" and is also how others force a rebuild. The methods that change the list either
// patch the index and stamp it, or leave the old stamp and let this notice.
TLetturaStatoSpiaggiaNelPeriodo_Risultato::TIndiceLista& TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_IndiceLista() {
    if (!FPOList) {
        FIndiceLista = TIndiceLista();
        return FIndiceLista;
    }
    if (FIndiceLista.Versione != 0 && FIndiceLista.Versione == FPOList->Versione()) return FIndiceLista;
    TIndiceLista ix;
    const auto& lista = FPOList->List();
    ix.PerId.reserve(lista.size());
    ix.Ordine.reserve(lista.size());
    for (const auto& b : lista) {
        if (!b) continue;
        ix.PerId.push_back({HashDellId(b->Id), b.get()});
        ix.Ordine.push_back({b.get(), ix.Prossimo++});
    }
    // The first booking of an id keeps its place.
    std::stable_sort(ix.PerId.begin(), ix.PerId.end(), PerHash);
    // The number before duplicates are dropped: a difference afterwards means that two bookings
    // share a hash, either with the same id or by collision, and Doppi records it.
    const size_t tutte = ix.PerId.size();
    ix.PerId.erase(std::unique(ix.PerId.begin(), ix.PerId.end(),
                               [](const auto& a, const auto& b) { return a.Hash == b.Hash; }),
                   ix.PerId.end());
    ix.Doppi = ix.PerId.size() != tutte;
    // Each booking has its own address, so no equal entries exist and a plain sort is enough.
    std::sort(ix.Ordine.begin(), ix.Ordine.end(), PerPuntatore);
    ix.PerId_Ordinati = ix.PerId.size();
    ix.Ordine_Ordinati = ix.Ordine.size();
    ix.Versione = FPOList->Versione();
    FIndiceLista = std::move(ix);
    return FIndiceLista;
}

TPrenotazione* TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_TrovaNellaLista(const QString& a_poId) {
    if (!FPOList) return nullptr;
    const TIndiceLista& ix = Internal_IndiceLista();
    TPrenotazione* b = ix.DiHash(HashDellId(a_poId));
    // The hash alone does not prove a match, so the id is compared before the booking is returned.
    if (b && b->Id == a_poId) return b;
    if (!b) return nullptr;
    // An id changed in place behind the list: the walk answers, the index is made again.
    FIndiceLista.Versione = 0;
    return FPOList->Find(a_poId);
}

// Tells whether the per-spot table describes the list as it is now. Methods that change the list
// ask this before the change, patch the table alongside when it is true, and stamp the new version
// at the end; asked afterwards it would say no and the patching would be skipped.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_PerCella_Aggiornato() const {
    return FPOList && FPerCella_Versione != 0 && FPerCella_Versione == FPOList->Versione();
}

// Callers do this before the old booking is deleted or overwritten in the list. They may pass null
// when the id was not in the list.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_PerCella_Togli(const TPrenotazione* a_po) {
    FPerCella.Togli(a_po);
}

// Puts a booking into the lists of its spots. a_ultima says that it is also last in the booking
// list, so its place at the end is already right. Otherwise order is restored: of A, B and C on a
// spot, a changed B first lands behind C, and the order numbers 0, 1, 2 bring it back between
// them.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_PerCella_Metti(TPrenotazione* a_po, bool a_ultima) {
    if (!a_po || !FPOList) return;
    QStringList celle;
    FPerCella.Metti(a_po, &celle);
    if (a_ultima || celle.isEmpty()) return;
    // A booking changed in place keeps its place in the list: the lists of its spots are put
    // back in list order from the places of the bookings they hold, found in one pass.
    QHash<const TPrenotazione*, qsizetype> posto;
    const TIndiceLista& ix = Internal_IndiceLista();
    for (const QString& cella : celle)
        for (const TPrenotazione* b : FPerCella.Di(cella)) posto.insert(b, qsizetype(ix.OrdineDi(b)));
    for (const QString& cella : celle) {
        TPrenotazioniPerCella::TCandidati* v = FPerCella.DaRiordinare(cella);
        if (!v) continue;
        std::stable_sort(v->begin(), v->end(),
                         [&](const TPrenotazione* a, const TPrenotazione* b) { return posto.value(a) < posto.value(b); });
    }
}

// Builds ahead the list's index and whatever the occupancies need to take bookings out, so that
// the first save does not pay for it. No answer of the reading changes, hence no TCambio.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::PreparaIndiciPerISalvataggi() {
    if (!FLetturaOK) return;
    // The occupancies beside the list's index: each writes its own members only.
    std::exception_ptr errore;
    std::thread occupazioni;
    const auto prepara = [this] {
        for (TStatoOccupazioneCelle_Abstract* occ : {FStatoOccupazioneCelle.get(), FStatoOccupazioneCelle_Disegno.get()})
            if (occ) occ->PreparaPerLeRimozioni();
    };
    try {
        occupazioni = std::thread([&] {
            // Kept for the calling thread, since an exception must not leave the thread's
            // function.
            try {
                prepara();
            } catch (...) {
                errore = std::current_exception();
            }
        });
    } catch (...) {
        // no thread: one after the other
    }
    (void)Internal_IndiceLista();
    // The join comes before the error is looked at, and the thread uses locals of this method by
    // reference. Without a thread the same work is done here, and its exceptions pass straight to
    // the caller.
    if (occupazioni.joinable())
        occupazioni.join();
    else
        prepara();
    if (errore) std::rethrow_exception(errore);
}

// Makes the free days again for all spots from the occupancies. These are not counted again here,
// so whoever changed the list must have brought them up to date.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::EseguiCalcoliDopoCheElencoPOModificato() {
    const TCambio cambio(this);
    GeneraGiorniLiberiEOccupatiPerCiascunaCella(nullptr);
}

// Counts the occupancies as if the booking AIgnore_BookingId were absent and, when given,
// AAdd_Booking present; the list itself is not changed. The drawn period already set is used
// again, and one of unknown kind gives a null occupancy instead of an exception.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::GeneraStatoOccupazione_Maggio2018_perPOSAddSpot(
    const QString& AIgnore_BookingId, const TPrenotazione* AAdd_Booking) {
    TCambio cambio(this);
    cambio.Tutte();
    FStatoOccupazioneCelle.reset();
    FStatoOccupazioneCelle_Disegno.reset();
    // The counts may now differ from the list, so both flags go down. SostituisciInPosto_Molte,
    // AggiornaPO_InPosto and PreparaSostituzione_Molte then decline their short ways.
    FOccupazione_ComeDallaLista = false;
    FOccupazione_DaAggiornamenti = false;
    if (FPeriodoLetturaDb) {
        const int32_t days = FPeriodoLetturaDb->TotaleGiorni();
        if (days == 1) {
            FStatoOccupazioneCelle = OccupancyOf(FPeriodoLetturaDb.get(), FPOList.get(), 0, AIgnore_BookingId, false);
        } else if (days > 1) {
            FStatoOccupazioneCelle = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(FPeriodoLetturaDb.get(),
                                                                                        FPOList.get(), 0, AIgnore_BookingId);
            if (FPeriodoDiOsservazioneDisegno)
                FStatoOccupazioneCelle_Disegno =
                    OccupancyOf(FPeriodoDiOsservazioneDisegno.get(), FPOList.get(), 0, AIgnore_BookingId, false);
        }
    }
    // Added after both occupancies exist, because the update goes through whichever of them is
    // there.
    if (AAdd_Booking) Internal_AggiornaStatoOccupazione_ACausaDiBookingAggiunta(AAdd_Booking);
    GeneraGiorniLiberiEOccupatiPerCiascunaCella(nullptr);
}

// Marks a booking in both occupancies and names its spots. Returns false when there is no booking
// or no occupancy to mark. It does not refresh the free days, which the callers do next.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_AggiornaStatoOccupazione_ACausaDiBookingAggiunta(
    const TPrenotazione* a_po) {
    TCambio cambio(this);
    cambio.Nessuna();
    if (!a_po) return false;
    QStringList spots;
    AddSpotsOf(a_po, spots);
    cambio.Celle(spots);
    bool updated = false;
    for (auto* occ : {FStatoOccupazioneCelle.get(), FStatoOccupazioneCelle_Disegno.get()}) {
        if (!occ) continue;
        occ->AggiornaStatoPO_UnGiornoOPorzione(a_po);
        updated = true;
    }
    // Counted as an update counts (its halves limited to the period's), not as the build does.
    if (updated && FOccupazione_ComeDallaLista) FOccupazione_DaAggiornamenti = true;
    // Lowered after the line above has read it. A count of the list once updated goes from (true,
    // false) to (false, true) and stays there with further updates, while one that never came from
    // the list, such as a deserialized one, stays at (false, false).
    if (updated) FOccupazione_ComeDallaLista = false;
    return updated;
}

// Puts a copy in place of the booking with the same id, or adds it when there is none. The copy
// goes to the end of the list whatever place the old one had. With AEseguiCalcoli false the free
// days are left as they were, for a caller that has more to change and refreshes them once at the
// end.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::Replace_TakeOwnership(std::unique_ptr<TPrenotazione> ABooking,
                                                                      bool AEseguiCalcoli) {
    TCambio cambio(this);
    cambio.Nessuna();
    if (!ABooking) return false;
    if (!FPOList) FPOList = std::make_unique<TElencoDi_Prenotazione>();
    // Asked now, while list and table still agree; the changes below move the list on.
    const bool indice = Internal_PerCella_Aggiornato();
    QStringList spots;
    const TPrenotazione* old = FPOList->Find(ABooking->Id);
    // The spots of the old booking are copied out before Delete frees it. Old and new spots both
    // matter: a booking moved from A1 to B2 frees one and takes the other.
    AddSpotsOf(old, spots);
    AddSpotsOf(ABooking.get(), spots);
    cambio.Celle(spots);
    // The marks and the table entries go while the old booking is still in the list; after Delete
    // the pointer would dangle.
    if (old) Internal_TogliDalleOccupazioni(old->Id);
    if (indice) Internal_PerCella_Togli(old);
    (void)FPOList->Delete(ABooking->Id);
    // Kept because ownership passes to the list on the next line, while occupancy and table still
    // need the booking.
    TPrenotazione* added = ABooking.get();
    FPOList->Add(std::move(ABooking));
    // At the list's end: counted last, as a count of the whole list counts it.
    ContaSostituita(FStatoOccupazioneCelle.get(), FStatoOccupazioneCelle_Disegno.get(), FOccupazione_ComeDallaLista, added);
    if (indice) {
        Internal_PerCella_Metti(added, true);
        FPerCella_Versione = FPOList->Versione();
    }
    if (AEseguiCalcoli) AggiornaGiorniLiberi_PerCelle(spots);
    return true;
}

// Replaces many bookings in one go and returns how many copies went in. The free days are not
// refreshed: a_celle, when given, receives the spots to refresh, added to what it already holds
// without repeating any.
int32_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::Replace_TakeOwnership_Molte(
    std::vector<std::unique_ptr<TPrenotazione>> a_copie, QStringList* a_celle) {
    TCambio cambio(this);
    cambio.Nessuna();
    if (a_copie.empty()) return 0;
    if (!FPOList) FPOList = std::make_unique<TElencoDi_Prenotazione>();
    const bool indice = Internal_PerCella_Aggiornato();
    QSet<QString> celle;
    // Per copy, the same steps as one replacement: the old marks and index entries go, the copy
    // is counted last and put last in its spots' lists, as it is last in the list.
    const int32_t messe = FPOList->Sostituisci_TakeOwnership(std::move(a_copie), [&](TPrenotazione* a_vecchia,
                                                                                     TPrenotazione* a_nuova) {
        for (const TPrenotazione* b :
             {static_cast<const TPrenotazione*>(a_vecchia), static_cast<const TPrenotazione*>(a_nuova)})
            if (b)
                for (const auto& pos : b->PosizioniSullaSpiaggia()->List())
                    if (pos && !pos->CellaId.isEmpty()) celle.insert(pos->CellaId);
        // The old booking is absent when a copy is new to the list.
        if (a_vecchia) Internal_TogliDalleOccupazioni(a_vecchia->Id);
        if (indice) Internal_PerCella_Togli(a_vecchia);
        ContaSostituita(FStatoOccupazioneCelle.get(), FStatoOccupazioneCelle_Disegno.get(), FOccupazione_ComeDallaLista,
                        a_nuova);
        if (indice) Internal_PerCella_Metti(a_nuova, true);
    });
    // One stamp after the last copy, since the list's version is final just then.
    if (indice) FPerCella_Versione = FPOList->Versione();
    cambio.Celle(QStringList(celle.cbegin(), celle.cend()));
    if (a_celle) {
        // Spots the caller already had in its list are taken out of the set first, then the rest
        // is appended.
        for (const QString& c : std::as_const(*a_celle)) celle.remove(c);
        a_celle->append(QStringList(celle.begin(), celle.end()));
    }
    return messe;
}

TLetturaStatoSpiaggiaNelPeriodo_Risultato::TSostituzionePreparata::TSostituzionePreparata() = default;
TLetturaStatoSpiaggiaNelPeriodo_Risultato::TSostituzionePreparata::~TSostituzionePreparata() = default;

namespace {

// A list's bookings and an occupancy counted from it, as the free days of a reading ask them.
class TStatoBeside final : public IStatoSpiaggia_PerSelezione {
public:
    // Borrows all three objects: they must outlive it, as they do in PreparaSostituzione_Molte
    // where it is a local declared after them.
    TStatoBeside(const TPeriodoDiOsservazione* a_periodo, const TElencoDi_Prenotazione* a_lista,
                 const TStatoOccupazioneCelle_Abstract* a_occupazione)
        : FPeriodo(a_periodo), FLista(a_lista), FOccupazione(a_occupazione) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return FLista; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_spiaggia,
                                                                           const QString& a_noShow) const override {
        // Without an occupancy the answer is null, just as the reading itself answers.
        return FOccupazione ? FOccupazione->OttieniInformazioniSuCella(a_cellaId, FLista, a_spiaggia, a_noShow) : nullptr;
    }

private:
    const TPeriodoDiOsservazione* FPeriodo;
    const TElencoDi_Prenotazione* FLista;
    const TStatoOccupazioneCelle_Abstract* FOccupazione;
};

// A list that only borrows its bookings: they are handed back, never freed, when it ends.
struct TElencoInPrestito {
    TElencoDi_Prenotazione Lista;
    // Releasing each pointer leaves the bookings to their true owners; freeing them here would
    // free them twice. As a destructor it does so also when a count over the borrowed list throws.
    ~TElencoInPrestito() {
        for (std::unique_ptr<TPrenotazione>& b : Lista.TakeAll()) (void)b.release();
    }
};

}  // namespace

// Does the long counting of a replacement beside the reading, which it does not change, so that
// SostituisciPreparate has little more to do than swap. The generation and the list version noted
// here decide later whether the result still fits. a_unione makes the free days for the drawn
// period and also accepts occupancies that had taken updates.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato::TSostituzionePreparata>
TLetturaStatoSpiaggiaNelPeriodo_Risultato::PreparaSostituzione_Molte(std::vector<std::unique_ptr<TPrenotazione>> a_copie,
                                                                     int32_t a_numeroTotaleDiCelle,
                                                                     bool a_unione) const {
    auto p = std::make_unique<TSostituzionePreparata>();
    p->Generazione = Generazione();
    p->VersioneLista = FPOList ? FPOList->Versione() : 0;
    // Taken over before any early return, so a preparation that is not ready still carries the
    // copies for the ordinary replacement.
    p->Copie = std::move(a_copie);
    // Only what a count of the whole list gives can be counted anew beside it.
    const bool contabile = FOccupazione_ComeDallaLista || (a_unione && FOccupazione_DaAggiornamenti);
    // Returning here is no failure: Pronta stays false, and SostituisciPreparate goes the ordinary
    // way with the copies.
    if (!FLetturaOK || !FPOList || !contabile || DeserializzatoDaCalcoloSulServer || !FPeriodoLetturaDb) return p;
    const int32_t days = FPeriodoLetturaDb->TotaleGiorni();
    if (days < 1) return p;
    if (std::none_of(p->Copie.begin(), p->Copie.end(), [](const auto& c) { return bool(c); })) return p;
    p->Piano = std::make_unique<TElencoDi_Prenotazione_Piano>(FPOList->PianoSostituzione(p->Copie));
    TElencoInPrestito vista;
    const int64_t n = p->Piano->Conteggio;
    // Fonti gives the future order of the list: numbers below Conteggio are places in the present
    // list, the others are copies. With 1000 bookings, 17 means the eighteenth booking and 1002
    // the third copy. Wrapping them in unique pointers is a loan that TElencoInPrestito gives
    // back.
    for (const int64_t f : p->Piano->Fonti)
        vista.Lista.Add(std::unique_ptr<TPrenotazione>(f < n ? FPOList->List()[size_t(f)].get() : p->Copie[size_t(f - n)].get()));
    // As GeneraStatoOccupazione counts the list.
    if (days == 1) {
        p->Occupazione = OccupancyOf(FPeriodoLetturaDb.get(), &vista.Lista, a_numeroTotaleDiCelle, QString(), false);
    } else {
        p->Occupazione = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(FPeriodoLetturaDb.get(), &vista.Lista,
                                                                            a_numeroTotaleDiCelle, QString());
        if (FPeriodoDiOsservazioneDisegno)
            p->Occupazione_Disegno =
                OccupancyOf(FPeriodoDiOsservazioneDisegno.get(), &vista.Lista, a_numeroTotaleDiCelle, QString(), true);
    }
    // As EseguiCalcoliDopoCheElencoPOModificato makes the free days.
    const std::shared_ptr<const TTopologia> topology = GetTopologia();
    const std::shared_ptr<const TTopologia_IndiceCelle> indice = TTopologia_IndiceCelle::Di(topology.get());
    p->PerCella = TPrenotazioniPerCella::Crea(&vista.Lista, indice);
    // Answers from the occupancy just counted, the read one before the drawn one, so that the free
    // days match the future list and not the present one.
    const TStatoBeside stato(FPeriodoLetturaDb.get(), &vista.Lista,
                             p->Occupazione ? p->Occupazione.get() : p->Occupazione_Disegno.get());
    p->StatoPO = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    // Without a_unione the period is null and each spot's state comes from the occupancy.
    p->StatoPO->Crea_PerBarraGiorniLiberiSuCella(a_unione ? FPeriodoDiOsservazioneDisegno.get() : nullptr,
                                                 indice ? indice->Ids() : QStringList(), &stato, topology.get(), nullptr,
                                                 p->PerCella, indice);
    // Raised last, when all parts are there.
    p->Pronta = true;
    return p;
}

// Puts the copies into the reading and returns how many went in. If nothing moved since the
// preparation its parts are swapped in, otherwise the copies are replaced one by one and the free
// days refreshed. Either way the copies are used up.
int32_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::SostituisciPreparate(TSostituzionePreparata& a_preparata) {
    TSostituzionePreparata& p = a_preparata;
    // Generation, list version and count must all be those of the preparation: the plan's numbers
    // are places in that list and would point at other bookings after a change.
    const bool comePreparata = p.Pronta && FPOList && Generazione() == p.Generazione &&
                               FPOList->Versione() == p.VersioneLista && p.Piano && p.Piano->Conteggio == FPOList->Count();
    if (!comePreparata) {
        QStringList celle;
        const int32_t messe = Replace_TakeOwnership_Molte(std::move(p.Copie), &celle);
        if (messe <= 0) return messe;
        // Free days made with no period are each spot's state from the occupancy: those of the
        // spots the copies left or took are all that a whole build would change.
        if (FLetturaOK && FStatoPO && FStatoPO->Count() > 0 && !FStatoPO->Periodo()) AggiornaGiorniLiberi_PerCelle(celle);
        else EseguiCalcoliDopoCheElencoPOModificato();
        return messe;
    }
    // Counts made anew beside the reading: a spot may answer otherwise than a count of its own
    // bookings in place would have it.
    TCambio cambio(this);
    cambio.Tutte();
    // Counted before ApplicaPiano is given the copies.
    const int32_t messe = int32_t(std::count_if(p.Copie.begin(), p.Copie.end(), [](const auto& c) { return bool(c); }));
    p.Tolte = FPOList->ApplicaPiano(*p.Piano, p.Copie);
    // The parts in use leave with the preparation, to be freed outside the lock.
    std::swap(FStatoOccupazioneCelle, p.Occupazione);
    std::swap(FStatoOccupazioneCelle_Disegno, p.Occupazione_Disegno);
    std::swap(FStatoPO, p.StatoPO);
    // The table was made over the borrowed list, but it points at the bookings themselves, which
    // keep their addresses when they pass into the list.
    std::swap(FPerCella, p.PerCella);
    FPerCella_Versione = FPOList->Versione();
    // The new occupancies are whole counts of the new list, so earlier updates no longer show in
    // them.
    FOccupazione_ComeDallaLista = true;
    FOccupazione_DaAggiornamenti = false;
    return messe;
}

// Replaces bookings by touching just their spots, with the result a whole count would give.
// Returns -1 when it cannot promise that, with nothing changed and a_copie still full, so that the
// caller can take the long way. The bookings replaced are added to a_tolte and stay alive until
// the caller lets them go.
int32_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::SostituisciInPosto_Molte(std::vector<std::unique_ptr<TPrenotazione>>& a_copie,
                                                                           std::vector<std::unique_ptr<TPrenotazione>>& a_tolte) {
    if (!FLetturaOK || !FPOList || !FOccupazione_ComeDallaLista || DeserializzatoDaCalcoloSulServer) return -1;
    // The free days of the drawn period, as the merge's whole count makes them.
    if (!FStatoPO || FStatoPO->Count() == 0 ||
        !TLetturaStatoSpiaggiaNelPeriodo_Risultato_StessoPeriodo(FStatoPO->Periodo(), FPeriodoDiOsservazioneDisegno.get()))
        return -1;
    QSet<QString> ids;
    for (const auto& c : a_copie) {
        if (!c) continue;
        // Two copies of the same id would both look for the same old booking, and an empty id
        // names none.
        if (c->Id.isEmpty() || ids.contains(c->Id)) return -1;
        ids.insert(c->Id);
    }
    if (ids.isEmpty()) return -1;
    TIndiceLista& ix = Internal_IndiceLista();
    // Two bookings under one hash make it unclear which one a copy replaces.
    if (ix.Doppi) return -1;
    // The booking each copy replaces: the only one of its id.
    std::vector<TPrenotazione*> vecchie(a_copie.size(), nullptr);
    for (size_t k = 0; k < a_copie.size(); ++k) {
        if (!a_copie[k]) continue;
        TPrenotazione* b = ix.DiHash(HashDellId(a_copie[k]->Id));
        // Another id under the same hash, or an id changed behind the index: the long way.
        if (b && b->Id != a_copie[k]->Id) return -1;
        vecchie[k] = b;
    }
    // Opened after the last refusal, so that a return of -1 leaves the generation as it was.
    TCambio cambio(this);
    const bool indice = Internal_PerCella_Aggiornato();
    // The spots the replaced bookings left or their copies took, each once, with what was replaced
    // on each: their free days are changed below, the old days out and the copies' in after the rest.
    QHash<QString, TStatoPO_PiuCelle_UnGiorno::TSostituite> sostituite;
    QStringList spots;
    const auto celleDi = [&](const TPrenotazione* a_b, bool a_copia) {
        if (!a_b) return;
        for (const auto& p : a_b->PosizioniSullaSpiaggia()->List()) {
            if (!p || p->CellaId.isEmpty()) continue;
            auto it = sostituite.find(p->CellaId);
            if (it == sostituite.end()) {
                it = sostituite.insert(p->CellaId, {});
                spots.append(p->CellaId);
            }
            auto& v = a_copia ? it->Nuove : it->Vecchie;
            // A booking may hold several positions on the same spot. They come one after the
            // other, so comparing with the last entry is enough to list it once.
            if (v.empty() || v.back() != a_b) v.push_back(a_b);
        }
    };
    // In each occupancy, in the copies' order, the booking replaced taken out (as it was counted:
    // a booking changed in place is counted again at once) and its copy counted last in the list,
    // as the whole count finds it. All on this thread: a merge's step runs under the window's
    // locks, and a thread of the parts would bring its own arena (the freed season's blocks in
    // it) and, on a busy machine, its own wait to be run.
    const auto nellOccupazione = [&](TStatoOccupazioneCelle_Abstract* a_occ) {
        for (size_t k = 0; k < a_copie.size(); ++k) {
            if (!a_copie[k]) continue;
            if (vecchie[k]) a_occ->TogliPrenotazioneContata(vecchie[k]);
            // The null stands for the other occupancy, which gets its own pass; true asks for the
            // count as the list's build makes it, granted by the check at the top.
            ContaSostituita(a_occ, nullptr, true, a_copie[k].get());
        }
    };
    TStatoOccupazioneCelle_Abstract* letta = FStatoOccupazioneCelle.get();
    TStatoOccupazioneCelle_Abstract* disegno = FStatoOccupazioneCelle_Disegno.get();
    int32_t messe = 0;
    std::vector<const TPrenotazione*> uscite;
    // Done before the list changes hands, while the copies are still in a_copie and the replaced
    // bookings in the list.
    if (letta) nellOccupazione(letta);
    if (disegno) nellOccupazione(disegno);
    for (size_t k = 0; k < a_copie.size(); ++k) {
        TPrenotazione* copia = a_copie[k].get();
        if (!copia) continue;
        const TPrenotazione* old = vecchie[k];
        celleDi(old, false);
        celleDi(copia, true);
        if (old) {
            if (indice) Internal_PerCella_Togli(old);
            uscite.push_back(old);
        }
        // The copy will be last in the list, so no reordering is asked for; that would look it up
        // in the list's index, where it is not yet.
        if (indice) Internal_PerCella_Metti(copia, true);
        ++messe;
    }
    // The addresses are kept because the next steps hand a_copie to the list, and the index needs
    // the copies afterwards.
    std::vector<TPrenotazione*> nuove;
    nuove.reserve(size_t(messe));
    for (const auto& c : a_copie)
        if (c) nuove.push_back(c.get());
    // Sorted by address, as TIndiceLista::Togli needs for its search by halving.
    std::sort(uscite.begin(), uscite.end(), std::less<const TPrenotazione*>());
    // A few are taken out at their places, found through the index (its orders ascend with the
    // list), so that a change of one booking does not walk the season's list.
    std::vector<std::unique_ptr<TPrenotazione>> tolte;
    if (uscite.size() <= kCoda) {
        std::vector<std::pair<size_t, const TPrenotazione*>> posti;
        posti.reserve(uscite.size());
        // The places are found while index and list still agree, before anything is taken out.
        for (const TPrenotazione* p : uscite) posti.emplace_back(ix.PostoNellaLista(FPOList->List(), p), p);
        tolte = FPOList->TogliAiPostiEAccoda(std::move(posti), a_copie);
    } else {
        tolte = FPOList->TogliEAccoda(uscite, a_copie);
    }
    // The index follows the list: the replaced ones out, the copies last.
    ix.Togli(uscite);
    // Added in the order of the copies, so that their numbers go on ascending with the list. The
    // stamp on the next line comes when the index is complete.
    for (TPrenotazione* b : nuove) ix.Aggiungi(b);
    ix.Versione = FPOList->Versione();
    if (indice) FPerCella_Versione = FPOList->Versione();
    cambio.Celle(spots);
    // Comes after the stamps, so a patched table is accepted as it is, and made from the new list
    // otherwise. The map still points at the replaced bookings, which are alive in tolte.
    FStatoPO->SostituisciCelle_PerBarraGiorniLiberi(spots, this, nullptr, Internal_PrenotazioniPerCella(), sostituite);
    for (auto& b : tolte) a_tolte.push_back(std::move(b));
    return messe;
}

// Reads a fresh copy of the booking from the repository and puts it in. When the copy cannot be
// had it returns false with the reason in AErrorText, and list and counts stay as they are.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::SostituisciPO(const QString& ABookingID, bool AEseguiCalcoli,
                                                              QString& AErrorText) {
    TCambio cambio(this);
    cambio.Nessuna();
    AErrorText.clear();
    auto ctrl = AppServices().CreateBookingRepositoryController();
    std::unique_ptr<TPrenotazione> copy = ctrl->LeggiPODalRepository_Copia(ABookingID, AErrorText);
    if (!copy) return false;
    return Replace_TakeOwnership(std::move(copy), AEseguiCalcoli);
}

// Removes a booking and refreshes the free days of the spots it held. An id not in the list
// removes nothing and names no spots.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::EliminaPO(const QString& a_poId) {
    TCambio cambio(this);
    QStringList spots;
    if (FPOList) {
        const bool indice = Internal_PerCella_Aggiornato();
        const TPrenotazione* old = FPOList->Find(a_poId);
        // Copied out now, since Delete frees the booking they are read from.
        AddSpotsOf(old, spots);
        cambio.Celle(spots);
        if (old) Internal_TogliDalleOccupazioni(a_poId);
        if (indice) Internal_PerCella_Togli(old);
        // The table is stamped when something was really deleted; otherwise its stamp is left as
        // it stood.
        if (FPOList->Delete(a_poId) && indice) FPerCella_Versione = FPOList->Versione();
    }
    AggiornaGiorniLiberi_PerCelle(spots);
}

// Adds a booking or overwrites the one with its id, and marks it in the occupancies as an update
// does. Returns whether an occupancy took it: false for a null booking, for a failed reading,
// whose list is changed all the same, and when there is no occupancy.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::AggiungiPO_e_AggiornaStatoOccupazione(std::unique_ptr<TPrenotazione> a_po) {
    TCambio cambio(this);
    cambio.Nessuna();
    if (!a_po) return false;
    if (!FPOList) FPOList = std::make_unique<TElencoDi_Prenotazione>();
    const bool indice = Internal_PerCella_Aggiornato();
    TPrenotazione* inList = Internal_TrovaNellaLista(a_po->Id);
    QStringList spots;
    AddSpotsOf(inList, spots);
    AddSpotsOf(a_po.get(), spots);
    cambio.Celle(spots);
    if (indice) Internal_PerCella_Togli(inList);
    const bool inPlace = inList != nullptr;
    // The index follows the list: a copy changed in place keeps its id and place, a new booking
    // goes last.
    const bool indiceLista = FIndiceLista.Versione != 0 && FIndiceLista.Versione == FPOList->Versione();
    if (inList) {
        // The object in the list stays and takes the new content, so pointers to it and its place
        // remain good. Its old spots were gathered and its table entries removed above, before
        // this overwrites them.
        inList->DeepCopyFrom(a_po.get());
        // The list cannot see a change made inside one of its bookings, so it is told, and its
        // version then shows what was derived earlier to be out of date.
        FPOList->SegnaModificata();
        a_po.reset();
    } else {
        inList = a_po.get();
        FPOList->Add(std::move(a_po));
        if (indiceLista) {
            FIndiceLista.Aggiungi(inList);
        }
    }
    if (indiceLista) FIndiceLista.Versione = FPOList->Versione();
    if (indice) {
        // An overwritten booking may stand anywhere in the list, so its spots' lists need
        // reordering; an added one is last.
        Internal_PerCella_Metti(inList, !inPlace);
        FPerCella_Versione = FPOList->Versione();
    }
    if (!FLetturaOK) return false;
    const bool applied = Internal_AggiornaStatoOccupazione_ACausaDiBookingAggiunta(inList);
    AggiornaGiorniLiberi_PerCelle(spots);
    return applied;
}

// Takes a booking out of both occupancies by id. Its change names no spots, because the callers
// name them in theirs.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::Internal_TogliDalleOccupazioni(const QString& a_poId) {
    const TCambio cambio(this);
    for (auto* occ : {FStatoOccupazioneCelle.get(), FStatoOccupazioneCelle_Disegno.get()})
        if (occ) occ->TogliPrenotazione(a_poId);
}

// Applies one saved or deleted booking so that the result equals a whole count. With a_nuova the
// id is taken from it and a_poId is ignored; without it the booking a_poId is removed. False means
// that nothing was changed and the caller has to rebuild.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::AggiornaPO_InPosto(std::unique_ptr<TPrenotazione> a_nuova,
                                                                   const QString& a_poId,
                                                                   const TPeriodoDiOsservazione* a_periodoDisegno) {
    TCambio cambio(this);
    cambio.Nessuna();
    // Occupancies already changed by updates, or received from the server, are not a count of this
    // list, so patching them would not give what a whole count gives.
    if (!FLetturaOK || !FPOList || !FOccupazione_ComeDallaLista || DeserializzatoDaCalcoloSulServer) return false;
    const QString id = a_nuova ? a_nuova->Id : a_poId;
    if (id.isEmpty()) return false;
    // Null stands for the period drawn.
    if (a_periodoDisegno &&
        !TLetturaStatoSpiaggiaNelPeriodo_Risultato_StessoPeriodo(a_periodoDisegno, FPeriodoDiOsservazioneDisegno.get()))
        return false;
    const bool indice = Internal_PerCella_Aggiornato();
    QStringList spots;
    const TPrenotazione* old = FPOList->Find(id);
    AddSpotsOf(old, spots);
    AddSpotsOf(a_nuova.get(), spots);
    cambio.Celle(spots);
    // The order matters: marks and table entries go first, then the booking they were made from.
    if (old) {
        Internal_TogliDalleOccupazioni(id);
        if (indice) Internal_PerCella_Togli(old);
        (void)FPOList->Delete(id);
    }
    if (a_nuova) {
        // At the list's end, as a replacement puts it: counted last, as the whole count does.
        TPrenotazione* added = a_nuova.get();
        FPOList->Add(std::move(a_nuova));
        // Counted as the build counts, not as an update, so FOccupazione_ComeDallaLista stays true
        // and the next save can come this way again.
        for (auto* occ : {FStatoOccupazioneCelle.get(), FStatoOccupazioneCelle_Disegno.get()})
            if (occ) occ->ContaPrenotazione(added);
        if (indice) Internal_PerCella_Metti(added, true);
    }
    // Stamped before the free days are made, which ask for the table and would otherwise build it
    // anew.
    if (indice) FPerCella_Versione = FPOList->Versione();
    // The free days of those spots, when the state on show was made for the drawn period.
    if (FStatoPO && FStatoPO->Count() > 0 &&
        TLetturaStatoSpiaggiaNelPeriodo_Risultato_StessoPeriodo(FStatoPO->Periodo(), FPeriodoDiOsservazioneDisegno.get()))
        FStatoPO->SostituisciCelle_PerBarraGiorniLiberi(spots, this, nullptr, Internal_PrenotazioniPerCella());
    else
        GeneraGiorniLiberiEOccupatiPerCiascunaCella(FPeriodoDiOsservazioneDisegno.get());
    return true;
}

// Adds the chairs and deck chairs of a booking to its days. Both callers hold FLock. Bookings
// without a whole positive id count for nothing.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::AddResourceEvents(const TPrenotazione* ABooking) {
    const int64_t id = ServerId(ABooking);
    if (id == 0) return;
    std::unique_ptr<TBookingEvents_Resources_List> events =
        TBookingEvents_Resources_List_Factory::FromModel(ABooking, id, nullptr);
    if (!events || events->Count() == 0 || !FBookingResourceEvent_GroupByDate) return;
    for (const auto& e : events->List()) FBookingResourceEvent_GroupByDate->Add(e->Date, e->SlotId, e->Chairs, e->DeckChairs);
}

void TLetturaStatoSpiaggiaNelPeriodo_Risultato::RisorseOccupate_AggiuntaPrenotazione(const TPrenotazione* ABooking) {
    // The chairs and deck chairs booked by day: no spot answers otherwise.
    TCambio cambio(this);
    cambio.Nessuna();
    if (!ABooking) return;
    std::lock_guard lock(FLock);
    AddResourceEvents(ABooking);
}

// The booking passed is not looked at: the totals are emptied and counted again over the whole
// list. The list must therefore already be in its new state when this is called.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::RisorseOccupate_EliminataOModificataPrenotazione(const TPrenotazione*) {
    TCambio cambio(this);
    cambio.Nessuna();
    std::lock_guard lock(FLock);
    if (!FBookingResourceEvent_GroupByDate)
        FBookingResourceEvent_GroupByDate = std::make_unique<TBookingResourceEvent_GroupByDate>();
    FBookingResourceEvent_GroupByDate->Clear();
    if (FPOList)
        for (const auto& b : FPOList->List()) AddResourceEvents(b.get());
}

// Takes over parts that were computed elsewhere, null ones included, in place of those held. The
// booking list is left as it is. The change names no spots, so on its own it counts as reaching
// all of them.
void TLetturaStatoSpiaggiaNelPeriodo_Risultato::ImpostaDatiDaSerializzazione(
    std::unique_ptr<TPeriodoDiOsservazione> APeriodDb, std::unique_ptr<TPeriodoDiOsservazione> APeriodObservation,
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> AStateDb,
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> AStateObservation,
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> APiuCelleUnGiorno,
    std::unique_ptr<TCellaId_BookingList> AServerSide_Dict_SpotId_Date_BookingId) {
    const TCambio cambio(this);
    FPeriodoLetturaDb = std::move(APeriodDb);
    FPeriodoDiOsservazioneDisegno = std::move(APeriodObservation);
    FStatoOccupazioneCelle = std::move(AStateDb);
    FStatoOccupazioneCelle_Disegno = std::move(AStateObservation);
    // Nothing ties these occupancies to a count of this list, so the in-place replacements and the
    // preparation decline to work on them.
    FOccupazione_ComeDallaLista = false;
    FOccupazione_DaAggiornamenti = false;
    FStatoPO = std::move(APiuCelleUnGiorno);
    FServerSide_Dict_SpotId_Date_BookingId = std::move(AServerSide_Dict_SpotId_Date_BookingId);
}

// Asks the occupancy of the read period and falls back on the drawn one when the first is missing;
// null when there is neither.
std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TLetturaStatoSpiaggiaNelPeriodo_Risultato::OttieniInformazioniSuCella(
    const QString& ABeachSpotId, TSpiaggia* ABeachModel, const QString& a_noShow_ignorePOId) const {
    const TStatoOccupazioneCelle_Abstract* occ =
        FStatoOccupazioneCelle ? FStatoOccupazioneCelle.get() : FStatoOccupazioneCelle_Disegno.get();
    if (!occ) return nullptr;
    std::lock_guard lock(FLock);
    return occ->OttieniInformazioniSuCella(ABeachSpotId, FPOList.get(), ABeachModel, a_noShow_ignorePOId);
}

// Tells which bookings still have to be fetched for the given spots when the reading came computed
// from the server. For spots A1 with b1 and b2, and A2 with b2, it returns both spots and the ids
// b1 and b2, each once. Spots already loaded, repeated or without bookings are left out, and a
// reading made locally gives an empty answer.
TLetturaStatoSpiaggiaNelPeriodo_Risultato::TDaCaricare TLetturaStatoSpiaggiaNelPeriodo_Risultato::PrenotazioniDaCaricare(
    const QStringList& a_celle) const {
    TDaCaricare result;
    std::lock_guard lock(FLock);
    if (!DeserializzatoDaCalcoloSulServer) return result;
    if (!FServerSide_Dict_SpotId_Date_BookingId) throw Exception(u"Error Message"_s);
    QSet<QString> ids;
    for (const QString& cella : a_celle) {
        if (cella.isEmpty() || FCelleCaricate.contains(cella) || result.Celle.contains(cella)) continue;
        const QStringList diCella = FServerSide_Dict_SpotId_Date_BookingId->GetBookingIdsForSpotId(cella);
        if (diCella.isEmpty()) continue;
        result.Celle.append(cella);
        for (const QString& id : diCella)
            if (!id.isEmpty() && !ids.contains(id)) {
                ids.insert(id);
                result.PrenotazioniId.append(id);
            }
    }
    return result;
}

// Adds fetched bookings to the list and returns how many went in. The occupancies are not counted
// again here. Copies that are null or without an id are skipped.
int32_t TLetturaStatoSpiaggiaNelPeriodo_Risultato::MettiPrenotazioniCaricate(const QStringList& a_celle,
                                                                             std::vector<std::unique_ptr<TPrenotazione>> a_copie) {
    const TCambio cambio(this);
    std::lock_guard lock(FLock);
    if (!FPOList) FPOList = std::make_unique<TElencoDi_Prenotazione>();
    const bool indice = Internal_PerCella_Aggiornato();
    int32_t messe = 0;
    for (auto& copia : a_copie) {
        if (!copia || copia->Id.isEmpty()) continue;
        // A copy modified at 150 does not replace one modified at 200. The comparison needs both
        // times to be known; when either is 0 the fetched copy wins.
        const TPrenotazione* old = FPOList->Find(copia->Id);
        // The re-read of changed bookings may have brought a later copy while this one was read.
        if (old && old->RecModTimeUTC > 0 && copia->RecModTimeUTC > 0 && old->RecModTimeUTC > copia->RecModTimeUTC) continue;
        if (indice) Internal_PerCella_Togli(old);
        (void)FPOList->Delete(copia->Id);
        TPrenotazione* added = copia.get();
        FPOList->Add(std::move(copia));
        if (indice) Internal_PerCella_Metti(added, true);
        ++messe;
    }
    if (indice) FPerCella_Versione = FPOList->Versione();
    // All the spots asked for are marked, also those for which no copy came, so that
    // PrenotazioniDaCaricare does not list them again.
    for (const QString& cella : a_celle)
        if (!cella.isEmpty()) FCelleCaricate.insert(cella);
    return messe;
}

bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::CellaCaricata(const QString& a_cellaId) const {
    std::lock_guard lock(FLock);
    return FCelleCaricate.contains(a_cellaId);
}

// Finds the beach of the spot through the topology and passes it on. Each missing link, from an
// empty id to an unknown beach, gives null. The shared pointer keeps the topology, and with it the
// beach, alive during the call.
std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>
TLetturaStatoSpiaggiaNelPeriodo_Risultato::OttieniInformazioniSuCella_fromTopologyInRAM(
    const QString& ABeachSpotId, const QString& a_noShow_ignorePOId) const {
    if (ABeachSpotId.isEmpty()) return nullptr;
    const std::shared_ptr<const TTopologia> topology = GetTopologia();
    if (!topology) return nullptr;
    const QString beachId = topology->CellaId_to_SpiaggiaId(ABeachSpotId);
    if (beachId.isEmpty() || !topology->Spiagge()) return nullptr;
    TSpiaggia* beach = topology->Spiagge()->Find(beachId);
    if (!beach) return nullptr;
    return OttieniInformazioniSuCella(ABeachSpotId, beach, a_noShow_ignorePOId);
}

// Counts free days for each spot from a start day, returning them by spot id and the occupied ones
// in a_dict_ggOccupati. The last day used comes back in a_dateEnd. A failed reading gives empty
// tables and an end of 0; a missing topology gives empty tables with the end set.
std::unique_ptr<QHash<QString, int32_t>>
TLetturaStatoSpiaggiaNelPeriodo_Risultato::GeneraDictNumeroDiGGLiberiConsecutiviPerCiascunaCella(
    const QString& a_spiaggiaId, TDateTime a_partireDa_DateLocal, TDateTime a_finoA_DateLocal_orZero,
    const QString& a_noShow_ignore_poId, QHash<QString, int32_t>& a_dict_ggOccupati, TDateTime& a_dateEnd) const {
    auto result = std::make_unique<QHash<QString, int32_t>>();
    a_dateEnd = 0;
    a_dict_ggOccupati.clear();
    if (!FLetturaOK) return result;
    const TDateTime start = DateOf(a_partireDa_DateLocal);
    TDateTime end = DateOf(a_finoA_DateLocal_orZero);
    // With no end given, the last day of the drawn period is used, or that of the read one when
    // the drawn one is missing or not valid. With neither there is nothing to count up to, and it
    // throws.
    if (end == 0) {
        for (const TPeriodoDiOsservazione* p : {FPeriodoDiOsservazioneDisegno.get(), FPeriodoLetturaDb.get()}) {
            if (!p) continue;
            const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
            if (r.Valido) {
                end = DateOf(r.DataOraA);
                break;
            }
        }
    }
    if (end == 0) throw Exception(u"Error Message"_s);
    TPeriodoDiOsservazione_PiuGiorni span(start, true, end, true);
    const std::shared_ptr<const TTopologia> topology = GetTopologia();
    if (topology) {
        const QHash<QString, TIconeArea_Insieme_Enum> kinds = topology->CreateDict_CellaId_TipoCella();
        QStringList spots;
        for (const QString& id : SpotIdsOf(topology.get(), a_spiaggiaId)) {
            // A spot missing from the table of kinds is kept; just those known to be of the
            // excluded kind are left out.
            const auto kind = kinds.constFind(id);
            if (kind == kinds.constEnd() || !TIconeAreaHelper::Insieme_IsPasserella(kind.value())) spots.append(id);
        }
        TGiorniLiberiPerCella::Calcola(FPOList.get(), spots, &span, start, end, a_noShow_ignore_poId, QString(), *result,
                                       a_dict_ggOccupati);
    }
    a_dateEnd = end;
    return result;
}

// The earliest first day of the two periods, with invalid ones skipped. For a reading from 1 June
// to 30 September drawn from 10 to 12 June it gives 1 June, and the maximum below gives 30
// September. The result is 0 when there is no valid period.
TDateTime TLetturaStatoSpiaggiaNelPeriodo_Risultato::PeriodiDiOsservazione_GetMinDate() const {
    TDateTime best = 0;
    for (const TPeriodoDiOsservazione* p : {FPeriodoLetturaDb.get(), FPeriodoDiOsservazioneDisegno.get()}) {
        if (!p) continue;
        const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
        if (!r.Valido) continue;
        const TDateTime d = DateOf(r.DataOraDa);
        // The test for 0 lets the first valid period in, as no date would be below the starting
        // value.
        if (best == 0 || d < best) best = d;
    }
    return best;
}

TDateTime TLetturaStatoSpiaggiaNelPeriodo_Risultato::PeriodiDiOsservazione_GetMaxDate() const {
    TDateTime best = 0;
    for (const TPeriodoDiOsservazione* p : {FPeriodoLetturaDb.get(), FPeriodoDiOsservazioneDisegno.get()}) {
        if (!p) continue;
        const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
        if (!r.Valido) continue;
        const TDateTime d = DateOf(r.DataOraA);
        if (d > best) best = d;
    }
    return best;
}

// Lists the ids of bookings that touch at least one day of the period, each once, in list order. A
// null period throws; a failed or empty reading gives an empty list. The lock is held during the
// whole walk.
QStringList TLetturaStatoSpiaggiaNelPeriodo_Risultato::GetBookingId_InPeriod(const TPeriodoDiOsservazione* APeriod,
                                                                             bool AIncludeDeleted,
                                                                             bool AIncludeConcluded) const {
    if (!APeriod) throw Exception(u"Error Message"_s);
    const TPeriodoDiOsservazione_Risolvi_Result r = APeriod->Risolvi();
    const TDateTime first = DateOf(r.DataOraDa);
    const TDateTime last = DateOf(r.DataOraA);
    const bool singleDay = r.NumeroDiGG_Intero == 1;
    QStringList ids;
    std::lock_guard lock(FLock);
    if (!FLetturaOK || !FPOList || FPOList->Count() == 0) return ids;
    for (const auto& b : FPOList->List()) {
        switch (b->DeterminaStatoTemporale()) {
            case TPrenotazioneStatoTemporale_Enum::pstScaduto_SenzaCheckIn:
            case TPrenotazioneStatoTemporale_Enum::pstTerminato:
            case TPrenotazioneStatoTemporale_Enum::pstTerminato_SenzaCheckOut:
                // This continue belongs to the loop over the bookings and not to the switch: it
                // skips the booking before the costlier check by days.
                if (!AIncludeConcluded) continue;
                break;
            case TPrenotazioneStatoTemporale_Enum::pstAnnullato:
                if (!AIncludeDeleted) continue;
                break;
            default:
                break;
        }
        bool m = false, p = false;
        bool found = false;
        if (singleDay) {
            found = b->DeterminaStatoSingoloGiorno(first, true, m, p);
        } else {
            // Both ends are included and the walk stops at the first day found, so a long stay
            // costs no more than a short one. m and p receive the halves, which are not used here.
            for (TDateTime d = first; d <= last && !found; d += 1) found = b->DeterminaStatoSingoloGiorno(d, true, m, p);
        }
        if (found && !ids.contains(b->Id)) ids.append(b->Id);
    }
    return ids;
}

// True says that the date could be asked for, not that something was found: with no resources on
// that day it returns true with both counts at 0.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::GetRisorseOccupateInData(TDateTime ADate, int32_t& ASedie,
                                                                         int32_t& ASdraio) const {
    ASedie = 0;
    ASdraio = 0;
    if (ADate == 0) return false;
    std::lock_guard lock(FLock);
    if (FBookingResourceEvent_GroupByDate)
        FBookingResourceEvent_GroupByDate->GetResourcesCount(TBookingEvent_Booking_Resource_Date::DateLocal_to_Int64(ADate),
                                                             ASedie, ASdraio);
    return true;
}

// Adds up the counts of each day, both ends included: 4 chairs booked on each of 3 days give 12,
// so the result is in chair-days and not the number of chairs needed at once.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::GetRisorseOccupateNelPeriodo(const TPeriodoDiOsservazione* APeriod,
                                                                             int32_t& ASedie, int32_t& ASdraio) const {
    ASedie = 0;
    ASdraio = 0;
    if (!APeriod) return false;
    const TPeriodoDiOsservazione_Risolvi_Result r = APeriod->Risolvi();
    const TDateTime first = DateOf(r.DataOraDa);
    const TDateTime last = DateOf(r.DataOraA);
    if (first == 0 || last == 0) return false;
    std::lock_guard lock(FLock);
    if (FBookingResourceEvent_GroupByDate)
        for (TDateTime d = first; d <= last; d += 1) {
            int32_t s = 0, l = 0;
            FBookingResourceEvent_GroupByDate->GetResourcesCount(TBookingEvent_Booking_Resource_Date::DateLocal_to_Int64(d),
                                                                 s, l);
            ASedie += s;
            ASdraio += l;
        }
    return true;
}

// Goes through all the parts even after a difference, so ASB ends up with the full account. A null
// other returns false without any text.
bool TLetturaStatoSpiaggiaNelPeriodo_Risultato::Compare(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AOther,
                                                        QString& ASB) const {
    if (!AOther) return false;
    bool same = true;
    // Writes a difference and lowers the result in one step, so a heading cannot be written
    // without the answer turning false.
    auto line = [&](const QString& a_text) {
        ASB += a_text + u"\n"_s;
        same = false;
    };
    if (FLetturaOK != AOther->FLetturaOK) line(Format(u"LetturaOK %s %s"_s, {B(FLetturaOK), B(AOther->FLetturaOK)}));
    if (FMessaggioDiErrore != AOther->FMessaggioDiErrore)
        line(Format(u"MessaggioDiErrore %s %s"_s, {FMessaggioDiErrore, AOther->FMessaggioDiErrore}));
    auto period = [&](const QString& a_name, const TPeriodoDiOsservazione* a, const TPeriodoDiOsservazione* b) {
        if (!a && !b) return;
        if (a && b && a->UgualeA(b)) return;
        line(a_name);
        ASB += a ? u"  A: "_s + a->ToDisplayText_ShareSheet() + u"\n"_s : u"  A: NULL\n"_s;
        ASB += b ? u"  B: "_s + b->ToDisplayText_ShareSheet() + u"\n"_s : u"  B: NULL\n"_s;
    };
    period(u"PeriodoLetturaDb"_s, FPeriodoLetturaDb.get(), AOther->FPeriodoLetturaDb.get());
    period(u"PeriodoDiOsservazioneDisegno"_s, FPeriodoDiOsservazioneDisegno.get(),
           AOther->FPeriodoDiOsservazioneDisegno.get());
    if (FPOList && AOther->FPOList) {
        // Only number and ids are compared, not the content of the bookings. Each id missing on
        // the other side adds a line of its own, and extra ones over there show through the count.
        if (FPOList->Count() != AOther->FPOList->Count()) line(u"BookingList"_s);
        for (const auto& b : FPOList->List())
            if (!AOther->FPOList->Find(b->Id)) line(u"BookingList"_s);
    } else if ((FPOList && FPOList->Count() > 0) || (AOther->FPOList && AOther->FPOList->Count() > 0)) {
        // A null list and an empty one are taken as equal, so this is reached when one side is
        // null and the other has bookings.
        line(u"BookingList"_s);
    }
    auto marker = [&](const QString& a_name, int64_t a, int64_t b) {
        if (a != b) line(Format(a_name + u" %d %d"_s, {a, b}));
    };
    marker(u"ModTimeMax"_s, ModTimeMax, AOther->ModTimeMax);
    marker(u"LastModifiedBookingEventsId"_s, LastModifiedBookingEventsId, AOther->LastModifiedBookingEventsId);
    marker(u"LastModifiedResourceEventId"_s, LastModifiedResourceEventId, AOther->LastModifiedResourceEventId);
    marker(u"LastModifiedDisplacementEventId"_s, LastModifiedDisplacementEventId, AOther->LastModifiedDisplacementEventId);
    marker(u"LastModifiedBookingResourceEventIdGroupByDate"_s, LastModifiedBookingResourceEventIdGroupByDate,
           AOther->LastModifiedBookingResourceEventIdGroupByDate);
    auto occupancy = [&](const QString& a_name, const TStatoOccupazioneCelle_Abstract* a,
                         const TStatoOccupazioneCelle_Abstract* b) {
        if (!a && !b) return;
        if (a && b) {
            // The details go into a text of their own, so that the heading can be written before
            // them, and just when there is a difference.
            QString own;
            if (!a->Compare(b, own)) {
                line(a_name);
                ASB += own;
            }
            return;
        }
        line(a_name);
        ASB += a ? u"  A: EXISTS\n  B: NULL\n"_s : u"  A: NULL\n  B: EXISTS\n"_s;
    };
    occupancy(u"StatoOccupazioneCelle"_s, FStatoOccupazioneCelle.get(), AOther->FStatoOccupazioneCelle.get());
    occupancy(u"StatoOccupazioneCelle_Disegno"_s, FStatoOccupazioneCelle_Disegno.get(),
              AOther->FStatoOccupazioneCelle_Disegno.get());
    if (FStatoPO && AOther->FStatoPO) {
        // The free days write their own differences into ASB, with no heading from here. When just
        // one side has them the result turns false without a line.
        if (!FStatoPO->Compare(AOther->FStatoPO.get(), ASB)) same = false;
    } else if (bool(FStatoPO) != bool(AOther->FStatoPO)) {
        same = false;
    }
    if (DebugTextFromRepository != AOther->DebugTextFromRepository)
        line(Format(u"DebugTextFromRepository %s %s"_s, {DebugTextFromRepository, AOther->DebugTextFromRepository}));
    if (Token_ClientRequestRest != AOther->Token_ClientRequestRest)
        line(Format(u"Token_ClientRequestRest %s %s"_s, {Token_ClientRequestRest, AOther->Token_ClientRequestRest}));
    if (DeserializzatoDaCalcoloSulServer != AOther->DeserializzatoDaCalcoloSulServer)
        line(Format(u"DeserializzatoDaCalcoloSulServer %s %s"_s,
                    {B(DeserializzatoDaCalcoloSulServer), B(AOther->DeserializzatoDaCalcoloSulServer)}));
    auto* mine = FServerSide_Dict_SpotId_Date_BookingId.get();
    auto* theirs = AOther->FServerSide_Dict_SpotId_Date_BookingId.get();
    if (bool(mine) != bool(theirs)) {
        line(u"Dict_SpotId_Date_BookingId"_s);
    } else if (mine) {
        QString own;
        if (!mine->Compare(theirs, own)) {
            line(u"Dict_SpotId_Date_BookingId"_s);
            ASB += own;
        }
    }
    return same;
}

// Makes the log text for a response: outcome, error message if there is one, number of bookings
// and the markers of the last changes. Without a response it returns a single line with no line
// break at its end, unlike the other cases.
QString TBookingsStateResponseLogHelper::GetLogText_ResponseReceived(
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato) {
    if (!a_risultato) return u"ERROR. No response."_s;
    QString sb = a_risultato->LetturaOK() ? u"OK. Request succeded."_s : u"ERROR. Request failed."_s;
    if (!a_risultato->MessaggioDiErrore().isEmpty())
        sb += u" "_s + Format(u"Error message: \"%s\"."_s, {a_risultato->MessaggioDiErrore()});
    sb += u"\n"_s;
    if (a_risultato->POList())
        sb += Format(u"Bookings count: %d"_s, {a_risultato->POList()->Count()}) + u"\n"_s;
    else
        sb += u"ERROR: Bookings list is null.\n"_s;
    sb += Format(u"  ModTimeMax: %d\n"_s, {a_risultato->ModTimeMax});
    sb += Format(u"  LastModifiedBookingEventsId: %d\n"_s, {a_risultato->LastModifiedBookingEventsId});
    sb += Format(u"  LastModifiedResourceEventId: %d\n"_s, {a_risultato->LastModifiedResourceEventId});
    sb += Format(u"  LastModifiedDisplacementEventId: %d\n"_s, {a_risultato->LastModifiedDisplacementEventId});
    sb += Format(u"  LastModifiedBookingResourceEventIdGroupByDate: %d\n"_s,
                 {a_risultato->LastModifiedBookingResourceEventIdGroupByDate});
    return sb;
}
