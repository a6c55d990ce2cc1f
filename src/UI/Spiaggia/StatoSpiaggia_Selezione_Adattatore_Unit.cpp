/*
 * Answers what the selection's callout asks by reading the window's state at each call, so an
 * answer is as current as the window at that moment. The methods here keep no copy of their own.
 * Most pass a value through, while Cella_RettangoloNelContenuto computes one, from metres to
 * pixels of the zoomed drawing.
 */
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Adattatore_Unit.h"

#include <QPointF>
#include <QRectF>

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

bool TStatoSpiaggia_Selezione_Adattatore::Selezione_Disponibile() const { return FStato.FDisegnoInfo != nullptr; }

QStringList TStatoSpiaggia_Selezione_Adattatore::CelleSelezionate() const { return FStato.CelleSelezionate(); }

QString TStatoSpiaggia_Selezione_Adattatore::CelleSelezionate_Ultima() const {
    return FStato.CelleSelezionate_Ultima();
}

const TSpiaggia* TStatoSpiaggia_Selezione_Adattatore::Spiaggia() const { return FStato.Spiaggia(); }

const TTopologia* TStatoSpiaggia_Selezione_Adattatore::Selezione_Topologia() const {
    return FStato.FTopologyModel_Weak;
}

TDateTime TStatoSpiaggia_Selezione_Adattatore::OsservatoDa() const { return FStato.FPeriodo->OsservatoDa(); }

TDateTime TStatoSpiaggia_Selezione_Adattatore::OsservatoA() const { return FStato.FPeriodo->OsservatoA(); }

TSingoloGiorno_Porzione_Enum TStatoSpiaggia_Selezione_Adattatore::OsservatoPorzione() const {
    return FStato.FPeriodo->OsservatoPorzione();
}

TSpiaggia_ImageViewerController* TStatoSpiaggia_Selezione_Adattatore::ImageViewerController() const {
    return FStato.FImageViewerController;
}

QRectF TStatoSpiaggia_Selezione_Adattatore::Cella_RettangoloNelContenuto(const TCellaNelSettore& a_cella) const {
    // The drawing's data is used without a check here, so Selezione_Disponibile must have returned
    // true first.
    const auto* conv = FStato.FDisegnoInfo->FConvertitoreMetriPixels.get();
    const float zoom = FStato.FZoom;
    // Both corners are converted, then scaled: a spot at x 10 m and 2 m wide gives the pixels of
    // 10 m and 12 m, each doubled at zoom 2. No scroll position is subtracted.
    const QPointF tl = conv->Metri_to_Pixel(QPointF(a_cella.Layout_PosX, a_cella.Layout_PosY)) * zoom;
    const QPointF br = conv->Metri_to_Pixel(QPointF(a_cella.Layout_PosX + a_cella.Layout_Larghezza,
                                                    a_cella.Layout_PosY + a_cella.Layout_Altezza)) *
                       zoom;
    return QRectF(tl, br);
}
