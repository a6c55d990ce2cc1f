#pragma once
// The two local files of the courses in the season's "Dati" folder: "courses.json" (UTF-8)
// and "coursesSpaces.json" (UTF-8 with a byte-order mark).

#include <QString>

struct TCourses_LocalFile {
    TCourses_LocalFile() = delete;
    // No folder is created.
    static QString GetFilePathAndName();
    // Any failure answers false.
    static bool FileExists();
    static QString GetFilePathAndName_Spaces();
};
