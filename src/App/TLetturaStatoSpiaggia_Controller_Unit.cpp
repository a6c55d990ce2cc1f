/*
 * Runs beach-state readings on worker threads and hands each result to the controller that asked
 * for it. A request enters the controller, which keeps one reading running and at most one
 * waiting, gives the running one a fresh token and starts a thread. The thread reads the bookings
 * from the embedded repository or the server, builds the occupancy and queues a message to the
 * application's thread. There the controller compares tokens, passes the result to its callback
 * and starts the waiting request. Flag, token and waiting request share one lock, and the callback
 * must be set before a result arrives, or the result is only logged.
 */
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"

#include <QCoreApplication>
#include <QThread>
#include <QUuid>

#include "App/BookingEventsParser_Unit.h"
#include "Foundation/RestituisciMemoria_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/BookingState_XMLSerializer_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "App/TPostiDellaLettura_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kControllerClass = u"TLetturaStatoSpiaggia_Controller"_s;
const QString kHandler = u"RicevutoMsgLetturaTerminata"_s;

QString TLetturaStatoSpiaggia_Controller_B(bool a_value) { return a_value ? u"True"_s : u"False"_s; }

// The main thread is taken to be the one the application object lives in; without an application
// object the answer is false.
bool TLetturaStatoSpiaggia_Controller_IsMainThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
}  // namespace

// ---- message

TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message::TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message(
    const QString& AToken, std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> APayload)
    : FToken(AToken), FPayload(std::move(APayload)) {}

// Defined where the result's type is complete, which the unique_ptr needs to delete it: a payload
// nobody took is freed with the message.
TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message::~TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message() = default;

// Works once for each message: the first taker's name is kept, and a second call throws with that
// name. The flag, not the pointer, decides, so a null payload also counts as transferred after the
// first call. It is const because handlers get the message by const reference.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>
TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message::GetDataResultTakeOwnership(const QString& ANewOwnerDisplayText) const {
    std::lock_guard lock(FLock);
    if (FPayloadOwnershipTransferred)
        throw Exception(Format(u"Ownership already transferred to \"%s\"."_s, {FPayloadOwnershipTransferredTo}));
    FPayloadOwnershipTransferred = true;
    FPayloadOwnershipTransferredTo = ANewOwnerDisplayText;
    // The move is needed because a member is not moved out implicitly, and a unique_ptr cannot be
    // copied. The return value is built before the lock is released.
    return std::move(FPayload);
}

// The message stays the owner: the pointer is good only until someone takes the result or the
// message is destroyed. The lock covers the fetching of the pointer, not its later use.
const TLetturaStatoSpiaggiaNelPeriodo_Risultato* TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message::GetDataResultAsRef()
    const {
    std::lock_guard lock(FLock);
    if (FPayloadOwnershipTransferred)
        throw Exception(Format(u"Ownership already transferred to \"%s\"."_s, {FPayloadOwnershipTransferredTo}));
    return FPayload.get();
}

// False both after a transfer and when the message was made with a null payload, so a handler can
// ask here instead of catching the exception of the other two.
bool TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message::GetDataResultExists() const {
    std::lock_guard lock(FLock);
    return !FPayloadOwnershipTransferred && FPayload;
}

// ---- reading thread

QString TThreadLetturaStatoSpiaggia::Token() const {
    std::lock_guard lock(FLock);
    return FToken;
}

// Returns as soon as the thread is started. True says nothing about the outcome: a reading that
// fails still sends its message, with the same token and a failed result.
bool TThreadLetturaStatoSpiaggia::AvviaLetturaDelloStatoSpiaggaNelPeriodo(
    const QString& a_token, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro_prenotazioni,
    std::unique_ptr<TPeriodoDiOsservazione> a_periodoDiOsservazione_disegno, std::shared_ptr<const TTopologia> a_topologia) {
    {
        std::lock_guard lock(FLock);
        FToken = a_token;
    }
    // Everything the reading needs travels with it: the thread object may go while it runs.
    std::shared_ptr<TPeriodoDiOsservazione> period(std::move(a_periodoDiOsservazione_disegno));
    QThread* thread = QThread::create([a_token, filter = std::move(a_filtro_prenotazioni), period,
                                       topology = std::move(a_topologia)]() mutable {
        std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> result =
            EseguiLettura(filter, period.get(), topology);
        // Lets go of the drawing period once the build has used it, without waiting for the
        // closure itself to be destroyed.
        period.reset();
        InternalSendDataReadyMessage(a_token, std::move(result));
    });
    if (!thread) throw Exception(u"ASync operation start failed."_s);
    // Nobody keeps the thread pointer, so the thread object deletes itself when it finishes. The
    // connection comes before start(), or a very short reading could finish before it is made.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return true;
}

namespace {
// The limit is included: a list of 9999 bookings is a short reading, one of 10000 a long one.
constexpr int kPrenotazioniDiUnaLetturaLunga = 10000;

// A result without a list, as a failed one may be, counts as short.
bool LetturaLunga(const TLetturaStatoSpiaggiaNelPeriodo_Risultato& a_result) {
    return a_result.POList() && a_result.POList()->Count() >= kPrenotazioniDiUnaLetturaLunga;
}

// A season's reading frees the parse buffers and batches of its threads, and glibc keeps them in
// those threads' arenas: hand them back, so that the desk holds what the result holds. A short
// reading (the day on show, read again every few seconds) frees too little to be worth the walk.
// On the freeing thread: the reading is not held up by the walk, nor by a merge's step it waits for.
void RestituisciMemoriaDellaLettura(const TLetturaStatoSpiaggiaNelPeriodo_Risultato& a_result) {
    // The function captures nothing of the result, which is by then free to travel on to its
    // receiver.
    if (LetturaLunga(a_result)) TLiberaInDisparte::Affida_Funzione([] { RestituisciMemoriaLiberata(); });
}

using TRisultato = TLetturaStatoSpiaggiaNelPeriodo_Risultato;
using TFiltro = std::shared_ptr<const IRepository_Prenotazioni_Select_Args>;

// Where a reading reads its bookings: one way for each data location.
class ILetturaStore {
public:
    virtual ~ILetturaStore() = default;
    // The reading whole, occupancy included, when the store computes it itself; else null.
    virtual std::unique_ptr<TRisultato> LetturaCompleta(const TFiltro&, const TPeriodoDiOsservazione*) const {
        return nullptr;
    }
    // Reads the bookings only; EseguiLettura builds the occupancy afterwards. The topology, the
    // cell count and the free-days flag are there for a store that can count while it reads.
    virtual std::unique_ptr<TRisultato> Leggi(const TFiltro& a_filtro, const std::shared_ptr<const TTopologia>& a_topologia,
                                              const TPeriodoDiOsservazione* a_disegno, int32_t a_celle,
                                              bool a_giorniLiberi) const = 0;
};

// Has the same form as the controller's tokens but is a separate value: it goes with the request
// to the server, while the finished message is matched on the controller's own.
QString NuovoToken() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

class TLetturaStore_Embedded final : public ILetturaStore {
public:
    std::unique_ptr<TRisultato> Leggi(const TFiltro& a_filtro, const std::shared_ptr<const TTopologia>& a_topologia,
                                      const TPeriodoDiOsservazione* a_disegno, int32_t a_celle,
                                      bool a_giorniLiberi) const override {
        return TThreadLetturaStatoSpiaggia::LetturaEmbedded(a_filtro, a_topologia, a_disegno, a_celle, a_giorniLiberi);
    }
};

// Leaves the topology, the cell count and the free-days flag unused, since nothing is counted
// beside a server read.
class TLetturaStore_Server final : public ILetturaStore {
public:
    std::unique_ptr<TRisultato> LetturaCompleta(const TFiltro& a_filtro, const TPeriodoDiOsservazione* a_disegno) const override {
        // Null is not a failure here: it sends EseguiLettura on to Leggi.
        if (!TThreadLetturaStatoSpiaggia::kCalcoliSulServer) return nullptr;
        return TThreadLetturaStatoSpiaggia::LetturaServer_CalcoliSulServer(NuovoToken(), a_filtro, a_disegno);
    }
    std::unique_ptr<TRisultato> Leggi(const TFiltro& a_filtro, const std::shared_ptr<const TTopologia>&,
                                      const TPeriodoDiOsservazione* a_disegno, int32_t, bool) const override {
        return TThreadLetturaStatoSpiaggia::LetturaServer(NuovoToken(), a_filtro, a_disegno);
    }
};

// The store of where the data live now, from the factory that gives the writes theirs.
const ILetturaStore& LetturaStore() {
    // Both stores are without state and live until the program ends, so the returned reference
    // stays valid for a whole reading. Several readings may get here at once, and the language
    // makes the first initialisation of a local static thread-safe.
    static const TLetturaStore_Embedded embedded;
    static const TLetturaStore_Server server;
    return *TClientSideRepositoryFactory::PerLuogoDeiDati<const ILetturaStore*>(&embedded, &server);
}
}  // namespace

// Turns what a reading throws into a failed result, so that the worker has something to send and
// the controller does not wait for ever; an exception leaving the thread's function would end the
// program. A reading either comes complete from the store or is read first and given its occupancy
// here.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> TThreadLetturaStatoSpiaggia::EseguiLettura(
    const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, const std::shared_ptr<const TTopologia>& a_topologia,
    bool a_giorniLiberi) {
    // One project for the whole reading, alive whatever a reload does meanwhile.
    const TCalvexa_TieniDati tieni;
    try {
        // The store, taken once per reading.
        const ILetturaStore& store = LetturaStore();
        // A complete reading that failed is still not null, so it is returned as it is and the
        // other way is not tried. Nothing below is applied to a complete reading, neither the
        // topology nor the occupancy.
        if (auto completa = store.LetturaCompleta(a_filtro_prenotazioni, a_periodoDiOsservazione_disegno)) return completa;
        // The spots counted, found once for both the read and the build (a walk of every spot).
        const int32_t celle = CelleContate(a_filtro_prenotazioni, a_topologia);
        std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> result =
            store.Leggi(a_filtro_prenotazioni, a_topologia, a_periodoDiOsservazione_disegno, celle, a_giorniLiberi);
        if (a_topologia) result->SetTopologia(a_topologia);
        // A failed result returned by Leggi passes through here too, as only an exception leaves
        // this path early.
        Internal_CalcolaOccupazione(result.get(), a_filtro_prenotazioni, a_periodoDiOsservazione_disegno, celle,
                                    a_giorniLiberi);
        // A season's, here, off the thread that saves, which would make them otherwise; a short
        // reading (the day on show, read again every few seconds) is not held up for what its
        // first save makes in a few milliseconds.
        if (LetturaLunga(*result)) result->PreparaIndiciPerISalvataggi();
        RestituisciMemoriaDellaLettura(*result);
        return result;
    } catch (const Exception& e) {
        return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(e.Message());
    } catch (const std::exception& e) {
        return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(QString::fromUtf8(e.what()));
    } catch (...) {
        return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(u"Unknown error."_s);
    }
}

// Works in a fixed order: prepare the places, read with them observing, take the list, conclude
// the counts on it, then move both into the result. Without a topology, or when the filter asks
// for no occupancy, the places stay null and the bookings are read just the same.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> TThreadLetturaStatoSpiaggia::LetturaEmbedded(
    const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const std::shared_ptr<const TTopologia>& a_topologia, const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
    int32_t a_numeroTotaleDiCelle, bool a_giorniLiberi) {
    // EseguiLettura turns this into a failed reading with this text.
    if (!a_filtro_prenotazioni) throw Exception(u"Argument is null: Filtro."_s);
    // The spots' places found by the threads that make the bookings, while the read goes on,
    // with the occupancies and free days the reading's build will ask for (the same spots as
    // LetturaStatoSpiaggia_CalcolaOccupazione counts).
    std::unique_ptr<TPostiDellaLettura> posti;
    if (a_topologia && a_filtro_prenotazioni->GetGeneraStatoOccupazione())
        if (auto indice = TTopologia_IndiceCelle::Di(a_topologia.get())) {
            posti = std::make_unique<TPostiDellaLettura>(std::move(indice), a_topologia.get());
            // The same condition on the periods as in Internal_CalcolaOccupazione, so nothing is
            // counted that the build would not ask for. A negative cell count means not counted
            // yet and is worked out here; zero or more is used as given, which spares a second
            // walk when EseguiLettura has already counted.
            if (a_filtro_prenotazioni->GetPeriodo() || a_periodoDiOsservazione_disegno)
                posti->ContaAncheOccupazioniEGiorniLiberi(
                    a_filtro_prenotazioni->GetPeriodo(), a_periodoDiOsservazione_disegno,
                    a_numeroTotaleDiCelle >= 0 ? a_numeroTotaleDiCelle : CelleContate(a_filtro_prenotazioni, a_topologia),
                    a_giorniLiberi);
        }
    std::unique_ptr<TRepository_Prenotazioni_Select_Result> selection;
    {
        // The observer's life is this block, so it is in place for the whole read and gone before
        // the counts are concluded.
        const TRepository_PO_OsservaLotti osserva(posti.get());
        // The cast only drops the const of the shared filter, because the repository's parameter
        // is a pointer to a non-const one.
        selection = TRepository_Prenotazioni::LeggiPrenotazioni(
            std::const_pointer_cast<IRepository_Prenotazioni_Select_Args>(a_filtro_prenotazioni));
    }
    std::unique_ptr<TElencoDi_Prenotazione> list = selection->TakePOList();
    // The counts made beside the read finished, when the list is the one read.
    if (posti) (void)posti->Concludi(list.get());
    // The repository answers no list when its query failed: that is a failed reading, not an empty beach.
    if (!list)
        return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(
            u"[BeachStateReading] ERR! Bookings selection failed."_s);
    // Copied out first, because the list is moved into the result just below.
    const QString debug = list->GetDebugSb();
    // The period is the one of the filter the selection carries. The null last argument is where
    // LetturaServer gives the events grouped by date.
    auto result = std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(
        true, QString(), selection->FFiltro()->GetPeriodo(), std::move(list), nullptr);
    result->DebugTextFromRepository = debug;
    result->ImpostaPostiDellaLettura(std::move(posti));
    return result;
}

// Sends the filter and the drawing period in one request and reads the whole result from the
// reply, occupancy included. An exception while the reply is being read is not caught here and
// goes up to EseguiLettura.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> TThreadLetturaStatoSpiaggia::LetturaServer_CalcoliSulServer(
    const QString& a_token, const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno) {
    TClientRestRequest_SelectBooking request;
    request.FToken = a_token;
    request.SetFilter_Copy(std::const_pointer_cast<IRepository_Prenotazioni_Select_Args>(a_filtro_prenotazioni));
    request.SetObservationPeriod_Copy(a_periodoDiOsservazione_disegno);
    QString reply;
    try {
        const auto service = TClientSide_RESTRequestServiceFactory::GetRESTRequestService();
        // A missing service gives an empty reply, and so does a failure while the request's text
        // is written, since that happens inside the same try.
        reply = service ? service->GetBooking(TClientRestRequest_SelectBooking_JSONWriter::WriteToText(&request)) : QString();
    } catch (...) {
        reply.clear();  // the transport's own failures: as an empty reply
    }
    // Fails with an empty text: the cause is not kept.
    if (reply.isEmpty()) return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(QString());
    return TBookingState_XMLSerializer::DeserializeBookingData(reply);
}

// Gets the bookings and their events grouped by date, without occupancy, which EseguiLettura adds.
// An empty reply fails with an empty text, like in LetturaServer_CalcoliSulServer.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> TThreadLetturaStatoSpiaggia::LetturaServer(
    const QString& a_token, const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno) {
    const QString reply = TREST_GetBookingEvents::GetBookingEvents(
        a_token, a_filtro_prenotazioni, a_periodoDiOsservazione_disegno, false, 0, true, 0, true, 0, true, 0);
    if (reply.isEmpty()) return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(QString());
    try {
        std::shared_ptr<IParseBookingEventsResult> parsed = BookingEventsParserJSON_Crea(reply);
        // A reply that was parsed but reports no success becomes the error text itself, so what
        // the server answered is not lost.
        if (!parsed->GetSuccess()) return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(reply);
        // The period comes from the caller's filter, not from the reply, and is null when there is
        // no filter.
        auto result = std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(
            true, QString(), a_filtro_prenotazioni ? a_filtro_prenotazioni->GetPeriodo() : nullptr,
            parsed->GetBookingList(true), parsed->GetBookingResourceEventGroupByDate(true));
        result->LastModifiedBookingEventsId = parsed->GetLastModifiedBookingEventsId();
        result->LastModifiedResourceEventId = parsed->GetLastModifiedBookingResourceEventsId();
        result->LastModifiedDisplacementEventId = parsed->GetLastModifiedDisplacementEventId();
        return result;
    } catch (const Exception& e) {
        // Other kinds of exception go up to EseguiLettura, which makes a failed result of them as
        // well.
        return TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(e.Message());
    }
}

// For a caller that already holds a result: it counts the cells itself and always includes the
// free days, which EseguiLettura leaves to its flag.
void TThreadLetturaStatoSpiaggia::LetturaStatoSpiaggia_CalcolaOccupazione(
    TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato,
    const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, const std::shared_ptr<const TTopologia>& a_topologia) {
    Internal_CalcolaOccupazione(a_risultato, a_filtro_prenotazioni, a_periodoDiOsservazione_disegno,
                                CelleContate(a_filtro_prenotazioni, a_topologia), true);
}

// Without a topology the count is 0; without a filter the topology is asked with an empty list of
// beaches. The read and the build must use the same figure, so both take it from here.
int32_t TThreadLetturaStatoSpiaggia::CelleContate(
    const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const std::shared_ptr<const TTopologia>& a_topologia) {
    return a_topologia ? a_topologia->NumeroTotaleDiCelle(a_filtro_prenotazioni ? a_filtro_prenotazioni->GetBeachIDs()
                                                                                : QStringList())
                       : 0;
}

// Does nothing without a result, without any period, or when the filter says no occupancy is
// wanted.
void TThreadLetturaStatoSpiaggia::Internal_CalcolaOccupazione(
    TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato,
    const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, int32_t a_celle, bool a_giorniLiberi) {
    if (!a_risultato) return;
    // One period is enough, the filter's or the drawing's.
    const bool hasPeriod = (a_filtro_prenotazioni && a_filtro_prenotazioni->GetPeriodo()) || a_periodoDiOsservazione_disegno;
    if (!hasPeriod) return;
    // Only a filter can refuse: with a null filter and a drawing period the occupancy is built.
    if (a_filtro_prenotazioni && !a_filtro_prenotazioni->GetGeneraStatoOccupazione()) return;
    if (a_giorniLiberi)
        a_risultato->GeneraStatoOccupazioneEGiorniLiberi(a_periodoDiOsservazione_disegno, a_celle);
    else
        a_risultato->GeneraSoloStatoOccupazione(a_periodoDiOsservazione_disegno, a_celle);
}

// Called on the worker thread, moves the result over to the application's thread and returns
// without waiting for the handlers. Without an application object there is nobody to deliver to,
// and the result is freed on return.
void TThreadLetturaStatoSpiaggia::InternalSendDataReadyMessage(
    const QString& a_token, std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_data) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // The closure is the only holder of the result until the message takes it; if the closure
    // never runs (the program ends first), the holder frees it.
    auto holder = std::make_shared<std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>>(std::move(a_data));
    // Queued, so the closure runs from the event loop of the application's thread and the
    // subscribers are called there, not on the worker. The shared_ptr keeps the closure copyable,
    // which a captured unique_ptr would not.
    QMetaObject::invokeMethod(
        app,
        [a_token, holder]() {
            // The message lives only for this call: a result that no subscriber takes is freed at
            // the end of the closure, and no handler may keep a pointer to the message.
            TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message msg(a_token, std::move(*holder));
            try {
                TMessageManager::DefaultManager().SendMessage(nullptr, msg);
            } catch (const std::exception& e) {
                // Logged and stopped here, as an exception must not escape into Qt's event loop.
                StatoSpiaggia_Log_ScriviRisultato(u"[TThreadLetturaStatoSpiaggia] ERR! "_s + QString::fromUtf8(e.what()));
            }
        },
        Qt::QueuedConnection);
}

// ---- controller

struct TLetturaStatoSpiaggia_Controller::TRichiesta {
    // Becomes FCurrentCallerName when the reading starts, and serves the log only.
    QString CallerName;
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> Filtro;
    // Owned by the request, which can therefore be moved but not copied, and serves for one start.
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDisegno;
    std::shared_ptr<const TTopologia> Topologia;
};

TLetturaStatoSpiaggia_Controller::TLetturaStatoSpiaggia_Controller(const QString& AOwnerName) : FOwnerName(AOwnerName) {}

TLetturaStatoSpiaggia_Controller::~TLetturaStatoSpiaggia_Controller() { PrimaDiChiamareFree(); }

// Can be called more than once; the destructor calls it too. Unsubscribing comes first, since the
// subscription holds a bare pointer to this controller. Afterwards a new reading is refused.
void TLetturaStatoSpiaggia_Controller::PrimaDiChiamareFree() {
    if (FFreed) return;
    FFreed = true;
    if (FThread_MessaggeSubscriberId != -1) {
        TMessageManager::DefaultManager().Unsubscribe<TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message>(
            FThread_MessaggeSubscriberId);
        FThread_MessaggeSubscriberId = -1;
    }
    FOnDataReceivedProc = nullptr;
    // Does not stop a reading under way: it runs on with what it carries, and its message no
    // longer finds this controller among the subscribers.
    FThread.reset();
    std::lock_guard lock(FState_LockObj);
    FQueued.reset();
}

// Speaks of the running reading, not of a queued request.
bool TLetturaStatoSpiaggia_Controller::IsWaiting() const {
    std::lock_guard lock(FState_LockObj);
    return FState;
}

// Empty when no reading is running.
QString TLetturaStatoSpiaggia_Controller::WaitingToken() const {
    std::lock_guard lock(FState_LockObj);
    return FState_Token;
}

// Can be true while IsWaiting is false: inside the data callback the finished reading has already
// ended, and the queued one has not started yet.
bool TLetturaStatoSpiaggia_Controller::HasQueuedReading() const {
    std::lock_guard lock(FState_LockObj);
    return FQueued != nullptr;
}

// True means started or queued, and AQueued tells which; false comes with a text in AErrorMessage.
// The period is taken over in every case, so a caller that wants to try again needs a new one.
bool TLetturaStatoSpiaggia_Controller::AvviaLetturaDelloStatoSpiaggaNelPeriodo(
    const QString& ACallerName, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro_prenotazioni,
    std::unique_ptr<TPeriodoDiOsservazione> a_periodoDiOsservazione_disegno, std::shared_ptr<const TTopologia> a_topologia,
    QString& AErrorMessage, bool* AQueued) {
    AErrorMessage.clear();
    if (AQueued) *AQueued = false;
    if (FFreed) {
        AErrorMessage = Format(u"[Bookings Controller] Error: \"%s\"."_s, {u"ASync operation start failed."_s});
        return false;
    }
    TRichiesta request{ACallerName, std::move(a_filtro_prenotazioni), std::move(a_periodoDiOsservazione_disegno),
                       std::move(a_topologia)};
    {
        std::lock_guard lock(FState_LockObj);
        // Checked and stored under one lock: otherwise the running reading could end in between,
        // and StartQueued would find nothing to start. For example, with A running, a request B
        // and then a request C leave only C waiting, and B never gives a result.
        if (FState) {
            // Kept to run as soon as the running reading has delivered; a newer request replaces
            // an older waiting one, so the view always gets the state it asked for last.
            FQueued = std::make_unique<TRichiesta>(std::move(request));
            if (AQueued) *AQueued = true;
            return true;
        }
    }
    // Called with the lock released, as Internal_Avvia takes it itself.
    return Internal_Avvia(request, AErrorMessage);
}

// Used both for a direct request and for a queued one. The moves empty ARichiesta, so it cannot be
// started a second time.
bool TLetturaStatoSpiaggia_Controller::Internal_Avvia(TRichiesta& ARichiesta, QString& AErrorMessage) {
    QString token;
    {
        std::lock_guard lock(FState_LockObj);
        // Flag and token are set before the thread starts: a quick reading may deliver before this
        // method returns, and its message would be refused if the token were not in place.
        FState = true;
        FState_Token = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        token = FState_Token;
        FCurrentCallerName = ARichiesta.CallerName;
        FCurrentUseSW.restart();
    }
    bool started = false;
    try {
        if (!FThread) FThread = std::make_unique<TThreadLetturaStatoSpiaggia>();
        // Subscribed at the first start, before any thread can send, and kept for the following
        // readings; -1 means not subscribed.
        if (FThread_MessaggeSubscriberId == -1)
            FThread_MessaggeSubscriberId =
                TMessageManager::DefaultManager().SubscribeToMessage<TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message>(
                    [this](const void*, const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& a_msg) {
                        LetturaStatoSpiaggiaNelPeriodo_Terminata(&a_msg);
                    });
        started = FThread->AvviaLetturaDelloStatoSpiaggaNelPeriodo(token, std::move(ARichiesta.Filtro),
                                                                   std::move(ARichiesta.PeriodoDisegno),
                                                                   std::move(ARichiesta.Topologia));
    } catch (...) {
        // The cause is dropped: the caller gets the general text set below.
        started = false;
    }
    if (!started) {
        AErrorMessage = Format(u"[Bookings Controller] Error: \"%s\"."_s, {u"ASync operation start failed."_s});
        // Without this the controller would go on waiting for a message that will not come, and
        // would queue every later request.
        EndReadingState();
    }
    return started;
}

// Makes the controller free for another reading; it leaves the queued request alone.
void TLetturaStatoSpiaggia_Controller::EndReadingState() {
    std::lock_guard lock(FState_LockObj);
    FState_Token.clear();
    FState = false;
    FCurrentCallerName.clear();
    // With the timer invalid, a message arriving later is logged with 0 ms instead of a time that
    // means nothing.
    FCurrentUseSW.invalidate();
}

// Receives the finished messages of other controllers too, so it accepts only the token it waits
// for. A null message, one of another type or one with another token is logged and changes
// nothing: the running reading goes on being awaited.
void TLetturaStatoSpiaggia_Controller::LetturaStatoSpiaggiaNelPeriodo_Terminata(const TMessageBase* AMessage) {
    if (!AMessage) {
        StatoSpiaggia_Log_ScriviRisultato(Format(u"[%s].%s. ERROR. Message is null."_s, {kControllerClass, kHandler}));
        return;
    }
    const auto* msg = dynamic_cast<const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message*>(AMessage);
    if (!msg) {
        StatoSpiaggia_Log_ScriviRisultato(Format(u"[%s].%s. ERROR. Message ClassName: \"%s\"."_s,
                                                 {kControllerClass, kHandler, QString::fromLatin1(typeid(*AMessage).name())}));
        return;
    }
    bool accepted = false;
    QString stateText;
    {
        std::lock_guard lock(FState_LockObj);
        // The flag is tested as well, because the token is empty when nothing is running and an
        // empty message token would then match.
        accepted = FState && msg->GetToken() == FState_Token;
        if (!accepted) {
            const qint64 ms = FCurrentUseSW.isValid() ? FCurrentUseSW.elapsed() : 0;
            // Composed under the lock, so that flag, token and caller belong to the same moment,
            // and written to the log after the lock is released.
            stateText = Format(
                u"STATE ERROR. IsWaiting: %s, WaitForToken: \"%s\", MessageToken: \"%s\", CurrentCallerName: \"%s\", CurrentUse: %d ms."_s,
                {TLetturaStatoSpiaggia_Controller_B(FState), FState_Token, msg->GetToken(), FCurrentCallerName, ms});
        }
    }
    const TStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory logText;
    if (!accepted) {
        StatoSpiaggia_Log_ScriviRisultato(
            u"Il messaggio DataReady non è quello atteso oppure non è stato richiesto da questo controller, e verrà ignorato.\n"_s +
            stateText);
        StatoSpiaggia_Log_ScriviRisultato(logText.GetLogText(msg, false));
        return;
    }
    // Logged while the message still holds its result, which OnDataReady takes away.
    StatoSpiaggia_Log_ScriviRisultato(logText.GetLogText(msg, false));
    // Ended before the callback runs, so that the callback may ask for a new reading and have it
    // started at once instead of queued.
    EndReadingState();
    if (FOnDataReceivedProc) {
        // From another thread the call blocks until the callback has returned, because msg points
        // to an object owned by the sender, which may be gone once this handler ends.
        if (TLetturaStatoSpiaggia_Controller_IsMainThread())
            OnDataReady(*msg);
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), [this, msg] { OnDataReady(*msg); },
                                      Qt::BlockingQueuedConnection);
    } else {
        StatoSpiaggia_Log_ScriviRisultato(
            Format(u"[%s].%s. ERROR. DataReadyEvent is null."_s, {kControllerClass, kHandler}));
    }
    // After the callback, so a result is delivered before the next reading starts. If the callback
    // has started a reading itself, the queued request stays and waits for that one.
    StartQueued();
}

void TLetturaStatoSpiaggia_Controller::OnDataReady(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& AMsg) {
    StatoSpiaggia_Log_ScriviRisultato(Format(u"[%s].OnDataReady() CurrentThread: %d, IsMainThread: %s"_s,
                                             {kControllerClass, qint64(quintptr(QThread::currentThreadId())),
                                              TLetturaStatoSpiaggia_Controller_B(TLetturaStatoSpiaggia_Controller_IsMainThread())}));
    // From here the message is empty, and another handler asking it for the result gets the
    // exception. Shared ownership lets the receiver keep the result beyond the callback.
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> result(
        AMsg.GetDataResultTakeOwnership(u"DBController.OnDataReady"_s));
    FOnDataReceivedProc(std::move(result));
}

// Takes the request out of the queue under the lock and starts it outside, leaving the place free
// for a newer request.
void TLetturaStatoSpiaggia_Controller::StartQueued() {
    std::unique_ptr<TRichiesta> next;
    {
        std::lock_guard lock(FState_LockObj);
        if (FState || !FQueued) return;
        next = std::move(FQueued);
    }
    QString error;
    // The caller of a queued request got its answer long before, so a failed start can only be
    // logged.
    if (!Internal_Avvia(*next, error)) StatoSpiaggia_Log_ScriviRisultato(error);
}
