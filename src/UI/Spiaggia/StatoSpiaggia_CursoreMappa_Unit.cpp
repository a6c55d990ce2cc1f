#include "UI/Spiaggia/StatoSpiaggia_CursoreMappa_Unit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

// The cursor's frame: drawn over the map's content, the mouse passes through it.
class TStatoSpiaggia_CursoreMappa_Cornice final : public QWidget {
public:
    static constexpr int kMargine = TKitStyle::kFuoco_Distanza + TKitStyle::kFuoco_Spessore + 2;

    explicit TStatoSpiaggia_CursoreMappa_Cornice(QWidget* a_parent) : QWidget(a_parent) {
        setObjectName(u"CursoreMappa"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_NoSystemBackground, true);
        setAttribute(Qt::WA_TranslucentBackground, true);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal s = TKitStyle::kFuoco_Spessore;
        TKitStyle::DisegnaCorniceDelFuoco(p, QRectF(rect()).adjusted(s + 1, s + 1, -s - 1, -s - 1));
    }
};

namespace StatoSpiaggia_CursoreMappa_Unit_detail {

using TPosto = TStatoSpiaggia_CursoreMappa::TPosto;

// Two spots on one row of the map: each one's middle within the other's height.
bool StessaRiga(const QRectF& a_a, const QRectF& a_b) {
    return std::abs(a_a.center().y() - a_b.center().y()) <= std::max(a_a.height(), a_b.height()) / 2;
}

// The first spot in reading order (rows from the top, left to right in a row) of those given.
const TPosto* PrimoInLettura(const QList<TPosto>& a_posti, const std::function<bool(const TPosto&)>& a_ok) {
    const TPosto* primo = nullptr;
    for (const TPosto& p : a_posti) {
        if (!a_ok(p)) continue;
        if (!primo) {
            primo = &p;
            continue;
        }
        const bool riga = StessaRiga(p.Rettangolo, primo->Rettangolo);
        if ((riga && p.Rettangolo.center().x() < primo->Rettangolo.center().x()) ||
            (!riga && p.Rettangolo.center().y() < primo->Rettangolo.center().y()))
            primo = &p;
    }
    return primo;
}

}  // namespace StatoSpiaggia_CursoreMappa_Unit_detail

namespace SCM_D = StatoSpiaggia_CursoreMappa_Unit_detail;

TStatoSpiaggia_CursoreMappa::TStatoSpiaggia_CursoreMappa(QScrollArea* a_viewer, QWidget* a_contenuto, TDipendenze a_dip)
    : QObject(a_viewer), FViewer(a_viewer), FContenuto(a_contenuto), FDip(std::move(a_dip)) {
    if (!FViewer || !FContenuto) return;
    FViewport = FViewer->viewport();
    // The map is one stop of Tab (its own, not the scroll box's the viewer hands it to); a tap
    // on it leaves the focus where it was.
    FViewport->setFocusProxy(nullptr);
    FViewport->setFocusPolicy(Qt::TabFocus);
    FViewport->installEventFilter(this);
    FContenuto->installEventFilter(this);
    FCornice = new TStatoSpiaggia_CursoreMappa_Cornice(FContenuto);
}

// The filters go with this object (the viewer frees its viewport before its other children).
TStatoSpiaggia_CursoreMappa::~TStatoSpiaggia_CursoreMappa() = default;

bool TStatoSpiaggia_CursoreMappa::Visibile() const { return FCornice && FCornice->isVisible(); }

QWidget* TStatoSpiaggia_CursoreMappa::Cornice() const { return FCornice.data(); }

QWidget* TStatoSpiaggia_CursoreMappa::Fermata() const { return FViewport.data(); }

void TStatoSpiaggia_CursoreMappa::PrimaDiChiamareFree() {
    Nascondi();
    FDip = TDipendenze();
    FCella.clear();
}

bool TStatoSpiaggia_CursoreMappa::Posto(const QString& a_cellaId, TPosto& a_posto) const {
    if (a_cellaId.isEmpty() || !FDip.Posti) return false;
    for (const TPosto& p : FDip.Posti())
        if (p.CellaId == a_cellaId) {
            a_posto = p;
            return true;
        }
    return false;
}

bool TStatoSpiaggia_CursoreMappa::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (!FViewer || !FContenuto || !FViewport) return false;
    if (a_obj == FContenuto) {
        // A zoom resizes the content: the frame follows its spot.
        if (a_event->type() == QEvent::Resize && Visibile()) Aggiorna();
        return false;
    }
    if (a_obj != FViewport) return false;
    switch (a_event->type()) {
        // The cursor comes with the focus a key gives and goes with it; the window going to the
        // back and coming again leaves it as it is.
        case QEvent::FocusIn: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(a_event)->reason();
            if (r != Qt::MouseFocusReason && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                (void)TUIExceptionGuard::Esegui(u"CursoreMappa"_s, [this] { Mostra(); });
            return false;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(a_event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) Nascondi();
            return false;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(a_event);
            if (k->modifiers() & ~Qt::KeypadModifier) return false;
            bool usato = true;
            (void)TUIExceptionGuard::Esegui(u"CursoreMappa"_s, [&] {
                switch (k->key()) {
                    case Qt::Key_Left: Sposta(-1, 0); break;
                    case Qt::Key_Right: Sposta(1, 0); break;
                    case Qt::Key_Up: Sposta(0, -1); break;
                    case Qt::Key_Down: Sposta(0, 1); break;
                    default:
                        if (!TKitTastiera::TastoCheLoPreme(k)) {
                            usato = false;
                            break;
                        }
                        if (k->isAutoRepeat()) break;
                        // A tap on the spot the cursor stands on.
                        if (!Visibile()) Mostra();
                        if (TPosto p; Posto(FCella, p) && FDip.Tocca) FDip.Tocca(p.Rettangolo.center());
                        break;
                }
            });
            return usato;
        }
        default:
            return false;
    }
}

void TStatoSpiaggia_CursoreMappa::Mostra() {
    const QList<TPosto> posti = FDip.Posti ? FDip.Posti() : QList<TPosto>();
    if (posti.isEmpty()) {
        FCella.clear();
        Nascondi();
        return;
    }
    const QRectF inVista(QPointF(-FContenuto->pos()), QSizeF(FViewport->size()));
    const auto trova = [&](const QString& a_id) -> const TPosto* {
        for (const TPosto& p : posti)
            if (!a_id.isEmpty() && p.CellaId == a_id) return &p;
        return nullptr;
    };
    const TPosto* p = trova(FCella);
    if (p && !inVista.intersects(p->Rettangolo)) p = nullptr;
    if (!p && FDip.Selezionato) p = trova(FDip.Selezionato());
    if (!p) p = SCM_D::PrimoInLettura(posti, [&](const TPosto& a_p) { return inVista.contains(a_p.Rettangolo); });
    if (!p) p = SCM_D::PrimoInLettura(posti, [](const TPosto&) { return true; });
    FCella = p->CellaId;
    Aggiorna();
}

void TStatoSpiaggia_CursoreMappa::Nascondi() {
    if (FCornice) FCornice->hide();
}

void TStatoSpiaggia_CursoreMappa::Sposta(int a_dx, int a_dy) {
    TPosto da;
    if (!Posto(FCella, da)) {
        Mostra();
        return;
    }
    if (!Visibile()) {
        // The first arrow shows where the cursor stands.
        Mostra();
        return;
    }
    const QList<TPosto> posti = FDip.Posti();
    const QPointF c = da.Rettangolo.center();
    const TPosto* meglio = nullptr;
    if (a_dx != 0) {
        // The nearest on its row that way.
        qreal distanza = std::numeric_limits<qreal>::max();
        for (const TPosto& p : posti) {
            const qreal dx = p.Rettangolo.center().x() - c.x();
            if (p.CellaId == FCella || !SCM_D::StessaRiga(da.Rettangolo, p.Rettangolo) || dx * a_dx <= 0) continue;
            if (std::abs(dx) < distanza) {
                distanza = std::abs(dx);
                meglio = &p;
            }
        }
    } else {
        // The nearest row that way, and on it the spot nearest the cursor's column.
        qreal riga = std::numeric_limits<qreal>::max();
        const TPosto* primo = nullptr;
        for (const TPosto& p : posti) {
            const qreal dy = p.Rettangolo.center().y() - c.y();
            if (p.CellaId == FCella || SCM_D::StessaRiga(da.Rettangolo, p.Rettangolo) || dy * a_dy <= 0) continue;
            if (std::abs(dy) < riga) {
                riga = std::abs(dy);
                primo = &p;
            }
        }
        qreal distanza = std::numeric_limits<qreal>::max();
        for (const TPosto& p : posti) {
            if (!primo || !SCM_D::StessaRiga(primo->Rettangolo, p.Rettangolo)) continue;
            const qreal dx = std::abs(p.Rettangolo.center().x() - c.x());
            if (dx < distanza) {
                distanza = dx;
                meglio = &p;
            }
        }
    }
    if (!meglio) return;  // the map's edge that way: the cursor stays
    FCella = meglio->CellaId;
    Aggiorna();
}

void TStatoSpiaggia_CursoreMappa::Aggiorna() {
    TPosto p;
    if (!FCornice || !Posto(FCella, p)) {
        Nascondi();
        return;
    }
    const int m = TStatoSpiaggia_CursoreMappa_Cornice::kMargine;
    const QRect r = p.Rettangolo.toAlignedRect().adjusted(-m, -m, m, m);
    FCornice->setGeometry(r);
    FCornice->raise();
    FCornice->show();
    // In sight, with some of the map around it.
    FViewer->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 24, r.height() / 2 + 24);
}
