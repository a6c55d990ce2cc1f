#pragma once
// The writer of the users' file "utenti.json". Empty strings, zero integers, zero date-times
// and false flags are left out. A password still held as typed is written only as its hash.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TUtente;
class TUtente_List;

class TUtenti_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The base writer with all saving options on.
    TUtenti_JSONWriter();
    ~TUtenti_JSONWriter() override;

    // The one writer of the run, created on first use.
    static TUtenti_JSONWriter* GetInstance();

    // The thirteen members of the user, in the file's order.
    void Write_Utente(TJSONObject* a_jo, const TUtente* a_model) const;
    void Write_UtentiArray(TJSONObject* a_jo, const QString& a_pairName, const TUtente_List* a_model) const;
    void Write_Utenti(TJSONObject* a_jo, const TUtente_List* a_model) const;
    std::unique_ptr<TJSONObject> ToJSONObject(const TUtente_List* a_model) const;
    // The compact ASCII text of the document; True.
    bool ToJSON(const TUtente_List* a_model, QString& a_text) const;
    // The file replaced atomically (folders created); False on any failure.
    [[nodiscard]] bool WriteToFile(const QString& a_filePathAndName, const TUtente_List* a_model);
};
