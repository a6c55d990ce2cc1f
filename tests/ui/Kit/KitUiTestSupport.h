#pragma once
// Shared pieces of the kit's widget tests: waiting for the event loop, synthetic taps and mouse
// events, a frame that records what hosts tell it, and an optional PNG of a widget for a look.

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "TestSupport.h"

namespace kit_test {

// Waits for a state, not a time: the limit only catches a hang.
inline bool AttendiFinche(const std::function<bool()>& a_cond, int a_timeoutMs = calvexa_test::kHangMs) {
    QElapsedTimer t;
    t.start();
    while (!a_cond()) {
        if (t.elapsed() > a_timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

inline void Attendi(int a_ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < a_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// A press and a release at a point of the widget (its own coordinates).
inline void Tap(QWidget* a_w, QPoint a_at) {
    const QPointF local(a_at);
    const QPointF global(a_w->mapToGlobal(a_at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a_w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a_w, &release);
}
inline void Tap(QWidget* a_w) { Tap(a_w, a_w->rect().center()); }

// One mouse event of the given type at a point of the widget; a move carries no button.
inline void Mouse(QWidget* a_w, QEvent::Type a_t, QPointF a_at, Qt::MouseButton a_b = Qt::LeftButton) {
    const Qt::MouseButtons buttons = a_t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(a_b);
    QMouseEvent e(a_t, a_at, a_w->mapToGlobal(a_at), a_t == QEvent::MouseMove ? Qt::NoButton : a_b, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(a_w, &e);
}

// Saves a picture of the widget when CALVEXA_UI_PNG_DIR names a folder (for a developer's look).
inline void SalvaPng(QWidget* a_w, const QString& a_nome) {
    const QString dir = qEnvironmentVariable("CALVEXA_UI_PNG_DIR");
    if (dir.isEmpty() || !a_w) return;
    a_w->grab().save(dir + QLatin1Char('/') + a_nome + QStringLiteral(".png"));
}

// A frame that writes every call of the view interfaces into a shared log as "<name>:<call>".
class TFrame_Registra : public QWidget,
                        public IViewAnimation,
                        public IPrimaDiChiamareFree,
                        public IViewUniqueId,
                        public IViewAndroidHWKey {
public:
    TFrame_Registra(const QString& a_name, std::shared_ptr<QStringList> a_log, QWidget* a_parent = nullptr)
        : QWidget(a_parent), FLog(std::move(a_log)) {
        setObjectName(a_name);
    }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override {
        Scrivi(QStringLiteral("PrepIn") + (a_args.FFromViewId ? QString::number(a_args.FFromViewId) : QString()));
    }
    void AnimazioneDiAperturaTerminata() override { Scrivi(QStringLiteral("InEnd")); }
    void PreparaPerAnimazioneDiUscita() override { Scrivi(QStringLiteral("PrepOut")); }
    void AnimazioneDiUscitaTerminata() override { Scrivi(QStringLiteral("OutEnd")); }
    void PrimaDiChiamareFree() override {
        Scrivi(parentWidget() ? QStringLiteral("Free(in parent)") : QStringLiteral("Free"));
    }
    QString GetUniqueViewId() override {
        if (FId.isEmpty()) FId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        return FId;
    }
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return RispostaBack; }

    bool RispostaBack = true;

private:
    void Scrivi(const QString& a_what) { FLog->append(objectName() + QLatin1Char(':') + a_what); }
    std::shared_ptr<QStringList> FLog;
    QString FId;
};

}  // namespace kit_test
