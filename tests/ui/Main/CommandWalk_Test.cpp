// Every command of the main window, walked as the operator walks it: for the administrator and for
// a level-A collaborator, each command of the dispatcher's table is pressed on its door (its tile
// on its page, the big beach button, or its row of the side menu opened by the tool bar's button),
// its screen must show whole (its class on show, no message of failure, nothing of the main view
// left over it), and it must close through its own button; a command the operator may not open,
// or that opens nothing, has no door at all. The table below has one row a command: a command
// added to the dispatcher without a row fails the walk. Each row is a test of its own (its name
// says the operator and the command), the rows share one session. The same table is walked by
// the keyboard alone too: Tab to the door, Enter, Tab round the screen, Esc to close it. Grabs of
// each screen when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "CommandWalk_TestSupport.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Help/Frame_Main_Aiuto_Unit.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Listino/PriceList_Registrazione_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Main/Main_MenuLaterale_Unit.h"
#include "UI/Main/Main_VisteRete_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "TestSupport.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"
#include <QComboBox>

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

// The price list and the two commands its menu opens.
constexpr int32_t kCmd_ListinoPrezzi = 76;
constexpr int32_t kCmd_EsportaListino = 43;
constexpr int32_t kCmd_Preventivo = 44;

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

    // A command the operator may not open, pressed on its door: the rights gate answers with its
    // message and nothing opens since a_prima; the main view back at rest.
    void Negato(const TRiga& r, const QSet<QWidget*>& a_prima) {
        const QString classe = QString::fromUtf8(r.Schermo);
        ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty(); })) << "no answer to command " << r.Id;
        EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Utente non dispone di autorizzazioni necessarie."_s))
            << FDialogo->Messaggi.last().toStdString();
        FDialogo->Messaggi.clear();
        EXPECT_FALSE(SchermoVisibile(classe, a_prima)) << classe.toStdString() << " opened";
        ASSERT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
    }

    // The command's screen, once pressed on its door: on show, whole (nothing of the main view
    // left over it, no message of failure), grabbed, then closed through its own button with the
    // main view back at rest.
    void MostraEChiudi(const TRiga& r, const QSet<QWidget*>& prima, const QString& a_foto) {
        const QString classe = QString::fromUtf8(r.Schermo);
        QWidget* schermo = nullptr;
        ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }))
            << classe.toStdString() << " did not show";
        QPointer<QWidget> vivo(schermo);
        ASSERT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));  // the entry slide ends, its work done
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        EXPECT_FALSE(FForm->MenuLaterale()->Visibile()) << "the side menu stays open over " << classe.toStdString();
        // A screen that hides the main view takes its bottom bar with it.
        if (!FForm->MainView()->isVisible())
            EXPECT_FALSE(FForm->PulsanteAiuto()->isVisible()) << "the main window's bottom bar shows over " << classe.toStdString();
        // The beach window's texts are read by the beach walks, once its first tour has ended: here
        // its tour would come over its close button meanwhile.
        if (classe == u"TForm_StatoSpiaggia"_s)
            Foto(schermo->isWindow() ? schermo : schermo->window(), a_foto);
        else
            testi_interi_test::FotoEControlla(schermo->isWindow() ? schermo : schermo->window(), a_foto);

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
        EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
    }
};

std::vector<TPasso> PassiComandi() {
    std::vector<TPasso> r;
    for (int i = 0; i < int(std::size(kComandi)); ++i) r.push_back({false, 0, i, std::to_string(kComandi[i].Id)});
    return PerEntrambi(r);
}

// Where the operator finds a command: its tile, the big beach button, or (a command of no tile)
// its row of the side menu.
enum class TPorta { Tile, Spiaggia, MenuLaterale };

// One command: pressed on its door, its screen on show, whole (nothing of the main view left
// over it) and closed through its own button, the main view back for the next one; then the same
// again, as a screen kept between openings must open and close a second time too. A command the
// operator may not open is refused from its door with the rights message, both times; one that
// opens nothing has no door the operator can press.
TEST_P(CommandWalkScreens, TheCommandOpensFromItsDoorAndItsCloseBringsTheMainViewBack) {
    const bool livelloA = GetParam().LivelloA;
    const TRiga& r = kComandi[GetParam().Riga];
    ASSERT_TRUE(TMainComandi::Esiste(r.Id)) << "row " << r.Id << " is no command";
    const QString classe = QString::fromUtf8(r.Schermo);
    const bool apre = !classe.isEmpty() && (!livelloA || r.LivelloA);
    const bool negato = !classe.isEmpty() && !apre;

    TFrame_WrapList_Progetto_Item* tile = Tile(r.Id);
    const TPorta porta = tile ? TPorta::Tile : r.Id == kCmd_Spiaggia ? TPorta::Spiaggia : TPorta::MenuLaterale;
    if (classe.isEmpty()) {
        // No door: a tile drawn disabled at most, no row of the side menu.
        EXPECT_FALSE(tile && tile->Abilitato()) << "command " << r.Id << " has a tile to press";
        ASSERT_TRUE(ApriMenuLaterale());
        EXPECT_EQ(FForm->MenuLaterale()->RigaDelComando(r.Id), -1) << "command " << r.Id << " has a row of the side menu";
        ASSERT_TRUE(ChiudiMenuLaterale());
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
        return;
    }

    for (const int volta : {1, 2}) {
        SCOPED_TRACE(volta == 1 ? "first opening" : "second opening");
        const QSet<QWidget*> prima = InVista();
        if (volta == 2 && porta == TPorta::Tile) tile = Tile(r.Id);  // its page may have been filled again
        switch (porta) {
            case TPorta::Tile:
                ASSERT_TRUE(tile && tile->Abilitato()) << "tile of " << r.Id;
                ASSERT_TRUE(Premi(tile));
                break;
            case TPorta::Spiaggia:
                ASSERT_TRUE(Premi(FForm->MainView()->PulsanteSpiaggia()));
                break;
            case TPorta::MenuLaterale:
                ASSERT_TRUE(PremiNelMenuLaterale(r.Id));
                break;
        }

        if (negato) {
            ASSERT_NO_FATAL_FAILURE(Negato(r, prima));
            continue;
        }

        ASSERT_NO_FATAL_FAILURE(MostraEChiudi(
            r, prima, u"walk_%1_%2%3"_s.arg(livelloA ? u"A"_s : u"admin"_s).arg(r.Id).arg(volta == 1 ? u""_s : u"_bis"_s)));
        if (HasFailure()) return;  // the second opening starts from a first that closed
    }
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkScreens, testing::ValuesIn(PassiComandi()), NomeDelPasso);

// The same walk by the keyboard alone: the door reached by Tab from wherever the focus stands
// (the tile on its page, whose tab is chosen with the arrows; the big beach button; the side
// menu's row, the menu opened by Enter on its button), pressed with Enter; the screen's own close
// reached by Tab too, then Esc closes the screen as its close does.
class CommandWalkKeyboard : public CommandWalkScreens {
protected:
    const char* Sessione() const override { return "tastiera"; }

    // The command's door reached by Tab and pressed with Enter; false, with the reason, when the
    // keyboard cannot reach it.
    bool PremiConLaTastiera(TPorta a_porta, int32_t a_id) {
        TFrame_MainView_Phone_PulsantiGrandi* mv = FForm->MainView();
        switch (a_porta) {
            case TPorta::Tile: {
                int pagina = -1;
                for (int p = 0; p < mv->Tabs()->count(); ++p)
                    if (TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).contains(a_id)) pagina = p;
                QTabBar* schede = mv->Tabs()->tabBar();
                if (mv->Tabs()->currentIndex() != pagina) {
                    if (!TabFinche(schede, [&] { return schede->hasFocus(); }, "the main view's tabs")) return false;
                    for (int i = 0; i < 4 && mv->Tabs()->currentIndex() != pagina; ++i)
                        Tasto(mv->Tabs()->currentIndex() < pagina ? Qt::Key_Right : Qt::Key_Left);
                    if (mv->Tabs()->currentIndex() != pagina) {
                        ADD_FAILURE() << "the arrows never bring page " << pagina << " of the main view";
                        return false;
                    }
                }
                TFrame_WrapList_Progetto_Item* tile = Tile(a_id);
                if (!tile) return false;
                if (!TabFinche(tile, [&] { return tile->hasFocus(); }, "the tile of command " + std::to_string(a_id)))
                    return false;
                FPorta = tile;
                break;
            }
            case TPorta::Spiaggia: {
                TKitRettangoloArrotondato* b = mv->PulsanteSpiaggia();
                if (!TabFinche(b, [&] { return b->hasFocus(); }, "the big beach button")) return false;
                FPorta = b;
                break;
            }
            case TPorta::MenuLaterale: {
                QPushButton* apri = FForm->PulsanteMenuLaterale();
                if (!TabFinche(apri, [&] { return apri->hasFocus(); }, "the side menu's button")) return false;
                // The menu closes as its row opens the page: its button is the page's door.
                FPorta = apri;
                Tasto(Qt::Key_Return);
                TMain_MenuLaterale* m = FForm->MenuLaterale();
                if (!Finche([&] { return m->Visibile() && Fermo(); })) {
                    ADD_FAILURE() << "Enter on its button does not open the side menu";
                    return false;
                }
                const int riga = m->RigaDelComando(a_id);
                TQBX_ListView* lv = m->Menu()->ListView();
                if (riga < 0 || !TabFinche(lv, [&] { return lv->hasFocus() && lv->currentIndex().row() == riga; },
                                           "the side menu's row of command " + std::to_string(a_id)))
                    return false;
                break;
            }
        }
        Foto(FForm.get(), u"tasti_porta_%1"_s.arg(a_id));
        Tasto(Qt::Key_Return);
        return true;
    }

    // The command's screen on show and ready, its own close reached by Tab, then Esc closes it
    // and the main view is back at rest.
    void MostraEChiudiConEsc(const TRiga& r, const QSet<QWidget*>& prima, const QString& a_foto) {
        const QString classe = QString::fromUtf8(r.Schermo);
        QWidget* schermo = nullptr;
        ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }))
            << classe.toStdString() << " did not show";
        QPointer<QWidget> vivo(schermo);
        ASSERT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        // The beach window once read and drawn, its wait gone (its bars stay covered meanwhile).
        if (auto* spiaggia = qobject_cast<TForm_StatoSpiaggia*>(schermo))
            ASSERT_TRUE(Finche([&] {
                return spiaggia->DisegniCount() > 0 && !spiaggia->Lettura().LetturaInCorso() && !spiaggia->Attesa_Visibile() && Fermo();
            })) << "the beach window is never read and drawn";
        // The beach window's first tour is a pop-up over it: Esc ends it first.
        if (auto* spiaggia = qobject_cast<TForm_StatoSpiaggia*>(schermo);
            spiaggia && (spiaggia->Sovrapposizioni().IstruzioniIniziali_DaMostrare() ||
                         spiaggia->Sovrapposizioni().IstruzioniIniziali_Visibile())) {
            ASSERT_TRUE(Finche([&] { return spiaggia->Sovrapposizioni().IstruzioniIniziali_Visibile() && Fermo(); }));
            Tasto(Qt::Key_Escape);
            ASSERT_TRUE(Finche([&] { return !spiaggia->Sovrapposizioni().IstruzioniIniziali_Visibile() && Fermo(); }))
                << "Esc does not end the beach window's tour (the keys go to " << NomeDelFuoco() << ", window "
                << NomeDelWidget(QApplication::activeWindow()) << ")";
        }
        const QString testoChiudi = QString::fromUtf8(r.Chiudi);
        // A close button by its text or name, or a rectangle drawn as a button with its caption as
        // a label (the control the focus takes is the label's first ancestor that takes it).
        QWidget* chiudi = nullptr;
        EXPECT_TRUE(Finche([&] {
            if (!vivo) return false;
            if ((chiudi = PulsanteChiudi(vivo, testoChiudi)) != nullptr) return true;
            for (QLabel* l : vivo->findChildren<QLabel*>())
                if (l->isVisible() && l->text().trimmed() == testoChiudi)
                    for (QWidget* a = l->parentWidget(); a && a != vivo; a = a->parentWidget())
                        if (a->focusPolicy() != Qt::NoFocus) return (chiudi = a) != nullptr;
            return false;
        })) << "no close button '" << testoChiudi.toStdString() << "' in " << classe.toStdString();
        if (chiudi) {
            EXPECT_TRUE(TabFinche(chiudi, [&] { return chiudi->hasFocus(); }, "the close of " + classe.toStdString()));
            Foto(schermo->window(), a_foto);
            // One round of Tab from the close meets every button the operator sees on the screen
            // (before and after the round: a screen still filling enables its buttons meanwhile),
            // and Shift+Tab comes back to the close the other way round.
            const auto sulloSchermo = [&] {
                QList<QAbstractButton*> r;
                for (QAbstractButton* b : vivo->findChildren<QAbstractButton*>())
                    if (b->window() == chiudi->window() && Premibile(b) && !qobject_cast<QLineEdit*>(b->parentWidget())) r << b;
                return r;
            };
            const QList<QAbstractButton*> attesi = sulloSchermo();
            QSet<QWidget*> visti;
            std::string giroFatto;
            const int giro = 2 * int(TKitTastiera::Fermate(chiudi->window()).size()) + 2;
            for (int i = 0; i < giro && (i == 0 || !chiudi->hasFocus()); ++i) {
                ASSERT_TRUE(Finche([&] { return Premibile(chiudi); })) << classe.toStdString() << " never stands still";
                Tasto(Qt::Key_Tab);
                visti.insert(QApplication::focusWidget());
                giroFatto += (giroFatto.empty() ? "" : " > ") + NomeDelFuoco();
            }
            EXPECT_TRUE(chiudi->hasFocus()) << "Tab never comes round to the close of " << classe.toStdString() << ": " << giroFatto;
            for (QAbstractButton* b : sulloSchermo())
                if (attesi.contains(b))
                    EXPECT_TRUE(visti.contains(b)) << "Tab never reaches " << NomeDelWidget(b) << " of " << classe.toStdString()
                                                   << ": " << giroFatto;
            Tasto(Qt::Key_Tab);
            EXPECT_TRUE(TabFinche(chiudi, [&] { return chiudi->hasFocus(); }, "the close of " + classe.toStdString() + " by Shift+Tab",
                                  false));
        }
        // Esc once the screen stands still, as its close would be pressed.
        if (chiudi) ASSERT_TRUE(Finche([&] { return Premibile(chiudi); })) << classe.toStdString() << " never stands still";
        Tasto(Qt::Key_Escape);
        EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << "Esc does not close " << classe.toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
        // The focus is back on the door that opened the screen, framed, so that the next Tab goes
        // on from there.
        ASSERT_TRUE(FPorta) << "the door of " << classe.toStdString() << " is gone";
        EXPECT_TRUE(Finche([&] { return FPorta->hasFocus() && SullaPortaLaCornice(FPorta); }))
            << "after Esc on " << classe.toStdString() << " the focus is on " << NomeDelFuoco() << ", not on its door "
            << NomeDelWidget(FPorta) << (TKitTastiera::Istanza()->CorniceVisibile() ? "" : " (no frame)");
    }

    // The focus frame shows around a_w.
    static bool SullaPortaLaCornice(QWidget* a_w) {
        TKitTastiera* t = TKitTastiera::Istanza();
        if (!t || !t->CorniceVisibile()) return false;
        QWidget* c = t->Cornice();
        return c->window() == a_w->window() &&
               c->geometry().contains(QRect(a_w->mapTo(a_w->window(), QPoint(0, 0)), a_w->size()).adjusted(1, 1, -1, -1));
    }

    QPointer<QWidget> FPorta;  // the control pressed to open the screen
};

// Every command by the keyboard, twice: Tab to its door, Enter, Tab to its screen's close, Esc;
// a command the operator may not open answers with the rights message, as by the mouse.
TEST_P(CommandWalkKeyboard, TabReachesTheDoorEnterOpensItAndEscClosesTheScreen) {
    const bool livelloA = GetParam().LivelloA;
    const TRiga& r = kComandi[GetParam().Riga];
    const QString classe = QString::fromUtf8(r.Schermo);
    if (classe.isEmpty()) GTEST_SKIP() << "no door: " << r.Motivo;
    const bool negato = livelloA && !r.LivelloA;
    bool haTile = false;
    for (int p = 0; p < 4; ++p) haTile = haTile || TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).contains(r.Id);
    const TPorta porta = haTile ? TPorta::Tile : r.Id == kCmd_Spiaggia ? TPorta::Spiaggia : TPorta::MenuLaterale;
    for (const int volta : {1, 2}) {
        SCOPED_TRACE(volta == 1 ? "first opening" : "second opening");
        const QSet<QWidget*> prima = InVista();
        ASSERT_TRUE(PremiConLaTastiera(porta, r.Id));
        if (negato) {
            ASSERT_NO_FATAL_FAILURE(Negato(r, prima));
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(MostraEChiudiConEsc(
            r, prima, u"tasti_%1_%2%3"_s.arg(livelloA ? u"A"_s : u"admin"_s).arg(r.Id).arg(volta == 1 ? u""_s : u"_bis"_s)));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkKeyboard, testing::ValuesIn(PassiComandi()), NomeDelPasso);

class CommandWalkKeyboardSave : public CommandWalkKeyboard {};

// The print settings closed by their own save, pressed by Enter: the focus is back on the tile
// that opened them, framed, twice.
TEST_P(CommandWalkKeyboardSave, AfterTheSaveOfThePrintSettingsTheFocusIsBackOnTheirTile) {
    const TRiga* r = RigaDi(GetParam().Riga);
    ASSERT_TRUE(r);
    for (const int volta : {1, 2}) {
        SCOPED_TRACE(volta == 1 ? "first opening" : "second opening");
        const QSet<QWidget*> prima = InVista();
        ASSERT_TRUE(PremiConLaTastiera(TPorta::Tile, r->Id));
        QWidget* schermo = nullptr;
        ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(QString::fromUtf8(r->Schermo), prima)) != nullptr && Fermo(); }));
        QPointer<QWidget> vivo(schermo);
        // A sheet's orientation first, which the save asks for: on the "Pagina" tab, by the keys.
        auto* cfg = dynamic_cast<TFrame_GrigliaArredi_Stampa_Cfg*>(schermo);
        ASSERT_TRUE(cfg);
        for (int i = 0; i < cfg->tc->count(); ++i)
            if (cfg->tc->tabText(i) == u"Pagina"_s) ASSERT_TRUE(ClicScheda(cfg->tc, cfg->tc->widget(i)));
        ASSERT_TRUE(Finche([&] { return cfg->cbOrientamento->isVisible() && Fermo(); }));
        ScegliConTasti(cfg->cbOrientamento, cfg->cbOrientamento->count() - 1);
        ASSERT_TRUE(Finche([] { return Fermo(); }));
        QAbstractButton* salva = Pulsante(schermo, u"\u2713 Salva"_s);
        ASSERT_TRUE(salva);
        ASSERT_TRUE(TabFinche(salva, [&] { return salva->hasFocus(); }, "the save of the print settings"));
        Tasto(Qt::Key_Return);
        ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << "the save does not close the print settings: " << FDialogo->Messaggi.join(u"|"_s).toStdString()
                                                                 << "; focus " << NomeDelFuoco();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        ASSERT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
        ASSERT_TRUE(FPorta);
        EXPECT_TRUE(Finche([&] { return FPorta->hasFocus() && SullaPortaLaCornice(FPorta); }))
            << "after the save the focus is on " << NomeDelFuoco() << ", not on the tile " << NomeDelWidget(FPorta);
    }
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkKeyboardSave, testing::Values(TPasso{false, 0, 54, "admin_54"}), NomeDelPasso);

class CommandWalkPriceListMenu : public CommandWalkScreens {};

// "Esporta listino" and "Preventivo" also open from the price list's menu: the editor closes
// (its grid saved as at "Chiudi") and the command's screen shows in its place.
TEST_P(CommandWalkPriceListMenu, TheCommandOpensFromThePriceListMenu) {
    const TRiga* r = RigaDi(GetParam().Riga);
    ASSERT_TRUE(r);
    const QSet<QWidget*> prima = InVista();
    TFrame_WrapList_Progetto_Item* tile = Tile(kCmd_ListinoPrezzi);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(Premi(tile));
    TFrame_PriceList_Main* listino = nullptr;
    ASSERT_TRUE(Finche([&] {
        listino = PriceList_Vista(FForm.get());
        return listino && listino->isVisible() && listino->Loaded() && listino->Idle() && Fermo();
    })) << "the price list did not open";
    ASSERT_TRUE(Premi(listino->PulsanteMenu()));
    ASSERT_TRUE(Finche([&] { return listino->MenuADiscesa() && listino->MenuADiscesa()->isVisible() && Fermo(); }));
    testi_interi_test::FotoEControlla(FForm.get(), u"walk_admin_listino_menu"_s);
    ASSERT_TRUE(Premi(r->Id == kCmd_EsportaListino ? listino->MenuButton_EsportaListino() : listino->MenuButton_Preventivo()));
    EXPECT_TRUE(Finche([&] { return !listino->isVisible(); })) << "the price list stays open";
    ASSERT_NO_FATAL_FAILURE(MostraEChiudi(*r, prima, u"walk_admin_listino_%1"_s.arg(r->Id)));
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkPriceListMenu,
                         testing::Values(TPasso{false, 0, kCmd_EsportaListino, "admin_43"},
                                         TPasso{false, 0, kCmd_Preventivo, "admin_44"}),
                         NomeDelPasso);

class CommandWalkSideMenu : public CommandWalkScreens {};

// The side menu, opened by its button, offers every command that has a screen, and nothing else
// (the rights answer when a row is chosen, as for the tiles); Esc closes it.
TEST_P(CommandWalkSideMenu, OffersEveryCommandWithAScreenAndNothingElse) {
    const bool livelloA = GetParam().LivelloA;
    QList<int32_t> attesi;
    for (const TRiga& r : kComandi)
        if (*r.Schermo) attesi << r.Id;
    ASSERT_TRUE(ApriMenuLaterale());
    QList<int32_t> offerti = ComandiDelMenuLaterale();
    testi_interi_test::FotoEControlla(FForm.get(), u"walk_%1_menu_laterale"_s.arg(livelloA ? u"A"_s : u"admin"_s));
    std::sort(attesi.begin(), attesi.end());
    std::sort(offerti.begin(), offerti.end());
    EXPECT_EQ(offerti, attesi);
    QTest::keyClick(FForm->MenuLaterale()->Menu()->ListView(), Qt::Key_Escape);
    EXPECT_TRUE(Finche([&] { return !FForm->MenuLaterale()->Visibile(); }));
    EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkSideMenu, testing::ValuesIn(PerEntrambi({{false, 0, 0, "menu"}})),
                         NomeDelPasso);

class CommandWalkHelp : public CommandWalkScreens {};

// "Aiuto" of the bottom bar opens the help page whole, the bar gone with the main view; on a
// window shorter than its list, the list's last row comes up with the wheel and nothing covers
// it; "Chiudi" brings the main view back.
TEST_P(CommandWalkHelp, OpensFromTheBottomBarAndItsListScrollsToItsLastRow) {
    const QSize dimensione = FForm->size();
    FForm->resize(1000, 520);
    ASSERT_TRUE(Premi(FForm->PulsanteAiuto()));
    QWidget* w = nullptr;
    ASSERT_TRUE(Finche([&] {
        w = FForm->findChild<QWidget*>(u"Frame_Main_Aiuto"_s);
        return w && w->isVisible() && Fermo();
    })) << "the help page did not show";
    auto* aiuto = static_cast<TFrame_Main_Aiuto*>(w);
    EXPECT_FALSE(FForm->PulsanteAiuto()->isVisible()) << "the main window's bottom bar shows over the help page";
    TQBX_ListView* lv = aiuto->lvInfo();
    ASSERT_GT(lv->model()->rowCount(), 0);
    const QModelIndex ultima = lv->model()->index(lv->model()->rowCount() - 1, 0);
    EXPECT_FALSE(lv->viewport()->rect().contains(lv->visualRect(ultima))) << "the list fits the window: nothing to scroll";
    ASSERT_TRUE(ScorriFinoA(lv, ultima)) << "the wheel never brings the list's last row";
    const QPoint centro = lv->visualRect(ultima).center();
    EXPECT_TRUE(InCima(lv->viewport(), centro)) << "the list's last row is covered by "
                                                << NomeDelWidget(InCimaAl(lv->viewport(), centro));
    testi_interi_test::FotoEControlla(FForm.get(), u"walk_%1_aiuto"_s.arg(GetParam().LivelloA ? u"A"_s : u"admin"_s));
    ASSERT_TRUE(Premi(aiuto->sbtnToolbarBack()));
    EXPECT_TRUE(Finche([&] { return !FForm->findChild<QWidget*>(u"Frame_Main_Aiuto"_s); })) << "the help page did not close";
    FForm->resize(dimensione);
    EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Comandi, CommandWalkHelp, testing::ValuesIn(PerEntrambi({{false, 0, 0, "aiuto"}})), NomeDelPasso);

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
    EXPECT_TRUE(v->Testo().contains(u"Nessun backup disponibile"_s)) << v->Testo().toStdString();
    ASSERT_TRUE(Premi(PulsanteChiudi(v, u"sbtnToolbar_Back"_s)));
    ASSERT_TRUE(Finche([&] { return !v->isVisible() && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_TRUE(FForm->Connessione()->IsConnessoAlDb());
    // The page is kept: opened again it closes again, and the third time it shows what holds now.
    ASSERT_TRUE(Premi(Tile(52)));
    ASSERT_TRUE(Finche([&] { return v->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(PulsanteChiudi(v, u"sbtnToolbar_Back"_s)));
    ASSERT_TRUE(Finche([&] { return !v->isVisible() && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }))
        << "the settings page opened a second time does not close";
    QString errore;
    ASSERT_TRUE(TProgetto_Backup_Operazioni::CreaBackup(errore)) << errore.toStdString();
    ASSERT_TRUE(Premi(Tile(52)));
    ASSERT_TRUE(Finche([&] { return v->isVisible() && v->Testo().contains(u"Backup più recente"_s); }))
        << v->Testo().toStdString();
    ASSERT_TRUE(Premi(PulsanteChiudi(v, u"sbtnToolbar_Back"_s)));
    ASSERT_TRUE(Finche([&] { return !v->isVisible() && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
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

// "Arrivi e Partenze" opens after a wait in which the window takes no other command: a tile
// pressed meanwhile opens nothing, and once the arrivals are on show the window takes commands
// again.
TEST_F(CommandWalk, ATilePressedWhileTheArrivalsWaitToOpenIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    // The payments tile reaches the gates about 80 ms after its press: well inside this wait.
    FForm->ImpostaAttesaArriviEPartenze(3000);
    TFrame_WrapList_Progetto_Item* arrivi = Tile(7);
    ASSERT_TRUE(arrivi && arrivi->Abilitato());
    ASSERT_TRUE(Premi(arrivi));
    ASSERT_TRUE(Finche([&] { return FForm->MenuLaterale_ChiusuraInCorso(); })) << "no wait before the arrivals";
    TFrame_WrapList_Progetto_Item* pagamenti = Tile(63);
    ASSERT_TRUE(pagamenti && pagamenti->Abilitato());
    ASSERT_TRUE(Premi(pagamenti));
    ASSERT_TRUE(Finche([&] { return !FForm->MenuLaterale_ChiusuraInCorso(); }));
    ASSERT_TRUE(Finche([&] { return Visibile<TFrame_ArriviEPartenze>(FForm.get()) != nullptr && Fermo(); }));
    // Whatever the payments tile started has run its course: it opened nothing.
    ASSERT_TRUE(Finche([] {
        for (const TTimerOneShot::TItemInfo& t : TTimerOneShot::ElencoItem())
            if (t.Running) return false;
        return Fermo();
    }));
    EXPECT_FALSE(Visibile<TFrame_RiepilogoPagamenti>(FForm.get())) << "the payments summary opened over the arrivals";
    EXPECT_EQ(FForm->ViewAperta(), TViewAperta_Enum::vaArriviEPartenze);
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
    testi_interi_test::FotoEControlla(w, u"walk_spiaggia_stampa_disegno"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // "Annulla" of the page on show.
    ASSERT_TRUE(Premi(v->btnBottom_Cancel->isVisible() ? v->btnBottom_Cancel : v->btnSettings_Cancel));
    ASSERT_TRUE(Finche([&] { return !TPrintBitmap_ViewSettingsController::Instance().IsVisible(); }));
}

}  // namespace

}  // namespace CommandWalk_Test_detail
