// The packages list of the add-booking wizard's package step, as the wizard shows it every time
// it reaches the step: 100 packages priced for the purchase row of a 120-day stay (on a copy of
// the purchase, each with its explanation), sorted by price and drawn into the list. The floor is
// the bare price look-up of the same 100 price lists for the stay's days and price-list row.
#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "../BenchBeach_Support.h"
#include "../BenchBesideFloor_Support.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace EmbeddedPackages_Bench_detail {

// Times a refill of the embedded packages list against direct price look-ups, on data installed in
// the application's shared root. Seasons, topology and packages go in first, and then the purchase
// and the list are built on top of them. Each package holds a deep copy of its price list while
// the originals stay in a vector for the floor, so both sides price from equal tables. The
// counters reported after the timing tell how many rows and look-ups came back with a price.
constexpr int kPacchetti = 100;
constexpr int kGiorni = 120;
// Falls in the second band of the grid, rows 6 to 10. The beach's cells and the floor's look-up
// both use it, so the two sides ask for the same band.
constexpr int kFila = 7;

// A price list by days (1 to 60) for price-list rows 1-5, 6-10, ... in every season of 2024.
std::unique_ptr<TListino_List> ListinoPerGiorni(int a_base) {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{EMB}"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    // The columns end at 60 days, half of kGiorni, so no single column covers the whole stay.
    constexpr int kColonne = 60, kRighe = 4;
    g.ImpostaNumeroDiColonneRighe(kColonne, kRighe);
    for (int c = 0; c < kColonne; ++c) g.ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
    for (int r = 0; r < kRighe; ++r) {
        g.ImpostaRiga(r, QString(), 5 * r + 1, 5 * r + 5, QString());
        // The price grows by 9 a day and by 1 a band: base 20 at c = 2, r = 1 gives 20 + 18 + 1 =
        // 39.
        for (int c = 0; c < kColonne; ++c) (void)g.ScriviCella(r, c, true, Currency(a_base + 9 * c + r));
    }
    TListino_GrigliaPrezzi date;
    date.SetGrigliaPrezziId(u"{EMB-D}"_s);
    auto l = std::make_unique<TListino_List>();
    l->SetAbilitato(true);
    l->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    // The four season ids share one price grid, so the price does not depend on the season a day
    // falls in.
    for (const QString& s : {u"{B}"_s, u"{L}"_s, u"{A}"_s, u"{C}"_s}) (void)l->AddOrUpdate(QString(), s, true, true, &g, true, false, &date);
    return l;
}

// Makes one purchase row. a_parent is the a_num of the row it hangs from, 0 for a row with no
// parent; the length is fixed at kGiorni days.
std::unique_ptr<TAcquisti_RowModel> Riga(TModelType a_tipo, const QString& a_id, int32_t a_num, int32_t a_parent, TDateTime a_da) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = a_id;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_parent;
    r->Qta = 1;
    r->DataDa = a_da;
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, kGiorni, 0);
    return r;
}

void BM_EmbeddedPackages_Price100Packages_120DayStay(benchmark::State& state) {
    BenchBeach_PreparaAmbiente("calvexa_bench_ui");
    const std::shared_ptr<const TStagioni> stagioni = BenchBeach_Stagioni2024(15);
    // The lambda holds its own shared pointer, which keeps the seasons alive for as long as the
    // accessor is installed.
    TStagioniApplicazione::SetAccessor([stagioni] { return stagioni; });
    TCalvexa& root = TCalvexa::Instance();
    auto topologia = std::make_unique<TTopologia>();
    auto spiaggia = std::make_unique<TSpiaggia>();
    BenchBeach_RiempiSpiaggia(spiaggia.get(), 100, 1, [](TCellaNelSettore& a_c, int) { a_c.FilaPerListino = kFila; });
    (void)topologia->Spiagge()->Add(std::move(spiaggia));
    root.ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    // The topology has just been replaced, so price-list rows remembered from an earlier one must
    // go before anything is priced.
    TSpot_PriceListRow_Helper::Cache_Clear();

    TCalvexa_NuoviElenchi elenchi;
    elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    std::vector<std::unique_ptr<TListino_List>> listini;
    for (int i = 0; i < kPacchetti; ++i) {
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(u"{EMB-PK-%1}"_s.arg(i));
        pk->SetNome(u"Pacchetto %1"_s.arg(i));
        pk->SetSpiaggiaId(u"{BENCH}"_s);
        // Every package gets a different value; from i = 64 the sum carries out of the lowest byte
        // into the next.
        pk->SetColore(0xFF2060C0u + uint32_t(i));
        // 37 and 100 share no factor, so the hundred bases are 20 to 119, each once and out of
        // order (20, 57, 94, 31, ...), which leaves the sort by price real work and no ties
        // between bases.
        listini.push_back(ListinoPerGiorni(20 + (i * 37) % 100));
        pk->PrezzoNuovo()->DeepCopyFrom(listini.back().get());
        (void)elenchi.Pacchetti->Add(std::move(pk));
    }
    root.SostituisciElenchi(std::move(elenchi));
    // Read back from the root because elenchi has been moved from. These are plain pointers to
    // packages the root owns, so its lists must not be replaced while they are in use.
    const QList<TPacchetto*> pacchetti = root.Pacchetti()->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato);

    const TDateTime inizio = DateTimeCore::EncodeDate(2024, 5, 15);
    TPOS_Acquisto acquisto;
    acquisto.Add(Riga(TModelTypes::Posto, u"{C17}"_s, 1, 0, inizio));
    // Row 2 hangs from the spot in row 1, and 2 is the number later passed to Aggiorna.
    acquisto.Add(Riga(TModelTypes::Pacchetto, pacchetti.front()->PacchettoId(), 2, 1, inizio));

    TFrame_Pacchetti_ElencoEmbedded lista;
    lista.resize(520, 700);
    lista.PreparaPer_AggiungiPrenotazione_Popup();
    lista.show();
    // Kept outside the lambda so that the last floor pass can be reported as a counter.
    int prezzati = 0;
    BenchBesideFloor(
        state,
        [&] {
            lista.Aggiorna(&acquisto, 2, pacchetti, TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ);
            benchmark::DoNotOptimize(lista.lvElenco()->Count());
        },
        [&] {
            Currency somma;
            // Reset on each pass, so the counter gives the count of one pass and not a running
            // total.
            prezzati = 0;
            for (const auto& l : listini) {
                const auto r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(l.get(), inizio, kGiorni, kFila);
                somma += r.Prezzo;
                prezzati += r.RisultatoValido ? 1 : 0;
            }
            benchmark::DoNotOptimize(somma);
        });
    int conPrezzo = 0;
    // Counts the rows whose detail text shows a price; a list filled without prices would show up
    // here as a low priced_rows.
    for (int i = 0; i < lista.lvElenco()->Count(); ++i)
        conPrezzo += lista.lvElenco()->Item(i)->Detail().startsWith(u"PREZZO: "_s) ? 1 : 0;
    state.counters["rows"] = double(lista.lvElenco()->Count());
    state.counters["priced_rows"] = double(conPrezzo);
    state.counters["priced_floor"] = double(prezzati);
    // Row 2 must still name the first package after all the others were tried in its place; if
    // not, the run is reported as an error.
    if (acquisto.Trova_NumProgr(2)->ModelId != pacchetti.front()->PacchettoId()) state.SkipWithError("the purchase changed");
    lista.PrimaDiChiamareFree();
    // Drops the accessor and its hold on the seasons, so that code run later in the same process
    // does not pick them up.
    TStagioniApplicazione::SetAccessor(nullptr);
}
BENCHMARK(BM_EmbeddedPackages_Price100Packages_120DayStay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace EmbeddedPackages_Bench_detail
