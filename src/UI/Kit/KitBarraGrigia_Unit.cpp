/*
 * Builds a bar widget and its empty row layout, which the bar owns.
 */
#include "UI/Kit/KitBarraGrigia_Unit.h"

#include <QHBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

TKitBarraGrigia KitBarraGrigia_Crea(QWidget* a_parent) {
    TKitBarraGrigia r;
    r.Barra = new QWidget(a_parent);
    r.Barra->setObjectName(u"tb"_s);
    r.Barra->setAttribute(Qt::WA_StyledBackground, true);
    // The #tb selector keeps the style off children with other names.
    r.Barra->setStyleSheet(u"#tb{background:#F3F3F3; border-bottom:1px solid #C9C9C9;}"_s);
    r.Riga = new QHBoxLayout(r.Barra);
    return r;
}
