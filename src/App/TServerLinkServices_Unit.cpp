/*
 * Joins the device authorisation file to the booking codes: the callback registered at start asks
 * the store for the record at each call and keeps no copy here.
 */
#include "App/TServerLinkServices_Unit.h"

#include <memory>

#include "Foundation/GlobalService_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"

void TServerLinkServices::Install() {
    TClientDeviceAuth_ClientSide_File_LocalFileHelper::InstallAsDefaultRepository();
    TBookingCode_ServerLink::SetDeviceAuthReader(
        [](QString& a_id, QString& a_code) { return TServerLinkServices::ReadDeviceAuth(a_id, a_code); });
}

bool TServerLinkServices::ReadDeviceAuth(QString& a_deviceId, QString& a_deviceBookingCode) {
    // Emptied before anything can fail, so the early return below never leaves the caller's old
    // texts in place.
    a_deviceId.clear();
    a_deviceBookingCode.clear();
    try {
        std::shared_ptr<IClientDeviceAuth_ClientSideRepository> repo = GetGlobalService()->GetLocalCfg()->GetClientDeviceAuthRepository();
        // With no repository in the local configuration, the file helper is used directly.
        if (!repo) repo = std::make_shared<TClientDeviceAuth_ClientSide_File_LocalFileHelper>();
        bool exists = false;
        const std::unique_ptr<TClientDeviceAuth_ClientSide_File> record = repo->LoadFromFile(exists);
        // A hand-edited or withdrawn grant gives the codes no device part.
        if (!exists || !record || !record->IsSignatureValid() || !record->IsAuthCodeValid() || record->FDeviceId.isEmpty())
            return false;
        a_deviceId = record->FDeviceId;
        a_deviceBookingCode = record->FDeviceBookingCode;
        return true;
    } catch (...) {
        // An exception may come after the id was already assigned; clearing again keeps a false
        // result free of half-filled texts.
        a_deviceId.clear();
        a_deviceBookingCode.clear();
        return false;
    }
}
