/*
 * Builds the bar's container and the button that recalls it, and switches between the two with
 * short fades. Crea and Crea_PulsanteMostra must both run before Show, Hide or sbtnMostraClick,
 * which use those widgets untested. Show and Hide each raise FGenerazione, so the delayed end of a
 * hiding can tell that it has been overtaken. The stored setting is a separate matter: Show and
 * Hide do not write it, SalvaVisibile does so on the caller's thread, and sbtnMostraClick through
 * a pool task before it calls Show.
 */
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QToolButton>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_BarraInferiore_Unit_detail {

// A fade of a widget's opacity over 200 ms through an effect that goes with it at the end, so
// the widget paints plainly the rest of the time.
void Dissolvenza(QWidget* a_w, double a_da, double a_a, std::function<void()> a_fine = {}) {
    auto* eff = new QGraphicsOpacityEffect(a_w);
    eff->setOpacity(a_da);
    // The widget owns its effect and deletes the one before, and with it the animation parented to
    // it: a new fade therefore ends a running one, whose a_fine is then not called.
    a_w->setGraphicsEffect(eff);
    auto* anim = new QPropertyAnimation(eff, "opacity", eff);
    anim->setDuration(200);
    anim->setStartValue(a_da);
    anim->setEndValue(a_a);
    QObject::connect(anim, &QPropertyAnimation::finished, a_w, [a_w, eff, fine = std::move(a_fine)] {
        if (a_w->graphicsEffect() == eff) a_w->setGraphicsEffect(nullptr);
        if (fine) fine();
    });
    anim->start();
}

// Stores in the beach's options whether its bottom bar is shown (any thread).
void SalvaBarraInBassoVisibile(const QString& a_spiaggiaId, bool a_visibile) {
    if (a_spiaggiaId.isEmpty()) return;
    auto* ss = TBeachView_SharedState::Instance();
    auto copia = ss->DrawOptions_GetCopy(a_spiaggiaId);
    // A beach without options is left alone; otherwise the copy is changed and handed back to be
    // saved.
    if (!copia) return;
    copia->FBarraInBassoVisibile = a_visibile;
    ss->DrawOptions_Save(copia.get(), false);
}

}  // namespace StatoSpiaggia_BarraInferiore_Unit_detail

using namespace StatoSpiaggia_BarraInferiore_Unit_detail;

TStatoSpiaggia_BarraInferiore::TStatoSpiaggia_BarraInferiore(IStatoSpiaggia_BarraInferiore_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {
    if (!FDip.SalvaVisibile) FDip.SalvaVisibile = [](const QString& a_spiaggiaId) { SalvaBarraInBassoVisibile(a_spiaggiaId, true); };
    if (!FDip.SalvaVisibile_Subito) FDip.SalvaVisibile_Subito = SalvaBarraInBassoVisibile;
}

TStatoSpiaggia_BarraInferiore::~TStatoSpiaggia_BarraInferiore() = default;

void TStatoSpiaggia_BarraInferiore::Crea(QBoxLayout* a_colonna) {
    rComandiInferiore = new QWidget(FFinestra.Finestra());
    rComandiInferiore->setAutoFillBackground(true);
    rComandiInferiore->setObjectName(u"rComandiInferiore"_s);
    rComandiInferiore->setStyleSheet(u"#rComandiInferiore{background:#DDE3EC;}"_s);
    auto* lc = new QVBoxLayout(rComandiInferiore);
    lc->setContentsMargins(0, 0, 0, 0);
    // The container and its layout must exist by now: the bar is made as a child of the one and
    // added to the other.
    Barra_Crea();
    a_colonna->addWidget(rComandiInferiore);
}

void TStatoSpiaggia_BarraInferiore::Crea_PulsanteMostra(QWidget* a_viewer) {
    lyBarraInferioreComandi_Mostra = new QWidget(a_viewer);
    // The 40 pixel button plus a margin of 2 on each side gives 44. The widget is added to no
    // layout here, so Posiziona places it.
    lyBarraInferioreComandi_Mostra->setFixedSize(44, 44);
    auto* lm = new QVBoxLayout(lyBarraInferioreComandi_Mostra);
    lm->setContentsMargins(2, 2, 2, 2);
    sbtnBarraInferioreComandi_Mostra = new QToolButton(lyBarraInferioreComandi_Mostra);
    sbtnBarraInferioreComandi_Mostra->setIcon(QIcon(u":/UI/Immagini/Spiaggia/img_menu_24px_FFFFFF.svg"_s));
    sbtnBarraInferioreComandi_Mostra->setIconSize(QSize(24, 24));
    sbtnBarraInferioreComandi_Mostra->setToolTip(u"Tocca per visualizzare la barra opzioni di disegno"_s);
    sbtnBarraInferioreComandi_Mostra->setFixedSize(40, 40);
    sbtnBarraInferioreComandi_Mostra->setStyleSheet(u"QToolButton{background:#113768;color:white;border-radius:6px;font-size:18px;}"_s);
    lm->addWidget(sbtnBarraInferioreComandi_Mostra);
    QObject::connect(sbtnBarraInferioreComandi_Mostra, &QToolButton::clicked, FFinestra.Finestra(), [this] { sbtnMostraClick(); });
    lyBarraInferioreComandi_Mostra->hide();
}

void TStatoSpiaggia_BarraInferiore::PrimaDiChiamareFree() {
    // The bar leaves its parent in its own before-free step: it is freed here.
    if (FView_BarraComandiInferiore) {
        FView_BarraComandiInferiore->PrimaDiChiamareFree();
        delete FView_BarraComandiInferiore;
        // Null makes AggiornaModello return early, and a later Show would build a new bar.
        FView_BarraComandiInferiore = nullptr;
    }
}

void TStatoSpiaggia_BarraInferiore::Barra_Crea() {
    if (FView_BarraComandiInferiore) return;
    FView_BarraComandiInferiore = new TFrame_StatoSpiaggia_BarraComandiInferiore(rComandiInferiore);
    if (FView_BarraComandiInferiore->UseSmallScreen()) rComandiInferiore->setFixedHeight(46);
    if (QLayout* l = rComandiInferiore->layout()) l->addWidget(FView_BarraComandiInferiore);
}

void TStatoSpiaggia_BarraInferiore::Davanti() {
    // In front of the map, but under a view that covers the window (the card after a payment,
    // the wizard, the lists, a cover): the first of them in stacking order, bottom up.
    QWidget* finestra = FFinestra.Finestra();
    QWidget* vista = nullptr;
    for (QObject* o : finestra->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == rComandiInferiore || w->isWindow() || w->isHidden()) continue;
        // Only a child filling the window exactly counts: in a window of 1000 by 700, one at 0,0
        // of 1000 by 700 matches and one of 1000 by 650 does not. Going under the first match also
        // puts the bar under those stacked above it.
        if (w->geometry() == finestra->rect()) {
            vista = w;
            break;
        }
    }
    if (vista) rComandiInferiore->stackUnder(vista);
    else rComandiInferiore->raise();
}

void TStatoSpiaggia_BarraInferiore::Show(bool a_animate) {
    Barra_Crea();
    AggiornaModello();
    // If Hide took number 5, this makes it 6; when Hide's timer fires it finds 5 no longer current
    // and leaves the bar shown.
    ++FGenerazione;  // a hiding still fading ends here
    FInChiusura = false;
    lyBarraInferioreComandi_Mostra->hide();
    // Read before show(), which would make it false.
    const bool eraNascosta = rComandiInferiore->isHidden();
    rComandiInferiore->show();
    Davanti();
    if (a_animate && eraNascosta) Dissolvenza(rComandiInferiore, 0, 1);
    else if (a_animate) rComandiInferiore->setGraphicsEffect(nullptr);
    Posiziona();
}

void TStatoSpiaggia_BarraInferiore::Hide(bool a_animate) {
    const int32_t gen = ++FGenerazione;
    // From here Visibile answers false, though the container stays on screen until the fade is
    // over.
    FInChiusura = true;
    // The show button comes back at once, in front and taking taps.
    lyBarraInferioreComandi_Mostra->show();
    lyBarraInferioreComandi_Mostra->raise();
    sbtnBarraInferioreComandi_Mostra->setEnabled(true);
    // Undoes what sbtnMostraClick set, or the button would go on ignoring taps.
    sbtnBarraInferioreComandi_Mostra->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Posiziona();
    auto fine = [this, gen] {
        if (FGenerazione != gen) return;
        rComandiInferiore->setGraphicsEffect(nullptr);
        rComandiInferiore->hide();
        rComandiInferiore->lower();
        FInChiusura = false;
        Posiziona();
    };
    // Without a fade, or with the container already hidden, the end step runs at once; gen is
    // still current, so it takes effect.
    if (!a_animate || rComandiInferiore->isHidden()) {
        fine();
        return;
    }
    Dissolvenza(rComandiInferiore, 1, 0);
    // The timer's 220 ms leave 20 ms after the 200 ms fade, so that the container is hidden once
    // it has faded out.
    TTimerOneShot::Start(220, FFinestra.Finestra(), fine);
}

bool TStatoSpiaggia_BarraInferiore::Visibile() const { return !rComandiInferiore->isHidden() && !FInChiusura; }

void TStatoSpiaggia_BarraInferiore::AggiornaModello() {
    const QString spiaggiaId = FFinestra.SpiaggiaId();
    if (!FView_BarraComandiInferiore || spiaggiaId.isEmpty()) return;
    FView_BarraComandiInferiore->PushDisableUI();
    FView_BarraComandiInferiore->ImpostaModello(FFinestra.Spiaggia(), FFinestra.DisegnoOpzioni());
    FView_BarraComandiInferiore->ImpostaBitmapScale(FFinestra.Zoom());
    FView_BarraComandiInferiore->PopDisableUI();
}

void TStatoSpiaggia_BarraInferiore::SalvaVisibile(bool a_visibile) {
    FDip.SalvaVisibile_Subito(FFinestra.SpiaggiaId(), a_visibile);
    // The options in use are changed too, so that they agree with the stored ones without being
    // read again.
    if (TBeachView_Options_Cfg_Item* cfg = FFinestra.DisegnoOpzioni()) cfg->FBarraInBassoVisibile = a_visibile;
}

void TStatoSpiaggia_BarraInferiore::sbtnMostraClick() {
    // The flag is cleared only after Show in the queued step, so a second click during the save
    // starts no second task.
    if (FMostraClick_InCorso) return;
    FMostraClick_InCorso = true;
    sbtnBarraInferioreComandi_Mostra->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The options file is written off the main thread; the bar comes back once it is stored.
    const QString spiaggiaId = FFinestra.SpiaggiaId();
    // Copied for the pool task, which may still be running when this object is gone; the object is
    // used only after the flag test on the main thread.
    const auto salva = FDip.SalvaVisibile;
    std::weak_ptr<bool> vivo = FFinestra.Vivo();
    QThreadPool::globalInstance()->start([this, spiaggiaId, salva, vivo] {
        try {
            if (salva) salva(spiaggiaId);
        } catch (const std::exception&) {
            // The bar is shown all the same; only its remembered state is lost.
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                // Set before Show, which hands these same options to the bar through
                // AggiornaModello.
                if (TBeachView_Options_Cfg_Item* cfg = FFinestra.DisegnoOpzioni()) cfg->FBarraInBassoVisibile = true;
                Show(true);
                FMostraClick_InCorso = false;
            },
            Qt::QueuedConnection);
    });
}

void TStatoSpiaggia_BarraInferiore::Posiziona() {
    if (!lyBarraInferioreComandi_Mostra) return;
    QScrollArea* viewer = FFinestra.MappaViewer();
    // Inside the scroll bars, when the map has them.
    const int dx = viewer->verticalScrollBar()->isVisible() ? viewer->verticalScrollBar()->width() : 0;
    const int dy = viewer->horizontalScrollBar()->isVisible() ? viewer->horizontalScrollBar()->height() : 0;
    // With a viewer of 800 by 600, a vertical bar 16 wide and no horizontal one, x is 800 - 16 -
    // 44 - 4 = 736 and y is 600 - 0 - 44 - 4 = 552.
    lyBarraInferioreComandi_Mostra->move(viewer->width() - dx - lyBarraInferioreComandi_Mostra->width() - 4,
                                         viewer->height() - dy - lyBarraInferioreComandi_Mostra->height() - 4);
    if (lyBarraInferioreComandi_Mostra->isVisible()) lyBarraInferioreComandi_Mostra->raise();
}
