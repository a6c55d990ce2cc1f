// The main window's caption names the year of the season the project works on and follows the
// seasons as they change (published on the main thread or, as a load does, on a worker); the
// bottom bar's X and Facebook buttons show only with an address, and ask before opening it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <thread>

#include "../../core/Modelli/StagioniTestSupport.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/OpenURL_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "MainWindowTestSupport.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_TitoloEPulsantiSocial_Test_detail {

using kit_test::AttendiFinche;
using stagioni_test::D;
using stagioni_test::Stagione;

namespace {

class MainTitoloEPulsantiSocial : public main_test::TMainWindowFixture {
protected:
    void TearDown() override {
        TIndirizziProduttore::RipristinaPredefiniti();
        TMainWindowFixture::TearDown();
    }
    // The operator in, through the login view unless the last one is remembered.
    void Accedi(TForm1* a_f) {
        const auto login = [a_f] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); };
        ASSERT_TRUE(AttendiFinche([&] { return login() || a_f->AccessoEseguito(); }));
        if (login()) a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return !login() && a_f->MainView() && a_f->MainView()->isVisible(); }));
    }
    // The project's seasons become one season of a_anno (none for 0), as an editor's save
    // publishes them.
    static TCalvexa_NuoviElenchi Stagioni(int a_anno) {
        TCalvexa_NuoviElenchi n;
        n.Stagioni = std::make_unique<TStagioni>();
        if (a_anno != 0) EXPECT_TRUE(n.Stagioni->Add(Stagione(u"{S}"_s, u"Alta"_s, D(a_anno, 7, 1), D(a_anno, 8, 31))));
        return n;
    }
    static QString Titolo(int a_anno) { return u"Calvexa - Stagione "_s + QString::number(a_anno); }
    static QPushButton* Pulsante(TForm1* a_f, const QString& a_nome) { return a_f->findChild<QPushButton*>(a_nome); }
};

}  // namespace

TEST_F(MainTitoloEPulsantiSocial, TheCaptionNamesTheProjectsSeasonYearAndFollowsTheSeasons) {
    auto f = Avvia();
    // The demo seasons of a new project are of the season to come, whatever the build's year.
    ASSERT_EQ(f->windowTitle(), Titolo(TCurrentSeasonHelper::GetCurrentOrNextSeason()));
    ASSERT_NE(TCalvexaPathHelper::GetAppSeasonYear(), 2031);

    // Seasons edited and saved on the main thread.
    TCalvexa::Instance().SostituisciElenchi(Stagioni(2031));
    EXPECT_TRUE(AttendiFinche([&] { return f->windowTitle() == Titolo(2031); })) << f->windowTitle().toStdString();
    // Published by a load on another thread.
    std::thread carica([] { TCalvexa::Instance().SostituisciElenchi(Stagioni(2032)); });
    carica.join();
    EXPECT_TRUE(AttendiFinche([&] { return f->windowTitle() == Titolo(2032); })) << f->windowTitle().toStdString();
    // A project without seasons: the build's season year.
    TCalvexa::Instance().SostituisciElenchi(Stagioni(0));
    EXPECT_TRUE(AttendiFinche([&] { return f->windowTitle() == Titolo(TCalvexaPathHelper::GetAppSeasonYear()); }))
        << f->windowTitle().toStdString();
    // The operator's name follows the year as before.
    TCalvexa::Instance().SostituisciElenchi(Stagioni(2031));
    Accedi(f.get());
    EXPECT_TRUE(AttendiFinche([&] { return f->windowTitle().startsWith(Titolo(2031) + u" - "_s); }))
        << f->windowTitle().toStdString();
    // The folder keeps the build's name.
    EXPECT_TRUE(FDocs->Season().endsWith(u"Calvexa"_s + QString::number(TCalvexaPathHelper::GetAppSeasonYear())))
        << FDocs->Season().toStdString();
    Chiudi(f);
}

TEST_F(MainTitoloEPulsantiSocial, TheSocialButtonsShowOnlyWithAnAddressAndAskBeforeOpeningIt) {
    // No address set: neither button, the guide's is there.
    auto f = Avvia();
    Accedi(f.get());
    QPushButton* x = Pulsante(f.get(), u"sbtnTwitter"_s);
    QPushButton* fb = Pulsante(f.get(), u"sbtnFacebook"_s);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(fb, nullptr);
    EXPECT_FALSE(x->isVisible());
    EXPECT_FALSE(fb->isVisible());
    Chiudi(f);

    // The settings file gives the X page (read at start): its button alone, asking first.
    const QString pagina = u"https://social.example.org/calvexa"_s;
    TIndirizziProduttore::SetPaginaX(pagina);
    f = Avvia();
    Accedi(f.get());
    x = Pulsante(f.get(), u"sbtnTwitter"_s);
    fb = Pulsante(f.get(), u"sbtnFacebook"_s);
    ASSERT_TRUE(x->isVisible());
    EXPECT_FALSE(fb->isVisible());
    kit_test::SalvaPng(f.get(), u"main_pulsante_x"_s);
    FDialogo->Domande.clear();
    FDialogo->Risposta = false;  // No: nothing opens
    QTest::mouseClick(x, Qt::LeftButton);
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_EQ(FDialogo->Domande[0], OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum::urlq_Twitter, pagina));
    EXPECT_EQ(FDialogo->Domande[0], u"Aprire la pagina Twitter nel browser esterno?\n"_s + pagina);
    Chiudi(f);

    // Both pages given: both buttons; the Facebook one names its own page.
    TIndirizziProduttore::SetPaginaFacebook(u"https://social.example.org/calvexa-fb"_s);
    f = Avvia();
    Accedi(f.get());
    fb = Pulsante(f.get(), u"sbtnFacebook"_s);
    EXPECT_TRUE(Pulsante(f.get(), u"sbtnTwitter"_s)->isVisible());
    ASSERT_TRUE(fb->isVisible());
    FDialogo->Domande.clear();
    QTest::mouseClick(fb, Qt::LeftButton);
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_EQ(FDialogo->Domande[0], u"Aprire la pagina Facebook nel browser esterno?\nhttps://social.example.org/calvexa-fb"_s);
    Chiudi(f);
}

}  // namespace Main_TitoloEPulsantiSocial_Test_detail
