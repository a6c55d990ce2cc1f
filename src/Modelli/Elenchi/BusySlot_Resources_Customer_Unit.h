#pragma once
// The occupied spots of the observed day or period in beach order, one row per spot and
// booking: the spot's dates and equipment (what the package brings and what was added), the
// guest and the booking; its page "Posti occupati" and its CSV file. A finished list is only
// read, so the lists browser, its page task and an export may share it.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Righe_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class IDisegnaSpiaggia_StatoCelle;
class TDisegnaInfo;
class TElenchiDelGiorno_Indice;
class TElencoDi_Prenotazione;
class TPacchetto_Risorsa_Count_List;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TSpiaggia;

// Ordinals are the CSV field ids: never reorder.
enum class TBusySlot_Resources_Customer_FieldId : int32_t {
    bsrcfid_NumeroProgressivo = 0,
    bsrcfid_SlotCode_at_PriceListRow,
    bsrcfid_SlotDateStart,
    bsrcfid_SlotDateEnd,
    bsrcfid_SlotDays,
    bsrcfid_SlotResourceAll,
    bsrcfid_SlotResourcePacket,
    bsrcfid_SlotResourceOther,
    bsrcfid_GuestName,
    bsrcfid_GuestTel,
    bsrcfid_GuestEmail,
    bsrcfid_BookingCode,
    bsrcfid_BookingState,
    bsrcfid_BookingDateStart,
    bsrcfid_BookingDateEnd,
    bsrcfid_BookingDays,
    bsrcfid_BookingPaymentIsClosed,
};

struct TBusySlot_Resources_Customer_FieldIdHelper {
    TBusySlot_Resources_Customer_FieldIdHelper() = delete;
    // The 17 ids in order.
    static QList<TBusySlot_Resources_Customer_FieldId> All();
};

class TRowTexts_forPostiOccupatiGrid {
public:
    // "FieldId: %d" for an id outside the enumeration.
    QString GetFieldValueAsString(TBusySlot_Resources_Customer_FieldId AFieldId) const;

    int32_t NumeroProgressivo = 0;
    QString NumeroProgressivo_Text;
    QString SlotCode_at_PriceListRow;
    QString SlotDateStart_Text;
    QString SlotDateEnd_Text;
    QString SlotDays_Text;
    QString SlotResourceAll_Text;
    QString SlotResourcePacket_Text;
    QString SlotResourceOther_Text;
    QString Ospite_Nome;
    QString Ospite_Telefono;
    QString Ospite_Email;
    QString Prenotazione_Codice;
    QString Prenotazione_Stato_Text;
    QString Prenotazione_DataDa_Text;
    QString Prenotazione_DataA_Text;
    QString Prenotazione_GG_Text;
    QString Pagato_Text;
};

class IBusySlot_Resources_Customer_List {
public:
    virtual ~IBusySlot_Resources_Customer_List() = default;
    virtual TDateTime GetObservedDateStart() const = 0;
    virtual TDateTime GetObservedDateEnd() const = 0;
    virtual int32_t GetRowCount() const = 0;
    // The rows in the order added (still owned by the list).
    virtual QList<const TRowTexts_forPostiOccupatiGrid*> GetSortedRows() const = 0;
    // Empty for an id without a title.
    virtual QString GetHeaderTitle(TBusySlot_Resources_Customer_FieldId AFieldId) const = 0;
};

class TBusySlot_Resources_Customer_List final : public IBusySlot_Resources_Customer_List {
public:
    TBusySlot_Resources_Customer_List(TDateTime AObservedDateStart, TDateTime AObservedDateEnd);
    ~TBusySlot_Resources_Customer_List() override;
    // Null is ignored.
    void Add(std::unique_ptr<TRowTexts_forPostiOccupatiGrid> ARow);
    // Room for that many rows.
    void Riserva(size_t a_righe);

    TDateTime GetObservedDateStart() const override { return FObservedDateStart; }
    TDateTime GetObservedDateEnd() const override { return FObservedDateEnd; }
    int32_t GetRowCount() const override { return int32_t(FRows.Quante()); }
    QList<const TRowTexts_forPostiOccupatiGrid*> GetSortedRows() const override { return FRows.Elenco(); }
    QString GetHeaderTitle(TBusySlot_Resources_Customer_FieldId AFieldId) const override;

private:
    TDateTime FObservedDateStart;
    TDateTime FObservedDateEnd;
    QHash<int32_t, QString> FHeadersTitle;
    TElencoDelGiorno_Righe<TRowTexts_forPostiOccupatiGrid> FRows;
};

// The equipment of one spot and booking on one day, for the lists of one day.
class TDeterminaRisorsePerIlPostoNelGiorno_Helper {
public:
    TDeterminaRisorsePerIlPostoNelGiorno_Helper();
    ~TDeterminaRisorsePerIlPostoNelGiorno_Helper();
    // The short text of the equipment; a_spotDisplayText gets the spot's label with its kind.
    // Both empty when the booking does not use the spot that day.
    QString GetRisorse(TDateTime AObservedDate, const QString& ASpotId, const TPrenotazione* ABooking,
                       QString& ASpotDisplayText);
    // The same text alone, for a list that shows no label.
    QString GetRisorse(TDateTime AObservedDate, const QString& ASpotId, const TPrenotazione* ABooking);

private:
    // The text, and whether the booking uses the spot that day.
    QString Risorse(TDateTime AObservedDate, const QString& ASpotId, const TPrenotazione* ABooking, bool& a_usato);

    std::unique_ptr<TDict_ResourceId_Resource> FResourcesDict;
    std::unique_ptr<TPacchetto_Risorsa_Count_List> FPacchetti;  // the packages' counts, made once per list
};

struct TBusySlot_Resources_Customer_Factory {
    TBusySlot_Resources_Customer_Factory() = delete;
    // Only the dates, the bookings and the beach are read; the other arguments are passed
    // along by the window and may be null.
    static std::shared_ptr<const IBusySlot_Resources_Customer_List> Genera_OrdinaPerPostoSpiaggia(
        TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list,
        const TPeriodoDiOsservazione* a_periodoLetturaDb, const TSpiaggia* a_spiaggia, const TDisegnaInfo* a_disegnaInfo,
        const TPeriodoDiOsservazione* a_periodoDiOsservazione, const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle);
    // The same for the index's period and bookings, shared with the other lists of the day.
    static std::shared_ptr<const IBusySlot_Resources_Customer_List> Genera_OrdinaPerPostoSpiaggia(
        const TElenchiDelGiorno_Indice& a_indice, const TSpiaggia* a_spiaggia);
};

class TBusySlot_Resources_Customer_HTMLHelper {
public:
    // The page of the list (an empty table body for an empty or missing list).
    QString ToHTML(const IBusySlot_Resources_Customer_List* AModel);
    // False for an empty name or a failed write (a_errore the reason).
    [[nodiscard]] bool SaveFiles(const QString& AFilePathAndName, const IBusySlot_Resources_Customer_List* AModel,
                                 QString* a_errore = nullptr);

    TDateTime FOsservazione_DataMin = 0;
    TDateTime FOsservazione_DataMax = 0;
    int32_t FOsservazione_GG = 0;

private:
    QString FSB;
};

using IBusySlot_Resources_Customer_CSV_Options = IElencoDelGiorno_CSVOptions<TBusySlot_Resources_Customer_FieldId>;

class TBusySlot_Resources_Customer_CSV_Options final : public TElencoDelGiorno_CSVOptions<TBusySlot_Resources_Customer_FieldId> {
public:
    // The double quote, the locale's list separator, every field.
    TBusySlot_Resources_Customer_CSV_Options();
};

class TBusySlot_Resources_Customer_CSV_Helper : public TElencoDelGiorno_CSVHelper<TBusySlot_Resources_Customer_FieldId> {
public:
    // Empty without a list; the defaults without options. Raises for a bad field id.
    QString ToCSVString(const IBusySlot_Resources_Customer_List* AModel,
                        const IBusySlot_Resources_Customer_CSV_Options* AOptions);
    // UTF-8 with a byte-order mark, replacing the file only once complete. False for an empty
    // name or any failure (a_errore the reason).
    [[nodiscard]] bool SaveToFile(const QString& AFilePathAndName, const IBusySlot_Resources_Customer_List* AModel,
                                  const IBusySlot_Resources_Customer_CSV_Options* AOptions, QString* a_errore = nullptr);

protected:
    virtual QString FieldTitle(const IBusySlot_Resources_Customer_List* AModel, TBusySlot_Resources_Customer_FieldId AId);
    virtual QString FieldValue(const TRowTexts_forPostiOccupatiGrid* ARow, TBusySlot_Resources_Customer_FieldId AId);
};
