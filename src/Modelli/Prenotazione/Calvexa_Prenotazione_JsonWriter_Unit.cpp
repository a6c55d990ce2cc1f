/*
 * Builds the JSON tree of a booking, as a full document or in the shorter database form, and turns
 * trees into text or into a bookings file. The overload taking a const booking does the real work:
 * it writes the booking's own fields, hands customer and purchases to their own writers, then
 * attaches the arrays made by the nested-object methods. The overload taking a non-const booking
 * calls it and afterwards changes the model's spot moves. The string methods and the file methods
 * each use a writer of their own, and file output uses the const path with full documents.
 */
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONWriter_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_JSONWriter_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Enum values go into the documents as their bare numbers, so renumbering or reordering an
// enumerator changes what documents already stored mean.
template <class E>
int32_t Ord(E a_value) {
    return int32_t(a_value);
}

using W = TCalvexa_Prenotazione_JsonWriter;

// The list's non-null items, each written by a_write, in order.
template <class T>
std::unique_ptr<TJSONArray> ArrayOf(const W& a_writer, const QList<T*>& a_items,
                                    std::unique_ptr<TJSONObject> (W::*a_write)(const T*) const) {
    // An empty list gives an empty array, not null; a caller that wants its key left out has to
    // test for emptiness beforehand. Null items leave no gap: three entries with the second null
    // give an array of two.
    auto ja = std::make_unique<TJSONArray>();
    for (const T* i : a_items)
        if (i) ja->Add((a_writer.*a_write)(i));
    return ja;
}

// Both file outputs get their tree here, so they hold the same content. The cast to const selects
// the overload that leaves the bookings untouched, and the true flag puts the column fields in,
// since a file has no table row beside it. A null list still gives a root with an empty "bookings"
// array.
std::unique_ptr<TJSONObject> BuildBookingsFile(TCalvexa_Prenotazione_JsonWriter& a_writer,
                                               const TElencoDi_Prenotazione* a_list) {
    auto root = std::make_unique<TJSONObject>();
    auto ja = std::make_unique<TJSONArray>();
    if (a_list)
        for (const auto& b : a_list->List())
            if (b) ja->Add(a_writer.Prenotazione_to_JsonObject(static_cast<const TPrenotazione*>(b.get()), true));
    root->AddPair(u"bookings"_s, std::move(ja));
    return root;
}

}  // namespace

// The nested-object methods can be called without going through a whole booking, so the options
// have to be in place from construction on.
TCalvexa_Prenotazione_JsonWriter::TCalvexa_Prenotazione_JsonWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

TCalvexa_Prenotazione_JsonWriter::~TCalvexa_Prenotazione_JsonWriter() = default;

// Writes the booking, then clears the booking id held by its spot moves, so this call modifies the
// model. Callers that must leave the booking as it is need the const overload.
std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::Prenotazione_to_JsonObject(TPrenotazione* a_modello,
                                                                                          bool a_includiDatiNelDb) {
    if (!a_modello) return nullptr;
    // The cast is what reaches the other overload; without it this method would call itself
    // without end.
    std::unique_ptr<TJSONObject> jo =
        Prenotazione_to_JsonObject(static_cast<const TPrenotazione*>(a_modello), a_includiDatiNelDb);
    // Runs after the tree is built. The result doesn't depend on it, because the moves inside a
    // booking document are written without their booking id anyway.
    if (TBooking_Spot_Displacement_List* moves = a_modello->SpotDisplacementList(); moves && moves->Count() > 0)
        moves->Clear_BookingId();
    return jo;
}

// Chooses between two forms of one document. With a_includiDatiNelDb true it is complete in
// itself; with false it lacks the fields that the bookings table keeps in columns, and a reader
// needs the caller to supply those.
std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::Prenotazione_to_JsonObject(const TPrenotazione* a_modello,
                                                                                          bool a_includiDatiNelDb) {
    if (!a_modello) return nullptr;
    // Set again for each booking, so that the document doesn't depend on the options the writer
    // was left with by earlier use.
    ImpostaTutteLeOpzioniDiRisparmio();
    const TPrenotazione& b = *a_modello;
    auto jo = std::make_unique<TJSONObject>();
    // A borrowed pointer for the calls below; jo keeps ownership until it is returned.
    TJSONObject* raw = jo.get();

    // The reader tells the forms apart by the "db" ending: "1" is the full document, "1db" the
    // database form, for which it leaves the column fields as the caller set them. The mark must
    // therefore agree with the block that follows.
    AddString(raw, u"v"_s, a_includiDatiNelDb ? u"1"_s : u"1db"_s);
    // Only fields that have a table column belong in this block; one without a column would be
    // lost when the database form is stored. With 120 to pay and 20 refunded, the full form
    // carries both "totDaPagare" and "tRmb", the database form only "tRmb".
    if (a_includiDatiNelDb) {
        AddString(raw, u"id"_s, b.Id);
        AddString(raw, u"codice"_s, b.Codice);
        AddInteger(raw, u"stato"_s, Ord(b.Stato()));
        AddDateTime(raw, u"creato"_s, b.DataOraDiCreazione);
        AddInteger(raw, u"creatoSorgente"_s, Ord(b.CreataSorgente));
        AddString(raw, u"creatoDa"_s, b.CreatoDa());
        AddDateTime(raw, u"modificato"_s, b.DataOraUltimaModifica);
        AddInteger(raw, u"modificatoNumero"_s, b.NumeroDiModifiche);
        AddString(raw, u"modificatoDa"_s, b.ModificatoDa());
        AddBoolean(raw, u"dataUsaA"_s, b.UsaDataDaA());
        AddDateTime(raw, u"dtDa"_s, b.DataOraDa());
        AddBoolean(raw, u"dtDaMat"_s, b.DataOraDa_IncludeMattina());
        AddDateTime(raw, u"dtA"_s, b.DataOraA());
        AddBoolean(raw, u"dtAPom"_s, b.DataOraA_IncludePomeriggio());
        // This key holds the UTC value although its name doesn't say so; the local one has its own
        // key next to it. Check-in and conclusion likewise have two keys each, one of them ending
        // in UTC.
        AddDateTime(raw, u"confirmedDateTime"_s, b.ConfirmedDateTimeUTC);
        AddDateTime(raw, u"confirmedDateTimeLocal"_s, b.ConfirmedDateTimeLocal);
        AddDateTime(raw, u"checkInDateTimeUTC"_s, b.CheckInDateTimeUTC);
        AddDateTime(raw, u"dtCheckIn"_s, b.ArrivatoDataOra);
        AddDateTime(raw, u"concludedDateTimeUTC"_s, b.ConcludedDateTimeUTC);
        AddDateTime(raw, u"dtCheckOut"_s, b.ConclusoDataOra);
        AddString(raw, u"ospiteId"_s, b.OspiteId());
        AddString(raw, u"ospiteNome"_s, b.OspiteNome);
        AddInteger(raw, u"ospiteTipo"_s, Ord(b.OspiteTipo));
        AddInteger(raw, u"totAdulti"_s, b.TotaleAdulti);
        AddInteger(raw, u"totMinori"_s, b.TotaleMinori);
        AddString(raw, u"pacchettoId"_s, b.PacchettoId);
        AddString(raw, u"contoId"_s, b.ContoId());
        AddString(raw, u"listId"_s, b.ListinoId());
        AddCurrency(raw, u"totDaPagare"_s, b.TotaleDaPagare);
        AddCurrency(raw, u"totPagato"_s, b.TotalePagato);
        AddCurrency(raw, u"totResiduo"_s, b.TotaleResiduo);
        AddBoolean(raw, u"pagato"_s, b.Pagato);
    }
    // From here on everything is written in both forms, since the database form has no other place
    // for it.
    AddCurrency(raw, u"tRmb"_s, b.TotaleRimborsi);
    AddInteger(raw, u"colorId"_s, b.ColorId);
    AddString(raw, u"ospTel"_s, b.OspiteTelefono());
    AddString(raw, u"ospEmail"_s, b.OspiteEmail());
    AddString(raw, u"modpag"_s, b.ModalitaDiPagamento());
    AddInteger(raw, u"numB"_s, b.TotaleBambini);
    AddInteger(raw, u"clientRowState"_s, b.ClientRowState);
    AddInteger(raw, u"contractType"_s, Ord(b.ContractType));
    AddInteger(raw, u"totdays"_s, b.TotGG);
    AddString(raw, u"ultdat"_s, b.DatiUlteriori());

    // Details never made are written as empty ones (without making them).
    static const TCliente_NellaPrenotazione kVuoto;
    // The shared empty customer is built once, on first use, and is only read through a const
    // pointer, so a booking without details stays without them after being written.
    const TCliente_NellaPrenotazione* cliente = b.ClienteNellaPO_SeCreato();
    (void)TClienteNellaPrenotazione_JSONWriter::GetInstance()->AddPairTo(raw, cliente ? cliente : &kVuoto);
    // Lists never made are written as empty ones (without making them).
    TPOS_Acquisti_JSONWriter::GetInstance()->Write_Acquisti(&b.POS_Acquisti_DaLeggere(), raw);

    // Resources and spots are attached even when there are none. The reader replaces a list that
    // is present and keeps one that is missing, so an empty "risA" or "posA" empties the list of
    // the booking being filled.
    const QList<TPrenotazione_Risorsa*> risorse = b.Risorse_DaLeggere().RisorseToArray(
        TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO);
    raw->AddPair(u"risA"_s, RisorseArray_to_JsonArray(risorse));
    // A booking that has no spot list at all is treated like one with an empty list.
    const QList<TPosizioneSullaSpiaggia*> posti =
        b.PosizioniSullaSpiaggia() ? b.PosizioniSullaSpiaggia()->ToArray() : QList<TPosizioneSullaSpiaggia*>();
    raw->AddPair(u"posA"_s, PosizioneArray_to_JsonArray(posti));

    // Events, payments, no-shows and spot moves get a key only when there is something to write.
    // On reading, a missing key leaves the target booking's list as it was.
    if (b.EventiAccaduti_Count() > 0) raw->AddPair(u"eventi"_s, EventiArray_to_JsonArray(b.EventiAccaduti_ToArray()));
    // The count is tested before the list pointer is used. Payments are requested in ordinal
    // order, so their order in the array need not be that of the list.
    if (b.PagamentiList_Count() > 0)
        raw->AddPair(u"pagamenti"_s,
                     PagamentiArray_to_JsonArray(b.PagamentiList_SeEsiste()->ToArray(
                         TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale)));
    // The null result for an absent or empty list is what keeps the key out; the same holds for
    // the moves below.
    if (std::unique_ptr<TJSONArray> ns = NoShowList_to_JsonArray(b.NowShowList())) raw->AddPair(u"noshow"_s, std::move(ns));
    // The moves sit inside their own booking's document, so the booking id would only repeat what
    // is already known and is left out.
    if (std::unique_ptr<TJSONArray> moves = SpotDisplacementArray(b.SpotDisplacementList(), false))
        raw->AddPair(u"sdispl"_s, std::move(moves));
    return jo;
}

// Uses the non-const overload, so making the text also clears the booking id in the model's spot
// moves. The null test must come first, because the tree of a null booking is null and is
// dereferenced here.
QString TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(TPrenotazione* ABookingModel, bool a_includiDatiNelDb) {
    if (!ABookingModel) return QString();
    TCalvexa_Prenotazione_JsonWriter writer;
    return writer.Prenotazione_to_JsonObject(ABookingModel, a_includiDatiNelDb)->ToJSON();
}

// Gives the same text as the overload above but leaves the booking unchanged.
QString TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(const TPrenotazione* ABookingModel,
                                                               bool a_includiDatiNelDb) {
    if (!ABookingModel) return QString();
    TCalvexa_Prenotazione_JsonWriter writer;
    return writer.Prenotazione_to_JsonObject(ABookingModel, a_includiDatiNelDb)->ToJSON();
}

// Returns whether the file was written. The message is optional: it is emptied at the start and
// filled from the writer's errors only on failure, so an old text never survives a success. A null
// list is no error and writes a file with no bookings.
bool TCalvexa_Prenotazione_JsonWriter::SalvaFileLocale(const TElencoDi_Prenotazione* ABookingList,
                                                       const QString& AFilePathAndName, QString* AErrorMessage) {
    if (AErrorMessage) AErrorMessage->clear();
    TCalvexa_Prenotazione_JsonWriter writer;
    std::unique_ptr<TJSONObject> root = BuildBookingsFile(writer, ABookingList);
    const bool ok = writer.WriteToFileAsUTF8(AFilePathAndName, root.get());
    if (!ok && AErrorMessage) *AErrorMessage = writer.ErrorsText().trimmed();
    return ok;
}

QString TCalvexa_Prenotazione_JsonWriter::SerializeForFile(const TElencoDi_Prenotazione* AModelList) {
    TCalvexa_Prenotazione_JsonWriter writer;
    return BuildBookingsFile(writer, AModelList)->ToJSON();
}

// -------------------------------------------------------------------------------------------------
// Nested objects

std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::Posizione_to_JsonObject(
    const TPosizioneSullaSpiaggia* a_model) const {
    auto jo = std::make_unique<TJSONObject>();
    // A null spot gives an empty object rather than null, and so do resources and no-shows;
    // payments and events return null instead.
    if (!a_model) return jo;
    TJSONObject* o = jo.get();
    const TPosizioneSullaSpiaggia& p = *a_model;
    // Short keys have a meaning only within their own object: "s" is the sector code here, the
    // source in a resource and the start date in a no-show. Check the object before reusing or
    // renaming one.
    AddString(o, u"aI"_s, p.SpiaggiaId);
    AddString(o, u"cI"_s, p.CellaId);
    AddString(o, u"s"_s, p.SettoreCodice);
    AddInteger(o, u"r"_s, p.Riga);
    AddInteger(o, u"c"_s, p.Colonna);
    AddInteger(o, u"fl"_s, p.FilaPerListino);
    AddInteger(o, u"nR"_s, p.Numero_RelativoAlSettore);
    AddInteger(o, u"nA"_s, p.Numero_RelativoAllaSpiaggia);
    AddString(o, u"p"_s, p.OspiteDescrizione());
    AddInteger(o, u"pa"_s, p.NumeroDiAdulti);
    AddInteger(o, u"pm"_s, p.NumeroDiMinori);
    AddInteger(o, u"n"_s, p.NumeroProgressivo);
    AddBoolean(o, u"cd"_s, p.Condivisa);
    AddDateTime(o, u"sd"_s, p.DataDa);
    AddDateTime(o, u"ed"_s, p.DataA);
    AddInteger(o, u"st"_s, Ord(p.Stato));
    AddDateTime(o, u"dd"_s, p.DeletedDate);
    AddString(o, u"lpid"_s, p.PacchettoId);
    AddInteger(o, u"sf"_s, p.SpostamentoFlag);
    AddInteger(o, u"anp"_s, p.Acquisto_NumeroProgressivo);
    AddInteger(o, u"arnp"_s, p.AcquistoRiga_NumeroProgressivoDiInserimento);
    AddString(o, u"id"_s, p.Id);
    AddDateTime(o, u"cdt"_s, p.CreatoDateTime());
    AddString(o, u"cui"_s, p.CreatoDaUserId());
    AddDateTime(o, u"mdt"_s, p.ModificatoDateTime());
    AddString(o, u"mui"_s, p.ModificatoDaUserId());
    AddString(o, u"mfid"_s, p.SpostamentoDaId());
    AddInteger(o, u"dr"_s, Ord(p.DeleteReason));
    AddInteger(o, u"gn"_s, p.GroupNum);
    AddInteger(o, u"gr"_s, p.GroupNumRef);
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::PosizioneArray_to_JsonArray(
    const QList<TPosizioneSullaSpiaggia*>& a_modelli) const {
    return ArrayOf(*this, a_modelli, &W::Posizione_to_JsonObject);
}

std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::Risorsa_to_JsonObject(
    const TPrenotazione_Risorsa* a_model) const {
    auto jo = std::make_unique<TJSONObject>();
    if (!a_model) return jo;
    TJSONObject* o = jo.get();
    const TPrenotazione_Risorsa& r = *a_model;
    AddInteger(o, u"po"_s, r.PosizioneOrdinale);
    AddInteger(o, u"s"_s, Ord(r.Sorgente));
    AddString(o, u"rsI"_s, r.RisorsaId);
    AddString(o, u"rsN"_s, r.RisorsaNome);
    AddInteger(o, u"qtt"_s, r.QtaTotale);
    AddInteger(o, u"qti"_s, r.QtaInclusa);
    AddInteger(o, u"qte"_s, r.QtaExtra);
    AddCurrency(o, u"pte"_s, r.PrezzoExtra);
    AddDateTime(o, u"adt"_s, r.AggiuntaDT);
    AddDateTime(o, u"mdt"_s, r.ModificataDT);
    AddDateTime(o, u"rdt"_s, r.RimossaDT);
    AddInteger(o, u"tgg"_s, r.TempoGG);
    AddInteger(o, u"tho"_s, r.TempoOre);
    AddDateTime(o, u"dts"_s, r.DataDa());
    AddDateTime(o, u"dte"_s, r.DataA());
    AddInteger(o, u"g"_s, r.Gruppo);
    AddString(o, u"pid"_s, r.PacchettoId);
    AddString(o, u"cid"_s, r.CellaId);
    // The purchase keys differ from those of a spot. The purchase number is "aid" here but "anp"
    // in a spot, while "anp" here is the number of the row's cell; "arnp" is the purchase row in
    // both.
    AddInteger(o, u"aid"_s, r.AcquistoNumeroProgressivo);
    AddInteger(o, u"arnp"_s, r.AcquistoRiga_NumeroProgressivoDiInserimento);
    AddInteger(o, u"anp"_s, r.Acquisto_RowCella_NumProgr);
    AddInteger(o, u"pssn"_s, r.PostoNellaPrenotazione_NumeroProgressivo);
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::RisorseArray_to_JsonArray(
    const QList<TPrenotazione_Risorsa*>& a_modelli) const {
    return ArrayOf(*this, a_modelli, &W::Risorsa_to_JsonObject);
}

// For a move written on its own, outside a booking document, so the booking id goes along. The
// caller owns the object and the fields are added to it.
void TCalvexa_Prenotazione_JsonWriter::SpotDisplacement_to_JsonObject(const TBooking_Spot_Displacement* a_item,
                                                                      TJSONObject* a_jo) const {
    WriteSpotDisplacement(a_item, a_jo, true);
}

void TCalvexa_Prenotazione_JsonWriter::WriteSpotDisplacement(const TBooking_Spot_Displacement* a_item, TJSONObject* a_jo,
                                                             bool a_includiBookingId) const {
    // With either pointer null nothing is written, and an object passed in stays as it was.
    if (!a_item || !a_jo) return;
    const TBooking_Spot_Displacement& m = *a_item;
    AddString(a_jo, u"id"_s, m.ID);
    AddDateTime(a_jo, u"createDt"_s, m.CreateDateTimeUTC);
    AddDateTime(a_jo, u"c"_s, m.CreateDate);
    AddString(a_jo, u"u"_s, m.CreateUserId);
    if (a_includiBookingId) AddString(a_jo, u"bid"_s, m.BookingId);
    AddInteger(a_jo, u"i"_s, m.SpostamentoNum);
    AddInteger(a_jo, u"g"_s, m.GroupNumber);
    AddString(a_jo, u"sourceBookingSpotId"_s, m.SourceBookingSpotId);
    // The "fn", "fs" and "fd" keys describe the spot left and its last day; "tn", "ts" and "td"
    // describe the spot taken and its first day.
    AddInteger(a_jo, u"fn"_s, m.Da_PSS_Num);
    AddString(a_jo, u"fs"_s, m.Da_SpotId);
    AddDateTime(a_jo, u"fd"_s, m.Da_LastDate);
    AddString(a_jo, u"destBookingSpotId"_s, m.DestinationBookingSpotId);
    AddInteger(a_jo, u"tn"_s, m.A_PSS_Num);
    AddString(a_jo, u"ts"_s, m.A_SpotId);
    AddDateTime(a_jo, u"td"_s, m.A_FirstDate);
    AddBoolean(a_jo, u"h"_s, m.Hide);
    AddDateTime(a_jo, u"closedDt"_s, m.ClosedDateTimeUTC);
    AddString(a_jo, u"closedByUserId"_s, m.ClosedByUserId);
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::SpotDisplacementList_to_JsonArray(
    const TBooking_Spot_Displacement_List* a_list) const {
    return SpotDisplacementArray(a_list, true);
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::SpotDisplacementArray(
    const TBooking_Spot_Displacement_List* a_list, bool a_includiBookingId) const {
    // Null, not an empty array, so that the caller can leave the key out.
    if (!a_list || a_list->Count() == 0) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    for (const TBooking_Spot_Displacement* m : a_list->ToArray()) {
        if (!m) continue;
        // ArrayOf doesn't fit here, because a move is written into an object that already exists
        // and needs the extra flag for the booking id.
        auto jo = std::make_unique<TJSONObject>();
        WriteSpotDisplacement(m, jo.get(), a_includiBookingId);
        ja->Add(std::move(jo));
    }
    return ja;
}

std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::NoShow_to_JsonObject(
    const TPrenotazione_NoShow_Item* a_item) const {
    auto jo = std::make_unique<TJSONObject>();
    if (!a_item) return jo;
    TJSONObject* o = jo.get();
    const TPrenotazione_NoShow_Item& n = *a_item;
    AddInteger(o, u"i"_s, n.Id);
    AddString(o, u"c"_s, n.CellaId);
    // These two dates are passed on without the above-zero test that the time stamps below get.
    AddDateTime(o, u"s"_s, n.DataDa);
    AddDateTime(o, u"e"_s, n.DataA);
    AddString(o, u"d"_s, n.Descrizione);
    AddInteger(o, u"p"_s, n.PSS_ID);
    AddString(o, u"euid"_s, n.EventId);
    // The four time stamps only when above 0: a negative one is no time stamp either.
    if (n.DateTimeStart > 0) AddDateTime(o, u"dts"_s, n.DateTimeStart);
    if (n.DateTimeEnd > 0) AddDateTime(o, u"dte"_s, n.DateTimeEnd);
    if (n.DateTimeCreated > 0) AddDateTime(o, u"dtc"_s, n.DateTimeCreated);
    if (n.DateTimeDeleted > 0) AddDateTime(o, u"dtd"_s, n.DateTimeDeleted);
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::NoShowList_to_JsonArray(
    const TPrenotazione_NoShow_List* a_list) const {
    if (!a_list) return nullptr;
    const QList<TPrenotazione_NoShow_Item*> items =
        a_list->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobNonSpecificato);
    // Tests the number of entries, not whether they are null: a list holding only null entries
    // would give an empty array instead of null.
    if (items.isEmpty()) return nullptr;
    return ArrayOf(*this, items, &W::NoShow_to_JsonObject);
}

std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::Pagamento_to_JsonObject(
    const TPrenotazione_Pagamento* a_item) const {
    if (!a_item) return nullptr;
    auto jo = std::make_unique<TJSONObject>();
    TJSONObject* o = jo.get();
    const TPrenotazione_Pagamento& p = *a_item;
    AddString(o, u"id"_s, p.Id);
    AddDateTime(o, u"cdt"_s, p.DataOraRegistrazione);
    AddInteger(o, u"pp"_s, p.PosizioneOrdinale);
    AddDateTime(o, u"pdt"_s, p.DataOraOperazione);
    AddInteger(o, u"pc"_s, p.Causale);
    AddString(o, u"pd"_s, p.Descrizione);
    AddCurrency(o, u"pi"_s, p.Importo);
    AddInteger(o, u"anp"_s, p.Sorgente_POSAcquisto_NumeroProgressivo);
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::PagamentiArray_to_JsonArray(
    const QList<TPrenotazione_Pagamento*>& a_items) const {
    return ArrayOf(*this, a_items, &W::Pagamento_to_JsonObject);
}

std::unique_ptr<TJSONObject> TCalvexa_Prenotazione_JsonWriter::Evento_to_JsonObject(
    const TPrenotazione_Storia_Item* a_item) const {
    if (!a_item) return nullptr;
    auto jo = std::make_unique<TJSONObject>();
    TJSONObject* o = jo.get();
    const TPrenotazione_Storia_Item& e = *a_item;
    AddDateTime(o, u"createDt"_s, e.CreateDateTimeUTC);
    AddDateTime(o, u"edt"_s, e.DataOra);
    AddString(o, u"createdByUserId"_s, e.CreatedByUserId);
    // A group number of 3 is written; 0 or a negative number means no group, and the key is left
    // out.
    if (e.EventsGroupNumber > 0) AddInteger(o, u"groupNum"_s, e.EventsGroupNumber);
    AddInteger(o, u"ety"_s, Ord(e.EventoTipo));
    AddString(o, u"ede"_s, e.Descrizione);
    AddString(o, u"egid"_s, e.GroupId);
    // Added as a string value, so JSON held in this field stays an opaque text and does not become
    // part of the document's tree.
    AddString(o, u"ejd"_s, e.DataJSON);
    return jo;
}

std::unique_ptr<TJSONArray> TCalvexa_Prenotazione_JsonWriter::EventiArray_to_JsonArray(
    const QList<TPrenotazione_Storia_Item*>& a_items) const {
    return ArrayOf(*this, a_items, &W::Evento_to_JsonObject);
}
