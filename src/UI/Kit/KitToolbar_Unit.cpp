/*
 * Lays a fixed-height bar out as one grid row, where the title spans three columns and the end
 * buttons sit over it in the outer two. CreaInCima does the whole setup for a frame: it makes the
 * column layout, the bar and the button pair, and hands them back through its reference
 * parameters. The colour setters store a value and ask for a repaint; paintEvent is where it takes
 * effect.
 */
#include "UI/Kit/KitToolbar_Unit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

TKitToolbar::TKitToolbar(QWidget* a_parent, int a_altezza)
    : QWidget(a_parent), FLayout(new QGridLayout(this)), FTitolo(new QLabel(this)) {
    setFixedHeight(a_altezza);
    // The bottom margin of 1 keeps the title and buttons off the pixel row where paintEvent draws
    // the line.
    FLayout->setContentsMargins(4, 0, 4, 1);
    FLayout->setSpacing(0);
    FTitolo->setObjectName(u"lblTitolo"_s);
    FTitolo->setAlignment(Qt::AlignCenter);
    // Spanning all three columns centres the title on the bar itself, so end buttons of different
    // widths do not push it sideways.
    FLayout->addWidget(FTitolo, 0, 0, 1, 3, Qt::AlignCenter);
    FLayout->setColumnStretch(1, 1);
}

QToolButton* TKitToolbar::CreaPulsante(const QString& a_objectName, uint32_t a_coloreTesto) {
    auto* b = new QToolButton(this);
    b->setObjectName(a_objectName);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteToolbar(a_coloreTesto));
    return b;
}

void TKitToolbar::SetPulsanteSinistro(QAbstractButton* a_button) {
    if (a_button) FLayout->addWidget(a_button, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void TKitToolbar::SetPulsanteDestro(QAbstractButton* a_button) {
    if (a_button) FLayout->addWidget(a_button, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
}

TKitToolbar* TKitToolbar::CreaInCima(QWidget* a_frame, int a_altezza, QVBoxLayout*& a_colonna, QToolButton*& a_indietro,
                                     QToolButton*& a_annulla, const QString& a_nomeAnnulla) {
    // Installs itself as the frame's layout, so a_frame must not have one yet: Qt refuses a
    // second.
    a_colonna = new QVBoxLayout(a_frame);
    a_colonna->setContentsMargins(0, 0, 0, 0);
    a_colonna->setSpacing(0);
    auto* tb = new TKitToolbar(a_frame, a_altezza);
    tb->setObjectName(u"tbSuperiore"_s);
    tb->CreaPulsantiIndietroAnnulla(a_indietro, a_annulla, a_nomeAnnulla);
    a_colonna->addWidget(tb);
    return tb;
}

void TKitToolbar::CreaPulsantiIndietroAnnulla(QToolButton*& a_indietro, QToolButton*& a_annulla,
                                              const QString& a_nomeAnnulla) {
    a_indietro = CreaPulsante(u"sbtnIndietro"_s, TKitStyle::kDodgerBlue);
    a_annulla = CreaPulsante(a_nomeAnnulla, 0xFF818181);
    SetPulsanteSinistro(a_indietro);
    SetPulsanteDestro(a_annulla);
    // Esc cancels; the back button saves, so Esc never presses it.
    TKitTastiera::SegnaChiusura(a_annulla);
    TKitTastiera::SegnaChiusura(a_indietro, false);
}

void TKitToolbar::SetTitoloGrassetto() {
    QFont f = FTitolo->font();
    f.setBold(true);
    f.setPixelSize(16);
    FTitolo->setFont(f);
}

void TKitToolbar::SetColoreSfondo(uint32_t a_argb) {
    FColoreSfondo = a_argb;
    update();
}

void TKitToolbar::SetColoreLinea(uint32_t a_argb) {
    FColoreLinea = a_argb;
    update();
}

void TKitToolbar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), TKitStyle::Colore(FColoreSfondo));
    // Drawn after the background, which would cover it. In a bar 44 high the line is the row y =
    // 43.
    if (FColoreLinea != 0) p.fillRect(QRect(0, height() - 1, width(), 1), TKitStyle::Colore(FColoreLinea));
}
