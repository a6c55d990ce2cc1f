/*
 * Converts sets of logical sectors to JSON and back, through one shared writer and one shared
 * reader. Both go down the same three levels, set, definition and range, with one method for each,
 * so a member name changed on one side must change on the other. In the reader a missing member
 * takes an empty or zero value, while one of the wrong kind raises an error that Read_in_Model
 * turns into false.
 */
#include "Modelli/Prezzi/TSettoriLogici_JSON_Unit.h"

#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The message names only the member, not the definition or range it was found in. Since this never
// returns, the helpers below can use their value right after the check.
[[noreturn]] void Errore(const QString& a_member) {
    throw EConvertError(Format(u"[TSettoriLogici_JSONReader] Invalid member \"%s\"."_s, {a_member}));
}

// The member when present; it must then be of the kind asked for.
const TJSONValue* Membro(const TJSONObject* a_jo, const QString& a_name, TJSONValue::Kind a_kind) {
    // Null means that the member is absent, which is no error; each caller picks its own default
    // for it.
    const TJSONValue* jv = a_jo->GetValue(a_name);
    if (jv && jv->GetKind() != a_kind) Errore(a_name);
    return jv;
}

QString LeggiTesto(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Membro(a_jo, a_name, TJSONValue::Kind::String);
    return jv ? jv->AsString()->Text() : QString();
}

int32_t TSettoriLogici_JSON_LeggiIntero(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Membro(a_jo, a_name, TJSONValue::Kind::Number);
    // A missing number reads as 0, which for "valueEnd" means no upper end and for "cellsMode" the
    // unspecified mode. A number that TryAsInt refuses is an error and is not replaced by 0.
    int32_t valore = 0;
    if (jv && !jv->AsNumber()->TryAsInt(valore)) Errore(a_name);
    return valore;
}

// Every element a string; added with Add (empty and repeated ids dropped).
void LeggiIds(const TJSONObject* a_jo, const QString& a_name, TElencoDiIdStringa& a_ids) {
    const TJSONValue* jv = Membro(a_jo, a_name, TJSONValue::Kind::Array);
    if (!jv) return;
    // The ids are added to those already in a_ids, and the ones before a bad element stay there
    // when the error is raised.
    for (const TJSONValue* item : *jv->AsArray()) {
        if (!item || !item->IsString()) Errore(a_name);
        a_ids.Add(item->AsString()->Text());
    }
}

const TJSONArray* LeggiArray(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Membro(a_jo, a_name, TJSONValue::Kind::Array);
    return jv ? jv->AsArray() : nullptr;
}

const TJSONObject* ElementoOggetto(const TJSONValue* a_item, const QString& a_arrayName) {
    // The error carries the name of the array, as an element has none of its own.
    if (!a_item || !a_item->IsObject()) Errore(a_arrayName);
    return a_item->AsObject();
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TSettoriLogici_JSONWriter

TSettoriLogici_JSONWriter::TSettoriLogici_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TSettoriLogici_JSONWriter::~TSettoriLogici_JSONWriter() = default;

TSettoriLogici_JSONWriter* TSettoriLogici_JSONWriter::GetInstance() {
    // Created at the first call and kept until the program ends; the caller must not delete it.
    static TSettoriLogici_JSONWriter instance;
    return &instance;
}

std::unique_ptr<TJSONObject> TSettoriLogici_JSONWriter::ToJSONObject(const TSettoreLogico_List_List* a_model) const {
    auto jo = std::make_unique<TJSONObject>();
    // A null model still gives an object, holding just an empty "items" array.
    Write_SettoreLogico_List_List(jo.get(), a_model);
    return jo;
}

bool TSettoriLogici_JSONWriter::ToJSON(const TSettoreLogico_List_List* a_model, QString& a_text) const {
    a_text = ToJSONObject(a_model)->ToJSON();
    return true;
}

void TSettoriLogici_JSONWriter::Write_SettoreLogico_List_List(TJSONObject* a_jo,
                                                              const TSettoreLogico_List_List* a_model) const {
    if (!a_jo) return;
    // The array is built apart and handed over at the end, so "items" is added after "id" and
    // "description", and also when there are no definitions.
    auto items = std::make_unique<TJSONArray>();
    if (a_model) {
        AddString(a_jo, u"id"_s, a_model->Id);
        AddString(a_jo, u"description"_s, a_model->Description);
        for (const TSettoreLogico_List* definizione : a_model->ToArray()) {
            auto jo = std::make_unique<TJSONObject>();
            Write_TSettoreLogico_List(jo.get(), definizione);
            items->Add(std::move(jo));
        }
    }
    a_jo->AddPair(u"items"_s, std::move(items));
}

void TSettoriLogici_JSONWriter::Write_TSettoreLogico_List(TJSONObject* a_jo, const TSettoreLogico_List* a_model) const {
    if (!a_jo || !a_model) return;
    AddString(a_jo, u"id"_s, a_model->Id);
    AddString(a_jo, u"description"_s, a_model->Description);
    AddString(a_jo, u"stagioneId"_s, a_model->StagioneId);
    AddStringArray(a_jo, u"spiaggiaIds"_s, a_model->ElencoDiSpiaggiaId.ToArray());
    // The ranges are written by ascending FilaDa, not in insertion order. Ranges added as 6 to 10
    // and then 1 to 2 come back as 1 to 2 and 6 to 10, so reading the text again can change which
    // range FindCellaId meets first.
    Write_PrezziPerStagione_Array(a_jo, u"file"_s, a_model->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_Fila_09));
}

void TSettoriLogici_JSONWriter::Write_PrezziPerStagione(TJSONObject* a_jo, const TSettoreLogico_Item* a_model) const {
    if (!a_jo || !a_model) return;
    AddString(a_jo, u"id"_s, a_model->Id);
    AddString(a_jo, u"displayText"_s, a_model->DisplayText);
    AddInteger(a_jo, u"valueStart"_s, a_model->FilaDa);
    AddInteger(a_jo, u"valueEnd"_s, a_model->FilaA);
    // Stored as a number, so the ordinals of the enumeration are part of the file format.
    AddInteger(a_jo, u"cellsMode"_s, int32_t(a_model->CelleModo));
    AddStringArray(a_jo, u"cellsIds"_s, a_model->CelleId.ToArray());
}

void TSettoriLogici_JSONWriter::Write_PrezziPerStagione_Array(TJSONObject* a_jo, const QString& a_name,
                                                              const QList<TSettoreLogico_Item*>& a_items) const {
    if (!a_jo) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const TSettoreLogico_Item* riga : a_items) {
        // Null entries are skipped, so the array can be shorter than the list passed in.
        if (!riga) continue;
        auto jo = std::make_unique<TJSONObject>();
        Write_PrezziPerStagione(jo.get(), riga);
        ja->Add(std::move(jo));
    }
    a_jo->AddPair(a_name, std::move(ja));
}

// -------------------------------------------------------------------------------------------------
// TSettoriLogici_JSONReader

TSettoriLogici_JSONReader::TSettoriLogici_JSONReader() = default;
TSettoriLogici_JSONReader::~TSettoriLogici_JSONReader() = default;

TSettoriLogici_JSONReader* TSettoriLogici_JSONReader::GetInstance() {
    static TSettoriLogici_JSONReader instance;
    return &instance;
}

bool TSettoriLogici_JSONReader::Read_in_Model(const TJSONObject* a_jo, TSettoreLogico_List_List* a_model) const {
    // The model is not cleared first: definitions read here are appended to those it already
    // holds, so pass an empty one to get just the content of the JSON.
    if (!a_jo || !a_model) return false;
    try {
        Read_SettoreLogico_List_List(a_jo, a_model);
        return true;
    } catch (const std::exception&) {
        // The model keeps whatever was read before the error, so after false its content is
        // incomplete and should be dropped.
        return false;
    }
}

std::unique_ptr<TSettoreLogico_List_List> TSettoriLogici_JSONReader::Read_CreateModel(const TJSONObject* a_jo) const {
    auto set = std::make_unique<TSettoreLogico_List_List>();
    // A failed read discards the partly filled set, so the caller gets a complete model or null.
    if (!Read_in_Model(a_jo, set.get())) return nullptr;
    return set;
}

std::unique_ptr<TSettoreLogico_List_List> TSettoriLogici_JSONReader::String_to_Obj(const QString& a_text) const {
    // The reader works on plain pointers into this object, so it must live until the model is
    // built.
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    return jo ? Read_CreateModel(jo.get()) : nullptr;
}

void TSettoriLogici_JSONReader::Read_SettoreLogico_List_List(const TJSONObject* a_jo,
                                                             TSettoreLogico_List_List* a_model) const {
    // Replaces the id generated by the constructor; without an "id" member the model's id becomes
    // empty. The same holds for definitions and ranges.
    a_model->Id = LeggiTesto(a_jo, u"id"_s);
    a_model->Description = LeggiTesto(a_jo, u"description"_s);
    const TJSONArray* items = LeggiArray(a_jo, u"items"_s);
    if (!items) return;
    for (const TJSONValue* item : *items) {
        // Checked before anything is added, so an element that is not an object leaves no empty
        // definition behind.
        const TJSONObject* jo = ElementoOggetto(item, u"items"_s);
        auto definizione = std::make_unique<TSettoreLogico_List>();
        // The set owns the definition before it is read; if reading then fails, the half-read
        // definition stays in the set.
        TSettoreLogico_List* aggiunta = a_model->Add(std::move(definizione));
        Read_TSettoreLogico_List(jo, aggiunta);
    }
}

void TSettoriLogici_JSONReader::Read_TSettoreLogico_List(const TJSONObject* a_jo, TSettoreLogico_List* a_model) const {
    a_model->Id = LeggiTesto(a_jo, u"id"_s);
    a_model->Description = LeggiTesto(a_jo, u"description"_s);
    a_model->StagioneId = LeggiTesto(a_jo, u"stagioneId"_s);
    LeggiIds(a_jo, u"spiaggiaIds"_s, a_model->ElencoDiSpiaggiaId);
    const TJSONArray* file = LeggiArray(a_jo, u"file"_s);
    if (!file) return;
    for (const TJSONValue* item : *file) {
        const TJSONObject* jo = ElementoOggetto(item, u"file"_s);
        // Rows are appended in the order of the array and are not checked for overlaps or reversed
        // limits.
        TSettoreLogico_Item* riga = a_model->AddRow(std::make_unique<TSettoreLogico_Item>());
        Read_PrezziPerStagione(jo, riga);
    }
}

void TSettoriLogici_JSONReader::Read_PrezziPerStagione(const TJSONObject* a_jo, TSettoreLogico_Item* a_model) const {
    a_model->Id = LeggiTesto(a_jo, u"id"_s);
    a_model->DisplayText = LeggiTesto(a_jo, u"displayText"_s);
    a_model->FilaDa = TSettoriLogici_JSON_LeggiIntero(a_jo, u"valueStart"_s);
    a_model->FilaA = TSettoriLogici_JSON_LeggiIntero(a_jo, u"valueEnd"_s);
    const int32_t modo = TSettoriLogici_JSON_LeggiIntero(a_jo, u"cellsMode"_s);
    // One byte in the model; a value beyond the known modes is kept as it came.
    if (modo < 0 || modo > 255) Errore(u"cellsMode"_s);
    // The range test above must come before this cast, which keeps only the low byte: 256 would
    // turn into 0, the unspecified mode. A value such as 7 passes and is written back as 7.
    a_model->CelleModo = TSettoreLogico_Item_CelleModo_Enum(uint8_t(modo));
    LeggiIds(a_jo, u"cellsIds"_s, a_model->CelleId);
}
