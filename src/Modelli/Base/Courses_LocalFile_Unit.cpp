/*
 * Asks TCalvexaPathHelper for the path at each call and stores none, so a caller gets the path
 * valid at that moment.
 */
#include "Modelli/Base/Courses_LocalFile_Unit.h"

#include <QFileInfo>

#include "Foundation/TCalvexaPathHelper_Unit.h"

QString TCourses_LocalFile::GetFilePathAndName() { return TCalvexaPathHelper::GetFilePathAndName_Dati_CoursesJSON(false); }

bool TCourses_LocalFile::FileExists() {
    try {
        // Also false for a folder of that name.
        return QFileInfo(GetFilePathAndName()).isFile();
    } catch (...) {
        return false;
    }
}

QString TCourses_LocalFile::GetFilePathAndName_Spaces() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_CoursesSpacesJSON(false);
}
