// The import screen of an earlier embedded season, end to end on a fixture installation: the
// season list and its choice, the project import behind its safety copy (and stopped without
// one), the earlier bookings made available, the same-season import with its log page and
// "Salva", and the refusals with their messages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "../../core/CacheDeiDatiSulServer/PrevInstallation_TestSupport.h"
#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/RootTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "UI/Importa_DaV2019_AV2020/FrameDetectedPrevApps_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportedBooking_ListView_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_Importa_DaV2019Embedded_AV2020Embedded_Test_detail {

using kit_test::AttendiFinche;
using TFrame = TFrame_Importa_DaV2019Embedded_AV2020Embedded;

// Every test starts with a scripted dialog double installed, a fixed clock and the unpacked
// project loaded, and then opens real frames on a temporary documents folder. The helpers build an
// earlier 2023 installation, store the choice of it and open the screen; a test leaves out or
// reorders them to reach a given refusal. The work behind the buttons does not end with the click,
// so tests poll with AttendiFinche for what must happen, and wait a fixed time with Attendi before
// checking that something did not happen. Frames belong to the fixture and live until TearDown.
class ImportScreen : public root_test::RootTest {
protected:
    // A fatal failure here makes gtest skip the test body but still run TearDown, so the two
    // ASSERT lines at the end guard tests against running without project data.
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        // Expected texts depend on this day: the proposed log file name, for one, reads "01 mag
        // 2024".
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 5, 1, 10, 0, 0, 0));
        // This setting is static, so it holds for each list created afterwards, including those
        // inside the frames. 30 ms keeps the tests quick; TearDown puts 2000 back.
        TFrameDetectedPrevApps::SetMinimumWaitMs(30);
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        // The same object is held by the fixture and by the service: the code under test asks and
        // tells through it, and the tests read Domande and Messaggi and set Risposta. It has to be
        // in place before a frame opens, because opening can already produce a message, as with a
        // damaged state file.
        TDialogService::Install(FDialogo);
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
    }
    // The frames go first, while the dialog service and the connection manager they may use still
    // exist. Leaving them to the destructor of the fixture would be too late, since that runs
    // after this method. The other lines reset process-wide settings that would otherwise reach
    // the next test.
    void TearDown() override {
        FFrames.clear();
        TFrame::SetChooseSaveFile(nullptr);
        TDialogService::Install(nullptr);
        TFrameDetectedPrevApps::SetMinimumWaitMs(2000);
        TQBX_DbConnectionManager::DestroyInstance();
        TClock::SetFixedNow(0);
        RootTest::TearDown();
    }
    // Builds the path, for example "Calvexa2023" under the documents folder, without creating
    // anything there. That lets a test ask for the folder of a season that is not installed.
    QString Prev(int a_year) const { return FDocs.Path() + u"/Calvexa%1"_s.arg(a_year); }
    // The 2023 installation: its database (with one named booking of two days) and, as its
    // project, a copy of this season's files.
    void CreaInstallazione2023() {
        // The helper takes the documents folder itself, not Prev(2023). FPrev is kept as a member
        // so that a test can add more bookings to the same earlier database later on.
        FPrev = std::make_unique<prev_installation_test::TPrevInstallation>(FDocs.Path());
        // P-1 begins in July 2023, so it serves as an earlier booking that can be listed, and in
        // the same-season import as one that does not belong to 2024.
        auto b = booking_db_test::Booking(u"P-1"_s, DateTimeCore::EncodeDate(2023, 7, 10), DateTimeCore::EncodeDate(2023, 7, 12));
        b->DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 3, 1);
        FPrev->Add(*b);
        const TImportPrevEmbeddedVersionProjectPathsAndFileNames p(2023);
        // Each pair holds the current season's file first and its place in the 2023 project
        // second. The sources come from the project unpacked in SetUp, so this helper relies on
        // SetUp having run.
        for (const auto& [cur, old] : QList<QPair<QString, QString>>{
                 {TCalvexaPathHelper::GetFilePathAndName_Topologia(), p.GetFilePathAndName_TopologiaJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false), p.GetFilePathAndName_UtentiEPasswordJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false), p.GetFilePathAndName_AziendeSoggettoJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(false), p.GetFilePathAndName_SettoriLogiciJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false), p.GetFilePathAndName_ListinoCompletoJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false), p.GetFilePathAndName_StagioniJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false), p.GetFilePathAndName_PacchettiJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false), p.GetFilePathAndName_RisorseJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false), p.GetFilePathAndName_ConvenzioniJSON()}}) {
            // A file the current project does not have is skipped and so is missing from the 2023
            // project too. A failed write leaves this helper only: the failure is recorded, but
            // the calling test goes on.
            if (QFileInfo::exists(cur)) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(old, Leggi(cur)));
        }
    }
    // Stores the choice on disk as if the user had made it in the list. It does not check or
    // create the 2023 folder, which lets tests combine a stored choice with a missing folder or a
    // missing database. A frame sees the choice when Prepare runs, so call this before Apri, or
    // call Prepare again.
    void Scegli2023() const {
        TCfgImportPrevData cfg;
        cfg.SetVersion(1);
        cfg.SetPrevSeasonYear(2023);
        cfg.SetPrevSeasonAppPath(Prev(2023));
        cfg.SetPrevAppSelectionMode(TPrevAppSelectionMode::pasm_SelectedByUser);
        QString err;
        ASSERT_TRUE(TCfgImportPrevDataFileRepositoryFactory::CreateRepository()->Save(&cfg, err, false)) << err.toStdString();
    }
    // The returned pointer stays valid until TearDown. Opening a second frame may make the vector
    // grow, but that moves the owning pointers and not the frames. The frame is shown before
    // Prepare because a child widget's isVisible() stays false while its window is hidden, and the
    // waits below depend on it.
    TFrame* Apri() {
        FFrames.push_back(std::make_unique<TFrame>());
        TFrame* f = FFrames.back().get();
        f->resize(720, 640);
        f->show();
        f->Prepare();
        return f;
    }
    // Waits for the panel of the chosen season, filled.
    static bool PannelloPronto(TFrame* a_f) {
        // Both conditions are needed: a visible panel may still be filling its texts, and a filled
        // one may not be shown yet. The result is false when the wait runs out, so callers wrap it
        // in ASSERT_TRUE.
        return AttendiFinche([&] { return a_f->FrameSelectedPrevApp()->isVisible() && a_f->FrameSelectedPrevApp()->Ready(); });
    }
    // Looks through all messages collected so far, not just the newest. Before waiting for a text
    // that has already appeared once, clear FDialogo->Messaggi, or the old message satisfies the
    // wait at once.
    bool Messaggio(const QString& a_inizio) const {
        return AttendiFinche([&] {
            for (const QString& m : FDialogo->Messaggi)
                if (m.startsWith(a_inizio)) return true;
            return false;
        });
    }
    // The list is empty when the folder does not exist, so "no backup made" and "no backup folder"
    // look the same to the tests.
    QStringList Backups() const { return QDir(FDocs.Season() + u"/ProjectBackup"_s).entryList(QDir::Files); }
    // The process-wide import log as it is now (its file may lie in an earlier test's folder).
    static QString LogImportazione() {
        return QString::fromUtf8(Leggi(TImportFromPrevVersionLogController::SharedLogFilePathAndName()));
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<prev_installation_test::TPrevInstallation> FPrev;
    std::vector<std::unique_ptr<TFrame>> FFrames;
};

// Follows the choice from the list to the stored file and to the panel, then back to the list and
// into a second frame. The three seasons are prepared differently so that each state of a row
// occurs once.
TEST_F(ImportScreen, WithoutAChoiceTheSeasonListIsShownAndChoosingSavesIt) {
    CreaInstallazione2023();
    // 2022 gets nothing but a location file that places its database on the LAN. This is enough to
    // tell it from 2021, which has no folder: the row reads "Non disponibile" instead of "Non
    // installato".
    TDbLocationCfg lan;
    lan.SetDefaults();
    lan.FDbLocation = TDbLocation_Enum::dbl_LAN;
    lan.FLAN_Address = u"192.168.1.20"_s;
    lan.FLAN_Port = 8080;
    QString err;
    ASSERT_TRUE(TDbLocationCfg_Repository_File(Prev(2022) + u"/Cfg/dbLoc.json"_s).Save(&lan, err, true));

    TFrame* f = Apri();
    TFrameDetectedPrevApps* list = f->FrameDetectedPrevApps();
    // The list first presents a wait view while the seasons are looked up; rows may be read once
    // pvPrevAppsList is presented.
    ASSERT_TRUE(AttendiFinche([&] { return list->isVisible() && list->PresentedView() == TPresentedView::pvPrevAppsList; }));
    EXPECT_EQ(f->txtInstructions()->text(), u"Per iniziare, selezionare la versione precedente da importare."_s);
    EXPECT_EQ(f->TCMain()->currentWidget()->objectName(), u"TabItemPrevAppSelect"_s);
    EXPECT_FALSE(f->sbtnShowPrevSeasonBookings()->isEnabled());
    EXPECT_EQ(f->LabelMainTitle()->text(), u"Importa da versione precedente"_s);
    EXPECT_EQ(f->sbtnImportSameSeasonBookings()->text(), u"Importa le prenotazioni per la stagione 2024"_s);

    // What one row must show: its text, the index of its state image, and whether the season can
    // be chosen, which also decides if its button is shown.
    struct TRiga {
        QString Testo;
        int Immagine;
        bool Seleziona;
    };
    const TRiga attese[] = {{u"2023  -  Disponibile"_s, 0, true},
                            {u"2022  -  Non disponibile"_s, 1, false},
                            {u"2021  -  Non installato"_s, 2, false}};
    // Five seasons are listed, but the loop compares the first three, which cover the three
    // states.
    ASSERT_EQ(list->lvPrevApps()->count(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->RowText(i), attese[i].Testo) << i;
        EXPECT_EQ(list->RowImageIndex(i), attese[i].Immagine) << i;
        EXPECT_EQ(list->RowCanImport(i), attese[i].Seleziona) << i;
        // An ASSERT, because the next line dereferences the button. That line uses isHidden(),
        // which tells whether the button itself was hidden, whereas isVisible() would also depend
        // on its parents.
        ASSERT_TRUE(list->RowButton(i));
        EXPECT_EQ(!list->RowButton(i)->isHidden(), attese[i].Seleziona) << i;
    }
    // A row that cannot be chosen does nothing.
    list->lvPrevAppsButtonClick(1);
    // There is no event to wait for when nothing should happen, so the test gives a delayed
    // reaction time to show up before it checks that the year is still 0, meaning no choice.
    kit_test::Attendi(150);
    EXPECT_EQ(list->SelectedAppYear(), 0);
    kit_test::SalvaPng(f, u"importa_elenco_stagioni"_s);

    list->RowButton(0)->click();
    ASSERT_TRUE(PannelloPronto(f));
    ASSERT_TRUE(AttendiFinche([&] { return f->PrevSeasonYear() == 2023; }));
    // A newly created repository loads the choice, so the values checked are the stored ones and
    // not those held by the frame. The paths are compared after cleanPath, since they may differ
    // in separators or redundant parts and still name the same folder.
    const auto cfg = TCfgImportPrevDataFileRepositoryFactory::CreateRepository()->Load();
    EXPECT_EQ(cfg->GetPrevSeasonYear(), 2023);
    EXPECT_EQ(cfg->GetPrevAppSelectionMode(), TPrevAppSelectionMode::pasm_SelectedByUser);
    EXPECT_EQ(QDir::cleanPath(cfg->GetPrevSeasonAppPath()), QDir::cleanPath(Prev(2023)));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(f->FrameSelectedPrevApp()->txtAppYear()->text(), u"2023"_s);
    EXPECT_EQ(f->FrameSelectedPrevApp()->txtPrevAppFolderExists()->text(), u"Si"_s);
    EXPECT_EQ(f->FrameSelectedPrevApp()->txtPrevAppUseLocalDB()->text(), u"Si"_s);
    EXPECT_EQ(f->LabelMainTitle()->text(), u"Importa da versione 2023"_s);
    EXPECT_TRUE(f->sbtnShowPrevSeasonBookings()->isEnabled());
    const QString istr = f->txtInstructions()->text();
    // The instructions are checked in three parts, opening, state of the earlier version and state
    // of the 2024 bookings. At this stage the database has been found but neither project nor
    // bookings have been imported, so each state line must give the negative wording.
    EXPECT_TRUE(istr.startsWith(u"Utilizzare questa procedura per importare il progetto e i dati della versione precedente (v. 2023).\n\n"_s))
        << istr.toStdString();
    EXPECT_TRUE(istr.contains(u"\n\n  Database precedente: Trovato in questo dispositivo.\n\n  Progetto versione 2023: Non importato\n"
                              u"Per importare il \"Progetto versione 2023\" seguire le istruzioni nella schermata \"Progetto\".\n\n"
                              u"  Prenotazioni versione 2023: Non disponibili\n"_s))
        << istr.toStdString();
    EXPECT_TRUE(istr.endsWith(u"  Prenotazioni versione 2024: Non importate\nPer importare le \"Prenotazioni 2024\" seguire le istruzioni "
                              u"nella schermata \"Prenot. 2024\"."_s))
        << istr.toStdString();
    kit_test::SalvaPng(f, u"importa_stagione_scelta"_s);
    f->TCMain()->setCurrentIndex(0);
    kit_test::SalvaPng(f, u"importa_istruzioni"_s);

    // "Modifica" goes back to the list, detected anew, with the stored season marked.
    f->TCMain()->setCurrentIndex(1);  // "Importa"
    // Called twice in a row, as a double tap would do; the outcome must still be the list with its
    // rows.
    f->FrameSelectedPrevApp()->btnSelectPrevAppClick();
    f->FrameSelectedPrevApp()->btnSelectPrevAppClick();
    ASSERT_TRUE(AttendiFinche([&] { return list->isVisible() && list->PresentedView() == TPresentedView::pvPrevAppsList; }));
    EXPECT_FALSE(f->FrameSelectedPrevApp()->isVisible());
    EXPECT_EQ(list->RowText(0), u"2023 *  -  Disponibile"_s);
    EXPECT_EQ(list->RowText(1), u"2022  -  Non disponibile"_s);

    // Reopened, the screen shows the chosen season's panel at once.
    TFrame* g = Apri();
    ASSERT_TRUE(PannelloPronto(g));
    EXPECT_FALSE(g->FrameDetectedPrevApps()->isVisible());
    EXPECT_EQ(g->PrevSeasonYear(), 2023);
}

TEST_F(ImportScreen, TheSeasonListWaitsItsShortestTimeBeforeShowingTheRows) {
    // Replaces the 30 ms of SetUp with a time long enough to observe. The check after 250 ms must
    // still find the wait view, with 150 ms to spare before the rows may appear.
    TFrameDetectedPrevApps::SetMinimumWaitMs(400);
    TFrameDetectedPrevApps list;
    list.resize(480, 400);
    list.show();
    list.Prepare();
    EXPECT_EQ(list.PresentedView(), TPresentedView::pvWaitView);
    kit_test::SalvaPng(&list, u"importa_elenco_attesa"_s);
    kit_test::Attendi(250);
    EXPECT_EQ(list.PresentedView(), TPresentedView::pvWaitView);
    ASSERT_TRUE(AttendiFinche([&] { return list.PresentedView() == TPresentedView::pvPrevAppsList; }));
    EXPECT_EQ(list.lvPrevApps()->count(), 5);
    // No earlier season was installed in this test, yet the rows are there: the list names the
    // seasons whether or not a folder is found.
    EXPECT_EQ(list.RowText(0), u"2023  -  Non installato"_s);
}

// Uses the panel without its frame, so that the order of its checks can be seen alone: first a
// season must be chosen, then its folder must exist, and then the owner is called through
// FOnImportClick.
TEST_F(ImportScreen, ThePanelRefusesWithTheFirstCheckThatFails) {
    TFrameSelectedPrevApp p;
    p.Prepare();
    ASSERT_TRUE(AttendiFinche([&] { return p.Ready(); }));
    EXPECT_EQ(p.txtAppYear()->text(), u"Non selezionato."_s);
    EXPECT_EQ(p.txtPrevAppFolderExists()->text(), u"Informazioni non disponibili."_s);
    EXPECT_EQ(p.txtPrevAppUseLocalDB()->text(), u"Informazioni non disponibili."_s);
    EXPECT_FALSE(p.btnOpenFolder()->isEnabled());
    int chiamate = 0;
    // The counter stands in for the owner. It is set before the two refused attempts as well, so
    // the final count of 1 also proves that neither of those reached the owner.
    p.FOnImportClick = [&](int32_t) { ++chiamate; };
    p.btnImportStartClick();
    ASSERT_EQ(FDialogo->Messaggi, QStringList{u"Versione da importare non selezionata."_s});

    // A chosen season whose folder was deleted.
    Scegli2023();
    // The folder exists while Prepare runs and is removed afterwards. The refusal therefore shows
    // that the click looks at the disk again and does not rely on what Prepare found.
    ASSERT_TRUE(QDir().mkpath(Prev(2023)));
    p.Prepare();
    ASSERT_TRUE(AttendiFinche([&] { return p.Ready(); }));
    ASSERT_TRUE(QDir(Prev(2023)).removeRecursively());
    p.btnImportStartClick();
    EXPECT_EQ(FDialogo->Messaggi.last(), u"Versione da importare: percorso non esiste \""_s + Prev(2023) + u"\"."_s);

    // All checks pass: two quick taps call the owner once.
    CreaInstallazione2023();
    p.Prepare();
    ASSERT_TRUE(AttendiFinche([&] { return p.Ready(); }));
    p.btnImportStartClick();
    p.btnImportStartClick();
    kit_test::Attendi(250);
    EXPECT_EQ(chiamate, 1);
    kit_test::SalvaPng(&p, u"importa_pannello_stagione"_s);
}

// One frame goes through the whole life of a project import: earlier bookings refused, import
// confirmed, bookings readable, a repeat declined, and a repeat accepted. The steps build on each
// other, since the later questions depend on the state recorded by the first import.
TEST_F(ImportScreen, TheProjectImportMakesItsSafetyCopyFirstAndTheEarlierBookingsAvailable) {
    CreaInstallazione2023();
    Scegli2023();
    TFrame* f = Apri();
    ASSERT_TRUE(PannelloPronto(f));
    // Before the import the earlier bookings are not available.
    f->sbtnShowPrevSeasonBookingsClick();
    ASSERT_TRUE(Messaggio(u"E' prima necessario abilitare l'accesso alle prenotazioni versione 2023."_s));

    // The master data in use before the import stay whole for whoever holds them.
    const std::shared_ptr<const TCalvexa_Dati> datiPrima = TCalvexa::Instance().Dati();
    ASSERT_TRUE(datiPrima && datiPrima->Topologia);
    FDialogo->Risposta = true;
    f->FrameSelectedPrevApp()->btnImportStart()->click();
    ASSERT_TRUE(Messaggio(u"Importazione riuscita.\n\nPer completare la configuzione di Calvexa:\n1) impostare le date della stagione 2024"_s))
        << FDialogo->Messaggi.join(u" | "_s).toStdString();
    // The message can arrive before the frame has finished its work, so the end is awaited
    // separately. Starting the next step while Busy() is still true would have it dropped.
    ASSERT_TRUE(AttendiFinche([&] { return !f->Busy() && !f->WaitShown(); }));
    // A first import asks for confirmation once. A repeated one asks twice, as the last part of
    // this test checks.
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(u"Importare il progetto precedente (stagione 2023) ?\n\nImportante: Il progetto corrente "
                                                u"verrà sovrascritto.\nL'operazione non può essere annullata."_s));
    EXPECT_EQ(Backups().size(), 1);
    // The written project published as a new object in one step; the old one is still readable.
    EXPECT_NE(TCalvexa::Instance().Dati(), datiPrima);
    EXPECT_GT(datiPrima->Topologia->Spiagge()->Count(), 0);
    // Two separate marks are checked: "project" for the imported project and "dataRead" for the
    // earlier bookings having been read into their local JSON file.
    const TImportPrevVersionStatusHelper status(2023);
    EXPECT_TRUE(status.ImportazioneEseguita(u"project"_s));
    EXPECT_TRUE(status.ImportazioneEseguita(u"dataRead"_s));
    EXPECT_TRUE(QFileInfo::exists(TImportPrevEmbeddedVersionLocalJSONFileNames(2023).GetFilePathAndName_DatiJSON()));
    ASSERT_TRUE(AttendiFinche([&] { return f->txtInstructions()->text().contains(u"  Progetto versione 2023: Importato\n"_s); }))
        << f->txtInstructions()->text().toStdString();
    EXPECT_TRUE(f->txtInstructions()->text().contains(u"  Prenotazioni versione 2023: Disponibili\n"_s));

    // The earlier bookings, in the list of imported bookings.
    f->sbtnShowPrevSeasonBookingsClick();
    f->sbtnShowPrevSeasonBookingsClick();  // a second tap is dropped
    ASSERT_TRUE(AttendiFinche([&] { return f->CurrentPage() == f->tiList() && f->ImportedBookingsListView(); }));
    TFrame_ImportedBooking_ListView* lv = f->ImportedBookingsListView();
    // Data loaded is not enough: a load or refresh still running could change the rows. The one
    // item expected is P-1 from the 2023 database.
    ASSERT_TRUE(AttendiFinche([&] { return lv->DataLoaded() && !lv->LoadRunning() && !lv->RefreshRunning() && lv->lv()->Count() == 1; }));
    EXPECT_TRUE(lv->lv()->Item(0)->Text().startsWith(u"Rossi Mario, "_s));
    kit_test::Attendi(300);  // the page's slide ends
    kit_test::SalvaPng(f, u"importa_prenotazioni_precedenti"_s);
    f->sbtnList_ToolbarTop_BackClick();
    // Going back must also unload the list, which is why the wait includes DataLoaded() turning
    // false.
    ASSERT_TRUE(AttendiFinche([&] { return f->CurrentPage() == f->tiMain() && !lv->DataLoaded(); }));

    // Imported already from this database: asked again first; No stops there.
    FDialogo->Risposta = false;
    FDialogo->Domande.clear();
    f->ImportPrevEmbeddedProjectStart(2023);
    // With No as the answer, just the "already imported" question appears; the overwrite
    // confirmation that would follow is not reached, and the number of backups stays at 1.
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(u"Il progetto precedente (stagione 2023) è già stato importato.\nSi desidera importare "
                                                u"nuovamente il progetto precedente (stagione 2023) ?"_s));
    kit_test::Attendi(100);
    EXPECT_EQ(Backups().size(), 1);
    EXPECT_FALSE(f->Busy());

    // Yes twice: imported again once however often it is started; closing is refused meanwhile.
    int chiusure = 0;
    f->FOnCloseProc = [&] { ++chiusure; };
    // The clock stands still otherwise, and the count of 2 at the end of the test needs the second
    // backup to be a file separate from the first.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 5, 1, 10, 5, 0, 0));  // a backup of its own
    kit_test::Attendi(300);  // the slide back to the main page ends
    FDialogo->Risposta = true;
    FDialogo->Domande.clear();
    FDialogo->Messaggi.clear();
    f->ImportPrevEmbeddedProjectStart(2023);
    // Checked straight after the call without waiting: the questions are answered and the wait
    // display is up before the call returns, while the import itself goes on. The second start and
    // the tap on back therefore fall in the middle of a running import.
    ASSERT_TRUE(f->WaitShown());
    kit_test::SalvaPng(f, u"importa_attesa"_s);
    EXPECT_EQ(FDialogo->Domande.size(), 2);
    f->ImportPrevEmbeddedProjectStart(2023);
    f->sbtnToolbarTop_BackClick();
    EXPECT_EQ(FDialogo->Domande.size(), 2);
    ASSERT_TRUE(Messaggio(u"Importazione riuscita."_s)) << FDialogo->Messaggi.join(u" | "_s).toStdString();
    ASSERT_TRUE(AttendiFinche([&] { return !f->Busy() && !f->WaitShown(); }));
    kit_test::Attendi(150);
    EXPECT_EQ(chiusure, 0);
    // Messaggi was cleared before the start, so exactly one message means exactly one import ran.
    EXPECT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(Backups().size(), 2);
}

TEST_F(ImportScreen, AFailingSafetyCopyStopsTheProjectImportWithNothingOverwritten) {
    CreaInstallazione2023();
    Scegli2023();
    // "ProjectBackup" taken by a file: no backup can be made.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FDocs.Season() + u"/ProjectBackup"_s, "not a folder"));
    TFrame* f = Apri();
    ASSERT_TRUE(PannelloPronto(f));
    // Names and contents of the project files are recorded before the click. Comparing the whole
    // map afterwards detects a changed file as well as an added or missing one.
    const QMap<QString, QByteArray> prima = FileDelProgetto();
    FDialogo->Risposta = true;
    f->FrameSelectedPrevApp()->btnImportStart()->click();
    ASSERT_TRUE(Messaggio(u"Procedura non riuscita.\n"_s)) << FDialogo->Messaggi.join(u" | "_s).toStdString();
    ASSERT_TRUE(AttendiFinche([&] { return !f->Busy() && !f->WaitShown(); }));
    const QString m = FDialogo->Messaggi.last();
    EXPECT_GT(m.size(), QString(u"Procedura non riuscita.\n"_s).size()) << "the backup's error follows";
    EXPECT_EQ(FileDelProgetto(), prima);
    EXPECT_FALSE(TImportPrevVersionStatusHelper(2023).ImportazioneEseguita(u"project"_s));
    EXPECT_FALSE(QFileInfo::exists(TImportPrevEmbeddedVersionLocalJSONFileNames(2023).GetFilePathAndName_DatiJSON()));
    // The log tells the backup's failure, and nothing was imported after it.
    const QString log = LogImportazione();
    // The log is shared by the whole process and may hold successful imports of earlier tests. The
    // text is cut at the last backup start, so that the checks for absent import lines look at
    // this run alone.
    const qsizetype avvio = log.lastIndexOf(u"[Importa Progetto] Backup progetto.."_s);
    ASSERT_GE(avvio, 0) << log.toStdString();
    const QString dopo = log.mid(avvio);
    EXPECT_TRUE(dopo.contains(u"[Importa Progetto] Errore: Backup fallito.\n  Backup: \""_s)) << dopo.toStdString();
    EXPECT_FALSE(dopo.contains(u"[Importa Progetto] Importazione progetto.."_s)) << dopo.toStdString();
    EXPECT_FALSE(dopo.contains(u"[Importa Prenotazioni]"_s)) << dopo.toStdString();
}

// Takes the same button through three situations on one frame: no season chosen, a chosen season
// without its database, and a complete one. Only the last leads to the log page, whose text is
// then saved.
TEST_F(ImportScreen, TheSameSeasonImportShowsItsLogAndSavesIt) {
    // Without a chosen season the import is refused.
    TFrame* f = Apri();
    ASSERT_TRUE(AttendiFinche([&] { return f->FrameDetectedPrevApps()->isVisible(); }));
    f->sbtnImportSameSeasonBookingsClick();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi[0].startsWith(u"La procedura di importazione delle prenotazioni per la stagione corrente \nnon può"_s));

    // The chosen season's database is missing.
    Scegli2023();
    ASSERT_TRUE(QDir().mkpath(Prev(2023)));
    // The frame is already open, so Prepare has to run again for it to take up the choice just
    // stored.
    f->Prepare();
    ASSERT_TRUE(PannelloPronto(f));
    FDialogo->Risposta = true;
    f->sbtnImportSameSeasonBookingsClick();
    ASSERT_TRUE(Messaggio(u"I dati non possono essere importati:\nIl database della versione precedente (\"Calvexa Stagione 2023\") non"_s));
    EXPECT_FALSE(f->Busy());

    // With the database: the warning, then the log page.
    CreaInstallazione2023();
    const QString db = FDocs.Path() + u"/current.sdb"_s;
    // The import writes into the current season's local database, so one is created from the
    // schema and made the connection in use. TearDown destroys the connection manager again.
    TQBX_DbLocalController::CreaDatabaseDaSchema(db);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
        db, true, TQBX_DbLocalController::ParametriDiConnessione()));
    auto b = booking_db_test::Booking(u"P-2024"_s, booking_db_test::D(6, 3), booking_db_test::D(6, 5));
    b->DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 9, 1);
    FPrev->Add(*b);
    FDialogo->Domande.clear();
    int chiusure = 0;
    f->FOnCloseProc = [&] { ++chiusure; };
    f->sbtnImportSameSeasonBookingsClick();
    // The question is there as soon as the click returns, so it is read without waiting. It
    // carries the extra line about the project because this test never imported the 2023 project.
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    const QString avviso = FDialogo->Domande[0];
    EXPECT_TRUE(avviso.startsWith(u"LEGGERE ATTENTAMENTE PER EVITARE ERRORI\n\nUtilizzare questa procedura soltanto se è stata usata la App "
                                  u"\"Calvexa Stagione 2023\" per inserire prenotazioni per la stagione 2024.\n\n"_s))
        << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(u"IL PROGETTO PRECEDENTE (v. 2023) NON E' STATO IMPORTATO!"_s));
    // Closing is refused while the import runs.
    f->sbtnToolbarTop_BackClick();
    ASSERT_TRUE(AttendiFinche([&] { return f->CurrentPage() == f->tiLog() && !f->Busy() && !f->WaitShown(); }));
    kit_test::Attendi(150);
    EXPECT_EQ(chiusure, 0);
    EXPECT_FALSE(f->txtLog()->text().isEmpty());
    EXPECT_EQ(f->ImportBookingsLogText(), f->txtLog()->text());
    kit_test::Attendi(300);
    kit_test::SalvaPng(f, u"importa_esito_stessa_stagione"_s);

    // "Salva" writes the text shown as UTF-16LE with its byte-order mark.
    QTemporaryDir out;
    const QString file = out.filePath(TFrame::DefaultLogFileName());
    EXPECT_EQ(TFrame::DefaultLogFileName(), u"Risultato importazione 01 mag 2024.txt"_s);
    QString cartellaProposta;
    int scelte = 0;
    // Replaces the file chooser, so no window waits for a user. The function is static and
    // captures locals of this test by reference, which makes the reset in TearDown necessary.
    TFrame::SetChooseSaveFile([&](QWidget*, const QString& a_folder, const QString&) {
        ++scelte;
        cartellaProposta = a_folder;
        return file;
    });
    f->sbtnLog_ToolbarTop_SaveClick();
    f->sbtnLog_ToolbarTop_SaveClick();  // a second tap is dropped
    ASSERT_TRUE(AttendiFinche([&] { return QFileInfo::exists(file); }));
    // The file exists already; this pause is for the second tap, which would otherwise have time
    // to open the chooser again after the count was checked.
    kit_test::Attendi(250);
    EXPECT_EQ(scelte, 1);
    EXPECT_EQ(QDir::cleanPath(cartellaProposta), QDir::cleanPath(FDocs.Path()));
    const QByteArray bytes = Leggi(file);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // The two bytes of the mark are skipped and the rest is counted in 16-bit units: a file of 12
    // bytes holds (12 - 2) / 2 = 5 units. Without a mark fromUtf16 reads in the byte order of the
    // machine, so this comparison presumes a little-endian one.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2),
              f->ImportBookingsLogText());

    // Back, then closing works.
    f->sbtnLog_ToolbarTop_BackClick();
    ASSERT_TRUE(AttendiFinche([&] { return f->CurrentPage() == f->tiMain(); }));
    f->sbtnToolbarTop_BackClick();
    f->sbtnToolbarTop_BackClick();  // closes once
    ASSERT_TRUE(AttendiFinche([&] { return chiusure == 1; }));
    kit_test::Attendi(150);
    EXPECT_EQ(chiusure, 1);
}

// Presses what the operator sees: a tab of the main page, then a button once it shows.
void Premi(TFrame* a_f, int a_tab, QPushButton* a_b) {
    QTabBar* bar = a_f->TCMain()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(a_tab).center());
    ASSERT_TRUE(AttendiFinche([&] { return a_b->isVisible() && a_b->isEnabled(); }));
    QTest::mouseClick(a_b, Qt::LeftButton);
}

// A state file that does not read is told on opening with its name and why, kept as ".bak",
// shown as not known, and every import asks first: No leaves everything as it was, Yes imports
// and records a new state, the damaged one staying in its copy.
TEST_F(ImportScreen, ADamagedImportStateIsToldAndEachImportIsAskedNotAssumed) {
    CreaInstallazione2023();
    Scegli2023();
    const QString file = TImportPrevVersionStatusHelper(2023).GetFilePathAndName();
    const QString bak = file + u".bak"_s;
    // The text breaks off inside a key, so it cannot be parsed. The part that is still legible has
    // both marks set to 1, and the test shows that these are not taken as a state.
    const QByteArray danno = "{\"importFromV2017\":{\"project\":1,\"dataRead\":1,\"data";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, danno));
    TFrame* f = Apri();
    ASSERT_TRUE(PannelloPronto(f));
    const QString inizio =
        u"Lo stato dell'importazione dalla versione 2023 \""_s + file + u"\" non può essere letto: "_s;
    ASSERT_TRUE(Messaggio(inizio)) << FDialogo->Messaggi.join(u" | "_s).toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"Il file è stato conservato come \""_s + bak + u"\"."_s));
    EXPECT_TRUE(FDialogo->Messaggi.last().endsWith(u"prima di ogni importazione verrà chiesto se procedere."_s));
    EXPECT_EQ(Leggi(bak), danno);
    EXPECT_TRUE(f->txtInstructions()->text().contains(
        u"  Progetto versione 2023: Non noto (lo stato dell'importazione non può essere letto)\n"_s))
        << f->txtInstructions()->text().toStdString();

    // The earlier bookings are not offered as read: the damage is said.
    FDialogo->Messaggi.clear();
    Premi(f, 2, f->sbtnShowPrevSeasonBookings());
    ASSERT_TRUE(Messaggio(inizio));
    // One message carries both: it opens with the damage to the state file and closes with the
    // usual refusal given when the bookings are not available.
    EXPECT_TRUE(FDialogo->Messaggi.last().endsWith(
        u"E' prima necessario abilitare l'accesso alle prenotazioni versione 2023."_s));

    // No: nothing imported, nothing written.
    FDialogo->Risposta = false;
    Premi(f, 1, f->FrameSelectedPrevApp()->btnImportStart());
    // Only the question about the unknown state is asked; No ends the matter there, before the
    // overwrite confirmation and before a backup is made.
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Domande.size() == 1; }));
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(inizio)) << FDialogo->Domande[0].toStdString();
    EXPECT_TRUE(
        FDialogo->Domande[0].contains(u"Non è possibile sapere se il progetto precedente (stagione 2023) è già stato "
                                      u"importato.\nSi desidera importare il progetto precedente (stagione 2023) ?"_s));
    kit_test::Attendi(200);
    EXPECT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_FALSE(f->Busy());
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_EQ(Leggi(file), danno);

    // Yes, and yes to the import: done, and recorded over the damaged file after its copy.
    FDialogo->Risposta = true;
    FDialogo->Domande.clear();
    Premi(f, 1, f->FrameSelectedPrevApp()->btnImportStart());
    ASSERT_TRUE(Messaggio(u"Importazione riuscita."_s)) << FDialogo->Messaggi.join(u" | "_s).toStdString();
    ASSERT_TRUE(AttendiFinche([&] { return !f->Busy() && !f->WaitShown(); }));
    // The first question concerns the unreadable state, the second is the ordinary confirmation.
    // Both are answered Yes by the same Risposta.
    ASSERT_EQ(FDialogo->Domande.size(), 2);
    EXPECT_TRUE(FDialogo->Domande[1].startsWith(u"Importare il progetto precedente (stagione 2023) ?"_s));
    const TImportPrevVersionStatusHelper status(2023);
    EXPECT_TRUE(status.DannoDelloStato().isEmpty());
    EXPECT_TRUE(status.ImportazioneEseguita(u"project"_s));
    // The state file has been rewritten by now, but the copy must still hold the damaged bytes and
    // not the new state.
    EXPECT_EQ(Leggi(bak), danno);
    ASSERT_TRUE(AttendiFinche([&] {
        return f->txtInstructions()->text().contains(u"  Progetto versione 2023: Importato\n"_s);
    })) << f->txtInstructions()->text().toStdString();
}

// A choice file that does not read is told on opening and kept; the season list is offered.
TEST_F(ImportScreen, ADamagedChoiceIsToldKeptAndTheSeasonListOffered) {
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Cfg_ImportPrevDataJSON();
    // This is well-formed JSON with one value out of range: mode 7, where 0 to 2 are accepted. The
    // whole choice is rejected for it, so the plausible year 2023 beside it is not used and
    // PrevSeasonYear() stays 0.
    const QByteArray danno =
        "{\"cfgImportPrevData\":{\"previousDataToImport\":{\"prevAppSelectionMode\":7,\"prevSeasonYear\":2023}}}";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, danno));
    TFrame* f = Apri();
    ASSERT_TRUE(Messaggio(
        u"La scelta della versione precedente da importare \""_s + file + u"\" non può essere letta: "_s +
        u"\"prevAppSelectionMode\": valore 7 fuori dai limiti (da 0 a 2). Il file è stato conservato come \""_s + file +
        u".bak\". Selezionare di nuovo la versione precedente da importare."_s))
        << FDialogo->Messaggi.join(u" | "_s).toStdString();
    ASSERT_TRUE(AttendiFinche([&] { return f->FrameDetectedPrevApps()->isVisible(); }));
    EXPECT_EQ(f->PrevSeasonYear(), 0);
    EXPECT_EQ(Leggi(file + u".bak"_s), danno);
    // Opening the screen copies the file but leaves the original as it was.
    EXPECT_EQ(Leggi(file), danno);
}

// The same-season import of an earlier season whose bookings all fail their checks: the message
// says that none was imported and how many could not be, never that the import succeeded; the
// log page holds the reasons.
TEST_F(ImportScreen, TheSameSeasonImportOfBookingsThatAllFailSaysNoneWasImported) {
    CreaInstallazione2023();  // P-1 starts in 2023: not for this season
    // Together with P-1 there are now three bookings, all starting in 2023, hence the 3 in the
    // expected message.
    for (const QString& codice : {u"P-2"_s, u"P-3"_s}) {
        auto b = booking_db_test::Booking(codice, DateTimeCore::EncodeDate(2023, 8, 1), DateTimeCore::EncodeDate(2023, 8, 3));
        b->DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 3, 1);
        FPrev->Add(*b);
    }
    Scegli2023();
    const QString db = FDocs.Path() + u"/current.sdb"_s;
    TQBX_DbLocalController::CreaDatabaseDaSchema(db);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
        db, true, TQBX_DbLocalController::ParametriDiConnessione()));
    TFrame* f = Apri();
    ASSERT_TRUE(PannelloPronto(f));
    FDialogo->Risposta = true;
    FDialogo->Messaggi.clear();
    QPushButton* importa = f->sbtnImportSameSeasonBookings();
    // Finds the tab that contains the button instead of relying on a fixed index. If no tab
    // contains it, the value stays -1 and the ASSERT stops the test before Premi is given an
    // invalid tab.
    int scheda = -1;
    for (int i = 0; i < f->TCMain()->count(); ++i)
        if (f->TCMain()->widget(i)->isAncestorOf(importa)) scheda = i;
    ASSERT_GE(scheda, 0);
    ASSERT_NO_FATAL_FAILURE(Premi(f, scheda, importa));
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty() && !f->Busy(); }));
    // All messages are joined, so the word "riuscita" must be missing from every one of them, not
    // just from the last.
    const QString m = FDialogo->Messaggi.join(u" | "_s);
    EXPECT_FALSE(m.contains(u"riuscita"_s)) << m.toStdString();
    EXPECT_TRUE(m.startsWith(u"Nessuna prenotazione è stata importata.\n\nPrenotazioni non importabili: 3.\n\n"
                             u"I motivi sono indicati nell'esito dell'importazione."_s))
        << m.toStdString();
    EXPECT_EQ(f->CurrentPage(), f->tiLog());
    EXPECT_TRUE(f->txtLog()->text().contains(u"numero di prenotazioni importate: 0;"_s)) << f->txtLog()->text().toStdString();
}

// What a run counted, as the operator reads it.
TEST(ImportSameSeasonOutcome, TheMessageSaysHowManyWereImportedAndHowManyWereNot) {
    struct TCaso {
        TImportSameSeasonBookings_Esito Esito;
        QString Messaggio;
    };
    // The counts follow the flag in this order: total, not importable, imported, failed with
    // errors. In the mixed case 5 = 2 + 2 + 1, giving "2 prenotazioni su 5" and a line for each
    // kind of failure. A false flag yields an empty text whatever the counts are, and a count of 1
    // takes the singular.
    const TCaso casi[] = {
        {{false, 3, 0, 3, 0}, QString()},
        {{true, 0, 0, 0, 0}, u"Nessuna prenotazione da importare: la versione precedente non contiene prenotazioni."_s},
        {{true, 1, 0, 1, 0}, u"Importazione riuscita: 1 prenotazione importata."_s},
        {{true, 4, 0, 4, 0}, u"Importazione riuscita: 4 prenotazioni importate."_s},
        {{true, 5, 2, 2, 1},
         u"Sono state importate 2 prenotazioni su 5.\n\nPrenotazioni non importabili: 2.\n"
         u"Prenotazioni non importate a causa di errori: 1.\n\nI motivi sono indicati nell'esito dell'importazione."_s},
        {{true, 2, 0, 0, 2},
         u"Nessuna prenotazione è stata importata.\n\nPrenotazioni non importate a causa di errori: 2.\n\n"
         u"I motivi sono indicati nell'esito dell'importazione."_s},
    };
    for (const TCaso& c : casi) EXPECT_EQ(c.Esito.Messaggio(), c.Messaggio);
}

TEST_F(ImportScreen, TheResultFileIsUtf16LittleEndianWithItsMarkOrTellsWhyNot) {
    QTemporaryDir out;
    // The text mixes accents, typographic signs and an emoji outside the 16-bit range. The emoji
    // takes two units in a QString, and so four bytes in the file.
    const QString testo = u"Importate: 1 – città, «ok» 🏖\nRiga due"_s;
    const QString file = out.filePath(u"esito.txt"_s);
    QString errore;
    ASSERT_TRUE(TFrame::WriteLogFile(file, testo, errore)) << errore.toStdString();
    const QByteArray bytes = Leggi(file);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // Two bytes for the mark plus two for each unit of the text: 10 units would give 22 bytes. An
    // extra terminator or a changed line ending would break the equality.
    EXPECT_EQ(bytes.size(), 2 + 2 * testo.size());
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2), testo);
    // A folder that is not there: nothing written, the reason names the file.
    const QString altrove = out.filePath(u"manca/esito.txt"_s);
    // The folder "manca" was not created and WriteLogFile does not create it: the call returns
    // false and puts the reason in errore.
    EXPECT_FALSE(TFrame::WriteLogFile(altrove, testo, errore));
    EXPECT_TRUE(errore.contains(altrove)) << errore.toStdString();
    EXPECT_FALSE(QFileInfo::exists(altrove));
}

}  // namespace
