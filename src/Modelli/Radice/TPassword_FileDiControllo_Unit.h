#pragma once
// The remembered-operator file "luaccess.json" of the season folder: the last log-in or
// log-out, signed so that a file edited by hand (or copied from another installation) does not
// let anyone in without a password.
//
// The signature is the HMAC-SHA-1 (Base64, 28 characters) of the content between fixed
// separator texts, under a key made at random for this installation and kept in the "Cfg"
// folder ("luaccess.key"), readable and writable by its owner only.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

// The installation's signing key.
struct TPassword_FileDiControllo_Chiave {
    TPassword_FileDiControllo_Chiave() = delete;

    // "luaccess.key" in the season's "Cfg" folder.
    static QString GetFilePathAndName();
    // The key text (Base64 of 32 random bytes). Made and stored on first use; a file that does
    // not hold a key of that form is replaced by a new one (remembered log-ins then end). False,
    // with the reason, when the file cannot be read or written.
    [[nodiscard]] static bool Get(QString& a_key, QString& a_errorText);
};

class TPassword_FileDiControllo : public TObject {
public:
    TPassword_FileDiControllo();
    ~TPassword_FileDiControllo() override;

    // The signature of the current content. Raises "Error Message" when Timestamp is empty,
    // and Exception when the installation's key is not available.
    QString CreateHash() const;
    // CreateHash equals Hash (compared in constant time); false when the key is not available.
    // Raises "Error Message" when Timestamp is empty.
    [[nodiscard]] bool CheckHash() const;
    // A log-in with remember set, of a user, with an intact signature (tested in that order).
    [[nodiscard]] bool CheckAccessoConsentitoDirettamente() const;

    QString Id;
    QString Timestamp;  // Unix time in seconds, decimal digits
    QString Hash;
    bool UltimoAccesso_Valido = false;
    TDateTime UltimoAccesso_DT_UTC = 0;  // not signed, not tested
    QString UltimoAccesso_UserId;
    bool UltimoAccesso_Ricorda = false;

private:
    QString SignedText() const;
};

struct TPassword_FileDiControllo_Factory {
    TPassword_FileDiControllo_Factory() = delete;

    // A signed content for a log-in; raises "Error Message" for an empty id.
    static std::unique_ptr<TPassword_FileDiControllo> Prepara_AccessoEseguito(const QString& a_userId, bool a_ricorda);
    // A signed content for a log-out.
    static std::unique_ptr<TPassword_FileDiControllo> Prepara_Disconnesso();
    // Whether the file lets its user in without a password; a_userId gets that user's id.
    // An exception of CreateHash goes on to the caller.
    [[nodiscard]] static bool DeterminaUtenteConnessoDaFileDiControllo(QString& a_userId);
};

struct TPassword_FileDiControllo_Repository {
    TPassword_FileDiControllo_Repository() = delete;

    static QString GetLocalFilePathAndName();
    // A new content, or null (no file, not JSON, a member that cannot be converted).
    static std::unique_ptr<TPassword_FileDiControllo> Read(QString& a_errorText);
    // False for a null content or a failed write; a_errorText stays empty.
    [[nodiscard]] static bool Write(const TPassword_FileDiControllo* a_model, QString& a_errorText);
};
