#pragma once
// The catalogue repositories' tests: a private documents folder with a cache-info file of the
// server's project (so that its invalidation counter can be read back), and a guard that makes a
// project file refuse writes while it stays readable.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "../Modelli/CatalogoTestSupport.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"

namespace catalogo_repo_test {

// The documents folder with a cache-info file whose invalidation counter starts at 0.
class TProgettoCatalogo : public catalogo_test::TCartellaDocumenti {
public:
    TProgettoCatalogo() {
        TServerCache_Info info;
        info.FRecordId = 1;
        TServerCache_Info_LocalFileHelper helper;
        FInfoOk = helper.SaveToFile(&info);
    }
    bool InfoOk() const { return FInfoOk; }

    // The invalidation counter of the cache-info file; -1 when it cannot be read.
    static int64_t Invalidazioni() {
        TServerCache_Info_LocalFileHelper helper;
        bool exists = false;
        std::unique_ptr<TServerCache_Info> info = helper.LoadFromFile(exists);
        return info ? int64_t(info->FInvalidateCount) : -1;
    }

private:
    bool FInfoOk = false;
};

// While alive, the file can be read but not replaced: read-only for a normal user, immutable
// for the super-user (whom permission bits do not stop). Ok() is false when neither could be set.
class TFileNonScrivibile {
public:
    explicit TFileNonScrivibile(const QString& a_path) : FPath(a_path) {
#ifdef __linux__
        if (geteuid() == 0) {
            FImmutabile = ImpostaImmutabile(true);
            FOk = FImmutabile;
            return;
        }
#endif
        FOk = QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    ~TFileNonScrivibile() {
#ifdef __linux__
        if (FImmutabile) {
            (void)ImpostaImmutabile(false);
            return;
        }
#endif
        QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    TFileNonScrivibile(const TFileNonScrivibile&) = delete;
    TFileNonScrivibile& operator=(const TFileNonScrivibile&) = delete;
    bool Ok() const { return FOk; }

private:
#ifdef __linux__
    bool ImpostaImmutabile(bool a_on) const {
        const int fd = ::open(QFile::encodeName(FPath).constData(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = a_on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    bool FImmutabile = false;
#endif
    QString FPath;
    bool FOk = false;
};

}  // namespace catalogo_repo_test
