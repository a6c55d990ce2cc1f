#include "Tidora_Cfg_Unit.h"
#include "DateTimeCore_Unit.h"

#include <QFile>
#include <cmath>

#include "DosUtils_Unit.h"
#include "Exception_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace tidora_cfg_detail {
const QString kRoot = u"calvexa_tv_show_cfg"_s;

// The number 1 or the literal true.
bool LeggiFlag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (v->IsNumber()) return v->Value().trimmed() == u"1"_s;
    return false;
}

uint32_t LeggiColore(const TJSONObject* a_jo, const QString& a_name) {
    const QString t = TQBX_Json_ReaderBase::ReadString(a_jo, a_name).trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok);
    return ok ? uint32_t(v & 0xFFFFFFFFu) : 0;
}
}  // namespace tidora_cfg_detail
using namespace tidora_cfg_detail;

QString TTidora_Cfg_EseguiOgni_Enum_Helper::ToDisplayText(TTidora_Cfg_EseguiOgni_Enum a_value) {
    switch (a_value) {
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato: return u"Non specificato"_s;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti: return u"minuti"_s;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore: return u"ore"_s;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni: return u"giorni"_s;
    }
    throw Exception(u"Error Message"_s);
}

bool TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum a_value, int32_t& a_min,
                                                   int32_t& a_max) {
    switch (a_value) {
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato: a_min = 0; a_max = 0; return false;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti: a_min = 5; a_max = 59; return true;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore: a_min = 1; a_max = 96; return true;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni: a_min = 1; a_max = 30; return true;
    }
    throw Exception(u"Error Message"_s);
}

TTidora_Cfg::TTidora_Cfg() {
    Create_UID = TQBX_GUIDHelper::NewGUID_AsString();
    Create_DateTimeUTC = TClock::NowUTC();
}

TTidora_Cfg::~TTidora_Cfg() = default;

void TTidora_Cfg::Clear() {
    Create_UID.clear();
    Create_DateTimeUTC = 0;
    LastWrite_UID.clear();
    LastWrite_DateTimeUTC = 0;
    Calvexa_TVShow_IsEnabled = false;
    EseguiOgni_Valore = Currency();
    EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato;
    SpiaggiaId.clear();
    PersonalizzaColoreSpiaggia = false;
    ColoreSpiaggiaPersonalizzato = 0;
    MostraPosizioneDelMare = false;
    MostraDataOraAggiornamento = false;
    MostraCodicePostoSpiaggia = false;
    CodicePostoSpiaggia_FontSize = 0;
    CodicePostoSpiaggia_Color_Available = 0;
    CodicePostoSpiaggia_Color_NotAvailable = 0;
    Spiaggia_MarginTop = 0;
    Spiaggia_MarginBottom = 0;
    Spiaggia_MarginLeft = 0;
    Spiaggia_MarginRight = 0;
}

std::unique_ptr<TTidora_Cfg> TTidora_Cfg::DeepClone() const {
    auto r = std::make_unique<TTidora_Cfg>();
    r->DeepCopy(this);
    return r;
}

void TTidora_Cfg::DeepCopy(const TTidora_Cfg* a_source) {
    Clear();
    if (!a_source || a_source == this) return;
    Create_UID = a_source->Create_UID;
    Create_DateTimeUTC = a_source->Create_DateTimeUTC;
    LastWrite_UID = a_source->LastWrite_UID;
    LastWrite_DateTimeUTC = a_source->LastWrite_DateTimeUTC;
    Calvexa_TVShow_IsEnabled = a_source->Calvexa_TVShow_IsEnabled;
    EseguiOgni_Valore = a_source->EseguiOgni_Valore;
    EseguiOgni_UdM = a_source->EseguiOgni_UdM;
    SpiaggiaId = a_source->SpiaggiaId;
    PersonalizzaColoreSpiaggia = a_source->PersonalizzaColoreSpiaggia;
    ColoreSpiaggiaPersonalizzato = a_source->ColoreSpiaggiaPersonalizzato;
    MostraPosizioneDelMare = a_source->MostraPosizioneDelMare;
    MostraDataOraAggiornamento = a_source->MostraDataOraAggiornamento;
    MostraCodicePostoSpiaggia = a_source->MostraCodicePostoSpiaggia;
    CodicePostoSpiaggia_FontSize = a_source->CodicePostoSpiaggia_FontSize;
    CodicePostoSpiaggia_Color_Available = a_source->CodicePostoSpiaggia_Color_Available;
    CodicePostoSpiaggia_Color_NotAvailable = a_source->CodicePostoSpiaggia_Color_NotAvailable;
    Spiaggia_MarginTop = a_source->Spiaggia_MarginTop;
    Spiaggia_MarginBottom = a_source->Spiaggia_MarginBottom;
    Spiaggia_MarginLeft = a_source->Spiaggia_MarginLeft;
    Spiaggia_MarginRight = a_source->Spiaggia_MarginRight;
}

void TTidora_Cfg::ImpostaModificato() {
    LastWrite_UID = TQBX_GUIDHelper::NewGUID_AsString();
    LastWrite_DateTimeUTC = TClock::NowUTC();
}

void TTidora_Cfg::ImpostaDefaults() {
    Clear();
    Create_UID = TQBX_GUIDHelper::NewGUID_AsString();
    Create_DateTimeUTC = TClock::NowUTC();
    MostraPosizioneDelMare = true;
    MostraDataOraAggiornamento = false;
    MostraCodicePostoSpiaggia = true;
}

int32_t TTidora_Cfg::EseguiOgni_GetMinuti() const {
    if (!Calvexa_TVShow_IsEnabled) return 0;
    const double v = EseguiOgni_Valore.ToDouble();
    switch (EseguiOgni_UdM) {
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato: return 0;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti: return int32_t(std::trunc(v));
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore: return int32_t(std::trunc(v * 60));
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni: return int32_t(std::trunc(v * 1440));
    }
    throw Exception(u"Error Message"_s);
}

bool TTidora_Cfg_JSONReader::String_in_Obj(const QString& a_text, TTidora_Cfg* a_model) {
    Q_ASSERT(a_model);
    if (!a_model) return false;
    a_model->Clear();
    if (IsEmptyJSONText(a_text)) return true;
    try {
        const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        if (!root) {
            AddMessage(u"[TTidora_Cfg_JSONReader].String_in_Obj ERR! Not a JSON object."_s);
            return false;
        }
        const TJSONObject* jo = GetObject(root.get(), kRoot);
        if (!jo) jo = root.get();
        a_model->Create_UID = ReadString(jo, u"create_uid"_s);
        a_model->Create_DateTimeUTC = ReadDateTime(jo, u"create_dt_utc"_s, true);
        a_model->LastWrite_UID = ReadString(jo, u"lastwrite_uid"_s);
        a_model->LastWrite_DateTimeUTC = ReadDateTime(jo, u"lastwrite_dt_utc"_s, true);
        a_model->Calvexa_TVShow_IsEnabled = LeggiFlag(jo, u"enabled"_s);
        a_model->EseguiOgni_Valore = Currency::FromDouble(ReadDouble(jo, u"eseguiIntervallo_valore"_s));
        const int64_t udm = ReadInt64(jo, u"eseguiIntervallo_valoreUdM"_s);
        a_model->EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum(uint8_t(udm));
        a_model->SpiaggiaId = ReadString(jo, u"beachId"_s);
        a_model->PersonalizzaColoreSpiaggia = LeggiFlag(jo, u"backgroundColor_useCustom"_s);
        a_model->ColoreSpiaggiaPersonalizzato = LeggiColore(jo, u"backgroundColor"_s);
        a_model->MostraPosizioneDelMare = LeggiFlag(jo, u"shore_visible"_s);
        a_model->MostraDataOraAggiornamento = LeggiFlag(jo, u"uploadDateTime_visible"_s);
        a_model->MostraCodicePostoSpiaggia = LeggiFlag(jo, u"spotCode_visible"_s);
        a_model->CodicePostoSpiaggia_FontSize = ReadSingle(jo, u"spotCode_fontSize"_s);
        a_model->CodicePostoSpiaggia_Color_Available = LeggiColore(jo, u"spotCode_fontColor_available"_s);
        a_model->CodicePostoSpiaggia_Color_NotAvailable = LeggiColore(jo, u"spotCode_fontColor_notAvailable"_s);
        a_model->Spiaggia_MarginTop = ReadSingle(jo, u"marginTop"_s);
        a_model->Spiaggia_MarginBottom = ReadSingle(jo, u"marginBottom"_s);
        a_model->Spiaggia_MarginLeft = ReadSingle(jo, u"marginLeft"_s);
        a_model->Spiaggia_MarginRight = ReadSingle(jo, u"marginRight"_s);
        return true;
    } catch (const std::exception& e) {
        AddMessage(u"[TTidora_Cfg_JSONReader].String_in_Obj ERR! "_s + QString::fromUtf8(e.what()));
        a_model->Clear();
        return false;
    }
}

std::unique_ptr<TTidora_Cfg> TTidora_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    auto m = std::make_unique<TTidora_Cfg>();
    if (!String_in_Obj(a_text, m.get())) return nullptr;
    return m;
}

QString TTidora_Cfg_JSONWriter::Obj_to_String(const TTidora_Cfg* a_model) {
    if (!a_model) return {};
    try {
        // Every member is written, empty strings and zero numbers included; false flags are left out.
        auto jo = std::make_unique<TJSONObject>();
        const auto dt = [&](const QString& a_name, TDateTime a_v) { jo->AddPair(a_name, DateTimeToText(a_v)); };
        jo->AddPair(u"create_uid"_s, a_model->Create_UID);
        dt(u"create_dt_utc"_s, a_model->Create_DateTimeUTC);
        jo->AddPair(u"lastwrite_uid"_s, a_model->LastWrite_UID);
        dt(u"lastwrite_dt_utc"_s, a_model->LastWrite_DateTimeUTC);
        AddBoolean(jo.get(), u"enabled"_s, a_model->Calvexa_TVShow_IsEnabled);
        AddDouble(jo.get(), u"eseguiIntervallo_valore"_s, a_model->EseguiOgni_Valore.ToDouble());
        AddInteger(jo.get(), u"eseguiIntervallo_valoreUdM"_s, int32_t(a_model->EseguiOgni_UdM));
        jo->AddPair(u"beachId"_s, a_model->SpiaggiaId);
        AddBoolean(jo.get(), u"backgroundColor_useCustom"_s, a_model->PersonalizzaColoreSpiaggia);
        AddUnsignedAsText(jo.get(), u"backgroundColor"_s, a_model->ColoreSpiaggiaPersonalizzato);
        AddBoolean(jo.get(), u"shore_visible"_s, a_model->MostraPosizioneDelMare);
        AddBoolean(jo.get(), u"uploadDateTime_visible"_s, a_model->MostraDataOraAggiornamento);
        AddBoolean(jo.get(), u"spotCode_visible"_s, a_model->MostraCodicePostoSpiaggia);
        AddSingle(jo.get(), u"spotCode_fontSize"_s, a_model->CodicePostoSpiaggia_FontSize);
        AddUnsignedAsText(jo.get(), u"spotCode_fontColor_available"_s, a_model->CodicePostoSpiaggia_Color_Available);
        AddUnsignedAsText(jo.get(), u"spotCode_fontColor_notAvailable"_s,
                          a_model->CodicePostoSpiaggia_Color_NotAvailable);
        AddSingle(jo.get(), u"marginTop"_s, a_model->Spiaggia_MarginTop);
        AddSingle(jo.get(), u"marginBottom"_s, a_model->Spiaggia_MarginBottom);
        AddSingle(jo.get(), u"marginLeft"_s, a_model->Spiaggia_MarginLeft);
        AddSingle(jo.get(), u"marginRight"_s, a_model->Spiaggia_MarginRight);
        TJSONObject root;
        root.AddPair(kRoot, std::unique_ptr<TJSONValue>(std::move(jo)));
        return root.ToJSON();
    } catch (...) {
        return {};
    }
}

QString TTidora_Cfg_LocalFileHelper::GetFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TidoraCfgJSON();
}

bool TTidora_Cfg_LocalFileHelper::FileExists() {
    try {
        return TDOSHelper::FileExists(GetFilePathAndName());
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TTidora_Cfg> TTidora_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists) {
    a_exists = false;
    try {
        const QString path = GetFilePathAndName();
        if (!TDOSHelper::FileExists(path)) return nullptr;
        a_exists = true;
        TTidora_Cfg_JSONReader reader;
        QString text;
        if (!reader.ReadFile_AsString(u"tidoraCfg.json"_s, path, text)) return nullptr;
        return reader.String_to_Obj(text);
    } catch (...) {
        return nullptr;
    }
}

bool TTidora_Cfg_LocalFileHelper::SaveToFile(TTidora_Cfg* a_model) {
    if (!a_model) return false;
    try {
        a_model->ImpostaModificato();
        TTidora_Cfg_JSONWriter writer;
        const QString text = writer.Obj_to_String(a_model);
        // An empty text would read back as the show disabled with the sea strip and codes off.
        if (text.isEmpty()) return false;
        TIJSONFileReaderWriter rw;
        return rw.SaveJSONToFile(text, GetFilePathAndName());
    } catch (...) {
        return false;
    }
}

bool TTidora_Cfg_LocalFileHelper::CreaFileDefault_SeNonEsiste() {
    if (FileExists()) return false;
    TTidora_Cfg m;
    m.ImpostaDefaults();
    (void)SaveToFile(&m);
    return true;
}

bool TTidora_Cfg_LocalFileHelper::DeleteFile() {
    try {
        const QString path = GetFilePathAndName();
        if (!TDOSHelper::FileExists(path)) return true;
        return TDOSHelper::DeleteFile(path);
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TTidora_Cfg> TTidora_Cfg_Factory::UploadCfg_ReadCfg() {
    bool exists = false;
    return TTidora_Cfg_LocalFileHelper::LoadFromFile(exists);
}
