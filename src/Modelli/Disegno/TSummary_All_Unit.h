#pragma once
// Which spots are in use around an observed day, by which booking, with the package and the
// additional resources of each spot and day, and how each spot's resources change from one day
// to the next. Built from the bookings handed in (only read, no reference kept), then only read.
// What the furniture lists need: departures and arrivals, or yesterday, today and tomorrow.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"

class TElencoDiIdStringa;
class TPacchetto_Risorsa_Count_List;
class TPosizioneSullaSpiaggia;
class TPrenotazione;

enum class TSummarySpotStateEnum : uint8_t { sps_NotUsed = 0, sps_FirstDay, sps_Day, sps_LastDay };
enum class TDirezioneModifica : uint8_t { dm_Out_Partenza = 0, dm_In_Arrivo };

// The package and the additional resources of a spot, or their changes; either may be absent.
class TQualiRisorseDifferisconoResult {
public:
    TQualiRisorseDifferisconoResult(std::unique_ptr<TDict_ResourceId_Count> a_risorseNelPacchetto,
                                    std::unique_ptr<TDict_ResourceId_Count> a_risorseAggiuntive);
    ~TQualiRisorseDifferisconoResult();
    // Package text "[...]" ("(dati assenti)" without a package dictionary) and the additional
    // text, both at normal size.
    void GetText(const TDict_ResourceId_Resource* ADict_ResourceId_Resource, bool AShowPlus, QString& APacchettoText,
                 QString& AAggiuntiveText) const;

    std::unique_ptr<TDict_ResourceId_Count> FRisorseNelPacchetto;
    std::unique_ptr<TDict_ResourceId_Count> FRisorseAggiuntive;
};

// One spot compared between two days (DateA 0 and no text in the records of a day's own resources).
struct TResourceDiff_Spot_DateA_DateB_Item {
    QString SpotId;
    TDateTime DateA = 0;
    TDateTime DateB = 0;
    QString DiffsAsText;
    int32_t DiffsCount = 0;
    std::unique_ptr<TQualiRisorseDifferisconoResult> DiffDicts;
};

class TResourceDiff_Spot_DateA_DateB_List {
public:
    void Add(const QString& a_spotId, const QString& a_text, int32_t a_count,
             std::unique_ptr<TQualiRisorseDifferisconoResult> a_dicts, TDateTime a_dateA, TDateTime a_dateB);
    // The text of the first record of that spot and day B, with its count; empty and 0 for none.
    QString Get(const QString& a_spotId, TDateTime a_dateB, int32_t& a_count) const;
    // Still owned here; null for none.
    const TQualiRisorseDifferisconoResult* GetDiffDicts(const QString& a_spotId, TDateTime a_dateB) const;
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const std::vector<TResourceDiff_Spot_DateA_DateB_Item>& Items() const { return FItems; }

private:
    const TResourceDiff_Spot_DateA_DateB_Item* Trova(const QString& a_spotId, TDateTime a_dateB) const;
    std::vector<TResourceDiff_Spot_DateA_DateB_Item> FItems;
};

// What a view shows of a booking.
class TRiepilogoDifferenze_BookingInfoItem {
public:
    TRiepilogoDifferenze_BookingInfoItem() = default;
    explicit TRiepilogoDifferenze_BookingInfoItem(const TPrenotazione* a_po) { PrepareFromBooking(a_po); }
    void PrepareFromBooking(const TPrenotazione* a_po);
    void DeepCopy(const TRiepilogoDifferenze_BookingInfoItem* a_source);
    void ClearNoInfo(const QString& a_bookingId, const QString& a_guestName);
    // The name, or "-nome non specificato-".
    QString GetGuestName_or_NoNameString() const;

    QString FBookingId, FBookingCode, FGuestId, FGuestName, FGuestTel, FGuestEmail;
    bool FIsPrenotazioneDaConfermare = false;
};

class TRiepilogoDifferenze_BookingInfo {
public:
    // Null and ids already present are ignored.
    void Add(const TPrenotazione* a_po);
    const TRiepilogoDifferenze_BookingInfoItem* Find(const QString& a_bookingId) const;
    void Clear() { FDict_BookingId_Info.clear(); }

private:
    QHash<QString, std::shared_ptr<TRiepilogoDifferenze_BookingInfoItem>> FDict_BookingId_Info;
};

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
    int Count_InDate(TDateTime a_data) const;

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
    // The first and last day of both lists (an empty list takes no part) and the days between
    // them counted inclusively; all 0 when both lists are empty.
    void GetDateSpan(TDateTime& a_minDate, TDateTime& a_maxDate, int32_t& a_daysCount) const;

    QString FSpotId;
    TRiepilogoDifferenze_Item_Date_Booking_List FOut_List;
    TRiepilogoDifferenze_Item_Date_Booking_List FIn_List;
};

// What both summaries share: the spots met in order of first appearance, their beaches, the
// bookings' infos and the span of the stays recorded.
class TSummary_Base {
public:
    TSummary_Base();
    virtual ~TSummary_Base();
    TSummary_Base(const TSummary_Base&) = delete;
    TSummary_Base& operator=(const TSummary_Base&) = delete;

    virtual void Clear();
    // Null for an empty or unknown id.
    TRiepilogoDifferenze_Item* GetSpotInfo(const QString& ASpotId) const;
    const TRiepilogoDifferenze_BookingInfoItem* GetBookingInfo(const QString& ABookingId) const {
        return FBookingsInfo.Find(ABookingId);
    }
    int Count() const { return int(FList.size()); }
    const std::vector<std::unique_ptr<TRiepilogoDifferenze_Item>>& Items() const { return FList; }
    // Copies the caller keeps.
    std::unique_ptr<TElencoDiIdStringa> GetUniqueSpotIds() const;
    std::unique_ptr<TElencoDiIdStringa> GetUniqueBeachIds() const;

    TDateTime FObservationDate = 0;
    TDateTime FBooking_MinDate = 0;
    TDateTime FBooking_MaxDate = 0;

protected:
    // The stay of a booked spot as seen on day D; false when the booking or the spot does not
    // count on that day.
    struct TSoggiorno {
        TDateTime DateStart = 0, DateEnd = 0;
        int32_t SpotDays = 0, SpotDaysNoShow = 0;
    };
    static bool Soggiorno(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss, TSoggiorno& a_s);
    static bool InCorso(const TPrenotazione* a_po, TDateTime a_data);
    void Registra(const TPacchetto_Risorsa_Count_List* a_pacchetti, const TPrenotazione* a_po,
                  const TPosizioneSullaSpiaggia* a_pss, TDirezioneModifica a_direzione, TSummarySpotStateEnum a_stato,
                  TDateTime a_data, const TSoggiorno& a_s);

    std::vector<std::unique_ptr<TRiepilogoDifferenze_Item>> FList;
    QHash<QString, TRiepilogoDifferenze_Item*> FDict_SpotId_Item;
    std::unique_ptr<TElencoDiIdStringa> FUniqueSpotIds;
    std::unique_ptr<TElencoDiIdStringa> FUniqueBeachIds;
    TRiepilogoDifferenze_BookingInfo FBookingsInfo;
};

// The stays that ended yesterday (departures) and those that begin today (arrivals).
class TSummary_DeparturesArrivals : public TSummary_Base {
public:
    void CreaRiepilogoDifferenze(TDateTime ADate, const QList<const TPrenotazione*>& ABookings);
};

// Every spot in use the day before, the day and the day after, with each day's resources and
// their change against the day before.
class TSummary_All : public TSummary_Base {
public:
    void Clear() override;
    // Rebuilds the summary: every booked spot in progress on the day before, the day and the
    // day after, one entry per day that is not a no-show day; then the resources per spot and day.
    void CreaRiepilogoDifferenze(TDateTime ADate, const QList<const TPrenotazione*>& ABookings);

    TResourceDiff_Spot_DateA_DateB_List FResourceToday_List;
    TResourceDiff_Spot_DateA_DateB_List FResourceDiff_Spot_DateA_DateB_List;
};

// One spot and one pair of days: the resources of day A and day B and their difference.
class TQualiRisorseDifferiscono {
public:
    TQualiRisorseDifferiscono();
    ~TQualiRisorseDifferiscono();
    // The first call fixes the day; another day afterwards raises.
    void AddDayA(const QString& a_bookingId, const TDict_ResourceId_Count* a_pacchetto,
                 const TDict_ResourceId_Count* a_aggiuntive, TDateTime a_data);
    void AddDayB(const QString& a_bookingId, const TDict_ResourceId_Count* a_pacchetto,
                 const TDict_ResourceId_Count* a_aggiuntive, TDateTime a_data);
    // Day B minus day A as "[package] additional" (smallest size), with the number of ids changed.
    void GetDiffTexts(const TDict_ResourceId_Resource* a_risorse, bool a_showPlus, QString& a_text,
                      int32_t& a_diffsCount, std::unique_ptr<TQualiRisorseDifferisconoResult>& a_diffDicts) const;
    // Copies of day B's dictionaries.
    std::unique_ptr<TQualiRisorseDifferisconoResult> GetResourcesToday() const;

    int32_t BookingCountA() const { return FBookingCountA; }
    int32_t BookingCountB() const { return FBookingCountB; }

private:
    TDateTime FDateA = 0;
    TDict_ResourceId_Count FDictA_RisorseNelPacchetto, FDictA_RisorseAggiuntive;
    QStringList FBookingIdsA;
    int32_t FBookingCountA = 0;
    TDateTime FDateB = 0;
    TDict_ResourceId_Count FDictB_RisorseNelPacchetto, FDictB_RisorseAggiuntive;
    QStringList FBookingIdsB;
    int32_t FBookingCountB = 0;
};
