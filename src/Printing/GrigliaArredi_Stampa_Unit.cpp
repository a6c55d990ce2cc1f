/*
 * Cuts the furnishings grid into A4 sheets and paints them, either on a Qt paged device or through
 * the application's own printer object. Both Print methods refuse an empty model, settle the
 * orientation, work out the area the margins leave and build a TGrigliaArredi_Stampa_Clip, all
 * before a document begins. DisegnaFogli then walks the sheets of that cutting and draws the
 * header and the cells of each. Sizes stay in centimetres until TDisegno turns them into device
 * units, and texts are fitted to their bands by lowering the point size. Refusals and failures
 * come back as false with a text for the operator in a_errore.
 */
#include "Printing/GrigliaArredi_Stampa_Unit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Foundation/Format_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

// Differs from Default in that it does not touch the fixed-page fields, which keep the initial
// values of the type.
TGrigliaArredi_Stampa_Cfg TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault() {
    TGrigliaArredi_Stampa_Cfg c;
    c.FShowPrintDialog = true;
    c.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape;
    c.FMargin = TPrint_PageMargin{2.5f, 2.5f, 2.0f, 2.0f};
    c.FHeaderVisible = true;
    c.FCellWidth_Cm = 2;
    c.FCellHeight_Cm = 2;
    c.FCell_HDistance_Cm = 0.1f;
    c.FCell_VDistance_Cm = 0.1f;
    c.FCellContent_FontSize = Currency::FromInt64(10);
    return c;
}

TGrigliaArredi_Stampa_Cfg TGrigliaArredi_Stampa_Cfg_Factory::Default() {
    TGrigliaArredi_Stampa_Cfg c;
    c.FShowPrintDialog = true;
    c.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape;
    c.FMargin = TPrint_PageMargin{2.5f, 2.5f, 2.0f, 2.0f};
    c.FHeaderVisible = true;
    // Fixed pages make the cutting take its cell size from the printable area: here one sheet down
    // and four across. The cell sizes and gaps set below are what the other way of cutting uses.
    c.FUseFixedPages = true;
    c.FFixedPages_Rows = 1;
    c.FFixedPages_Columns = 4;
    c.FCellWidth_Cm = 2;
    c.FCellHeight_Cm = 2;
    c.FCell_HDistance_Cm = 0.1f;
    c.FCell_VDistance_Cm = 0.1f;
    c.FCellContent_FontSize = Currency::FromInt64(10);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Cutting

namespace GrigliaArredi_Stampa_Unit_detail {

// Division rounded up: 10 cells at 4 per sheet need (10 + 3) / 4 = 3 sheets. A divisor of 0 or
// less gives 0 instead of dividing.
int32_t ArrotondaSu(int32_t a, int32_t b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of size a_cella with gaps a_spazio fit in a_disponibile, at most a_max; 0 when
// not even one fits.
int32_t QuanteCelle(double a_disponibile, double a_cella, double a_spazio, int32_t a_max) {
    if (a_max <= 0 || a_cella <= 0) return 0;
    int32_t k = 0;
    double resto = a_disponibile;
    // The gap is taken off from the second cell on, since n cells have n - 1 gaps between them.
    // With 10 cm, cells of 2 and gaps of 0.1, the rest goes 8, 5.9, 3.8, 1.7 and the answer is 4;
    // a fifth cell would need 10.4 cm.
    while (resto >= a_cella) {
        if (k > 0) resto -= a_spazio;
        resto -= a_cella;
        // A cell that fits without its gap but not with it takes the rest below 0 here and is not
        // counted. The test on a_max also ends the loop early when the sheet could hold far more
        // cells than the grid has.
        if (resto < 0 || k >= a_max) break;
        ++k;
    }
    return std::min(k, a_max);
}

// Per-sheet count and last-sheet count of a fixed number of sheets.
void Fisse(int32_t a_totale, int32_t a_fogli, int32_t& a_perFoglio, int32_t& a_ultimo) {
    // Cells are shared out rounded up, so the last sheet gets what is left: 10 columns on 4 sheets
    // give 3 per sheet and 1 on the last.
    a_perFoglio = (a_totale <= 0 || a_fogli <= 0) ? 0 : a_fogli == 1 ? a_totale : ArrotondaSu(a_totale, a_fogli);
    a_ultimo = 0;
    if (a_fogli >= 2) {
        // With more sheets than the cells can fill, the last count goes negative: 5 columns on 4
        // sheets give 2 per sheet and 5 - 6 = -1. DisegnaFogli relies on that sign to leave the
        // sheet out.
        a_ultimo = a_totale - (a_fogli - 1) * a_perFoglio;
        if (a_ultimo == 0) a_ultimo = a_perFoglio;
    }
}

}  // namespace GrigliaArredi_Stampa_Unit_detail

TGrigliaArredi_Stampa_Clip::TGrigliaArredi_Stampa_Clip(int32_t a_totalRowsCount, int32_t a_totalColumnsCount,
                                                       const TGrigliaArredi_Stampa_Cfg& ACfg, double a_w, double a_h)
    : FTotalRowsCount(a_totalRowsCount), FTotalColumnsCount(a_totalColumnsCount), FUseFixedPages(ACfg.FUseFixedPages) {
    namespace D = GrigliaArredi_Stampa_Unit_detail;
    const int32_t R = a_totalRowsCount, C = a_totalColumnsCount;
    if (FUseFixedPages) {
        // Held to the screen's choices: a configuration made in code cannot ask for millions of
        // sheets, nor for none (sheets count from 1; none would print nothing and answer success).
        using L = TGrigliaArredi_Stampa_Cfg_Limiti;
        FNumeroDiPagine_H = std::clamp(ACfg.FFixedPages_Columns, 1, L::kPagineFisse_MaxColonne);
        FNumeroDiPagine_V = std::clamp(ACfg.FFixedPages_Rows, 1, L::kPagineFisse_MaxRighe);
        D::Fisse(C, FNumeroDiPagine_H, FColumnsCount, FColumnsCount_LastPage);
        D::Fisse(R, FNumeroDiPagine_V, FRowsCount, FRowsCount_LastPage);
        // The cells of a full sheet share the whole area with no gaps: 3 columns on 24 cm are 8 cm
        // wide each. A count of 0 gives size 0, which also avoids a division by zero.
        FFixedPages_Cell_Width = FColumnsCount > 0 && a_w > 0 ? a_w / FColumnsCount : 0;
        FFixedPages_Cell_Height = FRowsCount > 0 && a_h > 0 ? a_h / FRowsCount : 0;
    } else {
        // The last argument is the grid's own size, so a small grid on a large sheet reports its
        // real number of columns, not the number that would fit.
        FColumnsCount = D::QuanteCelle(a_w, ACfg.FCellWidth_Cm, ACfg.FCell_HDistance_Cm, C);
        FRowsCount = D::QuanteCelle(a_h, ACfg.FCellHeight_Cm, ACfg.FCell_VDistance_Cm, R);
        // A cell wider (taller) than the sheet: the grid is not cut at all.
        if ((C > 0 && FColumnsCount <= 0) || (R > 0 && FRowsCount <= 0)) {
            // Leaving here means no sheet is added to FItems. The callers must ask Tagliabile
            // before drawing, as both Print methods do.
            FNonTagliabile = true;
            FColumnsCount = FRowsCount = 0;
            return;
        }
        FNumeroDiPagine_H = C <= 0 ? 0 : D::ArrotondaSu(C, FColumnsCount);
        FNumeroDiPagine_V = R <= 0 ? 0 : D::ArrotondaSu(R, FRowsCount);
        // With 10 columns at 4 per sheet there are 3 sheets and the last holds 10 - 2 * 4 = 2. On
        // a single sheet the value is 0 and unused, because the loop below then takes the ordinary
        // count.
        FColumnsCount_LastPage = FNumeroDiPagine_H >= 2 ? C - (FNumeroDiPagine_H - 1) * FColumnsCount : 0;
        FRowsCount_LastPage = FNumeroDiPagine_V >= 2 ? R - (FNumeroDiPagine_V - 1) * FRowsCount : 0;
    }
    FNumeroDiPagine = FNumeroDiPagine_H * FNumeroDiPagine_V;
    int32_t riga0 = 0;
    // Sheets are listed across first, then down, and this is also the order they are printed in.
    // riga0 and colonna0 add up the counts already given out, so each sheet starts at the cell
    // after the previous one's last.
    for (int32_t v = 0; v < FNumeroDiPagine_V; ++v) {
        const int32_t righe = (v == FNumeroDiPagine_V - 1 && FNumeroDiPagine_V >= 2) ? FRowsCount_LastPage : FRowsCount;
        int32_t colonna0 = 0;
        for (int32_t u = 0; u < FNumeroDiPagine_H; ++u) {
            const int32_t colonne = (u == FNumeroDiPagine_H - 1 && FNumeroDiPagine_H >= 2) ? FColumnsCount_LastPage : FColumnsCount;
            FItems.push_back({u, v, colonna0, colonne, riga0, righe});
            colonna0 += colonne;
        }
        riga0 += righe;
    }
}

// ---------------------------------------------------------------------------------------------
// Printing

QString TGrigliaArredi_Stampa::TestoPagina(int32_t a_h, int32_t a_pagineH, int32_t a_v, int32_t a_pagineV) {
    // The indexes come in from 0 and are shown from 1: sheet 1 of 4 across and 0 of 1 down reads
    // "Pagina x: 2 di 4, y: 1 di 1". A single sheet gets the short form.
    if (a_pagineH * a_pagineV <= 1) return u"Pagina 1 di 1"_s;
    return Format(u"Pagina x: %d di %d, y: %d di %d"_s, {int(a_h + 1), int(a_pagineH), int(a_v + 1), int(a_pagineV)});
}

namespace GrigliaArredi_Stampa_Unit_detail {

// What the drawing functions share: the painter, the device that texts are measured on, and its
// density. AdattaTesto fills in the device alone, so Adatta must not use the painter or the
// density.
struct TDisegno {
    QPainter* P = nullptr;
    QPaintDevice* Device = nullptr;
    double DpiX = 0, DpiY = 0;
    // An inch is 2.54 cm, so at 300 dots per inch 2 cm become about 236.2 units. Across and down
    // have their own density, hence two functions.
    double Px(double a_cm) const { return a_cm / 2.54 * DpiX; }
    double Py(double a_cm) const { return a_cm / 2.54 * DpiY; }
};

// The edges are rounded, not the width, so that cells sharing an edge meet on the same pixel. Two
// cells of 10.4 starting at 10.4 become 10 to 21 and 21 to 31, with neither a gap nor an overlap;
// rounded widths would drift apart.
QRectF AllineaAiPixel(const QRectF& a_r) {
    return QRectF(QPointF(std::round(a_r.left()), std::round(a_r.top())), QPointF(std::round(a_r.right()), std::round(a_r.bottom())));
}

QColor Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb); }

// The largest size from a_inizio down (whole points, not under 4) at which the text fits the band.
double Adatta(const TDisegno& d, QFont& a_font, const QString& a_testo, const QRectF& a_banda, bool a_aCapo, double a_inizio) {
    double size = a_inizio <= 0 ? 13 : a_inizio;
    // Set before the early return, so the caller's font has a definite size even when there is no
    // text. The font is changed in place: Testo draws with what this function leaves in it.
    a_font.setPointSizeF(size);
    if (a_testo.isEmpty()) return size;
    const int flags = a_aCapo ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
    while (size > 4) {
        a_font.setPointSizeF(size);
        const QFontMetricsF fm(a_font, d.Device);
        // The height offered is practically unlimited, so the rectangle returned tells how tall
        // the text really becomes at the band's width. The band's height is compared afterwards.
        const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, a_banda.width()), 1e6), flags, a_testo);
        // A word wider than the band does not fit either, wrapped or not.
        if (r.height() <= a_banda.height() && r.width() <= a_banda.width() + 0.5) break;
        size -= 1;
    }
    // Text fitting stops at 4 points: a text still too tall is drawn at that size, clipped.
    a_font.setPointSizeF(size);
    return size;
}

}  // namespace GrigliaArredi_Stampa_Unit_detail

double TGrigliaArredi_Stampa::AdattaTesto(QPaintDevice* a_device, const QString& a_testo, double a_bandaW, double a_bandaH,
                                          bool a_grassetto, bool a_aCapo, double a_inizio) {
    // Measures with the same font family and the same fitting loop as Testo, so the size returned
    // is the one a print on that device would choose for the same text and band. Nothing is drawn
    // and no painter is needed.
    GrigliaArredi_Stampa_Unit_detail::TDisegno d;
    d.Device = a_device;
    QFont f(u"Arial"_s);
    f.setBold(a_grassetto);
    return GrigliaArredi_Stampa_Unit_detail::Adatta(d, f, a_testo, QRectF(0, 0, a_bandaW, a_bandaH), a_aCapo, a_inizio);
}

namespace GrigliaArredi_Stampa_Unit_detail {

void Testo(const TDisegno& d, const QString& a_testo, const QRectF& a_banda, bool a_grassetto, bool a_centrato, bool a_aCapo,
           bool a_barrato, const QColor& a_colore, double a_size) {
    if (a_testo.isEmpty() || a_banda.height() <= 0 || a_banda.width() <= 0) return;
    QFont f(u"Arial"_s);
    f.setBold(a_grassetto);
    f.setStrikeOut(a_barrato);
    // a_size is where the fitting starts, so the text may come out smaller but not larger than
    // asked.
    Adatta(d, f, a_testo, a_banda, a_aCapo, a_size);
    d.P->setFont(f);
    d.P->setPen(a_colore);
    const int flags = (a_centrato ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | (a_aCapo ? Qt::TextWordWrap : Qt::TextSingleLine);
    // A text still too tall at the smallest size stays inside its band.
    d.P->save();
    // The clip is intersected with whatever is already set, and the save and restore around it
    // keep it from limiting the next band or cell.
    d.P->setClipRect(a_banda, Qt::IntersectClip);
    d.P->drawText(a_banda, flags, a_testo);
    d.P->restore();
}

void Cella(const TDisegno& d, TGrigliaArredi_Stampa_Quale_Enum a_quale, const TGrigliaArredi_Stampa_Cfg& a_cfg,
           const TGrigliaArredi_Model_Item* a_item, const QRectF& q, double a_base) {
    // A grid position without an item stays blank.
    if (!a_item) return;
    const bool soloLiberi = a_quale == TGrigliaArredi_Stampa_Quale_Enum::gasq_SoloPostiLiberi;
    // The line is 0.02 cm thick but never under one device unit, so it does not vanish at low
    // density.
    const double penna = std::max(1.0, d.Px(0.02));
    if (soloLiberi) {
        d.P->setPen(QPen(a_item->FIsFree ? QColor(Qt::black) : Colore(0xFFEEEEEE), penna));
        d.P->setBrush(Qt::NoBrush);
        d.P->drawRect(q);
    } else {
        // Light grey stays for an item that is neither free nor occupied. The occupied test comes
        // second and wins when both flags are set.
        uint32_t c = 0xFFEEEEEE;
        if (a_item->FIsFree) c = a_cfg.FDrawColors ? 0xFF90EE90 : 0xFFAAAAAA;
        if (a_item->FIsOccupaid) c = a_cfg.FDrawColors ? 0xFFFFB6C1 : 0xFF333333;
        if (a_cfg.FDrawCellBackground) {
            d.P->fillRect(q, Colore(c));
        } else {
            d.P->setPen(QPen(Colore(c), penna));
            d.P->setBrush(Qt::NoBrush);
            d.P->drawRect(q);
        }
    }
    // The height is split in five equal bands: one for the label, two for the resources, one for
    // the guest and one for the date. In a cell 2 cm tall each band is 0.4 cm.
    const double h5 = q.height() / 5;
    // The texts keep off the cell's sides.
    const double lato = q.width() > d.Px(0.4) ? d.Px(0.05) : 0;
    auto banda = [&](int a_da, int a_n) {
        return AllineaAiPixel(QRectF(q.left() + lato, q.top() + h5 * a_da, q.width() - 2 * lato, h5 * a_n));
    };
    const bool libero = a_item->FIsFree;
    QColor coloreEtichetta = Qt::black;
    if (!libero) coloreEtichetta = soloLiberi ? Colore(0xFF555555) : (a_cfg.FDrawColors ? Colore(0xFFFF0000) : Colore(0xFF333333));
    // The label starts one point above the base size and the guest and date one below: a base of
    // 10 gives 11, 10, 9 and 9 before fitting. Anything not free has its label struck through.
    Testo(d, a_item->FTextCell, banda(0, 1), true, true, false, !libero, coloreEtichetta, a_base + 1);
    // A print of the free places stops at the label, so resources, guests and dates do not appear
    // on it.
    if (soloLiberi) return;
    Testo(d, a_item->FTextResources, banda(1, 2), false, false, true, false, Qt::black, a_base);
    Testo(d, a_item->FTextGuest, banda(3, 1), false, false, false, false, Qt::black, a_base - 1);
    Testo(d, a_item->FTextDate, banda(4, 1), false, false, false, false, Qt::black, a_base - 1);
}

// The page text at the header's left and the title centred, at one size: the title moves right
// of the page text rather than over it, and both are made smaller when the line cannot hold them.
void Intestazione(const TDisegno& d, const TGrigliaArredi_Stampa_Cfg& a_cfg, const QRectF& r, const QString& a_pagina,
                  const QString& a_titolo) {
    QFont f(u"Arial"_s);
    f.setPointSizeF(a_cfg.FHeaderFontSize > Currency() ? a_cfg.FHeaderFontSize.ToDouble() : 12);
    const double gap = d.Px(0.5);
    // Widths are measured again after the size changes, since the positions below depend on them.
    const auto larghezze = [&](double& a_pagina_w, double& a_titolo_w) {
        const QFontMetricsF fm(f, d.Device);
        a_pagina_w = fm.horizontalAdvance(a_pagina);
        a_titolo_w = a_titolo.isEmpty() ? 0 : fm.horizontalAdvance(a_titolo);
    };
    double wp = 0, wt = 0;
    larghezze(wp, wt);
    const double serve = wp + (wt > 0 ? gap + wt : 0);
    if (serve > r.width() && serve > 0) {
        // The size shrinks in proportion: a line needing 24 cm in 20 cm at 12 points goes to 10.
        // It stops at 4 points.
        f.setPointSizeF(std::max(4.0, f.pointSizeF() * r.width() / serve));
        larghezze(wp, wt);
    }
    d.P->setFont(f);
    d.P->setPen(a_cfg.FHeaderFontColor == 0 ? QColor(Qt::black) : Colore(a_cfg.FHeaderFontColor));
    d.P->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, a_pagina);
    if (wt <= 0) return;
    const double centrato = r.left() + (r.width() - wt) / 2;
    // Centred unless that would touch the page text: in 20 cm, a title of 10 would start at 5, but
    // after a page text of 5 and the gap of 0.5 it starts at 5.5. The limit at the right edge is
    // applied last and wins, which matters after shrinking because the gap itself is not scaled.
    const double left = std::min(std::max(centrato, r.left() + wp + gap), r.right() - wt);
    d.P->drawText(QRectF(left, r.top(), wt + 1, r.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, a_titolo);
}

double FontBase(const TGrigliaArredi_Stampa_Cfg& a_cfg) {
    // A configured size above 0 is rounded to a whole point, as the fitting goes down one point at
    // a time. Otherwise the size follows the configured cell width: 2 cm gives 9, 2.5 cm gives 10,
    // anything under 2 cm gives 8.
    if (a_cfg.FCellContent_FontSize > Currency()) return std::nearbyint(a_cfg.FCellContent_FontSize.ToDouble());
    const double w = a_cfg.FCellWidth_Cm;
    return w >= 5 ? 13 : w >= 4 ? 12 : w >= 3 ? 11 : w >= 2.5 ? 10 : w >= 2 ? 9 : 8;
}

}  // namespace GrigliaArredi_Stampa_Unit_detail

namespace GrigliaArredi_Stampa_Unit_detail {

// The printable area of an A4 sheet under the margins; false with the reason when nothing is left.
bool AreaStampabile(const TGrigliaArredi_Stampa_Cfg& a_cfg, bool a_orizzontale, double& a_areaW, double& a_areaH, QString& a_errore) {
    const double cartaW = a_orizzontale ? 29.7 : 21.0, cartaH = a_orizzontale ? 21.0 : 29.7;
    const TPrint_PageMargin& m = a_cfg.FMargin;
    // Left and right margins of 2.5 cm on a turned sheet leave 24.7 cm. An area of exactly 0 is
    // refused like a negative one.
    a_areaW = cartaW - m.MarginLeft_cm - m.MarginRight_cm;
    a_areaH = cartaH - m.MarginTop_cm - m.MarginBottom_cm;
    if (a_areaW <= 0 || a_areaH <= 0) {
        a_errore = u"I margini di stampa non lasciano spazio per la griglia."_s;
        return false;
    }
    return true;
}

bool Tagliabile(const TGrigliaArredi_Stampa_Clip& a_clip, const TGrigliaArredi_Stampa_Cfg& a_cfg, double a_areaW, double a_areaH,
                QString& a_errore) {
    if (a_clip.PuoTagliare()) return true;
    a_errore = Format(u"Una cella della griglia (%.2f x %.2f cm con gli spazi) non entra nell'area stampabile del foglio (%.2f x %.2f cm)."_s,
                      {double(a_cfg.FCellWidth_Cm), double(a_cfg.FCellHeight_Cm), a_areaW, a_areaH});
    return false;
}

// Draws every sheet of the cutting on a begun painter; a_nuovaPagina starts the next sheet.
bool DisegnaFogli(QPainter& p, QPaintDevice* a_device, const std::function<bool()>& a_nuovaPagina, TGrigliaArredi_Stampa_Quale_Enum a_quale,
                  const TGrigliaArredi_Stampa_Cfg& a_cfg, const TGrigliaArredi_Model_List* a_model,
                  const TGrigliaArredi_Stampa_Clip& clip, double areaW, QString& a_errore) {
    TDisegno d;
    d.P = &p;
    d.Device = a_device;
    d.DpiX = a_device->logicalDpiX();
    d.DpiY = a_device->logicalDpiY();
    // A printer that keeps margins of its own puts the origin at them; paper coordinates from here.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(a_device)) {
        const QRect paint = paged->pageLayout().paintRectPixels(int(d.DpiX));
        // After this shift, position 0, 0 is the paper's corner, which is where the margins of the
        // configuration are counted from. It changes the painter's transformation, so a caller
        // that keeps using the painter must save and restore it.
        p.translate(-paint.left(), -paint.top());
    }
    const TPrint_PageMargin& m = a_cfg.FMargin;
    const double base = FontBase(a_cfg);
    double cellaW, cellaH, passoX, passoY;
    if (clip.FUseFixedPages) {
        // With fixed pages the step equals the cell, so cells touch. In the other branch the step
        // also holds the gap.
        cellaW = passoX = d.Px(clip.FFixedPages_Cell_Width);
        cellaH = passoY = d.Py(clip.FFixedPages_Cell_Height);
    } else {
        cellaW = d.Px(a_cfg.FCellWidth_Cm);
        cellaH = d.Py(a_cfg.FCellHeight_Cm);
        passoX = d.Px(a_cfg.FCellWidth_Cm + a_cfg.FCell_HDistance_Cm);
        passoY = d.Py(a_cfg.FCellHeight_Cm + a_cfg.FCell_VDistance_Cm);
    }
    bool primo = true;
    for (const TGrigliaArredi_Stampa_Clip_Item& s : clip.ToPageArray()) {
        // A sheet past the grid's end (fixed sheets for fewer cells) is not printed.
        if (s.FCell_HCount < 0 || s.FCell_VCount < 0) continue;
        // The first sheet goes on the page that beginning the document has opened. A skipped sheet
        // leaves primo alone, so it neither asks for a page nor produces a blank one.
        if (!primo && !a_nuovaPagina()) {
            a_errore = u"Non è possibile aggiungere una pagina alla stampa."_s;
            return false;
        }
        primo = false;
        if (a_cfg.FHeaderVisible) {
            // The header lies inside the top margin and its distance from the paper's edge follows
            // that margin: 2 cm puts it at 1.5, 1 cm at 0.5, and a small margin at 0.3. A custom
            // header margin replaces these steps. The grid's own start does not move with the
            // header.
            double top = 0.3;
            if (a_cfg.FHeaderMarginCustom) top = a_cfg.FHeaderMarginTop.ToDouble();
            else if (m.MarginTop_cm >= 1.9) top = 1.5;
            else if (m.MarginTop_cm >= 1.4) top = 1.0;
            else if (m.MarginTop_cm >= 0.9) top = 0.5;
            const QRectF r = AllineaAiPixel(QRectF(d.Px(m.MarginLeft_cm), d.Py(top), d.Px(areaW), d.Py(1)));
            Intestazione(d, a_cfg, r,
                         TGrigliaArredi_Stampa::TestoPagina(s.FPage_HIndex_B0, clip.FNumeroDiPagine_H, s.FPage_VIndex_B0,
                                                            clip.FNumeroDiPagine_V),
                         a_model->FTitle);
        }
        double y = d.Py(m.MarginTop_cm);
        // r and c are positions in the whole grid, not on the sheet, so they go straight to Find;
        // x and y start again at the margins on each sheet.
        for (int32_t r = s.FCell_VIndex_B0; r < s.FCell_VIndex_B0 + s.FCell_VCount; ++r, y += passoY) {
            double x = d.Px(m.MarginLeft_cm);
            for (int32_t c = s.FCell_HIndex_B0; c < s.FCell_HIndex_B0 + s.FCell_HCount; ++c, x += passoX)
                Cella(d, a_quale, a_cfg, a_model->Find(r, c), AllineaAiPixel(QRectF(x, y, cellaW, cellaH)), base);
        }
    }
    return true;
}

}  // namespace GrigliaArredi_Stampa_Unit_detail

bool TGrigliaArredi_Stampa::Print(QPagedPaintDevice* a_device, TGrigliaArredi_Stampa_Quale_Enum a_quale,
                                  const TGrigliaArredi_Stampa_Cfg& a_cfg, const TGrigliaArredi_Model_List* a_model,
                                  QString& a_errore) {
    namespace D = GrigliaArredi_Stampa_Unit_detail;
    a_errore.clear();
    if (!a_device) {
        a_errore = u"Stampante non disponibile."_s;
        return false;
    }
    if (!a_model || a_model->IsEmpty()) {
        a_errore = u"Modello griglia arredi vuoto."_s;
        return false;
    }
    using O = TGrigliaArredi_Stampa_PrinterOrientationEnum;
    // An orientation in the configuration that is neither landscape nor portrait leaves the device
    // as it was set.
    QPageLayout::Orientation orient = a_device->pageLayout().orientation();
    if (a_cfg.FOrientation == O::gas_po_Landscape) orient = QPageLayout::Landscape;
    if (a_cfg.FOrientation == O::gas_po_Portrait) orient = QPageLayout::Portrait;
    // The whole sheet is the drawing area: margins are counted here, from the paper's corner.
    (void)a_device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orient, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Read back from the device rather than taken from orient, so the area matches the layout
    // really in force if the device did not accept the request.
    const bool orizzontale = a_device->pageLayout().orientation() == QPageLayout::Landscape;
    double areaW = 0, areaH = 0;
    if (!D::AreaStampabile(a_cfg, orizzontale, areaW, areaH, a_errore)) return false;
    // Cut before the painter begins, so a grid that does not fit gives a message without starting
    // a document.
    const TGrigliaArredi_Stampa_Clip clip(a_model->FRowsCount, a_model->FColumnsCount, a_cfg, areaW, areaH);
    if (!D::Tagliabile(clip, a_cfg, areaW, areaH, a_errore)) return false;
    QPainter p;
    if (!p.begin(a_device)) {
        a_errore = u"Non è possibile iniziare la stampa."_s;
        return false;
    }
    // DisegnaFogli has already put the reason in a_errore when it gives false.
    if (!D::DisegnaFogli(p, a_device, [a_device] { return a_device->newPage(); }, a_quale, a_cfg, a_model, clip, areaW, a_errore)) {
        p.end();
        return false;
    }
    if (!p.end()) {
        a_errore = u"La stampa non è stata completata."_s;
        return false;
    }
    return true;
}

bool TGrigliaArredi_Stampa::Print(TPrinter* a_printer, TGrigliaArredi_Stampa_Quale_Enum a_quale, const TGrigliaArredi_Stampa_Cfg& a_cfg,
                                  const TGrigliaArredi_Model_List* a_model, QString& a_errore) {
    namespace D = GrigliaArredi_Stampa_Unit_detail;
    a_errore.clear();
    if (!a_printer) {
        a_errore = u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s;
        return false;
    }
    if (!a_model || a_model->IsEmpty()) {
        a_errore = u"Modello griglia arredi vuoto."_s;
        return false;
    }
    TPrinter* p = a_printer;
    p->Copies = 1;
    // A printer that cannot be chosen by its name is not an error: the active one, or the dialog.
    QString ignorato;
    (void)TPrinterHelper::SetActivePrinter_ByDeviceName(p, a_cfg.FPrinterDeviceName, ignorato);
    // The orientation is set before the dialog so that it opens with the configured one. Without
    // an active printer the dialog appears even when the configuration does not ask for it, as it
    // is the remaining way to get one.
    if (!p->ActivePrinter() || a_cfg.FShowPrintDialog) {
        TPrinterHelper::SetPrinterOrientarion(p, a_cfg.FOrientation);
        if (!TPrinterLayer::ExecuteDialog(*p)) {
            a_errore = TPrinterLayer::CancelledText();
            return false;
        }
    }
    if (!p->ActivePrinter()) {
        a_errore = u"Nessuna stampante disponibile."_s;
        return false;
    }
    TPrinterHelper::SelectFirstDPIIndex(p);
    // Set again here because the path without the dialog has not set it yet, and the printer may
    // have been changed in the dialog. The line after the page size then reads the printer's
    // orientation, and the area is computed from that.
    TPrinterHelper::SetPrinterOrientarion(p, a_cfg.FOrientation);
    (void)TPrinterHelper::SetPageSize_Temporary(p, TPrinterPageSize::pps_A4);
    const bool orizzontale = p->Orientation == TPrinterOrientation::poLandscape;
    double areaW = 0, areaH = 0;
    if (!D::AreaStampabile(a_cfg, orizzontale, areaW, areaH, a_errore)) return false;
    // The grid is cut before the document begins: a grid that cannot be cut prints nothing.
    const TGrigliaArredi_Stampa_Clip clip(a_model->FRowsCount, a_model->FColumnsCount, a_cfg, areaW, areaH);
    if (!D::Tagliabile(clip, a_cfg, areaW, areaH, a_errore)) return false;
    // The title must be in place before BeginDoc, and every way out from here on clears it, so
    // that it does not stay on the shared printer object for a later print.
    p->Title = a_model->FTitle;
    QString motivo;
    if (!p->BeginDoc(motivo) || !p->Canvas()) {
        p->Title.clear();
        a_errore = motivo.isEmpty() ? u"Non è possibile iniziare la stampa."_s : motivo;
        return false;
    }
    bool ok = false;
    try {
        QPainter* canvas = p->Canvas();
        // Saved because DisegnaFogli shifts the origin and changes pen, brush and font on a canvas
        // that belongs to the printer.
        canvas->save();
        ok = D::DisegnaFogli(*canvas, canvas->device(), [p] { return p->NewPage(); }, a_quale, a_cfg, a_model, clip, areaW, a_errore);
        canvas->restore();
    } catch (...) {
        // An exception while drawing must not leave the document open: it is aborted and the title
        // cleared before the exception goes on to the caller.
        p->Abort();
        p->Title.clear();
        throw;
    }
    if (!ok) {
        p->Abort();
        p->Title.clear();
        return false;
    }
    // The document counts as printed when EndDoc succeeds; its own reason is preferred and the
    // general text is used when it gives none.
    const bool finito = p->EndDoc(&motivo);
    p->Title.clear();
    if (!finito) {
        a_errore = motivo.isEmpty() ? u"La stampa non è stata completata."_s : motivo;
        return false;
    }
    return true;
}
