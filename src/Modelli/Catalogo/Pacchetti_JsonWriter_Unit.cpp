/*
 * Builds the JSON packages document from a TElencoDi_Pacchetto and stores it as text.
 * CreaDocumento collects one object per package from CreaOggettoPacchetto, which nests those of
 * CreaOggettoRisorsa and CreaOggettoValidita; Scrivi renders the tree and the two SalvaFileLocale
 * methods put it on disk. The keys are the ones TCalvexa_Pacchetti_JsonReader looks up, so a key
 * has to change on both sides. The save that takes a path raises on failure, while the one for the
 * project's file answers false and first has the reader keep a copy of a file whose price lists do
 * not all read.
 */
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"

#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"

#include <exception>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONWriter_Unit.h"
#include "Modelli/Prezzi/TListino_JSON_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Same names and order as the reader's array: index 0 is Monday, and day d is written under index
// d - 1.
const QString Pacchetti_JsonWriter_kGiorni[7] = {u"dow_mon"_s, u"dow_tue"_s, u"dow_wed"_s, u"dow_thu"_s,
                            u"dow_fri"_s, u"dow_sat"_s, u"dow_sun"_s};
}  // namespace

TCalvexa_Pacchetti_JsonWriter::TCalvexa_Pacchetti_JsonWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TCalvexa_Pacchetti_JsonWriter::~TCalvexa_Pacchetti_JsonWriter() = default;

std::unique_ptr<TJSONObject> TCalvexa_Pacchetti_JsonWriter::CreaOggettoRisorsa(
    const TPacchetto_Risorsa* a_risorsa) const {
    auto jo = std::make_unique<TJSONObject>();
    AddStringValue(jo.get(), u"risorsaId"_s, a_risorsa->RisorsaId());
    AddIntegerValue(jo.get(), u"pos"_s, a_risorsa->PosizioneOrdinale());
    AddStringValue(jo.get(), u"nome"_s, a_risorsa->RisorsaNome());
    AddIntegerValue(jo.get(), u"qta"_s, a_risorsa->Qta());
    AddIntegerValue(jo.get(), u"qtaMax"_s, a_risorsa->QtaMax());
    AddCurrency(jo.get(), u"prezzoU1"_s, a_risorsa->PrezzoUlteriorePrimo());
    AddCurrency(jo.get(), u"prezzoU2"_s, a_risorsa->PrezzoUlterioreSecondo());
    AddCurrency(jo.get(), u"prezzoU3"_s, a_risorsa->PrezzoUlterioreTerzo());
    AddCurrency(jo.get(), u"prezzoU"_s, a_risorsa->PrezzoUlteriore());
    return jo;
}

std::unique_ptr<TJSONObject> TCalvexa_Pacchetti_JsonWriter::CreaOggettoValidita(
    const TValiditaTemporale* a_window) const {
    auto jo = std::make_unique<TJSONObject>();
    AddStringValue(jo.get(), u"descrizione"_s, a_window->Descrizione());
    // Stored as the enum's number, which the reader casts straight back.
    AddIntegerValue(jo.get(), u"modo"_s, int32_t(a_window->Tipo()));
    AddBoolean(jo.get(), u"dowEnable"_s, a_window->UsaDOW());
    for (int32_t d = 1; d <= 7; ++d) AddBoolean(jo.get(), Pacchetti_JsonWriter_kGiorni[d - 1], a_window->GetIsDayofWeekEnabled(d));
    AddDateTime(jo.get(), u"dataDa"_s, a_window->DataDa());
    AddDateTime(jo.get(), u"dataA"_s, a_window->DataA());
    AddStringValue(jo.get(), u"stagioneId"_s, a_window->StagioneId());
    AddDateTime(jo.get(), u"intervalloDa"_s, a_window->IntervalloDataDa());
    AddDateTime(jo.get(), u"intervalloA"_s, a_window->IntervalloDataA());
    return jo;
}

std::unique_ptr<TJSONObject> TCalvexa_Pacchetti_JsonWriter::CreaOggettoPacchetto(const TPacchetto* a_pacchetto) const {
    auto jo = std::make_unique<TJSONObject>();
    AddStringValue(jo.get(), u"pacchettoId"_s, a_pacchetto->PacchettoId());
    AddBoolean(jo.get(), u"abilitato"_s, a_pacchetto->Abilitato());
    AddBoolean(jo.get(), u"isDeleted"_s, a_pacchetto->IsDeleted());
    AddStringValue(jo.get(), u"nome"_s, a_pacchetto->Nome());
    AddStringValue(jo.get(), u"shortName"_s, a_pacchetto->NomeMoltoCorto());
    AddStringValue(jo.get(), u"descrizione"_s, a_pacchetto->Descrizione());
    AddStringValue(jo.get(), u"istruzioni"_s, a_pacchetto->Istruzioni());
    AddStringValue(jo.get(), u"spiaggiaId"_s, a_pacchetto->SpiaggiaId());
    AddStringValue(jo.get(), u"righe"_s, a_pacchetto->Righe());
    AddStringValue(jo.get(), u"colonne"_s, a_pacchetto->Colonne());
    AddIntegerValue(jo.get(), u"adulti"_s, a_pacchetto->MaxAdulti());
    AddIntegerValue(jo.get(), u"minori"_s, a_pacchetto->MaxMinori());
    AddIntegerValue(jo.get(), u"adultiLimite"_s, a_pacchetto->LimiteAdulti());
    AddIntegerValue(jo.get(), u"minoriLimite"_s, a_pacchetto->LimiteMinori());

    // Added even when the package has no resources, because the reader refuses a package without a
    // "risorse" array. The same holds for "validitaTemporale".
    auto risorse = std::make_unique<TJSONArray>();
    for (const TPacchetto_Risorsa* r :
         a_pacchetto->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO))
        risorse->Add(CreaOggettoRisorsa(r));
    // The array must be complete by now: the move hands it to jo and leaves the local pointer
    // empty.
    jo->AddPair(u"risorse"_s, std::move(risorse));
    jo->AddPair(u"validitaTemporale"_s, CreaOggettoValidita(a_pacchetto->Prezzo_ValiditaTemporale()));

    AddCurrency(jo.get(), u"prezzo"_s, a_pacchetto->Prezzo_ConIVA());
    // An empty ImageName falls back to ImageNameNonAmmesso, so a name held there goes back into
    // the file instead of being lost on the next save. Only an accepted name is made relative.
    AddStringValue(jo.get(), u"imageName"_s,
                   a_pacchetto->ImageName().isEmpty() ? a_pacchetto->ImageNameNonAmmesso()
                                                      : TQBX_PathHelper::ToRelativePath(a_pacchetto->ImageName()));
    // A package with no bitmap bytes gets no "imageBmp" key.
    AddStringIfNotEmpty(jo.get(), u"imageBmp"_s,
                        TBitmapBase64Serializer::BytesToBase64String(a_pacchetto->GetBackgroundBitmapAsBytes()));
    // Written as text; the reader takes it back through ReadUInt64 and narrows it to 32 bits.
    AddUnsignedAsText(jo.get(), u"color"_s, a_pacchetto->Colore());
    (void)TElencoCelleNelPacchetto_JSONWriter::GetInstance()->AddPairTo(jo.get(), a_pacchetto->ApplicaAiPosti());

    // Filled on its own and attached only if WriteListino returns true. Otherwise the object is
    // freed here and the key is absent, which the reader takes as a cleared price list and not as
    // an error.
    auto prezzoV2 = std::make_unique<TJSONObject>();
    if (TListino_JSONWriter::GetInstance()->WriteListino(prezzoV2.get(), a_pacchetto->PrezzoNuovo()))
        jo->AddPair(u"prezzoV2"_s, std::move(prezzoV2));

    AddStringValue(jo.get(), u"groupName"_s, a_pacchetto->GroupName());
    AddIntegerValue(jo.get(), u"ordinalPosition"_s, a_pacchetto->OrdinalPosition());
    AddStringArray(jo.get(), u"seasonIds"_s, a_pacchetto->SeasonIdList());
    return jo;
}

// A null list gives a document with an empty "pacchetti" array, which reads back as an empty list.
// Null entries are skipped, so they leave no gap in the array.
std::unique_ptr<TJSONObject> TCalvexa_Pacchetti_JsonWriter::CreaDocumento(
    const TElencoDi_Pacchetto* a_pacchetti) const {
    auto ja = std::make_unique<TJSONArray>();
    if (a_pacchetti)
        for (const TPacchetto* p :
             a_pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
            if (p) ja->Add(CreaOggettoPacchetto(p));
    auto doc = std::make_unique<TJSONObject>();
    doc->AddPair(u"pacchetti"_s, std::move(ja));
    return doc;
}

QString TCalvexa_Pacchetti_JsonWriter::Scrivi(const TElencoDi_Pacchetto* a_pacchetti) {
    TCalvexa_Pacchetti_JsonWriter writer;
    return writer.CreaDocumento(a_pacchetti)->ToJSON();
}

// Never returns false: a failed write raises, with the file name in the message.
bool TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(const TElencoDi_Pacchetto* a_pacchetti, const QString& a_fileName) {
    // The folders come first, since writing into a folder that does not exist would fail.
    TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(a_fileName);
    if (!String_to_File(Scrivi(a_pacchetti), a_fileName))
        throw Exception(Format(u"Impossibile scrivere il file \"Pacchetti\" \"%s\"."_s, {a_fileName}));
    return true;
}

bool TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(const TElencoDi_Pacchetto* a_pacchetti) {
    // Stops before the disk is touched. The overload with a path would write a null list as an
    // empty document, and here that would replace the project's packages.
    if (!a_pacchetti) return false;
    try {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(true);
        // A file read with a price list cleared is written over only once it is kept beside.
        if (!TCalvexa_Pacchetti_JsonReader::ConservaSeNonSiLeggeTutto(path).isEmpty()) return false;
        return SalvaFileLocale(a_pacchetti, path);
    } catch (const std::exception&) {
        // Failures of the path lookup, the folders or the write end up here, so the caller gets
        // false without a reason.
        return false;
    }
}
