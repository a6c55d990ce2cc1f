#pragma once
// The "ubcells" member of a package object: one object per beach entry, {"aid": beach id,
// "cells": [cell ids]}. The writer keeps the default options, so an empty beach id is written.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TElencoDiCelleSelezionate_NelPacchetto;
class TJSONArray;
class TJSONObject;

class TElencoCelleNelPacchetto_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The process-wide writer, made on first use.
    static TElencoCelleNelPacchetto_JSONWriter* GetInstance();

    // One object per entry: "aid" always, "cells" with the ids that are not empty (written
    // even when none remains). An empty array for a null selection.
    std::unique_ptr<TJSONArray> CreateJSONArray(const TElencoDiCelleSelezionate_NelPacchetto* a_model) const;
    // Appends "ubcells" to a_jo; true (false only for a null object).
    bool AddPairTo(TJSONObject* a_jo, const TElencoDiCelleSelezionate_NelPacchetto* a_model) const;
    // The text of {"ubcells": [...]}; empty on any failure.
    QString Obj_to_String(const TElencoDiCelleSelezionate_NelPacchetto* a_model) const;
};
