#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "../Kit/KitUiTestSupport.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"


namespace Buttons_PaintBoxController_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;
using Style = TButtons_PaintBoxController_ButtonStyle;

// Texts measure as many units as the number in them.
qreal Misura(const QString& a_text) { return a_text.toDouble(); }

// Sets just the text and leaves the other fields at their defaults, so that the text widths are
// what tells the buttons of a layout case apart.
std::vector<TButtonPB_Description> Pulsanti(std::initializer_list<const char*> a_testi) {
    std::vector<TButtonPB_Description> b;
    for (const char* t : a_testi) {
        TButtonPB_Description d;
        d.Text = QString::fromLatin1(t);
        b.push_back(d);
    }
    return b;
}

// The pointers refer to the elements of a_b itself: it must outlive them and must not grow while
// they are in use. The layout writes its rectangles through them, which is why the test can read
// the results from b.
std::vector<TButtonPB_Description*> Puntatori(std::vector<TButtonPB_Description>& a_b) {
    std::vector<TButtonPB_Description*> p;
    for (auto& b : a_b) p.push_back(&b);
    return p;
}

// One layout case: the style and width go in, while Larghezze and X0 are the expected button
// widths and the left edge of the first button.
struct LayoutCaso {
    Style Stile;
    qreal Larghezza;
    std::vector<qreal> Larghezze;
    qreal X0;
};

TEST(ButtonsPaintBoxLayout, UniformWidthsWhenTheyFitElseOwnWidthsElseFromTheLeft) {
    // Each width is the text's measure plus 18: 50 gives 68, 30 gives 48, 20 gives 38. Centring
    // halves what is left: (400 - 220) / 2 = 90, (200 - 170) / 2 = 15, and (400 - 204) / 2 = 98
    // for the toolbar. At 150 even the 170 of the own widths doesn't fit, so X0 is 0. The last
    // case needs exactly 220 of 220 and keeps uniform widths: an exact fit still counts as
    // fitting.
    const LayoutCaso casi[] = {
        {Style::bpbcbs_Rounded, 400, {68, 68, 68}, 90},   // 68 x 3 + 16 = 220, centred
        {Style::bpbcbs_Rounded, 200, {68, 48, 38}, 15},   // own widths: 154 + 16 = 170
        {Style::bpbcbs_Rounded, 150, {68, 48, 38}, 0},    // still too wide: from the left
        {Style::bpbcbs_Toolbar, 400, {68, 68, 68}, 98},   // no gaps: 204
        {Style::bpbcbs_Rounded_Normal, 220, {68, 68, 68}, 0},
    };
    for (const auto& c : casi) {
        auto b = Pulsanti({"50", "30", "20"});
        auto p = Puntatori(b);
        ASSERT_TRUE(TButtons_PaintBoxController::CalcolaLayout(p, c.Stile, QSizeF(c.Larghezza, 40), Misura));
        const qreal gap = c.Stile == Style::bpbcbs_Toolbar ? 0 : 8;
        // Rebuilds the expected left edges by running along the row. For the 200 case they are 15,
        // then 15 + 68 + 8 = 91, then 91 + 48 + 8 = 147. Vertically, a height of 40 leaves 4 units
        // above and below a button of 32.
        qreal x = c.X0;
        for (size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i].Rect, QRectF(x, 4, c.Larghezze[i], 32)) << c.Larghezza << " #" << i;
            x += c.Larghezze[i] + gap;
        }
    }
    // An empty row has no layout, and the calculation says so by returning false.
    std::vector<TButtonPB_Description*> nessuno;
    EXPECT_FALSE(TButtons_PaintBoxController::CalcolaLayout(nessuno, Style::bpbcbs_Rounded, QSizeF(100, 40), Misura));
}

class ButtonsPaintBoxTest : public ::testing::Test {
protected:
    // Prepares the widget alone. The controller comes later, from each test, because the style is
    // given to its constructor.
    void SetUp() override {
        FBox = std::make_unique<QWidget>();
        FBox->resize(300, 44);
        FBox->show();
    }
    // The tags 10, 20 and 30 differ from the indexes 0, 1 and 2 on purpose, so a method that mixed
    // up the two would fail. The callback records indexes, not tags.
    void Crea(Style a_stile) {
        FCtl = std::make_unique<TButtons_PaintBoxController>(FBox.get(), a_stile);
        FCtl->Add(QStringLiteral("Uno"), 10, 0);
        FCtl->Add(QStringLiteral("Due"), 20, 0xFFFF0000);
        FCtl->Add(QStringLiteral("Tre"), 30, 0);
        FCtl->PrepareViewItems();
        FCtl->SetOnSelectionChangedProc([this](int32_t i) { FClic.push_back(i); });
    }
    // Needs an index that exists and a row already prepared: the pointer is used without a check,
    // and the centre is taken from the laid out rectangle.
    QPoint Centro(int i) const {
        return FCtl->TButtons_PaintBoxController_GetButtonByIndex(i)->Rect.center().toPoint();
    }
    // Declared before the controller and so destroyed after it, because the controller works on a
    // raw pointer to this widget.
    std::unique_ptr<QWidget> FBox;
    std::unique_ptr<TButtons_PaintBoxController> FCtl;
    std::vector<int32_t> FClic;
};

TEST_F(ButtonsPaintBoxTest, ClickSelectsTheButtonAndCallsTheClosure) {
    Crea(Style::bpbcbs_Rounded);
    EXPECT_EQ(FCtl->SelectedIndex(), -1);
    EXPECT_EQ(FCtl->SelectedTag(), -1);
    kit_test::Tap(FBox.get(), Centro(1));
    EXPECT_EQ(FCtl->SelectedIndex(), 1);
    EXPECT_EQ(FCtl->SelectedTag(), 20);
    EXPECT_EQ(FClic, std::vector<int32_t>{1});
    // Gives a delayed clearing, such as the push button style has, the time to show itself if it
    // wrongly applied to a selector too.
    Attendi(150);
    EXPECT_EQ(FCtl->SelectedIndex(), 1);  // a selector keeps its selection
}

TEST_F(ButtonsPaintBoxTest, ClickInAGapOrOnADisabledButtonDoesNothing) {
    Crea(Style::bpbcbs_Rounded);
    const QRectF r0 = FCtl->TButtons_PaintBoxController_GetButtonByIndex(0)->Rect;
    // Three units past the right edge of the first button falls inside the gap of 8 that this
    // style leaves before the next one.
    kit_test::Tap(FBox.get(), QPoint(int(r0.right()) + 3, int(r0.center().y())));
    kit_test::Tap(FBox.get(), QPoint(2, 2));
    // The argument is a tag: 30 belongs to the button at index 2, the one tapped next.
    FCtl->SetButtonEnabled(30, false);
    kit_test::Tap(FBox.get(), Centro(2));
    EXPECT_TRUE(FClic.empty());
    EXPECT_EQ(FCtl->SelectedIndex(), -1);
    FCtl->SetButtonEnabled(30, true);
    kit_test::Tap(FBox.get(), Centro(2));
    // A single entry also proves that the tap made while the button was disabled was dropped, not
    // kept for later.
    EXPECT_EQ(FClic, std::vector<int32_t>{2});
}

TEST_F(ButtonsPaintBoxTest, PushButtonShowsTheSelectionBrieflyAndTheClosureRunsAtOnce) {
    Crea(Style::bpbcbs_Rounded_Normal);
    kit_test::Tap(FBox.get(), Centro(0));
    // Has to be read before any wait, since the selection of a push button goes back to -1 by
    // itself.
    EXPECT_EQ(FCtl->SelectedIndex(), 0);
    EXPECT_EQ(FClic, std::vector<int32_t>{0});
    ASSERT_TRUE(AttendiFinche([&] { return FCtl->SelectedIndex() == -1; }));
}

// The box is one stop of the keyboard. A selector: Right and Left choose the next or the one
// before as a click does, past a disabled one, stopping at the row's ends. A row of push buttons:
// the arrows highlight one, Enter or Space press it as a click does.
TEST_F(ButtonsPaintBoxTest, TheArrowsChooseOrHighlightAndEnterPressesAPushButton) {
    struct TCaso {
        Style Stile;
        std::vector<Qt::Key> Tasti;
        std::vector<int32_t> Clic;
        int32_t Selezionato;  // after the keys (a push button's clears by itself later)
    };
    // Index 1 is disabled in every case. Two Rights from no selection therefore go to 0 and then
    // to 2, and a third finds no further button and adds no callback. Two Lefts go to 2 and then
    // to 0, and Return on a selector adds nothing to {2, 0}.
    const TCaso casi[] = {
        {Style::bpbcbs_Toolbar, {Qt::Key_Right}, {0}, 0},                          // from none: the first
        {Style::bpbcbs_Toolbar, {Qt::Key_Right, Qt::Key_Right}, {0, 2}, 2},         // past the disabled one
        {Style::bpbcbs_Toolbar, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, {0, 2}, 2},  // the row's end
        {Style::bpbcbs_Rounded, {Qt::Key_Left}, {2}, 2},                            // from none, back: the last
        {Style::bpbcbs_Rounded, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}, {2, 0}, 0},
        {Style::bpbcbs_Rounded_Normal, {Qt::Key_Right, Qt::Key_Right}, {}, -1},     // a highlight only
        {Style::bpbcbs_Rounded_Normal, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}, {2}, 2},
        {Style::bpbcbs_Rounded_Normal, {Qt::Key_Return}, {0}, 0},                   // none highlighted: the first
    };
    for (const TCaso& c : casi) {
        Crea(c.Stile);
        // The list belongs to the fixture and would otherwise carry the clicks of one case into
        // the next.
        FClic.clear();
        FCtl->SetButtonEnabled(20, false);
        EXPECT_TRUE(FBox->focusPolicy() & Qt::TabFocus);
        for (const Qt::Key k : c.Tasti) QTest::keyClick(FBox.get(), k);
        EXPECT_EQ(FClic, c.Clic) << int(c.Stile) << " after " << c.Tasti.size() << " keys";
        EXPECT_EQ(FCtl->SelectedIndex(), c.Selezionato) << int(c.Stile) << " after " << c.Tasti.size() << " keys";
        // The assignment in Crea builds the new controller before it destroys the old one. Freeing
        // it here keeps two controllers from sharing the box and both answering its keys.
        FCtl.reset();
    }
}

TEST_F(ButtonsPaintBoxTest, PendingClearDiesWithTheController) {
    Crea(Style::bpbcbs_Rounded_Normal);
    // Taken now because Centro needs the controller, which is gone by the second tap.
    const QPoint p = Centro(0);
    kit_test::Tap(FBox.get(), p);
    FCtl.reset();
    Attendi(150);  // nothing runs on the freed controller (the sanitizer build would tell)
    kit_test::Tap(FBox.get(), p);  // the box is a plain widget again
    // The one entry is from the first tap. The recording list is the fixture's, so it can still be
    // read after the controller is freed.
    EXPECT_EQ(FClic, std::vector<int32_t>{0});
}

TEST_F(ButtonsPaintBoxTest, TagsIndexesTextsAndSelectionByTag) {
    Crea(Style::bpbcbs_Toolbar);
    int32_t v = 0;
    EXPECT_TRUE(FCtl->Tag_to_Index(30, v));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(FCtl->Tag_to_Index(99, v));
    // v held 2 from the lookup before, so -1 shows that a failed lookup overwrites the output and
    // doesn't just leave it alone.
    EXPECT_EQ(v, -1);
    EXPECT_TRUE(FCtl->Index_to_Tag(1, v));
    EXPECT_EQ(v, 20);
    EXPECT_FALSE(FCtl->Index_to_Tag(3, v));
    EXPECT_EQ(v, -1);
    FCtl->SetSelectedTag(30);
    EXPECT_EQ(FCtl->SelectedIndex(), 2);
    // An unknown tag clears the selection instead of keeping the previous one, here index 2.
    FCtl->SetSelectedTag(99);
    EXPECT_EQ(FCtl->SelectedIndex(), -1);
    FCtl->ChangeText(20, QStringLiteral("Due!"));
    EXPECT_EQ(FCtl->GetText(1), QStringLiteral("Due!"));
    EXPECT_TRUE(FCtl->GetText(5).isEmpty());
    EXPECT_EQ(FCtl->TButtons_PaintBoxController_GetButtonByIndex(-1), nullptr);
    EXPECT_TRUE(FClic.empty());  // selecting in code never calls the closure
}

TEST_F(ButtonsPaintBoxTest, HoverSetsTheHandCursorAndTheHintAfterAMoment) {
    Crea(Style::bpbcbs_Rounded);
    FCtl->SetButtonHint(20, QStringLiteral("Suggerimento"));
    // Built by hand and sent directly, so it is handled before sendEvent returns and the hovered
    // index can be checked on the next line. The hint, by contrast, comes later and is waited for.
    QMouseEvent move(QEvent::MouseMove, QPointF(Centro(1)), QPointF(FBox->mapToGlobal(Centro(1))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(FBox.get(), &move);
    EXPECT_EQ(FCtl->MouseOverIndex(), 1);
    EXPECT_EQ(FBox->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(FBox->toolTip().isEmpty());
    ASSERT_TRUE(AttendiFinche([&] { return FBox->toolTip() == QStringLiteral("Suggerimento"); }));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(FBox.get(), &leave);
    EXPECT_EQ(FCtl->MouseOverIndex(), -1);
}

TEST_F(ButtonsPaintBoxTest, ToolbarSingleButtonIsRoundedOnItsLeftCornersOnly) {
    FCtl = std::make_unique<TButtons_PaintBoxController>(FBox.get(), Style::bpbcbs_Toolbar);
    // Without text no glyph can cover the pixels sampled at the corners.
    FCtl->Add(QString(), 1, 0);
    FCtl->PrepareViewItems();
    FCtl->SetSelectedIndex(0);
    QImage img(FBox->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    FCtl->Disegna(p);
    // Painting must be finished before the pixels of the image are read.
    p.end();
    const QRectF r = FCtl->TButtons_PaintBoxController_GetButtonByIndex(0)->Rect;
    const QRgb blu = QColor::fromRgba(0xFF0066FF).rgb();
    // The right edge of a QRectF is x plus width, already outside the fill, hence the - 1; the
    // same goes for the bottom. The two right corners are filled to the tip, while on the left the
    // rounding leaves the corner pixel without the blue.
    EXPECT_EQ(img.pixel(int(r.right()) - 1, int(r.top())), blu);
    EXPECT_EQ(img.pixel(int(r.right()) - 1, int(r.bottom()) - 1), blu);
    EXPECT_NE(img.pixel(int(r.left()), int(r.top())), blu);
    EXPECT_NE(img.pixel(int(r.left()), int(r.bottom()) - 1), blu);
}

// What each state of a button fills, per style, over the row's own background.
TEST_F(ButtonsPaintBoxTest, FillsFollowTheStateAndTheStyle) {
    // The two flags say whether a plain and a disabled button paint a fill of their own, or let
    // the row's background show through.
    struct Caso {
        Style Stile;
        bool NormaleRiempito, DisabilitatoRiempito;
    };
    const Caso casi[] = {{Style::bpbcbs_Rounded, false, false},
                         {Style::bpbcbs_Rounded_Normal, false, false},
                         {Style::bpbcbs_Toolbar, true, true}};
    auto disegna = [&] {
        QImage img(FBox->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        FCtl->Disegna(p);
        p.end();
        return img.convertToFormat(QImage::Format_ARGB32);
    };
    for (const auto& c : casi) {
        FCtl = std::make_unique<TButtons_PaintBoxController>(FBox.get(), c.Stile);
        // Must be painted before the buttons are added: it is the reference that tells a filled
        // button from one that shows the background.
        const QImage vuoto = disegna();  // no buttons: the background alone
        // Here tags equal indexes, so the calls below may use either. Button 0 becomes the
        // selected one, 1 the disabled one, 2 the hovered one, and 3 stays plain.
        for (int i = 0; i < 4; ++i) FCtl->Add(QString(), i, 0);
        FCtl->PrepareViewItems();
        FCtl->SetSelectedIndex(0);
        FCtl->SetButtonEnabled(1, false);
        const QPoint sopra = Centro(2);
        QMouseEvent move(QEvent::MouseMove, QPointF(sopra), QPointF(FBox->mapToGlobal(sopra)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(FBox.get(), &move);
        ASSERT_EQ(FCtl->MouseOverIndex(), 2);
        const QImage img = disegna();
        auto px = [&](int i) { return img.pixel(Centro(i)); };
        auto sfondo = [&](int i) { return vuoto.pixel(Centro(i)); };
        const int stile = int(c.Stile);
        EXPECT_EQ(px(0), QColor::fromRgba(0xFF0066FF).rgb()) << stile;  // selected: in every style
        EXPECT_EQ(px(2), qRgb(255, 255, 255)) << stile;                 // hovered
        // Compares the same point with and without buttons, so the check holds whatever background
        // the style paints there.
        EXPECT_EQ(px(1) != sfondo(1), c.DisabilitatoRiempito) << stile;
        EXPECT_EQ(px(3) != sfondo(3), c.NormaleRiempito) << stile;
        // Grey means red and blue nearly equal: 200 against 197 passes with a difference of 3. The
        // blue of the next check has to exceed red by more than 40.
        if (c.DisabilitatoRiempito) EXPECT_LE(std::abs(qRed(px(1)) - qBlue(px(1))), 4) << stile;  // grey
        if (c.NormaleRiempito) EXPECT_GT(qBlue(px(3)), qRed(px(3)) + 40) << stile;   // blue
    }
}

}  // namespace
