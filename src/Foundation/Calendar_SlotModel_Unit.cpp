/*
 * Lays months out as blocks on one sheet and finds months and days on it by date or by point.
 * UpdateSlots takes the column count and left margin from GetHValues, has CostruisciMese fill each
 * block, and hands the finished block to the list, which owns it. The right edge of a block sets
 * where the next column starts, and the lowest bottom in a row sets where the next row starts. The
 * look-ups scan the blocks in the order they were added, and the first match wins.
 */
#include "Foundation/Calendar_SlotModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>
#include <cmath>

#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

// A point on the edge shared by two cells belongs to the one on the right or below, so it is not
// hit twice.
bool Calendar_RectContains(const QRectF& a_rect, const QPointF& a_pos) {
    if (a_rect.width() <= 0 || a_rect.height() <= 0) return false;
    return a_pos.x() >= a_rect.left() && a_pos.x() < a_rect.right() && a_pos.y() >= a_rect.top() &&
           a_pos.y() < a_rect.bottom();
}

// A further column is taken only if more than 200 units remain after it. With the default sizes a
// month is 7 * 46 = 322 wide. For a width of 1000, rest starts at 666, and the second column
// leaves 320, so it counts. A third would leave -26, so the loop stops with 2 columns and used =
// 692, which gives a left margin of 154.
void TCalendarCellLayout::GetHValues(float AAvailableWidth, int32_t& AColumnCount, int32_t& ALeft) const {
    const float mw = 7 * DayCell_Width;
    int32_t columns = 1;
    float used = mw;
    float rest = AAvailableWidth - mw - PaddingLeft_forDay;
    for (;;) {
        rest -= HSpace_NextMonth;
        if (rest <= 50) break;
        rest -= mw;
        if (rest > 200) {
            ++columns;
            used += HSpace_NextMonth + mw;
        } else {
            used += HSpace_NextMonth;
            break;
        }
    }
    AColumnCount = columns;
    ALeft = AAvailableWidth > used ? int32_t(std::trunc((AAvailableWidth - used) / 2)) : 0;
}

void TCalendar_MonthSlot::ClearDaySlots() {
    for (auto& d : DaySlots) d.Clear();
}

void TCalendar_MonthSlot_List::Add(std::unique_ptr<TCalendar_MonthSlot> AMonthSlot) {
    if (!AMonthSlot) return;
    // FullRect is read only at this moment, so a block must be completely laid out before it is
    // added, or GetMaxY misses its bottom.
    const float bottom = float(AMonthSlot->FullRect.bottom());
    if (bottom > FMaxY) FMaxY = bottom;
    FMonthList.push_back(std::move(AMonthSlot));
}

const TCalendar_MonthSlot* TCalendar_MonthSlot_List::FindMonth_byYM(int32_t AYear, int32_t AMonth) const {
    for (const auto& m : FMonthList)
        if (m->Year == AYear && m->Month == AMonth) return m.get();
    return nullptr;
}

const TCalendar_MonthSlot* TCalendar_MonthSlot_List::FindMonth_byXY(const QPointF& APos) const {
    for (const auto& m : FMonthList)
        if (Calendar_RectContains(m->FullRect, APos)) return m.get();
    return nullptr;
}

bool TCalendar_MonthSlot_List::FindDay_byDate(TDateTime ADate, TCalendar_DayInMonthSlot& ADayRec) const {
    ADayRec.Clear();
    const TDateTime d = DateTimeCore::DateOf(ADate);
    if (d <= 0) return false;
    int y = 0, mo = 0, dd = 0;
    DateTimeCore::DecodeDate(d, y, mo, dd);
    for (const auto& m : FMonthList) {
        if (m->Year != y || m->Month != mo) continue;
        for (const auto& s : m->DaySlots) {
            // Week-number cells and spare entries are not valid days, so they cannot match.
            if (s.IsValidDay && s.Date == d) {
                ADayRec = s;
                return true;
            }
        }
    }
    return false;
}

bool TCalendar_MonthSlot_List::FindDay_byXY(const QPointF& APos, TCalendar_DayInMonthSlot& ADayRec) const {
    ADayRec.Clear();
    for (const auto& m : FMonthList) {
        if (!Calendar_RectContains(m->FullRect, APos)) continue;
        const TCalendar_DayInMonthSlot* weekCell = nullptr;
        for (const auto& s : m->DaySlots) {
            // Spare entries have an empty rectangle and drop out here.
            if (!Calendar_RectContains(s.DayRect, APos)) continue;
            if (s.IsValidDay) {
                ADayRec = s;
                return true;
            }
            // A week-number cell stands before its row's days in the list, so a hit on it is only
            // remembered until the day cells have been tried. With a cell width of 46 it reaches
            // about 15 units into Monday's cell.
            if (!weekCell) weekCell = &s;
        }
        if (weekCell) {
            ADayRec = *weekCell;
            return true;
        }
    }
    return false;
}

namespace {

// Builds one month block with its title's top-left corner near (X, Y); returns its bottom.
float CostruisciMese(TCalendar_MonthSlot& a_slot, float X, float Y, const TCalendarCellLayout& L) {
    const TDateTime primo = DateTimeCore::EncodeDate(a_slot.Year, a_slot.Month, 1);
    a_slot.Date = primo;
    a_slot.TitleRect = QRectF(X + L.PaddingLeft_forMonth, Y, X + L.PaddingLeft_forDay + 7 * L.DayCell_Width,
                              L.DayCell_Height);
    float y = float(a_slot.TitleRect.bottom());
    const float xLunedi = X + L.PaddingLeft_forDay;

    a_slot.DayHeaderSlots.clear();
    if (L.UseDayHeaders) {
        // Steps back to the Monday on or before the 1st: if the 1st is a Wednesday (3), that is 2
        // days. These dates serve the weekday names and may lie in the previous month.
        const TDateTime lunedi = primo - (DateTimeCore::DayOfTheWeek(primo) - 1);
        for (int i = 0; i < 7; ++i) {
            TCalendar_DayHeaderSlot h;
            h.Date = lunedi + i;
            int yy = 0, mm = 0, dd = 0;
            DateTimeCore::DecodeDate(h.Date, yy, mm, dd);
            h.Year = yy;
            h.Month = mm;
            h.DOW = i + 1;
            h.DOW_ToString = FormatDateTime(u"ddd"_s, h.Date);
            h.HeaderRect = QRectF(xLunedi + i * L.DayCell_Width, y, L.DayCell_Width, L.DayCell_Height);
            a_slot.DayHeaderSlots.append(h);
        }
        y += L.DayCell_Height;
    }

    const int giorni = DateTimeCore::DaysInMonth(a_slot.Year, a_slot.Month);
    // A month touches at most 6 weeks, so 6 extra entries hold every week-number cell. 31 days
    // starting on a Sunday need 31 + 6 = 37 and fill the list; 28 days starting on a Monday use 32
    // of 34.
    a_slot.DaySlots = QList<TCalendar_DayInMonthSlot>(giorni + 6);
    a_slot.ClearDaySlots();
    const float yPrimaRiga = y;
    float destra = xLunedi + 7 * L.DayCell_Width;
    int k = 0;
    int dowUltimo = 0;
    for (int d = 1; d <= giorni; ++d) {
        const TDateTime data = primo + (d - 1);
        const int dow = DateTimeCore::DayOfTheWeek(data);
        // The 1st opens a row even in mid-week, so a partial first week gets its number too.
        if (dow == 1 || d == 1) {
            auto& w = a_slot.DaySlots[k++];
            w.IsWeekNumberSlot = true;
            w.IsValidDay = false;
            // ISO weeks can belong to the neighbouring year, so the first days of January may show
            // 52 or 53.
            w.WeekNumber = DateTimeCore::ToQDate(data).weekNumber();
            w.WeekNumberAsText = QString::number(w.WeekNumber);
            w.DayRect = QRectF(xLunedi - L.DayCell_Width / 1.5f, y, L.DayCell_Width, L.DayCell_Height);
        }
        auto& c = a_slot.DaySlots[k++];
        c.IsValidDay = true;
        c.Year = a_slot.Year;
        c.Month = a_slot.Month;
        c.Day = d;
        c.Day_ToString = QString::number(d);
        c.DOW = dow;
        c.Date = data;
        c.DayRect = QRectF(xLunedi + (dow - 1) * L.DayCell_Width, y, L.DayCell_Width, L.DayCell_Height);
        destra = std::max(destra, float(c.DayRect.right()));
        if (dow == 7) y += L.DayCell_Height;
        dowUltimo = dow;
    }
    // A Sunday has already moved y below its row; only a last week that ends earlier still needs
    // its height added.
    if (dowUltimo != 7) y += L.DayCell_Height;

    a_slot.DaysRect = QRectF(QPointF(X, yPrimaRiga), QPointF(destra, y));
    a_slot.FullRect = QRectF(a_slot.TitleRect.topLeft(), a_slot.DaysRect.bottomRight());
    return y;
}

}  // namespace

// ADest is added to, not cleared, and y starts again at PaddingTop on each call, so a second call
// with the same list places its months over the earlier ones.
int32_t TCalendarSlotFactory::UpdateSlots(int32_t AStart_Year, int32_t AStart_Month, int32_t ATotalMonths,
                                          const TCalendarCellLayout& ALayout, int32_t AColumnsCount,
                                          float AAvailableWidth, TCalendar_MonthSlot_List& ADest) {
    if (ATotalMonths <= 0) return 0;
    int32_t colonne = 1, sinistra = 0;
    ALayout.GetHValues(AAvailableWidth, colonne, sinistra);
    // A forced count replaces only the number of columns; the left margin stays the one worked out
    // from the width.
    if (AColumnsCount > 0) colonne = AColumnsCount;
    if (colonne < 1) colonne = 1;

    // A month outside 1..12 counts on from the year given.
    const int32_t mesi = AStart_Year * 12 + (AStart_Month - 1);
    // Rounds down for negative totals too, where plain division would round towards zero. Month 14
    // of 2024 gives 24301, hence year 2025 and month 2; month 0 of 2024 gives 24287, hence
    // December 2023.
    int32_t anno = mesi >= 0 ? mesi / 12 : -((-mesi + 11) / 12);
    int32_t mese = mesi - anno * 12 + 1;

    float y = ALayout.PaddingTop;
    int32_t riga = 1;
    int32_t piazzati = 0;
    while (piazzati < ATotalMonths) {
        float x = float(sinistra);
        float fondoRiga = 0;
        for (int32_t col = 1; col <= colonne && piazzati < ATotalMonths; ++col) {
            auto slot = std::make_unique<TCalendar_MonthSlot>();
            slot->RowNumberB1 = riga;
            slot->ColumnNumberB1 = col;
            slot->Year = anno;
            slot->Month = mese;
            const float fondo = CostruisciMese(*slot, x, y, ALayout);
            // Must come before the slot is moved into the list, since the pointer is empty
            // afterwards.
            x = float(slot->DaysRect.right()) + ALayout.HSpace_NextMonth;
            // Months span 4 to 6 week rows, so the lowest bottom is kept to stop the next row from
            // running into a taller block.
            fondoRiga = std::max(fondoRiga, fondo);
            ADest.Add(std::move(slot));
            ++piazzati;
            if (++mese > 12) {
                mese = 1;
                ++anno;
            }
        }
        y = fondoRiga + ALayout.MarginBottom;
        ++riga;
    }
    return piazzati;
}
