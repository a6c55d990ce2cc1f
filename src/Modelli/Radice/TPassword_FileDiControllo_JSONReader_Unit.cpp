/*
 * Turns the JSON text of the file into a model in two steps: LoadFromFile parses the file and
 * requires an object at the top, then Read_Utenti_CreateModel converts the members one by one. The
 * hash is only carried over as text; it is not checked here.
 */
#include "Modelli/Radice/TPassword_FileDiControllo_JSONReader_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// True for the number 1 or the literal true; a number that is not whole cannot be converted.
bool TPassword_FileDiControllo_JSONReader_ReadFlag(const TJSONObject* a_jo, const QString& a_name) {
    // A missing member counts as false, which matches the writer leaving out false flags. The
    // number 2 or the text "1" is false as well.
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (const TJSONNumber* n = v->AsNumber()) return n->AsInt64() == 1;
    return false;
}

}  // namespace

TPassword_FileDiControllo_JSONReader::TPassword_FileDiControllo_JSONReader() = default;
TPassword_FileDiControllo_JSONReader::~TPassword_FileDiControllo_JSONReader() = default;

std::unique_ptr<TPassword_FileDiControllo> TPassword_FileDiControllo_JSONReader::Read_Utenti_CreateModel(
    const TJSONObject* a_jo) {
    // One member that raises discards the whole model, so no half-filled content is returned.
    try {
        auto model = std::make_unique<TPassword_FileDiControllo>();
        model->Id = ReadValueAsText(a_jo, u"id"_s);
        model->Timestamp = ReadValueAsText(a_jo, u"ts"_s);
        model->Hash = ReadValueAsText(a_jo, u"hash"_s);
        model->UltimoAccesso_Valido = TPassword_FileDiControllo_JSONReader_ReadFlag(a_jo, u"ua_valido"_s);
        model->UltimoAccesso_DT_UTC = ReadDateTime(a_jo, u"ua_dtutc"_s, true);
        model->UltimoAccesso_UserId = ReadValueAsText(a_jo, u"ua_userId"_s);
        model->UltimoAccesso_Ricorda = TPassword_FileDiControllo_JSONReader_ReadFlag(a_jo, u"ua_ricorda"_s);
        return model;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TPassword_FileDiControllo> TPassword_FileDiControllo_JSONReader::LoadFromFile(
    const QString& a_filePathAndName, QString& a_errorText) {
    a_errorText.clear();
    try {
        const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_filePathAndName);
        const TJSONObject* jo = jv ? jv->AsObject() : nullptr;
        if (!jo) return nullptr;
        // A failed conversion comes back as null with a_errorText still empty, because the
        // exception was caught inside. Callers must test the pointer, not the text.
        return Read_Utenti_CreateModel(jo);
    } catch (const std::exception& e) {
        a_errorText = ExceptionMessageText(e);
        return nullptr;
    }
}
