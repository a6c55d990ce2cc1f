#pragma once
// The beach window's bottom command bar: its container under the map, its fades, and the show
// button in the map's corner that brings it back once hidden. Whether it is shown is kept in the
// beach's drawing options.

#include <QString>
#include <cstdint>
#include <functional>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QBoxLayout;
class QToolButton;
class QWidget;
class TFrame_StatoSpiaggia_BarraComandiInferiore;

class TStatoSpiaggia_BarraInferiore {
public:
    struct TDipendenze {
        // Stores, on a pool task, that the beach's bottom bar is shown again.
        std::function<void(const QString& a_spiaggiaId)> SalvaVisibile;
        // Stores, on the caller's thread, whether it is shown.
        std::function<void(const QString& a_spiaggiaId, bool a_visibile)> SalvaVisibile_Subito;
    };
    TStatoSpiaggia_BarraInferiore(IStatoSpiaggia_BarraInferiore_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_BarraInferiore();

    // The container under the map (into a_colonna) with the bar in it.
    void Crea(QBoxLayout* a_colonna);
    // The show button, a child of the map's viewer.
    void Crea_PulsanteMostra(QWidget* a_viewer);
    void PrimaDiChiamareFree();

    void Show(bool a_animate);
    void Hide(bool a_animate);
    bool Visibile() const;
    // In front of the map, under a view that covers the window.
    void Davanti();
    // The beach, its options and the zoom into the bar.
    void AggiornaModello();
    // Remembers in the beach's options whether the bar is shown.
    void SalvaVisibile(bool a_visibile);
    void sbtnMostraClick();
    // The show button in the map's bottom-right corner, inside its scroll bars.
    void Posiziona();

    TFrame_StatoSpiaggia_BarraComandiInferiore* Barra() const { return FView_BarraComandiInferiore; }
    QWidget* PulsanteMostra() const { return lyBarraInferioreComandi_Mostra; }
    QWidget* Contenitore() const { return rComandiInferiore; }

private:
    void Barra_Crea();

    IStatoSpiaggia_BarraInferiore_Finestra& FFinestra;
    TDipendenze FDip;
    QWidget* rComandiInferiore = nullptr;
    TFrame_StatoSpiaggia_BarraComandiInferiore* FView_BarraComandiInferiore = nullptr;
    QWidget* lyBarraInferioreComandi_Mostra = nullptr;
    QToolButton* sbtnBarraInferioreComandi_Mostra = nullptr;
    bool FMostraClick_InCorso = false;
    // A hiding's end step applies only to the hiding that started it.
    int32_t FGenerazione = 0;
    bool FInChiusura = false;
};
