/*
 * Takes a refund estimate for a removed resource or spot, lets a typed amount replace it and posts
 * the result to the booking. Imposta opens the panel and clears what the last opening left;
 * ImpostaImportoDaCalcolatrice may then change the amount; Chiudi ends the opening. The amount and
 * the closing flag are the state they share, so Imposta has to run before the other two.
 */
#include "Modelli/Scheda/PrenotazioneScheda_Rimborso_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

void TSchedaPrenotazione_Rimborso::Imposta(TPrenotazione* a_po, std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> a_risorsa,
                                           std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> a_posto) {
    FRimborso_DisplayText.clear();
    FTestoPrezzo.clear();
    FRimborso_Importo = Currency();
    FOnClose_Timer_Running = false;
    FPO2_Weak = a_po;
    FParams_Resource.reset();
    FParams_Spot.reset();
    if (a_risorsa) {
        // The argument is empty after the move, so the lines below read the price and the name
        // through the member.
        FParams_Resource = std::move(a_risorsa);
        FTestoPrezzo = Format(QStringLiteral("Totale: %m"), {FParams_Resource->FPrezzo});
        FRimborso_Importo = FParams_Resource->FPrezzo;
        FRimborso_DisplayText = QStringLiteral("Per eliminazione risorsa ") +
                                (FParams_Resource->FRNP ? FParams_Resource->FRNP->RisolviNome() : QString());
    } else if (a_posto) {
        FParams_Spot = std::move(a_posto);
        FTestoPrezzo = Format(QStringLiteral("Importo totale da rimborsare: %m"), {FParams_Spot->FPrezzoTotale});
        FRimborso_Importo = FParams_Spot->FPrezzoTotale;
        FRimborso_DisplayText =
            QStringLiteral("Per eliminazione posto ") + (FParams_Spot->FSpot ? FParams_Spot->FSpot->RisolviNome() : QString());
    }
}

QString TSchedaPrenotazione_Rimborso::ImpostaImportoDaCalcolatrice(Currency a_valore) {
    if (a_valore < Currency()) return QStringLiteral("Il valore digitato è troppo piccolo.");
    // An amount of 0 gets past both checks, and Chiudi then closes without touching the totals.
    if (a_valore.Raw() > int64_t(10000000000)) return QStringLiteral("Il valore digitato è troppo grande.");
    FRimborso_Importo = a_valore;
    FTestoPrezzo = Format(QStringLiteral("%m"), {a_valore});
    return QString();
}

bool TSchedaPrenotazione_Rimborso::Chiudi(bool a_salva) {
    if (FOnClose_Timer_Running) return false;
    // Set for "Annulla" too, and cleared again in Imposta, so a second tap cannot post the refund
    // twice.
    FOnClose_Timer_Running = true;
    if (a_salva && FPO2_Weak && FRimborso_Importo > Currency()) {
        TPrenotazione* po = FPO2_Weak;
        // Read before the subtraction because the event quotes both values: with a residual of 100
        // and a refund of 30, it says 100 before and 70 after, and the refunds grow by 30.
        const Currency prima = po->TotaleResiduo;
        po->TotaleRimborsi = po->TotaleRimborsi + FRimborso_Importo;
        po->TotaleResiduo = po->TotaleResiduo - FRimborso_Importo;
        po->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Rimborso_RisorsaEliminata, 0,
                               Format(QStringLiteral("Rimborso importo %m. Totale prima %m, dopo %m. "),
                                      {FRimborso_Importo, prima, po->TotaleResiduo}) +
                                   FRimborso_DisplayText,
                               QString());
    }
    return true;
}
