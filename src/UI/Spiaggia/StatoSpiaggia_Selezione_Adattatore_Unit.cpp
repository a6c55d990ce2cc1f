#include "UI/Spiaggia/StatoSpiaggia_Selezione_Adattatore_Unit.h"

#include <QPointF>
#include <QRectF>

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Mappa_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"

bool TStatoSpiaggia_Selezione_Adattatore::Selezione_Disponibile() const { return FForm.FDisegnoInfo != nullptr; }

QStringList TStatoSpiaggia_Selezione_Adattatore::CelleSelezionate() const { return FForm.CelleSelezionate(); }

QString TStatoSpiaggia_Selezione_Adattatore::CelleSelezionate_Ultima() const { return FForm.FAdattatoreMappa->CelleSelezionate_Ultima(); }

const TSpiaggia* TStatoSpiaggia_Selezione_Adattatore::Spiaggia() const { return FForm.FAdattatoreMappa->Spiaggia(); }

const TTopologia* TStatoSpiaggia_Selezione_Adattatore::Selezione_Topologia() const { return FForm.FTopologyModel_Weak; }

TDateTime TStatoSpiaggia_Selezione_Adattatore::OsservatoDa() const { return FForm.FPeriodo->OsservatoDa(); }

TDateTime TStatoSpiaggia_Selezione_Adattatore::OsservatoA() const { return FForm.FPeriodo->OsservatoA(); }

TSingoloGiorno_Porzione_Enum TStatoSpiaggia_Selezione_Adattatore::OsservatoPorzione() const { return FForm.FPeriodo->OsservatoPorzione(); }

TSpiaggia_ImageViewerController* TStatoSpiaggia_Selezione_Adattatore::ImageViewerController() const {
    return FForm.ImageViewerController();
}

QRectF TStatoSpiaggia_Selezione_Adattatore::Cella_RettangoloNelContenuto(const TCellaNelSettore& a_cella) const {
    const auto* conv = FForm.FDisegnoInfo->FConvertitoreMetriPixels.get();
    const float zoom = FForm.FZoom;
    const QPointF tl = conv->Metri_to_Pixel(QPointF(a_cella.Layout_PosX, a_cella.Layout_PosY)) * zoom;
    const QPointF br = conv->Metri_to_Pixel(QPointF(a_cella.Layout_PosX + a_cella.Layout_Larghezza,
                                                    a_cella.Layout_PosY + a_cella.Layout_Altezza)) *
                       zoom;
    return QRectF(tl, br);
}
