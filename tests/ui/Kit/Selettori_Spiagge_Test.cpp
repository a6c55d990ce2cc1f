/*
 * Checks the controllers that fill a combo box with beaches or icon sets, and the list box for
 * choosing a beach. The beach tests read the topology held by the fixture and refer to beaches by
 * ids such as {S2}, while the icon set test works on the picture folders in the bundle. In the
 * combo boxes a selection made through the controller stays silent and a change of the box's own
 * index counts as the user's. The list box answers later, through the event loop, so its reports
 * are waited for.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../Spiaggia/SceltaPostoTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/TComboBoxController_IconeArea_Insieme_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"

using namespace Qt::StringLiterals;

namespace Selettori_Spiagge_Test_detail {

using TTipo = TComboBoxSpiagge_SelezioneTipo_Enum;

namespace {

class SelettoriSpiagge : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FTopologia = scelta_posto_test::Topologia();
    }
    // The controllers receive only the raw pointer, so the fixture holds the topology until the
    // test has ended.
    std::shared_ptr<TTopologia> FTopologia;
};

}  // namespace

TEST_F(SelettoriSpiagge, BothExtraEntriesThenTheBeachesByPosition) {
    QComboBox cb;
    // The constructor already fills the box: two extra entries and three beaches make five rows.
    TComboBoxController_Spiagge c(&cb, true, true, false, FTopologia.get());
    ASSERT_EQ(cb.count(), 5);
    EXPECT_EQ(cb.itemText(0), u"Non specificato"_s);
    EXPECT_EQ(cb.itemText(1), u"Tutte le spiagge"_s);
    EXPECT_EQ(cb.itemText(2), u"Lido"_s);
    EXPECT_EQ(cb.itemText(3), u"Ponente"_s);
    EXPECT_EQ(cb.itemText(4), u"Baia"_s);
    // Counts beaches only, so 3 and not the 5 rows of the box.
    EXPECT_EQ(c.GetNumeroDiSpiagge(), 3);
    // A refresh replaces the rows. If it appended them, the count would grow from 5.
    c.AggiornaContenuto();
    EXPECT_EQ(c.GetNumeroDiSpiagge(), 3);
    EXPECT_EQ(cb.count(), 5);

    std::vector<std::pair<TTipo, QString>> scelte;
    c.OnUserSelect = [&](TTipo a_t, const QString& a_id) { scelte.emplace_back(a_t, a_id); };
    ASSERT_TRUE(c.Seleziona(TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia, u"{S2}"_s));
    EXPECT_TRUE(scelte.empty());  // by program
    QString id;
    TTipo t;
    ASSERT_TRUE(c.LeggiSelezionato(t, id));
    EXPECT_EQ(t, TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia);
    EXPECT_EQ(id, u"{S2}"_s);
    cb.setCurrentIndex(1);  // the user
    ASSERT_EQ(scelte.size(), 1u);
    EXPECT_EQ(scelte[0].first, TTipo::cbSpiagge_st_ItemSelezionato_TutteLeSpiagge);
    ASSERT_TRUE(c.LeggiSelezionato(t, id));
    // id still held {S2} from the earlier read, so this shows that the call empties it for an
    // entry that is not a beach.
    EXPECT_TRUE(id.isEmpty());
    // The variant that returns only an id cannot express "all beaches", so it throws instead of
    // returning an empty id.
    EXPECT_THROW((void)c.LeggiSelezionato_SoloId(id), Exception);
    // An unknown id returns false and also clears the selection: the earlier row does not stay
    // selected.
    EXPECT_FALSE(c.Seleziona(TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia, u"{NONE}"_s));
    EXPECT_FALSE(c.IsItemSelected());
    c.PrimaDiChiamareFree();
}

TEST_F(SelettoriSpiagge, AFilterOfOneBeachAndTheSecondEditorOnly) {
    QComboBox cb;
    TComboBoxController_Spiagge c(&cb, false, false, false, FTopologia.get());
    TElencoDiIdStringa filtro;
    filtro.Add(u"{S3}"_s);
    // The filter keeps just {S3}. With no extra entries asked for, the box is left with one row.
    c.AggiornaContenuto(&filtro);
    ASSERT_EQ(cb.count(), 1);
    EXPECT_EQ(c.GetNumeroDiSpiagge(), 1);
    ASSERT_TRUE(c.SelezionaLaPrimaSpiaggia());
    QString id;
    ASSERT_TRUE(c.LeggiSelezionato_SoloId(id));
    EXPECT_EQ(id, u"{S3}"_s);

    QComboBox cb2;
    // The last flag leaves out Baia, so two of the three beaches remain.
    TComboBoxController_Spiagge v2(&cb2, false, false, true, FTopologia.get());
    EXPECT_EQ(v2.GetNumeroDiSpiagge(), 2);
    EXPECT_EQ(cb2.findText(u"Baia"_s), -1);
    // The flag is read while the rows are being built, so it shows only after the refresh. Lido
    // then becomes "L | Lido".
    v2.FUsaCodiceENome = true;
    v2.AggiornaContenuto();
    EXPECT_EQ(cb2.itemText(0), u"L | Lido"_s);
}

TEST_F(SelettoriSpiagge, OnlyIconSetsWithAPictureAreOffered) {
    const QString bundle = TCalvexaPathHelper::GetFolder_Bundle();
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, bundle));
    const QString blu = TIconeAreaHelper::GetFullPath_Bundle_Immagini_IconeArea_Insieme(14);
    // Removes the pictures of set 14 before the controller is built, since the choice of sets is
    // made while filling. That set must then be missing from the box.
    ASSERT_TRUE(QDir(blu).removeRecursively());
    QComboBox cb;
    TComboBoxController_IconeArea_Insieme c(&cb, true, false, true);
    EXPECT_EQ(cb.itemText(0), u"Non specificato"_s);
    EXPECT_EQ(cb.itemText(1), u"Geometrico"_s);
    EXPECT_EQ(cb.itemText(2), u"Ombrellone Verde"_s);
    EXPECT_EQ(cb.findText(u"Ombrellone Blu"_s), -1);
    EXPECT_NE(cb.findText(u"Ombrellone Rosso"_s), -1);
    // Starts at 2 because the first two rows, "Non specificato" and "Geometrico", are left out of
    // the picture check. View model and box share the row order, and Tag holds the set number.
    for (int i = 2; i < cb.count(); ++i) {
        const TQBX_ComboBoxItemViewModel* item = c.ViewModel()->Items().at(i);
        EXPECT_TRUE(QFileInfo(TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(TIconeArea_Insieme_Enum(item->Tag()), true)).isFile());
    }
    QList<TIconeArea_Insieme_Enum> scelte;
    c.OnUserSelect = [&](TIconeArea_Insieme_Enum a_i) { scelte << a_i; };
    cb.setCurrentIndex(cb.findText(u"Ombrellone Rosso"_s));
    EXPECT_EQ(scelte, QList<TIconeArea_Insieme_Enum>{12});
    // Starts from 0, so the 12 checked below can only come from the call.
    TIconeArea_Insieme_Enum letto = 0;
    ASSERT_TRUE(c.LeggiSelezionato(letto));
    EXPECT_EQ(letto, 12);
    c.PrimaDiChiamareFree();
    // Puts back the folder removed above: the bundle is on disk and outlives this test.
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, bundle));
}

TEST_F(SelettoriSpiagge, TheBeachListReportsOnceAndTheMarkedBeachAsNotSelected) {
    TFrame_SelezionaSpiaggia_ListBox lb;
    std::vector<std::pair<bool, QString>> report;
    lb.FOnSpiaggiaSelezionata = [&](bool a_sel, const QString& a_id) { report.emplace_back(a_sel, a_id); };
    // Ordered by name, so Baia comes first here, whereas by position it comes last.
    lb.AggiornaElenco(FTopologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia));
    lb.SetSelezionatoId(scelta_posto_test::kSpiaggia);
    EXPECT_EQ(lb.Label1->text(), u"Seleziona spiaggia"_s);
    ASSERT_EQ(lb.lbSelezionaSpiaggia->count(), 3);
    EXPECT_EQ(lb.lbSelezionaSpiaggia->item(0)->text(), u"Baia"_s);
    EXPECT_TRUE(lb.Spuntata(lb.RigaDi(scelta_posto_test::kSpiaggia)));
    const int ponente = lb.RigaDi(u"{S2}"_s);
    // The signal is emitted directly, so no mouse event or visible window is needed.
    Q_EMIT lb.lbSelezionaSpiaggia->itemClicked(lb.lbSelezionaSpiaggia->item(ponente));
    Q_EMIT lb.lbSelezionaSpiaggia->itemClicked(lb.lbSelezionaSpiaggia->item(0));  // within 60 ms: dropped
    EXPECT_TRUE(report.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !report.empty(); }, calvexa_test::kHangMs));
    // Longer than the 60 ms in which further clicks are dropped, so a second report would have
    // arrived by now.
    QTest::qWait(100);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0], std::make_pair(true, u"{S2}"_s));
    EXPECT_TRUE(lb.Spuntata(ponente));
    EXPECT_FALSE(lb.Spuntata(lb.RigaDi(scelta_posto_test::kSpiaggia)));
    // Clicking the beach that is already ticked reports false together with its id. Cancel, below,
    // reports false with an empty id, so a caller can tell the two apart.
    Q_EMIT lb.lbSelezionaSpiaggia->itemClicked(lb.lbSelezionaSpiaggia->item(ponente));
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(report[1], std::make_pair(false, u"{S2}"_s));
    lb.sbtnAnnulla->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.size() == 3; }, calvexa_test::kHangMs));
    EXPECT_EQ(report[2], std::make_pair(false, QString()));
}

}  // namespace Selettori_Spiagge_Test_detail
