#pragma once
// The print settings of the beach picture, shown over the beach status window before it prints:
// printer (with a search), sheets, margins and placement, and the rendering options. Before a
// print every confirmed change is stored at once as the chosen printer's settings; "Stampa"
// prints the picture rendered beforehand.

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Printing/PrintBitmap_Settings_ViewModelHelper_Unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;

enum class TPageId : uint8_t { pid_None = 0, pid_Main = 1, pid_SelectPrinter = 2, pid_Margins = 3, pid_AdvancedOptions = 4 };
enum class TSettings_Orientation : uint8_t { so_Auto = 0, so_Portrait = 1, so_Landscape = 2 };

class TFrame_PrintBitmap_Settings : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PrintBitmap_Settings(QWidget* AOwner);
    ~TFrame_PrintBitmap_Settings() override;

    void Prepare(const TPrintBitmap_Settings* a_settings, bool a_isOpenedInSettings);
    void SaveSettingsTo(TPrintBitmap_Settings* a_target) const;
    // The page shown after the short wait of a page change.
    void MostraPagina(TPageId a_page);
    TPageId PageId() const { return FPageId; }
    const TPrintBitmap_Settings* EditCopy() const { return FCfgItem_EditCopy.get(); }

    // Printer page.
    void RiempiStampanti(const QString& a_filtro);
    QStringList StampantiElencate() const;
    void SelezionaStampante(const QString& a_nome);
    void btnSelectDestination_OKClick();
    // Margins page.
    void btnMarginsSaveClick();
    // Options page.
    void btnOptionOKClick();
    void SetSliderFontSize(int a_position);
    void SetSliderBitmapSize(int a_position);
    void SetSliderOpacity(double a_position);

    std::function<void(bool a_confirmed)> FOnCloseProc;
    std::function<void()> FOnChangedProc;

    QLabel* txtTitle = nullptr;
    QLabel* txtSettings_TotalPages = nullptr;
    QLabel* txtSettings_DeviceName = nullptr;
    QLabel* txtMain_Row_Margins = nullptr;
    QPushButton* btnSettings_Cancel = nullptr;
    QPushButton* btnSettings_Print = nullptr;
    QPushButton* btnBottom_Cancel = nullptr;
    QPushButton* btnBottom_Save = nullptr;
    QWidget* lyToolbarTop = nullptr;
    QWidget* lyToolbarBottom = nullptr;
    QPushButton* rMain_Row_DestinationPrinter = nullptr;
    QPushButton* rMain_Row_Margins = nullptr;
    QPushButton* rMain_Row_AdvancedOptions = nullptr;
    QPushButton* sbtnPrintSettings_Pages_One = nullptr;
    QPushButton* sbtnPrintSettings_Pages_TwoH = nullptr;
    QPushButton* sbtnPrintSettings_Pages_TwoV = nullptr;
    QPushButton* sbtnPrintSettings_Pages_Four = nullptr;
    QWidget* lyRow_Orientation = nullptr;
    QComboBox* cbSettings_Orientation = nullptr;
    QLineEdit* edtPrintersSearch = nullptr;
    QListWidget* lvPrinters = nullptr;
    QLabel* txtPrintersList_SelectedPrinter = nullptr;
    QWidget* lyRow_SaveAsPDFAndPrint = nullptr;
    QLabel* txtSaveAsPDF = nullptr;
    QCheckBox* cbSettings_SaveAsPDF_and_Print = nullptr;
    QPushButton* btnSelectDestination_Cancel = nullptr;
    QPushButton* btnSelectDestination_OK = nullptr;
    QTimer* Timer_PrinterList_Search = nullptr;
    QComboBox* cbOptions_PageMargins = nullptr;
    QLineEdit* edtMarginTop = nullptr;
    QLineEdit* edtMarginBottom = nullptr;
    QLineEdit* edtMarginLeft = nullptr;
    QLineEdit* edtMarginRight = nullptr;
    QComboBox* cbImageTopLeftAlignTwoOrMorepages = nullptr;
    QPushButton* btnMarginsCancel = nullptr;
    QPushButton* btnMarginsSave = nullptr;
    QSlider* tbBackgroundOpacity = nullptr;
    QSlider* tbFontSizePerc = nullptr;
    QSlider* tbBitmapSize = nullptr;
    QLabel* txtSettings_BackgroundOpacity_Value = nullptr;
    QLabel* txtFontSizePerc_Value = nullptr;
    QLabel* txtBitmapSize_Value = nullptr;
    QLabel* rOptions_RestartNeeded = nullptr;
    QPushButton* btnOptionCancel = nullptr;
    QPushButton* btnOptionOK = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Rimanda(std::function<void()> a_passo);
    void RiempiPrincipale();
    void AggiornaTotale();
    void AggiornaInfoStampante();
    void CaricaMargini();
    void ResetMargini();
    void AbilitaCampiMargini();
    void CaricaOpzioni();
    void ResetOpzioni();
    TPrintBitmap_PagesButton BottonePremuto() const;
    QString StampanteSelezionata() const;
    void Cambiato();

    std::unique_ptr<TPrintBitmap_Settings> FCfgItem_EditCopy;
    QMap<int, QString> FDict_ViewModelID_DeviceName;
    TPageId FPageId = TPageId::pid_None;
    bool FMain_ModelToView_Executing = false;
    // A close is pending: further "Annulla", "Stampa" or "Salva" presses are ignored until the
    // screen is prepared again.
    bool FChiusuraInCorso = false;
    bool FIsOpenedInSettings = false;
    QStackedWidget* FPagine = nullptr;
    QWidget* FCard = nullptr;
    QMap<TPageId, QWidget*> FPageWidgets;
};

// The beach print settings screen over a window: one frame per window, reused.
class TPrintBitmap_ViewSettingsController {
public:
    static TPrintBitmap_ViewSettingsController& Instance();
    // The window of a_parentControl holds the screen. Raises for a null control or one on no
    // window.
    void Show(QWidget* a_parentControl, const QString& a_filePathAndName, bool a_isOpenedInSettings);
    void ShowOnForm(QWidget* a_parentForm, const QString& a_filePathAndName, bool a_isOpenedInSettings);
    // Closes the screen as cancelled when it is shown.
    void Hide();
    bool IsVisible() const { return FIsVisible; }
    TFrame_PrintBitmap_Settings* View() const { return FView_PrintBitmap_Settings.data(); }

private:
    TPrintBitmap_ViewSettingsController() = default;
    void Mostra();
    void Chiuso(bool a_confirmed);
    QPointer<QWidget> FParentForm;
    QString FFilePathAndName;
    bool FIsOpenedInSettings = false;
    QPointer<TFrame_PrintBitmap_Settings> FView_PrintBitmap_Settings;
    bool FIsVisible = false;
};
