// The local-cache writer of a project held in memory: its steps and their order, the texts it
// clears, the users' file it leaves alone, and the failures that leave the previous files whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <memory>

#include "../Modelli/RootTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "CacheDeiDatiSulServer/ProjectLocalCacheWriteController_Model_Unit.h"
#include "Model/TProgettoModel_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ProjectLocalCacheWriteController_Model_Test_detail {

using Sec = TProgettoDati_IdentificatoreEnum;
using P = TImportaProgetto_PassoEnum;

// Keeps the log lines in memory for the assertions. Writing and reading take the same mutex, and
// Lines returns a copy, so a line added later does not change a list already handed out.
class RecordingLog final : public ILogFileController {
public:
    void WriteLine(const QString& a_text) override {
        QMutexLocker lock(&FMutex);
        FLines << a_text;
    }
    // Blank lines are dropped; otherwise the check that every line starts with the class prefix
    // would fail on them.
    void WriteEmptyLine() override {}
    QStringList Lines() {
        QMutexLocker lock(&FMutex);
        return FLines;
    }

private:
    QMutex FMutex;
    QStringList FLines;
};

// The "<missing>" marker makes a file that cannot be opened differ from an empty one when two
// snapshots are compared.
QByteArray FileBytes(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString Path(Sec a_id) { return TProgetto_CacheLocale_Leggi::SectionFilePathAndName(a_id); }

class ModelWriterTest : public root_test::RootTest {
protected:
    // The bundle has to be extracted before CaricaDati loads the data. A fatal failure here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        RootTest::SetUp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
    }
    // The project as the server link keeps it in memory, made from this device's files.
    static std::unique_ptr<TProgettoModel> ProjectFromLocalFiles() {
        TSQLRecordDefinizioneProgetto record;
        TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(record);
        return TProgettoSulServer_ORM_Model_Converter::ORMRecord_to_Model(&record, true);
    }
    // Takes the content of the eight section files keyed by section. Comparing two snapshots shows
    // a changed file and also one that appeared or vanished.
    static QMap<Sec, QByteArray> Files() {
        QMap<Sec, QByteArray> out;
        for (Sec s : {Sec::pd_i_Azienda, Sec::pd_i_Stagioni, Sec::pd_i_Convenzioni, Sec::pd_i_Topologia, Sec::pd_i_Risorse,
                      Sec::pd_i_Pacchetti, Sec::pd_i_Listino, Sec::pd_i_Utenti})
            out[s] = FileBytes(Path(s));
        return out;
    }
};

TEST_F(ModelWriterTest, WritesEverySectionInItsOrderClearsTheTextsAndKeepsTheUsersFile) {
    std::unique_ptr<TProgettoModel> project = ProjectFromLocalFiles();
    ASSERT_TRUE(project);
    // Copied before the run, because Execute clears the texts of the project it is given.
    const QString topology = project->FJSON[Sec::pd_i_Topologia];
    ASSERT_FALSE(topology.isEmpty());
    project->FJSON[Sec::pd_i_Utenti] = u"[]"_s;  // would empty the users file if it were written
    const QByteArray users = FileBytes(Path(Sec::pd_i_Utenti));
    // With the file gone, reading the same topology back later proves that the writer produced it.
    ASSERT_TRUE(QFile::remove(Path(Sec::pd_i_Topologia)));

    auto log = std::make_shared<RecordingLog>();
    TProjectLocalCacheWriteController_Model writer(log);
    QList<P> steps;
    writer.SetOnStepProc([&](const TImportaProgetto_ProgressParams& a_p) {
        steps.append(a_p.Passo);
        EXPECT_TRUE(a_p.ErrorText.isEmpty());
    });
    ASSERT_TRUE(writer.Execute(project.get()));
    EXPECT_EQ(writer.ErrorsCount(), 0);

    // The comparison is exact: fifteen section steps in this order, then the closing one. The
    // users' section has no step, although its text was filled above.
    EXPECT_EQ(steps, (QList<P>{P::ipp_Importa_Azienda, P::ipp_Importa_Stagioni, P::ipp_Importa_Convenzioni,
                               P::ipp_Importa_Topologia, P::ipp_Importa_Risorse, P::ipp_Importa_Pacchetti,
                               P::ipp_Importa_Listino, P::ipp_Importa_Cfg, P::ipp_Importa_Collaboratori,
                               P::ipp_Importa_NumeriUtili, P::ipp_Importa_Articoli, P::ipp_Importa_Menu,
                               P::ipp_Importa_Altro1, P::ipp_Importa_Altro2, P::ipp_Importa_Altro3,
                               P::ipp_Importa_DatiJSONTerminato}));
    // The users' text is cleared with the others even though it was not written to its file.
    for (const QString& text : project->FJSON.Texts) EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(TProgetto_CacheLocale_Leggi().LeggiTopologia(), topology);
    EXPECT_EQ(FileBytes(Path(Sec::pd_i_Utenti)), users);
    const QStringList lines = log->Lines();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) EXPECT_TRUE(line.startsWith(u"[TProjectLocalCacheWriteController_Model] "_s)) << line;
    EXPECT_TRUE(lines.contains(u"[TProjectLocalCacheWriteController_Model] [Calvexa].Importazione SCL: Terminato OK."_s));
}

// Covers a section refused for its content and an exception raised by the step procedure. Both
// return false and end with the error step, but they differ in the message kept and in how far the
// run goes.
TEST_F(ModelWriterTest, FailuresReportTheErrorStepAndLeaveThePreviousFilesWhole) {
    struct TCase {
        const char* Name;
        std::function<void(TProgettoModel&)> Break;
        bool StepThrows;
    };
    const TCase cases[] = {
        {"a section that is not its model", [](TProgettoModel& a_p) { a_p.FJSON[Sec::pd_i_Risorse] = u"not json"_s; }, false},
        {"the step procedure raises at the packages", [](TProgettoModel&) {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TProgettoModel> project = ProjectFromLocalFiles();
        ASSERT_TRUE(project);
        // The company comes before the resources and the packages in the order of steps. If each
        // file were replaced as soon as its section was handled, this text would reach the disk
        // before the failure and the last comparison would show it.
        project->FJSON[Sec::pd_i_Azienda] = u"{\"changed\":1}"_s;
        c.Break(*project);
        const QMap<Sec, QByteArray> before = Files();

        // The writer also runs without a log.
        TProjectLocalCacheWriteController_Model writer(nullptr);
        QList<P> steps;
        writer.SetOnStepProc([&](const TImportaProgetto_ProgressParams& a_p) {
            steps.append(a_p.Passo);
            // The exception does not leave Execute: it becomes a false result, and its text is
            // kept in ExceptionMessage.
            if (c.StepThrows && a_p.Passo == P::ipp_Importa_Pacchetti) throw Exception(u"interrupted"_s);
        });
        EXPECT_FALSE(writer.Execute(project.get()));
        EXPECT_GT(writer.ErrorsCount(), 0);
        // A refused section raises the error count but leaves the message empty; only the
        // exception fills it.
        EXPECT_EQ(writer.ExceptionMessage(), c.StepThrows ? u"interrupted"_s : QString());
        ASSERT_FALSE(steps.isEmpty());
        // The procedure is called once more for the error step, even after it has thrown itself,
        // so it must be ready for a call following its own exception.
        EXPECT_EQ(steps.last(), P::ipp_Errore_ImportaDatiJSON);
        EXPECT_FALSE(steps.contains(P::ipp_Importa_DatiJSONTerminato));
        // An exception stops the run: the sections after it are neither written nor reported.
        EXPECT_EQ(steps.contains(P::ipp_Importa_Listino), !c.StepThrows);
        EXPECT_EQ(Files(), before);
    }
}

// A null source is a caller's mistake and is handled unlike the failures above: it throws instead
// of returning false, and it does so before a step is reported.
TEST_F(ModelWriterTest, AMissingSourceIsRefusedAndLogged) {
    auto log = std::make_shared<RecordingLog>();
    TProjectLocalCacheWriteController_Model writer(log);
    bool reported = false;
    writer.SetOnStepProc([&](const TImportaProgetto_ProgressParams&) { reported = true; });
    try {
        (void)writer.Execute(nullptr);
        // Reached only when Execute returns normally; without it a missing exception would let the
        // test pass.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: Source."_s);
    }
    EXPECT_FALSE(reported);
    EXPECT_EQ(log->Lines(), QStringList{u"[TProjectLocalCacheWriteController_Model] Argument is null: Source."_s});
}

}  // namespace ProjectLocalCacheWriteController_Model_Test_detail
