#pragma once
// The one JSON form of the courses: the two local files, the data of the courses commands and
// the server's replies. Empty strings, zero numbers and zero date-times are left out, flags are
// written as 1 when true, money always (7 as 7.0); the text is pure ASCII.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TJSONArray;
class TCourse_Space;
class TCourse_Space_List;
class TCorso_Sessione;
class TCorso_Sessione_List;
class TCorso_Partecipante;
class TCorso_Partecipante_List;
class TCorso;
class TCorso_List;

class TCalvexa_Courses_JSONWriter final : public TQBX_JsonWriterBase {
public:
    TCalvexa_Courses_JSONWriter();

    void Write_Space(const TCourse_Space* ASource, TJSONObject* AJO) const;
    void Write_CourseSession(const TCorso_Sessione* ASource, TJSONObject* AJO) const;
    void Write_CourseParticipant(const TCorso_Partecipante* ASource, TJSONObject* AJO) const;
    // With details the sessions and participants follow, each array left out when empty.
    void Write_Course(const TCorso* ASource, TJSONObject* AJO, bool AIncludeDetails) const;

    // Null for a null or empty list.
    std::unique_ptr<TJSONArray> Write_Spaces(const TCourse_Space_List* ASource) const;
    std::unique_ptr<TJSONArray> Write_CourseSessionList(const TCorso_Sessione_List* ASource) const;
    std::unique_ptr<TJSONArray> Write_CourseParticipantList(const TCorso_Partecipante_List* ASource) const;
    std::unique_ptr<TJSONArray> Write_CourseList(const TCorso_List* ASource) const;
    void Write_Spaces_FromJSONObject(const TCourse_Space_List* ASource, TJSONObject* AJO) const;
    void Write_CourseSessionList_FromJSONObject(const TCorso_Sessione_List* ASource, TJSONObject* AJO) const;
    void Write_CourseParticipantList_FromJSONObject(const TCorso_Partecipante_List* ASource, TJSONObject* AJO) const;
    void Write_CourseList_FromJSONObject(const TCorso_List* ASource, TJSONObject* AJO) const;

    // The documents as text; "" for a null source or any failure.
    QString WriteSpace_ToString(const TCourse_Space* ASource) const;
    QString WriteSpaces_ToString(const TCourse_Space_List* ASource) const;
    QString WriteSession_ToString(const TCorso_Sessione* ASource) const;
    QString WriteSessions_ToStringList(const TCorso_Sessione_List* ASource) const;
    QString WriteParticipant_ToString(const TCorso_Partecipante* ASource) const;
    QString WriteParticipants_ToStringList(const TCorso_Partecipante_List* ASource) const;
    QString WriteCourse_ToString(const TCorso* ASource, bool AIncludeDetails) const;
    QString WriteToString(const TCorso_List* ASource) const;

    // The course-list document, replacing the file atomically (missing folders created).
    [[nodiscard]] bool WriteToFile(const TCorso_List* ASource, const QString& AFilePathAndName);
    [[nodiscard]] static bool WriteToFile_Static(const TCorso_List* ASource, const QString& AFilePathAndName);
    static QString WriteToString_Static(const TCorso_List* ASource);
};
