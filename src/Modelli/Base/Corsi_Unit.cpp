/*
 * Implements copying, key creation, state checks, searching and sorting for courses, sessions,
 * participants and spaces. Each list owns its items in insertion order, while searches and sorted
 * arrays hand out plain pointers that die with the item. A course owns one session list and one
 * participant list, so copying a course copies both trees. Keys are created only on request, and
 * an item without one carries an empty text, which the existence checks refuse to match.
 */
#include "Modelli/Base/Corsi_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

namespace Corsi_Unit_detail {

// Locale-aware and case-sensitive, as the lists sort.
int CompareText(const QCollator& a_c, const QString& a, const QString& b) { return a_c.compare(a, b); }

// Built afresh for each sort with Qt's default locale, so the order of names can differ between
// machines.
QCollator SortCollator() {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

// Compares instead of subtracting, so no pair of values can overflow the result.
int CompareInt(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Works on its own copy of the pointer list, so the owning list keeps insertion order. The
// comparator is three-way, and just a negative result puts the first item ahead; equal items stay
// in the order they were added.
template <class T, class Cmp>
QList<T*> Sorted(QList<T*> a_items, Cmp a_cmp) {
    // Stable: the millisecond tolerance of the date comparison is not a strict ordering.
    std::stable_sort(a_items.begin(), a_items.end(), [&](const T* a, const T* b) { return a_cmp(*a, *b) < 0; });
    return a_items;
}

}  // namespace Corsi_Unit_detail

using namespace Corsi_Unit_detail;

// --- space ---

void TCourse_Space::Clear() { *this = TCourse_Space(); }

// A plain member copy is a full clone here because the class holds only values. The key is copied
// too, so the clone counts as the same space until it is given another.
std::unique_ptr<TCourse_Space> TCourse_Space::DeepClone() const { return std::make_unique<TCourse_Space>(*this); }

void TCourse_Space::DeepCopy(const TCourse_Space* ASource) {
    if (ASource == this) return;
    if (ASource)
        *this = *ASource;
    else
        Clear();
}

void TCourse_Space::SetNewSpaceId_IfIsNull() {
    if (SpaceId.isEmpty()) SpaceId = TQBX_GUIDHelper::NewGUID_AsString();
}

// --- session ---

void TCorso_Sessione::Clear() { *this = TCorso_Sessione(); }

std::unique_ptr<TCorso_Sessione> TCorso_Sessione::DeepClone() const { return std::make_unique<TCorso_Sessione>(*this); }

void TCorso_Sessione::DeepCopy(const TCorso_Sessione* ASource) {
    if (ASource == this) return;
    if (ASource)
        *this = *ASource;
    else
        Clear();
}

void TCorso_Sessione::SetNewPrimaryKey_ifRequired() {
    if (SessionId.isEmpty()) SetNewSessionId();
}

void TCorso_Sessione::SetNewSessionId() { SessionId = TQBX_GUIDHelper::NewGUID_AsString(); }

bool TCorso_Sessione::IsSessionEnded() const { return TClock::NowUTC() > EndDateTimeUTC; }

// A second call changes nothing, so the recorded time stays that of the first cancellation.
void TCorso_Sessione::CancelSession() {
    if (!IsCancelled()) CanceledDateTimeUTC = TClock::NowUTC();
}

// --- participant ---

void TCorso_Partecipante::Clear() { *this = TCorso_Partecipante(); }

std::unique_ptr<TCorso_Partecipante> TCorso_Partecipante::DeepClone() const {
    return std::make_unique<TCorso_Partecipante>(*this);
}

void TCorso_Partecipante::DeepCopy(const TCorso_Partecipante* ASource) {
    if (ASource == this) return;
    if (ASource)
        *this = *ASource;
    else
        Clear();
}

// An existing key is left alone, which lets a save tell an update from a new enrolment.
void TCorso_Partecipante::SetNewPrimaryKey_ifRequired() {
    if (CourseParticipantID.isEmpty()) SetNewPrimaryKey();
}

void TCorso_Partecipante::SetNewPrimaryKey() { CourseParticipantID = TQBX_GUIDHelper::NewGUID_AsString(); }

// Removal is a mark, not a deletion: the participant stays in the list with the time of the first
// removal, and Count_IsStillAttending stops counting it.
void TCorso_Partecipante::CancelParticipation() {
    if (RimossoInDataUTC == 0) RimossoInDataUTC = TClock::NowUTC();
}

// --- course ---

TCorso::TCorso()
    : FSessions(std::make_unique<TCorso_Sessione_List>()), FPartecipants(std::make_unique<TCorso_Partecipante_List>()) {}

TCorso::~TCorso() = default;

// The owned lists make the class non-copyable, so fields are reset one by one; a new field must be
// added here and in DeepCopy. The two list objects are emptied, not replaced, so pointers from
// Sessions() and Partecipants() stay valid.
void TCorso::Clear() {
    CourseId.clear();
    CourseState = TCourseStateEnum::cs_InPreparazione;
    IscrizioniAperte = false;
    PartecipantiMin = 0;
    PartecipantiMax = 0;
    SpaceId.clear();
    StartDateTimeUTC = 0;
    EndDateTimeUTC = 0;
    IconId = 0;
    Prezzo = Currency();
    CourseName.clear();
    Description.clear();
    Text1.clear();
    Text2.clear();
    Text3.clear();
    FSessions->Clear();
    FPartecipants->Clear();
}

std::unique_ptr<TCorso> TCorso::DeepClone() const {
    auto r = std::make_unique<TCorso>();
    r->DeepCopy(this);
    return r;
}

// Copying from itself must stop early, and a null source clears the course.
void TCorso::DeepCopy(const TCorso* ASource) {
    if (ASource == this) return;
    if (!ASource) {
        Clear();
        return;
    }
    CourseId = ASource->CourseId;
    CourseState = ASource->CourseState;
    IscrizioniAperte = ASource->IscrizioniAperte;
    PartecipantiMin = ASource->PartecipantiMin;
    PartecipantiMax = ASource->PartecipantiMax;
    SpaceId = ASource->SpaceId;
    StartDateTimeUTC = ASource->StartDateTimeUTC;
    EndDateTimeUTC = ASource->EndDateTimeUTC;
    IconId = ASource->IconId;
    Prezzo = ASource->Prezzo;
    CourseName = ASource->CourseName;
    Description = ASource->Description;
    Text1 = ASource->Text1;
    Text2 = ASource->Text2;
    Text3 = ASource->Text3;
    // Both lists are rebuilt from clones: pointers to this course's former sessions or
    // participants dangle afterwards, while the source shares nothing with the copy.
    FSessions->DeepCopy(ASource->FSessions.get());
    FPartecipants->DeepCopy(ASource->FPartecipants.get());
}

void TCorso::SetNewPrimaryKey_ifRequired() {
    if (CourseId.isEmpty()) SetNewPrimaryKey();
}

void TCorso::SetNewPrimaryKey() { CourseId = TQBX_GUIDHelper::NewGUID_AsString(); }

bool TCorso::ItsCanceledOrOver() const {
    switch (CourseState) {
        case TCourseStateEnum::cs_Annullato:
        case TCourseStateEnum::cs_Terminato:
            return true;
        case TCourseStateEnum::cs_InPreparazione:
        case TCourseStateEnum::cs_VisibileAlPubblico:
            return TClock::NowUTC() > EndDateTimeUTC;
    }
    // Reached only by a number outside the enum, for example 7 read from a file.
    return false;
}

// --- lists ---

std::unique_ptr<TCourse_Space_List> TCourse_Space_List::DeepClone() const {
    auto r = std::make_unique<TCourse_Space_List>();
    r->DeepCopy(this);
    return r;
}

TCourse_Space* TCourse_Space_List::Find_bySpaceId(const QString& ASpaceId) const {
    return FindIf([&](const TCourse_Space& s) { return s.SpaceId == ASpaceId; });
}

// Removes the first match only; a second space with the same key would remain. An unknown key
// changes nothing.
void TCourse_Space_List::Delete(const QString& ASpaceId) {
    RemoveIf([&](const TCourse_Space& s) { return s.SpaceId == ASpaceId; });
}

QList<TCourse_Space*> TCourse_Space_List::ToArray(TCourse_Space_OrderBy AOrderBy) const {
    // Any order value other than csob_SpaceName, even one outside the enum, gives insertion order.
    if (AOrderBy != TCourse_Space_OrderBy::csob_SpaceName) return Items();
    const QCollator c = SortCollator();
    return Sorted(Items(), [&](const TCourse_Space& a, const TCourse_Space& b) { return CompareText(c, a.Name, b.Name); });
}

std::unique_ptr<TCorso_Sessione_List> TCorso_Sessione_List::DeepClone() const {
    auto r = std::make_unique<TCorso_Sessione_List>();
    r->DeepCopy(this);
    return r;
}

TCorso_Sessione* TCorso_Sessione_List::Find_bySessionId(const QString& ASessionId) const {
    return FindIf([&](const TCorso_Sessione& s) { return s.SessionId == ASessionId; });
}

void TCorso_Sessione_List::Delete(const QString& ASessionId) {
    RemoveIf([&](const TCorso_Sessione& s) { return s.SessionId == ASessionId; });
}

bool TCorso_Sessione_List::SessionIdExists(const QString& ASessionId) const {
    // The empty text is refused first, since a session that has no key yet would otherwise match
    // it.
    return !ASessionId.isEmpty() && Find_bySessionId(ASessionId) != nullptr;
}

int TCorso_Sessione_List::Count_NotCancelled() const {
    return int(std::count_if(FItems.begin(), FItems.end(), [](const auto& s) { return !s->IsCancelled(); }));
}

QList<TCorso_Sessione*> TCorso_Sessione_List::ToArray() const {
    return Sorted(Items(), [](const TCorso_Sessione& a, const TCorso_Sessione& b) {
        // The end time decides only between equal starts: 9:00-11:00 comes after 9:00-10:00.
        const int r = DateTimeCore::CompareDateTime(a.StartDateTimeUTC, b.StartDateTimeUTC);
        return r != 0 ? r : DateTimeCore::CompareDateTime(a.EndDateTimeUTC, b.EndDateTimeUTC);
    });
}

TCorso_Sessione* TCorso_Sessione_List::Find_Next() const {
    // The clock is read once, so all sessions are measured against the same moment.
    const TDateTime now = TClock::NowUTC();
    // Sorting first makes the first hit the earliest one. At 10:05 a session that began at 10:00
    // is passed over even while still running, and one at 11:00 is returned unless cancelled.
    for (TCorso_Sessione* s : ToArray())
        if (!s->IsCancelled() && DateTimeCore::CompareDateTime(s->StartDateTimeUTC, now) >= 0) return s;
    return nullptr;
}

std::unique_ptr<TCorso_Partecipante_List> TCorso_Partecipante_List::DeepClone() const {
    auto r = std::make_unique<TCorso_Partecipante_List>();
    r->DeepCopy(this);
    return r;
}

TCorso_Partecipante* TCorso_Partecipante_List::Find(const QString& AParticipantId) const {
    return FindIf([&](const TCorso_Partecipante& p) { return p.CourseParticipantID == AParticipantId; });
}

bool TCorso_Partecipante_List::Delete(const QString& AParticipantId) {
    return RemoveIf([&](const TCorso_Partecipante& p) { return p.CourseParticipantID == AParticipantId; });
}

bool TCorso_Partecipante_List::IdExists(const QString& AParticipantId) const {
    return !AParticipantId.isEmpty() && Find(AParticipantId) != nullptr;
}

int TCorso_Partecipante_List::Count_IsStillAttending() const {
    return int(std::count_if(FItems.begin(), FItems.end(), [](const auto& p) { return p->IsStillAttending(); }));
}

QList<TCorso_Partecipante*> TCorso_Partecipante_List::ToArray() const {
    const QCollator c = SortCollator();
    return Sorted(Items(), [&](const TCorso_Partecipante& a, const TCorso_Partecipante& b) {
        // Names are compared with case, and people of the same name follow in order of enrolment.
        const int r = CompareText(c, a.ParticipantName, b.ParticipantName);
        return r != 0 ? r : DateTimeCore::CompareDateTime(a.IscrittoInDataUTC, b.IscrittoInDataUTC);
    });
}

std::unique_ptr<TCorso_List> TCorso_List::DeepClone() const {
    auto r = std::make_unique<TCorso_List>();
    r->DeepCopy(this);
    return r;
}

TCorso* TCorso_List::Find_byCourseId(const QString& ACourseId) const {
    return FindIf([&](const TCorso& c) { return c.CourseId == ACourseId; });
}

void TCorso_List::Delete(const QString& ACourseId) {
    RemoveIf([&](const TCorso& c) { return c.CourseId == ACourseId; });
}

TCorso* TCorso_List::Find_bySessionId(const QString& ASessionId) const {
    // Searches the sessions of each course in turn and returns the owning course, not the session;
    // the first course holding the key wins.
    return FindIf([&](const TCorso& c) { return c.Sessions()->Find_bySessionId(ASessionId) != nullptr; });
}

TCorso* TCorso_List::Find_byParticipantId(const QString& AParticipantId) const {
    return FindIf([&](const TCorso& c) { return c.Partecipants()->Find(AParticipantId) != nullptr; });
}

bool TCorso_List::NameExists(const QString& ACourseName, const QString& AIgnoreCourseId) const {
    // Uses its own case-insensitive collator, unlike the sorts: "Yoga" and "yoga" clash here but
    // are ordered as different texts in ToArray.
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    for (const auto& i : FItems) {
        // Lets a course keep its own name when it is edited. An empty ignore key skips no course,
        // which suits a course not yet saved.
        if (!AIgnoreCourseId.isEmpty() && i->CourseId == AIgnoreCourseId) continue;
        if (c.compare(i->CourseName, ACourseName) == 0) return true;
    }
    return false;
}

QList<TCorso*> TCorso_List::ToArray() const {
    const QCollator c = SortCollator();
    return Sorted(Items(), [&](const TCorso& a, const TCorso& b) {
        // Each further key is consulted only on a tie. Two courses with equal start and name are
        // ordered by state number, so cs_InPreparazione (0) precedes cs_Annullato (2).
        int r = DateTimeCore::CompareDateTime(a.StartDateTimeUTC, b.StartDateTimeUTC);
        if (r == 0) r = CompareText(c, a.CourseName, b.CourseName);
        if (r == 0) r = CompareInt(int64_t(a.CourseState), int64_t(b.CourseState));
        if (r == 0) r = DateTimeCore::CompareDateTime(a.EndDateTimeUTC, b.EndDateTimeUTC);
        return r;
    });
}
