#pragma once
// The shared print set-up controls: the four margins of a page in centimetres over a sketch of
// the sheet, the A4 sheet upright or lying as a preview of the orientation, and the controller
// that binds a combo box to a printout's orientation.

#include <QWidget>
#include <functional>
#include <memory>

#include "Printing/GrigliaArredi_Stampa_Cfg_PageMargins_ViewModelHelper_Unit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TQBX_ComboBoxController;
class TQBX_ComboBoxViewModel;

class TFrame_GrigliaArredi_Stampa_Cfg_PageMargins : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_GrigliaArredi_Stampa_Cfg_PageMargins(QWidget* AOwner);
    ~TFrame_GrigliaArredi_Stampa_Cfg_PageMargins() override;

    // Shows the margins (not owned); without them the page text and the edits are emptied.
    void PreparaDaModello(TGrigliaArredi_Stampa_Margin* a_model, bool a_isLandscape);
    float GetMarginLeft() const;
    float GetMarginRight() const;
    float GetMarginTop() const;
    float GetMarginBottom() const;
    // The check alone: nothing is written.
    [[nodiscard]] bool CanSave(QString& a_errorText) const;
    // The check; when it passes the destination (when given) receives the four margins.
    [[nodiscard]] bool Save(TGrigliaArredi_Stampa_Margin* a_dest_model, QString& a_errorText) const;
    void SetPageSizeText(const QString& AValue);
    void PrimaDiChiamareFree();

    bool IsLandscape() const { return FIsLandscape; }
    void SetIsLandscape(bool a_value) { FIsLandscape = a_value; }
    // The sheet the limits are taken from (the A4 sheet by default, turned when lying).
    void SetPaginaCm(float a_widthCm, float a_heightCm);

    std::function<void()> OnChanged;

    QLineEdit* edtLeft = nullptr;
    QLineEdit* edtTop = nullptr;
    QLineEdit* edtRight = nullptr;
    QLineEdit* edtBottom = nullptr;
    QLabel* txtCopy1_PageSize = nullptr;

private:
    TMargini_Testi Testi() const;
    void PaginaCm(float& a_w, float& a_h) const;
    TGrigliaArredi_Stampa_Margin* FModel_Weak = nullptr;
    bool FIsLandscape = false;
    float FPaginaW = 0, FPaginaH = 0;  // 0: A4
};

// The A4 sheet as a small preview, upright or lying.
class TFrame_PrintCfg_Page_A4 : public QWidget {
    Q_OBJECT
public:
    TFrame_PrintCfg_Page_A4(QWidget* AOwner, bool a_landscape);
    void SetPageFormatText(const QString& AValue);
    const QString& PageFormatText() const { return FText; }
    bool IsLandscape() const { return FLandscape; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool FLandscape;
    QString FText = QStringLiteral("A4");
};

class TFrame_PrintCfg_Page_A4_Portrait final : public TFrame_PrintCfg_Page_A4 {
    Q_OBJECT
public:
    explicit TFrame_PrintCfg_Page_A4_Portrait(QWidget* AOwner) : TFrame_PrintCfg_Page_A4(AOwner, false) {}
};

class TFrame_PrintCfg_Page_A4_Landscape final : public TFrame_PrintCfg_Page_A4 {
    Q_OBJECT
public:
    explicit TFrame_PrintCfg_Page_A4_Landscape(QWidget* AOwner) : TFrame_PrintCfg_Page_A4(AOwner, true) {}
};

class TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController {
public:
    using TOnUserSelect = std::function<void(TGrigliaArredi_Stampa_PrinterOrientationEnum)>;

    TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController(QComboBox* a_comboBox, bool a_includiNonSpecificato);
    ~TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController();
    TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController(const TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController&) =
        delete;
    TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController& operator=(
        const TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController&) = delete;

    // False with gas_po_NonSpecificato when no row is selected.
    [[nodiscard]] bool LeggiSelezionato(TGrigliaArredi_Stampa_PrinterOrientationEnum& a_posizione) const;
    // Selects without calling OnUserSelect; a row that is not offered clears the selection.
    bool Seleziona(TGrigliaArredi_Stampa_PrinterOrientationEnum a_posizione);
    void Deseleziona();
    void PrimaDiChiamareFree();

    TOnUserSelect OnUserSelect;

private:
    void Cambiato(int64_t a_tag);
    QComboBox* FComboBox;
    bool FIncludiNonSpecificato;
    std::unique_ptr<TQBX_ComboBoxController> FCBController;
    std::unique_ptr<TQBX_ComboBoxViewModel> FRowViewModeList;
    bool FMetodoSelezionaInCorso = false;
    TGrigliaArredi_Stampa_PrinterOrientationEnum FPosizioneSelezionata = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_NonSpecificato;
};
