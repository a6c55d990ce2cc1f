#pragma once
// The guests present or expected in the observed day or period, ordered by guest name: one line
// per booking (guest, contacts, code, state, dates, days, spots, paid), one line per spot it
// holds (spot, equipment of the day, dates on the spot), then an empty line; its page "Elenco
// Ospiti" and its CSV file with one line per booked spot. A finished list is only read.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Righe_Unit.h"

class IDisegnaSpiaggia_StatoCelle;
class TDisegnaInfo;
class TElenchiDelGiorno_Indice;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TSpiaggia;

enum class TGuestList_inObservedDate_RowKind : int32_t { globrk_Empty = 0, globrk_Header_Booking, globrk_BookingSlot };

// Ordinals are the CSV field ids: never reorder.
enum class TGuestList_inObservedDate_FieldId : int32_t {
    glodfid_EMPTY_FIELD = 0,
    glodfid_NumeroProgressivo_Text,
    glodfid_Ospite_Nome,
    glodfid_Ospite_Telefono,
    glodfid_Ospite_Email,
    glodfid_Prenotazione_Codice,
    glodfid_Prenotazione_Stato_Text,
    glodfid_Prenotazione_DataDa_Text,
    glodfid_Prenotazione_DataA_Text,
    glodfid_Prenotazione_GG_Text,
    glodfid_Prenotazione_NumPosti_Text,
    glodfid_Prenotazione_Posti,
    glodfid_Pagato_Text,
    glodfid_BookingSpot_CountBooking_dot_CountSlot,
    glodfid_BookingSpot_CodeAtPriceRow,
    glodfid_BookingSpot_Resources,
    glodfid_BookingSpot_DateStart,
    glodfid_BookingSpot_DateEnd,
    glodfid_BookingSpot_Days,
};

struct TGuestList_inObservedDate_FieldIdHelper {
    TGuestList_inObservedDate_FieldIdHelper() = delete;
    // 1, 13, 2 ... 12, 14 ... 18.
    static QList<TGuestList_inObservedDate_FieldId> All();
    // 13 to 18: the fields of a spot line.
    static bool IsBookingSlotField(TGuestList_inObservedDate_FieldId a_id);
};

class TRowTexts {
public:
    // "Error Message" for an id outside the enumeration.
    QString GetFieldValue(TGuestList_inObservedDate_FieldId a_id) const;
    bool IsEmptyRow() const { return RowKind == TGuestList_inObservedDate_RowKind::globrk_Empty; }
    bool IsBookingRow() const { return RowKind == TGuestList_inObservedDate_RowKind::globrk_Header_Booking; }
    bool IsBookingSlotRow() const { return RowKind == TGuestList_inObservedDate_RowKind::globrk_BookingSlot; }

    TGuestList_inObservedDate_RowKind RowKind = TGuestList_inObservedDate_RowKind::globrk_Empty;
    int32_t NumeroProgressivo = 0;
    QString NumeroProgressivo_Text;
    QString Ospite_Nome;
    QString Ospite_Telefono;
    QString Ospite_Email;
    QString Prenotazione_Codice;
    QString Prenotazione_Stato_Text;
    QString Prenotazione_DataDa_Text;
    QString Prenotazione_DataA_Text;
    QString Prenotazione_GG_Text;
    int32_t Prenotazione_NumPosti_Correnti = 0;
    QString Prenotazione_NumPosti_Text;
    QString Prenotazione_Posti;
    bool Pagato = false;
    QString Pagato_Text;
    QString BookingSpot_CountBooking_dot_Slot_AsText;
    QString BookingSpot_CodeAtPriceRow_AsText;
    QString BookingSpot_Resources_AsText;
    QString BookingSpot_DateStart_AsText;
    QString BookingSpot_DateEnd_AsText;
    QString BookingSpot_Days_AsText;
};

class IGuestList_inObservedDate {
public:
    virtual ~IGuestList_inObservedDate() = default;
    virtual TDateTime GetDateStart() const = 0;
    virtual TDateTime GetDateEnd() const = 0;
    // The lines in the order added (still owned by the list).
    virtual QList<const TRowTexts*> GetSortedRows() const = 0;
};

class TGuestList_inObservedDate final : public IGuestList_inObservedDate {
public:
    TGuestList_inObservedDate(TDateTime AObservedDateStart, TDateTime AObservedDateEnd);
    ~TGuestList_inObservedDate() override;
    void AddRow(std::unique_ptr<TRowTexts> ARow);
    // An empty line after each booking's lines: every one is the same empty row, made once.
    void AddEmptyRow();
    // Room for that many lines.
    void Riserva(size_t a_righe);
    TDateTime GetDateStart() const override { return FObservedDateStart; }
    TDateTime GetDateEnd() const override { return FObservedDateEnd; }
    QList<const TRowTexts*> GetSortedRows() const override { return FRows.Elenco(); }

private:
    TDateTime FObservedDateStart;
    TDateTime FObservedDateEnd;
    TElencoDelGiorno_Righe<TRowTexts> FRows;
};

class TGuestList_inObservedDate_Factory {
public:
    // Only the dates and the bookings are read. "Argument is null: ObservedDateStart." for no start.
    std::shared_ptr<const IGuestList_inObservedDate> Genera(
        TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list,
        const TPeriodoDiOsservazione* a_periodoLetturaDb, const TSpiaggia* a_spiaggia, const TDisegnaInfo* a_disegnaInfo,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione, const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle);
    // The same for the index's period and bookings, shared with the other lists of the day.
    std::shared_ptr<const IGuestList_inObservedDate> Genera(const TElenchiDelGiorno_Indice& a_indice);

    TDateTime FObservedDate = 0;  // the day of a one-day list, else 0
};

class TGuestList_inObservedDate_HTMLHelper {
public:
    // The page (an empty table body for an empty or missing list).
    QString Genera(const IGuestList_inObservedDate* AModel);

private:
    QString FSB;
};

using IGuestList_inObservedDate_CSVOptions = IElencoDelGiorno_CSVOptions<TGuestList_inObservedDate_FieldId>;

class TGuestList_inObservedDate_CSVOptions final : public TElencoDelGiorno_CSVOptions<TGuestList_inObservedDate_FieldId> {
public:
    // The double quote, the locale's list separator, the default fields.
    TGuestList_inObservedDate_CSVOptions();
};

class TGuestList_inObservedDate_CSVHelper : public TElencoDelGiorno_CSVHelper<TGuestList_inObservedDate_FieldId> {
public:
    // Empty without a list; raises for the field 0 or a bad id.
    QString ToCSVString(const IGuestList_inObservedDate* AModel, const IGuestList_inObservedDate_CSVOptions* AOptions);
    // UTF-8 with a byte-order mark, replacing the file only once complete. False for an empty
    // name or any failure (a_errore the reason).
    [[nodiscard]] bool SaveToFile(const QString& AFilePathAndName, const IGuestList_inObservedDate* AModel,
                                  const IGuestList_inObservedDate_CSVOptions* AOptions, QString* a_errore = nullptr);

protected:
    // "Error Message" for 0 or an id outside 1 to 18.
    virtual QString FieldTitle(const IGuestList_inObservedDate* AModel, TGuestList_inObservedDate_FieldId AId);
    virtual QString FieldValue(const TRowTexts* ARow, TGuestList_inObservedDate_FieldId AId);
};
