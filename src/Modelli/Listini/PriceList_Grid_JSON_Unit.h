#pragma once
// The JSON form of the editor's price grids and row-group templates: the grid text
// ("priceListGrid"), by which two grids are compared; the templates text ("priceListData"),
// stored as "settori.json"; and the grid-list document "price_list.json" ("priceList").
// Compact ASCII text, members in a fixed order, empty texts and zeros left out, prices always
// with a decimal point.
//
// A malformed text (an integer member that is not a whole number, an object or array where a
// scalar belongs or the other way round) reads as nothing: no half-read grid or template list
// ever replaces a whole one.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TJSONValue;
class TPriceList_Grid_ViewModel;
class TPriceList_Grid_ViewModel_List;
class TPriceList_Grid_RowGroup_Prototype;
class TPriceList_Grid_RowGroup_Prototype_List;

class TPriceList_Grid_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Every saving option on: empty strings, zero integers and zero dates are left out.
    TPriceList_Grid_JSONWriter();
    ~TPriceList_Grid_JSONWriter() override;

    void RowGroupsPrototype_WriteInJSONObject(const TPriceList_Grid_RowGroup_Prototype* a_item, TJSONObject* a_jo) const;
    // The "priceListRowsGroupsTemplates" block; nothing for a null list.
    void RowGroupsPrototypeList_WriteInJSONObject(const TPriceList_Grid_RowGroup_Prototype_List* a_list,
                                                  TJSONObject* a_jo) const;
    // The templates text; "" for a null list.
    QString RowGroupsPrototypeList_WriteToString(const TPriceList_Grid_RowGroup_Prototype_List* a_list) const;
    // The grid text; "" for a null grid.
    QString WriteGrid_ToString(const TPriceList_Grid_ViewModel* a_source) const;
    void WriteGrid_InJSONObject(const TPriceList_Grid_ViewModel* a_source, TJSONObject* a_jo) const;
    // The grid-list document: "{}" for a list without grids (its templates are not written);
    // "" for a null list.
    QString WriteToString(const TPriceList_Grid_ViewModel_List* a_source) const;
    // The grid-list document into the file ("{}" for a null list); false for an empty path or a
    // failure, which is recorded in the messages.
    [[nodiscard]] bool WriteToFile(const TPriceList_Grid_ViewModel_List* a_source, const QString& a_filePathAndName);

    static QString WriteToString_Static(const TPriceList_Grid_ViewModel_List* a_source);
    [[nodiscard]] static bool WriteToFile_Static(const TPriceList_Grid_ViewModel_List* a_source,
                                                 const QString& a_filePathAndName);
};

class TPriceList_Grid_JSONReader : public TQBX_Json_ReaderBase {
public:
    TPriceList_Grid_JSONReader();
    ~TPriceList_Grid_JSONReader() override;

    // These raise EConvertError on a malformed member.
    void RowGroupsPrototype_Read(const TJSONObject* a_jo, TPriceList_Grid_RowGroup_Prototype* a_item) const;
    void RowGroupsPrototypeList_ReadTemplates(const TJSONObject* a_jo, TPriceList_Grid_RowGroup_Prototype_List* a_dest) const;
    // The "priceListRowsGroupsTemplates" object of a_jo, or a_jo itself without it.
    void RowGroupsPrototypeList_ReadFromJSONObject(const TJSONObject* a_jo,
                                                   TPriceList_Grid_RowGroup_Prototype_List* a_list) const;
    void Grid_Read(const TJSONObject* a_jo, TPriceList_Grid_ViewModel* a_grid) const;

    // Null for an empty text, a text that is not a JSON object, or a malformed one; a list
    // (empty without "priceListData") otherwise.
    std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> RowGroupsPrototypeList_CreateFromString(
        const QString& a_text) const;
    // The same for a grid text ("priceListGrid", or the root itself without it).
    std::unique_ptr<TPriceList_Grid_ViewModel> Read_Grid_fromString(const QString& a_text) const;

    // Null unless an object; raises on a malformed document.
    static std::unique_ptr<TPriceList_Grid_ViewModel_List> CreateFromJSONValue_Static(const TJSONValue* a_jv);
    // Null for a text or file that cannot be read, parsed, or is malformed.
    static std::unique_ptr<TPriceList_Grid_ViewModel_List> CreateFromString_Static(const QString& a_text);
    static std::unique_ptr<TPriceList_Grid_ViewModel_List> CreateFromFile_Static(const QString& a_filePathAndName);
};

struct TPriceList_Grid_JSONLocalFile {
    // "price_list.json", without a folder.
    static QString GetFilePathAndName();
};
