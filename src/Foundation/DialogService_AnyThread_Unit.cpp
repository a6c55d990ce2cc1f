/*
 * Routes dialog calls to the thread of the QCoreApplication: directly when already there, else
 * through invokeMethod. A question blocks its caller until answered, a message is queued and the
 * caller goes on.
 */
#include "Foundation/DialogService_AnyThread_Unit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <mutex>
#include <QThread>

#include "Foundation/DialogService_Unit.h"

namespace DialogService_AnyThread_Unit_detail {
// No application object counts as the main thread, so the calls below never post to a null app.
bool OnMainThread(QCoreApplication* a_app) { return !a_app || QThread::currentThread() == a_app->thread(); }
}  // namespace DialogService_AnyThread_Unit_detail

using namespace DialogService_AnyThread_Unit_detail;

bool TDialogService_AnyThread::ChiediSiNo(const QString& a_testo) {
    const std::shared_ptr<IDialogService> dialog = TDialogService::Get();
    if (!dialog) return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (OnMainThread(app)) return dialog->ChiediSiNo(a_testo);
    bool yes = false;
    // The caller stays blocked while the lambda runs, so its references to locals hold; on the
    // app's own thread this connection would deadlock, hence the check above.
    QMetaObject::invokeMethod(app, [&] { yes = dialog->ChiediSiNo(a_testo); }, Qt::BlockingQueuedConnection);
    return yes;
}

void TDialogService_AnyThread::MostraMessaggio(const QString& a_testo) {
    const std::shared_ptr<IDialogService> dialog = TDialogService::Get();
    if (!dialog) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (OnMainThread(app)) {
        dialog->MostraMessaggio(a_testo);
        return;
    }
    // Captured by value, as the caller may have returned before it runs; the shared pointer keeps
    // the service alive even if another is installed meanwhile.
    QMetaObject::invokeMethod(app, [dialog, a_testo] { dialog->MostraMessaggio(a_testo); }, Qt::QueuedConnection);
}

void TDialogService_AnyThread::MostraUnaVolta(const QString& a_tag, const QString& a_testo) {
    static std::mutex s_lock;
    static QSet<QString> s_detti;
    bool mostra = false;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        // The tag is no part of the key: the same text under a second tag is logged but not shown.
        mostra = !s_detti.contains(a_testo);
        s_detti.insert(a_testo);
    }
    qWarning().noquote() << QStringLiteral("[") + a_tag + QStringLiteral("] ") + a_testo;
    if (mostra) MostraMessaggio(a_testo);
}
