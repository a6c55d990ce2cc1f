/*
 * Covers the list view in three layers: its item model, the short-tap helper and the helper that
 * fills the list from row view-models. The list reports a release in the empty area as a click on
 * its last row, and the tap helper compares the press position with the row's lower edge to drop
 * such clicks. The view-model helper writes a row's id into the item's tag, and that tag is the
 * key for finding, selecting, updating and deleting rows later. Options such as height, image size
 * and edit mode are set on the helper or the list and read back from the items.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "ListComboTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_ListView_Test_detail {
using namespace listcombo_test;

using Row = TListView_Row_ViewModel_Base;
using List = TListView_Row_ViewModel_List_Base;

// The list takes ownership of the row; the returned pointer is borrowed and must not outlive the
// list.
Row* AddRow(List& a_list, const QString& a_text, bool a_header = false) {
    auto row = std::make_unique<Row>();
    row->SetText(a_text);
    row->SetIsHeader(a_header);
    return a_list.Internal_Add(std::move(row));
}

TEST(TQBX_ListViewModel, PassesTheModelTesterThroughEveryChange) {
    // Set up outside the inner block, so that warnings raised while the list view is being
    // destroyed are collected as well.
    TQtWarningTrap trap;
    {
        TQBX_ListView lv;
        // In this mode the tester reports a broken model rule as a Qt warning, which ends up in
        // the trap and fails the check at the end.
        QAbstractItemModelTester tester(lv.Items(), QAbstractItemModelTester::FailureReportingMode::Warning);
        TQBX_ListViewItem* a = lv.Items()->Add();
        a->SetText(u"Uno"_s);
        a->SetTag(7);
        // Inserting at 0 pushes a down to row 1, which is why the check state is set through
        // index(1, 0) below.
        TQBX_ListViewItem* h = lv.Items()->Insert(0);
        h->SetPurpose(TQBX_ListItemPurpose::Header);
        h->SetText(u"Intestazione"_s);
        QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::red);
        a->SetBitmap(img);
        lv.SetEditMode(true);
        a->SetChecked(true);
        EXPECT_TRUE(lv.Items()->setData(lv.Items()->index(1, 0), int(Qt::Unchecked), Qt::CheckStateRole));
        EXPECT_FALSE(a->Checked());
        // Row 0 is a header, and the model refuses a check state for it.
        EXPECT_FALSE(lv.Items()->setData(lv.Items()->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
        lv.Items()->Add()->SetDetail(u"dettaglio"_s);
        // Three rows exist here, so 1 removes a and 9 is out of range. The pointer a must not be
        // used after this.
        EXPECT_TRUE(lv.Items()->Delete(1));
        EXPECT_FALSE(lv.Items()->Delete(9));
        lv.SetItemHeight(60);
        lv.Items()->Clear();
        lv.Items()->Add();
    }
    EXPECT_TRUE(trap.Messages().isEmpty()) << trap.Messages().join(u"\n"_s).toStdString();
}

TEST(TQBX_ListView, HeadersAreNotSelectableAndHeightsFollowTheDefaults) {
    TQBX_ListView lv;
    TQBX_ListViewItem* h = lv.Items()->Add();
    h->SetPurpose(TQBX_ListItemPurpose::Header);
    TQBX_ListViewItem* r = lv.Items()->Add();
    EXPECT_EQ(h->EffectiveHeight(), lv.HeaderHeight());
    EXPECT_EQ(r->EffectiveHeight(), 44);
    lv.SetEditModeItemHeight(50);
    lv.SetEditMode(true);
    // The height comes from the first source that applies: the row's own value (70), then the
    // edit-mode height (50), then the default of 44.
    EXPECT_EQ(r->EffectiveHeight(), 50);
    r->SetHeight(70);
    EXPECT_EQ(r->EffectiveHeight(), 70);
    // Selecting a header is ignored: the index stays at -1 instead of moving to a neighbouring
    // row.
    lv.SetItemIndex(0);
    EXPECT_EQ(lv.ItemIndex(), -1);
    lv.SetItemIndex(1);
    EXPECT_EQ(lv.ItemIndex(), 1);
    EXPECT_EQ(lv.Selected(), r);
    lv.SetItemIndex(-1);
    EXPECT_EQ(lv.Selected(), nullptr);
}

TEST(TQBX_ListView, ATapInEditModeTogglesTheCheckMark) {
    TQBX_ListView lv;
    lv.resize(300, 400);
    lv.show();
    for (int i = 0; i < 3; ++i) lv.Items()->Add()->SetText(QString::number(i));
    lv.SetEditMode(true);
    QList<TQBX_ListViewItem*> clicked;
    QObject::connect(&lv, &TQBX_ListView::ItemClick, &lv, [&](TQBX_ListViewItem* i) { clicked.append(i); });
    // Rows are 44 high, so y = 64 falls 20 into the second row, index 1.
    Click(lv.viewport(), QPoint(50, 44 + 20));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0], lv.Item(1));
    EXPECT_TRUE(lv.Item(1)->Checked());
    EXPECT_EQ(lv.CheckedIndexes(), QList<int>{1});
    Click(lv.viewport(), QPoint(50, 44 + 20));
    EXPECT_FALSE(lv.Item(1)->Checked());
}

TEST(TQBX_ListView, AReleaseUnderTheLastRowIsReportedAsTheLastRow) {
    TQBX_ListView lv;
    lv.resize(300, 400);
    lv.show();
    for (int i = 0; i < 2; ++i) lv.Items()->Add()->SetText(QString::number(i));
    QList<TQBX_ListViewItem*> clicked;
    QList<QPointF> downs;
    QObject::connect(&lv, &TQBX_ListView::ItemClick, &lv, [&](TQBX_ListViewItem* i) { clicked.append(i); });
    QObject::connect(&lv, &TQBX_ListView::MouseDown, &lv, [&](QPointF p) { downs.append(p); });
    // Two rows end at y = 88, so this click lands in the empty area, far below them.
    Click(lv.viewport(), QPoint(50, 300));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0], lv.Item(1));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0].y(), 300);  // no search box: viewport and list coordinates agree
}

TEST(TQBX_ListView, HeadersAndTheSelectedRowUseTheListsStylePictures) {
    TQBX_ListView lv;
    lv.resize(200, 120);
    TQBX_ListViewItem* h = lv.Items()->Add();
    h->SetPurpose(TQBX_ListItemPurpose::Header);
    lv.Items()->Add()->SetText(u"riga"_s);
    QImage red(100, 30, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    QImage green(200, 44, QImage::Format_ARGB32_Premultiplied);
    green.fill(Qt::green);
    // The list takes its pictures from these dynamic properties, and they are in place before the
    // first painting.
    lv.setProperty("kitStyle_header", red);
    lv.setProperty("kitStyle_selection", green);
    lv.SetItemIndex(1);
    lv.show();
    Attendi(20);
    const QImage shot = lv.grab().toImage();
    // The header picture is 100 wide and the list 200, so red at x = 150 shows that the picture
    // covers the row beyond its own width.
    EXPECT_EQ(QColor(shot.pixel(150, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(190, lv.HeaderHeight() + 5)), QColor(Qt::green));
}

// --- ListView_IsClickInsideItem and the tap helper ---

class ListViewTapTest : public testing::Test {
protected:
    void SetUp() override {
        LV.resize(300, 500);
        LV.show();
        for (int i = 0; i < 3; ++i) LV.Items()->Add()->SetText(QString::number(i));  // 3 rows of 44
        Tap.AssociaListView(&LV);
        // The second parameter is left alone here, which counts as accepting the tap.
        Tap.OnShortTap = [this](TQBX_ListViewItem* a_lvi, bool&) { Tapped.append(a_lvi); };
    }
    // Feeds the helper the three events by hand, in the order press, release, click. The press
    // height and the reported row are independent, so a test can pair the last row with a press
    // below it, as the list itself does.
    void Tocca(qreal a_y, TQBX_ListViewItem* a_lvi) {
        Tap.MouseDown(10, a_y);
        Tap.MouseUp(10, a_y);
        Tap.ItemClick(a_lvi);
    }
    TQBX_ListView LV;
    // Declared after LV, so the helper is destroyed before the list it is tied to.
    TQBX_StyledListView_ShortLongTap_Helper Tap;
    QList<TQBX_ListViewItem*> Tapped;
};

TEST_F(ListViewTapTest, OnlyTheLastRowCanBeHitFromTheEmptyArea) {
    TQBX_ListViewItem* last = LV.Item(2);
    // Three rows of 44 end at 132; that edge still belongs to the last row, and 133 is already
    // outside.
    EXPECT_TRUE(ListView_IsClickInsideItem(&LV, last, 132));
    EXPECT_FALSE(ListView_IsClickInsideItem(&LV, last, 133));
    EXPECT_TRUE(ListView_IsClickInsideItem(&LV, LV.Item(0), 1000));  // not the last: always inside
    EXPECT_FALSE(ListView_IsClickInsideItem(nullptr, last, 0));
    EXPECT_FALSE(ListView_IsClickInsideItem(&LV, nullptr, 0));
    // Item spaces and padding move the rows down.
    LV.SetItemSpaces(2, 3);
    // Two full rows take 2 * 49 = 98; the last adds its upper space of 2 and its 44, so the limit
    // is 144. The lower space of 3 is not part of the row, so 145 is outside.
    EXPECT_TRUE(ListView_IsClickInsideItem(&LV, last, 2 * (2 + 44 + 3) + 2 + 44));
    EXPECT_FALSE(ListView_IsClickInsideItem(&LV, last, 2 * (2 + 44 + 3) + 2 + 45));
    LV.SetItemSpaces(0, 0);
    LV.SetListPadding(QMarginsF(0, 10, 0, 0));
    // The top padding of 10 moves the lower edge from 132 to 142.
    EXPECT_TRUE(ListView_IsClickInsideItem(&LV, last, 142));
    EXPECT_FALSE(ListView_IsClickInsideItem(&LV, last, 143));
}

TEST_F(ListViewTapTest, WithTheSearchBoxTheRowsStartUnderIt) {
    LV.SetSearchVisible(true);
    // The search box takes 30 at the top, so the edge of the last row moves from 132 to 162.
    EXPECT_TRUE(ListView_IsClickInsideItem(&LV, LV.Item(2), 30 + 132));
    EXPECT_FALSE(ListView_IsClickInsideItem(&LV, LV.Item(2), 30 + 133));
    // A real click under the last row is reported in list coordinates, search box included.
    QList<QPointF> downs;
    QObject::connect(&LV, &TQBX_ListView::MouseDown, &LV, [&](QPointF p) { downs.append(p); });
    // The viewport begins under the search box, so y = 5 in it becomes 30 + 5 = 35 in the list.
    Click(LV.viewport(), QPoint(10, 5));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0].y(), 35);
}

TEST_F(ListViewTapTest, ATapUnderTheLastRowClearsTheSelectionAndCallsNothing) {
    LV.SetItemIndex(2);
    // The press at 300 is below the edge at 132, so the click reported for the last row is
    // dropped. The selection is cleared too, since the row was selected beforehand.
    Tocca(300, LV.Item(2));
    EXPECT_TRUE(Tapped.isEmpty());
    EXPECT_EQ(LV.ItemIndex(), -1);
    EXPECT_EQ(Tap.Status(), TQBX_StyledListView_ShortLongTap_Helper::TStatus_Enum::Status_PuoiAccettare);
    // The third row spans 88 to 132, so 100 is a genuine hit.
    Tocca(100, LV.Item(2));
    ASSERT_EQ(Tapped.size(), 1);
    EXPECT_EQ(Tapped[0], LV.Item(2));
    EXPECT_EQ(Tap.Status(), TQBX_StyledListView_ShortLongTap_Helper::TStatus_Enum::Status_InCorso_Click);
    // An accepted tap leaves the status in progress; Annulla is what brings it back to ready here.
    Tap.Annulla();
    EXPECT_EQ(Tap.Status(), TQBX_StyledListView_ShortLongTap_Helper::TStatus_Enum::Status_PuoiAccettare);
    // Any row but the last is accepted wherever the press was.
    Tocca(400, LV.Item(0));
    EXPECT_EQ(Tapped.size(), 2);
}

TEST_F(ListViewTapTest, ACallbackThatRefusesPutsTheStatusBack) {
    // The flag is passed by reference: setting it to false undoes the tap, and the status is ready
    // again without a call to Annulla.
    Tap.OnShortTap = [](TQBX_ListViewItem*, bool& a_accetta) { a_accetta = false; };
    Tocca(10, LV.Item(0));
    EXPECT_EQ(Tap.Status(), TQBX_StyledListView_ShortLongTap_Helper::TStatus_Enum::Status_PuoiAccettare);
}

TEST_F(ListViewTapTest, InEditModeNoShortTapIsReported) {
    LV.SetEditMode(true);
    Tocca(10, LV.Item(0));
    EXPECT_TRUE(Tapped.isEmpty());
    // Although no tap is reported, the release must still clear the pressed state.
    EXPECT_FALSE(Tap.IsMouseDown());
}

TEST_F(ListViewTapTest, RealClicksGoThroughTheSignals) {
    // Unlike the fixture's Tap, which is fed by hand, this helper is connected to the list's own
    // signals.
    TQBX_StyledListView_ShortLongTap_Helper wired;
    wired.AssociaListViewSegnali(&LV);
    QList<TQBX_ListViewItem*> got;
    wired.OnShortTap = [&](TQBX_ListViewItem* a_lvi, bool&) { got.append(a_lvi); };
    Click(LV.viewport(), QPoint(20, 60));   // second row
    // The list reports this click as the last row; the helper sees the press at 400, below 132,
    // and drops it.
    Click(LV.viewport(), QPoint(20, 400));  // empty area
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], LV.Item(1));
    // Ends the connection to the list: the next click hits the second row and still adds nothing.
    wired.PrimaDiChiamareFree();
    Click(LV.viewport(), QPoint(20, 60));
    EXPECT_EQ(got.size(), 1);
}

TEST(TListView_RightButton_Scopo, DisplayTexts) {
    using E = TListView_RightButton_Scopo_Enum;
    EXPECT_EQ(TListView_RightButton_Scopo_Helper::ToDisplayText(E::ListView_RightButton_Scopo_NonPresente), QString());
    EXPECT_EQ(TListView_RightButton_Scopo_Helper::ToDisplayText(E::ListView_RightButton_Scopo_Edit), u"Edit"_s);
    EXPECT_EQ(TListView_RightButton_Scopo_Helper::ToDisplayText(E::ListView_RightButton_Scopo_Delete), u"Delete"_s);
}

// --- the row view-model helper ---

TEST(TListView_Row_ViewModel_Helper, UpdateBuildsHeadersAndRowsWithTheirTags) {
    TQBX_ListView lv;
    TListView_Row_ViewModel_Helper helper(&lv);
    List list;
    AddRow(list, u"A"_s, true);
    Row* r1 = AddRow(list, u"Uno"_s);
    Row* r2 = AddRow(list, u"Due"_s);
    AddRow(list, u"B"_s, true);
    Row* r3 = AddRow(list, u"Tre"_s);
    r2->SetDetail(u"dettaglio"_s);
    helper.Update(&list);
    EXPECT_EQ(helper.HeaderCount(), 2);
    EXPECT_EQ(helper.RowCount(), 3);
    // Counts the rows under the latest header: B has one, while the two under A are no longer
    // included.
    EXPECT_EQ(helper.RowCount_InHeader(), 1);
    ASSERT_EQ(lv.Count(), 5);
    // Headers carry the tag -1, and rows carry the id of their view-model.
    EXPECT_EQ(lv.Item(0)->Tag(), -1);
    EXPECT_EQ(lv.Item(3)->Tag(), -1);
    EXPECT_EQ(lv.Item(0)->Purpose(), TQBX_ListItemPurpose::Header);
    EXPECT_EQ(lv.Item(1)->Tag(), r1->ViewModelId());
    EXPECT_EQ(lv.Item(2)->Detail(), u"dettaglio"_s);
    EXPECT_EQ(lv.Item(4)->Tag(), r3->ViewModelId());
    EXPECT_EQ(helper.LastRow(), lv.Item(4));
    EXPECT_EQ(helper.LastHeader(), lv.Item(3));
    EXPECT_EQ(helper.LastRowHeight(), 44);
    EXPECT_EQ(helper.Height(), 2 * lv.HeaderHeight() + 3 * 44);
    EXPECT_GE(helper.AltezzaTotaleCalcolataDelLV(), 100);
    // The total never goes below 100, so the expected value is the larger of 100 and the summed
    // heights.
    EXPECT_EQ(helper.AltezzaTotaleCalcolataDelLV(), std::max(100, 2 * lv.HeaderHeight() + 3 * 44));

    // A click's tag leads back to the row.
    EXPECT_EQ(list.Find_ByViewModelId(int32_t(lv.Item(2)->Tag())), r2);

    // Rebuilding starts the counts again.
    helper.Update(QList<Row*>{});
    EXPECT_EQ(lv.Count(), 0);
    EXPECT_EQ(helper.HeaderCount(), 0);
    EXPECT_EQ(helper.AltezzaTotaleCalcolataDelLV(), 100);
    // Filled again so that the null update that follows has rows to remove. The cast there picks
    // the overload that takes a list pointer.
    helper.Update(&list);
    helper.Update(static_cast<List*>(nullptr));
    EXPECT_EQ(lv.Count(), 0);
}

TEST(TListView_Row_ViewModel_Helper, FindSelectUpdateAndDeleteByTag) {
    TQBX_ListView lv;
    TListView_Row_ViewModel_Helper helper(&lv);
    List list;
    Row* a = AddRow(list, u"a"_s);
    Row* b = AddRow(list, u"b"_s);
    helper.Update(&list);
    EXPECT_TRUE(helper.SelectRow_ByTag(b->ViewModelId()));
    EXPECT_EQ(lv.ItemIndex(), 1);
    // No row has this tag, so the call returns false.
    EXPECT_FALSE(helper.SelectRow_ByTag(-5));
    helper.DeselezionaRiga();
    EXPECT_EQ(lv.ItemIndex(), -1);

    // Changing the view-model is not enough for this check: UpdateRow copies the new text into the
    // item that carries the same id.
    b->SetText(u"bee"_s);
    helper.UpdateRow(b);
    EXPECT_EQ(lv.Item(1)->Text(), u"bee"_s);

    // This row belongs to the test and not to the list. The true passed to AddItem selects the new
    // item, index 2.
    Row added;
    added.SetText(u"c"_s);
    helper.AddItem(&added, true);
    EXPECT_EQ(lv.Count(), 3);
    EXPECT_EQ(lv.ItemIndex(), 2);
    EXPECT_EQ(helper.RowCount(), 3);

    EXPECT_FALSE(helper.DeleteRow(123456789));
    EXPECT_TRUE(helper.DeleteRow(a->ViewModelId()));
    EXPECT_EQ(lv.Count(), 2);
    EXPECT_EQ(helper.RowCount(), 3);  // counters are not changed by a delete
    EXPECT_EQ(helper.FindRow_ByTag(a->ViewModelId()), nullptr);
}

TEST(TListView_Row_ViewModel_Helper, CheckedTagsSkipHeaders) {
    TQBX_ListView lv;
    TListView_Row_ViewModel_Helper helper(&lv);
    List list;
    AddRow(list, u"H"_s, true);
    Row* a = AddRow(list, u"a"_s);
    AddRow(list, u"b"_s);
    Row* c = AddRow(list, u"c"_s);
    helper.Update(&list);
    // The result tells the mode before the call: false the first time, true the second, when edit
    // mode is already on.
    EXPECT_FALSE(helper.ImpostaEditMode(true));
    EXPECT_TRUE(helper.ImpostaEditMode(true));
    // The header's mark is set on purpose: the results below must contain the tags of a and c and
    // nothing for row 0.
    lv.Item(0)->SetChecked(true);  // a header
    lv.Item(1)->SetChecked(true);
    lv.Item(3)->SetChecked(true);
    EXPECT_EQ(helper.GetCheckedItemsArray_Tag(), (QList<int32_t>{a->ViewModelId(), c->ViewModelId()}));
    // Starts at -1, so a count that was never written would show; with a null list it must become
    // 0.
    int32_t count = -1;
    EXPECT_EQ(TQBXListViewUtils::CheckedItems_ByTag(&lv, count).size(), 2);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(TQBXListViewUtils::CheckedItems_ByTag(nullptr, count).isEmpty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TQBXListViewUtils::Find_ListViewItem_ByTag(nullptr, 1), nullptr);
}

TEST(TListView_Row_ViewModel_Helper, RowsTakeTheirHeightTextOptionsAndPictureSide) {
    TQBX_ListView lv;
    TListView_Row_ViewModel_Helper helper(&lv);
    // The options are set before Update, which copies them to the rows as it builds them.
    helper.SetRowHeight_Default(60);
    helper.SetTextBold(true);
    helper.SetTextOffsetY(-4);
    helper.SetImageHeight(0);
    List list;
    Row* r = AddRow(list, u"a"_s);
    r->SetDetailTextWidth(120);
    helper.Update(&list);
    TQBX_ListViewItem* lvi = lv.Item(0);
    EXPECT_EQ(lvi->Height(), 60);
    EXPECT_TRUE(lvi->TextObject().Bold);
    EXPECT_EQ(lvi->TextObject().OffsetY, -4);
    EXPECT_EQ(lvi->DetailObject().Width, 120);
    // An image height of 0 gives the 48 by 48 size.
    EXPECT_EQ(lvi->ImageSize(), QSizeF(48, 48));
    EXPECT_EQ(helper.RowsHeight(), 60);
    helper.SetImageHeight(24);
    helper.Update_ItemObjects_Image(lvi);
    EXPECT_EQ(lv.ImageSize(), QSizeF(24, 24));
    EXPECT_EQ(lv.EditModeImageSize(), QSizeF(24, 24));
    EXPECT_EQ(lvi->ImageSize(), QSizeF(24, 24));
    // A negative default is not passed on: -3 ends as a height of 0 on the item.
    helper.SetRowHeight_Default(-3);
    helper.UpdateRow(lvi, r);
    EXPECT_EQ(lvi->Height(), 0);
}

TEST(TListView_Row_ViewModel_Helper, PicturesAndColourSwatches) {
    QTemporaryDir dir;
    TQBX_ListView lv;
    TListView_Row_ViewModel_Helper helper(&lv);
    List list;
    Row* own = AddRow(list, u"own"_s);
    QImage pic(10, 6, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::green);
    // A bitmap assigned to the row and one loaded from a file both keep their natural 10 by 6
    // size.
    own->AssignBitmap(&pic);
    Row* fromFile = AddRow(list, u"file"_s);
    ASSERT_TRUE(pic.save(dir.path() + u"/p.png"_s));
    fromFile->SetImageName(dir.path() + u"/p.png"_s);
    Row* missing = AddRow(list, u"missing"_s);
    missing->SetImageName(dir.path() + u"/none.png"_s);
    missing->SetColor(0xFFFF0000);  // the picture name wins over the colour
    Row* circle = AddRow(list, u"circle"_s);
    circle->SetColor(0xFFFFFFFF);
    Row* square = AddRow(list, u"square"_s);
    square->SetColor(0xFFFFFFFF);
    square->SetColor_Shape(TQBX_ListViewColorShape_Enum::ListViewColorShape_Rect);
    Row* plain = AddRow(list, u"plain"_s);
    helper.Update(&list);

    EXPECT_EQ(lv.Item(0)->Bitmap().size(), QSize(10, 6));
    EXPECT_EQ(lv.Item(1)->Bitmap().size(), QSize(10, 6));
    const QImage m = lv.Item(2)->Bitmap();
    // The file cannot be loaded, so the row gets a transparent 48 by 48 picture, and the red set
    // on it does not appear.
    EXPECT_EQ(m.size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(m.pixel(24, 24)), 0);
    // White disc with a light-grey outline, white square with a cadet-blue one (44 = row height).
    const QImage c = lv.Item(3)->Bitmap();
    ASSERT_EQ(c.size(), QSize(44, 44));
    EXPECT_EQ(QColor(c.pixel(22, 22)), QColor(Qt::white));
    // With no shape set the swatch is a disc, so its corner pixel stays transparent.
    EXPECT_EQ(qAlpha(c.pixel(0, 0)), 0);
    const QColor rim = QColor::fromRgba(c.pixel(22, 0));
    // The upper rim must be darker than white, or a white disc would have no visible outline.
    EXPECT_LT(rim.red(), 250);
    const QImage s = lv.Item(4)->Bitmap();
    ASSERT_EQ(s.size(), QSize(44, 44));
    EXPECT_EQ(QColor(s.pixel(1, 22)), QColor(0x5F, 0x9E, 0xA0));
    EXPECT_EQ(QColor(s.pixel(22, 22)), QColor(Qt::white));
    // A row with neither picture nor colour gets a single transparent pixel, not a null image.
    EXPECT_EQ(lv.Item(5)->Bitmap().size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(lv.Item(5)->Bitmap().pixel(0, 0)), 0);
    (void)plain;
}

TEST(TListView_Row_ViewModel_Helper, ADefaultLibraryPictureForRowsWithoutOne) {
    // The loader is static and so shared by all helpers. It answers false for an id it does not
    // know and fills the image for 5.
    TListView_Row_ViewModel_Helper::SetImageLibraryLoader([](int32_t a_id, QImage& a_bmp) {
        if (a_id != 5) return false;
        a_bmp = QImage(7, 7, QImage::Format_ARGB32_Premultiplied);
        a_bmp.fill(Qt::blue);
        return true;
    });
    TQBX_ListView lv;
    TListView_Row_ViewModel_Helper helper(&lv);
    helper.SetImageIID_Default(5);
    List list;
    AddRow(list, u"a"_s);
    helper.Update(&list);
    EXPECT_EQ(lv.Item(0)->Bitmap().size(), QSize(7, 7));
    // Reset at the end, otherwise the loader would stay in place for the tests that run later in
    // the same process.
    TListView_Row_ViewModel_Helper::SetImageLibraryLoader(nullptr);
}

// Overrides the hooks of the helper to set an option and to count how often the base class calls
// them.
class TRigheContate : public TListView_Row_ViewModel_Helper {
public:
    using TListView_Row_ViewModel_Helper::TListView_Row_ViewModel_Helper;
    void InizializzaOpzioni() override { SetRowHeight_Default(30); }
    void AssociaDissociaListView(TQBX_ListView* a_lv, bool a_associa) override {
        // Counts associations with a real list; the dissociating call leaves the number alone.
        if (a_associa && a_lv) ++Associazioni;
    }
    void RigaAggiornata(TQBX_ListViewItem*, TListView_Row_ViewModel_Base*) override { ++Aggiornate; }
    int Associazioni = 0;
    int Aggiornate = 0;
};

TEST(TListView_Row_ViewModel_Helper, DescendantsGetTheirOptionsAndRowHooks) {
    TQBX_ListView lv;
    // Made through Create because virtual calls in a base constructor do not reach the overrides
    // of a derived class. Here both hooks have run by the time it returns: one association, row
    // height 30.
    auto helper = TListView_Row_ViewModel_Helper::Create<TRigheContate>(&lv);
    EXPECT_EQ(helper->Associazioni, 1);
    EXPECT_EQ(helper->RowHeight_Default(), 30);
    List list;
    AddRow(list, u"a"_s);
    AddRow(list, u"b"_s);
    helper->Update(&list);
    EXPECT_EQ(helper->Aggiornate, 2);
    // The hook runs even without an item and a row, so overrides must cope with null pointers.
    helper->UpdateRow(nullptr, nullptr);  // also told with nothing
    EXPECT_EQ(helper->Aggiornate, 3);
    EXPECT_EQ(lv.Item(0)->Height(), 30);
    helper->PrimaDiChiamareFree();
    EXPECT_EQ(helper->ListView(), nullptr);
}

TEST(TListView_Row_ViewModel_Helper, ListWithRowsLooksRight) {
    QWidget window;
    window.resize(360, 330);
    // The window owns the list, and the helper, declared later, is destroyed before both.
    auto* lv = new TQBX_ListView(&window);
    lv->setGeometry(0, 0, 360, 330);
    TListView_Row_ViewModel_Helper helper(lv);
    List list;
    AddRow(list, u"Ombrelloni"_s, true);
    Row* r1 = AddRow(list, u"Ombrellone 12"_s);
    r1->SetDetail(u"Fila 2, settore Nord"_s);
    r1->SetColor(0xFF1E90FF);
    r1->SetColor_Text(u"12"_s);
    Row* r2 = AddRow(list, u"Ombrellone 13"_s);
    r2->SetColor(0xFFFFFFFF);
    Row* r3 = AddRow(list, u"Lettino"_s);
    r3->SetColor(0xFFDAA520);
    r3->SetColor_Shape(TQBX_ListViewColorShape_Enum::ListViewColorShape_Rect);
    AddRow(list, u"Cabine"_s, true);
    AddRow(list, u"Cabina 1"_s)->SetDetail(u"Senza colore"_s);
    helper.Update(&list);
    // Index 2 is "Ombrellone 13": the header is 0 and r1 is 1.
    lv->Item(2)->SetAccessory(TQBX_ListItemAccessory::More);
    EXPECT_TRUE(helper.SelectRow_ByTag(r2->ViewModelId()));
    window.show();
    Attendi(50);
    const QImage shot = Istantanea(&window, u"uikitb_listview"_s);
    // The picture is measured in device pixels, so the window size is multiplied by the ratio: at
    // 2 it is 720 by 660.
    EXPECT_EQ(shot.size(), QSize(360, 330) * shot.devicePixelRatio());
}

}  // namespace
