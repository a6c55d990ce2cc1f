#pragma once
// Reads a booking document (either form) back into a booking, and bookings files into lists.
//
// A booked spot, resource, no-show day, payment or history event that cannot be read is left
// out with "[Posizione] ...", "[Risorsa] ...", "[NoShow] ...", "[Pagamento] ..." or "[Evento] ..."
// in the reader's messages, and the read goes on; a customer is kept as far as it reads. A value
// that stops its part (a top-level value that cannot be read, a list member that is no array, a
// resource that is no object, a spot move or a purchase that cannot be read) fails the read, but
// the other parts are still read, so the booking keeps every spot the document still holds.
// Whatever a read could not take becomes the booking's damage mark (TPrenotazione::
// DanniDiLettura), so that the booking is shown but never stored over its document.
//
// A database-form document ("v" ending in "db") leaves the fields the bookings table keeps in
// columns as the caller set them. Purchases read are added to those the booking holds; each list
// present in the document replaces the booking's list, a list missing leaves it as it was.
//
// Readers are made for one call; the class operations may run on any thread.

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TBooking_Spot_Displacement;
class TBooking_Spot_Displacement_List;
class TElencoDi_PosizioneSullaSpiaggia;
class TElencoDi_Prenotazione;
class TJSONArray;
class TJSONObject;
class TJSONValue;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_NoShow_Item;
class TPrenotazione_NoShow_List;
class TPrenotazione_Pagamento;
class TPrenotazione_Pagamento_Elenco;
class TPrenotazione_Risorsa;
class TPrenotazione_Risorsa_Elenco;
class TPrenotazione_Storia_Item;
class TPrenotazione_Storia_List;
class TTopologia_IndiceCelle;

// What a reader of many documents in a row (the bookings of a season) keeps from one document to
// the next: the parse buffers, and the ids that repeat from booking to booking (beach, spot,
// package, resource and user ids), read once and shared: a spot id with the reading's other
// threads, any other id by this thread's bookings alone. One per reading and thread.
class TCalvexa_Prenotazione_JsonReader_ScortaComune;

class TCalvexa_Prenotazione_JsonReader_Scorta {
public:
    // a_comune, when given, outlives this stock: the texts this thread has not met yet come from
    // there, so that the threads of one reading share them too.
    explicit TCalvexa_Prenotazione_JsonReader_Scorta(TCalvexa_Prenotazione_JsonReader_ScortaComune* a_comune = nullptr);
    ~TCalvexa_Prenotazione_JsonReader_Scorta();
    TCalvexa_Prenotazione_JsonReader_Scorta(const TCalvexa_Prenotazione_JsonReader_Scorta&) = delete;
    TCalvexa_Prenotazione_JsonReader_Scorta& operator=(const TCalvexa_Prenotazione_JsonReader_Scorta&) = delete;

    // A text of the row's columns that repeats from booking to booking (a user's name): the
    // equal one this stock met before, else a_testo, kept for the next rows.
    QString Condiviso(const QString& a_testo);
    // A GUID column (package, customer, account, price list) as its braced text, one text per
    // GUID for this stock's bookings; empty for the null GUID.
    QString Condiviso(const QUuid& a_guid);
    // The texts a booking alone holds (its id, code, guest name: where each goes and its value)
    // laid one after the other in a block that this stock's next bookings share. Each is a string
    // of its own over its part, holding one count of the block, so that the block goes with the
    // last of them, and one that is changed copies itself out first, as any shared string does.
    // An empty text is its value itself (null or empty).
    void TestiPropri(std::initializer_list<std::pair<QString*, const QString*>> a_testi);

    struct TDati;

private:
    friend class TCalvexa_Prenotazione_JsonReader;
    std::unique_ptr<TDati> FDati;
};

// The spot texts of one reading, shared among the threads that read its documents (each with its
// own stock): a spot id a thread meets for the first time is looked up here under a lock, so that
// every booking of the reading names a spot with one and the same text.
class TCalvexa_Prenotazione_JsonReader_ScortaComune {
public:
    // a_celle, when given: an id it lists comes back as its own text (no lock taken, nothing
    // made), so that the bookings name a spot with the topology's text itself.
    explicit TCalvexa_Prenotazione_JsonReader_ScortaComune(std::shared_ptr<const TTopologia_IndiceCelle> a_celle = nullptr);
    ~TCalvexa_Prenotazione_JsonReader_ScortaComune();
    TCalvexa_Prenotazione_JsonReader_ScortaComune(const TCalvexa_Prenotazione_JsonReader_ScortaComune&) = delete;
    TCalvexa_Prenotazione_JsonReader_ScortaComune& operator=(const TCalvexa_Prenotazione_JsonReader_ScortaComune&) = delete;

    QString Testo(std::string_view a_utf8);

private:
    friend struct TCalvexa_Prenotazione_JsonReader_Scorta::TDati;
    std::shared_ptr<const TTopologia_IndiceCelle> FCelle;
    std::mutex FLock;
    std::unique_ptr<TCalvexa_Prenotazione_JsonReader_Scorta::TDati> FDati;
};

class TCalvexa_Prenotazione_JsonReader : public TQBX_Json_ReaderBase {
public:
    TCalvexa_Prenotazione_JsonReader();
    ~TCalvexa_Prenotazione_JsonReader() override;

    // Fills a_model from a document and sets its damage mark to the messages of this read (none
    // for a clean read). False when a part could not be read (the booking holds what could).
    [[nodiscard]] bool GetPrenotazione(const TJSONObject* a_jo_prenotazione, TPrenotazione* a_model);
    // The UTF-8 text of a document; false, and the booking marked, also when it is no JSON object.
    // Read straight from the text into the booking, with a_scorta's buffers and shared ids when given.
    [[nodiscard]] bool FromBytes(const QByteArray& a_bytesArray, TPrenotazione* a_model,
                                 TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta = nullptr);
    [[nodiscard]] bool FromString(const QString& a_text, TPrenotazione* a_model);
    [[nodiscard]] static bool StringToPrenotazione(const QString& a_text, TPrenotazione* a_model);
    // The damage mark of a booking whose stored document is no JSON object at all.
    static QString Testo_NonUnDocumento();

    // A bookings file: {"bookings":[...]} or a bare array of documents. A new list (caller owns
    // it) with every booking that could be read (the others are left out); null for an empty
    // name, a missing or unreadable file, or a file that holds no bookings document.
    static std::unique_ptr<TElencoDi_Prenotazione> List_LoadFromFile(const QString& a_filePathAndName);
    // The same from a text; null for an empty text. AErrorMessage: "" on success and for a root of
    // the wrong kind, "Parse." for a text that is no JSON, the error's text for any other failure.
    static std::unique_ptr<TElencoDi_Prenotazione> JSONTextPlain_to_ModelList(const QString& AJSONTextPlain,
                                                                              QString& AErrorMessage);

    // One nested object: a new item, or null with its message when a value cannot be read.
    std::unique_ptr<TPosizioneSullaSpiaggia> JsonObject_to_Posizione(const TJSONObject* a_jo);
    std::unique_ptr<TPrenotazione_Risorsa> JsonObject_to_Risorsa(const TJSONObject* a_jo);
    std::unique_ptr<TPrenotazione_NoShow_Item> JsonObject_to_NoShow(const TJSONObject* a_jo);
    std::unique_ptr<TPrenotazione_Pagamento> JsonObject_to_Pagamento(const TJSONObject* a_jo);
    std::unique_ptr<TPrenotazione_Storia_Item> JsonObject_to_Evento(const TJSONObject* a_jo);
    // A spot move raises for a value it cannot read.
    std::unique_ptr<TBooking_Spot_Displacement> JsonObject_to_SpotDisplacement(const TJSONObject* a_jo);

    // An array into a list: every element is read first (one that cannot be read, or that is no
    // object, is left out with its message), then the list is emptied and filled with its own
    // add operation for readers. False, the list unchanged, for a null list or array, for a
    // resource that is no object and for a spot move that cannot be read. The no-show and
    // payment lists are then marked as not changed.
    [[nodiscard]] bool JsonArray_to_PosizioniList(const TJSONArray* a_ja, TElencoDi_PosizioneSullaSpiaggia* a_list);
    [[nodiscard]] bool JsonArray_to_RisorseList(const TJSONArray* a_ja, TPrenotazione_Risorsa_Elenco* a_list);
    [[nodiscard]] bool JsonArray_to_SpotDisplacementList(const TJSONArray* a_ja, TBooking_Spot_Displacement_List* a_list);
    [[nodiscard]] bool JsonArray_to_NoShowList(const TJSONArray* a_ja, TPrenotazione_NoShow_List* a_list);
    [[nodiscard]] bool JsonArray_to_PagamentiList(const TJSONArray* a_ja, TPrenotazione_Pagamento_Elenco* a_list);
    [[nodiscard]] bool JsonArray_to_StoriaList(const TJSONArray* a_ja, TPrenotazione_Storia_List* a_list);

private:
    // False when a part could not be read (its message left).
    bool ReadInto(const TJSONObject* a_jo, TPrenotazione& a_model);
    // Runs a read and sets the booking's damage mark to its messages.
    template <class Read>
    bool Leggi(Read&& a_read, TPrenotazione& a_model);
    // A text that is no JSON object: the booking marked, false.
    bool NotADocument(TPrenotazione* a_model);
    static std::unique_ptr<TElencoDi_Prenotazione> ValueToList(const TJSONValue* a_root);
};
