/*
 * Turns the company data into the JSON text of "azienda.json", from the single items up to the
 * root object. Write_AziendeSoggetto builds the root and hands the companies to
 * Write_Azienda_List; Write_Azienda in turn nests the public identity and the company's lists
 * inside the company's object. The list writers give ListToJsonArray a small callback that leads
 * to the matching element writer. The two static entry points each create a writer of their own,
 * so no state passes from one call to the next.
 */
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONWriter_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

TModelloAziendaSoggetto_JsonWriter::TModelloAziendaSoggetto_JsonWriter() = default;
TModelloAziendaSoggetto_JsonWriter::~TModelloAziendaSoggetto_JsonWriter() = default;

// The cast makes two checks at once: it yields null for a null model and for a model of another
// class, and both end in a null result, not an exception. The shared keys go in first; then
// a_writeRest receives the object and the item already typed as T, so the callers need no cast of
// their own.
template <class T, class F>
std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::WriteElemento(const TModel_Base* a_model,
                                                                               F a_writeRest) {
    const auto* m = dynamic_cast<const T*>(a_model);
    if (!m) return nullptr;
    auto jo = std::make_unique<TJSONObject>();
    AddString(jo.get(), u"id"_s, m->Id());
    AddInteger(jo.get(), u"posOrd"_s, m->PosizioneOrdinale());
    a_writeRest(jo.get(), *m);
    return jo;
}

std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_PosizioneGeografica(const TModelList_Base*,
                                                                                           const TModel_Base* a_model) {
    // The callback captures this for the Add helpers and runs inside WriteElemento, so it never
    // outlives the writer.
    return WriteElemento<TPosizioneGeograficaItem>(a_model, [this](TJSONObject* o, const TPosizioneGeograficaItem& m) {
        AddString(o, u"desc"_s, m.Descrizione());
        AddDouble(o, u"lat"_s, m.Latitudine());
        AddDouble(o, u"long"_s, m.Longitudine());
    });
}

std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_Immagine(const TModelList_Base*,
                                                                                const TModel_Base* a_model) {
    return WriteElemento<TImmagine>(a_model, [this](TJSONObject* o, const TImmagine& m) {
        AddString(o, u"desc"_s, m.Descrizione());
        // The path goes out exactly as stored, with its macros unresolved.
        AddString(o, u"percorsoENome"_s, m.PercorsoENome());
        AddDouble(o, u"lat"_s, m.Latitudine());
        AddDouble(o, u"long"_s, m.Longitudine());
    });
}

std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_Indirizzo(const TModelList_Base*,
                                                                                 const TModel_Base* a_model) {
    return WriteElemento<TIndirizzo>(a_model, [this](TJSONObject* o, const TIndirizzo& m) {
        // The kind is written as its ordinal, so itSedeLegale becomes 3; renumbering the enum
        // would change the meaning of files already saved.
        AddInteger(o, u"tipo"_s, int32_t(m.Tipo()));
        AddString(o, u"tipoCustom"_s, m.TipoCustom());
        AddBoolean(o, u"fPrinc"_s, m.IndirizzoPrincipale());
        AddBoolean(o, u"fMostra"_s, m.IndirizzoDaMostrareNeiDocumenti());
        AddString(o, u"desc"_s, m.Descrizione());
        AddString(o, u"riga1"_s, m.Riga1());
        AddString(o, u"riga2"_s, m.Riga2());
        AddString(o, u"riga3"_s, m.Riga3());
        // The keys do not always follow the getter names: Apt_Suite is stored as "interno" and,
        // further down, Stato_CAP as "statoCod".
        AddString(o, u"interno"_s, m.Apt_Suite());
        AddString(o, u"citta"_s, m.Citta());
        AddString(o, u"cap"_s, m.CAP());
        AddString(o, u"provincia"_s, m.Provincia());
        AddString(o, u"stato"_s, m.Stato());
        AddString(o, u"statoCod"_s, m.Stato_CAP());
        AddString(o, u"nazione"_s, m.Nazione());
    });
}

std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_Recapito(const TModelList_Base*,
                                                                                const TModel_Base* a_model) {
    return WriteElemento<TRecapitoItem>(a_model, [this](TJSONObject* o, const TRecapitoItem& m) {
        // The byte is widened without a check against the named kinds: rtEMail gives 4, and an
        // unnamed value such as 9 gives 9, so it is not lost on saving.
        AddInteger(o, u"tipo"_s, int32_t(m.Tipo()));
        AddString(o, u"tipoCustom"_s, m.TipoCustom());
        AddString(o, u"desc"_s, m.Descrizione());
        AddString(o, u"invito"_s, m.Invito());
        AddString(o, u"valore"_s, m.Recapito());
    });
}

// A company derives from the plain record and has no display order, so its object is built here
// without WriteElemento and has no "posOrd". Its place in the list is what counts, the first one
// being the current company.
std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_Azienda(const TModelList_Base*,
                                                                               const TModel_Base* a_model) {
    const auto* m = dynamic_cast<const TAzienda*>(a_model);
    if (!m) return nullptr;
    // The nested writers run inside this try as well. Write_AziendaIndentificazionePubblica has no
    // handler of its own, so an exception raised there gives up the whole company, and the partly
    // filled object is freed by its unique_ptr.
    try {
        auto jo = std::make_unique<TJSONObject>();
        TJSONObject* o = jo.get();
        AddString(o, u"id"_s, m->Id());
        AddString(o, u"aziendaTipo"_s, m->AziendaTipo());
        AddString(o, u"aziendaTipo_Descrizione"_s, m->AziendaTipo_Descrizione());
        AddString(o, u"ragioneSociale"_s, m->RagioneSociale());
        AddString(o, u"ragioneSocialeR2"_s, m->RagioneSocialeR2());
        AddString(o, u"ragioneSocialeR3"_s, m->RagioneSocialeR3());
        AddString(o, u"codiceFiscale"_s, m->CodiceFiscale());
        AddString(o, u"partitaIVA"_s, m->PartitaIVA());
        AddString(o, u"partitaIVAEU"_s, m->PartitaIVA_EU());
        // Added without a test, since this writer answers an empty object for a null identity,
        // never a null pointer.
        o->AddPair(u"idenPub"_s, Write_AziendaIndentificazionePubblica(m->IdentificazionePubblica()));
        // With a null list the key is absent, whereas an empty list is written as []. The array is
        // moved, so the company's object owns it from here on.
        if (auto ja = Write_PosizioneGeografica_List(m->PosizioniGeografiche())) o->AddPair(u"posGeo"_s, std::move(ja));
        if (auto ja = Write_Immagine_List(m->Immagini())) o->AddPair(u"immagini"_s, std::move(ja));
        if (auto ja = Write_Indirizzo_List(m->Indirizzi())) o->AddPair(u"indirizzi"_s, std::move(ja));
        if (auto ja = Write_Recapito_List(m->Recapiti())) o->AddPair(u"recapiti"_s, std::move(ja));
        return jo;
    } catch (const std::exception& e) {
        AddMessage(Format(u"[%s].%s ERR! %s."_s, {ClassName(), u"Write_Azienda()"_s, ExceptionMessageText(e)}));
        return nullptr;
    }
}

// The callback passes the list on only to fit the common signature; the element writer ignores it.
std::unique_ptr<TJSONArray> TModelloAziendaSoggetto_JsonWriter::Write_PosizioneGeografica_List(
    const TModelList_Base* a_modelList) {
    return ListToJsonArray(a_modelList, [this](const TModelList_Base* l, const TModel_Base* m) {
        return Write_PosizioneGeografica(l, m);
    });
}

std::unique_ptr<TJSONArray> TModelloAziendaSoggetto_JsonWriter::Write_Immagine_List(
    const TModelList_Base* a_modelList) {
    return ListToJsonArray(a_modelList,
                           [this](const TModelList_Base* l, const TModel_Base* m) { return Write_Immagine(l, m); });
}

std::unique_ptr<TJSONArray> TModelloAziendaSoggetto_JsonWriter::Write_Indirizzo_List(
    const TModelList_Base* a_modelList) {
    return ListToJsonArray(a_modelList,
                           [this](const TModelList_Base* l, const TModel_Base* m) { return Write_Indirizzo(l, m); });
}

std::unique_ptr<TJSONArray> TModelloAziendaSoggetto_JsonWriter::Write_Recapito_List(
    const TModelList_Base* a_modelList) {
    return ListToJsonArray(a_modelList,
                           [this](const TModelList_Base* l, const TModel_Base* m) { return Write_Recapito(l, m); });
}

std::unique_ptr<TJSONArray> TModelloAziendaSoggetto_JsonWriter::Write_Azienda_List(const TModelList_Base* a_modelList) {
    return ListToJsonArray(a_modelList,
                           [this](const TModelList_Base* l, const TModel_Base* m) { return Write_Azienda(l, m); });
}

// The lists use the same writers and keys as those of the company, but they are separate data: a
// contact in "idenPub" is not taken from the company's own "recapiti". The address is three plain
// lines here, not a list of TIndirizzo.
std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_AziendaIndentificazionePubblica(
    const TAziendaIndentificazionePubblica* a_model) {
    auto jo = std::make_unique<TJSONObject>();
    if (!a_model) return jo;
    TJSONObject* o = jo.get();
    AddString(o, u"nomeB"_s, a_model->NomeBreve());
    AddString(o, u"motto"_s, a_model->Motto());
    AddString(o, u"nomeR1"_s, a_model->NomeRiga1());
    AddString(o, u"nomeR2"_s, a_model->NomeRiga2());
    AddString(o, u"nomeR3"_s, a_model->NomeRiga3());
    AddString(o, u"indR1"_s, a_model->IndirizzoRiga1());
    AddString(o, u"indR2"_s, a_model->IndirizzoRiga2());
    AddString(o, u"indR3"_s, a_model->IndirizzoRiga3());
    if (auto ja = Write_PosizioneGeografica_List(a_model->Posizioni())) o->AddPair(u"posGeo"_s, std::move(ja));
    if (auto ja = Write_Immagine_List(a_model->Immagini())) o->AddPair(u"immagini"_s, std::move(ja));
    if (auto ja = Write_Recapito_List(a_model->Recapiti())) o->AddPair(u"recapiti"_s, std::move(ja));
    return jo;
}

std::unique_ptr<TJSONObject> TModelloAziendaSoggetto_JsonWriter::Write_AziendeSoggetto(
    const TAziendeSoggetto* a_model) {
    auto jo = std::make_unique<TJSONObject>();
    auto ja = a_model ? Write_Azienda_List(a_model->Aziende()) : nullptr;
    // "aziende" is present even without a model, as an empty array, because the reader answers
    // null for a text that lacks it.
    jo->AddPair(u"aziende"_s, ja ? std::move(ja) : std::make_unique<TJSONArray>());
    return jo;
}

bool TModelloAziendaSoggetto_JsonWriter::SaveFile_AziendeSoggetto(const QString& a_filePathAndName,
                                                                  const TAziendeSoggetto* a_model) {
    // Tested before anything is built: a null model would otherwise replace the file with one
    // whose "aziende" is empty.
    if (a_filePathAndName.isEmpty() || !a_model) return false;
    TModelloAziendaSoggetto_JsonWriter writer;
    // The whole text is ready before the write starts, so an exception while building it leaves
    // the existing file as it was.
    WriteFile_Atomically(a_filePathAndName, writer.Write_AziendeSoggetto(a_model)->ToJSONBytes(), true);
    return true;
}

QString TModelloAziendaSoggetto_JsonWriter::WriteToString(const TAziendeSoggetto* a_model) {
    if (!a_model) return QString();
    TModelloAziendaSoggetto_JsonWriter writer;
    return writer.Write_AziendeSoggetto(a_model)->ToJSON();
}
