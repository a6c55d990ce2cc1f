/*
 * Drives the customer lists frame from opening to closing, with a scripted reader in place of the
 * database. Open builds the frame around a reader that shares FState with the test: Kind picks the
 * outcome, Calls tells how many readings have begun. Readings run off the test's thread while the
 * test polls with qWaitFor, which keeps the event loop turning. Messages land in FDialog, where
 * the tests compare them.
 */
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../support/DialogoScriptato.h"
#include "UI/ClientiElenco/Frame_ClientiElencoMain_Unit.h"
#include "UI/ClientiElenco/Frame_ClientiElenco_Grid_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElencoMain_Test_detail {
using namespace prenotazione_test;

// Bookings with one payment each, a failure, an empty list, or a reading held until released.
struct TReaderState {
    // Neither atomic nor guarded by M, so tests change it while no reading is running: before the
    // frame exists, or after WaitRead has returned.
    enum class Mode { Bookings, Raise, Empty, Block } Kind = Mode::Bookings;
    std::atomic<int> Calls{0};
    std::mutex M;
    std::condition_variable Cv;
    bool Released = false;
    // The flag is set under the lock so a reader between its check and its wait cannot miss the
    // wake-up. Released stays true, so calling this again is harmless and later Block readings do
    // not wait.
    void Release() {
        std::lock_guard g(M);
        Released = true;
        Cv.notify_all();
    }
};

// The lambda keeps its own shared_ptr, so a reading that outlives the frame still has a state to
// count in and wait on.
TPO_DbRead_Controller::TReader Reader(std::shared_ptr<TReaderState> a_s) {
    return [a_s](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_filtro)
               -> std::unique_ptr<TRepository_Prenotazioni_Select_Result> {
        // Counted before the throw and the wait, so a failing or blocked reading is already
        // visible to the test.
        ++a_s->Calls;
        using M = TReaderState::Mode;
        if (a_s->Kind == M::Raise) throw Exception(u"database locked"_s);
        if (a_s->Kind == M::Block) {
            std::unique_lock l(a_s->M);
            a_s->Cv.wait(l, [&] { return a_s->Released; });
        }
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        // Empty still returns a list, with no entries, instead of null. Block fills it like
        // Bookings once released.
        if (a_s->Kind != M::Empty)
            for (int i = 0; i < 3; ++i) {
                auto b = Prenotazione(D(7, 8), D(7, 12));
                b->Id = u"{B%1}"_s.arg(i);
                b->OspiteNome = u"Ospite %1"_s.arg(i);
                auto p = std::make_unique<TPrenotazione_Pagamento>();
                p->PosizioneOrdinale = 1;
                // The payments of 40, 50 and 60 fall on three consecutive days, and the chart test
                // expects three bar values.
                p->DataOraOperazione = DT(7, 7 + i, 10, 0);
                p->DataOraRegistrazione = p->DataOraOperazione;
                p->Importo = Currency(40 + 10 * i);
                p->Causale = 1;
                b->GetPagamentiList()->Add(std::move(p));
                b->TotaleDaPagare = Currency(100);
                b->TotalePagato = Currency(40 + 10 * i);
                b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
                list->Add(std::move(b));
            }
        return std::make_unique<TRepository_Prenotazioni_Select_Result>(a_filtro, std::move(list));
    };
}

class CustomerListsMain : public PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialog);
    }
    // The order matters. The held reading must be released before waitForDone, which has no time
    // limit and would hang on a Block reader. The dialog is uninstalled after the pool is idle, so
    // no running work finds it gone.
    void TearDown() override {
        FFrame.reset();
        FState->Release();
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    // Plays the entry by hand: the frame is prepared for its animation and then told that it has
    // ended, which is when the reading starts. Kind is set first because the reader looks at it as
    // soon as it runs.
    void Open(TReaderState::Mode a_mode) {
        FState->Kind = a_mode;
        FFrame = std::make_unique<TFrame_ClientiElencoMain>(nullptr, Reader(FState));
        FFrame->resize(900, 600);
        FFrame->OnCloseProc = [this] { ++FClosed; };
        FFrame->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        FFrame->AnimazioneDiAperturaTerminata();
    }
    // Calls rises when a reading begins, so the second condition is needed to know that it ended.
    // Calls is not reset, so this cannot tell a second reading from the first.
    bool WaitRead() {
        return QTest::qWaitFor([&] { return FState->Calls > 0 && !FFrame->Controller()->RicercaInCorso(); },
                               calvexa_test::kHangMs);
    }
    int GridRows() const { return FFrame->PerClienteViewGrid()->sgrid->model()->rowCount(); }
    // Counts the values inside the bar sets, not the sets. The cast relies on the chart holding
    // bar series alone.
    int Bars() const {
        int n = 0;
        for (QAbstractSeries* s : FFrame->ChartDetail_Days->series())
            for (QBarSet* set : static_cast<QAbstractBarSeries*>(s)->barSets()) n += set->count();
        return n;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<TReaderState> FState = std::make_shared<TReaderState>();
    std::unique_ptr<TFrame_ClientiElencoMain> FFrame;
    int FClosed = 0;
};

TEST_F(CustomerListsMain, ReadsAtTheEndOfTheEntryAndShowsGridAndChart) {
    Open(TReaderState::Mode::Bookings);
    EXPECT_EQ(FFrame->sbtnToolbarIndietro->text(), u"Chiudi"_s);
    ASSERT_TRUE(WaitRead());
    EXPECT_EQ(FState->Calls, 1);
    EXPECT_EQ(GridRows(), 3);
    EXPECT_TRUE(FFrame->lblErrore->isHidden());
    FFrame->SpeedButton1Click();
    FFrame->SpeedButton1Click();  // a second press while the page changes does nothing
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FFrame->tc->currentWidget() == FFrame->tiDetail; }, calvexa_test::kHangMs));
    EXPECT_EQ(Bars(), 3);
    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    if (!dir.isEmpty()) FFrame->grab().save(dir + u"/customer_lists_chart.png"_s);
    FFrame->sbtnDetail_Toolbar_BackClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->tc->currentWidget() == FFrame->tiList; }, calvexa_test::kHangMs));
    EXPECT_EQ(Bars(), 3);  // going back leaves the chart alone
    FFrame->tcList->setCurrentIndex(1);
    if (!dir.isEmpty()) FFrame->grab().save(dir + u"/customer_lists_main.png"_s);
    // Two calls must agree, so the id may not be generated afresh at each call.
    EXPECT_EQ(FFrame->GetUniqueViewId(), FFrame->GetUniqueViewId());
    EXPECT_TRUE(FFrame->GetUniqueViewId().startsWith(u'{'));
}

TEST_F(CustomerListsMain, AFailedReadingShowsItsErrorOverAnEmptyGridAndChart) {
    Open(TReaderState::Mode::Raise);
    ASSERT_TRUE(WaitRead());
    EXPECT_EQ(GridRows(), 0);
    EXPECT_FALSE(FFrame->lblErrore->isHidden());
    // Comparing the whole list also proves that the message came once.
    EXPECT_EQ(FDialog->Messaggi, QStringList{TClientiElencoMain_Controller::TestoLetturaNonRiuscita()});
    FFrame->SpeedButton1Click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FFrame->tc->currentWidget() == FFrame->tiDetail; }, calvexa_test::kHangMs));
    EXPECT_EQ(Bars(), 0);
    // A refresh that succeeds takes the error away.
    FState->Kind = TReaderState::Mode::Bookings;
    FFrame->sbtnAggiornaClick();
    // Polls the rows instead of calling WaitRead, because Calls is already 1 from the failed
    // reading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return GridRows() == 3; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FFrame->lblErrore->isHidden());
}

TEST_F(CustomerListsMain, StatWithNoBookingsShowsAnEmptyChart) {
    Open(TReaderState::Mode::Empty);
    ASSERT_TRUE(WaitRead());
    FFrame->SpeedButton1Click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FFrame->tc->currentWidget() == FFrame->tiDetail; }, calvexa_test::kHangMs));
    EXPECT_EQ(Bars(), 0);
    EXPECT_TRUE(FDialog->Messaggi.isEmpty());
}

TEST_F(CustomerListsMain, ClosingWaitsForTheReadingThenClosesOnce) {
    Open(TReaderState::Mode::Block);
    // WaitRead would time out here, since the reading stays in progress until Release.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FState->Calls == 1; }, calvexa_test::kHangMs));
    FFrame->sbtnAggiornaClick();  // a second reading is not started
    FFrame->sbtnToolbarIndietroClick();
    // A press during the reading is answered with a message, begins no closing and leaves the
    // button ready for another press.
    EXPECT_EQ(FDialog->Messaggi, QStringList{u"Attendere."_s});
    EXPECT_FALSE(FFrame->ChiusuraInCorso());
    EXPECT_TRUE(FFrame->sbtnToolbarIndietro->isEnabled());
    QTest::qWait(50);
    EXPECT_EQ(FClosed, 0);
    FState->Release();
    ASSERT_TRUE(WaitRead());
    EXPECT_EQ(FState->Calls, 1);
    FFrame->sbtnToolbarIndietroClick();
    FFrame->sbtnToolbarIndietroClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FClosed > 0; }, calvexa_test::kHangMs));
    // Leaves time for a second close callback from the double press to show up.
    QTest::qWait(50);
    EXPECT_EQ(FClosed, 1);
    EXPECT_EQ(GridRows(), 0);  // the bookings went with the close
}

// Destroys the frame while its reader is still waiting, then lets the reader finish with nobody to
// receive the result. The last qWait runs events already queued for this thread, so a late
// delivery would surface inside the test.
TEST_F(CustomerListsMain, FreedWhileTheReadingIsBlocked) {
    Open(TReaderState::Mode::Block);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FState->Calls == 1; }, calvexa_test::kHangMs));
    FFrame->PrimaDiChiamareFree();
    FFrame.reset();
    FState->Release();
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(30);
    EXPECT_TRUE(FDialog->Messaggi.isEmpty());
}

}  // namespace Frame_ClientiElencoMain_Test_detail
