// A restore of the project's safety copy: what was backed up comes back byte for byte, and an
// archive that lacks an entry the program's backups hold, carries one larger than the program
// writes, or fails part-way through leaves the season exactly as it was.
#include <gtest/gtest.h>

#include <zip.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <tuple>

#include "../Foundation/PathsTestFolder.h"
#include "../Modelli/RootTestSupport.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Progetto_Dati_ZipHelper_Client_Test_detail {

using Sec = TProgettoDati_IdentificatoreEnum;
using Esito = TProgetto_Ripristino_Esito;

const QString kInvariati = u"I dati del progetto non sono stati modificati."_s;

// The eight parts a backup holds, by their local files.
QStringList FileDelleParti() {
    QStringList out;
    for (Sec s : TProgetto_Dati::PartsInDeclarationOrder())
        if (const QString p = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(s); !p.isEmpty()) out << p;
    return out;
}

// The files (by their path in the season folder) that differ between two readings.
QStringList Differenze(const QMap<QString, QByteArray>& a_prima, const QMap<QString, QByteArray>& a_dopo) {
    QStringList out;
    for (auto it = a_prima.cbegin(); it != a_prima.cend(); ++it)
        if (!a_dopo.contains(it.key()) || a_dopo.value(it.key()) != it.value()) out << it.key();
    for (auto it = a_dopo.cbegin(); it != a_dopo.cend(); ++it)
        if (!a_prima.contains(it.key())) out << it.key();
    return out;
}

// A copy of the archive changed through libzip; empty when it could not be made.
QString CopiaCambiata(const QString& a_source, const QString& a_target, const std::function<bool(zip_t*)>& a_change) {
    if (!QFile::copy(a_source, a_target)) return {};
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(a_target).constData(), 0, &err);
    if (!z) return {};
    if (!a_change(z)) {
        zip_discard(z);
        return {};
    }
    return zip_close(z) == 0 ? a_target : QString();
}

// Renames the entry a_da of the archive to a_a (of the same length) in its local header and in
// the central directory, as a zip tool that adds an entry of a name already there leaves it.
bool RinominaVoce(const QString& a_archivio, const QByteArray& a_da, const QByteArray& a_a) {
    if (a_da.size() != a_a.size()) return false;
    QFile f(a_archivio);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = f.readAll();
    const auto u16 = [&](qsizetype o) { return int(uchar(bytes[o])) | int(uchar(bytes[o + 1])) << 8; };
    int rinominate = 0;
    for (const auto& [firma, lunghezza, nome] : {std::tuple<QByteArray, int, int>{QByteArray("PK\x03\x04", 4), 26, 30},
                                                 std::tuple<QByteArray, int, int>{QByteArray("PK\x01\x02", 4), 28, 46}}) {
        for (qsizetype p = bytes.indexOf(firma); p >= 0 && p + nome + a_da.size() <= bytes.size(); p = bytes.indexOf(firma, p + 1)) {
            if (u16(p + lunghezza) != a_da.size() || bytes.mid(p + nome, a_da.size()) != a_da) continue;
            bytes.replace(p + nome, a_da.size(), a_a);
            ++rinominate;
        }
    }
    return rinominate == 2 && f.seek(0) && f.write(bytes) == bytes.size();
}

// How many entries of the archive carry that name.
int VociDiNome(const QString& a_archivio, const QByteArray& a_nome) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(a_archivio).constData(), ZIP_RDONLY, &err);
    if (!z) return -1;
    int n = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        if (const char* nome = zip_get_name(z, zip_uint64_t(i), 0); nome && a_nome == nome) ++n;
    zip_discard(z);
    return n;
}

// Puts the rename of a staged file over its live name back when the test ends.
struct TPutInPlaceGuard {
    std::function<bool(const QString&, const QString&)> Old = TProgetto_CacheLocale_Scrivi::PutInPlace();
    ~TPutInPlaceGuard() { TProgetto_CacheLocale_Scrivi::PutInPlace() = Old; }
};

class ProjectRestore : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        // The price list's templates by their own writer, so that every part has its file.
        const auto templates = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
        ASSERT_TRUE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(templates.get()));
        // A valid control file: a failed restore must leave it as it was.
        TServerCache_Info info;
        info.FRecordId = 5;
        ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));
        for (const QString& f : FileDelleParti()) {
            ASSERT_TRUE(QFileInfo::exists(f)) << f.toStdString();
            FSalvati.insert(f, Leggi(f));
        }
        QString error;
        ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(FBackup, error)) << error.toStdString();
        // After the backup every part's file changes, so that a restore shows in each.
        for (const QString& f : FileDelleParti()) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(f, "{\"cambiato\":1}"));
    }

    QString FBackup;
    QMap<QString, QByteArray> FSalvati;
    QTemporaryDir FArchivi;
};

TEST_F(ProjectRestore, AWholeBackupComesBackByteForByte) {
    QString error;
    ASSERT_EQ(TProgetto_Backup_Operazioni::Ripristina(FBackup, nullptr, error), Esito::rip_Eseguito) << error.toStdString();
    QMap<QString, QByteArray> dopo;
    for (auto it = FSalvati.cbegin(); it != FSalvati.cend(); ++it) dopo.insert(it.key(), Leggi(it.key()));
    EXPECT_EQ(Differenze(FSalvati, dopo), QStringList());

    // A part the backup holds empty (its file was missing then) leaves the file there now.
    const QString settori = TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::GetLocalFilePathAndName();
    ASSERT_TRUE(QFile::remove(settori));
    QString senzaListino;
    ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(senzaListino, error)) << error.toStdString();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(settori, FSalvati.value(settori)));
    ASSERT_EQ(TProgetto_Backup_Operazioni::Ripristina(senzaListino, nullptr, error), Esito::rip_Eseguito) << error.toStdString();
    EXPECT_EQ(Leggi(settori), FSalvati.value(settori));
}

TEST_F(ProjectRestore, AnArchiveThatCannotBeRestoredWholeLeavesTheSeasonAsItWas) {
    struct TCaso {
        QString Nome;
        QString Archivio;
        QString NelErrore;
        std::function<bool(const QString&, const QString&)> PutInPlace;
    };
    std::vector<TCaso> casi;
    QStringList voci{u"Progetto"_s};
    for (Sec s : TProgetto_Dati::PartsInDeclarationOrder()) voci << TProgetto_Dati::PartName(s);
    for (const QString& voce : voci) {
        const QString archivio = CopiaCambiata(FBackup, FArchivi.filePath(u"senza_"_s + voce + u".cxp"_s), [&](zip_t* z) {
            const zip_int64_t i = zip_name_locate(z, voce.toUtf8().constData(), 0);
            return i >= 0 && zip_delete(z, zip_uint64_t(i)) == 0;
        });
        casi.push_back({u"without the entry "_s + voce, archivio,
                        u"non contiene la voce \""_s + voce + u"\": non è una copia completa del progetto."_s, {}});
    }

    // 100 MB of topology in about 100 KB, whose compressed bytes are spoilt after the archive's
    // directory: only a refusal from the declared size, before inflating, names the size.
    const QByteArray cento(100 * 1024 * 1024, ' ');
    QString grande = CopiaCambiata(FBackup, FArchivi.filePath(u"grande.cxp"_s), [&](zip_t* z) {
        zip_source_t* src = zip_source_buffer(z, cento.constData(), zip_uint64_t(cento.size()), 0);
        return src && zip_file_add(z, "Topologia", src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0;
    });
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const QByteArray localHeader("PK\x03\x04", 4);
        qsizetype at = -1;
        for (qsizetype p = bytes.indexOf(localHeader); p >= 0; p = bytes.indexOf(localHeader, p + 1))
            if (bytes.mid(p + 30, 9) == "Topologia") at = p;
        ASSERT_GE(at, 0);
        const auto u16 = [&](qsizetype o) { return int(uchar(bytes[o])) | int(uchar(bytes[o + 1])) << 8; };
        const qsizetype data = at + 30 + u16(at + 26) + u16(at + 28);
        for (qsizetype i = data + 16; i < data + 4096; ++i) bytes[i] = char(0xFF);
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    casi.push_back({u"an entry of 100 MB"_s, grande,
                    u"La voce \"Topologia\" del file \""_s + grande +
                        u"\" è di 104857600 byte, più di quanti il programma ne scriva (al massimo 33554432)."_s,
                    {}});

    // The third file written (the seasons, after the topology and the resources) cannot take
    // its place: the two already replaced go back.
    int scritti = 0;
    casi.push_back({u"a failure on the third file written"_s, FBackup,
                    u"Impossibile sostituire il file \""_s + TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec::pd_i_Stagioni) +
                        u"\"."_s,
                    [&](const QString& a_staged, const QString& a_live) { return ++scritti != 3 && QFile::rename(a_staged, a_live); }});

    const auto prima = FileDelProgetto();
    const auto datiPrima = TCalvexa::Instance().Dati();
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome.toStdString());
        ASSERT_FALSE(c.Archivio.isEmpty());
        TPutInPlaceGuard guard;
        if (c.PutInPlace) TProgetto_CacheLocale_Scrivi::PutInPlace() = c.PutInPlace;
        QString error;
        EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(c.Archivio, nullptr, error), Esito::rip_Fallito);
        EXPECT_TRUE(error.contains(c.NelErrore)) << error.toStdString();
        EXPECT_TRUE(error.endsWith(kInvariati)) << error.toStdString();
        EXPECT_EQ(Differenze(prima, FileDelProgetto()), QStringList());
        EXPECT_EQ(TCalvexa::Instance().Dati().get(), datiPrima.get());  // nothing reloaded
    }
    EXPECT_EQ(scritti, 3);
}

// Each file comes back with the byte-order mark it had, whether or not its own writer puts one:
// first every part's file with the mark turned round from how the program wrote it, then as the
// program wrote it.
TEST_F(ProjectRestore, EachFileComesBackWithTheByteOrderMarkItHad) {
    const QByteArray bom("\xEF\xBB\xBF");
    int conMarca = 0;
    for (const QByteArray& b : FSalvati) conMarca += b.startsWith(bom) ? 1 : 0;
    ASSERT_GT(conMarca, 0);
    ASSERT_LT(conMarca, FSalvati.size());
    for (const bool girate : {true, false}) {
        SCOPED_TRACE(girate ? "marks turned round" : "marks as written");
        QMap<QString, QByteArray> salvati;
        for (auto it = FSalvati.cbegin(); it != FSalvati.cend(); ++it) {
            const QByteArray b = !girate ? it.value() : it.value().startsWith(bom) ? it.value().mid(3) : bom + it.value();
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(it.key(), b));
            salvati.insert(it.key(), b);
        }
        QString backup, error;
        ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(backup, error)) << error.toStdString();
        for (const QString& f : FileDelleParti()) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(f, "{\"cambiato\":1}"));
        ASSERT_EQ(TProgetto_Backup_Operazioni::Ripristina(backup, nullptr, error), Esito::rip_Eseguito) << error.toStdString();
        QMap<QString, QByteArray> dopo;
        for (auto it = salvati.cbegin(); it != salvati.cend(); ++it) dopo.insert(it.key(), Leggi(it.key()));
        EXPECT_EQ(Differenze(salvati, dopo), QStringList());
    }
}

// Of two entries of one name the restore takes the last, as other zip tools do, and checks that
// one whole before it writes anything.
TEST_F(ProjectRestore, OfTwoEntriesOfOneNameTheLastIsRestoredAndCheckedBeforeAnyWrite) {
    const QString stagioni = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec::pd_i_Stagioni);
    const QByteArray prima = FSalvati.value(stagioni);
    ASSERT_FALSE(prima.isEmpty());
    const struct {
        const char* Nome;
        QByteArray Ultima;
        bool Ripristina;
    } casi[] = {
        {"a last entry the seasons' reader refuses", QByteArray("[1, 2"), false},
        {"a sound last entry", prima + "\n", true},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const QString archivio = CopiaCambiata(FBackup, FArchivi.filePath(QString::number(++n) + u".cxp"_s), [&](zip_t* z) {
            zip_source_t* src = zip_source_buffer(z, c.Ultima.constData(), zip_uint64_t(c.Ultima.size()), 0);
            return src && zip_file_add(z, "Stagionx", src, ZIP_FL_ENC_UTF_8) >= 0;
        });
        ASSERT_FALSE(archivio.isEmpty());
        ASSERT_TRUE(RinominaVoce(archivio, "Stagionx", "Stagioni"));
        ASSERT_EQ(VociDiNome(archivio, "Stagioni"), 2);

        const auto filePrima = FileDelProgetto();
        QString error;
        const Esito esito = TProgetto_Backup_Operazioni::Ripristina(archivio, nullptr, error);
        if (c.Ripristina) {
            ASSERT_EQ(esito, Esito::rip_Eseguito) << error.toStdString();
            EXPECT_EQ(Leggi(stagioni), c.Ultima);
            for (auto it = FSalvati.cbegin(); it != FSalvati.cend(); ++it)
                if (it.key() != stagioni) EXPECT_EQ(Leggi(it.key()), it.value()) << it.key().toStdString();
        } else {
            EXPECT_EQ(esito, Esito::rip_Fallito);
            EXPECT_TRUE(error.contains(TProgetto_Dati::PartName(Sec::pd_i_Stagioni))) << error.toStdString();
            EXPECT_TRUE(error.endsWith(kInvariati)) << error.toStdString();
            EXPECT_EQ(Differenze(filePrima, FileDelProgetto()), QStringList());
        }
    }
}

}  // namespace Progetto_Dati_ZipHelper_Client_Test_detail
