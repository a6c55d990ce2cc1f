/*
 * Keeps ranges of price-list rows in three levels: a set owns definitions, a definition owns its
 * ranges, and copying a level copies everything below it, ids included. Lookups hand out raw
 * pointers to elements that stay owned here. A row number is resolved over the ranges in ascending
 * FilaDa, while spots and beaches are searched in insertion order. The factory at the end fills a
 * set from the complete price list, or builds defaults from the beaches of a topology when there
 * is no list to copy.
 */
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

#include <QHash>

#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The beaches of a topology in ascending PosizioneOrdinale, each with its default definition.
std::unique_ptr<TSettoreLogico_List_List> DefaultDellaTopologia(const TTopologia* a_topologia) {
    auto set = std::make_unique<TSettoreLogico_List_List>();
    // A null topology, or one without a beach list, gives an empty set, so the result itself is
    // never null.
    if (!a_topologia || !a_topologia->Spiagge()) return set;
    for (const TSpiaggia* spiaggia :
         a_topologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
        (void)set->Add(TDatiDemo_SettoreLogico::CreateDefaultList(spiaggia->Id, QString()));
    return set;
}

}  // namespace

QString FilaDaA_ToDisplayText(int32_t a_da, int32_t a_a) {
    const bool una = a_da == a_a || a_a <= 0;
    // A price's explanation names the same few rows again and again, and the texts are fixed for
    // the run: each range is formatted once per thread.
    thread_local QHash<int64_t, QString> testi;
    // The first row fills the upper 32 bits and the last row the lower 32; a single row leaves the
    // lower half 0. So 3 to 3 and 3 to 0 share the key 3 << 32, while 3 to 5 gives (3 << 32) | 5.
    // A true range has a_a above 0 and therefore cannot meet a single row's key.
    const int64_t chiave = una ? int64_t(uint32_t(a_da)) << 32 : (int64_t(uint32_t(a_da)) << 32) | uint32_t(a_a);
    if (const auto it = testi.constFind(chiave); it != testi.constEnd()) return it.value();
    // Bounds the cache: a miss that finds more than 4096 texts empties it before adding its own.
    // The iterator of the lookup above is no longer used at this point, so the clear invalidates
    // nothing still needed.
    if (testi.size() > 4096) testi.clear();
    const QString testo = una ? Format(TTraduci::Id(1477), {a_da}) : Format(TTraduci::Id(1478), {a_da, a_a});
    testi.insert(chiave, testo);
    return testo;
}

// -------------------------------------------------------------------------------------------------
// TSettoreLogico_Item

TSettoreLogico_Item::TSettoreLogico_Item() : Id(TPrimaryKeyHelper::NewPK_GUID_String()) {}
TSettoreLogico_Item::~TSettoreLogico_Item() = default;

void TSettoreLogico_Item::Clear() {
    DisplayText.clear();
    FilaDa = 0;
    FilaA = 0;
    CelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_NonSpecificato;
    CelleId.Clear();
}

void TSettoreLogico_Item::DeepCopyFrom(const TSettoreLogico_Item* a_source) {
    // This test must precede Clear, which would otherwise empty the very object to be copied. With
    // a null source the item ends up cleared but keeps its own id.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    Id = a_source->Id;
    DisplayText = a_source->DisplayText;
    FilaDa = a_source->FilaDa;
    FilaA = a_source->FilaA;
    CelleModo = a_source->CelleModo;
    CelleId.DeepCopyFrom(&a_source->CelleId);
}

bool TSettoreLogico_Item::ContieneFila(int32_t a_fila) const {
    if (a_fila <= 0 || FilaDa <= 0) return false;
    // An open range such as 11 to 0 holds 11 and 250 but not 10. With an upper end both limits
    // count, and a reversed range such as 5 to 3 holds no row.
    if (FilaA < 1) return a_fila >= FilaDa;
    return FilaDa <= a_fila && a_fila <= FilaA;
}

QString TSettoreLogico_Item::GetDisplayText_or_Resolve() const {
    return DisplayText.isEmpty() ? FilaDaA_ToDisplayText(FilaDa, FilaA) : DisplayText;
}

// -------------------------------------------------------------------------------------------------
// TSettoreLogico_List

TSettoreLogico_List::TSettoreLogico_List() : Id(TPrimaryKeyHelper::NewPK_GUID_String()) {}
TSettoreLogico_List::~TSettoreLogico_List() = default;

void TSettoreLogico_List::Clear() {
    Description.clear();
    StagioneId.clear();
    ElencoDiSpiaggiaId.Clear();
    ClearFile();
}

// Destroys the rows, so pointers obtained earlier from AddRow, ToArray, GetFila or FindCellaId
// must not be used afterwards.
void TSettoreLogico_List::ClearFile() { FRighe.clear(); }

void TSettoreLogico_List::DeepCopyFrom(const TSettoreLogico_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    Id = a_source->Id;
    Description = a_source->Description;
    StagioneId = a_source->StagioneId;
    ElencoDiSpiaggiaId.DeepCopyFrom(&a_source->ElencoDiSpiaggiaId);
    // Each row is cloned because a definition is the sole owner of its rows. The clones carry the
    // ids of their originals, replacing the new ones their constructor made.
    for (const auto& riga : a_source->FRighe) {
        auto copia = std::make_unique<TSettoreLogico_Item>();
        copia->DeepCopyFrom(riga.get());
        FRighe.push_back(std::move(copia));
    }
}

TSettoreLogico_Item* TSettoreLogico_List::AddRow(std::unique_ptr<TSettoreLogico_Item> a_item) {
    if (!a_item) return nullptr;
    FRighe.push_back(std::move(a_item));
    // The vector stores owning pointers, so the row keeps its address when later additions make
    // the vector grow.
    return FRighe.back().get();
}

TSettoreLogico_Item* TSettoreLogico_List::AddRow(int32_t a_filaDa, int32_t a_filaA, const QString& a_displayText) {
    auto riga = std::make_unique<TSettoreLogico_Item>();
    riga->FilaDa = a_filaDa;
    riga->FilaA = a_filaA;
    riga->DisplayText = a_displayText;
    return AddRow(std::move(riga));
}

QList<TSettoreLogico_Item*> TSettoreLogico_List::ToArray(TSettoreLogico_List_OrderBy_Enum a_orderBy) const {
    QList<TSettoreLogico_Item*> out;
    out.reserve(qsizetype(FRighe.size()));
    for (const auto& riga : FRighe) out.append(riga.get());
    // Only the array of pointers is sorted; FRighe keeps its insertion order, which FindCellaId
    // and the unsorted form of ToArray rely on.
    if (a_orderBy == TSettoreLogico_List_OrderBy_Enum::sl_ob_Fila_09) SortArray(out);
    return out;
}

void TSettoreLogico_List::SortArray(QList<TSettoreLogico_Item*>& a_items) {
    std::stable_sort(a_items.begin(), a_items.end(),
                     [](const TSettoreLogico_Item* a, const TSettoreLogico_Item* b) { return a->FilaDa < b->FilaDa; });
}

TSettoreLogico_Item* TSettoreLogico_List::GetFila(int32_t a_fila) const {
    // When ranges overlap, the one that starts first wins: with 3 to 8 and 1 to 5, row 4 belongs
    // to 1 to 5 whatever the order of insertion. Each call builds and sorts a new array, which
    // counts when many rows are looked up in a loop.
    for (TSettoreLogico_Item* riga : ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_Fila_09))
        if (riga->ContieneFila(a_fila)) return riga;
    return nullptr;
}

TSettoreLogico_Item* TSettoreLogico_List::FindCellaId(const QString& a_cellaId) const {
    for (const auto& riga : FRighe)
        if (riga->CelleId.Exists(a_cellaId)) return riga.get();
    return nullptr;
}

void TSettoreLogico_List::AddCellaId(const QString& a_cellaId, int32_t a_fila) {
    if (a_cellaId.isEmpty()) return;
    // The spot is not removed from another range that already lists it; FindCellaId then answers
    // with the range inserted first.
    if (TSettoreLogico_Item* riga = GetFila(a_fila)) riga->CelleId.Add(a_cellaId);
}

void TSettoreLogico_List::GetMinMax(int32_t& a_min, int32_t& a_max) const {
    bool haMin = false;
    bool haMax = false;
    int32_t min = 0;
    int32_t max = 0;
    for (const auto& riga : FRighe) {
        // FilaDa takes part in the maximum too, so that an open range still counts. The default
        // ranges 1 to 2, 3 to 5, 6 to 10 and 11 to 0 give a minimum of 1 and a maximum of 11.
        for (const int32_t valore : {riga->FilaDa, riga->FilaA}) {
            if (valore <= 0) continue;
            if (!haMax || valore > max) max = valore;
            haMax = true;
        }
        if (riga->FilaDa > 0 && (!haMin || riga->FilaDa < min)) {
            min = riga->FilaDa;
            haMin = true;
        }
    }
    // The outputs are set separately: a lone range with FilaDa 0 and FilaA 7 sets a_max to 7 and
    // leaves a_min as the caller passed it.
    if (haMin) a_min = min;
    if (haMax) a_max = max;
}

// -------------------------------------------------------------------------------------------------
// TSettoreLogico_List_List

TSettoreLogico_List_List::TSettoreLogico_List_List() : Id(TPrimaryKeyHelper::NewPK_GUID_String()) {}
TSettoreLogico_List_List::~TSettoreLogico_List_List() = default;

void TSettoreLogico_List_List::Clear() {
    Description.clear();
    FList.clear();
}

void TSettoreLogico_List_List::DeepCopyFrom(const TSettoreLogico_List_List* a_source) {
    // As in the levels below, the self test protects the source from Clear, and a null source
    // leaves an empty set with its own id.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    Id = a_source->Id;
    Description = a_source->Description;
    for (const auto& definizione : a_source->FList) {
        auto copia = std::make_unique<TSettoreLogico_List>();
        copia->DeepCopyFrom(definizione.get());
        FList.push_back(std::move(copia));
    }
}

std::unique_ptr<TSettoreLogico_List_List> TSettoreLogico_List_List::DeepClone() const {
    auto copia = std::make_unique<TSettoreLogico_List_List>();
    copia->DeepCopyFrom(this);
    return copia;
}

QList<TSettoreLogico_List*> TSettoreLogico_List_List::ToArray() const {
    QList<TSettoreLogico_List*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& definizione : FList) out.append(definizione.get());
    return out;
}

TSettoreLogico_List* TSettoreLogico_List_List::Add(std::unique_ptr<TSettoreLogico_List> a_item) {
    if (!a_item) return nullptr;
    // Compares addresses, not ids: two different definitions with equal ids are both kept, and
    // Find_Id then returns the earlier one. For an object already held, release gives up the
    // second ownership, which would otherwise destroy it while the list still points to it.
    for (const auto& definizione : FList)
        if (definizione.get() == a_item.get()) {
            // The same object twice: it is ours already.
            return a_item.release();
        }
    FList.push_back(std::move(a_item));
    return FList.back().get();
}

TSettoreLogico_List* TSettoreLogico_List_List::Find_Id(const QString& a_id) const {
    for (const auto& definizione : FList)
        if (definizione->Id == a_id) return definizione.get();
    return nullptr;
}

TSettoreLogico_List* TSettoreLogico_List_List::Find_SpiaggiaId(const QString& a_spiaggiaId, bool a_creaSeMancante) {
    for (const auto& definizione : FList)
        if (definizione->ElencoDiSpiaggiaId.Exists(a_spiaggiaId)) return definizione.get();
    if (!a_creaSeMancante) return nullptr;
    // The new definition joins the set and lists this beach, so a later call with the same
    // non-empty id finds it instead of creating another.
    return Add(TDatiDemo_SettoreLogico::CreateDefaultList(a_spiaggiaId, QString()));
}

// -------------------------------------------------------------------------------------------------
// TDatiDemo_SettoreLogico, TSettoreLogicoFactory

std::unique_ptr<TSettoreLogico_List> TDatiDemo_SettoreLogico::CreateDefaultList(const QString& a_spiaggiaId,
                                                                                const QString& a_stagioneId) {
    auto definizione = std::make_unique<TSettoreLogico_List>();
    definizione->StagioneId = a_stagioneId;
    // The four ranges below follow on without gap or overlap, so GetFila finds exactly one for
    // every row from 1 up: row 7 falls in 6 to 10, row 40 in the open last range.
    definizione->ElencoDiSpiaggiaId.Add(a_spiaggiaId);
    (void)definizione->AddRow(1, 2, QString());
    (void)definizione->AddRow(3, 5, QString());
    (void)definizione->AddRow(6, 10, QString());
    (void)definizione->AddRow(11, 0, QString());
    return definizione;
}

std::unique_ptr<TSettoreLogico_List_List> TDatiDemo_SettoreLogico::CreateDefault(const QString& a_spiaggiaId,
                                                                                 const QString& a_stagioneId) {
    auto set = std::make_unique<TSettoreLogico_List_List>();
    (void)set->Add(CreateDefaultList(a_spiaggiaId, a_stagioneId));
    return set;
}

std::unique_ptr<TSettoreLogico_List_List> TSettoreLogicoFactory::CreateDefault_ReadFromFiles() {
    using E = IDatiDelProgetto::TEsitoTopologiaDefault;
    // Shared ownership keeps the topology alive while its beaches are being read.
    std::shared_ptr<const TTopologia> topologia;
    switch (DatiDelProgetto().TopologiaDefault(topologia)) {
        case E::Trovata: return DefaultDellaTopologia(topologia.get());
        case E::NessunFile: return std::make_unique<TSettoreLogico_List_List>();
        // Leaves the switch to reach the throw below: an unreadable file must not look like a
        // project without beaches, which gets an empty set.
        case E::FileIllegibile: break;
    }
    throw Exception(ErrorMessageText());
}

std::unique_ptr<TSettoreLogico_List_List> TSettoreLogicoFactory::CreateFromLocalFile_or_Default(
    TCaricaFileLocale_Esito* a_esito) {
    const std::unique_ptr<TListino_Completo> listino = TListinoCompletoFactory::Read_or_Default(a_esito);
    // No document for a file that cannot be read: the defaults serve in memory, never saved.
    if (!listino) return CreateDefault_ReadFromFiles();
    auto set = std::make_unique<TSettoreLogico_List_List>();
    // The price list is destroyed on return, and its sectors with it, so the caller gets a deep
    // copy. If the list has no sectors object, the copy from null leaves an empty set.
    set->DeepCopyFrom(listino->ModelloFileLogiche());
    return set;
}
