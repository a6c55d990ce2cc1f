/*
 * Models a booking code as numbered sections, edits their order and turns the definition into JSON
 * and back. A definition owns one section list, and the order lives in each item's Position rather
 * than in the storage, so code that needs the order goes through ToArray. Add refuses a repeated
 * positive position and fills in a missing one; the editor's moves swap two positions, and a
 * deletion renumbers the rest. Writer and reader rely on the same member names, and reading places
 * sections through Add, so a loaded list passes the same check.
 */
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by writer and reader. With another key the reader would look for the members at the top
// level of documents already written, and find none there.
const QString kDefinitionKey = u"bookingCodeDefinition"_s;

std::unique_ptr<TBookingCode_SectionItem> Section(int32_t a_position, TBookingCode_Section a_kind, int32_t a_length,
                                                  const QString& a_text) {
    auto s = std::make_unique<TBookingCode_SectionItem>();
    s->Position = a_position;
    s->Section = a_kind;
    s->Length = a_length;
    s->Text = a_text;
    return s;
}

// Dates that cannot be read are no dates here: the definition stays usable.
TDateTime SoftDateTime(const TJSONObject* a_jo, const QString& a_name) {
    // Caught here, so a bad date costs just that field; the 0 it gives is also the value Clear
    // sets. An error in a section's numbers is not caught this way and stops the reading.
    try {
        return TQBX_Json_ReaderBase::ReadDateTime(a_jo, a_name, true);
    } catch (...) {
        return 0;
    }
}

}  // namespace

QString TBookingCode_SectionHelper::ToDisplayText(TBookingCode_Section AValue) {
    using S = TBookingCode_Section;
    // There is no default case, so the compiler can warn about a new kind without a label. A value
    // cast from a number such as 13 matches no case and reaches the throw.
    switch (AValue) {
        case S::bcs_NotSpecified:
            return u"Non specificato"_s;
        case S::bcs_Text:
            return u"Testo libero"_s;
        case S::bcs_Year:
            return u"Anno"_s;
        case S::bcs_Month:
            return u"Mese"_s;
        case S::bcs_Date:
            return u"Data"_s;
        case S::bcs_Time:
            return u"Ora"_s;
        case S::bcs_SequentialNumber:
            return u"Numero progressivo"_s;
        case S::bcs_RandomCode_Numerical:
            return u"Codice casuale numerico"_s;
        case S::bcs_RandomCode_Alphabetical:
            return u"Codice casuale alfabetico"_s;
        case S::bcs_RandomCode_Alphanumeric:
            return u"Codice casuale alfanumerico"_s;
        case S::bcs_DeviceCode:
            return u"Identificazione del dispositivo"_s;
        case S::bcs_OperatorCode:
            return u"Identificazione dell'operatore"_s;
        case S::bcs_AppCode:
            return u"Identificazione della sorgente (web, ecc...)"_s;
    }
    throw Exception(ErrorMessageText());
}

// A range test on the ordinals, right as long as the enumerating kinds stay next to each other. A
// new one numbered 13 would need its own test here, and CanGenerateValidCode depends on the
// answer.
bool TBookingCode_SectionHelper::IsEnumerating(TBookingCode_Section AValue) {
    return AValue >= TBookingCode_Section::bcs_SequentialNumber &&
           AValue <= TBookingCode_Section::bcs_RandomCode_Alphanumeric;
}

// -------------------------------------------------------------------------------------------------
// Sections

std::unique_ptr<TBookingCode_SectionItem> TBookingCode_SectionItem::DeepClone() const {
    // The members are plain values, so the copy constructor already gives an independent item.
    return std::make_unique<TBookingCode_SectionItem>(*this);
}

// A null source leaves the item as it is, whereas the DeepCopy of the list and of the definition
// clear on null.
void TBookingCode_SectionItem::DeepCopy(const TBookingCode_SectionItem* ASource) {
    if (ASource && ASource != this) *this = *ASource;
}

bool TBookingCode_SectionItem::IsEqual(const TBookingCode_SectionItem* AOther) const {
    return AOther && Position == AOther->Position && Section == AOther->Section && Length == AOther->Length &&
           Text == AOther->Text;
}

TBookingCode_SectionItems::TBookingCode_SectionItems() = default;
TBookingCode_SectionItems::~TBookingCode_SectionItems() = default;

void TBookingCode_SectionItems::Clear() { FItems.clear(); }

// An unplaced item follows the highest position, not the count: after positions 1 and 4 it gets 5.
// A refused item is freed with the parameter, since ownership has already passed here.
void TBookingCode_SectionItems::Add(std::unique_ptr<TBookingCode_SectionItem> AItem) {
    if (!AItem) return;
    if (AItem->Position > 0) {
        if (Find_byPosition(AItem->Position)) throw Exception(ErrorMessageText());
    } else {
        AItem->Position = GetMaxPosition() + 1;
    }
    FItems.push_back(std::move(AItem));
}

// Gives 0 for an empty list, so the first unplaced item gets position 1.
int32_t TBookingCode_SectionItems::GetMaxPosition() const {
    int32_t m = 0;
    for (const auto& i : FItems) m = std::max(m, i->Position);
    return m;
}

TBookingCode_SectionItem* TBookingCode_SectionItems::Find_byPosition(int32_t APosition) const {
    // Zero and negative numbers mean "not placed", so they match nothing, even if an item carries
    // one.
    if (APosition <= 0) return nullptr;
    for (const auto& i : FItems)
        if (i->Position == APosition) return i.get();
    return nullptr;
}

// Answers the first match in storage order, which can differ from position order after MoveUp or
// MoveDown. With two bcs_Text sections, the one returned need not be the earlier one in the code.
TBookingCode_SectionItem* TBookingCode_SectionItems::Find_byKind(TBookingCode_Section AKind) const {
    for (const auto& i : FItems)
        if (i->Section == AKind) return i.get();
    return nullptr;
}

bool TBookingCode_SectionItems::KindExists_Enumeration() const {
    return std::any_of(FItems.begin(), FItems.end(),
                       [](const auto& i) { return TBookingCode_SectionHelper::IsEnumerating(i->Section); });
}

bool TBookingCode_SectionItems::Delete_byPosition(int32_t APosition) {
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& i) { return i->Position == APosition; });
    if (it == FItems.end()) return false;
    FItems.erase(it);
    int32_t n = 0;
    // ToArray gives a sorted snapshot of pointers, so positions can be rewritten during the loop.
    // Deleting 2 from 1, 2, 3, 4 leaves 1, 3, 4, which become 1, 2, 3; older gaps close as well.
    for (TBookingCode_SectionItem* i : ToArray()) i->Position = ++n;
    return true;
}

QList<TBookingCode_SectionItem*> TBookingCode_SectionItems::ToArray() const {
    QList<TBookingCode_SectionItem*> out;
    for (const auto& i : FItems) out.append(i.get());
    // The sort is stable, so items with equal positions, which Add refuses but the public Position
    // field allows, keep their storage order.
    std::stable_sort(out.begin(), out.end(),
                     [](const TBookingCode_SectionItem* a, const TBookingCode_SectionItem* b) {
                         return a->Position < b->Position;
                     });
    return out;
}

std::unique_ptr<TBookingCode_SectionItems> TBookingCode_SectionItems::DeepClone() const {
    auto copy = std::make_unique<TBookingCode_SectionItems>();
    copy->DeepCopy(this);
    return copy;
}

void TBookingCode_SectionItems::DeepCopy(const TBookingCode_SectionItems* ASource) {
    if (ASource == this) return;
    // The clones are built aside and moved in at the end, so an error while copying leaves the old
    // items in place. They bypass Add, which would renumber unplaced items. Pointers to the old
    // items are invalid afterwards.
    std::vector<std::unique_ptr<TBookingCode_SectionItem>> items;
    if (ASource)
        for (const TBookingCode_SectionItem* i : ASource->ToArray()) items.push_back(i->DeepClone());
    FItems = std::move(items);
}

// -------------------------------------------------------------------------------------------------
// Definition

TBookingCodeDefinition::TBookingCodeDefinition() : FSections(std::make_unique<TBookingCode_SectionItems>()) {}
TBookingCodeDefinition::~TBookingCodeDefinition() = default;

void TBookingCodeDefinition::Clear() {
    BookingCodeDefinitionId.clear();
    Name.clear();
    CreatedDT_UTC = 0;
    CreatedByOperatorId.clear();
    ModifiedDT_UTC = 0;
    ModifiedByOperatorId.clear();
    FSections->Clear();
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition::DeepClone() const {
    auto copy = std::make_unique<TBookingCodeDefinition>();
    copy->DeepCopy(this);
    return copy;
}

void TBookingCodeDefinition::DeepCopy(const TBookingCodeDefinition* ASource) {
    if (ASource == this) return;
    if (!ASource) {
        Clear();
        return;
    }
    BookingCodeDefinitionId = ASource->BookingCodeDefinitionId;
    Name = ASource->Name;
    CreatedDT_UTC = ASource->CreatedDT_UTC;
    CreatedByOperatorId = ASource->CreatedByOperatorId;
    ModifiedDT_UTC = ASource->ModifiedDT_UTC;
    ModifiedByOperatorId = ASource->ModifiedByOperatorId;
    // Copies into the existing list object, so a pointer taken earlier from Sections() stays
    // valid, as it does after Clear; pointers to the old items do not.
    FSections->DeepCopy(ASource->FSections.get());
}

// Looks at the kinds alone, not at Length or Text. The default definition passes through its
// bcs_SequentialNumber section, while a text and a year alone would fail.
bool TBookingCodeDefinition::CanGenerateValidCode() const {
    return FSections->Count() > 0 && FSections->KindExists_Enumeration();
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinitionFactory::CreateDefault() {
    using S = TBookingCode_Section;
    auto d = std::make_unique<TBookingCodeDefinition>();
    d->BookingCodeDefinitionId = TQBX_GUIDHelper::NewGUID_AsString();
    d->Name = u"BookingCode"_s;
    d->CreatedDT_UTC = TClock::NowUTC();
    d->CreatedByOperatorId = u"{45929D6F-6690-4F24-8BBE-004855431DFF}"_s;
    // The positions are explicit and distinct, since Add would raise on a repeat. The third
    // argument is the Length: 2 for the year, 6 for the number, and 0 for the text and device
    // sections.
    d->Sections()->Add(Section(1, S::bcs_Text, 0, QString()));
    d->Sections()->Add(Section(2, S::bcs_Year, 2, QString()));
    d->Sections()->Add(Section(3, S::bcs_Text, 0, u"."_s));
    d->Sections()->Add(Section(4, S::bcs_SequentialNumber, 6, QString()));
    d->Sections()->Add(Section(5, S::bcs_Text, 0, u"."_s));
    d->Sections()->Add(Section(6, S::bcs_DeviceCode, 0, QString()));
    return d;
}

// -------------------------------------------------------------------------------------------------
// Editing

bool TBookingCodeDefinition_EditHelper::MoveUp(TBookingCodeDefinition* AModel, int32_t APosition,
                                               int32_t& ANewPosition) {
    // Set first, so a refused move answers 0.
    ANewPosition = 0;
    if (!AModel || APosition <= 0 || AModel->Sections()->Count() < 2 || APosition == 1) return false;
    // The neighbour is looked up by number, so a gap stops the move: with positions 1 and 3,
    // moving 3 up finds no 2 and answers false.
    TBookingCode_SectionItem* above = AModel->Sections()->Find_byPosition(APosition - 1);
    TBookingCode_SectionItem* item = AModel->Sections()->Find_byPosition(APosition);
    if (!above || !item) return false;
    // The numbers change places while the storage stays as it is, and ToArray then shows the new
    // order. Moving 3 up gives it 2, the old 2 becomes 3, and ANewPosition is 2.
    std::swap(above->Position, item->Position);
    ANewPosition = APosition - 1;
    return true;
}

bool TBookingCodeDefinition_EditHelper::MoveDown(TBookingCodeDefinition* AModel, int32_t APosition,
                                                 int32_t& ANewPosition) {
    ANewPosition = 0;
    // Count stands in for the last position, which fits positions that run 1, 2, 3 without gaps,
    // as Delete_byPosition leaves them. Of 4 sections, the one at 4 cannot go down.
    if (!AModel || APosition <= 0 || AModel->Sections()->Count() < 2 || APosition >= AModel->Sections()->Count())
        return false;
    TBookingCode_SectionItem* item = AModel->Sections()->Find_byPosition(APosition);
    TBookingCode_SectionItem* below = AModel->Sections()->Find_byPosition(APosition + 1);
    if (!item || !below) return false;
    std::swap(item->Position, below->Position);
    // Follows the moved section: after moving 2 down, the answer is 3.
    ANewPosition = APosition + 1;
    return true;
}

bool TBookingCodeDefinition_EditHelper::Delete(TBookingCodeDefinition* AModel, int32_t APosition,
                                               int32_t& ANewPosition) {
    ANewPosition = 0;
    if (!AModel || APosition <= 0) return false;
    const bool deleted = AModel->Sections()->Delete_byPosition(APosition);
    // Points to the section before the deleted one: deleting 3 of 4 answers 2, while the old 4 has
    // already been renumbered 3. When the last remaining section goes, the answer stays 0.
    if (deleted && AModel->Sections()->Count() > 0) ANewPosition = APosition - 1;
    return deleted;
}

// -------------------------------------------------------------------------------------------------
// JSON

TBookingCodeDefinition_JSONWriter::TBookingCodeDefinition_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TBookingCodeDefinition_JSONWriter::~TBookingCodeDefinition_JSONWriter() = default;

void TBookingCodeDefinition_JSONWriter::Write_Section(const TBookingCode_SectionItem* ASource, TJSONObject* AJO) const {
    if (!ASource || !AJO) return;
    AddInteger(AJO, u"position"_s, ASource->Position);
    // The kind goes out as its number, for example 6 for bcs_SequentialNumber, so stored documents
    // depend on the enum's values.
    AddInteger(AJO, u"sectionKind"_s, int32_t(ASource->Section));
    AddInteger(AJO, u"length"_s, ASource->Length);
    AddString(AJO, u"text"_s, ASource->Text);
}

std::unique_ptr<TJSONArray> TBookingCodeDefinition_JSONWriter::Write_Sections(
    const TBookingCode_SectionItems* ASource) const {
    if (!ASource || ASource->Count() == 0) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    // ToArray puts the elements in position order, whatever the storage order.
    for (const TBookingCode_SectionItem* s : ASource->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        Write_Section(s, jo.get());
        ja->Add(std::move(jo));
    }
    return ja;
}

void TBookingCodeDefinition_JSONWriter::Write_BookingCodeDefinition_ToJSONObject(const TBookingCodeDefinition* ASource,
                                                                                 TJSONObject* AJO) const {
    if (!AJO) return;
    auto jo = std::make_unique<TJSONObject>();
    // A null source still gets the key, with an empty object as its value.
    if (ASource) {
        AddString(jo.get(), u"id"_s, ASource->BookingCodeDefinitionId);
        AddString(jo.get(), u"name"_s, ASource->Name);
        AddDateTime(jo.get(), u"createdDateTime"_s, ASource->CreatedDT_UTC);
        // The reader asks for this exact spelling, createById; changing one side alone would lose
        // the operator's id on loading.
        AddString(jo.get(), u"createById"_s, ASource->CreatedByOperatorId);
        AddDateTime(jo.get(), u"modifiedDateTime"_s, ASource->ModifiedDT_UTC);
        AddString(jo.get(), u"modifiedById"_s, ASource->ModifiedByOperatorId);
        // A null array means there are no sections, and the member is then left out rather than
        // written empty.
        if (std::unique_ptr<TJSONArray> sections = Write_Sections(ASource->Sections()))
            jo->AddPair(u"sections"_s, std::move(sections));
    }
    AJO->AddPair(kDefinitionKey, std::move(jo));
}

bool TBookingCodeDefinition_JSONWriter::WriteToFile(const TBookingCodeDefinition* ASource,
                                                    const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty() || !ASource) return false;
    try {
        TJSONObject root;
        Write_BookingCodeDefinition_ToJSONObject(ASource, &root);
        return WriteToFileAsUTF8(AFilePathAndName, &root);
    } catch (...) {
        return false;
    }
}

QString TBookingCodeDefinition_JSONWriter::WriteToString(const TBookingCodeDefinition* ASource) const {
    if (!ASource) return QString();
    try {
        TJSONObject root;
        Write_BookingCodeDefinition_ToJSONObject(ASource, &root);
        return root.ToJSON();
    } catch (...) {
        return QString();
    }
}

bool TBookingCodeDefinition_JSONWriter::WriteToFile_Static(const TBookingCodeDefinition* ASource,
                                                           const QString& AFilePathAndName) {
    // A writer of its own for the call, so the saving options set by the constructor apply here
    // too.
    TBookingCodeDefinition_JSONWriter writer;
    return writer.WriteToFile(ASource, AFilePathAndName);
}

QString TBookingCodeDefinition_JSONWriter::WriteToString_Static(const TBookingCodeDefinition* ASource) {
    TBookingCodeDefinition_JSONWriter writer;
    return writer.WriteToString(ASource);
}

TBookingCodeDefinition_JSONReader::TBookingCodeDefinition_JSONReader() = default;
TBookingCodeDefinition_JSONReader::~TBookingCodeDefinition_JSONReader() = default;

void TBookingCodeDefinition_JSONReader::Read_Course(const TJSONObject* AJO, TBookingCode_SectionItem* ADest) const {
    if (!AJO || !ADest) return;
    ADest->Position = TBookingJsonValues::ReadInteger(AJO, u"position"_s);
    ADest->Section = TBookingJsonValues::ReadEnum<TBookingCode_Section>(AJO, u"sectionKind"_s);
    ADest->Length = TBookingJsonValues::ReadInteger(AJO, u"length"_s);
    ADest->Text = TBookingJsonValues::ReadText(AJO, u"text"_s);
}

void TBookingCodeDefinition_JSONReader::Read_CourseList(const TJSONArray* AJA, TBookingCode_SectionItems* ADest) const {
    if (!AJA || !ADest) return;
    // Without this, reading the same list again would collide with the old positions in Add. A
    // raise midway leaves ADest with the elements read so far.
    ADest->Clear();
    for (const TJSONValue* el : *AJA) {
        const TJSONObject* jo = el->AsObject();
        if (!jo) continue;
        auto item = std::make_unique<TBookingCode_SectionItem>();
        Read_Course(jo, item.get());
        // An element without a positive position goes after the highest so far: 2, 0, 5 become 2,
        // 3, 5. The order matters: 1, 0, 2 raises, because the second element has already taken 2.
        ADest->Add(std::move(item));
    }
}

void TBookingCodeDefinition_JSONReader::Read_CourseList_FromJSONObject(const TJSONObject* AJO,
                                                                       TBookingCodeDefinition* ADest) const {
    if (!AJO || !ADest) return;
    const TJSONObject* jo = AJO->GetObject(kDefinitionKey);
    if (!jo) jo = AJO;
    ADest->BookingCodeDefinitionId = TBookingJsonValues::ReadText(jo, u"id"_s);
    ADest->Name = TBookingJsonValues::ReadText(jo, u"name"_s);
    ADest->CreatedByOperatorId = TBookingJsonValues::ReadText(jo, u"createById"_s);
    ADest->ModifiedByOperatorId = TBookingJsonValues::ReadText(jo, u"modifiedById"_s);
    ADest->CreatedDT_UTC = SoftDateTime(jo, u"createdDateTime"_s);
    ADest->ModifiedDT_UTC = SoftDateTime(jo, u"modifiedDateTime"_s);
    // Sections come last, so an error in them leaves the other fields of ADest already set.
    // Without the array ADest keeps the sections it had; CreateFromJSONValue passes a fresh
    // definition, which then has none.
    if (const TJSONArray* sections = jo->GetArray(u"sections"_s)) Read_CourseList(sections, ADest->Sections());
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_JSONReader::CreateFromJSONValue(
    const TJSONValue* AJV) const {
    // A null value and a value that is no object get the same null answer, so CreateFromFile and
    // CreateFromString can pass on a parse result unchecked.
    const TJSONObject* jo = AJV ? AJV->AsObject() : nullptr;
    if (!jo) return nullptr;
    // Owned by the unique_ptr during the reading, so a raise frees the half-filled definition.
    auto d = std::make_unique<TBookingCodeDefinition>();
    Read_CourseList_FromJSONObject(jo, d.get());
    return d;
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_JSONReader::CreateFromFile(
    const QString& AFilePathAndName) const {
    try {
        std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(AFilePathAndName);
        // The reading runs inside the try too, so a repeated section position ends as null here,
        // where a direct call to CreateFromJSONValue would raise.
        return CreateFromJSONValue(jv.get());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_JSONReader::CreateFromString(const QString& AText) const {
    if (AText.isEmpty()) return nullptr;
    try {
        std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AText);
        return CreateFromJSONValue(jv.get());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_JSONReader::CreateFromJSONValue_Static(
    const TJSONValue* AJV) {
    // Reading errors pass through to the caller, as CreateFromJSONValue does not catch them; the
    // static forms for files and strings answer null instead.
    TBookingCodeDefinition_JSONReader reader;
    return reader.CreateFromJSONValue(AJV);
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_JSONReader::CreateFromFile_Static(
    const QString& AFilePathAndName) {
    TBookingCodeDefinition_JSONReader reader;
    return reader.CreateFromFile(AFilePathAndName);
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_JSONReader::CreateFromString_Static(
    const QString& AText) {
    // Needs no try of its own, since CreateFromString already turns parsing and reading errors
    // into null.
    TBookingCodeDefinition_JSONReader reader;
    return reader.CreateFromString(AText);
}
