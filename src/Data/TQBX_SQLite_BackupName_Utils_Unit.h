#pragma once
// Names of backup copies of an SQLite database file, their folder, the list of the backups of
// one database, and the size text that the maintenance screens show.
//
// A backup is named after its source and the local moment of the copy:
// "cx2_(BK2024-07-15_18-05-09).sdb" for a copy of "cx2.sdb". A further backup within the same
// second is numbered from 2: "cx2_(BK2024-07-15_18-05-09_2).sdb".

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TQBX_SQLite_BackupInfo {
public:
    // Takes the next process-wide sequence number (1 for the first object of the run).
    TQBX_SQLite_BackupInfo(QString a_pathAndName, TDateTime a_bakDT, int64_t a_size);

    int32_t FViewModelId;
    QString FFullPathAndNameBak;
    TDateTime FDateTime;  // the moment of the copy, read from the name (local time)
    int64_t FSize;
};

using TQBX_SQLite_BackupInfo_List = std::vector<std::unique_ptr<TQBX_SQLite_BackupInfo>>;

struct TQBX_SQLite_BackupName_Utils {
    TQBX_SQLite_BackupName_Utils() = delete;

    // The backups folder, "DBBAK" in the season's data folder (not created).
    static QString GetCommonDBBACKPath();
    // The full path of a new backup of the database (a name with extension, or a path) in the
    // backups folder, which is created when missing. The path is free: no file has it and no
    // earlier call of the run handed it out.
    static QString GetCommonDBBACKPathAndName(const QString& a_sourceNameAndExt);
    // The backups of that database found in the backups folder, newest first; an empty list
    // when the folder is missing, null when it cannot be read.
    static std::unique_ptr<TQBX_SQLite_BackupInfo_List> GetCommonDBBACK_For(const QString& a_sourceNameAndExt);
    // The full path of a new backup in a "DBBAK" folder beside the database file (created when
    // missing), free as above.
    static QString GetDBBACKPathAndName(const QString& a_sourcePathAndNameAndExt);

    // The file name of a new backup of the database taken now ("db.sbd" stands for an empty
    // name).
    static QString CreaNomeBackup(const QString& a_sourcePathAndNameAndExt);
    // Reads a backup file name (numbered or not): true with the source name ("cx2.sdb") and the
    // moment of the copy; false for a name that is no backup.
    [[nodiscard]] static bool LeggiNomeBackup(const QString& a_fileName, QString& a_sourceName, TDateTime& a_dateTime);
};

// "vuoto", or the size in bytes, KB, MB or GB with at most two decimals.
QString BytesToSizeText(int64_t a_bytes);
