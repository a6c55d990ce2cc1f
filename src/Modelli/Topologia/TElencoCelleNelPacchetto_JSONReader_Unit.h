#pragma once
// Reads the "ubcells" member of a package object back into a spot selection.

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TElencoDiCelleSelezionate_NelPacchetto;
class TJSONObject;

class TElencoCelleNelPacchetto_JSONReader : public TQBX_Json_ReaderBase {
public:
    // The process-wide reader, made on first use (its messages are shared by every caller).
    static TElencoCelleNelPacchetto_JSONReader* GetInstance();

    // Appends the entries found under "ubcells" of a_jo: "aid" as the text of its value, and
    // the non-empty texts of "cells" (an element without "cells" adds nothing). False, with the
    // model unchanged, when there is no "ubcells"; False with the message
    // "[ReadItems_FromObject] ..." when something is of another kind (entries appended before
    // stay). Never raises.
    [[nodiscard]] bool ReadFrom(const TJSONObject* a_jo, TElencoDiCelleSelezionate_NelPacchetto* a_model);
};
