#pragma once
// "printGridSlotsCfg.json": the furnishings grid's print configuration as JSON text and as the
// season's application file. Every number is read within what the configuration screen offers.
// A file that does not read whole (not JSON, empty, a value outside those bounds) is kept beside
// it as ".bak" and told to the operator before anything is written over it.

#include <QString>
#include <optional>

#include "Printing/GrigliaArredi_Stampa_Unit.h"

struct TGrigliaArredi_Stampa_Cfg_JSONReader {
    TGrigliaArredi_Stampa_Cfg_JSONReader() = delete;
    // Clears the configuration, then fills it from the text. An empty text reads as the cleared
    // configuration; a text that is not a JSON object (or holds a value that is no number where
    // one belongs) gives false, with the reason in a_errore. A number outside the screen's bounds
    // takes the first-file value and is told in a_fuoriLimiti; with fixed pages on, 0 sheets down
    // or across (or none given) reads as 1 and is told there too.
    [[nodiscard]] static bool String_in_Obj(const QString& a_text, TGrigliaArredi_Stampa_Cfg& a_model,
                                            QString* a_fuoriLimiti = nullptr, QString* a_errore = nullptr);
    static std::optional<TGrigliaArredi_Stampa_Cfg> String_to_Obj(const QString& a_text);
};

struct TGrigliaArredi_Stampa_Cfg_JSONWriter {
    TGrigliaArredi_Stampa_Cfg_JSONWriter() = delete;
    // Compact ASCII JSON; empty when writing fails or the reader would not take every value back.
    static QString Obj_to_String(const TGrigliaArredi_Stampa_Cfg* a_model);
};

struct TGrigliaArredi_Stampa_Cfg_LocalFileHelper {
    TGrigliaArredi_Stampa_Cfg_LocalFileHelper() = delete;
    static QString FilePathAndName();
    [[nodiscard]] static bool FileExists();
    [[nodiscard]] static bool DeleteFile();
    // Nothing when the file is missing or does not read; a_exists tells which. a_danno (when
    // given) says why a file that exists does not read whole: with nothing, it does not read at
    // all (not JSON, ...); with a configuration, values outside the bounds were replaced by the
    // first-file ones, or the file is empty (read as the cleared configuration, as an empty text
    // is). Tells nobody and writes nothing.
    static std::optional<TGrigliaArredi_Stampa_Cfg> LoadFromFile(bool& a_exists, QString* a_danno = nullptr);
    // Stamps the last-write time and replaces the file; null deletes it. False when the text
    // cannot be made or written, or when a file there that does not read whole cannot be kept
    // as ".bak" first (the file stays as it was).
    [[nodiscard]] static bool SaveToFile(TGrigliaArredi_Stampa_Cfg* a_obj);
    // Writes the first-file configuration when the file is missing or does not read (a damaged
    // one kept as ".bak" first and told; left alone when no copy can be made); false when
    // nothing was written or the write failed.
    [[nodiscard]] static bool SaveDefaults_IfNotExists();
};
