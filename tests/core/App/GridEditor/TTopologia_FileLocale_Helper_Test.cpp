/*
 * Checks how the grid editor's edits reach the topology file and what is left behind when they
 * don't. Each test makes a topology from the fixture, opens a beach in a model and hands the model
 * to the save, then judges the result by the message, the file and the topology held in memory.
 * The first group writes under a temporary folder, while the last test writes the process's own
 * local file and so borrows it and gives it back. Topologies are compared by their JSON text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../Modelli/GridEditor/GridEditorFixture.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
namespace F = GridEditorFixture;

namespace TTopologia_FileLocale_Helper_Test_detail {

// Two topologies count as equal when their written text is equal, so what the writer leaves out is
// not compared.
QString Json(const TTopologia* a_t) { return TCalvexa_Topologia_JsonWriter::ScriviTopologia(a_t); }

// The file lies in a subfolder that the fixture does not make, so a save that succeeds has to
// create "Topologia" first.
class GridEditorFileSave : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"Topologia/topologia.json"_s);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(GridEditorFileSave, LoadSaveLoadGivesBackTheSameBeach) {
    auto t = F::CreaTopologia();
    // Taken before the model touches the topology, so a change made by opening the beach or by
    // saving it shows up in the comparison too.
    const QString before = Json(t.get());
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    const TGridEditor_SalvaEsito e = TGridEditor_Salvataggio::SalvaInFile(m, path, false);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    auto read = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Json(read.get()), before);
}

TEST_F(GridEditorFileSave, AFailedWriteSaysWhyAndPutsTheTopologyBack) {
    // The topology file's folder is a file: the write must fail.
    QFile blocker(dir.filePath(u"Topologia"_s));
    // Opening for writing creates an empty file with the folder's name, which makes path
    // unreachable.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto t = F::CreaTopologia();
    const QString before = Json(t.get());
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    (void)m.Internal_SelectCell(20, 10);
    const TGridEditor_SalvaEsito e = TGridEditor_Salvataggio::SalvaInFile(m, path, false);
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Messaggio.startsWith(u"Errore: il file della topologia non è stato salvato."_s)) << e.Messaggio;
    EXPECT_EQ(Json(t.get()), before) << "the topology is as it was";
    // Only the topology is rolled back: the model still has the cell selected at (20, 10), so the
    // edit is not lost with the failed write.
    EXPECT_EQ(m.GridController().GetCount(), 11) << "the operator's grid is kept";
    EXPECT_NE(m.CellVM_At(20, 10), nullptr);

    // A new beach that cannot be written is not left in the topology.
    TGridEditor_Model nuovo;
    (void)nuovo.ImpostaSpiaggiaId(t.get(), u""_s);
    (void)nuovo.Internal_SelectCell(1, 1);
    EXPECT_FALSE(TGridEditor_Salvataggio::SalvaInFile(nuovo, path, false).Ok);
    // The new beach has to be taken out again after the failure: the count is back at 2 and the
    // model's id still counts as new.
    EXPECT_EQ(t->Spiagge()->Count(), 2);
    EXPECT_TRUE(TGridEditor_Model::IsNuovaSpiaggia(nuovo.SpiaggiaId()));
}

// One model is pointed at three targets in turn, and each refusal has its own message.
TEST_F(GridEditorFileSave, ABeachThatCouldNotBeOpenedOrNoTopologySaysWhy) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), F::kAltraSpiaggiaId);
    TGridEditor_SalvaEsito e = TGridEditor_Salvataggio::SalvaInFile(m, path, false);
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(e.Messaggio, u"Questa spiaggia non può essere aperta in questo editor."_s);
    (void)m.ImpostaSpiaggiaId(t.get(), u"{X}"_s);
    // An id that the topology lacks is quoted in the message.
    EXPECT_EQ(TGridEditor_Salvataggio::SalvaInFile(m, path, false).Messaggio, u"Errore: Topologia non individuata ({X})."_s);
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    (void)m.Internal_SelectCell(1, 1);
    // With no topology even a new beach with a selected cell has nowhere to go.
    e = TGridEditor_Salvataggio::SalvaInFile(m, path, false);
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Messaggio.contains(u"topologia"_s));
    // None of the refusals may have created the file.
    EXPECT_FALSE(QFile::exists(path));
}

// The process's documents folder is shared by every test: the two files are put back after.
class FilePrestato {
public:
    // The whole content is held in memory until the destructor runs.
    explicit FilePrestato(QString a_path) : FPath(std::move(a_path)) {
        QFile f(FPath);
        FExisted = f.open(QIODevice::ReadOnly);
        if (FExisted) FBytes = f.readAll();
    }
    // Runs also when a failed ASSERT leaves the test early. The file is removed first, so one that
    // was absent before is absent again.
    ~FilePrestato() {
        QFile::remove(FPath);
        if (!FExisted) return;
        QFile f(FPath);
        if (f.open(QIODevice::WriteOnly)) f.write(FBytes);
    }

private:
    QString FPath;
    bool FExisted = false;
    QByteArray FBytes;
};

TEST(GridEditorLocalFile, SavingInvalidatesTheServerProjectCopyAndNullWritesNothing) {
    const FilePrestato topologyFile(TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome());
    // Null is refused even when invalidation is asked for.
    EXPECT_FALSE(TTopologia_FileLocale_Helper::SalvaInFileLocale(nullptr, true));
    TServerCache_Info_LocalFileHelper cache;
    bool exists = false;
    std::unique_ptr<TServerCache_Info> previous = cache.LoadFromFile(exists);
    const bool hadCache = exists && previous;
    TServerCache_Info info;
    // A known record, not invalidated, has to be on disk before the saves, or the two checks of
    // FInvalidate would depend on what was there.
    ASSERT_TRUE(cache.SaveToFile(&info));

    auto t = F::CreaTopologia();
    ASSERT_TRUE(TTopologia_FileLocale_Helper::SalvaInFileLocale(t.get(), false));
    EXPECT_FALSE(cache.LoadFromFile(exists)->FInvalidate) << "not asked to invalidate";

    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    // Without a path the save goes to the local file, and it must also mark the server copy as
    // invalid.
    const TGridEditor_SalvaEsito e = TGridEditor_Salvataggio::Salva(m);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_TRUE(cache.LoadFromFile(exists)->FInvalidate);
    auto read = TTopologia_FileLocale_Helper::CaricaDaFileLocale();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Json(read.get()), Json(t.get()));
    ASSERT_TRUE(QFile::remove(TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome()));
    EXPECT_EQ(TTopologia_FileLocale_Helper::CaricaDaFileLocale(), nullptr);
    // Puts the cache record back as found: the earlier one is rewritten, or the file is deleted if
    // there was none.
    if (hadCache) (void)cache.SaveToFile(previous.get());
    else (void)cache.DeleteFile();
}

}  // namespace TTopologia_FileLocale_Helper_Test_detail
