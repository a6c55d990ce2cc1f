#pragma once
// The spots of one sector row on the beach drawing: automatic (the spots whose price-list row
// lies in the row's range) or manual (tapped one by one), with the count and the two selection
// buttons. Save writes the mode and the spots into the row view model only; the sector files
// screen writes them to disk when the operator saves there. The rules are the controller's; the
// frame draws and forwards. Main thread only.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QCheckBox;
class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class TDisegnaInfo;
class TEditor_ControllerState;
class TFila_ViewModel;
class TFrame_Layout_Disegno;
class TSettori_SelezionaCelle_Controller;

class TFrame_Settori_SelezionaCelleNellaSpiaggia final : public QWidget,
                                                         public IPrimaDiChiamareFree,
                                                         public IViewUniqueId {
public:
    static constexpr int kAltezzaEspansa = 112;
    static constexpr int kAltezzaRidotta = 50;

    explicit TFrame_Settori_SelezionaCelleNellaSpiaggia(QWidget* AOwner = nullptr);
    ~TFrame_Settori_SelezionaCelleNellaSpiaggia() override;

    // Loads a row of the beach for editing (the row is not owned and must outlive the frame's use).
    void ModelToView(const QString& a_spiaggiaId, TFila_ViewModel* a_row);
    [[nodiscard]] bool ViewToModel();
    QString GetUniqueViewId() override;
    void PrimaDiChiamareFree() override;

    // The end of the window: true after Save.
    std::function<void(bool)> FOnChiudi;

    void sbtnToolbarSaveClick();
    void sbtnToolbarCancelClick();
    void SwitchModoSwitch();
    void sbtnCelle_EliminaTutteClick();
    void sbtnCelle_SelezionaInBaseAFileNelLayoutClick();
    void sbtnEspandiClick();

    TSettori_SelezionaCelle_Controller* Controller() const { return FController.get(); }
    TFrame_Layout_Disegno* ViewSpiaggia() const { return FViewSpiaggia; }
    QCheckBox* SwitchModo() const { return chkSwitchModo; }
    QLabel* Titolo() const { return lblToolbarTitle; }
    QLabel* TestoModo() const { return txtModo; }
    QLabel* Totale() const { return lblTotale; }
    QPushButton* EliminaTutte() const { return sbtnCelle_EliminaTutte; }
    QPushButton* SelezionaInBaseAFile() const { return sbtnCelle_SelezionaInBaseAFileNelLayout; }
    QWidget* Superiore() const { return lySuperiore; }
    bool Ridotto() const { return FRidotto; }
    // The spots shown as selected on the drawing.
    QStringList SelezionatiNelDisegno() const;

private:
    void AggiornaTestoModo();
    void AggiornaPulsanti(int a_n = -1);
    void AggiornaTotale(int a_n = -1);
    void MostraSelezione();
    void LeggiSelezioneDalDisegno();
    void AvviaChiusura(bool a_salva);

    bool FLiberato = false;
    QString FViewUniqueId;
    bool FChiusuraInCorso = false;
    bool FRidotto = false;
    std::unique_ptr<TSettori_SelezionaCelle_Controller> FController;
    std::unique_ptr<TDisegnaInfo> FDisegnoInfo;
    std::unique_ptr<TEditor_ControllerState> FEditorCS;
    TFrame_Layout_Disegno* FViewSpiaggia = nullptr;

    QLabel* lblToolbarTitle = nullptr;
    QWidget* lySuperiore = nullptr;
    QWidget* rIntestazioneSuperioreDisegno_A = nullptr;
    QWidget* rIntestazioneSuperioreDisegno_B = nullptr;
    QGraphicsOpacityEffect* FOpacitaA = nullptr;
    QGraphicsOpacityEffect* FOpacitaB = nullptr;
    QCheckBox* chkSwitchModo = nullptr;
    QLabel* txtModo = nullptr;
    QLabel* lblTotale = nullptr;
    QLabel* lblTotaleRidotto = nullptr;
    QPushButton* sbtnCelle_EliminaTutte = nullptr;
    QPushButton* sbtnCelle_SelezionaInBaseAFileNelLayout = nullptr;
    QPushButton* sbtnEspandi = nullptr;
    QWidget* lySpiaggia = nullptr;
};

// The modal window over the sector files window; it closes only through Save or Cancel.
class TForm_SettoriLogici_PosizioniSullaSpiaggia final : public QDialog {
public:
    explicit TForm_SettoriLogici_PosizioniSullaSpiaggia(QWidget* a_owner);
    // Shows the single window over the calling form, with its bounds; a_onEndProc receives
    // true when the operator saved.
    static void ShowForm(QWidget* a_callingForm, const QString& a_spiaggiaId, TFila_ViewModel* a_row,
                         std::function<void(bool)> a_onEndProc);
    // The window on show (for tests), or null.
    static TForm_SettoriLogici_PosizioniSullaSpiaggia* Istanza();
    TFrame_Settori_SelezionaCelleNellaSpiaggia* View() const { return FView; }
    void Prepara(const QString& a_spiaggiaId, TFila_ViewModel* a_row);

protected:
    void closeEvent(QCloseEvent* a_event) override;
    void reject() override;

private:
    TFrame_Settori_SelezionaCelleNellaSpiaggia* FView = nullptr;
    bool FPuoiChiudureView = false;
    bool FChiusuraFormInCorso = false;
    std::function<void(bool)> FOnEndProc;
};
