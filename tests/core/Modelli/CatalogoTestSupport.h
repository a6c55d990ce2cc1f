#pragma once
// A private documents folder for one test of the catalogue (resources and packages): the
// documents folder points at a new temporary folder, the bundle folder is fixed inside it, and
// both are put back afterwards. The shipped bundle of the source tree can be unpacked into it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "Calvexa_Pacchetti_Unit.h"
#include "TCalvexaPathHelper_Unit.h"

namespace catalogo_test {

// The bundle as it is in the source tree (resources/Bundle).
inline QString BundleSorgente() {
    return QDir::cleanPath(QStringLiteral(CALVEXA_TEST_DATA_DIR) + QStringLiteral("/../../resources/Bundle"));
}

class TCartellaDocumenti {
public:
    TCartellaDocumenti()
        : FHadOld(qEnvironmentVariableIsSet("CALVEXA_DOCUMENTS_DIR")),
          FOld(qgetenv("CALVEXA_DOCUMENTS_DIR")),
          FOldBundle(TCalvexaPathHelper::GetCartellaBundleFissata()),
          FOldDati(TPacchetti_DatiDelProgetto::Get()) {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDir.path().toUtf8());
        TCalvexaPathHelper::InizializzaUnit();
        TPacchetti_DatiDelProgetto::Imposta({});
    }
    ~TCartellaDocumenti() {
        if (FHadOld)
            qputenv("CALVEXA_DOCUMENTS_DIR", FOld);
        else
            qunsetenv("CALVEXA_DOCUMENTS_DIR");
        TCalvexaPathHelper::ImpostaCartellaBundleFissata(FOldBundle);
        TPacchetti_DatiDelProgetto::Imposta(FOldDati);
    }
    TCartellaDocumenti(const TCartellaDocumenti&) = delete;
    TCartellaDocumenti& operator=(const TCartellaDocumenti&) = delete;

    QString Stagione() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa(); }
    QString Dati() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati(); }
    QString Bundle() const { return TCalvexaPathHelper::GetFolder_Bundle(); }
    QString Percorso(const QString& a_relative) const { return QDir(FDir.path()).filePath(a_relative); }

    // Unpacks the source tree's bundle into the season folder, as the start does.
    bool EstraiBundle() const {
        QString error;
        return TCalvexaPathHelper::EstraiBundleDalleRisorse(&error, BundleSorgente());
    }

    static bool Scrivi(const QString& a_path, const QByteArray& a_bytes) {
        QDir().mkpath(QFileInfo(a_path).path());
        QFile f(a_path);
        return f.open(QIODevice::WriteOnly) && f.write(a_bytes) == a_bytes.size();
    }
    static QByteArray Leggi(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir FDir;
    bool FHadOld;
    QByteArray FOld;
    QString FOldBundle;
    TPacchetti_DatiDelProgetto FOldDati;
};

}  // namespace catalogo_test
