/*
 * Loads the printer pictures once and keeps them by name for other screens to copy. The
 * constructor fills a map, a name list and an icon list in one pass, and lays the same pictures
 * out in a captioned grid. Widgets and pixmaps are made here, so the first call of Instance
 * belongs on the main thread.
 */
#include "UI/POS/Frame_ESCPOS_Images_Unit.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QVBoxLayout>

#include "Printing/TESCPOS_ImageResources_Unit.h"

TFrame_ESCPOS_Images* TFrame_ESCPOS_Images::Instance() {
    // Frames are made on the main thread only; kept until the end of the run.
    static TFrame_ESCPOS_Images* s_instance = nullptr;
    // There is no lock around this test, which is why calls must stay on one thread.
    if (!s_instance)
        s_instance = new TFrame_ESCPOS_Images();
    return s_instance;
}

TFrame_ESCPOS_Images::TFrame_ESCPOS_Images() : QWidget(nullptr) {
    setObjectName(QStringLiteral("Frame_ESCPOS_Images"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    int i = 0;
    for (const QString& name : TESCPOS_ImageResources::Names()) {
        const QImage img = TESCPOS_ImageResources::Load(name);
        // A picture that does not load is skipped before any list grows, so names and icons keep
        // matching positions and the grid has no gap.
        if (img.isNull())
            continue;
        FImages.insert(name, img);
        FNames.append(name);
        FImageList_POSPrinters.append(QIcon(QPixmap::fromImage(img)));
        // One image control per picture, as a designer would lay them out.
        auto* cell = new QWidget(this);
        auto* v = new QVBoxLayout(cell);
        v->setContentsMargins(0, 0, 0, 0);
        auto* pic = new QLabel(cell);
        pic->setObjectName(name);
        // Only the width decides: 96 x 48 becomes 48 x 24, while a picture at most 48 wide keeps
        // its size.
        pic->setPixmap(QPixmap::fromImage(img.width() > 48 ? img.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation) : img));
        pic->setAlignment(Qt::AlignCenter);
        auto* caption = new QLabel(name, cell);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("font-size: 9px; color: #555555;"));
        v->addWidget(pic);
        v->addWidget(caption);
        // Eight cells to a row: the eleventh picture, i = 10, goes to row 1, column 2.
        grid->addWidget(cell, i / 8, i % 8);
        ++i;
    }
    setStyleSheet(QStringLiteral("TFrame_ESCPOS_Images { background: white; }"));
    setAttribute(Qt::WA_StyledBackground, true);
}

QImage TFrame_ESCPOS_Images::Bitmap(const QString& a_name) const { return FImages.value(a_name); }

QGraphicsDropShadowEffect* TFrame_ESCPOS_Images::CreateGlowEffect(QWidget* a_owner) const {
    // The owner deletes the effect; the caller still has to install it on a widget.
    auto* glow = new QGraphicsDropShadowEffect(a_owner);
    glow->setBlurRadius(16);
    glow->setOffset(0, 0);
    glow->setColor(QColor(0x00, 0x83, 0xED, 200));
    return glow;
}
