/*
 * Builds the starting users in memory: every call makes new objects owned by the caller, and
 * CreateDefault puts the results of the two single-user functions into one list. Nothing is stored
 * here.
 */
#include "Modelli/Radice/TDatiDemo_UtentiLocali_Unit.h"

#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TUtente> TDatiDemo_UtentiLocali::CreateAdminUser() {
    auto user = std::make_unique<TUtente>();
    // The id is generated at each call, so the users of two default lists cannot be matched by id.
    user->SetId(TQBX_GUIDHelper::NewGUID_AsString());
    user->SetIsEnabled(true);
    user->SetIsAdmin(true);
    user->ImpostaDataOraDiCreazione();
    user->SetUserName(u"Admin"_s);
    user->SetRole(TUtenteRoleEnum::ur_Amministratore);
    user->SetDescription(TTraduci::Id(1599));
    return user;
}

std::unique_ptr<TUtente> TDatiDemo_UtentiLocali::CreateNormalUser() {
    auto user = std::make_unique<TUtente>();
    user->SetId(TQBX_GUIDHelper::NewGUID_AsString());
    user->SetIsEnabled(true);
    user->SetIsAdmin(false);
    user->ImpostaDataOraDiCreazione();
    // SetUserName is not called for this user, unlike for the administrator.
    user->SetRole(TUtenteRoleEnum::ur_LimiteA);
    user->SetDescription(TTraduci::Id(1600));
    return user;
}

std::unique_ptr<TUtente_List> TDatiDemo_UtentiLocali::CreateDefault() {
    auto list = std::make_unique<TUtente_List>();
    (void)list->Add(CreateAdminUser());
    (void)list->Add(CreateNormalUser());
    return list;
}
