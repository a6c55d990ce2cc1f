#pragma once
// A case of this same test executable run as a second program: the case reads what it needs from
// the environment and skips itself when run the ordinary way.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>

#include "TestSupport.h"

namespace calvexa_test {

// Starts the case a_filter ("Suite.Case") with a_env added to this process's environment; the
// child runs its one case whatever shard the parent belongs to. Wait for it with waitForStarted.
inline std::unique_ptr<QProcess> AvviaCasoFiglio(const QString& a_filter,
                                                 const QList<std::pair<QString, QString>>& a_env) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : a_env) env.insert(name, value);
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(name));
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + a_filter});
    return child;
}

// In the child case: the documents folder the parent named in a_variabile made this process's
// (CALVEXA_DOCUMENTS_DIR); false when the case runs the ordinary way, and should skip itself.
inline bool DocumentiDelGenitore(const char* a_variabile) {
    const QString documenti = qEnvironmentVariable(a_variabile);
    if (documenti.isEmpty()) return false;
    qputenv("CALVEXA_DOCUMENTS_DIR", documenti.toUtf8());
    return true;
}

// a_figlio's output added to a_letto until it holds a_attesa or the child says nothing for
// kHangMs; whether it holds it.
inline bool LeggiFinoA(QProcess& a_figlio, const QByteArray& a_attesa, QByteArray& a_letto) {
    while (!a_letto.contains(a_attesa) && a_figlio.waitForReadyRead(kHangMs)) a_letto += a_figlio.readAllStandardOutput();
    return a_letto.contains(a_attesa);
}

// A child still running when its test ends is killed, and waited for.
inline void FermaFiglio(QProcess* a_figlio) {
    if (!a_figlio || a_figlio->state() == QProcess::NotRunning) return;
    a_figlio->kill();
    (void)a_figlio->waitForFinished(kHangMs);
}

}  // namespace calvexa_test
