/*
 * Places the widgets of the hosted views on their window, lays them out again when it changes size
 * and detaches them before they are freed. Mostra and Centra write on the widget itself how it was
 * placed; Adatta reads that back from the window's direct children, so there is no separate list
 * of open views to keep in step. A child without the property is left where it is.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_VistaOspitata {

namespace {
// How a view was placed over the window, kept on its widget for the window's next size.
constexpr const char* kPosto = "calvexaVistaOspitata";
constexpr const char* kAltezza = "calvexaVistaOspitataAltezza";
}  // namespace

void Mostra(QWidget* a_finestra, QWidget* a_w) {
    if (!a_w) return;
    if (a_w->parentWidget() != a_finestra) a_w->setParent(a_finestra);
    a_w->setProperty(kPosto, u"piena"_s);
    a_w->setGeometry(a_finestra->rect());
    a_w->raise();
    a_w->show();
}

void Nascondi(QWidget* a_w) {
    if (!a_w) return;
    a_w->hide();
    a_w->lower();
}

void Centra(QWidget* a_finestra, QWidget* a_w, int a_altezza) {
    if (!a_w) return;
    if (a_w->parentWidget() != a_finestra) a_w->setParent(a_finestra);
    a_w->setProperty(kPosto, u"centrata"_s);
    a_w->setProperty(kAltezza, a_altezza);
    // For a 1000 x 600 window, a_altezza 650 and a widget 200 wide: h = 600, w = 360, placed at
    // (320, 0).
    const int h = std::min(a_altezza, a_finestra->height());
    const int w = std::min(std::max(a_w->width(), 360), a_finestra->width());
    a_w->setGeometry((a_finestra->width() - w) / 2, (a_finestra->height() - h) / 2, w, h);
    a_w->raise();
    a_w->show();
}

void Adatta(QWidget* a_finestra) {
    if (!a_finestra) return;
    for (QWidget* w : a_finestra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is the widget's own flag: a view shown in a window that is itself not visible
        // yet is still laid out.
        if (w->isHidden()) continue;
        const QString posto = w->property(kPosto).toString();
        if (posto == u"piena"_s) {
            w->setGeometry(a_finestra->rect());
        } else if (posto == u"centrata"_s) {
            const int h = std::min(w->property(kAltezza).toInt(), a_finestra->height());
            const int l = std::min(std::max(w->width(), 360), a_finestra->width());
            w->setGeometry((a_finestra->width() - l) / 2, (a_finestra->height() - h) / 2, l, h);
        }
    }
}

QString TestoErrore(const std::exception& e) {
    return u"Si è verificato un errore.\n\nMessaggio di errore: "_s + ExceptionMessageText(e);
}

void Libera(IStatoSpiaggia_Vista* a_v) {
    if (!a_v) return;
    try {
        a_v->SetOnClose(nullptr);
        if (QWidget* w = a_v->Widget()) {
            w->hide();
            // Without a parent the widget is no longer deleted together with the window, which
            // would free it a second time under its owner.
            w->setParent(nullptr);
        }
        a_v->PrimaDiChiamareFree();
    } catch (const std::exception&) {
        // Freed all the same.
    }
}

void RichiedeMainThread(const char* a_where) {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}

}  // namespace StatoSpiaggia_VistaOspitata
