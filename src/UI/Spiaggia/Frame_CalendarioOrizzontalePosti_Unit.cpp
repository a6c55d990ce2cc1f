/*
 * Draws a horizontal strip of one hundred days, underlines the observed period and reports the day
 * the user picks through FOnDateClickProc. Prepare stores the periods and calls Disegna, which
 * rebuilds the image together with the list of day rectangles; mouse and keyboard both find days
 * through that list. A press ends as a click, turns into a drag of the strip, or is cancelled when
 * the strip scrolls for another reason. Rectangles are kept in strip coordinates while the mouse
 * speaks in viewport coordinates, and the horizontal scroll value is the difference between the
 * two.
 */
#include "UI/Spiaggia/Frame_CalendarioOrizzontalePosti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CalendarioOrizzontalePosti_Unit_detail {
constexpr int kGiorni = 100;
// Pixels of movement still taken as a click; the same limit decides when a press becomes a drag.
constexpr int kSogliaClick = 3;

// The style of the day frame; the alpha of the colour is dropped, so 0xFF1E90FF becomes #1e90ff.
QString Stile(uint32_t a_stroke) {
    return u"#rSelectedDate{background:rgba(255,255,255,34);border:2px solid %1;border-radius:3px;}"_s.arg(
        QColor::fromRgba(a_stroke).name(QColor::HexRgb));
}
}  // namespace Frame_CalendarioOrizzontalePosti_Unit_detail

namespace HC = Frame_CalendarioOrizzontalePosti_Unit_detail;

TFrame_CalendarioOrizzontalePosti::TFrame_CalendarioOrizzontalePosti(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_CalendarioOrizzontalePosti"_s);
    resize(600, 50);
    // A stop of the keyboard: the arrows go from day to day, Enter observes the day.
    setFocusPolicy(Qt::TabFocus);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    hsb = new QScrollArea(this);
    hsb->setObjectName(u"hsb"_s);
    hsb->setFrameShape(QFrame::NoFrame);
    hsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hsb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hsb->setWidgetResizable(false);
    // The content and its children ignore the mouse, so the viewport gets the events and shows
    // this cursor.
    hsb->viewport()->setCursor(Qt::PointingHandCursor);
    // Without tracking, moves would arrive only with a button held and there would be no hover.
    hsb->viewport()->setMouseTracking(true);
    hsb->viewport()->installEventFilter(this);
    hsb->setToolTip(
        u"Mouse sinistro per impostare un giorno. Mouse destro oppure tasto [Maiuscole] per impostare la data finale del periodo."_s);
    v->addWidget(hsb);
    // No parent is given because setWidget takes ownership further down.
    auto* contenuto = new QWidget();
    contenuto->setObjectName(u"hsbContent"_s);
    contenuto->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Image1 = new QLabel(contenuto);
    Image1->setObjectName(u"Image1"_s);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Image1->move(0, 0);
    // A child of the content and not of the viewport, so the frame scrolls along with its day.
    rSelectedDate = new QWidget(contenuto);
    rSelectedDate->setObjectName(u"rSelectedDate"_s);
    rSelectedDate->setAttribute(Qt::WA_StyledBackground, true);
    rSelectedDate->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    rSelectedDate->setStyleSheet(HC::Stile(FPerimerColor_Normal));
    rSelectedDate->hide();
    hsb->setWidget(contenuto);
    // Connected before the first drawing, so any scrolling, whether from code or from the user,
    // goes through ViewportPosition_Changed.
    connect(hsb->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ViewportPosition_Changed(); });

    // Starts as a child of the frame; Popup_Show may move it to the window, which the destructor
    // takes into account.
    CRMouseHoverPopup = new QWidget(this);
    CRMouseHoverPopup->setObjectName(u"CRMouseHoverPopup"_s);
    CRMouseHoverPopup->setAttribute(Qt::WA_StyledBackground, true);
    // The pop-up must not take the mouse from whatever lies below it.
    CRMouseHoverPopup->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    CRMouseHoverPopup->setFixedSize(113, 113);
    CRMouseHoverPopup->setStyleSheet(
        u"#CRMouseHoverPopup{background:#EDEDED;border:1px solid #6B7683;border-radius:3px;}"_s
        u"#txtMouseHoverPopup_Title{color:#202020;font-weight:bold;}"_s
        u"#rCount{background:white;border-radius:2px;}"_s);
    auto* ombra = new QGraphicsDropShadowEffect(CRMouseHoverPopup);
    ombra->setBlurRadius(8);
    ombra->setOffset(0, 2);
    CRMouseHoverPopup->setGraphicsEffect(ombra);
    auto* vp = new QVBoxLayout(CRMouseHoverPopup);
    vp->setContentsMargins(6, 6, 6, 6);
    vp->setSpacing(4);
    txtMouseHoverPopup_Title = new QLabel(CRMouseHoverPopup);
    txtMouseHoverPopup_Title->setObjectName(u"txtMouseHoverPopup_Title"_s);
    txtMouseHoverPopup_Title->setAlignment(Qt::AlignCenter);
    vp->addWidget(txtMouseHoverPopup_Title);
    auto* rCount = new QWidget(CRMouseHoverPopup);
    rCount->setObjectName(u"rCount"_s);
    rCount->setAttribute(Qt::WA_StyledBackground, true);
    auto* vc = new QVBoxLayout(rCount);
    vc->setContentsMargins(4, 4, 4, 4);
    txtCount = new QLabel(rCount);
    txtCount->setObjectName(u"txtCount"_s);
    txtCount->setAlignment(Qt::AlignCenter);
    txtCount->setWordWrap(true);
    vc->addWidget(txtCount);
    vp->addWidget(rCount, 1);
    CRMouseHoverPopup->hide();

    Timer_MouseHover = new QTimer(this);
    // The timer repeats by nature, but its handler stops it, so each start gives one timeout.
    Timer_MouseHover->setInterval(400);
    connect(Timer_MouseHover, &QTimer::timeout, this, [this] { Timer_MouseHoverTimer(); });
    // Gives the strip its days and its width before the first Prepare.
    Disegna();
}

TFrame_CalendarioOrizzontalePosti::~TFrame_CalendarioOrizzontalePosti() {
    // The pop-up may hang in the window, out of the frame: it goes with the frame.
    if (CRMouseHoverPopup && CRMouseHoverPopup->parentWidget() != this) delete CRMouseHoverPopup;
}

// The times of day are cut off, since the drawing steps from day to day and compares the dates for
// equality.
void TFrame_CalendarioOrizzontalePosti::Prepare(TDateTime a_dbDa, TDateTime a_dbA, TDateTime a_vistaDa, TDateTime a_vistaA) {
    FInput_Db_DateStart = DateTimeCore::DateOf(a_dbDa);
    FInput_Db_DateEnd = DateTimeCore::DateOf(a_dbA);
    FInput_View_DateStart = DateTimeCore::DateOf(a_vistaDa);
    FInput_View_DateEnd = DateTimeCore::DateOf(a_vistaA);
    Timer_MouseHover->stop();
    // The frame and the pop-up belong to a day of the old strip, which may lie elsewhere or be
    // gone after the drawing.
    DayFrame_Hide();
    Popup_Hide();
    Disegna();
    // The keyboard's day stays framed across the readings.
    if (hasFocus() && FGiornoDaTastiera > 0) GiornoDaTastiera_Mostra(FGiornoDaTastiera);
}

// Rebuilds the day rectangles, the image, the underlines and the sizes, in this order, then brings
// the observed period into view.
void TFrame_CalendarioOrizzontalePosti::Disegna() {
    if (!FDateRectList) FDateRectList = std::make_unique<TCalendarSmall_DateRect_List>();
    FDateRectList->Clear();
    TBitmapQuadratiniGiorni q;
    q.FDisegnaUnaSettimana = false;
    q.FDisegnoOrizzontale_MostraSabatoDomenica = true;
    // From today, as long as the observed days fall in the hundred days; a period observed before
    // today or beyond them gets a strip that starts a week before it, so the strip shows it.
    FBitmap_DateStart = TClock::Today();
    // With today as day 1000 the strip covers 1000 to 1099: an observed start of 1099 leaves it
    // so, while 1100 makes it start at 1093 and 990 makes it start at 983.
    if (FInput_View_DateStart > 0 &&
        (FInput_View_DateStart < FBitmap_DateStart || FInput_View_DateStart >= FBitmap_DateStart + HC::kGiorni))
        FBitmap_DateStart = FInput_View_DateStart - 7;
    FBitmap_DateEnd = FBitmap_DateStart + HC::kGiorni;
    q.ImpostaDataDa_GG(HC::kGiorni, FBitmap_DateStart);
    (void)q.Disegna(FImage, 0, false, FDateRectList.get());
    // Runs only when both ends of the period are known. The painter lives within this block, so it
    // has finished with the image before the pixmap is made from it.
    if (FInput_View_DateStart > 0 && FInput_View_DateEnd > 0) {
        QPainter p(&FImage);
        const bool unGiorno = FInput_View_DateStart == FInput_View_DateEnd;
        for (TDateTime d = FInput_View_DateStart; d <= FInput_View_DateEnd; d += 1) {
            QRectF r;
            // Days off the strip have no rectangle, so a period that runs past the edge is marked
            // for the part that shows.
            if (!FDateRectList->Date_to_RectF(d, r)) continue;
            // A period of three days gets blue, light blue and orange; a single day gets blue
            // only.
            const uint32_t c = unGiorno || d == FInput_View_DateStart ? 0xFF1E90FF : d == FInput_View_DateEnd ? 0xFFFFA500 : 0xFF87CEEB;
            p.fillRect(QRectF(r.left(), r.bottom() + 6, r.width(), 2), QColor::fromRgba(c));
        }
    }
    Image1->setPixmap(QPixmap::fromImage(FImage));
    // When the drawing reports no width, the logical one is worked out from the image: 4000 pixels
    // at ratio 2 give 2000.
    const int w = q.FImageWidth_Output > 0 ? q.FImageWidth_Output : int(std::lround(FImage.width() / FImage.devicePixelRatio()));
    Image1->resize(w, std::max(1, hsb->height()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The area does not resize its content, so this width is what sets how far the strip can
    // scroll.
    if (QWidget* c = hsb->widget()) c->resize(w, std::max(1, hsb->viewport()->height()));
    // Comes after the resizing, because a scroll value beyond the range of the old width would be
    // cut short.
    MostraGiornoOsservato();
}

void TFrame_CalendarioOrizzontalePosti::MostraGiornoOsservato() {
    // The first observed day scrolled into view, a few squares from the left edge.
    QRectF r;
    // Nothing to do without an observed start, or when that day has no rectangle on the strip.
    if (FInput_View_DateStart <= 0 || !FDateRectList || !FDateRectList->Date_to_RectF(FInput_View_DateStart, r)) return;
    QScrollBar* sb = hsb->horizontalScrollBar();
    const int vw = hsb->viewport()->width();
    if (vw <= 0) return;
    // A day already whole in view leaves the scroll where the user put it.
    if (r.left() >= sb->value() && r.right() <= sb->value() + vw) return;
    // For a day 25 wide at 1000 in a viewport of 400, the gap is the smaller of 100 and 3 * 26 =
    // 78, so the strip scrolls to 922. The gap shrinks with the viewport, which keeps the day in
    // view.
    sb->setValue(std::max(0, int(r.left()) - std::min(vw / 4, 3 * int(r.width() + 1))));
}

void TFrame_CalendarioOrizzontalePosti::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Only the heights follow the frame; the width stays that of the drawn strip.
    const int w = Image1->width();
    Image1->resize(w, std::max(1, hsb->height()));
    if (QWidget* c = hsb->widget()) c->resize(w, std::max(1, hsb->viewport()->height()));
    MostraGiornoOsservato();
}

// Adds the horizontal scroll to turn a viewport point into a strip point: x 50 with a scroll of
// 300 is 350. The strip does not scroll vertically, so y is just rounded.
QPoint TFrame_CalendarioOrizzontalePosti::ContentPos(QPointF a_pos) const {
    return QPoint(int(std::lround(a_pos.x() + hsb->horizontalScrollBar()->value())), int(std::lround(a_pos.y())));
}

// Finds the day at a viewport point, or 0 when there is none. The rectangle handed back is in
// strip coordinates, as DayFrame_Show expects, and is empty when there are no day rectangles to
// search.
TDateTime TFrame_CalendarioOrizzontalePosti::GiornoA(QPointF a_pos, QRectF& a_rect) const {
    a_rect = QRectF();
    if (!FDateRectList || FDateRectList->Count() == 0) return 0;
    const QPoint c = ContentPos(a_pos);
    QRectF grown;
    return FDateRectList->GetDateFromPosXY_Enlarge(20, 8, 4, c.x(), c.y(), grown, a_rect);
}

// False for 0, the value used for no day. Both ends count as inside, and an end that is not set
// does not limit.
bool TFrame_CalendarioOrizzontalePosti::NelleDateDisegnate(TDateTime a_day) const {
    if (a_day <= 0) return false;
    if (FBitmap_DateStart > 0 && a_day < FBitmap_DateStart) return false;
    if (FBitmap_DateEnd > 0 && a_day > FBitmap_DateEnd) return false;
    return true;
}

// The opposite way to ContentPos: takes the scroll off the day's strip rectangle. A day that is
// not drawn gives an empty rectangle.
QRectF TFrame_CalendarioOrizzontalePosti::DayRect_InViewport(TDateTime a_day) const {
    QRectF r;
    if (!FDateRectList || !FDateRectList->Date_to_RectF(a_day, r)) return QRectF();
    return r.translated(-hsb->horizontalScrollBar()->value(), 0);
}

void TFrame_CalendarioOrizzontalePosti::DayFrame_Show(const QRectF& a_rect, uint32_t a_stroke) {
    FDayFrameStroke = a_stroke;
    rSelectedDate->setStyleSheet(HC::Stile(a_stroke));
    // The frame stands 4 outside the square on each side, so a square of 24 gets a frame of 32.
    rSelectedDate->setGeometry(a_rect.adjusted(-4, -4, 4, 4).toAlignedRect());
    rSelectedDate->raise();
    rSelectedDate->show();
}

void TFrame_CalendarioOrizzontalePosti::DayFrame_Hide() { rSelectedDate->hide(); }
// Asks isHidden because isVisible would be false for as long as the window itself is not on
// screen.
bool TFrame_CalendarioOrizzontalePosti::DayFrame_Visible() const { return !rSelectedDate->isHidden(); }
QRectF TFrame_CalendarioOrizzontalePosti::DayFrame_Rect() const { return rSelectedDate->geometry(); }
bool TFrame_CalendarioOrizzontalePosti::HoverTimer_Active() const { return Timer_MouseHover->isActive(); }

// Fills the pop-up for a day and centres it on a_x, which is a viewport coordinate.
void TFrame_CalendarioOrizzontalePosti::Popup_Show(TDateTime a_day, qreal a_x) {
    txtMouseHoverPopup_Title->setText(DateToStr(a_day) + u'\n' + FormatDateTime(u"dddd"_s, a_day));
    int32_t arrivi = 0, partenze = 0;
    bool disponibili = false, contati = false;
    {
        // The map's renderer keeps these counts, maybe drawing on its own thread now.
        const auto unoAllaVolta = TDisegnaSpiaggia::UnDisegnoAllaVolta();
        // The cache pointer is used only inside this block, while unoAllaVolta is held; what
        // leaves it are two flags and two copied numbers.
        const TCache_Date_BookingCount* cache = TCache::Instance().Cache_Date_BookingCount();
        disponibili = cache != nullptr;
        contati = cache && cache->Get_Count(a_day, arrivi, partenze);
    }
    // Keeps two cases apart: no cache at all, and a cache that holds no count for this day.
    if (!disponibili) txtCount->setText(u"(dati non disponibili)"_s);
    else if (contati)
        txtCount->setText(Format(u"Arrivi: %d"_s, {int(arrivi)}) + u'\n' + Format(u"Partenze: %d"_s, {int(partenze)}));
    else txtCount->setText(u"(nessun dato)"_s);
    // With the pop-up 113 wide, a_x at 200 and the scroll area at 0, the left edge is 200 - 56.5 =
    // 143.5, rounded to 144. The top is the lower edge of the strip.
    FPopupPos = QPoint(int(std::lround(a_x - CRMouseHoverPopup->width() / 2.0 + hsb->x())), height());
    // It hangs below the strip, in the window when there is one.
    QWidget* host = window() != this ? window() : this;
    // Changing the parent hides a widget, so it is done only when the host differs, and the raise
    // and show come afterwards.
    if (CRMouseHoverPopup->parentWidget() != host) CRMouseHoverPopup->setParent(host);
    // FPopupPos is in the frame's coordinates; mapTo needs an ancestor as its target, which the
    // window is.
    CRMouseHoverPopup->move(host == this ? FPopupPos : mapTo(host, FPopupPos));
    CRMouseHoverPopup->raise();
    CRMouseHoverPopup->show();
}

void TFrame_CalendarioOrizzontalePosti::Popup_Hide() { CRMouseHoverPopup->hide(); }
bool TFrame_CalendarioOrizzontalePosti::Popup_Visible() const { return !CRMouseHoverPopup->isHidden(); }
QString TFrame_CalendarioOrizzontalePosti::Popup_Title() const { return txtMouseHoverPopup_Title->text(); }
QString TFrame_CalendarioOrizzontalePosti::Popup_Count() const { return txtCount->text(); }

// Handles a drag first and hovering after it, so the frame and the pop-up do not chase the days
// that pass under the pointer while dragging.
void TFrame_CalendarioOrizzontalePosti::Mouse_Move(QPointF a_pos) {
    // Only horizontal travel starts a drag: 3 pixels are still within a click, 4 are not.
    if (FMouseDown && !FTrascina && std::abs(ContentPos(a_pos).x() - FMouseDown_Point.x()) > HC::kSogliaClick) {
        // Past the click's reach the press becomes a drag of the strip, never a click.
        FMouseDown = false;
        FState = TSelectedDate_State::sds_CancelMouseDown;
        FDayFrameStroke = FPerimerColor_Normal;
        rSelectedDate->setStyleSheet(HC::Stile(FPerimerColor_Normal));
        FTrascina = true;
        // The start is kept in viewport coordinates, because the strip moves under the pointer
        // while it is dragged and its own coordinates would shift along.
        FTrascina_X0 = int(std::lround(a_pos.x()));
        FTrascina_Scroll0 = hsb->horizontalScrollBar()->value();
    }
    if (FTrascina) {
        // The strip follows the hand: from a scroll of 500, moving the pointer from 200 to 170
        // scrolls to 530. The scroll bar holds the value within its range.
        hsb->horizontalScrollBar()->setValue(FTrascina_Scroll0 - (int(std::lround(a_pos.x())) - FTrascina_X0));
        return;
    }
    if (!FDateRectList || FDateRectList->Count() == 0) {
        DayFrame_Hide();
        Popup_Hide();
        return;
    }
    QRectF r;
    const TDateTime d = GiornoA(a_pos, r);
    if (NelleDateDisegnate(d)) {
        // Back on a day in time, so a hide that was pending from the gap between squares is called
        // off.
        Timer_MouseHover->stop();
        DayFrame_Show(r, FMouseHover_PerimerColor);
        Popup_Show(d, a_pos.x());
    } else {
        DayFrame_Hide();
        // Off the days the frame goes at once, but the pop-up stays until 400 ms after the last
        // such move, so crossing from square to square does not make it flicker.
        Timer_MouseHover->start();
    }
}

void TFrame_CalendarioOrizzontalePosti::Mouse_Down(Qt::MouseButton a_button, QPointF a_pos) {
    if (a_button != Qt::LeftButton && a_button != Qt::RightButton) return;
    QRectF r;
    const TDateTime d = GiornoA(a_pos, r);
    // A press outside the days records nothing, so it can become neither a click nor a drag.
    if (d <= 0) {
        DayFrame_Hide();
        Popup_Hide();
        return;
    }
    FMouseDown = true;
    FTrascina = false;
    FMouseDown_Button = a_button;
    // Kept in strip coordinates, to be compared with the points of later moves and of the release.
    FMouseDown_Point = ContentPos(a_pos);
    // The click reports the day found here, at the press, even if the release falls a few pixels
    // away on its neighbour.
    FMouseDown_Date = d;
    FState = TSelectedDate_State::sds_MouseDown;
    Timer_MouseHover->stop();
    DayFrame_Show(r, FMouseHover_PerimerColor);
    Popup_Show(d, a_pos.x());
}

void TFrame_CalendarioOrizzontalePosti::Mouse_Up(Qt::MouseButton a_button, QPointF a_pos) {
    // A drag has already cleared FMouseDown, so its release ends the drag here and goes no further
    // than the test below.
    FTrascina = false;
    if (a_button != Qt::LeftButton && a_button != Qt::RightButton) return;
    if (!FMouseDown) return;
    // The state of the press is closed before the callback runs, so a callback that prepares the
    // strip again finds no press pending.
    FMouseDown = false;
    FState = TSelectedDate_State::sds_MouseUp;
    FDayFrameStroke = FPerimerColor_Normal;
    rSelectedDate->setStyleSheet(HC::Stile(FPerimerColor_Normal));
    const QPoint su = ContentPos(a_pos);
    // Both directions count here: 3 across and 3 down is a click, 4 straight down is not, although
    // it starts no drag either.
    if (std::abs(su.x() - FMouseDown_Point.x()) <= HC::kSogliaClick && std::abs(su.y() - FMouseDown_Point.y()) <= HC::kSogliaClick &&
        FOnDateClickProc)
        FOnDateClickProc(FMouseDown_Date, FMouseDown_Button == Qt::RightButton ? TCalendarMouseAction::cms_MouseRight
                                                                               : TCalendarMouseAction::cms_MouseLeft);
}

// Scrolling that is not a drag cancels a pending press, because the days have moved away from the
// point pressed. During a drag the press is already cancelled, so there is nothing to do.
void TFrame_CalendarioOrizzontalePosti::ViewportPosition_Changed() {
    if (FTrascina) return;
    if (FMouseDown) {
        FMouseDown = false;
        FState = TSelectedDate_State::sds_CancelMouseDown;
    }
    FDayFrameStroke = FPerimerColor_Normal;
    rSelectedDate->setStyleSheet(HC::Stile(FPerimerColor_Normal));
}

// Nothing waits here: the pop-up goes at once and the pending timer is stopped with it.
void TFrame_CalendarioOrizzontalePosti::Mouse_Leave() {
    Timer_MouseHover->stop();
    DayFrame_Hide();
    Popup_Hide();
}

void TFrame_CalendarioOrizzontalePosti::Timer_MouseHoverTimer() {
    // Stops the repetition; the next move off the days starts the timer again.
    Timer_MouseHover->stop();
    txtMouseHoverPopup_Title->clear();
    Popup_Hide();
}

// Mouse moves, presses and releases on the viewport end here with true. Exceptions, those of the
// click callback included, are logged and not let out into Qt's event delivery.
bool TFrame_CalendarioOrizzontalePosti::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == hsb->viewport()) {
        try {
            switch (a_event->type()) {
                case QEvent::MouseMove: Mouse_Move(static_cast<QMouseEvent*>(a_event)->position()); return true;
                case QEvent::MouseButtonPress: {
                    auto* me = static_cast<QMouseEvent*>(a_event);
                    Mouse_Down(me->button(), me->position());
                    return true;
                }
                case QEvent::MouseButtonRelease: {
                    auto* me = static_cast<QMouseEvent*>(a_event);
                    Mouse_Up(me->button(), me->position());
                    return true;
                }
                // Not consumed, so the base class gets the leave event as well.
                case QEvent::Leave: Mouse_Leave(); break;
                default: break;
            }
        } catch (const std::exception& e) {
            qWarning("[HorizontalCalendar] %s", qPrintable(ExceptionMessageText(e)));
        }
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Frames a day for the keyboard, scrolling as little as needed. A day off the strip is refused and
// the previous one stays, which is how the arrows stop at the two ends.
void TFrame_CalendarioOrizzontalePosti::GiornoDaTastiera_Mostra(TDateTime a_day) {
    QRectF r;
    if (!FDateRectList || !NelleDateDisegnate(a_day) || !FDateRectList->Date_to_RectF(a_day, r)) return;
    FGiornoDaTastiera = a_day;
    // In sight, a few squares from the edge it came from.
    QScrollBar* sb = hsb->horizontalScrollBar();
    const int vw = hsb->viewport()->width();
    // For squares 25 wide in a viewport of 400 the margin is the smaller of 100 and 2 * 26 = 52.
    const int margine = std::min(vw / 4, 2 * int(r.width() + 1));
    // With that margin and a scroll of 290, a day starting at 300 scrolls to 248; from a scroll of
    // 0, a day ending at 390 scrolls to 442 - 400 = 42.
    if (r.left() - margine < sb->value()) sb->setValue(std::max(0, int(r.left()) - margine));
    else if (r.right() + margine > sb->value() + vw) sb->setValue(int(r.right()) + margine - vw);
    Timer_MouseHover->stop();
    // Comes after the scrolling, because ViewportPosition_Changed puts the normal colour back on
    // the frame.
    DayFrame_Show(r, FMouseHover_PerimerColor);
    // The middle of the day is in strip coordinates, so the scroll is taken off for the pop-up.
    Popup_Show(a_day, r.center().x() - sb->value());
}

// The frame comes with the focus a key gives and goes with it; the window going to the back and
// coming again leaves it as it is.
void TFrame_CalendarioOrizzontalePosti::focusInEvent(QFocusEvent* a_event) {
    QWidget::focusInEvent(a_event);
    const Qt::FocusReason r = a_event->reason();
    if (r == Qt::MouseFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
    // From the day observed (today when it is not on the strip).
    const TDateTime d = NelleDateDisegnate(FInput_View_DateStart) ? FInput_View_DateStart : FBitmap_DateStart;
    // The keyboard's own day comes first while it is still on the strip, then the observed start,
    // then the first day drawn.
    GiornoDaTastiera_Mostra(FGiornoDaTastiera > 0 && NelleDateDisegnate(FGiornoDaTastiera) ? FGiornoDaTastiera : d);
}

void TFrame_CalendarioOrizzontalePosti::focusOutEvent(QFocusEvent* a_event) {
    QWidget::focusOutEvent(a_event);
    if (a_event->reason() == Qt::ActiveWindowFocusReason || a_event->reason() == Qt::PopupFocusReason) return;
    // Forgotten on a real loss of focus, so the next visit starts from the observed day and
    // Prepare has no day to frame again.
    FGiornoDaTastiera = 0;
    DayFrame_Hide();
    Popup_Hide();
}

void TFrame_CalendarioOrizzontalePosti::keyPressEvent(QKeyEvent* a_event) {
    const int k = a_event->key();
    // Keys with Shift, Ctrl or the like go to the base class; the keypad flag is let through
    // because the keypad's arrows and Enter carry it.
    if (a_event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(a_event);
        return;
    }
    const TDateTime da = FGiornoDaTastiera > 0 ? FGiornoDaTastiera : FInput_View_DateStart;
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        a_event->accept();
        // With no day framed yet, the first arrow only frames the observed one; the next moves.
        // With day 1000 observed, Right gives 1000 and Right again 1001.
        GiornoDaTastiera_Mostra(FGiornoDaTastiera > 0 ? da + (k == Qt::Key_Left ? -1 : 1) : da);
        return;
    }
    if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space) {
        QWidget::keyPressEvent(a_event);
        return;
    }
    // Accepted before the checks below, so Enter or Space does not pass on to the parent even when
    // there is no day to report.
    a_event->accept();
    // A left click on the day framed: that day observed.
    if (a_event->isAutoRepeat() || FGiornoDaTastiera <= 0 || !FOnDateClickProc) return;
    try {
        // Called through a copy, so the running function stays alive even if the callback replaces
        // FOnDateClickProc.
        const auto proc = FOnDateClickProc;
        proc(FGiornoDaTastiera, TCalendarMouseAction::cms_MouseLeft);
    } catch (const std::exception& e) {
        // Key events do not pass through eventFilter's handler, so a failing callback is caught
        // and logged here as well.
        qWarning("%s", qPrintable(ExceptionMessageText(e)));
    }
}
