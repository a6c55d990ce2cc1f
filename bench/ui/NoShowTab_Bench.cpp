// The booking card's no-show tab reloaded for a season booking of 3 spots with 60 no-show days
// (20 a spot), on a reading of the whole season (3,000 spots, 20,000 bookings): the state of the
// 3 spots from the reading, the rows by spot with their free or taken state, and the calendar of
// the selected spot drawn. Floor measured in the same process: the same 3 spot states read, the
// days in date order and one bare list item with its text for each row, which any tab must make.
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QUuid>
#include <memory>
#include <random>

#include "../BenchBeach_Support.h"
#include "../BenchBesideFloor_Support.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace NoShowTab_Bench_detail {

constexpr int kPosti = 3000;
constexpr int kBookings = 20000;
constexpr int kPostiDellaPrenotazione = 3;
constexpr int kNoShowPerPosto = 20;

struct TScena {
    std::shared_ptr<TTopologia> Topologia;
    std::unique_ptr<TPrenotazione> Booking;
    std::unique_ptr<QWidget> Host;
    TFrame_Prenotazione_NoShow_List* Frame = nullptr;

    TScena() {
        BenchBeach_PreparaAmbiente("noshow_tab_bench");
        auto s = std::make_unique<TSpiaggia>();
        QStringList celle;
        BenchBeach_RiempiSpiaggia(s.get(), kPosti, 20, [&](const TCellaNelSettore& c, int) { celle << c.CellaId; });
        const QString spiaggia = s->Id;
        Topologia = std::make_shared<TTopologia>();
        (void)Topologia->Spiagge()->Add(std::move(s));
        const TDateTime inizio = EncodeDate(2024, 6, 1), fine = EncodeDate(2024, 9, 30);
        // The season booking: three spots for the whole season, no-show days every few days.
        Booking = BenchBeach_Prenotazione(u"{NOSHOW-BENCH}"_s, inizio, fine, celle[0], spiaggia);
        for (int p = 1; p < kPostiDellaPrenotazione; ++p) {
            auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
            pss->CellaId = celle[p];
            pss->SpiaggiaId = spiaggia;
            pss->DataDa = inizio;
            pss->DataA = fine;
            Booking->PosizioniSullaSpiaggia()->Add(std::move(pss));
        }
        Booking->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
        Booking->NoShowList_CreaSeNecessario();
        for (int p = 0; p < kPostiDellaPrenotazione; ++p)
            for (int d = 0; d < kNoShowPerPosto; ++d) {
                auto it = std::make_unique<TPrenotazione_NoShow_Item>();
                it->CellaId = celle[p];
                it->DataDa = inizio + 3 + d * 5 + p;
                it->DataA = it->DataDa;
                Booking->NowShowList()->Add(std::move(it));
            }
        // The season on show, some other bookings on the spots' no-show days.
        auto lista = std::make_unique<TElencoDi_Prenotazione>();
        lista->Add(Booking->DeepClone());
        std::mt19937 rng(39);
        for (int i = 0; i < kBookings; ++i) {
            const TDateTime da = inizio + int(rng() % 110);
            const QString cella = i % 200 == 0 ? celle[i / 200 % kPostiDellaPrenotazione] : celle[int(rng() % celle.size())];
            auto b = BenchBeach_Prenotazione(
                QUuid::createUuidV5(QUuid(), u"noshow"_s + QString::number(i)).toString(QUuid::WithBraces).toUpper(), da,
                da + int(rng() % 14), cella, spiaggia);
            lista->Add(std::move(b));
        }
        TPeriodoDiOsservazione_PiuGiorni letto(inizio, true, fine, true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(lista), nullptr);
        r->SetTopologia(Topologia);
        r->GeneraStatoOccupazione(&letto, kPosti);
        r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&letto);
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(r, kPosti), false);
        Host = std::make_unique<QWidget>();
        Host->resize(900, 640);
        Frame = new TFrame_Prenotazione_NoShow_List(Host.get(), TBeachView_SharedState::Instance());
        Frame->setGeometry(0, 0, 900, 640);
        Frame->FParentForModalViews = Host.get();
        Host->show();
        // The tab's pictures are loaded at its first opening, not at each reload.
        Frame->Prepare(Booking.get());
    }
};

// Never destroyed: its widgets must not outlive the application, which ends before statics do.
TScena& Scena() {
    static TScena* s = new TScena;
    return *s;
}

void BM_NoShowTab_Reload_3Spots_60Days(benchmark::State& state) {
    TScena& s = Scena();
    QListWidget nuda;
    int righe = 0, righeNude = 0;
    BenchBesideFloor(
        state,
        [&] {
            s.Frame->Prepare(s.Booking.get());
            righe = int(s.Frame->Righe().size());
        },
        [&] {
            nuda.clear();
            const TPrenotazione_NoShow_List* ns = s.Booking->NowShowList();
            std::vector<std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>> stati;
            {
                TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"bench"_s);
                auto* l = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Condiviso().get());
                for (const QString& spot : ns->ToSpotIdArray())
                    stati.push_back(l->Lettura()->OttieniInformazioniSuCella_fromTopologyInRAM(spot, s.Booking->Id));
            }
            for (const QString& spot : ns->ToSpotIdArray()) new QListWidgetItem(spot, &nuda);
            for (const TPrenotazione_NoShow_Item* it : ns->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobDataOra))
                new QListWidgetItem(QString::number(it->DataDa), &nuda);
            righeNude = nuda.count();
            benchmark::DoNotOptimize(stati);
        },
        "reload_ms", "states_and_bare_items_ms");
    state.counters["rows"] = righe;
    state.counters["bare_rows"] = righeNude;
}
BENCHMARK(BM_NoShowTab_Reload_3Spots_60Days)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reload after a change: a no-show day of the selected spot added or deleted before each
// reload, so the calendar picture is drawn again every time. Same floor.
void BM_NoShowTab_Reload_AfterAChange_3Spots_60Days(benchmark::State& state) {
    TScena& s = Scena();
    QListWidget nuda;
    const QString cella = s.Booking->NowShowList()->ToSpotIdArray().front();
    const TDateTime giorno = EncodeDate(2024, 9, 29);
    int32_t aggiunto = -1;
    BenchBesideFloor(
        state,
        [&] {
            if (aggiunto < 0) {
                auto it = std::make_unique<TPrenotazione_NoShow_Item>();
                it->CellaId = cella;
                it->DataDa = giorno;
                it->DataA = giorno;
                s.Booking->NowShowList()->Add(std::move(it));
                aggiunto = s.Booking->NowShowList()->Find_CellaId_Date(cella, giorno)->Id;
            } else {
                s.Booking->NowShowList()->Delete(aggiunto);
                aggiunto = -1;
            }
            s.Frame->Prepare(s.Booking.get());
        },
        [&] {
            nuda.clear();
            const TPrenotazione_NoShow_List* ns = s.Booking->NowShowList();
            std::vector<std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>> stati;
            {
                TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"bench"_s);
                auto* l = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Condiviso().get());
                for (const QString& spot : ns->ToSpotIdArray())
                    stati.push_back(l->Lettura()->OttieniInformazioniSuCella_fromTopologyInRAM(spot, s.Booking->Id));
            }
            for (const QString& spot : ns->ToSpotIdArray()) new QListWidgetItem(spot, &nuda);
            for (const TPrenotazione_NoShow_Item* it : ns->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobDataOra))
                new QListWidgetItem(QString::number(it->DataDa), &nuda);
            benchmark::DoNotOptimize(stati);
        },
        "reload_ms", "states_and_bare_items_ms");
    if (aggiunto >= 0) s.Booking->NowShowList()->Delete(aggiunto);
    s.Frame->Prepare(s.Booking.get());
}
BENCHMARK(BM_NoShowTab_Reload_AfterAChange_3Spots_60Days)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace NoShowTab_Bench_detail
