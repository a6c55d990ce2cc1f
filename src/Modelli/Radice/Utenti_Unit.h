#pragma once
// The operators who log in to the application: the user model with its role, the owning list,
// the stored form of passwords, and the users' file "utenti.json" behind a repository and a
// factory.
//
// Passwords are never stored in the clear. "userPassword" holds, for "userPasswordType" 1,
// the text "pbkdf2-sha256$<iterations>$<salt>$<hash>": PBKDF2-HMAC-SHA256 of the password's
// UTF-8 bytes with a random 16-byte salt, giving 32 bytes; salt and hash in standard Base64
// with padding, the iterations in decimal digits. Type 0 is a password as typed, accepted from
// older files only until that operator's next log-in (then stored as type 1); an empty type-0
// password means "no password".

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

// One byte in files; a value read outside 0..3 is held as read.
enum class TUtenteRoleEnum : uint8_t {
    ur_NonSpecificato = 0,
    ur_Amministratore = 1,
    ur_LimiteA = 2,
    ur_LimiteB = 3,
};

struct TUtenteRoleEnum_Helper {
    TUtenteRoleEnum_Helper() = delete;
    // Texts 1592..1595; any other value text 1596 with the value.
    static QString ToDisplayText(TUtenteRoleEnum a_value);
};

constexpr int32_t kUserPasswordType_Testo = 0;   // as typed (older files only)
constexpr int32_t kUserPasswordType_PBKDF2 = 1;  // "pbkdf2-sha256$..."

struct TUtente_PasswordHash {
    TUtente_PasswordHash() = delete;

    static constexpr int32_t kIterazioniPredefinite = 600000;
    // Stored hashes naming more iterations than this are refused, so that an edited file cannot
    // stall the log-in.
    static constexpr int32_t kIterazioniMassime = 10000000;

    // The stored text of a password, with a fresh random salt and the current iterations.
    // Raises Exception when the random generator or the derivation fails.
    static QString Crea(const QString& a_plainPassword);
    // Whether the password gives the stored text; false for a text that is not of the form.
    // The hashes are compared in constant time.
    [[nodiscard]] static bool Verifica(const QString& a_plainPassword, const QString& a_stored);

    // The iterations new hashes use.
    static int32_t Iterazioni();
    // Tests only: fewer iterations keep them fast (0 or less restores the default).
    static void ImpostaIterazioniPerTest(int32_t a_iterazioni);
};

class TUtente : public TModel_Base {
public:
    TUtente();
    ~TUtente() override;
    TUtente(const TUtente&) = delete;
    TUtente& operator=(const TUtente&) = delete;

    // A new user ready to be added: a copy of a_copiaDa without its password (or a new user),
    // then a new id, enabled, created now, not administrator, role ur_LimiteA.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                      const TModel_Base* a_copiaDa) const override;
    QString GetModelId() const override { return FId; }
    // Administrators cannot be deleted.
    bool PuoiEliminare() const override { return !FIsAdmin; }

    void CreaPrimaryKey_SeNecessario();
    void ImpostaDataOraDiCreazione();
    void ImpostaDataOraDiUltimaModifica();
    // All thirteen fields, password included.
    void DeepCopyFrom(const TUtente* a_source);
    std::unique_ptr<TUtente> DeepClone() const;

    QString GetRoleDisplayText() const;
    // Description, else user name, else "Tel: ..." or "Email: ..."; not trimmed.
    QString GetUserNameDisplayText() const;
    // The typed password against the stored one: exact (case-sensitive, untrimmed), in
    // constant time; for type 1 through the stored hash. False for an unknown type.
    [[nodiscard]] bool Compare_Password(const QString& a_plainPassword) const;
    // The typed name (trimmed, any case) against user name, telephone or e-mail, then the password.
    [[nodiscard]] bool Compare_UserName_and_Password(const QString& a_userName, const QString& a_plainPassword) const;

    // Stores a new password: as a type-1 hash, or as "no password" (empty, type 0) for an
    // empty text. Raises Exception when hashing fails.
    void ImpostaPassword(const QString& a_plainPassword);
    // A type-0 password that is not empty: it still stands in the clear.
    bool PasswordInChiaro() const;

    const QString& Id() const { return FId; }
    void SetId(const QString& a_value) { FId = a_value; }
    bool IsEnabled() const { return FIsEnabled; }
    void SetIsEnabled(bool a_value) { FIsEnabled = a_value; }
    bool IsAdmin() const { return FIsAdmin; }
    void SetIsAdmin(bool a_value) { FIsAdmin = a_value; }
    // An administrator by its flag or by its role.
    static bool IsAmministratore(bool a_isAdmin, TUtenteRoleEnum a_ruolo) {
        return a_isAdmin || a_ruolo == TUtenteRoleEnum::ur_Amministratore;
    }
    bool IsAmministratore() const { return IsAmministratore(FIsAdmin, FRole); }
    TDateTime DataOraCreazioneUTC() const { return FDataOraCreazioneUTC; }
    void SetDataOraCreazioneUTC(TDateTime a_value) { FDataOraCreazioneUTC = a_value; }
    TDateTime DataOraUltimaModificaUTC() const { return FDataOraUltimaModificaUTC; }
    void SetDataOraUltimaModificaUTC(TDateTime a_value) { FDataOraUltimaModificaUTC = a_value; }
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& a_value) { FUserName = a_value; }
    // The stored form (see the top of this file); set a typed password with ImpostaPassword.
    const QString& UserPassword() const { return FUserPassword; }
    void SetUserPassword(const QString& a_value) { FUserPassword = a_value; }
    int32_t UserPasswordType() const { return FUserPasswordType; }
    void SetUserPasswordType(int32_t a_value) { FUserPasswordType = a_value; }
    TUtenteRoleEnum Role() const { return FRole; }
    void SetRole(TUtenteRoleEnum a_value) { FRole = a_value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& a_value) { FDescription = a_value; }
    const QString& Tel() const { return FTel; }
    void SetTel(const QString& a_value) { FTel = a_value; }
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& a_value) { FEmail = a_value; }
    const QString& BookingCode() const { return FBookingCode; }
    void SetBookingCode(const QString& a_value) { FBookingCode = a_value; }

private:
    // New id, enabled, created now, not administrator, role ur_LimiteA.
    void PreparaPerAggiungi();

    QString FId;
    bool FIsEnabled = false;
    bool FIsAdmin = false;
    TDateTime FDataOraCreazioneUTC = 0;
    TDateTime FDataOraUltimaModificaUTC = 0;
    QString FUserName;
    QString FUserPassword;
    int32_t FUserPasswordType = kUserPasswordType_Testo;
    TUtenteRoleEnum FRole = TUtenteRoleEnum::ur_NonSpecificato;
    QString FDescription;
    QString FTel;
    QString FEmail;
    QString FBookingCode;
};

class TUtente_List : public TModelList_Base {
public:
    TUtente_List();
    ~TUtente_List() override;

    // A new user prepared for adding (new id, enabled, created now, role ur_LimiteA).
    std::unique_ptr<TModel_Base> CreateModel() const override;

    // Users have no pictures.
    void CaricaBitmap();
    // Clears this list, then appends a deep copy of every user of the source.
    void DeepCopyFrom(const TUtente_List* a_source);
    // Null for an empty id; otherwise the first user with exactly that id.
    TUtente* Find(const QString& a_id) const;
    TUtente* Find_UserId_Password(const QString& a_id, const QString& a_plainPassword) const;
    // No user other than a_ignoraId has exactly that user name.
    bool DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_ignoraId) const;
    // Enabled users, administrators first, then by display text (the log-in list).
    QList<TUtente*> ToArray_SoloAbilitati_OrdinaPerNome() const;
    // All users by display text.
    QList<TUtente*> ToArray_OrdinaPerNome() const;
    // Reorders the list: non-administrators first, then administrators, each by display text.
    void Sort_OrdinaPerNome();
    QList<TUtente*> ToArray() const { return EntriesAs<TUtente>(); }
};

// The users' file "utenti.json" in the season's "Dati" folder.
struct TUtente_Repository {
    TUtente_Repository() = delete;

    // The path; missing folders are created.
    static QString GetLocalFilePathAndName();
    static bool FileLocaleEsiste();
    // A new list, or null when the file is missing, empty or cannot be read.
    static std::unique_ptr<TUtente_List> Read(QString& a_errorText);
    // False for a null list or a failed write; a_errorText stays empty.
    [[nodiscard]] static bool Write(const TUtente_List* a_list, QString& a_errorText);
};

struct TUtente_Factory {
    TUtente_Factory() = delete;

    // The users of the file; the two default users (not written) when there is no file. A file
    // that exists but cannot be read gives null, so that nobody gets in through the default
    // users: a_fileNonLeggibile is set and a_errorText says so.
    static std::unique_ptr<TUtente_List> ReadFromRepository_or_CreateDefault(bool& a_fileNonLeggibile,
                                                                             QString& a_errorText);
    static std::unique_ptr<TUtente_List> ReadFromRepository_or_CreateDefault();

    // The start-up load of the application's users' table: the users of the file; the
    // administrator added to a file without users, and the default users when there is no file,
    // written at once in both cases; a file that exists but cannot be read is left as it is and
    // the default users are held in memory only (a_fileNonLeggibile set). Never null.
    static std::unique_ptr<TUtente_List> CaricaPerAvvio(bool* a_fileNonLeggibile = nullptr,
                                                        QString* a_motivo = nullptr);

    // The text shown when the users' file exists but cannot be read, with the reason.
    static QString MessaggioFileNonLeggibile(const QString& a_filePathAndName, const QString& a_motivo = QString());
};
