#pragma once
// The beach picture printed on one sheet or split over two or four: the page targets it draws on
// (the printer through the printer layer, or small preview pictures), the small map of the
// sheets with the caption at the top of every sheet, and the layout that turns, splits, fits and
// places the picture.

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Printing/PrintGeometry_Unit.h"

class QPainter;
class TPrinter;
class TPrintBitmap_Settings;

struct TPrinterCanvasInfo {
    int32_t Width = 0;
    int32_t Height = 0;
    bool DPI_IsValid = false;
    int32_t DPIX = 0;
    int32_t DPIY = 0;

    double GetPageWidth_inches() const;
    double GetPageHeight_inches() const;
    double GetPageWidth_cm() const { return GetPageWidth_inches() * 2.54; }
    double GetPageHeight_cm() const { return GetPageHeight_inches() * 2.54; }
    int32_t MarginLR_cm_to_pixels(double a_cm) const;
    int32_t MarginTB_cm_to_pixels(double a_cm) const;
};

struct TPrinterPageMargin {
    int32_t MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
};

enum class TFourPageSymbolsOrientation : uint8_t { fpso_NotSpecified = 0, fpso_Horiz = 1, fpso_Vert = 2, fpso_Vert_Inverse = 3 };

// A page target: where the sheets of one drawing go.
class TDrawFourPageBitmap_Canvas_Base {
public:
    virtual ~TDrawFourPageBitmap_Canvas_Base();
    virtual bool IsPrinter() const = 0;
    // Raises "Error Message" when no page is open.
    virtual QPainter* GetCanvas() = 0;
    virtual int32_t GetPageNumber() const = 0;
    virtual bool IsPortrait() const = 0;
    virtual bool DoBeginDoc(const TPrintBitmap_Settings* a_settings, QString& a_errore) = 0;
    virtual TPrinterCanvasInfo GetPrinterCanvasInfo() = 0;
    virtual bool NewPage() = 0;
    [[nodiscard]] virtual bool EndDoc(QString& a_errore) = 0;
    virtual bool Abort(QString& a_errore) = 0;
    // The printer object of a printer target; null otherwise.
    virtual TPrinter* Printer() { return nullptr; }

    [[nodiscard]] bool BeginDoc(const TPrintBitmap_Settings* a_settings, const QString& a_outputFile, QString& a_errore);
    // Page information, margins in pixels and the printable area from the settings.
    void PreparePrinterCanvasInfo(const TPrintBitmap_Settings* a_settings);
    // The settings' margins in pixels on a page of that information (the printer's minimum
    // margins as given for "Minimi").
    static TPrinterPageMargin MarginsInPixels(const TPrintBitmap_Settings* a_settings, const TPrinterCanvasInfo& a_info,
                                              bool a_minOk, float a_minTop, float a_minBottom, float a_minLeft, float a_minRight);

    const TPrinterCanvasInfo& CanvasInfo() const { return FPrinterCanvasInfo; }
    const TPrinterPageMargin& PageMargin() const { return FPrinterPageMargin; }
    QRectF FPrinterPageAvailableRect;

protected:
    QString FOutputFilePathAndName;
    TPrinterPageSize FPaperSize = TPrinterPageSize::pps_NotSpecified;
    TPrinterCanvasInfo FPrinterCanvasInfo;
    TPrinterPageMargin FPrinterPageMargin;
};

// The pages drawn by a preview target, 200 x 283 pixels each.
class TDrawPreviewResult {
public:
    explicit TDrawPreviewResult(std::vector<QImage> a_bitmaps) : FBitmaps(std::move(a_bitmaps)), FPagesCount(int(FBitmaps.size())) {}
    // Index from 1; null outside 1 to the page count.
    const QImage* GetPageBitmap(int a_index) const;
    int PagesCount() const { return FPagesCount; }

private:
    std::vector<QImage> FBitmaps;
    int FPagesCount;
};

class TDrawFourPageBitmap_Canvas_Preview final : public TDrawFourPageBitmap_Canvas_Base {
public:
    static constexpr int kBitmapWidth = 200;
    static constexpr int kBitmapHeight = 283;  // round(200 x 1.4142857)
    TDrawFourPageBitmap_Canvas_Preview();
    ~TDrawFourPageBitmap_Canvas_Preview() override;
    bool IsPrinter() const override { return false; }
    QPainter* GetCanvas() override;
    int32_t GetPageNumber() const override { return FPageNumber; }
    bool IsPortrait() const override { return true; }
    bool DoBeginDoc(const TPrintBitmap_Settings* a_settings, QString& a_errore) override;
    TPrinterCanvasInfo GetPrinterCanvasInfo() override;
    bool NewPage() override;
    bool EndDoc(QString& a_errore) override;
    bool Abort(QString& a_errore) override;
    // Hands the pages over; the target keeps none.
    std::unique_ptr<TDrawPreviewResult> ExtractPreviewResult();

private:
    void AddPage();
    std::vector<QImage> FBitmaps;
    std::unique_ptr<QPainter> FPainter;
    int32_t FPageNumber = 0;
};

// The printer of the installed printer layer (a PDF one in tests).
class TDrawFourPageBitmap_Canvas_Print final : public TDrawFourPageBitmap_Canvas_Base {
public:
    TDrawFourPageBitmap_Canvas_Print();
    ~TDrawFourPageBitmap_Canvas_Print() override;
    bool IsPrinter() const override { return true; }
    QPainter* GetCanvas() override;
    int32_t GetPageNumber() const override { return FPageNumber; }
    bool IsPortrait() const override;
    bool DoBeginDoc(const TPrintBitmap_Settings* a_settings, QString& a_errore) override;
    TPrinterCanvasInfo GetPrinterCanvasInfo() override;
    bool NewPage() override;
    bool EndDoc(QString& a_errore) override;
    bool Abort(QString& a_errore) override;
    TPrinter* Printer() override { return FPrinter.get(); }
    bool RestoreSetPrinter_IfNeeded(QString& a_errore) {
        a_errore.clear();
        return true;
    }

private:
    std::unique_ptr<TPrinter> FPrinter;
    int32_t FPageNumber = 0;
};

// The small map of the sheets with the current one filled, and the caption after it, in a strip
// of their own along the top (or the bottom) of the frame they are drawn in.
class TDrawFourPageSymbolsHelper {
public:
    // Raises "Error Message" for a sheet count other than 1, 2 or 4. a_frame: the size of the
    // canvas's frame, turned with it (empty: the page's); a_atBottom: the strip at its bottom.
    void DrawPageSymbols(const TPrinterCanvasInfo& a_info, QPainter* a_canvas, TFourPageSymbolsOrientation a_orientation, int a_n,
                         int a_count, double a_canvasScale = 1.0, int32_t a_activeDpiX = 0, const QSizeF& a_frame = QSizeF(),
                         bool a_atBottom = false);
    // How far from the frame's edge the strip reaches, in canvas pixels: the map's margin, the
    // map and the caption, and a gap before the picture. Raises as DrawPageSymbols.
    static double StripHeight(const TPrinterCanvasInfo& a_info, QPainter* a_canvas, TFourPageSymbolsOrientation a_orientation, int a_count,
                              double a_canvasScale = 1.0, int32_t a_activeDpiX = 0);
    // Dots per point: the resolution / 72 when known, else the active printer's, else 1.
    static double Scale(const TPrinterCanvasInfo& a_info, int32_t a_activeDpiX);
    // Font sizes in device pixels, held at 300.
    static double MapFontSize(double a_scale, double a_canvasScale = 1.0);
    static double CaptionFontSize(double a_scale, double a_canvasScale = 1.0);
    // "Pagina n[ di N] | Calvexa | Generato in data <day> ore <time>." at the program's clock.
    static QString Caption(int a_n, int a_count);
};

enum class TFourPageLayout : uint8_t { fpl_One = 1, fpl_SideBySide = 2, fpl_OneAboveTheOther = 4, fpl_Four = 5 };

// The layout decisions, without drawing.
struct TFourPageLayout_Rules {
    TFourPageLayout_Rules() = delete;
    // From (PagesH, PagesV): (2, 1) side by side, (1, 2) one above the other, (2, 2) four, else one.
    static TFourPageLayout FromSettings(const TPrintBitmap_Settings* a_settings);
    // A rectangle of that size fitted, keeping its proportions, into the area and centred in it.
    static QRectF FitInto(const QSizeF& a_size, const QRectF& a_area);
    // round(100 x the fitted areas / the areas of the printable area); 0 when either is 0.
    static int Fill(const QList<QRect>& a_parts, double a_aw, double a_ah);
    static QList<QRect> Split(TFourPageLayout a_layout, int a_w, int a_h);
    // Whether the standard layout turns a picture of W x H.
    static bool StandardRotate(TFourPageLayout a_layout, int a_w, int a_h, double a_aw, double a_ah);

    struct TChoice {
        bool Rotate = false;
        TFourPageSymbolsOrientation Orientation = TFourPageSymbolsOrientation::fpso_NotSpecified;
        QList<QRect> Parts;  // in the turned picture's pixels when Rotate
    };
    static TChoice ChooseAutomatic(TFourPageLayout a_layout, int a_w, int a_h, double a_aw, double a_ah);
    // The two-sheet candidates' scores, in candidate order.
    static QList<double> TwoSheetScores(int a_w, int a_h, double a_aw, double a_ah);
    // Where sheet n of N goes after an automatic choice: the part fitted and centred, moved by
    // the placement setting.
    static QRectF PlaceAutomatic(const QRectF& a_fitted, const QRectF& a_area, int a_count, TFourPageSymbolsOrientation a_orientation,
                                 bool a_turned, int a_n, uint8_t a_topLeftPosition);
    // The edges of the printable area that sheet n of N is pushed against to join its
    // neighbours after an automatic choice; none unless the placement avoids gaps between sheets.
    static Qt::Edges JoinedEdges(int a_count, TFourPageSymbolsOrientation a_orientation, bool a_turned, int a_n, uint8_t a_topLeftPosition);
    // The printable area less the strip of the sheet map: a_stripHeight from the frame's top edge
    // (the page's right one when the frame is turned), or from its bottom edge (the left one).
    static QRectF AreaBesideTheMap(const QRectF& a_area, const QSizeF& a_page, double a_stripHeight, bool a_frameTurned, bool a_atBottom);
};

class TDrawFourPageBitmap {
public:
    TDrawFourPageBitmap() = default;
    // The picture on the target; false with the reason. Turns the picture itself when the
    // layout says so.
    [[nodiscard]] bool DrawBitmap(QImage& a_bitmap, const QString& a_title, TPrintBitmap_Settings* a_settings, const QString& a_outputFile,
                                  TDrawFourPageBitmap_Canvas_Base& a_canvas, QString& a_errore);
    // On the printer (through the proxy file when the settings ask for it).
    [[nodiscard]] bool Print(QImage& a_bitmap, const QString& a_title, TPrintBitmap_Settings* a_settings, QString& a_errore);
    // The same sheets on a preview target; null when the drawing fails.
    std::unique_ptr<TDrawPreviewResult> DrawPreview(QImage& a_bitmap, TPrintBitmap_Settings* a_settings, QString& a_errore);

    bool Rotated() const { return FBmpRotated; }
    TFourPageSymbolsOrientation SymbolOrientation() const { return FSymbolOrientation; }
    // The destinations of the sheets last drawn, in canvas pixels.
    const QList<QRectF>& Destinations() const { return FDestinazioni; }

private:
    void Ruota(QImage& a_bitmap);
    // The frame the sheet map is drawn in is turned with the picture on a printer.
    bool FrameTurned() const;
    // Where sheet n of N places its part: the printable area beside the sheet map's strip, which
    // lies away from the edges the sheet joins its neighbours at (a_joined: an automatic choice's
    // placement).
    QRectF AreaForPart(int a_n, int a_count, bool a_joined, bool& a_mapAtBottom);
    void Foglio(const QImage& a_bitmap, const QRect& a_part, const QRectF& a_dest, int a_n, int a_count, bool a_mapAtBottom);

    TDrawFourPageBitmap_Canvas_Base* FCanvas = nullptr;
    bool FBmpRotated = false;
    QRectF FPrinterPageAvailableRect;
    int32_t FCopies = 1;
    TFourPageLayout FPages = TFourPageLayout::fpl_One;
    uint8_t FTopLeftPosition = 1;
    TFourPageSymbolsOrientation FSymbolOrientation = TFourPageSymbolsOrientation::fpso_NotSpecified;
    QList<QRectF> FDestinazioni;
};

// Prints the held beach picture ("Stampa" of the beach print settings screen); retries once on the
// chosen printer when the PDF proxy fails. The held picture is released in every case.
[[nodiscard]] bool StampaSpiaggiaComeImmagine(const QString& a_markerPath, TPrintBitmap_Settings* a_settings, QString& a_errore);
