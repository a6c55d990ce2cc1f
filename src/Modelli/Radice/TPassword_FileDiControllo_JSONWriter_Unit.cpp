/*
 * Builds a JSON object from the model and hands it to the writer base to be stored. The member
 * names are the ones the JSON reader asks for, so a name must be changed in both places.
 */
#include "Modelli/Radice/TPassword_FileDiControllo_JSONWriter_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_Unit.h"

using namespace Qt::StringLiterals;

TPassword_FileDiControllo_JSONWriter::TPassword_FileDiControllo_JSONWriter() = default;
TPassword_FileDiControllo_JSONWriter::~TPassword_FileDiControllo_JSONWriter() = default;

std::unique_ptr<TJSONObject> TPassword_FileDiControllo_JSONWriter::ToJSONObject(
    const TPassword_FileDiControllo* a_model) const {
    auto jo = std::make_unique<TJSONObject>();
    // A null model gives an object without members, not a null pointer; the reader takes both of
    // its flags as false.
    if (!a_model) return jo;
    AddString(jo.get(), u"id"_s, a_model->Id);
    AddString(jo.get(), u"ts"_s, a_model->Timestamp);
    AddString(jo.get(), u"hash"_s, a_model->Hash);
    AddBoolean(jo.get(), u"ua_valido"_s, a_model->UltimoAccesso_Valido);
    AddDateTime(jo.get(), u"ua_dtutc"_s, a_model->UltimoAccesso_DT_UTC);
    AddString(jo.get(), u"ua_userId"_s, a_model->UltimoAccesso_UserId);
    AddBoolean(jo.get(), u"ua_ricorda"_s, a_model->UltimoAccesso_Ricorda);
    return jo;
}

bool TPassword_FileDiControllo_JSONWriter::WriteToFile(const QString& a_filePathAndName,
                                                       const TPassword_FileDiControllo* a_model) {
    // An exception while building or writing becomes false, so callers have a single failure
    // result to handle.
    try {
        const std::unique_ptr<TJSONObject> jo = ToJSONObject(a_model);
        return WriteToFileAsUTF8(a_filePathAndName, jo.get());
    } catch (...) {
        return false;
    }
}
