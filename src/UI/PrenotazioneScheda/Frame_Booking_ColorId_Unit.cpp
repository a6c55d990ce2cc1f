/*
 * Draws five circles in a row and keeps at most one of them chosen. Mouse and arrow keys both end
 * in CircleClick, which goes through SetColorId and then reports to FOnChangedProc; a caller of
 * SetColorId changes the look without a report. The look of each circle is kept in FCerchi, which
 * painting, tooltips and hit tests only read. The colours are loaded once, at the first
 * SetColorId.
 */
#include "UI/PrenotazioneScheda/Frame_Booking_ColorId_Unit.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "Modelli/Catalogo/Guest_ColorCode_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Booking_ColorId_Unit_detail {

// Left edges, 48 apart: a circle is 33 wide, so 15 pixels stay free between two, and the last ends
// at 249 of the 281.
constexpr int kX[5] = {24, 72, 120, 168, 216};

}  // namespace Frame_Booking_ColorId_Unit_detail

using namespace Frame_Booking_ColorId_Unit_detail;

TFrame_Booking_ColorId::TFrame_Booking_ColorId(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Booking_ColorId"_s);
    setFixedSize(281, 47);
    setCursor(Qt::PointingHandCursor);
    // One stop of the keyboard: the arrows go from circle to circle, as a tap on it.
    setFocusPolicy(Qt::StrongFocus);
    for (size_t i = 0; i < FCerchi.size(); ++i) {
        FCerchi[i].Geometria = QRect(kX[i], 8, 33, 25);
        FCerchi[i].Bordo = 0xFFC0C0C0;
    }
}

TFrame_Booking_ColorId::~TFrame_Booking_ColorId() = default;

// Colours are copied out by value, as the list is freed on return. A circle past the end of the
// list is hidden: with three colour codes circles 1 to 3 show and 4 does not. Circle 0 does not
// depend on the list.
void TFrame_Booking_ColorId::Prepara() {
    FPrepared = true;
    ++FPreparazioni;
    const std::unique_ptr<TGuest_ColorCode_List> list = TGuest_ColorCode_Factory::CreateList();
    const QList<TGuest_ColorCode_Item*> items = list->ToArray();
    FColori[0] = 0xFFFFFFFF;
    FCerchi[0].Riempimento = 0xFFFFFFFF;
    FCerchi[0].Suggerimento = u"Rimuove il colore"_s;
    for (int k = 1; k <= 4; ++k) {
        TCerchio& c = FCerchi[size_t(k)];
        c.Suggerimento = u"Imposta il colore per utilizzare il filtro nella spiaggia"_s;
        if (k - 1 < items.size()) {
            FColori[size_t(k)] = items[k - 1]->Color;
            c.Riempimento = items[k - 1]->Color;
            c.Bordo = items[k - 1]->Color;
            c.Visibile = true;
        } else {
            c.Visibile = false;
        }
    }
}

void TFrame_Booking_ColorId::SetColorId(int32_t a_n) {
    if (!FPrepared) Prepara();
    // A number outside 0..4 is kept as it is and matches no circle, so all five get the unchosen
    // look and no line.
    FColorId = a_n;
    FLineaVisibile = false;
    for (int32_t i = 0; i < 5; ++i) {
        TCerchio& c = FCerchi[size_t(i)];
        if (i == a_n) {
            c.Spessore = 1;
            // The chosen fill is made opaque; the others keep at most 0x22 of alpha, so 0xFFFFFFFF
            // becomes 0x22FFFFFF.
            c.Riempimento = FColori[size_t(i)] | 0xFF000000u;
            // For circle 0 the line starts at x 24, y 8 + 25 + 4 = 37, inside the height of 47.
            FLinea = QRect(c.Geometria.x(), c.Geometria.y() + c.Geometria.height() + 4, c.Geometria.width(), 1);
            FLineaVisibile = true;
            c.Bagliore = true;
        } else {
            c.Spessore = 2;
            c.Riempimento = FColori[size_t(i)] & 0x22FFFFFFu;
            c.Bagliore = false;
        }
    }
    update();
}

// a_k counts from 1 and colour ids from 0: circle 3 sets and reports 2. A tap on the circle
// already chosen reports again.
void TFrame_Booking_ColorId::CircleClick(int32_t a_k) {
    if (a_k < 1 || a_k > 5) return;
    SetColorId(a_k - 1);
    if (FOnChangedProc) FOnChangedProc(FColorId);
}

void TFrame_Booking_ColorId::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const TCerchio& c : FCerchi) {
        if (!c.Visibile) continue;
        // The glow is painted first, so that the circle covers its inner part.
        if (c.Bagliore) {
            p.setPen(QPen(QColor(0, 255, 255, 200), 4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(c.Geometria).adjusted(-2, -2, 2, 2));
        }
        p.setPen(QPen(QColor::fromRgba(c.Bordo), c.Spessore));
        p.setBrush(QColor::fromRgba(c.Riempimento));
        p.drawEllipse(QRectF(c.Geometria).adjusted(1, 1, -1, -1));
    }
    if (FLineaVisibile) p.fillRect(FLinea, QColor::fromRgba(0xFF1E90FF));
}

bool TFrame_Booking_ColorId::event(QEvent* a_event) {
    if (a_event->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(a_event);
        for (const TCerchio& c : FCerchi)
            if (c.Visibile && c.Geometria.contains(h->pos())) {
                QToolTip::showText(h->globalPos(), c.Suggerimento, this);
                return true;
            }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(a_event);
}

void TFrame_Booking_ColorId::mouseReleaseEvent(QMouseEvent* a_event) {
    a_event->accept();
    const QPoint pos = a_event->position().toPoint();
    (void)TUIExceptionGuard::Esegui(u"Frame_Booking_ColorId"_s, [&] {
        for (int i = 0; i < 5; ++i)
            if (FCerchi[size_t(i)].Visibile && FCerchi[size_t(i)].Geometria.contains(pos)) {
                CircleClick(i + 1);
                return;
            }
    });
}

void TFrame_Booking_ColorId::keyPressEvent(QKeyEvent* a_event) {
    const int k = a_event->key();
    const int verso = k == Qt::Key_Left || k == Qt::Key_Up ? -1 : k == Qt::Key_Right || k == Qt::Key_Down ? 1 : 0;
    // Arrows of the number pad carry KeypadModifier, so that one is let through; with Ctrl, Shift
    // or Alt the key goes to the base class.
    if (verso == 0 || (a_event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(a_event);
        return;
    }
    a_event->accept();
    (void)TUIExceptionGuard::Esegui(u"Frame_Booking_ColorId"_s, [&] {
        // From the chosen circle (none: from before the first or after the last) to the next one on show.
        const int da = FColorId >= 0 && FColorId < 5 ? FColorId : (verso > 0 ? -1 : 5);
        // With circle 4 hidden, Right from 3 finds nothing and reports nothing; Left with none
        // chosen tries 4, skips it and chooses 3.
        for (int i = da + verso; i >= 0 && i < 5; i += verso)
            if (FCerchi[size_t(i)].Visibile) {
                CircleClick(i + 1);
                return;
            }
    });
}
