/*
 * Holds the loaded project and replaces its parts while other threads read them. A load reads the
 * files into new lists set aside, then Pubblica swaps them in under FDatiLock and rebuilds one
 * snapshot, so a reader sees the old project or the new one. The topology also lives in its own
 * controller, whose callbacks keep the snapshot and the selected beach in step with it. Where
 * locks nest, the order is FCaricamentoLock, FConsegnaTopologiaLock, FDatiLock, then a
 * controller's FLock. Replaced objects leave through Rilascia, after the locks on the data are
 * released.
 */
#include "Modelli/Radice/TCalvexa_Unit.h"

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"

#include "Foundation/DialogService_AnyThread_Unit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <exception>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/ServicesDiscovery_Unit.h"
#include "Modelli/Base/ServiceIID_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Pacchetti_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Risorse_Unit.h"
#include "Modelli/Prezzi/TDatiDemo_Stagioni_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Radice/TCalvexa_Messaggi_Unit.h"
#include "Modelli/Radice/TDatiDemo_UtentiLocali_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Catalogo/TModello_AziendaSoggetto_Factory_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace TCalvexa_Unit_detail {

// This thread is running a load (CaricaDati and the other reloads): it works on the lists it
// is replacing, under the load lock.
thread_local int t_caricamenti = 0;

// Counts instead of setting a flag, so that a nested scope on the same thread does not end the
// outer one's permission. The destructor takes the count back also when a load leaves by an
// exception.
struct TInCaricamento {
    TInCaricamento() { ++t_caricamenti; }
    ~TInCaricamento() { --t_caricamenti; }
    TInCaricamento(const TInCaricamento&) = delete;
    TInCaricamento& operator=(const TInCaricamento&) = delete;
};

// The plain pointers to the lists in use are for the main thread: a list replaced there is
// freed at once. Another thread reads a snapshot (TCalvexa::Dati, TCalvexa_TieniDati).
void RichiedeThreadPrincipale() {
    // A worker thread passes only while its own t_caricamenti is above zero; a load running on
    // another thread gives it no right to the plain pointers.
    if (!IsMainThreadOrNoApplication() && t_caricamenti == 0) throw Exception(u"Requires Main thread."_s);
}

}  // namespace TCalvexa_Unit_detail

// ---- what the models below the root read of the project

namespace {

// The root as the source of IDatiDelProgetto: asking it makes the root, as asking the root does.
class TFonteDalProgetto final : public IDatiDelProgetto {
public:
    std::shared_ptr<const TCalvexa_Dati> Dati() const override { return TCalvexa::Instance().Dati(); }
    uint64_t GenerazioneTopologia() const override { return TCalvexa::Instance().GenerazioneTopologia(); }
    // This and the plain-pointer getters below go through the root's accessors and so raise off
    // the main thread outside a load. Dati above has no such limit.
    TTopologia* Topologia() const override { return TCalvexa::Instance().GetTopologia(); }
    TElencoDi_Pacchetto* Pacchetti() const override { return TCalvexa::Instance().Pacchetti(); }
    TRisorse* Risorse() const override { return TCalvexa::Instance().Risorse(); }
    TConvenzioni* Convenzioni() const override { return TCalvexa::Instance().Convenzioni(); }
    TStagioni* Stagioni() const override { return TCalvexa::Instance().Stagioni(); }
    TEsitoTopologiaDefault TopologiaDefault(std::shared_ptr<const TTopologia>& a_topologia) const override {
        // The topology in use wins, as a shared reference. Without one the default file is read
        // into a controller local to this call; the result goes to the caller and is not
        // published, so the next call without a loaded topology reads the file again.
        a_topologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
        if (a_topologia) return TEsitoTopologiaDefault::Trovata;
        TControllerDelModelloTopologia controller;
        if (!controller.ModelloDefault_FileLocaleEsiste()) return TEsitoTopologiaDefault::NessunFile;
        if (!controller.ModelloDefault_CaricaFileLocale()) return TEsitoTopologiaDefault::FileIllegibile;
        // The local controller is the sole owner of what it read, so TakeOwnership passes on the
        // object itself, without a copy.
        a_topologia = std::shared_ptr<const TTopologia>(controller.TakeOwnership());
        return a_topologia ? TEsitoTopologiaDefault::Trovata : TEsitoTopologiaDefault::FileIllegibile;
    }
    int32_t Cache_SpotId_to_PriceListRow(const QString& a_spotId) const override {
        return TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(a_spotId);
    }
    QList<int32_t> GetFile_SoloPerPOS(const QStringList& a_spotIds) const override {
        return TSpot_PriceListRow_Helper::GetFile_SoloPerPOS(a_spotIds);
    }
};

// Stands above g_fonteInstallata because objects at namespace scope in one source file are
// initialised in the order of their definition, and that line hands out this address. It lives as
// long as the program, as the stored pointer requires.
const TFonteDalProgetto g_fonteDalProgetto;
// Installed before main, so that a model asked before the root is made makes it, as before.
const bool g_fonteInstallata = (ImpostaDatiDelProgetto(&g_fonteDalProgetto), true);

}  // namespace

namespace {

// Objects dropped by the thread that replaced them. Off the main thread they are handed to the
// main thread and freed at its next turn of the event loop, so that a main-thread reader holding
// a plain pointer for the length of one event never sees them go. A reader holding a snapshot
// keeps its own reference anyway.
void Rilascia(std::vector<std::shared_ptr<const void>> a_oggetti) {
    if (a_oggetti.empty()) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // The vector sits behind a shared pointer, and the queued call empties it with clear().
        // The references are thus dropped on the main thread even if this thread still holds its
        // own copy of the pointer at that moment.
        auto tenuti = std::make_shared<std::vector<std::shared_ptr<const void>>>(std::move(a_oggetti));
        QMetaObject::invokeMethod(
            app, [tenuti] { tenuti->clear(); }, Qt::QueuedConnection);
    }
    // Otherwise they go when a_oggetti does, here.
}

void Rilascia(std::shared_ptr<const void> a_oggetto) {
    std::vector<std::shared_ptr<const void>> v;
    // A null object adds nothing, and the empty vector then returns at once without queuing a
    // call.
    if (a_oggetto) v.push_back(std::move(a_oggetto));
    Rilascia(std::move(v));
}

// The topology's deleter can be told that the object was handed to a sole owner (TakeOwnership).
struct TCancellaTopologia {
    // Behind a pointer because a shared_ptr deleter must be copyable and std::atomic is not;
    // copies of the deleter share the one flag.
    std::shared_ptr<std::atomic<bool>> Ceduta = std::make_shared<std::atomic<bool>>(false);
    void operator()(TTopologia* a_topologia) const {
        if (!Ceduta->load()) delete a_topologia;
    }
};

// TakeOwnership looks for this deleter by its type. A topology shared in another way would not
// have it, and would be copied there instead of handed over.
std::shared_ptr<TTopologia> Condividi(std::unique_ptr<TTopologia> a_topologia) {
    if (!a_topologia) return nullptr;
    return std::shared_ptr<TTopologia>(a_topologia.release(), TCancellaTopologia{});
}

// A new topology with the header of a_source and, with a_conSpiagge, a deep copy of its beaches.
std::unique_ptr<TTopologia> CopiaTopologia(const TTopologia& a_source, bool a_conSpiagge) {
    // The header is copied field by field: a field added to TTopologia has to be added here too,
    // or it is lost in the copy made by TakeOwnership and in the emptied topology made by
    // DeallocaDati.
    auto copia = std::make_unique<TTopologia>();
    copia->ProgettoUID = a_source.ProgettoUID;
    copia->RevisioneUID = a_source.RevisioneUID;
    copia->Nome = a_source.Nome;
    copia->Descrizione = a_source.Descrizione;
    copia->CreatoDa = a_source.CreatoDa;
    copia->DataOraDiCreazione = a_source.DataOraDiCreazione;
    copia->ModificatoDa = a_source.ModificatoDa;
    copia->DataOraDiUltimaModifica = a_source.DataOraDiUltimaModifica;
    copia->NumeroDiModifiche = a_source.NumeroDiModifiche;
    if (a_conSpiagge && a_source.Spiagge() && copia->Spiagge()) {
        // Copied together with the beaches, since it names one of them; a copy without beaches
        // keeps its own initial value.
        copia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = a_source.Spiagge()->SpiaggiaId_DaSelezionareAllAvvio;
        for (const auto& spiaggia : a_source.Spiagge()->List())
            if (spiaggia) (void)copia->Spiagge()->Add(spiaggia->DeepClone());
    }
    return copia;
}

// The message for a project file that is there but holds no JSON object; empty when the file
// is missing or holds one (its reader then judges the content).
QString TCalvexa_Unit_FileDanneggiato(const QString& a_path, const QString& a_descrizione, TJSONFile_Radice a_radice) {
    if (a_path.isEmpty() || !TDOSHelper::FileExists(a_path)) return QString();
    // a_radice is the kind of root the caller expects: the seasons and the agreements are checked
    // as a list, the other files of the load as an object.
    const QString motivo = JSONFile_MotivoNonLeggibile(a_path, a_radice);
    if (motivo.isEmpty()) return QString();
    return Format(u"Il file %s \"%s\" non può essere letto: %s. Il file non è stato modificato: correggerlo o "
                  u"ripristinarlo da una copia di sicurezza."_s,
                  {a_descrizione, a_path, motivo});
}

// A logger that cannot be had gives null instead of an exception, so a load goes on without a log;
// callers test the pointer before they write.
std::shared_ptr<ILogFileController> LogProgetto() {
    try {
        return GetGlobalService()->GetProjectLocalCacheLogger();
    } catch (...) {
        return nullptr;
    }
}

// The price-grid titles from the loaded project.
class TFonteTitoliDelProgetto : public IListino_GrigliaPrezzi_FonteTitoli {
public:
    bool TrovaStagione(const QString& a_stagioneId, QString& a_nome, QString& a_dataDaA_Short) const override {
        // The local snapshot keeps the season alive while its texts are copied, even if another
        // thread publishes new seasons meanwhile. The two outputs are written only when the season
        // is found.
        const auto dati = TCalvexa::Instance().Dati();
        const TStagione* stagione = dati->Stagioni ? dati->Stagioni->Find(a_stagioneId) : nullptr;
        if (!stagione) return false;
        a_nome = stagione->Nome();
        a_dataDaA_Short = stagione->DataDaA_SHORT_ToDisplayText(false);
        return true;
    }
    bool TrovaSettore(const QString& a_settoreId, QString& a_nomeOCodice) const override {
        const auto dati = TCalvexa::Instance().Dati();
        if (!dati->Topologia) return false;
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        // settore points into the snapshot held by dati and must not outlive it; only the text
        // leaves this method.
        if (!dati->Topologia->TrovaSettore(a_settoreId, spiaggia, settore) || !settore) return false;
        a_nomeOCodice = settore->Get_Nome_o_Codice_o_Empty();
        return true;
    }
};

}  // namespace

// =================================================================================================
// TControllerDelModelloTopologia

TControllerDelModelloTopologia::TControllerDelModelloTopologia() = default;

TControllerDelModelloTopologia::~TControllerDelModelloTopologia() {
    // Freed here without callback; a reader's snapshot keeps its own reference.
    FModello.reset();
}

QString TControllerDelModelloTopologia::ModelloDefault_GetPercorsoENomeDelFileLocale() const {
    return TCalvexaPathHelper::GetFilePathAndName_Topologia();
}

bool TControllerDelModelloTopologia::ModelloDefault_FileLocaleEsiste() const {
    return Modello_FileLocaleEsiste(ModelloDefault_GetPercorsoENomeDelFileLocale());
}

bool TControllerDelModelloTopologia::ModelloDefault_EliminaFileLocale() {
    const QString path = ModelloDefault_GetPercorsoENomeDelFileLocale();
    if (Modello_FileLocaleEsiste(path)) (void)TDOSHelper::DeleteFile(path);
    return true;
}

// Turns a read error into false. By then the controller is already empty, because
// Modello_CaricaFileLocale replaces the model before it passes the error on.
bool TControllerDelModelloTopologia::ModelloDefault_CaricaFileLocale() {
    try {
        return Modello_CaricaFileLocale(ModelloDefault_GetPercorsoENomeDelFileLocale());
    } catch (...) {
        return false;
    }
}

bool TControllerDelModelloTopologia::Modello_FileLocaleEsiste(const QString& a_filePathAndName) {
    return !a_filePathAndName.isEmpty() && TDOSHelper::FileExists(a_filePathAndName);
}

// Replaces the model with what the file holds, whatever the outcome. A missing file empties the
// controller and returns false; a file that fails to read empties it too and then raises.
bool TControllerDelModelloTopologia::Modello_CaricaFileLocale(const QString& a_filePathAndName) {
    std::unique_ptr<TTopologia> letta;
    std::exception_ptr errore;
    try {
        if (Modello_FileLocaleEsiste(a_filePathAndName))
            letta = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(a_filePathAndName);
    } catch (...) {
        // Kept until the model has been replaced and the listeners told. Rethrown here, it would
        // leave the previous file's model in place as if it belonged to the new path.
        errore = std::current_exception();
    }
    Modello_ImpostaLetto(Condividi(std::move(letta)), a_filePathAndName);
    if (errore) std::rethrow_exception(errore);
    return ModelloValido();
}

void TControllerDelModelloTopologia::Modello_ImpostaLetto(std::shared_ptr<TTopologia> a_modello,
                                                          const QString& a_filePathAndName) {
    // Empties first, so the listeners run once with no model and again after the new one is set.
    // In the root this makes the beach controller drop its selection and its topology pointer
    // before it takes up the new topology.
    Modello_Dealloca();
    if (a_modello) {
        // The default flag comes from the path alone, compared without regard to case: the same
        // file under a differently cased name still counts as the default project.
        const bool isDefault = QString::compare(a_filePathAndName, ModelloDefault_GetPercorsoENomeDelFileLocale(),
                                                Qt::CaseInsensitive) == 0;
        ImpostaModello(std::move(a_modello), true, isDefault, a_filePathAndName);
    }
    Notifica();
}

void TControllerDelModelloTopologia::Modello_Dealloca() {
    ImpostaModello(nullptr, false, false, QString());
    Notifica();
}

// The new model counts as valid and default but has no path: FilePathAndName is empty until a file
// is loaded or the root sets one.
void TControllerDelModelloTopologia::Modello_Set_TakeOwnership(std::unique_ptr<TTopologia> ATopology) {
    Modello_Dealloca();
    if (ATopology) ImpostaModello(Condividi(std::move(ATopology)), true, true, QString());
}

// Gives the caller a topology it alone owns and leaves the controller empty; null when there was
// no model. The object itself is handed over if nobody else refers to it, otherwise the caller
// gets a deep copy and the other readers keep the original.
std::unique_ptr<TTopologia> TControllerDelModelloTopologia::TakeOwnership() {
    std::unique_ptr<TTopologia> out;
    {
        std::lock_guard lock(FLock);
        if (FModello) {
            // In the root the count is above one once a topology is published: the controller, the
            // state and its snapshot hold one reference each, three in all, so the copy is taken.
            // A controller used alone reaches one.
            auto* cancella = std::get_deleter<TCancellaTopologia>(FModello);
            // Copies are only made under this lock, so a count of one stays one.
            if (cancella && FModello.use_count() == 1) {
                // Set before the reset below, which runs the deleter: with the flag still false it
                // would delete the object that out now owns.
                cancella->Ceduta->store(true);
                out.reset(FModello.get());
                FModello.reset();
            } else {
                out = CopiaTopologia(*FModello, true);
            }
        }
    }
    // Clears the flags and the path as well and tells the listeners. It stands outside the block
    // above because it takes FLock itself.
    Modello_Dealloca();
    return out;
}

// Swaps model, flags and path under one lock. Notifica is left to the callers; the callback run
// here is the one that brings the root's snapshot up to date.
void TControllerDelModelloTopologia::ImpostaModello(std::shared_ptr<TTopologia> a_modello, bool a_valido,
                                                    bool a_default, const QString& a_path) {
    std::shared_ptr<TTopologia> vecchio;
    {
        std::lock_guard lock(FLock);
        vecchio = std::move(FModello);
        FModello = std::move(a_modello);
        FModelloValido = a_valido;
        FModelloDefault = a_default;
        FFilePathAndName = a_path;
    }
    // Released after the lock, as destroying a whole topology may take time. The callback below
    // must also run unlocked: it reads the model back through TopologiaCondivisa, which takes
    // FLock.
    Rilascia(std::move(vecchio));
    if (FOnModelloSostituito) FOnModelloSostituito();
}

// Changes the object and nothing else: flags and path stay and no callback runs. The caller has to
// update the snapshot and the beach controller itself, as DeallocaDati does.
void TControllerDelModelloTopologia::Modello_Sostituisci(std::shared_ptr<TTopologia> a_modello) {
    std::shared_ptr<TTopologia> vecchio;
    {
        std::lock_guard lock(FLock);
        vecchio = std::move(FModello);
        FModello = std::move(a_modello);
    }
    Rilascia(std::move(vecchio));
}

void TControllerDelModelloTopologia::Notifica() const {
    // Calls a copy, so a listener that sets another callback while it runs does not destroy the
    // function it is running in. FLock is not held here, since the listener reads the model.
    if (const auto callback = FOnModelloModificato) callback();
}

bool TControllerDelModelloTopologia::ModelloValido() const {
    std::lock_guard lock(FLock);
    return FModelloValido;
}

bool TControllerDelModelloTopologia::ModelloDefault() const {
    std::lock_guard lock(FLock);
    return FModelloDefault;
}

QString TControllerDelModelloTopologia::FilePathAndName() const {
    std::lock_guard lock(FLock);
    return FFilePathAndName;
}

TTopologia* TControllerDelModelloTopologia::Topologia() const {
    std::lock_guard lock(FLock);
    // Takes no reference: the pointer is good only while somebody else keeps the topology. Use
    // TopologiaCondivisa to hold it for longer or on another thread.
    return FModello.get();
}

std::shared_ptr<const TTopologia> TControllerDelModelloTopologia::TopologiaCondivisa() const {
    std::lock_guard lock(FLock);
    return FModello;
}

// =================================================================================================
// TControllerDelModelloSpiaggia

TControllerDelModelloSpiaggia::TControllerDelModelloSpiaggia() = default;
TControllerDelModelloSpiaggia::~TControllerDelModelloSpiaggia() = default;

// Follows a new topology, or none when null. FTopologia and FModello are plain pointers into an
// object owned elsewhere, so the selection is dropped first: it points into the old topology.
void TControllerDelModelloSpiaggia::TopologiaModificata(TTopologia* a_topologia) {
    Deseleziona();
    {
        std::lock_guard lock(FLock);
        FTopologia = a_topologia;
    }
    (void)SelezionaSpiaggiaDefault();
}

// Works on values copied under the lock, because Seleziona takes the lock again and calls the
// listener. Returns false without a topology or without a start-up beach; in the second case the
// selection is cleared.
bool TControllerDelModelloSpiaggia::SelezionaSpiaggiaDefault() {
    TTopologia* topologia = nullptr;
    bool selezionata = false;
    QString id;
    {
        std::lock_guard lock(FLock);
        topologia = FTopologia;
        selezionata = FSpiaggiaSelezionata;
        id = FSpiaggiaId;
    }
    if (!topologia) return false;
    TSpiaggia* avvio = topologia->GetSpiaggiaDaSelezionareAllAvvio();
    // The start-up beach is already selected: nothing changes and no listener is called.
    if (selezionata && avvio && avvio->Id == id) return true;
    return Seleziona(avvio);
}

// An empty id is a request to clear the selection and succeeds. An unknown id, or one asked
// without a topology, returns false and leaves the current selection as it is.
bool TControllerDelModelloSpiaggia::Seleziona(const QString& ABeachId) {
    if (ABeachId.isEmpty()) {
        Deseleziona();
        return true;
    }
    TTopologia* topologia = nullptr;
    {
        std::lock_guard lock(FLock);
        topologia = FTopologia;
    }
    if (!topologia || !topologia->Spiagge()) return false;
    TSpiaggia* spiaggia = topologia->Spiagge()->Find(ABeachId);
    if (!spiaggia) return false;
    SelezionaInterno(spiaggia);
    return true;
}

// Unlike an empty id, a null beach returns false, though it clears the selection too. The beach is
// expected to belong to the topology in use; that is not checked.
bool TControllerDelModelloSpiaggia::Seleziona(TSpiaggia* a_spiaggia) {
    if (!a_spiaggia) {
        Deseleziona();
        return false;
    }
    SelezionaInterno(a_spiaggia);
    return true;
}

void TControllerDelModelloSpiaggia::SelezionaInterno(TSpiaggia* a_spiaggia) {
    {
        std::lock_guard lock(FLock);
        const TSpiaggia* avvio = FTopologia ? FTopologia->GetSpiaggiaDaSelezionareAllAvvio() : nullptr;
        FSpiaggiaSelezionata = true;
        // Compared by id and not by address, so an equal beach from another copy of the topology
        // counts as well.
        FIsSpiaggiaDefault = avvio && avvio->Id == a_spiaggia->Id;
        // The id is kept beside the pointer because it outlives the object: SostituisciTopologia
        // uses it to find the same beach in the new topology.
        FSpiaggiaId = a_spiaggia->Id;
        FModello = a_spiaggia;
    }
    Notifica();
}

void TControllerDelModelloSpiaggia::Deseleziona() {
    {
        std::lock_guard lock(FLock);
        FSpiaggiaSelezionata = false;
        FIsSpiaggiaDefault = false;
        FSpiaggiaId.clear();
        FModello = nullptr;
    }
    // Sent even when nothing was selected, so a change of topology gives listeners one call for
    // the clearing and another if a beach is then selected.
    Notifica();
}

void TControllerDelModelloSpiaggia::Notifica() const {
    if (const auto callback = FOnModelloModificato) callback();
}

bool TControllerDelModelloSpiaggia::SpiaggiaSelezionata() const {
    std::lock_guard lock(FLock);
    return FSpiaggiaSelezionata;
}

bool TControllerDelModelloSpiaggia::IsSpiaggiaDefault() const {
    std::lock_guard lock(FLock);
    return FIsSpiaggiaDefault;
}

QString TControllerDelModelloSpiaggia::SpiaggiaId() const {
    std::lock_guard lock(FLock);
    return FSpiaggiaId;
}

TSpiaggia* TControllerDelModelloSpiaggia::Spiaggia() const {
    std::lock_guard lock(FLock);
    // A plain pointer into the topology: it goes stale when the topology is replaced, and has to
    // be asked for again after that.
    return FModello;
}

// =================================================================================================
// TCalvexa

TCalvexa_NuoviElenchi::TCalvexa_NuoviElenchi() = default;
TCalvexa_NuoviElenchi::~TCalvexa_NuoviElenchi() = default;
TCalvexa_NuoviElenchi::TCalvexa_NuoviElenchi(TCalvexa_NuoviElenchi&&) noexcept = default;
TCalvexa_NuoviElenchi& TCalvexa_NuoviElenchi::operator=(TCalvexa_NuoviElenchi&&) noexcept = default;

// What the root owns, read and written under FDatiLock. The fields and the snapshot in Dati share
// the same objects; whoever changes a field calls RicostruisciDati before releasing the lock, or
// the plain getters and the snapshot would show different projects.
struct TCalvexa::TStato {
    std::shared_ptr<const TTopologia> Topologia;
    std::shared_ptr<TAziendeSoggetto> AziendeSoggetto;
    std::shared_ptr<TUtente_List> Utenti;
    std::shared_ptr<TElencoDi_Pacchetto> Pacchetti;
    std::shared_ptr<TStagioni> Stagioni;
    std::shared_ptr<TConvenzioni> Convenzioni;
    std::shared_ptr<TRisorse> Risorse;
    // Starts as an empty snapshot and not as null: readers use Dati() without testing the result,
    // and test only the lists inside it.
    std::shared_ptr<const TCalvexa_Dati> Dati = std::make_shared<const TCalvexa_Dati>();
    QStringList Messaggi;

    // Makes a new object each time, because readers may still hold the previous snapshot and it
    // must not change under them. A list added to the state has to be copied here, or readers on
    // other threads do not see it.
    void RicostruisciDati() {
        auto dati = std::make_shared<TCalvexa_Dati>();
        dati->Topologia = Topologia;
        dati->AziendeSoggetto = AziendeSoggetto;
        dati->Utenti = Utenti;
        dati->Pacchetti = Pacchetti;
        dati->Stagioni = Stagioni;
        dati->Convenzioni = Convenzioni;
        dati->Risorse = Risorse;
        Dati = std::move(dati);
    }
};

TCalvexa& TCalvexa::Instance() {
    // Made once, also when the first calls come from two threads at the same moment.
    static TCalvexa root;
    return root;
}

TCalvexa::TCalvexa()
    : FControllerTopologia(std::make_unique<TControllerDelModelloTopologia>()),
      FControllerSpiaggia(std::make_unique<TControllerDelModelloSpiaggia>()),
      FIconaInsieme_BmpCache(std::make_unique<TIconeArea_Insieme_List_BitmapsCache>()),
      FStato(std::make_unique<TStato>()) {
    // The selected beach always refers to the topology in use.
    FControllerTopologia->SetOnModelloModificato(
        [this] { FControllerSpiaggia->TopologiaModificata(FControllerTopologia->Topologia()); });
    // Runs at each change of the controller's model, to carry it into the snapshot. The thread
    // handing over a load is skipped, since Pubblica has already set the topology there. Without
    // the test the controller's empty stage would be published too, and the generation raised
    // twice more: once for no topology, once for the same one coming back.
    FControllerTopologia->FOnModelloSostituito = [this] {
        if (FThreadPubblicazione.load() != std::this_thread::get_id()) AggiornaTopologiaDaController();
    };
    // Instance() is not finished until this constructor returns, so nothing called from here may
    // ask for it: entering the initialisation of a local static again on the same thread is
    // undefined. The functions installed here are meant for later calls.
    InstallaServizi();
}

TCalvexa::~TCalvexa() {
    // At exit: drop the data here and now, without callbacks into a program that is ending.
    FControllerTopologia->SetOnModelloModificato(nullptr);
    FControllerTopologia->FOnModelloSostituito = nullptr;
    FControllerSpiaggia->SetOnModelloModificato(nullptr);
    FCaricaDatiEseguito = false;
    // The callbacks are cut by now, as they would reach into FStato. The beach controller goes
    // before the topology controller, whose objects it points to.
    FStato.reset();
    FControllerSpiaggia.reset();
    FControllerTopologia.reset();
    FIconaInsieme_BmpCache.reset();
}

// Connects the models below the root with the project. It runs in the constructor and again at the
// start of each CaricaDati, which sets the same sources once more.
void TCalvexa::InstallaServizi() {
    ImpostaDatiDelProgetto(&g_fonteDalProgetto);
    TCellaNelSettore::ImpostaRisolutoreFilaPerListino([](const QString& a_cellaId) {
        return TSpot_PriceListRow_Helper::DeterminaFilePerListino_DaFileESettori(a_cellaId);
    });

    TPacchetti_DatiDelProgetto dati;
    // Any thread: the snapshot of the reader's run off the main thread.
    dati.Risorse = [] { return Prenotazione_DatiDelProgetto::Risorse(); };
    // The snapshot is asked for at each call and not captured, so the function follows later
    // loads. progetto keeps the beach alive until its name is copied.
    dati.NomeSpiaggia = [](const QString& a_spiaggiaId, QString& a_nome) {
        const auto progetto = TCalvexa::Instance().Dati();
        if (!progetto->Topologia || !progetto->Topologia->Spiagge()) return false;
        const TSpiaggia* spiaggia = progetto->Topologia->Spiagge()->Find(a_spiaggiaId);
        if (!spiaggia) return false;
        a_nome = spiaggia->Nome;
        return true;
    };
    dati.Stagione = [](const QString& a_stagioneId, QString& a_nome, QString& a_dateText) {
        const auto progetto = TCalvexa::Instance().Dati();
        const TStagione* stagione = progetto->Stagioni ? progetto->Stagioni->Find(a_stagioneId) : nullptr;
        if (!stagione) return false;
        a_nome = stagione->Nome();
        a_dateText = stagione->DataDaA_ToDisplayText(false);
        return true;
    };
    TPacchetti_DatiDelProgetto::Imposta(std::move(dati));

    // Returns the shared pointer by value: the caller's own reference keeps the seasons after the
    // temporary snapshot is gone.
    TStagioniApplicazione::SetAccessor([] { return TCalvexa::Instance().Dati()->Stagioni; });
    TListino_GrigliaPrezzi::ImpostaFonteTitoli(std::make_shared<TFonteTitoliDelProgetto>());
}

// The lock covers the copy of the pointer; the snapshot can then be read at leisure. Take it once
// per job: two calls may fall on either side of a publication and give lists that do not belong
// together.
std::shared_ptr<const TCalvexa_Dati> TCalvexa::Dati() const {
    std::lock_guard lock(FDatiLock);
    return FStato->Dati;
}

QStringList TCalvexa::CaricaDati_Messaggi() const {
    std::lock_guard lock(FDatiLock);
    return FStato->Messaggi;
}

// The lock guards the reading of the pointer, not its later use. Ask again after a call that may
// publish, since on the main thread that can free the old list before it returns. The result is
// null before the first load and after DeallocaDati. The list getters below follow the same
// pattern.
TAziendeSoggetto* TCalvexa::AziendeSoggetto() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    std::lock_guard lock(FDatiLock);
    return FStato->AziendeSoggetto.get();
}

TUtente_List* TCalvexa::Utenti() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    std::lock_guard lock(FDatiLock);
    // The users are the one list that DeallocaDati leaves in place, so this pointer stays set
    // after the project is dropped.
    return FStato->Utenti.get();
}

TElencoDi_Pacchetto* TCalvexa::Pacchetti() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    std::lock_guard lock(FDatiLock);
    return FStato->Pacchetti.get();
}

TStagioni* TCalvexa::Stagioni() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    std::lock_guard lock(FDatiLock);
    return FStato->Stagioni.get();
}

TConvenzioni* TCalvexa::Convenzioni() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    std::lock_guard lock(FDatiLock);
    return FStato->Convenzioni.get();
}

TRisorse* TCalvexa::Risorse() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    std::lock_guard lock(FDatiLock);
    return FStato->Risorse.get();
}

TTopologia* TCalvexa::GetTopologia() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    // Read from the controller and not from the state: during a hand-over it gets the new topology
    // shortly after the snapshot does.
    return FControllerTopologia ? FControllerTopologia->Topologia() : nullptr;
}

TSpiaggia* TCalvexa::GetSpiaggiaCorrente() const {
    TCalvexa_Unit_detail::RichiedeThreadPrincipale();
    // Null when no beach is selected.
    return FControllerSpiaggia ? FControllerSpiaggia->Spiaggia() : nullptr;
}

// Carries into the snapshot a model that was changed directly on the controller, as
// Topologia_CaricaFileLocale_Default does.
void TCalvexa::AggiornaTopologiaDaController() {
    std::shared_ptr<const TTopologia> vecchia;
    {
        std::lock_guard lock(FDatiLock);
        // Read while FDatiLock is held, so that of two threads arriving here the later one stores
        // the newer model. This nests the controller's lock inside FDatiLock; code holding the
        // controller's lock must therefore not ask for FDatiLock.
        std::shared_ptr<const TTopologia> attuale = FControllerTopologia->TopologiaCondivisa();
        // The same object again, so the generation stays as it is and whoever compares it sees no
        // change.
        if (attuale == FStato->Topologia) return;
        vecchia = std::move(FStato->Topologia);
        FStato->Topologia = std::move(attuale);
        FStato->RicostruisciDati();
        ++FGenerazioneTopologia;
    }
    Rilascia(std::move(vecchia));
}

// The one place where new lists enter the state. An empty entry in a_nuovi leaves the present list
// alone, or drops it with a_eliminaElenchi. a_conTopologia tells "no topology in this call" from
// "the topology becomes a_topologia, null included": after a failed read CaricaDati passes true
// and null, and the project is left without one.
void TCalvexa::Pubblica(TCalvexa_NuoviElenchi a_nuovi, bool a_conTopologia, std::shared_ptr<TTopologia> a_topologia,
                        bool a_eliminaElenchi) {
    std::vector<std::shared_ptr<const void>> vecchi;
    // Worked out before the seasons are moved out of a_nuovi; after the move the entry would
    // always look empty.
    const bool stagioni = a_nuovi.Stagioni || a_eliminaElenchi;
    // Old objects are only collected here. Their references are dropped further down, when the
    // lock is free.
    const auto sostituisci = [&vecchi](auto& a_campo, auto&& a_nuovo, bool a_elimina) {
        if (!a_nuovo && !a_elimina) return;
        if (a_campo) vecchi.push_back(std::move(a_campo));
        a_campo = std::move(a_nuovo);
    };
    {
        std::lock_guard lock(FDatiLock);
        TStato& s = *FStato;
        sostituisci(s.AziendeSoggetto, std::shared_ptr<TAziendeSoggetto>(std::move(a_nuovi.AziendeSoggetto)),
                    a_eliminaElenchi);
        // Always false for the users: dropping the project's data keeps them.
        sostituisci(s.Utenti, std::shared_ptr<TUtente_List>(std::move(a_nuovi.Utenti)), false);
        sostituisci(s.Pacchetti, std::shared_ptr<TElencoDi_Pacchetto>(std::move(a_nuovi.Pacchetti)), a_eliminaElenchi);
        sostituisci(s.Stagioni, std::shared_ptr<TStagioni>(std::move(a_nuovi.Stagioni)), a_eliminaElenchi);
        sostituisci(s.Convenzioni, std::shared_ptr<TConvenzioni>(std::move(a_nuovi.Convenzioni)), a_eliminaElenchi);
        sostituisci(s.Risorse, std::shared_ptr<TRisorse>(std::move(a_nuovi.Risorse)), a_eliminaElenchi);
        // Compares objects, not contents. Publishing the topology already in use, or lists alone,
        // does not raise the generation.
        if (a_conTopologia && s.Topologia != a_topologia) {
            if (s.Topologia) vecchi.push_back(std::move(s.Topologia));
            s.Topologia = a_topologia;
            ++FGenerazioneTopologia;
        }
        // Once, after all the changes and under the same lock, so that no reader gets new packages
        // together with old seasons.
        s.RicostruisciDati();
    }
    Rilascia(std::move(vecchi));
    // After the lock is released, because listeners read the new seasons through Dati(), which
    // takes it. Dropping the lists sends the message as well, since the seasons go with them.
    if (stagioni) {
        try {
            TMessageManager::DefaultManager().SendMessage(this, TCalvexa_StagioniSostituite_Message());
        } catch (...) {
            // A listener's failure is its own: the new seasons are in use.
        }
    }
}

// Publishes the lists that are set in a_nuovi and takes them over; those left empty stay as they
// are, and so does the topology.
void TCalvexa::SostituisciElenchi(TCalvexa_NuoviElenchi a_nuovi) {
    Pubblica(std::move(a_nuovi), false, nullptr, false);
}

// Puts a topology just saved or edited in the place of the current one and keeps the selected
// beach if it still exists. A null argument changes nothing.
void TCalvexa::SostituisciTopologia(std::unique_ptr<TTopologia> a_topologia) {
    if (!a_topologia) return;
    std::shared_ptr<TTopologia> nuova = Condividi(std::move(a_topologia));
    // Takes the old topology from the controller. Pubblica drops the state's references first, but
    // the controller's own keeps the object alive until it is moved in here.
    std::shared_ptr<const TTopologia> vecchia;
    {
        // Held to the end of the block so that this exchange and the hand-over of a load cannot
        // mix, which could leave the snapshot and the controller with different topologies.
        std::lock_guard consegna(FConsegnaTopologiaLock);
        // Tells a load that is still reading files that its topology is out of date: CaricaDati
        // compares the count before it hands over.
        ++FTopologieSostituite;
        // Noted now because the notification below drops the selection and selects the start-up
        // beach.
        const QString spiaggiaId = FControllerSpiaggia->SpiaggiaId();
        Pubblica(TCalvexa_NuoviElenchi(), true, nuova, false);
        {
            // Written directly and not through ImpostaModello, which would release the old
            // topology at once and run the callback for a snapshot that Pubblica has already
            // updated.
            std::lock_guard lock(FControllerTopologia->FLock);
            vecchia = std::move(FControllerTopologia->FModello);
            FControllerTopologia->FModello = nuova;
            FControllerTopologia->FModelloValido = true;
            FControllerTopologia->FModelloDefault = true;
            FControllerTopologia->FFilePathAndName = FControllerTopologia->ModelloDefault_GetPercorsoENomeDelFileLocale();
        }
        // The beach controller follows the topology (its start-up beach), then takes back the
        // beach that was selected.
        FControllerTopologia->Notifica();
        // The controller has room for one callback, and a caller may have put its own in place of
        // the root's. In that case the beach controller has heard nothing and is told directly.
        bool segue = false;
        {
            std::lock_guard lock(FControllerSpiaggia->FLock);
            segue = FControllerSpiaggia->FTopologia == nuova.get();
        }
        if (!segue) FControllerSpiaggia->TopologiaModificata(nuova.get());
        // With B selected and A as the start-up beach, the notification has just selected A and
        // this goes back to B. If the new topology has no B, Seleziona returns false and A stays.
        if (!spiaggiaId.isEmpty() && FControllerSpiaggia->SpiaggiaId() != spiaggiaId)
            (void)FControllerSpiaggia->Seleziona(spiaggiaId);
    }
    // A plain pointer taken earlier in this event into the old topology stays good until the
    // event ends.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [tenuta = std::move(vecchia)] {}, Qt::QueuedConnection);
}

// Loads the whole project in steps that each fail on their own, then publishes the result in one
// go. The answer concerns the topology alone: true may come with messages about other files, to be
// read from CaricaDati_Messaggi. A step may put a question to the operator and wait, with the load
// lock held.
bool TCalvexa::CaricaDati(std::shared_ptr<ILogFileController> a_log) {
    std::lock_guard carica(FCaricamentoLock);
    // From here to the end of the method this thread may use the root's plain getters, also when
    // it is not the main thread.
    const TCalvexa_Unit_detail::TInCaricamento inCaricamento;
    InstallaServizi();
    FDeviAggiungerePrenotazioniDemo = false;

    std::shared_ptr<ILogFileController> log = a_log ? a_log : LogProgetto();
    QStringList messaggi;
    // Texts go to the log at once but are visible through CaricaDati_Messaggi only at the end of
    // the load; until then that returns the previous load's.
    const auto riporta = [&](const QString& a_testo) {
        messaggi.append(a_testo);
        if (log) log->WriteLine(u"[CaricaDati] "_s + a_testo);
    };
    // One step: its failure is reported, the others still run.
    const auto passo = [&](const QString& a_nome, const std::function<void()>& a_corpo) {
        // An exception ends the step where it stood. The line after a list's step then supplies an
        // empty list if the step had set none.
        try {
            a_corpo();
        } catch (const std::exception& e) {
            riporta(Format(u"%s ERR! %s"_s, {a_nome, ExceptionMessageText(e)}));
        } catch (...) {
            riporta(Format(u"%s ERR!"_s, {a_nome}));
        }
    };

    // Read once, so that a call to ImpostaCreazioneFileMancanti during the load cannot make some
    // steps write files and others not.
    const bool puoCreareTopologia = FPuoCreareTopologia.load();
    const bool puoCreareDati = FPuoCreareDati.load();
    const bool primoAvvio = FPrimoAvvio.load();
    // A file that is there but holds no JSON object is reported and its step reads nothing.
    const auto danneggiato = [&](const QString& a_tag, const QString& a_path, const QString& a_descrizione,
                                 TJSONFile_Radice a_radice = TJSONFile_Radice::Oggetto) {
        const QString messaggio = TCalvexa_Unit_FileDanneggiato(a_path, a_descrizione, a_radice);
        if (messaggio.isEmpty()) return false;
        riporta(a_tag + u" "_s + messaggio);
        return true;
    };
    // A missing file of the "Dati" folder that may not be written.
    const auto nonCreare = [&](const QString& a_path) { return !puoCreareDati && !TDOSHelper::FileExists(a_path); };
    if (!puoCreareDati && !QFileInfo(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati()).isDir())
        riporta(Format(u"[Dati] La cartella dei dati \"%s\" non c'è: nessun file del progetto è stato creato."_s,
                       {TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati()}));

    // The answer: the default topology existed or could be written, and could be read.
    bool demo = false;
    const QString percorsoTopologia = FControllerTopologia->ModelloDefault_GetPercorsoENomeDelFileLocale();
    // The project's files of the "Dati" folder there before this load wrote any: one missing
    // beside the others is no first start. The operator decides whether it gets its defaults or
    // demo data (new ones, with new ids, would stand where the project's own were); a No writes
    // nothing and is reported. With none of them there it is a first start, or the start has
    // asked about the whole folder; a first start that an earlier one left half written writes
    // the rest without a question.
    QSet<QString> datiPresenti;
    // Looked up once for all the steps: in a new folder the first default file written would
    // otherwise make the next missing one look like a gap in an existing project. The topology's
    // file is not among them, so a folder with a topology alone still gets its data without
    // questions.
    for (const QString& f : {TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false),
                             TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false),
                             TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false),
                             TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false),
                             TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false),
                             TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false),
                             TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false)})
        if (TDOSHelper::FileExists(f)) datiPresenti.insert(f);
    const auto mancanteNonConsentito = [&](const QString& a_tag, const QString& a_path, const QString& a_cosa,
                                           const QString& a_domanda, const QString& a_nonScritto) {
        // Returns false, which lets the step go on, for a file that exists, a folder with none of
        // these files, or a first start; no question is asked then. With the seasons there and the
        // resources missing the operator is asked: Yes returns false and the demo data are
        // written, No returns true.
        if (TDOSHelper::FileExists(a_path) || datiPresenti.isEmpty() || primoAvvio) return false;
        if (TDialogService_AnyThread::ChiediSiNo(
                Format(u"Il file %s \"%s\" non c'è, ma il progetto ha già dei dati. %s Rispondere No per ripristinare prima "
                       u"il file da una copia di sicurezza."_s,
                       {a_cosa, a_path, a_domanda})))
            return false;
        riporta(Format(u"%s Il file %s \"%s\" non c'è: %s"_s, {a_tag, a_cosa, a_path, a_nonScritto}));
        return true;
    };
    std::shared_ptr<TTopologia> topologia;
    uint64_t topologieSostituiteAllaLettura = 0;
    {
        std::lock_guard consegna(FConsegnaTopologiaLock);
        // Noted before the file is read, so that a save coming later shows as a difference. The
        // lock is released at once: held during the reading, it would make that save wait for the
        // load.
        topologieSostituiteAllaLettura = FTopologieSostituite;
    }
    passo(u"[Topologia]"_s, [&] {
        if (danneggiato(u"[Topologia]"_s, percorsoTopologia, u"della topologia"_s)) return;
        TTopologia_CaricaFile_Risultato letta =
            TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile_ConEsito(percorsoTopologia, log);
        // Three outcomes follow: a missing file that may not be created is reported, a missing one
        // that may be is written as a demo project, and one that is there goes straight on to the
        // check of what was read.
        if (letta.Esito.FileMancante() && !puoCreareTopologia) {
            riporta(Format(u"[Topologia] Il file della topologia \"%s\" non c'è: il progetto dimostrativo non è "
                           u"stato scritto."_s,
                           {percorsoTopologia}));
            return;
        }
        if (letta.Esito.FileMancante()) {
            QString errore;
            if (!TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&errore)) {
                riporta(u"[Topologia DEMO] "_s + errore);
                return;
            }
            demo = true;
            // Read back from the file just written, so that the demo project takes the same way
            // into memory as any other and an unreadable file shows up now.
            letta = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile_ConEsito(percorsoTopologia, log);
        }
        // On failure topologia stays null, and publishing it leaves the project without a topology
        // instead of with the previous one.
        if (letta.Letta())
            topologia = Condividi(std::move(letta.Topologia));
        else  // the reader's messages carry the tag already
            riporta(letta.Esito.Messaggio.startsWith(u"[Topologia]"_s) ? letta.Esito.Messaggio
                                                                       : u"[Topologia] "_s + letta.Esito.Messaggio);
    });
    // True when this load wrote the demo topology, even if reading it back then failed; a project
    // that had its own file does not ask for demo bookings.
    FDeviAggiungerePrenotazioniDemo = demo;

    TCalvexa_NuoviElenchi nuovi;

    passo(u"[Azienda]"_s, [&] {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false);
        // The order matters: a damaged file is reported first, then a file that may not be created
        // ends the step, and the question comes last, so that the operator is asked only about a
        // missing file that could be written.
        if (danneggiato(u"[Azienda]"_s, path, u"dei dati dell'azienda"_s) || nonCreare(path) ||
            mancanteNonConsentito(u"[Azienda]"_s, path, u"dei dati dell'azienda"_s,
                                  u"Scrivere al suo posto i dati predefiniti dell'azienda?"_s,
                                  u"i dati predefiniti dell'azienda non sono stati scritti."_s)) {
            nuovi.AziendeSoggetto = TModello_AziendaSoggetto_Factory::CreaDefault();  // in memory only
            return;
        }
        bool nonLeggibile = false;
        QString messaggio;
        nuovi.AziendeSoggetto = TModello_AziendaSoggetto_Repository::CaricaPerAvvio(&nonLeggibile, &messaggio);
        if (!messaggio.isEmpty()) riporta(u"[Azienda] "_s + messaggio);
    });
    // Also reached after an exception in the step. Pubblica takes an empty entry as "keep the
    // present list", so without this the companies of the project loaded before would stay in use.
    // The same holds for the lists below.
    if (!nuovi.AziendeSoggetto) nuovi.AziendeSoggetto = std::make_unique<TAziendeSoggetto>();

    passo(u"[Utenti]"_s, [&] {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false);
        // There is no separate check for a damaged file here: the reader itself returns that
        // through nonLeggibile, with the reason.
        if (nonCreare(path) ||
            mancanteNonConsentito(u"[Utenti]"_s, path, u"degli utenti"_s,
                                  u"Scrivere al suo posto gli utenti predefiniti, con l'amministratore \"Admin\" senza "
                                  u"password?"_s,
                                  u"gli utenti predefiniti non sono stati scritti."_s)) {
            nuovi.Utenti = TDatiDemo_UtentiLocali::CreateDefault();  // in memory only
            return;
        }
        bool nonLeggibile = false;
        QString motivo;
        nuovi.Utenti = TUtente_Factory::CaricaPerAvvio(&nonLeggibile, &motivo);
        if (nonLeggibile) riporta(u"[Utenti] "_s + TUtente_Factory::MessaggioFileNonLeggibile(path, motivo));
    });
    // After a step that failed the list is empty and not missing, and the users of the previous
    // load do not remain.
    if (!nuovi.Utenti) nuovi.Utenti = std::make_unique<TUtente_List>();

    passo(u"[Stagioni]"_s, [&] {
        const auto repository = TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
            ServiceIID::ISeasonsRepository_LocalJSONFile);
        const QString file = repository->GetFilePathAndName();
        // Noted before the read, as the reader's null does not say why: with the file there it
        // means unreadable, and the file must stay untouched; without it the demo seasons may
        // follow.
        const bool esiste = TDOSHelper::FileExists(file);
        if (danneggiato(u"[Stagioni]"_s, file, u"delle stagioni"_s, TJSONFile_Radice::Elenco) || nonCreare(file)) return;
        nuovi.Stagioni = Seasons_LoadFromLocalJSONFile();
        if (nuovi.Stagioni) return;
        if (esiste) {
            riporta(Format(u"[Stagioni] Il file delle stagioni \"%s\" non può essere letto: non è stato modificato."_s,
                           {file}));
            return;
        }
        // Prices and bookings name their seasons by id: new seasons with new ids would leave them
        // pointing nowhere.
        if (mancanteNonConsentito(u"[Stagioni]"_s, file, u"delle stagioni"_s,
                                  u"Scrivere al suo posto le stagioni dimostrative? I prezzi e le prenotazioni fanno "
                                  u"riferimento alle stagioni del progetto."_s,
                                  u"le stagioni dimostrative non sono state scritte."_s))
            return;
        // The new seasons are used in this session even if the save fails; the failure is
        // reported.
        nuovi.Stagioni = TDatiDemo_Stagioni::CreaStagioniDEMO();
        if (!Seasons_SaveInLocalJSONFile(nuovi.Stagioni.get()))
            riporta(Format(u"[Stagioni] ERR! Impossibile scrivere il file \"%s\"."_s, {file}));
    });
    if (!nuovi.Stagioni) nuovi.Stagioni = std::make_unique<TStagioni>();

    passo(u"[Convenzioni]"_s, [&] {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false);
        if (danneggiato(u"[Convenzioni]"_s, path, u"delle convenzioni"_s, TJSONFile_Radice::Elenco) || nonCreare(path) ||
            mancanteNonConsentito(u"[Convenzioni]"_s, path, u"delle convenzioni"_s,
                                  u"Scrivere al suo posto le convenzioni dimostrative?"_s,
                                  u"le convenzioni dimostrative non sono state scritte."_s))
            return;
        bool nonLeggibile = false;
        QString messaggio;
        // What was read is kept together with the message: a text here does not mean that the list
        // is missing.
        nuovi.Convenzioni = TCalvexa_Convenzioni_JsonReader::CaricaPerAvvio(&nonLeggibile, &messaggio);
        if (!messaggio.isEmpty()) riporta(u"[Convenzioni] "_s + messaggio);
    });
    if (!nuovi.Convenzioni) nuovi.Convenzioni = std::make_unique<TConvenzioni>();

    passo(u"[Risorse]"_s, [&] {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false);
        if (danneggiato(u"[Risorse]"_s, path, u"delle risorse"_s) || nonCreare(path) ||
            mancanteNonConsentito(u"[Risorse]"_s, path, u"delle risorse"_s, u"Scrivere al suo posto le risorse dimostrative?"_s,
                                  u"le risorse dimostrative non sono state scritte."_s))
            return;
        TCaricaFileLocale_Esito esito;
        nuovi.Risorse = TCalvexa_Risorse_JsonReader::CaricaFileLocale(&esito);
        if (nuovi.Risorse) return;
        // Tells an unreadable file from a missing one. Only the missing one goes on to the demo
        // resources, since writing them would destroy a file that could still be repaired.
        if (esito.FileNonLeggibile()) {
            riporta(u"[Risorse] "_s + esito.Messaggio);
            return;
        }
        nuovi.Risorse = TDatiDemo_Risorse::CreaRisorseDEMO();
        if (!TCalvexa_Risorse_JsonWriter::SalvaFileLocale(nuovi.Risorse.get()))
            riporta(Format(u"[Risorse] ERR! Impossibile scrivere il file \"%s\"."_s, {esito.FilePathAndName}));
    });
    if (!nuovi.Risorse) nuovi.Risorse = std::make_unique<TRisorse>();

    passo(u"[Pacchetti]"_s, [&] {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false);
        if (danneggiato(u"[Pacchetti]"_s, path, u"dei pacchetti"_s) || nonCreare(path) ||
            mancanteNonConsentito(u"[Pacchetti]"_s, path, u"dei pacchetti"_s,
                                  u"Scrivere al suo posto i pacchetti dimostrativi?"_s,
                                  u"i pacchetti dimostrativi non sono stati scritti."_s))
            return;
        TCaricaFileLocale_Esito esito;
        nuovi.Pacchetti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito);
        if (nuovi.Pacchetti) {
            // A package whose price list does not read is there, that price list cleared: said.
            if (!esito.Danno.isEmpty()) riporta(u"[Pacchetti] "_s + esito.Danno);
            return;
        }
        // As with the resources: an unreadable file is reported and left alone, and the list in
        // memory becomes an empty one.
        if (esito.FileNonLeggibile()) {
            riporta(u"[Pacchetti] "_s + esito.Messaggio);
            return;
        }
        nuovi.Pacchetti = TDatiDemo_Pacchetti::CreaPacchettiDEMO();
        if (!TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(nuovi.Pacchetti.get()))
            riporta(Format(u"[Pacchetti] ERR! Impossibile scrivere il file \"%s\"."_s, {esito.FilePathAndName}));
    });
    if (!nuovi.Pacchetti) nuovi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();

    // The complete price list is not held here, and a missing one is not written (its default
    // follows the topology): the file is only checked, so that a damaged one is reported before
    // an editor or the price lists meet it, and left as it is.
    passo(u"[Listino]"_s, [&] {
        if (danneggiato(u"[Listino]"_s, TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false),
                        u"del listino"_s))
            return;
        // The list that was read is thrown away; only the outcome counts. This finds files that
        // hold a valid JSON object but do not read as a price list, which the check above lets
        // through.
        TCaricaFileLocale_Esito esito;
        (void)TListinoCompletoFactory::Read(&esito);
        if (esito.FileNonLeggibile()) riporta(u"[Listino] "_s + esito.Messaggio);
    });

    // The hand-over: every list and the topology in one step, then the controllers are told.
    // A topology saved since the file was read is newer than what this load read: it stays.
    std::lock_guard consegna(FConsegnaTopologiaLock);
    // A topology was saved while the files were being read, so the controller's is taken instead
    // of the one read earlier. The save holds the same lock until it is done, so its topology is
    // complete by now.
    if (FTopologieSostituite != topologieSostituiteAllaLettura) {
        std::lock_guard lock(FControllerTopologia->FLock);
        if (FControllerTopologia->FModello) topologia = FControllerTopologia->FModello;
    }
    // Set around the two calls that follow, so that the controller's callback does not publish
    // what Pubblica publishes here. It must be cleared afterwards, or later changes made on this
    // thread would not reach the snapshot.
    FThreadPubblicazione = std::this_thread::get_id();
    Pubblica(std::move(nuovi), true, topologia, false);
    // Listeners run inside this call and may raise. The data are in use by then, so an error
    // becomes a message and the rest of the hand-over is completed.
    try {
        // The controller gets the same object that the snapshot holds, or is emptied with null.
        // The selected beach is not restored as after a save: the start-up beach is selected.
        FControllerTopologia->Modello_ImpostaLetto(topologia, percorsoTopologia);
    } catch (const std::exception& e) {
        riporta(u"[Topologia] ERR! "_s + ExceptionMessageText(e));
    } catch (...) {
        riporta(u"[Topologia] ERR!"_s);
    }
    FThreadPubblicazione = std::thread::id();
    {
        // Stored after the controllers were told, so that an error raised there is among the
        // messages.
        std::lock_guard lock(FDatiLock);
        FStato->Messaggi = messaggi;
    }
    // Set also when steps have failed: the project counts as loaded with what could be read, and
    // FindModel does not start another load at each call.
    FCaricaDatiEseguito = true;
    return topologia != nullptr;
}

// The flags are read when a load starts, so they have to be set before CaricaDati; a load already
// running keeps the values it began with.
void TCalvexa::ImpostaCreazioneFileMancanti(bool a_topologia, bool a_dati, bool a_primoAvvio) {
    FPuoCreareTopologia = a_topologia;
    FPuoCreareDati = a_dati;
    FPrimoAvvio = a_primoAvvio;
}

// Drops the project's lists, except the users, and leaves a topology without beaches. The dropped
// lists are null afterwards and not empty, until the next load.
void TCalvexa::DeallocaDati() {
    std::lock_guard carica(FCaricamentoLock);
    const TCalvexa_Unit_detail::TInCaricamento inCaricamento;
    // Makes the next FindModel load the project again.
    FCaricaDatiEseguito = false;
    // First of all, as the selected beach is a pointer into the topology that is about to be
    // replaced.
    FControllerSpiaggia->Deseleziona();
    // The topology keeps its header and loses its beaches: a new object, so that a reader still
    // holding the old one keeps it whole.
    std::shared_ptr<TTopologia> vuota;
    // Without a topology there is nothing to empty: vuota stays null and the publication below
    // leaves the topology alone.
    if (const auto attuale = FControllerTopologia->TopologiaCondivisa())
        vuota = Condividi(CopiaTopologia(*attuale, false));
    FThreadPubblicazione = std::this_thread::get_id();
    Pubblica(TCalvexa_NuoviElenchi(), vuota != nullptr, vuota, true);
    if (vuota) {
        // The controller gets the object just published, with its flags and path kept and no
        // listener called. The beach controller is therefore pointed to it by hand below;
        // otherwise its pointer would still lead to the old topology.
        FControllerTopologia->Modello_Sostituisci(vuota);
        std::lock_guard lock(FControllerSpiaggia->FLock);
        FControllerSpiaggia->FTopologia = vuota.get();
    }
    FThreadPubblicazione = std::thread::id();
}

// Finds a resource or a package by id, loading the project on first use. It uses the plain getters
// and therefore has their thread rule. An unknown id or another type gives null.
TModel_Base* TCalvexa::FindModel(int32_t a_modelType, const QString& a_modelId) {
    // Tested here without the lock, so that calls after a load cost little, and a second time
    // under the lock, because another thread may have finished the load in between.
    if (!FCaricaDatiEseguito.load()) {
        bool carica = false;
        {
            // A load already running on another thread is waited for, not repeated.
            std::lock_guard attesa(FCaricamentoLock);
            carica = !FCaricaDatiEseguito.load();
        }
        // Called after the lock is released, since CaricaDati takes it itself. Its answer is about
        // the topology, so it does not matter for the search in these lists.
        if (carica) (void)CaricaDati();
    }
    switch (a_modelType) {
        case kModelType_Risorsa: {
            TRisorse* risorse = Risorse();
            return risorse ? risorse->Find(a_modelId) : nullptr;
        }
        case kModelType_Pacchetto: {
            TElencoDi_Pacchetto* pacchetti = Pacchetti();
            return pacchetti ? pacchetti->Find(a_modelId) : nullptr;
        }
        default:
            return nullptr;
    }
}

// Reads the companies again and publishes them alone; the other lists and the topology stay. It
// waits for a load in progress, so the two publications follow one another.
void TCalvexa::CaricaCache_AziendaSoggetto() {
    std::lock_guard carica(FCaricamentoLock);
    TCalvexa_NuoviElenchi nuovi;
    QString messaggio;
    try {
        bool nonLeggibile = false;
        nuovi.AziendeSoggetto = TModello_AziendaSoggetto_Repository::CaricaPerAvvio(&nonLeggibile, &messaggio);
    } catch (const std::exception& e) {
        messaggio = ExceptionMessageText(e);
    }
    // A failed read publishes an empty list: left empty, the entry would keep the old companies in
    // use without a sign of the failure beyond the log.
    if (!nuovi.AziendeSoggetto) nuovi.AziendeSoggetto = std::make_unique<TAziendeSoggetto>();
    if (!messaggio.isEmpty())
        if (const auto log = LogProgetto()) log->WriteLine(u"[CaricaCache_AziendaSoggetto] "_s + messaggio);
    Pubblica(std::move(nuovi), false, nullptr, false);
}

// The same for the users: one list is read again and published while the rest of the project
// stays.
void TCalvexa::CaricaCache_TabellaUtenti() {
    std::lock_guard carica(FCaricamentoLock);
    TCalvexa_NuoviElenchi nuovi;
    try {
        nuovi.Utenti = TUtente_Factory::CaricaPerAvvio();
    } catch (const std::exception& e) {
        if (const auto log = LogProgetto()) log->WriteLine(u"[CaricaCache_TabellaUtenti] "_s + ExceptionMessageText(e));
    }
    // As for the companies, an empty list stands for a read that gave nothing.
    if (!nuovi.Utenti) nuovi.Utenti = std::make_unique<TUtente_List>();
    Pubblica(std::move(nuovi), false, nullptr, false);
}

// Acts on the controller alone; its callbacks then update the snapshot and the selected beach.
// False means that the default file is missing or did not read, and the project then has no
// topology.
bool TCalvexa::Topologia_CaricaFileLocale_Default() { return FControllerTopologia->ModelloDefault_CaricaFileLocale(); }

// Reads without publishing: the caller owns the list, and it comes into use only through a
// publication such as SostituisciElenchi.
std::unique_ptr<TStagioni> TCalvexa::Seasons_LoadFromLocalJSONFile() {
    const auto repository = TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
        ServiceIID::ISeasonsRepository_LocalJSONFile);
    return repository->SelectAll();
}

// Writes the list it is given, which stays with the caller and need not be the one in use.
bool TCalvexa::Seasons_SaveInLocalJSONFile(TStagioni* ASeasons) {
    const auto repository = TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
        ServiceIID::ISeasonsRepository_LocalJSONFile);
    return repository->SaveAll(ASeasons);
}

// The file holds the seasons as one list, so the whole of a_elenco is written whichever season was
// changed; that is why the second argument has no name.
bool TCalvexa::Repository_Stagioni_Update(TStagioni* a_elenco, TStagione*) {
    try {
        (void)Seasons_SaveInLocalJSONFile(a_elenco);
    } catch (...) {
    }
    return true;
}

// The whole list of resources is written here too, not the single one that changed.
bool TCalvexa::Repository_Risorse_Update(TRisorse* a_elenco, TRisorsa*) {
    (void)TCalvexa_Risorse_JsonWriter::SalvaFileLocale(a_elenco);
    return true;
}

// Takes the list and the changed package like its two siblings, and again writes the list as a
// whole.
bool TCalvexa::Repository_Pacchetti_Update(TElencoDi_Pacchetto* a_elenco, TPacchetto*) {
    (void)TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(a_elenco);
    return true;
}

bool TCalvexa::ImpostaOperatoreRicordato(QString* a_messaggio) {
    // Cleared first, so that the text tells two refusals apart: false with an empty text is the
    // controller's own answer, false with a text means that an exception was caught. a_messaggio
    // may be null.
    if (a_messaggio) a_messaggio->clear();
    try {
        return TPassword_Controller::Instance()->ImpostaDaFileDiControllo();
    } catch (const std::exception& e) {
        if (a_messaggio) *a_messaggio = u"[MainView.Access] "_s + ExceptionMessageText(e);
    } catch (...) {
        if (a_messaggio) *a_messaggio = u"[MainView.Access] "_s + ErrorMessageText();
    }
    return false;
}
