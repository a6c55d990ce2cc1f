#pragma once
// The resource picker of the add-package wizard: the resources already in the package above,
// the tiles of the available resources below; a tap on a tile adds that resource to the package
// or, when it is there already, shows its row. Main thread only.

#include <QList>
#include <QString>
#include <QWidget>

#include "Foundation/IView_Unit.h"

class QLabel;
class TFrame_Calvexa_Risorse_LV;
class TFrame_WrapList_Risorse;
class TPacchetto_Risorsa;

class TFrame_SelezionaUnaRisorsaDaGriglia final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_SelezionaUnaRisorsaDaGriglia(QWidget* AOwner = nullptr);
    ~TFrame_SelezionaUnaRisorsaDaGriglia() override;

    void Prepara();
    void Clear();
    void Clear_RisorseDisponibili();
    void Prepare_RisorseDisponibili();
    int Count() const;
    QList<TPacchetto_Risorsa*> GetRisorseOrdinate();
    // "Ombrellone + 2 Lettini": the resources in place order, each with a quantity above 0 and
    // still in the project; a quantity above 1 takes the plural name (the name when it has none).
    QString CreaNomeDaRisorseNellaUI();
    void PrimaDiChiamareFree() override;

    // A tap on an available resource's tile (the wrap list calls it after its delay).
    void RisorsaDisponibileToccata(const QString& a_risorsaId);

    TFrame_Calvexa_Risorse_LV* View_SelectedResources() const { return FView_SelectedResources; }
    TFrame_WrapList_Risorse* View_WrapList_Risorse() const { return FView_WrapList_Risorse; }
    bool TestoVuotoVisibile() const;
    QString FEmptyText;

private:
    void MostraTestoVuoto(const QString& a_testo);
    void NascondiTestoVuoto();

    bool FLiberato = false;
    TFrame_Calvexa_Risorse_LV* FView_SelectedResources = nullptr;
    TFrame_WrapList_Risorse* FView_WrapList_Risorse = nullptr;
    QWidget* rPacchetto;
    QLabel* lblTestoVuoto;
    QLabel* lblRisorseDisponibili;
};
