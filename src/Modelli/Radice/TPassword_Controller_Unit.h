#pragma once
// Who is logged in and what that operator may do: log-in by user and password, or without a
// password when the remembered-operator file allows it, log-out, and the rights questions the
// screens ask. Used from the main thread only.
//
// The rights ask the operator's current record in the controller's users' list (enabled flag,
// administrator flag and role), so an operator disabled or demoted since the log-in loses the
// rights at the next reading of the list (AggiornaElencoUtenti). Messages go through the
// dialog service the screens install.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

class TPassword_Controller {
public:
    // Logged out, no users' list held. The program uses Instance(); tests may make their own.
    TPassword_Controller();
    ~TPassword_Controller();
    TPassword_Controller(const TPassword_Controller&) = delete;
    TPassword_Controller& operator=(const TPassword_Controller&) = delete;

    // The one controller of the run, created on first use.
    static TPassword_Controller* Instance();

    // The held users' list, read first when none is held; null when the users' file exists but
    // cannot be read (or reading raised).
    TUtente_List* Utenti();
    // Reads the users' file again (the two default users when there is none). A file that
    // exists but cannot be read leaves no list: nobody can log in until it is mended.
    void AggiornaElencoUtenti();
    // The last reading found a users' file it could not read; the text says so.
    bool ElencoUtenti_NonLeggibile() const { return FElencoUtenti_NonLeggibile; }
    const QString& ElencoUtenti_MessaggioErrore() const { return FElencoUtenti_MessaggioErrore; }

    // Whether the remembered-operator file lets its operator in without a password. May raise
    // (a remembered log-in whose file lacks its time stamp).
    [[nodiscard]] bool PuoAccedereDirettamente();
    // Logs the remembered operator in when the file allows it (the file is rewritten); clears
    // the state when it does not. May raise as PuoAccedereDirettamente.
    [[nodiscard]] bool ImpostaDaFileDiControllo();
    // Logs in an enabled user whose password matches, once the remembered-operator file is
    // written; otherwise false and the state is unchanged. A password still stored as typed is
    // stored as its hash at this log-in.
    [[nodiscard]] bool Accedi(const QString& a_userId, const QString& a_plainPassword, bool a_ricorda);
    // Why the last Accedi failed when it was not the name or the password: the remembered-operator
    // file could not be written (its path and the reason). Empty otherwise.
    const QString& UltimoErroreAccesso() const { return FUltimoErroreAccesso; }
    // Logs out once the remembered-operator file is written; otherwise false, state unchanged.
    [[nodiscard]] bool DeassociaUtente();

    // The logged-in operator's current record, or null.
    TUtente* UtenteConnesso();
    // Logged in, enabled, and administrator (by flag or role).
    bool IsConnessoAmministratore();
    // As IsConnessoAmministratore; when false, first shows text 1624.
    bool IsConnessoAmministratore_MostraMessaggio();
    // Administrators, and enabled operators of role ur_Amministratore or ur_LimiteA.
    bool IsConnesso_PuoVedereImporti();
    // As taken at log-in: administrators and the roles ur_LimiteA and ur_LimiteB may change bookings.
    bool UltimoAccesso_PuoModificarePrenotazioni() const;

    // The state, as taken at log-in.
    bool UltimoAccesso_Valido() const { return FUltimoAccesso_Valido; }
    TDateTime UltimoAccesso_DT_UTC() const { return FUltimoAccesso_DT_UTC; }
    const QString& UltimoAccesso_UserId() const { return FUltimoAccesso_UserId; }
    bool UltimoAccesso_IsAdmin() const { return FUltimoAccesso_IsAdmin; }
    TUtenteRoleEnum UltimoAccesso_Role() const { return FUltimoAccesso_Role; }
    const QString& UltimoAccesso_RoleDisplayText() const { return FUltimoAccesso_RoleDisplayText; }
    const QString& UltimoAccesso_UserName() const { return FUltimoAccesso_UserName; }
    bool UltimoAccesso_Ricorda() const { return FUltimoAccesso_Ricorda; }
    const QString& UltimoAccesso_Tel() const { return FUltimoAccesso_Tel; }
    const QString& UltimoAccesso_EMail() const { return FUltimoAccesso_EMail; }
    const QString& UltimoAccesso_CodicePO() const { return FUltimoAccesso_CodicePO; }

private:
    // The user of that id in the held list (read first when none is held); null otherwise,
    // after telling the operator when the users' file cannot be read.
    TUtente* TrovaUtentePerAccesso(const QString& a_userId);
    static bool ScriviFileDiControllo_Accesso(const QString& a_userId, bool a_ricorda);
    void ImpostaStato(const TUtente* a_user, bool a_ricorda);
    void CancellaStato();
    // Stores the hash of a password still held as typed, in the users' file as it is now.
    void CifraPasswordInChiaro(TUtente* a_user, const QString& a_plainPassword);

    std::unique_ptr<TUtente_List> FUtenti;
    bool FUltimoAccesso_Valido = false;
    TDateTime FUltimoAccesso_DT_UTC = 0;
    QString FUltimoAccesso_UserId;
    bool FUltimoAccesso_IsAdmin = false;
    TUtenteRoleEnum FUltimoAccesso_Role = TUtenteRoleEnum::ur_NonSpecificato;
    QString FUltimoAccesso_RoleDisplayText;
    QString FUltimoAccesso_UserName;
    bool FUltimoAccesso_Ricorda = false;
    QString FUltimoAccesso_Tel;
    QString FUltimoAccesso_EMail;
    QString FUltimoAccesso_CodicePO;

    bool FElencoUtenti_NonLeggibile = false;
    QString FElencoUtenti_MessaggioErrore;
    QString FUltimoErroreAccesso;
};
