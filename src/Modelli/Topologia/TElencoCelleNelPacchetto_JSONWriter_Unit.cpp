/*
 * Builds the JSON form of a spot selection in three layers: the array of entries, that array
 * placed under its key in a caller's object, and the text of a temporary object holding just that
 * member.
 */
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONWriter_Unit.h"

#include <exception>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"

using namespace Qt::StringLiterals;

TElencoCelleNelPacchetto_JSONWriter* TElencoCelleNelPacchetto_JSONWriter::GetInstance() {
    static TElencoCelleNelPacchetto_JSONWriter instance;
    return &instance;
}

std::unique_ptr<TJSONArray> TElencoCelleNelPacchetto_JSONWriter::CreateJSONArray(
    const TElencoDiCelleSelezionate_NelPacchetto* a_model) const {
    auto ja = std::make_unique<TJSONArray>();
    if (!a_model) return ja;
    for (const auto& entry : a_model->Elenco()) {
        auto jo = std::make_unique<TJSONObject>();
        AddString(jo.get(), u"aid"_s, entry->SpiaggiaId);
        auto cells = std::make_unique<TJSONArray>();
        for (const QString& id : entry->CelleIdArray)
            if (!id.isEmpty()) cells->Add(id);
        jo->AddPair(u"cells"_s, std::move(cells));
        // Ownership moves upwards, cells into jo and jo into ja, so jo has to be complete here: it
        // is null after the move.
        ja->Add(std::move(jo));
    }
    return ja;
}

bool TElencoCelleNelPacchetto_JSONWriter::AddPairTo(TJSONObject* a_jo,
                                                    const TElencoDiCelleSelezionate_NelPacchetto* a_model) const {
    if (!a_jo) return false;
    // A null selection still writes the member, as an empty array, which ReadFrom accepts with
    // true; leaving it out would make ReadFrom return false.
    a_jo->AddPair(u"ubcells"_s, CreateJSONArray(a_model));
    return true;
}

QString TElencoCelleNelPacchetto_JSONWriter::Obj_to_String(
    const TElencoDiCelleSelezionate_NelPacchetto* a_model) const {
    // Exceptions become an empty text only here; the other two methods let them through to their
    // caller.
    try {
        TJSONObject jo;
        (void)AddPairTo(&jo, a_model);
        return jo.ToJSON();
    } catch (const std::exception&) {
        return QString();
    }
}
