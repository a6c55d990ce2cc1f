/*
 * Both getters ask DbLocation_IsOnServer at the moment of the call and create a new object each
 * time, so a repository that a caller keeps does not follow a later change of the location.
 */
#include "RESTClient/RepositoryFactory_Unit.h"

#include "Modelli/Base/Courses_EmbeddedRepository_Unit.h"
#include "RESTClient/ClientRestRequest_Courses_Executor_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

std::shared_ptr<IRepository_Courses> TRepositoryFactory::GetCoursesRepository() {
    if (DbLocation_IsOnServer()) return std::make_shared<TClientRestRequest_Courses_Executor>();
    return std::make_shared<TCourses_EmbeddedRepository>();
}

std::shared_ptr<IRepository_CoursesSpaces> TRepositoryFactory::GetCoursesSpacesRepository() {
    if (DbLocation_IsOnServer()) return std::make_shared<TClientRestRequest_Courses_Executor>();
    return std::make_shared<TCourses_EmbeddedRepository>();
}
