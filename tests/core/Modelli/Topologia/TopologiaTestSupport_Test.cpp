// The topology tests' copy of the source bundle: every file lands under the same relative name
// in the bundle, also when the test data folder was given as a relative path (a build folder's
// run with CALVEXA_TEST_DATA_DIR=../../tests/data).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../TopologiaTestSupport.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace TopologiaTestSupport_Test_detail {
namespace {

// CALVEXA_TEST_DATA_DIR set for the test's time, then put back.
class TDatiDiProva {
public:
    explicit TDatiDiProva(const QString& a_valore)
        : FEra(qgetenv("CALVEXA_TEST_DATA_DIR")), FImpostata(qEnvironmentVariableIsSet("CALVEXA_TEST_DATA_DIR")) {
        qputenv("CALVEXA_TEST_DATA_DIR", a_valore.toLocal8Bit());
    }
    ~TDatiDiProva() {
        if (FImpostata)
            qputenv("CALVEXA_TEST_DATA_DIR", FEra);
        else
            qunsetenv("CALVEXA_TEST_DATA_DIR");
    }

private:
    QByteArray FEra;
    bool FImpostata;
};

TEST(TopologiaTestSupport, TheSourceBundlesFilesKeepTheirNamesWithARelativeDataFolder) {
    const QString assoluta = calvexa_test::TestDataDir();
    ASSERT_FALSE(assoluta.isEmpty());
    const QString sorgente = QDir(topologia_test::BundleSorgenti()).absoluteFilePath(u"Immagini/IconeArea"_s);
    QStringList attesi;
    for (QDirIterator it(sorgente, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        attesi << QDir(sorgente).relativeFilePath(it.next());
    ASSERT_FALSE(attesi.isEmpty());
    for (const QString& dati : {QDir::current().relativeFilePath(QDir(assoluta).absolutePath()), QDir(assoluta).absolutePath()}) {
        SCOPED_TRACE(dati.toStdString());
        QTemporaryDir bundle;
        ASSERT_TRUE(bundle.isValid());
        TDatiDiProva env(dati);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, bundle.path()));
        for (const QString& f : attesi)
            EXPECT_TRUE(QFileInfo(bundle.filePath(u"Immagini/IconeArea/"_s + f)).isFile()) << f.toStdString();
    }
}

}  // namespace
}  // namespace TopologiaTestSupport_Test_detail
