// The walk of the commands inside the beach window, from the main window as the operator gets
// there: for the administrator and for a level-A collaborator, each entry of the beach window's
// drop-down menu is pressed, its screen must show (its class, no message of failure) and close
// through its own button; an entry that acts without a screen shows its own result. The same for
// each button of the window's bars and for the add button of each catalogue of the main window.
// One row an entry: an entry added without a row fails the walk. Each row is a test of its own
// (its name says the operator and the row), the rows of one walk share one session. Grabs of each
// screen when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "CommandWalk_TestSupport.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "TestSupport.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_LeftBar_ListView_Base_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"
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
    // The demo beach's furnishings grid is made; the walk installs no printer, and the print says so.
    {6, "Stampa griglia arredi", TEsito::Stampa, VA::va_Nessuna, "", "non è stato installato il Driver di stampa."},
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

// The visible buttons of the window's three bars, by name.
QMap<QString, QAbstractButton*> PulsantiDelleBarre(QWidget* a_w) {
    QMap<QString, QAbstractButton*> r;
    for (QAbstractButton* b : a_w->findChildren<QAbstractButton*>()) {
        TBarra barra;
        if (b->isVisible() && BarraDi(b, a_w, barra)) r.insert(NomePulsante(b), b);
    }
    return r;
}

// The drop-down menu opened by its button on the top bar.
bool ApriMenuADiscesa(TForm_StatoSpiaggia* a_w) {
    QAbstractButton* b = PulsantiDelleBarre(a_w).value(u"btnCerca"_s);
    EXPECT_TRUE(b) << "no drop-down button on the top bar";
    if (!b || !Premi(b)) return false;
    return Finche([&] { return a_w->Sovrapposizioni().MenuADiscesa_Visibile(); });
}

class CommandWalkBeachMenu : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "spiaggia"; }
};

std::vector<TPasso> PassiMenu() {
    std::vector<TPasso> r;
    for (const TVoceMenu& v : kMenuADiscesa) r.push_back({false, 0, v.Voce, NomePerTest(QString::fromUtf8(v.Testo))});
    return PerEntrambi(r);
}

// Each entry of the drop-down menu: pressed, its screen on show and closed through its own button
// (or its own result), the map back and uncovered.
TEST_P(CommandWalkBeachMenu, TheEntryOpensItsScreenAndItsCloseBringsTheMapBack) {
    const TVoceMenu& r = kMenuADiscesa[GetParam().Riga];
    TForm_StatoSpiaggia* w = Spiaggia();
    const QSet<QWidget*> prima = InVista();
    ASSERT_TRUE(ApriMenuADiscesa(w));
    QToolButton* voce = w->Sovrapposizioni().MenuADiscesa_Pulsante(r.Voce);
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), QString::fromUtf8(r.Testo));
    // Every entry is the daily work's: on for both operators.
    EXPECT_TRUE(voce->isVisible() && voce->defaultAction()->isEnabled());
    ASSERT_TRUE(Premi(voce));
    const QString classe = QString::fromUtf8(r.Schermo);
    const QString chiudiCon = QString::fromUtf8(r.Chiudi);
    const QString foto = u"walk_beach_menu_%1_%2"_s.arg(FChi).arg(r.Voce);
    switch (r.Esito) {
        case TEsito::Stampa:
            // The wait panel goes, the message names what failed.
            ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty() && !w->Attesa_Visibile(); }));
            EXPECT_TRUE(FDialogo->Messaggi.last().contains(chiudiCon)) << FDialogo->Messaggi.last().toStdString();
            testi_interi_test::FotoEControlla(w, foto);
            break;
        case TEsito::Tour:
            ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile() && Fermo(); }));
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            testi_interi_test::FotoEControlla(w, foto);
            // Closed through its own button, walked to its end.
            FineTour(w);
            break;
        case TEsito::Opzioni: {
            ASSERT_TRUE(Finche([&] { return w->Viste().OpzioniMenu_Visibile() && Fermo(); }));
            ASSERT_TRUE(w->Viste().OpzioniMenu());
            EXPECT_EQ(NomeClasse(w->Viste().OpzioniMenu()), classe);
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            testi_interi_test::FotoEControlla(w, foto);
            // A tap on the cover closes it.
            QWidget* cover = w->findChild<QWidget*>(chiudiCon);
            ASSERT_TRUE(cover && cover->isVisible());
            ASSERT_TRUE(Premi(cover, QPoint(cover->width() / 2, cover->height() - 20)));
            EXPECT_TRUE(Finche([&] { return !w->Viste().OpzioniMenu_Visibile(); }));
            break;
        }
        case TEsito::Vista: {
            if (r.Vista != VA::va_Nessuna)
                ASSERT_TRUE(Finche([&] { return w->ViewAperta() == r.Vista && !w->Attesa_Visibile(); }))
                    << int(w->ViewAperta());
            QWidget* schermo = nullptr;
            ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }))
                << r.Schermo << " did not show; on show:\n"
                << NuoviVisibili(prima).toStdString();
            QPointer<QWidget> vivo(schermo);
            ASSERT_TRUE(
                Finche([&] { return Fermo() && SchermoPronto(schermo); }));  // the entry slide ends, its work done
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            testi_interi_test::FotoEControlla(w, foto);
            QAbstractButton* chiudi = PulsanteChiudi(schermo, chiudiCon);
            ASSERT_TRUE(chiudi) << "no close button " << r.Chiudi << "; on show:\n"
                                << NuoviVisibili(prima).toStdString();
            ASSERT_TRUE(Premi(chiudi));
            EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << r.Schermo << " did not close";
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            break;
        }
    }
    // The map is back, uncovered, for the next entry.
    EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Voci, CommandWalkBeachMenu, testing::ValuesIn(PassiMenu()), NomeDelPasso);

class CommandWalkBeachBars : public TCommandWalkSessione {
protected:
    // A session of its own, whose map the menu's walk has not zoomed.
    const char* Sessione() const override { return "spiaggia_barre"; }
    // The demo beach opens whole, at the lowest zoom, where "-" rests: the map is set at 1:1 on
    // the bar first, so that both zoom buttons act.
    void SessioneAperta() override {
        QAbstractButton* b = PulsantiDelleBarre(Spiaggia()).value(u"imgZoom100"_s);
        ASSERT_TRUE(b) << "no 1:1 button on the bar";
        ASSERT_TRUE(strada_banco_test::Premi(b));
        ASSERT_TRUE(strada_banco_test::Finche([&] { return ARiposo(); })) << PercheNonARiposo();
    }
};

// The table's own check first, then each button that acts.
std::vector<TPasso> PassiBarre() {
    std::vector<TPasso> r{{false, 0, -1, "EveryButtonOfTheBarsHasItsRow"}};
    for (int i = 0; i < int(std::size(kBarre)); ++i)
        if (kBarre[i].Azione != TAzione::Nessuna)
            r.push_back({false, 0, i, NomePerTest(QString::fromUtf8(kBarre[i].Nome))});
    return PerEntrambi(r);
}

TEST_P(CommandWalkBeachBars, TheButtonDoesWhatItsRowSays) {
    TForm_StatoSpiaggia* w = Spiaggia();
    const QMap<QString, QAbstractButton*> pulsanti = PulsantiDelleBarre(w);
    if (GetParam().Riga < 0) {
        // Every visible button of the three bars has its row, and every row its button.
        for (auto it = pulsanti.begin(); it != pulsanti.end(); ++it) {
            const TPulsanteBarra* riga = nullptr;
            for (const TPulsanteBarra& r : kBarre)
                if (QString::fromUtf8(r.Nome) == it.key()) riga = &r;
            EXPECT_TRUE(riga) << "button " << it.key().toStdString() << " has no row in the walk";
            if (!riga) continue;
            TBarra barra;
            ASSERT_TRUE(BarraDi(it.value(), w, barra));
            EXPECT_EQ(int(riga->Barra), int(barra)) << it.key().toStdString();
            EXPECT_EQ(it.value()->isEnabled(), riga->Attivo) << it.key().toStdString();
        }
        for (const TPulsanteBarra& r : kBarre)
            EXPECT_TRUE(pulsanti.contains(QString::fromUtf8(r.Nome))) << "no visible button " << r.Nome;
        return;
    }
    const TPulsanteBarra& r = kBarre[GetParam().Riga];
    QAbstractButton* b = pulsanti.value(QString::fromUtf8(r.Nome));
    ASSERT_TRUE(b) << "no visible button " << r.Nome;
    EXPECT_EQ(b->isEnabled(), r.Attivo);
    if (!b->isEnabled()) return;
    const QSet<QWidget*> prima = InVista();
    ASSERT_TRUE(Premi(b));
    QString nome = QString::fromUtf8(r.Nome);
    nome.removeIf([](QChar c) { return !c.isLetterOrNumber() || c.unicode() > 127; });
    const QString foto = u"walk_beach_bar_%1_%2"_s.arg(FChi, nome);
    switch (r.Azione) {
        case TAzione::Vista: {
            QWidget* schermo = nullptr;
            ASSERT_TRUE(Finche([&] {
                return (schermo = SchermoVisibile(QString::fromUtf8(r.Schermo), prima)) != nullptr;
            })) << r.Schermo
                << " did not show; on show:\n"
                << NuoviVisibili(prima).toStdString();
            QPointer<QWidget> vivo(schermo);
            ASSERT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            testi_interi_test::FotoEControlla(w, foto);
            QAbstractButton* chiudi = PulsanteChiudi(schermo, QString::fromUtf8(r.Chiudi));
            ASSERT_TRUE(chiudi) << "no close button " << r.Chiudi;
            ASSERT_TRUE(Premi(chiudi));
            EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << r.Schermo << " did not close";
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
            ASSERT_TRUE(Finche([&] { return (p = pannello()) != nullptr; })) << r.Schermo << " did not show; on show:\n"
                                                                             << NuoviVisibili(prima).toStdString();
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            testi_interi_test::FotoEControlla(w, foto);
            if (QString::fromUtf8(r.Chiudi) == u"rOpaqueScreen"_s) {
                QWidget* cover = w->findChild<QWidget*>(u"rOpaqueScreen"_s);
                ASSERT_TRUE(cover && cover->isVisible());
                ASSERT_TRUE(Premi(cover, QPoint(cover->width() / 2, cover->height() - 20)));
            } else {
                // Its own button, or the same button again once the panel has told the bar it is
                // open (before that the bar takes no press: a press would count as a double click).
                QAbstractButton* chiudi = r.Chiudi[0] ? PulsanteChiudi(p, QString::fromUtf8(r.Chiudi)) : b;
                ASSERT_TRUE(chiudi) << "no close button " << r.Chiudi;
                ASSERT_TRUE(Premi(chiudi));
            }
            EXPECT_TRUE(Finche([&] { return pannello() == nullptr; })) << r.Schermo << " did not go";
            break;
        }
        case TAzione::Mappa:
        case TAzione::Nessuna:
            break;
    }
    // The map back, uncovered, what the press asked for done (a side button ready for its next
    // press once its panel has told the bar where it stands); nothing said.
    const bool latoSinistro = r.Barra == TBarra::Sinistra && r.Azione == TAzione::Alterna;
    EXPECT_TRUE(Finche([&] { return ARiposo() && (!latoSinistro || Premibile(b)); }))
        << "after " << r.Nome << ": " << PercheNonARiposo()
        << (!latoSinistro || Premibile(b) ? "" : " the side button takes no press");
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pulsanti, CommandWalkBeachBars, testing::ValuesIn(PassiBarre()), NomeDelPasso);

class CommandWalkBeachRightBox : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "spiaggia"; }
};

// The right box beside the map, with no spot selected: each of its pages pressed on its button
// and read whole, then the legend again as the window opened.
TEST_P(CommandWalkBeachRightBox, EachPageShowsItsTextsWhole) {
    TForm_StatoSpiaggia* w = Spiaggia();
    ASSERT_TRUE(w);
    TFrame_Spiaggia_RiquadroADestra_StatELegenda* box = w->Riquadro().Stat();
    ASSERT_TRUE(box && box->isVisible());
    TFrameTwoOptionButtons* pagine = box->OptionButtons();
    for (const int32_t n : {2, 1}) {
        QToolButton* b = pagine->Button(n);
        ASSERT_TRUE(b && b->isVisible());
        ASSERT_TRUE(Premi(b));
        ASSERT_TRUE(Finche([&] { return pagine->GetSelectedOptionButton() == n && Fermo(); }));
        testi_interi_test::FotoEControlla(w, u"walk_beach_rightbox_%1_%2"_s.arg(FChi, b->text()));
    }
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Riquadro, CommandWalkBeachRightBox, testing::ValuesIn(PerEntrambi({{false, 0, 0, "pagine"}})),
                         NomeDelPasso);

class CommandWalkCatalogues : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "principale"; }
    bool SullaSpiaggia() const override { return false; }
};

std::vector<TPasso> PassiCataloghi() {
    std::vector<TPasso> r;
    for (int i = 0; i < int(std::size(kCataloghi)); ++i) r.push_back({false, 0, i, kCataloghi[i].Elenco});
    return PerEntrambi(r);
}

// The catalogue's tile opens its list and the list's add button its screen, which closes through
// its own button; the list closes through its back button. A level-A collaborator is told no.
TEST_P(CommandWalkCatalogues, TheAddButtonOpensItsScreenOrTheCollaboratorIsToldNo) {
    const TCatalogo& c = kCataloghi[GetParam().Riga];
    TFrame_WrapList_Progetto_Item* tile = Tile(c.Comando);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(Premi(tile));
    if (GetParam().LivelloA) {
        // The catalogues are not the daily work's: refused before any list shows.
        ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty(); }));
        EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Utente non dispone di autorizzazioni necessarie."_s))
            << FDialogo->Messaggi.last().toStdString();
        EXPECT_FALSE(Visibile<TFrame_ElencoBasePerAddEdit>(FForm.get()));
        return;
    }
    TFrame_ElencoBasePerAddEdit* v = nullptr;
    ASSERT_TRUE(Finche(
        [&] { return (v = Visibile<TFrame_ElencoBasePerAddEdit>(FForm.get())) != nullptr && v->VMList() && Fermo(); }));
    EXPECT_EQ(v->objectName(), QString::fromUtf8(c.Elenco));
    QPointer<TFrame_ElencoBasePerAddEdit> elenco(v);
    const QSet<QWidget*> prima = InVista();
    auto* piu = v->findChild<QToolButton*>(u"sbtnAggiungi"_s);
    ASSERT_TRUE(piu);
    EXPECT_TRUE(v->PuoiAggiungere());
    ASSERT_TRUE(Premi(piu));
    const QString classe = QString::fromUtf8(c.Schermo);
    QWidget* schermo = nullptr;
    ASSERT_TRUE(Finche([&] { return (schermo = SchermoVisibile(classe, prima)) != nullptr; }))
        << c.Schermo << " did not show; on show:\n"
        << NuoviVisibili(prima).toStdString();
    QPointer<QWidget> vivo(schermo);
    ASSERT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    testi_interi_test::FotoEControlla(FForm.get(), u"walk_catalogue_%1_%2"_s.arg(FChi).arg(c.Comando));
    QAbstractButton* chiudi = PulsanteChiudi(schermo, QString::fromUtf8(c.Chiudi));
    ASSERT_TRUE(chiudi) << "no close button " << c.Chiudi << "; on show:\n" << NuoviVisibili(prima).toStdString();
    ASSERT_TRUE(Premi(chiudi));
    EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << c.Schermo << " did not close";
    EXPECT_TRUE(Finche([&] { return elenco && !elenco->AddEditViewAperta() && !elenco->AggiungiRigaInCorso(); }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    ASSERT_TRUE(elenco);
    ASSERT_TRUE(Premi(PulsanteChiudi(elenco, u"sbtnIndietro"_s)));
    ASSERT_TRUE(Finche([&] { return !elenco && FForm->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
}

INSTANTIATE_TEST_SUITE_P(Cataloghi, CommandWalkCatalogues, testing::ValuesIn(PassiCataloghi()), NomeDelPasso);

}  // namespace

}  // namespace CommandWalk_BeachCardCatalogues_Test_detail
