#pragma once
// "printGridSlotsCfg.json": the furnishings grid's print configuration as JSON text and as the
// season's application file. A file that cannot be read is kept beside it as ".bak" before
// anything is written over it, and an empty text never replaces it.

#include <QString>
#include <optional>

#include "GrigliaArredi_Stampa_Unit.h"

struct TGrigliaArredi_Stampa_Cfg_JSONReader {
    TGrigliaArredi_Stampa_Cfg_JSONReader() = delete;
    // Clears the configuration, then fills it from the text. An empty text reads as the cleared
    // configuration; a text that is not a JSON object (or holds a value that cannot be read)
    // gives false.
    [[nodiscard]] static bool String_in_Obj(const QString& a_text, TGrigliaArredi_Stampa_Cfg& a_model);
    static std::optional<TGrigliaArredi_Stampa_Cfg> String_to_Obj(const QString& a_text);
};

struct TGrigliaArredi_Stampa_Cfg_JSONWriter {
    TGrigliaArredi_Stampa_Cfg_JSONWriter() = delete;
    // Compact ASCII JSON; empty when writing fails.
    static QString Obj_to_String(const TGrigliaArredi_Stampa_Cfg* a_model);
};

struct TGrigliaArredi_Stampa_Cfg_LocalFileHelper {
    TGrigliaArredi_Stampa_Cfg_LocalFileHelper() = delete;
    static QString FilePathAndName();
    [[nodiscard]] static bool FileExists();
    [[nodiscard]] static bool DeleteFile();
    // Nothing when the file is missing or its text does not read; a_exists tells which.
    static std::optional<TGrigliaArredi_Stampa_Cfg> LoadFromFile(bool& a_exists);
    // Stamps the last-write time and replaces the file; null deletes it. False when the text
    // cannot be made or written (the file stays as it was).
    [[nodiscard]] static bool SaveToFile(TGrigliaArredi_Stampa_Cfg* a_obj);
    // Writes the first-file configuration when the file is missing or unreadable; false when
    // nothing was written or the write failed.
    [[nodiscard]] static bool SaveDefaults_IfNotExists();
};

// Keeps a file that cannot be read as "<file>.bak" (replacing an older copy) and logs why,
// before something is written over it. Shared by the grid configurations.
void CfgFile_ConservaIlleggibile(const QString& a_filePathAndName, const QString& a_cosa);
