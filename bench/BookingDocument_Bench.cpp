// The text forms a beach-state reading goes through for every booking of a period: the booking
// document written and read back (the embedded database's text column), and a section of
// booking events read line by line (the LAN server's answer, about 3 lines per booking).
#include <benchmark/benchmark.h>

#include <QString>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A booking of a week on two spots with two resource rows and two payments.
std::unique_ptr<TPrenotazione> Booking(int a_n) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B%1}"_s.arg(a_n);
    // The number is padded with zeros to six digits, so a_n 1 gives 24.000001.M.
    b->Codice = u"24.%1.M"_s.arg(a_n, 6, 10, QLatin1Char('0'));
    b->OspiteNome = u"Rossi Niccolò"_s;
    b->ImpostaPermanenza(DateTimeCore::EncodeDateTime(2024, 7, 1, 0, 0, 0, 0), true,
                         DateTimeCore::EncodeDateTime(2024, 7, 7, 0, 0, 0, 0), true);
    b->ClienteNellaPO()->Richieste = u"Prima fila"_s;
    for (int s = 0; s < 2; ++s) {
        // Two neighbouring ids per booking keep the spots of different bookings apart: a_n 0 gets
        // {A0} and {A1}, a_n 1 gets {A2} and {A3}.
        const QString cella = u"{A%1}"_s.arg(a_n * 2 + s);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = cella;
        p->NumeroDiAdulti = 2;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->RisorsaId = BookingEvent_ChairResourceId();
        // The resource row carries the same cell id as the position added above, which ties the
        // chairs to their spot.
        r->CellaId = cella;
        r->QtaTotale = 2;
        b->Risorse()->Add_JSONReader(std::move(r));
        auto pg = std::make_unique<TPrenotazione_Pagamento>();
        pg->Importo = Currency::FromInt64(50);
        pg->DataOraOperazione = DateTimeCore::EncodeDateTime(2024, 6, 20, 10, 0, 0, 0);
        // One payment of 50 is added per turn, so a booking ends with two, 100 in total.
        b->GetPagamentiList()->Add(std::move(pg));
    }
    return b;
}

void BM_BookingDocument_WriteAndRead(benchmark::State& state) {
    // Fixed before the booking is built, so that code asking TClock for the time gets the same
    // moment in every run, a month before the stay begins.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 0));
    const auto b = Booking(1);
    for (auto _ : state) {
        const QString text = TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), false);
        // A new target in each pass means the reader starts from an untouched booking; making and
        // destroying it is part of the measured time.
        TPrenotazione back;
        benchmark::DoNotOptimize(TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(text, &back));
    }
    // Put back to 0 so that benchmarks run later in this process do not inherit 1 June 2024.
    TClock::SetFixedNow(0);
}
BENCHMARK(BM_BookingDocument_WriteAndRead);

void BM_BookingEvents_ReadSection(benchmark::State& state) {
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 0));
    TBookingEvents_List all;
    for (int n = 0; n < int(state.range(0)); ++n) {
        const auto b = Booking(n);
        const auto events = TBookingEvents_Factory::FromModel(b.get());
        // The events of one booking go out of scope at the end of the turn, so the collecting list
        // gets clones.
        for (const auto& e : events->List()) all.Add(e->DeepClone());
    }
    // Written once before the loop, which leaves only the reading in the measured time.
    const QString text = TBookingEvents_Factory::Events_to_String(&all);
    for (auto _ : state) {
        int64_t lastId = 0;
        const auto list = TBookingEvents_Factory::String_to_BookingList(text, lastId);
        benchmark::DoNotOptimize(list.get());
    }
    // An item is one event, not one booking, so the rate shown is events read per second.
    state.SetItemsProcessed(state.iterations() * all.Count());
    TClock::SetFixedNow(0);
}
BENCHMARK(BM_BookingEvents_ReadSection)->Arg(500)->Arg(2000);

}  // namespace
