// The guests list with 20,000 bookings: the rows a repository gives put into the grid (the
// reading's completion on the main thread), one search keystroke (filter and sort), and one
// header sort. The repository is a stand-in that hands over ready rows, so only the screen's own
// work is measured.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_feb2018_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"

using namespace Qt::StringLiterals;

namespace GuestsList_Bench_detail {

constexpr int kBookings = 20000;

// Hands over generated rows without touching a database. The two update methods report success and
// store nothing, and the booking lookup gives back null, so a path that opens a booking has to
// cope with that.
class TRowsRepository : public IRepository_CustomerList {
public:
    std::unique_ptr<TCustomerRowVM_List> SelectAll_AsRowViewModel(TDateTime) override {
        auto list = std::make_unique<TCustomerRowVM_List>();
        const TDateTime today = TClock::Today();
        for (int i = 0; i < kBookings; ++i) {
            auto r = std::make_unique<TCustomerRowVM>();
            // The first number repeats every 977 rows while the second is the row's own index, so
            // names share prefixes yet stay distinct: row 978 becomes "Ospite 1 978".
            r->ColumnValue_Name = u"Ospite %1 %2"_s.arg(i % 977).arg(i);
            r->BookingId = u"B%1"_s.arg(i);
            r->BookingState = TPOTipo_Enum::POTipo_Prenotazione;
            // Starts spread from 60 days before today to 59 days after it, whatever day the bench
            // runs.
            r->BookingDateStart = today - 60 + (i % 120);
            r->BookingDateEnd = r->BookingDateStart + (i % 14);
            // Days count both ends of the stay: for i = 13 the end is start + 13 and the days are
            // 14; for i = 14 the stay starts and ends on one day and counts 1.
            r->BookingDays = (i % 14) + 1;
            r->ColumnValue_Tel = u"333%1"_s.arg(i);
            r->ColumnValue_Dates = u"%1"_s.arg(i);
            list->Add(std::move(r));
        }
        return list;
    }
    bool Update_RowVM(const TCustomerRowVM*, QString&) override { return true; }
    std::unique_ptr<TPrenotazione> SelecteBooking(const QString&) override { return nullptr; }
    bool UpdateBooking(TPrenotazione*, QString&) override { return true; }
};

std::unique_ptr<TFrame_CustomerList_feb2018> MakeFrame() {
    auto f = std::make_unique<TFrame_CustomerList_feb2018>();
    f->FRepositoryFactory = [] { return std::make_shared<TRowsRepository>(); };
    // Answers No through the hook, so a question asked this way needs no operator.
    f->FAskYesNoCancel = [](const QString&) { return TCustomerList_Answer::No; };
    f->resize(1280, 760);
    f->show();
    return f;
}

void WaitIdle(TFrame_CustomerList_feb2018* a_f) {
    // Events already queued run before the busy flag is first looked at; the second call below
    // delivers what the finished work has posted.
    QCoreApplication::processEvents();
    (void)QTest::qWaitFor([a_f] { return !a_f->WorkInProgress(); }, 60000);
    QCoreApplication::processEvents();
}

void BM_GuestsList_ReadIntoGrid(benchmark::State& state) {
    auto f = MakeFrame();
    f->AnimationIn_Start();
    for (auto _ : state) {
        // Only this call is repeated, and each iteration waits for its work to end, so readings
        // don't overlap.
        f->AnimationIn_End();
        WaitIdle(f.get());
    }
    state.counters["rows"] = double(f->RowsOnShow().size());
}
BENCHMARK(BM_GuestsList_ReadIntoGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GuestsList_SearchKeystroke(benchmark::State& state) {
    auto f = MakeFrame();
    f->AnimationIn_Start();
    f->AnimationIn_End();
    WaitIdle(f.get());
    int i = 0;
    for (auto _ : state) {
        // The text alternates because QLineEdit signals no change when given the text it already
        // holds. With five iterations the last is "ospite 1", which the rows counter then
        // reflects.
        f->edtSearch->setText((i++ % 2) ? u"ospite 12"_s : u"ospite 1"_s);
        // The search delay ends at once.
        QMetaObject::invokeMethod(f->TimerSeachEdit, "timeout", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(f->RowsOnShow().size());
}
BENCHMARK(BM_GuestsList_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GuestsList_HeaderSort(benchmark::State& state) {
    auto f = MakeFrame();
    f->AnimationIn_Start();
    f->AnimationIn_End();
    WaitIdle(f.get());
    for (auto _ : state) {
        // The order is not reset between iterations: each click works on the rows as the previous
        // one left them.
        f->sgHeaderClick(TFrame_CustomerList_feb2018::colDates);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GuestsList_HeaderSort)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace GuestsList_Bench_detail
