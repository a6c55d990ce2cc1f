// A list's highlighted row pressed by Enter, the keypad's Enter or Space, whatever the list: the
// row selected and the list's listeners told as after a tap on it; a header, a row that edits by
// a key, a row's own check box, a grid of cells and the lists of Qt's own dialogs keep their keys;
// the kit's list reports the press at a point of the row away from the buttons drawn on it, and
// in edit mode ticks the row; a list whose rows open by a button of their own presses it.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "KitUiTestSupport.h"
#include "UI/Kit/KitListaDaTastiera_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace KitListaDaTastiera_Test_detail {

QKeyEvent Tasto(Qt::Key a_k, Qt::KeyboardModifiers a_m = Qt::NoModifier, bool a_ripetuto = false) {
    return QKeyEvent(QEvent::KeyPress, a_k, a_m, a_k == Qt::Key_Space ? u" "_s : QString(), a_ripetuto);
}

class ListaDaTastiera : public ::testing::Test {
protected:
    void SetUp() override {
        FLista = std::make_unique<QListWidget>();
        for (const char* t : {"Intestazione", "Uno", "Due", "Tre"}) new QListWidgetItem(QString::fromLatin1(t), FLista.get());
        FLista->item(0)->setFlags(Qt::ItemIsEnabled);  // a header: a tap does nothing
        FLista->resize(300, 300);
        FLista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FLista.get()));
        QObject::connect(FLista.get(), &QListWidget::itemClicked, [this](QListWidgetItem* a_i) { FClic << FLista->row(a_i); });
    }
    std::unique_ptr<QListWidget> FLista;
    QList<int> FClic;
};

TEST_F(ListaDaTastiera, EachPressingKeyIsATapOnTheHighlightedRow) {
    struct TCaso {
        Qt::Key Tasto;
        Qt::KeyboardModifiers Mod;
    };
    for (const TCaso c : {TCaso{Qt::Key_Return, Qt::NoModifier}, TCaso{Qt::Key_Enter, Qt::KeypadModifier}, TCaso{Qt::Key_Space, Qt::NoModifier}}) {
        FClic.clear();
        FLista->clearSelection();
        FLista->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        const QKeyEvent k = Tasto(c.Tasto, c.Mod);
        EXPECT_TRUE(TKitListaDaTastiera::Premi(FLista.get(), &k)) << c.Tasto;
        EXPECT_EQ(FClic, QList<int>{2}) << c.Tasto;
        EXPECT_TRUE(FLista->item(2)->isSelected()) << "a tap selects the row";
    }
    // A key held down presses once; with Ctrl it is no press.
    FClic.clear();
    const QKeyEvent ripetuto = Tasto(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_TRUE(TKitListaDaTastiera::Premi(FLista.get(), &ripetuto));
    const QKeyEvent ctrl = Tasto(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(TKitListaDaTastiera::Premi(FLista.get(), &ctrl));
    EXPECT_TRUE(FClic.isEmpty());
    EXPECT_EQ(TKitListaDaTastiera::ListaConRigaCorrente(FLista.get()), FLista.get());
}

TEST_F(ListaDaTastiera, WhatKeepsItsOwnKeys) {
    // A header: Enter goes no further and taps nothing; Space is the list's own.
    FLista->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    const QKeyEvent invio = Tasto(Qt::Key_Return), spazio = Tasto(Qt::Key_Space);
    EXPECT_TRUE(TKitListaDaTastiera::Premi(FLista.get(), &invio));
    EXPECT_FALSE(TKitListaDaTastiera::Premi(FLista.get(), &spazio));
    // A row with its own check box: Space ticks it (the list's own key), Enter taps it.
    FLista->item(1)->setCheckState(Qt::Unchecked);
    FLista->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(TKitListaDaTastiera::Premi(FLista.get(), &spazio));
    EXPECT_TRUE(TKitListaDaTastiera::Premi(FLista.get(), &invio));
    EXPECT_EQ(FClic, QList<int>{1});
    // A row an editor opens on by a key.
    FLista->item(3)->setFlags(FLista->item(3)->flags() | Qt::ItemIsEditable);
    FLista->setEditTriggers(QAbstractItemView::EditKeyPressed);
    FLista->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(TKitListaDaTastiera::Premi(FLista.get(), &invio));
    // No current row.
    FLista->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(TKitListaDaTastiera::Premi(FLista.get(), &invio));
    EXPECT_EQ(FClic, QList<int>{1});
    // A grid of cells walks its cells.
    QStandardItemModel m(3, 3);
    QTableView griglia;
    griglia.setModel(&m);
    griglia.show();
    griglia.setCurrentIndex(m.index(1, 1));
    EXPECT_FALSE(TKitListaDaTastiera::Premi(&griglia, &invio));
    EXPECT_FALSE(TKitListaDaTastiera::ListaConRigaCorrente(&griglia));
    // A list of Qt's own dialog answers Enter itself.
    QInputDialog d;
    d.setOption(QInputDialog::UseListViewForComboBoxItems);
    d.setComboBoxItems({u"a"_s, u"b"_s});
    d.show();
    auto* v = d.findChild<QListView*>();
    ASSERT_TRUE(v);
    v->setCurrentIndex(v->model()->index(1, 0));
    EXPECT_FALSE(TKitListaDaTastiera::Premi(v, &invio));
}

TEST(ListaDaTastieraAlbero, ATreesRowUnderItsGroupAndARowsOwnButton) {
    QTreeWidget albero;
    auto* gruppo = new QTreeWidgetItem(&albero, QStringList{u"Gruppo"_s});
    gruppo->setFlags(Qt::ItemIsEnabled);
    auto* riga = new QTreeWidgetItem(gruppo, QStringList{u"Riga"_s});
    albero.expandAll();
    albero.show();
    QList<QTreeWidgetItem*> clic;
    QObject::connect(&albero, &QTreeWidget::itemClicked, [&](QTreeWidgetItem* a_i) { clic << a_i; });
    albero.setCurrentItem(riga);
    const QKeyEvent invio = Tasto(Qt::Key_Return);
    EXPECT_TRUE(TKitListaDaTastiera::Premi(&albero, &invio));
    EXPECT_EQ(clic, QList<QTreeWidgetItem*>{riga});
    // Its rows open by a button of their own: the button, not the tap; where it answers false, the tap.
    int pulsante = 0;
    bool haPulsante = true;
    TKitListaDaTastiera::PulsanteDellaRiga(&albero, [&](const QModelIndex&) {
        if (haPulsante) ++pulsante;
        return haPulsante;
    });
    EXPECT_TRUE(TKitListaDaTastiera::Premi(&albero, &invio));
    EXPECT_EQ(pulsante, 1);
    EXPECT_EQ(clic.size(), 1);
    haPulsante = false;
    EXPECT_TRUE(TKitListaDaTastiera::Premi(&albero, &invio));
    EXPECT_EQ(clic.size(), 2);
}

// The kit's list: the press at the row's middle, else further left, away from a button drawn on
// it, with the item click; in edit mode the row is ticked; a header taps nothing.
TEST(ListaDaTastieraKit, TheKitsListTellsAPressAwayFromItsButtonsAndTicksInEditMode) {
    TQBX_ListView lv;
    lv.resize(400, 300);
    TQBX_ListViewItem* h = lv.Items()->Add();
    h->SetPurpose(TQBX_ListItemPurpose::Header);
    h->SetText(u"Intestazione"_s);
    TQBX_ListViewItem* a = lv.Items()->Add();
    a->SetText(u"Uno"_s);
    lv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    std::vector<QPointF> giu, su;
    std::vector<TQBX_ListViewItem*> clic;
    QObject::connect(&lv, &TQBX_ListView::MouseDown, [&](QPointF p) { giu.push_back(p); });
    QObject::connect(&lv, &TQBX_ListView::MouseUp, [&](QPointF p) { su.push_back(p); });
    QObject::connect(&lv, &TQBX_ListView::ItemClick, [&](TQBX_ListViewItem* i) { clic.push_back(i); });
    // A button drawn over the row's middle.
    const QRect r = lv.visualRect(lv.model()->index(1, 0));
    TQBX_ListItemText* b = a->AddTextDrawable(u"btn"_s);
    b->IsButton = true;
    b->Visible = true;
    b->DrawnRect = QRectF(r.center().x() - 30, r.top(), 60, r.height());
    lv.setCurrentIndex(lv.model()->index(1, 0));
    const QKeyEvent invio = Tasto(Qt::Key_Return);
    EXPECT_TRUE(TKitListaDaTastiera::Premi(&lv, &invio));
    ASSERT_EQ(clic.size(), 1u);
    EXPECT_EQ(clic[0], a);
    ASSERT_EQ(giu.size(), 1u);
    ASSERT_EQ(su.size(), 1u);
    const QPointF nelViewport = QPointF(lv.viewport()->mapFrom(&lv, giu[0].toPoint()));
    EXPECT_FALSE(b->DrawnRect.contains(nelViewport)) << "the press falls on the row's button";
    EXPECT_TRUE(QRectF(r).contains(nelViewport));
    EXPECT_EQ(lv.ItemIndex(), 1);
    // Edit mode: the row ticked, as a tap ticks it.
    lv.SetEditMode(true);
    EXPECT_TRUE(TKitListaDaTastiera::Premi(&lv, &invio));
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(clic.size(), 2u);
    // The header: nothing.
    lv.SetEditMode(false);
    lv.setCurrentIndex(lv.model()->index(0, 0));
    EXPECT_TRUE(TKitListaDaTastiera::Premi(&lv, &invio));
    EXPECT_EQ(clic.size(), 2u);
    // The list's own key handling, with no keyboard road installed: the same.
    lv.setCurrentIndex(lv.model()->index(1, 0));
    QTest::keyClick(&lv, Qt::Key_Space);
    EXPECT_EQ(clic.size(), 3u);
}

}  // namespace KitListaDaTastiera_Test_detail
