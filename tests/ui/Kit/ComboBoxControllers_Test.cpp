/*
 * Checks the controllers that fill a combo box with guest types, time spans or whole numbers and
 * translate between the shown item and its value. Three rules recur in the tests. Reading with
 * nothing selected returns false and sets the output to the neutral value. A selection made
 * through the controller does not call OnUserSelect, while a change of the combo box itself does.
 * Selecting a value that has no item returns false.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "UI/Kit/TComboBoxController_NumeroIntero_Unit.h"
#include "UI/Kit/TComboBoxController_OspiteTipo_Unit.h"
#include "UI/Kit/TComboBoxController_SelezionaDataUdm_Unit.h"
#include "ListComboTestSupport.h"

using namespace Qt::StringLiterals;

namespace ComboBoxControllers_Test_detail {
using namespace listcombo_test;
using Ospite = TOspiteTipo_Enum;
using Udm = TSelezionaDataUdm_Enum;

// The user picks the item at that index in the open list.
void SceltaUtente(QComboBox& a_cb, int a_index) {
    const QPointer<QComboBox> cb(&a_cb);
    a_cb.setCurrentIndex(a_index);  // outside the popup: a change of the user's choice
}

TEST(TComboBoxController_OspiteTipo, WithoutNotSpecifiedFourEntries) {
    QComboBox cb;
    TComboBoxController_OspiteTipo c(&cb, false);
    ASSERT_EQ(cb.count(), 4);
    EXPECT_EQ(cb.itemText(0), u"Singolo"_s);
    EXPECT_EQ(cb.itemText(3), u"Gruppo"_s);
    // Starts from a real value, so the check shows that a failed read overwrites the output and
    // does not just leave it alone.
    Ospite v = Ospite::OspiteTipo_Gruppo;
    EXPECT_FALSE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, Ospite::OspiteTipo_NON_SPECIFICATO);
    // Combo-box tags are view-model ids, not the values.
    EXPECT_EQ(cb.itemData(0, TQBX_ComboBoxViewModel_Widgets::TagRole).toLongLong(),
              c.ViewModel()->FindTag(int32_t(Ospite::OspiteTipo_Singolo))->ViewModelId());
    // This controller was built without the not specified entry, so there is no item to select for
    // it.
    EXPECT_FALSE(c.ComboBoxOspiteTipo_Seleziona(Ospite::OspiteTipo_NON_SPECIFICATO));
    c.PrimaDiChiamareFree();
}

TEST(TComboBoxController_OspiteTipo, NotSpecifiedWithItsOwnTextAndTheUsersChoices) {
    QComboBox cb;
    TComboBoxController_OspiteTipo c(&cb, true, u"Qualsiasi"_s);
    // The extra entry comes first and pushes the others down by one: Coppia is at index 2 here,
    // while in the four-entry list index 2 is Famiglia.
    ASSERT_EQ(cb.count(), 5);
    EXPECT_EQ(cb.itemText(0), u"Qualsiasi"_s);
    QList<Ospite> scelte;
    c.OnUserSelect = [&](Ospite a_v) { scelte.append(a_v); };
    SceltaUtente(cb, 2);  // Coppia
    SceltaUtente(cb, 0);  // not specified
    EXPECT_EQ(scelte, (QList<Ospite>{Ospite::OspiteTipo_Coppia, Ospite::OspiteTipo_NON_SPECIFICATO}));
    Ospite v;
    ASSERT_TRUE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, Ospite::OspiteTipo_NON_SPECIFICATO);

    // A second controller on the same combo box fills it again; given no text of its own, it uses
    // the default one.
    TComboBoxController_OspiteTipo own(&cb, true);
    EXPECT_EQ(cb.itemText(0), u"Non specificato"_s);
}

TEST(TComboBoxController_OspiteTipo, ProgramSelectionsNeverCallButTheNextUserChoiceDoes) {
    QComboBox cb;
    TComboBoxController_OspiteTipo c(&cb, false);
    QList<Ospite> scelte;
    c.OnUserSelect = [&](Ospite a_v) { scelte.append(a_v); };
    SceltaUtente(cb, 2);  // Famiglia
    ASSERT_EQ(scelte.size(), 1);
    // The selection by code changes what is shown but adds nothing to the list of user choices. It
    // must still be remembered as the current value, or the return to Famiglia below would look
    // like no change.
    EXPECT_TRUE(c.ComboBoxOspiteTipo_Seleziona(Ospite::OspiteTipo_Coppia));
    EXPECT_EQ(scelte.size(), 1);
    Ospite v;
    ASSERT_TRUE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, Ospite::OspiteTipo_Coppia);
    // The user goes back to the value chosen before: it is a change from what is shown.
    SceltaUtente(cb, 2);
    EXPECT_EQ(scelte, (QList<Ospite>{Ospite::OspiteTipo_Famiglia, Ospite::OspiteTipo_Famiglia}));
    // 9 matches no entry: the call fails and also clears the selection, leaving index -1.
    EXPECT_FALSE(c.ComboBoxOspiteTipo_Seleziona(static_cast<Ospite>(9)));
    EXPECT_EQ(cb.currentIndex(), -1);
    c.Deseleziona();
    // Neither the failed selection nor Deseleziona counts as a user choice.
    EXPECT_EQ(scelte.size(), 2);
}

TEST(TComboBoxController_SelezionaDataUdm, ItemsTextsAndChoices) {
    EXPECT_EQ(TSelezionaDataUdm_Helper::ToDisplayText(Udm::SelezionaDataUdm_PiuGiorni), u"2 o più giorni"_s);
    EXPECT_EQ(TSelezionaDataUdm_Helper::ToDisplayText(Udm::SelezionaDataUdm_NON_SPECIFICATO), u"Non specificato"_s);
    EXPECT_EQ(TSelezionaDataUdm_Helper::ToDisplayText(static_cast<Udm>(12)), QString());
    QComboBox cb;
    TComboBoxController_SelezionaDataUdm c(&cb);
    ASSERT_EQ(cb.count(), 4);
    EXPECT_EQ(cb.itemText(0), u"Mattina"_s);
    EXPECT_EQ(cb.itemText(2), u"Giorno intero"_s);
    QList<Udm> scelte;
    c.OnUserSelect = [&](Udm a_v) { scelte.append(a_v); };
    SceltaUtente(cb, 1);
    EXPECT_EQ(scelte, QList<Udm>{Udm::SelezionaDataUdm_Pomeriggio});
    EXPECT_TRUE(c.ComboBoxOspiteTipo_Seleziona(Udm::SelezionaDataUdm_PiuGiorni));
    EXPECT_EQ(cb.currentIndex(), 3);
    EXPECT_FALSE(c.ComboBoxOspiteTipo_Seleziona(Udm::SelezionaDataUdm_NON_SPECIFICATO));
    c.PrimaDiChiamareFree();
    // After PrimaDiChiamareFree the controller no longer refers to the combo box.
    EXPECT_EQ(c.ComboBox(), nullptr);
}

TEST(TComboBoxController_NumeroIntero, OneItemPerNumberAndSteps) {
    QComboBox cb;
    TComboBoxController_NumeroIntero c(&cb, 1, 10);
    ASSERT_EQ(cb.count(), 10);
    EXPECT_EQ(cb.itemText(0), u"1"_s);
    EXPECT_EQ(cb.itemText(9), u"10"_s);
    int32_t v = -1;
    EXPECT_FALSE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, 0);
    // With nothing selected the step starts from 0: 0 - 1 is below the range and is refused, while
    // 0 + 1 gives 1 and selects it.
    EXPECT_FALSE(c.Aggiungi(-1));
    EXPECT_TRUE(c.Aggiungi(1));
    ASSERT_TRUE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(c.ComboBoxOspiteTipo_Seleziona(10));
    // With a selection, steps stop at the ends of the range: 10 + 1 stays 10, and below 3 - 5 = -2
    // becomes 1. Both calls still return true.
    EXPECT_TRUE(c.Aggiungi(1));
    ASSERT_TRUE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, 10);
    EXPECT_TRUE(c.ComboBoxOspiteTipo_Seleziona(3));
    EXPECT_TRUE(c.Aggiungi(-5));
    ASSERT_TRUE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(c.ComboBoxOspiteTipo_Seleziona(42));
    EXPECT_FALSE(c.ComboBoxOspiteTipo_LeggiSelezionato(v));
}

TEST(TComboBoxController_NumeroIntero, ZeroIsNotReportedAndRangesCanChange) {
    QComboBox cb;
    TComboBoxController_NumeroIntero c(&cb, 0, 5);
    ASSERT_EQ(cb.count(), 6);
    QList<int32_t> scelte;
    c.OnUserSelect = [&](int32_t a_v) { scelte.append(a_v); };
    // 0 is in the range and has an item of its own, yet choosing it does not call OnUserSelect.
    SceltaUtente(cb, 0);
    EXPECT_TRUE(scelte.isEmpty());
    SceltaUtente(cb, 3);
    EXPECT_EQ(scelte, QList<int32_t>{3});
    c.Deseleziona();
    SceltaUtente(cb, 3);  // after Deseleziona the same value is a new choice
    EXPECT_EQ(scelte, (QList<int32_t>{3, 3}));

    // A range whose start lies above its end gives an empty list. The next range, 2 to 4, gives
    // three items with none selected, and neither refill calls OnUserSelect.
    c.Prepara(5, 3);
    EXPECT_EQ(cb.count(), 0);
    c.Prepara(2, 4);
    EXPECT_EQ(cb.count(), 3);
    EXPECT_EQ(cb.currentIndex(), -1);
    EXPECT_EQ(scelte.size(), 2);
    // Index 1 in the range 2 to 4 is the number 3.
    SceltaUtente(cb, 1);
    EXPECT_EQ(scelte.back(), 3);
}

}  // namespace
