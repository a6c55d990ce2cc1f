// The main window as a user starts it, in a private documents folder: folders, start-up log,
// embedded database, project files, the login view with the demo operators, a scripted login
// that is remembered at the next start, every command dispatched, and the confirmed close.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <sqlite3.h>

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <signal.h>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Unit1.h"
#include "MainWindowTestSupport.h"
#include "App/Main_Avvio_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/SegnaliDiChiusura_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"


namespace Main_Window_Test_detail {

using kit_test::AttendiFinche;

namespace {

// The names of the tables of an SQLite file.
QStringList Tabelle(const QString& a_db) {
    // Opened read-only, so a missing file is not created by the check itself. A file that cannot
    // be opened or queried gives an empty list, which the callers see as missing tables.
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(a_db.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it must be closed all the
        // same; closing a null handle does nothing.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // Finalizing comes before closing, because sqlite3_close refuses a connection that still has
    // statements. After a failed prepare st is null, which finalize accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

class MainWindow : public main_test::TMainWindowFixture {
protected:
    TFrame_Password_Accedi* AttendiLogin(TForm1* a_f) {
        // A timeout is recorded as a failure but does not stop the test, and the returned pointer
        // may then be null. The callers therefore check it with ASSERT_NE before they use it.
        EXPECT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        return a_f->ViewPassword();
    }
};

}  // namespace

TEST_F(MainWindow, AFullStartMakesTheFoldersTheLogTheDatabaseAndTheProjectAndShowsTheLogin) {
    auto f = Avvia();
    const QString season = FDocs->Season();
    for (const char* d : {"Log", "Db", "Dati", "Topologia", "Bundle"})
        EXPECT_TRUE(QFileInfo(season + QLatin1Char('/') + QLatin1String(d)).isDir()) << d;
    for (const char* p : {"Topologia/topologia.json", "Dati/utenti.json", "Dati/azienda.json", "Dati/stagioni.json",
                          "Dati/risorse.json", "Dati/pacchetti.json", "Dati/convenzioni.json"})
        EXPECT_TRUE(QFileInfo::exists(season + QLatin1Char('/') + QLatin1String(p))) << p;
    EXPECT_TRUE(f->Avvio()->DatiCalvexaCaricati());
    // The caption names the year of the project's (demo) seasons, not the build's.
    const QString stagione = QStringLiteral("Calvexa - Stagione ") + QString::number(TCurrentSeasonHelper::GetCurrentOrNextSeason());
    EXPECT_EQ(f->windowTitle(), stagione);
    // A second activation repeats nothing.
    TFrame_MainView_Phone_PulsantiGrandi* mv = f->MainView();
    // Called by hand after the start has already run it. The same pointer and a single child show
    // that no second main view was built over the first.
    f->PrimaAttivazione();
    EXPECT_EQ(f->MainView(), mv);
    EXPECT_EQ(f->findChildren<TFrame_MainView_Phone_PulsantiGrandi*>().size(), 1);
    // With a build version the caption names it.
    QCoreApplication::setApplicationVersion(QStringLiteral("2024.9.3"));
    f->AggiornaTitoloFinestra();
    EXPECT_EQ(f->windowTitle(), stagione + QStringLiteral(" (Versione 2024.9.3)"));
    // The application version belongs to the whole process, so it is cleared again before other
    // tests compare captions; the caption is rebuilt to match.
    QCoreApplication::setApplicationVersion(QString());
    f->AggiornaTitoloFinestra();

    TFrame_Password_Accedi* login = AttendiLogin(f.get());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaAccessoUtente_UtenteCorrente);
    QStringList nomi;
    for (int i = 0; i < login->ComboUtenti()->count(); ++i) nomi << login->ComboUtenti()->itemText(i);
    // The demo names are not fixed here: at least two users and one marked administrator are
    // enough.
    EXPECT_GE(nomi.size(), 2) << nomi.join(u',').toStdString();
    EXPECT_TRUE(nomi.join(u',').contains(QStringLiteral("(Admin)"))) << nomi.join(u',').toStdString();
    // The first enabled administrator is preselected; demo users have no password.
    EXPECT_GE(login->ComboUtenti()->currentIndex(), 0);
    EXPECT_EQ(login->EtichettaPassword()->text(), QStringLiteral("Password assente. Premi [Accedi]."));
    EXPECT_FALSE(login->EditPassword()->isEnabled());
    kit_test::SalvaPng(f.get(), QStringLiteral("main_login"));

    // The log and the database are examined after the window has closed, when the run that writes
    // them is over.
    Chiudi(f);
    const QString log = main_test::LeggiStartupLog(season + QStringLiteral("/Log"));
    EXPECT_TRUE(log.contains(QStringLiteral("[STARTUP] AppSeasonYear: 2024;"))) << log.toStdString();
    // The folder name may stand in the log between escaped quotes or plain ones; either form is
    // accepted.
    EXPECT_TRUE(log.contains(QStringLiteral("[STARTUP] GetFolderName_Documents_Calvexa: \\\"Calvexa2024\\\";")) ||
                log.contains(QStringLiteral("[STARTUP] GetFolderName_Documents_Calvexa: \"Calvexa2024\";")));
    EXPECT_TRUE(log.contains(QStringLiteral("[STARTUP] Local DB: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("[LOCAL DB]")));
    const QStringList tabelle = Tabelle(season + QStringLiteral("/Db/cx2.sdb"));
    for (const char* t : {"PO", "PO_POSS", "PO_COD", "Version"})
        EXPECT_TRUE(tabelle.contains(QLatin1String(t))) << t << ' ' << tabelle.join(u',').toStdString();
}

TEST_F(MainWindow, AScriptedLoginIsRememberedSoTheNextStartSkipsTheLogin) {
    auto f = Avvia();
    TFrame_Password_Accedi* login = AttendiLogin(f.get());
    ASSERT_NE(login, nullptr);
    // The switch is on without the test touching it, so remembering the login is the default. The
    // second start below depends on it.
    ASSERT_TRUE(login->SwitchRicorda()->isChecked());
    const QString nome = login->ComboUtenti()->currentText();
    // Nothing is typed: the preselected demo administrator has no password.
    login->Accedi_DaUI();
    ASSERT_TRUE(AttendiFinche([&] { return !login->isVisible(); }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    EXPECT_TRUE(f->MainView()->isVisible());
    // After the login the caption goes on past the season with a further " - " part, which the
    // caption before the login did not have.
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Calvexa - Stagione ") +
                                            QString::number(TCurrentSeasonHelper::GetCurrentOrNextSeason()) + QStringLiteral(" - ")))
        << f->windowTitle().toStdString();
    EXPECT_TRUE(QFileInfo::exists(FDocs->Season() + QStringLiteral("/luaccess.json")));
    // After the login the data location is determined: embedded, written once.
    EXPECT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));
    EXPECT_TRUE(QFileInfo::exists(FDocs->Season() + QStringLiteral("/Cfg/dbLoc.json")));
    EXPECT_FALSE(f->PulsanteSincronizzaVisibile());
    kit_test::SalvaPng(f.get(), QStringLiteral("main_window"));
    Chiudi(f);
    (void)nome;

    // The documents folder belongs to the fixture and not to the window, so this start works on
    // the files the first one left.
    auto g = Avvia();
    EXPECT_TRUE(g->AccessoEseguito());
    // Something that must not appear cannot be awaited, so the test gives the login view 200 ms to
    // come up and then looks.
    kit_test::Attendi(200);
    // Both outcomes are fine: the view was not created at all, or it exists and is hidden.
    EXPECT_TRUE(!g->ViewPassword() || !g->ViewPassword()->isVisible());
    EXPECT_TRUE(g->windowTitle().contains(QStringLiteral(" - "))) << g->windowTitle().toStdString();
    EXPECT_TRUE(g->MainView()->isVisible());
    Chiudi(g);
}

TEST_F(MainWindow, EveryCommandIsDispatchedWithoutACrashAndTilesOfMissingViewsAreDisabled) {
    auto f = Avvia();
    TFrame_Password_Accedi* login = AttendiLogin(f.get());
    ASSERT_NE(login, nullptr);
    login->Accedi_DaUI();
    // The connection is made after the login, so the commands below are sent only when the start
    // has come to its end.
    ASSERT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));

    TFrame_MainView_Phone_PulsantiGrandi* mv = f->MainView();
    ASSERT_NE(mv, nullptr);
    for (int p = 0; p < 4; ++p) {
        mv->RiempiLista(p);
        const auto tiles = mv->Lista(p)->TileVisibili();
        // The expected count comes from the same static list of commands that describes the page,
        // so a tile lost or added while filling is noticed.
        EXPECT_EQ(tiles.size(), TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).size()) << p;
        for (auto* t : tiles) {
            EXPECT_EQ(t->TitleBackFillColor(), 0xFFFFFFFFu);
            // No command has been registered in this test, so no tile has anything to run and each
            // must be disabled.
            EXPECT_FALSE(t->Abilitato()) << t->Caption().toStdString();
        }
    }
    EXPECT_EQ(mv->Lista(1)->TileVisibili().at(0)->Caption(), QStringLiteral("1. Stagioni"));
    EXPECT_FALSE(mv->ControllerSpiaggia()->Enabled());

    QList<int32_t> ids;
    for (const auto& c : TMainComandi::Elenco()) ids << c.Id;
    // A few ids are added by hand, so that the dispatcher also meets numbers that need not be in
    // the list.
    ids << 1 << 10 << 20 << 40 << 51 << 777777;
    for (int32_t id : ids) {
        // Each id takes both roads: straight to the dispatcher, whose result can be checked, and
        // as the message a tile would send, where the test is that nothing breaks.
        EXPECT_EQ(f->Dispatcher()->Esegui(id), TEsitoComando_Enum::ec_NessunaAzione) << id;
        TMessageFromMainMenu::Invia(id);
    }
    // The same button id as the beach button, but with another addressee than "MainView".
    TMainView_PulsanteGrandeController_Message altro(2, QStringLiteral("Altro"));
    TMessageManager::DefaultManager().SendMessage(nullptr, altro);
    // This command hides the main view and notes another view as open; 54003 below brings both
    // back to where they were.
    f->Internal_EseguiComandoDaMenu(54002);
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::va_SelectDbLocation);
    EXPECT_FALSE(f->MainView()->isVisible());
    f->Internal_EseguiComandoDaMenu(54003);
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    EXPECT_TRUE(f->MainView()->isVisible());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    // A tab change rebuilds its list.
    mv->Tabs()->setCurrentIndex(3);
    // Eight is the number of tiles on the last page. The list is awaited, since the tab change may
    // fill it later.
    EXPECT_TRUE(AttendiFinche([&] { return mv->Lista(3)->TileVisibili().size() == 8; }));
    Chiudi(f);
}

TEST_F(MainWindow, ClosingAsksAndNoKeepsTheWindowWhileYesClosesItCleanly) {
    auto f = Avvia();
    ASSERT_NE(AttendiLogin(f.get()), nullptr);
    FDialogo->Risposta = false;
    // QWidget::close returns false when the close event is refused, so the answer "no" is visible
    // to the caller.
    EXPECT_FALSE(f->close());
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_EQ(FDialogo->Domande[0], QStringLiteral("Si desidera chiudere Calvexa ?"));
    EXPECT_TRUE(f->isVisible());
    FDialogo->Risposta = true;
    EXPECT_TRUE(f->close());
    // The count goes from 1 to 2: a refused close is not remembered, and the next attempt asks
    // again.
    EXPECT_EQ(FDialogo->Domande.size(), 2);
    // The window is destroyed first, so that its database is closed before the file is opened
    // here.
    f.reset();
    // The database was closed after the pool's tasks: the file opens and has its tables.
    EXPECT_TRUE(Tabelle(FDocs->Season() + QStringLiteral("/Db/cx2.sdb")).contains(QStringLiteral("PO")));
}

// The system's request to end (a shutdown of the desktop, a Ctrl-C, a closed terminal) closes the
// window as its own close does, without asking; a dialog open over it ends first.
TEST_F(MainWindow, TheSystemsRequestToEndClosesTheWindowWithoutAskingAndADialogOverItFirst) {
    for (const bool conDialogo : {false, true}) {
        for (const int segnale : TSegnaliDiChiusura::Segnali()) {
            SCOPED_TRACE(segnale);
            SCOPED_TRACE(conDialogo);
            // Each combination needs a new window, because the one before it has ended closed.
            auto f = Avvia();
            ASSERT_NE(AttendiLogin(f.get()), nullptr);
            FDialogo->Domande.clear();
            // A QPointer turns null when the window is destroyed. The handler outlives f.reset()
            // below, so a signal arriving after that finds null and does nothing.
            QPointer<TForm1> finestra = f.get();
            // As the program wires it.
            TSegnaliDiChiusura segnali([&finestra](int) {
                if (finestra) finestra->ChiudiSuRichiestaDelSistema();
            });
            // This must hold before a signal is raised: without a handler the usual action for
            // such signals is to end the whole test process.
            ASSERT_TRUE(segnali.Attivo());
            // Without a dialog this starts as true, so the wait below then depends on the window
            // alone.
            bool dialogoFinito = !conDialogo;
            if (conDialogo) {
                // exec blocks in an event loop of its own, so the dialog is opened from a timer
                // that fires while the wait below is running. The signal is raised before exec, so
                // the request is already there when that loop starts.
                TTimerOneShot::Start(1, f.get(), [&]() {
                    // The dialog lives on the stack but has the window as parent. It has to end
                    // before the window is destroyed, or Qt would delete an object it does not
                    // own.
                    QDialog d(finestra);
                    d.setModal(true);
                    d.show();
                    ASSERT_EQ(::raise(segnale), 0);
                    (void)d.exec();
                    dialogoFinito = true;
                });
            } else {
                ASSERT_EQ(::raise(segnale), 0);
            }
            EXPECT_TRUE(AttendiFinche([&] { return dialogoFinito && !f->isVisible(); }));
            EXPECT_TRUE(FDialogo->Domande.isEmpty()) << FDialogo->Domande.join(u'|').toStdString();
            f.reset();
            // The flag is shared by the process; it is put back so that the next window does not
            // start in an application that counts as ending.
            SetApplicationTerminating(false);
        }
    }
}

// A desktop opens the window at a size that fits its screen, not at a phone's; the size it is
// closed with is the one it opens with next time, kept inside the screen.
TEST_F(MainWindow, TheWindowFitsTheScreenAndOpensAgainAsItWasClosed) {
    // The available geometry leaves out areas the desktop keeps for itself, such as a task bar.
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    auto f = Avvia();
    EXPECT_TRUE(schermo.contains(f->geometry())) << f->width() << "x" << f->height();
    EXPECT_GE(f->width(), schermo.width() * 8 / 10);
    EXPECT_GE(f->height(), schermo.height() * 8 / 10);
    // A size the operator could give it: above the window's own minimum.
    const QRect scelta(schermo.left() + 20, schermo.top() + 30, std::max(schermo.width() / 2 + 40, f->minimumSizeHint().width()),
                       std::max(schermo.height() * 3 / 4, f->minimumSizeHint().height() + 20));
    f->setGeometry(scelta);
    // A window system may apply a geometry later than it is asked for. Closing before that could
    // store the old one.
    ASSERT_TRUE(AttendiFinche([&] { return f->geometry() == scelta; }));
    Chiudi(f);
    f = Avvia();
    EXPECT_EQ(f->geometry(), scelta);
    Chiudi(f);

    // The rule, on its own: a size larger than the screen, or off it, comes back inside.
    const QRect s(0, 0, 1280, 800);
    // With no stored size the window takes nine tenths of the screen, 1152 x 720, and is centred:
    // (1280 - 1152) / 2 = 64 and (800 - 720) / 2 = 40.
    EXPECT_EQ(TForm1::GeometriaIniziale(QRect(), s), QRect(64, 40, 1152, 720));
    // A stored geometry that fits is returned unchanged.
    EXPECT_EQ(TForm1::GeometriaIniziale(QRect(100, 50, 900, 600), s), QRect(100, 50, 900, 600));
    // The width of 1600 is cut to 1280, which leaves x = 0. The height of 600 fits and is kept, so
    // y moves up from 900 to 800 - 600 = 200.
    EXPECT_EQ(TForm1::GeometriaIniziale(QRect(2500, 900, 1600, 600), s), QRect(0, 200, 1280, 600));
    // Only the position is wrong here: both negative coordinates become 0 and the size stays.
    EXPECT_EQ(TForm1::GeometriaIniziale(QRect(-300, -20, 800, 600), s), QRect(0, 0, 800, 600));
    EXPECT_EQ(TForm1::GeometriaIniziale(QRect(10, 10, 100, 80), s), QRect(64, 40, 1152, 720));  // too small to be meant
}

TEST_F(MainWindow, ApplicationMenuHasAboutAndQuit) {
    auto f = Avvia();
    QMenuBar* mb = f->AppMenu();
    ASSERT_NE(mb, nullptr);
    // The actions are found by object name, so renaming them in the menu breaks this test even if
    // the menu still works.
    QAction* about = mb->findChild<QAction*>(QStringLiteral("mi_appMenu_aboutAppName"));
    QAction* quit = mb->findChild<QAction*>(QStringLiteral("mi_appMenu_quitAppName"));
    ASSERT_NE(about, nullptr);
    ASSERT_NE(quit, nullptr);
    about->trigger();
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(FDialogo->Messaggi.last(), QStringLiteral("Calvexa - Stagione 2024"));
    // Quit goes through the same question as closing the window, so the answer has to be set
    // before the action is triggered.
    FDialogo->Risposta = true;
    quit->trigger();
    EXPECT_FALSE(f->isVisible());
    f.reset();
}

TEST_F(MainWindow, ARegisteredCommandEnablesItsTileAndItsPageIsHostedAndClosed) {
    auto f = Avvia();
    TFrame_Password_Accedi* login = AttendiLogin(f.get());
    ASSERT_NE(login, nullptr);
    login->Accedi_DaUI();
    ASSERT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));

    auto log = std::make_shared<QStringList>();
    // The page has no parent and stays the test's own: the window only hosts it, and the test
    // deletes it at the end.
    auto* page = new kit_test::TFrame_Registra(QStringLiteral("Pagina"), log);
    bool aperta = false;
    // The lambda holds references to the window, the page and the flag, so the command may run
    // only while these locals exist.
    f->RegistraComando(212, [&] {
        f->Internal_ShowFrame(TViewAperta_Enum::vaUtenti, page, false, [&] { aperta = true; });
    });
    // The list is filled after the registration, because the tiles show which commands are
    // registered when they are built.
    f->MainView()->RiempiLista(2);
    const auto tiles = f->MainView()->Lista(2)->TileVisibili();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_TRUE(tiles[1]->Abilitato());   // "Utenti"
    EXPECT_FALSE(tiles[0]->Abilitato());  // "Azienda"
    f->MainView()->Lista(2)->ItemClick(tiles[1]->GetViewModelId());
    ASSERT_TRUE(AttendiFinche([&] { return aperta; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaUtenti);
    EXPECT_FALSE(f->MainView()->isVisible());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(*log, QStringList({QStringLiteral("Pagina:PrepIn"), QStringLiteral("Pagina:InEnd")}));
    // Without a slide everything is finished on return, so the checks that follow need no wait.
    f->Internal_HideFrame(TViewAperta_Enum::vaUtenti, page, false, nullptr);
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    EXPECT_TRUE(f->MainView()->isVisible());
    // The first two entries belong to the showing and were checked above; mid(2) leaves those of
    // the exit.
    EXPECT_EQ(log->mid(2), QStringList({QStringLiteral("Pagina:PrepOut"), QStringLiteral("Pagina:OutEnd")}));
    // The window has let the page go. That is why it can be shown again below, and why the window
    // will not delete it.
    EXPECT_EQ(page->parentWidget(), nullptr);

    // The same page sliding in and out.
    bool finito = false;
    f->Internal_ShowFrame(TViewAperta_Enum::vaUtenti, page, true, [&] { finito = true; });
    ASSERT_TRUE(AttendiFinche([&] { return finito; }));
    // With the slide the main view is checked only after the callback, when the page has fully
    // taken its place.
    EXPECT_FALSE(f->MainView()->isVisible());
    finito = false;
    f->Internal_HideFrame(TViewAperta_Enum::vaUtenti, page, true, [&] { finito = true; });
    ASSERT_TRUE(AttendiFinche([&] { return finito; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    EXPECT_TRUE(f->MainView()->isVisible());
    delete page;

    // A reload after an editor runs off the main thread and keeps the project loaded.
    f->RicaricaProgetto();
    // The reload has no callback to wait for, so the test allows it 300 ms before it looks at the
    // data and the messages.
    kit_test::Attendi(300);
    EXPECT_TRUE(f->Avvio()->DatiCalvexaCaricati());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    // Two presses of "Sincronizza" within 120 ms start one check.
    f->sbtnSincronizzaClick();
    f->sbtnSincronizzaClick();
    ASSERT_TRUE(AttendiFinche([&] { return f->ControlliCacheAvviati() == 1; }));
    // The count of 1 is reached by the first check alone. Waiting 200 ms, longer than the 120 ms
    // in which presses are joined, gives a second check the time to appear.
    kit_test::Attendi(200);
    EXPECT_EQ(f->ControlliCacheAvviati(), 1);
    EXPECT_FALSE(f->PulsanteSincronizzaVisibile());
    Chiudi(f);
}

}  // namespace Main_Window_Test_detail
