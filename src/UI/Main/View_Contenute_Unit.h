#pragma once
// Ready-made entry points for three views shown in the kit's modal container window: the state of
// the local project cache, the package picker and the connect-to-server wizard. Each controller's
// Show makes its factory, sets the window title (and the picker's settings) and hands both to
// TFormPerTksFormTransition, which owns the factory from then on.

#include <QString>
#include <functional>

#include "Foundation/IView_Unit.h"
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"

class QWidget;

class TView_Impostazioni_Factory final : public TViewContenutaFactoryBase {
public:
    QWidget* CreaViewContenuta(QWidget* a_owner) override;
};

class TView_Pacchetti_Factory final : public TViewContenutaFactoryBase {
public:
    QString FPacchettoId_Ignora;
    QWidget* CreaViewContenuta(QWidget* a_owner) override;
};

class TView_DbLocation_Wiz_Factory final : public TViewContenutaFactoryBase {
public:
    QWidget* CreaViewContenuta(QWidget* a_owner) override;
};

struct TView_Impostazioni_Controller {
    TView_Impostazioni_Controller() = delete;
    static void Show(QWidget* a_fromForm, std::function<void()> a_afterOpen, TChiudiBoolProc a_beforeClose,
                     TChiudiBoolProc a_afterClose);
};

struct TView_SelezionaUnPacchetto_Controller {
    TView_SelezionaUnPacchetto_Controller() = delete;
    static void Show(QWidget* a_fromForm, const QString& a_titoloToolbar, const QString& a_pacchettoIdIgnora,
                     std::function<void()> a_afterOpen, TChiudiBoolProc a_beforeClose, TChiudiBoolProc a_afterClose);
    // The package last chosen in the picker.
    static QString GetPacchettoId_Selezionato();
};

struct TView_DbLocation_Wiz_Controller {
    TView_DbLocation_Wiz_Controller() = delete;
    static void Show(QWidget* a_fromForm, std::function<void()> a_afterOpen, TChiudiBoolProc a_beforeClose,
                     TChiudiBoolProc a_afterClose);
};
