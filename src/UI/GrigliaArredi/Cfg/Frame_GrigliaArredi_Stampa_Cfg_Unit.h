/*
 * Keeps one print configuration, FCfg, beside the widgets that show it. An opener sets the close
 * callback, calls AnimationIn_Begin before showing the view and AnimationIn_End once it is on
 * show. ValidaECopia is const and writes to a separate structure, so a refused screen can be
 * reported without replacing FCfg. The view is kept between openings and shown again, so its
 * fields carry their values from one opening to the next.
 */
#pragma once
// The furnishings grid print configuration on one screen: printer, page (orientation and
// margins), header, content (fixed sheets or cell size) and font sizes and colours, with a
// preview of how many A4 sheets a chosen beach takes and a trial print. Nothing is written
// until "Salva".

#include <QWidget>
#include <functional>
#include <memory>

#include "App/GrigliaArredi_Stampa_DemoHelper_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"

// Pointers and smart pointers need no more than these declarations here; code that calls into the
// public widgets or the sub-views has to include their own headers.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class TComboBoxController_Spiagge;
class TFrame_GrigliaArredi_Stampa_Cfg_CellSize;
class TFrame_GrigliaArredi_Stampa_Cfg_PageMargins;
class TFrame_PrintCfg_Page_A4_Landscape;
class TFrame_PrintCfg_Page_A4_Portrait;
class TFrame_PrintGrid_Cfg_SelectPages;
class TFrame_Printer_SelectPrinter;
class TGrigliaArredi_Model_List;
class TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController;
class TPrinter;

class TFrame_GrigliaArredi_Stampa_Cfg : public QWidget {
    Q_OBJECT
public:
    using TAddEditViewCloseProc = std::function<void(QWidget* a_view, bool a_saved)>;

    explicit TFrame_GrigliaArredi_Stampa_Cfg(QWidget* AOwner);
    // Has to be defined where the forward-declared types held by the unique_ptr members are
    // complete, because that is where their deletion is compiled. Defaulting it in this header
    // would fail to build for any user that lacks those types.
    ~TFrame_GrigliaArredi_Stampa_Cfg() override;

    void SetOnClose(TAddEditViewCloseProc a_proc) { FOnCloseProc = std::move(a_proc); }
    void AnimationIn_Begin();
    // Loads and shows the configuration 250 ms later.
    void AnimationIn_End();
    void PrimaDiChiamareFree();

    void sbtnSalvaClick();
    void sbtnAnnullaClick();
    void sbtnProvaStampaClick();
    void sbtnSelezionaPagineClick();
    void sbtnPopupCloseClick();
    void sbtnPrinterDevice_SelectPrinterClick();
    void sbtnPrinterDevice_DeselectPrinterClick();
    void sbtnContent_FontSize_DecClick();
    void sbtnContent_FontSize_IncClick();
    void sbtnPageHeader_FontSize_DecClick();
    void sbtnPageHeader_FontSize_IncClick();

    // The check of the screen, copied into a_dest; false with the reason.
    [[nodiscard]] bool ValidaECopia(TGrigliaArredi_Stampa_Cfg& a_dest, QString& a_message) const;
    void AggiornaAnteprima();

    bool Caricata() const { return FCaricata; }
    // Returns a reference into the view, so a caller that needs the values after the view is gone
    // must copy them.
    const TGrigliaArredi_Stampa_Cfg& Cfg() const { return FCfg; }
    QString TestoAnteprima() const;
    bool PopupVisibile() const;
    TFrame_GrigliaArredi_Stampa_Cfg_PageMargins* View_PageMargins() const { return FView_PageMargins; }
    TFrame_GrigliaArredi_Stampa_Cfg_CellSize* View_CellSize() const { return FView_CellSize; }
    TFrame_PrintGrid_Cfg_SelectPages* View_SelectPages() const { return FView_SelectePages; }
    QString FixedPagesValueText() const;
    QString FixedPagesUnitText() const;

    QTabWidget* tc = nullptr;
    QPushButton* sbtnAnnulla = nullptr;
    QPushButton* sbtnSalva = nullptr;
    QPushButton* sbtnProvaStampa = nullptr;
    QLabel* txtPrinterDevice = nullptr;
    QCheckBox* swShowPrintDialog = nullptr;
    QComboBox* cbOrientamento = nullptr;
    QComboBox* cbSpiaggia = nullptr;
    QCheckBox* swDrawCellBackground = nullptr;
    QCheckBox* swDrawColors = nullptr;
    QCheckBox* chkContent_FontSize_Automatic = nullptr;
    QLabel* txtContent_FontSize = nullptr;
    QPushButton* sbtnContent_FontSize_Dec = nullptr;
    QPushButton* sbtnContent_FontSize_Inc = nullptr;
    QCheckBox* chkPageHeader_Visible = nullptr;
    QCheckBox* chkPageHeader_FontSize_Automatic = nullptr;
    QLabel* txtPageHeader_FontSize = nullptr;
    QPushButton* sbtnPageHeader_FontSize_Dec = nullptr;
    QPushButton* sbtnPageHeader_FontSize_Inc = nullptr;
    QCheckBox* chkUseFixedPages = nullptr;
    QPushButton* sbtnSelezionaPagine = nullptr;
    QLabel* txtFixedPages = nullptr;
    QLabel* txtFixedPages_Unit = nullptr;
    QLabel* txtCellSizeHeading = nullptr;
    QPushButton* sbtnPrinterDevice_SelectPrinter = nullptr;
    QPushButton* sbtnPrinterDevice_DeselectPrinter = nullptr;

private:
    void MostraCfg();
    void ApplicaOrientamento(TGrigliaArredi_Stampa_PrinterOrientationEnum a_value, bool a_daUtente);
    TGrigliaArredi_Stampa_PrinterOrientationEnum OrientamentoNelCombo() const;
    void MostraContentFontSize();
    void MostraPageHeader();
    void MostraFixedPages();
    // Takes rows before columns, the same order in which the page picker reports sheets down and
    // across. Swapped, 2 down by 3 across would become 3 by 2: still six sheets, but in another
    // shape.
    void PagineScelte(int a_righe, int a_colonne);
    void MostraStampante();
    TPrinter* Stampante();

    TAddEditViewCloseProc FOnCloseProc;
    // Because closing hides the view instead of destroying it, a value left in this flag is still
    // there at the next opening.
    bool FChiusuraInCorso = false;
    bool FProvaStampaInCorso = false;  // a trial print is pending: further presses are ignored
    bool FCaricata = false;
    bool FCaricamento = false;
    TGrigliaArredi_Stampa_Cfg FCfg;
    // Held by the view rather than by a handler's local variable, so the trial configuration and
    // model can outlive the call that sets them.
    std::unique_ptr<TGrigliaArredi_Stampa_Cfg> FCfg_PerStampaDemo;
    std::unique_ptr<TGrigliaArredi_Model_List> FStampaDemo_Model;
    TFrame_GrigliaArredi_Stampa_Cfg_PageMargins* FView_PageMargins = nullptr;
    TFrame_GrigliaArredi_Stampa_Cfg_CellSize* FView_CellSize = nullptr;
    TFrame_PrintGrid_Cfg_SelectPages* FView_SelectePages = nullptr;
    TFrame_Printer_SelectPrinter* FView_SelectPrinter = nullptr;
    // Members are destroyed before the QWidget base deletes its children, so this controller and
    // the beach one go while the combo boxes still parented to the view exist.
    std::unique_ptr<TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController> FComboBoxController_PrinterOrientation;
    TFrame_PrintCfg_Page_A4_Portrait* FViewPageOrientation_Portrait = nullptr;
    TFrame_PrintCfg_Page_A4_Landscape* FViewPageOrientation_Landscape = nullptr;
    std::unique_ptr<TComboBoxController_Spiagge> FCBC_Beach;
    bool FPageHeader_IsEnabled = false;
    double FPageHeader_FontSize_Value = 0;
    double FContent_FontSize_Value = 10;
    bool FUseFixedPages = false;
    // Both count from 1, so the initial 0 means no choice; the page picker's Select likewise
    // clears its selection when either number is below 1.
    int FFixedPages_RowBase1 = 0, FFixedPages_ColumnBase1 = 0;
    TDict_BeachId_GrigliaArredi_Model FModelCache;
    QString FSelectedPrinter_DeviceName;
    std::unique_ptr<TPrinter> FPrinter;
    QLabel* txtAnteprima = nullptr;
    QFrame* popPagine = nullptr;
    QWidget* layAnteprimaOrientamento = nullptr;
};
