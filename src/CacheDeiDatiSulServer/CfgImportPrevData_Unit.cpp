/*
 * Turns the stored import choice into JSON text and back, and keeps it in a file. The serializer
 * and deserializer handle text alone; the repository adds the file access, the ".bak" copies and
 * the messages for the operator. Load gives defaults where it cannot read, so damage shows only
 * through its ADanno argument. Save relies on that: it loads the existing file first to learn
 * whether it must be kept before being overwritten. The year helper goes through the factory and
 * reads the file again at each call.
 */
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"

#include <QFileInfo>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace CfgImportPrevData_Unit_detail {
// The base writer with its saving options on, which is what leaves zero numbers and empty texts
// out of the file.
class TWriter final : public TQBX_JsonWriterBase {
public:
    TWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
};

// The member as an object; none when missing; raises when it is there but not an object.
const TJSONObject* ObjectMember(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return nullptr;
    // Raising keeps a member of the wrong kind apart from a missing one, which is allowed and
    // gives null.
    if (!v->IsObject()) throw Exception(Format(u"GetObject() \"%s\" is \"%s\"."_s, {a_name, v->ClassName()}));
    return v->AsObject();
}

// Empty when a_value lies in a_min..a_max; else why not, naming the member.
QString FuoriLimite(const QString& a_name, int64_t a_value, int64_t a_min, int64_t a_max) {
    // Both bounds are inside: for 0 to 2, a value of 2 passes and 3 gives a message.
    if (a_value >= a_min && a_value <= a_max) return QString();
    return u"[CfgImportPrevDataJSONDeserializer] "_s +
           TJSONNumeriNeiLimiti::FuoriDaiLimiti(a_name, QString::number(a_value), QString::number(a_min), QString::number(a_max));
}

// Keeps the file as ".bak"; empty when kept, else the message that says why nothing was written.
QString ConservaCopia(const QString& a_file) {
    const QString motivo = CopiaDiRiserva_Conserva(a_file);
    if (motivo.isEmpty()) return QString();
    return Format(u"Non è stato possibile conservare una copia di \"%s\" come \"%s\": %s."_s,
                  {a_file, CopiaDiRiserva_NomeFile(a_file), motivo});
}
}  // namespace CfgImportPrevData_Unit_detail

namespace CIP_D = CfgImportPrevData_Unit_detail;

// The two nested objects are written even when they have no members, so a choice of defaults gives
// {"cfgImportPrevData":{"previousDataToImport":{}}}. Only a null model gives an empty text, and
// Save depends on that to recognise it.
QString TCfgImportPrevDataJSONSerializer::Serialize(const ICfgImportPrevData* m) {
    if (!m) return QString();
    CIP_D::TWriter w;
    auto inner = std::make_unique<TJSONObject>();
    w.AddInteger(inner.get(), u"prevAppSelectionMode"_s, int32_t(m->GetPrevAppSelectionMode()));
    w.AddInteger(inner.get(), u"prevSeasonYear"_s, m->GetPrevSeasonYear());
    w.AddString(inner.get(), u"prevSeasonAppPath"_s, m->GetPrevSeasonAppPath());
    auto cfg = std::make_unique<TJSONObject>();
    w.AddInteger(cfg.get(), u"version"_s, m->GetVersion());
    // Ownership of inner passes to cfg here, so its members have to be added before this line.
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
    // The outer member is optional: {"version":1} is read just like
    // {"cfgImportPrevData":{"version":1}}.
    if (!jo) jo = root;
    auto cfg = std::make_shared<TCfgImportPrevData>();
    using R = TQBX_Json_ReaderBase;
    // A number of another kind is named with its text, as one out of range is.
    const auto intero = [&AErrorMessage](const TJSONObject* a_jo, const QString& a_name, int64_t& a_value) {
        try {
            a_value = R::ReadInt64(a_jo, a_name);
            return true;
        } catch (const EConvertError&) {
            AErrorMessage = u"[CfgImportPrevDataJSONDeserializer] "_s + TJSONNumeriNeiLimiti::NonValido(a_name, R::ReadValueAsText(a_jo, a_name));
            return false;
        }
    };
    // Kept in 64 bits until the ranges are checked. A version of 3000000000 is then refused as too
    // large, where an early cast to 32 bits would have made it negative. Without
    // "previousDataToImport" the mode and year stay 0, which passes as no choice.
    int64_t version = 0, mode = 0, year = 0;
    QString path;
    if (!intero(jo, u"version"_s, version)) return nullptr;
    if (const TJSONObject* p = CIP_D::ObjectMember(jo, u"previousDataToImport"_s)) {
        if (!intero(p, u"prevAppSelectionMode"_s, mode) || !intero(p, u"prevSeasonYear"_s, year)) return nullptr;
        path = R::ReadString(p, u"prevSeasonAppPath"_s);
    }
    // Only what the import screen writes: one of the modes, no year or an earlier season's.
    for (const QString& fuori :
         {CIP_D::FuoriLimite(u"version"_s, version, 0, INT32_MAX),
          CIP_D::FuoriLimite(u"prevAppSelectionMode"_s, mode, 0, 2),
          CIP_D::FuoriLimite(u"prevSeasonYear"_s, year, 0, TCalvexaPathHelper::GetAppSeasonYear() - 1)}) {
        // The first message found is the one reported, in the order version, mode, year. The year
        // must lie before this build's season: a 2025 build takes 0 to 2024 and refuses 2025.
        if (fuori.isEmpty()) continue;
        AErrorMessage = fuori;
        return nullptr;
    }
    cfg->SetVersion(int32_t(version));
    // The cast relies on the range check above, which lets only the three declared ordinals
    // through. A new mode needs that upper limit raised as well.
    cfg->SetPrevAppSelectionMode(TPrevAppSelectionMode(int32_t(mode)));
    cfg->SetPrevSeasonYear(int32_t(year));
    cfg->SetPrevSeasonAppPath(path);
    return cfg;
}

TCfgImportPrevDataFileRepository::TCfgImportPrevDataFileRepository(QString AFilePathAndName)
    : FFilePathAndName(std::move(AFilePathAndName)) {}

bool TCfgImportPrevDataFileRepository::Exists() { return !FFilePathAndName.isEmpty() && QFileInfo(FFilePathAndName).isFile(); }

// Drops the message but not the side effect: a damaged file is still copied to ".bak".
std::shared_ptr<ICfgImportPrevData> TCfgImportPrevDataFileRepository::Load() {
    QString danno;
    return Load(danno);
}

// Good, blank and missing files return from inside the try. Whatever gets past it is a failure,
// with its reason in motivo.
std::shared_ptr<ICfgImportPrevData> TCfgImportPrevDataFileRepository::Load(QString& ADanno) {
    ADanno.clear();
    QString motivo;
    try {
        if (FFilePathAndName.isEmpty()) throw Exception(u"Argument is null: File."_s);
        if (!QFileInfo(FFilePathAndName).isFile()) return std::make_shared<TCfgImportPrevData>();
        TAppV1LocalJSONFilesReaderWriter rw;
        QString text, error;
        if (!rw.LoadJSONText(FFilePathAndName, text, error)) {
            // The diagnosis of the file itself comes first; the reader's own error is used only
            // when that has nothing to say.
            motivo = JSONFile_MotivoNonLeggibile(FFilePathAndName);
            if (motivo.isEmpty()) motivo = error;
        } else {
            // The byte order mark is not part of the JSON. It goes before the blank test, so that
            // a file holding nothing else counts as blank.
            if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
            // A blank text is no choice yet, as the screen leaves it.
            if (IsEmptyJSONText(text)) return std::make_shared<TCfgImportPrevData>();
            if (auto cfg = TCfgImportPrevDataJSONDeserializer::Deserialize(text, error)) return cfg;
            motivo = JSONFile_MotivoNonLeggibile(FFilePathAndName);
            // The class prefix is cut off because this reason ends up in a sentence shown to the
            // operator.
            if (motivo.isEmpty()) motivo = error.remove(u"[CfgImportPrevDataJSONDeserializer] "_s);
        }
    } catch (const std::exception& e) {
        // A member that is not an object raises in Deserialize and arrives here, so it is reported
        // like any other damage.
        motivo = QString::fromUtf8(e.what());
    }
    // With no path there is no file to name or copy, so the defaults are returned and ADanno stays
    // empty.
    if (FFilePathAndName.isEmpty()) return std::make_shared<TCfgImportPrevData>();
    while (motivo.endsWith(u'.')) motivo.chop(1);
    // The reason has lost its final full stops because the sentence adds its own. The copy is made
    // while the arguments are built, so the message can also tell how that went.
    ADanno = Format(
        u"La scelta della versione precedente da importare \"%s\" non può essere letta: %s. %s"_s,
        {FFilePathAndName, motivo, CopiaDiRiserva_Frase(FFilePathAndName, CopiaDiRiserva_Conserva(FFilePathAndName))});
    return std::make_shared<TCfgImportPrevData>();
}

bool TCfgImportPrevDataFileRepository::Save(const ICfgImportPrevData* ACfg, QString& AErrorMessage,
                                            bool ACreateBackup) {
    AErrorMessage.clear();
    if (FFilePathAndName.isEmpty()) throw Exception(u"Argument is null: File."_s);
    // Serialized before the disk is touched, so a null configuration leaves both the file and its
    // copy as they were.
    const QString text = TCfgImportPrevDataJSONSerializer::Serialize(ACfg);
    if (text.isEmpty()) {
        AErrorMessage = u"Argument is null: Cfg."_s;
        return false;
    }
    if (QFileInfo(FFilePathAndName).isFile()) {
        // Called only to learn whether the file is damaged; the configuration it returns is not
        // needed.
        QString danno;
        (void)Load(danno);
        if (ACreateBackup || !danno.isEmpty()) {
            // Load has already tried to keep a damaged file, but reports a failed copy only inside
            // its message. Copying here gives a result that can stop the save before the file is
            // overwritten.
            AErrorMessage = CIP_D::ConservaCopia(FFilePathAndName);
            if (!AErrorMessage.isEmpty()) return false;
        }
    }
    TAppV1LocalJSONFilesReaderWriter rw;
    return rw.SaveJSONText(FFilePathAndName, text, true, AErrorMessage);
}

bool TCfgImportPrevDataFileRepository::Delete(bool ACreateBackup) {
    if (FFilePathAndName.isEmpty()) throw Exception(u"Argument is null: File."_s);
    // The copy is tried only when it was asked for and a file exists; if it fails, the file stays.
    if (ACreateBackup && QFileInfo(FFilePathAndName).isFile() && !CIP_D::ConservaCopia(FFilePathAndName).isEmpty())
        return false;
    TAppV1LocalJSONFilesReaderWriter rw;
    QString error;
    return rw.DeleteJSONFile(FFilePathAndName, false, error);
}

std::unique_ptr<ICfgImportPrevDataRepository> TCfgImportPrevDataFileRepositoryFactory::CreateRepository() {
    return std::make_unique<TCfgImportPrevDataFileRepository>(TCalvexaPathHelper::GetFilePathAndName_Cfg_ImportPrevDataJSON());
}

namespace CfgImportPrevData_Unit {
int32_t TCurrentSeasonYearHelper::GetPrevSeasonYear() const {
    // Reading the year has the side effects of Load: a damaged file is copied to ".bak" and the
    // year comes out as 0.
    const auto cfg = TCfgImportPrevDataFileRepositoryFactory::CreateRepository()->Load();
    const int32_t y = cfg ? cfg->GetPrevSeasonYear() : 0;
    return y > 0 ? y : 0;
}
int32_t TCurrentSeasonYearHelper::GetCurrentSeasonYear() const { return TCalvexaPathHelper::GetAppSeasonYear(); }
}  // namespace CfgImportPrevData_Unit
