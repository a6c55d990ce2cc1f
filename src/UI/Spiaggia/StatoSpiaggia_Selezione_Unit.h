#pragma once
// The beach window's selected spot: the spot last touched with its touch, the callout of the
// selection on the map and what the quick no-show of the selection may do. The selection itself
// stays in the drawing's data, which the window owns and draws.

#include <QString>
#include <memory>

#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class ISetNoShowCapturedData;

class TStatoSpiaggia_Selezione {
public:
    explicit TStatoSpiaggia_Selezione(IStatoSpiaggia_Selezione_Finestra& a_finestra);
    ~TStatoSpiaggia_Selezione();

    // The callout of the last selected spot: shown with every selection, hidden by the operator.
    bool CalloutCellaSelezionata_Aperto() const { return FCalloutCellaSelezionata_Aperto; }
    // What the viewer says after it brought the spot's information back, or a selection change.
    void CalloutCellaSelezionata_ImpostaAperto(bool a_aperto) { FCalloutCellaSelezionata_Aperto = a_aperto; }
    void CalloutCellaSelezionata_Nascondi();
    void CalloutCellaSelezionata_ChiudiSeAperto();
    // Shows the callout of the last touched spot of the selection with its ping, or hides both.
    void CalloutCellaSelezionata_Aggiorna();

    // What the quick no-show of the selection may do, captured at the last selection change.
    std::shared_ptr<const ISetNoShowCapturedData> SetNoShowCapturedData() const { return FSetNoShowCapturedData; }
    void SetNoShowCapturedData_Pulisci() { FSetNoShowCapturedData.reset(); }

    QString UltimaCellaToccata() const { return FLastClickedSpotID; }
    const TouchXY_to_CanvasXY_Result& UltimaCellaToccata_Tocco() const { return FLastClickedSpotTouchData; }
    // True when a_cellaId is the spot last touched, with a usable touch conversion.
    bool UltimaCellaToccata_E(const QString& a_cellaId) const;
    void UltimaCellaToccata_Imposta(const QString& a_cellaId, const TouchXY_to_CanvasXY_Result& a_tocco);
    // A spot chosen elsewhere than on the map: no touch goes with it.
    void UltimaCellaToccata_ImpostaSenzaTocco(const QString& a_cellaId);
    void UltimaCellaToccata_Pulisci();

private:
    IStatoSpiaggia_Selezione_Finestra& FFinestra;
    bool FCalloutCellaSelezionata_Aperto = false;
    QString FLastClickedSpotID;
    TouchXY_to_CanvasXY_Result FLastClickedSpotTouchData;
    std::shared_ptr<const ISetNoShowCapturedData> FSetNoShowCapturedData;
};
