#pragma once
// A combo box of the units of a fixed price ("totali", "all'ora", ...): one item per value given,
// in that order. Selecting from code never calls back; the callback hears only the operator's
// picks that differ from the last one. Main thread only.

#include <QList>
#include <QObject>
#include <functional>

#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"

class QComboBox;

class TComboBoxController_PrezzoUdM final : public QObject {
    Q_OBJECT
public:
    TComboBoxController_PrezzoUdM(QComboBox* a_comboBox, const QList<TPrezzoUdM_Enum>& a_valori);
    ~TComboBoxController_PrezzoUdM() override;

    // The item's text of a value; empty for a value outside the enumeration.
    static QString Testo(TPrezzoUdM_Enum a_valore);

    bool Seleziona(TPrezzoUdM_Enum a_valore);
    void Deseleziona();
    [[nodiscard]] bool LeggiSelezionato(TPrezzoUdM_Enum& a_valore) const;
    void PrimaDiChiamareFree();

    std::function<void(TPrezzoUdM_Enum a_valore)> FOnUserSelect;

private:
    QComboBox* FComboBox = nullptr;
    bool FUltimoScelto_Valido = false;
    TPrezzoUdM_Enum FUltimoScelto = TPrezzoUdM_Enum::pudm_NonSpecificato;
};
