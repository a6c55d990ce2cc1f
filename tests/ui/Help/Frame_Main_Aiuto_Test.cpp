/*
 * Drives the help view by tapping its rows and buttons, with what it reaches outside replaced:
 * pages and folders go to a recorder, questions to a scripted dialog, documents to a temporary
 * folder. The fixture sets language, version and an earlier season's folder before it builds the
 * view, because the rows show them, and puts the settings back afterwards. Row commands run with a
 * delay, so the tests wait for an effect, or wait a while to show that none comes. The last test
 * takes the list of row models alone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/StagioniTestSupport.h"
#include "../../support/DialogoScriptato.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "UI/Help/Frame_Main_Aiuto_Unit.h"
#include "Foundation/IView_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Main_Aiuto_Test_detail {

// The system's programs for pages and folders.
class TOpenerFake : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler's slot by its name, so "open" must match the slot below.
    // Addresses with these three schemes then end up in Opened and start no program.
    TOpenerFake() {
        for (const QString& s : {u"http"_s, u"https"_s, u"file"_s}) QDesktopServices::setUrlHandler(s, this, "open");
    }
    // The handlers belong to the whole process, so they are removed before the object they call is
    // gone.
    ~TOpenerFake() override {
        for (const QString& s : {u"http"_s, u"https"_s, u"file"_s}) QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> Opened;
public Q_SLOTS:
    void open(const QUrl& a_url) { Opened.append(a_url); }
};

// Rows of the list with the default values of this build (no social pages).
enum Riga {
    // The values are row indexes in the order of the list, so kRighe, after rSupporto at 17, is
    // the row count of 18. A row added to the view needs its name at the same place here, or all
    // the later ones point to the wrong row.
    rInformazioni = 0, rApp, rVersione, rPrivacy, rFooter1,
    rCartella, rCorrente, rPrecedenti, rMeno1, rMeno2, rFooter2,
    rSviluppo, rAutore, rLicenze, rFooter3,
    rAiuto, rSito, rSupporto, kRighe
};

// Each test gets a fresh view, already shown and filled, in Italian, with version 2024.9.3 and one
// earlier season's folder on disk.
class HelpViewTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FDocs.IsValid());
        // The language, like the version below, is a setting of the whole process and is kept to
        // be given back in TearDown.
        FOldLingua = TTraduci::LinguaId();
        (void)TTraduci::CambiaLingua(kLinguaId_Italiano);
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        FOldVersione = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(u"2024.9.3"_s);
        FAnno = TCalvexaPathHelper::GetAppSeasonYear();
        // Only the folder of two years before exists. With a season year of 2024, 2022 would be
        // available and 2023 not, which gives the tests one row of each kind.
        ASSERT_TRUE(QDir().mkpath(TCalvexaPathHelper::GetAppPath(FAnno - 2)));
        FView = std::make_unique<TFrame_Main_Aiuto>();
        FView->resize(800, 900);
        FView->show();
        FView->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    }
    void TearDown() override {
        // The view goes first, while the dialog, the addresses and the language it works with are
        // still in place.
        FView.reset();
        TIndirizziProduttore::RipristinaPredefiniti();
        TIndirizziProduttore::RipristinaPredefiniti();
        TDialogService::Install(nullptr);
        QCoreApplication::setApplicationVersion(FOldVersione);
        (void)TTraduci::CambiaLingua(FOldLingua);
    }
    TQBX_ListViewItem* Item(int a_i) const { return FView->lvInfo()->Item(a_i); }

    TTempDocumentsFolder FDocs;
    // As a member it is there before SetUp and until after TearDown, so no address opened by the
    // view can reach a real program.
    TOpenerFake FOpener;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_Main_Aiuto> FView;
    int32_t FAnno = 0;
    int FOldLingua = 0;
    QString FOldVersione;
};

TEST_F(HelpViewTest, TheRowsOfTheSeasonsWithAndWithoutEarlierFolders) {
    kit_test::Attendi(50);
    kit_test::SalvaPng(FView.get(), u"Frame_Main_Aiuto"_s);
    // Fatal, because the checks below take rows by index.
    ASSERT_EQ(FView->lvInfo()->Count(), kRighe);
    EXPECT_EQ(FView->lblTitolo()->text(), u"Aiuto"_s);
    EXPECT_EQ(FView->sbtnToolbarBack()->text(), u"Chiudi"_s);
    EXPECT_EQ(FView->sbtnControllaAggiornamenti()->text(), u"Aggiornamenti"_s);
    EXPECT_EQ(FView->TabControl()->tabText(0), u"Supporto"_s);
    EXPECT_FALSE(FView->TabControl()->isTabVisible(1));
    // The view is 800 wide, so the tabs keep their own width and do not fill it.
    EXPECT_EQ(FView->TabControl()->width(), 500);
    EXPECT_EQ(FView->TabControl()->y(), 24);

    EXPECT_EQ(Item(rInformazioni)->Purpose(), TQBX_ListItemPurpose::Header);
    EXPECT_EQ(Item(rInformazioni)->Text(), u"INFORMAZIONI"_s);
    EXPECT_EQ(Item(rApp)->Text(), u"Calvexa - Stagione %1"_s.arg(TStagioniApplicazione::AnnoDelProgetto()));
    EXPECT_EQ(Item(rApp)->Detail(), u"App"_s);
    EXPECT_EQ(Item(rVersione)->Text(), u"2024.9.3"_s);
    EXPECT_EQ(Item(rVersione)->Detail(), u"Versione"_s);
    EXPECT_EQ(Item(rFooter1)->Purpose(), TQBX_ListItemPurpose::Footer);
    EXPECT_EQ(Item(rCorrente)->Text(), TCalvexaPathHelper::GetFolder_Documents_Calvexa());
    EXPECT_TRUE(Item(rCorrente)->AccessoryVisible());
    EXPECT_EQ(Item(rMeno1)->Text(), TCalvexaPathHelper::GetAppPath(FAnno - 1));
    EXPECT_EQ(Item(rMeno1)->Detail(), u"Stagione %1  (non disponibile)"_s.arg(FAnno - 1));
    EXPECT_FALSE(Item(rMeno1)->AccessoryVisible());
    // A folder that is not there has no row model, and so no command: a tap on it finds nothing to
    // run.
    EXPECT_EQ(FView->ViewModels()->GetByRowIndex(rMeno1), nullptr);
    EXPECT_EQ(Item(rMeno2)->Detail(), u"Stagione %1  (disponibile)"_s.arg(FAnno - 2));
    EXPECT_TRUE(Item(rMeno2)->AccessoryVisible());
    ASSERT_NE(FView->ViewModels()->GetByRowIndex(rMeno2), nullptr);
    EXPECT_EQ(FView->ViewModels()->GetByRowIndex(rMeno2)->FCommand, TAboutRowCommand::arc_OpenFolder);
    EXPECT_EQ(Item(rSviluppo)->Text(), u"SVILUPPO DELLA APP"_s);
    EXPECT_EQ(Item(rAutore)->Detail(), u"Autore"_s);
    EXPECT_FALSE(Item(rAutore)->AccessoryVisible());
    EXPECT_EQ(Item(rSito)->Text(), TIndirizziProduttore::SitoWeb());
    EXPECT_EQ(Item(rSupporto)->Detail(), u"Richiesta di supporto"_s);

    // An earlier folder shows its folder when tapped, after the delay.
    FView->lvInfoItemClickEx(rMeno2);
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !FOpener.Opened.isEmpty(); }));
    EXPECT_EQ(FOpener.Opened[0], QUrl::fromLocalFile(TCalvexaPathHelper::GetAppPath(FAnno - 2)));
}

// The app's row names the season the project works on, as the window's title does, whatever the
// build's year; the earlier folders stay those of the build's years.
TEST_F(HelpViewTest, TheAppRowNamesTheProjectsSeasonAsTheTitleDoes) {
    // The project's year must differ from the build's, or the test could not tell which of the two
    // the row shows.
    ASSERT_NE(FAnno, 2031);
    // The project's seasons of the earlier tests, given back at the end.
    const std::shared_ptr<const TStagioni> prima = TStagioniApplicazione::Get();
    // Makes new lists with one season, from 1 July to 31 August of the given year; year 0 leaves
    // the seasons empty.
    const auto stagioni = [](int a_anno) {
        TCalvexa_NuoviElenchi n;
        n.Stagioni = std::make_unique<TStagioni>();
        if (a_anno != 0)
            EXPECT_TRUE(n.Stagioni->Add(
                stagioni_test::Stagione(u"{S}"_s, u"Alta"_s, stagioni_test::D(a_anno, 7, 1), stagioni_test::D(a_anno, 8, 31))));
        return n;
    };
    const auto ripristina = [&] {
        TCalvexa_NuoviElenchi n;
        n.Stagioni = std::make_unique<TStagioni>();
        // The old list is const and keeps its seasons, so the new one receives deep copies of its
        // own.
        if (prima)
            for (const TStagione* s : prima->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO))
                EXPECT_TRUE(n.Stagioni->Add(s->DeepClone()));
        TCalvexa::Instance().SostituisciElenchi(std::move(n));
    };
    TCalvexa::Instance().SostituisciElenchi(stagioni(2031));
    ASSERT_EQ(TStagioniApplicazione::AnnoDelProgetto(), 2031);
    // The second turn shows that filling the rows again gives the same text.
    for (int volta = 0; volta < 2; ++volta) {
        FView->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        EXPECT_EQ(Item(rApp)->Text(), u"Calvexa - Stagione 2031"_s) << volta;
        EXPECT_EQ(Item(rMeno1)->Detail(), u"Stagione %1  (non disponibile)"_s.arg(FAnno - 1));
    }
    kit_test::Attendi(50);
    kit_test::SalvaPng(FView.get(), u"Frame_Main_Aiuto_Stagione2031"_s);
    // A project without seasons: the build's season year, as the title.
    TCalvexa::Instance().SostituisciElenchi(stagioni(0));
    FView->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    EXPECT_EQ(Item(rApp)->Text(), u"Calvexa - Stagione %1"_s.arg(FAnno));
    ripristina();
}

TEST_F(HelpViewTest, TapsOnRowsWithoutCommandDoNothing) {
    // A header, a footer, plain rows, a missing folder and two indexes outside the list. The casts
    // give the braces a single type, as the loop needs.
    for (int r : {int(rInformazioni), int(rFooter1), int(rVersione), int(rLicenze), int(rMeno1), -1, 999})
        FView->lvInfoItemClickEx(r);
    Q_EMIT FView->lvInfo()->ItemClick(Item(rSviluppo));
    // Commands run late, so checking at once would pass even if one had been started.
    kit_test::Attendi(300);
    EXPECT_TRUE(FOpener.Opened.isEmpty());
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
}

TEST_F(HelpViewTest, ASecondTapBeforeTheFirstHasRunIsDropped) {
    FView->lvInfoItemClickEx(rMeno2);
    // Arrives while the first tap is still waiting. It is dropped, not queued: the folder opened
    // is that of rMeno2, and nothing follows in the next 200 ms.
    FView->lvInfoItemClickEx(rCorrente);
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !FOpener.Opened.isEmpty(); }));
    kit_test::Attendi(200);
    ASSERT_EQ(FOpener.Opened.size(), 1);
    EXPECT_EQ(FOpener.Opened[0], QUrl::fromLocalFile(TCalvexaPathHelper::GetAppPath(FAnno - 2)));
    FView->lvInfoItemClickEx(rCorrente);  // once it has run, the next tap counts
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return FOpener.Opened.size() == 2; }));
    EXPECT_EQ(FOpener.Opened[1], QUrl::fromLocalFile(TCalvexaPathHelper::GetFolder_Documents_Calvexa()));
}

TEST_F(HelpViewTest, APageOpensOnlyAfterTheConfirmation) {
    FDialogo->Risposta = false;
    Q_EMIT FView->lvInfo()->ItemClick(Item(rPrivacy));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !FDialogo->Domande.isEmpty(); }));
    // The question shows the address on its last line, so the user sees what is about to open.
    EXPECT_TRUE(FDialogo->Domande[0].endsWith(u"\n"_s + TIndirizziProduttore::PaginaPrivacy()));
    EXPECT_TRUE(FOpener.Opened.isEmpty());
    FDialogo->Risposta = true;
    FView->lvInfoItemClickEx(rSito);
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !FOpener.Opened.isEmpty(); }));
    // The first address opened is the site's, which also shows that the refused privacy page did
    // not open in the meantime.
    EXPECT_EQ(FOpener.Opened[0], QUrl(TIndirizziProduttore::SitoWeb()));
}

TEST_F(HelpViewTest, TheUpdateButtonOpensTheUpdatePageWithoutAsking) {
    TIndirizziProduttore::SetControlloAggiornamenti(u"https://updates.example.org/check"_s);
    struct Case {
        int lingua;
        QByteArray query;  // the pairs joined by an encoded "&", as the update page reads them
    };
    // Version 2024.9.3 is sent as v=903, and l changes from 1 to 2 with the language. The language
    // is read at the click, since the view is not filled again between the two cases.
    const Case cases[] = {{kLinguaId_Italiano, "p=4%26v=903%26l=1"}, {kLinguaId_English, "p=4%26v=903%26l=2"}};
    for (const Case& c : cases) {
        (void)TTraduci::CambiaLingua(c.lingua);
        FOpener.Opened.clear();
        FView->sbtnControllaAggiornamenti()->click();
        // Checked with no wait: unlike the rows, this button opens its page within the click.
        ASSERT_EQ(FOpener.Opened.size(), 1) << c.query.constData();
        const QUrl u = FOpener.Opened[0];
        EXPECT_EQ(u.scheme(), u"https"_s);
        EXPECT_EQ(u.host(), u"updates.example.org"_s);
        EXPECT_EQ(u.path(), u"/check"_s);
        // Compared in encoded form, so that %26 is told apart from a plain "&".
        EXPECT_EQ(u.query(QUrl::FullyEncoded).toUtf8(), c.query);
    }
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
}

TEST_F(HelpViewTest, ShowingTwiceRebuildsAndSocialRowsFollowTheirAddresses) {
    // The count must stay the same after a second filling. The old row models have to be cleared
    // first, since adding a row twice raises, as the last test shows.
    const int vm = FView->ViewModels()->Count();
    FView->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    EXPECT_EQ(FView->lvInfo()->Count(), kRighe);
    EXPECT_EQ(FView->ViewModels()->Count(), vm);

    TIndirizziProduttore::SetPaginaFacebook(u"https://social.example.org/calvexa"_s);
    FView->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    // One address adds two rows, the header at index 18 and its page at 19, for a count of 20.
    ASSERT_EQ(FView->lvInfo()->Count(), kRighe + 2);
    EXPECT_EQ(Item(kRighe)->Text(), u"SOCIAL"_s);
    EXPECT_EQ(Item(kRighe + 1)->Detail(), u"Facebook"_s);
    ASSERT_NE(FView->ViewModels()->GetByRowIndex(kRighe + 1), nullptr);
    EXPECT_EQ(FView->ViewModels()->GetByRowIndex(kRighe + 1)->FRowID, TCommandInfoId::ciid_Facebook);
    FView->resize(800, 1200);  // tall enough to show the social rows
    kit_test::Attendi(50);
    kit_test::SalvaPng(FView.get(), u"Frame_Main_Aiuto_Social"_s);
}

TEST_F(HelpViewTest, CloseAsksTheHostWithTheViewsId) {
    QStringList closed;
    const int32_t id = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>(
        [&](const void*, const TViewMessage& a_m) {
            // Counts only plain close requests; other view messages, and closes that carry a modal
            // result, are passed over.
            if (a_m.Kind() == TViewMessageKind_Enum::vmkClose && !a_m.ModalResult()) closed << a_m.UniqueViewId();
        });
    FView->sbtnToolbarBack()->click();
    FView->sbtnToolbarBack()->click();  // a second tap before the first has run is dropped
    EXPECT_TRUE(closed.isEmpty());  // not at once
    EXPECT_TRUE(kit_test::AttendiFinche([&] { return !closed.isEmpty(); }));
    kit_test::Attendi(200);
    // The handler holds a reference to the local list, so it is removed before an assertion can
    // leave the test.
    TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(id);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0], FView->GetUniqueViewId());
    // Without this, two empty ids would have passed as equal.
    EXPECT_FALSE(FView->GetUniqueViewId().isEmpty());
}

TEST(AboutRowViewModelList, ASecondViewModelOfTheSameRowRaises) {
    TAboutRowViewModelList l;
    l.Add(3, std::make_unique<TAboutRowViewModel>(TCommandInfoId::ciid_HomePage, TAboutRowCommand::arc_OpenURL, u"u"_s));
    EXPECT_THROW(l.Add(3, std::make_unique<TAboutRowViewModel>(TCommandInfoId::ciid_WebMail, TAboutRowCommand::arc_OpenURL, u"v"_s)),
                 std::exception);
    // The refused model leaves the first one in place, and a row without a model gives null, not
    // an exception.
    EXPECT_EQ(l.GetByRowIndex(3)->FURL, u"u"_s);
    EXPECT_EQ(l.GetByRowIndex(4), nullptr);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

}  // namespace Frame_Main_Aiuto_Test_detail

#include "Frame_Main_Aiuto_Test.moc"
