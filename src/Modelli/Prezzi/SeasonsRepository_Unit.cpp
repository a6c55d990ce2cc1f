/*
 * Keeps the project's seasons in one local JSON file and offers them through a view repository
 * that works with the base model types. Every change ends in SaveList, which writes a whole list;
 * inserting, updating and deleting first read the stored list and alter it in memory. After each
 * write attempt SaveList also marks the local copy of the server's project as changed. The view
 * repository holds no state: it checks the model's type and gets a repository from the registry
 * for each call.
 */
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <exception>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Prezzi/SeasonJSONServices_Unit.h"
#include "Modelli/Base/ServiceIID_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

QString SeasonsRepository_InvalidCastText() { return u"Invalid class typecast"_s; }

// ---- The local copy of the server's project -------------------------------------------------
// Every change of the seasons marks the local copy of the server's project ("sc_info.json") as
// changed, so that it reaches the server at the next synchronisation. This stands in for the
// server link's cache-information controller until that exists: it changes only the three
// members of the mark and keeps the rest of the file as it is.

void LogCacheInfo(const std::shared_ptr<ILogFileController>& a_logger, const QString& a_text) {
    if (a_logger) a_logger->WriteLine(u"[ProjectLocalCacheInfoController] "_s + a_text);
}

// An existing member has its value replaced in place, so the object never gains a second member of
// the same name.
void SetMember(TJSONObject* a_jo, const QString& a_name, std::unique_ptr<TJSONValue> a_value) {
    if (TJSONPair* pair = a_jo->Get(a_name))
        pair->SetJsonValue(std::move(a_value));
    else
        a_jo->AddPair(a_name, std::move(a_value));
}

// True when there was nothing to mark or the mark was saved; never raises.
bool InvalidateProjectLocalCache(const std::shared_ptr<ILogFileController>& a_logger) {
    // Declared outside the try block so that the handler can name the file in its log line.
    QString path;
    try {
        // The application file's own path, without creating its folder when the file is not there.
        path = TCalvexaPathHelper::PathCombine(
            TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa(), u"ServerCache"_s),
            u"sc_info.json"_s);
        LogCacheInfo(a_logger, Format(u"FileID: %d, File path: \"%s\"."_s, {2, path}));
        if (!TDOSHelper::FileExists(path)) {
            LogCacheInfo(a_logger, Format(u"[Invalidate] File does not exist. File: \"%s\"."_s, {path}));
            return true;
        }
        QString text;
        std::unique_ptr<TJSONObject> root;
        TJSONObject* info = nullptr;
        int64_t count = 0;
        bool loaded = TAppFileHelper::LoadJSON(TAppFileEnum::af_ServerCache_InfoJSON, text);
        if (loaded) {
            // An empty file counts as a fresh document, and the mark is written into its new
            // "lcinfo" object.
            if (text.trimmed().isEmpty()) {
                root = std::make_unique<TJSONObject>();
                root->AddPair(u"lcinfo"_s, std::make_unique<TJSONObject>());
            } else {
                root = TJSONObject::ParseJSONObject(text);
            }
            // Text that yields no JSON object is a load error, so the function returns before the
            // save and the file stays as it is.
            loaded = root != nullptr;
        }
        if (loaded) {
            info = root->GetObject(u"lcinfo"_s);
            // A file without an "lcinfo" object carries the members at its top level. Either way
            // info points into root, which must stay alive until the text is written.
            if (!info) info = root.get();
            try {
                count = TQBX_Json_ReaderBase::ReadInt64(info, u"invCount"_s);
            } catch (const std::exception&) {
                // An unreadable counter stops the marking, so the stored count is not restarted
                // from 0.
                loaded = false;
            }
        }
        if (!loaded) {
            LogCacheInfo(a_logger, Format(u"[Invalidate] ERROR! Load error. File: \"%s\"."_s, {path}));
            return false;
        }
        SetMember(info, u"inv"_s, std::make_unique<TJSONNumber>(1));
        SetMember(info, u"invDate"_s,
                  std::make_unique<TJSONString>(TQBX_JsonWriterBase::DateTimeToText(TClock::NowUTC())));
        // A stored count of 4 becomes 5, so repeated changes can be told apart although "inv"
        // stays 1.
        SetMember(info, u"invCount"_s, std::make_unique<TJSONNumber>(count + 1));
        // The whole root is written, not just info, which keeps the members this code does not
        // know.
        const QString out = root->ToJSON();
        QString error;
        if (!TAppFileHelper::SaveJSON(TAppFileEnum::af_ServerCache_InfoJSON, out, error, false)) {
            LogCacheInfo(a_logger, Format(u"[Save] ERROR! File save failed. File: \"%s\", content size: %d. "_s,
                                          {path, int(out.size())}) +
                                       error);
            return false;
        }
        LogCacheInfo(a_logger,
                     Format(u"[Save] File saved. File: \"%s\", content size: %d."_s, {path, int(out.size())}));
        return true;
    } catch (const std::exception& e) {
        LogCacheInfo(a_logger, Format(u"[Invalidate] ERROR! File: \"%s\". "_s, {path}) + ExceptionMessageText(e));
        return false;
    }
}

// Null passes through, and InsertOrUpdate answers it with false; a model of another type raises
// before the file is touched.
TStagione* AsSeason(TModel_Base* a_model) {
    if (!a_model) return nullptr;
    auto* season = dynamic_cast<TStagione*>(a_model);
    if (!season) throw Exception(SeasonsRepository_InvalidCastText());
    return season;
}

std::shared_ptr<ISeasonsRepository_LocalJSONFile> NewRepository() {
    return TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
        ServiceIID::ISeasonsRepository_LocalJSONFile);
}

}  // namespace

ISeasonsRepository::~ISeasonsRepository() = default;
ISeasonsRepository_LocalJSONFile::~ISeasonsRepository_LocalJSONFile() = default;

// -------------------------------------------------------------------------------------------------
// TSeasonsRepository_LocalJSONFile

TSeasonsRepository_LocalJSONFile::TSeasonsRepository_LocalJSONFile(std::shared_ptr<ILogFileController> ALogger)
    : FLogger(std::move(ALogger)) {
    // With a logger the path is already looked up through the registry during construction;
    // without one that first happens on a read or write.
    if (FLogger)
        FLogger->WriteLine(u"[ProjectLocalCache_Seasons] "_s + Format(u"File: \"%s\"."_s, {GetFilePathAndName()}));
}

TSeasonsRepository_LocalJSONFile::~TSeasonsRepository_LocalJSONFile() = default;

// The path is asked for on every call and not kept, so a read or write uses the path the service
// gives at that moment.
QString TSeasonsRepository_LocalJSONFile::GetFilePathAndName() {
    const auto paths = TServicesDiscovery::CreateValidService<IProjectLocalCachePathService>(
        ServiceIID::IProjectLocalCachePathService);
    return paths->GetFilePathAndName_SeasonsJSON();
}

std::unique_ptr<TStagioni> TSeasonsRepository_LocalJSONFile::SelectAll() {
    const auto reader =
        TServicesDiscovery::CreateValidService<ISeasonJSONFileReader>(ServiceIID::ISeasonJSONFileReader);
    return reader->LoadSeasonsFromFile(GetFilePathAndName());
}

// The result speaks for the seasons file alone: a failure to mark the server copy is logged, when
// there is a logger, but does not turn a successful save into false.
bool TSeasonsRepository_LocalJSONFile::SaveList(TStagioni* ASeasons) {
    if (!ASeasons) return false;
    const auto writer =
        TServicesDiscovery::CreateValidService<ISeasonJSONFileWriter>(ServiceIID::ISeasonJSONFileWriter);
    const bool saved = writer->SaveSeasonsToFile(ASeasons, GetFilePathAndName());
    // After a failed write the list still counts as modified.
    if (saved) ASeasons->SetModificato(false);
    (void)InvalidateProjectLocalCache(FLogger);
    return saved;
}

bool TSeasonsRepository_LocalJSONFile::InsertOrUpdate(TStagione* ASeason) {
    if (!ASeason) return false;
    std::unique_ptr<TStagioni> list = SelectAll();
    // Without a readable list nothing is written; otherwise an unreadable file would be replaced
    // by a list holding just this one season.
    if (!list) return false;
    // The stored season with the same id is removed first, so an update replaces it instead of
    // leaving two. For a new season there is nothing to remove, hence the ignored result.
    if (!ASeason->StagioneId().isEmpty()) (void)list->Delete(ASeason->StagioneId());

    // The caller's season is lent to the list for the write and taken back in every case.
    std::unique_ptr<TStagione> lent(ASeason);
    if (!list->Add(std::move(lent))) {
        (void)lent.release();
        return false;
    }
    // Takes the caller's season out of the list when the function ends, also when saving raises.
    // It is declared after the list and so destroyed before it; otherwise the list would delete a
    // season that belongs to the caller.
    struct TGiveBack {
        TStagioni* list;
        const TStagione* season;
        ~TGiveBack() { (void)list->Extract(season).release(); }
    } giveBack{list.get(), ASeason};
    return SaveList(list.get());
}

bool TSeasonsRepository_LocalJSONFile::Delete(const QString& ASeasonId) {
    if (ASeasonId.isEmpty()) return false;
    std::unique_ptr<TStagioni> list = SelectAll();
    // An unknown id ends here, so neither the seasons file is rewritten nor the server copy
    // marked.
    if (!list || !list->Find(ASeasonId)) return false;
    (void)list->Delete(ASeasonId);
    return SaveList(list.get());
}

// The given list becomes the whole content of the file: a stored season that is not in it is gone
// afterwards.
bool TSeasonsRepository_LocalJSONFile::SaveAll(TStagioni* ASeasons) { return SaveList(ASeasons); }

// -------------------------------------------------------------------------------------------------
// TStagioni_ViewRepository

TStagioni_ViewRepository::~TStagioni_ViewRepository() = default;

std::unique_ptr<TModelList_Base> TStagioni_ViewRepository::SelectAll() { return NewRepository()->SelectAll(); }

// Insert and Update take the same path; whether the season's id is already stored decides between
// replacing and adding.
bool TStagioni_ViewRepository::Insert(TModel_Base* ASeasonDescription) {
    return NewRepository()->InsertOrUpdate(AsSeason(ASeasonDescription));
}

bool TStagioni_ViewRepository::Update(TModel_Base* ASeasonDescription) {
    return NewRepository()->InsertOrUpdate(AsSeason(ASeasonDescription));
}

bool TStagioni_ViewRepository::Delete(const QString& a_modelId) { return NewRepository()->Delete(a_modelId); }

bool TStagioni_ViewRepository::SaveAll(TModelList_Base* a_list) {
    TStagioni* list = nullptr;
    if (a_list) {
        list = dynamic_cast<TStagioni*>(a_list);
        // Only a list of another type raises; a null list goes on to SaveList, which returns
        // false.
        if (!list) throw Exception(SeasonsRepository_InvalidCastText());
    }
    return NewRepository()->SaveAll(list);
}
