/*
 * Paints a flat background and keeps a centre block of fixed height in its middle, holding an
 * ellipse with an icon above two labels. The constructor builds the block once; afterwards the
 * setters change only its content, and Disponi moves it at each resize. The ellipse reads the icon
 * straight from the panel's own image, so changing that image needs just a repaint.
 */
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

using namespace Qt::StringLiterals;

// The white ellipse with the icon in its middle (48 by 48).
class TFrame_PriceList_PacketNotSelected::TEllisse : public QWidget {
public:
    // Keeps a pointer to the panel's FIcona, not a copy; the image must stay at the same address
    // for as long as the ellipse paints.
    TEllisse(QWidget* a_parent, const QImage* a_icona) : QWidget(a_parent), FIcona(a_icona) {
        setFixedSize(137, 81);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(rect()));
        if (!FIcona->isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            QSizeF fit = QSizeF(FIcona->size());
            // Fits the icon into 48 by 48 with its proportions kept, enlarging small ones too. A
            // 96 by 64 image becomes 48 by 32, drawn at x (137 - 48) / 2 = 44.5 and y (81 - 32) /
            // 2 = 24.5.
            fit.scale(48, 48, Qt::KeepAspectRatio);
            p.drawImage(QRectF(QPointF((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit), *FIcona);
        }
    }

private:
    const QImage* FIcona;
};

TFrame_PriceList_PacketNotSelected::TFrame_PriceList_PacketNotSelected(QWidget* a_owner)
    : QWidget(a_owner), lyCenter(new QWidget(this)) {
    setObjectName(u"Frame_PriceList_PacketNotSelected"_s);
    setStyleSheet(TKitStyle::FoglioDiStile_PannelloVuoto());
    resize(320, 325);
    lyCenter->setObjectName(u"lyCenter"_s);
    Circle1 = new TEllisse(lyCenter, &FIcona);
    Circle1->setObjectName(u"Circle1"_s);
    txtTitle = new QLabel(lyCenter);
    txtTitle->setObjectName(u"txtTitle"_s);
    txtTitle->setAlignment(Qt::AlignCenter);
    txtTitle->setWordWrap(true);
    txtTitle->setFixedHeight(49);
    txtSubTitle = new QLabel(lyCenter);
    txtSubTitle->setObjectName(u"txtSubTitle"_s);
    txtSubTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txtSubTitle->setWordWrap(true);
    auto* l = new QVBoxLayout(lyCenter);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Ellipse and texts take 81 + 119 = 200 of the block's 231 units; this stretch puts the other
    // 31 above them.
    l->addStretch(1);
    l->addWidget(Circle1, 0, Qt::AlignHCenter);
    auto* layout1 = new QWidget(lyCenter);
    layout1->setObjectName(u"Layout1"_s);
    layout1->setFixedHeight(119);
    auto* l1 = new QVBoxLayout(layout1);
    l1->setContentsMargins(0, 0, 0, 0);
    l1->setSpacing(0);
    l1->addWidget(txtTitle);
    l1->addWidget(txtSubTitle, 1);
    l->addWidget(layout1);
    // The block needs a place now, as a hidden widget gets its resize event only when it is about
    // to be shown.
    Disponi();
}

void TFrame_PriceList_PacketNotSelected::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), TKitStyle::Colore(0xFFB4C9AE));
}

void TFrame_PriceList_PacketNotSelected::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Disponi();
}

// At 320 by 325 the block stands at x (320 - 303) / 2 = 8 and y (325 - 231) / 2 = 47. In the
// narrow layout a width of 200 gives a block of 184; the lower limit of 0 covers widths under 16.
void TFrame_PriceList_PacketNotSelected::Disponi() {
    if (FLarghezzaMoltoPiccola)
        lyCenter->setGeometry(8, (height() - 231) / 2, std::max(0, width() - 16), 231);
    else
        lyCenter->setGeometry((width() - 303) / 2, (height() - 231) / 2, 303, 231);
}

void TFrame_PriceList_PacketNotSelected::SetIconId(int32_t a_immagineId) {
    // Emptied first, so id 0 leaves no old picture behind. The range test guards only the second
    // library, whose ids are cast to an enum; the kit's loader is asked for any id but 0.
    FIcona = QImage();
    // The kit's loader when one is installed, else the application's own library (the
    // placeholders' pictures are drawn there).
    if (a_immagineId != 0 && !TKitImageLibrary::LoadImage(a_immagineId, FIcona) && a_immagineId > 0 &&
        a_immagineId < kImmagineId_Count)
        (void)TImmagineId_Helper::LoadImage(TImmagineId(a_immagineId), &FIcona);
    Circle1->update();
}

void TFrame_PriceList_PacketNotSelected::SetTitle(const QString& a_text) { txtTitle->setText(a_text); }

void TFrame_PriceList_PacketNotSelected::SetSubTitle(const QString& a_text) { txtSubTitle->setText(a_text); }

void TFrame_PriceList_PacketNotSelected::ImpostaLayoutLarghezzaMoltoPiccola() {
    FLarghezzaMoltoPiccola = true;
    Disponi();
}
