// Calvexa: the beach establishment's desk application.
#include "DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Calvexa"));
    QTextStream out(stdout);
    const QByteArray overrideDir = qgetenv("CALVEXA_DOCUMENTS_DIR");
    const QString docs = overrideDir.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QString::fromUtf8(overrideDir);
    out << "Calvexa " << CALVEXA_VERSION_STRING << Qt::endl;
    out << "Season year: 2024" << Qt::endl;
    out << "Data folder: " << QDir(docs).filePath(QStringLiteral("Calvexa2024")) << Qt::endl;
    return 0;
}
