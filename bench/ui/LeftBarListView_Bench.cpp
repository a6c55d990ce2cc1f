// The beach window's guest lists filled with their pictures, at the largest beach (the side lists'
// season: 3,000 spots, 20,000 bookings, about 1,300 on the observed day). The rows come ready
// from the pool task (their own bench is in the core benches); what is timed is the refresh that
// hands them to the list on the main thread: every item made with its spot, flag and command
// pictures from the stores, the totals, and the visible rows painted once. The floor is the same
// number of bare items (their texts copied, their picture pointers set from an array made
// beforehand) and the same pictures of the visible rows blitted once at their places.
// Argument: 0 arrivals, 1 history, 2 departures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "../BenchBesideFloor_Support.h"
#include "../LeftBarLists_Season_Support.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "UI/Spiaggia/Frame_ExpectedGuests_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace LeftBarListView_Bench_detail {

constexpr int kIterazioni = 8;

// A reading the list can use: the season's bookings are read by the row builder below.
void ImpostaLettura() {
    static const bool fatto = [] {
        auto res = std::make_shared<TBeachView_ReadResult>();
        res->FLetturaOK = true;
        res->FBookings = std::make_unique<TElencoDi_Prenotazione>();
        TBeachView_SharedState::Instance()->DataFromRep_Set(res, false);
        return true;
    }();
    (void)fatto;
}

// The refresh asked and waited for on the main thread.
void Aggiorna(TFrame_ExpectedGuests_ListView& a_lista) {
    a_lista.UpdateFromSharedData_Start();
    while (a_lista.UpdateTaskExecuting()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What an item holds, bare.
struct TItemNudo {
    QString Text1, Text2;
    std::array<QString, 4> SpotCode, SpotText;
    std::array<const QImage*, 14> Immagini{};
};

void BM_LeftBar_ListView_FilledWithPictures(benchmark::State& state) {
    const auto mode = TExpectedGuests_Mode(state.range(0));
    const LeftBarLists_Season::TStagioneBench& stagione = LeftBarLists_Season::Stagione();
    ImpostaLettura();
    // The rows of every run made beforehand: the builder hands the next one over.
    std::deque<std::unique_ptr<TExpectedGuests_ListView_ViewModel>> pronte;
    for (int i = 0; i < kIterazioni + 2; ++i)
        pronte.push_back(TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&stagione.FList, mode,
                                                                                           LeftBarLists_Season::Giorno()));
    std::mutex lock;
    TFrame_ExpectedGuests_ListView lista;
    lista.FCostruisciRighe = [&](const TElencoDi_Prenotazione*, TExpectedGuests_Mode, TDateTime) {
        std::lock_guard g(lock);
        if (pronte.empty())
            return TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&stagione.FList, mode, LeftBarLists_Season::Giorno());
        std::unique_ptr<TExpectedGuests_ListView_ViewModel> r = std::move(pronte.front());
        pronte.pop_front();
        return r;
    };
    lista.resize(314, 900);
    lista.Prepare(mode);
    lista.show();
    lista.Animation_In_Start();
    lista.Animation_In_End();
    while (lista.UpdateTaskExecuting()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const int righe = lista.ItemsCount();
    if (righe == 0) {
        state.SkipWithError("no rows");
        return;
    }
    QWidget* viewport = lista.Lista()->viewport();

    // The floor's material: each item's texts and pictures, and the pictures of the rows that
    // show, at their places in the viewport.
    std::vector<TItemNudo> sorgenti(static_cast<size_t>(righe));
    std::vector<std::pair<QPointF, const QImage*>> visibili;
    int y = 0;
    for (int i = 0; i < righe; ++i) {
        const TExpectedGuests_LVItem* it = lista.Item(i);
        TItemNudo& n = sorgenti[size_t(i)];
        n.Text1 = it->Text1;
        n.Text2 = it->Text2;
        n.SpotCode = it->SpotCode;
        n.SpotText = it->SpotText;
        size_t k = 0;
        for (const QImage* im : it->SpotIcon) n.Immagini[k++] = im;
        for (const QImage* im : it->Attributi) n.Immagini[k++] = im;
        for (const QImage* im : it->Comandi) n.Immagini[k++] = im;
        if (y < viewport->height()) {
            int x = 0;
            for (const QImage* im : n.Immagini)
                if (im && !im->isNull()) {
                    visibili.push_back({QPointF(x % 280, y + (x / 280) * 40), im});
                    x += 40;
                }
        }
        y += it->Height;
    }
    QImage tela(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<TItemNudo> fatti;
    BenchBesideFloor(
        state,
        [&] {
            Aggiorna(lista);
            viewport->repaint();
        },
        [&] {
            fatti.clear();
            fatti.reserve(size_t(righe));
            for (const TItemNudo& s : sorgenti) {
                TItemNudo& n = fatti.emplace_back();
                n.Text1 = QString(s.Text1.constData(), s.Text1.size());
                n.Text2 = QString(s.Text2.constData(), s.Text2.size());
                for (size_t i = 0; i < 4; ++i) {
                    n.SpotCode[i] = QString(s.SpotCode[i].constData(), s.SpotCode[i].size());
                    n.SpotText[i] = QString(s.SpotText[i].constData(), s.SpotText[i].size());
                }
                n.Immagini = s.Immagini;
            }
            tela.fill(Qt::white);
            QPainter p(&tela);
            for (const auto& [at, im] : visibili) p.drawImage(at, *im);
        });
    state.counters["rows"] = double(lista.ItemsCount());
    state.counters["visible_pictures"] = double(visibili.size());
    if (lista.ItemsCount() != righe) state.SkipWithError("the list changed");
}
BENCHMARK(BM_LeftBar_ListView_FilledWithPictures)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterazioni);

}  // namespace LeftBarListView_Bench_detail
