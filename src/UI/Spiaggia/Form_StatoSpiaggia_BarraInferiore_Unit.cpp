// The beach window's bottom command bar: its creation, its fades and its show button in the
// map's corner.
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPropertyAnimation>
#include <QThreadPool>
#include <QToolButton>

#include "Disegno/BeachView_Options_Cfg_Unit.h"
#include "Disegno/DisegnaInfo_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_Sovrapposizioni_Unit_detail {

// A fade of a widget's opacity over 200 ms through an effect that goes with it at the end, so
// the widget paints plainly the rest of the time.
void Dissolvenza(QWidget* a_w, double a_da, double a_a, std::function<void()> a_fine = {}) {
    auto* eff = new QGraphicsOpacityEffect(a_w);
    eff->setOpacity(a_da);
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

}  // namespace Form_StatoSpiaggia_Sovrapposizioni_Unit_detail

using Form_StatoSpiaggia_Sovrapposizioni_Unit_detail::Dissolvenza;

// ---------------------------------------------------------------------------------------------
// Bottom bar

void TForm_StatoSpiaggia::BarraComandiInferiore_Crea() {
    if (FView_BarraComandiInferiore) return;
    FView_BarraComandiInferiore = new TFrame_StatoSpiaggia_BarraComandiInferiore(rComandiInferiore);
    if (FView_BarraComandiInferiore->UseSmallScreen()) rComandiInferiore->setFixedHeight(46);
    if (QLayout* l = rComandiInferiore->layout()) l->addWidget(FView_BarraComandiInferiore);
}

void TForm_StatoSpiaggia::BarraComandiInferiore_Davanti() {
    // In front of the map, but under a view that covers the window (the card after a payment,
    // the wizard, the lists, a cover): the first of them in stacking order, bottom up.
    QWidget* vista = nullptr;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == rComandiInferiore || w->isWindow() || w->isHidden()) continue;
        if (w->geometry() == rect()) {
            vista = w;
            break;
        }
    }
    if (vista) rComandiInferiore->stackUnder(vista);
    else rComandiInferiore->raise();
}

void TForm_StatoSpiaggia::BarraComandiInferiore_Show(bool a_animate) {
    BarraComandiInferiore_Crea();
    BarraComandiInferiore_AggiornaModello();
    ++FBarraGenerazione;  // a hiding still fading ends here
    FBarraInChiusura = false;
    lyBarraInferioreComandi_Mostra->hide();
    const bool eraNascosta = rComandiInferiore->isHidden();
    rComandiInferiore->show();
    BarraComandiInferiore_Davanti();
    if (a_animate && eraNascosta) Dissolvenza(rComandiInferiore, 0, 1);
    else if (a_animate) rComandiInferiore->setGraphicsEffect(nullptr);
    BarraInferioreComandi_Posiziona();
}

void TForm_StatoSpiaggia::BarraComandiInferiore_Hide(bool a_animate) {
    const int32_t gen = ++FBarraGenerazione;
    FBarraInChiusura = true;
    // The show button comes back at once, in front and taking taps.
    lyBarraInferioreComandi_Mostra->show();
    lyBarraInferioreComandi_Mostra->raise();
    sbtnBarraInferioreComandi_Mostra->setEnabled(true);
    sbtnBarraInferioreComandi_Mostra->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    BarraInferioreComandi_Posiziona();
    auto fine = [this, gen] {
        if (FBarraGenerazione != gen) return;
        rComandiInferiore->setGraphicsEffect(nullptr);
        rComandiInferiore->hide();
        rComandiInferiore->lower();
        FBarraInChiusura = false;
        BarraInferioreComandi_Posiziona();
    };
    if (!a_animate || rComandiInferiore->isHidden()) {
        fine();
        return;
    }
    Dissolvenza(rComandiInferiore, 1, 0);
    TTimerOneShot::Start(220, this, fine);
}

bool TForm_StatoSpiaggia::BarraComandiInferiore_Visibile() const {
    return !rComandiInferiore->isHidden() && !FBarraInChiusura;
}

void TForm_StatoSpiaggia::sbtnBarraInferioreComandi_MostraClick() {
    if (FBarraInferioreComandi_MostraClick_InCorso) return;
    FBarraInferioreComandi_MostraClick_InCorso = true;
    sbtnBarraInferioreComandi_Mostra->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The options file is written off the main thread; the bar comes back once it is stored.
    const QString spiaggiaId = FSpiaggiaId;
    const auto salva = FDip.SalvaBarraInferioreVisibile;
    std::weak_ptr<bool> vivo = FVivo;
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
                if (FDisegnoInfo && FDisegnoInfo->FCfg) FDisegnoInfo->FCfg->FBarraInBassoVisibile = true;
                BarraComandiInferiore_Show(true);
                FBarraInferioreComandi_MostraClick_InCorso = false;
            },
            Qt::QueuedConnection);
    });
}
