#pragma once
// The receipt printer screen of this device: how receipts reach the printer (the system print
// spooler, a device file, a raw TCP port or ePOS-Print), its name, port or network address, the
// line length, the logo stored in the printer, whether the card's and the payments' receipt
// copies go to the system printer instead, and the header and greeting rows of every receipt. It edits the printer service configuration
// and the receipt model through their repository and file functions, always on a pool task; the
// widgets only show and forward. "Salva" saves and closes, "Annulla" closes, "Stampa demo" saves
// the configuration and prints the demo receipt.

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QToolButton;
class TButtons_PaintBoxController;
class TKitRettangoloArrotondato;
class TOPOSDeviceInfoList;
class TPrintTicket_Model;
class TPrinterServer_ServerSide_Cfg;
class TRectangleButtonController;
class TRectangleButtonControllers;

class TFrame_FMX_OPOS_Cfg : public QWidget {
    Q_OBJECT
public:
    enum class TButtonId : int32_t { bid_CancelAndClose, bid_SaveAndClose, bid_SaveAndPrintDemo };

    explicit TFrame_FMX_OPOS_Cfg(QWidget* a_owner = nullptr);
    ~TFrame_FMX_OPOS_Cfg() override;

    // Resets the view and loads both models again on a pool task.
    void Prepare();
    std::function<void()> OnCloseProc;

    // True while a load, save or print runs (further clicks are ignored).
    bool Busy() const { return FBusy > 0; }
    // Checks the view and copies it into a configuration; false with the reason.
    [[nodiscard]] bool ViewToModel(TPrinterServer_ServerSide_Cfg* a_cfg, QString& a_errorText) const;

    // The controls, for the screen's tests.
    QComboBox* cbPrintMode = nullptr;
    QLabel* txtPrinterInfo = nullptr;
    QLabel* txtPrinterNameHeader = nullptr;
    QLineEdit* edtPrinterName_or_VirtualPort = nullptr;
    QToolButton* sbtnPrinterNameSearch = nullptr;
    // The raw TCP port (print mode 2) and the ePOS-Print device id (print mode 3), each shown
    // only for its mode.
    QLabel* txtPrinterPortHeader = nullptr;
    QLineEdit* edtPrinterPort = nullptr;
    QLabel* txtEposDeviceIdHeader = nullptr;
    QLineEdit* edtEposDeviceId = nullptr;
    QCheckBox* chkCopieSuStampanteDiSistema = nullptr;
    QLineEdit* edtPrintLen = nullptr;
    QLabel* txtInfoNomeStampante = nullptr;
    // Under "Stampa demo": the demo on its way, sent (and where), or not sent.
    QLabel* txtEsitoStampaDemo = nullptr;
    QCheckBox* chkUsaEuro = nullptr;
    QComboBox* cbTopLogoK1 = nullptr;
    QComboBox* cbTopLogoK2 = nullptr;
    QLabel* txtTopLogoInfo = nullptr;
    std::array<QLineEdit*, 8> edtTitleRow{};
    std::array<QLineEdit*, 3> edtSalutiRow{};
    QLabel* txtLayoutTop_Info = nullptr;
    QLabel* txtLayoutBottom_Info = nullptr;
    QStackedWidget* tc = nullptr;
    QWidget* tiSelectPrinter = nullptr;
    QWidget* tiTopLogo = nullptr;
    QWidget* tiLayoutTop = nullptr;
    QWidget* tiLayoutBottom = nullptr;
    QWidget* pbTabs = nullptr;
    QWidget* btnAnnulla = nullptr;
    QWidget* btnSalva = nullptr;
    QWidget* btnStampaDemo = nullptr;
    QFrame* PopupOPOSPrinters = nullptr;
    QListWidget* lvOPOSPrinters = nullptr;
    QLabel* txtOPOSPrintersListStateText = nullptr;
    TButtons_PaintBoxController* TabButtons() const { return FTabButtonsController.get(); }
    TRectangleButtonController* DemoButton() const { return FDemoButton; }

private:
    QWidget* MakeButton(const QString& a_text, int a_w, int a_h, TKitRettangoloArrotondato*& a_rect, QLabel*& a_label);
    void ShowModels();
    void UpdatePrinterNameHeader();
    void OnPrinterNameChanged();
    void OnButton(int32_t a_tag);
    void CancelAndClose();
    void SaveAndClose();
    void SaveAndPrintDemo();
    void EsitoStampaDemo(const QString& a_testo, uint32_t a_colore);
    void Close();
    void ShowMessage(const QString& a_text);
    int32_t SelectedPrintMode() const;
    static int32_t SelectedKey(const QComboBox* a_combo);
    void OpenSearch();

    std::unique_ptr<TPrinterServer_ServerSide_Cfg> FCfgModel;
    std::unique_ptr<TOPOSDeviceInfoList> FDeviceInfoList;
    std::unique_ptr<TPrintTicket_Model> FTicketModel;
    QMap<int, int32_t> FDict_RowIndex_PrintMode;
    QMap<int32_t, int> FDict_PrintMode_RowIndex;
    QMap<int, int32_t> FDict_RowIndex_LDN;
    QMap<int32_t, int> FDict_LDN_RowIndex;
    QMap<int, int32_t> FDict_TopLogoK1_RowIndex_Value;
    QMap<int32_t, int> FDict_TopLogoK1_Value_RowIndex;
    QMap<int, int32_t> FDict_TopLogoK2_RowIndex_Value;
    QMap<int32_t, int> FDict_TopLogoK2_Value_RowIndex;
    std::unique_ptr<TButtons_PaintBoxController> FTabButtonsController;
    std::unique_ptr<TRectangleButtonControllers> FButtonsController;
    TRectangleButtonController* FDemoButton = nullptr;  // owned by FButtonsController
    int32_t FTabIndex_Printer = 0;
    int32_t FTabIndex_TopLogo = 1;
    int32_t FTabIndex_LayoutTop = 2;
    int32_t FTabIndex_LayoutBottom = 3;
    int FBusy = 0;
    // Tells a finished task whether the screen still wants its result (a newer Prepare may run).
    int FLoadGeneration = 0;
};
