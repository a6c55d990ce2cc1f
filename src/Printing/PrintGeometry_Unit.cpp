/*
 * Holds the paper tables and the arithmetic that turns a sheet and its margins into a printable
 * area, and builds the elements and bands of a receipt. Two page-size enumerations number the same
 * formats differently, so each has its own tables and a value must not be cast from one to the
 * other. Areas are worked out in centimetres from the document page size, while the printer's
 * sheet is given in points, inches, millimetres or centimetres. Receipt elements start from
 * CreateLeft and are handed to a band, which owns them as the model owns its bands; the pointers
 * returned are borrowed.
 */
#include "Printing/PrintGeometry_Unit.h"

#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The value must fit in 32 bits, since
// converting a larger one has no defined result.
int32_t PrintRound(double a_value) { return int32_t(std::nearbyint(a_value)); }

QSizeF TPageSizeEnumHelper::PageSize_to_Cm(TPrinterPageSizeEnum a_size, bool a_landscape) {
    QSizeF s;
    switch (a_size) {
        // The sizes are float literals widened to double, so PageSize_to_WidthCm and
        // PageSize_to_HeightCm get exactly the same float back when they narrow them.
        case TPrinterPageSizeEnum::pps_A4: s = QSizeF(double(21.0f), double(29.7f)); break;
        case TPrinterPageSizeEnum::pps_A5: s = QSizeF(double(14.8f), double(21.0f)); break;
        case TPrinterPageSizeEnum::pps_A6: s = QSizeF(double(10.5f), double(14.8f)); break;
        default: return QSizeF(0, 0);
    }
    // The tables are portrait; landscape swaps the sides, so A4 becomes 29.7 by 21.0.
    return a_landscape ? s.transposed() : s;
}

float TPageSizeEnumHelper::PageSize_to_WidthCm(TPrinterPageSizeEnum a_size) {
    return float(PageSize_to_Cm(a_size, false).width());
}

float TPageSizeEnumHelper::PageSize_to_HeightCm(TPrinterPageSizeEnum a_size) {
    return float(PageSize_to_Cm(a_size, false).height());
}

// Portrait whole points: the A4 width of 21.0 cm is 21.0 / 2.54 * 72 = 595.3, kept as 595. Unlike
// Tabella, this function does not read the unspecified size as A4.
QSizeF TPaperSizeHelper::PaperSizeEnum_to_NSSize_inches_dpi(TPrinterPageSize APaperSize) {
    switch (APaperSize) {
        case TPrinterPageSize::pps_A3: return QSizeF(842, 1190);
        case TPrinterPageSize::pps_A4: return QSizeF(595, 842);
        case TPrinterPageSize::pps_A5: return QSizeF(420, 595);
        case TPrinterPageSize::pps_A6: return QSizeF(298, 420);
        default: throw Exception(Format(u"PaperSizeEnum_to_NSSize_inches_dpi() PaperSize: %d"_s, {int(APaperSize)}));
    }
}

namespace PrintGeometry_Unit_detail {
// One portrait table serves the inch, millimetre and centimetre functions. Landscape swaps x and y
// at the end, so A4 in millimetres goes from (210, 297) to (297, 210). The inches are rounded to
// one decimal, so exact work should start from the millimetres.
QPointF Tabella(TPrinterPageSize APaperSize, bool APortrait, bool a_mm) {
    QPointF p;
    switch (APaperSize) {
        case TPrinterPageSize::pps_A3: p = a_mm ? QPointF(297, 420) : QPointF(11.7, 16.5); break;
        case TPrinterPageSize::pps_NotSpecified:
        case TPrinterPageSize::pps_A4: p = a_mm ? QPointF(210, 297) : QPointF(8.3, 11.7); break;
        case TPrinterPageSize::pps_A5: p = a_mm ? QPointF(148, 210) : QPointF(5.8, 8.3); break;
        case TPrinterPageSize::pps_A6: p = a_mm ? QPointF(105, 148) : QPointF(4.1, 5.8); break;
        default: throw Exception(u"Error Message"_s);
    }
    return APortrait ? p : QPointF(p.y(), p.x());
}
}  // namespace PrintGeometry_Unit_detail

using PrintGeometry_Unit_detail::Tabella;

QPointF TPaperSizeHelper::PaperSizeEnum_to_inches(TPrinterPageSize APaperSize, bool APortrait) {
    return Tabella(APaperSize, APortrait, false);
}

QPointF TPaperSizeHelper::PaperSizeEnum_to_mm(TPrinterPageSize APaperSize, bool APortrait) {
    return Tabella(APaperSize, APortrait, true);
}

QPointF TPaperSizeHelper::PaperSizeEnum_to_cm(TPrinterPageSize APaperSize, bool APortrait) {
    // Centimetres come from the millimetre table and so lose nothing to the rounded inches: A5
    // portrait is 148 / 10 = 14.8 wide.
    return Tabella(APaperSize, APortrait, true) / 10.0;
}

QString TGrigliaArredi_Stampa_PrinterOrientationEnum_Helper::ToDisplayText(TGrigliaArredi_Stampa_PrinterOrientationEnum a_value) {
    switch (a_value) {
        case TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_NonSpecificato: return TTraduci::Id(2865);
        case TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait: return TTraduci::Id(2866);
        case TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape: return TTraduci::Id(2867);
    }
    return Format(u"%d"_s, {int(a_value)});
}

TPrinterOrientation TGrigliaArredi_Stampa_PrinterOrientationEnum_Helper::ToPrinterOrientation(
    TGrigliaArredi_Stampa_PrinterOrientationEnum a_value, TPrinterOrientation a_default, const TPrinterOrientation* a_current) {
    switch (a_value) {
        case TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait: return TPrinterOrientation::poPortrait;
        case TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape: return TPrinterOrientation::poLandscape;
        case TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_NonSpecificato: return a_current ? *a_current : a_default;
    }
    // Reached by a value outside the enumeration, which takes a_default even when a_current is
    // given.
    return a_default;
}

// The margins belong to the sheet as turned: in landscape, left and right are taken from the long
// side. The size is settled before the first field is written, which is what keeps the record
// whole when the orientation is refused.
void TPrintableAreaCm_Rec::Prepare(TPrinterPageSizeEnum a_pageSize, TPrinterOrientation a_orientation,
                                   float a_marginLeft_cm, float a_marginTop_cm, float a_marginRight_cm,
                                   float a_marginBottom_cm) {
    QSizeF s;
    if (a_orientation == TPrinterOrientation::poPortrait)
        s = TPageSizeEnumHelper::PageSize_to_Cm(a_pageSize, false);
    else if (a_orientation == TPrinterOrientation::poLandscape)
        s = TPageSizeEnumHelper::PageSize_to_Cm(a_pageSize, true);
    else
        throw Exception(u"Error Message"_s);
    PageStartX_Cm = a_marginLeft_cm;
    PageStartY_Cm = a_marginTop_cm;
    // A4 portrait with 2 cm left and 1 cm right leaves 21.0 - 3.0 = 18.0. An unspecified page size
    // counts as 0 by 0, so with margins the result is negative; it is not clamped.
    PageAvailableWidth_Cm = float(s.width()) - (a_marginLeft_cm + a_marginRight_cm);
    PageAvailableHeight_Cm = float(s.height()) - (a_marginTop_cm + a_marginBottom_cm);
}

float TPrinterPageDescription::GetAvailableWidthCm() const {
    return TPageSizeEnumHelper::PageSize_to_WidthCm(Size) - (MarginLeft_cm + MarginRight_cm);
}

float TPrinterPageDescription::GetAvailableHeightCm() const {
    return TPageSizeEnumHelper::PageSize_to_HeightCm(Size) - (MarginTop_cm + MarginBottom_cm);
}

// The other factories all end up here, so a default changed here reaches them too. FontSize stays
// 0 and FontBold false unless the caller sets them.
std::unique_ptr<TElementoDaStampare> TElementoDaStampare::CreateLeft(int32_t x_mm, int32_t y_mm, int32_t w_mm,
                                                                     int32_t h_mm, const QString& a_text,
                                                                     uint32_t a_backgroundColor, bool a_drawBox) {
    auto e = std::make_unique<TElementoDaStampare>();
    e->X_MM = x_mm;
    e->Y_MM = y_mm;
    e->W_MM = w_mm;
    e->H_MM = h_mm;
    e->Text = a_text;
    e->BackgroundColor = a_backgroundColor;
    e->FBox.Visible = a_drawBox;
    e->Color = 0xFF000000u;
    e->WordWrap = true;
    e->HAlign = TTextAlign::Leading;
    e->VAlign = TTextAlign::Center;
    return e;
}

std::unique_ptr<TElementoDaStampare> TElementoDaStampare::CreateLeft_FromX(int32_t x_mm, int32_t w_mm,
                                                                           const QString& a_text,
                                                                           uint32_t a_backgroundColor, bool a_drawBox) {
    // Height 0 lets the element fill its band, and y 0 starts it at the band's top.
    return CreateLeft(x_mm, 0, w_mm, 0, a_text, a_backgroundColor, a_drawBox);
}

std::unique_ptr<TElementoDaStampare> TElementoDaStampare::CreateLeft_FromZero(int32_t w_mm, const QString& a_text,
                                                                              uint32_t a_backgroundColor,
                                                                              bool a_drawBox) {
    return CreateLeft_FromX(0, w_mm, a_text, a_backgroundColor, a_drawBox);
}

// The box starts at x 0 and the text is pushed to its right edge, so a column further right needs
// X_MM set afterwards. Wrapping is switched off again after CreateLeft turned it on.
std::unique_ptr<TElementoDaStampare> TElementoDaStampare::CreateRight(int32_t w_mm, int32_t h_mm, const QString& a_text,
                                                                      uint32_t a_backgroundColor, bool a_drawBox) {
    auto e = CreateLeft(0, 0, w_mm, h_mm, a_text, a_backgroundColor, a_drawBox);
    e->WordWrap = false;
    e->HAlign = TTextAlign::Trailing;
    return e;
}

TElementoDaStampare* TPE_OrizontalBand::FindItemByText(const QString& AText) const {
    // FItems is public and may be filled without Add, hence the check for null entries. With equal
    // texts the earliest element wins.
    for (const auto& e : FItems)
        if (e && e->Text == AText) return e.get();
    return nullptr;
}

// The band takes ownership. The returned pointer survives later additions, because the vector
// moves the owning pointers and not the elements; it ends when the element is removed.
TElementoDaStampare* TPE_OrizontalBand::Add(std::unique_ptr<TElementoDaStampare> a_item) {
    if (!a_item) return nullptr;
    FItems.push_back(std::move(a_item));
    return FItems.back().get();
}

// The new band is visible but has height 0 until the caller sets it through the returned pointer.
TPE_OrizontalBand* TRicevuta_ModelloDiStampa::AddBand() {
    FBands.push_back(std::make_unique<TPE_OrizontalBand>());
    return FBands.back().get();
}

float TRicevuta_ModelloDiStampa::CalcolaAltezzaCmDelleBandeSuccessiveA(int32_t a_band_index_b0) const {
    float h = 0;
    // Clamping at 0 keeps a negative index from turning into a huge unsigned one. With heights 3,
    // 5 and 2, index 0 gives 7, index -1 gives 10 and the last index gives 0. The entries must not
    // be null.
    for (size_t i = size_t(std::max(a_band_index_b0 + 1, 0)); i < FBands.size(); ++i) h += FBands[i]->FHeight_cm;
    return h;
}
