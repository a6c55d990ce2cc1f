/*
 * Stores courses and spaces in two JSON files and offers select, save and delete on top of them.
 * Nothing is cached: each change reads the whole file, alters the list in memory and writes it all
 * back. Course reads pass through LeggiTutti and course writes through ScriviTutti, which guards a
 * damaged file before replacing it. Sessions and participants have no file of their own and are
 * saved inside their course. Results are clones owned by the caller. There is no locking here, so
 * two overlapping changes can lose one of them.
 */
#include "Modelli/Base/Courses_EmbeddedRepository_Unit.h"

#include <QFileInfo>

#include "Modelli/Base/Calvexa_Courses_JSONWriter_Unit.h"
#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/Courses_JSONReader_Unit.h"
#include "Modelli/Base/Courses_LocalFile_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace Courses_EmbeddedRepository_Unit_detail {

const QString kErrorMessage = u"Error Message"_s;

// The messages add their own full stop after the inserted reason, so trailing ones are cut:
// "Errore..." becomes "Errore".
QString SenzaPunto(QString a_text) {
    a_text = a_text.trimmed();
    while (a_text.endsWith(u'.')) a_text.chop(1);
    return a_text;
}

// Why the courses file gave no list: what is wrong with the text, or else the reader's words.
QString MotivoNonLeggibile(const QString& a_file, const QStringList& a_messaggiLettore) {
    // The text is blamed only if it fails both as an object and as an array. A sound array passes
    // the second check, so the reader's own messages are used instead.
    const QString testo = JSONFile_MotivoNonLeggibile(a_file, TJSONFile_Radice::Oggetto);
    // A root array is a course list as well: then its content is what the reader refused.
    if (!testo.isEmpty() && !JSONFile_MotivoNonLeggibile(a_file, TJSONFile_Radice::Elenco).isEmpty())
        return SenzaPunto(testo);
    if (!a_messaggiLettore.isEmpty()) return SenzaPunto(a_messaggiLettore.join(u' '));
    return u"il contenuto non è un elenco di corsi valido"_s;
}

}  // namespace Courses_EmbeddedRepository_Unit_detail

using namespace Courses_EmbeddedRepository_Unit_detail;

// An empty path is allowed and selects the default file of TCourses_LocalFile, looked up again at
// each call.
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
    // The reason is dropped here; callers that must show it use Course_SelectAll_WithReason.
    QString motivo;
    return LeggiTutti(motivo);
}

std::unique_ptr<TCorso_List> TCourses_EmbeddedRepository::Course_SelectAll_WithReason(QString& AErrorText) {
    return LeggiTutti(AErrorText);
}

QString TCourses_EmbeddedRepository::BackupFile() const { return CopiaDiRiserva_NomeFile(CoursesFile()); }

// Null means the file exists but gave no list, with the reason in a_motivo; an empty list is a
// valid answer. The optional flag tells whether a copy of the damaged file was kept, which
// ScriviTutti needs before overwriting.
std::unique_ptr<TCorso_List> TCourses_EmbeddedRepository::LeggiTutti(QString& a_motivo, bool* a_copiaConservata) {
    a_motivo.clear();
    if (a_copiaConservata) *a_copiaConservata = false;
    const QString file = CoursesFile();
    try {
        // A missing file counts as no courses yet, so the first save can create it.
        if (!QFileInfo(file).exists()) return std::make_unique<TCorso_List>();
        TCalvexa_Courses_JSONReader reader;
        // A folder of the same name exists but is no file; it skips the reader and is reported
        // with its own reason.
        if (QFileInfo(file).isFile())
            if (auto list = reader.CreateFromFile(file)) return list;
        const QString perche = QFileInfo(file).isFile() ? MotivoNonLeggibile(file, reader.Messages())
                                                        : u"al suo posto c'è una cartella"_s;
        const TFileDanneggiato_Copia copia = TFileDanneggiato::Conserva(u"Il file dei corsi"_s, file, perche);
        // Passed on separately because the read fails either way, while overwriting depends on
        // this flag.
        if (a_copiaConservata) *a_copiaConservata = copia.Conservato;
        a_motivo = copia.Testo + u" I corsi non possono essere aggiunti, modificati o eliminati finché non viene riparato."_s;
    } catch (const std::exception& e) {
        // An exception becomes a message and a null result. If it came before the copy was made,
        // the flag is still false and a later write is refused.
        a_motivo = Format(u"Il file dei corsi \"%s\" non si legge: %s."_s, {file, SenzaPunto(QString::fromUtf8(e.what()))});
    } catch (...) {
        a_motivo = Format(u"Il file dei corsi \"%s\" non si legge."_s, {file});
    }
    return nullptr;
}

// Returns a clone of what was written, or null with the reason in a_motivo. A null list is the
// exception: it returns null with no reason.
std::unique_ptr<TCorso_List> TCourses_EmbeddedRepository::ScriviTutti(const TCorso_List* a_courses, QString& a_motivo) {
    a_motivo.clear();
    if (!a_courses) return nullptr;
    const QString file = CoursesFile();
    try {
        // A file that does not read is written over only once its copy is kept.
        if (QFileInfo(file).exists()) {
            QString danno;
            bool conservata = false;
            // Blocks the write only if the file is unreadable and no copy was kept. A readable
            // file, or a damaged one with its copy kept, goes on to be replaced.
            if (!LeggiTutti(danno, &conservata) && !conservata) {
                a_motivo = danno;
                return nullptr;
            }
        }
        if (!TCalvexa_Courses_JSONWriter::WriteToFile_Static(a_courses, file)) {
            a_motivo = Format(u"Il file dei corsi \"%s\" non è stato scritto: %s."_s,
                              {file, SenzaPunto(File_MotivoNonScrivibile(file))});
            return nullptr;
        }
        // Cloned so that the result does not depend on the lifetime of the caller's list.
        return a_courses->DeepClone();
    } catch (const std::exception& e) {
        a_motivo = Format(u"Il file dei corsi \"%s\" non è stato scritto: %s."_s, {file, SenzaPunto(QString::fromUtf8(e.what()))});
        return nullptr;
    }
}

std::unique_ptr<TCorso> TCourses_EmbeddedRepository::Course_SelectOne(const QString& ACourseId) {
    if (ACourseId.isEmpty()) return nullptr;
    const auto all = Course_SelectAll();
    const TCorso* c = all ? all->Find_byCourseId(ACourseId) : nullptr;
    // The found course belongs to the local list, which is destroyed on return, so a clone is
    // handed out.
    return c ? c->DeepClone() : nullptr;
}

std::unique_ptr<TCorso_List> TCourses_EmbeddedRepository::Course_SaveAll(const TCorso_List* ACourses) {
    QString motivo;
    return ScriviTutti(ACourses, motivo);
}

// Updates the course with the same key or adds a new one. Null without a text means a null course;
// read and write failures fill AErrorText.
std::unique_ptr<TCorso> TCourses_EmbeddedRepository::Course_SaveOne(const TCorso* ACourse, QString& AErrorText) {
    AErrorText.clear();
    if (!ACourse) return nullptr;
    auto all = LeggiTutti(AErrorText);
    // An unreadable file stops here: going on with an empty list would replace all courses with
    // this single one.
    if (!all) return nullptr;
    QString key = ACourse->CourseId;
    // Three cases: a known key overwrites the stored course with its sessions and participants; an
    // unknown key is added and kept as given; an empty key gets a new one.
    if (TCorso* stored = key.isEmpty() ? nullptr : all->Find_byCourseId(key)) {
        stored->DeepCopy(ACourse);
    } else {
        auto copy = ACourse->DeepClone();
        copy->SetNewPrimaryKey_ifRequired();
        // Taken before the move, because the copy is gone afterwards and the key is needed to find
        // the saved course.
        key = copy->CourseId;
        all->Add(std::move(copy));
    }
    if (!ScriviTutti(all.get(), AErrorText)) return nullptr;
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
    // An unknown key removes nothing, yet the list is still written and the result tells whether
    // that write succeeded.
    all->Delete(ACourseId);
    return Course_SaveAll(all.get()) != nullptr;
}

// A missing or unknown course key throws, whereas a file that cannot be read or written returns
// null; callers must handle both.
std::unique_ptr<TCorso_Sessione> TCourses_EmbeddedRepository::Session_SaveOne(const TCorso_Sessione* ASession) {
    if (!ASession) return nullptr;
    if (ASession->CourseId.isEmpty()) throw Exception(kErrorMessage);
    auto all = Course_SelectAll();
    if (!all) return nullptr;
    TCorso* course = all->Find_byCourseId(ASession->CourseId);
    if (!course) throw Exception(kErrorMessage);
    QString key = ASession->SessionId;
    if (TCorso_Sessione* stored = key.isEmpty() ? nullptr : course->Sessions()->Find_bySessionId(key)) {
        // Replaces every field, so the caller must pass a complete session and not just the
        // changed values.
        stored->DeepCopy(ASession);
    } else {
        auto copy = ASession->DeepClone();
        copy->SetNewPrimaryKey_ifRequired();
        key = copy->SessionId;
        course->Sessions()->Add(std::move(copy));
    }
    if (!Course_SaveAll(all.get())) return nullptr;
    // The course pointer is still valid because saving only reads the list. The answer comes from
    // memory; the file is not read again.
    const TCorso_Sessione* saved = course->Sessions()->Find_bySessionId(key);
    return saved ? saved->DeepClone() : nullptr;
}

bool TCourses_EmbeddedRepository::Session_DeleteOne(const QString& ASessionId) {
    if (ASessionId.isEmpty()) throw Exception(kErrorMessage);
    auto all = Course_SelectAll();
    if (!all) return false;
    // The caller gives no course key, so all courses are searched for the session. An unknown
    // session returns false without writing.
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
    // A participant cannot exist without its course, so an unknown course is an error and is never
    // created on the fly.
    if (!course) throw Exception(kErrorMessage);
    QString key = AParticipant->CourseParticipantID;
    // Matches by key within this course only. A participant whose key is stored under another
    // course is added here as a further entry.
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
    // Deletes the entry for good, unlike CancelParticipation, which keeps the person with a
    // removal time.
    TCorso* course = all->Find_byParticipantId(AParticipantId);
    if (!course) return false;
    (void)course->Partecipants()->Delete(AParticipantId);
    return Course_SaveAll(all.get()) != nullptr;
}

// --- spaces ---

std::unique_ptr<TCourse_Space_List> TCourses_EmbeddedRepository::Spaces_SelectAll() {
    try {
        const QString file = SpacesFile();
        // Here a missing file gives null, unlike the courses, where it gives an empty list.
        if (!QFileInfo(file).isFile()) return nullptr;
        TCalvexa_Courses_JSONReader reader;
        QString text;
        if (!reader.ReadFile_AsString(u"coursesSpaces"_s, file, text)) return nullptr;
        return TCalvexa_Courses_JSONReader::Read_Spaces_FromString(text);
    } catch (...) {
        // Failures of any kind end as null, so callers cannot learn the cause.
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
        // An empty text means there is nothing valid to write; leaving now keeps the present file
        // untouched.
        if (text.isEmpty()) return nullptr;
        // The UTF-8 byte order mark goes ahead of the encoded text.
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
    // The list is needed whole, because the save below rewrites the file with all spaces.
    auto all = Spaces_SelectAll();
    if (!all) return nullptr;
    QString key = ASpace->SpaceId;
    if (TCourse_Space* stored = key.isEmpty() ? nullptr : all->Find_bySpaceId(key)) {
        stored->DeepCopy(ASpace);
    } else {
        auto copy = ASpace->DeepClone();
        copy->SetNewSpaceId_IfIsNull();
        // The key may have just been created, so it is read from the copy and not from ASpace.
        key = copy->SpaceId;
        all->Add(std::move(copy));
    }
    if (!Spaces_SaveAll(all.get())) return nullptr;
    const TCourse_Space* saved = all->Find_bySpaceId(key);
    return saved ? saved->DeepClone() : nullptr;
}

bool TCourses_EmbeddedRepository::Space_DeleteOne(const QString& ASpaceId) {
    // An empty key has nothing to delete and counts as success, without touching the file.
    if (ASpaceId.isEmpty()) return true;
    auto all = Spaces_SelectAll();
    if (!all) return false;
    all->Delete(ASpaceId);
    return Spaces_SaveAll(all.get()) != nullptr;
}
