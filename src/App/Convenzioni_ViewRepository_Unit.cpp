/*
 * Stores the agreements, turns them into list rows and carries their values to and from the edit
 * form. Insert, Update and Delete read the whole stored list, change it and hand it to SaveAll,
 * which writes it back whole and invalidates the server cache. In the form, DaModello fills the
 * values, the date handlers keep them in order, Valida gathers the errors, and Salva copies the
 * values into the working copy and then into the original. Salva does not call Valida or the
 * repository, so the caller has to validate before it and store after it.
 */
#include "App/Convenzioni_ViewRepository_Unit.h"

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Convenzioni_ViewRepository_Unit_detail {

// The modified mark is cleared because filling the list from storage is not an edit. A null result
// is passed on, and the callers then stop without saving, so a failed read does not replace the
// stored list with a nearly empty one.
std::unique_ptr<TConvenzioni> Leggi() {
    std::unique_ptr<TConvenzioni> list = TCalvexa_Convenzioni_JsonReader::Carica();
    if (list) list->SetModificato(false);
    return list;
}

// Saves the list with the caller's model in it for the time of the write. The model stays the
// caller's property, although the list takes owning pointers.
bool ScriviConConvenzione(TConvenzioni* a_list, TConvenzione* a_c, TConvenzioni_ViewRepository& a_repo) {
    std::unique_ptr<TConvenzione> preso(a_c);
    // When Add refuses and the pointer is still in preso, releasing it stops preso from deleting
    // the caller's model on return.
    if (!a_list->Add(std::move(preso))) {
        (void)preso.release();
        return false;
    }
    // The model is taken out after the save, whatever its result. Left inside, it would be
    // destroyed with the temporary list while the caller still uses it.
    const bool ok = a_repo.SaveAll(a_list);
    (void)a_list->Extract(a_c).release();
    return ok;
}

// Whole days of a date, with 0 for none: 45000.75 gives 45000, while 0.75 and -3 give 0. Comparing
// these numbers ignores the time of day.
int64_t Giorno(TDateTime a_d) { return a_d > 0 ? int64_t(a_d) : 0; }

}  // namespace Convenzioni_ViewRepository_Unit_detail

namespace Convenzioni_ViewRepository_D = Convenzioni_ViewRepository_Unit_detail;

TConvenzioni_ViewRepository::TConvenzioni_ViewRepository() = default;
TConvenzioni_ViewRepository::~TConvenzioni_ViewRepository() = default;

std::unique_ptr<TModelList_Base> TConvenzioni_ViewRepository::SelectAll() { return Convenzioni_ViewRepository_D::Leggi(); }

bool TConvenzioni_ViewRepository::Insert(TModel_Base* a_model) {
    auto* c = dynamic_cast<TConvenzione*>(a_model);
    if (!c) return false;
    std::unique_ptr<TConvenzioni> list = Convenzioni_ViewRepository_D::Leggi();
    if (!list) return false;
    return Convenzioni_ViewRepository_D::ScriviConConvenzione(list.get(), c, *this);
}

bool TConvenzioni_ViewRepository::Update(TModel_Base* a_model) {
    auto* c = dynamic_cast<TConvenzione*>(a_model);
    if (!c || c->GetModelId().isEmpty()) return false;
    std::unique_ptr<TConvenzioni> list = Convenzioni_ViewRepository_D::Leggi();
    if (!list) return false;
    // The stored agreement with the same id makes way for the new one. When none is found the
    // model is simply added, so an update of an unknown id works as an insert.
    if (TConvenzione* stored = list->Find(c->GetModelId()); stored && stored != c) (void)list->Delete(stored);
    return Convenzioni_ViewRepository_D::ScriviConConvenzione(list.get(), c, *this);
}

bool TConvenzioni_ViewRepository::Delete(const QString& a_modelId) {
    if (a_modelId.isEmpty()) return false;
    std::unique_ptr<TConvenzioni> list = Convenzioni_ViewRepository_D::Leggi();
    if (!list) return false;
    TConvenzione* stored = list->Find(a_modelId);
    // An unknown id is reported as a failure and nothing is written.
    if (!stored) return false;
    (void)list->Delete(stored);
    return SaveAll(list.get());
}

bool TConvenzioni_ViewRepository::SaveAll(TModelList_Base* a_list) {
    bool ok = false;
    if (auto* list = dynamic_cast<TConvenzioni*>(a_list)) {
        // A writer reports a failure by its result, never by an exception.
        try {
            ok = TCalvexa_Convenzioni_JsonWriter::Salva(list);
        } catch (const std::exception&) {
            ok = false;
        }
        // After a failed save the modified mark keeps its value, so unsaved changes still show as
        // such.
        if (ok) list->SetModificato(false);
    }
    // The cache is invalidated after a failed save too, and even when a_list is of another type;
    // its own result does not affect the one returned.
    TServerCache_Info_LocalFileHelper cache;
    (void)cache.InvalidateCache();
    return ok;
}

// -------------------------------------------------------------------------------------------------

TConvenzioni_ViewModel_Factory::~TConvenzioni_ViewModel_Factory() = default;

QString TConvenzioni_ViewModel_Factory::TestoStato(const TConvenzione* a_c) {
    if (!a_c) return QString();
    const int32_t stato = a_c->Stato();
    // Suspended and disabled come before the dates, so such an agreement shows its state even when
    // its period is running.
    if (stato == kConvenzione_Stato_Sospesa) return TTraduci::Id(1403);
    if (stato == kConvenzione_Stato_Disabilitata) return TTraduci::Id(1404);
    // State 0 passes and is described by its dates; numbers outside 0 to 3 give no text.
    if (stato > 3 || stato < 0) return QString();
    // With neither day set there is no period to show, so one fixed text replaces the state and
    // dates. One day alone is enough to go on.
    if (a_c->GiornoDa() <= 0 && a_c->GiornoA() <= 0) return TTraduci::Id(105);
    QString t;
    switch (a_c->DeterminaStatoTemporale()) {
        case TConvenzioneStatoTemporale_Enum::cstInCorso: t = TTraduci::Id(106); break;
        case TConvenzioneStatoTemporale_Enum::cstScaduta: t = TTraduci::Id(107); break;
        case TConvenzioneStatoTemporale_Enum::cstFuturo: t = TTraduci::Id(108); break;
    }
    return t + u"  |  "_s + a_c->DataDaA_ToDisplayText(false);
}

void TConvenzioni_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_row, TModel_Base* a_model) {
    const auto* c = dynamic_cast<const TConvenzione*>(a_model);
    // A null row or a model of another type leaves the row untouched, so Model_to_ViewModel then
    // returns a blank row and not null.
    if (!a_row || !c) return;
    a_row->SetModelId(c->ConvenzioneId());
    a_row->SetText(c->Nome().isEmpty() ? TTraduci::Id(104) : c->Nome());
    a_row->SetDetail(TestoStato(c));
    a_row->SetImageName(c->ImageName());
    a_row->SetColor(c->Colore());
}

std::unique_ptr<TListView_Row_ViewModel_Base> TConvenzioni_ViewModel_Factory::Model_to_ViewModel(TModel_Base* a_model) {
    auto row = std::make_unique<TListView_Row_ViewModel_Base>();
    Update(row.get(), a_model);
    return row;
}

std::unique_ptr<TListView_Row_ViewModel_List_Base> TConvenzioni_ViewModel_Factory::ModelList_to_ViewModelList(TModelList_Base* a_list) {
    // The result is an empty list, not null, when a_list is null or of another type.
    auto rows = std::make_unique<TListView_Row_ViewModel_List_Base>();
    if (const auto* list = dynamic_cast<const TConvenzioni*>(a_list))
        for (TConvenzione* c : list->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_DataDa_ASC))
            if (c) (void)rows->Internal_Add(Model_to_ViewModel(c));
    return rows;
}

// -------------------------------------------------------------------------------------------------

QString TConvenzione_AddEdit_Logic::Messaggio_ScontoNonValido() { return u"Lo sconto deve essere un numero compreso tra 0 e 100."_s; }

TConvenzione_AddEdit_Valori TConvenzione_AddEdit_Logic::DaModello(const TConvenzione* a_c) {
    TConvenzione_AddEdit_Valori v;
    if (!a_c) return v;
    v.Nome = a_c->Nome();
    v.Telefono = a_c->Telefono();
    v.EMail = a_c->EMail();
    v.Perc = POS_Calcoli_Helper::Percentuale_ToDisplayText(a_c->Perc());
    // The tick comes from the whole day, so a stored value with just a time shows as unticked, and
    // its date is set to 0.
    v.DataDa_Spuntata = Convenzioni_ViewRepository_D::Giorno(a_c->DataDa()) > 0;
    v.DataDa = v.DataDa_Spuntata ? a_c->DataDa() : 0;
    v.DataA_Spuntata = Convenzioni_ViewRepository_D::Giorno(a_c->DataA()) > 0;
    v.DataA = v.DataA_Spuntata ? a_c->DataA() : 0;
    // A stored 0 is shown as active, and becomes so in the model at the next Salva. A state out of
    // range leaves nothing selected, which Valida refuses until the operator picks one.
    const int32_t stato = a_c->Stato() == 0 ? kConvenzione_Stato_Attiva : a_c->Stato();
    v.StatoSelezionato = stato >= kConvenzione_Stato_Attiva && stato <= kConvenzione_Stato_Disabilitata;
    v.Stato = v.StatoSelezionato ? stato : 0;
    v.CodiceFiscale = a_c->CodiceFiscale();
    v.PartitaIVA = a_c->PartitaIVA();
    v.Note = a_c->Note();
    return v;
}

// Sets a_perc to zero first, so the caller does not see an old number if the text is blank.
// Percent signs are removed before parsing, so 10% is read as 10.
bool TConvenzione_AddEdit_Logic::LeggiPercentuale(const QString& a_testo, Currency& a_perc) {
    a_perc = Currency();
    QString t = a_testo.trimmed();
    if (t.isEmpty()) return false;
    t.remove(u'%');
    return POS_Calcoli_Helper::TryTextToPercentualeEx(t, false, a_perc);
}

void TConvenzione_AddEdit_Logic::DataA_Modificata(TConvenzione_AddEdit_Valori& a_v) {
    // The end just chosen wins and the start moves back to it: start 45010 and end 45005 give
    // 45005 for both. The ticks are not looked at.
    if (a_v.DataDa > a_v.DataA) a_v.DataDa = a_v.DataA;
}

void TConvenzione_AddEdit_Logic::DataA_SpuntaModificata(TConvenzione_AddEdit_Valori& a_v) {
    // When a tick changes it is the start that wins: with both ticked, start 45010 and end 45005
    // give 45010 for both. Without both ticks there is no period to correct.
    if (a_v.DataDa_Spuntata && a_v.DataA_Spuntata && a_v.DataDa > a_v.DataA) a_v.DataA = a_v.DataDa;
}

bool TConvenzione_AddEdit_Logic::Valida(const TConvenzione* a_copia, const TConvenzione_AddEdit_Valori& a_v,
                                        TValidazioneEditazione& a_errori) {
    a_errori.Clear();
    // Without a copy there is nothing to compare, so this error ends the check. The later ones are
    // gathered together, so the operator sees them all at once.
    if (!a_copia) {
        a_errori.Add(TTraduci::Id(98), 0);
        return false;
    }
    if (a_v.Nome.isEmpty()) a_errori.Add(TTraduci::Id(99), 0);
    Currency perc;
    if (!LeggiPercentuale(a_v.Perc, perc)) a_errori.Add(Messaggio_ScontoNonValido(), 0);
    // Whole days are compared, so a period that starts and ends on the same day is valid whatever
    // the times.
    if (a_v.DataDa_Spuntata && a_v.DataA_Spuntata &&
        Convenzioni_ViewRepository_D::Giorno(a_v.DataA) < Convenzioni_ViewRepository_D::Giorno(a_v.DataDa))
        a_errori.Add(TTraduci::Id(101), 0);
    // Names are compared with the agreements in storage, read again at each call. The copy's own
    // id is passed along so that an agreement can keep its name, and an empty name has already
    // been reported above.
    if (!a_v.Nome.isEmpty()) {
        std::unique_ptr<TConvenzioni> stored = TCalvexa_Convenzioni_JsonReader::Carica_o_Defaults();
        if (stored && !stored->DeterminaSeNomeUnivoco(a_v.Nome, a_copia->ConvenzioneId())) a_errori.Add(TTraduci::Id(100), 0);
    }
    if (!a_v.StatoSelezionato) a_errori.Add(TTraduci::Id(1405), 0);
    return a_errori.Count() == 0;
}

void TConvenzione_AddEdit_Logic::Salva(TConvenzione* a_copia, const TConvenzione_AddEdit_Valori& a_v, const QString& a_imageName,
                                       uint32_t a_colore, TConvenzione* a_originale) {
    // The key is created before the values are copied, so a new agreement has its id by the time
    // the original receives the copy.
    if (!a_copia) return;
    (void)a_copia->CreaPrimaryKey_SeNecessario();
    a_copia->SetNome(a_v.Nome);
    a_copia->SetTelefono(a_v.Telefono);
    a_copia->SetEMail(a_v.EMail);
    Currency perc;
    // A text that cannot be read keeps the percentage the copy had, instead of storing zero.
    if (LeggiPercentuale(a_v.Perc, perc)) a_copia->SetPerc(perc);
    // An unticked date is stored as 0, which DaModello reads back as unticked.
    a_copia->SetDataDa(a_v.DataDa_Spuntata ? a_v.DataDa : 0);
    a_copia->SetDataA(a_v.DataA_Spuntata ? a_v.DataA : 0);
    a_copia->DeallocaBitmap();
    a_copia->SetImageName(a_imageName);
    a_copia->SetColore(a_colore);
    // With no state selected the copy keeps its own, so the 0 that DaModello puts in v.Stato does
    // not overwrite it.
    if (a_v.StatoSelezionato) a_copia->SetStato(a_v.Stato);
    a_copia->SetCodiceFiscale(a_v.CodiceFiscale);
    a_copia->SetPartitaIVA(a_v.PartitaIVA);
    a_copia->SetNote(a_v.Note);
    // Last, so that the original receives the finished copy, key included. The test also covers a
    // caller that edits the original directly, where copying an object onto itself must be
    // avoided.
    if (a_originale && a_originale != a_copia) a_originale->DeepCopyFrom(a_copia);
}
