/*
 * Drives the payments summary frame from entry to close, with a fake booking repository and a
 * reader that serves the test season from memory. A test usually opens the frame on July 2024,
 * presses refresh and waits until the controller has stopped searching and holds view models,
 * because the read ends on another thread while the test runs the event loop. The reader counts
 * its calls and then passes a gate, which a test can shut to keep a read pending for as long as it
 * needs. The count is what separates a new read from a recomputation over bookings already in
 * memory.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>

#include "../../core/Modelli/Pagamenti/RiepilogoPagamentiTestSupport.h"
#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Pagamenti/Frame_Booking_Horizontal_Unit.h"
#include "UI/Pagamenti/Frame_ElencoPagamenti_EsportaComeCSV_Opzioni_Unit.h"
#include "UI/Pagamenti/Frame_Payments_OneBooking_Details_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Chart_GroupByGG_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Grid_SommePerGruppiGG_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoTotaliPerCliente_Grid_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoTotaliPerPeriodo_Grid_Unit.h"

using namespace Qt::StringLiterals;
using namespace riepilogo_pagamenti_test;

namespace Frame_RiepilogoPagamenti_Test_detail {

// Saves a picture only when CALVEXA_SCREENSHOT_DIR is set, creating the folder if needed;
// otherwise it returns at once. No test result depends on the picture.
void Grab(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    a_w->grab().save(QString::fromUtf8(dir) + u"/"_s + a_name + u".png"_s);
}

// Closed until opened: a slow repository.
class TCancelloLettura {
public:
    // Nobody waits for the gate to shut, so there is no notification; only readers that arrive
    // later are held.
    void Chiudi() {
        std::lock_guard g(FM);
        FAperto = false;
    }
    // The lock is released before the notification, so a woken reader can take the mutex straight
    // away. All the held readers are let through, not just one.
    void Apri() {
        {
            std::lock_guard g(FM);
            FAperto = true;
        }
        FCv.notify_all();
    }
    void Attraversa() {
        // The predicate is checked under the lock before sleeping and after each wake-up, so an
        // opening that came earlier is not missed and a spurious wake-up does not let a reader
        // pass.
        std::unique_lock l(FM);
        FCv.wait(l, [this] { return FAperto; });
    }

private:
    std::mutex FM;
    std::condition_variable FCv;
    // Guarded by FM. It starts open, so reads pass straight through unless a test calls Chiudi.
    bool FAperto = true;
};

// Holds the gate, the read counter and the fake repository through shared pointers. The frame's
// dependencies capture copies of these pointers and not the fixture, so a read still running keeps
// what it uses alive.
class FrameRiepilogoPagamenti : public RiepilogoPagamentiTest {
protected:
    void SetUp() override {
        RiepilogoPagamentiTest::SetUp();
        FCancello = std::make_shared<TCancelloLettura>();
        // Atomic because the reader adds to it from its own thread while the test loads it.
        FLetture = std::make_shared<std::atomic<int>>(0);
        FRepo = std::make_shared<TControllerPrenotazioniFinto>();
        const auto season = Stagione();
        for (const TPrenotazione* b : season->ToArray(TPrenotazioneList_OrderBy_Enum{})) FRepo->Metti(*b);
    }
    void TearDown() override {
        // A test that stops early with the gate shut would leave its reader waiting for ever, so
        // the gate opens before the base fixture is taken down.
        FCancello->Apri();
        RiepilogoPagamentiTest::TearDown();
    }
    TFrame_RiepilogoPagamenti::TDipendenze Dipendenze() {
        TFrame_RiepilogoPagamenti::TDipendenze d;
        d.Reader = [cancello = FCancello, letture = FLetture](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_args) {
            // Counted before the gate, so a read held there is already included in the count; a
            // count alone does not prove that a read has ended.
            ++*letture;
            cancello->Attraversa();
            // Each read builds its result from a fresh season, so no two reads share bookings.
            return std::make_unique<TRepository_Prenotazioni_Select_Result>(a_args, Stagione());
        };
        d.Repository = [repo = FRepo]() -> std::shared_ptr<IBookingRepositoryController> { return repo; };
        return d;
    }
    // The view as the main window opens it, on July 2024.
    std::unique_ptr<TFrame_RiepilogoPagamenti> Apri() {
        auto f = std::make_unique<TFrame_RiepilogoPagamenti>(Dipendenze(), nullptr);
        f->resize(1180, 820);
        f->show();
        // The entry puts the whole year in the two date boxes, so July has to be set after it or
        // it would be overwritten. The end of the opening animation is not signalled here, so
        // nothing is read until the test presses refresh.
        f->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        f->DateEditFilterDateStart->setDate(QDate(2024, 7, 1));
        f->DateEditFilterDateEnd->setDate(QDate(2024, 7, 31));
        return f;
    }
    // Both halves are needed: no search is running before the first read either, but then there
    // are no view models yet. After a close they are gone again and this turns false.
    static bool Finito(const TFrame_RiepilogoPagamenti& a_f) {
        return !a_f.Controller()->RicercaInCorso() && a_f.Controller()->PaymentsViewModels() != nullptr;
    }

    std::shared_ptr<TCancelloLettura> FCancello;
    std::shared_ptr<std::atomic<int>> FLetture;
    std::shared_ptr<TControllerPrenotazioniFinto> FRepo;
};

TEST_F(FrameRiepilogoPagamenti, TheEntrySetsTheYearAndReadsOnceTheSlideHasEnded) {
    auto f = std::make_unique<TFrame_RiepilogoPagamenti>(Dipendenze(), nullptr);
    f->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    EXPECT_EQ(f->DateEditFilterDateStart->date(), QDate(2024, 1, 1));
    EXPECT_EQ(f->DateEditFilterDateEnd->date(), QDate(2024, 12, 31));
    EXPECT_EQ(f->tc->currentWidget(), f->tiList);
    EXPECT_EQ(f->tcList->currentIndex(), 0);
    EXPECT_EQ(f->tcList->tabText(0), u"Ospiti"_s);
    EXPECT_EQ(f->tcList->tabText(4), u"Grafico"_s);
    EXPECT_FALSE(f->lyModalView->isVisible());
    // Preparing the entry only fills the boxes; the read belongs to the end of the slide,
    // signalled on the next line.
    EXPECT_EQ(FLetture->load(), 0);
    f->AnimazioneDiAperturaTerminata();
    EXPECT_EQ(f->AnimationState(), TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_Terminata);
    ASSERT_TRUE(Attendi([&] { return Finito(*f); }));
    EXPECT_EQ(FLetture->load(), 1);
}

// Every tab filled from the July bookings, and the statistics page with a bar per day.
TEST_F(FrameRiepilogoPagamenti, AReadFillsEveryTabAndTheStatisticsPage) {
    auto f = Apri();
    f->sbtnAggiornaClick();
    ASSERT_TRUE(Attendi([&] { return Finito(*f); }));
    // Gives updates still queued by the finished computation a chance to reach the tabs.
    QCoreApplication::processEvents();

    // Totals per customer: one row per booking with its first or last day in July.
    ASSERT_TRUE(Attendi([&] { return f->PerClienteViewGrid()->Controller()->ItemsValid(); }));
    QStringList ids;
    for (const auto* i : f->PerClienteViewGrid()->Controller()->Items()) ids << i->BookingCode;
    // Sorted so that the check covers which bookings are listed and not the order in which the
    // grid holds them. The code 24.6 is not among them.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{u"24.1"_s, u"24.2"_s, u"24.3"_s, u"24.4"_s, u"24.5"_s, u"24.7"_s, u"24.8"_s}));
    EXPECT_NE(f->ViewGridGroupByGG()->GridVm(), nullptr);
    EXPECT_GT(f->ViewGridGroupByGG()->sgrid->rowCount(), 0);
    EXPECT_FALSE(f->PerGiornoViewGrid()->Items().isEmpty());
    EXPECT_FALSE(f->PerMeseViewGrid()->Items().isEmpty());
    EXPECT_FALSE(f->ViewChartGroupByGG()->ChartDetail_Days()->series().isEmpty());

    // Picture names by tab index. A sixth tab needs a sixth name here, since the loop runs over
    // the tabs and indexes this list.
    const QStringList nomi{u"ospiti"_s, u"pagamenti"_s, u"per_giorno"_s, u"per_mese"_s, u"grafico"_s};
    for (int i = 0; i < f->tcList->count(); ++i) {
        f->tcList->setCurrentIndex(i);
        QCoreApplication::processEvents();
        Grab(f.get(), u"riepilogo_pagamenti_"_s + nomi[i]);
    }

    f->ShowPage_Stat();
    // The page must be current and the slide over, or the picture could show the two pages
    // halfway.
    ASSERT_TRUE(Attendi([&] { return f->tc->currentWidget() == f->tiDetail && !f->TabControlInTransition(); }));
    ASSERT_EQ(f->ChartDetail_Days->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(f->ChartDetail_Days->series().first());
    ASSERT_NE(bars, nullptr);
    const auto serie = f->Controller()->SerieStatistica();
    // One bar per entry of the controller's series, in the same order, so bar i is compared with
    // the value of entry i.
    ASSERT_EQ(bars->barSets().first()->count(), serie.size());
    for (int i = 0; i < serie.size(); ++i) EXPECT_DOUBLE_EQ(bars->barSets().first()->at(i), serie[i].second) << i;
    Grab(f.get(), u"riepilogo_pagamenti_statistiche"_s);
    f->HidePage_Stat();
    ASSERT_TRUE(Attendi([&] { return f->tc->currentWidget() == f->tiList && !f->TabControlInTransition(); }));
}

TEST_F(FrameRiepilogoPagamenti, StatBeforeAnyComputationDoesNothingAndDoesNotBlockALaterPress) {
    auto f = Apri();
    f->ShowPage_Stat();
    EXPECT_FALSE(f->TabControlInTransition());
    // Leaves time for a page change that would start late, so the check after it means more than
    // "not yet". The press that follows the read then shows that the ignored one left nothing
    // locked.
    QTest::qWait(150);
    EXPECT_EQ(f->tc->currentWidget(), f->tiList);
    f->sbtnAggiornaClick();
    ASSERT_TRUE(Attendi([&] { return Finito(*f); }));
    f->ShowPage_Stat();
    EXPECT_TRUE(Attendi([&] { return f->tc->currentWidget() == f->tiDetail; }));
}

// The close waits for the read; once it has ended the views are emptied and the host told.
TEST_F(FrameRiepilogoPagamenti, ACloseDuringTheReadIsRefusedWithAttendereThenClosesTheView) {
    auto f = Apri();
    int chiusure = 0;
    f->SetOnCloseProc([&] { ++chiusure; });
    // With the gate shut before the press the read cannot end, so the search is certain to be
    // running when the close is tried.
    FCancello->Chiudi();
    f->sbtnAggiornaClick();
    ASSERT_TRUE(f->Controller()->RicercaInCorso());
    f->sbtnToolbarIndietroClick();
    EXPECT_EQ(FDialoghi->Messaggi(), QStringList{u"Attendere."_s});
    EXPECT_FALSE(f->ChiusuraInCorso());
    EXPECT_TRUE(f->sbtnToolbarIndietro->isEnabled());
    // A refused close must not reach the host later either, so the callback gets some time to
    // arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(chiusure, 0);

    FCancello->Apri();
    ASSERT_TRUE(Attendi([&] { return Finito(*f); }));
    f->sbtnToolbarIndietroClick();
    // The close now starts at once, locking its button and emptying the views, while the host may
    // be told only later; that is why the counter is waited for and the rest is checked directly.
    EXPECT_TRUE(f->ChiusuraInCorso());
    EXPECT_FALSE(f->sbtnToolbarIndietro->isEnabled());
    EXPECT_EQ(f->ViewGridGroupByGG()->sgrid->rowCount(), 0);
    EXPECT_EQ(f->Controller()->PaymentsViewModels(), nullptr);
    ASSERT_TRUE(Attendi([&] { return chiusure == 1; }));
    // The second free of the host's sequence frees nothing twice.
    f->PrimaDiChiamareFree();
    f->PrimaDiChiamareFree();
}

TEST_F(FrameRiepilogoPagamenti, TheExportOptionsOpenBeforeAnyComputationAndAfterIt) {
    auto f = Apri();
    // No read has taken place, so the options must open without any view models to work on.
    f->View_ElencoPagamenti_EsportaComeCSV_Opzioni_Show();
    ASSERT_NE(f->ViewEsportaOpzioni(), nullptr);
    // Shown on the next turn of the event loop.
    ASSERT_TRUE(Attendi([&] { return f->lyModalView->isVisible(); }));
    EXPECT_TRUE(f->ViewEsportaOpzioni()->isVisible());
    Grab(f.get(), u"riepilogo_pagamenti_esporta_opzioni_vuoto"_s);
    f->ViewEsportaOpzioni()->btnDialogCancelClick();
    ASSERT_TRUE(Attendi([&] { return !f->lyModalView->isVisible(); }));

    f->sbtnAggiornaClick();
    ASSERT_TRUE(Attendi([&] { return Finito(*f); }));
    // This time the panel is reached through the grid's own export button, which must lead to the
    // same modal layer.
    f->ViewGridGroupByGG()->btnExportCSV->click();
    ASSERT_TRUE(Attendi([&] { return f->lyModalView->isVisible(); }));
    Grab(f.get(), u"riepilogo_pagamenti_esporta_opzioni"_s);
    Grab(f->ViewEsportaOpzioni(), u"esporta_opzioni"_s);
}

// The include-cancelled box of the payments tab and another period recompute from the bookings in
// memory; the refresh button reads again.
TEST_F(FrameRiepilogoPagamenti, TheCancelledBoxAndAWiderPeriodRecomputeWithoutARead) {
    auto f = Apri();
    f->sbtnAggiornaClick();
    ASSERT_TRUE(Attendi([&] { return Finito(*f); }));
    ASSERT_EQ(FLetture->load(), 1);
    // Finito may still be true from the first computation right after the box is ticked. Comparing
    // with the view models noted here makes the wait end only on a new result.
    const auto prima = f->Controller()->PaymentsViewModels();
    f->ViewGridGroupByGG()->cbFilter_State_Canceled->setChecked(true);
    ASSERT_TRUE(Attendi([&] { return Finito(*f) && f->Controller()->PaymentsViewModels() != prima; }));
    EXPECT_EQ(FLetture->load(), 1);
    EXPECT_TRUE(f->Controller()->ViewModelsFilter()->GetIncludiPrenotazioniAnnullate());

    const auto luglio = f->Controller()->PaymentsViewModels();
    // Moves the end from 31 July to 1 August, one day past the period that was read, and the count
    // must still stay at 1.
    f->DateEditFilterDateEnd->setDate(QDate(2024, 8, 1));
    f->ButtonFiltersApplyClick();
    ASSERT_TRUE(Attendi([&] { return Finito(*f) && f->Controller()->PaymentsViewModels() != luglio; }));
    EXPECT_EQ(FLetture->load(), 1);
    EXPECT_EQ(f->Controller()->ViewModelsFilter()->GetDateEnd(), DateTimeCore::EncodeDate(2024, 8, 1));

    f->sbtnAggiornaClick();
    // The count rises when the read starts and Finito tells that it has ended, so the wait needs
    // both.
    ASSERT_TRUE(Attendi([&] { return FLetture->load() == 2 && Finito(*f); }));
}

// The one-booking panel: its placeholders and its three sub-views on a booking of the season.
TEST_F(FrameRiepilogoPagamenti, TheOneBookingPanelShowsItsPlaceholdersAndSubViews) {
    TFrame_Payments_OneBooking_Details panel;
    panel.resize(720, 330);
    panel.show();
    const QStringList placeholder{u"nessun_dato"_s, u"nessuna_prenotazione"_s, u"filtro_vuoto"_s};
    for (int k = 0; k < 3; ++k) {
        // The index k also selects the picture name, so the placeholder list must keep the order
        // of the values that Clear takes.
        panel.Clear(k);
        QCoreApplication::processEvents();
        EXPECT_EQ(panel.Booking(), nullptr);
        ASSERT_NE(panel.ViewEmpty(), nullptr);
        EXPECT_TRUE(panel.ViewEmpty()->isVisible()) << k;
        Grab(&panel, u"una_prenotazione_segnaposto_"_s + placeholder[k]);
    }
    const auto season = Stagione();
    const TPrenotazione* b2 = season->Find(u"{B2}"_s);
    ASSERT_NE(b2, nullptr);
    panel.Prepare(b2);
    ASSERT_NE(panel.Booking(), nullptr);
    EXPECT_EQ(panel.Booking()->Id, u"{B2}"_s);
    const QList<QPair<TSubViewId, QString>> viste{{TSubViewId::sbid_Payments, u"pagamenti"_s},
                                                  {TSubViewId::sbid_BookingDetails, u"dettagli"_s},
                                                  {TSubViewId::sbid_BookingCommands, u"comandi"_s}};
    for (const auto& vista : viste) {
        const TSubViewId id = vista.first;
        const QString& nome = vista.second;
        panel.BtnSubViewClick(id);
        ASSERT_TRUE(Attendi([&] { return panel.SubViewId() == id; })) << nome.toStdString();
        // The slide between sub-views ignores clicks until it ends.
        QTest::qWait(350);
        Grab(&panel, u"una_prenotazione_"_s + nome);
    }
    // The commands view is the current one by now, so this also shows that the details view keeps
    // its text after the panel has moved on.
    EXPECT_EQ(panel.ViewBookingDetails()->txtGuest->text().contains(u"Bianchi"_s), true);
}

}  // namespace Frame_RiepilogoPagamenti_Test_detail
