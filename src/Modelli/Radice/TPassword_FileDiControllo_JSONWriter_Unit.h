#pragma once
// The writer of the remembered-operator file "luaccess.json": every member is written, also
// when empty (the writer base's default options); a false flag is left out.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TPassword_FileDiControllo;

class TPassword_FileDiControllo_JSONWriter : public TQBX_JsonWriterBase {
public:
    TPassword_FileDiControllo_JSONWriter();
    ~TPassword_FileDiControllo_JSONWriter() override;

    std::unique_ptr<TJSONObject> ToJSONObject(const TPassword_FileDiControllo* a_model) const;
    // The file replaced atomically (folders created); False on any failure.
    [[nodiscard]] bool WriteToFile(const QString& a_filePathAndName, const TPassword_FileDiControllo* a_model);
};
