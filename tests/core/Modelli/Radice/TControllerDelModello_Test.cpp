/*
 * Checks how the topology controller and the beach controller stay in step when a topology is
 * loaded, handed over, taken away or found unreadable. A change in the first raises a notice, the
 * notice passes the current topology (or null) to the second, and the second picks the default
 * beach from it. Most tests drive a pair of controllers joined by the fixture; the last one drives
 * the application root, which has its own pair. Notices are counted, because their number is part
 * of the expected behaviour.
 */
#include <gtest/gtest.h>

#include "../RootTestSupport.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TControllerDelModello_Test_detail {

using namespace root_test;

namespace {

// Two beaches, the second the start-up one (in memory: the file does not keep it, so a topology
// read back starts on the first).
std::unique_ptr<TTopologia> DueSpiagge() {
    auto t = std::make_unique<TTopologia>();
    t->ProgettoUID = u"{P}"_s;
    EXPECT_TRUE(t->Spiagge()->Add(Spiaggia(u"{S1}"_s, u"Nord"_s)));
    EXPECT_TRUE(t->Spiagge()->Add(Spiaggia(u"{S2}"_s, u"Sud"_s)));
    t->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{S2}"_s;
    return t;
}

// Joins two free-standing controllers by hand. The selected beach is a raw pointer into the
// topology that FTopologia holds, so FSpiaggia must hear of each replacement or it would keep
// pointing into the old one.
class ControllerDelModello : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        FTopologia.SetOnModelloModificato([this] {
            ++FNotificheTopologia;
            FSpiaggia.TopologiaModificata(FTopologia.Topologia());
        });
        FSpiaggia.SetOnModelloModificato([this] { ++FNotificheSpiaggia; });
    }

    TControllerDelModelloTopologia FTopologia;
    TControllerDelModelloSpiaggia FSpiaggia;
    int FNotificheTopologia = 0;
    int FNotificheSpiaggia = 0;
};

}  // namespace

// The in-memory start-up id {S2} is lost on saving, so after loading the default beach is the
// first, {S1}. The pointer comparison at the end proves that the selection lives in the loaded
// topology and is not a copy.
TEST_F(ControllerDelModello, LoadingAFileNotifiesTwiceAndSelectsTheStartUpBeach) {
    const QString path = FTopologia.ModelloDefault_GetPercorsoENomeDelFileLocale();
    const auto topologia = DueSpiagge();
    ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(topologia.get(), path));

    EXPECT_TRUE(FTopologia.Modello_CaricaFileLocale(path));
    EXPECT_EQ(FNotificheTopologia, 2);
    EXPECT_TRUE(FTopologia.ModelloValido());
    EXPECT_TRUE(FTopologia.ModelloDefault());
    EXPECT_EQ(FTopologia.FilePathAndName(), path);
    EXPECT_TRUE(FSpiaggia.SpiaggiaSelezionata());
    EXPECT_TRUE(FSpiaggia.IsSpiaggiaDefault());
    EXPECT_EQ(FSpiaggia.SpiaggiaId(), u"{S1}"_s);
    EXPECT_EQ(FSpiaggia.Spiaggia(), FTopologia.Topologia()->Spiagge()->Find(u"{S1}"_s));
}

TEST_F(ControllerDelModello, TheDefaultPathInAnotherLetterCaseIsStillTheDefault) {
    const QString path = FTopologia.ModelloDefault_GetPercorsoENomeDelFileLocale();
    const auto topologia = DueSpiagge();
    // Dropping the last 5 characters removes ".json", and ".JSON" takes its place. QFile::copy
    // refuses an existing target, so this step needs a file system that tells letter case apart.
    ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(topologia.get(), path));
    // The same file under another spelling: a copy whose name differs only in letter case.
    const QString altro = path.left(path.size() - 5) + u".JSON"_s;
    ASSERT_TRUE(QFile::copy(path, altro));
    EXPECT_TRUE(FTopologia.Modello_CaricaFileLocale(altro));
    EXPECT_TRUE(FTopologia.ModelloDefault());

    // A different file name is enough to lose the default status, even though the content is
    // identical.
    const QString diverso = FDocs.Season() + u"/altra.json"_s;
    ASSERT_TRUE(QFile::copy(path, diverso));
    EXPECT_TRUE(FTopologia.Modello_CaricaFileLocale(diverso));
    EXPECT_FALSE(FTopologia.ModelloDefault());
}

// A failed load notifies twice, just as a successful one does: the count goes to 2 for the missing
// file and to 4 for the empty path. Listeners must therefore accept a null topology.
TEST_F(ControllerDelModello, AMissingFileOrEmptyPathLeavesTheControllerEmptyAfterTwoNotices) {
    ASSERT_TRUE(FTopologia.Modello_CaricaFileLocale(FTopologia.ModelloDefault_GetPercorsoENomeDelFileLocale()) ==
                false);
    EXPECT_EQ(FNotificheTopologia, 2);
    EXPECT_FALSE(FTopologia.ModelloValido());
    EXPECT_FALSE(FTopologia.Topologia());
    EXPECT_FALSE(FTopologia.Modello_CaricaFileLocale(QString()));
    EXPECT_EQ(FNotificheTopologia, 4);
    EXPECT_TRUE(FTopologia.FilePathAndName().isEmpty());
}

TEST_F(ControllerDelModello, ADamagedDefaultFileGivesFalseWithoutRaising) {
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FTopologia.ModelloDefault_GetPercorsoENomeDelFileLocale(), "{oops"));
    EXPECT_TRUE(FTopologia.ModelloDefault_FileLocaleEsiste());
    EXPECT_FALSE(FTopologia.ModelloDefault_CaricaFileLocale());
    EXPECT_FALSE(FTopologia.ModelloValido());
    // Deleting works on a file that could not be parsed, and repeating it with the file gone still
    // returns true: the result tells that no file is left, not that one was removed.
    EXPECT_TRUE(FTopologia.ModelloDefault_EliminaFileLocale());
    EXPECT_FALSE(FTopologia.ModelloDefault_FileLocaleEsiste());
    EXPECT_TRUE(FTopologia.ModelloDefault_EliminaFileLocale());
}

// A handover raises one notice where a load raises two, and this holds for null as well.
TEST_F(ControllerDelModello, HandingOverNothingLeavesTheControllerEmptyAndNotifiedOnce) {
    FTopologia.Modello_Set_TakeOwnership(nullptr);
    EXPECT_EQ(FNotificheTopologia, 1);
    EXPECT_FALSE(FTopologia.ModelloValido());
    EXPECT_FALSE(FTopologia.ModelloDefault());

    // A topology from memory counts as the default one although its path is empty, so
    // ModelloDefault() must not be read as proof that a file exists.
    FTopologia.Modello_Set_TakeOwnership(DueSpiagge());
    EXPECT_EQ(FNotificheTopologia, 2);
    EXPECT_TRUE(FTopologia.ModelloValido());
    EXPECT_TRUE(FTopologia.ModelloDefault());
    EXPECT_TRUE(FTopologia.FilePathAndName().isEmpty());
}

// With no shared holder the very same object is handed out; the raw pointer kept for comparison
// does not count as a holder. The controller is empty afterwards.
TEST_F(ControllerDelModello, TakeOwnershipHandsOverTheTopologyOrACopyWhileAReaderHoldsIt) {
    FTopologia.Modello_Set_TakeOwnership(DueSpiagge());
    const TTopologia* tenuta = FTopologia.Topologia();
    std::unique_ptr<TTopologia> presa = FTopologia.TakeOwnership();
    EXPECT_EQ(presa.get(), tenuta);
    EXPECT_FALSE(FTopologia.ModelloValido());
    EXPECT_FALSE(FTopologia.Topologia());

    FTopologia.Modello_Set_TakeOwnership(std::move(presa));
    // This shared pointer makes the topology shared, so TakeOwnership must give a separate copy.
    // The copy has to carry the start-up id {S2} too, which a round trip through the file would
    // drop.
    const std::shared_ptr<const TTopologia> lettore = FTopologia.TopologiaCondivisa();
    std::unique_ptr<TTopologia> copia = FTopologia.TakeOwnership();
    ASSERT_TRUE(copia);
    EXPECT_NE(copia.get(), lettore.get());
    EXPECT_EQ(copia->ProgettoUID, u"{P}"_s);
    EXPECT_EQ(copia->Spiagge()->Count(), 2);
    EXPECT_EQ(copia->GetSpiaggiaIdDaSelezionareAllAvvio(), u"{S2}"_s);
    EXPECT_EQ(lettore->Spiagge()->Count(), 2);  // the reader's topology is whole
}

TEST_F(ControllerDelModello, SelectingByIdFollowsTheRules) {
    FTopologia.Modello_Set_TakeOwnership(DueSpiagge());
    FSpiaggia.TopologiaModificata(FTopologia.Topologia());
    ASSERT_EQ(FSpiaggia.SpiaggiaId(), u"{S2}"_s);

    EXPECT_TRUE(FSpiaggia.Seleziona(u"{S1}"_s));
    EXPECT_FALSE(FSpiaggia.IsSpiaggiaDefault());
    EXPECT_FALSE(FSpiaggia.Seleziona(u"{S9}"_s));
    EXPECT_EQ(FSpiaggia.SpiaggiaId(), u"{S1}"_s);  // unknown id: the selection stays
    EXPECT_FALSE(FSpiaggia.Seleziona(u"{s1}"_s));  // ids are exact

    // Two calls but one notice: the first moves the selection from {S1} to {S2}, the second finds
    // {S2} already selected and still returns true.
    const int prima = FNotificheSpiaggia;
    EXPECT_TRUE(FSpiaggia.SelezionaSpiaggiaDefault());
    EXPECT_EQ(FSpiaggia.SpiaggiaId(), u"{S2}"_s);
    EXPECT_TRUE(FSpiaggia.SelezionaSpiaggiaDefault());  // already selected: no change
    EXPECT_EQ(FNotificheSpiaggia, prima + 1);

    // An empty id is a valid request to clear the selection and returns true, while a null beach
    // pointer is refused with false.
    EXPECT_TRUE(FSpiaggia.Seleziona(QString()));
    EXPECT_FALSE(FSpiaggia.SpiaggiaSelezionata());
    EXPECT_FALSE(FSpiaggia.Spiaggia());
    EXPECT_FALSE(FSpiaggia.Seleziona(static_cast<TSpiaggia*>(nullptr)));

    FSpiaggia.TopologiaModificata(nullptr);
    EXPECT_FALSE(FSpiaggia.Seleziona(u"{S1}"_s));
    EXPECT_FALSE(FSpiaggia.SelezionaSpiaggiaDefault());
}

// Selecting by object skips the lookup by id, so it works without a topology and with a beach that
// belongs to none.
TEST_F(ControllerDelModello, ABeachGivenAsObjectIsTakenAsItIs) {
    FSpiaggia.TopologiaModificata(nullptr);
    auto fuori = Spiaggia(u"{X}"_s, u"Fuori"_s);
    EXPECT_TRUE(FSpiaggia.Seleziona(fuori.get()));
    EXPECT_EQ(FSpiaggia.Spiaggia(), fuori.get());
    EXPECT_FALSE(FSpiaggia.IsSpiaggiaDefault());
    // The controller holds a plain pointer to a beach that is destroyed at the end of this body,
    // before the fixture is, so the selection is cleared first.
    FSpiaggia.Deseleziona();
}

TEST_F(ControllerDelModello, TheRootsBeachFollowsEveryChangeOfItsTopology) {
    TCalvexa& root = TCalvexa::Instance();
    ImpostaTopologiaDelProgetto(DueSpiagge());
    // A topology handed over in memory is in use at once for readers of the project.
    EXPECT_EQ(root.Dati()->Topologia.get(), root.Topologia());
    EXPECT_FALSE(root.SpiaggiaSelezionata());  // handed over without a second notice

    const QString path = root.ControllerDelModelloTopologia()->ModelloDefault_GetPercorsoENomeDelFileLocale();
    // The save must come before the default load, which reads this same path. The load does
    // notify, so the root then selects {S1}, the first beach, as the start-up id is not in the
    // file.
    ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(root.Topologia(), path));
    ASSERT_TRUE(root.Topologia_CaricaFileLocale_Default());
    ASSERT_TRUE(root.SpiaggiaSelezionata());
    EXPECT_EQ(root.SpiaggiaSelezionata()->Id, u"{S1}"_s);
    EXPECT_EQ(root.Dati()->Topologia.get(), root.Topologia());
}

}  // namespace TControllerDelModello_Test_detail
