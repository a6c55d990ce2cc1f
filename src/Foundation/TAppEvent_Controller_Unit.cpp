/*
 * Turns Qt's application signals and file-open events into calls to a fixed table of handlers. One
 * static TStato holds the table, the count of registrations and the dispatcher, the QObject that
 * listens to Qt. AddHandler makes the dispatcher when none is registered yet, and RemoveHandler
 * destroys it when the count falls to zero. Dispatch calls the handlers synchronously, and no lock
 * guards the state.
 */
#include "Foundation/TAppEvent_Controller_Unit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <memory>

namespace TAppEvent_Controller_Unit_detail {

// An entry is taken while Id is above 0; 0 means not used yet and -1 freed.
struct TVoce {
    int32_t Id = 0;
    TAppEvent_Controller::THandler Handler;
};

// Watches the application object for file-open requests and follows its state changes.
class TDispatcher : public QObject {
public:
    // Passing this as the connections' context ends them when the dispatcher is destroyed.
    explicit TDispatcher(QGuiApplication* a_app) {
        a_app->installEventFilter(this);
        FStato = QObject::connect(a_app, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState s) {
            switch (s) {
                case Qt::ApplicationActive:
                    (void)TAppEvent_Controller::Dispatch(TApplicationEvent::BecameActive);
                    break;
                case Qt::ApplicationInactive:
                    (void)TAppEvent_Controller::Dispatch(TApplicationEvent::WillBecomeInactive);
                    break;
                // Both states give the same event, so going from hidden to suspended sends
                // EnteredBackground twice.
                case Qt::ApplicationHidden:
                case Qt::ApplicationSuspended:
                    (void)TAppEvent_Controller::Dispatch(TApplicationEvent::EnteredBackground);
                    break;
            }
        });
        FQuit = QObject::connect(a_app, &QCoreApplication::aboutToQuit, this,
                                 []() { (void)TAppEvent_Controller::Dispatch(TApplicationEvent::WillTerminate); });
    }
    ~TDispatcher() override {
        // QObject teardown of the application may have run already at the end of the program.
        if (qApp) qApp->removeEventFilter(this);
    }
    QString FUrl;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override {
        if (a_event->type() == QEvent::FileOpen) {
            auto* fo = static_cast<QFileOpenEvent*>(a_event);
            // Set before Dispatch, which copies it to UltimoUrl ahead of the first handler. A
            // request without a valid URL leaves the plain file name here.
            FUrl = fo->url().isValid() ? fo->url().toString() : fo->file();
            (void)TAppEvent_Controller::Dispatch(TApplicationEvent::OpenURL, this);
        }
        // The request is observed, not consumed: the base filter returns false and Qt goes on
        // delivering it.
        return QObject::eventFilter(a_watched, a_event);
    }

private:
    QMetaObject::Connection FStato;
    QMetaObject::Connection FQuit;
};

struct TStato {
    QList<TVoce> Tabella;  // created with the first registration, kept until the end
    int32_t Attive = 0;
    int32_t UltimoId = 0;
    std::unique_ptr<TDispatcher> Dispatcher;
    // Kept apart from the dispatcher's FUrl, so it outlives the dispatcher.
    QString UltimoUrl;
};

TStato& Stato() {
    static TStato s;
    return s;
}

}  // namespace TAppEvent_Controller_Unit_detail

namespace TAppEvent_Controller_D = TAppEvent_Controller_Unit_detail;

int32_t TAppEvent_Controller::AddHandler(THandler a_handler) {
    TAppEvent_Controller_D::TStato& s = TAppEvent_Controller_D::Stato();
    if (s.Attive == 0) {
        if (s.Tabella.isEmpty()) s.Tabella.resize(kMaxHandlers);
        // Without a GUI application there is no event source: nothing is installed.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); app && !s.Dispatcher)
            s.Dispatcher = std::make_unique<TAppEvent_Controller_D::TDispatcher>(app);
    }
    const int32_t id = ++s.UltimoId;
    // The first free entry is taken, and it sets the calling order. With ids 1, 2, 3 in entries 0,
    // 1, 2, removing 1 and registering again puts id 4 in entry 0, called after 3 and 2.
    for (TAppEvent_Controller_D::TVoce& v : s.Tabella)
        if (v.Id < 1) {
            v.Id = id;
            v.Handler = std::move(a_handler);
            ++s.Attive;
            return id;
        }
    // Not counted: the caller gets no id to remove, so it must not keep the dispatcher alive.
    return -1;
}

void TAppEvent_Controller::RemoveHandler(int32_t& a_id) {
    if (a_id <= 0) return;
    TAppEvent_Controller_D::TStato& s = TAppEvent_Controller_D::Stato();
    for (TAppEvent_Controller_D::TVoce& v : s.Tabella)
        if (v.Id == a_id) {
            v.Id = -1;
            v.Handler = nullptr;
        }
    // A second call with the same variable now stops at the first test and does not lower the
    // count again.
    a_id = -1;
    --s.Attive;
    if (s.Attive <= 0) {
        s.Attive = 0;
        s.Dispatcher.reset();
    }
}

bool TAppEvent_Controller::Dispatch(TApplicationEvent a_event, QObject* a_context) {
    TAppEvent_Controller_D::TStato& s = TAppEvent_Controller_D::Stato();
    // Without a dispatcher, an OpenURL sent by hand leaves the previous URL in place.
    if (a_event == TApplicationEvent::OpenURL && s.Dispatcher) s.UltimoUrl = s.Dispatcher->FUrl;
    // A copy: a handler may register or remove while the event goes round.
    const QList<TAppEvent_Controller_D::TVoce> voci = s.Tabella;
    // Since the copy is walked, a handler removed during the round is still called in it, and one
    // added waits for the next event. The handlers' answers are ignored, so none can stop the
    // round.
    for (qsizetype i = voci.size() - 1; i >= 0; --i)
        if (voci.at(i).Id > 0 && voci.at(i).Handler) (void)voci.at(i).Handler(a_event, a_context);
    return true;
}

bool TAppEvent_Controller::Installato() { return TAppEvent_Controller_D::Stato().Dispatcher != nullptr; }
int32_t TAppEvent_Controller::NumeroRegistrazioni() { return TAppEvent_Controller_D::Stato().Attive; }
QString TAppEvent_Controller::UltimoUrl() { return TAppEvent_Controller_D::Stato().UltimoUrl; }
