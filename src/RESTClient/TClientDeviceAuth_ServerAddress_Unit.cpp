#include "RESTClient/TClientDeviceAuth_ServerAddress_Unit.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include "Foundation/GlobalService_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kSaveFailed = u"Salvataggio del file locale non riuscito.\n\n"_s;

// The bytes of the file as they are; nullopt when there is no file; false when it cannot be read.
bool ReadFormer(const QString& a_file, std::optional<QByteArray>& a_bytes) {
    a_bytes.reset();
    QFile file(a_file);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    a_bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool PutBack(const QString& a_file, const std::optional<QByteArray>& a_bytes) {
    if (!a_bytes) return !QFile::exists(a_file) || QFile::remove(a_file);
    QSaveFile file(a_file);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(*a_bytes) != a_bytes->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}  // namespace

bool ClientDeviceAuth_ApplicaIndirizzoServer(const TDbLocationCfg* a_cfg, IClientDeviceAuth_ClientSideRepository* a_repo,
                                             QString& a_error) {
    a_error.clear();
    if (!a_cfg) {
        a_error = u"Modello assente."_s;
        return false;
    }
    bool exists = false;
    auto auth = a_repo ? a_repo->LoadFromFile(exists) : nullptr;
    if (!auth) {
        a_error = u"Autorizzazione non trovata."_s;
        return false;
    }
    if (!auth->IsSignatureValid()) {
        a_error = u"Autorizzazione non valida."_s;
        return false;
    }
    if (!auth->IsAuthCodeValid()) {
        a_error = u"Codice di autorizzazione non valido."_s;
        return false;
    }
    // Kept so that a grant that cannot follow leaves the configuration as it was.
    const QString cfgFile = TDbLocationCfg_Factory::FilePathAndName();
    std::optional<QByteArray> former;
    if (!ReadFormer(cfgFile, former)) {
        a_error = kSaveFailed + cfgFile;
        return false;
    }
    QString saveError;
    if (!TDbLocationCfg_Factory::Save(a_cfg, saveError)) {
        a_error = kSaveFailed + saveError;
        return false;
    }
    auth->FServerAddress = ServerAddress_HostAndPort(a_cfg);
    auth->Sign();
    if (!a_repo->SaveToFile(auth.get())) {
        a_error = kSaveFailed + u"clientDeviceAuth.json"_s;
        if (!PutBack(cfgFile, former)) a_error += u"\n\n"_s + kSaveFailed + cfgFile;
        return false;
    }
    return true;
}
