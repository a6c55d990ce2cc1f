// What the benches of the project's own beach share: the generated beach installed as the
// project's, a season of bookings of the day's lists drawn at random, and a reading of the season
// put on show as the beach window publishes it.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <random>

#include "App/BeachView_Lettura_Unit.h"
#include "BenchBeach_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

// The generated beach ("{BENCH}", a_posti spots, a_perRiga sectors to a row) made the project's
// only beach, in place of whatever the project held.
template <typename PerCella>
void BenchBeach_SpiaggiaDelProgetto(int a_posti, int a_perRiga, PerCella a_perCella) {
    auto topologia = std::make_unique<TTopologia>();
    auto spiaggia = std::make_unique<TSpiaggia>();
    BenchBeach_RiempiSpiaggia(spiaggia.get(), a_posti, a_perRiga, a_perCella);
    (void)topologia->Spiagge()->Add(std::move(spiaggia));
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
}

// Booking a_n of a season of the day's lists, drawn from a_rng: guest a_ospite with a phone (an
// e-mail one in three), a stay of up to two weeks starting within a_giorni of a_inizio, one spot
// of a_posti ("{C<n>}", of beach a_spiaggia) or two one in ten, a no-show on its first day on
// each spot one in fifty.
inline std::unique_ptr<TPrenotazione> BenchBeach_PrenotazioneDellaStagione(std::mt19937& a_rng, int a_n, const QString& a_id,
                                                                           const QString& a_ospite, TDateTime a_inizio,
                                                                           int a_giorni, int a_posti,
                                                                           const QString& a_spiaggia) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->Codice = QStringLiteral("24.%1").arg(a_n);
    b->OspiteNome = a_ospite;
    b->SetOspiteTelefono(QStringLiteral("333 %1").arg(a_n));
    if (a_n % 3 == 0) b->SetOspiteEmail(QStringLiteral("o%1@example.it").arg(a_n));
    const TDateTime da = a_inizio + int(a_rng() % uint32_t(a_giorni));
    const TDateTime a = da + int(a_rng() % 14);
    b->ImpostaPermanenza(da, true, a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    const int posti = a_n % 10 == 0 ? 2 : 1;
    for (int k = 0; k < posti; ++k) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = QStringLiteral("{C%1}").arg(int(a_rng() % uint32_t(a_posti)));
        p->SpiaggiaId = a_spiaggia;
        p->DataDa = da;
        p->DataA = a;
        if (a_n % 50 == 0) {
            b->NoShowList_CreaSeNecessario();
            auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
            ns->CellaId = p->CellaId;
            ns->DataDa = da;
            ns->DataA = da;
            b->NowShowList()->Add(std::move(ns));
        }
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
    return b;
}

// The season (June to September of 2024) read as a_letti on a_topologia, the observed period's
// states made, put on show as the beach window's state.
inline void BenchBeach_PubblicaStagione(const std::shared_ptr<const TTopologia>& a_topologia,
                                        std::unique_ptr<TElencoDi_Prenotazione> a_letti,
                                        const TPeriodoDiOsservazione& a_osservato, int32_t a_celle) {
    using DateTimeCore::EncodeDate;
    TPeriodoDiOsservazione_PiuGiorni letto(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
    auto lettura = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(a_letti), nullptr);
    lettura->SetTopologia(a_topologia);
    lettura->GeneraStatoOccupazione(&a_osservato, a_celle);
    lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_osservato);
    // As the reading thread leaves a season's result before handing it over.
    if (lettura->POList()->Count() >= 10000) lettura->PreparaIndiciPerISalvataggi();
    TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(lettura, a_celle), false);
}

// The same, read with a copy of a_bookings.
inline void BenchBeach_PubblicaStagione(const std::shared_ptr<const TTopologia>& a_topologia,
                                        const TElencoDi_Prenotazione& a_bookings,
                                        const TPeriodoDiOsservazione& a_osservato, int32_t a_celle) {
    BenchBeach_PubblicaStagione(a_topologia, a_bookings.DeepClone(), a_osservato, a_celle);
}

// The drawing settings of the beach window's map: the guest's name on a busy spot, the arrival
// flag, the to-pay symbol from 100 owed, the free-days bar when a_barraGiorniLiberi (a period
// observed, not one day), on the renderer's own bitmap.
inline std::unique_ptr<TDisegnaInfo> BenchBeach_InfoDellaMappa(bool a_barraGiorniLiberi) {
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    info->FPulisciBitmap = true;
    TBeachView_Options_Cfg_Item& cfg = *info->FCfg;
    cfg.FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Occupato_GuestName;
    cfg.FDisegnaFlag_Arrivo = true;
    cfg.FMostraSimboloDaPagare = true;
    cfg.FMostraSimboloDaPagare_TotaleResiduo = Currency(100);
    cfg.FCella_MostraBarraGiorniLiberi = a_barraGiorniLiberi;
    info->FBitmapSoloDelRenderer = true;
    return info;
}
