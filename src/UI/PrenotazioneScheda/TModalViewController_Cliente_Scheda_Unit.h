#pragma once
// The customer card of a booking: the customer step of the add-booking flow shown as a modal
// panel over the booking card, on the card's working copy, with its back and save tool bar. Save
// writes the panel into the booking (stored when the card closes); back leaves it as it was. The
// panel is made at each opening and freed once it has closed. Main thread only.

#include <QPointer>
#include <functional>

#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

class QWidget;
class TFrame_Prenotazione_Aggiungi_Phone_Cliente;
class TPrenotazione;

class TModalViewController_Cliente_Scheda : public TQBX_nov2015_ModalViewController {
public:
    TModalViewController_Cliente_Scheda();
    ~TModalViewController_Cliente_Scheda() override;

    // 100 ms later: the panel over a_parentForm on a_po (not owned; it must outlive the panel).
    void ViewPOS_Apri(QWidget* a_parentForm, TPrenotazione* a_po);
    // The panel goes at once, without a report (the booking is going away).
    void PrimaDiChiamareFree();

    TFrame_Prenotazione_Aggiungi_Phone_Cliente* View() const;

    bool FDistruggiView = true;
    // Told which button closed the panel (true: saved into the booking), before it closes.
    std::function<void(bool a_salva)> FOnViewPOSClosed;

protected:
    void ChiusuraViewTerminata() override;

private:
    void ViewPOS_Inizializza(QWidget* a_parent);
    void ViewPOS_Dealloca();

    TPrenotazione* FPrenotazione_Weak = nullptr;
    QPointer<TFrame_Prenotazione_Aggiungi_Phone_Cliente> FView_POS;
};
