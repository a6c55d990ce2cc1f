/*
 * Models the collisions met when a booking is saved, words the first of them for the user, and
 * converts the whole to and from JSON. A TSaveBookingCollision owns two lists: the collisions,
 * each with booking id, spot and date, and short data on the bookings, to which a collision is
 * joined by its booking id. Readers and writers share the same key names and nest alike, so what
 * Description_Write makes is what Description_ReadFromJSONObject expects. Reading from a string is
 * lenient and keeps what it got before an error, while reading from a JSON object lets exceptions
 * through.
 */
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Used by the readers and the writers alike. Changing one keeps the two in step but leaves text
// written earlier with a key that is no longer found.
const QString kBookingDescriptionItems = u"bookingDescriptionItems"_s;
const QString kCollisionDescriptionItems = u"collisionDescriptionItems"_s;
const QString kCollisionDescription = u"collisionDescription"_s;

// Hands out borrowed pointers in list order; the list keeps ownership, so they are valid only
// while its items are.
template <class T>
QList<T*> Elementi(const std::vector<std::unique_ptr<T>>& a_list) {
    QList<T*> out;
    for (const auto& item : a_list) out.append(item.get());
    return out;
}

// Tells three cases apart. Text that isn't JSON gives a_isJson false and null; JSON that isn't an
// object, such as [1], gives true and null; an object gives true and the object. The string
// readers answer null in the first case and an empty result in the second.
std::unique_ptr<TJSONObject> ParseObject(const QString& a_text, bool& a_isJson) {
    std::unique_ptr<TJSONValue> value = TJSONValue::ParseJSONValue(a_text);
    a_isJson = value != nullptr;
    if (!value || !value->IsObject()) return nullptr;
    // The cast relies on the IsObject test above. Ownership is released only here, so a value of
    // another kind is still freed by value on the early return.
    return std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(value.release()));
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Models

void TBookingQuickInfo::DeepCopyFrom(const TBookingQuickInfo* ASource) {
    // Must precede Clear, or copying an item onto itself would wipe it.
    if (ASource == this) return;
    Clear();
    if (ASource) *this = *ASource;
}

std::unique_ptr<TBookingQuickInfo> TBookingQuickInfo::DeepClone() const {
    return std::make_unique<TBookingQuickInfo>(*this);
}

TBookingQuickInfo_List::TBookingQuickInfo_List() = default;
TBookingQuickInfo_List::~TBookingQuickInfo_List() = default;

// Drops null. The loops of this list dereference its items without a check and depend on that.
void TBookingQuickInfo_List::Add(std::unique_ptr<TBookingQuickInfo> AItem) {
    if (AItem) FList.push_back(std::move(AItem));
}

QList<TBookingQuickInfo*> TBookingQuickInfo_List::ToArray() const { return Elementi(FList); }

// The items are cloned one by one, so the two lists share nothing afterwards. A null source leaves
// this list empty.
void TBookingQuickInfo_List::DeepCopyFrom(const TBookingQuickInfo_List* ASource) {
    if (ASource == this) return;
    Clear();
    if (!ASource) return;
    for (const auto& item : ASource->FList) FList.push_back(item->DeepClone());
}

std::unique_ptr<TBookingQuickInfo_List> TBookingQuickInfo_List::DeepClone() const {
    auto copy = std::make_unique<TBookingQuickInfo_List>();
    copy->DeepCopyFrom(this);
    return copy;
}

// Searches from the front, so with duplicate ids the item added first is found. Gives null when
// there is none; the pointer stays owned by the list.
TBookingQuickInfo* TBookingQuickInfo_List::Find(const QString& ABookingId) const {
    for (const auto& item : FList)
        if (item->BookingId == ABookingId) return item.get();
    return nullptr;
}

void TSaveBookingCollisionItem::DeepCopyFrom(const TSaveBookingCollisionItem* ASource) {
    if (ASource == this) return;
    Clear();
    if (ASource) *this = *ASource;
}

std::unique_ptr<TSaveBookingCollisionItem> TSaveBookingCollisionItem::DeepClone() const {
    return std::make_unique<TSaveBookingCollisionItem>(*this);
}

TSaveBookingCollision_List::TSaveBookingCollision_List() = default;
TSaveBookingCollision_List::~TSaveBookingCollision_List() = default;

// As in the list of bookings, null is dropped here so that the loops need no check.
void TSaveBookingCollision_List::Add(std::unique_ptr<TSaveBookingCollisionItem> AItem) {
    if (AItem) FList.push_back(std::move(AItem));
}

QList<TSaveBookingCollisionItem*> TSaveBookingCollision_List::ToArray() const { return Elementi(FList); }

void TSaveBookingCollision_List::DeepCopyFrom(const TSaveBookingCollision_List* ASource) {
    if (ASource == this) return;
    Clear();
    if (!ASource) return;
    for (const auto& item : ASource->FList) FList.push_back(item->DeepClone());
}

std::unique_ptr<TSaveBookingCollision_List> TSaveBookingCollision_List::DeepClone() const {
    auto copy = std::make_unique<TSaveBookingCollision_List>();
    copy->DeepCopyFrom(this);
    return copy;
}

// All three values must match, and the date exactly, time of day included: a collision stored at
// midnight is not found with noon of the same day.
bool TSaveBookingCollision_List::Exists(const QString& ABookingId, const QString& ASpotId, TDateTime ADate) const {
    for (const auto& item : FList)
        if (item->BookingId == ABookingId && item->SpotId == ASpotId && item->Date == ADate) return true;
    return false;
}

// Both lists are made here and later only emptied or refilled in place, which is why the other
// methods use them without a null check.
TSaveBookingCollision::TSaveBookingCollision()
    : FBookingList(std::make_unique<TBookingQuickInfo_List>()),
      FCollisionList(std::make_unique<TSaveBookingCollision_List>()) {}

TSaveBookingCollision::~TSaveBookingCollision() = default;

void TSaveBookingCollision::Clear() {
    FBookingList->Clear();
    FCollisionList->Clear();
}

// Refills the two existing lists instead of replacing them, so a pointer to either list stays
// good, though pointers to its old items don't.
void TSaveBookingCollision::DeepCopyFrom(const TSaveBookingCollision* ASource) {
    if (ASource == this) return;
    Clear();
    if (!ASource) return;
    FBookingList->DeepCopyFrom(ASource->FBookingList.get());
    FCollisionList->DeepCopyFrom(ASource->FCollisionList.get());
}

std::unique_ptr<TSaveBookingCollision> TSaveBookingCollision::DeepClone() const {
    auto copy = std::make_unique<TSaveBookingCollision>();
    copy->DeepCopyFrom(this);
    return copy;
}

// Describes only the first collision in the list and gives an empty text when there is none. Every
// line, the last included, ends with a line break.
QString TSaveBookingCollision::ToMessageText(int AMaxLines) const {
    Q_UNUSED(AMaxLines);
    const QList<TSaveBookingCollisionItem*> items = FCollisionList->ToArray();
    if (items.isEmpty()) return {};
    const TSaveBookingCollisionItem* item = items.first();
    QString text;
    auto line = [&text](const QString& a_line) { text += a_line + QLatin1Char('\n'); };
    // The booking's data may be missing from the other list. The message then falls back to the
    // bare id, so the collision is still reported.
    if (const TBookingQuickInfo* q = FBookingList->Find(item->BookingId)) {
        line(u"Prenotazione "_s + q->BookingCode);
        line(u"  Stato: "_s + TPOTipo_Helper::ToDisplayText(q->BookingState));
        QString dates = DateToStr(q->BookingDateTimeStart);
        // The whole part of a TDateTime is the day. A start of 45000.25 and an end of 45000.75
        // both truncate to 45000 and show one date; an end of 45001.5 shows a range.
        if (std::trunc(q->BookingDateTimeEnd) != std::trunc(q->BookingDateTimeStart))
            dates += u" - "_s + DateToStr(q->BookingDateTimeEnd);
        line(u"  Data: "_s + dates);
    } else {
        line(u"Prenotazione "_s);
        line(u"  Id: "_s + item->BookingId);
    }
    TIconeArea_Insieme_Enum insieme = 0;
    line(u"  Posto: "_s + SpotId_ResolveCode(item->SpotId, insieme));
    line(u"  Data collisione: "_s + DateToStr(item->Date));
    return text;
}

// -------------------------------------------------------------------------------------------------
// Readers

void TBookingQuickInfo_JSONReader::ReadFromJSONObject(const TJSONObject* AJO, TBookingQuickInfo_List* ADestList) {
    if (!AJO || !ADestList) return;
    ADestList->Clear();
    const TJSONArray* items = GetArray(AJO, kBookingDescriptionItems);
    if (!items) return;
    for (const TJSONValue* v : *items) {
        const TJSONObject* jo = v ? v->AsObject() : nullptr;
        if (!jo) continue;
        auto item = std::make_unique<TBookingQuickInfo>();
        item->BookingId = ReadString(jo, u"bookingId"_s);
        item->BookingCode = ReadString(jo, u"code"_s);
        // The state travels as the number of its enum value, which the writer puts there, so the
        // values of TPOTipo_Enum are part of the format.
        item->BookingState = TPOTipo_Enum(ReadInt64(jo, u"state"_s));
        item->BookingDateTimeStart = ReadDateTime(jo, u"startDt"_s, true);
        item->BookingDateTimeEnd = ReadDateTime(jo, u"endDt"_s, true);
        // Added only once all its fields are read: if a read throws, the list holds complete items
        // and not the one in progress.
        ADestList->Add(std::move(item));
    }
}

// Null means that the text isn't JSON. JSON of another shape gives an empty list, because
// ReadFromJSONObject does nothing with the null object and the list is new.
std::unique_ptr<TBookingQuickInfo_List> TBookingQuickInfo_JSONReader::ReadFromString(const QString& AText) {
    bool isJson = false;
    const std::unique_ptr<TJSONObject> jo = ParseObject(AText, isJson);
    if (!isJson) return nullptr;
    auto list = std::make_unique<TBookingQuickInfo_List>();
    try {
        ReadFromJSONObject(jo.get(), list.get());
    } catch (const std::exception&) {
        // What was read so far is the answer.
    }
    return list;
}

std::unique_ptr<TBookingQuickInfo_List> TBookingQuickInfo_JSONReader::ReadString_List(const QString& AText) {
    TBookingQuickInfo_JSONReader reader;
    return reader.ReadFromString(AText);
}

// Unlike ReadFromString, this has no catch: an exception while reading reaches the caller, with
// the items read so far already in ADestList.
void TBookingQuickInfo_JSONReader::ReadJSONObject(const TJSONObject* AJO, TBookingQuickInfo_List* ADestList) {
    TBookingQuickInfo_JSONReader reader;
    reader.ReadFromJSONObject(AJO, ADestList);
}

// Follows the same rules as the reader of bookings: null arguments change nothing, the list is
// emptied before the array is looked for, and an item goes in only when complete.
void TSaveBookingCollision_JSONReader::ReadFromJSONObject(const TJSONObject* AJO,
                                                          TSaveBookingCollision_List* ADestList) {
    if (!AJO || !ADestList) return;
    ADestList->Clear();
    const TJSONArray* items = GetArray(AJO, kCollisionDescriptionItems);
    if (!items) return;
    for (const TJSONValue* v : *items) {
        const TJSONObject* jo = v ? v->AsObject() : nullptr;
        if (!jo) continue;
        auto item = std::make_unique<TSaveBookingCollisionItem>();
        item->BookingId = ReadString(jo, u"bookingId"_s);
        item->SpotId = ReadString(jo, u"spotId"_s);
        item->Date = ReadDateTime(jo, u"date"_s, true);
        ADestList->Add(std::move(item));
    }
}

// Null is kept for text that isn't JSON, so a caller can tell it from a description without
// collisions, which gives an empty list.
std::unique_ptr<TSaveBookingCollision_List> TSaveBookingCollision_JSONReader::ReadFromString(const QString& AText) {
    bool isJson = false;
    const std::unique_ptr<TJSONObject> jo = ParseObject(AText, isJson);
    if (!isJson) return nullptr;
    auto list = std::make_unique<TSaveBookingCollision_List>();
    try {
        ReadFromJSONObject(jo.get(), list.get());
    } catch (const std::exception&) {
        // What was read so far is the answer.
    }
    return list;
}

std::unique_ptr<TSaveBookingCollision_List> TSaveBookingCollision_JSONReader::ReadString_List(const QString& AText) {
    TSaveBookingCollision_JSONReader reader;
    return reader.ReadFromString(AText);
}

// Never gives null: a null object yields an empty list. Exceptions from reading are passed on.
std::unique_ptr<TSaveBookingCollision_List> TSaveBookingCollision_JSONReader::ReadJSONObject(const TJSONObject* AJO) {
    auto list = std::make_unique<TSaveBookingCollision_List>();
    TSaveBookingCollision_JSONReader reader;
    reader.ReadFromJSONObject(AJO, list.get());
    return list;
}

// Reads each half with its own reader. A half that is absent leaves the matching list of
// ADestModel as it was, so a model used before should be cleared first if old entries must not
// remain.
void TSaveBookingCollision_JSONReader::Description_ReadFromJSONObject(const TJSONObject* AJO,
                                                                      TSaveBookingCollision* ADestModel) {
    if (!AJO || !ADestModel) return;
    const TJSONObject* description = GetObject(AJO, kCollisionDescription);
    // Accepts the description with or without its wrapper: {"collisionDescription": {"bookings":
    // ...}} and {"bookings": ...} are read alike.
    if (!description) description = AJO;
    if (const TJSONObject* bookings = GetObject(description, u"bookings"_s)) {
        TBookingQuickInfo_JSONReader reader;
        reader.ReadFromJSONObject(bookings, ADestModel->BookingList());
    }
    if (const TJSONObject* collisions = GetObject(description, u"collisions"_s))
        ReadFromJSONObject(collisions, ADestModel->CollisionList());
}

// If an exception comes while the collisions are read, the bookings are already in the model and
// are returned with whatever collisions were complete.
std::unique_ptr<TSaveBookingCollision> TSaveBookingCollision_JSONReader::Description_ReadFromString(
    const QString& AText) {
    bool isJson = false;
    const std::unique_ptr<TJSONObject> jo = ParseObject(AText, isJson);
    if (!isJson) return nullptr;
    auto model = std::make_unique<TSaveBookingCollision>();
    try {
        Description_ReadFromJSONObject(jo.get(), model.get());
    } catch (const std::exception&) {
        // What was read so far is the answer.
    }
    return model;
}

std::unique_ptr<TSaveBookingCollision> TSaveBookingCollision_JSONReader::Description_ReadString(const QString& AText) {
    TSaveBookingCollision_JSONReader reader;
    return reader.Description_ReadFromString(AText);
}

// Always gives a model, with both lists empty for a null object; errors in reading go to the
// caller.
std::unique_ptr<TSaveBookingCollision> TSaveBookingCollision_JSONReader::Description_ReadJSONObject(
    const TJSONObject* AJO) {
    auto model = std::make_unique<TSaveBookingCollision>();
    TSaveBookingCollision_JSONReader reader;
    reader.Description_ReadFromJSONObject(AJO, model.get());
    return model;
}

// -------------------------------------------------------------------------------------------------
// Writers

TBookingQuickInfo_JSONWriter::TBookingQuickInfo_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

// Neither pointer is checked here; WriteToJSONObject does it before calling. The array is added
// even when it has no items, so the key is present for an empty list too.
void TBookingQuickInfo_JSONWriter::Write(const TBookingQuickInfo_List* AModel, TJSONObject* ADestJO) const {
    auto items = std::make_unique<TJSONArray>();
    for (const TBookingQuickInfo* q : AModel->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        AddString(jo.get(), u"bookingId"_s, q->BookingId);
        AddString(jo.get(), u"code"_s, q->BookingCode);
        AddInteger(jo.get(), u"state"_s, int32_t(q->BookingState));
        AddDateTime(jo.get(), u"startDt"_s, q->BookingDateTimeStart);
        AddDateTime(jo.get(), u"endDt"_s, q->BookingDateTimeEnd);
        items->Add(std::move(jo));
    }
    // The array is attached after it is filled, and ADestJO owns it from here on.
    ADestJO->AddPair(kBookingDescriptionItems, std::move(items));
}

// A null model is a valid case that writes nothing, while a null destination is an error. The
// model is tested first, so with both null nothing is thrown.
void TBookingQuickInfo_JSONWriter::WriteToJSONObject(const TBookingQuickInfo_List* AModel, TJSONObject* ADestJO) {
    if (!AModel) return;
    if (!ADestJO) throw Exception(ErrorMessageText());
    TBookingQuickInfo_JSONWriter().Write(AModel, ADestJO);
}

// A null model gives an empty string, whereas an empty list gives an object holding an empty
// array.
QString TBookingQuickInfo_JSONWriter::WriteToString(const TBookingQuickInfo_List* AModel) {
    if (!AModel) return {};
    TJSONObject jo;
    WriteToJSONObject(AModel, &jo);
    return jo.ToJSON();
}

TSaveBookingCollision_JSONWriter::TSaveBookingCollision_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

// Needs both pointers non-null, as its caller ensures. The names of the fields must match those
// read by TSaveBookingCollision_JSONReader::ReadFromJSONObject.
void TSaveBookingCollision_JSONWriter::Write(const TSaveBookingCollision_List* AModel, TJSONObject* ADestJO) const {
    auto items = std::make_unique<TJSONArray>();
    for (const TSaveBookingCollisionItem* c : AModel->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        AddString(jo.get(), u"bookingId"_s, c->BookingId);
        AddString(jo.get(), u"spotId"_s, c->SpotId);
        AddDateTime(jo.get(), u"date"_s, c->Date);
        items->Add(std::move(jo));
    }
    ADestJO->AddPair(kCollisionDescriptionItems, std::move(items));
}

void TSaveBookingCollision_JSONWriter::WriteToJSONObject(const TSaveBookingCollision_List* AModel,
                                                         TJSONObject* ADestJO) {
    if (!AModel) return;
    if (!ADestJO) throw Exception(ErrorMessageText());
    TSaveBookingCollision_JSONWriter().Write(AModel, ADestJO);
}

QString TSaveBookingCollision_JSONWriter::WriteToString(const TSaveBookingCollision_List* AModel) {
    if (!AModel) return {};
    TJSONObject jo;
    WriteToJSONObject(AModel, &jo);
    return jo.ToJSON();
}

// Builds {"collisionDescription": {"bookings": {"bookingDescriptionItems": [...]}, "collisions":
// {"collisionDescriptionItems": [...]}}}. Both arguments must be non-null; the callers see to
// that.
void TSaveBookingCollision_JSONWriter::Description_Write(const TSaveBookingCollision* ASourceList,
                                                         TJSONObject* ADestJO) {
    auto description = std::make_unique<TJSONObject>();
    auto bookings = std::make_unique<TJSONObject>();
    TBookingQuickInfo_JSONWriter::WriteToJSONObject(ASourceList->BookingList(), bookings.get());
    auto collisions = std::make_unique<TJSONObject>();
    WriteToJSONObject(ASourceList->CollisionList(), collisions.get());
    description->AddPair(u"bookings"_s, std::move(bookings));
    description->AddPair(u"collisions"_s, std::move(collisions));
    // Attached last, so if writing one of the halves throws, ADestJO has not been touched.
    ADestJO->AddPair(kCollisionDescription, std::move(description));
}

void TSaveBookingCollision_JSONWriter::Description_WriteToJSONObject(const TSaveBookingCollision* AModel,
                                                                     TJSONObject* ADestJO) {
    if (!AModel) return;
    if (!ADestJO) throw Exception(ErrorMessageText());
    Description_Write(AModel, ADestJO);
}

// Can call Description_Write directly: the model was just tested and the destination is a local
// object, so both preconditions hold.
QString TSaveBookingCollision_JSONWriter::Description_WriteToString(const TSaveBookingCollision* AModel) {
    if (!AModel) return {};
    TJSONObject jo;
    Description_Write(AModel, &jo);
    return jo.ToJSON();
}
