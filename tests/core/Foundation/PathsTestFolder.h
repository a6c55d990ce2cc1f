#pragma once
// A private documents folder for one test: CALVEXA_DOCUMENTS_DIR points at a new temporary
// folder and the bundle folder is fixed inside it (or, with a_fixBundle false, not fixed at
// all); both are put back afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

// Keeps the lines written to it.
class TRecordingLogger : public ILogFileController {
public:
    void WriteLine(const QString& AText) override { Lines.append(AText); }
    void WriteEmptyLine() override { Lines.append(QString()); }
    QStringList Lines;
};

class TTempDocumentsFolder {
public:
    explicit TTempDocumentsFolder(bool a_fixBundle = true)
        : FHadOld(qEnvironmentVariableIsSet("CALVEXA_DOCUMENTS_DIR")),
          FOld(qgetenv("CALVEXA_DOCUMENTS_DIR")),
          FOldBundle(TCalvexaPathHelper::GetCartellaBundleFissata()) {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDir.path().toUtf8());
        if (a_fixBundle)
            TCalvexaPathHelper::InizializzaUnit();
        else
            TCalvexaPathHelper::ImpostaCartellaBundleFissata(QString());
    }
    ~TTempDocumentsFolder() {
        if (FHadOld)
            qputenv("CALVEXA_DOCUMENTS_DIR", FOld);
        else
            qunsetenv("CALVEXA_DOCUMENTS_DIR");
        TCalvexaPathHelper::ImpostaCartellaBundleFissata(FOldBundle);
    }
    TTempDocumentsFolder(const TTempDocumentsFolder&) = delete;
    TTempDocumentsFolder& operator=(const TTempDocumentsFolder&) = delete;

    bool IsValid() const { return FDir.isValid(); }
    // The documents folder as the helper reports it.
    QString Path() const { return QDir::cleanPath(FDir.path()); }
    QString Season() const { return Path() + QStringLiteral("/Calvexa2024"); }
    QString Bundle() const { return Season() + QStringLiteral("/Bundle"); }

    static bool WriteFile(const QString& a_path, const QByteArray& a_bytes) {
        QDir().mkpath(QFileInfo(a_path).path());
        QFile f(a_path);
        return f.open(QIODevice::WriteOnly) && f.write(a_bytes) == a_bytes.size();
    }
    // The file's bytes; empty when it cannot be read.
    static QByteArray ReadFile(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir FDir;
    bool FHadOld;
    QByteArray FOld;
    QString FOldBundle;
};
