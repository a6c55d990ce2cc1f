// A reader off the main thread holds one project for its whole run: a reload on the main thread
// (which frees the lists it replaces at once) never frees what the reader walks. Run under the
// address sanitizer, as the test build is, a reader that walked a freed list stops the test.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"

using namespace Qt::StringLiterals;

namespace MasterDataReload_Test_detail {

constexpr int kPacchetti = 200;
constexpr int kVoci = 10;

// A project whose every package holds a_sedie chairs (the chair resource included), so that a
// count read from one project gives the same number for every package.
TCalvexa_NuoviElenchi Progetto(int a_sedie) {
    TCalvexa_NuoviElenchi nuovi;
    nuovi.Risorse = std::make_unique<TRisorse>();
    auto sedia = std::make_unique<TRisorsa>();
    sedia->SetRisorsaId(TStatoOccupazioneCelle_GiornoOPorzione::kRisorsaSediaId);
    sedia->SetNome(u"Sedia"_s);
    (void)nuovi.Risorse->Add(std::move(sedia));
    nuovi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    for (int i = 0; i < kPacchetti; ++i) {
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"{PK%1}"_s.arg(i));
        p->SetNome(u"Pacchetto %1"_s.arg(i));
        std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
        for (int v = 1; v <= kVoci; ++v) {
            auto voce = std::make_unique<TPacchetto_Risorsa>();
            voce->SetRisorsaId(TStatoOccupazioneCelle_GiornoOPorzione::kRisorsaSediaId);
            voce->SetQta(a_sedie);
            voce->SetPosizioneOrdinale(v);
            voci.push_back(std::move(voce));
        }
        p->AggiungiRisorse(std::move(voci));
        (void)nuovi.Pacchetti->Add(std::move(p));
    }
    return nuovi;
}

class MasterDataReload : public testing::Test {
protected:
    void TearDown() override { TCalvexa::Instance().DeallocaDati(); }
};

TEST_F(MasterDataReload, DayOccupanciesBuiltOnAThreadSurviveSixtyReloadsOnTheMainThread) {
    TCalvexa& root = TCalvexa::Instance();
    root.SostituisciElenchi(Progetto(1));

    const TDateTime giorno = DateTimeCore::EncodeDate(2024, 7, 10);
    TElencoDi_Prenotazione prenotazioni;
    for (int i = 0; i < 20; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Codice = u"R%1"_s.arg(i);
        b->PacchettoId = u"{PK%1}"_s.arg(i);
        b->ImpostaPermanenza(giorno, true, giorno, true);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = u"{C%1}"_s.arg(i);
        p->PacchettoId = b->PacchettoId;
        p->DataDa = giorno;
        p->DataA = giorno;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        prenotazioni.Add(std::move(b));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> runs{0};
    std::atomic<int> mixed{0};
    std::string error;
    std::thread reader([&] {
        const TPeriodoDiOsservazione_SingoloGiorno periodo(giorno, true, true);
        try {
            while (!stop.load() || runs.load() == 0) {
                const TStatoOccupazioneCelle_GiornoOPorzione occupazione(&periodo, &prenotazioni, 0, QString());
                // One run sees one project: every package of it has the same chairs.
                const auto conteggi = TPacchetto_ElementiCount_List_Factory::CreateFromRAM();
                int prime = -1;
                for (const TPacchetto_ElementiCount_Item* item : conteggi->Values_ToArray()) {
                    if (prime < 0) prime = item->Sedie_Count;
                    if (item->Sedie_Count != prime) ++mixed;
                }
                ++runs;
            }
        } catch (const std::exception& e) {
            error = ExceptionMessageText(e).toStdString();
        }
    });
    for (int i = 2; i <= 61; ++i) root.SostituisciElenchi(Progetto(i));
    stop = true;
    reader.join();
    EXPECT_EQ(error, std::string());
    EXPECT_GT(runs.load(), 0);
    EXPECT_EQ(mixed.load(), 0);
}

// The plain pointers to the lists in use are for the main thread alone, and say so.
TEST_F(MasterDataReload, ThePlainAccessorsRefuseAnotherThreadWhileAHeldSnapshotServesIt) {
    TCalvexa& root = TCalvexa::Instance();
    root.SostituisciElenchi(Progetto(3));
    EXPECT_NE(root.Pacchetti(), nullptr);
    QString refused;
    const TElencoDi_Pacchetto* held = nullptr;
    const TElencoDi_Pacchetto* published = nullptr;
    std::thread other([&] {
        try {
            (void)root.Pacchetti();
        } catch (const Exception& e) {
            refused = e.Message();
        }
        const TCalvexa_TieniDati tieni;
        held = Prenotazione_DatiDelProgetto::Pacchetti();
        published = TCalvexa_TieniDati::Dati()->Pacchetti.get();
    });
    other.join();
    EXPECT_EQ(refused, u"Requires Main thread."_s);
    EXPECT_EQ(held, root.Pacchetti());
    EXPECT_EQ(published, root.Pacchetti());
}

// The parts of one job made on other threads read the snapshot their caller took, even once a
// newer one is published meanwhile; a thread that already holds one keeps its own.
TEST_F(MasterDataReload, APartHandedItsCallersSnapshotReadsItAfterANewerOneIsPublished) {
    TCalvexa& root = TCalvexa::Instance();
    root.SostituisciElenchi(Progetto(3));
    const std::shared_ptr<const TCalvexa_Dati> delChiamante = TCalvexa_TieniDati::Dati();
    const TElencoDi_Pacchetto* primi = root.Pacchetti();
    root.SostituisciElenchi(Progetto(4));
    ASSERT_NE(root.Pacchetti(), primi);
    const TElencoDi_Pacchetto* letti = nullptr;
    const TElencoDi_Pacchetto* giaTenuti = nullptr;
    const TElencoDi_Pacchetto* tenutiPrima = nullptr;
    std::thread parte([&] {
        {
            const TCalvexa_TieniDati tieni(delChiamante);
            letti = Prenotazione_DatiDelProgetto::Pacchetti();
        }
        const TCalvexa_TieniDati suo;
        tenutiPrima = Prenotazione_DatiDelProgetto::Pacchetti();
        const TCalvexa_TieniDati tieni(delChiamante);
        giaTenuti = Prenotazione_DatiDelProgetto::Pacchetti();
    });
    parte.join();
    EXPECT_EQ(letti, primi);
    EXPECT_EQ(tenutiPrima, root.Pacchetti());
    EXPECT_EQ(giaTenuti, root.Pacchetti());
}

}  // namespace MasterDataReload_Test_detail
