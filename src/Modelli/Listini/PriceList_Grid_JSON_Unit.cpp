/*
 * Turns price grids and row-group templates into JSON text and back. The writer builds a tree of
 * JSON objects from the view models, and the reader walks such a tree and fills new view models
 * from it. Both sides repeat the same member names, so a name changed on one side must change on
 * the other. The small readers in the first anonymous namespace give a default for a missing
 * member and raise EConvertError for one of the wrong kind. The methods that read from a text or a
 * file catch that error and return null, so a partly filled object is dropped.
 */
#include "Modelli/Listini/PriceList_Grid_JSON_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The error passes through the Read methods, which do not catch it; the entry points that take a
// text or a file turn it into null, while CreateFromJSONValue_Static lets it reach its caller.
[[noreturn]] void Malformed(const QString& a_name) {
    throw EConvertError(Format(u"Il membro \"%s\" non è valido."_s, {a_name}));
}

// The member when it is an object; null when missing; raises for a member of another kind.
const TJSONObject* ObjectMember(const TJSONObject* a_jo, const QString& a_name) {
    // A null a_jo is treated like an object without the member.
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return nullptr;
    if (!v->IsObject()) Malformed(a_name);
    return v->AsObject();
}

// Same contract as ObjectMember. The null for a missing array is accepted by GridJson_CountAtMost
// and ForEachObject, so a missing array reads like an empty one.
const TJSONArray* ArrayMember(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return nullptr;
    if (!v->IsArray()) Malformed(a_name);
    return v->AsArray();
}

// Raises only for an object or an array. The null for a missing member lets each caller choose its
// own default: an empty text, 0, false or a zero amount.
const TJSONValue* ScalarMember(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (v && (v->IsObject() || v->IsArray())) Malformed(a_name);
    return v;
}

// A number or a boolean is accepted too and read as its text. The empty default restores the texts
// the writer leaves out.
QString Str(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = ScalarMember(a_jo, a_name);
    return v ? v->Value() : QString();
}

// A missing member is 0, which restores the zeros the writer leaves out.
int32_t Int(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = ScalarMember(a_jo, a_name);
    if (!v) return 0;
    // A number in quotes, such as "12", is accepted; a boolean is malformed.
    if (!v->IsNumber() && !v->IsString()) Malformed(a_name);
    bool ok = false;
    // Parsing in 64 bits lets the range check see a value such as 3000000000 and refuse it instead
    // of wrapping it. A text such as "1.5" fails the conversion.
    const qlonglong n = v->Value().trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX) Malformed(a_name);
    return int32_t(n);
}

// Only what the editor can make: a row index beyond its 50 rows, or a column beyond a grid's
// columns, would become a loop of millions of rows in an export.
int32_t GridJson_IntIn(const TJSONObject* a_jo, const QString& a_name, int32_t a_min, int32_t a_max) {
    // A missing member counts as 0 here as well, so a_min must be 0 or less wherever the member
    // may be absent.
    const int32_t n = Int(a_jo, a_name);
    if (n < a_min || n > a_max)
        throw EConvertError(Format(u"Il membro \"%s\" vale %d: è fuori dai limiti (da %d a %d)."_s, {a_name, n, a_min, a_max}));
    return n;
}

// Counts every element, including those that ForEachObject would skip, and is called before the
// first one is read, so an oversized array creates no view models.
void GridJson_CountAtMost(const TJSONArray* a_ja, const QString& a_name, int a_max) {
    if (a_ja && a_ja->Count() > a_max)
        throw EConvertError(Format(u"Il membro \"%s\" ha %d elementi: al massimo %d."_s, {a_name, a_ja->Count(), a_max}));
}

// Taken from the model classes, so the reader's limits follow theirs. They bound both the number
// of elements and the indexes inside them.
constexpr int32_t kGridJson_MaxRows = TPriceList_Grid_RowViewModel_List::kMaxRows;
constexpr int32_t kGridJson_MaxColumns = TListino_GrigliaPrezzi::kMaxColonne;

// True for a JSON true or the number 1. Other scalars, such as 2 or a missing member, give false
// without an error; an object or an array still raises.
bool Flag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = ScalarMember(a_jo, a_name);
    if (!v) return false;
    if (v->IsTrue()) return true;
    return v->IsNumber() && v->Value() == u"1"_s;
}

// ScalarMember runs first so that an object or an array raises the same error as elsewhere, and a
// missing amount becomes zero without reaching ReadCurrency.
Currency Money(const TJSONObject* a_jo, const QString& a_name) {
    if (!ScalarMember(a_jo, a_name)) return Currency();
    return TQBX_Json_ReaderBase::ReadCurrency(a_jo, a_name);
}

// An element that is not an object is skipped silently, unlike a member of the wrong kind, which
// raises.
template <typename F>
void ForEachObject(const TJSONArray* a_ja, F&& a_fn) {
    if (!a_ja) return;
    for (const TJSONValue* v : *a_ja)
        if (v && v->IsObject()) a_fn(v->AsObject());
}

// What a row and a column share: the model they stand for and the range of values they span.
template <typename Axis>
void ReadAxisMembers(const TJSONObject* a_jo, Axis& a_axis) {
    a_axis.ModelId = Str(a_jo, u"modelId"_s);
    a_axis.DisplayText = Str(a_jo, u"displayText"_s);
    a_axis.ValueStart = Int(a_jo, u"valueStart"_s);
    // A missing valueEnd becomes 0, which the range editor shows as "Tutte le altre" on the last
    // row.
    a_axis.ValueEnd = Int(a_jo, u"valueEnd"_s);
}

// Serves grids and templates alike. It adds to a_rows without clearing it, so the caller should
// pass the list of a new object, as the entry points here do.
void ReadRows(const TJSONObject* a_jo, TPriceList_Grid_RowViewModel_List* a_rows) {
    const TJSONArray* rows = ArrayMember(a_jo, u"rows"_s);
    GridJson_CountAtMost(rows, u"rows"_s, kGridJson_MaxRows);
    ForEachObject(rows, [&](const TJSONObject* o) {
        auto r = std::make_unique<TPriceList_Grid_RowViewModel>();
        // 0 must stay allowed: the writer leaves out a zero index, and a missing member reads as
        // 0.
        r->RowIndexBase1 = GridJson_IntIn(o, u"rowIndex"_s, 0, kGridJson_MaxRows);
        ReadAxisMembers(o, *r);
        a_rows->Add(std::move(r));
    });
}

}  // namespace

// ---- writer

TPriceList_Grid_JSONWriter::TPriceList_Grid_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TPriceList_Grid_JSONWriter::~TPriceList_Grid_JSONWriter() = default;

namespace {
// The counterpart of ReadAxisMembers. Axis needs only these four fields, so rows and columns share
// the code.
template <typename Axis>
void WriteAxisMembers(const TPriceList_Grid_JSONWriter& a_w, const Axis& a_axis, TJSONObject* a_jo) {
    a_w.AddString(a_jo, u"modelId"_s, a_axis.ModelId);
    a_w.AddString(a_jo, u"displayText"_s, a_axis.DisplayText);
    a_w.AddInteger(a_jo, u"valueStart"_s, a_axis.ValueStart);
    a_w.AddInteger(a_jo, u"valueEnd"_s, a_axis.ValueEnd);
}

void WriteRows(const TPriceList_Grid_JSONWriter& a_w, const TPriceList_Grid_RowViewModel_List* a_rows,
               TJSONObject* a_jo) {
    // An empty list writes no "rows" member at all, which ReadRows reads back as no rows.
    if (!a_rows || a_rows->Count() == 0) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const TPriceList_Grid_RowViewModel* r : a_rows->ToArray()) {
        auto o = std::make_unique<TJSONObject>();
        a_w.AddInteger(o.get(), u"rowIndex"_s, r->RowIndexBase1);
        WriteAxisMembers(a_w, *r, o.get());
        ja->Add(std::move(o));
    }
    // The finished array is moved into a_jo, which owns it from here on; ja must not be used
    // afterwards.
    a_jo->AddPair(u"rows"_s, std::move(ja));
}

// The text of {a_key: the object a_write fills}; empty when the writing fails.
template <typename F>
QString WrappedObjectText(const QString& a_key, F&& a_write) {
    // A failure gives the same empty text as a null source in the callers, so they cannot be told
    // apart from the result.
    try {
        auto inner = std::make_unique<TJSONObject>();
        a_write(inner.get());
        TJSONObject root;
        root.AddPair(a_key, std::move(inner));
        return root.ToJSON();
    } catch (...) {
        return {};
    }
}
}  // namespace

void TPriceList_Grid_JSONWriter::RowGroupsPrototype_WriteInJSONObject(const TPriceList_Grid_RowGroup_Prototype* a_item,
                                                                      TJSONObject* a_jo) const {
    if (!a_item || !a_jo) return;
    AddString(a_jo, u"id"_s, a_item->Id);
    AddString(a_jo, u"displayText"_s, a_item->DisplayText);
    // Enumerations are stored as their numbers, here and in the grid. Renumbering one would change
    // the meaning of texts already saved.
    AddInteger(a_jo, u"modelKind"_s, int32_t(a_item->ModelKind));
    AddString(a_jo, u"modelId"_s, a_item->ModelId);
    AddString(a_jo, u"seasonId"_s, a_item->SeasonId);
    AddString(a_jo, u"beachId"_s, a_item->BeachId);
    WriteRows(*this, a_item->Rows(), a_jo);
}

// The array is written even when the list is empty, giving "templates": [], unlike rows, columns
// and cells, which are left out.
void TPriceList_Grid_JSONWriter::RowGroupsPrototypeList_WriteInJSONObject(
    const TPriceList_Grid_RowGroup_Prototype_List* a_list, TJSONObject* a_jo) const {
    if (!a_list || !a_jo) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const TPriceList_Grid_RowGroup_Prototype* t : a_list->ToArray()) {
        if (!t) continue;
        auto o = std::make_unique<TJSONObject>();
        RowGroupsPrototype_WriteInJSONObject(t, o.get());
        ja->Add(std::move(o));
    }
    auto block = std::make_unique<TJSONObject>();
    block->AddPair(u"templates"_s, std::move(ja));
    a_jo->AddPair(u"priceListRowsGroupsTemplates"_s, std::move(block));
}

// The result is nested three deep:
// {"priceListData":{"priceListRowsGroupsTemplates":{"templates":[...]}}}.
// RowGroupsPrototypeList_CreateFromString unwraps the same levels.
QString TPriceList_Grid_JSONWriter::RowGroupsPrototypeList_WriteToString(
    const TPriceList_Grid_RowGroup_Prototype_List* a_list) const {
    if (!a_list) return {};
    return WrappedObjectText(u"priceListData"_s, [&](TJSONObject* a_data) { RowGroupsPrototypeList_WriteInJSONObject(a_list, a_data); });
}

// The order of the calls is the order of the members in the text. Since grids are compared by this
// text, a member added or moved here changes what counts as equal.
void TPriceList_Grid_JSONWriter::WriteGrid_InJSONObject(const TPriceList_Grid_ViewModel* a_source,
                                                        TJSONObject* a_jo) const {
    if (!a_source || !a_jo) return;
    AddString(a_jo, u"gridId"_s, a_source->GridId);
    AddString(a_jo, u"displayText"_s, a_source->DisplayText);
    AddInteger(a_jo, u"modelKind"_s, int32_t(a_source->ModelKind));
    AddString(a_jo, u"modelId"_s, a_source->ModelId);
    AddString(a_jo, u"seasonId"_s, a_source->SeasonId);
    AddInteger(a_jo, u"rowUoM"_s, int32_t(a_source->RowUoM));
    AddInteger(a_jo, u"columnUoM"_s, int32_t(a_source->ColumnUoM));
    AddInteger(a_jo, u"cellUoM"_s, int32_t(a_source->CellUoM));
    WriteRows(*this, a_source->Rows(), a_jo);
    // Columns and cells follow the order ToArray gives, so two grids holding the same cells in a
    // different order produce different texts.
    if (a_source->Columns()->Count() > 0) {
        auto ja = std::make_unique<TJSONArray>();
        for (const TPriceList_Grid_ColumnViewModel* c : a_source->Columns()->ToArray()) {
            auto o = std::make_unique<TJSONObject>();
            AddInteger(o.get(), u"columnIndex"_s, c->ColumnIndexB1);
            WriteAxisMembers(*this, *c, o.get());
            ja->Add(std::move(o));
        }
        a_jo->AddPair(u"columns"_s, std::move(ja));
    }
    if (a_source->Cells()->Count() > 0) {
        auto ja = std::make_unique<TJSONArray>();
        for (const TPriceList_Grid_CellViewModel* c : a_source->Cells()->ToArray()) {
            auto o = std::make_unique<TJSONObject>();
            AddInteger(o.get(), u"row"_s, c->RowIndexBase1);
            AddInteger(o.get(), u"col"_s, c->ColumnIndexBase1);
            AddInteger(o.get(), u"valueKind"_s, int32_t(c->ValueMode));
            // The null flag and the amount are passed on separately, so a cell flagged as null can
            // still carry a value.
            AddBoolean(o.get(), u"valueIsNull"_s, c->ValueIsNull);
            AddCurrency(o.get(), u"value"_s, c->Value);
            ja->Add(std::move(o));
        }
        a_jo->AddPair(u"cells"_s, std::move(ja));
    }
}

QString TPriceList_Grid_JSONWriter::WriteGrid_ToString(const TPriceList_Grid_ViewModel* a_source) const {
    if (!a_source) return {};
    return WrappedObjectText(u"priceListGrid"_s, [&](TJSONObject* a_grid) { WriteGrid_InJSONObject(a_source, a_grid); });
}

namespace {
// Builds {"priceList":{"grids":[...],"priceListRowsGroupsTemplates":{...}}}. A null list gives an
// empty root here; WriteToString filters null out beforehand, but WriteToFile does not and so
// writes "{}".
std::unique_ptr<TJSONObject> ListDocument(const TPriceList_Grid_JSONWriter& a_w,
                                          const TPriceList_Grid_ViewModel_List* a_source) {
    auto root = std::make_unique<TJSONObject>();
    if (!a_source || a_source->Count() == 0) return root;
    auto grids = std::make_unique<TJSONArray>();
    for (const TPriceList_Grid_ViewModel* g : a_source->ToArray()) {
        // Null entries are dropped after the count was tested, so a list holding nothing but nulls
        // still gets a "priceList" with an empty "grids".
        if (!g) continue;
        auto o = std::make_unique<TJSONObject>();
        a_w.WriteGrid_InJSONObject(g, o.get());
        grids->Add(std::move(o));
    }
    auto pl = std::make_unique<TJSONObject>();
    pl->AddPair(u"grids"_s, std::move(grids));
    a_w.RowGroupsPrototypeList_WriteInJSONObject(a_source->RowsGroupsTemplates(), pl.get());
    root->AddPair(u"priceList"_s, std::move(pl));
    return root;
}
}  // namespace

QString TPriceList_Grid_JSONWriter::WriteToString(const TPriceList_Grid_ViewModel_List* a_source) const {
    if (!a_source) return {};
    try {
        return ListDocument(*this, a_source)->ToJSON();
    } catch (...) {
        return {};
    }
}

bool TPriceList_Grid_JSONWriter::WriteToFile(const TPriceList_Grid_ViewModel_List* a_source,
                                             const QString& a_filePathAndName) {
    if (a_filePathAndName.isEmpty()) return false;
    // Declared outside the try because the file is written after it, once the whole document
    // exists; a failure while building it therefore never touches the file.
    std::unique_ptr<TJSONObject> root;
    try {
        root = ListDocument(*this, a_source);
    } catch (const std::exception& e) {
        // Unlike WriteToString, which only returns an empty text, the cause is kept in the
        // messages.
        AddMessage(Format(u"[%s].%s ERR! %s."_s, {ClassName(), u"WriteToFile()"_s, QString::fromUtf8(e.what())}));
        return false;
    }
    return WriteToFileAsUTF8(a_filePathAndName, root.get());
}

QString TPriceList_Grid_JSONWriter::WriteToString_Static(const TPriceList_Grid_ViewModel_List* a_source) {
    TPriceList_Grid_JSONWriter w;
    return w.WriteToString(a_source);
}

// The writer and its messages end with the call, so the caller learns only true or false. Use an
// instance to read the cause of a failure.
bool TPriceList_Grid_JSONWriter::WriteToFile_Static(const TPriceList_Grid_ViewModel_List* a_source,
                                                    const QString& a_filePathAndName) {
    TPriceList_Grid_JSONWriter w;
    return w.WriteToFile(a_source, a_filePathAndName);
}

// ---- reader

TPriceList_Grid_JSONReader::TPriceList_Grid_JSONReader() = default;
TPriceList_Grid_JSONReader::~TPriceList_Grid_JSONReader() = default;

// Fields are assigned one by one, so an error halfway leaves a_item partly filled. Pass a new
// object that can be dropped, not one already in use.
void TPriceList_Grid_JSONReader::RowGroupsPrototype_Read(const TJSONObject* a_jo,
                                                         TPriceList_Grid_RowGroup_Prototype* a_item) const {
    if (!a_jo || !a_item) return;
    a_item->Id = Str(a_jo, u"id"_s);
    a_item->DisplayText = Str(a_jo, u"displayText"_s);
    a_item->ModelKind = TPriceList_GridVM_ModelKind(Int(a_jo, u"modelKind"_s));
    a_item->ModelId = Str(a_jo, u"modelId"_s);
    a_item->SeasonId = Str(a_jo, u"seasonId"_s);
    a_item->BeachId = Str(a_jo, u"beachId"_s);
    ReadRows(a_jo, a_item->Rows());
}

// a_jo must hold "templates" directly. Each template joins the list only after it has been read
// whole, but those read before an error stay in a_dest.
void TPriceList_Grid_JSONReader::RowGroupsPrototypeList_ReadTemplates(
    const TJSONObject* a_jo, TPriceList_Grid_RowGroup_Prototype_List* a_dest) const {
    if (!a_jo || !a_dest) return;
    ForEachObject(ArrayMember(a_jo, u"templates"_s), [&](const TJSONObject* o) {
        auto t = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
        RowGroupsPrototype_Read(o, t.get());
        a_dest->Add(std::move(t));
    });
}

void TPriceList_Grid_JSONReader::RowGroupsPrototypeList_ReadFromJSONObject(
    const TJSONObject* a_jo, TPriceList_Grid_RowGroup_Prototype_List* a_list) const {
    if (!a_jo || !a_list) return;
    const TJSONObject* block = ObjectMember(a_jo, u"priceListRowsGroupsTemplates"_s);
    // Accepts both the wrapped block and an object that is the block itself. Without either, no
    // template is added and nothing raises.
    RowGroupsPrototypeList_ReadTemplates(block ? block : a_jo, a_list);
}

// Overwrites the plain fields but adds rows, columns and cells to those already there, so a_grid
// should be new.
void TPriceList_Grid_JSONReader::Grid_Read(const TJSONObject* a_jo, TPriceList_Grid_ViewModel* a_grid) const {
    if (!a_jo || !a_grid) return;
    a_grid->GridId = Str(a_jo, u"gridId"_s);
    a_grid->DisplayText = Str(a_jo, u"displayText"_s);
    a_grid->ModelKind = TPriceList_GridVM_ModelKind(Int(a_jo, u"modelKind"_s));
    a_grid->ModelId = Str(a_jo, u"modelId"_s);
    a_grid->SeasonId = Str(a_jo, u"seasonId"_s);
    a_grid->RowUoM = TListino_GrigliaPrezzi_Riga_UdM_Enum(Int(a_jo, u"rowUoM"_s));
    a_grid->ColumnUoM = TListino_GrigliaPrezzi_Colonna_UdM_Enum(Int(a_jo, u"columnUoM"_s));
    a_grid->CellUoM = TListino_GrigliaPrezzi_Cella_UdM_Enum(Int(a_jo, u"cellUoM"_s));
    ReadRows(a_jo, a_grid->Rows());
    const TJSONArray* columns = ArrayMember(a_jo, u"columns"_s);
    GridJson_CountAtMost(columns, u"columns"_s, kGridJson_MaxColumns);
    ForEachObject(columns, [&](const TJSONObject* o) {
        auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        c->ColumnIndexB1 = GridJson_IntIn(o, u"columnIndex"_s, 0, kGridJson_MaxColumns);
        ReadAxisMembers(o, *c);
        a_grid->Columns()->Add(std::move(c));
    });
    const TJSONArray* cells = ArrayMember(a_jo, u"cells"_s);
    // The limit is one cell for each position of the largest grid.
    GridJson_CountAtMost(cells, u"cells"_s, kGridJson_MaxRows * kGridJson_MaxColumns);
    ForEachObject(cells, [&](const TJSONObject* o) {
        auto c = std::make_unique<TPriceList_Grid_CellViewModel>();
        c->RowIndexBase1 = GridJson_IntIn(o, u"row"_s, 0, kGridJson_MaxRows);
        c->ColumnIndexBase1 = GridJson_IntIn(o, u"col"_s, 0, kGridJson_MaxColumns);
        c->ValueMode = TPriceList_Grid_CellValueMode(Int(o, u"valueKind"_s));
        c->ValueIsNull = Flag(o, u"valueIsNull"_s);
        c->Value = Money(o, u"value"_s);
        a_grid->Cells()->Add(std::move(c));
    });
}

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Grid_JSONReader::RowGroupsPrototypeList_CreateFromString(
    const QString& a_text) const {
    if (a_text.isEmpty()) return nullptr;
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
    if (!root) return nullptr;
    try {
        auto list = std::make_unique<TPriceList_Grid_RowGroup_Prototype_List>();
        // A JSON object without "priceListData" gives an empty list, not null, so a caller must
        // not take a non-null result as proof that templates were found.
        if (const TJSONObject* data = ObjectMember(root.get(), u"priceListData"_s))
            RowGroupsPrototypeList_ReadFromJSONObject(data, list.get());
        return list;
    } catch (...) {
        return nullptr;  // a damaged text is not half read
    }
}

std::unique_ptr<TPriceList_Grid_ViewModel> TPriceList_Grid_JSONReader::Read_Grid_fromString(const QString& a_text) const {
    if (a_text.isEmpty()) return nullptr;
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
    if (!root) return nullptr;
    try {
        auto grid = std::make_unique<TPriceList_Grid_ViewModel>();
        const TJSONObject* g = ObjectMember(root.get(), u"priceListGrid"_s);
        // Without the wrapper the root is read as the grid, so even "{}" gives a grid, with empty
        // fields, rather than null.
        Grid_Read(g ? g : root.get(), grid.get());
        return grid;
    } catch (...) {
        return nullptr;
    }
}

// Shared by the text and file entry points below, which add the catch.
std::unique_ptr<TPriceList_Grid_ViewModel_List> TPriceList_Grid_JSONReader::CreateFromJSONValue_Static(
    const TJSONValue* a_jv) {
    if (!a_jv || !a_jv->IsObject()) return nullptr;
    TPriceList_Grid_JSONReader reader;
    auto list = std::make_unique<TPriceList_Grid_ViewModel_List>();
    const TJSONObject* pl = ObjectMember(a_jv->AsObject(), u"priceList"_s);
    // "{}", which the writer produces for a list without grids, comes back as an empty list; null
    // is kept for input that is not an object.
    if (!pl) return list;
    ForEachObject(ArrayMember(pl, u"grids"_s), [&](const TJSONObject* o) {
        auto g = std::make_unique<TPriceList_Grid_ViewModel>();
        reader.Grid_Read(o, g.get());
        list->Add(std::move(g));
    });
    // Templates are read from the same "priceList" object as the grids and go into the list's own
    // template collection.
    reader.RowGroupsPrototypeList_ReadFromJSONObject(pl, list->RowsGroupsTemplates());
    return list;
}

std::unique_ptr<TPriceList_Grid_ViewModel_List> TPriceList_Grid_JSONReader::CreateFromString_Static(
    const QString& a_text) {
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    try {
        // A null from the parser needs no test here, since CreateFromJSONValue_Static answers it
        // with null.
        return CreateFromJSONValue_Static(jv.get());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TPriceList_Grid_ViewModel_List> TPriceList_Grid_JSONReader::CreateFromFile_Static(
    const QString& a_filePathAndName) {
    // Differs from CreateFromString_Static only in where the JSON value comes from.
    const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_filePathAndName);
    try {
        return CreateFromJSONValue_Static(jv.get());
    } catch (...) {
        return nullptr;
    }
}

QString TPriceList_Grid_JSONLocalFile::GetFilePathAndName() { return u"price_list.json"_s; }
