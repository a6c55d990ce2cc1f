/*
 * Checks that a new server address reaches both the local connection configuration and the stored
 * device grant, or neither of them. Each test prepares the files through the fixture, calls
 * ClientDeviceAuth_ApplicaIndirizzoServer, then reads the files back from disk instead of trusting
 * the return value. The repository wrapper works on the real file but can refuse a save, which
 * brings about the half-done case that has to be undone. Grants must be stored before that refusal
 * is switched on, because StoreGrant saves through the same wrapper.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TClientDeviceAuth_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ClientDeviceAuth_ServerAddress_Test_detail {

namespace {

// The real file, with a write that can be made to fail.
class TFlakyAuthRepository final : public IClientDeviceAuth_ClientSideRepository {
public:
    bool FileExists() override { return FFile.FileExists(); }
    bool DeleteFile() override { return FFile.DeleteFile(); }
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> LoadFromFile(bool& AFileExists) override {
        return FFile.LoadFromFile(AFileExists);
    }
    // When the flag is set the && stops before FFile is called, so the grant on disk keeps its
    // former content and can still be loaded for comparison.
    bool SaveToFile(const TClientDeviceAuth_ClientSide_File* AModel) override {
        return !FFailSave && FFile.SaveToFile(AModel);
    }
    bool FFailSave = false;

private:
    TClientDeviceAuth_ClientSide_File_LocalFileHelper FFile;
};

class ClientDeviceAuthServerAddressTest : public crypto_test::TCryptoTest {
protected:
    static TDbLocationCfg LanCfg(const QString& a_address, int32_t a_port) {
        TDbLocationCfg cfg;
        // Defaults go in first; called later, SetDefaults could overwrite the values assigned
        // below.
        cfg.SetDefaults();
        cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
        cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
        cfg.FLAN_Address = a_address;
        cfg.FLAN_Port = a_port;
        return cfg;
    }
    void StoreGrant(const QString& a_code = u"123456"_s, bool a_signed = true) {
        TClientDeviceAuth_ClientSide_File f;
        f.FServerId = u"{S}"_s;
        f.FServerAddress = u"192.168.1.10"_s;
        f.FAuthCodeNum = a_code;
        f.FDeviceId = u"{D}"_s;
        f.FDeviceName = u"Cassa 2"_s;
        f.FDeviceRole = 2;
        f.Sign();
        // Changing a field after Sign leaves a signature made for another device name, which is
        // how an altered grant is produced.
        if (!a_signed) f.FDeviceName = u"Cassa 3"_s;
        // In a helper a failed ASSERT returns from the helper alone; the calling test still runs
        // on.
        ASSERT_TRUE(FRepo.SaveToFile(&f));
    }
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> StoredGrant() {
        bool exists = false;
        return FRepo.LoadFromFile(exists);
    }
    static QByteArray CfgBytes() {
        QFile f(TDbLocationCfg_Factory::FilePathAndName());
        // An unreadable file gives an empty array, so a caller comparing two results must first
        // make sure that one is not empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString StoredAddress() {
        TDbLocationCfg cfg;
        // The marker text keeps a failed load from looking like a configuration with an empty
        // address and port 0.
        if (!TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&cfg)) return u"<none>"_s;
        return cfg.FLAN_Address + u":"_s + QString::number(cfg.FLAN_Port);
    }

    TFlakyAuthRepository FRepo;
};

}  // namespace

TEST_F(ClientDeviceAuthServerAddressTest, BothFilesTakeTheNewAddress) {
    const TDbLocationCfg before = LanCfg(u"192.168.1.10"_s, 0);
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&before, error)) << error;
    StoreGrant();
    const TDbLocationCfg after = LanCfg(u"192.168.1.77"_s, 8200);
    ASSERT_TRUE(ClientDeviceAuth_ApplicaIndirizzoServer(&after, &FRepo, error)) << error;
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(StoredAddress(), u"192.168.1.77:8200"_s);
    auto grant = StoredGrant();
    ASSERT_TRUE(grant);
    // The grant holds address and port in one text, so port 8200 appears after a colon, while the
    // configuration keeps the two apart.
    EXPECT_EQ(grant->FServerAddress, u"192.168.1.77:8200"_s);
    // The address in the grant has changed since StoreGrant signed it, yet the signature must
    // still verify.
    EXPECT_TRUE(grant->IsSignatureValid());
}

TEST_F(ClientDeviceAuthServerAddressTest, AGrantThatCannotBeSavedPutsTheFormerConfigurationBack) {
    const TDbLocationCfg before = LanCfg(u"192.168.1.10"_s, 8190);
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&before, error)) << error;
    // The raw bytes are kept because the former file has to come back exactly, not merely with
    // equal settings.
    const QByteArray formerBytes = CfgBytes();
    ASSERT_FALSE(formerBytes.isEmpty());
    StoreGrant();
    FRepo.FFailSave = true;
    const TDbLocationCfg after = LanCfg(u"192.168.1.77"_s, 8200);
    EXPECT_FALSE(ClientDeviceAuth_ApplicaIndirizzoServer(&after, &FRepo, error));
    EXPECT_EQ(error, u"Salvataggio del file locale non riuscito.\n\nclientDeviceAuth.json"_s);
    EXPECT_EQ(CfgBytes(), formerBytes);
    EXPECT_EQ(StoredAddress(), u"192.168.1.10:8190"_s);
    auto grant = StoredGrant();
    ASSERT_TRUE(grant);
    // This is the address StoreGrant wrote, without a port: the failed save left the grant
    // untouched.
    EXPECT_EQ(grant->FServerAddress, u"192.168.1.10"_s);
}

TEST_F(ClientDeviceAuthServerAddressTest, AGrantThatCannotBeSavedLeavesNoConfigurationWhereThereWasNone) {
    // No configuration is saved beforehand, so undoing the change means that no file may remain,
    // not even one with default values.
    StoreGrant();
    FRepo.FFailSave = true;
    const TDbLocationCfg after = LanCfg(u"192.168.1.77"_s, 0);
    QString error;
    EXPECT_FALSE(ClientDeviceAuth_ApplicaIndirizzoServer(&after, &FRepo, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));
}

TEST_F(ClientDeviceAuthServerAddressTest, AMissingOrUnusableGrantWritesNothing) {
    struct Case {
        const char* name;
        bool store;
        QString code;
        bool signedOk;
        bool withModel;
        QString error;
    };
    // Each row has one fault and is otherwise usable. The row with the CANC123 code is correctly
    // signed, so it is the code check that must refuse it, not the signature check.
    const Case cases[] = {
        {"no model", true, u"123456"_s, true, false, u"Modello assente."_s},
        {"no grant", false, u"123456"_s, true, true, u"Autorizzazione non trovata."_s},
        {"altered grant", true, u"123456"_s, false, true, u"Autorizzazione non valida."_s},
        {"revoked code", true, u"CANC123"_s, true, true, u"Codice di autorizzazione non valido."_s},
    };
    for (const Case& c : cases) {
        // Made anew in each pass: the grant stored for the first case must not be found by the
        // second, which expects none.
        crypto_test::TPrivateDocumentsDir docs;
        if (c.store) StoreGrant(c.code, c.signedOk);
        const TDbLocationCfg after = LanCfg(u"192.168.1.77"_s, 0);
        QString error;
        EXPECT_FALSE(ClientDeviceAuth_ApplicaIndirizzoServer(c.withModel ? &after : nullptr, &FRepo, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName())) << c.name;
    }
    QString error;
    // With both arguments null just the refusal is checked. With a model but no repository, the
    // message is the same as for a grant that was not found.
    EXPECT_FALSE(ClientDeviceAuth_ApplicaIndirizzoServer(nullptr, nullptr, error));
    const TDbLocationCfg after = LanCfg(u"192.168.1.77"_s, 0);
    EXPECT_FALSE(ClientDeviceAuth_ApplicaIndirizzoServer(&after, nullptr, error));
    EXPECT_EQ(error, u"Autorizzazione non trovata."_s);
}

}  // namespace ClientDeviceAuth_ServerAddress_Test_detail
