// A package's price grid of 50 rows by 120 day columns (6,000 cells) drawn by the grid frame: the
// whole grid built and painted, and the repaint after one cell changes. Floor measured in the
// same process: each cell's rectangle filled and its text drawn on the same picture (the whole
// table, or the one cell), which any drawing of the grid must do.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

#include "../BenchBesideFloor_Support.h"
#include "Foundation/Currency_Unit.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace PackagePriceGrid_Bench_detail {

constexpr int kRighe = 50;
constexpr int kColonne = 120;

struct TScena {
    std::unique_ptr<TListino_GrigliaPrezzi> Griglia;
    std::unique_ptr<TFrame_POS_GrigliaPrezzi> Frame;
    QImage Immagine;
    std::vector<QString> Testi;

    TScena() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Griglia = std::make_unique<TListino_GrigliaPrezzi>();
        Griglia->SetGrigliaPrezziId(u"{BENCH}"_s);
        Griglia->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
        Griglia->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
        Griglia->SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
        Griglia->ImpostaNumeroDiColonneRighe(kColonne, kRighe);
        for (int r = 0; r < kRighe; ++r) Griglia->ImpostaRiga(r, QString(), r + 1, 0, QString());
        for (int c = 0; c < kColonne; ++c) Griglia->ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
        for (int r = 0; r < kRighe; ++r)
            for (int c = 0; c < kColonne; ++c)
                (void)Griglia->ScriviCella(r, c, true, Currency::FromUnitsAndTenThousandths(10 + r + c, (c % 4) * 2500));
        for (int r = 0; r < kRighe; ++r)
            for (int c = 0; c < kColonne; ++c) Testi.push_back(Griglia->FmtValoreCella(r, c, false, true));
        Frame = std::make_unique<TFrame_POS_GrigliaPrezzi>(nullptr, TListino_GrigliaQuale_Enum::lgq_FileXGiorni);
        Frame->resize(1280, 800);
        Frame->show();
        Frame->PreparaDa(Griglia.get());
        Immagine = QImage(Frame->Tabella()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    // Each cell filled and its text drawn, nothing else.
    void Pavimento(const QRect& a_area) {
        QPainter p(&Immagine);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(13);
        p.setFont(f);
        for (int c = 0; c < kColonne; ++c)
            for (int r = 0; r < kRighe; ++r) {
                const QRect cella(188 + 80 * c + 4, 60 + 40 * r, 72, 32);
                if (!cella.intersects(a_area)) continue;
                p.fillRect(cella, Qt::white);
                p.drawText(cella, Qt::AlignCenter, Testi[size_t(r * kColonne + c)]);
            }
    }
};


void BM_PackagePriceGrid_Draw_50x120(benchmark::State& state) {
    TScena s;  // made and freed inside the run: widgets must go before the application
    BenchBesideFloor(
        state,
        [&] {
            s.Frame->PreparaDa(s.Griglia.get());
            s.Frame->Tabella()->render(&s.Immagine);
        },
        [&] { s.Pavimento(s.Immagine.rect()); });
    state.counters["cells"] = kRighe * kColonne;
}
BENCHMARK(BM_PackagePriceGrid_Draw_50x120)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PackagePriceGrid_RedrawAfterOneCell_50x120(benchmark::State& state) {
    TScena s;  // made and freed inside the run: widgets must go before the application
    s.Frame->PreparaDa(s.Griglia.get());
    int i = 0;
    BenchBesideFloor(
        state,
        [&] {
            const int r = 25, c = 60;
            (void)s.Griglia->ScriviCella(r, c, true, Currency::FromInt64(100 + (++i % 50)));
            s.Frame->AggiornaValore(r, c);
            const TCellaViewModel* e = s.Frame->Elementi().Trova(r, c);
            s.Frame->Tabella()->render(&s.Immagine, e->FRect.topLeft(), QRegion(e->FRect));
        },
        [&] {
            QPainter p(&s.Immagine);
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(13);
            p.setFont(f);
            const QRect cella(188 + 80 * 60 + 4, 60 + 40 * 25, 72, 32);
            p.fillRect(cella, Qt::white);
            p.drawText(cella, Qt::AlignCenter, s.Testi[size_t(25 * kColonne + 60)]);
        },
        "op_us", "floor_us", 1e6);
}
BENCHMARK(BM_PackagePriceGrid_RedrawAfterOneCell_50x120)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace PackagePriceGrid_Bench_detail
