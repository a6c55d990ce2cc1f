/*
 * Walks the "ubcells" array and passes each element's beach id and spot ids to the selection as it
 * goes. A value of the wrong kind is thrown as an exception and caught within the same method,
 * which turns it into a message and a false result.
 */
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONReader_Unit.h"

#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"

using namespace Qt::StringLiterals;

TElencoCelleNelPacchetto_JSONReader* TElencoCelleNelPacchetto_JSONReader::GetInstance() {
    static TElencoCelleNelPacchetto_JSONReader instance;
    return &instance;
}

bool TElencoCelleNelPacchetto_JSONReader::ReadFrom(const TJSONObject* a_jo,
                                                   TElencoDiCelleSelezionate_NelPacchetto* a_model) {
    if (!a_jo || !a_model) return false;
    const TJSONValue* member = a_jo->GetValue(u"ubcells"_s);
    // A missing member is reported by the result alone, without a message, unlike the mismatches
    // below.
    if (!member) return false;
    try {
        const TJSONArray* ja = member->AsArray();
        if (!ja) throw Exception(Format(u"\"ubcells\" is %s"_s, {member->ClassName()}));
        for (const TJSONValue* element : *ja) {
            const TJSONObject* jo = element->AsObject();
            if (!jo) throw Exception(Format(u"\"ubcells\" item is %s"_s, {element->ClassName()}));
            const QString spiaggiaId = ReadValueAsText(jo, u"aid"_s);
            const TJSONValue* cells = jo->GetValue(u"cells"_s);
            if (!cells) continue;
            const TJSONArray* cellsArray = cells->AsArray();
            if (!cellsArray) throw Exception(Format(u"\"cells\" is %s"_s, {cells->ClassName()}));
            QStringList ids;
            for (const TJSONValue* cell : *cellsArray) {
                // Single cells are not checked for their kind, unlike the levels above: whatever
                // text Value() gives is taken.
                const QString id = cell->Value();
                if (!id.isEmpty()) ids.append(id);
            }
            // Elements are handed over one by one, so a failure in the third leaves the first two
            // in the model. A caller that needs all or nothing should read into a fresh selection.
            a_model->Add(spiaggiaId, ids);
        }
        return true;
    } catch (const Exception& e) {
        AddMessage(Format(u"[ReadItems_FromObject] %s"_s, {e.Message()}));
    } catch (const std::exception& e) {
        AddMessage(Format(u"[ReadItems_FromObject] %s"_s, {QString::fromUtf8(e.what())}));
    }
    return false;
}
