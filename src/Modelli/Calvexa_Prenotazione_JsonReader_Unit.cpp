/*
 * Turns the JSON form of one booking, or of a list of them, into model objects. The entry points
 * parse text, bytes or a file; an object found there goes to GetPrenotazione, which runs ReadInto
 * and stores the messages of that read on the booking as its damage mark. ReadInto works in
 * independent parts, and nested arrays pass through the JsonArray_to_ methods, which collect
 * elements first and replace the target list afterwards. Messages pile up in the reader over
 * successive reads, while the returned bool tells whether a part failed.
 */
#include "Calvexa_Prenotazione_JsonReader_Unit.h"

#include <vector>

#include "Calvexa_Prenotazione_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TBookingJsonValues_Unit.h"
#include "TBooking_Spot_Displacement_Unit.h"
#include "TClienteNellaPrenotazione_JSONReader_Unit.h"
#include "TCliente_NellaPrenotazione_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPOS_Acquisti_JSONReader_Unit.h"
#include "TPOS_Acquisto_Pagamento_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TPrenotazione_NoShow_Unit.h"
#include "TPrenotazione_Risorsa_Unit.h"
#include "TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Prenotazione_JsonReader_Unit_detail {

// One nested element: the item, or null with "[tag] error" in the reader's messages.
template <class T, class Fill>
std::unique_ptr<T> ReadElement(TQBX_JsonRWBase& a_reader, const QString& a_tag, const TJSONObject* a_jo, Fill&& a_fill) {
    // The null check throws inside the try, so a missing object and an unreadable field end the
    // same way: one message and a null result. A half-filled item is destroyed with its unique_ptr
    // and never reaches a list.
    try {
        if (!a_jo) throw EConvertError(u"The element is no object"_s);
        auto item = std::make_unique<T>();
        a_fill(*item);
        return item;
    } catch (const std::exception& e) {
        a_reader.AddMessage(Format(u"[%s] %s"_s, {a_tag, ExceptionMessageText(e)}));
        return nullptr;
    }
}

// For a resource the text is "[Risorsa] An element is " followed by the class name of the value
// found, so the message tells which kind of element was met instead of an object.
QString NotAnObjectText(const QString& a_tag, const TJSONValue* a_value) {
    return Format(u"[%s] %s"_s, {a_tag, Format(u"An element is %s"_s, {a_value->ClassName()})});
}

// Every element of the array that can be read, in order; one that cannot (or that is no object)
// is left out, with its message.
template <class T, class ReadOne>
void ReadElements(TQBX_JsonRWBase& a_reader, const QString& a_tag, const TJSONArray* a_ja, ReadOne&& a_readOne,
                  std::vector<std::unique_ptr<T>>& a_out) {
    // With four elements, the second a number and the fourth unreadable, a_out receives the first
    // and the third in that order and the reader gains two messages.
    for (const TJSONValue* el : *a_ja) {
        const TJSONObject* jo = el->AsObject();
        if (!jo) {
            a_reader.AddMessage(NotAnObjectText(a_tag, el));
            continue;
        }
        // A null item is skipped without a message here, because the element reader has already
        // added its own.
        if (std::unique_ptr<T> item = a_readOne(jo)) a_out.push_back(std::move(item));
    }
}

// The history list of a booking, made when missing. The booking makes it only with a first
// event: a placeholder with a time (so that nothing stamps it) is added and removed again.
TPrenotazione_Storia_List* StoriaList_CreaSeNecessario(TPrenotazione& a_model) {
    if (!a_model.EventiAccaduti()) {
        auto placeholder = std::make_unique<TPrenotazione_Storia_Item>();
        placeholder->DataOra = 1;
        a_model.EventiAccaduti_AddItem(std::move(placeholder));
        // Only the placeholder goes; the booking keeps the now empty list, so the return below has
        // a list to give and a later call finds it already made.
        a_model.EventiAccaduti()->Clear();
    }
    return a_model.EventiAccaduti();
}

}  // namespace Calvexa_Prenotazione_JsonReader_Unit_detail

TCalvexa_Prenotazione_JsonReader::TCalvexa_Prenotazione_JsonReader() = default;
TCalvexa_Prenotazione_JsonReader::~TCalvexa_Prenotazione_JsonReader() = default;

// -------------------------------------------------------------------------------------------------
// One booking

bool TCalvexa_Prenotazione_JsonReader::GetPrenotazione(const TJSONObject* a_jo_prenotazione, TPrenotazione* a_model) {
    // Without a document or a booking there is nothing to mark, so this returns false and adds no
    // message.
    if (!a_jo_prenotazione || !a_model) return false;
    // The reader may already hold messages of earlier bookings. With three present, first is 3,
    // and mid(3) later takes only what this read added, so one booking's damage is not charged to
    // the next.
    const qsizetype first = Messages().size();
    bool complete = false;
    try {
        // complete is still false if ReadInto throws, so an interrupted read is reported as
        // failed.
        complete = ReadInto(a_jo_prenotazione, *a_model);
    } catch (const std::exception& e) {
        AddMessage(Format(u"[%s] %s"_s, {u"Prenotazione"_s, ExceptionMessageText(e)}));
    } catch (...) {
        AddMessage(u"[Prenotazione] ?"_s);
    }
    // What this read could not take is the booking's damage mark.
    a_model->ImpostaDanniDiLettura(Messages().mid(first));
    // The result and the damage mark say different things. A spot left out of its list, or a
    // customer read only in part, leaves a message while the read can still return true; false
    // means that a whole part failed.
    return complete;
}

bool TCalvexa_Prenotazione_JsonReader::ReadInto(const TJSONObject* a_jo, TPrenotazione& b) {
    // Each part is read on its own: one that cannot be read leaves its message and the others
    // are still read, so the booking keeps everything the document still says (its spots above
    // all). A part that fails makes the whole read fail.
    bool complete = true;
    // A part fails by returning false or by throwing a standard exception, and the next part runs
    // either way. Any other kind of exception passes through to the catch-all in GetPrenotazione,
    // and the parts after it are not read.
    const auto part = [&](auto&& a_read) {
        try {
            if (!a_read()) complete = false;
        } catch (const std::exception& e) {
            AddMessage(Format(u"[%s] %s"_s, {u"Prenotazione"_s, ExceptionMessageText(e)}));
            complete = false;
        }
    };
    const QString v = TBookingJsonValues::ReadText(a_jo, u"v"_s);
    // When v ends in "db" this whole group is passed over, and the id, state, dates, guest and
    // totals stay as the caller's model has them. An empty v does not end in "db", so the group is
    // read.
    if (!v.endsWith(u"db"_s))
        part([&] {
            // Fields are assigned one after another, not collected first. If reading "totAdulti"
            // throws, the values above it stay as read, while the adults, the minors and
            // everything below in this part keep what the model had before.
            b.Id = TBookingJsonValues::ReadText(a_jo, u"id"_s);
            b.Codice = TBookingJsonValues::ReadText(a_jo, u"codice"_s);
            b.ImpostaStato_Force(TBookingJsonValues::ReadEnum<TPOTipo_Enum>(a_jo, u"stato"_s));
            b.DataOraDiCreazione = TBookingJsonValues::ReadDateTime(a_jo, u"creato"_s);
            b.CreataSorgente = TBookingJsonValues::ReadEnum<TPO_Sorgente_Enum>(a_jo, u"creatoSorgente"_s);
            b.CreatoDa = TBookingJsonValues::ReadText(a_jo, u"creatoDa"_s);
            b.DataOraUltimaModifica = TBookingJsonValues::ReadDateTime(a_jo, u"modificato"_s);
            b.NumeroDiModifiche = TBookingJsonValues::ReadInteger(a_jo, u"modificatoNumero"_s);
            b.ModificatoDa = TBookingJsonValues::ReadText(a_jo, u"modificatoDa"_s);
            // The five values of the stay are read before the model is touched and handed over in
            // one call, so a failure in one of them cannot leave the stay with a new start and an
            // old end.
            const bool usaA = TBookingJsonValues::ReadBoolean(a_jo, u"dataUsaA"_s);
            const TDateTime da = TBookingJsonValues::ReadDateTime(a_jo, u"dtDa"_s);
            const bool mattina = TBookingJsonValues::ReadBoolean(a_jo, u"dtDaMat"_s);
            const TDateTime a = TBookingJsonValues::ReadDateTime(a_jo, u"dtA"_s);
            const bool pomeriggio = TBookingJsonValues::ReadBoolean(a_jo, u"dtAPom"_s);
            b.Ripristina_Permanenza(usaA, da, mattina, a, pomeriggio);
            b.ConfirmedDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"confirmedDateTime"_s);
            b.ConfirmedDateTimeLocal = TBookingJsonValues::ReadDateTime(a_jo, u"confirmedDateTimeLocal"_s);
            b.CheckInDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"checkInDateTimeUTC"_s);
            b.ArrivatoDataOra = TBookingJsonValues::ReadDateTime(a_jo, u"dtCheckIn"_s);
            b.ConcludedDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"concludedDateTimeUTC"_s);
            b.ConclusoDataOra = TBookingJsonValues::ReadDateTime(a_jo, u"dtCheckOut"_s);
            b.OspiteId = TBookingJsonValues::ReadText(a_jo, u"ospiteId"_s);
            b.OspiteNome = TBookingJsonValues::ReadText(a_jo, u"ospiteNome"_s);
            b.OspiteTipo = TBookingJsonValues::ReadEnum<TOspiteTipo_Enum>(a_jo, u"ospiteTipo"_s);
            b.TotaleAdulti = TBookingJsonValues::ReadInteger(a_jo, u"totAdulti"_s);
            b.TotaleMinori = TBookingJsonValues::ReadInteger(a_jo, u"totMinori"_s);
            b.PacchettoId = TBookingJsonValues::ReadText(a_jo, u"pacchettoId"_s);
            b.ContoId = TBookingJsonValues::ReadText(a_jo, u"contoId"_s);
            b.ListinoId = TBookingJsonValues::ReadText(a_jo, u"listId"_s);
            b.TotaleDaPagare = TBookingJsonValues::ReadCurrency(a_jo, u"totDaPagare"_s);
            b.TotalePagato = TBookingJsonValues::ReadCurrency(a_jo, u"totPagato"_s);
            b.TotaleResiduo = TBookingJsonValues::ReadCurrency(a_jo, u"totResiduo"_s);
            b.Pagato = TBookingJsonValues::ReadBoolean(a_jo, u"pagato"_s);
            return true;
        });
    // A part of its own: these fields are read for a "db" document too, and a failure in the group
    // above does not cost them.
    part([&] {
        b.TotaleRimborsi = TBookingJsonValues::ReadCurrency(a_jo, u"tRmb"_s);
        b.ColorId = TBookingJsonValues::ReadInteger(a_jo, u"colorId"_s);
        b.OspiteTelefono = TBookingJsonValues::ReadText(a_jo, u"ospTel"_s);
        b.OspiteEmail = TBookingJsonValues::ReadText(a_jo, u"ospEmail"_s);
        b.ModalitaDiPagamento = TBookingJsonValues::ReadText(a_jo, u"modpag"_s);
        b.TotaleBambini = TBookingJsonValues::ReadInteger(a_jo, u"numB"_s);
        b.ClientRowState = TBookingJsonValues::ReadInteger(a_jo, u"clientRowState"_s);
        b.ContractType = TBookingJsonValues::ReadEnum<TBookingContractKind>(a_jo, u"contractType"_s);
        b.TotGG = TBookingJsonValues::ReadInteger(a_jo, u"totdays"_s);
        b.DatiUlteriori = TBookingJsonValues::ReadText(a_jo, u"ultdat"_s);
        return true;
    });

    // A customer that cannot be read is kept as far as it read; the rest of the booking is read.
    if (a_jo->GetValue(u"cliente"_s)) {
        // The customer reader gets the whole booking object, not the "cliente" value found above.
        // Its failure adds a message but leaves complete as it is, so a damaged customer alone
        // does not make the read fail.
        QString error;
        if (!TClienteNellaPrenotazione_JSONReader::GetInstance()->ReadSub_in_Model(a_jo, b.ClienteNellaPO(), &error) &&
            !error.isEmpty())
            AddMessage(error);
    }
    // Derived from the customer rather than from a key of the document, so it has to follow the
    // customer's reading. It is also set when "cliente" is absent, from the customer the booking
    // already holds.
    b.OspiteFlag = b.ClienteNellaPO()->Flags_to_Mask();

    // Purchases come whole or not at all (the purchases reader adds none when one fails).
    part([&] {
        (void)TPOS_Acquisti_JSONReader::GetInstance()->ReadArray(a_jo, b.POS_Acquisti());
        return true;
    });
    // A null array counts as complete and leaves the existing resources alone. When there is one,
    // a single element that is no object makes this part fail, which is stricter than for the
    // spots below.
    part([&] {
        const TJSONArray* ja = TBookingJsonValues::ReadArray(a_jo, u"risA"_s);
        return !ja || JsonArray_to_RisorseList(ja, b.Risorse());
    });
    // This returns false only if the booking gives no list. Spots that cannot be read are left out
    // with a message, and the others still replace the list.
    part([&] {
        const TJSONArray* ja = TBookingJsonValues::ReadArray(a_jo, u"posA"_s);
        return !ja || JsonArray_to_PosizioniList(ja, b.PosizioniSullaSpiaggia());
    });
    part([&] {
        const TJSONArray* ja = TBookingJsonValues::ReadArray(a_jo, u"eventi"_s);
        // The right-hand side runs only when there is an array, so a booking without "eventi" is
        // not given an empty history list by this read.
        return !ja ||
               JsonArray_to_StoriaList(ja, Calvexa_Prenotazione_JsonReader_Unit_detail::StoriaList_CreaSeNecessario(b));
    });
    part([&] {
        const TJSONArray* ja = TBookingJsonValues::ReadArray(a_jo, u"pagamenti"_s);
        if (!ja) return true;
        // The list has to be made before it is asked for: JsonArray_to_PagamentiList returns false
        // on a null list, which would mark the read as incomplete.
        b.PagamentiList_CreaSeNecessario();
        return JsonArray_to_PagamentiList(ja, b.PagamentiList_SeEsiste());
    });
    part([&] {
        const TJSONArray* ja = TBookingJsonValues::ReadArray(a_jo, u"noshow"_s);
        if (!ja) return true;
        // Made only once the array is known to be there, so a booking without "noshow" gets no
        // list from this step.
        b.NoShowList_CreaSeNecessario();
        return JsonArray_to_NoShowList(ja, b.NowShowList());
    });
    // Displacements are taken all together or not at all: one unreadable record makes this part
    // fail and leaves the records already in the list.
    part([&] {
        const TJSONArray* ja = TBookingJsonValues::ReadArray(a_jo, u"sdispl"_s);
        return !ja || JsonArray_to_SpotDisplacementList(ja, b.SpotDisplacementList_CreateIfNecessary());
    });
    return complete;
}

QString TCalvexa_Prenotazione_JsonReader::Testo_NonUnDocumento() {
    return u"[Prenotazione] Il documento della prenotazione non è un oggetto JSON."_s;
}

// The single failure path for input that gave no JSON object. The message goes both to the reader
// and to the booking, where it is set as the whole damage mark. The result is false, so callers
// can return it directly; a null model is accepted.
bool TCalvexa_Prenotazione_JsonReader::NotADocument(TPrenotazione* a_model) {
    const QString message = Testo_NonUnDocumento();
    AddMessage(message);
    if (a_model) a_model->ImpostaDanniDiLettura({message});
    return false;
}

// A null parse result leads to NotADocument, which sets the damage mark and leaves the fields of
// the booking alone. With an object the answer is that of GetPrenotazione. A null booking is
// refused before anything is parsed.
bool TCalvexa_Prenotazione_JsonReader::FromBytes(const QByteArray& a_bytesArray, TPrenotazione* a_model) {
    if (!a_model) return false;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_bytesArray);
    return jo ? GetPrenotazione(jo.get(), a_model) : NotADocument(a_model);
}

// Takes the same path as FromBytes and differs only in the type of its input; a change to the
// handling of failures belongs in both.
bool TCalvexa_Prenotazione_JsonReader::FromString(const QString& a_text, TPrenotazione* a_model) {
    if (!a_model) return false;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    return jo ? GetPrenotazione(jo.get(), a_model) : NotADocument(a_model);
}

// The reader lives only for this call and its message list goes with it. Afterwards the caller
// finds the details of a failure only in the booking's damage mark.
bool TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(const QString& a_text, TPrenotazione* a_model) {
    TCalvexa_Prenotazione_JsonReader reader;
    return reader.FromString(a_text, a_model);
}

// -------------------------------------------------------------------------------------------------
// Bookings files

std::unique_ptr<TElencoDi_Prenotazione> TCalvexa_Prenotazione_JsonReader::ValueToList(const TJSONValue* a_root) {
    // Two shapes are accepted: a bare array such as [{...}, {...}], or an object that holds that
    // array under "bookings". For anything else ja stays null.
    if (!a_root) return nullptr;
    const TJSONArray* ja = a_root->AsArray();
    if (!ja) {
        const TJSONObject* jo = a_root->AsObject();
        const TJSONValue* bookings = jo ? jo->GetValue(u"bookings"_s) : nullptr;
        ja = bookings ? bookings->AsArray() : nullptr;
    }
    // Null means that no list of bookings was found, while an empty array gives an empty list.
    // Callers can tell the two apart and must check the pointer before using it.
    if (!ja) return nullptr;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    // One reader serves the whole list. Its messages add up, but GetPrenotazione cuts out those of
    // each booking by position.
    TCalvexa_Prenotazione_JsonReader reader;
    for (const TJSONValue* el : *ja) {
        const TJSONObject* jo = el->AsObject();
        // An element that is no object is passed over without a message, unlike in the nested
        // arrays of a booking.
        if (!jo) continue;
        auto booking = std::make_unique<TPrenotazione>();
        // A booking enters the list only when none of its parts failed. One that merely lost a
        // spot or some customer data is still added and carries its damage mark; otherwise the
        // unique_ptr discards it at the end of the turn.
        if (reader.GetPrenotazione(jo, booking.get())) list->Add(std::move(booking));
    }
    return list;
}

std::unique_ptr<TElencoDi_Prenotazione> TCalvexa_Prenotazione_JsonReader::List_LoadFromFile(
    const QString& a_filePathAndName) {
    // A failure of whatever kind while reading, parsing or building ends as null, with no reason
    // given. A null parse result needs no test here because ValueToList answers null to it.
    try {
        std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_filePathAndName);
        return ValueToList(jv.get());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TElencoDi_Prenotazione> TCalvexa_Prenotazione_JsonReader::JSONTextPlain_to_ModelList(
    const QString& AJSONTextPlain, QString& AErrorMessage) {
    AErrorMessage.clear();
    // Empty text gives null with an empty message, so the caller can tell it from text that could
    // not be parsed.
    if (AJSONTextPlain.isEmpty()) return nullptr;
    try {
        std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AJSONTextPlain);
        if (!jv) {
            AErrorMessage = u"Parse."_s;
            return nullptr;
        }
        // Valid JSON of another shape, such as a lone number, also comes back as null with an
        // empty message. The returned pointer, not the message, tells whether there is a list.
        return ValueToList(jv.get());
    } catch (const std::exception& e) {
        AErrorMessage = ExceptionMessageText(e);
        return nullptr;
    }
}

// -------------------------------------------------------------------------------------------------
// Nested objects

std::unique_ptr<TPosizioneSullaSpiaggia> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Posizione(
    const TJSONObject* a_jo) {
    // ReadElement checks a_jo before it runs the lambda, so the reads inside never see a null
    // object. An exception from one of them drops this spot alone.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElement<TPosizioneSullaSpiaggia>(
        *this, u"Posizione"_s, a_jo, [a_jo](TPosizioneSullaSpiaggia& p) {
            p.SpiaggiaId = TBookingJsonValues::ReadText(a_jo, u"aI"_s);
            p.CellaId = TBookingJsonValues::ReadText(a_jo, u"cI"_s);
            p.SettoreCodice = TBookingJsonValues::ReadText(a_jo, u"s"_s);
            p.Riga = TBookingJsonValues::ReadInteger(a_jo, u"r"_s);
            p.Colonna = TBookingJsonValues::ReadInteger(a_jo, u"c"_s);
            p.FilaPerListino = TBookingJsonValues::ReadInteger(a_jo, u"fl"_s);
            p.Numero_RelativoAlSettore = TBookingJsonValues::ReadInteger(a_jo, u"nR"_s);
            p.Numero_RelativoAllaSpiaggia = TBookingJsonValues::ReadInteger(a_jo, u"nA"_s);
            p.OspiteDescrizione = TBookingJsonValues::ReadText(a_jo, u"p"_s);
            p.NumeroDiAdulti = TBookingJsonValues::ReadInteger(a_jo, u"pa"_s);
            p.NumeroDiMinori = TBookingJsonValues::ReadInteger(a_jo, u"pm"_s);
            p.NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"n"_s);
            p.Condivisa = TBookingJsonValues::ReadBoolean(a_jo, u"cd"_s);
            p.DataDa = TBookingJsonValues::ReadDateTime(a_jo, u"sd"_s);
            p.DataA = TBookingJsonValues::ReadDateTime(a_jo, u"ed"_s);
            p.Stato = TBookingJsonValues::ReadEnum<TPosizioneNellaPO_StatoEnum>(a_jo, u"st"_s);
            p.DeletedDate = TBookingJsonValues::ReadDateTime(a_jo, u"dd"_s);
            p.PacchettoId = TBookingJsonValues::ReadText(a_jo, u"lpid"_s);
            p.SpostamentoFlag = TBookingJsonValues::ReadInteger(a_jo, u"sf"_s);
            p.Acquisto_NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"anp"_s);
            p.AcquistoRiga_NumeroProgressivoDiInserimento = TBookingJsonValues::ReadInteger(a_jo, u"arnp"_s);
            p.Id = TBookingJsonValues::ReadText(a_jo, u"id"_s);
            p.CreatoDateTime = TBookingJsonValues::ReadDateTime(a_jo, u"cdt"_s);
            p.CreatoDaUserId = TBookingJsonValues::ReadText(a_jo, u"cui"_s);
            p.ModificatoDateTime = TBookingJsonValues::ReadDateTime(a_jo, u"mdt"_s);
            p.ModificatoDaUserId = TBookingJsonValues::ReadText(a_jo, u"mui"_s);
            p.SpostamentoDaId = TBookingJsonValues::ReadText(a_jo, u"mfid"_s);
            p.DeleteReason = TBookingJsonValues::ReadEnum<TBooking_Spot_DeleteReason>(a_jo, u"dr"_s);
            p.GroupNum = TBookingJsonValues::ReadInteger(a_jo, u"gn"_s);
            p.GroupNumRef = TBookingJsonValues::ReadInteger(a_jo, u"gr"_s);
        });
}

std::unique_ptr<TPrenotazione_Risorsa> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Risorsa(const TJSONObject* a_jo) {
    // The short keys have a meaning only within their kind of element: "s" is the sector code of a
    // spot, the source of a resource and the first day of a no-show. A key must not be carried
    // over from one method to another by its look.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElement<TPrenotazione_Risorsa>(
        *this, u"Risorsa"_s, a_jo, [a_jo](TPrenotazione_Risorsa& r) {
            r.PosizioneOrdinale = TBookingJsonValues::ReadInteger(a_jo, u"po"_s);
            r.Sorgente = TBookingJsonValues::ReadEnum<TSorgenteDellaRisorsa_Enum>(a_jo, u"s"_s);
            r.RisorsaId = TBookingJsonValues::ReadText(a_jo, u"rsI"_s);
            r.RisorsaNome = TBookingJsonValues::ReadText(a_jo, u"rsN"_s);
            r.QtaTotale = TBookingJsonValues::ReadInteger(a_jo, u"qtt"_s);
            r.QtaInclusa = TBookingJsonValues::ReadInteger(a_jo, u"qti"_s);
            r.QtaExtra = TBookingJsonValues::ReadInteger(a_jo, u"qte"_s);
            r.PrezzoExtra = TBookingJsonValues::ReadCurrency(a_jo, u"pte"_s);
            r.AggiuntaDT = TBookingJsonValues::ReadDateTime(a_jo, u"adt"_s);
            r.ModificataDT = TBookingJsonValues::ReadDateTime(a_jo, u"mdt"_s);
            r.RimossaDT = TBookingJsonValues::ReadDateTime(a_jo, u"rdt"_s);
            r.TempoGG = TBookingJsonValues::ReadInteger(a_jo, u"tgg"_s);
            r.TempoOre = TBookingJsonValues::ReadInteger(a_jo, u"tho"_s);
            const TDateTime da = TBookingJsonValues::ReadDateTime(a_jo, u"dts"_s);
            const TDateTime a = TBookingJsonValues::ReadDateTime(a_jo, u"dte"_s);
            // Both dates are read first and set in one call, so a resource is never given one
            // without the other.
            r.ImpostaDataDa_DataA(da, a);
            r.Gruppo = TBookingJsonValues::ReadInteger(a_jo, u"g"_s);
            r.PacchettoId = TBookingJsonValues::ReadText(a_jo, u"pid"_s);
            r.CellaId = TBookingJsonValues::ReadText(a_jo, u"cid"_s);
            // The purchase number sits under "aid" here, while spots and payments keep theirs
            // under "anp". In a resource "anp", read two lines below, fills
            // Acquisto_RowCella_NumProgr instead.
            r.AcquistoNumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"aid"_s);
            r.AcquistoRiga_NumeroProgressivoDiInserimento = TBookingJsonValues::ReadInteger(a_jo, u"arnp"_s);
            r.Acquisto_RowCella_NumProgr = TBookingJsonValues::ReadInteger(a_jo, u"anp"_s);
            r.PostoNellaPrenotazione_NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"pssn"_s);
        });
}

std::unique_ptr<TBooking_Spot_Displacement> TCalvexa_Prenotazione_JsonReader::JsonObject_to_SpotDisplacement(
    const TJSONObject* a_jo) {
    // Unlike its siblings this method lets exceptions out and does not return null.
    // JsonArray_to_SpotDisplacementList relies on that to give up the whole list at the first bad
    // record; a direct caller has to catch them itself.
    if (!a_jo) throw EConvertError(u"The element is no object"_s);
    auto m = std::make_unique<TBooking_Spot_Displacement>();
    m->ID = TBookingJsonValues::ReadText(a_jo, u"id"_s);
    m->CreateDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"createDt"_s);
    // Two separate creation values: "createDt" fills the UTC time above, and "c" fills this date.
    // Neither is derived from the other here.
    m->CreateDate = TBookingJsonValues::ReadDateTime(a_jo, u"c"_s);
    m->CreateUserId = TBookingJsonValues::ReadText(a_jo, u"u"_s);
    m->BookingId = TBookingJsonValues::ReadText(a_jo, u"bid"_s);
    m->SpostamentoNum = TBookingJsonValues::ReadInteger(a_jo, u"i"_s);
    m->GroupNumber = TBookingJsonValues::ReadInteger(a_jo, u"g"_s);
    m->SourceBookingSpotId = TBookingJsonValues::ReadText(a_jo, u"sourceBookingSpotId"_s);
    m->Da_PSS_Num = TBookingJsonValues::ReadInteger(a_jo, u"fn"_s);
    m->Da_SpotId = TBookingJsonValues::ReadText(a_jo, u"fs"_s);
    m->Da_LastDate = TBookingJsonValues::ReadDateTime(a_jo, u"fd"_s);
    m->DestinationBookingSpotId = TBookingJsonValues::ReadText(a_jo, u"destBookingSpotId"_s);
    m->A_PSS_Num = TBookingJsonValues::ReadInteger(a_jo, u"tn"_s);
    m->A_SpotId = TBookingJsonValues::ReadText(a_jo, u"ts"_s);
    m->A_FirstDate = TBookingJsonValues::ReadDateTime(a_jo, u"td"_s);
    m->Hide = TBookingJsonValues::ReadBoolean(a_jo, u"h"_s);
    m->ClosedDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"closedDt"_s);
    m->ClosedByUserId = TBookingJsonValues::ReadText(a_jo, u"closedByUserId"_s);
    return m;
}

std::unique_ptr<TPrenotazione_NoShow_Item> TCalvexa_Prenotazione_JsonReader::JsonObject_to_NoShow(
    const TJSONObject* a_jo) {
    // Ids differ in type here: "i" and "p" are read as integers, while the cell and the event id
    // are text. "dts" and "dte" go into fields of their own, beside the "s" and "e" that give
    // DataDa and DataA.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElement<TPrenotazione_NoShow_Item>(
        *this, u"NoShow"_s, a_jo, [a_jo](TPrenotazione_NoShow_Item& n) {
            n.Id = TBookingJsonValues::ReadInteger(a_jo, u"i"_s);
            n.CellaId = TBookingJsonValues::ReadText(a_jo, u"c"_s);
            n.DataDa = TBookingJsonValues::ReadDateTime(a_jo, u"s"_s);
            n.DataA = TBookingJsonValues::ReadDateTime(a_jo, u"e"_s);
            n.Descrizione = TBookingJsonValues::ReadText(a_jo, u"d"_s);
            n.PSS_ID = TBookingJsonValues::ReadInteger(a_jo, u"p"_s);
            n.EventId = TBookingJsonValues::ReadText(a_jo, u"euid"_s);
            n.DateTimeStart = TBookingJsonValues::ReadDateTime(a_jo, u"dts"_s);
            n.DateTimeEnd = TBookingJsonValues::ReadDateTime(a_jo, u"dte"_s);
            n.DateTimeCreated = TBookingJsonValues::ReadDateTime(a_jo, u"dtc"_s);
            n.DateTimeDeleted = TBookingJsonValues::ReadDateTime(a_jo, u"dtd"_s);
        });
}

std::unique_ptr<TPrenotazione_Pagamento> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Pagamento(
    const TJSONObject* a_jo) {
    // The reason code under "pc" is taken as a plain integer, with no enumeration behind it at
    // this point. An unreadable amount drops the payment as a whole, so no payment enters the list
    // with only part of its fields read.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElement<TPrenotazione_Pagamento>(
        *this, u"Pagamento"_s, a_jo, [a_jo](TPrenotazione_Pagamento& p) {
            p.Id = TBookingJsonValues::ReadText(a_jo, u"id"_s);
            p.DataOraRegistrazione = TBookingJsonValues::ReadDateTime(a_jo, u"cdt"_s);
            p.PosizioneOrdinale = TBookingJsonValues::ReadInteger(a_jo, u"pp"_s);
            p.DataOraOperazione = TBookingJsonValues::ReadDateTime(a_jo, u"pdt"_s);
            p.Causale = TBookingJsonValues::ReadInteger(a_jo, u"pc"_s);
            p.Descrizione = TBookingJsonValues::ReadText(a_jo, u"pd"_s);
            p.Importo = TBookingJsonValues::ReadCurrency(a_jo, u"pi"_s);
            p.Sorgente_POSAcquisto_NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"anp"_s);
        });
}

std::unique_ptr<TPrenotazione_Storia_Item> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Evento(
    const TJSONObject* a_jo) {
    // "ejd" is kept as text and not parsed here, so malformed JSON inside it does not cost the
    // event.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElement<TPrenotazione_Storia_Item>(
        *this, u"Evento"_s, a_jo, [a_jo](TPrenotazione_Storia_Item& e) {
            e.CreateDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"createDt"_s);
            e.DataOra = TBookingJsonValues::ReadDateTime(a_jo, u"edt"_s);
            e.CreatedByUserId = TBookingJsonValues::ReadText(a_jo, u"createdByUserId"_s);
            e.EventsGroupNumber = TBookingJsonValues::ReadInteger(a_jo, u"groupNum"_s);
            e.EventoTipo = TBookingJsonValues::ReadEnum<TPrenotazione_Storia_EventoTipo_Enum>(a_jo, u"ety"_s);
            e.Descrizione = TBookingJsonValues::ReadText(a_jo, u"ede"_s);
            e.GroupId = TBookingJsonValues::ReadText(a_jo, u"egid"_s);
            e.DataJSON = TBookingJsonValues::ReadText(a_jo, u"ejd"_s);
        });
}

// -------------------------------------------------------------------------------------------------
// Arrays into lists

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_PosizioniList(const TJSONArray* a_ja,
                                                                  TElencoDi_PosizioneSullaSpiaggia* a_list) {
    // Elements are gathered in items before the target is touched; an exception that escapes
    // during the reading therefore leaves the old list whole.
    if (!a_list || !a_ja) return false;
    std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>> items;
    Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElements<TPosizioneSullaSpiaggia>(
        *this, u"Posizione"_s, a_ja, [this](const TJSONObject* jo) { return JsonObject_to_Posizione(jo); }, items);
    // From here the old content is replaced, not merged: an empty array empties the list, and
    // reading the same document twice does not double the spots.
    a_list->Clear();
    for (auto& p : items) a_list->Add(std::move(p));
    return true;
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_RisorseList(const TJSONArray* a_ja,
                                                                TPrenotazione_Risorsa_Elenco* a_list) {
    if (!a_list || !a_ja) return false;
    // An element that is no object fails the whole list; one that cannot be read is left out.
    for (const TJSONValue* el : *a_ja)
        if (!el->AsObject()) {
            // For [object, 7, object] this adds one message and returns false with the list
            // unchanged. The same input as spots would give two spots and true. The check runs
            // ahead of the reading, so nothing has been built yet.
            AddMessage(Calvexa_Prenotazione_JsonReader_Unit_detail::NotAnObjectText(u"Risorsa"_s, el));
            return false;
        }
    std::vector<std::unique_ptr<TPrenotazione_Risorsa>> items;
    Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElements<TPrenotazione_Risorsa>(
        *this, u"Risorsa"_s, a_ja, [this](const TJSONObject* jo) { return JsonObject_to_Risorsa(jo); }, items);
    // Reached only when every element was an object. Resources that had an unreadable field are
    // missing from items by now, and the result is still true.
    a_list->Clear();
    for (auto& r : items) a_list->Add_JSONReader(std::move(r));
    return true;
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_SpotDisplacementList(const TJSONArray* a_ja,
                                                                         TBooking_Spot_Displacement_List* a_list) {
    if (!a_list || !a_ja) return false;
    std::vector<std::unique_ptr<TBooking_Spot_Displacement>> items;
    try {
        // AsObject gives null for an element that is no object, and the method called turns that
        // into an exception. The first failure ends the loop, and the records read so far are
        // discarded with items.
        for (const TJSONValue* el : *a_ja) items.push_back(JsonObject_to_SpotDisplacement(el->AsObject()));
    } catch (const std::exception& e) {
        AddMessage(Format(u"[%s] %s"_s, {u"Spostamento"_s, ExceptionMessageText(e)}));
        return false;
    }
    // Only a complete set gets this far, so a displacement never replaces the old ones without the
    // others of its document.
    a_list->Clear();
    for (auto& m : items) a_list->Add(std::move(m));
    return true;
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_NoShowList(const TJSONArray* a_ja, TPrenotazione_NoShow_List* a_list) {
    if (!a_list || !a_ja) return false;
    std::vector<std::unique_ptr<TPrenotazione_NoShow_Item>> items;
    Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElements<TPrenotazione_NoShow_Item>(
        *this, u"NoShow"_s, a_ja, [this](const TJSONObject* jo) { return JsonObject_to_NoShow(jo); }, items);
    a_list->Clear();
    for (auto& n : items) a_list->Add(std::move(n));
    // Has to come after Clear and the adds: the list was just filled from the document, and it
    // leaves here marked as not modified whatever those calls did to the mark.
    a_list->SetElencoModificato(false);
    return true;
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_PagamentiList(const TJSONArray* a_ja,
                                                                  TPrenotazione_Pagamento_Elenco* a_list) {
    if (!a_list || !a_ja) return false;
    std::vector<std::unique_ptr<TPrenotazione_Pagamento>> items;
    Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElements<TPrenotazione_Pagamento>(
        *this, u"Pagamento"_s, a_ja, [this](const TJSONObject* jo) { return JsonObject_to_Pagamento(jo); }, items);
    a_list->Clear();
    for (auto& p : items) a_list->Add(std::move(p));
    // The same closing step as for the no-shows, and last for the same reason; a step that changes
    // the list must go above it.
    a_list->SetElencoModificato(false);
    return true;
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_StoriaList(const TJSONArray* a_ja, TPrenotazione_Storia_List* a_list) {
    if (!a_list || !a_ja) return false;
    std::vector<std::unique_ptr<TPrenotazione_Storia_Item>> items;
    Calvexa_Prenotazione_JsonReader_Unit_detail::ReadElements<TPrenotazione_Storia_Item>(
        *this, u"Evento"_s, a_ja, [this](const TJSONObject* jo) { return JsonObject_to_Evento(jo); }, items);
    a_list->Clear();
    // Events go in by the order of the array; no sorting by time takes place here. Unreadable ones
    // have already been left out, each with its message.
    for (auto& e : items) a_list->AddFromDeserializer(std::move(e));
    return true;
}
