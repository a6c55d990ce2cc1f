/*
 * Moves a price list between its JSON object and a TListino_List without losing members the list
 * has no field for. The reader fills the id and the enabled flag and stores a clone of the whole
 * object in the list. The writer starts from that clone, changes the id and flag where the fields
 * now differ from it, and appends the result to the target object. Reader and writer are single
 * shared instances that keep no data of the list between calls.
 */
#include "TListino_JSON_Unit.h"

#include <utility>
#include <vector>

#include "QBX_JSONValue_Unit.h"
#include "TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kId = u"id"_s;
const QString kAbilitato = u"abilitato"_s;

using TMembri = std::vector<std::pair<QString, std::unique_ptr<TJSONValue>>>;

// Gives the first match, or -1 when the name is absent; the insertion point in WriteListino relies
// on that -1.
int IndiceDi(const TMembri& a_membri, const QString& a_name) {
    for (size_t i = 0; i < a_membri.size(); ++i)
        if (a_membri[i].first == a_name) return int(i);
    return -1;
}

void RimuoviTutti(TMembri& a_membri, const QString& a_name) {
    std::erase_if(a_membri, [&](const auto& m) { return m.first == a_name; });
}

}  // namespace

TListino_JSONReader* TListino_JSONReader::GetInstance() {
    static TListino_JSONReader instance;
    return &instance;
}

bool TListino_JSONReader::Read_Listino(const TJSONObject* a_jo, TListino_List* a_model) {
    if (!a_jo || !a_model) return false;
    a_model->SetListinoId(ReadString(a_jo, kId));
    a_model->SetAbilitato(JSONObject_GetBoolean(a_jo, kAbilitato));
    // The list gets its own copy, so a_jo may be freed after the call.
    a_model->ImpostaContenutoLetto(a_jo->CloneObject());
    return true;
}

TListino_JSONWriter::TListino_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

TListino_JSONWriter* TListino_JSONWriter::GetInstance() {
    static TListino_JSONWriter instance;
    return &instance;
}

bool TListino_JSONWriter::WriteListino(TJSONObject* a_jo, const TListino_List* a_model) const {
    if (!a_jo || !a_model) return false;
    const TJSONObject* letto = a_model->ContenutoLetto();

    // The edits are made on clones in file order: the list's kept object stays as read and remains
    // the yardstick for the comparisons below.
    TMembri membri;
    if (letto)
        for (const TJSONPair& pair : *letto) membri.emplace_back(pair.Name(), pair.JsonValue()->Clone());

    // A member is rewritten only when the field no longer says what the file said, so that an
    // unchanged list goes back exactly as it came.
    const QString& id = a_model->ListinoId();
    if (id != TQBX_Json_ReaderBase::ReadString(letto, kId)) {
        const int at = IndiceDi(membri, kId);
        // An emptied id is written as no member at all, not as an empty string.
        if (id.isEmpty())
            RimuoviTutti(membri, kId);
        else if (at >= 0)
            membri[size_t(at)].second = std::make_unique<TJSONString>(id);
        else
            membri.emplace(membri.begin(), kId, std::make_unique<TJSONString>(id));
    }
    const bool abilitato = a_model->Abilitato();
    if (abilitato != JSONObject_GetBoolean(letto, kAbilitato)) {
        // Disabled is written by leaving the member out. A file that already said disabled in its
        // own way does not get here and keeps its wording.
        if (!abilitato) {
            RimuoviTutti(membri, kAbilitato);
        } else {
            const int at = IndiceDi(membri, kAbilitato);
            if (at >= 0) {
                membri[size_t(at)].second = std::make_unique<TJSONNumber>(1);
            } else {
                // Where the writer puts it: after "gruppo", else after "id", else first.
                int after = IndiceDi(membri, u"gruppo"_s);
                if (after < 0) after = IndiceDi(membri, kId);
                // With "id", "gruppo" and "x", after is 1 and the flag goes in at index 2. With
                // neither name, after is -1 and it goes in at index 0. The id is handled earlier,
                // so one just inserted is found too.
                membri.emplace(membri.begin() + (after + 1), kAbilitato, std::make_unique<TJSONNumber>(1));
            }
        }
    }

    for (auto& [name, value] : membri) a_jo->AddPair(name, std::move(value));
    return true;
}
