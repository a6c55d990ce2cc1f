#pragma once
// Shows the discount choice as a modal panel over a parent: the frame is made at the first show
// (60 ms after the call), told the request, and freed once its closing animation has ended; the
// caller hears the saved flag and the result before the panel goes. Main thread only.

#include <QPointer>
#include <functional>

#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"
#include "Modelli/Cassa/POS_ScontoPredefinito_Unit.h"

class QWidget;
class TFrame_POS_SelezionaSconto;

class TModalViewController_POS_SelezionaSconto : public TQBX_nov2015_ModalViewController {
public:
    using TOnViewClose = std::function<void(bool a_salvato, const TApplicaSconto_Risultato& a_risultato)>;

    TModalViewController_POS_SelezionaSconto();
    ~TModalViewController_POS_SelezionaSconto() override;

    void ViewShow(QWidget* a_parent, const TApplicaSconto_Parametri& a_parametri);
    void ViewDispose();
    void PrimaDiChiamareFree();

    TFrame_POS_SelezionaSconto* View() const;

    bool FDistruggiView = true;
    TOnViewClose FOnViewClose;

protected:
    void ChiusuraViewTerminata() override;

private:
    TApplicaSconto_Parametri FParametri;
    QPointer<TFrame_POS_SelezionaSconto> FView;
};
