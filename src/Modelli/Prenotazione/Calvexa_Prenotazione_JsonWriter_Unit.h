#pragma once
// The booking document: the one text form of a booking with everything it holds (customer,
// purchases, booked spots, resources, history, payments, no-show days, spot moves).
//   full form     ("v" "1")   for the LAN server, for booking equality and for bookings files
//   database form ("v" "1db") for the text column of the embedded bookings table, without the
//                             fields that the table keeps in columns of its own
// The text is compact pure ASCII; members come in a fixed order, empty strings, zero integers,
// false flags and zero dates are left out, money is always written with a decimal point, and
// date-times are written from the stored value itself (no zone conversion, always with "Z"), so
// the same content always gives the same text, character for character.
//
// Writers are made for one call; the class operations may run on any thread.

#include <QList>
#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TBooking_Spot_Displacement;
class TBooking_Spot_Displacement_List;
class TElencoDi_Prenotazione;
class TJSONArray;
class TJSONObject;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_NoShow_Item;
class TPrenotazione_NoShow_List;
class TPrenotazione_Pagamento;
class TPrenotazione_Risorsa;
class TPrenotazione_Storia_Item;

class TCalvexa_Prenotazione_JsonWriter : public TQBX_JsonWriterBase {
public:
    // The four write-even-if-empty options off.
    TCalvexa_Prenotazione_JsonWriter();
    ~TCalvexa_Prenotazione_JsonWriter() override;

    // The document of one booking (caller owns it): a_includiDatiNelDb true the full form,
    // false the database form. Clears the booking id of every spot move of the booking (moves
    // inside a booking never carry it). Raises "Error Message" for a purchase paid in a mode that
    // has no written form. Null for a null booking.
    std::unique_ptr<TJSONObject> Prenotazione_to_JsonObject(TPrenotazione* a_modello, bool a_includiDatiNelDb);
    // The same text without touching the booking (its moves are written without booking id
    // all the same).
    std::unique_ptr<TJSONObject> Prenotazione_to_JsonObject(const TPrenotazione* a_modello, bool a_includiDatiNelDb);
    // The document's text ("" for a null booking); raises as above.
    static QString PrenotazioneToString(TPrenotazione* ABookingModel, bool a_includiDatiNelDb);
    static QString PrenotazioneToString(const TPrenotazione* ABookingModel, bool a_includiDatiNelDb);

    // The bookings file {"bookings":[...]} of the list (full forms, list order, nulls skipped;
    // a null list gives an empty array), UTF-8 without byte-order mark, missing folders made,
    // the file replaced whole. False on any failure, with the reason in AErrorMessage when given.
    // A purchase that cannot be written raises.
    [[nodiscard]] static bool SalvaFileLocale(const TElencoDi_Prenotazione* ABookingList,
                                              const QString& AFilePathAndName, QString* AErrorMessage = nullptr);
    static QString SerializeForFile(const TElencoDi_Prenotazione* AModelList);

    // The nested objects; each new object or array is owned by the caller.
    std::unique_ptr<TJSONObject> Posizione_to_JsonObject(const TPosizioneSullaSpiaggia* a_model) const;
    // Always an array (empty for none); null items skipped.
    std::unique_ptr<TJSONArray> PosizioneArray_to_JsonArray(const QList<TPosizioneSullaSpiaggia*>& a_modelli) const;
    std::unique_ptr<TJSONObject> Risorsa_to_JsonObject(const TPrenotazione_Risorsa* a_model) const;
    std::unique_ptr<TJSONArray> RisorseArray_to_JsonArray(const QList<TPrenotazione_Risorsa*>& a_modelli) const;
    // Writes the move's keys into a_jo ("bid" only when the move has a booking id).
    void SpotDisplacement_to_JsonObject(const TBooking_Spot_Displacement* a_item, TJSONObject* a_jo) const;
    // Null for a null or empty list; otherwise every non-null move in list order.
    std::unique_ptr<TJSONArray> SpotDisplacementList_to_JsonArray(const TBooking_Spot_Displacement_List* a_list) const;
    std::unique_ptr<TJSONObject> NoShow_to_JsonObject(const TPrenotazione_NoShow_Item* a_item) const;
    // Null for a null list or one without items.
    std::unique_ptr<TJSONArray> NoShowList_to_JsonArray(const TPrenotazione_NoShow_List* a_list) const;
    // Null for a null item.
    std::unique_ptr<TJSONObject> Pagamento_to_JsonObject(const TPrenotazione_Pagamento* a_item) const;
    // Always an array.
    std::unique_ptr<TJSONArray> PagamentiArray_to_JsonArray(const QList<TPrenotazione_Pagamento*>& a_items) const;
    std::unique_ptr<TJSONObject> Evento_to_JsonObject(const TPrenotazione_Storia_Item* a_item) const;
    std::unique_ptr<TJSONArray> EventiArray_to_JsonArray(const QList<TPrenotazione_Storia_Item*>& a_items) const;

private:
    void WriteSpotDisplacement(const TBooking_Spot_Displacement* a_item, TJSONObject* a_jo,
                               bool a_includiBookingId) const;
    // Null for a null or empty list; the moves inside a booking are written without booking id.
    std::unique_ptr<TJSONArray> SpotDisplacementArray(const TBooking_Spot_Displacement_List* a_list,
                                                      bool a_includiBookingId) const;
};
