// Every command of the main window, walked as the operator walks it: for the administrator and for
// a level-A collaborator, each command of the dispatcher's table is pressed (its tile on its page,
// the big beach button, or the menu message for a command reached from inside another screen), its
// screen must show (its class on show, no message of failure), and it must close through its own
// button. The table below has one row a command: a command added to the dispatcher without a row
// fails the walk. Grabs of each screen when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <cxxabi.h>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <typeinfo>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "CommandWalk_TestSupport.h"
#include "ButtonClick_AndFmxUtils_Unit.h"
#include "Kit/KitRettangoloArrotondato_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"
#include "Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "Main/Frame_Password_Accedi_Unit.h"
#include "Main/Unit1.h"
#include "Main_Avvio_Unit.h"
#include "Main_Comandi_Unit.h"
#include "Radice/TPassword_Controller_Unit.h"
#include "Radice/Utenti_Unit.h"
#include "ServicesRegistrationHelper_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TMessageFromMainMenu_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "Kit/TQBX_ListView_Unit.h"
#include "Main/Main_VisteRete_Unit.h"
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace CommandWalk_Test_detail {

using namespace strada_banco_test;
using namespace command_walk_test;

namespace {

// One command: the class of the screen it opens ("" when it opens none, with the reason), the
// text (or object name) of the screen's own close button, and whether a level-A collaborator
// passes its rights gate (the views of the daily work only; a command of no view is refused).
struct TRiga {
    int32_t Id;
    const char* Schermo;
    const char* Chiudi;
    bool LivelloA;
    const char* Motivo;
};




QString Pulsanti(QWidget* a_schermo) {
    QStringList r;
    for (QAbstractButton* b : a_schermo->findChildren<QAbstractButton*>())
        if (b->isVisible()) r << u"["_s + b->text() + u"|"_s + b->objectName() + u"|"_s + b->toolTip().left(30) + u"]"_s;
    return r.join(u' ');
}

class CommandWalk : public command_walk_test::TCommandWalkFixture {
protected:

    bool Avvia() {
        FForm = std::make_unique<TForm1>();
        RegistraComeMain(FForm.get());
        FForm->resize(1400, 1000);
        FForm->show();
        return Finche([&] { return FForm->Avvio() && FForm->Avvio()->AccessoEmesso() && FForm->Avvio()->DatabaseAvviato(); });
    }

    // The tile of the command, on its page (shown first), or null for a command with no tile.
    TFrame_WrapList_Progetto_Item* Tile(int32_t a_id) {
        TFrame_MainView_Phone_PulsantiGrandi* mv = FForm->MainView();
        for (int p = 0; p < 4; ++p) {
            const int i = TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).indexOf(a_id);
            if (i < 0) continue;
            if (mv->Tabs()->currentIndex() != p) ClicScheda(mv->Tabs(), mv->Tabs()->widget(p));
            const QString caption = TMainComandi::Trova(a_id).Caption;
            TFrame_WrapList_Progetto_Item* tile = nullptr;
            Finche(
                [&] {
                    const auto tiles = mv->Lista(p)->TileVisibili();
                    for (auto* t : tiles)
                        if (t->Caption() == caption && t->isVisible()) tile = t;
                    return tile != nullptr;
                },
                5000);
            // Every command of a page has its tile there.
            EXPECT_TRUE(tile) << "no tile for command " << a_id << " on page " << p;
            return tile;
        }
        return nullptr;
    }

    // Presses every command of the table; a_livelloA: as the level-A collaborator, who gets the
    // rights message on the commands of the other views.
    void Percorri(bool a_livelloA);
    // One command: pressed, its screen on show, closed through its own button.
    void Comando(const TMainComando& a_c, bool a_livelloA, QStringList& a_esiti);

};


// The table of the walk: one row a command of the dispatcher.
const TRiga kComandi[] = {
    {2, "TForm_StatoSpiaggia", "btnEsci_Landscape_Tablet", true, ""},
    {3, "", "", false, "\"Giornalieri veloce\" runs nothing by design"},
    {4, "TForm_BarcodeScan", "Indietro", true, ""},
    {5, "TFrame_Cerca", "Chiudi", true, ""},
    {6, "", "", false, "\"Statistiche\" of the main window runs nothing by design (the statistics open from the beach window)"},
    {7, "TFrame_ArriviEPartenze", "Indietro", true, ""},
    {11, "TForm_Convenzioni_Riepilogo", "Chiudi", false, ""},
    {12, "TFrame_CustomerList_feb2018", "sbtnClose", false, ""},
    {13, "TFrame_QRCode_Draw_PostiSpiaggia_MAIN", "btnChiudi", true, ""},
    {14, "TFrame_NumerazioneFiscale_List", "sbtnToolbarTopListClose", true, ""},
    {15, "TFrame_EndOfDay", "\u2039 Chiudi", false, ""},
    {21, "TFrame_AziendaSoggetto_Phone_Portrait", "btnAnnullaEChiudi", false, ""},
    {22, "TFrame_ElencoBasePerAddEdit", "sbtnIndietro", false, ""},
    {23, "TFrame_ElencoBasePerAddEdit", "sbtnIndietro", false, ""},
    {24, "TFrame_ElencoBasePerAddEdit", "sbtnIndietro", false, ""},
    {25, "TFrame_ElencoBasePerAddEdit", "sbtnIndietro", false, ""},
    {32, "TFrame_GridEditor_Form", "sbtnToolbarSave", false, ""},
    {41, "TForm_SettoriLogici_File", "sbtnToolbarCancel", false, ""},
    {43, "TFrame_EsportaListino", "sbtnAnnulla", false, ""},
    {44, "TFrame_Listino_Preventivo", "sbtnToolbarSave", true, ""},
    {52, "TFrame_Progetto_CacheLocale_Stato", "sbtnToolbar_Back", false, ""},
    {53, "TFrame_Stampa_Ricevuta_Opzioni", "Chiudi", false, ""},
    {54, "TFrame_GrigliaArredi_Stampa_Cfg", "Annulla", false, ""},
    {55, "TFrame_AddReservation_Cfg", "sbtnList_ToolbarClose", false, ""},
    {61, "TFrameEsporta", "sbtnPasso_CosaEsportare_Annulla", false, ""},
    {62, "TFrame_Spiaggia_StampaGriglia_Cfg", "Annulla", false, ""},
    {63, "TFrame_RiepilogoPagamenti", "Chiudi", false, ""},
    {64, "TFrame_Courses_Main", "Annulla", false, ""},
    {65, "TFrame_Importa_DaV2019Embedded_AV2020Embedded", "sbtnToolbarTop_Back", false, ""},
    {66, "TFrame_Tidora_Cfg", "Annulla", false, ""},
    {67, "", "", false, "the second TV service's settings run nothing by design"},
    {75, "TFrame_BookingCodeDefinition", "sbtnToolbarTop_CancelAndClose", false, ""},
    {76, "TFrame_PriceList_Main", "Chiudi", false, ""},
    {77, "", "", false, "runs nothing by design: the beach picture's print settings open from the beach window's print"},
    {212, "TFrame_ElencoBasePerAddEdit", "sbtnIndietro", false, ""},
    {991, "TForm_Configurazione", "bntElencoDati_Indietro", false, ""},
    {54444, "TFrame_FMX_OPOS_Cfg", "Annulla", false, ""},
    {653320, "", "", false, "the import from the macOS edition runs nothing by design"},
    {653321, "", "", false, "the import from a zip or project file runs nothing by design"},
};

const TRiga* RigaDi(int32_t a_id) {
    for (const TRiga& r : kComandi)
        if (r.Id == a_id) return &r;
    return nullptr;
}



void CommandWalk::Percorri(bool a_livelloA) {
    ASSERT_TRUE(Finche([&] { return FForm->MainView() && FForm->MainView()->isVisible() && FForm->Avvio()->DatiCalvexaCaricati(); }));
    QStringList esiti;
    for (const TMainComando& c : TMainComandi::Elenco()) {
        SCOPED_TRACE("command " + std::to_string(c.Id));
        Comando(c, a_livelloA, esiti);
        // The next command starts from the main view.
        ASSERT_TRUE(Finche([&] { return FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }, 5000))
            << "view " << int(FForm->ViewAperta()) << " still open";
    }
    std::cout << "[ CommandWalk ] " << (a_livelloA ? "level A" : "administrator") << ", " << esiti.size() << " commands:\n";
    for (const QString& e : esiti) std::cout << "  " << e.toStdString() << "\n";
}

void CommandWalk::Comando(const TMainComando& a_c, bool a_livelloA, QStringList& a_esiti) {
    const TRiga* r = RigaDi(a_c.Id);
    ASSERT_TRUE(r) << "no row for command " << a_c.Id;
    const QString classe = QString::fromUtf8(r->Schermo);
    const bool apre = !classe.isEmpty() && (!a_livelloA || r->LivelloA);
    const bool negato = a_livelloA && !r->LivelloA;
    QSet<QWidget*> prima;
    for (QWidget* w : TuttiVisibili()) prima.insert(w);
    FDialogo->Messaggi.clear();
    FDialogo->Risposta = true;

    // Pressed where the operator presses it: its tile, the big beach button, or (a command reached
    // from inside another screen) the main menu's message.
    TFrame_WrapList_Progetto_Item* tile = Tile(a_c.Id);
    if (tile) {
        // A tile is enabled exactly when its command has a screen.
        EXPECT_EQ(tile->Abilitato(), !classe.isEmpty()) << "tile of " << a_c.Id;
        if (tile->Abilitato()) Clic(tile);
        else FForm->Internal_EseguiComandoDaMenu(a_c.Id);
    } else if (a_c.Id == kCmd_Spiaggia) {
        Clic(FForm->MainView()->PulsanteSpiaggia());
    } else {
        FForm->Internal_EseguiComandoDaMenu(a_c.Id);
    }

    if (!apre) {
        if (negato) {
            ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty(); }, 5000));
            EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Utente non dispone di autorizzazioni necessarie."_s))
                << FDialogo->Messaggi.last().toStdString();
        } else {
            QTest::qWait(400);
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        }
        if (!classe.isEmpty()) EXPECT_FALSE(SchermoVisibile(classe, prima)) << classe.toStdString() << " opened";
        a_esiti << QString::number(a_c.Id) + (negato ? u"  refused (rights)"_s : u"  nothing: "_s + QString::fromUtf8(r->Motivo));
        return;
    }

    QWidget* schermo = nullptr;
    ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }, 15000))
        << classe.toStdString() << " did not show";
    QPointer<QWidget> vivo(schermo);
    QTest::qWait(350);  // the entry slide ends
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    QWidget* foto = schermo->isWindow() ? schermo : schermo->window();
    Foto(foto, u"walk_%1_%2"_s.arg(a_livelloA ? u"A"_s : u"admin"_s).arg(a_c.Id));

    // Closed through its own button.
    const QString testoChiudi = QString::fromUtf8(r->Chiudi);
    QAbstractButton* chiudi = nullptr;
    if (!testoChiudi.isEmpty()) {
        Finche([&] { return vivo && (chiudi = PulsanteChiudi(vivo, testoChiudi)) != nullptr; }, 3000);
    } else {
        // A close button with a picture only: the first one of its tool bar.
        for (QAbstractButton* b : schermo->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().isEmpty()) {
                chiudi = b;
                break;
            }
    }
    if (chiudi) {
        Clic(chiudi);
    } else {
        // A rectangle drawn as a button, with its caption as a label.
        QLabel* etichetta = nullptr;
        if (vivo)
            for (QLabel* l : vivo->findChildren<QLabel*>())
                if (l->isVisible() && l->text().trimmed() == testoChiudi && l->parentWidget()) etichetta = l;
        ASSERT_TRUE(etichetta) << "no close button '" << testoChiudi.toStdString() << "' in " << classe.toStdString() << ": "
                               << (vivo ? Pulsanti(vivo).toStdString() : std::string());
        Clic(etichetta->parentWidget(), etichetta->geometry().center());
    }
    EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }, 10000)) << classe.toStdString() << " did not close";
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    a_esiti << QString::number(a_c.Id) + u"  "_s + classe + u" opened and closed"_s;
}

}  // namespace

TEST_F(CommandWalk, EveryCommandOfTheTableIsInTheDispatcherAndTheOtherWayRound) {
    for (const TMainComando& c : TMainComandi::Elenco())
        EXPECT_TRUE(RigaDi(c.Id)) << "command " << c.Id << " '" << c.Caption.toStdString() << "' has no row in the walk";
    for (const TRiga& r : kComandi) EXPECT_TRUE(TMainComandi::Esiste(r.Id)) << "row " << r.Id << " is no command";
}

TEST_F(CommandWalk, TheAdministratorOpensAndClosesEveryScreen) {
    ASSERT_TRUE(Avvia());
    ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
    FForm->ViewPassword()->Accedi_DaUI();
    ASSERT_TRUE(Finche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    Percorri(false);
}

TEST_F(CommandWalk, ALevelACollaboratorOpensTheDailyScreensAndIsToldNoOnTheOthers) {
    {
        QString err;
        auto list = TUtente_Repository::Read(err);
        if (!list) list = std::make_unique<TUtente_List>();
        auto u = std::make_unique<TUtente>();
        u->SetId(u"{LIVELLO-A}"_s);
        u->SetUserName(u"carla"_s);
        u->SetRole(TUtenteRoleEnum::ur_LimiteA);
        u->SetIsEnabled(true);
        u->ImpostaPassword(u"segreta"_s);
        (void)list->Add(std::move(u));
        ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
    }
    // The users file makes the folder a project of its own: the start asks before it writes the
    // demo project over it (Yes).
    ASSERT_TRUE(Avvia());
    ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
    // Carla picked in the list, her password typed, "Accedi".
    QComboBox* utenti = FForm->ViewPassword()->ComboUtenti();
    const int carla = utenti->findText(u"carla"_s, Qt::MatchContains);
    ASSERT_GE(carla, 0);
    ScegliConTasti(utenti, carla);
    FForm->ViewPassword()->EditPassword()->setFocus();
    QTest::keyClicks(FForm->ViewPassword()->EditPassword(), u"segreta"_s);
    FForm->ViewPassword()->Accedi_DaUI();
    ASSERT_TRUE(Finche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    ASSERT_EQ(TPassword_Controller::Instance()->UltimoAccesso_Role(), TUtenteRoleEnum::ur_LimiteA);
    Percorri(true);
}

// The screens this walk made reachable, each doing what it is for.
TEST_F(CommandWalk, TheNetworkTileShowsTheDataLocationAndTheSeasonsTileListsTheSeasons) {
    ASSERT_TRUE(Avvia());
    ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
    FForm->ViewPassword()->Accedi_DaUI();
    ASSERT_TRUE(Finche([&] { return FForm->MainView() && FForm->MainView()->isVisible() && FForm->Avvio()->DatiCalvexaCaricati(); }));
    // "Rete": the device's data location, on this device.
    TFrame_WrapList_Progetto_Item* rete = Tile(52);
    ASSERT_TRUE(rete && rete->Abilitato());
    Clic(rete);
    TFrame_Progetto_CacheLocale_Stato* v = nullptr;
    ASSERT_TRUE(Finche([&] { return (v = Main_VisteRete_Vista(FForm.get())) && v->isVisible(); }, 5000));
    EXPECT_EQ(FForm->ViewAperta(), TViewAperta_Enum::vaCfgImpostazioni);
    ASSERT_TRUE(Finche([&] { return v->Testo().contains(u"Database utilizzato"_s); }, 5000)) << v->Testo().toStdString();
    EXPECT_TRUE(v->Testo().contains(u"Usa il database in questo dispositivo"_s)) << v->Testo().toStdString();
    Clic(PulsanteChiudi(v, u"sbtnToolbar_Back"_s));
    ASSERT_TRUE(Finche([&] { return !v->isVisible() && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }, 5000));
    EXPECT_TRUE(FForm->Connessione()->IsConnessoAlDb());
    // "1. Stagioni": the season of the fresh install in its list.
    TFrame_WrapList_Progetto_Item* stagioni = Tile(23);
    ASSERT_TRUE(stagioni && stagioni->Abilitato());
    Clic(stagioni);
    TFrame_ElencoBasePerAddEdit* elenco = nullptr;
    ASSERT_TRUE(Finche([&] { return (elenco = Visibile<TFrame_ElencoBasePerAddEdit>(FForm.get())) != nullptr; }, 5000));
    EXPECT_EQ(FForm->ViewAperta(), TViewAperta_Enum::vaStagioni);
    ASSERT_TRUE(Finche([&] { return elenco->LvElenco()->Count() >= 1; }, 5000));
    QPointer<TFrame_ElencoBasePerAddEdit> vivo(elenco);
    elenco->sbtnIndietroClick();
    ASSERT_TRUE(Finche([&] { return !vivo && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }, 5000));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
}

TEST_F(CommandWalk, TheBeachWindowsPrintOfTheDrawingOpensThePrintSettingsWithTheDrawnMap) {
    ASSERT_TRUE(Avvia());
    ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
    FForm->ViewPassword()->Accedi_DaUI();
    ASSERT_TRUE(Finche([&] { return FForm->MainView() && FForm->MainView()->isVisible() && FForm->Avvio()->DatiCalvexaCaricati(); }));
    Clic(FForm->MainView()->PulsanteSpiaggia());
    TForm_StatoSpiaggia* w = nullptr;
    ASSERT_TRUE(Finche([&] { return (w = FForm->findChild<TForm_StatoSpiaggia*>()) && w->isVisible(); }, 10000));
    ASSERT_TRUE(Finche([&] { return w->Lettura().LettureOK() > 0 && w->DisegniCount() > 0 && !w->Lettura().LetturaInCorso(); }));
    // The guided tour of the first opening, walked to its end.
    if (w->Sovrapposizioni().IstruzioniIniziali_DaMostrare())
        EXPECT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, 10000));
    for (int i = 0; i < 20 && w->Sovrapposizioni().IstruzioniIniziali_Visibile(); ++i) {
        Clic(w->Sovrapposizioni().IstruzioniIniziali_Pulsante());
        Finche([&] { return !w->Sovrapposizioni().IstruzioniIniziali_Visibile() || w->Sovrapposizioni().IstruzioniIniziali_Pulsante()->isVisible(); }, 2000);
        QTest::qWait(200);
    }
    ASSERT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    w->Sovrapposizioni().MenuADiscesa_Mostra();
    QToolButton* voce = w->Sovrapposizioni().MenuADiscesa_Pulsante(7);
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), u"Stampa disegno spiaggia"_s);
    ASSERT_TRUE(voce->defaultAction()->isEnabled());
    Clic(voce);
    ASSERT_TRUE(Finche([&] { return TPrintBitmap_ViewSettingsController::Instance().IsVisible(); }, 10000));
    TFrame_PrintBitmap_Settings* v = TPrintBitmap_ViewSettingsController::Instance().View();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->window(), w->window());
    // The lists view stays closed: the command went to the print.
    EXPECT_FALSE(w->Sovrapposizioni().Pulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia());
    Foto(w, u"walk_spiaggia_stampa_disegno"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // "Annulla" of the page on show.
    Clic(v->btnBottom_Cancel->isVisible() ? v->btnBottom_Cancel : v->btnSettings_Cancel);
    ASSERT_TRUE(Finche([&] { return !TPrintBitmap_ViewSettingsController::Instance().IsVisible(); }, 5000));
}

}  // namespace CommandWalk_Test_detail
