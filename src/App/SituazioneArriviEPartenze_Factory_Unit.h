#pragma once
// Building the arrivals and departures situation asynchronously: the read controller either
// reuses a reading whose read period holds every observed day (the one the shared beach-view
// state holds for the map, else its own last one) or reads anew through the beach-state reader,
// then prepares the caller's data on a pool task (under a counted use when the reading is the
// shared one). What it reads itself stays its own: it never replaces or clears the reading the
// map shows. The end procedure runs on the main
// thread; it is dropped when the controller (with its factory) has been freed or a newer read
// has been asked. The task holds what it uses in shared ownership, so freeing the factory never
// frees work in flight.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class IRepository_Prenotazioni_Select_Args;
class QObject;
class TBeachView_ReadResult;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPeriodoDiOsservazione;
class TSituazioneArriviEPartenze;
class TTopologia;

enum class TDbControllerLockId : int32_t {
    dbclid_None = 0,
    dbclid_Controller_Init = 1,
    dbclid_Controller_OnDataReceivedProc = 2,
    dbclid_Controller_PrepareUserData = 3,
};

// The beach-state reading the controller asks for: the program's reader, or a fake in tests.
// The result comes back on the main thread through the data-received procedure.
class ISituazione_LettoreStatoSpiaggia {
public:
    using TOnDataReceivedProc = std::function<void(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>)>;
    virtual ~ISituazione_LettoreStatoSpiaggia();
    virtual void SetOnDataReceivedProc(TOnDataReceivedProc AProc) = 0;
    [[nodiscard]] virtual bool Avvia(const QString& ACallerName,
                                     std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
                                     std::unique_ptr<TPeriodoDiOsservazione> a_periodo,
                                     std::shared_ptr<const TTopologia> a_topologia, QString& AErrorMessage) = 0;
    // No data-received call after this.
    virtual void PrimaDiChiamareFree() = 0;
};

// Called on the pool task with the shared reading (null when there is none) and its validity.
using TDbReadController_PrepareUserDataEvent =
    std::function<void(const std::shared_ptr<TBeachView_ReadResult>& ADbData, bool ADbDataIsValid)>;

class TDbReadController_24maggio2019 {
public:
    using TLettoreFactory = std::function<std::unique_ptr<ISituazione_LettoreStatoSpiaggia>(const QString& AOwnerName)>;

    // Without a reader factory the program's beach-state reader is used.
    explicit TDbReadController_24maggio2019(const QString& AOwnerName, TLettoreFactory ALettoreFactory = {});
    ~TDbReadController_24maggio2019();
    TDbReadController_24maggio2019(const TDbReadController_24maggio2019&) = delete;
    TDbReadController_24maggio2019& operator=(const TDbReadController_24maggio2019&) = delete;

    // Main thread. True when the shared reading is reused or a read was started; the end
    // procedure then runs later on the main thread. AForceRead (the operator's refresh) never
    // reuses. ABeachId takes no part in the read: it always covers all beaches.
    [[nodiscard]] bool ReadASync(TDateTime ADateStart_Included, TDateTime ADateEnd_Included, const QString& ABeachId,
                                 TDbReadController_PrepareUserDataEvent APrepareUserDataEvent,
                                 std::function<void()> a_endProc, bool AForceRead = false);
    // Drops the controller's own reading (the map's shared one is left alone).
    void Clear();
    void PrimaDiChiamareFree();

    // The days read for the observed days: from the Monday of the first day's week to 30
    // September of its year, or to the Sunday of the week 120 days after that Monday when that is
    // not after the Monday or is shorter than 30 days; never ending before the last day.
    static void FinestraLettura(TDateTime AFirstDay, TDateTime ALastDay, TDateTime& ADataDa, TDateTime& ADataA);

    QString OwnerName() const { return FOwnerName; }
    bool LastResultSuccess() const;
    bool LetturaInCorso() const;

    struct TStato;
    struct TRichiesta;

private:
    QString FOwnerName;
    std::shared_ptr<TStato> FStato;
    std::unique_ptr<ISituazione_LettoreStatoSpiaggia> FLettore;
    // The context of the 30 ms timer and of the end procedures: freed with the controller.
    std::unique_ptr<QObject> FContext;
    bool FFreed = false;
};

class TSituazioneArriviEPartenze_Factory {
public:
    explicit TSituazioneArriviEPartenze_Factory(TDbReadController_24maggio2019::TLettoreFactory ALettoreFactory = {});
    ~TSituazioneArriviEPartenze_Factory();
    TSituazioneArriviEPartenze_Factory(const TSituazioneArriviEPartenze_Factory&) = delete;
    TSituazioneArriviEPartenze_Factory& operator=(const TSituazioneArriviEPartenze_Factory&) = delete;

    // Main thread. The situation is built on a pool task with the values of this call; the end
    // procedure runs once on the main thread, after which FSituazione holds the situation (null
    // when no valid data were available or the preparation failed: see ErroreUltimaLettura).
    [[nodiscard]] bool ReadASync(TDateTime ADateStart_Included, TDateTime ADateEnd_Included, const QString& ABeachId,
                                 bool AIncludeConfirm, bool AIncludeDeparturesWithoutArrivals,
                                 std::function<void()> a_endProc, bool AForceRead = false);
    void Clear();
    void PrimaDiChiamareFree();

    std::shared_ptr<const TSituazioneArriviEPartenze> Situazione() const { return FSituazione; }
    QString ErroreUltimaLettura() const { return FErrore; }
    TDbReadController_24maggio2019* DbReadController() const { return FDbReadController.get(); }

    TDateTime FDateStart_Included = 0;
    TDateTime FDateEnd_Included = 0;
    QString FBeachId;
    bool FIncludeConfirm = false;
    bool FIncludeDeparturesWithoutArrivals = false;
    std::shared_ptr<const TSituazioneArriviEPartenze> FSituazione;

private:
    struct TEsito;
    std::unique_ptr<TDbReadController_24maggio2019> FDbReadController;
    QString FErrore;
};
