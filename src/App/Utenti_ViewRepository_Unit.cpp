/*
 * Serves the users' list screen and the editor from the users' file. Insert, Update and Delete
 * each read the file into a new list, change that list and pass it to SaveAll, so between calls
 * the repository holds only the last error text. Update, Delete and the editor's Valida ask
 * RestaUnAmministratore before a change is accepted. In the editor, DaModello fills the values,
 * Valida checks them and Salva copies them into the models. Salva checks nothing and writes no
 * file, so Valida has to run before it and a repository call after it.
 */
#include "App/Utenti_ViewRepository_Unit.h"

#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Utenti_ViewRepository_Unit_detail {

// The users' file as a list, or null with the reason in a_errore.
std::unique_ptr<TUtente_List> LeggiElenco(QString& a_errore) {
    // The reader's own detail is appended to the general message when there is one.
    QString err;
    std::unique_ptr<TUtente_List> list = TUtente_Repository::Read(err);
    if (!list) {
        a_errore = TUtente_Factory::MessaggioFileNonLeggibile(TUtente_Repository::GetLocalFilePathAndName());
        if (!err.isEmpty()) a_errore += u" "_s + err;
    }
    return list;
}

// The outcome is dropped on purpose: it has no influence on the result that SaveAll reports.
void InvalidaCacheDelServer() {
    TServerCache_Info_LocalFileHelper helper;
    (void)helper.InvalidateCache();
}

}  // namespace Utenti_ViewRepository_Unit_detail

namespace Utenti_ViewRepository_D = Utenti_ViewRepository_Unit_detail;

// -------------------------------------------------------------------------------------------------

QString TUtenti_Amministratori::MessaggioUltimoAmministratore() {
    return u"Deve restare almeno un amministratore abilitato."_s;
}

// Judges the list as it would be after the change: the user with a_id by the given state, the
// others by their stored state. Example: A is an enabled administrator, B a disabled one, and A is
// to be disabled. A fails by its new state, B by its stored one, and A was an enabled
// administrator before, so the answer is false.
bool TUtenti_Amministratori::RestaUnAmministratore(const TUtente_List* a_list, const QString& a_id, bool a_abilitato,
                                                   bool a_isAdmin, TUtenteRoleEnum a_ruolo, bool a_elimina) {
    if (!a_list) return true;  // nothing known to protect
    bool trovato = false;
    for (const TUtente* u : a_list->ToArray()) {
        if (!a_id.isEmpty() && u->Id() == a_id) {
            trovato = true;
            if (!a_elimina && a_abilitato && TUtente::IsAmministratore(a_isAdmin, a_ruolo)) return true;
            // The stored state of the changed user must not count below, or the last
            // administrator's old state would approve its own removal.
            continue;
        }
        if (u->IsEnabled() && u->IsAmministratore()) return true;
    }
    // A user not in the list, or one with an empty id, never matched in the loop, so the given
    // state is weighed here.
    if (!trovato && !a_elimina && a_abilitato && TUtente::IsAmministratore(a_isAdmin, a_ruolo)) return true;
    // A list that had no enabled administrator before this change is not made worse by it.
    bool primaNeAveva = false;
    // This pass reads the stored states, the changed user included. With only disabled
    // administrators in the list nothing is found and the change is allowed; otherwise no ordinary
    // user of such a list could be edited.
    for (const TUtente* u : a_list->ToArray())
        if (u->IsEnabled() && u->IsAmministratore()) primaNeAveva = true;
    return !primaNeAveva;
}

// -------------------------------------------------------------------------------------------------

TUtenti_ViewRepository::TUtenti_ViewRepository() = default;
TUtenti_ViewRepository::~TUtenti_ViewRepository() = default;

std::unique_ptr<TModelList_Base> TUtenti_ViewRepository::SelectAll() {
    FUltimoErrore.clear();
    std::unique_ptr<TUtente_List> list = Utenti_ViewRepository_D::LeggiElenco(FUltimoErrore);
    if (!list) return nullptr;
    list->Sort_OrdinaPerNome();
    // Reset after the sort, so that a list just read starts out as unmodified.
    list->SetModificato(false);
    return list;
}

bool TUtenti_ViewRepository::Insert(TModel_Base* a_model) {
    FUltimoErrore.clear();
    auto* user = dynamic_cast<TUtente*>(a_model);
    if (!user) return false;
    std::unique_ptr<TUtente_List> list = Utenti_ViewRepository_D::LeggiElenco(FUltimoErrore);
    if (!list) return false;
    // The list holds the caller's user only for the write.
    std::unique_ptr<TUtente> preso(user);
    if (!list->Add(std::move(preso))) {
        (void)preso.release();
        return false;
    }
    // The result is held until the user has been taken out of the list again, after a failed write
    // too. A user left inside would be destroyed with the list while the caller still owns it.
    const bool ok = SaveAll(list.get());
    (void)list->Extract(user).release();
    return ok;
}

bool TUtenti_ViewRepository::Update(TModel_Base* a_model) {
    FUltimoErrore.clear();
    auto* user = dynamic_cast<TUtente*>(a_model);
    if (!user || user->Id().isEmpty()) return false;
    std::unique_ptr<TUtente_List> list = Utenti_ViewRepository_D::LeggiElenco(FUltimoErrore);
    if (!list) return false;
    // Has to run while the list still holds the stored user. With the only administrator deleted
    // first, the check would find no enabled administrator before the change and would allow the
    // demotion.
    if (!TUtenti_Amministratori::RestaUnAmministratore(list.get(), user->Id(), user->IsEnabled(), user->IsAdmin(),
                                                       user->Role(), false)) {
        FUltimoErrore = TUtenti_Amministratori::MessaggioUltimoAmministratore();
        return false;
    }
    // The stored version leaves before the new one enters, so the id is not in the list twice. An
    // id that the file doesn't hold is simply added.
    if (TUtente* stored = list->Find(user->Id())) (void)list->Delete(stored);
    std::unique_ptr<TUtente> preso(user);
    if (!list->Add(std::move(preso))) {
        (void)preso.release();
        return false;
    }
    const bool ok = SaveAll(list.get());
    (void)list->Extract(user).release();
    return ok;
}

bool TUtenti_ViewRepository::Delete(const QString& a_modelId) {
    FUltimoErrore.clear();
    if (a_modelId.isEmpty()) return false;
    std::unique_ptr<TUtente_List> list = Utenti_ViewRepository_D::LeggiElenco(FUltimoErrore);
    if (!list) return false;
    TUtente* stored = list->Find(a_modelId);
    // An unknown id is a failure, not a deletion already done.
    if (!stored) return false;
    // With the last argument true the given state and role are ignored; only the other users can
    // satisfy the rule.
    if (!TUtenti_Amministratori::RestaUnAmministratore(list.get(), a_modelId, false, false, stored->Role(), true)) {
        FUltimoErrore = TUtenti_Amministratori::MessaggioUltimoAmministratore();
        return false;
    }
    (void)list->Delete(stored);
    return SaveAll(list.get());
}

// A list of another type is not written and gives false, yet the cache is invalidated all the
// same. The modified flag is cleared only after a successful write, so a list that failed to reach
// the file keeps its flag.
bool TUtenti_ViewRepository::SaveAll(TModelList_Base* a_list) {
    bool ok = false;
    if (auto* list = dynamic_cast<TUtente_List*>(a_list)) {
        QString err;
        ok = TUtente_Repository::Write(list, err);
        if (ok)
            list->SetModificato(false);
        else
            FUltimoErrore = TTraduci::Id(37) + u"\n"_s + TUtente_Repository::GetLocalFilePathAndName();
    }
    // The changed users reach the server's copy at the next synchronisation, a failed write too.
    Utenti_ViewRepository_D::InvalidaCacheDelServer();
    return ok;
}

// -------------------------------------------------------------------------------------------------

TUtenti_ViewModel_Factory::~TUtenti_ViewModel_Factory() = default;

// With a null row or a model that is not a user the row stays as it was, so Model_to_ViewModel
// returns a blank row for such a model, not null.
void TUtenti_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_viewModel, TModel_Base* a_model) {
    auto* user = dynamic_cast<TUtente*>(a_model);
    if (!a_viewModel || !user) return;
    a_viewModel->SetModelId(user->Id());
    a_viewModel->SetText(user->GetUserNameDisplayText());
    a_viewModel->SetDetail(user->GetRoleDisplayText());
}

std::unique_ptr<TListView_Row_ViewModel_Base> TUtenti_ViewModel_Factory::Model_to_ViewModel(TModel_Base* a_model) {
    auto vm = std::make_unique<TListView_Row_ViewModel_Base>();
    Update(vm.get(), a_model);
    return vm;
}

// A null or foreign list gives an empty result, never null. The rows follow the name order,
// whatever order the list itself is in.
std::unique_ptr<TListView_Row_ViewModel_List_Base> TUtenti_ViewModel_Factory::ModelList_to_ViewModelList(
    TModelList_Base* a_modelli) {
    auto out = std::make_unique<TListView_Row_ViewModel_List_Base>();
    if (auto* list = dynamic_cast<TUtente_List*>(a_modelli))
        for (TUtente* user : list->ToArray_OrdinaPerNome()) (void)out->Internal_Add(Model_to_ViewModel(user));
    return out;
}

// -------------------------------------------------------------------------------------------------

TUtente_AddEdit_Valori TUtente_AddEdit_Logic::DaModello(const TUtente* a_user) {
    TUtente_AddEdit_Valori v;
    // Without a user the defaults stand: not enabled, no role chosen, empty texts.
    if (!a_user) return v;
    v.Abilitato = a_user->IsEnabled();
    v.Descrizione = a_user->Description();
    v.CodicePrenotazione = a_user->BookingCode();
    // The combo offers no "Non specificato": such a user opens with no role chosen.
    v.RuoloSelezionato = a_user->Role() != TUtenteRoleEnum::ur_NonSpecificato &&
                         int(a_user->Role()) <= int(TUtenteRoleEnum::ur_LimiteB);
    // Copied even when no role counts as chosen; Valida then stops at RuoloSelezionato before this
    // value can be accepted.
    v.Ruolo = a_user->Role();
    v.Nome = a_user->UserName();
    v.Tel = a_user->Tel();
    v.Email = a_user->Email();
    return v;
}

// Each check that fails returns at once, so the operator gets one message at a time and the order
// of the checks decides which.
bool TUtente_AddEdit_Logic::Valida(const TUtente* a_copia, const TUtente_AddEdit_Valori& a_valori,
                                   TValidazioneEditazione& a_errori) {
    a_errori.Clear();
    if (!a_copia) {
        a_errori.Add(TTraduci::Id(1589), 0);
        return false;
    }
    const QString nome = a_valori.Nome.trimmed();
    // One of the two is enough, and spaces alone count as empty: description " " with name "" is
    // refused, the same description with name "Ada" passes.
    if (a_valori.Descrizione.trimmed().isEmpty() && nome.isEmpty()) {
        a_errori.Add(TTraduci::Id(1590), 0);
        return false;
    }
    QString err;
    // When the file cannot be read, the checks for a unique name and the last administrator are
    // skipped; the repository reads the file again on saving and refuses then.
    std::unique_ptr<TUtente_List> list = TUtente_Repository::Read(err);
    if (!nome.isEmpty() && list && !list->DeterminaSeNomeUnivoco(nome, a_copia->Id())) {
        a_errori.Add(TTraduci::Id(1591), 0);
        return false;
    }
    if (!a_valori.RuoloSelezionato) {
        a_errori.Add(TTraduci::Id(1631), 0);
        return false;
    }
    // Counts UTF-16 units: 20 pass, 21 are refused. The message spells the limit out, so it has to
    // change together with the constant.
    if (a_valori.Password.size() > kUtente_PasswordMaxLength) {
        a_errori.Add(u"La password può contenere al massimo 20 caratteri."_s, 0);
        return false;
    }
    // The values carry no administrator flag, so the flag comes from the copy and only the role
    // and the enabled state are the new ones.
    if (list && !TUtenti_Amministratori::RestaUnAmministratore(list.get(), a_copia->Id(), a_valori.Abilitato,
                                                               a_copia->IsAdmin(), a_valori.Ruolo, false)) {
        a_errori.Add(TUtenti_Amministratori::MessaggioUltimoAmministratore(), 0);
        return false;
    }
    return a_errori.Count() == 0;
}

void TUtente_AddEdit_Logic::Salva(TUtente* a_copia, const TUtente_AddEdit_Valori& a_valori, TUtente* a_originale) {
    if (!a_copia) return;
    // The id is made before the copy below, so that copy and original end up with the same one.
    a_copia->CreaPrimaryKey_SeNecessario();
    a_copia->SetIsEnabled(a_valori.Abilitato);
    a_copia->SetDescription(a_valori.Descrizione);
    a_copia->SetRole(a_valori.Ruolo);
    a_copia->SetBookingCode(a_valori.CodicePrenotazione);
    a_copia->SetUserName(a_valori.Nome);
    // Never the field's text as the stored form: an empty field keeps the stored password.
    if (!a_valori.Password.isEmpty()) a_copia->ImpostaPassword(a_valori.Password);
    a_copia->SetTel(a_valori.Tel);
    a_copia->SetEmail(a_valori.Email);
    a_copia->ImpostaDataOraDiUltimaModifica();
    // Last, so that the original receives the id, the password and the change date as well. If
    // storing the password raises, the original is still untouched, while the copy already holds
    // some of the new values.
    if (a_originale && a_originale != a_copia) a_originale->DeepCopyFrom(a_copia);
}
