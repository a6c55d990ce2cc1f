#pragma once
// The courses repository of where the data live: the local files on this device, the LAN
// server's commands otherwise (also for the declared cloud location). Asked anew for every use.

#include <memory>

class IRepository_Courses;
class IRepository_CoursesSpaces;

struct TRepositoryFactory {
    TRepositoryFactory() = delete;
    // Raise as the data-location check does when its file exists and cannot be used.
    static std::shared_ptr<IRepository_Courses> GetCoursesRepository();
    static std::shared_ptr<IRepository_CoursesSpaces> GetCoursesSpacesRepository();
};
