/*
 * Turns JSON text or a JSON file into a model of companies with their images, map positions,
 * addresses and contacts. ReadFromString and ReadFromFile parse the source, ReadValue creates the
 * model and ReadAziendeSoggetto fills it from the "aziende" array. ReadList goes through an array
 * with the reading method for its element type, and ReadAzienda uses the same route for the lists
 * nested in a company. An element reader that meets a standard exception records a message through
 * AddError and returns null, so the exception does not unwind the reading of the elements around
 * it.
 */
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONReader_Unit.h"

#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {

QString Text(const TJSONObject* a_jo, const QString& a_name) {
    return TQBX_Json_ReaderBase::ReadValueAsText(a_jo, a_name);
}

// Reads 64 bits first so that a value too large for the field is refused rather than wrapped:
// 3000000000 throws EConvertError instead of turning into -1294967296.
int32_t Integer(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t value = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw EConvertError(u"'"_s + QString::number(value) + u"' is not a valid integer value"_s);
    return int32_t(value);
}

// "tipo" keeps the low byte of the integer.
uint8_t LowByte(const TJSONObject* a_jo, const QString& a_name) {
    // 258 gives 2 and -1 gives 255. Integer checks the range first, so a number beyond 32 bits
    // throws and is not cut down to a byte.
    return uint8_t(uint32_t(Integer(a_jo, a_name)) & 0xFFu);
}

double Number(const TJSONObject* a_jo, const QString& a_name) { return TQBX_Json_ReaderBase::ReadDouble(a_jo, a_name); }

bool Flag(const TJSONObject* a_jo, const QString& a_name) { return JSONObject_GetBoolean(a_jo, a_name); }

}  // namespace

TModelloAziendaSoggetto_JsonReader::TModelloAziendaSoggetto_JsonReader() = default;
TModelloAziendaSoggetto_JsonReader::~TModelloAziendaSoggetto_JsonReader() = default;

void TModelloAziendaSoggetto_JsonReader::AddError(const QString& a_method, const std::exception& a_error) {
    // a_method already carries its parentheses, so a message reads like "[class].ReadImmagine()
    // ERR! reason."
    AddMessage(Format(u"[%s].%s ERR! %s."_s, {ClassName(), a_method, ExceptionMessageText(a_error)}));
}

// Common frame of the element readers: creates a T, reads the id and ordinal position they share,
// then lets a_readRest fill in the fields of that type. An exception at any of these steps drops
// the half-filled item and gives null. a_readRest runs before this returns, so the lambdas may
// capture a_jo as a plain pointer. The body is visible in this unit only, so new element types
// have to be read from here.
template <class T, class F>
std::unique_ptr<TModel_Base> TModelloAziendaSoggetto_JsonReader::ReadElemento(const QString& a_method,
                                                                              const TJSONObject* a_jo, F a_readRest) {
    auto item = std::make_unique<T>();
    try {
        item->SetId(Text(a_jo, u"id"_s));
        item->SetPosizioneOrdinale(Integer(a_jo, u"posOrd"_s));
        a_readRest(*item);
    } catch (const std::exception& e) {
        AddError(a_method, e);
        return nullptr;
    }
    return item;
}

// The unnamed list parameter is not used; it is there so that the method fits TElementReader and
// can be passed to ReadList.
std::unique_ptr<TModel_Base> TModelloAziendaSoggetto_JsonReader::ReadPosizioneGeografica(TModelList_Base*,
                                                                                         const TJSONObject* a_jo) {
    return ReadElemento<TPosizioneGeograficaItem>(u"ReadPosizioneGeografica()"_s, a_jo, [a_jo](TPosizioneGeograficaItem& a_item) {
        a_item.SetDescrizione(Text(a_jo, u"desc"_s));
        a_item.SetLatitudine(Number(a_jo, u"lat"_s));
        a_item.SetLongitudine(Number(a_jo, u"long"_s));
    });
}

// An image carries coordinates of its own, under the same keys as a map position.
std::unique_ptr<TModel_Base> TModelloAziendaSoggetto_JsonReader::ReadImmagine(TModelList_Base*,
                                                                              const TJSONObject* a_jo) {
    return ReadElemento<TImmagine>(u"ReadImmagine()"_s, a_jo, [a_jo](TImmagine& a_item) {
        a_item.SetDescrizione(Text(a_jo, u"desc"_s));
        a_item.SetPercorsoENome(Text(a_jo, u"percorsoENome"_s));
        a_item.SetLatitudine(Number(a_jo, u"lat"_s));
        a_item.SetLongitudine(Number(a_jo, u"long"_s));
    });
}

// The keys belong to the stored format and do not always match the setters: "valore" fills
// Recapito. Renaming a setter must leave its key alone.
std::unique_ptr<TModel_Base> TModelloAziendaSoggetto_JsonReader::ReadRecapito(TModelList_Base*,
                                                                              const TJSONObject* a_jo) {
    return ReadElemento<TRecapitoItem>(u"ReadRecapito()"_s, a_jo, [a_jo](TRecapitoItem& a_item) {
        a_item.SetTipo(TRecapitoTipo_Enum(LowByte(a_jo, u"tipo"_s)));
        a_item.SetTipoCustom(Text(a_jo, u"tipoCustom"_s));
        a_item.SetDescrizione(Text(a_jo, u"desc"_s));
        a_item.SetInvito(Text(a_jo, u"invito"_s));
        a_item.SetRecapito(Text(a_jo, u"valore"_s));
    });
}

// Keys and setters part ways here too: "interno" fills Apt_Suite, "statoCod" fills Stato_CAP, and
// "fPrinc" and "fMostra" fill the two flags.
std::unique_ptr<TModel_Base> TModelloAziendaSoggetto_JsonReader::ReadIndirizzo(TModelList_Base*,
                                                                               const TJSONObject* a_jo) {
    return ReadElemento<TIndirizzo>(u"ReadIndirizzo()"_s, a_jo, [a_jo](TIndirizzo& a_item) {
        a_item.SetTipo(TIndirizzoTipo_Enum(LowByte(a_jo, u"tipo"_s)));
        a_item.SetTipoCustom(Text(a_jo, u"tipoCustom"_s));
        a_item.SetIndirizzoPrincipale(Flag(a_jo, u"fPrinc"_s));
        a_item.SetIndirizzoDaMostrareNeiDocumenti(Flag(a_jo, u"fMostra"_s));
        a_item.SetDescrizione(Text(a_jo, u"desc"_s));
        a_item.SetRiga1(Text(a_jo, u"riga1"_s));
        a_item.SetRiga2(Text(a_jo, u"riga2"_s));
        a_item.SetRiga3(Text(a_jo, u"riga3"_s));
        a_item.SetApt_Suite(Text(a_jo, u"interno"_s));
        a_item.SetCitta(Text(a_jo, u"citta"_s));
        a_item.SetCAP(Text(a_jo, u"cap"_s));
        a_item.SetProvincia(Text(a_jo, u"provincia"_s));
        a_item.SetStato(Text(a_jo, u"stato"_s));
        a_item.SetStato_CAP(Text(a_jo, u"statoCod"_s));
        a_item.SetNazione(Text(a_jo, u"nazione"_s));
    });
}

// Does not go through ReadElemento, because a company has no "posOrd" to read and owns nested
// lists. Those lists are filled in place, inside containers that belong to the new item, so they
// are freed with it if the company is dropped.
std::unique_ptr<TModel_Base> TModelloAziendaSoggetto_JsonReader::ReadAzienda(TModelList_Base*,
                                                                             const TJSONObject* a_jo) {
    auto item = std::make_unique<TAzienda>();
    try {
        item->SetId(Text(a_jo, u"id"_s));
        item->SetAziendaTipo(Text(a_jo, u"aziendaTipo"_s));
        item->SetAziendaTipo_Descrizione(Text(a_jo, u"aziendaTipo_Descrizione"_s));
        item->SetRagioneSociale(Text(a_jo, u"ragioneSociale"_s));
        item->SetRagioneSocialeR2(Text(a_jo, u"ragioneSocialeR2"_s));
        item->SetRagioneSocialeR3(Text(a_jo, u"ragioneSocialeR3"_s));
        item->SetCodiceFiscale(Text(a_jo, u"codiceFiscale"_s));
        item->SetPartitaIVA(Text(a_jo, u"partitaIVA"_s));
        item->SetPartitaIVA_EU(Text(a_jo, u"partitaIVAEU"_s));
        // The public identification is optional: without the object, the one the company was
        // created with stays as it is. The results of this and the list reads below are discarded
        // on purpose, so a nested read that returns false does not reject the company; only an
        // exception that arrives at the catch does.
        if (const TJSONObject* idenPub = GetObject(a_jo, u"idenPub"_s))
            (void)ReadAziendaIndentificazionePubblica(idenPub, item->IdentificazionePubblica());
        (void)ReadImmagine_List(GetArray(a_jo, u"immagini"_s), item->Immagini());
        (void)ReadPosizioneGeografica_List(GetArray(a_jo, u"posGeo"_s), item->PosizioniGeografiche());
        (void)ReadIndirizzo_List(GetArray(a_jo, u"indirizzi"_s), item->Indirizzi());
        (void)ReadRecapito_List(GetArray(a_jo, u"recapiti"_s), item->Recapiti());
    } catch (const std::exception& e) {
        AddError(u"ReadAzienda()"_s, e);
        return nullptr;
    }
    return item;
}

// Joins the shared array reader to one element method. The lambda calls a_read on this same
// reader, so messages from all levels of nesting are collected in one place. The method pointer is
// captured by value.
bool TModelloAziendaSoggetto_JsonReader::ReadList(const TJSONArray* a_jo_array, TModelList_Base* a_modelList,
                                                  TElementReader a_read) {
    return ReadJsonObjectArray(a_jo_array, a_modelList,
                               [this, a_read](TModelList_Base* l, const TJSONObject* jo) { return (this->*a_read)(l, jo); });
}

bool TModelloAziendaSoggetto_JsonReader::ReadPosizioneGeografica_List(const TJSONArray* a_jo_array,
                                                                      TModelList_Base* a_modelList) {
    return ReadList(a_jo_array, a_modelList, &TModelloAziendaSoggetto_JsonReader::ReadPosizioneGeografica);
}

bool TModelloAziendaSoggetto_JsonReader::ReadImmagine_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList) {
    return ReadList(a_jo_array, a_modelList, &TModelloAziendaSoggetto_JsonReader::ReadImmagine);
}

bool TModelloAziendaSoggetto_JsonReader::ReadRecapito_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList) {
    return ReadList(a_jo_array, a_modelList, &TModelloAziendaSoggetto_JsonReader::ReadRecapito);
}

bool TModelloAziendaSoggetto_JsonReader::ReadIndirizzo_List(const TJSONArray* a_jo_array,
                                                            TModelList_Base* a_modelList) {
    return ReadList(a_jo_array, a_modelList, &TModelloAziendaSoggetto_JsonReader::ReadIndirizzo);
}

// The outermost list: each company read here comes back to ReadList for its own images, positions,
// addresses and contacts.
bool TModelloAziendaSoggetto_JsonReader::ReadAzienda_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList) {
    return ReadList(a_jo_array, a_modelList, &TModelloAziendaSoggetto_JsonReader::ReadAzienda);
}

bool TModelloAziendaSoggetto_JsonReader::ReadAziendaIndentificazionePubblica(
    const TJSONObject* a_jo, TAziendaIndentificazionePubblica* a_model) {
    // Only the model is checked for null; ReadAzienda calls this with an object it has already
    // tested.
    if (!a_model) return false;
    try {
        a_model->SetNomeBreve(Text(a_jo, u"nomeB"_s));
        a_model->SetMotto(Text(a_jo, u"motto"_s));
        (void)ReadImmagine_List(GetArray(a_jo, u"immagini"_s), a_model->Immagini());
        (void)ReadPosizioneGeografica_List(GetArray(a_jo, u"posGeo"_s), a_model->Posizioni());
        a_model->SetNomeRiga1(Text(a_jo, u"nomeR1"_s));
        a_model->SetNomeRiga2(Text(a_jo, u"nomeR2"_s));
        a_model->SetNomeRiga3(Text(a_jo, u"nomeR3"_s));
        a_model->SetIndirizzoRiga1(Text(a_jo, u"indR1"_s));
        a_model->SetIndirizzoRiga2(Text(a_jo, u"indR2"_s));
        a_model->SetIndirizzoRiga3(Text(a_jo, u"indR3"_s));
        (void)ReadRecapito_List(GetArray(a_jo, u"recapiti"_s), a_model->Recapiti());
        // Reached only when no exception got this far; the results of the nested lists do not
        // count. After an exception the fields read before it keep their new values: a failure at
        // "nomeR1" leaves the short name and the motto set.
        return true;
    } catch (const std::exception& e) {
        AddError(u"ReadAziendaIndentificazionePubblica()"_s, e);
        return false;
    }
}

bool TModelloAziendaSoggetto_JsonReader::ReadAziendeSoggetto(const TJSONObject* a_jo, TAziendeSoggetto* a_model) {
    if (!a_model) return false;
    // Cleared before anything is read, so a model used earlier never mixes old companies with new
    // ones. It also means that a missing "aziende" array returns false with the model already
    // emptied.
    a_model->Clear();
    const TJSONArray* ja = GetArray(a_jo, u"aziende"_s);
    if (!ja) return false;
    return ReadAzienda_List(ja, a_model->Aziende());
}

std::unique_ptr<TAziendeSoggetto> TModelloAziendaSoggetto_JsonReader::ReadValue(const TJSONValue* a_jv) {
    if (!a_jv) return nullptr;
    auto model = std::make_unique<TAziendeSoggetto>();
    // A false result frees the new model, so the caller gets either a model whose list was read or
    // null.
    if (!ReadAziendeSoggetto(a_jv->AsObject(), model.get())) return nullptr;
    return model;
}

std::unique_ptr<TAziendeSoggetto> TModelloAziendaSoggetto_JsonReader::ReadFromString(const QString& a_text) {
    try {
        // The reader is local and its messages vanish with it, so a caller who needs the reasons
        // for a failure has to keep a reader and call ReadValue on it.
        TModelloAziendaSoggetto_JsonReader reader;
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        // The parsed tree is owned by jv and outlives this call, which only borrows it.
        return reader.ReadValue(jv.get());
    } catch (...) {
        // Catches everything, not only standard exceptions, so a failure while parsing shows up as
        // null like any other.
        return nullptr;
    }
}

std::unique_ptr<TAziendeSoggetto> TModelloAziendaSoggetto_JsonReader::ReadFromFile(const QString& a_fileName) {
    try {
        TModelloAziendaSoggetto_JsonReader reader;
        // Differs from ReadFromString only in where the tree comes from; an exception while the
        // file is read or parsed gives null as well.
        const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_fileName);
        return reader.ReadValue(jv.get());
    } catch (...) {
        return nullptr;
    }
}
