/*
 * Converts price lists between their in-memory models and JSON, one reader and one writer sharing
 * the same member names so that what is saved can be loaded again. Reading goes down from the
 * container to each list, then to its season items and their grids, and writing follows the same
 * path. Grids are handed to a dedicated grid reader or writer owned by each class. The reader
 * keeps messages and a grid reader between calls, so its entry points take a mutex and then work
 * through the Unlocked methods. Failures travel in two ways, a false result or an exception, and
 * the container read treats them differently.
 */
#include "Modelli/Prezzi/TListino_JSON_Unit.h"

#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_JSON_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// These texts are the member names in stored files. Changing one makes the reader miss that member
// in files already saved, and a missing grid or array counts as empty, not as an error.
const QString TListino_JSON_kId = u"id"_s;
const QString kGruppo = u"gruppo"_s;
const QString kAbilitato = u"abilitato"_s;
const QString TListino_JSON_kNome = u"nome"_s;
const QString kDescrizione = u"descrizione"_s;
const QString TListino_JSON_kAnno = u"anno"_s;
const QString kQualeGriglia = u"qualeGriglia"_s;
const QString kInfoGiorni = u"grigliaFileXGiorni_info"_s;
const QString kInfoDate = u"grigliaFileXDate_info"_s;
const QString kInfoStagionale = u"grigliaFileXStagionale_info"_s;
const QString kPrezziPerStagione = u"prezziPerStagione"_s;
const QString TListino_JSON_kStagionale = u"grigliaFileXStagionale"_s;
const QString kEnabled = u"enabled"_s;
const QString kName = u"name"_s;
const QString kStagioneId = u"stagioneId"_s;
const QString kSpiaggiaId = u"spiaggiaId"_s;
const QString kGiorniUsata = u"grigliaFileXGiorni_usata"_s;
const QString kDateUsata = u"grigliaFileXDate_usata"_s;
const QString TListino_JSON_kGiorni = u"grigliaFileXGiorni"_s;
const QString kDate = u"grigliaFileXDate"_s;
const QString kListini = u"listini"_s;

// Reads 64 bits first so that the range can be checked before narrowing: 2147483647 passes, while
// 2147483648 raises EConvertError with the member name and the value instead of wrapping to a
// negative number.
int32_t TListino_JSON_ReadInt32(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t v = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw EConvertError(Format(u"\"%s\": %s is out of the integer range"_s, {a_name, QString::number(v)}));
    return int32_t(v);
}

// The error text is optional throughout the reader; a null pointer means the caller wants only the
// result.
void SetError(QString* a_errorText, const QString& a_text) {
    if (a_errorText) *a_errorText = a_text;
}

// When the object is present both fields are assigned, even if it is {}, so defaults set
// beforehand survive only when the whole object is absent.
void LeggiInfo(const TJSONObject* a_jo, const QString& a_name, TListino_GrigliaInfo* a_info) {
    const TJSONObject* jo = TQBX_Json_ReaderBase::GetObject(a_jo, a_name);
    if (!jo) return;  // a missing info leaves what the list holds
    a_info->Usata = JSONObject_GetBoolean(jo, kEnabled);
    a_info->Descrizione = TQBX_Json_ReaderBase::ReadString(jo, kName);
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Reader

TListino_JSONReader::TListino_JSONReader() : FGrigliaReader(std::make_unique<TListino_GrigliaPrezzi_JSONReader>()) {}

// Defined here, where the grid reader is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TListino_JSONReader::~TListino_JSONReader() = default;

// The static local is built once, even when several threads arrive together. It belongs to this
// function, so callers must not delete the pointer.
TListino_JSONReader* TListino_JSONReader::GetInstance() {
    static TListino_JSONReader instance;
    return &instance;
}

// Three outcomes: an absent member empties the grid and succeeds, a member that is not an object
// empties it and fails, and an object is passed to the grid reader. Callers must hold FMutex,
// because the grid reader and its messages are shared by all reads of this instance.
bool TListino_JSONReader::LeggiGriglia(const TJSONObject* a_jo, const QString& a_name,
                                       TListino_GrigliaPrezzi* a_griglia, QString* a_errorText) {
    const TJSONValue* value = a_jo->GetValue(a_name);
    if (!value) {
        a_griglia->Clear();
        return true;
    }
    const TJSONObject* jo = value->AsObject();
    if (!jo) {
        a_griglia->Clear();
        SetError(a_errorText, Format(u"\"%s\": %s"_s, {a_name, value->ClassName()}));
        return false;
    }
    if (FGrigliaReader->Read(jo, a_griglia)) return true;
    // Only the last message is reported, and it is copied into the error text at once, since the
    // list belongs to the shared grid reader. With no message the general error text stands in.
    const QStringList& messages = FGrigliaReader->Messages();
    SetError(a_errorText, Format(u"\"%s\": %s"_s, {a_name, messages.isEmpty() ? ErrorMessageText() : messages.last()}));
    return false;
}

bool TListino_JSONReader::Read_PrezziPerStagione(const TJSONObject* a_jo, TListino_Item* a_model,
                                                 QString* a_errorText) {
    const std::lock_guard<std::recursive_mutex> lock(FMutex);
    return Read_PrezziPerStagioneUnlocked(a_jo, a_model, a_errorText);
}

// Does the work for both the public method and the list reader, which already holds the lock. On
// failure the item is left partly filled: the plain members are set, and if the first grid fails
// the second is not touched.
bool TListino_JSONReader::Read_PrezziPerStagioneUnlocked(const TJSONObject* a_jo, TListino_Item* a_model,
                                                         QString* a_errorText) {
    if (!a_jo || !a_model) {
        SetError(a_errorText, a_jo ? u"Argument is null: a_model"_s : u"Argument is null: a_jo"_s);
        return false;
    }
    a_model->Id = ReadString(a_jo, TListino_JSON_kId);
    a_model->Gruppo = ReadString(a_jo, kGruppo);
    a_model->StagioneId = ReadString(a_jo, kStagioneId);
    a_model->SpiaggiaId = ReadString(a_jo, kSpiaggiaId);
    // The flags are stored apart from the grids, so a grid can hold prices while its flag is off;
    // both grids are read whatever the flags say.
    a_model->FileEGiorniUsato = JSONObject_GetBoolean(a_jo, kGiorniUsata);
    a_model->FileESpecialiUsato = JSONObject_GetBoolean(a_jo, kDateUsata);
    if (!LeggiGriglia(a_jo, TListino_JSON_kGiorni, a_model->FileEGiorni(), a_errorText)) return false;
    return LeggiGriglia(a_jo, kDate, a_model->FileESpeciali(), a_errorText);
}

bool TListino_JSONReader::Read_Listino(const TJSONObject* a_jo, TListino_List* a_model, QString* a_errorText) {
    const std::lock_guard<std::recursive_mutex> lock(FMutex);
    return Read_ListinoUnlocked(a_jo, a_model, a_errorText);
}

// Fills the list in place with no rollback. After a false result or an exception it may hold the
// new header members and the items read so far, so callers wanting all or nothing should pass a
// fresh list and discard it on failure.
bool TListino_JSONReader::Read_ListinoUnlocked(const TJSONObject* a_jo, TListino_List* a_model, QString* a_errorText) {
    if (!a_jo || !a_model) {
        SetError(a_errorText, a_jo ? u"Argument is null: a_model"_s : u"Argument is null: a_jo"_s);
        return false;
    }
    a_model->SetListinoId(ReadString(a_jo, TListino_JSON_kId));
    a_model->SetGruppo(ReadString(a_jo, kGruppo));
    a_model->SetAbilitato(JSONObject_GetBoolean(a_jo, kAbilitato));
    a_model->SetListinoNome(ReadString(a_jo, TListino_JSON_kNome));
    a_model->SetDescrizione(ReadString(a_jo, kDescrizione));
    a_model->SetAnno(TListino_JSON_ReadInt32(a_jo, TListino_JSON_kAnno));
    a_model->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum(TListino_JSON_ReadInt32(a_jo, kQualeGriglia)));
    LeggiInfo(a_jo, kInfoGiorni, a_model->Info_FileXGiorni());
    LeggiInfo(a_jo, kInfoDate, a_model->Info_FileXDateSpeciali());
    LeggiInfo(a_jo, kInfoStagionale, a_model->Info_FileXStagionale());

    if (const TJSONValue* value = a_jo->GetValue(kPrezziPerStagione)) {
        const TJSONArray* ja = value->AsArray();
        if (!ja) {
            // Taken for "no items", the prices it held would be lost at the next save.
            SetError(a_errorText, Format(u"\"%s\": %s"_s, {kPrezziPerStagione, value->ClassName()}));
            throw Exception(ErrorMessageText());
        }
        // Counts from 1 for the error text: if the third element is damaged, the text starts with
        // "prezziPerStagione" 3, followed by the reason.
        int index = 0;
        for (const TJSONValue* element : *ja) {
            ++index;
            auto item = std::make_unique<TListino_Item>();
            QString reason;
            // A null element, or one that is not an object, reaches the item reader as null and
            // fails there with "Argument is null: a_jo", so it is never skipped silently.
            if (!Read_PrezziPerStagioneUnlocked(element ? element->AsObject() : nullptr, item.get(), &reason)) {
                AddMessage(Format(u"[Read_PrezziPerStagione] %s"_s, {reason}));
                SetError(a_errorText, Format(u"\"%s\" %d: %s"_s, {kPrezziPerStagione, index, reason}));
                // Raising instead of returning false matters to Read_InModel: false would drop
                // just this list and carry on, while the exception stops the whole container read.
                throw Exception(ErrorMessageText());
            }
            a_model->Add(std::move(item));
        }
    }
    // Read last, so a false result here means that the other members and all items were already
    // accepted.
    return LeggiGriglia(a_jo, TListino_JSON_kStagionale, a_model->Stagionali(), a_errorText);
}

// The container is cleared before anything is read, so its former content is gone even if reading
// raises; lists completed before the exception stay in it.
bool TListino_JSONReader::Read_InModel(const TJSONObject* a_jo, TListini* a_model) {
    const std::lock_guard<std::recursive_mutex> lock(FMutex);
    if (!a_model) return false;
    a_model->Clear();
    const TJSONArray* ja = GetArray(a_jo, kListini);
    if (!ja) return true;
    for (const TJSONValue* element : *ja) {
        // Each list is owned locally until its read succeeds, so a rejected or interrupted one is
        // freed and never reaches the container.
        auto listino = std::make_unique<TListino_List>();
        if (Read_ListinoUnlocked(element ? element->AsObject() : nullptr, listino.get(), nullptr))
            a_model->Add(std::move(listino));
    }
    return true;
}

// Takes no lock itself, as Read_InModel does that. If reading raises, the half-filled container is
// destroyed with the local pointer, so the caller gets a full result or null.
std::unique_ptr<TListini> TListino_JSONReader::Read_CreateModel(const TJSONObject* a_jo) {
    auto model = std::make_unique<TListini>();
    try {
        if (!Read_InModel(a_jo, model.get())) return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return model;
}

// Null covers both a text that does not parse to an object and a read that raised. The text {} is
// neither: it gives an empty container.
std::unique_ptr<TListini> TListino_JSONReader::String_to_Obj(const QString& a_text) {
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    if (!jo) return nullptr;
    return Read_CreateModel(jo.get());
}

// -------------------------------------------------------------------------------------------------
// Writer

TListino_JSONWriter::TListino_JSONWriter() : FGrigliaWriter(std::make_unique<TListino_GrigliaPrezzi_JSONWriter>()) {
    ImpostaTutteLeOpzioniDiRisparmio();
}

TListino_JSONWriter::~TListino_JSONWriter() = default;

TListino_JSONWriter* TListino_JSONWriter::GetInstance() {
    static TListino_JSONWriter instance;
    return &instance;
}

// Each grid is built in an object of its own and attached only once complete, so a failure never
// leaves half a grid in a_jo. Members added earlier do remain, so the caller should discard a_jo
// on false.
bool TListino_JSONWriter::Write_PrezziPerStagione(TJSONObject* a_jo, const TListino_Item* a_model) const {
    if (!a_jo || !a_model) return false;
    AddString(a_jo, TListino_JSON_kId, a_model->Id);
    AddString(a_jo, kGruppo, a_model->Gruppo);
    AddString(a_jo, kStagioneId, a_model->StagioneId);
    AddString(a_jo, kSpiaggiaId, a_model->SpiaggiaId);
    AddBoolean(a_jo, kGiorniUsata, a_model->FileEGiorniUsato);
    AddBoolean(a_jo, kDateUsata, a_model->FileESpecialiUsato);
    auto giorni = std::make_unique<TJSONObject>();
    if (!FGrigliaWriter->Write(giorni.get(), a_model->FileEGiorni())) return false;
    a_jo->AddPair(TListino_JSON_kGiorni, std::move(giorni));
    auto date = std::make_unique<TJSONObject>();
    if (!FGrigliaWriter->Write(date.get(), a_model->FileESpeciali())) return false;
    a_jo->AddPair(kDate, std::move(date));
    return true;
}

bool TListino_JSONWriter::Write_PrezziPerStagione_Array(TJSONArray* a_ja, const TListino_List* a_model) const {
    if (!a_ja || !a_model) return false;
    for (const TListino_Item* item : a_model->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        // Stops at the first failing item, leaving the earlier ones in a_ja. WriteListino passes a
        // temporary array, which is dropped in that case.
        if (!Write_PrezziPerStagione(jo.get(), item)) return false;
        a_ja->Add(std::move(jo));
    }
    return true;
}

bool TListino_JSONWriter::WriteListino(TJSONObject* a_jo, const TListino_List* a_model) const {
    if (!a_jo || !a_model) return false;
    AddString(a_jo, TListino_JSON_kId, a_model->ListinoId());
    AddString(a_jo, kGruppo, a_model->Gruppo());
    AddBoolean(a_jo, kAbilitato, a_model->Abilitato());
    AddString(a_jo, TListino_JSON_kNome, a_model->ListinoNome());
    AddString(a_jo, kDescrizione, a_model->Descrizione());
    AddInteger(a_jo, TListino_JSON_kAnno, a_model->Anno());
    // The enumerator is stored as its number and cast back on reading, so the numeric values are
    // part of the file format; renumbering them would change the meaning of saved lists.
    AddInteger(a_jo, kQualeGriglia, int32_t(a_model->QualeGrigliaUsareEnum()));
    // Captures this because AddBoolean and AddString are inherited members. The returned pointer
    // hands the new object over to AddPair.
    const auto info = [this](const TListino_GrigliaInfo* a_info) {
        auto jo = std::make_unique<TJSONObject>();
        AddBoolean(jo.get(), kEnabled, a_info->Usata);
        AddString(jo.get(), kName, a_info->Descrizione);
        return jo;
    };
    a_jo->AddPair(kInfoGiorni, info(a_model->Info_FileXGiorni()));
    a_jo->AddPair(kInfoDate, info(a_model->Info_FileXDateSpeciali()));
    a_jo->AddPair(kInfoStagionale, info(a_model->Info_FileXStagionale()));

    auto items = std::make_unique<TJSONArray>();
    if (!Write_PrezziPerStagione_Array(items.get(), a_model)) return false;
    a_jo->AddPair(kPrezziPerStagione, std::move(items));
    auto stagionale = std::make_unique<TJSONObject>();
    if (!FGrigliaWriter->Write(stagionale.get(), a_model->Stagionali())) return false;
    a_jo->AddPair(TListino_JSON_kStagionale, std::move(stagionale));
    return true;
}

// One list that cannot be written fails the whole call, so a save never passes for complete with a
// list missing.
bool TListino_JSONWriter::WriteListini(TJSONArray* a_ja, const TListini* a_listiniModel) const {
    if (!a_ja || !a_listiniModel) return false;
    for (const TListino_List* listino : a_listiniModel->List()) {
        auto jo = std::make_unique<TJSONObject>();
        if (!WriteListino(jo.get(), listino)) return false;
        a_ja->Add(std::move(jo));
    }
    return true;
}

bool TListino_JSONWriter::AddPairTo(TJSONObject* a_jo, const TListini* a_listiniModel) const {
    if (!a_jo) return false;
    // The array joins a_jo only after every list is written; on failure a_jo is left unchanged. A
    // null container is caught by WriteListini and ends the same way.
    auto ja = std::make_unique<TJSONArray>();
    if (!WriteListini(ja.get(), a_listiniModel)) return false;
    a_jo->AddPair(kListini, std::move(ja));
    return true;
}

bool TListino_JSONWriter::ToJSON(const TListini* a_listiniModel, QString& a_text) const {
    // Cleared first so that the early false return cannot leave the text of a previous call in
    // a_text; the handler below clears it again for the same guarantee when something raises.
    a_text.clear();
    try {
        TJSONObject jo;
        if (!AddPairTo(&jo, a_listiniModel)) return false;
        a_text = jo.ToJSON();
        return true;
    } catch (const std::exception&) {
        a_text.clear();
        return false;
    }
}
