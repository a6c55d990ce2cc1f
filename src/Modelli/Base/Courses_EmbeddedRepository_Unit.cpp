#include "Courses_EmbeddedRepository_Unit.h"

#include <QFileInfo>

#include "Calvexa_Courses_JSONWriter_Unit.h"
#include "Corsi_Unit.h"
#include "Courses_JSONReader_Unit.h"
#include "Courses_LocalFile_Unit.h"
#include "Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace Courses_EmbeddedRepository_Unit_detail {

const QString kErrorMessage = u"Error Message"_s;

}  // namespace Courses_EmbeddedRepository_Unit_detail

using namespace Courses_EmbeddedRepository_Unit_detail;

TCourses_EmbeddedRepository::TCourses_EmbeddedRepository(QString a_coursesFile, QString a_spacesFile)
    : FCoursesFile(std::move(a_coursesFile)), FSpacesFile(std::move(a_spacesFile)) {}

QString TCourses_EmbeddedRepository::CoursesFile() const {
    return FCoursesFile.isEmpty() ? TCourses_LocalFile::GetFilePathAndName() : FCoursesFile;
}

QString TCourses_EmbeddedRepository::SpacesFile() const {
    return FSpacesFile.isEmpty() ? TCourses_LocalFile::GetFilePathAndName_Spaces() : FSpacesFile;
}

// --- courses ---

std::unique_ptr<TCorso_List> TCourses_EmbeddedRepository::Course_SelectAll() {
    try {
        const QString file = CoursesFile();
        if (!QFileInfo(file).exists()) return std::make_unique<TCorso_List>();
        return TCalvexa_Courses_JSONReader::CreateFromFile_Static(file);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TCorso> TCourses_EmbeddedRepository::Course_SelectOne(const QString& ACourseId) {
    if (ACourseId.isEmpty()) return nullptr;
    const auto all = Course_SelectAll();
    const TCorso* c = all ? all->Find_byCourseId(ACourseId) : nullptr;
    return c ? c->DeepClone() : nullptr;
}

std::unique_ptr<TCorso_List> TCourses_EmbeddedRepository::Course_SaveAll(const TCorso_List* ACourses) {
    if (!ACourses) return nullptr;
    try {
        if (!TCalvexa_Courses_JSONWriter::WriteToFile_Static(ACourses, CoursesFile())) return nullptr;
        return ACourses->DeepClone();
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TCorso> TCourses_EmbeddedRepository::Course_SaveOne(const TCorso* ACourse, QString& AErrorText) {
    AErrorText.clear();
    if (!ACourse) return nullptr;
    auto all = Course_SelectAll();
    if (!all) return nullptr;
    QString key = ACourse->CourseId;
    if (TCorso* stored = key.isEmpty() ? nullptr : all->Find_byCourseId(key)) {
        stored->DeepCopy(ACourse);
    } else {
        auto copy = ACourse->DeepClone();
        copy->SetNewPrimaryKey_ifRequired();
        key = copy->CourseId;
        all->Add(std::move(copy));
    }
    if (!Course_SaveAll(all.get())) return nullptr;
    const TCorso* saved = all->Find_byCourseId(key);
    return saved ? saved->DeepClone() : nullptr;
}

bool TCourses_EmbeddedRepository::Course_DeleteAll() {
    auto all = Course_SelectAll();
    if (!all) return true;
    all->Clear();
    return Course_SaveAll(all.get()) != nullptr;
}

bool TCourses_EmbeddedRepository::Course_DeleteOne(const QString& ACourseId) {
    if (ACourseId.isEmpty()) return true;
    auto all = Course_SelectAll();
    if (!all) return false;
    all->Delete(ACourseId);
    return Course_SaveAll(all.get()) != nullptr;
}

std::unique_ptr<TCorso_Sessione> TCourses_EmbeddedRepository::Session_SaveOne(const TCorso_Sessione* ASession) {
    if (!ASession) return nullptr;
    if (ASession->CourseId.isEmpty()) throw Exception(kErrorMessage);
    auto all = Course_SelectAll();
    if (!all) return nullptr;
    TCorso* course = all->Find_byCourseId(ASession->CourseId);
    if (!course) throw Exception(kErrorMessage);
    QString key = ASession->SessionId;
    if (TCorso_Sessione* stored = key.isEmpty() ? nullptr : course->Sessions()->Find_bySessionId(key)) {
        stored->DeepCopy(ASession);
    } else {
        auto copy = ASession->DeepClone();
        copy->SetNewPrimaryKey_ifRequired();
        key = copy->SessionId;
        course->Sessions()->Add(std::move(copy));
    }
    if (!Course_SaveAll(all.get())) return nullptr;
    const TCorso_Sessione* saved = course->Sessions()->Find_bySessionId(key);
    return saved ? saved->DeepClone() : nullptr;
}

bool TCourses_EmbeddedRepository::Session_DeleteOne(const QString& ASessionId) {
    if (ASessionId.isEmpty()) throw Exception(kErrorMessage);
    auto all = Course_SelectAll();
    if (!all) return false;
    TCorso* course = all->Find_bySessionId(ASessionId);
    if (!course) return false;
    course->Sessions()->Delete(ASessionId);
    return Course_SaveAll(all.get()) != nullptr;
}

std::unique_ptr<TCorso_Partecipante> TCourses_EmbeddedRepository::Participant_SaveOne(
    const TCorso_Partecipante* AParticipant) {
    if (!AParticipant) return nullptr;
    if (AParticipant->CourseId.isEmpty()) throw Exception(kErrorMessage);
    auto all = Course_SelectAll();
    if (!all) return nullptr;
    TCorso* course = all->Find_byCourseId(AParticipant->CourseId);
    if (!course) throw Exception(kErrorMessage);
    QString key = AParticipant->CourseParticipantID;
    if (TCorso_Partecipante* stored = key.isEmpty() ? nullptr : course->Partecipants()->Find(key)) {
        stored->DeepCopy(AParticipant);
    } else {
        auto copy = AParticipant->DeepClone();
        copy->SetNewPrimaryKey_ifRequired();
        key = copy->CourseParticipantID;
        course->Partecipants()->Add(std::move(copy));
    }
    if (!Course_SaveAll(all.get())) return nullptr;
    const TCorso_Partecipante* saved = course->Partecipants()->Find(key);
    return saved ? saved->DeepClone() : nullptr;
}

bool TCourses_EmbeddedRepository::Participant_DeleteOne(const QString& AParticipantId) {
    if (AParticipantId.isEmpty()) throw Exception(kErrorMessage);
    auto all = Course_SelectAll();
    if (!all) return false;
    TCorso* course = all->Find_byParticipantId(AParticipantId);
    if (!course) return false;
    (void)course->Partecipants()->Delete(AParticipantId);
    return Course_SaveAll(all.get()) != nullptr;
}

// --- spaces ---

std::unique_ptr<TCourse_Space_List> TCourses_EmbeddedRepository::Spaces_SelectAll() {
    try {
        const QString file = SpacesFile();
        if (!QFileInfo(file).isFile()) return nullptr;
        TCalvexa_Courses_JSONReader reader;
        QString text;
        if (!reader.ReadFile_AsString(u"coursesSpaces"_s, file, text)) return nullptr;
        return TCalvexa_Courses_JSONReader::Read_Spaces_FromString(text);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TCourse_Space> TCourses_EmbeddedRepository::Space_SelectOne(const QString& ACourseSpaceId) {
    const auto all = Spaces_SelectAll();
    const TCourse_Space* s = all ? all->Find_bySpaceId(ACourseSpaceId) : nullptr;
    return s ? s->DeepClone() : nullptr;
}

std::unique_ptr<TCourse_Space_List> TCourses_EmbeddedRepository::Spaces_SaveAll(const TCourse_Space_List* AModel) {
    if (!AModel) return nullptr;
    try {
        const TCalvexa_Courses_JSONWriter writer;
        const QString text = writer.WriteSpaces_ToString(AModel);
        if (text.isEmpty()) return nullptr;
        QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
        bytes += text.toUtf8();
        TQBX_JsonRWBase::WriteFile_Atomically(SpacesFile(), bytes, false);
        return AModel->DeepClone();
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TCourse_Space> TCourses_EmbeddedRepository::CourseSpace_SaveOne(const TCourse_Space* ASpace) {
    if (!ASpace) return nullptr;
    auto all = Spaces_SelectAll();
    if (!all) return nullptr;
    QString key = ASpace->SpaceId;
    if (TCourse_Space* stored = key.isEmpty() ? nullptr : all->Find_bySpaceId(key)) {
        stored->DeepCopy(ASpace);
    } else {
        auto copy = ASpace->DeepClone();
        copy->SetNewSpaceId_IfIsNull();
        key = copy->SpaceId;
        all->Add(std::move(copy));
    }
    if (!Spaces_SaveAll(all.get())) return nullptr;
    const TCourse_Space* saved = all->Find_bySpaceId(key);
    return saved ? saved->DeepClone() : nullptr;
}

bool TCourses_EmbeddedRepository::Space_DeleteOne(const QString& ASpaceId) {
    if (ASpaceId.isEmpty()) return true;
    auto all = Spaces_SelectAll();
    if (!all) return false;
    all->Delete(ASpaceId);
    return Spaces_SaveAll(all.get()) != nullptr;
}
