#pragma once
// The JSON object of a price grid, with short keys, inside the price lists of packages and
// resources:
//   {"id":"","desc":"","ru":2,"cu":3,"vu":1,"pid":"","spiaggiaId":"","rc":1,"cc":2,
//    "rows":[{"r":0,"i":"","s":1,"e":0,"t":""}],
//    "cols":[{"ci":0,"vs":1,"ve":0,"dt":""},{"ci":1,"vs":2,"ve":0,"dt":""}],
//    "cells":[{"r":0,"c":0,"e":1,"v":12.5},{"r":0,"c":1,"v":0.0}]}
// Every member is always written (empty texts and zeros too), except a cell's "e", written as 1
// only for a cell that holds a value.

#include <QString>
#include <memory>
#include <mutex>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TListino_GrigliaPrezzi;

class TListino_GrigliaPrezzi_JSONReader : public TQBX_Json_ReaderBase {
public:
    TListino_GrigliaPrezzi_JSONReader();
    ~TListino_GrigliaPrezzi_JSONReader() override;

    // The process-wide reader, made on first use.
    static TListino_GrigliaPrezzi_JSONReader* GetInstance();

    // Reads the grid object into a_model. False, with the reason added to the messages, for a
    // null argument, a member that cannot be read, sizes below 0 or above the grid's bounds,
    // "rows", "cols" or "cells" missing or not holding exactly "rc", "cc" and "rc" x "cc"
    // elements, or an element that cannot be read or lies outside the grid. The sizes are
    // checked before the grid is sized, so a damaged text never allocates beyond what it holds.
    // After a failure the grid holds what was read up to it. Never raises. Calls on one reader
    // from several threads are serialised.
    [[nodiscard]] bool Read(const TJSONObject* a_jo, TListino_GrigliaPrezzi* a_model);
    // A new grid read from a_jo; null when the read fails.
    std::unique_ptr<TListino_GrigliaPrezzi> Read_CreateModel(const TJSONObject* a_jo);
    // The grid of a JSON text; null for a text that is not a JSON object or a failed read.
    std::unique_ptr<TListino_GrigliaPrezzi> String_to_Obj(const QString& a_text);

    // The same through a reader of their own.
    static std::unique_ptr<TListino_GrigliaPrezzi> String_to_Obj_STATIC(const QString& a_text);
    [[nodiscard]] static bool Read_in_Obj_STATIC(const TJSONObject* a_jo, TListino_GrigliaPrezzi* a_model);

private:
    bool ReadUnlocked(const TJSONObject* a_jo, TListino_GrigliaPrezzi* a_model);
    std::mutex FMutex;
};

class TListino_GrigliaPrezzi_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The default options: everything is written.
    TListino_GrigliaPrezzi_JSONWriter();
    ~TListino_GrigliaPrezzi_JSONWriter() override;

    static TListino_GrigliaPrezzi_JSONWriter* GetInstance();

    // Appends the grid's members to a_jo, in the stored order. False, nothing added, for a null
    // argument; raises "Error Message" for a grid whose cells do not cover its rows and columns.
    [[nodiscard]] bool Write(TJSONObject* a_jo, const TListino_GrigliaPrezzi* a_model) const;
    // The compact ASCII JSON text of the grid; empty for null or on any error.
    QString Obj_to_String(const TListino_GrigliaPrezzi* a_model) const;
    static QString Obj_to_String_STATIC(const TListino_GrigliaPrezzi* a_model);
};
