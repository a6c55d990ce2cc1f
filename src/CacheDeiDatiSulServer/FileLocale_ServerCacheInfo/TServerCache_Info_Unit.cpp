/*
 * Turns the record of the local server copy into JSON and back, and keeps that JSON in one app
 * file. Loading hands the file's text to the reader, which fills a new model; saving hands a model
 * to the writer and stores the text it returns. Marking the copy invalid is a load, a change to
 * the model and a save, so it relies on both directions. Reader and writer must agree on the key
 * names, since a key the reader does not find falls back to a default value. Dates stay in UTC and
 * become local time only in the display texts, where 0 stands for "no date".
 */
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kRoot = u"lcinfo"_s;

// 0 is tested first because it means "no date"; formatted, it would show as a real day.
QString LocalDisplayText(TDateTime a_utc) {
    if (a_utc == 0) return {};
    return DateTimeToStr(DateTimeCore::UTCToLocal(a_utc));
}

// Reads an integer stored as a JSON number or as text. A missing key, a null and blank text all
// give 0, so older or shorter records still load. The text " 12 " gives 12, while "12a" or a
// boolean raises EConvertError, which ends the whole reading instead of leaving a wrong number in
// the model.
int64_t IntegerOfText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v || v->IsNull()) return 0;
    if (!v->IsNumber() && !v->IsString()) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {a_name}));
    const QString text = v->Value().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {text}));
    return value;
}
}  // namespace

// The text id is 1817 plus the ordinal, so lpr_ServerEPiuRecente (3) gives 1820. The range check
// matters because the ids go on with other texts: a value of 4 would show 1821, the text for a
// missing invalidation date.
QString TLatoPiuRecente_Enum_Helper::ToDisplayText(TLatoPiuRecente_Enum a_value) {
    const int v = int(a_value);
    if (v < 0 || v > 3) throw Exception(ErrorMessageText());
    return TTraduci::Id(1817 + v);
}

// --- TServerCache_Info ---

void TServerCache_Info::Clear() { *this = TServerCache_Info(); }

QString TServerCache_Info::Get_CacheCreateTime_LocalDateTime_asDisplayText() const {
    return LocalDisplayText(FCacheCreateTimeUTC);
}
QString TServerCache_Info::Get_Invalidate_LocalDateTime_asDisplayText() const { return LocalDisplayText(FInvalidateUTC); }
QString TServerCache_Info::Get_LastSyncDateTime_LocalDateTime_asDisplayText() const {
    return LocalDisplayText(FLastSyncDateTimeUTC);
}
QString TServerCache_Info::Get_InvalidateUTC_asDisplayText() const {
    return FInvalidateUTC == 0 ? TTraduci::Id(1821) : LocalDisplayText(FInvalidateUTC);
}

QString TServerCache_Info::Get_UltimaDirezioneSync_asDisplayText() const {
    switch (FLastSyncDirection) {
        case TSyncDirectionEnum::sde_NonSpecificato: return TTraduci::Id(1823);
        case TSyncDirectionEnum::sde_DA_client_A_server: return TTraduci::Id(1824);
        case TSyncDirectionEnum::sde_DA_server_A_client: return TTraduci::Id(1825);
    }
    // Reached for a number outside the enum, which the reader can produce because it casts the
    // stored integer unchecked. A stored 7 is shown as text 1826 with the 7 in it.
    return Format(TTraduci::Id(1826), {int(FLastSyncDirection)});
}

// The hash is read as a decimal number: "abc", "-5" and a number too large for 64 bits all give 0.
// Callers therefore need just one test, above 0, to know whether there is a time.
int64_t TServerCache_Info::RecordHash_to_ModTime() const {
    bool ok = false;
    const qlonglong value = FRecordHash.trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

TDateTime TServerCache_Info::Get_UltimaModificaDelProgettoSulServer_AsDateTimeUTC() const {
    const int64_t t = RecordHash_to_ModTime();
    return t > 0 ? TTimeLogHelper::ToDateTime(t) : 0;
}

// A missing time gives the explicit text 1822 here, whereas ModTime_to_LocalDateTime_asDisplayText
// gives an empty string for it.
QString TServerCache_Info::Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText() const {
    const int64_t t = RecordHash_to_ModTime();
    if (t <= 0) return TTraduci::Id(1822);
    return ModTime_to_LocalDateTime_asDisplayText(t);
}

QString TServerCache_Info::ModTime_to_LocalDateTime_asDisplayText(int64_t a_modTime) {
    if (a_modTime <= 0) return {};
    return LocalDisplayText(TTimeLogHelper::ToDateTime(a_modTime));
}

// --- reader ---

bool TServerCache_Info_JSONReader::String_in_Obj(const QString& a_jsonText, TServerCache_Info* a_model) {
    // Stands outside the try, so a missing model reaches the caller as an exception and not as a
    // false result.
    if (!a_model)
        throw Exception(
            u"Assertion failed (src/CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_JSONReader_Unit)"_s);
    // Cleared before parsing, so nothing of an earlier record survives. A failure midway leaves
    // the fields read up to then filled in, so after a false result the model holds no complete
    // record.
    a_model->Clear();
    if (a_jsonText.trimmed().isEmpty()) return true;
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_jsonText);
        // Borrowed from root, as is jo below; both pointers are valid only while root lives.
        const TJSONObject* rootObject = root ? root->AsObject() : nullptr;
        if (!rootObject) return false;
        const TJSONObject* jo = GetObject(rootObject, kRoot);
        // A text without the "lcinfo" wrapper is accepted too: its fields are then looked up at
        // the top level.
        if (!jo) jo = rootObject;
        a_model->FCacheCreateTimeUTC = ReadDateTime(jo, u"cacheCreateDateTime"_s, true);
        a_model->FInvalidate = JSONObject_GetBoolean(jo, u"inv"_s);
        a_model->FInvalidateUTC = ReadDateTime(jo, u"invDate"_s, true);
        a_model->FInvalidateCount = int32_t(IntegerOfText(jo, u"invCount"_s));
        a_model->FSyncSourceCount = int32_t(IntegerOfText(jo, u"syncSourceCount"_s));
        a_model->FSyncDestCount = int32_t(IntegerOfText(jo, u"syncDestCount"_s));
        a_model->FLastSyncDateTimeUTC = ReadDateTime(jo, u"lastSyncDTUTC"_s, true);
        a_model->FLastSyncDirection = TSyncDirectionEnum(int32_t(IntegerOfText(jo, u"lastSyncDir"_s)));
        a_model->FRecordId = IntegerOfText(jo, u"recordId"_s);
        a_model->FRecordHash = ReadString(jo, u"recordHash"_s);
        a_model->FUID = ReadString(jo, u"projectUID"_s);
        a_model->FCodice = ReadString(jo, u"projectCode"_s);
        a_model->FProjectName = ReadString(jo, u"projectName"_s);
        a_model->FValidaDaUTC = ReadDateTime(jo, u"validStartDate"_s, true);
        a_model->FValidaAUTC = ReadDateTime(jo, u"validEndDate"_s, true);
        return true;
    } catch (const std::exception& e) {
        AddMessage(Format(u"[TServerCache_Info_JSONReader] %s"_s, {QString::fromUtf8(e.what())}));
        return false;
    }
}

// Blank text gives a model with default values, not null; null means that the text could not be
// read.
std::unique_ptr<TServerCache_Info> TServerCache_Info_JSONReader::String_to_Obj(const QString& a_jsonText) {
    auto model = std::make_unique<TServerCache_Info>();
    if (!String_in_Obj(a_jsonText, model.get())) return nullptr;
    return model;
}

// --- writer ---

QString TServerCache_Info_JSONWriter::Obj_to_String(const TServerCache_Info* a_model) {
    if (!a_model) return {};
    try {
        auto jo = std::make_unique<TJSONObject>();
        // A plain pointer for filling the object while jo owns it. The fields are added before jo
        // is moved into root below, which leaves jo null.
        TJSONObject* o = jo.get();
        AddDateTime(o, u"cacheCreateDateTime"_s, a_model->FCacheCreateTimeUTC);
        AddBoolean(o, u"inv"_s, a_model->FInvalidate);
        AddDateTime(o, u"invDate"_s, a_model->FInvalidateUTC);
        AddInteger(o, u"invCount"_s, a_model->FInvalidateCount);
        AddInteger(o, u"syncSourceCount"_s, a_model->FSyncSourceCount);
        AddInteger(o, u"syncDestCount"_s, a_model->FSyncDestCount);
        AddDateTime(o, u"lastSyncDTUTC"_s, a_model->FLastSyncDateTimeUTC);
        AddInteger(o, u"lastSyncDir"_s, int32_t(a_model->FLastSyncDirection));
        o->AddPair(u"recordId"_s, a_model->FRecordId);
        AddString(o, u"recordHash"_s, a_model->FRecordHash);
        AddString(o, u"projectUID"_s, a_model->FUID);
        AddString(o, u"projectCode"_s, a_model->FCodice);
        AddString(o, u"projectName"_s, a_model->FProjectName);
        AddDateTime(o, u"validStartDate"_s, a_model->FValidaDaUTC);
        AddDateTime(o, u"validEndDate"_s, a_model->FValidaAUTC);
        TJSONObject root;
        root.AddPair(kRoot, std::move(jo));
        return root.ToJSON();
    } catch (...) {
        // The empty text is the failure signal that SaveToFile tests for, so a failed conversion
        // never replaces the file on disk.
        return {};
    }
}

// --- file helper ---

TServerCache_Info_LocalFileHelper::TServerCache_Info_LocalFileHelper(std::shared_ptr<ILogFileController> a_logger)
    : FLogger(std::move(a_logger)) {
    if (FLogger) {
        // Finding the path or writing the line may raise; the exception is dropped so that a
        // logging problem does not prevent the object from being built.
        try {
            Log(Format(u"FileID: %d, File path: \"%s\"."_s, {2, FilePathAndName()}));
        } catch (...) {
        }
    }
}

TServerCache_Info_LocalFileHelper::~TServerCache_Info_LocalFileHelper() = default;

void TServerCache_Info_LocalFileHelper::Log(const QString& a_text) const {
    if (FLogger) FLogger->WriteLine(u"[ProjectLocalCacheInfoController] "_s + a_text);
}

QString TServerCache_Info_LocalFileHelper::FilePathAndName() const {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_ServerCache_InfoJSON);
}

bool TServerCache_Info_LocalFileHelper::FileExists() {
    return TAppFileHelper::Exists(TAppFileEnum::af_ServerCache_InfoJSON);
}

bool TServerCache_Info_LocalFileHelper::DeleteFile() {
    try {
        return TAppFileHelper::Delete(TAppFileEnum::af_ServerCache_InfoJSON, false);
    } catch (...) {
        return false;
    }
}

// a_fileExists tells the null results apart. Null with true means that the file is there but could
// not be read; null with false means that there is no file, or that looking for it failed.
// InvalidateCache depends on this difference.
std::unique_ptr<TServerCache_Info> TServerCache_Info_LocalFileHelper::LoadFromFile(bool& a_fileExists) {
    a_fileExists = false;
    QString path;
    try {
        path = FilePathAndName();
        a_fileExists = FileExists();
        if (!a_fileExists) {
            Log(Format(u"[Load] File does not exist. File: \"%s\"."_s, {path}));
            return nullptr;
        }
        QString text;
        if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_ServerCache_InfoJSON, text)) {
            Log(Format(u"[Load] ERROR! Load file content failed. File: \"%s\"."_s, {path}));
            return nullptr;
        }
        TServerCache_Info_JSONReader reader;
        auto model = reader.String_to_Obj(text);
        if (!model) Log(Format(u"[Load] ERROR! Deserialization failed. File: \"%s\"."_s, {path}));
        return model;
    } catch (const std::exception& e) {
        Log(Format(u"[Load] ERROR! File: \"%s\". "_s, {path}) + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

bool TServerCache_Info_LocalFileHelper::SaveToFile(const TServerCache_Info* a_model) {
    QString path;
    try {
        path = FilePathAndName();
        // Saving "no record" means removing the file, so the result here is that of the deletion.
        if (!a_model) {
            Log(Format(u"[Save] Deleting file \"%s\".."_s, {path}));
            return DeleteFile();
        }
        TServerCache_Info_JSONWriter writer;
        const QString text = writer.Obj_to_String(a_model);
        QString error;
        // The empty text is tested first, so SaveJSON is not called for a failed conversion. The
        // log line then shows content size 0 and no error text.
        if (text.isEmpty() || !TAppFileHelper::SaveJSON(TAppFileEnum::af_ServerCache_InfoJSON, text, error, false)) {
            Log(Format(u"[Save] ERROR! File save failed. File: \"%s\", content size: %d. "_s, {path, int(text.size())}) +
                error);
            return false;
        }
        Log(Format(u"[Save] File saved. File: \"%s\", content size: %d."_s, {path, int(text.size())}));
        return true;
    } catch (const std::exception& e) {
        Log(Format(u"[Save] ERROR! File: \"%s\". "_s, {path}) + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TServerCache_Info_LocalFileHelper::InvalidateCache() {
    QString path;
    try {
        path = FilePathAndName();
        bool exists = false;
        auto info = LoadFromFile(exists);
        if (!exists) {
            Log(Format(u"[Invalidate] File does not exist. File: \"%s\"."_s, {path}));
            // Without a file there is no copy to mark, which counts as success.
            return true;
        }
        // An unreadable file is left as it is: saving a new record over it would lose the server
        // record and the sync data it describes.
        if (!info) {
            Log(Format(u"[Invalidate] ERROR! Load error. File: \"%s\"."_s, {path}));
            return false;
        }
        // The rest of the record is written back as loaded. Each call replaces the date and adds
        // one to the count, so a second call on a record with count 1 stores 2 and the later time.
        info->FInvalidate = true;
        info->FInvalidateUTC = TClock::NowUTC();
        info->FInvalidateCount += 1;
        return SaveToFile(info.get());
    } catch (const std::exception& e) {
        Log(Format(u"[Invalidate] ERROR! File: \"%s\". "_s, {path}) + QString::fromUtf8(e.what()));
        return false;
    }
}
