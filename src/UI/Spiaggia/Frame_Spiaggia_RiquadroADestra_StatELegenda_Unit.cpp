/*
 * Draws the statistics column: numbers and donut pies at the top, a page switch, then either the
 * legend or a bar list. Fresh statistics enter through the box's Aggiorna, which keeps a private
 * copy, passes them to the counts and rebuilds the bars at once or marks them stale for the next
 * visit to that page. A touch on a tile travels back the other way: event filter, short timer,
 * callback to the box, which changes the selected kind, opens the rows page and refills the bars
 * from the copy. The section heights depend on the data location and the page, so they are worked
 * out again after each of these changes, and the scroll shadows follow them.
 */
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Spiaggia/Frame_Beach_RightSide_Stat_BarList_Unit.h"

using namespace Qt::StringLiterals;
using RD_K = TIconeArea_Insieme_TipoEnum;

namespace Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit_detail {

// Numbers the pies so that each gets its own object name; the increment comes before the use, so
// the first pie is number 1.
std::atomic<int32_t> s_pieCounter{0};

// fromRgba keeps the top byte as alpha, which the plain QColor constructor from a QRgb would
// ignore. The colours passed here therefore need their leading FF to be opaque.
QColor RD_Argb(uint32_t a_c) { return QColor::fromRgba(a_c); }

QLabel* RD_Testo(const QString& a_t, QWidget* a_parent, const QString& a_style) {
    auto* l = new QLabel(a_t, a_parent);
    l->setStyleSheet(a_style);
    return l;
}

// Each style ends with a semicolon because some callers append a further rule to it, such as the
// 12pt font size of the free values.
const QString RD_kVerde = u"color:#228B22;"_s;
const QString RD_kArancio = u"color:#FFA500;"_s;
const QString RD_kValoreVerde = u"color:#228B22;font-size:14pt;font-weight:bold;"_s;
const QString RD_kValoreArancio = u"color:#FFA500;font-size:14pt;font-weight:bold;"_s;

// Returns a null pixmap when the kind has no image or the image is empty, and a label given a null
// pixmap simply stays blank. The aspect ratio is kept, so a_lato bounds the longer side and the
// other may come out shorter.
QPixmap RD_Icona(RD_K a_kind, int a_lato) {
    QImage img;
    if (!TSpot_EntityKind_Icon_Helper::SetImage_forSpotEntityKind(a_kind, &img) || img.isNull()) return QPixmap();
    return QPixmap::fromImage(img.scaled(a_lato, a_lato, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Compares with the thread the application object lives in, so that object must already exist.
// Throwing here stops a call from a worker thread before it touches a widget.
void RD_RichiedeMainThread() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread."_s);
}

}  // namespace Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit_detail

using namespace Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Pie

TFramePie0100::TFramePie0100(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(Format(u"FramePie0100%d"_s, {++s_pieCounter}));
    // Mouse events pass through to the tile underneath, which is the widget that carries the event
    // filter. Without this the pie would cover the tile and swallow its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(148, 136);
}

// Goes back through Pie_Update with the last value, so the text and the repaint come from the one
// place that produces them.
void TFramePie0100::SetTextVisible(bool a_value) {
    FTextVisible = a_value;
    Pie_Update(FLastUpdatePerc0100);
}

// Keeps the value as given and clamps a copy for drawing: 120 is remembered as 120 but shown as a
// full disc. State, angle and text are all settled here, so paintEvent computes nothing from the
// percentage.
void TFramePie0100::Pie_Update(float a_perc_0_100) {
    FLastUpdatePerc0100 = a_perc_0_100;
    const float p = std::clamp(a_perc_0_100, 0.0f, 100.0f);
    FTesto = Format(u"%f%%"_s, {double(p)});
    if (p <= 0) {
        FStato = 0;
        FAngolo = 0;
    } else if (p >= 100) {
        FStato = 2;
        FAngolo = 0;
    } else {
        FStato = 1;
        FAngolo = 3.65 * double(p);
    }
    update();
}

// The largest square that fits, centred and rounded to whole pixels. At the initial 148 by 136 the
// side is 136, placed 6 pixels from the left and 0 from the top.
QRectF TFramePie0100::Quadrato() const {
    const int lato = std::min(width(), height());
    return QRectF(std::round((width() - lato) / 2.0), std::round((height() - lato) / 2.0), lato, lato);
}

void TFramePie0100::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF q = Quadrato().adjusted(1, 1, -1, -1);
    // After the one-pixel inset, a widget whose shorter side is 4 pixels or less has nothing
    // useful left to draw.
    if (q.width() <= 2) return;
    if (FStato == 2) {
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1));
        p.setBrush(QColor(0xFF, 0xA5, 0x00));
        p.drawEllipse(q);
    } else {
        // The gradient runs from bottom to top, so stop 0, the colour that SetPrimoColoreVerde
        // changes, is the one at the foot of the disc.
        QLinearGradient g(q.bottomLeft(), q.topLeft());
        g.setColorAt(0, RD_Argb(FVerdeBasso));
        g.setColorAt(1, RD_Argb(0xFF57FD96));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(q);
        if (FStato == 1) {
            QLinearGradient o(q.bottomLeft(), q.topLeft());
            o.setColorAt(0, QColor(0xFF, 0xA5, 0x00));
            o.setColorAt(1, RD_Argb(0xFFFF8D61));
            p.setBrush(o);
            // From twelve o'clock, clockwise on screen.
            QPainterPath path(q.center());
            path.arcTo(q, 90, -FAngolo);
            // The path began at the centre, so arcTo first draws a line out to the rim and closing
            // it draws the line back. That makes a filled wedge; an arc alone would be filled only
            // up to its chord.
            path.closeSubpath();
            p.drawPath(path);
        }
    }
    // The white inner disc makes the donut.
    p.setBrush(Qt::white);
    // Drawn after the ring colours because it covers their middle. In a tile of 148 pixels the
    // outer disc is 146 wide and this one 122, leaving a ring 12 pixels thick; the thickness is
    // the same on the small tiles.
    p.drawEllipse(q.adjusted(12, 12, -12, -12));
    if (FTextVisible) {
        p.setPen(QColor(0x1E, 0x90, 0xFF));
        QFont f = font();
        f.setPointSize(16);
        p.setFont(f);
        p.drawText(q, Qt::AlignCenter, FTesto);
    }
}

// ---------------------------------------------------------------------------------------------
// Counts

TFrame_Stat_Conteggi_BarraDestra::TFrame_Stat_Conteggi_BarraDestra(QWidget* a_parent)
    : QWidget(a_parent), FKinds{RD_K::iait_Ombrellone, RD_K::iait_Tenda, RD_K::iait_Lettino, RD_K::iait_Cabina, RD_K::iait_Canoa} {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"TFrame_Stat_Conteggi_BarraDestra{background:white;border-top:2px solid #228B22;}"_s);
    setObjectName(u"TFrame_Stat_Conteggi_BarraDestra"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 14, 12, 8);
    v->setSpacing(10);

    // The umbrella tile with the free and busy blocks at its left.
    auto* riga1 = new QHBoxLayout;
    auto* blocchi = new QVBoxLayout;
    blocchi->addWidget(RD_Testo(u"Liberi"_s, this, RD_kVerde));
    txtLiberi_Valore = RD_Testo(QString(), this, RD_kValoreVerde);
    blocchi->addWidget(txtLiberi_Valore);
    blocchi->addSpacing(8);
    blocchi->addWidget(RD_Testo(u"Occupati"_s, this, RD_kArancio));
    txtOccupati_Valore = RD_Testo(QString(), this, RD_kValoreArancio);
    blocchi->addWidget(txtOccupati_Valore);
    blocchi->addStretch();
    riga1->addLayout(blocchi);
    riga1->addStretch();
    // Builds one clickable tile and records it in FTiles and FPies under the index that FKinds
    // uses, which is how the event filter later finds its kind. The fixed size is set first
    // because the pie and the icon take their geometry from the tile's rectangle and no layout
    // places them.
    const auto tile = [this](int a_i, int a_lato, int a_icona) {
        auto* t = new QWidget(this);
        t->setFixedSize(a_lato, a_lato);
        t->setCursor(Qt::PointingHandCursor);
        t->setToolTip(TIconeAreaHelper::Tipo_to_DisplayText(FKinds[a_i]) + u"\nTocca per visualizzare ulteriori informazioni."_s);
        auto* pie = new TFramePie0100(t);
        pie->setGeometry(t->rect());
        auto* icon = new QLabel(t);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setPixmap(RD_Icona(FKinds[a_i], a_icona));
        icon->setAlignment(Qt::AlignCenter);
        icon->setGeometry(t->rect());
        // The icon has to lie above the pie, whose white inner disc would otherwise hide it.
        icon->raise();
        t->installEventFilter(this);
        FTiles[a_i] = t;
        FPies[a_i] = pie;
        return t;
    };
    riga1->addWidget(tile(0, 148, 64));
    riga1->addStretch();
    v->addLayout(riga1);

    auto* riga2 = new QHBoxLayout;
    // Holds the addresses of the member pointers, so the loop can both create the labels and store
    // them in the fields. Rows are shifted by one against the tiles, since tile 0, the umbrella,
    // has been built already: tile 2 uses row 1.
    QLabel** valori[3][2] = {{&txtTendeLibereValore, &txtTendeOccupateValore},
                             {&txtLettiniLiberiValore, &txtLettiniOccupatiValore},
                             {&txtCabineLibereValore, &txtCabineOccupateValore}};
    for (int i = 1; i <= 3; ++i) {
        auto* col = new QVBoxLayout;
        col->addWidget(tile(i, 76, 32), 0, Qt::AlignHCenter);
        *valori[i - 1][0] = RD_Testo(QString(), this, RD_kVerde + u"font-size:12pt;"_s);
        *valori[i - 1][1] = RD_Testo(QString(), this, RD_kValoreArancio);
        for (QLabel* l : {*valori[i - 1][0], *valori[i - 1][1]}) {
            l->setAlignment(Qt::AlignHCenter);
            col->addWidget(l);
        }
        riga2->addLayout(col);
    }
    // These pies can be reached only once the loop has created them. The setter does not ask for a
    // repaint, which is no matter here because nothing has been painted yet.
    FPies[1]->SetPrimoColoreVerde(0xFF55FF11);
    FPies[2]->SetPrimoColoreVerde(0xFF88EE22);
    v->addLayout(riga2);

    // A container of its own lets the whole chairs and deckchairs section be shown or hidden with
    // one call.
    lyResourceCount = new QWidget(this);
    auto* r = new QGridLayout(lyResourceCount);
    r->setContentsMargins(0, 8, 0, 0);
    r->addWidget(RD_Testo(u"Sedie"_s, lyResourceCount, u"color:#444;"_s), 0, 0, Qt::AlignHCenter);
    r->addWidget(RD_Testo(u"Sdraio"_s, lyResourceCount, u"color:#444;"_s), 0, 1, Qt::AlignHCenter);
    txtSedieLibereValore = RD_Testo(QString(), lyResourceCount, RD_kVerde + u"font-size:12pt;"_s);
    txtSedieOccupateValore = RD_Testo(QString(), lyResourceCount, RD_kValoreArancio);
    txtSdraioLibereValore = RD_Testo(QString(), lyResourceCount, RD_kVerde + u"font-size:12pt;"_s);
    txtSdraioOccupateValore = RD_Testo(QString(), lyResourceCount, RD_kValoreArancio);
    r->addWidget(txtSedieLibereValore, 1, 0, Qt::AlignHCenter);
    r->addWidget(txtSedieOccupateValore, 2, 0, Qt::AlignHCenter);
    r->addWidget(txtSdraioLibereValore, 1, 1, Qt::AlignHCenter);
    r->addWidget(txtSdraioOccupateValore, 2, 1, Qt::AlignHCenter);
    v->addWidget(lyResourceCount);
    v->addStretch();
    // Must come last, since it dereferences the pies, the value labels and the resource section
    // without checking them.
    Clear();
}

TFrame_Stat_Conteggi_BarraDestra::~TFrame_Stat_Conteggi_BarraDestra() = default;

// The answer is asked for anew on each call and not stored. An FDatiSuServer set after
// construction, or a change of data location, therefore shows at the next Clear or Aggiorna.
bool TFrame_Stat_Conteggi_BarraDestra::CanShowSection_ResourceCount() const {
    return FDatiSuServer ? FDatiSuServer() : TClientSideRepositoryFactory::DatiSulServer();
}

void TFrame_Stat_Conteggi_BarraDestra::Clear() {
    for (TFramePie0100* p : FPies) p->Pie_Update(0);
    for (QLabel* l : {txtLiberi_Valore, txtOccupati_Valore, txtTendeLibereValore, txtTendeOccupateValore,
                      txtLettiniLiberiValore, txtLettiniOccupatiValore, txtCabineLibereValore, txtCabineOccupateValore,
                      txtSedieLibereValore, txtSedieOccupateValore, txtSdraioLibereValore, txtSdraioOccupateValore})
        l->clear();
    const bool show = CanShowSection_ResourceCount();
    lyResourceCount->setVisible(show);
    // The frame fixes its own height, 500 with the resource section and 335 without it. The box
    // reads the same GetDesiredHeight for the container around this frame, so the two stay equal.
    setFixedHeight(GetDesiredHeight());
}

void TFrame_Stat_Conteggi_BarraDestra::Aggiorna(const TSpiaggia_QuickStat_Class* a_stat,
                                                const TRisorseOccupateCount_Stat& AResourceStat) {
    // Without statistics the values go blank instead of showing zeros, and the resource counts are
    // not looked at.
    if (!a_stat) {
        Clear();
        return;
    }
    // The rows here and in the label table below follow the order of the tiles, umbrella, tent,
    // sun-bed, cabin, with free in column 0 and busy in column 1. Changing the order means
    // changing both tables together with FKinds.
    const int32_t conteggi[4][2] = {{a_stat->OmbrelloniLiberi, a_stat->OmbrelloniOccupati},
                                    {a_stat->TendeLibere, a_stat->TendeOccupate},
                                    {a_stat->LettiniLiberi, a_stat->LettiniOccupati},
                                    {a_stat->CabineLibere, a_stat->CabineOccupate}};
    QLabel* testi[4][2] = {{txtLiberi_Valore, txtOccupati_Valore},
                           {txtTendeLibereValore, txtTendeOccupateValore},
                           {txtLettiniLiberiValore, txtLettiniOccupatiValore},
                           {txtCabineLibereValore, txtCabineOccupateValore}};
    for (int i = 0; i < 4; ++i) {
        const int32_t totale = conteggi[i][0] + conteggi[i][1];
        // The pie shows the busy share: 9 free and 3 busy give 3 / 12, that is 25. A beach with no
        // spots of the kind gives 0 and avoids the division by zero.
        const float perc = totale != 0 && conteggi[i][1] != 0 ? float(conteggi[i][1]) / float(totale) * 100.0f : 0.0f;
        FPies[i]->Pie_Update(perc);
        testi[i][0]->setText(QString::number(conteggi[i][0]));
        testi[i][1]->setText(QString::number(conteggi[i][1]));
    }
    const bool show = CanShowSection_ResourceCount();
    lyResourceCount->setVisible(show);
    if (show && AResourceStat.IsValid) {
        // The quantity comes from FQuantitaRisorsa when that is set, otherwise from the loaded
        // project, and stays 0 when neither knows the resource. With 40 chairs and 12 taken the
        // free label reads "40 - 12 = 28". A quantity of 0 cannot give a free count, so the label
        // shows a question mark while the taken count still appears.
        const auto risorsa = [this](QStringView a_id, int32_t a_occupati, QLabel* a_liberi, QLabel* a_occ) {
            int32_t q = 0;
            if (FQuantitaRisorsa) q = FQuantitaRisorsa(a_id.toString());
            else if (const TRisorse* rs = TCalvexa::Instance().Risorse())
                if (const TRisorsa* r = rs->Find(a_id.toString())) q = r->Quantita();
            if (q > 0)
                a_liberi->setText(Format(u"%d - %d = %d"_s, {q, a_occupati, q - a_occupati}));
            else
                a_liberi->setText(u"?"_s);
            a_occ->setText(QString::number(a_occupati));
        };
        risorsa(kRisorsaId_Sedia, AResourceStat.SedieOccupateCount, txtSedieLibereValore, txtSedieOccupateValore);
        risorsa(kRisorsaId_Sdraio, AResourceStat.SdraioOccupateCount, txtSdraioLibereValore, txtSdraioOccupateValore);
    } else {
        // Blanks the four values so that counts from an earlier call do not remain when the new
        // ones are not valid.
        for (QLabel* l : {txtSedieLibereValore, txtSedieOccupateValore, txtSdraioLibereValore, txtSdraioOccupateValore}) l->clear();
    }
    setFixedHeight(GetDesiredHeight());
}

void TFrame_Stat_Conteggi_BarraDestra::DoOnSpotEntityKindClick_Timer(TIconeArea_Insieme_TipoEnum a_kind) {
    // The flag stays set from the first touch until its callback has run, so a quick double touch
    // on one tile, or on two different tiles, is reported once, with the first kind.
    if (FOnSpotEntityKindClick_TimerExecuting) return;
    FOnSpotEntityKindClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this, a_kind] {
        try {
            // A std::exception from the handler ends inside the timer callback, so the line that
            // clears the flag is still reached. If the flag stayed set, later touches would be
            // dropped.
            if (OnSpotEntityKindClickProc) OnSpotEntityKindClickProc(a_kind);
        } catch (const std::exception&) {
        }
        FOnSpotEntityKindClick_TimerExecuting = false;
    });
}

// Receives the events of the four tiles, whose pie and icon let the mouse through. A release is
// consumed here, while entering and leaving only move the highlight and then go on to the base
// class.
bool TFrame_Stat_Conteggi_BarraDestra::eventFilter(QObject* a_obj, QEvent* a_event) {
    for (int i = 0; i < 4; ++i) {
        if (a_obj != FTiles[i]) continue;
        switch (a_event->type()) {
            case QEvent::MouseButtonRelease: DoOnSpotEntityKindClick_Timer(FKinds[i]); return true;
            case QEvent::Enter:
                if (MouseHover_IsEnabled) {
                    // One highlight widget is created at the first hover and reused for all tiles.
                    // It belongs to no layout, so it can be placed freely behind them.
                    if (!FHover) {
                        FHover = new QWidget(this);
                        FHover->setAttribute(Qt::WA_TransparentForMouseEvents);
                        FHover->setAttribute(Qt::WA_StyledBackground);
                        FHover->setStyleSheet(u"background:rgba(30,144,255,33);"_s);
                    }
                    QRect area = FTiles[i]->geometry();
                    // Tiles and value labels are children of this frame, so their rectangles share
                    // one coordinate system and can be united. The umbrella's values stand beside
                    // its tile and both are added; for the small tiles the busy label is enough,
                    // because the free label lies between it and the tile.
                    if (i == 0) area = area.united(txtLiberi_Valore->geometry()).united(txtOccupati_Valore->geometry());
                    else {
                        QLabel* sotto[] = {txtTendeOccupateValore, txtLettiniOccupatiValore, txtCabineOccupateValore};
                        area = area.united(sotto[i - 1]->geometry()).translated(-6, 0);
                    }
                    FHover->setGeometry(area);
                    FHover->show();
                    // Sent to the bottom of the stack so that the tint lies behind the tile and
                    // the numbers instead of over them.
                    FHover->lower();
                }
                break;
            case QEvent::Leave:
                if (FHover) FHover->hide();
                break;
            default: break;
        }
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// ---------------------------------------------------------------------------------------------
// The box

TFrame_Spiaggia_RiquadroADestra_StatELegenda::TFrame_Spiaggia_RiquadroADestra_StatELegenda(QWidget* a_parent)
    : QWidget(a_parent) {
    setObjectName(u"TFrame_Spiaggia_RiquadroADestra_StatELegenda"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    vsb = new QScrollArea(this);
    vsb->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, and scrolling starts when the viewport is lower
    // than the minimum height that Pagine_Altezze gives to lyVSBTop.
    vsb->setWidgetResizable(true);
    vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(vsb);
    lyVSBTop = new QWidget;
    lyVSBTop->setObjectName(u"lyVSBTop"_s);
    auto* v = new QVBoxLayout(lyVSBTop);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    ly_count = new QWidget(lyVSBTop);
    auto* lc = new QVBoxLayout(ly_count);
    lc->setContentsMargins(0, 0, 0, 0);
    lyVSBContentSectionOptionButton = new QWidget(lyVSBTop);
    // The same 50 is added into the total in Pagine_Altezze; the two have to change together.
    lyVSBContentSectionOptionButton->setFixedHeight(50);
    auto* lo = new QHBoxLayout(lyVSBContentSectionOptionButton);
    lo->setContentsMargins(0, 4, 0, 4);
    lyPages = new QWidget(lyVSBTop);
    auto* lp = new QVBoxLayout(lyPages);
    lp->setContentsMargins(0, 0, 0, 0);
    v->addWidget(ly_count);
    v->addWidget(lyVSBContentSectionOptionButton);
    v->addWidget(lyPages);
    v->addStretch();
    vsb->setWidget(lyVSBTop);

    // The page switch.
    FViewOptionButtons = new TFrameTwoOptionButtons(lyVSBContentSectionOptionButton);
    FViewOptionButtons->BeginAddButtons();
    // The numbers that AddButton returns are kept because clicks report them and SelezionaPagina
    // uses them to mark the chosen button.
    FSelectPageInfoButtonNumber = FViewOptionButtons->AddButton(u"Legenda"_s);
    FSelectPagePriceRowButtonNumber = FViewOptionButtons->AddButton(u"File"_s);
    FViewOptionButtons->EndAddButtons();
    FViewOptionButtons->SetButtonHint(FSelectPageInfoButtonNumber, u"Tocca per visualizzare la legenda"_s);
    FViewOptionButtons->SetButtonHint(FSelectPagePriceRowButtonNumber, u"Tocca per visualizzare informazioni statistiche"_s);
    FViewOptionButtons->OnOptionButtonsClickProc = [this](int32_t n) { OnOptionButtonsClickProc(n); };
    lo->addWidget(FViewOptionButtons);

    // The counts.
    FView_Count = new TFrame_Stat_Conteggi_BarraDestra(ly_count);
    FView_Count->OnSpotEntityKindClickProc = [this](TIconeArea_Insieme_TipoEnum k) { OnSpotEntityKindClickProc(k); };
    lc->addWidget(FView_Count);

    // The legend.
    rLegenda = new QWidget(lyPages);
    rLegenda->setObjectName(u"rLegenda"_s);
    rLegenda->setAttribute(Qt::WA_StyledBackground);
    // The background is tied to the object name so that it does not spread to the children, while
    // the QLabel rule turns the texts inside the legend white.
    rLegenda->setStyleSheet(u"#rLegenda{background:#444450;} QLabel{color:white;}"_s);
    auto* lg = new QGridLayout(rLegenda);
    lg->setContentsMargins(16, 12, 16, 12);
    lg->setHorizontalSpacing(12);
    auto* titolo = new QLabel(u"Legenda"_s, rLegenda);
    titolo->setStyleSheet(u"font-weight:bold;"_s);
    lg->addWidget(titolo, 0, 0, 1, 2);
    // Adds one legend line. A missing image leaves its 40-pixel cell empty, but the text is still
    // added and stays aligned with the others.
    const auto riga = [&](int a_r, const QPixmap& a_img, const QString& a_testo, const QString& a_nome) {
        auto* i = new QLabel(rLegenda);
        i->setFixedSize(40, 40);
        i->setAlignment(Qt::AlignCenter);
        if (!a_img.isNull()) i->setPixmap(a_img.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        auto* t = new QLabel(a_testo, rLegenda);
        t->setObjectName(a_nome);
        lg->addWidget(i, a_r, 0);
        lg->addWidget(t, a_r, 1);
    };
    const auto umbrella = [](bool a_busy) {
        QImage img(36, 36, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(a_busy ? QColor(0xFF, 0xA5, 0x00) : QColor(0x22, 0x8B, 0x22));
        p.drawEllipse(QRectF(3, 3, 30, 30));
        return QPixmap::fromImage(img);
    };
    riga(1, umbrella(false), u"Libero"_s, u"txtFree"_s);
    riga(2, umbrella(true), u"Occupato"_s, u"txtBusy_1day"_s);
    const std::pair<TSpot_BeachImage_DaysGroup, QString> gruppi[] = {
        {TSpot_BeachImage_DaysGroup::sbidg_60_up_days, u"txtGroup_AllSeason"_s},
        {TSpot_BeachImage_DaysGroup::sbidg_30_59_days, u"txtGroup_30up"_s},
        {TSpot_BeachImage_DaysGroup::sbidg_14_29_days, u"txtGroup_14up"_s},
        {TSpot_BeachImage_DaysGroup::sbidg_7_13_days, u"txtGroup_7up"_s},
        {TSpot_BeachImage_DaysGroup::sbidg_2_6_days, u"txtGroup_2up"_s}};
    // Row 0 holds the title and rows 1 and 2 the free and busy symbols, so the groups start at 3.
    // After the five groups r is 8, and the stretch given to that empty row pushes the lines to
    // the top.
    int r = 3;
    for (const auto& [g, nome] : gruppi) {
        QImage img;
        (void)TSpot_BeachImage_DaysGroup_Helper::DaysGroup_SetImage(g, &img);
        riga(r++, img.isNull() ? QPixmap() : QPixmap::fromImage(img),
             TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DisplayText_forLegend(g), nome);
    }
    lg->setRowStretch(r, 1);
    lp->addWidget(rLegenda);

    // The shadows over the scrolling content.
    const auto ombra = [this](bool a_top) {
        auto* w = new QWidget(this);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(a_top ? u"background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(0,0,0,60),stop:1 rgba(0,0,0,0));"_s
                               : u"background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(0,0,0,0),stop:1 rgba(0,0,0,60));"_s);
        w->hide();
        return w;
    };
    img_shadow_top = ombra(true);
    img_shadow_bottom = ombra(false);
    connect(vsb->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Ombre_Aggiorna(); });
    // The range changes when the content or the box is resized, even if the scroll position does
    // not move, and the bottom shadow depends on that.
    connect(vsb->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { Ombre_Aggiorna(); });

    Pagine_Altezze();
    Clear();
    SelezionaPagina(TStatPageId::spid_Legenda);
}

TFrame_Spiaggia_RiquadroADestra_StatELegenda::~TFrame_Spiaggia_RiquadroADestra_StatELegenda() = default;

void TFrame_Spiaggia_RiquadroADestra_StatELegenda::OnOptionButtonsClickProc(int32_t a_n) {
    // Numbers of zero or below are taken as no button and ignored; a positive number that matches
    // neither button throws.
    if (a_n <= 0) return;
    if (a_n == FSelectPageInfoButtonNumber) SelezionaPagina(TStatPageId::spid_Legenda);
    else if (a_n == FSelectPagePriceRowButtonNumber) SelezionaPagina(TStatPageId::spid_PostiPerFilaListino);
    else throw Exception(Format(u"Not implemented. ButtonNumberB1: %d."_s, {a_n}));
}

// Both pages sit in the layout of lyPages, where a hidden widget takes no room, so hiding one
// gives the whole area to the other. The bar list is created at the first visit to its page and
// then kept.
void TFrame_Spiaggia_RiquadroADestra_StatELegenda::SelezionaPagina(TStatPageId a_page) {
    FStatPageId = a_page;
    FViewOptionButtons->SelectOptionButton(
        a_page == TStatPageId::spid_Legenda ? FSelectPageInfoButtonNumber : FSelectPagePriceRowButtonNumber, false);
    if (a_page == TStatPageId::spid_Legenda) {
        if (FView_Stat_BarList) {
            FView_Stat_BarList->hide();
            FView_Stat_BarList->lower();
        }
        rLegenda->raise();
        rLegenda->show();
    } else {
        rLegenda->hide();
        rLegenda->lower();
        if (!FView_Stat_BarList) {
            FView_Stat_BarList = new TFrame_Beach_RightSide_Stat_BarList(lyPages);
            // The kind is read when a bar is clicked, not when the handler is set, so one handler
            // serves whichever kind is selected at that moment. A row of 0 or less removes the
            // highlight.
            FView_Stat_BarList->OnRowClickProc = [this](int32_t a_row) {
                auto& h = TBeachView_Controller_HighlightedSpots::GetInstance();
                if (a_row > 0) h.HighlightSpots_GroupBy_SpotEntityKind_Row(true, FSelectedSpotEntityKind, a_row);
                else h.HighlightSpots_Clear();
            };
            lyPages->layout()->addWidget(FView_Stat_BarList);
            // A new list is empty, so marking it stale makes the check below fill it straight
            // away.
            FView_Stat_BarList_NeedUpdate = true;
        }
        FView_Stat_BarList->raise();
        FView_Stat_BarList->show();
        if (FView_Stat_BarList_NeedUpdate) BarList_Ricostruisci();
    }
    Pagine_Altezze();
}

// Adds up the counts, the switch and the current page. The legend without a server gives 335 + 50
// + 464 = 849; the rows page with one gives 500 + 50 + 484 = 1034. Call it after any change of
// page or of data location, or the scroll range will not match the content.
void TFrame_Spiaggia_RiquadroADestra_StatELegenda::Pagine_Altezze() {
    const int conteggi = FView_Count->GetDesiredHeight();
    ly_count->setFixedHeight(conteggi);
    const int pagine = FStatPageId == TStatPageId::spid_Legenda ? 464 : 484;
    lyPages->setFixedHeight(pagine);
    lyVSBTop->setMinimumHeight(conteggi + 50 + pagine);
    Ombre_Aggiorna();
}

void TFrame_Spiaggia_RiquadroADestra_StatELegenda::OnSpotEntityKindClickProc(TIconeArea_Insieme_TipoEnum a_kind) {
    // Touching the kind already on show in the rows page changes nothing and keeps a highlighted
    // row. From the legend, the same kind still opens the page.
    if (a_kind == FSelectedSpotEntityKind && FStatPageId == TStatPageId::spid_PostiPerFilaListino) return;
    if (a_kind != FSelectedSpotEntityKind) {
        // The redraw that the clearing asks for must not bring its statistics in meanwhile.
        FIgnoreUpdatesFromDrawing = true;
        try {
            TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
        } catch (...) {
            // The flag must be lowered on failure too, since Aggiorna returns early for as long as
            // it is set and the box would stop following the statistics.
            FIgnoreUpdatesFromDrawing = false;
            throw;
        }
        FIgnoreUpdatesFromDrawing = false;
    }
    // Set before the page is opened, because opening it may rebuild the bars and would otherwise
    // use the former kind.
    FSelectedSpotEntityKind = a_kind;
    if (FStatPageId != TStatPageId::spid_PostiPerFilaListino) SelezionaPagina(TStatPageId::spid_PostiPerFilaListino);
    BarList_Ricostruisci();
}

void TFrame_Spiaggia_RiquadroADestra_StatELegenda::Aggiorna(const TSpiaggia_QuickStat_Class* a_stat,
                                                            const TRisorseOccupateCount_Stat& AResourceStat) {
    RD_RichiedeMainThread();
    if (FIgnoreUpdatesFromDrawing) return;
    // The box needs the statistics again when the kind or the page changes, long after this call,
    // so it keeps a clone and does not depend on how long the caller's object lives.
    FStatCopy = a_stat ? a_stat->DeepClone() : nullptr;
    FView_Count->Aggiorna(a_stat, AResourceStat);
    Pagine_Altezze();
    // The bars are rebuilt now only if their page is showing; otherwise they are marked stale and
    // SelezionaPagina rebuilds them when the page is opened.
    if (FStatPageId == TStatPageId::spid_PostiPerFilaListino) BarList_Ricostruisci();
    else FView_Stat_BarList_NeedUpdate = true;
    img_shadow_top->raise();
    img_shadow_bottom->raise();
    Ombre_Aggiorna();
}

// Fills the bars from FStatCopy for the selected kind. Before the list exists it only records that
// an update is due; with no statistics, or no row counts for the kind, it empties the list.
void TFrame_Spiaggia_RiquadroADestra_StatELegenda::BarList_Ricostruisci() {
    if (!FView_Stat_BarList) {
        FView_Stat_BarList_NeedUpdate = true;
        return;
    }
    FView_Stat_BarList_NeedUpdate = false;
    const TSpot_RowPriceList_Count* righe = FStatCopy ? FStatCopy->GetBusySpotPerRowPriceList(FSelectedSpotEntityKind) : nullptr;
    if (!righe) {
        FView_Stat_BarList->Clear();
        return;
    }
    FView_Stat_BarList->SetTitle(Format(u"%s per Fila listino"_s, {TIconeAreaHelper::Tipo_to_DisplayText(FSelectedSpotEntityKind)}));
    FView_Stat_BarList->imgTitle->setPixmap(RD_Icona(FSelectedSpotEntityKind, 32));
    FView_Stat_BarList->Add_Start();
    // Rows 1 to 10 are added even when their counts are zero, so a row keeps its position in the
    // list from one update to the next.
    for (int32_t row = 1; row <= 10; ++row) {
        const int32_t busy = std::max(0, righe->GetCount(row));
        // The total comes from the price-list cache and the busy count from the statistics copy.
        // Both are raised to at least 0, so a bar never receives a negative number.
        const int32_t total = std::max(
            0, TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(FStatCopy->BeachId, row,
                                                                                              FSelectedSpotEntityKind));
        FView_Stat_BarList->Add(Format(u"Fila %d"_s, {row}), QString(), total, busy);
    }
    FView_Stat_BarList->Add_End();
}

void TFrame_Spiaggia_RiquadroADestra_StatELegenda::Ombre_Aggiorna() {
    if (!vsb || !img_shadow_top) return;
    const QRect vp = vsb->viewport()->geometry();
    img_shadow_top->setGeometry(vp.left(), vp.top(), std::max(0, vp.width() - 8), 40);
    // QRect::bottom is the last row inside the rectangle, hence 39 for a strip of 40: a viewport
    // 600 high starting at 0 ends at 599 and the strip covers 560 to 599. The 8 pixels taken off
    // the width leave the right edge uncovered.
    img_shadow_bottom->setGeometry(vp.left(), vp.bottom() - 39, std::max(0, vp.width() - 8), 40);
    const int v = vsb->verticalScrollBar()->value();
    // The height still hidden below the view. With 849 of content in a box 600 high, at the top it
    // is 249 and only the bottom shadow shows; scrolled to 249 it is 0 and only the top one does.
    const int resto = lyVSBTop->height() - (v + vsb->height());
    img_shadow_top->setVisible(v > 0);
    img_shadow_bottom->setVisible(resto > 0);
    img_shadow_top->raise();
    img_shadow_bottom->raise();
}

void TFrame_Spiaggia_RiquadroADestra_StatELegenda::Clear() {
    FView_Count->Clear();
    // Clearing the counts asks again where the data live, which can change their height, so the
    // sections are measured afterwards.
    Pagine_Altezze();
}
