#pragma once
// The ids of the services registered at start (TServicesRegistrationHelper), for the models that
// look them up.

#include <QUuid>

#include "Foundation/ServicesDiscovery_Unit.h"

namespace ServiceIID {
// The seasons (JSON writer, reader, file writer, file reader, local repository).
inline constexpr QUuid ISeasonJSONWriter = InterfaceId("{BDD514C8-CE93-429C-99DD-120092B88508}");
inline constexpr QUuid ISeasonJSONReader = InterfaceId("{E7E5CA1B-898A-41EA-8580-C177DFA31EF5}");
inline constexpr QUuid ISeasonJSONFileWriter = InterfaceId("{E9D99277-934D-4402-B4EA-7A9C61FC5D0D}");
inline constexpr QUuid ISeasonJSONFileReader = InterfaceId("{1E830700-CB63-4C57-A739-6A91A630AC98}");
inline constexpr QUuid ISeasonsRepository_LocalJSONFile = InterfaceId("{91C10C49-9207-46BD-A34D-C962D6AAE9C9}");
// The two files of the local project cache.
inline constexpr QUuid IProjectLocalCachePathService = InterfaceId("{6B455CFB-1027-48BB-9F98-2B81D6402908}");
// Reading and writing a JSON text file.
inline constexpr QUuid IJSONFileReaderWriter = InterfaceId("{467DF1C3-6A32-41FF-B585-5C7395893477}");
}  // namespace ServiceIID
