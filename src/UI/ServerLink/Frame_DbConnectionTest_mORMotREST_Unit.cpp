/*
 * Runs a connection test away from the main thread and shows its course in a coloured panel.
 * StartConnectionTestASync copies the configuration and starts a worker, which pauses, calls
 * OneAttempt and, on failure, pauses and calls it once more. OneAttempt hands
 * ExecuteConnectionTest to a further thread, so the worker can stop waiting while a connection is
 * still blocked. The outcome returns through a queued call on the application object, where
 * ShowResult updates the panel before the completion procedure runs. The factory and the timings
 * are shared by the whole process, behind a mutex and atomics, while the frame's fields are used
 * on the main thread.
 */
#include "UI/ServerLink/Frame_DbConnectionTest_mORMotREST_Unit.h"

#include <QCoreApplication>
#include <QColor>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::mutex g_factoryMutex;
std::shared_ptr<IClientSide_RESTConnectionFactory> g_factory;
// Atomics because SetTimings writes them while worker threads may be reading. With these defaults
// a test that times out twice takes about 400 + 4000 + 500 + 4000 = 8900 ms.
std::atomic<int> g_startDelayMs{400};
std::atomic<int> g_retryDelayMs{500};
std::atomic<int> g_attemptTimeoutMs{4000};
std::atomic<int> g_frameCount{0};

// Returns a copy of the shared pointer taken under the lock, so a test that has begun keeps its
// factory alive even if SetConnectionFactory replaces it.
std::shared_ptr<IClientSide_RESTConnectionFactory> Factory() {
    std::lock_guard g(g_factoryMutex);
    return g_factory;
}

// One attempt on a thread of its own, waited for at most the attempt's time; a result that
// arrives later is dropped (the shared state outlives the wait).
std::shared_ptr<IConnectionTestResult> OneAttempt(const TDbLocationCfg& a_cfg) {
    // Held by shared_ptr from both sides: the waiting side may leave first, and the thread must
    // still find a valid mutex and result to write to.
    struct TShared {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        std::shared_ptr<IConnectionTestResult> result;
    };
    auto shared = std::make_shared<TShared>();
    // A private copy is needed because the detached thread can run on after the caller's
    // configuration is gone.
    auto cfg = std::make_shared<TDbLocationCfg>();
    cfg->CopyFrom(&a_cfg);
    std::thread([shared, cfg] {
        std::shared_ptr<IConnectionTestResult> r;
        try {
            TConnectionTestUsingmORMotClientController test(cfg.get());
            r = test.ExecuteConnectionTest();
        } catch (const std::exception& e) {
            // An exception leaving a thread's function would end the whole program, so it is
            // turned into an error result.
            r = TConnectionTestResult::CreateErr(QString::fromUtf8(e.what()));
        }
        std::lock_guard g(shared->m);
        shared->result = r;
        shared->done = true;
        shared->cv.notify_all();
    }).detach();
    std::unique_lock lk(shared->m);
    // The predicate covers spurious wake-ups and a result that arrived before the wait began. A
    // time-out gives null, which the caller treats like a failed result.
    if (!shared->cv.wait_for(lk, std::chrono::milliseconds(g_attemptTimeoutMs.load()), [&] { return shared->done; }))
        return nullptr;
    return shared->result;
}
}  // namespace

std::shared_ptr<IConnectionTestResult> TConnectionTestResult::CreateSuccess(const QString& a_serverNameAndVersion) {
    auto r = std::make_shared<TConnectionTestResult>();
    r->FSuccess = true;
    r->FServerNameAndVersion = a_serverNameAndVersion;
    return r;
}

std::shared_ptr<IConnectionTestResult> TConnectionTestResult::CreateErr(const QString& a_errorMessage) {
    auto r = std::make_shared<TConnectionTestResult>();
    r->FErrorMessage = a_errorMessage;
    return r;
}

TConnectionTestUsingmORMotClientController::TConnectionTestUsingmORMotClientController(const TDbLocationCfg* a_cfg) {
    // Checked before anything is allocated; the copy made below lets the caller change or free its
    // own configuration afterwards.
    if (!a_cfg) throw Exception(u"Argument is null: DBLocationCfg."_s);
    FDBLocationCfg = std::make_unique<TDbLocationCfg>();
    FDBLocationCfg->CopyFrom(a_cfg);
}

TConnectionTestUsingmORMotClientController::~TConnectionTestUsingmORMotClientController() = default;

void TConnectionTestUsingmORMotClientController::SetConnectionFactory(std::shared_ptr<IClientSide_RESTConnectionFactory> a_factory) {
    std::lock_guard g(g_factoryMutex);
    g_factory = std::move(a_factory);
}

// Uses one controller for up to three connections and turns exceptions into an error result, so
// the caller learns of a failed connection from the returned object.
std::shared_ptr<IConnectionTestResult> TConnectionTestUsingmORMotClientController::ExecuteConnectionTest() {
    try {
        auto controller = std::make_unique<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_ConnectionTest, Factory());
        controller->SetDbLocationCfg(FDBLocationCfg.get());
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The pause comes before the second and third tries only, so a first success costs no
            // delay and a full failure adds 2 x 50 = 100 ms.
            if (attempt > 0) QThread::msleep(50);
            if (controller->Connect()) {
                const QString name = controller->ConnectedTo_ServerNameAndVersion().trimmed();
                // Being connected is not enough: a blank server name counts as a failed try and
                // the loop goes on.
                if (!name.isEmpty()) return TConnectionTestResult::CreateSuccess(name);
            }
        }
        return TConnectionTestResult::CreateErr(u"Connessione al database non riuscita."_s);
    } catch (const std::exception& e) {
        return TConnectionTestResult::CreateErr(QString::fromUtf8(e.what()));
    }
}

TFrame_DbConnectionTest_mORMotREST::TFrame_DbConnectionTest_mORMotREST(QWidget* a_owner) : QWidget(a_owner) {
    serverlink_ui::RequireMainThread();
    // The counter gives each frame its own object name, so several panels can be told apart.
    setObjectName(u"TFrame_DbConnectionTest_mORMotREST"_s + QString::number(++g_frameCount));
    setMinimumSize(240, 100);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 4, 8, 4);
    txtConnectionState = serverlink_ui::NewLabel(QString(), 18, 0xFF008000, this);
    txtConnectionState->setAlignment(Qt::AlignCenter);
    txtConnectionState->setFixedHeight(40);
    txtConnectionInfo = serverlink_ui::NewLabel(QString(), 11, 0xFF191919, this);
    txtConnectionInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lay->addWidget(txtConnectionState);
    lay->addWidget(txtConnectionInfo, 1);
    // Left out of the layout so that it can float over the labels; StartConnectionTestASync
    // positions it.
    AniIndicator = new TKitIndicatoreAttivita(this);
    AniIndicator->setFixedSize(57, 50);
    AniIndicator->setEnabled(false);
    AniIndicator->hide();
    FFillAnimation = new QVariantAnimation(this);
    FFillAnimation->setDuration(300);
    FFillAnimation->setEasingCurve(QEasingCurve::InQuad);
    // Each animation step stores the current colour in FFill, which paintEvent draws and
    // AnimateFill takes as its next starting point.
    connect(FFillAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        FFill = v.value<QColor>().rgba();
        update();
    });
}

TFrame_DbConnectionTest_mORMotREST::~TFrame_DbConnectionTest_mORMotREST() {
    if (AniIndicator) AniIndicator->setEnabled(false);
}

void TFrame_DbConnectionTest_mORMotREST::SetTimings(int a_startDelayMs, int a_retryDelayMs, int a_attemptTimeoutMs) {
    g_startDelayMs = a_startDelayMs;
    g_retryDelayMs = a_retryDelayMs;
    g_attemptTimeoutMs = a_attemptTimeoutMs;
}

QString TFrame_DbConnectionTest_mORMotREST::StateText() const { return txtConnectionState->text(); }
QString TFrame_DbConnectionTest_mORMotREST::InfoText() const { return txtConnectionInfo->text(); }

// Starts from the colour now on screen, so a change of look in the middle of the 300 ms animation
// continues without a jump.
void TFrame_DbConnectionTest_mORMotREST::AnimateFill(uint32_t a_to) {
    FFillAnimation->stop();
    FFillAnimation->setStartValue(QColor::fromRgba(FFill));
    FFillAnimation->setEndValue(QColor::fromRgba(a_to));
    FFillAnimation->start();
}

// Sets texts, text colour and fill together. a_info is used by Connected alone; Failed shows two
// fixed translated texts.
void TFrame_DbConnectionTest_mORMotREST::ShowLook(TLook a_look, const QString& a_info) {
    FLook = a_look;
    auto setText = [this](const QString& state, const QString& info, uint32_t colour) {
        txtConnectionState->setText(state);
        txtConnectionInfo->setText(info);
        const QString css = u"color:%1; background:transparent;"_s.arg(TKitStyle::ColoreCss(colour));
        txtConnectionState->setStyleSheet(css + u"font-size:18pt;"_s);
        txtConnectionInfo->setStyleSheet(css + u"font-size:11pt;"_s);
    };
    switch (a_look) {
        case TLook::Cleared:
            txtConnectionState->clear();
            txtConnectionInfo->clear();
            // Stopped before FFill is zeroed, otherwise a running animation would paint its next
            // colour over the cleared panel.
            FFillAnimation->stop();
            FFill = 0;
            update();
            break;
        case TLook::Connecting:
            setText(TTraduci::Id(1125), QString(), 0xFF808080);
            AnimateFill(0xFFF0F8FF);
            break;
        case TLook::Connected:
            setText(TTraduci::Id(1127), a_info, 0xFF008000);
            AnimateFill(0xFF90EE90);
            break;
        case TLook::Failed:
            setText(TTraduci::Id(1129), TTraduci::Id(1130), 0xFFFF0000);
            AnimateFill(0xFFFFC0CB);
            break;
    }
}

// Resets the look but does not cancel a running test, whose result will still be shown when it
// arrives.
void TFrame_DbConnectionTest_mORMotREST::Clear() {
    serverlink_ui::RequireMainThread();
    ShowLook(TLook::Cleared, QString());
}

void TFrame_DbConnectionTest_mORMotREST::StartConnectionTestASync(const TDbLocationCfg* a_cfg, TConnectionTestEndProc a_end) {
    serverlink_ui::RequireMainThread();
    if (FConnectionTestRunning) {
        if (a_end) a_end(false);
        return;
    }
    // Raised before FConnectionTestRunning is set, so a missing configuration leaves the panel
    // ready for another test. During a running test the branch above answers first, even for null.
    if (!a_cfg) throw Exception(u"Argument is null: DBLocationCfg."_s);
    FDbLocationCfg = std::make_unique<TDbLocationCfg>();
    FDbLocationCfg->CopyFrom(a_cfg);
    FConnectionTestRunning = true;
    ShowLook(TLook::Connecting, QString());
    // Centred by the present width: a panel 257 wide puts the 57 wide indicator at (257 - 57) / 2
    // = 100.
    AniIndicator->move((width() - AniIndicator->width()) / 2, 10);
    AniIndicator->setEnabled(true);
    AniIndicator->show();
    AniIndicator->raise();

    auto cfg = std::make_shared<TDbLocationCfg>();
    cfg->CopyFrom(FDbLocationCfg.get());
    // The worker must not touch the frame; it carries this guarded pointer, which becomes null
    // when the frame is destroyed.
    QPointer<TFrame_DbConnectionTest_mORMotREST> self(this);
    std::thread([self, cfg, end = std::move(a_end)]() mutable {
        QThread::msleep(uint32_t(g_startDelayMs.load()));
        auto result = OneAttempt(*cfg);
        // Null (time-out) and an error result both lead to the single second attempt, whose result
        // is final.
        if (!result || !result->GetSuccess()) {
            QThread::msleep(uint32_t(g_retryDelayMs.load()));
            result = OneAttempt(*cfg);
        }
        // Checked on the main thread: the frame may be gone by then.
        QMetaObject::invokeMethod(
            qApp,
            [self, result, end = std::move(end)]() mutable {
                // With the frame gone the completion procedure is not called either, so callers
                // must not rely on it for clean-up after destroying the panel.
                if (!self) return;
                self->ShowResult(result);
                if (end) end(result && result->GetSuccess());
                end = nullptr;
            },
            Qt::QueuedConnection);
    }).detach();
}

void TFrame_DbConnectionTest_mORMotREST::ShowResult(const std::shared_ptr<IConnectionTestResult>& a_result) {
    AniIndicator->setEnabled(false);
    AniIndicator->hide();
    if (a_result && a_result->GetSuccess())
        ShowLook(TLook::Connected, a_result->GetServerNameAndVersion());
    else
        ShowLook(TLook::Failed, QString());
    // Cleared before the completion procedure is called, so that procedure may start a new test
    // straight away.
    FConnectionTestRunning = false;
}

void TFrame_DbConnectionTest_mORMotREST::paintEvent(QPaintEvent*) {
    // Zero alpha is the cleared state: nothing is drawn and the parent's background shows through.
    if (qAlpha(FFill) == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the antialiased edge inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillPath(path, QColor::fromRgba(FFill));
}
