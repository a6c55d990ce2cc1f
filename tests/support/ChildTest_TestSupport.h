#pragma once
// A case of this same test executable run as a second program: the case reads what it needs from
// the environment and skips itself when run the ordinary way.
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <memory>
#include <utility>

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

}  // namespace calvexa_test
