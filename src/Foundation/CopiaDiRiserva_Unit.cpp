/*
 * Copies a damaged file beside itself and words the outcome for a message. Conserva answers an
 * empty text on success, and that answer fits as a_motivo of Frase, which chooses its sentence by
 * whether it is empty.
 */
#include "Foundation/CopiaDiRiserva_Unit.h"

#include <QFile>
#include <QSaveFile>
#include <exception>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

QString CopiaDiRiserva_NomeFile(const QString& a_fileName) { return a_fileName + u".bak"_s; }

QString CopiaDiRiserva_Conserva(const QString& a_fileName) {
    try {
        QFile in(a_fileName);
        if (!in.open(QIODevice::ReadOnly)) return in.errorString();
        const QByteArray bytes = in.readAll();
        // readAll returns whatever it got, so without this test a partial read could replace a
        // good older copy.
        if (in.error() != QFileDevice::NoError) return in.errorString();
        const QString bak = CopiaDiRiserva_NomeFile(a_fileName);
        // A file read again and again (a page request, each start) keeps one copy, not one a read.
        QFile old(bak);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes && old.error() == QFileDevice::NoError) return QString();
        // Closed before the commit below renames over this path, which an open handle can block on
        // Windows.
        old.close();
        QSaveFile out(bak);
        if (!out.open(QIODevice::WriteOnly)) return out.errorString();
        // The bytes go to a temporary file, so giving up here leaves the older copy untouched.
        if (out.write(bytes) != bytes.size()) {
            const QString why = out.errorString();
            out.cancelWriting();
            return why;
        }
        if (!out.commit()) return out.errorString();
        return QString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString CopiaDiRiserva_Frase(const QString& a_fileName, const QString& a_motivo, const QString& a_poi) {
    const QString bak = CopiaDiRiserva_NomeFile(a_fileName);
    return (a_motivo.isEmpty() ? Format(u"Il file è stato conservato come \"%s\""_s, {bak})
                               : Format(u"Non è stato possibile conservarne una copia come \"%s\" (%s)"_s, {bak, a_motivo})) +
           a_poi + u"."_s;
}
