/*
 * Shows months of days as a scrollable sheet between two toolbars and lets the user choose one day
 * or a period. FSelezione holds the choice and its rules; the handlers pass it taps and kind
 * changes, then refresh buttons, date boxes and sheet from its answers. Prepare starts each
 * showing: it applies the parameters, builds the month slots and scrolls to today. Pointer
 * positions are in viewport coordinates, and adding ViewportPosition gives the sheet coordinates
 * in which FCalendarSlots searches. An animated move to a date ends in ScrollToAni_Finish, which
 * pings the day. Closing goes through a short timer to FOnCloseProc.
 */
#include "UI/Calendario/Frame_Calendar_Multicolumn_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Calendar_Painter_Unit.h"
#include "Foundation/Calendar_SlotModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/Calendar_Style_Unit.h"
#include "Foundation/Calendar_Texts_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "UI/Calendario/Calendar_SelectedDay_AnimationController_Unit.h"
#include "UI/Calendario/TPointAnimation_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString Frame_Calendar_Multicolumn_kOrigine = u"Frame_Calendar_Multicolumn"_s;
// Also the sheet's top offset in the frame, which MouseOver_ShowHint uses to place the bubble.
constexpr int kAltezzaBarraSuperiore = 90;
constexpr int kAltezzaBarraInferiore = 57;
constexpr int kFumetto_L = 137;
constexpr int kFumetto_H = 41;
// The two box fills; SelectionBoxes_NextClickVisuals derives the outline colours from them.
constexpr uint32_t kBox_Inizio = 0xFF068FFF;
constexpr uint32_t kBox_Fine = 0xFFFF7606;

// Qt does not support exceptions thrown out of its event handlers, so the handlers here run their
// work through the guard under this unit's name.
void Esegui(const std::function<void()>& a_fn) { TUIExceptionGuard::Esegui(Frame_Calendar_Multicolumn_kOrigine, a_fn); }

// A text label of the toolbars: pixel size, colour, alignment, wrap.
QLabel* NuovaEtichetta(QWidget* a_parent, const QString& a_nome, int a_px, uint32_t a_colore,
                       Qt::Alignment a_allineamento, bool a_aCapo) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_nome);
    QFont f = l->font();
    f.setPixelSize(a_px);
    l->setFont(f);
    l->setStyleSheet(u"QLabel { color: %1; background: transparent; }"_s.arg(TKitStyle::ColoreCss(a_colore)));
    l->setAlignment(a_allineamento);
    l->setWordWrap(a_aCapo);
    // The press goes through the label to the box behind it, so a tap on a date's text counts as a
    // tap on its box.
    l->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return l;
}

void ImpostaDimensioneTesto(QLabel* a_l, int a_px) {
    QFont f = a_l->font();
    // Setting a font makes the layout compute again, and this is called after each change of the
    // selection.
    if (f.pixelSize() == a_px) return;
    f.setPixelSize(a_px);
    a_l->setFont(f);
}

QWidget* NuovoPaintBox(QWidget* a_parent, const QString& a_nome) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_nome);
    return w;
}

// A bar's content: a fixed-width layer centred in the bar, with a row of its own.
QHBoxLayout* NuovaRigaCentrata(QWidget* a_barra, QWidget*& a_strato, const QString& a_nome, int a_larghezza) {
    auto* esterna = new QHBoxLayout(a_barra);
    esterna->setContentsMargins(0, 0, 0, 0);
    // Sets the caller's pointer to the layer. The stretches on both sides keep it in the middle
    // when the bar is wider.
    a_strato = NuovoPaintBox(a_barra, a_nome);
    a_strato->setFixedWidth(a_larghezza);
    esterna->addStretch(1);
    esterna->addWidget(a_strato);
    esterna->addStretch(1);
    auto* riga = new QHBoxLayout(a_strato);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    return riga;
}

// A fixed-size piece of a bar's row, centred vertically.
QWidget* NuovoInRiga(QHBoxLayout* a_riga, const QString& a_nome, int a_larghezza, int a_altezza) {
    // The layer on which the row layout is installed becomes the parent, so a_riga must already
    // belong to a widget, as the rows of NuovaRigaCentrata do.
    QWidget* w = NuovoPaintBox(a_riga->parentWidget(), a_nome);
    w->setFixedSize(a_larghezza, a_altezza);
    a_riga->addWidget(w, 0, Qt::AlignVCenter);
    return w;
}

}  // namespace

namespace Frame_Calendar_Multicolumn_Unit {

// The sheet: a scroll area whose viewport the frame paints and handles.
class TCalendar_ScrollBox : public QAbstractScrollArea {
public:
    TCalendar_ScrollBox(TFrame_Calendar_Multicolumn* a_frame, QWidget* a_parent)
        : QAbstractScrollArea(a_parent), FFrame(a_frame) {
        setObjectName(u"vsb"_s);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The sheet never takes the focus; vsbMouseDown gives it to the frame, where the keys are
        // handled.
        setFocusPolicy(Qt::NoFocus);
        viewport()->setMouseTracking(true);
        // Qt no longer clears the viewport before a paint, so vsbPaint has to cover all of it,
        // also while there are no slots.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
        viewport()->setObjectName(u"vsbViewport"_s);
    }
    // Called by the frame's destructor. This widget is a child and is destroyed after the frame's
    // own members, so from here on its handlers must not reach the frame.
    void Stacca() { FFrame = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!FFrame) return;
        Esegui([&] {
            // A scroll area receives the paint events of its viewport, and the painter has to be
            // opened on the viewport, not on the area itself.
            QPainter p(viewport());
            FFrame->vsbPaint(p);
        });
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (FFrame && e->button() == Qt::LeftButton) Esegui([&] { FFrame->vsbMouseDown(e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (FFrame) Esegui([&] { FFrame->vsbMouseMove(e->position(), (e->buttons() & Qt::LeftButton) != 0); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (FFrame && e->button() == Qt::LeftButton) Esegui([&] { FFrame->vsbMouseUp(e); });
    }
    bool viewportEvent(QEvent* e) override {
        // The scroll area has no separate handler for the pointer leaving its viewport, so the
        // event is picked out here. The base call must stay: it passes paint, mouse and resize
        // events to the handlers above.
        if (FFrame && e->type() == QEvent::Leave) Esegui([&] { FFrame->vsbMouseLeave(); });
        return QAbstractScrollArea::viewportEvent(e);
    }
    void resizeEvent(QResizeEvent*) override {
        if (FFrame) Esegui([&] { FFrame->vsbResized(); });
    }
    // Keeps the scroll area from scrolling by itself on the arrow and page keys; an ignored key
    // goes on to the parent.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }  // the frame handles the keys

private:
    TFrame_Calendar_Multicolumn* FFrame;
};

// A start or end box: a clickable filled rectangle with an optional outline.
class TCalendar_Riquadro : public TKitRettangolo {
public:
    TCalendar_Riquadro(QWidget* a_parent, uint32_t a_colore) : TKitRettangolo(a_parent, a_colore) {}
    void ImpostaContorno(bool a_visibile, qreal a_spessore, uint32_t a_colore) {
        // Set again after each change of the selection, mostly to the same values, which then cost
        // no repaint.
        if (FContorno == a_visibile && FSpessore == a_spessore && FColoreContorno == a_colore) return;
        FContorno = a_visibile;
        FSpessore = a_spessore;
        FColoreContorno = a_colore;
        update();
    }
    bool HaContorno() const { return FContorno; }
    uint32_t ColoreContorno() const { return FColoreContorno; }

protected:
    void paintEvent(QPaintEvent* e) override {
        TKitRettangolo::paintEvent(e);
        if (!FContorno || FSpessore <= 0) return;
        QPainter p(this);
        QPen pen(TKitStyle::Colore(FColoreContorno));
        pen.setWidthF(FSpessore);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its line, so the rectangle is drawn in by half the thickness: a
        // stroke of 2 moves in by 1 and stays wholly inside the widget.
        const qreal m = FSpessore / 2;
        p.drawRect(QRectF(rect()).adjusted(m, m, -m, -m));
    }

private:
    bool FContorno = false;
    qreal FSpessore = 0;
    uint32_t FColoreContorno = 0;
};

// The hover bubble above a day.
class TCalendar_Fumetto : public QWidget {
public:
    explicit TCalendar_Fumetto(QWidget* a_parent) : QWidget(a_parent) {
        setObjectName(u"lyMouseOver"_s);
        // If the bubble took the pointer, the sheet would get a leave event and hide it, and it
        // would flicker under a resting mouse.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFixedSize(kFumetto_L, kFumetto_H);
    }
    void Imposta(const QString& a_testo, uint32_t a_colore) {
        FTesto = a_testo;
        FColore = a_colore;
        update();
    }
    const QString& Testo() const { return FTesto; }
    uint32_t Colore() const { return FColore; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Half a pixel in, the line of width 1 falls on whole pixels and is not cut at the
        // widget's edge.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(TKitStyle::Colore(0xFFFFFFFF), 1));
        p.setBrush(TKitStyle::Colore(0xBB000000));
        p.drawRoundedRect(r, 8, 8);
        QFont f = font();
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(TKitStyle::Colore(FColore));
        p.drawText(QRectF(rect()).adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextSingleLine, FTesto);
    }

private:
    QString FTesto;
    uint32_t FColore = 0xFFFFFF00;
};

// A toolbar: dark fill with a grey line on the side that faces the sheet.
class TCalendar_BarraStrumenti : public QWidget {
public:
    TCalendar_BarraStrumenti(QWidget* a_parent, const QString& a_nome, bool a_lineaSotto)
        : QWidget(a_parent), FLineaSotto(a_lineaSotto) {
        setObjectName(a_nome);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), TKitStyle::Colore(0xFF1A1A1A));
        p.setPen(QPen(TKitStyle::Colore(0xFF777777), 1));
        // The half pixel puts the line exactly on the last or the first pixel row.
        const qreal y = FLineaSotto ? height() - 0.5 : 0.5;
        p.drawLine(QPointF(0, y), QPointF(width(), y));
    }

private:
    bool FLineaSotto;
};

}  // namespace Frame_Calendar_Multicolumn_Unit

using namespace Frame_Calendar_Multicolumn_Unit;

// The order matters. The widgets come first because the button controllers attach to them, and
// style and texts come before the go-to row, which reads both. Each row is created before its
// value is set, so that the selected button shows it.
TFrame_Calendar_Multicolumn::TFrame_Calendar_Multicolumn(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_Calendar_Multicolumn"_s);
    setFocusPolicy(Qt::StrongFocus);
    resize(1024, 720);
    CreaSchermo();

    FStyle = TCalendar_Style_Factory::Create_Dark();
    FTexts = TCalendar_Texts_Factory::CreateTexts();
    lyMouseOver->hide();
    FGotoDay_Ping_AnimationController = std::make_unique<TQBX_CirclePingAnimationController>();
    FGotoDay_Ping_AnimationController->SetParams(1, 0xFFFFFFFF);

    Calendar_DayContent_ButtonsPBController_Init();
    DayContent_Set(TCalendar_DayContent::cdc_PercentBusy);
    Calendar_SelectDayOrDays_ButtonsPBController_Init();
    SelectDayOrDays_Set(TCalendar_SelectionKind::csk_OneDay);
    Calendar_CancelSave_ButtonsPBController_Init();
    Calendar_Goto_ButtonsPBController_Init();
    // SelectDayOrDays_Set ran before this row existed and skipped it, so its state is fetched now.
    // The layout follows, as the row's Init does not do it.
    GotoButtons_Update();
    FCalendar_Goto_ButtonsPBController->PrepareViewItems();

    // The pointer (and a finger, through the mouse events Qt makes of it) drags the sheet in the
    // frame's own handlers; the wheel scrolls it.
    FCalendar_SelectDayOrDays_ButtonsPBController->SetSelectedIndex(FCalendar_SelectDayOrDays_Index_OneDay);
}

// Everything that could call back is cut off while the members still exist: first the close
// closure, then the sheet and its scroll bar, then the animations. The child widgets are destroyed
// only afterwards, by the base class.
TFrame_Calendar_Multicolumn::~TFrame_Calendar_Multicolumn() {
    FOnCloseProc = nullptr;
    if (vsb) {
        vsb->Stacca();
        disconnect(vsb->verticalScrollBar(), nullptr, this, nullptr);
    }
    if (FScrollToAni) {
        FScrollToAni->stop();
        disconnect(FScrollToAni.get(), nullptr, this, nullptr);
        // The animation's target is a child of this frame, so the link is dropped before the
        // animation goes.
        FScrollToAni->SetTarget(nullptr);
        FScrollToAni.reset();
    }
    if (FGotoDay_Ping_AnimationController) {
        // Deletes the outline now, while the layer it may lie in still exists.
        FGotoDay_Ping_AnimationController->PrimaDiChiamareFree();
        FGotoDay_Ping_AnimationController.reset();
    }
    // The button rows leave their paint boxes before the widgets go.
    FCalendar_DayContent_ButtonsPBController.reset();
    FCalendar_SelectDayOrDays_ButtonsPBController.reset();
    FCalendar_Goto_ButtonsPBController.reset();
    FCalendar_CancelSave_ButtonsPBController.reset();
    FShowParams_InitialSelection.reset();
    FShowParams_Cfg.reset();
}

// ---------------------------------------------------------------------------------------------
// Screen

void TFrame_Calendar_Multicolumn::CreaSchermo() {
    // lyCalendar fills the frame and stacks top bar, sheet and bottom bar in one column. The ping
    // layer and the bubble stay out of the column: they are children of the frame and lie over it.
    lyCalendar = new QWidget(this);
    lyCalendar->setObjectName(u"lyCalendar"_s);
    TKitControlHelper::ImpostaAllineamento(lyCalendar, TKitAllineamento::Contents);
    auto* colonna = new QVBoxLayout(lyCalendar);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    // Top toolbar.
    lyCalendarToolbarTop = new TCalendar_BarraStrumenti(lyCalendar, u"lyCalendarToolbarTop"_s, true);
    lyCalendarToolbarTop->setFixedHeight(kAltezzaBarraSuperiore);
    auto* riga1 = NuovaRigaCentrata(lyCalendarToolbarTop, Layout1, u"Layout1"_s, 744);
    pbCalendarOneDay_or_ManyDays =
        NuovoInRiga(riga1, u"pbCalendarOneDay_or_ManyDays"_s, 169, kAltezzaBarraSuperiore - 28);
    riga1->addSpacing(24);
    lyCalendar_DateStart_DateEnd =
        NuovoInRiga(riga1, u"lyCalendar_DateStart_DateEnd"_s, 352, kAltezzaBarraSuperiore - 16);
    riga1->addSpacing(24);
    pnCancelSave = NuovoInRiga(riga1, u"pnCancelSave"_s, 176, kAltezzaBarraSuperiore - 28);
    riga1->addStretch(1);

    auto* rigaDate = new QHBoxLayout(lyCalendar_DateStart_DateEnd);
    rigaDate->setContentsMargins(0, 0, 0, 0);
    rigaDate->setSpacing(0);
    lyCalendar_DateStart = new QWidget(lyCalendar_DateStart_DateEnd);
    lyCalendar_DateStart->setObjectName(u"lyCalendar_DateStart"_s);
    rigaDate->addWidget(lyCalendar_DateStart, 1);
    lyCalendar_Days_and_DateEnd = new QWidget(lyCalendar_DateStart_DateEnd);
    lyCalendar_Days_and_DateEnd->setObjectName(u"lyCalendar_Days_and_DateEnd"_s);
    // Makes both date boxes equally wide: the start box gets 352 - 208 = 144, and the end box 208
    // less the 64 of the day count, also 144.
    lyCalendar_Days_and_DateEnd->setFixedWidth(208);
    rigaDate->addWidget(lyCalendar_Days_and_DateEnd);

    // Builds one date box, a title line above a date that may wrap, and stores the three new
    // widgets in the members passed by reference. Both labels are children of the coloured
    // rectangle, so its opacity and its taps cover them.
    auto costruisciBox = [](QWidget* a_contenitore, TCalendar_Riquadro*& a_rect, QLabel*& a_titolo, QLabel*& a_testo,
                            uint32_t a_colore, const QString& a_rectNome, const QString& a_titoloNome,
                            const QString& a_testoNome) {
        auto* l = new QVBoxLayout(a_contenitore);
        l->setContentsMargins(0, 0, 0, 0);
        a_rect = new TCalendar_Riquadro(a_contenitore, a_colore);
        a_rect->setObjectName(a_rectNome);
        l->addWidget(a_rect);
        auto* interno = new QVBoxLayout(a_rect);
        interno->setContentsMargins(8, 4, 8, 4);
        interno->setSpacing(0);
        a_titolo = NuovaEtichetta(a_rect, a_titoloNome, 12, 0xB3FFFFFF, Qt::AlignLeft | Qt::AlignVCenter, false);
        a_titolo->setFixedHeight(25);
        interno->addWidget(a_titolo);
        a_testo = NuovaEtichetta(a_rect, a_testoNome, 13, 0xFFFFFFFF, Qt::AlignLeft | Qt::AlignVCenter, true);
        interno->addWidget(a_testo, 1);
    };
    costruisciBox(lyCalendar_DateStart, rectSelection_DateStart, txtDateStart_Title, txtCalendar_Selection_DateStart,
                  kBox_Inizio, u"rectSelection_DateStart"_s, u"txtDateStart_Title"_s,
                  u"txtCalendar_Selection_DateStart"_s);

    auto* rigaFine = new QHBoxLayout(lyCalendar_Days_and_DateEnd);
    rigaFine->setContentsMargins(0, 0, 0, 0);
    rigaFine->setSpacing(0);
    txtCalendar_Selection_Days =
        NuovaEtichetta(lyCalendar_Days_and_DateEnd, u"txtCalendar_Selection_Days"_s, 18, 0xFFAAAAAA, Qt::AlignCenter, false);
    txtCalendar_Selection_Days->setFixedWidth(64);
    rigaFine->addWidget(txtCalendar_Selection_Days);
    lyCalendar_DateEnd = new QWidget(lyCalendar_Days_and_DateEnd);
    lyCalendar_DateEnd->setObjectName(u"lyCalendar_DateEnd"_s);
    rigaFine->addWidget(lyCalendar_DateEnd, 1);
    costruisciBox(lyCalendar_DateEnd, rectSelection_DateEnd, txtDateEnd_Title, txtCalendar_Selection_DateEnd, kBox_Fine,
                  u"rectSelection_DateEnd"_s, u"txtDateEnd_Title"_s, u"txtCalendar_Selection_DateEnd"_s);
    rectSelection_DateStart->OnTap = [this] { Esegui([this] { rectSelection_DateStartClick(); }); };
    rectSelection_DateEnd->OnTap = [this] { Esegui([this] { rectSelection_DateEndClick(); }); };

    // The sheet.
    vsb = new TCalendar_ScrollBox(this, lyCalendar);
    colonna->addWidget(lyCalendarToolbarTop);
    colonna->addWidget(vsb, 1);
    // Drag, wheel, keys and animation all change the scroll bar, so this one signal keeps press
    // state, bubble and drawing in step with each kind of scroll.
    connect(vsb->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        Esegui([this] { vsbViewportPositionChange(); });
    });

    // Bottom toolbar.
    lyCalendarToolbarBottom = new TCalendar_BarraStrumenti(lyCalendar, u"lyCalendarToolbarBottom"_s, false);
    lyCalendarToolbarBottom->setFixedHeight(kAltezzaBarraInferiore);
    colonna->addWidget(lyCalendarToolbarBottom);
    auto* riga2 = NuovaRigaCentrata(lyCalendarToolbarBottom, Layout2, u"Layout2"_s, 490);
    pbCalendarDayContentButtons =
        NuovoInRiga(riga2, u"pbCalendarDayContentButtons"_s, 217, kAltezzaBarraInferiore - 16);
    riga2->addSpacing(24);
    lyCalendar_Goto = NuovoInRiga(riga2, u"lyCalendar_Goto"_s, 248, kAltezzaBarraInferiore - 16);
    riga2->addStretch(1);
    auto* goTo = new QVBoxLayout(lyCalendar_Goto);
    goTo->setContentsMargins(0, 0, 0, 0);
    Text14 = NuovaEtichetta(lyCalendar_Goto, u"Text14"_s, 11, 0xFFDDDDDD, Qt::AlignCenter, false);
    Text14->setText(u"Vai a"_s);
    Text14->hide();
    pbCalendar_GotoButtons = NuovoPaintBox(lyCalendar_Goto, u"pbCalendar_GotoButtons"_s);
    goTo->addWidget(pbCalendar_GotoButtons, 1);

    // Layers over the sheet: the ping's parent and the hover bubble.
    lyCalendar_SizeOfScrollBox = new QWidget(this);
    lyCalendar_SizeOfScrollBox->setObjectName(u"lyCalendar_SizeOfScrollBox"_s);
    // The layer covers the whole sheet; without this it would take each click and move meant for
    // the days.
    lyCalendar_SizeOfScrollBox->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    lyCalendar_SizeOfScrollBox->setAttribute(Qt::WA_NoSystemBackground, true);
    lyCalendar_SizeOfScrollBox->raise();
    // A child of the frame, not of the sheet, so it may reach over the top toolbar when a day of
    // the uppermost row is hovered.
    lyMouseOver = new TCalendar_Fumetto(this);
    lyMouseOver->raise();
}

// Puts the ping layer exactly over the viewport, so that viewport coordinates can be used in it
// unchanged. It takes the viewport and not the scroll area, whose size includes the scroll bar.
// Resize events that come before both widgets exist are skipped.
void TFrame_Calendar_Multicolumn::DisponiBarre() {
    if (!vsb || !lyCalendar_SizeOfScrollBox) return;
    const QWidget* vp = vsb->viewport();
    lyCalendar_SizeOfScrollBox->setGeometry(QRect(vp->mapTo(this, QPoint(0, 0)), vp->size()));
}

void TFrame_Calendar_Multicolumn::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Esegui([this] { DisponiBarre(); });
}

// The tags are the ordinals of TCalendar_SelectionKind, so the closure can cast a tag back to a
// kind. It runs for user presses only; SelectDayOrDays_Set selects by tag, which does not call it,
// so the two do not call each other in a loop.
void TFrame_Calendar_Multicolumn::Calendar_SelectDayOrDays_ButtonsPBController_Init() {
    auto c = std::make_unique<TButtons_PaintBoxController>(pbCalendarOneDay_or_ManyDays,
                                                           TButtons_PaintBoxController_ButtonStyle::bpbcbs_Toolbar);
    c->SetBackgroundColor(0xFF00008B);
    FCalendar_SelectDayOrDays_Index_OneDay = c->Add(u"1 giorno"_s, int32_t(TCalendar_SelectionKind::csk_OneDay), 0);
    FCalendar_SelectDayOrDays_Index_TwoOrMoreDays =
        c->Add(u"2+ giorni"_s, int32_t(TCalendar_SelectionKind::csk_TwoOrMoreDays), 0);
    c->SetButtonHint(int32_t(TCalendar_SelectionKind::csk_OneDay), u"Consente di selezionare un giorno"_s);
    c->SetButtonHint(int32_t(TCalendar_SelectionKind::csk_TwoOrMoreDays),
                     u"Consente di selezionare un periodo di due o più giorni"_s);
    c->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (FCalendar_SelectDayOrDays_ButtonsPBController->Index_to_Tag(a_index, tag))
            SelectDayOrDays_Set(TCalendar_SelectionKind(tag));
    });
    c->PrepareViewItems();
    // The closure uses the member, not the local pointer, which is empty after this move. No press
    // can arrive before the member is set.
    FCalendar_SelectDayOrDays_ButtonsPBController = std::move(c);
}

// Works like the kind row, with the ordinals of TCalendar_DayContent as tags. Button order and
// ordinals need not agree, since selection goes by tag.
void TFrame_Calendar_Multicolumn::Calendar_DayContent_ButtonsPBController_Init() {
    auto c = std::make_unique<TButtons_PaintBoxController>(pbCalendarDayContentButtons,
                                                           TButtons_PaintBoxController_ButtonStyle::bpbcbs_Toolbar);
    c->SetBackgroundColor(0xFF00008B);
    FCalendar_DayContent_Index_Seasons = c->Add(u"Stagioni"_s, int32_t(TCalendar_DayContent::cdc_Seasons), 0);
    FCalendar_DayContent_Index_Percent = c->Add(u"Perc"_s, int32_t(TCalendar_DayContent::cdc_PercentBusy), 0);
    FCalendar_DayContent_Index_Empty = c->Add(u"Vuoto"_s, int32_t(TCalendar_DayContent::cdc_None), 0);
    c->SetButtonHint(int32_t(TCalendar_DayContent::cdc_Seasons),
                     u"Visualizza il colore della stagione in ciascun giorno nel calendario."_s);
    c->SetButtonHint(int32_t(TCalendar_DayContent::cdc_PercentBusy),
                     u"Visualizza la percentuale di occupazione in ciascun giorno nel calendario."_s);
    c->SetButtonHint(int32_t(TCalendar_DayContent::cdc_None), u"Non visualizza alcuna informazione nel calendario."_s);
    c->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (FCalendar_DayContent_ButtonsPBController->Index_to_Tag(a_index, tag)) DayContent_Set(TCalendar_DayContent(tag));
    });
    c->PrepareViewItems();
    FCalendar_DayContent_ButtonsPBController = std::move(c);
}

// Tags 0, 1 and 2 stand for today, the selection's start and its end; GotoButtons_Update uses the
// same numbers. Texts and colours come from FTexts and FStyle, so both must exist before this
// runs.
void TFrame_Calendar_Multicolumn::Calendar_Goto_ButtonsPBController_Init() {
    auto c = std::make_unique<TButtons_PaintBoxController>(pbCalendar_GotoButtons,
                                                           TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded_Normal);
    c->SetBackgroundColor(0xFF00008B);
    FCalendar_Goto_Index_Today = c->Add(FTexts->Button_Goto_Today_Text, 0, FStyle->FColors_Today_PerimeterColor);
    FCalendar_Goto_Index_Start =
        c->Add(FTexts->Button_Goto_SelectionStart_Text, 1, FStyle->FColors_SelectionStart_Background);
    FCalendar_Goto_Index_End = c->Add(FTexts->Button_Goto_SelectionEnd_Text, 2, FStyle->FColors_SelectionEnd_Background);
    c->SetButtonHint(0, FTexts->Button_Goto_Today_Hint);
    c->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (!FCalendar_Goto_ButtonsPBController->Index_to_Tag(a_index, tag)) return;
        if (tag == 0)
            GotoDate(true, TClock::Today());
        else if (tag == 1)
            GotoDate(true, FSelezione.DateStart());
        else if (tag == 2)
            GotoDate(true, FSelezione.DateEnd());
    });
    FCalendar_Goto_ButtonsPBController = std::move(c);
}

void TFrame_Calendar_Multicolumn::Calendar_CancelSave_ButtonsPBController_Init() {
    auto c = std::make_unique<TButtons_PaintBoxController>(pnCancelSave,
                                                           TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded_Normal);
    c->SetBackgroundColor(0xFF0000FF);
    FCalendar_CancelSave_Index_Cancel = c->Add(u"Annulla"_s, 0, 0);
    FCalendar_CancelSave_Index_Save = c->Add(u"Conferma"_s, 1, 0);
    c->SetButtonHint(0, u"Chiudi questo calendario senza selezionare la data."_s);
    c->SetButtonHint(1, u"Chiudi questo calendario e seleziona la data."_s);
    c->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (!FCalendar_CancelSave_ButtonsPBController->Index_to_Tag(a_index, tag)) return;
        // Confirming an incomplete selection does nothing: the calendar stays open and the button
        // just shows its short press.
        if (tag == 0)
            CloseView_Cancel_Timer();
        else if (tag == 1 && FSelezione.IsComplete())
            CloseView_OK_Timer();
    });
    c->PrepareViewItems();
    FCalendar_CancelSave_ButtonsPBController = std::move(c);
}

// ---------------------------------------------------------------------------------------------
// Showing

void TFrame_Calendar_Multicolumn::Prepare(std::unique_ptr<TCalendar_ShowParams_InitialSelection> AParams_InitialSelection,
                                          std::unique_ptr<TCalendar_ShowParams_Cfg> AParams_Cfg) {
    CheckMainThread();
    // Raises before anything changes when both kinds are forbidden.
    const TCalendar_SelectionKind k = FSelezione.ApplyInitial(AParams_InitialSelection.get(), AParams_Cfg.get());
    FShowParams_InitialSelection = std::move(AParams_InitialSelection);
    FShowParams_Cfg = std::move(AParams_Cfg);
    // A close timer started in an earlier showing carries the old number, so it cannot report a
    // result for this one.
    ++FShowingId;
    FCloseView_InCorso = false;
    if (FScrollToAni) FScrollToAni->stop();
    // Makes the end of an earlier scroll, if still queued, count as outdated, so it does not ping
    // in this showing.
    ++FScrollToAni_Seq;
    FScrollToAni_Executing = false;
    FScrollToAni_TargetDate = 0;
    FMouseDown = false;
    FTrascina = false;
    FMouseMove_DuringScrollToAni = false;
    if (FGotoDay_Ping_AnimationController) FGotoDay_Ping_AnimationController->Stop();

    TCalendar_DayContent c = FShowParams_Cfg ? FShowParams_Cfg->DayContent : TCalendar_DayContent::cdc_None;
    // A remembered value from another version counts as no content.
    if (uint8_t(c) > uint8_t(TCalendar_DayContent::cdc_PercentBusy)) c = TCalendar_DayContent::cdc_None;

    auto* rigaTipo = FCalendar_SelectDayOrDays_ButtonsPBController.get();
    rigaTipo->SetButtonEnabled(int32_t(TCalendar_SelectionKind::csk_OneDay), FSelezione.CanSelectOneDay());
    rigaTipo->SetButtonEnabled(int32_t(TCalendar_SelectionKind::csk_TwoOrMoreDays), FSelezione.CanSelectTwoOrMoreDays());
    // With only one kind allowed there is nothing to choose, so the row is hidden and
    // Get_SelectDayOrDays answers from the rules.
    pbCalendarOneDay_or_ManyDays->setVisible(FSelezione.CanSelectOneDay() && FSelezione.CanSelectTwoOrMoreDays());

    DayContent_Set(c);

    rectSelection_DateStart->setToolTip(FTexts->CheckIn_Hint);
    rectSelection_DateEnd->setToolTip(FTexts->CheckOut_Hint);

    MouseOver_Clear();
    // The slots come first, as the scroll range is computed from their height; the move to today
    // further down needs both.
    RicostruisciFoglio();
    vsbCalcContentBounds();

    SelectDayOrDays_Set(k);  // also updates the boxes, the go-to buttons and the outlines
    // Without animation, so the sheet opens at today's month and no ping is shown.
    GotoDate(false, TClock::Today());
    // Until here vsbResized only moved the ping layer; from now on each resize rebuilds the sheet.
    FCalendar_CanResize = true;
}

void TFrame_Calendar_Multicolumn::DayContent_Seasons_Prepare(std::unique_ptr<TCalendar_Seasons> ASeasons) {
    // The flat table of colours by date is made from the seasons and is the one the painter reads.
    // It is dropped before its source is replaced, and a null argument leaves both empty. No
    // repaint is requested.
    FCalendar_Seasons_Flat.reset();
    FCalendar_Seasons = std::move(ASeasons);
    if (FCalendar_Seasons) FCalendar_Seasons_Flat = FCalendar_Seasons->GenerateDictDateColor(false);
}

void TFrame_Calendar_Multicolumn::DayContent_Seasons_Clear() {
    FCalendar_Seasons_Flat.reset();
    FCalendar_Seasons.reset();
}

void TFrame_Calendar_Multicolumn::DayContent_Stat_Prepare(std::unique_ptr<TCalendar_Stat_perDay> AStat) {
    // Takes the figures over and replaces the earlier ones; the sheet shows them at its next
    // repaint.
    FCalendar_Stat_perDay = std::move(AStat);
}

void TFrame_Calendar_Multicolumn::DayContent_Stat_Clear() { FCalendar_Stat_perDay.reset(); }

// Computes layout and month slots anew for the present width. Each pointer into the old slot list
// is invalid afterwards, and the scroll range is out of date until vsbCalcContentBounds has run.
void TFrame_Calendar_Multicolumn::RicostruisciFoglio() {
    FCellsLayout = std::make_unique<TCalendarCellLayout>();
    FCalendarCellRecArray_Clip_DayCellHeight = FCellsLayout->DayCell_Height;
    auto slots = std::make_unique<TCalendar_MonthSlot_List>();
    TCalendarSlotFactory::UpdateSlots(DateTimeCore::YearOf(TClock::Today()), 1, 24, *FCellsLayout, 0,
                                      float(vsb->width() - 10), *slots);
    // Replaced only once filled, so an exception while filling leaves the old list in place.
    FCalendarSlots = std::move(slots);
    // The hovered cell's rectangle belongs to the old sheet.
    MouseOver_Clear();
}

void TFrame_Calendar_Multicolumn::vsbCalcContentBounds() {
    if (!FCalendarSlots) return;
    const int altezza = int(std::ceil(FCalendarSlots->GetMaxY() + 10));
    QScrollBar* sb = vsb->verticalScrollBar();
    sb->setPageStep(std::max(1, vsb->viewport()->height()));
    sb->setSingleStep(20);
    // The range is what does not fit: a content of 3000 in a viewport of 600 scrolls from 0 to
    // 2400, and a shorter content gives 0 to 0, which hides the bar.
    sb->setRange(0, std::max(0, altezza - vsb->viewport()->height()));
    DisponiBarre();
    vsb->viewport()->update();
}

// Remembers the topmost visible month and how far the view lies below its title, rebuilds, and
// restores that distance. With the title at 1000 and the view at 1040 the distance is 40; if the
// title moves to 1500, the view goes to 1540.
void TFrame_Calendar_Multicolumn::vsbResized() {
    DisponiBarre();
    if (!FCalendar_CanResize) return;
    // The month at the top of the view stays there when the columns change.
    const TCalendar_MonthSlot* inCima = nullptr;
    const qreal vy = ViewportPosition().y();
    if (FCalendarSlots) {
        for (const auto& m : FCalendarSlots->ReadOnlyList()) {
            // The first month that ends below the top of the view is the one still partly visible
            // there.
            if (m->FullRect.bottom() > vy) {
                inCima = m.get();
                break;
            }
        }
    }
    // Copied now, because RicostruisciFoglio destroys the slot inCima points to; after that the
    // pointer is only tested for null.
    const int anno = inCima ? inCima->Year : 0, mese = inCima ? inCima->Month : 0;
    const qreal scarto = inCima ? vy - inCima->TitleRect.top() : 0;
    RicostruisciFoglio();
    // Must come before the scroll, or the bar would limit the new position to the old range.
    vsbCalcContentBounds();
    if (const auto* m = inCima ? FCalendarSlots->FindMonth_byYM(anno, mese) : nullptr)
        ScrollTo_Immediate(0, m->TitleRect.top() + scarto);
}

float TFrame_Calendar_Multicolumn::ContentHeight() const {
    return FCalendarSlots ? FCalendarSlots->GetMaxY() + 10 : 0;
}

QAbstractScrollArea* TFrame_Calendar_Multicolumn::ScrollBox() const { return vsb; }
QWidget* TFrame_Calendar_Multicolumn::Sheet() const { return vsb->viewport(); }
QWidget* TFrame_Calendar_Multicolumn::MouseOverBubble() const { return lyMouseOver; }
QString TFrame_Calendar_Multicolumn::MouseOverText() const { return lyMouseOver->Testo(); }
uint32_t TFrame_Calendar_Multicolumn::MouseOverTextColor() const { return lyMouseOver->Colore(); }
QWidget* TFrame_Calendar_Multicolumn::StartBox() const { return rectSelection_DateStart; }
QWidget* TFrame_Calendar_Multicolumn::EndBox() const { return rectSelection_DateEnd; }

// The sheet point shown at the viewport's top left corner; added to a pointer position, it gives
// the point on the sheet.
QPointF TFrame_Calendar_Multicolumn::ViewportPosition() const {
    return QPointF(vsb->horizontalScrollBar()->value(), vsb->verticalScrollBar()->value());
}

void TFrame_Calendar_Multicolumn::Ridisegna() { vsb->viewport()->update(); }

// ---------------------------------------------------------------------------------------------
// Drawing

void TFrame_Calendar_Multicolumn::vsbPaint(QPainter& a_canvas) {
    const QSize dim = vsb->viewport()->size();
    if (dim.isEmpty()) return;
    // Nothing has been prepared yet, so only the background is filled.
    if (!FCalendarSlots) {
        a_canvas.fillRect(QRect(QPoint(0, 0), dim), TKitStyle::Colore(FStyle->FCalendar_BackgroundColor));
        return;
    }
    // Lends the painter plain pointers to the frame's own data for this one call. Today is read at
    // each paint, so the mark moves on when a calendar is left open past midnight.
    TCalendar_PaintParams par;
    par.Slots = FCalendarSlots.get();
    par.Style = FStyle.get();
    par.Selection = &FSelezione;
    par.DayContent = FCalendar_DayContent;
    par.SeasonColors = FCalendar_Seasons_Flat.get();
    par.Stat = FCalendar_Stat_perDay.get();
    par.Today = TClock::Today();
    par.MouseOver_Exists = FMouseOverCell_Exists;
    par.MouseOver_Date = FMouseOverCell_Date;
    par.ViewportPosition = ViewportPosition();
    par.ViewSize = QSizeF(dim);
    par.ClipMargin = FCalendarCellRecArray_Clip_DayCellHeight;
    par.FontFamily = font().family();
    (void)TCalendar_Painter::Paint(a_canvas, par, vsb->viewport()->devicePixelRatioF());
}

// ---------------------------------------------------------------------------------------------
// Pointer

void TFrame_Calendar_Multicolumn::vsbMouseDown(QMouseEvent* a_event) {
    // The sheet refuses the focus itself, so a click on it brings the keys to the frame.
    setFocus(Qt::MouseFocusReason);
    // A press during an animated scroll is ignored, and its release too since FMouseDown stays
    // false: a moving day cannot be chosen by accident.
    if (FScrollToAni_Executing) return;
    // Two states start together: FMouseDown lasts as long as the press can still become a tap,
    // FTrascina as long as the sheet follows the pointer.
    FMouseDown = true;
    FMouseDown_Point = a_event->position();
    FMouseDown_VP = ViewportPosition();
    FTrascina = true;
    FTrascina_Punto = a_event->position();
    FTrascina_VY = FMouseDown_VP.y();
}

// A shift of more than 5 means that the press has become a drag, so the release will select
// nothing, even if the sheet returns to its place. The bubble goes because its day no longer lies
// under it.
void TFrame_Calendar_Multicolumn::vsbViewportPositionChange() {
    if (FMouseDown) {
        const QPointF vp = ViewportPosition();
        if (std::abs(vp.x() - FMouseDown_VP.x()) > 5 || std::abs(vp.y() - FMouseDown_VP.y()) > 5) FMouseDown = false;
    }
    MouseOver_Clear();
    Ridisegna();
}

void TFrame_Calendar_Multicolumn::vsbMouseUp(QMouseEvent* a_event) {
    // Reset before the check, since the drag ends also when the press has stopped being a tap.
    FTrascina = false;
    if (!FMouseDown) return;
    FMouseDown = false;
    const QPointF p = a_event->position();
    const QPointF vp = ViewportPosition();
    // Pointer and sheet may each move up to 5 in both directions, so a slightly shaky click still
    // selects: pressed at y 200 and released at 204 it is a tap, at 206 a drag.
    const bool tap = std::abs(p.x() - FMouseDown_Point.x()) <= 5 && std::abs(p.y() - FMouseDown_Point.y()) <= 5 &&
                     std::abs(vp.x() - FMouseDown_VP.x()) <= 5 && std::abs(vp.y() - FMouseDown_VP.y()) <= 5;
    if (!tap || !FCalendarSlots) return;
    TCalendar_DayInMonthSlot giorno;
    // The entry found must also be a valid day; other places on the sheet select nothing.
    if (FCalendarSlots->FindDay_byXY(QPointF(p.x() + vp.x(), p.y() + vp.y()), giorno) && giorno.IsValidDay) {
        Selection_SelectDate(giorno.Date);
        // The bubble over the tapped day now tells what a further tap would do.
        if (FMouseOverCell_Exists && FMouseOverCell_Date == giorno.Date) MouseOver_ShowHint(giorno);
    }
    Ridisegna();
}

void TFrame_Calendar_Multicolumn::vsbMouseLeave() {
    FMouseDown = false;
    FTrascina = false;
    // Noted before MouseOver_Clear resets it: the sheet is repainted only if a day was marked.
    const bool eraSopra = FMouseOverCell_Exists;
    MouseOver_Clear();
    if (eraSopra) Ridisegna();
}

void TFrame_Calendar_Multicolumn::vsbMouseMove(const QPointF& a_pos, bool a_leftHeld) {
    // While the sheet moves by itself only the last position is kept; ScrollToAni_Finish replays
    // it, so the hover then fits the day that has come to rest under the pointer.
    if (FScrollToAni_Executing) {
        FMouseMove_DuringScrollToAni = true;
        FMouseMove_DuringScrollToAni_Point = a_pos;
        return;
    }
    FMouseMove_DuringScrollToAni = false;
    if (FTrascina && a_leftHeld) {
        // Always computed from the press, not from the previous move, so rounding errors do not
        // add up. Pressed at y 300 with the sheet at 500, a pointer now at 260 gives 540; the bar
        // limits the value to its range.
        vsb->verticalScrollBar()->setValue(int(std::lround(FTrascina_VY - (a_pos.y() - FTrascina_Punto.y()))));
        return;
    }
    if (FMouseDown || !FCalendarSlots) return;
    const QPointF vp = ViewportPosition();
    TCalendar_DayInMonthSlot giorno;
    if (FCalendarSlots->FindDay_byXY(QPointF(a_pos.x() + vp.x(), a_pos.y() + vp.y()), giorno) && giorno.IsValidDay) {
        if (FSelezione.HoverCursorIsHand(giorno.Date))
            vsb->viewport()->setCursor(Qt::PointingHandCursor);
        else
            vsb->viewport()->unsetCursor();
        // The painter marks the hovered date, so the sheet is repainted only when the date
        // changes, not on each move within a cell.
        const bool cambiato = !FMouseOverCell_Exists || FMouseOverCell_Date != giorno.Date;
        MouseOver_ShowHint(giorno);
        if (cambiato) Ridisegna();
    } else {
        vsb->viewport()->unsetCursor();
        const bool eraSopra = FMouseOverCell_Exists;
        MouseOver_Clear();
        if (eraSopra) Ridisegna();
    }
}

// Resets the mark and hides the bubble but asks for no repaint; that is left to the callers.
void TFrame_Calendar_Multicolumn::MouseOver_Clear() {
    FMouseOverCell_Exists = false;
    FMouseOverCell_Date = 0;
    FMouseOverCell_Rect = QRectF();
    if (lyMouseOver) lyMouseOver->hide();
}

void TFrame_Calendar_Multicolumn::MouseOver_ShowHint(const TCalendar_DayInMonthSlot& a_day) {
    FMouseOverCell_Exists = true;
    FMouseOverCell_Date = a_day.Date;
    FMouseOverCell_Rect = a_day.DayRect;
    const TCalendar_HoverHint h = FSelezione.MouseOverHint(a_day.Date, TClock::Today(), *FTexts);
    lyMouseOver->Imposta(h.Text, h.Color);
    const qreal vy = ViewportPosition().y();
    // Stays at the cell's left edge plus 8, but ends at least 10 before the sheet's right edge: in
    // a sheet 800 wide x is at most 653.
    qreal x = a_day.DayRect.left() + 8;
    const qreal xMax = vsb->width() - 10 - kFumetto_L;
    if (x > xMax) x = xMax;
    // Turns the cell's top into frame coordinates and sets the bubble 8 above it. For a cell at
    // 700 with the sheet scrolled to 500, y is 700 - 500 - 41 + 90 - 8 = 241, so the bubble ends
    // at 282 and the cell starts at 290.
    qreal y = a_day.DayRect.top() - vy - kFumetto_H + kAltezzaBarraSuperiore - 8;
    if (y < 0) y = 0;
    lyMouseOver->move(int(std::lround(x)), int(std::lround(y)));
    lyMouseOver->raise();
    lyMouseOver->show();
}

// ---------------------------------------------------------------------------------------------
// Selection and toolbars

void TFrame_Calendar_Multicolumn::Selection_SelectDate(TDateTime a_date) {
    // The three updates read the state of FSelezione, so the date goes in first. The sheet itself
    // is not repainted here; vsbMouseUp does that.
    FSelezione.SelectDate(a_date);
    GotoButtons_Update();
    SelectionBoxes_Update();
    SelectionBoxes_NextClickVisuals();
}

// With a single allowed kind the answer is that kind, whatever the hidden row shows. Otherwise the
// row's selected button decides, and before the row exists FSelezione does.
TCalendar_SelectionKind TFrame_Calendar_Multicolumn::Get_SelectDayOrDays() const {
    if (FSelezione.CanSelectOneDay() && !FSelezione.CanSelectTwoOrMoreDays()) return TCalendar_SelectionKind::csk_OneDay;
    if (!FSelezione.CanSelectOneDay() && FSelezione.CanSelectTwoOrMoreDays())
        return TCalendar_SelectionKind::csk_TwoOrMoreDays;
    if (!FCalendar_SelectDayOrDays_ButtonsPBController) return FSelezione.Kind();
    const int32_t tag = FCalendar_SelectDayOrDays_ButtonsPBController->SelectedTag();
    return tag < 0 ? TCalendar_SelectionKind::csk_NotSpecified : TCalendar_SelectionKind(tag);
}

TCalendar_DayContent TFrame_Calendar_Multicolumn::Get_DayContent() const {
    if (!FCalendar_DayContent_ButtonsPBController) return TCalendar_DayContent::cdc_None;
    const int32_t tag = FCalendar_DayContent_ButtonsPBController->SelectedTag();
    return tag < 0 ? TCalendar_DayContent::cdc_None : TCalendar_DayContent(tag);
}

// The row shows the kind that SetKind answers, which need not be the one asked for. Each part that
// depends on the kind is refreshed here, so Prepare and the row's closure need no further calls.
void TFrame_Calendar_Multicolumn::SelectDayOrDays_Set(TCalendar_SelectionKind a_kind) {
    const TCalendar_SelectionKind k = FSelezione.SetKind(a_kind);
    if (FCalendar_SelectDayOrDays_ButtonsPBController) FCalendar_SelectDayOrDays_ButtonsPBController->SetSelectedTag(int32_t(k));
    GotoButtons_Update();
    SelectionBoxes_Update();
    SelectionBoxes_NextClickVisuals();
    Ridisegna();
}

void TFrame_Calendar_Multicolumn::DayContent_Set(TCalendar_DayContent a_content) {
    TCalendar_DayContent c = a_content;
    // The value may come from stored parameters through a cast; anything beyond the last known
    // kind is treated as no content.
    if (uint8_t(c) > uint8_t(TCalendar_DayContent::cdc_PercentBusy)) c = TCalendar_DayContent::cdc_None;
    FCalendar_DayContent = c;
    if (FCalendar_DayContent_ButtonsPBController) FCalendar_DayContent_ButtonsPBController->SetSelectedTag(int32_t(c));
    Ridisegna();
}

// Only the start and end buttons change here; the one for today stays enabled. The null check
// serves the constructor, which sets the kind before this row exists.
void TFrame_Calendar_Multicolumn::GotoButtons_Update() {
    if (!FCalendar_Goto_ButtonsPBController) return;
    const TCalendar_GotoButtonsState g = FSelezione.GotoButtons(*FTexts);
    FCalendar_Goto_ButtonsPBController->SetButtonEnabled(1, g.StartEnabled);
    FCalendar_Goto_ButtonsPBController->SetButtonHint(1, g.StartHint);
    FCalendar_Goto_ButtonsPBController->SetButtonEnabled(2, g.EndEnabled);
    FCalendar_Goto_ButtonsPBController->SetButtonHint(2, g.EndHint);
}

// Writes each property of the boxes on every call from one state object, so nothing is left over
// from the state before and the order of user actions does not matter.
void TFrame_Calendar_Multicolumn::SelectionBoxes_Update() {
    if (!FTexts) return;
    const TCalendar_SelectionBoxesState b = FSelezione.SelectionBoxes(*FTexts);
    TKitControlHelper::ImpostaOpacita(rectSelection_DateStart, b.StartOpacity);
    txtDateStart_Title->setVisible(b.StartTitleVisible);
    txtDateStart_Title->setText(b.StartTitle);
    ImpostaDimensioneTesto(txtCalendar_Selection_DateStart, b.StartFontSize);
    txtCalendar_Selection_DateStart->setText(b.StartText);

    lyCalendar_Days_and_DateEnd->setVisible(b.DaysAndEndVisible);
    TKitControlHelper::ImpostaOpacita(txtCalendar_Selection_Days, b.DaysOpacity);
    TKitControlHelper::ImpostaOpacita(lyCalendar_DateEnd, b.DateEndOpacity);
    rectSelection_DateEnd->setVisible(b.EndRectVisible);
    // The box's opacity covers its texts too.
    TKitControlHelper::ImpostaOpacita(rectSelection_DateEnd, b.EndRectOpacity);
    txtDateEnd_Title->setVisible(b.EndTitleVisible);
    txtDateEnd_Title->setText(b.EndTitle);
    txtCalendar_Selection_DateEnd->setVisible(b.EndTextVisible);
    ImpostaDimensioneTesto(txtCalendar_Selection_DateEnd, b.EndFontSize);
    txtCalendar_Selection_DateEnd->setText(b.EndText);
    txtCalendar_Selection_Days->setText(b.DaysText);
}

void TFrame_Calendar_Multicolumn::SelectionBoxes_NextClickVisuals() {
    const auto azione = FSelezione.NextClickAction();
    // An action beyond the known ones raises before any cursor or outline has changed.
    if (uint8_t(azione) > uint8_t(TCalendarDatesSelection_NextClickAction::cds_nca_SelectDateEnd))
        throw Exception(ErrorMessageText());
    const TCalendar_NextClickVisuals v = FSelezione.NextClickVisuals();
    if (v.StartBoxHandCursor)
        rectSelection_DateStart->setCursor(Qt::PointingHandCursor);
    else
        rectSelection_DateStart->unsetCursor();
    if (v.EndBoxHandCursor)
        rectSelection_DateEnd->setCursor(Qt::PointingHandCursor);
    else
        rectSelection_DateEnd->unsetCursor();
    // The two calls take opposite flags, so exactly one box is outlined: the one the next click on
    // the sheet will fill.
    rectSelection_DateEnd->ImpostaContorno(v.OutlineOnEndBox, 2, TCalendar_Style_Factory::ScurisciLuminosita(kBox_Fine, 0.3));
    rectSelection_DateStart->ImpostaContorno(!v.OutlineOnEndBox, 2,
                                             TCalendar_Style_Factory::ScurisciLuminosita(kBox_Inizio, 0.3));
}

// A tap on a box changes neither the go-to buttons nor the sheet, so only the boxes and their
// outlines are refreshed.
void TFrame_Calendar_Multicolumn::rectSelection_DateStartClick() {
    FSelezione.StartBoxTapped();
    SelectionBoxes_Update();
    SelectionBoxes_NextClickVisuals();
}

void TFrame_Calendar_Multicolumn::rectSelection_DateEndClick() {
    FSelezione.EndBoxTapped();
    SelectionBoxes_Update();
    SelectionBoxes_NextClickVisuals();
}

// ---------------------------------------------------------------------------------------------
// Navigation

void TFrame_Calendar_Multicolumn::GotoDate(bool a_animate, TDateTime a_date) {
    // A date of 0 or less means no date, as for the start or end of an empty selection.
    if (a_date <= 0 || !FCalendarSlots) return;
    TCalendar_DayInMonthSlot voce;
    // The scroll aims at the first of the month so that the whole month comes into view, while
    // a_date goes along as the day to ping: for 17 May the entry of 1 May is looked up. If the
    // first is not on the sheet, the day itself is used.
    const TDateTime primo =
        DateTimeCore::EncodeDate(DateTimeCore::YearOf(a_date), DateTimeCore::MonthOf(a_date), 1);
    if (FCalendarSlots->FindDay_byDate(primo, voce) || FCalendarSlots->FindDay_byDate(a_date, voce))
        Goto_ItemRec(voce, a_animate, a_date);
}

void TFrame_Calendar_Multicolumn::Goto_ItemRec(const TCalendar_DayInMonthSlot& a_entry, bool a_animate,
                                               TDateTime a_date) {
    // Starts from the day's cell less the header above it; if the month is found, the top of its
    // title replaces this estimate.
    qreal y = a_entry.DayRect.top();
    if (FCellsLayout) y -= FCellsLayout->HeaderHeight + FCellsLayout->VSpace_NextMonth;
    if (const auto* mese = FCalendarSlots ? FCalendarSlots->FindMonth_byYM(a_entry.Year, a_entry.Month) : nullptr)
        y = mese->TitleRect.top();
    if (a_animate) {
        if (FGotoDay_Ping_AnimationController) FGotoDay_Ping_AnimationController->Stop();
        // Read by ScrollToAni_Finish once the sheet has come to rest. The immediate branch does
        // not set it and does not ping.
        FScrollToAni_TargetDate = DateTimeCore::DateOf(a_date);
        // Queued, so the click or key handler that asked for the move finishes before the scroll
        // starts; y is copied, as the entry is gone by then.
        QMetaObject::invokeMethod(
            this, [this, y] { Esegui([&] { ScrollTo_Animated(0, y); }); }, Qt::QueuedConnection);
    } else {
        ScrollTo_Immediate(0, y);
    }
}

void TFrame_Calendar_Multicolumn::ScrollTo_Animated(qreal x, qreal y) {
    if (FScrollToAni) FScrollToAni->stop();
    FScrollToAni_Executing = false;
    // The end of an earlier scroll, still queued, must not end this one.
    const int32_t seq = ++FScrollToAni_Seq;
    const QScrollBar* sb = vsb->verticalScrollBar();
    // Limited before it is compared or animated: Page Up at 100 asks for -200 and gets 0.
    // Otherwise the animation would spend part of its time beyond the end, where nothing moves.
    y = std::clamp<qreal>(y, sb->minimum(), sb->maximum());
    x = std::clamp<qreal>(x, vsb->horizontalScrollBar()->minimum(), vsb->horizontalScrollBar()->maximum());
    const QPointF ora = ViewportPosition();
    // Distances up to 50 are jumped, which covers the steps of the Up and Down keys. The end is
    // queued all the same, so a date that is already near still gets its ping.
    if (std::abs(ora.x() - x) <= 50 && std::abs(ora.y() - y) <= 50) {
        ScrollTo_Immediate(x, y);
        QMetaObject::invokeMethod(
            this,
            [this, seq] {
                if (seq == FScrollToAni_Seq) Esegui([this] { ScrollToAni_Finish(); });
            },
            Qt::QueuedConnection);
        return;
    }
    // Made once and used again, so the signal is connected only once and each scroll is finished
    // once.
    if (!FScrollToAni) {
        FScrollToAni = std::make_unique<TPointAnimation>();
        FScrollToAni->SetTarget(vsb);
        FScrollToAni->SetPropertyName("ViewportPosition");
        connect(FScrollToAni.get(), &QAbstractAnimation::finished, this, [this] {
            // The number is read when the animation ends. If another scroll starts before the
            // queued call runs, the numbers differ and the call does nothing.
            const int32_t fine = FScrollToAni_Seq;
            QMetaObject::invokeMethod(
                this,
                [this, fine] {
                    if (fine == FScrollToAni_Seq) Esegui([this] { ScrollToAni_Finish(); });
                },
                Qt::QueuedConnection);
        });
    }
    FScrollToAni->SetStartValue(ora);
    FScrollToAni->SetStopValue(QPointF(x, y));
    FScrollToAni->setDuration(500);
    FScrollToAni->setEasingCurve(QEasingCurve::InOutSine);
    // Set until ScrollToAni_Finish: meanwhile presses are ignored and moves only remembered.
    FScrollToAni_Executing = true;
    FScrollToAni->start();
}

void TFrame_Calendar_Multicolumn::ScrollTo_Immediate(qreal x, qreal y) {
    // A running animation would overwrite the new position at its next step.
    if (FScrollToAni) FScrollToAni->stop();
    FScrollToAni_Executing = false;
    vsb->horizontalScrollBar()->setValue(int(std::lround(x)));
    vsb->verticalScrollBar()->setValue(int(std::lround(y)));
}

void TFrame_Calendar_Multicolumn::ScrollToAni_Finish() {
    // Cleared before the move is replayed, or vsbMouseMove would just store the point again.
    FScrollToAni_Executing = false;
    if (FMouseMove_DuringScrollToAni) {
        FMouseMove_DuringScrollToAni = false;
        vsbMouseMove(FMouseMove_DuringScrollToAni_Point, false);
    }
    // The keys set this date to 0 before they scroll, and GotoDay_Ping then does nothing.
    GotoDay_Ping(FScrollToAni_TargetDate);
}

void TFrame_Calendar_Multicolumn::GotoDay_Ping(TDateTime a_date) {
    if (a_date <= 0 || !FGotoDay_Ping_AnimationController || !FCalendarSlots) return;
    FGotoDay_Ping_AnimationController->Stop();
    TCalendar_DayInMonthSlot voce;
    if (!FCalendarSlots->FindDay_byDate(a_date, voce)) return;
    const QPointF vp = ViewportPosition();
    // The layer covers exactly the viewport, so the scroll position is subtracted: a cell at 1200
    // with the sheet at 1000 is pinged at 200. Two passes of 0.7 seconds each.
    FGotoDay_Ping_AnimationController->Start(lyCalendar_SizeOfScrollBox, voce.DayRect.translated(-vp.x(), -vp.y()), 0.7,
                                             2);
}

// ---------------------------------------------------------------------------------------------
// Keys and closing

void TFrame_Calendar_Multicolumn::keyPressEvent(QKeyEvent* a_event) {
    // Works on copies: FormKeyDown sets the key to 0 when it has used it, and only an unused key
    // goes on to the base class.
    int key = a_event->key();
    QChar ch = a_event->text().isEmpty() ? QChar() : a_event->text().at(0);
    Esegui([&] { FormKeyDown(key, ch, a_event->modifiers()); });
    if (key == 0)
        a_event->accept();
    else
        QWidget::keyPressEvent(a_event);
}

void TFrame_Calendar_Multicolumn::FormKeyDown(int& AKey, QChar& AKeyChar, Qt::KeyboardModifiers AShift) {
    CheckMainThread();
    const qreal vy = ViewportPosition().y();
    bool gestito = true;
    switch (AKey) {
        case Qt::Key_Escape:
            // Escape works in two steps: with a start date set it clears the selection, and only
            // without one does it close the calendar.
            if (FSelezione.DateStart() > 0) {
                FSelezione.ClearSelection();
                GotoButtons_Update();
                SelectionBoxes_Update();
                SelectionBoxes_NextClickVisuals();
                MouseOver_Clear();
                PaintBox_Repaint_Timer(50);
            } else {
                CloseView_Cancel_Timer();
            }
            break;
        case Qt::Key_PageUp:
            FScrollToAni_TargetDate = 0;  // a scroll by key pings nothing
            // May go below 0 near the top; ScrollTo_Animated limits it.
            ScrollTo_Animated(0, vy - 300);
            break;
        case Qt::Key_PageDown:
            FScrollToAni_TargetDate = 0;
            ScrollTo_Animated(0, vy + 300);
            break;
        case Qt::Key_End:
            FScrollToAni_TargetDate = 0;
            // The full height lies beyond the last scroll position and is limited to it, which
            // brings the sheet to its end.
            ScrollTo_Animated(0, ContentHeight());
            break;
        case Qt::Key_Home:
            // Home leads to today, not to the start of the sheet, and pings the day like the go-to
            // button.
            GotoDate(true, TClock::Today());
            break;
        case Qt::Key_Up:
            FScrollToAni_TargetDate = 0;
            ScrollTo_Animated(0, vy - 50);
            break;
        case Qt::Key_Down:
            FScrollToAni_TargetDate = 0;
            ScrollTo_Animated(0, vy + 50);
            break;
        default:
            gestito = false;
            break;
    }
    (void)AShift;
    if (gestito) {
        AKey = 0;
        AKeyChar = QChar();
    }
}

void TFrame_Calendar_Multicolumn::PaintBox_Repaint_Timer(int a_ms) {
    // At least 1 ms; a negative value would become a huge delay through the unsigned cast.
    TTimerOneShot::Start(
        uint32_t(std::max(1, a_ms)), this, [this] { Ridisegna(); }, u"Calendar.Ridisegna"_s);
}

void TFrame_Calendar_Multicolumn::CloseView_Cancel_Timer() { CloseView_Timer(false); }

void TFrame_Calendar_Multicolumn::CloseView_OK_Timer() { CloseView_Timer(true); }

// Confirming and cancelling share this path. While one close is pending any further one is
// ignored, so a double click or Escape after confirming reports only the first.
void TFrame_Calendar_Multicolumn::CloseView_Timer(bool a_ok) {
    if (FCloseView_InCorso) return;
    FCloseView_InCorso = true;
    const int32_t id = FShowingId;
    TTimerOneShot::Start(
        100, this,
        [this, id, a_ok] {
            // Cleared before the check, so the calendar can be closed again even when this call
            // reports nothing.
            FCloseView_InCorso = false;
            if (id != FShowingId || !FOnCloseProc) return;
            // The result is taken when the timer fires, not when the button was pressed, so it
            // holds the selection as it is at that moment.
            const TCalendar_CloseResult r =
                a_ok ? FSelezione.CloseResult_OK() : TCalendar_Selection::CloseResult_Cancel();
            // The copy keeps the closure alive while it runs, even if it replaces FOnCloseProc.
            auto proc = FOnCloseProc;
            proc(r.OK, r.IsOneDay, r.DateStart, r.DateEnd);
        },
        a_ok ? u"Calendar.Conferma"_s : u"Calendar.Annulla"_s);
}
