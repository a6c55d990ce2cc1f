// Shared test main: Italian locale, Rome time zone, offscreen platform and a private
// documents folder, so no test touches the real one or needs a display; the offscreen platform's
// notices of what it leaves out are dropped, so a run's output shows what matters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdlib>
#include <ctime>
#include <memory>

#ifdef CALVEXA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "App/Main_AvvioUtilita_Unit.h"
#include "PlatformNotices_TestSupport.h"
#include "TestSupport.h"

namespace {
int g_argc = 1;
char g_arg0[] = "calvexa_tests";
char* g_argv[] = {g_arg0, nullptr};
std::unique_ptr<TestApplication> g_app;
std::unique_ptr<QTemporaryDir> g_docs;
std::unique_ptr<QTemporaryDir> g_runtime;
std::unique_ptr<QTemporaryDir> g_screen;
}  // namespace

namespace calvexa_test {
QCoreApplication* EnsureApp() {
    if (!g_app) g_app = std::make_unique<TestApplication>(g_argc, g_argv);
    return g_app.get();
}
QString ProcessDocumentsDir() { return g_docs ? g_docs->path() : QString(); }
QString TestDataDir() {
    const QString fromEnv = qEnvironmentVariable("CALVEXA_TEST_DATA_DIR");
    if (!fromEnv.isEmpty()) return QDir::cleanPath(fromEnv);
    // Run by hand: the build folder lies inside the checkout.
    QDir dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    do {
        if (QFileInfo(dir.filePath(QStringLiteral("tests/data"))).isDir())
            return dir.filePath(QStringLiteral("tests/data"));
    } while (dir.cdUp());
    return QString();
}
}  // namespace calvexa_test

#ifdef CALVEXA_TEST_WIDGETS
// The offscreen platform's screen is 800 x 600 unless told otherwise; a walk presses only what lies
// on a screen, as an operator does, so the screen is a desk's, big enough for the walks' windows.
bool ScreenDaScrivania(const QTemporaryDir& a_dir) {
    QFile f(a_dir.filePath(QStringLiteral("screen.json")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray json = R"({"screens":[{"name":"calvexa","x":0,"y":0,"width":1920,"height":1200,)"
                            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    return f.write(json) == json.size() && f.flush();
}
#endif

int main(int argc, char** argv) {
    // As the program starts: Qt's system locale, read before any other use of a locale, writes
    // Italian dates.
    const TMain_AvvioUtilita::TAmbienteLocale ambiente = TMain_AvvioUtilita::ImpostaDateDiSistemaItaliane();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Rome");
    tzset();
    testing::InitGoogleTest(&argc, argv);
    const calvexa_test::TPlatformNoticeFilter quiet;
    // A runtime folder of the process's own where the session gives none (Qt warns without one).
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        g_runtime = std::make_unique<QTemporaryDir>();
        if (g_runtime->isValid()) qputenv("XDG_RUNTIME_DIR", g_runtime->path().toUtf8());
    }
#ifdef CALVEXA_TEST_WIDGETS
    g_screen = std::make_unique<QTemporaryDir>();
    if (g_screen->isValid() && ScreenDaScrivania(*g_screen))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + g_screen->filePath(QStringLiteral("screen.json")).toUtf8());
#endif
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    g_docs = std::make_unique<QTemporaryDir>();
    qputenv("CALVEXA_DOCUMENTS_DIR", g_docs->path().toUtf8());
    calvexa_test::EnsureApp();
    TMain_AvvioUtilita::RipristinaAmbienteLocale(ambiente);
    const int rc = RUN_ALL_TESTS();
    g_app.reset();
    g_docs.reset();
    g_runtime.reset();
    g_screen.reset();
    return rc;
}
