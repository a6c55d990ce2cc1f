/*
 * Keeps one flag in a small JSON file: the repository picks the path, the reader turns the file
 * into a model and the writer turns the model back into JSON. When the reader gives no model,
 * Read_or_Default answers with the default one, so its callers need no null check.
 */
#include "Modelli/Topologia/SpiaggiaCfg_Feb2017_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace SpiaggiaCfg_Feb2017_Unit_detail {
// Reader and writer share this key; with another text, files already written would read as false.
const QString kChiave = u"spiaggia_IstruzioniInizialiVisualizzate"_s;
}

std::unique_ptr<TSpiaggiaCfg_Feb2017> TSpiaggiaCfg_Feb2017_Factory::CreateDefault() {
    auto cfg = std::make_unique<TSpiaggiaCfg_Feb2017>();
    cfg->PrepareDefault();
    return cfg;
}

std::unique_ptr<TSpiaggiaCfg_Feb2017> TSpiaggiaCfg_Feb2017_JSONReader::ReadFromFile(const QString& a_path) {
    const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_path);
    if (!jv) return nullptr;
    auto cfg = TSpiaggiaCfg_Feb2017_Factory::CreateDefault();
    try {
        const TJSONObject* jo = jv->AsObject();
        if (!jo) throw Exception(u"Not a JSON object."_s);
        const TJSONValue* v = jo->GetValue(SpiaggiaCfg_Feb2017_Unit_detail::kChiave);
        // A missing flag leaves v null and counts as false, not as an error.
        cfg->FSpiaggia_IstruzioniInizialiVisualizzate = v && (v->IsTrue() || (v->IsNumber() && v->Value().toDouble() == 1));
    } catch (const std::exception& e) {
        AddMessage(Format(u"[%s].%s %s"_s, {ClassName(), u"ReadCfg()"_s, ExceptionMessageText(e)}));
        return nullptr;
    }
    return cfg;
}

bool TSpiaggiaCfg_Feb2017_JSONWriter::WriteToFile(const QString& a_path, const TSpiaggiaCfg_Feb2017* a_cfg) {
    if (!a_cfg) return false;
    try {
        // The object is built anew with this one key, so anything else the file held is gone after
        // a write.
        auto jo = std::make_unique<TJSONObject>();
        try {
            AddBoolean(jo.get(), SpiaggiaCfg_Feb2017_Unit_detail::kChiave, a_cfg->FSpiaggia_IstruzioniInizialiVisualizzate);
        } catch (const std::exception& e) {
            AddMessage(Format(u"[%s].%s ERR! %s."_s, {ClassName(), u"WriteCfg()"_s, ExceptionMessageText(e)}));
            return false;
        }
        return WriteToFileAsUTF8(a_path, jo.get());
    } catch (...) {
        return false;
    }
}

QString TSpiaggiaCfg_Feb2017_Repository::GetFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_StatoSpiaggiaCfg_Feb2017_JSON(true);
}

std::unique_ptr<TSpiaggiaCfg_Feb2017> TSpiaggiaCfg_Feb2017_Repository::Read_or_Default() {
    TSpiaggiaCfg_Feb2017_JSONReader reader;
    auto cfg = reader.ReadFromFile(GetFilePathAndName());
    return cfg ? std::move(cfg) : TSpiaggiaCfg_Feb2017_Factory::CreateDefault();
}

bool TSpiaggiaCfg_Feb2017_Repository::Write(const TSpiaggiaCfg_Feb2017* a_cfg) {
    if (!a_cfg) return false;
    TSpiaggiaCfg_Feb2017_JSONWriter writer;
    return writer.WriteToFile(GetFilePathAndName(), a_cfg);
}

// An unreadable file is replaced too: the default model takes its place, gets the flag and is
// written. The caller does not learn of a failed write, since the result is dropped and exceptions
// end here.
void TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(bool a_value) {
    try {
        auto cfg = Read_or_Default();
        cfg->FSpiaggia_IstruzioniInizialiVisualizzate = a_value;
        (void)Write(cfg.get());
    } catch (...) {
    }
}
