// The server's answer of bookings read into bookings: fifty and a thousand changed ones (a peer's
// merge) and a season of 100,000 (a reading from the server), of one to three spots each on a
// beach of 20,000 spots, with as many guests as spots. The op is the parse as the queue's thread
// makes it (every section of the answer, the bookings built). The floor is the least any reading
// of these lines must do: every line read from the text and cut into its fields where they lie,
// nothing copied and no booking built.
#include <benchmark/benchmark.h>

#include <QIODevice>
#include <QTextStream>
#include <QUuid>
#include <random>

#include "App/BookingEventsParser_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace {

QString BookingEventsParse_Risposta(int a_bookings) {
    constexpr int kPosti = 20000;
    QStringList celle;
    for (int i = 0; i < kPosti; ++i) celle << QUuid::createUuidV5(QUuid(), u"cella %1"_s.arg(i)).toString(QUuid::WithBraces).toUpper();
    std::mt19937 rng(29);
    const TDateTime inizio = EncodeDate(2024, 6, 1);
    TBookingEvents_List eventi;
    eventi.LastModifiedBookingEventsId = 4242;
    // Today within the season: the bookings are current ones, sent with their spots.
    TClock::SetFixedNow(EncodeDate(2024, 7, 10) + 10.5 / 24);
    for (int i = 0; i < a_bookings; ++i) {
        const TDateTime da = inizio + int(rng() % 110);
        const TDateTime a = da + int(rng() % 14);
        const int cella = int(rng() % kPosti);
        auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithBraces).toUpper(),
                                         da, a, celle[cella]);
        BenchBeach_PostiAccanto(b.get(), celle, cella, 1 + int(rng() % 3));
        b->Codice = u"F%1"_s.arg(i);
        b->OspiteNome = u"Ospite %1"_s.arg(i % kPosti);
        b->TotaleAdulti = 2;
        b->TotaleResiduo = Currency(10 * int(rng() % 9));
        const auto e = TBookingEvents_Factory::FromModel(b.get());
        for (auto* x : e->GetSortedArray()) eventi.Add(x->DeepClone());
    }
    TClock::SetFixedNow(0);
    return TBookingEvents_Factory::Events_to_String(&eventi);
}

void BM_BookingEvents_Parse(benchmark::State& state) {
    const int bookings = int(state.range(0));
    const QString risposta = BookingEventsParse_Risposta(bookings);
    int64_t lette = 0, campi = 0;
    BenchBesideFloor(
        state,
        [&] {
            const auto esito = BookingEventsParserJSON_Crea(risposta);
            lette = esito->GetBookingListRef() ? esito->GetBookingListRef()->Count() : -1;
        },
        [&] {
            QString testo = risposta;
            QTextStream sr(&testo, QIODevice::ReadOnly);
            QString riga;
            campi = 0;
            while (sr.readLineInto(&riga))
                for ([[maybe_unused]] const QStringView campo : QStringView(riga).tokenize(u';')) ++campi;
            benchmark::DoNotOptimize(campi);
        });
    if (lette != bookings) state.SkipWithError("the bookings were not all read");
    state.counters["bookings"] = double(bookings);
    state.counters["lines"] = double(campi) / 21;
    state.counters["answer_mb"] = double(risposta.size()) * 2 / 1e6;
}

}  // namespace

BENCHMARK(BM_BookingEvents_Parse)->Arg(50)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BookingEvents_Parse)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
