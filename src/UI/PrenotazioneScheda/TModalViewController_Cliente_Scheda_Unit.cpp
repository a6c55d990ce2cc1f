/*
 * Opens the customer panel over a parent form after a short delay, hands it the booking and lets
 * it go again. A button press reports first, then starts the closing animation; the end-of-closing
 * hook then frees the panel unless FDistruggiView is false. PrimaDiChiamareFree is the short way
 * out, with neither report nor animation.
 */
#include "UI/PrenotazioneScheda/TModalViewController_Cliente_Scheda_Unit.h"

#include <QWidget>

#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TModalViewController_Cliente_Scheda::TModalViewController_Cliente_Scheda() = default;

TModalViewController_Cliente_Scheda::~TModalViewController_Cliente_Scheda() { PrimaDiChiamareFree(); }

TFrame_Prenotazione_Aggiungi_Phone_Cliente* TModalViewController_Cliente_Scheda::View() const { return FView_POS.data(); }

void TModalViewController_Cliente_Scheda::ViewPOS_Apri(QWidget* a_parentForm, TPrenotazione* a_po) {
    FPrenotazione_Weak = a_po;
    const QPointer<QWidget> parent(a_parentForm);
    TTimerOneShot::Start(100, Contesto(), [this, parent] {
        (void)TUIExceptionGuard::Esegui(u"Scheda cliente"_s, [&] {
            // During the wait the parent may be destroyed, the booking let go by ViewPOS_Dealloca,
            // or the panel opened by another call.
            if (!parent || !FPrenotazione_Weak || IsViewAperta()) return;
            ViewPOS_Inizializza(parent);
            ShowModalInParent(FView_POS, parent);
        });
    });
}

void TModalViewController_Cliente_Scheda::ViewPOS_Inizializza(QWidget* a_parent) {
    if (!FView_POS) {
        FView_POS = new TFrame_Prenotazione_Aggiungi_Phone_Cliente(a_parent);
        FView_POS->setGeometry(a_parent->rect());
        FView_POS->FOnModalButtonPressed = [this](bool a_salva) {
            if (FOnViewPOSClosed) FOnViewPOSClosed(a_salva);
            (void)AvviaChiusuraViewConAnimazione();
        };
        FView_POS->MostraToolbarBackSave(TToolbar_BackSave_Params::Empty());
    }
    // Outside the branch above, so a panel kept because FDistruggiView is false also gets the
    // booking of this opening.
    FView_POS->ImpostaModello(FPrenotazione_Weak);
}

void TModalViewController_Cliente_Scheda::ChiusuraViewTerminata() {
    if (FDistruggiView) ViewPOS_Dealloca();
}

void TModalViewController_Cliente_Scheda::ViewPOS_Dealloca() {
    if (FView_POS) {
        FView_POS->PrimaDiChiamareFree();
        FView_POS->hide();
        FView_POS->setParent(nullptr);
        // Deletion waits for the event loop, so a handler of the panel still on the stack can
        // return; the pointer is cleared by hand meanwhile.
        FView_POS->deleteLater();
    }
    FView_POS = nullptr;
    FPrenotazione_Weak = nullptr;
}

void TModalViewController_Cliente_Scheda::PrimaDiChiamareFree() {
    FOnViewPOSClosed = nullptr;
    ViewPOS_Dealloca();
    // A panel let go while open leaves the controller free for the next opening.
    FModalView_Weak = nullptr;
    FViewAperta = false;
    FAnimazioneInCorso = false;
}
