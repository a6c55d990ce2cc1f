#pragma once
// Which spots are in use yesterday, today and tomorrow of an observed day, by which booking,
// with the package and the additional resources of each spot and day. Built from the bookings
// handed in (only read, no reference kept), then only read. What the day's lists need: the
// entries of each spot and their resource texts.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "DateTimeCore_Unit.h"
#include "Dict_ResourceId_Count_Unit.h"

class TPacchetto_Risorsa_Count_List;
class TPosizioneSullaSpiaggia;
class TPrenotazione;

enum class TSummarySpotStateEnum : uint8_t { sps_NotUsed = 0, sps_FirstDay, sps_Day, sps_LastDay };
enum class TDirezioneModifica : uint8_t { dm_Out_Partenza = 0, dm_In_Arrivo };

// One booked spot of one booking on one day.
class TRiepilogoDifferenze_Item_Date_Booking {
public:
    TRiepilogoDifferenze_Item_Date_Booking();
    ~TRiepilogoDifferenze_Item_Date_Booking();
    TRiepilogoDifferenze_Item_Date_Booking(const TRiepilogoDifferenze_Item_Date_Booking&) = delete;
    TRiepilogoDifferenze_Item_Date_Booking& operator=(const TRiepilogoDifferenze_Item_Date_Booking&) = delete;

    // "[package resources] additional resources" (either alone, or empty); "Error Message" for
    // no dictionary.
    QString GetResources_SmallText(const TDict_ResourceId_Resource* ADict_ResourceId_Resource,
                                   TDict_ResourceId_Count_TextSize ATextSize) const;

    TDict_ResourceId_Count FRisorseNelPacchetto;
    TDict_ResourceId_Count FRisorseAggiuntive;
    TDateTime Date = 0;
    QString SpotId;
    QString BookingId;
    int32_t BookingSpotNum = 0;
    QString PacchettoId;
    TSummarySpotStateEnum SpotState = TSummarySpotStateEnum::sps_NotUsed;
    TDateTime Spot_DateStart_NoShow = 0;
    TDateTime Spot_DateEnd_NoShow = 0;
    int32_t SpotDays = 0;
    int32_t SpotDaysNowShow = 0;
    bool IsSpostamento = false;
    QString SpostamentoDaSpotId;
};

class TRiepilogoDifferenze_Item_Date_Booking_List {
public:
    // The first entry of a day, booking and booked spot stays; a later one is dropped.
    void Add(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss, const TDict_ResourceId_Count* a_pacchetto,
             const TDict_ResourceId_Count* a_aggiuntive, TSummarySpotStateEnum a_stato, TDateTime a_data,
             TDateTime a_dateStart, TDateTime a_dateEnd, int32_t a_spotDays, int32_t a_spotDaysNoShow);
    TRiepilogoDifferenze_Item_Date_Booking* Find(const QString& a_bookingId, int32_t a_spotNum, TDateTime a_data) const;
    // The entries of exactly that day, in insertion order (still owned here).
    QList<TRiepilogoDifferenze_Item_Date_Booking*> Select_byDate(TDateTime a_data) const;
    // By day, then booking id.
    QList<TRiepilogoDifferenze_Item_Date_Booking*> ToArray() const;
    int Count() const { return int(FItems.size()); }

    TDateTime FMinDate = 0;
    TDateTime FMaxDate = 0;

private:
    std::vector<std::unique_ptr<TRiepilogoDifferenze_Item_Date_Booking>> FItems;
};

// One spot of a summary.
class TRiepilogoDifferenze_Item {
public:
    explicit TRiepilogoDifferenze_Item(const QString& a_spotId) : FSpotId(a_spotId) {}
    void AddPO(const TPacchetto_Risorsa_Count_List* a_pacchetti, const TPrenotazione* a_po,
               const TPosizioneSullaSpiaggia* a_pss, TDirezioneModifica a_direzione, TSummarySpotStateEnum a_stato,
               TDateTime a_data, TDateTime a_dateStart, TDateTime a_dateEnd, int32_t a_spotDays,
               int32_t a_spotDaysNoShow);

    QString FSpotId;
    TRiepilogoDifferenze_Item_Date_Booking_List FOut_List;
    TRiepilogoDifferenze_Item_Date_Booking_List FIn_List;
};

class TSummary_All {
public:
    TSummary_All();
    ~TSummary_All();
    TSummary_All(const TSummary_All&) = delete;
    TSummary_All& operator=(const TSummary_All&) = delete;

    void Clear();
    // Rebuilds the summary: every booked spot in progress on the day before, the day and the
    // day after, one entry per day that is not a no-show day.
    void CreaRiepilogoDifferenze(TDateTime ADate, const QList<const TPrenotazione*>& ABookings);
    // Null for an empty or unknown id.
    TRiepilogoDifferenze_Item* GetSpotInfo(const QString& ASpotId) const;
    int Count() const { return int(FList.size()); }

    TDateTime FObservationDate = 0;
    TDateTime FBooking_MinDate = 0;
    TDateTime FBooking_MaxDate = 0;

private:
    void Registra(const TPacchetto_Risorsa_Count_List* a_pacchetti, const TPrenotazione* a_po,
                  const TPosizioneSullaSpiaggia* a_pss, TSummarySpotStateEnum a_stato, TDateTime a_data,
                  TDateTime a_dateStart, TDateTime a_dateEnd, int32_t a_spotDays, int32_t a_spotDaysNoShow);

    std::vector<std::unique_ptr<TRiepilogoDifferenze_Item>> FList;
    QHash<QString, TRiepilogoDifferenze_Item*> FDict_SpotId_Item;
};
