/*
 * Turns a JSON packages document into a TElencoDi_Pacchetto, from a file, a text or the project's
 * own path. JSONValue_to_ModelList walks the array and calls LeggiPacchetto for each element,
 * which in turn uses LeggiRisorsa and LeggiValidita for the nested parts. A wrong structure raises
 * inside these steps, and JSONValue_to_ModelList turns the exception into a null list plus
 * FUltimoErrore. FLeggiOltreIListini has to be set before a read starts: it decides whether a bad
 * price list ends the read or is cleared and noted in FListiniNonLetti, which the static loaders
 * consult to keep a copy of the file.
 */
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"

#include <QFileInfo>
#include <exception>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Pacchetti_Unit.h"
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONReader_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The number 1 or the literal true.
bool Pacchetti_JsonReader_ReadFlag(const TJSONObject* a_jo, const QString& a_name) { return JSONObject_GetBoolean(a_jo, a_name); }

// A null object gives null too, so callers need one test only and report null as "mancante".
const TJSONValue* Membro(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetValue(a_name) : nullptr;
}

// Monday comes first: day d is looked up at index d - 1, so day 1 is dow_mon and day 7 is dow_sun.
// The writer has its own array with the same names in the same order, and the two must change
// together.
const QString kGiorni[7] = {u"dow_mon"_s, u"dow_tue"_s, u"dow_wed"_s, u"dow_thu"_s,
                            u"dow_fri"_s, u"dow_sat"_s, u"dow_sun"_s};

}  // namespace

TCalvexa_Pacchetti_JsonReader::TCalvexa_Pacchetti_JsonReader() { SetNomeOggetto(u"Pacchetti"_s); }
TCalvexa_Pacchetti_JsonReader::~TCalvexa_Pacchetti_JsonReader() = default;

std::unique_ptr<TElencoDi_Pacchetto> TCalvexa_Pacchetti_JsonReader::CreaDaFile(const QString& AFilePathAndName) {
    // Cleared here as well as in JSONValue_to_ModelList, because a read that stops before any JSON
    // is converted, as with a missing file, would otherwise still show the sentences of the
    // previous read.
    FListiniNonLetti.clear();
    // Must be set before LeggiFile, since LeggiPacchetto tests it during that call.
    FLeggiOltreIListini = true;
    return OwnedCast<TElencoDi_Pacchetto>(LeggiFile(AFilePathAndName));
}

std::unique_ptr<TElencoDi_Pacchetto> TCalvexa_Pacchetti_JsonReader::CreaDaStringa(const QString& a_text,
                                                                                  QString& a_errorText) {
    a_errorText.clear();
    std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv) return nullptr;
    // A new reader has FLeggiOltreIListini false, so a price list that does not read raises in
    // LeggiPacchetto and the whole text is refused.
    TCalvexa_Pacchetti_JsonReader reader;
    std::unique_ptr<TElencoDi_Pacchetto> list =
        OwnedCast<TElencoDi_Pacchetto>(reader.JSONValue_to_ModelList(jv.get(), nullptr));
    if (!list) a_errorText = reader.UltimoErrore();
    return list;
}

// All or nothing at the level of packages: the list is returned only after the last element has
// been read, and an exception on the way frees the packages already added.
std::unique_ptr<TObject> TCalvexa_Pacchetti_JsonReader::JSONValue_to_ModelList(const TJSONValue* a_jv,
                                                                               TObject* a_userData) {
    Q_UNUSED(a_userData);
    if (!a_jv) return nullptr;
    FUltimoErrore.clear();
    FListiniNonLetti.clear();
    // Stays 0 while the outer structure is checked, then counts from 1. If the third element
    // fails, position is 3 and the error starts with "Pacchetto 3: "; a document without an array
    // gets its message with no prefix.
    int position = 0;
    try {
        const TJSONArray* ja = a_jv->AsArray();
        if (!ja) {
            // An object is searched for "pacchetti"; another kind of value stands for itself, so
            // that the message below can give its class. When the object has no such member, the
            // class of the document is given instead.
            const TJSONValue* member = a_jv->IsObject() ? a_jv->AsObject()->GetValue(u"pacchetti"_s) : a_jv;
            ja = member ? member->AsArray() : nullptr;
            if (!ja)
                throw Exception(Format(u"ERR! Pacchetti JSON parse. ClassName: \"%s\"."_s,
                                       {member ? member->ClassName() : a_jv->ClassName()}));
        }
        auto list = std::make_unique<TElencoDi_Pacchetto>();
        for (const TJSONValue* element : *ja) {
            ++position;
            const TJSONObject* jo = element->AsObject();
            if (!jo)
                throw Exception(
                    Format(u"ERR! Pacchetti JSON parse. Item ClassName: \"%s\"."_s, {element->ClassName()}));
            (void)list->Add(LeggiPacchetto(jo));
        }
        return list;
    } catch (const std::exception& e) {
        FUltimoErrore =
            position > 0 ? Format(u"Pacchetto %d: %s"_s, {position, ExceptionMessageText(e)}) : ExceptionMessageText(e);
        return nullptr;
    }
}

// "risorse" and "validitaTemporale" are required and raise when missing or of the wrong kind,
// while "prezzoV2" may be absent. The package is owned locally until the return, so an exception
// frees it.
std::unique_ptr<TPacchetto> TCalvexa_Pacchetti_JsonReader::LeggiPacchetto(const TJSONObject* a_jo) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(ReadValueAsText(a_jo, u"pacchettoId"_s));
    p->SetAbilitato(Pacchetti_JsonReader_ReadFlag(a_jo, u"abilitato"_s));
    p->SetIsDeleted(Pacchetti_JsonReader_ReadFlag(a_jo, u"isDeleted"_s));
    p->SetNome(ReadValueAsText(a_jo, u"nome"_s));
    p->SetNomeMoltoCorto(ReadValueAsText(a_jo, u"shortName"_s));
    p->SetDescrizione(ReadValueAsText(a_jo, u"descrizione"_s));
    p->SetIstruzioni(ReadValueAsText(a_jo, u"istruzioni"_s));
    p->SetSpiaggiaId(ReadValueAsText(a_jo, u"spiaggiaId"_s));
    p->SetRighe(ReadValueAsText(a_jo, u"righe"_s));
    p->SetColonne(ReadValueAsText(a_jo, u"colonne"_s));
    p->SetMaxAdulti(ReadInt32(a_jo, u"adulti"_s));
    p->SetMaxMinori(ReadInt32(a_jo, u"minori"_s));
    p->SetLimiteAdulti(ReadInt32(a_jo, u"adultiLimite"_s));
    p->SetLimiteMinori(ReadInt32(a_jo, u"minoriLimite"_s));

    // An empty array is accepted and gives a package without resources; only a missing member or
    // another kind of value is an error.
    const TJSONValue* risorse = Membro(a_jo, u"risorse"_s);
    if (!risorse || !risorse->IsArray())
        throw Exception(Format(u"\"risorse\": %s"_s, {risorse ? risorse->ClassName() : u"mancante"_s}));
    for (const TJSONValue* element : *risorse->AsArray()) {
        const TJSONObject* jo = element->AsObject();
        if (!jo) throw Exception(ErrorMessageText());
        p->AggiungiRisorsa(LeggiRisorsa(jo));
    }

    const TJSONValue* validita = Membro(a_jo, u"validitaTemporale"_s);
    if (!validita || !validita->IsObject())
        throw Exception(Format(u"\"validitaTemporale\": %s"_s, {validita ? validita->ClassName() : u"mancante"_s}));
    // Filled apart and then copied into the window that the package already owns, which is reached
    // by pointer and not replaced.
    TValiditaTemporale window;
    LeggiValidita(validita->AsObject(), &window);
    p->Prezzo_ValiditaTemporale()->CopyFrom(&window);

    p->SetPrezzo_ConIVA(ReadCurrency(a_jo, u"prezzo"_s));

    // Needs the package id as an argument, so it has to come after SetPacchettoId.
    LeggiImmagine(a_jo, ReadValueAsText(a_jo, u"imageName"_s), p->PacchettoId(), *p);

    // Read as an unsigned 64-bit number and then narrowed, so the full unsigned 32-bit range up to
    // 4294967295 passes unchanged.
    p->SetColore(uint32_t(ReadUInt64(a_jo, u"color"_s)));

    // A spot list of another kind leaves the package without a limit (the reason is kept).
    TElencoCelleNelPacchetto_JSONReader cellsReader;
    if (!cellsReader.ReadFrom(a_jo, p->ApplicaAiPosti()))
        for (const QString& message : cellsReader.Messages())
            AddMessage(Format(u"[%s] %s"_s, {p->PacchettoId(), message}));

    const TJSONValue* prezzoV2 = Membro(a_jo, u"prezzoV2"_s);
    if (prezzoV2) {
        QString motivo;
        if (!LeggiListino(prezzoV2, u"prezzoV2"_s, p->PrezzoNuovo(), motivo)) {
            // A text handed over is taken whole or not at all. A file reads on with this price list
            // cleared and named, so that the season keeps its other packages; the file is kept
            // beside before a save writes the cleared list over it.
            if (!FLeggiOltreIListini) throw Exception(motivo);
            // Drops whatever LeggiListino stored before it failed, so that no half-read prices
            // stay in the package.
            p->PrezzoNuovo()->Clear();
            // The sentence uses the package's name, or its id when the name is empty, so the user
            // can tell which package lost its prices.
            FListiniNonLetti << Format(u"il listino del pacchetto \"%s\" non si legge (%s) ed è stato svuotato"_s,
                                       {p->Nome().isEmpty() ? p->PacchettoId() : p->Nome(), motivo});
        }
    } else {
        p->PrezzoNuovo()->Clear();
    }

    p->SetGroupName(ReadValueAsText(a_jo, u"groupName"_s));
    p->SetOrdinalPosition(ReadInt32(a_jo, u"ordinalPosition"_s));
    // The result of the read is ignored: season ids that do not read do not fail the package.
    QStringList seasons;
    (void)ReadStringArrayIntoList(a_jo, u"seasonIds"_s, false, seasons, Qt::CaseInsensitive);
    p->SeasonIdList() = seasons;
    return p;
}

std::unique_ptr<TPacchetto_Risorsa> TCalvexa_Pacchetti_JsonReader::LeggiRisorsa(const TJSONObject* a_jo) const {
    auto r = std::make_unique<TPacchetto_Risorsa>();
    r->SetRisorsaId(ReadValueAsText(a_jo, u"risorsaId"_s));
    r->SetPosizioneOrdinale(ReadInt32(a_jo, u"pos"_s));
    r->SetRisorsaNome(ReadValueAsText(a_jo, u"nome"_s));
    r->SetQta(ReadInt32(a_jo, u"qta"_s));
    r->SetQtaMax(ReadInt32(a_jo, u"qtaMax"_s));
    r->SetPrezzoUlteriorePrimo(ReadCurrency(a_jo, u"prezzoU1"_s));
    r->SetPrezzoUlterioreSecondo(ReadCurrency(a_jo, u"prezzoU2"_s));
    r->SetPrezzoUlterioreTerzo(ReadCurrency(a_jo, u"prezzoU3"_s));
    r->SetPrezzoUlteriore(ReadCurrency(a_jo, u"prezzoU"_s));
    return r;
}

void TCalvexa_Pacchetti_JsonReader::LeggiValidita(const TJSONObject* a_jo, TValiditaTemporale* a_window) const {
    a_window->SetDescrizione(ReadValueAsText(a_jo, u"descrizione"_s));
    // The file holds the enum's number, so the numeric values of TValiditaTemporaleTipo_Enum are
    // part of the format; renumbering them would change the meaning of existing files.
    a_window->SetTipo(TValiditaTemporaleTipo_Enum(ReadInt32(a_jo, u"modo"_s)));
    a_window->SetUsaDOW(Pacchetti_JsonReader_ReadFlag(a_jo, u"dowEnable"_s));
    for (int32_t d = 1; d <= 7; ++d) a_window->SetIsDayofWeekEnabled(d, Pacchetti_JsonReader_ReadFlag(a_jo, kGiorni[d - 1]));
    a_window->SetDataDa(ReadDateTime(a_jo, u"dataDa"_s, true));
    a_window->SetDataA(ReadDateTime(a_jo, u"dataA"_s, true));
    a_window->SetStagioneId(ReadValueAsText(a_jo, u"stagioneId"_s));
    a_window->SetIntervalloDataDa(ReadDateTime(a_jo, u"intervalloDa"_s, true));
    a_window->SetIntervalloDataA(ReadDateTime(a_jo, u"intervalloA"_s, true));
}

// The copy of a damaged file is made whether or not the caller passes a_esito; without it, only
// the report is lost.
std::unique_ptr<TElencoDi_Pacchetto> TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(const QString& AFilePathAndName,
                                                                                     TCaricaFileLocale_Esito* a_esito) {
    TCalvexa_Pacchetti_JsonReader reader;
    const bool exists = !AFilePathAndName.isEmpty() && QFileInfo::exists(AFilePathAndName);
    std::unique_ptr<TElencoDi_Pacchetto> list = reader.CreaDaFile(AFilePathAndName);
    QString danno;
    // CopiaDiRiserva_Conserva runs as an argument of this message, so the text and the copy go
    // together: dropping the sentence would also drop the copy.
    if (list && !reader.ListiniNonLetti().isEmpty())
        danno = Format(u"Il file dei pacchetti \"%s\" non si legge tutto: %s. %s"_s,
                       {AFilePathAndName, reader.ListiniNonLetti().join(u"; "_s),
                        CopiaDiRiserva_Frase(AFilePathAndName, CopiaDiRiserva_Conserva(AFilePathAndName))});
    if (a_esito) {
        *a_esito = TCaricaFileLocale_Esito::DellaLettura(AFilePathAndName, reader.NomeOggetto(), exists,
                                                         list != nullptr, reader.Messages(), reader.UltimoErrore());
        // Set after the assignment above, which replaces the whole object and would wipe an
        // earlier value.
        a_esito->Danno = danno;
    }
    return list;
}

// Reads the file again with its own reader, so the answer depends on what is on disk now and not
// on what an earlier load found.
QString TCalvexa_Pacchetti_JsonReader::ConservaSeNonSiLeggeTutto(const QString& AFilePathAndName) {
    try {
        if (AFilePathAndName.isEmpty() || !QFileInfo::exists(AFilePathAndName)) return QString();
        TCalvexa_Pacchetti_JsonReader reader;
        const std::unique_ptr<TElencoDi_Pacchetto> list = reader.CreaDaFile(AFilePathAndName);
        if (!list || reader.ListiniNonLetti().isEmpty()) return QString();
        return CopiaDiRiserva_Conserva(AFilePathAndName);
    } catch (const std::exception& e) {
        // The exception's text becomes the reason, so a caller that tests for an empty string
        // takes it as a refusal.
        return ExceptionMessageText(e);
    }
}

std::unique_ptr<TElencoDi_Pacchetto> TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(TCaricaFileLocale_Esito* a_esito) {
    // The path is worked out inside the lambda, so an exception raised while finding it occurs
    // within CaricaDelProgetto, like one raised by the read.
    return CaricaDelProgetto<TElencoDi_Pacchetto>(
        [a_esito] { return CaricaFileLocale(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false), a_esito); },
        a_esito);
}

std::unique_ptr<TElencoDi_Pacchetto> TCalvexa_Pacchetti_JsonReader::CaricaFileLocale_or_Defaults() {
    // Only a null list leads to the demo packages. A file with an empty array gives a list that is
    // not null, so a project without packages stays empty.
    if (std::unique_ptr<TElencoDi_Pacchetto> list = CaricaFileLocale()) return list;
    return TDatiDemo_Pacchetti::CreaPacchettiDEMO();
}
