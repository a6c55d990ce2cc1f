#pragma once
// The printer layer every page printout goes through. A printer layer lists the printers and
// opens jobs on them (the Qt one of the screens; a PDF one with a scripted printer list for
// core code and tests). TPrinter is the printer object of one run: the devices read from the
// layer, the active one with its resolutions, orientation, paper size, copies, title and, once
// the document is begun, the job with its paint device and canvas. Each run owns its own, so
// two printouts on two threads never share one. TPrinterHelper, TPrinterInfo,
// TFmxPrinting_Draw_Helper and the A5 routines work on it. Beside the system's printers a layer
// may list the choice of a PDF file, whose path is asked for each document.

#include <QList>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>

#include "Printing/PrintGeometry_Unit.h"

class ISaveFileDialog;
class QPagedPaintDevice;
class QFont;
class QPaintDevice;
class QPainter;

struct TPrinterResolution {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPrinterResolution&) const = default;
};

// One printer as the layer lists it.
struct TPrinterLayer_Printer {
    QString Name;  // the device name that configurations store
    bool IsDefault = false;
    QList<TPrinterResolution> Resolutions;
    QString MakeAndModel;
    QString Description;
    // Not a printer: the document goes to a PDF file chosen when it is printed.
    bool PdfFile = false;
};

// What a job asks of the printer.
struct TPrintJobRequest {
    QString DeviceName;
    TPrinterResolution Resolution;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TPrinterPageSize PaperSize = TPrinterPageSize::pps_A4;
    int32_t Copies = 1;
    QString Title;
};

class IPrintJob {
public:
    virtual ~IPrintJob() = default;
    virtual QPagedPaintDevice* Device() = 0;
    virtual bool NewPage() = 0;
    // Sends the document; false with the reason when it could not be completed (a PDF file that
    // was not written).
    virtual bool Finish(QString& AErrorText) = 0;
    // Drops the document: nothing is printed.
    virtual void Abort() = 0;
};

class IPrinterLayer {
public:
    virtual ~IPrinterLayer() = default;
    virtual QList<TPrinterLayer_Printer> Printers() = 0;
    // Null with the reason when the job cannot be opened.
    virtual std::unique_ptr<IPrintJob> OpenJob(const TPrintJobRequest& ARequest, QString& AErrorText) = 0;
};

class TPrinter;

// The system print dialog, shown on the main thread only; true when the user confirmed. It may
// change the active printer and its settings.
class IPrintDialog {
public:
    virtual ~IPrintDialog() = default;
    virtual bool Execute(TPrinter& APrinter) = 0;
};

struct TPrinterLayer {
    TPrinterLayer() = delete;
    // The layer of the program; null uninstalls. Without a layer, a page provider installed with
    // TStampa_Dispositivo serves as a single default printer.
    static void Install(std::shared_ptr<IPrinterLayer> ALayer);
    static std::shared_ptr<IPrinterLayer> Get();
    static void InstallDialog(std::shared_ptr<IPrintDialog> ADialog);
    static std::shared_ptr<IPrintDialog> GetDialog();
    // Shows the dialog on the main thread; a worker waits for it there. With no dialog
    // installed there is nothing to ask: true.
    static bool ExecuteDialog(TPrinter& APrinter);

    // What a print says when the operator closed its dialog: "La stampa è stata annullata.".
    static QString CancelledText();
    // Whether a print's error text says only that the operator cancelled it: no failure to tell.
    static bool IsCancelled(const QString& AErrorText);
    // The choice "Stampa su file (PDF)" that a layer lists beside the system's printers.
    static QString PdfFileDeviceName();
    static TPrinterLayer_Printer PdfFilePrinter(bool AIsDefault);
    // The dialog that asks where a PDF document goes; without one no path can be chosen.
    static void InstallPdfFileDialog(std::shared_ptr<ISaveFileDialog> ADialog);
    // The PDF file of a document titled ATitle, asked on the main thread (a worker waits for it);
    // false when cancelled. ".pdf" is added to a name without extension; the folder is offered
    // again next time.
    [[nodiscard]] static bool AskPdfFile(const QString& ATitle, QString& APath);
    // Where the print dialog proposes a PDF file: the last folder chosen (the documents folder at
    // first) and the title as the name. RememberPdfFile keeps the folder of a file chosen there.
    static QString SuggestedPdfFile(const QString& ATitle);
    static void RememberPdfFile(const QString& APath);
    // Empty when a PDF file can be written at APath; else why not, with the system's reason.
    static QString PdfFile_WhyNotWritable(const QString& APath);
};

class TPrinterDevice {
public:
    QString Device;  // device name
    QString Title;
    QString Driver;
    QString Port;
    bool IsDefault = false;
    bool PdfFile = false;  // the choice of a PDF file, not a printer
    QList<TPrinterResolution> DPIList;
    int32_t DPIIndex = -1;

    // The resolution with the smallest product of the two differences (first on a tie); none
    // only for an empty list.
    void SelectDPI(int32_t AX, int32_t AY);
};

class TPrinter {
public:
    // The printer object of the installed layer; null when printing is not available.
    static std::unique_ptr<TPrinter> Create();
    explicit TPrinter(std::shared_ptr<IPrinterLayer> ALayer);
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Reads the printers and their settings afresh (no active printer afterwards).
    void Refresh();
    int Count() const { return int(FDevices.size()); }
    TPrinterDevice* Devices(int AIndex) const { return FDevices[size_t(AIndex)].get(); }
    TPrinterDevice* ActivePrinter() const { return FActive; }
    void SetActivePrinter(TPrinterDevice* ADevice) { FActive = ADevice; }

    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    int32_t Copies = 1;
    QString Title;
    TPrinterPageSize PaperSize = TPrinterPageSize::pps_NotSpecified;
    // The PDF file of the next document (the print dialog's "print to file"); with the PDF file
    // choice active and none given, BeginDoc asks for it. The document is written beside it and
    // takes its place only when complete; the name is cleared when the document ends.
    QString OutputFileName;

    // Page size in printer pixels: the job's device once printing, else the paper at the
    // selected resolution.
    int32_t PageWidth() const;
    int32_t PageHeight() const;

    [[nodiscard]] bool BeginDoc(QString& AErrorText);
    // The document begun without the canvas, for a printout that paints the device itself (a
    // text document); null with the reason.
    [[nodiscard]] QPagedPaintDevice* BeginDocOnDevice(QString& AErrorText);
    [[nodiscard]] bool NewPage();
    // False when the document was not completed, with the reason in AErrorText when given.
    [[nodiscard]] bool EndDoc(QString* AErrorText = nullptr);
    void Abort();
    bool Printing() const { return FJob != nullptr; }
    // The canvas of the job; null when not printing.
    QPainter* Canvas() const { return FPainter.get(); }
    double CanvasScale() const { return 1.0; }

private:
    QPagedPaintDevice* OpenJob(QString& AErrorText);

    std::shared_ptr<IPrinterLayer> FLayer;
    std::vector<std::unique_ptr<TPrinterDevice>> FDevices;
    TPrinterDevice* FActive = nullptr;
    std::unique_ptr<IPrintJob> FJob;
    std::unique_ptr<QPainter> FPainter;
};

enum class TPrinterDeviceNameSearchMode : uint8_t { pdnsm_Exact = 0, pdnsm_StartsWith = 1 };

struct TPrinterMargins {
    bool IsValid = false;
    double Left_pixels = 0, Top_pixels = 0, Right_pixels = 0, Bottom_pixels = 0;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The operations on the run's printer object (null: no printer object).
struct TPrinterHelper {
    TPrinterHelper() = delete;
    static bool IsActivePrinterNil(const TPrinter* APrinter);
    static void SelectFirstDPIIndex(TPrinter* APrinter);
    static QRectF RectF_AlignToPixel(const TPrinter* APrinter, const QRectF& ARect);
    static void SetPrinterOrientarion(TPrinter* APrinter, TGrigliaArredi_Stampa_PrinterOrientationEnum AOrientation);
    static QString GetActivePrinter_DeviceName(const TPrinter* APrinter);
    static bool IsActivePrinter(const TPrinter* APrinter, const QString& ADeviceName);
    static bool Printers_CompareDevicesName(const QString& ANameA, const QString& ANameB);
    static TPrinterDevice* Printers_Find_byDeviceName(const TPrinter* APrinter, const QString& ADevice);
    // The layer's PDF file choice among the printer object's devices; null when not listed.
    static TPrinterDevice* Find_PdfFileDevice(const TPrinter* APrinter);
    static TPrinterDevice* Find_PrinterDevice_byDeviceName(const TPrinter* APrinter, const QString& ADeviceName,
                                                           TPrinterDeviceNameSearchMode ASearchMode);
    [[nodiscard]] static bool SetActivePrinter_ByDeviceName(TPrinter* APrinter, const QString& ADeviceName,
                                                            QString& AErrorText);
    [[nodiscard]] static bool SetActivePrinter_ByDeviceName(TPrinter* APrinter, const QString& ADeviceName,
                                                            TPrinterDeviceNameSearchMode ASearchMode,
                                                            QString& AErrorText);
    [[nodiscard]] static bool SelectDefaultPrinter(TPrinter* APrinter, QString& AErrorText);
    [[nodiscard]] static bool SetPageSize_Temporary(TPrinter* APrinter, TPrinterPageSize APaperSize);
    [[nodiscard]] static bool ActivePrinter_ReadDPI(TPrinter* APrinter, TPrinterPageSize APaperSize, int32_t& AX,
                                                    int32_t& AY);
    static bool PrinterDevice_IsFakeDPI(const TPrinterDevice* ADevice);
    static void PrinterDevice_SetIsFakeDPI(const TPrinterDevice* ADevice);
    static QString PrinterDevice_CreateIsFakeDPIKey(const TPrinterDevice* ADevice);
    static void Rotate(TPrinter* APrinter, int32_t AAngleDegree);
    // The matrix Rotate sets for a page of W by H pixels at scale s.
    static QTransform RotationMatrix(int32_t AAngleDegree, double W, double H, double s);
    static bool GetPrinterMinMargins(TPrinter* APrinter, const QString& ADeviceName, float& ATop, float& ABottom,
                                     float& ALeft, float& ARight);
    static bool GetPrinterMinMargins_CurrentDevice(float& ATop, float& ABottom, float& ALeft, float& ARight);
    static bool SetActivePrinter_Pdf() { return false; }
    static bool SetActivePrinter_XPS() { return false; }
    static bool SetActivePrinter_Pdf_or_XPS() { return false; }
    // Raises "Not implemented.".
    static QString GetDefaultPrinterDeviceName();
    // The run's printer object of a printout that asks where to print: the default printer (or
    // the PDF file) proposed in the print dialog, A4 portrait, one copy, titled ATitle. Null with
    // the reason: no printing installed, the dialog cancelled ("La stampa è stata annullata."),
    // nothing to print on.
    static std::unique_ptr<TPrinter> CreateAndChoose(const QString& ATitle, QString& AErrorText);
};

class TPrinterInfo {
public:
    // Raises "CreatePrinterInfo(): Printer == null.", "CreatePrinterInfo(): Printer.ActivePrinter
    // == null." or "CreatePrinterInfo(): ActivePrinter_ReadDPI() failed".
    static std::unique_ptr<TPrinterInfo> CreateFromActivePrinter(TPrinter* APrinter, TPrinterPageSize APaperSize);
    TPrinterInfo(TPrinterOrientation a_printer_orientation, int32_t a_printer_width, int32_t a_printer_height,
                 int32_t a_printer_dpi_x, int32_t a_printer_dpi_y);

    TPrinterOrientation PrinterOrientation() const { return FPrinterOrientation; }
    int32_t GetPageWidthPixels() const { return FPageWidth_pixels; }
    int32_t GetPageHeightPixels() const { return FPageHeight_pixels; }
    float GetPageWidthCm() const;
    float GetPageHeightCm() const;
    int32_t H_Cm_to_Pixels(float a_cm) const;
    int32_t V_Cm_to_Pixels(float a_cm) const;
    int32_t MarginLeft_Cm_to_Pixels(float a_cm) const { return H_Cm_to_Pixels(a_cm); }
    int32_t MarginRight_Cm_to_Pixels(float a_cm) const { return H_Cm_to_Pixels(a_cm); }
    int32_t MarginTop_Cm_to_Pixels(float a_cm) const { return V_Cm_to_Pixels(a_cm); }
    int32_t MarginBottom_Cm_to_Pixels(float a_cm) const { return V_Cm_to_Pixels(a_cm); }
    // Origin and size converted, each by itself.
    QRectF RectCm_to_RectPixels(const QRectF& a_rect_cm) const;

    TPrinterOrientation FPrinterOrientation;
    int32_t FPageWidth_pixels;
    int32_t FPageHeight_pixels;
    float FPageWidth_inches;
    float FPageHeight_inches;
};

struct TFmxPrinting_Draw_Helper {
    TFmxPrinting_Draw_Helper() = delete;
    static void DrawBackground(QPainter* ACanvas, uint32_t a_bg, const QRectF& a_rect_pixels);
    static void DrawBox(QPainter* ACanvas, uint32_t a_color, const QRectF& a_rect_pixels);
    // On the printer's canvas: background, box, then the text (size 14 and "Arial" by default,
    // black for a colour of 0).
    static void DrawText(TPrinter* APrinter, TPrinterPageSize APaperSize, const QRectF& a_rect_pixels,
                         const QString& a_text, uint32_t a_perimeterColor, uint32_t a_backgroundColor,
                         uint32_t a_foregroundColor, const QString& a_fontFamily, float a_fontSize, bool a_bold,
                         bool a_strikeOut, bool a_wordWrap, TTextAlign a_h_align, TTextAlign a_v_align);
    static float AdjustFontSize(TPrinterPageSize, float AFontSize) { return AFontSize; }

    // DrawText makes a text smaller to fit its box, never below this size.
    static constexpr double kSmallestFontSize = 4;
    // The font of DrawText: "Arial" and 14 points by default; struck-out text is never bold.
    static QFont Font(const QString& a_fontFamily, float a_fontSize, bool a_bold, bool a_strikeOut);
    // The largest size, from the font's own down by half points, at which the text fits the box
    // on that device: on its own lines where it can, else word-wrapped. a_wrap tells whether it
    // has to be wrapped; the font is left at that size.
    static double FittingSize(QFont& a_font, const QPaintDevice* a_device, const QRectF& a_rect, const QString& a_text,
                              int a_flags, bool& a_wrap);
};

// The kind of A5 sheet a printer holds.
enum class TCfgPrinter_A5_Enum : uint8_t { PageSize_A5 = 0, PageSize_A5_Rotated = 1 };
// The orientations of a receipt layout (stored in the receipt configuration file).
enum class TCfgPrint_PrinterOrientationEnum : uint8_t {
    cp_po_NonSpecificato = 0,
    cp_po_Automatico = 1,
    cp_po_Automatico_RuotaASinistra = 2,
    cp_po_Automatico_RuotaADestra = 3,
    cp_po_NonModificare = 4,
    cp_po_Portrait = 5,
    cp_po_Landscape = 6,
};

void A5_DescriviStampante(TPrinter* APrinter, QString* ASB);
TCfgPrinter_A5_Enum A5_DeterminaFormatoFoglio(TPrinter* APrinter, const QString& ADeviceName);
bool A5_OrientamentoNonCompatibile(TPrinter* APrinter, const QString& ADeviceName, QString* ASB);
// The printer list is read afresh first. True when the printer can print without turning.
bool A5_DiagnosticaStampante(TPrinter* APrinter, const QString& ADeviceName, TCfgPrint_PrinterOrientationEnum AOrientation,
                             QString& AText);
