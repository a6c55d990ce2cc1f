/*
 * Draws a column of bars, each splitting a total into a busy and a free part, and passes a click
 * on a bar on as its 1-based position. A filling is Add_Start, one Add per row, then Add_End; bars
 * are created only when the existing ones run out, and surplus ones are hidden, not deleted.
 * Position in FList ties everything together: it fixes a bar's place, the number sent to
 * OnRowClickProc and the match with the highlighted row. Highlight messages set the selection
 * mark, independently of the filling.
 */
#include "UI/Spiaggia/Frame_Beach_RightSide_Stat_BarList_Unit.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <atomic>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stat_BarList_Unit_detail {

// Gives each bar its own object name, counting from 1 across all lists; numbers are not reused.
std::atomic<int> g_contatoreBarre{0};

// The row's name ("Fila 10") before the bar, at the labels' 14 points.
constexpr int kLarghezzaNome = 72;

QLabel* Testo(QWidget* a_parent, Qt::Alignment a_align) {
    auto* l = new QLabel(a_parent);
    QFont f = l->font();
    f.setPointSize(14);
    l->setFont(f);
    l->setAlignment(a_align | Qt::AlignVCenter);
    // Mouse events pass through the label to the bar beneath, which handles hover and click.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace Frame_Stat_BarList_Unit_detail

namespace detail_sbl = Frame_Stat_BarList_Unit_detail;

// --- one bar ---

TFrame_Stat_Bar_TextInside::TFrame_Stat_Bar_TextInside(QWidget* AParent) : QWidget(AParent) {
    setObjectName(u"Frame_Stat_Bar_TextInside%1"_s.arg(++detail_sbl::g_contatoreBarre));
    resize(388, 44);
    imgIcon = new QLabel(this);
    imgIcon->setScaledContents(true);
    imgIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgIcon->hide();
    txtSpotName = detail_sbl::Testo(this, Qt::AlignRight);
    txtSpotName->setStyleSheet(u"color:white;"_s);
    txtBusy = detail_sbl::Testo(this, Qt::AlignLeft);
    txtAvailable = detail_sbl::Testo(this, Qt::AlignLeft);
    UpdateBar(0, 0);
}

// Shared by Disponi and paintEvent, so texts and drawing stay aligned. At 388 x 44 the bar starts
// at 80, 8 and measures 300 x 28, leaving 8 points free on the right; a very narrow widget gives
// width 0, not a negative one.
QRect TFrame_Stat_Bar_TextInside::BarRect() const {
    return QRect(detail_sbl::kLarghezzaNome + 8, 8, std::max(0, width() - detail_sbl::kLarghezzaNome - 16), height() - 16);
}

void TFrame_Stat_Bar_TextInside::Disponi() {
    imgIcon->setGeometry(0, (height() - 40) / 2, 50, 40);
    // A visible icon takes 50 of the 72 points reserved for the name, leaving 22 for the text.
    const int nameX = imgIcon->isVisible() ? 50 : 0;
    txtSpotName->setGeometry(nameX, 0, detail_sbl::kLarghezzaNome - nameX, height());
    const QRect bar = BarRect();
    // The texts sit in fixed halves, whatever the busy share. For a bar 300 wide at x 80, half is
    // 150: the busy text starts at 84 and the free one at 234, each 146 wide.
    const int half = int(std::nearbyint(bar.width() / 2.0));
    txtBusy->setGeometry(bar.x() + 4, bar.y(), std::max(0, half - 4), bar.height());
    txtAvailable->setGeometry(bar.x() + half + 4, bar.y(), std::max(0, bar.width() - half - 4), bar.height());
}

void TFrame_Stat_Bar_TextInside::resizeEvent(QResizeEvent*) { Disponi(); }

void TFrame_Stat_Bar_TextInside::UpdateText(const QString& AText) { txtSpotName->setText(AText); }

void TFrame_Stat_Bar_TextInside::UpdateImage(const QString& AFilePathAndName) {
    imgIcon->setVisible(!AFilePathAndName.isEmpty());
    // Bars are reused, so the previous row's picture must go before the new one is tried; a path
    // whose file is missing then leaves the icon blank.
    imgIcon->clear();
    if (!AFilePathAndName.isEmpty() && QFileInfo::exists(AFilePathAndName)) {
        QPixmap pm;
        if (pm.load(AFilePathAndName)) imgIcon->setPixmap(pm);  // a damaged file shows no icon
    }
    Disponi();
}

void TFrame_Stat_Bar_TextInside::UpdateBar(int32_t ACount, int32_t ACountBusy) {
    // The same values feed the texts here and the widths and fills in paintEvent, so the numbers
    // and the drawing cannot disagree.
    FValues = TStat_Bar_Values::Calcola(ACount, ACountBusy);
    txtBusy->setText(FValues.TextBusy);
    txtAvailable->setText(FValues.TextAvailable);
    txtBusy->setStyleSheet(FValues.BusyFilled ? u"color:#FFFFFF;"_s : u"color:#A9A9A9;"_s);
    txtAvailable->setStyleSheet(FValues.FreeFilled ? u"color:#FFFFFF;"_s : u"color:#A9A9A9;"_s);
    update();
}

void TFrame_Stat_Bar_TextInside::SetMouseHover(bool AValue) {
    FIsMouseHover = AValue;
    update();
}

void TFrame_Stat_Bar_TextInside::SetSelected(bool AValue) {
    FIsSelected = AValue;
    update();
}

void TFrame_Stat_Bar_TextInside::enterEvent(QEnterEvent*) { SetMouseHover(true); }
void TFrame_Stat_Bar_TextInside::leaveEvent(QEvent*) { SetMouseHover(false); }

// Qt sends the release to the widget that was pressed even when the pointer has left it, so
// dragging off the bar before letting go cancels the click.
void TFrame_Stat_Bar_TextInside::mouseReleaseEvent(QMouseEvent* a_event) {
    if (rect().contains(a_event->position().toPoint()) && OnClick) OnClick();
}

void TFrame_Stat_Bar_TextInside::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Background: selected, hovered, or nothing.
    if (FIsSelected) {
        p.setPen(QPen(QColor::fromRgba(0xFF1E90FF), 2));
        p.setBrush(QColor::fromRgba(FIsMouseHover ? 0x21800080 : 0x881E90FF));
        // The 2-point pen is centred on the outline; moving it in by 1 keeps the whole frame
        // inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    } else if (FIsMouseHover) {
        p.fillRect(rect(), QColor::fromRgba(0x211E90FF));
    }
    const QRect bar = BarRect();
    const int busyW = FValues.BusyWidth(bar.width());
    // The free part is drawn over the full bar and the busy part on top from the left. An unfilled
    // busy part therefore lets the free colour show through.
    const QRect freeRect = bar;
    const QRect busyRect(bar.x(), bar.y(), busyW, bar.height());
    p.setPen(QColor::fromRgba(0xFF84F3FF));
    p.setBrush(FValues.FreeFilled ? QBrush(QColor::fromRgba(0xFF007784)) : QBrush(Qt::NoBrush));
    // A 1-point outline reaches one pixel beyond the rectangle's size, so 299 x 27 is drawn to
    // cover exactly 300 x 28.
    p.drawRect(freeRect.adjusted(0, 0, -1, -1));
    if (busyW > 0) {
        p.setPen(QColor::fromRgba(0xFFEE8AFF));
        p.setBrush(FValues.BusyFilled ? QBrush(QColor::fromRgba(0xFF6C007E)) : QBrush(Qt::NoBrush));
        p.drawRect(busyRect.adjusted(0, 0, -1, -1));
    }
}

// --- the list ---

TFrame_Beach_RightSide_Stat_BarList::TFrame_Beach_RightSide_Stat_BarList(QWidget* AParent) : QWidget(AParent) {
    resize(332, 468);
    setObjectName(u"rLegenda"_s);
    // A plain QWidget subclass paints its style sheet background only with this attribute; the
    // name selector keeps the colour off the children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#rLegenda{background:#465044;}"_s);
    imgTitle = new QLabel(this);
    imgTitle->setGeometry(16, 6, 50, 39);
    txtTitle = new QLabel(this);
    txtTitle->setStyleSheet(u"color:white;font-weight:bold;"_s);
    // A long title ("Ombrellone per Fila listino") takes a second line.
    txtTitle->setWordWrap(true);
    lyContainer = new QWidget(this);
    FHighlightSubscription = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_HighlightedSpots_Message>(
        [this](const void*, const TBeachView_HighlightedSpots_Message& a_msg) {
            const auto data = TBeachView_Controller_HighlightedSpots::GetInstance().GetData();
            const bool byRow = a_msg.Id() == TBeachView_HighlightedSpots_MessageId::bvhpmid_SelectionChanged &&
                               data.Mode == THighlightedSpots_Mode::hssm_GroupBy_SpotEntityKind_PriceListRow;
            // Walks hidden bars too, so no old mark survives on a bar shown again later. Row 3
            // marks FList[2]; any other message or mode clears every mark.
            for (int i = 0; i < FList.size(); ++i) FList[i]->SetSelected(byRow && i + 1 == data.PriceListRow_Base1);
        });
}

TFrame_Beach_RightSide_Stat_BarList::~TFrame_Beach_RightSide_Stat_BarList() {
    // The subscribed lambda holds this, so it must be gone before the list is.
    TMessageManager::DefaultManager().Unsubscribe<TBeachView_HighlightedSpots_Message>(FHighlightSubscription);
}

void TFrame_Beach_RightSide_Stat_BarList::resizeEvent(QResizeEvent*) {
    txtTitle->setGeometry(16 + 50 + 4, 0, std::max(0, width() - 70), 49);
    lyContainer->setGeometry(0, 49, width(), std::max(0, height() - 49));
    // Only the width follows the list; height and vertical place stay as set when the bar was
    // created.
    for (TFrame_Stat_Bar_TextInside* b : FList) b->resize(lyContainer->width(), b->height());
}

void TFrame_Beach_RightSide_Stat_BarList::SetTitle(const QString& ATitle) { txtTitle->setText(ATitle); }

// Hides nothing yet: after a filling of five rows, one of three rewrites the first three bars and
// Add_End hides the last two.
void TFrame_Beach_RightSide_Stat_BarList::Add_Start() { FVisibleCount = 0; }

void TFrame_Beach_RightSide_Stat_BarList::Add(const QString& ADisplayText, const QString& AIconFilePathAndName,
                                              int32_t ATotalCount, int32_t ABusyCount) {
    TFrame_Stat_Bar_TextInside* bar = nullptr;
    if (FVisibleCount >= FList.size()) {
        bar = new TFrame_Stat_Bar_TextInside(lyContainer);
        bar->setCursor(Qt::PointingHandCursor);
        bar->setToolTip(u"Tocca per evidenziare i posti nel gruppo "_s + ADisplayText);
        // Bars stack in creation order, at 0, 44, 88 and so on, and are never moved, because FList
        // neither shrinks nor reorders.
        bar->setGeometry(0, FLastY, lyContainer->width(), bar->height());
        FLastY += bar->height();
        FList.append(bar);
        // Taken after the append, so the first bar gets 1, the same base the highlight comparison
        // uses.
        const int32_t tag = int32_t(FList.size());
        bar->OnClick = [this, tag] { Internal_ViewItem_Click(tag); };
    } else {
        bar = FList[FVisibleCount];
    }
    ++FVisibleCount;
    bar->setVisible(true);
    bar->UpdateText(ADisplayText);
    bar->UpdateImage(AIconFilePathAndName);
    bar->UpdateBar(ATotalCount, ABusyCount);
}

void TFrame_Beach_RightSide_Stat_BarList::Add_End() {
    for (int i = 0; i < FList.size(); ++i)
        if (i + 1 > FVisibleCount) FList[i]->setVisible(false);
}

void TFrame_Beach_RightSide_Stat_BarList::Clear() {
    imgTitle->clear();
    txtTitle->setText(u"Informazioni non disponibili"_s);
    FVisibleCount = 0;
    Add_End();
}

void TFrame_Beach_RightSide_Stat_BarList::Internal_ViewItem_Click(int32_t ATag) {
    // The delay lets the bar's mouse event finish before the receiver runs. Qt drops the call if
    // the list is destroyed meanwhile, and OnRowClickProc is checked when the timer fires, not at
    // the click.
    QTimer::singleShot(60, this, [this, ATag] {
        if (!OnRowClickProc) return;
        try {
            OnRowClickProc(ATag);
        } catch (const std::exception& e) {
            StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
        }
    });
}
