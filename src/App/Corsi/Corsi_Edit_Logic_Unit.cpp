/*
 * Turns a course list and a course's sessions into grouped display rows, and edits one course or
 * session on a deep copy before it reaches the shared list. In both editors SetModel comes first:
 * it makes the copy and keeps a non-owning pointer to the list or course, which must outlive the
 * editing. UIToModel checks the input and writes it to the copy; Save runs UIToModel itself, then
 * puts the copy into the list. A course save also goes through the repository and is undone in the
 * list on failure, while a session save changes only the course in memory.
 */
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"

#include <QLocale>
#include <cmath>

#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/IRepository_Couses_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

namespace Corsi_Edit_Logic_Unit_detail {

// Marked as never returning, so callers may use a pointer right after their null check without an
// else branch.
[[noreturn]] void Raise() { throw Exception(u"Error Message"_s); }

// Converts to local time before cutting to the day. At UTC+2 a stored 22:00 of 31 May is midnight
// of 1 June; cutting first would give 31 May.
TDateTime LocalDayOf(TDateTime a_utc) { return DateTimeCore::DateOf(UTCToLocalTime(a_utc)); }

QTime TimeOfDay(TDateTime a_local) {
    int h, m, s, ms;
    DateTimeCore::DecodeTime(a_local, h, m, s, ms);
    return QTime(h, m, s, ms);
}

// The time part of a_day is ignored and seconds are dropped, so 10:30:45 becomes 10:30:00.
TDateTime At(TDateTime a_day, const QTime& a_time) {
    return DateTimeCore::ComposeDateTime(DateTimeCore::DateOf(a_day), DateTimeCore::EncodeTime(a_time.hour(), a_time.minute(), 0, 0));
}

QString T(TDateTime a_utc) { return UTCToLocalDateTimeText(a_utc); }

}  // namespace Corsi_Edit_Logic_Unit_detail

using namespace Corsi_Edit_Logic_Unit_detail;

// --- lists ---

QString TCorsi_Elenco::D(TDateTime a_utc) {
    const TDateTime local = UTCToLocalTime(a_utc);
    return QLocale().toString(DateTimeCore::ToQDate(local), u"ddd "_s + QLocale().dateFormat(QLocale::ShortFormat));
}

QList<TCorsi_RigaElenco> TCorsi_Elenco::Courses(const TCorso_List* a_courses) {
    QList<TCorsi_RigaElenco> rows;
    if (!a_courses) return rows;
    // The index is the display order and must match the group names below. Inside a group the
    // courses keep the order of ToArray.
    QList<TCorso*> groups[3];
    for (TCorso* c : a_courses->ToArray()) {
        switch (c->CourseState) {
            case TCourseStateEnum::cs_InPreparazione: groups[0].append(c); break;
            case TCourseStateEnum::cs_Annullato:
            case TCourseStateEnum::cs_Terminato: groups[2].append(c); break;
            // Every state not named above lands under "In corso", and so would a state added to
            // the enum later.
            default: groups[1].append(c); break;
        }
    }
    const QString names[3] = {u"In preparazione"_s, u"In corso"_s, u"Terminati"_s};
    for (int g = 0; g < 3; ++g) {
        if (groups[g].isEmpty()) continue;
        rows.append({true, names[g], QString(), QString()});
        for (const TCorso* c : groups[g]) {
            // Asked of the course itself, not derived from its group; it hides both the session
            // count and the enrolment state.
            const bool over = c->ItsCanceledOrOver();
            QString second;
            // Without a next session the second line starts directly with the course's dates.
            if (const TCorso_Sessione* next = c->Sessions()->Find_Next()) {
                second = u"Successivo: "_s + D(next->StartDateTimeUTC) + u", "_s;
                if (!next->SessionName.isEmpty()) second += next->SessionName + u" "_s;
            }
            second += D(c->StartDateTimeUTC) + u" - "_s + D(c->EndDateTimeUTC);
            if (!over) {
                const int n = c->Sessions()->Count_NotCancelled();
                // Only exactly one session takes the singular; none gives "(0 sessioni)".
                second += n == 1 ? u" (1 sessione)"_s : Format(u" (%d sessioni)"_s, {n});
            }
            QString detail = u"Partecipanti: "_s + QString::number(c->Partecipants()->Count_IsStillAttending());
            // A limit of 0 or less counts as not set: 5 and 12 give "(5 - 12)", 5 and 0 give
            // "(min. 5)", and with neither set nothing is added.
            if (c->PartecipantiMin > 0 && c->PartecipantiMax > 0)
                detail += Format(u" (%d - %d)"_s, {c->PartecipantiMin, c->PartecipantiMax});
            else if (c->PartecipantiMin > 0)
                detail += Format(u" (min. %d)"_s, {c->PartecipantiMin});
            else if (c->PartecipantiMax > 0)
                detail += Format(u" (max. %d)"_s, {c->PartecipantiMax});
            if (!over) detail += c->IscrizioniAperte ? u"  Iscrizioni aperte"_s : u"  Iscrizioni chiuse"_s;
            rows.append({false, c->CourseName + u"\n"_s + second, detail, c->CourseId});
        }
    }
    return rows;
}

QList<TCorsi_RigaElenco> TCorsi_Elenco::Sessions(const TCorso* a_course) {
    QList<TCorsi_RigaElenco> rows;
    if (!a_course) return rows;
    QList<TCorso_Sessione*> groups[3];
    for (TCorso_Sessione* s : a_course->Sessions()->ToArray()) {
        // Cancellation is tested before the end time, so a cancelled session stays under
        // "Annullate" even after its time has passed.
        if (s->IsCancelled())
            groups[1].append(s);
        else if (s->IsSessionEnded())
            groups[2].append(s);
        else
            groups[0].append(s);
    }
    const QString names[3] = {u"In corso"_s, u"Annullate"_s, u"Terminate"_s};
    for (int g = 0; g < 3; ++g) {
        if (groups[g].isEmpty()) continue;
        rows.append({true, names[g], QString(), QString()});
        for (const TCorso_Sessione* s : groups[g])
            rows.append({false, s->SessionName + u"\n"_s + T(s->StartDateTimeUTC) + u" - "_s + T(s->EndDateTimeUTC),
                         s->IsCancelled() ? u"Annullata il "_s + T(s->CanceledDateTimeUTC) : s->SessionDescription,
                         s->SessionId});
    }
    return rows;
}

// --- course editor ---

TCourse_EditController::TCourse_EditController() = default;
// Defined here because the header only forward-declares TCorso, and unique_ptr needs the complete
// type to delete it.
TCourse_EditController::~TCourse_EditController() = default;

void TCourse_EditController::SetModel(TCorso_List* ACourses, const QString& ACourseId) {
    FCourses_Weak = ACourses;
    FInput_CourseId = ACourseId;
    // Dropped before the lookup, so when the key is not found and Raise throws, no copy of an
    // earlier course is left to be edited.
    FModelEdit.reset();
    if (ACourseId != kAddCourse) {
        FIsEdit = true;
        const TCorso* c = ACourses ? ACourses->Find_byCourseId(ACourseId) : nullptr;
        if (!c) Raise();
        // A clone keeps the list's course untouched until Save, so an abandoned edit needs no
        // undo.
        FModelEdit = c->DeepClone();
        return;
    }
    FIsEdit = false;
    FModelEdit = std::make_unique<TCorso>();
    FModelEdit->SetNewPrimaryKey();
    FModelEdit->CourseState = TCourseStateEnum::cs_InPreparazione;
    FModelEdit->IscrizioniAperte = true;
    const TDateTime today = TClock::Today();
    // Local midnight is converted, so at UTC+2 the stored value is 22:00 of the previous day.
    // StartDay converts it back to the intended day.
    FModelEdit->StartDateTimeUTC = LocalTimeToUTC(today);
    FModelEdit->EndDateTimeUTC = LocalTimeToUTC(DateTimeCore::IncDay(today, 1));
}

TDateTime TCourse_EditController::StartDay() const { return FModelEdit ? LocalDayOf(FModelEdit->StartDateTimeUTC) : 0; }
TDateTime TCourse_EditController::EndDay() const { return FModelEdit ? LocalDayOf(FModelEdit->EndDateTimeUTC) : 0; }

// All checks run before the first assignment, so refused input leaves the edit copy as it was.
// Only the first reason found is returned.
QString TCourse_EditController::UIToModel(const QString& a_name, TDateTime a_startDay, TDateTime a_endDay) {
    if (!FModelEdit) return u"Modello assente."_s;
    const QString name = a_name.trimmed();
    if (name.isEmpty()) return u"Il nome del corso è obbligatorio."_s;
    if (!FCourses_Weak) return u"Elenco corsi esistenti assente."_s;
    // The course's own key goes along so that a course keeping its name is not taken for a
    // duplicate of itself.
    if (FCourses_Weak->NameExists(name, FModelEdit->CourseId))
        return Format(u"Il nome \"%s\" è già utilizzato per un corso."_s, {name});
    const TDateTime start = DateTimeCore::DateOf(a_startDay);
    const TDateTime end = DateTimeCore::DateOf(a_endDay);
    // Equal days pass, which allows a course of a single day.
    if (start > end) return u"Data iniziale non può essere successiva a Data finale."_s;
    FModelEdit->CourseName = name;
    FModelEdit->StartDateTimeUTC = LocalTimeToUTC(start);
    FModelEdit->EndDateTimeUTC = LocalTimeToUTC(end);
    return QString();
}

QString TCourse_EditController::Save(const QString& a_name, TDateTime a_startDay, TDateTime a_endDay,
                                     const std::shared_ptr<IRepository_Courses>& a_repository) {
    const QString reason = UIToModel(a_name, a_startDay, a_endDay);
    if (!reason.isEmpty()) return u"Non è possibile salvare.\n"_s + reason;
    if (!FCourses_Weak) Raise();
    TCorso* target = nullptr;
    std::unique_ptr<TCorso> before;
    if (FIsEdit) {
        // Looked up again by key instead of keeping a pointer since SetModel; a course removed
        // from the list in the meantime raises here.
        target = FCourses_Weak->Find_byCourseId(FInput_CourseId);
        if (!target) Raise();
        // Taken before the list's course is overwritten; it is the only source for the rollback
        // below.
        before = target->DeepClone();
        target->DeepCopy(FModelEdit.get());
    } else {
        // The list receives its own clone and the controller keeps the edit copy, so the operator
        // can correct the input and save again after a failure. Reading the last item back relies
        // on Add appending.
        FCourses_Weak->Add(FModelEdit->DeepClone());
        target = FCourses_Weak->Items(FCourses_Weak->Count() - 1);
    }
    QString error;
    std::unique_ptr<TCorso> saved;
    try {
        // A missing repository counts as a failed save, with no further error text.
        saved = a_repository ? a_repository->Course_SaveOne(target, error) : nullptr;
    } catch (const std::exception& e) {
        // The exception becomes error text instead of leaving the method, because the list still
        // has to be rolled back.
        error = QString::fromUtf8(e.what());
    }
    // Null stands for a refused save, an exception or a missing repository. An existing course is
    // restored in place, so the list keeps the same object; an added one is removed by its key.
    if (!saved) {
        // The list shows only what was stored.
        if (before)
            target->DeepCopy(before.get());
        else
            FCourses_Weak->Delete(target->CourseId);
        return u"Errore: Salvataggio non riuscito.\n"_s + error;
    }
    // Only the key is taken from the repository's answer; the other fields in the list stay as
    // edited.
    target->CourseId = saved->CourseId;
    return QString();
}

// --- session editor ---

TSession_EditController::TSession_EditController() = default;
TSession_EditController::~TSession_EditController() = default;

// Works like the course editor's SetModel: a repeated call drops the earlier copy, and an unknown
// key raises with no copy left behind.
void TSession_EditController::SetModel(TCorso* ACourse, const QString& ASessionId) {
    FCourse_Weak = ACourse;
    FInput_SessionId = ASessionId;
    FModelEdit.reset();
    if (ASessionId != kAddSession) {
        FIsEdit = true;
        const TCorso_Sessione* s = ACourse ? ACourse->Sessions()->Find_bySessionId(ASessionId) : nullptr;
        if (!s) Raise();
        FModelEdit = s->DeepClone();
        return;
    }
    FIsEdit = false;
    FModelEdit = std::make_unique<TCorso_Sessione>();
    FModelEdit->SetNewSessionId();
    // A new session can be prepared without a course, but Save then raises.
    if (ACourse) FModelEdit->CourseId = ACourse->CourseId;
    const TDateTime today = TClock::Today();
    FModelEdit->StartDateTimeUTC = LocalTimeToUTC(At(today, QTime(10, 0)));
    FModelEdit->EndDateTimeUTC = LocalTimeToUTC(At(today, QTime(11, 0)));
}

TDateTime TSession_EditController::Day() const { return FModelEdit ? LocalDayOf(FModelEdit->StartDateTimeUTC) : 0; }
QTime TSession_EditController::StartTime() const {
    // Without an edit copy the answer is an invalid QTime, not midnight.
    return FModelEdit ? TimeOfDay(UTCToLocalTime(FModelEdit->StartDateTimeUTC)) : QTime();
}
QTime TSession_EditController::EndTime() const {
    return FModelEdit ? TimeOfDay(UTCToLocalTime(FModelEdit->EndDateTimeUTC)) : QTime();
}

// Hour 22 gives 22:00 to 23:00. Hour 23 moves only the start, since 24:00 is not a valid QTime.
void TSession_EditController::StartHour(int a_hour, QTime& a_start, QTime& a_end) {
    a_start = QTime(a_hour, 0);
    if (a_hour <= 22) a_end = QTime(a_hour + 1, 0);
}

void TSession_EditController::Duration(int a_hours, int a_minutes, const QTime& a_start, QTime& a_end) {
    // A zero duration leaves the end time as it is.
    if (a_hours == 0 && a_minutes == 0) return;
    // Counted in minutes since midnight: 10:30 plus 1 h 45 min is 630 + 105 = 735, which is 12:15.
    // 22:30 plus 1 h 30 min reaches 1440 and is ignored.
    const int minutes = a_start.hour() * 60 + a_start.minute() + a_hours * 60 + a_minutes;
    if (minutes >= 24 * 60) return;  // past midnight: nothing changes
    a_end = QTime(minutes / 60, minutes % 60);
}

// Both times are placed on the same day, so a session cannot run past midnight; equal times pass.
// Unlike a course name, the session name is stored as typed and may be empty.
QString TSession_EditController::UIToModel(const QString& a_name, TDateTime a_day, const QTime& a_start, const QTime& a_end) {
    if (!FModelEdit) return u"Modello assente."_s;
    const TDateTime start = At(a_day, a_start);
    const TDateTime end = At(a_day, a_end);
    if (start > end) return u"Ora iniziale non può essere successiva a ora finale."_s;
    FModelEdit->SessionName = a_name;
    FModelEdit->StartDateTimeUTC = LocalTimeToUTC(start);
    FModelEdit->EndDateTimeUTC = LocalTimeToUTC(end);
    return QString();
}

QString TSession_EditController::Save(const QString& a_name, TDateTime a_day, const QTime& a_start, const QTime& a_end) {
    const QString reason = UIToModel(a_name, a_day, a_start, a_end);
    if (!reason.isEmpty()) return u"Non è possibile salvare.\n"_s + reason;
    if (!FCourse_Weak) Raise();
    if (FIsEdit) {
        TCorso_Sessione* s = FCourse_Weak->Sessions()->Find_bySessionId(FInput_SessionId);
        if (!s) Raise();
        // Copied into the existing object, so the session keeps its place in the course.
        s->DeepCopy(FModelEdit.get());
    } else {
        FCourse_Weak->Sessions()->Add(FModelEdit->DeepClone());
    }
    return QString();
}
