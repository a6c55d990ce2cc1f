#pragma once
// "printGridCfg.json": per beach, the custom titles of the grid's rows and columns and the
// font size of its cells, as the daily grid with customer names prints them.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"

enum class TStampaGriglia_Asse_Enum : uint8_t { sga_Colonne = 0, sga_Righe = 1 };

struct TSpiaggia_StampaGriglia_DisplayText_Item {
    int32_t FIndiceBase1 = 0;
    QString FDisplayText;
    void DeepCopyFrom(const TSpiaggia_StampaGriglia_DisplayText_Item* a_source) {
        *this = a_source ? *a_source : TSpiaggia_StampaGriglia_DisplayText_Item();
    }
};

class TSpiaggia_StampaGriglia_DisplayText_List {
public:
    void Clear() { FItems.clear(); }
    int GetCount() const { return int(FItems.size()); }
    void Add(const TSpiaggia_StampaGriglia_DisplayText_Item& a_item) { FItems.append(a_item); }
    const QList<TSpiaggia_StampaGriglia_DisplayText_Item>& ToArray() const { return FItems; }
    void DeepCopyFrom(const TSpiaggia_StampaGriglia_DisplayText_List* a_source) { FItems = a_source ? a_source->FItems : decltype(FItems)(); }
    // The first item of that number, or null.
    const TSpiaggia_StampaGriglia_DisplayText_Item* GetItem(int32_t a_indiceBase1) const;
    void SetItem(int32_t a_indiceBase1, const QString& a_displayText);
    // The item's title; a_fmt with the number when there is none or it is empty.
    QString GetDisplayText(int32_t a_indiceBase1, const QString& a_fmt) const;

private:
    QList<TSpiaggia_StampaGriglia_DisplayText_Item> FItems;
};

struct TSpiaggia_StampaGriglia_Cfg {
    QString FSpiaggiaId;
    TSpiaggia_StampaGriglia_DisplayText_List FRighe;
    TSpiaggia_StampaGriglia_DisplayText_List FColonne;
    Currency FCellContent_FontSize;  // pixels; 0 for none
    void Clear() { *this = TSpiaggia_StampaGriglia_Cfg(); }
};

class TSpiaggia_StampaGriglia_Cfg_List {
public:
    void Clear() { FItems.clear(); }
    void Add(std::unique_ptr<TSpiaggia_StampaGriglia_Cfg> a_item) {
        if (a_item) FItems.push_back(std::move(a_item));
    }
    QList<TSpiaggia_StampaGriglia_Cfg*> ToArray() const;
    int Count() const { return int(FItems.size()); }
    // Exact, case-sensitive id; null when none.
    TSpiaggia_StampaGriglia_Cfg* Find_SpiaggiaId(const QString& a_spiaggiaId) const;

private:
    std::vector<std::unique_ptr<TSpiaggia_StampaGriglia_Cfg>> FItems;
};

struct TSpiaggia_StampaGriglia_DisplayText_JsonWriter {
    TSpiaggia_StampaGriglia_DisplayText_JsonWriter() = delete;
    // Empty for no list, when writing fails or when the reader would not take every value back.
    static QString Obj_to_String(const TSpiaggia_StampaGriglia_Cfg_List* a_cfg);
};

// What the title screen offers: a cell font of 7 to 40 (0: none); the reader takes nothing else.
struct TSpiaggia_StampaGriglia_Cfg_Limiti {
    TSpiaggia_StampaGriglia_Cfg_Limiti() = delete;
    static constexpr int32_t kFont_Min = 7, kFont_Max = 40;
    static constexpr int32_t kFont_SeFuori = 10;  // what a size outside them opens as
};

struct TSpiaggia_StampaGriglia_DisplayText_JsonReader {
    TSpiaggia_StampaGriglia_DisplayText_JsonReader() = delete;
    // Null (with the reason in a_errore) when the text is not a JSON object or a value where
    // a number belongs is none ("idx" of letters). A font outside the screen's bounds reads as 10
    // and a title of a negative or too large number is left out, both told in a_fuoriLimiti.
    static std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> String_to_Obj(const QString& a_text, QString* a_fuoriLimiti = nullptr,
                                                                            QString* a_errore = nullptr);
};

struct TSpiaggia_StampaGriglia_Cfg_LocalFileHelper {
    TSpiaggia_StampaGriglia_Cfg_LocalFileHelper() = delete;
    static QString FilePathAndName();
    [[nodiscard]] static bool FileExists();
    [[nodiscard]] static bool DeleteFile();
    // Null when the file is missing or does not read; a_danno (when given) says why a file that
    // exists does not read whole (with a list: values outside the bounds were left out). Tells
    // nobody and writes nothing.
    static std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> LoadFromFile(bool& a_exists, QString* a_danno = nullptr);
    // True without writing for no list; false when the text cannot be made or written, or when a
    // file there that does not read whole cannot be kept as ".bak" first.
    [[nodiscard]] static bool SaveToFile(const TSpiaggia_StampaGriglia_Cfg_List* a_obj);
};

struct TSpiaggia_StampaGriglia_Cfg_Factory {
    TSpiaggia_StampaGriglia_Cfg_Factory() = delete;
    static std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> CreateDefault();
    // A file that does not read whole is kept as ".bak" and told to the operator (once per
    // damage in the run); one that does not read at all gives the empty list.
    static std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> LoadFromFile_or_Default();
    [[nodiscard]] static bool Save(const TSpiaggia_StampaGriglia_Cfg_List* a_obj);
};
