/*
 * The copy operations share one owning pointer, and a null pointer there means an empty clipboard.
 * Copy fills it, CanPaste compares the wanted kind with the held one, and Paste goes through
 * CanPaste before it writes. Pasting leaves the held item in place, so one copy serves several
 * pastes.
 */
#include "Modelli/Listini/TListino_CopiaIncolla_GrigliaPrezzi_Unit.h"

#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

namespace {
std::unique_ptr<TCopiaGrigliaPrezzi_Item>& Held() {
    static std::unique_ptr<TCopiaGrigliaPrezzi_Item> s_item;
    return s_item;
}
}  // namespace

TCopiaGrigliaPrezzi_Item::TCopiaGrigliaPrezzi_Item(TListino_GrigliaQuale_Enum a_contenuto,
                                                   const TListino_GrigliaPrezzi* a_griglia)
    : FContenuto(a_contenuto) {
    if (a_griglia) FGrigliaPrezzi = std::make_unique<TListino_GrigliaPrezzi>(*a_griglia);
}

// Defined here, where the grid's type is complete; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
TCopiaGrigliaPrezzi_Item::~TCopiaGrigliaPrezzi_Item() = default;

void TCopiaGrigliaPrezzi_Item::PasteTo(TListino_GrigliaPrezzi* a_griglia) const {
    if (a_griglia && FGrigliaPrezzi) a_griglia->DeepCopyFrom(FGrigliaPrezzi.get());
}

void TListino_CopiaIncolla_GrigliaPrezzi::Copy(TListino_GrigliaQuale_Enum a_kind, const TListino_GrigliaPrezzi* a_griglia) {
    // The old copy goes first, so a call with the unspecified kind or a null grid leaves the
    // clipboard empty.
    Held().reset();
    if (a_kind != TListino_GrigliaQuale_Enum::lgq_NonSpecificato && a_griglia)
        Held() = std::make_unique<TCopiaGrigliaPrezzi_Item>(a_kind, a_griglia);
}

bool TListino_CopiaIncolla_GrigliaPrezzi::CanPaste(TListino_GrigliaQuale_Enum a_kind) {
    return Held() && Held()->FContenuto == a_kind;
}

bool TListino_CopiaIncolla_GrigliaPrezzi::Paste(TListino_GrigliaQuale_Enum a_kind, TListino_GrigliaPrezzi* a_griglia) {
    const bool ok = CanPaste(a_kind);
    if (ok) Held()->PasteTo(a_griglia);
    return ok;
}

void TListino_CopiaIncolla_GrigliaPrezzi::Clear() { Held().reset(); }
