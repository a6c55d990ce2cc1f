#pragma once
// The reading of the beach state of an observation period: the reading thread that reads the
// bookings from where the data live and computes the occupancy, the reading-finished message
// that brings the result to the main thread with the reading's token, and the controller
// through which a view asks for a reading and receives its result on the main thread.
//
// One reading runs at a time per controller. A reading asked while one runs is kept (the newest
// request replaces an older waiting one) and starts as soon as the running one has delivered.
#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "Foundation/MessageManager_Unit.h"

class IRepository_Prenotazioni_Select_Args;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPeriodoDiOsservazione;
class TTopologia;

// Ordinals are stored: never reorder.
enum class TRepositoryAccessMode_Enum : int32_t {
    ram_Embedded = 0,
    ram_LocalServer = 1,
    ram_LocalServer_CalcoliSulServer = 2,
    ram_LocalServer_BookingsEvents = 3,
};

class TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message final : public TMessageBase {
public:
    TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message(const QString& AToken,
                                                      std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> APayload);
    ~TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message() override;
    QString GetToken() const { return FToken; }
    // The result passes once; a second take raises "Ownership already transferred to \"%s\".".
    std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> GetDataResultTakeOwnership(
        const QString& ANewOwnerDisplayText) const;
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* GetDataResultAsRef() const;
    bool GetDataResultExists() const;

private:
    const QString FToken;
    mutable std::mutex FLock;
    mutable std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> FPayload;
    mutable bool FPayloadOwnershipTransferred = false;
    mutable QString FPayloadOwnershipTransferredTo;
};

class TThreadLetturaStatoSpiaggia {
public:
    // Off: the occupancy is always computed on this device.
    static constexpr bool kCalcoliSulServer = false;

    // Starts the reading on a thread of its own, which posts its result and ends. Raises when the
    // thread cannot be started.
    [[nodiscard]] bool AvviaLetturaDelloStatoSpiaggaNelPeriodo(
        const QString& a_token, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro_prenotazioni,
        std::unique_ptr<TPeriodoDiOsservazione> a_periodoDiOsservazione_disegno,
        std::shared_ptr<const TTopologia> a_topologia);
    QString Token() const;

    // The reading itself, on the caller's thread: never raises, a failure gives a failed result.
    // a_giorniLiberi false: the occupancy alone, for a reader that shows no free days (their
    // state is left empty).
    static std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> EseguiLettura(
        const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
        const std::shared_ptr<const TTopologia>& a_topologia, bool a_giorniLiberi = true);
    // a_topologia, when given: the places of its spots are found for the read bookings while
    // they are read, and the occupancies (of the period read and of a_periodoDiOsservazione_disegno)
    // and the free days of its spots are counted beside them, for the result to take.
    // a_numeroTotaleDiCelle: the spots the build counts (CelleContate), found here when negative.
    static std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> LetturaEmbedded(
        const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
        const std::shared_ptr<const TTopologia>& a_topologia = nullptr,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno = nullptr, int32_t a_numeroTotaleDiCelle = -1,
        bool a_giorniLiberi = true);
    static std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> LetturaServer(
        const QString& a_token, const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno);
    // The reading whose occupancy the LAN server computes (kCalcoliSulServer): the getBooking
    // request, its bookingData reply read back; an empty reply gives a failed result.
    static std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> LetturaServer_CalcoliSulServer(
        const QString& a_token, const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno);
    static void LetturaStatoSpiaggia_CalcolaOccupazione(
        TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato,
        const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, const std::shared_ptr<const TTopologia>& a_topologia);
    // The spots of the filter's beaches in the topology (0 without one).
    static int32_t CelleContate(const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
                                const std::shared_ptr<const TTopologia>& a_topologia);
    // Queues the message to the main thread, where it is sent through the default manager.
    static void InternalSendDataReadyMessage(const QString& a_token,
                                             std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_data);

private:
    // LetturaStatoSpiaggia_CalcolaOccupazione over a_celle spots.
    static void Internal_CalcolaOccupazione(TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato,
                                            const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
                                            const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, int32_t a_celle,
                                            bool a_giorniLiberi);

    mutable std::mutex FLock;
    QString FToken;
};

class TLetturaStatoSpiaggia_Controller {
public:
    // The receiver owns the result from the call on; it may share it with tasks as a const.
    using TOnDataReceivedProc = std::function<void(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>)>;

    explicit TLetturaStatoSpiaggia_Controller(const QString& AOwnerName);
    ~TLetturaStatoSpiaggia_Controller();
    TLetturaStatoSpiaggia_Controller(const TLetturaStatoSpiaggia_Controller&) = delete;
    TLetturaStatoSpiaggia_Controller& operator=(const TLetturaStatoSpiaggia_Controller&) = delete;

    QString OwnerName() const { return FOwnerName; }
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) { FOnDataReceivedProc = std::move(AProc); }
    void PrimaDiChiamareFree();

    // True when the reading was started or, while another runs, kept to run right after it
    // (AQueued then true). The period drawn passes to the reading.
    [[nodiscard]] bool AvviaLetturaDelloStatoSpiaggaNelPeriodo(
        const QString& ACallerName, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro_prenotazioni,
        std::unique_ptr<TPeriodoDiOsservazione> a_periodoDiOsservazione_disegno,
        std::shared_ptr<const TTopologia> a_topologia, QString& AErrorMessage, bool* AQueued = nullptr);

    bool IsWaiting() const;
    QString WaitingToken() const;
    bool HasQueuedReading() const;

    // The subscription's handler (the message manager calls it on the main thread).
    void LetturaStatoSpiaggiaNelPeriodo_Terminata(const TMessageBase* AMessage);

private:
    struct TRichiesta;
    [[nodiscard]] bool Internal_Avvia(TRichiesta& ARichiesta, QString& AErrorMessage);
    void EndReadingState();
    void OnDataReady(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message& AMsg);
    void StartQueued();

    QString FOwnerName;
    std::unique_ptr<TThreadLetturaStatoSpiaggia> FThread;
    int32_t FThread_MessaggeSubscriberId = -1;
    mutable std::mutex FState_LockObj;
    bool FState = false;
    QString FState_Token;
    QString FCurrentCallerName;
    QElapsedTimer FCurrentUseSW;
    std::unique_ptr<TRichiesta> FQueued;
    TOnDataReceivedProc FOnDataReceivedProc;
    bool FFreed = false;
};
