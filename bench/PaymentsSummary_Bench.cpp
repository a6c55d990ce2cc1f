// The payments summary of a season of 5,000 bookings with three payments each: the view models
// of one computation (the bookings of the period, the payments list, the day items with their
// groups and the grid of the day groups), then the totals per customer, per month and per day
// built from the same bookings. Reported beside a floor measured here (the least any
// implementation must do: one pass over the bookings testing their two days, one pass copying
// each payment's fields into a row, one sort of the same number of integer keys, one hash of
// the days) and the ratio.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerGiorno_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace PaymentsSummary_Bench_detail {

constexpr int kBookings = 5000;
constexpr int kPaymentsPerBooking = 3;
const TDateTime kBase = DateTimeCore::EncodeDate(2024, 5, 1);
const TDateTime kEnd = DateTimeCore::EncodeDate(2024, 9, 30);
const char16_t* const kNomi[] = {u"Rossi", u"Bianchi", u"Esposito", u"Romano", u"Colombo", u"Ricci",
                                 u"Marino", u"Greco", u"Bruno", u"Gallo", u"Conti", u"De Luca"};

// Daily customers and contracts, a tenth cancelled, a refund on every seventh booking.
std::unique_ptr<TElencoDi_Prenotazione> Season() {
    auto out = std::make_unique<TElencoDi_Prenotazione>();
    for (int n = 0; n < kBookings; ++n) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{B%1}"_s.arg(n);
        b->Codice = u"24.%1"_s.arg(n);
        b->OspiteNome = QString::fromUtf16(kNomi[n % 12]) + u" "_s + QString::number(n);
        const TDateTime from = kBase + (n % 140);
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
            p->Descrizione = p->Importo < Currency() ? u"Rimborso"_s : u"Acconto"_s;
            b->GetPagamentiList()->Add(std::move(p));
        }
        b->TotalePagato = Currency(100);
        b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
        out->Add(std::move(b));
    }
    return out;
}

void Report(benchmark::State& state, double a_opMs, double a_floorMs) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
}

struct TBareRow {
    QString Nome;
    TDateTime Quando = 0;
    Currency Importo;
};

}  // namespace PaymentsSummary_Bench_detail

using namespace PaymentsSummary_Bench_detail;

static void BM_PaymentsSummary_Season(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0));
    const auto season = Season();
    const TBookingFilters filter(false, kBase, kEnd);
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TRiepilogoPagamenti_Calcolo calcolo = TRiepilogoPagamenti_Controller::CreateViewModels(season.get(), &filter);
        const qint64 vmAt = t.nsecsElapsed();
        const QList<TPrenotazione*>& filtered = calcolo.FilteredBookings;
        const QHash<QString, int32_t>* visible = calcolo.VisibleBookingsID.get();

        TRiepilogoTotaliPerCliente_Filter clienti;
        clienti.SetObservedDateStart(kBase);
        clienti.SetObservedDateEnd(kEnd);
        clienti.SetObservedDayForSlots(TClock::Today());
        TRiepilogoTotaliPerCliente_List perCliente;
        QList<TPrenotazione*> passed;
        perCliente.CreaRiepilogoPrenotazione(filtered, visible, &clienti, &passed);
        const auto righeClienti = perCliente.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart, true);
        const qint64 clientiAt = t.nsecsElapsed();

        TRiepilogoTotaliPerMese_List perMese;
        perMese.CreaRiepilogo(filtered, visible);
        const auto mesi = perMese.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true);
        TRiepilogoTotaliPerGiorno_List perGiorno;
        perGiorno.CreaRiepilogo(filtered, visible);
        const auto giorni = perGiorno.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, false);
        op = double(t.nsecsElapsed()) / 1e6;
        state.counters["viewmodels_ms"] = double(vmAt) / 1e6;
        state.counters["customers_ms"] = double(clientiAt - vmAt) / 1e6;
        state.counters["month_day_ms"] = op - double(clientiAt) / 1e6;
        benchmark::DoNotOptimize(righeClienti.constData());
        benchmark::DoNotOptimize(mesi.constData());
        benchmark::DoNotOptimize(giorni.constData());
        if (righeClienti.isEmpty() || mesi.isEmpty() || giorni.isEmpty()) state.SkipWithError("empty summary");

        // The floor: the period test, a row per payment, one sort of their keys, a hash of the days.
        t.restart();
        std::vector<TPrenotazione*> inPeriod;
        inPeriod.reserve(size_t(kBookings));
        for (TPrenotazione* b : season->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO)) {
            const TDateTime first = DateTimeCore::DateOf(b->DataOraDa());
            const TDateTime last = DateTimeCore::DateOf(b->DataOraA());
            if ((first >= kBase && first <= kEnd) || (last >= kBase && last <= kEnd)) inPeriod.push_back(b);
        }
        std::vector<TBareRow> bare;
        bare.reserve(inPeriod.size() * kPaymentsPerBooking);
        for (TPrenotazione* b : inPeriod)
            for (const auto& p : *b->GetPagamentiList()->LIST()) bare.push_back({b->OspiteNome, p->DataOraOperazione, p->Importo});
        std::vector<int64_t> keys;
        keys.reserve(bare.size());
        for (const auto& r : bare) keys.push_back(DateTimeCore::ToMSecs(r.Quando));
        std::sort(keys.begin(), keys.end());
        std::unordered_map<int64_t, int64_t> perDay;
        for (const auto& r : bare) perDay[int64_t(r.Quando)] += r.Importo.Raw();
        floor = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(keys.data());
        benchmark::DoNotOptimize(perDay.size());
    }
    TClock::SetFixedNow(0);
    state.counters["bookings"] = double(kBookings);
    Report(state, op, floor);
}
BENCHMARK(BM_PaymentsSummary_Season)->Unit(benchmark::kMillisecond)->Iterations(5);
