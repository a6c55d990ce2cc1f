#pragma once
// The server's reading of a resolved observation period, the sub-object that several command
// bodies carry ("exists", "days", "mode", "dateTimeStart", "startDateIncludesMorning",
// "dateTimeEnd", "endDateIncludesAfternoon"), and the period it stands for.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

class TJSONObject;

class TPeriodoDiOsservazione_Risolto_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // A member that cannot be read (a date that is not ISO 8601 text) ends the reading with the
    // members read so far. Dates are taken as written.
    static TPeriodoDiOsservazione_Risolvi_Result ReadFromJO(const TJSONObject* a_jo);
    static TPeriodoDiOsservazione_Risolvi_Result ReadFromText(const QString& a_text);
    // Not valid or no days: none; one day: that day with its portion; more: from the first day's
    // morning to the last day's afternoon.
    static std::unique_ptr<TPeriodoDiOsservazione> ToPeriod(const TPeriodoDiOsservazione_Risolvi_Result& a_resolved);
};

// A flag member of a command body: the number 1 or the literal true.
bool CommandBody_ReadFlag(const TJSONObject* a_jo, const QString& a_name);
