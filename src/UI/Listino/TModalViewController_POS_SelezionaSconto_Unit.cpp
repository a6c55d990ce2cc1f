/*
 * Puts the discount frame on screen after a short delay and takes it down through the base class's
 * closing animation. ViewShow stores the request, and the timer step builds or reuses the frame
 * and updates it. The frame's close callback informs the caller first and then starts the
 * animation, whose end leads to ViewDispose.
 */
#include "UI/Listino/TModalViewController_POS_SelezionaSconto_Unit.h"

#include <QWidget>

#include "UI/Listino/Frame_POS_SelezionaSconto_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TModalViewController_POS_SelezionaSconto::TModalViewController_POS_SelezionaSconto() = default;

TModalViewController_POS_SelezionaSconto::~TModalViewController_POS_SelezionaSconto() { PrimaDiChiamareFree(); }

TFrame_POS_SelezionaSconto* TModalViewController_POS_SelezionaSconto::View() const { return FView.data(); }

void TModalViewController_POS_SelezionaSconto::ViewShow(QWidget* a_parent, const TApplicaSconto_Parametri& a_parametri) {
    // Kept as a member and read when the timer fires, so a second call within the 60 ms replaces
    // the request that the first one will show.
    FParametri = a_parametri;
    const QPointer<QWidget> parent(a_parent);
    TTimerOneShot::Start(60, Contesto(), [this, parent] {
        (void)TUIExceptionGuard::Esegui(u"Sconto"_s, [&] {
            if (!parent || IsViewAperta()) return;
            if (!FView) {
                FView = new TFrame_POS_SelezionaSconto(parent);
                FView->setGeometry(parent->rect());
                FView->FOnViewClose = [this](bool a_salvato, const TApplicaSconto_Risultato& a_r) {
                    // Looked up at the time of closing, so a caller may set or replace it after
                    // ViewShow.
                    if (FOnViewClose) FOnViewClose(a_salvato, a_r);
                    (void)AvviaChiusuraViewConAnimazione();
                };
            }
            FView->Aggiorna(FParametri);
            ShowModalInParent(FView, parent);
        });
    });
}

void TModalViewController_POS_SelezionaSconto::ViewDispose() {
    if (FView) {
        FView->PrimaDiChiamareFree();
        FView->hide();
        FView->deleteLater();
    }
    // Emptied at once while the frame waits for its deferred delete, so the next show builds a new
    // one and does not reuse a frame on its way out.
    FView = nullptr;
}

void TModalViewController_POS_SelezionaSconto::PrimaDiChiamareFree() {
    // Dropped first, so disposing of a frame still open reports no result.
    FOnViewClose = nullptr;
    ViewDispose();
}

void TModalViewController_POS_SelezionaSconto::ChiusuraViewTerminata() {
    // With FDistruggiView false the frame is kept, and the next show only gives it the new
    // request.
    if (FDistruggiView) ViewDispose();
}
