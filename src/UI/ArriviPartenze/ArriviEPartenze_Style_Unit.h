#pragma once
// The look shared by the arrivals grids: the header colours, the check boxes of arrivals and
// departures, the four day-kind icons of the all-spots grid and the day buttons' arrows. One
// process-wide object made on first use; its pictures are drawn by our own code at twice the
// logical size, so they stay sharp on dense screens. Main thread only, like every drawing.

#include <QImage>
#include <QStyledItemDelegate>
#include <cstdint>

class TArriviEPartenze_Style {
public:
    TArriviEPartenze_Style();

    uint32_t Grid_Header_BackgroundColor() const { return 0xFFBBC4BBu; }
    uint32_t Grid_Header_ColumnSeparatorColor() const { return 0xFF889488u; }
    uint32_t Grid_Header_TextColor() const { return 0xFF000000u; }
    bool Grid_Header_Text_IsBold() const { return false; }

    // A filled check box, and an empty one (36 x 36).
    const QImage& GridCell_Arrival_Bitmap() const { return FCheckPieno; }
    const QImage& GridCell_Departure_Bitmap() const { return FCheckPieno; }
    const QImage& GridCell_NoArrival_Bitmap() const { return FCheckVuoto; }
    const QImage& GridCell_NoDeparture_Bitmap() const { return FCheckVuoto; }

    // The day-kind icons (32 x 32): 0 a blue arrow collapsing to the right, 1 a blue clock
    // start, 2 a pink horizontal expand arrow, 3 an orange arrow expanding to the right. An
    // index outside 0..3 gives a null picture.
    enum { kDayKindIconCount = 4 };
    const QImage& DayKindIcon(int a_index) const;
    // The previous- and next-day buttons' arrows (24 x 24).
    const QImage& ArrowPrev() const { return FFrecciaPrec; }
    const QImage& ArrowNext() const { return FFrecciaSucc; }
    // The white calendar page with today's square (24 x 24) that the day buttons show.
    const QImage& CalendarToday() const { return FCalendarioOggi; }

private:
    QImage FCheckPieno, FCheckVuoto, FFrecciaPrec, FFrecciaSucc, FCalendarioOggi;
    QImage FDayKind[kDayKindIconCount];
};

// The one instance.
const TArriviEPartenze_Style& ArriviEPartenze_Style();

// Paints a cell as usual, then the picture held under kRole centred in it, no larger than
// a_maxSide logical pixels (the picture's own size when smaller).
class TArriviEPartenze_IconDelegate : public QStyledItemDelegate {
public:
    static constexpr int kRole = Qt::UserRole + 7;
    explicit TArriviEPartenze_IconDelegate(int a_maxSide, QObject* a_parent = nullptr)
        : QStyledItemDelegate(a_parent), FMaxSide(a_maxSide) {}
    void paint(QPainter* a_painter, const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override;

private:
    int FMaxSide;
};
