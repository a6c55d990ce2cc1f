/*
 * Answers questions about the beach, the selection and the position of a spot from the state
 * shared by the adapters. Nothing is cached: each answer is worked out from the topology, the
 * beach id, the drawing data and the zoom as they are at the call. Most answers have a fallback
 * when data is absent, but some need the drawing data to exist.
 */
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

#include <QPointF>

#include "App/BeachView_DisegnoDellaMappa_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaSceltaPeriodoLibero_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/ViewportMover_Unit.h"

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members own, and destroying them needs the full types included above.
TStatoSpiaggia_Stato::TStatoSpiaggia_Stato() = default;

TStatoSpiaggia_Stato::~TStatoSpiaggia_Stato() = default;

const TSpiaggia* TStatoSpiaggia_Stato::Spiaggia() const {
    // Looked up by id each time, so the result follows a change of topology or beach; callers must
    // be ready for null.
    if (!FTopologyModel_Weak || FSpiaggiaId.isEmpty()) return nullptr;
    return FTopologyModel_Weak->Spiagge()->Find(FSpiaggiaId);
}

QStringList TStatoSpiaggia_Stato::CelleSelezionate() const {
    return FDisegnoInfo && FDisegnoInfo->FCelleSelezionate ? FDisegnoInfo->FCelleSelezionate->ToArray() : QStringList();
}

int32_t TStatoSpiaggia_Stato::CelleSelezionate_Count() const {
    return FDisegnoInfo && FDisegnoInfo->FCelleSelezionate ? FDisegnoInfo->FCelleSelezionate->Count() : 0;
}

QString TStatoSpiaggia_Stato::CelleSelezionate_Ultima() const {
    // Unlike the two methods above, this has no fallback: the drawing data and its selection must
    // exist.
    return FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId();
}

TModalitaDiSelezioneCelle_Enum TStatoSpiaggia_Stato::ModalitaDiSelezioneCelle() const {
    // Without drawing data no selection is allowed.
    return FDisegnoInfo ? FDisegnoInfo->FModalitaDiSelezioneCelle
                        : TModalitaDiSelezioneCelle_Enum::SelezioneNonConsentita;
}

bool TStatoSpiaggia_Stato::CentroCella(const QString& a_cellaId, QPointF& a_contentPoint) const {
    // On false a_contentPoint is left untouched. Once a beach is found, the drawing data must
    // exist too.
    const TSpiaggia* s = Spiaggia();
    if (!s) return false;
    const auto* conv = FDisegnoInfo->FConvertitoreMetriPixels.get();
    for (const auto& st : s->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List())
            if (c->CellaId == a_cellaId) {
                // The layout gives a corner and a size in metres: a spot at x 10 and 4 wide has
                // its centre at 12, which is then turned into pixels and multiplied by the zoom.
                const QPointF m(c->Layout_PosX + c->Layout_Larghezza / 2, c->Layout_PosY + c->Layout_Altezza / 2);
                a_contentPoint = conv->Metri_to_Pixel(m) * FZoom;  // bitmap pixels at the zoom
                return true;
            }
    return false;
}
