#pragma once
// The JSON form of the logical sectors, as the complete price list stores it under its key
// "rowsDefinition":
//   {"id", "description", "items": [{"id", "description", "stagioneId", "spiaggiaIds": [...],
//     "file": [{"id", "displayText", "valueStart", "valueEnd", "cellsMode", "cellsIds": [...]}]}]}
// Empty texts, zero numbers and empty id arrays are left out; "items" and "file" are always
// written, the rows by ascending "valueStart". The process-wide reader and writer may be used
// from any thread.

#include <QList>
#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TSettoreLogico_Item;
class TSettoreLogico_List;
class TSettoreLogico_List_List;

class TSettoriLogici_JSONWriter : public TQBX_JsonWriterBase {
public:
    // All saving options on.
    TSettoriLogici_JSONWriter();
    ~TSettoriLogici_JSONWriter() override;
    // The process-wide writer, made on first use.
    static TSettoriLogici_JSONWriter* GetInstance();

    // A new object with the set (an empty "items" for null).
    std::unique_ptr<TJSONObject> ToJSONObject(const TSettoreLogico_List_List* a_model) const;
    // The same as compact ASCII text; true.
    bool ToJSON(const TSettoreLogico_List_List* a_model, QString& a_text) const;

    void Write_SettoreLogico_List_List(TJSONObject* a_jo, const TSettoreLogico_List_List* a_model) const;
    void Write_TSettoreLogico_List(TJSONObject* a_jo, const TSettoreLogico_List* a_model) const;
    void Write_PrezziPerStagione(TJSONObject* a_jo, const TSettoreLogico_Item* a_model) const;
    // The rows as the array a_name, in the order given.
    void Write_PrezziPerStagione_Array(TJSONObject* a_jo, const QString& a_name,
                                       const QList<TSettoreLogico_Item*>& a_items) const;
};

class TSettoriLogici_JSONReader : public TQBX_Json_ReaderBase {
public:
    TSettoriLogici_JSONReader();
    ~TSettoriLogici_JSONReader() override;
    // The process-wide reader, made on first use.
    static TSettoriLogici_JSONReader* GetInstance();

    // Adds the definitions of the object to what the set holds. False on any error (an element
    // of "items" or "file" that is not an object, a member of the wrong JSON type, a number out
    // of range); the set may then be partly filled. Never raises.
    [[nodiscard]] bool Read_in_Model(const TJSONObject* a_jo, TSettoreLogico_List_List* a_model) const;
    // A new set, or null on any error.
    std::unique_ptr<TSettoreLogico_List_List> Read_CreateModel(const TJSONObject* a_jo) const;
    // Read_CreateModel of the parsed text; null when it is not a JSON object or on any error.
    std::unique_ptr<TSettoreLogico_List_List> String_to_Obj(const QString& a_text) const;

    // The steps of the reading; each raises EConvertError on an error.
    void Read_SettoreLogico_List_List(const TJSONObject* a_jo, TSettoreLogico_List_List* a_model) const;
    void Read_TSettoreLogico_List(const TJSONObject* a_jo, TSettoreLogico_List* a_model) const;
    void Read_PrezziPerStagione(const TJSONObject* a_jo, TSettoreLogico_Item* a_model) const;
};
