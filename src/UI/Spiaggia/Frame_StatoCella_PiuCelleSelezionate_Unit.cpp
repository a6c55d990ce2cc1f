/*
 * Builds the whole widget tree once in the constructor and refills it through Aggiorna from two
 * models, either of which may be null. Both page buttons, and Aggiorna itself, change page through
 * Pagina_Mostra, so the stack and the checked buttons stay together. A tap on the legend's arrow
 * goes through eventFilter, a short timer and Legenda_Commuta to Legenda_Anima, whose two
 * animations drive the legend's height and opacity. FCalendarLegen_IsOpen tells where the legend
 * is heading, not how high it is at that moment. PrimaDiChiamareFree stops the animations and
 * deletes the list of spots, and the destructor runs it again.
 */
#include "UI/Spiaggia/Frame_StatoCella_PiuCelleSelezionate_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Spiaggia/Frame_ElencoDiPostiSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoCella_PiuCelleSelezionate_Unit_detail {

// Shared by the height and the opacity animation, so that folding and fading end together.
constexpr int PC_kAnimMs = 200;

// Makes one legend row, a colour square beside a wrapping text. The colour is pasted into the
// style sheet as text, so both "#FFFF00" and "rgba(...)" forms work. The row belongs to a_parent,
// but the caller still has to add it to a layout.
QWidget* PC_RigaLegenda(QWidget* a_parent, const QString& a_colore, const QString& a_testo) {
    auto* riga = new QWidget(a_parent);
    auto* h = new QHBoxLayout(riga);
    h->setContentsMargins(12, 2, 8, 2);
    h->setSpacing(10);
    auto* q = new QWidget(riga);
    q->setFixedSize(16, 16);
    q->setAttribute(Qt::WA_StyledBackground);
    q->setStyleSheet(u"background:%1;border:1px solid #C0C0C0;border-radius:2px;"_s.arg(a_colore));
    // Aligned to the top, so the square stays beside the first line when the text wraps.
    h->addWidget(q, 0, Qt::AlignTop);
    auto* t = new QLabel(a_testo, riga);
    t->setWordWrap(true);
    t->setStyleSheet(u"color:#5D555E;"_s);
    h->addWidget(t, 1);
    return riga;
}

}  // namespace Frame_StatoCella_PiuCelleSelezionate_Unit_detail

using namespace Frame_StatoCella_PiuCelleSelezionate_Unit_detail;

// The order matters towards the end: the animation handlers use the legend container and its
// opacity effect, and the closing calls to Legenda_Suggerimento and Pagina_Mostra need the label,
// the stack, both pages and both buttons in place.
TFrame_StatoCella_PiuCelleSelezionate::TFrame_StatoCella_PiuCelleSelezionate(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"Frame_StatoCella_PiuCelleSelezionate"_s);
    resize(280, 558);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* rectangleSuperiore = new QWidget(this);
    rectangleSuperiore->setObjectName(u"rectangleSuperiore"_s);
    rectangleSuperiore->setAttribute(Qt::WA_StyledBackground);
    // The "#name" selector keeps the border and the rounded corners on this widget; a bare rule
    // would be inherited by the label inside it.
    rectangleSuperiore->setStyleSheet(
        u"#rectangleSuperiore{background:#F0FFFF;border-top-left-radius:20px;border-top-right-radius:20px;"
        u"border-bottom:1px solid #A9A9A9;}"_s);
    rectangleSuperiore->setFixedHeight(50);
    auto* hs = new QHBoxLayout(rectangleSuperiore);
    txtNumeroDiCelle = new QLabel(rectangleSuperiore);
    txtNumeroDiCelle->setAlignment(Qt::AlignCenter);
    txtNumeroDiCelle->setStyleSheet(u"color:#444444;font-size:16pt;font-weight:bold;"_s);
    hs->addWidget(txtNumeroDiCelle);
    v->addWidget(rectangleSuperiore);

    auto* rectangleCentrale = new QWidget(this);
    rectangleCentrale->setObjectName(u"rectangleCentrale"_s);
    rectangleCentrale->setAttribute(Qt::WA_StyledBackground);
    rectangleCentrale->setStyleSheet(u"#rectangleCentrale{background:#F0FFFF;}"_s);
    auto* vc = new QVBoxLayout(rectangleCentrale);
    vc->setContentsMargins(0, 0, 0, 0);
    vc->setSpacing(0);
    auto* rigaPulsanti = new QWidget(rectangleCentrale);
    rigaPulsanti->setFixedHeight(41);
    rigaPulsanti->setStyleSheet(TKitStyle::FoglioDiStile_OpzioniSegmentate());
    auto* hp = new QHBoxLayout(rigaPulsanti);
    hp->setSpacing(0);
    hp->addStretch(1);
    sbtnStato = new QToolButton(rigaPulsanti);
    sbtnStato->setProperty("segmento", u"left"_s);
    sbtnElencoCelle = new QToolButton(rigaPulsanti);
    sbtnElencoCelle->setProperty("segmento", u"right"_s);
    // Auto-exclusion stays off because Qt refuses to uncheck the checked button of an exclusive
    // group, while Pagina_Mostra sets both states itself.
    for (QToolButton* b : {sbtnStato, sbtnElencoCelle}) {
        b->setCheckable(true);
        b->setAutoExclusive(false);
        b->setMinimumWidth(96);
        hp->addWidget(b);
    }
    hp->addStretch(1);
    vc->addWidget(rigaPulsanti);
    connect(sbtnStato, &QToolButton::clicked, this, [this] { sbtnStatoClick(); });
    connect(sbtnElencoCelle, &QToolButton::clicked, this, [this] { sbtnElencoCelleClick(); });

    TabControl1 = new QStackedWidget(rectangleCentrale);
    vc->addWidget(TabControl1, 1);
    v->addWidget(rectangleCentrale, 1);

    // Page "Stato": the calendar of the period over the legend.
    tiStato = new QWidget(TabControl1);
    auto* vst = new QVBoxLayout(tiStato);
    vst->setContentsMargins(0, 0, 0, 0);
    vst->setSpacing(0);
    auto* rCalendar_Back = new QWidget(tiStato);
    rCalendar_Back->setObjectName(u"rCalendar_Back"_s);
    rCalendar_Back->setAttribute(Qt::WA_StyledBackground);
    rCalendar_Back->setStyleSheet(u"#rCalendar_Back{background:#F3FFE0;}"_s);
    auto* vcb = new QVBoxLayout(rCalendar_Back);
    vcb->setContentsMargins(0, 0, 0, 0);
    vsbCalendar = new QScrollArea(rCalendar_Back);
    vsbCalendar->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so only vertical scrolling is ever needed.
    vsbCalendar->setWidgetResizable(true);
    vsbCalendar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenuto = new QWidget();
    contenuto->setObjectName(u"vsbCalendarContenuto"_s);
    contenuto->setStyleSheet(u"#vsbCalendarContenuto{background:#F3FFE0;}"_s);
    auto* vcc = new QVBoxLayout(contenuto);
    vcc->setContentsMargins(0, 0, 0, 0);
    vcc->setSpacing(0);
    auto* rStatoDelPosto = new QWidget(contenuto);
    rStatoDelPosto->setObjectName(u"rStatoDelPosto"_s);
    rStatoDelPosto->setAttribute(Qt::WA_StyledBackground);
    rStatoDelPosto->setStyleSheet(u"#rStatoDelPosto{background:#EFFFCD;}"_s);
    rStatoDelPosto->setFixedHeight(49);
    auto* hsp = new QHBoxLayout(rStatoDelPosto);
    auto* imgStato = new QLabel(rStatoDelPosto);  // stays empty
    imgStato->setFixedSize(41, 41);
    hsp->addWidget(imgStato);
    txtStatoDelPosto = new QLabel(rStatoDelPosto);
    txtStatoDelPosto->setStyleSheet(u"color:#82A301;font-weight:bold;"_s);
    txtStatoDelPosto->setWordWrap(true);
    hsp->addWidget(txtStatoDelPosto, 1);
    vcc->addWidget(rStatoDelPosto);
    lyCalendar_ImageContainer = new QWidget(contenuto);
    auto* hic = new QHBoxLayout(lyCalendar_ImageContainer);
    // The 5 above and 5 below make up the 10 that Aggiorna adds to the picture's height, and the
    // 10 left when there is no picture. Change them together.
    hic->setContentsMargins(0, 5, 0, 5);
    imgCalendar = new QLabel(lyCalendar_ImageContainer);
    imgCalendar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hic->addWidget(imgCalendar);
    vcc->addWidget(lyCalendar_ImageContainer);
    vcc->addStretch(1);
    vsbCalendar->setWidget(contenuto);
    vcb->addWidget(vsbCalendar);
    vst->addWidget(rCalendar_Back, 1);

    rCalendarLegend_Container = new QWidget(tiStato);
    rCalendarLegend_Container->setObjectName(u"rCalendarLegend_Container"_s);
    rCalendarLegend_Container->setAttribute(Qt::WA_StyledBackground);
    rCalendarLegend_Container->setStyleSheet(u"#rCalendarLegend_Container{background:#F1E7F4;}"_s);
    auto* vl = new QVBoxLayout(rCalendarLegend_Container);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    auto* rCalendarLegend_Header = new QWidget(rCalendarLegend_Container);
    rCalendarLegend_Header->setObjectName(u"rCalendarLegend_Header"_s);
    rCalendarLegend_Header->setAttribute(Qt::WA_StyledBackground);
    rCalendarLegend_Header->setStyleSheet(u"#rCalendarLegend_Header{background:#EDE1F1;}"_s);
    rCalendarLegend_Header->setFixedHeight(34);
    auto* hh = new QHBoxLayout(rCalendarLegend_Header);
    hh->setContentsMargins(10, 2, 6, 2);
    auto* titolo = new QLabel(u"§  Legenda  §"_s, rCalendarLegend_Header);
    titolo->setStyleSheet(u"color:#6A3D6D;"_s);
    hh->addWidget(titolo, 1, Qt::AlignCenter);
    rCalendarLegend_ShowHide = new QLabel(u"▽"_s, rCalendarLegend_Header);
    rCalendarLegend_ShowHide->setObjectName(u"rCalendarLegend_ShowHide"_s);
    rCalendarLegend_ShowHide->setAlignment(Qt::AlignCenter);
    rCalendarLegend_ShowHide->setFixedSize(40, 28);
    rCalendarLegend_ShowHide->setCursor(Qt::PointingHandCursor);
    rCalendarLegend_ShowHide->setStyleSheet(
        u"#rCalendarLegend_ShowHide{background:rgba(255,255,255,0.4);border:1px solid rgba(255,255,255,0.667);"
        u"border-radius:4px;color:#EDA5F8;font-size:14pt;}"_s);
    // A QLabel has no clicked signal, so its mouse release is caught in eventFilter.
    rCalendarLegend_ShowHide->installEventFilter(this);
    hh->addWidget(rCalendarLegend_ShowHide);
    vl->addWidget(rCalendarLegend_Header);
    lyCalendarLegend_Content = new QWidget(rCalendarLegend_Container);
    auto* vlc = new QVBoxLayout(lyCalendarLegend_Content);
    vlc->setContentsMargins(0, 4, 0, 4);
    vlc->setSpacing(2);
    vlc->addWidget(PC_RigaLegenda(lyCalendarLegend_Content, u"#A0FBA0"_s, u"Il giorno è Libero"_s));
    vlc->addWidget(PC_RigaLegenda(lyCalendarLegend_Content, u"#FFFF00"_s,
                                  u"Il giorno è Occupato (uno o più posti selezionati sono liberi)"_s));
    vlc->addWidget(PC_RigaLegenda(lyCalendarLegend_Content, u"#FF4500"_s,
                                  u"Il giorno è Occupato (tutti i posti selezionati sono occupati)"_s));
    vlc->addWidget(PC_RigaLegenda(lyCalendarLegend_Content, u"rgba(255,255,255,0.133)"_s, u"Oggi"_s));
    vlc->addStretch(1);
    FOpacitaLegenda = new QGraphicsOpacityEffect(lyCalendarLegend_Content);
    // The content widget takes ownership of the effect here; FOpacitaLegenda is only a pointer to
    // it and must not be deleted separately.
    lyCalendarLegend_Content->setGraphicsEffect(FOpacitaLegenda);
    vl->addWidget(lyCalendarLegend_Content, 1);
    // Added without stretch under the calendar's stretch of 1, so the height the legend gives up
    // while folding goes to the calendar.
    vst->addWidget(rCalendarLegend_Container);
    TabControl1->addWidget(tiStato);

    // Page "Ospiti": the list of the spots.
    tiCelle = new QWidget(TabControl1);
    auto* vce = new QVBoxLayout(tiCelle);
    vce->setContentsMargins(0, 0, 0, 0);
    TabControl1->addWidget(tiCelle);

    auto* rectangleInferiore = new QWidget(this);
    rectangleInferiore->setObjectName(u"rectangleInferiore"_s);
    rectangleInferiore->setAttribute(Qt::WA_StyledBackground);
    rectangleInferiore->setStyleSheet(
        u"#rectangleInferiore{background:#F0FFFF;border-bottom-left-radius:12px;border-bottom-right-radius:12px;"
        u"border-top:1px solid #A9A9A9;}"_s);
    rectangleInferiore->setFixedHeight(25);
    v->addWidget(rectangleInferiore);

    // Each step fixes the container's height again, which makes the page's layout share out the
    // room anew. The step value is read as an int, in line with the int start and end values set
    // in Legenda_Anima.
    FAnimAltezza = new QVariantAnimation(this);
    FAnimAltezza->setDuration(PC_kAnimMs);
    connect(FAnimAltezza, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& a_v) { rCalendarLegend_Container->setFixedHeight(a_v.toInt()); });
    FAnimOpacita = new QVariantAnimation(this);
    FAnimOpacita->setDuration(PC_kAnimMs);
    // The fade keeps this curve in both directions; only the height's curve is changed by
    // Legenda_Commuta.
    FAnimOpacita->setEasingCurve(QEasingCurve::OutExpo);
    connect(FAnimOpacita, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& a_v) { FOpacitaLegenda->setOpacity(a_v.toDouble()); });

    // Creation: the list on its page, the button texts, the legend unfolded at once.
    FView_ElencoCelle = new TFrame_ElencoDiPostiSpiaggia(tiCelle);
    vce->addWidget(FView_ElencoCelle);
    sbtnStato->setText(TTraduci::Id(1386));
    sbtnElencoCelle->setText(TTraduci::Id(2883));
    // Set before Legenda_Suggerimento, which picks the tooltip from it. The height and opacity
    // below are written directly, without the animations, so that the first display is already
    // unfolded.
    FCalendarLegen_IsOpen = true;
    Legenda_Suggerimento();
    rCalendarLegend_Container->setFixedHeight(kLegendaAperta);
    FOpacitaLegenda->setOpacity(1);
    Pagina_Mostra(tiStato);
}

// Running the release a second time does no harm: stopping a stopped animation has no effect and
// the list pointer is already null.
TFrame_StatoCella_PiuCelleSelezionate::~TFrame_StatoCella_PiuCelleSelezionate() { PrimaDiChiamareFree(); }

// After this call the widget has no parent, so Qt no longer deletes it along with the old one and
// the caller must do so. Aggiorna can still be called, since it tests the list pointer.
void TFrame_StatoCella_PiuCelleSelezionate::PrimaDiChiamareFree() {
    if (FAnimAltezza) FAnimAltezza->stop();
    if (FAnimOpacita) FAnimOpacita->stop();
    if (FView_ElencoCelle) {
        // Detached first, so the page no longer counts it as a child; the null pointer then keeps
        // the destructor from deleting it twice.
        FView_ElencoCelle->setParent(nullptr);
        delete FView_ElencoCelle;
        FView_ElencoCelle = nullptr;
    }
    setParent(nullptr);
}

bool TFrame_StatoCella_PiuCelleSelezionate::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == rCalendarLegend_ShowHide && a_event->type() == QEvent::MouseButtonRelease) {
        rCalendarLegend_ShowHideClick();
        // The release is consumed here and does not reach the label; every other event takes the
        // normal path.
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Asks the stack itself instead of keeping a flag, so the answer cannot differ from the page on
// show.
bool TFrame_StatoCella_PiuCelleSelezionate::PaginaStato() const { return TabControl1->currentWidget() == tiStato; }

void TFrame_StatoCella_PiuCelleSelezionate::Pagina_Mostra(QWidget* a_pagina) {
    TabControl1->setCurrentWidget(a_pagina);
    // A click toggles a checkable button before its handler runs. Tapping "Stato" while that page
    // is on show first unchecks the button, and this line checks it again.
    sbtnStato->setChecked(a_pagina == tiStato);
    sbtnElencoCelle->setChecked(a_pagina == tiCelle);
}

// The two arguments are handled separately. Without the topology the header text is empty; without
// the state the count in the status line is 0 and the calendar is cleared.
void TFrame_StatoCella_PiuCelleSelezionate::Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia,
                                                     const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_StatoPO) {
    Pagina_Mostra(tiStato);
    txtNumeroDiCelle->setText(a_celleSelezionate_Topologia
                                  ? Format(TTraduci::Id(1388), {a_celleSelezionate_Topologia->GetNumeroDiCelle()})
                                  : QString());
    if (FView_ElencoCelle) FView_ElencoCelle->Aggiorna(a_celleSelezionate_Topologia);
    const int32_t n = a_celleSelezionate_StatoPO ? a_celleSelezionate_StatoPO->GetNumeroDiCelle() : 0;
    txtStatoDelPosto->setText(Format(u"Stato dei %d posti selezionati"_s, {n}));
    if (!a_celleSelezionate_StatoPO) {
        // The box gives the state with every selection of several spots; without it no squares.
        FCalendarBitmap = QImage();
        imgCalendar->clear();
        lyCalendar_ImageContainer->setFixedHeight(10);
        return;
    }
    TBitmapQuadratiniGiorni q;
    q.FColoreSfondo = 0;
    q.ImpostaDaStato_PiuPostiSelezionati(a_celleSelezionate_StatoPO);
    q.FDisegnaFineStagione = true;
    q.FTodayHighlight = TCalendarSmall_Today_highlight_Enum::csth_Visible_UseCustomColor;
    q.FDisegnaNumeriNeiQuadratini = false;
    // Leaves 10 pixels beside the scroll area's viewport but never goes below 220: a viewport of
    // 280 gives 270, one of 200 gives 220.
    const int larghezza = std::max(220, vsbCalendar->viewport()->width() - 10);
    // The picture is drawn into the member, because Calendario() hands out a reference to it. The
    // returned height sizes the container: 120 gives 130, and a negative one counts as 0 and
    // leaves just the margins.
    const int h = q.Disegna(FCalendarBitmap, larghezza, true, nullptr);
    imgCalendar->setPixmap(QPixmap::fromImage(FCalendarBitmap));
    lyCalendar_ImageContainer->setFixedHeight(std::max(0, h) + 10);
    // The scroll area's content takes its new size at once, so the scroll range fits the new
    // picture.
    vsbCalendar->widget()->adjustSize();
}

void TFrame_StatoCella_PiuCelleSelezionate::sbtnStatoClick() {
    // The buttons show the page on show, whatever the tap did to their checked state.
    Pagina_Mostra(tiStato);
}

void TFrame_StatoCella_PiuCelleSelezionate::sbtnElencoCelleClick() { Pagina_Mostra(tiCelle); }

void TFrame_StatoCella_PiuCelleSelezionate::rCalendarLegend_ShowHideClick() {
    // Three quick taps therefore toggle the legend once; without this test an even number of taps
    // would bring it back to where it was.
    if (FCalendarLegend_ButtonTimerExecuting) return;
    FCalendarLegend_ButtonTimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        // Clears the flag when the handler ends, whichever way it is left. If the flag stayed set,
        // the arrow would ignore every later tap.
        struct TFine {
            bool& F;
            ~TFine() { F = false; }
        } fine{FCalendarLegend_ButtonTimerExecuting};
        Legenda_Commuta();
    });
}

// The flag changes before the animation starts, so a tap in the middle of a fold reverses it
// instead of waiting for its end. Folding starts slowly and speeds up (InExpo); unfolding does the
// opposite.
void TFrame_StatoCella_PiuCelleSelezionate::Legenda_Commuta() {
    if (FCalendarLegen_IsOpen) {
        FCalendarLegen_IsOpen = false;
        FAnimAltezza->setEasingCurve(QEasingCurve::InExpo);
        Legenda_Anima(kLegendaChiusa, 0);
    } else {
        FCalendarLegen_IsOpen = true;
        FAnimAltezza->setEasingCurve(QEasingCurve::OutExpo);
        Legenda_Anima(kLegendaAperta, 1);
    }
    Legenda_Suggerimento();
}

// Starts from the present height and opacity, not from the opposite end, so reversing does not
// jump: a fold interrupted at height 100 unfolds from 100 to 167.
void TFrame_StatoCella_PiuCelleSelezionate::Legenda_Anima(int a_altezza, double a_opacita) {
    // Needed before start(), which does nothing on an animation that is still running.
    FAnimAltezza->stop();
    FAnimAltezza->setStartValue(rCalendarLegend_Container->height());
    FAnimAltezza->setEndValue(a_altezza);
    FAnimAltezza->start();
    FAnimOpacita->stop();
    // Both ends of this animation are doubles, as both ends of the height are ints.
    // QVariantAnimation interpolates between values of one type, so keep each pair alike.
    FAnimOpacita->setStartValue(FOpacitaLegenda->opacity());
    FAnimOpacita->setEndValue(a_opacita);
    FAnimOpacita->start();
}

void TFrame_StatoCella_PiuCelleSelezionate::Legenda_Suggerimento() {
    rCalendarLegend_ShowHide->setToolTip(FCalendarLegen_IsOpen ? u"Tocca per chiudere la legenda"_s
                                                               : u"Tocca per aprire la legenda"_s);
}
