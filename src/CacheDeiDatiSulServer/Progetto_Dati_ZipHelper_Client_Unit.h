#pragma once
// The project's local files and the project archive: a record built from the local files, a
// backup of them in the common "ProjectBackup" folder (the 51 newest kept), and the restore of an
// archive, which checks it whole, stages every part it carries and swaps them in only when all
// were staged.

#include <QString>
#include <functional>
#include <memory>

class TProgetto_Dati;
class TProgetto_CacheLocale_Turno;

struct TProgetto_Dati_ZipHelper_Client {
    TProgetto_Dati_ZipHelper_Client() = delete;

    // Every part, through a writer that checks the file by reading it back.
    [[nodiscard]] static bool ToZip(const TProgetto_Dati* a_progetto, const QString& a_zipFilePathAndName, QString& a_errorText);
    static std::unique_ptr<TProgetto_Dati> FromZip(const QString& a_zipFilePathAndName, QString& a_errorText);
    // A new record from the project's local files.
    static std::unique_ptr<TProgetto_Dati> ReadAll(QString& a_errorText);
    // The record's documents over the local files, all or nothing, each text as it is; a part
    // held empty leaves its file. The reason names the part.
    [[nodiscard]] static bool WriteAll(const TProgetto_Dati* a_pd, QString& a_errorText);
    [[nodiscard]] static bool WriteAll(const TProgetto_Dati* a_pd);
    // The same; a_beforeFirstWrite runs once every part was checked and staged, right before the
    // first local file changes, and stops the write with its reason when it answers false.
    // a_filesUnchanged: no local file changed (always after a failure, unless a replaced file
    // could not be put back).
    [[nodiscard]] static bool WriteAll(const TProgetto_Dati* a_pd, QString& a_errorText,
                                       const std::function<bool(QString&)>& a_beforeFirstWrite, bool& a_filesUnchanged);
    [[nodiscard]] static bool CreateBackup(QString& a_filePathAndName, QString& a_errorText);
    // An archive the program wrote, checked whole (every entry there, none larger than the
    // program writes), then written as WriteAll does. Each write takes the turn of the project's
    // restores and imports (TProgetto_CacheLocale_Turno) before it reads the archive, unless
    // a_turno is the one its caller holds: while another holds it nothing is written and the
    // reason names what is running.
    [[nodiscard]] static bool RestoreFromBackup(const QString& a_zipFilePathAndName, QString& a_errorText);
    [[nodiscard]] static bool RestoreFromBackup(const QString& a_zipFilePathAndName, QString& a_errorText,
                                                const std::function<bool(QString&)>& a_beforeFirstWrite, bool& a_filesUnchanged,
                                                const TProgetto_CacheLocale_Turno* a_turno = nullptr);
};
