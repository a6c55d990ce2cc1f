#pragma once
// The bytes of a zip archive made of named entries (stored, not compressed), for the fakes that
// send archives: the earlier season's data the LAN server hands out.

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <list>

namespace calvexa_test {

// Empty when the archive could not be made.
inline QByteArray ZipBytes(const QList<QPair<QByteArray, QByteArray>>& a_entries) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("a.zip"));
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return QByteArray();
    // libzip reads the buffers when the archive is closed.
    std::list<QByteArray> buffers;
    for (const auto& e : a_entries) {
        const QByteArray* data = &buffers.emplace_back(e.second);
        zip_source_t* s = zip_source_buffer(z, data->constData(), zip_uint64_t(data->size()), 0);
        const zip_int64_t i = zip_file_add(z, e.first.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (i < 0) {
            zip_discard(z);
            return QByteArray();
        }
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    if (zip_close(z) != 0) return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace calvexa_test
