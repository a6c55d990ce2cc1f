/*
 * Keeps two kinds of data: the users' list, loaded on first need and replaced as a whole by
 * AggiornaElencoUtenti, and a copy of the operator's details taken at log-in. A log-in finds the
 * user, checks it, writes the control file and only then calls ImpostaStato; a log-out also writes
 * first and clears afterwards. The rights questions look the copied user id up in the list again,
 * except UltimoAccesso_PuoModificarePrenotazioni, which uses the copy alone. Pointers to users
 * belong to the held list and must not be kept across a new reading.
 */
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/DialogService_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TPassword_Controller::TPassword_Controller() = default;
TPassword_Controller::~TPassword_Controller() = default;

TPassword_Controller* TPassword_Controller::Instance() {
    static const std::unique_ptr<TPassword_Controller> instance = std::make_unique<TPassword_Controller>();
    return instance.get();
}

TUtente_List* TPassword_Controller::Utenti() {
    // A failed reading leaves FUtenti null, so the next call tries the file again.
    if (!FUtenti) AggiornaElencoUtenti();
    return FUtenti.get();
}

void TPassword_Controller::AggiornaElencoUtenti() {
    // The old list is destroyed before reading, so a failure leaves no list rather than outdated
    // users. The flag and text are reset too: after an exception they stay false and empty, and
    // TrovaUtentePerAccesso then returns null without a message.
    FUtenti.reset();
    FElencoUtenti_NonLeggibile = false;
    FElencoUtenti_MessaggioErrore.clear();
    try {
        bool unreadable = false;
        QString error;
        FUtenti = TUtente_Factory::ReadFromRepository_or_CreateDefault(unreadable, error);
        FElencoUtenti_NonLeggibile = unreadable;
        FElencoUtenti_MessaggioErrore = error;
    } catch (...) {
        FUtenti.reset();
    }
}

bool TPassword_Controller::PuoAccedereDirettamente() {
    QString userId;
    return TPassword_FileDiControllo_Factory::DeterminaUtenteConnessoDaFileDiControllo(userId);
}

TUtente* TPassword_Controller::TrovaUtentePerAccesso(const QString& a_userId) {
    if (!FUtenti) AggiornaElencoUtenti();
    if (!FUtenti) {
        if (FElencoUtenti_NonLeggibile) TDialogService::Get()->MostraMessaggio(FElencoUtenti_MessaggioErrore);
        return nullptr;
    }
    return FUtenti->Find(a_userId);
}

bool TPassword_Controller::ScriviFileDiControllo_Accesso(const QString& a_userId, bool a_ricorda) {
    try {
        const std::unique_ptr<TPassword_FileDiControllo> content =
            TPassword_FileDiControllo_Factory::Prepara_AccessoEseguito(a_userId, a_ricorda);
        QString error;
        return TPassword_FileDiControllo_Repository::Write(content.get(), error);
    } catch (...) {
        return false;  // no key, or no file: the log-in is refused as for a file not written
    }
}

bool TPassword_Controller::ImpostaDaFileDiControllo() {
    QString userId;
    // Only a refusal by the control file clears the state; the later exits leave it as it was.
    if (!TPassword_FileDiControllo_Factory::DeterminaUtenteConnessoDaFileDiControllo(userId)) {
        CancellaStato();
        return false;
    }
    const TUtente* user = TrovaUtentePerAccesso(userId);
    if (!user || !user->IsEnabled()) return false;
    // An operator let in by the file stays remembered, hence true both here and in ImpostaStato.
    if (!ScriviFileDiControllo_Accesso(userId, true)) return false;
    ImpostaStato(user, true);
    return true;
}

bool TPassword_Controller::Accedi(const QString& a_userId, const QString& a_plainPassword, bool a_ricorda) {
    FUltimoErroreAccesso.clear();
    TUtente* user = TrovaUtentePerAccesso(a_userId);
    // The null test must come first. An unknown user, a disabled one and a wrong password all give
    // false with FUltimoErroreAccesso empty, so the caller cannot tell them apart.
    if (!user || !user->IsEnabled() || !user->Compare_Password(a_plainPassword)) return false;
    if (!ScriviFileDiControllo_Accesso(a_userId, a_ricorda)) {
        // Name and password were right: the operator is told what stopped the log-in.
        const QString file = TPassword_FileDiControllo_Repository::GetLocalFilePathAndName();
        // The folder is examined first; the file itself is asked only when the folder gives no
        // reason, for example a read-only file in a writable folder.
        QString motivo = Cartella_MotivoNonScrivibile(TDOSHelper::ExtractFilePath(file));
        if (motivo.isEmpty()) motivo = File_MotivoNonScrivibile(file);
        FUltimoErroreAccesso = Format(u"L'accesso non può essere registrato: il file \"%s\" non può essere scritto (%s). "
                                      u"Controllare i permessi della cartella dei dati."_s,
                                      {file, motivo});
        return false;
    }
    // Runs only after the password has matched, since the typed text is what gets hashed. Its
    // failures are swallowed, so they cannot undo the log-in.
    if (user->PasswordInChiaro()) CifraPasswordInChiaro(user, a_plainPassword);
    ImpostaStato(user, a_ricorda);
    return true;
}

void TPassword_Controller::CifraPasswordInChiaro(TUtente* a_user, const QString& a_plainPassword) {
    // The file is read again and only this user's password is changed in it, so that changes
    // made to the users since the list was read are not lost.
    try {
        QString error;
        const std::unique_ptr<TUtente_List> current = TUtente_Repository::Read(error);
        if (!current) return;
        TUtente* stored = current->Find(a_user->Id());
        // Nothing is written if the user has gone from the file, is already hashed there, or has
        // another password by now. With "abc" in the held list and "xyz" in the file, the two
        // differ and the newer "xyz" is kept.
        if (!stored || !stored->PasswordInChiaro() || stored->UserPassword() != a_user->UserPassword()) return;
        stored->ImpostaPassword(a_plainPassword);
        if (!TUtente_Repository::Write(current.get(), error)) return;
        // The held record takes over the stored values only after a successful write. Until then
        // it still counts as typed text, so the next log-in tries again.
        a_user->SetUserPassword(stored->UserPassword());
        a_user->SetUserPasswordType(stored->UserPasswordType());
    } catch (...) {
        // The log-in stands; the password is stored as its hash at the next one.
    }
}

bool TPassword_Controller::DeassociaUtente() {
    try {
        const std::unique_ptr<TPassword_FileDiControllo> content =
            TPassword_FileDiControllo_Factory::Prepara_Disconnesso();
        QString error;
        if (!TPassword_FileDiControllo_Repository::Write(content.get(), error)) return false;
    } catch (...) {
        return false;
    }
    CancellaStato();
    return true;
}

TUtente* TPassword_Controller::UtenteConnesso() {
    if (!FUltimoAccesso_Valido || FUltimoAccesso_UserId.isEmpty()) return nullptr;
    TUtente_List* users = Utenti();
    // The search is repeated at each call, so a user removed from the list yields null after a new
    // reading and loses the rights that depend on this method.
    return users ? users->Find(FUltimoAccesso_UserId) : nullptr;
}

bool TPassword_Controller::IsConnessoAmministratore() {
    const TUtente* user = UtenteConnesso();
    return user && user->IsEnabled() && user->IsAmministratore();
}

bool TPassword_Controller::IsConnessoAmministratore_MostraMessaggio() {
    if (IsConnessoAmministratore()) return true;
    TDialogService::Get()->MostraMessaggio(TTraduci::Id(1624));
    return false;
}

bool TPassword_Controller::IsConnesso_PuoVedereImporti() {
    if (IsConnessoAmministratore()) return true;
    const TUtente* user = UtenteConnesso();
    // An enabled ur_LimiteB user who is not an administrator gets false here, yet true from
    // UltimoAccesso_PuoModificarePrenotazioni.
    return user && user->IsEnabled() &&
           (user->Role() == TUtenteRoleEnum::ur_Amministratore || user->Role() == TUtenteRoleEnum::ur_LimiteA);
}

bool TPassword_Controller::UltimoAccesso_PuoModificarePrenotazioni() const {
    if (!FUltimoAccesso_Valido) return false;
    if (TUtente::IsAmministratore(FUltimoAccesso_IsAdmin, FUltimoAccesso_Role)) return true;
    return FUltimoAccesso_Role == TUtenteRoleEnum::ur_LimiteA || FUltimoAccesso_Role == TUtenteRoleEnum::ur_LimiteB;
}

// The values are copied, so they outlive a replacement of the users' list. The user must not be
// null.
void TPassword_Controller::ImpostaStato(const TUtente* a_user, bool a_ricorda) {
    FUltimoAccesso_Valido = true;
    FUltimoAccesso_DT_UTC = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    FUltimoAccesso_UserId = a_user->Id();
    FUltimoAccesso_IsAdmin = a_user->IsAdmin();
    FUltimoAccesso_Role = a_user->Role();
    FUltimoAccesso_RoleDisplayText = a_user->GetRoleDisplayText();
    FUltimoAccesso_UserName = a_user->GetUserNameDisplayText();
    FUltimoAccesso_Ricorda = a_ricorda;
    FUltimoAccesso_Tel = a_user->Tel();
    FUltimoAccesso_EMail = a_user->Email();
    FUltimoAccesso_CodicePO = a_user->BookingCode();
}

void TPassword_Controller::CancellaStato() {
    FUltimoAccesso_Valido = false;
    // The time is set at log-out too, so it tells of a log-in only while FUltimoAccesso_Valido is
    // true. The users' list and the last log-in error are left alone.
    FUltimoAccesso_DT_UTC = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    FUltimoAccesso_IsAdmin = false;
    FUltimoAccesso_Role = TUtenteRoleEnum::ur_NonSpecificato;
    FUltimoAccesso_Ricorda = false;
    FUltimoAccesso_UserId.clear();
    FUltimoAccesso_RoleDisplayText.clear();
    FUltimoAccesso_UserName.clear();
    FUltimoAccesso_Tel.clear();
    FUltimoAccesso_EMail.clear();
    FUltimoAccesso_CodicePO.clear();
}
