#pragma once
// The device's authorisation file for cache-check tests: a signed, valid one (the check makes no
// server call without it), a tampered one, or one whose code the server has revoked.

#include <QString>

#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"

namespace device_auth_test {

enum class TAuth { Valida, Manomessa, CodiceNonValido };

inline bool SalvaAutorizzazione(TAuth a_kind = TAuth::Valida) {
    TClientDeviceAuth_ClientSide_File a;
    a.CreatedDt_SetNowUTC();
    a.FServerId = QStringLiteral("{SERVER}");
    a.FServerAddress = QStringLiteral("127.0.0.1");
    a.FDeviceId = QStringLiteral("{DEVICE}");
    a.FDeviceName = QStringLiteral("Cassa");
    a.FAuthCodeNum = a_kind == TAuth::CodiceNonValido ? QStringLiteral("CANC1234") : QStringLiteral("1234");
    a.Sign();
    if (a_kind == TAuth::Manomessa) a.FDeviceName = QStringLiteral("Altro");
    return TClientDeviceAuth_ClientSide_File_LocalFileHelper().SaveToFile(&a);
}

}  // namespace device_auth_test
