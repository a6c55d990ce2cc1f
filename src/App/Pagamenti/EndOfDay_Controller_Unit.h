#pragma once
// The end of day without its widgets: the reading of the bookings that end on a day (one at a
// time, dropped while one runs, ended as failed after a time limit), the rows built from it, and
// the bulk actions on checked bookings run on a pool task through the booking repository
// controller, with the rows refreshed on the main thread afterwards. The view installs itself
// as the sink of what to show; every call and every sink call is on the main thread.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"

class IBookingRepositoryController;
class IRepository_Prenotazioni_Select_Args;
class ISituazione_LettoreStatoSpiaggia;
class TBookingActionMessage;
class TEndOfDay_Grid_RowsViewModel;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;

// What the controller asks of its view.
class IEndOfDay_View {
public:
    virtual ~IEndOfDay_View();
    // Empties the grid (its reading placeholder).
    virtual void EndOfDay_GridClear() = 0;
    // The rows (kept by the controller) of the day; AFilterExists: read with a search text.
    virtual void EndOfDay_GridUpdate(bool AFilterExists, TEndOfDay_Grid_RowsViewModel* ARows, TDateTime ADay) = 0;
    virtual void EndOfDay_GridUpdateRow(const QString& ABookingId) = 0;
    // The day picker, the close button and the grid.
    virtual void EndOfDay_SetControlsEnabled(bool AEnabled) = 0;
    virtual void EndOfDay_Wait(bool AShow) = 0;
};

class TEndOfDay_Controller final : public QObject {
public:
    using TLettoreFactory = std::function<std::unique_ptr<ISituazione_LettoreStatoSpiaggia>(const QString& AOwnerName)>;
    using TRepositoryFactory = std::function<std::shared_ptr<IBookingRepositoryController>()>;
    struct TDipendenze {
        TLettoreFactory CreaLettore;              // none: the program's beach-state reader
        TRepositoryFactory CreaRepository;        // none: the application services' controller
        int32_t TimeoutLetturaMs = 60000;         // a reading not answered by then has failed
    };

    explicit TEndOfDay_Controller(IEndOfDay_View* AView);
    TEndOfDay_Controller(IEndOfDay_View* AView, TDipendenze ADip);
    ~TEndOfDay_Controller() override;

    // The selection of one whole day, read with its payment totals and without occupancy; the
    // text filters both by customer name and as generic text.
    static std::shared_ptr<IRepository_Prenotazioni_Select_Args> BuildSelectArgs(TDateTime ADay, const QString& AText);

    // Starts a reading of the day (0: today) with that search text; dropped while one runs.
    // A day after today is refused with TestoGiornoDopoOggi: no stay is closed before it ends.
    void LetturaStatoSpiaggia_Read_Start(TDateTime ADay, const QString& AText);
    // Takes the message over. A deletion asks the operator first (No by default); a message
    // without ids is dropped. The failures are reported once the rows are refreshed.
    void BookingActionMessage_ExecuteASync_and_Dispose(std::unique_ptr<TBookingActionMessage> AMsg);
    void PrimaDiChiamareFree();

    bool LetturaInCorso() const { return FLetturaStatoSpiaggia_InCorso; }
    bool AzioneInCorso() const { return FAzioneInCorso; }
    TDateTime ObservedDate_Temp() const { return FGrid_ObservedDate_Temp; }
    TDateTime ObservedDate() const { return FGrid_ObservedDate; }
    QString SearchFilterText() const { return FGrid_SearchFilterText; }
    TEndOfDay_Grid_RowsViewModel* GridVM() const { return FGridVM.get(); }

    // "Si è verificato un errore. La lettura dei dati non è riuscita.\n\nInformazioni per il
    // supporto tecnico:" followed by the text.
    static QString TestoErroreLettura(const QString& AText);
    static QString DomandaEliminazione(int32_t ACount);
    static QString TestoGiornoDopoOggi(TDateTime ADay);
    // The bookings the repository could not change, by code (the id when no row has it), each
    // with the repository's text; empty when none failed.
    static QString TestoFallimenti(const TBookingActionMessage& AMsg, const TEndOfDay_Grid_RowsViewModel* ARows);

private:
    void Controller_Init();
    void RisultatoRicevuto(uint64_t ASerial, std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> ARisultato);
    void RisultatoRicevuto_Err(const QString& AText);
    void Esegui(std::unique_ptr<TBookingActionMessage> AMsg);
    void AzioneTerminata(TBookingActionMessage* AMsg);
    // Queued after the current event.
    void MostraMessaggio(const QString& AText);

    IEndOfDay_View* FView;
    TDipendenze FDip;
    std::unique_ptr<ISituazione_LettoreStatoSpiaggia> FLettore;
    bool FLetturaStatoSpiaggia_Inizializzato = false;
    std::mutex FLetturaStatoSpiaggia_Lock;
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> FLetturaStatoSpiaggia_Risultato;
    bool FLetturaStatoSpiaggia_InCorso = false;
    uint64_t FLetturaSerial = 0;  // of the reading under way; an answer of another is dropped
    bool FAzioneInCorso = false;
    TDateTime FGrid_ObservedDate_Temp = 0;
    TDateTime FGrid_ObservedDate = 0;
    QString FGrid_SearchFilterText;
    std::unique_ptr<TEndOfDay_Grid_RowsViewModel> FGridVM;
    bool FFreed = false;
};
