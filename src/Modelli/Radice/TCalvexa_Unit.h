#pragma once
// The root of the establishment's master data: the project that is loaded (topology with the
// beach on show, company data, operators, seasons, agreements, resources, packages) and the
// cache of spot-icon pictures, reached through TCalvexa::Instance(). CaricaDati loads a whole
// project folder, writing defaults or demo data where a file is missing.
//
// How the loaded project is shared between threads:
// - A load builds every list of the new project on the calling thread (the start-up load runs
//   on a worker) and hands them over whole: the lists are swapped in one step under a lock, so
//   a reader never sees half a project. A step that fails is reported (CaricaDati_Messaggi)
//   and the other steps still run; a file that exists but cannot be read is never overwritten.
// - Threads other than the main one read the project only through Dati(): a snapshot that
//   keeps every list it names alive, unchanged, for as long as it is held, also while a reload
//   swaps in a new project. A list is never changed in place once published; a screen that
//   changes one builds the changed list beside it and hands it in with SostituisciElenchi.
// - The plain pointers (Risorse(), Topologia(), ...) are for the main thread, for the time of
//   one event: a list replaced by a load on another thread is released on the main thread at
//   its next turn of the event loop, never under a main-thread reader. Asked on another thread
//   (other than a thread running a load) they raise "Requires Main thread.".
// - A reader on another thread holds one snapshot for its whole run (TCalvexa_TieniDati): every
//   question it asks on the way (Prenotazione_DatiDelProgetto, TCalvexa_TieniDati::Dati) is
//   answered from that same project, which no reload can free under it.
// - The change callbacks of the two controllers run on the thread that changed the model (the
//   loading thread during a load): a listener that touches the screen queues its work to the
//   main thread.

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"

class ILogFileController;
class TAziendeSoggetto;
class TConvenzioni;
class TElencoDi_Pacchetto;
class TIconeArea_Insieme_List_BitmapsCache;
class TModel_Base;
class TPacchetto;
class TRisorsa;
class TRisorse;
class TSpiaggia;
class TStagione;
class TStagioni;
class TTopologia;
class TUtente_List;

// Owns the topology in use and knows the project's default topology file. Other code may make
// one of its own to read the default topology. OnModelloModificato is called after every change
// of the held topology.
class TControllerDelModelloTopologia {
public:
    // Empty: flags false, no path, no topology, no callback.
    TControllerDelModelloTopologia();
    // Frees the topology without calling the callback.
    ~TControllerDelModelloTopologia();
    TControllerDelModelloTopologia(const TControllerDelModelloTopologia&) = delete;
    TControllerDelModelloTopologia& operator=(const TControllerDelModelloTopologia&) = delete;

    // "topologia.json" in the project's topology folder.
    QString ModelloDefault_GetPercorsoENomeDelFileLocale() const;
    bool ModelloDefault_FileLocaleEsiste() const;
    // Deletes the default file when it is there; true.
    bool ModelloDefault_EliminaFileLocale();
    // Modello_CaricaFileLocale of the default file; false also when reading raised.
    [[nodiscard]] bool ModelloDefault_CaricaFileLocale();
    // The path is not empty and a file is there.
    static bool Modello_FileLocaleEsiste(const QString& a_filePathAndName);
    // Replaces the held topology by the one read from the file; true when one was read. The
    // callback is called twice: once with no topology held, once at the end (also when reading
    // raises; the exception then goes on to the caller). The file is read before the old
    // topology is dropped. A missing file or an empty path leaves the controller empty.
    [[nodiscard]] bool Modello_CaricaFileLocale(const QString& a_filePathAndName);
    // Drops the topology, clears both flags and the path, then calls the callback.
    void Modello_Dealloca();
    // Modello_Dealloca, then holds the given topology (when there is one) with both flags true
    // and no path; no second callback.
    void Modello_Set_TakeOwnership(std::unique_ptr<TTopologia> ATopology);
    // Hands the topology to the caller and then acts as Modello_Dealloca. While a reader on
    // another thread still holds the topology (TopologiaCondivisa), the caller gets a deep copy.
    std::unique_ptr<TTopologia> TakeOwnership();

    bool ModelloValido() const;
    // The topology held was read from the project's default file (or handed over in memory).
    bool ModelloDefault() const;
    // The file the topology was read from; empty when it was handed over in memory.
    QString FilePathAndName() const;
    // The topology, or null; for the thread that changes the controller.
    TTopologia* Topologia() const;
    // The same, kept alive (unchanged) for as long as the caller holds it.
    std::shared_ptr<const TTopologia> TopologiaCondivisa() const;

    std::function<void()> OnModelloModificato() const { return FOnModelloModificato; }
    void SetOnModelloModificato(std::function<void()> a_callback) { FOnModelloModificato = std::move(a_callback); }

private:
    friend class TCalvexa;
    void Notifica() const;
    // Replaces the held pointer; the old topology is released (on the main thread when there is
    // one). Under the lock; no callback.
    void ImpostaModello(std::shared_ptr<TTopologia> a_modello, bool a_valido, bool a_default, const QString& a_path);
    // The hand-over of a load: the callbacks and flags of Modello_CaricaFileLocale for a
    // topology read already (null: none could be read).
    void Modello_ImpostaLetto(std::shared_ptr<TTopologia> a_modello, const QString& a_filePathAndName);
    // Swaps the topology object, keeping flags and path; no callback.
    void Modello_Sostituisci(std::shared_ptr<TTopologia> a_modello);

    mutable std::mutex FLock;
    bool FModelloValido = false;
    bool FModelloDefault = false;
    QString FFilePathAndName;
    std::shared_ptr<TTopologia> FModello;
    std::function<void()> FOnModelloModificato;
    // Told whenever another topology object is held (the root keeps its snapshot with it).
    std::function<void()> FOnModelloSostituito;
};

// Follows a topology and holds the selected beach. OnModelloModificato is called after every
// change of the selection. Topology and beach belong to others.
class TControllerDelModelloSpiaggia {
public:
    TControllerDelModelloSpiaggia();
    ~TControllerDelModelloSpiaggia();
    TControllerDelModelloSpiaggia(const TControllerDelModelloSpiaggia&) = delete;
    TControllerDelModelloSpiaggia& operator=(const TControllerDelModelloSpiaggia&) = delete;

    // Deseleziona, then takes the new topology (or none) and selects its start-up beach.
    void TopologiaModificata(TTopologia* a_topologia);
    // True at once when the start-up beach is selected already; else Seleziona of the
    // topology's start-up beach; false without a topology.
    bool SelezionaSpiaggiaDefault();
    // Empty id: Deseleziona and true. No topology, no beach list or an unknown id: false and
    // nothing changes. Otherwise selects that beach and true.
    bool Seleziona(const QString& ABeachId);
    // Null: Deseleziona and false. Otherwise selects the beach as it is (not checked against the
    // topology) and true.
    bool Seleziona(TSpiaggia* a_spiaggia);
    // Nothing selected (flags false, empty id, no beach), then the callback.
    void Deseleziona();

    bool SpiaggiaSelezionata() const;
    // The selected beach is the topology's start-up beach.
    bool IsSpiaggiaDefault() const;
    QString SpiaggiaId() const;
    TSpiaggia* Spiaggia() const;

    std::function<void()> OnModelloModificato() const { return FOnModelloModificato; }
    void SetOnModelloModificato(std::function<void()> a_callback) { FOnModelloModificato = std::move(a_callback); }

private:
    friend class TCalvexa;
    void SelezionaInterno(TSpiaggia* a_spiaggia);
    void Notifica() const;

    mutable std::mutex FLock;
    TTopologia* FTopologia = nullptr;
    bool FSpiaggiaSelezionata = false;
    bool FIsSpiaggiaDefault = false;
    QString FSpiaggiaId;
    TSpiaggia* FModello = nullptr;
    std::function<void()> FOnModelloModificato;
};

// Lists handed in whole by SostituisciElenchi; a null member keeps the list in use.
struct TCalvexa_NuoviElenchi {
    std::unique_ptr<TAziendeSoggetto> AziendeSoggetto;
    std::unique_ptr<TUtente_List> Utenti;
    std::unique_ptr<TElencoDi_Pacchetto> Pacchetti;
    std::unique_ptr<TStagioni> Stagioni;
    std::unique_ptr<TConvenzioni> Convenzioni;
    std::unique_ptr<TRisorse> Risorse;

    TCalvexa_NuoviElenchi();
    ~TCalvexa_NuoviElenchi();
    TCalvexa_NuoviElenchi(TCalvexa_NuoviElenchi&&) noexcept;
    TCalvexa_NuoviElenchi& operator=(TCalvexa_NuoviElenchi&&) noexcept;
};

class TCalvexa {
public:
    // Kinds of model FindModel answers for (the kinds of a purchase row).
    static constexpr int32_t kModelType_Risorsa = 1;
    static constexpr int32_t kModelType_Pacchetto = 2;

    // The one root, made on the first call from any thread (no file is read); freed at exit.
    // Making it installs what the other models read of the project (see CaricaDati).
    static TCalvexa& Instance();
    ~TCalvexa();
    TCalvexa(const TCalvexa&) = delete;
    TCalvexa& operator=(const TCalvexa&) = delete;

    // Loads the project folder: the default topology (the demo topology written first when
    // "topologia.json" is missing), the company data, the operators, the seasons, the
    // agreements, the resources and the packages; a missing file gets its defaults or demo
    // data, written at once, but beside other files of the "Dati" folder only after the
    // operator's Yes to a question naming it (a No writes nothing and is reported; company and
    // operators keep their defaults in memory only). A file that is there but cannot be read is
    // left as it is: company, operators and agreements take their defaults in memory only,
    // seasons, resources and packages stay empty, and the step is reported. The complete price list "listino.json" is
    // checked last: a damaged one is reported and left as it is, a missing one stays missing.
    // True when the topology is in place.
    // Loads run one at a time; the lines of the report also go to a_log (the project log when
    // null). Never raises.
    [[nodiscard]] bool CaricaDati(std::shared_ptr<ILogFileController> a_log = nullptr);
    // The report of the last load: one line per step that failed or met a file it could not
    // read, each naming the file and the reason. Empty after a clean load.
    QStringList CaricaDati_Messaggi() const;
    // What a load may write where a file is missing: the demo topology for a missing
    // "topologia.json", and the defaults or demo data of the files of the "Dati" folder. Both are
    // allowed until the start-up, which allows them on a first start or with the operator's
    // consent only; a missing file that may not be written is reported and nothing is written
    // (company and operators keep their defaults in memory). a_primoAvvio: the start is a first
    // start (also one finishing what an earlier start left unfinished), whose missing files are
    // written without a question even beside the ones it wrote already.
    void ImpostaCreazioneFileMancanti(bool a_topologia, bool a_dati, bool a_primoAvvio = false);
    // Drops the loaded data: no beach selected, a topology without beaches (the header stays),
    // no company data, seasons, agreements, resources or packages. Operators and icon cache stay.
    void DeallocaDati();

    // Loads first when no load has run to its end; then the resource (kModelType_Risorsa) or
    // the package (kModelType_Pacchetto) of that id. Null for other kinds or an unknown id.
    TModel_Base* FindModel(int32_t a_modelType, const QString& a_modelId);
    // Does nothing.
    void AggiungiPrenotazioniDemo() {}
    // Reload the company data / the operators alone (the rules of CaricaDati).
    void CaricaCache_AziendaSoggetto();
    void CaricaCache_TabellaUtenti();
    // The topology controller's ModelloDefault_CaricaFileLocale.
    [[nodiscard]] bool Topologia_CaricaFileLocale_Default();
    // A new list from the registered seasons repository, or null; the caller owns it.
    std::unique_ptr<TStagioni> Seasons_LoadFromLocalJSONFile();
    [[nodiscard]] bool Seasons_SaveInLocalJSONFile(TStagioni* ASeasons);
    // Each writes the whole list to its file and answers true whatever the write gave.
    bool Repository_Stagioni_Update(TStagioni* a_elenco, TStagione* a_modello);
    bool Repository_Risorse_Update(TRisorse* a_elenco, TRisorsa* a_modello);
    bool Repository_Pacchetti_Update(TElencoDi_Pacchetto* a_elenco, TPacchetto* a_modello);

    // Swaps the given lists in, in one step (the old ones are released as after a load).
    void SostituisciElenchi(TCalvexa_NuoviElenchi a_nuovi);
    // The topology just written to the project's default file (an editor saved it) comes into
    // use at once, as a new object swapped in one step: a reader holding the old one keeps it
    // whole. The beach selected stays selected when the new topology still has it, else the
    // start-up beach is. A load under way that read the file before keeps this one. Nothing
    // for null.
    void SostituisciTopologia(std::unique_ptr<TTopologia> a_topologia);
    // A snapshot of the project, for any thread (never null).
    std::shared_ptr<const TCalvexa_Dati> Dati() const;
    // Grows whenever another topology object comes into use, so that caches built from the
    // topology know when to build again.
    uint64_t GenerazioneTopologia() const { return FGenerazioneTopologia.load(); }

    // Safe start-up log-in of the remembered operator: true when the operator of
    // "luaccess.json" is logged in. A file that raises (a remembered log-in without its time
    // stamp) logs nobody in and gives "[MainView.Access] " followed by the reason.
    static bool ImpostaOperatoreRicordato(QString* a_messaggio = nullptr);

    // --- the loaded project (main thread only, checked; see the top of this file) ---
    TControllerDelModelloTopologia* ControllerDelModelloTopologia() const { return FControllerTopologia.get(); }
    TControllerDelModelloSpiaggia* ControllerDelModelloSpiaggiaSelezionata() const { return FControllerSpiaggia.get(); }
    TAziendeSoggetto* AziendeSoggetto() const;
    TUtente_List* Utenti() const;
    TElencoDi_Pacchetto* Pacchetti() const;
    TStagioni* Stagioni() const;
    TConvenzioni* Convenzioni() const;
    TRisorse* Risorse() const;
    // The last load had to write the demo topology (a first start).
    bool DeviAggiungerePrenotazioniDemo() const { return FDeviAggiungerePrenotazioniDemo.load(); }
    // A load ran to its end (false again after DeallocaDati).
    bool CaricaDatiEseguito() const { return FCaricaDatiEseguito.load(); }
    TIconeArea_Insieme_List_BitmapsCache* IconaInsieme_BmpCache() const { return FIconaInsieme_BmpCache.get(); }
    // The topology controller's topology / the beach controller's beach, or null.
    TTopologia* Topologia() const { return GetTopologia(); }
    TSpiaggia* SpiaggiaSelezionata() const { return GetSpiaggiaCorrente(); }
    TTopologia* GetTopologia() const;
    TSpiaggia* GetSpiaggiaCorrente() const;

    // Installs what the other models read of the project: the names of beaches and seasons
    // for packages, the application's seasons, the price-grid titles and the price-list row of
    // a spot without one of its own. Done when the root is made and again at every load.
    static void InstallaServizi();

private:
    struct TStato;
    TCalvexa();
    // Swaps the lists and the topology in under the lock and releases the old ones.
    void Pubblica(TCalvexa_NuoviElenchi a_nuovi, bool a_conTopologia, std::shared_ptr<TTopologia> a_topologia,
                  bool a_eliminaElenchi);
    void AggiornaTopologiaDaController();

    std::unique_ptr<TControllerDelModelloTopologia> FControllerTopologia;
    std::unique_ptr<TControllerDelModelloSpiaggia> FControllerSpiaggia;
    std::unique_ptr<TIconeArea_Insieme_List_BitmapsCache> FIconaInsieme_BmpCache;

    mutable std::mutex FDatiLock;
    std::unique_ptr<TStato> FStato;
    std::mutex FCaricamentoLock;
    std::atomic<bool> FDeviAggiungerePrenotazioniDemo{false};
    std::atomic<bool> FCaricaDatiEseguito{false};
    std::atomic<bool> FPuoCreareTopologia{true};
    std::atomic<bool> FPuoCreareDati{true};
    std::atomic<bool> FPrimoAvvio{false};
    std::atomic<uint64_t> FGenerazioneTopologia{0};
    // The thread that is handing a load's topology to the controller: its intermediate empty
    // state is not published.
    std::atomic<std::thread::id> FThreadPubblicazione{};
    // A saved topology and a load's hand-over, one at a time; the count of saved topologies
    // tells a load that the file it read is older than the topology in use.
    std::mutex FConsegnaTopologiaLock;
    uint64_t FTopologieSostituite = 0;
};
