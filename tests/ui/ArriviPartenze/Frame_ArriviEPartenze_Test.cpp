// The arrivals-and-departures view driven by a fake beach-state reader over the fixed days of the
// booking tests: a refused reading leaves the reading state at once, the group list's counts agree
// with the situation, the bookings grid shows the group's bookings (and keeps the selection), the
// summary pop-up's values, the beach frame marks each group's spots; every sub-view of the day tab
// and the open group list grabbed for a look; opened as the main window opens it, the tool bar and
// the beach list of a project with two beaches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "StradaBanco_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Test_detail {
namespace {

using prenotazione_test::D;

std::unique_ptr<TElencoDi_Prenotazione> Bookings() {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    const auto add = [&](const char16_t* a_id, const char16_t* a_nome, TPOTipo_Enum a_stato, TDateTime a_da, TDateTime a_a,
                         std::initializer_list<const char16_t*> a_celle) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, a_celle);
        b->Id = QString::fromUtf16(a_id);
        b->Codice = QString::fromUtf16(a_id).mid(1, 3);
        b->OspiteNome = QString::fromUtf16(a_nome);
        b->ImpostaStato_Force(a_stato);
        list->Add(std::move(b));
    };
    add(u"{ARR}", u"Arrivo Anna", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}", u"{A3}"});
    add(u"{OCC}", u"Occupa Otto", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 11), {u"{A2}"});
    add(u"{PAR}", u"Parte Piero", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 10), {u"{A3}"});
    add(u"{CNF}", u"Conferma Carla", TPOTipo_Enum::POTipo_Prenotazione_InAttesa, D(7, 10), D(7, 10), {u"{A2}"});
    return list;
}

class TFakeReader final : public ISituazione_LettoreStatoSpiaggia {
public:
    explicit TFakeReader(bool a_refuse) : FRefuse(a_refuse) {}
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) override { FProc = std::move(AProc); }
    bool Avvia(const QString&, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
               std::unique_ptr<TPeriodoDiOsservazione>, std::shared_ptr<const TTopologia>, QString& AErrorMessage) override {
        if (FRefuse || !a_filtro || !a_filtro->GetPeriodo()) {
            AErrorMessage = u"Lettura rifiutata"_s;
            return false;
        }
        auto result = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), a_filtro->GetPeriodo(), Bookings(), nullptr);
        TOnDataReceivedProc proc = FProc;
        QMetaObject::invokeMethod(qApp, [proc, result] { if (proc) proc(result); }, Qt::QueuedConnection);
        return true;
    }
    void PrimaDiChiamareFree() override { FProc = nullptr; }

private:
    bool FRefuse;
    TOnDataReceivedProc FProc;
};

class VistaArriviSchermo : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    std::unique_ptr<TFrame_ArriviEPartenze> Vista(bool a_refuse) {
        auto v = std::make_unique<TFrame_ArriviEPartenze>(nullptr, [a_refuse](const QString&) {
            return std::make_unique<TFakeReader>(a_refuse);
        });
        v->FPuoVedereImporti = [] { return false; };
        v->resize(1400, 800);
        v->show();
        v->PreparaPerAnimazioneDiIngresso();
        v->AnimazioneDiAperturaTerminata();
        return v;
    }
    // Idle: no reading or totals task, the refresh button back, and no delayed call of the
    // program's waiting (a group's refresh runs 80 ms after its press, a tab's 30 ms after).
    static bool Calma(TFrame_ArriviEPartenze& v) {
        return QTest::qWaitFor(
            [&] {
                const QList<TTimerOneShot::TItemInfo> t = TTimerOneShot::ElencoItem();
                return std::none_of(t.begin(), t.end(), [](const TTimerOneShot::TItemInfo& i) { return i.Running; }) &&
                       !v.AggiornamentoInCorso() && !v.TotalsTaskRunning() && v.sbtnAggiorna->isEnabled();
            },
            calvexa_test::kHangMs);
    }
};

TEST_F(VistaArriviSchermo, ARefusedReadingLeavesTheReadingStateAtOnce) {
    auto v = Vista(true);
    // The entry has run once the group list is filled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->cbObservedGroup->count() > 0; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    EXPECT_FALSE(v->rOpaque->isVisible());
    EXPECT_EQ(v->Situazione(), nullptr);
    EXPECT_EQ(v->cbObservedGroup->itemText(0), u"Tutti"_s);  // no counts without a situation
}

TEST_F(VistaArriviSchermo, TheGroupsTheGridAndTheBeachFollowTheSituation) {
    auto v = Vista(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Situazione() != nullptr; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    const auto s = v->Situazione();
    TSummary_Counts c;
    c.Fill(s.get());
    ASSERT_EQ(v->cbObservedGroup->count(), 7);
    const QList<TVista_Enum> gruppi = TArriviEPartenze_Summary::Groups();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v->cbObservedGroup->itemText(i), TVista_EnumHelper::ToDisplayText(gruppi[i]) + u" ("_s +
                                                        QString::number(c.GetCountForView(gruppi[i])) + u')');
    EXPECT_EQ(v->txtSummary_Arrivals_Value->text(), QString::number(c.Arrivals));
    EXPECT_EQ(v->txtSummary_NeedConfirm_Value->text(), QString::number(c.NeedConfirm));
    EXPECT_TRUE(v->txtSummary_Period->text().startsWith(u"oggi "_s));
    v->grab().save(QDir::temp().filePath(u"calvexa_h4_arrivals_grid.png"_s));

    // The grid holds the group's bookings; a booking selected stays selected across groups.
    for (TVista_Enum g : gruppi) {
        SCOPED_TRACE(int(g));
        v->ObservedGroup_ButtonPressed(g);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->ObservedGroup() == g; }, calvexa_test::kHangMs));
        ASSERT_TRUE(Calma(*v));
        EXPECT_EQ(v->ViewGrid()->sgrid->rowCount(), int(s->GetBookings_forView(g, TBookingsArrivalState_OrderBy::basob_None).size()));
        for (int r = 0; r < v->ViewGrid()->sgrid->rowCount(); ++r)
            EXPECT_EQ(v->ViewGrid()->sgrid->item(r, int(TArriviEPartenze_Grid_Column::scTotPurchases))->text(), u"n.a."_s);
    }
    v->ObservedGroup_ButtonPressed(TVista_Enum::vq_NoFilter);
    ASSERT_TRUE(Calma(*v));
    int anna = -1;
    for (int r = 0; r < v->ViewGrid()->sgrid->rowCount(); ++r)
        if (v->ViewGrid()->sgrid->item(r, 1)->text() == u"Arrivo Anna"_s) anna = r;
    ASSERT_GE(anna, 0);
    v->ViewGrid()->sgrid->setCurrentCell(anna, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->ViewGrid()->sgDetail->rowCount() == 2; },
                                calvexa_test::kHangMs));  // her two spots
    v->ObservedGroup_ButtonPressed(TVista_Enum::vq_Arrivals);
    ASSERT_TRUE(Calma(*v));
    EXPECT_EQ(v->ViewGrid()->SelectedBookingId(), u"{ARR}"_s);

    // The beach of the arrivals: Anna's two spots.
    v->ShowSubView(TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_Beach);
    QStringList spots = v->ViewSpiaggia()->SelectedSpots();
    spots.sort();
    EXPECT_EQ(spots, (QStringList{u"{A1}"_s, u"{A3}"_s}));
    EXPECT_TRUE(v->ViewSpiaggia()->lblNumeroDiCelleSelezionareNellaSpiaggia->text().endsWith(u"| 2 attesi"_s))
        << qPrintable(v->ViewSpiaggia()->lblNumeroDiCelleSelezionareNellaSpiaggia->text());
    v->ViewSpiaggia()->grab().save(QDir::temp().filePath(u"calvexa_h4_arrivals_beach.png"_s));
    v->ObservedGroup_ButtonPressed(TVista_Enum::vq_Departures);
    ASSERT_TRUE(Calma(*v));
    EXPECT_TRUE(v->ViewSpiaggia()->SelectedSpots().contains(u"{A3}"_s));
    EXPECT_FALSE(v->ViewSpiaggia()->SelectedSpots().contains(u"{A1}"_s));
    v->sbtnPopupSummary->click();
    v->PopupSummary->grab().save(QDir::temp().filePath(u"calvexa_h4_arrivals_summary.png"_s));
    v->PopupSummary->hide();
}

// The operator picks each group from the list with the keyboard: the count beside a group is the
// number of rows the grid then shows; Carla's one-day stay, an arrival and a departure of the
// day, is one row and counts once.
TEST_F(VistaArriviSchermo, EachGroupsCountIsTheNumberOfRowsTheGridShows) {
    auto v = Vista(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Situazione() != nullptr; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    ASSERT_EQ(v->cbObservedGroup->count(), 7);
    EXPECT_EQ(v->cbObservedGroup->itemText(0), u"Tutti (4)"_s);
    for (int i : {3, 6, 0, 1, 2, 4, 5}) {
        SCOPED_TRACE(i);
        strada_banco_test::ScegliConTasti(v->cbObservedGroup, i);
        const TVista_Enum g = TArriviEPartenze_Summary::Groups()[i];
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->ObservedGroup() == g; }, calvexa_test::kHangMs));
        ASSERT_TRUE(Calma(*v));
        EXPECT_EQ(v->cbObservedGroup->itemText(i), TVista_EnumHelper::ToDisplayText(g) + u" ("_s +
                                                        QString::number(v->ViewGrid()->sgrid->rowCount()) + u')');
    }
}

// The same view over a beach whose spots stand apart on the sand, so the marks can be seen.
class VistaArriviSpiaggiaDisegnata : public VistaArriviSchermo {
protected:
    void SetUp() override {
        VistaArriviSchermo::SetUp();
        auto t = prenotazione_test::TopologiaDiProva();
        TSpiaggia* spiaggia = t->Spiagge()->Find(u"{S1}"_s);
        ASSERT_NE(spiaggia, nullptr);
        spiaggia->Larghezza = 14;
        spiaggia->Altezza = 7;
        int i = 0;
        for (const QString& id : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s}) {
            TCellaNelSettore* c = t->TrovaCella_SoloCella(id);
            ASSERT_NE(c, nullptr);
            c->Layout_PosX = 2.0f + 4.0f * float(i++);
            c->Layout_PosY = 2.5f;
            c->Layout_Larghezza = 2.5f;
            c->Layout_Altezza = 2.5f;
        }
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(t));
    }
    static void Salva(QWidget& w, const QString& a_nome) {
        QApplication::processEvents();
        w.grab().save(QDir::temp().filePath(u"calvexa_h7_arrivals_"_s + a_nome + u".png"_s));
    }
};

TEST_F(VistaArriviSpiaggiaDisegnata, EverySubViewOfTheDayTabAndTheBeachMarksOfEachGroup) {
    auto v = Vista(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Situazione() != nullptr; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    const auto s = v->Situazione();

    // The beach marks, for each group, the spots the situation gives that group on this beach.
    v->ShowSubView(TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_Beach);
    for (TVista_Enum g : TArriviEPartenze_Summary::Groups()) {
        SCOPED_TRACE(int(g));
        v->ObservedGroup_ButtonPressed(g);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->ObservedGroup() == g; }, calvexa_test::kHangMs));
        ASSERT_TRUE(Calma(*v));
        QStringList attesi = TArriviEPartenze_Spiaggia_Texts::MarkedSpots(s.get(), g, u"{S1}"_s);
        QStringList segnati = v->ViewSpiaggia()->SelectedSpots();
        attesi.sort();
        segnati.sort();
        EXPECT_EQ(segnati, attesi);
        if (g == TVista_Enum::vq_Arrivals) Salva(*v->ViewSpiaggia(), u"beach_arrivals"_s);
    }

    // Each sub-view of the first tab, for the whole group.
    v->ObservedGroup_ButtonPressed(TVista_Enum::vq_NoFilter);
    ASSERT_TRUE(Calma(*v));
    const struct {
        TFrame_ArriviEPartenze::TViewId Id;
        const char16_t* Nome;
    } viste[] = {{TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_Grid_Bookings, u"sub_bookings"},
                 {TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_Beach, u"sub_beach"},
                 {TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_SumResources, u"sub_sum_resources"},
                 {TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_ResourcePerSpot, u"sub_resource_per_spot"}};
    for (const auto& x : viste) {
        v->ShowSubView(x.Id);
        ASSERT_TRUE(Calma(*v));
        Salva(*v, QString::fromUtf16(x.Nome));
    }

    // The group list open, with the situation's count beside each group.
    v->cbObservedGroup->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->cbObservedGroup->view()->isVisible(); }, calvexa_test::kHangMs));
    Salva(*v->cbObservedGroup->view()->window(), u"group_list"_s);
    v->cbObservedGroup->hidePopup();
}

// Opened as the main window opens it, over a project of two beaches: prepared while still hidden
// and unsized, then laid over the window. The preparing overlay covers the whole view with its
// whole text; once entered, the tool bar shows its title and the back button's text, and the beach
// list holds every beach after "Tutte le spiagge", which is chosen.
class VistaArriviDueSpiagge : public VistaArriviSchermo {
protected:
    void SetUp() override {
        VistaArriviSchermo::SetUp();
        auto t = prenotazione_test::TopologiaDiProva();
        auto seconda = std::make_unique<TSpiaggia>();
        seconda->Id = u"{S2}"_s;
        seconda->Nome = u"Baia Azzurra"_s;
        seconda->Codice = u"B"_s;
        seconda->PosizioneOrdinale = 1;
        ASSERT_TRUE(t->Spiagge()->Add(std::move(seconda)));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(t));
    }
    static void Salva(QWidget& w, const QString& a_nome) {
        QApplication::processEvents();
        w.grab().save(QDir::temp().filePath(u"calvexa_h14_arrivals_"_s + a_nome + u".png"_s));
    }
};

TEST_F(VistaArriviDueSpiagge, OpenedFromTheMainWindowItShowsItsTitleItsBackButtonAndEveryBeach) {
    QWidget finestra;
    finestra.resize(1400, 900);
    finestra.show();
    auto* v = new TFrame_ArriviEPartenze(&finestra, [](const QString&) { return std::make_unique<TFakeReader>(false); });
    v->FPuoVedereImporti = [] { return false; };
    v->hide();
    v->PreparaPerAnimazioneDiIngresso();
    v->setGeometry(0, 0, finestra.width(), finestra.height());
    v->show();
    QApplication::processEvents();

    // While preparing: the overlay over the whole view, its two lines whole.
    ASSERT_TRUE(v->rOpaque->isVisible());
    EXPECT_EQ(v->rOpaque->geometry(), v->rect());
    EXPECT_EQ(v->rOpaque->text(), u"Arrivi e Partenze\nPreparazione in corso.."_s);
    const QFontMetrics fm(v->rOpaque->font());
    const QRect testo = fm.boundingRect(QRect(), Qt::AlignCenter, v->rOpaque->text());
    EXPECT_LE(testo.width(), v->rOpaque->width());
    EXPECT_LE(testo.height(), v->rOpaque->height());
    Salva(*v, u"preparing"_s);

    v->AnimazioneDiAperturaTerminata();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Situazione() != nullptr; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    EXPECT_FALSE(v->rOpaque->isVisible());

    // The tool bar: the title whole, the back button with its text, the refresh button hidden.
    EXPECT_EQ(v->lblToolbarTitle->text(), u"Arrivi e Partenze"_s);
    EXPECT_TRUE(v->lblToolbarTitle->isVisible());
    EXPECT_GE(v->lblToolbarTitle->width(), v->lblToolbarTitle->fontMetrics().horizontalAdvance(v->lblToolbarTitle->text()));
    EXPECT_EQ(v->sbtnToolbarIndietro->text(), u"Indietro"_s);
    EXPECT_TRUE(v->sbtnToolbarIndietro->isVisible());
    EXPECT_GE(v->sbtnToolbarIndietro->width(), v->sbtnToolbarIndietro->fontMetrics().horizontalAdvance(u"Indietro"_s));
    EXPECT_FALSE(v->sbtnToolbarIndietro->geometry().intersects(v->lblToolbarTitle->geometry()))
        << "the back button lies under the title";
    EXPECT_FALSE(v->sbtnAggiorna->isVisible());

    // The beach list: every beach of the project, by position, after the all-beaches entry.
    QStringList voci;
    for (int i = 0; i < v->cbSpiaggia->count(); ++i) voci << v->cbSpiaggia->itemText(i);
    EXPECT_EQ(voci, (QStringList{u"Tutte le spiagge"_s, u"Lido"_s, u"Baia Azzurra"_s}));
    EXPECT_EQ(v->cbSpiaggia->currentText(), u"Tutte le spiagge"_s);
    EXPECT_TRUE(v->cbSpiaggia->isEnabled());
    Salva(*v, u"entered"_s);
    v->cbSpiaggia->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->cbSpiaggia->view()->isVisible(); }, calvexa_test::kHangMs));
    Salva(*v->cbSpiaggia->view()->window(), u"beach_list"_s);
    v->cbSpiaggia->hidePopup();

    // The back button closes the view.
    bool chiusa = false;
    v->SetOnClose([&] { chiusa = true; });
    QTest::mouseClick(v->sbtnToolbarIndietro, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chiusa; }, calvexa_test::kHangMs));

    v->PrimaDiChiamareFree();
    delete v;
}

}  // namespace
}  // namespace Frame_ArriviEPartenze_Test_detail
