/*
 * Opens three ready-made views in the modal container window. Each Show fills a factory with the
 * window title and any picker settings, then moves it into ShowForm, so everything must be set
 * before that call. The container later asks the factory for the view through CreaViewContenuta,
 * passing the widget that becomes its parent. The picker's result does not come back through Show:
 * it is read afterwards from a static value.
 */
#include "UI/Main/View_Contenute_Unit.h"

#include <memory>

#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnPacchetto_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_Wiz_Unit.h"

using namespace Qt::StringLiterals;

QWidget* TView_Impostazioni_Factory::CreaViewContenuta(QWidget* a_owner) { return new TFrame_Progetto_CacheLocale_Stato(a_owner); }

QWidget* TView_Pacchetti_Factory::CreaViewContenuta(QWidget* a_owner) {
    auto* v = new TFrame_SelezionaUnPacchetto(a_owner);
    // An empty title leaves the picker's own tool bar title as it is; the package to ignore is
    // passed on even when empty.
    if (!TitoloNellaToolbar.isEmpty()) v->SetTitoloToolbar(TitoloNellaToolbar);
    v->SetIgnoraPacchetto(FPacchettoId_Ignora);
    return v;
}

QWidget* TView_DbLocation_Wiz_Factory::CreaViewContenuta(QWidget* a_owner) { return new TFrame_DbLocation_Wiz(a_owner); }

void TView_Impostazioni_Controller::Show(QWidget* a_fromForm, std::function<void()> a_afterOpen, TChiudiBoolProc a_beforeClose,
                                         TChiudiBoolProc a_afterClose) {
    auto f = std::make_unique<TView_Impostazioni_Factory>();
    f->TitoloPerWindows = u"Impostazioni"_s;
    TFormPerTksFormTransition::ShowForm(a_fromForm, std::move(f), std::move(a_afterOpen), std::move(a_beforeClose),
                                        std::move(a_afterClose));
}

void TView_SelezionaUnPacchetto_Controller::Show(QWidget* a_fromForm, const QString& a_titoloToolbar,
                                                 const QString& a_pacchettoIdIgnora, std::function<void()> a_afterOpen,
                                                 TChiudiBoolProc a_beforeClose, TChiudiBoolProc a_afterClose) {
    // Both settings are copied into the factory here because the picker does not exist yet:
    // CreaViewContenuta applies them when it makes the frame.
    auto f = std::make_unique<TView_Pacchetti_Factory>();
    f->TitoloPerWindows = u"Seleziona"_s;
    f->TitoloNellaToolbar = a_titoloToolbar;
    f->FPacchettoId_Ignora = a_pacchettoIdIgnora;
    TFormPerTksFormTransition::ShowForm(a_fromForm, std::move(f), std::move(a_afterOpen), std::move(a_beforeClose),
                                        std::move(a_afterClose));
}

QString TView_SelezionaUnPacchetto_Controller::GetPacchettoId_Selezionato() {
    // The choice is kept by the frame's class, not by one window, so no frame pointer is needed to
    // read it.
    return TFrame_SelezionaUnPacchetto::PacchettoId_Selezionato();
}

void TView_DbLocation_Wiz_Controller::Show(QWidget* a_fromForm, std::function<void()> a_afterOpen, TChiudiBoolProc a_beforeClose,
                                           TChiudiBoolProc a_afterClose) {
    auto f = std::make_unique<TView_DbLocation_Wiz_Factory>();
    f->TitoloPerWindows = u"Dati di connessione al server"_s;
    TFormPerTksFormTransition::ShowForm(a_fromForm, std::move(f), std::move(a_afterOpen), std::move(a_beforeClose),
                                        std::move(a_afterClose));
}
