/*
 * Asks for the selected move, resolves its two spot ids, and turns them into a highlight on the
 * map and two circle pings. SpotDisplacement_AggiornaEvidenziazione does the whole round and
 * stores the ids; SpotDisplacement_RiavviaPing starts again from those stored ids, without
 * querying the move or redrawing. Both stop the running pings before starting new ones.
 */
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"

#include <QWidget>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"

// The map's two-circle ping, not the calendar's one-circle class of the same name.
using TSpotDisplacement_Ping = Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController;

TSpotDisplacement_Highlight::TSpotDisplacement_Highlight(QWidget* AImageViewer, THooks AHooks)
    : FImageViewer(AImageViewer), FHooks(std::move(AHooks)) {
    // GetSelected and GetStartSlot are called untested later, so an empty one is filled here;
    // SpotRect and HighlightAndDraw may stay empty and are tested at each use.
    if (!FHooks.GetSelected)
        FHooks.GetSelected = [](QString& a_id, int32_t& a_num) {
            return TBeachView_SharedState::Instance()->SpotDisplacement_GetSelected(a_id, a_num);
        };
    if (!FHooks.GetStartSlot)
        FHooks.GetStartSlot = [](const QString& a_id, int32_t a_num, QString& a_start, QString& a_end) {
            return TBeachView_SharedState::Instance()->SpotDisplacement_DrawInfo_GetStartSlot(a_id, a_num, a_start, a_end);
        };
}

TSpotDisplacement_Highlight::~TSpotDisplacement_Highlight() { PrimaDiChiamareFree(); }

void TSpotDisplacement_Highlight::PrimaDiChiamareFree() {
    SpotDisplacement_FermaPing();
    for (auto* p : {&FPingFine, &FPingInizio})
        if (*p) {
            (*p)->PrimaDiChiamareFree();
            p->reset();
        }
}

bool TSpotDisplacement_Highlight::PingInizioAttivo() const { return FPingInizio && FPingInizio->IsStarted(); }
bool TSpotDisplacement_Highlight::PingFineAttivo() const { return FPingFine && FPingFine->IsStarted(); }

void TSpotDisplacement_Highlight::SpotDisplacement_FermaPing() {
    if (FPingFine) FPingFine->Stop();
    if (FPingInizio) FPingInizio->Stop();
}

void TSpotDisplacement_Highlight::AvviaPing(std::unique_ptr<TSpotDisplacement_Ping>& a_ping,
                                            const QString& a_spotId) {
    QRectF rect;
    // Without a rectangle the ping stays stopped, as the callers have just stopped it. If only the
    // start spot has one, a single ping runs while both ids still go to HighlightAndDraw.
    if (!FHooks.SpotRect || !FHooks.SpotRect(a_spotId, rect)) return;
    if (!a_ping) {
        a_ping = std::make_unique<TSpotDisplacement_Ping>();
        a_ping->SetParams(8, 0xFFFFFF00);
    }
    a_ping->Start(FImageViewer, rect);
}

void TSpotDisplacement_Highlight::SpotDisplacement_AggiornaEvidenziazione() {
    QString bookingId, start, end;
    int32_t num = 0;
    // An empty id or a number of 0 counts as no selection: GetStartSlot is then not asked, and the
    // else branch below clears the old highlight.
    bool found = FHooks.GetSelected(bookingId, num) && !bookingId.isEmpty() && num > 0;
    if (found) found = FHooks.GetStartSlot(bookingId, num, start, end);
    SpotDisplacement_FermaPing();
    if (found) {
        AvviaPing(FPingFine, end);
        AvviaPing(FPingInizio, start);
        FEvidenziato = true;
        FSlotInizio = start;
        FSlotFine = end;
        // The list lives only for this call, so the hook must not keep the pointer.
        const QStringList ids{start, end};
        if (FHooks.HighlightAndDraw) FHooks.HighlightAndDraw(&ids);
    } else {
        FEvidenziato = false;
        FSlotInizio.clear();
        FSlotFine.clear();
        if (FHooks.HighlightAndDraw) FHooks.HighlightAndDraw(nullptr);
    }
}

void TSpotDisplacement_Highlight::SpotDisplacement_RiavviaPing() {
    SpotDisplacement_FermaPing();
    if (!FEvidenziato) return;
    AvviaPing(FPingFine, FSlotFine);
    AvviaPing(FPingInizio, FSlotInizio);
}
