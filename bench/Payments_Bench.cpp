// The money views of a season: the payments list of 20,000 bookings with three payments each,
// its sorted array (by date and by guest) and its CSV text; the account ledger of one booking
// with 500 purchases and 500 payments. Each reports its time beside a floor measured here (the
// least any implementation must do: one pass copying each payment's fields, one sort of the
// same number of integer keys, the same number of bytes appended to one text, one pass over the
// purchases and payments) and the ratio.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Pagamenti/ContoCorrente_Model_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace Payments_Bench_detail {

// Three payments on each booking make 60,000 rows, the size of both the list and its floor.
constexpr int kBookings = 20000;
constexpr int kPaymentsPerBooking = 3;
constexpr int kLedgerRows = 500;
// A fixed date rather than today gives each run the same data. Adding 1 to a TDateTime moves it by
// one day, and fractions are times of day.
const TDateTime kBase = DateTimeCore::EncodeDate(2024, 6, 1);
// Twelve names, matching the n % 12 that indexes them in Season; a shorter table would be read
// past its end.
const char16_t* const kNomi[] = {u"Rossi", u"Bianchi", u"Esposito", u"Romano", u"Colombo", u"Ricci",
                                 u"Marino", u"Greco", u"Bruno", u"Gallo", u"Conti", u"De Luca"};

// The sign of the amount alone picks the cause and the description, and zero counts as a deposit.
// Callers pass an a_n that is unique within their own data, since the Id is built from it. The
// booking's list takes ownership of the payment.
void AddPayment(TPrenotazione* a_b, int a_n, TDateTime a_when, Currency a_amount) {
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->Id = u"{P%1}"_s.arg(a_n);
    p->DataOraRegistrazione = a_when;
    p->DataOraOperazione = a_when;
    p->Causale = a_amount < Currency() ? 19 : 1;
    p->Descrizione = a_amount < Currency() ? u"Storno"_s : u"Acconto"_s;
    p->Importo = a_amount;
    a_b->GetPagamentiList()->Add(std::move(p));
}

// Built once, on the first call, and shared by both runs of the list benchmark. The bookings live
// until the process ends, so bare pointers taken from them stay valid.
const std::vector<std::unique_ptr<TPrenotazione>>& Season() {
    static const auto season = [] {
        std::vector<std::unique_ptr<TPrenotazione>> out;
        out.reserve(kBookings);
        for (int n = 0; n < kBookings; ++n) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{B%1}"_s.arg(n);
            // The number is padded to six digits: n = 42 gives "24.000042.M".
            b->Codice = u"24.%1.M"_s.arg(n, 6, 10, QLatin1Char('0'));
            // The number makes each guest's name distinct, so sorting by guest meets no equal
            // names: n = 13 gives "Bianchi Niccolò 13".
            b->OspiteNome = QString::fromUtf16(kNomi[n % 12]) + u" Niccolò "_s + QString::number(n);
            // Arrivals run from 1 June to 28 September 2024, and stays last n % 14 days, where 0
            // means arrival and departure on the same day.
            const TDateTime from = kBase + (n % 120);
            b->ImpostaPermanenza(from, true, from + (n % 14), true);
            b->TotaleDaPagare = Currency(300 + n % 700);
            // Payment ids run on across bookings: booking 2 gets 6, 7 and 8. The three payments
            // fall on successive days, at a time of day kept below one whole day by (n % 97) /
            // 97.0. The third payment of every tenth booking is a refund of 20; the others are
            // positive raw amounts, such as 100900 for n = 1, k = 2.
            for (int k = 0; k < kPaymentsPerBooking; ++k)
                AddPayment(b.get(), n * kPaymentsPerBooking + k, from + k + (n % 97) / 97.0,
                           k == 2 && n % 10 == 0 ? Currency(-20) : Currency::FromRaw(int64_t(1000 + (n * 7 + k) % 90000) * 100));
            out.push_back(std::move(b));
        }
        return out;
    }();
    return season;
}

// Purchases and payments are made in pairs with the same number and the same amount, so each
// purchase is paid in full by its own payment.
std::unique_ptr<TPrenotazione> LedgerBooking() {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{LEDGER}"_s;
    b->Codice = u"24.1.L"_s;
    for (int n = 1; n <= kLedgerRows; ++n) {
        auto a = std::make_unique<TPOS_Acquisto>();
        a->NumeroProgressivo = n;
        // Purchases are an hour apart: n = 24 falls at midnight on 2 June.
        a->DataDiCreazione = kBase + n / 24.0;
        auto r = std::make_unique<TAcquisti_RowModel>();
        r->ModelType = TModelTypes::Risorsa;
        r->Nome = u"Lettino %1"_s.arg(n);
        r->Qta = 1;
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = Currency(10 + n % 40);
        a->Add(std::move(r));
        b->POS_Acquisti()->Add(std::move(a));
        // 0.001 of a day is about 86 seconds, so the payment falls after its own purchase and well
        // before the next one. In date order the two kinds alternate.
        AddPayment(b.get(), n, kBase + n / 24.0 + 0.001, Currency(10 + n % 40));
        // Must directly follow AddPayment, because back() is taken to be the payment just added.
        // The number links it to the purchase made above.
        b->GetPagamentiList()->LIST()->back()->Sorgente_POSAcquisto_NumeroProgressivo = n;
    }
    return b;
}

// A floor of zero gives a ratio of 0 instead of a division by zero; 10 ms over a floor of 4 ms
// gives 2.5.
void Report(benchmark::State& state, double a_opMs, double a_floorMs) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
}

// The three fields a floor copies for each row. It stays an aggregate so that rows can be built
// with braces, and copying the QString shares its text rather than duplicating it.
struct TBareRow {
    QString Nome;
    TDateTime Quando = 0;
    Currency Importo;
};

}  // namespace Payments_Bench_detail

using namespace Payments_Bench_detail;

// The list built from the season, its array sorted by date (0) or by guest (1), and its CSV.
static void BM_PaymentsList_Season(benchmark::State& state) {
    // Fixes the default locale, so code that reads it doesn't vary with the machine's settings.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto& season = Season();
    QList<const TPrenotazione*> bookings;
    for (const auto& b : season) bookings.append(b.get());
    // The benchmark argument is cast straight to the enum, so DenseRange below must stay within
    // its values.
    const auto groupBy = TElencoPagamentiSortGroupBy(state.range(0));
    // Both are overwritten on each pass, so the counters show the last iteration, not an average.
    double op = 0, floor = 0;
    qsizetype csvSize = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TElencoPagamenti list;
        list.CreaRiepilogoPrenotazione(bookings, false);
        // Stamps are counted from one start and the stages are their differences: 30, 50 and 90 ms
        // give 30 for the list, 20 for the sort and 40 for the CSV.
        const qint64 built = t.nsecsElapsed();
        const QList<TElencoPagamenti_Item*> sorted = list.ToSortedArray(false, groupBy, 0, 0);
        const qint64 sortedAt = t.nsecsElapsed();
        const QString csv = TElencoPagamenti_CSVHelper::CSVText(sorted);
        op = double(t.nsecsElapsed()) / 1e6;
        state.counters["list_ms"] = double(built) / 1e6;
        state.counters["sort_ms"] = double(sortedAt - built) / 1e6;
        state.counters["csv_ms"] = op - double(sortedAt) / 1e6;
        csvSize = csv.size();
        benchmark::DoNotOptimize(csv.constData());

        // The floor runs inside the same iteration, so the benchmark's own time includes it; op_ms
        // is the figure for the list alone.
        t.restart();
        std::vector<TBareRow> bare;
        bare.reserve(size_t(kBookings * kPaymentsPerBooking));
        for (const auto& b : season)
            for (const auto& p : *b->GetPagamentiList()->LIST()) bare.push_back({b->OspiteNome, p->DataOraOperazione, p->Importo});
        std::vector<int64_t> keys;
        keys.reserve(bare.size());
        for (const auto& r : bare) keys.push_back(DateTimeCore::ToMSecs(r.Quando));
        std::sort(keys.begin(), keys.end());
        // Grows to about the length of the CSV in whole chunks of 64 characters: for 200
        // characters it stops at 192. Reserving first keeps reallocation out of the floor.
        QString text;
        text.reserve(csvSize);
        const QString chunk(64, u'x');
        while (text.size() + chunk.size() <= csvSize) text.append(chunk);
        floor = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(text.constData());
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["rows"] = double(kBookings * kPaymentsPerBooking);
    Report(state, op, floor);
}
BENCHMARK(BM_PaymentsList_Season)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ledger of one booking with 500 purchases and 500 payments.
static void BM_Ledger_500PurchasesAndPayments(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Built once outside the loop, so making the booking is not timed and each pass reads the same
    // data.
    const auto booking = LedgerBooking();
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The ledger is released at the end of the loop body, after both readings, so freeing it
        // counts in neither.
        auto ledger = TContoCorrente_Model_Factory::CreateCC(booking.get());
        op = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(ledger.get());

        t.restart();
        std::vector<TBareRow> bare;
        bare.reserve(2 * kLedgerRows);
        // front() needs at least one row in the purchase; LedgerBooking gives each exactly one.
        for (TPOS_Acquisto* a : booking->POS_Acquisti()->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition))
            bare.push_back({a->ToArray().front()->Nome, a->DataDiCreazione, a->ToArray().front()->PrezzoTotale});
        for (const auto& p : *booking->GetPagamentiList()->LIST()) bare.push_back({p->Descrizione, p->DataOraOperazione, p->Importo});
        // Orders the 1,000 rows by date, which merges the purchases and the payments appended
        // after them.
        std::sort(bare.begin(), bare.end(), [](const TBareRow& x, const TBareRow& y) { return x.Quando < y.Quando; });
        floor = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(bare.data());
    }
    Report(state, op, floor);
}
BENCHMARK(BM_Ledger_500PurchasesAndPayments)->Unit(benchmark::kMillisecond)->Iterations(20);
