// The main window started on a season folder where something is wrong, as the operator meets
// it: a damaged project file or database is told on screen at start, a file or folder missing
// from a project with data is asked about before anything is made, and the log of the beach
// readings gets its folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "../Kit/KitUiTestSupport.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "MainWindowTestSupport.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "ReadOnlyFolder.h"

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
    // A new window, shown, that cannot have its bookings database: once it has said so, it has
    // closed by itself.
    std::unique_ptr<TForm1> AvviaSenzaDatabase() {
        auto f = std::make_unique<TForm1>();
        f->show();
        EXPECT_TRUE(AttendiFinche([&] {
            return FDialogo->Messaggi.join(u"\n"_s).contains(u"[Caricamento dati iniziale]"_s) && !f->isVisible();
        })) << FDialogo->Messaggi.join(u"\n"_s);
        return f;
    }
    // The message of a start without its database: the reason, the database's folder, the close.
    void ControllaDettoSenzaDatabase(const QString& a_motivo) const {
        const QStringList detti = FDialogo->Messaggi.filter(u"[Caricamento dati iniziale] Errore: "_s);
        ASSERT_EQ(detti.size(), 1) << FDialogo->Messaggi.join(u"\n"_s);
        EXPECT_TRUE(detti[0].contains(a_motivo)) << detti[0] << " / " << a_motivo;
        EXPECT_TRUE(detti[0].contains(u"Il programma non può funzionare senza il database delle prenotazioni e si chiude. "_s
                                      u"Cartella del database: \""_s +
                                      FDocs->Season() + u"/Db\"."_s))
            << detti[0];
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

TEST_F(MainAvvioDanni, ADamagedDatabaseIsNamedAtStartAndKeptAndTheProgramCloses) {
    PrimoAvvio();
    const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
    const QByteArray danno("questo non è un database\n");
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(db, danno));
    auto f = AvviaSenzaDatabase();
    const QString mostrato = FDialogo->Messaggi.join(u"\n"_s);
    EXPECT_TRUE(mostrato.contains(u"[Caricamento dati iniziale] Errore: Il database delle prenotazioni \""_s + db +
                                  u"\" non può essere aperto: il file non è un database o è danneggiato"_s))
        << mostrato;
    ControllaDettoSenzaDatabase(db);
    EXPECT_FALSE(mostrato.contains(u"Connection == NULL"_s));
    EXPECT_TRUE(FDialogo->Domande.isEmpty());  // a damaged file is there: nothing to create
    f.reset();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(db), danno);
}

// However the bookings database cannot be had, the program says so, naming the database's folder,
// and closes instead of running on without it.
TEST_F(MainAvvioDanni, WithoutABookingsDatabaseTheProgramSaysSoNamingItsFolderAndCloses) {
    const struct {
        const char* Nome;
        bool PrimoAvvio;  // the season has its project and its database first
        std::function<bool()> Togli;  // false: this machine cannot make the case
        QString Motivo;
    } casi[] = {
        {"a file where the database's folder goes, at a first start", false,
         [&] { return TTempDocumentsFolder::WriteFile(FDocs->Season() + u"/Db"_s, "x"); },
         u"Impossibile creare il database dal modello"_s},
        {"a database lost and no new one wanted", true,
         [] { return QFile::remove(TQBX_DbLocalController::RisolviPercorsoENomeDb()); },
         u"non c'è e non è stato creato"_s},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        FDocs.reset();  // the folder it replaces puts the environment back first
        FDocs = std::make_unique<TTempDocumentsFolder>();
        ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        if (c.PrimoAvvio) PrimoAvvio();
        ASSERT_TRUE(c.Togli());
        FDialogo->Risposta = false;
        auto f = AvviaSenzaDatabase();
        ControllaDettoSenzaDatabase(c.Motivo);
        // An existing season's lost database is still asked about first.
        EXPECT_EQ(FDialogo->Domande.size(), c.PrimoAvvio ? 1 : 0) << FDialogo->Domande.join(u"\n"_s);
        f.reset();
        FDialogo->Messaggi.clear();
        FDialogo->Domande.clear();
    }
    // A database folder closed to writing, where this machine can close one.
    FDocs.reset();
    FDocs = std::make_unique<TTempDocumentsFolder>();
    ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
    const test_support::TReadOnlyFolder chiusa(FDocs->Season() + u"/Db"_s);
    if (chiusa.Writable()) GTEST_SKIP() << "this machine lets every folder be written";
    auto f = AvviaSenzaDatabase();
    ControllaDettoSenzaDatabase(FDocs->Season() + u"/Db"_s);
    f.reset();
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
