#pragma once
// The statistics window of the beach view, without widgets: which beach and day it shows, the
// full update that computes the sums and the spaces of a day from the reading the beach view
// holds (on a worker, under one counted use of that reading and one snapshot of the project),
// the beach change that only counts the spaces again, and what the window then shows (the
// spaces totals, the sector rows of the day, the payments). Every update computes into new
// objects and comes back with a generation number: only the newest result lands, older ones
// are released where they arrive, and a close drops what is still running.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Statistiche/GuestsCount_SingleDay_ViewModel_Unit.h"

class TBeachView_ReadResult;
class TBeachView_SharedState;
class TBookings_Equipments_Spots_SumPerDayList;
class TCalcoloRisorseOccupate_StatSpazi_Risultato;
class TPeriodoDiOsservazione;
class TStat_SettoriOccupati_Item;
class TTopologia;

// The days of an update: the read period (0 when not valid), the statistics period and the day
// on show, from the reading's two periods and today.
struct TStatoSpiaggia_Stat_Periodi {
    TDateTime DBReadDateStart = 0;
    TDateTime DBReadDateEnd = 0;
    TDateTime StatDateStart = 0;
    TDateTime StatDateEnd = 0;
    TDateTime SelectedDate = 0;

    // A period counts when it resolves validly with both date parts above 0. The statistics
    // period is the read one, else the drawing one, else today to today; the day is the drawing
    // period's first, else today moved into the read period, else today.
    static TStatoSpiaggia_Stat_Periodi Risolvi(bool ALetturaValida, TDateTime ALetturaDa, TDateTime ALetturaA,
                                                const TPeriodoDiOsservazione* ADisegno, TDateTime AToday);
    // The same from a reading (its GetPeriodoLetturaDb and PeriodoDisegno).
    static TStatoSpiaggia_Stat_Periodi Risolvi(const TBeachView_ReadResult& ALettura, TDateTime AToday);
};

enum class TStatoSpiaggia_Stat_Lavoro : int32_t { Completo = 0, SoloSpazi = 1 };

// What a worker needs, copied on the main thread.
struct TStatoSpiaggia_Stat_Richiesta {
    uint64_t Generazione = 0;
    TStatoSpiaggia_Stat_Lavoro Lavoro = TStatoSpiaggia_Stat_Lavoro::Completo;
    QString BeachId;
    TDateTime SelectedDate = 0;  // the spaces-only path counts this day
    TDateTime Oggi = 0;          // today by the injected clock, taken on the main thread
    TBeachView_SharedState* SharedState = nullptr;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Stat;  // the spaces-only path
    // The reading's error text, for the failure message (none: no text).
    std::function<QString(const TBeachView_ReadResult&)> MessaggioDellaLettura;
};

struct TStatoSpiaggia_Stat_Risultato {
    uint64_t Generazione = 0;
    TStatoSpiaggia_Stat_Lavoro Lavoro = TStatoSpiaggia_Stat_Lavoro::Completo;
    bool Successo = false;
    QString Messaggio;
    // The computed objects replace the window's (false: a missing or failed reading, or an
    // exception; the window keeps what it had).
    bool Sostituisci = false;
    TStatoSpiaggia_Stat_Periodi Periodi;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Stat;
    std::shared_ptr<const TCalcoloRisorseOccupate_StatSpazi_Risultato> Spazi;
};

// One sector row: its title, "occupied/free" and the two slices.
struct TStatoSpiaggia_Stat_SettoreRiga {
    QString SettoreId;
    QString Titolo;
    QString Valore;
    QList<TPieSeriesDataItem> Fette;
};

// What the window shows after a refresh.
struct TStatoSpiaggia_Stat_Vista {
    static constexpr uint32_t kColoreLiberi = 0xFF228B22u;    // forest green
    static constexpr uint32_t kColoreOccupati = 0xFFFF69B4u;  // hot pink
    static constexpr uint32_t kColoreSettoreLiberi = 0xDD44FF00u;

    QString Titolo;
    QString SpaziTitolo;
    QString SpaziLiberi;
    QString SpaziOccupati;
    QList<TPieSeriesDataItem> SpaziFette;
    QList<TStatoSpiaggia_Stat_SettoreRiga> Settori;
    QString PagamentiPagato;
    QString PagamentiNonPagato;
    QList<TPieSeriesDataItem> PagamentiFette;
    // "Si è verificato un errore.\n\n" and the update's message, or empty.
    QString MessaggioErrore;

    static TStatoSpiaggia_Stat_SettoreRiga SettoreRiga(const TStat_SettoriOccupati_Item& AItem);
};

class TStatoSpiaggia_Stat_Controller {
public:
    enum class TEsito : int32_t {
        Scartato = 0,  // an older generation, or after a close: released
        Aggiorna = 1,  // the views refresh (Vista)
        Chiudi = 2,    // a close was pending: the window closes without refreshing
    };

    TStatoSpiaggia_Stat_Controller();
    ~TStatoSpiaggia_Stat_Controller();
    TStatoSpiaggia_Stat_Controller(const TStatoSpiaggia_Stat_Controller&) = delete;
    TStatoSpiaggia_Stat_Controller& operator=(const TStatoSpiaggia_Stat_Controller&) = delete;

    // Where the worker reads (default: the beach view's shared state) and the reading's error
    // text (default: none).
    TBeachView_SharedState* SharedState = nullptr;
    std::function<QString(const TBeachView_ReadResult&)> MessaggioDellaLettura;

    // Main thread. The beach (empty: the topology's beach to select at start, else the list's),
    // today as the day, no pending close, the dates reset; the request of the full update.
    TStatoSpiaggia_Stat_Richiesta Prepare(const QString& ABeachId);
    // A full update: the running flag set (the overlay shows), a new generation.
    TStatoSpiaggia_Stat_Richiesta AvviaAggiornamentoCompleto();
    // The chosen beach: false when it is the one shown (nothing to do). Otherwise the beach
    // changes and ARichiesta is a spaces-only update when the statistics period holds the day
    // and no full update runs, else a full update.
    [[nodiscard]] bool CambiaSpiaggia(const QString& ABeachId, TStatoSpiaggia_Stat_Richiesta& ARichiesta);

    // The worker's part; never throws (an exception becomes a failure with its message).
    static std::unique_ptr<TStatoSpiaggia_Stat_Risultato> Esegui(const TStatoSpiaggia_Stat_Richiesta& ARichiesta);
    // Main thread: a result arrives. The newest takes the place of the window's objects (the
    // older ones released here) and the views refresh; an older one is dropped. The full update
    // clears the running flag also when it failed.
    TEsito Consegna(std::unique_ptr<TStatoSpiaggia_Stat_Risultato> ARisultato);

    // The host's close: true when the window closes now; during a full update the close waits
    // for its end (Consegna answers Chiudi).
    [[nodiscard]] bool RichiediChiusura();
    // Closes now (the back button, or the end of a deferred close): whatever runs is dropped,
    // the computed data are released.
    void Chiudi();

    // The spaces of a day: null without statistics or without a sum of that day.
    static std::unique_ptr<TCalcoloRisorseOccupate_StatSpazi_Risultato> CalcolaSpazi(
        const TBookings_Equipments_Spots_SumPerDayList* AStat, const TTopologia* ATopology, const QString& ABeachId,
        TDateTime ADay, QString& AErrorText);
    // "Dati non disponibili." ... for a missing reading (null) or a failed one.
    static QString MessaggioLetturaMancante(const TBeachView_ReadResult* ALettura, const QString& AErroreLettura);

    // What the views show, from the objects held now (main thread).
    TStatoSpiaggia_Stat_Vista Vista() const;

    QString BeachId() const { return FBeachId; }
    TDateTime SelectedDate() const { return FSelectedDate; }
    TDateTime DBReadDateStart() const { return FDBReadDateStart; }
    TDateTime DBReadDateEnd() const { return FDBReadDateEnd; }
    TDateTime StatDateStart() const { return FStatDateStart; }
    TDateTime StatDateEnd() const { return FStatDateEnd; }
    bool UpdateThreadRunning() const { return FUpdateThreadRunning; }
    bool NeedClose() const { return FNeedClose; }
    uint64_t Generazione() const { return FGenerazione; }
    const std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList>& Stat() const { return FDati_Risorse; }
    const TCalcoloRisorseOccupate_StatSpazi_Risultato* Spazi() const { return FDati_Spazi.get(); }
    bool UltimoSuccesso() const { return FUltimoSuccesso; }
    QString UltimoMessaggio() const { return FUltimoMessaggio; }

private:
    TStatoSpiaggia_Stat_Richiesta NuovaRichiesta(TStatoSpiaggia_Stat_Lavoro ALavoro);

    QString FBeachId;
    TDateTime FSelectedDate = 0;
    TDateTime FDBReadDateStart = 0;
    TDateTime FDBReadDateEnd = 0;
    TDateTime FStatDateStart = 0;
    TDateTime FStatDateEnd = 0;
    bool FNeedClose = false;
    bool FUpdateThreadRunning = false;
    uint64_t FGenerazione = 0;
    uint64_t FGenerazioneCompleta = 0;  // the newest full update
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> FDati_Risorse;
    std::shared_ptr<const TCalcoloRisorseOccupate_StatSpazi_Risultato> FDati_Spazi;
    bool FUltimoSuccesso = true;
    QString FUltimoMessaggio;
};
