#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QSet>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "App/BeachView_NovitaDalloStore_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/RestituisciMemoria_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

// What the renderer reads, looked up in the reading at each call: the occupancy may be
// recomputed (a new object) after a change of bookings.
class TBeachView_ReadResult_Lettura::TVista final : public IDisegnaSpiaggia_StatoCelle, public IDisegnaSpiaggia_GiorniLiberi {
public:
    explicit TVista(const TBeachView_ReadResult_Lettura* a_owner) : FOwner(a_owner) {}
    // Every answer below comes from the reading's occupancies and free days.
    uint64_t Generazione() const override { return FOwner->FLettura->Generazione(); }
    // The reading knows which spots its changes reached, for both.
    bool CelleCambiateDa(uint64_t a_da, QStringList& a_celle) const override {
        return FOwner->FLettura->CelleCambiateDa(a_da, a_celle);
    }
    bool GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const override {
        return TDisegnaSpiaggia_StatoCelle_DaOccupazione(FOwner->Occupazione()).GetInfoCella(a_cellaId, a_info);
    }
    bool Find_bySpotId(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const override {
        return TDisegnaSpiaggia_StatoCelle_DaOccupazione(FOwner->Occupazione()).Find_bySpotId(a_cellaId, a_info);
    }
    void GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi, int32_t& a_occupati) const override {
        TDisegnaSpiaggia_GiorniLiberi_DaStatoPO(FOwner->FLettura->StatoPO_GiorniLiberiPerCiascunaCella())
            .GetNumeroDiGGLiberi_PerLaCella(a_cellaId, a_liberi, a_occupati);
    }

private:
    const TBeachView_ReadResult_Lettura* FOwner;
};

TBeachView_ReadResult_Lettura::TBeachView_ReadResult_Lettura(
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_lettura, int32_t a_numeroTotaleDiCelle)
    : FLettura(std::move(a_lettura)), FNumeroTotaleDiCelle(a_numeroTotaleDiCelle) {
    if (!FLettura) throw Exception(u"Argument is null: Lettura."_s);
    // Without its bookings list a reading has nothing to show, whatever it says.
    FLetturaOK = FLettura->LetturaOK() && FLettura->POList();
    FVista = std::make_unique<TVista>(this);
}

TBeachView_ReadResult_Lettura::~TBeachView_ReadResult_Lettura() = default;

QString TBeachView_ReadResult_Lettura::MessaggioDiErrore() const { return FLettura->MessaggioDiErrore(); }

const TStatoOccupazioneCelle_Abstract* TBeachView_ReadResult_Lettura::Occupazione() const {
    if (const TStatoOccupazioneCelle_Abstract* d = FLettura->StatoOccupazioneCelle_Disegno()) return d;
    return FLettura->StatoOccupazioneCelle();
}

void TBeachView_ReadResult_Lettura::PrimaDiChiamareFree() { FLettura->PrimaDiChiamareFree(); }

TElencoDi_Prenotazione* TBeachView_ReadResult_Lettura::Bookings() const { return FLettura->POList(); }

bool TBeachView_ReadResult_Lettura::GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const {
    ADateStart = 0;
    ADateEnd = 0;
    const TPeriodoDiOsservazione* p = FLettura->GetPeriodoLetturaDb();
    if (!p) return false;
    const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
    if (!r.Valido) return false;
    ADateStart = r.DataOraDa;
    ADateEnd = r.DataOraA;
    return true;
}

const TPeriodoDiOsservazione* TBeachView_ReadResult_Lettura::PeriodoDisegno() const {
    return FLettura->PeriodoDiOsservazioneDisegno();
}

const IDisegnaSpiaggia_StatoCelle* TBeachView_ReadResult_Lettura::StatoCelle() const {
    return FLetturaOK ? FVista.get() : nullptr;
}

const IDisegnaSpiaggia_GiorniLiberi* TBeachView_ReadResult_Lettura::GiorniLiberi() const {
    return FLetturaOK && FLettura->StatoPO_GiorniLiberiPerCiascunaCella() ? FVista.get() : nullptr;
}

const IStatoSpiaggia_PerSelezione* TBeachView_ReadResult_Lettura::StatoPerSelezione() const { return FLettura.get(); }

void TBeachView_ReadResult_Lettura::Ricalcola(const TPeriodoDiOsservazione* a_periodo) {
    // The reading replaces its drawn period with the one given: never hand it its own.
    std::unique_ptr<TPeriodoDiOsservazione> periodo;
    if (a_periodo) periodo = a_periodo->DeepClone();
    else if (FLettura->PeriodoDiOsservazioneDisegno()) periodo = FLettura->PeriodoDiOsservazioneDisegno()->DeepClone();
    FLettura->GeneraStatoOccupazione(periodo.get(), FNumeroTotaleDiCelle);
    FLettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(periodo.get());
}

void TBeachView_ReadResult_Lettura::AggiungiOSostituisci(const TPrenotazione* ABooking) {
    if (!ABooking || !FLetturaOK) return;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    try {
        // The booking's own spots alone when the reading allows it; otherwise the older copy goes
        // and the whole occupancy is counted again at once.
        if (!FLettura->AggiornaPO_InPosto(ABooking->DeepClone(), ABooking->Id, nullptr)) {
            (void)FLettura->Replace_TakeOwnership(ABooking->DeepClone(), false);
            Ricalcola(nullptr);
        }
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
}

void TBeachView_ReadResult_Lettura::EliminaPO(const QString& ABookingId) {
    if (!FLetturaOK || !FLettura->POList()) return;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    try {
        if (FLettura->POList()->Delete(ABookingId)) Ricalcola(nullptr);
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
}

void TBeachView_ReadResult_Lettura::SostituisciPO(const QString& ABookingId) {
    if (!FLetturaOK || ABookingId.isEmpty()) return;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    try {
        QString errore;
        if (FLettura->SostituisciPO(ABookingId, false, errore)) Ricalcola(nullptr);
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
}

bool TBeachView_ReadResult_Lettura::AggiornaPO_InPosto(const QString& ABookingId, bool AEliminata,
                                                       const TPeriodoDiOsservazione* AFiltroPeriodoUI) {
    if (!FLetturaOK || ABookingId.isEmpty()) return false;
    // Read before the locks: the drawing does not wait for the repository.
    std::unique_ptr<TPrenotazione> nuova;
    if (!AEliminata) {
        QString errore;
        nuova = AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(ABookingId, errore);
        if (!nuova) return false;
    }
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    bool ok = false;
    try {
        ok = FLettura->AggiornaPO_InPosto(std::move(nuova), ABookingId, AFiltroPeriodoUI);
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
    return ok;
}

bool TBeachView_ReadResult_Lettura::AggiungiPO_e_AggiornaStatoOccupazione(std::unique_ptr<TPrenotazione> a_po) {
    if (!FLetturaOK || !a_po) return false;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    bool ok = false;
    try {
        ok = FLettura->AggiungiPO_e_AggiornaStatoOccupazione(std::move(a_po));
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
    return ok;
}

void TBeachView_ReadResult_Lettura::GeneraStatoOccupazione(const TPeriodoDiOsservazione* AFiltroPeriodoUI) {
    if (!FLetturaOK) return;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    std::unique_ptr<TPeriodoDiOsservazione> periodo;
    if (AFiltroPeriodoUI) periodo = AFiltroPeriodoUI->DeepClone();
    else if (FLettura->PeriodoDiOsservazioneDisegno()) periodo = FLettura->PeriodoDiOsservazioneDisegno()->DeepClone();
    FLettura->GeneraStatoOccupazione(periodo.get(), FNumeroTotaleDiCelle);
}

void TBeachView_ReadResult_Lettura::GeneraGiorniLiberiEOccupatiPerCiascunaCella() {
    if (!FLetturaOK) return;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    std::unique_ptr<TPeriodoDiOsservazione> periodo;
    if (FLettura->PeriodoDiOsservazioneDisegno()) periodo = FLettura->PeriodoDiOsservazioneDisegno()->DeepClone();
    FLettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(periodo.get());
}

namespace {

// The ids of a merge's copies, each once.
QStringList IdsDelle(const std::vector<std::unique_ptr<TPrenotazione>>& a_copie) {
    QStringList ids;
    QSet<QString> visti;
    ids.reserve(qsizetype(a_copie.size()));
    for (const auto& b : a_copie)
        if (b && !b->Id.isEmpty() && !visti.contains(b->Id)) {
            visti.insert(b->Id);
            ids.append(b->Id);
        }
    return ids;
}

// So few copies among the bookings on show that each is sooner put in its place than the whole
// list counted anew beside it: a copy put in place with the season observed costs about what
// seven or eight bookings of the list cost counted anew.
bool PocheTraMolte(int32_t a_copie, int32_t a_inElenco) { return a_copie > 0 && int64_t(a_copie) * 10 <= a_inElenco; }
// Copies put in place under one hold of the locks: a few milliseconds of the window's.
constexpr size_t kCopiePerPasso = 32;
// Between two steps the window's thread, woken by the release, is let in: this one would
// otherwise take the locks again before it runs, step after step.
constexpr std::chrono::microseconds kTraDuePassi(50);

// Null stands for the period drawn.
bool StessoPeriodo(const TPeriodoDiOsservazione* a_periodo, const TPeriodoDiOsservazione* a_disegno) {
    if (!a_periodo) return true;
    if (!a_disegno) return false;
    const TPeriodoDiOsservazione_Risolvi_Result a = a_periodo->Risolvi();
    const TPeriodoDiOsservazione_Risolvi_Result b = a_disegno->Risolvi();
    return a.Valido && b.Valido && a.DataOraDa == b.DataOraDa && a.DataOraA == b.DataOraA && a.Porzione == b.Porzione &&
           a.DataDaIncludeMattina == b.DataDaIncludeMattina && a.DataAIncludePomeriggio == b.DataAIncludePomeriggio;
}

}  // namespace

int32_t TBeachView_ReadResult_Lettura::ApplicaModificate(IParseBookingEventsResult& a_parsed,
                                                         const TPeriodoDiOsservazione* a_periodo) {
    if (!FLetturaOK) return 0;
    std::unique_ptr<TElencoDi_Prenotazione> modificate = a_parsed.GetBookingList(true);
    if (!modificate || modificate->Count() == 0) return 0;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    int32_t unite = 0;
    try {
        // The same period on show: each booking is counted in place, its old marks and the free
        // days of its old and new spots made again; another period is recomputed whole, once.
        const bool inPosto = StessoPeriodo(a_periodo, FLettura->PeriodoDiOsservazioneDisegno());
        int64_t modTimeMax = 0;
        std::vector<std::unique_ptr<TPrenotazione>> copie = modificate->TakeAll();
        // The drawing is told which bookings made the list's new version, as after a save.
        const TCambioPrenotazioneInPosto cambio(FLettura->POList(), IdsDelle(copie));
        for (std::unique_ptr<TPrenotazione>& b : copie) {
            if (!b) continue;
            modTimeMax = std::max(modTimeMax, b->RecModTimeUTC);
            if (inPosto) (void)FLettura->AggiungiPO_e_AggiornaStatoOccupazione(std::move(b));
            else (void)FLettura->Replace_TakeOwnership(std::move(b), false);
            ++unite;
        }
        cambio.Registra(FLettura->POList());
        Internal_Marcatori(a_parsed, modTimeMax);
        if (!inPosto) Ricalcola(a_periodo);
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
    return unite;
}

void TBeachView_ReadResult_Lettura::Internal_Marcatori(const IParseBookingEventsResult& a_parsed, int64_t a_modTimeMax) {
    // The highest stamp of the result: a merged copy older than what was read keeps it.
    FLettura->ModTimeMax = std::max(FLettura->ModTimeMax, a_modTimeMax);
    FLettura->LastModifiedBookingEventsId = a_parsed.GetLastModifiedBookingEventsId();
    FLettura->LastModifiedResourceEventId = a_parsed.GetLastModifiedBookingResourceEventsId();
    FLettura->LastModifiedDisplacementEventId = a_parsed.GetLastModifiedDisplacementEventId();
    FLettura->LastModifiedBookingResourceEventIdGroupByDate = a_parsed.GetLastModifiedBookingResourceEventIdGroupByDate();
}

int32_t TBeachView_ReadResult_Lettura::UnisciModificate(IParseBookingEventsResult& a_parsed,
                                                        const TPeriodoDiOsservazione* a_periodo,
                                                        std::recursive_mutex* a_lockFinestra, double* a_msSottoBlocco) {
    if (a_msSottoBlocco) *a_msSottoBlocco = 0;
    if (!FLetturaOK) return 0;
    using TOrologio = std::chrono::steady_clock;
    const auto bloccato = [&](TOrologio::time_point a_da) {
        if (a_msSottoBlocco)
            *a_msSottoBlocco = std::max(*a_msSottoBlocco,
                                        std::chrono::duration<double, std::milli>(TOrologio::now() - a_da).count());
    };
    std::unique_lock<std::recursive_mutex> finestra;
    if (a_lockFinestra) finestra = std::unique_lock<std::recursive_mutex>(*a_lockFinestra, std::defer_lock);
    bool inPosto = false;
    int32_t inElenco = 0;
    {
        std::lock_guard modifiche(FModifiche);
        inPosto = StessoPeriodo(a_periodo, FLettura->PeriodoDiOsservazioneDisegno());
        inElenco = FLettura->POList() ? FLettura->POList()->Count() : 0;
    }
    if (!inPosto) {
        // Another period: recomputed whole, as the plain merge does.
        if (finestra.mutex()) finestra.lock();
        const auto da = TOrologio::now();
        const int32_t unite = ApplicaModificate(a_parsed, a_periodo);
        bloccato(da);
        return unite;
    }
    std::unique_ptr<TElencoDi_Prenotazione> modificate = a_parsed.GetBookingList(true);
    if (!modificate || modificate->Count() == 0) return 0;
    int64_t modTimeMax = 0;
    std::vector<std::unique_ptr<TPrenotazione>> copie = modificate->TakeAll();
    for (const auto& b : copie)
        if (b) modTimeMax = std::max(modTimeMax, b->RecModTimeUTC);
    const int32_t unite = int32_t(std::count_if(copie.begin(), copie.end(), [](const auto& b) { return bool(b); }));
    // Until the last copy is in, when they go in by steps.
    std::optional<TFusioneInCorso> inCorso;
    if (PocheTraMolte(unite, inElenco)) {
        // Each put in place under the locks, at the cost of its own spots rather than of every
        // booking on show; a few at a time, the locks left between them, so that the window
        // draws meanwhile: each step leaves the state whole, with those copies in.
        std::vector<std::unique_ptr<TPrenotazione>> resto;
        for (auto& b : copie)
            if (b) resto.push_back(std::move(b));
        copie.clear();
        // In several steps: frames meanwhile show the state as it was before the first.
        if (resto.size() > kCopiePerPasso) inCorso.emplace(*this);
        size_t fatte = 0;
        while (fatte < resto.size()) {
            const size_t fino = std::min(resto.size(), fatte + kCopiePerPasso);
            std::vector<std::unique_ptr<TPrenotazione>> passo;
            for (size_t i = fatte; i < fino; ++i) passo.push_back(std::move(resto[i]));
            const QStringList idsDelPasso = IdsDelle(passo);
            // For the step, no hand-back of freed memory runs and this thread's allocator is in
            // order before the locks are taken: under them its requests cost what they cost,
            // whatever was freed before (a season read again, the bookings of the step before).
            std::optional<TRestituzioneSospesa> sospesa(std::in_place);
            RiordinaLaMemoriaLiberata();
            if (finestra.mutex()) finestra.lock();
            const auto da = TOrologio::now();
            std::vector<std::unique_ptr<TPrenotazione>> tolte;
            int32_t messe = -1;
            {
                std::lock_guard lock(BookingsLock());
                std::lock_guard modifiche(FModifiche);
                FLettura->Lock();
                try {
                    const TCambioPrenotazioneInPosto cambio(FLettura->POList(), idsDelPasso);
                    messe = FLettura->SostituisciInPosto_Molte(passo, tolte);
                    if (messe >= 0) {
                        cambio.Registra(FLettura->POList());
                        if (fino == resto.size()) Internal_Marcatori(a_parsed, modTimeMax);
                    }
                } catch (...) {
                    FLettura->UnLock();
                    throw;
                }
                FLettura->UnLock();
            }
            if (finestra.owns_lock()) finestra.unlock();
            bloccato(da);
            sospesa.reset();
            // A reader that keeps up with the merge reads this step's spots now, not all at its end.
            if (messe >= 0 && fino < resto.size()) PassoDiFusione();
            if (finestra.mutex() && messe >= 0 && fino < resto.size()) std::this_thread::sleep_for(kTraDuePassi);
            if (messe < 0) {
                // The reading cannot take them so (nothing changed by this step): the rest are
                // counted beside it.
                for (size_t i = fatte; i < fino; ++i) resto[i] = std::move(passo[i - fatte]);
                // Nothing put in by steps: the rest goes in at once, as a whole.
                if (fatte == 0) inCorso.reset();
                break;
            }
            // What the copies replaced is freed with no lock held.
            tolte.clear();
            fatte = fino;
        }
        if (fatte == resto.size()) return unite;
        for (size_t i = fatte; i < resto.size(); ++i) copie.push_back(std::move(resto[i]));
    }
    const QStringList ids = IdsDelle(copie);
    std::unique_ptr<TPreparata> preparata;
    {
        // Changes wait; readers, the drawing among them, go on.
        std::lock_guard modifiche(FModifiche);
        preparata = FLettura->PreparaSostituzione_Molte(std::move(copie), FNumeroTotaleDiCelle, true);
    }
    std::optional<TRestituzioneSospesa> sospesa(std::in_place);
    RiordinaLaMemoriaLiberata();
    if (finestra.mutex()) finestra.lock();
    const auto da = TOrologio::now();
    {
        std::lock_guard lock(BookingsLock());
        std::lock_guard modifiche(FModifiche);
        FLettura->Lock();
        try {
            // The drawing is told which bookings made the list's new version, as after a save.
            const TCambioPrenotazioneInPosto cambio(FLettura->POList(), ids);
            if (preparata->Pronta) {
                // In one short step when the result is as it was prepared, else the long way.
                (void)FLettura->SostituisciPreparate(*preparata);
            } else {
                // Not a count of the list (a result of the server, a what-if count): each in place.
                for (std::unique_ptr<TPrenotazione>& b : preparata->Copie)
                    if (b) (void)FLettura->AggiungiPO_e_AggiornaStatoOccupazione(std::move(b));
            }
            cambio.Registra(FLettura->POList());
            Internal_Marcatori(a_parsed, modTimeMax);
        } catch (...) {
            FLettura->UnLock();
            throw;
        }
        FLettura->UnLock();
    }
    if (finestra.owns_lock()) finestra.unlock();
    bloccato(da);
    sospesa.reset();
    // What the copies replaced is freed with no lock held.
    preparata.reset();
    return unite;
}

int32_t TBeachView_ReadResult_Lettura::SostituisciPO_Copie(std::vector<std::unique_ptr<TPrenotazione>> a_copie) {
    if (!FLetturaOK || a_copie.empty()) return 0;
    std::unique_ptr<TPreparata> p = PreparaSostituzione(std::move(a_copie));
    return SostituisciPreparate(*p);
}

std::unique_ptr<TBeachView_ReadResult_Lettura::TPreparata> TBeachView_ReadResult_Lettura::PreparaSostituzione(
    std::vector<std::unique_ptr<TPrenotazione>> a_copie) const {
    // Changes wait; readers, the drawing among them, go on.
    std::lock_guard modifiche(FModifiche);
    return FLettura->PreparaSostituzione_Molte(std::move(a_copie), FNumeroTotaleDiCelle);
}

int32_t TBeachView_ReadResult_Lettura::SostituisciPreparate(TPreparata& a_preparata) {
    if (!FLetturaOK) return 0;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    int32_t sostituite = 0;
    try {
        sostituite = FLettura->SostituisciPreparate(a_preparata);
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
    return sostituite;
}

int32_t TBeachView_ReadResult_Lettura::MettiPrenotazioniCaricate(const QStringList& a_celle,
                                                                 std::vector<std::unique_ptr<TPrenotazione>> a_copie) {
    if (!FLetturaOK) return 0;
    std::lock_guard lock(BookingsLock());
    std::lock_guard modifiche(FModifiche);
    FLettura->Lock();
    int32_t messe = 0;
    try {
        messe = FLettura->MettiPrenotazioniCaricate(a_celle, std::move(a_copie));
    } catch (...) {
        FLettura->UnLock();
        throw;
    }
    FLettura->UnLock();
    return messe;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<IRepository_Prenotazioni_Select_Args> TBeachView_Lettura::FiltroLettura_PerPeriodo(
    const TPeriodoDiOsservazione* a_periodo, bool a_tuttaLaStagione) {
    if (!a_periodo) throw Exception(u"Argument is null: Observed period."_s);
    const TPeriodoDiOsservazione_Risolvi_Result r = a_periodo->Risolvi();
    TDateTime inizio = 0, fine = 0;
    TBeachView_FinestraLettura::Calcola(r.DataOraDa, r.DataOraA, inizio, fine);
    const auto crea = [](TDateTime a_da, TDateTime a_a) {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(a_da, a_a);
        return args->Build();
    };
    auto filtro = crea(inizio, fine);
    if (a_tuttaLaStagione) {
        const std::unique_ptr<TPeriodoDiOsservazione> stagioni = PeriodoTutteLeStagioni();
        TDateTime da = 0, a = 0;
        if (TSeasonDatesRangeOrWider::GetWiderDatesRange(stagioni.get(), filtro->GetPeriodo(), da, a))
            filtro = crea(da, a);
    }
    return filtro;
}

std::unique_ptr<TPeriodoDiOsservazione> TBeachView_Lettura::PeriodoTutteLeStagioni() {
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    TDateTime da = 0, a = 0;
    if (!stagioni || !stagioni->FindMinMax_InTuttiIGruppi(false, da, a)) return nullptr;
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(DateTimeCore::DateOf(da), true, DateTimeCore::DateOf(a), true);
}

bool TSeasonDatesRangeOrWider::GetWiderDatesRange(const TPeriodoDiOsservazione* a_stagioni,
                                                  const TPeriodoDiOsservazione* a_altro, TDateTime& DataDa,
                                                  TDateTime& DataA) {
    DataDa = 0;
    DataA = 0;
    if (!a_stagioni) return false;
    const TPeriodoDiOsservazione_Risolvi_Result s = a_stagioni->Risolvi();
    if (!s.Valido) return false;
    const TDateTime sDa = DateTimeCore::DateOf(s.DataOraDa);
    const TDateTime sA = DateTimeCore::DateOf(s.DataOraA);
    const TPeriodoDiOsservazione_Risolvi_Result o =
        a_altro ? a_altro->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result{};
    if (!a_altro || !o.Valido) {
        DataDa = sDa;
        DataA = sA;
        return true;
    }
    const TDateTime oDa = DateTimeCore::DateOf(o.DataOraDa);
    const TDateTime oA = DateTimeCore::DateOf(o.DataOraA);
    DataDa = std::min(sDa, oDa);
    DataA = std::max(sA, oA);
    return sDa < oDa || sA > oA;
}

std::unique_ptr<TPeriodoDiOsservazione> TBeachView_Lettura::Periodo(TDateTime a_da, TDateTime a_a,
                                                                    TSingoloGiorno_Porzione_Enum a_porzione) {
    const TDateTime da = DateTimeCore::DateOf(a_da);
    const TDateTime a = DateTimeCore::DateOf(a_a);
    if (a <= da) return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(da, a_porzione);
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(da, true, a, true);
}

void TBeachView_Lettura::InstallaHooks() {
    TStatoPO_UnaCella_PiuGiorni::SetBeachViewBookingCopyProvider(
        [](const QString& a_id) { return TBeachView_SharedState::Instance()->GetBooking_Copy(a_id); });
    TBeachView_NovitaDalloStore::Installa();
}
