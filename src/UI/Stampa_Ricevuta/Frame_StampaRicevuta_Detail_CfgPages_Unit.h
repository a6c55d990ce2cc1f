/*
 * Holds the state and entry points of a tabbed editor for one receipt print layout. Prepare hands
 * in the layout, which the frame only points at; the click and change handlers are its user-facing
 * actions, and ValidaESalva takes the destination to fill and a string for the reason of a
 * refusal. The outcome goes out through the callback given to SetOnClose, which receives the view
 * and an accepted flag. Const getters expose the current choices and sub-views, and the pointers
 * among them start as null.
 */
#pragma once
// The pages of one receipt print mode: printer and orientation, margins, header picture, font
// sizes and titles, on tabs. They edit the layout handed in (the entry page's copy); "Salva"
// checks and fills it, "Annulla" leaves it, "Prova stampa" prints the demo receipt with what
// is on screen, and "Controlla" tells whether the printer can print A6 copies.

#include <QWidget>
#include <functional>
#include <memory>

#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"

// Forward declarations are enough because the header holds these types only by pointer or
// unique_ptr. Code that calls into them or converts them to QWidget needs their full headers.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TFrame_GrigliaArredi_Stampa_Cfg_PageMargins;
class TFrame_PrintCfg_Page_A4_Landscape;
class TFrame_PrintCfg_Page_A4_Portrait;
class TFrame_Printer_SelectPrinter;
class TFrame_StampaRicevuta_Opzioni_Immagine;
class TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie;
class TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController;
class TOpaqueScreenController;
class TPrinter;
class TStampaRicevuta_StampaDemo_Helper;

// The zero value is the starting state of FViewMarginKind, before a margin view has been chosen.
enum class TViewMarginKind : uint8_t { vmk_None = 0, vmk_OneCopyPerPage = 1, vmk_TwoCopiesPerPage = 2 };

class TFrame_StampaRicevuta_Detail_CfgPages : public QWidget {
    Q_OBJECT
public:
    using TOnCloseProc = std::function<void(QWidget* a_view, bool a_accepted)>;

    explicit TFrame_StampaRicevuta_Detail_CfgPages(QWidget* AOwner);
    // Must be defined in the .cpp, where the types held by unique_ptr are complete. An inline or
    // implicit destructor would have to delete forward-declared types here.
    ~TFrame_StampaRicevuta_Detail_CfgPages() override;

    // Replaces the earlier callback. A default std::function is empty and throws
    // std::bad_function_call when called, so it needs a test before use.
    void SetOnClose(TOnCloseProc a_proc) { FOnCloseProc = std::move(a_proc); }
    // Shows the layout (not owned).
    void Prepare(TCfgPrint_PageLayout* a_layout);
    void AnimationIn_Begin();
    void AnimationIn_End();
    void PrimaDiChiamareFree();

    // The handlers from here on are ordinary public methods, not declared as slots. Connect them
    // by member pointer or lambda, because the string-based SLOT() form would not find them.
    void sbtnSalvaClick();
    void sbtnToolbarCancelClick();
    void sbtnMargins_Toolbar_PrintClick();
    void sbtn_CheckParametersClick();
    void sbtnPrinterDevice_SelectPrinterClick();
    void sbtnPrinterDevice_DeselectPrinterClick();
    void sbtnContent_FontSize_DecClick();
    void sbtnContent_FontSize_IncClick();
    void chkContent_FontSize_AutomaticChange();
    void sbtnPageHeader_FontSize_DecClick();
    void sbtnPageHeader_FontSize_IncClick();
    void chkPageHeader_FontSize_AutomaticChange();
    void chkPageHeader_VisibleChange();
    void chkUseTwoOrMorePagesChange();

    // The check of the pages, filling a_dest (a copy of the shown layout first when it is
    // another one); false with the reason.
    [[nodiscard]] bool ValidaESalva(TCfgPrint_PageLayout* a_dest, QString& a_message);

    TStampaRicevutaComeEnum PrintAs() const { return FPrintAs; }
    TViewMarginKind ViewMarginKind() const { return FViewMarginKind; }
    // Returns a reference to the member, so it follows later changes and dies with the frame. Copy
    // the string to keep a value.
    const QString& SelectedPrinter() const { return FSelectedPrinter_DeviceName; }
    double ContentFontSize() const { return FContent_FontSize_Value; }
    TFrame_GrigliaArredi_Stampa_Cfg_PageMargins* View_PageMargins_OneCopy() const { return FView_PageMargins_OneCopy; }
    TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie* View_PageMargins_TwoCopies() const { return FView_PageMargins_TwoCopies; }
    TFrame_StampaRicevuta_Opzioni_Immagine* View_ImageHeader() const { return FView_ImageHeader; }
    TFrame_Printer_SelectPrinter* View_SelectPrinter() const { return FView_SelectPrinter; }
    // This getter and the next cannot be inline here: turning a page pointer into QWidget* needs
    // the full class, and the header only has a forward declaration.
    QWidget* View_Portrait() const;
    QWidget* View_Landscape() const;
    // A borrowed pointer, null as long as no layout has been handed in; the caller must not delete
    // it.
    const TCfgPrint_PageLayout* ShownLayout() const { return FCfg_Weak; }

    QLabel* txtTitolo = nullptr;
    QPushButton* sbtnToolbarCancel = nullptr;
    QPushButton* sbtnSalva = nullptr;
    QPushButton* sbtn_CheckParameters = nullptr;
    QPushButton* sbtnMargins_Toolbar_Print = nullptr;
    QTabWidget* tc = nullptr;
    QLabel* txtPrinterDevice = nullptr;
    QPushButton* sbtnPrinterDevice_SelectPrinter = nullptr;
    QPushButton* sbtnPrinterDevice_DeselectPrinter = nullptr;
    QCheckBox* swShowPrintDialog = nullptr;
    QComboBox* cbOrientamento = nullptr;
    QLabel* txtIstruzioni = nullptr;
    QLabel* txtMarginiTitolo = nullptr;
    QCheckBox* chkPageHeader_Visible = nullptr;
    QCheckBox* chkPageHeader_FontSize_Automatic = nullptr;
    QLabel* txtPageHeader_FontSize = nullptr;
    QPushButton* sbtnPageHeader_FontSize_Dec = nullptr;
    QPushButton* sbtnPageHeader_FontSize_Inc = nullptr;
    QCheckBox* chkContent_FontSize_Automatic = nullptr;
    QLabel* txtContent_FontSize = nullptr;
    QPushButton* sbtnContent_FontSize_Dec = nullptr;
    QPushButton* sbtnContent_FontSize_Inc = nullptr;
    QCheckBox* swUseColors = nullptr;
    QCheckBox* chkUseTwoOrMorePages = nullptr;
    QLineEdit* edtIntestazione = nullptr;
    QLineEdit* edtIntestazione_Pagamenti = nullptr;

    // Tab indices.
    int tiStampante = 0, tiMargini = 1, tiIntestazione = 2, tiImmagine = 3, tiCaratteri = 4, tiTesti = 5;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void OrientamentoCambiato(TCfgPrint_PrinterOrientationEnum a_value);
    TCfgPrint_PrinterOrientationEnum OrientamentoNelCombo() const;
    void AggiornaControlla();
    void MarginiCambiati();
    void MostraStampante();
    void SetContentFontSize(double a_value);
    void MostraContentFontSize();
    void MostraPageHeaderFontSize();
    TPrinter* Stampante();

    TOnCloseProc FOnCloseProc;
    bool FChiusuraInCorso = false;
    bool FProvaStampaInCorso = false;  // a trial print is pending: further presses are ignored
    // Not owned, so the layout must outlive its use here, and nothing clears this pointer by
    // itself if the layout is deleted first.
    TCfgPrint_PageLayout* FCfg_Weak = nullptr;
    TStampaRicevutaComeEnum FPrintAs = TStampaRicevutaComeEnum::src_NonStampare;
    QString FPaper_Size_Text;
    TViewMarginKind FViewMarginKind = TViewMarginKind::vmk_None;
    TFrame_GrigliaArredi_Stampa_Cfg_PageMargins* FView_PageMargins_OneCopy = nullptr;
    TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie* FView_PageMargins_TwoCopies = nullptr;
    TFrame_StampaRicevuta_Opzioni_Immagine* FView_ImageHeader = nullptr;
    // Members are destroyed before the QWidget base deletes the child widgets, so this
    // controller's destructor still runs while the combo box child exists.
    std::unique_ptr<TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController> FComboBoxController_PrinterOrientation;
    TFrame_PrintCfg_Page_A4_Portrait* FViewPageOrientation_Portrait = nullptr;
    TFrame_PrintCfg_Page_A4_Landscape* FViewPageOrientation_Landscape = nullptr;
    QString FSelectedPrinter_DeviceName;
    bool FPageHeader_IsEnabled = false;
    double FPageHeader_FontSize_Value = 0;
    // Starts at 10, while the page header size above starts at 0, so the two values are not
    // interchangeable before a layout is loaded.
    double FContent_FontSize_Value = 10;
    bool FUseFixedPages = false;
    std::unique_ptr<TStampaRicevuta_StampaDemo_Helper> FDemoPrintHelper;
    TFrame_Printer_SelectPrinter* FView_SelectPrinter = nullptr;
    std::unique_ptr<TOpaqueScreenController> FOpaqueScreenController;
    // Declared after the demo helper and the screen controller, hence destroyed before them. Their
    // destructors must not reach for this printer.
    std::unique_ptr<TPrinter> FPrinter;
    QWidget* layMargini = nullptr;
    QWidget* layAnteprimaOrientamento = nullptr;
    bool FCaricamento = false;
};
