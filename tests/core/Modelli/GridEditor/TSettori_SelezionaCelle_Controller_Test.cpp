/*
 * Checks the window logic that picks the spots of one row range, either automatically by row
 * number or by hand. ModelToView copies mode and spots from a row into the controller, the calls
 * in between change the controller's own selection, and ViewToModel writes it back to the row.
 * Topologia builds a small beach and Righe the rows to edit, so the expected ids follow from the
 * umbrella's row number.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "../RootTestSupport.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/GridEditor/TSettori_SelezionaCelle_Controller_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

using namespace Qt::StringLiterals;

namespace TSettori_SelezionaCelle_Controller_Test_detail {

using namespace root_test;

namespace {

using Modo = TSettoreLogico_Item_CelleModo_Enum;

// Beach {B}: umbrellas {U1} (row 1), {U2} (row 2), {U3} and {U4} (row 3), {U12} (row 12), and a
// canoe {K3} on row 3.
std::unique_ptr<TTopologia> Topologia(const QString& a_nome = u"Levante"_s, const QString& a_codice = u"L"_s) {
    auto t = std::make_unique<TTopologia>();
    auto b = Spiaggia(u"{B}"_s, a_nome);
    b->Codice = a_codice;
    auto s = Settore(u"{S}"_s);
    // The second argument tells the umbrellas (11) from the canoe (101), and the third is the row.
    // {U3} and {U4} share row 3, so a range must collect more than one spot per row.
    s->Add(Cella(u"{U1}"_s, 11, 1));
    s->Add(Cella(u"{U2}"_s, 11, 2));
    s->Add(Cella(u"{U3}"_s, 11, 3));
    s->Add(Cella(u"{U4}"_s, 11, 3));
    s->Add(Cella(u"{U12}"_s, 11, 12));
    s->Add(Cella(u"{K3}"_s, 101, 3));
    b->Settori()->Add(std::move(s));
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function has to
    // return the topology.
    EXPECT_TRUE(t->Spiagge()->Add(std::move(b)));
    return t;
}

// Rows 1-2, 3-5, 6-10 and 11 up; the second is manual with {U1} chosen.
std::unique_ptr<TFile_ViewModel> Righe() {
    auto list = TDatiDemo_SettoreLogico::CreateDefaultList(u"{B}"_s, QString());
    auto vm = TFile_ViewModel_Factory::CreateVM(list.get());
    vm->Row(1)->FCelleModo = Modo::slicm_Manuale;
    // {U1} stands on row 1, outside this row's range 3-5. The manual choice {U1} can therefore not
    // be confused with the automatic one, {U3} and {U4}.
    vm->Row(1)->FCelleId.Add(u"{U1}"_s);
    return vm;
}

QStringList Ids(const TElencoDiIdStringa& a_ids) { return a_ids.ToArray(); }

class SelezionaCelle : public RootTest {};

}  // namespace

TEST_F(SelezionaCelle, AutomaticRowsTakeTheUmbrellasOfTheirRange) {
    const auto t = Topologia();
    const auto vm = Righe();
    TSettori_SelezionaCelle_Controller c;
    c.ModelToView(t.get(), u"{B}"_s, vm->Row(0));
    EXPECT_EQ(c.Modo(), Modo::slicm_Automatico);  // a mode never set opens as automatic
    EXPECT_EQ(Ids(c.CelleSelezionate()), (QStringList{u"{U1}"_s, u"{U2}"_s}));
    EXPECT_EQ(c.Titolo(), u"File 1 - 2 in \nLevante"_s);
    EXPECT_EQ(c.TestoModo(), u"I posti sono selezionati in base alla fila indicata nella Topologia."_s);
    EXPECT_EQ(c.TestoTotale(), u"2 posti"_s);
    EXPECT_FALSE(c.PuoiSelezionareCelle());
    EXPECT_FALSE(c.SelezionaInBaseAFileAbilitato());
    EXPECT_FALSE(c.EliminaTutteAbilitato());
    // Taps on the drawing do not change an automatic selection.
    TElencoDiIdStringa tocchi;
    tocchi.Add(u"{U12}"_s);
    // The tapped {U12} is ignored: the count stays at 2, the umbrellas of rows 1 and 2.
    c.LeggiSelezioneDalDisegno(tocchi);
    EXPECT_EQ(c.CelleSelezionate().Count(), 2);

    ASSERT_TRUE(c.ViewToModel());
    EXPECT_EQ(vm->Row(0)->FCelleModo, Modo::slicm_Automatico);
    // An automatic row also stores the ids it found, not just its mode. It had none before this
    // call.
    EXPECT_EQ(Ids(vm->Row(0)->FCelleId), (QStringList{u"{U1}"_s, u"{U2}"_s}));

    // The last row is open-ended; the canoe on row 3 is never taken.
    c.ModelToView(t.get(), u"{B}"_s, vm->Row(3));
    EXPECT_EQ(Ids(c.CelleSelezionate()), QStringList{u"{U12}"_s});
    EXPECT_EQ(c.TestoTotale(), u"1 posto"_s);
    // No umbrella stands on rows 6 to 10, which gives the text for zero, after the plural and the
    // singular above.
    c.ModelToView(t.get(), u"{B}"_s, vm->Row(2));
    EXPECT_EQ(c.TestoTotale(), u"Nessun posto"_s);
}

TEST_F(SelezionaCelle, ManualRowsShowTheirSavedSpotsAndTakeTaps) {
    const auto t = Topologia();
    const auto vm = Righe();
    TSettori_SelezionaCelle_Controller c;
    c.ModelToView(t.get(), u"{B}"_s, vm->Row(1));
    EXPECT_EQ(c.Modo(), Modo::slicm_Manuale);
    EXPECT_EQ(Ids(c.CelleSelezionate()), QStringList{u"{U1}"_s});
    EXPECT_EQ(c.TestoModo(), u"Tocca ciascun posto per selezionarlo o deselezionarlo."_s);
    EXPECT_EQ(c.TestoTotale(), u"1 posto selezionato"_s);
    EXPECT_TRUE(c.PuoiSelezionareCelle());
    EXPECT_TRUE(c.SelezionaInBaseAFileAbilitato());
    EXPECT_TRUE(c.EliminaTutteAbilitato());
    // With a count of 0 passed in, the button is off even though {U1} is still selected in the
    // controller.
    EXPECT_FALSE(c.EliminaTutteAbilitato(0));

    TElencoDiIdStringa tocchi;
    tocchi.Add(u"{U1}"_s);
    tocchi.Add(u"{U12}"_s);
    // The ids from the drawing are the complete new selection and not a change to the old one, so
    // {U1} is listed again beside {U12}.
    c.LeggiSelezioneDalDisegno(tocchi);
    EXPECT_EQ(c.TestoTotale(), u"2 posti selezionati"_s);

    // Selecting by layout takes the range's umbrellas; tapping can then adjust them.
    ASSERT_TRUE(c.AvviaConferma());
    EXPECT_FALSE(c.AvviaConferma());
    EXPECT_FALSE(c.SelezionaInBaseAFileAbilitato());
    EXPECT_TRUE(c.SelezionaInBaseAFileNelLayout());
    EXPECT_FALSE(c.ConfermaInCorso());
    EXPECT_EQ(Ids(c.CelleSelezionate()), (QStringList{u"{U3}"_s, u"{U4}"_s}));

    c.EliminaTutte();
    EXPECT_EQ(c.TestoTotale(), u"Nessun posto selezionato"_s);
    EXPECT_FALSE(c.EliminaTutteAbilitato());
    // The row is untouched until the window saves.
    EXPECT_EQ(Ids(vm->Row(1)->FCelleId), QStringList{u"{U1}"_s});
    // Without this the list would still hold {U1} and {U12} from the first taps.
    tocchi.Clear();
    tocchi.Add(u"{U2}"_s);
    c.LeggiSelezioneDalDisegno(tocchi);
    ASSERT_TRUE(c.ViewToModel());
    EXPECT_EQ(vm->Row(1)->FCelleModo, Modo::slicm_Manuale);
    EXPECT_EQ(Ids(vm->Row(1)->FCelleId), QStringList{u"{U2}"_s});
}

TEST_F(SelezionaCelle, SwitchingModeLoadsTheSpotsOfThatMode) {
    const auto t = Topologia();
    const auto vm = Righe();
    TSettori_SelezionaCelle_Controller c;
    c.ModelToView(t.get(), u"{B}"_s, vm->Row(1));
    c.ImpostaModo(Modo::slicm_Automatico);
    EXPECT_EQ(Ids(c.CelleSelezionate()), (QStringList{u"{U3}"_s, u"{U4}"_s}));
    // Going back to manual loads the spots saved in the row, still {U1}, because the automatic
    // ones have not been written to it.
    c.ImpostaModo(Modo::slicm_Manuale);
    EXPECT_EQ(Ids(c.CelleSelezionate()), QStringList{u"{U1}"_s});
    c.ImpostaModo(Modo::slicm_Automatico);
    ASSERT_TRUE(c.ViewToModel());
    EXPECT_EQ(vm->Row(1)->FCelleModo, Modo::slicm_Automatico);
    EXPECT_EQ(Ids(vm->Row(1)->FCelleId), (QStringList{u"{U3}"_s, u"{U4}"_s}));
}

TEST_F(SelezionaCelle, TitlesWithoutARowOrAKnownBeach) {
    const auto vm = Righe();
    TSettori_SelezionaCelle_Controller c;
    // Without a topology the row is not used: its manual mode and {U1} do not show, and the title
    // is the general one.
    c.ModelToView(nullptr, QString(), vm->Row(1));
    EXPECT_EQ(c.Titolo(), u"Posti nel settore"_s);
    EXPECT_EQ(c.Modo(), Modo::slicm_Automatico);
    EXPECT_EQ(c.TestoTotale(), u"Nessun posto"_s);

    // The title takes the beach's name, then its code, and falls back to a fixed text when both
    // are empty.
    const auto anonima = Topologia(QString(), QString());
    c.ModelToView(anonima.get(), u"{B}"_s, vm->Row(0));
    EXPECT_EQ(c.Titolo(), u"File 1 - 2 in \nSpiaggia senza nome"_s);
    const auto codice = Topologia(QString(), u"L"_s);
    c.ModelToView(codice.get(), u"{B}"_s, vm->Row(3));
    EXPECT_EQ(c.Titolo(), u"Fila 11 + in \nL"_s);

    // An unknown beach keeps the row's manual spots and finds nothing by layout.
    c.ModelToView(codice.get(), u"{X}"_s, vm->Row(1));
    EXPECT_EQ(c.SpiaggiaDisplayText(), u"Spiaggia non identificata."_s);
    // The failed search by layout returns false and must leave the selection alone, or the manual
    // spots would be lost for a beach that is not found.
    EXPECT_FALSE(c.SelezionaInBaseAFileNelLayout());
    EXPECT_EQ(Ids(c.CelleSelezionate()), QStringList{u"{U1}"_s});

    c.ModelToView(codice.get(), u"{B}"_s, nullptr);
    // With no row loaded there is nothing to write to, so the save reports failure.
    EXPECT_FALSE(c.ViewToModel());
}

}  // namespace TSettori_SelezionaCelle_Controller_Test_detail
