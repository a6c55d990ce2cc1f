#pragma once
// The refund panel of the booking card: what a removal takes away, with the days and the amount
// the refund parameter estimated; the amount can be typed on the calculator; "Salva" applies the
// refund to the booking's totals once, "Annulla" leaves them. The rules are
// TSchedaPrenotazione_Rimborso's. Main thread.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Scheda/PrenotazioneScheda_Rimborso_Unit.h"

class QLabel;
class QListWidget;
class QPushButton;
class TFrame_Restaurant_PriceToOrder;
class TParametro_per_PostoEliminato_Rimborsa;
class TParametro_per_RisorsaEliminata_Rimborsa;
class TPrenotazione;

class TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa : public QWidget {
public:
    explicit TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa(QWidget* a_owner = nullptr);
    ~TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa() override;

    void Imposta(TPrenotazione* a_po, std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> a_risorsa,
                 std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> a_posto);
    // True when the operator saved.
    std::function<void(bool a_salvato)> FOnClose;

    const TSchedaPrenotazione_Rimborso& Rimborso() const { return FRimborso; }
    // The calculator's answer (as its OK or close would give it).
    void RisultatoCalcolatrice(bool a_accettato, Currency a_valore);
    void MostraCalcolatrice();
    TFrame_Restaurant_PriceToOrder* Calcolatrice() const { return FView_PriceToOrder; }

    QPushButton* sbtnToolbarCancel = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QPushButton* sbtnPrice = nullptr;
    QLabel* txtInstructions = nullptr;
    QLabel* txtPrezzo = nullptr;
    QListWidget* lv = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Chiudi(bool a_salva);
    void Riempi();

    TPrenotazione* FPO2_Weak = nullptr;
    TSchedaPrenotazione_Rimborso FRimborso;
    TFrame_Restaurant_PriceToOrder* FView_PriceToOrder = nullptr;
};
