/*
 * Builds column definitions, which are ordered lists of column codes under one unit, and adds
 * missing surcharge columns to an existing grid. The default definitions all start in Set, which
 * gives each a fresh id and one single-value item per code. Every definition built here is a new
 * object that belongs to the caller, so changing one does not affect the next.
 */
#include "Modelli/Prezzi/Modello_Colonne_Factory_Unit.h"

#include <QString>

#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;
namespace C = TListino_GrigliaPrezzi_Codici;
using UdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

void TListino_Colonne_Definizione_Item::Clear() {
    FDisplayText.clear();
    FTag = 0;
    FDueValori = false;
    FValoreDa_Intero = 0;
    FValoreA_Intero = 0;
}

// The assignment also takes over the ordinal position, which Clear leaves alone; after a null
// source the item is emptied but keeps its own position.
void TListino_Colonne_Definizione_Item::DeepCopyFrom(const TListino_Colonne_Definizione_Item* a_source) {
    Clear();
    if (a_source) *this = *a_source;
}

// An explicit text wins over the numbers. Without one, a range from 8 to 14 gives "8-14" and a
// single value 7 gives "7".
QString TListino_Colonne_Definizione_Item::GetDisplayText_or_Resolve() const {
    if (!FDisplayText.isEmpty()) return FDisplayText;
    if (FDueValori) return Format(u"%d-%d"_s, {FValoreDa_Intero, FValoreA_Intero});
    return Format(u"%d"_s, {FValoreDa_Intero});
}

TListino_Colonne_Definizione::TListino_Colonne_Definizione() = default;
TListino_Colonne_Definizione::~TListino_Colonne_Definizione() = default;

void TListino_Colonne_Definizione::Clear() {
    FId.clear();
    FDescrizione.clear();
    FColonneUdM = UdM::l_gp_c_udm_NonSpecificato;
    FItems.clear();
}

void TListino_Colonne_Definizione::DeepCopyFrom(const TListino_Colonne_Definizione* a_source) {
    // Without this check Clear would empty the source before anything was copied.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    FId = a_source->FId;
    FDescrizione = a_source->FDescrizione;
    FColonneUdM = a_source->FColonneUdM;
    for (const auto& i : a_source->FItems) {
        // Each item is copied into a new object, so the two definitions share no items.
        auto c = std::make_unique<TListino_Colonne_Definizione_Item>();
        c->DeepCopyFrom(i.get());
        FItems.push_back(std::move(c));
    }
}

// The pointers stay owned by the definition and become invalid when it is cleared or destroyed.
QList<TListino_Colonne_Definizione_Item*> TListino_Colonne_Definizione::ToArray() const {
    QList<TListino_Colonne_Definizione_Item*> a;
    for (const auto& i : FItems) a.append(i.get());
    return a;
}

int TListino_Colonne_Definizione::Add(int32_t a_codice) {
    auto i = std::make_unique<TListino_Colonne_Definizione_Item>();
    i->FValoreDa_Intero = a_codice;
    FItems.push_back(std::move(i));
    // The new item is the last one, so the first call on an empty definition returns 0.
    return int(FItems.size()) - 1;
}

namespace {
std::unique_ptr<TListino_Colonne_Definizione> Set(UdM a_udm, std::initializer_list<int32_t> a_codici) {
    auto d = std::make_unique<TListino_Colonne_Definizione>();
    d->FId = TQBX_GUIDHelper::NewGUID_AsString();
    d->FColonneUdM = a_udm;
    for (int32_t c : a_codici) d->Add(c);
    return d;
}
}  // namespace

std::unique_ptr<TListino_Colonne_Definizione> TModello_Colonne_Factory::Colonne_CreateOrDefault(UdM a_udm) {
    if (a_udm == UdM::l_gp_c_udm_TempoInGiorni) return CreateDefault_Giorni_1_31();
    if (a_udm == UdM::l_gp_c_udm_Speciale) return CreateDefault_DateSpeciali();
    return nullptr;
}

std::unique_ptr<TListino_Colonne_Definizione> TModello_Colonne_Factory::CreateDefault_Giorni_1_31() {
    // The empty code list yields just the id and the unit; the loop adds the days.
    auto d = Set(UdM::l_gp_c_udm_TempoInGiorni, {});
    for (int32_t g = 1; g <= 31; ++g) d->Add(g);
    return d;
}

std::unique_ptr<TListino_Colonne_Definizione> TModello_Colonne_Factory::CreateDefault_Giorni_10() {
    // Seven columns, for 1, 2, 3, 7, 10, 15 and 30 days.
    return Set(UdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3, 7, 10, 15, 30});
}

std::unique_ptr<TListino_Colonne_Definizione> TModello_Colonne_Factory::CreateDefault_DateSpeciali() {
    return Set(UdM::l_gp_c_udm_Speciale, {C::kMattina, C::kPomeriggio, C::kBlocco1gg, C::kBlocco7gg, C::kBlocco14gg,
                                          C::kBlocco15gg, C::kBlocco21gg, C::kBlocco30gg});
}

std::unique_ptr<TListino_Colonne_Definizione> TModello_Colonne_Factory::CreateDefault_DateSpeciali_Stagionale() {
    return Set(UdM::l_gp_c_udm_Speciale, {C::kStagionale, C::kMaggiorazionePrefestivi, C::kMaggiorazioneFestivi,
                                          C::kMaggiorazioneSabato, C::kMaggiorazioneDomenica});
}

void TModello_Colonne_Factory::Stagionale_Path_15maggio2017(TListino_GrigliaPrezzi* a_griglia) {
    if (!a_griglia || a_griglia->GetColumnIndexBase0_FindByValueFrom_Exact(C::kStagionale) < 0) return;
    for (const int32_t codice :
         {C::kMaggiorazionePrefestivi, C::kMaggiorazioneFestivi, C::kMaggiorazioneSabato, C::kMaggiorazioneDomenica}) {
        // Skipping codes already present is what makes a second run harmless: a grid that has 2803
        // and 2805 receives only 2804 and 2806.
        if (a_griglia->GetColumnIndexBase0_FindByValueFrom_Exact(codice) >= 0) continue;
        // The column count is read again on each pass, so every new column lands behind the one
        // added before it. The returned index is then used to give that column its code.
        const int32_t indice = a_griglia->AggiungiColonna(a_griglia->Colonne_Numero());
        a_griglia->ImpostaColonna_RINOMINA(indice, codice, 0, QString());
    }
}
