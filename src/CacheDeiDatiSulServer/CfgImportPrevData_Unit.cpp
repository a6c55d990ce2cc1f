#include "CfgImportPrevData_Unit.h"

#include <QFileInfo>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "QBX_JSON_Helper_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace CfgImportPrevData_Unit_detail {
class TWriter final : public TQBX_JsonWriterBase {
public:
    TWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
};

// The member as an object; none when missing; raises when it is there but not an object.
const TJSONObject* ObjectMember(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return nullptr;
    if (!v->IsObject()) throw Exception(Format(u"GetObject() \"%s\" is \"%s\"."_s, {a_name, v->ClassName()}));
    return v->AsObject();
}
}  // namespace CfgImportPrevData_Unit_detail

namespace CIP_D = CfgImportPrevData_Unit_detail;

QString TCfgImportPrevDataJSONSerializer::Serialize(const ICfgImportPrevData* m) {
    if (!m) return QString();
    CIP_D::TWriter w;
    auto inner = std::make_unique<TJSONObject>();
    w.AddInteger(inner.get(), u"prevAppSelectionMode"_s, int32_t(m->GetPrevAppSelectionMode()));
    w.AddInteger(inner.get(), u"prevSeasonYear"_s, m->GetPrevSeasonYear());
    w.AddString(inner.get(), u"prevSeasonAppPath"_s, m->GetPrevSeasonAppPath());
    auto cfg = std::make_unique<TJSONObject>();
    w.AddInteger(cfg.get(), u"version"_s, m->GetVersion());
    cfg->AddPair(u"previousDataToImport"_s, std::move(inner));
    TJSONObject root;
    root.AddPair(u"cfgImportPrevData"_s, std::move(cfg));
    return root.ToJSON();
}

std::shared_ptr<ICfgImportPrevData> TCfgImportPrevDataJSONDeserializer::Deserialize(const QString& AJSONText, QString& AErrorMessage) {
    AErrorMessage.clear();
    if (AJSONText.trimmed().isEmpty()) {
        AErrorMessage = u"[CfgImportPrevDataJSONDeserializer] Argument is null: JSONText."_s;
        return nullptr;
    }
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AJSONText);
    if (!jv) {
        AErrorMessage = u"[CfgImportPrevDataJSONDeserializer] Error: JSON parse failed."_s;
        return nullptr;
    }
    const TJSONObject* root = jv->AsObject();
    if (!root) {
        AErrorMessage = Format(u"[CfgImportPrevDataJSONDeserializer] Error: JSON root is \"%s\"."_s, {jv->ClassName()});
        return nullptr;
    }
    const TJSONObject* jo = CIP_D::ObjectMember(root, u"cfgImportPrevData"_s);
    if (!jo) jo = root;
    auto cfg = std::make_shared<TCfgImportPrevData>();
    using R = TQBX_Json_ReaderBase;
    cfg->SetVersion(int32_t(R::ReadInt64(jo, u"version"_s)));
    if (const TJSONObject* p = CIP_D::ObjectMember(jo, u"previousDataToImport"_s)) {
        cfg->SetPrevAppSelectionMode(TPrevAppSelectionMode(int32_t(R::ReadInt64(p, u"prevAppSelectionMode"_s))));
        cfg->SetPrevSeasonYear(int32_t(R::ReadInt64(p, u"prevSeasonYear"_s)));
        cfg->SetPrevSeasonAppPath(R::ReadString(p, u"prevSeasonAppPath"_s));
    }
    return cfg;
}

TCfgImportPrevDataFileRepository::TCfgImportPrevDataFileRepository(QString AFilePathAndName)
    : FFilePathAndName(std::move(AFilePathAndName)) {}

bool TCfgImportPrevDataFileRepository::Exists() { return !FFilePathAndName.isEmpty() && QFileInfo(FFilePathAndName).isFile(); }

std::shared_ptr<ICfgImportPrevData> TCfgImportPrevDataFileRepository::Load() {
    try {
        if (FFilePathAndName.isEmpty()) throw Exception(u"Argument is null: File."_s);
        TAppV1LocalJSONFilesReaderWriter rw;
        QString text, error;
        if (!rw.LoadJSONText(FFilePathAndName, text, error) || text.trimmed().isEmpty())
            return std::make_shared<TCfgImportPrevData>();
        if (auto cfg = TCfgImportPrevDataJSONDeserializer::Deserialize(text, error)) return cfg;
    } catch (const std::exception&) {
    }
    return std::make_shared<TCfgImportPrevData>();
}

bool TCfgImportPrevDataFileRepository::Save(const ICfgImportPrevData* ACfg, QString& AErrorMessage, bool) {
    AErrorMessage.clear();
    if (FFilePathAndName.isEmpty()) throw Exception(u"Argument is null: File."_s);
    const QString text = TCfgImportPrevDataJSONSerializer::Serialize(ACfg);
    if (text.isEmpty()) {
        AErrorMessage = u"Argument is null: Cfg."_s;
        return false;
    }
    TAppV1LocalJSONFilesReaderWriter rw;
    return rw.SaveJSONText(FFilePathAndName, text, true, AErrorMessage);
}

bool TCfgImportPrevDataFileRepository::Delete(bool) {
    if (FFilePathAndName.isEmpty()) throw Exception(u"Argument is null: File."_s);
    TAppV1LocalJSONFilesReaderWriter rw;
    QString error;
    return rw.DeleteJSONFile(FFilePathAndName, false, error);
}

std::unique_ptr<ICfgImportPrevDataRepository> TCfgImportPrevDataFileRepositoryFactory::CreateRepository() {
    return std::make_unique<TCfgImportPrevDataFileRepository>(TCalvexaPathHelper::GetFilePathAndName_Cfg_ImportPrevDataJSON());
}

namespace CfgImportPrevData_Unit {
int32_t TCurrentSeasonYearHelper::GetPrevSeasonYear() const {
    const auto cfg = TCfgImportPrevDataFileRepositoryFactory::CreateRepository()->Load();
    const int32_t y = cfg ? cfg->GetPrevSeasonYear() : 0;
    return y > 0 ? y : 0;
}
int32_t TCurrentSeasonYearHelper::GetCurrentSeasonYear() const { return TCalvexaPathHelper::GetAppSeasonYear(); }
}  // namespace CfgImportPrevData_Unit
