/*
 * Tests the local configuration file that decides whether the data live on this device, on a LAN
 * server or in the cloud. Most tests put a file into a temporary documents folder and then ask the
 * static factory functions for its status, location or role. A missing file, or one that says
 * embedded, means this device; a file that names a server but is unusable, or that cannot be
 * parsed, must stop the lookup with an exception. The JSON reader, the raw file reader and writer,
 * and the model's validity and display texts are also tested directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"

using namespace Qt::StringLiterals;

namespace TDbLocationCfg_Test_detail {

namespace {

// The helpers ask the factory for the path on each call, so they touch the very file that the code
// under test reads and writes.
class DbLocationCfgTest : public ::testing::Test {
protected:
    QString CfgFile() const { return TDbLocationCfg_Factory::FilePathAndName(); }
    // ASSERT_TRUE needs a void function and, when it fails, leaves only this helper, not the
    // calling test.
    void WriteCfgFile(const QByteArray& a_bytes) const { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(CfgFile(), a_bytes)); }
    QByteArray ReadCfgFile() const { return TTempDocumentsFolder::ReadFile(CfgFile()); }
    TTempDocumentsFolder FDocs;
};

// SetDefaults must come first: it supplies the version and the identifier, but it also sets the
// location to embedded, which would undo the LAN choice if it ran later.
TDbLocationCfg LanModel(const QString& a_address) {
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
    cfg.FLAN_Address = a_address;
    cfg.FLAN_Port = 8190;
    return cfg;
}

}  // namespace

TEST_F(DbLocationCfgTest, WithoutAFileTheDataLiveOnThisDevice) {
    ASSERT_TRUE(FDocs.IsValid());
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_NonEsiste);
    EXPECT_EQ(TDbLocationCfg_Factory::GetDbLocation_or_Default(), TDbLocation_Enum::dbl_Embedded);
    EXPECT_EQ(DbLocation_GetRepositoryType(), TRepositoryType::rt_Embedded);
    EXPECT_FALSE(DbLocation_IsOnServer());
    // Starts from a real role, so the check below proves that a failed lookup resets the output
    // instead of leaving it alone.
    TDbRole_Enum role = TDbRole_Enum::dbr_Secondario;
    EXPECT_FALSE(TDbLocationCfg_Factory::DeterminaRuolo(role));
    EXPECT_EQ(role, TDbRole_Enum::dbr_NonSpecificato);
    TDbLocationCfg cfg;
    // False means that nothing was loaded from a file, not that the model is unusable: it has been
    // filled with the defaults.
    EXPECT_FALSE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&cfg));
    EXPECT_EQ(cfg.FDbLocation, TDbLocation_Enum::dbl_Embedded);
    EXPECT_EQ(cfg.FVersion, 1);
}

TEST_F(DbLocationCfgTest, SavedDefaultsReadBackAsEmbeddedWithThePrimaryRole) {
    ASSERT_TRUE(TDbLocationCfg_Factory::SaveEmbedded());
    // The three leading bytes are the UTF-8 byte order mark. After it the wrapper object must come
    // first and the version must be its first member.
    EXPECT_TRUE(ReadCfgFile().startsWith("\xEF\xBB\xBF{\"serverLocationCfg\":{\"version\":1,"));
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(),
              TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteEmbedded);
    TDbRole_Enum role = TDbRole_Enum::dbr_NonSpecificato;
    EXPECT_TRUE(TDbLocationCfg_Factory::DeterminaRuolo(role));
    EXPECT_EQ(role, TDbRole_Enum::dbr_Primario);
}

TEST_F(DbLocationCfgTest, ADefaultModelWritesVersionUidLocationAndTwoEmptyObjects) {
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    TCfgDBLocationJSONSerializer serializer;
    // Comparing the whole text fixes the member order and shows that unset LAN and cloud fields
    // are left out, while their two objects are still written.
    EXPECT_EQ(serializer.ToJSON(&cfg), u"{\"serverLocationCfg\":{\"version\":1,\"uid\":\""_s + cfg.FUID +
                                           u"\",\"serverLocation\":1,\"lan\":{},\"cloud\":{}}}"_s);
    // A GUID text has 36 characters, and the two braces make 38.
    EXPECT_EQ(cfg.FUID.size(), 38);
    // Writing a null model gives an empty text, whereas the deserializer throws when it is handed
    // a null model.
    EXPECT_TRUE(serializer.ToJSON(nullptr).isEmpty());
}

TEST_F(DbLocationCfgTest, ALanFileRoundTripsEveryFieldAndKeepsThePasswordsSealed) {
    TDbLocationCfg cfg = LanModel(u"192.168.1.10"_s);
    cfg.FLAN_UseHttps = true;
    cfg.FLAN_Mode = 2;
    cfg.FLAN_UserName = u"cassa"_s;
    // The accented letter checks that sealing and unsealing keep characters outside ASCII.
    cfg.FLAN_Password = u"segreta-è"_s;
    cfg.FLAN_ServerId = u"{SRV}"_s;
    cfg.FCloud_Address = u"cloud.example"_s;
    cfg.FCloud_Password = u"altra"_s;
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();

    const QByteArray file = ReadCfgFile();
    // Only the ASCII part of the password is searched for, so the result does not depend on how
    // the accented letter is encoded.
    EXPECT_FALSE(file.contains("segreta"));
    EXPECT_FALSE(file.contains("altra"));
    // The prefix marks a sealed value. The reader relies on it to tell sealed passwords from plain
    // ones.
    EXPECT_TRUE(file.contains("\"password\":\"cxenc1:"));
    EXPECT_TRUE(file.contains("\"useHttps\":true"));
    // Skips the 3 bytes of the byte order mark. No byte below 32 also means no line breaks, so the
    // JSON is a single line. The cast keeps bytes above 127 from comparing as negative.
    for (const char c : file.mid(3)) EXPECT_GE(static_cast<unsigned char>(c), 32) << "control character";

    TDbLocationCfg read;
    ASSERT_TRUE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&read));
    EXPECT_EQ(read.FVersion, 1);
    EXPECT_EQ(read.FUID, cfg.FUID);
    EXPECT_EQ(read.FDbLocation, TDbLocation_Enum::dbl_LAN);
    EXPECT_EQ(read.FDBRole, TDbRole_Enum::dbr_Secondario);
    EXPECT_EQ(read.FLAN_Address, u"192.168.1.10"_s);
    EXPECT_EQ(read.FLAN_Port, 8190);
    EXPECT_TRUE(read.FLAN_UseHttps);
    EXPECT_EQ(read.FLAN_Mode, 2);
    EXPECT_EQ(read.FLAN_UserName, u"cassa"_s);
    EXPECT_EQ(read.FLAN_Password, u"segreta-è"_s);
    EXPECT_EQ(read.FLAN_ServerId, u"{SRV}"_s);
    EXPECT_EQ(read.FCloud_Address, u"cloud.example"_s);
    EXPECT_EQ(read.FCloud_Password, u"altra"_s);
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(),
              TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteServer);
    EXPECT_EQ(DbLocation_GetRepositoryType(), TRepositoryType::rt_mORMot);
}

TEST_F(DbLocationCfgTest, APlainPasswordOfAnOlderFileIsStillReadAndADamagedSealGivesNone) {
    // The LAN password has no cxenc1: prefix and is taken as it stands. The cloud one has the
    // prefix but cannot be opened, so it becomes empty while the load as a whole still succeeds.
    WriteCfgFile(
        "{\"serverLocationCfg\":{\"version\":1,\"serverLocation\":2,\"lan\":{\"serverAddress\":\"srv\","
        "\"password\":\"vecchia\"},\"cloud\":{\"password\":\"cxenc1:AAAA\"}}}");
    TDbLocationCfg read;
    ASSERT_TRUE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&read));
    EXPECT_EQ(read.FLAN_Password, u"vecchia"_s);
    EXPECT_TRUE(read.FCloud_Password.isEmpty());
}

TEST_F(DbLocationCfgTest, AFileWithoutTheWrapperLoadsLikeAWrappedOne) {
    // Here the members sit directly in the root, without serverLocationCfg around them. Location 2
    // is the LAN and role 1 the primary one.
    WriteCfgFile("{\"version\":1,\"serverLocation\":2,\"deviceRole\":1,\"lan\":{\"serverAddress\":\"abc\"}}");
    TDbLocationCfg read;
    ASSERT_TRUE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&read));
    EXPECT_EQ(read.FLAN_Address, u"abc"_s);
    EXPECT_EQ(read.FDBRole, TDbRole_Enum::dbr_Primario);
    // Three letters are an address: only emptiness is checked.
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(),
              TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteServer);
}

TEST_F(DbLocationCfgTest, ALanFileWithABlankAddressIsNotSufficientAndStopsTheDataLocation) {
    TDbLocationCfg cfg = LanModel(u"   "_s);
    QString error;
    // Saving does not check validity: the blank address is written without complaint and only
    // shows up when the file is judged.
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error));
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(),
              TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_DatiNonSufficienti);
    TDbLocation_Enum location = TDbLocation_Enum::dbl_NonSpecificato;
    // TryGetDbLocation reports the problem through its result and a text, while the three calls
    // below throw for the same file.
    EXPECT_FALSE(TDbLocationCfg_Factory::TryGetDbLocation(location, error));
    EXPECT_TRUE(error.contains(u"non è utilizzabile"_s)) << error.toStdString();
    EXPECT_THROW(DbLocation_GetRepositoryType(), EDbLocationCfgError);
    EXPECT_THROW(DbLocation_IsOnServer(), EDbLocationCfgError);
    // Despite its name, this call does not fall back to the default here; that is for a missing
    // file. Falling back would send a device meant for a server to its local data.
    EXPECT_THROW(TDbLocationCfg_Factory::GetDbLocation_or_Default(), EDbLocationCfgError);
}

TEST_F(DbLocationCfgTest, AnUnreadableFileIsReportedAndNeverTakenForThisDevice) {
    // The text breaks off inside the object. It mentions location 2, but since it does not parse,
    // no location can be taken from it.
    WriteCfgFile("{\"serverLocationCfg\":{\"version\":1,\"serverLocation\":2,");
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_ERR_Read);
    TDbLocation_Enum location = TDbLocation_Enum::dbl_NonSpecificato;
    QString error;
    EXPECT_FALSE(TDbLocationCfg_Factory::TryGetDbLocation(location, error));
    EXPECT_TRUE(error.contains(u"JSON parse failed"_s)) << error.toStdString();
    try {
        (void)DbLocation_GetRepositoryType();
        // Reached only if nothing was thrown. EXPECT_THROW is not used because the message is
        // examined as well.
        ADD_FAILURE() << "the data location must stop";
    } catch (const EDbLocationCfgError& e) {
        // The message has to name the file, so that whoever sees it knows which one to look at.
        EXPECT_TRUE(e.Message().contains(QFileInfo(CfgFile()).fileName()));
    }
    // The loader still reports the failure by its result and hands out the defaults.
    TDbLocationCfg cfg;
    EXPECT_FALSE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&cfg));
    EXPECT_EQ(cfg.FDbLocation, TDbLocation_Enum::dbl_Embedded);
}

// Status and location are judged separately. The missing version makes the status a read error,
// yet the location 1 that the file states is still honoured.
TEST_F(DbLocationCfgTest, AFileThatSaysEmbeddedButLacksItsVersionStaysOnThisDevice) {
    WriteCfgFile("{\"serverLocationCfg\":{\"serverLocation\":1}}");
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_ERR_Read);
    EXPECT_EQ(TDbLocationCfg_Factory::GetDbLocation_or_Default(), TDbLocation_Enum::dbl_Embedded);
    EXPECT_EQ(DbLocation_GetRepositoryType(), TRepositoryType::rt_Embedded);
}

// The same missing version as in the test above, but with location 2. Falling back to this device
// would hide that the data are on a server, so the lookup throws.
TEST_F(DbLocationCfgTest, AServerFileWithoutItsVersionIsReportedNotDemotedToThisDevice) {
    WriteCfgFile("{\"serverLocationCfg\":{\"serverLocation\":2,\"lan\":{\"serverAddress\":\"srv\"}}}");
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_ERR_Read);
    EXPECT_THROW(DbLocation_GetRepositoryType(), EDbLocationCfgError);
}

TEST_F(DbLocationCfgTest, ALanMemberThatIsNotAnObjectFailsTheLoadAndClearsTheModel) {
    TCfgDBLocationJSONDeserializer reader;
    // The model starts out filled, so the zero version and the empty address below prove that a
    // failed load wipes it.
    TDbLocationCfg model = LanModel(u"x"_s);
    QString error;
    EXPECT_FALSE(reader.FromJSON(u"{\"serverLocationCfg\":{\"version\":1,\"lan\":5}}"_s, &model, error));
    EXPECT_EQ(error, u"[CfgDBLocationJSONReader] Error: JSON parse failed. GetObject() \"Name\" is \"TJSONNumber\"."_s);
    EXPECT_EQ(model.FVersion, 0);
    EXPECT_TRUE(model.FLAN_Address.isEmpty());

    // The file asks for embedded, which needs no LAN data, and still the malformed member turns
    // the status into a read error.
    WriteCfgFile("{\"serverLocationCfg\":{\"version\":1,\"serverLocation\":1,\"lan\":5}}");
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_ERR_Read);
}

TEST_F(DbLocationCfgTest, DeserializerMessagesForEmptyBrokenAndNonObjectTexts) {
    TCfgDBLocationJSONDeserializer reader;
    TDbLocationCfg model = LanModel(u"keep"_s);
    QString error;
    // Text that does not parse at all is refused before the model is touched, so the address
    // survives.
    EXPECT_FALSE(reader.FromJSON(u"{"_s, &model, error));
    EXPECT_EQ(error, u"[CfgDBLocationJSONReader] Error: JSON parse failed."_s);
    EXPECT_EQ(model.FLAN_Address, u"keep"_s);
    EXPECT_FALSE(reader.FromJSON(u"[1]"_s, &model, error));
    EXPECT_EQ(error, u"[CfgDBLocationJSONReader] Error: JSON root is \"TJSONArray\"."_s);
    EXPECT_FALSE(reader.FromJSON(QString(), &model, error));
    EXPECT_EQ(error, u"[CfgDBLocationJSONReader] Argument is null: JSONText."_s);
    // Checked after both the array and the null text, so it shows that the model was cleared by
    // then, not which of the two calls did it.
    EXPECT_TRUE(model.FLAN_Address.isEmpty());
    // A null model is a caller's mistake and throws, unlike bad text, which is reported through
    // the result and the error text.
    EXPECT_THROW((void)reader.FromJSON(u"{}"_s, nullptr, error), Exception);
}

TEST_F(DbLocationCfgTest, AMissingLanObjectKeepsTheModelsLanFields) {
    TCfgDBLocationJSONDeserializer reader;
    TDbLocationCfg model = LanModel(u"previous"_s);
    QString error;
    // A version other than 1 is accepted too. The location is given as a string and the https flag
    // as a number to see how each is converted.
    EXPECT_TRUE(reader.FromJSON(u"{\"version\":2,\"serverLocation\":\"2\",\"cloud\":{\"useHttps\":1}}"_s, &model, error));
    EXPECT_EQ(model.FVersion, 2);
    // The model began as dbl_LAN, so a value of the wrong type resets the field and does not keep
    // the earlier one.
    EXPECT_EQ(model.FDbLocation, TDbLocation_Enum::dbl_NonSpecificato);  // integers only from numbers
    // Without a lan object the whole LAN group is left alone, so a caller who reuses a model keeps
    // its old address.
    EXPECT_EQ(model.FLAN_Address, u"previous"_s);
    // Booleans are read more leniently than integers: the number 1 counts as true.
    EXPECT_TRUE(model.FCloud_UseHttps);
}

TEST_F(DbLocationCfgTest, ChangingTheRoleWritesOnlyWhenItDiffers) {
    TDbLocationCfg cfg = LanModel(u"srv"_s);
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error));
    // A trailing blank that a rewrite would not keep.
    WriteCfgFile(ReadCfgFile() + " ");
    // Taken after the blank was added, so a rewrite with identical settings would still show up as
    // a difference.
    const QByteArray before = ReadCfgFile();
    EXPECT_TRUE(TDbLocationCfg_Factory::ModificaRuolo(TDbRole_Enum::dbr_Secondario));
    EXPECT_EQ(ReadCfgFile(), before);
    // This role differs from the stored one, so it must be written; the lookup below reads it back
    // from the file.
    EXPECT_TRUE(TDbLocationCfg_Factory::ModificaRuolo(TDbRole_Enum::dbr_Secondario_NoImporti));
    TDbRole_Enum role = TDbRole_Enum::dbr_NonSpecificato;
    EXPECT_TRUE(TDbLocationCfg_Factory::DeterminaRuolo(role));
    EXPECT_EQ(role, TDbRole_Enum::dbr_Secondario_NoImporti);
    ASSERT_TRUE(TDbLocationCfg_Factory::Delete());
    // With no file there is nothing to change: the call fails and must not create one as a side
    // effect.
    EXPECT_FALSE(TDbLocationCfg_Factory::ModificaRuolo(TDbRole_Enum::dbr_Primario));
    EXPECT_FALSE(QFile::exists(CfgFile()));
}

TEST_F(DbLocationCfgTest, FilesAreReadWithOrWithoutAByteOrderMarkOfAnyUnicodeEncoding) {
    const QString text = u"{\"version\":1,\"serverLocation\":2,\"lan\":{\"serverAddress\":\"città\"}}"_s;
    // Both encodings are written with a byte order mark; the third case, after the loop, is UTF-8
    // without one.
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE}) {
        // A new encoder is made for each pass because the mark is written only at the start of an
        // encoder's output.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        WriteCfgFile(encoder.encode(text));
        TDbLocationCfg read;
        ASSERT_TRUE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&read));
        // The accented letter is encoded differently in UTF-8 and UTF-16, so a wrongly detected
        // encoding would spoil the address.
        EXPECT_EQ(read.FLAN_Address, u"città"_s);
    }
    WriteCfgFile(text.toUtf8());
    TDbLocationCfg read;
    ASSERT_TRUE(TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&read));
    EXPECT_EQ(read.FLAN_Address, u"città"_s);
}

TEST_F(DbLocationCfgTest, FileReaderWriterRefusesAnEmptyNameAndReportsAMissingFile) {
    TAppV1LocalJSONFilesReaderWriter rw;
    QString text;
    QString error;
    // An empty name is a programming error and throws in all three calls. A file that is merely
    // missing gives false and a message, as shown below.
    EXPECT_THROW((void)rw.LoadJSONText(QString(), text, error), Exception);
    EXPECT_THROW((void)rw.SaveJSONText(QString(), text, true, error), Exception);
    EXPECT_THROW((void)rw.DeleteJSONFile(QString(), true, error), Exception);
    const QString missing = FDocs.Path() + u"/none.json"_s;
    EXPECT_FALSE(rw.LoadJSONText(missing, text, error));
    EXPECT_EQ(error, u"File does not exists. File: \""_s + missing + u"\"."_s);
    // With false as the second argument, deleting a file that is not there counts as success.
    EXPECT_TRUE(rw.DeleteJSONFile(missing, false, error));
    // Nothing here creates the folder a beforehand, so the save has to do it. The result carries
    // the byte order mark, like the configuration file.
    ASSERT_TRUE(rw.SaveJSONText(FDocs.Path() + u"/a/b.json"_s, u"{}"_s, false, error));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(FDocs.Path() + u"/a/b.json"_s), QByteArray("\xEF\xBB\xBF{}"));
}

TEST(DbLocationCfgModel, ValidityDependsOnTheLocationAndOnlyOnAddressEmptiness) {
    TDbLocationCfg cfg;
    // A new model has no location yet, and without one there is nothing that could be valid.
    EXPECT_FALSE(cfg.IsValidData());
    cfg.FDbLocation = TDbLocation_Enum::dbl_Embedded;
    EXPECT_TRUE(cfg.IsValidData());
    cfg.FDbLocation = TDbLocation_Enum::dbl_Cloud;
    // For the cloud only the cloud address counts; it is still empty here, and any text that is
    // not blank will do.
    EXPECT_FALSE(cfg.IsValidData());
    cfg.FCloud_Address = u"xyz"_s;
    EXPECT_TRUE(cfg.IsValidData());
    // A number outside the enumeration is invalid even though the cloud address is filled in.
    cfg.FDbLocation = TDbLocation_Enum(9);
    EXPECT_FALSE(cfg.IsValidData());
    EXPECT_FALSE(TDbLocationCfg::CheckIpAddress(u" \t "_s));
    EXPECT_TRUE(TDbLocationCfg::CheckIpAddress(u"a"_s));
    EXPECT_FALSE(cfg.DbRole_IsValid());

    TDbLocationCfg copy;
    copy.CopyFrom(&cfg);
    EXPECT_EQ(copy.FCloud_Address, u"xyz"_s);
    // Copying from null clears the target; it does not leave the earlier contents in place.
    copy.CopyFrom(nullptr);
    EXPECT_TRUE(copy.FCloud_Address.isEmpty());
}

TEST(DbLocationCfgModel, DisplayTexts) {
    EXPECT_EQ(DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum::dbl_LAN), u"Usa Server sulla rete LAN"_s);
    // Unknown values must give a text too: a fixed one for locations, and for roles one that
    // includes the number, as with 9 below.
    EXPECT_EQ(DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum(7)), u"Non implementato"_s);
    // With true the primary role gets a second line of explanation; the limited secondary role
    // stays on one line with the same argument.
    EXPECT_EQ(DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum::dbr_Primario, true),
              u"Principale\nQuesto dispositivo modifica il progetto sul server."_s);
    EXPECT_EQ(DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum::dbr_Secondario_NoImporti, true),
              u"Secondario (limite)"_s);
    EXPECT_EQ(DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum(9), false), u"Ruolo 9 non determinato."_s);
}

TEST(DbLocationCfgModel, MultiLineTextOfALanAndOfACloudConfiguration) {
    TDbLocationCfg cfg = LanModel(u"10.0.0.5"_s);
    // Version and identifier are set by hand because SetDefaults makes a new identifier for each
    // model, and the whole text is compared.
    cfg.FVersion = 1;
    cfg.FUID = u"{U}"_s;
    cfg.FLAN_Mode = 3;
    // The text is compared in full, so a password appearing anywhere in it would fail the test.
    cfg.FLAN_Password = u"never shown"_s;
    EXPECT_EQ(cfg.ToMultiLineDisplayText(),
              u"Configurazione di controllo della connessione al server:\n"
              u"  La configurazione è valida;\n"
              u"  Versione: 1, UID: {U};\n"
              u"  Ruolo di questo dispositivo: Secondario;\n"
              u"  Posizione dei dati: Usa Server sulla rete LAN.\n"
              u"  -Configurazione rete locale-\n"
              u"    Indirizzo del server: 10.0.0.5 (mode: 3, ssl: False);\n"_s);

    // The cloud address is still empty, so the same model now describes itself as not valid.
    cfg.FDbLocation = TDbLocation_Enum::dbl_Cloud;
    cfg.FCloud_UserName = u"utente"_s;
    const QStringList lines = cfg.ToMultiLineDisplayText().split(QLatin1Char('\n'));
    // The LAN text above would split into 8 pieces: seven lines and the empty one after the last
    // line break. The cloud text must give 9, with the user name at index 7.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], u"  La configurazione NON è valida;"_s);
    EXPECT_EQ(lines[5], u"  -Configurazione Cloud-"_s);
    EXPECT_EQ(lines[7], u"    UserName: \"utente\";"_s);
}

TEST_F(DbLocationCfgTest, TheSavedDataLocationIsReadableByItsOwnerOnlyAndOtherAppFilesKeepTheirMode) {
    // An older file written world-readable is tightened by the next save.
    WriteCfgFile("{}");
    // The old mode is widened on purpose: if Save merely kept the permissions of an existing file,
    // the check below would fail.
    ASSERT_TRUE(QFile::setPermissions(CfgFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ReadOther));
    TDbLocationCfg cfg = LanModel(u"192.168.1.10"_s);
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
    // Qt also reports the current user's own rights as ReadUser and WriteUser. They are masked out
    // so that only the owner, group and other rights are compared.
    EXPECT_EQ(QFileInfo(CfgFile()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A receipt setting holds no secret: the system's usual mode.
    ASSERT_TRUE(TAppFileHelper::SaveJSON(TAppFileEnum::af_StampaRicevutaCfg_JSON, u"{}"_s, error, false));
    EXPECT_TRUE(QFileInfo(TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaRicevutaCfg_JSON)).permissions() &
                QFileDevice::ReadOther);
}

}  // namespace TDbLocationCfg_Test_detail
