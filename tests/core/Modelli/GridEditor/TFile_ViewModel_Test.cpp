/*
 * Checks the editable list of row ranges of a beach, where a row runs from FValoreDa to FValoreA
 * and an end of 0 means open-ended. Lista turns a short text into a model list, the factory turns
 * that into a view model, and Forma and Titoli turn the rows back into text, so that a test can
 * compare one string instead of many fields. The tests step the ends of rows, add and delete rows,
 * and write the result back with ViewModel_to_Model. In the forms expected after a step, an
 * addition or a deletion, the ranges start at 1 and leave no gap.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

using namespace Qt::StringLiterals;

namespace TFile_ViewModel_Test_detail {

namespace {

// "1-2 3-5 11+": a beach's list with those ranges ("+" open-ended), items with ids {I0}, {I1}...
std::unique_ptr<TSettoreLogico_List> Lista(const QString& a_forma) {
    auto list = std::make_unique<TSettoreLogico_List>();
    // Numbers the items in the order of the text, not of their ranges: in "6-10 1-2" the range
    // 6-10 gets {I0}. Tests rely on this to follow an item through sorting.
    int n = 0;
    for (const QString& parte : a_forma.split(u' ', Qt::SkipEmptyParts)) {
        TSettoreLogico_Item* item = nullptr;
        // "11+" loses its last character and becomes the range 11 to 0, while "3-5" is split at
        // the dash into 3 and 5.
        if (parte.endsWith(u'+'))
            item = list->AddRow(parte.chopped(1).toInt(), 0, QString());
        else
            item = list->AddRow(parte.section(u'-', 0, 0).toInt(), parte.section(u'-', 1, 1).toInt(), QString());
        item->Id = u"{I%1}"_s.arg(n++);
    }
    return list;
}

std::unique_ptr<TFile_ViewModel> Righe(const QString& a_forma) {
    // The model list is a temporary that dies when this function returns, so the view model may
    // not depend on it afterwards. Tests that write back keep their own list instead.
    return TFile_ViewModel_Factory::CreateVM(Lista(a_forma).get());
}

// The ranges of the rows, written as Lista reads them.
QString Forma(const TFile_ViewModel* a_vm) {
    QStringList out;
    // An end of 0 is written as "+", so 11 to 0 gives "11+" and 3 to 5 gives "3-5".
    for (const TFila_ViewModel* r : a_vm->ToArray())
        out << (r->FValoreA == 0 ? u"%1+"_s.arg(r->FValoreDa) : u"%1-%2"_s.arg(r->FValoreDa).arg(r->FValoreA));
    return out.join(u' ');
}

QString Titoli(const TFile_ViewModel* a_vm) {
    QStringList out;
    for (const TFila_ViewModel* r : a_vm->ToArray()) out << r->GetTitle();
    // Joined with a bar because the titles themselves contain spaces.
    return out.join(u'|');
}

const QString kDefault = u"1-2 3-5 6-10 11+"_s;

}  // namespace

TEST(FileViewModel, TitlesNameTheRangeAndTheOpenEndedLastRow) {
    EXPECT_EQ(Titoli(Righe(kDefault).get()), u"File 1 - 2|File 3 - 5|File 6 - 10|Fila 11 +"_s);
    // A closed range of one number takes the singular without a dash: 4-4 reads "Fila 4", while
    // 1-3 reads "File 1 - 3".
    EXPECT_EQ(Titoli(Righe(u"1-3 4-4 5+"_s).get()), u"File 1 - 3|Fila 4|Fila 5 +"_s);
    // The default list of a new beach reads the same.
    const auto def = TDatiDemo_SettoreLogico::CreateDefaultList(u"{B}"_s, QString());
    EXPECT_EQ(Titoli(TFile_ViewModel_Factory::CreateVM(def.get()).get()), Titoli(Righe(kDefault).get()));
}

// Moving the end of a row also moves the start of the next one. If that leaves the next row no
// number, its end moves too, and so on down: with 1-2 3-3 4-4 5+, raising the first end to 3
// pushes 3-3 to 4-4, 4-4 to 5-5 and the last start to 6. A minus on a one-wide row works upwards:
// in 1-3 4-4 5+ the row 4-4 becomes 3-3 and the row above shrinks to 1-2. The step is refused,
// with the list unchanged, when no row above has a number to spare.
TEST(FileViewModel, MinusAndPlusCascadesKeepTheRowsContiguous) {
    struct TCaso {
        const char16_t* prima;
        int riga;
        char tasto;  // '-' or '+'
        bool cambiata;
        const char16_t* dopo;
    };
    const TCaso casi[] = {
        // A run of one-row-wide rows is pushed down together, the last row starts later.
        {u"1-2 3-3 4-4 5+", 0, '+', true, u"1-3 4-4 5-5 6+"},
        {u"1-2 3-5 6-10 11+", 2, '+', true, u"1-2 3-5 6-11 12+"},
        {u"1-2 3-5 6-10 11+", 0, '+', true, u"1-3 4-5 6-10 11+"},
        {u"1-2 3+", 0, '+', true, u"1-3 4+"},
        // Minus takes a number from the row, or from the rows above a one-wide row.
        {u"1-2 3-5 6-10 11+", 1, '-', true, u"1-2 3-4 5-10 11+"},
        {u"1-3 4-4 5+", 1, '-', true, u"1-2 3-3 4+"},
        {u"1-3 4-4 5-5 6+", 2, '-', true, u"1-2 3-3 4-4 5+"},
        {u"1-2 3+", 0, '-', true, u"1-1 2+"},
        // Nothing above can give a number up, and the open-ended row has no end to move.
        {u"1-1 2+", 0, '-', false, u"1-1 2+"},
        {u"1-1 2-2 3+", 1, '-', false, u"1-1 2-2 3+"},
        {u"1-1 2-2 3-3 4+", 2, '-', false, u"1-1 2-2 3-3 4+"},
        {u"1-2 3+", 1, '-', false, u"1-2 3+"},
    };
    // A fresh view model for each case, since the steps change the rows in place.
    for (const TCaso& c : casi) {
        const auto vm = Righe(QString::fromUtf16(c.prima));
        TFila_ViewModel* row = vm->Row(c.riga);
        ASSERT_NE(row, nullptr);
        const bool cambiata = c.tasto == '+' ? row->ValoreA_Aggiungi() : row->ValoreA_Sottrai();
        // Names the case in a failure message, because the loop runs them all inside one test.
        const std::string caso = QString::fromUtf16(c.prima).toStdString() + " row " + std::to_string(c.riga) + " " + c.tasto;
        EXPECT_EQ(cambiata, c.cambiata) << caso;
        EXPECT_EQ(Forma(vm.get()), QString::fromUtf16(c.dopo)) << caso;
    }
}

TEST(FileViewModel, TheSettersAndTheTopStepsFollowTheirRules) {
    const auto vm = Righe(kDefault);
    // The first row's top never moves; nor can a row start before its own place.
    EXPECT_FALSE(vm->Row(0)->ValoreDa_Aggiungi());
    EXPECT_FALSE(vm->Row(0)->ValoreDa_Sottrai());
    // The refused steps must leave the neighbours alone as well, so the whole form is compared.
    EXPECT_EQ(Forma(vm.get()), kDefault);

    TFila_ViewModel* last = vm->Row(3);
    last->ValoreDa_Imposta(14);
    // The end 0 is smaller than the start 14, but it is a marker and not a number, so the rule
    // that pulls the end up to the start must skip it.
    EXPECT_EQ(last->FValoreA, 0);  // stays open-ended
    TFila_ViewModel* mid = vm->Row(1);
    // The row was 3-5. Starting it at 7 raises its end to 7, and moving the start back to 4 does
    // not bring the old end 5 back. These setters are called for their effect on this one row,
    // without a check of the neighbours.
    mid->ValoreDa_Imposta(7);
    EXPECT_EQ(mid->FValoreA, 7);  // an end before the start follows it
    mid->ValoreDa_Imposta(4);
    EXPECT_EQ(mid->FValoreA, 7);
    mid->ValoreA_Imposta(9);
    EXPECT_EQ(mid->FValoreA, 9);
}

TEST(FileViewModel, NeighboursAndPlaceInTheList) {
    const auto vm = Righe(kDefault);
    EXPECT_TRUE(vm->Row(0)->IsFirstRow());
    EXPECT_FALSE(vm->Row(0)->IsLastRow());
    EXPECT_TRUE(vm->Row(3)->IsLastRow());
    EXPECT_EQ(vm->Row(0)->GetPrevRow(), nullptr);
    EXPECT_EQ(vm->Row(1)->GetPrevRow(), vm->Row(0));
    EXPECT_EQ(vm->Row(1)->GetSuccRow(), vm->Row(2));
    EXPECT_EQ(vm->Row(3)->GetSuccRow(), nullptr);
    EXPECT_EQ(vm->GetRowViewModel(vm->Row(2)->FViewModelId), vm->Row(2));
    // An id that no row has gives a null pointer from the lookup and from both neighbour searches.
    EXPECT_EQ(vm->GetRowViewModel(-7), nullptr);
    EXPECT_EQ(vm->GetRowViewModel_Prev(-7), nullptr);
    EXPECT_EQ(vm->GetRowViewModel_Succ(-7), nullptr);
    // A row outside any list is neither first nor last.
    TFila_ViewModel sola(nullptr);
    EXPECT_FALSE(sola.IsFirstRow());
    EXPECT_FALSE(sola.IsLastRow());
    EXPECT_EQ(sola.GetPrevRow(), nullptr);
}

TEST(FileViewModel, RowsContainTheirRowNumbers) {
    const auto vm = Righe(kDefault);
    struct TCaso {
        int riga;
        QList<int32_t> dentro, fuori;
    };
    // Both ends belong to the range. The open-ended row takes every number tried from 11 up, and
    // its stored end 0 must not make it contain row 0.
    const TCaso casi[] = {
        {0, {1, 2}, {0, -1, 3}},
        {2, {6, 10}, {0, 5, 11}},
        {3, {11, 12, 500}, {0, -3, 10}},
    };
    for (const TCaso& c : casi) {
        for (int32_t f : c.dentro) EXPECT_TRUE(vm->Row(c.riga)->ContieneFila(f)) << c.riga << " " << f;
        for (int32_t f : c.fuori) EXPECT_FALSE(vm->Row(c.riga)->ContieneFila(f)) << c.riga << " " << f;
    }
}

TEST(FileViewModel, AddingARowOpensANewLastRow) {
    // An empty list gets 1+ as its first row. In a filled one the old last row has to be closed
    // first: 11+ becomes 11-12 and the new row starts at 13.
    TFile_ViewModel vuota;
    TFila_ViewModel* prima = vuota.AddRow_Last();
    ASSERT_NE(prima, nullptr);
    EXPECT_EQ(Forma(&vuota), u"1+"_s);
    EXPECT_EQ(prima->GetTitle(), u"Fila 1 +"_s);
    // The new row has no model id yet; it receives one when the rows are written to a model list.
    EXPECT_TRUE(prima->FModelId.isEmpty());

    const auto vm = Righe(kDefault);
    TFila_ViewModel* nuova = vm->AddRow_Last();
    EXPECT_EQ(nuova, vm->Row(4));
    EXPECT_EQ(Forma(vm.get()), u"1-2 3-5 6-10 11-12 13+"_s);
    EXPECT_EQ(Titoli(vm.get()), u"File 1 - 2|File 3 - 5|File 6 - 10|File 11 - 12|Fila 13 +"_s);
}

TEST(FileViewModel, DeletingARowDropsOnlyThatRowAndItsNumbersJoinTheRowAbove) {
    auto list = Lista(kDefault);
    const QList<TSettoreLogico_Item*> items = list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato);
    items[1]->DisplayText = u"Centro"_s;
    items[1]->CelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale;
    items[1]->CelleId.Add(u"{C1}"_s);
    // The open-ended last row's own spots must survive deleting a row above it.
    items[3]->CelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale;
    items[3]->CelleId.Add(u"{C11}"_s);
    const auto vm = TFile_ViewModel_Factory::CreateVM(list.get());
    // Kept to show by pointer that the surviving rows are the same objects after a deletion, not
    // rebuilt ones.
    const QList<TFila_ViewModel*> prima = vm->ToArray();

    // Deleting 3-5 gives its numbers to the row above, so 1-2 becomes 1-5 and the rows below keep
    // their ranges, ids and spots.
    vm->EliminaRiga(prima[1]->FViewModelId);
    ASSERT_EQ(vm->Count(), 3);
    EXPECT_EQ(Forma(vm.get()), u"1-5 6-10 11+"_s);
    EXPECT_EQ(vm->Row(0), prima[0]);
    EXPECT_EQ(vm->Row(1), prima[2]);
    EXPECT_EQ(vm->Row(2), prima[3]);
    EXPECT_EQ(vm->Row(1)->FModelId, u"{I2}"_s);
    EXPECT_EQ(vm->Row(2)->FModelId, u"{I3}"_s);
    EXPECT_EQ(vm->Row(2)->FCelleModo, TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale);
    EXPECT_EQ(vm->Row(2)->FCelleId.ToArray(), QStringList{u"{C11}"_s});
    // The row above inherits the numbers but not the display text of the deleted row.
    for (const TFila_ViewModel* r : vm->ToArray()) EXPECT_NE(r->FDisplayText, u"Centro"_s);

    vm->EliminaRiga(-1);  // no such row
    EXPECT_EQ(Forma(vm.get()), u"1-5 6-10 11+"_s);
    // The last row: the row above becomes open-ended.
    vm->EliminaRiga(vm->Row(2)->FViewModelId);
    EXPECT_EQ(Forma(vm.get()), u"1-5 6+"_s);
    // The first row: the row below starts where it started.
    vm->EliminaRiga(vm->Row(0)->FViewModelId);
    // With 1-5 gone, 6+ has no row above to take over the numbers, so it starts at 1 itself.
    EXPECT_EQ(Forma(vm.get()), u"1+"_s);
    EXPECT_EQ(vm->Row(0), prima[2]);
}

TEST(FileViewModel, RowsCopyTheModelAndItsSpotsDeeply) {
    auto list = Lista(u"6-10 1-2 3-5 11+"_s);  // not in row order
    list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato)[0]->CelleId.Add(u"{C9}"_s);
    const auto vm = TFile_ViewModel_Factory::CreateVM(list.get());
    EXPECT_EQ(Forma(vm.get()), kDefault);
    // The rows are sorted by range while the ids stay with their items: 6-10 was written first, so
    // {I0} is now the third row.
    EXPECT_EQ(vm->Row(2)->FModelId, u"{I0}"_s);
    vm->Row(2)->FCelleId.Add(u"{C10}"_s);
    // The spot added to the row must not reach the item, which still has its one {C9}. Edits can
    // therefore be dropped without touching the model.
    EXPECT_EQ(list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato)[0]->CelleId.Count(), 1);

    EXPECT_EQ(TFile_ViewModel_Factory::CreateVM(nullptr)->Count(), 0);
    // View-model ids are new for every row and only grow.
    const auto altro = TFile_ViewModel_Factory::CreateVM(list.get());
    // Ids are shared across view models, not counted per list: the first row of the second one is
    // above the last row of the first.
    EXPECT_GT(altro->Row(0)->FViewModelId, vm->Row(3)->FViewModelId);
    EXPECT_EQ(TFila_ViewModel::UltimoViewModelId(), altro->Row(3)->FViewModelId);
}

TEST(FileViewModel, NewRowsKeepTheFreshIdOfTheirItem) {
    auto list = Lista(kDefault);
    const auto vm = TFile_ViewModel_Factory::CreateVM(list.get());
    (void)vm->AddRow_Last();
    (void)vm->AddRow_Last();
    (void)vm->AddRow_Last();
    // Writing creates an item for each of the three rows without a model id and copies the item's
    // id back into the row, which makes 4 + 3 = 7 items.
    ASSERT_TRUE(TFile_ViewModel_Factory::ViewModel_to_Model(vm.get(), list.get()));

    ASSERT_EQ(list->Count(), 7);
    QSet<QString> ids;
    QStringList inOrdine;
    for (const TSettoreLogico_Item* item : list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato)) {
        EXPECT_FALSE(item->Id.isEmpty());
        ids.insert(item->Id);
        inOrdine << item->Id;
    }
    EXPECT_EQ(ids.size(), 7);
    EXPECT_EQ(inOrdine.mid(0, 4), (QStringList{u"{I0}"_s, u"{I1}"_s, u"{I2}"_s, u"{I3}"_s}));
    // The row takes its item's id, so writing again keeps the same ids.
    EXPECT_EQ(vm->Row(5)->FModelId, inOrdine[5]);
    ASSERT_TRUE(TFile_ViewModel_Factory::ViewModel_to_Model(vm.get(), list.get()));
    QStringList ancora;
    for (const TSettoreLogico_Item* item : list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato))
        ancora << item->Id;
    // The second write must find the items by those ids; a row still without one would get another
    // id here.
    EXPECT_EQ(ancora, inOrdine);

    // A null on either side is refused, and the list passed along with the null view model keeps
    // its seven items.
    EXPECT_FALSE(TFile_ViewModel_Factory::ViewModel_to_Model(nullptr, list.get()));
    EXPECT_EQ(list->Count(), 7);
    EXPECT_FALSE(TFile_ViewModel_Factory::ViewModel_to_Model(vm.get(), nullptr));
}

TEST(FileViewModel, RowsWriteBackEveryValue) {
    auto list = Lista(kDefault);
    const auto vm = TFile_ViewModel_Factory::CreateVM(list.get());
    vm->Row(1)->FDisplayText = u"Fronte mare è"_s;
    vm->Row(1)->FCelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_Automatico;
    vm->Row(1)->FCelleId.Add(u"{C1}"_s);
    // Moves two rows at once: 1-2 becomes 1-3 and 3-5 becomes 4-5, so the write has to carry the
    // new start of the second row too.
    ASSERT_TRUE(vm->Row(0)->ValoreA_Aggiungi());
    ASSERT_TRUE(TFile_ViewModel_Factory::ViewModel_to_Model(vm.get(), list.get()));
    const QList<TSettoreLogico_Item*> items = list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->FilaA, 3);
    EXPECT_EQ(items[1]->FilaDa, 4);
    EXPECT_EQ(items[1]->FilaA, 5);
    EXPECT_EQ(items[1]->DisplayText, u"Fronte mare è"_s);
    EXPECT_EQ(items[1]->CelleModo, TSettoreLogico_Item_CelleModo_Enum::slicm_Automatico);
    EXPECT_EQ(items[1]->CelleId.ToArray(), QStringList{u"{C1}"_s});
    EXPECT_EQ(items[3]->FilaA, 0);
}

TEST(FileViewModel, StepperButtonsShowAndHideWhileTheyExist) {
    const auto vm = Righe(kDefault);
    // Plain objects stand in for the buttons, since the row sets "visible" through the property
    // system and needs no widget. The test keeps ownership of them.
    auto meno = std::make_unique<QObject>();
    auto piu = std::make_unique<QObject>();
    TFila_ViewModel* row = vm->Row(0);
    row->AssociaPulsanti(meno.get(), piu.get());
    row->ImpostaVisibilitaPulsanti_To(false);
    EXPECT_EQ(meno->property("visible"), QVariant(false));
    EXPECT_EQ(piu->property("visible"), QVariant(false));
    row->ImpostaVisibilitaPulsanti_To(true);
    EXPECT_EQ(piu->property("visible"), QVariant(true));
    piu.reset();  // a button gone is skipped
    // The row must notice that the button was destroyed; a bare pointer would still hold the old
    // address and the next call would use it.
    EXPECT_EQ(row->Btn_to_add(), nullptr);
    row->ImpostaVisibilitaPulsanti_To(false);
    EXPECT_EQ(meno->property("visible"), QVariant(false));
}

}  // namespace TFile_ViewModel_Test_detail
