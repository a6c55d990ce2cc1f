/*
 * Slides a frame over a form and out again, 200 ms each way. Entra prepares it at full size before
 * the slide; Esce leaves all cleanup to one delayed step.
 */
#include "UI/Kit/TKitPannelloDalBasso_Unit.h"

#include <QPoint>
#include <QWidget>

#include "Foundation/IView_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_ScreenShot_Helper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

void TKitPannelloDalBasso::Entra(QWidget* f, IViewAnimation* a_animazione, QWidget* a_form) {
    f->setParent(a_form);
    TKitControlHelper::ImpostaAllineamento(f, TKitAllineamento::Contents);
    a_animazione->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    WarmUpPaintControl(f);
    TKitControlHelper::ImpostaAllineamento(f, TKitAllineamento::None);
    const QSize client = a_form->rect().size();
    // In a client area 800 high the frame starts at y 799 and slides to 0.
    f->setGeometry(0, client.height() - 1, client.width(), client.height());
    f->raise();
    f->show();
    TKitControlHelper::AnimaPosizione(f, QPoint(0, 0), 200);
}

void TKitPannelloDalBasso::Esce(QWidget* f, IPrimaDiChiamareFree* a_free, uint32_t a_msFine,
                                std::function<void()> a_dimentica) {
    TKitControlHelper::ImpostaAllineamento(f, TKitAllineamento::None);
    TKitControlHelper::AnimaPosizione(f, QPoint(0, f->height() + 1), 200);
    // a_free is used only when the delay ends, so it must stay valid until then.
    TTimerOneShot::Start(a_msFine, f, [f, a_free, dimentica = std::move(a_dimentica)] {
        // The delay may be shorter than the slide, so a running animation is stopped before the
        // frame is detached.
        TKitControlHelper::FermaAnimazioni(f);
        if (dimentica) dimentica();
        f->hide();
        f->setParent(nullptr);
        a_free->PrimaDiChiamareFree();
        f->deleteLater();
    });
}
