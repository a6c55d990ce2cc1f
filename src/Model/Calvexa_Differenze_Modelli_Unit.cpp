#include "Calvexa_Differenze_Modelli_Unit.h"

#include "Calvexa_Prenotazione_Unit.h"
#include "TCalvexa_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TSettore_Unit.h"
#include "TTopologia_Unit.h"

bool TEventKind_Helper::IsIn(TEventKind a_value) {
    return a_value == TEventKind::ek_Ingresso_Mattina || a_value == TEventKind::ek_Ingresso_Pomeriggio;
}

bool TEventKind_Helper::IsOut(TEventKind a_value) {
    return a_value == TEventKind::ek_Uscita_Pomeriggio || a_value == TEventKind::ek_Uscita_Sera;
}

void TEventList::Clear() {
    FEvents.clear();
    FLastEventId = 0;
}

void TEventList::Add(std::unique_ptr<TEvento> a_event) {
    if (!a_event) return;
    a_event->EventId = ++FLastEventId;
    FEvents.push_back(std::move(a_event));
}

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
        if (state == 3 || state == 5 || state > 5) continue;
        const TDateTime s = po->GetDataIniziale_InFunzioneDiStato();
        const TDateTime e = po->GetDataFinale_InFunzioneDiStato();
        const TElencoDi_PosizioneSullaSpiaggia* spots = po->PosizioniSullaSpiaggia();
        if (!spots) continue;
        for (const auto& spot : spots->List()) {
            if (!spot || spot->IsDeleted()) continue;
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
            if (a == day) make(TEventKind::ek_Ingresso_Mattina);
            if (b == day) make(TEventKind::ek_Uscita_Sera);
        }
    }
    return list;
}

int32_t TTopologiaVarie::DeterminaTipoCella(const QString& a_cella_id) {
    if (a_cella_id.isEmpty()) return 0;
    const TTopologia* topologia = TCalvexa::Instance().Topologia();
    const TCellaNelSettore* cella = topologia ? topologia->TrovaCella_SoloCella(a_cella_id) : nullptr;
    return cella ? int32_t(cella->TipoCella) : 0;
}
