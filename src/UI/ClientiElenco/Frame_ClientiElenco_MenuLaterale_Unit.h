#pragma once
// The side menu "Impostazioni" of the phone-style customer list: the four sort keys, the five
// guest markers, the daily-bookings switch and three track bars (purchases, residual, days). It
// turns the operator's choices into a customer filter, reported 40 ms after a change; changes
// made by the code never report. The amounts' bars show only to an operator who may see amounts.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TFrame_ClientiElenco_Filtro_Trackbar;
class TPO_Array_Controller;
class TPulsanteFlagController;

class TFrame_ClientiElenco_MenuLaterale : public QWidget {
    Q_OBJECT
public:
    // a_puoiMostrareImporti: by default the logged-in operator's right.
    explicit TFrame_ClientiElenco_MenuLaterale(QWidget* AOwner = nullptr, int a_puoiMostrareImporti = -1);
    ~TFrame_ClientiElenco_MenuLaterale() override;

    void Prepara(const TClientiElenco_Filtro_Input& a_params, const TPO_Array_Controller* a_poArray_Controller);
    TClientiElenco_Filtro CreaFiltro() const;
    void Traduci();

    // The operator's actions.
    void OrderByClick(TClientiElenco_OrderBy_Enum a_key);
    void SwitchClick(bool a_on);

    std::function<void(const TClientiElenco_Filtro& a_filtro)> OnModificato;
    std::function<void()> OnChiudi;

    TClientiElenco_OrderBy_Enum OrderBy() const { return FOrderBy; }
    TPulsanteFlagController* Marcatore(int a_index) const;  // 0 loyal ... 4 reported

    QLabel* lblTitolo = nullptr;
    QPushButton* sbtnChiudi = nullptr;
    QPushButton* rOrderBy_Nome = nullptr;
    QPushButton* rOrderBy_Data = nullptr;
    QPushButton* rOrderBy_Acquisti = nullptr;
    QPushButton* rOrderBy_DaPagare = nullptr;
    QCheckBox* SwitchMostraAncheGiornalieri = nullptr;
    QLabel* txtMostraAncheGiornalieri = nullptr;
    QWidget* lySezioneFiltroTrackbarImportoAcquisti = nullptr;
    QWidget* lySezioneFiltroTrackbarImportoResiduo = nullptr;
    QWidget* lySezioneFiltroTrackbarQuantiGGAncora = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_FiltroTrackbar_ImportoAcquisti = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_FiltroTrackbar_ImportoResiduo = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_FiltroTrackbar_QuantiGGAncora = nullptr;

private:
    void Evidenzia();
    void Modificato();
    void TestoSwitch();

    int FUIDisableCount = 0;
    TClientiElenco_Filtro_Input FParams;
    TClientiElenco_OrderBy_Enum FOrderBy = TClientiElenco_OrderBy_Enum::ce_ob_Nome;
    std::unique_ptr<TPulsanteFlagController> FMarcatori[5];
    QLabel* FCaptions[4] = {};
    const TPO_Array_Controller* FPO_Array_Controller_Weak = nullptr;
    std::unique_ptr<QObject> FContesto;
};
