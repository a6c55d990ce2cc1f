/*
 * Keeps the ids of the highlighted spots in two places that must agree: the drawing's data, which
 * the map is painted from, and FEvidenziati, which callers read back. A colour or a price-list row
 * is first turned into a list of ids, and DaElenco then stores it in both places and asks for a
 * redraw. Pulisci empties both in the same way. The marks of a spot move use these two methods
 * through hooks, so they replace the current highlight instead of adding to it.
 */
#include "UI/Spiaggia/StatoSpiaggia_Evidenziazioni_Unit.h"

#include <mutex>
#include <utility>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/BeachView_MappaGeometria_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"

using namespace Qt::StringLiterals;

TStatoSpiaggia_Evidenziazioni::TStatoSpiaggia_Evidenziazioni(QWidget* a_contenuto, TFinestra a_finestra) : FF(std::move(a_finestra)) {
    // The two ends of a selected spot move, pinged on the map's content at their spots.
    TSpotDisplacement_Highlight::THooks hooks;
    hooks.SpotRect = [this](const QString& a_id, QRectF& a_r) { return FF.Cella_Rettangolo(a_id, a_r); };
    // A null list means no highlight at all, so it goes to Pulisci.
    hooks.HighlightAndDraw = [this](const QStringList* a_ids) {
        if (a_ids) DaElenco(*a_ids);
        else Pulisci();
    };
    FSpotDisplacement = std::make_unique<TSpotDisplacement_Highlight>(a_contenuto, std::move(hooks));
}

TStatoSpiaggia_Evidenziazioni::~TStatoSpiaggia_Evidenziazioni() = default;

// May be called twice: after the first call the pointer is null and nothing is done.
void TStatoSpiaggia_Evidenziazioni::PrimaDiChiamareFree() {
    if (FSpotDisplacement) FSpotDisplacement->PrimaDiChiamareFree();
    FSpotDisplacement.reset();
}

void TStatoSpiaggia_Evidenziazioni::Pulisci() {
    FF.DisegnoInfo()->Dict_SpotId_Int_Clear();
    FEvidenziati.clear();
    FF.Spiaggia_Ridisegna();
}

void TStatoSpiaggia_Evidenziazioni::DaElenco(const QStringList& a_ids) {
    FF.DisegnoInfo()->Dict_SpotId_Int_SetSpotIdsFromStringList(&a_ids);
    FEvidenziati = a_ids;
    FF.Spiaggia_Ridisegna();
}

// Without a valid state, a period or a resolvable one, the highlight on show stays as it was. A
// valid state with no booking of this colour gives an empty list, which removes it.
void TStatoSpiaggia_Evidenziazioni::PerColore(int32_t a_colorId) {
    QStringList sl;
    bool valido = false;
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main Highlight"_s);
        TBeachView_ReadResult* res = uso.Valido();
        const TPeriodoDiOsservazione* periodo = res ? res->PeriodoDisegno() : nullptr;
        if (res && periodo) {
            const TPeriodoDiOsservazione_Risolvi_Result r = periodo->Risolvi();
            if (r.Valido) {
                std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
                sl = TBeachView_Evidenzia::SpotIds_PerColore(res->Bookings(), a_colorId, r);
                valido = true;
            }
        }
    }
    // Runs after the bookings lock and the use of the shared state have ended, so the redraw is
    // not asked for while they are held.
    if (valido) DaElenco(sl);
}

void TStatoSpiaggia_Evidenziazioni::RigaListino(int32_t a_spotEntityKind, int32_t a_rowIndexBase1) {
    const QString beach = FF.SpiaggiaId_Disegnata();
    const QStringList* sl =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(beach, a_rowIndexBase1, TIconeArea_Insieme_TipoEnum(a_spotEntityKind));
    // A row the cache does not know (null) clears the highlight, unlike a failed search by colour.
    DaElenco(sl ? *sl : QStringList());
}
