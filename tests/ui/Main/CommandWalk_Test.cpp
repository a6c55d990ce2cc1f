// Every command of the main window, walked as the operator walks it: for the administrator and for
// a level-A collaborator, each command of the dispatcher's table is pressed (its tile on its page,
// the big beach button, or the menu message for a command reached from inside another screen), its
// screen must show (its class on show, no message of failure), and it must close through its own
// button. The table below has one row a command: a command added to the dispatcher without a row
// fails the walk. Each row is a test of its own (its name says the operator and the command), the
// rows share one session. Grabs of each screen when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "CommandWalk_TestSupport.h"
#include "Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "Kit/TQBX_ListView_Unit.h"
#include "Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "Main/Main_VisteRete_Unit.h"
#include "Main/Unit1.h"
#include "Main_Comandi_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TMessageFromMainMenu_Unit.h"
#include "TestSupport.h"
#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"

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

class CommandWalk : public command_walk_test::TCommandWalkFixture {};

class CommandWalkScreens : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "principale"; }
    bool SullaSpiaggia() const override { return false; }
};

std::vector<TPasso> PassiComandi() {
    std::vector<TPasso> r;
    for (int i = 0; i < int(std::size(kComandi)); ++i) r.push_back({false, 0, i, std::to_string(kComandi[i].Id)});
    return PerEntrambi(r);
}

// One command: pressed where the operator presses it, its screen on show and closed through its
// own button, the main view back for the next one; or, without a screen, the rights message or
// nothing at all.
TEST_P(CommandWalkScreens, TheCommandOpensItsScreenAndItsCloseBringsTheMainViewBack) {
    const bool livelloA = GetParam().LivelloA;
    const TRiga& r = kComandi[GetParam().Riga];
    ASSERT_TRUE(TMainComandi::Esiste(r.Id)) << "row " << r.Id << " is no command";
    const QString classe = QString::fromUtf8(r.Schermo);
    const bool apre = !classe.isEmpty() && (!livelloA || r.LivelloA);
    const bool negato = livelloA && !r.LivelloA;
    const QSet<QWidget*> prima = InVista();

    // Pressed where the operator presses it: its tile, the big beach button, or (a command reached
    // from inside another screen) the main menu's message.
    TFrame_WrapList_Progetto_Item* tile = Tile(r.Id);
    if (tile) {
        // A tile is enabled exactly when its command has a screen.
        EXPECT_EQ(tile->Abilitato(), !classe.isEmpty()) << "tile of " << r.Id;
        if (tile->Abilitato())
            ASSERT_TRUE(Premi(tile));
        else
            FForm->Internal_EseguiComandoDaMenu(r.Id);
    } else if (r.Id == kCmd_Spiaggia) {
        ASSERT_TRUE(Premi(FForm->MainView()->PulsanteSpiaggia()));
    } else {
        FForm->Internal_EseguiComandoDaMenu(r.Id);
    }

    if (!apre) {
        if (negato) {
            ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty(); }));
            EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Utente non dispone di autorizzazioni necessarie."_s))
                << FDialogo->Messaggi.last().toStdString();
        } else {
            // Nothing comes, once the command has been handled.
            ASSERT_TRUE(Finche([] { return Fermo(); }));
            QTest::qWait(400);
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        }
        if (!classe.isEmpty()) EXPECT_FALSE(SchermoVisibile(classe, prima)) << classe.toStdString() << " opened";
        EXPECT_TRUE(Finche([&] { return ARiposo(); })) << "view " << int(FForm->ViewAperta()) << " open";
        return;
    }

    QWidget* schermo = nullptr;
    ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }))
        << classe.toStdString() << " did not show";
    QPointer<QWidget> vivo(schermo);
    ASSERT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));  // the entry slide ends, its work done
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    QWidget* foto = schermo->isWindow() ? schermo : schermo->window();
    Foto(foto, u"walk_%1_%2"_s.arg(livelloA ? u"A"_s : u"admin"_s).arg(r.Id));

    // Closed through its own button.
    const QString testoChiudi = QString::fromUtf8(r.Chiudi);
    QAbstractButton* chiudi = nullptr;
    QLabel* etichetta = nullptr;
    // A close button by its text or name, or a rectangle drawn as a button with its caption as a
    // label.
    EXPECT_TRUE(Finche([&] {
        if (!vivo) return false;
        if ((chiudi = PulsanteChiudi(vivo, testoChiudi)) != nullptr) return true;
        for (QLabel* l : vivo->findChildren<QLabel*>())
            if (l->isVisible() && l->text().trimmed() == testoChiudi && l->parentWidget()) etichetta = l;
        return etichetta != nullptr;
    })) << "no close button '"
        << testoChiudi.toStdString() << "' in " << classe.toStdString() << ": "
        << (vivo ? Pulsanti(vivo).toStdString() : std::string());
    if (chiudi)
        ASSERT_TRUE(Premi(chiudi));
    else if (etichetta)
        ASSERT_TRUE(Premi(etichetta->parentWidget(), etichetta->geometry().center()));
    else
        return;
    EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << classe.toStdString() << " did not close";
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // The next command starts from the main view.
    EXPECT_TRUE(Finche([&] { return ARiposo(); })) << "view " << int(FForm->ViewAperta()) << " still open";
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkScreens, testing::ValuesIn(PassiComandi()), NomeDelPasso);

TEST_F(CommandWalk, EveryCommandOfTheTableIsInTheDispatcherAndTheOtherWayRound) {
    for (const TMainComando& c : TMainComandi::Elenco())
        EXPECT_TRUE(RigaDi(c.Id)) << "command " << c.Id << " '" << c.Caption.toStdString() << "' has no row in the walk";
    for (const TRiga& r : kComandi) EXPECT_TRUE(TMainComandi::Esiste(r.Id)) << "row " << r.Id << " is no command";
}

// The screens this walk made reachable, each doing what it is for.
TEST_F(CommandWalk, TheNetworkTileShowsTheDataLocationAndTheSeasonsTileListsTheSeasons) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    // "Rete": the device's data location, on this device.
    TFrame_WrapList_Progetto_Item* rete = Tile(52);
    ASSERT_TRUE(rete && rete->Abilitato());
    ASSERT_TRUE(Premi(rete));
    TFrame_Progetto_CacheLocale_Stato* v = nullptr;
    ASSERT_TRUE(Finche([&] { return (v = Main_VisteRete_Vista(FForm.get())) && v->isVisible(); }));
    EXPECT_EQ(FForm->ViewAperta(), TViewAperta_Enum::vaCfgImpostazioni);
    ASSERT_TRUE(Finche([&] { return v->Testo().contains(u"Database utilizzato"_s); })) << v->Testo().toStdString();
    EXPECT_TRUE(v->Testo().contains(u"Usa il database in questo dispositivo"_s)) << v->Testo().toStdString();
    ASSERT_TRUE(Premi(PulsanteChiudi(v, u"sbtnToolbar_Back"_s)));
    ASSERT_TRUE(Finche([&] { return !v->isVisible() && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_TRUE(FForm->Connessione()->IsConnessoAlDb());
    // "1. Stagioni": the season of the fresh install in its list.
    TFrame_WrapList_Progetto_Item* stagioni = Tile(23);
    ASSERT_TRUE(stagioni && stagioni->Abilitato());
    ASSERT_TRUE(Premi(stagioni));
    TFrame_ElencoBasePerAddEdit* elenco = nullptr;
    ASSERT_TRUE(Finche([&] { return (elenco = Visibile<TFrame_ElencoBasePerAddEdit>(FForm.get())) != nullptr; }));
    EXPECT_EQ(FForm->ViewAperta(), TViewAperta_Enum::vaStagioni);
    ASSERT_TRUE(Finche([&] { return elenco->LvElenco()->Count() >= 1; }));
    QPointer<TFrame_ElencoBasePerAddEdit> vivo(elenco);
    ASSERT_TRUE(Premi(PulsanteChiudi(elenco, u"sbtnIndietro"_s)));
    ASSERT_TRUE(Finche([&] { return !vivo && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
}

TEST_F(CommandWalk, TheBeachWindowsPrintOfTheDrawingOpensThePrintSettingsWithTheDrawnMap) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    TForm_StatoSpiaggia* w = ApriSpiaggia();
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    w->Sovrapposizioni().MenuADiscesa_Mostra();
    QToolButton* voce = w->Sovrapposizioni().MenuADiscesa_Pulsante(7);
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), u"Stampa disegno spiaggia"_s);
    ASSERT_TRUE(voce->defaultAction()->isEnabled());
    ASSERT_TRUE(Premi(voce));
    ASSERT_TRUE(Finche([&] { return TPrintBitmap_ViewSettingsController::Instance().IsVisible(); }));
    TFrame_PrintBitmap_Settings* v = TPrintBitmap_ViewSettingsController::Instance().View();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->window(), w->window());
    // The lists view stays closed: the command went to the print.
    EXPECT_FALSE(w->Sovrapposizioni().Pulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia());
    Foto(w, u"walk_spiaggia_stampa_disegno"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // "Annulla" of the page on show.
    ASSERT_TRUE(Premi(v->btnBottom_Cancel->isVisible() ? v->btnBottom_Cancel : v->btnSettings_Cancel));
    ASSERT_TRUE(Finche([&] { return !TPrintBitmap_ViewSettingsController::Instance().IsVisible(); }));
}

}  // namespace

}  // namespace CommandWalk_Test_detail
