/*
 * Places feature views inside the main window in three ways: sheets that slide up from the bottom,
 * centred views over an optional cover, and pages that replace the main view. The showing methods
 * make the window the frame's parent, set its geometry or alignment, raise it and record it in
 * FMostrate. That record decides the timing: a sheet, centred view or kept page shown for the
 * first time waits for a later turn of the event loop, afterwards it appears at once. The
 * callbacks in FAmb tell the owner which view is open and hide or show the main view; each may be
 * empty.
 */
#include "UI/Finestra/Main_VisteOspitate_Unit.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TMain_VisteOspitate::TMain_VisteOspitate(QWidget* a_finestra, TMain_VisteOspitate_Ambiente a_amb)
    : QObject(a_finestra), FFinestra(a_finestra), FAmb(std::move(a_amb)) {
    // The filter lets eventFilter follow the window's resizes.
    if (a_finestra) a_finestra->installEventFilter(this);
}

TMain_VisteOspitate::~TMain_VisteOspitate() = default;

bool TMain_VisteOspitate::GiaMostrata(const QWidget* a_frame) const {
    for (const auto& p : FMostrate)
        if (p == a_frame) return true;
    return false;
}

// Adds a frame once, however often it is shown.
void TMain_VisteOspitate::SegnaMostrata(QWidget* a_frame) {
    if (!GiaMostrata(a_frame)) FMostrate.append(a_frame);
}

// A first showing is put off by 60 ms, so a_mostra may run after its caller has returned. It must
// therefore own what it uses and test the frame again, as the lambdas here do with a QPointer.
void TMain_VisteOspitate::MostraOraODopo(const QWidget* a_frame, std::function<void()> a_mostra) {
    if (GiaMostrata(a_frame))
        a_mostra();
    else
        TTimerOneShot::Start(60, this, std::move(a_mostra));
}

bool TMain_VisteOspitate::eventFilter(QObject* a_watched, QEvent* a_event) {
    // Frames stay in FCentrate after they are hidden, hence the visibility test; a hidden one is
    // centred again when next shown. The event is passed on, so the window still handles its own
    // resize.
    if (a_watched == FFinestra && a_event->type() == QEvent::Resize)
        for (const auto& v : FCentrate)
            if (v && v->isVisible()) Centra(v);
    return QObject::eventFilter(a_watched, a_event);
}

void TMain_VisteOspitate::Centra(QWidget* a_frame) {
    if (!FFinestra || !a_frame) return;
    const QSize s = a_frame->size();
    // A 400 x 300 frame in a 1000 x 700 window goes to (300, 200). A frame wider than the window
    // gets a negative x and sticks out equally on both sides.
    a_frame->move((FFinestra->width() - s.width()) / 2, (FFinestra->height() - s.height()) / 2);
}

// --- sheets ---

void TMain_VisteOspitate::Foglio_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, std::function<void()> a_done) {
    if (!FFinestra || !a_frame) return;
    QPointer<QWidget> frame(a_frame);
    // Runs now or later, so both the frame and the window are tested again, and the open view is
    // declared here, not at the call.
    auto mostra = [this, a_view, frame, done = std::move(a_done)]() {
        if (!frame || !FFinestra) return;
        if (FAmb.SetViewAperta) FAmb.SetViewAperta(a_view);
        const int w = FFinestra->width(), h = FFinestra->height();
        frame->setParent(FFinestra);
        TKitControlHelper::ImpostaAllineamento(frame, TKitAllineamento::None);
        // Starts one pixel below the bottom edge: in a window 600 high the sheet begins at y 601
        // and slides to 0. Alignment is taken off first, as the position belongs to the animation
        // until the slide ends.
        frame->setGeometry(0, h + 1, w, h);
        frame->raise();
        frame->show();
        TKitControlHelper::ImpostaOpacita(frame, 1);
        TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(frame);
        TKitControlHelper::AnimaPosizione(frame, QPoint(0, 0), kDurataFoglioMs);
        SegnaMostrata(frame);
        // Closes the slide after 400 ms: the animation is stopped and the sheet is aligned to the
        // contents. If the frame was destroyed meanwhile, a_done does not run.
        TTimerOneShot::Start(400, this, [frame, done]() {
            if (!frame) return;
            TKitControlHelper::FermaAnimazioni(frame);
            TKitControlHelper::ImpostaAllineamento(frame, TKitAllineamento::Contents);
            TQBX_ViewHelper::AnimazioneDiIngressoTerminata(frame);
            if (done) done();
        });
    };
    if (GiaMostrata(a_frame))
        mostra();
    else
        QMetaObject::invokeMethod(
            this, [mostra]() { TUIExceptionGuard::Esegui(u"MAIN.Foglio"_s, mostra); }, Qt::QueuedConnection);
}

void TMain_VisteOspitate::Foglio_Nascondi(QWidget* a_frame, std::function<void()> a_done) {
    // Done before the null test: even without a frame no view counts as open. In that case a_done
    // does not run.
    if (FAmb.SetViewAperta) FAmb.SetViewAperta(TViewAperta_Enum::vaNessuna);
    if (!a_frame) return;
    QPointer<QWidget> frame(a_frame);
    const QWidget* parent = a_frame->parentWidget();
    // The slide ends one pixel below the parent's bottom edge, y 601 for a height of 600; the
    // window's height stands in when the frame has no parent.
    const int target = (parent ? parent->height() : FFinestra ? FFinestra->height() : 0) + 1;
    TKitControlHelper::ImpostaAllineamento(a_frame, TKitAllineamento::None);
    TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(a_frame);
    TKitControlHelper::AnimaPosizione(a_frame, QPoint(a_frame->x(), target), kDurataFoglioMs);
    TTimerOneShot::Start(250, this, [frame, done = std::move(a_done)]() {
        if (frame) {
            TKitControlHelper::FermaAnimazioni(frame);
            frame->hide();
            frame->lower();
            // Parked as a single pixel outside the parent's area. Foglio_Mostra sets the full
            // geometry again at the next showing.
            frame->setGeometry(-2, -2, 1, 1);
            TQBX_ViewHelper::AnimazioneDiUscitaTerminata(frame);
        }
        // Unlike in Foglio_Mostra, a_done runs even if the frame has been destroyed during the
        // slide.
        if (done) done();
    });
}

// --- centred views ---

void TMain_VisteOspitate::OpaqueScreen_Mostra() {
    // The cover is created at its first use and kept for later showings.
    if (!FOpaqueScreen) FOpaqueScreen = std::make_unique<TOpaqueScreenController>(FFinestra);
    FOpaqueScreen->Show(0);
}

void TMain_VisteOspitate::OpaqueScreen_Nascondi() {
    if (FOpaqueScreen) FOpaqueScreen->Hide();
}

void TMain_VisteOspitate::Centrata_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, bool a_copertura,
                                          std::function<void()> a_done) {
    if (!FFinestra || !a_frame) return;
    if (FAmb.SetViewAperta) FAmb.SetViewAperta(a_view);
    // The cover and the open view are set at once, even when the frame itself comes 60 ms later;
    // the raise in mostra then lifts the frame above its siblings.
    if (a_copertura) OpaqueScreen_Mostra();
    if (!FCentrate.contains(a_frame)) FCentrate.append(a_frame);
    QPointer<QWidget> frame(a_frame);
    auto mostra = [this, frame, done = std::move(a_done)]() {
        if (!frame || !FFinestra) return;
        frame->setParent(FFinestra);
        TKitControlHelper::ImpostaAllineamento(frame, TKitAllineamento::None);
        TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(frame);
        // A frame with no real size, such as one parked at 1 x 1 by Foglio_Nascondi, takes its
        // size hint; other sizes are kept. This precedes Centra, which computes from the size.
        if (frame->width() <= 1 || frame->height() <= 1) frame->resize(frame->sizeHint());
        Centra(frame);
        frame->raise();
        frame->show();
        TKitControlHelper::ImpostaOpacita(frame, 1);
        TQBX_ViewHelper::AnimazioneDiIngressoTerminata(frame);
        SegnaMostrata(frame);
        if (done) done();
    };
    MostraOraODopo(a_frame, std::move(mostra));
}

// a_copertura should match the value given to Centrata_Mostra, or the cover stays up. With a null
// frame the cover and the open view are still reset.
void TMain_VisteOspitate::Centrata_Nascondi(QWidget* a_frame, bool a_copertura) {
    if (a_frame) {
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(a_frame);
        a_frame->hide();
        TKitControlHelper::ImpostaOpacita(a_frame, 0);
        a_frame->lower();
        TQBX_ViewHelper::AnimazioneDiUscitaTerminata(a_frame);
    }
    if (a_copertura) OpaqueScreen_Nascondi();
    if (FAmb.SetViewAperta) FAmb.SetViewAperta(TViewAperta_Enum::vaNessuna);
}

// --- kept pages ---

void TMain_VisteOspitate::Mantenuta_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, std::function<void()> a_done) {
    if (!FFinestra || !a_frame) return;
    if (FAmb.SetViewAperta) FAmb.SetViewAperta(a_view);
    // The main view is hidden immediately, before the delay of a first showing. The lambda is
    // mutable because it moves the callback on to Copri.
    if (FAmb.MainView_Nascondi) FAmb.MainView_Nascondi();
    QPointer<QWidget> frame(a_frame);
    MostraOraODopo(a_frame, [this, frame, done = std::move(a_done)]() mutable { Copri(frame, std::move(done)); });
}

// Same as Mantenuta_Mostra but with no delay, even at a first showing: a_done has run by the time
// it returns.
void TMain_VisteOspitate::Pagina_Mostra(TViewAperta_Enum a_view, QWidget* a_frame, std::function<void()> a_done) {
    if (!FFinestra || !a_frame) return;
    if (FAmb.SetViewAperta) FAmb.SetViewAperta(a_view);
    if (FAmb.MainView_Nascondi) FAmb.MainView_Nascondi();
    Copri(a_frame, std::move(a_done));
}

// Shared last step of both page kinds. The page appears without a slide, yet the two
// entry-animation calls are still made around show, in the same order as for a sheet.
void TMain_VisteOspitate::Copri(const QPointer<QWidget>& a_frame, std::function<void()> a_done) {
    if (!a_frame || !FFinestra) return;
    QWidget* frame = a_frame.data();
    frame->setParent(FFinestra);
    frame->raise();
    TKitControlHelper::ImpostaAllineamento(frame, TKitAllineamento::Contents);
    TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(frame);
    frame->show();
    TKitControlHelper::ImpostaOpacita(frame, 1);
    TQBX_ViewHelper::AnimazioneDiIngressoTerminata(frame);
    SegnaMostrata(frame);
    if (a_done) a_done();
}

void TMain_VisteOspitate::Mantenuta_Nascondi(QWidget* a_frame) {
    if (a_frame) {
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(a_frame);
        a_frame->hide();
        a_frame->lower();
        TQBX_ViewHelper::AnimazioneDiUscitaTerminata(a_frame);
    }
    // Runs for a null frame too, so the main view comes back in any case. The page is hidden
    // before it, and keeps its parent and alignment for the next showing.
    if (FAmb.MainView_Mostra) FAmb.MainView_Mostra();
    if (FAmb.SetViewAperta) FAmb.SetViewAperta(TViewAperta_Enum::vaNessuna);
}
