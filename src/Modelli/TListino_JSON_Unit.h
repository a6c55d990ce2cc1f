#pragma once
// The price-list object inside the package and resource files ("prezzoV2", "priceList"): read
// into a TListino_List and written back from it. The members the list does not model yet are
// written back exactly as they were read.

#include "QBX_JSON_Helper_Unit.h"

class TListino_List;
class TJSONObject;

class TListino_JSONReader : public TQBX_Json_ReaderBase {
public:
    // The process-wide reader, made on first use.
    static TListino_JSONReader* GetInstance();

    // Fills a_model from the price-list object: the id ("id"), the enabled flag ("abilitato":
    // the number 1 or true) and a copy of the whole object for everything else. False for a
    // null object or model. Never raises.
    [[nodiscard]] bool Read_Listino(const TJSONObject* a_jo, TListino_List* a_model);
};

class TListino_JSONWriter : public TQBX_JsonWriterBase {
public:
    // All saving options on.
    TListino_JSONWriter();
    static TListino_JSONWriter* GetInstance();

    // Appends the members of the price list to a_jo: the object as read, with its "id" and
    // "abilitato" brought up to date (a list never read gives "id" when set and "abilitato"
    // when enabled). False, and nothing added, for a null object or model.
    [[nodiscard]] bool WriteListino(TJSONObject* a_jo, const TListino_List* a_model) const;
};
