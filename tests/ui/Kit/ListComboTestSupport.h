#pragma once
// Helpers of the widget tests of lists, combo boxes and edit boxes: Qt warnings as failures,
// synthetic key and mouse events, waiting for the event loop, and the snapshot of a widget.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

#include "TestSupport.h"

namespace listcombo_test {

// Collects every Qt warning, critical and fatal message while it lives.
class TQtWarningTrap {
public:
    TQtWarningTrap() {
        Instance() = this;
        FPrevious = qInstallMessageHandler(&TQtWarningTrap::Handler);
    }
    ~TQtWarningTrap() {
        qInstallMessageHandler(FPrevious);
        Instance() = nullptr;
    }
    QStringList Messages() const {
        QMutexLocker lock(&FLock);
        return FMessages;
    }

private:
    static TQtWarningTrap*& Instance() {
        static TQtWarningTrap* instance = nullptr;
        return instance;
    }
    static void Handler(QtMsgType a_type, const QMessageLogContext&, const QString& a_msg) {
        if (a_type == QtDebugMsg || a_type == QtInfoMsg) return;
        if (TQtWarningTrap* trap = Instance()) {
            QMutexLocker lock(&trap->FLock);
            trap->FMessages.append(a_msg);
        }
    }
    QtMessageHandler FPrevious = nullptr;
    mutable QMutex FLock;
    QStringList FMessages;
};

// Runs the event loop until the condition holds or the time is up; answers the condition.
// Waits for a state, not a time: the limit only catches a hang.
inline bool AttendiFinche(const std::function<bool()>& a_cond, int a_maxMs = calvexa_test::kHangMs) {
    QElapsedTimer t;
    t.start();
    while (!a_cond()) {
        if (t.elapsed() > a_maxMs) return a_cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void Attendi(int a_ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < a_ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void Tasto(QWidget* a_w, int a_key, const QString& a_text = QString(),
                  Qt::KeyboardModifiers a_mod = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, a_key, a_mod, a_text);
    QCoreApplication::sendEvent(a_w, &press);
    QKeyEvent release(QEvent::KeyRelease, a_key, a_mod, a_text);
    QCoreApplication::sendEvent(a_w, &release);
}

// Types a text one character at a time.
inline void Digita(QWidget* a_w, const QString& a_text) {
    for (const QChar c : a_text) {
        int key = c.toUpper().unicode();
        if (c == QLatin1Char(',')) key = Qt::Key_Comma;
        if (c == QLatin1Char('.')) key = Qt::Key_Period;
        if (c == QLatin1Char('-')) key = Qt::Key_Minus;
        if (c == QLatin1Char('%')) key = Qt::Key_Percent;
        if (c == QLatin1Char(' ')) key = Qt::Key_Space;
        Tasto(a_w, key, QString(c));
    }
}

inline void Click(QWidget* a_w, const QPoint& a_pos, Qt::MouseButton a_b = Qt::LeftButton) {
    const QPointF local(a_pos);
    const QPointF global(a_w->mapToGlobal(a_pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, a_b, a_b, Qt::NoModifier);
    QCoreApplication::sendEvent(a_w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, a_b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a_w, &release);
}

// Gives the widget's window the activation and the widget the keyboard focus (offscreen).
inline bool DaiFocus(QWidget* a_w) {
    QWidget* window = a_w->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    a_w->setFocus(Qt::OtherFocusReason);
    return AttendiFinche([&] { return a_w->hasFocus(); });
}

// Saves the widget's picture: into CALVEXA_UI_SNAPSHOT_DIR when set (to look at it), else into
// a private temporary folder. Answers the picture.
inline QImage Istantanea(QWidget* a_w, const QString& a_name) {
    const QPixmap pixmap = a_w->grab();
    const QString dir = qEnvironmentVariable("CALVEXA_UI_SNAPSHOT_DIR");
    if (!dir.isEmpty()) {
        pixmap.save(dir + QLatin1Char('/') + a_name + QStringLiteral(".png"));
    } else {
        QTemporaryDir tmp;
        pixmap.save(tmp.path() + QLatin1Char('/') + a_name + QStringLiteral(".png"));
    }
    return pixmap.toImage();
}

}  // namespace listcombo_test
