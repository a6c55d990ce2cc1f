/*
 * Groups the bookings of a span by agreement id and adds up bookings, adults, minors and days of
 * stay for each group. Aggiorna does the grouping in one pass, creating a summary at the first
 * booking of each agreement and handing it one item per booking, copied by FromBooking. The
 * summaries belong to the list and callers get plain pointers, which the next Aggiorna leaves
 * dangling.
 */
#include "Modelli/Elenchi/ConvenzioniRiepilogo_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

std::atomic<int32_t> TConvenzioneRiepilogo::FCounter{0};

std::unique_ptr<TConvenzioneRiepilogoItem> TConvenzioneRiepilogoItem::FromBooking(const TPrenotazione* a_po) {
    if (!a_po) return nullptr;
    auto i = std::make_unique<TConvenzioneRiepilogoItem>();
    i->PrenotazioneNumero = a_po->Codice;
    i->PrenotazioneDel = a_po->DataOraDiCreazione;
    i->PrenotazioneDataDa = a_po->DataOraDa();
    i->PrenotazioneDataA = a_po->DataOraA();
    i->OspiteId = a_po->OspiteId();
    i->OspiteNome = a_po->OspiteNome;
    i->OspiteTelefono = a_po->OspiteTelefono();
    i->OspiteEmail = a_po->OspiteEmail();
    i->OspiteTipo = a_po->OspiteTipo;
    i->TotaleAdulti = a_po->TotaleAdulti;
    i->TotaleMinori = a_po->TotaleMinori;
    i->TotaleDaPagare = a_po->TotaleDaPagare;
    i->TotalePagato = a_po->TotalePagato;
    i->TotaleResiduo = a_po->TotaleResiduo;
    i->Pagato = a_po->Pagato;
    i->ModalitaDiPagamento = a_po->ModalitaDiPagamento();
    return i;
}

// The increment comes first, so ids start at 1 and run on across all summaries of the process.
TConvenzioneRiepilogo::TConvenzioneRiepilogo() : ViewModelId(++FCounter) {}

void TConvenzioneRiepilogo::AddPOItem(std::unique_ptr<TConvenzioneRiepilogoItem> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

QList<const TConvenzioneRiepilogoItem*> TConvenzioneRiepilogo::PO_ToArray() const {
    QList<const TConvenzioneRiepilogoItem*> out;
    for (const auto& i : FList) out.append(i.get());
    QCollator collator;
    // Start dates are compared by day without the hour, so two guests arriving on the same day at
    // 9:00 and 15:00 go by name. Full ties keep the order in which they were added.
    std::stable_sort(out.begin(), out.end(), [&collator](const TConvenzioneRiepilogoItem* a, const TConvenzioneRiepilogoItem* b) {
        const TDateTime da = DateTimeCore::DateOf(a->PrenotazioneDataDa), db = DateTimeCore::DateOf(b->PrenotazioneDataDa);
        if (da != db) return da < db;
        return collator.compare(a->OspiteNome, b->OspiteNome) < 0;
    });
    return out;
}

TConvenzioniRiepilogo::TConvenzioniRiepilogo() = default;
TConvenzioniRiepilogo::~TConvenzioniRiepilogo() = default;

QList<TConvenzioneRiepilogo*> TConvenzioniRiepilogo::Aggiorna(const TElencoDi_Prenotazione* a_pos,
                                                             const TConvenzioni* a_convenzioni) {
    // The map holds bare pointers into FList, so both are emptied together.
    FDict.clear();
    FList.clear();
    QList<TConvenzioneRiepilogo*> out;
    if (!a_pos) return out;
    for (const auto& po : a_pos->List()) {
        if (!po || po->ListinoId().isEmpty()) continue;
        // A reference to the map's slot: a new id gets a null pointer there, and the assignment
        // below fills the map too.
        TConvenzioneRiepilogo*& cr = FDict[po->ListinoId()];
        if (!cr) {
            FList.push_back(std::make_unique<TConvenzioneRiepilogo>());
            cr = FList.back().get();
            cr->ConvenzioneId = po->ListinoId();
            out.append(cr);
        }
        cr->NumeroDiPO += 1;
        cr->NumeroDiAdulti += po->TotaleAdulti;
        cr->NumeroDiMinori += po->TotaleMinori;
        double gg = 0;
        (void)po->PermanenzaToText_NumeroDiGG(gg);
        // A negative day count is left out of the sum, though the booking and its guests still
        // count.
        if (gg >= 0) cr->NumeroEquivalenteDiGG += gg;
        cr->AddPOItem(TConvenzioneRiepilogoItem::FromBooking(po.get()));
    }
    // Without the agreements the names stay empty, and the stable sort then keeps the order of
    // first appearance.
    if (a_convenzioni) {
        for (TConvenzioneRiepilogo* cr : out) {
            const TConvenzione* c = a_convenzioni->Find(cr->ConvenzioneId);
            cr->ConvenzioneDisplayText = (c && !c->Nome().isEmpty()) ? c->Nome() : TTraduci::Id(558);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(out.begin(), out.end(), [&collator](const TConvenzioneRiepilogo* a, const TConvenzioneRiepilogo* b) {
        return collator.compare(a->ConvenzioneDisplayText, b->ConvenzioneDisplayText) < 0;
    });
    return out;
}

// Null for an id from before the last Aggiorna, since rebuilt summaries take new ids.
TConvenzioneRiepilogo* TConvenzioniRiepilogo::Trova_CR_ViewModelId(int32_t a_id) const {
    for (const auto& cr : FList)
        if (cr->ViewModelId == a_id) return cr.get();
    return nullptr;
}
