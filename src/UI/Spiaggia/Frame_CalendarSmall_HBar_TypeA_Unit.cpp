/*
 * Shows one spot's days as a scrollable column of squares, under a title bar and above a legend
 * that folds. Aggiorna stores the inputs and blanks the picture; AggiornaBitmap or AggiornaBitmap2
 * must follow to draw it. A drawing fills the image and the list of day rectangles together, and a
 * tap is looked up in that list, passed to the bookings list and answered with a new drawing. The
 * spots, the state and the bookings list are borrowed, so they must stay alive until the next
 * Aggiorna replaces them. Scrolling and resizing redo the placement and the two edge shadows, not
 * the drawing.
 */
#include "UI/Spiaggia/Frame_CalendarSmall_HBar_TypeA_Unit.h"

#include <QElapsedTimer>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "Modelli/Disegno/LegendaStato_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CalendarSmall_HBar_TypeA_Unit_detail {
namespace {
// The top and bottom margins are added to the drawn height: a drawing 400 high gives a container
// of 416.
constexpr int kImageTop = 12, kImageRight = 0, kImageBottom = 4, kImageWidth = 240;
// Heights of the legend container, open and folded; folded, the strip has no room for the content
// under the header.
constexpr int kLegendaAperta = 212, kLegendaChiusa = 33;
// The same blue and violet as the borders of the "Oggi" and "Selezionato" squares in the legend,
// so a change here must be made there too.
constexpr uint32_t kOggi = 0xFF1E90FF, kSelezionato = 0xFF9400D3;
const QString kHintChiudi = u"Tocca per chiudere la legenda"_s;
const QString kHintApri = u"Tocca per aprire la legenda"_s;

// The translucent light-green ring that marks a tap for 300 ms.
class TCerchioTap : public QWidget {
public:
    explicit TCerchioTap(QWidget* a_parent) : QWidget(a_parent) {
        // The marker lies over the calendar image and must not take the next tap away from the
        // viewport.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(41, 34);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The top byte is the alpha: 0xB3 is 179 of 255, about 70 percent opaque.
        p.setBrush(QColor::fromRgba(0xB390EE90));
        // Half a pixel off each side keeps the smoothed edge inside the widget: 41 by 34 leaves an
        // ellipse of 40 by 33.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QWidget* Quadrato(QWidget* a_parent, const QString& a_css) {
    auto* q = new QWidget(a_parent);
    q->setAttribute(Qt::WA_StyledBackground, true);
    q->setFixedSize(18, 18);
    q->setStyleSheet(a_css);
    return q;
}

// Ombre_Aggiorna casts the graphics effect set here to QGraphicsOpacityEffect without a check, so
// each shadow must be made by this function or carry the same kind of effect. The label owns the
// effect.
QLabel* Ombra(QWidget* a_parent, const QString& a_nome) {
    auto* q = new QLabel(a_parent);
    q->setAttribute(Qt::WA_TransparentForMouseEvents);
    q->setScaledContents(true);
    q->setPixmap(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(a_nome)));
    q->setGraphicsEffect(new QGraphicsOpacityEffect(q));
    q->hide();
    return q;
}

// Turns a hidden length in pixels into a shadow's opacity, rising over the first 40: 10 gives
// 0.25, 40 or more gives 1. Zero or less, as when the content is shorter than the viewport, gives
// no shadow.
qreal Opacita(int a_v) { return a_v <= 0 ? 0.0 : a_v < 40 ? a_v / 40.0 : 1.0; }
}  // namespace
}  // namespace Frame_CalendarSmall_HBar_TypeA_Unit_detail

namespace CSHB = Frame_CalendarSmall_HBar_TypeA_Unit_detail;

TFrame_CalendarSmall_HBar_TypeA::TFrame_CalendarSmall_HBar_TypeA(QWidget* AOwner) : QWidget(AOwner) {
    // Numbers the instances, so that each frame gets an object name of its own, ending in 1, 2 and
    // so on.
    static std::atomic<int> s_contatore{0};
    setObjectName(QStringLiteral("Frame_CalendarSmall_HBar_TypeA%1").arg(++s_contatore));
    resize(277, 629);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 4);
    l->setSpacing(0);
    lyCalendar = new QWidget(this);
    l->addWidget(lyCalendar);
    auto* lc = new QVBoxLayout(lyCalendar);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);

    rCalendar_Back = new QWidget(lyCalendar);
    rCalendar_Back->setObjectName(u"rCalendar_Back"_s);
    rCalendar_Back->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by name keeps the background on this widget alone; a bare rule would spread to
    // its children.
    rCalendar_Back->setStyleSheet(u"#rCalendar_Back{background:#F3FFE0;}"_s);
    // From here on events can reach eventFilter while most members are still null, which is why it
    // starts with a guard.
    rCalendar_Back->installEventFilter(this);
    lc->addWidget(rCalendar_Back, 1);
    auto* lb = new QVBoxLayout(rCalendar_Back);
    lb->setContentsMargins(1, 0, 1, 0);
    lb->setSpacing(0);

    rStatoDelPosto = new QWidget(rCalendar_Back);
    rStatoDelPosto->setObjectName(u"rStatoDelPosto"_s);
    rStatoDelPosto->setAttribute(Qt::WA_StyledBackground, true);
    rStatoDelPosto->setStyleSheet(u"#rStatoDelPosto{background:#EFFFCD;}"_s);
    rStatoDelPosto->setFixedHeight(50);
    auto* ls = new QHBoxLayout(rStatoDelPosto);
    ls->setContentsMargins(4, 0, 4, 0);
    imgCalendarToolbarSpot = new QLabel(rStatoDelPosto);
    imgCalendarToolbarSpot->setFixedSize(50, 38);
    imgCalendarToolbarSpot->setAlignment(Qt::AlignCenter);
    txtStatoDelPosto = new QLabel(u"Stato del posto"_s, rStatoDelPosto);
    txtStatoDelPosto->setStyleSheet(u"color:#82A301;font-size:13px;font-weight:bold;"_s);
    ls->addWidget(imgCalendarToolbarSpot);
    ls->addWidget(txtStatoDelPosto, 1);
    lb->addWidget(rStatoDelPosto);

    vsbCalendar = new QScrollArea(rCalendar_Back);
    vsbCalendar->setFrameShape(QFrame::NoFrame);
    vsbCalendar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The container is sized by hand: its width in Immagine_Posiziona, its height in
    // AggiornaBitmap2.
    vsbCalendar->setWidgetResizable(false);
    vsbCalendar->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    vsbCalendar->viewport()->setAutoFillBackground(false);
    vsbCalendar->setToolTip(u"Tocca un giorno prenotato (colore rosso) per selezionare la prenotazione corrispondente"_s);
    vsbCalendar->viewport()->setCursor(Qt::PointingHandCursor);
    // The container and the image ignore the mouse, so presses land on the viewport and arrive in
    // its coordinates.
    vsbCalendar->viewport()->installEventFilter(this);
    // Made without a parent because setWidget, a few lines below, takes ownership.
    lyCalendar_ImageContainer = new QWidget;
    lyCalendar_ImageContainer->setAutoFillBackground(false);
    lyCalendar_ImageContainer->setAttribute(Qt::WA_TransparentForMouseEvents);
    vsbCalendar->setWidget(lyCalendar_ImageContainer);
    FImageStato = new QLabel(lyCalendar_ImageContainer);
    FImageStato->setAttribute(Qt::WA_TransparentForMouseEvents);
    FImageStato->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CircleCalendarImageClick = new CSHB::TCerchioTap(lyCalendar_ImageContainer);
    CircleCalendarImageClick->hide();
    lb->addWidget(vsbCalendar, 1);
    connect(vsbCalendar->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { (void)TUIExceptionGuard::Esegui(u"TFrame_CalendarSmall_HBar_TypeA.Scroll"_s, [&] { vsbCalendarViewportPositionChange(); }); });

    // Children of the background and in no layout, so they can float over the scroll area;
    // Ombre_Aggiorna gives them their geometry.
    img_shadow_top = CSHB::Ombra(rCalendar_Back, u"img_shadow_top_500_80"_s);
    img_shadow_bottom = CSHB::Ombra(rCalendar_Back, u"img_shadow_bottom_500_80"_s);

    // The legend: a header that folds it and the four kinds of square.
    rCalendarLegend_Container = new QWidget(lyCalendar);
    rCalendarLegend_Container->setObjectName(u"rCalendarLegend_Container"_s);
    rCalendarLegend_Container->setAttribute(Qt::WA_StyledBackground, true);
    rCalendarLegend_Container->setStyleSheet(u"#rCalendarLegend_Container{background:#F1E7F4;}"_s);
    rCalendarLegend_Container->setFixedHeight(CSHB::kLegendaAperta);
    lc->addWidget(rCalendarLegend_Container);
    auto* lg = new QVBoxLayout(rCalendarLegend_Container);
    lg->setContentsMargins(0, 0, 0, 0);
    lg->setSpacing(0);
    auto* header = new QWidget(rCalendarLegend_Container);
    header->setObjectName(u"rCalendarLegend_Header"_s);
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(u"#rCalendarLegend_Header{background:#EDE1F1;}"_s);
    header->setFixedHeight(34);
    auto* lh = new QHBoxLayout(header);
    lh->setContentsMargins(8, 2, 4, 2);
    auto* Text2 = new QLabel(u"§  Legenda  §"_s, header);
    Text2->setStyleSheet(u"color:#6A4A74;font-size:13px;"_s);
    auto* fold = new QLabel(u"▽"_s, header);
    fold->setObjectName(u"rCalendarLegend_ShowHide"_s);
    fold->setAlignment(Qt::AlignCenter);
    fold->setFixedSize(50, 30);
    fold->setCursor(Qt::PointingHandCursor);
    fold->setToolTip(u"Visualizza o nasconde la legenda"_s);
    fold->setStyleSheet(u"#rCalendarLegend_ShowHide{color:#6A4A74;font-size:16px;}"_s);
    fold->installEventFilter(this);
    // Setting this member opens eventFilter's guard, so it must come after the scroll area, the
    // image and the shadows that the resize handlers use.
    rCalendarLegend_ShowHide = fold;
    lh->addWidget(Text2, 1);
    lh->addWidget(fold);
    lg->addWidget(header);

    lyCalendarLegend_Content = new QWidget(rCalendarLegend_Container);
    auto* lcont = new QVBoxLayout(lyCalendarLegend_Content);
    lcont->setContentsMargins(12, 8, 8, 4);
    lcont->setSpacing(6);
    // Adds one legend row, a square and its text; the row's layout passes to lcont, which owns it
    // from then on.
    auto riga = [&](QWidget* a_quadrato, const QString& a_testo) {
        auto* r = new QHBoxLayout;
        r->setSpacing(10);
        r->addWidget(a_quadrato);
        auto* t = new QLabel(a_testo, lyCalendarLegend_Content);
        t->setStyleSheet(u"color:#333333;font-size:12px;"_s);
        r->addWidget(t, 1);
        lcont->addLayout(r);
    };
    riga(CSHB::Quadrato(lyCalendarLegend_Content, u"background:#90EE90;"_s), u"Libero"_s);
    riga(CSHB::Quadrato(lyCalendarLegend_Content, u"background:#FF4500;"_s), u"Occupato"_s);
    riga(CSHB::Quadrato(lyCalendarLegend_Content, u"background:#FFFFFF;border:2px solid #1E90FF;"_s), u"Oggi"_s);
    riga(CSHB::Quadrato(lyCalendarLegend_Content, u"background:#FFFFFF;border:2px solid #9400D3;"_s), u"Selezionato"_s);
    auto* Text1 = new QLabel(u"Tocca una data nel calendario posto in alto per individuare la prenotazione"_s, lyCalendarLegend_Content);
    Text1->setWordWrap(true);
    Text1->setStyleSheet(u"color:#6A4A74;font-size:12px;"_s);
    lcont->addWidget(Text1, 1);
    // The widget owns the effect once it is set; the member is a plain pointer for the animation
    // and Legenda_Imposta.
    FLegendContentOpacity = new QGraphicsOpacityEffect(lyCalendarLegend_Content);
    FLegendContentOpacity->setOpacity(1);
    lyCalendarLegend_Content->setGraphicsEffect(FLegendContentOpacity);
    lg->addWidget(lyCalendarLegend_Content, 1);
    FLegendAnim = new QVariantAnimation(this);
    FLegendAnim->setDuration(200);
    // Runs at each animation step. FCalendarLegen_IsOpen already holds the state being reached, so
    // the starting height is that of the opposite state.
    connect(FLegendAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // From 0 to 1: the height and the content's opacity go together.
        const qreal t = v.toReal();
        const qreal da = FCalendarLegen_IsOpen ? CSHB::kLegendaChiusa : CSHB::kLegendaAperta;
        const qreal a = FCalendarLegen_IsOpen ? CSHB::kLegendaAperta : CSHB::kLegendaChiusa;
        const QEasingCurve altezza(FCalendarLegen_IsOpen ? QEasingCurve::OutExpo : QEasingCurve::InExpo);
        const QEasingCurve opacita(QEasingCurve::OutExpo);
        // When opening, the height goes from 33 to 212: at an eased progress of 0.5 it is 33 + 179
        // * 0.5 = 122.5, rounded to 123.
        rCalendarLegend_Container->setFixedHeight(int(std::lround(da + (a - da) * altezza.valueForProgress(t))));
        const qreal o = opacita.valueForProgress(t);
        // Closing uses the reverse of the same fast curve, so the content fades early while the
        // height, on InExpo, has hardly begun to shrink.
        FLegendContentOpacity->setOpacity(FCalendarLegen_IsOpen ? o : 1 - o);
    });

    TimerCalendarImageCircleClick = new QTimer(this);
    TimerCalendarImageCircleClick->setSingleShot(true);
    TimerCalendarImageCircleClick->setInterval(300);
    connect(TimerCalendarImageCircleClick, &QTimer::timeout, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"TFrame_CalendarSmall_HBar_TypeA.TimerCalendarImageCircleClickTimer"_s,
                                        [&] { TimerCalendarImageCircleClickTimer(); });
    });

    // Made once and then cleared and refilled by the drawings, so the tap and drawing code use it
    // without a null check.
    FDest_DateRectList = std::make_unique<TCalendarSmall_DateRect_List>();
    // The static timer starts at the first call and is shared by the frames; only differences
    // between two readings have a meaning.
    FOrologio_ms = [] {
        static QElapsedTimer s_t = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return int64_t(s_t.elapsed());
    };
    // Gives the container and the image a valid width and position before anything is drawn.
    Immagine_Posiziona();
}

TFrame_CalendarSmall_HBar_TypeA::~TFrame_CalendarSmall_HBar_TypeA() {
    // The timer and the animation are child objects, deleted by the QWidget destructor after this
    // class's own members, so they are stopped while those members still exist.
    PrepareClose();
    if (FLegendAnim) FLegendAnim->stop();
}

QString TFrame_CalendarSmall_HBar_TypeA::Titolo() const { return txtStatoDelPosto->text(); }

// Null pointers are accepted: without a state the next drawing stops early, and without spots the
// title stays the plain one. The previous selection is dropped, so the next drawing outlines no
// booking.
void TFrame_CalendarSmall_HBar_TypeA::Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_topologia,
                                               const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_statoPO,
                                               const TPeriodoDiOsservazione* AObservationPeriod,
                                               TFrame_ListView_UnPosto_PiuPO* AView_POList) {
    FCelleSelezionate_Topologia_Weak = a_celleSelezionate_topologia;
    FCelleSelezionate_StatoPO_Weak = a_celleSelezionate_statoPO;
    FObservationPeriod = AObservationPeriod ? AObservationPeriod->DeepClone() : nullptr;
    // Copied, like the observation period, so the frame keeps it whatever becomes of the state
    // object.
    FDbReadPeriod = a_celleSelezionate_statoPO && a_celleSelezionate_statoPO->Periodo()
                        ? a_celleSelezionate_statoPO->Periodo()->DeepClone()
                        : nullptr;
    FView_POList_Weak = AView_POList;
    FSpotId_Current.clear();

    // The marker of a tap on the old calendar must not stay over the new one, nor its timer fire
    // later.
    CircleCalendarImageClick->hide();
    TimerCalendarImageCircleClick->stop();
    DeallocaBitmap();
    FCalendar_LastSelectedDate = 0;
    FCalendar_LastSelectedBookingId.clear();

    // New content brings the legend back open at once, even if the user had folded it.
    Legenda_Imposta(true, false);

    // The spot shown: the state's current one, found among the spots, else the first spot.
    imgCalendarToolbarSpot->clear();
    txtStatoDelPosto->setText(u"Stato del posto"_s);
    const QString corrente = a_celleSelezionate_statoPO ? a_celleSelezionate_statoPO->CellaCorrenteId() : QString();
    const TInformazioniTopologia_UnaCella* cella = nullptr;
    if (a_celleSelezionate_topologia) {
        // An empty current id skips the search, and an id not found among the spots falls back to
        // the first spot too.
        cella = corrente.isEmpty() ? nullptr : a_celleSelezionate_topologia->Find(corrente);
        if (!cella) cella = a_celleSelezionate_topologia->GetFirst();
    }
    if (cella && cella->CellaId_Exists()) {
        FSpotId_Current = cella->CellaId();
        QImage img;
        LegendaStato_CaricaImmagine(FSpotId_Current, false, &img);
        // The scaling bound is the label's 50 by 38 times the image's pixel ratio: at ratio 2 the
        // image fits in 100 by 76 pixels and still shows at label size.
        if (!img.isNull())
            imgCalendarToolbarSpot->setPixmap(QPixmap::fromImage(img.scaled(imgCalendarToolbarSpot->size() * img.devicePixelRatio(),
                                                                            Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // The call needs this variable as an argument; its value is not used afterwards.
        TIconeArea_Insieme_Enum insieme = 0;
        txtStatoDelPosto->setText(u"Stato del posto\n"_s + SpotId_ResolveCode(FSpotId_Current, insieme));
    }
}

// For redrawing after a tap: the booking numbers go into a local dictionary and are dropped, since
// the caller has no list to match with them.
void TFrame_CalendarSmall_HBar_TypeA::AggiornaBitmap() {
    QHash<QString, int32_t> d;
    AggiornaBitmap2(&d);
}

// Clears the day rectangles before anything else, so that with no state a tap finds no day left
// from an earlier drawing.
void TFrame_CalendarSmall_HBar_TypeA::AggiornaBitmap2(QHash<QString, int32_t>* ADict_BookingId_Number) {
    FDest_DateRectList->Clear();
    FGiorniEvidenziati.clear();
    if (!FCelleSelezionate_StatoPO_Weak) return;
    TBitmapQuadratiniGiorni q;
    q.FColoreSfondo = 0;
    q.FTodayHighlight = TCalendarSmall_Today_highlight_Enum::csth_Visible_UseCustomColor;
    q.FTodayHighlight_CustomColor = CSHB::kOggi;
    q.ImpostaDaStato(FCelleSelezionate_StatoPO_Weak, true, ADict_BookingId_Number);
    // Outlines need both a list to ask and a booking chosen by a tap; otherwise the day list stays
    // empty and the drawing has no selection.
    if (FView_POList_Weak && !FCalendar_LastSelectedBookingId.isEmpty()) {
        FView_POList_Weak->GetDateList_forBookingId(FCalendar_LastSelectedBookingId, FGiorniEvidenziati);
        q.FHighlightDateList_Enable = true;
        q.FHighlightDateList = FGiorniEvidenziati;
        q.FHighlightDateList_Color = CSHB::kSelezionato;
    }
    // Pixels and day rectangles come out of the same call, so a tap is looked up against exactly
    // what is on screen.
    const int32_t h = q.Disegna(FBitmap, CSHB::kImageWidth, true, FDest_DateRectList.get());
    FImageStato->setPixmap(QPixmap::fromImage(FBitmap));
    FImageStato->setFixedSize(CSHB::kImageWidth, std::max(0, h));
    lyCalendar_ImageContainer->setFixedHeight(int(std::lround(h + CSHB::kImageTop + CSHB::kImageBottom)));
    // The shadows are computed from the container's height and the scroll position, so they come
    // after the new sizes are set.
    Immagine_Posiziona();
    Ombre_Aggiorna();
}

// Drops the pixels held by the QImage and those held by the label's pixmap; the label keeps its
// width and loses its height.
void TFrame_CalendarSmall_HBar_TypeA::DeallocaBitmap() {
    FBitmap = QImage();
    FImageStato->clear();
    FImageStato->setFixedSize(CSHB::kImageWidth, 0);
}

// Only the margin changes, here and in PrepareLayout_Large: the image is 240 wide in both layouts,
// so moving it is enough and nothing is redrawn.
void TFrame_CalendarSmall_HBar_TypeA::PrepareLayout_Small() {
    FImageLeftMargin = 4;
    Immagine_Posiziona();
}

void TFrame_CalendarSmall_HBar_TypeA::PrepareLayout_Large() {
    FImageLeftMargin = 24;
    Immagine_Posiziona();
}

// Can be called more than once, and the destructor calls it as well.
void TFrame_CalendarSmall_HBar_TypeA::PrepareClose() {
    if (TimerCalendarImageCircleClick) TimerCalendarImageCircleClick->stop();
}

void TFrame_CalendarSmall_HBar_TypeA::Immagine_Posiziona() {
    // Centred across the width left after the margins, never cut by a narrow box.
    const int w = std::max(vsbCalendar->viewport()->width(), CSHB::kImageWidth);
    lyCalendar_ImageContainer->setFixedWidth(w);
    // With a viewport of 275 and a left margin of 24, x is 24 + 11 / 2 = 29; with a margin of 4 it
    // is 4 + 31 / 2 = 19. The bounds keep the image inside the container: at width 240 the sum
    // gives 12, and the limit brings it to 0.
    const int x = std::max(0, std::min(FImageLeftMargin + (w - FImageLeftMargin - CSHB::kImageRight - CSHB::kImageWidth) / 2,
                                       w - CSHB::kImageWidth));
    FImageStato->move(x, CSHB::kImageTop);
}

// The vertical scroll is added to Y so that the press is remembered as a point of the content; X
// stays in viewport coordinates.
void TFrame_CalendarSmall_HBar_TypeA::vsbCalendarMouseDown(qreal X, qreal Y) {
    FPremuto = true;
    FImageCalendar_MouseDown_X = X;
    FImageCalendar_MouseDown_Y = Y + vsbCalendar->verticalScrollBar()->value();
    FCalendar_Click_Start = FOrologio_ms();
}

// A tap is a release within 300 ms and 5 pixels of its press; anything slower or farther leaves
// the selection as it was.
void TFrame_CalendarSmall_HBar_TypeA::vsbCalendarMouseUp(qreal X, qreal Y) {
    // A release whose press was not seen here is ignored, and each press serves for one release.
    if (!FPremuto) return;
    FPremuto = false;
    const int64_t durata = FOrologio_ms() - FCalendar_Click_Start;
    if (durata > 300) return;
    const qreal yContenuto = Y + vsbCalendar->verticalScrollBar()->value();
    // Y is compared in content coordinates, so scrolling counts as movement: a still finger over
    // content that moved by 20 is no tap, while a shift of 3 and 4 gives 5 and is one.
    if (std::hypot(X - FImageCalendar_MouseDown_X, yContenuto - FImageCalendar_MouseDown_Y) > 5) return;

    // The press point on the calendar image.
    const QPointF nelContenitore(FImageCalendar_MouseDown_X + vsbCalendar->horizontalScrollBar()->value(), FImageCalendar_MouseDown_Y);
    // The day rectangles start at the image's corner: a press at 100, 80 of the container with the
    // image at 29, 12 becomes 71, 68.
    const QPointF nellImmagine = nelContenitore - QPointF(FImageStato->pos());

    // Stopped and started again, so a second quick tap gives the marker its full 300 ms at the new
    // place.
    TimerCalendarImageCircleClick->stop();
    CircleCalendarImageClick->move(int(std::lround(nelContenitore.x() - CircleCalendarImageClick->width() / 2.0)),
                                   int(std::lround(nelContenitore.y() - CircleCalendarImageClick->height() / 2.0)));
    CircleCalendarImageClick->raise();
    CircleCalendarImageClick->show();
    TimerCalendarImageCircleClick->start();

    QRectF r;
    // Zero means that no day lies under the point; the rectangle is required by the call and not
    // used here.
    const TDateTime giorno =
        FDest_DateRectList->GetDateFromPosXY(int(std::lround(nellImmagine.x())), int(std::lround(nellImmagine.y())), r);
    FCalendar_LastSelectedDate = giorno;
    // Emptied before the list is asked, so the outline of the previous booking cannot survive a
    // tap that finds none.
    FCalendar_LastSelectedBookingId.clear();
    if (giorno != 0) {
        if (FView_POList_Weak) FView_POList_Weak->SelectRow_byDate(giorno, FCalendar_LastSelectedBookingId);
    } else if (FView_POList_Weak) {
        FView_POList_Weak->DeselectRow();
    }
    // Comes last because the drawing reads the booking id that the list has just filled in.
    AggiornaBitmap();
}

void TFrame_CalendarSmall_HBar_TypeA::vsbCalendarViewportPositionChange() { Ombre_Aggiorna(); }

void TFrame_CalendarSmall_HBar_TypeA::rCalendar_BackResized() {
    Immagine_Posiziona();
    Ombre_Aggiorna();
}

// The upper shadow follows what is scrolled away above, the lower one what is still hidden below:
// with content 416 high, a viewport of 300 and a scroll of 100, 16 pixels remain and the lower
// opacity is 0.4.
void TFrame_CalendarSmall_HBar_TypeA::Ombre_Aggiorna() {
    const int y = vsbCalendar->verticalScrollBar()->value();
    FOmbraSopra = CSHB::Opacita(y);
    const int r = lyCalendar_ImageContainer->height() - (y + vsbCalendar->viewport()->height());
    FOmbraSotto = CSHB::Opacita(r);
    const QRect g = vsbCalendar->geometry();
    img_shadow_top->setGeometry(g.x(), g.y(), g.width(), 40);
    // QRect's bottom is the last row inside it, so one is added before going up by the shadow's
    // 40.
    img_shadow_bottom->setGeometry(g.x(), g.bottom() + 1 - 40, g.width(), 40);
    static_cast<QGraphicsOpacityEffect*>(img_shadow_top->graphicsEffect())->setOpacity(FOmbraSopra);
    static_cast<QGraphicsOpacityEffect*>(img_shadow_bottom->graphicsEffect())->setOpacity(FOmbraSotto);
    img_shadow_top->setVisible(FOmbraSopra > 0);
    img_shadow_bottom->setVisible(FOmbraSotto > 0);
    // Raised each time, to keep them above the scroll area, their sibling.
    img_shadow_top->raise();
    img_shadow_bottom->raise();
}

// The fold waits 60 ms, and clicks that come in the meantime are swallowed, so a double click
// folds once instead of folding and unfolding.
void TFrame_CalendarSmall_HBar_TypeA::rCalendarLegend_ShowHideClick() {
    if (FCalendarLegend_ButtonTimerExecuting) return;
    FCalendarLegend_ButtonTimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        // Cleared before the fold is tried, so that a failure there does not leave the button
        // dead.
        FCalendarLegend_ButtonTimerExecuting = false;
        (void)TUIExceptionGuard::Esegui(u"TFrame_CalendarSmall_HBar_TypeA.rCalendarLegend_ShowHideClick"_s,
                                        [&] { Legenda_Imposta(!FCalendarLegen_IsOpen, true); });
    });
}

void TFrame_CalendarSmall_HBar_TypeA::Legenda_Imposta(bool a_aperta, bool a_anima) {
    // Stopped before the flag changes, because the running animation reads the flag at each step
    // and would turn round halfway.
    FLegendAnim->stop();
    FCalendarLegen_IsOpen = a_aperta;
    rCalendarLegend_ShowHide->setToolTip(a_aperta ? CSHB::kHintChiudi : CSHB::kHintApri);
    if (!a_anima) {
        // Without the animation its handler does not run, so the end height and opacity are set
        // here directly.
        rCalendarLegend_Container->setFixedHeight(a_aperta ? CSHB::kLegendaAperta : CSHB::kLegendaChiusa);
        FLegendContentOpacity->setOpacity(a_aperta ? 1 : 0);
        return;
    }
    // The animation carries bare progress from 0 to 1; its handler turns it into height and
    // opacity.
    FLegendAnim->setStartValue(0.0);
    FLegendAnim->setEndValue(1.0);
    FLegendAnim->start();
}

void TFrame_CalendarSmall_HBar_TypeA::TimerCalendarImageCircleClickTimer() {
    TimerCalendarImageCircleClick->stop();
    CircleCalendarImageClick->hide();
    // Undoes the raise made when the tap was shown.
    CircleCalendarImageClick->lower();
}

bool TFrame_CalendarSmall_HBar_TypeA::eventFilter(QObject* a_obj, QEvent* a_event) {
    // Events of the parts made first reach here before the rest of the frame exists.
    if (!rCalendarLegend_ShowHide) return QWidget::eventFilter(a_obj, a_event);
    if (a_obj == vsbCalendar->viewport()) {
        if (a_event->type() == QEvent::MouseButtonPress || a_event->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(a_event);
            // Other buttons neither start nor end a tap.
            if (m->button() == Qt::LeftButton) {
                const QPointF p = m->position();
                const bool premuto = a_event->type() == QEvent::MouseButtonPress;
                (void)TUIExceptionGuard::Esegui(u"TFrame_CalendarSmall_HBar_TypeA.vsbCalendarMouse"_s, [&] {
                    // Both positions are relative to the viewport, as the two handlers expect; the
                    // event then goes on to the base class.
                    if (premuto) vsbCalendarMouseDown(p.x(), p.y());
                    else vsbCalendarMouseUp(p.x(), p.y());
                });
            }
        } else if (a_event->type() == QEvent::Resize) {
            // The viewport can change size on its own, for example when the vertical scroll bar
            // appears and takes some of its width.
            Immagine_Posiziona();
            Ombre_Aggiorna();
        }
    } else if (a_obj == rCalendar_Back && a_event->type() == QEvent::Resize) {
        (void)TUIExceptionGuard::Esegui(u"TFrame_CalendarSmall_HBar_TypeA.rCalendar_BackResized"_s, [&] { rCalendar_BackResized(); });
    } else if (a_obj == rCalendarLegend_ShowHide && a_event->type() == QEvent::MouseButtonRelease) {
        (void)TUIExceptionGuard::Esegui(u"TFrame_CalendarSmall_HBar_TypeA.rCalendarLegend_ShowHide"_s,
                                        [&] { rCalendarLegend_ShowHideClick(); });
        // The release on the fold button is consumed here, while the viewport's events are passed
        // on.
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}
