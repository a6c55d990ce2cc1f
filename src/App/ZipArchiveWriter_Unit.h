#pragma once
// Writes a zip archive (every entry deflated) from files on disk, whole or not at all: the
// archive is written under a temporary name in the destination's own folder and renamed over
// the destination only when it is complete. On any failure the temporary file is removed and a
// file already at the destination stays as it was; the error names the entry that failed and
// why. Any thread.

#include <QList>
#include <QString>

struct TZipArchiveWriter_Entry {
    QString Name;        // the name inside the archive ("Db/cx2.sdb")
    QString SourceFile;  // the file whose bytes it holds; empty: Bytes
    QByteArray Bytes;
};

struct TZipArchiveWriter {
    TZipArchiveWriter() = delete;
    // Every entry in the order given; a_comment empty for none.
    [[nodiscard]] static bool Write(const QString& a_destination, const QList<TZipArchiveWriter_Entry>& a_entries,
                                    const QString& a_comment, QString& a_errorText);
};
