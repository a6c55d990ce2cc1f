/*
 * Builds the pickers' card as nested widgets: a centre that fills the given frame, and in it a
 * title band of fixed height over a content box that takes the rest. The returned struct holds
 * bare pointers, since the widgets belong to the frame through Qt's parent chain and die with it.
 * The title row and the content box come back empty, for the caller to fill.
 */
#include "UI/Spiaggia/PickerCornice_Unit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

using namespace Qt::StringLiterals;

// a_frame must not have a layout yet, since a QWidget takes only one.
TPickerCornice PickerCornice_Crea(QWidget* a_frame, const QString& a_coloreBordo, const QString& a_sfondoContenuto,
                                  bool a_bordoContenuto) {
    TPickerCornice c;
    auto* l = new QVBoxLayout(a_frame);
    l->setContentsMargins(0, 0, 0, 0);
    c.Centro = new QWidget(a_frame);
    l->addWidget(c.Centro);
    auto* lc = new QVBoxLayout(c.Centro);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);

    c.Titolo = new QWidget(c.Centro);
    c.Titolo->setObjectName(u"rectTitle"_s);
    // With this attribute a plain QWidget draws the background and border of its stylesheet.
    c.Titolo->setAttribute(Qt::WA_StyledBackground, true);
    // The #rectTitle selector keeps the border and background off the child widgets. The band has
    // no bottom edge and the box no top one, so no line runs where they meet.
    c.Titolo->setStyleSheet(u"#rectTitle{background:#EFEFEF;border:1px solid "_s + a_coloreBordo +
                            u";border-bottom:none;border-top-left-radius:4px;border-top-right-radius:4px;}"_s);
    c.Titolo->setFixedHeight(50);
    c.RigaTitolo = new QHBoxLayout(c.Titolo);
    lc->addWidget(c.Titolo);

    c.Contenuto = new QWidget(c.Centro);
    c.Contenuto->setObjectName(u"rectContent"_s);
    c.Contenuto->setAttribute(Qt::WA_StyledBackground, true);
    const QString bordo = a_bordoContenuto ? u"border:1px solid "_s + a_coloreBordo + u";border-top:none;"_s : QString();
    c.Contenuto->setStyleSheet(u"#rectContent{background:"_s + a_sfondoContenuto + u";"_s + bordo +
                               u"border-bottom-left-radius:4px;border-bottom-right-radius:4px;}"_s);
    lc->addWidget(c.Contenuto, 1);
    return c;
}

QToolButton* PickerCornice_PulsanteAnnulla(QWidget* a_parent, const QString& a_hint) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(u"sbtn_Annulla_AltoDestra"_s);
    b->setToolTip(a_hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setStyleSheet(u"QToolButton{color:#2E7D32;font-size:13px;}"_s);
    b->setFixedHeight(36);
    // A missing or empty picture leaves the button without an icon. The pixmap is a copy, so the
    // button does not depend on the image afterwards.
    if (const QImage* img = TFrame_IMMAGINI::GetInstance()->GetBitmap(TImmagineId::iid_ModalResult_Cancel_verde); img && !img->isNull())
        b->setIcon(QIcon(QPixmap::fromImage(*img)));
    return b;
}
