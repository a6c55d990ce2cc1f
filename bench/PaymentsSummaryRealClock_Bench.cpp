// The payments summary's totals over a season of 20,000 bookings with three payments each
// (60,000 payments), on the real clock and the system's time zone: what the desk sees, where
// asking for today once per booking costs a look at the zone each time. The totals per customer,
// per month and per day from the bookings the view models chose, beside a floor measured here:
// one pass over the bookings testing their two days and one hash of the payments' days, and the
// one sort the per-customer lines need in the order asked (first day, ties by the guest's name in
// the collation's order, then the money), the names ranked once per distinct name. The op takes the
// screen's road: the per-customer page's reload on a task of its own while the caller makes the
// months and the days of the filter's days from one walk of the bookings.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"
#include "App/Pagamenti/RiepilogoTotaliPerCliente_Grid_Controller_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerGiorno_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace PaymentsSummaryRealClock_Bench_detail {

constexpr int kBookings = 20000;
constexpr int kPaymentsPerBooking = 3;

// The season around today, so that every temporal state occurs.
std::unique_ptr<TElencoDi_Prenotazione> Season(TDateTime a_base) {
    auto out = std::make_unique<TElencoDi_Prenotazione>();
    for (int n = 0; n < kBookings; ++n) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{B%1}"_s.arg(n);
        b->Codice = u"24.%1"_s.arg(n);
        b->OspiteNome = u"Ospite "_s + QString::number(n % 3000);
        const TDateTime from = a_base + (n % 140);
        const int days = n % 5 == 0 ? 60 : n % 14;
        b->ImpostaPermanenza(from, true, from + days, true);
        b->ImpostaStato_Force(n % 10 == 0 ? TPOTipo_Enum::POTipo_Prenotazione_Annullata : TPOTipo_Enum::POTipo_Prenotazione);
        b->TotaleDaPagare = Currency(300 + n % 700);
        for (int k = 0; k < kPaymentsPerBooking; ++k) {
            auto p = std::make_unique<TPrenotazione_Pagamento>();
            p->Id = u"{P%1.%2}"_s.arg(n).arg(k);
            p->PosizioneOrdinale = k + 1;
            const TDateTime when = from + k + (n % 97) / 97.0;
            p->DataOraRegistrazione = when;
            p->DataOraOperazione = when;
            p->Importo = k == 2 && n % 7 == 0 ? Currency(-20) : Currency(50 + (n * 7 + k) % 400);
            p->Causale = p->Importo < Currency() ? 19 : 1;
            b->GetPagamentiList()->Add(std::move(p));
        }
        b->TotalePagato = Currency(100);
        b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
        out->Add(std::move(b));
    }
    return out;
}

}  // namespace PaymentsSummaryRealClock_Bench_detail

using namespace PaymentsSummaryRealClock_Bench_detail;

static void BM_PaymentsSummary_Totals_RealClock(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TClock::SetFixedNow(0);
    const TDateTime base = TClock::Today() - 70;
    const TDateTime end = base + 200;
    const auto season = Season(base);
    const TBookingFilters filter(false, base, end);
    const TRiepilogoPagamenti_Calcolo calcolo = TRiepilogoPagamenti_Controller::CreateViewModels(season.get(), &filter);
    const QList<TPrenotazione*>& filtered = calcolo.FilteredBookings;
    const QHash<QString, int32_t>* visible = calcolo.VisibleBookingsID.get();
    TPeriodoPagamenti periodo;
    periodo.DataDa = filter.GetDateStart();
    periodo.DataA = filter.GetDateEnd();
    double op = 0, floor = 0, clienti = 0, letturaMs = 0, mesiMs = 0, periodiMs = 0, floorCollation = 0, floorSort = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // As the screen shows its three totals: the per-customer page's reload on a task of its own,
        // while the caller fills the months and the days; the op ends when both are done.
        TRiepilogoTotaliPerCliente_Filter f;
        f.SetObservedDateStart(base);
        f.SetObservedDateEnd(end);
        f.SetObservedDayForSlots(TClock::Today());
        TRiepilogoTotaliPerCliente_Filter vuoto;
        vuoto.SetObservedDateStart(base);
        vuoto.SetObservedDateEnd(end);
        TRiepilogoTotaliPerCliente_Righe perCliente;
        std::thread clientiThread([&] {
            QElapsedTimer c;
            c.start();
            perCliente = TRiepilogoTotaliPerCliente_Grid_Controller::CreaRighe(
                filtered, visible, f, vuoto, true, TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart, true);
            clienti = double(c.nsecsElapsed()) / 1e6;
        });
        // As the screen fills its two pages: the filter's days, one walk read by both.
        const TRiepilogoTotaliPerPeriodo_Lettura lettura = TRiepilogoTotaliPerPeriodo_Lettura::Leggi(filtered, visible, periodo);
        letturaMs = double(t.nsecsElapsed()) / 1e6;
        TRiepilogoTotaliPerMese_List perMese;
        perMese.CreaRiepilogo(lettura);
        const auto mesi = perMese.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true);
        mesiMs = double(t.nsecsElapsed()) / 1e6 - letturaMs;
        TRiepilogoTotaliPerGiorno_List perGiorno;
        perGiorno.CreaRiepilogo(lettura);
        const auto giorni = perGiorno.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, false);
        periodiMs = double(t.nsecsElapsed()) / 1e6;
        clientiThread.join();
        op = double(t.nsecsElapsed()) / 1e6;
        const QList<TRiepilogoTotaliPerCliente_Item*>& righe = perCliente.Items;
        benchmark::DoNotOptimize(righe.constData());
        benchmark::DoNotOptimize(mesi.constData());
        benchmark::DoNotOptimize(giorni.constData());
        if (righe.isEmpty() || mesi.isEmpty() || giorni.isEmpty()) state.SkipWithError("empty summary");

        t.restart();
        std::unordered_map<int64_t, int64_t> perDay;
        struct TLinea {
            int64_t Giorno;
            int32_t Nome;  // the distinct name's index, then its rank
            int64_t Soldi;
            const TPrenotazione* B;
        };
        std::vector<TLinea> linee;
        linee.reserve(size_t(filtered.size()));
        QHash<QString, int32_t> nomi;
        std::vector<QString> distinti;
        for (TPrenotazione* b : filtered) {
            const TDateTime first = DateTimeCore::DateOf(b->DataOraDa());
            const TDateTime last = DateTimeCore::DateOf(b->DataOraA());
            if (first <= end && last >= base) {
                auto it = nomi.find(b->OspiteNome);
                if (it == nomi.end()) {
                    it = nomi.insert(b->OspiteNome, int32_t(distinti.size()));
                    distinti.push_back(b->OspiteNome);
                }
                linee.push_back({int64_t(first), it.value(), b->TotaleDaPagare.Raw(), b});
            }
            for (const auto& p : *b->GetPagamentiList()->LIST()) perDay[int64_t(p->DataOraOperazione)] += p->Importo.Raw();
        }
        const qint64 passAt = t.nsecsElapsed();
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> chiavi;
        chiavi.reserve(distinti.size());
        for (const QString& nome : distinti) chiavi.push_back(collator.sortKey(nome));
        std::vector<int32_t> ordine(distinti.size());
        for (size_t n = 0; n < ordine.size(); ++n) ordine[n] = int32_t(n);
        std::sort(ordine.begin(), ordine.end(),
                  [&chiavi](int32_t a, int32_t b) { return chiavi[size_t(a)].compare(chiavi[size_t(b)]) < 0; });
        std::vector<int32_t> rango(distinti.size());
        for (size_t n = 0, r = 0; n < ordine.size(); ++n) {
            if (n > 0 && chiavi[size_t(ordine[n - 1])].compare(chiavi[size_t(ordine[n])]) != 0) ++r;
            rango[size_t(ordine[n])] = int32_t(r);
        }
        const qint64 collationAt = t.nsecsElapsed();
        for (TLinea& l : linee) l.Nome = rango[size_t(l.Nome)];
        std::stable_sort(linee.begin(), linee.end(), [](const TLinea& a, const TLinea& b) {
            if (a.Giorno != b.Giorno) return a.Giorno < b.Giorno;
            if (a.Nome != b.Nome) return a.Nome < b.Nome;
            return a.Soldi < b.Soldi;
        });
        floor = double(t.nsecsElapsed()) / 1e6;
        floorCollation = double(collationAt - passAt) / 1e6;
        floorSort = double(t.nsecsElapsed() - collationAt) / 1e6;
        benchmark::DoNotOptimize(linee.data());
        benchmark::DoNotOptimize(perDay.size());
    }
    state.counters["payments"] = double(kBookings * kPaymentsPerBooking);
    state.counters["customers_ms"] = clienti;
    state.counters["months_days_walk_ms"] = letturaMs;
    state.counters["months_ms"] = mesiMs;
    state.counters["days_ms"] = periodiMs - letturaMs - mesiMs;
    state.counters["months_days_ms"] = periodiMs;
    state.counters["op_ms"] = op;
    state.counters["floor_ms"] = floor;
    state.counters["floor_collation_ms"] = floorCollation;
    state.counters["floor_sort_ms"] = floorSort;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_PaymentsSummary_Totals_RealClock)->Unit(benchmark::kMillisecond)->Iterations(3);
