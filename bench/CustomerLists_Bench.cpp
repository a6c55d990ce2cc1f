// The guests list for one search keystroke over 20,000 bookings: the bookings turned into rows,
// then filtered with a search text and sorted by each key; the booking array's OrderBy and its
// three threshold counts; the CSV export of 20,000 rows. Each reports its time beside a floor
// measured here (the least any implementation must do: one substring test per row, one integer
// sort of the survivors, one pass over the bookings, the same bytes written to a file) and the
// ratio.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Modelli/Elenchi/Customer_ExportCSV_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerLists_Bench_detail {

constexpr int kBookings = 20000;
// Picked by n % 12, so each name falls on 1666 or 1667 of the bookings.
const char16_t* const kCognomi[] = {u"Rossi", u"Bianchi", u"Esposito", u"Romano", u"Colombo", u"Ricci",
                                    u"Marino", u"Greco", u"Bruno", u"Gallo", u"Conti", u"De Luca"};

// Every value is derived from n, with no random numbers, so each call gives the same bookings. The
// vector owns them: callers that collect plain pointers must keep it alive.
std::vector<std::unique_ptr<TPrenotazione>> Bookings() {
    std::vector<std::unique_ptr<TPrenotazione>> out;
    const TDateTime base = DateTimeCore::EncodeDate(2024, 6, 1);
    for (int n = 0; n < kBookings; ++n) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{B%1}"_s.arg(n);
        b->Codice = u"24.%1.M"_s.arg(n, 6, 10, QLatin1Char('0'));
        b->OspiteNome = QString::fromUtf16(kCognomi[n % 12]) + u" Niccolò "_s + QString::number(n);
        // The factor shares no divisor with 1000000, so the 20,000 numbers are all different and
        // out of booking order: n 1 gives 7919, n 127 gives 5713. The product stays below 159
        // million and fits an int.
        b->SetOspiteTelefono(u"333 %1"_s.arg(n * 7919 % 1000000));
        b->SetOspiteEmail(u"ospite%1@example.it"_s.arg(n));
        const TDateTime from = base + (n % 90);
        // Stays start from 1 June to 29 August and end 0 to 13 days later; n % 14 equal to 0 gives
        // the same start and end date.
        b->ImpostaPermanenza(from, true, from + (n % 14), true);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        // Only 400 cells serve all the bookings, 50 on each, without regard to overlaps: n 0 and n
        // 3600 have the same cell and the same first day. These lists need rows, not a valid
        // occupancy.
        p->CellaId = u"{A%1}"_s.arg(n % 400);
        p->DataDa = from;
        p->DataA = from + (n % 14);
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        b->TotaleDaPagare = Currency(n % 700);
        // n stays below 50000, so the remainder changes nothing here and the raw amounts are all
        // different, from 0 to 2739863. The total to pay, by contrast, repeats every 700 bookings
        // and gives the sorts equal keys.
        b->TotaleResiduo = Currency::FromRaw(int64_t(n % 50000) * 137);
        b->Pagato = n % 5 == 0;
        out.push_back(std::move(b));
    }
    return out;
}

// The callers overwrite both times in each pass, so these counters describe the last pass, not a
// mean. A floor of 0 gives ratio 0 instead of a division by zero.
void Report(benchmark::State& state, double a_opMs, double a_floorMs) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
}

}  // namespace CustomerLists_Bench_detail

using namespace CustomerLists_Bench_detail;

static void BM_GuestRows_FromBookings(benchmark::State& state) {
    // The default locale holds for the whole process, so it is set before any row is made or
    // sorted.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0));
    const auto bookings = Bookings();
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TCustomerRowVM_List list;
        for (const auto& b : bookings) {
            auto r = std::make_unique<TCustomerRowVM>();
            TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), r.get(), TClock::Today());
            list.Add(std::move(r));
        }
        // Taken while list is still alive, so freeing the rows is not in op_ms. The time the
        // benchmark itself prints does include it, and the floor too; compare op_ms with floor_ms.
        op = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        std::vector<std::unique_ptr<TCustomerRowVM>> bare;
        bare.reserve(bookings.size());
        for (const auto& b : bookings) {
            bare.push_back(std::make_unique<TCustomerRowVM>());
            // The QString shares its data with the booking's, so the floor pays for one row and
            // one reference, not for copying the text.
            bare.back()->ColumnValue_Name = b->OspiteNome;
        }
        floor = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(list.Count());
    }
    Report(state, op, floor);
    TClock::SetFixedNow(0);
}
BENCHMARK(BM_GuestRows_FromBookings)->Unit(benchmark::kMillisecond)->Iterations(3);

// One keystroke: the search text filters, then the key sorts.
static void BM_GuestRows_SearchAndSort(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0));
    const auto bookings = Bookings();
    TCustomerRowVM_List list;
    for (const auto& b : bookings) {
        auto r = std::make_unique<TCustomerRowVM>();
        TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), r.get(), TClock::Today());
        list.Add(std::move(r));
    }
    // The pointers belong to list. An index in rows and in lowered means the same row, which the
    // floor's sort below relies on.
    const QList<TCustomerRowVM*> rows = list.Rows();
    std::vector<QString> lowered;
    // Lowered once outside the timed part, so the floor is a bare substring test per row.
    for (const TCustomerRowVM* r : rows) lowered.push_back(r->ColumnValue_Name.toLower());
    TCustomerRowVM_ToArray_Args args;
    args.SearchText = u"Ross"_s;
    // The benchmark's argument is the sort key itself, so the range registered below must follow
    // the values of this enum.
    args.OrderBy = TCustomerRowVM_List_OrderBy(state.range(0));
    args.Ascending = true;
    double op = 0, floor = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        found = list.ToArray(args).size();
        op = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        std::vector<int> kept;
        const QString needle = u"ross"_s;
        for (int i = 0; i < int(lowered.size()); ++i)
            if (lowered[size_t(i)].contains(needle)) kept.push_back(i);
        // Sorts indexes by an integer, the same way whichever key is being measured. Every twelfth
        // name is Rossi (n 0, 12 up to 19992), so 1667 survivors reach this sort.
        std::sort(kept.begin(), kept.end(), [&](int a, int b) { return rows[a]->BookingDays < rows[b]->BookingDays; });
        floor = double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["rows_found"] = double(found);
    Report(state, op, floor);
    TClock::SetFixedNow(0);
}
BENCHMARK(BM_GuestRows_SearchAndSort)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BookingArray_OrderByAndCounts(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto bookings = Bookings();
    // Plain pointers in booking order; bookings keeps the ownership.
    QList<TPrenotazione*> array;
    for (const auto& b : bookings) array.append(b.get());
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TPO_Array_Controller ctl;
        ctl.SetArray(array);
        ctl.OrderBy(TClientiElenco_OrderBy_Enum(state.range(0)));
        // The three results are summed only so that each of them is used and none of the counting
        // can be dropped.
        int n = ctl.GetNumeroDiPO_ValoreAcquisti_UgualeOMaggioreDi(Currency(300));
        n += ctl.GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(Currency(20));
        n += ctl.GetNumeroDiPO_GG_UgualeOMaggioreDi(7);
        benchmark::DoNotOptimize(n);
        op = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        // The copy shares its data until begin() detaches it, so the real copying falls in the
        // timed sort, and array keeps its order for the next pass.
        QList<TPrenotazione*> copy = array;
        std::sort(copy.begin(), copy.end(),
                  [](const TPrenotazione* a, const TPrenotazione* b) { return a->TotaleDaPagare < b->TotaleDaPagare; });
        int m = 0;
        // With totals of n % 700, 400 of every 700 bookings reach 300: 28 full rounds give 11200
        // and the last 400 bookings add 100, so m is 11300.
        for (const TPrenotazione* b : copy) m += b->TotaleDaPagare >= Currency(300) ? 1 : 0;
        benchmark::DoNotOptimize(m);
        floor = double(t.nsecsElapsed()) / 1e6;
    }
    Report(state, op, floor);
}
BENCHMARK(BM_BookingArray_OrderByAndCounts)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_GuestsCSV_Export(benchmark::State& state) {
    const auto bookings = Bookings();
    TCustomerRowVM_List list;
    for (const auto& b : bookings) {
        auto r = std::make_unique<TCustomerRowVM>();
        // The day is 0 where the other benchmarks pass TClock::Today(), so no clock needs fixing
        // here.
        TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), r.get(), 0);
        list.Add(std::move(r));
    }
    // The folder and both files go away with this object at the end of the function.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Ospiti.csv"_s);
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // A new helper per pass, so preparing the table is measured together with writing the
        // file.
        TCustomer_ExportCSV_FDHelper h;
        h.PrepareTable(list.Rows());
        QString message;
        benchmark::DoNotOptimize(h.SaveCSVFile(path, message));
        op = double(t.nsecsElapsed()) / 1e6;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("no file");
        // Reading the export back lies between the two timings and counts in neither. It gives the
        // floor exactly the bytes the export wrote.
        const QByteArray bytes = f.readAll();
        f.close();
        t.restart();
        QFile g(dir.filePath(u"floor.csv"_s));
        if (g.open(QIODevice::WriteOnly)) g.write(bytes);
        // Closing flushes what QFile still buffers, so it has to come before the floor's time is
        // taken.
        g.close();
        floor = double(t.nsecsElapsed()) / 1e6;
    }
    Report(state, op, floor);
}
BENCHMARK(BM_GuestsCSV_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
