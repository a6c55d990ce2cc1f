#pragma once
// The spots highlighted on the map (from a list, by a booking colour, by a price-list row) and
// the marks of the selected spot move at its two ends.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QRectF;
class QWidget;
class TDisegnaInfo;
class TSpotDisplacement_Highlight;

class TStatoSpiaggia_Evidenziazioni {
public:
    struct TFinestra {
        std::function<TDisegnaInfo*()> DisegnoInfo;
        std::function<void()> Spiaggia_Ridisegna;
        // The beach the bitmap was drawn for.
        std::function<QString()> SpiaggiaId_Disegnata;
        // The spot's rectangle in the map's content, for the move's marks.
        std::function<bool(const QString& a_cellaId, QRectF& a_r)> Cella_Rettangolo;
    };
    // The move's marks are pinged on a_contenuto, the map's content.
    TStatoSpiaggia_Evidenziazioni(QWidget* a_contenuto, TFinestra a_finestra);
    ~TStatoSpiaggia_Evidenziazioni();

    void Pulisci();
    void DaElenco(const QStringList& a_ids);
    void PerColore(int32_t a_colorId);
    void RigaListino(int32_t a_spotEntityKind, int32_t a_rowIndexBase1);
    QStringList Evidenziati() const { return FEvidenziati; }
    // The marks of the selected spot move (null once freed).
    TSpotDisplacement_Highlight* SpotDisplacement() const { return FSpotDisplacement.get(); }
    void PrimaDiChiamareFree();

private:
    TFinestra FF;
    QStringList FEvidenziati;
    std::unique_ptr<TSpotDisplacement_Highlight> FSpotDisplacement;
};
