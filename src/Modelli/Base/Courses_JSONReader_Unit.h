#pragma once
// Reads the courses' JSON form back. Missing members read as empty or 0; a value that cannot be
// converted stops the reading: the one-object readers answer what was read so far, the course
// list readers answer null. Never raises out of the text and file readers.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TJSONArray;
class TJSONValue;
class TCourse_Space;
class TCourse_Space_List;
class TCorso_Sessione;
class TCorso_Sessione_List;
class TCorso_Partecipante;
class TCorso_Partecipante_List;
class TCorso;
class TCorso_List;

class TCalvexa_Courses_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // These raise EConvertError for a value that cannot be converted.
    static void Read_Space(const TJSONObject* AJO, TCourse_Space* ADest);
    static void Read_CourseSession(const TJSONObject* AJO, TCorso_Sessione* ADest);
    static void Read_CourseParticipant(const TJSONObject* AJO, TCorso_Partecipante* ADest);
    // Also reads "courseSessions" and "courseParticipants" whenever present.
    static void Read_Course(const TJSONObject* AJO, TCorso* ADest);
    // Clear, then one item per element; an element that is not an object raises.
    static void Read_Spaces(const TJSONArray* AJA, TCourse_Space_List* ADest);
    static void Read_CourseSessionList(const TJSONArray* AJA, TCorso_Sessione_List* ADest);
    static void Read_CourseParticipantList(const TJSONArray* AJA, TCorso_Partecipante_List* ADest);
    static void Read_CourseList(const TJSONArray* AJA, TCorso_List* ADest);
    // The array under its key when it is one (another kind counts as missing).
    static void Read_Spaces_FromJSONObject(const TJSONObject* AJO, TCourse_Space_List* ADest);
    static void Read_CourseSessionList_FromJSONObject(const TJSONObject* AJO, TCorso_Sessione_List* ADest);
    static void Read_CourseParticipantList_FromJSONObject(const TJSONObject* AJO, TCorso_Partecipante_List* ADest);
    static void Read_CourseList_FromJSONObject(const TJSONObject* AJO, TCorso_List* ADest);

    // The object under "space" ("courseSession", "courseParticipant") or the root itself; null
    // for an empty text, one that is not JSON or a root that is not an object.
    static std::unique_ptr<TCourse_Space> Read_Space_FromString(const QString& AText);
    static std::unique_ptr<TCorso_Sessione> Read_CourseSession_FromString(const QString& AText);
    static std::unique_ptr<TCorso_Partecipante> Read_CourseParticipant_FromString(const QString& AText);
    // The root's "spaces" array; a root object without one is an empty list (so a space can be
    // added after the last was removed). Null for an empty text, not JSON, not an object.
    static std::unique_ptr<TCourse_Space_List> Read_Spaces_FromString(const QString& AText);
    // "course" with "includeDetails", or the root itself with details.
    static std::unique_ptr<TCorso> Course_ReadFromString(const QString& AText, bool& AIncludeDetails);

    // A root object: its "courses" (none when missing); a root array: the course objects; null
    // otherwise and for any failure.
    std::unique_ptr<TCorso_List> CreateFromString(const QString& AText);
    std::unique_ptr<TCorso_List> CreateFromJSONValue(const TJSONValue* AJV);
    std::unique_ptr<TCorso_List> CreateFromFile(const QString& AFilePathAndName);
    static std::unique_ptr<TCorso_List> CreateFromString_Static(const QString& AText);
    static std::unique_ptr<TCorso_List> CreateFromJSONValue_Static(const TJSONValue* AJV);
    // Null also when the file does not exist.
    static std::unique_ptr<TCorso_List> CreateFromFile_Static(const QString& AFilePathAndName);
};
