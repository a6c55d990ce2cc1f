#pragma once
// The two ends of a planned spot move marked on the beach map: both spots highlighted in the
// drawing and a yellow ping on each. The pings follow zoom changes and stop with the window.
// The window gives the questions it alone can answer (where a spot is on the map, how to
// highlight and redraw); by default the move comes from the shared beach-view state.

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
namespace Spiaggia_ImageViewerController_Unit {
class TQBX_CirclePingAnimationController;
}

class TSpotDisplacement_Highlight {
public:
    struct THooks {
        // The selected move (booking id, number above 0); the shared state's by default.
        std::function<bool(QString&, int32_t&)> GetSelected;
        // Its start and end spot ids; the shared state's by default.
        std::function<bool(const QString&, int32_t, QString&, QString&)> GetStartSlot;
        // The spot's rectangle on the viewer; false when it is not on the beach shown.
        std::function<bool(const QString&, QRectF&)> SpotRect;
        // Highlight these spots (null: none) and redraw the map.
        std::function<void(const QStringList*)> HighlightAndDraw;
    };

    TSpotDisplacement_Highlight(QWidget* AImageViewer, THooks AHooks);
    ~TSpotDisplacement_Highlight();

    // On a move selected or deselected.
    void SpotDisplacement_AggiornaEvidenziazione();
    // On a zoom change: the pings move to the spots' new places; the drawing stays.
    void SpotDisplacement_RiavviaPing();
    void SpotDisplacement_FermaPing();
    void PrimaDiChiamareFree();

    bool Evidenziato() const { return FEvidenziato; }
    const QString& SlotInizio() const { return FSlotInizio; }
    const QString& SlotFine() const { return FSlotFine; }
    bool PingInizioAttivo() const;
    bool PingFineAttivo() const;

private:
    void AvviaPing(std::unique_ptr<Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController>& a_ping,
                   const QString& a_spotId);

    QWidget* FImageViewer;
    THooks FHooks;
    bool FEvidenziato = false;
    QString FSlotInizio;
    QString FSlotFine;
    std::unique_ptr<Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController> FPingFine;
    std::unique_ptr<Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController> FPingInizio;
};
