/*
 * Builds a centred row of page dots and keeps its highlight. The controller owns the items in
 * order, each item owns one circle widget, and the circle paints itself from the colours and
 * opacity last given to it. Colours are copied into an item when it is made, and selection is
 * pushed down by comparing each item's 1-based index with the asked one. Because Qt deletes
 * children with their parent, a circle can die before its item; the item's QPointer then reads
 * null and its methods do nothing.
 */
#include "UI/Kit/TPuntoViewController_Unit.h"

#include <QPainter>
#include <cmath>

#include "UI/Kit/KitStyle_Unit.h"

TPuntoViewCircle::TPuntoViewCircle(QWidget* a_parent) : QWidget(a_parent) {
    // Clicks fall through to whatever lies under the dot, so the row never blocks the page.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    resize(10, 10);
}

void TPuntoViewCircle::ImpostaAspetto(uint32_t a_perimetro, uint32_t a_riempimento, qreal a_opacita) {
    FPerimetro = a_perimetro;
    FRiempimento = a_riempimento;
    FOpacita = a_opacita;
    update();
}

void TPuntoViewCircle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(FOpacita);
    p.setPen(QPen(TKitStyle::Colore(FPerimetro), 1));
    p.setBrush(TKitStyle::Colore(FRiempimento));
    // A pen of width 1 is centred on its path, so the half-pixel inset keeps the stroke inside: in
    // a 10 by 10 widget the path runs from 0.5 to 9.5 and the stroke from 0 to 10.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

TPuntoViewItem::TPuntoViewItem(QWidget* a_parent, int32_t a_indiceBase1, uint32_t a_Selezionato_Perimetro,
                               uint32_t a_Selezionato_Riempimento, uint32_t a_NonSelezionato_Perimetro,
                               uint32_t a_NonSelezionato_Riempimento)
    : FIndiceBase1(a_indiceBase1),
      FCircleControl(new TPuntoViewCircle(a_parent)),
      FSelezionato_Perimetro(a_Selezionato_Perimetro),
      FSelezionato_Riempimento(a_Selezionato_Riempimento),
      FNonSelezionato_Perimetro(a_NonSelezionato_Perimetro),
      FNonSelezionato_Riempimento(a_NonSelezionato_Riempimento) {
    FCircleControl->show();
    FCircleControl->raise();
    ApplicaAspetto();
    // Asks whether the circle would show once its parent does, so FVisible starts true even under
    // a page still hidden. With isVisible() it would start false, and a later SetVisible(false)
    // would return early.
    FVisible = FCircleControl->isVisibleTo(a_parent ? a_parent : FCircleControl.data());
}

TPuntoViewItem::~TPuntoViewItem() { DisposeControl(); }

void TPuntoViewItem::ImpostaPosizione(qreal a_startX, qreal a_startY) {
    if (FCircleControl) FCircleControl->move(int(std::nearbyint(a_startX)), int(std::nearbyint(a_startY)));  // half to even
}

QWidget* TPuntoViewItem::GetParent() const { return FCircleControl ? FCircleControl->parentWidget() : nullptr; }

void TPuntoViewItem::DisposeControl() {
    if (TPuntoViewCircle* c = FCircleControl.data()) {
        // Cleared before the teardown, so a repeated call, such as the destructor's after an
        // explicit dispose, finds nothing to free.
        FCircleControl = nullptr;
        c->hide();
        c->setParent(nullptr);
        delete c;
    }
}

void TPuntoViewItem::SetSelected(bool a_value) {
    if (FSelected == a_value) return;
    FSelected = a_value;
    ApplicaAspetto();
}

void TPuntoViewItem::SetVisible(bool a_value) {
    if (FVisible == a_value) return;
    FVisible = a_value;
    if (FCircleControl) FCircleControl->setVisible(a_value);
}

void TPuntoViewItem::ApplicaAspetto() {
    if (!FCircleControl) return;
    if (FSelected)
        FCircleControl->ImpostaAspetto(FSelezionato_Perimetro, FSelezionato_Riempimento, 0.5);
    else
        FCircleControl->ImpostaAspetto(FNonSelezionato_Perimetro, FNonSelezionato_Riempimento, 0.3);
}

TPuntoViewController::~TPuntoViewController() { PrimaDiChiamareFree(); }

void TPuntoViewController::ImpostaColori(uint32_t a_selPerimetro, uint32_t a_selRiempimento,
                                         uint32_t a_nonSelPerimetro, uint32_t a_nonSelRiempimento) {
    FSelezionato_Perimetro = a_selPerimetro;
    FSelezionato_Riempimento = a_selRiempimento;
    FNonSelezionato_Perimetro = a_nonSelPerimetro;
    FNonSelezionato_Riempimento = a_nonSelRiempimento;
}

void TPuntoViewController::LiberaPunti() {
    while (!FList.empty()) FList.pop_back();  // last to first
}

// A count of zero or less just empties the row. FSelectedIndexBase1 is not applied to the new
// dots, so SetSelectedIndexBase1 has to follow.
void TPuntoViewController::GeneraPunti(QWidget* a_parent, int32_t a_numero) {
    LiberaPunti();
    FNumero = a_numero;
    for (int32_t i = 1; i <= a_numero; ++i)
        FList.push_back(std::make_unique<TPuntoViewItem>(a_parent, i, FSelezionato_Perimetro,
                                                         FSelezionato_Riempimento, FNonSelezionato_Perimetro,
                                                         FNonSelezionato_Riempimento));
    AggiornaPosizione();
}

void TPuntoViewController::AggiornaPosizione() {
    if (FList.empty() || FNumero <= 0) return;
    // The dots share one parent, so the first one's stands for the row.
    const QWidget* parent = FList.front()->GetParent();
    if (!parent) return;
    const QSize size = parent->isWindow() ? parent->frameGeometry().size() : parent->size();
    const qreal y = qreal(size.height()) * qreal(FPosizioneY_Perc0100NelParent);
    // The step is 20, a dot of 10 plus a gap of 10, with no gap after the last. Five dots take 90;
    // in a width of 400 they start at x 155 and the last ends at 245, leaving 155 on both sides.
    const qreal larghezzaRiga = qreal(FNumero) * 20 - 10;
    qreal x = (qreal(size.width()) - larghezzaRiga) / 2;
    for (const auto& item : FList) {
        item->ImpostaPosizione(x, y);
        x += 20;
    }
}

void TPuntoViewController::SetPosizioneY_Perc0100NelParent(float a_value) {
    if (FPosizioneY_Perc0100NelParent == a_value) return;
    FPosizioneY_Perc0100NelParent = a_value;
    AggiornaPosizione();
}

void TPuntoViewController::SetSelectedIndexBase1(int32_t a_value) {
    FSelectedIndexBase1 = a_value;
    // There is no early return for an unchanged value, so repeating the same index after
    // GeneraPunti highlights the new dot. An index that matches no dot, such as -1, clears the
    // highlight.
    for (const auto& item : FList) item->SetSelected(item->IndiceBase1() == a_value);
}

void TPuntoViewController::PrimaDiChiamareFree() {
    LiberaPunti();
    FNumero = 0;
}
