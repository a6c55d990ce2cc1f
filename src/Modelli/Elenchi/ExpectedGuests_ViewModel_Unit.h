#pragma once
// The rows of the three guest lists of the beach view's left bar (arrivals, departures and
// history): the bookings of one day that match the list's mode, each with its two display texts,
// its booked spots of that day, the guest's attributes and the commands it offers, and the texts
// of the list around them (totals, titles, the placeholder). Plain data, built on a pool task
// from a reading and then used on the main thread only.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;
class QLocale;
// What the rows of one part of a list share as they are made: the locale, each icon set's picture
// path and each day's text, made once.
struct TExpectedGuests_RigheInComune;

enum class TExpectedGuests_Mode : uint8_t {
    egm_ExpectedGuests = 0,  // arrivals
    egm_Arrivati = 1,        // history
    egm_InPartenza = 2,      // departures
};

// The commands a guest row raises; ordinals are the picture keys' numbers.
enum class TBookingCmdId : uint8_t {
    bcid_None = 0,
    bcid_Selected = 1,
    bcid_Deselect = 2,
    bcid_CheckIn = 3,
    bcid_CheckIn_PrintPosition = 4,
    bcid_CheckOut = 5,
    bcid_Open = 6,
    bcid_Tel = 7,
    bcid_Email = 8,
    bcid_Delete = 9,
};

struct TExpectedGuests_ListView_RowSpotViewModel {
    int32_t SpotIndexB1 = 0;
    QString SpotId;
    int32_t SpotNumber = 0;
    QString SpotCode;
    QString ImagePathAndName;
    QString Text_2Lines;
    [[nodiscard]] bool IsEqualTo(const TExpectedGuests_ListView_RowSpotViewModel* AOther) const;
};

class TExpectedGuests_ListView_RowViewModel {
public:
    TExpectedGuests_ListView_RowViewModel() = default;
    TExpectedGuests_ListView_RowViewModel(const TExpectedGuests_ListView_RowViewModel&) = delete;
    TExpectedGuests_ListView_RowViewModel& operator=(const TExpectedGuests_ListView_RowViewModel&) = delete;

    // Takes the spot over; null is ignored.
    void AddSpot(std::unique_ptr<TExpectedGuests_ListView_RowSpotViewModel> ASpotVM);
    int GetSpotsCount() const { return int(FSpots.size()); }
    const TExpectedGuests_ListView_RowSpotViewModel* GetSpot_bySpotIndexB1(int32_t ASpotIndexB1) const;
    // Some spot code contains the filter, both lower-cased without the locale.
    [[nodiscard]] bool ContainsSpotCode(const QString& AFilter) const;
    bool HasSpots() const { return !FSpots.empty(); }
    [[nodiscard]] bool IsEqualTo(const TExpectedGuests_ListView_RowViewModel* AOther) const;

    const QString& BookingId() const { return FBookingId; }
    void SetBookingId(const QString& a_v) { FBookingId = a_v; }
    const QString& BookingCode() const { return FBookingCode; }
    void SetBookingCode(const QString& a_v) { FBookingCode = a_v; }
    TPOTipo_Enum BookingState() const { return FBookingState; }
    void SetBookingState(TPOTipo_Enum a_v);
    uint16_t Flags() const { return FFlags; }
    void SetFlags(uint16_t a_v);
    const QString& GuestName() const { return FGuestName; }
    void SetGuestName(const QString& a_v) { FGuestName = a_v; }
    const QString& Tel() const { return FTel; }
    void SetTel(const QString& a_v);
    const QString& EMail() const { return FEMail; }
    void SetEMail(const QString& a_v);
    int32_t AdultsCount() const { return FAdultsCount; }
    int32_t MinorsCount() const { return FMinorsCount; }
    int32_t ChildrenCount() const { return FChildrenCount; }
    void SetCounts(int32_t a_adults, int32_t a_minors, int32_t a_children);
    const QString& Text_2Lines() const { return FText_2Lines; }
    const QString& Text_2Lines_ToLower() const { return FText_2Lines_ToLower; }
    void SetText_2Lines(const QString& a_v);
    void SetText_2Lines(const QString& a_v, const QLocale& a_locale);
    const QString& Detail_3Lines() const { return FDetail_3Lines; }
    const QString& Detail_3Lines_ToLower() const { return FDetail_3Lines_ToLower; }
    void SetDetail_3Lines(const QString& a_v);
    void SetDetail_3Lines(const QString& a_v, const QLocale& a_locale);

    bool IsReservationState_ToBeConfirmed() const { return FIsReservationState_ToBeConfirmed; }
    bool IsReservationState_Confirmed() const { return FIsReservationState_Confirmed; }
    bool FlagSegnalato() const { return FFlagSegnalato; }
    bool Flag_VIP() const { return FFlag_VIP; }
    bool Flag_Loyal() const { return FFlag_Loyal; }
    bool Flag_Disabled() const { return FFlag_Disabled; }
    bool Flag_Animals() const { return FFlag_Animals; }
    bool CanDelete() const { return FCanDelete; }
    bool CanTel() const { return FCanTel; }
    bool CanEmail() const { return FCanEmail; }
    bool CanShow() const { return FCanShow; }
    bool CanCheckIn() const { return FCanCheckIn; }
    bool CanCheckOut() const { return FCanCheckOut; }
    const std::vector<std::unique_ptr<TExpectedGuests_ListView_RowSpotViewModel>>& Spots() const { return FSpots; }

private:
    QString FBookingId;
    QString FBookingCode;
    TPOTipo_Enum FBookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    uint16_t FFlags = 0;
    QString FGuestName;
    QString FTel;
    QString FEMail;
    int32_t FAdultsCount = 0, FMinorsCount = 0, FChildrenCount = 0;
    QString FText_2Lines, FText_2Lines_ToLower;
    QString FDetail_3Lines, FDetail_3Lines_ToLower;
    std::vector<std::unique_ptr<TExpectedGuests_ListView_RowSpotViewModel>> FSpots;
    bool FIsReservationState_ToBeConfirmed = false;
    bool FIsReservationState_Confirmed = false;
    bool FFlagSegnalato = false, FFlag_VIP = false, FFlag_Loyal = false, FFlag_Disabled = false, FFlag_Animals = false;
    bool FCanDelete = true, FCanTel = false, FCanEmail = false, FCanShow = true, FCanCheckIn = false, FCanCheckOut = false;
};

class TExpectedGuests_ListView_ViewModel {
public:
    TExpectedGuests_ListView_ViewModel(TExpectedGuests_Mode AMode, TDateTime AObservedDate)
        : FMode(AMode), FObservedDate(AObservedDate) {}
    void Clear() { FItems.clear(); }
    // Room for that many rows.
    void Reserve(int a_n);
    // Takes the row over; null is ignored.
    void Add(std::unique_ptr<TExpectedGuests_ListView_RowViewModel> AItem);
    // The first row of that booking; null for an empty id or no match.
    TExpectedGuests_ListView_RowViewModel* Find_byBookingId(const QString& ABookingId) const;
    // The new row takes the place of the first row of its booking; false (the row dropped) when
    // there is none.
    bool Replace(std::unique_ptr<TExpectedGuests_ListView_RowViewModel> AItem);
    int Count() const { return int(FItems.size()); }
    QList<TExpectedGuests_ListView_RowViewModel*> ToArray() const;
    TExpectedGuests_Mode Mode() const { return FMode; }
    TDateTime ObservedDate() const { return FObservedDate; }

private:
    TExpectedGuests_Mode FMode;
    TDateTime FObservedDate;
    std::vector<std::unique_ptr<TExpectedGuests_ListView_RowViewModel>> FItems;
};

struct TExpectedGuests_ListView_ViewModel_Factory {
    TExpectedGuests_ListView_ViewModel_Factory() = delete;
    // The rows of the bookings the mode takes on the day (0: today), in the list's order.
    // Reads the project through the booking model (a pool task holds its snapshot).
    static std::unique_ptr<TExpectedGuests_ListView_ViewModel> CreateFromBookingList(const TElencoDi_Prenotazione* ABookingList,
                                                                                     TExpectedGuests_Mode AMode,
                                                                                     TDateTime AObservedDate);
    static std::unique_ptr<TExpectedGuests_ListView_RowViewModel> Internal_Create_RowVM(const TPrenotazione* ABooking,
                                                                                        TDateTime AObservedDate);
    // The same, with the texts the list's rows share kept in a_comune for the next rows.
    static std::unique_ptr<TExpectedGuests_ListView_RowViewModel> Internal_Create_RowVM(const TPrenotazione* ABooking,
                                                                                        TDateTime AObservedDate,
                                                                                        TExpectedGuests_RigheInComune* a_comune);
    // The list of that mode takes the booking on the day.
    [[nodiscard]] static bool ModoPrende(TExpectedGuests_Mode AMode, const TPrenotazione* ABooking, TDateTime ADay);
};

class TBookingListSumHelper {
public:
    void Clear() { *this = TBookingListSumHelper(); }
    void Add(int32_t ASpotsCount, int32_t AAdultsCount, int32_t AMinorsCount, int32_t AChildrenCount);
    int32_t FBookingsCount = 0;
    int32_t FSpotsCount = 0;
    int32_t FAdultsCount = 0;
    int32_t FMinorsCount = 0;
    int32_t FChildrenCount = 0;
};

// The forms of the placeholder the list shows instead of rows.
enum class TExpectedGuests_Placeholder : uint8_t { NotLoaded, Empty, NoMatch };

// The texts and choices of the guest lists around their rows.
struct TExpectedGuests_Testi {
    TExpectedGuests_Testi() = delete;
    static QString Titolo(TExpectedGuests_Mode AMode);  // "Arrivi", "Cronologia", "Partenze"
    // "Attesi il %s", "Arrivati il %s", "In partenza il %s" (short date); without a day the words alone.
    static QString TitoloTotali(TExpectedGuests_Mode AMode, TDateTime AObservedDate);
    static QString Totale_Prenotazioni(int32_t a_n);
    static QString Totale_Posti(int32_t a_n);
    static QString Totale_Persone(int32_t a_adulti, int32_t a_minori, int32_t a_bambini);
    // Which placeholder: none loaded, loaded but empty, or nothing matching the filter.
    static TExpectedGuests_Placeholder Segnaposto(bool a_elencoCaricato, int32_t a_righe, const QString& a_filtro);
    static QString Segnaposto_Sottotitolo(TExpectedGuests_Mode AMode, TExpectedGuests_Placeholder a_forma, int32_t a_righe);
    // The image-library id of the placeholder's icon.
    static int32_t Segnaposto_IconaId(TExpectedGuests_Placeholder a_forma);
    // Arrivals check in first, departures check out first, history has none.
    static TBookingCmdId ComandoCheck(TExpectedGuests_Mode AMode, const TExpectedGuests_ListView_RowViewModel& ARow);
    // 200, 245, 295, 340, 390 by the number of spots (4 and more alike).
    static int32_t AltezzaRiga(int32_t a_spots);
    // The filter (already lower-cased and trimmed) is empty or found in a text or a spot code.
    [[nodiscard]] static bool RigaCorrisponde(const TExpectedGuests_ListView_RowViewModel& ARow, const QString& a_filtro);
    // The filter as the list compares it: lower-cased with the locale and trimmed.
    static QString Filtro(const QString& a_testo);
};
