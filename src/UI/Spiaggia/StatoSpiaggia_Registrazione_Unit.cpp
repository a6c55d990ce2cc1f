#include "UI/Spiaggia/StatoSpiaggia_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"

void StatoSpiaggia_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm) return;
    // The repositories hand their bookings to the cache in memory and to the state on show from
    // the start, not only once the window exists.
    TBeachView_Lettura::InstallaHooks();
    TFinestraPrincipale_Rif main(a_mainForm);
    auto finestra = std::make_shared<QPointer<TForm_StatoSpiaggia>>();
    a_mainForm->RegistraComando(kCmd_Spiaggia, [main, finestra] {
        if (!main) return;
        if (!*finestra) {
            // Owned by the main window: it goes when the main window is destroyed.
            TForm_StatoSpiaggia::TDipendenze dip;
            dip.IstruzioniIniziali_AllaPrimaLettura = true;  // the first time, the guided tour
            auto* f = new TForm_StatoSpiaggia(std::move(dip), main.Finestra());
            f->setWindowFlag(Qt::Window, true);
            f->SetOnClose([](int32_t, bool) {});
            *finestra = f;
        }
        TForm_StatoSpiaggia* f = *finestra;
        f->setGeometry(main.Finestra()->geometry());
        f->show();
        f->raise();
        f->activateWindow();
        f->PreparaPerAnimazioneDiIngresso({});
    });
}
