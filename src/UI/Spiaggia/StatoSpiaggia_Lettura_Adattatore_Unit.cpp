#include "UI/Spiaggia/StatoSpiaggia_Lettura_Adattatore_Unit.h"

#include <QScrollArea>
#include <QStringList>

#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Mappa_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_Lettura_Adattatore::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FForm.FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

bool TStatoSpiaggia_Lettura_Adattatore::OsservatoTuttaLaStagione() const { return FForm.FPeriodo->OsservatoTuttaLaStagione(); }

std::shared_ptr<const TTopologia> TStatoSpiaggia_Lettura_Adattatore::Lettura_Topologia() const { return FForm.FTopologia; }

int32_t TStatoSpiaggia_Lettura_Adattatore::Lettura_NumeroDiCelle() const {
    return FForm.FTopologyModel_Weak ? FForm.FTopologyModel_Weak->NumeroTotaleDiCelle(QStringList()) : 0;
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_BarraSuperiore_Mostra(bool a_visibile) {
    FForm.FPeriodo->BarraSuperiore_Area()->setVisible(a_visibile);
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_Mostra(bool a_validi) {
    if (!a_validi) {
        FForm.ImageViewer1->hide();
        return;
    }
    FForm.ImageViewer1->show();
    TStatoSpiaggia_Mappa_Adattatore& mappa = *FForm.FAdattatoreMappa;
    mappa.CelleSelezionate_Aggiorna();
    mappa.Spiaggia_Ridisegna();
    mappa.ViewportMover_Aggiorna(true);
    FForm.FBarraLaterale->CalendarioOrizzontale_Aggiorna();
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_PrimaTerminata() { FForm.FSovrapposizioni->IstruzioniIniziali_DopoPrimaLettura(); }

void TStatoSpiaggia_Lettura_Adattatore::LetturaModifiche_Mostra() {
    // As a change of the selection, the map drawn while the window goes on.
    FForm.FAdattatoreMappa->CelleSelezionate_Aggiorna();
    FForm.FAdattatoreMappa->Spiaggia_Ridisegna_DopoUnaFusione();
    FForm.FAdattatoreMappa->TestoSelezione_Aggiorna();
}

bool TStatoSpiaggia_Lettura_Adattatore::Lettura_VistaAperta() const {
    return FForm.FViewApertaEnum != TStatoSpiaggia_VistaAperta_Enum::va_Nessuna;
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_Esci() { FForm.CloseView(); }
