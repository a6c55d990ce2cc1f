#pragma once
// The record that describes the local copy of the server's project ("sc_info.json" of the
// season's "ServerCache" folder): when it was made, whether it was marked invalid, the last
// synchronisation and the server record it copies. Its JSON form is {"lcinfo":{...}}.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class ILogFileController;

// Ordinals are stored; never reorder.
enum class TSyncDirectionEnum : int32_t { sde_NonSpecificato = 0, sde_DA_client_A_server = 1, sde_DA_server_A_client = 2 };

enum class TLatoPiuRecente_Enum : int32_t {
    lpr_NonDeterminato = 0,
    lpr_Uguali = 1,
    lpr_ClientEPiuRecente = 2,
    lpr_ServerEPiuRecente = 3,
};

struct TLatoPiuRecente_Enum_Helper {
    // Texts 1817 to 1820; raises "Error Message" for another value.
    static QString ToDisplayText(TLatoPiuRecente_Enum a_value);
};

class TServerCache_Info {
public:
    void Clear();

    QString Get_CacheCreateTime_LocalDateTime_asDisplayText() const;
    QString Get_Invalidate_LocalDateTime_asDisplayText() const;
    QString Get_LastSyncDateTime_LocalDateTime_asDisplayText() const;
    // "-data non specificata-" when 0.
    QString Get_InvalidateUTC_asDisplayText() const;
    QString Get_UltimaDirezioneSync_asDisplayText() const;
    // The packed time value of FRecordHash; 0 when empty, not an integer or not above 0.
    int64_t RecordHash_to_ModTime() const;
    TDateTime Get_UltimaModificaDelProgettoSulServer_AsDateTimeUTC() const;
    // "-data non specificata-" when not positive.
    QString Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText() const;
    // "" when not positive.
    static QString ModTime_to_LocalDateTime_asDisplayText(int64_t a_modTime);

    TDateTime FCacheCreateTimeUTC = 0;
    bool FInvalidate = false;
    TDateTime FInvalidateUTC = 0;
    int32_t FInvalidateCount = 0;
    int32_t FSyncSourceCount = 0;
    int32_t FSyncDestCount = 0;
    TDateTime FLastSyncDateTimeUTC = 0;
    TSyncDirectionEnum FLastSyncDirection = TSyncDirectionEnum::sde_NonSpecificato;
    int64_t FRecordId = 0;
    QString FRecordHash;
    QString FUID;
    QString FCodice;
    QString FProjectName;
    TDateTime FValidaDaUTC = 0;
    TDateTime FValidaAUTC = 0;
};

class TServerCache_Info_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // Clears the model first; an empty text is success. Raises (assertion) without a model.
    [[nodiscard]] bool String_in_Obj(const QString& a_jsonText, TServerCache_Info* a_model);
    std::unique_ptr<TServerCache_Info> String_to_Obj(const QString& a_jsonText);
};

class TServerCache_Info_JSONWriter final : public TQBX_JsonWriterBase {
public:
    // "" for a missing model or any failure.
    QString Obj_to_String(const TServerCache_Info* a_model);
};

class IProjectLocalCacheInfoController {
public:
    virtual ~IProjectLocalCacheInfoController() = default;
    virtual bool FileExists() = 0;
    [[nodiscard]] virtual bool InvalidateCache() = 0;
    [[nodiscard]] virtual bool DeleteFile() = 0;
    virtual std::unique_ptr<TServerCache_Info> LoadFromFile(bool& a_fileExists) = 0;
    // A missing model deletes the file.
    [[nodiscard]] virtual bool SaveToFile(const TServerCache_Info* a_model) = 0;
};

// The file of app file 2. Never raises; every failure is a false result plus a log line.
class TServerCache_Info_LocalFileHelper final : public IProjectLocalCacheInfoController {
public:
    explicit TServerCache_Info_LocalFileHelper(std::shared_ptr<ILogFileController> a_logger = nullptr);
    ~TServerCache_Info_LocalFileHelper() override;

    bool FileExists() override;
    [[nodiscard]] bool InvalidateCache() override;
    [[nodiscard]] bool DeleteFile() override;
    std::unique_ptr<TServerCache_Info> LoadFromFile(bool& a_fileExists) override;
    [[nodiscard]] bool SaveToFile(const TServerCache_Info* a_model) override;

private:
    void Log(const QString& a_text) const;
    QString FilePathAndName() const;

    std::shared_ptr<ILogFileController> FLogger;
};
