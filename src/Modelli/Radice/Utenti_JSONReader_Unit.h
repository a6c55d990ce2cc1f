#pragma once
// The reader of the users' file "utenti.json": one object whose "users" array holds one
// object per user. A member that cannot be converted makes the whole reading fail.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TUtente;
class TUtente_List;

class TUtenti_JSONReader : public TQBX_Json_ReaderBase {
public:
    TUtenti_JSONReader();
    ~TUtenti_JSONReader() override;

    // The one reader of the run, created on first use.
    static TUtenti_JSONReader* GetInstance();

    // Null for an empty path, a missing file, a text that is not JSON, a value that is not an
    // object, a "users" member that is not an array, or a member that cannot be converted;
    // a_errorText holds the message of an exception met on the way.
    std::unique_ptr<TUtente_List> LoadFromFile(const QString& a_filePathAndName, QString& a_errorText);
    // The same from a text; every exception gives null.
    std::unique_ptr<TUtente_List> String_to_Obj(const QString& a_text);
    // A new list, or null when reading raised (nothing goes further).
    std::unique_ptr<TUtente_List> Read_Utenti_CreateModel(const TJSONObject* a_jo);
    // Clears the list, then reads the "users" array of a_jo (when given).
    void Read_Utenti_InModel(const TJSONObject* a_jo, TUtente_List* a_model);
    // Every object element as a new user, in order; other elements are skipped.
    void Read_UtenteArray_InModel(const TJSONArray* a_jo_array, TUtente_List* a_model);
    // Raises EConvertError for a member that cannot be converted.
    void Read_Utente_InModel(const TJSONObject* a_jo, TUtente* a_model);

private:
    std::unique_ptr<TUtente_List> ReadRoot(const TJSONValue* a_jv);
};
