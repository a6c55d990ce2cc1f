/*
 * Gives the server-link screens their common look and a few guarded services. Icons are drawn from
 * shapes measured as fractions of the requested size, so one recipe serves small and large
 * pixmaps; labels and buttons get their colours through inline style sheets. The dialog helpers
 * cope with an absent service instead of failing, while the thread check throws. Nothing mutable
 * is shared between calls.
 */
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QThread>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace serverlink_ui {

void Mostra(const QString& a_text) {
    // Without a dialog service the message is dropped silently.
    if (auto s = TDialogService::Get()) s->MostraMessaggio(a_text);
}

bool Chiedi(const QString& a_text) {
    auto s = TDialogService::Get();
    // A missing dialog service counts as No, so an action that hangs on the answer does not go
    // ahead unasked.
    return s && s->ChiediSiNo(a_text);
}

void RequireMainThread() {
    // With no application object there is no main thread to compare with, so that case throws too.
    if (!qApp || QThread::currentThread() != qApp->thread()) throw Exception(u"Not Main thread!"_s);
}

// An unknown kind is not an error: it matches no branch and gives a fully transparent pixmap of
// the requested size.
QPixmap Icona(const QString& a_kind, uint32_t a_argb, int a_size) {
    QPixmap pm(a_size, a_size);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgba(a_argb);
    const qreal s = a_size;
    // The line grows with the icon but never gets thinner than 1.5: at size 16 the quotient is
    // about 1.14, so 1.5 is used; at size 28 it is 2.
    QPen pen(c, qMax(1.5, s / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (a_kind == u"wifi"_s) {
        const QPointF o(s / 2, s * 0.8);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // each arc runs from 45 to 135 degrees and opens upwards. At size 100 the radii are 18, 36
        // and 54 around (50, 80).
        for (int i = 1; i <= 3; ++i) {
            const qreal r = s * 0.18 * i;
            p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        }
        p.setBrush(c);
        p.drawEllipse(o, s / 16, s / 16);
    } else if (a_kind == u"folder"_s) {
        QPainterPath path;
        path.moveTo(s * 0.1, s * 0.25);
        path.lineTo(s * 0.4, s * 0.25);
        path.lineTo(s * 0.48, s * 0.35);
        path.lineTo(s * 0.9, s * 0.35);
        path.lineTo(s * 0.9, s * 0.8);
        path.lineTo(s * 0.1, s * 0.8);
        path.closeSubpath();
        p.drawPath(path);
    } else if (a_kind == u"server"_s) {
        for (int i = 0; i < 3; ++i) {
            const QRectF r(s * 0.2, s * (0.12 + 0.26 * i), s * 0.6, s * 0.2);
            p.drawRoundedRect(r, s / 20, s / 20);
            // The pen's round cap turns this single point into a dot as wide as the line.
            p.drawPoint(QPointF(s * 0.7, r.center().y()));
        }
    } else if (a_kind == u"device"_s) {
        p.drawRoundedRect(QRectF(s * 0.18, s * 0.2, s * 0.64, s * 0.42), s / 20, s / 20);
        p.drawLine(QPointF(s * 0.08, s * 0.75), QPointF(s * 0.92, s * 0.75));
    } else if (a_kind == u"edit"_s) {
        QPainterPath pencil;
        pencil.moveTo(s * 0.22, s * 0.78);
        pencil.lineTo(s * 0.28, s * 0.6);
        pencil.lineTo(s * 0.66, s * 0.22);
        pencil.lineTo(s * 0.78, s * 0.34);
        pencil.lineTo(s * 0.4, s * 0.72);
        pencil.closeSubpath();
        p.drawPath(pencil);
    } else if (a_kind == u"link"_s) {
        // The corner radius is half the height, which gives round ends; the two links overlap
        // between 0.46 and 0.54 of the width.
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.38, s * 0.42, s * 0.24), s * 0.12, s * 0.12);
        p.drawRoundedRect(QRectF(s * 0.46, s * 0.38, s * 0.42, s * 0.24), s * 0.12, s * 0.12);
    } else if (a_kind == u"trash"_s) {
        p.drawLine(QPointF(s * 0.2, s * 0.28), QPointF(s * 0.8, s * 0.28));
        p.drawLine(QPointF(s * 0.4, s * 0.18), QPointF(s * 0.6, s * 0.18));
        p.drawRect(QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.55));
    } else if (a_kind == u"check"_s) {
        p.drawLine(QPointF(s * 0.2, s * 0.52), QPointF(s * 0.42, s * 0.74));
        p.drawLine(QPointF(s * 0.42, s * 0.74), QPointF(s * 0.82, s * 0.28));
    } else if (a_kind == u"bubble"_s) {
        QPainterPath path;
        path.addRoundedRect(QRectF(s * 0.12, s * 0.18, s * 0.76, s * 0.5), s * 0.12, s * 0.12);
        p.drawPath(path);
        p.drawLine(QPointF(s * 0.3, s * 0.68), QPointF(s * 0.24, s * 0.86));
        p.drawLine(QPointF(s * 0.24, s * 0.86), QPointF(s * 0.48, s * 0.68));
    } else if (a_kind == u"refresh"_s) {
        // Runs from 60 to 340 degrees and leaves an 80 degree gap on the right. The arc starts at
        // about (0.65, 0.24) of the size, where the two arrow lines meet.
        p.drawArc(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 60 * 16, 280 * 16);
        p.drawLine(QPointF(s * 0.65, s * 0.24), QPointF(s * 0.78, s * 0.18));
        p.drawLine(QPointF(s * 0.65, s * 0.24), QPointF(s * 0.72, s * 0.36));
    }
    return pm;
}

QLabel* NewLabel(const QString& a_text, int a_pointSize, uint32_t a_argb, QWidget* a_parent, bool a_bold) {
    auto* l = new QLabel(a_text, a_parent);
    l->setWordWrap(true);
    l->setStyleSheet(u"color:%1; font-size:%2pt; %3 background:transparent;"_s.arg(TKitStyle::ColoreCss(a_argb)).arg(a_pointSize).arg(
        a_bold ? u"font-weight:bold;"_s : QString()));
    return l;
}

QPushButton* NewButton(const QString& a_text, uint32_t a_textArgb, QWidget* a_parent, bool a_bold) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setStyleSheet(u"QPushButton{color:%1; %2 padding:6px 14px;}"_s.arg(TKitStyle::ColoreCss(a_textArgb)).arg(
        a_bold ? u"font-weight:bold;"_s : QString()));
    return b;
}

std::shared_ptr<IClientDeviceAuth_ClientSideRepository> DeviceAuthRepository() {
    auto cfg = GetGlobalService()->GetLocalCfg();
    return cfg ? cfg->GetClientDeviceAuthRepository() : nullptr;
}

// Meant to be called once for an edit: a second call would add another validator and another
// connection.
void PreparaEditIndirizzo(QLineEdit* a_edit) {
    a_edit->setAlignment(Qt::AlignCenter);
    a_edit->setClearButtonEnabled(true);
    // Letters, digits and ". :+-?&/\" only.
    static const QRegularExpression re(uR"(^[A-Za-z0-9. :+\-?&/\\]*$)"_s);
    // Filters characters, not form: empty text and ":::" both pass, an underscore does not. The
    // edit is the validator's parent and frees it.
    a_edit->setValidator(new QRegularExpressionValidator(re, a_edit));
    QObject::connect(a_edit, &QLineEdit::returnPressed, a_edit, [a_edit] { a_edit->clearFocus(); });
}

}  // namespace serverlink_ui
