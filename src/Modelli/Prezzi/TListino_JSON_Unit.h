#pragma once
// The JSON object of a price list, inside the package and resource files ("prezzoV2",
// "priceList"), and the container of price lists ({"listini": [...]}):
//   {"id":"{L}","gruppo":"G","abilitato":1,"nome":"Alta","descrizione":"..","anno":2024,
//    "qualeGriglia":1,"grigliaFileXGiorni_info":{"enabled":1,"name":".."},
//    "grigliaFileXDate_info":{},"grigliaFileXStagionale_info":{},
//    "prezziPerStagione":[{"id":"{I}","gruppo":"","stagioneId":"{S}","spiaggiaId":"{B}",
//       "grigliaFileXGiorni_usata":1,"grigliaFileXDate_usata":1,
//       "grigliaFileXGiorni":{grid},"grigliaFileXDate":{grid}}],
//    "grigliaFileXStagionale":{grid}}
// Empty texts, zero numbers and false flags are left out; infos, items and grids are always
// written, the grids in full.

#include <QString>
#include <memory>
#include <mutex>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONArray;
class TJSONObject;
class TListini;
class TListino_GrigliaPrezzi;
class TListino_GrigliaPrezzi_JSONReader;
class TListino_GrigliaPrezzi_JSONWriter;
class TListino_Item;
class TListino_List;

class TListino_JSONReader : public TQBX_Json_ReaderBase {
public:
    TListino_JSONReader();
    ~TListino_JSONReader() override;

    // The process-wide reader, made on first use. Calls from several threads are serialised.
    static TListino_JSONReader* GetInstance();

    // Reads a price-list object into a_model, appending its items to those the list holds.
    // False when the seasonal grid cannot be read (or for a null argument), with the reason in
    // a_errorText. A season item that cannot be read raises "Error Message"; a member that is
    // not a number where one belongs raises EConvertError. A member of the wrong kind
    // ("prezziPerStagione" not an array, a grid not an object) fails like a damaged grid, so that
    // the master data never take a damaged list for an empty one.
    [[nodiscard]] bool Read_Listino(const TJSONObject* a_jo, TListino_List* a_model, QString* a_errorText = nullptr);
    // Reads a season item object. False when a grid cannot be read, with the reason.
    [[nodiscard]] bool Read_PrezziPerStagione(const TJSONObject* a_jo, TListino_Item* a_model,
                                              QString* a_errorText = nullptr);

    // Clears the container and reads every element of "listini" into a new list, kept when the
    // read answers true. True (a missing "listini" gives an empty container); raises as
    // Read_Listino does.
    [[nodiscard]] bool Read_InModel(const TJSONObject* a_jo, TListini* a_model);
    // A new container read from a_jo; null when reading raises.
    std::unique_ptr<TListini> Read_CreateModel(const TJSONObject* a_jo);
    // The container of a JSON text; null for a text that is not a JSON object.
    std::unique_ptr<TListini> String_to_Obj(const QString& a_text);

private:
    bool Read_ListinoUnlocked(const TJSONObject* a_jo, TListino_List* a_model, QString* a_errorText);
    bool Read_PrezziPerStagioneUnlocked(const TJSONObject* a_jo, TListino_Item* a_model, QString* a_errorText);
    bool LeggiGriglia(const TJSONObject* a_jo, const QString& a_name, TListino_GrigliaPrezzi* a_griglia,
                      QString* a_errorText);

    std::unique_ptr<TListino_GrigliaPrezzi_JSONReader> FGrigliaReader;
    std::recursive_mutex FMutex;
};

class TListino_JSONWriter : public TQBX_JsonWriterBase {
public:
    // All saving options on; the grids go through a writer of their own that writes everything.
    TListino_JSONWriter();
    ~TListino_JSONWriter() override;

    static TListino_JSONWriter* GetInstance();

    // Appends the members of the price list to a_jo. False for a null argument, or when an
    // item or a grid cannot be written (that member is then not added).
    [[nodiscard]] bool WriteListino(TJSONObject* a_jo, const TListino_List* a_model) const;
    [[nodiscard]] bool Write_PrezziPerStagione(TJSONObject* a_jo, const TListino_Item* a_model) const;
    // One object per item of the list, in order.
    [[nodiscard]] bool Write_PrezziPerStagione_Array(TJSONArray* a_ja, const TListino_List* a_model) const;

    // One price-list object per list of the container, in order.
    [[nodiscard]] bool WriteListini(TJSONArray* a_ja, const TListini* a_listiniModel) const;
    // The array "listini" appended to a_jo.
    [[nodiscard]] bool AddPairTo(TJSONObject* a_jo, const TListini* a_listiniModel) const;
    // The compact ASCII text of {"listini": [...]}; false with an empty text on failure.
    [[nodiscard]] bool ToJSON(const TListini* a_listiniModel, QString& a_text) const;

private:
    std::unique_ptr<TListino_GrigliaPrezzi_JSONWriter> FGrigliaWriter;
};
