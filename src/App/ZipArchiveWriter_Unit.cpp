#include "ZipArchiveWriter_Unit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <vector>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {
QString ZipText(zip_t* a_z) { return QString::fromUtf8(zip_strerror(a_z)); }
}  // namespace

bool TZipArchiveWriter::Write(const QString& a_destination, const QList<TZipArchiveWriter_Entry>& a_entries,
                              const QString& a_comment, QString& a_errorText) {
    a_errorText.clear();
    if (a_destination.isEmpty()) {
        a_errorText = u"Nessun file di destinazione."_s;
        return false;
    }
    const QFileInfo dest(a_destination);
    const QString folder = dest.absolutePath();
    if (!QDir(folder).exists()) {
        a_errorText = u"La cartella di destinazione \"%1\" non esiste."_s.arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString temp = folder + u"/."_s + dest.fileName() + u"."_s +
                         QUuid::createUuid().toString(QUuid::Id128).left(12) + u".tmp"_s;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        a_errorText = u"Impossibile creare l'archivio \"%1\": %2"_s.arg(QDir::toNativeSeparators(temp),
                                                                         QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        return false;
    }
    auto fallisci = [&](const QString& a_text) {
        zip_discard(z);
        QFile::remove(temp);
        a_errorText = a_text;
        return false;
    };
    // The bytes stay alive until the archive is closed: libzip reads them then.
    std::vector<QByteArray> dati;
    dati.reserve(size_t(a_entries.size()));
    for (const TZipArchiveWriter_Entry& entry : a_entries) {
        QByteArray bytes = entry.Bytes;
        if (!entry.SourceFile.isEmpty()) {
            QFile f(entry.SourceFile);
            if (!f.open(QIODevice::ReadOnly))
                return fallisci(u"Impossibile leggere \"%1\" (%2): %3"_s.arg(entry.Name, QDir::toNativeSeparators(entry.SourceFile),
                                                                              f.errorString()));
            bytes = f.readAll();
            if (f.error() != QFileDevice::NoError)
                return fallisci(u"Impossibile leggere \"%1\" (%2): %3"_s.arg(entry.Name, QDir::toNativeSeparators(entry.SourceFile),
                                                                              f.errorString()));
        }
        dati.push_back(std::move(bytes));
        const QByteArray& b = dati.back();
        zip_source_t* src = zip_source_buffer(z, b.constData(), zip_uint64_t(b.size()), 0);
        if (!src) return fallisci(u"Impossibile aggiungere \"%1\": %2"_s.arg(entry.Name, ZipText(z)));
        const zip_int64_t idx = zip_file_add(z, entry.Name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(src);
            return fallisci(u"Impossibile aggiungere \"%1\": %2"_s.arg(entry.Name, ZipText(z)));
        }
        if (zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_DEFLATE, 0) != 0)
            return fallisci(u"Impossibile comprimere \"%1\": %2"_s.arg(entry.Name, ZipText(z)));
    }
    if (!a_comment.isEmpty()) {
        const QByteArray c = a_comment.toUtf8();
        if (zip_set_archive_comment(z, c.constData(), zip_uint16_t(c.size())) != 0)
            return fallisci(u"Impossibile scrivere il commento dell'archivio: %1"_s.arg(ZipText(z)));
    }
    if (zip_close(z) != 0) {
        const QString t = ZipText(z);
        return fallisci(u"Impossibile completare l'archivio \"%1\": %2"_s.arg(QDir::toNativeSeparators(a_destination), t));
    }
    // rename() replaces the destination in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(a_destination).constData()) != 0) {
        QFile::remove(temp);
        a_errorText = u"Impossibile registrare l'archivio in \"%1\"."_s.arg(QDir::toNativeSeparators(a_destination));
        return false;
    }
    return true;
}
