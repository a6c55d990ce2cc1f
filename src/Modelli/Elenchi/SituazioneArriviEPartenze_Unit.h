#pragma once
// The arrivals and departures situation of an observed day or span: who is to be confirmed,
// expected, arrived, leaving or present, split by morning and afternoon, with counters, the state
// of each booking, the beaches involved and the resources in use. Built once by Prepara (on a
// pool task) and then only read, handed out as std::shared_ptr<const ...>.
//
// The bookings are not owned: they belong to the read result the situation was built from,
// which the situation keeps alive (FDatiLetti).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TElencoDiRisorseImpiegate;
class TPrenotazione;
class TTopologia;

// Ordinals are the view's filter values: never reorder.
enum class TVista_Enum : int32_t {
    vq_NoFilter = 0,
    vq_Arrivals_NeedConfirm = 1,
    vq_Arrivals = 2,
    vq_Arrived = 3,
    vq_Arrivals_All = 4,
    vq_Departures = 5,
    vq_Presences_Existing = 6,
    vq_Presences_IncludeArrived = 7,
    vq_Presences_All = 8,
};

struct TVista_EnumHelper {
    TVista_EnumHelper() = delete;
    // "Error Message" for a value outside the enumeration.
    static QString ToDisplayText(TVista_Enum AValue);
};

enum class TBookingsArrivalState : int32_t {
    bas_NotSpecified = 0,
    bas_Arrival_NeedConfirm = 1,
    bas_Arrival_NeedConfirm_and_Departure_SameDay = 2,
    bas_Arrival = 3,
    bas_Arrival_and_Departure_SameDay = 4,
    bas_Arrived = 5,
    bas_Arrived_and_Departure_SameDay = 6,
    bas_Departure = 7,
    bas_Presence = 8,
};

struct TBookingsArrivalStateHelper {
    TBookingsArrivalStateHelper() = delete;
    // Each raises "Error Message" for a value outside 0..8.
    static QString ToDisplayText_Singular(TBookingsArrivalState AValue);
    static QString ToDisplayText_Plural(TBookingsArrivalState AValue);
    static int32_t ToOrderByValue(TBookingsArrivalState AValue);
    // -1, 0 or 1 by sort value.
    static int Compare(TBookingsArrivalState A, TBookingsArrivalState B);
};

enum class TBookingsArrivalState_OrderBy : int32_t {
    basob_None = 0,
    basob_GuestName = 1,
    basob_ArrivalState_GuestName = 2,
};

class TSituazioneArriviEPartenze {
public:
    using TLista = QList<TPrenotazione*>;

    TSituazioneArriviEPartenze();
    ~TSituazioneArriviEPartenze();
    TSituazioneArriviEPartenze(const TSituazioneArriviEPartenze&) = delete;
    TSituazioneArriviEPartenze& operator=(const TSituazioneArriviEPartenze&) = delete;

    // Classifies the bookings against the observed days; replaces whatever it built before.
    // "Error Message" for a first day of 0. The beaches of spots without a beach id are found in
    // a_topologia (the loaded one when null).
    void Prepara(TDateTime ADateStart_Included, TDateTime ADateEnd_Included, const QString& a_spiaggiaId,
                 bool AIncludeConfirm, bool AIncludeDeparturesWithoutArrivals, bool AIncludePacketResources,
                 const QList<TPrenotazione*>& a_poArray, std::shared_ptr<const TTopologia> a_topologia = nullptr);

    // "01/07/2025" for one day, "01/07/2025 - 03/07/2025" for several.
    QString GetDatesText() const;
    // The situation's own lists of the view, in the filter's order; "[%s].GetLists_forView
    // Filter: %d" for an unknown filter.
    QList<const TLista*> GetLists_forView(TVista_Enum AFilter) const;
    // The view's bookings, each once, sorted.
    TLista GetBookings_forView(TVista_Enum AFilter, TBookingsArrivalState_OrderBy AOrderBy) const;
    // The sum of the counts of the view's lists (a booking in two of them counts twice).
    int32_t GetCount_forView(TVista_Enum AFilter) const;
    TBookingsArrivalState GetArrivalState(const QString& ABookingId) const;
    // "[%s].SortBookings OrderBy: %d" for an unknown order.
    void SortBookings(TLista& AList, TBookingsArrivalState_OrderBy AOrderBy) const;
    QString ToDebugString() const;

    TDateTime FDateStart_Included = 0;
    TDateTime FDateEnd_Included = 0;
    int32_t FDays = 0;
    QString FSpiaggiaId;
    bool FIncludeNeedConfirm = false;
    bool FIncludeDeparturesWithoutArrivals = false;

    int32_t FCount_GiaArrivati = 0;
    int32_t FCount_GiaArrivati_Mattina = 0;
    int32_t FCount_GiaArrivati_Pomeriggio = 0;
    int32_t FCount_PO_Intero = 0;
    int32_t FCount_PO_SoloMattina = 0;
    int32_t FCount_PO_SoloPomeriggio = 0;
    int32_t FCount_Arrivi = 0;
    int32_t FCount_ArriviMattina = 0;
    int32_t FCount_ArriviPomeriggio = 0;
    int32_t FCount_Arrivi_Confirm = 0;
    int32_t FCount_ArriviMattina_Confirm = 0;
    int32_t FCount_ArriviPomeriggio_Confirm = 0;
    int32_t FCount_PartenzeMattina_StessoGiornoDiArrivo = 0;
    int32_t FCount_PartenzePomeriggio_StessoGiornoDiArrivo = 0;
    int32_t FCount_Partenze_StessoGiornoDiArrivo = 0;
    int32_t FCount_DaConfermare_PartenzeMattina_StessoGiornoDiArrivo = 0;
    int32_t FCount_DaConfermare_PartenzePomeriggio_StessoGiornoDiArrivo = 0;
    int32_t FCount_DaConfermare_Partenze_StessoGiornoDiArrivo = 0;
    int32_t FCount_Partenze = 0;
    int32_t FCount_PartenzeMattina = 0;
    int32_t FCount_PartenzePomeriggio = 0;
    int32_t FCount_Occupazione = 0;

    TLista FList_GiaArrivati_Mattina;
    TLista FList_GiaArrivati_Pomeriggio;
    TLista FList_Arrivi_Mattina;
    TLista FList_Arrivi_Pomeriggio;
    TLista FList_ArrivalsConfirm_Morning;
    TLista FList_ArrivalsConfirm_Afternoon;

    std::unique_ptr<TElencoDiRisorseImpiegate> FRisorseMattina;
    std::unique_ptr<TElencoDiRisorseImpiegate> FRisorsePomeriggio;
    std::unique_ptr<TElencoDiRisorseImpiegate> FResources_Presence;

    TLista FList_Partenze_Mattina;
    TLista FList_Partenze_Pomeriggio;
    TLista FList_Occupazioni;

    QStringList FSpiagge;
    QHash<QString, TBookingsArrivalState> FArrivalState;

    // What owns the bookings of the lists (the read result), kept alive with the situation.
    std::shared_ptr<const void> FDatiLetti;

private:
    void Azzera();
    void RegistraSpiagge(const TPrenotazione* a_po, const TTopologia* a_topologia);
};
