// The main window's decision to serve the TV page, and what it tells of damaged settings.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "../../Foundation/PathsTestFolder.h"
#include "App/TVShow/EmbeddedHttpServer_Unit.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace EmbeddedHttpServer_Avvio_Test_detail {

// The main window serves the TV page only for data on this device with the show enabled; a
// damaged settings file is told there with its name, why, its copy and what the page does.
TEST(EmbeddedHttpServerStart, TheSettingsDecideAndADamagedFileIsTold) {
    TTempDocumentsFolder docs;
    const QString path = TTidora_Cfg_LocalFileHelper::GetFilePathAndName();
    QString avviso;
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    cfg.Calvexa_TVShow_IsEnabled = true;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
    EXPECT_TRUE(TEmbeddedHttpServer_Avvio::DaAttivare(true, avviso));
    EXPECT_FALSE(TEmbeddedHttpServer_Avvio::DaAttivare(false, avviso));
    EXPECT_TRUE(avviso.isEmpty()) << avviso.toStdString();

    const struct {
        QByteArray Bytes;
        bool Attivo;
        QString Coda;
    } casi[] = {
        {"{\"calvexa_tv_show_cfg\":{\"enabled\":1,", false,
         u"La pagina della spiaggia per la TV resta spenta finché le impostazioni di Calvexa TV non vengono salvate di nuovo."_s},
        {"{\"enabled\":1,\"marginTop\":2000000000}", true,
         u"Il file è stato conservato come \""_s + path + u".bak\"."_s},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Bytes.toStdString());
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, c.Bytes));
        // Data kept on the server: no TV page, so the file is not read and nothing is said.
        EXPECT_FALSE(TEmbeddedHttpServer_Avvio::DaAttivare(false, avviso));
        EXPECT_TRUE(avviso.isEmpty()) << avviso.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path + u".bak"_s));
        EXPECT_EQ(TEmbeddedHttpServer_Avvio::DaAttivare(true, avviso), c.Attivo);
        EXPECT_TRUE(avviso.startsWith(u"Le impostazioni della pagina TV \""_s + path + u"\" "_s))
            << avviso.toStdString();
        EXPECT_TRUE(avviso.endsWith(c.Coda)) << avviso.toStdString();
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), c.Bytes);
        ASSERT_TRUE(QFile::remove(path + u".bak"_s));
    }
}

}  // namespace EmbeddedHttpServer_Avvio_Test_detail
