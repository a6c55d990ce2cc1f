#pragma once
// The beach window's light controls over the map: the drop-down menu under the top bar, with
// its entries enabled as their views exist, and the guided tour's callout over the cover.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Radice/IstruzioniTour_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TCalloutRettangolo;

class TStatoSpiaggia_Sovrapposizioni {
public:
    struct TDipendenze {
        std::function<bool(const QString&)> ChiediConferma;
        // The tour starts at the window's first reading unless completed once.
        bool IstruzioniIniziali_AllaPrimaLettura = false;
    };
    static constexpr int kVociMenu = 9;

    TStatoSpiaggia_Sovrapposizioni(IStatoSpiaggia_Sovrapposizioni_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_Sovrapposizioni();

    void Crea();
    void PrimaDiChiamareFree();

    // The drop-down's entries (its buttons' actions), each enabled as its view exists.
    void MenuADiscesa_Prepara();
    // Under the top bar at the right, over the faded-in cover.
    void MenuADiscesa_Mostra();
    void MenuADiscesa_Nascondi();
    bool MenuADiscesa_Visibile() const;
    QWidget* MenuADiscesa() const;
    QToolButton* MenuADiscesa_Pulsante(int32_t a_voce) const;
    // Set by "Stampa disegno spiaggia", cleared by "Elenchi": the lists command prints the drawing.
    bool Pulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia() const { return FPulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia; }
    void MenuADiscesa_StampaBitmapSpiaggia(bool a_stampa) { FPulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia = a_stampa; }

    // True when the first steps have not been completed nor declined yet.
    bool IstruzioniIniziali_DaMostrare() const;
    // After the window's first reading: the tour when it is due.
    void IstruzioniIniziali_DopoPrimaLettura();
    // From step 1, 120 ms later.
    void IstruzioniIniziali_Avvia();
    void IstruzioniIniziali_MostraPassoSuccessivo();
    // Remembers the tour as done, then hides it.
    void IstruzioniIniziali_NonMostrarePiu();
    // The cover tapped during the tour: asks whether to end it.
    void IstruzioniIniziali_Nascondi_Conferma();
    void IstruzioniIniziali_Nascondi();
    bool IstruzioniIniziali_Visibile() const;
    void txtIstruzioniIniziali_Data_TestoClick();
    void sbtnIstruzioniIniziali_Data_NonMostrarePiuClick();
    QWidget* IstruzioniIniziali_Callout() const;
    QWidget* IstruzioniIniziali_Testo() const;
    QAbstractButton* IstruzioniIniziali_Pulsante() const;
    // The step on show (cleared before the first).
    const TIstruzioniTour_DatiPerPasso& IstruzioniIniziali_Passo() const { return FPasso; }

private:
    IStatoSpiaggia_Sovrapposizioni_Finestra& FFinestra;
    TDipendenze FDip;
    TCalloutRettangolo* crMenuADiscesa = nullptr;
    QToolButton* FMenuPulsanti[kVociMenu] = {};
    bool FPulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia = false;

    TCalloutRettangolo* crIstruzioniIniziali_Data = nullptr;
    QLabel* txtIstruzioniIniziali_Data_Testo = nullptr;
    QPushButton* sbtnIstruzioniIniziali_Data_NonMostrarePiu = nullptr;
    QVBoxLayout* FIstruzioni_LayoutTesto = nullptr;
    QHBoxLayout* FIstruzioni_LayoutPulsante = nullptr;
    std::unique_ptr<TIstruzioniTour_DatiPerPasso_FactoryBase> IstruzioniTour_Factory;
    bool IstruzioniTour_HaSuccessivo = false;
    TIstruzioniTour_DatiPerPasso FPasso;
};
