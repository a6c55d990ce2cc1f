#pragma once
// The reader of the remembered-operator file "luaccess.json".

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TPassword_FileDiControllo;

class TPassword_FileDiControllo_JSONReader : public TQBX_Json_ReaderBase {
public:
    TPassword_FileDiControllo_JSONReader();
    ~TPassword_FileDiControllo_JSONReader() override;

    // A new content, or null when a member cannot be converted (no message).
    std::unique_ptr<TPassword_FileDiControllo> Read_Utenti_CreateModel(const TJSONObject* a_jo);
    // Null for an empty name, a missing file, a text that is not JSON or a value that is not an
    // object; a_errorText holds the message of an exception met on the way.
    std::unique_ptr<TPassword_FileDiControllo> LoadFromFile(const QString& a_filePathAndName, QString& a_errorText);
};
