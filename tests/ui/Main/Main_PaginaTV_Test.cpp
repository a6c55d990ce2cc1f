// The main window's TV page at start: damaged settings are told there, with the file's name,
// why, its copy and what the TV page does, before anything is written over them.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include "../Kit/KitUiTestSupport.h"
#include "Main/Frame_Password_Accedi_Unit.h"
#include "MainWindowTestSupport.h"
#include "Tidora_Cfg/Tidora_Cfg_Unit.h"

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

}  // namespace Main_PaginaTV_Test_detail
