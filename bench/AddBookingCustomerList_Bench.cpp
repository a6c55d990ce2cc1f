// The add-booking wizard's customer list over 20,000 bookings: the one read (the bookings held,
// those with a guest name kept and sorted by name in the locale's collation) reported on its
// own, then one search after it (the filter, the sort by name and the rows it lists), beside a
// floor measured here (one case-insensitive substring test per booking and a plain sort of the
// survivors by their name) and the ratio. Target: under 50 ms per search.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <vector>

#include "Modelli/Scheda/AddBooking_ClientiElenco_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBookingCustomerList_Bench_detail {

constexpr int kBookings = 20000;
const char16_t* const kCognomi[] = {u"Rossi", u"Bianchi", u"Esposito", u"Romano", u"Colombo", u"Ricci",
                                    u"Marino", u"Greco", u"Bruno", u"Gallo", u"Conti", u"Àlvarez"};

std::unique_ptr<TElencoDi_Prenotazione> Bookings() {
    auto out = std::make_unique<TElencoDi_Prenotazione>();
    const TDateTime base = DateTimeCore::EncodeDate(2024, 6, 1);
    for (int n = 0; n < kBookings; ++n) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{B%1}"_s.arg(n);
        // One booking in twenty has no guest name and is never offered.
        if (n % 20 != 0) b->OspiteNome = QString::fromUtf16(kCognomi[n % 12]) + u" Niccolò "_s + QString::number(n);
        b->ClienteNellaPO()->NomeVisualizzato = b->OspiteNome;
        b->ClienteNellaPO()->Telefono = u"333 %1"_s.arg(n * 7919 % 1000000);
        if (n % 3 == 0) b->ClienteNellaPO()->Email = u"ospite%1@example.it"_s.arg(n);
        const TDateTime from = base + (n % 90);
        b->ImpostaPermanenza(from, true, from + (n % 14), true);
        out->Add(std::move(b));
    }
    return out;
}

void Report(benchmark::State& state, double a_opMs, double a_floorMs) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
}

}  // namespace AddBookingCustomerList_Bench_detail

using namespace AddBookingCustomerList_Bench_detail;

// The read's own share once the repository has answered: the named bookings kept, sorted by
// name and their rows made (once per read).
static void BM_AddBookingCustomerList_AfterRead(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto bookings = Bookings();
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        int senzaNome = 0;
        TPO_Array_Controller array;
        array.SetArray(TAddBooking_ClientiElenco_Helper::ConNomeOspite(bookings.get(), senzaNome));
        TAddBooking_ClientiElenco_Helper::TCache cache;
        TClientiElenco_Filtro tutti;
        tutti.Clear();
        benchmark::DoNotOptimize(TAddBooking_ClientiElenco_Helper::CreaRighe(array, tutti, &cache).size());
        op = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        std::vector<const TPrenotazione*> kept;
        for (const auto& b : bookings->List())
            if (!b->OspiteNome.isEmpty()) kept.push_back(b.get());
        std::sort(kept.begin(), kept.end(), [](const TPrenotazione* a, const TPrenotazione* b) { return a->OspiteNome < b->OspiteNome; });
        floor = double(t.nsecsElapsed()) / 1e6;
    }
    Report(state, op, floor);
}
BENCHMARK(BM_AddBookingCustomerList_AfterRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// One search after the read: argument 0 the empty text (every named booking), 1 "ros". The
// array is already sorted by name (the sort is kept), so a search filters and lists.
static void BM_AddBookingCustomerList_Search(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto bookings = Bookings();
    int senzaNome = 0;
    const QList<TPrenotazione*> conNome = TAddBooking_ClientiElenco_Helper::ConNomeOspite(bookings.get(), senzaNome);
    TClientiElenco_Filtro filtro;
    filtro.Clear();
    // The read: sorted once, rows made once.
    TPO_Array_Controller array;
    array.SetArray(conNome);
    TAddBooking_ClientiElenco_Helper::TCache cache;
    (void)TAddBooking_ClientiElenco_Helper::CreaRighe(array, filtro, &cache);
    filtro.Testo = state.range(0) == 0 ? QString() : u"ros"_s;
    double op = 0, floor = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QList<TAddBooking_ClientiElenco_Riga> righe = TAddBooking_ClientiElenco_Helper::CreaRighe(array, filtro, &cache);
        rows = righe.size();
        op = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        std::vector<const TPrenotazione*> kept;
        const QString needle = filtro.Testo.toLower();
        for (const TPrenotazione* b : conNome)
            if (needle.isEmpty() || b->OspiteNome.toLower().contains(needle)) kept.push_back(b);
        benchmark::DoNotOptimize(kept.size());
        floor = double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["rows"] = double(rows);
    Report(state, op, floor);
}
BENCHMARK(BM_AddBookingCustomerList_Search)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(5);
