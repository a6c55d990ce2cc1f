/*
 * Drives the client list's main controller through asynchronous readings fed by a scripted reader.
 * A test wires the controller's callbacks to the fixture's lists, starts a reading with
 * AvviaLettura and pumps the event loop until RicercaInCorso turns false; it then compares the
 * recorded callbacks with the controller's own state. The reader's mode decides whether a reading
 * yields two bookings, throws, or stays blocked until Release. A blocked reading has to be
 * released before the fixture is torn down, because TearDown waits for the global thread pool
 * without a time limit.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "../../Modelli/PrenotazioneTestSupport.h"
#include "App/ClientiElenco/ClientiElencoMain_Controller_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ClientiElencoMain_Controller_Test_detail {
using namespace prenotazione_test;

// Bookings with payments on two days, a failure, or a reading held until released.
class TFakeReader {
public:
    enum class Mode { Bookings, Raise, Block };
    explicit TFakeReader(Mode a_mode) : FState(std::make_shared<TState>()) { FState->Kind = a_mode; }

    TPO_DbRead_Controller::TReader Reader() {
        // The closure holds its own reference to the state, so a reading still running on a worker
        // does not depend on the lifetime of the TFakeReader object.
        return [s = FState](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_filtro)
                   -> std::unique_ptr<TRepository_Prenotazioni_Select_Result> {
            // Counted before the throw or the block, so a test can poll Calls() to learn that the
            // reader has been entered.
            ++s->Calls;
            s->LastArgs = a_filtro;
            if (s->Kind == Mode::Raise) throw Exception(u"database locked"_s);
            // Once released, this mode goes on to return the same two bookings as Bookings. The
            // predicate also covers a Release that comes before the wait.
            if (s->Kind == Mode::Block) {
                std::unique_lock l(s->M);
                s->Cv.wait(l, [&] { return s->Released; });
            }
            auto list = std::make_unique<TElencoDi_Prenotazione>();
            for (int i = 0; i < 2; ++i) {
                auto b = Prenotazione(D(7, 8), D(7, 12));
                b->Id = u"{B%1}"_s.arg(i);
                auto p = std::make_unique<TPrenotazione_Pagamento>();
                p->PosizioneOrdinale = 1;
                // Both stays span 8 to 12 July, so the payment date is what separates them on the
                // chart: 40 falls on 8 July and 25 on 9 July.
                p->DataOraOperazione = DT(7, 8 + i, 10, 0);
                p->DataOraRegistrazione = p->DataOraOperazione;
                p->Importo = C(i == 0 ? "40" : "25");
                p->Causale = 1;
                b->GetPagamentiList()->Add(std::move(p));
                list->Add(std::move(b));
            }
            return std::make_unique<TRepository_Prenotazioni_Select_Result>(a_filtro, std::move(list));
        };
    }
    void Release() {
        std::lock_guard g(FState->M);
        FState->Released = true;
        FState->Cv.notify_all();
    }
    int Calls() const { return FState->Calls; }
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> LastArgs() const { return FState->LastArgs; }

private:
    // Shared by the test thread and the reading's thread. Calls is atomic because it is polled
    // during a reading, and M guards Released; LastArgs is written without the lock, so read it
    // after the reading has ended.
    struct TState {
        Mode Kind = Mode::Bookings;
        std::atomic<int> Calls{0};
        std::mutex M;
        std::condition_variable Cv;
        bool Released = false;
        std::shared_ptr<IRepository_Prenotazioni_Select_Args> LastArgs;
    };
    std::shared_ptr<TState> FState;
};

class ClientiMain : public PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        PrenotazioneTest::TearDown();
    }
    void Wire(TClientiElencoMain_Controller& a_c) {
        a_c.OnAttesa = [this](bool a_on) { Attesa << a_on; };
        // A null list is recorded as -1, which keeps "no result" apart from the 0 of an empty
        // grid.
        a_c.OnPrenotazioni = [this](const TElencoDi_Prenotazione* a_l) { Righe << (a_l ? a_l->Count() : -1); };
        a_c.OnErrore = [this](const QString& a_m) { Errori << a_m; };
    }
    QList<bool> Attesa;
    QList<int> Righe;
    QStringList Errori;
};

TEST_F(ClientiMain, ASuccessfulReadingFeedsTheGridAndTheChartByDay) {
    TFakeReader fake(TFakeReader::Mode::Bookings);
    TClientiElencoMain_Controller c(fake.Reader());
    Wire(c);
    ASSERT_TRUE(c.AvviaLettura());
    EXPECT_FALSE(c.AvviaLettura());  // a second press while the first runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.RicercaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(fake.Calls(), 1);
    EXPECT_EQ(Attesa, (QList<bool>{true, false}));
    EXPECT_EQ(Righe, QList<int>{2});
    EXPECT_TRUE(Errori.isEmpty());
    ASSERT_TRUE(fake.LastArgs());
    EXPECT_FALSE(fake.LastArgs()->GetGeneraStatoOccupazione());
    const auto serie = c.SerieGrafico();
    ASSERT_EQ(serie.size(), 2);
    EXPECT_EQ(serie[0].first, D(7, 8));
    EXPECT_DOUBLE_EQ(serie[0].second, 40.0);
    EXPECT_EQ(serie[1].first, D(7, 9));
    EXPECT_DOUBLE_EQ(serie[1].second, 25.0);

    QString msg;
    EXPECT_TRUE(c.PuoiChiudere(msg));
    c.Chiudi();
    EXPECT_TRUE(c.SerieGrafico().isEmpty());
    EXPECT_EQ(c.Prenotazioni(), nullptr);
    EXPECT_EQ(Righe.last(), -1);
}

TEST_F(ClientiMain, AFailedReadingShowsItsErrorOverAnEmptyGridAndChart) {
    TFakeReader fake(TFakeReader::Mode::Raise);
    TClientiElencoMain_Controller c(fake.Reader());
    Wire(c);
    ASSERT_TRUE(c.AvviaLettura());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.RicercaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Errori, QStringList{TClientiElencoMain_Controller::TestoLetturaNonRiuscita()});
    ASSERT_EQ(Righe.size(), 1);
    EXPECT_EQ(Righe[0], 0);  // an empty grid, never a result that does not exist
    EXPECT_TRUE(c.SerieGrafico().isEmpty());
    EXPECT_EQ(Attesa, (QList<bool>{true, false}));
}

TEST_F(ClientiMain, AReadingRefusedByTheReadControllerEndsTheWaitAtOnce) {
    TFakeReader fake(TFakeReader::Mode::Block);
    TClientiElencoMain_Controller c(fake.Reader());
    Wire(c);
    // Someone else holds the read controller: the reading is refused.
    ASSERT_TRUE(c.ReadController()->ReadASync(TClientiElencoMain_Controller::BuildSelectArgs(), {}));
    // The wait indicator is switched on and straight off again within this refused call, so no
    // event loop is needed before the checks. Closing is still denied afterwards, although
    // RicercaInCorso is false, because the read controller itself is busy.
    EXPECT_FALSE(c.AvviaLettura());
    EXPECT_FALSE(c.RicercaInCorso());
    EXPECT_EQ(Attesa, (QList<bool>{true, false}));
    QString msg;
    EXPECT_FALSE(c.PuoiChiudere(msg));
    EXPECT_EQ(msg, u"Attendere."_s);
    fake.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.ReadController()->GetIsTerminato(); }, calvexa_test::kHangMs));
}

TEST_F(ClientiMain, FreedWhileTheReadingIsBlockedDropsItsCompletion) {
    TFakeReader fake(TFakeReader::Mode::Block);
    {
        TClientiElencoMain_Controller c(fake.Reader());
        Wire(c);
        ASSERT_TRUE(c.AvviaLettura());
        // Makes sure the reader has been entered before the scope ends. Release comes after the
        // scope, so a controller destructor that waited for the reading would hang here.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.Calls() == 1; }, calvexa_test::kHangMs));
    }
    fake.Release();
    QThreadPool::globalInstance()->waitForDone();
    // Delivers what the finished worker may have queued; without it, the empty lists below would
    // prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Righe.isEmpty());
    EXPECT_TRUE(Errori.isEmpty());
}

TEST_F(ClientiMain, TheGridKeepsItsBookingsWhileANewReadingRuns) {
    TFakeReader fake(TFakeReader::Mode::Bookings);
    TClientiElencoMain_Controller c(fake.Reader());
    Wire(c);
    ASSERT_TRUE(c.AvviaLettura());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.RicercaInCorso(); }, calvexa_test::kHangMs));
    const TElencoDi_Prenotazione* first = c.Prenotazioni();
    ASSERT_TRUE(first);
    ASSERT_TRUE(c.AvviaLettura());
    // Checked before the event loop runs again. The old pointer is not used after the second wait,
    // when a new result has arrived.
    EXPECT_EQ(c.Prenotazioni(), first);  // still there: the grid may read it
    EXPECT_EQ(first->Count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.RicercaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Righe, (QList<int>{2, 2}));
}

}  // namespace ClientiElencoMain_Controller_Test_detail
