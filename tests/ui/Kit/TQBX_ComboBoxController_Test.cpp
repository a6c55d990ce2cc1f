/*
 * Tests the filling of a combo box from a view model and the controller that decides when a choice
 * counts. With the list closed, a change of index is notified at once; with the list open, moves
 * are held back until it closes, when the controller either notifies the final item once or puts
 * the previous one back. Most controller tests call its event methods by hand in the order enter,
 * popup, key or outside click, close; one uses the real popup. The remaining tests cover row
 * heights, the choice of delegate and the closing helper.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QStandardItem>
#include <QVBoxLayout>

#include "UI/Kit/TQBX_ComboBoxController_Unit.h"
#include "ListComboTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_ComboBoxController_Test_detail {
using namespace listcombo_test;
using W = TQBX_ComboBoxViewModel_Widgets;

// The index counts header rows too: with one header on top, the second item, tag 20, is at index
// 2.
struct TNotifica {
    int32_t Index;
    int64_t Tag;
};

// The controller is declared after the combo box, so it is destroyed first and its box still
// exists at that point.
class ComboBoxControllerTest : public testing::Test {
protected:
    void SetUp() override {
        VM.AddHeader(u"Spiagge"_s);
        VM.Add(u"Nord"_s, 10);
        VM.Add(u"Centro"_s, 20);
        VM.Add(u"Sud"_s, 30);
        W::PreparaComboBox(VM, &CB, false);
        C.Associa(&CB);
        // The callback is set after filling and binding, so Notifiche holds only what the test
        // itself causes.
        C.OnNuovoElementoSelezionatoProc = [this](TQBX_ComboBoxController* a_sender, int32_t a_index, int64_t a_tag) {
            EXPECT_EQ(a_sender, &C);
            Notifiche.push_back({a_index, a_tag});
        };
    }
    TQBX_ComboBoxViewModel VM;
    QComboBox CB;
    TQBX_ComboBoxController C;
    std::vector<TNotifica> Notifiche;
};

TEST_F(ComboBoxControllerTest, FillingLeavesNothingSelectedAndHeadersUnselectable) {
    ASSERT_EQ(CB.count(), 4);
    EXPECT_EQ(CB.currentIndex(), -1);
    EXPECT_TRUE(Notifiche.empty());
    const QModelIndex header = CB.model()->index(0, 0);
    // The header takes up a row but can't be chosen.
    EXPECT_FALSE(header.flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(header.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_TRUE(CB.model()->index(1, 0).flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(W::TagAt(&CB, 2), 20);
    EXPECT_EQ(CB.height(), 24);
    EXPECT_EQ(CB.maxVisibleItems(), 12);
    // The starting 99 proves that a failed read sets the output to 0 and doesn't leave it
    // untouched.
    int64_t tag = 99;
    EXPECT_FALSE(C.GetSelectedTag(tag));
    EXPECT_EQ(tag, 0);
}

TEST_F(ComboBoxControllerTest, SelectingByTagAndReadingTheChoice) {
    EXPECT_TRUE(C.SelectItem_SearchByTag(20));
    EXPECT_EQ(CB.currentIndex(), 2);
    int64_t tag = 0;
    ASSERT_TRUE(C.GetSelectedTag(tag));
    EXPECT_EQ(tag, 20);
    ASSERT_NE(VM.FindTag(int32_t(tag)), nullptr);
    EXPECT_EQ(VM.FindTag(int32_t(tag))->Text(), u"Centro"_s);
    EXPECT_EQ(C.GetItem_SearchByTag(30)->text(), u"Sud"_s);
    EXPECT_EQ(C.GetItem_SearchByTag(0), nullptr);  // the header's tag is not a choice
    // A tag that isn't found clears the selection: the box goes from index 2 to -1 and doesn't
    // stay on the old item.
    EXPECT_FALSE(C.SelectItem_SearchByTag(77));
    EXPECT_EQ(CB.currentIndex(), -1);
    EXPECT_FALSE(C.GetSelectedTag(tag));
}

TEST_F(ComboBoxControllerTest, SelectingInsideABulkUpdateSendsNothing) {
    C.BeginUpdate();
    C.BeginUpdate();
    EXPECT_TRUE(C.SelectItem_SearchByTag(30));
    // Updates nest: after one of the two EndUpdate calls the notifications are still off, so
    // selecting tag 10 is silent too.
    C.EndUpdate();
    EXPECT_TRUE(C.SelectItem_SearchByTag(10));
    C.EndUpdate();
    EXPECT_TRUE(Notifiche.empty());
    // Outside an update a change made by code is a change like any other.
    EXPECT_TRUE(C.SelectItem_SearchByTag(20));
    ASSERT_EQ(Notifiche.size(), 1u);
    EXPECT_EQ(Notifiche[0].Index, 2);
    EXPECT_EQ(Notifiche[0].Tag, 20);
}

TEST_F(ComboBoxControllerTest, EscWhileTheListIsOpenRestoresThePreviousItem) {
    CB.setCurrentIndex(1);
    // Setting the index with the list closed has just sent a notification, which must not be
    // counted below.
    Notifiche.clear();
    // The controller has to know that the box has the focus; without this call, closing the list
    // restores the old item whatever was chosen.
    C.ComboBox_OnEnter();
    C.ComboBox_OnPopup();
    CB.setCurrentIndex(3);  // moving in the open list
    // Escape has to arrive before the close, because the close is where the controller chooses
    // between restoring and notifying.
    C.ComboBox_OnKeyDown(Qt::Key_Escape);
    C.ComboBox_OnClosePopup();
    EXPECT_EQ(CB.currentIndex(), 1);
    EXPECT_TRUE(Notifiche.empty());
    EXPECT_FALSE(C.PopupOpen());
}

TEST_F(ComboBoxControllerTest, AClickOutsideTheOpenListRestoresThePreviousItem) {
    CB.setCurrentIndex(1);
    Notifiche.clear();
    C.ComboBox_OnEnter();
    // Had this early click been remembered, it would cancel a later choice.
    C.UtenteCliccaAllEsterno();  // not open yet: ignored
    C.ComboBox_OnPopup();
    CB.setCurrentIndex(2);
    C.UtenteCliccaAllEsterno();
    C.ComboBox_OnClosePopup();
    EXPECT_EQ(CB.currentIndex(), 1);
    EXPECT_TRUE(Notifiche.empty());
    // The flag does not survive: the next choice is notified.
    C.ComboBox_OnPopup();
    // Index 2 was undone a moment ago, so it is a real change from 1 and gets notified. The focus
    // noted at the start still holds.
    CB.setCurrentIndex(2);
    C.ComboBox_OnClosePopup();
    ASSERT_EQ(Notifiche.size(), 1u);
}

TEST_F(ComboBoxControllerTest, ChoosingAnotherItemNotifiesOnceAtClose) {
    C.ComboBox_OnEnter();
    C.ComboBox_OnPopup();
    CB.setCurrentIndex(2);
    // Two moves in one opening give one notification, for the last index.
    CB.setCurrentIndex(3);
    EXPECT_TRUE(Notifiche.empty());
    C.ComboBox_OnClosePopup();
    ASSERT_EQ(Notifiche.size(), 1u);
    EXPECT_EQ(Notifiche[0].Index, 3);
    EXPECT_EQ(Notifiche[0].Tag, 30);
    // The same item again: nothing.
    C.ComboBox_OnPopup();
    C.ComboBox_OnClosePopup();
    // The close compares with the item that was current when the list opened; no difference, no
    // notification.
    EXPECT_EQ(Notifiche.size(), 1u);
}

TEST_F(ComboBoxControllerTest, WithoutTheFocusTheOpenListIsRestored) {
    CB.setCurrentIndex(1);
    Notifiche.clear();
    // ComboBox_OnEnter is left out on purpose here, so the move from 1 to 3 is undone at the
    // close.
    C.ComboBox_OnPopup();
    CB.setCurrentIndex(3);
    C.ComboBox_OnClosePopup();
    EXPECT_EQ(CB.currentIndex(), 1);
    EXPECT_TRUE(Notifiche.empty());
}

TEST_F(ComboBoxControllerTest, TheRealPopupAndEscKey) {
    QWidget window;
    window.resize(200, 100);
    CB.setParent(&window);
    CB.move(10, 10);
    ASSERT_TRUE(DaiFocus(&CB));
    EXPECT_TRUE(C.ComboBoxHaIlFocus());
    CB.setCurrentIndex(1);
    Notifiche.clear();
    CB.showPopup();
    ASSERT_TRUE(AttendiFinche([&] { return C.PopupOpen(); }));
    EXPECT_TRUE(C.ComboBoxHaIlFocus());  // the list taking the focus is not leaving the box
    // The key goes to the list's view, which receives the keyboard while the popup is open.
    Tasto(CB.view(), Qt::Key_Escape);
    ASSERT_TRUE(AttendiFinche([&] { return !C.PopupOpen(); }));
    EXPECT_EQ(CB.currentIndex(), 1);
    EXPECT_TRUE(Notifiche.empty());
    // The box is a member of the fixture, not a heap object. It must leave the window before the
    // window is destroyed, or the window would delete it as its child.
    CB.setParent(nullptr);
}

TEST_F(ComboBoxControllerTest, UnboundControllerDoesNothing) {
    // Unbinding also clears the callback. The box keeps its rows, so the failed searches below
    // come from the missing link and not from an empty list.
    C.PrimaDiChiamareFree();
    EXPECT_EQ(C.ComboBox(), nullptr);
    EXPECT_FALSE(C.OnNuovoElementoSelezionatoProc);
    int64_t tag = 5;
    EXPECT_FALSE(C.GetSelectedTag(tag));
    EXPECT_EQ(tag, 0);
    EXPECT_FALSE(C.SelectItem_SearchByTag(10));
    EXPECT_EQ(C.GetItem_SearchByTag(10), nullptr);
    C.Deseleziona();
    CB.setCurrentIndex(2);  // no longer watched
    EXPECT_TRUE(Notifiche.empty());
}

TEST(TQBX_ComboBoxViewModel_Widgets, NativeListUnlessAnItemHasADetailOrAPicture) {
    QComboBox cb;
    TQBX_ComboBoxViewModel plain;
    plain.Add(u"A"_s, 1);
    plain.Add(u"B"_s, 2);
    W::Imposta(&cb, plain, false);
    EXPECT_FALSE(W::UsaListaPersonalizzata(&cb));
    // The native delegate is remembered so that the refill with plain items can be shown to bring
    // back the same object.
    QAbstractItemDelegate* nativo = cb.view()->itemDelegate();

    TQBX_ComboBoxViewModel detailed;
    detailed.Add(u"A"_s, 1);
    detailed.Add(u"B"_s, u"con dettaglio"_s, QString(), 2);
    W::Imposta(&cb, detailed, true);
    // One item with a detail is enough to switch the whole list to the custom drawing.
    EXPECT_TRUE(W::UsaListaPersonalizzata(&cb));
    EXPECT_NE(cb.view()->itemDelegate(), nativo);
    // Filled with true, the row's tag is compared with the item's ViewModelId, whereas the
    // fixture, filled with false, reads back the tag given to Add.
    EXPECT_EQ(W::TagAt(&cb, 0), detailed.Items()[0]->ViewModelId());
    EXPECT_EQ(cb.itemData(1, W::StyleNameRole).toString(), u"listboxitembottomdetail"_s);
    // A row with a detail takes 44, a plain one in the same list stays at 22.
    EXPECT_EQ(cb.itemData(1, Qt::SizeHintRole).toSize().height(), 44);
    EXPECT_EQ(cb.itemData(0, Qt::SizeHintRole).toSize().height(), 22);

    W::Imposta(&cb, plain, false);
    EXPECT_FALSE(W::UsaListaPersonalizzata(&cb));
    EXPECT_EQ(cb.view()->itemDelegate(), nativo);
    W::Imposta(nullptr, plain, false);  // nothing to fill
}

TEST(TQBX_ComboBoxViewModel_Widgets, MinimumHeightAndFixedRows) {
    QComboBox cb;
    TQBX_ComboBoxViewModel vm;
    vm.SetItemMinHeight(30);
    vm.Add(u"plain"_s, 1);
    vm.Add(u"two lines"_s, u"detail"_s, QString(), 2);
    auto fixed = std::make_unique<TQBX_ComboBoxItemViewModel>(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item);
    fixed->SetText(u"fixed"_s);
    fixed->SetPuoiModificareAltezza(false);
    fixed->SetIsSelected(true);
    vm.AddItem(std::move(fixed));
    W::Imposta(&cb, vm, false);
    // The minimum only raises: a plain row goes from 22 to 30, while the row with a detail is
    // already above it and keeps 44.
    EXPECT_EQ(cb.itemData(0, Qt::SizeHintRole).toSize().height(), 30);
    EXPECT_EQ(cb.itemData(1, Qt::SizeHintRole).toSize().height(), 44);
    // A row whose height may not be changed gets no size hint at all, so the minimum doesn't apply
    // to it either.
    EXPECT_FALSE(cb.itemData(2, Qt::SizeHintRole).isValid());
    EXPECT_EQ(cb.currentIndex(), 2);  // the item marked selected
}

TEST(TQBX_ComboBoxViewModel_Widgets, AFilledComboBoxLooksRight) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new QComboBox(&window);
    auto* rich = new QComboBox(&window);
    layout->addWidget(plain);
    layout->addWidget(rich);
    layout->addStretch();
    window.resize(260, 120);

    TQBX_ComboBoxViewModel vmPlain;
    vmPlain.Add(u"Singolo"_s, 1);
    vmPlain.Add(u"Coppia"_s, 2);
    vmPlain.Add(u"Famiglia"_s, 3);
    W::Imposta(plain, vmPlain, true);
    // The index is set after the filling, which sets the selection itself.
    plain->setCurrentIndex(1);

    TQBX_ComboBoxViewModel vmRich;
    vmRich.AddHeader(u"Stagioni"_s);
    vmRich.Add(u"Alta stagione"_s, u"01/07 - 31/08"_s, QString(), 1);
    vmRich.Add(u"Bassa stagione"_s, u"01/05 - 30/06"_s, QString(), 2);
    W::Imposta(rich, vmRich, false);
    // Row 0 is the header, so the first real choice is at index 1.
    rich->setCurrentIndex(1);
    window.show();
    // The window needs a few turns of the event loop to be laid out and painted before its picture
    // is taken.
    Attendi(30);
    Istantanea(&window, u"uikitb_combobox"_s);

    rich->showPopup();
    ASSERT_TRUE(AttendiFinche([&] { return rich->view()->isVisible(); }));
    Attendi(30);
    const QImage popup = Istantanea(rich->view()->window(), u"uikitb_combobox_popup"_s);
    // Two rows with a detail take 88 by themselves, and the header has to add to that.
    EXPECT_GT(popup.height(), 44 * 2);
    rich->hidePopup();
}

TEST(TQBXComboBoxHelper, ChiudiClosesAnOpenList) {
    QComboBox cb;
    cb.addItems({u"a"_s, u"b"_s});
    cb.show();
    // A null box is accepted and ignored.
    TQBXComboBoxHelper::Chiudi(nullptr);
    cb.showPopup();
    ASSERT_TRUE(AttendiFinche([&] { return cb.view()->isVisible(); }));
    TQBXComboBoxHelper::Chiudi(&cb);
    // The list may take some turns of the event loop to disappear, so the test waits for it.
    EXPECT_TRUE(AttendiFinche([&] { return !cb.view()->isVisible(); }));
}

}  // namespace
