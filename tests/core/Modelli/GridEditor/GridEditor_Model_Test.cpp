/*
 * Drives the grid editor model without a user interface: a beach is opened from a topology or
 * started empty, cells are tapped, numbered, moved and edited, and the grid is written back. Most
 * tests follow the order the model expects, which is open first, then act on cells, then save with
 * an id that the save may replace. Save tests compare the whole topology as JSON text, so a change
 * in a written field that the test did not expect makes it fail. The parameterized suites cover
 * numbering schemes, repeated taps and the checks of the cell card.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "GridEditorFixture.h"
#include "../TopologiaTestSupport.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
namespace F = GridEditorFixture;

namespace GridEditor_Model_Test_detail {

// Two topologies count as equal when the writer gives the same text. Order matters too, so a spot
// written back at another position in its sector shows up as a difference, while a field the
// writer leaves out would go unnoticed.
QString Json(const TTopologia* a_t) { return TCalvexa_Topologia_JsonWriter::ScriviTopologia(a_t); }

// The pointer belongs to the topology passed in, so it must not outlive it. Tests look the beach
// up again after a save instead of keeping an older pointer.
TSpiaggia* Lido(TTopologia* a_t) { return a_t->Spiagge()->Find(F::kSpiaggiaId); }

// The beach itself is dereferenced unchecked, so this works just for topologies that contain the
// fixture beach. The id is searched across the sectors of the beach, hence a test need not know
// which sector holds a spot.
TCellaNelSettore* Spot(TTopologia* a_t, const QString& a_id) { return Lido(a_t)->TrovaCella_perId(a_id); }

// --- view models and key texts -------------------------------------------------------------------

TEST(GridEditorViewModel, KeyTextsAreVmAndTheIdAndNothingElseFindsAViewModel) {
    TGridController gc;
    TCellVM* a = gc.CreateVM_and_Add();
    TCellVM* b = gc.CreateVM_and_Add();
    // Ids come from one running counter, so two creations in a row differ by exactly one.
    EXPECT_EQ(b->FViewModelId, a->FViewModelId + 1);
    const QString key = TGridController::CellVMId_to_CellText(a->FViewModelId);
    EXPECT_EQ(key, u"VM"_s + QString::number(a->FViewModelId));
    EXPECT_EQ(gc.Find_ByCellText(key), a);
    // The prefix is case sensitive: the lower-case form of a valid key finds nothing.
    EXPECT_EQ(gc.Find_ByCellText(key.toLower()), nullptr);
    // Covers no text, no digits, a letter for the number, zero, a negative number and a prefix
    // that does not start the text. A cell holding one of these must read as having no element.
    for (const QString& t : {u""_s, u"VM"_s, u"VMa"_s, u"VM0"_s, u"VM-3"_s, u"xVM1"_s})
        EXPECT_EQ(gc.Find_ByCellText(t), nullptr) << t;
    // Leading zeros are dropped by the number conversion, so VM007 gives 7 and the text of a key
    // is not unique for an id, although the text produced from an id is.
    EXPECT_EQ(TGridController::CellText_to_CellVMId(u"VM007"_s), 7);
    EXPECT_EQ(TGridController::CellText_to_CellVMId(u"VM12"_s), 12);

    gc.Delete_ByVMId(a->FViewModelId);
    EXPECT_EQ(gc.Find_ByCellText(key), nullptr);
    EXPECT_EQ(gc.GetCount(), 1);
}

TEST(GridEditorViewModel, IdsAreNeverResetAcrossClearsAndControllers) {
    int32_t last = 0;
    {
        TGridController gc;
        // The id is copied out at once because the view model goes away with Clear and with the
        // controller at the end of the block.
        last = gc.CreateVM_and_Add()->FViewModelId;
        gc.Clear();
    }
    TGridController other;
    // The counter lives outside the controller. If it restarted, a key text left from an earlier
    // grid could find an unrelated element in a new one. Greater is enough here, since ids need
    // not be adjacent between controllers.
    EXPECT_GT(other.CreateVM_and_Add()->FViewModelId, last);
}

TEST(GridEditorViewModel, MarkersMaxNumberAndCounts) {
    TGridController gc;
    EXPECT_EQ(gc.GetMaxNumber(), 0);
    // With nothing selected there is no position to copy, so the edit focus falls back to the
    // first cell.
    gc.SetEditFocus_CopyFromSelected();
    EXPECT_TRUE(gc.IsEditFocus_ByColAndRow(0, 0));
    gc.Select_ByColAndRow(4, 2);
    gc.SetEditFocus_ByColAndRow(3, 3);
    gc.Clear();
    // Both start at 0 so that the -1 checked below proves GetSelected writes its outputs even when
    // it returns false.
    int32_t c = 0, r = 0;
    EXPECT_FALSE(gc.GetSelected(c, r));
    EXPECT_EQ(c, -1);
    EXPECT_TRUE(gc.IsEditFocus_ByColAndRow(3, 3)) << "clearing leaves the edit focus";
    // The maximum starts from 0, not from the first element: with -5 alone the result is 0, and
    // adding 7 raises it to 7.
    gc.CreateVM_and_Add()->FNumero = -5;
    EXPECT_EQ(gc.GetMaxNumber(), 0);
    gc.CreateVM_and_Add()->FNumero = 7;
    EXPECT_EQ(gc.GetMaxNumber(), 7);
}

// --- loading -------------------------------------------------------------------------------------

TEST(GridEditorLoad, VisibleSpotsOfEverySectorLandAtFirstColumnPlusColumnMinusOne) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    const auto esito = m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId);
    ASSERT_EQ(esito.Esito, TGridEditor_Apertura_Enum::gea_Aperta);
    EXPECT_EQ(m.Griglia().ColCount(), 28);
    EXPECT_EQ(m.Griglia().RowCount(), 20);
    // Ten is the number of visible spots over all three sectors. The hidden ones live on just in
    // the topology and must be carried through a save from there.
    EXPECT_EQ(m.GridController().GetCount(), 10) << "hidden spots are not loaded";
    const TCellVM* r2 = m.CellVM_At(3, 1);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->FDisplayText, u"R2"_s);
    // The element shows the resolved set 12, while the spot keeps 0 in the topology. The save has
    // to tell the two apart, otherwise opening and saving would turn an inherited set into a fixed
    // one.
    EXPECT_EQ(r2->FIconaInsieme, 12) << "icon set 0 takes the sector's";
    EXPECT_EQ(m.CellVM_At(4, 1)->FIconaInsieme, 12) << "icon set 1 takes the sector's";
    EXPECT_EQ(m.CellVM_At(3, 3)->FIconaInsieme, 401);
    EXPECT_EQ(m.CellVM_At(6, 3)->FIconaInsieme, 402);
    EXPECT_EQ(m.CellVM_At(7, 4)->FDisplayText, u"V1"_s);
    // An empty cell gives nullptr, so callers must check before they read an element.
    EXPECT_EQ(m.CellVM_At(2, 2), nullptr);
}

TEST(GridEditorLoad, BeachesThatCannotOpenSayWhyAndCannotBeSaved) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    auto e = m.ImpostaSpiaggiaId(t.get(), u"{NOPE}"_s);
    EXPECT_EQ(e.Messaggio, u"Errore: Topologia non individuata ({NOPE})."_s);
    EXPECT_FALSE(e.ComandiAbilitati());
    // The save takes the id by reference because it can write a new one back, so a variable is
    // needed here, not a literal.
    QString id = u"{NOPE}"_s;
    EXPECT_FALSE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    // The model remembers why the opening failed and gives the same message as the reason the save
    // is refused. This keeps a grid that holds nothing of the beach from being written over it.
    EXPECT_EQ(m.UltimoErrore(), e.Messaggio);

    e = m.ImpostaSpiaggiaId(t.get(), F::kAltraSpiaggiaId);
    EXPECT_EQ(e.Messaggio, u"Questa spiaggia non può essere aperta in questo editor."_s);
    id = F::kAltraSpiaggiaId;
    EXPECT_FALSE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(m.UltimoErrore(), e.Messaggio);

    // An empty id asks for a new beach, so there is nothing to look up and the missing topology is
    // no obstacle.
    e = m.ImpostaSpiaggiaId(nullptr, u""_s);
    EXPECT_TRUE(e.ComandiAbilitati()) << "a new beach opens even without a topology file";
    EXPECT_EQ(m.Griglia().ColCount(), 28);
    // Being open and being savable are separate answers: the commands are enabled, yet a reason
    // against saving is still given in this state.
    EXPECT_FALSE(m.MotivoNonSalvabile().isEmpty());
}

// --- writing back --------------------------------------------------------------------------------

TEST(GridEditorSave, LoadAndSaveWithoutChangesGivesTheSameTopology) {
    auto t = F::CreaTopologia();
    const QString before = Json(t.get());
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    QString id = F::kSpiaggiaId;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    // For an existing beach the id comes back unchanged. It is replaced when a new beach is
    // written.
    EXPECT_EQ(id, F::kSpiaggiaId);
    EXPECT_EQ(Json(t.get()), before);

    const QStringList ids = F::IdsDellaSpiaggia(Lido(t.get()));
    // A set drops repeated ids, so equal sizes mean that no id occurs twice in the list.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "no spot twice";
    // Spots 2 and 13 are hidden and have no element in the grid. Writing back only what the grid
    // shows would lose them.
    ASSERT_NE(Spot(t.get(), F::SpotId(2)), nullptr);
    EXPECT_FALSE(Spot(t.get(), F::SpotId(2))->Visibile);
    ASSERT_NE(Spot(t.get(), F::SpotId(13)), nullptr);

    // And once more, as after a save that the editor survived.
    m.ConfermaUltimaScrittura(id);
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(Json(t.get()), before);

    // Loading what was saved gives the same grid.
    TGridEditor_Model again;
    ASSERT_TRUE(again.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 28; ++c) {
            const TCellVM* a = m.CellVM_At(c, r);
            const TCellVM* b = again.CellVM_At(c, r);
            // Both cells must be empty or both filled. The assertion also guards the next line,
            // which reads the second element after checking just the first.
            ASSERT_EQ(a == nullptr, b == nullptr) << c << "," << r;
            // A loaded element carries a clone of its spot, and the id in that clone links the
            // element to the spot it came from. Equal ids at equal positions mean the same spot
            // stands in the same cell.
            if (a) EXPECT_EQ(a->FCellClone->CellaId, b->FCellClone->CellaId);
        }
}

// The demo beach of a fresh install is what the editor itself saves: it opens with its 320 spots
// where they stand on the map, and saving it unchanged writes the same file.
TEST(GridEditorSave, TheDemoBeachOpensWithEverySpotAndSavesUnchanged) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"DatiIniziali"_s, docs.Bundle()));
    const auto t = TDatiDemo_Topologia::CreaTopologiaDEMO();
    const QString before = Json(t.get());
    TGridEditor_Model m;
    const TGridEditor_AperturaEsito esito = m.ImpostaSpiaggiaId(t.get(), TDatiDemo_Topologia::SpiaggiaId_DEMO());
    ASSERT_TRUE(esito.ComandiAbilitati()) << esito.Messaggio.toStdString();
    EXPECT_EQ(esito.NonMostrati, 0);
    EXPECT_EQ(m.GridController().GetCount(), 320);
    // R1 at the first column and row after the shore, V1 after the walkway column.
    ASSERT_NE(m.CellVM_At(1, 1), nullptr);
    EXPECT_EQ(m.CellVM_At(1, 1)->FDisplayText, u"R1"_s);
    // Column 11 is the walkway and holds no element, so the codes go on at column 12. V11 there on
    // grid row 2 fits ten V codes for each row.
    EXPECT_EQ(m.CellVM_At(11, 1), nullptr);
    ASSERT_NE(m.CellVM_At(12, 2), nullptr);
    EXPECT_EQ(m.CellVM_At(12, 2)->FDisplayText, u"V11"_s);
    EXPECT_EQ(m.CellVM_At(12, 2)->FFilaListino, 2);
    QString id = TDatiDemo_Topologia::SpiaggiaId_DEMO();
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(Json(t.get()), before);
}

TEST(GridEditorSave, RemovingOneSpotOfSectorTwoAndAddingOneChangesExactlyThat) {
    auto t = F::CreaTopologia();
    // The second topology is changed by hand to what the save should give, so the final comparison
    // covers the whole file and not just the two spots involved.
    auto expected = F::CreaTopologia();
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());

    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    // In edit mode a tap moves the focus and changes nothing else. ClearCell then works on the
    // focused cell, so the tap has to come first.
    ASSERT_EQ(m.Internal_SelectCell(5, 3).Esito, TGridEditor_Tocco_Enum::get_FocusSpostato);  // L3 of sector 2
    ASSERT_TRUE(m.ClearCell());
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    m.ImpostaIconaInsiemeSelezionata(14);
    // The cell lies on the grid row of sector 2, but a new element has no sector of its own yet.
    // The checks below show that the save puts it at the end of the first sector.
    ASSERT_EQ(m.Internal_SelectCell(4, 3).Esito, TGridEditor_Tocco_Enum::get_Inserito);
    QString id = F::kSpiaggiaId;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));

    TSpiaggia* e = Lido(expected.get());
    TSettore* s1 = e->Settori()->ToArray()[0];
    TSettore* s2 = e->Settori()->ToArray()[1];
    // The expected sector 2 without L3; sector 1 with the new spot at its end.
    std::vector<std::unique_ptr<TCellaNelSettore>> kept;
    // The spots to keep are cloned before Clear, because the list owns its spots and clearing it
    // destroys them.
    for (const auto& c : s2->Celle()->List())
        if (c->CellaId != F::SpotId(14)) kept.push_back(c->DeepClone());
    s2->Celle()->Clear();
    for (auto& c : kept) s2->Add(std::move(c));

    const TSettore* gotS1 = Lido(t.get())->Settori()->ToArray()[0];
    ASSERT_EQ(gotS1->Celle()->Count(), 5);
    const TCellaNelSettore* added = gotS1->Celle()->List().back().get();
    EXPECT_FALSE(added->CellaId.isEmpty());
    EXPECT_FALSE(F::IdsDellaSpiaggia(e).contains(added->CellaId)) << "a new spot gets a new id";
    EXPECT_EQ(added->TipoCella, 14);
    // Positions in the topology count from 1 at the first used column and row. The grid area
    // starts at column 2 and row 1, so grid cell (4, 3) becomes column 4 - 2 + 1 = 3 and row 3 - 1
    // + 1 = 3.
    EXPECT_EQ(added->Colonna, 3);
    EXPECT_EQ(added->RigaFisica, 3);
    // Columns lie 3 units apart and rows 4, both starting at 2: column 3 gives 2 + 2 * 3 = 8 and
    // row 3 gives 2 + 2 * 4 = 10. The test of the used area finds 5 and 6 for column 2 and row 2
    // by the same steps.
    EXPECT_EQ(added->Layout_PosX, 8.0f);
    EXPECT_EQ(added->Layout_PosY, 10.0f);
    // The new id cannot be known in advance, so the spot is copied from the result after its
    // fields were checked one by one. Without the copy the JSON texts could not match.
    s1->Add(added->DeepClone());
    // The save stores a size worked out from the spots, so the expected beach gets the same
    // treatment: the old size is cleared, the minimum is computed from the changed sectors and the
    // result is stored.
    e->Larghezza = 0;
    e->Altezza = 0;
    const QSizeF size = e->CalcolaDimensioneSpiaggiaMinima();
    e->Larghezza = float(size.width());
    e->Altezza = float(size.height());
    EXPECT_EQ(Json(t.get()), Json(expected.get()));
}

TEST(GridEditorSave, AnIconSetChangedInTheGridIsWrittenAndAnUnchangedInheritedOneStaysZero) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    TCellVM* l2 = m.CellVM_At(3, 3);
    // The values are, in order, number, code, place in the row, price list row, icon set and
    // package id. All but the icon set are texts as typed in the card.
    TSchedaCella_Valori v{u"12"_s, u"L2"_s, u""_s, u"3"_s, 402, QString()};
    ASSERT_TRUE(m.SalvaSchedaCella(l2, v).Ok);
    QString id = F::kSpiaggiaId;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(Spot(t.get(), F::SpotId(12))->TipoCella, 402);
    // This spot is shown with the sector's set 12 but was not edited, so its 0 must survive.
    // Writing the shown value would cut its link to the sector.
    EXPECT_EQ(Spot(t.get(), F::SpotId(3))->TipoCella, 0);
    // The resource and the occupancy threshold are not among the values of the card. They survive
    // because the save starts from the loaded spot instead of building a new one.
    EXPECT_EQ(Spot(t.get(), F::SpotId(3))->RisorsaId, u"{RESOURCE-1}"_s);
    EXPECT_EQ(Spot(t.get(), F::SpotId(3))->SogliaOccupazione, 3);
    EXPECT_EQ(Spot(t.get(), F::SpotId(4))->TipoCella, 1);
}

TEST(GridEditorSave, UsedAreaOfColumnsFiveToSevenAndRowsThreeAndFour) {
    TTopologia t;
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(&t, u""_s).ComandiAbilitati());
    // The three cells form a V shape, so that the used area has to be taken over all elements:
    // columns 5 to 7 give a width of 3, rows 3 to 4 a height of 2. No single element gives both
    // limits.
    for (auto [c, r] : {std::pair{5, 3}, {6, 4}, {7, 3}})
        ASSERT_EQ(m.Internal_SelectCell(c, r).Esito, TGridEditor_Tocco_Enum::get_Inserito);
    // The id starts empty and is filled by the save, which is how the new beach is found
    // afterwards.
    QString id;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(&t, id));
    const TSpiaggia* s = t.Spiagge()->Find(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GridFirstColumn, 5);
    EXPECT_EQ(s->GridFirstRow, 3);
    EXPECT_EQ(s->Columns, 3);
    EXPECT_EQ(s->Rows, 2);
    EXPECT_EQ(s->GridColumns, 28);
    EXPECT_EQ(s->GridRows, 20);
    EXPECT_EQ(s->VersioneEditor, 2);
    // The middle element at grid cell (6, 4) becomes row 4 - 3 + 1 = 2 and column 6 - 5 + 1 = 2,
    // counted from the corner of the used area.
    const TCellaNelSettore* spot = s->Settori()->ToArray()[0]->Celle()->TrovaCella_perRigaColonna(2, 2);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->Layout_PosX, 5.0f);
    EXPECT_EQ(spot->Layout_PosY, 6.0f);
    EXPECT_EQ(spot->Layout_Larghezza, 2.0f);
    EXPECT_EQ(s->Settori()->ToArray()[0]->LayoutRegolare()->Colonne, 3);
}

TEST(GridEditorSave, AnEmptyRowInsideTheUsedAreaKeepsItsPlace) {
    TTopologia t;
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(&t, u""_s);
    (void)m.Internal_SelectCell(1, 3);
    (void)m.Internal_SelectCell(1, 5);
    QString id;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(&t, id));
    const TSpiaggia* s = t.Spiagge()->Find(id);
    // Rows counts the rows that hold elements, here grid rows 3 and 5, not the span of three
    // between them.
    EXPECT_EQ(s->Rows, 2);
    // The physical row keeps the gap: grid row 5 becomes 5 - 3 + 1 = 3. Numbering it 2 would close
    // the empty row at the next opening. So Rows must not be taken as the highest physical row.
    EXPECT_NE(s->Settori()->ToArray()[0]->Celle()->TrovaCella_perRigaColonna(3, 1), nullptr);
}

TEST(GridEditorSave, AnEmptyGridDropsTheLoadedSpotsKeepsTheHiddenOnesAndTheSizes) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    ASSERT_TRUE(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).ComandiAbilitati());
    const float w = Lido(t.get())->Larghezza;
    m.PulisciTutto();
    QString id = F::kSpiaggiaId;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    // Just the two hidden spots remain. Emptying the grid removes what was loaded into it, and
    // these were not.
    EXPECT_EQ(F::IdsDellaSpiaggia(Lido(t.get())), (QStringList{F::SpotId(2), F::SpotId(13)}));
    // With no element there is no used area to measure, so the size and the first column keep
    // their former values instead of falling to zero.
    EXPECT_EQ(Lido(t.get())->Larghezza, w);
    EXPECT_EQ(Lido(t.get())->GridFirstColumn, F::kFirstCol);
}

TEST(GridEditorSave, ANewBeachSavedTwiceStaysOneBeach) {
    TTopologia t;
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(&t, u"ID_CREA_NUOVA_SPIAGGIA"_s);
    (void)m.Internal_SelectCell(2, 2);
    QString id = u"ID_CREA_NUOVA_SPIAGGIA"_s;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(&t, id));
    // The save replaced the placeholder id with a real one. If the placeholder stayed, the next
    // save would create another beach.
    ASSERT_FALSE(TGridEditor_Model::IsNuovaSpiaggia(id));
    EXPECT_EQ(t.Spiagge()->Find(id)->Codice, u"A"_s) << "the suggested code";
    m.ConfermaUltimaScrittura(id);

    // A second model stands for closing and reopening the editor: it knows nothing but what the
    // first one wrote to the topology.
    TGridEditor_Model again;
    ASSERT_EQ(again.ImpostaSpiaggiaId(&t, id).Esito, TGridEditor_Apertura_Enum::gea_Aperta);
    (void)again.Internal_SelectCell(3, 2);
    QString id2 = id;
    ASSERT_TRUE(again.SalvaGrigliaNellaTopologia(&t, id2));
    EXPECT_EQ(id2, id);
    EXPECT_EQ(t.Spiagge()->Count(), 1);
    EXPECT_EQ(t.Spiagge()->Find(id)->Settori()->ContaCelle().TotaleCelle, 2);
}

TEST(GridEditorSave, SavingAgainWithoutReopeningDoesNotDoubleNewSpots) {
    TTopologia t;
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(&t, u""_s);
    (void)m.Internal_SelectCell(2, 2);
    QString id;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(&t, id));
    m.ConfermaUltimaScrittura(id);
    // The id is read from the model after the confirmation, to check that the model itself now
    // refers to the written beach. The element placed before the first save must then update its
    // spot instead of adding a second one.
    QString id2 = m.SpiaggiaId();
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(&t, id2));
    EXPECT_EQ(t.Spiagge()->Find(id)->Settori()->ContaCelle().TotaleCelle, 1);
}

TEST(GridEditorSave, AVisibleSpotTheGridCannotShowStaysAsItWas) {
    auto t = F::CreaTopologia();
    // A third-sector spot on the cell of R1, and one outside the grid.
    TSettore* s3 = Lido(t.get())->Settori()->ToArray()[2];
    // The cell of R1 is already taken, and column 40 lies beyond the 28 columns of the grid.
    // Neither spot can get an element, for two different reasons.
    s3->Add(F::Visibile(30, 2, 1, u"DUP"_s, 11));
    s3->Add(F::Visibile(31, 40, 1, u"OUT"_s, 11));
    TSpiaggia* lido = Lido(t.get());
    // The size is brought up to date before the reference text is taken. The save recomputes it,
    // and the far spot added above changes the minimum, so a stale size would look like a damaged
    // spot.
    lido->Larghezza = 0;
    lido->Altezza = 0;
    const QSizeF size = lido->CalcolaDimensioneSpiaggiaMinima();
    lido->Larghezza = float(size.width());
    lido->Altezza = float(size.height());
    const QString before = Json(t.get());
    TGridEditor_Model m;
    // The opening reports how many visible spots it could not place, so the user can be told
    // although the save keeps them.
    EXPECT_EQ(m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId).NonMostrati, 2);
    QString id = F::kSpiaggiaId;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(Json(t.get()), before);
}

TEST(GridEditorSave, ThePreviewNeverTouchesTheEditedTopology) {
    auto t = F::CreaTopologia();
    const QString before = Json(t.get());
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId);
    QString previewId;
    auto preview = m.CreaTopologiaPerAnteprima(previewId);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(previewId, F::kSpiaggiaId);
    // The preview holds just the edited beach and its 10 shown elements, without the hidden spots.
    EXPECT_EQ(preview->Spiagge()->Count(), 1);
    EXPECT_EQ(preview->Spiagge()->Find(previewId)->Settori()->ContaCelle().TotaleCelle, 10);
    // Out of their own sector, spots that took the sector's icon set carry it themselves.
    EXPECT_EQ(preview->GetTipoCella(F::SpotId(3)), 12);
    EXPECT_EQ(preview->GetTipoCella(F::SpotId(4)), 12);
    EXPECT_EQ(preview->GetTipoCella(F::SpotId(12)), 401);
    EXPECT_EQ(Json(t.get()), before);
    QString id = F::kSpiaggiaId;
    // Saving after the preview shows that making it did not alter the model's own copies either,
    // for example by storing the resolved icon sets in them.
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(Json(t.get()), before);
}

// --- numbering -----------------------------------------------------------------------------------

struct NumCase {
    // Becomes the last part of the test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Cast to the ordering enum. It selects both the walking direction and the form of the code.
    int direction;
    // Put in front of each new code, but not part of the number: R with letters gives RA1 for the
    // element numbered 1.
    const char* prefix;
    // First number to give. Values below 1 count as 1, so -4 starts at X1.
    int start;
    // Icon sets to number. An empty list means no restriction. Elements filtered out keep both
    // code and number and do not use up a value.
    QList<TIconeArea_Insieme_Enum> filter;
    // The codes and numbers of the cells of kCells, in that order.
    std::vector<const char*> codes;
    // Checked apart from the codes, because the two can differ: the code 23 in the row and place
    // scheme belongs to number 6.
    QList<int> numbers;
};

// Used rows 2, 3 and 7, used columns 4 to 6; a hole at (5, 3); a sun-bed at (6, 7).
const QList<std::pair<int, int>> kCells = {{4, 2}, {5, 2}, {6, 2}, {4, 3}, {6, 3}, {4, 7}, {5, 7}, {6, 7}};

class Numbering : public ::testing::TestWithParam<NumCase> {};

// The hole at (5, 3) uses up no number: (4, 3) gets 4 and (6, 3) gets 5. Rows count by use as
// well, so grid row 7 is the third row, not the sixth after row 2.
TEST_P(Numbering, OverTheUsedRowsAndColumnsOnlyAndHolesConsumeNothing) {
    const NumCase c = GetParam();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    for (auto [col, row] : kCells) {
        m.ImpostaIconaInsiemeSelezionata(col == 6 && row == 7 ? 401 : 11);
        (void)m.Internal_SelectCell(col, row);
        // A marker code makes untouched elements visible. Without it, an element the numbering
        // skipped could still carry a code that looks right.
        m.CellVM_At(col, row)->FDisplayText = u"old"_s;
    }
    m.Numera(TOrdinamentoElementiInGriglia(c.direction), QString::fromUtf8(c.prefix), c.filter, c.start);
    QStringList codes;
    QList<int> numbers;
    for (auto [col, row] : kCells) {
        codes << m.CellVM_At(col, row)->FDisplayText;
        numbers << m.CellVM_At(col, row)->FNumero;
    }
    QStringList expected;
    for (const char* code : c.codes) expected << QString::fromUtf8(code);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(numbers, c.numbers);
}

// Codes built from a position keep the place of the hole, while the plain count does not: with
// letters, row 3 gives A2 and C2, and from place 3 it gives 23 and 25. Right to left, column 6 is
// A and is counted first, so the first row reads 3, 2, 1. Direction 9 runs down column 4 with 1,
// 2, 3, then column 5 with 4 and 5. Directions 0 and 1 change nothing, so the numbers from placing
// the elements remain, as does the 8 of the sun-bed under the filter.
INSTANTIATE_TEST_SUITE_P(
    Table, Numbering,
    ::testing::Values(
        NumCase{"rows", 5, "", 1, {}, {"1", "2", "3", "4", "5", "6", "7", "8"}, {1, 2, 3, 4, 5, 6, 7, 8}},
        NumCase{"lettersWithPrefix", 2, "R", 1, {},
                {"RA1", "RB1", "RC1", "RA2", "RC2", "RA3", "RB3", "RC3"}, {1, 2, 3, 4, 5, 6, 7, 8}},
        NumCase{"lettersRightToLeft", 3, "", 1, {}, {"C1", "B1", "A1", "C2", "A2", "C3", "B3", "A3"},
                {3, 2, 1, 5, 4, 8, 7, 6}},
        NumCase{"rowAndPlaceFrom3", 4, "", 3, {}, {"13", "14", "15", "23", "25", "33", "34", "35"},
                {3, 4, 5, 6, 7, 8, 9, 10}},
        NumCase{"startBelowOne", 5, "X", -4, {}, {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"},
                {1, 2, 3, 4, 5, 6, 7, 8}},
        NumCase{"start25", 5, "", 25, {}, {"25", "26", "27", "28", "29", "30", "31", "32"},
                {25, 26, 27, 28, 29, 30, 31, 32}},
        NumCase{"onlyGreenUmbrellas", 5, "", 1, {11}, {"1", "2", "3", "4", "5", "6", "7", "old"},
                {1, 2, 3, 4, 5, 6, 7, 8}},
        NumCase{"columns", 9, "", 1, {}, {"1", "4", "6", "2", "7", "3", "5", "8"}, {1, 4, 6, 2, 7, 3, 5, 8}},
        NumCase{"none", 0, "R", 1, {}, {"old", "old", "old", "old", "old", "old", "old", "old"},
                {1, 2, 3, 4, 5, 6, 7, 8}},
        NumCase{"manual", 1, "R", 1, {}, {"old", "old", "old", "old", "old", "old", "old", "old"},
                {1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridEditorNumbering, AnEmptyGridNumbersNothingAndWalkwaysStayAbove90000) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    EXPECT_EQ(m.Numera(TOrdinamentoElementiInGriglia(5), u""_s, {}, 1), 0);
    m.ImpostaIconaInsiemeSelezionata(651);
    (void)m.Internal_SelectCell(1, 1);
    m.ImpostaIconaInsiemeSelezionata(11);
    (void)m.Internal_SelectCell(2, 1);
    // The result counts the numbered elements, here one. The walkway is left out and keeps its
    // number from the separate range, so it does not shift the umbrella next to it.
    EXPECT_EQ(m.Numera(TOrdinamentoElementiInGriglia(5), u""_s, {}, 1), 1);
    EXPECT_EQ(m.CellVM_At(1, 1)->FNumero, 90001);
    EXPECT_EQ(m.CellVM_At(2, 1)->FNumero, 1);
}

// --- taps and modes ------------------------------------------------------------------------------

TEST(GridEditorTaps, OnlyTheElementPlacedLastIsTakenBack) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m.Internal_SelectCell(c, 1).CellVM->FNumero, c + 1);
    // The second tap on the element placed last removes it, as an undo for a wrong tap. The one at
    // column 0 was placed earlier and is just selected and deselected.
    EXPECT_EQ(m.Internal_SelectCell(2, 1).Esito, TGridEditor_Tocco_Enum::get_Ripreso);
    EXPECT_EQ(m.GridController().GetCount(), 2);
    EXPECT_EQ(m.Internal_SelectCell(0, 1).Esito, TGridEditor_Tocco_Enum::get_Selezionato);
    EXPECT_EQ(m.Internal_SelectCell(0, 1).Esito, TGridEditor_Tocco_Enum::get_Deselezionato);

    // After a deletion the element numbered as the count is not the one placed last.
    (void)m.Internal_SelectCell(5, 1);  // number 3
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    (void)m.Internal_SelectCell(0, 1);
    ASSERT_TRUE(m.ClearCell());
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    // Two elements are left, with numbers 2 and 3. Comparing the number with the count would
    // wrongly take this one for the newest and remove it.
    EXPECT_EQ(m.Internal_SelectCell(1, 1).Esito, TGridEditor_Tocco_Enum::get_Selezionato) << "number 2 of 2";
    // This one was in fact placed last, but the deletion in between made the model forget it, so
    // it is selected and stays.
    EXPECT_EQ(m.Internal_SelectCell(5, 1).Esito, TGridEditor_Tocco_Enum::get_Selezionato);
    EXPECT_EQ(m.GridController().GetCount(), 2);

    // After a numbering nothing is taken back.
    (void)m.Internal_SelectCell(6, 1);
    // Numbering ends the chance to take back the element at (6, 1), since its number now belongs
    // to a finished sequence.
    m.Numera(TOrdinamentoElementiInGriglia(5), u""_s, {}, 1);
    // The new element is the selection: the tap only clears it.
    EXPECT_EQ(m.Internal_SelectCell(6, 1).Esito, TGridEditor_Tocco_Enum::get_Deselezionato);
    EXPECT_EQ(m.GridController().GetCount(), 3);
}

TEST(GridEditorTaps, LoadedElementsAreNeverTakenBackAndWalkwaysAreNumberedAbove90000) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId);
    EXPECT_EQ(m.Internal_SelectCell(2, 3).Esito, TGridEditor_Tocco_Enum::get_Selezionato);
    m.ImpostaIconaInsiemeSelezionata(652);
    const TCellVM* w1 = m.Internal_SelectCell(10, 10).CellVM;
    const TCellVM* w2 = m.Internal_SelectCell(11, 10).CellVM;
    EXPECT_EQ(w1->FNumero, 90001);
    EXPECT_EQ(w2->FNumero, 90002);
    EXPECT_EQ(m.Internal_SelectCell(11, 10).Esito, TGridEditor_Tocco_Enum::get_Deselezionato) << "not taken back";
    // Ten loaded elements plus the two walkways: none of the taps removed anything.
    EXPECT_EQ(m.GridController().GetCount(), 12);
}

// A second tap on the element just placed: a beach being drawn (new, or cleared) takes it back;
// a beach loaded from the topology keeps it, toggles its selection and hands it to the card.
struct SecondTapCase {
    const char* name;
    // False opens a new beach with no topology, true opens the fixture beach with its elements.
    bool loaded;
    // Clears the grid after opening. A loaded beach that was cleared then behaves like one being
    // drawn from the start.
    bool clearedFirst;
    bool takenBack;
};

class GridEditorSecondTap : public ::testing::TestWithParam<SecondTapCase> {};

TEST_P(GridEditorSecondTap, OnTheElementJustPlaced) {
    const SecondTapCase c = GetParam();
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(c.loaded ? t.get() : nullptr, c.loaded ? F::kSpiaggiaId : QString());
    if (c.clearedFirst) m.PulisciTutto();
    // The answer depends on how the grid came about, not on the last tap, so it is already known
    // before anything is placed.
    EXPECT_EQ(m.PuoiEliminaUltimaCella(), c.takenBack);
    const int before = m.GridController().GetCount();
    const TGridEditor_ToccoEsito placed = m.Internal_SelectCell(12, 8);
    ASSERT_EQ(placed.Esito, TGridEditor_Tocco_Enum::get_Inserito);
    TCellVM* element = placed.CellVM;
    EXPECT_TRUE(m.GridController().IsSelected_ByColAndRow(12, 8));

    const TGridEditor_ToccoEsito second = m.Internal_SelectCell(12, 8);
    if (c.takenBack) {
        EXPECT_EQ(second.Esito, TGridEditor_Tocco_Enum::get_Ripreso);
        // There is no element left to show. The pointer kept from the first tap must not be used
        // any more, which is why this branch ends before the checks that read it.
        EXPECT_EQ(second.CellVM, nullptr) << "the card closes";
        EXPECT_EQ(m.CellVM_At(12, 8), nullptr);
        EXPECT_EQ(m.GridController().GetCount(), before);
        return;
    }
    EXPECT_EQ(second.Esito, TGridEditor_Tocco_Enum::get_Deselezionato);
    EXPECT_EQ(second.CellVM, element) << "the card shows the element";
    EXPECT_EQ(m.CellVM_At(12, 8), element);
    EXPECT_EQ(m.GridController().GetCount(), before + 1);
    // A third tap selects the same element again: on a loaded beach the taps toggle the selection
    // without end and the element stays.
    const TGridEditor_ToccoEsito third = m.Internal_SelectCell(12, 8);
    EXPECT_EQ(third.Esito, TGridEditor_Tocco_Enum::get_Selezionato);
    EXPECT_EQ(third.CellVM, element);
    EXPECT_TRUE(m.GridController().IsSelected_ByColAndRow(12, 8));
}

INSTANTIATE_TEST_SUITE_P(Table, GridEditorSecondTap,
                         ::testing::Values(SecondTapCase{"newBeach", false, false, true},
                                           SecondTapCase{"loadedBeach", true, false, false},
                                           SecondTapCase{"loadedBeachClearedAll", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridEditorTaps, EditModeBarFollowsTheFocusAndDeleteModeAsksOnce) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    (void)m.Internal_SelectCell(3, 3);
    (void)m.Internal_SelectCell(4, 4);
    // Entering edit mode copies the selection to the focus. Clearing it first leads to the
    // fallback cell (0, 0), whose row and column are both empty.
    m.GridController().Deselect();
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    EXPECT_TRUE(m.GridController().IsEditFocus_ByColAndRow(0, 0));
    EXPECT_EQ(m.DeterminaBarraComandi(), TBarraComandiEnum::bcRowAndColEmpty);
    (void)m.Internal_SelectCell(3, 4);
    // The cell at column 3, row 4 is empty, but column 3 holds (3, 3) and row 4 holds (4, 4). So
    // neither can be removed, and the bar differs from the one for a free row and column.
    EXPECT_EQ(m.DeterminaBarraComandi(), TBarraComandiEnum::bc_CellaVuota_MaRigaOColonnaPiena);
    (void)m.Internal_SelectCell(3, 3);
    EXPECT_EQ(m.DeterminaBarraComandi(), TBarraComandiEnum::bcMoveCell);

    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Delete);
    EXPECT_EQ(m.DeterminaBarraComandi(), TBarraComandiEnum::bcNone);
    EXPECT_EQ(m.Internal_SelectCell(5, 5).Esito, TGridEditor_Tocco_Enum::get_Nessuno);
    // The first tap on an element asks and deletes nothing yet. A tap on an empty cell, as just
    // before, does not use up the question.
    EXPECT_EQ(m.Internal_SelectCell(3, 3).Esito, TGridEditor_Tocco_Enum::get_ChiediConferma);
    EXPECT_TRUE(m.ClearCell_Domanda(u"X"_s).endsWith(u"\n\nX"_s));
    // A yes deletes the element asked about and holds while delete mode lasts, so the next tap at
    // (4, 4) deletes at once.
    EXPECT_TRUE(m.RispostaConfermaEliminazione(true));
    EXPECT_EQ(m.Internal_SelectCell(4, 4).Esito, TGridEditor_Tocco_Enum::get_Eliminato);
    EXPECT_EQ(m.GridController().GetCount(), 0);

    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    (void)m.Internal_SelectCell(1, 1);
    // Leaving delete mode dropped the earlier yes, so entering it again asks again.
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Delete);
    EXPECT_EQ(m.Internal_SelectCell(1, 1).Esito, TGridEditor_Tocco_Enum::get_ChiediConferma) << "asks again";
    // A no keeps the element and also leaves delete mode, so a further tap cannot delete by
    // mistake.
    EXPECT_FALSE(m.RispostaConfermaEliminazione(false));
    EXPECT_EQ(m.EditMode(), TGridEditMode_Enum::gem_Add);
    EXPECT_EQ(m.GridController().GetCount(), 1);
}

TEST(GridEditorTaps, RemovingAWalkwayCarriesNoBookingWarning) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    m.ImpostaIconaInsiemeSelezionata(651);
    (void)m.Internal_SelectCell(1, 1);
    m.ImpostaIconaInsiemeSelezionata(11);
    (void)m.Internal_SelectCell(2, 1);
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    (void)m.Internal_SelectCell(1, 1);
    EXPECT_EQ(m.ClearCell_Domanda(QString()), u"Si desidera eliminare l'elemento selezionato ?"_s);
    (void)m.Internal_SelectCell(2, 1);
    EXPECT_TRUE(m.ClearCell_Domanda(QString()).contains(u"ATTENZIONE"_s));
    EXPECT_FALSE(m.Clear_Domanda().isEmpty());
    m.PulisciTutto();
    // With an empty grid there is nothing to confirm. An empty question tells the caller so.
    EXPECT_TRUE(m.Clear_Domanda().isEmpty());
}

// --- rows and columns ----------------------------------------------------------------------------

TEST(GridEditorRowsColumns, AddingShiftsTheCellsAndTheLimitsRefuseWithTheirReason) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    (void)m.Internal_SelectCell(0, 0);
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    // True inserts before the focused cell. The focus is on (0, 0), taken from the selected
    // element, so that element moves to column 1 and an empty column 0 appears under the focus.
    ASSERT_TRUE(m.AggiungiColonna(true).Ok);
    EXPECT_EQ(m.Griglia().ColCount(), 29);
    EXPECT_TRUE(m.Griglia().Cell(0, 0).isEmpty());
    EXPECT_FALSE(m.Griglia().Cell(1, 0).isEmpty());
    // The focus stayed on column 0, which is now the empty one. Removing it brings the element
    // back to its first place, and a second removal is refused because that column is then in use.
    ASSERT_TRUE(m.RimuoviColonna().Ok);
    EXPECT_EQ(m.Griglia().ColCount(), 28);
    EXPECT_FALSE(m.Griglia().Cell(0, 0).isEmpty());
    EXPECT_EQ(m.RimuoviColonna().Messaggio, u"Non è possibile eliminare una colonna non vuota."_s);

    m.Griglia().ImpostaDimensioni(80, 40);
    const auto refused = m.AggiungiColonna(false);
    EXPECT_FALSE(refused.Ok);
    EXPECT_TRUE(refused.Messaggio.startsWith(u"Non è possibile aggiungere ulteriori colonne.\n\n"_s));
    EXPECT_FALSE(m.AggiungiRiga(false).Ok);
    // Here it is the number of rows that stands in the way of a further column, so the message
    // asks to reduce the rows. With 41 by 40 the roles are swapped for adding a row.
    m.Griglia().ImpostaDimensioni(40, 41);
    EXPECT_TRUE(m.AggiungiColonna(false).Messaggio.startsWith(
        u"Non è possibile aggiungere ulteriori colonne. E' necessario ridurre il numero di file."_s));
    m.Griglia().ImpostaDimensioni(41, 40);
    EXPECT_TRUE(m.AggiungiRiga(false).Messaggio.startsWith(
        u"Non è possibile aggiungere ulteriori file. E' necessario ridurre il numero di colonne."_s));
}

TEST(GridEditorRowsColumns, MovesGoOnlyIntoEmptyCellsInsideTheGrid) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    (void)m.Internal_SelectCell(0, 0);
    (void)m.Internal_SelectCell(1, 0);
    // Up leaves the grid, right meets the element at (1, 0), and no direction is no move. Each is
    // refused and the element stays where it is.
    EXPECT_FALSE(m.SpostaElemento(0, 0, TMoveElement_Direction_Enum::med_UP, false));
    EXPECT_FALSE(m.SpostaElemento(0, 0, TMoveElement_Direction_Enum::med_RIGHT, false));
    EXPECT_FALSE(m.SpostaElemento(0, 0, TMoveElement_Direction_Enum::med_None, false));
    // The last argument makes the edit focus follow the element to its new cell, so that repeated
    // moves keep acting on it.
    EXPECT_TRUE(m.SpostaElemento(0, 0, TMoveElement_Direction_Enum::med_DOWN_RIGHT, true));
    EXPECT_TRUE(m.Griglia().Cell(0, 0).isEmpty());
    EXPECT_FALSE(m.Griglia().Cell(1, 1).isEmpty());
    EXPECT_TRUE(m.GridController().IsEditFocus_ByColAndRow(1, 1));
    EXPECT_EQ(m.UltimoInserito_VMId(), 0) << "a moved element is not taken back";
}

// --- the cell card -------------------------------------------------------------------------------

struct CardCase {
    const char* name;
    TSchedaCella_Valori v;
    // False with an empty message is a valid outcome: the card is refused without a text to show,
    // as for a missing number.
    bool ok;
    const char* message;
};

class CellCardCheck : public ::testing::TestWithParam<CardCase> {};

TEST_P(CellCardCheck, RefusesWithTheFirstRuleBroken) {
    const CardCase c = GetParam();
    const TSchedaCella_Verifica r = TGridEditor_Model::VerificaSchedaCella(c.v);
    EXPECT_EQ(r.Ok, c.ok);
    EXPECT_EQ(r.Messaggio, QString::fromUtf8(c.message));
}

// Builds the card values from plain literals in the order number, code, place, row and icon set.
// The package id stays empty, as the check is not tested on it here.
TSchedaCella_Valori V(const char* a_n, const char* a_code, const char* a_place, const char* a_row, int a_set) {
    return {QString::fromUtf8(a_n), QString::fromUtf8(a_code), QString::fromUtf8(a_place), QString::fromUtf8(a_row),
            a_set, QString()};
}

// The price list row is required for the sun-bed and the cabin but may be empty for the walkway
// and the canoe. A lone blank counts as empty. Being optional does not switch off the range check,
// so a walkway with row 0 is still refused. The place in the row may be empty too, but not 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CellCardCheck,
    ::testing::Values(CardCase{"ok", V("3", "A3", "2", "1", 11), true, ""},
                      CardCase{"numberEmpty", V("", "A3", "", "1", 11), false, ""},
                      CardCase{"numberZero", V("0", "A3", "", "1", 11), false, ""},
                      CardCase{"numberText", V("x", "A3", "", "1", 11), false, ""},
                      CardCase{"codeLeadingBlank", V("3", " A3", "", "1", 11), false,
                               "Il codice non può iniziare con uno spazio."},
                      CardCase{"codeTrailingBlank", V("3", "A3 ", "", "1", 11), true, ""},
                      CardCase{"placeZero", V("3", "A3", "0", "1", 11), false,
                               "Il \"Posto nella fila\" deve essere un numero >=1."},
                      CardCase{"rowMandatoryForSunBed", V("3", "", "", "", 401), false, "\"Fila listino\" è obbligatorio."},
                      CardCase{"rowMandatoryForCabin", V("3", "", "", " ", 501), false, "\"Fila listino\" è obbligatorio."},
                      CardCase{"rowOptionalForWalkway", V("3", "", "", "", 651), true, ""},
                      CardCase{"rowOptionalForCanoe", V("3", "", "", "", 101), true, ""},
                      CardCase{"rowBelowOne", V("3", "", "", "0", 651), false, "\"Fila listino\" deve essere un numero >=1."},
                      CardCase{"rowNotANumber", V("3", "", "", "a", 11), false,
                               "\"Fila listino\" deve essere un numero >=1."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridEditorCellCard, SavingWritesTheCodeAsTypedAndTheNoPackageIdAsEmpty) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    TCellVM* vm = m.Internal_SelectCell(2, 2).CellVM;
    // The number is read without its blanks, so it gives 9, while the code keeps its trailing
    // blank. The empty place becomes 0, and the id that means no package is stored as an empty
    // text, so there is one form for it in the model.
    TSchedaCella_Valori v{u" 9 "_s, u"Z9 "_s, u""_s, u"4"_s, 401, u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s};
    ASSERT_TRUE(m.SalvaSchedaCella(vm, v).Ok);
    EXPECT_EQ(vm->FNumero, 9);
    EXPECT_EQ(vm->FDisplayText, u"Z9 "_s);
    EXPECT_EQ(vm->FPostoNellaFila, 0);
    EXPECT_EQ(vm->FFilaListino, 4);
    EXPECT_EQ(vm->FIconaInsieme, 401);
    EXPECT_TRUE(vm->FPacchettoId_Predefinito.isEmpty());
    EXPECT_EQ(m.UltimoInserito_VMId(), 0) << "an edited element is not taken back";
    EXPECT_FALSE(m.SalvaSchedaCella(nullptr, v).Ok);
}

TEST(GridEditorCellCard, LineActionsChangeTheElementsStandingNowOnTheGridRow) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    for (int c = 0; c < 3; ++c) (void)m.Internal_SelectCell(c, 2);
    for (int c = 0; c < 2; ++c) (void)m.Internal_SelectCell(c, 4);
    TCellVM* card = m.CellVM_At(1, 2);
    // The result is the number of elements changed on the grid row, here the three on row 2
    // including the one whose card is open.
    EXPECT_EQ(m.ImpostaFilaListino_SullaLinea(card, 2, 7), 3);
    EXPECT_EQ(m.ImpostaPacchetto_SullaLinea(card, 2, u"{P}"_s), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(m.CellVM_At(c, 2)->FFilaListino, 7);
        EXPECT_EQ(m.CellVM_At(c, 2)->FPacchettoId_Predefinito, u"{P}"_s);
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(m.CellVM_At(c, 4)->FFilaListino, 1);
        EXPECT_TRUE(m.CellVM_At(c, 4)->FPacchettoId_Predefinito.isEmpty());
    }
    // The id for no package is turned into an empty text here as well, and the three elements
    // still count as changed.
    EXPECT_EQ(m.ImpostaPacchetto_SullaLinea(card, 2, u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s), 3);
    EXPECT_TRUE(m.CellVM_At(0, 2)->FPacchettoId_Predefinito.isEmpty());
}

TEST(GridEditorCellCard, LineActionsOnLoadedElementsFollowTheGridAfterARowShift) {
    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId);
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    (void)m.Internal_SelectCell(0, 2);
    ASSERT_TRUE(m.AggiungiRiga(true).Ok);  // rows 2 and below move one down
    // Sector 2 now stands on grid row 4, sector 3 on row 5; their loaded copies still say 3 and 4.
    TCellVM* card = m.CellVM_At(3, 4);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->FDisplayText, u"L2"_s);
    // The row comes from where the elements stand now. Going by the row in the loaded copies would
    // pick the elements of sector 3, whose copies still say 4.
    EXPECT_EQ(m.ImpostaFilaListino_SullaLinea(card, 4, 9), 4);
    for (int c : {2, 3, 5, 6}) EXPECT_EQ(m.CellVM_At(c, 4)->FFilaListino, 9);
    EXPECT_EQ(m.CellVM_At(7, 5)->FFilaListino, 4) << "the next row is not touched";
    EXPECT_EQ(m.CellVM_At(2, 1)->FFilaListino, 1);
}

TEST(GridEditorCellCard, TheRowForTheWholeLine) {
    // The second argument tells whether a row is required: an empty text is refused with true and
    // accepted with false. A text that is filled in must be at least 1 in both cases.
    EXPECT_FALSE(TGridEditor_Model::VerificaFilaPerLinea(u""_s, true).Ok);
    EXPECT_TRUE(TGridEditor_Model::VerificaFilaPerLinea(u""_s, false).Ok);
    EXPECT_EQ(TGridEditor_Model::VerificaFilaPerLinea(u" 5 "_s, true).FilaListino, 5);
    EXPECT_EQ(TGridEditor_Model::VerificaFilaPerLinea(u"-1"_s, false).Messaggio,
              u"\"Fila listino\" deve essere un numero >=1."_s);
}

// --- labels, zoom, title -------------------------------------------------------------------------

TEST(GridEditorRowsColumns, EachColumnKeepsItsWidthAndAnAddedOneIs60WhateverTheZoom) {
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(nullptr, u""_s);
    // A reference into the model, so the checks below see each later change of the grid without
    // fetching it again.
    const TGridEditor_Griglia& g = m.Griglia();
    EXPECT_EQ(g.ColWidth(0), 60);
    EXPECT_EQ(g.RowHeight(), 54);
    EXPECT_EQ(g.TotalWidth(), 28 * 60);
    // A factor of 0 means not zoomed yet and counts as 1, so four steps of 0.1 give 1.4.
    double f = 0;
    for (int i = 0; i < 4; ++i) f = m.ApplicaZoomGriglia(f, 0.1);
    EXPECT_DOUBLE_EQ(f, 1.4);
    (void)m.Internal_SelectCell(5, 0);
    m.ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    ASSERT_TRUE(m.AggiungiColonna(true).Ok);
    // The cells move right; the new column at the right end is 60 wide.
    EXPECT_EQ(g.ColCount(), 29);
    // The zoom turns 60 into 60 * 1.4 = 84, and the row height 54 into 75.6, rounded to 76.
    EXPECT_EQ(g.ColWidth(5), 84);
    EXPECT_EQ(g.ColWidth(27), 84);
    EXPECT_EQ(g.ColWidth(28), 60);
    EXPECT_EQ(g.RowHeight(), 76);
    EXPECT_EQ(g.TotalWidth(), 28 * 84 + 60);
    EXPECT_EQ(g.ColLeft(28), 28 * 84);
    // A column includes its left edge but not its right one: the last pixel before 28 * 84 is
    // still column 27. Positions outside the grid give -1, and a column that does not exist has
    // width 0.
    EXPECT_EQ(g.ColAt(28 * 84 - 1), 27);
    EXPECT_EQ(g.ColAt(28 * 84), 28);
    EXPECT_EQ(g.ColAt(28 * 84 + 60), -1);
    EXPECT_EQ(g.ColAt(-1), -1);
    EXPECT_EQ(g.ColWidth(29), 0);

    // Removing a column takes its width away; the 60-wide one moves left with its place.
    ASSERT_TRUE(m.RimuoviColonna().Ok);
    EXPECT_EQ(g.ColCount(), 28);
    EXPECT_EQ(g.ColWidth(27), 60);
    // The next zoom step sizes every column again; building the grid gives 60 by 54.
    f = m.ApplicaZoomGriglia(f, -0.1);
    // One step down from 1.4 gives 1.3, and 60 * 1.3 = 78. The width comes from the base of 60 and
    // not from the current one, so the odd column falls in line with the others.
    EXPECT_EQ(g.ColWidth(27), 78);
    EXPECT_EQ(g.ColWidth(0), 78);
    m.Griglia().ImpostaDimensioni(10, 5);
    EXPECT_EQ(g.ColWidth(9), 60);
    EXPECT_EQ(g.RowHeight(), 54);
}

TEST(GridEditorDrawing, LabelsZoomAndTitle) {
    TCellVM vm;
    vm.FIconaInsieme = 11;
    // Without a code the label is built from the other fields: a missing number and a missing row
    // give a question mark each. With a number it reads 7@? and then 7@2. Once the place is known,
    // row 3 and place 12 give 312. A code wins over all of these, and a walkway shows no label
    // even with a code.
    EXPECT_EQ(TGridEditor_Model::EtichettaElemento(&vm), u"??"_s);
    vm.FNumero = 7;
    EXPECT_EQ(TGridEditor_Model::EtichettaElemento(&vm), u"7@?"_s);
    vm.FFilaListino = 2;
    EXPECT_EQ(TGridEditor_Model::EtichettaElemento(&vm), u"7@2"_s);
    vm.FFilaListino = 3;
    vm.FPostoNellaFila = 12;
    EXPECT_EQ(TGridEditor_Model::EtichettaElemento(&vm), u"312"_s);
    vm.FDisplayText = u"A1"_s;
    EXPECT_EQ(TGridEditor_Model::EtichettaElemento(&vm), u"A1"_s);
    vm.FIconaInsieme = 651;
    EXPECT_TRUE(TGridEditor_Model::EtichettaElemento(&vm).isEmpty());

    double f = 0;
    // Six steps down from 1 would reach 0.4, but the factor stops at 0.6. From there nine steps up
    // would reach 1.5 and stop at 1.4.
    for (int i = 0; i < 6; ++i) f = TGridEditor_Model::ZoomGriglia(f, -0.1);
    EXPECT_DOUBLE_EQ(f, 0.6);
    EXPECT_EQ(TGridEditor_Model::DimensionePerZoom(f, 60), 36);
    // Sizes are rounded to the nearest whole number: 54 * 0.6 = 32.4 gives 32, and 54 * 1.4 = 75.6
    // gives 76.
    EXPECT_EQ(TGridEditor_Model::DimensionePerZoom(f, 54), 32);
    for (int i = 0; i < 9; ++i) f = TGridEditor_Model::ZoomGriglia(f, 0.1);
    EXPECT_DOUBLE_EQ(f, 1.4);
    EXPECT_EQ(TGridEditor_Model::DimensionePerZoom(f, 60), 84);
    EXPECT_EQ(TGridEditor_Model::DimensionePerZoom(f, 54), 76);

    auto t = F::CreaTopologia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), F::kSpiaggiaId);
    EXPECT_EQ(m.TitoloTesto(), u"Rappresentazione grafica\nL  |  Lido"_s);
    // The card edits the beach held by the model. The title follows at once, while the topology
    // gets the new name with the save.
    m.SpiaggiaPerScheda()->Nome = u"Lido Nuovo"_s;
    EXPECT_EQ(m.TitoloTesto(), u"Rappresentazione grafica\nL  |  Lido Nuovo"_s);
    QString id = F::kSpiaggiaId;
    ASSERT_TRUE(m.SalvaGrigliaNellaTopologia(t.get(), id));
    EXPECT_EQ(Lido(t.get())->Nome, u"Lido Nuovo"_s);
}

}  // namespace GridEditor_Model_Test_detail
