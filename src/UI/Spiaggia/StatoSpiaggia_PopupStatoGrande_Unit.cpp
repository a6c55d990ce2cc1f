/*
 * Shows one selected spot in a Qt popup window that is built once and refilled at each opening.
 * Every close, by a tap outside, by PopupGrande_Nascondi or by the window's own hiding, ends in
 * the frame's hideEvent, which calls PopupStatoGrandeClosePopup. That method uses two flags:
 * FAperto tells a real close from a stray hide, and the callout flag says whether the map's
 * callout comes back. The state shown is owned here, since the page reads it while it is up.
 */
#include "UI/Spiaggia/StatoSpiaggia_PopupStatoGrande_Unit.h"

#include <QApplication>
#include <QFrame>
#include <QHideEvent>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_PopupStatoGrande_Unit_detail {

constexpr int kLarghezza = 300;

// The pop-up's frame: its hiding, by a tap outside or by the window, is its close.
class TPopupStatoGrande_Frame : public QFrame {
public:
    // Qt::Popup makes the frame a top-level window that Qt closes on a press outside it.
    TPopupStatoGrande_Frame(QWidget* a_parent, std::function<void()> a_chiuso) : QFrame(a_parent, Qt::Popup), FChiuso(std::move(a_chiuso)) {}
    std::function<void()> FChiuso;

protected:
    void hideEvent(QHideEvent* a_event) override {
        QFrame::hideEvent(a_event);
        if (FChiuso) FChiuso();
    }
};

void PSG_RichiedeMainThread(const char* a_where) {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}

}  // namespace StatoSpiaggia_PopupStatoGrande_Unit_detail

namespace PSG_D = StatoSpiaggia_PopupStatoGrande_Unit_detail;

TStatoSpiaggia_PopupStatoGrande::TStatoSpiaggia_PopupStatoGrande(QWidget* a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {}

TStatoSpiaggia_PopupStatoGrande::~TStatoSpiaggia_PopupStatoGrande() { PrimaDiChiamareFree(); }

QWidget* TStatoSpiaggia_PopupStatoGrande::PopupStatoGrande() const { return FPopup; }

// Both are needed: the flag says an opening was not closed yet, the visibility that the window is
// really there.
bool TStatoSpiaggia_PopupStatoGrande::Aperto() const { return FAperto && FPopup && FPopup->isVisible(); }

void TStatoSpiaggia_PopupStatoGrande::CreaSeNecessario() {
    if (FPopup) return;
    auto* popup = new PSG_D::TPopupStatoGrande_Frame(FFinestra, [this] {
        // Guarded because this runs inside a Qt event handler, which an exception must not leave.
        TUIExceptionGuard::Esegui(u"BeachView.PopupClose"_s, [this] { PopupStatoGrandeClosePopup(); });
    });
    popup->setObjectName(u"PopupStatoGrande"_s);
    popup->setStyleSheet(u"#PopupStatoGrande { background: #FFFFFF; border: 1px solid #B8B8B8; }"_s);
    auto* l = new QVBoxLayout(popup);
    l->setContentsMargins(1, 1, 1, 1);
    l->setSpacing(0);
    // The selection's box as the right box has it, without a close button: a tap outside closes.
    FViewCelleSelezionate_PopupGrande = new TFrame_CelleSelezionate_RiquadroADestra(popup);
    FViewCelleSelezionate_PopupGrande->SetPulsanteChiudiVisibile(false);
    // The first function makes the page, the second fills it. The static_cast in the second is
    // right only as long as the first makes that same type.
    FViewCelleSelezionate_PopupGrande->SetVistaUnaCella(
        {[](QWidget* a_parent) -> QWidget* {
             auto* v = new TFrame_StatoCella_GiornoOPorzione(a_parent);
             v->ImpostaBordiArrotondati(false);
             return v;
         },
         [](QWidget* a_vista, bool a_pulsanteChiudiVisibile, const TStatoPO_UnaCella_PiuGiorni& a_stato, TSpiaggia* a_spiaggia) {
             auto* v = static_cast<TFrame_StatoCella_GiornoOPorzione*>(a_vista);
             v->SetPulsanteChiudiVisibile(a_pulsanteChiudiVisibile);
             v->Aggiorna(&a_stato, a_spiaggia);
         }});
    l->addWidget(FViewCelleSelezionate_PopupGrande, 1);
    FPopup = popup;
}

bool TStatoSpiaggia_PopupStatoGrande::PopupGrande_Mostra(const TInformazioniTopologia_PiuCelle* a_topologia,
                                                         std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato, QWidget* a_target,
                                                         int a_altezza) {
    PSG_D::PSG_RichiedeMainThread("PopupGrande_Mostra");
    // Refused before the callout, the cover or the flags are touched. The state passed in is
    // destroyed on this way out.
    if (!a_topologia || a_topologia->GetNumeroDiCelle() != 1 || !a_stato || !a_stato->GetFirst()) return false;
    if (FDip.NascondiPingCalloutMappa) FDip.NascondiPingCalloutMappa();
    // Armed at each opening, so an earlier close without callout has no effect on this one.
    FPuoiMostrareCalloutCellaSelezionata_quandoPopupGrandeVieneChiuso = true;
    if (FDip.ShowOpaque) FDip.ShowOpaque();
    CreaSeNecessario();
    // The page moves to the new state before the one it showed goes.
    FViewCelleSelezionate_PopupGrande->setUpdatesEnabled(false);
    FViewCelleSelezionate_PopupGrande->Aggiorna(a_topologia, a_stato.get());
    FViewCelleSelezionate_PopupGrande->setUpdatesEnabled(true);
    FStato = std::move(a_stato);
    const QWidget* target = a_target ? a_target : FFinestra;
    // Centred under the target: one 1000 wide puts the left edge at (1000 - 300) / 2 = 350 from
    // its own. A target narrower than 300 gives a negative offset, and the pop-up sticks out on
    // both sides.
    const QPoint alto = target->mapToGlobal(QPoint((target->width() - PSG_D::kLarghezza) / 2, target->height()));
    FPopup->setGeometry(QRect(alto, QSize(PSG_D::kLarghezza, std::max(a_altezza, 1))));
    FAperto = true;
    FPopup->show();
    FPopup->raise();
    return true;
}

void TStatoSpiaggia_PopupStatoGrande::PopupGrande_Nascondi() {
    if (!Aperto()) return;
    if (FDip.Log) FDip.Log(u"[BeachView] Popup Hide.."_s);
    FPopup->hide();
}

void TStatoSpiaggia_PopupStatoGrande::PopupGrande_NascondiSenzaCallout() {
    // Before the hide, because hiding runs the close at once and the close reads this flag.
    FPuoiMostrareCalloutCellaSelezionata_quandoPopupGrandeVieneChiuso = false;
    PopupGrande_Nascondi();
}

void TStatoSpiaggia_PopupStatoGrande::PopupStatoGrandeClosePopup() {
    // Only the close of an opening: a window going away hides its children too.
    if (!std::exchange(FAperto, false)) return;
    if (FDip.HideOpaque) FDip.HideOpaque();
    // The flag is read and cleared first, so it goes down even when no callout function was given.
    if (std::exchange(FPuoiMostrareCalloutCellaSelezionata_quandoPopupGrandeVieneChiuso, false) && FDip.Callout_Riposiziona)
        FDip.Callout_Riposiziona();
}

void TStatoSpiaggia_PopupStatoGrande::PrimaDiChiamareFree() {
    FAperto = false;
    FPuoiMostrareCalloutCellaSelezionata_quandoPopupGrandeVieneChiuso = false;
    if (FPopup) {
        // Deleting a visible popup hides it, and that would call back into this object while it is
        // being torn down.
        static_cast<PSG_D::TPopupStatoGrande_Frame*>(FPopup)->FChiuso = nullptr;
        delete FPopup;
        FPopup = nullptr;
        FViewCelleSelezionate_PopupGrande = nullptr;
    }
    // After the page is gone, since the page reads this state. A second call finds nothing left to
    // do.
    FStato.reset();
}
