// The walk of the commands inside the beach window, from the main window as the operator gets
// there: for the administrator and for a level-A collaborator, each entry of the beach window's
// drop-down menu is pressed, its screen must show (its class, no message of failure) and close
// through its own button; an entry that acts without a screen shows its own result. One row an
// entry: an entry added to the menu without a row fails the walk. Grabs of each screen when
// CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolButton>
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
#include "DateTimeCore_Unit.h"
#include "Kit/KitRettangoloArrotondato_Unit.h"
#include "DialogService_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "Main/Frame_Password_Accedi_Unit.h"
#include "Main/Unit1.h"
#include "Main_Avvio_Unit.h"
#include "Radice/TPassword_Controller_Unit.h"
#include "Radice/Utenti_Unit.h"
#include "ServicesRegistrationHelper_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TCalvexaPathHelper_Unit.h"
#include "Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_LeftBar_ListView_Base_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

namespace CommandWalk_BeachCardCatalogues_Test_detail {

using namespace strada_banco_test;
using namespace command_walk_test;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;

namespace {

// One entry of the drop-down menu: its caption, what it does (opens a side view, starts the tour,
// prints, shows the options panel), the view it opens, the class of its screen and the text or
// object name of the screen's own close button (for a print, the message it ends with).
enum class TEsito { Vista, Tour, Stampa, Opzioni };
struct TVoceMenu {
    int32_t Voce;
    const char* Testo;
    TEsito Esito;
    VA Vista;
    const char* Schermo;
    const char* Chiudi;
};

const TVoceMenu kMenuADiscesa[] = {
    {0, "Cerca", TEsito::Vista, VA::va_Cerca, "TFrame_Cerca", "Chiudi"},
    {1, "Statistiche", TEsito::Vista, VA::va_Stat, "TFrame_StatoSpiaggia_Stat", "btnIndietro"},
    {2, "Situazione", TEsito::Vista, VA::va_VisioneComplessiva, "TFrame_StatoSpiaggia_VisioneComplessiva", "Chiudi"},
    {3, "Tableau", TEsito::Vista, VA::va_Tableau, "TFrame_Tableau_Browser", "Chiudi"},
    {4, "Elenchi", TEsito::Vista, VA::va_ElencoClienti_HtmlBrowser, "TFrame_ElencoClienti_HtmlBrowser", "sbtnToolbarCancel"},
    {5, "Tour istruzioni", TEsito::Tour, VA::va_Nessuna, "TCalloutRettangolo", "sbtnIstruzioniIniziali_Data_NonMostrarePiu"},
    // The demo beach has no furniture sector: the grid is not made, and the print says so.
    {6, "Stampa griglia arredi", TEsito::Stampa, VA::va_Nessuna, "", "Errore: Generazione griglia arredi non riusciuta."},
    {7, "Stampa disegno spiaggia", TEsito::Vista, VA::va_Nessuna, "TFrame_PrintBitmap_Settings", "Annulla"},
    {8, "Opzioni", TEsito::Opzioni, VA::va_Nessuna, "TFrame_StatoSpiaggia_Opzioni", "rOpaqueScreen"},
};
static_assert(std::size(kMenuADiscesa) == TStatoSpiaggia_Sovrapposizioni::kVociMenu,
              "every entry of the drop-down menu has its row in the walk");

// One catalogue: the main window's command that opens it, the list's name, the class of the
// screen its add button opens and that screen's own close button (text or object name).
struct TCatalogo {
    int32_t Comando;
    const char* Elenco;
    const char* Schermo;
    const char* Chiudi;
};

const TCatalogo kCataloghi[] = {
    {22, "View_Pacchetti", "TFrame_WizardAggiungiPacchetto", "Annulla"},
    {24, "View_Risorse", "TFrame_Risorse_AddEdit", "sbtnChiudi_Annulla"},
    {25, "View_Convenzioni", "TFrame_Convenzione_AddEdit", "sbtnAnnulla"},
};

// One button of the beach window's bars (top, left, bottom), by object name or, without one, by
// its text: its bar, whether it is on when the window opens, and what pressing it does. A toggle
// shows a panel (by class or object name) and hides it when pressed again, through the panel's
// own button when it has one, or by a tap on the cover ("rOpaqueScreen") it floats over; a view opens its screen, closed through its own button; a
// map command changes the map only (no screen, no message).
enum class TBarra { Superiore, Sinistra, Inferiore };
enum class TAzione { Vista, Alterna, Mappa, Nessuna };
struct TPulsanteBarra {
    const char* Nome;
    TBarra Barra;
    bool Attivo;
    TAzione Azione;
    const char* Schermo;
    const char* Chiudi;
};

const TPulsanteBarra kBarre[] = {
    {"btnEsci_Landscape_Tablet", TBarra::Superiore, true, TAzione::Nessuna, "", ""},  // closes the window: the main walk's row
    {"sbtnMenuLaterale", TBarra::Superiore, true, TAzione::Alterna, "mvMenuLateraleSinistra", ""},
    {"btnCerca", TBarra::Superiore, true, TAzione::Alterna, "crMenuADiscesa", "rOpaqueScreen"},
    {"sbtnComandiUlteriori_Tabella", TBarra::Superiore, true, TAzione::Vista, "TFrame_Tableau_Browser", "Chiudi"},
    {"sbtnComandiUlteriori_ECHtml", TBarra::Superiore, true, TAzione::Vista, "TFrame_ElencoClienti_HtmlBrowser", "sbtnToolbarCancel"},
    {"sbtnModalitaDiSelezioneCelle_Uno", TBarra::Superiore, true, TAzione::Mappa, "", ""},
    {"sbtnModalitaDiSelezioneCelle_Piu", TBarra::Superiore, true, TAzione::Mappa, "", ""},
    {"sbtnToolbarElimina", TBarra::Superiore, false, TAzione::Nessuna, "", ""},  // on with a selection only
    {"sbtnInfo", TBarra::Superiore, false, TAzione::Nessuna, "", ""},            // on with a selection only
    {"Data \u25BE", TBarra::Superiore, true, TAzione::Alterna, "crSelectDateMenu", "rOpaqueScreen"},
    {"Oggi", TBarra::Superiore, true, TAzione::Mappa, "", ""},
    {"Stag.", TBarra::Superiore, true, TAzione::Mappa, "", ""},
    {"sbtn_SideBar_Arrivals", TBarra::Sinistra, true, TAzione::Alterna, "TFrame_LeftBar_ListView_Base", ""},
    {"sbtn_SideBar_Departures", TBarra::Sinistra, true, TAzione::Alterna, "TFrame_LeftBar_ListView_Base", ""},
    {"sbtn_SideBar_History", TBarra::Sinistra, true, TAzione::Alterna, "TFrame_LeftBar_ListView_Base", ""},
    {"sbtn_SideBar_SpotDisplacements", TBarra::Sinistra, true, TAzione::Alterna, "TFrame_LeftBar_ListView_Base", ""},
    {"sbtnDrawSpotDisplacement_Toggle", TBarra::Sinistra, true, TAzione::Mappa, "", ""},
    {"sbtnToolbarHide", TBarra::Inferiore, true, TAzione::Nessuna, "", ""},
    {"sbtnPopupOpzioni", TBarra::Inferiore, true, TAzione::Alterna, "TFrame_Calvexa_DrawOptions", "sbtnClose"},
    {"sbtnPopupFont", TBarra::Inferiore, true, TAzione::Alterna, "TFrame_Calvexa_FontOptions", "sbtnClose"},
    {"sbtnZoomMeno", TBarra::Inferiore, true, TAzione::Mappa, "", ""},
    {"btnZoomPiu", TBarra::Inferiore, true, TAzione::Mappa, "", ""},
    {"imgZoom100", TBarra::Inferiore, true, TAzione::Mappa, "", ""},
    {"ImageZoomFull", TBarra::Inferiore, true, TAzione::Mappa, "", ""},
};

class CommandWalkBeach : public command_walk_test::TCommandWalkFixture {
protected:
    void PercorriMenuADiscesa(bool a_livelloA);
    void PercorriCataloghi(bool a_livelloA);
    void PercorriBarre(bool a_livelloA);

};

void CommandWalkBeach::PercorriMenuADiscesa(bool a_livelloA) {
    TForm_StatoSpiaggia* w = ApriSpiaggia();
    ASSERT_TRUE(w);
    const QString chi = a_livelloA ? u"A"_s : u"admin"_s;
    for (const TVoceMenu& r : kMenuADiscesa) {
        SCOPED_TRACE(std::string("drop-down entry ") + r.Testo);
        FDialogo->Messaggi.clear();
        QSet<QWidget*> prima;
        for (QWidget* x : TuttiVisibili()) prima.insert(x);
        w->Sovrapposizioni().MenuADiscesa_Mostra();
        ASSERT_TRUE(w->Sovrapposizioni().MenuADiscesa_Visibile());
        QToolButton* voce = w->Sovrapposizioni().MenuADiscesa_Pulsante(r.Voce);
        ASSERT_TRUE(voce);
        EXPECT_EQ(voce->text(), QString::fromUtf8(r.Testo));
        // Every entry is the daily work's: on for both operators.
        EXPECT_TRUE(voce->isVisible() && voce->defaultAction()->isEnabled());
        Clic(voce);
        const QString classe = QString::fromUtf8(r.Schermo);
        const QString chiudiCon = QString::fromUtf8(r.Chiudi);
        switch (r.Esito) {
            case TEsito::Stampa:
                // The wait panel goes, the message names what failed.
                ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty() && !w->Attesa_Visibile(); }, 15000));
                EXPECT_TRUE(FDialogo->Messaggi.last().contains(chiudiCon)) << FDialogo->Messaggi.last().toStdString();
                Foto(w, u"walk_beach_menu_%1_%2"_s.arg(chi).arg(r.Voce));
                break;
            case TEsito::Tour:
                ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, 5000));
                QTest::qWait(300);
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                Foto(w, u"walk_beach_menu_%1_%2"_s.arg(chi).arg(r.Voce));
                // Closed through its own button, walked to its end.
                FineTour(w);
                break;
            case TEsito::Opzioni: {
                ASSERT_TRUE(Finche([&] { return w->Viste().OpzioniMenu_Visibile(); }, 5000));
                ASSERT_TRUE(w->Viste().OpzioniMenu());
                EXPECT_EQ(NomeClasse(w->Viste().OpzioniMenu()), classe);
                QTest::qWait(300);
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                Foto(w, u"walk_beach_menu_%1_%2"_s.arg(chi).arg(r.Voce));
                // A tap on the cover closes it.
                QWidget* cover = w->findChild<QWidget*>(chiudiCon);
                ASSERT_TRUE(cover && cover->isVisible());
                Clic(cover, QPoint(cover->width() / 2, cover->height() - 20));
                EXPECT_TRUE(Finche([&] { return !w->Viste().OpzioniMenu_Visibile(); }, 5000));
                break;
            }
            case TEsito::Vista: {
                if (r.Vista != VA::va_Nessuna)
                    ASSERT_TRUE(Finche([&] { return w->ViewAperta() == r.Vista && !w->Attesa_Visibile(); }, 15000)) << int(w->ViewAperta());
                QWidget* schermo = nullptr;
                ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }, 10000))
                    << r.Schermo << " did not show; on show:\n" << NuoviVisibili(prima).toStdString();
                QPointer<QWidget> vivo(schermo);
                QTest::qWait(400);  // the entry slide ends
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                Foto(w, u"walk_beach_menu_%1_%2"_s.arg(chi).arg(r.Voce));
                QAbstractButton* chiudi = PulsanteChiudi(schermo, chiudiCon);
                ASSERT_TRUE(chiudi) << "no close button " << r.Chiudi << "; on show:\n" << NuoviVisibili(prima).toStdString();
                Clic(chiudi);
                EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }, 10000)) << r.Schermo << " did not close";
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                break;
            }
        }
        // The map is back, uncovered, for the next entry.
        EXPECT_TRUE(Finche([&] { return w->ViewAperta() == VA::va_Nessuna && w->Viste().OpaqueScreen_Stato() == 0 && !w->Attesa_Visibile(); }, 5000))
            << "view " << int(w->ViewAperta()) << " cover " << int(w->Viste().OpaqueScreen_Stato());
    }
}

void CommandWalkBeach::PercorriCataloghi(bool a_livelloA) {
    const QString chi = a_livelloA ? u"A"_s : u"admin"_s;
    for (const TCatalogo& c : kCataloghi) {
        SCOPED_TRACE(std::string("catalogue ") + c.Elenco);
        FDialogo->Messaggi.clear();
        FForm->Internal_EseguiComandoDaMenu(c.Comando);
        if (a_livelloA) {
            // The catalogues are not the daily work's: refused before any list shows.
            ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty(); }, 5000));
            EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Utente non dispone di autorizzazioni necessarie."_s))
                << FDialogo->Messaggi.last().toStdString();
            EXPECT_FALSE(Visibile<TFrame_ElencoBasePerAddEdit>(FForm.get()));
            continue;
        }
        TFrame_ElencoBasePerAddEdit* v = nullptr;
        ASSERT_TRUE(Finche([&] { return (v = Visibile<TFrame_ElencoBasePerAddEdit>(FForm.get())) != nullptr && v->VMList(); }, 5000));
        EXPECT_EQ(v->objectName(), QString::fromUtf8(c.Elenco));
        QPointer<TFrame_ElencoBasePerAddEdit> elenco(v);
        QTest::qWait(400);
        QSet<QWidget*> prima;
        for (QWidget* x : TuttiVisibili()) prima.insert(x);
        auto* piu = v->findChild<QToolButton*>(u"sbtnAggiungi"_s);
        ASSERT_TRUE(piu);
        EXPECT_TRUE(v->PuoiAggiungere());
        EXPECT_TRUE(piu->isVisible() && piu->isEnabled());
        Clic(piu);
        const QString classe = QString::fromUtf8(c.Schermo);
        QWidget* schermo = nullptr;
        ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }, 10000))
            << c.Schermo << " did not show; on show:\n" << NuoviVisibili(prima).toStdString();
        QPointer<QWidget> vivo(schermo);
        QTest::qWait(400);
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        Foto(FForm.get(), u"walk_catalogue_%1_%2"_s.arg(chi).arg(c.Comando));
        QAbstractButton* chiudi = PulsanteChiudi(schermo, QString::fromUtf8(c.Chiudi));
        ASSERT_TRUE(chiudi) << "no close button " << c.Chiudi << "; on show:\n" << NuoviVisibili(prima).toStdString();
        Clic(chiudi);
        EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }, 10000)) << c.Schermo << " did not close";
        EXPECT_TRUE(Finche([&] { return elenco && !elenco->AddEditViewAperta() && !elenco->AggiungiRigaInCorso(); }, 5000));
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        elenco->sbtnIndietroClick();
        ASSERT_TRUE(Finche([&] { return !elenco && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }, 5000));
    }
}

// The bar a visible button of the window sits in, or none.
bool BarraDi(QAbstractButton* a_b, QWidget* a_finestra, TBarra& a_barra) {
    for (QWidget* p = a_b->parentWidget(); p && p != a_finestra; p = p->parentWidget()) {
        const QString c = NomeClasse(p);
        if (c.startsWith(u"TFrame_StatoSpiaggia_BarraComandiSuperiore"_s)) return a_barra = TBarra::Superiore, true;
        if (c == u"TFrame_BarraLaterale_TabColorati"_s) return a_barra = TBarra::Sinistra, true;
        if (c == u"TFrame_StatoSpiaggia_BarraComandiInferiore"_s) return a_barra = TBarra::Inferiore, true;
    }
    return false;
}

QString NomePulsante(const QAbstractButton* a_b) { return a_b->objectName().isEmpty() ? a_b->text() : a_b->objectName(); }

void CommandWalkBeach::PercorriBarre(bool a_livelloA) {
    TForm_StatoSpiaggia* w = ApriSpiaggia();
    ASSERT_TRUE(w);
    QTest::qWait(300);
    const QString chi = a_livelloA ? u"A"_s : u"admin"_s;
    // Every visible button of the three bars has its row, and every row its button.
    QMap<QString, QAbstractButton*> pulsanti;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        TBarra barra;
        if (!b->isVisible() || !BarraDi(b, w, barra)) continue;
        const QString n = NomePulsante(b);
        const TPulsanteBarra* riga = nullptr;
        for (const TPulsanteBarra& r : kBarre)
            if (QString::fromUtf8(r.Nome) == n) riga = &r;
        EXPECT_TRUE(riga) << "button " << n.toStdString() << " has no row in the walk";
        if (!riga) continue;
        EXPECT_EQ(int(riga->Barra), int(barra)) << n.toStdString();
        EXPECT_EQ(b->isEnabled(), riga->Attivo) << n.toStdString();
        pulsanti.insert(n, b);
    }
    for (const TPulsanteBarra& r : kBarre) {
        SCOPED_TRACE(std::string("bar button ") + r.Nome);
        QAbstractButton* b = pulsanti.value(QString::fromUtf8(r.Nome));
        ASSERT_TRUE(b) << "no visible button " << r.Nome;
        if (r.Azione == TAzione::Nessuna || !b->isEnabled()) continue;
        FDialogo->Messaggi.clear();
        QSet<QWidget*> prima;
        for (QWidget* x : TuttiVisibili()) prima.insert(x);
        Clic(b);
        QTest::qWait(400);
        QString nome = QString::fromUtf8(r.Nome);
        nome.removeIf([](QChar c) { return !c.isLetterOrNumber() || c.unicode() > 127; });
        switch (r.Azione) {
            case TAzione::Vista: {
                QWidget* schermo = nullptr;
                ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(QString::fromUtf8(r.Schermo), prima)) != nullptr; }, 10000))
                    << r.Schermo << " did not show; on show:\n" << NuoviVisibili(prima).toStdString();
                QPointer<QWidget> vivo(schermo);
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                Foto(w, u"walk_beach_bar_%1_%2"_s.arg(chi, nome));
                QAbstractButton* chiudi = PulsanteChiudi(schermo, QString::fromUtf8(r.Chiudi));
                ASSERT_TRUE(chiudi) << "no close button " << r.Chiudi;
                Clic(chiudi);
                EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }, 10000)) << r.Schermo << " did not close";
                break;
            }
            case TAzione::Alterna: {
                const QString segno = QString::fromUtf8(r.Schermo);
                const auto pannello = [&]() -> QWidget* {
                    for (QWidget* x : TuttiVisibili())
                        if (x->objectName() == segno || NomeClasse(x) == segno ||
                            (segno == u"TFrame_LeftBar_ListView_Base"_s && dynamic_cast<TFrame_LeftBar_ListView_Base*>(x)))
                            return x;
                    return nullptr;
                };
                QWidget* p = nullptr;
                ASSERT_TRUE(Finche([&] { return (p = pannello()) != nullptr; }, 5000))
                    << r.Schermo << " did not show; on show:\n" << NuoviVisibili(prima).toStdString();
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                Foto(w, u"walk_beach_bar_%1_%2"_s.arg(chi, nome));
                if (QString::fromUtf8(r.Chiudi) == u"rOpaqueScreen"_s) {
                    QWidget* cover = w->findChild<QWidget*>(u"rOpaqueScreen"_s);
                    ASSERT_TRUE(cover && cover->isVisible());
                    Clic(cover, QPoint(cover->width() / 2, cover->height() - 20));
                } else {
                    QAbstractButton* chiudi = r.Chiudi[0] ? PulsanteChiudi(p, QString::fromUtf8(r.Chiudi)) : b;
                    ASSERT_TRUE(chiudi) << "no close button " << r.Chiudi;
                    Clic(chiudi);
                }
                EXPECT_TRUE(Finche([&] { return pannello() == nullptr; }, 5000)) << r.Schermo << " did not go";
                // Until the panel has told the bar its new state, a press on the same side button
                // counts as the second half of a double click: let the close settle under load.
                QTest::qWait(1000);
                break;
            }
            case TAzione::Mappa:
            case TAzione::Nessuna: break;
        }
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        EXPECT_TRUE(Finche([&] { return w->ViewAperta() == VA::va_Nessuna && !w->Attesa_Visibile(); }, 5000)) << int(w->ViewAperta());
        EXPECT_TRUE(Finche([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, 3000)) << "the cover stays after " << r.Nome;
    }
}

}  // namespace

TEST_F(CommandWalkBeach, TheAdministratorWalksTheDropDownMenu) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    PercorriMenuADiscesa(false);
}

TEST_F(CommandWalkBeach, ALevelACollaboratorWalksTheDropDownMenu) {
    ASSERT_NO_FATAL_FAILURE(Accedi(true));
    PercorriMenuADiscesa(true);
}

TEST_F(CommandWalkBeach, TheAdministratorWalksTheBars) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    PercorriBarre(false);
}

TEST_F(CommandWalkBeach, ALevelACollaboratorWalksTheBars) {
    ASSERT_NO_FATAL_FAILURE(Accedi(true));
    PercorriBarre(true);
}

TEST_F(CommandWalkBeach, TheAdministratorAddsToEachCatalogue) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    PercorriCataloghi(false);
}

TEST_F(CommandWalkBeach, ALevelACollaboratorIsToldNoOnTheCatalogues) {
    ASSERT_NO_FATAL_FAILURE(Accedi(true));
    PercorriCataloghi(true);
}

}  // namespace CommandWalk_BeachCardCatalogues_Test_detail
