#pragma once
// A private documents folder for one test of the catalogue (resources and packages), with the
// bundle folder fixed inside it; the shipped bundle of the source tree can be unpacked into it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "../Foundation/PathsTestFolder.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

namespace catalogo_test {

// The bundle as it is in the source tree (resources/Bundle).
inline QString BundleSorgente() {
    return QDir::cleanPath(calvexa_test::TestDataDir() + QStringLiteral("/../../resources/Bundle"));
}

// Also without the project data of the packages (names of beaches and seasons, resources),
// put back afterwards.
class TCartellaDocumenti : public TTempDocumentsFolder {
public:
    TCartellaDocumenti() : FOldDati(TPacchetti_DatiDelProgetto::Get()) { TPacchetti_DatiDelProgetto::Imposta({}); }
    ~TCartellaDocumenti() { TPacchetti_DatiDelProgetto::Imposta(FOldDati); }

    QString Stagione() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa(); }
    QString Dati() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati(); }
    QString Bundle() const { return TCalvexaPathHelper::GetFolder_Bundle(); }
    QString Percorso(const QString& a_relative) const { return QDir(Path()).filePath(a_relative); }

    // Unpacks the source tree's bundle into the season folder, as the start does.
    bool EstraiBundle() const {
        QString error;
        return TCalvexaPathHelper::EstraiBundleDalleRisorse(&error, BundleSorgente());
    }

    static bool Scrivi(const QString& a_path, const QByteArray& a_bytes) { return WriteFile(a_path, a_bytes); }
    static QByteArray Leggi(const QString& a_path) { return ReadFile(a_path); }

private:
    TPacchetti_DatiDelProgetto FOldDati;
};

}  // namespace catalogo_test
