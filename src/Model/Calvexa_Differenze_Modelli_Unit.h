#pragma once
// The spot events of one day (the starts and ends of the booked spots of a list of bookings on
// a date), gathered into a list that can be selected by spot; and the kind of a spot.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TStatoOccupazioneCelle_PiuGiorni;
class TStatoPO_UnaCella_PiuGiorni;
class TSpiaggia;
class TTopologia;

enum class TEventKind : int32_t { ek_Ingresso_Mattina = 0, ek_Ingresso_Pomeriggio = 1, ek_Uscita_Pomeriggio = 2, ek_Uscita_Sera = 3 };

struct TEventKind_Helper {
    // An arrival (ingresso) comes in, a departure (uscita) goes out.
    static bool IsIn(TEventKind a_value);
    static bool IsOut(TEventKind a_value);
};

enum class TEvent_OrderBy : int32_t { eob_None = 0, eob_Date = 1 };

class TEvento {
public:
    bool IsIn() const { return TEventKind_Helper::IsIn(EventKind); }
    bool IsOut() const { return TEventKind_Helper::IsOut(EventKind); }

    int32_t EventId = 0;
    TDateTime Data = 0;
    QString PO_Id;
    int32_t PSS_NumeroProgressivo = 0;
    QString SpiaggiaId;
    QString CellaId;
    QString RisorsaId;
    QString ClienteId;
    TEventKind EventKind = TEventKind::ek_Ingresso_Mattina;
};

class TEventList {
public:
    void Clear();
    int GetCount() const { return int(FEvents.size()); }
    // Numbers the event (1 for the first after creation or Clear) and takes it.
    void Add(std::unique_ptr<TEvento> a_event);
    // The events of that spot (exact id) in the order they were added; still owned here.
    QList<TEvento*> SelectEvents_bySpotId(const QString& a_cellaId, TEvent_OrderBy a_orderBy) const;
    // The event of that number; null when there is none.
    TEvento* FindEvent_byId(int32_t a_eventId) const;

private:
    std::vector<std::unique_ptr<TEvento>> FEvents;
    int32_t FLastEventId = 0;
};

class TEventList_Factory {
public:
    // The starts and ends on the day of a_date of the booked spots of the kept bookings
    // (cancelled and on-hold bookings and deleted spots left out). A start carries an arrival in
    // the morning, an end a departure in the evening, both dated that day.
    static std::unique_ptr<TEventList> CreateList(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list);
};

// A list of bookings seen as the read beach state of one period, so that the spot-selection
// states can be built from it without a reading of the repository.
class TStatoSpiaggia_DaElencoPrenotazioni final : public IStatoSpiaggia_PerSelezione {
public:
    // Neither is owned; both must outlive this object.
    TStatoSpiaggia_DaElencoPrenotazioni(const TPeriodoDiOsservazione* a_periodo, const TElencoDi_Prenotazione* a_po_list);
    ~TStatoSpiaggia_DaElencoPrenotazioni() override;
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return FPOList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_spiaggia,
                                                                            const QString& a_noShow_ignorePOId) const override;

private:
    const TPeriodoDiOsservazione* FPeriodo;
    const TElencoDi_Prenotazione* FPOList;
    std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni> FOccupazione;
};

struct TDeterminaGiorniLiberiPerCella {
    // Spot id -> consecutive free days from a_date_start (included), for the visible spots of the
    // beach free for at least a_desired_gg days; a_filter_cell_type above 10 keeps only the spots
    // of that icon set's kind. The days are counted up to the last day the bookings reach (or
    // a_desired_gg days, when that is later): a spot free beyond every booking counts that far.
    // Empty for no list, an empty or unknown beach, no date or no wanted days. The loaded topology.
    static std::unique_ptr<QHash<QString, int32_t>> Aggiorna(const TElencoDi_Prenotazione* a_po_list,
                                                            const QString& a_spiaggia_id, TDateTime a_date_start,
                                                            int32_t a_desired_gg, int32_t a_filter_cell_type);
    // The same on a given topology.
    static std::unique_ptr<QHash<QString, int32_t>> Aggiorna(const TTopologia* a_topologia,
                                                            const TElencoDi_Prenotazione* a_po_list,
                                                            const QString& a_spiaggia_id, TDateTime a_date_start,
                                                            int32_t a_desired_gg, int32_t a_filter_cell_type);
};

struct TTopologiaVarie {
    // The kind of the spot in the loaded topology; 0 for an empty or unknown id.
    static int32_t DeterminaTipoCella(const QString& a_cella_id);
};
