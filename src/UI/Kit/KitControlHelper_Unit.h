#pragma once
// The original's control vocabulary that Qt widgets lack, written once: alignment inside the
// parent (Contents, Client, Top, Bottom), the opacity of a control with its children and its
// animation, position animations, a filled rectangle with its own opacity, an image layer, and
// taps on them.

#include <QEasingCurve>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPropertyAnimation;

enum class TKitAllineamento {
    None,      // placed by hand
    Contents,  // the whole area of the parent, its margins ignored
    Client,    // the area inside the parent's contents margins
    Top,       // full width at the top, own height
    Bottom     // full width at the bottom, own height
};

struct TKitControlHelper {
    TKitControlHelper() = delete;

    // Keeps a_w placed as asked whenever its parent is resized (and at once); None stops it.
    static void ImpostaAllineamento(QWidget* a_w, TKitAllineamento a_allineamento);
    static TKitAllineamento Allineamento(const QWidget* a_w);

    // The opacity of the control with its children, 0 to 1 (1 without effect).
    static void ImpostaOpacita(QWidget* a_w, qreal a_opacita);
    static qreal Opacita(const QWidget* a_w);
    // Animates the opacity from its current value; the animation belongs to the widget and is
    // freed when it stops. Any running opacity animation of the widget is stopped first.
    static QPropertyAnimation* AnimaOpacita(QWidget* a_w, qreal a_a, int a_durataMs,
                                            QEasingCurve::Type a_curva = QEasingCurve::Linear);
    // Animates "pos" from its current value the same way.
    static QPropertyAnimation* AnimaPosizione(QWidget* a_w, const QPoint& a_a, int a_durataMs,
                                              QEasingCurve::Type a_curva = QEasingCurve::Linear);
    // Stops (and frees) the widget's running animations of "pos" and of its opacity.
    static void FermaAnimazioni(QWidget* a_w);
    // Whether an animation of the widget (position or opacity) is running.
    static bool AnimazioneInCorso(const QWidget* a_w);

    // The original's Tag of a control (0 when never set).
    static void SetTag(QObject* a_obj, int64_t a_tag);
    static int64_t Tag(const QObject* a_obj);
};

// A filled rectangle without border: its fill is drawn at its own opacity (property "opacita"),
// which does not touch its children. A tap (press and release inside it) calls OnTap.
class TKitRettangolo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacita READ Opacita WRITE SetOpacita)
public:
    explicit TKitRettangolo(QWidget* a_parent = nullptr, uint32_t a_colore = 0xFF000000);

    uint32_t Colore() const { return FColore; }
    void SetColore(uint32_t a_argb);
    qreal Opacita() const { return FOpacita; }
    void SetOpacita(qreal a_value);
    // Animates "opacita" from its current value (freed when it stops).
    QPropertyAnimation* AnimaOpacita(qreal a_a, int a_durataMs, QEasingCurve::Type a_curva = QEasingCurve::Linear);

    std::function<void()> OnTap;

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;

private:
    uint32_t FColore;
    qreal FOpacita = 1.0;
    bool FPremuto = false;
};

// A picture drawn over the whole widget (a snapshot of a view or of a window). Taps as above.
class TKitImmagine : public QWidget {
    Q_OBJECT
public:
    explicit TKitImmagine(QWidget* a_parent = nullptr);

    const QPixmap& Pixmap() const { return FPixmap; }
    void SetPixmap(const QPixmap& a_pixmap);
    void Clear() { SetPixmap(QPixmap()); }

    std::function<void()> OnTap;

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;

private:
    QPixmap FPixmap;
    bool FPremuto = false;
};
