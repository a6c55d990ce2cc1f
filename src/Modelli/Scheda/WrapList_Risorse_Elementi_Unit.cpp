/*
 * Fills the list of choices for a booking in a fixed order: the packages of one beach with a
 * special entry, then "Aggiungi posto", then the resources by name. The options switch the first
 * two blocks on or off, while resources are listed whenever the catalogue has them. Group flags
 * mark where a new block begins, and the returned count covers the package block only.
 */
#include "Modelli/Scheda/WrapList_Risorse_Elementi_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Appends an entry that stands for an action or a notice instead of a catalogue item. Its fixed id
// is what distinguishes it; IsPacchetto is not set here, even for the two entries of the package
// block.
void WrapList_Risorse_Speciale(TCalvexa_Risorsa_WrapList_Item_ViewModel_List& a_elenco, const QString& a_id,
                               const QString& a_testo, TImmagineId a_iid, uint32_t a_colore, bool a_nuovoGruppo) {
    auto vm = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
    vm->SetModelId(a_id);
    vm->SetDisplayText(a_testo);
    vm->SetImmagineIID(int32_t(a_iid));
    vm->SetColoreBarraSuperiore(a_colore);
    vm->SetNuovoGruppo(a_nuovoGruppo);
    a_elenco.Add(std::move(vm));
}

}  // namespace

// Replaces the previous content of the list. The result counts the special entry too: three
// packages plus "Deseleziona pacchetto" give 4, a beach without packages gives 1 for the notice,
// and 0 means packages were not requested.
int32_t TWrapList_Risorse_Elementi::Riempi(TCalvexa_Risorsa_WrapList_Item_ViewModel_List& a_elenco,
                                           const TWrapList_Risorse_Opzioni& a_opzioni) {
    a_elenco.Clear();
    const TCalvexa& root = TCalvexa::Instance();
    int32_t pacchetti = 0;
    if (a_opzioni.IncludiPacchetti) {
        if (const TElencoDi_Pacchetto* el = root.Pacchetti()) {
            for (const TPacchetto* p :
                 el->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)) {
                if (!p || p->IsDeleted() || p->SpiaggiaId() != a_opzioni.IncludiPacchetti_BeachId) continue;
                auto vm = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
                vm->SetModelId(p->PacchettoId());
                vm->SetIsPacchetto(true);
                vm->SetDisplayText(p->Nome());
                vm->SetColoreBarraSuperiore(kColorePacchetto);
                vm->SetImagePathAndName(p->RisolviImageName());
                a_elenco.Add(std::move(vm));
                ++pacchetti;
            }
        }
        // Also reached when there is no package catalogue at all, so a requested package block is
        // never empty.
        if (pacchetti == 0) {
            WrapList_Risorse_Speciale(a_elenco, TWrapList_Risorse_Ids::ImpostarePacchetti,
                                      u"-IMPOSTARE PACCHETTI PER QUESTA SPIAGGIA-"_s,
                                      TImmagineId::iid_table_large_48px_FF7043, 0xFFFF0000, false);
            ++pacchetti;
        } else if (a_opzioni.IncludiPacchetti_MostraPacchettoNull) {
            WrapList_Risorse_Speciale(a_elenco, TWrapList_Risorse_Ids::DeselezionaPacchetto, u"Deseleziona pacchetto"_s,
                                      TImmagineId::iid_DeleteForeverOrange, 0xFFFF0000, false);
            ++pacchetti;
        }
    }
    // A new group makes sense only if something stands before it; with an empty list the next
    // entry starts without the flag.
    bool gruppo = a_elenco.Count() > 0;
    if (a_opzioni.IncludiPostoSpiaggia) {
        WrapList_Risorse_Speciale(a_elenco, TWrapList_Risorse_Ids::AggiungiPosto, u"Aggiungi posto"_s,
                                  TImmagineId::iid_MapMarkerGreen, 0xFF90EE90, gruppo);
        gruppo = true;
    }
    if (const TRisorse* el = root.Risorse()) {
        int n = 0;
        bool primo = true;
        for (const TRisorsa* r : el->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)) {
            if (!r) continue;
            // Null entries are skipped before the count, so they do not use up the limit; at most
            // kMaxRisorse resources are added.
            if (n++ >= kMaxRisorse) break;
            auto vm = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
            vm->SetModelId(r->RisorsaId());
            vm->SetDisplayText(r->Nome());
            vm->SetImagePathAndName(r->RisolviImageName());
            // Only the first resource opens a group, and only when packages or "Aggiungi posto"
            // precede it.
            vm->SetNuovoGruppo(primo && gruppo);
            primo = false;
            a_elenco.Add(std::move(vm));
        }
    }
    return pacchetti;
}
