#pragma once
// The rules of choosing a spot for a booking on the beach map, without widgets: the start date
// at entry, the title of a move, the spot label, the texts of the start-date button and of the
// info line, and the two computations that run on a pool task (the free and busy days of every
// spot of a beach, the state of one tapped spot). Both computations work on a reading the caller
// holds (shared_ptr) under the reading's own lock, so a merge of changed bookings by the beach
// window never runs beside them.

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Spiaggia/SelezionaUnPostoNellaSpiaggia_Funzione_Unit.h"

class ISelectedSpotParams;
class TCellaNelSettore;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPrenotazione;
class TTopologia;

// What the frame knows of the booked spot being moved.
struct TSelezionaPosto_MoveSource {
    QString DisplayText;
    TDateTime DateStart = 0;
    TDateTime DateEnd = 0;
    int32_t Days = 0;
};

// The free-days computation's answer; the dictionaries pass to whoever shows them.
struct TSelezionaPosto_GiorniLiberi {
    bool OK = false;
    QString ErrorText;
    std::shared_ptr<const QHash<QString, int32_t>> GGLiberi;
    std::shared_ptr<const QHash<QString, int32_t>> GGOccupati;
    TDateTime DateEnd = 0;
};

struct TSelezionaPosto_Regole {
    TSelezionaPosto_Regole() = delete;

    // The whole day of a_dataIniziale, else the reading's first day; in a move a a_dataDa above
    // 0 wins; a result of 0 or before today becomes today.
    static TDateTime DataIniziale(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum a_funzione, TDateTime a_dataDa,
                                  TDateTime a_dataIniziale, TDateTime a_minDate, TDateTime a_oggi);
    // "Seleziona il posto da aggiungere", or "Sposta" with " da <label>  (<first> - <last>, <n giorni>)".
    static QString Titolo(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum a_funzione,
                          const TSelezionaPosto_MoveSource& a_source);
    // The kind's text, a blank, the code (else the number, else the number in the sector) and
    // "@<row>" when the spot has a price-list row; empty for null.
    static QString SpotLabel(const TCellaNelSettore* a_cella);
    // The booked spot a_pssNum of a_bookingId in the reading, with its label from the topology;
    // false (and an empty source) when either is missing.
    static bool MoveSource(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_lettura, const TTopologia* a_topologia,
                           const QString& a_bookingId, int32_t a_pssNum, TSelezionaPosto_MoveSource& a_source);
    // The date the start-date button shows.
    static TDateTime DataDaMostrare(TDateTime a_startDate, TDateTime a_minDate, TDateTime a_oggi);
    // "Data %s\nTocca per modificare" (blue) for a date, "Seleziona la data iniziale." (orange-red) for 0.
    static QString TestoPulsanteData(TDateTime a_data, uint32_t& a_colore);
    static QString TestoInfo(TDateTime a_startDate);
    // The title of the date popup.
    static QString TitoloCalendario(TDateTime a_minDate);
    // A date picked in the calendar: raised to the minimum when before it (0 stays 0).
    static TDateTime DataDalCalendario(TDateTime a_data, TDateTime a_minDate);

    // On the calling thread, under the reading's lock. Never raises: a failure comes back with
    // its reason. Free days run from a_dataInizio to the last day the reading read.
    // a_noShow_ignorePOId: in a move (a_movePssNum > 0) the booking that moves, of which only
    // the booked spot a_movePssNum is left out (its days count as free, the booking's other
    // spots stay busy on their days, so a move never books one spot twice); without a spot
    // number the booking is left out whole. a_aggiunta (not in the reading, may be null): a
    // booking that holds its spots as if it were read, the private view of a booking being built.
    static TSelezionaPosto_GiorniLiberi CalcolaGiorniLiberi(
        const std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>& a_lettura, const QString& a_spiaggiaId,
        TDateTime a_dataInizio, const QString& a_noShow_ignorePOId, const TPrenotazione* a_aggiunta = nullptr,
        int32_t a_movePssNum = 0);
    // The tapped spot with its state over the reading's period, by the same rule; null when the
    // spot is not in the topology or the reading has no state for it. Raises on a failed reading
    // of the state.
    static std::shared_ptr<const ISelectedSpotParams> LeggiStatoPosto(
        const std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>& a_lettura,
        const std::shared_ptr<const TTopologia>& a_topologia, const QString& a_spotId,
        const QString& a_noShow_ignorePOId, const QString& a_bookingId_Temporary, const TPrenotazione* a_aggiunta = nullptr,
        int32_t a_movePssNum = 0);
};

// The reading's lock for a scope.
class TLetturaStatoSpiaggia_Lock {
public:
    explicit TLetturaStatoSpiaggia_Lock(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_lettura);
    ~TLetturaStatoSpiaggia_Lock();
    TLetturaStatoSpiaggia_Lock(const TLetturaStatoSpiaggia_Lock&) = delete;
    TLetturaStatoSpiaggia_Lock& operator=(const TLetturaStatoSpiaggia_Lock&) = delete;

private:
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* FLettura;
};
