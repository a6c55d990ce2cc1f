// The check of whole texts on the screens that show the season's bookings, as the operator meets
// them with bookings in the demo season: the lists of the main window (arrivals and departures
// with each tab and view, the end of day, the payments summary, the customers, the agreements'
// summary) with their rows, and on the beach window the callout and the right box of a booked
// spot (for the day and for next week), the day's lists ("Elenchi", each page, the furnishings
// grid too) and the refund of a spot removed in the booking card. Every text must show whole at
// 1600 x 1000 and at 1280 x 800. Beside them, the end of day's check boxes take each click once.
// Grabs of each screen when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"
#include "CommandWalk_TestSupport.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TestSupport.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "UI/ClientiElenco/Form_Convenzioni_Riepilogo_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_feb2018_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Pagamenti/Frame_EndOfDay_Grid_Unit.h"
#include "UI/Pagamenti/Frame_EndOfDay_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"

using namespace Qt::StringLiterals;

namespace WholeTextsWalk_Test_detail {

using namespace strada_banco_test;
using namespace command_walk_test;

namespace {

const TDateTime kOggiWT = DateTimeCore::EncodeDate(2024, 7, 10);

// The walk's bookings: one held for days around today, one on three spots that leaves today, one
// that arrives today, and one on two spots held for days (its second spot is removed with a
// refund).
enum TPostoWT { kLunga, kParte, kParteB, kParteC, kArriva, kDueA, kDueB, kPostiWT };

struct TDatiWT {
    QString SpiaggiaId;
    QString Posti[kPostiWT];
};
TDatiWT& DatiWT() {
    static TDatiWT d;
    return d;
}

QString SalvaWT(std::unique_ptr<TPrenotazione> a_b) {
    return booking_db_test::Salva(std::move(a_b), DatiWT().SpiaggiaId);
}

void PrenotazioniWT() {
    DatiWT() = TDatiWT();
    const QStringList posti = PostiVisibiliPrimaSpiaggia(DatiWT().SpiaggiaId);
    ASSERT_GE(posti.size(), int(kPostiWT) + 1);
    for (int i = 0; i < kPostiWT; ++i) DatiWT().Posti[i] = posti[i + 1];
    using booking_db_test::AltroPosto;
    using booking_db_test::Booking;
    ASSERT_FALSE(
        SalvaWT(Booking(u"LUNGA"_s, kOggiWT - 2, kOggiWT + 2, DatiWT().Posti[kLunga], u"Anna Bianchi"_s)).isEmpty());
    auto parte = Booking(u"PARTE"_s, kOggiWT - 3, kOggiWT, DatiWT().Posti[kParte], u"Mario Rossi"_s);
    AltroPosto(*parte, DatiWT().Posti[kParteB]);
    AltroPosto(*parte, DatiWT().Posti[kParteC]);
    ASSERT_FALSE(SalvaWT(std::move(parte)).isEmpty());
    ASSERT_FALSE(
        SalvaWT(Booking(u"ARRIVA"_s, kOggiWT, kOggiWT + 4, DatiWT().Posti[kArriva], u"Luca Verdi"_s)).isEmpty());
    auto due = Booking(u"DUE"_s, kOggiWT - 1, kOggiWT + 5, DatiWT().Posti[kDueA], u"Giulia Neri"_s);
    AltroPosto(*due, DatiWT().Posti[kDueB]);
    ASSERT_FALSE(SalvaWT(std::move(due)).isEmpty());
}

// --- The main window's lists ---

class WholeTextsMainLists : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "testi_interi_elenchi"; }
    bool SullaSpiaggia() const override { return false; }
    void PrimaDellAccesso() override { GetBookingCacheInRAM().Clear(); }
    void DopoLAccesso() override { ASSERT_NO_FATAL_FAILURE(PrenotazioniWT()); }
    static void TearDownTestSuite() {
        TCommandWalkSessione::TearDownTestSuite();
        GetBookingCacheInRAM().Clear();
    }

    // The command's screen opened from its door (its tile, or its row of the side menu), on show
    // and done with its work.
    QWidget* Apri(int32_t a_id, const QString& a_classe) {
        const QSet<QWidget*> prima = InVista();
        if (TFrame_WrapList_Progetto_Item* tile = Tile(a_id)) {
            if (!Premi(tile)) return nullptr;
        } else if (!PremiNelMenuLaterale(a_id)) {
            return nullptr;
        }
        QWidget* schermo = nullptr;
        EXPECT_TRUE(Finche([&] { return (schermo = SchermoVisibile(a_classe, prima)) != nullptr; }))
            << a_classe.toStdString() << " did not show:\n"
            << NuoviVisibili(prima).toStdString();
        if (!schermo) return nullptr;
        EXPECT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));
        return schermo;
    }
    // Closed through its own button, the main view back at rest.
    void Chiudi(QWidget* a_schermo, const QString& a_chiudi) {
        QPointer<QWidget> vivo(a_schermo);
        QAbstractButton* b = nullptr;
        ASSERT_TRUE(Finche([&] { return vivo && (b = PulsanteChiudi(vivo, a_chiudi)) != nullptr; }))
            << "no close button " << a_chiudi.toStdString();
        ASSERT_TRUE(Premi(b));
        EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
        EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
    }
};

struct TElencoWT {
    int32_t Id;
    const char* Schermo;
    const char* Chiudi;
};
const TElencoWT kElenchiWT[] = {
    {7, "TFrame_ArriviEPartenze", "Indietro"},     {15, "TFrame_EndOfDay", "\u2039 Chiudi"},
    {63, "TFrame_RiepilogoPagamenti", "Chiudi"},   {12, "TFrame_CustomerList_feb2018", "sbtnClose"},
    {11, "TForm_Convenzioni_Riepilogo", "Chiudi"},
};

std::vector<TPasso> PassiElenchi() {
    std::vector<TPasso> r;
    for (int i = 0; i < int(std::size(kElenchiWT)); ++i) r.push_back({false, 0, i, std::to_string(kElenchiWT[i].Id)});
    return r;
}

TEST_P(WholeTextsMainLists, TheListShowsItsRowsWholeAtBothSizes) {
    const TElencoWT& e = kElenchiWT[GetParam().Riga];
    QWidget* schermo = Apri(e.Id, QString::fromUtf8(e.Schermo));
    ASSERT_TRUE(schermo);
    // Its rows read and on show.
    EXPECT_TRUE(Finche([&] {
        if (!Fermo()) return false;
        if (auto* fine = dynamic_cast<TFrame_EndOfDay*>(schermo)) return fine->Grid()->GridRowsCount() > 0;
        if (auto* r = dynamic_cast<TFrame_RiepilogoPagamenti*>(schermo))
            return !r->Controller()->RicercaInCorso() && !r->Controller()->LetturaInCorso() &&
                   r->Controller()->BookingList();
        if (auto* c = dynamic_cast<TFrame_CustomerList_feb2018*>(schermo))
            return !c->ReadingInProgress() && !c->WorkInProgress();
        if (auto* c = dynamic_cast<TForm_Convenzioni_Riepilogo*>(schermo)) return !c->GeneraRiepilogoInCorso();
        return true;
    })) << e.Schermo
        << " never showed its rows";
    testi_interi_test::FotoEControlla(schermo->window(), u"wholetexts_%1"_s.arg(e.Id));
    // The payments summary's other pages, each on its tab.
    if (auto* r = dynamic_cast<TFrame_RiepilogoPagamenti*>(schermo)) {
        for (int t = 1; t < r->tcList->count(); ++t) {
            ASSERT_TRUE(ClicScheda(r->tcList, r->tcList->widget(t)));
            ASSERT_TRUE(Finche([&] { return r->tcList->currentIndex() == t && Fermo(); }));
            testi_interi_test::FotoEControlla(schermo->window(), u"wholetexts_%1_%2"_s.arg(e.Id).arg(t));
        }
        ASSERT_TRUE(ClicScheda(r->tcList, r->tcList->widget(0)));
    }
    ASSERT_NO_FATAL_FAILURE(Chiudi(schermo, QString::fromUtf8(e.Chiudi)));
}

// In the end of day, each click on a row's check box (where its box is drawn in the first column)
// changes the row's mark once, however quickly the clicks follow.
// Arrivals and departures with the day's bookings: each tab, and on the first each of its views.
class WholeTextsArrivals : public WholeTextsMainLists {};

TEST_P(WholeTextsArrivals, EachTabAndViewShowsItsRowsWhole) {
    auto* v = dynamic_cast<TFrame_ArriviEPartenze*>(Apri(7, u"TFrame_ArriviEPartenze"_s));
    ASSERT_TRUE(v);
    const auto fermo = [&] { return Finche([&] { return Fermo() && SchermoPronto(v); }); };
    TButtons_PaintBoxController* viste = v->ButtonsController_SelectView();
    for (int i = 0; i < viste->Count(); ++i) {
        ASSERT_TRUE(Tocca(viste->PaintBox(), viste->TButtons_PaintBoxController_GetButtonByIndex(i)->Rect.center()));
        // The views stand in the order of their tags.
        ASSERT_TRUE(
            Finche([&] { return viste->SelectedIndex() == i && v->lyViews->currentIndex() == viste->SelectedTag(); }));
        ASSERT_TRUE(fermo());
        testi_interi_test::FotoEControlla(v->window(), u"wholetexts_arrivi_vista%1"_s.arg(i));
    }
    ASSERT_TRUE(Tocca(viste->PaintBox(), viste->TButtons_PaintBoxController_GetButtonByIndex(0)->Rect.center()));
    for (int t = 1; t < v->tcRisultati->count(); ++t) {
        ASSERT_TRUE(ClicScheda(v->tcRisultati, v->tcRisultati->widget(t)));
        ASSERT_TRUE(Finche([&] { return v->tcRisultati->currentIndex() == t && Fermo() && SchermoPronto(v); }));
        testi_interi_test::FotoEControlla(v->window(), u"wholetexts_arrivi_scheda%1"_s.arg(t));
    }
    ASSERT_TRUE(ClicScheda(v->tcRisultati, v->tcRisultati->widget(0)));
    ASSERT_NO_FATAL_FAILURE(Chiudi(v, u"Indietro"_s));
}

INSTANTIATE_TEST_SUITE_P(Elenchi, WholeTextsArrivals, testing::Values(TPasso{false, 0, 0, "admin"}), NomeDelPasso);

class WholeTextsEndOfDay : public WholeTextsMainLists {};

TEST_P(WholeTextsEndOfDay, AClickOnTheCheckBoxOfARowTogglesItOnce) {
    // Twice: the end of day is kept between its openings.
    for (const int volta : {1, 2}) {
        SCOPED_TRACE(volta == 1 ? "first opening" : "second opening");
        auto* fine = dynamic_cast<TFrame_EndOfDay*>(Apri(15, u"TFrame_EndOfDay"_s));
        ASSERT_TRUE(fine);
        TFrame_EndOfDay_Grid* g = fine->Grid();
        ASSERT_TRUE(Finche([&] { return g->GridRowsCount() > 0 && Fermo(); }));
        QTableView* sg = g->sg;
        // Each change of the row's mark, as the grid tells its view.
        int cambi = 0;
        bool segnata = g->IsChecked(0);
        const QMetaObject::Connection c = QObject::connect(
            sg->model(), &QAbstractItemModel::dataChanged, sg, [&](const QModelIndex& a, const QModelIndex& b) {
                if (a.row() > 0 || b.row() < 0 || a.column() > 0 || g->IsChecked(0) == segnata) return;
                segnata = !segnata;
                ++cambi;
            });
        // The box's place in the cell, as the view's style draws it.
        QStyleOptionViewItem opt;
        opt.initFrom(sg->viewport());
        opt.rect = sg->visualRect(sg->model()->index(0, 0));
        opt.features = QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = Qt::Unchecked;
        const QRect box = sg->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, sg);
        ASSERT_TRUE(box.isValid() && opt.rect.contains(box.center()));
        // A click ticks it; a second one soon after unticks it: the window system gives that
        // second click as a double click, then its release.
        const auto attendi = [&](bool a_segnata, int a_cambi, const char* a_dopo) {
            EXPECT_TRUE(Finche([&] { return g->IsChecked(0) == a_segnata && cambi == a_cambi && Fermo(); }))
                << "after " << a_dopo << " the row is " << (g->IsChecked(0) ? "ticked" : "not ticked") << ", changed "
                << cambi << " times";
            EXPECT_EQ(g->CheckedCount(), a_segnata ? 1 : 0);
        };
        ASSERT_TRUE(Premi(sg->viewport(), box.center()));
        attendi(true, 1, "a click");
        ASSERT_TRUE(Finche([&] { return Premibile(sg->viewport(), box.center()); }));
        QTest::mouseDClick(sg->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QTest::mouseRelease(sg->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        attendi(false, 2, "a second click soon after");
        QObject::disconnect(c);
        ASSERT_NO_FATAL_FAILURE(Chiudi(fine, u"\u2039 Chiudi"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(Elenchi, WholeTextsEndOfDay, testing::Values(TPasso{false, 0, 0, "admin"}), NomeDelPasso);

INSTANTIATE_TEST_SUITE_P(Elenchi, WholeTextsMainLists, testing::ValuesIn(PassiElenchi()), NomeDelPasso);

// --- The beach window with the bookings ---

class WholeTextsBeach : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "testi_interi_spiaggia"; }
    void PrimaDellAccesso() override {
        GetBookingCacheInRAM().Clear();
        TCopia_Manager::Copia().Clear();
    }
    void DopoLAccesso() override { ASSERT_NO_FATAL_FAILURE(PrenotazioniWT()); }
    static void TearDownTestSuite() {
        TCommandWalkSessione::TearDownTestSuite();
        GetBookingCacheInRAM().Clear();
    }

    // A tap on the spot, as the mouse gives it; its callout on show and still, the right box done
    // reading the spot's bookings.
    TFrame_StatoSpiaggia_Cella_Callout* TapSu(const QString& a_cella) {
        TForm_StatoSpiaggia* w = Spiaggia();
        return TapSulPosto(a_cella, [w] { return !w->Riquadro().PrenotazioniInLettura(); });
    }
};

// A spot held for days by one booking and a spot of the two-spot booking, each tapped: the callout
// and the right box with the booking's lines.
TEST_P(WholeTextsBeach, TheCalloutAndTheRightBoxOfABookedSpotShowWhole) {
    TForm_StatoSpiaggia* w = Spiaggia();
    for (const int posto : {int(kLunga), int(kDueA)}) {
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(DatiWT().Posti[posto]);
        ASSERT_TRUE(c);
        testi_interi_test::FotoEControlla(w, u"wholetexts_callout_giorno_%1"_s.arg(posto));
        w->CelleSelezionate_Deseleziona(true);
    }
}

// The day's lists of the drop-down menu's "Elenchi", each page of its bar.
TEST_P(WholeTextsBeach, EachPageOfTheDaysListsShowsWhole) {
    TForm_StatoSpiaggia* w = Spiaggia();
    QAbstractButton* menu = w->findChild<QAbstractButton*>(u"btnCerca"_s);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Premi(menu));
    ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().MenuADiscesa_Visibile() && Fermo(); }));
    ASSERT_TRUE(Premi(w->Sovrapposizioni().MenuADiscesa_Pulsante(4)));
    TFrame_ElencoClienti_HtmlBrowser* elenchi = nullptr;
    ASSERT_TRUE(Finche([&] {
        return (elenchi = Visibile<TFrame_ElencoClienti_HtmlBrowser>(w)) != nullptr && !elenchi->Titolo().isEmpty() &&
               !elenchi->PagineInPreparazione() && elenchi->LoadFiniti() > 0 && !elenchi->LoadInCorso() && Fermo();
    }));
    // A day of a beach drawn with the grid editor: the two grids are offered too.
    EXPECT_EQ(elenchi->PagineOfferte().size(), 5);
    for (const TFrame_ElencoClienti_HtmlBrowser::TMostraEnum p : elenchi->PagineOfferte()) {
        QToolButton* b = elenchi->OptionBar()->Button(elenchi->ButtonNumber(p));
        ASSERT_TRUE(b);
        ASSERT_TRUE(Premi(b));
        ASSERT_TRUE(Finche([&] {
            return elenchi->Mostra() == p && !elenchi->LoadInCorso() && !elenchi->CambioPaginaInCorso() && Fermo();
        }));
        testi_interi_test::FotoEControlla(w, u"wholetexts_elenchi_%1"_s.arg(int(p)));
    }
    QPointer<TFrame_ElencoClienti_HtmlBrowser> vivo(elenchi);
    ASSERT_TRUE(Premi(elenchi->PulsanteChiudi()));
    ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
    ASSERT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

// A spot of the two-spot booking removed in the card's "Affitti": the refund page.
TEST_P(WholeTextsBeach, TheRefundOfARemovedSpotShowsWhole) {
    TForm_StatoSpiaggia* w = Spiaggia();
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(DatiWT().Posti[kDueA]);
    ASSERT_TRUE(c);
    ASSERT_TRUE(Premi(c->findChild<QAbstractButton*>(u"sbtnPiuPO"_s)));
    TFrame_Prenotazione_Scheda_Phone* card = nullptr;
    ASSERT_TRUE(Finche([&] {
        return (card = Visibile<TFrame_Prenotazione_Scheda_Phone>(w)) != nullptr && card->ModelloInEditazione() &&
               !card->Occupato() && Fermo();
    }));
    const int tab = card->tcPrincipale->indexOf(card->tiAffitti);
    ASSERT_GE(tab, 0);
    ASSERT_TRUE(Premi(card->tcPrincipale->tabBar(), card->tcPrincipale->tabBar()->tabRect(tab).center()));
    ASSERT_TRUE(Finche([&] { return card->tcPrincipale->currentWidget() == card->tiAffitti && Fermo(); }));
    QList<QPushButton*> azioni;
    ASSERT_TRUE(Finche([&] {
        azioni.clear();
        for (QPushButton* b : card->tiAffitti->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().startsWith(u"AZIONI"_s)) azioni << b;
        return azioni.size() >= 2;
    }));
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = card->TabAffitti()->Elenco();
    ASSERT_TRUE(ScorriFinoAlControllo(azioni[1]));
    ASSERT_TRUE(Premi(azioni[1]));
    ASSERT_TRUE(Finche([&] { return l->crPopup_Row_PSS->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(l->PopupPosto()->rPopup_Btn_Elimina));
    ASSERT_TRUE(Finche([&] {
        return card->PannelloRimborso() && card->PannelloRimborso()->isVisible() && !card->Occupato() && Fermo();
    }));
    testi_interi_test::FotoEControlla(w, u"wholetexts_rimborso"_s);
    QPointer<TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa> rimborso(card->PannelloRimborso());
    ASSERT_TRUE(Premi(rimborso->sbtnToolbarCancel));
    ASSERT_TRUE(Finche([&] { return !rimborso || !rimborso->isVisible(); }));
    QPointer<TFrame_Prenotazione_Scheda_Phone> vivo(card);
    ASSERT_TRUE(Finche([&] { return vivo && !vivo->Occupato() && Fermo(); }));
    ASSERT_TRUE(Premi(card->sbtnIndietro));
    ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
    ASSERT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

// Next week observed ("7gg" of the top bar's date menu, Monday to Sunday): the two-spot booking
// holds its spot on the Monday, and the callout offers the first free day after it. Walked last:
// the window stays on the period.
TEST_P(WholeTextsBeach, TheCalloutOfAPeriodShowsWhole) {
    TForm_StatoSpiaggia* w = Spiaggia();
    QAbstractButton* data = Pulsante(w, u"Data \u25BE"_s);
    ASSERT_TRUE(data);
    ASSERT_TRUE(Premi(data));
    QWidget* menu = nullptr;
    ASSERT_TRUE(Finche([&] {
        return (menu = w->findChild<QWidget*>(u"crSelectDateMenu"_s)) != nullptr && menu->isVisible() && Fermo();
    }));
    ASSERT_TRUE(Premi(Pulsante(menu, u"7gg"_s)));
    ASSERT_TRUE(Finche([&] { return !menu->isVisible() && ARiposo(); })) << PercheNonARiposo();
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(DatiWT().Posti[kDueA]);
    ASSERT_TRUE(c);
    QAbstractButton* primo = c->findChild<QAbstractButton*>(u"sbtnPrenotaPrimoGGLibero"_s);
    ASSERT_TRUE(primo && primo->isVisible());
    testi_interi_test::FotoEControlla(w, u"wholetexts_callout_periodo"_s);
    w->CelleSelezionate_Deseleziona(true);
}

INSTANTIATE_TEST_SUITE_P(Spiaggia, WholeTextsBeach, testing::Values(TPasso{false, 0, 0, "admin"}), NomeDelPasso);
}  // namespace
}  // namespace WholeTextsWalk_Test_detail
