/*
 * Opens, fills, places and closes the drawer that holds the side menu's frame.
 * MenuLaterale_MostraNascondi is the way in: it builds the widgets if there are none, fills the
 * frame from what the window's interface answers, then places and shows the drawer. While it stays
 * open, ElencoSpiagge_Aggiorna refreshes just the list of beaches, through the event queue. The
 * widgets are null until the first opening, which the other methods allow for.
 */
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"

using namespace Qt::StringLiterals;

// Only a reference is kept, so the window's interface has to outlive this object.
TStatoSpiaggia_MenuLaterale::TStatoSpiaggia_MenuLaterale(IStatoSpiaggia_MenuLaterale_Finestra& a_finestra) : FFinestra(a_finestra) {}

// Deletes no widget: the drawer is a child of the window and the frame sits in the drawer, so Qt
// frees both with the window.
TStatoSpiaggia_MenuLaterale::~TStatoSpiaggia_MenuLaterale() = default;

bool TStatoSpiaggia_MenuLaterale::MenuLaterale_Visibile() const {
    // isHidden looks at the drawer's own state, so an open drawer still counts as visible while
    // its window is not on screen.
    return mvMenuLateraleSinistra && !mvMenuLateraleSinistra->isHidden();
}

void TStatoSpiaggia_MenuLaterale::MenuLaterale_Nascondi() {
    if (mvMenuLateraleSinistra) mvMenuLateraleSinistra->hide();
}

void TStatoSpiaggia_MenuLaterale::Posiziona() {
    QWidget* w = FFinestra.Finestra();
    if (!mvMenuLateraleSinistra) return;
    // Under the top bar: its date box and its menu button stay in view while the menu is open.
    int top = 0;
    if (QWidget* barra = w->findChild<QWidget*>(u"rectangleBarraSuperiore"_s, Qt::FindDirectChildrenOnly); barra && !barra->isHidden())
        top = barra->y() + (barra->minimumHeight() == barra->maximumHeight() ? barra->maximumHeight() : barra->height());
    // Leaves the drawer at least one pixel of height. The inner max keeps the upper bound from
    // going below 0, which std::clamp does not allow. A bar 60 high at the top of a 1024 by 768
    // window gives a drawer at y 60, 320 wide and 708 high.
    top = std::clamp(top, 0, std::max(0, w->height() - 1));
    mvMenuLateraleSinistra->setGeometry(0, top, std::min(320, w->width()), w->height() - top);
}

void TStatoSpiaggia_MenuLaterale::ElencoSpiagge_Aggiorna() {
    // The flag merges requests: three calls before the event loop runs again queue one refresh.
    if (!FMenuLateraleFrame || !mvMenuLateraleSinistra || mvMenuLateraleSinistra->isHidden() || FElencoDaAggiornare) return;
    FElencoDaAggiornare = true;
    QMetaObject::invokeMethod(
        FMenuLateraleFrame,
        [this] {
            // Cleared before the work, so neither the early return nor an error leaves it set,
            // which would block later refreshes.
            FElencoDaAggiornare = false;
            // Checked again because the drawer may have been closed while the call was queued.
            if (!MenuLaterale_Visibile()) return;
            // Qt does not support exceptions passing through its event loop, so an error is logged
            // and shown here.
            try {
                FMenuLateraleFrame->ElencoSpiagge_Aggiorna(FFinestra.MenuLaterale_Topologia(), FFinestra.SpiaggiaId());
            } catch (const std::exception& e) {
                FFinestra.Log(u"[BeachView] SideMenu beaches ERROR "_s + ExceptionMessageText(e));
                FFinestra.Messaggio(ExceptionMessageText(e));
            }
        },
        Qt::QueuedConnection);
}

void TStatoSpiaggia_MenuLaterale::MenuLaterale_MostraNascondi() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread. MenuLaterale_MostraNascondi"_s);
    if (MenuLaterale_Visibile()) {
        MenuLaterale_Nascondi();
        return;
    }
    if (!mvMenuLateraleSinistra) {
        mvMenuLateraleSinistra = new QWidget(FFinestra.Finestra());
        mvMenuLateraleSinistra->setObjectName(u"mvMenuLateraleSinistra"_s);
        mvMenuLateraleSinistra->setAutoFillBackground(true);
        auto* l = new QVBoxLayout(mvMenuLateraleSinistra);
        l->setContentsMargins(0, 0, 0, 0);
        FMenuLateraleFrame = new TFrame_StatoSpiaggia_MenuLaterale(mvMenuLateraleSinistra);
        l->addWidget(FMenuLateraleFrame);
    }
    // Filled for the beach and period on show; filling sends nothing.
    std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
    // Without a period the frame gets an empty text.
    FMenuLateraleFrame->Prepara(periodo ? periodo->ToDisplayText_ShareSheet() : QString(), FFinestra.SpiaggiaId(),
                                FFinestra.MenuLaterale_DisegnoInfo(), FFinestra.Zoom(), FFinestra.MenuLaterale_Topologia());
    FMenuLateraleFrame->PreparaPrimaDiVisualizzare();
    Posiziona();
    // Tab goes from the button that opens the menu through the menu's controls, in their own
    // order, before the rest of the window: the map beside it comes after them.
    for (QToolButton* b : FFinestra.Finestra()->findChildren<QToolButton*>(u"sbtnMenuLaterale"_s))
        TKitTastiera::FermateDopo(b, [menu = QPointer<QWidget>(mvMenuLateraleSinistra)]() -> QWidget* { return menu.data(); });
    // Shown once filled and placed, so it does not appear with old content or in the wrong
    // position.
    mvMenuLateraleSinistra->show();
    mvMenuLateraleSinistra->raise();
}
