#pragma once
// Whether the beach view's first instructions (the guided tour) have been shown, kept in
// "cfg_istruzioni.json" of the season's data folder.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TSpiaggiaCfg_Feb2017 : public TObject {
public:
    void PrepareDefault() { FSpiaggia_IstruzioniInizialiVisualizzate = false; }
    bool FSpiaggia_IstruzioniInizialiVisualizzate = false;
};

struct TSpiaggiaCfg_Feb2017_Factory {
    TSpiaggiaCfg_Feb2017_Factory() = delete;
    static std::unique_ptr<TSpiaggiaCfg_Feb2017> CreateDefault();
};

class TSpiaggiaCfg_Feb2017_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Null when the file cannot be read or parsed, or its flag cannot be read (the reason in
    // the messages). The number 1 and true are true; anything else is false.
    std::unique_ptr<TSpiaggiaCfg_Feb2017> ReadFromFile(const QString& a_path);
};

class TSpiaggiaCfg_Feb2017_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The file replaced in one step, its folders made; false for no model or a failure.
    [[nodiscard]] bool WriteToFile(const QString& a_path, const TSpiaggiaCfg_Feb2017* a_cfg);
};

struct TSpiaggiaCfg_Feb2017_Repository {
    TSpiaggiaCfg_Feb2017_Repository() = delete;
    static QString GetFilePathAndName();
    // The file's model, or the default one when there is none.
    static std::unique_ptr<TSpiaggiaCfg_Feb2017> Read_or_Default();
    [[nodiscard]] static bool Write(const TSpiaggiaCfg_Feb2017* a_cfg);
    // Reads (or takes the default), sets the flag and writes; never raises.
    static void Write_Spiaggia_IstruzioniInizialiVisualizzate(bool a_value);
};
