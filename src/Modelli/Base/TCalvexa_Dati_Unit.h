#pragma once
// What a model below the project root may read of the loaded project, without knowing the root:
// the published snapshot (TCalvexa_Dati), the hold a reader off the main thread keeps on it for
// its run (TCalvexa_TieniDati), and the lists in use on the main thread, all through the one
// source the root installs when it is made (IDatiDelProgetto). Before a source is installed
// every answer is empty, as for a project not yet loaded.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TAziendeSoggetto;
class TConvenzioni;
class TElencoDi_Pacchetto;
class TRisorse;
class TStagioni;
class TTopologia;
class TUtente_List;

// A snapshot of the loaded project for readers on any thread: every list it names stays alive
// and unchanged while the snapshot is held. A member is null when that list is not loaded.
struct TCalvexa_Dati {
    std::shared_ptr<const TTopologia> Topologia;
    std::shared_ptr<const TAziendeSoggetto> AziendeSoggetto;
    std::shared_ptr<const TUtente_List> Utenti;
    std::shared_ptr<const TElencoDi_Pacchetto> Pacchetti;
    std::shared_ptr<const TStagioni> Stagioni;
    std::shared_ptr<const TConvenzioni> Convenzioni;
    std::shared_ptr<const TRisorse> Risorse;
};

// Held by a reader on a thread other than the main one for the length of its run: the snapshot
// of the project taken when the first hold of the thread was made stays alive until the last
// one goes (holds nest). On the main thread a hold holds nothing (the lists in use are read there).
class TCalvexa_TieniDati {
public:
    TCalvexa_TieniDati();
    // Holds a_dati, a snapshot its caller took, rather than the one published now: the parts of
    // one job made on several threads read what their caller reads. A thread that already holds
    // one keeps it.
    explicit TCalvexa_TieniDati(std::shared_ptr<const TCalvexa_Dati> a_dati);
    ~TCalvexa_TieniDati();
    TCalvexa_TieniDati(const TCalvexa_TieniDati&) = delete;
    TCalvexa_TieniDati& operator=(const TCalvexa_TieniDati&) = delete;

    // The snapshot this thread holds, or null.
    static const TCalvexa_Dati* DelThread();
    // The snapshot this thread holds, else the one published now (never null): the caller keeps
    // it for as long as it reads.
    static std::shared_ptr<const TCalvexa_Dati> Dati();

private:
    bool FTiene;
};

// The loaded project as the root gives it. The plain pointers are the lists in use, for the
// main thread only (the root raises "Requires Main thread." elsewhere).
class IDatiDelProgetto {
public:
    virtual ~IDatiDelProgetto() = default;

    // The snapshot published now (never null).
    virtual std::shared_ptr<const TCalvexa_Dati> Dati() const = 0;
    // Grows whenever another topology object comes into use.
    virtual uint64_t GenerazioneTopologia() const = 0;

    virtual TTopologia* Topologia() const = 0;
    virtual TElencoDi_Pacchetto* Pacchetti() const = 0;
    virtual TRisorse* Risorse() const = 0;
    virtual TConvenzioni* Convenzioni() const = 0;
    virtual TStagioni* Stagioni() const = 0;

    enum class TEsitoTopologiaDefault : uint8_t { Trovata, NessunFile, FileIllegibile };
    // The topology in use, kept alive for the caller; else the project's default topology read
    // from its file into an object of the caller's own.
    virtual TEsitoTopologiaDefault TopologiaDefault(std::shared_ptr<const TTopologia>& a_topologia) const = 0;

    // The spot's price-list row from the project's spot-to-row cache; 0 when unknown.
    virtual int32_t Cache_SpotId_to_PriceListRow(const QString& a_spotId) const = 0;
    // The price-list rows of the spots for the point of sale, sorted ascending (duplicates kept).
    virtual QList<int32_t> GetFile_SoloPerPOS(const QStringList& a_spotIds) const = 0;
};

// The source installed now; an empty one (no project) until the root installs its own.
const IDatiDelProgetto& DatiDelProgetto();
// Installs a source that outlives every reader (the root's own); null goes back to the empty one.
void ImpostaDatiDelProgetto(const IDatiDelProgetto* a_fonte);
