#pragma once
// The process-wide global service: the local configuration of the device and the two log
// files that are made once, on first use ("pcl", the local project cache; "mimg", the model
// pictures).

#include <functional>
#include <memory>

class ILogFileController;
class TClientDeviceAuth_ClientSide_File;

// The local-file store of the device-authorisation file; the server-link code implements it.
class IClientDeviceAuth_ClientSideRepository {
public:
    virtual ~IClientDeviceAuth_ClientSideRepository() = default;
    virtual bool FileExists() = 0;
    [[nodiscard]] virtual bool DeleteFile() = 0;
    // A new model owned by the caller.
    virtual std::unique_ptr<TClientDeviceAuth_ClientSide_File> LoadFromFile(bool& AFileExists) = 0;
    [[nodiscard]] virtual bool SaveToFile(const TClientDeviceAuth_ClientSide_File* AModel) = 0;
};

// Markers of the REST clients; they have no operations.
class IClientREST {
public:
    virtual ~IClientREST() = default;
};

class IClientREST_DeviceAuth {
public:
    virtual ~IClientREST_DeviceAuth() = default;
};

class ILocalCfg {
public:
    virtual ~ILocalCfg() = default;
    // A new repository at every call.
    virtual std::shared_ptr<IClientDeviceAuth_ClientSideRepository> GetClientDeviceAuthRepository() = 0;
};

class TLocalCfg : public ILocalCfg {
public:
    using TClientDeviceAuthRepositoryFactory = std::function<std::shared_ptr<IClientDeviceAuth_ClientSideRepository>()>;

    // Null until the server-link code installs the factory of its local-file repository.
    std::shared_ptr<IClientDeviceAuth_ClientSideRepository> GetClientDeviceAuthRepository() override;

    // Installed once at start by the server-link code; an empty function removes it.
    static void SetClientDeviceAuthRepositoryFactory(TClientDeviceAuthRepositoryFactory AFactory);
};

class IGlobalService {
public:
    virtual ~IGlobalService() = default;
    virtual std::shared_ptr<ILocalCfg> GetLocalCfg() = 0;
    virtual std::shared_ptr<ILogFileController> GetProjectLocalCacheLogger() = 0;
    virtual std::shared_ptr<ILogFileController> GetModelBitmapLogger() = 0;
};

class TGlobalService : public IGlobalService {
public:
    TGlobalService();
    ~TGlobalService() override;

    // A new TLocalCfg at every call.
    std::shared_ptr<ILocalCfg> GetLocalCfg() override;
    // Made on the first call, under the lock, in the season's log folder as it is then: prefix
    // "pcl", no random code, local time in the file name, at most 100 files. The same logger on
    // every later call. A failure reaches the caller and the next call tries again.
    std::shared_ptr<ILogFileController> GetProjectLocalCacheLogger() override;
    // The same with prefix "mimg" and at most 10 files.
    std::shared_ptr<ILogFileController> GetModelBitmapLogger() override;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

// The process-wide global service, made on the first call and kept until the program ends (it is
// not destroyed at exit).
std::shared_ptr<IGlobalService> GetGlobalService();
