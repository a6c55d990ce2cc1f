/*
 * Builds the users' JSON document from a TUtente_List and writes it to disk. WriteToFile goes
 * through ToJSONObject and Write_Utenti to Write_UtentiArray, which fills one object per user. The
 * models are only read: a password still held as typed is hashed for the output and stays as typed
 * in memory. WriteToFile turns exceptions into false, while the other methods let them go on to
 * the caller.
 */
#include "Modelli/Radice/Utenti_JSONWriter_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

TUtenti_JSONWriter::TUtenti_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TUtenti_JSONWriter::~TUtenti_JSONWriter() = default;

TUtenti_JSONWriter* TUtenti_JSONWriter::GetInstance() {
    static TUtenti_JSONWriter instance;
    return &instance;
}

void TUtenti_JSONWriter::Write_Utente(TJSONObject* a_jo, const TUtente* a_model) const {
    if (!a_jo || !a_model) return;
    QString password = a_model->UserPassword();
    int32_t passwordType = a_model->UserPasswordType();
    if (a_model->PasswordInChiaro()) {
        // Never in the clear on disk: a password left as typed is stored as its hash.
        password = TUtente_PasswordHash::Crea(password);
        // The type must change together with the text: a hash stored under the plain type would be
        // compared letter by letter with the typed password. Crea draws a new salt, so writing the
        // same typed password twice gives two different texts.
        passwordType = kUserPasswordType_PBKDF2;
    }
    AddString(a_jo, u"id"_s, a_model->Id());
    AddDateTime(a_jo, u"dtCreate"_s, a_model->DataOraCreazioneUTC());
    AddDateTime(a_jo, u"dtModify"_s, a_model->DataOraUltimaModificaUTC());
    AddBoolean(a_jo, u"isEnabled"_s, a_model->IsEnabled());
    AddBoolean(a_jo, u"isAdmin"_s, a_model->IsAdmin());
    AddString(a_jo, u"userName"_s, a_model->UserName());
    AddString(a_jo, u"userPassword"_s, password);
    AddInteger(a_jo, u"userPasswordType"_s, passwordType);
    AddInteger(a_jo, u"role"_s, int32_t(a_model->Role()));
    AddString(a_jo, u"tel"_s, a_model->Tel());
    AddString(a_jo, u"email"_s, a_model->Email());
    AddString(a_jo, u"description"_s, a_model->Description());
    AddString(a_jo, u"bookingCode"_s, a_model->BookingCode());
}

void TUtenti_JSONWriter::Write_UtentiArray(TJSONObject* a_jo, const QString& a_pairName,
                                           const TUtente_List* a_model) const {
    if (!a_jo) return;
    auto ja = std::make_unique<TJSONArray>();
    if (a_model) {
        for (const TModel_Base* m : a_model->SelectAll_ForJSONWriter()) {
            const auto* user = dynamic_cast<const TUtente*>(m);
            // An entry that is not a TUtente is left out without an error.
            if (!user) continue;
            auto jo = std::make_unique<TJSONObject>();
            Write_Utente(jo.get(), user);
            ja->Add(std::move(jo));
        }
    }
    // Added for a null or empty list too, so the document still has its array and ReadRoot does
    // not refuse its form.
    a_jo->AddPair(a_pairName, std::move(ja));
}

void TUtenti_JSONWriter::Write_Utenti(TJSONObject* a_jo, const TUtente_List* a_model) const {
    Write_UtentiArray(a_jo, u"users"_s, a_model);
}

std::unique_ptr<TJSONObject> TUtenti_JSONWriter::ToJSONObject(const TUtente_List* a_model) const {
    auto jo = std::make_unique<TJSONObject>();
    Write_Utenti(jo.get(), a_model);
    return jo;
}

bool TUtenti_JSONWriter::ToJSON(const TUtente_List* a_model, QString& a_text) const {
    a_text = ToJSONObject(a_model)->ToJSON();
    return true;
}

bool TUtenti_JSONWriter::WriteToFile(const QString& a_filePathAndName, const TUtente_List* a_model) {
    try {
        // The document is complete before the file is touched, so an exception while hashing or
        // building leaves the existing file as it was.
        const std::unique_ptr<TJSONObject> jo = ToJSONObject(a_model);
        return WriteToFileAsUTF8(a_filePathAndName, jo.get());
    } catch (...) {
        return false;
    }
}
