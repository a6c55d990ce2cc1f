/*
 * Holds a price list as two live fields, id and enabled flag, next to the JSON object it was read
 * from. The object is owned by the list and is replaced or cloned as a whole, never edited in
 * place, so its own "id" and "abilitato" can differ from the fields. Comparison therefore takes
 * those two from the fields and the rest from the object.
 */
#include "TListino_List_Unit.h"

#include "QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The kept members that IsEqualTo compares, as one text (the items per season are not compared;
// id and flag are compared as fields).
QString TestoDaConfrontare(const TJSONObject* a_jo) {
    // A list with no kept object compares as empty text.
    if (!a_jo) return QString();
    TJSONObject filtered;
    for (const TJSONPair& pair : *a_jo) {
        const QString& name = pair.Name();
        if (name == u"id"_s || name == u"abilitato"_s || name == u"prezziPerStagione"_s) continue;
        filtered.AddPair(name, pair.JsonValue()->Clone());
    }
    return filtered.ToJSON();
}

}  // namespace

TListino_List::TListino_List() = default;
TListino_List::~TListino_List() = default;

void TListino_List::Clear() {
    // The grid choice survives a clear; everything else read goes.
    std::unique_ptr<TJSONObject> kept;
    if (FContenutoLetto) {
        if (const TJSONValue* choice = FContenutoLetto->GetValue(u"qualeGriglia"_s)) {
            kept = std::make_unique<TJSONObject>();
            kept->AddPair(u"qualeGriglia"_s, choice->Clone());
        }
    }
    // The choice was cloned above because it belongs to the old object, which is destroyed by this
    // assignment.
    FContenutoLetto = std::move(kept);
    FAbilitato = true;
}

void TListino_List::DeepCopyFrom(const TListino_List* a_source) {
    // Without this check a self-copy would clear its own content before copying it.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    FListinoId = a_source->FListinoId;
    FAbilitato = a_source->FAbilitato;
    // Overwrites the grid choice that Clear kept, with null too when the source has no object.
    FContenutoLetto = a_source->FContenutoLetto ? a_source->FContenutoLetto->CloneObject() : nullptr;
}

bool TListino_List::IsEqualTo(const TListino_List* a_other) const {
    if (!a_other) return false;
    if (a_other == this) return true;
    return FListinoId == a_other->FListinoId && FAbilitato == a_other->FAbilitato &&
           TestoDaConfrontare(FContenutoLetto.get()) == TestoDaConfrontare(a_other->FContenutoLetto.get());
}

void TListino_List::ImpostaContenutoLetto(std::unique_ptr<TJSONObject> a_contenuto) {
    // Takes ownership and frees the previous object, so pointers got earlier from ContenutoLetto
    // end here. The id and flag fields are not touched.
    FContenutoLetto = std::move(a_contenuto);
}
