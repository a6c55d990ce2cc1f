/*
 * Lets the user pick a period in a month calendar and adds it, with the id of a spot, to the
 * periods held by TCopia_Manager. ImpostaModello prepares the panel for each use: it clears the
 * last choice, lets the panel close again and sets the calendar's limit and first selection. OK
 * stores and adds the choice, and both OK and CloseView end in DoOnClose_Timer, which reports the
 * outcome through FOnClose after a short delay. PrimaDiChiamareFree cuts the links to the caller
 * and to the state before the panel is deleted.
 */
#include "UI/Spiaggia/Frame_Copia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Modelli/Base/Copia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Copia_Unit_detail {
namespace {
// The tallest the centre panel gets; Centro_Posiziona makes it lower when the frame has less
// height.
constexpr int kAltezzaCentro = 580;
constexpr int kLarghezzaCentro = 360;
// Must stay within the panel's width: 360 less two margins of 8 leaves at most 344, and the
// horizontal scroll bar is off, so a wider calendar would be cut.
constexpr int kLatoCalendario = 320;
}  // namespace
}  // namespace Frame_Copia_Unit_detail

namespace FCOP = Frame_Copia_Unit_detail;

TFrame_Copia::TFrame_Copia(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_Copia"_s);
    resize(800, 700);
    rSfondo = new QWidget(this);
    rSfondo->setObjectName(u"rSfondo"_s);
    rSfondo->setAttribute(Qt::WA_StyledBackground, true);
    rSfondo->setStyleSheet(u"#rSfondo{background:rgba(0,0,0,170);}"_s);  // $AA000000

    rCentro = new QWidget(this);
    rCentro->setObjectName(u"rCentro"_s);
    rCentro->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the border and background on the panel alone; without it the style
    // would also reach the child widgets.
    rCentro->setStyleSheet(u"#rCentro{background:#F0F0F0;border:1px solid #1E90FF;border-radius:4px;}"_s);
    rCentro->setFixedSize(FCOP::kLarghezzaCentro, FCOP::kAltezzaCentro);
    auto* ombra = new QGraphicsDropShadowEffect(rCentro);
    ombra->setOffset(3, 3);
    ombra->setBlurRadius(12);
    ombra->setColor(QColor(0, 0, 0, 153));
    rCentro->setGraphicsEffect(ombra);
    auto* lc = new QVBoxLayout(rCentro);
    lc->setContentsMargins(8, 8, 8, 8);
    lc->setSpacing(6);
    lblTitle = new QLabel(TTraduci::Id(2598), rCentro);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFixedHeight(36);
    lc->addWidget(lblTitle);

    vsbCalendario = new QScrollArea(rCentro);
    vsbCalendario->setFrameShape(QFrame::NoFrame);
    vsbCalendario->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vsbCalendario->setWidgetResizable(true);
    vsbCalendario->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    lyContenitoreCalendario = new QWidget;
    lyContenitoreCalendario->setObjectName(u"lyContenitoreCalendario"_s);
    lyContenitoreCalendario->setStyleSheet(u"#lyContenitoreCalendario{background:#F0F0F0;}"_s);
    auto* lk = new QVBoxLayout(lyContenitoreCalendario);
    lk->setContentsMargins(0, 0, 0, 0);
    FView_Calendario = new TFrame_CalendarioMensile(lyContenitoreCalendario, false);
    FView_Calendario->setFixedWidth(FCOP::kLatoCalendario);
    lk->addWidget(FView_Calendario, 0, Qt::AlignHCenter | Qt::AlignTop);
    lk->addStretch(1);
    vsbCalendario->setWidget(lyContenitoreCalendario);
    lc->addWidget(vsbCalendario, 1);

    auto* comandi = new QHBoxLayout;
    comandi->addStretch(1);
    const QString css = u"QPushButton{background:#FFFFFF;border:1px solid #C8C8C8;border-radius:6px;color:#C6A704;"
                        u"font-size:14px;font-weight:bold;}"_s;
    sbtnAnnulla = new QPushButton(TTraduci::Id(2599), rCentro);
    sbtnAnnulla->setObjectName(u"sbtnAnnulla"_s);
    sbtnOK = new QPushButton(TTraduci::Id(2600), rCentro);
    sbtnOK->setObjectName(u"sbtnOK"_s);
    for (QPushButton* b : {sbtnAnnulla, sbtnOK}) {
        b->setFixedSize(129, 45);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(css);
    }
    comandi->addWidget(sbtnAnnulla);
    comandi->addSpacing(24);
    comandi->addWidget(sbtnOK);
    comandi->addStretch(1);
    lc->addLayout(comandi);

    connect(sbtnAnnulla, &QPushButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(u"TFrame_Copia.sbtnAnnullaClick"_s, [&] { sbtnAnnullaClick(); }); });
    connect(sbtnOK, &QPushButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(u"TFrame_Copia.sbtnOKClick"_s, [&] { sbtnOKClick(); }); });
    // Qt holds back the resize event of a widget not yet shown, so the first placing is done here.
    Centro_Posiziona();
}

TFrame_Copia::~TFrame_Copia() { FOnClose = nullptr; }

// A close already waiting on its timer finds FOnClose empty and reports nothing.
void TFrame_Copia::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    FStato_Weak = nullptr;
    if (FView_Calendario) FView_Calendario->PrimaDiChiamareFree();
}

// The state is kept as a plain pointer and read again at OK, so it must stay valid until then or
// until PrimaDiChiamareFree.
void TFrame_Copia::ImpostaModello(const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    // Without this a panel used a second time would ignore OK and CloseView, as the flag stays set
    // after a close.
    FChiusuraInCorso = false;
    FSelezionata_DataDa = 0;
    FSelezionata_DataA = 0;
    FSelezionata_GG = 0;
    FStato_Weak = a_stato;
    // Days up to the end of the latest period copied so far are taken.
    const TDateTime fine = TCopia_Manager::Copia().GetDateEndMax();
    // If the latest copied period ends on 10 August the limit is 11 August; with no such date it
    // stays 0.
    const TDateTime limite = fine > 0 ? DateTimeCore::IncDay(fine, 1) : 0;
    FView_Calendario->Prepara(false, 0, 0, false, limite, 0xFFFFFFFF);
    FView_Calendario->ImpostaDaStato(a_stato);
    // The calendar offers the spot's first free stretch: only from its first day that may be
    // picked, so that OK never copies days already copied, or past.
    TDateTime da = 0, a = 0;
    int32_t giorni = 0;
    if (TCalendarioMensileBitmap* p = FView_Calendario->Painter(); p && FView_Calendario->GetSelected(da, a, giorni)) {
        // Walks forward to the first day that may start a period. With 8 to 15 offered and days up
        // to 10 barred, d stops at 11 and the selection becomes 11 to 15. If every day is barred,
        // d reaches 16, past the end, and the dates are set to zero. If the 8th is allowed, the
        // selection is left alone.
        TDateTime d = da;
        while (d <= a && !p->GetPuoiSelezionareGiornoIniziale(d)) d = DateTimeCore::IncDay(d, 1);
        if (d > a) p->ImpostaDate(0, 0);
        else if (d != da) p->ImpostaDate(d, a);
    }
    // The scroll box follows the calendar's own height through its layout; no event is processed here.
    lyContenitoreCalendario->adjustSize();
    lblTitle->setStyleSheet(u"color:#333333;font-size:16pt;font-weight:bold;"_s);
}

void TFrame_Copia::AnimazioneDiAperturaTerminata() {
    rSfondo->lower();
    rCentro->raise();
    FView_Calendario->Disegna();
}

void TFrame_Copia::sbtnOKClick() {
    // A second press during the closing delay would otherwise add the same period twice.
    if (FChiusuraInCorso) return;
    TDateTime da = 0, a = 0;
    int32_t giorni = 0;
    if (!FView_Calendario->GetSelected(da, a, giorni)) return;
    // The user may have changed the selection since ImpostaModello adjusted it, so the first day
    // is tested again; on refusal the panel stays open.
    if (TCalendarioMensileBitmap* p = FView_Calendario->Painter(); p && !p->GetPuoiSelezionareGiornoIniziale(da)) return;
    // Without a state the id is empty. The id and the dates are stored before closing starts, so
    // they are already set when FOnClose runs.
    FCellaId = FStato_Weak ? FStato_Weak->GetCellaId_First() : QString();
    FSelezionata_DataDa = da;
    FSelezionata_DataA = a;
    FSelezionata_GG = giorni;
    TCopia_Manager::Copia().Add(FCellaId, da, a, giorni);
    DoOnClose_Timer(true);
}

// Closes with false and adds nothing to the copied periods.
void TFrame_Copia::CloseView() { DoOnClose_Timer(false); }

// The first call wins: if CloseView follows OK within the delay it is dropped, and FOnClose gets
// true once.
void TFrame_Copia::DoOnClose_Timer(bool a_result) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    // The 100 ms wait lets the click handler return before FOnClose runs; a_result is captured by
    // value because this call has ended by then.
    TTimerOneShot::Start(100, this, [this, a_result] {
        (void)TUIExceptionGuard::Esegui(u"TFrame_Copia.DoOnClose"_s, [&] {
            if (FOnClose) FOnClose(a_result);
        });
    });
}

void TFrame_Copia::Centro_Posiziona() {
    rSfondo->setGeometry(rect());
    // In a frame of 800 by 700 the panel keeps its 580 and sits at 220, 60. At a height of 500 it
    // shrinks to 500 and starts at the top, and the calendar's scroll area gives up the
    // difference.
    const int h = std::min(FCOP::kAltezzaCentro, height());
    rCentro->setFixedHeight(h);
    rCentro->move((width() - rCentro->width()) / 2, (height() - h) / 2);
}

void TFrame_Copia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Centro_Posiziona();
}
