/*
 * Reads a resolved observation period from JSON in two steps: the members go into a plain result
 * record, and ToPeriod then builds the matching period object from it. The record's validity flag
 * and day count steer the second step. The flag reader here also serves the other command readers.
 */
#include "RESTClient/InterfaceParameters/Request/TPeriodoDiOsservazione_Risolto_JSONReader_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

// A null object or missing member counts as false, as does any other number: 1 gives true, 2 gives
// false.
bool CommandBody_ReadFlag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    int64_t n = 0;
    return v->IsNumber() && v->AsNumber()->TryAsInt64(n) && n == 1;
}

TPeriodoDiOsservazione_Risolvi_Result TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromJO(const TJSONObject* a_jo) {
    TPeriodoDiOsservazione_Risolvi_Result r;
    if (!a_jo) return r;
    try {
        r.Valido = CommandBody_ReadFlag(a_jo, u"exists"_s);
        // Without "exists" nothing else is read and the other members keep their defaults.
        if (!r.Valido) return r;
        r.NumeroDiGG_Intero = int32_t(ReadInt64(a_jo, u"days"_s));
        r.Porzione = TSingoloGiorno_Porzione_Enum(int32_t(ReadInt64(a_jo, u"mode"_s)));
        r.DataOraDa = ReadDateTime(a_jo, u"dateTimeStart"_s, true);
        r.DataDaIncludeMattina = CommandBody_ReadFlag(a_jo, u"startDateIncludesMorning"_s);
        r.DataOraA = ReadDateTime(a_jo, u"dateTimeEnd"_s, true);
        r.DataAIncludePomeriggio = CommandBody_ReadFlag(a_jo, u"endDateIncludesAfternoon"_s);
    } catch (...) {
    }
    return r;
}

TPeriodoDiOsservazione_Risolvi_Result TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromText(const QString& a_text) {
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    // The record holds values only, so the parsed tree may go when this returns.
    return ReadFromJO(jv ? jv->AsObject() : nullptr);
}

std::unique_ptr<TPeriodoDiOsservazione> TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(
    const TPeriodoDiOsservazione_Risolvi_Result& a_resolved) {
    if (!a_resolved.Valido || a_resolved.NumeroDiGG_Intero <= 0) return nullptr;
    if (a_resolved.NumeroDiGG_Intero == 1)
        return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(DateTimeCore::DateOf(a_resolved.DataOraDa),
                                                                      a_resolved.Porzione);
    // Both ends are whole days whatever the two include flags in the record say.
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(DateTimeCore::DateOf(a_resolved.DataOraDa), true,
                                                              DateTimeCore::DateOf(a_resolved.DataOraA), true);
}
