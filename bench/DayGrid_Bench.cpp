// The one-day grid of spots with its CSV at a large beach: 3,000 spots, 20,000 bookings over a
// 120-day season (stays of 1 to 14 days, one booking in ten on two spots, a few no-shows), about
// 1,300 of them on the day. The operation: the bookings around the day found, the summary of
// yesterday, today and tomorrow with the resources and their changes, the view model over the
// 3,000 spot ids, the CSV built and saved. The floor: the same bookings found, one line per booked
// spot of the day with its texts, written to a file as UTF-16.
#include <benchmark/benchmark.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "BenchProject_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace DayGrid_Bench_detail {

constexpr int kPosti = 3000;
constexpr int kPrenotazioni = 20000;

struct TScenaGriglia {
    TScenaGriglia() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0));
        BenchBeach_SpiaggiaDelProgetto(kPosti, 6, [this](TCellaNelSettore& c, int n) {
            c.FilaPerListino = (n % 100) / 10 + 1;
            FPosti << c.CellaId;
        });
        std::mt19937 rng(54);
        const TDateTime inizio = DateTimeCore::EncodeDate(2024, 6, 1);
        for (int n = 0; n < kPrenotazioni; ++n)
            FList.Add(BenchBeach_PrenotazioneDellaStagione(rng, n, u"{P%1}"_s.arg(n), u"Ospite \"%1\"; Figli"_s.arg(n * 7919 % 20000),
                                                           inizio, 120, kPosti, u"{BENCH}"_s));
    }
    QList<const TPrenotazione*> Intorno(TDateTime a_giorno) const {
        const QList<TPrenotazione*> pp = TElencoDi_Prenotazione::Estrai_Aprile2016(
            &FList, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO, a_giorno - 1, a_giorno + 1);
        return QList<const TPrenotazione*>(pp.cbegin(), pp.cend());
    }

    TElencoDi_Prenotazione FList;
    QStringList FPosti;
    QTemporaryDir FCartella;
};

TScenaGriglia& Scena() { return BenchBeach_Scena<TScenaGriglia>("DayGrid_Bench"); }

void Scrivi(const QString& a_path, const QString& a_testo) {
    QFile f(a_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write("\xFF\xFE", 2);
    f.write(reinterpret_cast<const char*>(a_testo.utf16()), a_testo.size() * 2);
}

}  // namespace DayGrid_Bench_detail

using namespace DayGrid_Bench_detail;

static void BM_DayGrid_SummaryViewModelCsv(benchmark::State& state) {
    TScenaGriglia& s = Scena();
    const TDateTime giorno = DateTimeCore::EncodeDate(2024, 7, 10);
    const QString percorso = s.FCartella.path() + u"/griglia.csv"_s, pavimento = s.FCartella.path() + u"/pavimento.csv"_s;
    qsizetype righe = 0, prenotazioni = 0;
    BenchBesideFloor(
        state,
        [&] {
            const QList<const TPrenotazione*> pp = s.Intorno(giorno);
            TSummary_All summary;
            summary.CreaRiepilogoDifferenze(giorno, pp);
            const auto vm = TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory::CreateVM(summary, s.FPosti);
            TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV csv;
            csv.CreateCSV(vm.get(), {});
            csv.SaveToFile(percorso);
            righe = vm->GetRowsCount(QString());
            prenotazioni = pp.size();
        },
        [&] {
            const QList<const TPrenotazione*> pp = s.Intorno(giorno);
            QString t;
            for (const TPrenotazione* p : pp)
                for (const auto& pos : p->PosizioniSullaSpiaggia()->List())
                    if (DateTimeCore::DateOf(pos->DataDa) <= giorno && giorno <= DateTimeCore::DateOf(pos->DataA))
                        t += pos->CellaId + u';' + p->Codice + u';' + p->OspiteNome + u';' + p->OspiteTelefono() +
                             u';' + p->OspiteEmail() + u'\n';
            Scrivi(pavimento, t);
        });
    state.counters["rows"] = double(righe);
    state.counters["bookings_around_day"] = double(prenotazioni);
}
BENCHMARK(BM_DayGrid_SummaryViewModelCsv)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
