// The list of an earlier season's imported bookings over 20,000 bookings: the load of the local
// JSON files (bookings and the earlier project) and one filter refresh (a season, two days or
// more, a guest name; guest-name order; one row text per booking), as the list's tasks run them.
// Floors measured in the same process: for the load, the bookings file read and parsed as JSON,
// which any load must do; for the refresh, one pass that copies every booking's guest name.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>
#include <random>
#include <vector>

#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportedBooking_ListView_Model_Unit.h"
#include "CacheDeiDatiSulServer/ImportedProjectAndBookings_Data_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportedBookings_List_Bench_detail {

constexpr int kBookings = 20000;

// Both benchmarks share one instance: the constructor writes the generated bookings to disk and
// reads them back. The load benchmark then uses only Nomi to read the file again, while the
// refresh benchmark works on the list held in Dati.
struct TFiles {
    std::shared_ptr<const TImportPrevEmbeddedVersionLocalJSONFileNames> Nomi;
    std::shared_ptr<const TImportedProjectAndBookings_Data> Dati;
    bool Ok = false;

    TFiles() {
        BenchBeach_PreparaAmbiente("imported_bookings_bench");
        Nomi = std::make_shared<const TImportPrevEmbeddedVersionLocalJSONFileNames>(2023);
        TElencoDi_Prenotazione list;
        // The fixed seed repeats the same dates, lengths and names on each run; only the ids
        // differ, being new GUIDs.
        std::mt19937 rng(84);
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = TQBX_GUIDHelper::NewGUID_AsString();
            b->Codice = u"P%1"_s.arg(i);
            // Indexes 0, 5, 10 and so on fall in 2024: 4,000 of the 20,000, which leaves 16,000
            // for the 2023 season that the refresh asks for.
            const int anno = i % 5 == 0 ? 2024 : 2023;
            const TDateTime da = DateTimeCore::EncodeDate(anno, 5, 15) + int(rng() % 120);
            b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
            // The draw is 0 to 9, so a stay covers 1 to 10 days; a draw of 0 ends on its first day
            // and gives the two-days filter something to drop.
            b->ImpostaPermanenza(da, true, da + int(rng() % 10), true);
            // Multiples of 7 keep an empty guest name, 2,858 bookings in all, for the name filter
            // to drop. They also skip the draw, so changing this test shifts every later random
            // value.
            if (i % 7 != 0) b->OspiteNome = u"Ospite %1"_s.arg(int(rng() % 9000));
            b->TotaleAdulti = int(rng() % 4);
            b->TotaleBambini = int(rng() % 3);
            b->DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 1, 1);
            list.Add(std::move(b));
        }
        Ok = TCalvexa_Prenotazione_JsonWriter::SalvaFileLocale(&list, Nomi->GetFilePathAndName_DatiJSON());
        Dati = Carica();
    }
    // Makes a new data object on each call, so no load finds the lists of an earlier one. The
    // results of the two loads are dropped here; callers judge success by Bookings(), which they
    // test for null.
    std::shared_ptr<const TImportedProjectAndBookings_Data> Carica() const {
        auto d = std::make_shared<TImportedProjectAndBookings_Data>(Nomi);
        (void)d->Project_Load();
        (void)d->Bookings_Load();
        return d;
    }
};

// Built on the first call, which both benchmarks make before their measured part, so generating
// and writing the bookings is not timed.
TFiles& Files() {
    static TFiles f;
    return f;
}

void BM_ImportedBookings_Load(benchmark::State& state) {
    TFiles& f = Files();
    if (!f.Ok) {
        state.SkipWithError("bookings file not written");
        return;
    }
    int rows = 0;
    BenchBesideFloor(
        state,
        [&] {
            const auto d = f.Carica();
            rows = d->Bookings() ? d->Bookings()->Count() : 0;
            benchmark::DoNotOptimize(d.get());
        },
        [&] {
            QFile file(f.Nomi->GetFilePathAndName_DatiJSON());
            if (!file.open(QIODevice::ReadOnly)) return;
            const std::unique_ptr<TJSONValue> v = TJSONValue::ParseJSONValue(file.readAll());
            benchmark::DoNotOptimize(v.get());
        },
        "load_ms", "floor_read_parse_ms");
    // Checked after the runs, on the count of the last load; a null list counted as 0 also ends
    // here.
    if (rows != kBookings) state.SkipWithError("not every booking was loaded");
    state.counters["bookings"] = rows;
}
BENCHMARK(BM_ImportedBookings_Load)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ImportedBookings_FilterRefresh(benchmark::State& state) {
    TFiles& f = Files();
    // Ok covers only the writing of the file, so the list read back is tested as well.
    if (!f.Ok || !f.Dati || !f.Dati->Bookings()) {
        state.SkipWithError("bookings not loaded");
        return;
    }
    TBookingsFilter filtro;
    filtro.FSeasonYear = 2023;
    filtro.FTwoOrMoreDays = true;
    filtro.FGuestNameMustExists = true;
    size_t rows = 0;
    BenchBesideFloor(
        state,
        [&] {
            // Selecting the bookings and making their rows are timed together as one refresh.
            const std::vector<TListViewBookingRowViewModel> r = TListViewBookingRowViewModelFactory::CreateRowsViewModels(
                TBookingsFilterHelper::GetVisibleBookings(filtro, f.Dati->Bookings()));
            rows = r.size();
            benchmark::DoNotOptimize(r.data());
        },
        [&] {
            std::vector<QString> nomi;
            // Reserved up front so the floor pays for no regrowth. Copying a QString shares its
            // text, so the pass costs little more than a reference count per name.
            nomi.reserve(size_t(kBookings));
            for (const auto& b : f.Dati->Bookings()->List())
                if (b) nomi.push_back(b->OspiteNome);
            benchmark::DoNotOptimize(nomi.data());
        },
        "refresh_ms", "floor_names_ms");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ImportedBookings_FilterRefresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace ImportedBookings_List_Bench_detail
