/*
 * Turns the users' JSON into a TUtente_List and answers null, not an empty list, when the content
 * has the wrong form. LoadFromFile and String_to_Obj parse the text and pass the value to
 * ReadRoot, which tests the outer form before a user is built. From there the reading goes down
 * through the array to the single user. A conversion error raised in a user is caught in
 * Read_Utenti_CreateModel, so one bad member discards the whole list and no half-read list leaves
 * by that way.
 */
#include "Modelli/Radice/Utenti_JSONReader_Unit.h"

#include <QFileInfo>
#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// True for the number 1 or the literal true; a number that is not whole cannot be converted.
bool Utenti_JSONReader_ReadFlag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    // A number other than 1, such as 2, is false. So is a missing member, which fits a writer that
    // leaves false flags out.
    if (const TJSONNumber* n = v->AsNumber()) return n->AsInt64() == 1;
    return false;
}

// The range is tested on the 64-bit value before narrowing: 2147483648 raises, where a bare cast
// would turn it into -2147483648 and go unnoticed.
int32_t Utenti_JSONReader_ReadInt32(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t value = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw EConvertError(u"'"_s + QString::number(value) + u"' is not a valid integer value"_s);
    return int32_t(value);
}

}  // namespace

TUtenti_JSONReader::TUtenti_JSONReader() = default;
TUtenti_JSONReader::~TUtenti_JSONReader() = default;

TUtenti_JSONReader* TUtenti_JSONReader::GetInstance() {
    // Built once, on the first call, and destroyed at the end of the program; callers must not
    // delete the pointer.
    static TUtenti_JSONReader instance;
    return &instance;
}

std::unique_ptr<TUtente_List> TUtenti_JSONReader::ReadRoot(const TJSONValue* a_jv) {
    const TJSONObject* jo = a_jv ? a_jv->AsObject() : nullptr;
    // A value of another form is not a users' file: reading it as "no users" would let the
    // start-up replace it with the default operators.
    if (!jo) return nullptr;
    // A missing "users" member passes this test; one that is present in another form, such as an
    // object, is refused.
    if (const TJSONValue* users = jo->GetValue(u"users"_s); users && !users->IsArray()) return nullptr;
    return Read_Utenti_CreateModel(jo);
}

std::unique_ptr<TUtente_List> TUtenti_JSONReader::LoadFromFile(const QString& a_filePathAndName, QString& a_errorText) {
    a_errorText.clear();
    if (a_filePathAndName.isEmpty()) return nullptr;
    try {
        // Blank, "{}", "null" and "{null}" alike hold no users' file: it is not read as "no
        // users", which would have the administrator written over it.
        if (!QFileInfo(a_filePathAndName).isFile()) return nullptr;  // no file: no error
        // A reason given here ends the reading before the text is parsed.
        a_errorText = JSONFile_MotivoNonLeggibile(a_filePathAndName);
        if (!a_errorText.isEmpty()) return nullptr;
        const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_filePathAndName);
        if (!jv) {
            a_errorText = u"il testo non è JSON valido"_s;
            return nullptr;
        }
        std::unique_ptr<TUtente_List> list = ReadRoot(jv.get());
        // Null covers a wrong outer form and also a member that could not be converted, because
        // Read_Utenti_CreateModel has already caught that exception. Both therefore get this
        // general text.
        if (!list) a_errorText = u"il contenuto non è un elenco di utenti"_s;
        return list;
    } catch (const std::exception& e) {
        a_errorText = ExceptionMessageText(e);
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TUtente_List> TUtenti_JSONReader::String_to_Obj(const QString& a_text) {
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        if (!jv) return nullptr;
        return ReadRoot(jv.get());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TUtente_List> TUtenti_JSONReader::Read_Utenti_CreateModel(const TJSONObject* a_jo) {
    try {
        auto list = std::make_unique<TUtente_List>();
        Read_Utenti_InModel(a_jo, list.get());
        return list;
    } catch (...) {
        return nullptr;
    }
}

// Clears first, so a null a_jo leaves an empty list. If a member raises, the users read before it
// stay in a_model; Read_Utenti_CreateModel is the call that gives all or nothing.
void TUtenti_JSONReader::Read_Utenti_InModel(const TJSONObject* a_jo, TUtente_List* a_model) {
    if (!a_model) return;
    a_model->Clear();
    if (a_jo) Read_UtenteArray_InModel(GetArray(a_jo, u"users"_s), a_model);
}

void TUtenti_JSONReader::Read_UtenteArray_InModel(const TJSONArray* a_jo_array, TUtente_List* a_model) {
    if (!a_jo_array || !a_model) return;
    for (const TJSONValue* el : *a_jo_array) {
        const TJSONObject* jo = el->AsObject();
        if (!jo) continue;
        auto user = std::make_unique<TUtente>();
        // Filled before it is added: if a member raises, the unfinished user is freed and does not
        // reach the list.
        Read_Utente_InModel(jo, user.get());
        (void)a_model->Add(std::move(user));
    }
}

void TUtenti_JSONReader::Read_Utente_InModel(const TJSONObject* a_jo, TUtente* a_model) {
    if (!a_model) return;
    a_model->SetId(ReadValueAsText(a_jo, u"id"_s));
    a_model->SetDataOraCreazioneUTC(ReadDateTime(a_jo, u"dtCreate"_s, true));
    a_model->SetDataOraUltimaModificaUTC(ReadDateTime(a_jo, u"dtModify"_s, true));
    a_model->SetIsEnabled(Utenti_JSONReader_ReadFlag(a_jo, u"isEnabled"_s));
    a_model->SetIsAdmin(Utenti_JSONReader_ReadFlag(a_jo, u"isAdmin"_s));
    a_model->SetUserName(ReadValueAsText(a_jo, u"userName"_s));
    a_model->SetUserPassword(ReadValueAsText(a_jo, u"userPassword"_s));
    // Belongs to the password text above: Compare_Password decides by this number whether that
    // text is a plain password or a hash.
    a_model->SetUserPasswordType(Utenti_JSONReader_ReadInt32(a_jo, u"userPasswordType"_s));
    // Keeps the low byte only and raises nothing for a large number: 258 becomes 2 and -1 becomes
    // 255. A value without a named role is kept and gets the fallback text in ToDisplayText.
    a_model->SetRole(TUtenteRoleEnum(uint8_t(uint64_t(ReadInt64(a_jo, u"role"_s)) & 0xFFu)));
    a_model->SetTel(ReadValueAsText(a_jo, u"tel"_s));
    a_model->SetEmail(ReadValueAsText(a_jo, u"email"_s));
    a_model->SetDescription(ReadValueAsText(a_jo, u"description"_s));
    a_model->SetBookingCode(ReadValueAsText(a_jo, u"bookingCode"_s));
}
