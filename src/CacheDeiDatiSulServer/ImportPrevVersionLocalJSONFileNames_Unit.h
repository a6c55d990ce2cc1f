#pragma once
// The names of the local JSON files that hold an earlier season's imported data: the bookings
// and that season's project files. Two places give them: the import of an earlier embedded
// version ("DSv<year>") and the data downloaded from the LAN server ("PrevDataCS").

#include <QString>
#include <cstdint>

class IImportPrevVersionLocalJSONFileNames {
public:
    virtual ~IImportPrevVersionLocalJSONFileNames() = default;
    virtual int32_t GetPrevSeasonYear() const = 0;
    virtual QString GetFolderPathAndName() const = 0;
    virtual QString GetFilePathAndName_DatiJSON() const = 0;  // the bookings
    virtual QString GetFilePathAndName_TopologiaJSON() const = 0;
    virtual QString GetFilePathAndName_PacchettiJSON() const = 0;
    virtual QString GetFilePathAndName_RisorseJSON() const = 0;
    virtual QString GetFilePathAndName_ConvenzioniJSON() const = 0;
};
