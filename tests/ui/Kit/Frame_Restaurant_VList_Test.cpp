/*
 * Tests a scrolling list that wraps tiles into rows, and an icon picker built on top of it. A fill
 * runs between a begin and an end call: each view model is first offered to a hidden tile, and a
 * new tile is made when none takes it. Mouse events go to the content widget, which finds the tile
 * under the press and tells it Down, then either Click or Cancel. Tiles are found again through
 * the id of their view model, which is also what a click reports.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/HorizontalWrap_VerticalFlow_Layout_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "UI/Kit/Frame_WrapList_SelectIcon_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/Restaurant_ScrollableItems_Definition_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Restaurant_VList_Test_detail {

using namespace kit_test;

namespace {

// A tile that writes down what the list tells it.
class TTileProva : public QWidget, public IScrollableItem_ItemView {
public:
    explicit TTileProva(std::shared_ptr<QStringList> a_log, QWidget* a_p = nullptr) : QWidget(a_p), Log(std::move(a_log)) {
        resize(134, 104);
    }
    void MessageFromScrollBox(TListItemMessageEnum a_msg) override {
        // Indexed by the numeric value of the message, so the names must keep the order of the
        // enum, starting at 0.
        static const char* nomi[] = {"None", "Down", "Cancel", "Click"};
        Log->append(QString::number(FVmId) + u':' + QString::fromLatin1(nomi[int(a_msg)]));
    }
    void SetViewModelObj(TObject* a_vm) override {
        // A null or a view model of another type gives id 0 instead of a failure.
        auto* vm = dynamic_cast<TCalvexa_Risorsa_WrapList_Item_ViewModel*>(a_vm);
        FVmId = vm ? vm->ViewModelId() : 0;
    }
    int32_t GetViewModelId() override { return FVmId; }
    int32_t FVmId = 0;
    std::shared_ptr<QStringList> Log;
};

// Encodes a plain coloured picture in memory, so the tests can hand over image bytes without
// writing a file.
QByteArray Png(QColor a_c, QSize a_s = QSize(40, 30)) {
    QImage img(a_s, QImage::Format_ARGB32_Premultiplied);
    img.fill(a_c);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

class VListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        L = std::make_unique<TFrame_Restaurant_VList>();
        L->resize(344, 300);  // 320 units for the tiles
        L->show();
        L->OnItemClick = [this](int32_t a_id) { Click.append(a_id); };
    }
    // Fills n items (reusing hidden tiles first); answers the number of tiles made.
    int Riempi(int a_n) {
        int nuovi = 0;
        Vm.clear();
        L->BeginAdd();
        for (int i = 0; i < a_n; ++i) {
            Vm.push_back(std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>());
            // False means that no hidden tile could take the view model. The new tile then gets
            // its model here, because adding it passes on just the id.
            if (!L->SetAvailableItem(134, 104, Vm.back().get())) {
                auto* t = new TTileProva(Log);
                t->SetViewModelObj(Vm.back().get());
                L->Add2(t, Vm.back()->ViewModelId());
                ++nuovi;
            }
        }
        L->EndAdd();
        return nuovi;
    }
    // Looks the tile up by id instead of by position, as a refill may hand any existing tile to an
    // item.
    QWidget* Tile(int a_i) const { return L->ItemView(Vm.at(size_t(a_i))->ViewModelId()); }
    QPointF Centro(int a_i) const { return QRectF(Tile(a_i)->geometry()).center(); }
    int Nascosti() const {
        int n = 0;
        for (QWidget* w : L->View_ToArray()) n += w->isHidden() ? 1 : 0;
        return n;
    }
    QWidget* C() const { return L->Contenuto(); }

    QTemporaryDir FDir;
    std::unique_ptr<TFrame_Restaurant_VList> L;
    // Shared because members are destroyed in reverse order: this pointer goes before the list,
    // whose tiles still hold the log.
    std::shared_ptr<QStringList> Log = std::make_shared<QStringList>();
    std::vector<std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel>> Vm;
    QList<int32_t> Click;
};

}  // namespace

TEST_F(VListTest, TilesWrapAtTheAvailableWidth) {
    EXPECT_EQ(L->GetAvailableWidth(), 320);
    EXPECT_EQ(Riempi(3), 3);
    // Two tiles fit per row: the second starts at 10 + 134 + 20 = 164 and ends at 298, and a third
    // would need far more than 320. The next row starts at 8 + 104 + 24 = 136.
    EXPECT_EQ(Tile(0)->pos(), QPoint(10, 8));
    EXPECT_EQ(Tile(1)->pos(), QPoint(164, 8));
    EXPECT_EQ(Tile(2)->pos(), QPoint(10, 8 + 104 + 24));
}

TEST_F(VListTest, ARefillReusesTheTilesAlsoAfterScrollingAndScrollsBackToTheTop) {
    ASSERT_EQ(Riempi(30), 30);  // 15 rows: far taller than the box
    QScrollBar* vsb = L->ScrollBox()->verticalScrollBar();
    ASSERT_GT(vsb->maximum(), 1000);
    const QList<QWidget*> prima = L->View_ToArray();
    for (int v : {300, 900, vsb->maximum()}) {
        vsb->setValue(v);
        // The remainder varies the fill between 20 and 26 items, for instance 26 for 300 and 24
        // for 900, so the 30 existing tiles always suffice.
        EXPECT_EQ(Riempi(20 + v % 7), 0) << v;  // no new tile while there are hidden ones
        EXPECT_EQ(vsb->value(), 0);
    }
    // Same pointers in the same order: tiles are neither replaced nor shuffled by the refills.
    EXPECT_EQ(L->View_ToArray(), prima);
    EXPECT_EQ(Riempi(20), 0);
    // Of 30 tiles 20 are in use. Item 19 falls in row 9, second column, which puts it at y = 8 + 9
    // * 128 = 1160.
    EXPECT_EQ(Nascosti(), 10);
    // The shown tiles stand for the new items, in order, on the wrap grid.
    EXPECT_EQ(Tile(19)->pos(), QPoint(164, 8 + 9 * (104 + 24)));
    EXPECT_EQ(Riempi(31), 1);  // only the item beyond the existing tiles needs a new one
    EXPECT_EQ(L->View_ToArray().size(), 31);
}

TEST_F(VListTest, ATapOnATileIsReportedByItsViewModelId) {
    Riempi(3);
    // Tile geometry is in the coordinates of the content widget, so the centre can be passed to it
    // unchanged.
    Mouse(C(), QEvent::MouseButtonPress, Centro(1));
    // A small shift of 5 units each way, still on the same tile, does not spoil the click.
    Mouse(C(), QEvent::MouseMove, Centro(1) + QPointF(5, 5));
    Mouse(C(), QEvent::MouseButtonRelease, Centro(1) + QPointF(5, 5));
    const int32_t id = Vm[1]->ViewModelId();
    EXPECT_EQ(Click, QList<int32_t>{id});
    EXPECT_EQ(*Log, (QStringList{QString::number(id) + u":Down"_s, QString::number(id) + u":Click"_s}));
}

// Each of the four cases ends a press in its own way and must log Down followed by Cancel. Twelve
// tiles make six rows, enough for the box to scroll.
TEST_F(VListTest, ADragScrollHoldOrSlideToANeighbourIsNoClick) {
    Riempi(12);
    const QString id0 = QString::number(Vm[0]->ViewModelId());
    // A drag of 25 units.
    Mouse(C(), QEvent::MouseButtonPress, Centro(0));
    Mouse(C(), QEvent::MouseMove, Centro(0) + QPointF(0, 25));
    Mouse(C(), QEvent::MouseButtonRelease, Centro(0) + QPointF(0, 25));
    EXPECT_EQ(*Log, (QStringList{id0 + u":Down"_s, id0 + u":Cancel"_s}));
    // The content scrolls by more than 20 units under the finger.
    Log->clear();
    Mouse(C(), QEvent::MouseButtonPress, Centro(0));
    // One unit past the limit of 20. The press is dropped by the scrolling itself, before the
    // finger is lifted.
    L->ScrollBox()->verticalScrollBar()->setValue(21);
    EXPECT_FALSE(L->IsMouseDown());
    // The release after a cancelled press must add nothing, neither a Click nor a second Cancel.
    Mouse(C(), QEvent::MouseButtonRelease, Centro(0));
    EXPECT_EQ(*Log, (QStringList{id0 + u":Down"_s, id0 + u":Cancel"_s}));
    L->ScrollBox()->verticalScrollBar()->setValue(0);
    // Held longer than 400 ms.
    Log->clear();
    Mouse(C(), QEvent::MouseButtonPress, Centro(0));
    // No mouse event arrives here; the press expires while the wait lets time pass.
    ASSERT_TRUE(AttendiFinche([&] { return !L->IsMouseDown(); }));
    Mouse(C(), QEvent::MouseButtonRelease, Centro(0));
    EXPECT_EQ(*Log, (QStringList{id0 + u":Down"_s, id0 + u":Cancel"_s}));
    // With gaps of 10: pressed at the right edge of a tile, released 13 units on, over its neighbour.
    L->SetDistances(10, 24);
    // The refill places the tiles with the new gaps and leaves two of them shown.
    Riempi(2);
    Click.clear();
    Log->clear();
    const QString primo = QString::number(Vm[0]->ViewModelId());
    const QPointF bordo(Tile(0)->geometry().right(), Centro(0).y());
    // QRect::right() is the last column inside the rectangle, so a gap of 10 shows as a difference
    // of 11. Releasing 13 units on lands 2 units inside the neighbour, and the move is shorter
    // than the 25 unit drag above: the change of tile is what cancels.
    ASSERT_EQ(Tile(1)->geometry().left() - Tile(0)->geometry().right(), 11);
    Mouse(C(), QEvent::MouseButtonPress, bordo);
    Mouse(C(), QEvent::MouseButtonRelease, bordo + QPointF(13, 0));
    EXPECT_TRUE(Click.isEmpty());
    EXPECT_EQ(*Log, (QStringList{primo + u":Down"_s, primo + u":Cancel"_s}));
}

TEST_F(VListTest, ATileWithoutTheInterfaceIsPlacedButNeverReported) {
    L->BeginAdd();
    auto* plain = new QWidget();
    plain->resize(134, 104);
    L->Add2(plain, 99);
    L->EndAdd();
    // Adding a tile makes the content widget its parent, which also takes over deleting it.
    EXPECT_EQ(plain->parentWidget(), C());
    const QPointF c = QRectF(plain->geometry()).center();
    Mouse(C(), QEvent::MouseButtonPress, c);
    Mouse(C(), QEvent::MouseButtonRelease, c);
    EXPECT_TRUE(Click.isEmpty());
}

// --- the icon wrap list built on it ---

class WrapListSelectIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        W = std::make_unique<TFrame_WrapList_SelectIcon>();
        W->resize(400, 400);
        W->show();
        W->OnItemClickProc = [this](const QString& a_id) { Scelte.append(a_id); };
    }
    void Riempi(const QStringList& a_nomi, bool a_conStream) {
        W->BeginAdd();
        // The path is just a name in an empty temporary folder, no file is written. Without bytes
        // a tile therefore has no source for its picture.
        for (const QString& n : a_nomi)
            W->Add_ImageFile(FDir.filePath(n), a_conStream ? std::make_unique<QByteArray>(Png(Qt::red)) : nullptr);
        W->EndAdd();
    }
    TFrame_WrapList_SelectIcon_Item* Tile(int a_i) const {
        // Goes from position to view model to id to tile, and gives null if the view is not an
        // icon tile.
        const auto vms = W->ViewModelList()->ToArray();
        return qobject_cast<TFrame_WrapList_SelectIcon_Item*>(W->View_WrapList()->ItemView(vms.at(a_i)->ViewModelId()));
    }
    void Tocca(int a_i) {
        const QPointF c = QRectF(Tile(a_i)->geometry()).center();
        Mouse(W->View_WrapList()->Contenuto(), QEvent::MouseButtonPress, c);
        Mouse(W->View_WrapList()->Contenuto(), QEvent::MouseButtonRelease, c);
    }
    QTemporaryDir FDir;
    std::unique_ptr<TFrame_WrapList_SelectIcon> W;
    QStringList Scelte;
};

TEST_F(WrapListSelectIconTest, TilesShowTheirPicturesFromTheBytesOnceAndRefillsMakeNoNewTiles) {
    Riempi({u"a.png"_s, u"b.png"_s, u"c.png"_s, u"d.png"_s, u"e.png"_s}, true);
    ASSERT_EQ(W->View_WrapList()->View_ToArray().size(), 5);
    // This list uses a margin of 24 and a gap of 12, so the second tile starts at 24 + 134 + 12 =
    // 170.
    EXPECT_EQ(Tile(0)->pos(), QPoint(24, 24));
    EXPECT_EQ(Tile(1)->pos(), QPoint(24 + 134 + 12, 24));
    EXPECT_TRUE(Tile(0)->ImmagineVisibile());
    EXPECT_EQ(Tile(0)->ImmagineItem().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(W->ViewModelList()->ToArray().at(0)->ImageStream(), nullptr);  // the bytes served once
    SalvaPng(W.get(), u"kit2-wraplist"_s);
    // Shown again without bytes and with no file: the picture stays empty.
    TFrame_WrapList_SelectIcon_Item* t0 = Tile(0);
    // Setting the same model again reloads the picture instead of keeping the old one; with the
    // bytes used up the result is a null image.
    t0->SetViewModel(W->ViewModelList()->ToArray().at(0));
    EXPECT_TRUE(t0->ImmagineItem().isNull());

    // Clearing drops the items but keeps the five tiles. Three are taken again and two stay
    // hidden.
    W->Clear();
    Riempi({u"x.png"_s, u"y.png"_s, u"z.png"_s}, false);
    EXPECT_EQ(W->View_WrapList()->View_ToArray().size(), 5);
    int nascosti = 0;
    for (QWidget* w : W->View_WrapList()->View_ToArray()) nascosti += w->isHidden() ? 1 : 0;
    EXPECT_EQ(nascosti, 2);
    EXPECT_EQ(W->ViewModelList()->Count(), 3);
}

TEST_F(WrapListSelectIconTest, TwoQuickTapsDeliverOneChoice70msLater) {
    Riempi({u"a.png"_s, u"b.png"_s}, true);
    Tocca(1);
    EXPECT_EQ(Tile(1)->LastMsgFromSB(), TListItemMessageEnum::lim_Click);
    EXPECT_EQ(Tile(1)->ColoreBack(), TFrame_WrapList_SelectIcon_Item::kColoreBack_Premuto);
    // Comes while the first choice is still waiting to be delivered, and is ignored: the first tap
    // wins.
    Tocca(0);
    EXPECT_TRUE(Scelte.isEmpty());
    ASSERT_TRUE(AttendiFinche([&] { return !Scelte.isEmpty(); }));
    // Waits past the 70 ms delay once more, so that a wrongly queued second choice would show up
    // in the list.
    Attendi(120);
    EXPECT_EQ(Scelte, QStringList{FDir.filePath(u"b.png"_s)});
    EXPECT_EQ(Tile(1)->ColoreBack(), TFrame_WrapList_SelectIcon_Item::kColoreBack);
    // After delivery the tile has its normal colour back and the list accepts taps again.
    Tocca(0);
    ASSERT_TRUE(AttendiFinche([&] { return Scelte.size() == 2; }));
    EXPECT_EQ(Scelte.last(), FDir.filePath(u"a.png"_s));
}

TEST_F(WrapListSelectIconTest, AForeignViewModelIsRefused) {
    TFrame_WrapList_SelectIcon_Item tile;
    TObject estraneo;
    try {
        tile.SetViewModelObj(&estraneo);
        // Reached when the call returns normally; it ends the test as failed.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    // Null is accepted, unlike a foreign type, and leaves the tile with id 0.
    tile.SetViewModelObj(nullptr);
    EXPECT_EQ(tile.GetViewModelId(), 0);
}

}  // namespace Frame_Restaurant_VList_Test_detail
