// The tableau of a 3,000-spot beach over a 184-day season with 20,000 bookings: the model, then
// the page written from it (its size reported as a counter); and one spot code drawn by the QR
// controller and read back with ZBar. Each beside its floor, the least any implementation must do:
// for the model, every booked day put into a spot-by-day table found through a spot-id hash; for
// the page, a text of the same length appended in cell-sized pieces; for the code, the bare symbol
// from libqrencode, its modules set in a grey buffer and that buffer scanned by ZBar.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QImage>
#include <QLocale>
#include <memory>
#include <qrencode.h>
#include <vector>
#include <zbar.h>

#include "BenchBesideFloor_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"
#include "Tableau_Season_Support.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Tableau_Bench_detail {

using namespace tableauseason_bench;

// The floor of the model: one hash of the spot ids, then every day of every booking's spot
// written into its cell of a spots-by-days table.
size_t ModelFloor(const TElencoDi_Prenotazione& a_list, const TSpiaggia& a_beach, TDateTime a_first) {
    QHash<QString, int> rows;
    rows.reserve(kSpots);
    int r = 0;
    for (TSettore* sector : a_beach.Settori()->ToArray())
        for (const auto& c : sector->Celle()->List()) rows.insert(c->CellaId, r++);
    std::vector<int32_t> cells(size_t(r) * kDays, -1);
    int32_t i = 0;
    for (const TPrenotazione* b : a_list.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO)) {
        const int from = int(b->DataOraDa() - a_first);
        const int to = int(b->DataOraA() - a_first);
        for (const TPosizioneSullaSpiaggia* p : b->PosizioniSullaSpiaggia()->ToArray()) {
            const auto it = rows.constFind(p->CellaId);
            if (it == rows.constEnd()) continue;
            for (int d = std::max(0, from); d <= std::min(kDays - 1, to); ++d) cells[size_t(*it) * kDays + size_t(d)] = i;
        }
        ++i;
    }
    return cells.size();
}

void BM_Tableau_Model(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));  // month and day names as the desk has them
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = Beach();
    const auto list = Bookings(first);
    BenchBesideFloor(
        state,
        [&] {
            TTableau_GeneraJSON t;
            t.ImpostaPeriodoDiOsservazione(first, first + kDays - 1, kDays);
            t.Genera(list.get(), beach.get());
            benchmark::DoNotOptimize(t.FCellaId_Ordinate.size());
        },
        [&] { benchmark::DoNotOptimize(ModelFloor(*list, *beach, first)); });
}
BENCHMARK(BM_Tableau_Model)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Tableau_Page(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));  // month and day names as the desk has them
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = Beach();
    const auto list = Bookings(first);
    TTableau_GeneraJSON t;
    t.ImpostaPeriodoDiOsservazione(first, first + kDays - 1, kDays);
    t.Genera(list.get(), beach.get());
    qsizetype size = 0;
    // A cell's worth of markup, appended until the floor's text is as long as the page.
    const QString piece = u"<td class=\"c1\">&nbsp;</td>"_s;
    BenchBesideFloor(
        state,
        [&] {
            TBeachTableauCfg cfg;
            QHash<QString, int32_t> rows;
            const QString page = TTableau_Pagina::Scrivi(&t, cfg, rows);
            size = page.size();
            benchmark::DoNotOptimize(size);
        },
        [&] {
            QString text;
            while (text.size() < size) text += piece;
            benchmark::DoNotOptimize(text.size());
        });
    state.counters["page_chars"] = double(size);
}
BENCHMARK(BM_Tableau_Page)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of a code: the bare symbol, 4 pixels a module with a quiet zone of 4, scanned.
size_t SpotCodeFloor(const QByteArray& a_text) {
    QRcode* q = QRcode_encodeString8bit(a_text.constData(), 0, QR_ECLEVEL_L);
    if (!q) return 0;
    constexpr int kScale = 4, kQuiet = 4;
    const int side = (q->width + 2 * kQuiet) * kScale;
    std::vector<unsigned char> grey(size_t(side) * size_t(side), 255);
    for (int y = 0; y < q->width; ++y)
        for (int x = 0; x < q->width; ++x)
            if (q->data[y * q->width + x] & 1)
                for (int dy = 0; dy < kScale; ++dy)
                    std::fill_n(grey.begin() + ptrdiff_t((y + kQuiet) * kScale + dy) * side + (x + kQuiet) * kScale, kScale, 0);
    QRcode_free(q);
    using namespace zbar;  // the C interface, declared in its namespace for C++
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(side), unsigned(side));
    zbar_image_set_data(image, grey.data(), unsigned(grey.size()), nullptr);
    const int found = zbar_scan_image(scanner, image);
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return size_t(found);
}

void BM_SpotCode_DrawAndDecode(benchmark::State& state) {
    int i = 0;
    size_t decoded = 0, floorDecoded = 0;
    BenchBesideFloor(
        state,
        [&] {
            auto d = TQRCode_Description::CreateDescription(u"CALVEXA SPOT {BEACH} A%1"_s.arg(++i));
            TQRCode_Encoder_Controller_ZXing c;
            c.DrawQRCode(d.get(), nullptr);
            decoded += size_t(TQRCode_Decoder::Decode(c.GetBitmap()).size());
        },
        [&] { floorDecoded += SpotCodeFloor(u"CALVEXA SPOT {BEACH} A%1"_s.arg(i).toUtf8()); });
    // Both sides must have read their codes back, or the times compare nothing.
    if (decoded != size_t(state.iterations()) || floorDecoded != size_t(state.iterations()))
        state.SkipWithError("a code was not read back");
}
BENCHMARK(BM_SpotCode_DrawAndDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace Tableau_Bench_detail
