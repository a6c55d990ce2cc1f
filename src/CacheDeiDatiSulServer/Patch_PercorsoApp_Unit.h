#pragma once
// The one-time rewrite of the pictures' stored paths into the portable form: an absolute path
// whose file lies in the bundle's or the season's picture folder of its kind is stored again as
// "[BUNDLE]/..." or "[Documents]/...". Runs once per season folder; "cfg.ini", section "Patch",
// key "Patch08ago2015" records that it ran through.

#include <QString>

struct TPatchRepository {
    TPatchRepository() = delete;
    static QString GetFilePathAndName();
    // True when the settings could be read (a_done false when the key is missing).
    [[nodiscard]] static bool Read_08ago2015(bool& a_done);
    // False when the key could not be written; never raises.
    [[nodiscard]] static bool Write_08ago2015(bool a_done);
};

// Converts one stored path: true, with a_newPath, when a file of its name lies in the bundle
// folder (first) or in the documents folder; false leaves the path as it is.
[[nodiscard]] bool ConvertiPercorsoInSegnaposto(const QString& a_bundleFolder, const QString& a_documentsFolder,
                                                const QString& a_storedPath, QString& a_newPath);

// Runs the rewrite of resources, seasons, packages and agreements unless already recorded. It is
// recorded only when it ran through: a list that is there but cannot be read, or a failed save,
// leaves it unrecorded so that the next start runs it again. Nothing runs while a swap of the
// project's files is still half done (TProgetto_CacheLocale_Scrivi::SostituzioneRimastaAMeta):
// the start recovers it first.
void Patch_PercorsoApp_Execute();
