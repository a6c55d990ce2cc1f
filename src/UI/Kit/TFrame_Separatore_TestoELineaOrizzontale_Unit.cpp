/*
 * Shows a heading and a line whose places are computed by hand: the setters and each resize end in
 * Layout, which derives both rectangles from the width and the left margin.
 */
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"

#include <QLabel>
#include <atomic>

#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<int32_t> g_counter{0};
}

TFrame_Separatore_TestoELineaOrizzontale::TFrame_Separatore_TestoELineaOrizzontale(QWidget* a_owner)
    : QWidget(a_owner) {
    // The counter is raised before it is read, so two instances never share a number, even after
    // one is deleted.
    setObjectName(Format(u"SeparatoreTELO_%d"_s, {++g_counter}));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(TKitStyle::FoglioDiStile_Separatore());
    txtTitolo = new QLabel(this);
    txtTitolo->setObjectName(u"txtTitolo"_s);
    txtTitolo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtTitolo->setWordWrap(false);
    lineSeparatore = new QWidget(this);
    lineSeparatore->setObjectName(u"lineSeparatore"_s);
    lineSeparatore->setAttribute(Qt::WA_StyledBackground);
    resize(320, 29);
    // A hidden widget gets its resizeEvent only when it is shown, so the children are placed here
    // already.
    Layout();
}

void TFrame_Separatore_TestoELineaOrizzontale::Aggiorna(const QString& a_titolo) {
    txtTitolo->setText(a_titolo);
    Layout();
}

void TFrame_Separatore_TestoELineaOrizzontale::SetContenuto_MargineSinistro(int32_t a_value) {
    FContenuto_MargineSinistro = a_value;
    Layout();
}

void TFrame_Separatore_TestoELineaOrizzontale::SetMostraLinea(bool a_value) {
    FMostraLinea = a_value;
    Layout();
}

void TFrame_Separatore_TestoELineaOrizzontale::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Layout();
}

void TFrame_Separatore_TestoELineaOrizzontale::Layout() {
    // At width 320 both children are 300 wide and, from margin 8, end at 308. Below width 20 the
    // result is held at 0 instead of turning negative.
    const int w = std::max(0, width() - 20);
    txtTitolo->setGeometry(FContenuto_MargineSinistro, 0, w, 22);
    lineSeparatore->setGeometry(FContenuto_MargineSinistro, 24, w, 1);
    lineSeparatore->setVisible(FMostraLinea);
}

void TFrame_Separatore_TestoELineaOrizzontale::PrimaDiChiamareFree() { setParent(nullptr); }
