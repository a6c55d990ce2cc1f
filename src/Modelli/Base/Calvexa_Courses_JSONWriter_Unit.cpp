/*
 * Converts spaces, courses, sessions and participants into JSON in three layers. The innermost
 * methods copy one model into an object the caller supplies, the next build an array from a list,
 * and the _FromJSONObject methods hang that array under its fixed key. The outer methods wrap the
 * result in a root object and return it as text or write it to a file. Exceptions pass through the
 * inner layers and are caught only by the outer ones, in Document and WriteToFile. The models are
 * only read, and finished JSON nodes are moved into their parent, which then owns them.
 */
#include "Modelli/Base/Calvexa_Courses_JSONWriter_Unit.h"

#include "Modelli/Base/Corsi_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Courses_JSONWriter_Unit_detail {

// Runs a_fill at once on a fresh root, so the lambdas passed in may capture their arguments by
// reference. Whatever is thrown while filling or converting ends here, and no partial document
// gets out.
template <class F>
QString Document(F a_fill) {
    try {
        TJSONObject root;
        a_fill(root);
        return root.ToJSON();
    } catch (...) {
        return QString();
    }
}

}  // namespace Calvexa_Courses_JSONWriter_Unit_detail

using namespace Calvexa_Courses_JSONWriter_Unit_detail;

// The options are set on construction, before any Add call can run, so each instance, including
// the temporary ones of the static methods, writes the same compact form.
TCalvexa_Courses_JSONWriter::TCalvexa_Courses_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

// With a null source or target nothing is written and nothing is reported, so the object stays as
// it was. The same holds for the other single-model writers below.
void TCalvexa_Courses_JSONWriter::Write_Space(const TCourse_Space* ASource, TJSONObject* AJO) const {
    if (!ASource || !AJO) return;
    AddString(AJO, u"id"_s, ASource->SpaceId);
    AddString(AJO, u"name"_s, ASource->Name);
    // The ordinal of the enumeration is what goes out, so reordering its values would change the
    // meaning of documents already written.
    AddInteger(AJO, u"kind"_s, int32_t(ASource->Kind));
    AddInteger(AJO, u"iconId"_s, ASource->IconId);
}

void TCalvexa_Courses_JSONWriter::Write_CourseSession(const TCorso_Sessione* ASource, TJSONObject* AJO) const {
    if (!ASource || !AJO) return;
    AddString(AJO, u"sessionId"_s, ASource->SessionId);
    AddString(AJO, u"courseId"_s, ASource->CourseId);
    AddString(AJO, u"spaceId"_s, ASource->SpaceId);
    // The date-times are the UTC fields of the model, handed over without conversion. Because zero
    // values are left out, a reader has to take a missing "canceledDT" as zero.
    AddDateTime(AJO, u"startDT"_s, ASource->StartDateTimeUTC);
    AddDateTime(AJO, u"endDT"_s, ASource->EndDateTimeUTC);
    AddDateTime(AJO, u"canceledDT"_s, ASource->CanceledDateTimeUTC);
    AddString(AJO, u"name"_s, ASource->SessionName);
    AddString(AJO, u"description"_s, ASource->SessionDescription);
}

void TCalvexa_Courses_JSONWriter::Write_CourseParticipant(const TCorso_Partecipante* ASource, TJSONObject* AJO) const {
    if (!ASource || !AJO) return;
    AddString(AJO, u"participantId"_s, ASource->CourseParticipantID);
    AddString(AJO, u"courseId"_s, ASource->CourseId);
    // For a participant the shared keys "startDT" and "endDT" carry the dates of enrolment and
    // removal, not those of the course.
    AddDateTime(AJO, u"startDT"_s, ASource->IscrittoInDataUTC);
    AddDateTime(AJO, u"endDT"_s, ASource->RimossoInDataUTC);
    AddString(AJO, u"bookingId"_s, ASource->BookingId);
    AddString(AJO, u"bookindCode"_s, ASource->BookingCode);  // the key as the peers spell it
    AddString(AJO, u"customerId"_s, ASource->CustomerId);
    AddString(AJO, u"groupId"_s, ASource->Participant_GroupId);
    AddString(AJO, u"name"_s, ASource->ParticipantName);
    AddString(AJO, u"tel"_s, ASource->ParticipantTel);
    AddString(AJO, u"email"_s, ASource->ParticipantEmail);
    AddString(AJO, u"text1"_s, ASource->Text1);
    AddString(AJO, u"text2"_s, ASource->Text2);
    AddString(AJO, u"text3"_s, ASource->Text3);
    AddInteger(AJO, u"paymentStatus"_s, ASource->StatoPagamento);
    // Amounts are written even at zero, unlike the plain numbers above, so a reader finds both
    // totals in each participant.
    AddCurrency(AJO, u"totalPurchases"_s, ASource->TotaleAcquisti);
    AddCurrency(AJO, u"totalPayments"_s, ASource->TotalePagamenti);
}

// The fields of the course go first and the detail arrays land in the same object, beside them.
// Without details neither array is written, which in the object alone looks just like a course
// that has none.
void TCalvexa_Courses_JSONWriter::Write_Course(const TCorso* ASource, TJSONObject* AJO, bool AIncludeDetails) const {
    if (!ASource || !AJO) return;
    AddString(AJO, u"courseId"_s, ASource->CourseId);
    AddString(AJO, u"spaceId"_s, ASource->SpaceId);
    AddDateTime(AJO, u"startDT"_s, ASource->StartDateTimeUTC);
    AddDateTime(AJO, u"endDT"_s, ASource->EndDateTimeUTC);
    // Stored as the ordinal, like the kind of a space.
    AddInteger(AJO, u"state"_s, int32_t(ASource->CourseState));
    AddBoolean(AJO, u"isRegistrationOpen"_s, ASource->IscrizioniAperte);
    AddInteger(AJO, u"participantMin"_s, ASource->PartecipantiMin);
    AddInteger(AJO, u"participantMax"_s, ASource->PartecipantiMax);
    AddInteger(AJO, u"iconId"_s, ASource->IconId);
    AddCurrency(AJO, u"priceTotal"_s, ASource->Prezzo);
    AddString(AJO, u"name"_s, ASource->CourseName);
    AddString(AJO, u"description"_s, ASource->Description);
    AddString(AJO, u"text1"_s, ASource->Text1);
    AddString(AJO, u"text2"_s, ASource->Text2);
    AddString(AJO, u"text3"_s, ASource->Text3);
    if (AIncludeDetails) {
        Write_CourseSessionList_FromJSONObject(ASource->Sessions(), AJO);
        Write_CourseParticipantList_FromJSONObject(ASource->Partecipants(), AJO);
    }
}

// Each entry of the list gives one object in the same order; a null entry would give an empty
// object, since Write_Space returns early, so positions in the array match the list.
std::unique_ptr<TJSONArray> TCalvexa_Courses_JSONWriter::Write_Spaces(const TCourse_Space_List* ASource) const {
    if (!ASource || ASource->Count() == 0) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    for (const TCourse_Space* s : ASource->Items()) {
        auto jo = std::make_unique<TJSONObject>();
        Write_Space(s, jo.get());
        ja->Add(std::move(jo));
    }
    return ja;
}

// Returning null instead of an empty array is what lets the caller leave the key out altogether.
std::unique_ptr<TJSONArray> TCalvexa_Courses_JSONWriter::Write_CourseSessionList(const TCorso_Sessione_List* ASource) const {
    if (!ASource || ASource->Count() == 0) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    for (const TCorso_Sessione* s : ASource->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        Write_CourseSession(s, jo.get());
        ja->Add(std::move(jo));
    }
    return ja;
}

// Works as the session list does, with one object for each participant in the order ToArray gives.
std::unique_ptr<TJSONArray> TCalvexa_Courses_JSONWriter::Write_CourseParticipantList(
    const TCorso_Partecipante_List* ASource) const {
    if (!ASource || ASource->Count() == 0) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    for (const TCorso_Partecipante* p : ASource->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        Write_CourseParticipant(p, jo.get());
        ja->Add(std::move(jo));
    }
    return ja;
}

// Courses in a list always carry their details, so list documents and files hold sessions and
// participants too; only WriteCourse_ToString lets the caller choose.
std::unique_ptr<TJSONArray> TCalvexa_Courses_JSONWriter::Write_CourseList(const TCorso_List* ASource) const {
    if (!ASource || ASource->Count() == 0) return nullptr;
    auto ja = std::make_unique<TJSONArray>();
    for (const TCorso* c : ASource->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        Write_Course(c, jo.get(), true);
        ja->Add(std::move(jo));
    }
    return ja;
}

// Despite the name it writes into AJO. The key is added only when there is an array, so a reader
// must treat a missing "spaces" as an empty list. The three methods below follow the same rule
// with their own keys.
void TCalvexa_Courses_JSONWriter::Write_Spaces_FromJSONObject(const TCourse_Space_List* ASource, TJSONObject* AJO) const {
    if (!AJO) return;
    if (auto ja = Write_Spaces(ASource)) AJO->AddPair(u"spaces"_s, std::move(ja));
}

void TCalvexa_Courses_JSONWriter::Write_CourseSessionList_FromJSONObject(const TCorso_Sessione_List* ASource,
                                                                         TJSONObject* AJO) const {
    if (!AJO) return;
    if (auto ja = Write_CourseSessionList(ASource)) AJO->AddPair(u"courseSessions"_s, std::move(ja));
}

// Used both for the participants inside a course and for a document of their own, so the key is
// the same in either place.
void TCalvexa_Courses_JSONWriter::Write_CourseParticipantList_FromJSONObject(const TCorso_Partecipante_List* ASource,
                                                                             TJSONObject* AJO) const {
    if (!AJO) return;
    if (auto ja = Write_CourseParticipantList(ASource)) AJO->AddPair(u"courseParticipants"_s, std::move(ja));
}

void TCalvexa_Courses_JSONWriter::Write_CourseList_FromJSONObject(const TCorso_List* ASource, TJSONObject* AJO) const {
    if (!AJO) return;
    if (auto ja = Write_CourseList(ASource)) AJO->AddPair(u"courses"_s, std::move(ja));
}

// A single model sits under a singular key ("space") and a list under the plural ("spaces"), so a
// reader can tell the two documents apart by the key.
QString TCalvexa_Courses_JSONWriter::WriteSpace_ToString(const TCourse_Space* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) {
        auto jo = std::make_unique<TJSONObject>();
        Write_Space(ASource, jo.get());
        root.AddPair(u"space"_s, std::move(jo));
    });
}

// A null list gives an empty text, while an empty list gives a root object without the "spaces"
// key; callers can tell no data from no entries.
QString TCalvexa_Courses_JSONWriter::WriteSpaces_ToString(const TCourse_Space_List* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) { Write_Spaces_FromJSONObject(ASource, &root); });
}

QString TCalvexa_Courses_JSONWriter::WriteSession_ToString(const TCorso_Sessione* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) {
        auto jo = std::make_unique<TJSONObject>();
        Write_CourseSession(ASource, jo.get());
        root.AddPair(u"courseSession"_s, std::move(jo));
    });
}

// The list goes straight into the root, so no wrapper object is needed as it is for a single
// session.
QString TCalvexa_Courses_JSONWriter::WriteSessions_ToStringList(const TCorso_Sessione_List* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) { Write_CourseSessionList_FromJSONObject(ASource, &root); });
}

QString TCalvexa_Courses_JSONWriter::WriteParticipant_ToString(const TCorso_Partecipante* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) {
        auto jo = std::make_unique<TJSONObject>();
        Write_CourseParticipant(ASource, jo.get());
        root.AddPair(u"courseParticipant"_s, std::move(jo));
    });
}

QString TCalvexa_Courses_JSONWriter::WriteParticipants_ToStringList(const TCorso_Partecipante_List* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) { Write_CourseParticipantList_FromJSONObject(ASource, &root); });
}

// The flag stands in the root beside "course", not inside it. It tells a reader whether missing
// session and participant arrays mean that there are none or that they were not asked for.
QString TCalvexa_Courses_JSONWriter::WriteCourse_ToString(const TCorso* ASource, bool AIncludeDetails) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) {
        auto jo = std::make_unique<TJSONObject>();
        Write_Course(ASource, jo.get(), AIncludeDetails);
        root.AddPair(u"course"_s, std::move(jo));
        AddBoolean(&root, u"includeDetails"_s, AIncludeDetails);
    });
}

QString TCalvexa_Courses_JSONWriter::WriteToString(const TCorso_List* ASource) const {
    if (!ASource) return QString();
    return Document([&](TJSONObject& root) { Write_CourseList_FromJSONObject(ASource, &root); });
}

// A null list or empty path returns before the file is touched, so existing content stays. An
// empty list does get written, as a root without "courses", and so replaces what was stored.
bool TCalvexa_Courses_JSONWriter::WriteToFile(const TCorso_List* ASource, const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty() || !ASource) return false;
    // Document is not used here because the writing method takes the root object itself, not its
    // text; the catch keeps the same promise that no exception reaches the caller.
    try {
        TJSONObject root;
        Write_CourseList_FromJSONObject(ASource, &root);
        return WriteToFileAsUTF8(AFilePathAndName, &root);
    } catch (...) {
        return false;
    }
}

// Builds a writer for this one call, so its output matches that of an instance; a caller with
// several documents can keep one writer instead.
bool TCalvexa_Courses_JSONWriter::WriteToFile_Static(const TCorso_List* ASource, const QString& AFilePathAndName) {
    TCalvexa_Courses_JSONWriter w;
    return w.WriteToFile(ASource, AFilePathAndName);
}

QString TCalvexa_Courses_JSONWriter::WriteToString_Static(const TCorso_List* ASource) {
    TCalvexa_Courses_JSONWriter w;
    return w.WriteToString(ASource);
}
