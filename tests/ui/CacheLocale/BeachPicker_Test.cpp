// The reusable beach picker: the beaches by their ordinal position, a beach without a code shown
// as its name and two blanks, and the choice reported after the tap has returned.
#include <gtest/gtest.h>

#include <QListWidget>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/StagioneFissaTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Listino/Frame_SelezionaUnaSpiaggiaDaElenco_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachPicker_Test_detail {

// Puts a topology of two beaches into the global project and empties that project again after the
// test.
class BeachPicker : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        auto topologia = std::make_unique<TTopologia>();
        auto ponente = stagione_fissa_test::Spiaggia("P", u"{SP1}", u"Ponente", u"P", 0xFF00AA00u);
        auto senza = stagione_fissa_test::Spiaggia("L", u"{SP2}", u"Scogliera", u"", 0xFF0000AAu);
        // Positions run against the order of the two Add calls: Scogliera is added second but
        // holds position 1, so a list in insertion order would fail the test.
        ponente->PosizioneOrdinale = 2;
        senza->PosizioneOrdinale = 1;
        ASSERT_TRUE(topologia->Spiagge()->Add(std::move(ponente)));
        ASSERT_TRUE(topologia->Spiagge()->Add(std::move(senza)));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    }
    void TearDown() override { stagione_fissa_test::SvuotaProgetto(); }
    TTempDocumentsFolder Docs;
};

TEST_F(BeachPicker, ListsByPositionShowsACodelessBeachAsItsNameAndReportsTheTapAfterIt) {
    TFrame_SelezionaUnaSpiaggiaDaElenco p;
    p.resize(360, 300);
    p.show();
    QStringList scelte;
    p.FOnSpiaggiaSelezionata = [&](const QString& a_id) { scelte << a_id; };
    // The id passed belongs to a beach in the list, and still no row becomes current.
    p.Prepara(u"{SP1}"_s);
    QListWidget* lv = p.Elenco();
    ASSERT_EQ(lv->count(), 2);
    // With an empty code the first line is "Scogliera", two blanks and the line break; with code P
    // the same place reads "Ponente  Codice P".
    EXPECT_TRUE(lv->item(0)->text().startsWith(u"Scogliera  \n"_s)) << lv->item(0)->text().toStdString();
    EXPECT_TRUE(lv->item(1)->text().startsWith(u"Ponente  Codice P\n"_s)) << lv->item(1)->text().toStdString();
    EXPECT_TRUE(lv->item(0)->text().endsWith(u" posti"_s));
    EXPECT_EQ(lv->currentRow(), -1);  // nothing preselected
    kit_test::SalvaPng(&p, u"beach_picker"_s);

    p.Tocca(1);
    EXPECT_TRUE(scelte.isEmpty());  // not inside the tap
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !scelte.isEmpty(); }));
    EXPECT_EQ(scelte, QStringList{u"{SP1}"_s});
    // Valid rows are 0 and 1. The wait gives a delayed report time to arrive before the count is
    // checked.
    p.Tocca(5);  // no such row
    kit_test::Attendi(50);
    EXPECT_EQ(scelte.size(), 1);
    // Row 0 is valid, so the count staying at 1 shows that PrimaDiChiamareFree stops the
    // reporting.
    p.PrimaDiChiamareFree();
    p.Tocca(0);
    kit_test::Attendi(50);
    EXPECT_EQ(scelte.size(), 1);
}

}  // namespace BeachPicker_Test_detail
