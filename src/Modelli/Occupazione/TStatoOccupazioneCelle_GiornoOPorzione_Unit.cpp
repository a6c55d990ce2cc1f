/*
 * Keeps a table from spot id to occupancy item for one day or one half of it. Construction,
 * ContaPrenotazione and AggiornaStatoPO_UnGiornoOPorzione all go through Internal_Conta, which
 * picks the positions held that day; Internal_TouchCella then adds to each spot's item and
 * registers the count. TogliPrenotazione works from that register, rebuilding each affected spot
 * from the bookings left on it instead of subtracting. The stored day and the two half flags must
 * be resolved before anything is counted.
 */
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"

#include <cmath>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Drops the time of day, so moments of one day compare equal: 45000.75 gives 45000.
int64_t TStatoOccupazioneCelle_GiornoOPorzione_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
}  // namespace

// Matched against RisorsaId as exact text, braces and letter case included.
const QString TStatoOccupazioneCelle_GiornoOPorzione::kRisorsaSediaId = u"{A3648596-140F-4205-8CA2-59EC4379D963}"_s;
const QString TStatoOccupazioneCelle_GiornoOPorzione::kRisorsaSdraioId = u"{A5448A68-CAE5-479D-B5C3-8DE40A11DCE7}"_s;

TStatoOccupazioneCelle_GiornoOPorzione::TStatoOccupazioneCelle_GiornoOPorzione(
    const TPeriodoDiOsservazione_SingoloGiorno* a_periodoDiOsservazione, const TElencoDi_Prenotazione* a_po_list,
    int32_t a_numeroTotaleDiCelle, const QString& AIgnore_BookingId)
    : TStatoOccupazioneCelle_Abstract(true) {
    if (a_periodoDiOsservazione) {
        auto copy = a_periodoDiOsservazione->DeepClone();
        // Ownership moves from the base-typed pointer to the derived one; the cast is unchecked
        // and relies on the clone having the same concrete type.
        FPeriodoDiOsservazione.reset(static_cast<TPeriodoDiOsservazione_SingoloGiorno*>(copy.release()));
    }
    FPacchetti_Dict_SedieCount = TPacchetto_ElementiCount_List_Factory::CreateFromRAM();
    // Room only, not a limit: 300 expected spots reserve 340, and zero or less reserves 540.
    FDictSpotIDSpotStateItem.reserve(a_numeroTotaleDiCelle <= 0 ? 540 : a_numeroTotaleDiCelle + 40);
    // Without a period both half flags stay false and the table stays empty; the later counting
    // calls return early too.
    if (!FPeriodoDiOsservazione) return;
    TDateTime d = 0;
    (void)FPeriodoDiOsservazione->RisolviSingoloGiorno(d, FPM, FPP);
    FPeriodiDiOsservazione_Start_DateOf = TDateTime(TStatoOccupazioneCelle_GiornoOPorzione_Giorno(d));
    if (!a_po_list) return;
    for (const auto& po : a_po_list->List()) {
        if (!TOccupazioneCella_Regola::StatoCheOccupa(po.get())) continue;
        if (!AIgnore_BookingId.isEmpty() && po->Id == AIgnore_BookingId) continue;
        Internal_Conta(po.get(), false, QString());
    }
    Internal_ApplicaNote_InDisparte();
}

TStatoOccupazioneCelle_GiornoOPorzione::~TStatoOccupazioneCelle_GiornoOPorzione() = default;

const TPeriodoDiOsservazione* TStatoOccupazioneCelle_GiornoOPorzione::GetPeriodoDiOsservazione() const {
    return FPeriodoDiOsservazione.get();
}

void TStatoOccupazioneCelle_GiornoOPorzione::SerializeListToCSV(QString&) const {
    throw Exception(ErrorMessageText());
}

bool TStatoOccupazioneCelle_GiornoOPorzione::Compare(const TStatoOccupazioneCelle_Abstract*, QString&) const {
    throw Exception(ErrorMessageText());
}

// Null means no counted booking holds the spot. The item belongs to the table, and
// TogliPrenotazione may erase it, so the pointer should not be kept across changes.
const TCellaStatoPO_Item* TStatoOccupazioneCelle_GiornoOPorzione::GetStatoCella(const QString& a_cellaId) const {
    const auto it = FDictSpotIDSpotStateItem.constFind(a_cellaId);
    return it == FDictSpotIDSpotStateItem.cend() ? nullptr : it->get();
}

void TStatoOccupazioneCelle_GiornoOPorzione::Internal_Conta(const TPrenotazione* a_po, bool a_daAggiornamento,
                                                            const QString& a_filtroCella) {
    const TDateTime d = FPeriodiDiOsservazione_Start_DateOf;
    bool m = false, p = false;
    if (!TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(a_po, d, m, p)) return;
    // A booking holding only the morning adds nothing when the period is the afternoon.
    if (!((FPM && m) || (FPP && p))) return;
    // For a morning period, a whole-day booking is passed on as morning only after an update, but
    // with both halves otherwise. The flag is registered with the count so that a recount repeats
    // the same choice.
    if (a_daAggiornamento) {
        m = FPM && m;
        p = FPP && p;
    }
    for (const auto& pss : a_po->PosizioniSullaSpiaggia()->List()) {
        if (!pss || (!a_filtroCella.isEmpty() && pss->CellaId != a_filtroCella)) continue;
        if (!TOccupazioneCella_Regola::PosizioneOccupaIlGiorno(a_po, pss.get(), d, true)) continue;
        Internal_TouchCella(a_po, pss->CellaId, m, p, a_daAggiornamento);
    }
}

void TStatoOccupazioneCelle_GiornoOPorzione::Internal_TouchCella(const TPrenotazione* a_po, const QString& a_cellaId,
                                                                 bool a_mattina, bool a_pomeriggio,
                                                                 bool a_daAggiornamento) {
    // A first touch inserts an empty pointer here, filled at once so that no null item stays in
    // the table.
    auto& slot = FDictSpotIDSpotStateItem[a_cellaId];
    if (!slot) {
        slot = std::make_shared<TCellaStatoPO_Item>();
        slot->CellaId = a_cellaId;
    }
    TCellaStatoPO_Item* item = slot.get();
    Internal_TouchCella_Comune(item, a_po, a_mattina, a_pomeriggio, FPeriodiDiOsservazione_Start_DateOf);
    const int64_t start = TStatoOccupazioneCelle_GiornoOPorzione_Giorno(FPeriodiDiOsservazione_Start_DateOf);
    // A stay from day 10 to day 12 adds an arrival on 10, a departure on 12 and neither on 11; a
    // one-day stay adds both.
    if (TStatoOccupazioneCelle_GiornoOPorzione_Giorno(a_po->DataOraDa()) == start) {
        ++item->NumeroDiArrivi;
        if (a_po->Stato() != TPOTipo_Enum::POTipo_Occupazione) ++item->NumeroDiArrivi_SenzaIngresso;
    }
    if (TStatoOccupazioneCelle_GiornoOPorzione_Giorno(a_po->DataOraA()) == start) ++item->NumeroDiPartenze;
    for (const auto& r : a_po->Risorse_DaLeggere().ReadOnlyList()) {
        if (!r) continue;
        // A resource with no start date skips the day test and counts on whichever day is
        // observed.
        if (r->DataDa() != 0 && !r->DeterminaSeUsataNelGiorno(FPeriodiDiOsservazione_Start_DateOf)) continue;
        if (r->RisorsaId == kRisorsaSediaId)
            item->Sedie_Count_Occupate += r->QtaTotale;
        else if (r->RisorsaId == kRisorsaSdraioId)
            item->Sdraio_Count_Occupate += r->QtaTotale;
    }
    int32_t sedie = 0, sdraio = 0;
    // The package's chairs and loungers come on top of those booked as resources.
    if (!a_po->PacchettoId.isEmpty() && FPacchetti_Dict_SedieCount &&
        FPacchetti_Dict_SedieCount->Find(a_po->PacchettoId, sedie, sdraio)) {
        item->Sedie_Count_Occupate += sedie;
        item->Sdraio_Count_Occupate += sdraio;
    }
    Internal_RegistraContata(a_cellaId, a_po, a_daAggiornamento);
}

void TStatoOccupazioneCelle_GiornoOPorzione::TogliPrenotazione(const QString& a_poId) {
    Internal_InvalidaIndice();
    // The booking's earlier marks go: its spots are counted again from the others.
    for (const QString& cella : Internal_TogliContata(a_poId)) {
        const auto* contate = Internal_Contate(cella);
        auto it = FDictSpotIDSpotStateItem.find(cella);
        // With no booking left the item is erased, so GetStatoCella returns null and Count drops.
        if (!contate || contate->empty()) {
            if (it != FDictSpotIDSpotStateItem.end()) FDictSpotIDSpotStateItem.erase(it);
            continue;
        }
        if (it != FDictSpotIDSpotStateItem.end()) {
            // This copy shares ownership, keeping the item alive while the recount goes back
            // through the table.
            const std::shared_ptr<TCellaStatoPO_Item> item = *it;
            item->Azzera();
            // Mostly the others still hold the spot as they were listed: who is counted where
            // stays as it is.
            if (Internal_RicontaCella(*contate, [&](const TContata& c) { Internal_Conta(c.Po, c.DaAggiornamento, cella); }))
                continue;
            // The failed recount may have added some bookings already, so the sums restart from
            // zero.
            item->Azzera();
        }
        // Copied because the register's own list is emptied next and filled again by the counting.
        // The spot filter keeps the other spots of these bookings from being counted twice.
        const std::vector<TContata> altre = *contate;
        Internal_SvuotaContateCella(cella);
        for (const TContata& c : altre) Internal_Conta(c.Po, c.DaAggiornamento, cella);
    }
}

void TStatoOccupazioneCelle_GiornoOPorzione::ContaPrenotazione(const TPrenotazione* a_po) {
    // Nothing is taken out first: a booking already counted must go through TogliPrenotazione, or
    // its arrivals and chairs are added again.
    if (!a_po || !FPeriodoDiOsservazione || !TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    Internal_InvalidaIndice();
    Internal_Conta(a_po, false, QString());
}

void TStatoOccupazioneCelle_GiornoOPorzione::AggiornaStatoPO_UnGiornoOPorzione(const TPrenotazione* a_po) {
    if (!a_po || !FPeriodoDiOsservazione) return;
    TDateTime d = 0;
    (void)FPeriodoDiOsservazione->RisolviSingoloGiorno(d, FPM, FPP);
    FPeriodiDiOsservazione_Start_DateOf = TDateTime(TStatoOccupazioneCelle_GiornoOPorzione_Giorno(d));
    // Removal comes before the state check, so a booking that no longer occupies loses its old
    // marks and is not counted again.
    TogliPrenotazione(a_po->Id);
    if (!TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    Internal_Conta(a_po, true, QString());
}
