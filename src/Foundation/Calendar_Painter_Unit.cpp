/*
 * Paints the visible part of the calendar in one pass over the months: background, titles, weekday
 * headers, then cells, with the outlines of today and of the hovered day last so that no later
 * cell covers them. Paint checks its input and builds a TDisegnatore for that single call;
 * DrawToImage does the same on an image of its own. Layout rectangles are in sheet coordinates and
 * become view coordinates by subtracting the viewport position. The rectangles of today and of the
 * hovered day go back to the caller, and are reported only if those cells were drawn.
 */
#include "Foundation/Calendar_Painter_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Foundation/Calendar_Selection_Unit.h"
#include "Foundation/Calendar_SlotModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/Calendar_Style_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TQBX_RoundedPath_Unit.h"

namespace {

// Unscoped with an unsigned base, so that a combination such as kAltoSx | kBassoSx converts to the
// mask Riempi takes.
enum Angoli : unsigned {
    kAltoSx = TQBX_RoundedPath::TopLeft,
    kAltoDx = TQBX_RoundedPath::TopRight,
    kBassoDx = TQBX_RoundedPath::BottomRight,
    kBassoSx = TQBX_RoundedPath::BottomLeft,
    kTutti = TQBX_RoundedPath::All
};

QColor Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb); }

class TDisegnatore {
public:
    // Style is dereferenced in the initialiser list, so it must not be null; Paint checks that
    // first. A ratio of 0 or less becomes 1, because Aggancia divides by it.
    TDisegnatore(QPainter& a_p, const TCalendar_PaintParams& a_par, qreal a_dpr)
        : P(a_p), Par(a_par), S(*a_par.Style), Dpr(a_dpr > 0 ? a_dpr : 1) {
        const QString famiglia = Par.FontFamily.isEmpty() ? P.font().family() : Par.FontFamily;
        FontMese = Font(famiglia, S.FCalendar_MonthText_FontSize, false);
        FontMeseGrassetto = Font(famiglia, S.FCalendar_MonthText_FontSize, true);
        FontGiorno = Font(famiglia, S.FCalendar_DayText_FontSize, false);
        FontGiornoGrassetto = Font(famiglia, S.FCalendar_DayText_FontSize, true);
        FontIndice = Font(famiglia, 11, false);
    }

    TCalendar_PaintResult Disegna() {
        TCalendar_PaintResult res;
        const qreal vx = Par.ViewportPosition.x();
        const qreal vy = Par.ViewportPosition.y();
        // Cells are chosen by their top edge alone, so the margin must be at least a row's height
        // or a row cut by the view's upper edge would vanish. With the view at 500, height 300 and
        // margin 40, tops from 460 to 800 are drawn.
        const qreal bandaAlto = vy - Par.ClipMargin;
        const qreal bandaBasso = vy + Par.ViewSize.height();

        P.save();
        P.setRenderHint(QPainter::Antialiasing, true);
        P.setRenderHint(QPainter::TextAntialiasing, true);
        P.fillRect(QRectF(QPointF(0, 0), Par.ViewSize), Colore(S.FCalendar_BackgroundColor));

        // The time of day is dropped because cells are matched by equality with whole dates. With
        // Today at 0 the year and month stay 0, so the months all compare as future.
        const TDateTime oggi = DateTimeCore::DateOf(Par.Today);
        const int annoOggi = oggi > 0 ? DateTimeCore::YearOf(oggi) : 0;
        const int meseOggi = oggi > 0 ? DateTimeCore::MonthOf(oggi) : 0;
        const int32_t n = Par.Selection ? Par.Selection->NumberOfDays() : 0;
        const bool sovrapp = Par.Selection && Par.Selection->Overlaps();
        const TDateTime hover = DateTimeCore::DateOf(Par.MouseOver_Date);

        for (const auto& mese : Par.Slots->ReadOnlyList()) {
            // Months are put on one scale so that the sign works across a year's end: January 2025
            // is 24301 and December 2024 is 24300, a difference of 1.
            const int confronto = (mese->Year * 12 + mese->Month) - (annoOggi * 12 + meseOggi);
            const uint32_t coloreMese = confronto == 0  ? S.FCalendar_ThisMonthTextColor
                                        : confronto > 0 ? S.FCalendar_FutureMonthTextColor
                                                        : S.FCalendar_PastMonthTextColor;
            const QFont& fontMese = confronto == 0 ? FontMeseGrassetto : FontMese;
            if (bandaAlto <= mese->TitleRect.top() && mese->TitleRect.top() < bandaBasso) {
                Testo(mese->TitleRect.translated(-vx, -vy), fontMese, coloreMese,
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      FormatDateTime(S.FCalendar_MonthText_FmtDateTime, mese->Date));
            }
            for (const auto& h : mese->DayHeaderSlots) {
                const QRectF r = h.HeaderRect.translated(-vx, -vy);
                // Headers are tested by their real extent in the view, without the clip margin.
                if (r.bottom() < 0 || r.top() > Par.ViewSize.height()) continue;
                Testo(r, fontMese, coloreMese, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, h.DOW_ToString);
            }
            const auto& giorni = mese->DaySlots;
            for (qsizetype i = 0; i < giorni.size(); ++i) {
                const auto& c = giorni[i];
                if (!c.IsValidDay && !c.IsWeekNumberSlot) continue;
                if (!(bandaAlto <= c.DayRect.top() && c.DayRect.top() <= bandaBasso)) continue;
                QRectF r = c.DayRect.translated(-vx, -vy);
                // The extra half unit makes the fills of adjoining cells overlap instead of
                // leaving a hairline between them. The rectangles returned to the caller include
                // it.
                r.setWidth(r.width() + 0.5);
                r.setHeight(r.height() + 0.5);
                if (c.IsWeekNumberSlot) {
                    // The slot after the week number is expected to be the first day of that row;
                    // StrisciaSettimana copes with a null or a blank one.
                    Testo(StrisciaSettimana(r, c, i + 1 < giorni.size() ? &giorni[i + 1] : nullptr, vx), FontGiorno,
                          0x88FF0000, Qt::AlignCenter, c.WeekNumberAsText);
                    continue;
                }
                int32_t indice = 0;
                const auto stato = Par.Selection ? Par.Selection->DayState(c.Date, indice)
                                                 : TCalendar_DaySelectionState::None;
                DisegnaGiorno(c, r, stato, indice, n, sovrapp, oggi);
                if (!res.TodayRectExists && c.Date == oggi) {
                    res.TodayRectExists = true;
                    res.TodayRect = r;
                }
                // With the style's hover outline switched off, the hovered cell is not reported in
                // the result either.
                if (S.FColors_MouseOverDay_PerimeterDraw && Par.MouseOver_Exists && !res.MouseOverRectExists &&
                    c.Date == hover) {
                    res.MouseOverRectExists = true;
                    res.MouseOverRect = r;
                }
            }
        }

        if (res.TodayRectExists && S.FColors_Today_PerimeterDraw) {
            const QRectF& t = res.TodayRect;
            Contorno(QRectF(t.left() - 2, t.top() - 2, t.width() + 4, t.height() + 4),
                     S.FColors_Today_PerimeterThickness, S.FColors_Today_PerimeterColor);
        }
        if (res.MouseOverRectExists) {
            const QRectF& m = res.MouseOverRect;
            Contorno(m, S.FColors_MouseOverDay_PerimeterThickness, S.FColors_MouseOverDay_PerimeterColor);
            // Used when there is no selection object; otherwise the selection decides the colour
            // from what a click on this day would do. This thin line lies one unit outside the
            // first outline, so both stay visible.
            uint32_t azione = S.FColors_MouseOverDay_NextClickStart_PerimeterColor;
            if (Par.Selection) azione = Par.Selection->HoverActionColor(hover, S);
            Contorno(QRectF(m.left() - 1, m.top() - 1, m.width() + 2, m.height() + 2), 1, azione);
        }
        P.restore();
        return res;
    }

private:
    // Rounds to whole pixels and never goes below 1, since Qt rejects a pixel size of 0 or less.
    static QFont Font(const QString& a_famiglia, float a_dimensione, bool a_grassetto) {
        QFont f(a_famiglia);
        f.setPixelSize(std::max(1, int(std::lround(a_dimensione))));
        f.setBold(a_grassetto);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    // The week-number cell reaches into its Monday cell; its number is centred in the part left of
    // the Monday column, so that neither a filled Monday nor today's outline covers it.
    static QRectF StrisciaSettimana(const QRectF& r, const TCalendar_DayInMonthSlot& a_settimana,
                                    const TCalendar_DayInMonthSlot* a_primoGiorno, qreal vx) {
        if (!a_primoGiorno || !a_primoGiorno->IsValidDay) return r;
        // Steps back from the row's first valid day to where Monday would be, with DOW 1 for
        // Monday. A Wednesday (3) at 130 with cells 30 wide puts Monday at 130 - 2 * 30 = 70.
        // Subtracting vx brings it into the view coordinates r already uses.
        const qreal lunedi =
            a_primoGiorno->DayRect.left() - (a_primoGiorno->DOW - 1) * a_primoGiorno->DayRect.width() - vx;
        const qreal larghezza = lunedi - r.left();
        // A strip under half a cell is too narrow for the number, and one as wide as the cell
        // needs no cut; both keep the full cell.
        if (larghezza < a_settimana.DayRect.width() / 2 || larghezza >= r.width()) return r;
        return QRectF(r.left(), r.top(), larghezza, r.height());
    }

    // Rounds to the nearest device pixel and returns logical units: at ratio 1.5, 10.4 becomes
    // 15.6, then 16, then 10.67.
    qreal Aggancia(qreal v) const { return std::round(v * Dpr) / Dpr; }
    // Edges are snapped one by one, not the size, so rectangles that share an edge still share it
    // afterwards.
    QRectF Aggancia(const QRectF& r) const {
        return QRectF(QPointF(Aggancia(r.left()), Aggancia(r.top())), QPointF(Aggancia(r.right()), Aggancia(r.bottom())));
    }

    // Only the origin is snapped; the size is kept. The font and pen stay set on the painter until
    // Disegna restores it.
    void Testo(const QRectF& r, const QFont& f, uint32_t a_colore, int a_flags, const QString& a_testo) {
        if (a_testo.isEmpty()) return;
        P.setFont(f);
        P.setPen(Colore(a_colore));
        P.drawText(QRectF(QPointF(Aggancia(r.left()), Aggancia(r.top())), r.size()), a_flags, a_testo);
    }

    void Riempi(const QRectF& r, uint32_t a_colore, unsigned a_angoli = 0, qreal a_raggio = 4) {
        if (a_angoli == 0)
            P.fillRect(r, Colore(a_colore));
        else
            P.fillPath(TQBX_RoundedPath::Make(r, a_raggio, a_angoli), Colore(a_colore));
    }

    // An outline on whole device pixels: an even line is centred on the rectangle's edges, an odd
    // one lies on the pixels just inside them.
    void Contorno(const QRectF& a_r, qreal a_spessore, uint32_t a_colore) {
        if (a_spessore <= 0) return;
        QRectF r = Aggancia(a_r);
        // At least one device pixel, so a thin line never disappears. Thickness 1 at ratio 1.5
        // rounds to 2 pixels, which is even and stays centred on the edges; at ratio 1 it is 1
        // pixel, moved inwards by half a pixel.
        const qreal px = std::max<qreal>(1, std::round(a_spessore * Dpr));
        if (int(px) % 2 == 1) {
            const qreal m = 0.5 / Dpr;
            r.adjust(m, m, -m, -m);
        }
        P.save();
        QPen pen(Colore(a_colore));
        pen.setWidthF(px / Dpr);
        pen.setJoinStyle(Qt::MiterJoin);
        P.setPen(pen);
        P.setBrush(Qt::NoBrush);
        P.drawRect(r);
        P.restore();
    }

    // A selected day is filled, numbered and finished early, so it gets no weekend shade, day
    // content or past and future colours. For other days the order matters: shade, then content,
    // then the number on top.
    void DisegnaGiorno(const TCalendar_DayInMonthSlot& c, const QRectF& r, TCalendar_DaySelectionState a_stato,
                       int32_t a_indice, int32_t n, bool a_sovrapp, TDateTime a_oggi) {
        using St = TCalendar_DaySelectionState;
        switch (a_stato) {
            case St::SingleDay: {
                Riempi(r, S.FColors_SelectionStart_Background, kTutti);
                // A small corner in the end colour shows that this one day is both start and end.
                const QRectF q = Aggancia(QRectF(r.right() - 8, r.bottom() - 8, 8, 8));
                Riempi(q, S.FColors_SelectionEnd_Background, kBassoDx);
                break;
            }
            case St::PeriodStart:
                // Normally both left corners are rounded, and both right ones at the period's end;
                // when the selection overlaps, only the outermost corner of each is.
                Riempi(r, S.FColors_SelectionStart_Background, a_sovrapp ? kAltoSx : (kAltoSx | kBassoSx));
                break;
            case St::Inside: {
                uint32_t colore = S.FColors_SelectionInside_Background;
                // Inner days fade from the start colour towards a fixed light cyan by a_indice /
                // n. On day 3 of 5 a red channel of 255 going to 85 becomes 255 - 102 = 153.
                // Without a usable position the flat inside colour remains.
                if (a_indice > 1 && n > 2)
                    colore = TCalendar_Seasons::InterpolaColore(S.FColors_SelectionStart_Background, 0xFF55FFFF,
                                                                a_indice, n);
                Riempi(r, colore);
                break;
            }
            case St::PeriodEnd:
                Riempi(r, S.FColors_SelectionEnd_Background, a_sovrapp ? kBassoDx : (kAltoDx | kBassoDx));
                break;
            case St::None:
                break;
        }
        if (a_stato != St::None) {
            Testo(r, FontGiornoGrassetto, S.FCalendar_DayTextColor, Qt::AlignCenter, c.Day_ToString);
            if (a_indice > 0 && n > 1)
                Testo(r.adjusted(0, 0, -3, -1), FontIndice, 0xFF444444, Qt::AlignRight | Qt::AlignBottom,
                      QString::number(a_indice));
            return;
        }
        if (c.DOW >= 6) {
            P.save();
            // Opacity multiplies the colour's own alpha, so the white is very faint. Without the
            // restore, the bar and the number drawn next would be at 20% as well.
            P.setOpacity(0.2);
            P.fillRect(r, Colore(0x11FFFFFF));
            P.restore();
        }
        switch (Par.DayContent) {
            case TCalendar_DayContent::cdc_Seasons:
                BarraStagione(c, r);
                break;
            case TCalendar_DayContent::cdc_PercentBusy:
                BarraOccupazione(c, r);
                break;
            case TCalendar_DayContent::cdc_None:
                break;
        }
        const uint32_t colore = c.Date < a_oggi    ? S.FCalendar_PastDayTextColor
                                : c.Date == a_oggi ? S.FCalendar_DayTextColor
                                                   : S.FCalendar_FutureDayTextColor;
        Testo(r, FontGiorno, colore, Qt::AlignCenter, c.Day_ToString);
    }

    void BarraStagione(const TCalendar_DayInMonthSlot& c, const QRectF& r) {
        if (!Par.SeasonColors) return;
        // The dictionary is keyed by whole-day number, hence the cast; a day outside the seasons
        // has no entry and gets no strip.
        const auto it = Par.SeasonColors->constFind(int32_t(c.Date));
        if (it == Par.SeasonColors->cend()) return;
        P.fillRect(Aggancia(QRectF(r.left() + 3, r.bottom() - 2, r.width() - 6, 2)), Colore(it.value()));
    }

    void BarraOccupazione(const TCalendar_DayInMonthSlot& c, const QRectF& r) {
        int32_t p = 0;
        if (!Par.Stat || !Par.Stat->Find_byDate(c.Date, p) || p <= 0) return;
        const QRectF barra = Aggancia(QRectF(r.left() + 3, r.top(), r.width() - 6, r.height()));
        // h is the empty part above the bar: 25% of a height of 40 leaves 30 free and fills the
        // lowest 10. From 100 up the whole height is filled. The outline below always frames the
        // full height.
        const qreal h = p < 100 ? (100 - p) / 100.0 * barra.height() : 0;
        P.fillRect(Aggancia(QRectF(QPointF(barra.left(), barra.top() + h), barra.bottomRight())),
                   Colore(TCalendar_Stat_perDay::GetBarColor(p)));
        Contorno(barra, 1, 0x77FF0000);
    }

    // References to the arguments of Paint, so an object must not outlive that call.
    QPainter& P;
    const TCalendar_PaintParams& Par;
    const TCalendar_Style& S;
    qreal Dpr;
    QFont FontMese, FontMeseGrassetto, FontGiorno, FontGiornoGrassetto, FontIndice;
};

}  // namespace

TCalendar_PaintResult TCalendar_Painter::Paint(QPainter& a_painter, const TCalendar_PaintParams& a_params,
                                               qreal a_devicePixelRatio) {
    // Returns a result with neither rectangle set, and leaves the painter untouched.
    if (!a_painter.isActive() || !a_params.Slots || !a_params.Style || a_params.ViewSize.isEmpty()) return {};
    TDisegnatore d(a_painter, a_params, a_devicePixelRatio);
    return d.Disegna();
}

QImage TCalendar_Painter::DrawToImage(const TCalendar_PaintParams& a_params, qreal a_devicePixelRatio) {
    const qreal dpr = a_devicePixelRatio > 0 ? a_devicePixelRatio : 1;
    // Rounded up so that a fractional last pixel is not cut off: 100.5 at ratio 1.5 is 150.75, so
    // 151. The minimum of 1 avoids a null image, on which no painter can start.
    const QSize px(std::max(1, int(std::ceil(a_params.ViewSize.width() * dpr))),
                   std::max(1, int(std::ceil(a_params.ViewSize.height() * dpr))));
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so that it draws in view units. The fill is needed
    // because a new QImage holds uninitialised pixels.
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Paint(p, a_params, dpr);
    // Detaches the painter before the image is returned, as p itself is destroyed only after that.
    p.end();
    return img;
}
