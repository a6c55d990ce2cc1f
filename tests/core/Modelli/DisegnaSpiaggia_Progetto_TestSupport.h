#pragma once
// The renderer's tests on the project's own map: the demo project with the test's topology handed
// to the root, its beach, a season read on it, and the map caches and the state on show emptied
// afterwards.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <memory>

#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "DisegnaSpiaggiaTestSupport.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "PrenotazioneTestSupport.h"

namespace disegno_test {

class TMappaDelProgettoTest : public TDisegnoTest {
protected:
    // The demo project with a_topologia for its topology, its beach a_spiaggia in FSpiaggia, the
    // map caches empty, bitmaps of at most 700 pixels. A fatal failure when the beach is not there.
    void ImpostaMappa(std::unique_ptr<TTopologia> a_topologia, const QString& a_spiaggia) {
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(700);
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(a_topologia));
        FTopologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
        ASSERT_TRUE(FTopologia);
        FSpiaggia = FTopologia->Spiagge()->Find(a_spiaggia);
        ASSERT_TRUE(FSpiaggia);
        TCache::Instance().Clear();
        TCambiPrenotazioniInPosto::Instance().Clear();
    }
    void TearDown() override {
        TBeachView_SharedState::Instance()->DataFromRep_Set(nullptr, false);
        TDisegnaSpiaggia::ImpostaBande(0);
        TCache::Instance().Clear();
        TCambiPrenotazioniInPosto::Instance().Clear();
        prenotazione_test::SvuotaProgetto();
        TDisegnoTest::TearDown();
    }

    // a_prenotazioni read as the season [a_da, a_a] on the topology, the state of its a_posti
    // spots made for a_osservato.
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Stagione(TDateTime a_da, TDateTime a_a,
                                                                        std::unique_ptr<TElencoDi_Prenotazione> a_prenotazioni,
                                                                        const TPeriodoDiOsservazione& a_osservato,
                                                                        int32_t a_posti) const {
        TPeriodoDiOsservazione_PiuGiorni stagione(a_da, true, a_a, true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &stagione,
                                                                             std::move(a_prenotazioni), nullptr);
        r->SetTopologia(FTopologia);
        r->GeneraStatoOccupazione(&a_osservato, a_posti);
        r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_osservato);
        return r;
    }

    std::shared_ptr<const TTopologia> FTopologia;
    const TSpiaggia* FSpiaggia = nullptr;
};

}  // namespace disegno_test
