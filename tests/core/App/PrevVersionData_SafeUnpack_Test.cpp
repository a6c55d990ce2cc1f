// The archive of earlier-season data the LAN server sends is unpacked only into "PrevDataCS":
// a refused entry, a link, too many entries or too many bytes leave the folder as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <functional>
#include <list>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../Foundation/PathsTestFolder.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "App/ClientRestRequest_PrevVersionData_Executor_Unit.h"
#include "FakeLanServer.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "TestZipBytes.h"

using namespace Qt::StringLiterals;

namespace PrevVersionData_SafeUnpack_Test_detail {

using calvexa_test::FakeLanServer;

const QString kRead = u"previousVersion imported data read"_s;
// Compared as the whole error text, so a refused archive must not carry the support block that a
// failed request does.
const QString kRegistrazione =
    u"Si è verificato un errore durante la registrazione locale dei dati precedenti inviati dal server."_s;

// A zip made by libzip from files and buffers, with a hook for each entry.
struct TZipBuilder {
    // Holds the archive and any large source file, and is deleted with the builder; Close
    // therefore returns the bytes rather than a path.
    QTemporaryDir Dir;
    zip_t* Z = nullptr;
    // libzip does not copy a buffer source and reads it only in zip_close, so the bytes are kept
    // here until then. A list does not move its elements as it grows.
    std::list<QByteArray> Keep;
    TZipBuilder() {
        int e = 0;
        Z = zip_open(QFile::encodeName(Dir.filePath(u"a.zip"_s)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    }
    zip_int64_t Add(const char* a_name, const QByteArray& a_bytes) {
        // The copy is stored first because the source points into it. The last argument of
        // zip_source_buffer is 0, so libzip does not free memory that belongs to Keep. The result
        // is the entry's index, which the symbolic link case needs.
        Keep.push_back(a_bytes);
        return zip_file_add(Z, a_name, zip_source_buffer(Z, Keep.back().constData(), zip_uint64_t(Keep.back().size()), 0), 0);
    }
    QByteArray Close() {
        // The entries are written to disk only here, so this is the last step of a builder. An
        // empty result means failure.
        if (zip_close(Z) != 0) return {};
        QFile f(Dir.filePath(u"a.zip"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

class PrevDataSafeUnpack : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Server.Start());
        Controller = restclient_test::LanController(Server.Port(), restclient_test::TimeoutsFactory(1000, 1000, 5000));
        TServerClientControllerAccess::Install([c = Controller] { return c; });
        TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
            a_id = u"{DEV-1}"_s;
            a_code = u"D1"_s;
            return true;
        });
        // A file from an earlier import is put in place before each test, to show whether an
        // archive is laid over the folder or replaces it.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(PrevDataCS() + u"/prenotazioni_2022.json"_s, "earlier"));
    }
    void TearDown() override {
        TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
        TServerClientControllerAccess::Install(nullptr);
    }
    // Read finds the archive given last: the refusal test calls this again for each case. The text
    // is captured by value because the handler outlives this call.
    void Send(const QByteArray& a_zip) {
        const QString data = QString::fromLatin1(a_zip.toBase64());
        Server.SetHandler(kRead, [data](const FakeLanCall& c) {
            return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, true, data, QString(), 1));
        });
    }
    QString PrevDataCS() const { return FDocs.Season() + u"/PrevDataCS"_s; }
    QStringList Contents() const {
        QStringList out;
        // The walk starts at the season folder and not at PrevDataCS, so a staging folder left
        // behind or an entry that escaped one level up is seen too. Hidden files count as well.
        QDirIterator it(FDocs.Season(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) out << QDir(FDocs.Season()).relativeFilePath(it.next());
        // QDirIterator promises no order, so the names are sorted to make two listings comparable.
        out.sort();
        return out;
    }

    TTempDocumentsFolder FDocs;
    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
};

TEST_F(PrevDataSafeUnpack, AGoodArchiveGoesOverTheFolderKeepingEarlierFiles) {
    // The entry with a backslash in its name must not get the archive refused: a backslash inside
    // the folder is fine, one that climbs out of it is not, as the next test shows.
    Send(calvexa_test::ZipBytes({{"prenotazioni_2023.json", "{}"}, {"sub\\img.png", "P"}, {"sub/Thumbs.db", "x"}}));
    TClientRestRequest_PrevVersionData_Executor exec;
    QString path, err;
    ASSERT_TRUE(exec.Read(path, err)) << err.toStdString();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(PrevDataCS() + u"/prenotazioni_2022.json"_s), QByteArray("earlier"));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(PrevDataCS() + u"/prenotazioni_2023.json"_s), QByteArray("{}"));
    EXPECT_FALSE(QFileInfo::exists(PrevDataCS() + u"/sub/Thumbs.db"_s));
    // No staging folder is left beside it.
    EXPECT_EQ(QDir(FDocs.Season()).entryList({u"PrevDataCS*"_s}, QDir::Dirs), QStringList{u"PrevDataCS"_s});
}

// Refusal is for the whole archive. The first six cases place a good "ok.json" before the bad
// entry, so unpacking straight into the folder until the bad one turns up would leave that file
// behind and change the listing.
TEST_F(PrevDataSafeUnpack, RefusedArchivesLeaveThePrevDataFolderAsItWas) {
    struct TCaso {
        const char* Nome;
        // A function rather than the bytes, so each archive is built only when its turn comes.
        std::function<QByteArray()> Zip;
    };
    // A real folder for the absolute name, so that the last check can tell whether something was
    // written there.
    QTemporaryDir outside;
    const QByteArray absolute = (outside.path() + u"/x"_s).toUtf8();
    const QList<TCaso> casi = {
        {"parent", [] { return calvexa_test::ZipBytes({{"ok.json", "{}"}, {"../x", "x"}}); }},
        {"absolute", [&] { return calvexa_test::ZipBytes({{"ok.json", "{}"}, {absolute, "x"}}); }},
        {"inner parent", [] { return calvexa_test::ZipBytes({{"ok.json", "{}"}, {"a/../../x", "x"}}); }},
        {"backslash parent", [] { return calvexa_test::ZipBytes({{"ok.json", "{}"}, {"a\\..\\..\\x", "x"}}); }},
        {"drive", [] { return calvexa_test::ZipBytes({{"ok.json", "{}"}, {"c:x", "x"}}); }},
        {"symbolic link",
         [] {
             TZipBuilder b;
             b.Add("ok.json", "{}");
             const zip_int64_t i = b.Add("link", "/etc/passwd");
             // A zip made on Unix keeps the file mode in the upper 16 bits of the external
             // attributes, hence the shift. S_IFLNK makes the entry a link, and its bytes are the
             // link's target.
             zip_file_set_external_attributes(b.Z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
             return b.Close();
         }},
        {"too many entries",
         [] {
             TZipBuilder b;
             // The entries are all empty, so it is their number, 10001, and not their size that
             // gets the archive refused.
             for (int i = 0; i < 10001; ++i) b.Add(QByteArray::number(i).constData(), QByteArray());
             return b.Close();
         }},
        {"oversized entry",
         [] {
             TZipBuilder b;
             const QString big = b.Dir.filePath(u"big"_s);
             QFile f(big);
             // 513 MiB of zeros, that is 537919488 bytes, compress to a small archive, so only the
             // unpacked size is large.
             if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(513) * 1024 * 1024)) return QByteArray();  // sparse
             f.close();
             // libzip reads this file during zip_close, so it must stay on disk until Close. A
             // length of -1 takes it up to its end.
             zip_file_add(b.Z, "big.json", zip_source_file(b.Z, QFile::encodeName(big).constData(), 0, -1), 0);
             return b.Close();
         }},
    };
    const QStringList before = Contents();
    for (const TCaso& c : casi) {
        const QByteArray zip = c.Zip();
        // A builder that failed would send nothing, and the error that followed could pass for a
        // refusal.
        ASSERT_FALSE(zip.isEmpty()) << c.Nome;
        Send(zip);
        TClientRestRequest_PrevVersionData_Executor exec;
        QString path, err;
        EXPECT_FALSE(exec.Read(path, err)) << c.Nome;
        EXPECT_EQ(err, kRegistrazione) << c.Nome;
        EXPECT_EQ(Contents(), before) << c.Nome;
    }
    // "../x" and "a/../../x" both lead from PrevDataCS to x in the season folder. The absolute
    // name is checked apart, since the listing does not reach that folder.
    EXPECT_FALSE(QFileInfo::exists(FDocs.Season() + u"/x"_s));
    EXPECT_FALSE(QFileInfo::exists(outside.path() + u"/x"_s));
}

TEST_F(PrevDataSafeUnpack, AnEmptyReplyAndARefusedCommandCarryTheSupportBlock) {
    const QString kRichiesta = u"Si è verificato un errore durante la richiesta al server dei dati precedenti."_s;
    Server.SetReply(kRead, FakeReply::Text(QString()));
    // The same executor serves both requests, so the second error must replace the first and not
    // be added to it.
    TClientRestRequest_PrevVersionData_Executor exec;
    QString path, err;
    EXPECT_FALSE(exec.Read(path, err));
    EXPECT_EQ(err, kRichiesta + u"\n\nInformazioni per il supporto tecnico:\nIl server non ha restituito un risultato."_s);
    Server.SetHandler(kRead, [](const FakeLanCall& c) {
        return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, false, QString(), u"Dati non importati"_s));
    });
    EXPECT_FALSE(exec.Read(path, err));
    EXPECT_EQ(err, kRichiesta + u"\n\nInformazioni per il supporto tecnico:\nDati non importati"_s);
    // A failure at the request stage leaves the earlier import untouched too.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(PrevDataCS() + u"/prenotazioni_2022.json"_s), QByteArray("earlier"));
}

}  // namespace PrevVersionData_SafeUnpack_Test_detail
