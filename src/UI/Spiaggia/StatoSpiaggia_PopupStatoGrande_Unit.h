#pragma once
// The beach window's big pop-up of the selected spot: the selection's box, the page of one spot
// with its bookings and commands, 300 wide and as high as the map, hanging under the top bar over
// the semi-transparent cover. The window opens it from the top bar's count of selected spots when
// the right box is not on show, for exactly one spot; a tap outside closes it and gives the map's
// callout back, a booking request from it closes it and leaves the callout hidden. It keeps the
// state it shows, so a new reading never pulls it away. Main thread only.

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class TFrame_CelleSelezionate_RiquadroADestra;
class TInformazioniTopologia_PiuCelle;
class TStatoPO_PiuCelle_UnGiorno;

class TStatoSpiaggia_PopupStatoGrande {
public:
    struct TDipendenze {
        // Before it opens: the map's overview bar, ping and callout go.
        std::function<void()> NascondiPingCalloutMappa;
        // The semi-transparent cover under it.
        std::function<void()> ShowOpaque;
        std::function<void()> HideOpaque;
        // After a close that gives the callout back: the callout of the selected spot again.
        std::function<void()> Callout_Riposiziona;
        std::function<void(const QString&)> Log;
    };

    // The pop-up is a window of its own above a_finestra, made at the first opening.
    TStatoSpiaggia_PopupStatoGrande(QWidget* a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_PopupStatoGrande();
    TStatoSpiaggia_PopupStatoGrande(const TStatoSpiaggia_PopupStatoGrande&) = delete;
    TStatoSpiaggia_PopupStatoGrande& operator=(const TStatoSpiaggia_PopupStatoGrande&) = delete;

    // Opens it under a_target (its top at the target's bottom, centred on it), a_altezza high,
    // filled from the selection's topology and its state (with the beach of its spot), which it
    // keeps; false, and nothing shown, unless they hold exactly one spot.
    bool PopupGrande_Mostra(const TInformazioniTopologia_PiuCelle* a_topologia, std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato,
                            QWidget* a_target, int a_altezza);
    // Closes it when open (the callout comes back unless a request cleared the flag first).
    void PopupGrande_Nascondi();
    // What a booking request does: the callout stays hidden, and the pop-up closes.
    void PopupGrande_NascondiSenzaCallout();

    bool Aperto() const;
    bool PuoiMostrareCalloutQuandoChiuso() const { return FPuoiMostrareCalloutCellaSelezionata_quandoPopupGrandeVieneChiuso; }
    // Null before the first opening.
    QWidget* PopupStatoGrande() const;
    TFrame_CelleSelezionate_RiquadroADestra* Contenuto() const { return FViewCelleSelezionate_PopupGrande; }
    void PrimaDiChiamareFree();

private:
    void CreaSeNecessario();
    void PopupStatoGrandeClosePopup();

    QWidget* FFinestra;
    TDipendenze FDip;
    QWidget* FPopup = nullptr;  // a child window of the beach window
    TFrame_CelleSelezionate_RiquadroADestra* FViewCelleSelezionate_PopupGrande = nullptr;
    // The page of one spot reads it as long as it shows it.
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FStato;
    bool FPuoiMostrareCalloutCellaSelezionata_quandoPopupGrandeVieneChiuso = false;
    bool FAperto = false;
};
