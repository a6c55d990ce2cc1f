#pragma once
// A rounded rectangle with a pointed tab on one side (the drop-down menu, the guided tour's
// callout): filled with a vertical gradient, a thin border, a drop shadow that can be switched
// off. The tab lies inside the widget's own rectangle; children are laid out by the caller's
// margins.

#include <QColor>
#include <QWidget>

class QGraphicsDropShadowEffect;

class TCalloutRettangolo : public QWidget {
public:
    enum class TLato { Nessuno, Alto, Basso, Destra, Sinistra };

    explicit TCalloutRettangolo(QWidget* a_parent);

    // The tab: its side, its width along the side and its length out of it; an offset of 0
    // centres it, above 0 counts from the side's start (left or top).
    void ImpostaCallout(TLato a_lato, qreal a_larghezza, qreal a_lunghezza, qreal a_offset = 0);
    TLato Lato() const { return FLato; }
    qreal CalloutLarghezza() const { return FLarghezza; }
    void ImpostaRiempimento(QColor a_alto, QColor a_basso);
    void ImpostaBordo(QColor a_colore) { FBordo = a_colore; update(); }
    void ImpostaRaggio(qreal a_raggio) { FRaggio = a_raggio; update(); }
    void OmbraAttiva(bool a_attiva);
    bool OmbraAttivaE() const;

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    TLato FLato = TLato::Alto;
    qreal FLarghezza = 23, FLunghezza = 11, FOffset = 0, FRaggio = 4;
    QColor FAlto = Qt::white, FBasso = Qt::white, FBordo = QColor(0xC0, 0xC0, 0xC0);
    QGraphicsDropShadowEffect* FOmbra = nullptr;
};
