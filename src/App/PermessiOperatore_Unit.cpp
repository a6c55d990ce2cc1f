#include "App/PermessiOperatore_Unit.h"

#include <QFileInfo>

#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"

bool TPermessiOperatore::PuoiMostrareImporti() {
    TPassword_Controller* login = TPassword_Controller::Instance();
    return login && PuoiMostrareImporti(*login);
}

bool TPermessiOperatore::PuoiMostrareImporti(TPassword_Controller& a_login) {
    if (!a_login.IsConnesso_PuoVedereImporti()) return false;
    return PuoiMostrareImporti_SulDispositivo();
}

bool TPermessiOperatore::PuoiMostrareImporti_SulDispositivo() {
    try {
        // No file: nothing restricts this device.
        if (!QFileInfo::exists(TDbLocationCfg_Factory::FilePathAndName())) return true;
        TDbLocationCfg cfg;
        // A file that is there but cannot be read may be the one that said "no amounts".
        if (!TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&cfg)) return false;
        return cfg.FDBRole != TDbRole_Enum::dbr_Secondario_NoImporti;
    } catch (...) {
        return false;
    }
}
