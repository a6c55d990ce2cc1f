// The printed QR codes of a 3,000-spot beach packed into one zip at the size the screen saves
// them (2400 pixels a side at scale 1). Beside it, the floor: the same 3,000 texts signed and
// drawn into their images, without PNG files or the archive. Reported per beach and per code.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "App/QRCode_PostiSpiaggia_Genera_Unit.h"
#include "Model/QRCode_PostoSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Split evenly over ten sectors, so it has to stay a multiple of ten or the beach ends up with
// fewer spots than this.
constexpr int kSpots = 3000;

// Builds ten sectors, A to J, of 300 spots each, and hands the caller sole ownership of the whole
// tree.
std::unique_ptr<TTopologia> LargeBeach() {
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = u"{S1}"_s;
    spiaggia->Codice = u"L"_s;
    spiaggia->Nome = u"Lido grande"_s;
    spiaggia->VersioneEditor = 2;
    for (int s = 0; s < 10; ++s) {
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = u"{SET-%1}"_s.arg(s);
        settore->SettoreCodice = QString(QChar(u'A' + s));
        settore->TipoCella = 11;
        for (int i = 0; i < kSpots / 10; ++i) {
            auto c = std::make_unique<TCellaNelSettore>();
            // Zero padding gives each spot a unique id in GUID form: sector 3, index 42 becomes
            // {00000003-0000-4000-8000-000000000042}.
            c->CellaId = u"{%1-0000-4000-8000-%2}"_s.arg(s, 8, 10, QChar(u'0')).arg(i, 12, 10, QChar(u'0'));
            c->TipoCella = 11;
            c->Codice = settore->SettoreCodice + QString::number(i + 1);
            c->NumeroNelSettore = i + 1;
            // Each sector fills ten rows of thirty, so no two share a row: sector 3, index 42
            // lands in row 32, column 13, at position 520, 1280.
            c->RigaFisica = s * 10 + i / 30 + 1;
            c->Colonna = i % 30 + 1;
            c->Visibile = true;
            c->Layout_PosX = float(c->Colonna * 40);
            c->Layout_PosY = float(c->RigaFisica * 40);
            settore->Add(std::move(c));
        }
        spiaggia->Settori()->Add(std::move(settore));
    }
    auto t = std::make_unique<TTopologia>();
    (void)t->Spiagge()->Add(std::move(spiaggia));
    return t;
}

void BM_SpotQR_Zip_3000Codes(benchmark::State& state) {
    BenchBeach_PreparaAmbiente("calvexa_bench");  // captions need fonts
    const auto topo = LargeBeach();
    QTemporaryDir out;
    TQRCode_Draw_PostiSpiaggia_Personalizzazione scelte;
    scelte.NomeDelLido = u"Bagno Aurora"_s;
    scelte.EmettiTestoInBasso = true;
    // Read once ahead of the measurement, so the floor pays for signing and drawing but not for
    // loading the keys.
    const auto chiavi = TQRCode_PostoSpiaggia_Chiavi::Leggi();
    QList<const TCellaNelSettore*> posti;
    // These are plain pointers into topo, which must therefore outlive the list.
    for (const TCellaNelSettore* c : topo->Spiagge()->Find(u"{S1}"_s)->GeneraArrayCelle_Visibili_OrdinatePerXY()) posti << c;
    int immagini = 0;
    bool ok = true;
    BenchBesideFloor(
        state,
        [&] {
            // Every run writes to the same path inside the temporary directory, which is deleted
            // with its contents when the function ends.
            const auto r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, u"{S1}"_s, scelte, out.filePath(u"codes.zip"_s), {}, 2400);
            ok = ok && r.Ok;
            immagini = r.Immagini;
        },
        [&] {
            for (const TCellaNelSettore* c : posti) {
                // Uses the same choices and the same 2400 pixels as the zip, otherwise the two
                // times could not be compared.
                const QImage img = TQRCode_PostiSpiaggia_Genera::Disegna(
                    TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(c, scelte, chiavi),
                    TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(c, scelte), 2400);
                benchmark::DoNotOptimize(img.constBits());
            }
        },
        "zip_ms", "floor_ms");
    // One failed run is enough to report an error, and so is an image count in the last run that
    // differs from the number of codes the floor draws.
    if (!ok || immagini != int(posti.size())) state.SkipWithError("generation failed");
    // Reads the counter under the name passed to BenchBesideFloor, so the two must change
    // together. The lower bound of one avoids dividing by zero on an empty list; 60,000 ms over
    // 3,000 codes would give 20 ms each.
    state.counters["per_code_ms"] = state.counters["zip_ms"] / double(std::max<qsizetype>(1, posti.size()));
    state.counters["floor_per_code_ms"] = state.counters["floor_ms"] / double(std::max<qsizetype>(1, posti.size()));
}
BENCHMARK(BM_SpotQR_Zip_3000Codes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
