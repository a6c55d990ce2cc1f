/*
 * Derives two things from a list of bookings: the arrivals and departures of one day, and how many
 * days in a row each spot of a beach stays free. For the events, the factory walks bookings and
 * their spots and hands each event to a list that numbers and owns it. For the free days, the
 * bookings are wrapped as an in-memory beach state over a computed period, and each visible spot
 * is then asked for its free days against that state. The loaded topology must be held by a
 * TCalvexa_TieniDati for as long as pointers into it are used.
 */
#include "Model/Calvexa_Differenze_Modelli_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

bool TEventKind_Helper::IsIn(TEventKind a_value) {
    // Together with IsOut this splits the four kinds in two halves; a new kind must be added to
    // one of them, or it answers false to both.
    return a_value == TEventKind::ek_Ingresso_Mattina || a_value == TEventKind::ek_Ingresso_Pomeriggio;
}

bool TEventKind_Helper::IsOut(TEventKind a_value) {
    return a_value == TEventKind::ek_Uscita_Pomeriggio || a_value == TEventKind::ek_Uscita_Sera;
}

void TEventList::Clear() {
    // Destroys the events, so pointers obtained earlier from SelectEvents_bySpotId or
    // FindEvent_byId are no longer valid.
    FEvents.clear();
    FLastEventId = 0;
}

void TEventList::Add(std::unique_ptr<TEvento> a_event) {
    // A null event is dropped before the counter moves, so it leaves no gap in the numbers.
    if (!a_event) return;
    a_event->EventId = ++FLastEventId;
    FEvents.push_back(std::move(a_event));
}

// The requested order is not used: the result keeps the order of insertion. It is empty when no
// event has that spot.
QList<TEvento*> TEventList::SelectEvents_bySpotId(const QString& a_cellaId, TEvent_OrderBy /*a_orderBy*/) const {
    QList<TEvento*> result;
    for (const auto& e : FEvents)
        if (e->CellaId == a_cellaId) result.append(e.get());
    return result;
}

TEvento* TEventList::FindEvent_byId(int32_t a_eventId) const {
    for (const auto& e : FEvents)
        if (e->EventId == a_eventId) return e.get();
    return nullptr;
}

std::unique_ptr<TEventList> TEventList_Factory::CreateList(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list) {
    auto list = std::make_unique<TEventList>();
    const TDateTime day = DateTimeCore::DateOf(a_date);
    if (!a_po_list) return list;
    for (const auto& po : a_po_list->List()) {
        if (!po) continue;
        const int state = int(po->Stato());
        // States 3, 5 and everything above 5 are left out; state 4 is kept.
        if (state == 3 || state == 5 || state > 5) continue;
        const TDateTime s = po->GetDataIniziale_InFunzioneDiStato();
        const TDateTime e = po->GetDataFinale_InFunzioneDiStato();
        const TElencoDi_PosizioneSullaSpiaggia* spots = po->PosizioniSullaSpiaggia();
        if (!spots) continue;
        for (const auto& spot : spots->List()) {
            if (!spot || spot->IsDeleted()) continue;
            // A spot's own dates win over the booking's, and 0 means not set. For a booking from
            // day 8 to 15 with a spot from 10 to 12, the arrival falls on 10 and the departure on
            // 12, and day 8 yields nothing for that spot.
            const TDateTime a = spot->DataDa != 0 ? DateTimeCore::DateOf(spot->DataDa) : s;
            const TDateTime b = spot->DataA != 0 ? DateTimeCore::DateOf(spot->DataA) : e;
            auto make = [&](TEventKind a_kind) {
                auto ev = std::make_unique<TEvento>();
                ev->Data = day;
                ev->PO_Id = po->Id;
                ev->PSS_NumeroProgressivo = spot->NumeroProgressivo;
                ev->SpiaggiaId = spot->SpiaggiaId;
                ev->CellaId = spot->CellaId;
                ev->EventKind = a_kind;
                list->Add(std::move(ev));
            };
            // Two separate tests, not alternatives: a spot that starts and ends on this day yields
            // both events, the arrival first and so with the lower number.
            if (a == day) make(TEventKind::ek_Ingresso_Mattina);
            if (b == day) make(TEventKind::ek_Uscita_Sera);
        }
    }
    return list;
}

int32_t TTopologiaVarie::DeterminaTipoCella(const QString& a_cella_id) {
    if (a_cella_id.isEmpty()) return 0;
    // Must stay in scope until the kind has been read, because the cell pointer leads into the
    // project's topology.
    const TCalvexa_TieniDati tieni;
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    const TCellaNelSettore* cella = topologia ? topologia->TrovaCella_SoloCella(a_cella_id) : nullptr;
    return cella ? int32_t(cella->TipoCella) : 0;
}

// --- free days per spot ---

TStatoSpiaggia_DaElencoPrenotazioni::TStatoSpiaggia_DaElencoPrenotazioni(const TPeriodoDiOsservazione* a_periodo,
                                                                       const TElencoDi_Prenotazione* a_po_list)
    : FPeriodo(a_periodo), FPOList(a_po_list),
      FOccupazione(std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(a_periodo, a_po_list, 0, QString())) {}

// Defined here and not in the header, where the occupation type is only declared: unique_ptr needs
// the complete type to delete it.
TStatoSpiaggia_DaElencoPrenotazioni::~TStatoSpiaggia_DaElencoPrenotazioni() = default;

std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoSpiaggia_DaElencoPrenotazioni::OttieniInformazioniSuCella(
    const QString& a_cellaId, TSpiaggia* a_spiaggia, const QString& a_noShow_ignorePOId) const {
    if (!FPOList) return nullptr;
    return FOccupazione->OttieniInformazioniSuCella(a_cellaId, FPOList, a_spiaggia, a_noShow_ignorePOId);
}

std::unique_ptr<QHash<QString, int32_t>> TDeterminaGiorniLiberiPerCella::Aggiorna(const TElencoDi_Prenotazione* a_po_list,
                                                                                const QString& a_spiaggia_id,
                                                                                TDateTime a_date_start, int32_t a_desired_gg,
                                                                                int32_t a_filter_cell_type) {
    const TCalvexa_TieniDati tieni;  // the project's topology stays alive while it is used here
    return Aggiorna(Prenotazione_DatiDelProgetto::Topologia(), a_po_list, a_spiaggia_id, a_date_start, a_desired_gg,
                    a_filter_cell_type);
}

std::unique_ptr<QHash<QString, int32_t>> TDeterminaGiorniLiberiPerCella::Aggiorna(const TTopologia* a_topologia,
                                                                                const TElencoDi_Prenotazione* a_po_list,
                                                                                const QString& a_spiaggia_id,
                                                                                TDateTime a_date_start, int32_t a_desired_gg,
                                                                                int32_t a_filter_cell_type) {
    auto result = std::make_unique<QHash<QString, int32_t>>();
    const TDateTime start = DateTimeCore::DateOf(a_date_start);
    // Unusable input answers an empty map, never null, so a caller can look into the result
    // without a test.
    if (!a_po_list || a_spiaggia_id.isEmpty() || start == 0 || a_desired_gg <= 0 || !a_topologia) return result;
    TSpiaggia* spiaggia = a_topologia->Spiagge() ? a_topologia->Spiagge()->Find(a_spiaggia_id) : nullptr;
    if (!spiaggia) return result;

    // Values up to 10 switch the filter off; the wanted kind is then a mere default that the loop
    // never compares.
    const bool filtro = a_filter_cell_type > 10;
    const TIconeArea_Insieme_TipoEnum tipoVoluto =
        filtro ? TIconeAreaHelper::Insieme_to_Tipo(TIconeArea_Insieme_Enum(a_filter_cell_type)) : TIconeArea_Insieme_TipoEnum();

    // The period runs from the start to the last day any booking reaches.
    TDateTime fine = start + a_desired_gg - 1;
    // The end only moves forward. With start day 100 and 3 wanted days it begins at 102, and a
    // booking that ends on 110 moves it to 110, so the wanted days fit in the period in either
    // case. The booking's state is not tested here.
    for (const auto& po : a_po_list->List()) {
        if (!po) continue;
        fine = std::max(fine, DateTimeCore::DateOf(po->GetDataFinale_InFunzioneDiStato()));
        if (const TElencoDi_PosizioneSullaSpiaggia* spots = po->PosizioniSullaSpiaggia())
            for (const auto& spot : spots->List())
                if (spot && spot->DataA != 0) fine = std::max(fine, DateTimeCore::DateOf(spot->DataA));
    }
    const TPeriodoDiOsservazione_PiuGiorni periodo(start, true, fine, true);
    // Keeps the addresses of the period and the list, so it has to be declared after the period
    // and be destroyed before it.
    const TStatoSpiaggia_DaElencoPrenotazioni stato(&periodo, a_po_list);

    for (TCellaNelSettore* cella : spiaggia->GeneraArrayCelle_Visibili_OrdinatePerXY()) {
        if (!cella) continue;
        if (filtro && TIconeAreaHelper::Insieme_to_Tipo(cella->TipoCella) != tipoVoluto) continue;
        TStatoPO_PiuCelle_UnGiorno uno;
        // Built for a single spot, so the count below concerns that spot alone and not a group of
        // spots.
        uno.Crea({cella->CellaId}, &stato, a_topologia, spiaggia);
        const int32_t n = uno.GetNumeroDiGGLiberi_APartireDaIncluso(start);
        // The map holds the full count, not the wanted one: with 3 wanted days, a spot free for 9
        // is stored with 9 and a spot free for 2 is left out.
        if (n > 0 && n >= a_desired_gg) result->insert(cella->CellaId, n);
    }
    return result;
}
