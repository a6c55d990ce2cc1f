/*
 * Stores changes to the resources by reading the whole list, altering it in memory and writing it
 * back. Insert, Update and Delete each start from Leggi and end in SaveAll, which also invalidates
 * the server cache; no list is kept between calls. Insert and Update lend the caller's object to
 * the list while it is written. The rest turns resources into list rows and moves values between a
 * resource and the editor's texts, checking them first.
 */
#include "App/Risorse_ViewRepository_Unit.h"

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "App/Pacchetti_ViewRepository_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Foundation/TQBX_EditControllerRules_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Risorse_ViewRepository_Unit_detail {

// A null list is passed on, and Insert, Update and Delete stop there before reaching SaveAll. The
// flag is cleared after loading so that a list just read does not count as changed.
std::unique_ptr<TRisorse> Leggi() {
    std::unique_ptr<TRisorse> list = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    if (list) list->SetModificato(false);
    return list;
}

// The caller's resource goes into the list only for the write and comes out again.
bool ScriviConRisorsa(TRisorse* a_list, TRisorsa* a_risorsa, TRisorse_ViewRepository& a_repo) {
    // Ownership is only borrowed: the list takes the resource because it stores owned objects.
    // When Add refuses it, the release below keeps this pointer from deleting the caller's object.
    std::unique_ptr<TRisorsa> preso(a_risorsa);
    if (!a_list->Add(std::move(preso))) {
        (void)preso.release();
        return false;
    }
    // The result is held in a variable because the resource must leave the list before returning,
    // whether or not the write worked; the list would otherwise delete it when it is destroyed.
    const bool ok = a_repo.SaveAll(a_list);
    (void)a_list->Extract(a_risorsa).release();
    return ok;
}

}  // namespace Risorse_ViewRepository_Unit_detail

namespace Risorse_ViewRepository_D = Risorse_ViewRepository_Unit_detail;

TRisorse_ViewRepository::TRisorse_ViewRepository() = default;
TRisorse_ViewRepository::~TRisorse_ViewRepository() = default;

std::unique_ptr<TModelList_Base> TRisorse_ViewRepository::SelectAll() { return Risorse_ViewRepository_D::Leggi(); }

bool TRisorse_ViewRepository::Insert(TModel_Base* a_model) {
    // A null model and a model of another type both end in false, with no file read.
    auto* r = dynamic_cast<TRisorsa*>(a_model);
    if (!r) return false;
    std::unique_ptr<TRisorse> list = Risorse_ViewRepository_D::Leggi();
    if (!list) return false;
    return Risorse_ViewRepository_D::ScriviConRisorsa(list.get(), r, *this);
}

bool TRisorse_ViewRepository::Update(TModel_Base* a_model) {
    auto* r = dynamic_cast<TRisorsa*>(a_model);
    if (!r || r->GetModelId().isEmpty()) return false;
    std::unique_ptr<TRisorse> list = Risorse_ViewRepository_D::Leggi();
    if (!list) return false;
    // The old entry goes first so that the list does not hold two resources with one id. The
    // comparison with r keeps the caller's own object from being deleted.
    if (TRisorsa* stored = list->Find(r->GetModelId()); stored && stored != r) (void)list->Delete(stored);
    return Risorse_ViewRepository_D::ScriviConRisorsa(list.get(), r, *this);
}

bool TRisorse_ViewRepository::Delete(const QString& a_modelId) {
    if (a_modelId.isEmpty()) return false;
    std::unique_ptr<TRisorse> list = Risorse_ViewRepository_D::Leggi();
    if (!list) return false;
    TRisorsa* stored = list->Find(a_modelId);
    // An unknown id returns before SaveAll, so the file is not rewritten for nothing.
    if (!stored) return false;
    (void)list->Delete(stored);
    const bool ok = SaveAll(list.get());
    // Packages keep the resource when its own file could not be written.
    if (ok) {
        TPacchetti_ViewRepository pacchetti;
        (void)pacchetti.EliminaRisorsaNelPacchetto(a_modelId);
    }
    // Tells whether the resources were written; the outcome of the package step does not enter
    // into it.
    return ok;
}

bool TRisorse_ViewRepository::SaveAll(TModelList_Base* a_list) {
    bool ok = false;
    // Null or a list of another type writes nothing and leaves ok false. The cache is invalidated
    // below in every case, after a failed write too.
    if (auto* list = dynamic_cast<TRisorse*>(a_list)) ok = TCalvexa_Risorse_JsonWriter::SalvaFileLocale(list);
    TServerCache_Info_LocalFileHelper cache;
    (void)cache.InvalidateCache();
    return ok;
}

// -------------------------------------------------------------------------------------------------

TRisorse_ViewModel_Factory::~TRisorse_ViewModel_Factory() = default;

void TRisorse_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_row, TModel_Base* a_model) {
    const auto* r = dynamic_cast<const TRisorsa*>(a_model);
    // Without a resource the row stays as it was, so Model_to_ViewModel then returns a fresh row
    // and not null.
    if (!a_row || !r) return;
    a_row->SetModelId(r->RisorsaId());
    a_row->SetModelType(1);
    a_row->SetText(r->Nome());
    // Emptied on purpose: a row that is updated again must not keep texts from what it showed
    // before.
    a_row->SetDetail(QString());
    a_row->SetTestoAllineatoADestra(QString());
    a_row->SetImageName(r->ImageName());
    a_row->SetColor(r->Colore());
    a_row->SetColor_Shape(TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle);
}

std::unique_ptr<TListView_Row_ViewModel_Base> TRisorse_ViewModel_Factory::Model_to_ViewModel(TModel_Base* a_model) {
    auto row = std::make_unique<TListView_Row_ViewModel_Base>();
    Update(row.get(), a_model);
    return row;
}

std::unique_ptr<TListView_Row_ViewModel_List_Base> TRisorse_ViewModel_Factory::ModelList_to_ViewModelList(TModelList_Base* a_list) {
    auto rows = std::make_unique<TListView_Row_ViewModel_List_Base>();
    // A list of another type casts to null and gives an empty list of rows, not a null one.
    ModelList_in_ViewModelList(dynamic_cast<const TRisorse*>(a_list), rows.get());
    return rows;
}

// Rows are added to those already in a_rows; nothing is cleared first.
void TRisorse_ViewModel_Factory::ModelList_in_ViewModelList(const TRisorse* a_list, TListView_Row_ViewModel_List_Base* a_rows) {
    if (!a_list || !a_rows) return;
    for (TRisorsa* r : a_list->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome))
        if (r) (void)a_rows->Internal_Add(Model_to_ViewModel(r));
}

// -------------------------------------------------------------------------------------------------

QString TRisorsa_AddEdit_Logic::Messaggio_NomeObbligatorio() { return u"Il nome è obbligatorio."_s; }
QString TRisorsa_AddEdit_Logic::Messaggio_QuantitaNonValida() { return u"Il valore digitato nel campo Quantità non è valido.."_s; }
QString TRisorsa_AddEdit_Logic::Messaggio_ImmagineNonSalvata() { return u"Non è possibile salvare l'immagine."_s; }

TRisorsa_AddEdit_Valori TRisorsa_AddEdit_Logic::DaModello(const TRisorsa* a_risorsa) {
    TRisorsa_AddEdit_Valori v;
    if (!a_risorsa) return v;
    v.Nome = a_risorsa->Nome();
    v.Codice = a_risorsa->Codice();
    // Goes with the write back in ScriviNellaCopia: 0 becomes an empty box, which is stored as 0
    // again, while 12 becomes "12".
    if (a_risorsa->Quantita() != 0) v.Quantita = QString::number(a_risorsa->Quantita());
    return v;
}

bool TRisorsa_AddEdit_Logic::ScriviNellaCopia(TRisorsa* a_copia, const TRisorsa_AddEdit_Valori& a_valori,
                                              TValidazioneEditazione& a_errori) {
    // Messages of an earlier attempt are dropped first, so the list speaks only of this one.
    a_errori.Clear();
    if (!a_copia) return false;
    if (a_valori.Nome.isEmpty()) {
        a_errori.Add(Messaggio_NomeObbligatorio(), 0);
        return false;
    }
    TQBX_EditControllerRules regole;
    // The accepted range is 0 to kQuantitaMax, so "100000" passes and "100001" is refused.
    regole.Prepara(TQBX_EditController_ValoreTipo_Enum::ect_NumeroIntero, true, TMinMaxValueRecord::Of(0),
                   TMinMaxValueRecord::Of(kQuantitaMax));
    const TQBX_EditController_GetValueResult q = regole.GetValue(a_valori.Quantita);
    if (!q.ValoreValido) {
        a_errori.Add(Messaggio_QuantitaNonValida(), 0);
        return false;
    }
    // The setters start only after the last check, so the copy is either written in full or left
    // alone.
    a_copia->SetNome(a_valori.Nome);
    a_copia->SetNomePlurale(QString());
    // A longer code is cut without a message: "ABCDEFGHIJ" is stored as "ABCDEFGH".
    a_copia->SetCodice(a_valori.Codice.left(kCodiceMaxLength));
    a_copia->SetQuantita(q.IsNull ? 0 : q.ValueAsInteger);
    return true;
}
