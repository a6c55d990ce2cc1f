/*
 * Keeps one QTemporaryDir for the whole process in a function-local static, which the three
 * methods reach through Cartella(), so a failed creation gives an empty path and a reason from
 * Errore().
 */
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"

#include <QDir>
#include <QTemporaryDir>

namespace TCartellaTemporaneaPrivata_Unit {

QTemporaryDir& Cartella() {
    // Made once; QTemporaryDir creates it with owner-only permissions and removes it at exit.
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/Calvexa-XXXXXX"));
    return d;
}

}  // namespace TCartellaTemporaneaPrivata_Unit

QString TCartellaTemporaneaPrivata::Percorso() {
    QTemporaryDir& d = TCartellaTemporaneaPrivata_Unit::Cartella();
    return d.isValid() ? d.path() : QString();
}

QString TCartellaTemporaneaPrivata::FilePath(const QString& a_nomeFile) {
    const QString p = Percorso();
    // Joined to an empty path, the name would point into the current directory.
    return p.isEmpty() ? QString() : QDir(p).filePath(a_nomeFile);
}

QString TCartellaTemporaneaPrivata::Errore() {
    QTemporaryDir& d = TCartellaTemporaneaPrivata_Unit::Cartella();
    return d.isValid() ? QString() : d.errorString();
}
