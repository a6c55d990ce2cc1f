/*
 * Puts one picture on one, two or four sheets, either on a printer or as preview images.
 * DrawBitmap leads: it picks the layout, opens the target, and for each sheet reserves the strip
 * for map and caption, fits the part into the rest and lets Foglio draw it. The layout rules are
 * pure geometry without state, while the canvas classes hide whether a page is a printer's or a
 * QImage. BeginDoc must succeed before a canvas is asked for, and an exception while drawing
 * aborts the document. The picture itself may be turned in place, so callers get it back changed.
 */
#include "Printing/DrawFourPageBitmap_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QThread>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

#include "Foundation/DateTimeCore_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Page information

double TPrinterCanvasInfo::GetPageWidth_inches() const { return DPI_IsValid && DPIX > 0 ? double(Width) / DPIX : 0; }
// Pixels over dots per inch: 3508 pixels at 300 dpi are about 11.69 inches. 0 stands for an
// unknown size, which also avoids a division by zero.
double TPrinterCanvasInfo::GetPageHeight_inches() const { return DPI_IsValid && DPIY > 0 ? double(Height) / DPIY : 0; }

// Converts by proportion to the page width. On a page of 2480 pixels and 21 cm, a margin of 1 cm
// is about 118 pixels. Negative margins and pages of unknown size give 0.
int32_t TPrinterCanvasInfo::MarginLR_cm_to_pixels(double a_cm) const {
    const double cm = GetPageWidth_cm();
    if (a_cm <= 0 || cm <= 0 || Width <= 0) return 0;
    return PrintRound(a_cm * Width / cm);
}

int32_t TPrinterCanvasInfo::MarginTB_cm_to_pixels(double a_cm) const {
    const double cm = GetPageHeight_cm();
    if (a_cm <= 0 || cm <= 0 || Height <= 0) return 0;
    return PrintRound(a_cm * Height / cm);
}

// ---------------------------------------------------------------------------------------------
// Targets

TDrawFourPageBitmap_Canvas_Base::~TDrawFourPageBitmap_Canvas_Base() = default;

// Clears what an earlier document left behind, then lets the target do its own start. The output
// file has to be stored first because the printer target looks at it in DoBeginDoc.
bool TDrawFourPageBitmap_Canvas_Base::BeginDoc(const TPrintBitmap_Settings* a_settings, const QString& a_outputFile, QString& a_errore) {
    a_errore.clear();
    FOutputFilePathAndName = a_outputFile;
    FPaperSize = TPrinterPageSize::pps_NotSpecified;
    return DoBeginDoc(a_settings, a_errore);
}

// Picks four margins in cm and converts them to pixels of the given page. Minimum margins that
// could not be read, like any other mode than these two, mean no margins.
TPrinterPageMargin TDrawFourPageBitmap_Canvas_Base::MarginsInPixels(const TPrintBitmap_Settings* a_settings, const TPrinterCanvasInfo& a_info,
                                                                    bool a_minOk, float a_minTop, float a_minBottom, float a_minLeft,
                                                                    float a_minRight) {
    TPrinterPageMargin m;
    if (!a_settings) return m;
    double l = 0, t = 0, r = 0, b = 0;
    if (a_settings->MarginsMode == TPrintMarginsMode::pmm_Personalized) {
        l = a_settings->MarginLeft.ToDouble();
        t = a_settings->MarginTop.ToDouble();
        r = a_settings->MarginRight.ToDouble();
        b = a_settings->MarginBottom.ToDouble();
    } else if (a_settings->MarginsMode == TPrintMarginsMode::pmm_Min && a_minOk) {
        l = a_minLeft;
        t = a_minTop;
        r = a_minRight;
        b = a_minBottom;
    }
    m.MarginLeft = a_info.MarginLR_cm_to_pixels(l);
    m.MarginRight = a_info.MarginLR_cm_to_pixels(r);
    m.MarginTop = a_info.MarginTB_cm_to_pixels(t);
    m.MarginBottom = a_info.MarginTB_cm_to_pixels(b);
    return m;
}

void TDrawFourPageBitmap_Canvas_Base::PreparePrinterCanvasInfo(const TPrintBitmap_Settings* a_settings) {
    // The page comes first, since the conversion of the margins needs its size. The results hold
    // only for the current printer, orientation and resolution, so this has to run again after a
    // change to one of them.
    FPrinterCanvasInfo = GetPrinterCanvasInfo();
    float top = 0, bottom = 0, left = 0, right = 0;
    bool minOk = false;
    if (a_settings && a_settings->MarginsMode == TPrintMarginsMode::pmm_Min)
        minOk = TPrinterHelper::GetPrinterMinMargins_CurrentDevice(top, bottom, left, right);
    FPrinterPageMargin = MarginsInPixels(a_settings, FPrinterCanvasInfo, minOk, top, bottom, left, right);
    const TPrinterPageMargin& m = FPrinterPageMargin;
    FPrinterPageAvailableRect = QRectF(m.MarginLeft, m.MarginTop, FPrinterCanvasInfo.Width - m.MarginLeft - m.MarginRight,
                                       FPrinterCanvasInfo.Height - m.MarginTop - m.MarginBottom);
}

// Pages count from 1, the vector from 0. The pointer belongs to this result and is valid only as
// long as it lives.
const QImage* TDrawPreviewResult::GetPageBitmap(int a_index) const {
    if (a_index < 1 || a_index > FPagesCount) return nullptr;
    return &FBitmaps[size_t(a_index - 1)];
}

TDrawFourPageBitmap_Canvas_Preview::TDrawFourPageBitmap_Canvas_Preview() = default;

TDrawFourPageBitmap_Canvas_Preview::~TDrawFourPageBitmap_Canvas_Preview() {
    // A QPainter has to be finished before the image it paints on is destroyed.
    if (FPainter) FPainter->end();
}

QPainter* TDrawFourPageBitmap_Canvas_Preview::GetCanvas() {
    // Outside a document there is no page to draw on, so a call before the begin or after the end
    // throws.
    if (FPageNumber <= 0 || !FPainter) throw Exception(u"Error Message"_s);
    return FPainter.get();
}

void TDrawFourPageBitmap_Canvas_Preview::AddPage() {
    // One painter at a time: the previous page is closed before the next image is stored and gets
    // its own painter.
    if (FPainter) FPainter->end();
    QImage page(kBitmapWidth, kBitmapHeight, QImage::Format_ARGB32_Premultiplied);
    // 96 dpi is 3780 dots per metre, matching the resolution given by GetPrinterCanvasInfo. Fonts
    // are sized from the image's dpi, so the two must agree or the caption comes out at the wrong
    // size.
    page.setDotsPerMeterX(qRound(96 / 0.0254));
    page.setDotsPerMeterY(qRound(96 / 0.0254));
    // The pixels of a new QImage are undefined until filled.
    page.fill(0xFFFFFFFF);
    FBitmaps.push_back(std::move(page));
    FPainter = std::make_unique<QPainter>(&FBitmaps.back());
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform);
}

bool TDrawFourPageBitmap_Canvas_Preview::DoBeginDoc(const TPrintBitmap_Settings* a_settings, QString&) {
    PreparePrinterCanvasInfo(a_settings);
    if (FPainter) FPainter->end();
    FPainter.reset();
    FBitmaps.clear();
    FBitmaps.reserve(8);  // the painter holds the page's address
    FPageNumber = 1;
    AddPage();
    return true;
}

TPrinterCanvasInfo TDrawFourPageBitmap_Canvas_Preview::GetPrinterCanvasInfo() { return {kBitmapWidth, kBitmapHeight, true, 96, 96}; }

bool TDrawFourPageBitmap_Canvas_Preview::NewPage() {
    if (FBitmaps.size() == FBitmaps.capacity()) {
        // Growing moves the pages: end the painter first.
        if (FPainter) FPainter->end();
        FPainter.reset();
        FBitmaps.reserve(FBitmaps.capacity() * 2);
    }
    ++FPageNumber;
    AddPage();
    return true;
}

bool TDrawFourPageBitmap_Canvas_Preview::EndDoc(QString& a_errore) {
    a_errore.clear();
    if (FPainter) FPainter->end();
    FPainter.reset();
    return true;
}

// Pages already drawn stay in the target; DrawPreview returns null after a failure, and they go
// with the target.
bool TDrawFourPageBitmap_Canvas_Preview::Abort(QString& a_errore) { return EndDoc(a_errore); }

// The painter ends before the images move out, as it points into them. Page number 0 then makes
// GetCanvas throw until a new document begins.
std::unique_ptr<TDrawPreviewResult> TDrawFourPageBitmap_Canvas_Preview::ExtractPreviewResult() {
    if (FPainter) FPainter->end();
    FPainter.reset();
    auto r = std::make_unique<TDrawPreviewResult>(std::move(FBitmaps));
    FBitmaps.clear();
    FPageNumber = 0;
    return r;
}

TDrawFourPageBitmap_Canvas_Print::TDrawFourPageBitmap_Canvas_Print() : FPrinter(TPrinter::Create()) {}

TDrawFourPageBitmap_Canvas_Print::~TDrawFourPageBitmap_Canvas_Print() {
    // A target that goes away in the middle of a job must not leave it open in the printer.
    if (FPrinter && FPrinter->Printing()) FPrinter->Abort();
}

QPainter* TDrawFourPageBitmap_Canvas_Print::GetCanvas() {
    if (FPageNumber <= 0 || !FPrinter || !FPrinter->Canvas()) throw Exception(u"Error Message"_s);
    return FPrinter->Canvas();
}

bool TDrawFourPageBitmap_Canvas_Print::IsPortrait() const {
    return !FPrinter || FPrinter->Orientation == TPrinterOrientation::poPortrait;
}

// The order matters: the printer is chosen first, then orientation and paper, then the job is
// started. Each failure returns before the job exists, so there is nothing to abort.
bool TDrawFourPageBitmap_Canvas_Print::DoBeginDoc(const TPrintBitmap_Settings* a_settings, QString& a_errore) {
    if (!FPrinter) {
        a_errore = u"Nessuna stampante disponibile."_s;
        return false;
    }
    FPrinter->Copies = a_settings && a_settings->Copies > 1 ? a_settings->Copies : 1;
    // Printing into a file is refused here, before any printer is touched.
    // StampaSpiaggiaComeImmagine answers this with a second attempt without the file.
    if (!FOutputFilePathAndName.isEmpty()) {
        a_errore = u"Funzione non implementata su questa piattaforma. Alcune funzioni sono disponibili solo nella versione per Windows."_s;
        return false;
    }
    const QString name = a_settings ? a_settings->DeviceName : QString();
    if (!(name.isEmpty() ? TPrinterHelper::SelectDefaultPrinter(FPrinter.get(), a_errore)
                         : TPrinterHelper::SetActivePrinter_ByDeviceName(FPrinter.get(), name, a_errore)))
        return false;
    FPrinter->Orientation = TPrinterOrientation::poPortrait;
    PreparePrinterCanvasInfo(a_settings);
    FPaperSize = TPrinterPageSize::pps_A4;
    FPrinter->PaperSize = FPaperSize;
    // Only the success of the read matters here; the two values are not used further.
    int32_t x = 0, y = 0;
    if (!TPrinterHelper::ActivePrinter_ReadDPI(FPrinter.get(), FPaperSize, x, y)) {
        a_errore = u"Il driver della stampante selezionata non restituisce informazioni necessarie."_s;
        return false;
    }
    if (!FPrinter->BeginDoc(a_errore)) {
        if (a_errore.isEmpty()) a_errore = u"Non è possibile iniziare la stampa."_s;
        return false;
    }
    // The device's own page: the printable area follows the resolution it prints at.
    PreparePrinterCanvasInfo(a_settings);
    // From here on GetCanvas gives out the printer's canvas.
    FPageNumber = 1;
    return true;
}

// Reads the page in device pixels along with the selected resolution. Without a valid selection
// only the pixel size is filled in, and callers have to look at DPI_IsValid.
TPrinterCanvasInfo TDrawFourPageBitmap_Canvas_Print::GetPrinterCanvasInfo() {
    TPrinterCanvasInfo i;
    if (!FPrinter || !FPrinter->ActivePrinter()) return i;
    TPrinterDevice* d = FPrinter->ActivePrinter();
    // An index outside the list means that no resolution is selected. 300 by 300 is tried, and the
    // first entry of the list is taken if that is not what got selected.
    if (!d->DPIList.isEmpty() && (d->DPIIndex < 0 || d->DPIIndex >= d->DPIList.size())) {
        d->SelectDPI(300, 300);
        if (d->DPIIndex < 0 || d->DPIList[d->DPIIndex] != TPrinterResolution{300, 300}) d->DPIIndex = 0;
    }
    int32_t x = 0, y = 0;
    (void)TPrinterHelper::ActivePrinter_ReadDPI(FPrinter.get(), TPrinterPageSize::pps_A4, x, y);
    if (d->DPIIndex >= 0 && d->DPIIndex < d->DPIList.size()) {
        i.DPI_IsValid = true;
        i.DPIX = d->DPIList[d->DPIIndex].X;
        i.DPIY = d->DPIList[d->DPIIndex].Y;
    }
    i.Width = FPrinter->PageWidth();
    i.Height = FPrinter->PageHeight();
    return i;
}

bool TDrawFourPageBitmap_Canvas_Print::NewPage() {
    // The number goes up only after the printer has really opened the page.
    if (!FPrinter || !FPrinter->NewPage()) return false;
    ++FPageNumber;
    return true;
}

// Finishes the job and reports whether it was sent. The title is cleared on both ways out, so that
// the next job does not inherit it.
bool TDrawFourPageBitmap_Canvas_Print::EndDoc(QString& a_errore) {
    a_errore.clear();
    if (!FPrinter) return false;
    bool ok = false;
    QString motivo;
    try {
        ok = FPrinter->EndDoc(&motivo);
        FPrinter->Title.clear();
    } catch (const std::exception& e) {
        FPrinter->Title.clear();
        // The text from this Abort is dropped, so that the caller sees the exception that started
        // it.
        QString ignora;
        Abort(ignora);
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
    FPageNumber = 0;
    // A job that was not sent is no success.
    if (!ok) a_errore = motivo.isEmpty() ? u"La stampa non è stata completata dalla stampante."_s : motivo;
    // A failed restore of the printer setup does not turn a finished print into a failure.
    QString r;
    (void)RestoreSetPrinter_IfNeeded(r);
    return ok;
}

// Also used as cleanup after errors, so exceptions become a false result instead of leaving the
// method.
bool TDrawFourPageBitmap_Canvas_Print::Abort(QString& a_errore) {
    a_errore.clear();
    try {
        if (FPrinter) {
            FPrinter->Abort();
            FPrinter->Title.clear();
        }
        FPageNumber = 0;
        return RestoreSetPrinter_IfNeeded(a_errore);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Sheet map and caption

double TDrawFourPageSymbolsHelper::Scale(const TPrinterCanvasInfo& a_info, int32_t a_activeDpiX) {
    // Device pixels per typographic point, 72 to the inch: 300 dpi gives about 4.17. The
    // resolution of the page counts first, then that of the active printer; with neither, one
    // point is one pixel.
    if (a_info.DPI_IsValid && a_info.DPIX > 0) return a_info.DPIX / 72.0;
    if (a_activeDpiX > 0) return a_activeDpiX / 72.0;
    return 1;
}

// 14 points in pixels, held at 300 before the canvas scale is applied: at 600 dpi about 117, and
// the limit takes effect from roughly 1543 dpi.
double TDrawFourPageSymbolsHelper::MapFontSize(double a_scale, double a_canvasScale) { return std::min(14 * a_scale, 300.0) * a_canvasScale; }

double TDrawFourPageSymbolsHelper::CaptionFontSize(double a_scale, double a_canvasScale) {
    return std::min(12 * a_scale, 300.0) * a_canvasScale;
}

QString TDrawFourPageSymbolsHelper::Caption(int a_n, int a_count) {
    // Read once, so that date and time in the caption belong to the same moment.
    const TDateTime now = TClock::Now();
    const QString pagina = a_count < 2 ? Format(u"Pagina %d"_s, {a_n}) : Format(u"Pagina %d di %d"_s, {a_n, a_count});
    return pagina + u" | "_s + u"Calvexa"_s + u" | "_s + u"Generato in data "_s + FormatDateTime(u"dddd d mmmm yyyy"_s, now) +
           u" ore "_s + FormatDateTime(u"hh:nn"_s, now) + u"."_s;
}

namespace DrawFourPageBitmap_Unit_detail {

// A font of that size in device pixels on the painter's device.
QFont Arial(QPainter* a_canvas, double a_pixels) {
    // QFont wants points while the callers work in pixels: 50 pixels at 300 dpi become 12 points.
    // Without a device 72 is used, which makes the two equal. The lower limits avoid a size of
    // zero and a division by zero.
    QFont f(u"Arial"_s);
    const int dpi = a_canvas && a_canvas->device() ? a_canvas->device()->logicalDpiY() : 72;
    f.setPointSizeF(std::max(0.1, a_pixels * 72.0 / std::max(1, dpi)));
    return f;
}

// The sizes of the sheet map and its caption on a canvas, with the map's marks at the frame's
// top-left corner.
struct TMappa {
    // Measures everything from the width and height of the text "QK" in the map font, which also
    // serve as the margins. A mark is that size divided by 1.4, and the gaps are half a mark.
    // Needs a canvas with a device, which the constructor does not check.
    TMappa(const TPrinterCanvasInfo& a_info, QPainter* a_canvas, TFourPageSymbolsOrientation a_orientation, int a_count,
           double a_canvasScale, int32_t a_activeDpiX) {
        S = TDrawFourPageSymbolsHelper::Scale(a_info, a_activeDpiX);
        const QFont mapFont = Arial(a_canvas, TDrawFourPageSymbolsHelper::MapFontSize(S, a_canvasScale));
        const QFontMetricsF fm(mapFont, a_canvas->device());
        QW = fm.horizontalAdvance(u"QK"_s);
        QH = fm.height();
        const double w = PrintRound(QW / 1.4), h = PrintRound(QH / 1.4);
        Gw = PrintRound(w / 2);
        const double gh = PrintRound(h / 2);
        // Two sheets stand one below the other or side by side in the map, as the orientation
        // says; MapW grows with the second case so that the caption starts to the right of both.
        if (a_count == 2) {
            Marks.append(QRectF(QW, QH, w, h));
            if (a_orientation == TFourPageSymbolsOrientation::fpso_Vert || a_orientation == TFourPageSymbolsOrientation::fpso_Vert_Inverse) {
                Marks.append(QRectF(QW, QH + h + gh, w, h));
                MapW = w;
            } else {
                Marks.append(QRectF(QW + w + Gw, QH, w, h));
                MapW = 2 * w + Gw;
            }
        } else if (a_count == 4) {
            // Row by row from the top left, which must match the order in which the sheets are
            // numbered.
            Marks = {QRectF(QW, QH, w, h), QRectF(QW + w + Gw, QH, w, h), QRectF(QW, QH + h + gh, w, h), QRectF(QW + w + Gw, QH + h + gh, w, h)};
            MapW = 2 * w + Gw;
        } else if (a_count > 1) {
            // One sheet needs no map; counts other than 1, 2 and 4 have none defined.
            throw Exception(u"Error Message"_s);
        }
        CaptionFont = Arial(a_canvas, TDrawFourPageSymbolsHelper::CaptionFontSize(S, a_canvasScale));
        CaptionH = QFontMetricsF(CaptionFont, a_canvas->device()).height();
        // The strip must hold the taller of caption and marks, as the two stand next to each
        // other.
        double marksBottom = QH;
        for (const QRectF& m : Marks) marksBottom = std::max(marksBottom, m.bottom());
        ContentH = std::max(CaptionH, marksBottom - QH);
    }
    // From the frame's edge: the map's margin, the map and caption, half a margin before the picture.
    double Strip() const { return QH + ContentH + QH / 2; }

    double S = 1, QW = 0, QH = 0, Gw = 0, MapW = 0, CaptionH = 0, ContentH = 0;
    QList<QRectF> Marks;
    QFont CaptionFont;
};

}  // namespace DrawFourPageBitmap_Unit_detail

// Uses the same measuring type as DrawPageSymbols, so the height reserved is the height drawn.
// Both must get the same scale, dpi, orientation and count, or the map runs into the picture.
double TDrawFourPageSymbolsHelper::StripHeight(const TPrinterCanvasInfo& a_info, QPainter* a_canvas, TFourPageSymbolsOrientation a_orientation,
                                               int a_count, double a_canvasScale, int32_t a_activeDpiX) {
    if (!a_canvas || !a_canvas->device()) return 0;
    return DrawFourPageBitmap_Unit_detail::TMappa(a_info, a_canvas, a_orientation, a_count, a_canvasScale, a_activeDpiX).Strip();
}

// Draws in the frame's own coordinates: for a turned sheet the caller rotates the canvas first and
// passes the swapped size. An empty a_frame stands for the device's size, or the page's when there
// is no device.
void TDrawFourPageSymbolsHelper::DrawPageSymbols(const TPrinterCanvasInfo& a_info, QPainter* a_canvas, TFourPageSymbolsOrientation a_orientation,
                                                 int a_n, int a_count, double a_canvasScale, int32_t a_activeDpiX, const QSizeF& a_frame,
                                                 bool a_atBottom) {
    namespace D = DrawFourPageBitmap_Unit_detail;
    if (!a_canvas) return;
    const D::TMappa m(a_info, a_canvas, a_orientation, a_count, a_canvasScale, a_activeDpiX);
    const QSizeF frame = !a_frame.isEmpty() ? a_frame
                         : a_canvas->device()   ? QSizeF(a_canvas->device()->width(), a_canvas->device()->height())
                                                : QSizeF(a_info.Width, a_info.Height);
    // At the bottom the strip is the top one moved down, its margin below it.
    const double dy = a_atBottom ? frame.height() - 2 * m.QH - m.ContentH : 0;
    a_canvas->save();
    a_canvas->translate(0, dy);
    // Without marks the caption starts at the margin, otherwise one gap to the right of the map.
    const double left = m.Marks.isEmpty() ? m.QW : m.QW + m.Gw + m.MapW;
    // The caption stays on its line inside the frame: smaller when the frame is too narrow.
    const QString caption = Caption(a_n, a_count);
    QFont font = m.CaptionFont;
    const double room = frame.width() - left - m.QW;
    const double wide = QFontMetricsF(font, a_canvas->device()).horizontalAdvance(caption);
    // Reduced in proportion: a caption 500 wide with room for 400 gets four fifths of the font
    // size. The room leaves a margin free on the right.
    if (room > 0 && wide > room) font.setPointSizeF(font.pointSizeF() * room / wide);
    const QRectF r(left, m.QH, std::max(0.0, frame.width() - left), m.CaptionH);
    a_canvas->setFont(font);
    a_canvas->setPen(QColor::fromRgba(0xFF333333));
    a_canvas->setOpacity(1);
    a_canvas->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    if (!m.Marks.isEmpty()) {
        // Two lines, 8 points outside the first mark, form an angle that shows the top-left corner
        // of the whole.
        const QRectF& m1 = m.Marks.first();
        const double k = 8 * m.S;
        a_canvas->setPen(QPen(QColor::fromRgba(0xFF000000), 2 * m.S));
        a_canvas->drawLine(QPointF(m1.left() - k, m1.top() - k), QPointF(m1.right(), m1.top() - k));
        a_canvas->drawLine(QPointF(m1.left() - k, m1.top() - k), QPointF(m1.left() - k, m1.bottom()));
        for (int i = 0; i < m.Marks.size(); ++i) {
            // The sheet being printed is black in the map, the others grey. Sheets count from 1,
            // the marks from 0.
            a_canvas->fillRect(m.Marks[i], QColor::fromRgba(i + 1 == a_n ? 0xFF000000 : 0xFFCCCCCC));
            a_canvas->setPen(QPen(QColor::fromRgba(0xFF444444), 1));
            a_canvas->setBrush(Qt::NoBrush);
            a_canvas->drawRect(m.Marks[i]);
        }
    }
    a_canvas->restore();
}

// ---------------------------------------------------------------------------------------------
// Layout rules

TFourPageLayout TFourPageLayout_Rules::FromSettings(const TPrintBitmap_Settings* a_settings) {
    // PagesH counts the sheets across and PagesV those down. Any other pair, and missing settings,
    // give a single sheet.
    if (!a_settings) return TFourPageLayout::fpl_One;
    const int h = a_settings->PagesH, v = a_settings->PagesV;
    if (h == 2 && v == 1) return TFourPageLayout::fpl_SideBySide;
    if (h == 1 && v == 2) return TFourPageLayout::fpl_OneAboveTheOther;
    if (h == 2 && v == 2) return TFourPageLayout::fpl_Four;
    return TFourPageLayout::fpl_One;
}

// Scales to the largest size that fits, keeping the proportions, and centres it; small pictures
// are enlarged. 2000 by 1000 in an area of 500 by 400: the ratios are 4 and 2.5, the larger one
// counts, and the result is 500 by 250 with 75 free above and below. An empty size or area gives
// an empty rectangle at the centre.
QRectF TFourPageLayout_Rules::FitInto(const QSizeF& a_size, const QRectF& a_area) {
    if (a_size.width() <= 0 || a_size.height() <= 0 || a_area.width() <= 0 || a_area.height() <= 0) return QRectF(a_area.center(), QSizeF(0, 0));
    const double ratio = std::max(a_size.width() / a_area.width(), a_size.height() / a_area.height());
    const QSizeF s(a_size.width() / ratio, a_size.height() / ratio);
    return QRectF(a_area.left() + (a_area.width() - s.width()) / 2, a_area.top() + (a_area.height() - s.height()) / 2, s.width(), s.height());
}

// The share of the paper covered when each part gets a sheet of its own, in whole percent. The
// rounding matters to StandardRotate: two ways that differ by a fraction count as equal.
int TFourPageLayout_Rules::Fill(const QList<QRect>& a_parts, double a_aw, double a_ah) {
    double parts = 0, area = 0;
    for (const QRect& p : a_parts) {
        const QRectF f = FitInto(QSizeF(p.size()), QRectF(0, 0, a_aw, a_ah));
        parts += f.width() * f.height();
        area += a_aw * a_ah;
    }
    if (parts <= 0 || area <= 0) return 0;
    return PrintRound(100 * parts / area);
}

// The second half takes the rest of the integer division, so no pixel is lost or printed twice: a
// width of 1001 becomes 500 and 501. The parts come row by row from the top left, and this order
// is also the order of the sheets.
QList<QRect> TFourPageLayout_Rules::Split(TFourPageLayout a_layout, int W, int H) {
    switch (a_layout) {
        case TFourPageLayout::fpl_One: return {QRect(0, 0, W, H)};
        case TFourPageLayout::fpl_SideBySide: return {QRect(0, 0, W / 2, H), QRect(W / 2, 0, W - W / 2, H)};
        case TFourPageLayout::fpl_OneAboveTheOther: return {QRect(0, 0, W, H / 2), QRect(0, H / 2, W, H - H / 2)};
        case TFourPageLayout::fpl_Four:
            return {QRect(0, 0, W / 2, H / 2), QRect(W / 2, 0, W - W / 2, H / 2), QRect(0, H / 2, W / 2, H - H / 2),
                    QRect(W / 2, H / 2, W - W / 2, H - H / 2)};
    }
    throw Exception(Format(u"Not implemented. Pages: %d."_s, {int(a_layout)}));
}

// Decides on a quarter turn when the orientation is not automatic. A single sheet compares the
// paper covered both ways and turns only for a real gain; the other layouts look just at which
// side of the picture is longer.
bool TFourPageLayout_Rules::StandardRotate(TFourPageLayout a_layout, int W, int H, double a_aw, double a_ah) {
    switch (a_layout) {
        case TFourPageLayout::fpl_One: return Fill({QRect(0, 0, H, W)}, a_aw, a_ah) > Fill({QRect(0, 0, W, H)}, a_aw, a_ah);
        case TFourPageLayout::fpl_SideBySide: return H < W;
        case TFourPageLayout::fpl_OneAboveTheOther: return W < H;
        case TFourPageLayout::fpl_Four: return H < W;
    }
    throw Exception(Format(u"Not implemented. Pages: %d."_s, {int(a_layout)}));
}

namespace DrawFourPageBitmap_Unit_detail {

// The covered area without rounding, fine enough to compare candidates. Scores can be compared
// only for the same sheet area.
double Score(const QList<QRect>& a_parts, double a_aw, double a_ah) {
    double s = 0;
    for (const QRect& p : a_parts) {
        const QRectF f = TFourPageLayout_Rules::FitInto(QSizeF(p.size()), QRectF(0, 0, a_aw, a_ah));
        s += f.width() * f.height();
    }
    return s;
}

// The four ways to cover two sheets: side by side as it is, side by side turned, one above the
// other turned, one above the other as it is. ChooseAutomatic refers to them by index, so the
// order must not change. For the turned ones the sizes are swapped, as the parts refer to the
// picture after the turn.
QList<QList<QRect>> Candidates(int W, int H, double a_aw, double a_ah) {
    QList<QRect> c2 = TFourPageLayout_Rules::Split(TFourPageLayout::fpl_SideBySide, H, W);
    // A clockwise turn brings the top of the picture to the right, so with the halves swapped the
    // first sheet carries the original top.
    if (W > 0 && a_ah > 0 && double(H) / W > a_aw / a_ah) std::reverse(c2.begin(), c2.end());
    return {TFourPageLayout_Rules::Split(TFourPageLayout::fpl_SideBySide, W, H), c2,
            TFourPageLayout_Rules::Split(TFourPageLayout::fpl_OneAboveTheOther, H, W),
            TFourPageLayout_Rules::Split(TFourPageLayout::fpl_OneAboveTheOther, W, H)};
}

}  // namespace DrawFourPageBitmap_Unit_detail

QList<double> TFourPageLayout_Rules::TwoSheetScores(int W, int H, double a_aw, double a_ah) {
    QList<double> r;
    for (const QList<QRect>& c : DrawFourPageBitmap_Unit_detail::Candidates(W, H, a_aw, a_ah))
        r.append(DrawFourPageBitmap_Unit_detail::Score(c, a_aw, a_ah));
    return r;
}

// Returns whether to turn, the map's orientation and the parts in sheet order. The parts already
// refer to the turned picture, so the turn has to happen before they are drawn.
TFourPageLayout_Rules::TChoice TFourPageLayout_Rules::ChooseAutomatic(TFourPageLayout a_layout, int W, int H, double a_aw, double a_ah) {
    using O = TFourPageSymbolsOrientation;
    TChoice c;
    // Compares proportions, not sizes: the picture is relatively wider than the printable area.
    const bool wider = H > 0 && a_ah > 0 && double(W) / H > a_aw / a_ah;
    switch (a_layout) {
        case TFourPageLayout::fpl_One:
            if (wider) c = {true, O::fpso_Vert, {QRect(0, 0, H, W)}};
            else c = {false, O::fpso_Horiz, {QRect(0, 0, W, H)}};
            return c;
        case TFourPageLayout::fpl_Four:
            if (wider) {
                const QList<QRect> q = Split(TFourPageLayout::fpl_Four, H, W);  // TL, TR, BL, BR of the turned picture
                // After a clockwise turn the original top left lies at the top right, the top
                // right at the bottom right, the bottom left at the top left. This order keeps the
                // sheets in the reading order of the unturned picture.
                c = {true, O::fpso_Vert, {q[1], q[3], q[0], q[2]}};
            } else {
                c = {false, O::fpso_Horiz, Split(TFourPageLayout::fpl_Four, W, H)};
            }
            return c;
        case TFourPageLayout::fpl_SideBySide:
        case TFourPageLayout::fpl_OneAboveTheOther: {
            const QList<QList<QRect>> cand = DrawFourPageBitmap_Unit_detail::Candidates(W, H, a_aw, a_ah);
            // Example: 2000 by 1000 on an area of 200 by 300 scores 80000, 45000, 80000 and 20000.
            // Candidates 0 and 2 tie and 0 stays.
            const QList<double> scores = TwoSheetScores(W, H, a_aw, a_ah);
            int best = 0;
            for (int i = 1; i < scores.size(); ++i)
                if (scores[i] > scores[best]) best = i;  // on equal scores the earlier one stays
            switch (best) {
                case 0:
                    // Both two-sheet layouts share the same candidates, and the requested one
                    // matters only here: when the unturned side by side wins, one above the other
                    // takes the turned halves instead.
                    if (a_layout == TFourPageLayout::fpl_OneAboveTheOther) c = {true, O::fpso_Vert_Inverse, cand[1]};
                    else c = {false, O::fpso_Horiz, cand[0]};
                    break;
                case 1: c = {true, O::fpso_Vert_Inverse, cand[1]}; break;
                case 2: c = {true, O::fpso_Horiz, cand[2]}; break;
                default: c = {false, O::fpso_Vert, cand[3]}; break;
            }
            return c;
        }
    }
    throw Exception(u"Error Message"_s);
}

// D is already fitted and centred in the area, so this only moves it. Edges that are not joined
// keep their centred position.
QRectF TFourPageLayout_Rules::PlaceAutomatic(const QRectF& D, const QRectF& a_area, int a_count, TFourPageSymbolsOrientation a_orientation,
                                             bool a_turned, int a_n, uint8_t a_topLeftPosition) {
    using P = TPrintBitmap_Option_TopLeftPosition;
    if (a_topLeftPosition == uint8_t(P::pbotlp_Zero)) return QRectF(a_area.topLeft(), D.size());
    // Pushed against the edges each sheet shares with its neighbours, inside the printable area.
    const Qt::Edges e = JoinedEdges(a_count, a_orientation, a_turned, a_n, a_topLeftPosition);
    QPointF p = D.topLeft();
    if (e & Qt::LeftEdge) p.setX(a_area.left());
    if (e & Qt::RightEdge) p.setX(a_area.left() + a_area.width() - D.width());
    if (e & Qt::TopEdge) p.setY(a_area.top());
    if (e & Qt::BottomEdge) p.setY(a_area.top() + a_area.height() - D.height());
    return QRectF(p, D.size());
}

Qt::Edges TFourPageLayout_Rules::JoinedEdges(int a_count, TFourPageSymbolsOrientation a_orientation, bool a_turned, int a_n,
                                             uint8_t a_topLeftPosition) {
    using O = TFourPageSymbolsOrientation;
    if (a_topLeftPosition != uint8_t(TPrintBitmap_Option_TopLeftPosition::pbotlp_EvitaSpaziBianchiTraPagineContigue)) return {};
    if (a_count == 2) {
        const bool vert = a_orientation == O::fpso_Vert || a_orientation == O::fpso_Vert_Inverse;
        if (vert == a_turned) return vert ? (a_n == 1 ? Qt::LeftEdge : Qt::RightEdge) : (a_n == 1 ? Qt::RightEdge : Qt::LeftEdge);
        return Qt::BottomEdge;
    }
    if (a_count == 4) {
        // First number: right edge or left; second: bottom edge or top. Unturned, sheet 1 is the
        // top-left quarter and meets its neighbours at right and bottom. Turned, sheet 1 is the
        // top-right quarter and meets them at left and bottom, in line with the part order of
        // ChooseAutomatic.
        static const int kNo[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};  // 1: the far edge
        static const int kSi[4][2] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
        // Held to 1 to 4, so that the table is not read outside its rows.
        const int sheet = a_n < 1 ? 1 : a_n > 4 ? 4 : a_n;
        const int* k = (a_turned ? kSi : kNo)[sheet - 1];
        return Qt::Edges(k[0] ? Qt::RightEdge : Qt::LeftEdge) | (k[1] ? Qt::BottomEdge : Qt::TopEdge);
    }
    return {};
}

QRectF TFourPageLayout_Rules::AreaBesideTheMap(const QRectF& a_area, const QSizeF& a_page, double a_strip, bool a_frameTurned,
                                               bool a_atBottom) {
    // The strip is measured from the page's edge, so it overlaps the margin instead of adding to
    // it: with the area starting at 40 and a strip of 100, the picture starts at 100, not 140.
    QRectF r = a_area;
    if (!a_frameTurned) {
        if (a_atBottom) r.setBottom(std::min(r.bottom(), a_page.height() - a_strip));
        else r.setTop(std::max(r.top(), a_strip));
    } else {
        // The turned frame's top edge is the page's right one.
        if (a_atBottom) r.setLeft(std::max(r.left(), a_strip));
        else r.setRight(std::min(r.right(), a_page.width() - a_strip));
    }
    // A strip larger than the area would give negative sizes; 0 makes FitInto return an empty
    // rectangle.
    if (r.width() < 0) r.setWidth(0);
    if (r.height() < 0) r.setHeight(0);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TDrawFourPageBitmap::Ruota(QImage& a_bitmap) {
    // Changes the caller's picture, and the flag goes with it: a drawer that has turned the
    // picture does not turn it again in the fixed layouts when the same picture is drawn a second
    // time.
    a_bitmap = a_bitmap.transformed(QTransform().rotate(90));
    FBmpRotated = true;
}

// On a printer, map and caption follow the turned picture, so their frame is rotated too. Without
// a printer object they stay upright.
bool TDrawFourPageBitmap::FrameTurned() const { return FCanvas->IsPrinter() && FBmpRotated && FCanvas->Printer(); }

namespace DrawFourPageBitmap_Unit_detail {

// 0 stands for an unknown resolution, which Scale then passes over.
int32_t DpiAttivo(TPrinter* a_printer) {
    if (!a_printer || !a_printer->ActivePrinter()) return 0;
    const TPrinterDevice* d = a_printer->ActivePrinter();
    return d->DPIIndex >= 0 && d->DPIIndex < d->DPIList.size() ? d->DPIList[d->DPIIndex].X : 0;
}

}  // namespace DrawFourPageBitmap_Unit_detail

// The room for the picture on one sheet, after the strip for map and caption is taken off. Needs
// an open page, because the fonts are measured on the canvas. The fixed layouts pass a_joined as
// false and so keep the map at the top.
QRectF TDrawFourPageBitmap::AreaForPart(int a_n, int a_count, bool a_joined, bool& a_mapAtBottom) {
    const bool turned = FrameTurned();
    // The strip goes to the frame's far side where the sheet meets a neighbour at the frame's top.
    const Qt::Edges joined =
        a_joined ? TFourPageLayout_Rules::JoinedEdges(a_count, FSymbolOrientation, FBmpRotated, a_n, FTopLeftPosition) : Qt::Edges();
    a_mapAtBottom = joined & (turned ? Qt::RightEdge : Qt::TopEdge);
    TPrinter* printer = FCanvas->Printer();
    const TPrinterCanvasInfo& info = FCanvas->CanvasInfo();
    const double strip = TDrawFourPageSymbolsHelper::StripHeight(info, FCanvas->GetCanvas(), FSymbolOrientation, a_count,
                                                                 printer ? printer->CanvasScale() : 1.0,
                                                                 DrawFourPageBitmap_Unit_detail::DpiAttivo(printer));
    return TFourPageLayout_Rules::AreaBesideTheMap(FPrinterPageAvailableRect, QSizeF(info.Width, info.Height), strip, turned, a_mapAtBottom);
}

// Draws the frame line and the part first, then the map and caption. The second save and restore
// pair keeps the rotation away from what is drawn later.
void TDrawFourPageBitmap::Foglio(const QImage& a_bitmap, const QRect& a_part, const QRectF& a_dest, int a_n, int a_count,
                                 bool a_mapAtBottom) {
    QPainter* c = FCanvas->GetCanvas();
    c->save();
    c->setOpacity(1);
    c->setPen(QPen(QColor::fromRgba(0xFF444444), 1));
    c->setBrush(Qt::NoBrush);
    c->drawRect(a_dest);
    c->setRenderHint(QPainter::SmoothPixmapTransform);
    c->drawImage(a_dest, a_bitmap, QRectF(a_part));
    c->restore();
    FDestinazioni.append(a_dest);
    TPrinter* printer = FCanvas->Printer();
    const bool turned = FrameTurned();
    c->save();
    if (turned) TPrinterHelper::Rotate(printer, 90);
    const TPrinterCanvasInfo& info = FCanvas->CanvasInfo();
    // Rotated by 90 degrees, the frame is as wide as the page is high, hence the swapped size.
    TDrawFourPageSymbolsHelper().DrawPageSymbols(info, c, FSymbolOrientation, a_n, a_count, printer ? printer->CanvasScale() : 1.0,
                                                 DrawFourPageBitmap_Unit_detail::DpiAttivo(printer),
                                                 turned ? QSizeF(info.Height, info.Width) : QSizeF(info.Width, info.Height), a_mapAtBottom);
    c->restore();
}

// An error before BeginDoc succeeds just returns; one during drawing aborts the document. In both
// cases a_errore holds the first cause.
bool TDrawFourPageBitmap::DrawBitmap(QImage& a_bitmap, const QString& a_title, TPrintBitmap_Settings* a_settings, const QString& a_outputFile,
                                     TDrawFourPageBitmap_Canvas_Base& a_canvas, QString& a_errore) {
    using R = TFourPageLayout_Rules;
    a_errore.clear();
    FDestinazioni.clear();
    if (a_bitmap.isNull()) {
        a_errore = u"Nessuna immagine della spiaggia da stampare."_s;
        return false;
    }
    // Points to the caller's target, which is a local object in Print and DrawPreview. The helpers
    // that use it are therefore valid only during this call.
    FCanvas = &a_canvas;
    FCopies = a_settings && a_settings->Copies > 1 ? a_settings->Copies : 1;
    FPages = R::FromSettings(a_settings);
    FTopLeftPosition = a_settings ? uint8_t(a_settings->TopLeftPosition) : uint8_t(TPrintBitmap_Option_TopLeftPosition::pbotlp_CenterInAvailableSpace);
    FSymbolOrientation = TFourPageSymbolsOrientation::fpso_NotSpecified;
    TPrinter* printer = a_canvas.Printer();
    if (a_canvas.IsPrinter()) {
        // The printer is set up here already, ahead of the target's own start, because the
        // automatic layout needs the page size before the document begins.
        const QString name = a_settings && a_settings->SaveAsPDFFile_And_PrintToDeviceName ? u"CUPS-PDF"_s
                             : a_settings                                                ? a_settings->DeviceName
                                                                                         : QString();
        if (!(name.isEmpty() ? TPrinterHelper::SelectDefaultPrinter(printer, a_errore)
                             : TPrinterHelper::SetActivePrinter_ByDeviceName(printer, name, a_errore)))
            return false;
        printer->Orientation = TPrinterOrientation::poPortrait;
        printer->Copies = FCopies;
        printer->Title = a_title;
        a_canvas.PreparePrinterCanvasInfo(a_settings);
    }
    std::optional<R::TChoice> scelta;
    if (a_settings && a_settings->OrientationAuto) {
        if (printer) printer->Orientation = TPrinterOrientation::poPortrait;
        a_canvas.PreparePrinterCanvasInfo(a_settings);
        const QRectF area = a_canvas.FPrinterPageAvailableRect;
        // Chosen on the portrait page before the document starts, as the choice depends on the
        // proportions of the printable area.
        scelta = R::ChooseAutomatic(FPages, a_bitmap.width(), a_bitmap.height(), area.width(), area.height());
    }
    if (!a_canvas.BeginDoc(a_settings, a_outputFile, a_errore)) return false;
    // Copied only now, because BeginDoc computes the area again for the page that is really
    // printed; sizes taken earlier may differ.
    FPrinterPageAvailableRect = a_canvas.FPrinterPageAvailableRect;
    const QRectF& area = FPrinterPageAvailableRect;
    try {
        if (scelta) {
            // Before the first sheet, since the parts of the choice are cut from the turned
            // picture.
            if (scelta->Rotate) Ruota(a_bitmap);
            FSymbolOrientation = scelta->Orientation;
            const int N = int(scelta->Parts.size());
            for (int n = 1; n <= N; ++n) {
                const QRect part = scelta->Parts[n - 1];
                bool mapAtBottom = false;
                const QRectF room = AreaForPart(n, N, true, mapAtBottom);
                const QRectF D = R::FitInto(QSizeF(part.size()), room);
                Foglio(a_bitmap, part, R::PlaceAutomatic(D, room, N, FSymbolOrientation, FBmpRotated, n, FTopLeftPosition), n, N,
                       mapAtBottom);
                // No page is added after the last sheet, which would print a blank one.
                if (n < N && !a_canvas.NewPage()) throw Exception(u"Non è possibile aggiungere una pagina alla stampa."_s);
            }
        } else {
            // The turn precedes the split, so that the parts are cut from the picture as it will
            // be drawn.
            if (!FBmpRotated && R::StandardRotate(FPages, a_bitmap.width(), a_bitmap.height(), area.width(), area.height())) Ruota(a_bitmap);
            const QList<QRect> parts = R::Split(FPages, a_bitmap.width(), a_bitmap.height());
            if (FPages == TFourPageLayout::fpl_Four && parts.size() != 4)
                throw Exception(Format(u"PrintBitmap_FourPages Length: %d."_s, {int(parts.size())}));
            const int N = int(parts.size());
            for (int n = 1; n <= N; ++n) {
                bool mapAtBottom = false;
                const QRectF room = AreaForPart(n, N, false, mapAtBottom);
                const QRectF D = R::FitInto(QSizeF(parts[n - 1].size()), room);
                // The corner position counts for several sheets; a single one stays centred.
                const bool zero = N > 1 && FTopLeftPosition == uint8_t(TPrintBitmap_Option_TopLeftPosition::pbotlp_Zero);
                Foglio(a_bitmap, parts[n - 1], zero ? QRectF(room.topLeft(), D.size()) : D, n, N, mapAtBottom);
                if (n < N && !a_canvas.NewPage()) throw Exception(u"Non è possibile aggiungere una pagina alla stampa."_s);
            }
        }
    } catch (const std::exception& e) {
        // The abort's own text is dropped in favour of the exception's.
        QString ignora;
        a_canvas.Abort(ignora);
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
    return a_canvas.EndDoc(a_errore);
}

bool TDrawFourPageBitmap::Print(QImage& a_bitmap, const QString& a_title, TPrintBitmap_Settings* a_settings, QString& a_errore) {
    a_errore.clear();
    QString proxy;
    if (a_settings && a_settings->SaveAsPDFFile_And_PrintToDeviceName) {
        proxy = TCartellaTemporaneaPrivata::FilePath(u"proxy.pdf"_s);
        // A file left by an earlier run would pass the check for existence further down.
        if (!proxy.isEmpty()) QFile::remove(proxy);
        else proxy = u"proxy.pdf"_s;  // still refused by the printer target
    }
    TDrawFourPageBitmap_Canvas_Print target;
    const bool ok = DrawBitmap(a_bitmap, a_title, a_settings, proxy, target, a_errore);
    if (!ok) {
        if (!proxy.isEmpty() && QFileInfo::exists(proxy)) QFile::remove(proxy);
        return false;
    }
    if (!proxy.isEmpty()) {
        QThread::msleep(100);
        bool exists = false;
        // After the fixed 100 ms the file gets up to 100 more looks, 1 ms apart, since it may
        // appear only after the job was handed over.
        for (int i = 0; i < 100 && !(exists = QFileInfo::exists(proxy)); ++i) QThread::msleep(1);
        if (!exists) {
            a_errore = u"Errore: Impossibile creare la stampa di appoggio in formato PDF."_s;
            return false;
        }
        a_errore = u"Funzione disponibile solo per Windows."_s;
    }
    return true;
}

// The images are moved out of the local target, so they outlive it. a_bitmap may come back turned.
std::unique_ptr<TDrawPreviewResult> TDrawFourPageBitmap::DrawPreview(QImage& a_bitmap, TPrintBitmap_Settings* a_settings, QString& a_errore) {
    TDrawFourPageBitmap_Canvas_Preview target;
    if (!DrawBitmap(a_bitmap, QString(), a_settings, QString(), target, a_errore)) return nullptr;
    return target.ExtractPreviewResult();
}

// The marker path is only checked for being empty; the picture itself comes from memory. It is
// taken out, not copied, so after this call, failed or not, it has to be rendered again.
bool StampaSpiaggiaComeImmagine(const QString& a_markerPath, TPrintBitmap_Settings* a_settings, QString& a_errore) {
    a_errore.clear();
    if (a_markerPath.isEmpty()) return false;
    std::unique_ptr<QImage> picture = TDisegnaSpiaggia_PerStampa::PrendiBitmapSpiaggiaPerStampa();
    if (!picture || picture->isNull()) {
        a_errore = u"Nessuna immagine della spiaggia da stampare: generarla di nuovo."_s;
        return false;
    }
    TDrawFourPageBitmap drawer;
    const QString title = u"Calvexa: Situazione Spiaggia"_s;
    bool ok = drawer.Print(*picture, title, a_settings, a_errore);
    if (!ok && a_settings && a_settings->SaveAsPDFFile_And_PrintToDeviceName) {
        // The second attempt goes straight to the device named in the settings. The flag stays off
        // in the caller's settings afterwards.
        a_settings->SaveAsPDFFile_And_PrintToDeviceName = false;
        ok = drawer.Print(*picture, title, a_settings, a_errore);
    }
    return ok;
}
