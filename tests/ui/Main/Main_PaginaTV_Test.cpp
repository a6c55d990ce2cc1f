// The main window's TV page at start: damaged settings are told there, with the file's name,
// why, its copy and what the TV page does, before anything is written over them.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "../Kit/KitUiTestSupport.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "Foundation/Format_Unit.h"
#include "MainWindowTestSupport.h"
#include "App/TVShow/EmbeddedHttpServer_Unit.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_PaginaTV_Test_detail {

using kit_test::AttendiFinche;

class MainPaginaTV : public main_test::TMainWindowFixture {};

TEST_F(MainPaginaTV, DamagedSettingsAreToldAtStartAndKept) {
    const QString path = TTidora_Cfg_LocalFileHelper::GetFilePathAndName();
    const QByteArray danno = "{\"calvexa_tv_show_cfg\":{\"enabled\":1,\"beachId\":\"{S";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, danno));
    auto f = Avvia();
    // The data location, and with it the TV page, is settled once the operator has logged in.
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
    auto* accedi = f->ViewPassword()->findChild<QPushButton*>(u"btnAccedi"_s);
    ASSERT_TRUE(accedi);
    ASSERT_TRUE(AttendiFinche([&] { return accedi->isVisible() && accedi->isEnabled(); }));
    QTest::mouseClick(accedi, Qt::LeftButton);
    ASSERT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));
    const QString atteso = u"Le impostazioni della pagina TV \""_s + path + u"\" non possono essere lette: "_s;
    const auto detto = [&] {
        for (const QString& m : FDialogo->Messaggi)
            if (m.startsWith(atteso)) return m;
        return QString();
    };
    ASSERT_TRUE(AttendiFinche([&] { return !detto().isEmpty(); })) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(FDialogo->Messaggi.count(detto()), 1);
    const QString m = detto();
    EXPECT_TRUE(m.contains(u"Il file è stato conservato come \""_s + path + u".bak\"."_s)) << m.toStdString();
    EXPECT_TRUE(
        m.endsWith(u"La pagina della spiaggia per la TV resta spenta finché le impostazioni di Calvexa TV non vengono "
                   u"salvate di nuovo."_s))
        << m.toStdString();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), danno);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), danno);
    Chiudi(f);
}

// The TV page switched on in its settings listens once they are saved; when its port is taken by
// another program, the operator is told which port, instead of a page that never answers.
TEST_F(MainPaginaTV, SavedSettingsStartThePageOrTellWhyItCannotListen) {
    QTcpServer altro;
    ASSERT_TRUE(altro.listen(QHostAddress::LocalHost, 0));
    auto cfg = std::make_unique<TTidora_Cfg>();
    cfg->ImpostaDefaults();
    cfg->Calvexa_TVShow_IsEnabled = true;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(cfg.get()));
    auto f = Avvia();
    TEmbeddedHttpServer_Params tv;
    tv.BindAddress = QHostAddress::LocalHost;
    tv.Port = altro.serverPort();
    tv.BeaconTarget = QHostAddress::LocalHost;
    tv.BeaconIntervalMs = 3600000;
    f->EmbeddedWebServer_ImpostaParametri(tv);
    const QString occupata = Format(u"La pagina della spiaggia per la TV non può essere avviata: la porta %d di questo "
                                    u"dispositivo non è disponibile (forse è usata da un altro programma)."_s,
                                    {int32_t(altro.serverPort())});
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
    f->ViewPassword()->Accedi_DaUI();
    // Told at start, once the data are on this device...
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Messaggi.contains(occupata); }))
        << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(f->EmbeddedWebServer_Porta(), 0);
    // ...and again when the settings are saved.
    FDialogo->Messaggi.clear();
    f->EmbeddedWebServer_Rivaluta();
    EXPECT_EQ(f->EmbeddedWebServer_Porta(), 0);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{occupata});
    // A free port: the page listens and answers.
    tv.Port = 0;
    f->EmbeddedWebServer_ImpostaParametri(tv);
    FDialogo->Messaggi.clear();
    f->EmbeddedWebServer_Rivaluta();
    const uint16_t porta = f->EmbeddedWebServer_Porta();
    ASSERT_NE(porta, 0);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, porta);
    ASSERT_TRUE(s.waitForConnected(calvexa_test::kHangMs));
    Chiudi(f);
}

}  // namespace Main_PaginaTV_Test_detail
