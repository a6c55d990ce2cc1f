/*
 * Changes run as one cycle: SelectAll_Pacchetti builds a private working list, the calling method
 * alters it, and SaveAll turns it into the file. Until SaveAll succeeds a change exists only in
 * that temporary list, and it is gone when the method returns. A loader that answers null ends
 * each changing method before SaveAll is reached. No list is kept between calls.
 */
#include "App/Pacchetti_ViewRepository_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Modelli/Prezzi/Modello_Colonne_Factory_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

TPacchetti_ViewRepository::TPacchetti_ViewRepository() = default;
TPacchetti_ViewRepository::~TPacchetti_ViewRepository() = default;

std::unique_ptr<TElencoDi_Pacchetto> TPacchetti_ViewRepository::SelectAll_Pacchetti() {
    std::unique_ptr<TElencoDi_Pacchetto> letti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    if (!letti) return nullptr;
    auto out = std::make_unique<TElencoDi_Pacchetto>();
    for (const TPacchetto* p :
         letti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)) {
        if (!p || p->IsDeleted()) continue;
        // The clones outlive letti, which is destroyed on return. The seasonal columns are applied
        // to the clone, and since the changing methods start from this list, they hand it to the
        // writer in that form.
        std::unique_ptr<TPacchetto> copia = p->DeepClone();
        TModello_Colonne_Factory::Stagionale_Path_15maggio2017(copia->PrezzoNuovo()->Stagionali());
        (void)out->Add(std::move(copia));
    }
    // The caller receives the list as unmodified, whatever filling it did to the flag.
    out->SetModificato(false);
    return out;
}

std::unique_ptr<TModelList_Base> TPacchetti_ViewRepository::SelectAll() { return SelectAll_Pacchetti(); }

bool TPacchetti_ViewRepository::Insert(TModel_Base* a_model) {
    // A null model and one of another type both end here, because the cast gives null for either.
    const auto* p = dynamic_cast<const TPacchetto*>(a_model);
    if (!p) return false;
    std::unique_ptr<TElencoDi_Pacchetto> list = SelectAll_Pacchetti();
    if (!list) return false;
    if (!list->Add(p->DeepClone())) return false;
    return SaveAll(list.get());
}

bool TPacchetti_ViewRepository::Update(TModel_Base* a_model) {
    const auto* p = dynamic_cast<const TPacchetto*>(a_model);
    if (!p || p->GetModelId().isEmpty()) return false;
    std::unique_ptr<TElencoDi_Pacchetto> list = SelectAll_Pacchetti();
    if (!list) return false;
    // The stored package goes first, so the list does not hold the id twice: A, B, C with B
    // updated becomes A, C, B.
    if (TPacchetto* stored = list->Find(p->GetModelId())) (void)list->Delete(stored);
    if (!list->Add(p->DeepClone())) return false;
    return SaveAll(list.get());
}

bool TPacchetti_ViewRepository::Delete(const QString& a_modelId) {
    if (a_modelId.isEmpty()) return false;
    std::unique_ptr<TElencoDi_Pacchetto> list = SelectAll_Pacchetti();
    if (!list) return false;
    TPacchetto* stored = list->Find(a_modelId);
    if (!stored) return false;
    // The marked package is still in the list given to the writer; it is the next
    // SelectAll_Pacchetti that drops it.
    stored->SetIsDeleted(true);
    stored->SetAbilitato(false);
    return SaveAll(list.get());
}

bool TPacchetti_ViewRepository::SaveAll(TModelList_Base* a_list) {
    bool ok = false;
    // A null list or one of another type writes nothing and answers false, yet still reaches the
    // cache step below.
    if (auto* list = dynamic_cast<TElencoDi_Pacchetto*>(a_list)) {
        ok = TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list);
        if (ok) list->SetModificato(false);
    }
    // The server's copy is stale whether or not the file could be written.
    TServerCache_Info_LocalFileHelper cache;
    (void)cache.InvalidateCache();
    return ok;
}

int32_t TPacchetti_ViewRepository::EliminaRisorsaNelPacchetto(const QString& a_risorsaId) {
    if (a_risorsaId.isEmpty()) return 0;
    std::unique_ptr<TElencoDi_Pacchetto> list = SelectAll_Pacchetti();
    if (!list) return 0;
    int32_t n = 0;
    for (TPacchetto* p : list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        if (p && p->RisorsaElimina(a_risorsaId)) ++n;
    // With no match SaveAll is not called, so both the file and the cache mark stay as they were.
    if (n > 0) (void)SaveAll(list.get());
    return n;
}
