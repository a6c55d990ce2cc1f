/*
 * Turns mouse events on a block of tiles into a number of sheets. Each tile passes its tag to the
 * owner, which converts it to a row and column, stores it as hover or selection, and calls
 * Aggiorna to refresh the text and repaint; painting then asks TileFill for the colour. Hover
 * hides the selection until a timer clears it. The first click is reported through FOnCloseProc,
 * and no other is until Select or Deselect is called, so the opener must call one of them before
 * each use.
 */
#include "UI/GrigliaArredi/Cfg/Frame_PrintGrid_Cfg_SelectPages_Unit.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PrintGrid_Cfg_SelectPages_Unit_detail {

// Holds no selection state of its own, just its tag; the owner is also its parent, so FOwner stays
// valid for the tile's whole life.
class TTile final : public QWidget {
public:
    TTile(TFrame_PrintGrid_Cfg_SelectPages* a_owner, int a_tag) : QWidget(a_owner), FOwner(a_owner), FTag(a_tag) {
        setFixedSize(44, 60);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent*) override { FOwner->TileEnter(FTag); }
    void leaveEvent(QEvent*) override { FOwner->TileLeave(FTag); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt sends the release to the widget that was pressed, even outside it, so the position
        // test lets the user cancel by dragging off the tile.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) FOwner->TileClick(FTag);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor fill = FOwner->TileFill(FTag);
        QColor frame(0xC0, 0xC0, 0xC0);
        // The frame is chosen by comparing the fill with the exact colours TileFill returns, so
        // changing one there without changing it here brings back the grey frame.
        if (fill == QColor::fromRgb(0x09DCDC)) frame = QColor::fromRgb(0x800080);
        else if (fill == QColor::fromRgb(0xBCFFFF)) frame = QColor::fromRgb(0x448989);
        // The one-pixel inset keeps the two-pixel pen, which is centred on the outline, inside the
        // tile.
        p.fillRect(rect().adjusted(1, 1, -1, -1), fill);
        p.setPen(QPen(frame, 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
        p.setPen(QColor::fromRgb(0x02A0A0));
        p.drawText(rect(), Qt::AlignCenter, u"A4"_s);
    }

private:
    TFrame_PrintGrid_Cfg_SelectPages* FOwner;
    int FTag;
};

// Tags run from 1, hence the subtraction before dividing and the addition after. With four
// columns, tag 7 gives 6 / 4 + 1 = row 2 and 6 % 4 + 1 = column 3.
int Riga(int a_tag) { return (a_tag - 1) / TFrame_PrintGrid_Cfg_SelectPages::kColonne + 1; }
int Colonna(int a_tag) { return (a_tag - 1) % TFrame_PrintGrid_Cfg_SelectPages::kColonne + 1; }
QString Unita(int n) { return n == 1 ? u"pagina"_s : u"pagine"_s; }

}  // namespace Frame_PrintGrid_Cfg_SelectPages_Unit_detail

namespace SP_D = Frame_PrintGrid_Cfg_SelectPages_Unit_detail;

TFrame_PrintGrid_Cfg_SelectPages::TFrame_PrintGrid_Cfg_SelectPages(QWidget* AOwner) : QWidget(AOwner) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PrintGrid_Cfg_SelectPages{background:#FFFFFF;}"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout();
    g->setSpacing(6);
    for (int tag = 1; tag <= kRighe * kColonne; ++tag) {
        auto* t = new SP_D::TTile(this, tag);
        // Appending in tag order puts tag n at index n - 1, which Tile relies on.
        FTiles << t;
        g->addWidget(t, SP_D::Riga(tag) - 1, SP_D::Colonna(tag) - 1);
    }
    l->addLayout(g);
    FInfo = new QLabel(this);
    FInfo->setWordWrap(true);
    FInfo->setMinimumHeight(36);
    l->addWidget(FInfo);
    FTimer1 = new QTimer(this);
    FTimer1->setSingleShot(true);
    FTimer1->setInterval(500);
    connect(FTimer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Aggiorna();
}

void TFrame_PrintGrid_Cfg_SelectPages::Select(int ARowBase1, int AColumnBase1) {
    if (ARowBase1 < 1 || AColumnBase1 < 1) {
        Deselect();
        return;
    }
    FSelectedRowBase1 = std::min(ARowBase1, kRighe);
    FSelectedColumnBase1 = std::min(AColumnBase1, kColonne);
    FMouseHoverRowBase1 = FMouseHoverColumnBase1 = 0;
    // Lets the next click be reported again; without this the picker would answer once in its
    // whole life.
    FCloseTimerExecuting = false;
    Aggiorna();
}

void TFrame_PrintGrid_Cfg_SelectPages::Deselect() {
    FSelectedRowBase1 = FSelectedColumnBase1 = 0;
    FMouseHoverRowBase1 = FMouseHoverColumnBase1 = 0;
    FCloseTimerExecuting = false;
    Aggiorna();
}

void TFrame_PrintGrid_Cfg_SelectPages::Timer1Timer() {
    FMouseHoverRowBase1 = FMouseHoverColumnBase1 = 0;
    Aggiorna();
}

void TFrame_PrintGrid_Cfg_SelectPages::TileEnter(int a_tag) {
    if (a_tag < 1 || a_tag > kRighe * kColonne) return;
    // Moving between tiles gives a leave and then an enter. The timer started by the leave must be
    // stopped, or it would wipe the new hover half a second later.
    FTimer1->stop();
    FMouseHoverRowBase1 = SP_D::Riga(a_tag);
    FMouseHoverColumnBase1 = SP_D::Colonna(a_tag);
    Aggiorna();
}

void TFrame_PrintGrid_Cfg_SelectPages::TileLeave(int) { FTimer1->start(); }

void TFrame_PrintGrid_Cfg_SelectPages::TileClick(int a_tag) {
    if (a_tag < 1 || a_tag > kRighe * kColonne) return;
    FSelectedRowBase1 = SP_D::Riga(a_tag);
    FSelectedColumnBase1 = SP_D::Colonna(a_tag);
    Aggiorna();
    // One answer per preparation: later clicks only change what is shown.
    if (FCloseTimerExecuting) return;
    FCloseTimerExecuting = true;
    // The values of the first click are fixed here. A second click within the 60 ms changes the
    // tiles and text, but the first pair is still what gets reported.
    const int r = FSelectedRowBase1, c = FSelectedColumnBase1;
    QTimer::singleShot(60, this, [this, r, c] {
        if (FOnCloseProc) FOnCloseProc(r, c);
    });
}

QString TFrame_PrintGrid_Cfg_SelectPages::InfoText() const { return FInfo->text(); }

QWidget* TFrame_PrintGrid_Cfg_SelectPages::Tile(int a_tag) const {
    return a_tag >= 1 && a_tag <= FTiles.size() ? FTiles[a_tag - 1] : nullptr;
}

QColor TFrame_PrintGrid_Cfg_SelectPages::TileFill(int a_tag) const {
    const int r = SP_D::Riga(a_tag), c = SP_D::Colonna(a_tag);
    // Tested before the selection, so hover wins where they overlap. Hovering row 2, column 3
    // lights tags 1 to 3 and 5 to 7, a rectangle from the top left.
    if (FMouseHoverRowBase1 > 0 && r <= FMouseHoverRowBase1 && c <= FMouseHoverColumnBase1) return QColor::fromRgb(0x09DCDC);
    if (FSelectedRowBase1 > 0 && r <= FSelectedRowBase1 && c <= FSelectedColumnBase1) return QColor::fromRgb(0xBCFFFF);
    return QColor(0x77, 0x77, 0x77, 0x44);
}

void TFrame_PrintGrid_Cfg_SelectPages::Aggiorna() {
    if (FMouseHoverRowBase1 > 0) {
        const int n = FMouseHoverRowBase1 * FMouseHoverColumnBase1;
        FInfo->setText(u"Fai click per stampare "_s + QString::number(n) + u' ' + SP_D::Unita(n));
        FInfo->setStyleSheet(u"color:#FF4500;"_s);
    } else if (FSelectedRowBase1 > 0) {
        const int n = FSelectedRowBase1 * FSelectedColumnBase1;
        FInfo->setText(u"Impostazione corrente: "_s + QString::number(n) + u' ' + SP_D::Unita(n));
        FInfo->setStyleSheet(u"color:#353746;"_s);
    } else {
        FInfo->setText(u"Tocca l'ultima pagina desiderata."_s);
        FInfo->setStyleSheet(u"color:#1E90FF;"_s);
    }
    // One hover change can recolour many tiles, so all are repainted, not just the one under the
    // mouse.
    for (QWidget* t : FTiles) t->update();
}
