#pragma once
// Paper sizes, page margins and layouts, printable areas, and the document model of a receipt:
// a page with horizontal bands stacked from the top, each band holding text elements placed in
// millimetres. Plain values; nothing here touches a printer.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The page that the receipt documents lay out.
enum class TPrinterPageSizeEnum : uint8_t { pps_NonSpecificato = 0, pps_A4 = 1, pps_A5 = 2, pps_A6 = 3 };
// The sheet asked of the printer (a numbering of its own: never mixed with the one above).
enum class TPrinterPageSize : uint8_t { pps_NotSpecified = 0, pps_A3 = 1, pps_A4 = 2, pps_A5 = 3, pps_A6 = 4 };

// The platform's printer orientation.
enum class TPrinterOrientation : uint8_t { poPortrait = 0, poLandscape = 1 };
// Text alignment inside a rectangle.
enum class TTextAlign : uint8_t { Center = 0, Leading = 1, Trailing = 2 };

// Half to even, like the original's Round.
int32_t PrintRound(double a_value);

struct TPageSizeEnumHelper {
    TPageSizeEnumHelper() = delete;
    // 0 by 0 for the unspecified size and values outside the enumeration.
    static QSizeF PageSize_to_Cm(TPrinterPageSizeEnum a_size, bool a_landscape);
    static float PageSize_to_WidthCm(TPrinterPageSizeEnum a_size);
    static float PageSize_to_HeightCm(TPrinterPageSizeEnum a_size);
};

struct TPaperSizeHelper {
    TPaperSizeHelper() = delete;
    // Printer points (1/72 inch); raises "PaperSizeEnum_to_NSSize_inches_dpi() PaperSize: %d" for
    // the unspecified size and values outside the enumeration.
    static QSizeF PaperSizeEnum_to_NSSize_inches_dpi(TPrinterPageSize APaperSize);
    // Width (x) and height (y); the unspecified size gives A4; above A6 raises "Error Message".
    static QPointF PaperSizeEnum_to_inches(TPrinterPageSize APaperSize, bool APortrait);
    static QPointF PaperSizeEnum_to_mm(TPrinterPageSize APaperSize, bool APortrait);
    static QPointF PaperSizeEnum_to_cm(TPrinterPageSize APaperSize, bool APortrait);
};

class TGrigliaArredi_Stampa_Margin {
public:
    void Clear() { *this = TGrigliaArredi_Stampa_Margin(); }
    void CopyFrom(const TGrigliaArredi_Stampa_Margin* a_source) {
        if (a_source) *this = *a_source;
    }

    float MarginLeft_cm = 0;
    float MarginRight_cm = 0;
    float MarginTop_cm = 0;
    float MarginBottom_cm = 0;
};

enum class TGrigliaArredi_Stampa_PrinterOrientationEnum : uint8_t {
    gas_po_NonSpecificato = 0,
    gas_po_Portrait = 1,
    gas_po_Landscape = 2,
};

struct TGrigliaArredi_Stampa_PrinterOrientationEnum_Helper {
    TGrigliaArredi_Stampa_PrinterOrientationEnum_Helper() = delete;
    // Texts 2865, 2866, 2867; any other value as its number.
    static QString ToDisplayText(TGrigliaArredi_Stampa_PrinterOrientationEnum a_value);
    // Portrait, landscape; not specified: a_current when given, else a_default.
    static TPrinterOrientation ToPrinterOrientation(TGrigliaArredi_Stampa_PrinterOrientationEnum a_value,
                                                    TPrinterOrientation a_default,
                                                    const TPrinterOrientation* a_current = nullptr);
};

class TPrinter_Cfg {
public:
    void Clear() { *this = TPrinter_Cfg(); }
    void CopyFrom(const TPrinter_Cfg* ASource) {
        if (ASource)
            *this = *ASource;
        else
            Clear();
    }

    QString FDeviceName;  // empty: the system's default printer
    bool FShowPrintDialog = false;
};

class TGrigliaArredi_Stampa_PageLayout {
public:
    void Clear() { *this = TGrigliaArredi_Stampa_PageLayout(); }
    void CopyFrom(const TGrigliaArredi_Stampa_PageLayout* a_source) {
        if (a_source == this) return;
        Clear();
        if (a_source) *this = *a_source;
    }

    TGrigliaArredi_Stampa_PrinterOrientationEnum FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape;
    TGrigliaArredi_Stampa_Margin FMargin;
};

struct TPrintableArea {
    int32_t PageStartX = 0;
    int32_t PageStartY = 0;
    int32_t PageAvailableWidth = 0;
    int32_t PageAvailableHeight = 0;
    float PageStartX_Cm = 0;
    float PageStartY_Cm = 0;
    float PageAvailableWidth_Cm = 0;
    float PageAvailableHeight_Cm = 0;

    QRectF GetPageRectF() const { return QRectF(PageStartX, PageStartY, PageAvailableWidth, PageAvailableHeight); }
};

struct TPrintableAreaCm_Rec {
    float PageStartX_Cm = 0;
    float PageStartY_Cm = 0;
    float PageAvailableWidth_Cm = 0;
    float PageAvailableHeight_Cm = 0;

    // Raises "Error Message" (record unchanged) for an orientation outside the two.
    void Prepare(TPrinterPageSizeEnum a_pageSize, TPrinterOrientation a_orientation, float a_marginLeft_cm,
                 float a_marginTop_cm, float a_marginRight_cm, float a_marginBottom_cm);
};

// ---- the print document model

class TPE_Box {
public:
    bool Visible = false;  // a black outline
};

class TPrinterPageDescription {
public:
    TPE_Box FBox;
    TPrinterPageSizeEnum Size = TPrinterPageSizeEnum::pps_NonSpecificato;
    float OffsetX_cm = 0;  // shift of the whole page on the sheet (the second copy)
    float MarginLeft_cm = 0;
    float MarginRight_cm = 0;
    float MarginTop_cm = 0;
    float MarginBottom_cm = 0;
    uint32_t BackgroundColor = 0;

    // Portrait size of Size less the margins; the offset does not count.
    float GetAvailableWidthCm() const;
    float GetAvailableHeightCm() const;
};

class TElementoDaStampare {
public:
    static std::unique_ptr<TElementoDaStampare> CreateLeft(int32_t x_mm, int32_t y_mm, int32_t w_mm, int32_t h_mm,
                                                           const QString& a_text, uint32_t a_backgroundColor,
                                                           bool a_drawBox);
    static std::unique_ptr<TElementoDaStampare> CreateLeft_FromX(int32_t x_mm, int32_t w_mm, const QString& a_text,
                                                                 uint32_t a_backgroundColor, bool a_drawBox);
    static std::unique_ptr<TElementoDaStampare> CreateLeft_FromZero(int32_t w_mm, const QString& a_text,
                                                                    uint32_t a_backgroundColor, bool a_drawBox);
    static std::unique_ptr<TElementoDaStampare> CreateRight(int32_t w_mm, int32_t h_mm, const QString& a_text,
                                                            uint32_t a_backgroundColor, bool a_drawBox);

    TPE_Box FBox;
    int32_t X_MM = 0;
    int32_t Y_MM = 0;
    int32_t W_MM = 0;  // 0: the whole printable width
    int32_t H_MM = 0;  // 0: the whole band (row) height
    QString Text;
    float FontSize = 0;
    bool FontBold = false;
    bool WordWrap = false;
    uint32_t BackgroundColor = 0;
    uint32_t Color = 0;
    TTextAlign HAlign = TTextAlign::Center;
    TTextAlign VAlign = TTextAlign::Center;
};

using TElementiDaStampare = std::vector<std::unique_ptr<TElementoDaStampare>>;

class TPE_OrizontalBand {
public:
    // The first element whose text equals AText exactly; null when none.
    TElementoDaStampare* FindItemByText(const QString& AText) const;
    TElementoDaStampare* Add(std::unique_ptr<TElementoDaStampare> a_item);

    QString FDescription;
    bool FVisible = true;
    float FHeight_cm = 0;
    float FPaddingLeft_cm = 0;
    float FPaddingRight_cm = 0;
    float FPaddingTop_cm = 0;
    float FPaddingBottom_cm = 0;
    QString FImageName;  // a band with an image shows it and none of its elements
    uint32_t FBackgroundColor = 0;
    TPE_Box FBox;
    bool FRipeti = false;  // its elements are drawn once per row
    TElementiDaStampare FItems;
    float FFontSize = 0;
};

class TRicevuta_ModelloDiStampa {
public:
    TPE_OrizontalBand* AddBand();
    // The heights of every band after the one at a_band_index_b0, visible or not.
    float CalcolaAltezzaCmDelleBandeSuccessiveA(int32_t a_band_index_b0) const;

    float FFontSize = 0;
    TPrinterPageDescription FPage;
    std::vector<std::unique_ptr<TPE_OrizontalBand>> FBands;
};
