/*
 * Swaps two views by sliding pictures of them while the real ones are hidden. MostraPagina takes
 * the pictures and starts one animation per view; each end goes to MetaTerminata, and once both
 * halves are done a short timer runs PassoFinale, which puts the real view in place and calls the
 * callbacks. FAnimazioneInCorso stays true from start to end, so swaps cannot overlap. The
 * deferred steps hang on FContesto, and destroying that object cancels them. Views and pictures
 * are held by QPointer because they can be deleted during the slide.
 */
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"

#include <QPixmap>
#include <QPropertyAnimation>
#include <QWidget>
#include <cmath>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_ScreenShot_Helper_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TQBX_AnimazioneView::TQBX_AnimazioneView(QWidget* a_parent)
    : FParent(a_parent), FContesto(std::make_unique<QObject>()) {}

TQBX_AnimazioneView::~TQBX_AnimazioneView() { PrimaDiChiamareFree(); }

// Reuses the slot's picture if it is still alive. It is handed back hidden, and MostraPagina shows
// it only after both views have been grabbed.
TKitImmagine* TQBX_AnimazioneView::CreaImmagine(QPointer<TKitImmagine>& a_slot) {
    if (!a_slot) a_slot = new TKitImmagine(FParent.data());
    a_slot->hide();
    if (a_slot->parentWidget() != FParent.data()) a_slot->setParent(FParent.data());
    return a_slot.data();
}

void TQBX_AnimazioneView::MostraPagina(const QString& a_paginaQuale, QWidget* a_viewInUscita, QWidget* a_viewInIngresso,
                                       const TPreparaPerAnimazioneDiIngresso_Args& a_viewIN_Args,
                                       TAnimazioneDirezioneEnum a_direzione,
                                       TOnAnimazioneTerminata a_onAnimazioneTerminata) {
    CheckMainThread();
    if (FAnimazioneInCorso) {
        if (a_onAnimazioneTerminata) a_onAnimazioneTerminata(false, FPagina, a_paginaQuale);
        return;
    }
    // Without a parent there is nowhere to slide the pictures.
    if (!FParent) {
        if (a_onAnimazioneTerminata) a_onAnimazioneTerminata(false, FPagina, a_paginaQuale);
        return;
    }
    // The leaving view sets the size of both pictures, so they slide as equal pages; the parent's
    // size serves when nothing leaves.
    const int w = a_viewInUscita ? a_viewInUscita->width() : FParent->width();
    const int h = a_viewInUscita ? a_viewInUscita->height() : FParent->height();
    // Set before the views' preparation calls, so a MostraPagina made from inside one of them is
    // refused.
    FAnimazioneInCorso = true;
    FPaginaPrecedente = FPagina;
    FPagina = a_paginaQuale;
    FViewInUscita = a_viewInUscita;
    FViewInIngresso = a_viewInIngresso;
    FOnAnimazioneTerminata_Temp = std::move(a_onAnimazioneTerminata);

    // A horizontal slide starts where the leaving view stands in its parent. A window's x is a
    // screen position and means nothing there, hence 0.
    const int p = a_viewInUscita && !a_viewInUscita->isWindow() ? a_viewInUscita->x() : 0;
    QPoint outDa, outA, inDa;
    // With w 400 and p 0, adDaDestraASinistra moves the leaving picture from x 0 to -400 and the
    // entering one from 400 to 0, so their edges stay together.
    switch (a_direzione) {
        case TAnimazioneDirezioneEnum::adDaDestraASinistra:
            outDa = {p, 0}, outA = {-w, 0}, inDa = {w, 0};
            break;
        case TAnimazioneDirezioneEnum::adDaSinistraADestra:
            outDa = {p, 0}, outA = {w, 0}, inDa = {-w, 0};
            break;
        case TAnimazioneDirezioneEnum::adDaBassoAAlto:
            outDa = {0, 0}, outA = {0, -h}, inDa = {0, h};
            break;
        case TAnimazioneDirezioneEnum::adDaAltoABasso:
            outDa = {0, 0}, outA = {0, h}, inDa = {0, -h};
            break;
        default:
            // Released before the throw; otherwise later swaps would be refused.
            FAnimazioneInCorso = false;
            throw Exception(ErrorMessageText());
    }
    const QSize size(w, h);

    if (a_viewInUscita) {
        // Runs before the grab, so what the view changes here is already in its picture.
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(a_viewInUscita);
        TKitImmagine* img = CreaImmagine(FImageOut);
        img->SetPixmap(a_viewInUscita->grab(QRect(QPoint(0, 0), size)));
        img->setGeometry(QRect(outDa, size));
    }
    if (a_viewInIngresso) {
        TKitControlHelper::ImpostaAllineamento(a_viewInIngresso, TKitAllineamento::None);
        if (a_viewInIngresso->parentWidget() != FParent.data()) a_viewInIngresso->setParent(FParent.data());
        // Parked one full height down at its final size, so the show() before the grab does not
        // cover the page being left.
        a_viewInIngresso->setGeometry(0, h, w, h);
        a_viewInIngresso->lower();
        TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(a_viewInIngresso, a_viewIN_Args);
        WarmUpPaintControl(a_viewInIngresso);
        TKitImmagine* img = CreaImmagine(FImageIn);
        a_viewInIngresso->show();
        img->SetPixmap(a_viewInIngresso->grab(QRect(QPoint(0, 0), size)));
        img->setGeometry(QRect(inDa, size));
    }

    QObject* ctx = FContesto.get();
    if (a_viewInUscita) {
        // The picture goes up before the real view is hidden, so no gap shows between them.
        FImageOut->show();
        FImageOut->raise();
        a_viewInUscita->hide();
        FAniOut_Terminata = false;
        QPropertyAnimation* an =
            TKitControlHelper::AnimaPosizione(FImageOut, outA, int(FDurataMs), QEasingCurve::OutCubic);
        QObject::connect(an, &QPropertyAnimation::finished, ctx, [this] { MetaTerminata(true); });
    } else {
        // A missing view counts as a finished half, so the other one alone can complete the swap.
        FAniOut_Terminata = true;
    }
    if (a_viewInIngresso) {
        TKitControlHelper::ImpostaOpacita(FImageIn, 1.0);
        FImageIn->show();
        FImageIn->raise();
        a_viewInIngresso->hide();
        FAniIn_Terminata = false;
        QPropertyAnimation* an =
            TKitControlHelper::AnimaPosizione(FImageIn, QPoint(0, 0), int(FDurataMs), QEasingCurve::OutCubic);
        QObject::connect(an, &QPropertyAnimation::finished, ctx, [this] { MetaTerminata(false); });
    } else {
        FAniIn_Terminata = true;
    }
    if (FAniOut_Terminata && FAniIn_Terminata) FAnimazioneInCorso = false;
}

// Both halves come here, and whichever ends second goes on to the final step.
void TQBX_AnimazioneView::MetaTerminata(bool a_uscita) {
    (a_uscita ? FAniOut_Terminata : FAniIn_Terminata) = true;
    if (!(FAniOut_Terminata && FAniIn_Terminata)) return;
    // The delay also takes the work out of the finished signal, so the pictures are not deleted
    // while an animation moving them is still reporting its end.
    TTimerOneShot::Start(20, FContesto.get(), [this] { PassoFinale(); });
}

void TQBX_AnimazioneView::LiberaImmagini() {
    // Deleting a picture nulls its QPointer slot, so the next swap makes a new one and a second
    // call here finds nothing.
    for (QPointer<TKitImmagine>* slot : {&FImageIn, &FImageOut}) {
        if (TKitImmagine* img = slot->data()) {
            img->hide();
            img->Clear();
            img->setParent(nullptr);
            delete img;
        }
    }
}

void TQBX_AnimazioneView::PassoFinale() {
    // Tells whether a callback destroyed the swapper or called PrimaDiChiamareFree, since both
    // delete this FContesto. After that no member may be touched.
    const QPointer<QObject> vivo(FContesto.get());
    (void)TUIExceptionGuard::Esegui(u"TQBX_AnimazioneView"_s, [&] {
        LiberaImmagini();
        if (QWidget* in = FViewInIngresso.data()) {
            in->show();
            TKitControlHelper::ImpostaOpacita(in, 1.0);
            TKitControlHelper::ImpostaAllineamento(in, TKitAllineamento::Contents);
            in->raise();
            TQBX_ViewHelper::AnimazioneDiIngressoTerminata(in);
        }
        if (QWidget* out = FViewInUscita.data()) TQBX_ViewHelper::AnimazioneDiUscitaTerminata(out);
        // Local copies, because the callbacks take these strings by reference and may free the
        // swapper that holds the originals.
        const QString precedente = FPaginaPrecedente, pagina = FPagina;
        // Moved out before the call, so it runs once and stays alive while running even if the
        // swapper is freed. FAnimazioneInCorso is still true here, so a swap asked for inside a
        // callback is refused.
        TOnAnimazioneTerminata temp = std::move(FOnAnimazioneTerminata_Temp);
        FOnAnimazioneTerminata_Temp = nullptr;
        if (temp) temp(true, precedente, pagina);
        if (!vivo) return;  // the callback freed the swapper
        // Called through a copy, so the handler can replace or clear itself while it runs.
        if (const TOnAnimazioneTerminata standing = FOnAnimazioneTerminata) standing(true, precedente, pagina);
    });
    // A failing step must not leave the swapper refusing every later swap.
    if (vivo) FAnimazioneInCorso = false;
}

// The context goes first, so animations still running can no longer reach this object when their
// pictures are deleted. A new one is made so that FContesto is never null, and the destructor can
// repeat the call without effect.
void TQBX_AnimazioneView::PrimaDiChiamareFree() {
    FContesto = std::make_unique<QObject>();  // a running swap's steps are dropped
    FParent = nullptr;
    FViewInUscita = nullptr;
    FViewInIngresso = nullptr;
    FOnAnimazioneTerminata_Temp = nullptr;
    FOnAnimazioneTerminata = nullptr;
    LiberaImmagini();
    FAnimazioneInCorso = false;
}
