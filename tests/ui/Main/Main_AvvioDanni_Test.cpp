// The main window started on a season folder where something is wrong, as the operator meets
// it: a damaged project file or database is told on screen at start, a file or folder missing
// from a project with data is asked about before anything is made, and the log of the beach
// readings gets its folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "../Kit/KitUiTestSupport.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "MainWindowTestSupport.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_AvvioDanni_Test_detail {

using kit_test::AttendiFinche;

namespace {

class MainAvvioDanni : public main_test::TMainWindowFixture {
protected:
    void TearDown() override {
        TCalvexa::Instance().ImpostaCreazioneFileMancanti(true, true);
        main_test::TMainWindowFixture::TearDown();
    }
    // A first start, closed: the project and its database are on disk.
    void PrimoAvvio() {
        auto f = Avvia();
        Chiudi(f);
        FDialogo->Messaggi.clear();
        FDialogo->Domande.clear();
    }
    // A new window, shown, once its load and its database start have ended (well or not).
    std::unique_ptr<TForm1> AvviaFinoAlDatabase() {
        auto f = std::make_unique<TForm1>();
        f->show();
        EXPECT_TRUE(AttendiFinche([&] {
            return f->Avvio() && f->Avvio()->AccessoEmesso() && !f->Avvio()->CaricamentoInCorso() &&
                   FDialogo->Messaggi.join(u"\n"_s).contains(u"[Caricamento dati iniziale]"_s);
        }));
        return f;
    }
    QString Seasons() const { return FDocs->Season() + u"/Dati/stagioni.json"_s; }
};

}  // namespace

TEST_F(MainAvvioDanni, ADamagedSeasonsFileIsShownAtStartThoughTheTopologyLoaded) {
    PrimoAvvio();
    for (const QByteArray& danno : {QByteArray(), QByteArray("{}"), QByteArray("{\"items\":[{\"id\":")}) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Seasons(), danno));
        auto f = Avvia();
        EXPECT_TRUE(f->Avvio()->DatiCalvexaCaricati());
        const QString mostrato = FDialogo->Messaggi.join(u"\n"_s);
        EXPECT_TRUE(mostrato.contains(u"[Stagioni] Il file delle stagioni \""_s + Seasons() + u"\" non può essere letto: "_s))
            << mostrato;
        EXPECT_EQ(FDialogo->Messaggi.size(), 1) << mostrato;
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(Seasons()), danno);
        kit_test::SalvaPng(f.get(), u"main_stagioni_danneggiate"_s);
        Chiudi(f);
        FDialogo->Messaggi.clear();
    }
}

TEST_F(MainAvvioDanni, AMissingTopologyInAProjectWithDataIsAskedAndWithNoNothingIsWritten) {
    PrimoAvvio();
    const QString topologia = TCalvexaPathHelper::GetFilePathAndName_Topologia();
    ASSERT_TRUE(QFile::remove(topologia));
    FDialogo->Risposta = false;
    auto f = Avvia();
    ASSERT_EQ(FDialogo->Domande.size(), 1) << FDialogo->Domande.join(u"\n"_s);
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(u"Il file della topologia \""_s + topologia + u"\" non c'è"_s));
    EXPECT_FALSE(QFileInfo::exists(topologia));
    EXPECT_TRUE(FDialogo->Messaggi.join(u"\n"_s).contains(u"il progetto dimostrativo non è stato scritto"_s))
        << FDialogo->Messaggi.join(u"\n"_s);
    Chiudi(f);
    EXPECT_FALSE(QFileInfo::exists(topologia));
}

TEST_F(MainAvvioDanni, ADamagedDatabaseIsNamedAtStartAndKept) {
    PrimoAvvio();
    const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
    const QByteArray danno("questo non è un database\n");
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(db, danno));
    auto f = AvviaFinoAlDatabase();
    const QString mostrato = FDialogo->Messaggi.join(u"\n"_s);
    EXPECT_TRUE(mostrato.contains(u"[Caricamento dati iniziale] Errore: Il database delle prenotazioni \""_s + db +
                                  u"\" non può essere aperto: il file non è un database o è danneggiato"_s))
        << mostrato;
    EXPECT_FALSE(mostrato.contains(u"Connection == NULL"_s));
    EXPECT_TRUE(FDialogo->Domande.isEmpty());  // a damaged file is there: nothing to create
    Chiudi(f);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(db), danno);
}

TEST_F(MainAvvioDanni, TheWindowGivesTheBeachReadingLogItsFolderAndTakesItBackWhenItCloses) {
    auto f = Avvia();
    StatoSpiaggia_Log_ScriviRisultato(u"[Test] lettura"_s);
    const QString log = FDocs->Season() + u"/Log"_s;
    const auto scritto = [&] {
        QString testo;
        QDirIterator it(log, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.fileName().contains(u"startup_log"_s) || !file.open(QIODevice::ReadOnly)) continue;
            testo += QString::fromUtf8(file.readAll());
        }
        return testo;
    };
    EXPECT_TRUE(scritto().contains(u"[Test] lettura"_s)) << scritto();
    Chiudi(f);
    // A reading that ends after the window writes nowhere: its folder may be gone by then.
    StatoSpiaggia_Log_ScriviRisultato(u"[Test] dopo la finestra"_s);
    EXPECT_FALSE(scritto().contains(u"[Test] dopo la finestra"_s)) << scritto();
}

TEST_F(MainAvvioDanni, ALogInThatCannotBeRecordedSaysSoAndNotThatThePasswordIsWrong) {
    PrimoAvvio();
    // The remembered-operator file cannot be written: a folder stands in its place.
    const QString accesso = FDocs->Season() + u"/luaccess.json"_s;
    QFile::remove(accesso);
    ASSERT_TRUE(QDir().mkpath(accesso));
    auto f = Avvia();
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
    FDialogo->Messaggi.clear();
    f->ViewPassword()->Accedi_DaUI();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], u"L'accesso non può essere registrato: il file \""_s + accesso +
                                         u"\" non può essere scritto (al suo posto c'è una cartella). Controllare i "_s
                                         u"permessi della cartella dei dati."_s);
    EXPECT_NE(FDialogo->Messaggi[0], u"Password non corretta o utente non identificato."_s);
    Chiudi(f);
    QDir(accesso).removeRecursively();
}

}  // namespace Main_AvvioDanni_Test_detail
