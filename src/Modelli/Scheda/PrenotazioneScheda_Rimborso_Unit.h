#pragma once
// The refund of a removed resource or spot, as the card's refund panel shows and applies it: the
// amount the refund parameter estimated (or one typed on the calculator), applied at most once
// per opening to the booking's refunds and residual with its history event. "Annulla" and an
// amount of 0 change no total. Main thread (the booking is the card's working copy).

#include <QString>
#include <memory>

#include "Foundation/Currency_Unit.h"

class TParametro_per_PostoEliminato_Rimborsa;
class TParametro_per_RisorsaEliminata_Rimborsa;
class TPrenotazione;

class TSchedaPrenotazione_Rimborso {
public:
    // Replaces the previous parameter (freed); exactly one of the two is used.
    void Imposta(TPrenotazione* a_po, std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> a_risorsa,
                 std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> a_posto);

    const TParametro_per_RisorsaEliminata_Rimborsa* ParamRisorsa() const { return FParams_Resource.get(); }
    const TParametro_per_PostoEliminato_Rimborsa* ParamPosto() const { return FParams_Spot.get(); }
    Currency Importo() const { return FRimborso_Importo; }
    const QString& DisplayText() const { return FRimborso_DisplayText; }
    // "Totale: %m" / "Importo totale da rimborsare: %m", then "%m" once typed.
    const QString& TestoPrezzo() const { return FTestoPrezzo; }

    // A value from the calculator: empty when taken, else the refusal (the amount stays).
    QString ImpostaImportoDaCalcolatrice(Currency a_valore);
    // "Salva" (true) or "Annulla": true when this call closed the panel (a second close is ignored).
    bool Chiudi(bool a_salva);
    bool InChiusura() const { return FOnClose_Timer_Running; }

private:
    TPrenotazione* FPO2_Weak = nullptr;
    std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> FParams_Resource;
    std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> FParams_Spot;
    QString FRimborso_DisplayText;
    QString FTestoPrezzo;
    Currency FRimborso_Importo;
    bool FOnClose_Timer_Running = false;
};
