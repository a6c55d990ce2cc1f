#pragma once
// A folder in which nothing can be created, also for root (who ignores the permission bits): the
// bits are taken away and, where the file system allows it, the folder is made immutable. Given
// back as it was when the holder goes. Writable() tells whether the machine let it be closed.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <unistd.h>

namespace test_support {

class TReadOnlyFolder {
public:
    explicit TReadOnlyFolder(const QString& a_path) : FPath(a_path) {
        (void)QDir().mkpath(FPath);
        (void)QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
            FImmutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), FPath}) == 0;
    }
    ~TReadOnlyFolder() {
        if (FImmutable) (void)QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), FPath});
        (void)QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    TReadOnlyFolder(const TReadOnlyFolder&) = delete;
    TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

    const QString& Path() const { return FPath; }
    // True when a file can still be created inside (then a test of the closed folder says nothing).
    bool Writable() const {
        QFile probe(FPath + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.close();
        (void)probe.remove();
        return true;
    }

private:
    QString FPath;
    bool FImmutable = false;
};

}  // namespace test_support
