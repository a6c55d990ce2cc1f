/*
 * Turns the JSON text of courses, sessions, participants and spaces into model objects, with one
 * static reader for each kind of object. A text or file reader parses the input, finds the object
 * or array and hands it on; list readers go through ReadArray, which adds an item once it is
 * complete. Read_Course calls the session and participant list readers, so a damaged value deep
 * inside a course travels as an exception to the outermost call. There the paths part: the
 * one-object and space-list text readers keep the partial result, while the course-list readers
 * drop it and answer null.
 */
#include "Modelli/Base/Courses_JSONReader_Unit.h"

#include <QFileInfo>

#include "Modelli/Base/Corsi_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace Courses_JSONReader_Unit_detail {

using R = TCalvexa_Courses_JSONReader;

// A member's value that does not convert is told with the member's name, so that the damaged
// value can be found in the file.
template <class Read>
auto Member(const QString& a_name, Read a_read) {
    try {
        return a_read();
    } catch (const EConvertError& e) {
        // The wrapper sits around single values, so the message names the member but not the
        // course or session that held it. Exceptions of other types pass unchanged.
        throw EConvertError(u"\"%1\": %2"_s.arg(a_name, ExceptionMessageText(e)));
    }
}

// Reads 64 bits wide and checks the range before narrowing, so 2147483648 raises instead of
// wrapping to a negative number.
int32_t ReadInt(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t v = Member(a_name, [&] { return TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name); });
    // Thrown outside Member, so this message has to name the member itself.
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError(u"Numero fuori intervallo: \"%1\"."_s.arg(a_name));
    return int32_t(v);
}

// True only for the JSON literal true or a number whose text is exactly "1". A missing member or
// any other value is false with no error raised here, so a damaged flag does not stop the reading
// as a damaged number does.
bool ReadFlag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    return v->IsNumber() && v->Value() == u"1"_s;
}

TDateTime ReadDT(const TJSONObject* a_jo, const QString& a_name) {
    return Member(a_name, [&] { return TQBX_Json_ReaderBase::ReadDateTime(a_jo, a_name, true); });
}

Currency ReadMoney(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    // A missing amount is settled here, so ReadCurrency is asked only about a member that is
    // present.
    if (!v) return Currency();
    return Member(a_name, [&] { return TQBX_Json_ReaderBase::ReadCurrency(a_jo, a_name); });
}

// Replaces what a_dest held. If a_read raises at the third element, the list keeps the first two,
// and the unfinished item is freed with its unique_ptr.
template <class List, class Item, class ReadOne>
void ReadArray(const TJSONArray* a_ja, List* a_dest, ReadOne a_read) {
    if (!a_dest) return;
    // Emptied before the null check: a null array gives an empty list here, whereas the
    // FromJSONObject readers do not get this far for a missing key and leave their list as it was.
    a_dest->Clear();
    if (!a_ja) return;
    for (const TJSONValue* v : *a_ja) {
        // Raises rather than skips, since a silently shorter list could not be told from a
        // complete one.
        if (!v || !v->IsObject()) throw EConvertError(u"Elemento dell'elenco non valido."_s);
        auto item = std::make_unique<Item>();
        a_read(v->AsObject(), item.get());
        a_dest->Add(std::move(item));
    }
}

// The object under a_key, or the root itself; what was read before a failure stays.
template <class T, class ReadOne>
std::unique_ptr<T> ReadOneFromString(const QString& a_text, const QString& a_key, ReadOne a_read) {
    if (a_text.isEmpty()) return nullptr;
    std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
    if (!root) return nullptr;
    auto dest = std::make_unique<T>();
    // With the key "space", {"space":{"id":"A"}} and {"id":"A"} give the same object.
    const TJSONObject* jo = R::GetObject(root.get(), a_key);
    // Members are read in a fixed order, so a failure leaves the later ones at their defaults: a
    // space whose "kind" is 3000000000 keeps its id and name but does not get its "iconId".
    try {
        a_read(jo ? jo : root.get(), dest.get());
    } catch (...) {
    }
    return dest;
}

}  // namespace Courses_JSONReader_Unit_detail

using namespace Courses_JSONReader_Unit_detail;

void TCalvexa_Courses_JSONReader::Read_Space(const TJSONObject* AJO, TCourse_Space* ADest) {
    // With a null source or target nothing is read and the target keeps its values; the other
    // object readers do the same.
    if (!AJO || !ADest) return;
    ADest->SpaceId = ReadString(AJO, u"id"_s);
    ADest->Name = ReadString(AJO, u"name"_s);
    ADest->Kind = TCourse_Space_Kind(ReadInt(AJO, u"kind"_s));
    ADest->IconId = ReadInt(AJO, u"iconId"_s);
}

void TCalvexa_Courses_JSONReader::Read_CourseSession(const TJSONObject* AJO, TCorso_Sessione* ADest) {
    if (!AJO || !ADest) return;
    ADest->SessionId = ReadString(AJO, u"sessionId"_s);
    ADest->CourseId = ReadString(AJO, u"courseId"_s);
    ADest->SpaceId = ReadString(AJO, u"spaceId"_s);
    // The dates come before the name and description, so in a one-object read a damaged date
    // leaves those two unread as well.
    ADest->StartDateTimeUTC = ReadDT(AJO, u"startDT"_s);
    ADest->EndDateTimeUTC = ReadDT(AJO, u"endDT"_s);
    ADest->CanceledDateTimeUTC = ReadDT(AJO, u"canceledDT"_s);
    ADest->SessionName = ReadString(AJO, u"name"_s);
    ADest->SessionDescription = ReadString(AJO, u"description"_s);
}

void TCalvexa_Courses_JSONReader::Read_CourseParticipant(const TJSONObject* AJO, TCorso_Partecipante* ADest) {
    if (!AJO || !ADest) return;
    ADest->CourseParticipantID = ReadString(AJO, u"participantId"_s);
    ADest->CourseId = ReadString(AJO, u"courseId"_s);
    // Same keys as a session's start and end, but here they fill IscrittoInDataUTC and
    // RimossoInDataUTC.
    ADest->IscrittoInDataUTC = ReadDT(AJO, u"startDT"_s);
    ADest->RimossoInDataUTC = ReadDT(AJO, u"endDT"_s);
    ADest->BookingId = ReadString(AJO, u"bookingId"_s);
    ADest->BookingCode = ReadString(AJO, u"bookindCode"_s);
    ADest->CustomerId = ReadString(AJO, u"customerId"_s);
    ADest->Participant_GroupId = ReadString(AJO, u"groupId"_s);
    ADest->ParticipantName = ReadString(AJO, u"name"_s);
    ADest->ParticipantTel = ReadString(AJO, u"tel"_s);
    ADest->ParticipantEmail = ReadString(AJO, u"email"_s);
    ADest->Text1 = ReadString(AJO, u"text1"_s);
    ADest->Text2 = ReadString(AJO, u"text2"_s);
    ADest->Text3 = ReadString(AJO, u"text3"_s);
    ADest->StatoPagamento = ReadInt(AJO, u"paymentStatus"_s);
    ADest->TotaleAcquisti = ReadMoney(AJO, u"totalPurchases"_s);
    ADest->TotalePagamenti = ReadMoney(AJO, u"totalPayments"_s);
}

void TCalvexa_Courses_JSONReader::Read_Course(const TJSONObject* AJO, TCorso* ADest) {
    if (!AJO || !ADest) return;
    ADest->CourseId = ReadString(AJO, u"courseId"_s);
    ADest->SpaceId = ReadString(AJO, u"spaceId"_s);
    ADest->StartDateTimeUTC = ReadDT(AJO, u"startDT"_s);
    ADest->EndDateTimeUTC = ReadDT(AJO, u"endDT"_s);
    ADest->CourseState = TCourseStateEnum(ReadInt(AJO, u"state"_s));  // kept as read, also outside 0..3
    ADest->IscrizioniAperte = ReadFlag(AJO, u"isRegistrationOpen"_s);
    ADest->PartecipantiMin = ReadInt(AJO, u"participantMin"_s);
    ADest->PartecipantiMax = ReadInt(AJO, u"participantMax"_s);
    ADest->IconId = ReadInt(AJO, u"iconId"_s);
    ADest->Prezzo = ReadMoney(AJO, u"priceTotal"_s);
    ADest->CourseName = ReadString(AJO, u"name"_s);
    ADest->Description = ReadString(AJO, u"description"_s);
    ADest->Text1 = ReadString(AJO, u"text1"_s);
    ADest->Text2 = ReadString(AJO, u"text2"_s);
    ADest->Text3 = ReadString(AJO, u"text3"_s);
    // The nested lists are read last, so the course's own members are filled before a damaged
    // session or participant stops the reading. A missing key does not clear its list: a target
    // used a second time would keep its old sessions.
    Read_CourseSessionList_FromJSONObject(AJO, ADest->Sessions());
    Read_CourseParticipantList_FromJSONObject(AJO, ADest->Partecipants());
}

void TCalvexa_Courses_JSONReader::Read_Spaces(const TJSONArray* AJA, TCourse_Space_List* ADest) {
    ReadArray<TCourse_Space_List, TCourse_Space>(AJA, ADest, &Read_Space);
}

void TCalvexa_Courses_JSONReader::Read_CourseSessionList(const TJSONArray* AJA, TCorso_Sessione_List* ADest) {
    ReadArray<TCorso_Sessione_List, TCorso_Sessione>(AJA, ADest, &Read_CourseSession);
}

void TCalvexa_Courses_JSONReader::Read_CourseParticipantList(const TJSONArray* AJA, TCorso_Partecipante_List* ADest) {
    ReadArray<TCorso_Partecipante_List, TCorso_Partecipante>(AJA, ADest, &Read_CourseParticipant);
}

void TCalvexa_Courses_JSONReader::Read_CourseList(const TJSONArray* AJA, TCorso_List* ADest) {
    // An error in one session rises through the inner and the outer ReadArray, so it fails the
    // whole course list, not just its own course.
    ReadArray<TCorso_List, TCorso>(AJA, ADest, &Read_Course);
}

void TCalvexa_Courses_JSONReader::Read_Spaces_FromJSONObject(const TJSONObject* AJO, TCourse_Space_List* ADest) {
    // Without the array ADest is not touched; Read_Spaces_FromString passes a new list, which then
    // stays empty.
    if (const TJSONArray* ja = GetArray(AJO, u"spaces"_s)) Read_Spaces(ja, ADest);
}

void TCalvexa_Courses_JSONReader::Read_CourseSessionList_FromJSONObject(const TJSONObject* AJO,
                                                                        TCorso_Sessione_List* ADest) {
    if (const TJSONArray* ja = GetArray(AJO, u"courseSessions"_s)) Read_CourseSessionList(ja, ADest);
}

void TCalvexa_Courses_JSONReader::Read_CourseParticipantList_FromJSONObject(const TJSONObject* AJO,
                                                                            TCorso_Partecipante_List* ADest) {
    if (const TJSONArray* ja = GetArray(AJO, u"courseParticipants"_s)) Read_CourseParticipantList(ja, ADest);
}

void TCalvexa_Courses_JSONReader::Read_CourseList_FromJSONObject(const TJSONObject* AJO, TCorso_List* ADest) {
    if (const TJSONArray* ja = GetArray(AJO, u"courses"_s)) Read_CourseList(ja, ADest);
}

std::unique_ptr<TCourse_Space> TCalvexa_Courses_JSONReader::Read_Space_FromString(const QString& AText) {
    return ReadOneFromString<TCourse_Space>(AText, u"space"_s, &Read_Space);
}

std::unique_ptr<TCorso_Sessione> TCalvexa_Courses_JSONReader::Read_CourseSession_FromString(const QString& AText) {
    return ReadOneFromString<TCorso_Sessione>(AText, u"courseSession"_s, &Read_CourseSession);
}

std::unique_ptr<TCorso_Partecipante> TCalvexa_Courses_JSONReader::Read_CourseParticipant_FromString(const QString& AText) {
    return ReadOneFromString<TCorso_Partecipante>(AText, u"courseParticipant"_s, &Read_CourseParticipant);
}

std::unique_ptr<TCourse_Space_List> TCalvexa_Courses_JSONReader::Read_Spaces_FromString(const QString& AText) {
    if (AText.isEmpty()) return nullptr;
    std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(AText);
    if (!root) return nullptr;
    auto list = std::make_unique<TCourse_Space_List>();
    // The list fills as the reading goes: with the second of three spaces damaged, it holds the
    // first alone.
    try {
        Read_Spaces_FromJSONObject(root.get(), list.get());
    } catch (...) {
    }
    return list;
}

std::unique_ptr<TCorso> TCalvexa_Courses_JSONReader::Course_ReadFromString(const QString& AText, bool& AIncludeDetails) {
    // Set first, so that the null answers below leave it false.
    AIncludeDetails = false;
    if (AText.isEmpty()) return nullptr;
    std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(AText);
    if (!root) return nullptr;
    auto course = std::make_unique<TCorso>();
    const TJSONObject* jo = GetObject(root.get(), u"course"_s);
    // "includeDetails" is looked for beside "course" in the root, not inside it; a bare course
    // object counts as detailed. The flag is only reported to the caller: Read_Course reads the
    // nested lists whatever it says.
    if (jo)
        AIncludeDetails = ReadFlag(root.get(), u"includeDetails"_s);
    else
        AIncludeDetails = true;
    try {
        Read_Course(jo ? jo : root.get(), course.get());
    } catch (...) {
    }
    return course;
}

std::unique_ptr<TCorso_List> TCalvexa_Courses_JSONReader::CreateFromString(const QString& AText) {
    try {
        // Keeps the parsed tree alive while CreateFromJSONValue walks it through a plain pointer.
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AText);
        return CreateFromJSONValue(jv.get());
    } catch (...) {
        return nullptr;
    }
}

// Null and an empty list mean different things: {} gives an empty list, while a root that is a
// plain number, or an array with a damaged course, gives null. A caller can so tell "no courses"
// from "not readable".
std::unique_ptr<TCorso_List> TCalvexa_Courses_JSONReader::CreateFromJSONValue(const TJSONValue* AJV) {
    if (!AJV) return nullptr;
    try {
        // Owned locally until the return, so an exception frees the half-filled list and nothing
        // partial gets out.
        auto list = std::make_unique<TCorso_List>();
        if (AJV->IsObject())
            Read_CourseList_FromJSONObject(AJV->AsObject(), list.get());
        else if (AJV->IsArray())
            Read_CourseList(AJV->AsArray(), list.get());
        else
            return nullptr;
        return list;
    } catch (const std::exception& e) {
        // The text of a std::exception goes to AddMessage before the null answer; an exception of
        // another type is answered with null alone.
        AddMessage(QString::fromUtf8(e.what()));
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TCorso_List> TCalvexa_Courses_JSONReader::CreateFromFile(const QString& AFilePathAndName) {
    try {
        QString text;
        // A file that cannot be read answers null, just like one whose content is damaged.
        if (!ReadFile_AsString(u"courses"_s, AFilePathAndName, text)) return nullptr;
        return CreateFromString(text);
    } catch (...) {
        return nullptr;
    }
}

// The static forms use a reader that lives only for the call, so the caller gets the list or null
// and nothing else from it.
std::unique_ptr<TCorso_List> TCalvexa_Courses_JSONReader::CreateFromString_Static(const QString& AText) {
    TCalvexa_Courses_JSONReader r;
    return r.CreateFromString(AText);
}

std::unique_ptr<TCorso_List> TCalvexa_Courses_JSONReader::CreateFromJSONValue_Static(const TJSONValue* AJV) {
    TCalvexa_Courses_JSONReader r;
    return r.CreateFromJSONValue(AJV);
}

std::unique_ptr<TCorso_List> TCalvexa_Courses_JSONReader::CreateFromFile_Static(const QString& AFilePathAndName) {
    // isFile is also false for a folder, so the reader is started only for an existing file.
    if (AFilePathAndName.isEmpty() || !QFileInfo(AFilePathAndName).isFile()) return nullptr;
    TCalvexa_Courses_JSONReader r;
    return r.CreateFromFile(AFilePathAndName);
}
